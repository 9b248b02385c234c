// The map windows' shared commands: map choice, style, labels, lists, capture, print, exit.

#include <algorithm>

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStringListModel>

#include "contest/statistica_banda.h"
#include "maps/comandi_mappa.h"
#include "maps/tela_mappa.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/immagini.h"
#include "platform/stampa.h"
#include "programma/contesto.h"
#include "programma/costruzione.h"

namespace velk {

namespace {

// The button of the list on show gets the light green background, and the other list's button gets
// the light red one.
const QColor kRossoChiaro(255, 128, 128);
const QColor kVerdeChiaro(128, 255, 128);

}  // namespace

// Returns the 1-based position of the first checked map option, for example 3 when the third is
// checked. It returns 1 when none is checked, which matches the 1-based index Option_Click
// expects.
int ComandiMappa::mappaScelta() const
{
    for (size_t k = 0; k < opzioniMappa.size(); ++k)
        if (opzioniMappa[k]->isChecked()) return int(k) + 1;
    return 1;
}

// Each group's entry is the index of its last checked button, or -1 if none is checked. The
// tri-state pieno box maps to 1 when checked, 0 when unchecked and 2 when partly checked.
SceltaStile ComandiMappa::sceltaStile() const
{
    SceltaStile s;
    for (int g = 0; g < kNumeroGruppiStile; ++g) {
        s.voce[g] = -1;
        for (size_t i = 0; i < bottoniStile[g].size(); ++i)
            if (bottoniStile[g][i]->isChecked()) s.voce[g] = int(i);
    }
    const Qt::CheckState c = pieno->checkState();
    s.pieno = c == Qt::Checked ? 1 : c == Qt::Unchecked ? 0 : 2;
    for (size_t i = 0; i < coppie.size(); ++i)
        if (coppie[i]->isChecked()) s.coppia = int(i);
    return s;
}

// Only in-range indices check a button, so -1 or a too-large index leaves that group as it is. The
// pieno box is never written back.
void ComandiMappa::impostaSceltaStile(const SceltaStile& s)
{
    for (int g = 0; g < kNumeroGruppiStile; ++g)
        if (s.voce[g] >= 0 && s.voce[g] < int(bottoniStile[g].size())) bottoniStile[g][size_t(s.voce[g])]->setChecked(true);
    if (s.coppia >= 0 && s.coppia < int(coppie.size())) coppie[size_t(s.coppia)]->setChecked(true);
}

// Copies the style controls' current choice into stato_.stile, where the drawing commands read it.
void ComandiMappa::leggiOpzioniDisegno()
{
    leggi_opzioni_disegno(sceltaStile(), stato_.stile);
}

// ---- map, canvas, field lines -----------------------------------------------------------------

void ComandiMappa::nascondiEtichetteCampi()
{
    // The field labels are shown again only by linee_Click or by a band overview that reports
    // field labels.
    for (QLabel* l : etichetteCampi) l->hide();
}

void ComandiMappa::Option_Click(int mappa)
{
    // mappa is 1-based, and any value outside the list of maps is ignored.
    if (mappa < 1 || mappa > int(par_.cartine.size())) return;
    Picture1->impostaImmagine(immagineCartina(par_.cartine[size_t(mappa - 1)]));
}

void ComandiMappa::illustra_Click()
{
    // Empties the labels and the drawing, and in the Dx1 window both lists too, before running the
    // command, so the new result does not mix with the old one.
    nascondiEtichetteCampi();
    Picture1->Cls();
    if (par_.finestra == MappaDx::Dx1) {
        modello_DX->setStringList({});
        modello_partecipanti->setStringList({});
    }
    esegui_Click();
}

// Same as esegui_Click.
void ComandiMappa::esegui2_Click()
{
    esegui_Click();
}

void ComandiMappa::resetta_Click()
{
    nascondiEtichetteCampi();
    Picture1->Cls();
    // Option_Click is run only when the first map is not already selected. Its image is then
    // replaced by the initial map in any case.
    if (!opzioniMappa.front()->isChecked()) {
        opzioniMappa.front()->setChecked(true);
        Option_Click(1);
    }
    Picture1->impostaImmagine(immagineCartina(par_.cartinaIniziale));
}

// Same as resetta_Click.
void ComandiMappa::Reset_Click()
{
    resetta_Click();
}

void ComandiMappa::linee_Click()
{
    // The picture is repainted even when no lines were drawn. The field labels appear only when
    // lines were drawn and Nome_FLD is checked.
    const bool disegnate = velk::linee_campi(mappaScelta(), par_.finestra, Picture1->disegno());
    Picture1->aggiorna();
    if (!disegnate || !Nome_FLD->isChecked()) return;
    for (QLabel* l : etichetteCampi) l->show();
    // Label_JN is placed at a fixed point, independent of the other field labels.
    Label_JN->move(216, 216);
}

// Same as linee_Click.
void ComandiMappa::linee2_Click()
{
    linee_Click();
}

// ---- style ------------------------------------------------------------------------------------

void ComandiMappa::OK_chiudi_Click()
{
    Frame_colori->hide();
}

void ComandiMappa::colori_linee_Click()
{
    // Toggles the colour panel, and raises it so it lies over the other widgets when it opens.
    Frame_colori->setVisible(Frame_colori->isHidden());
    if (Frame_colori->isVisible()) Frame_colori->raise();
}

void ComandiMappa::preset_Click(const QString& nome)
{
    // The preset is applied to a copy of the current choice and then written back, so whatever the
    // preset does not change keeps its present value.
    SceltaStile s = sceltaStile();
    applicaPreset(nome, par_.finestra, s);
    impostaSceltaStile(s);
}

void ComandiMappa::mostraCaptionDxLin(const QString& testo)
{
    DX_lin->setText(testo);
}

void ComandiMappa::check_DXonly_Click()
{
    // DX_lin can be used only while the box is ticked. The caption changes only when
    // velk::check_DXonly returns one.
    const bool spuntato = check_DXonly->isChecked();
    DX_lin->setEnabled(spuntato);
    if (const auto c = velk::check_DXonly(spuntato, par_.finestra, Picture1->disegno())) mostraCaptionDxLin(*c);
}

void ComandiMappa::DX_lin_Click()
{
    if (const auto c = velk::DX_lin(Picture1->disegno(), stato_)) mostraCaptionDxLin(*c);
}

void ComandiMappa::DX_nero_Click()
{
    mostraCaptionDxLin(DX_colore(ColoreDx::Nero, par_.finestra, Picture1->disegno(), stato_));
}

void ComandiMappa::DX_verde_Click()
{
    mostraCaptionDxLin(DX_colore(ColoreDx::Verde, par_.finestra, Picture1->disegno(), stato_));
}

void ComandiMappa::DX_rosso_Click()
{
    mostraCaptionDxLin(DX_colore(ColoreDx::Rosso, par_.finestra, Picture1->disegno(), stato_));
}

void ComandiMappa::reset_dx_Click()
{
    mostraCaptionDxLin(velk::reset_dx(par_.finestra, Picture1->disegno(), stato_));
}

void ComandiMappa::no_line_Click()
{
    // The button's text and background go in by reference. They are applied only when
    // velk::no_line returns true, otherwise the button stays as it was.
    QString testo = no_line->text();
    QColor colore = sfondo(no_line);
    if (!velk::no_line(testo, colore, ctx_.prg.mappe.traccia_linea_etichetta)) return;
    no_line->setText(testo);
    impostaSfondo(no_line, colore);
}

// ---- capture, save, print, exit ----------------------------------------------------------------

void ComandiMappa::cattura_Click()
{
    // A null capture shows a message and leaves the canvas picture unchanged.
    const QImage copia = catturaAreaClient(this);
    if (copia.isNull()) {
        ctx_.ui.msgBox(QStringLiteral(" La finestra non si puo' catturare: non ha ancora un'immagine sullo schermo."),
                       Buttons::Ok, windowTitle(), Icon::Exclamation);
        return;
    }
    Picture1->impostaImmagine(copia);
}

void ComandiMappa::salva_cattura_Click()
{
    // The save dialog opens in the trophy folder. Cancelling, or giving an empty name, saves
    // nothing.
    const QString cartella = ctx_.prg.percorsi.cartella_trofeo;
    const std::optional<QString> nome = ctx_.ui.saveFileName(cartella, cartella, QStringLiteral("Bitmap|*.bmp"));
    if (!nome || nome->isEmpty()) return;
    // A name without a folder lies in the folder the dialog started in.
    const QString percorso = QDir(cartella).absoluteFilePath(nomeFileBitmap(*nome));
    const QString errore = salvaBitmap(Picture1->immagine(), percorso);
    // An empty error string means the bitmap was saved.
    if (!errore.isEmpty()) ctx_.ui.msgBox(errore, Buttons::Ok, windowTitle(), Icon::Exclamation);
}

void ComandiMappa::stampa_picture_Click()
{
    // Only an explicit No stops the print.
    if (ctx_.ui.msgBox(QStringLiteral("Vuoi stampare l'immagine catturata?"), Buttons::YesNo, windowTitle(),
                       Icon::Question) == Answer::No)
        return;
    const EsitoStampa e = stampaImmagine(ctx_.prg.percorsi.cartella_programma, Picture1->immagine(), windowTitle());
    if (!e.riuscita()) ctx_.ui.msgBox(e.errore, Buttons::Ok, windowTitle(), Icon::Exclamation);
}

void ComandiMappa::usci_Click()
{
    // The window is hidden and unloaded before the statistics window is loaded and shown, with the
    // contest title appended to its window title.
    hide();
    // Unloaded: the next opening starts from the opening values.
    ctx_.finestre.scarica(par_.nome);
    QWidget* statistica = ctx_.finestre.carica(QStringLiteral("VELK_09_statistica"));
    mostraFinestra(statistica);
    statistica->setWindowTitle(QStringLiteral("R I V U R  VELK - Statistiche  - contest ") + ctx_.prg.mese.titolo_contest);
}

void ComandiMappa::esci_Click()
{
    usci_Click();
}

void ComandiMappa::closeEvent(QCloseEvent* e)
{
    // The close is refused so that the window is hidden and unloaded through usci_Click instead of
    // being closed by Qt.
    e->ignore();
    usci_Click();
}

// ---- the 24 labels ------------------------------------------------------------------------------

void ComandiMappa::mostraEtichetta(QLabel* l, const EtichettaMappa& e)
{
    // Text and font are set only when they differ, so an unchanged label is not reset.
    if (l->text() != e.testo) l->setText(e.testo);
    QFont f(e.famiglia);
    f.setBold(e.grassetto);
    f.setPointSizeF(e.punti);
    if (l->font() != f) l->setFont(f);
    impostaColoreTesto(l, e.colore_testo);
    // A transparent label gets an empty QColor in place of its background colour.
    impostaSfondo(l, e.trasparente ? QColor() : e.sfondo);
    // The label is resized to its new text and font before being moved to the rounded model
    // position.
    l->adjustSize();
    l->move(qRound(e.left), qRound(e.top));
    l->setVisible(e.visibile);
}

void ComandiMappa::mostraEtichette()
{
    // Each of the 24 labels is shown together with the background of its command button.
    for (int i = 0; i < 24; ++i) {
        mostraEtichetta(dx1[i], etichette_.dx1[i]);
        impostaSfondo(comandiEtichette[i], etichette_.pulsanti[i]);
    }
    for (int b = 0; b < EtichetteMappa::kNumeroBarre; ++b) {
        // Blocks the bar's signals while the model value is set, so showing a value does not go
        // back through the change handler.
        const QSignalBlocker blocco(barreEtichette[b]);
        barreEtichette[b]->setValue(etichette_.valori[b]);
    }
}

void ComandiMappa::mostraEtichettaCall()
{
    mostraEtichetta(nome_call, call_.etichetta);
    no_label->setText(call_.didascalia_no_label);
    impostaSfondo(no_label, call_.sfondo_no_label);
    for (int b = 0; b < EtichettaCall::kNumeroBarre; ++b) {
        const QSignalBlocker blocco(barreCall[b]);
        barreCall[b]->setValue(call_.valori[b]);
    }
}

void ComandiMappa::impostaTestoEtichetta(int i, const QString& testo)
{
    // Indices outside 0–23 are ignored.
    if (i < 0 || i >= 24) return;
    etichette_.dx1[i].testo = testo;
    mostraEtichetta(dx1[i], etichette_.dx1[i]);
}

void ComandiMappa::impostaTestoCall(const QString& testo)
{
    call_.etichetta.testo = testo;
    mostraEtichetta(nome_call, call_.etichetta);
}

QString ComandiMappa::campoCallDxCorrente() const
{
    // With no current row in the DX list, an empty call field is passed on.
    const QModelIndex i = Lista_DX->currentIndex();
    return i.isValid() ? campoCallDx(i.data().toString()) : QString();
}

void ComandiMappa::Command_Click(int n)
{
    // Button n acts on the call field of the DX row currently selected.
    etichette_.Command_Click(n, campoCallDxCorrente());
    mostraEtichette();
}

void ComandiMappa::Visualizza_tutte_label_Click()
{
    etichette_.Visualizza_tutte_label_Click();
    mostraEtichette();
}

void ComandiMappa::Nascondi_tutte_label_Click()
{
    etichette_.Nascondi_tutte_label_Click();
    mostraEtichette();
}

void ComandiMappa::Reset_label_SX_Click()
{
    etichette_.Reset_label_SX_Click();
    mostraEtichette();
}

void ComandiMappa::Reset_label_DX_Click()
{
    etichette_.Reset_label_DX_Click();
    mostraEtichette();
}

void ComandiMappa::resetta_sfondo_label_Click()
{
    etichette_.resetta_sfondo_label_Click();
    mostraEtichette();
}

void ComandiMappa::trasparente_SX_Click()
{
    etichette_.trasparente_SX_Click();
    mostraEtichette();
}

void ComandiMappa::Trasparente_dx_Click()
{
    etichette_.Trasparente_dx_Click();
    mostraEtichette();
}

void ComandiMappa::barraEtichette_Change(EtichetteMappa::BarraEtichette barra)
{
    // The labels are redrawn only when the model reports that the bar changed something.
    if (etichette_.impostaBarra(barra, barreEtichette[barra]->value())) mostraEtichette();
}

// ---- the call label -----------------------------------------------------------------------------

void ComandiMappa::no_label_Click()
{
    // The call label is shown first. The line to it is drawn only when no_label_Click asks for it.
    const bool linea = call_.no_label_Click(ctx_.prg.mese.scrivi_etichette);
    mostraEtichettaCall();
    if (linea) linea_etichetta_call();
}

void ComandiMappa::scrivi_label_Click()
{
    // A cancelled input box gives an empty optional, which is still passed to scrivi_label.
    const std::optional<QString> testo = ctx_.ui.inputBox(
        QStringLiteral(" Scrivi la label   (*) per uscire"), QStringLiteral("Label del grafico"),
        EtichettaCall::testoProposto(ctx_.prg.mese.titolo_contest, ctx_.prg.mese.mese_contest));
    call_.scrivi_label(testo, ctx_.prg.mese.scrivi_etichette);
    mostraEtichettaCall();
}

void ComandiMappa::res_pos_label_Click()
{
    call_.res_pos_label_Click(ctx_.prg.mese.scrivi_etichette);
    mostraEtichettaCall();
}

void ComandiMappa::Reset_col_nomecall_Click()
{
    call_.Reset_col_nomecall_Click();
    mostraEtichettaCall();
}

void ComandiMappa::barraCall_Change(EtichettaCall::BarraCall barra)
{
    // The call label is redrawn only when the bar changed its model.
    if (call_.impostaBarra(barra, barreCall[barra]->value())) mostraEtichettaCall();
}

// ---- dragging a label -----------------------------------------------------------------------------

bool ComandiMappa::eventFilter(QObject* o, QEvent* e)
{
    // i is the label's position in dx1, or dx1's size when it is not there. Only the dx1 labels
    // and nome_call are handled here, and every other object goes to the base filter.
    auto* l = qobject_cast<QLabel*>(o);
    const int i = int(std::find(dx1.begin(), dx1.end(), l) - dx1.begin());
    if (!l || (l != nome_call && i >= 24)) return QMainWindow::eventFilter(o, e);
    // Pressing marks the label visible in its model and remembers it as the dragged one. The label
    // does not follow the mouse: only the release point matters.
    if (e->type() == QEvent::MouseButtonPress) {
        // Any button starts the drag; the label shows at once.
        if (l == nome_call) call_.etichetta.visibile = true;
        else etichette_.dx1[i].visibile = true;
        l->show();
        trascinata_ = l;
        l->setCursor(Qt::ClosedHandCursor);
        return true;
    }
    // A release counts only for the label that received the press.
    if (e->type() == QEvent::MouseButtonRelease && trascinata_ == l) {
        trascinata_ = nullptr;
        l->unsetCursor();
        // The release point is mapped from label to canvas coordinates. For example, a label at
        // (100, 50) released at (10, 5) gives (110, 55). The call label is passed as index -1.
        const QPointF punto = l->mapTo(Picture1, static_cast<QMouseEvent*>(e)->position());
        rilascioSullaTela(l == nome_call ? -1 : i, punto);
        return true;
    }
    return QMainWindow::eventFilter(o, e);
}

void ComandiMappa::rilascioSullaTela(int etichetta, QPointF punto)
{
    // Only a drop on the canvas itself counts: not over a label or the panel lying on it.
    const QPoint p = punto.toPoint();
    // A drop outside the canvas, or onto a widget lying on it, changes no position. The label
    // stays visible from the press.
    if (!Picture1->rect().contains(p) || Picture1->childAt(p)) return;
    if (etichetta < 0) {
        // The label's current size goes with the drop point to the model, which works out the new
        // position.
        call_.rilascia(punto, nome_call->size());
        mostraEtichettaCall();
    } else if (etichetta < 24) {
        etichette_.rilascia(etichetta, punto, dx1[etichetta]->size());
        mostraEtichette();
    }
}

// ---- lists ----------------------------------------------------------------------------------------

void ComandiMappa::Lista_par_Click()
{
    // Shows the participants list and hides the DX list. In the Dx1 window the DX-only box is
    // cleared to match.
    Lista_DX->hide();
    impostaSfondo(ListDX, kRossoChiaro);
    Lista_partecipanti->show();
    impostaSfondo(Lista_par, kVerdeChiaro);
    if (par_.finestra == MappaDx::Dx1) check_DXonly->setChecked(false);
}

void ComandiMappa::ListDX_Click()
{
    // Shows the DX list and hides the participants list. In the Dx1 window the DX-only box is
    // ticked to match.
    Lista_DX->show();
    impostaSfondo(ListDX, kVerdeChiaro);
    Lista_partecipanti->hide();
    impostaSfondo(Lista_par, kRossoChiaro);
    if (par_.finestra == MappaDx::Dx1) check_DXonly->setChecked(true);
}

void ComandiMappa::Lista_DX_Click()
{
    // A click in the DX list runs the same handler as the participants list.
    Lista_partecipanti_Click();
}

void ComandiMappa::Esteri_call_Click()
{
    // An empty path is treated as a missing file. A missing file gets its own message, and any
    // other non-zero error gets the general file message.
    const QString percorso = fileCallEsteri(ctx_.prg.percorsi.cartella_trofeo, stato_.categoria_mappa);
    QStringList righe;
    const int errore = percorso.isEmpty() ? err::file_non_trovato : leggiRighe(percorso, righe);
    if (err::mancante(errore)) {
        ctx_.ui.msgBox(QStringLiteral(" il file dei call esteri non esiste"));
        return;
    }
    if (errore != 0) {
        ctx_.ui.msgBox(messaggioOperazioneFile(QStringLiteral("leggere il file dei call esteri"), percorso, errore));
        return;
    }
    // Each distinct foreign call goes into the labels, which are then redrawn.
    etichette_.scriviEsteri(callEsteriDistinti(righe));
    mostraEtichette();
}

void ComandiMappa::transalpino_Click()
{
    // Gives instructions only; nothing is changed here.
    ctx_.ui.msgBox(QStringLiteral(" scegli 432 MHz poi 'show'. \r posizionati sul primo della lista e fai scorrere fino alla "
                                  "fine\r in questo modo si crea il file dei transalpini in automatico"));
}

}  // namespace velk
