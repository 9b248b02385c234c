// The drawings of a statistics sheet, each on a new sheet of the engine: the squares map and
// its rule, the frame, the title, the totals row, the colours of the worked squares and of
// the longest QSO, the squares activity table, the outlines and their node table.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSet>
#include <cmath>
#include <gtest/gtest.h>

#include "contest/righe_librerie.h"
#include "contest/statistica_banda.h"
#include "contest/vb.h"
#include "strumenti_esterni.h"
#include "testutil.h"
#include "workbooks/contorni_mappa.h"
#include "workbooks/disegni_statistica.h"

using namespace velk;
using namespace velk::xl;

namespace {

// Tests the statistics sheet's drawing routines on the spreadsheet engine's sheets. The fixture
// opens a workbook whose standard font is Arial 8 and selects its first sheet. Each test then
// calls one routine and reads back cell values, fonts, fills, borders, merges, row heights and the
// selection it leaves. Tests that run several cases add a sheet per case, so drawings and fills of
// one case cannot reach the next. The square-to-cell rule and the outline node tables are checked
// without a sheet. The last test saves the workbook and checks the outlines' embedded pictures
// pixel by pixel through Python.
struct FoglioNuovo : ::testing::Test {
    FoglioNuovo()
    {
        app.setStandardFont(QStringLiteral("Arial"));
        app.setStandardFontSize(8);
        book = app.workbooks().add();
        // Sheet 1 is selected so that routines given only the application draw on it.
        foglio = book.sheets().item(1);
        foglio.select();
    }
    Application app = Application::create();
    Workbook book;
    Worksheet foglio;
};

// The name of a cell of the map's columns A to P.
QString cella(int r, int c)
{
    // Builds the column letter as 'A' + c - 1, which holds only for columns 1 to 26; the map uses
    // 1 to 16, e.g. (27, 8) gives "H27".
    return QStringLiteral("%1%2").arg(QChar('A' + c - 1)).arg(r);
}

// The map cells with a fill: "H27:6" for a colour index, "G26:red" for red.
QStringList colorate(Worksheet foglio)
{
    // Scans the map row by row, left to right, so the list comes in that order and tests compare
    // it as an ordered list.
    QStringList out;
    for (int r = kPrimaRigaMappa; r <= kUltimaRigaMappa; ++r)
        for (int c = 1; c <= kColonneMappa; ++c) {
            Interior in = foglio.cells(r, c).interior();
            // Cells without a fill are skipped; red is tested before the colour index, so a red
            // cell never shows up as an index.
            if (in.colorIndex() == xlNone) continue;
            out << cella(r, c) + (in.color() == rgb(255, 0, 0) ? QStringLiteral(":red")
                                                                : QStringLiteral(":%1").arg(in.colorIndex()));
        }
    return out;
}

QString rigaDx(const QString& stazione, const QString& collegato)
{
    // A QSO DX line between a station in square stazione and one in collegato. Two letters extend
    // each square into a six-character locator, e.g. JN36 into JN36AA and JN78 into JN78BB.
    return rigaQsoDx(stazione + QStringLiteral("AA"),
                     *rigaLibreria(QStringLiteral("HB9ABC"), QStringLiteral("DL1XYZ"), collegato + QStringLiteral("BB"),
                                   QStringLiteral("500"), QStringLiteral("59")));
}

}  // namespace

// Each square maps to one cell and back; row 0 marks a square the rule must reject.
TEST(SquaresDellaMappa, CellaDiOgniSquareESquareDiOgniCella)
{
    const struct {
        const char* square;
        // In these cases the map runs from row 18 to 37 and from column 1 to 16, e.g. JO04 at D18
        // and KM25 at P37.
        int riga, colonna;  // 0: no cell
    } casi[] = {{"JN45", 27, 8}, {"KM19", 33, 15}, {"IO74", 18, 1}, {"JO04", 18, 4}, {"KO24", 18, 16},
                {"KN00", 32, 14}, {"JN99", 23, 13}, {"IM75", 37, 1}, {"KM25", 37, 16}, {"IO70", 22, 1},
                {"KM29", 33, 16}, {"JN00", 32, 4}, {"JN09", 23, 4}, {"JM59", 33, 9}, {"JM05", 37, 4},
                {"JO55", 0, 0}, {"IN67", 0, 0}, {"KN34", 0, 0}, {"JM04", 0, 0}, {"IN69", 0, 0}, {"JO05", 0, 0},
                {"KN30", 0, 0}, {"HN45", 0, 0}, {"JP00", 0, 0}, {"jn45", 0, 0}, {"JN4", 0, 0}, {"JN45A", 0, 0},
                {"", 0, 0}};
    // For each accepted square, both directions of the rule are checked: cellaSquare gives the
    // cell, and squareDiCella returns the same square.
    for (const auto& c : casi) {
        const auto cella = cellaSquare(QString::fromLatin1(c.square));
        if (c.riga == 0) {
            EXPECT_FALSE(cella.has_value()) << c.square;
            continue;
        }
        ASSERT_TRUE(cella.has_value()) << c.square;
        EXPECT_EQ(*cella, std::make_pair(c.riga, c.colonna)) << c.square;
        EXPECT_EQ(squareDiCella(c.riga, c.colonna), QString::fromLatin1(c.square));
    }
    // 320 different squares of four characters, each found again by the rule.
    QSet<QString> visti;
    // Every map cell yields a four-character square that maps back to the same cell; all are
    // distinct, 20 rows by 16 columns.
    for (int r = kPrimaRigaMappa; r <= kUltimaRigaMappa; ++r)
        for (int c = 1; c <= kColonneMappa; ++c) {
            const QString s = squareDiCella(r, c);
            EXPECT_EQ(s.size(), 4);
            EXPECT_EQ(cellaSquare(s), std::make_pair(r, c)) << s.toStdString();
            visti.insert(s);
        }
    EXPECT_EQ(visti.size(), 320);
    // One row above the map and one column past it give no square.
    EXPECT_TRUE(squareDiCella(17, 1).isEmpty());
    EXPECT_TRUE(squareDiCella(18, 17).isEmpty());
}

// The frame, title rows and total boxes of a statistics sheet, drawn on a workbook of its own.
TEST_F(FoglioNuovo, CorniceColonneRigheTitoliERiquadri)
{
    // A standard font of its own tells what the frame set from what it left.
    Application a = Application::create();
    a.setStandardFont(QStringLiteral("Calibri"));
    a.setStandardFontSize(11);
    Workbook b = a.workbooks().add();
    Worksheet f = b.sheets().item(1);
    f.select();
    // Columns are formatted before the title text is set and before D13:E13 is merged, so the
    // later steps meet both.
    formatta_colonne_stat(a, f);
    f.range(QStringLiteral("A2")).setValue(QStringLiteral("Category  1HB - 50  MHz - March 2024"));
    // Merged beforehand so that the check below proves drawing the boxes undoes the merge.
    f.range(QStringLiteral("D13:E13")).merge();
    formatta_righe_titolo_stat(f);
    // Given only the application; the checks read f, the sheet selected above.
    riquadri_totali_stat(a);

    // Columns A to AZ are set to width 7, while BA keeps the engine's default of 8.43.
    EXPECT_EQ(f.range(QStringLiteral("A1")).columnWidth(), 7);
    EXPECT_EQ(f.range(QStringLiteral("AZ1")).columnWidth(), 7);
    EXPECT_NEAR(f.range(QStringLiteral("BA1")).columnWidth(), 8.43, 1e-9);
    // A1 and AZ200 are corners of the formatted range, and AZ201 and BA1 lie just outside it,
    // where the Calibri standard font remains.
    for (const char* c : {"A1", "AZ200"}) {
        EXPECT_EQ(f.range(QString::fromLatin1(c)).font().name(), QStringLiteral("Arial")) << c;
        EXPECT_EQ(f.range(QString::fromLatin1(c)).font().size(), 8) << c;
        EXPECT_EQ(f.range(QString::fromLatin1(c)).horizontalAlignment(), xlCenter) << c;
    }
    for (const char* c : {"AZ201", "BA1"}) {
        EXPECT_EQ(f.range(QString::fromLatin1(c)).font().name(), QStringLiteral("Calibri")) << c;
        EXPECT_EQ(f.range(QString::fromLatin1(c)).font().size(), 11) << c;
    }
    EXPECT_EQ(f.range(QStringLiteral("K10")).font().name(), QStringLiteral("Arial Narrow"));
    EXPECT_EQ(f.range(QStringLiteral("K10")).font().size(), 8);
    // Rows 5 to 250 are 11.25 high, and row 251 keeps 15.
    const std::pair<int, double> altezze[] = {{1, 50}, {2, 25}, {3, 18}, {5, 11.25}, {250, 11.25}, {251, 15}};
    for (const auto& [r, h] : altezze) EXPECT_EQ(f.rows(r).rowHeight(), h) << r;
    EXPECT_TRUE(f.range(QStringLiteral("A4")).wrapText());

    EXPECT_EQ(f.range(QStringLiteral("A2")).mergeArea().address(), QStringLiteral("$A$2:$R$2"));
    EXPECT_EQ(f.range(QStringLiteral("A3")).mergeArea().address(), QStringLiteral("$A$3:$R$3"));
    Font titolo = f.range(QStringLiteral("A2")).font();
    EXPECT_EQ(titolo.color(), rgb(255, 0, 0));
    EXPECT_EQ(titolo.size(), 14);
    EXPECT_FALSE(titolo.bold());
    EXPECT_EQ(f.range(QStringLiteral("A2")).horizontalAlignment(), xlCenter);
    EXPECT_EQ(f.range(QStringLiteral("A3")).font().size(), 10);

    // Every side of every cell of the boxes is a thin line; D13:G13 four cells.
    const struct {
        int r1, c1, r2, c2;
    } riquadri[] = {{10, 2, 12, 4}, {10, 9, 13, 11}, {10, 13, 13, 15}, {13, 2, 13, 7}};
    for (const auto& q : riquadri)
        for (int r = q.r1; r <= q.r2; ++r)
            for (int c = q.c1; c <= q.c2; ++c)
                for (int lato : {xlEdgeLeft, xlEdgeTop, xlEdgeBottom, xlEdgeRight}) {
                    const Border b = f.cells(r, c).borders(lato);
                    EXPECT_EQ(b.lineStyle(), xlContinuous) << r << "," << c << " " << lato;
                    EXPECT_EQ(b.weight(), xlThin) << r << "," << c << " " << lato;
                }
    for (const char* c : {"D13", "E13", "F13", "G13"})
        EXPECT_FALSE(f.range(QString::fromLatin1(c)).mergeCells()) << c;
    EXPECT_EQ(f.range(QStringLiteral("D13")).horizontalAlignment(), xlCenter);
    // The drawing leaves the last box, B13:G13, selected.
    EXPECT_EQ(a.selection().address(), QStringLiteral("$B$13:$G$13"));
}

TEST_F(FoglioNuovo, TitoloConESenzaAvvisoDiClassificaNonValida)
{
    // Without the warning, A1:R1 is merged, left empty and filled blue, with its font white, bold
    // and 20 points.
    titolo_foglio_stat(app, foglio, false);
    EXPECT_EQ(foglio.range(QStringLiteral("A1")).mergeArea().address(), QStringLiteral("$A$1:$R$1"));
    EXPECT_FALSE(foglio.range(QStringLiteral("A1")).value().isValid());
    EXPECT_EQ(foglio.range(QStringLiteral("A1")).interior().color(), rgb(65, 170, 241));
    Font f = foglio.range(QStringLiteral("A1")).font();
    EXPECT_TRUE(f.bold());
    EXPECT_EQ(f.size(), 20);
    EXPECT_EQ(f.color(), rgb(255, 255, 255));
    // Two corners and a middle cell of A1:R3, each thin on all four sides.
    for (const char* c : {"A1", "R3", "J2"})
        for (int lato : {xlEdgeLeft, xlEdgeTop, xlEdgeBottom, xlEdgeRight})
            EXPECT_EQ(foglio.range(QString::fromLatin1(c)).borders(lato).weight(), xlThin) << c << lato;
    EXPECT_EQ(app.selection().address(), QStringLiteral("$A$1:$R$3"));

    // The warning title is drawn on a second sheet, so the first one's fills and fonts cannot mix
    // in.
    Worksheet altro = book.sheets().item(2);
    altro.select();
    titolo_foglio_stat(app, altro, true);
    // With the warning, A1 carries the invalid-ranking text in black 14-point bold on yellow; rows
    // 2 and 3 become black and red.
    EXPECT_EQ(altro.range(QStringLiteral("A1")).value(),
              QVariant(QStringLiteral(" Classifica non valida. Controlli/ bonus non eseguiti a qualche call ")));
    Font g = altro.range(QStringLiteral("A1")).font();
    EXPECT_EQ(g.size(), 14);
    EXPECT_TRUE(g.bold());
    EXPECT_EQ(g.color(), rgb(0, 0, 0));
    EXPECT_EQ(altro.range(QStringLiteral("A1")).interior().color(), rgb(255, 255, 0));
    EXPECT_EQ(altro.range(QStringLiteral("A2")).interior().color(), rgb(0, 0, 0));
    EXPECT_EQ(altro.range(QStringLiteral("A3")).interior().color(), rgb(255, 0, 0));
}

TEST_F(FoglioNuovo, TabellaDelleAreeDiChiamata)
{
    tabella_aree_call(app, foglio);
    EXPECT_EQ(foglio.range(QStringLiteral("B4")).mergeArea().address(), QStringLiteral("$B$4:$O$4"));
    QStringList intestazioni;
    for (int c = 2; c <= 15; ++c) intestazioni << foglio.cells(5, c).value().toString();
    // Row 5 holds HB1 to HB9 in B to J; the five columns from K to O stay empty.
    EXPECT_EQ(intestazioni.join(QLatin1Char(',')), QStringLiteral("HB1,HB2,HB3,HB4,HB5,HB6,HB7,HB8,HB9,,,,,"));
    EXPECT_EQ(foglio.range(QStringLiteral("A6")).value(), QVariant(QStringLiteral("NO Log")));
    EXPECT_EQ(foglio.range(QStringLiteral("A7")).value(), QVariant(QStringLiteral("LOG")));
    EXPECT_EQ(foglio.range(QStringLiteral("A8")).value(), QVariant(QStringLiteral("Totali")));
    EXPECT_EQ(foglio.range(QStringLiteral("B5")).font().name(), QStringLiteral("Bookman Old Style"));
    EXPECT_TRUE(foglio.range(QStringLiteral("O5")).font().bold());
    EXPECT_EQ(foglio.range(QStringLiteral("O5")).interior().color(), rgb(255, 230, 153));  // gold lightened 60 %
    // Rows 5 and 8 are 17 high, and rows from 9 on are 13 high.
    for (int r : {5, 8}) EXPECT_EQ(foglio.rows(r).rowHeight(), 17);
    for (int r : {9, 150}) EXPECT_EQ(foglio.rows(r).rowHeight(), 13);
    // The line between rows 6 and 7 is a hairline, every other line of B5:O8 thin.
    EXPECT_EQ(foglio.range(QStringLiteral("C6")).borders(xlEdgeBottom).weight(), xlHairline);
    EXPECT_EQ(foglio.range(QStringLiteral("C7")).borders(xlEdgeTop).weight(), xlHairline);
    EXPECT_EQ(foglio.range(QStringLiteral("C7")).borders(xlEdgeBottom).weight(), xlThin);
    EXPECT_EQ(foglio.range(QStringLiteral("A6")).borders(xlEdgeLeft).weight(), xlThin);
    // Column A's labels have no left border on the totals row.
    EXPECT_EQ(foglio.range(QStringLiteral("A8")).borders(xlEdgeLeft).lineStyle(), xlLineStyleNone);
    EXPECT_EQ(app.selection().address(), QStringLiteral("$A$8"));
}

TEST_F(FoglioNuovo, MappaDegliSquaresERigaDeiTotali)
{
    // K13 is the number of calls in the air and D10 the number received. Row 52 holds them with
    // their ratios: I52 = D10 / K13 and N52 = K13 - D10, e.g. 30 / 120 = 0.25 and 120 - 30 = 90,
    // so O52 = 90 / 120 = 0.75.
    const struct {
        QVariant inAria, pervenuti;
        QVariant quota, nonPervenuti, quotaNon;
        const char* mostra;
    } casi[] = {{120.0, 30.0, 0.25, 90.0, 0.75, "25,0%"},
                {30.0, 30.0, 1.0, 0.0, 0.0, "100,0%"},
                {QVariant(), 30.0, QVariant(), -30.0, QVariant(), ""},
                {0.0, 0.0, QVariant(), 0.0, QVariant(), ""}};
    for (const auto& c : casi) {
        Worksheet f = book.sheets().add();
        f.range(QStringLiteral("K13")).setValue(c.inAria);
        f.range(QStringLiteral("D10")).setValue(c.pervenuti);
        // K10 is selected first; the drawing ends with A54 selected whatever the selection before.
        f.range(QStringLiteral("K10")).select();
        disegna_mappa_squares(app, f);
        EXPECT_EQ(f.range(QStringLiteral("D52")).value(), c.inAria);
        EXPECT_EQ(f.range(QStringLiteral("H52")).value(), c.pervenuti);
        EXPECT_EQ(f.range(QStringLiteral("I52")).value(), c.quota);
        EXPECT_EQ(f.range(QStringLiteral("N52")).value(), c.nonPervenuti);
        EXPECT_EQ(f.range(QStringLiteral("O52")).value(), c.quotaNon);
        // Shown as "25,0%", with a decimal comma, while the stored format is written as "0.0%".
        EXPECT_EQ(f.range(QStringLiteral("I52")).text(), QString::fromLatin1(c.mostra));
        EXPECT_EQ(f.range(QStringLiteral("O52")).numberFormat(), QStringLiteral("0.0%"));
        EXPECT_EQ(f.range(QStringLiteral("A52")).value(), QVariant(QStringLiteral("Totali call Italia in aria")));
        EXPECT_EQ(f.range(QStringLiteral("L52")).mergeArea().address(), QStringLiteral("$L$52:$M$52"));
        EXPECT_FALSE(f.range(QStringLiteral("E52")).value().isValid());
        EXPECT_EQ(app.selection().address(), QStringLiteral("$A$54"));
    }
    // A fresh sheet: its square labels come only from the drawing.
    Worksheet f = book.sheets().add();
    EXPECT_EQ(f.range(QStringLiteral("D18")).value(), QVariant());
    disegna_mappa_squares(app, f);
    EXPECT_EQ(f.range(QStringLiteral("D18")).value(), QVariant(QStringLiteral("JO04")));
    EXPECT_EQ(f.range(QStringLiteral("H27")).value(), QVariant(QStringLiteral("JN45")));
    EXPECT_EQ(f.range(QStringLiteral("A17")).mergeArea().address(), QStringLiteral("$A$17:$P$17"));
    EXPECT_EQ(f.range(QStringLiteral("A17")).value(),
              QVariant(QStringLiteral("Mappa degli squares collegati, in rosso gli squares del qso DX (se il DX è fuori "
                                      "mappa, non è visibile)")));
    // Rows 18 to 37 of the map are 17 high, and row 15 is 16.
    EXPECT_EQ(f.rows(15).rowHeight(), 16);
    EXPECT_EQ(f.rows(18).rowHeight(), 17);
    EXPECT_EQ(f.rows(37).rowHeight(), 17);
    EXPECT_EQ(f.range(QStringLiteral("H27")).font().size(), 7);
    // Red medium lines between the fields, light blue hairlines between the squares.
    EXPECT_EQ(f.range(QStringLiteral("E22")).borders(xlEdgeBottom).color(), rgb(255, 0, 0));
    EXPECT_EQ(f.range(QStringLiteral("E22")).borders(xlEdgeBottom).weight(), xlMedium);
    EXPECT_EQ(f.range(QStringLiteral("C30")).borders(xlEdgeRight).weight(), xlMedium);
    EXPECT_EQ(f.range(QStringLiteral("N30")).borders(xlEdgeLeft).color(), rgb(255, 0, 0));
    EXPECT_EQ(f.range(QStringLiteral("E25")).borders(xlEdgeBottom).color(), rgb(0, 176, 240));
    EXPECT_EQ(f.range(QStringLiteral("E25")).borders(xlEdgeBottom).weight(), xlHairline);

    // A figure that is not a number cannot be computed with.
    Worksheet g = book.sheets().add();
    g.range(QStringLiteral("K13")).setValue(QStringLiteral("molti"));
    try {
        disegna_mappa_squares(app, g);
        ADD_FAILURE() << "no error";
    } catch (const ErroreDiCalcolo& e) {
        EXPECT_EQ(e.numero, 13);
    }
}

TEST_F(FoglioNuovo, SquaresCollegatiEQuelliDelQsoDx)
{
    disegna_mappa_squares(app, foglio);
    const QString s = stat::kSquares;
    // Only lines of the kSquares prefix followed by a four-character square on the map are
    // coloured: IO70 (A22), JN45 (H27) and KM29 (P33). Off-map, lower-case and short squares are
    // ignored, as are the other line forms and the field line.
    colora_squares_collegati(foglio, {s + QStringLiteral("JN45"), s + QStringLiteral("IO70"), s + QStringLiteral("KM29"),
                                      QStringLiteral("Squares JN45"), s + QStringLiteral("IN69"), s + QStringLiteral("JO05"),
                                      s + QStringLiteral("KN30"), s + QStringLiteral("JM04"), s + QStringLiteral("HN45"),
                                      s + QStringLiteral("JP00"), s + QStringLiteral("jn45"), s + QStringLiteral("JN4"),
                                      QStringLiteral("squares        JN36"), stat::kField + QStringLiteral("JN")});
    EXPECT_EQ(colorate(foglio), (QStringList{"A22:6", "H27:6", "P33:6"}));

    // The longest QSO: both its squares red, found only on the map; the last such line wins.
    const struct {
        QStringList righe;
        QStringList attese;
    } casi[] = {
        {{rigaDx(QStringLiteral("IO91"), QStringLiteral("JN78")), rigaDx(QStringLiteral("JN36"), QStringLiteral("IO91"))},
         {"C21:red", "A22:6", "G26:red", "H27:6", "P33:6"}},
        {{rigaDx(QStringLiteral("JN36"), QStringLiteral("IN53"))}, {"A22:6", "G26:red", "H27:6", "P33:6"}},
        {{rigaDx(QStringLiteral("JN36"), QStringLiteral("JN78"))}, {"A22:6", "K24:red", "G26:red", "H27:6", "P33:6"}},
        // A worked square of the longest QSO ends red.
        {{rigaDx(QStringLiteral("JN45"), QStringLiteral("KM29"))}, {"A22:6", "H27:red", "P33:red"}},
        // A line too short for the second square paints the first only.
        {{Left(rigaDx(QStringLiteral("JN36"), QStringLiteral("JN78")), 47)}, {"A22:6", "G26:red", "H27:6", "P33:6"}},
        // No such line: nothing, not the squares of the sheet before.
        {{stat::kQrbDx + QStringLiteral(" 500 ")}, {"A22:6", "H27:6", "P33:6"}},
    };
    // Each case gets a new sheet with the same three worked squares, so red from one case cannot
    // carry over.
    for (const auto& c : casi) {
        Worksheet f = book.sheets().add();
        disegna_mappa_squares(app, f);
        colora_squares_collegati(f, {s + QStringLiteral("JN45"), s + QStringLiteral("IO70"), s + QStringLiteral("KM29")});
        colora_squares_qso_dx(f, c.righe);
        EXPECT_EQ(colorate(f), c.attese) << c.righe.join(QLatin1Char('|')).toStdString();
    }

    // As many "Squares" lines as the band has: 301, and 1000 over the 320 squares of the map.
    for (int quante : {301, 1000}) {
        Worksheet f = book.sheets().add();
        disegna_mappa_squares(app, f);
        QStringList righe;
        for (int i = 0; i < quante; ++i) righe << s + squareDiCella(18 + (i / 16) % 20, 1 + i % 16);
        colora_squares_collegati(f, righe);
        EXPECT_EQ(colorate(f).size(), std::min(quante, 320)) << quante;
    }
}

TEST_F(FoglioNuovo, TabellaDiAttivitaDegliSquares)
{
    // Log and active-station lines keyed by square number, plus a lower-case key, a line with text
    // before its key, a bare key and a square off the table.
    tabella_attivita_squares(app, foglio,
                             {rigaLogDaSquare(45, 3), rigaAttiviDaSquare(45, 27), rigaLogDaSquare(67, 2),
                              rigaAttiviDaSquare(67, 9), rigaLogDaSquare(46, 150), rigaAttiviDaSquare(46, 1234),
                              rigaLogDaSquare(46, 151), QStringLiteral("log da sqr JN35 = 4 "),
                              QStringLiteral("xx ") + rigaLogDaSquare(33, 7), QStringLiteral("Log da sqr"),
                              rigaLogDaSquare(77, 8)});
    // Figures as whole numbers; a later line of a square overrides an earlier one; a key in
    // another case, and squares off the table, change nothing.
    const std::pair<const char*, QVariant> attese[] = {
        {"F41", 3.0}, {"F42", 27.0}, {"O45", 2.0}, {"O46", 9.0}, {"E41", 151.0}, {"E42", 1234.0},
        {"B41", QVariant()}, {"D41", QVariant()}, {"O44", QVariant()}, {"P48", QVariant()}, {"P49", QVariant()},
        {"B40", QStringLiteral("JN35")}, {"P40", QStringLiteral("JN51")}, {"N44", QStringLiteral("JN90")},
        {"O48", QStringLiteral("JM99")}, {"A40", QStringLiteral("Squares")}, {"A41", QStringLiteral("LOG da ")},
        {"A50", QStringLiteral("QSO con")}, {"A39", QStringLiteral("Attività dai singoli squares")}};
    // Cells of squares 45, 67 and 46 hold their figures as doubles, and 46's second log line, 151,
    // replaces 150. Cells left unnamed by any line stay empty.
    for (const auto& [c, v] : attese) EXPECT_EQ(foglio.range(QString::fromLatin1(c)).value(), v) << c;
    // The line "xx Log da sqr JN33 =" takes its square and figure from its own columns.
    EXPECT_EQ(foglio.range(QStringLiteral("D41")).value(), QVariant());
    // The note under the table is a fixed text of 138 characters, merged across A51:P51.
    EXPECT_EQ(foglio.range(QStringLiteral("A51")).value().toString().size(), 138);
    EXPECT_EQ(foglio.range(QStringLiteral("A51")).mergeArea().address(), QStringLiteral("$A$51:$P$51"));
    EXPECT_EQ(foglio.range(QStringLiteral("A39")).font().color(), rgb(0, 0, 255));
    // The title column in the sixth accent, the heading row in the second, both 80 % lighter.
    for (const auto& [c, tema] : {std::pair{"A41", xlThemeColorAccent6}, std::pair{"C40", xlThemeColorAccent2}}) {
        Range campione = foglio.range(QStringLiteral("Z99"));
        campione.interior().setThemeColor(tema);
        campione.interior().setTintAndShade(0.799981688894314);
        EXPECT_EQ(foglio.range(QString::fromLatin1(c)).interior().color(), campione.interior().color()) << c;
    }
    // The drawing leaves the merged note selected.
    EXPECT_EQ(app.selection().address(), QStringLiteral("$A$51:$P$51"));
}

TEST(ContorniDellaMappa, TabellaDeiNodi)
{
    // The mainland outline: a start point and 154 nodes, each with two control points and an end
    // point.
    const Contorno& t = contornoTerraferma();
    ASSERT_EQ(t.nodi.size(), 154u);
    EXPECT_EQ(t.inizio, QPointF(243, 472.5));
    EXPECT_EQ(t.spessore, 1.25);
    // Lines at nodes 138 and 154 only; closed on the start point.
    for (size_t i = 0; i < t.nodi.size(); ++i) EXPECT_EQ(t.nodi[i].curva, i + 1 != 138 && i + 1 != 154) << i + 1;
    EXPECT_EQ(t.nodi.back().fine, t.inizio);
    // Sampled nodes by 1-based number, with their exact control and end points.
    const struct {
        int n;
        QPointF c1, c2, fine;
    } righe[] = {{1, {241.3333070866, 465.8333070866}, {243.4583464567, 465.8333070866}, {238.5, 467.25}},
                 {9, {223.8054330709, 452.4696850394}, {221.75, 452.5}, {219.75, 452.25}},
                 {31, {310.6502362205, 420.8642519685}, {301.9413385827, 422.1011023622}, {312.75, 420.75}},
                 {70, {430.0852755906, 530.1201574803}, {431, 531}, {432, 531.75}},
                 {96, {368.3051181102, 593.1421259843}, {365.25, 594}, {365.25, 594}},
                 {153, {247.5, 470.5}, {246.7669291339, 470.8082677165}, {246, 471}}};
    for (const auto& r : righe) {
        const NodoContorno& n = t.nodi[size_t(r.n - 1)];
        EXPECT_EQ(n.controllo1, r.c1) << r.n;
        EXPECT_EQ(n.controllo2, r.c2) << r.n;
        EXPECT_EQ(n.fine, r.fine) << r.n;
    }
    // The end point of node 138, the first straight line.
    EXPECT_EQ(t.nodi[137].fine, QPointF(299.25, 490.5));
    // Every end point a multiple of 0.75 inside the box of end points; every point inside the
    // box of all points.
    for (const NodoContorno& n : t.nodi) {
        EXPECT_EQ(std::fmod(n.fine.x(), 0.75), 0) << n.fine.x();
        EXPECT_EQ(std::fmod(n.fine.y(), 0.75), 0) << n.fine.y();
        EXPECT_TRUE(n.fine.x() >= 219.75 && n.fine.x() <= 432 && n.fine.y() >= 420.75 && n.fine.y() <= 594);
        if (!n.curva) continue;
        for (const QPointF& p : {n.controllo1, n.controllo2})
            EXPECT_TRUE(p.x() >= 215.5780314961 && p.x() <= 433.0808661417 && p.y() >= 420.75 && p.y() <= 594);
    }
    // Sardinia: 17 nodes of a 1.5 line; its last two both end on the start point, and node 12 is a
    // straight line.
    const Contorno& s = contornoSardegna();
    ASSERT_EQ(s.nodi.size(), 17u);
    EXPECT_EQ(s.spessore, 1.5);
    EXPECT_EQ(s.nodi[15].fine, s.inizio);
    EXPECT_EQ(s.nodi[16].fine, s.inizio);
    EXPECT_FALSE(s.nodi[11].curva);
}

TEST_F(FoglioNuovo, ContorniSullaMappaComeIlFoglioLaDisegna)
{
    // The sheet is built in the statistics sheet's order, with columns, call table and map drawn
    // before the outlines that rest on them.
    formatta_colonne_stat(app, foglio);
    tabella_aree_call(app, foglio);
    disegna_mappa_squares(app, foglio);
    disegna_contorni_mappa(app);
    Shapes shapes = foglio.shapes();
    // Exactly two shapes: the mainland first, Sardinia second.
    ASSERT_EQ(shapes.count(), 2);
    Shape italia = shapes.item(1), sardegna = shapes.item(2);
    EXPECT_EQ(italia.type(), msoFreeform);
    EXPECT_FALSE(italia.fill().visible());
    EXPECT_EQ(italia.line().weight(), 1.25);
    EXPECT_EQ(sardegna.line().weight(), 1.5);
    // The last shape drawn, Sardinia, stays selected.
    EXPECT_EQ(app.selectedShapes().name(), sardegna.name());
    // On the map of F to K and rows 25 to 35, Sardinia in column G rows 30 to 33.
    const Range mappa = foglio.range(QStringLiteral("A18:P37"));
    // The mainland starts at F25 and Sardinia at G30, both ending left of column L and above row
    // 36.
    EXPECT_EQ(italia.topLeftCell().address(), QStringLiteral("$F$25"));
    EXPECT_EQ(sardegna.topLeftCell().address(), QStringLiteral("$G$30"));
    EXPECT_LT(italia.left() + italia.width(), foglio.range(QStringLiteral("L1")).left());
    EXPECT_LT(italia.top() + italia.height(), foglio.range(QStringLiteral("A36")).top());

    const QString python = test::pythonConOpenpyxl();
    if (python.isEmpty()) GTEST_SKIP() << "python3 missing";
    test::CartellaTemporanea dir;
    // Saved without an extension; the engine adds ".xlsx", the name used from here on.
    book.saveAs(dir(QStringLiteral("contorni")));
    test::daConvertireConLibreOffice(dir(QStringLiteral("contorni.xlsx")));
    // The pictures as the file holds them, in the order of the drawings.
    const QStringList media = test::rileggiConPython(
        python,
        QStringLiteral("import sys, zipfile\nz = zipfile.ZipFile(sys.argv[1])\n"
                       "for n in sorted(x for x in z.namelist() if x.startswith('xl/media/')):\n"
                       "    p = sys.argv[1] + '.' + n.split('/')[-1]\n    open(p, 'wb').write(z.read(n))\n    print(p)\n"),
        dir(QStringLiteral("contorni.xlsx")));
    // One picture per outline; sorting keeps them in drawing order, mainland first.
    ASSERT_EQ(media.size(), 2) << media.join(QLatin1Char('\n')).toStdString();
    // A point of the outlines' own coordinates, in the picture of `s`.
    const auto pixel = [&](const QImage& img, const Shape& s, QPointF p) {
        const double m = s.line().weight() / 2 + 0.75;
        const double x = mappa.left() + p.x() * mappa.width() / kContorniLarghezza;
        const double y = mappa.top() + (p.y() - kContorniAlto) * mappa.height() / kContorniAltezza;
        return QPointF((x - s.left() + m) * img.width() / (s.width() + 2 * m),
                       (y - s.top() + m) * img.height() / (s.height() + 2 * m));
    };
    // True when any pixel in the 5 by 5 square around p inside the picture is more than half
    // opaque, which allows for rounding in the mapping.
    const auto opaco = [](const QImage& img, QPointF p) {
        for (int dx = -2; dx <= 2; ++dx)
            for (int dy = -2; dy <= 2; ++dy)
                if (img.valid(int(p.x()) + dx, int(p.y()) + dy) && qAlpha(img.pixel(int(p.x()) + dx, int(p.y()) + dy)) > 128)
                    return true;
        return false;
    };
    const QImage terra(media[0]), isola(media[1]);
    ASSERT_FALSE(terra.isNull());
    ASSERT_FALSE(isola.isNull());
    // The mainland's start point and node 70's end point must be drawn, as must a point on
    // Sardinia's outline.
    EXPECT_TRUE(opaco(terra, pixel(terra, italia, QPointF(243, 472.5))));
    EXPECT_TRUE(opaco(terra, pixel(terra, italia, contornoTerraferma().nodi[69].fine)));
    EXPECT_TRUE(opaco(isola, pixel(isola, sardegna, QPointF(255, 548.25))));
    // Inside the outline and at the map's far corners nothing is drawn.
    EXPECT_FALSE(opaco(isola, pixel(isola, sardegna, QPointF(263, 535))));
    for (const char* c : {"D18", "P37"}) {
        const Range r = foglio.range(QString::fromLatin1(c));
        for (const auto& [img, s] : {std::pair{terra, italia}, std::pair{isola, sardegna}}) {
            const double m = s.line().weight() / 2 + 0.75;
            const QPointF centro((r.left() + r.width() / 2 - s.left() + m) * img.width() / (s.width() + 2 * m),
                                 (r.top() + r.height() / 2 - s.top() + m) * img.height() / (s.height() + 2 * m));
            // The centre of D18 and of P37 either falls outside each picture or lands on a fully
            // transparent pixel.
            EXPECT_FALSE(img.valid(centro.toPoint()) && qAlpha(img.pixel(centro.toPoint())) > 0) << c;
        }
    }
}
