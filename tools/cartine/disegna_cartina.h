#pragma once
// One map picture drawn from the country outlines, as its row describes it.

#include <QImage>
#include <vector>

#include "maps/cartine.h"
#include "topojson.h"

namespace velk::cartine {

QImage disegnaCartina(const RigaCartina& riga, const std::vector<Paese>& paesi);

}  // namespace velk::cartine
