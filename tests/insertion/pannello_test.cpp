// The insertion panel: its automatic run over the inbox, the check boxes and keys that
// drive it, the power option, the category update, the section search and the reset.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "banco_pannello.h"
#include "platform/files.h"
#include "platform/liste_file.h"
#include "platform/paths.h"

namespace velk {
namespace {

using test::BancoPannello;
using test::conRiga;
using test::LogEdi;

// Only the call changes. The file name is passed on its own, so a log's content and its inbox name
// can disagree, as when 2HB_hb9ccc.edi holds HB9DDD's log.
LogEdi stazione(const char* call)
{
    LogEdi l;
    l.call = QLatin1String(call);
    return l;
}

QString cla(const BancoPannello& b)
{
    // The monthly 2HB ranking for the 144 band in October 2024, the same category, band and date
    // that the default log carries.
    return b(QStringLiteral("Trofeo_VELK/2HB/2HB Classifica Mensile 144 ottobre 2024.cla"));
}

TEST(CorsaAutomatica, InserisceFinoAlPrimoLogRifiutato)
{
    BancoPannello b;
    // With turbo on, one call of leggi goes through the inbox until a log is refused.
    b.p->turbo->setChecked(true);
    b.logInArrivo(QStringLiteral("2HB_HB9AAA.edi"), stazione("HB9AAA").righe());
    // Records that do not add up: moved, and the run goes on.
    b.logInArrivo(QStringLiteral("2HB_HB9BBB.edi"), conRiga(stazione("HB9BBB").righe(), 28, QStringLiteral("CQSOs=2;1")));
    b.logInArrivo(QStringLiteral("2HB_HB9CCC.edi"), stazione("HB9CCC").righe());
    b.logInArrivo(QStringLiteral("2HB_HB9DDD.edi"), conRiga(stazione("HB9DDD").righe(), 6, QStringLiteral("PExch=QQ")));
    b.logInArrivo(QStringLiteral("2HB_HB9EEE.edi"), stazione("HB9EEE").righe());
    b.leggi();

    // HB9AAA and HB9CCC were inserted and HB9BBB and HB9DDD were moved, which leaves only HB9EEE.
    EXPECT_EQ(b.inbox(), QStringList{QStringLiteral("2HB_HB9EEE.edi")});
    EXPECT_TRUE(esisteFile(b(QStringLiteral("Trofeo_VELK/2HB/2HB_HB9AAA.edi"))));
    EXPECT_TRUE(esisteFile(b(QStringLiteral("Trofeo_VELK/2HB/2HB_HB9CCC.edi"))));
    EXPECT_TRUE(esisteFile(b(QStringLiteral("Trofeo_VELK/Log da ricontrollare/2HB_HB9BBB.edi - correggi qso.edi"))));
    EXPECT_TRUE(esisteFile(b(QStringLiteral("Trofeo_VELK/Log da ricontrollare/2HB_HB9DDD.edi - Cantone non valido.edi"))));
    QStringList classifica;
    ASSERT_EQ(leggiRighe(cla(b), classifica), 0);
    // One line comes before the stations, then HB9AAA and HB9CCC. The two moved logs add no line.
    ASSERT_EQ(classifica.size(), 3);
    // Three QSOs of 192 km each from JN47AB to JN36AA.
    EXPECT_EQ(classifica[1], QStringLiteral("HB9AAA       JN47AB  ZH   9 el yagi            100  3    450     DL1XYZ     "
                                            "120   576                    576       0.0%  H"));
    // The row has a fixed width of 122 characters. 576 is 3 × 192 and appears twice; 450 and 120
    // are the header's CQSOP and CODXC values.
    EXPECT_EQ(classifica[1].size(), 122);
    EXPECT_TRUE(classifica[2].startsWith(QStringLiteral("HB9CCC")));
    // The run stopped at the rejected log; the next press goes on with the next one.
    EXPECT_TRUE(b.p->turbo->isChecked());
    // The entries that an insertion opens stay enabled even though the run ended on a refusal.
    EXPECT_TRUE(b.voce(QStringLiteral("controlla_locatori"), 1)->isEnabled());

    b.ui.clear();
    // The second press inserts HB9EEE, the last log waiting.
    b.leggi();
    EXPECT_TRUE(b.inbox().isEmpty());
    // The insertion that empties the inbox switches the automatic run off.
    EXPECT_FALSE(b.p->turbo->isChecked());
    EXPECT_FALSE(b.p->Ins_auto->isChecked());
    // Once nothing is left to read, the read button and the file list are hidden.
    EXPECT_TRUE(b.p->caricaedi->isHidden());
    EXPECT_TRUE(b.p->File1->isHidden());
    EXPECT_TRUE(b.ui.shown().empty());
}

// A log whose name the reader cannot take comes first in the inbox: it goes to the review
// folder under that name, and the run goes on with the logs behind it.
TEST(CorsaAutomatica, UnLogDalNomeSenzaCategoriaNonFermaLaCorsa)
{
    BancoPannello b;
    b.p->turbo->setChecked(true);
    // The content is a valid log, so the name alone causes the refusal.
    b.logInArrivo(QStringLiteral("00_Log_non_valido0.edi"), stazione("HB9XXX").righe());
    b.logInArrivo(QStringLiteral("2HB_HB9AAA.edi"), stazione("HB9AAA").righe());
    b.logInArrivo(QStringLiteral("2HB_HB9BBB.edi"), stazione("HB9BBB").righe());
    b.leggi();

    EXPECT_TRUE(b.inbox().isEmpty());
    // The review copy keeps the whole received name and adds the reason as a suffix.
    EXPECT_EQ(elencaFile(b(QStringLiteral("Trofeo_VELK/Log da ricontrollare"))),
              QStringList{QStringLiteral("00_Log_non_valido0.edi - nome non corretto.edi")});
    EXPECT_TRUE(esisteFile(b(QStringLiteral("Trofeo_VELK/2HB/2HB_HB9AAA.edi"))));
    EXPECT_TRUE(esisteFile(b(QStringLiteral("Trofeo_VELK/2HB/2HB_HB9BBB.edi"))));
    // There is one message only: the two valid logs behind it go in without a word.
    EXPECT_EQ(b.ui.texts(),
              QStringList{QStringLiteral(" il nome del file : ''00_Log_non_valido0.edi'' , non è corretto. Inserimento "
                                         "annullato.\r Il log va nella cartella 'Log da ricontrollare' come : "
                                         "''00_Log_non_valido0.edi - nome non corretto.edi''.")});
}

// Logs that their category folder could not keep under their names. Two received logs kept
// under one name (names that differ only after the 35 characters the stored copy keeps, or
// only in letter case): the first is inserted; the other is not put in its place. A name whose
// category is written in other letters than the log's, which the insertion refuses whatever
// the log's category. Each goes to the review folder under its whole name, with a message
// that names it, and the run goes on with the next press.
TEST(CorsaAutomatica, LogCheNonSiPossonoConservareColLoroNomeVannoInRevisione)
{
    BancoPannello b;
    b.p->turbo->setChecked(true);
    // An 11-character prefix plus 30 X makes 41 characters, past the 35 that the stored copy
    // keeps.
    const QString lungo = QStringLiteral("2HB_HB9AAA_") + QString(30, QLatin1Char('X'));
    const auto arriva = [&b](const QString& nome, const char* call) {
        b.dir.scriviNomeEsatto(QStringLiteral("03_Log_da_inserire/") + nome, stazione(call).righe());
    };
    // Both names have the same 41-character stem and differ only in the case of the extension, so
    // both shrink to the same 35-character stored name.
    arriva(lungo + QStringLiteral(".EDI"), "HB9AAA");
    arriva(lungo + QStringLiteral(".edi"), "HB9BBB");
    arriva(QStringLiteral("2HB_HB9CCC.edi"), "HB9CCC");
    // This name differs from the one before only in letter case, and it carries another station's
    // log.
    arriva(QStringLiteral("2HB_hb9ccc.edi"), "HB9DDD");
    // The category in the name is lower case, while the log says 2HB.
    arriva(QStringLiteral("2hb_HB9EEE.edi"), "HB9EEE");
    // The files were written straight into the folder, so the list is refreshed before the first
    // press.
    b.p->File1->refresh();
    // Each refusal stops the run; the next press goes on.
    b.leggi();
    b.leggi();
    b.leggi();

    EXPECT_TRUE(elencaFile(b(QStringLiteral("03_Log_da_inserire")), QStringLiteral("*.edi")).isEmpty());
    // The stored name is "2HB_HB9AAA_" plus 24 X, with no extension left.
    const QString conservato = lungo.left(35);
    EXPECT_EQ(elencaFile(b(QStringLiteral("Trofeo_VELK/2HB")), QStringLiteral("2HB_HB9*")),
              (QStringList{conservato, QStringLiteral("2HB_HB9CCC.edi")}));
    // The stored copy is HB9AAA's, so the log refused afterwards did not overwrite it.
    EXPECT_EQ(b.dir.leggi(QStringLiteral("Trofeo_VELK/2HB/") + conservato), stazione("HB9AAA").righe());
    EXPECT_EQ(b.dir.leggi(QStringLiteral("Trofeo_VELK/2HB/2HB_HB9CCC.edi")), stazione("HB9CCC").righe());
    const QString revisione = QStringLiteral("Trofeo_VELK/Log da ricontrollare/");
    // Review names keep the whole received name, with the case of its extension, followed by the
    // reason.
    EXPECT_EQ(elencaFile(b(revisione)), (QStringList{lungo + QStringLiteral(".edi - nome già usato.edi"),
                                                    QStringLiteral("2HB_hb9ccc.edi - nome già usato.edi"),
                                                    QStringLiteral("2hb_HB9EEE.edi - categoria nel nome.edi")}));
    EXPECT_EQ(b.dir.leggi(revisione + lungo + QStringLiteral(".edi - nome già usato.edi")), stazione("HB9BBB").righe());
    EXPECT_EQ(b.dir.leggi(revisione + QStringLiteral("2HB_hb9ccc.edi - nome già usato.edi")), stazione("HB9DDD").righe());
    QStringList classifica;
    ASSERT_EQ(leggiRighe(cla(b), classifica), 0);
    // One line before the stations, plus the two inserted logs.
    ASSERT_EQ(classifica.size(), 3);
    EXPECT_TRUE(classifica[1].startsWith(QStringLiteral("HB9AAA ")));
    EXPECT_TRUE(classifica[2].startsWith(QStringLiteral("HB9CCC ")));
    // Each message names the refused file together with either the stored name it collides with or
    // the category as the log writes it.
    EXPECT_EQ(b.ui.texts(),
              (QStringList{QStringLiteral(" Il log ''") + lungo + QStringLiteral(".edi'' non può essere inserito:\r"
                                                                              " nella cartella della categoria 2HB il suo "
                                                                              "nome è già di ''") +
                               conservato +
                               QStringLiteral("''.\r Inserimento annullato.\r Il log va nella cartella 'Log da "
                                              "ricontrollare' come : ''") +
                               lungo +
                               QStringLiteral(".edi - nome già usato.edi''.\r Dagli un nome diverso e rimettilo in "
                                              "'03_Log_da_inserire'."),
                           QStringLiteral(" Il log ''2HB_hb9ccc.edi'' non può essere inserito:\r nella cartella della "
                                          "categoria 2HB il suo nome è già di ''2HB_HB9CCC.edi''.\r Inserimento "
                                          "annullato.\r Il log va nella cartella 'Log da ricontrollare' come : "
                                          "''2HB_hb9ccc.edi - nome già usato.edi''.\r Dagli un nome diverso e "
                                          "rimettilo in '03_Log_da_inserire'."),
                           QStringLiteral(" Il log ''2hb_HB9EEE.edi'' non può essere inserito:\r la categoria sul nome "
                                          "del file, 2hb, va scritta come nel log: 2HB.\r Inserimento annullato.\r Il "
                                          "log va nella cartella 'Log da ricontrollare' come : ''2hb_HB9EEE.edi - "
                                          "categoria nel nome.edi''.\r Correggi il nome e rimettilo in "
                                          "'03_Log_da_inserire'.")}));
}

TEST(CorsaAutomatica, EscFermaDopoIlLogSeguente)
{
    BancoPannello b;
    b.p->turbo->setChecked(true);
    for (const char* c : {"HB9AAA", "HB9BBB", "HB9CCC", "HB9DDD"})
        b.logInArrivo(QStringLiteral("2HB_%1.edi").arg(QLatin1String(c)), stazione(c).righe());
    // Pressed while the first log is read: seen when the next log is chosen, which is still
    // read and inserted.
    QCoreApplication::postEvent(b.p->caricaedi, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    b.leggi();
    // Two logs were inserted and two are left. The stop comes only after the log chosen when Esc
    // was seen.
    EXPECT_EQ(b.inbox(), (QStringList{QStringLiteral("2HB_HB9CCC.edi"), QStringLiteral("2HB_HB9DDD.edi")}));
    EXPECT_FALSE(b.p->turbo->isChecked());
    EXPECT_TRUE(b.p->info_turbo->isHidden());
    // Esc clears only turbo: "Inserimento log auto" stays on and no message is shown.
    EXPECT_TRUE(b.p->Ins_auto->isChecked());
    EXPECT_TRUE(b.ui.shown().empty());
}

TEST(CorsaAutomatica, SenzaTurboUnLogPerPressione)
{
    BancoPannello b;
    for (const char* c : {"HB9AAA", "HB9BBB"})
        b.logInArrivo(QStringLiteral("2HB_%1.edi").arg(QLatin1String(c)), stazione(c).righe());
    // Without turbo, one press inserts one log, HB9AAA, and leaves HB9BBB.
    b.leggi();
    EXPECT_EQ(b.inbox(), QStringList{QStringLiteral("2HB_HB9BBB.edi")});
    EXPECT_FALSE(b.p->Inserimento_OK->isHidden());
    EXPECT_EQ(b.p->num_file2->text(), QStringLiteral("1"));

    // Without "Inserimento log auto" the log waits for "Inserisci File".
    b.p->Ins_auto->setChecked(false);
    b.leggi();
    // A reading that does not insert leaves an .ED3 file beside the log in the inbox. The
    // insertion that follows removes both.
    EXPECT_EQ(b.inbox(), (QStringList{QStringLiteral("2HB_HB9BBB.ED3"), QStringLiteral("2HB_HB9BBB.edi")}));
    // F5 on the insert button acts as "Inserisci File".
    QTest::keyClick(b.p->Marcafile, Qt::Key_F5);
    EXPECT_TRUE(b.inbox().isEmpty());
    EXPECT_TRUE(b.p->Callusato->text().isEmpty());  // the panel is emptied after the insertion
}

TEST(CorsaAutomatica, TurboSenzaSceltaAutomaticaChiedeIlFile)
{
    BancoPannello b;
    // Without automatic choice, the run asks for each file through an open dialog.
    b.p->Check_AUT_entry->setChecked(false);
    b.p->turbo->setChecked(true);
    for (const char* c : {"HB9AAA", "HB9BBB"})
        b.logInArrivo(QStringLiteral("2HB_%1.edi").arg(QLatin1String(c)), stazione(c).righe());
    // Queued answers: the first dialog picks HB9BBB and the second is cancelled, so HB9AAA stays
    // waiting.
    b.ui.queue(b(QStringLiteral("03_Log_da_inserire/2HB_HB9BBB.edi")));
    b.ui.queue(QStringLiteral("cancel"));
    b.leggi();
    EXPECT_EQ(b.inbox(), QStringList{QStringLiteral("2HB_HB9AAA.edi")});
    // Both dialogs were shown, and the second is an "open" one.
    ASSERT_EQ(b.ui.shown().size(), 2u);
    EXPECT_EQ(b.ui.shown()[1].kind, QStringLiteral("open"));
}

TEST(CorsaAutomatica, InserimentoFallitoFermaLaCorsa)
{
    // An insertion that cannot write its files leaves the log in the inbox and stops the run.
    BancoPannello b;
    b.p->turbo->setChecked(true);
    b.logInArrivo(QStringLiteral("2HB_HB9AAA.edi"), stazione("HB9AAA").righe());
    b.dir.scrivi(QStringLiteral("Trofeo_VELK/2HB/2HB Classifica Mensile 144 ottobre 2024.cla"), {QStringLiteral("x")});
    // The ranking is made read-only, so the insertion cannot write it.
    impostaSolaLettura(cla(b), true);
    b.leggi();
    // The message names the step that failed, and the log stays in the inbox for a later press.
    EXPECT_TRUE(b.ui.anyContains(QStringLiteral(" Marca file  03")));
    EXPECT_TRUE(b.inbox().contains(QStringLiteral("2HB_HB9AAA.edi")));
    EXPECT_FALSE(b.p->turbo->isChecked());
}

TEST(CaselleDellaCorsa, SiTengonoInsieme)
{
    BancoPannello b;
    PannelloInserimento& p = *b.p;
    // Turbo needs "Inserimento log auto". Checking turbo checks it and shows info_turbo, clearing
    // it clears turbo, and a click on turbo checks it again.
    p.turbo->setChecked(true);
    EXPECT_TRUE(p.Ins_auto->isChecked());
    EXPECT_FALSE(p.info_turbo->isHidden());
    p.Ins_auto->click();
    EXPECT_FALSE(p.turbo->isChecked());
    EXPECT_TRUE(p.info_turbo->isHidden());
    p.Ins_auto->setChecked(false);
    p.turbo->click();
    EXPECT_TRUE(p.Ins_auto->isChecked());

    // "Automatic entry" hides the list; a click while it is hidden shows it, also when it
    // clears the box.
    b.logInArrivo(QStringLiteral("2HB_HB9AAA.edi"), LogEdi().righe());
    // With a log waiting, the first click clears automatic entry and hides the list.
    p.Check_AUT_entry->click();
    EXPECT_FALSE(p.Check_AUT_entry->isChecked());
    EXPECT_TRUE(p.File1->isHidden());
    p.Check_AUT_entry->click();
    EXPECT_FALSE(p.File1->isHidden());
    // The list is hidden by hand while the box is on. The next click clears the box, yet it shows
    // the list.
    p.File1->hide();
    p.Check_AUT_entry->click();
    EXPECT_FALSE(p.Check_AUT_entry->isChecked());
    EXPECT_FALSE(p.File1->isHidden());
    EXPECT_EQ(p.num_file2->text(), QStringLiteral("1"));
    // listIndex 0 points at the single waiting log.
    EXPECT_EQ(p.File1->listIndex(), 0);
}

TEST(OpzionePotenza, SoloPerICallHB)
{
    BancoPannello b;
    PannelloInserimento& p = *b.p;
    // Calls are padded with spaces to 12 characters, as in the cases of stazione_svizzera below.
    b.ctx.prg.log.call_stazione = QStringLiteral("HE1ABC      ");
    b.ctx.prg.log.marca_potenza = QStringLiteral("L");
    // With an HE call the click checks HP, but marca_potenza keeps "L".
    p.OPT_HP->click();
    EXPECT_TRUE(p.OPT_HP->isChecked());
    EXPECT_EQ(b.ctx.prg.log.marca_potenza, QStringLiteral("L"));
    b.ctx.prg.log.call_stazione = QStringLiteral("HB9ABC      ");
    // With an HB call, checking LP unchecks HP, so the two act as a pair.
    p.OPT_LP->click();
    EXPECT_TRUE(p.OPT_LP->isChecked());
    EXPECT_FALSE(p.OPT_HP->isChecked());
    EXPECT_EQ(b.ctx.prg.log.marca_potenza, QStringLiteral("L"));
    // Setting HP from code runs the same handler as a click, so for an HB call it writes "H" and
    // unchecks LP.
    p.OPT_HP->setChecked(true);  // from code, as the reading does: its handler runs
    EXPECT_EQ(b.ctx.prg.log.marca_potenza, QStringLiteral("H"));
    EXPECT_FALSE(p.OPT_LP->isChecked());
    p.OPT_HP->click();  // a click never clears the chosen option
    EXPECT_TRUE(p.OPT_HP->isChecked());

    // A log of 50 W or less is low power.
    BancoPannello l;
    l.p->Ins_auto->setChecked(false);
    LogEdi log;
    // 50 is exactly on the limit, so the low-power side includes it.
    log.potenza = QStringLiteral("50");
    l.logInArrivo(QStringLiteral("2HB_HB9ABC.edi"), log.righe());
    l.leggi();
    EXPECT_TRUE(l.p->OPT_LP->isChecked());
    EXPECT_EQ(l.ctx.prg.log.marca_potenza, QStringLiteral("L"));
}

TEST(TastiDeiPulsanti, AeF5)
{
    BancoPannello b;
    b.p->Ins_auto->setChecked(false);
    b.logInArrivo(QStringLiteral("2HB_HB9ABC.edi"), LogEdi().righe());
    // "A" on the read button reads the log and shows the insert button.
    QTest::keyClick(b.p->caricaedi, Qt::Key_A);  // typed "a" acts as "A"
    EXPECT_FALSE(b.p->Marcafile->isHidden());
    // B does nothing, and the log still waits.
    QTest::keyClick(b.p->Marcafile, Qt::Key_B);
    EXPECT_TRUE(b.inbox().contains(QStringLiteral("2HB_HB9ABC.edi")));
    // Shift+A inserts as well, so both letter cases work.
    QTest::keyClick(b.p->Marcafile, Qt::Key_A, Qt::ShiftModifier);
    EXPECT_FALSE(b.inbox().contains(QStringLiteral("2HB_HB9ABC.edi")));
    EXPECT_TRUE(esisteFile(b(QStringLiteral("Trofeo_VELK/2HB/2HB_HB9ABC.edi"))));
}

TEST(CategoriaEBanda, DomandaEAggiornamento)
{
    BancoPannello b;
    b.p->Ins_auto->setChecked(false);
    const QString nome = QStringLiteral("2HB_HB9ABC.edi");
    b.logInArrivo(nome, conRiga(LogEdi().righe(), 10, QStringLiteral("PBand=432 MHz")));
    // The queued "yes" answers the question the reading asks. The category is then marked as
    // waiting for its update, and both the read and insert buttons hide.
    b.ui.queue(QStringLiteral("yes"));
    b.leggi();
    EXPECT_TRUE(b.ui.anyContains(QStringLiteral("Aggiorna la categoria e RICARICA il file")));
    EXPECT_EQ(b.ctx.prg.log.categoria_da_aggiornare, 1);
    EXPECT_FALSE(b.p->Picture_categoria->isHidden());
    EXPECT_TRUE(b.p->Marcafile->isHidden());
    EXPECT_TRUE(b.p->caricaedi->isHidden());
    EXPECT_TRUE(b.inbox().contains(nome));
    // The insertion refuses while the category waits for its update.
    b.p->Marcafile_Click();
    EXPECT_TRUE(b.ui.anyContains(QStringLiteral(" devi aggiornare la categoria prima di inserire il file")));

    b.p->newcate->setCurrentText(QStringLiteral("2HB"));
    b.p->Aggiorna->click();
    QStringList righe = b.dir.leggi(QStringLiteral("03_Log_da_inserire/") + nome);
    EXPECT_EQ(righe[8], QStringLiteral("PSect=2HB"));
    // The band is written as "144M", not in the log's "144 MHz" form.
    EXPECT_EQ(righe[9], QStringLiteral("PBand=144M"));
    EXPECT_EQ(righe[10], QStringLiteral("PClub=HB9ZH"));
    // After the update the flag returns to 0 and the read button is offered again.
    EXPECT_EQ(b.ctx.prg.log.categoria_da_aggiornare, 0);
    EXPECT_FALSE(b.p->caricaedi->isHidden());

    b.ui.clear();
    b.leggi();  // read again, the log passes
    // The corrected header now agrees with the name, so the reading shows no message and the
    // insert button appears.
    EXPECT_TRUE(b.ui.shown().empty()) << b.ui.texts().join(QStringLiteral(" | ")).toStdString();
    EXPECT_FALSE(b.p->Marcafile->isHidden());

    // A missing band asks for the update without a question.
    BancoPannello m;
    // The name's category is 3HB and PBand is empty.
    m.logInArrivo(QStringLiteral("3HB_HB9ABC.edi"), conRiga(LogEdi().righe(), 10, QStringLiteral("PBand=")));
    m.leggi();
    ASSERT_EQ(m.ui.shown().size(), 1u);
    // Unlike the case with a different band, no question is asked: the flag stays 0, and Aggiorna
    // is enabled at once along with the category picture.
    EXPECT_EQ(m.ctx.prg.log.categoria_da_aggiornare, 0);
    EXPECT_TRUE(m.p->Aggiorna->isEnabled());
    EXPECT_FALSE(m.p->Picture_categoria->isHidden());
}

TEST(CategoriaEBanda, CategoriaDelNomeDiversaDallIntestazione)
{
    BancoPannello b;
    b.p->turbo->setChecked(true);
    LogEdi log;
    log.categoria = QStringLiteral("3HB");
    log.banda = QStringLiteral("432 MHz");
    b.logInArrivo(QStringLiteral("2HB_HB9ABC.edi"), log.righe());
    b.logInArrivo(QStringLiteral("2HB_HB9DEF.edi"), stazione("HB9DEF").righe());
    b.leggi();
    // The mismatch is reported and the refusal stops the run before HB9DEF.
    EXPECT_TRUE(b.ui.anyContains(QStringLiteral(" Categoria nel log: 3HB  Categoria sul nome file: 2HB")));
    EXPECT_FALSE(b.p->turbo->isChecked());
    EXPECT_EQ(b.inbox().size(), 3);  // nothing inserted, the run stopped
}

TEST(LetturaCompleta, RigheDiDueCampiNonSonoManipolate)
{
    BancoPannello b;
    b.p->Ins_auto->setChecked(false);
    b.logInArrivo(QStringLiteral("2HB_HB9ABC.edi"),
                  conRiga(conRiga(LogEdi().righe(), 32, QStringLiteral("CExcs=12;0")), 34, QStringLiteral("CDXCs=3;0")));
    b.leggi();
    EXPECT_TRUE(b.ui.shown().empty()) << b.ui.texts().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(b.p->numscambi->text(), QStringLiteral("12"));
    EXPECT_EQ(b.p->bonuscambi->text(), QStringLiteral("0"));
    // The missing third field leaves moltscambi empty, and the first two fields keep their own
    // boxes.
    EXPECT_EQ(b.p->moltscambi->text(), QString());
    EXPECT_EQ(b.p->paesiDXCC->text(), QStringLiteral("3"));
    EXPECT_FALSE(b.p->Marcafile->isHidden());
}

TEST(LetturaCompleta, SquadraDel2HB)
{
    BancoPannello b;
    b.p->Ins_auto->setChecked(false);
    const QString squadra = QStringLiteral("Trofeo_VELK/2HB/2HB-Contest Team.txt");
    b.logInArrivo(QStringLiteral("2HB_HB9ABC.edi"), LogEdi().righe());
    b.leggi();
    // Each reading of a 2HB log appends a line to the team file, even when it is the same log.
    b.leggi();  // the same log read twice: two lines
    EXPECT_EQ(b.dir.leggi(squadra).size(), 2);

    BancoPannello t;
    t.p->Ins_auto->setChecked(false);
    LogEdi log;
    log.categoria = QStringLiteral("3HB");
    log.banda = QStringLiteral("432 MHz");
    t.logInArrivo(QStringLiteral("3HB_HB9ABC.edi"), log.righe());
    t.leggi();
    EXPECT_FALSE(t.p->Marcafile->isHidden());
    // A 3HB log reads and can be inserted, but it writes no 2HB team file.
    EXPECT_FALSE(esisteFile(t(squadra)));
}

// The QSO check moves a log whose records are fewer than it declares; that log also has no
// home-station QSO, and the reader does not look for it again.
TEST(LetturaCompleta, LogGiaSpostatoDalControlloQso)
{
    BancoPannello b;
    LogEdi estero;
    estero.call = QStringLiteral("DL1ABC");
    estero.categoria = QStringLiteral("2EC");
    // The log has one record, while its QSORecords line will say 2.
    estero.lavorati = {QStringLiteral("DL1XYZ")};
    QStringList righe = estero.righe();
    // numeroRiga gives 39 here, and subtracting one turns it into the list index.
    righe[test::numeroRiga(righe, QStringLiteral("[QSORecords")) - 1] = QStringLiteral("[QSORecords;2]");
    b.logInArrivo(QStringLiteral("2EC_DL1ABC.edi"), righe);
    b.leggi();
    EXPECT_TRUE(b.ui.anyContains(QStringLiteral(" Il numero di qso dichiarato NON coincide con i qso nel log.")));
    // The QSO check moves the log, so no general problem message follows.
    EXPECT_FALSE(b.ui.anyContains(QStringLiteral(" Il LOG ha dei problemi")));
    EXPECT_FALSE(b.ui.anyContains(QStringLiteral("non ci sono qso con stazioni svizzere")));
    EXPECT_TRUE(esisteFile(b(QStringLiteral("Trofeo_VELK/Log da ricontrollare/2EC_DL1ABC.edi - n qso errati.edi"))));
    // The read button stays visible for the next log.
    EXPECT_FALSE(b.p->caricaedi->isHidden());
}

TEST(RicercaSezione, InvioCercaESalvaScriveIlCallDelClub)
{
    BancoPannello b;
    b.p->Ins_auto->setChecked(false);
    const QString nome = QStringLiteral("2HB_HB9ABC.edi");
    // A club written as a name instead of a call is not recognised, so the panel shows "------".
    b.logInArrivo(nome, conRiga(LogEdi().righe(), 11, QStringLiteral("PClub=Sektion Zuerich")));
    b.leggi();
    EXPECT_EQ(b.p->nome_sez->text(), QStringLiteral("Codice sconosciuto"));
    EXPECT_EQ(b.p->club->text(), QStringLiteral("------"));

    // A canton name lists section names; saving one writes its club's call.
    QTest::keyClicks(b.p->datrovare, QStringLiteral("ticino"));
    // Typed letters are turned into capitals.
    EXPECT_EQ(b.p->datrovare->text(), QStringLiteral("TICINO"));
    QTest::keyClick(b.p->datrovare, Qt::Key_Return);
    // While the results are listed, the search field is disabled.
    EXPECT_FALSE(b.p->datrovare->isEnabled());
    ASSERT_EQ(b.p->List1_trovato->count(), 1);
    EXPECT_EQ(b.p->List1_trovato->item(0)->text(), QStringLiteral("Ticino"));
    // A canton-name search fills only the name list; the canton list stays empty.
    EXPECT_EQ(b.p->List1_cantone->count(), 0);
    EXPECT_TRUE(b.p->salva_sez->isEnabled());
    b.p->salva_sez->click();
    EXPECT_EQ(b.dir.leggi(QStringLiteral("03_Log_da_inserire/") + nome)[10], QStringLiteral("PClub=HB9TI"));
    EXPECT_EQ(b.p->club->text(), QStringLiteral("HB9TI"));

    // Read again, the section is found.
    b.leggi();
    // The code is padded to six characters, and the name now comes from the section list.
    EXPECT_EQ(b.p->cod_sez->text(), QStringLiteral("HB9TI "));
    EXPECT_EQ(b.p->nome_sez->text(), QStringLiteral("TICINO"));

    // A part of a name lists club calls with their cantons.
    b.p->datrovare->setText(QStringLiteral("WINTER"));
    b.p->Trova_sezione->click();
    ASSERT_EQ(b.p->List1_trovato->count(), 1);
    EXPECT_EQ(b.p->List1_trovato->item(0)->text(), QStringLiteral("HB9WI "));
    // A search on part of a name fills both lists, with the call and its canton side by side.
    EXPECT_EQ(b.p->List1_cantone->item(0)->text(), QStringLiteral("ZH"));
}

TEST(RicercaSezione, SalvaNonScriveNomiNeSezioniSconosciute)
{
    BancoPannello b;
    b.p->Ins_auto->setChecked(false);
    const QString nome = QStringLiteral("2HB_HB9ABC.edi");
    b.logInArrivo(nome, LogEdi().righe());
    b.leggi();
    const QStringList prima = b.dir.leggi(QStringLiteral("03_Log_da_inserire/") + nome);

    b.p->datrovare->setText(QStringLiteral("NESSUNA"));
    b.p->Trova_sezione->click();
    ASSERT_EQ(b.p->List1_trovato->count(), 1);
    // The placeholder row is not a club call, so even a forced save writes nothing.
    EXPECT_EQ(b.p->List1_trovato->item(0)->text(), QStringLiteral("sezione sconosciuta"));
    // Enabled by hand to reach the save's own check.
    b.p->salva_sez->setEnabled(true);
    b.p->salva_sez->click();
    EXPECT_TRUE(b.ui.anyContains(QStringLiteral("'sezione sconosciuta' non è il call di un club di sezione.")));
    EXPECT_EQ(b.dir.leggi(QStringLiteral("03_Log_da_inserire/") + nome), prima);

    // A section without a club station has no call to write.
    b.p->datrovare->setEnabled(true);
    b.p->datrovare->setText(QStringLiteral("0032"));
    b.p->Trova_sezione->click();
    ASSERT_EQ(b.p->List1_trovato->count(), 1);
    // The single row for 0032 is selected, and saving still leaves the file as it was.
    b.p->List1_trovato->setCurrentRow(0);
    b.p->salva_sez->click();
    EXPECT_EQ(b.dir.leggi(QStringLiteral("03_Log_da_inserire/") + nome), prima);
}

TEST(Pannello, AzzeramentoEStazioneSvizzera)
{
    BancoPannello b;
    PannelloInserimento& p = *b.p;
    p.Ins_auto->setChecked(false);
    b.logInArrivo(QStringLiteral("2HB_HB9ABC.edi"), LogEdi().righe());
    b.leggi();
    p.datrovare->setText(QStringLiteral("ZH"));
    p.Trova_sezione->click();
    ASSERT_FALSE(p.NomeContest->text().isEmpty());
    b.ctx.prg.log.marca_potenza = QStringLiteral("H");
    // The reset clears the panel's text fields, options and lists, but not marca_potenza.
    p.azzera_pannello_inserimento();
    for (QLineEdit* e : {p.NomeContest, p.datainizio, p.Callusato, p.locusato, p.codscambiato, p.Nome_cantone,
                         p.categoria, p.frequenza, p.club, p.potenza, p.qsovalidi, p.calldx, p.QRB, p.nome_sez, p.cod_sez,
                         p.sez_a_log, p.Rem1, p.datrovare})
        EXPECT_TRUE(e->text().isEmpty()) << e->objectName().toStdString();
    EXPECT_FALSE(p.OPT_HP->isChecked());
    EXPECT_FALSE(p.OPT_LP->isChecked());
    // After the reset the search field can be used again and saving is disabled until the next
    // search.
    EXPECT_TRUE(p.datrovare->isEnabled());
    EXPECT_EQ(p.List1_trovato->count(), 0);
    EXPECT_EQ(p.List1_cantone->count(), 0);
    EXPECT_FALSE(p.salva_sez->isEnabled());
    // The canton sent by the log is cleared along with the panel.
    EXPECT_TRUE(b.ctx.prg.log.cantone_trasmesso.isEmpty());
    EXPECT_EQ(b.ctx.prg.log.marca_potenza, QStringLiteral("H"));

    struct Caso {
        const char* call;
        int nazionale;
    };
    // HB9, HE3 and HB1 calls, the portable one included, count as national. HB0, HE0, a foreign
    // call, a bare "HB", an empty call and a lower-case call do not.
    const Caso casi[] = {{"HB9ABC/P    ", 1}, {"HE3ABC      ", 1}, {"HB1A        ", 1}, {"HB0ABC      ", 0},
                         {"HE0ABC      ", 0}, {"DL1ABC      ", 0}, {"HB", 0},           {"", 0},
                         {"hb9abc      ", 0}};
    for (const Caso& c : casi) {
        b.ctx.prg.log.call_stazione = QLatin1String(c.call);
        p.stazione_svizzera();
        // stazione_svizzera reads only call_stazione, so each case is set right before the call.
        EXPECT_EQ(b.ctx.prg.log.stazione_nazionale, c.nazionale) << c.call;
    }
}

}  // namespace
}  // namespace velk
