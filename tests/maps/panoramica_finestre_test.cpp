// The band overview in the two map windows, driven through their controls: the lists, the
// title and counts, the label columns, "Esteri", the canvas as it shows, the entrants alone
// and the band kept by the first window across its openings.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QStringListModel>

#include "cartella_programma.h"
#include "contest/righe_categoria.h"
#include "contest/righe_librerie.h"
#include "maps/finestra_mappa_dx1.h"
#include "maps/finestra_mappa_dx2.h"
#include "maps/tela_mappa.h"

namespace velk {
namespace {

class PanoramicaFinestre : public ::testing::Test {
protected:
    void SetUp() override
    {
        p.meseAssegnato(QStringLiteral("GENNAIO 2026"));
        p.ctx.prg.mese.titolo_contest = QStringLiteral("VeLK");
        p.ctx.finestre.registra<FinestraMappaDx2>(FinestraMappaDx2::kNome);
        p.ctx.finestre.registra<FinestraMappaDx1>(FinestraMappaDx1::kNome);
        const QString trofeo = QStringLiteral("Trofeo_VELK/");
        p.dir.scrivi(trofeo + "2HB/2HB Statistica DX.cdx",
                     {rigaStatisticaDx("2HB", "HB9AAA", "JN36KM", "JO20AA", "DL1XX", "300"),
                      rigaStatisticaDx("2HB", "HB9BBB", "JN47AB", "IO91XA", "G4ABC", "900")});
        p.dir.scrivi(trofeo + "144loc_nodoppi.txt", {"JN45AB", "JN46CD", "IO91XA"});
        // HB9AAA stands alone in the east of the map, far from every locator on air.
        p.dir.scrivi(trofeo + "2HB/2HB partecipanti.par",
                     {rigaPartecipanti("HB9BBB", "JN47AB", "2HB", "144M"), rigaPartecipanti("HB9AAA", "KN09AA", "2HB", "144M")});
        p.dir.scrivi(trofeo + "144sqr_144.txt", {"JN45", "JN47"});
    }

    template <class F>
    F* apri()
    {
        auto* w = p.ctx.finestre.carica<F>(F::kNome);
        w->show();
        return w;
    }

    test::ProgrammaConMenu p;
};

TEST_F(PanoramicaFinestre, SecondaFinestraShow)
{
    auto* w = apri<FinestraMappaDx2>();
    w->frequenza->setCurrentText(QStringLiteral("144"));
    w->check_squares->setChecked(false);
    EXPECT_TRUE(w->Check_tutti->isChecked());
    EXPECT_TRUE(w->Check_part->isChecked());
    w->illustra->click();
    EXPECT_EQ(w->modello_DX->stringList(), (QStringList{"900 2HB HB9BBB      G4ABC", "300 2HB HB9AAA      DL1XX"}));
    EXPECT_EQ(w->modello_partecipanti->stringList(), (QStringList{"HB9AAA      2HB", "HB9BBB      2HB"}));
    EXPECT_EQ(w->titolo->text(), "Partecip. in");
    const auto casella = [&](const char* nome) { return w->findChild<QLineEdit*>(QLatin1String(nome))->text(); };
    EXPECT_EQ(casella("callJN"), "1");
    EXPECT_EQ(casella("callKN"), "1");
    EXPECT_EQ(casella("callIO"), "0");
    EXPECT_EQ(casella("totali_qso"), "2");
    EXPECT_TRUE(w->Esteri_call->isEnabled());
    EXPECT_EQ(w->dx1[0]->text(), " HB9BBB ");
    EXPECT_EQ(w->dx1[12]->text(), " G4ABC ");
    EXPECT_EQ(w->stato().categoria_mappa, "2HB");
    // Three locators and two entrants; the isolated entrant's disc is red at its centre.
    EXPECT_EQ(w->Picture1->disegno().elementi().size(), 5u);
    const QImage vista = w->Picture1->comeMostrata();
    // KN09AA on Map 1: (585 + 38 / 24, 399 - 19 x 9 - 18 / 24).
    EXPECT_EQ(vista.pixelColor(587, 227), QColor(Qt::red));

    // With "Squares": its title and counts are shown last.
    w->check_squares->setChecked(true);
    w->illustra->click();
    EXPECT_EQ(w->titolo->text(), "Square in");
    EXPECT_EQ(casella("callJN"), "2");
    EXPECT_EQ(casella("totali_qso"), "2");

    // "Partecip.": the entrants alone, yellow discs with red ones inside.
    w->Picture1->Cls();
    w->Partecipanti->click();
    EXPECT_EQ(w->titolo->text(), "Partecip. in");
    ASSERT_EQ(w->Picture1->disegno().elementi().size(), 4u);
    EXPECT_EQ(w->Picture1->disegno().elementi()[0].riempimento, 0xFFFFu);
}

// "Show" twice: the second starts from an empty canvas and empty lists.
TEST_F(PanoramicaFinestre, PrimaFinestraShowDueVolte)
{
    auto* w = apri<FinestraMappaDx1>();
    w->illustra->click();
    const auto elementi = w->Picture1->disegno().elementi();
    ASSERT_FALSE(elementi.empty());
    EXPECT_EQ(w->modello_partecipanti->stringList().size(), 2);
    w->illustra->click();
    EXPECT_EQ(w->Picture1->disegno().elementi(), elementi);
    EXPECT_EQ(w->modello_DX->stringList().size(), 2);
    EXPECT_EQ(w->modello_partecipanti->stringList().size(), 2);
    // "Show no reset" adds to the canvas.
    w->esegui->click();
    EXPECT_EQ(w->Picture1->disegno().elementi().size(), 2 * elementi.size());
}

// "Solo Partecip." before any band asks for one; the band of an overview outlives the window.
TEST_F(PanoramicaFinestre, PrimaFinestraSoloPartecipanti)
{
    auto* w = apri<FinestraMappaDx1>();
    p.ui.queue(QStringLiteral("ok"));
    w->Partecipanti->click();
    EXPECT_TRUE(p.ui.anyContains(QStringLiteral(" devi scegliere prima la banda di cui vedere i partecipanti")));
    EXPECT_TRUE(w->Picture1->disegno().elementi().empty());

    w->illustra->click();
    w->usci->click();
    w = apri<FinestraMappaDx1>();
    EXPECT_TRUE(w->Picture1->disegno().elementi().empty());
    w->opzioniMappa[7]->click();  // "Map 8"
    w->Partecipanti->click();
    // Both entrants on the Switzerland map: each a yellow disc of radius 4 and a red one of 3.
    ASSERT_EQ(w->Picture1->disegno().elementi().size(), 4u);
    EXPECT_EQ(w->Picture1->disegno().elementi()[1].raggio, 3);
    EXPECT_EQ(w->modello_partecipanti->stringList().size(), 2);
}

}  // namespace
}  // namespace velk
