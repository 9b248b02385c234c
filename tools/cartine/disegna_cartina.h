#pragma once
// One map picture drawn from the country outlines, the lakes, rivers and towns, as its row
// describes it.

#include <QImage>
#include <vector>

#include "acque.h"
#include "citta.h"
#include "etichette_citta.h"
#include "maps/cartine.h"
#include "topojson.h"

namespace velk::cartine {

struct DatiCartine {
    std::vector<Paese> paesi;
    Acque acque;
    std::vector<Citta> citta;
};

QImage disegnaCartina(const RigaCartina& riga, const DatiCartine& dati);

// The towns the picture of `riga` names and where (empty when the row shows no towns).
std::vector<CittaCollocata> cittaDellaCartina(const RigaCartina& riga, const DatiCartine& dati);

}  // namespace velk::cartine
