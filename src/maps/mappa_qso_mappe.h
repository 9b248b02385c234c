#pragma once
// How an entrant's QSO map and best-DX map are drawn on each map of the two map windows: the
// placement of the station and of the worked stations, and the order and colours of what is
// drawn where the maps differ. The maps were made one by one and differ on purpose: the
// second window's Map 7 knows the longitude fields I-L, the first window's F-L; on Map 7 the
// QSO map takes its subsquares from whole-pixel tables and the best DX from n x 58/24.

#include <QPointF>
#include <QtGlobal>
#include <optional>

#include "maps/stile_mappa.h"

namespace velk {

struct Proiezione;


// The subsquare grid of a Swiss map that "Locator" draws over the QSO map.
enum class GrigliaSvizzera {
    Nessuna,
    // After the whole drawing (first window, Map 4).
    Mappa4,
    // Once after the last QSO, under the station's last circle (first window, Map 8).
    Mappa8,
};

// The QSO map on one map.
struct RegoleMappaQso {
    const Proiezione* stazione = nullptr;
    const Proiezione* qso = nullptr;
    // The station circle again, and the call label, after every QSO (Map 5); otherwise the
    // label once after the last station circle.
    bool stazione_dopo_ogni_qso = false;
    // The station's trans-alpine 432 MHz QSOs go to "transalpino.trs" (second window,
    // Maps 1-3).
    bool transalpino = false;
    // The red field edges when "Field" is ticked (Maps 1-3).
    bool griglia_campi = false;
    // Where "Field" with "Nomi field" shows the field labels: `Label_JN` moved to this Left
    // and Top. None: the labels stay hidden.
    std::optional<QPointF> label_jn;
    GrigliaSvizzera griglia = GrigliaSvizzera::Nessuna;
};

// The best-DX map on one map.
struct RegoleMappaDx {
    const Proiezione* stazione = nullptr;
    const Proiezione* qso = nullptr;
    // The worked circle before the station's last circle (Maps 5-9); otherwise the station's
    // first.
    bool lavorato_prima = false;
    // The station circle drawn before the search outlined in the QSO map's station colour
    // (second window, Map 4).
    bool primo_cerchio_colore_partecipante = false;
    // A fixed outline of the station's last circle (blue 0xFF0000 on Maps 6, 8 and 9).
    std::optional<quint32> colore_stazione_finale;
    bool griglia_campi = false;
    std::optional<QPointF> label_jn;
};

// The rules of a window's map (`mappa` 1 for `Option1` ...); none when no map is selected
// (0) or the window has no such map. The second window has Maps 1-7, the first Maps 1-9.
const RegoleMappaQso* regoleMappaQso(MappaDx finestra, int mappa);
const RegoleMappaDx* regoleMappaDx(MappaDx finestra, int mappa);

}  // namespace velk
