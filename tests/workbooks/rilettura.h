#pragma once
// A workbook read back by another program (python3 with openpyxl), one fact a line, for
// the golden tests of the workbooks: the sheets and the active one, then for each sheet
// asked for its cells (value and type, font, fill, borders, alignment, number format),
// the character runs of those cells, its merges, the heights of the rows asked for, its
// print area, manual breaks, margins, page setup, pictures and footers.

#include <QString>
#include <QStringList>

namespace velk::test {

// `fogli` is a python dict of sheet name -> [cells], `righe` one of sheet name -> [rows]
// whose heights are printed. Empty when python3 or openpyxl is missing.
QStringList rileggiCartella(const QString& file, const QString& fogli, const QString& righe = QStringLiteral("{}"));

// The filled cells of one column of one sheet, top to bottom: "row value" a line.
QStringList rileggiColonna(const QString& file, const QString& foglio, const QString& colonna);

// The centre footer of every sheet, in the workbook's order: "sheet | footer" a line, read
// straight from the sheets' XML. Empty when python3 is missing.
QStringList piediCentrali(const QString& file);

// Page 1 of a PDF drawn by pdftoppm: in its top strip, the red blocks of the banner, left and
// right, each with white crosses on it. Returns "" when they are there, else what was seen;
// "skip" when pdftoppm is missing.
QString croceBiancheSuRosso(const QString& pdf);

// The two lists compared, with the first line that differs shown.
void confrontaRighe(const QStringList& lette, const QStringList& attese);

}  // namespace velk::test
