// The band overview in the two map windows: the controls' state handed to the plain command,
// its result shown.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStringListModel>

#include "maps/comandi_mappa.h"
#include "maps/tela_mappa.h"
#include "programma/contesto.h"

namespace velk {

// The check boxes, the chosen map and the style pair are gathered into the options. The band
// values are copied out of stato_, possibly changed by the run, and stored back.
void ComandiMappa::panoramicaBanda(bool locatorAll)
{
    OpzioniPanoramica o;
    o.finestra = par_.finestra;
    o.mappa = mappaScelta();
    o.tutti = Check_tutti->isChecked();
    o.partecipanti = Check_part->isChecked();
    o.squares = check_squares->isChecked();
    o.field = check_Field->isChecked();
    o.nomiField = Nome_FLD->isChecked();
    o.locatorAll = locatorAll;
    o.coppia = sceltaStile().coppia;
    o.raggioPartecipanti = stato_.raggio_partecipanti_dx1;
    ValoriBanda banda = valoriBanda(stato_);
    const EsitoPanoramica e =
        eseguiPanoramica(ctx_.prg.percorsi.cartella_trofeo, frequenza->currentText(), o, banda, Picture1->disegno());
    conservaValoriBanda(banda, stato_);

    Picture1->aggiorna();
    // The DX list is always replaced. The participants list is replaced only when the result
    // carries one.
    modello_DX->setStringList(e.listaDx);
    if (e.listaPartecipanti) modello_partecipanti->setStringList(*e.listaPartecipanti);
    mostraConteggiPanoramica(e.titolo, e.contatori);
    if (e.etichetteCampi) {
        for (QLabel* l : etichetteCampi) l->show();
        // Label_JN goes to the point the result gives, while the other field labels are just
        // shown.
        Label_JN->move(*e.etichetteCampi);
    }
    // Each pair is a label index and its text, and indices outside 0–23 are ignored.
    for (const auto& [i, testo] : e.dx1) impostaTestoEtichetta(i, testo);
    // This can only enable the foreign-calls button, never disable it.
    if (e.abilitaEsteri) Esteri_call->setEnabled(true);
    // Each message gets its own box.
    for (const QString& m : e.messaggi) ctx_.ui.msgBox(m);
}

void ComandiMappa::partecipantiBanda()
{
    OpzioniPanoramica o;
    o.finestra = par_.finestra;
    o.mappa = mappaScelta();
    o.raggioPartecipanti = stato_.raggio_partecipanti_dx1;
    // The flag is set before the band values are built from stato_ and cleared afterwards, so only
    // this run sees 1. Unlike panoramicaBanda, the band values are not stored back.
    stato_.solo_partecipanti = 1;
    const EsitoSoloPartecipanti e = soloPartecipanti(ctx_.prg.percorsi.cartella_trofeo, frequenza->currentText(), o,
                                                     valoriBanda(stato_), Picture1->disegno());
    stato_.solo_partecipanti = 0;
    Picture1->aggiorna();
    modello_partecipanti->setStringList(e.listaPartecipanti);
    mostraConteggiPanoramica(e.titolo, e.contatori);
    if (!e.messaggio.isEmpty()) ctx_.ui.msgBox(e.messaggio);
}

void ComandiMappa::mostraConteggiPanoramica(const std::optional<QString>&, const std::optional<ConteggioCampi>&) {}

}  // namespace velk
