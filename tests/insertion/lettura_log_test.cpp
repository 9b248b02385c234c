// The reading of one log as plain code: every rejection with its review folder and name,
// the readings that leave the log where it is, the contest date and the declared zero.

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "banco_pannello.h"
#include "platform/files.h"

namespace velk {
namespace {

using test::conRiga;
using test::LetturaDiProva;
using test::LogEdi;

// A log name that passes both the category prefix check and the digit check.
const QString kLog = QStringLiteral("2HB_HB9ABC.edi");

// One refused reading: the incoming log, the review place expected for it and a piece of the
// message that must appear.
struct CasoRifiuto {
    const char* nome;
    QString file;
    QStringList righe;
    QString destinazione;  // relative to the contest folder
    QString messaggio;     // a piece of the message shown
    // Answers queued for the dialogs the reading opens, in order. It is empty when the case asks
    // nothing.
    QStringList risposte = {};
};

// Every rejection of the reading: the review folder and the name the log is to get there,
// with the reason, and the message that says why.
TEST(LetturaLog, OgniRifiutoNellaSuaCartella)
{
    const QStringList buono = LogEdi().righe();
    // A foreign station with no canton that worked only non-Swiss stations. It goes to the log
    // errati folder and not to the review folder.
    LogEdi estero;
    estero.call = QStringLiteral("DL1ABC");
    estero.categoria = QStringLiteral("2EC");
    estero.cantone = QString();
    estero.lavorati = {QStringLiteral("DL1XYZ"), QStringLiteral("OE1AB")};
    LogEdi fuoriJN;
    // A locator outside the JN square. The case answers no when asked to confirm it.
    fuoriJN.locatore = QStringLiteral("JO01AB");
    QStringList senzaMarcatore = buono;
    // The end line without the text after ';' counts as a log that did not go through the QRB
    // recalculation.
    senzaMarcatore.last() = QStringLiteral("[END;]");
    QStringList conRigaVuotaFinale = buono;
    // Even an empty line after the end marker counts as missing the recalculation, so the marker
    // has to be the last line.
    conRigaVuotaFinale << QString();
    const QString ricontrollare = QStringLiteral("Log da ricontrollare/");
    // Most review names append " - reason.edi" to the log name. The bad_Title_ names are joined by
    // a dash without spaces, and the DX and band mismatch names put the category and a space in
    // front.
    const std::vector<CasoRifiuto> casi = {
        {"nome senza categoria", QStringLiteral("50M HB9ABC.edi"), buono,
         ricontrollare + QStringLiteral("50M HB9ABC.edi - nome non corretto.edi"),
         QStringLiteral(" il nome del file : ''50M HB9ABC.edi'' , non è corretto. Inserimento annullato.\r"
                        " Il log va nella cartella 'Log da ricontrollare' come : ''50M HB9ABC.edi - nome non corretto.edi''.")},
        {"nome lungo senza categoria", QStringLiteral("00_Log_non_valido0 di HB9ABC ricevuto il 2 ottobre.edi"), buono,
         ricontrollare + QStringLiteral("00_Log_non_valido0 di HB9ABC ricevuto il 2 ottobre.edi - nome non corretto.edi"),
         QStringLiteral(" il nome del file : ''00_Log_non_valido0 di HB9ABC ricevu'' , non è corretto.")},
        {"data di un qso", kLog,
         conRiga(buono, 41, QStringLiteral("241002;1901;DL1XYZ;1;59;;59;;ZH;JN36AA;150;;;;")),
         ricontrollare + kLog + QStringLiteral(" - bad_data_qso.edi"), QStringLiteral("sul log risulta che la data del qso è : <2024-10-02 >")},
        {"qso lunghissimo", kLog, conRiga(buono, 41, buono[40] + QString(5000, QLatin1Char('A'))),
         ricontrollare + kLog + QStringLiteral(" - qso troppo lungo.edi"),
         QStringLiteral(" Attenzione nel log ") + kLog + QStringLiteral("\r il qso 2 è lungo %1 caratteri (un qso ne ha una "
                                                                  "sessantina):\r  ").arg(buono[40].size() + 5000) +
             (buono[40] + QString(5000, QLatin1Char('A'))).left(60) +
             QStringLiteral(" ...\r Il log è danneggiato: non è possibile inserirlo.")},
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
    for (const CasoRifiuto& c : casi) {
        SCOPED_TRACE(c.nome);
        LetturaDiProva l;
        // The log has to be in the inbox and the answers queued before leggi, which reads from the
        // inbox and takes its answers from the queue.
        l.logInArrivo(c.file, c.righe);
        l.ui.queueAll(c.risposte);
        const EsitoLettura r = l.leggi(c.file);
        ASSERT_TRUE(r.rifiuto.has_value());
        // A refusal sets both the returned place and the outcome Rifiutato.
        EXPECT_EQ(r.fine, FineLettura::Rifiutato);
        // Folders are found whatever the case of their names.
        EXPECT_EQ((r.rifiuto->cartella + QLatin1Char('/') + r.rifiuto->nome).toLower(),
                  l(QStringLiteral("Trofeo_VELK/") + c.destinazione).toLower());
        EXPECT_TRUE(l.ui.anyContains(c.messaggio)) << l.ui.texts().join(QStringLiteral(" | ")).toStdString();
        // A refusal must not end the program.
        EXPECT_FALSE(l.ui.ended());
    }
}

TEST(LetturaLog, LogGiaInseritoVaTraIDoppi)
{
    LetturaDiProva l;
    // A line of the category's library that starts with the call, padded to 12 columns, makes the
    // log count as already inserted.
    l.dir.scrivi(QStringLiteral("Trofeo_VELK/2HB/2HBlibreria.qso"), {QStringLiteral("hb9abc      x"), QStringLiteral("HB9ABC      241001;1900")});
    l.logInArrivo(kLog, LogEdi().righe());
    // leggi only reports the refusal: the log itself is still in the inbox afterwards.
    const EsitoLettura r = l.leggi(kLog);
    EXPECT_TRUE(l.ui.anyContains(QStringLiteral(" log già inserito in questa categoria")));
    ASSERT_TRUE(r.rifiuto.has_value());
    // Duplicates keep their original name in File_log_doppi.
    EXPECT_EQ(r.rifiuto->cartella + QLatin1Char('/') + r.rifiuto->nome, l(QStringLiteral("Trofeo_VELK/File_log_doppi/") + kLog));
    // The work copy of its records is gone.
    EXPECT_EQ(elencaFile(l(QStringLiteral("03_Log_da_inserire"))), QStringList{kLog});
}

// Readings that end with the log where it is.
TEST(LetturaLog, LogCheRestaNellInbox)
{
    const QStringList buono = LogEdi().righe();
    struct Caso {
        const char* nome;
        QString file;
        QStringList righe;
        QString messaggio;
        FineLettura fine;
        QStringList risposte = {};
    };
    // Here no rifiuto is returned: each case ends with its own FineLettura and leaves the log in
    // the inbox.
    const Caso casi[] = {
        {"locatore errato", kLog, conRiga(buono, 5, QStringLiteral("PWWLo=JS45AB")),
         QStringLiteral(" LOCATORE ERRATO     programma terminato - controlla log "), FineLettura::Fermato},
        {"locatore corto", kLog, conRiga(buono, 5, QStringLiteral("PWWLo=JN45A")), QString(), FineLettura::FallimentoGenerale},
        {"locatore assente", kLog, conRiga(buono, 5, QStringLiteral("PWWLo=")),
         QStringLiteral(" in questo log NON c'è dichiarato il locatore"), FineLettura::FallimentoGenerale},
        {"riga 5 senza valore", kLog, conRiga(buono, 5, QStringLiteral("PWWLo")),
         QStringLiteral(" in questo log NON c'è dichiarato il locatore"), FineLettura::FallimentoGenerale},
        {"locatore fuori JN, annulla", kLog, conRiga(buono, 5, QStringLiteral("PWWLo=JO01AB")),
         QStringLiteral(" Vuoi confermare questo locatore ?"), FineLettura::Fermato, {QStringLiteral("cancel")}},
        {"riga 30 troppo corta", kLog, conRiga(buono, 30, QStringLiteral("CWWLs")),
         QStringLiteral(" errore inaspettato . probabili dati alterati riga 30 nell'intestazione. Log manipolato"),
         FineLettura::FallimentoGenerale},
        {"riga 34 troppo corta", kLog, conRiga(buono, 34, QStringLiteral("CDXCs")),
         QStringLiteral(" probabili dati alterati riga 33 nell'intestazione."), FineLettura::FallimentoGenerale},
        {"banda mancante", kLog, conRiga(buono, 10, QStringLiteral("PBand=")),
         QStringLiteral(" Manca la frequenza nel log\r aggiorna categoria scegliendo la freq"), FineLettura::FrequenzaMancante},
        {"riga 10 senza valore", kLog, conRiga(buono, 10, QStringLiteral("PBand")),
         QStringLiteral(" Manca la frequenza nel log\r aggiorna categoria scegliendo la freq"), FineLettura::FrequenzaMancante},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        LetturaDiProva l;
        l.logInArrivo(c.file, c.righe);
        l.ui.queueAll(c.risposte);
        const EsitoLettura r = l.leggi(c.file);
        EXPECT_EQ(r.fine, c.fine);
        EXPECT_FALSE(r.rifiuto.has_value());
        // An empty message means the case checks the outcome only.
        if (!c.messaggio.isEmpty()) {
            EXPECT_TRUE(l.ui.anyContains(c.messaggio)) << l.ui.texts().join(QStringLiteral(" | ")).toStdString();
        }
        EXPECT_FALSE(l.ui.ended());
    }
}

TEST(LetturaLog, ZeroQsoDichiaratiRinominaNellInbox)
{
    LetturaDiProva l;
    // CQSOs=0;1 declares zero valid QSOs.
    l.logInArrivo(kLog, conRiga(LogEdi().righe(), 28, QStringLiteral("CQSOs=0;1")));
    EXPECT_EQ(l.leggi(kLog).fine, FineLettura::Fermato);
    EXPECT_TRUE(l.ui.anyContains(QStringLiteral(" sono stati dichiarati ZERO qso ")));
    // The log is renamed in place: the suffix -_-log con ZERO qso.edi is added to the full name,
    // extension included.
    EXPECT_EQ(elencaFile(l(QStringLiteral("03_Log_da_inserire"))), QStringList{kLog + QStringLiteral("-_-log con ZERO qso.edi")});
}

TEST(LetturaLog, DataDelContestDalCalendario)
{
    // No date file: the calendar proposes the category's day of the contest month.
    LetturaDiProva b;
    QFile::remove(b(QStringLiteral("Trofeo_VELK/2HB/2HB data contest.dat")));
    b.logInArrivo(kLog, LogEdi().righe());
    // An empty answer to the date question stops the reading without writing the date file.
    b.ui.queue(QString());
    EXPECT_EQ(b.leggi(kLog).fine, FineLettura::Fermato);
    // Exactly one dialog is expected, the input that asks for the date.
    ASSERT_EQ(b.ui.shown().size(), 1u);
    EXPECT_EQ(b.ui.shown()[0].kind, QStringLiteral("input"));
    EXPECT_EQ(b.ui.shown()[0].title, QStringLiteral("CATEGORIA spazio  DATA CONTEST"));
    // The proposed answer is the category, a space and the contest date as YYMMDD.
    EXPECT_EQ(b.ui.shown()[0].proposed, QStringLiteral("2HB 241001"));
    EXPECT_TRUE(b.ui.shown()[0].text.contains(QStringLiteral(" Scrivi la categoria e data del contest ( 2HB AAMMGG )")));
    EXPECT_FALSE(esisteFile(b(QStringLiteral("Trofeo_VELK/2HB/2HB data contest.dat"))));

    // The answer, in upper case, becomes the date file and the reading goes on.
    b.ui.queue(QStringLiteral("2hb 241001"));
    // The same log can be read again, and now it passes.
    EXPECT_EQ(b.leggi(kLog).fine, FineLettura::Letto);
    EXPECT_EQ(b.dir.leggi(QStringLiteral("Trofeo_VELK/2HB/2HB data contest.dat")), QStringList{QStringLiteral("2HB 241001")});
}

// The general failure of a file that cannot be used says which file and what failed.
TEST(LetturaLog, FileNonUsabileNominato)
{
    LetturaDiProva b;
    // A folder with the log's name stands in the inbox in place of a file.
    ASSERT_TRUE(QDir().mkpath(b(QStringLiteral("03_Log_da_inserire/") + kLog)));  // a folder, not a log
    const EsitoLettura r = b.leggi(kLog);
    EXPECT_EQ(r.fine, FineLettura::FallimentoGenerale);
    // causa names the path that failed and the error, with the parts split by '\r'.
    EXPECT_EQ(r.causa, QStringLiteral(" Non è stato possibile leggere il log:\r ") +
                           b(QStringLiteral("03_Log_da_inserire/") + kLog) +
                           QStringLiteral("\r (errore 75: accesso al percorso non riuscito)"));

    LetturaDiProva c;
    // Removing the category folder of 3HB makes the reading of a 3HB log fail with error 76.
    QDir(c(QStringLiteral("Trofeo_VELK/3HB"))).removeRecursively();
    c.logInArrivo(QStringLiteral("3HB_HB9ABC.edi"), LogEdi().righe());
    EXPECT_EQ(c.leggi(QStringLiteral("3HB_HB9ABC.edi")).causa,
              QStringLiteral(" Non è stato possibile trovare la cartella della categoria:\r ") +
                  c(QStringLiteral("Trofeo_VELK/3HB")) + QStringLiteral("\r (errore 76: percorso non trovato)"));
}

TEST(LetturaLog, DataDelContestNonScrivibile)
{
    LetturaDiProva b;
    const QString f = b(QStringLiteral("Trofeo_VELK/2HB/2HB data contest.dat"));
    QFile::remove(f);
    // A date file that cannot be written: a link to a folder that does not exist.
    ASSERT_TRUE(QFile::link(b(QStringLiteral("manca/data.dat")), f));
    b.logInArrivo(kLog, LogEdi().righe());
    b.ui.queue(QStringLiteral("2HB 241001"));
    // The failed write stops the reading and shows its own message instead of the general problem
    // message.
    EXPECT_EQ(b.leggi(kLog).fine, FineLettura::Fermato);
    EXPECT_TRUE(b.ui.anyContains(QStringLiteral(" Impossibile scrivere la data del contest nel file :")));
    EXPECT_FALSE(b.ui.anyContains(QStringLiteral(" Il LOG ha dei problemi")));
}

}  // namespace
}  // namespace velk
