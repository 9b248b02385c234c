// The sheet procedures of the general workbook on sheets of the spreadsheet engine, read
// through the engine itself: the colours of the title rows by category and power class, the
// page blocks by the row value the builder leaves, the overall sheet.

#include <gtest/gtest.h>

#include "platform/spreadsheet/spreadsheet.h"
#include "workbooks/layout_generale.h"

using namespace velk;
using namespace velk::xl;

namespace {

struct Foglio {
    Foglio() : app(Application::create()), cartella(app.workbooks().add()), foglio(cartella.sheets().item(1)) {}
    Application app;
    Workbook cartella;
    Worksheet foglio;
};

QString riempimento(const Range& r)
{
    if (r.interior().pattern() == xlNone) return QStringLiteral("-");
    const long c = r.interior().color();
    return QStringLiteral("%1,%2,%3").arg(c & 0xFF).arg((c >> 8) & 0xFF).arg((c >> 16) & 0xFF);
}

QString carattere(const Range& r)
{
    const long c = r.font().color();
    return QStringLiteral("%1 %2,%3,%4").arg(r.font().size()).arg(c & 0xFF).arg((c >> 8) & 0xFF).arg((c >> 16) & 0xFF);
}

// Rows 1 to 4 as the tests compare them: the fills of the banner cell and of rows 2 to 4,
// the fonts of A1 and A3
// and what A1 says.
QString righeTitolo(Worksheet f)
{
    return QStringLiteral("1 %1 [%2] %3 | 2 %4 | 3 %5 %6 | 4 %7")
        .arg(riempimento(f.range(QStringLiteral("D1"))), f.range(QStringLiteral("A1")).value().toString(),
             carattere(f.range(QStringLiteral("A1"))), riempimento(f.range(QStringLiteral("A2"))),
             riempimento(f.range(QStringLiteral("A3"))), carattere(f.range(QStringLiteral("A3"))),
             riempimento(f.range(QStringLiteral("A4"))));
}

struct CasoTitolo {
    const char* categoria;
    const char* potenza;
    const char* suffisso;
    bool nonValida;
    bool foglioDiPotenza;  // laid out before its stations (the title rows after the warning)
    const char* atteso;
};

const QString kAvviso = QStringLiteral(" Classifica non valida. Controlli/Bonus non eseguiti a qualche call ");

// The banner cell is light yellow; the warning turns row 1 yellow, row 2 black and row 3
// red, and the title rows laid out after it take row 3 back.
const CasoTitolo kCasiTitolo[] = {
    {"1HB", "", "", false, false, "1 255,255,153 [] 8 0,0,0 | 2 - | 3 255,255,102 14 255,0,0 | 4 -"},
    {"1HB", "", "", true, false,
     "1 255,255,0 [W] 14 0,0,0 | 2 0,0,0 | 3 255,0,0 14 255,0,0 | 4 -"},
    {"1EC", "", "", false, false, "1 255,255,153 [] 8 0,0,0 | 2 - | 3 217,217,217 10 0,0,255 | 4 255,255,255"},
    {"4EC", "", "", true, false, "1 255,255,0 [W] 14 0,0,0 | 2 0,0,0 | 3 255,0,0 10 0,0,255 | 4 255,255,255"},
    {"23H", "", "", false, false, "1 255,255,153 [] 8 0,0,0 | 2 - | 3 - 14 255,0,0 | 4 -"},
    {"", "", "", false, false, "1 255,255,153 [] 8 0,0,0 | 2 - | 3 - 14 255,0,0 | 4 -"},
    {"5HB", "", "", false, false, "1 255,255,153 [] 8 0,0,0 | 2 - | 3 255,255,102 14 255,0,0 | 4 -"},
    {"2HB-HL", "HB-H", "", false, true, "1 255,255,153 [] 8 0,0,0 | 2 - | 3 255,255,102 14 255,0,0 | 4 -"},
    {"2HB-HL", "HB-L", "", true, true,
     "1 255,255,0 [W] 14 0,0,0 | 2 0,0,0 | 3 255,255,102 14 255,0,0 | 4 -"},
    {"2EC-HL", "", "EC-H", false, true,
     "1 255,255,153 [] 8 0,0,0 | 2 - | 3 217,217,217 10 0,0,255 | 4 255,255,255"},
    {"3EC-HL", "", "EC-L", true, true,
     "1 255,255,0 [W] 14 0,0,0 | 2 0,0,0 | 3 217,217,217 10 0,0,255 | 4 255,255,255"},
    // A foreign mark left over from an earlier sheet wins over the home one, as the later
    // test: the build clears it after its last foreign sheet.
    {"3HB-HL", "HB-H", "EC-L", false, true, "1 255,255,153 [] 8 0,0,0 | 2 - | 3 217,217,217 14 255,0,0 | 4 -"},
};

class TitoloGenerale : public ::testing::TestWithParam<CasoTitolo> {};

}  // namespace

TEST_P(TitoloGenerale, ColoriDelleRigheDaUnoAQuattro)
{
    const CasoTitolo& c = GetParam();
    Foglio f;
    const MarcheTitolo marche{QString::fromLatin1(c.categoria), QString::fromLatin1(c.potenza),
                              QString::fromLatin1(c.suffisso)};
    if (c.foglioDiPotenza) {
        prepara_foglio_classifica(f.app, f.foglio, marche, c.nonValida, QStringLiteral("2024"), QStringLiteral("Info"));
    } else {
        // The order of a category sheet: the title rows, then the frame, the banner and the
        // warning.
        formatta_colonne_classifica(f.app, f.foglio);
        f.foglio.cells(2, 1).setValue(QStringLiteral("Info"));
        formatta_righe_titolo(f.foglio, marche);
        titolo_foglio_classifica(f.app, f.foglio, c.nonValida, QStringLiteral("2024"));
    }
    QString atteso = QString::fromLatin1(c.atteso);
    atteso.replace(QStringLiteral("[W]"), QLatin1Char('[') + kAvviso + QLatin1Char(']'));
    EXPECT_EQ(righeTitolo(f.foglio), atteso);
    // Whatever the colours, the merges and the banner's cell.
    for (const char* r : {"A2:R2", "A3:R3", "D1:O1"}) EXPECT_TRUE(f.foglio.range(QString::fromLatin1(r)).mergeCells()) << r;
    EXPECT_EQ(f.foglio.range(QStringLiteral("D1")).value().toString(), QStringLiteral("VE.L.K.  Coppa Attività Mensile   2024"));
}

INSTANTIATE_TEST_SUITE_P(Casi, TitoloGenerale, ::testing::ValuesIn(kCasiTitolo));

TEST(TitoloGenerale, RigheDelFoglioDiUnaBandaDa57GHz)
{
    Foglio f;
    formatta_colonne_classifica(f.app, f.foglio);
    formatta_righe_titolo_mw(f.app, f.foglio);
    EXPECT_EQ(riempimento(f.foglio.range(QStringLiteral("A4"))), QStringLiteral("255,255,153"));
    EXPECT_EQ(carattere(f.foglio.range(QStringLiteral("A3"))), QStringLiteral("14 255,0,0"));
    EXPECT_EQ(f.app.selection().address(), QStringLiteral("$A$4:$R$4"));
}

namespace {

// A category sheet of `stazioni` rows, paginated with the row value `riga`.
std::vector<int> interruzioni(int stazioni, int riga)
{
    Foglio f;
    formatta_colonne_classifica(f.app, f.foglio);
    intestazioni_colonne(f.foglio);
    for (int r = 5; r < 5 + stazioni; ++r) f.foglio.cells(r, 1).setValue(double(r - 4));
    formatta_righe_classifica(f.app);
    const int dopo = impagina_classifica(f.app, f.foglio, riga, stazioni);
    EXPECT_EQ(dopo, riga + 12);
    return f.foglio.hPageBreaks().rows();
}

}  // namespace

TEST(PaginazioneGenerale, BlocchiSecondoIlValoreDiRiga)
{
    // The row value the category blocks leave: the last station row, two rows below it, or
    // the row under the legend.
    const struct {
        int stazioni, riga;
        std::vector<int> attese;
    } casi[] = {
        {59, 4 + 59, {}},       {59, 4 + 59 + 2, {67}},      {60, 4 + 60, {}},          {61, 4 + 61, {67}},
        {120, 124, {67}},       {121, 125, {67, 133}},       {121, 135 - 6, {67, 133}}, {120, 135, {67}},
        {181, 185, {67, 133, 199}}, {250, 254, {67, 133, 199}},
    };
    for (const auto& c : casi)
        EXPECT_EQ(interruzioni(c.stazioni, c.riga), c.attese) << c.stazioni << " stations, row " << c.riga;
}

TEST(PaginazioneGenerale, UnBloccoDiPagina)
{
    Foglio f;
    formatta_colonne_classifica(f.app, f.foglio);
    f.foglio.cells(1, 4).setValue(QStringLiteral("banner"));
    intestazioni_colonne(f.foglio);
    for (int r = 5; r < 5 + 61; ++r) f.foglio.cells(r, 1).setValue(double(r - 4));
    formatta_righe_classifica(f.app);
    impagina_classifica(f.app, f.foglio, 65, 61);
    // The 61st station moves from row 65 to 71; the legend in G65; rows 1 to 4 copied to 67.
    EXPECT_EQ(f.foglio.range(QStringLiteral("A71")).value().toDouble(), 61);
    EXPECT_EQ(f.foglio.range(QStringLiteral("G65")).value().toString(), QStringLiteral(" ( * = QSO Error )"));
    EXPECT_EQ(f.foglio.range(QStringLiteral("D67")).value().toString(), QStringLiteral("banner"));
    EXPECT_EQ(f.foglio.range(QStringLiteral("A70")).value().toString(), QStringLiteral("n°"));
    EXPECT_EQ(f.foglio.range(QStringLiteral("A65:P66")).borders(xlEdgeTop).lineStyle(), xlContinuous);
}

namespace {

QString posizione(const Shape& s)
{
    return QStringLiteral("%1 %2 %3 %4x%5 %6")
        .arg(s.name())
        .arg(s.left(), 0, 'f', 2)
        .arg(s.top(), 0, 'f', 2)
        .arg(s.width(), 0, 'f', 2)
        .arg(s.height(), 0, 'f', 2)
        .arg(s.fill().foreColor().rgb());
}

}  // namespace

TEST(BandieraGenerale, DueCrociBiancheSuiBlocchiRossi)
{
    Foglio f;
    formatta_colonne_classifica(f.app, f.foglio);
    // A drawing already bearing the first cross's name stays where it is.
    Shape altra = f.foglio.shapes().addShape(msoShapeCross, 300, 300, 10, 10);
    altra.setName(QStringLiteral("Cross 1"));
    croce_svizzera(f.app, QStringLiteral("2024"));
    croce_svizzera(f.app, QStringLiteral("2024"));
    const Range q1 = f.foglio.range(QStringLiteral("Q1"));
    const QString destra = QStringLiteral("%1 %2 35.25x32.25 16777215")
                               .arg(q1.left() + 9.25, 0, 'f', 2)
                               .arg(q1.top() + 9.75, 0, 'f', 2);
    ASSERT_EQ(f.foglio.shapes().count(), 5);
    QStringList croci;
    for (int i = 1; i <= 5; ++i) croci << posizione(f.foglio.shapes().item(i));
    // Each banner: its cross 10.5 points right of where it was added, and its copy at Q1.
    EXPECT_EQ(croci[0], QStringLiteral("Cross 1 300.00 300.00 10.00x10.00 ") + QString::number(altra.fill().foreColor().rgb()));
    for (int i : {1, 3}) {
        EXPECT_TRUE(croci[i].endsWith(QStringLiteral(" 36.00 10.50 35.25x32.25 16777215"))) << croci[i].toStdString();
        EXPECT_TRUE(croci[i + 1].endsWith(QLatin1Char(' ') + destra)) << croci[i + 1].toStdString();
    }
    EXPECT_EQ(f.app.selection().address(), QStringLiteral("$A$1"));
    // The red blocks under them and the banner cell between.
    EXPECT_EQ(f.foglio.range(QStringLiteral("C1")).interior().color(), rgb(249, 71, 57));
    EXPECT_EQ(f.foglio.range(QStringLiteral("P1")).interior().color(), rgb(249, 71, 57));
    EXPECT_EQ(f.foglio.range(QStringLiteral("D1:O1")).mergeArea().address(), QStringLiteral("$D$1:$O$1"));
}
