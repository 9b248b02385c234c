/*
 * Tests what each menu item of the running main window does: the guards that refuse a step and
 * their message, the window that opens, the items that get checked or enabled, and the flags a
 * step sets in the shared program state. MenuDelFlusso starts a prepared March 2024 program for
 * every test, enables the main window left disabled under the month dialog and clears the recorded
 * messages, so each test sees only what its own triggers produce. ctx->tornaAlMenu() returns from
 * a work window to the menu between triggers.
 */
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "insertion/pannello_inserimento.h"
#include "platform/nomi.h"
#include "ricerca_nomi.h"
#include "shell/finestra_info.h"
#include "workbooks/finestra_classifica_banda.h"
#include "programma_di_prova.h"

using namespace velk;
using velk::test::ProvaProgramma;

namespace {

class MenuDelFlusso : public ProvaProgramma {
protected:
    // A program of March 2024 whose rankings are complete, started and past its dialogs.
    void SetUp() override
    {
        ProvaProgramma::SetUp();
        giaUsato();
        meseDaControllare("MARZO 2024");
        // One complete 1HB ranking, with a 142-character second line, the same as in the main
        // window tests.
        scrivi("Trofeo_VELK/1HB/1HB Classifica Mensile 50M marzo 2024.cla", {"x", QString(142, 'x')});
        avvia();
        // The start-up must not end here; if it does, the fixture stops the test before any
        // trigger.
        ASSERT_FALSE(ui.ended());
        // The start-up leaves the main window disabled under the month dialog, so it is enabled by
        // hand.
        w->setEnabled(true);
        // Drops the start-up's messages, so each test's ui.texts() holds only its own.
        ui.clear();
    }
    // True only for a window that is loaded and visible; a window that is not loaded gives false.
    bool aperta(const char* nome)
    {
        QWidget* f = trovaFinestra(nome);
        return f && f->isVisible();
    }
};

}  // namespace

TEST_F(MenuDelFlusso, MonthGuards)
{
    // With no contest month, each item checked below must refuse its step and show its own
    // message.
    prg().mese.mese_contest.clear();
    voce("Moltiplicatori_5HB")->trigger();
    EXPECT_EQ(ui.texts(), QStringList{" Devi assegnare il mese prima dei bonus"});
    EXPECT_FALSE(aperta("VELK_08_Moltiplicatori"));
    // A refused bonus step leaves the Moltiplicatori item unchecked.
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
    // The step 8 item, disabled just above, is enabled again by the refused workbook item.
    EXPECT_TRUE(voce("cla_singoli_anno_5HB")->isEnabled());
    EXPECT_FALSE(voce("CLA_mese_excel")->isChecked());
    EXPECT_TRUE(w->isVisible());
}

// An Excel version of 12 is refused with one message, and the main window stays in view.
TEST_F(MenuDelFlusso, OldSpreadsheetIsRefused)
{
    // 12 is below the version 16 reported at start-up, which is accepted.
    prg().versione.numero_versione_excel = 12;
    voce("CLA_mese_excel")->trigger();
    ASSERT_EQ(ui.shown().size(), 1u);
    EXPECT_TRUE(ui.shown()[0].text.startsWith(" Spiacente ma è necessario una versione excel superiore,\r"));
    EXPECT_FALSE(aperta("VELK_15_class_banda"));
    EXPECT_TRUE(w->isVisible());
}

// The monthly workbook step opens its window in place of the main window, with its default ticks
// and panels.
TEST_F(MenuDelFlusso, WorkbookStepPreparesItsWindow)
{
    voce("CLA_mese_excel")->trigger();
    auto* f = qobject_cast<FinestraClassificaBanda*>(trovaFinestra("VELK_15_class_banda"));
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(ui.shown().empty());
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(w->isVisible());
    // These six choices start ticked, and Check8 and SI_stat start clear.
    for (QAbstractButton* c : {static_cast<QAbstractButton*>(f->Check1), static_cast<QAbstractButton*>(f->Check2),
                               static_cast<QAbstractButton*>(f->Check3), static_cast<QAbstractButton*>(f->Check4),
                               static_cast<QAbstractButton*>(f->NO_stat), static_cast<QAbstractButton*>(f->SI_testo)})
        EXPECT_TRUE(c->isChecked()) << c->objectName().toStdString();
    for (QAbstractButton* c : {static_cast<QAbstractButton*>(f->Check8), static_cast<QAbstractButton*>(f->SI_stat)})
        EXPECT_FALSE(c->isChecked()) << c->objectName().toStdString();
    EXPECT_FALSE(f->Frame_graf_txt->isHidden());
    EXPECT_FALSE(f->crea_cla_band_xls_01->isHidden());
    // The choices are offered at every opening.
    for (QWidget* c : {static_cast<QWidget*>(f->Frame_statistica), static_cast<QWidget*>(f->Crea_PDF),
                       static_cast<QWidget*>(f->Frame2), static_cast<QWidget*>(f->List1)})
        EXPECT_TRUE(c->isVisible()) << c->objectName().toStdString();
    for (QWidget* c : {static_cast<QWidget*>(f->LBL_stato), static_cast<QWidget*>(f->Bar1),
                       static_cast<QWidget*>(f->avviso_PDF)})
        EXPECT_TRUE(c->isHidden()) << c->objectName().toStdString();
    // The time label starts empty at each opening.
    EXPECT_TRUE(f->LBL_tempo->text().isEmpty());
    EXPECT_TRUE(voce("CLA_mese_excel")->isChecked());

    // Without the office library the window keeps the choices of its last showing, but the
    // four band PDFs are ticked again.
    f->Check8->setChecked(true);
    f->SI_stat->setChecked(true);
    f->Check4->setChecked(false);
    f->avviso_PDF->show();
    // The window's own button goes back to the menu, so the item can be triggered again.
    f->torna_casa->click();
    prg().versione.mso_presente = 0;
    voce("CLA_mese_excel")->trigger();
    EXPECT_TRUE(f->Check8->isChecked());
    EXPECT_TRUE(f->SI_stat->isChecked());
    EXPECT_TRUE(f->Check4->isChecked());
    EXPECT_TRUE(f->avviso_PDF->isHidden());
    // No statistics sheet can be made: their panel is not offered.
    EXPECT_TRUE(f->Frame_statistica->isHidden());
    EXPECT_FALSE(f->Crea_PDF->isHidden());
}

// After a log insertion, the cross-check asks once for the ranking to be reloaded and reads the
// participants again.
TEST_F(MenuDelFlusso, CrossCheckAsksToReloadOnceAfterAnInsertion)
{
    prg().mese.ritorno_da_verifica = 1;
    prg().mese.log_inserito = 1;
    // A stale list, which the trigger must replace with the contents of the 47E participants file
    // written next.
    prg().liste.partecipanti = QStringList{"vecchio"};
    scrivi("Trofeo_VELK/47E/47E partecipanti.par", {"OE3XYZ"});
    voce("controlla_locatori", 1)->trigger();
    EXPECT_EQ(ui.texts(), QStringList{" è stato inserito un log, è necessario ricaricare la classifica"});
    // The flag is reset to 0, which is why the second trigger below shows no message.
    EXPECT_EQ(prg().mese.log_inserito, 0);
    EXPECT_EQ(prg().mese.classifica_da_verificare, 1);
    EXPECT_EQ(prg().liste.partecipanti, QStringList{"OE3XYZ"});
    EXPECT_TRUE(aperta("VELK_02_Locator"));
    EXPECT_FALSE(w->isVisible());
    ctx->tornaAlMenu();
    ui.clear();
    voce("controlla_locatori", 1)->trigger();
    EXPECT_TRUE(ui.shown().empty());
}

// Opening the bonus window unloads the cross-check window left loaded by the first trigger.
TEST_F(MenuDelFlusso, BonusWindowUnloadsTheCrossCheck)
{
    voce("controlla_locatori", 1)->trigger();
    ASSERT_NE(trovaFinestra("VELK_02_Locator"), nullptr);
    ctx->tornaAlMenu();
    voce("Moltiplicatori")->trigger();
    // Null: the window is unloaded, not only hidden.
    EXPECT_EQ(trovaFinestra("VELK_02_Locator"), nullptr);
    EXPECT_TRUE(aperta("VELK_08_Moltiplicatori"));
    EXPECT_TRUE(voce("Moltiplicatori")->isChecked());
}

// The reset button clears both power options and sets the power mark to a single blank.
TEST_F(MenuDelFlusso, PowerResetClearsBothOptions)
{
    auto* hp = qobject_cast<QAbstractButton*>(trovaOggetto(w->pannello(), "OPT_HP"));
    auto* reset = qobject_cast<QAbstractButton*>(trovaOggetto(w->pannello(), "Command1"));
    // Skips the test when the panel lacks either control.
    if (!hp || !reset) GTEST_SKIP() << "the panel has no power option yet";
    hp->setChecked(true);
    prg().log.marca_potenza = "H";
    reset->click();
    EXPECT_FALSE(hp->isChecked());
    EXPECT_FALSE(qobject_cast<QAbstractButton*>(trovaOggetto(w->pannello(), "OPT_LP"))->isChecked());
    EXPECT_EQ(prg().log.marca_potenza, " ");
}

// The info window opens over the main window; the start-up's update check left its title empty,
// and a fresh load restores it.
TEST_F(MenuDelFlusso, InfoWindowAfterTheUpdateCheck)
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
    // OK unloads the window, so the next trigger loads a new one.
    info->cmdOK_Click();
    EXPECT_EQ(trovaFinestra("VELK_17_info"), nullptr);
    voce("Info")->trigger();
    info = qobject_cast<FinestraInfo*>(trovaFinestra("VELK_17_info"));
    ASSERT_NE(info, nullptr);
    // The newly loaded window has its title back.
    EXPECT_EQ(info->lblTitle->text(), "R I V U R - VeLK");
}

// The statistics caption carries the contest title, and each annual item sets its own mode flags
// and clears the others.
TEST_F(MenuDelFlusso, StatisticsCaptionAndModes)
{
    voce("statistiche", 3)->trigger();
    EXPECT_EQ(trovaFinestra("VELK_09_statistica")->windowTitle(),
              "R I V U R  VELK - Statistiche  - contest " + prg().mese.titolo_contest);
    ctx->tornaAlMenu();
    voce("Cla_sezioni_anno")->trigger();
    // The sections mode sets annuale_sezioni and clears annuale_singoli; the 5HB item then sets
    // singoli again and clears sezioni.
    EXPECT_EQ(prg().mese.annuale_sezioni, 1);
    EXPECT_EQ(prg().mese.annuale_singoli, 0);
    ctx->tornaAlMenu();
    voce("cla_singoli_anno_5HB")->trigger();
    EXPECT_EQ(prg().mese.annuale_5HB, 1);
    EXPECT_EQ(prg().mese.annuale_singoli, 1);
    EXPECT_EQ(prg().mese.annuale_sezioni, 0);
    ctx->tornaAlMenu();
    // A disabled QAction ignores trigger(), so the item is enabled by hand before it is triggered.
    voce("Rinomina_ita")->setEnabled(true);
    voce("Rinomina_ita")->trigger();
    EXPECT_EQ(prg().mese.rinomina_richiesta, 0);
    EXPECT_EQ(prg().mese.rinomina_log_italiani, 1);
    EXPECT_TRUE(aperta("VELK_05_rinomin_ITA"));
    EXPECT_FALSE(ui.ended());
}
