#pragma once
// Renaming of the recalculated logs: each log gets its category from its band and call
// and is copied into the inbox 03_Log_da_inserire as category code, "_", call and ".edi".
// Logs that cannot be named properly are copied all the same under names beginning "00",
// which the insertion takes for no category, and are listed as problems.

#include <QString>
#include <QStringList>
#include <functional>

namespace velk {

class Dialogs;
struct VariabiliPrg;

enum class EsitoRinomina {
    completato,     // the run reached its end
    fineProgramma,  // a copy failed; the message is shown, the caller ends the program
    interrotto,     // an unexpected error was reported; the run stopped
};

struct RisultatoRinomina {
    EsitoRinomina esito = EsitoRinomina::completato;
    // By position in the source list: the received name and the new one (empty: no name).
    QStringList nomi_originali;
    QStringList nomi_nuovi;
    QStringList problemi;   // entries for the problem list, in the order met
    QStringList nomi_dati;  // the names given to the copies, in order
    QStringList copiati;    // received names of the logs copied into the inbox
    QStringList categorie_dichiarate;  // the "PSect=" value of each log, by position
    int letti = 0;
    int numero_rinominati = 0;
    int numero_non_validi = 0;
    int numero_doppi = 0;
    int numero_problemi = 0;
    int call_cambiati = 0;  // patterns removed from calls during the run
};

// The run over the logs `nomi` of `cartellaSorgente`. Leaves in `prg` the values of the
// last log handled: `call_stazione`, `banda_log`, `banda_testo`. `avanzamento` is called
// with each position before its log is read.
RisultatoRinomina rinominaLog(const QString& cartellaSorgente, const QStringList& nomi,
                              VariabiliPrg& prg, Dialogs& ui,
                              const std::function<void(int)>& avanzamento = {});

// The call of a "PCall=" line cleaned of portable marks and trailing blanks: more than 12
// characters give "Log non valido", more than one separator "call non valido"; with one
// separator the known prefixes and suffixes ("I/", "/QRP", "/1", ...) are removed.
// `tolti` counts the patterns removed.
QString pulisciCall(const QString& call, int* tolti = nullptr);

// The call as it goes into the name: the part before its last "_" (or after it, when the
// "_" comes within the first four characters), cut at a TAB. A short call without "_"
// stays whole.
QString finisciCall(const QString& call);

// A name as it is given to a copy: characters that no file name may hold, or that would
// make a path of it, become "_", and the name is cut to 50 characters.
QString nomeSicuro(const QString& nome);

}  // namespace velk
