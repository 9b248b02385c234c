#pragma once
// The annual window VELK_07_ann_singoli. Opened from the main window in one of three modes
// (the stations of every band, the microwave stations, the club sections), it leads the user
// through the chain of a band as one armed command at a time: the category choice, the run
// of each category, foreign category and power class with its sort, and the band's workbook
// export; or, in the section mode, the section ranking, its sort and its workbook. The
// rankings are plain code (classifica_annuale.h); the workbooks are built by whatever the
// shell connects to `impostaEsportazione`.

#include <QWidget>
#include <array>
#include <vector>

#include "programma/esportazione_annuale.h"
#include "scoring/classifica_annuale.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QStringListModel;

namespace velk {

struct Contesto;

class FinestraAnnuale : public QWidget {
    Q_OBJECT
public:
    // Builds the window and runs its load for the mode the opening command has set.
    explicit FinestraAnnuale(Contesto& ctx);
    ~FinestraAnnuale() override;

    // What the opening commands do to the window besides showing it: the all-bands mode ticks
    // the four PDF boxes, the section mode hides the category frame.
    void spuntaPdf();
    void nascondiCategorie();
    // The builder of the annual workbooks that the export commands run.
    void impostaEsportazione(EsportaAnnuale esporta) { esporta_ = std::move(esporta); }

    void Form_Load();
    void esco_Click();
    void Opt_SEZ_Click();

    // Puts the window back in the initial state of its mode, once a chain has ended.
    void resetta_pulsanti_annuale();
    void azzera_colori_mesi();
    void colora_mesi_mancanti();
    // Whether a spreadsheet process runs (none: the spreadsheet lives in this program); the
    // indicator Shape1 shows it.
    void cerca_excel_processo();
    bool IsExcelRunning() const;
    bool IsOnline() const;

    QGroupBox* cat_annuale = nullptr;
    QFrame* Frame_inizio = nullptr;
    QLabel* Label2 = nullptr;
    QWidget* Line1 = nullptr;
    QWidget* Line2 = nullptr;
    QWidget* Line3 = nullptr;
    QGroupBox* sez_annuale = nullptr;
    QLabel* LBL_stato = nullptr;
    QLabel* LBL_tempo = nullptr;
    QProgressBar* Bar1 = nullptr;
    QFrame* Shape1 = nullptr;
    QLabel* Lbl_singoli = nullptr;
    QLabel* Lbl_sezioni = nullptr;
    QListView* LB_cla_anno = nullptr;
    QPushButton* esco = nullptr;
    QLabel* Label1 = nullptr;
    std::array<QLineEdit*, annuale::kMesi> mesi{};  // Gennaio ... Dicembre

    QRadioButton* Opt_1HB = nullptr;
    QPushButton* Esegui_1HB = nullptr;
    QPushButton* ordina1HB = nullptr;
    QPushButton* annuale1EC = nullptr;
    QPushButton* Ordina1ec = nullptr;
    QPushButton* Esp_excel1HB = nullptr;
    QCheckBox* Check1 = nullptr;

    QRadioButton* Opt_2HB = nullptr;
    QPushButton* Esegui_2HB = nullptr;
    QPushButton* ordina2HB = nullptr;
    QPushButton* Annuale2EC = nullptr;
    QPushButton* Ordina2ec = nullptr;
    QPushButton* Annuale2HBLP = nullptr;
    QPushButton* ordina2HBL = nullptr;
    QPushButton* Annuale2HBHP = nullptr;
    QPushButton* Ordina2HBH = nullptr;
    QPushButton* Annuale2ECLP = nullptr;
    QPushButton* Ordina2ECL = nullptr;
    QPushButton* Annuale2ECHP = nullptr;
    QPushButton* Ordina2ECH = nullptr;
    QPushButton* Esp_excel2HB = nullptr;
    QCheckBox* Check2 = nullptr;

    QRadioButton* Opt_3HB = nullptr;
    QPushButton* Esegui_3HB = nullptr;
    QPushButton* ordina3HB = nullptr;
    QPushButton* Annuale3EC = nullptr;
    QPushButton* Ordina3ec = nullptr;
    QPushButton* Annuale3HBLP = nullptr;
    QPushButton* ordina3HBL = nullptr;
    QPushButton* Annuale3HBHP = nullptr;
    QPushButton* Ordina3HBH = nullptr;
    QPushButton* Annuale3ECLP = nullptr;
    QPushButton* Ordina3ECL = nullptr;
    QPushButton* Annuale3ECHP = nullptr;
    QPushButton* Ordina3ECH = nullptr;
    QPushButton* Esp_excel3HB = nullptr;
    QCheckBox* Check3 = nullptr;

    QRadioButton* Opt_4HB = nullptr;
    QPushButton* Esegui_4HB = nullptr;
    QPushButton* ordina4HB = nullptr;
    QPushButton* Annuale4EC = nullptr;
    QPushButton* Ordina4ec = nullptr;
    QPushButton* Esp_excel4HB = nullptr;
    QCheckBox* Check4 = nullptr;

    QRadioButton* Opt_5HB = nullptr;
    QPushButton* Esegui_5HB = nullptr;
    QPushButton* ordina5HB = nullptr;
    QPushButton* Annuale5EC = nullptr;
    QPushButton* Ordina5ec = nullptr;
    QPushButton* Esp_excel5HB = nullptr;

    QRadioButton* Opt_SEZ = nullptr;
    QPushButton* Esegui_sez_A = nullptr;
    QPushButton* ordina_A = nullptr;
    QPushButton* Esp_excelSEZ = nullptr;
    QCheckBox* Check_SZ = nullptr;

    // The month whose copy the last run did not find (1 = missing), read by the month boxes.
    std::array<int, annuale::kMesi> mese_mancante{};
    // The annual file of the last run, which the sort commands sort.
    QString percorso_annuale;

protected:
    // The window has no close of its own: its title bar leaves like "ESCI".
    void closeEvent(QCloseEvent* e) override;

private:
    struct Categoria;
    struct Corsa;
    struct Ordinamento;
    struct Esportazione;
    class Avanzamento;

    void costruisci();
    void collega();
    void scegliCategoria(const Categoria& c);
    void eseguiCorsa(const Corsa& c);
    void ordina(const Ordinamento& o);
    void esporta(const Esportazione& e);
    void mostraRighe(const QStringList& righe);
    const annuale::Formato& formatoDelModo() const;

    Contesto& ctx_;
    std::vector<Categoria> categorie_;
    std::vector<Corsa> corse_;
    std::vector<Ordinamento> ordinamenti_;
    std::vector<Esportazione> esportazioni_;
    QStringListModel* righe_ = nullptr;
    EsportaAnnuale esporta_;

    bool inCorso_ = false;  // an export is being built
    int excel_in_esecuzione = 0;
    int valore_impaginazione = 35;
    int stampante_disponibile = 0;
    int pdf_non_possibile = 0;
};

}  // namespace velk
