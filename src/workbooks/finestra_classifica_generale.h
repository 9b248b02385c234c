#pragma once
// The general workbook window VELK_18_unisci_excel: which monthly files of the month exist,
// the printers, the indicator of a running spreadsheet process and the command that builds
// the general workbook, with its status, progress and the categories it has taken. The
// workbook itself is built by plain code (classifica_generale.h).

#include <QHash>
#include <QWidget>

#include "workbooks/classifica_generale.h"

class QAction;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenuBar;
class QProgressBar;
class QPushButton;
class QScrollBar;

namespace velk {

struct Contesto;

class FinestraClassificaGenerale : public QWidget {
    Q_OBJECT
public:
    explicit FinestraClassificaGenerale(Contesto& ctx);

    // The markers of the last build.
    const EsitoClassificaGenerale& ultimaEsecuzione() const { return ultima_; }

    // Whether a spreadsheet application runs that could be attached to.
    bool IsExcelRunning() const;
    // The original attached to a running spreadsheet here; the build starts its own, in this
    // program, and nothing calls this.
    void ExcelInstance() {}
    void cerca_excel_processo();
    void lista_stampanti();

    void crea_foglio_generale_Click();
    void esci_Click();
    void esciexcel_Click();

    // A row of the table of monthly files: its check box, shape and caption.
    struct RigaCategoria {
        QCheckBox* check = nullptr;
        QFrame* forma = nullptr;
        QLabel* etichetta = nullptr;
    };
    RigaCategoria riga(const QString& chiave) const { return righe_.value(chiave); }

    QMenuBar* barraMenu = nullptr;
    QAction* esciexcel = nullptr;
    QLabel* LBL_titolo = nullptr;
    QGroupBox* Frame2 = nullptr;
    QLabel* Label21 = nullptr;
    QLabel* Label22 = nullptr;
    QFrame* Line1 = nullptr;
    QPushButton* crea_foglio_generale = nullptr;
    QLabel* LBL_stato = nullptr;
    QProgressBar* Bar1 = nullptr;
    QLineEdit* valorebar1 = nullptr;
    QLabel* LBL_tempo = nullptr;
    QFrame* Shape1 = nullptr;
    QPushButton* esci = nullptr;
    QListWidget* List1 = nullptr;
    QLineEdit* default_prn = nullptr;
    QLabel* Label4_1 = nullptr;
    QLabel* Label4_2 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QScrollBar* HScroll1 = nullptr;
    QLineEdit* div_pag = nullptr;
    QPushButton* reset_pagina = nullptr;
    QGroupBox* Frame3 = nullptr;
    QCheckBox* Check6 = nullptr;
    QCheckBox* Check7 = nullptr;
    QCheckBox* Check8 = nullptr;
    QCheckBox* Check9 = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    class Avanzamento;
    void Form_Load();
    void controlla_file_mensili();
    void barra(int valore);

    Contesto& ctx_;
    QHash<QString, RigaCategoria> righe_;
    // The window's own settings and findings; they keep their values while it stays loaded.
    int processo_excel_trovato = 0;
    QString stampante_predefinita;
    int valore_impaginazione = 60;
    int stampante_disponibile = 0;
    int pdf_non_possibile = 0;
    bool inCorso_ = false;
    EsitoClassificaGenerale ultima_;
};

}  // namespace velk
