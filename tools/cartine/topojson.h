#pragma once
// The countries of a TopoJSON topology (Natural Earth through the npm package world-atlas):
// each country's name, numeric code and polygons in degrees, and which countries share a
// border, read with Qt's JSON reader.

#include <QPointF>
#include <QString>
#include <set>
#include <vector>

namespace velk::cartine {

// A ring of positions (longitude, latitude), closed or not.
using Anello = std::vector<QPointF>;
// The first ring is the outline, the others its holes.
using Poligono = std::vector<Anello>;

struct Paese {
    QString nome;
    int codice = 0;  // ISO 3166 numeric, 0 when the topology gives none
    std::vector<Poligono> poligoni;
    std::set<int> vicini;  // indices of the countries that share an arc with this one
};

// Reads the object `oggetto` ("countries") of the topology in `percorso`. Empty with a
// message in `errore` when the file cannot be read or is not such a topology.
std::vector<Paese> leggiPaesi(const QString& percorso, const QString& oggetto, QString& errore);

}  // namespace velk::cartine
