#pragma once
// The running program: its shared state, its main window and its start-up. The program
// (app/main.cpp) and the scenario runner start it the same way.

#include <QStringList>
#include <memory>

#include "programma/contesto.h"

namespace velk {

class FinestraPrincipale;

class Applicazione {
public:
    // `args`: the command-line arguments after the program name.
    Applicazione(Dialogs& ui, const QStringList& args);
    ~Applicazione();

    // Loads the main window, which runs the start-up. False when the program ended
    // during it (a refusal or a first run); the caller then does not enter the event loop.
    bool avvia();

    Contesto& contesto() { return contesto_; }
    FinestraPrincipale* finestraPrincipale() { return finestra_.get(); }
    const QString& cartellaProgramma() const { return cartella_; }

private:
    Contesto contesto_;
    QString cartella_;
    std::unique_ptr<FinestraPrincipale> finestra_;
};

}  // namespace velk
