/*
 * Sorts a category's station lines by total, then writes its results in a fixed order. First the
 * ranking file is rewritten, then the monthly text and a work copy are written, and finally the
 * copy goes into the annual store after the user is asked. Each failing step goes through fallito
 * with its step number and file, and no later step runs. voci is set as soon as the sorted list
 * has been written, so a caller still gets the ranked entries when a later step fails.
 */
#include "scoring/salvataggio_overall.h"

#include "contest/file_overall.h"
#include "contest/nomi_file.h"
#include "contest/ordina_classifica.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "programma/deposito_annuale.h"
#include "programma/stato.h"

namespace velk {

namespace {
// A "not found" error at any step is reported as NessunaClassifica, and every other error as
// Errore. The result is taken by value, so voci, once filled, is kept in what is returned.
EsitoSalvataggioOverall fallito(EsitoSalvataggioOverall e, int errore, int passo, const QString& file)
{
    e.fine = errore == err::file_non_trovato ? FineSalvataggio::NessunaClassifica : FineSalvataggio::Errore;
    e.errore = errore;
    e.passo = passo;
    e.file = file;
    return e;
}
}  // namespace

QString domandaSostituisciOverall()
{
    // The same text for both categories.
    return QStringLiteral(" Il file mensile delle microonde x annuale esiste già. ( 5HB )") + QLatin1Char('\r') +
           QStringLiteral(" vuoi sostituirlo ?") + QLatin1Char('\r') +
           QStringLiteral(" SI= sovrascrive , NO= salta e prosegue , ANNULLA= esci");
}

EsitoSalvataggioOverall ordinaSalvaOverall(const Percorsi& percorsi, const StatoMese& mese, bool estera,
                                           Dialogs& ui)
{
    namespace P = passo_salvataggio;
    const CategoriaOverall& cat = categoriaOverall(estera);
    const QString& trofeo = percorsi.cartella_trofeo;
    const QString classifica = fileOverallClassifica(trofeo, cat);
    EsitoSalvataggioOverall e;

    QStringList righe;
    if (const int errore = leggiRighe(classifica, righe)) return fallito(e, errore, P::lettura, classifica);
    // The sort keeps the first line in place: an empty one stands before the stations.
    righe.prepend(QString());
    QStringList ordinate = ordinaRighe(righe, ovr::totale.inizio, ovr::totale.larghezza, ovr::lunghezzaRiga);
    // Removes the empty placeholder line again, so that the rewritten file and the entries hold
    // only station lines.
    ordinate.removeFirst();
    if (const int errore = scriviRighe(classifica, ordinate)) return fallito(e, errore, P::riscrittura, classifica);

    QStringList voci;
    voci.reserve(ordinate.size());
    // The rank is added with no padding, so the third line ends in "3" and the tenth in "10".
    for (qsizetype i = 0; i < ordinate.size(); ++i) voci << ordinate[i] + QString::number(i + 1);
    e.voci = voci;

    const QString testoMese = fileOverallMese(trofeo, cat, mese.mese_contest);
    if (const int errore =
            scriviRighe(testoMese, testoOverallMese(mese.titolo_contest, mese.mese_contest, cat, ordinate)))
        return fallito(e, errore, P::testo_mese, testoMese);
    const QString nome = nomeOverallAnnuale(cat, mese.mese_contest);
    const QString copia = unisci(cartellaCategoria(trofeo, cat.codice), nome);
    // The work copy sits beside the ranking in the category folder under the annual name, ready to
    // be deposited.
    if (const int errore = scriviRighe(copia, ordinate)) return fallito(e, errore, P::copia_lavoro, copia);

    // The question text is passed in so that the store can ask it when the annual file already
    // exists.
    const Deposito d =
        depositaInAnnuale(ui, copia, unisci(cartellaAnnuale(mese.anno_contest), nome), domandaSostituisciOverall());
    switch (d.esito) {
    case EsitoDeposito::Copiato:
        // Once the copy has been made, the work copy is deleted. If that deletion fails, the error
        // is reported, but voci is still filled.
        if (const int errore = cancellaFile(copia)) return fallito(e, errore, P::cancella_copia, copia);
        return e;
    case EsitoDeposito::Tenuto:
        // The work copy stays beside the ranking.
        return e;
    case EsitoDeposito::Annullato:
        e.fine = FineSalvataggio::Annullato;
        return e;
    case EsitoDeposito::Errore:
        break;
    }
    // Only the Errore outcome falls through to here. The file and error of the deposit are
    // reported, and a "not found" error again becomes NessunaClassifica.
    return fallito(e, d.errore, P::deposito, d.file);
}

}  // namespace velk
