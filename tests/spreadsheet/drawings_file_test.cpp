// Drawings saved in the .xlsx (read back by openpyxl and from the drawing XML) and drawn in the
// PDF (pages turned into pictures by pdftoppm and probed pixel by pixel).

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <gtest/gtest.h>

#include "platform/spreadsheet/spreadsheet.h"
#include "strumenti_esterni.h"
#include "sample_workbook.h"
#include "testutil.h"

using namespace velk;
using namespace velk::xl;
using test::errorOf;
using test::pngOf;

namespace {

// Every drawing anchor of every sheet, then the charts as openpyxl reads them and as their XML
// says (type, legend, label position).
const char* kDrawings = R"PY(
import sys, zipfile, re
import openpyxl
from openpyxl.drawing.spreadsheet_drawing import SpreadsheetDrawing
from openpyxl.xml.functions import fromstring
path = sys.argv[1]
z = zipfile.ZipFile(path)
wb = openpyxl.load_workbook(path)
for i, ws in enumerate(wb.worksheets, 1):
    rels = "xl/worksheets/_rels/sheet%d.xml.rels" % i
    if rels not in z.namelist(): continue
    for target in re.findall(r'Target="../drawings/(drawing\d+.xml)"', z.read(rels).decode()):
        d = SpreadsheetDrawing.from_tree(fromstring(z.read("xl/drawings/" + target)))
        for a in d.twoCellAnchor:
            kind = "pic" if a.pic is not None else "chart"
            name = a.pic.nvPicPr.cNvPr.descr if a.pic is not None else a.graphicFrame.nvGraphicFramePr.cNvPr.descr
            f, t = a._from, a.to
            print("%s %s %s from %d:%d %d:%d to %d:%d %d:%d" % (ws.title, kind, name, f.col, f.colOff, f.row, f.rowOff,
                                                             t.col, t.colOff, t.row, t.rowOff))
    for c in ws._charts:
        print("%s chart %s %s gap %s legend %s" % (ws.title, c.tagname, c.barDir + "," + c.grouping, c.gapWidth,
                                                   c.legend is not None))
        for s in c.series:
            vals = [p.v for p in s.val.numRef.numCache.pt]
            cat = "-" if s.cat is None else (s.cat.strRef or s.cat.numRef).f
            color = s.spPr.solidFill.srgbClr if s.spPr is not None and s.spPr.solidFill is not None else "-"
            color = getattr(color, "val", color)
            print("  series %s cat %s values %s fill %s" % (s.val.numRef.f, cat, vals, color))
for n in sorted(z.namelist()):
    if n.startswith("xl/charts/chart"):
        x = z.read(n).decode()
        print(n, "labels", re.findall(r'<c:dLbls>(.*?)</c:dLbls>', x), "legend", "<c:legend>" in x,
              "autoTitleDeleted", re.findall(r'<c:autoTitleDeleted val="(\d)"', x))
    if n.startswith("xl/media/"):
        print(n)
)PY";

// A page of the PDF as a picture of one pixel a point.
QImage pageImage(const QString& pdf, int page, const QString& stem)
{
    test::esegui(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("72"),
                                              QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                              QString::number(page), QStringLiteral("-singlefile"), pdf, stem});
    return QImage(stem + QStringLiteral(".png"));
}

// VELK_SPREADSHEET_OUT keeps the files for a person to look at.
void keep(const QString& file)
{
    const QString out = qEnvironmentVariable("VELK_SPREADSHEET_OUT");
    if (out.isEmpty()) return;
    const QString target = out + QLatin1Char('/') + QFileInfo(file).fileName();
    QFile::remove(target);
    QFile::copy(file, target);
}

bool near(QRgb a, QRgb b, int tolerance = 40)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

bool white(QRgb a)
{
    return qRed(a) > 245 && qGreen(a) > 245 && qBlue(a) > 245;
}

struct DisegniSalvati : ::testing::Test {
    void SetUp() override
    {
        sheet.setName(QStringLiteral("3HB-STAT"));
        PageSetup ps = sheet.pageSetup();
        // One pixel of the page picture is one point: a sheet point (x, y) is at (36 + x, 36 + y).
        for (auto set : {&PageSetup::setLeftMargin, &PageSetup::setTopMargin, &PageSetup::setRightMargin,
                         &PageSetup::setBottomMargin})
            (ps.*set)(36);
        ps.setOrientation(xlLandscape);
        ps.setPaperSize(xlPaperA3);
        sheet.columns(QStringLiteral("A:C")).setColumnWidth(4);
        sheet.rows(1).setRowHeight(50);
    }
    // The banner's red fields with the two crosses, as the ranking sheets draw them.
    void crosses()
    {
        sheet.range(QStringLiteral("A1:C1")).interior().setColor(3753977);
        sheet.range(QStringLiteral("P1:R1")).interior().setColor(3753977);
        Shape c = sheet.shapes().addShape(msoShapeCross, 25.5, 10.5, 35.25, 32.25);
        c.select();
        app.selectedShapes().fill().foreColor().setObjectThemeColor(msoThemeColorBackground1);
        sheet.shapes().range({QStringLiteral("Cross 1")}).select();
        app.selectedShapes().incrementLeft(10.5);
        app.selectedShapes().copy();
        app.range(QStringLiteral("Q1")).select();
        sheet.paste();
        app.selectedShapes().incrementLeft(9.25);
        app.selectedShapes().incrementTop(9.75);
    }
    // A closed outline: a line along the top, a curve down the right, a line back.
    void outline()
    {
        FreeformBuilder b = sheet.shapes().buildFreeform(msoEditingAuto, 100, 120);
        b.addNodes(msoSegmentLine, msoEditingAuto, 200, 120);
        b.addNodes(msoSegmentCurve, msoEditingAuto, 240, 140, 240, 180, 200, 200);
        b.addNodes(msoSegmentLine, msoEditingAuto, 100, 200);
        b.addNodes(msoSegmentLine, msoEditingAuto, 100, 120);
        b.convertToShape().select();
        app.selectedShapes().fill().setVisible(msoFalse);
        app.selectedShapes().line().setVisible(msoTrue);
        app.selectedShapes().line().setWeight(1.5);
    }
    // The call-area table of the statistics sheets in B5:J8 and its chart over A39:P50.
    Chart chart()
    {
        for (int c = 0; c < 9; ++c) {
            sheet.cells(5, 2 + c).setValue(QStringLiteral("HB%1").arg(c + 1));
            sheet.cells(6, 2 + c).setValue(c % 3);
            sheet.cells(7, 2 + c).setValue(2 + c);
            sheet.cells(8, 2 + c).setValue(2 + c + c % 3);
        }
        const Range place = sheet.range(QStringLiteral("A39:P50"));
        Chart ch = sheet.chartObjects().add(place.left(), place.top(), place.width(), place.height()).chart();
        ch.setSourceData(sheet.range(QStringLiteral("'3HB-STAT'!$B$5:$J$8")));
        ch.setChartType(xlColumnClustered);
        ch.setHasLegend(false);
        ch.setHasTitle(false);
        ch.setElement(msoElementDataLabelOutSideEnd);
        ch.seriesCollection(1).setInteriorColor(rgb(0, 112, 192));
        ch.seriesCollection(2).setInteriorColor(rgb(237, 125, 49));
        ch.seriesCollection(3).setInteriorColor(rgb(191, 191, 191));
        return ch;
    }

    test::CartellaTemporanea dir;
    Application app = Application::create();
    Workbook book = app.workbooks().add();
    Worksheet sheet = book.sheets().item(1);
};

}  // namespace

TEST_F(DisegniSalvati, CroceContornoImmagineEGraficoNelFileENelPdf)
{
    crosses();
    outline();
    sheet.shapes().addPictureData(pngOf(40, 20, QColor(0, 160, 0)), 300, 120, 60, 30);
    chart();
    book.saveAs(dir(QStringLiteral("disegni")));
    const QString file = dir(QStringLiteral("disegni.xlsx"));
    test::daConvertireConLibreOffice(file);
    keep(file);

    const QString python = test::pythonConOpenpyxl();
    if (python.isEmpty()) {
        ADD_FAILURE() << "python3 with openpyxl missing";
    } else {
        // Anchors: column, offset in EMU, row, offset (0-based; 12700 EMU a point, offsets
        // into the first cell in whole pixels of 9525). Columns A:C are 21.75 points, the
        // others 42; row 1 is 50 points, the others 11.25.
        const QStringList expected = {
            // Cross 1 at 36, 10.5, its picture grown by 1.25 for its line: B1 + 13 pt (17 px),
            // row 1 + 9.25 pt (12 px); it ends at 72.5 (D + 7.25 pt) and 44 (row 1 + 44 pt).
            "3HB-STAT pic Cross 1 from 1:161925 0:114300 to 3:92075 0:558800",
            // Cross 2 at Q1 (611.25) + 9.25 - 1.25 = 619.25 (Q + 8 pt, 11 px), 9.75 - 1.25 = 8.5
            // (11 px); it ends at 657 (R + 3.75 pt) and 43.25.
            "3HB-STAT pic Cross 2 from 16:104775 0:104775 to 17:47625 0:549275",
            // The outline's box 100..240 x 120..200 grown by 0.75 + 0.75: D + 33.25 pt (44 px),
            // row 8 + 1 pt; to H + 8.25 pt, row 15 + 5.25 pt.
            "3HB-STAT pic Freeform 3 from 3:419100 7:9525 to 7:104775 14:66675",
            // 300, 120 to 360, 150: I + 24.75 pt, row 8 + 2.5 pt; K + 0.75 pt, row 10 + 10 pt.
            "3HB-STAT pic Picture 4 from 8:314325 7:28575 to 10:9525 9:127000",
            // The chart lies exactly on A39:P50.
            "3HB-STAT chart Chart 5 from 0:0 38:0 to 16:0 50:0",
            "3HB-STAT chart barChart col,clustered gap 150.0 legend False",
            "  series '3HB-STAT'!$B$6:$J$6 cat '3HB-STAT'!$B$5:$J$5 values [0.0, 1.0, 2.0, 0.0, 1.0, 2.0, 0.0, 1.0, 2.0] fill 0070C0",
            "  series '3HB-STAT'!$B$7:$J$7 cat '3HB-STAT'!$B$5:$J$5 values [2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0, 9.0, 10.0] fill ED7D31",
            "  series '3HB-STAT'!$B$8:$J$8 cat '3HB-STAT'!$B$5:$J$5 values [2.0, 4.0, 6.0, 5.0, 7.0, 9.0, 8.0, 10.0, 12.0] fill BFBFBF",
            // Values shown; the writer leaves out the position when it is the column chart's
            // own, the outer end.
            "xl/charts/chart1.xml labels ['<c:showVal val=\"1\"/>', '<c:showVal val=\"1\"/>', '<c:showVal val=\"1\"/>'] legend False autoTitleDeleted ['1']",
            // The two crosses look alike: one picture serves both.
            "xl/media/image1.png",
            "xl/media/image2.png",
            "xl/media/image3.png",
        };
        EXPECT_EQ(test::rileggiConPython(python, QString::fromLatin1(kDrawings), file).join(QLatin1Char('\n')),
                  expected.join(QLatin1Char('\n')));
    }

    if (!test::programmaPresente(QStringLiteral("pdftoppm"))) GTEST_SKIP() << "poppler-utils missing";
    const QString pdf = dir(QStringLiteral("disegni.pdf"));
    sheet.exportAsFixedFormat(xlTypePDF, pdf);
    const QImage page = pageImage(pdf, 1, dir(QStringLiteral("pagina")));
    keep(pdf);
    keep(dir(QStringLiteral("pagina.png")));
    ASSERT_FALSE(page.isNull());
    auto at = [&](double x, double y) { return page.pixel(int(36 + x), int(36 + y)); };
    const QRgb red = qRgb(249, 71, 57);
    // White crosses on red: the centre of each arm's crossing, a corner of each box, the cell.
    EXPECT_TRUE(white(at(36 + 17.6, 10.5 + 16.1)));
    EXPECT_TRUE(near(at(36 + 3, 10.5 + 3), red));
    EXPECT_TRUE(near(at(5, 5), red));
    EXPECT_TRUE(white(at(611.25 + 9.25 + 17.6, 9.75 + 16.1)));
    EXPECT_TRUE(near(at(611.25 + 9.25 + 31, 9.75 + 3), red));
    // The outline: its line, its empty inside, the curve's far point (the curve reaches x 230).
    EXPECT_FALSE(white(at(150, 120)));
    EXPECT_FALSE(white(at(100, 160)));
    EXPECT_TRUE(white(at(150, 160)));
    EXPECT_FALSE(white(at(230, 160)));
    EXPECT_TRUE(white(at(236, 160)));
    // The picture.
    EXPECT_TRUE(near(at(330, 135), qRgb(0, 160, 0)));
    // The chart over A39:P50: bars of the three colours inside it, and its frame.
    const Range place = sheet.range(QStringLiteral("A39:P50"));
    int blue = 0, orange = 0, grey = 0;
    for (int y = int(place.top()); y < int(place.top() + place.height()); ++y)
        for (int x = int(place.left()); x < int(place.left() + place.width()); ++x) {
            const QRgb p = at(x, y);
            blue += near(p, qRgb(0, 112, 192), 8);
            orange += near(p, qRgb(237, 125, 49), 8);
            grey += near(p, qRgb(191, 191, 191), 4);
        }
    EXPECT_GT(blue, 50);
    EXPECT_GT(orange, 200);
    EXPECT_GT(grey, 200);
    // The tallest bar (series 3 at HB9, value 12) reaches up near the top of the plot; the
    // first category's series 1 (value 0) has no bar.
    EXPECT_FALSE(white(at(place.left() + place.width() - 30, place.top() + place.height() - 25)));
}

TEST_F(DisegniSalvati, GraficoEImmagineDopoInserimentoDiColonneECopiaDiRighe)
{
    chart();
    sheet.shapes().addPictureData(pngOf(40, 20, QColor(0, 160, 0)), 36, 250, 90, 45);
    sheet.columns(QStringLiteral("A:R")).insert(xlShiftToRight);
    Worksheet all = book.sheets().item(2);
    all.setName(QStringLiteral("3HB-TUTTO"));
    all.range(QStringLiteral("A1")).setValue(QStringLiteral("ranking"));
    sheet.rows(QStringLiteral("1:52")).copy();
    all.select();
    all.rows(QStringLiteral("4:4")).select();
    all.paste();
    // The statistics sheet's own cells go, so that only the drawings print.
    sheet.range(QStringLiteral("S1:AJ52")).clearContents();
    all.range(QStringLiteral("A4:AJ60")).clearContents();
    all.pageSetup().setLeftMargin(36);
    all.pageSetup().setTopMargin(36);
    all.pageSetup().setOrientation(xlLandscape);
    all.pageSetup().setPaperSize(xlPaperA3);
    book.saveAs(dir(QStringLiteral("copiati")));
    const QString file = dir(QStringLiteral("copiati.xlsx"));
    test::daConvertireConLibreOffice(file);
    keep(file);

    const QString python = test::pythonConOpenpyxl();
    if (python.isEmpty()) {
        ADD_FAILURE() << "python3 with openpyxl missing";
    } else {
        const QStringList lines = test::rileggiConPython(python, QString::fromLatin1(kDrawings), file);
        // After 18 columns inserted at A the picture (36, 250: B + 14.25 pt) stands in T; the
        // copy three rows lower on the combined sheet, whose columns are all 42 points wide: the
        // drawings keep their size, so the chart's end falls in AG there.
        const QStringList expected = {
            "3HB-STAT pic Picture 2 from 19:180975 18:114300 to 22:238125 22:111125",
            "3HB-STAT chart Chart 1 from 18:0 38:0 to 34:0 50:0",
            "3HB-STAT chart barChart col,clustered gap 150.0 legend False",
            "  series '3HB-STAT'!$T$6:$AB$6 cat '3HB-STAT'!$T$5:$AB$5 values [] fill 0070C0",
            "  series '3HB-STAT'!$T$7:$AB$7 cat '3HB-STAT'!$T$5:$AB$5 values [] fill ED7D31",
            "  series '3HB-STAT'!$T$8:$AB$8 cat '3HB-STAT'!$T$5:$AB$5 values [] fill BFBFBF",
            "3HB-TUTTO pic Picture 2 from 19:180975 21:114300 to 21:257175 25:111125",
            "3HB-TUTTO chart Chart 1 from 18:0 41:0 to 32:295275 53:0",
            "3HB-TUTTO chart barChart col,clustered gap 150.0 legend False",
            "  series '3HB-STAT'!$T$6:$AB$6 cat '3HB-STAT'!$T$5:$AB$5 values [] fill 0070C0",
            "  series '3HB-STAT'!$T$7:$AB$7 cat '3HB-STAT'!$T$5:$AB$5 values [] fill ED7D31",
            "  series '3HB-STAT'!$T$8:$AB$8 cat '3HB-STAT'!$T$5:$AB$5 values [] fill BFBFBF",
            "xl/charts/chart1.xml labels ['<c:showVal val=\"1\"/>', '<c:showVal val=\"1\"/>', '<c:showVal val=\"1\"/>'] legend False autoTitleDeleted ['1']",
            "xl/charts/chart2.xml labels ['<c:showVal val=\"1\"/>', '<c:showVal val=\"1\"/>', '<c:showVal val=\"1\"/>'] legend False autoTitleDeleted ['1']",
            "xl/media/image1.png",
        };
        EXPECT_EQ(lines.join(QLatin1Char('\n')), expected.join(QLatin1Char('\n')));
    }

    if (!test::programmaPresente(QStringLiteral("pdftoppm"))) GTEST_SKIP() << "poppler-utils missing";
    // The copy on the combined sheet prints in its rectangles and nowhere else.
    all.pageSetup().setPrintArea(QStringLiteral("$S$1:$AJ$60"));
    const QString pdf = dir(QStringLiteral("tutto.pdf"));
    all.exportAsFixedFormat(xlTypePDF, pdf);
    const QImage page = pageImage(pdf, 1, dir(QStringLiteral("tutto")));
    keep(pdf);
    keep(dir(QStringLiteral("tutto.png")));
    ASSERT_FALSE(page.isNull());
    const double left = all.range(QStringLiteral("S1")).left();
    const Shape copiedChart = all.chartObjects().item(1);
    const QRectF chartRect(copiedChart.left() - left, copiedChart.top(), copiedChart.width(), copiedChart.height());
    const Shape pic = all.shapes().item(2);
    const QRectF picRect(pic.left() - left, pic.top(), pic.width(), pic.height());
    int inChart = 0, inPicture = 0, outside = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            if (white(page.pixel(x, y))) continue;
            const QPointF p(x + 0.5 - 36, y + 0.5 - 36);
            if (chartRect.adjusted(-1, -1, 1, 1).contains(p)) ++inChart;
            else if (picRect.adjusted(-1, -1, 1, 1).contains(p)) ++inPicture;
            else ++outside;
        }
    EXPECT_GT(inChart, 500);
    EXPECT_GT(inPicture, int(90 * 45 * 0.9));
    EXPECT_EQ(outside, 0);
}

TEST_F(DisegniSalvati, UnDisegnoCheNonSiPuoSalvareFermaIlSalvataggioColSuoNome)
{
    Worksheet data = book.sheets().item(2);
    data.setName(QStringLiteral("dati"));
    data.range(QStringLiteral("A1:C2")).setValue(3);
    Chart ch = sheet.chartObjects().add(10, 10, 200, 100).chart();
    ch.setSourceData(data.range(QStringLiteral("A1:C2")));
    app.setDisplayAlerts(false);
    data.deleteSheet();
    try {
        book.saveAs(dir(QStringLiteral("rotto")));
        ADD_FAILURE() << "saved";
    } catch (const SpreadsheetError& e) {
        EXPECT_EQ(e.number(), errors::spreadsheetFailure);
        EXPECT_EQ(e.description(),
                  QStringLiteral("the drawing \"Chart 1\" of the sheet \"3HB-STAT\" cannot be saved: its data sheet was deleted"));
    }
    EXPECT_FALSE(QFile::exists(dir(QStringLiteral("rotto.xlsx"))));
    // An empty chart saves as the frame it is.
    sheet.chartObjects().add(10, 200, 200, 100);
    sheet.chartObjects().item(1).deleteShape();
    book.saveAs(dir(QStringLiteral("vuoto")));
    EXPECT_TRUE(QFile::exists(dir(QStringLiteral("vuoto.xlsx"))));
    test::daConvertireConLibreOffice(dir(QStringLiteral("vuoto.xlsx")));
}

// A measure, run by hand: a statistics-like sheet of 200 rows with 50 drawings (crosses,
// outlines of a hundred nodes, pictures) and one chart, saved and exported.
TEST_F(DisegniSalvati, DISABLED_VelocitaCinquantaDisegniEUnGrafico)
{
    for (int r = 1; r <= 200; ++r)
        for (int c = 1; c <= 18; ++c) sheet.cells(r, c).setValue(r * c);
    chart();
    const QByteArray png = pngOf(300, 200, QColor(0, 160, 0));
    for (int i = 0; i < 50; ++i) {
        const double x = 20 + (i % 10) * 60, y = 100 + (i / 10) * 300;
        if (i % 3 == 0) {
            sheet.shapes().addShape(msoShapeCross, x, y, 35.25, 32.25);
        } else if (i % 3 == 1) {
            FreeformBuilder b = sheet.shapes().buildFreeform(msoEditingAuto, x, y);
            for (int k = 0; k < 100; ++k)
                b.addNodes(msoSegmentCurve, msoEditingAuto, x + k, y + 50 + k % 7, x + k + 1, y + 60, x + k + 2, y + k % 30);
            b.convertToShape().line().setWeight(1.25);
        } else {
            sheet.shapes().addPictureData(png, x, y, 50, 30);
        }
    }
    QElapsedTimer t;
    t.start();
    book.saveAs(dir(QStringLiteral("velocita")));
    const qint64 save = t.restart();
    sheet.exportAsFixedFormat(xlTypePDF, dir(QStringLiteral("velocita.pdf")));
    const qint64 pdf = t.elapsed();
    std::printf("50 drawings and a chart on 200 x 18 cells: saved in %lld ms, exported in %lld ms\n",
                static_cast<long long>(save), static_cast<long long>(pdf));
}
