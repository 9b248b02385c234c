#pragma once
// The texts of a saved workbook as a printer shows them: every cell of a sheet's print area
// (or of its used range) read back by python3-openpyxl, with its font, alignment, wrapping and
// the width and height of its column or merged area as the file gives them, and measured with
// the metrics of the fonts that print it.

#include <QString>
#include <QStringList>

namespace velk::test {

struct CartellaStampata {
    bool letta = false;  // false: python3 with openpyxl missing
    // What of the workbook does not print whole, one text a fault ("2HB-144!B11
    // 'HB9/DL1ABC/P' 56.3 pt in 45.8 pt"): a text wider than its column or merged area (a
    // text that does not shrink to fit and spills into no empty cell beside it), the lines of
    // a wrapped text taller than its row, a line taller than its row.
    QStringList testiTagliati;
    // The sheets that an office suite prints without a page setup of their own: no print
    // area, no footer numbering the pages, not centred on the page, or a scale below 60 %.
    QStringList impaginazione;
};
CartellaStampata leggiCartellaStampata(const QString& xlsx);

}  // namespace velk::test
