// Pages that keep a sheet's blocks whole: the scale and the page starts the print plan finds,
// the same pages in the PDF and in the saved workbook, manual breaks going with copied rows,
// and numbers shrunk to fit instead of printed as "###".

#include <QProcess>
#include <algorithm>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "pagine_pdf.h"
#include "platform/spreadsheet/spreadsheet.h"
#include "strumenti_esterni.h"
#include "testutil.h"

using namespace velk;
using namespace velk::xl;

namespace {

struct PagineABlocchi : ::testing::Test {
    // Blocks as the annual sheets have them: 4 title rows (108 pt) with the banner in A, 35
    // ranked rows and 2 closing rows of 13 pt (589 pt in all), a manual break above each
    // block after the first. A4 landscape with 1.5 cm and 1.3 cm margins holds 516 pt.
    void blocchi(int quanti, int righe = 35)
    {
        int r = 1;
        for (int b = 0; b < quanti; ++b) {
            if (r > 1) sheet.hPageBreaks().add(sheet.cells(r, 1));
            const double alte[] = {50, 25, 18, 15};
            for (int t = 0; t < 4; ++t, ++r) {
                sheet.rows(QStringLiteral("%1:%1").arg(r)).setRowHeight(alte[t]);
                sheet.cells(r, 1).setValue(QStringLiteral("VE.L.K. title %1.%2").arg(b + 1).arg(t + 1));
            }
            for (int k = 1; k <= righe; ++k, ++r) {
                sheet.rows(QStringLiteral("%1:%1").arg(r)).setRowHeight(13);
                sheet.cells(r, 1).setValue(double(b * 35 + k));
                sheet.cells(r, 2).setValue(QStringLiteral("HB9X%1").arg(b * 35 + k));
            }
            for (int k = 0; k < 2; ++k, ++r) sheet.rows(QStringLiteral("%1:%1").arg(r)).setRowHeight(13);
        }
    }
    void pagina()
    {
        PageSetup ps = sheet.pageSetup();
        ps.setOrientation(xlLandscape);
        ps.setTopMargin(Application::inchesToPoints(0.590551181102362));
        ps.setBottomMargin(Application::inchesToPoints(0.511811023622047));
        ps.setRightFooter(QStringLiteral("pag. &P di &N"));
        ps.setKeepBlocks(true);
    }
    // A block of 41 rows that fits a page at 88%, and beside and under it a block of 60 rows
    // (780 pt) that needs less than 78%: the sheet's two print areas.
    PageSetup dueAree()
    {
        blocchi(1);
        for (int k = 0; k < 60; ++k) {
            sheet.rows(QStringLiteral("%1:%1").arg(42 + k)).setRowHeight(13);
            sheet.cells(42 + k, 4).setValue(QStringLiteral("stat %1").arg(k + 1));
        }
        pagina();
        PageSetup ps = sheet.pageSetup();
        ps.setPrintArea(QStringLiteral("$A$1:$B$41,$D$42:$D$101"));
        ps.setKeepBlocks(true, 78);
        return ps;
    }

    test::CartellaTemporanea dir;
    Application app = Application::create();
    Workbook book = app.workbooks().add();
    Worksheet sheet = book.sheets().item(1);
};

}  // namespace

TEST_F(PagineABlocchi, OgniBloccoSullaSuaPagina)
{
    // Three blocks of 589 pt: each on a page of its own, at the scale that fits one to its
    // last row with ink (516 x 0.97 / 563 = 88%: the closing rows print nothing); at the
    // spreadsheet's own 100% each would run onto a second page.
    blocchi(3);
    pagina();
    EXPECT_EQ(sheet.pageSetup().printedZoom(), 88);
    EXPECT_EQ(sheet.pageSetup().printedPages(), 3);
    sheet.pageSetup().setKeepBlocks(false);
    EXPECT_EQ(sheet.pageSetup().printedZoom(), 100);
    EXPECT_EQ(sheet.pageSetup().printedPages(), 6);
}

TEST_F(PagineABlocchi, LeColonneSullaLarghezzaDellaPagina)
{
    // Ten rows of twenty columns on A4 landscape, 741.1 pt between the spreadsheet's usual
    // margins. The scale fits the columns with 1% to spare, never above the sheet's zoom;
    // columns too wide even at the smallest scale print in bands of columns at the sheet's
    // zoom, with no page for a band that holds nothing.
    struct Caso {
        const char* nome;
        double larghezza;  // of each column, in characters
        int zoom;          // the sheet's
        int colonnePiene;  // columns with values, from A; the last one, T, has values too
        int zoomAtteso;
        int pagineAttese;
    };
    const Caso casi[] = {
        // 20 x 42 pt = 840 pt: 741.1 x 0.99 / 840 = 87.3%.
        {"a little wider than the page", 8.43, 100, 20, 87, 1},
        // At its zoom of 87% the columns take 730.8 pt, 1.4% short of the page: the zoom stays.
        {"fits at the sheet's zoom", 8.43, 87, 20, 87, 1},
        // 20 x 84.75 pt = 1695 pt would need 43%: bands of 8, 8 and 4 columns at 100%.
        {"too wide for the smallest scale", 18, 100, 20, 100, 3},
        // The same with values in A:G and in T: the band I:P holds nothing and has no page.
        {"too wide, a band without values", 18, 100, 7, 100, 2},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Workbook b = app.workbooks().add();
        Worksheet f = b.sheets().item(1);
        f.columns(QStringLiteral("A:T")).setColumnWidth(c.larghezza);
        for (int r = 1; r <= 10; ++r)
            for (int k = 1; k <= 20; ++k)
                if (k <= c.colonnePiene || k == 20) f.cells(r, k).setValue(double(r * 100 + k));
        PageSetup ps = f.pageSetup();
        ps.setOrientation(xlLandscape);
        ps.setZoom(c.zoom);
        ps.setKeepBlocks(true, 50);
        EXPECT_EQ(ps.printedZoom(), c.zoomAtteso);
        EXPECT_EQ(ps.printedPages(), c.pagineAttese);
        b.close();
    }
}

TEST_F(PagineABlocchi, UnBloccoTroppoLungoSiTagliaTraDueRighe)
{
    // One block of 4 title rows and 200 ranked rows (2708 pt): below the smallest scale, it is
    // cut; no page ends on the title, every page after the first opens with the block's
    // headings (its last title row) over its ranked rows.
    blocchi(1, 200);
    pagina();
    sheet.pageSetup().setKeepBlocks(true, 50);
    EXPECT_EQ(sheet.pageSetup().printedZoom(), 100);
    const QString pdf = dir(QStringLiteral("lungo.pdf"));
    sheet.exportAsFixedFormat(xlTypePDF, pdf);
    const std::vector<test::PaginaPdf> pagine = test::leggiPaginePdf(pdf);
    ASSERT_EQ(int(pagine.size()), sheet.pageSetup().printedPages());
    ASSERT_GE(pagine.size(), 5u);
    for (size_t i = 0; i < pagine.size(); ++i) {
        const std::vector<test::RigaPdf>& righe = pagine[i].righe;
        ASSERT_GE(righe.size(), 3u);
        EXPECT_TRUE(righe[righe.size() - 2].testo().contains(QLatin1String("HB9X"))) << i;
        if (i > 0) {
            EXPECT_EQ(righe[0].testo(), QStringLiteral("VE.L.K. title 1.4")) << i;
            EXPECT_TRUE(righe[1].testo().contains(QLatin1String("HB9X"))) << i;
        }
    }
}

TEST_F(PagineABlocchi, LaCodaDiUnBloccoNonRestaSolaSullaPagina)
{
    // A block one to four rows longer than a page holds (30 ranked rows at 100% after the
    // 108 pt of the title, 500 pt of the page kept for them) with its legend under it: the cut
    // moves up so that four rows at least go over with the legend, under the headings.
    for (int oltre : {1, 2, 3, 4}) {
        SCOPED_TRACE(oltre);
        Workbook b = app.workbooks().add();
        Worksheet f = b.sheets().item(1);
        const double alte[] = {50, 25, 18, 15};
        for (int t = 0; t < 4; ++t) {
            f.rows(QStringLiteral("%1:%1").arg(t + 1)).setRowHeight(alte[t]);
            f.cells(t + 1, 1).setValue(QStringLiteral("title %1").arg(t + 1));
        }
        const int righe = 30 + oltre;
        for (int k = 1; k <= righe; ++k) {
            f.rows(QStringLiteral("%1:%1").arg(k + 4)).setRowHeight(13);
            f.cells(k + 4, 1).setValue(double(k));
            f.cells(k + 4, 2).setValue(QStringLiteral("HB9X%1").arg(k));
        }
        f.cells(righe + 5, 3).setValue(QStringLiteral("legend"));
        PageSetup ps = f.pageSetup();
        ps.setOrientation(xlLandscape);
        ps.setTopMargin(Application::inchesToPoints(0.590551181102362));
        ps.setBottomMargin(Application::inchesToPoints(0.511811023622047));
        ps.setPrintTitleRows(QStringLiteral("$4:$4"));
        ps.setKeepBlocks(true, 100);
        const QString pdf = dir(QStringLiteral("coda%1.pdf").arg(oltre));
        f.exportAsFixedFormat(xlTypePDF, pdf);
        const std::vector<test::PaginaPdf> pagine = test::leggiPaginePdf(pdf);
        ASSERT_EQ(pagine.size(), 2u);
        int ultime = 0;
        for (const test::RigaPdf& r : pagine[1].righe) ultime += r.testo().contains(QLatin1String(" HB9X"));
        EXPECT_EQ(ultime, std::max(oltre, 4));
        EXPECT_EQ(pagine[1].righe.front().testo(), QStringLiteral("title 4"));
        b.close();
    }
}

TEST_F(PagineABlocchi, UnaStampaAScalaPropriaPerLUltimaArea)
{
    // Two print areas: a block of 41 rows that fits a page at 88%, and beside and under it a
    // block of 60 rows that needs 70%. The PDF prints each at its own scale, the second on a
    // page of its own; the saved workbook has one scale, the first area's, at which the second
    // takes two pages.
    PageSetup ps = dueAree();
    ps.setAreaOwnScale(2, 10);
    EXPECT_EQ(ps.printedZoom(), 88);
    EXPECT_EQ(ps.printedPages(), 3);
    const QString pdf = dir(QStringLiteral("aree.pdf"));
    sheet.exportAsFixedFormat(xlTypePDF, pdf);
    const std::vector<test::PaginaPdf> pagine = test::leggiPaginePdf(pdf);
    ASSERT_EQ(pagine.size(), 2u);
    const auto altezza = [](const test::RigaPdf& r) { return r.y1 - r.y0; };
    EXPECT_NEAR(altezza(pagine[0].righe[5]), 8.9 * 0.88, 0.2);  // Arial 8 measures 8.9 pt
    EXPECT_LT(altezza(pagine[1].righe[0]), 8.9 * 0.78);
    EXPECT_EQ(std::count_if(pagine[1].righe.begin(), pagine[1].righe.end(),
                            [](const test::RigaPdf& r) { return r.testo().startsWith(QLatin1String("stat")); }),
              60);
    // A new print area prints at the sheet's one scale again.
    ps.setPrintArea(QStringLiteral("$A$1:$B$41,$D$42:$D$101"));
    sheet.exportAsFixedFormat(xlTypePDF, pdf);
    EXPECT_EQ(test::leggiPaginePdf(pdf).size(), 3u);
}

TEST_F(PagineABlocchi, UnaStampaAScalaPropriaSuPaginaVerticale)
{
    // The block of 60 rows (780 pt) on a portrait page of its own prints larger than the
    // landscape one would hold it (64 %): 762 x 0.97 / 780 = 94 %. The sheet's pages stay
    // landscape, and the saved workbook keeps the sheet's one scale and orientation.
    PageSetup ps = dueAree();
    ps.setAreaOwnScale(2, 10, xlPortrait);
    EXPECT_EQ(ps.orientation(), xlLandscape);
    EXPECT_EQ(ps.printedZoom(), 88);
    EXPECT_EQ(ps.printedPages(), 3);
    const QString pdf = dir(QStringLiteral("verticale.pdf"));
    sheet.exportAsFixedFormat(xlTypePDF, pdf);
    const std::vector<test::PaginaPdf> pagine = test::leggiPaginePdf(pdf);
    ASSERT_EQ(pagine.size(), 2u);
    EXPECT_GT(pagine[0].larghezza, pagine[0].altezza);
    EXPECT_LT(pagine[1].larghezza, pagine[1].altezza);
    EXPECT_NEAR(pagine[1].righe[0].y1 - pagine[1].righe[0].y0, 8.9 * 0.94, 0.2);
    // Its footer at the foot of the portrait page, below the last row.
    const test::RigaPdf& piede = pagine[1].righe.back();
    EXPECT_TRUE(piede.testo().endsWith(QStringLiteral("pag. 2 di 2"))) << piede.testo().toStdString();
    EXPECT_GT(piede.y0, 800);
    EXPECT_TRUE(pagine[1].righe[pagine[1].righe.size() - 2].testo().startsWith(QStringLiteral("stat 60")));
}

TEST_F(PagineABlocchi, LaCartellaSalvataHaLeStessePagine)
{
    // The scale and every page start of the plan are saved: the first block's break, the
    // second's manual one; and the rows repeated at the top of the pages, for which every page
    // after the first keeps room (516 x 0.97 / (563 + 15) = 86%).
    blocchi(2);
    pagina();
    sheet.pageSetup().setPrintTitleRows(QStringLiteral("$4:$4"));
    EXPECT_EQ(sheet.pageSetup().printTitleRows(), QStringLiteral("$4:$4"));
    const QString xlsx = dir(QStringLiteral("blocchi.xlsx"));
    book.saveAs(xlsx);
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), xlsx, QStringLiteral("xl/worksheets/sheet1.xml")});
    if (!unzip.waitForFinished(30000)) GTEST_SKIP() << "unzip missing";
    const QString xml = QString::fromUtf8(unzip.readAllStandardOutput());
    EXPECT_TRUE(xml.contains(QRegularExpression(QStringLiteral("<pageSetup[^>]*scale=\"86\"")))) << xml.toStdString();
    EXPECT_TRUE(xml.contains(QStringLiteral("<rowBreaks count=\"1\" manualBreakCount=\"1\"><brk id=\"41\""))) << xml.toStdString();
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), xlsx, QStringLiteral("xl/workbook.xml")});
    ASSERT_TRUE(unzip.waitForFinished(30000));
    EXPECT_TRUE(QString::fromUtf8(unzip.readAllStandardOutput()).contains(QStringLiteral("_xlnm.Print_Titles")));
}

TEST_F(PagineABlocchi, LeInterruzioniSeguonoLeRigheCopiate)
{
    // Rows copied whole keep their manual breaks where they are pasted.
    blocchi(2);
    Worksheet altro = book.sheets().add(sheet);
    sheet.rows(QStringLiteral("1:82")).copy();
    altro.select();
    altro.rows(QStringLiteral("11:11")).select();
    altro.paste();
    EXPECT_EQ(altro.hPageBreaks().rows(), std::vector<int>({52}));
}

TEST_F(PagineABlocchi, UnNumeroTroppoLargoSiRestringe)
{
    sheet.columns(QStringLiteral("A")).setColumnWidth(5);
    sheet.cells(1, 1).setValue(123456.0);
    sheet.cells(1, 1).setNumberFormat(QStringLiteral("#,##0"));
    sheet.cells(2, 1).setValue(654321.0);
    sheet.cells(2, 1).setNumberFormat(QStringLiteral("#,##0"));
    sheet.cells(2, 1).setShrinkToFit(true);
    const QString pdf = dir(QStringLiteral("numeri.pdf"));
    sheet.exportAsFixedFormat(xlTypePDF, pdf);
    const QString testo = test::testoPdf(pdf);
    EXPECT_TRUE(testo.contains(QStringLiteral("#"))) << testo.toStdString();  // as the spreadsheet shows it
    EXPECT_TRUE(testo.contains(QStringLiteral("654.321"))) << testo.toStdString();
}

TEST_F(PagineABlocchi, UnTestoLungoSiRestringeOVaACapoInUnaRigaAltaQuantoBasta)
{
    // A call longer than its column shrinks to fit, its trailing blanks not counted; the
    // words of a wrapped merged cell all print in a row as tall as textHeight() says, none
    // below the row's foot.
    sheet.columns(QStringLiteral("A")).setColumnWidth(10);
    sheet.cells(1, 1).setValue(QStringLiteral("HB9/DL1ABC/P"));
    sheet.cells(1, 1).setShrinkToFit(true);
    sheet.cells(2, 1).setValue(QStringLiteral("HB9ABC      "));
    sheet.cells(2, 1).setShrinkToFit(true);
    sheet.columns(QStringLiteral("B:J")).setColumnWidth(7);
    QStringList calls;
    for (int k = 0; k < 60; ++k) calls << QStringLiteral("HB9A%1").arg(k, 2, 10, QLatin1Char('0'));
    Range lungo = sheet.range(QStringLiteral("B4:J4"));
    lungo.merge();
    lungo.setWrapText(true);
    lungo.cells(1, 1).setValue(calls.join(QLatin1Char(' ')));
    const double una = sheet.range(QStringLiteral("B5")).rowHeight();
    const double alta = lungo.textHeight();
    EXPECT_GT(alta, 6 * una);
    sheet.rows(QStringLiteral("4:4")).setRowHeight(alta);
    sheet.rows(QStringLiteral("5:5")).setRowHeight(una);
    sheet.cells(5, 1).setValue(QStringLiteral("under"));
    const QString pdf = dir(QStringLiteral("testi.pdf"));
    sheet.exportAsFixedFormat(xlTypePDF, pdf);
    const std::vector<test::PaginaPdf> pagine = test::leggiPaginePdf(pdf);
    ASSERT_EQ(pagine.size(), 1u);
    double fondoRiga = -1, call = -1, altra = -1, piccola = -1;
    for (const test::RigaPdf& r : pagine[0].righe)
        for (const test::ParolaPdf& w : r.parole) {
            if (w.testo == QLatin1String("under")) fondoRiga = w.y0;
            if (w.testo == QLatin1String("HB9/DL1ABC/P")) call = w.x1 - w.x0;
            if (w.testo == QLatin1String("HB9ABC")) altra = w.y1 - w.y0;
            if (w.testo == QLatin1String("HB9/DL1ABC/P")) piccola = w.y1 - w.y0;
        }
    EXPECT_LE(call, sheet.range(QStringLiteral("A1")).width() - 2.9);
    EXPECT_NEAR(altra, 8.9, 0.1);  // Arial 8 at 100%
    EXPECT_LT(piccola, 8.5);
    int trovate = 0;
    for (const test::RigaPdf& r : pagine[0].righe)
        for (const test::ParolaPdf& w : r.parole)
            if (calls.contains(w.testo)) {
                ++trovate;
                EXPECT_LE(w.y1, fondoRiga) << w.testo.toStdString();
            }
    EXPECT_EQ(trovate, 60);
}

TEST_F(PagineABlocchi, NessunaPaginaTagliaUnDisegno)
{
    // A block without ranked rows, too tall for a page, with a drawing over rows 30 to 45:
    // the page whose room would end inside the drawing ends above it, and the drawing counts
    // among the cells that print.
    for (int r = 1; r <= 90; ++r) sheet.cells(r, 1).setValue(QStringLiteral("line %1").arg(r));
    const Range sopra = sheet.range(QStringLiteral("B30"));
    sheet.shapes().addShape(msoShapeCross, sopra.left(), sopra.top(), 60, 16 * sopra.height());
    pagina();
    sheet.pageSetup().setKeepBlocks(true, 100);
    EXPECT_EQ(sheet.usedRange().address(), QStringLiteral("$A$1:$C$90"));
    const QString xlsx = dir(QStringLiteral("disegno.xlsx"));
    book.saveAs(xlsx);
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), xlsx, QStringLiteral("xl/worksheets/sheet1.xml")});
    if (!unzip.waitForFinished(30000)) GTEST_SKIP() << "unzip missing";
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("<brk id=\"(\\d+)\"")).match(QString::fromUtf8(unzip.readAllStandardOutput()));
    ASSERT_TRUE(m.hasMatch());
    EXPECT_EQ(m.captured(1).toInt(), 29);
}
