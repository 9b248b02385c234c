#pragma once
// A main window with the insertion panel on a temporary program folder: the contest tree
// the reader needs, the month assigned, small section and canton tables, and the menu
// items that the reading enables and disables.

#include <QMainWindow>
#include <memory>

#include "insertion/pannello_inserimento.h"
#include "log_edi.h"
#include "testutil.h"

class QAction;

namespace velk::test {

class BancoPannello {
public:
    BancoPannello();
    ~BancoPannello();

    // Path inside the program folder.
    QString operator()(const QString& rel) const { return dir(rel); }
    // Writes a log into the inbox and shows it in the file list.
    void logInArrivo(const QString& nome, const QStringList& righe);
    // The files of the inbox.
    QStringList inbox() const;
    // Reads (press of "Leggi file .EDI").
    void leggi() { p->caricaedi_Click(); }
    QAction* voce(const QString& nome, int indice = -1) const;

    CartellaTemporanea dir;
    DialoghiDiProva ui;
    Contesto ctx{ui};
    QMainWindow principale;
    PannelloInserimento* p = nullptr;
};

}  // namespace velk::test
