#pragma once
// The program-wide variables that the windows share. One instance is created by the
// application and handed to every window; windows keep their own variables as members.
// Loop counters and the line buffer into which a file is read are locals of the code
// that uses them, so no procedure can find them changed behind its back.
//
// Lists grow as needed: the original's fixed capacities are not limits here.

#include <QString>
#include <QStringList>
#include <vector>

#include "contest/qso_record.h"

namespace velk {

namespace xls {
class Application;
class Workbook;
class Worksheet;
}  // namespace xls

struct VariabiliPrg {
    // ---- Paths and file names -----------------------------------------------------------
    QString cartella_programma;
    QString cartella_trofeo;
    QString cartella_log_da_inserire;
    QString nome_file;
    QString file_classifica;
    QString file_da_cancellare;
    QString percorso_log;
    QString percorso_log_base;
    QString percorso_log_derivato;
    QString nome_log;
    QString file_classifica_caricata;
    QString percorso_rileggere;

    // ---- Contest, month and version -------------------------------------------------------
    QString titolo_contest;
    QString mese_contest;
    QString mese_verifica;
    QString mese_attuale;
    QString mese_scelto;
    QString mese_inglese;
    QString anno_contest;
    QString anno_corrente;
    QString mese_titolo;
    QString iniziale_mese;
    QString resto_mese;
    int mese_assegnato = 0;
    int mese_non_coincide = 0;
    QString etichetta_versione;
    QString etichetta_versione_datata;
    QString numero_build;
    QString versione_puntata;
    QString data_contest;

    // ---- Answers and print headers (the line buffer and the counters are locals) ---------
    int posizione = 0;
    int indice_carattere = 0;
    QString intestazione_stampa;
    int intestazione_scritta = 0;
    int risposta = 0;

    // ---- Month lists held in memory -----------------------------------------------------------
    QStringList partecipanti;             // entries from index 0 here; count = numero_partecipanti
    int numero_partecipanti = 0;
    QStringList libreria_totale;
    int numero_righe_libreria = 0;
    int numero_righe_libreria_copia = 0;
    QStringList libreria_estera;
    QStringList libreria_estera_copia;
    QStringList call_esteri;
    QStringList locatori_esteri;
    QString riga_estera;
    int contatore_righe_estere = 0;
    int numero_righe_estere = 0;
    int db_estero_caricato = 0;
    int libreria_estera_caricata = 0;
    QStringList archivio_call;
    int contatore_archivio = 0;
    int numero_archivio = 0;
    int archivio_caricato = 0;
    int archivio_non_disponibile = 0;

    // ---- Section and canton tables ----------------------------------------------------------------
    // tabella_sezioni: five parallel lists, row k at index k-1.
    QStringList cantone_sezione;
    QStringList nome_sezione;
    std::vector<double> punteggio_sezione;
    QStringList call_sezione;
    QStringList sigla_cantone;
    // tabella_cantoni
    QStringList nomi_cantoni;
    QStringList sigle_cantoni;

    // ---- Workflow state ----------------------------------------------------------------------------
    int bonus_da_eseguire_1HB = 0;
    int bonus_da_eseguire_2HB = 0;
    int bonus_da_eseguire_3HB = 0;
    int bonus_da_eseguire_4HB = 0;
    int bonus_da_eseguire_5HB = 0;
    int bonus_da_eseguire_1EC = 0;
    int bonus_non_assegnati_1HB = 0;
    int bonus_non_assegnati_2HB = 0;
    int bonus_non_assegnati_3HB = 0;
    int bonus_non_assegnati_4HB = 0;
    int bonus_non_assegnati_23H = 0;
    int bonus_non_assegnati_57H = 0;
    int bonus_non_assegnati_10H = 0;
    int bonus_non_assegnati_24H = 0;
    int bonus_non_assegnati_47H = 0;
    int bonus_non_assegnati_2EC = 0;
    int bonus_non_assegnati_3EC = 0;
    int bonus_non_assegnati_4EC = 0;
    int classifica_incompleta_1EC = 0;
    int classifica_incompleta_2EC = 0;
    int classifica_incompleta_3EC = 0;
    int classifica_incompleta_4EC = 0;
    int classifica_incompleta_1HB = 0;
    int classifica_incompleta_2HB = 0;
    int classifica_incompleta_3HB = 0;
    int classifica_incompleta_4HB = 0;
    int log_inserito = 0;
    int ritorno_da_verifica = 0;
    int classifica_da_verificare = 0;
    int classifica_caricata = 0;
    int unici_eseguito = 0;
    int numero_not_in_log = 0;
    int annuale_singoli = 0;
    int annuale_sezioni = 0;
    int annuale_5HB = 0;
    int rinomina_richiesta = 0;
    int rinomina_log_italiani = 0;
    int ricalcolo_da_menu = 0;
    int statistica_fatta = 0;
    int numero_log_da_inserire = 0;

    // ---- Options ----------------------------------------------------------------------------------------
    QStringList righe_ini;
    QString ini_controllo_orario;
    QString ini_not_in_log;
    QString ini_visualizza_messaggi;
    QString ini_assegna_errore_qso;
    QString ini_opz1;
    QString ini_opz2;
    QString ini_opz3;
    QString ini_opz4;
    int controllo_orario_attivo = 0;
    int not_in_log_attivo = 0;
    int visualizza_messaggi = 0;
    int assegna_errore_qso = 0;
    int non_errore_attivo = 0;
    int opz1_nascondi_database = 0;
    int opz2_nascondi_unici_con_log = 0;
    int opz3_nascondi_due_presenze = 0;
    int opz4_nascondi_tre_presenze = 0;
    int opz5_nascondi_errori_altrui = 0;

    // ---- Spreadsheet program --------------------------------------------------------------------------
    xls::Application* applicazione_excel = nullptr;
    xls::Workbook* cartella_excel = nullptr;
    xls::Worksheet* foglio_excel = nullptr;
    int excel_attivo = 0;
    int numero_versione_excel = 0;
    int mso_presente = 0;
    int msword14_presente = 0;
    int pdf_non_possibile = 0;
    int valore_impaginazione = 0;
    int stampante_disponibile = 0;

    // ---- The EDI log being read ----------------------------------------------------------------------
    QString categoria;
    QString banda_log;
    QString call_stazione;
    QString nome_classifica;
    QString marca_potenza;
    QString locatore_proprio;
    QString locatore_proprio_copia;
    QString locatore_stazione;
    QString locatore_dichiarato;
    QString locatore_da_controllare;
    QString locatore_esaminato;
    int stazione_nazionale = 0;
    QString cantone_trasmesso;
    QString club_dichiarato;
    double potenza_dichiarata = 0;
    QString colonna_potenza;
    QString colonna_antenna;
    QString colonna_qso_dichiarati;
    QString colonna_punteggio_dichiarato;
    QString colonna_call_dx;
    QString colonna_qrb_dx;
    QString call_dx_12;
    QString call_stazione_dx;
    QString locatore_dx;
    int errore_intestazione = 0;
    int prima_riga_qso = 0;
    double ultima_riga_qso = 0;
    int fine_log_trovata = 0;
    int righe_qso = 0;
    double numero_qso_dichiarati = 0;
    QString testo_qso_dichiarati;
    QString riga_corrente;
    QString data_qso;
    int posizione_separatore = 0;
    int risposta_utente = 0;
    QString riga_edi_1;
    QString riga_edi_2;
    QString riga_edi_3;
    QString riga_edi_4;
    double differenza_qso = 0;
    int categoria_da_aggiornare = 0;
    int rilettura_richiesta = 0;
    int log_rifiutato_qso = 0;
    int log_spostato_qso = 0;
    int qso_doppi_rilevati = 0;
    int numero_qso_contati = 0;
    // QSOs of the log by mode code ("1", "2", "7", none), counted by the QSO validation.
    int qso_ssb = 0;
    int qso_cw = 0;
    int qso_modo_7 = 0;
    int qso_senza_modo = 0;
    // The lines of the log being read, as the reader leaves them for the insertion.
    QStringList righe_log;

    // ---- QSO record fields and distance computation -------------------------------------------------
    QsoRecord qso;  // the fields of the record split last
    int contatore_righe_log = 0;
    int in_sezione_qso = 0;
    int qso_da_togliere = 0;
    QStringList call_qso;
    QStringList locatore_qso;
    QStringList scambio_qso;
    std::vector<double> punti_qso;
    QStringList coda_qso;
    QStringList numero_inviato_qso;
    QStringList numero_ricevuto_qso;
    double longitudine_propria = 0;
    double latitudine_propria = 0;
    double longitudine_riferimento = 0;
    double latitudine_riferimento = 0;
    QString locatore_lavorato;
    int distanza_km = 0;
    double percentuale_scarto = 0;
    double rapporto_punteggi = 0;
    QString rapporto_punteggi_testo;
    double rapporto_punteggi_valore = 0;
    QString punteggio_dichiarato_testo;

    // ---- Cross-check, bonus, workbook and statistics state -------------------------------------------
    QString call_esaminato;
    QString riga_selezionata;
    QString riga_classifica_aggiornata;
    double punti_penalita = 0;
    int punteggio_finale = 0;
    QString punteggio_finale_testo;
    QString colonna_punteggio_finale;
    int numero_errori = 0;
    QString numero_errori_testo;
    QString colonna_errori;
    QString punti_tolti_testo;
    QString colonna_punti_tolti;
    QString colonna_percentuale;
    int dubbi_da_esaminare = 0;
    int errori_da_confermare = 0;
    int trovato_in_libreria_estera = 0;
    QString call_cercato;
    QString call_cercato_copia;
    QString call_da_trovare;
    QString call_lavorato;
    QString call_probabile;
    QString riga_elenco;
    QString riga_not_in_log;
    QString locatore_cercato;
    QString locatore_scelto;
    QString ora_prima;
    QString ora_seconda;
    int differenza_minuti = 0;
    int indice_lista = 0;
    int indice_estero = 0;
    int indice_rst = 0;
    int indice_rst_conferma = 0;
    int indice_dubbi = 0;
    double punti_qso_estero = 0;
    int controllo_eseguito_a = 0;
    QString messaggio_errore;
    int unici_pronti = 0;
    int contatore_trovati = 0;
    QString banda_testo;
    int numero_conferme = 0;
    int rst_eseguito = 0;
    double qso_stazione = 0;
    QString testo_ricerca_qso;
    QString valore_ricerca_qso;
    QString etichetta_banda_statistica;
    int errore_confermato = 0;
    int scrivi_etichette = 0;
    int controllo_in_corso = 0;
    int stazione_scelta = 0;
    int primo_da_controllare = 0;
    int attesa_calcolo = 0;
    int classifica_non_valida = 0;
    QStringList nomi_sezioni_annuali;
    QString suffisso_hl;
    int foglio_2ECH = 0;
    int foglio_2ECL = 0;
    int foglio_3ECH = 0;
    int foglio_3ECL = 0;
};

}  // namespace velk
