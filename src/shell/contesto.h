#pragma once
// What every window of the program is handed: the program-wide variables and the way
// to the user (dialogs and the end of the program).

#include "contest/variabili_prg.h"
#include "platform/dialogs.h"

namespace velk {

struct Contesto {
    explicit Contesto(Dialogs& dialogs) : ui(dialogs) {}
    VariabiliPrg prg;
    Dialogs& ui;
};

}  // namespace velk
