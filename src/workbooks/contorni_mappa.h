#pragma once
// The two outlines drawn over the squares map of the statistics sheets: the Italian mainland
// with Sicily as one closed path, and Sardinia. Points in sheet points, x to the right and y
// down from the sheet's top-left corner, for a map whose sixteen columns are 40.5 points wide
// from x 0 and whose twenty rows run from y 296 to 636 (the drawing maps them onto the map as
// the sheet has it).

#include <QPointF>
#include <vector>

namespace velk {

struct NodoContorno {
    bool curva = true;  // a cubic curve through the two control points; else a straight line
    QPointF controllo1, controllo2, fine;
};

struct Contorno {
    QPointF inizio;
    double spessore;  // of its line, points
    std::vector<NodoContorno> nodi;  // the last one ends on the start point
};

// 154 segments, clockwise; the table is written by tools/contorni (contorni_mappa_dati.cpp).
const Contorno& contornoTerraferma();
// 17 segments, clockwise.
const Contorno& contornoSardegna();

// Where the map of the outlines' points lies: x 0 to 648, y 296 to 636.
constexpr double kContorniLarghezza = 648;
constexpr double kContorniAlto = 296;
constexpr double kContorniAltezza = 340;

}  // namespace velk
