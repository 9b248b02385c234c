#pragma once
// The reading of a log on the program folder of the tests: the month assigned, the contest
// dates of a few categories and the section and canton tables; as plain code, and on the
// insertion panel with the main window's menu.

#include <memory>

#include "cartella_programma.h"
#include "insertion/controlli_log.h"
#include "insertion/lettura_log.h"
#include "insertion/pannello_inserimento.h"
#include "log_edi.h"

class QAction;

namespace velk::test {

// The month, contest dates and tables that a reading needs.
void preparaLettura(CartellaProgramma& c);

// The plain reading, no window.
class LetturaDiProva : public CartellaProgramma {
public:
    LetturaDiProva() { preparaLettura(*this); }
    void logInArrivo(const QString& nome, const QStringList& righe);
    EsitoLettura leggi(const QString& nome);

    IndiceLibreria libreria;
};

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
