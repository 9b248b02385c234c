/*
 * Tests the window that names recalculated logs and copies them into 03_Log_da_INSERIRE under a
 * name made of category and call, setting doubtful logs aside in Trofeo_VELK/Log da ricontrollare.
 * Each test writes recalculated logs into a temporary program folder, clicks the run and then
 * either the exit, which deletes what was copied and sets the menu, or the menu's esci or the
 * title bar, which delete nothing. Results appear in counters and in the lists List1 and List2; a
 * signal on ctx.avvisi tells the insertion panel that the inbox holds logs.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QSignalSpy>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "ambiente_finestre.h"
#include "log_edi.h"
#include "platform/liste_file.h"
#include "preparation/finestra_rinomina.h"
#include "programma/costruzione.h"

using namespace velk;
using namespace velk::test;

namespace {

// A log as the recalculation leaves it: its last line is replaced by the end line a recalculation
// writes when the log has none.
QStringList ricalcolato(const QString& call, const QString& band = QStringLiteral("144 MHz"))
{
    LogEdi h = LogEdi::essenziale();
    h.call = call;
    h.banda = band;
    QStringList l = logEdi({qso(QStringLiteral("HB9AAA"), QStringLiteral("JN36BK"))}, h);
    l.last() = QStringLiteral("[END; recalculated for velk]");
    return l;
}

// The texts of all rows of a list widget, top to bottom.
QStringList voci(const QListWidget* l)
{
    QStringList s;
    for (int i = 0; i < l->count(); ++i) s << l->item(i)->text();
    return s;
}

}  // namespace

// The load reads 02_Log_ricalcolati and selects its first log; then each forbidden folder turns
// the run off and shows its own warning, an empty folder turns it off silently and any other
// folder with a log turns it on.
TEST(FinestraRinomina, LoadAndFolderRefusals)
{
    AmbienteFinestre a;
    a.dir.scrivi(QStringLiteral("02_Log_ricalcolati/a.edi"), ricalcolato(QStringLiteral("HB9A")));
    a.dir.scrivi(QStringLiteral("02_Log_ricalcolati/b.edi"), ricalcolato(QStringLiteral("HB9B")));
    for (const char* c : {"Trofeo_VELK/2HB", "03_Log_da_inserire", "File_log_esteri", "altri"})
        a.dir.scrivi(QLatin1String(c) + QStringLiteral("/x.edi"), ricalcolato(QStringLiteral("HB9X")));
    QDir().mkpath(a.p(QStringLiteral("vuota")));

    FinestraRinomina w(a.ctx);
    EXPECT_EQ(w.objectName(), QStringLiteral("VELK_05_rinomin_ITA"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("R I V U R  VELK - Rinomina file"));
    EXPECT_TRUE(w.rinomina->isEnabled());
    EXPECT_EQ(w.num_file->text(), QStringLiteral("2"));
    EXPECT_EQ(w.numero_file_lista, 2);
    EXPECT_EQ(w.lista_file->listIndex(), 0);
    EXPECT_TRUE(stessaCartella(w.cartella_sorgente, a.p(QStringLiteral("02_Log_ricalcolati"))));
    EXPECT_FALSE(w.File_rinom_ati->isHidden());  // the inbox holds a file
    EXPECT_EQ(w.File_rinom_ati->listCount(), 1);
    // The result panel stays hidden until a run.
    EXPECT_TRUE(w.Frame1->isHidden());

    struct Caso {
        const char* cartella;
        bool abilitato;
        const char* avviso;
    } casi[] = {
        {"Trofeo_VELK/2HB", false, "filecontest"}, {"03_Log_da_inserire", false, "sestessi"},
        {"File_log_esteri", false, "fileesteri"},  {"vuota", false, nullptr},
        {"altri", true, nullptr},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.cartella);
        w.lista_cartelle->setPath(a.p(QLatin1String(c.cartella)));
        EXPECT_EQ(w.rinomina->isEnabled(), c.abilitato);
        for (QLabel* l : {w.filecontest, w.sestessi, w.fileesteri})
            EXPECT_EQ(!l->isHidden(), c.avviso && l->objectName() == QLatin1String(c.avviso)) << l->objectName().toStdString();
        EXPECT_EQ(w.num_file->text(), QLatin1String(c.cartella) == QLatin1String("vuota") ? QStringLiteral("0")
                                                                                          : QStringLiteral("1"));
    }
}

// A run over four logs: two different logs of HB9AAA (one with /P), one of DL1ABC/1 and one cut
// after its seventh line; only the DL1ABC log gets a name in the inbox, the other three are set
// aside and named in one message.
TEST(FinestraRinomina, RunShowsResultsAndExitClearsWhatItCopied)
{
    AmbienteFinestre a;
    // Counts every logDaInserirePronti signal from here on.
    QSignalSpy logPronti(&a.ctx.avvisi, &Avvisi::logDaInserirePronti);
    a.dir.scrivi(QStringLiteral("02_Log_ricalcolati/a.edi"), ricalcolato(QStringLiteral("HB9AAA/P")));
    a.dir.scrivi(QStringLiteral("02_Log_ricalcolati/b.edi"), ricalcolato(QStringLiteral("HB9AAA")));
    a.dir.scrivi(QStringLiteral("02_Log_ricalcolati/c.edi"), ricalcolato(QStringLiteral("DL1ABC/1")));
    // Header lines only: no records and no end line.
    QStringList corto = ricalcolato(QStringLiteral("HB9DDD")).mid(0, 7);
    a.dir.scrivi(QStringLiteral("02_Log_ricalcolati/d.edi"), corto);

    FinestraRinomina w(a.ctx);
    w.show();
    w.rinomina->click();
    // The two different logs of HB9AAA and the log that ends too early wait in the review
    // folder, listed, and named in one message.
    EXPECT_EQ(a.ui.shown().size(), 1u);
    const QStringList daParte = {"a.edi - log doppio diverso.edi", "b.edi - log doppio diverso.edi",
                                 "d.edi - log incompleto.edi"};
    EXPECT_EQ(voci(w.List2), QStringList{"2EC_DL1ABC.edi"});
    EXPECT_EQ(voci(w.List1), daParte);
    EXPECT_EQ(elencaFile(a.p(QStringLiteral("Trofeo_VELK/Log da ricontrollare"))), daParte);
    EXPECT_EQ(w.file_letti->text(), QStringLiteral("4"));
    EXPECT_EQ(w.file_rinominati->text(), QStringLiteral("1"));
    EXPECT_EQ(w.file_doppi->text(), QStringLiteral("1"));
    // Counters as the run reports them: 4 read, 1 named, 1 duplicate pair, 3 not valid, and 1 call
    // changed.
    EXPECT_EQ(w.file_nonvalidi->text(), QStringLiteral("3"));  // 1 without name + 3 problems - 1 duplicate
    EXPECT_EQ(w.Text1->text(), QStringLiteral("1"));
    EXPECT_EQ(w.call_cambiati->text(), QStringLiteral("1"));
    EXPECT_EQ(sfondo(w.file_nonvalidi), colori::kRosso);
    EXPECT_FALSE(w.Label3->isHidden());
    EXPECT_FALSE(w.Frame1->isHidden());
    EXPECT_EQ(w.Text4->text(), QStringLiteral("  ") + a.p(QStringLiteral("03_Log_da_inserire")));
    EXPECT_FALSE(w.rinomina->isEnabled());
    EXPECT_EQ(w.rinomina_eseguita, 1);
    // Four new names are kept, one per log read.
    EXPECT_EQ(w.nomi_nuovi.size(), 4);
    // The station call left in the context is the one of d.edi, the short log.
    EXPECT_EQ(a.ctx.prg.log.call_stazione, QStringLiteral("HB9DDD"));

    // A name of List2 shows its log's lines in List1; "X" hides the result panel.
    w.List2->setCurrentRow(0);
    emit w.List2->itemClicked(w.List2->item(0));
    // The copy holds the lines as they were written, call with /1 included, although its file name
    // uses DL1ABC.
    EXPECT_EQ(voci(w.List1), ricalcolato(QStringLiteral("DL1ABC/1")));
    w.Command1->click();
    EXPECT_TRUE(w.Frame1->isHidden());

    // The exit deletes the recalculated logs that were copied, into the inbox or aside.
    w.torna_menu->click();
    // Both the copied log and the three set-aside logs are gone from 02_Log_ricalcolati.
    EXPECT_EQ(elencaFile(a.p(QStringLiteral("02_Log_ricalcolati"))), QStringList());
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(a.principale.isVisible());
    // After a completed naming, naming and recalculation are done and locked in both menu
    // branches, while insertion is offered.
    for (const char* v : {"Rinomina_ita", "Rinomina_ita_5HB", "restore_1KM", "restore_1KM_5HB"}) {
        EXPECT_TRUE(a.voce(v)->isChecked()) << v;
        EXPECT_FALSE(a.voce(v)->isEnabled()) << v;
    }
    for (const char* v : {"Inserire_log", "Inserire_log_5HB"}) {
        EXPECT_FALSE(a.voce(v)->isChecked()) << v;
        EXPECT_TRUE(a.voce(v)->isEnabled()) << v;
    }
    // The inbox holds logs: the insertion panel is told so.
    EXPECT_EQ(logPronti.count(), 1);
}

// A recalculated log that the exit cannot delete is named.
TEST(FinestraRinomina, ExitReportsTheRecalculatedLogsItCannotDelete)
{
    // After a run, the copied log is made read-only so the exit cannot delete it; the single
    // message names the folder and the file.
    AmbienteFinestre a;
    a.dir.scrivi(QStringLiteral("02_Log_ricalcolati/a.edi"), ricalcolato(QStringLiteral("HB9AAA")));
    FinestraRinomina w(a.ctx);
    w.show();
    w.rinomina->click();
    ASSERT_EQ(impostaSolaLettura(a.p(QStringLiteral("02_Log_ricalcolati/a.edi")), true), 0);
    w.torna_menu->click();
    impostaSolaLettura(a.p(QStringLiteral("02_Log_ricalcolati/a.edi")), false);
    EXPECT_TRUE(a.c_e(QStringLiteral("02_Log_ricalcolati/a.edi")));
    ASSERT_EQ(a.ui.texts().size(), 1);
    EXPECT_TRUE(a.ui.texts()[0].contains(QStringLiteral("non è stato possibile cancellarli\r dalla cartella ") +
                                         a.p(QStringLiteral("02_Log_ricalcolati")) + QStringLiteral(" :\r     a.edi\r")));
}

// Leaving by the menu's esci, or by the title bar, after a run deletes nothing and leaves the
// naming step unchecked; esci also disables the window.
TEST(FinestraRinomina, MenuExitAndTitleBarDeleteNothing)
{
    AmbienteFinestre a;
    a.dir.scrivi(QStringLiteral("02_Log_ricalcolati/a.edi"), ricalcolato(QStringLiteral("HB9AAA")));
    FinestraRinomina w(a.ctx);
    w.show();
    w.rinomina->click();
    ASSERT_EQ(w.rinomina_eseguita, 1);
    w.esci->trigger();
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(w.isEnabled());
    EXPECT_TRUE(a.principale.isVisible());
    EXPECT_TRUE(a.c_e(QStringLiteral("02_Log_ricalcolati/a.edi")));
    EXPECT_FALSE(a.voce("Rinomina_ita")->isChecked());

    // Enabled again by hand, since esci left it disabled.
    w.setEnabled(true);
    w.show();
    // Hidden so that the close can be seen bringing the main window back.
    a.principale.hide();
    w.close();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(a.principale.isVisible());
    EXPECT_TRUE(a.c_e(QStringLiteral("02_Log_ricalcolati/a.edi")));
    EXPECT_FALSE(a.voce("Rinomina_ita")->isChecked());
}

// A second run on another folder starts from empty name tables: its counters show only its own
// log, and nothing of the first run is copied into the inbox again.
TEST(FinestraRinomina, SecondRunStartsFromEmptyNameTables)
{
    AmbienteFinestre a;
    a.dir.scrivi(QStringLiteral("02_Log_ricalcolati/a.edi"), ricalcolato(QStringLiteral("HB9AAA")));
    // A log cut after seven lines, which cannot get a name and is set aside.
    a.dir.scrivi(QStringLiteral("altri/a.edi"), ricalcolato(QStringLiteral("HB9BBB")).mid(0, 7));
    FinestraRinomina w(a.ctx);
    w.rinomina->click();
    ASSERT_EQ(w.List2->count(), 1);

    // The second folder's only log gets no name: nothing of the first run is copied again.
    w.lista_cartelle->setPath(a.p(QStringLiteral("altri")));
    ASSERT_TRUE(w.rinomina->isEnabled());
    w.rinomina->click();
    // One message, for the log set aside; no answer is queued for it.
    EXPECT_EQ(a.ui.shown().size(), 1u);  // the log set aside
    EXPECT_EQ(w.List2->count(), 1);
    EXPECT_EQ(w.file_rinominati->text(), QStringLiteral("0"));
    EXPECT_EQ(w.file_nonvalidi->text(), QStringLiteral("1"));
    EXPECT_EQ(elencaFile(a.p(QStringLiteral("03_Log_da_inserire"))), QStringList{"2HB_HB9AAA.edi"});
    EXPECT_EQ(elencaFile(a.p(QStringLiteral("Trofeo_VELK/Log da ricontrollare"))),
              QStringList{"a.edi - log incompleto.edi"});

    // The exit after a run on another folder leaves 02_Log_ricalcolati alone.
    w.torna_menu->click();
    EXPECT_TRUE(a.c_e(QStringLiteral("02_Log_ricalcolati/a.edi")));
}

// When the copy behind a List2 row has vanished, clicking the row shows the read error and leaves
// List1 as it was.
TEST(FinestraRinomina, UnreadableLogOfList2IsReported)
{
    AmbienteFinestre a;
    a.dir.scrivi(QStringLiteral("02_Log_ricalcolati/a.edi"), ricalcolato(QStringLiteral("HB9AAA")));
    FinestraRinomina w(a.ctx);
    w.rinomina->click();
    // The copy in the inbox that List2 points to is removed after the run.
    QFile::remove(a.p(QStringLiteral("03_Log_da_inserire/2HB_HB9AAA.edi")));
    // A marker row that must survive the failed read.
    w.List1->addItem(QStringLiteral("resta"));
    a.ui.queue(QStringLiteral("ok"));
    emit w.List2->itemClicked(w.List2->item(0));
    EXPECT_EQ(a.ui.texts(), QStringList{QStringLiteral(" Il file 2HB_HB9AAA.edi non può essere letto (errore 53).")});
    EXPECT_EQ(voci(w.List1), QStringList{"resta"});
}
