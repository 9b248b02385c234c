/*
 * Formats the statistics sheets through the spreadsheet's object model: the title frame, the
 * call-area table, the totals boxes, the squares map with its names, colours and drawn outlines,
 * and, under the map, either a column chart of the logs or a table of activity per square. Most
 * steps select a range and then format app.selection() or write to app.activeCell(), and app.range
 * addresses the active sheet, so each helper works on whatever sheet is active. squareDiCella
 * names the map cells, and cellaSquare turns a square read from a statistics line back into its
 * cell for the colouring functions. The map's totals row reads K13 and D10 as they stand when it
 * runs.
 */
#include "workbooks/disegni_statistica.h"

#include "contest/statistica_banda.h"
#include "contest/vb.h"
#include "workbooks/contorni_mappa.h"

namespace velk {

using namespace xl;

namespace {

// The light blue of the map's and the table's inner lines and the red of the field borders,
// as the spreadsheet takes a negative colour value (its low 24 bits).
constexpr long kAzzurro = -1003520;
// kRosso marks the map's field boundaries and fills row 3 of an invalid title; kBlu colours the
// activity table's heading and the coloured parts of its note.
constexpr long kRosso = -16776961;
constexpr long kBlu = -65536;

// A border of the range: line style, then the colour (an index, or a value), the tint and the
// weight, each only when given, in that order.
struct Linea {
    int stile = xlContinuous;
    std::optional<int> indiceColore;
    std::optional<long> colore;
    // Only a flag: when set, the border's tint and shade is reset to 0; no other tint can be
    // given.
    bool tinta = false;
    std::optional<int> peso;
};

// The setters run in a fixed order, so a Linea that gives both a colour index and a colour value
// has the value set last.
void bordo(const Range& r, int indice, const Linea& l)
{
    Border b = r.borders(indice);
    b.setLineStyle(l.stile);
    if (l.indiceColore) b.setColorIndex(*l.indiceColore);
    if (l.colore) b.setColor(*l.colore);
    if (l.tinta) b.setTintAndShade(0);
    if (l.peso) b.setWeight(*l.peso);
}

// The same Linea goes onto every listed edge, in the order listed.
void bordi(const Range& r, std::initializer_list<int> indici, const Linea& l)
{
    for (int i : indici) bordo(r, i, l);
}

// kNessuna removes a line, kSottile is the thin frame line, and kCapello is the light blue
// hairline of the map's grid and of the activity table.
const Linea kNessuna{xlLineStyleNone, std::nullopt, std::nullopt, false, std::nullopt};
const Linea kSottile{xlContinuous, 0, std::nullopt, true, xlThin};
const Linea kCapello{xlContinuous, std::nullopt, kAzzurro, true, xlHairline};

// Centred or bottom-aligned, no wrap, no rotation, no indent, no shrinking, then merged or
// not, or the merge left as it is.
void allineamento(Range r, int verticale, std::optional<bool> unisci)
{
    r.setHorizontalAlignment(xlCenter);
    r.setVerticalAlignment(verticale);
    r.setWrapText(false);
    r.setOrientation(0);
    r.setAddIndent(false);
    r.setIndentLevel(0);
    r.setShrinkToFit(false);
    r.setReadingOrder(xlContext);
    // With std::nullopt the merge state is untouched; the map's caption uses this because its
    // range was merged just before.
    if (unisci) r.setMergeCells(*unisci);
}

// tema 0 sets no theme colour. The tint is set on every call, so a call without one resets it to
// 0.
void riempimento(Interior in, std::optional<long> colore, int tema = 0, double tinta = 0)
{
    in.setPattern(xlSolid);
    in.setPatternColorIndex(xlAutomatic);
    if (colore) in.setColor(*colore);
    if (tema) in.setThemeColor(tema);
    in.setTintAndShade(tinta);
    in.setPatternTintAndShade(0);
}

// The number a cell holds for the computations of the totals row: an empty cell counts 0,
// a text that is not a number cannot be computed with.
double numeroDi(const Range& cella)
{
    const QVariant v = cella.value();
    // An invalid variant is an empty cell, which counts 0.
    if (!v.isValid()) return 0;
    // Numbers convert directly, and booleans become 1 or 0.
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Bool) return v.toDouble();
    bool ok = false;
    // Anything else is read as trimmed text in the C locale, so " 12 " gives 12 and "12,5" is not
    // a number.
    const double d = v.toString().trimmed().toDouble(&ok);
    if (!ok) throw ErroreDiCalcolo{13};  // type mismatch
    return d;
}

}  // namespace

// ---- the squares map --------------------------------------------------------------------------

QString squareDiCella(int riga, int colonna)
{
    // Any cell outside the map gives an empty string. Columns up to 3 are field I, up to 13 J, the
    // rest K; rows up to 22 are field O, up to 32 N, the rest M. Example: row 18, column 1 gives
    // 'I', 'O', (1+6)%10 = 7, (72-18)%10 = 4, so "IO74".
    if (riga < kPrimaRigaMappa || riga > kUltimaRigaMappa || colonna < 1 || colonna > kColonneMappa) return {};
    const QChar lon = QLatin1Char(colonna <= 3 ? 'I' : colonna <= 13 ? 'J' : 'K');
    const QChar lat = QLatin1Char(riga <= 22 ? 'O' : riga <= 32 ? 'N' : 'M');
    return QString(lon) + lat + QString::number((colonna + 6) % 10) + QString::number((72 - riga) % 10);
}

std::optional<std::pair<int, int>> cellaSquare(const QString& square)
{
    // Only four characters are accepted: two field letters A to R, upper case, then two digits.
    if (square.size() != 4) return std::nullopt;
    const QChar f1 = square[0], f2 = square[1], d1 = square[2], d2 = square[3];
    // QChar::isDigit also accepts non-ASCII decimal digits, which lie above '9'; the extra test
    // keeps only '0' to '9'.
    if (f1 < QLatin1Char('A') || f1 > QLatin1Char('R') || f2 < QLatin1Char('A') || f2 > QLatin1Char('R') ||
        !d1.isDigit() || !d2.isDigit() || d1.unicode() > '9' || d2.unicode() > '9')
        return std::nullopt;
    // x and y are the field letter's index times ten plus the digit, for longitude and latitude.
    const int x = 10 * (f1.unicode() - 'A') + (d1.unicode() - '0');
    const int y = 10 * (f2.unicode() - 'A') + (d2.unicode() - '0');
    // This is the reverse of squareDiCella. Example: "JN35" gives x = 90+3 = 93 and y = 130+5 =
    // 135, so row 162-135 = 27 and column 93-86 = 7, and squareDiCella(27, 7) gives "JN35" again.
    const int riga = 162 - y, colonna = x - 86;
    // A square off the map, such as "AA00" (row 162), gives nothing, so callers skip it.
    if (riga < kPrimaRigaMappa || riga > kUltimaRigaMappa || colonna < 1 || colonna > kColonneMappa)
        return std::nullopt;
    return std::pair{riga, colonna};
}

// ---- the frame and the title ------------------------------------------------------------------

void formatta_colonne_stat(Application& app, Worksheet foglio)
{
    // Columns are formatted by selecting them and then changing the selection, which leaves A:AZ
    // selected.
    app.columns(QStringLiteral("A:AZ")).select();
    app.selection().setColumnWidth(7);
    foglio.range(QStringLiteral("A1:AZ200")).font().setSize(8);
    foglio.range(QStringLiteral("A1:AZ200")).font().setName(QStringLiteral("Arial"));
    // K10 takes Arial Narrow after A1:AZ200 is set to Arial; in the other order the narrow font
    // would be overwritten.
    foglio.range(QStringLiteral("K10:K10")).font().setName(QStringLiteral("Arial Narrow"));
    app.columns(QStringLiteral("A:AZ")).select();
    app.selection().setHorizontalAlignment(xlCenter);
    // Row 4 gets no height here, only wrapped text.
    const std::pair<const char*, double> altezze[] = {{"1:1", 50}, {"2:2", 25}, {"3:3", 18}, {"5:250", 11.25}};
    for (const auto& [righe, altezza] : altezze) {
        app.rows(QString::fromLatin1(righe)).select();
        app.selection().setRowHeight(altezza);
    }
    app.rows(QStringLiteral("4:4")).select();
    app.selection().setWrapText(true);
}

void titolo_foglio_stat(Application& app, Worksheet foglio, bool classificaNonValida)
{
    Range riga1 = foglio.range(QStringLiteral("A1:R1"));
    riga1.font().setBold(true);
    riga1.font().setSize(20);
    riga1.font().setName(QStringLiteral("Arial"));
    riga1.setMergeCells(true);
    riga1.setHorizontalAlignment(xlCenter);
    riga1.setVerticalAlignment(xlCenter);
    riga1.interior().setColor(rgb(65, 170, 241));
    app.range(QStringLiteral("A1:R1")).font().setThemeColor(xlThemeColorDark1);
    app.range(QStringLiteral("A1:R3")).select();
    bordi(app.selection(), {xlEdgeLeft, xlEdgeTop, xlEdgeBottom, xlEdgeRight, xlInsideVertical, xlInsideHorizontal},
          kSottile);
    // A valid ranking keeps the blue title. An invalid one writes its warning into A1, the first
    // cell of the merged title, and turns the rows yellow, black and red.
    if (!classificaNonValida) return;
    foglio.cells(1, 1).setValue(QStringLiteral(" Classifica non valida. Controlli/ bonus non eseguiti a qualche call "));
    riga1.font().setSize(14);
    riga1.font().setColor(0);
    riga1.interior().setColor(rgb(255, 255, 0));
    foglio.range(QStringLiteral("A2:R2")).interior().setColor(rgb(0, 0, 0));
    foglio.range(QStringLiteral("A3:R3")).interior().setColor(kRosso);
}

void formatta_righe_titolo_stat(Worksheet foglio)
{
    Range riga2 = foglio.range(QStringLiteral("A2:R2"));
    riga2.setMergeCells(true);
    riga2.font().setSize(14);
    riga2.font().setBold(false);
    riga2.setHorizontalAlignment(xlCenter);
    riga2.setVerticalAlignment(xlCenter);
    riga2.font().setColor(rgb(255, 0, 0));
    riga2.font().setTintAndShade(0);
    Range riga3 = foglio.range(QStringLiteral("A3:R3"));
    riga3.setMergeCells(true);
    riga3.font().setSize(10);
    riga3.setHorizontalAlignment(xlCenter);
    riga3.setVerticalAlignment(xlCenter);
}

void tabella_aree_call(Application& app, Worksheet foglio)
{
    Range didascalia = foglio.range(QStringLiteral("B4:O4"));
    didascalia.font().setName(QStringLiteral("Arial"));
    didascalia.setMergeCells(true);
    didascalia.setHorizontalAlignment(xlCenter);
    foglio.range(QStringLiteral("B4:AE8")).setVerticalAlignment(xlCenter);
    foglio.range(QStringLiteral("B5:O5")).font().setName(QStringLiteral("Bookman Old Style"));
    foglio.range(QStringLiteral("B5:O5")).font().setBold(true);
    for (int r = 5; r <= 8; ++r) {
        app.rows(QString::number(r) + QLatin1Char(':') + QString::number(r)).select();
        // Rows 5 to 8 become 17 points and rows 9 to 150 become 13, overriding the 11.25 that
        // formatta_colonne_stat gives them, so this must run after it.
        app.selection().setRowHeight(17);
    }
    app.rows(QStringLiteral("9:150")).select();
    app.selection().setRowHeight(13);
    app.range(QStringLiteral("B5:O8")).select();
    bordi(app.selection(), {xlEdgeLeft, xlEdgeTop, xlEdgeBottom, xlEdgeRight, xlInsideVertical, xlInsideHorizontal},
          kSottile);
    app.range(QStringLiteral("B5:O5")).select();
    riempimento(app.selection().interior(), std::nullopt, xlThemeColorAccent4, 0.599993896298105);
    app.range(QStringLiteral("A6:A7")).select();
    bordi(app.selection(), {xlEdgeLeft, xlEdgeTop, xlEdgeBottom, xlEdgeRight}, kSottile);
    app.range(QStringLiteral("A6:O6")).select();
    bordi(app.selection(), {xlEdgeLeft, xlEdgeTop, xlEdgeRight, xlInsideVertical}, kSottile);
    // A hairline under row 6 parts the "NO Log" row from the "LOG" row.
    bordo(app.selection(), xlEdgeBottom, {xlContinuous, 0, std::nullopt, true, xlHairline});
    bordo(app.selection(), xlInsideHorizontal, kNessuna);
    const std::pair<const char*, const char*> etichette[] = {{"A6", "NO Log"}, {"A7", "LOG"}, {"A8", "Totali"}};
    for (const auto& [cella, testo] : etichette) {
        app.range(QString::fromLatin1(cella)).select();
        // The labels go in as the active cell's R1C1 formula text; with no leading "=" the cell
        // keeps them as plain text.
        app.activeCell().setFormulaR1C1(QString::fromLatin1(testo));
    }
    // The statistics files count the calls of the nine home call areas.
    for (int area = 1; area <= 9; ++area) foglio.cells(5, 1 + area).setValue(QStringLiteral("HB%1").arg(area));
}

void riquadri_totali_stat(Application& app)
{
    auto riquadro = [&](const char* area) {
        app.range(QString::fromLatin1(area)).select();
        bordi(app.selection(), {xlDiagonalDown, xlDiagonalUp}, kNessuna);
        bordi(app.selection(), {xlEdgeLeft, xlEdgeTop, xlEdgeBottom, xlEdgeRight, xlInsideVertical, xlInsideHorizontal},
              kSottile);
    };
    for (const char* area : {"B10:D12", "I10:K13", "M10:O13"}) riquadro(area);
    // D13:G13 is unmerged and centred before B13:G13 is boxed.
    app.range(QStringLiteral("D13:G13")).select();
    allineamento(app.selection(), xlCenter, false);
    riquadro("B13:G13");
}

// ---- the map, its colours and its outlines ----------------------------------------------------

void riquadra_selezione(Application& app)
{
    // Only the outer edges are drawn, with colour index 0; inner lines are left as they are.
    for (int indice : {xlEdgeLeft, xlEdgeTop, xlEdgeBottom, xlEdgeRight}) {
        Border b = app.selection().borders(indice);
        b.setLineStyle(xlContinuous);
        b.setColorIndex(0);
    }
}

void disegna_mappa_squares(Application& app, Worksheet foglio)
{
    // K15 becomes the active cell, and the rows of the selection are set to 16 points.
    app.range(QStringLiteral("K15")).activate();
    app.selection().setRowHeight(16);

    // The grid: light blue hairlines between the squares, red lines between the fields.
    const Linea automatica{xlContinuous, xlColorIndexAutomatic, std::nullopt, false, std::nullopt};
    const Linea rossa{xlContinuous, std::nullopt, kRosso, true, xlMedium};
    app.range(QStringLiteral("A18:P37")).select();
    bordi(app.selection(), {xlEdgeLeft, xlEdgeTop, xlEdgeBottom, xlEdgeRight}, automatica);
    bordi(app.selection(), {xlInsideVertical, xlInsideHorizontal}, kCapello);
    // Rows 22 and 32 are the last rows of fields O and N, so their bottom edge is the red line
    // between latitude fields.
    for (const char* riga : {"A22:P22", "A32:P32"}) {
        app.range(QString::fromLatin1(riga)).select();
        bordo(app.selection(), xlEdgeLeft, kSottile);
        bordo(app.selection(), xlEdgeTop, kCapello);
        bordo(app.selection(), xlEdgeBottom, rossa);
        bordo(app.selection(), xlEdgeRight, kSottile);
        bordo(app.selection(), xlInsideVertical, kCapello);
    }
    app.range(QStringLiteral("C18:C37")).select();
    bordo(app.selection(), xlEdgeLeft, kCapello);
    bordi(app.selection(), {xlEdgeTop, xlEdgeBottom}, kSottile);
    bordo(app.selection(), xlEdgeRight, rossa);
    app.range(QStringLiteral("N18:N37")).select();
    bordo(app.selection(), xlEdgeLeft, rossa);
    bordi(app.selection(), {xlEdgeTop, xlEdgeBottom}, kSottile);
    bordo(app.selection(), xlEdgeRight, kCapello);
    app.range(QStringLiteral("A18:P37")).select();
    // The map's rows become 17 points, replacing the 13 set by tabella_aree_call.
    app.selection().setRowHeight(17);

    // The names, block by block of the fields.
    const std::pair<int, int> righe[] = {{18, 22}, {23, 32}, {33, 37}};
    const std::pair<int, int> colonne[] = {{1, 3}, {4, 13}, {14, 16}};
    for (const auto& [r1, r2] : righe)
        for (const auto& [c1, c2] : colonne)
            for (int c = c1; c <= c2; ++c)
                for (int r = r1; r <= r2; ++r) foglio.cells(r, c).setValue(squareDiCella(r, c));
    app.range(QStringLiteral("A18:P37")).select();
    app.selection().font().setName(QStringLiteral("Arial"));
    app.selection().font().setSize(7);
    app.selection().setHorizontalAlignment(xlCenter);
    app.selection().setVerticalAlignment(xlCenter);
    app.selection().setWrapText(false);
    app.range(QStringLiteral("A17:P17")).select();
    // The caption row is merged first; allineamento then keeps the merge.
    app.selection().merge();
    allineamento(app.selection(), xlCenter, std::nullopt);
    app.activeCell().setFormulaR1C1(QStringLiteral(
        "Mappa degli squares collegati, in rosso gli squares del qso DX (se il DX è fuori mappa, non è visibile)"));

    // The totals row: home calls on air, logs received, and their shares. Without calls on air
    // the shares stay empty.
    const auto unisci = [&](const char* area) {
        app.range(QString::fromLatin1(area)).select();
        app.selection().merge();
    };
    // Row 52 pairs labels with values: D52 takes K13 and H52 takes D10, as those cells stand at
    // this moment.
    unisci("A52:C52");
    foglio.cells(52, 1).setValue(QStringLiteral("Totali call Italia in aria"));
    foglio.cells(52, 4).setValue(foglio.range(QStringLiteral("K13")).value());
    unisci("F52:G52");
    foglio.cells(52, 6).setValue(QStringLiteral("Log pervenuti"));
    foglio.cells(52, 8).setValue(foglio.range(QStringLiteral("D10")).value());
    // The values are read back from the cells just written. An empty source counts 0, and a
    // non-numeric text throws, leaving the rest of the row unwritten.
    const double inAria = numeroDi(foglio.cells(52, 4));
    const double pervenuti = numeroDi(foglio.cells(52, 8));
    unisci("I52:J52");
    // Example: 40 calls on air and 30 logs received give I52 = 0.75, shown as 75.0%, N52 = 10 and
    // O52 = 0.25, shown as 25.0%.
    if (inAria != 0) foglio.cells(52, 9).setValue(pervenuti / inAria);
    foglio.cells(52, 9).setNumberFormat(QStringLiteral("0.0%"));
    unisci("L52:M52");
    foglio.cells(52, 12).setValue(QStringLiteral("Log non pervenuti"));
    foglio.cells(52, 14).setValue(inAria - pervenuti);
    unisci("O52:P52");
    if (inAria != 0) foglio.cells(52, 15).setValue((inAria - pervenuti) / inAria);
    foglio.cells(52, 15).setNumberFormat(QStringLiteral("0.0%"));
    // The row is outlined as three groups: A to E, F to J and K to P.
    for (const char* gruppo : {"A52:E52", "F52:J52", "K52:P52"}) {
        app.range(QString::fromLatin1(gruppo)).select();
        riquadra_selezione(app);
    }
    app.range(QStringLiteral("A54")).select();
}

void colora_squares_collegati(Worksheet foglio, const QStringList& righe)
{
    // Each line that contains the key gives a square at stat::inizioValore; malformed or off-map
    // squares are skipped through cellaSquare, and the rest are filled with colour index 6.
    const QString chiave = stat::kSquares.trimmed();
    for (const QString& riga : righe) {
        if (!riga.contains(chiave)) continue;
        if (const auto cella = cellaSquare(Mid(riga, stat::inizioValore, 4)))
            foglio.cells(cella->first, cella->second).interior().setColorIndex(6);
    }
}

void colora_squares_qso_dx(Worksheet foglio, const QStringList& righe)
{
    // Each sheet its own longest QSO: a file without one paints nothing.
    QString stazione, collegato;
    const QString chiave = stat::kQsoDx.trimmed();
    for (const QString& riga : righe)
        if (riga.contains(chiave)) {
            stazione = Mid(riga, stat::inizioLocatoreDx, 4);
            collegato = Mid(riga, stat::inizioLocatoreCollegatoDx, 4);
        }
    for (const QString& square : {stazione, collegato}) {
        const auto cella = cellaSquare(square);
        if (!cella) continue;
        Range r = foglio.cells(cella->first, cella->second);
        // The cell is painted only if it holds the same name, so this must run after
        // disegna_mappa_squares has written the names.
        if (r.value().toString() == square) r.interior().setColor(rgb(255, 0, 0));
    }
}

void disegna_contorni_mappa(Application& app)
{
    // The outlines' points put the map at x 0 to 648 and y 296 to 636; they are placed on
    // the map as this sheet draws it.
    const Range mappa = app.range(QStringLiteral("A18:P37"));
    // The outlines are scaled to the map's real position and size. Example: on a map at left 0,
    // top 300, 648 wide and 340 high, the point (324, 466) lands at x 324 and y 300 + 170 = 470.
    const double x0 = mappa.left(), y0 = mappa.top();
    const double sx = mappa.width() / kContorniLarghezza, sy = mappa.height() / kContorniAltezza;
    const auto x = [&](const QPointF& p) { return x0 + p.x() * sx; };
    const auto y = [&](const QPointF& p) { return y0 + (p.y() - kContorniAlto) * sy; };
    // A spreadsheet's refusal skips the one operation; anything else ends the drawing.
    const auto passo = [](auto&& f) {
        try {
            f();
            return true;
        } catch (const SpreadsheetError& e) {
            return e.number() == errors::spreadsheetFailure;
        }
    };
    // The mainland is drawn before Sardinia, so a stop during the mainland leaves Sardinia
    // undrawn.
    for (const Contorno* c : {&contornoTerraferma(), &contornoSardegna()}) {
        std::optional<FreeformBuilder> costruttore;
        if (!passo([&] { costruttore = app.activeSheet().shapes().buildFreeform(msoEditingAuto, x(c->inizio), y(c->inizio)); }))
            return;
        // A refused start leaves the builder empty, which ends the whole drawing.
        if (!costruttore) return;
        for (const NodoContorno& n : c->nodi) {
            const bool ok = passo([&] {
                if (n.curva)
                    costruttore->addNodes(msoSegmentCurve, msoEditingAuto, x(n.controllo1), y(n.controllo1),
                                          x(n.controllo2), y(n.controllo2), x(n.fine), y(n.fine));
                else
                    costruttore->addNodes(msoSegmentLine, msoEditingAuto, x(n.fine), y(n.fine));
            });
            if (!ok) return;
        }
        // The && chain stops at the first step that returns false. The later steps act on the
        // shape selected by convertToShape: no fill, a visible line, and the outline's own
        // thickness.
        const bool ok = passo([&] { costruttore->convertToShape().select(); }) &&
                        passo([&] { app.selectedShapes().fill().setVisible(msoFalse); }) &&
                        passo([&] { app.selectedShapes().line().setVisible(msoTrue); }) &&
                        passo([&] { app.selectedShapes().line().setWeight(c->spessore); });
        if (!ok) return;
    }
}

// ---- under the map: the chart or the table -----------------------------------------------------

namespace {

// "'3HB-STAT'!$B$5:$J$8": the range of the sheet named before "!", in the workbook.
Range rangeQualificato(Application& app, Workbook cartella, const QString& testo)
{
    // The split is at the last "!"; without one, the text is a range of the active sheet.
    const qsizetype esclamativo = testo.lastIndexOf(QLatin1Char('!'));
    if (esclamativo < 0) return app.range(testo);
    QString foglio = testo.left(esclamativo);
    // A quoted sheet name loses its quotes and its doubled quotes: "'O''Neil'" becomes "O'Neil".
    if (foglio.startsWith(QLatin1Char('\'')) && foglio.endsWith(QLatin1Char('\'')) && foglio.size() >= 2)
        foglio = foglio.mid(1, foglio.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
    return cartella.sheets().item(foglio).range(testo.mid(esclamativo + 1));
}

}  // namespace

void grafico_logs(Application& app, Workbook cartella, const QString& intervallo, int& linea)
{
    // linea is set before each step, so after an exception it holds the label of the step that
    // failed.
    linea = 100;
    app.range(QStringLiteral("B5:O8")).select();
    // The chart is the one added here, whatever charts the sheet held before.
    linea = 101;
    // The chart is created at 0, 0 with a size of 360 by 216 and is moved onto A39:P50 further
    // down.
    ChartObject oggetto = app.activeSheet().chartObjects().add(0, 0, 360, 216);
    oggetto.select();
    Chart grafico = oggetto.chart();
    linea = 102;
    // intervallo names a sheet and a range, which rangeQualificato resolves in cartella.
    grafico.setSourceData(rangeQualificato(app, cartella, intervallo));
    linea = 103;
    grafico.setChartType(xlColumnClustered);
    linea = 200;
    grafico.setHasLegend(false);
    // A title added and deleted, twice over: the chart keeps none.
    for (const auto& [aggiunto, tolto] : {std::pair{220, 532}, std::pair{533, 536}}) {
        linea = aggiunto;
        grafico.setElement(msoElementChartTitleAboveChart);
        linea = tolto;
        grafico.setHasTitle(false);
    }
    linea = 630;
    // The chart takes the position and size of A39:P50, the area the activity table would use
    // instead.
    const Range area = app.range(QStringLiteral("A39:P50"));
    linea = 652;
    oggetto.setTop(area.cells(1, 1).top());
    linea = 653;
    oggetto.setLeft(area.cells(1, 1).left());
    linea = 654;
    oggetto.setWidth(area.width());
    linea = 655;
    oggetto.setHeight(area.height());
    linea = 820;
    grafico.setElement(msoElementDataLabelOutSideEnd);
    // The series in the colours of the legend row, so that the chart and its legend agree.
    const long colori[] = {kColoreNoLog, kColoreLog, kColoreTotali};
    // At most the first three series are coloured; a chart with fewer series colours only those it
    // has.
    for (int i = 1; i <= std::min(3, grafico.seriesCollection().count()); ++i)
        grafico.seriesCollection(i).setInteriorColor(colori[i - 1]);
    linea = 830;
    app.range(QStringLiteral("P50")).select();

    struct Voce {
        int linea;
        const char* area;
        long colore;
        const char* testo;
        bool bianco, grassetto;
    };
    // The legend row 51 is split into three coloured blocks, worked from right to left. Each gets
    // linea labels from its base value in steps of 2.
    const Voce voci[] = {{832, "K51:P51", kColoreNoLog, "LOG non pervenuti", true, false},
                         {844, "F51:J51", kColoreLog, "LOG inviati", true, true},
                         {858, "A51:E51", kColoreTotali, "Log totali", false, false}};
    for (const Voce& v : voci) {
        linea = v.linea;
        app.range(QString::fromLatin1(v.area)).select();
        linea = v.linea + 2;
        allineamento(app.selection(), xlBottom, true);
        linea = v.linea + 4;
        riempimento(app.selection().interior(), v.colore);
        linea = v.linea + 6;
        app.activeCell().setFormulaR1C1(QString::fromLatin1(v.testo));
        // The first two blocks get white text; only "LOG inviati" is bold.
        if (v.bianco) {
            linea = v.linea + 8;
            app.range(QString::fromLatin1(v.area)).select();
            linea = v.linea + 10;
            app.selection().font().setThemeColor(xlThemeColorDark1);
            app.selection().font().setTintAndShade(0);
        }
        if (v.grassetto) {
            linea = 856;
            app.selection().font().setBold(true);
        }
    }
    linea = 866;
    app.range(QStringLiteral("A52:C52")).select();
}

namespace {

// The squares of the activity table, block by block: its heading row and the squares of
// columns B onwards; an empty name leaves its column out, a name in brackets has no heading.
struct BloccoAttivita {
    // riga is the heading row of the block; entry i goes into column 2+i, so the 15 entries fill B
    // to P.
    int riga;
    std::vector<const char*> squares;
};

// The three blocks start at rows 40, 44 and 48, each with a heading row, a "LOG da" row and a "QSO
// con" row. "(JN67)" and "(JM56)" take data without a heading, and "" leaves column P of the
// second block empty.
const BloccoAttivita kBlocchiAttivita[] = {
    {40, {"JN35", "JN34", "JN33", "JN46", "JN45", "JN44", "JN43", "JN41", "JN40", "JN56", "JN55", "JN54", "JN53",
          "JN52", "JN51"}},
    {44, {"JN66", "JN65", "JN64", "JN63", "JN62", "JN61", "JN60", "JN72", "JN71", "JN70", "JN81", "JN80", "JN90",
          "(JN67)", ""}},
    {48, {"JM49", "JM48", "JM68", "JM67", "JM66", "JM65", "JM79", "JM78", "JM77", "JM76", "JM89", "JM88", "JM87",
          "JM99", "(JM56)"}},
};

QString nomeSquare(const char* voce)
{
    // "(JN67)" becomes "JN67"; any other entry, including "", is kept as it is.
    QString s = QString::fromLatin1(voce);
    if (s.startsWith(QLatin1Char('('))) s = s.mid(1, 4);
    return s;
}

// The logs from a square (row 2 of its block) and the QSOs with it (row 3): the whole count
// after the label, as a number.
void riempiAttivita(Worksheet foglio, const QStringList& righe, const QString& chiave, int rigaDelBlocco)
{
    // rigaDelBlocco 1 fills the "LOG da" row and 2 the "QSO con" row. A square found in several
    // lines keeps the last value.
    for (const QString& riga : righe) {
        if (!riga.contains(chiave)) continue;
        const QString square = Mid(riga, stat::inizioSquareArea, 4);
        for (const BloccoAttivita& b : kBlocchiAttivita)
            for (size_t i = 0; i < b.squares.size(); ++i)
                if (nomeSquare(b.squares[i]) == square && !square.isEmpty())
                    foglio.cells(b.riga + rigaDelBlocco, 2 + int(i))
                        .setValue(Mid(riga, stat::inizioValoreArea - 1).trimmed());
    }
}

}  // namespace

void tabella_attivita_squares(Application& app, Worksheet foglio, const QStringList& righe)
{
    const Linea automatica{xlContinuous, xlColorIndexAutomatic, std::nullopt, false, std::nullopt};
    const double tinta = 0.799981688894314;
    for (const BloccoAttivita& b : kBlocchiAttivita) {
        // Each block is framed over A to P for its three rows, with hairlines inside, and its
        // label column and heading row are given theme fills.
        const QString r1 = QString::number(b.riga), r3 = QString::number(b.riga + 2);
        app.range(QStringLiteral("A") + r1 + QStringLiteral(":P") + r3).select();
        bordi(app.selection(), {xlEdgeLeft, xlEdgeTop, xlEdgeBottom, xlEdgeRight}, automatica);
        bordi(app.selection(), {xlInsideVertical, xlInsideHorizontal}, kCapello);
        foglio.cells(b.riga, 1).setValue(QStringLiteral("Squares"));
        for (size_t i = 0; i < b.squares.size(); ++i)
            if (b.squares[i][0] != '(' && b.squares[i][0] != 0)
                foglio.cells(b.riga, 2 + int(i)).setValue(QString::fromLatin1(b.squares[i]));
        foglio.cells(b.riga + 1, 1).setValue(QStringLiteral("LOG da "));
        foglio.cells(b.riga + 2, 1).setValue(QStringLiteral("QSO con"));
        app.range(QStringLiteral("A") + r1 + QStringLiteral(":A") + r3).select();
        bordi(app.selection(), {xlEdgeLeft, xlEdgeRight}, kSottile);
        riempimento(app.selection().interior(), std::nullopt, xlThemeColorAccent6, tinta);
        app.range(QStringLiteral("A") + r1 + QStringLiteral(":P") + r1).select();
        bordi(app.selection(), {xlEdgeLeft, xlEdgeBottom}, kSottile);
        riempimento(app.selection().interior(), std::nullopt, xlThemeColorAccent2, tinta);
    }
    // One font and one alignment cover all three blocks, rows 40 to 50.
    app.range(QStringLiteral("A40:P50")).select();
    app.selection().font().setName(QStringLiteral("Arial"));
    app.selection().font().setSize(8);
    app.selection().setHorizontalAlignment(xlCenter);
    app.selection().setVerticalAlignment(xlCenter);
    app.selection().setWrapText(false);

    app.range(QStringLiteral("A39:P39")).select();
    allineamento(app.selection(), xlBottom, false);
    app.selection().merge();
    app.activeCell().setFormulaR1C1(QStringLiteral("Attività dai singoli squares"));
    app.selection().font().setColor(kBlu);
    app.selection().font().setTintAndShade(0);

    // The counts are written after the headings and labels.
    riempiAttivita(foglio, righe, stat::kChiaveLogDaSquare, 1);
    riempiAttivita(foglio, righe, stat::kChiaveAttiviDa, 2);

    app.range(QStringLiteral("A51:P51")).select();
    allineamento(app.selection(), xlBottom, false);
    app.selection().merge();
    app.activeCell().setFormulaR1C1(
        QStringLiteral("LOG da = il numero di log ricevuti da om di quello squares") + QString(16, QLatin1Char(' ')) +
        QStringLiteral("QSO con = il numero di tutti i qso effettuati con quello squares"));
    // Each pair is a start and a length, in characters, in the note just written. "LOG da" is
    // characters 1 to 6, the first sentence ends at 58, the 16 spaces run from 59 to 74, and " QSO
    // con" is 74 to 81. Changing the note's text moves these spans.
    const std::pair<int, int> tratti[] = {{1, 6}, {7, 67}, {74, 8}, {82, 57}};
    for (size_t i = 0; i < 4; ++i) {
        Font f = app.activeCell().characters(tratti[i].first, tratti[i].second).font();
        f.setName(QStringLiteral("Arial"));
        f.setFontStyle(QStringLiteral("Normale"));
        f.setSize(8);
        f.setStrikethrough(false);
        f.setSuperscript(false);
        f.setSubscript(false);
        f.setOutlineFont(false);
        f.setShadow(false);
        f.setUnderline(xlUnderlineStyleNone);
        // Even entries are the two labels, in blue; the rest take the theme's text colour.
        if (i % 2 == 0) f.setColor(kBlu);
        else f.setThemeColor(xlThemeColorLight1);
        f.setTintAndShade(0);
        f.setThemeFont(xlThemeFontNone);
    }
    app.range(QStringLiteral("A51:P51")).select();
}

}  // namespace velk
