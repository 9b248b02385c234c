#pragma once
// The kill mode of the fuzz run: a case's road taken again in two copies of the case beside its
// folder, each prepared and taken down the road by a process of its own (the test program
// started again with VELK_FUZZ_STRADA), the dialogs answered by what they ask: once never
// killed, once killed (SIGKILL, by the killer of support/uccisore.h, as the tests of
// tests/interruzioni do) before a file operation drawn among those of the road, then started
// again and taken down the rest of the road from the step it was killed in (ModoStrada). Every
// file of the two program folders and annual stores must then be the same.

#include <QString>
#include <QStringList>

#include "caso.h"

namespace velk::fuzz {

struct EsitoUccisione {
    bool eseguita = false;
    long operazioni = 0;     // those of the road never killed where a kill may fall
    long punto = 0;          // the operation killed before, by its number in the run
    QString operazione;      // which it was ("write prog/Trofeo_VELK/2HB/2HBlibreria.qso")
    QString segno;           // the step of the road it fell in ("lettura-0-2": start 1, its third press)
    QStringList differenze;  // where the road started again ended otherwise: findings
    QString errore;          // a run that did not go as it must (not killed there, ended badly)
    QStringList traccia;     // the steps and dialogs of the road started again
};

// The kill mode of case `c`, prepared as `preparaCaso(c.numero, semeCorsa, ..., dopoPercento /
// 100.0)` prepares it; its processes are `programma` with `argomenti`, each given `attesaSecondi`.
// `riprendi` false leaves the killed road as the kill left it (a fault made on purpose).
EsitoUccisione percorriUccisa(const Caso& c, quint32 semeCorsa, int dopoPercento, const QString& programma,
                              const QStringList& argomenti, int attesaSecondi, bool riprendi = true);

// The side of such a process: the case that VELK_FUZZ_STRADA names ("number:run seed:percent
// after the road") prepared in the folder VELK_FUZZ_STRADA_CARTELLA and taken down the road, its
// steps and dialogs printed. False when this process is not one.
bool stradaDiUnProcesso();

}  // namespace velk::fuzz
