/*
 * Builds sample worksheets for the PDF export tests through the spreadsheet object model, plus two
 * small helpers. The ranking and two-area builders share the column widths, the thinBorders helper
 * and rankingPageSetup. Much of the work goes through the application's selection and active cell,
 * so each select must run before the step that reads app.selection() or app.activeCell().
 * buildTwoAreaSheet also adds a second sheet and pastes its table under the first block. errorOf
 * turns a thrown SpreadsheetError into its number, and pngOf renders a filled image as PNG bytes.
 */
#include "sample_workbook.h"

#include <QBuffer>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>

namespace velk::test {

using namespace xl;

namespace {

// Gives each listed edge of r a continuous line with colour index 0, no tint and the given weight,
// thin unless stated; the station rows pass xlHairline for their inside horizontals.
void thinBorders(const Range& r, std::initializer_list<int> edges, int weight = xlThin)
{
    for (int e : edges) {
        Border b = r.borders(e);
        b.setLineStyle(xlContinuous);
        b.setColorIndex(0);
        b.setTintAndShade(0);
        b.setWeight(weight);
    }
}

// Formats row 1 as the banner: a fill across A1:R1, separate colours for the two end blocks, and
// D1:O1 merged with the cup title in it. It leaves A1 selected.
void banner(Application& app)
{
    Range row = app.range(QStringLiteral("A1:R1"));
    row.select();
    // The interior comes from the selection, so the select just above must run first.
    Interior in = app.selection().interior();
    in.setPattern(xlSolid);
    in.setPatternColorIndex(xlAutomatic);
    in.setThemeColor(xlThemeColorDark1);
    in.setTintAndShade(0);
    Range sel = app.selection();
    sel.setHorizontalAlignment(xlCenter);
    sel.setVerticalAlignment(xlCenter);
    sel.setWrapText(false);
    for (const char* red : {"A1:C1", "P1:R1"}) {
        app.range(QString::fromLatin1(red)).select();
        app.selection().interior().setColor(3753977);
    }
    app.range(QStringLiteral("D1:O1")).select();
    app.selection().setMergeCells(true);
    app.selection().interior().setColor(rgb(255, 255, 153));
    // The text goes into the active cell, which is D1 after D1:O1 was selected, so the merged cell
    // receives it.
    app.activeCell().setFormulaR1C1(QStringLiteral("VE.L.K.  Very Long Keyboard Cup   2021"));
    struct Run {
        int start, length;
        const char* style;
        int size;
        long color;  // -1: theme text colour
    };
    // Each run formats characters(start, length) of the banner text in array order, so a later run
    // overrides any overlap with an earlier one; a colour of -1 selects the theme colour instead
    // of an explicit one.
    const Run runs[] = {{1, 0, "Grassetto Corsivo", 16, -16776961}, {1, 1, "Grassetto Corsivo", 16, -65536},
                        {2, 6, "Grassetto Corsivo", 14, -65536},    {8, 4, "Grassetto", 28, -16776961},
                        {12, 3, "Grassetto", 14, -1},               {15, 2, "Grassetto", 28, -16776961},
                        {17, 7, "Grassetto", 14, -1},               {24, 2, "Grassetto", 28, -16776961},
                        {26, 6, "Grassetto", 14, -1},               {32, 2, "Grassetto", 28, -16776961},
                        {34, 1, "Grassetto", 28, -65536},           {35, 4, "Grassetto Corsivo", 14, -65536}};
    for (const Run& r : runs) {
        Font f = app.activeCell().characters(r.start, r.length).font();
        f.setName(QStringLiteral("Arial"));
        f.setFontStyle(QString::fromLatin1(r.style));
        f.setSize(r.size);
        if (r.color == -1) f.setThemeColor(xlThemeColorLight1);
        else f.setColor(r.color);
    }
    // Reselecting A1 leaves callers with a known selection and active cell.
    app.range(QStringLiteral("A1")).select();
}

// The page setup of the ranking sheets: footers, margins of 0, 1.5 cm and 1 cm, landscape.
void rankingPageSetup(PageSetup ps, const QString& centerFooter)
{
    // Headers are blanked. In the right footer, &P is the page number and &N the page count, so
    // the two-area sheet, which starts at page 3, reads "pag. 3 di 5" on its first page.
    ps.setLeftHeader(QString());
    ps.setCenterHeader(QString());
    ps.setRightHeader(QString());
    ps.setLeftFooter(QStringLiteral("VELK 2021 - 1.2.3"));
    ps.setCenterFooter(centerFooter);
    ps.setRightFooter(QStringLiteral("pag. &P di &N"));
    // Side margins are 0 and the print is centred horizontally. 0.5906 in is 1.5 cm (42.52 pt) at
    // the top, 0.3937 in is 1 cm at the bottom, and 0.315 in is 0.8 cm (22.68 pt) for the header
    // and footer; the PDF test checks the 42.5 and 22.68 values.
    ps.setLeftMargin(Application::inchesToPoints(0));
    ps.setRightMargin(Application::inchesToPoints(0));
    ps.setTopMargin(Application::inchesToPoints(0.590551181102362));
    ps.setBottomMargin(Application::inchesToPoints(0.393700787401575));
    ps.setHeaderMargin(Application::inchesToPoints(0.31496062992126));
    ps.setFooterMargin(Application::inchesToPoints(0.31496062992126));
    ps.setCenterHorizontally(true);
    ps.setCenterVertically(false);
    ps.setOrientation(xlLandscape);
    ps.setDraft(false);
    ps.setFirstPageNumber(xlAutomatic);
}

}  // namespace

// Appends three letters to HB9. For n = 24 they are A (24/26 = 0), Y (24 % 26) and M (168 % 26 =
// 12), giving HB9AYM. The result is padded to 12 characters with trailing spaces, so callers trim
// it before matching text.
QString callOf(int n)
{
    QString call = QStringLiteral("HB9") + QChar('A' + (n / 26) % 26) + QChar('A' + n % 26) +
                   QChar('A' + (n * 7) % 26);
    return call.leftJustified(12);
}

// Fills rows 1-4 with titles and row 4 with headings, then puts station i in row i + 4. With
// enough stations, a second title block and a manual break are inserted after row 64.
void buildRankingSheet(Application& app, Worksheet sheet, int stations)
{
    sheet.select();
    app.activeWindow().setDisplayGridlines(false);
    // Columns, fonts, alignments, heights.
    app.columns(QStringLiteral("A:Z")).setColumnWidth(6);
    Range fonts = sheet.range(QStringLiteral("A1:P200"));
    fonts.font().setSize(8);
    fonts.font().setName(QStringLiteral("Arial"));
    const double widths[] = {4, 10, 8, 8, 20, 8, 10, 8, 6, 7, 6, 9, 5, 8, 9, 6, 9, 9};
    for (int c = 0; c < 18; ++c) sheet.columns(c + 1).setColumnWidth(widths[c]);
    for (const char* col : {"A", "D", "I", "J", "N", "M", "P"})
        app.columns(QString::fromLatin1(col)).setHorizontalAlignment(xlCenter);
    app.columns(QStringLiteral("O")).setHorizontalAlignment(xlRight);
    app.rows(QStringLiteral("1:1")).setRowHeight(50);
    app.rows(QStringLiteral("2:2")).setRowHeight(25);
    app.rows(QStringLiteral("3:3")).setRowHeight(18);
    app.rows(QStringLiteral("4:4")).setRowHeight(22);
    app.rows(QStringLiteral("4:4")).setWrapText(true);
    // The 11.25 pt station rows let landscape A4 hold 36 station rows under the 115 pt of title
    // rows.
    app.rows(QStringLiteral("5:250")).setRowHeight(11.25);

    // Title rows.
    sheet.cells(3, 1).setValue(QStringLiteral("VELK contest - info: velk@example.org"));
    sheet.cells(2, 1).setValue(QStringLiteral("Category  2HB - 144 MHz - January 2021"));
    Range t2 = sheet.range(QStringLiteral("A2:R2"));
    t2.merge();
    t2.font().setSize(14);
    t2.font().setBold(false);
    t2.setHorizontalAlignment(xlCenter);
    t2.setVerticalAlignment(xlCenter);
    t2.font().setColor(rgb(255, 0, 0));
    t2.interior().setColor(rgb(242, 242, 242));
    t2.font().setTintAndShade(0);
    t2.select();
    const struct {
        int start, length;
        const char* style;
        int size;
    } spans[] = {{1, 9, "Corsivo", 10}, {10, 17, "Normale", 18}, {26, 20, "Corsivo", 10}};
    for (const auto& s : spans) {
        Font f = app.activeCell().characters(s.start, s.length).font();
        f.setName(QStringLiteral("Arial"));
        f.setFontStyle(QString::fromLatin1(s.style));
        f.setSize(s.size);
    }
    Range t3 = sheet.range(QStringLiteral("A3:R3"));
    t3.merge();
    t3.font().setSize(10);
    t3.setHorizontalAlignment(xlCenter);
    t3.setVerticalAlignment(xlCenter);
    Range t4 = sheet.range(QStringLiteral("A4:R4"));
    t4.setHorizontalAlignment(xlCenter);
    t4.setVerticalAlignment(xlCenter);
    t4.interior().setColor(rgb(252, 213, 180));
    const char* headings[] = {"n°",      "Call",   "Locat",        "Kanton", "Antenna",     "Declared",
                              "Call DX", "Qrb DX", "PWR",          "H/L",    "Qso",         "Scores",
                              "n° err",  "QRB err", "Valid Points", "Bonus", "Points Bonus", "Total Month"};
    for (int c = 0; c < 18; ++c) sheet.cells(4, c + 1).setValue(QString::fromUtf8(headings[c]));

    // Station rows: texts as the ranking lines hold them, numeric ones become numbers.
    for (int i = 1; i <= stations; ++i) {
        const int r = i + 4;
        sheet.cells(r, 1).setValue(i);
        sheet.cells(r, 2).setValue(callOf(i));
        sheet.cells(r, 3).setValue(QStringLiteral("JN47PO"));
        sheet.cells(r, 4).setValue(QStringLiteral("ZH"));
        sheet.cells(r, 5).setValue(QStringLiteral("4x17el yagi          "));
        sheet.cells(r, 6).setValue(QString::number(200000 - i * 997).rightJustified(7));
        sheet.cells(r, 7).setValue(QStringLiteral("OK1KIR     "));
        sheet.cells(r, 8).setValue(QStringLiteral("  734"));
        sheet.cells(r, 9).setValue(QStringLiteral(" 750"));
        sheet.cells(r, 10).setValue(QStringLiteral("H "));
        sheet.cells(r, 11).setValue(QString::number(300 - i).rightJustified(4));
        sheet.cells(r, 12).setValue(QString::number(190000 - i * 990).rightJustified(7));
        sheet.cells(r, 13).setValue(QStringLiteral("  2"));
        sheet.cells(r, 14).setValue(QStringLiteral("  1234"));
        sheet.cells(r, 15).setValue(QString::number(188000 - i * 990).rightJustified(7));
        sheet.cells(r, 16).setValue(QStringLiteral(" 3"));
        sheet.cells(r, 17).setValue(QStringLiteral("1500"));
        sheet.cells(r, 18).setValue(QString::number(189500 - i * 990).rightJustified(7));
    }
    // A5 gets the text "1", while the other n° cells hold numbers.
    sheet.cells(5, 1).setValue(QStringLiteral("1"));

    // Title frame and banner.
    app.range(QStringLiteral("A1:R4")).select();
    thinBorders(app.selection(), {xlEdgeLeft, xlEdgeTop, xlEdgeBottom, xlEdgeRight, xlInsideHorizontal});
    app.range(QStringLiteral("A4:R4")).select();
    thinBorders(app.selection(), {xlInsideVertical});
    banner(app);

    // Station rows: borders, total fill, number format.
    const int last = sheet.lastRow(1);
    const QString rows = QStringLiteral("5:") + QString::number(last);
    Range body = sheet.range(QStringLiteral("A5:R") + QString::number(last));
    thinBorders(body, {xlEdgeLeft, xlEdgeTop, xlEdgeBottom, xlEdgeRight, xlInsideVertical});
    thinBorders(body, {xlInsideHorizontal}, xlHairline);
    sheet.range(QStringLiteral("R5:R") + QString::number(last)).interior().setColor(rgb(252, 213, 180));
    sheet.range(QStringLiteral("F5:R") + QString::number(last)).setNumberFormat(QStringLiteral("#,##0"));

    // First page-break block at row 65 when the stations reach it.
    if (last + 2 > 64) {
        app.rows(QStringLiteral("65:70")).select();
        app.selection().insert(xlShiftDown, xlFormatFromLeftOrAbove);
        app.rows(QStringLiteral("1:4")).copy();
        app.rows(QStringLiteral("67:67")).select();
        sheet.paste();
        app.setCutCopyMode(false);
        // The break is placed at the active cell, A67 after row 67 was selected and pasted into,
        // so the next page opens with the copied titles.
        app.activeWindow().selectedSheets().hPageBreaks().add(app.activeCell());
        app.range(QStringLiteral("A65:P66")).select();
        Range band = app.selection();
        // Every edge of the band is cleared first, so only the top and bottom lines drawn next
        // remain.
        for (int e : {xlDiagonalDown, xlDiagonalUp, xlEdgeLeft, xlEdgeRight, xlInsideVertical, xlInsideHorizontal})
            band.borders(e).setLineStyle(xlNone);
        thinBorders(band, {xlEdgeTop, xlEdgeBottom});
        band.interior().setPattern(xlNone);
        // These lines close the station rows above the band and frame the copied title rows.
        thinBorders(sheet.range(QStringLiteral("A64:P64")), {xlEdgeBottom});
        thinBorders(sheet.range(QStringLiteral("A67:P67")), {xlEdgeTop});
        thinBorders(sheet.range(QStringLiteral("A70:P70")), {xlEdgeBottom});
        sheet.cells(65, 7).setValue(QStringLiteral(" ( * = QSO Error )"));
    }
    // The last row is read again because the inserted rows moved it. With 70 stations the last
    // station sits in row 80, so the note goes to G81.
    sheet.cells(sheet.lastRow(1) + 1, 7).setValue(QStringLiteral(" ( * = QSO Error )"));

    rankingPageSetup(sheet.pageSetup(), QStringLiteral(" Data contest = 2021.01.05"));
    app.range(QStringLiteral("A1")).select();
}

// Rows 2-40 form the block, with a manual break at row 25. A 19-row table built on a new sheet is
// shifted to S:AC and pasted into rows 41:60 after a second break. The function returns the
// two-part print area it sets.
QString buildTwoAreaSheet(Application& app, Worksheet sheet)
{
    sheet.select();
    app.activeWindow().setDisplayGridlines(false);
    const double widths[] = {4, 10, 8, 8, 20, 8, 10, 8, 6, 7, 6, 9, 5, 8, 9, 6, 9, 9};
    for (int c = 0; c < 18; ++c) sheet.columns(c + 1).setColumnWidth(widths[c]);
    sheet.range(QStringLiteral("T:AE")).setColumnWidth(10);
    sheet.cells(1, 1).setValue(QStringLiteral("Category  5HB - 2,3 GHz - January 2021"));
    sheet.range(QStringLiteral("A1:R1")).merge();
    sheet.range(QStringLiteral("A1:R1")).setHorizontalAlignment(xlCenter);
    sheet.rows(1).setRowHeight(30);
    for (int r = 2; r <= 40; ++r) {
        sheet.cells(r, 1).setValue(r - 1);
        // Row r holds callOf(r), so row 25, where page 2 starts, holds BAND plus callOf(25).
        sheet.cells(r, 2).setValue(QStringLiteral("BAND-") + callOf(r).trimmed());
        // For r = 2 this gives 50000 - 622 = 49378.
        sheet.cells(r, 6).setValue(QString::number(50000 - r * 311));
    }
    sheet.range(QStringLiteral("A2:R40")).borders(xlEdgeBottom).setLineStyle(xlContinuous);
    sheet.range(QStringLiteral("F2:F40")).setNumberFormat(QStringLiteral("#,##0"));
    sheet.cells(25, 1).select();
    // A25 was selected just above, so the break is added at the active cell A25.
    app.activeWindow().selectedSheets().hPageBreaks().add(app.activeCell());

    // The overall table is built in A:K of its own sheet, moved to S:AC by inserting 18
    // columns there, and its rows pasted under the block after a manual break.
    Worksheet table = sheet.parent().sheets().add(sheet);
    table.setName(QStringLiteral("5HB-MESE"));
    table.select();
    table.cells(1, 1).setValue(QStringLiteral("Overall ranking 5HB"));
    table.range(QStringLiteral("A1:K1")).merge();
    for (int i = 1; i <= 19; ++i) {
        table.cells(1 + i, 1).setValue(i);
        table.cells(1 + i, 2).setValue(QStringLiteral("OVER-") + callOf(i).trimmed());
        table.cells(1 + i, 11).setValue(QString::number(90000 - i * 1234).rightJustified(8));
    }
    table.range(QStringLiteral("K2:K20")).setNumberFormat(QStringLiteral("#,##0"));
    table.range(QStringLiteral("K2:K20")).interior().setColor(rgb(252, 213, 180));
    app.columns(QStringLiteral("A:R")).select();
    app.range(QStringLiteral("A4")).activate();
    // The insert acts on the selected columns A:R of the table sheet, so the table's A:K land in
    // S:AC.
    app.selection().insert(xlShiftToRight, xlFormatFromLeftOrAbove);
    app.rows(QStringLiteral("1:20")).copy();
    sheet.select();
    app.rows(QStringLiteral("41:60")).select();
    // With rows 41:60 of the block sheet selected, the active cell is A41, so the break falls just
    // above the pasted table.
    app.activeWindow().selectedSheets().hPageBreaks().add(app.activeCell());
    sheet.paste();
    app.setCutCopyMode(false);
    // The print area's first part yields pages 1 and 2 through the break at row 25, and its second
    // part yields page 3; the test expects three pages.
    const QString area = QStringLiteral("$A$1:$R$40,$S$41:$AC$60");
    sheet.pageSetup().setPrintArea(area);
    rankingPageSetup(sheet.pageSetup(), QString());
    // This must follow rankingPageSetup, which resets the first page number to automatic.
    sheet.pageSetup().setFirstPageNumber(3);
    app.range(QStringLiteral("A1")).select();
    return area;
}

// Runs f and returns the number of any SpreadsheetError it throws, or 0 if it returns normally;
// other exceptions pass through.
int errorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const SpreadsheetError& e) {
        return e.number();
    }
    return 0;
}

// Fills a width by height ARGB32 image with the colour and encodes it as PNG into an in-memory
// byte array.
QByteArray pngOf(int width, int height, QColor color)
{
    QImage img(width, height, QImage::Format_ARGB32);
    img.fill(color);
    QByteArray out;
    QBuffer b(&out);
    b.open(QIODevice::WriteOnly);
    img.save(&b, "PNG");
    return out;
}

}  // namespace velk::test
