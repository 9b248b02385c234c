/*
 * Records a confirmed time or received-number error for the station under check. The error list is
 * read first, and the error is refused if the worked call already stands on it without the
 * unique-call mark. The new line is then either written as a fresh list under the given header or
 * appended; a failed append cuts the file back to its old size. Only after a successful write do
 * the confirmation count, the stored line and the penalty in StatoControllo change.
 */
#include "crosscheck/conferma_orario.h"
#include "crosscheck/registro_errori.h"

#include <QFileInfo>
#include <cmath>

#include "contest/riga_classifica.h"
#include "contest/vb.h"
#include "crosscheck/stato_controllo.h"
#include "platform/files.h"

namespace velk {

namespace {

// The text at the unique-call place of a list line that lets the same call appear again.
const QString kCallUnico = QStringLiteral("call   unico");
// The column of the ODX mark in the station's line.
constexpr int kColonnaMarcaOdx = 65;
constexpr int kColonneFisse = 91;

}  // namespace

DatiIntestazioneErrori intestazioneListaRigenerata(const StatoControllo& c, const QString& call_esaminato,
                                                   const QString& categoria, const QString& titolo_contest,
                                                   const QString& mese_contest)
{
    DatiIntestazioneErrori d;
    d.titolo_contest = titolo_contest;
    d.mese_contest = mese_contest;
    d.call_stazione = call_esaminato;
    d.locatore_proprio = c.locatore_call_esaminato;
    // The declared score comes from the selected ranking line, turned into a number and written
    // seven characters wide.
    d.punteggio_dichiarato_testo = colonnaNumero(Val(leggiRigaClassifica(c.riga_selezionata).punteggio_dichiarato), 7);
    d.banda_testo = bandaTestoErrori(categoria);
    d.categoria = categoria;
    d.riga_tre = kAvvisoListaRigenerata;
    return d;
}

ConfermaErrore confermaErroreOrario(StatoControllo& c, double punti_qrb_stazione, const QString& file_errori,
                                    const DatiIntestazioneErrori& intestazione, const VoceErroreOrario& voce,
                                    ModoConferma modo)
{
    ConfermaErrore esito;
    const bool tempo = modo == ModoConferma::Tempo;
    // The call as the line will hold it.
    esito.call = tempo ? voce.corrispondente : RTrim(Left(voce.corrispondente, 10));

    QStringList righe;
    const int letto = leggiRighe(file_errori, righe);
    // A missing list is not a failure: it is written fresh below.
    const bool mancante = letto == err::file_non_trovato;
    if (letto != err::nessuno && !mancante) {
        esito.errore = letto;
        return esito;
    }
    for (const QString& r : righe) {
        // The call stands in the 12 characters taken from position 8; a line marked at position 27
        // as a unique call does not block it.
        if (RTrim(Mid(r, 8, 12)) == esito.call && Mid(r, 27, 12) != kCallUnico) {
            esito.esito = ConfermaErrore::Esito::Doppia;
            return esito;
        }
    }

    // The line takes the next number after the confirmations already counted; the count itself
    // grows only after the write.
    const int numero = c.numero_conferme + 1;
    const QString riga =
        tempo ? rigaErroreTempo(numero, voce.corrispondente, voce.numero_ricevuto, voce.ora, voce.ora_corrispondente,
                                voce.differenza, voce.puntiTesto())
              : rigaErroreNumeroRicevuto(numero, voce.corrispondente, voce.numero_ricevuto, voce.ora,
                                         voce.ora_corrispondente, voce.puntiTesto());
    if (mancante) {
        if (const int e = scriviRighe(file_errori, intestazioneErrori(intestazione) << riga); e != err::nessuno) {
            esito.errore = e;
            return esito;
        }
    } else {
        // The size is taken before the append so that a partial write can be cut off.
        const qint64 dimensione = QFileInfo(risolvi(file_errori)).size();
        if (const int e = aggiungiRighe(file_errori, {riga}); e != err::nessuno) {
            // Whatever part of the line went in goes again: the list stays as it was.
            accorciaFile(file_errori, dimensione);
            esito.errore = e;
            return esito;
        }
    }

    // The state changes only here, after the line is on the list, so a failed write leaves count
    // and score untouched.
    c.riga_not_in_log = riga;
    c.numero_conferme = numero;
    applicaPenalita(c, punti_qrb_stazione, voce.punti, voce.corrispondente);
    esito.esito = ConfermaErrore::Esito::Registrata;
    return esito;
}

QString messaggioCallGiaPresente(const QString& call)
{
    const QChar cr(QLatin1Char('\r'));
    return QStringLiteral(" Il call ") + call + QStringLiteral(" è già presente  sulla lista degli errori ") + cr +
           QStringLiteral("    ") + cr +
           QStringLiteral(" SE per lo stesso call sono stati commessi più errori, non è possibile penalizzarlo più "
                          "di una volta. ") +
           cr + QStringLiteral(" Per proseguire considera valido il qso.");
}

}  // namespace velk
