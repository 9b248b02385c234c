#include "maps/panoramica_comando.h"

#include "contest/nomi_file.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace velk {

namespace {

const QString kFornitore = QStringLiteral("     Contatta il fornitore del software");

QString imprevisto(int errore, int linea, const QString& file)
{
    return conFileFallito(messaggioErroreImprevisto(errore, linea, kFornitore, QString()), file, errore);
}

// The lines the unexpected-error message names.
struct LineeComando {
    int listaDx;
    int partecipanti;
};
LineeComando linee(MappaDx f)
{
    return f == MappaDx::Dx1 ? LineeComando{50, 245} : LineeComando{100, 234};
}
constexpr int kLineaSquaresEuropa = 430;
constexpr int kLineaSquaresMappa5 = 431;

// The second window's entrants: a missing file (or a text with no category) ends the command
// as a missing squares file does.
QString messaggioPartecipantiDx2(int errore, const QString& file)
{
    return err::mancante(errore) ? kNessunLogFrequenza : imprevisto(errore, linee(MappaDx::Dx2).partecipanti, file);
}

// The first window's entrants report their own failure and let the command go on; a failure
// other than a missing file says so, rather than leaving a part-drawn map unexplained.
QString messaggioPartecipantiDx1(int errore, const QString& file)
{
    return err::mancante(errore) ? kScegliBandaPartecipanti
                                 : imprevisto(errore, linee(MappaDx::Dx1).partecipanti, file);
}

}  // namespace

ValoriBanda valoriBanda(const StatoFinestraMappa& stato)
{
    return {stato.file_locatori_banda, stato.file_squares_banda, stato.etichetta_banda, stato.categoria_mappa};
}

void conservaValoriBanda(const ValoriBanda& banda, StatoFinestraMappa& stato)
{
    stato.file_locatori_banda = banda.file_locatori_banda;
    stato.file_squares_banda = banda.file_squares_banda;
    stato.etichetta_banda = banda.etichetta_banda;
    stato.categoria_mappa = banda.categoria_banda;
}

EsitoPanoramica eseguiPanoramica(const QString& cartellaTrofeo, const QString& frequenza, const OpzioniPanoramica& o,
                                 ValoriBanda& banda, Disegno& d)
{
    EsitoPanoramica e;
    const bool dx1 = o.finestra == MappaDx::Dx1;
    if (dx1) e.listaPartecipanti = QStringList();

    // Step 1: a text with no row keeps the band of the run before.
    if (const ValoriBanda* riga = trovaBandaPanoramica(o.finestra, frequenza)) banda = *riga;

    // Step 3: the DX list (a category without its DX file has an empty list).
    const ListaDx listaDx = leggiListaDx(cartellaTrofeo, banda.categoria_banda);
    if (listaDx.errore != err::nessuno) {
        e.messaggi << imprevisto(listaDx.errore, linee(o.finestra).listaDx,
                                 fileStatisticaDx(cartellaTrofeo, banda.categoria_banda));
        return e;
    }
    e.listaDx = listaDx.righe;

    // Step 4: the locators on air report their own failure and the command goes on.
    if (o.tutti) {
        if (dx1) e.listaPartecipanti = QStringList();
        else e.titolo = QStringLiteral("Locator on air");
        const EsitoLocatori l = disegnaLocatoriBanda(cartellaTrofeo, banda.file_locatori_banda, o, d);
        if (!l.messaggio.isEmpty()) e.messaggi << l.messaggio;
        if (!dx1) e.contatori = l.conteggio;
    }

    // Step 5: the entrants; the second window takes their file from `frequenza`.
    if (o.partecipanti) {
        if (!dx1) e.titolo = QStringLiteral("Partecip. in");
        const QString categoria = dx1 ? banda.categoria_banda : categoriaPartecipantiDx2(frequenza);
        const EsitoPartecipanti p =
            disegnaPartecipantiBanda(cartellaTrofeo, categoria, banda.etichetta_banda, frequenza, o, false, d);
        e.listaPartecipanti = p.lista;
        if (p.errore != err::nessuno) {
            if (!dx1) {
                e.messaggi << messaggioPartecipantiDx2(p.errore, filePartecipanti(cartellaTrofeo, categoria));
                return e;
            }
            e.messaggi << messaggioPartecipantiDx1(p.errore, filePartecipanti(cartellaTrofeo, categoria));
        } else if (!dx1) {
            e.contatori = p.conteggio;
        }
    }

    // Step 6: the squares, on the maps that take them.
    if (o.squares && proiezioneSquaresPanoramica(o.finestra, o.mappa)) {
        if (!dx1) e.titolo = QStringLiteral("Square in");
        const EsitoSquares s = disegnaSquaresBanda(cartellaTrofeo, banda.file_squares_banda, o, d);
        if (s.errore != err::nessuno) {
            e.messaggi << (err::mancante(s.errore)
                               ? kNessunLogFrequenza
                               : imprevisto(s.errore, o.mappa == 5 ? kLineaSquaresMappa5 : kLineaSquaresEuropa,
                                            unisci(cartellaTrofeo, banda.file_squares_banda)));
            // The counters show what they showed before.
            return e;
        }
        if (!dx1) e.contatori = s.conteggio;
    }

    // Steps 7 to 9.
    e.etichetteCampi = lineeCampiPanoramica(o, d);
    e.dx1 = didascalieDx1(e.listaDx);
    e.abilitaEsteri = true;
    return e;
}

EsitoSoloPartecipanti soloPartecipanti(const QString& cartellaTrofeo, const QString& frequenza,
                                       const OpzioniPanoramica& o, const ValoriBanda& banda, Disegno& d)
{
    EsitoSoloPartecipanti e;
    const bool dx1 = o.finestra == MappaDx::Dx1;
    if (!dx1) e.titolo = QStringLiteral("Partecip. in");
    const QString categoria = dx1 ? banda.categoria_banda : categoriaPartecipantiDx2(frequenza);
    const EsitoPartecipanti p =
        disegnaPartecipantiBanda(cartellaTrofeo, categoria, banda.etichetta_banda, frequenza, o, true, d);
    e.listaPartecipanti = p.lista;
    if (!dx1) e.contatori = p.conteggio;
    if (p.errore != err::nessuno) {
        const QString file = filePartecipanti(cartellaTrofeo, categoria);
        e.messaggio = dx1 ? messaggioPartecipantiDx1(p.errore, file) : messaggioPartecipantiDx2(p.errore, file);
    }
    return e;
}

}  // namespace velk
