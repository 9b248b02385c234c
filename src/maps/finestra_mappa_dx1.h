#pragma once
// The window VELK_11_mappa_dx1, the first map window: the shared map commands on its nine
// maps, with the size of the participants' circles ("Dim Part"), the Swiss grids
// ("Locator"), the participants' calls into the labels ("part.") and the print of the whole
// window ("stampa"). Its drawing style and band are kept in the program's state: they outlive
// the window, which is loaded afresh at each opening.

#include "maps/comandi_mappa.h"

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace velk {

class FinestraMappaDx1 : public ComandiMappa {
    Q_OBJECT
public:
    static inline const QString kNome = QStringLiteral("VELK_11_mappa_dx1");

    // Builds the window and runs its load step.
    explicit FinestraMappaDx1(Contesto& ctx);

    void Form_Load();
    // The panel "Colori" into the drawing style.
    void leggi_opzioni_disegno_dx1();
    void Option14_Click();
    void Option10_Click();
    void Option11_Click();
    void scrivi_part_Click();
    void stampa_qso_Click();

    // The band overview and the station drawings: each is built by its own code.
    void esegui_Click() override;
    void Partecipanti_Click() override;
    void Lista_partecipanti_Click() override;
    void soloDX_Click() override;
    // linea_etichetta_call_dx1.
    void linea_etichetta_call() override;

    QGroupBox* Frame_dim_part = nullptr;  // "Dim Part"
    QRadioButton* Option14 = nullptr;     // "3"
    QRadioButton* Option10 = nullptr;     // "4"
    QRadioButton* Option11 = nullptr;     // "5"
    QCheckBox* Locator_all = nullptr;
    QPushButton* scrivi_part = nullptr;
    QPushButton* stampa_qso = nullptr;
};

}  // namespace velk
