#pragma once
// The fonts that the program's texts name (the office fonts of the original), and the
// installed free fonts with the same metrics that stand in for them on paper and in PDF.

#include <QString>

namespace velk {

// The family to draw with for the family `nome` as the program names it, in any letter case:
// Arial and Helvetica → Liberation Sans (Arial Narrow too: the spreadsheet's PDF narrows it), Courier New and Courier → Liberation Mono, Times
// New Roman → Liberation Serif, Calibri → Carlito where installed (else Liberation Sans);
// any other family is kept.
QString famigliaFisica(const QString& nome);

}  // namespace velk
