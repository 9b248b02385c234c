#pragma once
// What the cross-check of one station shares between the handlers of the cross-check
// window: the examined station, the QSOs of the band in memory, the station's score as the
// confirmed errors lower it, and the counters of the review. The check run prepares it;
// every confirmation updates it; the score update of the workbench stores the result.
// One instance, held by the window (`FinestraVerifica::controllo`).

#include <QString>
#include <QStringList>
#include <vector>

#include "crosscheck/qso_banda.h"

namespace velk {

struct StatoControllo {
    // ---- the examined station -------------------------------------------------------------------
    QString locatore_call_esaminato;
    QString call_dx_esaminato;
    QString riga_selezionata;   // its ranking line as the list showed it
    int indice_riga_classifica = -1;
    double qso_stazione = 0;
    QString marca_potenza;      // column 122
    QString colonna_controllo;  // columns 123-132 of the line, carried over unchanged

    // ---- the QSOs of the band -------------------------------------------------------------------
    QsoBanda esaminati;  // the examined station's
    QsoAltri altri;      // every other station's of the band
    int messaggio_errore = 0;  // the examined station's number of library lines

    // ---- the score as the confirmed errors lower it -------------------------------------------------
    double punti_tolti = 0;  // also named totale_punti_tolti
    int numero_errori = 0;
    double punteggio_finale = 0;
    double punti_penalita = 0;
    QString colonna_errori;
    QString colonna_punti_tolti;
    QString colonna_punteggio_finale;
    QString colonna_percentuale;
    float percentuale_scarto = 0;
    QString riga_classifica_aggiornata;
    QString riga_not_in_log;  // the last error line written, whatever its kind
    int errore_confermato = 0;

    // ---- the review -------------------------------------------------------------------------------------
    int numero_conferme = 0;
    int conferme_salvate = 0;
    int indice_lista = 0;  // the doubt on display
    int indice_dubbi = 0;  // lines shown in the error list view
    int indice_rst = 0;    // doubts left
    int indice_rst_conferma = 0;  // time errors left to confirm
    std::vector<int> qso_dubbi;   // per entry of Lista_dubbi, the examined QSO's index (from 1)
    int locatore_partecipante_diverso = 0;
    int locatore_non_confermato = 0;  // the doubt on display judged wrong
    int unici_pronti = 0;
    int controllo_eseguito_a = 0;
    // The time check: the activity time recorded since the last check, the examined log's
    // records it counted, and the time-error entry on display with its points.
    int tempi_registrati = 0;
    int numero_qso_esaminato = 0;
    QString voce_errore_orario;
    QString punti_voce_selezionata;

    // ---- state passed between the handlers of the window ---------------------------------------------
    int modo_lampeggio = 0;
    int errore_forzato = 0;
    int accettazione_automatica = 0;
    QString call_errore_forzato;
    // The unique calls list the QSO of the call named as wrong; its confirmation clears it.
    int errore_forzato_pendente = 0;
    // The partner's log lacks the QSO under review: set by the search in it, read and cleared
    // by the NOT-in-log review.
    int qso_assente_nel_log = 0;
    // What the QSO search in the partner's log listed: a call one character away, two
    // characters missing, two characters out of place. The caller reads and clears them.
    int simile_un_errore = 0;
    int simile_due_errori = 0;
    int simile_lettere_invertite = 0;
    // The time-error candidate under review: the station's own time of the QSO and the
    // partner's call, for the searches in the station's own log.
    QString testo_ricerca_qso;
    QString valore_ricerca_qso;
    int avviso_una_presenza = 0;
    QString call_lista_unici_esaminato;
    // The unique call under review: how many QSOs of the other logs hold it, and whether
    // the call archive was searched for it in vain.
    int presenze_call_unico = 0;
    int call_non_in_archivio = 0;
    // The line last chosen in the lists of the calls found in the unique call's locator.
    QString riga_lista_unici;

    // ---- what the searches and look-ups look up (the call itself: prg.liste.call_cercato) -----------
    QString call_cercato_copia;  // a locator, despite its name
    QString locatore_scelto;
    // The locator the call under review declared or is archived with; the correction of a
    // doubt proposes it.
    QString locatore_cercato;
    QString call_probabile;
    double punti_qso_estero = 0;
    int indice_estero = 0;
};

}  // namespace velk
