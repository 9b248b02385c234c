#pragma once
// What every window of the program is handed: the program-wide variables and the way
// to the user (dialogs and the end of the program).

#include <QPointer>
#include <QWidget>
#include <vector>

#include "programma/stato.h"
#include "platform/dialogs.h"

class QMainWindow;

namespace velk {

struct Contesto {
    explicit Contesto(Dialogs& dialogs) : ui(dialogs) {}
    ~Contesto();
    Contesto(const Contesto&) = delete;
    Contesto& operator=(const Contesto&) = delete;

    VariabiliPrg prg;
    Dialogs& ui;
    // The main window VELK_01_input_log; work windows show it again on their exit.
    QMainWindow* principale = nullptr;
    // The other windows, top-level windows of their own (a window owned by the main
    // window would be disabled with it while the month dialog is open); deleted with the
    // context.
    std::vector<QPointer<QWidget>> finestre;

    // What a work window's exit does to the main window: show and enable it.
    void tornaAlMenu();
};

}  // namespace velk
