// The station drawings of the two map windows: what the controls show handed to the plain
// drawings, what they write shown again.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

#include "maps/comandi_mappa.h"
#include "maps/mappa_qso_disegno.h"
#include "maps/tela_mappa.h"
#include "programma/contesto.h"

namespace velk {

namespace {

// Carries out the drawing's requests on the widgets of one ComandiMappa window. It holds only a
// reference, so each handler builds it on the stack for a single call.
class ControlliFinestra : public ControlliMappaQso {
public:
    explicit ControlliFinestra(ComandiMappa& f) : f_(f) {}
    void nascondiEtichetteCampi() override
    {
        for (QLabel* l : f_.etichetteCampi) l->hide();
    }
    void mostraEtichetteCampi(QPointF jn) override
    {
        for (QLabel* l : f_.etichetteCampi) l->show();
        // All nine labels are shown first, then `Label_JN` is moved to the map's position, rounded
        // to whole pixels.
        f_.Label_JN->move(qRound(jn.x()), qRound(jn.y()));
    }
    void scriviDxLin(const QString& caption) override { f_.DX_lin->setText(caption); }
    void scriviMaxDx(const QString& testo) override { f_.max_DX->setText(testo); }
    void scriviSelezione(const CaptionSelezione& c) override
    {
        // Only the parts that are given are applied; an empty optional leaves that caption as it
        // is.
        if (c.nome_call) f_.impostaTestoCall(*c.nome_call);
        if (c.dx1_11) f_.impostaTestoEtichetta(11, *c.dx1_11);
        if (c.dx1_23) f_.impostaTestoEtichetta(23, *c.dx1_23);
    }
    bool nomeCallVisibile() const override { return f_.etichettaCall().etichetta.visibile; }
    QRectF nomeCall() const override
    {
        // Position and size come from different places: the position from the stored label state,
        // the size from the `nome_call` widget.
        const EtichettaMappa& e = f_.etichettaCall().etichetta;
        return {e.left, e.top, double(f_.nome_call->width()), double(f_.nome_call->height())};
    }

private:
    ComandiMappa& f_;
};

// The selected line of a visible list (empty when none is selected); nothing for a hidden one.
std::optional<QString> rigaScelta(const QListView* lista)
{
    // A hidden list gives nothing, while a visible list with no current row gives an empty string.
    // leggi_selezione_partecipante ignores a list only in the first case.
    if (lista->isHidden()) return std::nullopt;
    const QModelIndex i = lista->currentIndex();
    return i.isValid() ? i.data().toString() : QString();
}

}  // namespace

MappaQso& ComandiMappa::mappaQso()
{
    // Created on first use and then kept, so the selection, the last station point and the panel
    // style read last all carry over from one click to the next.
    if (!mappaQso_) mappaQso_ = std::make_shared<MappaQso>(par_.finestra);
    return *mappaQso_;
}

ComandiMappaQso ComandiMappa::comandiQso(bool locator_all) const
{
    ComandiMappaQso c;
    c.mappa = mappaScelta();
    c.no_reset_map = Check1->isChecked();
    c.dx_only = check_DXonly->isChecked();
    c.solo_punti = Check_line->isChecked();
    c.field = check_Field->isChecked();
    c.nomi_field = Nome_FLD->isChecked();
    c.locator_all = locator_all;
    c.lista_partecipanti = rigaScelta(Lista_partecipanti);
    c.lista_dx = rigaScelta(Lista_DX);
    return c;
}

void ComandiMappa::disegnaQsoStazione(bool locator_all)
{
    // Only this handler runs it; the best-DX handler does not, and that drawing fills from the
    // style the last QSO map stored.
    leggiOpzioniDisegno();
    ControlliFinestra w(*this);
    // The program settings are stored as integers; any non-zero value counts as switched on.
    const ContestoMappaQso contesto{ctx_.prg.percorsi.cartella_trofeo, ctx_.prg.mese.scrivi_etichette != 0,
                                    ctx_.prg.mappe.traccia_linea_etichetta != 0};
    mappaQso().disegnaQso(comandiQso(locator_all), stato_.stile,
                          {stato_.colore_linea_dx, stato_.colore_cerchio_dx, stato_.raggio_cerchio_dx}, contesto,
                          Picture1->disegno(), w, ctx_.ui);
    // Each handler refreshes the canvas after drawing so that the changes appear.
    Picture1->aggiorna();
}

void ComandiMappa::disegnaMiglioreDxStazione(bool locator_all)
{
    ControlliFinestra w(*this);
    const ContestoMappaQso contesto{ctx_.prg.percorsi.cartella_trofeo, ctx_.prg.mese.scrivi_etichette != 0,
                                    ctx_.prg.mappe.traccia_linea_etichetta != 0};
    mappaQso().disegnaMiglioreDx(comandiQso(locator_all),
                                 {stato_.colore_linea_dx, stato_.colore_cerchio_dx, stato_.raggio_cerchio_dx},
                                 contesto, Picture1->disegno(), w);
    Picture1->aggiorna();
}

void ComandiMappa::lineaEtichettaStazione()
{
    ControlliFinestra w(*this);
    // Draws nothing until some drawing has placed a station.
    mappaQso().lineaEtichetta(Picture1->disegno(), w.nomeCall(), ctx_.prg.mappe.traccia_linea_etichetta != 0);
    Picture1->aggiorna();
}

}  // namespace velk
