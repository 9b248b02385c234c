/*
 * Runs the reference-collection searches of the cross-check and returns the lines each one lists,
 * along with the captions it would set. Library searches go through cercaInBiblioteca, which reads
 * the foreign call column and the library entries side by side. Archive searches compare the first
 * twelve characters of each archive entry. Participant searches keep the last line of the category
 * that matches. The archive part of each search is skipped whenever the lists mark the archive
 * unavailable.
 */
#include "crosscheck/ricerche_archivi.h"

#include "contest/vb.h"
#include "programma/stato.h"

namespace velk {

namespace {

const QString kTrattini33 = QString(33, QLatin1Char('-'));
const QString kTrattini43 = QString(43, QLatin1Char('-'));

bool contiene(const QString& testo, const QString& parte)
{
    // An empty text contains nothing here, so empty entries never match.
    return !testo.isEmpty() && testo.contains(parte);
}

bool colonnaUguale(const QString& riga, const QString& call)
{
    return RTrim(Left(riga, 12)) == call;
}

QString rigaDaBiblioteca(const QString& voce, RigaBiblioteca forma)
{
    switch (forma) {
    // Only the character ranges change between the forms; the library entry itself is not altered.
    case RigaBiblioteca::MesiPrecedenti: return Left(voce, 20) + Mid(voce, 28, 8) + QStringLiteral(" Log  velk  ");
    case RigaBiblioteca::Esteri: return Left(voce, 20) + Mid(voce, 28, 8) + QStringLiteral(" Log esteri");
    case RigaBiblioteca::Intera: return Left(voce, 36);
    case RigaBiblioteca::InteraEsteri: return Left(voce, 36) + QStringLiteral(" Log esteri");
    }
    return {};
}

// The archive entries whose call column equals `call`, behind `prima`.
QStringList archivioUguale(const QStringList& archivio, const QString& call, const QString& prima)
{
    QStringList out;
    for (const QString& voce : archivio)
        if (colonnaUguale(voce, call)) out << prima + voce;
    return out;
}

RicercaEstera ricercaEstera(const ListeMese& liste, const QString& testo, RigaBiblioteca forma, const QString& nessuno)
{
    RicercaEstera r;
    r.righe = cercaInBiblioteca(liste, testo, forma);
    r.trovato = !r.righe.isEmpty();
    if (!r.trovato) r.righe << nessuno;
    r.righe << kTrattini43;
    return r;
}

}  // namespace

QStringList cercaInBiblioteca(const ListeMese& liste, const QString& testo, RigaBiblioteca forma)
{
    QStringList out;
    // call_esteri[i] and libreria_estera[i] describe the same entry. The walk stops at the
    // smallest of the stated count and the two list sizes, so a short list is never read past its
    // end.
    const qsizetype n = std::min<qsizetype>({qsizetype(liste.numero_righe_estere), liste.call_esteri.size(),
                                             liste.libreria_estera.size()});
    for (qsizetype i = 0; i < n; ++i)
        if (contiene(RTrim(liste.call_esteri[i]), testo)) out << rigaDaBiblioteca(liste.libreria_estera[i], forma);
    return out;
}

std::optional<QString> partecipanteDellaCategoria(const QStringList& partecipanti, int numero, const QString& call,
                                                  const QString& categoria, bool ovunque)
{
    std::optional<QString> ultimo;
    const qsizetype n = std::min<qsizetype>(numero, partecipanti.size());
    for (qsizetype i = 0; i < n; ++i) {
        const QString& p = partecipanti[i];
        // Characters 20-22 of a participant line hold its category; lines of other categories are
        // skipped.
        if (Mid(p, 20, 3) != categoria) continue;
        // A later match replaces an earlier one, so the last matching line is returned.
        if (ovunque ? contiene(p, call) : colonnaUguale(p, call)) ultimo = p;
    }
    return ultimo;
}

RicercaCallInArchivi cercaCallInArchivi(const ListeMese& liste, const QString& call, const QString& categoria,
                                        const std::optional<QStringList>& precedenti)
{
    RicercaCallInArchivi r;
    r.righe = cercaInBiblioteca(liste, call, RigaBiblioteca::MesiPrecedenti);
    if (r.righe.isEmpty())
        r.righe << QStringLiteral(" ") + call + QStringLiteral(" non è nei log velk mesi prec.")
                << QString(50, QLatin1Char('-'));
    // When the archive is unavailable, only the library lines are returned and the caption is left
    // unchanged.
    if (liste.archivio_non_disponibile == 1) return r;

    r.righe << kTrattini33 << QStringLiteral("        Libreria interna         ");
    const QStringList archivio = archivioUguale(liste.archivio_call, call, QStringLiteral(" "));
    r.righe << archivio;
    bool trovato = !archivio.isEmpty();
    // The participant match only sets the caption; it adds no line to the list.
    if (const auto p = partecipanteDellaCategoria(liste.partecipanti, liste.numero_partecipanti, call, categoria, false)) {
        r.messaggio_unici = QStringLiteral("Locator in log arrivato : ") + Left(*p, 18);
        trovato = true;
    }
    // With no earlier-month list, the caption stays as set so far, even when the archive matched
    // and no participant did.
    if (!precedenti) return r;
    for (const QString& riga : *precedenti) {
        if (!colonnaUguale(riga, call)) continue;
        r.righe << kTrattini33 << QStringLiteral("       Partecipanti velk          ") << QStringLiteral(" ") + riga;
        trovato = true;
    }
    // Nothing found clears the caption to an empty text rather than leaving it unchanged.
    if (!trovato) r.messaggio_unici = QString();
    return r;
}

RicercaDatabase cercaNelDatabase(const ListeMese& liste, const QString& call, const QString& categoria)
{
    RicercaDatabase r;
    r.righe << QStringLiteral(" ") + QString(31, QLatin1Char('-'));
    const QStringList biblioteca = cercaInBiblioteca(liste, call, RigaBiblioteca::Esteri);
    r.righe << biblioteca;
    if (biblioteca.isEmpty())
        r.righe << QStringLiteral(" il call ") + call + QStringLiteral(" non è nei log esteri")
                << QStringLiteral(" ") + kTrattini33;
    if (liste.archivio_non_disponibile == 1) return r;

    r.righe << kTrattini33 << QStringLiteral("       Libreria interna");
    bool trovato = false;
    for (const QString& voce : liste.archivio_call) {
        if (!colonnaUguale(voce, call)) continue;
        r.righe << QString(12, QLatin1Char(' ')) + voce;
        // Each archive match overwrites the locator, so the last one is kept, and a participant
        // match below replaces it.
        r.locatore_cercato = Mid(voce, 13, 6);
        trovato = true;
    }
    if (const auto p = partecipanteDellaCategoria(liste.partecipanti, liste.numero_partecipanti, call, categoria, false)) {
        r.locatore_in_log = QStringLiteral("Locator in log arrivato : ") + Left(*p, 18);
        r.locatore_cercato = Mid(*p, 13, 6);
        trovato = true;
    }
    if (!trovato) r.locatore_in_log = QString();
    return r;
}

RicercaEstera controllaDbEstero(const ListeMese& liste, const QString& testo)
{
    return ricercaEstera(liste, testo, RigaBiblioteca::InteraEsteri, QStringLiteral("      Nessun riscontro nei Log esteri"));
}

RicercaEstera controllaEstero(const ListeMese& liste, const QString& call)
{
    // Only the first four characters of the call are searched for; a shorter call is searched
    // whole.
    return ricercaEstera(liste, Left(call, 4), RigaBiblioteca::Intera,
                         QStringLiteral("   Nessun riscontro nella biblioteca VELK"));
}

RicercaAvanzata ricercaAvanzata(const ListeMese& liste, const QString& call, const QString& categoria)
{
    RicercaAvanzata r;
    r.intestazione << QStringLiteral(" ") + QString(31, QLatin1Char('-')) << QStringLiteral("    call simile   locator");
    const QString ultimeQuattro = Right(call, 4), primeQuattro = Left(call, 4), ultimeTre = Right(call, 3);
    const QString prima(6, QLatin1Char(' '));
    const QLatin1Char barra('/');
    for (const QString& voce : liste.archivio_call)
        if (contiene(Left(voce, 12), ultimeQuattro) && voce.contains(barra)) r.simili << prima + voce;
    for (const QString& voce : liste.archivio_call)
        if (contiene(Left(voce, 12), primeQuattro)) r.simili << prima + voce;
    for (const QString& voce : liste.archivio_call)
        if (contiene(Left(voce, 12), ultimeTre) && !voce.contains(barra)) r.simili << prima + voce;
    if (const auto p = partecipanteDellaCategoria(liste.partecipanti, liste.numero_partecipanti, call, categoria, true))
        r.messaggio_unici = QStringLiteral("Nel proprio log : ") + Left(*p, 12) + QStringLiteral(" ha dichiarato :") +
                            QLatin1Char('\r') + QLatin1Char(' ') + Left(*p, 18) + QStringLiteral(" + ");
    return r;
}

}  // namespace velk
