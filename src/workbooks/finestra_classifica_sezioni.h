#pragma once
// The section ranking workbook window VELK_16_class_sezioni: its help texts, the printers,
// the indicator of a running spreadsheet process and the command that exports the month's
// section ranking, with its status, progress bar and elapsed time. The export itself is
// plain code (classifica_sezioni.h).

#include <QWidget>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace velk {

struct Contesto;

class FinestraClassificaSezioni : public QWidget {
    Q_OBJECT
public:
    explicit FinestraClassificaSezioni(Contesto& ctx);

    // What the main window's menu does each time it shows the window: the export command
    // comes back.
    void mostraEsportazione();

    // Whether a spreadsheet application runs that could be attached to.
    bool IsExcelRunning() const;
    // Whether the system is connected (no command of the program asks).
    bool IsOnline() const;
    // Kept for the callers of the original's public interface; it does nothing.
    void Leggi_Dati_e_Copia_Intervallo_Dati() {}

    void cerca_excel_processo();
    void lista_stampanti();
    void crea_cla_sez_xls_02_Click();
    void torna_casa_Click();

    QLabel* LBL_titolo = nullptr;
    QGroupBox* Frame1 = nullptr;
    QPushButton* crea_cla_sez_xls_02 = nullptr;
    QPushButton* torna_casa = nullptr;
    QLabel* LBL_stato = nullptr;
    QProgressBar* Bar1 = nullptr;
    QLabel* LBL_tempo = nullptr;
    QFrame* Shape1 = nullptr;
    QListWidget* List1 = nullptr;
    QLineEdit* default_prn = nullptr;
    QLabel* Label4_0 = nullptr;
    QLabel* Label4_1 = nullptr;
    QPlainTextEdit* Text3 = nullptr;
    QPlainTextEdit* Text1 = nullptr;
    QPlainTextEdit* Text2 = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    class Avanzamento;
    void Form_Load();

    Contesto& ctx_;
    // The window's findings; they keep their values from one showing to the next.
    int excel_in_esecuzione = 0;
    int stampante_disponibile = 0;
    int pdf_non_possibile = 0;
    bool inCorso_ = false;
};

}  // namespace velk
