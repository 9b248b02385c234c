#pragma once
// The absent stations of the month: every home call ("HB...") that some station worked,
// according to the QSO libraries of the home categories, and that is not the call of a home
// entrant; how often each was worked; and the five lists of the search in the contest folder.

#include <QString>
#include <QStringList>
#include <functional>

namespace velk {

// The categories whose entrants count as having sent a log, and whose QSO libraries are
// searched, in the order they are read.
const QStringList& categoriePartecipantiCasa();
const QStringList& categoriePartecipantiEsteri();
const QStringList& categorieLibrerieAssenti();

// How far a search went, step by step: what the window can show of it.
enum class FaseAssenti {
    Inizio,
    Partecipanti,  // the entrants counted
    Librerie,      // the library lines counted
    Loggati,       // every worked home call with its count (and its file)
    Assenti,       // the absent calls (and their file)
    Conteggi,      // the counts and the shares
    Ordinati,      // the ordered lists (and their two files)
    Completa,      // the list as shown written too
};

struct RicercaAssenti {
    FaseAssenti fase = FaseAssenti::Inizio;
    // No library line at all: the search ends after the entrants.
    bool nessunaClassifica = false;
    // An unexpected error (a file error number) that ended the search at step `passo`.
    int errore = 0;
    int passo = 0;
    QString fileErrore;  // the file of that error

    int righe_partecipanti_hb = 0;  // entrants' lines of the home categories
    int call_partecipanti_hb = 0;   // their distinct calls
    int righe_partecipanti_esteri = 0;
    int call_partecipanti_esteri = 0;
    int righe_libreria = 0;  // library lines read
    int qso_fra_hb = 0;      // of which the worked call begins "HB"
    int qso_con_esteri = 0;  // and the others

    QStringList call_loggati;  // every worked home call with its count, in list order
    QStringList call_assenti;  // the absent ones among them
    QStringList crescente;     // the absent ones, least worked first (equal counts by call)
    QStringList decrescente;   // most worked first: the list the window shows
    // The shares of the entrants' calls and of the absent ones in the worked home calls,
    // "12,5%"; empty when no worked call begins "HB".
    QString percentuale_log;
    QString percentuale_assenti;
};

// Progress of a search: the bar (2: the libraries, 0 to 8; 3: the steps, 0 to 6) and its value.
using AvanzamentoAssenti = std::function<void(int barra, int valore)>;

// Reads the entrants and the QSO libraries of the month in `cartellaTrofeo`, finds the absent
// calls and writes the five lists. A missing file is skipped; any other file error ends the
// search where it happened.
RicercaAssenti cercaAssenti(const QString& cartellaTrofeo, const AvanzamentoAssenti& avanzamento = {});

// A share in percent with one decimal and the regional decimal separator, as the window shows it
// ("7,3%" with a decimal comma).
QString percentualeAssenti(double parte, double totale);

}  // namespace velk
