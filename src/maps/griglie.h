#pragma once
// The grids drawn over the two Swiss maps of the first map window: the subsquare grid when
// "Locator" is ticked, the boundaries of the big squares when "Field" is ticked. Lines at
// fixed pixels of the pictures, in the drawing's current width; each procedure draws only
// when its own map is the one chosen, so a caller may call both whatever map is shown.

#include <QtGlobal>

namespace velk {

class Disegno;

// The field edges of the Europe maps (longitude 0 and 20 degrees east, latitude 70, 60 and 50
// degrees north), each drawn twice one pixel apart, in the drawing's current width.
void confini_campi_europa(Disegno& d, quint32 colore);

// The Swiss road map ("Map 4"): squares of 363 x 265.
void griglia_locatori_mappa4(Disegno& d, bool mappa4_scelta, bool locator_all, bool check_field);
// Switzerland ("Map 8"): squares of 244 x 181.
void griglia_locatori_mappa8(Disegno& d, bool mappa8_scelta, bool locator_all, bool check_field);

}  // namespace velk
