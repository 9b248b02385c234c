// The two map windows driven through their controls: the opening state, the map choice and
// the map reset, the field lines, the style panel and its presets, the best-DX buttons, the
// labels and the call label (buttons, bars, dragging), the lists, the foreign calls, capture,
// save, print, and the way back to the statistics window.

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStringListModel>
#include <QTest>

#include "cartella_programma.h"
#include "maps/finestra_mappa_dx1.h"
#include "maps/finestra_mappa_dx2.h"
#include "maps/tela_mappa.h"
#include "platform/files.h"
#include "programma/costruzione.h"
#include "strumenti_esterni.h"

namespace velk {
namespace {

// Drives the two map windows through their own controls and checks what they leave in widgets, in
// the window's stato(), and in the program state held in p.ctx.prg. Each test gets a fresh
// fixture. It sets a month and a contest title, which appear in the window titles and in the
// proposed call-label text. It registers both windows by kNome so dx1() and dx2() can load and
// show them, and it points VELK_PRINT_PDF at a temporary folder whose files are counted as prints.
// Dialog answers are queued on p.ui before the click that opens the dialog, and p.ui.shown()
// records each dialog. kRossoChiaro is the light red the buttons carry while their option is off.
const QColor kRossoChiaro(255, 128, 128);

class FinestreMappaTest : public ::testing::Test {
protected:
    // The month and title must be set before any window is loaded, because the titles checked
    // later, such as "contest VeLK", are built when a window opens.
    void SetUp() override
    {
        p.meseAssegnato(QStringLiteral("GENNAIO 2026"));
        p.ctx.prg.mese.titolo_contest = QStringLiteral("VeLK");
        p.ctx.finestre.registra<FinestraMappaDx2>(FinestraMappaDx2::kNome);
        p.ctx.finestre.registra<FinestraMappaDx1>(FinestraMappaDx1::kNome);
        qputenv("VELK_PRINT_PDF", pdf.path().toUtf8());
    }
    // qputenv changes the environment of the whole test process, so the variable is removed to
    // keep it from reaching other tests.
    void TearDown() override { qunsetenv("VELK_PRINT_PDF"); }

    // Showing the window matters: isVisible() is false for any widget whose window was never
    // shown, so the visibility checks below depend on this call.
    FinestraMappaDx2* dx2()
    {
        auto* w = p.ctx.finestre.carica<FinestraMappaDx2>(FinestraMappaDx2::kNome);
        w->show();
        return w;
    }
    FinestraMappaDx1* dx1()
    {
        auto* w = p.ctx.finestre.carica<FinestraMappaDx1>(FinestraMappaDx1::kNome);
        w->show();
        return w;
    }
    // Only files count, listed by name, so the size of this list is the number of prints made
    // since SetUp.
    QStringList stampe() const { return QDir(pdf.path()).entryList(QDir::Files); }

    // The fixture's program: its context holds the window registry and the program state, and p.ui
    // stands in for the dialogs.
    test::ProgrammaConMenu p;
    test::CartellaTemporanea pdf;
};

// Pins the second window's opening state: its geometry, the picture and drawing defaults, which
// panels and labels are hidden, and the texts and colours of its buttons.
TEST_F(FinestreMappaTest, AperturaSecondaFinestra)
{
    FinestraMappaDx2* w = dx2();
    EXPECT_EQ(w->windowTitle(), "R I V U R - VELK  mappe di modulo DX 2  -     contest VeLK");
    EXPECT_EQ(w->objectName(), "VELK_12_mappa_dx2");
    EXPECT_EQ(w->Frame_grafica->size(), QSize(1018, 554));
    EXPECT_EQ(w->Picture1->geometry(), QRect(0, 7, 805, 521));
    ASSERT_EQ(w->opzioniMappa.size(), 7u);
    EXPECT_TRUE(w->opzioniMappa[0]->isChecked());
    EXPECT_EQ(w->opzioniMappa[2]->text(), "map 3");
    EXPECT_EQ(w->Picture1->immagine(), immagineCartina(Cartina::EuropaDefault));
    EXPECT_EQ(w->Picture1->disegno().DrawWidth, 1);
    EXPECT_EQ(w->Picture1->disegno().FillColor, 0xFFFFu);
    EXPECT_EQ(w->stato().colore_linea_dx, 0xFF0000u);
    EXPECT_EQ(w->stato().colore_cerchio_dx, 0xFF0000u);
    EXPECT_EQ(w->stato().raggio_cerchio_dx, 2);
    EXPECT_TRUE(w->Frame_colori->isHidden());
    EXPECT_TRUE(w->nome_call->isHidden());
    for (QLabel* l : w->dx1) EXPECT_TRUE(l->isHidden());
    for (QLabel* l : w->etichetteCampi) EXPECT_TRUE(l->isHidden());
    EXPECT_EQ(w->no_line->text(), "NO line");
    EXPECT_EQ(sfondo(w->no_line), kRossoChiaro);
    EXPECT_EQ(w->no_label->text(), "No label");
    EXPECT_EQ(sfondo(w->no_label), kRossoChiaro);
    // Label buttons 0 to 19 start light red; buttons 20 to 23 are compared with a
    // default-constructed QColor instead.
    for (int n = 0; n < 24; ++n) EXPECT_EQ(sfondo(w->comandiEtichette[n]), n < 20 ? kRossoChiaro : QColor()) << n;
    EXPECT_EQ(w->comandiEtichette[9]->text(), "L 10");
    EXPECT_EQ(w->comandiEtichette[10]->text(), "L11");
    EXPECT_FALSE(w->Esteri_call->isEnabled());
    EXPECT_FALSE(w->DX_lin->isEnabled());
    EXPECT_EQ(w->DX_lin->text(), "dx = 1");
    EXPECT_TRUE(w->Lista_partecipanti->isVisible());
    EXPECT_TRUE(w->Lista_DX->isHidden());
    EXPECT_EQ(sfondo(w->Lista_par), QColor(128, 255, 128));
    EXPECT_EQ(w->frequenza->currentText(), "144");
    EXPECT_EQ(w->frequenza->count(), 10);
    EXPECT_TRUE(w->Check_tutti->isChecked());
    EXPECT_TRUE(w->Check_part->isChecked());
    EXPECT_TRUE(w->pieno->isChecked());
    EXPECT_FALSE(w->check_DXonly->isChecked());
    EXPECT_TRUE(w->soloDX->isHidden());
    for (QRadioButton* r : w->coppie) EXPECT_FALSE(r->isChecked());
    EXPECT_FALSE(w->modografica->isEnabled());
    EXPECT_TRUE(w->ModoTesto->isEnabled());
    EXPECT_EQ(w->caselleCampi[13]->objectName(), "totali_qso");
    EXPECT_EQ(w->barreCall[EtichettaCall::VScroll1]->maximum(), 500);
    // VScroll1 holds the call label's y: setting it to 100 puts the label at y 100, and 448
    // matches the y that res_pos_label restores.
    EXPECT_EQ(w->barreCall[EtichettaCall::VScroll1]->value(), 448);
    // Opening a window zeroes this flag, as the next test shows by setting it to 1 first.
    EXPECT_EQ(p.ctx.prg.mappe.traccia_linea_etichetta, 0);
    // The style stays empty until the first reading.
    EXPECT_EQ(w->stato().stile.raggio_cerchio_partenza, 0);
    // Reading the panel copies its checked buttons into stato().stile; until then the radius is
    // still 0.
    w->leggi_opzioni_disegno_dx2();
    EXPECT_EQ(w->stato().stile.raggio_cerchio_partenza, 3);
    EXPECT_EQ(w->stato().stile.colore_pallino_corrispondente, 0xFF00u);
}

// The first window has nine maps, its own list labels and its own call-bar range (661, starting at
// 480).
TEST_F(FinestreMappaTest, AperturaPrimaFinestra)
{
    p.ctx.prg.mappe.traccia_linea_etichetta = 1;
    FinestraMappaDx1* w = dx1();
    EXPECT_EQ(w->windowTitle(), "R I V U R - VELK  mappe di Statistiche DX  -     contest VeLK");
    ASSERT_EQ(w->opzioniMappa.size(), 9u);
    EXPECT_TRUE(w->opzioniMappa[0]->isChecked());
    EXPECT_EQ(w->opzioniMappa[8]->text(), "map 9");
    EXPECT_EQ(w->Picture1->immagine(), immagineCartina(Cartina::EuropaDefault));
    EXPECT_EQ(w->stato().colore_cerchio_dx, 0xFFu);
    EXPECT_EQ(w->stato().raggio_partecipanti_dx1, 4);
    // The 1 set before opening is gone, so opening the first window clears the label-line flag.
    EXPECT_EQ(p.ctx.prg.mappe.traccia_linea_etichetta, 0);
    EXPECT_EQ(w->no_line->text(), "NO line");
    EXPECT_EQ(w->no_label->text(), "No label");
    EXPECT_TRUE(w->nome_call->isHidden());
    EXPECT_EQ(w->Frame2->title(), "Altri");
    EXPECT_EQ(w->esegui->text(), "Show no reset");
    EXPECT_EQ(w->Lista_par->text(), "QSO");
    EXPECT_EQ(sfondo(w->Lista_par), QColor(255, 255, 192));
    EXPECT_EQ(w->ListDX->text(), "solo dx");
    EXPECT_EQ(w->Partecipanti->text(), "Solo Partecip.");
    EXPECT_EQ(w->frequenza->itemText(7), "50M");
    EXPECT_EQ(w->barreCall[EtichettaCall::VScroll1]->maximum(), 661);
    EXPECT_EQ(w->barreCall[EtichettaCall::VScroll1]->value(), 480);
    EXPECT_FALSE(w->Option14->isChecked());
    // These two options write the participant radius straight into p.ctx.prg.mappe.dx1, without
    // any reading step.
    w->Option11->click();
    EXPECT_EQ(p.ctx.prg.mappe.dx1.raggio_partecipanti_dx1, 5);
    w->Option14->click();
    EXPECT_EQ(p.ctx.prg.mappe.dx1.raggio_partecipanti_dx1, 3);
}

// Picking a map swaps the picture and wipes what was drawn; the Circle calls add an element so
// that the wipe can be seen.
TEST_F(FinestreMappaTest, SceltaEResetDellaMappa)
{
    FinestraMappaDx2* w = dx2();
    w->opzioniMappa[3]->click();
    EXPECT_EQ(w->Picture1->immagine(), immagineCartina(Cartina::Mondo));
    w->Picture1->Circle({10, 10}, 2, 0);
    w->opzioniMappa[4]->click();
    EXPECT_EQ(w->Picture1->immagine(), immagineCartina(Cartina::ItaliaNord));
    EXPECT_TRUE(w->Picture1->disegno().elementi().empty());
    // "reset map" on Map 5: Map 1 selected, the default picture shown.
    w->Picture1->Circle({10, 10}, 2, 0);
    w->resetta->click();
    EXPECT_TRUE(w->opzioniMappa[0]->isChecked());
    EXPECT_EQ(w->Picture1->immagine(), immagineCartina(Cartina::EuropaDefault));
    EXPECT_TRUE(w->Picture1->disegno().elementi().empty());
    // After "cattura" too.
    w->cattura->click();
    // A capture replaces the picture with a grab, so the picture no longer equals the default map
    // until reset.
    EXPECT_NE(w->Picture1->immagine(), immagineCartina(Cartina::EuropaDefault));
    w->resetta->click();
    EXPECT_EQ(w->Picture1->immagine(), immagineCartina(Cartina::EuropaDefault));

    FinestraMappaDx1* u = dx1();
    // The first window's nine options in order, checked one click at a time against the picture
    // each one loads.
    const Cartina attese[9] = {Cartina::EuropaPolitica,   Cartina::EuropaCampiRossi, Cartina::EuropaItalia,
                               Cartina::SvizzeraStradale, Cartina::EuropaCampi,      Cartina::SvizzeraRilievo,
                               Cartina::EuropaOvest,      Cartina::Svizzera,         Cartina::EuropaCentrale};
    for (int k = 0; k < 9; ++k) {
        u->opzioniMappa[k]->click();
        EXPECT_EQ(u->Picture1->immagine(), immagineCartina(attese[k])) << k;
    }
}

// Field lines on map index 1 with Nome_FLD checked: ten elements, the preset width 2 kept, and
// every field label shown.
TEST_F(FinestreMappaTest, LineeDeiCampi)
{
    FinestraMappaDx1* w = dx1();
    w->opzioniMappa[1]->click();
    w->Nome_FLD->setChecked(true);
    w->Picture1->disegno().DrawWidth = 2;
    w->linee->click();
    EXPECT_EQ(w->Picture1->disegno().elementi().size(), 10u);
    EXPECT_EQ(w->Picture1->disegno().DrawWidth, 2);
    for (QLabel* l : w->etichetteCampi) EXPECT_TRUE(l->isVisible()) << l->objectName().toStdString();
    EXPECT_EQ(w->Label_JN->pos(), QPoint(216, 216));
    // "Show" hides the names again.
    w->illustra->click();
    for (QLabel* l : w->etichetteCampi) EXPECT_TRUE(l->isHidden());
    EXPECT_TRUE(w->Picture1->disegno().elementi().empty());
    // Off the Europe maps nothing is drawn; the first window keeps the width.
    for (int k : {4, 5, 6}) {
        w->opzioniMappa[k]->click();
        w->linee->click();
        EXPECT_TRUE(w->Picture1->disegno().elementi().empty());
        EXPECT_EQ(w->Picture1->disegno().DrawWidth, 2);
    }
    // The second window on Map 4 leaves the width at 1, so "dx = 1" then goes to width 2.
    FinestraMappaDx2* v = dx2();
    v->opzioniMappa[3]->click();
    v->Picture1->disegno().DrawWidth = 3;
    // The second window's line action on its option 3 sets the width to 1 whatever it was before
    // (3 here).
    v->linee2->trigger();
    EXPECT_EQ(v->Picture1->disegno().DrawWidth, 1);
    // DX_lin is enabled only while "DX only" is checked; one click from width 1 shows "2".
    v->check_DXonly->click();
    EXPECT_TRUE(v->DX_lin->isEnabled());
    v->DX_lin->click();
    EXPECT_EQ(v->DX_lin->text(), "2");
}

// The style panel toggles with colori_linee, and OK_chiudi also hides it.
TEST_F(FinestreMappaTest, PannelloColoriEPreset)
{
    FinestraMappaDx1* w = dx1();
    w->colori_linee->click();
    EXPECT_TRUE(w->Frame_colori->isVisible());
    w->colori_linee->click();
    EXPECT_TRUE(w->Frame_colori->isHidden());
    w->colori_linee->click();
    w->OK_chiudi->click();
    EXPECT_TRUE(w->Frame_colori->isHidden());
    // A map option leaves the panel's buttons alone.
    w->opzioniMappa[4]->click();
    // Clicking a map option leaves the style buttons as they were, while map option 0 loses its
    // check because only one option stays checked.
    EXPECT_TRUE(w->bottoniStile[kPallinoPartenza][3]->isChecked());
    EXPECT_FALSE(w->opzioniMappa[0]->isChecked());
    // The "big line" preset checks the fourth arrival-radius button and the third pair option
    // together.
    w->preset[6]->click();  // "big line"
    EXPECT_EQ(w->preset[6]->text(), "big line");
    EXPECT_TRUE(w->bottoniStile[kRaggioArrivo][3]->isChecked());  // Opt_DC4 in the first window
    EXPECT_TRUE(w->coppie[2]->isChecked());
    EXPECT_EQ(w->coppie[2]->objectName(), "Opt_nerros");
    w->pieno->setChecked(false);
    // Reading turns button index 3 into radius 4, and the unchecked "pieno" into fill style 1, in
    // the program's dx1 state.
    w->leggi_opzioni_disegno_dx1();
    EXPECT_EQ(p.ctx.prg.mappe.dx1.stile.raggio_cerchio_arrivo, 4);
    EXPECT_EQ(p.ctx.prg.mappe.dx1.stile.spessore_linea, 2);
    EXPECT_EQ(p.ctx.prg.mappe.dx1.stile.stile_riempimento, 1);
    // The first window's style outlives it; its panel opens as designed again.
    w->usci->click();
    // Loading after usci gives a new object. Its stato() still reports radius 4, while its panel
    // shows button 1 and "pieno" checked, so the panel is not rebuilt from the stored style.
    FinestraMappaDx1* u = dx1();
    EXPECT_NE(u, w);
    EXPECT_EQ(u->stato().stile.raggio_cerchio_arrivo, 4);
    EXPECT_TRUE(u->bottoniStile[kRaggioArrivo][1]->isChecked());
    EXPECT_TRUE(u->pieno->isChecked());
}

// DX_rosso sets both the DX style and the line width. Checking "DX only" twice leaves DX_lin
// showing the bare width "1" rather than the opening "dx = 1", and only reset_dx restores that
// text and the colour.
TEST_F(FinestreMappaTest, StileDxELineaEtichetta)
{
    FinestraMappaDx2* w = dx2();
    w->DX_rosso->click();
    EXPECT_EQ(w->DX_lin->text(), "2");
    EXPECT_EQ(w->Picture1->disegno().DrawWidth, 2);
    w->check_DXonly->click();
    w->check_DXonly->click();
    EXPECT_EQ(w->DX_lin->text(), "1");
    EXPECT_FALSE(w->DX_lin->isEnabled());
    EXPECT_EQ(w->stato().colore_linea_dx, 0xFFu);
    EXPECT_EQ(w->stato().raggio_cerchio_dx, 5);
    w->reset_dx->click();
    EXPECT_EQ(w->DX_lin->text(), "dx = 1");
    EXPECT_EQ(w->stato().colore_linea_dx, 0xFF0000u);

    // no_line flips its text, the program flag and its colour from light red to green together.
    w->no_line->click();
    EXPECT_EQ(w->no_line->text(), "SI line");
    EXPECT_EQ(p.ctx.prg.mappe.traccia_linea_etichetta, 1);
    EXPECT_EQ(sfondo(w->no_line), QColor(128, 255, 128));

    // The first window's lists switch "DX only".
    FinestraMappaDx1* u = dx1();
    // Opening the first window zeroes the flag again, but the second window's button still reads
    // "SI line".
    EXPECT_EQ(p.ctx.prg.mappe.traccia_linea_etichetta, 0);
    EXPECT_EQ(w->no_line->text(), "SI line");
    u->Picture1->disegno().DrawWidth = 2;
    // ListDX switches on "DX only", swaps the participant list for the DX list and turns green;
    // Lista_par undoes all of this and puts the width back to 1 from the 2 set just before.
    u->ListDX->click();
    EXPECT_TRUE(u->check_DXonly->isChecked());
    EXPECT_TRUE(u->DX_lin->isEnabled());
    EXPECT_TRUE(u->Lista_DX->isVisible());
    EXPECT_TRUE(u->Lista_partecipanti->isHidden());
    EXPECT_EQ(sfondo(u->ListDX), QColor(128, 255, 128));
    u->Lista_par->click();
    EXPECT_FALSE(u->check_DXonly->isChecked());
    EXPECT_EQ(u->Picture1->disegno().DrawWidth, 1);
    EXPECT_EQ(u->DX_lin->text(), "1");
    EXPECT_EQ(sfondo(u->ListDX), kRossoChiaro);
}

TEST_F(FinestreMappaTest, EtichetteEBarre)
{
    FinestraMappaDx1* w = dx1();
    // The selected row is " 9122HB HB9AAA      DL1ZZZ". Label button 0 copies its call as a
    // 12-character field, so the label reads "HB9AAA" followed by six spaces.
    w->modello_DX->setStringList({QStringLiteral(" 9122HB HB9AAA      DL1ZZZ")});
    w->Lista_DX->setCurrentIndex(w->modello_DX->index(0, 0));
    w->comandiEtichette[0]->click();
    EXPECT_TRUE(w->dx1[0]->isVisible());
    EXPECT_EQ(w->dx1[0]->text(), "HB9AAA      ");
    EXPECT_EQ(sfondo(w->comandiEtichette[0]), QColor(0, 255, 0));

    const QString prima = w->dx1[12]->text();
    // Background bar value 12 turns labels 12 to 22 red and label 23 yellow, leaves dx1[0] light
    // green, and changes no text.
    w->barreEtichette[EtichetteMappa::VScrol_sfo_label_dx]->setValue(12);
    for (int i = 12; i <= 22; ++i) EXPECT_EQ(sfondo(w->dx1[i]), QColor(255, 0, 0)) << i;
    EXPECT_EQ(w->dx1[12]->text(), prima);
    EXPECT_EQ(sfondo(w->dx1[23]), QColor(255, 255, 0));
    EXPECT_EQ(sfondo(w->dx1[0]), QColor(128, 255, 128));
    // VScroll2 is the point size of every label, and Reset_label_SX puts it back to 7.
    w->barreEtichette[EtichetteMappa::VScroll2]->setValue(20);
    for (QLabel* l : w->dx1) EXPECT_EQ(l->font().pointSizeF(), 20);
    w->Reset_label_SX->click();
    EXPECT_EQ(w->barreEtichette[EtichetteMappa::VScroll2]->value(), 7);
    EXPECT_EQ(w->dx1[23]->font().pointSizeF(), 7);
    // HScroll3 sets the x of label 5 directly, 40 here.
    w->barreEtichette[EtichetteMappa::HScroll3]->setValue(40);
    EXPECT_EQ(w->dx1[5]->x(), 40);
    w->trasparente_SX->click();
    EXPECT_FALSE(w->dx1[0]->autoFillBackground());
    w->resetta_sfondo_label->click();
    EXPECT_TRUE(w->dx1[0]->autoFillBackground());
    w->Nascondi_tutte_label->click();
    EXPECT_TRUE(w->dx1[0]->isHidden());
    w->Visualizza_tutte_label->click();
    for (QLabel* l : w->dx1) EXPECT_TRUE(l->isVisible());
}

// Dropping a label stores its new top-left so that it ends up centred on the drop point. A drop
// over another label, or outside the canvas, stores nothing.
TEST_F(FinestreMappaTest, TrascinamentoDelleEtichette)
{
    FinestraMappaDx2* w = dx2();
    w->Visualizza_tutte_label->click();
    QLabel* l = w->dx1[0];
    const QPoint pressione = l->rect().center();
    // Released over the canvas at (400, 300): centred there.
    QTest::mousePress(l, Qt::RightButton, {}, pressione);
    // mapFrom takes Picture1 coordinates, so Picture1 must be an ancestor of the labels. A 400,300
    // drop gives a left of 400 minus half the label width.
    QTest::mouseRelease(l, Qt::RightButton, {}, l->mapFrom(w->Picture1, QPoint(400, 300)));
    const QSizeF d = l->size();
    EXPECT_EQ(w->etichette().dx1[0].left, 400 - d.width() / 2);
    EXPECT_EQ(w->etichette().dx1[0].top, 300 - d.height() / 2);
    // Released over another label: nothing happens.
    const QPointF dove(w->etichette().dx1[0].left, w->etichette().dx1[0].top);
    QTest::mousePress(l, Qt::LeftButton, {}, l->rect().center());
    QTest::mouseRelease(l, Qt::LeftButton, {}, l->mapFrom(w->Picture1, w->dx1[5]->geometry().center()));
    EXPECT_EQ(QPointF(w->etichette().dx1[0].left, w->etichette().dx1[0].top), dove);
    // The call label drops the same way.
    w->no_label->click();
    QTest::mousePress(w->nome_call, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_TRUE(w->nome_call->isVisible());
    QTest::mouseRelease(w->nome_call, Qt::LeftButton, {}, w->nome_call->mapFrom(w->Picture1, QPoint(100, 50)));
    EXPECT_EQ(w->etichettaCall().etichetta.left, 100 - w->nome_call->width() / 2.0);
    // Outside the canvas: nothing.
    const double prima = w->etichettaCall().etichetta.left;
    QTest::mousePress(w->nome_call, Qt::LeftButton, {}, QPoint(2, 2));
    // x 900 lies past the canvas width of 805, so the stored left must not change.
    QTest::mouseRelease(w->nome_call, Qt::LeftButton, {}, w->nome_call->mapFrom(w->Picture1, QPoint(900, 50)));
    EXPECT_EQ(w->etichettaCall().etichetta.left, prima);
}

// The call label: shown and hidden by no_label, its text from an input dialog, its position and
// colours from its own bars and reset buttons.
TEST_F(FinestreMappaTest, EtichettaCall)
{
    FinestraMappaDx2* w = dx2();
    w->no_label->click();
    EXPECT_TRUE(w->nome_call->isVisible());
    EXPECT_EQ(w->no_label->text(), "SI label");
    w->no_label->click();
    // After two clicks the button reads "NO label", not the opening "No label".
    EXPECT_EQ(w->no_label->text(), "NO label");
    EXPECT_TRUE(w->nome_call->isHidden());
    p.ui.queue(QStringLiteral("Trofeo di gennaio"));
    w->scrivi_label->click();
    ASSERT_FALSE(p.ui.shown().empty());
    EXPECT_EQ(p.ui.shown().back().title, "Label del grafico");
    EXPECT_EQ(p.ui.shown().back().text, " Scrivi la label   (*) per uscire");
    // The proposed text is the contest title, two spaces and the month set in SetUp.
    EXPECT_EQ(p.ui.shown().back().proposed, "VeLK  GENNAIO 2026");
    EXPECT_EQ(w->nome_call->text(), "Trofeo di gennaio");
    EXPECT_TRUE(w->nome_call->isVisible());
    EXPECT_EQ(p.ctx.prg.mese.scrivi_etichette, 1);
    // Writing a label sets the scrivi_etichette flag and moves the label to 382,480, with HScroll2
    // following at 382.
    EXPECT_EQ(w->barreCall[EtichettaCall::HScroll2]->value(), 382);
    EXPECT_EQ(w->nome_call->pos(), QPoint(382, 480));
    // A "cancel" answer keeps the previous text.
    p.ui.queue(QStringLiteral("cancel"));
    w->scrivi_label->click();
    EXPECT_EQ(w->nome_call->text(), "Trofeo di gennaio");
    // Resetting the position clears the flag and puts the label back at 200,448, with the
    // text-colour bar at 9.
    w->res_pos_label->click();
    EXPECT_EQ(p.ctx.prg.mese.scrivi_etichette, 0);
    EXPECT_EQ(w->nome_call->pos(), QPoint(200, 448));
    EXPECT_EQ(w->barreCall[EtichettaCall::VSscol_col_car_nomecall]->value(), 9);
    // Background bar 14 gives yellow; Reset_col_nomecall gives the opening pale yellow again.
    w->barreCall[EtichettaCall::VScrol_sfo_nomecall]->setValue(14);
    EXPECT_EQ(sfondo(w->nome_call), QColor(255, 255, 0));
    w->Reset_col_nomecall->click();
    EXPECT_EQ(sfondo(w->nome_call), QColor(255, 255, 192));
    w->barreCall[EtichettaCall::VScroll1]->setValue(100);
    EXPECT_EQ(w->nome_call->y(), 100);
}

TEST_F(FinestreMappaTest, CallEsteri)
{
    FinestraMappaDx2* w = dx2();
    // The band name picks the file in the contest folder. scriviRighe returns 0 when the lines
    // were written.
    w->stato().categoria_mappa = QStringLiteral("2HB");
    // The statistics write the name with another case.
    ASSERT_EQ(scriviRighe(p.ctx.prg.percorsi.cartella_trofeo + "/2HB Solo i call esteri.est",
                          {"DL1AAA      ", "F5BBB       ", "F5BBB       ", "OE3CCC      "}),
              0);
    w->Esteri_call->setEnabled(true);
    // The button starts disabled, so it is enabled by hand. The four lines give three labels: the
    // repeated F5BBB is dropped and the padding trimmed, and no dialog appears.
    w->Esteri_call->click();
    EXPECT_EQ(w->dx1[0]->text(), "DL1AAA");
    EXPECT_EQ(w->dx1[1]->text(), "F5BBB");
    EXPECT_EQ(w->dx1[2]->text(), "OE3CCC");
    EXPECT_EQ(sfondo(w->dx1[5]), QColor(255, 0, 0));
    EXPECT_TRUE(p.ui.shown().empty());
    // A band without a foreign-calls file.
    w->stato().categoria_mappa = QStringLiteral("47H");
    w->Esteri_call->click();
    EXPECT_TRUE(p.ui.anyContains(" il file dei call esteri non esiste"));
    EXPECT_EQ(w->dx1[0]->text(), "DL1AAA");
}

TEST_F(FinestreMappaTest, PartecipantiNelleEtichette)
{
    FinestraMappaDx1* w = dx1();
    // Only the two 432M rows match the chosen frequency, so HB9BBB on 144M is skipped and HB9CCC
    // takes label 1.
    p.ctx.prg.liste.partecipanti = {"HB9AAA      JN47AA 3HB 432M", "HB9BBB      JN47AA 2HB 144M",
                                    "HB9CCC      JN46AA 3HB 432M"};
    p.ctx.prg.liste.numero_partecipanti = 3;
    w->frequenza->setCurrentText(QStringLiteral("432"));
    w->scrivi_part->click();
    EXPECT_EQ(w->dx1[0]->text(), "HB9AAA");
    EXPECT_EQ(w->dx1[1]->text(), "HB9CCC");
}

TEST_F(FinestreMappaTest, CatturaSalvaStampa)
{
    FinestraMappaDx2* w = dx2();
    // Lets pending events run so the shown window is laid out before it is printed or grabbed.
    QCoreApplication::processEvents();
    // "Stampa" before a capture: the bare map, landscape.
    p.ui.queue(QStringLiteral("no"));
    w->stampa_picture->click();
    EXPECT_TRUE(stampe().isEmpty());
    p.ui.queue(QStringLiteral("yes"));
    w->stampa_picture->click();
    ASSERT_EQ(stampe().size(), 1);
    EXPECT_EQ(p.ui.shown().back().title, w->windowTitle());

    w->cattura->click();
    // The capture has the size of Frame_grafica (1018x554), not of Picture1 (805x521).
    EXPECT_EQ(w->Picture1->immagine().size(), QSize(1018, 554));
    // "salva": a bitmap of the captured picture, the extension added, in the contest folder.
    p.ui.queue(QStringLiteral("cattura_dx2"));
    w->salva_cattura->click();
    const QString bmp = p.ctx.prg.percorsi.cartella_trofeo + "/cattura_dx2.bmp";
    ASSERT_TRUE(QFileInfo::exists(bmp));
    EXPECT_EQ(QImage(bmp).size(), QSize(1018, 554));
    EXPECT_EQ(p.ui.shown().back().kind, "save");
    EXPECT_EQ(p.ui.shown().back().title, p.ctx.prg.percorsi.cartella_trofeo);
    // Cancelled: nothing written, nothing said.
    const size_t dialoghi = p.ui.shown().size();
    p.ui.queue(QStringLiteral("cancel"));
    w->salva_cattura->click();
    EXPECT_EQ(p.ui.shown().size(), dialoghi + 1);

    // The first window prints itself whole on a landscape page.
    FinestraMappaDx1* u = dx1();
    QCoreApplication::processEvents();
    // The first window prints without a question, so nothing is queued and the second file appears
    // at once.
    u->stampa_qso->click();
    const QStringList fatte = stampe();
    ASSERT_EQ(fatte.size(), 2);
    // The page shapes are checked only where pdftoppm can turn the PDFs into images: wider than
    // tall means landscape.
    if (test::programmaPresente("pdftoppm")) {
        const QImage pagina = test::paginaPdf(pdf(fatte[1]));
        EXPECT_GT(pagina.width(), pagina.height());
        const QImage prima = test::paginaPdf(pdf(fatte[0]));
        EXPECT_GT(prima.width(), prima.height());
    }
}

// Every way out of a map window (usci, the title-bar close and the "&esci" menu) removes the
// window from the registry and shows the statistics window again.
TEST_F(FinestreMappaTest, UscitaVersoLaStatistica)
{
    FinestraMappaDx2* w = dx2();
    w->opzioniMappa[4]->click();
    w->usci->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(p.ctx.finestre.caricata(FinestraMappaDx2::kNome), nullptr);
    QWidget* s = p.ctx.finestre.caricata(QStringLiteral("VELK_09_statistica"));
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->isVisible());
    EXPECT_EQ(s->windowTitle(), "R I V U R  VELK - Statistiche  - contest VeLK");
    // Opened again: the opening values.
    FinestraMappaDx2* v = dx2();
    EXPECT_TRUE(v->opzioniMappa[0]->isChecked());
    // The title bar's close leaves the same way.
    s->hide();
    v->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(p.ctx.finestre.caricata(FinestraMappaDx2::kNome), nullptr);
    EXPECT_TRUE(s->isVisible());
    // The menu "&esci" too, in the first window.
    FinestraMappaDx1* u = dx1();
    s->hide();
    u->esci->trigger();
    EXPECT_TRUE(s->isVisible());
}

// Only the second window builds the "transalpino" action; triggering it shows an instruction
// message, and the first window's pointer stays null.
TEST_F(FinestreMappaTest, MenuTransalpino)
{
    FinestraMappaDx2* w = dx2();
    ASSERT_NE(w->transalpino, nullptr);
    w->transalpino->trigger();
    EXPECT_TRUE(p.ui.anyContains(" scegli 432 MHz poi 'show'. \r posizionati sul primo della lista"));
    EXPECT_EQ(dx1()->transalpino, nullptr);
}

}  // namespace
}  // namespace velk
