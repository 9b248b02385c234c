#pragma once
// A monthly result deposited in the annual store "VELK <year> anno", from which the annual
// rankings are built: copied read-only, and replaced only when the user agrees, since a
// replaced copy changes the annual ranking.

#include <QString>

namespace velk {

class Dialogs;

enum class EsitoDeposito {
    Copiato,    // the store holds the new copy, read-only
    Tenuto,     // the user kept the copy the store held
    Annullato,  // the user cancelled the whole command
    Errore,     // `errore` in `fase`
};
// Where a deposit failed.
enum class FaseDeposito { ProvaCartella, Copia, Sostituzione };

struct Deposito {
    EsitoDeposito esito = EsitoDeposito::Copiato;
    int errore = 0;
    FaseDeposito fase = FaseDeposito::ProvaCartella;
    QString file;  // the file (or, for the test of the store, the folder) that failed
};

// Copies `sorgente` into the store as `destinazione`. A copy already there is replaced
// only after the question `domanda` (buttons Yes, No, Cancel, title " Sostituisci file")
// has been answered Yes; a failed replacement leaves the earlier copy protected. The store's
// lock is held while the deposit writes; when another program keeps it too long, the message
// messaggioDepositoOccupato is shown and the deposit ends as if cancelled, nothing written.
// `attesaMs`: how long the deposit waits for another program's lock on the store.
inline constexpr int kAttesaDepositoMs = 15000;
Deposito depositaInAnnuale(Dialogs& ui, const QString& sorgente, const QString& destinazione,
                           const QString& domanda, int attesaMs = kAttesaDepositoMs);

// Another program writes in the store `cartella`: nothing was copied.
QString messaggioDepositoOccupato(const QString& cartella);

}  // namespace velk
