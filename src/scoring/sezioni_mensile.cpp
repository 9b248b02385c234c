/*
 * Turns the section ranking and its kept entries into the month's files and shows the ranking in
 * the window. fileMensiliSezioni writes one two-call line per entry, gathers the calls of each
 * section name, adds them as a column of the monthly ranking, then renumbers the ranking lines of
 * the sections whose club call begins with H into the DUNO file and the annual copy. The entries
 * must be sorted by section and call: a call is counted once only when its lines stand together.
 */
#include "scoring/sezioni_mensile.h"

#include <QHash>

#include "contest/righe_sezioni.h"
#include "contest/vb.h"

namespace velk {

QStringList visualizzazioneClassificaSezioni(const QStringList& classifica)
{
    QStringList v{QString(78, QLatin1Char('=')), QStringLiteral("  ")};
    v << classifica;
    // A ranking with no line beyond its headings gets a notice in place of the ranking lines.
    if (classifica.size() <= righeIntestazioneSezioni)
        v << QStringLiteral("  Momentaneamente nessuna sezione con almeno 2 partecipanti");
    return v;
}

FileMensiliSezioni fileMensiliSezioni(const QStringList& classifica, const QStringList& voci, const QString& mese)
{
    FileMensiliSezioni f;
    // The calls of each section name, in the order of the entries; a call on several bands
    // is counted once.
    QHash<QString, QStringList> callDelNome;
    for (qsizetype i = 0; i < voci.size(); ++i) {
        const QString& v = voci[i];
        f.dueCall << rigaSezioniDueCall(v);
        const QString nome = Mid(v, sezione_ordinata::nome.inizio, sezione_ordinata::nome.larghezza);
        const QString call = Mid(v, sezione_ordinata::call.inizio, sezione_ordinata::call.larghezza);
        // A call is taken at the last of its consecutive lines with the same name and call; a call
        // on three bands in sorted entries is added once, the same call apart from its other lines
        // would be added again.
        const bool ultimaDellaCall =
            i + 1 == voci.size() ||
            Mid(voci[i + 1], sezione_ordinata::call.inizio, sezione_ordinata::call.larghezza) != call ||
            Mid(voci[i + 1], sezione_ordinata::nome.inizio, sezione_ordinata::nome.larghezza) != nome;
        if (ultimaDellaCall) callDelNome[Left(nome, due_call::larghezzaChiave)] << call;
    }

    f.mensile = intestazioneSezioniMensile(mese);
    for (qsizetype i = righeIntestazioneSezioni; i < classifica.size(); ++i) {
        const QString& r = classifica[i];
        // A section whose name has no gathered calls gets an empty calls column.
        const auto it = callDelNome.constFind(Mid(r, sezioni_mensile::nome.inizio, sezioni_mensile::nome.larghezza));
        f.mensile << rigaSezioniMensile(r, it == callDelNome.constEnd() ? QString() : colonna_partecipanti(*it));
    }
    f.mensile << chiusuraSezioniMensile();

    // The last line is the closing line from chiusuraSezioniMensile, so `i + 1 <` keeps it out of
    // the selection.
    for (qsizetype i = righeIntestazioneSezioni; i + 1 < f.mensile.size(); ++i) {
        const QString& r = f.mensile[i];
        if (Mid(r, sezioni_mensile::call.inizio, 1) == QLatin1String("H"))
            f.selezionate << rinumeraSezione(r, int(f.selezionate.size() + 1));
    }
    f.annualeDuno = intestazioneClassificaAnnualeDuno(mese) + f.selezionate;
    for (const QString& r : f.selezionate) f.copiaAnnuale << rigaSezioniAnnuale(r);
    return f;
}

QString domandaSostituisciSezioni()
{
    // The carriage returns break the question into its three lines.
    return QStringLiteral(" Il file mensile delle sezioni x annuale esiste già. ") + QLatin1Char('\r') +
           QStringLiteral(" vuoi sostituirlo ?") + QLatin1Char('\r') +
           QStringLiteral(" SI= sovrascrive , NO= salta e prosegue , ANNULLA= esci");
}

}  // namespace velk
