/*
 * Builds the lines of the two absent-station printouts and sends them to a print job in Courier at
 * fixed sizes, keeping a copy in the contest folder. The list copy is written before printing, so
 * a failed write means nothing is printed. The log copy is written only after its print job ends
 * successfully.
 */
#include "statistics/stampa_assenti.h"

#include "contest/righe_assenti.h"
#include "contest/vb.h"
#include "platform/errors.h"
#include "platform/files.h"

namespace velk {

namespace {

const QString kCarattere = QStringLiteral("courier New");
// Print zones start every 14 characters; a column "in the next zone" starts at the first
// zone beyond what stands before it.
constexpr int kZona = 14;

// Pads to the next multiple of 14: 10 characters become 14, and 14 become 28, so at least one
// blank always separates the columns.
QString finoAllaZonaSuccessiva(const QString& testo)
{
    return testo.leftJustified(int((testo.size() / kZona + 1) * kZona), QLatin1Char(' '));
}

EsitoStampa erroreFile(const QString& percorso, int errore)
{
    return {messaggioOperazioneFile(QStringLiteral("scrivere la copia della stampa"), percorso, errore), {}};
}

}  // namespace

QStringList righeStampaListaAssenti(const QStringList& lista, const QString& mese)
{
    QStringList out = {QStringLiteral("Lista dei call assenti ") + mese, QString(37, QLatin1Char('-'))};
    const qsizetype n = lista.size();
    // h is n/2+1. With 5 items, h=3: rows pair items 0 and 3, and 1 and 4, and item 2 stands
    // alone. With 4 items, only items 0 and 3 pair. With no items, r<n prints no rows.
    const qsizetype h = n / 2 + 1;
    for (qsizetype r = 0; r < h && r < n; ++r) {
        const qsizetype destra = r + h;
        out << (destra < n ? finoAllaZonaSuccessiva(lista[r]) + lista[destra] : lista[r]);
    }
    return out;
}

StampaLogAssente righeStampaLogAssente(const QString& callMostrato, const QString& titolo, const QString& mese,
                                       const QStringList& righeLog, const std::vector<PunteggioBandaStampato>& punteggi)
{
    const QString trattini(65, QLatin1Char('-'));
    StampaLogAssente s;
    s.intestazione = {QStringLiteral("Log ricostruito di ") + callMostrato, titolo + QStringLiteral("   Mese : ") + mese,
                      trattini};
    s.corpo = righeLog;
    s.corpo << trattini;
    // Bands whose score text reads as 0 through Val are left out.
    for (const PunteggioBandaStampato& p : punteggi)
        if (Val(p.punteggio) != 0)
            s.corpo << QStringLiteral(" punteggio teorico in ") + p.banda + QStringLiteral(" mhz = ") + p.punteggio +
                           QStringLiteral("   posizione teorica ") + p.posizione;
    return s;
}

EsitoStampa stampaListaAssenti(const QString& cartellaProgramma, const QString& cartellaTrofeo,
                               const QStringList& lista, const QString& mese)
{
    const QString copia = fileStampaAssenti(cartellaTrofeo);
    // The copy holds the plain list, not the two-column lines that are printed.
    if (const int e = scriviRighe(copia, lista); e != err::nessuno) return erroreFile(copia, e);
    LavoroStampa lavoro(cartellaProgramma, QStringLiteral("Lista dei call assenti ") + mese);
    lavoro.impostaOrientamento(Orientamento::Verticale);
    lavoro.impostaCarattere(kCarattere, 10);
    for (const QString& riga : righeStampaListaAssenti(lista, mese)) lavoro.stampaRiga(riga);
    return lavoro.termina();
}

EsitoStampa stampaLogAssente(const QString& cartellaProgramma, const QString& cartellaTrofeo, const QString& call,
                             const QString& mese, const QStringList& righeLog, const StampaLogAssente& stampa)
{
    // No orientation is set here, so the job's default applies.
    LavoroStampa lavoro(cartellaProgramma, QStringLiteral("Log ricostruito di ") + call);
    lavoro.impostaCarattere(kCarattere, 12);
    for (const QString& riga : stampa.intestazione) lavoro.stampaRiga(riga);
    lavoro.impostaCarattere(kCarattere, 10);
    for (const QString& riga : stampa.corpo) lavoro.stampaRiga(riga);
    const EsitoStampa esito = lavoro.termina();
    // A failed print returns its result without writing the copy.
    if (!esito.riuscita()) return esito;
    const QString copia = fileStampaLogAssente(cartellaTrofeo, call, mese);
    // The copy holds only the rebuilt lines, without the headings or scores, and is named after
    // `call` rather than the call that is shown.
    if (const int e = scriviRighe(copia, righeLog); e != err::nessuno) return erroreFile(copia, e);
    return esito;
}

}  // namespace velk
