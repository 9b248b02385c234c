// Drawings in the engine's object model, without files: shapes, outlines, pictures, charts,
// their anchors under insertions and copies, and the move of cells.

#include <gtest/gtest.h>

#include "platform/spreadsheet/spreadsheet.h"
#include "sample_workbook.h"
#include "testutil.h"

using namespace velk;
using namespace velk::xl;
using test::errorOf;
using test::pngOf;

namespace {

// Each test gets a new application, workbook and first sheet, and writes no files; tests that use
// book.sheets().item(2) need the new workbook to have a second sheet.
struct DisegniDelFoglio : ::testing::Test {
    Application app = Application::create();
    Workbook book = app.workbooks().add();
    Worksheet sheet = book.sheets().item(1);
};

// Arial 8 is the standard font: a column of the standard width is 56 pixels (42 points), a
// row 15 pixels (11.25 points); a column 4 characters wide is 29 pixels (21.75 points).
constexpr double kCol = 42, kRow = 11.25, kNarrow = 21.75;

}  // namespace

TEST_F(DisegniDelFoglio, PosizioneEMisureDegliIntervalliInPunti)
{
    sheet.columns(QStringLiteral("A:C")).setColumnWidth(4);
    sheet.rows(1).setRowHeight(50);
    sheet.range(QStringLiteral("A5:A5")).font().setSize(14);  // a taller font raises its row
    // Each case gives the expected left, top, width and height in points, taken after the narrow
    // columns, the 50-point row 1 and the 18-point row 5 set above.
    const struct {
        const char* address;
        double left, top, width, height;
    } cases[] = {
        {"A1", 0, 0, kNarrow, 50},
        {"C2", 2 * kNarrow, 50, kNarrow, kRow},
        {"D1:P1", 3 * kNarrow, 0, 13 * kCol, 50},
        {"Q1", 3 * kNarrow + 13 * kCol, 0, kCol, 50},
        {"A5", 0, 50 + 3 * kRow, kNarrow, 18},
        {"B6:C7", kNarrow, 50 + 3 * kRow + 18, 2 * kNarrow, 2 * kRow},
        {"A39:P50", 0, 50 + 3 * kRow + 18 + 33 * kRow, 3 * kNarrow + 13 * kCol, 12 * kRow},
    };
    // Streaming the address into each check shows which case failed.
    for (const auto& c : cases) {
        const Range r = sheet.range(QString::fromLatin1(c.address));
        EXPECT_DOUBLE_EQ(r.left(), c.left) << c.address;
        EXPECT_DOUBLE_EQ(r.top(), c.top) << c.address;
        EXPECT_DOUBLE_EQ(r.width(), c.width) << c.address;
        EXPECT_DOUBLE_EQ(r.height(), c.height) << c.address;
    }
}

TEST_F(DisegniDelFoglio, CroceAggiuntaNominataSpostataCopiataEIncollata)
{
    sheet.columns(QStringLiteral("A:C")).setColumnWidth(4);
    sheet.rows(1).setRowHeight(50);
    Shapes shapes = sheet.shapes();
    // A is 21.75 points wide, so left 25.5 lies in B (21.75 to 43.5) and top 10.5 lies in the
    // 50-point row 1, which makes $B$1 the top-left cell.
    Shape cross = shapes.addShape(msoShapeCross, 25.5, 10.5, 35.25, 32.25);
    cross.select();
    EXPECT_EQ(cross.name(), QStringLiteral("Cross 1"));
    EXPECT_EQ(cross.type(), msoAutoShape);
    EXPECT_EQ(cross.autoShapeType(), msoShapeCross);
    EXPECT_DOUBLE_EQ(cross.left(), 25.5);
    EXPECT_DOUBLE_EQ(cross.top(), 10.5);
    EXPECT_EQ(cross.topLeftCell().address(), QStringLiteral("$B$1"));
    // The fill in the theme's background colour, through the selection.
    ShapeRange sel = app.selectedShapes();
    ASSERT_EQ(sel.count(), 1);
    // The fill is set through the selection, and the check below reads it on the shape itself, so
    // the selection's settings must reach the shapes it holds. Background1 comes out white here.
    sel.fill().setVisible(msoTrue);
    sel.fill().foreColor().setObjectThemeColor(msoThemeColorBackground1);
    sel.fill().foreColor().setTintAndShade(0);
    sel.fill().foreColor().setBrightness(0);
    sel.fill().setTransparency(0);
    sel.fill().solid();
    EXPECT_EQ(cross.fill().foreColor().rgb(), rgb(255, 255, 255));

    // Selected by name, moved right; copied and pasted at Q1, then moved.
    shapes.range({QStringLiteral("cross 1")}).select();
    // The lookup used lower-case "cross 1" and still found "Cross 1", so names match without
    // regard to case. The move gives 25.5 + 10.5 = 36.
    app.selectedShapes().incrementLeft(10.5);
    EXPECT_DOUBLE_EQ(cross.left(), 36);
    app.selectedShapes().copy();
    app.range(QStringLiteral("Q1")).select();
    // Selecting a cell empties the shape selection, so the paste lands at the active cell Q1 and
    // the pasted copy becomes the new selection.
    EXPECT_EQ(app.selectedShapes().count(), 0);
    sheet.paste();
    ShapeRange pasted = app.selectedShapes();
    ASSERT_EQ(pasted.count(), 1);
    // The copy takes the next free number, not the name of its source.
    EXPECT_EQ(pasted.name(), QStringLiteral("Cross 2"));
    // Q1's left edge: three narrow columns plus thirteen standard ones, 65.25 + 546 = 611.25.
    const double q1 = 3 * kNarrow + 13 * kCol;
    EXPECT_DOUBLE_EQ(pasted.item(1).left(), q1);
    EXPECT_DOUBLE_EQ(pasted.item(1).top(), 0);
    pasted.incrementLeft(9.25);
    pasted.incrementTop(9.75);
    Shape copy = shapes.item(QStringLiteral("Cross 2"));
    EXPECT_DOUBLE_EQ(copy.left(), q1 + 9.25);
    EXPECT_DOUBLE_EQ(copy.top(), 9.75);
    EXPECT_DOUBLE_EQ(copy.width(), 35.25);
    EXPECT_DOUBLE_EQ(copy.height(), 32.25);
    EXPECT_EQ(copy.fill().foreColor().rgb(), rgb(255, 255, 255));
    EXPECT_EQ(shapes.count(), 2);

    // Two rows inserted above: both move down with row 1, now row 3.
    sheet.rows(QStringLiteral("1:2")).insert();
    // Both tops grow by the two inserted rows: 2 × 11.25 + 10.5 = 33 and 2 × 11.25 + 9.75 = 32.25.
    // Left edges stay the same.
    EXPECT_DOUBLE_EQ(cross.top(), 2 * kRow + 10.5);
    EXPECT_DOUBLE_EQ(copy.top(), 2 * kRow + 9.75);
    EXPECT_EQ(copy.topLeftCell().address(), QStringLiteral("$Q$3"));
    EXPECT_DOUBLE_EQ(cross.left(), 36);
    // Rows inserted below leave them alone.
    sheet.rows(QStringLiteral("4:9")).insert();
    // Rows inserted below a shape's anchor leave its position unchanged.
    EXPECT_DOUBLE_EQ(cross.top(), 2 * kRow + 10.5);

    // A whole-row copy carries them: the page heads get their crosses.
    sheet.rows(QStringLiteral("3:3")).copy();
    sheet.rows(QStringLiteral("40:40")).select();
    sheet.paste();
    ASSERT_EQ(shapes.count(), 4);
    Shape third = shapes.item(3), fourth = shapes.item(4);
    EXPECT_EQ(third.name(), QStringLiteral("Cross 3"));
    EXPECT_EQ(fourth.name(), QStringLiteral("Cross 4"));
    EXPECT_DOUBLE_EQ(third.top(), sheet.range(QStringLiteral("A40")).top() + 10.5);
    EXPECT_DOUBLE_EQ(third.left(), 36);
    EXPECT_DOUBLE_EQ(fourth.left(), q1 + 9.25);
    EXPECT_EQ(fourth.fill().foreColor().rgb(), rgb(255, 255, 255));
    // A copy of other rows carries none.
    sheet.rows(QStringLiteral("4:39")).copy();
    sheet.rows(QStringLiteral("100:100")).select();
    sheet.paste();
    EXPECT_EQ(shapes.count(), 4);

    // Renamed; a name need not be unique and the first one found answers.
    third.setName(QStringLiteral("Cross 1"));
    // Two shapes now share the name "Cross 1"; lookup by name returns the first in order, the
    // original cross, not the renamed third.
    EXPECT_EQ(shapes.item(QStringLiteral("Cross 1")), cross);
    // An unknown name and an index past the count of four fail with different codes. An autoshape
    // type the engine does not accept and a negative width are both refused.
    EXPECT_EQ(errorOf([&] { shapes.item(QStringLiteral("Cross 9")); }), errors::spreadsheetFailure);
    EXPECT_EQ(errorOf([&] { shapes.item(5); }), errors::subscriptOutOfRange);
    EXPECT_EQ(errorOf([&] { shapes.addShape(1, 0, 0, 10, 10); }), errors::spreadsheetFailure);
    EXPECT_EQ(errorOf([&] { shapes.addShape(msoShapeCross, 0, 0, -1, 10); }), errors::spreadsheetFailure);
    // Only a shape of the active sheet can be selected.
    Worksheet other = book.sheets().item(2);
    Shape elsewhere = other.shapes().addShape(msoShapeCross, 0, 0, 10, 10);
    // Numbering is kept per sheet, so the other sheet's first shape is again "Cross 1".
    EXPECT_EQ(elsewhere.name(), QStringLiteral("Cross 1"));
    // Selecting fails because the other sheet is not the active one.
    EXPECT_EQ(errorOf([&] { elsewhere.select(); }), errors::spreadsheetFailure);
    // A deleted shape's handle is disconnected; the next shape takes the next number.
    fourth.deleteShape();
    EXPECT_EQ(shapes.count(), 3);
    EXPECT_EQ(errorOf([&] { fourth.left(); }), errors::objectDisconnected);
    // Four shapes were made on this sheet, so the next one is number 5 even though one was deleted
    // and the new one is a chart. Charts and shapes share one counter.
    EXPECT_EQ(sheet.chartObjects().add(0, 0, 100, 100).name(), QStringLiteral("Chart 5"));
    // A paste of shapes with nothing copied fails like any paste.
    app.setCutCopyMode(false);
    // Clearing cut/copy mode leaves nothing to paste, so paste fails.
    EXPECT_EQ(errorOf([&] { sheet.paste(); }), errors::spreadsheetFailure);
}

TEST_F(DisegniDelFoglio, ContornoLiberoConLineeECurve)
{
    Shapes shapes = sheet.shapes();
    FreeformBuilder b = shapes.buildFreeform(msoEditingAuto, 255, 548.25);
    // Each curve segment takes three points: two control points and then the end point.
    b.addNodes(msoSegmentCurve, msoEditingAuto, 254.5, 544.8750393701, 258.4496062992, 533.3746456693, 252, 528);
    b.addNodes(msoSegmentCurve, msoEditingAuto, 251.9954330709, 553.3265354331, 254.0558267717, 556.7474015748,
               255, 548.25);
    // The closing line goes back to the start point, which makes the outline closed.
    b.addNodes(msoSegmentLine, msoEditingAuto, 255, 548.25);
    // A segment type the builder does not accept is refused, and the builder can still be used
    // afterwards.
    EXPECT_EQ(errorOf([&] { b.addNodes(2, msoEditingAuto, 1, 1); }), errors::spreadsheetFailure);
    Shape outline = b.convertToShape();
    outline.select();
    EXPECT_EQ(outline.name(), QStringLiteral("Freeform 1"));
    EXPECT_EQ(outline.type(), msoFreeform);
    // The box of every point, control points included.
    EXPECT_NEAR(outline.left(), 251.9954330709, 1e-9);
    EXPECT_NEAR(outline.top(), 528, 1e-9);
    EXPECT_NEAR(outline.width(), 258.4496062992 - 251.9954330709, 1e-9);
    EXPECT_NEAR(outline.height(), 556.7474015748 - 528, 1e-9);
    app.selectedShapes().fill().setVisible(msoFalse);
    app.selectedShapes().line().setVisible(msoTrue);
    app.selectedShapes().line().setWeight(1.5);
    EXPECT_FALSE(outline.fill().visible());
    EXPECT_DOUBLE_EQ(outline.line().weight(), 1.5);
    // Once the builder has been converted, it refuses both another conversion and more nodes.
    EXPECT_EQ(errorOf([&] { b.convertToShape(); }), errors::spreadsheetFailure);
    EXPECT_EQ(errorOf([&] { b.addNodes(msoSegmentLine, msoEditingAuto, 1, 1); }), errors::spreadsheetFailure);
    // A builder that holds only its start point cannot become a shape, and the failed conversion
    // adds nothing, so the count stays 1.
    FreeformBuilder empty = shapes.buildFreeform(msoEditingAuto, 10, 10);
    EXPECT_EQ(errorOf([&] { empty.convertToShape(); }), errors::spreadsheetFailure);
    EXPECT_EQ(shapes.count(), 1);
}

TEST_F(DisegniDelFoglio, ImmaginiDaFileEDaMemoria)
{
    test::CartellaTemporanea dir;
    Shapes shapes = sheet.shapes();
    Shape own = shapes.addPictureData(pngOf(40, 20, Qt::red), 10, 20);
    EXPECT_EQ(own.name(), QStringLiteral("Picture 1"));
    EXPECT_EQ(own.type(), msoPicture);
    EXPECT_DOUBLE_EQ(own.width(), 30);  // 40 pixels at 96 an inch
    // Height scales the same way: 20 pixels × 72 / 96 = 15 points.
    EXPECT_DOUBLE_EQ(own.height(), 15);
    QFile f(dir(QStringLiteral("map.png")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(pngOf(8, 8, Qt::blue));
    f.close();
    // An explicit width and height replace the picture's own 8 × 8 pixel size.
    Shape fromFile = shapes.addPicture(dir(QStringLiteral("map.png")), msoFalse, msoTrue, 0, 0, 100, 50);
    EXPECT_DOUBLE_EQ(fromFile.width(), 100);
    EXPECT_DOUBLE_EQ(fromFile.height(), 50);
    // A missing file and bytes that are not a picture both fail without adding a shape, as the
    // final count of 2 shows.
    EXPECT_EQ(errorOf([&] { shapes.addPicture(dir(QStringLiteral("none.png")), 0, -1, 0, 0); }),
              errors::spreadsheetFailure);
    EXPECT_EQ(errorOf([&] { shapes.addPictureData(QByteArray("not a picture"), 0, 0); }), errors::spreadsheetFailure);
    EXPECT_EQ(shapes.count(), 2);
}

TEST_F(DisegniDelFoglio, GraficoDaIntervalloConRiferimentiCheSeguonoLeCelle)
{
    sheet.setName(QStringLiteral("3HB-STAT"));
    const QStringList areas = {"HB1", "HB2", "HB3", "HB4", "HB5", "HB6", "HB7", "HB8", "HB9"};
    for (int c = 0; c < 9; ++c) {
        sheet.cells(5, 2 + c).setValue(areas[c]);
        sheet.cells(6, 2 + c).setValue(c);
        sheet.cells(7, 2 + c).setValue(10 + c);
        sheet.cells(8, 2 + c).setValue(20 + 2 * c);
    }
    sheet.range(QStringLiteral("A6")).setValue(QStringLiteral("NO Log"));
    ChartObjects charts = sheet.chartObjects();
    const Range place = sheet.range(QStringLiteral("A39:P50"));
    // The chart object covers exactly the rectangle of A39:P50, so its top-left cell is $A$39.
    ChartObject obj = charts.add(place.left(), place.top(), place.width(), place.height());
    EXPECT_EQ(obj.name(), QStringLiteral("Chart 1"));
    EXPECT_EQ(charts.count(), 1);
    EXPECT_EQ(charts.item(1), obj);
    EXPECT_EQ(obj.topLeftCell().address(), QStringLiteral("$A$39"));
    Chart chart = obj.chart();
    // A new chart starts as a clustered column chart with no series.
    EXPECT_EQ(chart.chartType(), xlColumnClustered);
    EXPECT_EQ(chart.seriesCollection().count(), 0);
    // The source B5:J8 has 4 rows and 9 columns. Each data row becomes a series (rows 6 to 8) and
    // row 5 supplies the categories. A6 lies outside the source, so the series keep default names
    // such as "Series2".
    chart.setSourceData(sheet.range(QStringLiteral("'3HB-STAT'!$B$5:$J$8")));
    chart.setChartType(xlColumnClustered);
    // A chart type value the engine does not accept is refused.
    EXPECT_EQ(errorOf([&] { chart.setChartType(4); }), errors::spreadsheetFailure);
    ASSERT_EQ(chart.seriesCollection().count(), 3);
    EXPECT_EQ(chart.seriesCollection(1).valuesAddress(), QStringLiteral("'3HB-STAT'!$B$6:$J$6"));
    EXPECT_EQ(chart.seriesCollection(3).valuesAddress(), QStringLiteral("'3HB-STAT'!$B$8:$J$8"));
    EXPECT_EQ(chart.seriesCollection(2).xValuesAddress(), QStringLiteral("'3HB-STAT'!$B$5:$J$5"));
    EXPECT_EQ(chart.seriesCollection(2).name(), QStringLiteral("Series2"));
    // Index 8 is the ninth value, HB9's cell in row 7: 10 + 8 = 18.
    EXPECT_EQ(chart.seriesCollection(2).values().value(8), QVariant(18.0));
    // Legend and title gone, labels at the outer end, the legend row's colours.
    chart.setElement(msoElementChartTitleAboveChart);
    EXPECT_TRUE(chart.hasTitle());
    chart.setHasTitle(false);
    chart.setHasLegend(false);
    chart.setElement(msoElementDataLabelOutSideEnd);
    EXPECT_TRUE(chart.seriesCollection(3).hasDataLabels());
    EXPECT_EQ(errorOf([&] { chart.setElement(301); }), errors::spreadsheetFailure);
    chart.seriesCollection(1).setInteriorColor(rgb(0, 112, 192));
    EXPECT_EQ(chart.seriesCollection(1).interiorColor(), rgb(0, 112, 192));
    // Series 2 was never coloured, so it reports the theme's default for its position.
    EXPECT_EQ(chart.seriesCollection(2).interiorColor(), rgb(237, 125, 49));  // the theme's second accent

    // Eighteen columns inserted at A: the chart and its references move with the cells.
    sheet.columns(QStringLiteral("A:R")).insert(xlShiftToRight);
    // Inserting 18 columns shifts every column by 18: A becomes S, B becomes T and J becomes AB.
    // The anchor and the series references both follow.
    EXPECT_EQ(obj.topLeftCell().address(), QStringLiteral("$S$39"));
    EXPECT_EQ(chart.seriesCollection(1).valuesAddress(), QStringLiteral("'3HB-STAT'!$T$6:$AB$6"));
    EXPECT_EQ(chart.seriesCollection(3).valuesAddress(), QStringLiteral("'3HB-STAT'!$T$8:$AB$8"));
    EXPECT_EQ(chart.seriesCollection(1).xValuesAddress(), QStringLiteral("'3HB-STAT'!$T$5:$AB$5"));

    // The block copied as whole rows under another sheet's table: the copy reads the
    // statistics sheet still, and another sheet's insertions leave it alone.
    Worksheet all = book.sheets().item(2);
    all.setName(QStringLiteral("3HB-TUTTO"));
    sheet.rows(QStringLiteral("1:52")).copy();
    // Pasting rows 1:52 at row 101 moves the anchor down 100 rows, from 39 to 139. The series
    // references name the statistics sheet, so the copy still points there.
    all.paste(all.rows(QStringLiteral("101:101")));
    ASSERT_EQ(all.chartObjects().count(), 1);
    ChartObject copied = all.chartObjects().item(1);
    EXPECT_EQ(copied.topLeftCell().address(), QStringLiteral("$S$139"));
    EXPECT_EQ(copied.chart().seriesCollection(2).valuesAddress(), QStringLiteral("'3HB-STAT'!$T$7:$AB$7"));
    EXPECT_FALSE(copied.chart().hasLegend());
    // Rows inserted on the combined sheet move the copied chart from row 139 to 144 but leave its
    // references alone.
    all.rows(QStringLiteral("1:5")).insert();
    EXPECT_EQ(copied.topLeftCell().address(), QStringLiteral("$S$144"));
    EXPECT_EQ(copied.chart().seriesCollection(2).valuesAddress(), QStringLiteral("'3HB-STAT'!$T$7:$AB$7"));
    // A row inserted on the statistics sheet moves the data of both charts.
    sheet.rows(QStringLiteral("2:2")).insert();
    // A row inserted at 2 on the statistics sheet moves row 7 to 8, so both charts' references
    // follow.
    EXPECT_EQ(copied.chart().seriesCollection(2).valuesAddress(), QStringLiteral("'3HB-STAT'!$T$8:$AB$8"));
    EXPECT_EQ(chart.seriesCollection(2).valuesAddress(), QStringLiteral("'3HB-STAT'!$T$8:$AB$8"));
}

// The empty A1 marks row 1 as series names and column A as categories. Three data rows against two
// data columns means the series run down the columns.
TEST_F(DisegniDelFoglio, SerieDelGraficoPerRigheOColonne)
{
    // Names down the side and categories across the top; more rows than columns plots columns.
    const char* table[4][3] = {{"", "LOG", "Totali"}, {"I 0", "1", "5"}, {"I 1", "2", "6"}, {"I 2", "3", "7"}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c) sheet.cells(1 + r, 1 + c).setValue(QString::fromLatin1(table[r][c]));
    Chart chart = sheet.chartObjects().add(0, 100, 200, 100).chart();
    chart.setSourceData(sheet.range(QStringLiteral("A1:C4")));
    ASSERT_EQ(chart.seriesCollection().count(), 2);
    EXPECT_EQ(chart.seriesCollection(1).valuesAddress(), QStringLiteral("Sheet1!$B$2:$B$4"));
    EXPECT_EQ(chart.seriesCollection(1).xValuesAddress(), QStringLiteral("Sheet1!$A$2:$A$4"));
    EXPECT_EQ(chart.seriesCollection(2).name(), QStringLiteral("Totali"));
    // With no header row or column and xlRows, each of the three rows becomes a series with no
    // category range.
    chart.setSourceData(sheet.range(QStringLiteral("B2:C4")), xlRows);
    ASSERT_EQ(chart.seriesCollection().count(), 3);
    EXPECT_EQ(chart.seriesCollection(3).valuesAddress(), QStringLiteral("Sheet1!$B$4:$C$4"));
    EXPECT_EQ(chart.seriesCollection(3).xValuesAddress(), QString());
    Series added = chart.seriesCollection().newSeries();
    EXPECT_TRUE(added.values().isEmpty());
    added.setValues(sheet.range(QStringLiteral("C2:C4")));
    added.setName(QStringLiteral("Log totali"));
    EXPECT_EQ(added.name(), QStringLiteral("Log totali"));
    // The cells were filled from text such as "5", yet the series reads them back as numbers.
    EXPECT_EQ(added.values(), (QVariantList{5.0, 6.0, 7.0}));
}

TEST_F(DisegniDelFoglio, TaglioDiCelleConValoriFormatiUnioniEDisegni)
{
    sheet.range(QStringLiteral("A3")).setValue(QStringLiteral("Overall"));
    sheet.range(QStringLiteral("A3:K3")).merge();
    sheet.range(QStringLiteral("B4")).setValue(7);
    sheet.range(QStringLiteral("B4")).interior().setColor(rgb(252, 213, 180));
    sheet.range(QStringLiteral("A6:D6")).merge();
    sheet.range(QStringLiteral("A6")).setValue(QStringLiteral("legend"));
    sheet.range(QStringLiteral("L4")).setValue(QStringLiteral("stays"));
    // At 42 + 3 = 45 across and 3 × 11.25 + 2 = 35.75 down, the cross lies inside B4.
    Shape cross = sheet.shapes().addShape(msoShapeCross, kCol + 3, 3 * kRow + 2, 10, 5);  // in B4
    EXPECT_EQ(cross.topLeftCell().address(), QStringLiteral("$B$4"));
    // The copy of B1 turns on cut/copy mode. The check after the cut shows the move leaves that
    // mode as it was.
    sheet.range(QStringLiteral("B1")).copy();  // the clipboard is not touched by the move

    // The cut moves everything by the offset between A3 and D9, 3 columns and 6 rows. B4 goes to
    // E10 and A6:D6 to D12:G12. The destination's larger size does not matter.
    sheet.range(QStringLiteral("A3:K6")).cut(sheet.range(QStringLiteral("D9:N15")));
    EXPECT_EQ(sheet.range(QStringLiteral("D9")).value(), QVariant(QStringLiteral("Overall")));
    EXPECT_EQ(sheet.range(QStringLiteral("E10")).value(), QVariant(7.0));
    EXPECT_EQ(sheet.range(QStringLiteral("E10")).interior().color(), rgb(252, 213, 180));
    EXPECT_EQ(sheet.range(QStringLiteral("D9")).mergeArea().address(), QStringLiteral("$D$9:$N$9"));
    EXPECT_EQ(sheet.range(QStringLiteral("D12")).mergeArea().address(), QStringLiteral("$D$12:$G$12"));
    EXPECT_FALSE(sheet.range(QStringLiteral("A3")).value().isValid());
    EXPECT_FALSE(sheet.range(QStringLiteral("A3")).mergeCells());
    // The cut leaves the source cells in the default fill, and L4, outside the source, keeps its
    // value.
    EXPECT_EQ(sheet.range(QStringLiteral("B4")).interior().color(), 16777215);
    EXPECT_EQ(sheet.range(QStringLiteral("L4")).value(), QVariant(QStringLiteral("stays")));
    // The cross anchored in B4 moves with its cell to E10 and keeps its name.
    EXPECT_EQ(cross.topLeftCell().address(), QStringLiteral("$E$10"));
    EXPECT_EQ(cross.name(), QStringLiteral("Cross 1"));
    EXPECT_TRUE(app.cutCopyMode());

    // Overlapping source and destination; a merged area cut in two is refused.
    sheet.range(QStringLiteral("D9:N12")).cut(sheet.range(QStringLiteral("D10")));
    EXPECT_EQ(sheet.range(QStringLiteral("D10")).value(), QVariant(QStringLiteral("Overall")));
    EXPECT_EQ(sheet.range(QStringLiteral("E11")).value(), QVariant(7.0));
    EXPECT_FALSE(sheet.range(QStringLiteral("D9")).value().isValid());
    // D10:E10 is only part of the merged area D10:N10, so the cut is refused and D10 is unchanged.
    EXPECT_EQ(errorOf([&] { sheet.range(QStringLiteral("D10:E10")).cut(sheet.range(QStringLiteral("A1"))); }),
              errors::spreadsheetFailure);
    EXPECT_EQ(sheet.range(QStringLiteral("D10")).value(), QVariant(QStringLiteral("Overall")));
    // To another sheet.
    Worksheet other = book.sheets().item(2);
    // Cutting to another sheet moves the shape there as well. D10 lands at B2 and E11 at C3, and
    // this sheet keeps no shape.
    sheet.range(QStringLiteral("D10:N13")).cut(other.range(QStringLiteral("B2")));
    EXPECT_EQ(other.range(QStringLiteral("C3")).value(), QVariant(7.0));
    EXPECT_EQ(other.shapes().item(1).name(), QStringLiteral("Cross 1"));
    EXPECT_EQ(sheet.shapes().count(), 0);
}
