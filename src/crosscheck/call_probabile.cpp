/*
 * Looks for the probable correct call of a unique call. It gathers the other stations' lines in
 * the same worked locator, writes them to a work file, and takes the first line whose worked call
 * fits a one-position pattern of the unique call. One overload reads those lines from the band's
 * split file, and the other takes them from a QsoAltri held in memory. Both end in
 * cercaNelLocatore, so the work file is written before every search.
 */
#include "crosscheck/call_probabile.h"

#include "contest/nomi_file.h"
#include "contest/vb.h"
#include "crosscheck/ricerca_qso.h"
#include "platform/files.h"

namespace velk {

QStringList righeNelLocatore(const QStringList& righeAltri, const QString& locatore)
{
    QStringList out;
    for (const QString& riga : righeAltri)
        if (Mid(riga, 25, 6) == locatore) out << riga;
    return out;
}

QString primoCallSimile(const QStringList& righeNelLocatore, const QString& call)
{
    for (const QString& riga : righeNelLocatore) {
        const QString candidato = Trim(Mid(riga, 13, 12));
        // A positive result from posizioneJolly counts as a fit; the lines after the first fit are
        // not looked at.
        if (posizioneJolly(candidato, call, call.size()) > 0) return candidato;
    }
    return {};
}

QString EsitoCallProbabile::proposta() const
{
    // When the first fitting line holds the unique call itself, nothing is proposed.
    return candidato == call ? QString() : candidato;
}

namespace {

// The locator's lines written to their work file, then searched.
EsitoCallProbabile cercaNelLocatore(const QString& cartella_programma, const QString& categoria, const QString& call,
                                    const QStringList& vicini)
{
    EsitoCallProbabile e;
    e.call = call;
    const QString lavoro = fileCallStessoLocatore(cartella_programma, categoria);
    // A write failure returns before the search, so candidato stays empty and file names the work
    // file.
    e.errore = scriviFileDiLavoro(lavoro, vicini);
    if (e.errore != err::nessuno) {
        e.file = lavoro;
        return e;
    }
    e.candidato = primoCallSimile(vicini, call);
    return e;
}

}  // namespace

EsitoCallProbabile cercaCallProbabile(const QString& cartella_programma, const QString& categoria, const QString& call,
                                      const QString& locatore)
{
    QStringList altri;
    const QString doppi = fileLibreriaTempDoppi(cartella_programma, categoria);
    if (const int r = leggiRighe(doppi, altri); r != err::nessuno) {
        EsitoCallProbabile e;
        e.call = call;
        e.errore = r;
        e.file = doppi;
        return e;
    }
    return cercaNelLocatore(cartella_programma, categoria, call, righeNelLocatore(altri, locatore));
}

EsitoCallProbabile cercaCallProbabile(const QString& cartella_programma, const QString& categoria, const QString& call,
                                      const QString& locatore, const QsoAltri& altri)
{
    QStringList vicini;
    // Only the locator's lines that altri.tiene accepts are kept, in the order the band's index
    // gives them.
    for (const int j : altri.banda().righeNelLocatore(locatore))
        if (altri.tiene(j)) vicini << altri.banda().riga(j).toString();
    return cercaNelLocatore(cartella_programma, categoria, call, vicini);
}

}  // namespace velk
