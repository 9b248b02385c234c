#pragma once
// Renaming of the recalculated logs: each log gets its category from its band and call
// and is copied into the inbox 03_Log_da_inserire as category code, "_", call and ".edi".
// A log that cannot be named so (a first line that is no EDI first line, a missing key, a
// band that fits no category, a log that ends too early) is not copied into the inbox,
// where the insertion would refuse it at every reading and hold up the logs behind it: it
// goes to "Log da ricontrollare" under its received name and the reason. So do two different
// logs of one station and category; a copy of a log with the very same bytes goes to
// "File_log_doppi". Every log set aside is listed and named in one message at the end.

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace velk {

class Dialogs;
struct VariabiliPrg;

enum class EsitoRinomina {
    completato,     // the run reached its end
    fineProgramma,  // a copy failed; the message is shown, the caller ends the program
    interrotto,     // an unexpected error was reported; the run stopped
};

// The reasons in the names of the logs set aside, after the received name.
inline const QString kMotivoPrimaRiga = QStringLiteral(" - prima riga errata.edi");
inline const QString kMotivoMancaPSect = QStringLiteral(" - manca PSect.edi");
inline const QString kMotivoMancaPBand = QStringLiteral(" - manca PBand.edi");
inline const QString kMotivoCategoriaBanda = QStringLiteral(" - categoria non coincide.edi");
inline const QString kMotivoNoFrequenza = QStringLiteral(" - no frequenza.edi");
inline const QString kMotivoLogIncompleto = QStringLiteral(" - log incompleto.edi");
inline const QString kMotivoDoppio = QStringLiteral(" - log doppio.edi");                  // File_log_doppi
inline const QString kMotivoDoppioDiverso = QStringLiteral(" - log doppio diverso.edi");  // Log da ricontrollare

// A log copied into a review folder of the contest folder instead of the inbox.
struct LogMessoDaParte {
    QString ricevuto;  // its name in the source folder
    QString cartella;  // "Log da ricontrollare" or "File_log_doppi"
    QString nome;      // the copy's name there: the received name and the reason
};

struct RisultatoRinomina {
    EsitoRinomina esito = EsitoRinomina::completato;
    // By position in the source list: the received name and the new one (empty: no name).
    QStringList nomi_originali;
    QStringList nomi_nuovi;
    QStringList problemi;   // entries for the problem list, in the order met
    QStringList nomi_dati;  // the names given to the copies, in order
    QStringList copiati;    // received names of the logs copied (into the inbox or set aside)
    std::vector<LogMessoDaParte> da_parte;  // in the order of the source list
    QStringList categorie_dichiarate;  // the "PSect=" value of each log, by position
    int letti = 0;
    int numero_rinominati = 0;
    int numero_non_validi = 0;
    int numero_doppi = 0;
    int numero_problemi = 0;
    int call_cambiati = 0;  // patterns removed from calls during the run
};

// The message at the end of a run that set logs aside: each received name and its copy.
QString messaggioLogMessiDaParte(const std::vector<LogMessoDaParte>& logs);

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
