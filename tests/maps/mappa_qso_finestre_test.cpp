// The station drawings in the two map windows, driven through their controls.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QStringListModel>

#include "cartella_programma.h"
#include "contest/nomi_file.h"
#include "contest/righe_librerie.h"
#include "maps/finestra_mappa_dx1.h"
#include "maps/finestra_mappa_dx2.h"
#include "maps/mappa_qso_mappe.h"
#include "maps/proiezioni.h"
#include "maps/tela_mappa.h"
#include "platform/files.h"

namespace velk {
namespace {

// Builds one total-library line, always in category 3HB, and dereferences the result of
// rigaLibreriaTotale without a check.
QString qso(const QString& proprietario, const QString& call, const QString& locatore, const QString& punti)
{
    return *rigaLibreriaTotale(proprietario, call, locatore, QStringLiteral("3HB"), punti);
}

class MappaQsoFinestreTest : public ::testing::Test {
protected:
    // The ASSERTs stop the test if the entrants or library file cannot be written, so no test runs
    // against a missing file.
    void SetUp() override
    {
        p.meseAssegnato(QStringLiteral("GENNAIO 2026"));
        // Both windows are registered here so that finestra can load either one by its name.
        p.ctx.finestre.registra<FinestraMappaDx2>(FinestraMappaDx2::kNome);
        p.ctx.finestre.registra<FinestraMappaDx1>(FinestraMappaDx1::kNome);
        const QString t = p.ctx.prg.percorsi.cartella_trofeo;
        // HB9AAA's locator JN47AA is the point the tests expect for the station and for the start
        // of its lines.
        ASSERT_EQ(scriviRighe(filePartecipanti(t, "3HB"),
                              {rigaPartecipanti("HB9AAA", "JN47AA", "3HB", "432"),
                               rigaPartecipanti("I1BBB", "JN45LL", "3HB", "432"),
                               rigaPartecipanti("HB9ZZZ", "JN36XX", "3HB", "432")}),
                  0);
        ASSERT_EQ(scriviRighe(fileLibreriaTotale(t, "3HB"), libreria), 0);
    }
    // The two lists are filled directly, without a band overview, so a test can pick rows at once;
    // the window is shown first.
    template <class F>
    F* finestra(const QString& nome)
    {
        auto* w = p.ctx.finestre.carica<F>(nome);
        w->show();
        w->modello_partecipanti->setStringList({"HB9AAA      3HB", "I1BBB       3HB", "HB9ZZZ      3HB"});
        // Both DX rows are taken by HB9AAA and I1BBB, and row 0 is HB9AAA's.
        w->modello_DX->setStringList({"08123HB HB9AAA      F1DDD", "07343HB I1BBB       HB9AAA"});
        return w;
    }
    // setCurrentIndex alone does not emit clicked, and the window acts on clicked, so both are
    // done.
    static void scegli(QListView* l, int riga)
    {
        l->setCurrentIndex(l->model()->index(riga, 0));
        emit l->clicked(l->currentIndex());
    }

    // HB9AAA has three QSOs of 734, 812 and 812 points, and I1BBB has one of 300; DL1CCC's 812
    // comes before F1DDD's.
    QStringList libreria{qso("HB9AAA", "I1BBB", "JN45LL", "734"), qso("I1BBB", "HB9AAA", "JN47AA", "300"),
                         qso("HB9AAA", "DL1CCC", "JO50XX", "812"), qso("HB9AAA", "F1DDD", "JN36XX", "812")};
    test::ProgrammaConMenu p;
};

// The menu's help followed: 432 on "Map 1", every entrant from the first to the last.
TEST_F(MappaQsoFinestreTest, FileTransalpino)
{
    auto* w = finestra<FinestraMappaDx2>(FinestraMappaDx2::kNome);
    w->opzioniMappa[0]->click();
    // Each entrant is picked in turn, so the caption ends on the last one, HB9ZZZ.
    for (int r = 0; r < 3; ++r) scegli(w->Lista_partecipanti, r);
    QByteArray byte;
    ASSERT_EQ(leggiByte(fileTransalpino(p.ctx.prg.percorsi.cartella_trofeo), byte), 0);
    // Only HB9AAA's QSO with I1BBB and I1BBB's QSO with HB9AAA are written, each after its own
    // station's locator, as CP1252 with CRLF line ends.
    EXPECT_EQ(byte, codificaCp1252("JN47AA " + libreria[0] + "\r\nJN45LL " + libreria[1] + "\r\n"));
    EXPECT_EQ(w->dx1[11]->text().trimmed(), "HB9ZZZ");
    // No message box was shown.
    EXPECT_TRUE(p.ui.shown().empty());
}

// "DX only" and the DX list: the station's most points, one line to its best locator.
TEST_F(MappaQsoFinestreTest, SoloDxDallaListaDx)
{
    for (bool primo : {false, true}) {
        // The cast gives both branches of the conditional the common type ComandiMappa.
        ComandiMappa* w = primo ? static_cast<ComandiMappa*>(finestra<FinestraMappaDx1>(FinestraMappaDx1::kNome))
                                : finestra<FinestraMappaDx2>(FinestraMappaDx2::kNome);
        w->check_DXonly->setChecked(true);
        w->ListDX->click();
        scegli(w->Lista_DX, 0);
        // 812 is the highest of HB9AAA's 734, 812 and 812.
        EXPECT_EQ(w->max_DX->text(), "812");
        int linee = 0;
        for (const ElementoDisegno& e : w->Picture1->disegno().elementi()) {
            if (e.tipo != ElementoDisegno::Tipo::Linea) continue;
            ++linee;
            // Each window uses its own Europe projection; the one line runs from JN47AA to JO50XX,
            // the first of the two 812 QSOs.
            const Proiezione& europa = primo ? proiezioni::mappe_europa_dx1() : proiezioni::mappe_europa_dx2();
            EXPECT_EQ(e.a, *punto(europa, QStringLiteral("JN47AA")));
            EXPECT_EQ(e.b, *punto(europa, QStringLiteral("JO50XX")));
        }
        EXPECT_EQ(linee, 1);
    }
}

// Every map of both windows, with and without "DX only": the station at its place by that
// map's placement; on "map 9" the centre pixel of the station disc has its fill colour.
TEST_F(MappaQsoFinestreTest, OgniMappa)
{
    for (bool primo : {false, true}) {
        ComandiMappa* w = primo ? static_cast<ComandiMappa*>(finestra<FinestraMappaDx1>(FinestraMappaDx1::kNome))
                                : finestra<FinestraMappaDx2>(FinestraMappaDx2::kNome);
        const MappaDx f = primo ? MappaDx::Dx1 : MappaDx::Dx2;
        // Maps are numbered from 1, and opzioniMappa is indexed from 0.
        for (int m = 1; m <= int(w->opzioniMappa.size()); ++m) {
            for (bool dx : {false, true}) {
                w->opzioniMappa[size_t(m - 1)]->click();
                w->check_DXonly->setChecked(dx);
                // max_DX is cleared so that the empty expectation proves this selection wrote
                // nothing without "DX only".
                w->max_DX->clear();
                scegli(w->Lista_partecipanti, 0);
                // The station's placement comes from the DX rules or the QSO rules, whichever
                // drawing is active.
                const Proiezione* st = dx ? regoleMappaDx(f, m)->stazione : regoleMappaQso(f, m)->stazione;
                const auto& el = w->Picture1->disegno().elementi();
                ASSERT_FALSE(el.empty()) << m;
                // The first drawn element is the station, placed at JN47AA.
                EXPECT_EQ(el.front().a, *punto(*st, QStringLiteral("JN47AA"))) << m << dx;
                EXPECT_EQ(w->max_DX->text(), dx ? "812" : "") << m;
                if (primo && m == 9 && !dx) {
                    const QImage img = w->Picture1->comeMostrata();
                    const QPointF c = el.front().a;
                    // The rendered image is read at the station centre, rounded to a whole pixel.
                    EXPECT_EQ(img.pixelColor(qRound(c.x()), qRound(c.y())), coloreVb(0xFFFF)) << c.x() << " " << c.y();
                }
            }
        }
    }
}

}  // namespace
}  // namespace velk
