#pragma once
// What the two map windows VELK_12_mappa_dx2 and VELK_11_mappa_dx1 share: the canvas with
// its map choice, the band-overview controls, the field lines, the style panel "Colori" and
// the best-DX style, the 24 map labels and the call label, the participant and DX lists,
// capture, saving and printing, and the way back to the statistics window. The differences
// between the two windows are data (ParametriFinestraMappa); each window adds its own
// controls and fills the drawing commands (the band overview, the participant's QSOs, the
// best DX) that this class starts.
//
// The rules are plain code (stile_mappa, etichette_mappa): a handler hands the controls'
// state to them and shows the result.

#include <QMainWindow>
#include <array>
#include <memory>
#include <vector>

#include "maps/cartine.h"
#include "maps/etichette_mappa.h"
#include "maps/panoramica_comando.h"
#include "maps/stile_mappa.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QMenu;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QStringListModel;

namespace velk {

struct Contesto;
class MappaQso;
struct ComandiMappaQso;
class TelaMappa;

struct ParametriFinestraMappa {
    MappaDx finestra = MappaDx::Dx2;
    QString nome;        // the window's name
    QString didascalia;  // the caption, before the contest title
    // The map options: their captions and pictures ("Map 1" ...), and the picture of the
    // opening and of "reset map".
    QStringList didascalieMappe;
    std::vector<Cartina> cartine;
    Cartina cartinaIniziale = Cartina::EuropaDefault;
    QStringList bande;  // the choices of `frequenza`
    QString didascaliaEsegui;
    QString didascaliaListaPar;
    QString didascaliaListDX;
    QString didascaliaPartecipanti;
    QColor sfondoListaPar;
    QString didascaliaFrame2;
    int altezzaTela = 521;
    // The menu "&Grafica" can be opened.
    bool graficaAttiva = false;
};

class ComandiMappa : public QMainWindow {
    Q_OBJECT
public:
    // Size of the canvas shown; the client area around it.
    static constexpr int kLarghezzaTela = 805;
    static constexpr int kLarghezzaClient = 1018;

    MappaDx finestra() const { return par_.finestra; }
    // The window's drawing state: style, best-DX style, band.
    StatoFinestraMappa& stato() { return stato_; }
    const StatoFinestraMappa& stato() const { return stato_; }
    // The selected map option, 1 to the number of maps.
    int mappaScelta() const;
    // The panel "Colori" as it is selected now.
    SceltaStile sceltaStile() const;
    // Reads the panel into the drawing style (the participant drawing calls it).
    void leggiOpzioniDisegno();

    // The label models, as the windows' labels show them.
    const EtichetteMappa& etichette() const { return etichette_; }
    const EtichettaCall& etichettaCall() const { return call_; }
    // Captions written by a drawing (the band overview writes the DX columns, the QSO map
    // the call label); shown at once.
    void impostaTestoEtichetta(int i, const QString& testo);
    void impostaTestoCall(const QString& testo);
    // The DX call field of the current line of the DX list.
    QString campoCallDxCorrente() const;

    // ---- commands ----
    void Option_Click(int mappa);
    void illustra_Click();
    void esegui2_Click();
    void resetta_Click();
    void Reset_Click();
    void linee_Click();
    void linee2_Click();
    void OK_chiudi_Click();
    void colori_linee_Click();
    void preset_Click(const QString& nome);
    void check_DXonly_Click();
    void DX_lin_Click();
    void DX_nero_Click();
    void DX_verde_Click();
    void DX_rosso_Click();
    void reset_dx_Click();
    void no_line_Click();
    void cattura_Click();
    void salva_cattura_Click();
    void stampa_picture_Click();
    void usci_Click();
    void esci_Click();
    // Labels.
    void Command_Click(int n);
    void Visualizza_tutte_label_Click();
    void Nascondi_tutte_label_Click();
    void Reset_label_SX_Click();
    void Reset_label_DX_Click();
    void resetta_sfondo_label_Click();
    void trasparente_SX_Click();
    void Trasparente_dx_Click();
    void barraEtichette_Change(EtichetteMappa::BarraEtichette barra);
    // The call label.
    void no_label_Click();
    void scrivi_label_Click();
    void res_pos_label_Click();
    void Reset_col_nomecall_Click();
    void barraCall_Change(EtichettaCall::BarraCall barra);
    // A label of `dx1` (0-23), or the call label (-1), released with the pointer at `punto`
    // of the canvas; nothing happens unless the point lies on the canvas itself.
    void rilascioSullaTela(int etichetta, QPointF punto);
    // Lists.
    void Lista_par_Click();
    void ListDX_Click();
    void Lista_DX_Click();
    void Esteri_call_Click();
    // The second window's menu "&transalpino": how the file of transalpine QSOs is made.
    void transalpino_Click();

    // ---- drawings of the band overview and of a station, built with their own code ----
    // The band overview of the band in `frequenza` ("no cls map" / "Show no reset").
    virtual void esegui_Click() = 0;
    // The participants of the band alone ("Partecip." / "Solo Partecip.").
    virtual void Partecipanti_Click() = 0;
    // The QSOs of the station chosen in the visible list.
    virtual void Lista_partecipanti_Click() = 0;
    // The best DX of the station chosen ("DX").
    virtual void soloDX_Click() = 0;
    // The leader line from the last station drawn to the call label.
    virtual void linea_etichetta_call() = 0;

    // ---- controls ----
    QWidget* Frame_grafica = nullptr;
    TelaMappa* Picture1 = nullptr;
    std::vector<QRadioButton*> opzioniMappa;  // Option1 ...
    QLabel* Label24 = nullptr;
    QComboBox* frequenza = nullptr;
    QCheckBox* Check_tutti = nullptr;
    QCheckBox* Check_part = nullptr;
    QCheckBox* check_squares = nullptr;
    QPushButton* illustra = nullptr;
    QPushButton* esegui = nullptr;
    QPushButton* resetta = nullptr;
    QCheckBox* check_Field = nullptr;
    QCheckBox* Nome_FLD = nullptr;
    QPushButton* linee = nullptr;
    // Label_KO, Label_JO, Label_IO, Label_IN, Label_IM, Label_KN, Label_KM, Label_JM, Label_JN.
    std::array<QLabel*, 9> etichetteCampi{};
    QLabel* Label_JN = nullptr;
    QListView* Lista_DX = nullptr;
    QListView* Lista_partecipanti = nullptr;
    QStringListModel* modello_DX = nullptr;
    QStringListModel* modello_partecipanti = nullptr;
    QPushButton* ListDX = nullptr;
    QPushButton* Lista_par = nullptr;
    QPushButton* Partecipanti = nullptr;
    QPushButton* Esteri_call = nullptr;
    QCheckBox* check_DXonly = nullptr;
    QCheckBox* Check_line = nullptr;
    QCheckBox* Check1 = nullptr;
    QPushButton* soloDX = nullptr;
    QLineEdit* max_DX = nullptr;
    QPushButton* colori_linee = nullptr;
    QGroupBox* Frame_colori = nullptr;
    std::array<QGroupBox*, kNumeroGruppiStile> cornici{};
    std::array<std::vector<QRadioButton*>, kNumeroGruppiStile> bottoniStile;
    QCheckBox* pieno = nullptr;
    std::vector<QPushButton*> preset;  // Combi_default ... Reset_color_line
    QPushButton* OK_chiudi = nullptr;
    QPushButton* DX_nero = nullptr;
    QPushButton* DX_verde = nullptr;
    QPushButton* DX_rosso = nullptr;
    QPushButton* DX_lin = nullptr;
    QPushButton* reset_dx = nullptr;
    QPushButton* no_line = nullptr;
    QGroupBox* Frame2 = nullptr;
    std::array<QRadioButton*, 7> coppie{};
    std::array<QLabel*, 24> dx1{};
    std::array<QPushButton*, 24> comandiEtichette{};  // Command1 ... Command24
    QPushButton* Visualizza_tutte_label = nullptr;
    QPushButton* Nascondi_tutte_label = nullptr;
    QPushButton* Reset_label_SX = nullptr;
    QPushButton* Reset_label_DX = nullptr;
    QPushButton* resetta_sfondo_label = nullptr;
    QPushButton* trasparente_SX = nullptr;
    QPushButton* Trasparente_dx = nullptr;
    std::array<QScrollBar*, EtichetteMappa::kNumeroBarre> barreEtichette{};
    QLabel* nome_call = nullptr;
    QPushButton* no_label = nullptr;
    QPushButton* scrivi_label = nullptr;
    QPushButton* res_pos_label = nullptr;
    QPushButton* Reset_col_nomecall = nullptr;
    std::array<QScrollBar*, EtichettaCall::kNumeroBarre> barreCall{};
    QPushButton* cattura = nullptr;
    QPushButton* salva_cattura = nullptr;
    QPushButton* stampa_picture = nullptr;
    QPushButton* usci = nullptr;
    // Menus.
    QAction* ModoTesto = nullptr;
    QAction* calcola = nullptr;
    QAction* modografica = nullptr;
    QMenu* menuGrafica = nullptr;
    QAction* esegui2 = nullptr;
    QAction* linee2 = nullptr;
    QAction* Reset = nullptr;
    QAction* transalpino = nullptr;
    QAction* esci = nullptr;

protected:
    // Builds the shared controls and sets the opening state; the window adds its own
    // controls in the room this leaves (columnaLibera) and then calls carica().
    // `statoEsterno`: where the drawing state outlives the window; none, the window keeps its
    // own.
    ComandiMappa(Contesto& ctx, ParametriFinestraMappa parametri, StatoFinestraMappa* statoEsterno);
    // The opening values (the load step).
    void carica();
    // Where the column of commands has room for the window's own controls.
    QRect colonnaLibera() const;
    // The band overview of the band in `frequenza` on the map and with the boxes as they stand
    // (`locatorAll`: the first window's "Locator"), and the participants of the band alone;
    // each shows what it drew and listed, and its messages.
    void panoramicaBanda(bool locatorAll = false);
    void partecipantiBanda();
    // The titles and field counts of a band overview, for the window that shows them.
    virtual void mostraConteggiPanoramica(const std::optional<QString>& titolo,
                                          const std::optional<ConteggioCampi>& conteggi);
    void nascondiEtichetteCampi();
    void mostraEtichette();
    void mostraEtichettaCall();
    // The station drawings (mappa_qso_finestra.cpp): the QSO map of the station chosen in the
    // visible list, its best DX, the leader line to the call label; `locator_all` is the first
    // window's "Locator".
    void disegnaQsoStazione(bool locator_all);
    void disegnaMiglioreDxStazione(bool locator_all);
    void lineaEtichettaStazione();
    // The title bar's close leaves as "esci" does.
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

    Contesto& ctx_;
    ParametriFinestraMappa par_;
    StatoFinestraMappa statoProprio_;
    StatoFinestraMappa& stato_;
    EtichetteMappa etichette_;
    EtichettaCall call_;

private:
    void costruisciColonna();
    void costruisciPannello();
    void costruisciEtichette();
    void costruisciRigaBassa();
    void costruisciMenu();
    void collega();
    void impostaSceltaStile(const SceltaStile& s);
    void mostraEtichetta(QLabel* l, const EtichettaMappa& e);
    void mostraCaptionDxLin(const QString& testo);

    QLabel* trascinata_ = nullptr;
    // What the station drawings keep from one click to the next.
    std::shared_ptr<MappaQso> mappaQso_;
    MappaQso& mappaQso();
    ComandiMappaQso comandiQso(bool locator_all) const;
};

}  // namespace velk
