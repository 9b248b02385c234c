#pragma once
// One case of the fuzz run: a small generated month whose logs carry a token each, most of
// them mutated, dropped into the program folder where the road takes them in (received,
// recalculated or waiting for the insertion); the real program driven offscreen through the
// recalculation, the renaming and the automatic insertion with the dialogs answered from a
// seed; and the search of every token under the program folder afterwards.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "mutazioni.h"

namespace velk::fuzz {

// Where a log enters the road.
enum class Ingresso { ricevuti, ricalcolati, inbox };

struct LogDelCaso {
    QString nome;  // its file name
    Ingresso ingresso = Ingresso::ricevuti;
    QByteArray gettone;
    std::vector<Mutazione> mutazioni;
    bool nomeOstile = false;
};

// How the user leaves at the end: not at all, by the exit button (which asks), by the menu.
enum class Uscita { nessuna, pulsante, menu };

struct Caso {
    quint64 numero = 0;
    quint32 seme = 0;
    QString cartella;  // the case's own folder, holding the program folder and the annual store
    QString oggi;      // the program's date, "15/10/2021"
    QString voceMese;  // the month dialog's entries
    QString anno;
    std::vector<LogDelCaso> log;
    Uscita uscita = Uscita::nessuna;
    bool pittura = false;  // the windows are painted (a case in ten), the logs' texts drawn too
    int giri = 1;          // starts of the program: a user who comes back starts it again
    bool dopo = false;     // after the road, the category files damaged and the later steps taken
    // The road taken again in copies of its own, killed before a file operation and started
    // again (uccisione.h); the operation drawn as a share of the road's operations.
    bool uccisione = false;
    double puntoUccisione = 0;

    QString programma() const;
    QString archivioAnnuale() const;
};

// The seed of case `numero` in the run seeded `semeCorsa`.
quint32 semeDelCaso(quint32 semeCorsa, quint64 numero);

// Builds case `numero` of the run in `cartella` (made when missing): its program folder with
// the options and the contest tree as after a first use, and its logs in their folders.
// `quotaDopo` is the share of the cases that go on after the road (`Caso::dopo`), `quotaUccisi`
// that of the cases whose road is also killed halfway (`Caso::uccisione`).
Caso preparaCaso(quint64 numero, quint32 semeCorsa, const QString& cartella, double quotaDopo = 0,
                 double quotaUccisi = 0);

struct EsitoCaso {
    bool terminato = false;  // the program ended by its own decision
    QStringList passi;       // "ricalcolo", "rinomina", "inserimento", "uscita" as taken
    int letture = 0;         // presses of "Leggi file .EDI"
    bool bloccato = false;   // presses that left the inbox as it was (at the last start)
    QString ultimoDialogo;   // the last message shown, when the run was stuck
    int dialoghi = 0;
    QString erroreCopione;   // a dialog the script could not answer
    // Files that an automatic run left in the inbox where no reading takes them (see
    // fuoriDallaLettura), as "inbox/name".
    QStringList lasciatiNellInbox;
    QStringList traccia;     // the steps and the dialogs, as the scenario runner prints them
};

// The files of the inbox (`inbox`, in the order the reader lists them) that an automatic run
// should not have left there. A run stops, as the reader means it to, at a refusal that keeps
// its log, at a question, at a category to update or at a refusal after which the program wants
// to be left, and the logs behind that one wait; files put there by hand (`aMano`) under a name
// the reader never lists stay too. But a run `bloccato` (presses that moved nothing) on a log
// that the reading takes first and cannot take by its name is held up by that log, which would
// be refused at every press, ahead of every log behind it; and a file that the road itself left
// under a name the reader never lists waits where nothing takes it.
QStringList fuoriDallaLettura(const QStringList& inbox, const QStringList& aMano, bool bloccato);

// What a case holds, one line a log: where it enters, its name, its mutations, its token.
QStringList descrizione(const Caso& caso);

// The steps of one start of the program, in their order on the road.
enum class FaseStrada { avvio, ricalcolo, rinomina, inserimento, uscita };

// How the road is taken: as a case always ran, the dialogs answered from the seed in the
// order they come and the program started as often as the case says; or as the kill mode
// takes it (uccisione.h): each dialog answered by what it asks
// (DialoghiSeminati::rispondiPerTesto), something done before each start and just after it,
// each step marked as it begins, and every press of "Leggi file .EDI" made with "Automatic
// entry" and "Turbo" ticked, as a start ticks them, so that no press depends on what the
// window kept from the presses before it (a refusal unticks the automatic insertion, and a
// kill forgets that). The inbox is read until a press leaves it as it was: the dialogs answer
// a question again as they answered it, so a second such press would change nothing but the
// error list, which each reading of a log that stays appends to again. After a kill the road
// goes on from the step it was killed in (a manager who was inserting logs does not go back to
// the renaming) with the presses that the road never killed still made there.
struct ModoStrada {
    bool dialoghiPerTesto = false;
    int giri = 0;  // 0: the case's own
    std::function<void(int giro)> primaDelGiro;
    std::function<void(int giro)> dopoLAvvio;
    bool presseSpuntate = false;  // the kill mode's presses, as above
    // Called as each step of a start begins ("ricalcolo-0", "ricalcolo_esci-0", "rinomina-0",
    // "rinomina_esci-0", "inserimento-0", "lettura-0-K" before the Kth press, "uscita-0").
    std::function<void(const QString& segno)> segna;
    FaseStrada daFase = FaseStrada::avvio;  // the first start skips the steps before this one
    // The presses each start makes, whatever they move (at most, when the inbox empties or the
    // button goes); a start beyond the list reads until the inbox stops changing.
    std::vector<int> presse;
};

// Runs the real program on the case's folder as a user would, once or, coming back, twice.
EsitoCaso percorriStrada(const Caso& caso, const ModoStrada& modo = {});

// Where the tokens were found: a log counts where it went furthest.
struct Ritrovamento {
    QStringList persi;       // tokens found nowhere under the program folder
    int inseriti = 0;        // in a category folder
    int inRevisione = 0;     // in "Log da ricontrollare", "log errati" or "File_log_doppi"
    int perStrada = 0;       // still in one of the three folders of the road
    QStringList fuoriPosto;  // found only somewhere else: where (relative to the program folder)
};
// Searches every file under the program folder (dot files too); the reader's work copies
// ("*.ED2", "*.ED3" in the inbox), which it deletes at the next reading, keep no log.
Ritrovamento cercaGettoni(const Caso& caso);

}  // namespace velk::fuzz
