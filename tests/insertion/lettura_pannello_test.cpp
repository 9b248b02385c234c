// The reading of one log on the insertion panel: what a passed header shows, every
// rejection with its review folder and suffix, and the logs that stay in the inbox.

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
#include "programma/costruzione.h"
#include "platform/files.h"
#include "platform/liste_file.h"

namespace velk {
namespace {

using test::BancoPannello;
using test::conRiga;
using test::LogEdi;

const QString kLog = QStringLiteral("2HB_HB9ABC.edi");

TEST(LetturaLog, IntestazioneAccettataRiempieIlPannello)
{
    BancoPannello b;
    b.p->Ins_auto->setChecked(false);
    LogEdi log;
    log.locatore = QStringLiteral("jn47ab");
    b.logInArrivo(kLog, log.righe());
    b.leggi();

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

    EXPECT_EQ(prg.log.call_stazione, QStringLiteral("HB9ABC      "));
    EXPECT_EQ(prg.log.locatore_proprio, QStringLiteral("JN47AB"));
    EXPECT_EQ(prg.log.locatore_dichiarato, QStringLiteral("JN47AB"));
    EXPECT_EQ(prg.log.cantone_trasmesso, QStringLiteral("ZH   "));
    EXPECT_EQ(prg.log.club_dichiarato, QStringLiteral("HB9ZH"));
    EXPECT_EQ(prg.log.data_contest, QStringLiteral("241001"));
    EXPECT_EQ(prg.log.marca_potenza, QStringLiteral("H"));
    EXPECT_EQ(prg.log.colonna_potenza, QStringLiteral("100  "));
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
    EXPECT_FALSE(p.Marcafile->isHidden());
    EXPECT_TRUE(p.caricaedi->isHidden());
    EXPECT_TRUE(b.voce(QStringLiteral("Marcatura"), 2)->isEnabled());
    EXPECT_FALSE(b.voce(QStringLiteral("controlla_locatori"), 1)->isEnabled());
    EXPECT_FALSE(b.voce(QStringLiteral("ass_mese"))->isEnabled());
    EXPECT_EQ(b.dir.leggi(QStringLiteral("Trofeo_VELK/2HB/2HB-Contest Team.txt")),
              QStringList{QStringLiteral("HB9ABC       altri OP. :HB9OP1 HB9OP2")});
}

struct Rifiuto {
    const char* nome;
    QString file;
    QStringList righe;
    QString destinazione;  // relative to the contest folder
    QString messaggio;     // a piece of the message shown
    QStringList risposte = {};
};

// Every rejection of the reading: the log leaves the inbox and lands in its review folder
// under its name and the reason.
TEST(LetturaLog, OgniRifiutoNellaSuaCartella)
{
    const QStringList buono = LogEdi().righe();
    LogEdi estero;
    estero.call = QStringLiteral("DL1ABC");
    estero.categoria = QStringLiteral("2EC");
    estero.cantone = QString();
    estero.lavorati = {QStringLiteral("DL1XYZ"), QStringLiteral("OE1AB")};
    LogEdi fuoriJN;
    fuoriJN.locatore = QStringLiteral("JO01AB");
    QStringList senzaMarcatore = buono;
    senzaMarcatore.last() = QStringLiteral("[END;]");
    QStringList conRigaVuotaFinale = buono;
    conRigaVuotaFinale << QString();
    const QString ricontrollare = QStringLiteral("Log da ricontrollare/");
    const std::vector<Rifiuto> casi = {
        {"data di un qso", kLog,
         conRiga(buono, 41, QStringLiteral("241002;1901;DL1XYZ;1;59;;59;;ZH;JN36AA;150;;;;")),
         ricontrollare + kLog + QStringLiteral(" - bad_data_qso.edi"), QStringLiteral("sul log risulta che la data del qso è : <2024-10-02 >")},
        {"zero record", kLog, conRiga(buono, 39, QStringLiteral("[QSORecords;0]")),
         ricontrollare + kLog + QStringLiteral(" - qso a zero.edi"), QStringLiteral(" controlla la riga  [QSORecords;0] del log")},
        {"nome senza numero", QStringLiteral("2HB_HBABC.edi"), buono,
         ricontrollare + QStringLiteral("2HB_HBABC.edi - call no numero.edi"), QStringLiteral("nel nome di questo log non c'è il numero")},
        {"chiave della riga 4", kLog, conRiga(buono, 4, QStringLiteral("Call=HB9ABC")),
         ricontrollare + kLog + QStringLiteral("-bad_Title_.edi"), QStringLiteral(" lettura  interrotta, controlla il file EDI")},
        {"prima riga", kLog, conRiga(buono, 1, QStringLiteral("[REG1TEST;1] ")),
         ricontrollare + kLog + QStringLiteral("-bad_Title_.edi"), QStringLiteral(" e non 12 caratteri.")},
        {"call senza numero", kLog, conRiga(buono, 4, QStringLiteral("PCall=HBABC")),
         ricontrollare + kLog + QStringLiteral(" - call no numero.edi"), QStringLiteral(" ATTENZIONE il call non ha il numero.")},
        {"locatore fuori JN", kLog, fuoriJN.righe(), ricontrollare + kLog + QStringLiteral(" - locator no ita.edi"),
         QStringLiteral(" Il locatore dichiarato è : JO01AB"), {QStringLiteral("no")}},
        {"cantone mancante", kLog, conRiga(buono, 6, QStringLiteral("PExch=")),
         ricontrollare + kLog + QStringLiteral(" - manca Cantone trasmesso.edi"), QStringLiteral(" manca il Cantone dichiarato")},
        {"riga 6 senza valore", kLog, conRiga(buono, 6, QStringLiteral("PExch")),
         ricontrollare + kLog + QStringLiteral(" - manca Cantone trasmesso.edi"), QStringLiteral(" manca il Cantone dichiarato")},
        {"cantone non valido", kLog, conRiga(buono, 6, QStringLiteral("PExch=zh")),
         ricontrollare + kLog + QStringLiteral(" - Cantone non valido.edi"), QStringLiteral(" NON è un cantone valido.")},
        {"punteggio mancante", kLog, conRiga(buono, 29, QStringLiteral("CQSOP=")),
         ricontrollare + kLog + QStringLiteral(" - manca punteggio.edi"), QStringLiteral("alla riga 29 (CQSOP=)")},
        {"totale mancante", kLog, conRiga(buono, 36, QStringLiteral("CToSc=")),
         ricontrollare + kLog + QStringLiteral(" - no totale punti.edi"), QStringLiteral("alla riga 36 (CToSc=)")},
        {"riga DX", kLog, conRiga(buono, 37, QStringLiteral("CODXC=DL1XYZ;JN48AA")),
         ricontrollare + QStringLiteral("2HB ") + kLog + QStringLiteral("-noDX no PuntiV.edi"), QStringLiteral("alla riga CODXC")},
        {"qso validi oltre i record", kLog, conRiga(buono, 28, QStringLiteral("CQSOs=5;1")),
         ricontrollare + kLog + QStringLiteral(" - qso validi magg dei tot.edi"), QStringLiteral("qso letti: -2")},
        {"nessun qso con stazioni svizzere", QStringLiteral("2EC_DL1ABC.edi"), estero.righe(),
         QStringLiteral("log errati/2EC 2EC_DL1ABC.edi-no_qso_con HB9.edi"), QStringLiteral("non ci sono qso con stazioni svizzere")},
        {"senza marcatore di ricalcolo", kLog, senzaMarcatore, ricontrollare + kLog + QStringLiteral(" - no ricalcolo.edi"),
         QStringLiteral("non è stato processato con il ricalcolo del qrb")},
        {"marcatore seguito da una riga vuota", kLog, conRigaVuotaFinale,
         ricontrollare + kLog + QStringLiteral(" - no ricalcolo.edi"), QStringLiteral("ricalcolo del qrb")},
        {"conteggi che non quadrano", kLog, conRiga(buono, 28, QStringLiteral("CQSOs=2;1")),
         ricontrollare + kLog + QStringLiteral(" - correggi qso.edi"), QStringLiteral(" il log non può essere inserito. Correggi")},
        {"banda di un'altra categoria", kLog, conRiga(buono, 10, QStringLiteral("PBand=432 MHz")),
         ricontrollare + QStringLiteral("2HB ") + kLog + QStringLiteral("-err_categ.edi"),
         QStringLiteral(" LA CATEGORIA NON COINCIDE CON LA FREQUENZA "), {QStringLiteral("no")}},
    };
    for (const Rifiuto& c : casi) {
        SCOPED_TRACE(c.nome);
        BancoPannello b;
        b.p->Ins_auto->setChecked(false);
        b.logInArrivo(c.file, c.righe);
        b.ui.queueAll(c.risposte);
        b.leggi();
        EXPECT_TRUE(esisteFile(b(QStringLiteral("Trofeo_VELK/") + c.destinazione))) << c.destinazione.toStdString();
        EXPECT_FALSE(b.inbox().contains(c.file));
        EXPECT_TRUE(b.ui.anyContains(c.messaggio)) << b.ui.texts().join(QStringLiteral(" | ")).toStdString();
        EXPECT_FALSE(b.ui.anyContains(QStringLiteral(" Il LOG ha dei problemi")));
        EXPECT_TRUE(b.p->Marcafile->isHidden());
        EXPECT_FALSE(b.ui.ended());
    }
}

TEST(LetturaLog, LogGiaInseritoVaTraIDoppi)
{
    BancoPannello b;
    b.p->Ins_auto->setChecked(false);
    b.dir.scrivi(QStringLiteral("Trofeo_VELK/2HB/2HBlibreria.qso"), {QStringLiteral("hb9abc      x"), QStringLiteral("HB9ABC      241001;1900")});
    b.logInArrivo(kLog, LogEdi().righe());
    b.leggi();
    EXPECT_TRUE(b.ui.anyContains(QStringLiteral(" log già inserito in questa categoria")));
    EXPECT_TRUE(esisteFile(b(QStringLiteral("Trofeo_VELK/File_log_doppi/") + kLog)));
    EXPECT_TRUE(b.inbox().isEmpty());  // the log and its work copy are gone
    EXPECT_FALSE(b.p->Aggiorna->isEnabled());
}

// Readings that end with the log still in the inbox.
TEST(LetturaLog, LogCheRestaNellInbox)
{
    const QStringList buono = LogEdi().righe();
    struct Caso {
        const char* nome;
        QString file;
        QStringList righe;
        QString messaggio;
        QStringList risposte = {};
    };
    const Caso casi[] = {
        {"nome senza categoria", QStringLiteral("50M HB9ABC.edi"), buono,
         QStringLiteral(" il nome del file : ''50M HB9ABC.edi'' , non è corretto. Inserimento annullato.")},
        {"locatore errato", kLog, conRiga(buono, 5, QStringLiteral("PWWLo=JS45AB")),
         QStringLiteral(" LOCATORE ERRATO     programma terminato - controlla log ")},
        {"locatore corto", kLog, conRiga(buono, 5, QStringLiteral("PWWLo=JN45A")),
         QStringLiteral(" Il LOG ha dei problemi, impossibile effettuare l' inserimento (controlla)")},
        {"locatore assente", kLog, conRiga(buono, 5, QStringLiteral("PWWLo=")),
         QStringLiteral(" in questo log NON c'è dichiarato il locatore")},
        {"riga 5 senza valore", kLog, conRiga(buono, 5, QStringLiteral("PWWLo")),
         QStringLiteral(" in questo log NON c'è dichiarato il locatore")},
        {"locatore fuori JN, annulla", kLog, conRiga(buono, 5, QStringLiteral("PWWLo=JO01AB")),
         QStringLiteral(" Vuoi confermare questo locatore ?"), {QStringLiteral("cancel")}},
        {"riga 30 troppo corta", kLog, conRiga(buono, 30, QStringLiteral("CWWLs")),
         QStringLiteral(" errore inaspettato . probabili dati alterati riga 30 nell'intestazione. Log manipolato")},
        {"riga 34 troppo corta", kLog, conRiga(buono, 34, QStringLiteral("CDXCs")),
         QStringLiteral(" probabili dati alterati riga 33 nell'intestazione.")},
        {"banda mancante", kLog, conRiga(buono, 10, QStringLiteral("PBand=")),
         QStringLiteral(" Manca la frequenza nel log\r aggiorna categoria scegliendo la freq")},
        {"riga 10 senza valore", kLog, conRiga(buono, 10, QStringLiteral("PBand")),
         QStringLiteral(" Manca la frequenza nel log\r aggiorna categoria scegliendo la freq")},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        BancoPannello b;
        b.p->Ins_auto->setChecked(false);
        b.logInArrivo(c.file, c.righe);
        b.ui.queueAll(c.risposte);
        b.leggi();
        EXPECT_TRUE(b.inbox().contains(c.file));
        EXPECT_TRUE(b.ui.anyContains(c.messaggio)) << b.ui.texts().join(QStringLiteral(" | ")).toStdString();
        EXPECT_FALSE(b.ui.ended());
        EXPECT_TRUE(b.p->Marcafile->isHidden());
        for (const char* cartella : {"Log da ricontrollare", "log errati", "File_log_doppi"})
            EXPECT_TRUE(elencaFile(b(QStringLiteral("Trofeo_VELK/") + QLatin1String(cartella))).isEmpty());
    }
}

TEST(LetturaLog, LocatoreErratoFermaLaCorsaSenzaChiudereIlProgramma)
{
    BancoPannello b;
    b.p->turbo->setChecked(true);
    b.logInArrivo(QStringLiteral("2HB_HB9AAA.edi"), conRiga(LogEdi().righe(), 5, QStringLiteral("PWWLo=JN45AY")));
    b.logInArrivo(kLog, LogEdi().righe());
    b.leggi();
    EXPECT_FALSE(b.ui.ended());
    EXPECT_FALSE(b.p->turbo->isChecked());
    EXPECT_EQ(sfondo(b.p->locusato), QColor(255, 0, 0));
    EXPECT_TRUE(b.inbox().contains(QStringLiteral("2HB_HB9AAA.edi")));
    EXPECT_TRUE(b.inbox().contains(kLog));  // the next log was not read
}

TEST(LetturaLog, ZeroQsoDichiaratiRinominaNellInbox)
{
    BancoPannello b;
    b.logInArrivo(kLog, conRiga(LogEdi().righe(), 28, QStringLiteral("CQSOs=0;1")));
    b.leggi();
    EXPECT_TRUE(b.ui.anyContains(QStringLiteral(" sono stati dichiarati ZERO qso ")));
    EXPECT_EQ(b.inbox(), QStringList{kLog + QStringLiteral("-_-log con ZERO qso.edi")});
}

TEST(LetturaLog, DataDelContestDalCalendario)
{
    // No date file: the calendar proposes the category's day of the contest month.
    BancoPannello b;
    b.p->Ins_auto->setChecked(false);
    QFile::remove(b(QStringLiteral("Trofeo_VELK/2HB/2HB data contest.dat")));
    b.logInArrivo(kLog, LogEdi().righe());
    b.ui.queue(QString());
    b.leggi();
    ASSERT_EQ(b.ui.shown().size(), 1u);
    EXPECT_EQ(b.ui.shown()[0].kind, QStringLiteral("input"));
    EXPECT_EQ(b.ui.shown()[0].title, QStringLiteral("CATEGORIA spazio  DATA CONTEST"));
    EXPECT_EQ(b.ui.shown()[0].proposed, QStringLiteral("2HB 211005"));
    EXPECT_TRUE(b.ui.shown()[0].text.contains(QStringLiteral(" Scrivi la categoria e data del contest ( 2HB AAMMGG )")));
    EXPECT_FALSE(esisteFile(b(QStringLiteral("Trofeo_VELK/2HB/2HB data contest.dat"))));
    EXPECT_TRUE(b.inbox().contains(kLog));

    // The answer, in upper case, becomes the date file and the reading goes on.
    b.ui.queue(QStringLiteral("2hb 241001"));
    b.leggi();
    EXPECT_EQ(b.dir.leggi(QStringLiteral("Trofeo_VELK/2HB/2HB data contest.dat")), QStringList{QStringLiteral("2HB 241001")});
    EXPECT_FALSE(b.p->Marcafile->isHidden());
}

TEST(LetturaLog, DataDelContestNonScrivibile)
{
    BancoPannello b;
    const QString f = b(QStringLiteral("Trofeo_VELK/2HB/2HB data contest.dat"));
    QFile::remove(f);
    // A date file that cannot be written: a link to a folder that does not exist.
    ASSERT_TRUE(QFile::link(b(QStringLiteral("manca/data.dat")), f));
    b.logInArrivo(kLog, LogEdi().righe());
    b.ui.queue(QStringLiteral("2HB 241001"));
    b.leggi();
    EXPECT_TRUE(b.ui.anyContains(QStringLiteral(" Impossibile scrivere la data del contest nel file :")));
    EXPECT_TRUE(b.inbox().contains(kLog));
    EXPECT_FALSE(b.ui.anyContains(QStringLiteral(" Il LOG ha dei problemi")));
}

TEST(LetturaLog, CartellaDiRevisioneMancante)
{
    BancoPannello b;
    QDir(b(QStringLiteral("Trofeo_VELK/Log da ricontrollare"))).removeRecursively();
    b.logInArrivo(kLog, conRiga(LogEdi().righe(), 40, QStringLiteral("241002;1900;HB9DEF;1;59;;59;;ZH;JN36AA;150;;;;")));
    b.leggi();
    EXPECT_TRUE(b.ui.anyContains(QStringLiteral(" il file non è stato trovato")));
    EXPECT_TRUE(b.inbox().contains(kLog));
}

TEST(LetturaLog, InboxVuotaEMeseNonAssegnato)
{
    BancoPannello b;
    b.p->turbo->setChecked(true);
    b.dir.scrivi(QStringLiteral("03_Log_da_inserire/2HB_HB9ABC.ED2"), {QStringLiteral("x")});
    b.dir.scrivi(QStringLiteral("03_Log_da_inserire/2HB_HB9ABC.ED3"), {QStringLiteral("x")});
    b.leggi();
    EXPECT_TRUE(b.ui.anyContains(QStringLiteral(" (03_Log_da_inserire), NON ci sono log da inserire.")));
    EXPECT_TRUE(b.inbox().isEmpty());
    EXPECT_FALSE(b.p->turbo->isChecked());
    EXPECT_FALSE(b.p->Ins_auto->isChecked());
    EXPECT_FALSE(b.p->Check_AUT_entry->isChecked());
    EXPECT_TRUE(b.p->File1->isHidden());
    EXPECT_TRUE(b.p->info_turbo->isHidden());
    EXPECT_FALSE(b.voce(QStringLiteral("Inserire_log"))->isEnabled());
    EXPECT_TRUE(b.voce(QStringLiteral("Inserire_log"))->isChecked());

    BancoPannello m;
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
    b.ui.queue(QStringLiteral("cancel"));
    b.leggi();
    ASSERT_EQ(b.ui.shown().size(), 1u);
    EXPECT_EQ(b.ui.shown()[0].kind, QStringLiteral("open"));
    EXPECT_TRUE(b.inbox().contains(kLog));

    b.ui.queue(b(QStringLiteral("03_Log_da_inserire/") + kLog));
    b.leggi();
    EXPECT_EQ(b.ctx.prg.log.file_da_cancellare, b(QStringLiteral("03_Log_da_inserire")));
    EXPECT_FALSE(b.p->Marcafile->isHidden());
}

}  // namespace
}  // namespace velk
