#pragma once
// The cross-check window VELK_02_Locator: the band ranking under check, the moves between
// its stations, and the panels of the station's check, its unique calls, its time check and
// the verification aids. The window is shared by several subsystems: each group of handlers
// lives in its own file (finestra_verifica_*.cpp) and calls the plain code of crosscheck/.

#include <QMainWindow>
#include <optional>

#include "crosscheck/controllo_orario.h"
#include "crosscheck/stato_controllo.h"

class QAction;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QListWidget;
class QMenu;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTimer;

namespace velk {

struct Contesto;
struct VariabiliPrg;
class ModelloClassifica;
struct ClassificaSalvata;

class FinestraVerifica : public QMainWindow {
    Q_OBJECT
public:
    explicit FinestraVerifica(Contesto& ctx);
    ~FinestraVerifica() override;

    // ---- the window (its load, exits, options) ------------------------------------------------
    void Form_Load();
    void torna_menu_Click();
    void exit_Click();
    void uscita2_Click();
    void exit_frame_caricacla_Click();
    void Chiudi_Click();
    void Label7_Click();
    void vis_mess_Click();

    // ---- the band ranking: markers, loading, moves between stations ----------------------------
    // Paints the option button of each category red while its ranking holds unchecked stations.
    void LeggiclassificA();
    void elenco_Click();
    void load_cla_banda_Click();
    void primo_carico_Click();
    // Option1 .. Option18: loads the month's ranking of the option's category.
    void OptionN_Click(int n);
    void primo_dacontrollare_Click();
    void prossimo_Click();
    void vai_a_un_call_Click();
    // The key typed into sigla_call; returns the character that stays (upper case).
    QChar sigla_call_KeyPress(QChar tasto);

    // ---- saving, the score update, the ranking-only view, the deletion of a log ---------------
    void ordina_Click();
    void aggiorna_punt_class_Click();
    void Visualizza_pulsante_aggiorna_Click();
    void Solo_Classifica_Click();
    void Visualizza_solo_classifica_Click();
    void esci_da_cla_Click();
    void elimina_L_Click();
    void Cancella_log_Click();
    void visualizza_classifica_Click(int indice);

    // ---- the check run of one station, the locator doubts, the cross-check options -------------
    // Raised by a click on the ranking list, and when a command selects one of its items.
    void listacall_banda_Click(int indice);
    // The evaluation of the selected doubt; raised by a click and whenever a command selects
    // an entry of Lista_dubbi (selezionaDubbio).
    void Lista_dubbi_Click();
    void selezionaDubbio(int indice);
    void Lista_locatori_Click();
    void kmerr_Click();
    // The selected doubt accepted as no error.
    void QSO_ok_Click();
    // The option items of the menus "option" and "UNICI".
    void NOT_IN_LOG_Click();
    void assegna_errore_qso_Click();
    void Check5_Click();
    void Check6_Click();
    void Check7_Click();
    void Check8_Click();
    void Check9_Click();
    void NOT_ERROR_Click();
    // The unique-call check behind the please-wait panel, once the doubts are decided.
    void avviaUnici();
    // Connects the controls of the check run, the doubts and the options; called once the
    // window is built.
    void collegaControllo();
    // The row selected in a list box, -1 when none is.
    static int voceScelta(const QListWidget* lista);

    // ---- error recording, the confirmations of doubts, the error list view -----------------------
    void errore_call_Click();
    void conferma_errore_Click();
    void not_inlog_Click();
    // What a confirmation records: the worked call (12 characters), whether the list is
    // searched for it first and whether a unique-call mark of the same call lets it through,
    // the wording of the refusal, the place text of an unexpected failure, the points it
    // takes off (a mark without penalty leaves the score and the ranking line alone), how
    // the corrected value is obtained (none: the checker gave up) and the line written with
    // the error's number.
    struct RichiestaErrore {
        QString call;
        bool controllaDoppione = true;
        bool ignoraUnico = true;
        bool rifiutoErroreCall = false;
        QString luogo;
        bool conPenalita = true;
        double penalita = 0;
        std::function<std::optional<QString>()> corretto;
        std::function<QString(int numero, const QString& corretto)> riga;
    };
    // The recording steps that every confirmation shares: refuses a call already on the
    // error list, asks the corrected value, writes the line and lowers the score. True
    // when the error was recorded.
    bool registra_errore(const RichiestaErrore& r);
    // What follows a call or locator error of a doubt, recorded or not: the doubt buttons,
    // the counters and, with nothing left to decide, the unique calls.
    void chiusuraDubbi(bool daErroreCall);
    void vis_err_Click();
    void vis_err2_Click();
    void List_errori_Click();
    void mostra_lista_errori();
    void nasondi_Click();
    void collegaErrori();
    // The button "not in Log" of the doubt panel.
    QPushButton* not_inlog = nullptr;

    // ---- log views and the QSO search in the partner's log ------------------------------------------
    // The examined station's whole log, on the QSO of the unique call (or of the time error)
    // selected; the partner's log follows on the partner's record.
    void log_call_Click();
    void vis_log_Click();
    // The partner's log, on the record of the QSO of the selected line of the station's log.
    void List_log_call_esame_Click();
    // Selects a line of List_log_call_esame from code: the partner's log follows, as on a click.
    void selezionaLogEsame(int riga);
    // The station's QSOs that hold the unique call, and the probable station's QSOs with
    // the station, with the verdict on who made the error.
    void log_callda_cercare_Click();
    // The partner's records whose worked call resembles the station's, graded 0, 1 or 2 errors.
    void cerca_qso2_Click();
    void cerca_qso_Click();
    void cerca_qso_rst_Click();
    void cerca_primo_qso_Click();
    void Cerca_nel_log_Click();
    QLabel* Label16 = nullptr;
    QLabel* Label17 = nullptr;

private:
    void collegaLog();
    // The QSO sum of the loaded category; false, after saying why, when it cannot be read.
    bool leggiSommaQso(QStringList& righe, const QString& luogo);
    // The examined station's whole log, on its first record that holds `corrispondente`.
    void logDelCallInEsame(const QString& corrispondente);

public:
    // ---- call archive, earlier months, searches, web look-ups -----------------------------------------
    // Loads the call archive (once a run) and the library of earlier months.
    void archivio_Click();
    // Loads the archive when it is not loaded and opens the archive window.
    void Vis_archivio_Click(int indice);
    void espandi_archivio_Click();
    void chiudi_archivio_Click(int indice);
    void Controlla_estero_Click();
    void Controlla_DB_estero_Click();
    void cerca_call_in_archivi();
    void database_Click();
    void Avanzato_Click();
    void cerca_su_tutto_Click();
    void conta_presenze_call();
    void ric_in_quel_locatore_Click();
    void Tutti_call_Click();
    void Tutti_loc_Click();
    void Text3_Click();
    // Whether the locator-map site answers.
    bool IsOnline();
    void vedi_locator_Click();
    void internet_Click();
    void internet2_Click();
    void infoloc_Click();

private:
    void collegaArchivi();
    // The library of earlier months loaded when it is not; false when the command must end.
    bool bibliotecaInMemoria(bool mancanteFerma, const QString& luogo);
    void avvisoErroreImprevisto(int numero, const QString& luogo, const QString& file);

public:

    // ---- unique calls, their verdicts, the probable correct call ---------------------------------------
    // The unique-call check of the examined station: lists in Call_unici the QSOs that the
    // other logs do not confirm and reviews the first; with nothing to decide, the NOT-in-log
    // search and the score update follow.
    void unici_Click();
    // The review of the selected unique call; raised by a click, and whenever a command
    // selects an entry of Call_unici (selezionaUnico).
    void Call_unici_Click();
    void selezionaUnico(int indice);
    void lista_call_unici_Click();
    void List2_unici_Click();
    void Unici_in_attesa_conf_Click();
    // The probable correct call of the selected unique call, from its button.
    void cerca_probabile_Click();
    // The verdicts on the selected unique call: a unique call (no penalty), a wrong call, a
    // wrong locator, no error.
    void marca_unico_Click();
    void error_call_unici_Click();
    void Errore_locatore_Click();
    void ok_call_unici_Click();
    // Notes the chosen line of lista_call_unici in the list of QSOs to verify by hand.
    void registra_lista_cu_Click();
    // A tick of Timer1: blinks the marker lines (modo_lampeggio 1) or the missing-digit warning.
    void Timer1_Timer();
    void collegaUnici();
    QLabel* Label12 = nullptr;
    QPushButton* registra_lista_cu = nullptr;

private:
    enum class ChiusuraUnici { CallUnico, ErroreCall, ErroreLocatore, NonErrore };
    // The review and the probable-call search; 0, or the number of the failure, which
    // their caller reports.
    // 0, or the error number and, in `file`, the file that failed.
    int revisioneUnico(QString& file);
    int cercaProbabile(QString& file);
    // The entry under a recording verdict: its row; -1, after two beeps and the closing
    // steps, when none is chosen.
    int unicoDaRegistrare(ChiusuraUnici da);
    // The verdict recorded, the entry gone and the closing steps; nothing when the
    // recording was refused or given up.
    void registraUnico(int riga, const RichiestaErrore& r, ChiusuraUnici da);
    // The entry decided leaves Call_unici and the next one is reviewed.
    void togliUnico(int riga, bool svuotaListe);
    // What follows a verdict, recorded or not: the counters, the NOT-in-log search once the
    // unique calls are done, the focus, the score update once Call_unici is empty.
    void chiusuraUnici(ChiusuraUnici da);
    // The warning stops blinking and goes.
    void fermaAvviso();
    void ricercaNotInLog();
    // The signal light of the check: the red (0), yellow (1) or green (2) lamp alone.
    void accendiSemaforo(int lampada);

public:

    // ---- NOT in log -----------------------------------------------------------------------------------------
    // The NOT-in-log search of the station under check. Returns 0, or the number of the file
    // error that stopped it, for the caller to report as its own (the button reports it).
    int not_Click();
    // The finding selected in Lista_simili recorded as NOT in log.
    void NO_in_log_Click();
    // Raised by a click on Lista_simili, and whenever a command selects one of its entries
    // (selezionaSimile).
    void Lista_simili_Click();
    void selezionaSimile(int indice);
    // The finding selected dismissed: no error of the station.
    void no_errore_Click();
    // The station's log on the QSO of the selected finding, beside the search in the
    // partner's log and what it suggests.
    void vedi_log2_Click();
    // Connects the controls of the NOT-in-log review; called once the window is built.
    void collegaNotInLog();

private:
    // The two verdict buttons coloured after the kind of the finding selected.
    void coloraVerdettiSimili();
    // What follows a verdict on a finding (`daConferma`: the NOT-in-log one): the panels,
    // and with nothing left to decide the report check.
    void chiusuraSimili(bool daConferma);
    void segnalaErroreNotInLog(int errore);
    // The total library that the last search could not read.
    QString libreriaNonLetta_;

public:

    // ---- time check, activity time, report check -------------------------------------------------------
    void control_time_Click();
    void check_N_ric_Click();
    void cek_rst_Click();
    void check_6_ore_Click();
    // Raised by a click on Lista_err_orario, and whenever a command selects one of its entries.
    void Lista_err_orario_Click();
    void convalida_qso_time_Click();
    void no_control_time_Click();
    void conf_err_time_Click();
    void conf_err_RST_Click();
    // The entry of the time-error list at `riga`, none when there is none: its calls, times,
    // minutes and points, whatever the length of the examined call.
    std::optional<VoceErroreOrario> voceErroreOrario(int riga) const;

private:
    void collegaTempo();
    // The activity-time pass; `dopoControllo`: the form that the time check runs, on the lines
    // of the category's QSO sum that the check read.
    void calcola_tempo_attivita(bool dopoControllo, const QStringList& righe_categoria);
    // The two confirmations are one procedure; `rapporto`: the twin of the report mode.
    void conferma_errore_orario(bool rapporto);
    void mostra_pulsanti_classifica();
    // Selects an entry as a click would, and runs the selection's handler.
    void selezionaVoceOrario(int riga);
    void togliVoceOrario(int riga);
    void mostraOraErrata(const OraErrata& e);
    // The next step in green: the unique-calls check, or the update of the ranking.
    void offriUnici();
    void offriAggiornamento();
    void semaforoVerde();

public:

    // The items of the loaded ranking.
    const QStringList& vociClassifica() const;
    // Selects an item of the ranking list as a click would: the check run of that station starts.
    void selezionaStazione(int indice);

    // ---- controls outside the frames -------------------------------------------------------------
    QPushButton* elenco = nullptr;
    QPushButton* Solo_Classifica = nullptr;
    QPushButton* torna_menu = nullptr;
    QPushButton* ordina = nullptr;
    QPushButton* aggiorna_punt_class = nullptr;
    QPushButton* unici = nullptr;
    QPushButton* Unici_in_attesa_conf = nullptr;
    QPushButton* check_N_ric = nullptr;
    QPushButton* archivio = nullptr;
    QPushButton* prossimo = nullptr;
    QLineEdit* sigla_call = nullptr;
    QPushButton* vai_a_un_call = nullptr;
    QLabel* bandaesame = nullptr;
    QLabel* Label_info010 = nullptr;
    QLabel* Picture_semaf = nullptr;
    QTimer* Timer1 = nullptr;
    QGroupBox* Attendi_calcolo = nullptr;
    QGroupBox* ric_notinlog = nullptr;
    QProgressBar* Bar2 = nullptr;

    // ---- category frame ---------------------------------------------------------------------------
    QGroupBox* Frame1 = nullptr;
    QRadioButton* Option[19] = {};  // Option[1] .. Option[18]
    QPushButton* primo_carico = nullptr;
    QPushButton* exit_frame_caricacla = nullptr;
    QLabel* La_info = nullptr;
    QLabel* Label32 = nullptr;
    QLabel* Label31 = nullptr;

    // ---- band-ranking frame -----------------------------------------------------------------------
    QGroupBox* Frame_Classifica_gene_banda = nullptr;
    QListView* listacall_banda = nullptr;
    QLabel* titoli = nullptr;
    QPushButton* primo_dacontrollare = nullptr;
    QListWidget* List_errori = nullptr;
    QLabel* n_cla = nullptr;
    QLabel* Label15 = nullptr;
    QLabel* evidenzia = nullptr;

    // ---- check-finished frame ---------------------------------------------------------------------
    QGroupBox* Frame_fine_controllo = nullptr;

    // ---- log-extract frame ------------------------------------------------------------------------
    QGroupBox* Frame_Log_errori_tempo = nullptr;
    QListWidget* List_log_call_esame = nullptr;
    QListWidget* List_log_corrispondente = nullptr;
    QPushButton* cerca_primo_qso = nullptr;
    QPushButton* cerca_qso = nullptr;
    QPushButton* cerca_qso2 = nullptr;
    QPushButton* cerca_qso_rst = nullptr;
    QPushButton* Chiudi = nullptr;
    QLabel* Label_simile = nullptr;
    QLabel* Label_info_errati = nullptr;
    QLabel* Label_info1 = nullptr;
    QLabel* Label26 = nullptr;
    QLabel* Label24 = nullptr;
    QFrame* Line1 = nullptr;

    // ---- check-results frame ----------------------------------------------------------------------
    QGroupBox* Frame_Controllo_locatori = nullptr;
    QListWidget* Lista_locatori = nullptr;
    QListWidget* Lista_dubbi = nullptr;
    QListWidget* Lista_err_orario = nullptr;
    QPushButton* conferma_errore = nullptr;
    QPushButton* QSO_ok = nullptr;
    QPushButton* errore_call = nullptr;
    QPushButton* vis_err = nullptr;
    QPushButton* conf_err_time = nullptr;
    // Its twin once the report check has run: the candidate becomes an error of the number
    // received.
    QPushButton* conf_err_RST = nullptr;
    QPushButton* convalida_qso_time = nullptr;
    QPushButton* check_6_ore = nullptr;
    QPushButton* vis_log = nullptr;
    QPushButton* database = nullptr;
    QPushButton* Tutti_call = nullptr;
    QPushButton* Tutti_loc = nullptr;
    QPushButton* infoloc = nullptr;
    QPushButton* vedi_locator = nullptr;
    QPushButton* internet2 = nullptr;
    QProgressBar* Bar1 = nullptr;
    QPushButton* kmerr = nullptr;
    QLineEdit* err_loc_log = nullptr;
    QLineEdit* log_uguali = nullptr;
    QLineEdit* log_diverso = nullptr;
    QLineEdit* totlogesteri = nullptr;
    QLineEdit* indice_loc = nullptr;
    QLineEdit* messaggio = nullptr;
    QLabel* Labelcall = nullptr;
    QLabel* Labellocator = nullptr;
    QLabel* qrb_error = nullptr;
    QLabel* QRB_ufficiale_finale = nullptr;
    QLabel* QRB_ufficioso = nullptr;
    QLabel* n_errori_time = nullptr;
    QLabel* N_dubbi = nullptr;
    QLabel* Locatore_in_log_arrivato = nullptr;
    QLabel* Label_control_time = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label25 = nullptr;
    QLineEdit* call_in_esame = nullptr;
    QLineEdit* loca_in_esame = nullptr;

    // ---- unique-calls frame -----------------------------------------------------------------------
    QGroupBox* Frame_unici = nullptr;
    QListWidget* Call_unici = nullptr;
    QListWidget* lista_call_unici = nullptr;
    QListWidget* List2_unici = nullptr;
    QListWidget* Lista_simili = nullptr;
    QListWidget* lista_notlog = nullptr;
    QPushButton* error_call_unici = nullptr;
    QPushButton* ok_call_unici = nullptr;
    QPushButton* Errore_locatore = nullptr;
    QPushButton* marca_unico = nullptr;
    QPushButton* no_errore = nullptr;
    QPushButton* NO_in_log = nullptr;
    QPushButton* cerca_probabile = nullptr;
    QPushButton* vedi_log2 = nullptr;
    QPushButton* nasondi = nullptr;
    QPushButton* vis_err2 = nullptr;
    QPushButton* cerca_su_tutto = nullptr;
    QPushButton* ric_in_quel_locatore = nullptr;
    QPushButton* log_callda_cercare = nullptr;
    QPushButton* log_call = nullptr;
    QPushButton* internet = nullptr;
    QCheckBox* Check1 = nullptr;
    QProgressBar* bar_est = nullptr;
    QLineEdit* troppi_numeri = nullptr;
    QLineEdit* Testo_nolog = nullptr;
    QLineEdit* indice_cal = nullptr;
    QLineEdit* nome_call = nullptr;
    QLineEdit* num_unici = nullptr;
    QLineEdit* pre_senze = nullptr;
    QLineEdit* messaggio_locatore = nullptr;
    QPushButton* Prob_call_corretto = nullptr;
    QPushButton* messaggio_unici = nullptr;
    QPushButton* stato = nullptr;
    QPushButton* OM_UN_ok = nullptr;
    QLabel* call_scorretto = nullptr;
    QLabel* Label13 = nullptr;
    QLabel* Label_cate = nullptr;
    QLabel* nome_del_log = nullptr;
    QLabel* Label_loc = nullptr;
    QLabel* Avviso = nullptr;
    QLabel* Label_unici = nullptr;
    QLabel* Label_simili = nullptr;
    QLabel* Label_info_not = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label14 = nullptr;
    QLabel* Label18 = nullptr;
    QLabel* Label22 = nullptr;
    QFrame* Line[11] = {};  // Line[2] .. Line[10]
    QLineEdit* casella_rossa = nullptr;
    QLineEdit* Indica_unico = nullptr;
    QListWidget* List2_unici_ordinati = nullptr;

    // ---- commands other commands run (never shown) -------------------------------------------
    QPushButton* not_ = nullptr;  // "not"
    QPushButton* control_time = nullptr;
    QPushButton* cek_rst = nullptr;
    QPushButton* Avanzato = nullptr;
    QPushButton* Controlla_estero = nullptr;
    // The manual search of a typed call in the library of earlier months.
    QPushButton* Controlla_DB_estero = nullptr;
    QPushButton* Text3 = nullptr;

    // ---- category-ranking frame --------------------------------------------------------------------
    QGroupBox* Frame_Class_banda_espansa = nullptr;
    QListWidget* visualizza_classifica = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* esci_da_cla = nullptr;
    QRadioButton* orizzontale = nullptr;
    QRadioButton* verticale = nullptr;

    // ---- menus ------------------------------------------------------------------------------------------
    QAction* load_cla_banda = nullptr;
    QAction* exit = nullptr;
    QAction* Visualizza_solo_classifica = nullptr;
    QAction* Vis_archivio = nullptr;
    QAction* chiudi_archivio = nullptr;
    QAction* Visualizza_pulsante_aggiorna = nullptr;
    QAction* Cancella_log = nullptr;
    QAction* elimina_L = nullptr;
    QAction* uscita2 = nullptr;
    QAction* espandi_archivio = nullptr;
    QAction* File = nullptr;
    QAction* no_control_time = nullptr;
    QAction* NOT_IN_LOG = nullptr;
    QAction* vis_mess = nullptr;
    QAction* assegna_errore_qso = nullptr;
    QAction* Check5 = nullptr;
    QAction* Check6 = nullptr;
    QAction* Check7 = nullptr;
    QAction* Check8 = nullptr;
    QAction* Check9 = nullptr;
    QAction* NOT_ERROR = nullptr;

    // ---- window variables --------------------------------------------------------------------------
    // The check of the station under review, shared by every handler of the check.
    StatoControllo controllo;
    QString nome_classifica_scelta;
    int classifica_da_ordinare = 0;
    int indice_stazione = -1;
    double punti_qrb_stazione = 0;
    QString percorso_classifica_vista;
    QString nome_classifica_vista;
    bool aggiorna_visibile_salvato = false;
    bool unici_abilitato_salvato = false;

protected:
    // The title bar's close is the exit without saving.
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void costruisci();
    void costruisciMenu();
    // Clears what the window shows of an earlier check before a ranking is loaded.
    void azzeraFinestra(bool daDialogo);
    // Reads a ranking file into the list and shows the workbench commands.
    bool caricaFile(const QString& percorso, bool daDialogo);
    void carica_classifica_scelta();
    void didascalia(const QString& percorso);
    void titolo();
    void primoDaControllare(bool prossimoPremuto);
    // The check panels of a station closed before the ranking is saved.
    void chiudiPannelliControllo();
    // The window after a save of the ranking: the sorted list, ready for the next station.
    void classificaSalvata(const ClassificaSalvata& s);
    // The ranking list and its count emptied: nothing of it may be checked or saved again.
    void svuotaClassifica();
    // Leaving the ranking-only view after a deletion: the check list is stale, the ranking is
    // loaded again.
    void rileggiDopoCancellazione();

    Contesto& ctx_;
    VariabiliPrg& prg_;
    ModelloClassifica* modello_ = nullptr;
    // The list holds the whole ranking of file_classifica_caricata, as loaded or saved: only
    // such a list is ever written back to the file.
    bool classificaIntegra_ = false;
};

}  // namespace velk
