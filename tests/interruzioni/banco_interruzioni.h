#pragma once
// The bench of the tests that kill the program in the middle of a writing step: runs of the
// real program (the scenario runner, each in a process of its own) on copies of one program
// folder, killed by the killer (support/uccisore.h) before a chosen file operation, started
// again; and what the runs left, compared file by file.

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <vector>

#include "testutil.h"
#include "uccisore.h"

namespace velk::test {

// One run's folder: the program folder "prog", the annual store's root "annuale", the folder
// of the marks "segni" (outside the folders watched), the killer's list and the scenario.
struct Corsa {
    QString cartella;
    QString prog() const { return cartella + QStringLiteral("/prog"); }
    QString annuale() const { return cartella + QStringLiteral("/annuale"); }
    QString segni() const { return cartella + QStringLiteral("/segni"); }
    QString registro() const { return cartella + QStringLiteral("/operazioni.txt"); }
};

struct EsitoScenario {
    bool ucciso = false;  // killed by the killer
    int codice = -1;      // the runner's exit status when it ended by itself (0: every line held)
    QString uscita;       // what the runner printed
    bool riuscito() const { return !ucciso && codice == 0; }
    // The last lines of what it printed, for a failure's message.
    QString coda(int righe = 25) const;
};

// The folder of a bench's runs: in memory (/dev/shm) where the machine has it, for the
// program syncs every rewrite to disk and a bench makes hundreds of runs.
class CartellaDiLavoro {
public:
    CartellaDiLavoro();
    QString path() const { return dir_.path(); }
    QString operator()(const QString& rel) const { return dir_.path() + QLatin1Char('/') + rel; }
    // Left in place at the end, for whoever looks into a failure.
    void tieni() { dir_.setAutoRemove(false); }

private:
    QTemporaryDir dir_;
};

class BancoInterruzioni {
public:

    // A new run's folder named `nome`, holding a copy of `da`'s program folder and annual
    // store when given.
    Corsa corsa(const QString& nome, const Corsa* da = nullptr) const;

    // `righe` run by the scenario runner on the run's folder, killed before operation
    // `uccidiPrima` when it is more than 0; the killer lists the operations when `registra`.
    // "$SEGNI" in a line stands for the folder of the marks: "mkdir $SEGNI/inizio" marks where
    // a step begins.
    EsitoScenario esegui(const Corsa& c, const QString& nome, const QStringList& righe, long uccidiPrima = 0,
                         bool registra = false) const;

    CartellaDiLavoro tmp;
};

// `lavoro(i)` for i from 0 to `quanti` - 1, a few at a time in threads of their own (each
// starts processes and waits for them).
void inParallelo(int quanti, const std::function<void(int)>& lavoro);

// The kill points to try: every operation of `passo`, and `sparsi` more spread evenly over the
// rest of `tutte`.
std::vector<long> puntiDiUccisione(const std::vector<OperazioneFile>& passo, const std::vector<OperazioneFile>& tutte,
                                   int sparsi);

}  // namespace velk::test
