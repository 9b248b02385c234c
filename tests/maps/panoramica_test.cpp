/*
 * Checks the panoramic map features of the two DX windows: band lookup by text, the DX distance
 * list read from a category folder, where locators and squares fall on each numbered map, the
 * colour pairs, and the drawing of entrants, locators, squares and field lines. Each test writes
 * its input files into its own CartellaTemporanea, calls the function under test and compares the
 * result with expected values. A drawing is checked through its text description or its element
 * list. Small helpers build expected circle descriptions and DX statistic lines in the same format
 * the code produces. Tests share no state; each makes its own folder, options and canvas.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "contest/righe_categoria.h"
#include "contest/righe_librerie.h"
#include "maps/disegno.h"
#include "maps/griglie.h"
#include "maps/panoramica_bande.h"
#include "maps/panoramica_comando.h"
#include "maps/panoramica_disegno.h"
#include "maps/proiezioni.h"
#include "platform/files.h"
#include "testutil.h"

namespace velk {
namespace {

using test::CartellaTemporanea;

// Splits the canvas's text description at newlines and drops empty pieces, so a test can compare
// drawn items one by one and in drawing order.
QStringList righe(const Disegno& d)
{
    return d.descrizione().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Builds the expected description of a filled circle from an ElementoDisegno set up the way the
// drawing code sets it. spessore defaults to 1 for drawings whose width is not taken from the
// canvas.
QString cerchio(double x, double y, double r, quint32 bordo, quint32 interno, int spessore = 1)
{
    ElementoDisegno e;
    e.a = {x, y};
    e.raggio = r;
    e.colore = bordo;
    e.pieno = true;
    e.riempimento = interno;
    e.spessore = spessore;
    return e.descrizione();
}

// Only the call, DX call and distance text vary. The category is fixed at 2HB and both locators
// are fixed, because the list row tested below shows just those fields.
QString lineaDx(const QString& call, const QString& callDx, const QString& km)
{
    return rigaStatisticaDx(QStringLiteral("2HB"), call, QStringLiteral("JN47AB"), QStringLiteral("JO20AA"), callDx, km);
}

// The pair button of Frame2 by its name, -1 for none.
int coppia(const char* nome)
{
    // A linear scan with exact, case-sensitive comparison, so "opt_nermag" must match a pair's
    // name exactly as written.
    for (size_t i = 0; i < coppieAltri().size(); ++i)
        if (coppieAltri()[i].nome == QLatin1String(nome)) return int(i);
    // An unknown name, including "", gives -1, and the colour test uses that to reach the colours
    // chosen when no pair is set.
    return -1;
}

// Starts every test from one window and map with all six overlay flags off, so a test turns on
// only what it checks. Fields not set here, such as raggioPartecipanti and coppia, keep their
// defaults.
OpzioniPanoramica opzioni(MappaDx f, int mappa)
{
    OpzioniPanoramica o;
    o.finestra = f;
    o.mappa = mappa;
    o.tutti = o.partecipanti = o.squares = o.field = o.nomiField = o.locatorAll = false;
    return o;
}

// ---- bands -------------------------------------------------------------------------------------

TEST(PanoramicaBande, RigheDelleDueFinestre)
{
    // A null locatori marks a text that has no band in that window; the other pointers are then
    // not read.
    struct Caso {
        MappaDx f;
        const char* testo;
        const char* locatori;  // nullptr: no row
        const char* squares;
        const char* etichetta;
        const char* categoria;
    };
    // Each window keys its texts its own way. For 50 MHz the second window takes "50" and the
    // first takes "50M", both giving the label " 50M" with a leading blank. The second window also
    // rejects "10G", though it accepts "10 G".
    const Caso casi[] = {
        {MappaDx::Dx2, "144", "144loc_nodoppi.txt", "144sqr_144.txt", "144M", "2HB"},
        {MappaDx::Dx2, "1296", "1k3loc_nodoppi.txt", "1k3sqr_1k3.txt", "1296", "4HB"},
        {MappaDx::Dx2, "10 G", "10Hloc_nodoppi.txt", "10Hsqr_10H.txt", "10 G", "10H"},
        {MappaDx::Dx2, "47", "47Hloc_nodoppi.txt", "47Hsqr_47H.txt", "47 G", "47H"},
        {MappaDx::Dx2, "50", "50Hloc_nodoppi.txt", "50Hsqr_50M.txt", " 50M", "1HB"},
        {MappaDx::Dx2, "50M", nullptr, nullptr, nullptr, nullptr},
        {MappaDx::Dx2, "4TV", nullptr, nullptr, nullptr, nullptr},
        {MappaDx::Dx2, "10G", nullptr, nullptr, nullptr, nullptr},
        {MappaDx::Dx1, "50M", "50Hloc_nodoppi.txt", "50Hsqr_50M.txt", " 50M", "1HB"},
        {MappaDx::Dx1, "50", nullptr, nullptr, nullptr, nullptr},
        {MappaDx::Dx1, "2320", "23Hloc_nodoppi.txt", "23Hsqr_23H.txt", "2320", "23H"},
        {MappaDx::Dx1, "tutti", nullptr, nullptr, nullptr, nullptr},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.testo);
        // Looks up by window and text, and returns nullptr when the window has no such band.
        const ValoriBanda* v = trovaBandaPanoramica(c.f, QString::fromLatin1(c.testo));
        // No file is expected here, so only the null result is checked and the field checks are
        // skipped.
        if (!c.locatori) {
            EXPECT_EQ(v, nullptr);
            continue;
        }
        // ASSERT ends the test on null, so the dereferences below never touch a missing entry.
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->file_locatori_banda, QLatin1String(c.locatori));
        EXPECT_EQ(v->file_squares_banda, QLatin1String(c.squares));
        EXPECT_EQ(v->etichetta_banda, QLatin1String(c.etichetta));
        EXPECT_EQ(v->categoria_banda, QLatin1String(c.categoria));
    }
}

// The entrants' category and list filter: the second window knows no "47", the first lists
// "tutti" whatever the category and keys 50 MHz "50M".
TEST(PanoramicaBande, FiltroDellaListaPartecipanti)
{
    EXPECT_EQ(categoriaPartecipantiDx2("144"), "2HB");
    EXPECT_EQ(categoriaPartecipantiDx2("50"), "1HB");
    // Texts the second window doesn't know give an empty category, not an error.
    EXPECT_EQ(categoriaPartecipantiDx2("47"), "");
    EXPECT_EQ(categoriaPartecipantiDx2("6PM"), "");
    EXPECT_TRUE(partecipanteInLista(MappaDx::Dx2, "144", "2HB"));
    EXPECT_FALSE(partecipanteInLista(MappaDx::Dx2, "144", "3HB"));
    // "tutti" matches any category only in the first window; in the second it matches nothing.
    EXPECT_FALSE(partecipanteInLista(MappaDx::Dx2, "tutti", "2HB"));
    EXPECT_TRUE(partecipanteInLista(MappaDx::Dx1, "tutti", "5HB"));
    EXPECT_TRUE(partecipanteInLista(MappaDx::Dx1, "50M", "1HB"));
    EXPECT_FALSE(partecipanteInLista(MappaDx::Dx1, "50", "1HB"));
    EXPECT_FALSE(partecipanteInLista(MappaDx::Dx1, "47", "47H"));
}

// ---- the DX list ---------------------------------------------------------------------------------

TEST(PanoramicaListaDx, RigaEOrdine)
{
    // Distance, category, a blank, the call in 12, the DX call without blanks.
    EXPECT_EQ(rigaListaDx(lineaDx("HB9AAA", "OK1XYZ", "812")), "812 2HB HB9AAA      OK1XYZ");
    // Five digits show four, and sort by all five.
    EXPECT_EQ(rigaListaDx(lineaDx("HB9AAA", "EA8XX", "12345")), "12342HB HB9AAA      EA8XX");

    // Each CartellaTemporanea is a fresh folder, so files from other tests cannot leak in.
    CartellaTemporanea t;
    // The list is read from "<category>/<category> Statistica DX.cdx" under the folder given to
    // leggiListaDx.
    t.scrivi("2HB/2HB Statistica DX.cdx", {lineaDx("HB9AAA", "DL1A", "100"), lineaDx("HB9BBB", "DL1B", "100"),
                                           lineaDx("HB9CCC", "DL1C", "200"), lineaDx("HB9DDD", "EA8XX", "10001"),
                                           lineaDx("HB9EEE", "F1E", "9999")});
    // errore 0 and the sorted rows below show a complete read of all five lines.
    const ListaDx l = leggiListaDx(t.path(), "2HB");
    EXPECT_EQ(l.errore, 0);
    // Rows come back sorted by distance, largest first. 10001 sorts above 9999 even though its row
    // starts "1000", so the sort uses the whole number and not the four shown digits.
    EXPECT_EQ(l.righe, (QStringList{"10002HB HB9DDD      EA8XX", "99992HB HB9EEE      F1E", "200 2HB HB9CCC      DL1C",
                                    "100 2HB HB9BBB      DL1B", "100 2HB HB9AAA      DL1A"}));
}

// A 100, B 100, C 200 in that order: C, B, A (the exchange sort moves A behind B).
TEST(PanoramicaListaDx, ParitaNellOrdineDelloScambio)
{
    CartellaTemporanea t;
    t.scrivi("2HB/2HB Statistica DX.cdx",
             {lineaDx("A", "X1", "100"), lineaDx("B", "X2", "100"), lineaDx("C", "X3", "200")});
    const QStringList r = leggiListaDx(t.path(), "2HB").righe;
    ASSERT_EQ(r.size(), 3);
    // Column 8 is the first letter of the call: three digits, a blank, "2HB" and a blank take
    // columns 0 to 7, as in "100 2HB A".
    EXPECT_EQ(r[0].mid(8, 1), "C");
    EXPECT_EQ(r[1].mid(8, 1), "B");
    EXPECT_EQ(r[2].mid(8, 1), "A");
}

// The file is found whatever the case of its extension; a missing one is an empty list.
TEST(PanoramicaListaDx, FileTrovatoOgniCasoOMancante)
{
    CartellaTemporanea t;
    // Writes the name exactly as given, with an upper-case extension, to check that lookup ignores
    // the extension's case.
    t.scriviNomeEsatto("3HB/3HB Statistica DX.CDX", {lineaDx("HB9AAA", "DL1A", "150")});
    // One line gives exactly one row.
    EXPECT_EQ(leggiListaDx(t.path(), "3HB").righe.size(), 1);
    const ListaDx mancante = leggiListaDx(t.path(), "2HB");
    EXPECT_EQ(mancante.errore, 0);
    EXPECT_TRUE(mancante.righe.isEmpty());
    // An empty category also gives an empty list, with no error checked.
    EXPECT_TRUE(leggiListaDx(t.path(), QString()).righe.isEmpty());
}

// didascalieDx1 returns (slot, text) pairs: calls go to slots 0 to 10 and DX calls to slots 12 to
// 22, each padded with one blank on both sides.
TEST(PanoramicaListaDx, ColonneDx1)
{
    const QStringList tre = {"812 2HB HB9AAA      OK1XYZ", "700 2HB HB9BBB      DL1A", "600 2HB HB9CCC      F1E"};
    using V = std::vector<std::pair<int, QString>>;
    // With three lines, the call column gets two "  " slots after the last call (3 and 4) and the
    // DX column gets one (15).
    EXPECT_EQ(didascalieDx1(tre), (V{{0, " HB9AAA "},
                                     {1, " HB9BBB "},
                                     {2, " HB9CCC "},
                                     {3, "  "},
                                     {4, "  "},
                                     {12, " OK1XYZ "},
                                     {13, " DL1A "},
                                     {14, " F1E "},
                                     {15, "  "}}));
    // With no lines the pattern still holds: two blank call slots, 0 and 1, and one blank DX slot,
    // 12.
    EXPECT_EQ(didascalieDx1({}), (V{{0, "  "}, {1, "  "}, {12, "  "}}));
    // Eleven lines and more fill both columns to their ends.
    QStringList molte;
    // arg(i, 2, 10, '0') pads the index to two digits, giving names such as HB9A07 and DX13.
    for (int i = 0; i < 14; ++i) molte << QStringLiteral("100 2HB HB9A%1      DX%1").arg(i, 2, 10, QLatin1Char('0'));
    const V tutte = didascalieDx1(molte);
    // 22 pairs means 11 per column with no blank slots. The 12th to 14th lines are not captioned.
    ASSERT_EQ(tutte.size(), 22u);
    EXPECT_EQ(tutte[10], (std::pair<int, QString>{10, " HB9A10 "}));
    // The 11th DX call, DX10, lands in slot 22, the last DX slot.
    EXPECT_EQ(tutte[21], (std::pair<int, QString>{22, " DX10 "}));
}

// ---- placement ---------------------------------------------------------------------------------

TEST(PanoramicaPosizioni, LocatoriSuOgniMappa)
{
    // One expected point for a locator on one map of one window.
    struct Caso {
        MappaDx f;
        int mappa;
        const char* locatore;
        double x, y;
    };
    // Maps 1 to 3 of the second window give the same point for JN45AB. Locators west of the
    // picture, such as HN55AA, GN10AA and FN12AA, are still placed, at negative X, rather than
    // rejected.
    const Caso casi[] = {
        {MappaDx::Dx2, 1, "JN45AB", 352.583, 302.5},
        {MappaDx::Dx2, 2, "JN45AB", 352.583, 302.5},
        {MappaDx::Dx2, 3, "JN45AB", 352.583, 302.5},
        {MappaDx::Dx2, 4, "JN45AB", 454.696, 122.208},
        {MappaDx::Dx2, 4, "KP20AA", 511.496, 69.854},
        {MappaDx::Dx2, 5, "JN45AB", 183, 279},
        {MappaDx::Dx2, 6, "JN45AB", 282.917, 207.083},
        {MappaDx::Dx2, 7, "JN45AB", 350, 230},
        {MappaDx::Dx2, 1, "JN36KM", 329.417, 275.25},
        {MappaDx::Dx2, 4, "JN36KM", 450.554, 117.104},
        {MappaDx::Dx2, 6, "JN36KM", 242.083, 156.042},
        {MappaDx::Dx2, 7, "JN36KM", 317, 187},
        {MappaDx::Dx2, 1, "JN47AB", 352.583, 264.5},
        {MappaDx::Dx2, 6, "JN47AB", 282.917, 137.083},
        {MappaDx::Dx2, 7, "JN47AB", 350, 172},
        {MappaDx::Dx2, 1, "HN55AA", -388.417, 303.25},
        {MappaDx::Dx2, 1, "GN10AA", -934.417, 398.25},
        {MappaDx::Dx1, 1, "JN45AB", 352.583, 302.5},
        {MappaDx::Dx1, 3, "JN45AB", 352.583, 302.5},
        {MappaDx::Dx1, 9, "JN45AB", 307.167, 322.483},
        {MappaDx::Dx1, 8, "JN45AB", 492.167, 625.917},
        {MappaDx::Dx1, 4, "JN47GI", 476, 171},
        {MappaDx::Dx1, 4, "JN36AA", 23, 526},
        {MappaDx::Dx1, 1, "FN12AA", -1324.417, 360.25},
        {MappaDx::Dx1, 5, "JN45AA", 296, 263.5},
        {MappaDx::Dx1, 5, "JN45MM", 306, 257.5},
        {MappaDx::Dx1, 7, "JN45AA", 350, 231},
        {MappaDx::Dx1, 7, "JN45MM", 379, 216},
        {MappaDx::Dx1, 6, "JN46AA", 378.75, 468.25},
        {MappaDx::Dx1, 6, "JN46MM", 555.75, 339.25},
        {MappaDx::Dx1, 5, "JN36KM", 284, 247},
        {MappaDx::Dx1, 6, "JN36KM", 172.25, 339.25},
        {MappaDx::Dx1, 7, "JN36KM", 317, 187},
    };
    for (const Caso& c : casi) {
        // The trace names window, map and locator, so a failing row can be told apart from the
        // others.
        SCOPED_TRACE(QStringLiteral("%1 map %2 %3").arg(c.f == MappaDx::Dx1 ? "DX1" : "DX2").arg(c.mappa).arg(c.locatore).toStdString());
        // punto returns an empty optional when the projection cannot place the locator.
        const std::optional<QPointF> p = punto(proiezionePanoramica(c.f, c.mappa), QString::fromLatin1(c.locatore));
        ASSERT_TRUE(p.has_value());
        // The 0.001 tolerance covers expected values written to three decimals.
        EXPECT_NEAR(p->x(), c.x, 0.001);
        EXPECT_NEAR(p->y(), c.y, 0.001);
    }
    // Fields a map does not know: the second window's Maps 1-3 have no F, its Map 7 no L row
    // of latitude, the first window's Map 4 no field I.
    EXPECT_FALSE(punto(proiezionePanoramica(MappaDx::Dx2, 1), u"FN12AA"));
    EXPECT_FALSE(punto(proiezionePanoramica(MappaDx::Dx2, 7), u"JL45AA"));
    EXPECT_FALSE(punto(proiezionePanoramica(MappaDx::Dx1, 4), u"IN96AA"));
    // A lower-case locator is not placed at all, even on a map that knows the field.
    EXPECT_FALSE(punto(proiezionePanoramica(MappaDx::Dx1, 1), u"jn45ab"));
}

// Squares use their own projection, separate from the locator one, keyed by window and map.
TEST(PanoramicaPosizioni, Squares)
{
    struct Caso {
        MappaDx f;
        int mappa;
        const char* square;
        double x, y;
    };
    const Caso casi[] = {
        {MappaDx::Dx2, 1, "JN45", 370, 295}, {MappaDx::Dx2, 2, "JN45", 370, 295},
        {MappaDx::Dx2, 5, "JN45", 281, 213}, {MappaDx::Dx1, 1, "JN45", 370, 295},
        {MappaDx::Dx1, 1, "FN31", -1229, 371}, {MappaDx::Dx1, 5, "JN45", 305.5, 258.5},
        {MappaDx::Dx1, 5, "LN20", 685.5, 311},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.square);
        // proiezioneSquaresPanoramica returns a pointer that is null for maps without squares, so
        // it is asserted before being dereferenced.
        const Proiezione* p = proiezioneSquaresPanoramica(c.f, c.mappa);
        ASSERT_NE(p, nullptr);
        // A four-character square such as JN45 goes through the same punto call as a locator.
        const std::optional<QPointF> q = punto(*p, QString::fromLatin1(c.square));
        ASSERT_TRUE(q.has_value());
        EXPECT_NEAR(q->x(), c.x, 0.001);
        EXPECT_NEAR(q->y(), c.y, 0.001);
    }
    // Second-window maps 4, 6 and 7 have no square projection; maps 1, 2 and 5 have one.
    for (int m : {4, 6, 7}) EXPECT_EQ(proiezioneSquaresPanoramica(MappaDx::Dx2, m), nullptr);
    // First-window maps 4, 6, 7, 8 and 9 have none either.
    for (int m : {4, 6, 7, 8, 9}) EXPECT_EQ(proiezioneSquaresPanoramica(MappaDx::Dx1, m), nullptr);
    // The second window's Map 1 square projection rejects FN31, while the first window's Map 1
    // places it at X -1229.
    EXPECT_FALSE(punto(*proiezioneSquaresPanoramica(MappaDx::Dx2, 1), u"FN31"));
}

// ---- colours and markers -------------------------------------------------------------------------

TEST(PanoramicaColori, CoppieDelleDueFinestre)
{
    // One button name with its border colour, shared by both windows, and the fill expected in
    // each window.
    struct Caso {
        const char* bottone;
        quint32 bordo, internoDx2, internoDx1;
    };
    // The fills differ between the windows only for "" (no pair) and "Opt_rst": 0xFF00 in the
    // second window and 0xFF in the first.
    const Caso casi[] = {
        {"", 0, 0xFF00, 0xFF},          {"opt_nermag", 0, 0xFF00FF, 0xFF00FF},
        {"Opt_bluver", 0xFF0000, 0xFF00, 0xFF00}, {"Opt_nerros", 0, 0xFF, 0xFF},
        {"Opt_rosgia", 0xFF, 0xFFFF, 0xFFFF},     {"Opt_nergia", 0, 0xFFFF, 0xFFFF},
        {"Opt_rosner", 0xFF, 0, 0},               {"Opt_rst", 0, 0xFF00, 0xFF},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.bottone);
        // The same pair index, or -1, goes to both windows, so any difference comes from the
        // window alone.
        const ColoriLocatori dx2 = coloriLocatori(MappaDx::Dx2, coppia(c.bottone));
        const ColoriLocatori dx1 = coloriLocatori(MappaDx::Dx1, coppia(c.bottone));
        EXPECT_EQ(dx2.bordo, c.bordo);
        EXPECT_EQ(dx1.bordo, c.bordo);
        EXPECT_EQ(dx2.interno, c.internoDx2);
        EXPECT_EQ(dx1.interno, c.internoDx1);
    }
}

// Both markers of an entrant on every map, drawn at JN36KM from an entrants file.
TEST(PanoramicaPartecipanti, MarcheSuOgniMappa)
{
    CartellaTemporanea t;
    // A single entrant at JN36KM in category 2HB on band label 144M; every case below draws this
    // one line.
    t.scrivi("2HB/2HB partecipanti.par", {rigaPartecipanti("HB9AAA", "JN36KM", "2HB", "144M")});
    struct Caso {
        MappaDx f;
        int mappa;
        // Only the first window's panoramic marker uses this as its radius; in the second window
        // that marker always has radius 2.
        int raggio;  // the first window's radius option
        QStringList panoramica;
        QStringList solo;
    };
    // The entrants-only style draws two circles at one point, the larger first with fill 0xFFFF,
    // then the smaller with fill 0xFF, both with border 0.
    const auto due = [](double x, double y, double esterno, double interno) {
        return QStringList{cerchio(x, y, esterno, 0, 0xFFFF), cerchio(x, y, interno, 0, 0xFF)};
    };
    // The panoramic marker is a single circle with width 3, the canvas's DrawWidth. Maps 6 and
    // later switch it to border 0 with fill 0xFFFF, and the inner radius of the entrants-only pair
    // varies by map.
    const Caso casi[] = {
        {MappaDx::Dx2, 1, 4, {cerchio(329.417, 275.25, 2, 0xFF0000, 0xFF, 3)}, due(329.417, 275.25, 4, 2)},
        {MappaDx::Dx2, 4, 4, {cerchio(450.554, 117.104, 2, 0xFF0000, 0xFF, 3)}, due(450.554, 117.104, 4, 2)},
        {MappaDx::Dx2, 5, 4, {cerchio(59, 60, 2, 0xFF0000, 0xFF, 3)}, due(59, 60, 4, 2)},
        {MappaDx::Dx2, 6, 4, {cerchio(242.083, 156.042, 2, 0, 0xFFFF, 3)}, due(242.083, 156.042, 5, 2)},
        {MappaDx::Dx2, 7, 4, {cerchio(317, 187, 2, 0, 0xFFFF, 3)}, due(317, 187, 4, 2)},
        {MappaDx::Dx1, 1, 4, {cerchio(329.417, 275.25, 4, 0xFF0000, 0xFF, 3)}, due(329.417, 275.25, 4, 2)},
        {MappaDx::Dx1, 5, 5, {cerchio(284, 247, 5, 0xFF0000, 0xFF, 3)}, due(284, 247, 4, 2)},
        {MappaDx::Dx1, 6, 5, {cerchio(172.25, 339.25, 5, 0, 0xFFFF, 3)}, due(172.25, 339.25, 5, 4)},
        {MappaDx::Dx1, 7, 3, {cerchio(317, 187, 3, 0, 0xFFFF, 3)}, due(317, 187, 4, 2)},
        {MappaDx::Dx1, 8, 5, {cerchio(349.833, 361.958, 5, 0, 0xFFFF, 3)}, due(349.833, 361.958, 5, 4)},
        {MappaDx::Dx1, 9, 4, {cerchio(262.833, 243.442, 4, 0, 0xFFFF, 3)}, due(262.833, 243.442, 4, 3)},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(QStringLiteral("%1 map %2").arg(c.f == MappaDx::Dx1 ? "DX1" : "DX2").arg(c.mappa).toStdString());
        OpzioniPanoramica o = opzioni(c.f, c.mappa);
        // Overrides the default so the first window's radius can be seen to follow the option,
        // e.g. 3 on Map 7 and 5 on Map 8.
        o.raggioPartecipanti = c.raggio;
        // Each style is drawn on its own fresh canvas, so the two expected lists never mix.
        for (bool solo : {false, true}) {
            Disegno d;
            // Set before the call so the check below can see that drawing leaves the canvas width
            // as it was.
            d.DrawWidth = 3;
            // Arguments: base folder, category, band label to draw, list text, options,
            // entrants-only flag, canvas.
            const EsitoPartecipanti e = disegnaPartecipantiBanda(t.path(), "2HB", "144M", "144", o, solo, d);
            EXPECT_EQ(e.errore, 0);
            EXPECT_EQ(righe(d), solo ? c.solo : c.panoramica);
            // The entrants-only marker keeps the canvas's width.
            EXPECT_EQ(d.DrawWidth, 3);
        }
    }
}

// The first window's Swiss road map: a green disc, or in the entrants-only style a red dot of
// radius 3 over a yellow one of the same size.
TEST(PanoramicaPartecipanti, Mappa4DellaPrimaFinestra)
{
    CartellaTemporanea t;
    t.scrivi("2HB/2HB partecipanti.par", {rigaPartecipanti("HB9AAA", "JN47GI", "2HB", "144M")});
    // raggioPartecipanti keeps its default here, and the panoramic disc comes out with radius 4.
    OpzioniPanoramica o = opzioni(MappaDx::Dx1, 4);
    Disegno d;
    // Both styles draw onto the same canvas, so the expected list is the panoramic disc followed
    // by the two dots of the second call.
    disegnaPartecipantiBanda(t.path(), "2HB", "144M", "144", o, false, d);
    disegnaPartecipantiBanda(t.path(), "2HB", "144M", "144", o, true, d);
    EXPECT_EQ(righe(d), (QStringList{cerchio(476, 171, 4, 0xFF0000, 0xFF00), cerchio(476, 171, 3, 0, 0xFFFF),
                                     cerchio(476, 171, 3, 0, 0xFF)}));
}

// Listed by category, drawn and counted by band label; the first window's Maps 8 and 9 draw
// every line; unplaceable entrants are listed and counted but not drawn.
TEST(PanoramicaPartecipanti, ListaBandaEConteggio)
{
    CartellaTemporanea t;
    // Mixes a lower-case call and locator, an HN field, a 2HB line on another band and a 3HB line
    // on this band, so listing, drawing and counting can be told apart.
    t.scrivi("2HB/2HB partecipanti.par",
             {rigaPartecipanti("HB9ZZZ", "JO20AB", "2HB", "144M"), rigaPartecipanti("HB9AAA", "JN36KM", "2HB", "144M"),
              rigaPartecipanti("hb9low", "jn45ab", "2HB", "144M"), rigaPartecipanti("HB9BBB", "JN47AB", "2HB", "144M"),
              rigaPartecipanti("F1ABC", "HN40AA", "2HB", "144M"), rigaPartecipanti("HB9CCC", "JN46CD", "2HB", "432M"),
              rigaPartecipanti("HB9DDD", "JN46CD", "3HB", "144M")});
    Disegno d;
    // Second window, Map 1, band label 144M, list text "144".
    const EsitoPartecipanti e =
        disegnaPartecipantiBanda(t.path(), "2HB", "144M", "144", opzioni(MappaDx::Dx2, 1), false, d);
    // The list holds every 2HB line whatever its band, sorted by call with case ignored, so
    // "hb9low" falls between HB9CCC and HB9ZZZ. Each entry is the call padded to 12 columns, then
    // the category.
    EXPECT_EQ(e.lista, (QStringList{"F1ABC       2HB", "HB9AAA      2HB", "HB9BBB      2HB", "HB9CCC      2HB",
                                    "hb9low      2HB", "HB9ZZZ      2HB"}));
    // Drawn: JO20AB, JN36KM, JN47AB, HN40AA (off the picture, to the left) and the 3HB line of
    // the band, which the list leaves out; the lower-case locator is not placed nor counted.
    EXPECT_EQ(e.disegnati, 5);
    // ConteggioCampi::campi() is the list of field names the counter is indexed by, so indexOf
    // selects one field's count. JN counts JN36KM, JN47AB and the 3HB line's JN46CD.
    EXPECT_EQ(e.conteggio[ConteggioCampi::campi().indexOf("JN")], 3);
    EXPECT_EQ(e.conteggio[ConteggioCampi::campi().indexOf("JO")], 1);
    // Four counted against five drawn: HN40AA is drawn but counted in no field.
    EXPECT_EQ(e.conteggio.totale(), 4);

    // No band chosen yet: listed, nothing drawn or counted.
    Disegno vuoto;
    // An empty band label makes no line match for drawing, but the list still comes from the
    // category.
    const EsitoPartecipanti prima =
        disegnaPartecipantiBanda(t.path(), "2HB", QString(), "144", opzioni(MappaDx::Dx2, 1), true, vuoto);
    EXPECT_EQ(prima.lista.size(), 6);
    // The entrants-only flag makes no difference when nothing matches the band.
    EXPECT_TRUE(vuoto.elementi().empty());
    EXPECT_EQ(prima.conteggio.totale(), 0);

    // First window: "432" lists the 3HB line alone; Map 8 draws every placeable line whatever
    // its band.
    Disegno d8;
    const EsitoPartecipanti otto =
        disegnaPartecipantiBanda(t.path(), "2HB", "144M", "432", opzioni(MappaDx::Dx1, 8), false, d8);
    EXPECT_EQ(otto.lista, QStringList{"HB9DDD      3HB"});
    EXPECT_EQ(otto.disegnati, 5);  // JO20AB, JN36KM, JN47AB, JN46CD twice
    const EsitoPartecipanti tutti =
        disegnaPartecipantiBanda(t.path(), "2HB", "47 G", "tutti", opzioni(MappaDx::Dx1, 1), false, d8);
    EXPECT_EQ(tutti.lista.size(), 7);
    EXPECT_EQ(tutti.disegnati, 0);

    // A category with no folder, and a text with no category.
    EXPECT_EQ(disegnaPartecipantiBanda(t.path(), "4HB", "1296", "1296", opzioni(MappaDx::Dx2, 1), false, d).errore,
              err::percorso_non_trovato);
    // An empty category with an unknown text reports 53, the same number the locator and squares
    // readers give for a missing file.
    EXPECT_EQ(disegnaPartecipantiBanda(t.path(), QString(), "144M", "4TV", opzioni(MappaDx::Dx2, 1), false, d).errore,
              53);
}

// ---- locators on air -----------------------------------------------------------------------------

TEST(PanoramicaLocatori, DischiEConteggio)
{
    CartellaTemporanea t;
    // Seven lines: five full locators, one lower-case and one four-character square.
    t.scrivi("144loc_nodoppi.txt", {"JN45AB", "JN46CD", "IO91XA", "KP20AA", "HN40AA", "jn45ab", "JN45"});
    Disegno d;
    d.DrawWidth = 2;
    OpzioniPanoramica o = opzioni(MappaDx::Dx2, 1);
    // Picks the pair with border 0xFF and fill 0, which the circles below show.
    o.coppia = coppia("Opt_rosner");
    const EsitoLocatori e = disegnaLocatoriBanda(t.path(), "144loc_nodoppi.txt", o, d);
    EXPECT_EQ(e.messaggio, "");
    // righe counts every line read, including the lower-case one that is not drawn.
    EXPECT_EQ(e.righe, 7);
    const ConteggioCampi& c = e.conteggio;
    const QStringList& campi = ConteggioCampi::campi();
    // JN counts JN45AB, JN46CD and JN45. HN40AA adds to no field.
    EXPECT_EQ(c[campi.indexOf("JN")], 3);  // the four-character JN45 counts too
    EXPECT_EQ(c[campi.indexOf("IO")], 1);
    EXPECT_EQ(c[campi.indexOf("KP")], 1);
    EXPECT_EQ(c.totale(), 5);
    // The lower-case line is left out; JN45 takes the offset 0 of no subsquare.
    const QStringList r = righe(d);
    ASSERT_EQ(r.size(), 6);
    // The circle's width 2 comes from the canvas's DrawWidth set above.
    EXPECT_EQ(r[0], cerchio(352.583, 302.5, 2, 0xFF, 0, 2));
    // JN45 is drawn last, at (351, 304), a point of its own next to JN45AB.
    EXPECT_EQ(r[5], cerchio(351, 304, 2, 0xFF, 0, 2));

    // An empty file: nothing, no message.
    t.scrivi("432loc_nodoppi.txt", {});
    Disegno vuoto;
    const EsitoLocatori niente = disegnaLocatoriBanda(t.path(), "432loc_nodoppi.txt", o, vuoto);
    EXPECT_EQ(niente.messaggio, "");
    EXPECT_TRUE(vuoto.elementi().empty());
}

TEST(PanoramicaLocatori, FileMancante)
{
    // An empty folder, so the file cannot be found in either window.
    CartellaTemporanea t;
    Disegno d;
    // The second window's message includes "(esegui tutti)"; the first window's has blanks in its
    // place. Both end with the full path, built by t(name).
    EXPECT_EQ(disegnaLocatoriBanda(t.path(), "47Hloc_nodoppi.txt", opzioni(MappaDx::Dx2, 1), d).messaggio,
              " errore imprevisto numero: 53 nella linea : 400  (esegui tutti)  Contatta il fornitore del software\r File: " +
                  t("47Hloc_nodoppi.txt") + " (file non trovato)");
    EXPECT_EQ(disegnaLocatoriBanda(t.path(), "47Hloc_nodoppi.txt", opzioni(MappaDx::Dx1, 1), d).messaggio,
              " errore imprevisto numero: 53 nella linea : 400     Contatta il fornitore del software\r File: " +
                  t("47Hloc_nodoppi.txt") + " (file non trovato)");
    // Neither failed read draws anything.
    EXPECT_TRUE(d.elementi().empty());
}

// Radii and colours of the first window; on Map 4 with "Locator" the grid once, after the last.
TEST(PanoramicaLocatori, PrimaFinestra)
{
    CartellaTemporanea t;
    t.scrivi("144loc_nodoppi.txt", {"JN47GI", "JN36AA"});
    struct Caso {
        int mappa;
        double raggio;
    };
    // The first window's disc radius depends on the map: 2 on Maps 1, 5, 6 and 7, 4 on Map 4, and
    // 3 on Maps 8 and 9.
    for (const Caso& c : {Caso{1, 2}, Caso{4, 4}, Caso{5, 2}, Caso{6, 2}, Caso{7, 2}, Caso{8, 3}, Caso{9, 3}}) {
        SCOPED_TRACE(c.mappa);
        Disegno d;
        OpzioniPanoramica o = opzioni(MappaDx::Dx1, c.mappa);
        o.coppia = coppia("Opt_bluver");
        disegnaLocatoriBanda(t.path(), "144loc_nodoppi.txt", o, d);
        // Both locators are drawn on every listed map, so exactly two elements are expected.
        ASSERT_EQ(d.elementi().size(), 2u);
        EXPECT_EQ(d.elementi()[0].raggio, c.raggio);
        // Border and fill follow the Opt_bluver pair, the same in every map.
        EXPECT_EQ(d.elementi()[0].colore, 0xFF0000u);
        EXPECT_EQ(d.elementi()[0].riempimento, 0xFF00u);
    }
    // Without a pair set, the Map 4 discs get border 0 and fill 0xFF.
    OpzioniPanoramica o = opzioni(MappaDx::Dx1, 4);
    o.locatorAll = true;
    Disegno d;
    disegnaLocatoriBanda(t.path(), "144loc_nodoppi.txt", o, d);
    // The two discs come first and in file order; the grid follows them.
    EXPECT_EQ(righe(d).mid(0, 2), (QStringList{cerchio(476, 171, 4, 0, 0xFF), cerchio(23, 526, 4, 0, 0xFF)}));
    Disegno griglia;
    griglia_locatori_mappa4(griglia, true, true, false);
    // The element count shows the grid added exactly once, not once per locator.
    EXPECT_EQ(d.elementi().size(), 2 + griglia.elementi().size());
}

// ---- squares and field lines -----------------------------------------------------------------------

TEST(PanoramicaSquares, MarcheEConteggio)
{
    CartellaTemporanea t;
    // JN45 and IO91 fall in counted fields; HN55 and LN20 do not.
    t.scrivi("144sqr_144.txt", {"JN45", "IO91", "HN55", "LN20"});
    struct Caso {
        MappaDx f;
        int mappa;
        QString primo;
        size_t disegnati;
    };
    // On the Europe maps a square is a flattened ellipse of radius 18 and aspect 1/3.
    ElementoDisegno ellisse;
    ellisse.a = {370, 295};
    ellisse.raggio = 18;
    ellisse.aspetto = 1.0 / 3.0;
    ellisse.colore = 0xFF;
    // The second window's Map 5 draws a round mark of radius 75 with colour 0xFFFF; the first
    // window's Map 5 uses radius 5 with colour 0xFF.
    ElementoDisegno grande = ellisse;
    grande.a = {281, 213};
    grande.raggio = 75;
    grande.aspetto = 1;
    grande.colore = 0xFFFF;
    ElementoDisegno piccolo = grande;
    piccolo.a = {305.5, 258.5};
    piccolo.raggio = 5;
    piccolo.colore = 0xFF;
    // Only the first drawn element is compared, together with the total count.
    const Caso casi[] = {
        {MappaDx::Dx2, 1, ellisse.descrizione(), 3},  // LN20: no field L on the Europe maps
        {MappaDx::Dx2, 5, grande.descrizione(), 4},
        {MappaDx::Dx1, 2, ellisse.descrizione(), 3},
        {MappaDx::Dx1, 5, piccolo.descrizione(), 4},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.mappa);
        Disegno d;
        const EsitoSquares e = disegnaSquaresBanda(t.path(), "144sqr_144.txt", opzioni(c.f, c.mappa), d);
        EXPECT_TRUE(e.letto);
        ASSERT_EQ(d.elementi().size(), c.disegnati);
        EXPECT_EQ(righe(d)[0], c.primo);
        // After drawing, the canvas is left with FillStyle 1 and FillColor 0xFFFF.
        EXPECT_EQ(d.FillStyle, 1);
        EXPECT_EQ(d.FillColor, 0xFFFFu);
        // HN55 and LN20 are counted nowhere.
        EXPECT_EQ(e.conteggio.totale(), 2);
    }
    // Maps without squares do not open the file.
    Disegno d;
    // Map 6 has no square projection, so a missing file yields letto false and errore 0.
    const EsitoSquares sei = disegnaSquaresBanda(t.path(), "manca.txt", opzioni(MappaDx::Dx1, 6), d);
    EXPECT_FALSE(sei.letto);
    EXPECT_EQ(sei.errore, 0);
    // A missing file on a map that has squares reports 53.
    EXPECT_EQ(disegnaSquaresBanda(t.path(), "manca.txt", opzioni(MappaDx::Dx2, 1), d).errore, 53);
}

// What "Field" draws on each map, with and without "Nomi field" and "Locator"; the Europe
// lines at width 1, the others at the canvas's width.
TEST(PanoramicaCampi, LineePerMappa)
{
    // etichette is where lineeCampiPanoramica says the field names go, or empty when it gives
    // none.
    struct Caso {
        MappaDx f;
        int mappa;
        bool field, locator;
        size_t linee;
        const char* prima;
        std::optional<QPoint> etichette;
    };
    // Only Maps 1 and 3 (Europe) and Map 7 return a label point. Map 9 draws six lines even with
    // Field off, while Map 8 draws none until Field is on.
    const Caso casi[] = {
        {MappaDx::Dx2, 1, true, false, 10, "line 194.000 0.000 194.000 513.000 colour=0x0000FF width=1", QPoint(216, 216)},
        {MappaDx::Dx2, 5, true, false, 12, "line 179.000 0.000 179.000 520.000 colour=0x0000FF width=3", {}},
        {MappaDx::Dx2, 7, true, false, 4, "line 116.000 0.000 116.000 524.000 colour=0x808000 width=3", QPoint(159, 130)},
        {MappaDx::Dx2, 4, true, false, 0, nullptr, {}},
        {MappaDx::Dx2, 6, true, false, 0, nullptr, {}},
        {MappaDx::Dx2, 1, false, false, 0, nullptr, {}},
        {MappaDx::Dx1, 3, true, false, 10, "line 194.000 0.000 194.000 513.000 colour=0x0000FF width=1", QPoint(216, 216)},
        {MappaDx::Dx1, 5, true, false, 7, "line 211.000 0.000 211.000 513.000 colour=0x0000FF width=3", {}},
        {MappaDx::Dx1, 7, true, false, 4, "line 116.000 0.000 116.000 524.000 colour=0x808000 width=3", QPoint(159, 130)},
        {MappaDx::Dx1, 6, true, true, 0, nullptr, {}},
        {MappaDx::Dx1, 4, true, false, 0, nullptr, {}},
        {MappaDx::Dx1, 9, false, false, 6, "line 0.000 55.000 865.000 55.000 colour=0xFF0000 width=3", {}},
        {MappaDx::Dx1, 9, true, true, 13, "line 230.000 55.000 230.000 500.000 colour=0x00FFFF width=3", {}},
        {MappaDx::Dx1, 8, false, false, 0, nullptr, {}},
        {MappaDx::Dx1, 8, true, false, 9, "line 0.000 94.000 976.000 94.000 colour=0xFF0000 width=3", {}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(QStringLiteral("%1 map %2").arg(c.f == MappaDx::Dx1 ? "DX1" : "DX2").arg(c.mappa).toStdString());
        OpzioniPanoramica o = opzioni(c.f, c.mappa);
        o.field = c.field;
        o.locatorAll = c.locator;
        // nomiField is on in every case, so a missing label point comes from the map.
        o.nomiField = true;
        Disegno d;
        d.DrawWidth = 3;
        // The canvas width is set to 3 to show which maps use it and which draw at width 1.
        EXPECT_EQ(lineeCampiPanoramica(o, d), c.etichette);
        // Drawing the lines leaves the canvas width unchanged.
        EXPECT_EQ(d.DrawWidth, 3);
        ASSERT_EQ(d.elementi().size(), c.linee);
        if (c.prima) {
            EXPECT_EQ(righe(d)[0], QLatin1String(c.prima));
        }
    }
    // Map 9's second boundary starts at X 1, or at X 0 after the square lines.
    OpzioniPanoramica o = opzioni(MappaDx::Dx1, 9);
    Disegno senza, con;
    lineeCampiPanoramica(o, senza);
    o.locatorAll = true;
    // Same options with Locator on, drawn onto a second canvas for comparison.
    lineeCampiPanoramica(o, con);
    EXPECT_EQ(righe(senza)[1], "line 1.000 56.000 865.000 56.000 colour=0xFF0000 width=1");
    EXPECT_EQ(righe(con)[8], "line 0.000 56.000 865.000 56.000 colour=0xFF0000 width=1");
    // Map 4 with both boxes: the grid and its boundaries.
    Disegno quattro, griglia;
    // o is reset here, so the Map 9 settings don't carry over to Map 4.
    o = opzioni(MappaDx::Dx1, 4);
    o.field = o.locatorAll = true;
    lineeCampiPanoramica(o, quattro);
    griglia_locatori_mappa4(griglia, true, true, true);
    // With Field and Locator both on, Map 4's output must be exactly the grid drawn with all three
    // flags on.
    EXPECT_EQ(quattro.descrizione(), griglia.descrizione());
    // Guards against a match where both drawings are empty.
    EXPECT_FALSE(quattro.elementi().empty());
}

}  // namespace
}  // namespace velk
