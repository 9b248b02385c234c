// The reading of one log on the insertion panel: what a passed header shows, a refused log
// moved, and what the panel does around a reading.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

#include "banco_pannello.h"
#include "insertion/controlli_intestazione.h"
#include "insertion/controlli_log.h"
#include "insertion/lettura_edi.h"
#include "programma/costruzione.h"
#include "platform/files.h"
#include "platform/liste_file.h"

namespace velk {
namespace {

using test::BancoPannello;
using test::conRiga;
using test::LogEdi;

// A log name that passes the file name checks.
const QString kLog = QStringLiteral("2HB_HB9ABC.edi");

TEST(LetturaLog, IntestazioneAccettataRiempieIlPannello)
{
    BancoPannello b;
    // With Ins_auto unchecked, a passed log is not carried on to its insertion. It waits in the
    // inbox beside its .ED3 work copy.
    b.p->Ins_auto->setChecked(false);
    LogEdi log;
    // The locator is given in lower case: the panel shows it as written, while prg.log keeps it
    // upper-cased.
    log.locatore = QStringLiteral("jn47ab");
    b.logInArrivo(kLog, log.righe());
    b.leggi();

    // A passed header opens no dialog.
    EXPECT_TRUE(b.ui.shown().empty()) << b.ui.texts().join(QStringLiteral(" | ")).toStdString();
    PannelloInserimento& p = *b.p;
    const VariabiliPrg& prg = b.ctx.prg;
    EXPECT_EQ(p.Nomedelfile->text(), b(QStringLiteral("03_Log_da_inserire/2HB_HB9ABC.edi")));
    EXPECT_EQ(p.ultimo_call->text(), kLog);
    EXPECT_EQ(p.NomeContest->text(), QStringLiteral("VELK"));
    EXPECT_EQ(p.datainizio->text(), QStringLiteral("20241001"));
    EXPECT_EQ(p.Datafine->text(), QStringLiteral("20241001"));
    EXPECT_EQ(p.Callusato->text(), QStringLiteral("HB9ABC"));
    EXPECT_EQ(p.locusato->text(), QStringLiteral("jn47ab"));
    EXPECT_EQ(p.Nome_cantone->text(), QStringLiteral("Zurigo"));
    EXPECT_EQ(p.categoria->text(), QStringLiteral("2HB"));
    EXPECT_EQ(p.frequenza->text(), QStringLiteral("144 MHz"));
    // Club and DX fields keep their fixed widths: the club has a trailing space, the DX call is 10
    // columns and its QRB 5.
    EXPECT_EQ(p.club->text(), QStringLiteral("HB9ZH "));
    EXPECT_EQ(p.cod_sez->text(), QStringLiteral("HB9ZH "));
    EXPECT_EQ(p.nome_sez->text(), QStringLiteral("ZURIGO"));
    EXPECT_EQ(p.altriop->text(), QStringLiteral("HB9OP1"));
    EXPECT_EQ(p.potenza->text(), QStringLiteral("100"));
    EXPECT_EQ(p.altezzadaterra->text(), QStringLiteral("10"));
    EXPECT_EQ(p.asl->text(), QStringLiteral("500"));
    EXPECT_EQ(p.qsovalidi->text(), QStringLiteral("3"));
    EXPECT_EQ(p.moltdiband->text(), QStringLiteral("1"));
    EXPECT_EQ(p.squares->text(), QStringLiteral("2"));
    EXPECT_EQ(p.moltDXCC->text(), QStringLiteral("1"));
    EXPECT_EQ(p.QRB->text(), QStringLiteral("450"));
    EXPECT_EQ(p.calldx->text(), QStringLiteral("DL1XYZ    "));
    EXPECT_EQ(p.qrbdx->text(), QStringLiteral("120  "));
    EXPECT_EQ(p.Rem1->text(), QStringLiteral("[remarks]:"));
    EXPECT_EQ(p.codicecategoria->text(), QStringLiteral("2HB"));
    EXPECT_EQ(p.descrizione->text(), QStringLiteral(" Classifica Mensile 144 ottobre 2024"));
    EXPECT_TRUE(p.OPT_HP->isChecked());
    EXPECT_FALSE(p.OPT_LP->isChecked());

    // The prg.log columns are padded to fixed widths: call 12, canton 5, declared QSOs 5, score 8
    // and antenna 20. The power value is framed by one space on each side.
    EXPECT_EQ(prg.log.call_stazione, QStringLiteral("HB9ABC      "));
    EXPECT_EQ(prg.log.locatore_proprio, QStringLiteral("JN47AB"));
    EXPECT_EQ(prg.log.locatore_dichiarato, QStringLiteral("JN47AB"));
    EXPECT_EQ(prg.log.cantone_trasmesso, QStringLiteral("ZH   "));
    EXPECT_EQ(prg.log.club_dichiarato, QStringLiteral("HB9ZH"));
    EXPECT_EQ(prg.log.data_contest, QStringLiteral("241001"));
    EXPECT_EQ(prg.log.marca_potenza, QStringLiteral("H"));
    EXPECT_EQ(prg.log.colonna_potenza, QStringLiteral(" 100 "));
    EXPECT_EQ(prg.log.colonna_qso_dichiarati, QStringLiteral("3    "));
    EXPECT_EQ(prg.log.colonna_punteggio_dichiarato, QStringLiteral("450     "));
    EXPECT_EQ(prg.log.colonna_antenna, QStringLiteral("9 el yagi           "));
    EXPECT_EQ(prg.log.call_dx_12, QStringLiteral("DL1XYZ      "));
    EXPECT_EQ(prg.log.banda_log, QStringLiteral("144M"));
    EXPECT_EQ(prg.log.nome_classifica, QStringLiteral(" Classifica Mensile 144 ottobre 2024"));
    EXPECT_EQ(prg.log.riga_edi_4, QStringLiteral("PCall=HB9ABC"));
    EXPECT_EQ(prg.log.righe_log[27], QStringLiteral("CQSOs=3;1"));
    EXPECT_EQ(prg.log.righe_log[29], QStringLiteral("CWWLs=0;1"));

    // Passed: the log waits in the inbox for its insertion, the workflow steps are locked.
    EXPECT_EQ(b.inbox(), (QStringList{QStringLiteral("2HB_HB9ABC.ED3"), kLog}));
    // After a passed header, the next step (Marcafile) is offered and the EDI load button is
    // hidden.
    EXPECT_FALSE(p.Marcafile->isHidden());
    EXPECT_TRUE(p.caricaedi->isHidden());
    EXPECT_TRUE(b.voce(QStringLiteral("Marcatura"), 2)->isEnabled());
    EXPECT_FALSE(b.voce(QStringLiteral("controlla_locatori"), 1)->isEnabled());
    EXPECT_FALSE(b.voce(QStringLiteral("ass_mese"))->isEnabled());
    // The station call, padded to 12 columns, is written to the team file followed by its other
    // operators.
    EXPECT_EQ(b.dir.leggi(QStringLiteral("Trofeo_VELK/2HB/2HB-Contest Team.txt")),
              QStringList{QStringLiteral("HB9ABC       altri OP. :HB9OP1 HB9OP2")});
}

// A refused log leaves the inbox for its review folder; the panel shows the next step.
TEST(LetturaLog, RifiutoSpostatoNellaSuaCartella)
{
    BancoPannello b;
    b.p->Ins_auto->setChecked(false);
    // A lower-case canton makes the log refused as not valid, and the panel moves it to the review
    // folder.
    b.logInArrivo(kLog, conRiga(LogEdi().righe(), 6, QStringLiteral("PExch=zh")));
    b.leggi();
    EXPECT_TRUE(esisteFile(b(QStringLiteral("Trofeo_VELK/Log da ricontrollare/") + kLog +
                             QStringLiteral(" - Cantone non valido.edi"))));
    EXPECT_TRUE(b.inbox().isEmpty());
    EXPECT_TRUE(b.p->Marcafile->isHidden());
    EXPECT_FALSE(b.p->caricaedi->isHidden());
    // An empty codscambiato shows that the panel fields were reset after the refusal.
    EXPECT_TRUE(b.p->codscambiato->text().isEmpty());  // the panel was cleared
}

// A header category holding a separator of folders ("../3HB") names the review copy of its
// log: the copy stays in its review folder all the same, whole, under a name that shows the
// category, and nothing lands beside the contest folders.
TEST(LetturaLog, CategoriaConSeparatoriRestaNellaCartellaDiRevisione)
{
    struct Caso {
        const char* nome;
        QString file;
        QString categoria;
        QString banda;
        // conRiga is applied only when riga is not zero.
        int riga;  // a line replaced by `testo`, 0 for none
        QString testo;
        QStringList risposte;
        QString destinazione;  // relative to the contest folder
    };
    const QString ricontrollare = QStringLiteral("Log da ricontrollare/");
    // In the review name the category is cut to three characters with '/' and '\' turned into '_'.
    // For example, ../3HB and ..\2HB both give .._, and 2/HB gives 2_H.
    const Caso casi[] = {
        {"banda di un'altra categoria, risposta no", QStringLiteral("3HB_HB9LF.edi"), QStringLiteral("../3HB"),
         QStringLiteral("435 MHz"), 0, QString(), {QStringLiteral("no")},
         ricontrollare + QStringLiteral(".._ 3HB_HB9LF.edi-err_categ.edi")},
        {"barra rovescia", kLog, QStringLiteral("..\\2HB"), QStringLiteral("144 MHz"), 0, QString(),
         {QStringLiteral("no")}, ricontrollare + QStringLiteral(".._ ") + kLog + QStringLiteral("-err_categ.edi")},
        {"riga DX", kLog, QStringLiteral("2/HB"), QStringLiteral("144 MHz"), 37, QStringLiteral("CODXC=DL1XYZ;JN48AA"),
         {}, ricontrollare + QStringLiteral("2_H ") + kLog + QStringLiteral("-noDX no PuntiV.edi")},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        BancoPannello b;
        b.p->Ins_auto->setChecked(false);
        LogEdi log;
        log.categoria = c.categoria;
        log.banda = c.banda;
        const QStringList righe = c.riga ? conRiga(log.righe(), c.riga, c.testo) : log.righe();
        // A listing taken before the reading, to show that nothing new appears beside the contest
        // folders.
        const QStringList trofeoPrima = elencaFile(b(QStringLiteral("Trofeo_VELK")));
        b.logInArrivo(c.file, righe);
        b.ui.queueAll(c.risposte);
        b.leggi();
        const QString destinazione = QStringLiteral("Trofeo_VELK/") + c.destinazione;
        // The review folder holds exactly one file, the refused log under its new name.
        EXPECT_EQ(elencaFile(b(QStringLiteral("Trofeo_VELK/Log da ricontrollare"))),
                  QStringList{destinazione.section(QLatin1Char('/'), -1)});
        // The moved copy keeps every line of the log.
        EXPECT_EQ(b.dir.leggi(destinazione), righe);
        EXPECT_EQ(elencaFile(b(QStringLiteral("Trofeo_VELK"))), trofeoPrima);
        EXPECT_TRUE(b.inbox().isEmpty());
    }
}

TEST(LetturaLog, LocatoreErratoFermaLaCorsaSenzaChiudereIlProgramma)
{
    BancoPannello b;
    // turbo runs through the inbox one log after another.
    b.p->turbo->setChecked(true);
    // The first log declares a locator that the reading rejects as wrong, which stops the run.
    b.logInArrivo(QStringLiteral("2HB_HB9AAA.edi"), conRiga(LogEdi().righe(), 5, QStringLiteral("PWWLo=JN45AY")));
    b.logInArrivo(kLog, LogEdi().righe());
    b.leggi();
    EXPECT_FALSE(b.ui.ended());
    EXPECT_FALSE(b.p->turbo->isChecked());
    // The locator field turns red to show the stop.
    EXPECT_EQ(sfondo(b.p->locusato), QColor(255, 0, 0));
    EXPECT_TRUE(b.inbox().contains(QStringLiteral("2HB_HB9AAA.edi")));
    EXPECT_TRUE(b.inbox().contains(kLog));  // the next log was not read
}




// The automatic run through an inbox of logs it refuses: each refusal stops the run, the next
// press goes on, and every message about a log says which file it is, in a line of its own
// unless it named the file already. The message of the empty inbox is about no log.
TEST(LetturaLog, IRifiutiDellaCorsaAutomaticaNominanoIlLog)
{
    BancoPannello b;
    // With turbo on, the first refusal stops the run, and each further press of leggi goes on from
    // the next log.
    b.p->turbo->setChecked(true);
    const QString cantone = QStringLiteral("2HB_HB9AAA.edi"), doppio = QStringLiteral("2HB_HB9ABC_di nuovo.edi"),
                  senzaCategoria = QStringLiteral("9XX_HB9XYZ.edi");
    b.logInArrivo(cantone, conRiga(LogEdi().righe(), 6, QStringLiteral("PExch=zh")));
    b.logInArrivo(kLog, LogEdi().righe());
    // This log has the same call as kLog, so once kLog is inserted in the second press, it is
    // refused as already inserted.
    b.logInArrivo(doppio, LogEdi().righe());
    b.logInArrivo(senzaCategoria, LogEdi().righe());
    // Three presses take the four logs and end on the empty-inbox message.
    for (int pressione = 0; pressione < 3; ++pressione) b.leggi();
    EXPECT_TRUE(b.inbox().isEmpty());
    EXPECT_TRUE(esisteFile(b(QStringLiteral("Trofeo_VELK/2HB/") + kLog)));
    // A refusal message gets "\r Log : " and the file name added. The wrong name message already
    // names the file, so it is only joined by '\r' to the review message.
    EXPECT_EQ(b.ui.texts(),
              (QStringList{messaggioCantoneNonValido() + QStringLiteral("\r Log : ") + cantone,
                           messaggioLogGiaInserito() + QStringLiteral("\r Log : ") + doppio,
                           messaggioNomeNonCorretto(senzaCategoria) + QStringLiteral("\r") +
                               messaggioLogDaRicontrollare(senzaCategoria + QStringLiteral(" - nome non corretto.edi")),
                           messaggioInboxVuota()}));
    // Read by hand, the log is the one the manager chose: its messages stay as they are.
    BancoPannello m;
    // With Check_AUT_entry unchecked, the log is chosen in a file dialog, whose answer is queued
    // as a full path.
    m.p->Check_AUT_entry->setChecked(false);
    m.logInArrivo(cantone, conRiga(LogEdi().righe(), 6, QStringLiteral("PExch=zh")));
    m.ui.queue(m(QStringLiteral("03_Log_da_inserire/") + cantone));
    m.leggi();
    // A log chosen by hand keeps the plain message with no added file name.
    EXPECT_EQ(m.ui.texts().last(), messaggioCantoneNonValido());
}

TEST(LetturaLog, CartellaDiRevisioneMancante)
{
    BancoPannello b;
    // Without the review folder a refused log cannot be moved, and it stays in the inbox.
    QDir(b(QStringLiteral("Trofeo_VELK/Log da ricontrollare"))).removeRecursively();
    b.logInArrivo(kLog, conRiga(LogEdi().righe(), 40, QStringLiteral("241002;1900;HB9DEF;1;59;;59;;ZH;JN36AA;150;;;;")));
    b.leggi();
    EXPECT_TRUE(b.ui.anyContains(QStringLiteral(" il file non è stato trovato")));
    EXPECT_TRUE(b.inbox().contains(kLog));
}

// A refused log whose review folder cannot be written stops the run with a message that
// names the log and the folder; the log stays in the inbox and nothing after it is read.
TEST(LetturaLog, CartellaDiRevisioneNonScrivibile)
{
    BancoPannello b;
    const QString revisione = b(QStringLiteral("Trofeo_VELK/Log da ricontrollare"));
    QDir(revisione).removeRecursively();
    // A plain file takes the review folder's path, so the move fails with error 76.
    b.dir.scrivi(QStringLiteral("Trofeo_VELK/Log da ricontrollare"), {QStringLiteral("non una cartella")});
    b.p->turbo->setChecked(true);
    b.logInArrivo(QStringLiteral("2HB_HB9AAA.edi"), conRiga(LogEdi().righe(), 6, QStringLiteral("PExch=zh")));
    b.logInArrivo(kLog, LogEdi().righe());
    const QString atteso = QStringLiteral(" Il LOG ha dei problemi, impossibile effettuare l' inserimento (controlla)\r"
                                          " Non è stato possibile spostare il log 2HB_HB9AAA.edi nella cartella:\r ") +
                           revisione + QStringLiteral("\r (errore 76: percorso non trovato)\r Il log resta in ") +
                           b.ctx.prg.percorsi.cartella_log_da_inserire +
                           QStringLiteral(".\r Controlla i permessi delle cartelle e leggi di nuovo il log.");
    // A second press gives the same message: the refused log still comes first in the inbox and
    // blocks the one after it.
    for (int volta = 0; volta < 2; ++volta) {
        b.ui.clear();
        b.leggi();
        EXPECT_EQ(b.ui.texts().last(), atteso);
        EXPECT_EQ(b.inbox(), (QStringList{QStringLiteral("2HB_HB9AAA.edi"), kLog}));
        EXPECT_FALSE(esisteFile(b(QStringLiteral("Trofeo_VELK/2HB/") + kLog)));
    }
}

TEST(LetturaLog, InboxVuotaEMeseNonAssegnato)
{
    BancoPannello b;
    b.p->turbo->setChecked(true);
    // Work copies with the .ED2 and .ED3 extensions do not count as logs to insert.
    b.dir.scrivi(QStringLiteral("03_Log_da_inserire/2HB_HB9ABC.ED2"), {QStringLiteral("x")});
    b.dir.scrivi(QStringLiteral("03_Log_da_inserire/2HB_HB9ABC.ED3"), {QStringLiteral("x")});
    b.leggi();
    EXPECT_TRUE(b.ui.anyContains(QStringLiteral(" (03_Log_da_inserire), NON ci sono log da inserire.")));
    // The reading of an empty inbox leaves no file behind, not even those work copies.
    EXPECT_TRUE(b.inbox().isEmpty());
    EXPECT_FALSE(b.p->turbo->isChecked());
    EXPECT_FALSE(b.p->Ins_auto->isChecked());
    EXPECT_FALSE(b.p->Check_AUT_entry->isChecked());
    EXPECT_TRUE(b.p->File1->isHidden());
    EXPECT_TRUE(b.p->info_turbo->isHidden());
    EXPECT_FALSE(b.voce(QStringLiteral("Inserire_log"))->isEnabled());
    // The Inserire_log entry stays checked but is disabled.
    EXPECT_TRUE(b.voce(QStringLiteral("Inserire_log"))->isChecked());

    BancoPannello m;
    // With no contest month assigned, reading is refused before any log is read.
    m.ctx.prg.mese.mese_assegnato = 0;
    m.logInArrivo(kLog, LogEdi().righe());
    m.leggi();
    EXPECT_TRUE(m.ui.anyContains(QStringLiteral(" devi inserire il mese del contest. \r da : menu File --->  Assegna nome mese allo VELK")));
    EXPECT_TRUE(m.inbox().contains(kLog));
}

TEST(LetturaLog, SceltaConIlDialogo)
{
    BancoPannello b;
    b.p->Check_AUT_entry->setChecked(false);
    b.p->Ins_auto->setChecked(false);
    b.logInArrivo(kLog, LogEdi().righe());
    // Cancelling the open dialog reads nothing and leaves the log where it is.
    b.ui.queue(QStringLiteral("cancel"));
    b.leggi();
    ASSERT_EQ(b.ui.shown().size(), 1u);
    EXPECT_EQ(b.ui.shown()[0].kind, QStringLiteral("open"));
    EXPECT_TRUE(b.inbox().contains(kLog));

    b.ui.queue(b(QStringLiteral("03_Log_da_inserire/") + kLog));
    b.leggi();
    // After a chosen log passes, file_da_cancellare holds the inbox folder, not the log's path.
    EXPECT_EQ(b.ctx.prg.log.file_da_cancellare, b(QStringLiteral("03_Log_da_inserire")));
    EXPECT_FALSE(b.p->Marcafile->isHidden());
}

}  // namespace
}  // namespace velk
