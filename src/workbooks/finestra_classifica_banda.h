#pragma once
// The band-ranking workbook window VELK_15_class_banda: its help texts, the indicator of a
// running spreadsheet process, the command that builds the month's workbook with its status,
// progress bar and elapsed time, and the panels of statistics, PDF, rows-per-page and
// printer choices. The workbook itself is built by plain code (classifica_mensile.h).

#include <QWidget>

#include "workbooks/classifica_mensile.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QToolButton;

namespace velk {

struct Contesto;

class FinestraClassificaBanda : public QWidget {
    Q_OBJECT
public:
    explicit FinestraClassificaBanda(Contesto& ctx);

    // What step 6 of the menu sets before it shows the window: the statistics and PDF
    // choices (only with the office library, and the microwave PDF only with its word
    // processor), the run command, the four band PDFs ticked and the last run's traces gone;
    // then the panels of the choices (statistics, PDF, rows per page) and the printers shown.
    void preparaApertura(bool officePresente, bool word14Presente);

    // The markers of the last run, which the annual workbooks read.
    const EsitoClassificaMensile& ultimaEsecuzione() const { return ultima_; }

    // Whether a spreadsheet process runs (none: the spreadsheet lives in this program).
    void cerca_excel_processo();
    // The printers the spreadsheet's page setups can use and the default one (the printer
    // service lists them).
    void lista_stampanti();

    void crea_cla_band_xls_01_Click();
    void torna_casa_Click();
    void Conferma_stat_Click();
    void SI_stat_Click();
    void NO_stat_Click();
    void SI_graf_Click();
    void SI_testo_Click();
    void Picture5_Click();
    void Picture6_Click();
    void SI_PDF_auto_Click();
    void NO_PDF_auto_Click();
    void HScroll1_Change();
    void reset_pagina_Click();

    QPushButton* torna_casa = nullptr;
    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame3 = nullptr;
    QCheckBox* Check9 = nullptr;
    QCheckBox* Check8 = nullptr;
    QCheckBox* Check7 = nullptr;
    QCheckBox* Check6 = nullptr;
    QPlainTextEdit* avviso_PDF = nullptr;
    QGroupBox* Frame2 = nullptr;
    QPushButton* reset_pagina = nullptr;
    QLineEdit* div_pag = nullptr;
    QScrollBar* HScroll1 = nullptr;
    QLabel* Picture4 = nullptr;
    QLineEdit* default_prn = nullptr;
    QGroupBox* Crea_PDF = nullptr;
    QCheckBox* Check5 = nullptr;
    QCheckBox* Check4 = nullptr;
    QCheckBox* Check3 = nullptr;
    QCheckBox* Check2 = nullptr;
    QCheckBox* Check1 = nullptr;
    QLabel* Picture3 = nullptr;
    QLabel* Picture1 = nullptr;
    QLabel* Picture2 = nullptr;
    QPushButton* crea_cla_band_xls_01 = nullptr;
    QPlainTextEdit* Text3 = nullptr;
    QPlainTextEdit* Text1 = nullptr;
    QProgressBar* Bar1 = nullptr;
    QPlainTextEdit* Text2 = nullptr;
    QListWidget* List1 = nullptr;
    QGroupBox* Frame_statistica = nullptr;
    QGroupBox* PDF_auto = nullptr;
    QRadioButton* NO_PDF_auto = nullptr;
    QRadioButton* SI_PDF_auto = nullptr;
    QLabel* Label8 = nullptr;
    QGroupBox* Frame_graf_txt = nullptr;
    QToolButton* Picture6 = nullptr;
    QToolButton* Picture5 = nullptr;
    QRadioButton* SI_testo = nullptr;
    QRadioButton* SI_graf = nullptr;
    QPushButton* Conferma_stat = nullptr;
    QRadioButton* NO_stat = nullptr;
    QRadioButton* SI_stat = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label4_0 = nullptr;
    QFrame* Shape1 = nullptr;
    QLabel* Label4_1 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* LBL_tempo = nullptr;
    QLabel* LBL_titolo = nullptr;
    QLabel* LBL_stato = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    class Avanzamento;
    void Form_Load();
    void mostraScelte(bool officePresente);

    Contesto& ctx_;
    // The window's own settings and findings; they keep their values from one showing to
    // the next.
    int statistica_no = 1;
    int processo_excel_trovato = 0;
    QString stampante_predefinita;
    int valore_impaginazione = 60;
    int stampante_disponibile = 0;
    int pdf_non_possibile = 0;
    bool inCorso_ = false;
    EsitoClassificaMensile ultima_;
};

}  // namespace velk
