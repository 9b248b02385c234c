#include "programma/deposito_annuale.h"

#include <QFileInfo>
#include <optional>

#include "platform/blocco_cartella.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/giornale.h"

namespace velk {

namespace {
Deposito fallito(int errore, FaseDeposito fase, const QString& file)
{
    return {EsitoDeposito::Errore, errore, fase, file};
}

// How old a lock of the store may get before it counts as left behind: a deposit takes a
// moment.
constexpr int kScadenzaDepositoMs = 60000;

// The store's lock for the writes of one deposit, never while a question waits for the user.
// Empty when the deposit may write; else how it ends.
std::optional<Deposito> bloccaDeposito(Dialogs& ui, BloccoCartella& blocco, const QString& cartella, int attesaMs)
{
    switch (blocco.prendi(attesaMs)) {
    case BloccoCartella::Esito::preso: return std::nullopt;
    case BloccoCartella::Esito::nonScrivibile: {
        // A full disk is told apart from a folder that may not be written.
        const int e = provaScritturaCartella(cartella);
        return fallito(e == err::disco_pieno ? e : err::permesso_negato, FaseDeposito::ProvaCartella, cartella);
    }
    case BloccoCartella::Esito::inUso: break;
    }
    ui.msgBox(messaggioDepositoOccupato(cartella));
    return Deposito{EsitoDeposito::Annullato};
}
// The copy's name in the store is on disk before the deposit says it is done.
Deposito durevole(const QString& cartella)
{
    if (const int e = registro_modifiche::sincronizzaCartella(risolvi(cartella))) return fallito(e, FaseDeposito::Copia, cartella);
    return {};
}
}  // namespace

QString messaggioDepositoOccupato(const QString& cartella)
{
    return QStringLiteral(" Un altro VELK sta scrivendo nel deposito annuale:") + QLatin1Char('\r') +
           QStringLiteral("     ") + cartella + QLatin1Char('\r') +
           QStringLiteral(" Non è stato copiato nulla. Ripeti il comando quando l' altro programma ha finito.");
}

Deposito depositaInAnnuale(Dialogs& ui, const QString& sorgente, const QString& destinazione,
                           const QString& domanda, int attesaMs)
{
    using F = FaseDeposito;
    const QString cartella = QFileInfo(destinazione).path();
    if (!esisteCartella(cartella)) return fallito(err::percorso_non_trovato, F::ProvaCartella, cartella);
    // Several program folders share the store: one writes in it at a time.
    BloccoCartella blocco(risolvi(cartella), kScadenzaDepositoMs);
    if (const auto fine = bloccaDeposito(ui, blocco, cartella, attesaMs)) return *fine;
    // Each copy is read-only before it takes its name: no program stopped half-way leaves a
    // copy of the store writable.
    if (!esisteFile(destinazione)) {
        if (const int e = copiaFileSolaLettura(sorgente, destinazione))
            return fallito(e, F::Copia, fileDellaCopia(sorgente, destinazione));
        return durevole(cartella);
    }
    blocco.rilascia();
    const Answer a = ui.msgBox(domanda, Buttons::YesNoCancel, QStringLiteral(" Sostituisci file"));
    if (a == Answer::No) return {EsitoDeposito::Tenuto};
    if (a != Answer::Yes) return {EsitoDeposito::Annullato};
    if (const auto fine = bloccaDeposito(ui, blocco, cartella, attesaMs)) return *fine;
    // A failed replacement leaves the earlier copy as it was, protected.
    if (const int e = copiaFileSolaLettura(sorgente, destinazione))
        return fallito(e, F::Sostituzione, fileDellaCopia(sorgente, destinazione));
    return durevole(cartella);
    return {};
}

}  // namespace velk
