#pragma once
// The help texts that the workbook windows share.

#include <QString>

namespace velk {

// The spreadsheet must start new workbooks with three sheets.
inline const QString kAvvisoTreFogli = QStringLiteral(
    "Assicurarsi che il programma excel sia predisposto all' avvio con 3 fogli di lavoro.  (opzioni di excel)       "
    "vedi esempio   --->");

// Only the Italian and the English sheet names are found.
inline const QString kAvvisoLingua = QStringLiteral(
    "Attenzione: la procedura funziona solo con excel in lingua italiana o inglese; con un' altra lingua "
    "i fogli non vengono trovati e si ha un errore.");

}  // namespace velk
