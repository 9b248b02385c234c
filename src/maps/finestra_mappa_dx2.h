#pragma once
// The window VELK_12_mappa_dx2, the second map window: the shared map commands on its seven
// maps, with the field counts of the band overview beside the lists and the menu
// "&transalpino".

#include <array>

#include "maps/comandi_mappa.h"

class QLabel;
class QLineEdit;

namespace velk {

class FinestraMappaDx2 : public ComandiMappa {
    Q_OBJECT
public:
    static inline const QString kNome = QStringLiteral("VELK_12_mappa_dx2");

    // Builds the window and runs its load step.
    explicit FinestraMappaDx2(Contesto& ctx);

    void Form_Load();
    // The panel "Colori" into the drawing style.
    void leggi_opzioni_disegno_dx2();

    // The band overview and the station drawings: each is built by its own code.
    void esegui_Click() override;
    void Partecipanti_Click() override;
    void Lista_partecipanti_Click() override;
    void soloDX_Click() override;
    // linea_etichetta_call_dx2.
    void linea_etichetta_call() override;

    QLabel* titolo = nullptr;
    // The legend of the field counts, "KP" to "Totali".
    QLabel* Picture9 = nullptr;
    // callKP, callJP, callIP, callIO, callJO, callKO, callIN, callJN, callKN, callIM, callJM,
    // callKM, altri_qso, totali_qso: one under the other, in the legend's order.
    std::array<QLineEdit*, 14> caselleCampi{};

protected:
    // The band overview's title into `titolo`, its counts into the boxes.
    void mostraConteggiPanoramica(const std::optional<QString>& titolo,
                                  const std::optional<ConteggioCampi>& conteggi) override;
};

}  // namespace velk
