#pragma once
// The search of a QSO in the partner's log: among the partner's records of the category's
// QSO sum, the worked calls that resemble the examined station's call, each graded by the
// number of characters it gets wrong (0, 1 or 2), so that the checker sees at once whether
// the partner logged the station under a miscopied call.
//
// Only the first ten characters of the station's call are graded, whatever its length; an
// exact copy is always " (0 err.) ".

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace velk {

// The station's call set against one worked call W: how many of its graded characters
// occur anywhere in W, how many stand in W at their own place, and the two masks (the
// character where it counts, "_" where it does not).
struct Confronto {
    int lunghezza = 0;  // the graded characters: the call's length, at most ten
    int presenti = 0;
    int posizionali = 0;
    QString maschera_posizionale;
    QString maschera_presenti;
};
Confronto confronta(const QString& call, const QString& lavorato);

// The grade rules that hold for W, in the order they are tested (1 to 6); rule 1 is the
// exact copy, which ends the search.
std::vector<int> regoleSomiglianza(const QString& call, const QString& lavorato);

// Whether `call` is W with one of its first nine characters replaced by any run of
// characters (the empty run included): the second pass, when no rule matched anywhere.
bool simileConJolly(const QString& call, const QString& lavorato);

// The one-position patterns of a call: pattern k is `modello` with its k-th character
// replaced by a wildcard that stands for any run of characters, the empty run included.
// The first k (from 1, at most `posizioni`) whose pattern `candidato` fits, 0 when none.
int posizioneJolly(const QString& candidato, const QString& modello, qsizetype posizioni);

struct EsitoRicercaQso {
    QStringList righe;
    // The caption that the last listed line gave Label_simile; none: unchanged.
    std::optional<QString> didascalia;
    bool un_errore = false;
    bool due_errori = false;
    bool lettere_invertite = false;
};
// The partner's records among the lines of the QSO sum that resemble `call_esaminato`
// (held with "_" or "/"); `corrispondente` is the partner's call as the files write it.
EsitoRicercaQso cercaQsoNelLogDelCorrispondente(const QStringList& righeSomma, const QString& corrispondente,
                                                const QString& call_esaminato);

// The lines listed instead of a search when the QSO under review is not among the
// station's own records.
QStringList qsoNonNelLog(const QString& call_esaminato);

}  // namespace velk
