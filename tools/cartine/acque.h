#pragma once
// Lakes and rivers of the GSHHG shorelines (Debian's gmt-gshhg-high), as the map pictures draw
// them: the files keep every shoreline cut into pieces by a grid of bins of two degrees, so
// the lakes are put together again here, ring by ring.

#include <QString>
#include <cstdint>
#include <vector>

#include "topojson.h"

namespace velk::cartine {

// The levels of the shoreline polygons that lie inside land.
enum LivelloCosta { kLago = 2, kIsolaNelLago = 3, kStagnoNellIsola = 4 };

// A closed shoreline: a lake, an island in a lake or a pond on such an island.
struct Specchio {
    int id = 0;
    int genitore = -1;  // the polygon this one lies in (an island's lake)
    int livello = kLago;
    Anello anello;      // longitude -180 to 180, latitude
};

// A piece of river, with its class: 1 permanent major rivers, 2 additional major rivers,
// 3 additional rivers, 4 minor rivers (5 to 10: intermittent rivers and canals).
struct Fiume {
    int livello = 0;
    Anello linea;
};

struct Acque {
    std::vector<Specchio> specchi;
    std::vector<Fiume> fiumi;
};

// A piece of a shoreline inside one bin, its points on the file's integer grid: a position
// is counted in 65535ths of two degrees east of 0° and north of 90° S, so that the end of a
// piece on a bin's edge and the start of its next piece across the edge are the same numbers.
struct PezzoCosta {
    int id = 0;
    int livello = 0;
    std::vector<std::pair<std::int64_t, std::int64_t>> punti;
};

// The closed rings of the pieces, one per polygon that a closed walk through its pieces
// gives (a polygon whose pieces do not close is closed from its last piece to its first).
// `genitori[id]` is the polygon each lies in (-1: none known).
std::vector<Specchio> uniscipezzi(const std::vector<PezzoCosta>& pezzi, const std::vector<int>& genitori);

// Reads the lakes (levels 2 to 4) of binned_GSHHS_h.nc and the rivers of binned_river_h.nc in
// `cartella` (/usr/share/gmt-gshhg). False with a message in `errore` when a file cannot be
// read, or when this program was built without netCDF.
bool leggiAcque(const QString& cartella, Acque& acque, QString& errore);

}  // namespace velk::cartine
