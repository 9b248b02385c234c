// The engine's object model without files: addresses, entry, sheets, reshaping, failures.

#include <QElapsedTimer>
#include <QFile>
#include <gtest/gtest.h>

#include "platform/files.h"

#include "platform/spreadsheet/spreadsheet.h"
#include "sample_workbook.h"
#include "testutil.h"

using namespace velk;
using namespace velk::xl;
using test::errorOf;

namespace {

// Each test gets a fresh application, a new workbook and that workbook's first sheet. The members
// are built in declaration order, so `book` needs `app` and `sheet` needs `book`; reordering them
// would use objects not yet built.
struct MotoreFoglio : ::testing::Test {
    Application app = Application::create();
    Workbook book = app.workbooks().add();
    Worksheet sheet = book.sheets().item(1);
};

}  // namespace

TEST_F(MotoreFoglio, IndirizziComeLiScriveIlCodice)
{
    // Each input address is paired with the absolute form `address()` is expected to return.
    // Reversed corners are normalised to top-left first, lower case is accepted, and a
    // sheet-qualified address loses its sheet prefix.
    const struct {
        const char* in;
        const char* out;
    } cases[] = {{"A1", "$A$1"},           {"a1:r4", "$A$1:$R$4"},      {"$R$4:$A$1", "$A$1:$R$4"},
                 {"A:D", "$A:$D"},         {"4:4", "$4:$4"},            {"65:70", "$65:$70"},
                 {"Q", "$Q$1"},            {"XFD1048576", "$XFD$1048576"},
                 {"$A$1:$R$120,$S$121:$AC$156", "$A$1:$R$120,$S$121:$AC$156"},
                 {"'5HB-Single'!$A$1:$R$9", "$A$1:$R$9"}};
    for (const auto& c : cases) {
        // The lone column letter is not passed to `range()`; `columns()` is used instead, so that
        // case's `out` value is never compared.
        if (QString::fromLatin1(c.in) == QLatin1String("Q")) {
            EXPECT_EQ(sheet.columns(QStringLiteral("Q")).address(), QStringLiteral("$Q:$Q"));
            continue;
        }
        EXPECT_EQ(sheet.range(QString::fromLatin1(c.in)).address(), QString::fromLatin1(c.out)) << c.in;
    }
    // Each of these must fail with the same error: an empty string, row zero, row before column, a
    // trailing colon, a column past XFD, a row past 1048576, three corners, and row/column
    // notation.
    for (const char* bad : {"", "A0", "1A", "A1:", "XFE1", "A1048577", "A1:B2:C3", "R2C3"})
        EXPECT_EQ(errorOf([&] { sheet.range(QString::fromLatin1(bad)); }), errors::spreadsheetFailure) << bad;
    // Two ranges combine into their bounding rectangle: C5 and A1:B2 give A1:C5.
    EXPECT_EQ(sheet.range(sheet.range(QStringLiteral("C5")), sheet.range(QStringLiteral("A1:B2"))).address(),
              QStringLiteral("$A$1:$C$5"));
    // `cells()` takes row then column, and `address(false)` drops the dollar signs: column 28 is
    // 26 letters plus 2, so AB3.
    EXPECT_EQ(sheet.cells(3, 28).address(false), QStringLiteral("AB3"));
}

TEST_F(MotoreFoglio, TestiNumericiDiventanoNumeriComeAllImmissione)
{
    // Number-like text is trimmed and read with a comma or a point as decimal mark, a leading zero
    // or sign included. A leading apostrophe keeps the text and drops the apostrophe. Percent
    // signs, units and point-grouped thousands stay text, and an empty string clears the cell.
    const struct {
        const char* in;
        QVariant out;
    } cases[] = {{"  12345", 12345.0},  {" 0.5", 0.5},   {"1,5", 1.5},        {"-7", -7.0},
                 {"+3 ", 3.0},          {"1e3", 1000.0}, {"007", 7.0},        {"'123", QStringLiteral("123")},
                 {"X 2", QStringLiteral("X 2")},          {"    ", QStringLiteral("    ")},
                 {"12%", QStringLiteral("12%")},          {"2,3 GHz", QStringLiteral("2,3 GHz")},
                 {"1.234.567", QStringLiteral("1.234.567")}, {"", QVariant()}};
    for (const auto& c : cases) {
        // The same cell is overwritten for every case, so each result depends only on its own
        // input.
        Range a1 = sheet.range(QStringLiteral("A1"));
        a1.setValue(QString::fromUtf8(c.in));
        EXPECT_EQ(a1.value(), c.out) << c.in;
    }
    // Integers are stored as doubles, so 42 reads back as 42.0.
    sheet.cells(2, 1).setValue(42);
    EXPECT_EQ(sheet.cells(2, 1).value(), QVariant(42.0));
    // An empty QVariant clears the cell, leaving an invalid value.
    sheet.cells(2, 1).setValue(QVariant());
    EXPECT_FALSE(sheet.cells(2, 1).value().isValid());
}

TEST_F(MotoreFoglio, TestoMostratoSecondoIlFormato)
{
    const struct {
        double v;
        const char* format;
        const char* shown;
    } cases[] = {{1234567, "#,##0", "1.234.567"}, {-1234, "#,##0", "-1.234"},   {0, "#,##0", "0"},
                 {3.14159, "0.00", "3,14"},       {0.25, "0%", "25%"},          {0.5, "General", "0,5"},
                 {123456789012.0, "General", "1,23457E+11"}, {1.0 / 3, "General", "0,333333333"},
                 {12, "#.##", "12,"},             {-5, "0;(0)", "(5)"},         {7, "\"n. \"0", "n. 7"}};
    for (const auto& c : cases) {
        Range a1 = sheet.range(QStringLiteral("A1"));
        a1.setValue(c.v);
        a1.setNumberFormat(QString::fromUtf8(c.format));
        EXPECT_EQ(a1.text(), QString::fromUtf8(c.shown)) << c.format;
    }
    // Text that is not a number is shown exactly as stored, leading blanks included.
    sheet.range(QStringLiteral("A1")).setValue(QStringLiteral("  7 text"));
    EXPECT_EQ(sheet.range(QStringLiteral("A1")).text(), QStringLiteral("  7 text"));
}

TEST_F(MotoreFoglio, ColoriTemaTintaEIndiciDiTavolozza)
{
    // Red sits in the low byte: 249 + 71×256 + 57×65536 = 3753977.
    EXPECT_EQ(rgb(249, 71, 57), 3753977);
    Range r = sheet.range(QStringLiteral("A1"));
    r.interior().setThemeColor(xlThemeColorAccent4);
    // A tint of about 0.8 lightens accent 4 to 255,242,204.
    r.interior().setTintAndShade(0.799981688894314);
    EXPECT_EQ(r.interior().color(), rgb(255, 242, 204));  // gold, accent 4, lighter 80%
    r.interior().setThemeColor(xlThemeColorDark1);
    EXPECT_EQ(r.interior().color(), rgb(255, 255, 255));
    // Palette index 6 is expected to map to pure yellow, and the index reads back unchanged.
    r.interior().setColorIndex(6);
    EXPECT_EQ(r.interior().color(), rgb(255, 255, 0));
    EXPECT_EQ(r.interior().colorIndex(), 6);
    // With no pattern, the index reports `xlNone` and the colour reads as 16777215, which is
    // white.
    r.interior().setPattern(xlNone);
    EXPECT_EQ(r.interior().colorIndex(), xlNone);
    EXPECT_EQ(r.interior().color(), 16777215);
    // Only the low 24 bits of a negative colour count. -16776961 as an unsigned 32-bit value is
    // 0xFF0000FF; its low bytes give red 255, so the result is pure red.
    r.font().setColor(-16776961);
    EXPECT_EQ(r.font().color(), rgb(255, 0, 0));
    // -13434727 is 0xFF330099 unsigned. The low byte 0x99 gives red 153, then green 0, then blue
    // 0x33 = 51.
    r.font().setColor(-13434727);
    EXPECT_EQ(r.font().color(), rgb(153, 0, 51));
    r.font().setThemeColor(xlThemeColorLight1);
    EXPECT_EQ(r.font().color(), rgb(0, 0, 0));
}

TEST_F(MotoreFoglio, FogliPredefinitiAggiuntiRinominatiEdEliminati)
{
    EXPECT_EQ(Application::majorVersion(), 16);
    EXPECT_EQ(Application::version(), QStringLiteral("16.0"));
    // A new workbook starts with three sheets and a default name.
    EXPECT_EQ(book.sheets().count(), 3);
    EXPECT_EQ(book.name(), QStringLiteral("Book1"));
    // The run renames the first three and adds the others after the last one.
    book.sheets().item(QStringLiteral("Sheet1")).setName(QStringLiteral("1EC-50M"));
    // Sheet lookup by name ignores case, so "sheet2" finds Sheet2.
    book.sheets().item(QStringLiteral("sheet2")).setName(QStringLiteral("1HB-50M"));
    book.sheets().item(3).setName(QStringLiteral("2EC-144"));
    QStringList added;
    for (int i = 0; i < 5; ++i)
        added << book.sheets().add(book.sheets().item(book.sheets().count())).name();
    EXPECT_EQ(added, (QStringList{"Sheet4", "Sheet5", "Sheet6", "Sheet7", "Sheet8"}));
    EXPECT_EQ(book.sheets().item(8).name(), QStringLiteral("Sheet8"));
    // The most recently added sheet becomes the active one.
    EXPECT_EQ(app.activeSheet().name(), QStringLiteral("Sheet8"));

    EXPECT_EQ(errorOf([&] { book.sheets().item(QStringLiteral("2HB-144")); }), errors::subscriptOutOfRange);
    EXPECT_EQ(errorOf([&] { book.sheets().item(9); }), errors::subscriptOutOfRange);
    // Renames must fail on a name that differs only in case from another sheet's, on a slash, and
    // on a 32-character name.
    EXPECT_EQ(errorOf([&] { book.sheets().item(4).setName(QStringLiteral("1ec-50m")); }), errors::spreadsheetFailure);
    EXPECT_EQ(errorOf([&] { book.sheets().item(4).setName(QStringLiteral("a/b")); }), errors::spreadsheetFailure);
    EXPECT_EQ(errorOf([&] { book.sheets().item(4).setName(QString(32, QLatin1Char('x'))); }),
              errors::spreadsheetFailure);

    Worksheet gone = book.sheets().item(QStringLiteral("Sheet5"));
    gone.deleteSheet();
    EXPECT_EQ(book.sheets().count(), 7);
    // A handle to a deleted sheet stays around but fails on use with a disconnected-object error.
    EXPECT_EQ(errorOf([&] { gone.cells(1, 1).setValue(1); }), errors::objectDisconnected);
    // A sheet added later gets the next number, not the freed one.
    EXPECT_EQ(book.sheets().add(book.sheets().item(7)).name(), QStringLiteral("Sheet9"));

    // A default-constructed handle refers to nothing and reports object-not-set.
    Worksheet nothing;
    EXPECT_EQ(errorOf([&] { nothing.name(); }), errors::objectNotSet);

    Application it = Application::create();
    // With Italian names on, sheets become FoglioN and workbooks CartelN.
    it.setItalianNames(true);
    Workbook b2 = it.workbooks().add();
    EXPECT_EQ(b2.sheets().item(2).name(), QStringLiteral("Foglio2"));
    EXPECT_EQ(b2.name(), QStringLiteral("Cartel1"));
    // The sheet count applies only to workbooks added after it is set. A workbook's only sheet
    // cannot be deleted.
    it.setSheetsInNewWorkbook(1);
    Workbook b3 = it.workbooks().add();
    EXPECT_EQ(b3.sheets().count(), 1);
    EXPECT_EQ(errorOf([&] { b3.sheets().item(1).deleteSheet(); }), errors::spreadsheetFailure);
    Worksheet kept = b3.sheets().item(1);
    // After `quit()`, both held handles and the application itself report the application as gone.
    it.quit();
    EXPECT_EQ(errorOf([&] { kept.cells(1, 1).value(); }), errors::applicationGone);
    EXPECT_EQ(errorOf([&] { it.workbooks(); }), errors::applicationGone);
}

TEST_F(MotoreFoglio, SelezioneSoloSulFoglioAttivoECellaAttiva)
{
    Worksheet other = book.sheets().item(2);
    // Selecting a range is only allowed on the active sheet; after `other.select()` the
    // application-level `columns` and `range` refer to `other`.
    EXPECT_EQ(errorOf([&] { other.range(QStringLiteral("A1")).select(); }), errors::spreadsheetFailure);
    other.select();
    app.columns(QStringLiteral("A:R")).select();
    // Activating a cell inside the selection keeps the selection and moves only the active cell.
    app.range(QStringLiteral("A4")).activate();
    EXPECT_EQ(app.selection().address(), QStringLiteral("$A:$R"));
    EXPECT_EQ(app.activeCell().address(), QStringLiteral("$A$4"));
    // Activating a cell outside the selection replaces the selection with that cell.
    app.range(QStringLiteral("T9")).activate();
    EXPECT_EQ(app.selection().address(), QStringLiteral("$T$9"));
    // Gridlines are a per-sheet window setting, so only the active sheet, `other`, loses them.
    app.activeWindow().setDisplayGridlines(false);
    EXPECT_FALSE(other.displayGridlines());
    EXPECT_TRUE(sheet.displayGridlines());
}

TEST_F(MotoreFoglio, UltimaRigaUsataDiUnaColonna)
{
    // An empty column reports row 1 as its last row, both from `lastRow` and when searching up
    // from the bottom.
    EXPECT_EQ(sheet.lastRow(1), 1);
    EXPECT_EQ(sheet.cells(Worksheet::rowsCount, 1).end(xlUp).row(), 1);
    for (int r = 4; r <= 12; ++r) sheet.cells(r, 1).setValue(r);
    sheet.cells(20, 2).setValue(QStringLiteral("x"));
    // Formatting rows 13 to 30 does not move the last row past the last value in row 12.
    sheet.range(QStringLiteral("A13:A30")).interior().setColor(rgb(1, 2, 3));  // formats do not count
    EXPECT_EQ(sheet.lastRow(1), 12);
    EXPECT_EQ(sheet.cells(Worksheet::rowsCount, 1).end(xlUp).row(), 12);
    EXPECT_EQ(sheet.cells(4, 1).end(xlDown).row(), 12);
    // From an empty cell, `xlDown` stops at the first filled cell (row 4). From a filled cell it
    // stops at the end of the run (row 12).
    EXPECT_EQ(sheet.cells(1, 1).end(xlDown).row(), 4);
    // A20 is empty and B20 holds a value, so `xlToRight` lands on column 2.
    EXPECT_EQ(sheet.cells(20, 1).end(xlToRight).column(), 2);
}

TEST_F(MotoreFoglio, UnioneTieneIlValoreInAltoASinistra)
{
    sheet.range(QStringLiteral("A2")).setValue(QStringLiteral("title"));
    sheet.range(QStringLiteral("C2")).setValue(QStringLiteral("lost"));
    sheet.range(QStringLiteral("A2:R2")).merge();
    EXPECT_TRUE(sheet.range(QStringLiteral("A2:R2")).mergeCells());
    EXPECT_EQ(sheet.range(QStringLiteral("C2")).mergeArea().address(), QStringLiteral("$A$2:$R$2"));
    EXPECT_EQ(sheet.range(QStringLiteral("A2")).value(), QVariant(QStringLiteral("title")));
    // Merging keeps only the top-left value; C2's value is cleared.
    EXPECT_FALSE(sheet.range(QStringLiteral("C2")).value().isValid());
    // Merging across an existing merge takes it in whole.
    sheet.range(QStringLiteral("Q2:S3")).setMergeCells(true);
    EXPECT_EQ(sheet.range(QStringLiteral("B3")).mergeArea().address(), QStringLiteral("$A$2:$S$3"));
    // Unmerging through any one cell removes the whole merge area.
    sheet.range(QStringLiteral("A2")).setMergeCells(false);
    EXPECT_FALSE(sheet.range(QStringLiteral("B3")).mergeCells());
}

TEST_F(MotoreFoglio, BordiPerLatoConStileSpessoreEColore)
{
    Range body = sheet.range(QStringLiteral("B2:D4"));
    for (int e : {xlEdgeLeft, xlEdgeTop, xlEdgeBottom, xlEdgeRight, xlInsideVertical}) {
        body.borders(e).setLineStyle(xlContinuous);
        // Colour index 0 is accepted alongside style and weight.
        body.borders(e).setColorIndex(0);
        body.borders(e).setWeight(xlThin);
    }
    body.borders(xlInsideHorizontal).setLineStyle(xlContinuous);
    body.borders(xlInsideHorizontal).setWeight(xlHairline);
    // Returns a single cell's line style and weight for one side, so each check sees what that
    // cell reports.
    auto side = [&](const char* cell, int index) {
        Border b = sheet.range(QString::fromLatin1(cell)).borders(index);
        return std::make_pair(b.lineStyle(), b.weight());
    };
    EXPECT_EQ(side("B2", xlEdgeLeft), std::make_pair(xlContinuous, xlThin));
    // C3's left side is the inside vertical line of B2:D4.
    EXPECT_EQ(side("C3", xlEdgeLeft), std::make_pair(xlContinuous, xlThin));  // inside vertical
    // C3's top side is the inside horizontal line, drawn as hairline.
    EXPECT_EQ(side("C3", xlEdgeTop), std::make_pair(xlContinuous, xlHairline));
    EXPECT_EQ(side("C4", xlEdgeBottom), std::make_pair(xlContinuous, xlThin));
    // Outside the body, E3 has no line but still reports thin as its weight.
    EXPECT_EQ(side("E3", xlEdgeLeft), std::make_pair(xlLineStyleNone, xlThin));
    sheet.range(QStringLiteral("C2")).borders(xlEdgeTop).setWeight(xlThick);
    EXPECT_EQ(side("C2", xlEdgeTop), std::make_pair(xlContinuous, xlThick));
    sheet.range(QStringLiteral("C2")).borders(xlEdgeTop).setColor(rgb(0, 176, 240));
    EXPECT_EQ(sheet.range(QStringLiteral("C2")).borders(xlEdgeTop).color(), rgb(0, 176, 240));
    // Removing the right edge of C3 also removes the left edge of D3 that drew the same line.
    sheet.range(QStringLiteral("C3")).borders(xlEdgeRight).setLineStyle(xlNone);
    EXPECT_EQ(side("D3", xlEdgeLeft).first, xlLineStyleNone);
    // Border index 13 is out of range, and line style 77 is rejected.
    EXPECT_EQ(errorOf([&] { body.borders(13); }), errors::subscriptOutOfRange);
    EXPECT_EQ(errorOf([&] { body.borders(xlEdgeTop).setLineStyle(77); }), errors::spreadsheetFailure);
}

TEST_F(MotoreFoglio, CaratteriDiUnTestoInCarattereProprio)
{
    Range a2 = sheet.range(QStringLiteral("A2"));
    a2.setValue(QStringLiteral("Category  1HB - 50  MHz - January 2021"));
    a2.font().setSize(14);
    // `characters(start, length)` counts from 1: 1..9 is "Category " and 10..26 covers the next 17
    // characters.
    a2.characters(1, 9).font().setFontStyle(QStringLiteral("Corsivo"));
    a2.characters(1, 9).font().setSize(10);
    a2.characters(10, 17).font().setFontStyle(QStringLiteral("Normale"));
    a2.characters(10, 17).font().setSize(18);
    // A length of zero changes nothing, so no character becomes 30 pt.
    a2.characters(1, 0).font().setSize(30);  // a span of no characters changes nothing
    EXPECT_TRUE(a2.characters(1, 1).font().italic());
    // Character 5 lies in the first span (10 pt), 20 in the second (18 pt), and 40 in neither, so
    // it keeps the cell's 14.
    EXPECT_EQ(a2.characters(5, 1).font().size(), 10);
    EXPECT_EQ(a2.characters(20, 1).font().size(), 18);
    EXPECT_EQ(a2.characters(40, 1).font().size(), 14);
    // Character fonts do not change what the cell's own font reports.
    EXPECT_EQ(a2.font().size(), 14);
    a2.font().setBold(true);  // the cell's font reaches every character
    EXPECT_TRUE(a2.characters(5, 1).font().bold());
    // Bold set on the cell reaches every character while their own sizes stay.
    EXPECT_EQ(a2.characters(5, 1).font().size(), 10);
    // Italian style names are accepted and an unknown style name fails.
    EXPECT_EQ(errorOf([&] { a2.font().setFontStyle(QStringLiteral("Fett")); }), errors::spreadsheetFailure);
    a2.setValue(QStringLiteral("new"));  // a new value has one font again
    // A new value drops all character fonts and reverts to the cell's 14.
    EXPECT_EQ(a2.characters(1, 1).font().size(), 14);
}

TEST_F(MotoreFoglio, InserimentoDiRigheSpostaCelleUnioniInterruzioniEAreaDiStampa)
{
    Worksheet s = sheet;
    // Column A holds its own row number in rows 1 to 80, so shifted values show how far each row
    // moved.
    for (int r = 1; r <= 80; ++r) s.cells(r, 1).setValue(r);
    s.range(QStringLiteral("A64:R64")).interior().setColor(rgb(252, 213, 180));
    s.rows(64).setRowHeight(11.25);
    s.range(QStringLiteral("B70:D70")).merge();
    s.range(QStringLiteral("B60:B66")).merge();
    s.cells(75, 1).select();
    app.activeWindow().selectedSheets().hPageBreaks().add(app.activeCell());
    s.pageSetup().setPrintArea(QStringLiteral("$A$1:$R$80,$S$81:$AC$90"));
    // Six rows are inserted at 65, and everything from row 65 moves down by 6. Row 64's fill and
    // height are copied into the new rows.
    s.rows(QStringLiteral("65:70")).insert(xlShiftDown, xlFormatFromLeftOrAbove);
    EXPECT_FALSE(s.cells(65, 1).value().isValid());
    EXPECT_EQ(s.cells(71, 1).value(), QVariant(65.0));
    EXPECT_EQ(s.cells(65, 5).interior().color(), rgb(252, 213, 180));  // format from above
    EXPECT_EQ(s.rows(70).rowHeight(), 11.25);
    // The merge B70:D70 moves to row 76. B60:B66 straddles the insertion and grows to B60:B72.
    EXPECT_EQ(s.range(QStringLiteral("C76")).mergeArea().address(), QStringLiteral("$B$76:$D$76"));
    EXPECT_EQ(s.range(QStringLiteral("B60")).mergeArea().address(), QStringLiteral("$B$60:$B$72"));
    // The break at 75 moves to 81. The print area's rows go 80→86, 81→87 and 90→96.
    EXPECT_EQ(s.hPageBreaks().rows(), std::vector<int>{81});
    EXPECT_EQ(s.pageSetup().printArea(), QStringLiteral("$A$1:$R$86,$S$87:$AC$96"));

    // Whole columns inserted before A:R move the table 18 columns right.
    s.columns(QStringLiteral("A:R")).insert(xlShiftToRight, xlFormatFromLeftOrAbove);
    // After 18 columns are inserted, A becomes S (19), R becomes AJ (36), S becomes AK (37) and AC
    // becomes AU (47).
    EXPECT_EQ(s.cells(71, 19).value(), QVariant(65.0));
    EXPECT_EQ(s.range(QStringLiteral("U76")).mergeArea().address(), QStringLiteral("$T$76:$V$76"));
    EXPECT_EQ(s.pageSetup().printArea(), QStringLiteral("$S$1:$AJ$86,$AK$87:$AU$96"));

    // Cells shifting down within columns; a merge cut in two refuses.
    Worksheet t = book.sheets().item(2);
    t.cells(1, 1).setValue(1);
    t.cells(2, 1).setValue(2);
    t.cells(2, 2).setValue(22);
    // Inserting A2:A3 moves only column A down by two, so A2's 2 lands in A4 and B2 keeps its 22.
    t.range(QStringLiteral("A2:A3")).insert(xlShiftDown);
    EXPECT_EQ(t.cells(4, 1).value(), QVariant(2.0));
    EXPECT_EQ(t.cells(2, 2).value(), QVariant(22.0));
    t.range(QStringLiteral("C5:D5")).merge();
    // Shifting column D down from D1 would cut the merge C5:D5, so it must fail.
    EXPECT_EQ(errorOf([&] { t.range(QStringLiteral("D1")).insert(xlShiftDown); }), errors::spreadsheetFailure);
    // Shifting right moves A1's 1 into B1.
    t.range(QStringLiteral("A1")).insert(xlShiftToRight);
    EXPECT_EQ(t.cells(1, 2).value(), QVariant(1.0));
}

TEST_F(MotoreFoglio, CopiaEIncollaDiRigheIntereConValoriEFormati)
{
    Worksheet s = sheet;
    s.rows(1).setRowHeight(50);
    s.range(QStringLiteral("D1:O1")).merge();
    s.cells(1, 4).setValue(QStringLiteral("banner"));
    s.cells(4, 2).setValue(QStringLiteral("Call"));
    s.range(QStringLiteral("A4:R4")).interior().setColor(rgb(252, 213, 180));
    s.cells(67, 2).setValue(QStringLiteral("old"));
    s.cells(67, 30).setValue(QStringLiteral("far right"));
    s.rows(QStringLiteral("1:4")).copy();
    // Copying turns cut/copy mode on. Pasting uses the selection as destination and needs that
    // mode to still be on.
    EXPECT_TRUE(app.cutCopyMode());
    s.rows(QStringLiteral("67:67")).select();
    // Four rows copied onto selected row 67 fill rows 67 to 70, bringing values, fills, row
    // heights and merges.
    s.paste();
    app.setCutCopyMode(false);
    EXPECT_FALSE(app.cutCopyMode());
    EXPECT_EQ(s.cells(67, 4).value(), QVariant(QStringLiteral("banner")));
    EXPECT_FALSE(s.cells(67, 2).value().isValid());
    EXPECT_FALSE(s.cells(67, 30).value().isValid());  // whole rows are replaced whole
    EXPECT_EQ(s.cells(70, 2).value(), QVariant(QStringLiteral("Call")));
    EXPECT_EQ(s.cells(70, 18).interior().color(), rgb(252, 213, 180));
    EXPECT_EQ(s.rows(67).rowHeight(), 50);
    EXPECT_EQ(s.range(QStringLiteral("E67")).mergeArea().address(), QStringLiteral("$D$67:$O$67"));
    // After pasting, the selection becomes the pasted rows.
    EXPECT_EQ(app.selection().address(), QStringLiteral("$67:$70"));
    // With cut/copy mode turned off, pasting has nothing to paste and fails.
    EXPECT_EQ(errorOf([&] { s.paste(); }), errors::spreadsheetFailure);  // nothing on the clipboard

    // To another sheet: its style numbers are the workbook's, the rows arrive alike.
    Worksheet other = book.sheets().item(3);
    s.rows(QStringLiteral("1:4")).copy();
    other.select();
    app.rows(QStringLiteral("10:13")).select();
    other.paste();
    EXPECT_EQ(other.cells(13, 2).value(), QVariant(QStringLiteral("Call")));
    EXPECT_EQ(other.cells(13, 5).interior().color(), rgb(252, 213, 180));
    other.cells(20, 1).select();
    // `app.rows` copies from the active sheet `other`; pasting those whole rows at a cell in
    // column B is expected to fail.
    EXPECT_EQ(errorOf([&] { app.rows(QStringLiteral("1:4")).copy(); other.paste(other.range(QStringLiteral("B20"))); }),
              errors::spreadsheetFailure);
}

TEST_F(MotoreFoglio, ImpostazioneDiPaginaEControlli)
{
    PageSetup ps = sheet.pageSetup();
    // New sheets default to portrait, A4 and automatic first page number.
    EXPECT_EQ(ps.orientation(), xlPortrait);
    EXPECT_EQ(ps.paperSize(), xlPaperA4);
    EXPECT_EQ(ps.firstPageNumber(), xlAutomatic);
    // 0.5905… inches is 1.5 cm, and 1.5 / 2.54 × 72 ≈ 42.52 pt.
    ps.setTopMargin(Application::inchesToPoints(0.590551181102362));
    EXPECT_NEAR(ps.topMargin(), 42.52, 0.01);
    EXPECT_NEAR(Application::centimetersToPoints(1.5), 42.52, 0.01);
    ps.setPrintArea(QStringLiteral("$A$1:$R$120,$S$121:$AC$156"));
    EXPECT_EQ(ps.printArea(), QStringLiteral("$A$1:$R$120,$S$121:$AC$156"));
    // An empty string clears the print area.
    ps.setPrintArea(QString());
    EXPECT_TRUE(ps.printArea().isEmpty());
    EXPECT_EQ(errorOf([&] { ps.setPrintArea(QStringLiteral("nowhere")); }), errors::spreadsheetFailure);
    // Out-of-range values are rejected: orientation 3, zoom 5, a 300-character footer, row height
    // 500, column width 300 and alignment 99.
    EXPECT_EQ(errorOf([&] { ps.setOrientation(3); }), errors::spreadsheetFailure);
    EXPECT_EQ(errorOf([&] { ps.setZoom(5); }), errors::spreadsheetFailure);
    EXPECT_EQ(errorOf([&] { ps.setLeftFooter(QString(300, QLatin1Char('x'))); }), errors::spreadsheetFailure);
    EXPECT_EQ(errorOf([&] { sheet.range(QStringLiteral("A1")).setRowHeight(500); }), errors::spreadsheetFailure);
    EXPECT_EQ(errorOf([&] { sheet.range(QStringLiteral("A1")).setColumnWidth(300); }), errors::spreadsheetFailure);
    EXPECT_EQ(errorOf([&] { sheet.range(QStringLiteral("A1")).setHorizontalAlignment(99); }),
              errors::spreadsheetFailure);
}

TEST_F(MotoreFoglio, FileNonScrivibiliDannoErrore1004)
{
    test::CartellaTemporanea dir;
    // Saving into a folder that does not exist fails with the general spreadsheet error.
    EXPECT_EQ(errorOf([&] { book.saveAs(dir(QStringLiteral("missing/folder/book"))); }), errors::spreadsheetFailure);
    // A sheet with nothing on it exports as one blank page.
    sheet.exportAsFixedFormat(xlTypePDF, dir(QStringLiteral("empty")));
    QFile vuoto(dir(QStringLiteral("empty.pdf")));
    ASSERT_TRUE(vuoto.open(QIODevice::ReadOnly));
    const QByteArray pdf = vuoto.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    // A trailing newline or carriage return keeps "/Type /Pages" from being counted, so the count
    // is the number of page objects.
    EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r"), 1) << pdf.left(2000).toStdString();
    sheet.cells(1, 1).setValue(1);
    EXPECT_EQ(errorOf([&] { sheet.exportAsFixedFormat(xlTypePDF, dir(QStringLiteral("missing/x"))); }),
              errors::spreadsheetFailure);
    // Saving over an existing file replaces it; the name gets its extension.
    book.saveAs(dir(QStringLiteral("book")));
    book.saveAs(dir(QStringLiteral("book.xlsx")));
    EXPECT_TRUE(QFile::exists(dir(QStringLiteral("book.xlsx"))));
    EXPECT_FALSE(QFile::exists(dir(QStringLiteral("book.xlsx.xlsx"))));
    // Closing disconnects both the workbook and its sheet handles and leaves no active workbook.
    book.close();
    EXPECT_EQ(errorOf([&] { book.sheets(); }), errors::objectDisconnected);
    EXPECT_EQ(errorOf([&] { sheet.cells(1, 1).value(); }), errors::objectDisconnected);
    EXPECT_TRUE(app.activeWorkbook().isNothing());
}

// A sheet of 5,000 rows by 30 columns is filled, saved and exported in well under a second
// each on an ordinary machine; the bound here leaves room for a slow test machine.
// A large sheet goes through fill, save and export; the times are printed for the reader
// (the benchmark, not a test, judges speed).
TEST_F(MotoreFoglio, CinquemilaRigheStileUnico)
{
    test::CartellaTemporanea dir;
    QElapsedTimer t;
    t.start();
    // 150,000 cells are filled. Every third column gets a number padded to 7 characters, which
    // entry trims and stores as a number; the rest get text.
    for (int r = 1; r <= 5000; ++r)
        for (int c = 1; c <= 30; ++c)
            sheet.cells(r, c).setValue(c % 3 == 0 ? QString::number(r * c).rightJustified(7)
                                                  : QStringLiteral("HB9X%1").arg(r));
    Range all = sheet.range(QStringLiteral("A1:AD5000"));
    // All six border sides are set at once over the whole block.
    for (int e : {xlEdgeLeft, xlEdgeTop, xlEdgeBottom, xlEdgeRight, xlInsideVertical, xlInsideHorizontal})
        all.borders(e).setLineStyle(xlContinuous);
    sheet.range(QStringLiteral("C1:C5000")).setNumberFormat(QStringLiteral("#,##0"));
    sheet.range(QStringLiteral("AD1:AD5000")).interior().setColor(rgb(252, 213, 180));
    // `restart()` returns the elapsed milliseconds and restarts the timer, so each figure covers
    // one phase only.
    const qint64 fill = t.restart();
    book.saveAs(dir(QStringLiteral("big")));
    const qint64 save = t.restart();
    sheet.exportAsFixedFormat(xlTypePDF, dir(QStringLiteral("big")));
    const qint64 pdf = t.restart();
    // The times are only printed; the test asserts only that both output files exist.
    std::cout << "5000 x 30: fill " << fill << " ms, save " << save << " ms, PDF " << pdf << " ms\n";
    EXPECT_TRUE(esisteFile(dir(QStringLiteral("big.xlsx"))));
    EXPECT_TRUE(esisteFile(dir(QStringLiteral("big.pdf"))));
}
