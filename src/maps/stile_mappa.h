#pragma once
// The look of the drawings of the two map windows, as plain data: the panel "Colori" (eight
// groups of option buttons and the check box "P. Pieno"), its presets, the reading of the
// panel into the drawing style, the best-DX style buttons, the leader-line toggle and the
// field lines of the Europe maps. The windows build their buttons from these tables and hand
// the selection over; nothing here knows a widget.
//
// Colours are 0x00BBGGRR, red in the low byte.

#include <QColor>
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "programma/stato.h"

namespace velk {

class Disegno;

// The two map windows: the second (VELK_12_mappa_dx2) and the first (VELK_11_mappa_dx1).
enum class MappaDx { Dx2, Dx1 };

// Colour n (0 to 15) of the fixed palette of the label bars, as 0x00BBGGRR; a value outside
// the range is taken as its nearest end.
quint32 colorePalette(int n);
// The same as a colour of the screen.
QColor coloreQt(quint32 bbggrr);

// ---- the panel "Colori" ---------------------------------------------------------------------

enum GruppoStile {
    kPallinoPartenza,        // Frame1 "Colore Pallino di Partenza"
    kRaggioPartenza,         // Frame_dimCP "Dia cerchio Partenza"
    kSpessoreCerchioArrivo,  // Frame_Spes_Linea "Spess. linea cerchio arrivo"
    kRaggioArrivo,           // Frame_dimC "Dia cerchio Arrivo"
    kSpessoreLinea,          // Frame_dimL "Spessore Linea"
    kColoreCerchio,          // Frame_cerchio "Colore Cerchio partenza e arrivo"
    kPallinoCorrispondente,  // Frame_pallino "Pallino del corrispondente"
    kColoreLinea,            // Frame_linee "Linee"
    kNumeroGruppiStile
};

struct VoceStile {
    QString nome;     // the option button
    quint32 valore;   // a colour, or a size (the caption's number)
};

struct DescrizioneGruppoStile {
    QString cornice;     // the frame
    QString didascalia;  // its caption
    bool colori;         // colour swatches without caption; else the value is the caption
    std::vector<VoceStile> voci;
    int iniziale;        // the button selected when the window opens
};

const std::array<DescrizioneGruppoStile, kNumeroGruppiStile>& gruppiStile();

// The pair buttons of Frame2: the colours of the locators on air of the band overview.
struct CoppiaAltri {
    QString nome;
    QString didascalia;
    quint32 contorno;
    quint32 riempimento;
};
const std::array<CoppiaAltri, 7>& coppieAltri();

// What is selected on the panel: one button per group (-1 none), the check box "P. Pieno"
// (0 clear, 1 ticked, 2 grey) and the pair button of Frame2 (-1 none).
struct SceltaStile {
    std::array<int, kNumeroGruppiStile> voce{};
    int pieno = 1;
    int coppia = -1;

    // As the window opens.
    static SceltaStile iniziale();
    // The index of the button `nome` in `gruppo`, -1 when it has none of that name.
    static int indice(GruppoStile gruppo, const QString& nome);
};

// The selected buttons into the style: a group with no selected button, and "P. Pieno" in
// the grey state, leave their value as it was.
void leggi_opzioni_disegno(const SceltaStile& scelta, StileDisegnoMappa& stile);

// The preset buttons of the panel, and "Reset Col".
struct PresetStile {
    QString nome;
    QString didascalia;
    // The button each group gets, empty for a group left as it is; `coppia` likewise.
    std::array<QString, kNumeroGruppiStile> voci;
    QString coppia;
};
const std::vector<PresetStile>& presetStile();
// Selects the buttons of the preset `nome` (the first window's "big line" ends with radius
// 4). An unknown name, or "map 2", changes nothing.
void applicaPreset(const QString& nome, MappaDx finestra, SceltaStile& scelta);

// ---- the best-DX style ----------------------------------------------------------------------

// The window's opening look of the best DX (canvas line width 1, fill 0xFFFF).
void caricaStileDx(MappaDx finestra, Disegno& tela, StatoFinestraMappa& stato);

enum class ColoreDx { Nero, Verde, Rosso };
// "n", "v", "r": width 2 and the colour's style; the new caption of `DX_lin`.
QString DX_colore(ColoreDx colore, MappaDx finestra, Disegno& tela, StatoFinestraMappa& stato);
// "dx = 1": width 2 and 1 swap their styles; the new caption, none when the width is
// neither 1 nor 2.
std::optional<QString> DX_lin(Disegno& tela, StatoFinestraMappa& stato);
// "DX only" ticked or cleared: cleared puts the width back to 1. The caption `DX_lin` takes,
// none when it keeps its own.
std::optional<QString> check_DXonly(bool spuntato, MappaDx finestra, Disegno& tela);
// "rst dx": the default best-DX look; the new caption of `DX_lin`.
QString reset_dx(MappaDx finestra, Disegno& tela, StatoFinestraMappa& stato);

// ---- leader line ----------------------------------------------------------------------------

// The button `no_line` pressed: its caption and colour swap and the toggle follows the
// caption; any caption other than "NO line" and "SI line" leaves everything as it is.
// Returns whether something changed.
bool no_line(QString& didascalia, QColor& sfondo, int& traccia_linea_etichetta);

// ---- field lines ----------------------------------------------------------------------------

// "Field": the field edges of the Europe maps ("Map 1" to "map 3") in blue, one pixel wide,
// the canvas line width kept. Other maps get no lines; the second window leaves the width at
// 1 there, the first leaves it as it was. Returns whether lines were drawn.
bool linee_campi(int mappa, MappaDx finestra, Disegno& tela);

}  // namespace velk
