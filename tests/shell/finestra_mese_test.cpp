/*
 * Tests FinestraMese, the window that picks the contest month, and FinestraConfig, the options
 * dialog it opens. The fixture fixes today at 15/03/2024 through VELK_TODAY, sends the annual
 * store root to a temporary folder, and creates one trophy subfolder for each category with a
 * month file. It also registers the program's windows and disables the main window. Confirming a
 * month writes mese_verifica.dat and each category's mese.dat, creates the year's store, hides the
 * month window and shows the options dialog. That dialog re-enables the main window only once it
 * is confirmed or closed, or at once when no options file exists.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QTest>
#include <gtest/gtest.h>

#include "contest/nomi_file.h"
#include "platform/files.h"
#include "platform/nomi.h"
#include "ricerca_nomi.h"
#include "programma/contesto.h"
#include "shell/finestra_config.h"
#include "shell/finestra_mese.h"
#include "shell/finestre.h"
#include "shell/mese.h"
#include "testutil.h"

using namespace velk;
using velk::test::CartellaTemporanea;
using velk::test::DialoghiDiProva;

namespace {

class ProvaMese : public ::testing::Test {
protected:
    void SetUp() override
    {
        qputenv("VELK_TODAY", "15/03/2024");
        qputenv("VELK_ANNUAL_ROOT", tmp("annual").toUtf8());
        QDir().mkpath(tmp("annual"));
        ctx.prg.percorsi.cartella_programma = tmp("prog");
        ctx.prg.percorsi.cartella_trofeo = tmp("prog/Trofeo_VELK");
        // Every category folder must exist, because confirming a month writes mese.dat into each
        // one.
        for (const QString& c : categorieConFileMese()) QDir().mkpath(ctx.prg.percorsi.cartella_trofeo + "/" + c);
        ctx.principale = &principale;
        registraFinestre(ctx.finestre);
        // The main window starts disabled so that a test can tell whether the options dialog gave
        // it back.
        principale.setEnabled(false);
        ctx.prg.mese.anno_contest = "2024";
    }
    void TearDown() override
    {
        qunsetenv("VELK_TODAY");
        qunsetenv("VELK_ANNUAL_ROOT");
    }
    // Both helpers find a child widget by its object name and read its label text or its check
    // state.
    QString testoEtichetta(QWidget* w, const char* nome) { return qobject_cast<QLabel*>(trovaOggetto(w, nome))->text(); }
    bool spuntata(QWidget* w, const char* nome) { return qobject_cast<QCheckBox*>(trovaOggetto(w, nome))->isChecked(); }

    CartellaTemporanea tmp;
    DialoghiDiProva ui;
    QMainWindow principale;
    // ctx is declared after ui and takes it by reference, so the dialogs it shows are recorded
    // there.
    Contesto ctx{ui};
};

}  // namespace

TEST_F(ProvaMese, LoadingChoosesTheMonth)
{
    {
        // A fresh installation: today's month and year.
        FinestraMese m(ctx);
        // With no mese_verifica.dat, the window proposes today's month: March, at index 2.
        EXPECT_EQ(m.Combo_mese->currentText(), "Marzo");
        EXPECT_EQ(m.indice_mese, 2);
        EXPECT_EQ(m.Combo_anno->currentText(), "2024");
    }
    {
        // The month to check names the current contest year, so its row, May at index 4, is
        // chosen.
        tmp.scrivi("prog/Trofeo_VELK/mese_verifica.dat", {"MAGGIO 2024"});
        ctx.prg.mese.anno_contest = "2024";
        FinestraMese m(ctx);
        EXPECT_EQ(m.Combo_mese->currentText(), "Maggio");
        EXPECT_EQ(m.indice_mese, 4);
        EXPECT_EQ(ctx.prg.mese.anno_contest, "2024");
    }
    {
        // The month to check of another year matches no row: the first entry stays.
        tmp.scrivi("prog/Trofeo_VELK/mese_verifica.dat", {"DICEMBRE 2021"});
        ctx.prg.mese.anno_contest = "2022";
        ctx.prg.mese.mese_scelto.clear();
        FinestraMese m(ctx);
        EXPECT_EQ(m.Combo_mese->currentText(), "Gennaio");
        EXPECT_EQ(m.indice_mese, 0);
        // The year of the month that the earlier loading left to check.
        EXPECT_EQ(m.Combo_anno->currentText(), "2024");
    }
}

// The year list runs from 2020 to today's year, which is proposed; a later one can be typed.
TEST_F(ProvaMese, TheYearListEndsWithTodaysYear)
{
    // The date is changed before the window is built, which is when the year list and proposed
    // month are computed.
    qputenv("VELK_TODAY", "13/10/2026");
    FinestraMese m(ctx);
    QStringList anni;
    for (int i = 0; i < m.Combo_anno->count(); ++i) anni << m.Combo_anno->itemText(i);
    EXPECT_EQ(anni, (QStringList{"2020", "2021", "2022", "2023", "2024", "2025", "2026"}));
    EXPECT_EQ(m.Combo_anno->currentText(), "2026");
    EXPECT_EQ(m.Combo_mese->currentText(), "Ottobre");
    // A year past the list is taken as typed, and the month from the list is added to it.
    m.Combo_anno->setEditText("2027");
    m.OK_mese_Click();
    EXPECT_EQ(ctx.prg.mese.mese_contest, "OTTOBRE 2027");
}

TEST_F(ProvaMese, TypingInTheMonthBoxIsUndone)
{
    FinestraMese m(ctx);
    m.Combo_mese->setCurrentIndex(5);  // a choice from the list stays
    EXPECT_EQ(m.Combo_mese->currentText(), "Giugno");
    m.Combo_mese->lineEdit()->selectAll();
    // Typing "marz" over Giugno ends on the list item Marzo; the typed text does not stay in the
    // box.
    QTest::keyClicks(m.Combo_mese->lineEdit(), "marz");
    EXPECT_EQ(m.Combo_mese->currentText(), "Marzo");
}

TEST_F(ProvaMese, ConfirmingWritesTheMonthAndOpensTheOptions)
{
    // The options file exists, so the options are read and the main window stays disabled under
    // the dialog.
    tmp.scrivi("prog/OrvanVELK.ini", {"NO", "SI", "NO", "NO", "SI", "SI", "SI", "NO"});
    FinestraMese m(ctx);
    m.show();
    m.Combo_mese->setCurrentIndex(2);
    m.Combo_anno->setEditText("2021");
    m.OK_mese_Click();
    // A valid month is confirmed without any message.
    EXPECT_TRUE(ui.shown().empty());
    EXPECT_EQ(ctx.prg.mese.mese_verifica, "MARZO 2021");
    EXPECT_EQ(ctx.prg.mese.mese_contest, "MARZO 2021");
    EXPECT_EQ(ctx.prg.mese.mese_attuale, "MARZO 2021");
    // The English form of the month is set together with the Italian labels.
    EXPECT_EQ(ctx.prg.mese.mese_inglese, "March 2021");
    EXPECT_EQ(ctx.prg.mese.anno_contest, "2021");
    EXPECT_EQ(ctx.prg.mese.mese_assegnato, 1);
    EXPECT_EQ(tmp.leggi("prog/Trofeo_VELK/mese_verifica.dat"), QStringList{"MARZO 2021"});
    for (const QString& c : categorieConFileMese())
        EXPECT_EQ(tmp.leggi("prog/Trofeo_VELK/" + c + "/mese.dat"), QStringList{"MARZO 2021"}) << c.toStdString();
    // Confirming creates the store of the chosen year under the annual root.
    EXPECT_TRUE(esisteCartella(tmp("annual/VELK 2021 anno")));
    EXPECT_FALSE(m.isVisible());
    EXPECT_FALSE(m.isEnabled());
    QWidget* config = trovaFinestra("VELK_00_Config");
    ASSERT_NE(config, nullptr);
    EXPECT_TRUE(config->isVisible());
    EXPECT_FALSE(principale.isEnabled());
    EXPECT_EQ(ctx.prg.opzioni.ini_opz3, "SI");
}

TEST_F(ProvaMese, LabelsThatNameNoMonthAreRefusedBeforeAnythingIsWritten)
{
    // Each label gets its own dialog recorder and its own context copy, so messages and state do
    // not pile up across the three cases.
    for (const char* anno : {"20x4", "", "24"}) {
        SCOPED_TRACE(anno);
        DialoghiDiProva locale;
        Contesto c(locale);
        c.prg = ctx.prg;
        FinestraMese m(c);
        m.show();
        m.Combo_anno->setEditText(anno);
        m.OK_mese_Click();
        ASSERT_EQ(locale.shown().size(), 1u);
        EXPECT_TRUE(locale.shown()[0].text.contains("non è valido"));
        // The refusal does not end the program. The window stays open, no month file is written,
        // and mese_assegnato stays 0.
        EXPECT_FALSE(locale.ended());
        EXPECT_TRUE(m.isVisible());
        EXPECT_FALSE(QFile::exists(c.prg.percorsi.cartella_trofeo + "/mese_verifica.dat"));
        EXPECT_EQ(c.prg.mese.mese_assegnato, 0);
    }
}

TEST_F(ProvaMese, YearBefore2020EndsTheProgram)
{
    FinestraMese m(ctx);
    // 2019 is a well-formed year, so it passes the label check and is refused by the rule year
    // instead.
    m.Combo_anno->setEditText("2019");
    m.OK_mese_Click();
    ASSERT_EQ(ui.shown().size(), 1u);
    EXPECT_EQ(ui.shown()[0].text, " il programma non è adatto a controllare log velk \r in anni diversi dal regolamento vigente, 2020");
    EXPECT_TRUE(ui.ended());
    // No month file is written, but the year's store was made before the refusal.
    EXPECT_FALSE(QFile::exists(ctx.prg.percorsi.cartella_trofeo + "/mese_verifica.dat"));
    EXPECT_FALSE(QFile::exists(ctx.prg.percorsi.cartella_trofeo + "/1HB/mese.dat"));
    EXPECT_TRUE(esisteCartella(tmp("annual/VELK 2019 anno")));
}

TEST_F(ProvaMese, MissingOptionsFileLeavesTheOptionsDialogToCreateIt)
{
    FinestraMese m(ctx);
    m.OK_mese_Click();
    auto* config = qobject_cast<FinestraConfig*>(trovaFinestra("VELK_00_Config"));
    ASSERT_NE(config, nullptr);
    EXPECT_TRUE(config->isVisible());
    // With no options file, the main window stays enabled while the dialog is open, unlike when
    // the file exists.
    EXPECT_TRUE(principale.isEnabled());
    EXPECT_EQ(testoEtichetta(config, "Label_notlog"), "Controllo NOT IN LOG, ATTIVATO");

    // Command2_Click writes the eight default lines and sets the numeric options from them.
    config->Command2_Click();
    EXPECT_EQ(tmp.leggi("prog/OrvanVELK.ini"), (QStringList{"NO", "SI", "NO", "NO", "SI", "SI", "SI", "NO"}));
    EXPECT_EQ(ctx.prg.opzioni.non_errore_attivo, 1);
    EXPECT_EQ(ctx.prg.opzioni.opz3_nascondi_due_presenze, 0);
    EXPECT_EQ(ctx.prg.opzioni.opz4_nascondi_tre_presenze, 1);
    EXPECT_EQ(ctx.prg.opzioni.opz5_nascondi_errori_altrui, 1);
    // The option variables keep what they were (not read).
    EXPECT_TRUE(ctx.prg.opzioni.ini_opz3.isEmpty());
    EXPECT_FALSE(config->isVisible());
    EXPECT_TRUE(principale.isEnabled());
}

// Closed by its title bar, the options dialog confirms as its OK does: the main window,
// disabled under it, is given back.
TEST_F(ProvaMese, TitleBarCloseOfTheOptionsGivesTheMainWindowBack)
{
    tmp.scrivi("prog/OrvanVELK.ini", {"NO", "SI", "NO", "NO", "SI", "SI", "SI", "NO"});
    FinestraMese m(ctx);
    m.show();
    m.OK_mese_Click();
    auto* config = qobject_cast<FinestraConfig*>(trovaFinestra("VELK_00_Config"));
    ASSERT_NE(config, nullptr);
    ASSERT_TRUE(config->isVisible());
    ASSERT_FALSE(principale.isEnabled());
    // close() is the path a title-bar close takes, and it applies the options as OK does.
    config->close();
    EXPECT_FALSE(config->isVisible());
    EXPECT_TRUE(principale.isEnabled());
    EXPECT_EQ(ctx.prg.opzioni.non_errore_attivo, 1);
}

TEST_F(ProvaMese, OptionsShownByTheDialog)
{
    // The dialog is built directly, so the labels, checks and colors show the designed state until
    // applicaOpzioni runs.
    FinestraConfig c(ctx);
    const QColor verde(0, 255, 0), rosso(255, 0, 0);
    // As designed, before any option is applied.
    EXPECT_EQ(testoEtichetta(&c, "Label_orario"), "Controllo orario sui qso ( 10 minuti tolleranza), DISATTIVATO");
    EXPECT_EQ(c.coloreForma(2), verde);
    EXPECT_EQ(c.coloreForma(8), rosso);

    ctx.prg.opzioni.ini_controllo_orario = "SI";
    // A lower-case "si" leaves the option off, as its label, check box and color show.
    ctx.prg.opzioni.ini_not_in_log = "si";  // only "SI" is on
    ctx.prg.opzioni.ini_opz3 = "NO";
    ctx.prg.opzioni.ini_opz4 = "SI";
    c.applicaOpzioni();
    EXPECT_EQ(testoEtichetta(&c, "Label_orario"), "Controllo orario sui qso ( 10 minuti tolleranza), ATTIVO");
    EXPECT_TRUE(spuntata(&c, "Check1"));
    EXPECT_EQ(c.coloreForma(1), verde);
    EXPECT_EQ(testoEtichetta(&c, "Label_notlog"), "controllo NOT IN LOG, DISATTIVATO");
    EXPECT_FALSE(spuntata(&c, "Check2"));
    EXPECT_EQ(c.coloreForma(2), rosso);
    EXPECT_EQ(testoEtichetta(&c, "Label1"), "NON visualizzare i call unici contenuti nel data base dello velk. DISATTIVO ");
    EXPECT_FALSE(spuntata(&c, "Check7"));
    EXPECT_TRUE(spuntata(&c, "Check8"));
    // Each option's shape color follows its check: red when unchecked, green when checked.
    EXPECT_EQ(c.coloreForma(7), rosso);
    EXPECT_EQ(c.coloreForma(8), verde);
    EXPECT_EQ(testoEtichetta(&c, "Label3"), "NON Visualizzare i call con più di 2 presenze. ATTIVATO");
    EXPECT_EQ(testoEtichetta(&c, "Label4"), " NON Visualizzare i call con più di 3 presenze. ATTIVO");
}
