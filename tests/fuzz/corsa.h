#pragma once
// The fuzz run: cases numbered from a seed, run in batches by child processes of the test
// program, so that a crash, a sanitizer's abort or a hang is pinned to its case and the run
// goes on with the next one. Each child prints a line when a case starts and one with what
// the case found when it ends; the parent reads them and keeps the account.
//
// Set from the environment (all optional):
//   VELK_FUZZ_CASI      number of cases (300)
//   VELK_FUZZ_SEME      seed of the run (1)
//   VELK_FUZZ_PRIMO     number of the first case (0)
//   VELK_FUZZ_PROCESSI  child processes at a time (2)
//   VELK_FUZZ_LOTTO     cases per child process (150)
//   VELK_FUZZ_ATTESA    seconds a case may run before it counts as hung (120)
//   VELK_FUZZ_DOPO      percent of the cases that go on after the road: their category files
//                       damaged, the later steps taken (50)
//   VELK_FUZZ_UCCISI    percent of the cases whose road is taken again in copies of its own,
//                       killed at a drawn file operation, started again and compared with the
//                       same road never killed (uccisione.h) (5)
//   VELK_FUZZ_CARTELLA  where the run's folder goes (the system's temporary folder); a case's
//                       folder stays there when the case found something
//   VELK_FUZZ_RAPPORTO  a file that receives the final account as well
//   VELK_FUZZ_TRACCIA   set: every case prints its logs, its steps and its dialogs as they come
//                       and keeps its folder (a case with a finding always does)

#include <QMap>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <array>
#include <vector>

#include "mutazioni.h"

namespace velk::fuzz {

struct ImpostazioniCorsa {
    quint32 seme = 1;
    quint64 primo = 0;
    quint64 casi = 300;
    int processi = 2;
    quint64 lotto = 150;
    int attesaSecondi = 120;
    int dopoPercento = 50;
    int uccisiPercento = 5;
    QString cartella;
    QString rapporto;
    bool traccia = false;

    static ImpostazioniCorsa daAmbiente();
};

// Something a case found.
struct Reperto {
    quint64 caso = 0;
    QString tipo;  // "crash", "sanitizer", "appeso", "log perso", "log fuori posto", "copione",
                   // "uscita del processo", "file non intero", "classifica storta",
                   // "lasciato nell'inbox", "uccisione"
    QString dettaglio;
};

struct BilancioCorsa {
    quint64 casi = 0;         // cases that ran to their end
    quint64 log = 0;
    quint64 inseriti = 0;     // logs that ended in a category folder
    quint64 inRevisione = 0;  // in a review folder
    quint64 perStrada = 0;    // still on the road
    quint64 fuoriPosto = 0;   // under the program folder, but neither on the road, nor in review, nor in
                              // a category
    QStringList esempiFuoriPosto;  // the first of them: case and path
    quint64 nomiOstili = 0;
    quint64 terminati = 0;    // cases the program ended by its own decision
    quint64 bloccati = 0;     // cases whose automatic run stopped making progress
    quint64 letture = 0;
    quint64 dialoghi = 0;
    std::array<quint64, kNumeroMutazioni> mutazioni{};
    QMap<QString, quint64> passi;         // how many cases took each step
    QMap<QString, quint64> motiviBlocco;  // the last message of the stuck runs
    // The steps after the road.
    quint64 casiDopo = 0;                  // cases that took them
    quint64 fileDanneggiati = 0;           // category files damaged (a file damaged twice counts twice)
    QMap<QString, quint64> danni;          // damages done, by kind
    QMap<QString, quint64> passiDopo;      // steps taken
    QMap<QString, quint64> messaggiDopo;   // the messages they showed, names and numbers left out
    QMap<QString, quint64> imprevistiDopo; // the messages of the unexpected-error handlers, as shown
    quint64 dialoghiDopo = 0;
    quint64 casiUccisi = 0;  // cases whose road was killed halfway, started again and compared
    QMap<QString, quint64> passiUccisi;  // the steps they were killed in ("avvio", "lettura", ...)
    std::vector<Reperto> reperti;
    QString cartella;  // where the folders of the cases with a finding stay
    double secondi = 0;

    QString rapporto(const ImpostazioniCorsa& imp) const;
};

// The child's side: cases `primo` to `primo + casi - 1` in this process, their lines on `out`.
void eseguiLotto(const ImpostazioniCorsa& imp, quint64 primo, quint64 casi, QTextStream& out);

// The parent's side: the whole run through child processes of `programma` started with
// `argomenti`, VELK_FUZZ_FIGLIO="first:count" and the run's folder as VELK_FUZZ_CARTELLA in
// their environment. Progress goes to `log`.
BilancioCorsa corri(ImpostazioniCorsa imp, const QString& programma, const QStringList& argomenti, QTextStream& log);

}  // namespace velk::fuzz
