#pragma once
// Recalculation of the received logs at one point per km: the pre-check of every log of
// the source folder, then the rewrite of each log into "02_Log_ricalcolati" with every QSO
// re-scored from the two locators, duplicates marked, the valid QSO count in "CQSOs=" and
// the recalculation marker as last line.
//
// Faults that the user must correct by hand are reported through the dialogs and end the
// program (the caller ends it when the result says so); nothing here touches a window.

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "contest/nomi_file.h"

namespace velk {

class Dialogs;

// The end line of a recalculated log; the reader wants "recalculated for velk" from the
// seventh character of the last line.
inline const QString kMarcatoreRicalcolo = QStringLiteral("[END; recalculated for velk]");

// The folders beside the program.

// What the step needs to know of the program.
struct AmbienteRicalcolo {
    QString cartellaProgramma;  // holds 02_Log_ricalcolati
    QString cartellaTrofeo;     // holds "Log da ricontrollare"
    QString versionePuntata;    // closes the unexpected-error message
};

// One log of the source folder, read whole.
struct LogDaRicalcolare {
    QString nome;     // file name as listed
    QString percorso; // folder and file name
    QStringList righe;
};

enum class EsitoRicalcolo {
    completato,     // every log went through
    fineProgramma,  // a fault was reported; the caller ends the program at once
    interrotto,     // an unexpected error was reported; the step stopped
};

// The pre-check. `locatoreProprio` is the window's own-locator text: it is not cleared
// between logs and keeps the last log's value.
EsitoRicalcolo controllaLogDaRicalcolare(const std::vector<LogDaRicalcolare>& logs,
                                         QString& locatoreProprio, Dialogs& ui,
                                         const AmbienteRicalcolo& amb);

struct RisultatoRicalcolo {
    EsitoRicalcolo esito = EsitoRicalcolo::completato;
    // Names of the logs whose recalculated copy was completely written in this run.
    QStringList ricalcolati;
    // Names of the logs moved to "Log da ricontrollare" (own locator refused by the user).
    QStringList spostati;
};

// Reads the logs `nomi` of `cartellaSorgente` (each once), pre-checks them and, when they
// all pass, writes each one recalculated into 02_Log_ricalcolati. `avanzamento` is called
// with the index of each log before it is recalculated (the window selects it and lets
// pending events run).
RisultatoRicalcolo ricalcolaLog(const QString& cartellaSorgente, const QStringList& nomi,
                                QString& locatoreProprio, Dialogs& ui,
                                const AmbienteRicalcolo& amb,
                                const std::function<void(int)>& avanzamento = {});

// One log rewritten into `uscita` (nothing is written to disk). `spostato`: the user
// refused the own locator of a home call outside the home squares; the log goes to the
// review folder.
enum class EsitoLog { scritto, spostato, fineProgramma, interrotto };
EsitoLog ricalcolaUnLog(const LogDaRicalcolare& log, QString& locatoreProprio, Dialogs& ui,
                        const AmbienteRicalcolo& amb, QStringList& uscita);

// Moves a received log into "Log da ricontrollare" with " - locatore errato.edi" added to
// its name (or a free variant of that name). 0 or the error number; on an error the log
// stays where it was and nowhere else.
int spostaInRevisione(const LogDaRicalcolare& log, const AmbienteRicalcolo& amb);

// The own call of a log: the first line whose first five characters, in capitals, are
// "PCALL", from its seventh character, as written.
QString callProprioDi(const QStringList& righe);

}  // namespace velk
