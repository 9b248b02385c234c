#pragma once
// The insertion panel on the program folder of the tests, with the main window's menu and
// what a reading needs.

#include <memory>

#include "cartella_programma.h"
#include "insertion/pannello_inserimento.h"
#include "lettura_di_prova.h"
#include "log_edi.h"

class QAction;

namespace velk::test {

class BancoPannello : public ProgrammaConMenu {
public:
    BancoPannello();

    // Writes a log into the inbox and shows it in the file list.
    void logInArrivo(const QString& nome, const QStringList& righe);
    // The files of the inbox.
    QStringList inbox() const;
    // Reads (press of "Leggi file .EDI").
    void leggi() { p->caricaedi_Click(); }
    QAction* voce(const QString& nome, int indice = -1) const;
    using ProgrammaConMenu::voce;

    PannelloInserimento* p = nullptr;
};

}  // namespace velk::test
