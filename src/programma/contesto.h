#pragma once
// What every window of the program is handed: the program-wide state, the way to the user
// (dialogs and the end of the program), the main window's menu and the work windows.

#include <QObject>
#include <QWidget>

#include "platform/dialogs.h"
#include "programma/registro_finestre.h"
#include "programma/stato.h"

namespace velk {

class MenuFlusso;

// What a window tells the others without knowing them; the main window listens.
class Avvisi : public QObject {
    Q_OBJECT
signals:
    // Logs wait in the inbox for the insertion: the renaming has put them there, or the
    // checker comes back from the cross-check. `automatico`: read them from the inbox list.
    void logDaInserirePronti(bool automatico);
};

struct Contesto {
    explicit Contesto(Dialogs& dialogs) : ui(dialogs) {}
    Contesto(const Contesto&) = delete;
    Contesto& operator=(const Contesto&) = delete;

    VariabiliPrg prg;
    Dialogs& ui;
    // The menu of the main window VELK_01_input_log, set when that window is built.
    MenuFlusso* menu = nullptr;
    // The main window itself: work windows show it again on their exit.
    QWidget* principale = nullptr;
    Avvisi avvisi;
    // Declared last: the windows go before the state they refer to.
    RegistroFinestre finestre{*this};

    // What a work window's exit does to the main window: show and enable it.
    void tornaAlMenu();
};

}  // namespace velk
