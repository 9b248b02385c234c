// Export of a sheet as PDF, read back with the poppler tools.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "sample_workbook.h"
#include "strumenti_esterni.h"
#include "testutil.h"

using namespace velk;
using namespace velk::xl;

namespace {

struct Word {
    double xMin, yMin, xMax, yMax;
    QString text;
};

// Words of a page with their boxes in points, from pdftotext -bbox.
std::vector<Word> wordsOf(const QString& pdf, int page)
{
    const QString html = test::esegui(
        QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(page),
                                      QStringLiteral("-l"), QString::number(page), pdf, QStringLiteral("-")});
    static const QRegularExpression re(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    std::vector<Word> out;
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        out.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                       m.captured(4).toDouble(), m.captured(5)});
    }
    return out;
}

QString pdfInfo(const QString& pdf)
{
    return test::esegui(QStringLiteral("pdfinfo"), {pdf});
}

struct EsportazionePdf : ::testing::Test {
    void SetUp() override
    {
        if (!test::programmaPresente(QStringLiteral("pdfinfo")) || !test::programmaPresente(QStringLiteral("pdftotext")))
            GTEST_SKIP() << "poppler-utils missing";
    }
    test::CartellaTemporanea dir;
    Application app = Application::create();
    Workbook book = app.workbooks().add();
    Worksheet sheet = book.sheets().item(1);
};

}  // namespace

TEST_F(EsportazionePdf, DueAreeDiStampaEUnaInterruzioneManuale)
{
    sheet.setName(QStringLiteral("5HB-Single"));
    test::buildTwoAreaSheet(app, sheet);
    sheet.exportAsFixedFormat(xlTypePDF, dir(QStringLiteral("5HB Classifica Mese di gennaio 2021")));
    const QString pdf = dir(QStringLiteral("5HB Classifica Mese di gennaio 2021.pdf"));
    ASSERT_TRUE(QFile::exists(pdf));

    const QString info = pdfInfo(pdf);
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\n")))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+842 x 595 pts \\(A4\\)"))))
        << info.toStdString();

    // Page 1: rows 1-24 of the block; page 2 from the manual break at row 25 to 40; page 3 the table.
    const QString p1 = test::esegui(QStringLiteral("pdftotext"),
                                        {QStringLiteral("-layout"), QStringLiteral("-f"), QStringLiteral("1"),
                                         QStringLiteral("-l"), QStringLiteral("1"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(p1.contains(QStringLiteral("Category 5HB - 2,3 GHz - January 2021")) ||
                p1.contains(QStringLiteral("Category  5HB - 2,3 GHz - January 2021")))
        << p1.toStdString();
    EXPECT_TRUE(p1.contains(QStringLiteral("BAND-") + test::callOf(24).trimmed()));
    EXPECT_FALSE(p1.contains(QStringLiteral("BAND-") + test::callOf(25).trimmed()));
    EXPECT_TRUE(p1.contains(QStringLiteral("49.378")));  // 50000 - 2 * 311 in "#,##0"
    EXPECT_TRUE(p1.contains(QStringLiteral("pag. 3 di 5")));
    const QString all = test::esegui(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    const QStringList pages = all.split(QLatin1Char('\f'));
    ASSERT_GE(pages.size(), 3);
    EXPECT_TRUE(pages[1].contains(QStringLiteral("BAND-") + test::callOf(25).trimmed()));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("pag. 4 di 5")));
    EXPECT_FALSE(pages[1].contains(QStringLiteral("OVER-")));
    EXPECT_TRUE(pages[2].contains(QStringLiteral("Overall ranking 5HB")));
    EXPECT_TRUE(pages[2].contains(QStringLiteral("OVER-") + test::callOf(19).trimmed()));
    EXPECT_TRUE(pages[2].contains(QStringLiteral("pag. 5 di 5")));

    // Margins: the block starts below the top margin of 1.5 cm, is centred across the page
    // (no side margins), and the footer stands above the bottom edge by its footer margin.
    const std::vector<Word> words = wordsOf(pdf, 1);
    ASSERT_FALSE(words.empty());
    double top = 1e9, left = 1e9, right = 0, footerBottom = 0;
    for (const Word& w : words) {
        if (w.text == QLatin1String("pag.")) footerBottom = w.yMax;
        else top = std::min(top, w.yMin);
        if (w.text.startsWith(QLatin1String("BAND-"))) {
            left = std::min(left, w.xMin);
            right = std::max(right, w.xMax);
        }
    }
    EXPECT_GE(top, 42.5);
    EXPECT_LT(top, 42.5 + 30);
    EXPECT_LE(footerBottom, 595.28 - 22.68 + 1);
    EXPECT_GT(footerBottom, 595.28 - 22.68 - 12);
    // Columns A:R are 990 pixels (742.5 pt) wide; centred on 841.89 pt the block starts at 49.7.
    // Column B starts 29 pixels (21.75 pt) further, its text 1.5 pt inside.
    EXPECT_NEAR(left, 49.7 + 21.75 + 1.5, 1.0);

    if (test::programmaPresente(QStringLiteral("pdftoppm"))) {
        // VELK_SPREADSHEET_OUT keeps the pictures of the pages for a person to look at.
        const QString keep = qEnvironmentVariable("VELK_SPREADSHEET_OUT");
        const QString out = keep.isEmpty() ? dir(QStringLiteral("page")) : keep + QStringLiteral("/due-aree");
        test::esegui(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                                                      QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                                      QStringLiteral("1"), QStringLiteral("-singlefile"), pdf, out});
        EXPECT_TRUE(QFile::exists(out + QStringLiteral(".png")));
    }
}

TEST_F(EsportazionePdf, FoglioDiClassificaConBloccoDiPagina)
{
    sheet.setName(QStringLiteral("2HB-144"));
    test::buildRankingSheet(app, sheet, 70);
    const QString pdf = dir(QStringLiteral("2HB.pdf"));
    sheet.exportAsFixedFormat(xlTypePDF, pdf);
    // Landscape A4 holds the title rows (115 pt) and 36 station rows of 11.25 pt; then page 2
    // runs to the manual break above row 67, and page 3 starts with the copied title rows.
    const QString info = pdfInfo(pdf);
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\n")))) << info.toStdString();
    const QString all = test::esegui(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    const QStringList pages = all.split(QLatin1Char('\f'));
    ASSERT_GE(pages.size(), 3);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("VE.L.K.")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("pag. 1 di 3")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Data contest = 2021.01.05")));
    EXPECT_TRUE(pages[0].contains(test::callOf(36).trimmed()));
    EXPECT_FALSE(pages[0].contains(test::callOf(37).trimmed()));
    EXPECT_TRUE(pages[1].contains(test::callOf(60).trimmed()));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("( * = QSO Error )")));
    EXPECT_TRUE(pages[2].contains(QStringLiteral("VE.L.K.")));  // the copied title rows
    EXPECT_TRUE(pages[2].contains(QStringLiteral("Total")));
    EXPECT_TRUE(pages[2].contains(test::callOf(61).trimmed()));
    EXPECT_TRUE(pages[2].contains(QStringLiteral("( * = QSO Error )")));
    EXPECT_TRUE(pages[2].contains(QStringLiteral("pag. 3 di 3")));
    if (qEnvironmentVariableIsSet("VELK_SPREADSHEET_OUT"))
        test::esegui(QStringLiteral("pdftoppm"),
                         {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"), pdf,
                          qEnvironmentVariable("VELK_SPREADSHEET_OUT") + QStringLiteral("/classifica")});
}

TEST_F(EsportazionePdf, UnBordoAppartieneAllaPaginaDellaSuaRiga)
{
    if (!test::programmaPresente(QStringLiteral("pdftoppm"))) GTEST_SKIP() << "pdftoppm missing";
    // Rows 1-29 on page 1, a manual break, then a block whose first row has a top border (the
    // copied head of a page). Only D29 has a bottom border of its own.
    PageSetup ps = sheet.pageSetup();
    for (auto set : {&PageSetup::setLeftMargin, &PageSetup::setTopMargin, &PageSetup::setRightMargin,
                     &PageSetup::setBottomMargin})
        (ps.*set)(36);
    for (int r = 1; r <= 40; ++r) sheet.cells(r, 1).setValue(r);
    sheet.range(QStringLiteral("A30:J30")).borders(xlEdgeTop).setLineStyle(xlContinuous);
    sheet.range(QStringLiteral("A30:J30")).borders(xlEdgeTop).setWeight(xlMedium);
    sheet.range(QStringLiteral("D29")).borders(xlEdgeBottom).setLineStyle(xlContinuous);
    sheet.range(QStringLiteral("D29")).borders(xlEdgeBottom).setWeight(xlMedium);
    sheet.range(QStringLiteral("J40")).setValue(QStringLiteral("end"));
    sheet.hPageBreaks().add(sheet.range(QStringLiteral("A30")));
    const QString pdf = dir(QStringLiteral("righe.pdf"));
    sheet.exportAsFixedFormat(xlTypePDF, pdf);
    auto page = [&](int n) {
        const QString stem = dir(QStringLiteral("righe-%1").arg(n));
        test::esegui(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("72"),
                                                  QStringLiteral("-f"), QString::number(n), QStringLiteral("-l"),
                                                  QString::number(n), QStringLiteral("-singlefile"), pdf, stem});
        return QImage(stem + QStringLiteral(".png"));
    };
    auto dark = [](const QImage& img, int x, int y0, int y1) {
        for (int y = y0; y <= y1; ++y)
            if (qGray(img.pixel(x, y)) < 160) return true;
        return false;
    };
    const QImage first = page(1), second = page(2);
    ASSERT_FALSE(first.isNull());
    ASSERT_FALSE(second.isNull());
    // The foot of page 1 (36 + 29 * 11.25 points): no line under column B, D29's own line under D.
    const int foot = int(36 + 29 * 11.25);
    EXPECT_FALSE(dark(first, 36 + 42 + 20, foot - 2, foot + 2));
    EXPECT_TRUE(dark(first, 36 + 3 * 42 + 20, foot - 2, foot + 2));
    // Page 2 starts with row 30 and its top line; D29's line is not repeated there.
    EXPECT_TRUE(dark(second, 36 + 42 + 20, 34, 38));
    EXPECT_TRUE(dark(second, 36 + 3 * 42 + 20, 34, 38));
}
