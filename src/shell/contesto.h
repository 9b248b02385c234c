#pragma once
// What every window of the program is handed: the program-wide variables and the way
// to the user (dialogs and the end of the program).

#include "contest/variabili_prg.h"
#include "platform/dialogs.h"

class QMainWindow;

namespace velk {

struct Contesto {
    explicit Contesto(Dialogs& dialogs) : ui(dialogs) {}
    VariabiliPrg prg;
    Dialogs& ui;
    // The main window VELK_01_input_log; work windows show it again on their exit.
    QMainWindow* principale = nullptr;

    // What a work window's exit does to the main window: show and enable it.
    void tornaAlMenu();
};

}  // namespace velk
