// The insertion of read logs into their category: the files it leaves byte for byte, a
// station inserted twice, the section list of 23H, a log read from its category folder, a
// write that fails at any file, and the header update of a read log.

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QMap>
#include <gtest/gtest.h>
#include <optional>

#include "banco_pannello.h"
#include "contest/nomi_file.h"
#include "contest/vb.h"
#include "insertion/inserimento_categoria.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace velk {
namespace {

using test::dati;
using test::LogEdi;

const QStringList kTreLog = {QStringLiteral("2HB_HB9AAA.edi"), QStringLiteral("2HB_HB9BBB_P.edi"),
                             QStringLiteral("2HB_HB9CCC.edi")};

using test::InserimentoDiProva;
using Inserimento = InserimentoDiProva;

QByteArray byteDi(const QString& percorso)
{
    QByteArray b;
    EXPECT_EQ(leggiByte(percorso, b), 0) << percorso.toStdString();
    return b;
}

TEST(InserimentoCategoria, TreLogNeiFileDellaCategoria)
{
    Inserimento t;
    for (const QString& nome : kTreLog) {
        t.daFixture(nome);
        const EsitoInserimento r = t.leggiEInserisci(nome);
        EXPECT_EQ(r.fine, FineInserimento::Inserito) << nome.toStdString();
        EXPECT_TRUE(r.spostato);
    }
    EXPECT_TRUE(t.ui.shown().empty()) << t.ui.texts().join(QStringLiteral(" | ")).toStdString();

    // Every file the insertion writes, byte for byte (CR LF, Windows-1252, fixed columns).
    const QString attesi = dati(QStringLiteral("insertion/categoria_2HB/attesi"));
    QStringList scritti;
    QDirIterator it(attesi, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString rel = QDir(attesi).relativeFilePath(it.next());
        scritti << rel;
        EXPECT_EQ(byteDi(t.categoria(rel)), byteDi(unisci(attesi, rel))) << rel.toStdString();
    }
    EXPECT_EQ(scritti.size(), 11);
    // The ranking's station lines have exactly 122 characters.
    const QStringList cla = t.dir.leggi(QStringLiteral("Trofeo_VELK/2HB/2HB Classifica Mensile 144 ottobre 2024.cla"));
    ASSERT_EQ(cla.size(), 4);
    for (int i = 1; i < 4; ++i) EXPECT_EQ(cla[i].size(), 122);

    // The logs lie unchanged in the category folder, and the folder holds nothing else
    // besides what the reading writes (contest date and error lists).
    for (const QString& nome : kTreLog)
        EXPECT_EQ(byteDi(t.categoria(nome)), byteDi(dati(QStringLiteral("insertion/categoria_2HB/inbox/") + nome)));
    for (const QString& f : elencaFile(t.categoria(QString()))) {
        if (f.endsWith(QLatin1String(".err")) || f == QLatin1String("2HB data contest.dat") || kTreLog.contains(f))
            continue;
        EXPECT_TRUE(scritti.contains(f)) << f.toStdString();
    }
    // The work copies are gone with the logs.
    EXPECT_TRUE(elencaFile(t.dir(QStringLiteral("03_Log_da_inserire"))).isEmpty());
}

TEST(InserimentoCategoria, StazioneGiaInseritaNonCambiaNessunFile)
{
    Inserimento t;
    const QString nome = kTreLog[0];
    t.daFixture(nome);
    ASSERT_EQ(t.leggiEInserisci(nome).fine, FineInserimento::Inserito);
    // The same log back in the inbox, inserted again as it was read.
    t.daFixture(nome);
    const auto prima = t.istantanea();
    t.ui.clear();
    const EsitoInserimento r = t.inserisci();
    EXPECT_EQ(r.fine, FineInserimento::GiaInserito);
    EXPECT_EQ(t.ui.texts(), QStringList{QStringLiteral(" log già inserito in questa categoria")});
    EXPECT_EQ(t.istantanea(), prima);
    EXPECT_TRUE(esisteFile(t.inbox(nome)));
}

// A 23H log leaves its section file sorted; a 2HB log goes to the end of its own.
TEST(InserimentoCategoria, FileSezioniOrdinatoPer23HInCodaPer2HB)
{
    const QStringList esistenti = {QStringLiteral("HB9TI  B"), QStringLiteral("hb9be  C"), QStringLiteral("HB9AA  A")};
    for (const char* cat : {"23H", "2HB"}) {
        Inserimento t;
        const QString c = QLatin1String(cat);
        const QString sezioni = QStringLiteral("Trofeo_VELK/%1/%1-Sezioni/%1 001 Sezioni dei partecipanti.sez").arg(c);
        t.dir.scrivi(sezioni, esistenti);
        LogEdi log;
        log.call = QStringLiteral("HB9DDD");
        log.categoria = c;
        log.banda = c == QLatin1String("23H") ? QStringLiteral("2320 MHz") : QStringLiteral("144 MHz");
        const QString nome = c + QStringLiteral("_HB9DDD.edi");
        t.logInArrivo(nome, log.righe());
        ASSERT_EQ(t.leggiEInserisci(nome).fine, FineInserimento::Inserito) << cat;
        const QString nuova = QStringLiteral("HB9ZH  ZURIGO                   HB9DDD      JN47AB %1 %2 HB9ZH               ")
                                  .arg(c, c == QLatin1String("23H") ? QStringLiteral("2320") : QStringLiteral("144M"));
        const QStringList attese = c == QLatin1String("23H")
                                       ? QStringList{esistenti[2], esistenti[1], esistenti[0], nuova}
                                       : QStringList(esistenti) << nuova;
        EXPECT_EQ(t.dir.leggi(sezioni), attese) << cat;
    }
}

// A log saved in UTF-8, with a byte-order mark or without, goes in as the same log saved in
// Windows-1252: every file the insertion writes holds the same bytes, its accented letters in
// Windows-1252 (a letter that it cannot hold as "?").
TEST(InserimentoCategoria, LogInUtf8ComeInWindows1252)
{
    LogEdi log;
    QStringList righe = log.righe();
    const int antenna = test::numeroRiga(righe, QStringLiteral("SAnte="));
    ASSERT_GT(antenna, 0);
    righe = test::conRiga(righe, antenna, QStringLiteral("SAnte=Yagi Zürich Ł"));
    const QString nome = QStringLiteral("2HB_HB9ABC.edi");
    QByteArray cp1252, utf8;
    for (const QString& r : righe) {
        cp1252 += codificaCp1252(r) + "\r\n";
        utf8 += r.toUtf8() + "\r\n";
    }
    const QByteArray forme[] = {cp1252, utf8, "\xef\xbb\xbf" + utf8};
    std::optional<QMap<QString, QByteArray>> primo;
    for (const QByteArray& byte : forme) {
        Inserimento t;
        ASSERT_EQ(scriviByte(t.inbox(nome), byte), 0);
        ASSERT_EQ(t.leggiEInserisci(nome).fine, FineInserimento::Inserito);
        QMap<QString, QByteArray> scritti = t.istantanea();
        // The log itself lies in its category folder as it came.
        EXPECT_EQ(scritti.take(QStringLiteral("2HB/") + nome), byte);
        const QStringList cla = t.dir.leggi(QStringLiteral("Trofeo_VELK/2HB/2HB Classifica Mensile 144 ottobre 2024.cla"));
        ASSERT_EQ(cla.size(), 2);
        EXPECT_EQ(Mid(cla[1], 27, 20), QStringLiteral("Yagi Zürich ?       "));
        if (primo) EXPECT_EQ(scritti, *primo);
        else primo = scritti;
    }
    EXPECT_TRUE(primo->value(QStringLiteral("2HB/2HB Classifica Mensile 144 ottobre 2024.cla")).contains("Yagi Z\xfcrich ?"));
}

TEST(InserimentoCategoria, LogLettoDallaCartellaDellaCategoria)
{
    Inserimento t;
    const QString nome = kTreLog[0];
    ASSERT_EQ(copiaFile(dati(QStringLiteral("insertion/categoria_2HB/inbox/") + nome), t.categoria(nome)), 0);
    t.lettura = leggiLog(t.categoria(nome), ambienteLettura(t.ctx.prg, t.libreria), t.ctx.prg.log, t.ui);
    ASSERT_EQ(t.lettura.fine, FineLettura::Letto);
    const EsitoInserimento r = t.inserisci();
    EXPECT_EQ(r.fine, FineInserimento::Inserito);
    EXPECT_FALSE(r.spostato);
    EXPECT_TRUE(t.ui.anyContains(QStringLiteral("Azione annullata.(4)")));
    EXPECT_EQ(byteDi(t.categoria(nome)), byteDi(dati(QStringLiteral("insertion/categoria_2HB/inbox/") + nome)));
    EXPECT_EQ(t.dir.leggi(QStringLiteral("Trofeo_VELK/2HB/2HB partecipanti.par")).size(), 1);
}

// A file that cannot be written, whichever it is, leaves every file as it was and the log in
// the inbox; once it can be written again the same log goes in.
TEST(InserimentoCategoria, ScritturaFallitaNonLasciaNulla)
{
    struct Caso {
        const char* file;  // below the 2HB folder
        int passo;
    };
    const Caso casi[] = {
        {"2HBsomma_qso.slx", 10},
        {"2HBsomma_qso.qso", 10},
        {"2HBlibreria.qso", 12},
        {"2HBlibreria_totale.tot", 12},
        {"2HB Classifica Mensile 144 ottobre 2024.cla", 13},
        {"2HB-Sezioni/2HB Sezioni dei partecipanti.sez", 17},
        {"2HB-Sezioni/2HB 001 Sezioni dei partecipanti.sez", 17},
        {"2HBClassifica_modo.par", 18},
        {"2HB Statistica DX.cdx", 25},
        {"2HB partecipanti.par", 25},
        // (A file already at the log's own place: UnLogDalNomeGiaPresenteNonVieneSostituito.)
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.file);
        Inserimento t;
        t.daFixture(kTreLog[0]);
        ASSERT_EQ(t.leggiEInserisci(kTreLog[0]).fine, FineInserimento::Inserito);
        const QString bloccato = t.categoria(QLatin1String(c.file));
        if (!esisteFile(bloccato)) t.dir.scrivi(QStringLiteral("Trofeo_VELK/2HB/") + QLatin1String(c.file), {});
        ASSERT_EQ(impostaSolaLettura(bloccato, true), 0);

        const QString nome = kTreLog[1];
        t.daFixture(nome);
        ASSERT_TRUE(t.letto(nome));
        const auto prima = t.istantanea();
        t.ui.clear();
        const EsitoInserimento r = t.inserisci();
        EXPECT_EQ(r.fine, FineInserimento::Fallito);
        EXPECT_EQ(r.passo, c.passo);
        EXPECT_EQ(r.errore, err::permesso_negato);
        ASSERT_EQ(t.ui.texts().size(), 1);
        EXPECT_TRUE(t.ui.texts()[0].startsWith(QStringLiteral(" errore imprevisto numero: 70 nella linea : %1 Marca file  03")
                                                   .arg(c.passo)));
        EXPECT_TRUE(t.ui.texts()[0].contains(QStringLiteral(" File: ") + bloccato));
        EXPECT_EQ(t.istantanea(), prima);
        EXPECT_TRUE(esisteFile(t.inbox(nome)));
        EXPECT_FALSE(esisteFile(t.inbox(QStringLiteral("2HB_HB9BBB_P.ED2"))));

        impostaSolaLettura(bloccato, false);
        EXPECT_EQ(t.leggiEInserisci(nome).fine, FineInserimento::Inserito);
        EXPECT_EQ(t.dir.leggi(QStringLiteral("Trofeo_VELK/2HB/2HB partecipanti.par")).size(), 2);
    }
}

// A log whose place in the category folder is taken (after its reading, which refuses such a
// log) by another file, under the same name or one that differs only in letter case (another
// station's log, sent under a name alike), is not put there: the insertion is undone with the
// file named, both logs stay where they were.
TEST(InserimentoCategoria, UnLogDalNomeGiaPresenteNonVieneSostituito)
{
    for (const char* occupante : {"2HB_HB9BBB_P.EDI", "2HB_HB9BBB_P.edi"}) {
        SCOPED_TRACE(occupante);
        Inserimento t;
        t.daFixture(kTreLog[0]);
        ASSERT_EQ(t.leggiEInserisci(kTreLog[0]).fine, FineInserimento::Inserito);
        const QString nome = kTreLog[1];
        t.daFixture(nome);
        ASSERT_TRUE(t.letto(nome));
        const QString altro = QStringLiteral("Trofeo_VELK/2HB/") + QLatin1String(occupante);
        t.dir.scriviNomeEsatto(altro, {QStringLiteral("il log di un'altra stazione")});
        const auto prima = t.istantanea();
        t.ui.clear();
        const EsitoInserimento r = t.inserisci();
        EXPECT_EQ(r.fine, FineInserimento::Fallito);
        EXPECT_EQ(r.passo, 19);
        EXPECT_EQ(r.errore, err::accesso_percorso);
        ASSERT_EQ(t.ui.texts().size(), 1);
        EXPECT_TRUE(t.ui.texts()[0].contains(QStringLiteral(" File: ") + t.categoria(nome))) << t.ui.texts()[0].toStdString();
        EXPECT_EQ(t.istantanea(), prima);
        EXPECT_TRUE(esisteFile(t.inbox(nome)));
        EXPECT_EQ(t.dir.leggi(altro), QStringList{QStringLiteral("il log di un'altra stazione")});
    }
}

// The first log of a category that cannot be inserted leaves no file of the category behind
// but the activity-time file, which exists from any attempt on.
TEST(InserimentoCategoria, PrimoLogFallitoNonCreaFile)
{
    Inserimento t;
    ASSERT_TRUE(QDir().mkpath(t.categoria(QStringLiteral("2HB Statistica DX.cdx"))));
    const QString nome = kTreLog[0];
    t.daFixture(nome);
    ASSERT_TRUE(t.letto(nome));
    const auto prima = t.istantanea();
    const EsitoInserimento r = t.inserisci();
    EXPECT_EQ(r.fine, FineInserimento::Fallito);
    EXPECT_EQ(r.passo, 25);
    auto dopo = t.istantanea();
    EXPECT_EQ(dopo.take(QStringLiteral("2HB/2HBtempi.txt")), QByteArray());
    EXPECT_EQ(dopo, prima);
}

// ---- header update ---------------------------------------------------------------------------------

TEST(AggiornaIntestazione, CategoriaBandaEClub)
{
    const QStringList log = {QStringLiteral("[REG1TEST;1]"), QStringLiteral("PSect=2HB"), QString(),
                             QStringLiteral("pband=144 MHz"), QStringLiteral("PClub=Sektion Zuerich"),
                             QStringLiteral("PCLUB=altro"), QStringLiteral("[END;]")};
    const auto banda = bandaDellaCategoria(QStringLiteral("1HB"), QStringLiteral("OTTOBRE 2024"));
    ASSERT_TRUE(banda);
    EXPECT_EQ(banda->descrizione_categoria, QStringLiteral(" Classifica Mensile 50M ottobre 2024"));
    EXPECT_EQ(intestazioneAggiornata(log, QStringLiteral("1HB"), banda->banda_log, QStringLiteral("SEKTION ZUERICH"),
                                     QStringLiteral("HB9ZH ")),
              (QStringList{QStringLiteral("[REG1TEST;1]"), QStringLiteral("PSect=1HB"), QStringLiteral("PBand= 50M"),
                           QStringLiteral("PClub=HB9ZH "), QStringLiteral("PClub=SEKTION ZUERICH"),
                           QStringLiteral("[END;]")}));
    EXPECT_EQ(intestazioneAggiornata(log, QStringLiteral("23E"), QStringLiteral("2320"), QStringLiteral("X"), std::nullopt)[4],
              QStringLiteral("PClub=X"));
    for (const char* senzaBanda : {"5HB", "5EC", "1K3", ""})
        EXPECT_FALSE(bandaDellaCategoria(QLatin1String(senzaBanda), QStringLiteral("OTTOBRE 2024"))) << senzaBanda;
    EXPECT_EQ(bandaDellaCategoria(QStringLiteral("57E"), QStringLiteral("MARZO 2024"))->descrizione_categoria,
              QStringLiteral(" Classifica Mensile 57E marzo 2024"));
}

// ---- speed ------------------------------------------------------------------------------------------------

// Not part of the normal run: --gtest_also_run_disabled_tests --gtest_filter='*Velocita*'
// prints the time of reading and of inserting a month of logs into one category.
TEST(InserimentoCategoria, DISABLED_VelocitaDiUnMese)
{
    const int logs = qEnvironmentVariableIntValue("VELK_LOG") > 0 ? qEnvironmentVariableIntValue("VELK_LOG") : 300;
    const int qso = qEnvironmentVariableIntValue("VELK_QSO") > 0 ? qEnvironmentVariableIntValue("VELK_QSO") : 150;
    Inserimento t;
    QStringList nomi;
    for (int i = 0; i < logs; ++i) {
        LogEdi log;
        log.call = QStringLiteral("HB9%1").arg(i, 4, 10, QLatin1Char('0'));
        log.lavorati.clear();
        for (int q = 0; q < qso; ++q) log.lavorati << QStringLiteral("DL%1X").arg(q);
        nomi << QStringLiteral("2HB_%1.edi").arg(log.call);
        t.logInArrivo(nomi.last(), log.righe());
    }
    qint64 lettura = 0;
    qint64 inserimento = 0;
    QElapsedTimer orologio;
    for (const QString& nome : nomi) {
        orologio.start();
        ASSERT_TRUE(t.letto(nome));
        lettura += orologio.restart();
        ASSERT_EQ(t.inserisci().fine, FineInserimento::Inserito);
        inserimento += orologio.elapsed();
    }
    std::printf("%d logs of %d QSOs: reading %lld ms, insertion %lld ms\n", logs, qso, static_cast<long long>(lettura),
                static_cast<long long>(inserimento));
}

}  // namespace
}  // namespace velk
