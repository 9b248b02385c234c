#pragma once
// The drawings of a band's statistics sheet in the band-ranking workbook ("1HB-STAT" to
// "4HB-STAT"): its frame (column widths, fonts, row heights, title rows, totals boxes), the
// call-area table, the squares map with its totals row, the worked squares and those of the
// longest QSO coloured on it, the outlines of Italy and Sardinia over it, and under it either
// the logs chart or the squares activity table.
//
// They work as the statistics sheet builder calls them: on the active sheet of the
// spreadsheet application (`app`: its ranges, selection and active cell) and on the sheet
// being filled (`foglio`), which the builder makes the active sheet first; each sets its
// values in the order the sheet is laid out, since later settings override earlier ones. A
// failure of the spreadsheet is a SpreadsheetError that goes to the builder; the outlines
// handle their own. The statistics file's lines come read once by the builder.

#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

#include "platform/spreadsheet/spreadsheet.h"

namespace velk {

// ---- the squares map --------------------------------------------------------------------------

// The map's cells: A18:P37, one Maidenhead square each, 2 degrees by 1 from 6 W to 26 E and
// from 35 to 55 N.
constexpr int kPrimaRigaMappa = 18, kUltimaRigaMappa = 37, kColonneMappa = 16;
// The square of a map cell ("JO04" for D18); empty outside the map.
QString squareDiCella(int riga, int colonna);
// The cell (row, column) of a square written in capitals ("JN45" is H27); none for a square
// off the map or not so written.
std::optional<std::pair<int, int>> cellaSquare(const QString& square);

// ---- the frame and the title ------------------------------------------------------------------

void formatta_colonne_stat(xl::Application& app, xl::Worksheet foglio);
void titolo_foglio_stat(xl::Application& app, xl::Worksheet foglio, bool classificaNonValida);
void formatta_righe_titolo_stat(xl::Worksheet foglio);
// The call-area table B4:O8: the nine home call areas head columns B to J ("HB1" to "HB9"),
// the rows "NO Log", "LOG" and "Totali"; the caption in B4 is the builder's.
void tabella_aree_call(xl::Application& app, xl::Worksheet foglio);
void riquadri_totali_stat(xl::Application& app);

// ---- the map, its colours and its outlines ----------------------------------------------------

// The grid of squares, its caption and the totals row 52 from K13 and D10 (their shares left
// empty when K13 holds no calls). A value that is not a number where one is needed raises
// ErroreDiCalcolo.
void disegna_mappa_squares(xl::Application& app, xl::Worksheet foglio);
void riquadra_selezione(xl::Application& app);
// The cells of the squares of the file's "Squares" lines, colour index 6.
void colora_squares_collegati(xl::Worksheet foglio, const QStringList& righe);
// The cells of the two squares of the file's (last) "QSO DX" line, red.
void colora_squares_qso_dx(xl::Worksheet foglio, const QStringList& righe);
// The two outlines, mapped onto the map as the sheet draws it; a node the spreadsheet refuses
// is left out, any other failure ends the drawing silently. The last outline stays selected.
void disegna_contorni_mappa(xl::Application& app);

// ---- under the map: the chart or the table -----------------------------------------------------

// The colours of the legend row under the chart, which the chart's series take too: "LOG non
// pervenuti" (row 6), "LOG inviati" (row 7), "Log totali" (row 8).
constexpr long kColoreNoLog = 12611584, kColoreLog = 3243501, kColoreTotali = 12566463;

// The steps of the logs chart over A39:P50, each numbered as the chart's error message names
// it: the chart of `intervallo` ("'3HB-STAT'!$B$5:$J$8", a range of `cartella`) added,
// positioned and labelled, its legend row 51. `linea` receives the number of the step under
// way, so that a failure can be reported with it.
void grafico_logs(xl::Application& app, xl::Workbook cartella, const QString& intervallo, int& linea);

// The table "Attività dai singoli squares" in A39:P51 with the logs from and the QSOs with
// each of its 44 squares, from the file's "Log da sqr" and "Attivi da" lines.
void tabella_attivita_squares(xl::Application& app, xl::Worksheet foglio, const QStringList& righe);

// A computation on the sheet's values that cannot be made (a figure that is not a number),
// with the runtime's error number.
struct ErroreDiCalcolo {
    int numero;
};

}  // namespace velk
