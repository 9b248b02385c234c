#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "insertion/pannello_inserimento.h"
#include "platform/nomi.h"
#include "shell/finestra_info.h"
#include "programma_di_prova.h"

using namespace velk;
using velk::test::ProvaProgramma;

namespace {

class MenuFlusso : public ProvaProgramma {
protected:
    // A program of March 2024 whose rankings are complete, started and past its dialogs.
    void SetUp() override
    {
        ProvaProgramma::SetUp();
        giaUsato();
        meseDaControllare("MARZO 2024");
        scrivi("Trofeo_VELK/1HB/1HB Classifica Mensile 50M marzo 2024.cla", {"x", QString(142, 'x')});
        avvia();
        ASSERT_FALSE(ui.ended());
        w->setEnabled(true);
        ui.clear();
    }
    bool aperta(const char* nome)
    {
        QWidget* f = trovaFinestra(nome);
        return f && f->isVisible();
    }
};

// The workbook window as its subsystem will build it: the controls the step prepares.
struct FinestraWorkbook : QWidget {
    FinestraWorkbook()
    {
        nomina(this, "VELK_15_class_banda");
        auto* l = new QVBoxLayout(this);
        for (const char* n : {"Check1", "Check2", "Check3", "Check4", "Check5", "Check8"}) {
            auto* c = new QCheckBox(this);
            nomina(c, n);
            l->addWidget(c);
        }
        for (const char* n : {"NO_stat", "SI_stat"}) {
            auto* r = new QRadioButton(this);
            r->setAutoExclusive(false);
            nomina(r, n);
            l->addWidget(r);
        }
        auto* frame = new QGroupBox(this);
        nomina(frame, "Frame_graf_txt");
        auto* siTesto = new QRadioButton(frame);
        nomina(siTesto, "SI_testo");
        auto* pdf = new QGroupBox(this);
        nomina(pdf, "Crea_PDF");
        auto* stato = new QLabel(this);
        nomina(stato, "LBL_stato");
        auto* tempo = new QLabel("12 s", this);
        nomina(tempo, "LBL_tempo");
        auto* bar = new QProgressBar(this);
        nomina(bar, "Bar1");
        auto* avviso = new QLineEdit(this);
        nomina(avviso, "avviso_PDF");
        auto* crea = new QPushButton(this);
        nomina(crea, "crea_cla_band_xls_01");
        for (QWidget* x : {static_cast<QWidget*>(frame), static_cast<QWidget*>(pdf), static_cast<QWidget*>(stato),
                           static_cast<QWidget*>(tempo), static_cast<QWidget*>(bar), static_cast<QWidget*>(avviso),
                           static_cast<QWidget*>(crea)})
            l->addWidget(x);
        frame->hide();
        crea->hide();
        findChild<QCheckBox*>("Check5")->setChecked(true);
        findChild<QCheckBox*>("Check8")->setChecked(true);
        findChild<QRadioButton*>("SI_stat")->setChecked(true);
    }
    bool spuntato(const char* n) { return findChild<QAbstractButton*>(n)->isChecked(); }
    bool visibile(const char* n) { return !findChild<QWidget*>(n)->isHidden(); }
};

}  // namespace

TEST_F(MenuFlusso, MonthGuards)
{
    prg().mese_contest.clear();
    voce("Moltiplicatori_5HB")->trigger();
    EXPECT_EQ(ui.texts(), QStringList{" Devi assegnare il mese prima dei bonus"});
    EXPECT_FALSE(aperta("VELK_08_Moltiplicatori"));
    EXPECT_FALSE(voce("Moltiplicatori")->isChecked());
    ui.clear();
    voce("overall", 2)->trigger();
    EXPECT_EQ(ui.texts(), QStringList{" Devi assegnare il mese prima dela classifica"});
    EXPECT_FALSE(aperta("VELK_04_Overall"));
    ui.clear();
    // The 5HB workbook item marks itself and opens step 8 even when the step refused.
    voce("cla_singoli_anno_5HB")->setEnabled(false);
    voce("cla_excelle")->trigger();
    EXPECT_EQ(ui.texts(), QStringList{" Devi assegnare il mese prima della classifica"});
    EXPECT_FALSE(aperta("VELK_15_class_banda"));
    EXPECT_TRUE(voce("cla_excelle")->isChecked());
    EXPECT_TRUE(voce("cla_singoli_anno_5HB")->isEnabled());
    EXPECT_FALSE(voce("CLA_mese_excel")->isChecked());
    EXPECT_TRUE(w->isVisible());
}

TEST_F(MenuFlusso, OldSpreadsheetIsRefused)
{
    prg().numero_versione_excel = 12;
    voce("CLA_mese_excel")->trigger();
    ASSERT_EQ(ui.shown().size(), 1u);
    EXPECT_TRUE(ui.shown()[0].text.startsWith(" Spiacente ma è necessario una versione excel superiore,\r"));
    EXPECT_FALSE(aperta("VELK_15_class_banda"));
    EXPECT_TRUE(w->isVisible());
}

TEST_F(MenuFlusso, WorkbookStepPreparesItsWindow)
{
    FinestraWorkbook f;
    voce("CLA_mese_excel")->trigger();
    EXPECT_TRUE(ui.shown().empty());
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(w->isVisible());
    for (const char* c : {"Check1", "Check2", "Check3", "Check4", "Check5", "NO_stat", "SI_testo"})
        EXPECT_TRUE(f.spuntato(c)) << c;
    for (const char* c : {"Check8", "SI_stat"}) EXPECT_FALSE(f.spuntato(c)) << c;
    for (const char* c : {"Frame_graf_txt", "crea_cla_band_xls_01"}) EXPECT_TRUE(f.visibile(c)) << c;
    for (const char* c : {"LBL_stato", "Bar1", "Crea_PDF", "avviso_PDF"}) EXPECT_FALSE(f.visibile(c)) << c;
    EXPECT_TRUE(f.findChild<QLabel*>("LBL_tempo")->text().isEmpty());
    EXPECT_TRUE(voce("CLA_mese_excel")->isChecked());

    // Without the office library the window keeps its choices, but the four PDFs are ticked.
    FinestraWorkbook g;
    f.setObjectName("altra");
    prg().mso_presente = 0;
    voce("CLA_mese_excel")->trigger();
    EXPECT_TRUE(g.spuntato("Check8"));
    EXPECT_TRUE(g.spuntato("SI_stat"));
    EXPECT_TRUE(g.spuntato("Check4"));
    EXPECT_FALSE(g.visibile("avviso_PDF"));
}

TEST_F(MenuFlusso, CrossCheckAsksToReloadOnceAfterAnInsertion)
{
    prg().ritorno_da_verifica = 1;
    prg().log_inserito = 1;
    prg().partecipanti = QStringList{"vecchio"};
    scrivi("Trofeo_VELK/47E/47E partecipanti.par", {"OE3XYZ"});
    voce("controlla_locatori", 1)->trigger();
    EXPECT_EQ(ui.texts(), QStringList{" è stato inserito un log, è necessario ricaricare la classifica"});
    EXPECT_EQ(prg().log_inserito, 0);
    EXPECT_EQ(prg().classifica_da_verificare, 1);
    EXPECT_EQ(prg().partecipanti, QStringList{"OE3XYZ"});
    EXPECT_TRUE(aperta("VELK_02_Locator"));
    EXPECT_FALSE(w->isVisible());
    ctx->tornaAlMenu();
    ui.clear();
    voce("controlla_locatori", 1)->trigger();
    EXPECT_TRUE(ui.shown().empty());
}

TEST_F(MenuFlusso, BonusWindowUnloadsTheCrossCheck)
{
    voce("controlla_locatori", 1)->trigger();
    ASSERT_NE(trovaFinestra("VELK_02_Locator"), nullptr);
    ctx->tornaAlMenu();
    voce("Moltiplicatori")->trigger();
    EXPECT_EQ(trovaFinestra("VELK_02_Locator"), nullptr);
    EXPECT_TRUE(aperta("VELK_08_Moltiplicatori"));
    EXPECT_TRUE(voce("Moltiplicatori")->isChecked());
}

TEST_F(MenuFlusso, PowerResetClearsBothOptions)
{
    auto* hp = qobject_cast<QAbstractButton*>(trovaOggetto(w->pannello(), "OPT_HP"));
    auto* reset = qobject_cast<QAbstractButton*>(trovaOggetto(w->pannello(), "Command1"));
    if (!hp || !reset) GTEST_SKIP() << "the panel has no power option yet";
    hp->setChecked(true);
    prg().marca_potenza = "H";
    reset->click();
    EXPECT_FALSE(hp->isChecked());
    EXPECT_FALSE(qobject_cast<QAbstractButton*>(trovaOggetto(w->pannello(), "OPT_LP"))->isChecked());
    EXPECT_EQ(prg().marca_potenza, " ");
}

TEST_F(MenuFlusso, InfoWindowAfterTheUpdateCheck)
{
    voce("Info")->trigger();
    auto* info = qobject_cast<FinestraInfo*>(trovaFinestra("VELK_17_info"));
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->isVisible());
    EXPECT_TRUE(w->isVisible());
    // The start-up's update check emptied the title of the loaded window.
    EXPECT_TRUE(info->lblTitle->text().isEmpty());
    EXPECT_EQ(info->Label_info->text(), "ORVAN VELK - 31 Gennaio 2021 - Ver. 2021-101");
    EXPECT_EQ(info->windowTitle(), "Informazioni su R I V U R - VeLK");
    info->cmdOK_Click();
    EXPECT_EQ(trovaFinestra("VELK_17_info"), nullptr);
    voce("Info")->trigger();
    info = qobject_cast<FinestraInfo*>(trovaFinestra("VELK_17_info"));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->lblTitle->text(), "R I V U R - VeLK");
}

TEST_F(MenuFlusso, StatisticsCaptionAndModes)
{
    voce("statistiche", 3)->trigger();
    EXPECT_EQ(trovaFinestra("VELK_09_statistica")->windowTitle(),
              "R I V U R  VELK - Statistiche  - contest " + prg().titolo_contest);
    ctx->tornaAlMenu();
    voce("Cla_sezioni_anno")->trigger();
    EXPECT_EQ(prg().annuale_sezioni, 1);
    EXPECT_EQ(prg().annuale_singoli, 0);
    ctx->tornaAlMenu();
    voce("cla_singoli_anno_5HB")->trigger();
    EXPECT_EQ(prg().annuale_5HB, 1);
    EXPECT_EQ(prg().annuale_singoli, 1);
    EXPECT_EQ(prg().annuale_sezioni, 0);
    ctx->tornaAlMenu();
    voce("Rinomina_ita")->setEnabled(true);
    voce("Rinomina_ita")->trigger();
    EXPECT_EQ(prg().rinomina_richiesta, 0);
    EXPECT_EQ(prg().rinomina_log_italiani, 1);
    EXPECT_TRUE(aperta("VELK_05_rinomin_ITA"));
    EXPECT_FALSE(ui.ended());
}
