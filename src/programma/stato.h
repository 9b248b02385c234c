#pragma once
// The program-wide state that the windows share, by concern. One instance is created by the
// application and handed to every window; code that needs only one part takes that part.
// Windows keep their own variables as members; loop counters and the lines of a file being
// read are locals. A member exists only where some code uses it.
//
// Lists grow as needed: the original's fixed capacities are not limits here.

#include <QHash>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <vector>

#include "contest/qso_record.h"

namespace velk {

// A 0/1 flag per category code ("1HB", "2EC", ...); a code never set reads 0.
class FlagCategorie {
public:
    int operator[](const QString& codice) const { return valori_.value(codice, 0); }
    int& operator[](const QString& codice) { return valori_[codice]; }

private:
    QHash<QString, int> valori_;
};

// Where the program keeps its data.
struct Percorsi {
    QString cartella_programma;
    QString cartella_trofeo;
    QString cartella_log_da_inserire;
};

// The program's version and the office components found at start-up.
struct Versione {
    QString etichetta_versione;
    QString etichetta_versione_datata;
    QString numero_build;
    QString versione_puntata;
    int numero_versione_excel = 0;
    int mso_presente = 0;
    int msword14_presente = 0;
};

// The contest month and where the month's work stands.
struct StatoMese {
    QString titolo_contest;
    QString mese_contest;
    QString mese_verifica;
    QString mese_attuale;
    QString mese_scelto;
    QString mese_inglese;
    QString anno_contest;
    QString anno_corrente;
    int mese_assegnato = 0;
    int mese_non_coincide = 0;
    int intestazione_scritta = 0;

    // Rankings whose bonus is still to be computed (the microwave bands share "5HB"),
    // categories whose bonus is not assigned, rankings not completely checked.
    FlagCategorie bonus_da_eseguire;
    FlagCategorie bonus_non_assegnati;
    FlagCategorie classifica_incompleta;

    int log_inserito = 0;
    int ritorno_da_verifica = 0;
    int classifica_da_verificare = 0;
    // The cross-check's start values, set at start-up.
    int classifica_caricata = 0;
    int unici_eseguito = 0;
    int numero_not_in_log = 0;
    int annuale_singoli = 0;
    int annuale_sezioni = 0;
    int annuale_5HB = 0;
    int rinomina_richiesta = 0;
    int rinomina_log_italiani = 0;
    // The band statistics of the month have run to their end (or their window was left) in
    // this program run; the DX map windows need them.
    int statistica_fatta = 0;
    // The call label of the maps holds a text written by hand ("scrivi label"), which the
    // participant drawings of the statistics and map windows leave alone.
    int scrivi_etichette = 0;
    int ricalcolo_da_menu = 0;
    int numero_log_da_inserire = 0;
    QString banda_testo;  // band label of the last log renamed
};

// The options file's eight values, and the working flags of the cross-check that the
// options dialog and the cross-check window set from them (the two are kept apart: the
// dialog's defaults for the flags are not the file's defaults).
struct Opzioni {
    QStringList righe_ini;
    QString ini_controllo_orario;
    QString ini_not_in_log;
    QString ini_visualizza_messaggi;
    QString ini_assegna_errore_qso;
    QString ini_opz1;
    QString ini_opz2;
    QString ini_opz3;
    QString ini_opz4;
    // Working copies of options 1 to 4 in the cross-check window.
    int controllo_orario_attivo = 0;
    int visualizza_messaggi = 0;
    int assegna_errore_qso = 0;
    int not_in_log_attivo = 0;
    int non_errore_attivo = 0;
    int opz1_nascondi_database = 0;
    int opz2_nascondi_unici_con_log = 0;
    int opz3_nascondi_due_presenze = 0;
    int opz4_nascondi_tre_presenze = 0;
    int opz5_nascondi_errori_altrui = 0;
};

// The month's lists held in memory and the built-in section and canton tables.
struct ListeMese {
    QStringList partecipanti;  // entries from index 0 here; count = numero_partecipanti
    int numero_partecipanti = 0;
    QStringList libreria_totale;
    int numero_righe_libreria = 0;
    int numero_righe_libreria_copia = 0;
    QStringList libreria_estera;
    QStringList libreria_estera_copia;
    QStringList call_esteri;
    QStringList locatori_esteri;
    int contatore_righe_estere = 0;
    int numero_righe_estere = 0;
    int db_estero_caricato = 0;
    int libreria_estera_caricata = 0;
    QStringList archivio_call;
    int contatore_archivio = 0;
    int archivio_caricato = 0;  // the archive was read (or found missing) in this run
    int archivio_non_disponibile = 0;
    QString call_cercato;  // last call searched in the archive

    // tabella_sezioni: five parallel lists, row k at index k-1.
    QStringList cantone_sezione;
    QStringList nome_sezione;
    std::vector<double> punteggio_sezione;
    QStringList call_sezione;
    QStringList sigla_cantone;
    // tabella_cantoni
    QStringList nomi_cantoni;
    QStringList sigle_cantoni;
};

// The EDI log being read and inserted.
struct LogInLettura {
    QString percorso_log;
    QString nome_log;
    QString file_da_cancellare;  // the folder the log was read from
    QString nome_file;
    QString percorso_log_base;      // ".ED2"
    QString percorso_log_derivato;  // ".ED3", the work copy of the records
    QString data_contest;
    QStringList righe_log;  // the lines as the reading leaves them for the insertion

    QString categoria;
    QString banda_log;
    QString nome_classifica;
    QString call_stazione;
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
    int qso_doppi_rilevati = 0;
    int numero_qso_contati = 0;
    QString somma_qrb_finale_testo;  // the log's total after its undeclared repetitions

    // The QSOs of the log as its QSO check split them, in the order of the records (a line
    // the check could not take as a record has no entry), and its records by mode: what
    // the insertion writes into the libraries and the mode file.
    QStringList call_qso;       // worked call without trailing blanks
    QStringList locatore_qso;   // worked locator without trailing blanks
    QStringList punti_qso_log;  // points as the log wrote them, 4 characters
    QStringList scambio_qso;    // received exchange, 2 characters
    int qso_ssb = 0;
    int qso_cw = 0;
    int qso_senza_modo = 0;

    QString call_da_trovare;  // the section search's text
};

// The band ranking under check in the cross-check window and where the check of its
// stations stands.
struct StatoVerifica {
    // The loaded ranking: its category and file.
    QString categoria;
    QString percorso_log;
    QString percorso_log_base;
    QString nome_file;
    QString file_classifica;
    QString file_classifica_caricata;

    // How a station's check run was started (the commands that move between stations set
    // them, the run reads and resets them).
    int stazione_scelta = 0;
    int primo_da_controllare = 0;
    int attesa_calcolo = 0;
    // A station's check was started and the ranking not sorted and saved since.
    int controllo_in_corso = 0;
    int rst_eseguito = 0;
    QString call_esaminato;
    int errori_da_confermare = 0;
    int dubbi_da_esaminare = 0;
    // The deletion of a log from the month: armed, and done since the ranking was shown.
    int cancellazione_richiesta = 0;
    int log_cancellato = 0;
};

// The look of a participant's QSO drawing on a map window, as the window's panel "Colori" was
// last read. Each value is 0 until the first reading. Colours are 0x00BBGGRR; radii and
// widths are pixels of the map picture.
struct StileDisegnoMappa {
    quint32 colore_pallino_partenza = 0;
    int raggio_cerchio_partenza = 0;
    quint32 colore_cerchio = 0;
    quint32 colore_linea = 0;
    int spessore_linea = 0;
    quint32 colore_pallino_corrispondente = 0;
    int raggio_cerchio_arrivo = 0;
    int spessore_cerchio_arrivo = 0;
    // 0: the QSO points and the best-DX circles are filled; 1: outlines only.
    int stile_riempimento = 0;
};

// What the drawings of one map window share besides its controls: the drawing style, the
// best-DX style and the band last drawn.
struct StatoFinestraMappa {
    StileDisegnoMappa stile;
    quint32 colore_linea_dx = 0xFF0000;
    quint32 colore_cerchio_dx = 0xFF0000;
    int raggio_cerchio_dx = 2;
    // Category code of the band of the last band overview ("2HB"), empty before the first.
    QString categoria_mappa;
    // The rest of that band: the work files of its locators on air and of its squares (names
    // in the contest folder) and the band label of its entrants lines ("144M").
    QString file_locatori_banda;
    QString file_squares_banda;
    QString etichetta_banda;
    // 1 only while "Partecip." / "Solo Partecip." draws the participants alone.
    int solo_partecipanti = 0;
    // Radius of the participants' circles of the first window's band overview.
    int raggio_partecipanti_dx1 = 4;
};

struct StatoMappe {
    // A participant drawing ends with a line from the station to the call label; shared by
    // the two map windows (their button "NO line" / "SI line").
    int traccia_linea_etichetta = 0;
    // The first map window is loaded afresh at each opening, but its drawing style and band
    // outlive it.
    StatoFinestraMappa dx1;
};

struct VariabiliPrg {
    Percorsi percorsi;
    Versione versione;
    StatoMese mese;
    Opzioni opzioni;
    ListeMese liste;
    LogInLettura log;
    StatoVerifica verifica;
    StatoMappe mappe;
};

}  // namespace velk
