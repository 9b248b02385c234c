#pragma once
// The band-ranking workbook window VELK_15_class_banda: as far as the main window's step
// prepares it. The workbook run comes with its own controls.

#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace velk {

struct Contesto;

class FinestraClassificaBanda : public QWidget {
    Q_OBJECT
public:
    explicit FinestraClassificaBanda(Contesto& ctx);

    // What step 6 of the menu sets before it shows the window: the statistics and PDF
    // choices (only with the office library, and the microwave PDF only with its word
    // processor), the run command, the four band PDFs ticked and the last run's traces gone.
    void preparaApertura(bool officePresente, bool word14Presente);

    void torna_casa_Click();

    QPushButton* torna_casa = nullptr;
    QGroupBox* Frame1 = nullptr;
    QGroupBox* Crea_PDF = nullptr;
    QCheckBox* Check1 = nullptr;
    QCheckBox* Check2 = nullptr;
    QCheckBox* Check3 = nullptr;
    QCheckBox* Check4 = nullptr;
    QCheckBox* Check5 = nullptr;
    QCheckBox* Check8 = nullptr;
    QLineEdit* avviso_PDF = nullptr;
    QPushButton* crea_cla_band_xls_01 = nullptr;
    QProgressBar* Bar1 = nullptr;
    QGroupBox* Frame_graf_txt = nullptr;
    QRadioButton* SI_testo = nullptr;
    QRadioButton* NO_stat = nullptr;
    QRadioButton* SI_stat = nullptr;
    QLabel* LBL_tempo = nullptr;
    QLabel* LBL_stato = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    Contesto& ctx_;
};

}  // namespace velk
