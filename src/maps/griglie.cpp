/*
 * Draws locator grids and field borders onto a Disegno as line segments, with colours given as
 * quint32 values. Each grid function draws only when its map is the chosen one and its option is
 * on. Map 4's locator grid also redraws the field borders, so with both options on they are drawn
 * twice. ventiquattresimo splits each square into 24 parts.
 */
#include "maps/griglie.h"

#include <cmath>

#include "maps/disegno.h"

namespace velk {

void confini_campi_europa(Disegno& d, quint32 colore)
{
    // Each border is two adjacent lines, so it is two pixels wide.
    for (double x : {194, 195, 584, 585}) d.Line({x, 0}, {x, 513}, colore);
    for (double y : {19, 20, 209, 210, 399, 400}) d.Line({0, y}, {820, y}, colore);
}

namespace {

constexpr quint32 kRosso = 0xFF;
constexpr quint32 kBlu = 0xFF0000;
constexpr quint32 kGiallo = 0xFFFF;

// n/24 of a square, to the nearest pixel with halves up.
int ventiquattresimo(int n, int lato)
{
    // Example: n = 1 on a 363-pixel side gives floor(15.125 + 0.5) = 15, and n = 24 gives 363.
    return int(std::floor(n * lato / 24.0 + 0.5));
}

void confiniMappa4(Disegno& d)
{
    for (int y : {0, 1, 266, 267, 532, 533}) d.Line({0, double(y)}, {840, double(y)}, kBlu);
    // Field borders are doubled lines, 363 pixels apart across and 266 apart down.
    for (int x : {14, 15, 377, 378, 741, 742}) d.Line({double(x), 0}, {double(x), 613}, kBlu);
}

}  // namespace

void griglia_locatori_mappa4(Disegno& d, bool mappa4_scelta, bool locator_all, bool check_field)
{
    if (locator_all && mappa4_scelta) {
        for (int j = 1; j <= 48; ++j) {
            const double x = ventiquattresimo(j, 363);
            d.Line({x, 0}, {x, 613}, kRosso);
        }
        // Rows of 11 pixels; four of them are 12, which keeps the rows on the square edges.
        int y = 0;
        for (int riga = 0; riga < 54; ++riga) {
            // Starting at 0, rows advance by 11 (0, 11, ..., 143), then by 12 to reach 155.
            if (riga > 0) y += (y + 12 == 155 || y + 12 == 244 || y + 12 == 476 || y + 12 == 532) ? 12 : 11;
            // Lines on the middle field edge (266) and from 532 down are red; the rest are blue.
            const bool rossa = y == 266 || y >= 532;
            d.Line({0, double(y)}, {840, double(y)}, rossa ? kRosso : kBlu);
        }
        confiniMappa4(d);
    }
    if (check_field && mappa4_scelta) confiniMappa4(d);
}

void griglia_locatori_mappa8(Disegno& d, bool mappa8_scelta, bool locator_all, bool check_field)
{
    if (locator_all && mappa8_scelta) {
        // The third column and the third row stop after seven lines, at the picture's edge.
        for (int c : {244, 488, 732}) {
            // With 7 of 24 lines, the last column ends at 732 + 71 = 803.
            const int ultima = c == 732 ? 7 : 24;
            for (int n = 1; n <= ultima; ++n) {
                const double x = c + ventiquattresimo(n, 244);
                d.Line({x, 94}, {x, 500}, kGiallo);
            }
        }
        for (int r : {94, 275, 456}) {
            const int ultima = r == 456 ? 7 : 24;
            for (int n = 1; n <= ultima; ++n) {
                const double y = r + ventiquattresimo(n, 181);
                d.Line({244, y}, {840, y}, kBlu);
            }
        }
    }
    if (check_field && mappa8_scelta) {
        // Field borders run 244 pixels apart across and 181 apart down.
        for (int y : {94, 275, 456, 637}) d.Line({0, double(y)}, {976, double(y)}, kBlu);
        for (int x : {0, 244, 488, 732, 976}) d.Line({double(x), 0}, {double(x), 637}, kBlu);
    }
}

}  // namespace velk
