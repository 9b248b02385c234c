#pragma once
// The window VELK_10_sezioni_testo: the monthly ranking of the association's sections as
// text. "Start calcolo" runs the whole section run; "chiudi" returns to the main window.

#include <QWidget>

#include "scoring/calcolo_sezioni.h"

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace velk {

struct Contesto;

class FinestraSezioniTesto : public QWidget {
    Q_OBJECT
public:
    // Builds the window and runs its load step.
    explicit FinestraSezioniTesto(Contesto& ctx);
    ~FinestraSezioniTesto() override;

    void Form_Load();
    void start_calcolo_Click();
    void Chiudi_Click();

    QGroupBox* Frame_err_cla = nullptr;
    QLabel* Label33 = nullptr;
    QListWidget* LC_sez = nullptr;
    QPushButton* start_calcolo = nullptr;
    QPushButton* Chiudi = nullptr;
    QListWidget* Lista_sez = nullptr;
    QPushButton* stampa_sez = nullptr;
    QRadioButton* orizzontale = nullptr;
    QRadioButton* verticale = nullptr;

    // How the last run ended and what its bands found.
    EsitoCalcoloSezioni esito;

protected:
    // The title bar's close leaves like "chiudi".
    void closeEvent(QCloseEvent* e) override;

private:
    class Lista;
    Contesto& ctx_;
};

}  // namespace velk
