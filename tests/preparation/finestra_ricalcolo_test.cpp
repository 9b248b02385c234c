/*
 * Tests the window that recalculates received logs, each test working in a fresh temporary program
 * folder from AmbienteFinestre whose hidden main window carries the menu actions the window's
 * exits set. Received logs are written into 01_Log_da_RICALCOLARE and recalculated ones into
 * 02_Log_ricalcolati; the tests then click the run, exit and delete buttons and check the files,
 * the counters, the run button's state and colour and the menu checks. Every message the window
 * shows takes its answer from a.ui, so an answer must be queued before the click that shows it.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "ambiente_finestre.h"
#include "log_edi.h"
#include "platform/liste_file.h"
#include "preparation/finestra_ricalcolo.h"
#include "programma/costruzione.h"

using namespace velk;
using namespace velk::test;

namespace {

// A minimal log with one QSO; only the station call varies, so that two logs in one folder differ.
QStringList logBuono(const QString& call)
{
    LogEdi h = LogEdi::essenziale();
    h.call = call;
    return logEdi({qso(QStringLiteral("HB9AAA"), QStringLiteral("JN36BK"))}, h);
}

}  // namespace

TEST(FinestraRicalcolo, LoadShowsTheFoldersAndTheButtonState)
{
    // One load case: whether received logs wait, whether recalculated logs are already there, and
    // the run button's expected state.
    struct Caso {
        const char* nome;
        bool sorgenti;
        bool ricalcolati;
        bool abilitato;
        int daMenu = 0;  // the menu found recalculated logs at an earlier opening
    } casi[] = {
        {"logs waiting", true, false, true},
        {"recalculated logs present", true, true, false},
        {"nothing waiting", false, false, false},
        {"recalculated logs seen by the menu", true, false, false, 1},
    };
    // Each case builds its own AmbienteFinestre, so no file or menu state carries over between
    // cases.
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        AmbienteFinestre a;
        // Set before the window is built, because the load at construction decides the button
        // state; with 1 here the button stays off although logs wait.
        a.ctx.prg.mese.ricalcolo_da_menu = c.daMenu;
        if (c.sorgenti) {
            a.dir.scrivi(QStringLiteral("01_Log_da_RICALCOLARE/b.edi"), logBuono(QStringLiteral("HB9B")));
            a.dir.scrivi(QStringLiteral("01_Log_da_RICALCOLARE/A.EDI"), logBuono(QStringLiteral("HB9A")));
            // A .txt file is not a log: three files are written but num_file must read 2, counting
            // A.EDI and b.edi whatever their letter case.
            a.dir.scrivi(QStringLiteral("01_Log_da_RICALCOLARE/note.txt"), {QStringLiteral("x")});
        }
        // Any file in 02_Log_ricalcolati blocks a new run, even with logs waiting.
        if (c.ricalcolati) a.dir.scrivi(QStringLiteral("02_Log_ricalcolati/x.edi"), {QStringLiteral("x")});
        FinestraRicalcolo w(a.ctx);
        EXPECT_EQ(w.objectName(), QStringLiteral("VELK_14_restore_1km"));
        EXPECT_EQ(w.windowTitle(), QStringLiteral("R I V U R  VELK  by novral    Ver. 2021-101    Ripristina 1 punto a KM   "));
        EXPECT_EQ(w.rinomina->isEnabled(), c.abilitato);
        // The run button is green when it can be pressed and white otherwise.
        EXPECT_EQ(sfondo(w.rinomina), c.abilitato ? colori::kVerde : colori::kBianco);
        // The delete button of the recalculated logs starts hidden at every load.
        EXPECT_TRUE(w.elimina_file->isHidden());
        EXPECT_EQ(w.num_file->text(), c.sorgenti ? QStringLiteral("2") : QStringLiteral("0"));
        EXPECT_EQ(w.numero_file_lista, c.sorgenti ? 2 : 0);
        EXPECT_EQ(w.lista_file_destinazione->listCount(), c.ricalcolati ? 1 : 0);
        if (c.sorgenti) {
            // The list shows A.EDI first and selects the first row.
            EXPECT_EQ(w.lista_file->name(0), QStringLiteral("A.EDI"));
            EXPECT_EQ(w.lista_file->listIndex(), 0);
        }
    }
}

// A run copies each waiting log into 02_Log_ricalcolati, shows " finito", counts the logs in
// Text1, turns the button off and white and sets ricalcolo_eseguito; the exit afterwards deletes
// from 01 only the logs that run processed.
TEST(FinestraRicalcolo, RunThenExitDeletesOnlyTheRecalculatedLogs)
{
    AmbienteFinestre a;
    a.dir.scrivi(QStringLiteral("01_Log_da_RICALCOLARE/a.edi"), logBuono(QStringLiteral("HB9A")));
    a.dir.scrivi(QStringLiteral("01_Log_da_RICALCOLARE/b.edi"), logBuono(QStringLiteral("HB9B")));
    FinestraRicalcolo w(a.ctx);
    w.show();
    // The run ends with a message that needs an answer; queued before the click because the click
    // runs the whole recalculation at once.
    a.ui.queue(QStringLiteral("ok"));
    w.rinomina->click();
    // ASSERT because every check below assumes the run reached its end.
    ASSERT_EQ(a.ui.texts(), QStringList{QStringLiteral(" finito")});
    EXPECT_TRUE(a.c_e(QStringLiteral("02_Log_ricalcolati/a.edi")));
    EXPECT_TRUE(a.c_e(QStringLiteral("02_Log_ricalcolati/b.edi")));
    EXPECT_EQ(w.Text1->text(), QStringLiteral("2"));
    EXPECT_FALSE(w.rinomina->isEnabled());
    EXPECT_EQ(sfondo(w.rinomina), colori::kBianco);
    EXPECT_EQ(w.ricalcolo_eseguito, 1);

    // A log that arrives after the run was never recalculated: it stays.
    a.dir.scrivi(QStringLiteral("01_Log_da_RICALCOLARE/c.edi"), logBuono(QStringLiteral("HB9C")));
    // The exit hides the window and shows the main window again, enabled.
    w.torna_menu->click();
    EXPECT_FALSE(a.c_e(QStringLiteral("01_Log_da_RICALCOLARE/a.edi")));
    EXPECT_FALSE(a.c_e(QStringLiteral("01_Log_da_RICALCOLARE/b.edi")));
    EXPECT_TRUE(a.c_e(QStringLiteral("01_Log_da_RICALCOLARE/c.edi")));
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(a.principale.isVisible());
    EXPECT_TRUE(a.principale.isEnabled());
    // Logs still wait: step 1 stays available and unchecked; step 2 is enabled.
    EXPECT_FALSE(a.voce("restore_1KM")->isChecked());
    EXPECT_TRUE(a.voce("restore_1KM_5HB")->isEnabled());
    EXPECT_TRUE(a.voce("Rinomina_ita")->isEnabled());

    // Nothing left: step 1 is checked and disabled.
    a.voce("Rinomina_ita")->setEnabled(false);
    // With c.edi gone, 01_Log_da_RICALCOLARE holds no log any more.
    QFile::remove(a.p(QStringLiteral("01_Log_da_RICALCOLARE/c.edi")));
    // The exit hid the window; it is shown again so it can be left a second time.
    w.show();
    w.torna_menu->click();
    EXPECT_TRUE(a.voce("restore_1KM")->isChecked());
    EXPECT_FALSE(a.voce("restore_1KM")->isEnabled());
    EXPECT_TRUE(a.voce("restore_1KM_5HB")->isChecked());
    EXPECT_TRUE(a.voce("Rinomina_ita")->isEnabled());
}

// Closing by the title bar before any run behaves like the exit without a run: the main window
// comes back, the received log stays and step 1 is not checked.
TEST(FinestraRicalcolo, ExitBeforeAnyRunKeepsTheLogsAndTitleBarCloseActsAsExit)
{
    AmbienteFinestre a;
    a.dir.scrivi(QStringLiteral("01_Log_da_RICALCOLARE/a.edi"), logBuono(QStringLiteral("HB9A")));
    FinestraRicalcolo w(a.ctx);
    w.show();
    w.close();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(a.principale.isVisible());
    EXPECT_TRUE(a.c_e(QStringLiteral("01_Log_da_RICALCOLARE/a.edi")));
    EXPECT_FALSE(a.voce("restore_1KM")->isChecked());

    // After a run, closing by the title bar clears the recalculated logs like the exit.
    w.show();
    // The answer for the " finito" of the run that follows.
    a.ui.queue(QStringLiteral("ok"));
    w.rinomina->click();
    w.close();
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(a.c_e(QStringLiteral("01_Log_da_RICALCOLARE/a.edi")));
    EXPECT_TRUE(a.c_e(QStringLiteral("02_Log_ricalcolati/a.edi")));
}

// A received log that the exit cannot delete is named, so that it is not recalculated again
// unnoticed; the others go.
TEST(FinestraRicalcolo, ExitReportsTheReceivedLogsItCannotDelete)
{
    // The run processes a.edi and b.edi; b.edi is then made read-only so that the exit fails on it
    // alone.
    AmbienteFinestre a;
    a.dir.scrivi(QStringLiteral("01_Log_da_RICALCOLARE/a.edi"), logBuono(QStringLiteral("HB9A")));
    a.dir.scrivi(QStringLiteral("01_Log_da_RICALCOLARE/b.edi"), logBuono(QStringLiteral("HB9B")));
    FinestraRicalcolo w(a.ctx);
    w.show();
    a.ui.queue(QStringLiteral("ok"));
    w.rinomina->click();
    // impostaSolaLettura returns 0 when the attribute was set; without it the test could not make
    // the delete fail.
    ASSERT_EQ(impostaSolaLettura(a.p(QStringLiteral("01_Log_da_RICALCOLARE/b.edi")), true), 0);
    // Drops the run's " finito", so that texts() holds only what the exit shows.
    a.ui.clear();
    w.torna_menu->click();
    // Read-only is lifted right after the exit, before any check that could end the test.
    impostaSolaLettura(a.p(QStringLiteral("01_Log_da_RICALCOLARE/b.edi")), false);
    EXPECT_FALSE(a.c_e(QStringLiteral("01_Log_da_RICALCOLARE/a.edi")));
    EXPECT_TRUE(a.c_e(QStringLiteral("01_Log_da_RICALCOLARE/b.edi")));
    // The message names the folder and, on its own line, each file left; \r separates the lines.
    EXPECT_EQ(a.ui.texts(), QStringList{QStringLiteral(" Attenzione: questi file sono stati elaborati ma non è stato "
                                                       "possibile cancellarli\r dalla cartella ") +
                                        a.p(QStringLiteral("01_Log_da_RICALCOLARE")) +
                                        QStringLiteral(" :\r     b.edi\r Controlla i permessi della cartella e cancellali "
                                                       "a mano, perché non siano elaborati di nuovo.")});
    EXPECT_FALSE(w.isVisible());
}

// Choosing a folder by hand: one with logs turns the run button on, an empty one leaves it as it
// was, and the forbidden folders always turn it off and white.
TEST(FinestraRicalcolo, FolderChoiceAndForbiddenFolders)
{
    AmbienteFinestre a;
    for (const char* c : {"Trofeo_VELK/2HB", "03_Log_da_inserire", "File_log_esteri", "02_Log_ricalcolati", "altri"})
        a.dir.scrivi(QLatin1String(c) + QStringLiteral("/x.edi"), logBuono(QStringLiteral("HB9X")));
    // An existing folder with no log in it.
    QDir().mkpath(a.p(QStringLiteral("vuota")));
    // Emptied so that 02_Log_ricalcolati holds nothing: since an empty folder leaves the button as
    // it was, its refusal in the loop can only come from the folder itself.
    QFile::remove(a.p(QStringLiteral("02_Log_ricalcolati/x.edi")));
    FinestraRicalcolo w(a.ctx);
    // No 01_Log_da_RICALCOLARE exists here, so nothing waits at load.
    EXPECT_FALSE(w.rinomina->isEnabled());

    w.lista_cartelle->setPath(a.p(QStringLiteral("altri")));
    EXPECT_TRUE(w.rinomina->isEnabled());
    EXPECT_EQ(w.num_file->text(), QStringLiteral("1"));
    // A folder without logs after one with logs leaves the button as it was.
    w.lista_cartelle->setPath(a.p(QStringLiteral("vuota")));
    EXPECT_TRUE(w.rinomina->isEnabled());
    EXPECT_EQ(w.num_file->text(), QStringLiteral("0"));
    // Each forbidden folder is chosen right after altri, so the button is on before the choice and
    // turning off is caused by that folder.
    for (const char* c : {"Trofeo_VELK/2HB", "03_Log_da_inserire", "File_log_esteri", "02_Log_ricalcolati"}) {
        w.lista_cartelle->setPath(a.p(QStringLiteral("altri")));
        // ASSERT because the check that follows means nothing if the button was already off.
        ASSERT_TRUE(w.rinomina->isEnabled());
        w.lista_cartelle->setPath(a.p(QLatin1String(c)));
        EXPECT_FALSE(w.rinomina->isEnabled()) << c;
        EXPECT_EQ(sfondo(w.rinomina), colori::kBianco) << c;
    }

    // A run over an empty list processes nothing and ends with " finito".
    w.lista_cartelle->setPath(a.p(QStringLiteral("vuota")));
    // Switched on by hand, since choosing vuota left it on only by chance of the preceding choice.
    w.rinomina->setEnabled(true);
    a.ui.queue(QStringLiteral("ok"));
    w.rinomina->click();
    EXPECT_EQ(a.ui.texts(), QStringList{QStringLiteral(" finito")});
}

// Deleting the recalculated logs: without questions while received logs still wait, with two
// questions when none wait, and after a run without touching the received logs whose copy is gone.
TEST(FinestraRicalcolo, DeleteTheRecalculatedLogs)
{
    // Logs still waiting: deleted without a question.
    {
        AmbienteFinestre a;
        a.dir.scrivi(QStringLiteral("01_Log_da_RICALCOLARE/a.edi"), logBuono(QStringLiteral("HB9A")));
        a.dir.scrivi(QStringLiteral("02_Log_ricalcolati/a.edi"), {QStringLiteral("x")});
        a.dir.scrivi(QStringLiteral("02_Log_ricalcolati/b.edi"), {QStringLiteral("x")});
        FinestraRicalcolo w(a.ctx);
        // The button starts hidden; it is shown as the user would see it.
        w.elimina_file->setVisible(true);
        // Off because 02_Log_ricalcolati is not empty.
        EXPECT_FALSE(w.rinomina->isEnabled());
        w.elimina_file->click();
        EXPECT_TRUE(a.ui.shown().empty());
        EXPECT_FALSE(a.c_e(QStringLiteral("02_Log_ricalcolati/a.edi")));
        EXPECT_EQ(w.lista_file_destinazione->listCount(), 0);
        // With 02_Log_ricalcolati emptied and a log waiting, the run button comes on, green.
        EXPECT_TRUE(w.rinomina->isEnabled());
        EXPECT_EQ(sfondo(w.rinomina), colori::kVerde);
    }
    // Nothing waiting: asked twice; No explains, Cancel stops, Yes Yes deletes.
    struct Caso {
        QStringList risposte;
        int domande;
        bool cancellati;
    } casi[] = {
        {{QStringLiteral("no"), QStringLiteral("ok")}, 2, false},
        {{QStringLiteral("cancel")}, 1, false},
        {{QStringLiteral("yes"), QStringLiteral("no")}, 2, false},
        {{QStringLiteral("yes"), QStringLiteral("yes")}, 2, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.risposte.join(QLatin1Char(' ')).toStdString());
        AmbienteFinestre a;
        a.dir.scrivi(QStringLiteral("02_Log_ricalcolati/a.edi"), {QStringLiteral("x")});
        FinestraRicalcolo w(a.ctx);
        a.ui.queueAll(c.risposte);
        w.elimina_file->click();
        // ASSERT because the second message is read below by index.
        ASSERT_EQ(int(a.ui.shown().size()), c.domande);
        EXPECT_EQ(a.ui.shown()[0].title, QStringLiteral(" Conferma cancellazione"));
        EXPECT_EQ(a.ui.shown()[0].text, QStringLiteral(" la cartella contenente i file da ricalcolare è vuota\r"
                                                       " sei sicuro di voler cancellare questi file?"));
        // After No the second message only explains how to leave; it is answered with "ok".
        if (c.risposte[0] == QLatin1String("no")) {
            EXPECT_EQ(a.ui.shown()[1].text,
                      QStringLiteral(" Hai premuto NO, clicca su ESCI per uscire senza cancellare i file"));
        }
        // After Yes the second message asks again; only a second Yes deletes.
        if (c.domande == 2 && c.risposte[0] == QLatin1String("yes")) {
            EXPECT_EQ(a.ui.shown()[1].text, QStringLiteral(" Hai premuto SI, confermi l' eliminazione dei file ?"));
        }
        EXPECT_EQ(a.c_e(QStringLiteral("02_Log_ricalcolati/a.edi")), !c.cancellati);
    }
    // Recalculated copies deleted after a run: the exit keeps the received logs.
    {
        AmbienteFinestre a;
        a.dir.scrivi(QStringLiteral("01_Log_da_RICALCOLARE/a.edi"), logBuono(QStringLiteral("HB9A")));
        a.dir.scrivi(QStringLiteral("01_Log_da_RICALCOLARE/b.edi"), logBuono(QStringLiteral("HB9B")));
        FinestraRicalcolo w(a.ctx);
        w.show();
        a.ui.queue(QStringLiteral("ok"));
        w.rinomina->click();
        w.elimina_file->setVisible(true);
        w.elimina_file->click();
        EXPECT_FALSE(a.c_e(QStringLiteral("02_Log_ricalcolati/a.edi")));
        a.dir.scrivi(QStringLiteral("02_Log_ricalcolati/b.edi"), logBuono(QStringLiteral("HB9B")));
        w.torna_menu->click();
        // a.edi stays because its copy was deleted; b.edi goes because a copy of it is again in
        // 02_Log_ricalcolati.
        EXPECT_TRUE(a.c_e(QStringLiteral("01_Log_da_RICALCOLARE/a.edi")));
        EXPECT_FALSE(a.c_e(QStringLiteral("01_Log_da_RICALCOLARE/b.edi")));
    }
}

// A read-only recalculated log gets one message while the others are still deleted; since a file
// is left, the run button stays off.
TEST(FinestraRicalcolo, DeleteReportsALogItCannotDeleteAndGoesOn)
{
    AmbienteFinestre a;
    a.dir.scrivi(QStringLiteral("01_Log_da_RICALCOLARE/a.edi"), logBuono(QStringLiteral("HB9A")));
    a.dir.scrivi(QStringLiteral("02_Log_ricalcolati/a.edi"), {QStringLiteral("x")});
    a.dir.scrivi(QStringLiteral("02_Log_ricalcolati/b.edi"), {QStringLiteral("x")});
    ASSERT_EQ(impostaSolaLettura(a.p(QStringLiteral("02_Log_ricalcolati/a.edi")), true), 0);
    FinestraRicalcolo w(a.ctx);
    // The answer for the single message about a.edi; with a log waiting in 01 no question comes
    // first.
    a.ui.queue(QStringLiteral("ok"));
    w.elimina_file->click();
    ASSERT_EQ(a.ui.shown().size(), 1u);
    EXPECT_TRUE(a.ui.shown()[0].text.startsWith(QStringLiteral(" Il file a.edi non può essere cancellato")));
    EXPECT_TRUE(a.c_e(QStringLiteral("02_Log_ricalcolati/a.edi")));
    EXPECT_FALSE(a.c_e(QStringLiteral("02_Log_ricalcolati/b.edi")));
    EXPECT_FALSE(w.rinomina->isEnabled());
    // Read-only lifted again at the end of the test.
    impostaSolaLettura(a.p(QStringLiteral("02_Log_ricalcolati/a.edi")), false);
}

// A log whose own locator the pre-check refuses ends the program at the run: a.ui.ended() records
// the end, the received log stays and the run does not count as done.
TEST(FinestraRicalcolo, FaultyLogEndsTheProgramAndLeavesTheLogs)
{
    AmbienteFinestre a;
    QStringList log = logBuono(QStringLiteral("HB9A"));
    // Index 4 is the PWWLo line of the log built by logEdi.
    log[4] = QStringLiteral("PWWLo=JZ47DM");
    a.dir.scrivi(QStringLiteral("01_Log_da_RICALCOLARE/a.edi"), log);
    FinestraRicalcolo w(a.ctx);
    w.show();
    a.ui.queue(QStringLiteral("ok"));
    w.rinomina->click();
    EXPECT_TRUE(a.ui.ended());
    EXPECT_TRUE(a.c_e(QStringLiteral("01_Log_da_RICALCOLARE/a.edi")));
    EXPECT_EQ(w.ricalcolo_eseguito, 0);
}
