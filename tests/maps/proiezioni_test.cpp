#include <gtest/gtest.h>


#include "maps/proiezioni.h"

namespace velk {
namespace {

namespace p = proiezioni;

struct Caso {
    const Proiezione* proiezione;
    const char* locatore;
    double x;
    double y;
};

void verifica(const std::vector<Caso>& casi)
{
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.proiezione->nome) + " " + c.locatore);
        const auto q = punto(*c.proiezione, QString::fromLatin1(c.locatore));
        ASSERT_TRUE(q.has_value());
        EXPECT_NEAR(q->x(), c.x, 0.0005);
        EXPECT_NEAR(q->y(), c.y, 0.0005);
    }
}

// The statistics window's maps: squares at their centres, locators by the subsquare tables.
TEST(Proiezioni, FinestraStatistica)
{
    verifica({
        {&p::coordinate_square_mappa5(), "JN45", 305.5, 258.5},
        {&p::coordinate_square_mappa7(), "JN45", 350, 291.5},
        {&p::coordinate_lista_mappe_1_3(), "JN45AA", 352, 303},
        {&p::coordinate_lista_mappe_1_3(), "IO91AA", 157, 189},
        {&p::coordinate_lista_mappa4(), "JN45XX", 477, 301},
        {&p::coordinate_lista_mappa6(), "JN45MM", 316, 191},
        {&p::coordinate_lista_mappa5(), "JN45MM", 306, 257.5},
        {&p::coordinate_lista_mappa7(), "JN45MM", 351, 291},
        {&p::coordinate_lista_mappa7(), "JN45AA", 341, 297},
        {&p::coordinate_lista_mappa7(), "JN45XX", 360, 286},
        {&p::coordinate_lista_mappa7(), "IO91AA", 241, 231},
        // A square digit that is not a digit counts 0.
        {&p::coordinate_lista_mappe_1_3(), "JNA5AA", 196, 303},
        {&p::coordinate_lista_mappe_1_3(), "JN05AA", 196, 303},
        // A square of four characters given to a subsquare projection: offsets 0.
        {&p::coordinate_lista_mappe_1_3(), "JN45", 351, 304},
        // The off-pattern origins as the tables give them: Map 4 P -420, Map 6 M 733.
        {&p::coordinate_lista_mappa4(), "JP00AA", -119, -422},
        {&p::coordinate_lista_mappa6(), "JM78AA", 491, 452},
    });
}

// The second map window: Europe by the formula (W 38, H 18), the world, northern Italy with
// whole offsets (the station's Y keeps its fraction outside the fields N and M), Map 6 and
// Map 7 by the table or, for the best DX, by the formula.
TEST(Proiezioni, SecondaFinestra)
{
    verifica({
        {&p::mappe_europa_dx2(), "JN45AA", 352.58333, 303.25},
        {&p::mappe_europa_dx2(), "JN45XX", 389, 286},
        {&p::mappa_mondo(), "JN45MM", 458.24583, 120.60417},
        {&p::mappa_italia_nord(), "JN45MM", 290, 210},
        {&p::mappa_italia_nord_stazione(), "JN45MM", 290, 210},
        {&p::mappa_italia_nord(), "JO40MC", 290, -477},
        {&p::mappa_italia_nord_stazione(), "JO40MC", 290, -477.75},
        {&p::mappa6_dx2(), "JN45MM", 317.91667, 191.04167},
        {&p::mappa6_dx2(), "JM78AA", 492.91667, 451.54167},
        {&p::mappa7_dx2_lista(), "JN45MM", 379, 216},
        {&p::mappa7_dx2(), "JN45MM", 379, 216},
        {&p::mappa7_dx2_best_dx(), "JN45MM", 379.41667, 216.29167},
        // Band overview of the second window (locators on air and entrants).
        {&p::mappe_europa_dx2(), "JN45AB", 352.583, 302.5},
        {&p::mappa_mondo(), "JN45AB", 454.696, 122.208},
        {&p::mappa_mondo(), "KP20AA", 511.496, 69.854},
        {&p::mappa_italia_nord(), "JN45AB", 183, 279},
        {&p::mappa6_dx2(), "JN45AB", 282.917, 207.083},
        {&p::mappa7_dx2_lista(), "JN45AB", 350, 230},
        {&p::mappe_europa_dx2(), "JN36KM", 329.417, 275.25},
        {&p::mappa_mondo(), "JN36KM", 450.554, 117.104},
        {&p::mappa6_dx2(), "JN36KM", 242.083, 156.042},
        {&p::mappa7_dx2_lista(), "JN36KM", 317, 187},
        {&p::mappe_europa_dx2(), "JN47AB", 352.583, 264.5},
        {&p::mappa6_dx2(), "JN47AB", 282.917, 137.083},
        {&p::mappa7_dx2_lista(), "JN47AB", 350, 172},
        {&p::mappe_europa_dx2(), "GN10AA", -975 + 39 + 38.0 / 24, 399 - 0 - 0.75},
        // Squares of the band overview: the centre of the square.
        {&p::quadrati_europa_dx2(), "JN45", 370, 295},
        {&p::quadrati_italia_nord(), "JN45", 281, 213},
    });
}

// The first map window: Europe by the formula (fields F to K), the Swiss road map by its
// table, the fields map by the formula (W 21, H 10.5); in the band overview the fields map
// and Map 7 by their tables, the Swiss relief, Switzerland and central Europe by formulas.
TEST(Proiezioni, PrimaFinestra)
{
    verifica({
        {&p::mappe_europa_dx1(), "JN45MM", 371.58333, 294.25},
        {&p::mappe_europa_dx1(), "FN42AA", -1207.41667, 360.25},
        {&p::mappa_svizzera(), "JN47JB", 522, 250},
        {&p::mappa_svizzera(), "JN36XX", 370, 272},
        {&p::mappa_campi(), "JN45MM", 306.375, 257.8125},
        {&p::mappe_europa_dx1(), "JN45AB", 352.583, 302.5},
        {&p::mappe_europa_dx1(), "FN12AA", -1324.417, 399 - 38 - 0.75},
        {&p::mappa_europa_centrale(), "JN45AB", 307.167, 322.483},
        {&p::mappa_svizzera_8(), "JN45AB", 492.167, 625.917},
        {&p::mappa_svizzera_lista(), "JN47GI", 476, 171},
        {&p::mappa_svizzera_lista(), "JN36AA", 23, 526},
        {&p::mappa_campi_lista(), "JN45AA", 296, 263.5},
        {&p::mappa_campi_lista(), "JN45MM", 306, 257.5},
        {&p::mappa7_dx1_lista(), "JN45AA", 350, 231},
        {&p::mappa7_dx1_lista(), "JN45MM", 379, 216},
        {&p::mappa_svizzera_rilievo(), "JN46AA", 378.75, 468.25},
        {&p::mappa_svizzera_rilievo(), "JN46MM", 555.75, 339.25},
        {&p::mappa_campi_lista(), "JN36KM", 284, 247},
        {&p::mappa_svizzera_rilievo(), "JN36KM", 172.25, 339.25},
        {&p::mappa7_dx1_lista(), "JN36KM", 317, 187},
        {&p::quadrati_europa_dx1(), "FN31", -1229, 399 - 19 - 9},
        {&p::quadrati_campi_dx1(), "JN45", 305.5, 258.5},
        {&p::quadrati_campi_dx1(), "LN20", 685.5, 311},
    });
}

// What a map cannot place has no point: a field letter outside its table, lower case, a
// text too short; and on the Swiss road map the latitude field P, on which its two
// procedures disagree, and in the band overview every longitude field but J.
TEST(Proiezioni, NonPiazzati)
{
    const std::vector<std::pair<const Proiezione*, const char*>> casi = {
        {&p::coordinate_lista_mappe_1_3(), "LN05AA"}, {&p::coordinate_lista_mappe_1_3(), "jn45mm"},
        {&p::coordinate_lista_mappa7(), "GN45AA"},    {&p::mappe_europa_dx2(), "FN20"},
        {&p::mappe_europa_dx2(), "LN20"},             {&p::mappa_svizzera(), "KN08"},
        {&p::mappa_svizzera(), "JP47AA"},             {&p::mappa_svizzera(), "jn45mm"},
        {&p::mappa_svizzera_lista(), "IN97AA"},       {&p::mappa_mondo(), "JB45AA"},
        {&p::mappa7_dx2_lista(), "JL45AA"},           {&p::mappa6_dx2(), "MN45AA"},
        {&p::mappe_europa_dx1(), "J"},                {&p::mappe_europa_dx1(), ""},
    };
    for (const auto& [pr, loc] : casi) EXPECT_FALSE(punto(*pr, QString::fromLatin1(loc))) << pr->nome << " " << loc;
}

// The subsquare offsets: the formula (the far edge of the letter's strip), the tables, and
// 0 for whatever is no letter "A" to "X" (never the previous locator's offset).
TEST(Proiezioni, ScartiSottoquadrato)
{
    const Scarto f{Scarto::Tipo::Formula, 38, 18, nullptr, Scarto::Intero::No};
    struct S {
        const Scarto* scarto;
        const char* locatore;
        double x;
        double y;
    };
    const Scarto m7{Scarto::Tipo::Tabella, 0, 0, &sottoquadrati::mappa7(), Scarto::Intero::No};
    const Scarto m13{Scarto::Tipo::Tabella, 0, 0, &sottoquadrati::mappe_1_3(), Scarto::Intero::No};
    const Scarto m4{Scarto::Tipo::Tabella, 0, 0, &sottoquadrati::mappa4(), Scarto::Intero::No};
    const std::vector<S> casi = {
        {&f, "JN45AA", 38.0 / 24, 0.75}, {&f, "JN45XX", 38, 18},   {&f, "JN45MM", 20.583333, 9.75},
        {&f, "JN45mm", 0, 0},            {&f, "JN45YZ", 0, 0},     {&f, "JN4512", 0, 0},
        {&f, "JN45  ", 0, 0},            {&f, "JN45", 0, 0},       {&f, "JN45A9", 38.0 / 24, 0},
        {&m7, "JN45MM", 11, 6},          {&m13, "JN45EK", 8, 7},   {&m4, "JN45XN", 117, 34},
    };
    for (const S& c : casi) {
        const QPointF s = scartoSottoquadrato(*c.scarto, QString::fromLatin1(c.locatore));
        EXPECT_NEAR(s.x(), c.x, 1e-6) << c.locatore;
        EXPECT_NEAR(s.y(), c.y, 1e-6) << c.locatore;
    }
}

}  // namespace
}  // namespace velk
