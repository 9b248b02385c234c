/*
 * Turns a Maidenhead locator into a pixel of a map picture. OriginiCampi keeps one origin per
 * field letter on one axis, scartoSottoquadrato works out how the subsquare letters move the point
 * (by formula, by table or by a fixed cell point), and punto adds the two letter origins, the two
 * square digits times kx and ky, and that offset. Every table in sottoquadrati and proiezioni is a
 * function-local static, built on first call and kept to program end. So the references handed
 * out, and the TabellaSottoquadrati pointer a Scarto of type Tabella keeps, stay valid throughout.
 */
#include "maps/proiezioni.h"

#include <cmath>

namespace velk {

// Each letter goes to slot c - 'A' and takes the next value in order, so the letters must be
// upper-case "A" to "Z": no range check guards the slot. A repeated letter keeps the later value.
// Letters not listed stay absent with value 0. Q_ASSERT checks the two lengths in debug builds
// only.
OriginiCampi::OriginiCampi(std::string_view lettere, std::initializer_list<double> valori)
{
    Q_ASSERT(lettere.size() == valori.size());
    auto v = valori.begin();
    for (char c : lettere) {
        const int i = c - 'A';
        valori_[i] = *v++;
        presenti_[i] = true;
    }
}

// Anything outside "A" to "Z" is refused, lower case included: "jn45" has no origin here, so punto
// returns nothing and the locator is not drawn.
std::optional<double> OriginiCampi::operator()(QChar lettera) const
{
    const char16_t u = lettera.unicode();
    if (u < u'A' || u > u'Z' || !presenti_[u - u'A']) return std::nullopt;
    return valori_[u - u'A'];
}

// Walks the slots 0 to 25, so the result is alphabetical whatever order the constructor got:
// OriginiCampi("PONM", ...) lists M, N, O, P.
std::vector<std::pair<char, double>> OriginiCampi::voci() const
{
    std::vector<std::pair<char, double>> out;
    for (int i = 0; i < 26; ++i)
        if (presenti_[i]) out.emplace_back(char('A' + i), valori_[i]);
    return out;
}

namespace {

// 1 for "A" to 24 for "X"; 0 for anything else (a missing character included).
int numeroSottoquadrato(QStringView locatore, qsizetype posizione)
{
    // A locator of four characters has no fifth or sixth character, so both subsquare numbers are
    // 0 and a Formula or Tabella offset stays 0.
    if (locatore.size() <= posizione) return 0;
    const char16_t u = locatore[posizione].unicode();
    return u >= u'A' && u <= u'X' ? int(u - u'A') + 1 : 0;
}

// The numeric value of a square digit: a digit gives its value, anything else 0.
double cifra(QStringView locatore, qsizetype posizione)
{
    // "JNA5" reads its third character "A" as 0, so it lies where "JN05" does.
    if (locatore.size() <= posizione) return 0;
    const char16_t u = locatore[posizione].unicode();
    return u >= u'0' && u <= u'9' ? double(u - u'0') : 0.0;
}

}  // namespace

// A Centro offset ignores the locator and returns (W, H) as given. For Formula, "JN45EK" with W 38
// and H 18 gives "E" = 5, so x = 38 / 24 x 5 = 7.9167, and "K" = 11, so y = 18 / 24 x 11 = 8.25.
// For Tabella, the number n reads slot n - 1. A number of 0 leaves that axis 0 and never reads the
// table, so a Tabella Scarto needs a non-null table only when a subsquare letter is present.
QPointF scartoSottoquadrato(const Scarto& s, QStringView locatore)
{
    if (s.tipo == Scarto::Tipo::Centro) return {s.larghezza, s.altezza};
    const int nx = numeroSottoquadrato(locatore, 4);
    const int ny = numeroSottoquadrato(locatore, 5);
    double x = 0;
    double y = 0;
    if (s.tipo == Scarto::Tipo::Formula) {
        // The division first, as the maps were computed.
        if (nx) x = (s.larghezza / 24.0) * nx;
        if (ny) y = (s.altezza / 24.0) * ny;
    } else {
        if (nx) x = s.tabella->x[nx - 1];
        if (ny) y = s.tabella->y[ny - 1];
    }
    // Rounding comes after the offset is found and applies to the offset only, not to the origins.
    // With formula(213, 150, Sempre), "E" gives 213 / 24 x 5 = 44.375, which becomes 44.
    switch (s.intero) {
    case Scarto::Intero::No:
        break;
    case Scarto::Intero::Sempre:
        x = std::floor(x);
        y = std::floor(y);
        break;
    // The length check lets this run on a locator shorter than two characters. With H 150 and "K",
    // y is 68.75: "JN..EK" and "JM..EK" give 68, and "JO..EK" keeps 68.75.
    case Scarto::Intero::SoloYConNM: {
        x = std::floor(x);
        const QChar seconda = locatore.size() > 1 ? locatore[1] : QChar();
        if (seconda == u'N' || seconda == u'M') y = std::floor(y);
        break;
    }
    }
    return {x, y};
}

std::optional<QPointF> punto(const Proiezione& p, QStringView locatore)
{
    if (locatore.size() < 2) return std::nullopt;
    const std::optional<double> ox = p.origini_x(locatore[0]);
    const std::optional<double> oy = p.origini_y(locatore[1]);
    if (!ox || !oy) return std::nullopt;
    const QPointF s = scartoSottoquadrato(p.scarto, locatore);
    return QPointF((*ox + cifra(locatore, 2) * p.kx) + s.x(), (*oy - cifra(locatore, 3) * p.ky) - s.y());
}

namespace sottoquadrati {

// In each table, the x row serves the fifth character and the y row the sixth, each indexed by its
// letter minus "A".
const TabellaSottoquadrati& mappe_1_3()
{
    static const TabellaSottoquadrati t{
        {1, 2, 4, 6, 8, 9, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 34, 35, 36, 37, 38, 38},
        {1, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 8, 8, 9, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}};
    return t;
}

const TabellaSottoquadrati& mappa4()
{
    static const TabellaSottoquadrati t{
        {1, 6, 11, 16, 21, 26, 31, 36, 41, 46, 51, 56, 61, 66, 71, 76, 81, 86, 91, 96, 101, 106, 111, 117},
        {2, 5, 7, 10, 12, 15, 17, 20, 22, 25, 27, 30, 32, 34, 37, 39, 42, 44, 47, 49, 52, 54, 57, 59}};
    return t;
}

const TabellaSottoquadrati& mappa5()
{
    static const TabellaSottoquadrati t{
        {1, 2, 3, 4, 4, 5, 6, 7, 8, 9, 10, 11, 11, 12, 13, 14, 15, 16, 17, 18, 18, 19, 20, 21},
        {0, 1, 1, 2, 2, 3, 3, 4, 4, 4, 5, 5, 6, 6, 7, 7, 7, 8, 8, 9, 9, 10, 10, 11}};
    return t;
}

const TabellaSottoquadrati& mappa6()
{
    static const TabellaSottoquadrati t{
        {1, 4, 7, 10, 13, 16, 19, 21, 24, 27, 30, 33, 36, 39, 42, 45, 48, 51, 54, 56, 59, 62, 66, 69},
        {1, 2, 4, 5, 7, 8, 10, 11, 13, 14, 16, 17, 19, 20, 21, 23, 24, 26, 27, 29, 30, 32, 33, 35}};
    return t;
}

const TabellaSottoquadrati& mappa7()
{
    static const TabellaSottoquadrati t{
        {1, 2, 3, 3, 4, 5, 6, 7, 8, 8, 9, 10, 11, 12, 13, 13, 14, 15, 16, 17, 18, 18, 19, 20},
        {0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11}};
    return t;
}

const TabellaSottoquadrati& mappa7_finestre()
{
    static const TabellaSottoquadrati t{
        {2, 5, 7, 10, 12, 15, 17, 19, 22, 24, 27, 29, 31, 34, 36, 39, 41, 44, 46, 48, 51, 53, 56, 58},
        {1, 2, 4, 5, 6, 7, 8, 10, 11, 12, 13, 15, 16, 17, 18, 19, 21, 22, 23, 24, 25, 27, 28, 29}};
    return t;
}

const TabellaSottoquadrati& svizzera()
{
    static const TabellaSottoquadrati t{
        {8, 23, 38, 53, 68, 83, 98, 113, 129, 144, 159, 174, 189, 204, 220, 234, 250, 265, 280, 295, 310, 325, 340, 355},
        {6, 17, 29, 41, 52, 63, 74, 85, 96, 107, 118, 129, 140, 151, 162, 173, 184, 195, 206, 217, 228, 239, 250, 260}};
    return t;
}

}  // namespace sottoquadrati

namespace proiezioni {

namespace {

// The table pointer stays null because a Formula offset never reads it.
Scarto formula(double w, double h, Scarto::Intero intero = Scarto::Intero::No)
{
    return Scarto{Scarto::Tipo::Formula, w, h, nullptr, intero};
}

// Keeps only the address of `t`, which must outlive the Scarto. The sottoquadrati statics are
// passed here for that reason.
Scarto tabella(const TabellaSottoquadrati& t)
{
    return Scarto{Scarto::Tipo::Tabella, 0, 0, &t, Scarto::Intero::No};
}

// X gets `aggiunto_x` and Y loses `tolto_y` through punto. With centro(19, 9) on the Europe maps,
// square "JN45" lands at 351 + 19 = 370 and 304 - 9 = 295.
Scarto centro(double aggiunto_x, double tolto_y)
{
    return Scarto{Scarto::Tipo::Centro, aggiunto_x, tolto_y, nullptr, Scarto::Intero::No};
}

// The latitude fields of the Europe maps by squares: 190 a field, P at the top.
OriginiCampi latitudiniEuropa()
{
    // Letters run from north to south, so the origins grow downwards. Each call builds a new
    // OriginiCampi, which the Proiezione statics below hold by value.
    return OriginiCampi("PONMLKJIHGF", {19, 209, 399, 589, 779, 969, 1159, 1349, 1539, 1729, 1919});
}

OriginiCampi latitudiniCampi()
{
    return OriginiCampi("PONMLKJIHGF", {105, 211, 316, 422, 527, 632, 737, 842, 947, 1052, 1157});
}

OriginiCampi latitudiniItalia()
{
    return OriginiCampi("PONMLKJIHGF", {-315, 35, 385, 733, 1085, 1435, 1785, 2135, 2485, 2835, 3185});
}

OriginiCampi latitudiniItaliaNord()
{
    return OriginiCampi("PONMLKJIHGF", {-1959, -459, 1041, 2541, 4041, 5541, 7041, 8541, 10041, 11541, 13041});
}

OriginiCampi latitudiniOvest()
{
    return OriginiCampi("PONMLKJIHGF", {-203, 87, 377, 667, 957, 1247, 1537, 1827, 2117, 2407, 2697});
}

}  // namespace

// Square "JN45" here gives 211 + 4 x 21 + 10.5 = 305.5 and 316 - 5 x 10.5 - 5 = 258.5.
const Proiezione& coordinate_square_mappa5()
{
    static const Proiezione p{"coordinate_square_mappa5", Cartina::EuropaCampi,
                              OriginiCampi("IJKL", {0, 211, 422, 633}), 21, latitudiniCampi(), 10.5,
                              centro(10.5, 5)};
    return p;
}

const Proiezione& coordinate_square_mappa7()
{
    // The latitude letters start at Q, one field north of the P to F tables the other maps share.
    static const Proiezione p{
        "coordinate_square_mappa7", Cartina::EuropaCampiQuadrati, OriginiCampi("HIJKL", {-140, 60, 260, 460, 660}), 20,
        OriginiCampi("QPONMLKJIHGF", {22, 132, 242, 352, 462, 572, 682, 792, 902, 1012, 1122, 1232}), 11,
        centro(10, 5.5)};
    return p;
}

const Proiezione& coordinate_lista_mappe_1_3()
{
    // Only fields I, J and K are placed, so a locator in field G or H gives no point here, though
    // mappe_europa_dx2 places it.
    static const Proiezione p{"coordinate_lista_mappe_1_3", Cartina::EuropaPolitica,
                              OriginiCampi("IJK", {-195, 195, 585}), 39, latitudiniEuropa(), 19,
                              tabella(sottoquadrati::mappe_1_3())};
    return p;
}

const Proiezione& coordinate_lista_mappa4()
{
    static const Proiezione p{
        "coordinate_lista_mappa4", Cartina::SvizzeraQuadrati, OriginiCampi("IJK", {-1320, -120, 1080}), 120,
        OriginiCampi("PONMLKJIHGF", {-420, 60, 660, 1260, 1860, 2460, 3060, 3660, 4260, 4860, 5460}), 60,
        tabella(sottoquadrati::mappa4())};
    return p;
}

const Proiezione& coordinate_lista_mappa5()
{
    static const Proiezione p{"coordinate_lista_mappa5", Cartina::EuropaCampi,
                              OriginiCampi("IJKL", {0, 211, 422, 633}), 21, latitudiniCampi(), 10.5,
                              tabella(sottoquadrati::mappa5())};
    return p;
}

const Proiezione& coordinate_lista_mappa6()
{
    static const Proiezione p{"coordinate_lista_mappa6", Cartina::ItaliaPrefissi,
                              OriginiCampi("IJKL", {-700, 0, 700, 1400}), 70, latitudiniItalia(), 35,
                              tabella(sottoquadrati::mappa6())};
    return p;
}

const Proiezione& coordinate_lista_mappa7()
{
    static const Proiezione p{
        "coordinate_lista_mappa7", Cartina::EuropaCampiQuadrati, OriginiCampi("HIJKL", {-140, 60, 260, 460, 660}), 20,
        OriginiCampi("QPONMLKJIHGF", {22, 132, 242, 352, 462, 572, 682, 792, 902, 1012, 1122, 1232}), 11,
        tabella(sottoquadrati::mappa7())};
    return p;
}

const Proiezione& mappe_europa_dx2()
{
    // The formula width of 38 is one less than the square step of 39. So "X" moves a point 38
    // pixels, one short of the next square, and the height behaves the same way: 18 against 19.
    static const Proiezione p{"coordinate_qso_mappe_europa_dx2", Cartina::EuropaPolitica,
                              OriginiCampi("GHIJK", {-975, -585, -195, 195, 585}), 39, latitudiniEuropa(), 19,
                              formula(38, 18)};
    return p;
}

const Proiezione& mappa_mondo()
{
    // Unlike the Europe tables, the steps here are fractional. The formula uses the full 7.1 and
    // 3.5, so "X" reaches the far edge of the square.
    static const Proiezione p{
        "coordinate_qso_mappa_mondo", Cartina::Mondo,
        OriginiCampi("DEFGHIJKLMNO", {0, 71, 142, 213, 284, 355, 426, 497, 568, 639, 710, 781}), 7.1,
        OriginiCampi("RQPONMLKJIHGFEDC",
                     {0, 35, 70, 105, 140, 175, 210, 245, 280, 315, 350, 385, 420, 455, 490, 525}),
        3.5, formula(7.1, 3.5)};
    return p;
}

const Proiezione& mappa_italia_nord()
{
    static const Proiezione p{"coordinate_qso_mappa_italia_nord", Cartina::ItaliaNord,
                              OriginiCampi("GHIJKL", {-7067, -4937, -2807, -677, 1453, 3583}), 213,
                              latitudiniItaliaNord(), 150, formula(213, 150, Scarto::Intero::Sempre)};
    return p;
}

const Proiezione& mappa_italia_nord_stazione()
{
    // Same origins and formula as mappa_italia_nord; only the rounding differs, so station and QSO
    // points can differ by a fraction of a pixel in Y.
    static const Proiezione p{"coordinate_stazione_mappa_italia_nord", Cartina::ItaliaNord,
                              OriginiCampi("GHIJKL", {-7067, -4937, -2807, -677, 1453, 3583}), 213,
                              latitudiniItaliaNord(), 150, formula(213, 150, Scarto::Intero::SoloYConNM)};
    return p;
}

const Proiezione& mappa6_dx2()
{
    static const Proiezione p{"mappa6_dx2", Cartina::ItaliaPrefissi,
                              OriginiCampi("GHIJKL", {-2100, -1400, -700, 0, 700, 1400}), 70, latitudiniItalia(), 35,
                              formula(70, 35)};
    return p;
}

const Proiezione& mappa7_dx2()
{
    static const Proiezione p{"mappa7_dx2", Cartina::EuropaOvest, OriginiCampi("IJKL", {-464, 116, 696, 1276}), 58,
                              latitudiniOvest(), 29, tabella(sottoquadrati::mappa7_finestre())};
    return p;
}

const Proiezione& mappa7_dx2_lista()
{
    // Only the latitude fields P to M are placed, so "JL.." has a point on mappa7_dx2 but none
    // here.
    static const Proiezione p{"sottoquadrato_mappa7_lista", Cartina::EuropaOvest,
                              OriginiCampi("IJKL", {-464, 116, 696, 1276}), 58,
                              OriginiCampi("PONM", {-203, 87, 377, 667}), 29,
                              tabella(sottoquadrati::mappa7_finestre())};
    return p;
}

const Proiezione& mappa7_dx2_best_dx()
{
    // Same origins as mappa7_dx2, but the offset comes from the formula instead of the table, so a
    // subsquare may land a pixel away from it.
    static const Proiezione p{"mappa7_dx2_best_dx", Cartina::EuropaOvest, OriginiCampi("IJKL", {-464, 116, 696, 1276}),
                              58, latitudiniOvest(), 29, formula(58, 29)};
    return p;
}

const Proiezione& mappe_europa_dx1()
{
    // Same as mappe_europa_dx2, plus longitude field F at -1365.
    static const Proiezione p{"coordinate_qso_mappe_europa_dx1", Cartina::EuropaPolitica,
                              OriginiCampi("FGHIJK", {-1365, -975, -585, -195, 195, 585}), 39, latitudiniEuropa(), 19,
                              formula(38, 18)};
    return p;
}

const Proiezione& mappa_svizzera()
{
    // The latitude field P of the station and QSO procedures disagree (none, and -661 a
    // mere 121 above O); it lies far above the picture and is not placed.
    static const Proiezione p{"coordinate_qso_mappa_svizzera", Cartina::SvizzeraStradale,
                              OriginiCampi("IJ", {-4704, -1074}), 363, OriginiCampi("ONM", {-540, 2122, 4802}), 265,
                              tabella(sottoquadrati::svizzera())};
    return p;
}

const Proiezione& mappa_campi()
{
    static const Proiezione p{"coordinate_qso_mappa_campi", Cartina::EuropaCampi,
                              OriginiCampi("FGHIJKL", {-633, -422, -211, 0, 211, 422, 633}), 21, latitudiniCampi(), 10.5,
                              formula(21, 10.5)};
    return p;
}

const Proiezione& mappa_svizzera_lista()
{
    static const Proiezione p{"disegna_locatori_banda_dx1 Map 4", Cartina::SvizzeraStradale,
                              OriginiCampi("J", {-1074}), 363, OriginiCampi("ONM", {-540, 2122, 4802}), 265,
                              tabella(sottoquadrati::svizzera())};
    return p;
}

const Proiezione& mappa_campi_lista()
{
    // Same origins as mappa_campi, with table offsets in place of the formula.
    static const Proiezione p{"disegna_locatori_banda_dx1 Map 5", Cartina::EuropaCampi,
                              OriginiCampi("FGHIJKL", {-633, -422, -211, 0, 211, 422, 633}), 21, latitudiniCampi(), 10.5,
                              tabella(sottoquadrati::mappa5())};
    return p;
}

const Proiezione& mappa_svizzera_rilievo()
{
    static const Proiezione p{"disegna_locatori_banda_dx1 Map 6", Cartina::SvizzeraRilievo,
                              OriginiCampi("IJK", {-4592, -1052, 2488}), 354,
                              OriginiCampi("PONM", {-3143, -563, 2027, 4607}), 258, formula(354, 258)};
    return p;
}

const Proiezione& mappa7_dx1_lista()
{
    static const Proiezione p{"disegna_locatori_banda_dx1 Map 7", Cartina::EuropaOvest,
                              OriginiCampi("FGHIJKL", {-2204, -1624, -1044, -464, 116, 696, 1276}), 58,
                              latitudiniOvest(), 29, tabella(sottoquadrati::mappa7_finestre())};
    return p;
}

const Proiezione& mappa_svizzera_8()
{
    static const Proiezione p{"disegna_locatori_banda_dx1 Map 8", Cartina::Svizzera,
                              OriginiCampi("IJK", {-2902, -494, 1938}), 244,
                              OriginiCampi("PONM", {-2074, -264, 1546, 3356}), 181, formula(244, 181)};
    return p;
}

const Proiezione& mappa_europa_centrale()
{
    // The latitude step of 54.2 is fractional, and the formula offsets use the same 54.2.
    static const Proiezione p{"disegna_locatori_banda_dx1 map 9", Cartina::EuropaCentrale,
                              OriginiCampi("IJK", {-760, 0, 760}), 76, OriginiCampi("PONM", {-495, 55, 598, 1100}), 54.2,
                              formula(76, 54.2)};
    return p;
}

const Proiezione& quadrati_europa_dx2()
{
    static const Proiezione p{"esegui_Click squares (second window)", Cartina::EuropaPolitica,
                              OriginiCampi("GHIJK", {-975, -585, -195, 195, 585}), 39, latitudiniEuropa(), 19,
                              centro(19, 9)};
    return p;
}

const Proiezione& quadrati_europa_dx1()
{
    static const Proiezione p{"esegui_Click squares (first window)", Cartina::EuropaPolitica,
                              OriginiCampi("FGHIJK", {-1365, -975, -585, -195, 195, 585}), 39, latitudiniEuropa(), 19,
                              centro(19, 9)};
    return p;
}

const Proiezione& quadrati_italia_nord()
{
    static const Proiezione p{"esegui_Click squares (northern Italy)", Cartina::ItaliaNord,
                              OriginiCampi("GHIJKL", {-7067, -4937, -2807, -677, 1453, 3583}), 213,
                              latitudiniItaliaNord(), 150, centro(106, 78)};
    return p;
}

const Proiezione& quadrati_campi_dx1()
{
    static const Proiezione p{"esegui_Click squares (fields map)", Cartina::EuropaCampi,
                              OriginiCampi("FGHIJKL", {-633, -422, -211, 0, 211, 422, 633}), 21, latitudiniCampi(), 10.5,
                              centro(10.5, 5)};
    return p;
}

// Calling this builds any table not yet built. The pointers refer to the function statics, so they
// never dangle.
std::vector<const Proiezione*> tutte()
{
    return {&coordinate_square_mappa5(), &coordinate_square_mappa7(), &coordinate_lista_mappe_1_3(),
            &coordinate_lista_mappa4(),  &coordinate_lista_mappa5(),  &coordinate_lista_mappa6(),
            &coordinate_lista_mappa7(),  &mappe_europa_dx2(),         &mappa_mondo(),
            &mappa_italia_nord(),        &mappa_italia_nord_stazione(), &mappa6_dx2(),
            &mappa7_dx2(),               &mappa7_dx2_lista(),         &mappa7_dx2_best_dx(),
            &mappe_europa_dx1(),         &mappa_svizzera(),           &mappa_campi(),
            &mappa_svizzera_lista(),     &mappa_campi_lista(),        &mappa_svizzera_rilievo(),
            &mappa7_dx1_lista(),         &mappa_svizzera_8(),         &mappa_europa_centrale(),
            &quadrati_europa_dx2(),      &quadrati_europa_dx1(),      &quadrati_italia_nord(),
            &quadrati_campi_dx1()};
}

}  // namespace proiezioni

}  // namespace velk
