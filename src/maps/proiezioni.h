#pragma once
// A Maidenhead locator turned into a pixel of a map picture. Every map has its own table:
// the pixel of the west edge of each longitude field (first letter) and of the south edge of
// each latitude field (second letter), the size of a square, and how the subsquare letters
// (fifth and sixth characters) move the point inside its square. The point is
//     X = X origin of the first letter + kx x third character + X offset
//     Y = Y origin of the second letter - ky x fourth character - Y offset
// A square digit that is not a digit counts 0 (JNA5 lies where JN05 does).
//
// A locator whose field letters the table lacks, or that is written in lower case, has no
// point on the map: it is not drawn (the drawing does not take the other half of its point
// from the locator before it). A subsquare character that is no letter "A" to "X" (a square
// of four characters, a lower-case letter) gives the offset 0.
//
// The tables are those the maps were made with, values off the regular step included: the
// pictures follow the rows of cartine.h, and where a table strays from its row (a field that
// lies off the picture, a step of 211 where ten squares make 210) the value stays as the
// table gives it.

#include <QPointF>
#include <QStringView>
#include <array>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "maps/cartine.h"

namespace velk {

// The origins of the field letters on one axis of a map.
class OriginiCampi {
public:
    // `lettere` and `valori` in the same order: OriginiCampi("GHIJK", {-975, -585, ...}).
    OriginiCampi(std::string_view lettere, std::initializer_list<double> valori);
    // The origin of a field letter, none when the letter has no field on the map.
    std::optional<double> operator()(QChar lettera) const;
    // Every letter with its origin, in alphabetical order.
    std::vector<std::pair<char, double>> voci() const;

private:
    std::array<double, 26> valori_{};
    std::array<bool, 26> presenti_{};
};

// 24 values, one for each subsquare letter "A" to "X".
using ValoriSottoquadrati = std::array<double, 24>;

struct TabellaSottoquadrati {
    ValoriSottoquadrati x;
    ValoriSottoquadrati y;
};

// How the subsquare letters move a point.
struct Scarto {
    enum class Tipo {
        // Letter n (1 for "A" to 24 for "X") gives n x W / 24 and n x H / 24: the far edge
        // of the n-th strip, so "A" is not 0 and "X" is the whole square.
        Formula,
        // The values of a table, one per letter.
        Tabella,
        // A square (four characters) placed at a fixed point of its cell: W is added to X
        // and H taken from Y, whatever follows the digits.
        Centro,
    };
    // Maps whose offsets count in whole pixels only.
    enum class Intero {
        No,
        Sempre,
        // X always; Y only when the second letter is N or M, as the northern Italy map's
        // station point is computed.
        SoloYConNM,
    };
    Tipo tipo = Tipo::Formula;
    double larghezza = 0;  // W
    double altezza = 0;    // H
    const TabellaSottoquadrati* tabella = nullptr;
    Intero intero = Intero::No;
};

struct Proiezione {
    const char* nome;  // the procedure that placed with this table
    Cartina cartina;   // the picture it places on
    OriginiCampi origini_x;
    double kx;
    OriginiCampi origini_y;
    double ky;
    Scarto scarto;
};

// The subsquare offsets of `locatore` (X added, Y taken away).
QPointF scartoSottoquadrato(const Scarto& s, QStringView locatore);
// The pixel of `locatore` on the map of `p`, none when the map cannot place it.
std::optional<QPointF> punto(const Proiezione& p, QStringView locatore);

// The subsquare tables of the maps that take their offsets from a table.
namespace sottoquadrati {
// The statistics window's Maps 1-3, Map 4, Map 5 (also the first window's Map 5 in the band
// overview), Map 6 and Map 7.
const TabellaSottoquadrati& mappe_1_3();
const TabellaSottoquadrati& mappa4();
const TabellaSottoquadrati& mappa5();
const TabellaSottoquadrati& mappa6();
const TabellaSottoquadrati& mappa7();
// Map 7 of the two map windows: (58 / 24) x n and (29 / 24) x n to the nearest pixel.
const TabellaSottoquadrati& mappa7_finestre();
// The Swiss road map (first window, Map 4): about the middle of each subsquare.
const TabellaSottoquadrati& svizzera();
}  // namespace sottoquadrati

// The tables of every map, by the procedure that used them.
namespace proiezioni {

// Statistics window: the squares of Maps 5 and 7 (their centres), the locators of Maps 1-3
// and 4 to 7.
const Proiezione& coordinate_square_mappa5();
const Proiezione& coordinate_square_mappa7();
const Proiezione& coordinate_lista_mappe_1_3();
const Proiezione& coordinate_lista_mappa4();
const Proiezione& coordinate_lista_mappa5();
const Proiezione& coordinate_lista_mappa6();
const Proiezione& coordinate_lista_mappa7();

// Second map window. Maps 1-3 (station, QSO and list points alike), the world (Map 4),
// northern Italy (Map 5: the QSO and list point, and the station point whose Y keeps the
// fraction of its offset unless the second letter is N or M), Map 6, and Map 7: the
// participant's QSO map and the band overview by the table (the overview knows the latitude
// fields P to M only), the best-DX map by the formula.
const Proiezione& mappe_europa_dx2();
const Proiezione& mappa_mondo();
const Proiezione& mappa_italia_nord();
const Proiezione& mappa_italia_nord_stazione();
const Proiezione& mappa6_dx2();
const Proiezione& mappa7_dx2();
const Proiezione& mappa7_dx2_lista();
const Proiezione& mappa7_dx2_best_dx();

// First map window: Maps 1-3, the Swiss road map (Map 4) and the fields map (Map 5) of the
// participant drawings; in the band overview also the Swiss road map's longitude field J
// alone, Map 5 by its table, the Swiss relief (Map 6), Map 7 by its table, Switzerland
// (Map 8) and central Europe (map 9).
const Proiezione& mappe_europa_dx1();
const Proiezione& mappa_svizzera();
const Proiezione& mappa_campi();
const Proiezione& mappa_svizzera_lista();
const Proiezione& mappa_campi_lista();
const Proiezione& mappa_svizzera_rilievo();
const Proiezione& mappa7_dx1_lista();
const Proiezione& mappa_svizzera_8();
const Proiezione& mappa_europa_centrale();

// The worked squares of the band overview: the centre of each square on the Europe maps
// (second window: fields G to K; first window: F to K), on northern Italy and on the first
// window's fields map.
const Proiezione& quadrati_europa_dx2();
const Proiezione& quadrati_europa_dx1();
const Proiezione& quadrati_italia_nord();
const Proiezione& quadrati_campi_dx1();

// Every table above, for the checks of the tables against their pictures.
std::vector<const Proiezione*> tutte();

}  // namespace proiezioni

}  // namespace velk
