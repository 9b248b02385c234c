#pragma once
// The insertion panel on the program folder of the tests: the month assigned, the contest
// dates of a few categories, small section and canton tables, and the main window's menu.

#include <memory>

#include "cartella_programma.h"
#include "insertion/pannello_inserimento.h"
#include "log_edi.h"

class QAction;

namespace velk::test {

class BancoPannello : public CartellaProgramma {
public:
    BancoPannello();

    // Writes a log into the inbox and shows it in the file list.
    void logInArrivo(const QString& nome, const QStringList& righe);
    // The files of the inbox.
    QStringList inbox() const;
    // Reads (press of "Leggi file .EDI").
    void leggi() { p->caricaedi_Click(); }
    QAction* voce(const QString& nome, int indice = -1) const;
    using CartellaProgramma::voce;

    PannelloInserimento* p = nullptr;
};

}  // namespace velk::test
