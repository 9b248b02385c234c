// The map pane of the statistics window: the choice of map, the field lines and labels, the
// call and squares labels, the band map, the earlier squares command and a participant's QSOs.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>

#include "maps/tela_mappa.h"
#include "programma/contesto.h"
#include "programma/costruzione.h"
#include "programma/etichetta_cliccabile.h"
#include "statistics/finestra_statistica.h"
#include "statistics/mappa_statistica.h"

namespace velk {

namespace {

// The two parking places of the call label.
constexpr int kEtichettaBassa = 448;
// nome_call_Click switches the call label between these two heights, and res_pos_label_Click puts
// it back at the lower one.
constexpr int kEtichettaAlta = 30;

}  // namespace

// Gives the first checked of the seven map options, counted from 1. With none checked it gives map
// 4, the one resetta_Click selects.
int FinestraStatistica::mappaScelta() const
{
    for (int k = 0; k < 7; ++k)
        if (opzioniMappa[k]->isChecked()) return k + 1;
    return 4;
}

void FinestraStatistica::nascondiEtichetteCampi()
{
    for (QLabel* l : etichetteCampi) l->hide();
}

void FinestraStatistica::mostraEtichetteCampi()
{
    for (QLabel* l : etichetteCampi) l->show();
}

void FinestraStatistica::mostraConteggi(const std::array<long long, 13>& righe)
{
    for (int r = 0; r < 13; ++r) cella(Grid_field, r, 1, QString::number(righe[r]));
}

// Loads the map image. Field labels stay only on maps that mappaEuropa accepts, and the call label
// is hidden.
void FinestraStatistica::Option_Click(int mappa)
{
    Picture1->impostaImmagine(immagineCartina(cartinaMappa(mappa)));
    if (!mappaEuropa(mappa)) nascondiEtichetteCampi();
    nome_call->hide();
}

// Draws the field lines over the current drawing and shows the field labels only on a map
// mappaEuropa accepts with Nome_FLD checked.
void FinestraStatistica::linee_Click()
{
    const int mappa = mappaScelta();
    lineeCampiRiquadro(mappa, Picture1->disegno());
    Picture1->aggiorna();
    if (mappaEuropa(mappa) && Nome_FLD->isChecked()) mostraEtichetteCampi();
}

void FinestraStatistica::linee2_Click()
{
    linee_Click();
}

// The button text names the next action, and etichetta_call_attiva tells Lista_partecipanti_Click
// whether to show the label again.
void FinestraStatistica::no_label_Click()
{
    if (nome_call->isVisible()) {
        nome_call->hide();
        no_label->setText(QStringLiteral("SI label"));
        etichetta_call_attiva = 0;
    } else {
        nome_call->show();
        no_label->setText(QStringLiteral("NO label"));
        etichetta_call_attiva = 1;
    }
}

void FinestraStatistica::nome_call_Click()
{
    // The label moves through VScroll1's value, which VScroll1_Change copies to its y; a label at
    // any other height stays put.
    if (nome_call->y() == kEtichettaBassa) VScroll1->setValue(kEtichettaAlta);
    else if (nome_call->y() == kEtichettaAlta) VScroll1->setValue(kEtichettaBassa);
}

void FinestraStatistica::squares_collegati_Click()
{
    squares_collegati->hide();
}

void FinestraStatistica::resetta_Click()
{
    nascondiEtichetteCampi();
    Picture1->Cls();
    // Option_Click(4) runs only when map 4 was not checked already; the map 4 image is loaded
    // again below either way.
    if (!opzioniMappa[3]->isChecked()) {
        opzioniMappa[3]->setChecked(true);
        Option_Click(4);
    }
    Picture1->impostaImmagine(immagineCartina(cartinaMappa(4)));
    nome_call->hide();
    // squares_collegati hides itself when clicked; the reset brings it back.
    squares_collegati->show();
}

void FinestraStatistica::Reset_Click()
{
    resetta_Click();
}

// Draws the chosen frequency's band map over the current drawing. The counters and squares caption
// show zeros before the draw and the result after. The participants list is replaced only when the
// result carries one, and squares_old is only ever enabled here.
void FinestraStatistica::esegui_Click()
{
    List1->clear();
    List2->clear();
    OpzioniBandaMappa o;
    o.mappa = mappaScelta();
    o.locatori = Check_tutti->isChecked();
    o.partecipanti = Check_part->isChecked();
    o.squares = check_squares->isChecked();
    o.campi = check_Field->isChecked();
    o.nomiCampi = Nome_FLD->isChecked();
    // The counts start at 0 before the first pass.
    mostraConteggi(ConteggioCampi().righeGriglia());
    squares_collegati->setText(didascaliaSquares(ConteggioCampi()));
    const EsitoBandaMappa e = disegnaBandaMappa(prg_.percorsi.cartella_trofeo, prg_.mese.mese_contest,
                                                frequenza->currentText(), o, Picture1->disegno());
    Picture1->aggiorna();
    if (!e.titolo.isEmpty()) titolo->setText(e.titolo);
    mostraConteggi(e.conteggi.righeGriglia());
    squares_collegati->setText(didascaliaSquares(e.conteggi));
    if (e.partecipanti) {
        Lista_partecipanti->clear();
        Lista_partecipanti->addItems(*e.partecipanti);
    }
    if (e.abilitaSquaresOld) squares_old->setEnabled(true);
    if (e.squaresAnno) squares_old->setText(*e.squaresAnno);
    if (e.etichetteCampi) mostraEtichetteCampi();
    if (!e.messaggio.isEmpty()) ctx_.ui.msgBox(e.messaggio);
}

void FinestraStatistica::esegui2_Click()
{
    esegui_Click();
}

// Unlike esegui_Click, clears the drawing and the field labels first.
void FinestraStatistica::illustra_Click()
{
    nascondiEtichetteCampi();
    Picture1->Cls();
    esegui_Click();
}

void FinestraStatistica::squares_old_Click()
{
    titolo->setText(QStringLiteral("Square in"));
    const EsitoSquaresPrecedenti e = disegnaSquaresPrecedenti(
        prg_.percorsi.cartella_trofeo, prg_.mese.mese_contest, frequenza->currentText(), mappaScelta(),
        Picture1->disegno());
    Picture1->aggiorna();
    // Counters and caption change only when the result has a caption; illustra is enabled and the
    // message shown either way.
    if (!e.didascalia.isEmpty()) {
        mostraConteggi(e.conteggi.righeGriglia());
        squares_collegati->setText(e.didascalia);
    }
    illustra->setEnabled(true);
    if (e.completo) impostaSfondo(squares_old, colori::kVerde);
    if (!e.messaggio.isEmpty()) ctx_.ui.msgBox(e.messaggio);
}

// Draws the selected participant's QSOs; without a selection nothing happens. With Check1 checked
// the drawing is kept and the new one overlaid.
void FinestraStatistica::Lista_partecipanti_Click()
{
    QListWidgetItem* voce = Lista_partecipanti->currentItem();
    if (!voce) return;
    nascondiEtichetteCampi();
    if (etichetta_call_attiva == 1) nome_call->show();
    if (!Check1->isChecked()) Picture1->Cls();
    OpzioniPartecipante o;
    o.mappa = mappaScelta();
    o.soloPunti = Check_line->isChecked();
    o.campi = check_Field->isChecked();
    o.nomiCampi = Nome_FLD->isChecked();
    const bool scritta = prg_.mese.scrivi_etichette != 0;
    // A guide line to the label is drawn only when the label is visible and no text was written
    // with scrivi_label_Click; the label's geometry says where.
    o.lineaEtichetta = !nome_call->isHidden() && !scritta;
    o.etichetta = QRectF(nome_call->geometry());
    const EsitoPartecipante e = disegnaPartecipante(prg_.percorsi.cartella_trofeo, voce->text(), o, Picture1->disegno());
    Picture1->aggiorna();
    // A written label keeps its text; otherwise it shows the call with a blank on each side.
    if (!scritta) nome_call->setText(QLatin1Char(' ') + e.call + QLatin1Char(' '));
    if (e.etichetteCampi) mostraEtichetteCampi();
    if (!e.messaggio.isEmpty()) ctx_.ui.msgBox(e.messaggio);
}

void FinestraStatistica::HScroll2_Change()
{
    nome_call->move(HScroll2->value(), nome_call->y());
}

void FinestraStatistica::VScroll1_Change()
{
    nome_call->move(nome_call->x(), VScroll1->value());
}

void FinestraStatistica::res_pos_label_Click()
{
    // The label returns to x 200 at the lower height and the scroll bars follow. Clearing
    // scrivi_etichette lets participant clicks write the call again.
    nome_call->move(200, kEtichettaBassa);
    HScroll2->setValue(200);
    VScroll1->setValue(kEtichettaBassa);
    prg_.mese.scrivi_etichette = 0;
}

void FinestraStatistica::scrivi_label_Click()
{
    // The default text is the first five characters of the contest title, two blanks and the
    // month.
    const std::optional<QString> testo =
        ctx_.ui.inputBox(QStringLiteral(" Scrivi la label   (*) per uscire"), QStringLiteral("Label del grafico"),
                         prg_.mese.titolo_contest.left(5) + QStringLiteral("  ") + prg_.mese.mese_contest);
    // Cancel or "*" leaves the label as it is.
    if (!testo || *testo == QLatin1String("*")) return;
    nome_call->setText(*testo);
    nome_call->show();
    // From now on participant clicks keep this text and draw no guide line, until
    // res_pos_label_Click.
    prg_.mese.scrivi_etichette = 1;
}

}  // namespace velk
