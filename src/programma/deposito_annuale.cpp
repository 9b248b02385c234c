#include "programma/deposito_annuale.h"

#include <QFileInfo>

#include "platform/dialogs.h"
#include "platform/files.h"

namespace velk {

namespace {
Deposito fallito(int errore, FaseDeposito fase)
{
    return {EsitoDeposito::Errore, errore, fase};
}
}  // namespace

Deposito depositaInAnnuale(Dialogs& ui, const QString& sorgente, const QString& destinazione,
                           const QString& domanda)
{
    using F = FaseDeposito;
    if (!esisteCartella(QFileInfo(destinazione).path())) return fallito(err::percorso_non_trovato, F::ProvaCartella);
    if (!esisteFile(destinazione)) {
        if (const int e = copiaFile(sorgente, destinazione)) return fallito(e, F::Copia);
        if (const int e = impostaSolaLettura(destinazione, true)) return fallito(e, F::SolaLettura);
        return {};
    }
    const Answer a = ui.msgBox(domanda, Buttons::YesNoCancel, QStringLiteral(" Sostituisci file"));
    if (a == Answer::No) return {EsitoDeposito::Tenuto};
    if (a != Answer::Yes) return {EsitoDeposito::Annullato};
    if (const int e = impostaSolaLettura(destinazione, false)) return fallito(e, F::TogliSolaLettura);
    if (const int e = copiaFile(sorgente, destinazione)) {
        // The stored copy stays as it was: put its protection back before reporting.
        impostaSolaLettura(destinazione, true);
        return fallito(e, F::Sostituzione);
    }
    if (const int e = impostaSolaLettura(destinazione, true)) return fallito(e, F::RimettiSolaLettura);
    return {};
}

}  // namespace velk
