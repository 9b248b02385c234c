// Pages that keep a sheet's blocks whole: the scale and the page starts the print plan finds,
// the same pages in the PDF and in the saved workbook, manual breaks going with copied rows,
// and numbers shrunk to fit instead of printed as "###".

#include <QProcess>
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
    // cut; no page ends on the title, none starts with fewer than two rows before the next cut.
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
        // The first line of every page after the first is a ranked row, the last one too.
        const std::vector<test::RigaPdf>& righe = pagine[i].righe;
        ASSERT_GE(righe.size(), 3u);
        EXPECT_TRUE(righe[righe.size() - 2].testo().contains(QLatin1String("HB9X"))) << i;
        if (i > 0) {
            EXPECT_TRUE(righe[0].testo().contains(QLatin1String("HB9X"))) << i;
        }
    }
}

TEST_F(PagineABlocchi, LaCartellaSalvataHaLeStessePagine)
{
    // The scale and every page start of the plan are saved: the first block's break, the
    // second's manual one.
    blocchi(2);
    pagina();
    const QString xlsx = dir(QStringLiteral("blocchi.xlsx"));
    book.saveAs(xlsx);
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), xlsx, QStringLiteral("xl/worksheets/sheet1.xml")});
    if (!unzip.waitForFinished(30000)) GTEST_SKIP() << "unzip missing";
    const QString xml = QString::fromUtf8(unzip.readAllStandardOutput());
    EXPECT_TRUE(xml.contains(QRegularExpression(QStringLiteral("<pageSetup[^>]*scale=\"88\"")))) << xml.toStdString();
    EXPECT_TRUE(xml.contains(QStringLiteral("<rowBreaks count=\"1\" manualBreakCount=\"1\"><brk id=\"41\""))) << xml.toStdString();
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
