#pragma once
// Workbooks built the way the ranking workbook code drives the engine, for the file and PDF
// tests.

#include <QByteArray>
#include <QColor>
#include <QString>
#include <QStringList>
#include <functional>

#include "platform/spreadsheet/spreadsheet.h"

namespace velk::test {

// A ranking sheet of 18 columns as the band-ranking workbook lays it out: column widths and
// fonts, banner with its character runs, title rows with character spans, headings, station
// rows with borders, total fill and number format, the first page-break block (rows inserted,
// title rows copied, manual break, legend) and the page setup of the ranking sheets.
void buildRankingSheet(xl::Application& app, xl::Worksheet sheet, int stations);

// A sheet holding a block in A:R and, after 18 inserted columns, a table in S:AC below it,
// printed as two areas with a manual break inside the first: three pages in landscape A4.
// Returns the print area set.
QString buildTwoAreaSheet(xl::Application& app, xl::Worksheet sheet);

// The number of the SpreadsheetError that `f` throws, 0 when it throws none.
int errorOf(const std::function<void()>& f);

// A PNG picture of one colour.
QByteArray pngOf(int width, int height, QColor color);

// The station call of running number n ("HB9AAA" padded to 12 as in the ranking lines).
QString callOf(int n);

}  // namespace velk::test
