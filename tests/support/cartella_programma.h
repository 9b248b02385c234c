#pragma once
// The one program folder of the tests: the folders of the monthly road and the contest tree
// in a temporary folder and a context with scripted dialogs whose paths name them. The
// windows' tests add a stand-in main window that carries the program's own workflow menu.

#include <QMainWindow>

#include "programma/contesto.h"
#include "programma/menu_flusso.h"
#include "testutil.h"

namespace velk::test {

class CartellaProgramma {
public:
    CartellaProgramma();

    // Path of `rel` inside the program folder.
    QString operator()(const QString& rel) const { return dir(rel); }
    QString path() const { return dir.path(); }
    // The contest month assigned, with its year.
    void meseAssegnato(const QString& mese = QStringLiteral("OTTOBRE 2024"));

    CartellaTemporanea dir;
    DialoghiDiProva ui;
    Contesto ctx{ui};
};

// The program folder with a stand-in main window and its workflow menu.
class ProgrammaConMenu : public CartellaProgramma {
public:
    ProgrammaConMenu();
    ~ProgrammaConMenu();

    QAction* voce(Voce v) const { return menu->azione(v); }

    QMainWindow principale;
    MenuFlusso* menu = nullptr;
};

}  // namespace velk::test
