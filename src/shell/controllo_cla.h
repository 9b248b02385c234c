#pragma once
// The bonus state of the month's rankings: a ranking is complete once the bonus step has
// given every station line its bonus columns.

#include <QString>
#include <vector>

namespace velk {

class FlagCategorie;
struct StatoMese;
struct VariabiliPrg;

struct FlagBonus {
    QString codice;
    FlagCategorie StatoMese::*flag;  // read and written at `codice`
};
// The thirteen categories that controlla_cla tests, in its order, with their flags
// (bonus_non_assegnati_*, for 1EC bonus_da_eseguire_1EC).
const std::vector<FlagBonus>& categorieControlloCla();

// controlla_cla: for each category in order, resets its flag and sets it to 1 when the
// month's ranking has a station line that is not exactly 142 characters long, or cannot
// be read; stops at the first category whose flag is 1 (the later ones keep their values).
// A missing ranking leaves its flag at 0.
void controlla_cla(VariabiliPrg& prg);

// The code of the first category of `codici` whose flag is 1, empty when none.
QString primaSenzaBonus(const VariabiliPrg& prg, const std::vector<QString>& codici);

}  // namespace velk
