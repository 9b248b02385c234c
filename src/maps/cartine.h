#pragma once
// The map pictures of the program, one row each. A picture is a plain longitude-latitude
// grid: a fixed number of pixels per degree on each axis, anchored at the X of the Greenwich
// meridian and the Y of the parallel 40° N. The row is what the generator (tools/cartine)
// draws the country outlines, lakes, rivers and towns with and what the tests hold the
// locator conversion against, so a locator lands on its own place of the picture.

#include <QImage>
#include <QPointF>
#include <QRgb>
#include <QString>
#include <vector>

namespace velk {

enum class Cartina {
    // Europe by squares, 820 x 514: the default picture and Maps 1-3 of every window.
    EuropaDefault,
    EuropaPolitica,
    EuropaCampiRossi,
    EuropaItalia,
    // The squares around Switzerland (statistics window, Map 4).
    SvizzeraQuadrati,
    // Europe and the Mediterranean by fields (statistics Map 5, first window Map 5).
    EuropaCampi,
    // Italy and its neighbours with call prefixes (statistics Map 6, second window Map 6).
    ItaliaPrefissi,
    // Europe by fields with a square grid (statistics Map 7).
    EuropaCampiQuadrati,
    // The world by fields with call prefixes (second window Map 4).
    Mondo,
    // Northern Italy by squares (second window Map 5).
    ItaliaNord,
    // Central and south-western Europe with prefixes (Map 7 of both map windows).
    EuropaOvest,
    // The first window's Swiss maps: road map (Map 4), relief (Map 6), the country (Map 8),
    // and central Europe (map 9).
    SvizzeraStradale,
    SvizzeraRilievo,
    Svizzera,
    EuropaCentrale,
    // Map 1 of the statistics window: the political Europe by squares, every square named.
    EuropaPoliticaNomi,
};

// What a grid of the picture marks: nothing, every field, or every square (with the field
// edges over it).
enum class Griglia { Nessuna, Campi, Quadrati };

struct RigaCartina {
    Cartina id;
    QString file;  // the picture's name among the built-in resources
    int larghezza;
    int altezza;
    // Pixel of a position: x = x_greenwich + lon * px_lon, y = y_40nord - (lat - 40) * px_lat.
    double x_greenwich;
    double px_lon;
    double y_40nord;
    double px_lat;

    // What the picture shows. Colours are those of the picture (0xAARRGGBB).
    QRgb mare;
    QRgb lago;  // every picture shows the lakes its scale can hold
    QRgb terra;  // a political picture colours its countries with `politica` instead
    std::vector<QRgb> politica;
    QRgb confini;
    int paese_evidenziato;  // ISO 3166 numeric code, 0 for none
    QRgb evidenziato;
    QRgb contorno_evidenziato;  // 0: the ordinary border colour
    Griglia griglia;
    QRgb colore_griglia;
    QRgb colore_campi;  // the field edges over a squares grid
    bool nomi_celle;    // every cell of the grid carries its name
    bool nomi_campi;    // the field names, where the cells are squares too small to name
    bool prefissi;      // the call prefix of each country large enough to hold it
    QString marca;      // a text on the highlighted country ("HB")
    int fiumi;          // the rivers: none (0), the major ones (2) to the minor ones too (4)
    QRgb citta;         // the dot of each town the picture names (0: no towns)

    QPointF punto(double lon, double lat) const { return {x_greenwich + lon * px_lon, y_40nord - (lat - 40.0) * px_lat}; }
    double lon(double x) const { return (x - x_greenwich) / px_lon; }
    double lat(double y) const { return 40.0 + (y_40nord - y) / px_lat; }
};

// Maps 1 to 3 of the statistics window and of both map windows: the Europe maps by squares.
inline bool mappaEuropa(int mappa) { return mappa >= 1 && mappa <= 3; }

const std::vector<RigaCartina>& righeCartine();
const RigaCartina& rigaCartina(Cartina c);

// The built-in picture; a null image only if the resources were not linked in.
QImage immagineCartina(Cartina c);

}  // namespace velk
