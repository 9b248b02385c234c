#pragma once
// One click of an entrant in a map window: his QSO map (a click in `Lista_partecipanti` or
// `Lista_DX`) or his best-DX map (the button "DX", or a click with "DX only" ticked), drawn
// into the canvas's drawing as plain data. The window hands over what its controls show and
// applies what the drawing writes back (captions, the field labels) through
// `ControlliMappaQso`.

#include <QPointF>
#include <QRectF>
#include <QString>
#include <optional>

#include "maps/mappa_qso.h"
#include "maps/mappa_qso_mappe.h"

namespace velk {

class Dialogs;
class Disegno;
struct Proiezione;

// The style of the best-DX map (the buttons "rst dx", "dx = 1", "n", "v", "r"); the width and
// fill colour are the canvas's own.
struct StileDx {
    quint32 colore_linea_dx = 0xFF0000;
    quint32 colore_cerchio_dx = 0xFF0000;
    int raggio_cerchio_dx = 2;
};

// What the window's controls show when the click comes.
struct ComandiMappaQso {
    int mappa = 0;  // `Option1` 1 ...; 0 none
    bool no_reset_map = false;  // `Check1` "NO reset map"
    bool dx_only = false;       // `check_DXonly` "DX only"
    bool solo_punti = false;    // `Check_line` "Solo Punti"
    bool field = false;         // `check_Field` "Field"
    bool nomi_field = false;    // `Nome_FLD` "Nomi field"
    bool locator_all = false;   // `Locator_all` "Locator" (first window)
    // The selected line of each visible list (empty when none is selected); nothing for a
    // hidden list.
    std::optional<QString> lista_partecipanti;
    std::optional<QString> lista_dx;
};

// The program-wide values the drawings read.
struct ContestoMappaQso {
    QString cartella_trofeo;
    // The call label holds the user's own text (`scrivi_etichette`).
    bool scrivi_etichette = false;
    // The leader line is switched on ("SI line").
    bool linea_etichetta_attiva = false;
};

// What the drawings change on the window besides the canvas.
class ControlliMappaQso {
public:
    virtual ~ControlliMappaQso() = default;
    // The nine field labels `Label_KO` ... `Label_JN`.
    virtual void nascondiEtichetteCampi() = 0;
    // Shows the nine and moves `Label_JN` to Left `jn.x()`, Top `jn.y()`.
    virtual void mostraEtichetteCampi(QPointF jn) = 0;
    virtual void scriviDxLin(const QString& caption) = 0;
    virtual void scriviMaxDx(const QString& testo) = 0;
    virtual void scriviSelezione(const CaptionSelezione& c) = 0;
    // The call label `nome_call`: whether it is shown, and its Left, Top, Width, Height.
    virtual bool nomeCallVisibile() const = 0;
    virtual QRectF nomeCall() const = 0;
};

// The drawings of one map window, with what they keep from one click to the next.
class MappaQso {
public:
    explicit MappaQso(MappaDx finestra) : finestra_(finestra) {}

    // `Lista_partecipanti_Click`: the style read from the panel, then the entrant's QSO map,
    // or his best DX when "DX only" is ticked. A trans-alpine file that cannot be written is
    // told through `dialogs` once the map is drawn.
    void disegnaQso(const ComandiMappaQso& c, const StileDisegnoMappa& stile, const StileDx& stile_dx,
                    const ContestoMappaQso& ctx, Disegno& d, ControlliMappaQso& w, Dialogs& dialogs);
    // `soloDX_Click`: the best DX, filled as the last QSO map read the panel (solid before).
    void disegnaMiglioreDx(const ComandiMappaQso& c, const StileDx& stile_dx, const ContestoMappaQso& ctx,
                           Disegno& d, ControlliMappaQso& w);

    // The leader line from the station drawn last to the call label (the label shown again).
    void lineaEtichetta(Disegno& d, const QRectF& etichetta, bool linea_attiva) const;

    const SelezioneMappa& selezione() const { return selezione_; }
    // The station point of the last drawing that placed one.
    std::optional<QPointF> stazione() const { return stazione_; }

private:
    // The entrant of the selected line and where the map places him.
    struct StazioneScelta {
        QString call;
        QString categoria;
        std::optional<QString> locatore;
        std::optional<QPointF> punto;
    };
    // Takes the selection and the entrant's locator; none when the entrants file cannot be read.
    std::optional<StazioneScelta> prendiStazione(const ComandiMappaQso& c, const Proiezione& p,
                                                 const ContestoMappaQso& ctx, ControlliMappaQso& w);
    // The opening of both drawings: the field labels hidden, the canvas cleared.
    void apertura(const ComandiMappaQso& c, Disegno& d, ControlliMappaQso& w) const;
    void etichettaCall(Disegno& d, QPointF stazione, const ContestoMappaQso& ctx, ControlliMappaQso& w) const;

    MappaDx finestra_;
    SelezioneMappa selezione_;
    std::optional<QPointF> stazione_;
    // The panel as the QSO map read it last: all 0 before the first reading.
    StileDisegnoMappa letto_;
};

}  // namespace velk
