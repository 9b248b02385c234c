#pragma once
// The grids drawn over the two Swiss maps of the first map window: the subsquare grid when
// "Locator" is ticked, the boundaries of the big squares when "Field" is ticked. Lines at
// fixed pixels of the pictures, in the drawing's current width; each procedure draws only
// when its own map is the one chosen, so a caller may call both whatever map is shown.

#include <QtGlobal>

namespace velk {

class Disegno;

// The boundaries of the fields I, J, K and of the rows P, O, N, M on the Europe maps by
// squares (820 x 514), each two pixels wide: X 194-195 and 584-585, Y 19-20, 209-210, 399-400.
void confiniCampiEuropa(Disegno& d, quint32 colore);

// The Swiss road map ("Map 4"): squares of 363 x 265.
void griglia_locatori_mappa4(Disegno& d, bool mappa4_scelta, bool locator_all, bool check_field);
// Switzerland ("Map 8"): squares of 244 x 181.
void griglia_locatori_mappa8(Disegno& d, bool mappa8_scelta, bool locator_all, bool check_field);

}  // namespace velk
