#pragma once
// The main window VELK_01_input_log: start-up, the monthly workflow menu and the
// insertion panel.

#include <QHash>
#include <QMainWindow>
#include <memory>

#include "programma/contesto.h"

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;

namespace velk {

class BloccoCartella;

class MenuFlusso;
class PannelloInserimento;

class FinestraPrincipale : public QMainWindow {
    Q_OBJECT
public:
    FinestraPrincipale(Contesto& ctx, const QString& cartellaProgramma);
    ~FinestraPrincipale() override;

    // The start-up, run once when the program starts.
    void Form_Load();

    PannelloInserimento* pannello() { return pannello_; }
    MenuFlusso& menu() { return *menu_; }
    // The section list box of a category (1HB, 2HB, 3HB, 4HB, 23H, 57H, 10H, 24H, 47H).
    QListWidget* listaSezioni(const QString& codice) const;
    // Fills a category's section list again from its section file.
    void caricaListaSezioni(const QString& codice);

    // Window variables of the start-up.
    int cartella_trofeo_esistente = 0;
    int excel_in_esecuzione = 0;
    int log_da_ricalcolare_presenti = 0;
    int log_ricalcolati_presenti = 0;
    int log_da_inserire_presenti = 0;
    QString filtro_log_da_inserire;
    QString testo_versione_excel;
    int build_excel = 0;

public slots:
    // Start-up procedures.
    void controlla_versione_windows();
    void cerca_excel_processo();
    void chiudi_excel_processo();
    int num_ver_exc();
    void versione_excel();
    void Check_vers_Click();
    // Routines that other windows call.
    void controlla_cla();
    void controlla_partecipanti();

    // Exit.
    void esci_Click();
    void exit_Click();

    // The workflow menu.
    void ass_mese_Click();
    void restore_1KM_Click();
    void Rinomina_ita_Click();
    void Inserire_log_Click();
    void controlla_locatori_Click();
    void controlla_locatori_5HB_Click();
    void Moltiplicatori_Click();
    void Moltiplicatori_5HB_Click();
    void CLA_mese_excel_Click();
    void cla_excelle_Click();
    void Carica_classifica_Click();
    void cla_singoli_anno_Click();
    void cla_singoli_anno_5HB_Click();
    void unisci_excel_Click();
    void Elimina_log_Click();
    void assenti_Click();
    void statistiche_Click();
    void classifica_sezioni_Click();
    void esp_sez_Click();
    void Cla_sezioni_anno_Click();
    void Info_Click();
    void overall_Click();
    // The panel's "reset" of the power class.
    void Command1_Click();

protected:
    // Closing the window by its title bar is the exit button: it asks, cleans up and ends.
    void closeEvent(QCloseEvent* e) override;

private:
    void creaMenu();
    // The start-up's error table for a failure other than a missing file: true when the
    // start-up goes on.
    bool erroreAvvio(int numero, int etichetta, const QString& file);
    bool passiMese();            // steps 14 to 18
    void testCartelleLavoro();   // step 20
    void interrompiAvvio();
    QWidget* apriFinestra(const QString& nome);
    bool inboxContieneFile();
    // The annual ranking waits for the logs still in the inbox: says so and locks its item.
    bool logDaInserireBloccanoAnnuale();

    Contesto& ctx_;
    VariabiliPrg& prg_;
    QString cartellaProgramma_;
    bool avvioInterrotto_ = false;
    QLabel* OS_versione_ = nullptr;
    QLineEdit* Text_totale_ = nullptr;
    QLineEdit* Text_numero_ = nullptr;
    QLabel* Label_excel_ = nullptr;
    QPushButton* esci_ = nullptr;
    PannelloInserimento* pannello_ = nullptr;
    MenuFlusso* menu_ = nullptr;
    QHash<QString, QListWidget*> listeSezioni_;
    // Held from the start-up to the end of the program: no second program works in the folder.
    std::unique_ptr<BloccoCartella> blocco_;
};

}  // namespace velk
