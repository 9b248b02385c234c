#pragma once
// The sort and save of the overall ranking of 5HB or 5EC: the station lines ranked by their
// total, the monthly text that the workbooks read, and the ranked lines deposited in the
// annual store.

#include <QString>
#include <QStringList>
#include <optional>

namespace velk {

class Dialogs;
struct Percorsi;
struct StatoMese;

inline const QString kNessunaClassificaDaStampare = QStringLiteral(" nessuna classifica da stampare");
// The question before an earlier month's copy in the annual store is replaced.
QString domandaSostituisciOverall();

enum class FineSalvataggio {
    Completato,         // saved; the annual copy made or, on the user's No, kept as it was
    Annullato,          // the user cancelled at the annual copy
    NessunaClassifica,  // a file was not found, as a rule the station lines of the category
    Errore,             // `errore` at step `passo`
};
struct EsitoSalvataggioOverall {
    FineSalvataggio fine = FineSalvataggio::Completato;
    int errore = 0;
    int passo = 0;
    QString file;  // the file of the error
    // The ranked lines, each followed by its rank, once the sorted list has been written.
    std::optional<QStringList> voci;
};

// Steps named by the unexpected-error message.
namespace passo_salvataggio {
constexpr int lettura = 4;
constexpr int riscrittura = 8;
constexpr int testo_mese = 11;
constexpr int copia_lavoro = 12;
constexpr int deposito = 13;
constexpr int cancella_copia = 14;
}  // namespace passo_salvataggio

// ordina_pun_cla: sorts the station lines of the category (5EC when `estera`) by their
// total, highest first, rewrites them in place, writes the monthly text and its annual copy.
EsitoSalvataggioOverall ordinaSalvaOverall(const Percorsi& percorsi, const StatoMese& mese, bool estera,
                                           Dialogs& ui);

}  // namespace velk
