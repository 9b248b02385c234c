/*
 * Runs the month's section ranking. Each band profile yields its section scores, and the bands'
 * states decide whether the run goes on. The scores are then summed and ranked. The ranking, the
 * monthly files, the annual copy and the details are written in that order into the section
 * folder, while the window's list is rebuilt at each stage. A failed write shows a message naming
 * its step and ends the run, leaving the files already written in place.
 */
#include "scoring/calcolo_sezioni.h"

#include <algorithm>

#include "contest/nomi_file.h"
#include "contest/righe_sezioni.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "programma/deposito_annuale.h"
#include "programma/stato.h"
#include "scoring/lista_sezioni.h"
#include "scoring/sezioni_banda.h"
#include "scoring/sezioni_classifica.h"
#include "scoring/sezioni_dettaglio.h"
#include "scoring/sezioni_mensile.h"

namespace velk {

namespace {

const QString kLuogoErrore = QStringLiteral("  calcolo sezioni    Contatta l' autore del software_");

}  // namespace

EsitoCalcoloSezioni calcolaSezioni(VariabiliPrg& prg, Dialogs& ui, ListaSezioni& lista)
{
    namespace P = passo_sezioni;
    EsitoCalcoloSezioni e;
    const QString& trofeo = prg.percorsi.cartella_trofeo;
    const QString& mese = prg.mese.mese_contest;
    const QString& versione = prg.versione.versione_puntata;
    // Reports the failure and returns the result as it stands, with the flags and sections
    // gathered so far.
    auto fallito = [&](int errore, int passo, const QString& file) {
        ui.msgBox(conFileFallito(messaggioErroreImprevisto(errore, passo, kLuogoErrore, versione), file, errore));
        e.fine = FineCalcoloSezioni::Errore;
        return e;
    };

    lista.pulisci();
    QStringList righeBande;
    for (const ProfiloBandaSezioni& p : bandeSezioni()) {
        const EsitoBanda b = punteggi_sezioni_banda(p, trofeo, mese, versione, ui, lista);
        // Only a ready band contributes scores. A missing ranking is flagged but the run goes on,
        // while SezioniMancanti and Errore add nothing and raise no flag.
        switch (b.stato) {
        case StatoBanda::Pronta:
            righeBande << b.punteggi;
            break;
        case StatoBanda::ControlliNonTerminati:
            e.controlli_non_terminati = 1;
            break;
        case StatoBanda::BonusMancanti:
            e.bonus_mancanti = 1;
            break;
        case StatoBanda::ClassificaMancante:
            e.classifica_banda_mancante = 1;
            // mancante picks one of the four slots of manca_classifica; a negative value marks a
            // band outside them.
            if (p.mancante >= 0) e.manca_classifica[size_t(p.mancante)] = 1;
            break;
        case StatoBanda::SezioniMancanti:
        case StatoBanda::Errore:
            break;
        }
    }
    // Unfinished checks or a missing bonus on any band stop the run before anything is written,
    // even when other bands were scored.
    if (e.controlli_non_terminati || e.bonus_mancanti) {
        ui.msgBox(QStringLiteral(" Classifica Sezioni NON eseguita"));
        e.fine = FineCalcoloSezioni::NonEseguito;
        return e;
    }

    // The sums over the bands and the ranking.
    const QString cartella = cartellaSezioniDuno(trofeo);
    const ClassificaSezioni c = classificaSezioni(righeBande, prg.liste, mese);
    e.sezioni = c.totali;
    if (const int errore = scriviRighe(unisci(cartella, kFileClassificaSezioni), c.classifica))
        return fallito(errore, P::classifica, unisci(cartella, kFileClassificaSezioni));
    // The advice shows only when all four slots were flagged; three missing bands give no message.
    if (std::all_of(e.manca_classifica.begin(), e.manca_classifica.end(), [](int f) { return f == 1; }))
        ui.msgBox(QStringLiteral(" Ti consiglio di controllare, mancano tutte le classifiche fino ai 1296 MHz."));
    ui.msgBox(QStringLiteral("Calcolo punti Sezioni terminato."));

    // The monthly files and the annual copy.
    for (const QString& r : visualizzazioneClassificaSezioni(c.classifica)) lista.aggiungi(r);
    ui.msgBox(QStringLiteral("Clicca per i dettagli."));
    const FileMensiliSezioni f = fileMensiliSezioni(c.classifica, c.voci, mese);
    if (const int errore = scriviRighe(unisci(cartella, kFileSezioniDueCall), f.dueCall))
        return fallito(errore, P::due_call, unisci(cartella, kFileSezioniDueCall));
    if (const int errore = scriviRighe(unisci(cartella, kFileSezioniMensile), f.mensile))
        return fallito(errore, P::mensile, unisci(cartella, kFileSezioniMensile));
    if (const int errore = scriviRighe(unisci(cartella, kFileClassificaSezioniAnnuale), f.annualeDuno))
        return fallito(errore, P::annuale, unisci(cartella, kFileClassificaSezioniAnnuale));
    // From here the list shows the annual lines and a blank line, and the details are added below
    // them.
    lista.pulisci();
    for (const QString& r : f.annualeDuno) lista.aggiungi(r);
    lista.aggiungi(QStringLiteral(" "));

    const QString nomeCopia = nomeSezioniAnnuale(mese);
    const QString copia = unisci(cartella, nomeCopia);
    // The copy is written in the section folder, then deposited in the year's store; only a
    // completed copy deletes the local one.
    if (const int errore = scriviRighe(copia, f.copiaAnnuale)) return fallito(errore, P::annuale, copia);
    const Deposito d = depositaInAnnuale(ui, copia, unisci(cartellaAnnuale(prg.mese.anno_contest), nomeCopia),
                                         domandaSostituisciSezioni());
    switch (d.esito) {
    case EsitoDeposito::Copiato:
        if (const int errore = cancellaFile(copia)) return fallito(errore, P::cancella_copia, copia);
        break;
    case EsitoDeposito::Tenuto:
        // The month's copy stays in the section folder.
        break;
    case EsitoDeposito::Annullato:
        // Cancelling ends the run before the details, with the ranking and monthly files already
        // written.
        e.fine = FineCalcoloSezioni::Annullato;
        return e;
    case EsitoDeposito::Errore:
        return fallito(d.errore, passo_sezioni::copia, d.file);
    }

    // The details.
    lista.adattaScorrimento();
    lista.aggiungi(intestazioneDettaglioSezioni());
    lista.aggiungi(QString());
    for (const QString& r : blocchiDettaglioSezioni(c.sezioniOrdinate, f.dueCall)) lista.aggiungi(r);
    // The detail files take the whole list, so they begin with the annual lines shown above the
    // details.
    const QStringList tutte = lista.righe();
    if (const int errore = scriviRighe(unisci(cartella, kFileDettaglioClassifica), tutte))
        return fallito(errore, P::dettaglio_classifica, unisci(cartella, kFileDettaglioClassifica));
    if (const int errore = scriviRighe(unisci(cartella, kFileSezioniDettaglio), fileDettaglioSezioni(tutte)))
        return fallito(errore, P::dettaglio_sezioni, unisci(cartella, kFileSezioniDettaglio));
    return e;
}

}  // namespace velk
