/*
 * Reads the examined station from its fixed-column ranking line, keeps the error list on disk in
 * step with the check, and rebuilds the ranking line's score columns. Before a new check the list
 * is cut back, and before each error the duplicate test runs, writing a fresh header when the list
 * is missing. azzeraPunteggio starts a run and applicaPenalita adds each error. Both end in
 * ricostruisciRiga, which formats the StatoControllo counts and splices them after the first 91
 * columns of the selected line.
 */
#include "crosscheck/registro_errori.h"

#include <algorithm>
#include <cmath>

#include "contest/riga_classifica.h"
#include "contest/vb.h"
#include "platform/files.h"

namespace velk {

namespace {

const QChar CR = QLatin1Char('\r');

// The shared tail of both duplicate messages, its lines joined by carriage returns.
QString coda()
{
    return QStringLiteral(" è già presente  sulla lista degli errori ") + CR + QStringLiteral("    ") + CR +
           QStringLiteral(" SE per lo stesso call sono stati commessi più errori, non è possibile penalizzarlo più di "
                          "una volta. ") +
           CR + QStringLiteral(" Per proseguire considera valido il qso.");
}

}  // namespace

// ---- the examined station -----------------------------------------------------------------------------

bool StazioneDaControllare::giaControllata() const
{
    // These are columns 92-101. A line too short to reach them gives an empty text and so counts
    // as not yet checked.
    const QString stato = Left(colonne_controllo, 10);
    return std::any_of(stato.begin(), stato.end(), [](QChar ch) { return ch != QLatin1Char(' '); });
}

bool StazioneDaControllare::intestazione() const
{
    return colonne_controllo.contains(QLatin1String("ErrQRB"));
}

// Mid takes 1-based columns, so Mid(riga, 14, 6) is columns 14-19. The declared score stays text
// here and is formatted only when a header is regenerated.
StazioneDaControllare leggiStazione(const QString& riga)
{
    StazioneDaControllare s;
    s.call = RTrim(Left(riga, 12));
    s.locatore = RTrim(Mid(riga, 14, 6));
    s.call_dx = Trim(Mid(riga, 66, 11));
    s.qso = Val(Mid(riga, 53, 4));
    s.punti_qrb = Val(RTrim(Mid(riga, 82, 8)));
    s.colonne_controllo = Mid(riga, 92, 13);
    s.marca_potenza = Mid(riga, 122, 1);
    s.colonna_controllo = Mid(riga, 123, 10);
    s.punteggio_dichiarato = Mid(riga, 58, 8);
    return s;
}

// ---- the error list -------------------------------------------------------------------------------------

int tagliaListaErrori(const QString& percorso, bool* letta)
{
    // Set before anything else, so only a failed read clears it; a failed rewrite returns its
    // error with letta still true.
    if (letta) *letta = true;
    QStringList righe;
    const int r = leggiRighe(percorso, righe);
    // A missing list has nothing to cut and is not an error.
    if (r == err::file_non_trovato) return err::nessuno;
    if (r != err::nessuno) {
        if (letta) *letta = false;
        return r;
    }
    const QStringList tenute = listaPerNuovoControllo(righe);
    // An equal line count is taken to mean nothing was dropped, which spares the rewrite.
    if (tenute.size() == righe.size()) return err::nessuno;
    return scriviRighe(percorso, tenute);
}

DatiIntestazioneErrori intestazioneRigenerata(const QString& titolo_contest, const QString& mese_contest,
                                              const QString& categoria, const StazioneDaControllare& s)
{
    DatiIntestazioneErrori d;
    d.titolo_contest = titolo_contest;
    d.mese_contest = mese_contest;
    d.call_stazione = s.call;
    d.locatore_proprio = s.locatore;
    d.punteggio_dichiarato_testo = colonnaNumero(Val(s.punteggio_dichiarato), 7);
    d.banda_testo = bandaTestoErrori(categoria);
    d.categoria = categoria;
    d.riga_tre = rigaTreListaRigenerata();
    return d;
}

VerificaDoppione verificaDoppione(const QString& percorso, const QString& call, bool ignoraUnico,
                                  const DatiIntestazioneErrori& intestazione)
{
    VerificaDoppione v;
    QStringList righe;
    int r = leggiRighe(percorso, righe);
    // A missing list gets a fresh header and the test runs against it; rigenerata is set only if
    // that write succeeded, and a failed write falls into the Errore case below.
    if (r == err::file_non_trovato) {
        righe = intestazioneErrori(intestazione);
        r = scriviRighe(percorso, righe);
        v.rigenerata = r == err::nessuno;
    }
    if (r != err::nessuno) {
        v.esito = VerificaDoppione::Esito::Errore;
        v.errore = r;
        return v;
    }
    // Otherwise the default Libero stands.
    if (callGiaInLista(righe, call, ignoraUnico)) v.esito = VerificaDoppione::Esito::Doppione;
    return v;
}

QString messaggioDoppione(const QString& call)
{
    // Unlike messaggioDoppioneErroreCall, the call sits in a 12-column field rather than being
    // trimmed.
    return QStringLiteral(" Il call ") + colonna(call, 12) + coda();
}

QString messaggioDoppioneErroreCall(const QString& call)
{
    return QStringLiteral(" Il call   ") + RTrim(call) + QLatin1Char(' ') + coda();
}

bool listaProtetta(int errore)
{
    // Only these two codes count as write protection; any other failure is reported by its number.
    return errore == err::permesso_negato || errore == err::accesso_percorso;
}

// ---- the score ----------------------------------------------------------------------------------------

float percentualeErrori(int numero_errori, double qso_stazione)
{
    // A log without QSOs has nothing to be a share of.
    if (qso_stazione == 0) return 0.0f;
    // Example: 1 error in 3 QSOs gives 1*100/3*100 = 3333.333 as a float. Its text "3333.333" is
    // cut to "3333.3", and dividing by 100 returns 33.333. With 3 errors in 40 QSOs the value is
    // 750, which returns 7.5.
    const float rapporto_punteggi = float(numero_errori * 100.0 / qso_stazione * 100.0);
    const double rapporto_punteggi_valore = Val(Left(QString::number(double(rapporto_punteggi), 'g', 7), 6));
    return float(std::fabs(rapporto_punteggi_valore) / 100.0);
}

void ricostruisciRiga(StatoControllo& c)
{
    // Field widths are 5 for errors, 8 for deducted points and 10 for the final score. The line
    // keeps its first 91 columns, padded to 91, and everything from column 92 is replaced by these
    // fields and colonna_controllo.
    c.colonna_errori = colonnaNumero(c.numero_errori, 5);
    c.colonna_punti_tolti = colonnaNumero(c.punti_tolti, 8);
    c.colonna_punteggio_finale = colonnaNumero(c.punteggio_finale, 10);
    c.percentuale_scarto = percentualeErrori(c.numero_errori, c.qso_stazione);
    c.colonna_percentuale = bloccoPercentuale(c.percentuale_scarto, c.marca_potenza);
    c.riga_classifica_aggiornata = colonna(Left(c.riga_selezionata, 91), 91) + c.colonna_errori +
                                   c.colonna_punti_tolti + c.colonna_punteggio_finale + c.colonna_percentuale +
                                   c.colonna_controllo;
}

void azzeraPunteggio(StatoControllo& c, double punti_qrb_stazione)
{
    c.numero_errori = 0;
    c.punti_tolti = 0;
    // With no error the final score is the full QRB points.
    c.punteggio_finale = punti_qrb_stazione;
    ricostruisciRiga(c);
}

void applicaPenalita(StatoControllo& c, double punti_qrb_stazione, double penalita, const QString& call_lavorato)
{
    // punti_penalita keeps only the latest penalty, while punti_tolti adds them up. The final
    // score is recomputed from the QRB points each time, so 500 points with penalties of 20 and 35
    // give 445.
    c.punti_penalita = penalita;
    c.punti_tolti += penalita;
    c.numero_errori += 1;
    c.punteggio_finale = punti_qrb_stazione - c.punti_tolti;
    // The mark goes on the line only with an error actually recorded on the ODX QSO.
    if (!c.call_dx_esaminato.isEmpty() && Trim(call_lavorato) == c.call_dx_esaminato && c.riga_selezionata.size() >= 65)
        c.riga_selezionata[64] = QLatin1Char('*');
    // Rebuilt after the mark so the spliced line carries it.
    ricostruisciRiga(c);
}

}  // namespace velk
