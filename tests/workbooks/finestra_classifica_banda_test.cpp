// The window VELK_15_class_banda: its load, its option panels, the run from its button.

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>
#include <gtest/gtest.h>

#include "banco_classifica.h"
#include "rilettura.h"
#include "strumenti_esterni.h"
#include "contest/categorie.h"
#include "programma/costruzione.h"
#include "workbooks/finestra_classifica_banda.h"

using namespace velk;
using namespace velk::test;

namespace {

struct Finestra : ::testing::Test {
    Finestra() { meseDelleProve(p); }
    FinestraClassificaBanda& finestra()
    {
        // The window is built only on the first call, so a test can change the context (the Excel
        // version, the month files) before the window loads, and every later call returns that
        // same window.
        if (!w) w = std::make_unique<FinestraClassificaBanda>(p.ctx);
        return *w;
    }
    ProgrammaConMenu p;
    std::unique_ptr<FinestraClassificaBanda> w;
};

}  // namespace

// Only the load is checked here: the option panels stay hidden until preparaApertura shows them,
// and an untouched load posts no message.
TEST_F(Finestra, AlCaricamento)
{
    FinestraClassificaBanda& f = finestra();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("R I V U R  VELK - by NOVRAL  Ver. 2021-101    Esportazione Classifiche "
                                              "di banda  MARZO 2024"));
    EXPECT_EQ(f.LBL_titolo->text(), QStringLiteral("Esportazione classifiche '") + titoloContest() +
                                        QStringLiteral(" 2024' in formato Excel"));
    EXPECT_EQ(sfondo(f.Shape1), QColor(0, 255, 0));  // no spreadsheet process runs
    // The printer list holds one entry, and default_prn shows that entry's text.
    EXPECT_EQ(f.List1->count(), 1);
    EXPECT_EQ(f.default_prn->text(), f.List1->item(0)->text());
    EXPECT_FALSE(f.crea_cla_band_xls_01->isHidden());
    for (QWidget* nascosto : {static_cast<QWidget*>(f.Frame_statistica), static_cast<QWidget*>(f.Frame2),
                              static_cast<QWidget*>(f.Frame3), static_cast<QWidget*>(f.Crea_PDF),
                              static_cast<QWidget*>(f.List1), static_cast<QWidget*>(f.LBL_stato),
                              static_cast<QWidget*>(f.avviso_PDF)})
        EXPECT_TRUE(nascosto->isHidden()) << nascosto->objectName().toStdString();
    EXPECT_TRUE(p.ui.texts().isEmpty());
}

TEST_F(Finestra, UnFoglioDiCalcoloSenzaPdf)
{
    // The version number is set before finestra() builds the window, because the check that hides
    // PDF_auto and posts the warning runs at load.
    p.ctx.prg.versione.numero_versione_excel = 13;
    FinestraClassificaBanda& f = finestra();
    // Exactly one message is posted, the warning, and it is posted at load with no button pressed.
    EXPECT_EQ(p.ui.texts(), QStringList{QStringLiteral(" Attenzione, con questa versione di excel non è possibile \r "
                                                       "esportare in automatico i file PDF delle classiifche.")});
    EXPECT_TRUE(f.PDF_auto->isHidden());
}

TEST_F(Finestra, SceltePannelloStatisticheEPagine)
{
    FinestraClassificaBanda& f = finestra();
    // After preparaApertura the text option starts selected and Check8 starts clear; the radio
    // buttons below drive the check boxes through their signals.
    f.preparaApertura(true, true);
    EXPECT_TRUE(f.SI_testo->isChecked());
    EXPECT_TRUE(f.Check8->isChecked() == false);
    // Choosing statistics ticks Check6 and Check8 and shows the frame for graphic or text output.
    f.SI_stat->setChecked(true);
    EXPECT_TRUE(f.Check6->isChecked());
    EXPECT_TRUE(f.Check8->isChecked());
    EXPECT_FALSE(f.Frame_graf_txt->isHidden());
    // Clicking Picture5 selects SI_graf, which ticks Check7 and clears Check8, so Check7 and
    // Check8 follow the graphic/text choice.
    f.Picture5->click();
    EXPECT_TRUE(f.SI_graf->isChecked());
    EXPECT_TRUE(f.Check7->isChecked());
    EXPECT_FALSE(f.Check8->isChecked());
    // Turning statistics off clears both Check6 and Check7 and hides the graphic/text frame again.
    f.NO_stat->setChecked(true);
    EXPECT_FALSE(f.Check6->isChecked());
    EXPECT_FALSE(f.Check7->isChecked());
    EXPECT_TRUE(f.Frame_graf_txt->isHidden());
    // Check9 follows the automatic PDF radio pair in both directions.
    f.SI_PDF_auto->setChecked(true);
    EXPECT_TRUE(f.Check9->isChecked());
    f.NO_PDF_auto->setChecked(true);
    EXPECT_FALSE(f.Check9->isChecked());
    // The panels are shown by hand so the test can see Conferma_stat hide them; NO_PDF_auto was
    // the last PDF choice, so confirming unticks all five band boxes.
    f.Frame_statistica->show();
    f.Crea_PDF->show();
    f.Conferma_stat->click();
    for (QCheckBox* c : {f.Check1, f.Check2, f.Check3, f.Check4, f.Check5}) EXPECT_FALSE(c->isChecked());
    EXPECT_TRUE(f.Crea_PDF->isHidden());
    EXPECT_TRUE(f.Frame_statistica->isHidden());

    // The slider value is copied into div_pag as text, and reset_pagina puts both back to 60, the
    // same value an untouched window shows.
    f.HScroll1->setValue(35);
    EXPECT_EQ(f.div_pag->text(), QStringLiteral("35"));
    f.reset_pagina->click();
    EXPECT_EQ(f.HScroll1->value(), 60);
    EXPECT_EQ(f.div_pag->text(), QStringLiteral("60"));
}

TEST_F(Finestra, LaCostruzioneDalPulsante)
{
    // The month files are written before the window is built, so the load and the run both find
    // them.
    scriviMeseDiProva(p.ctx.prg.percorsi.cartella_trofeo);
    FinestraClassificaBanda& f = finestra();
    f.preparaApertura(true, true);
    f.show();
    // Statistics and the automatic PDF asked for through the panel ("NO PDF" would untick
    // every band).
    f.SI_stat->setChecked(true);
    f.SI_PDF_auto->setChecked(true);
    f.Conferma_stat->click();
    // The menu entry is disabled first so the run's re-enabling of it can be seen.
    p.menu->abilita(Voce::Carica_classifica, false);
    f.crea_cla_band_xls_01->click();
    // A finished run posts one message, which begins with the "Procedura terminata correttamente."
    // notice.
    ASSERT_EQ(p.ui.texts().size(), 1);
    EXPECT_TRUE(p.ui.texts()[0].startsWith(QStringLiteral(" Procedura terminata correttamente.")));
    EXPECT_TRUE(f.crea_cla_band_xls_01->isHidden());
    EXPECT_FALSE(f.LBL_stato->isHidden());
    EXPECT_EQ(f.LBL_stato->text(), QStringLiteral(" "));
    // 54 is the progress value a run over this month's data ends on.
    EXPECT_EQ(f.Bar1->value(), 54);
    EXPECT_TRUE(f.LBL_tempo->text().startsWith(QStringLiteral(" Elaborazione Effettuata in  ")));
    EXPECT_FALSE(f.avviso_PDF->isHidden());
    EXPECT_TRUE(f.Crea_PDF->isHidden());
    // When the run ends, the exit button turns red and the PDF notice is shown.
    EXPECT_EQ(sfondo(f.torna_casa), colori::kRosso);
    EXPECT_TRUE(p.voce(Voce::Carica_classifica)->isEnabled());
    // The run records one missing entry under 4EC in its summary.
    EXPECT_EQ(f.ultimaEsecuzione().mancanti[QStringLiteral("4EC")], 1);
    // One temporary file with this prefix is left in the test folder.
    EXPECT_EQ(fileCheIniziano(p.path(), QStringLiteral("Temporaneo_senza_statistica_")).size(), 1);
    // The 1296 MHz band kept its PDF: its home ranking is there.
    EXPECT_TRUE(f.Check4->isChecked());

    // The exit button hides the window.
    f.torna_casa->click();
    EXPECT_FALSE(f.isVisible());
}

// What the user reaches at the opening of step 6, and what the run builds from it: the
// window left untouched builds what it always built; the statistics chosen on the panel and
// confirmed with "Continua" add their four sheets and their PDF copies.
TEST(FinestraClassificaBanda, LeScelteDellApertura)
{
    // The workbook check needs a Python with openpyxl; without one the test is skipped, not
    // failed.
    const QString python = pythonConOpenpyxl();
    if (python.isEmpty()) GTEST_SKIP() << "python3 with openpyxl missing";
    // These are the 18 sheets a run makes without statistics; the statistics case expects the same
    // list with four STAT sheets appended.
    const QString senza =
        QStringLiteral("sheets 1EC-50M,1HB-50M,2EC-144,2HB-144,3EC-432,3HB-432,4HB-1K3,5HB-Single,5HB-23H,5HB-10H,"
                       "2HB-HL,3HB-HL,2EC-HL,3EC-HL,3HB-TUTTO,2HB-TUTTO,1HB-TUTTO,4HB-TUTTO");
    // Each case gives a name for the trace, whether statistics are chosen on the panel, the
    // expected sheet line, and the expected PDF names in name order.
    const struct {
        const char* nome;
        bool statistiche;
        QString fogli;
        QStringList pdf;
    } casi[] = {
        {"untouched", false, senza,
         {"1HB Classifica Mese di marzo 2024.pdf", "2HB Classifica Mese di marzo 2024.pdf",
          "3HB Classifica Mese di marzo 2024.pdf", "4HB Classifica Mese di marzo 2024.pdf",
          "5HB Classifica Mese di marzo 2024.pdf"}},
        {"statistics chosen", true, senza + QStringLiteral(",1HB-STAT,2HB-STAT,3HB-STAT,4HB-STAT"),
         {"1HB Classifica Mese di marzo 2024 con statistica.pdf", "1HB Classifica Mese di marzo 2024.pdf",
          "2HB Classifica Mese di marzo 2024 con statistica.pdf", "2HB Classifica Mese di marzo 2024.pdf",
          "3HB Classifica Mese di marzo 2024 con statistica.pdf", "3HB Classifica Mese di marzo 2024.pdf",
          "4HB Classifica Mese di marzo 2024 con statistica.pdf", "4HB Classifica Mese di marzo 2024.pdf",
          "5HB Classifica Mese di marzo 2024.pdf"}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        // Each case gets a fresh program and folder, so the PDFs from the first case are not
        // listed in the second.
        ProgrammaConMenu q;
        meseDelleProve(q);
        scriviMeseDiProva(q.ctx.prg.percorsi.cartella_trofeo);
        // The statistics files are written in both cases, so only the choice made on the panel
        // decides whether the STAT sheets and their PDFs are built.
        scriviStatistiche(q.ctx.prg.percorsi.cartella_trofeo);
        FinestraClassificaBanda f(q.ctx);
        f.preparaApertura(true, true);
        f.show();
        // The panels of the choices, with the answers an untouched window gives.
        for (QWidget* w : {static_cast<QWidget*>(f.Frame_statistica), static_cast<QWidget*>(f.Crea_PDF),
                           static_cast<QWidget*>(f.Frame2), static_cast<QWidget*>(f.List1),
                           static_cast<QWidget*>(f.default_prn), static_cast<QWidget*>(f.PDF_auto)})
            EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
        EXPECT_TRUE(f.NO_stat->isChecked());
        EXPECT_TRUE(f.SI_PDF_auto->isChecked());
        EXPECT_EQ(f.div_pag->text(), QStringLiteral("60"));
        for (QCheckBox* b : {f.Check1, f.Check2, f.Check3, f.Check4, f.Check5}) EXPECT_TRUE(b->isChecked());
        // Statistics are chosen with the graphic option; because SI_PDF_auto is still selected,
        // confirming hides the statistics panel but leaves Crea_PDF visible.
        if (c.statistiche) {
            f.SI_stat->click();
            EXPECT_TRUE(f.Frame_graf_txt->isVisible());
            f.SI_graf->click();
            f.Conferma_stat->click();
            EXPECT_FALSE(f.Frame_statistica->isVisible());
            EXPECT_TRUE(f.Crea_PDF->isVisible());
        }
        f.crea_cla_band_xls_01->click();
        ASSERT_TRUE(f.ultimaEsecuzione().terminata);
        const QString cartella = q(QStringLiteral("1HB 2HB 3HB 4HB 5HB Classifica Mese di marzo 2024.xlsx"));
        // The first string that rileggiCartella returns for the workbook is compared with the
        // expected sheet line.
        EXPECT_EQ(rileggiCartella(cartella, QStringLiteral("{}")).value(0), c.fogli);
        // With statistics, bands 1HB to 4HB each get an extra "con statistica" PDF, one per STAT
        // sheet; 5HB has no STAT sheet and gets none.
        EXPECT_EQ(QDir(q.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name), c.pdf);
    }
}
