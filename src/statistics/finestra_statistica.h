#pragma once
// The window VELK_09_statistica: the statistics of the month. Its text view shows the band
// statistics ("Calcola": call areas and countries in two grids, the figures of each band, the
// distance classes), the QSO statistics of a category ("QSO") and the hourly QSO graph; its
// graphic view is the map pane. It captures, saves and prints what it shows, and leads to the
// DX map windows and to the absent-station window.

#include <QHash>
#include <QMainWindow>
#include <array>
#include <vector>

#include "statistics/elenco_onair.h"
#include "statistics/statistica_mese.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTableWidget;

namespace velk {

struct Contesto;
struct VariabiliPrg;
class EtichettaCliccabile;
class TelaMappa;

class FinestraStatistica : public QMainWindow {
    Q_OBJECT
public:
    // Builds the window and runs its load step.
    explicit FinestraStatistica(Contesto& ctx);

    void Form_Load();
    // The band statistics of the month; the menu item "Calcola" runs it too.
    void calcola_qso_Click();
    void calcola_Click();
    void banda_qso_Change();
    void vai_al_dx_Click();
    void vai_al_dx2_Click();
    void Assenti_Click();
    void modalita_testo_Click();
    void testo_Click();
    void mappa_Click();
    void usci_Click();
    void esci_Click();
    // Who made a band's longest QSO; `codice` is the band's category.
    void dx_Click(const QString& codice);
    // The fields (squares, locators) on air of a band; the reset of a band row by its caption.
    void onair_Click(const QString& codice, TipoOnAir tipo);
    void etichettaBanda_Click(const QString& codice);
    void Lista_sqr_fld_loc_Click();
    // The QSO statistics of the category in `banda_qso`.
    void trova_Click();
    // The hourly QSO graph.
    void Grafici_Click();
    void elabora_Click();
    void Chiudi_Click();
    // Capture, save and print of the picture of `Picture1`.
    void cattura_statistica_Click();
    void cattura_statistica2_Click();
    void salva_statistica_Click();
    void Salva_statistica2_Click();
    void stampa_statistica_Click();
    void Stampa_form_statistica2_Click();
    // The map pane.
    void Option_Click(int mappa);  // Option1 ... Option7
    void linee_Click();
    void linee2_Click();
    void no_label_Click();
    void nome_call_Click();
    void squares_collegati_Click();
    void resetta_Click();
    void Reset_Click();
    void esegui_Click();
    void esegui2_Click();
    void illustra_Click();
    void squares_old_Click();
    void Lista_partecipanti_Click();
    void HScroll2_Change();
    void VScroll1_Change();
    void res_pos_label_Click();
    void scrivi_label_Click();
    // The selected map option, 1 to 7.
    int mappaScelta() const;

    // ---- text view ----
    QWidget* Frame_testo = nullptr;
    QGroupBox* Frame_svizzera = nullptr;
    QGroupBox* Frame_estero = nullptr;
    QGroupBox* Frame_qso = nullptr;
    QGroupBox* Frame_qrb = nullptr;
    QTableWidget* Grid_svizzera = nullptr;
    QTableWidget* Grid_estero = nullptr;
    QPushButton* trova = nullptr;
    QComboBox* banda_qso = nullptr;
    QLineEdit* qso_svizzera = nullptr;
    QLineEdit* qso_estero = nullptr;
    QLineEdit* totale_qso = nullptr;
    QLineEdit* dopi = nullptr;
    QLabel* Picture2 = nullptr;
    QPushButton* cattura_statistica = nullptr;
    QPushButton* salva_statistica = nullptr;
    QPushButton* stampa_statistica = nullptr;
    QPushButton* calcola_qso = nullptr;
    QPushButton* mappa = nullptr;
    QPushButton* vai_al_dx = nullptr;
    QPushButton* vai_al_dx2 = nullptr;
    QPushButton* Usci = nullptr;
    QListWidget* List1 = nullptr;
    QListWidget* List2 = nullptr;
    QListWidget* Lista_sqr_fld_loc = nullptr;
    QLineEdit* Text1 = nullptr;
    // The band labels the statistics wrote, shown on the window's background.
    QLabel* testo_sfondo = nullptr;
    // The combined microwave row.
    QLabel* Tot_qso_5hb = nullptr;
    QLabel* Tot_onair_5hb = nullptr;
    QLabel* Tot_qrb_5hb = nullptr;
    QLabel* loc_onair_5hb_tot = nullptr;
    QLabel* sqr_onair_5hb_tot = nullptr;

    // One row of the band table and of the distance classes.
    struct RigaBanda {
        EtichettaCliccabile* didascalia = nullptr;  // Label1 ... Label6, Label33, Label9
        QLabel* qso = nullptr;
        QLabel* onair = nullptr;
        EtichettaCliccabile* dx = nullptr;
        QLabel* qrb = nullptr;
        QLabel* paesi = nullptr;
        EtichettaCliccabile* field = nullptr;
        EtichettaCliccabile* sqr = nullptr;
        EtichettaCliccabile* loc = nullptr;
        // From the shortest class to the longest; the seventh only on 144 and 50 MHz.
        std::array<QLabel*, kNumeroClassi> classi{};
    };
    // By category code, in the order of the band statistics.
    QHash<QString, RigaBanda> righe;

    // ---- hourly graph ----
    QGroupBox* Grafico_orario = nullptr;
    std::array<QProgressBar*, 5> barre{};   // Bar17ES, Bar1718, Bar1819, Bar1920, Bar2021
    std::array<QLineEdit*, 5> conteggi{};   // qso17ES, qso1718, qso1819, qso1920, qso2021
    std::array<QLineEdit*, 5> medie{};      // media17ES, media17, media18, media19, media20
    QLabel* freccia = nullptr;
    QLabel* Label31 = nullptr;
    QLineEdit* tot = nullptr;
    QLineEdit* parte_cipanti = nullptr;
    QLabel* Label_freq = nullptr;
    QLabel* Label29 = nullptr;
    QRadioButton* Option144 = nullptr;
    QRadioButton* Option432 = nullptr;
    QRadioButton* Option1k3 = nullptr;
    QRadioButton* Option23H = nullptr;
    QRadioButton* Option50m = nullptr;
    QPushButton* elabora = nullptr;
    QPushButton* chiudi = nullptr;

    // ---- graphic view (the map pane) ----
    QWidget* Frame_grafica = nullptr;
    TelaMappa* Picture1 = nullptr;
    EtichettaCliccabile* squares_collegati = nullptr;
    EtichettaCliccabile* nome_call = nullptr;
    std::vector<QLabel*> etichetteCampi;  // Label_IO, Label_JO, Label_KO, Label_IN ... Label_KM
    std::array<QRadioButton*, 7> opzioniMappa{};  // Option1 ... Option7
    QComboBox* frequenza = nullptr;
    QCheckBox* Check_tutti = nullptr;
    QCheckBox* Check_part = nullptr;
    QCheckBox* check_squares = nullptr;
    QCheckBox* check_Field = nullptr;
    QCheckBox* Check_line = nullptr;
    QCheckBox* Check1 = nullptr;
    QCheckBox* Nome_FLD = nullptr;
    QListWidget* Lista_partecipanti = nullptr;
    QPushButton* illustra = nullptr;
    QPushButton* esegui = nullptr;
    QPushButton* linee = nullptr;
    QPushButton* resetta = nullptr;
    QPushButton* squares_old = nullptr;
    QPushButton* no_label = nullptr;
    QPushButton* res_pos_label = nullptr;
    QPushButton* scrivi_label = nullptr;
    QScrollBar* HScroll2 = nullptr;
    QScrollBar* VScroll1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QTableWidget* Grid_field = nullptr;
    QLabel* titolo = nullptr;
    QPushButton* cattura_statistica2 = nullptr;
    QPushButton* Salva_statistica2 = nullptr;
    QPushButton* Stampa_form_statistica2 = nullptr;
    QPushButton* testo = nullptr;

    // ---- menus ----
    QAction* Modo = nullptr;
    QAction* modalita_testo = nullptr;
    QAction* Modalita_grafica = nullptr;
    QAction* ModoTesto = nullptr;
    QAction* calcola = nullptr;
    QAction* modografica = nullptr;
    QAction* esegui2 = nullptr;
    QAction* linee2 = nullptr;
    QAction* Reset = nullptr;
    QAction* Assenti = nullptr;
    QAction* Grafici = nullptr;
    QAction* esci = nullptr;

    // The call label of the map pane is shown.
    int nome_call_visibile = 0;
    // The call label is switched on by "NO label"/"SI label".
    int etichetta_call_attiva = 0;

protected:
    // Closing by the title bar leaves like "esci".
    void closeEvent(QCloseEvent* e) override;

private:
    void costruisciTesto(QWidget* centro);
    void costruisciTabellaBande();
    void costruisciClassi();
    void costruisciGrafico();
    void costruisciGrafica(QWidget* centro);
    void costruisciMenu();
    void collega();
    // The figures of a run on the window.
    void mostraStatistica(const EsitoStatistica& e);
    void mostraColonnaGriglie(int colonna, const ConteggiPaesi& c);
    void cella(QTableWidget* g, int riga, int colonna, const QString& testo);
    // The three totals of a band row and its caption back to white.
    void azzeraRiga(const QString& codice);
    void apriMappaDx(const QString& nome, const QString& didascalia, const QString& messaggio);
    void salvaImmagine();
    void nascondiEtichetteCampi();
    void mostraEtichetteCampi();
    void mostraConteggi(const std::array<long long, 13>& righe);
    void stampaImmagine();

    Contesto& ctx_;
    VariabiliPrg& prg_;
};

}  // namespace velk
