// The statistics window on the fixture month: its load state, the band statistics on its
// labels and grids, the DX display, the listings of what is on air, the QSO statistics of a
// category, the hourly graph, capture, save and print, the DX buttons and the exit.

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include "cartella_programma.h"
#include "mese_statistica.h"
#include "platform/immagini.h"
#include "programma/costruzione.h"
#include "programma/etichetta_cliccabile.h"
#include "statistics/finestra_statistica.h"
#include "maps/tela_mappa.h"
#include "strumenti_esterni.h"

namespace velk {
namespace {

using test::kMeseStatistica;

class FinestraStatisticaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale::c());
        p.meseAssegnato(kMeseStatistica);
        p.ctx.prg.mese.titolo_contest = QStringLiteral("VeLK");
        test::copiaMeseStatistica(p.ctx.prg.percorsi.cartella_trofeo);
        p.ctx.finestre.registra<FinestraStatistica>(QStringLiteral("VELK_09_statistica"));
        w = qobject_cast<FinestraStatistica*>(p.ctx.finestre.carica(QStringLiteral("VELK_09_statistica")));
        w->show();
    }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }

    QString cella(QTableWidget* g, int r, int c) const { return g->item(r, c)->text(); }
    void clicca(QWidget* l) { QTest::mouseClick(l, Qt::LeftButton); }

    test::ProgrammaConMenu p;
    FinestraStatistica* w = nullptr;
};

TEST_F(FinestraStatisticaTest, StatoAlCaricamento)
{
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Statistica contest VeLK   GENNAIO 2026"));
    EXPECT_EQ(cella(w->Grid_estero, 8, 0), "ITA");
    EXPECT_EQ(cella(w->Grid_estero, 39, 0), "HB0");
    EXPECT_EQ(cella(w->Grid_estero, 55, 0), "altri");
    for (int r : {5, 54, 56, 57}) EXPECT_EQ(cella(w->Grid_estero, r, 0), "") << r;
    EXPECT_EQ(cella(w->Grid_estero, 0, 8), "   ");
    EXPECT_EQ(cella(w->Grid_svizzera, 10, 0), "Totale");
    EXPECT_EQ(w->Grid_estero->item(1, 0)->textAlignment(), int(Qt::AlignLeft | Qt::AlignVCenter));
    EXPECT_EQ(cella(w->Grid_field, 12, 0), "Totali");
    // Of the commands only "Calcola" and "esci" are shown.
    for (QPushButton* b : {w->trova, w->cattura_statistica, w->salva_statistica, w->stampa_statistica, w->mappa,
                           w->vai_al_dx, w->vai_al_dx2})
        EXPECT_TRUE(b->isHidden()) << b->objectName().toStdString();
    EXPECT_TRUE(w->calcola_qso->isVisible());
    EXPECT_TRUE(w->Usci->isVisible());
    EXPECT_EQ(w->totale_qso->text(), "0");
    EXPECT_TRUE(w->Grafico_orario->isHidden());
    EXPECT_TRUE(w->Frame_testo->isVisible());
    EXPECT_FALSE(w->modografica->isEnabled());
    EXPECT_FALSE(w->Modalita_grafica->isEnabled());
    EXPECT_TRUE(w->opzioniMappa[3]->isChecked());
    EXPECT_EQ(w->Picture1->immagine().size(), QSize(820, 611));
    EXPECT_TRUE(w->righe["2HB"].dx->text().isEmpty());
    // A DX label before the statistics: nothing happens.
    clicca(w->righe["2HB"].dx);
    EXPECT_TRUE(p.ui.shown().empty());
    w->vai_al_dx_Click();
    EXPECT_TRUE(p.ui.anyContains(" Devi eseguire la statistica prima di 'DX'"));
    w->vai_al_dx2_Click();
    EXPECT_TRUE(p.ui.anyContains(" Devi eseguire la statistica prima di 'DX2'"));
}

TEST_F(FinestraStatisticaTest, CalcolaRiempieLaFinestra)
{
    w->calcola_qso_Click();
    EXPECT_TRUE(p.ui.shown().empty());
    EXPECT_EQ(p.ctx.prg.mese.statistica_fatta, 1);
    const auto& r144 = w->righe["2HB"];
    EXPECT_EQ(r144.qso->text(), "13");
    EXPECT_EQ(r144.dx->text(), "1500");
    EXPECT_EQ(r144.qrb->text(), "6,919");
    EXPECT_EQ(r144.onair->text(), "12");
    EXPECT_EQ(r144.paesi->text(), "7");
    EXPECT_EQ(r144.loc->text(), "11");
    EXPECT_EQ(r144.sqr->text(), "9");
    EXPECT_EQ(r144.field->text(), "4");
    QStringList classi;
    for (QLabel* l : r144.classi) classi << l->text();
    EXPECT_EQ(classi, (QStringList{"4", "2", "0", "3", "1", "0", "3"}));
    EXPECT_EQ(w->righe["1HB"].classi[6]->objectName(), "piutremila");
    EXPECT_EQ(w->righe["1HB"].classi[6]->text(), "1");
    // No 432 MHz library: its labels keep their text.
    EXPECT_TRUE(w->righe["3HB"].qso->text().isEmpty());
    EXPECT_EQ(w->righe["24H"].qso->text(), "0");
    EXPECT_EQ(w->Tot_qso_5hb->text(), "3");
    EXPECT_EQ(w->Tot_onair_5hb->text(), "5");
    EXPECT_EQ(w->Tot_qrb_5hb->text(), "1,800");
    EXPECT_EQ(w->loc_onair_5hb_tot->text(), "3");
    // Grids: 144 MHz in column 1, 50 MHz in column 9.
    EXPECT_EQ(cella(w->Grid_svizzera, 9, 1), "2");
    EXPECT_EQ(cella(w->Grid_svizzera, 10, 1), "4");
    EXPECT_EQ(cella(w->Grid_estero, 3, 1), " 9");
    EXPECT_EQ(cella(w->Grid_estero, 4, 1), "2");
    EXPECT_EQ(cella(w->Grid_estero, 5, 1), "");
    EXPECT_EQ(cella(w->Grid_estero, 55, 1), "3");
    EXPECT_EQ(cella(w->Grid_estero, 7, 1), "1");  // F
    EXPECT_EQ(cella(w->Grid_estero, 3, 9), " 4");
    EXPECT_EQ(cella(w->Grid_estero, 47, 9), "1");  // EA8
    EXPECT_EQ(cella(w->Grid_estero, 3, 2), "");    // 432 MHz not counted
    EXPECT_EQ(w->Grid_estero->item(3, 1)->textAlignment(), int(Qt::AlignCenter));
    for (QPushButton* b : {w->trova, w->cattura_statistica, w->salva_statistica, w->mappa}) {
        EXPECT_TRUE(b->isVisible()) << b->objectName().toStdString();
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    }
    EXPECT_TRUE(w->stampa_statistica->isVisible());
    EXPECT_FALSE(w->stampa_statistica->isEnabled());
    EXPECT_TRUE(w->vai_al_dx->isVisible());
    EXPECT_TRUE(w->banda_qso->isVisible());
    EXPECT_TRUE(w->testo_sfondo->text().startsWith("XA  144 "));

    // Who made the DX: the message, the label white afterwards.
    clicca(r144.dx);
    EXPECT_TRUE(p.ui.anyContains(
        " Il proprietario del DX in 144 Mhz è  HB9AAA  JN47AA  che ha collegato  K1ABC nel locator FN42AA  qrb =  1500"));
    EXPECT_EQ(sfondo(r144.dx), colori::kBianco);
    // The 24 GHz label has a display of its own.
    w->righe["24H"].dx->setText("0");
    clicca(w->righe["24H"].dx);
    EXPECT_TRUE(p.ui.anyContains(" Il proprietario del DX in 24 Ghz è  "));

    // The DX buttons now open the map windows.
    w->vai_al_dx_Click();
    QWidget* dx = p.ctx.finestre.caricata("VELK_11_mappa_dx1");
    ASSERT_NE(dx, nullptr);
    EXPECT_TRUE(dx->isVisible());
    EXPECT_EQ(dx->windowTitle(), "R I V U R - VELK  mappe di Statistiche DX  -     contest VeLK");
    EXPECT_FALSE(w->isVisible());
}

// A stopped run (locators without the band's ranking) says why and leaves the commands hidden.
TEST_F(FinestraStatisticaTest, CalcolaInterrotto)
{
    QFile::remove(p.ctx.prg.percorsi.cartella_trofeo + "/4HB/4HB Classifica Mensile 1K3 gennaio 2026.cla");
    w->calcola_qso_Click();
    EXPECT_TRUE(p.ui.anyContains(" Attenzione non è stata trovata la classifica 4HB del mese attuale GENNAIO 2026"));
    EXPECT_TRUE(w->mappa->isHidden());
    EXPECT_EQ(p.ctx.prg.mese.statistica_fatta, 0);
    EXPECT_EQ(w->righe["2HB"].qso->text(), "13");
    EXPECT_FALSE(p.ui.ended());
}

TEST_F(FinestraStatisticaTest, ElenchiOnAir)
{
    w->calcola_qso_Click();
    const auto& r1k3 = w->righe["4HB"];
    clicca(r1k3.field);
    EXPECT_TRUE(w->Lista_sqr_fld_loc->isVisible());
    ASSERT_EQ(w->Lista_sqr_fld_loc->count(), 2);
    EXPECT_EQ(w->Lista_sqr_fld_loc->item(1)->text(), "JO");
    EXPECT_EQ(w->Text1->text(), "5");
    EXPECT_EQ(sfondo(r1k3.field), colori::kGiallo);
    EXPECT_EQ(sfondo(r1k3.sqr), colori::kBianco);
    EXPECT_EQ(sfondo(r1k3.didascalia), colori::kRosso);
    clicca(r1k3.loc);
    EXPECT_EQ(w->Lista_sqr_fld_loc->count(), 4);
    EXPECT_EQ(sfondo(r1k3.field), colori::kBianco);
    EXPECT_EQ(sfondo(r1k3.loc), colori::kGiallo);
    // Another band's listing marks its own row too.
    clicca(w->righe["2HB"].field);
    EXPECT_EQ(sfondo(w->righe["2HB"].didascalia), colori::kRosso);
    EXPECT_EQ(sfondo(r1k3.didascalia), colori::kRosso);
    clicca(w->righe["2HB"].didascalia);
    EXPECT_TRUE(w->Lista_sqr_fld_loc->isHidden());
    EXPECT_EQ(sfondo(w->righe["2HB"].didascalia), colori::kBianco);
    // 24 GHz and 50 MHz list their own fields; 24 GHz has no library: the row turns white.
    clicca(w->righe["1HB"].field);
    EXPECT_EQ(w->Lista_sqr_fld_loc->count(), 3);
    clicca(w->righe["24H"].field);
    EXPECT_TRUE(w->Lista_sqr_fld_loc->isHidden());
    EXPECT_EQ(sfondo(w->righe["24H"].didascalia), colori::kBianco);
    // A click on the list hides it and clears the 1296 row.
    clicca(r1k3.sqr);
    w->Lista_sqr_fld_loc_Click();
    EXPECT_TRUE(w->Lista_sqr_fld_loc->isHidden());
    EXPECT_EQ(sfondo(r1k3.didascalia), colori::kBianco);
}

TEST_F(FinestraStatisticaTest, QsoDiUnaCategoria)
{
    w->calcola_qso_Click();
    w->banda_qso->setEditText("2HB");
    w->trova_Click();
    EXPECT_EQ(w->qso_svizzera->text(), "3");
    EXPECT_EQ(w->qso_estero->text(), "8");
    EXPECT_EQ(w->totale_qso->text(), "11");
    EXPECT_EQ(w->dopi->text(), "2");
    EXPECT_EQ(cella(w->Grid_estero, 5, 8), "QSO");
    EXPECT_EQ(cella(w->Grid_estero, 9, 8), "2");   // DL
    EXPECT_EQ(cella(w->Grid_estero, 52, 8), "2");  // GI
    EXPECT_EQ(cella(w->Grid_estero, 55, 8), "8");
    EXPECT_EQ(cella(w->Grid_estero, 54, 8), "");
    EXPECT_EQ(w->Grid_estero->item(0, 1)->background().color(), colori::kRosso);
    EXPECT_EQ(w->Grid_estero->item(20, 1)->background().color(), colori::kGiallo);
    EXPECT_EQ(w->Grid_estero->item(20, 2)->background().color(), colori::kBianco);
    // No entrants of the category: the message, the boxes emptied.
    w->banda_qso->setEditText("47H");
    w->trova_Click();
    EXPECT_TRUE(p.ui.anyContains(" Banda non Visualizzata"));
    EXPECT_TRUE(w->totale_qso->text().isEmpty());
}

TEST_F(FinestraStatisticaTest, GraficoOrario)
{
    p.ui.queue("*");
    w->Grafici_Click();
    EXPECT_TRUE(w->Grafico_orario->isVisible());
    EXPECT_EQ(w->Label29->text(), "Mese : ");
    p.ui.queue("");
    w->Grafici_Click();
    EXPECT_EQ(w->Label29->text(), "Mese : GENNAIO 2026");
    // No band chosen: only the reset.
    w->elabora_Click();
    EXPECT_TRUE(w->Frame_svizzera->isHidden());
    EXPECT_TRUE(w->Label_freq->text().isEmpty());
    w->Option144->setChecked(true);
    w->elabora_Click();
    EXPECT_EQ(w->tot->text(), "7");
    EXPECT_EQ(w->parte_cipanti->text(), "4");
    EXPECT_EQ(w->conteggi[0]->text(), "2");
    EXPECT_EQ(w->conteggi[4]->text(), "2");  // 2105 and 2230
    EXPECT_EQ(w->barre[4]->value(), 1);
    EXPECT_EQ(w->barre[0]->maximum(), 100);
    EXPECT_EQ(w->medie[0]->text(), ".5");
    EXPECT_EQ(w->medie[4]->text(), ".25");
    EXPECT_EQ(w->Label31->text(), "100");
    EXPECT_EQ(w->Label_freq->text(), "144  Mhz");
    w->Chiudi_Click();
    EXPECT_TRUE(w->Grafico_orario->isHidden());
    EXPECT_TRUE(w->Frame_svizzera->isVisible());
}

TEST_F(FinestraStatisticaTest, CatturaSalvaStampa)
{
    test::CartellaTemporanea pdf;
    qputenv("VELK_PRINT_PDF", pdf.path().toUtf8());
    w->calcola_qso_Click();
    w->cattura_statistica_Click();
    EXPECT_EQ(w->Picture1->immagine().size(), w->size());
    EXPECT_EQ(w->Picture1->size(), w->size());
    const QString bmp = p.dir("cattura");
    p.ui.queue(bmp);
    w->salva_statistica_Click();
    QImage letta(bmp + ".bmp");
    EXPECT_EQ(letta.size(), w->size());
    EXPECT_TRUE(w->stampa_statistica->isEnabled());
    p.ui.queue("no");
    w->stampa_statistica_Click();
    EXPECT_TRUE(QDir(pdf.path()).entryList(QDir::Files).isEmpty());
    p.ui.queue("yes");
    w->stampa_statistica_Click();
    const QStringList stampe = QDir(pdf.path()).entryList(QDir::Files);
    ASSERT_EQ(stampe.size(), 1);
    EXPECT_TRUE(p.ui.anyContains("Vuoi stampare l'immagine catturata?"));
    if (test::programmaPresente("pdftoppm")) {
        EXPECT_EQ(test::paginePdf(pdf(stampe[0])), 1);
        const QImage pagina = test::paginaPdf(pdf(stampe[0]));
        // The window is wider than tall: the page lies across.
        EXPECT_GT(pagina.width(), pagina.height());
    }
    qunsetenv("VELK_PRINT_PDF");
    // No picture: the save and the print say so.
    w->Picture1->impostaImmagine(QImage());
    const size_t prima = p.ui.shown().size();
    p.ui.queue(p.dir("vuota.bmp"));
    w->Salva_statistica2_Click();
    EXPECT_EQ(p.ui.shown().size(), prima + 2);
    EXPECT_FALSE(esisteFile(p.dir("vuota.bmp")));
    p.ui.queue("yes");
    w->Stampa_form_statistica2_Click();
    EXPECT_EQ(p.ui.shown().size(), prima + 4);
    // A save cancelled writes nothing; the client-area capture keeps the sizing.
    p.ui.queue("cancel");
    w->Salva_statistica2_Click();
    w->cattura_statistica2_Click();
    EXPECT_EQ(w->Picture1->immagine().size(), catturaAreaClient(w).size());
}

TEST_F(FinestraStatisticaTest, VisteEUscita)
{
    w->calcola_qso_Click();
    w->mappa_Click();
    EXPECT_TRUE(w->Frame_grafica->isVisible());
    EXPECT_TRUE(w->Frame_testo->isHidden());
    EXPECT_TRUE(w->modografica->isEnabled());
    EXPECT_FALSE(w->ModoTesto->isEnabled());
    EXPECT_EQ(w->Picture1->immagine().size(), QSize(820, 611));
    w->testo_Click();
    EXPECT_TRUE(w->Frame_testo->isVisible());
    EXPECT_FALSE(w->modografica->isEnabled());
    EXPECT_TRUE(w->ModoTesto->isEnabled());

    const QString trofeo = p.ctx.prg.percorsi.cartella_trofeo;
    p.dir.scrivi("Trofeo_VELK/a.mes", {"x"});
    p.dir.scrivi("Trofeo_VELK/2HB/b.mes", {"x"});
    p.ctx.prg.mese.statistica_fatta = 0;
    p.principale.hide();
    // Closing by the title bar leaves like "esci".
    w->close();
    EXPECT_FALSE(esisteFile(trofeo + "/a.mes"));
    EXPECT_TRUE(esisteFile(trofeo + "/2HB/b.mes"));
    EXPECT_EQ(p.ctx.prg.mese.statistica_fatta, 1);
    EXPECT_TRUE(p.principale.isVisible());
    EXPECT_EQ(p.ctx.finestre.caricata("VELK_09_statistica"), nullptr);
}

// The map pane: the map's picture, the call label's switch, places and text, the band map
// into the grid and the entrants list, a participant's drawing, the earlier squares command.
TEST_F(FinestraStatisticaTest, RiquadroMappe)
{
    w->calcola_qso_Click();
    w->opzioniMappa[6]->setChecked(true);
    w->mappa_Click();
    // The picture of the map selected.
    EXPECT_EQ(w->Picture1->immagine().size(), QSize(762, 495));
    w->opzioniMappa[0]->click();
    EXPECT_EQ(w->Picture1->immagine().size(), QSize(820, 514));
    w->Nome_FLD->setChecked(true);
    w->linee_Click();
    EXPECT_EQ(w->Picture1->disegno().elementi().size(), 10u);
    EXPECT_TRUE(w->etichetteCampi[0]->isVisible());
    w->opzioniMappa[1]->click();
    EXPECT_TRUE(w->etichetteCampi[0]->isVisible());
    w->opzioniMappa[4]->click();
    EXPECT_TRUE(w->etichetteCampi[0]->isHidden());

    // The call label: switched on and off, parked low and high, moved by the bars.
    EXPECT_TRUE(w->nome_call->isHidden());
    w->no_label_Click();
    EXPECT_TRUE(w->nome_call->isVisible());
    EXPECT_EQ(w->etichetta_call_attiva, 1);
    EXPECT_EQ(w->no_label->text(), "NO label");
    EXPECT_EQ(w->nome_call->pos(), QPoint(199, 448));
    clicca(w->nome_call);
    EXPECT_EQ(w->nome_call->y(), 30);
    EXPECT_EQ(w->VScroll1->value(), 30);
    clicca(w->nome_call);
    EXPECT_EQ(w->nome_call->y(), 448);
    w->VScroll1->setValue(300);
    clicca(w->nome_call);
    EXPECT_EQ(w->nome_call->y(), 300);
    w->HScroll2->setValue(800);
    EXPECT_EQ(w->nome_call->x(), 800);
    w->res_pos_label_Click();
    EXPECT_EQ(w->nome_call->pos(), QPoint(200, 448));
    EXPECT_EQ(w->HScroll2->value(), 200);
    p.ui.queue("cancel");
    w->scrivi_label_Click();
    EXPECT_EQ(p.ctx.prg.mese.scrivi_etichette, 0);
    p.ui.queue("*");
    w->scrivi_label_Click();
    EXPECT_EQ(p.ctx.prg.mese.scrivi_etichette, 0);
    EXPECT_TRUE(p.ui.shown().back().proposed.startsWith("VeLK  GENNAIO 2026"));
    p.ui.queue("Il mio testo");
    w->scrivi_label_Click();
    EXPECT_EQ(w->nome_call->text(), "Il mio testo");
    EXPECT_EQ(p.ctx.prg.mese.scrivi_etichette, 1);
    w->res_pos_label_Click();

    // The band map on Map 7 with the squares: counts, caption, the annual store.
    w->opzioniMappa[6]->click();
    w->Check_part->setChecked(true);
    w->check_squares->setChecked(true);
    w->illustra_Click();
    EXPECT_EQ(w->squares_collegati->text(), "Squares collegati = 6");
    EXPECT_EQ(cella(w->Grid_field, 7, 1), "4");
    EXPECT_EQ(cella(w->Grid_field, 12, 1), "6");
    EXPECT_EQ(w->titolo->text(), "Square in");
    EXPECT_EQ(w->squares_old->text(), "9");
    EXPECT_TRUE(esisteFile(p.ctx.prg.percorsi.cartella_trofeo + "/XA  144  Squares_anno_2026.ann"));
    ASSERT_EQ(w->Lista_partecipanti->count(), 4);
    // A participant: his station, QSOs and the leader line to the label.
    w->Lista_partecipanti->setCurrentRow(0);
    w->Lista_partecipanti_Click();
    EXPECT_EQ(w->nome_call->text(), " HB3BBB ");
    EXPECT_TRUE(w->nome_call->isVisible());
    EXPECT_EQ(w->Picture1->disegno().elementi().size(), 7u);
    // The earlier squares command: the button turns green.
    w->squares_old_Click();
    EXPECT_EQ(sfondo(w->squares_old), colori::kVerde);
    EXPECT_TRUE(w->squares_collegati->text().startsWith("squares collegati = "));
    // A band the maps do not know: a message, nothing drawn.
    w->frequenza->setEditText("145");
    const size_t disegnati = w->Picture1->disegno().elementi().size();
    w->esegui_Click();
    EXPECT_TRUE(p.ui.anyContains(" La banda '145' non è tra quelle delle mappe"));
    EXPECT_EQ(w->Picture1->disegno().elementi().size(), disegnati);
    // Reset: Map 4 with its picture, the drawing gone, the squares label shown.
    w->resetta_Click();
    EXPECT_TRUE(w->opzioniMappa[3]->isChecked());
    EXPECT_EQ(w->Picture1->immagine().size(), QSize(820, 611));
    EXPECT_TRUE(w->Picture1->disegno().elementi().empty());
    EXPECT_TRUE(w->squares_collegati->isVisible());
    clicca(w->squares_collegati);
    EXPECT_TRUE(w->squares_collegati->isHidden());
}

}  // namespace
}  // namespace velk
