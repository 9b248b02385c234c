#include <gtest/gtest.h>

#include "contest/file_overall.h"
#include "contest/nomi_file.h"
#include "contest/riga_classifica.h"
#include "mese_microonde.h"
#include "platform/files.h"
#include "scoring/calcolo_overall.h"

namespace velk {
namespace {

using test::MeseOverall;

const QString B8(8, QLatin1Char(' '));

// A station line laid out by hand: the call, the 432 MHz and 1296 MHz fields blank,
// the six band fields and the total, each padded to its width.
QString linea(const char* call, const QStringList& bande, const char* totale)
{
    QString s = QString::fromLatin1(call).leftJustified(12, QLatin1Char(' ')) + B8 + B8;
    for (const QString& b : bande) s += b.leftJustified(8, QLatin1Char(' '));
    return s + QString::fromLatin1(totale).leftJustified(8, QLatin1Char(' '));
}

QString voce(const char* call, const char* banda, const char* punteggio)
{
    return QString::fromLatin1(call).leftJustified(12, QLatin1Char(' ')) + QLatin1String(banda) +
           QString::fromLatin1(punteggio).leftJustified(8, QLatin1Char(' '));
}

QString trofeo(const MeseOverall& m)
{
    return m.ctx.prg.percorsi.cartella_trofeo;
}

// The whole month: the entries in the merge list's order, the three lists, the station lines
// (stations on two or more bands first) and what the station boxes show at the end.
TEST(CalcoloOverall, PesaEUnisceIlMese)
{
    MeseOverall m;
    test::scriviClassifiche(m, test::meseMicroonde());
    CaselleOverall caselle;
    caselle.call = QStringLiteral("prima");
    caselle.campi[0] = QStringLiteral("x");
    const EsitoCalcoloOverall e = calcolaOverall(trofeo(m), QStringLiteral("MARZO 2024"), false, caselle);

    ASSERT_EQ(e.fine, FineCalcolo::Completato) << e.messaggio.toStdString() << e.errore;
    EXPECT_EQ(e.classificheMancanti, 0);
    const QStringList voci = {
        // The 10 GHz total of 123456 is read whole: 493824, not 4 x 23456.
        voce("HB9AAA", "10H", " 493824"), voce("HB9AAA", "23H", " 2000"), voce("HB9AAA", "24H", " 1000"),
        voce("HB9AAA", "47H", " 600"),    voce("HB9AAA", "57H", " 1500"), voce("HB9AAA", "76H", " 500"),
        voce("HB9BBB", "10H", " 400"),    voce("HB9BBB", "23H", " 806"),  voce("HB9CCC", "57H", " 1206"),
        voce("HB9DDD/P", "24H", " 1250"), voce("HB9EEE", "23H", " 1206"),
    };
    EXPECT_EQ(e.voci, voci);
    EXPECT_EQ(m.dir.leggi("Trofeo_VELK/Overall 01 - tutti da 432M a 76H Overall_5HB op.clx"), voci);
    EXPECT_EQ(m.dir.leggi("Trofeo_VELK/Overall 02 - elenco partecipanti Overall_5HB con ogni banda.clx"), voci);
    QStringList calls;
    for (const QString& v : voci) calls << v.left(12);
    EXPECT_EQ(m.dir.leggi("Trofeo_VELK/Overall 03 - solo elenco partecipanti singoli.clx"), calls);

    const QStringList righe = {
        linea("HB9AAA", {" 2000", " 1500", " 493824", " 1000", " 600", " 500"}, "499424"),
        linea("HB9BBB", {" 806", "", " 400", "", "", ""}, "1206"),
        linea("HB9CCC", {"", " 1206", "", "", "", ""}, "1206"),
        linea("HB9DDD/P", {"", "", "", " 1250", "", ""}, "1250"),
        linea("HB9EEE", {" 1206", "", "", "", "", ""}, "1206"),
    };
    EXPECT_EQ(e.righe, righe);
    EXPECT_EQ(m.dir.leggi("Trofeo_VELK/5HB/O_A clas Sin over.clx"), righe);
    for (const QString& r : righe) EXPECT_EQ(r.size(), ovr::lunghezzaRiga);

    // The last station written stands alone on 2.3 GHz: only its box is filled.
    EXPECT_EQ(caselle.call, QStringLiteral("HB9EEE      "));
    const std::array<QString, 8> campi = {QString(), QString(), QStringLiteral(" 1206   ")};
    EXPECT_EQ(caselle.campi, campi);
    EXPECT_EQ(caselle.totale, QStringLiteral("1206"));
}

TEST(CalcoloOverall, UnioneDelleVociAdiacenti)
{
    struct Caso {
        const char* nome;
        QStringList voci;
        QStringList righe;
    };
    const Caso casi[] = {
        // The same call twice in one band is a two-entry group; the later score stays.
        {"doppio sulla stessa banda",
         {voce("HB9A", "23H", " 10"), voce("HB9A", "23H", " 20")},
         {linea("HB9A", {" 20", "", "", "", "", ""}, "20")}},
        // Calls are compared exactly: letter case makes two stations.
        {"maiuscole e minuscole",
         {voce("HB9A", "23H", " 10"), voce("hb9a", "57H", " 30")},
         {linea("HB9A", {" 10", "", "", "", "", ""}, "10"), linea("hb9a", {"", " 30", "", "", "", ""}, "30")}},
        // A call split by its lower-case twin is written twice, once per side.
        {"gemello in mezzo",
         {voce("HB9A", "10H", " 4"), voce("hb9a", "23H", " 2"), voce("HB9A", "57H", " 3")},
         {linea("HB9A", {"", "", " 4", "", "", ""}, "4"), linea("hb9a", {" 2", "", "", "", "", ""}, "2"),
          linea("HB9A", {"", " 3", "", "", "", ""}, "3")}},
        {"gruppi e singoli",
         {voce("A", "23H", " 2"), voce("B", "10H", " 4"), voce("B", "23H", " 2"), voce("B", "76H", " 10"),
          voce("C", "47H", " 6"), voce("D", "24H", " 5"), voce("D", "57H", " 3")},
         {linea("B", {" 2", "", " 4", "", "", " 10"}, "16"), linea("D", {"", " 3", "", " 5", "", ""}, "8"),
          linea("A", {" 2", "", "", "", "", ""}, "2"), linea("C", {"", "", "", "", " 6", ""}, "6")}},
        {"vuoto", {}, {}},
    };
    for (const Caso& c : casi) {
        CaselleOverall caselle;
        EXPECT_EQ(unisciVociOverall(c.voci, caselle), c.righe) << c.nome;
    }
    // Letters compared without regard to case; equal texts keep their order.
    QStringList voci = {voce("hb9b", "23H", " 1"), voce("HB9A", "57H", " 1"), voce("HB9B", "10H", " 1"),
                        voce("HB9A/P", "23H", " 1"), voce("HB9B", "23H", " 1")};
    ordinaVociOverall(voci);
    EXPECT_EQ(voci, (QStringList{voce("HB9A", "57H", " 1"), voce("HB9A/P", "23H", " 1"), voce("HB9B", "10H", " 1"),
                                 voce("hb9b", "23H", " 1"), voce("HB9B", "23H", " 1")}));
}

// A station line without its month total stops the run before any list is written, with
// the message of its band; the entries read until then stay.
TEST(CalcoloOverall, BonusMancanteFermaLaCorsa)
{
    struct Caso {
        const char* nome;
        bool estera;
        const char* banda;
        QString riga;
        const char* punteggio;  // of the station before the faulty line, 100 points weighted
        const char* messaggio;
    };
    const QString senzaBonus = test::rigaConBonus(QStringLiteral("HB9ZZZ"), 700).left(127);
    const Caso casi[] = {
        {"127 caratteri", false, "57H", senzaBonus, " 300",
         "alla classifica dei 57H NON sono stati calcolati i punti bonus"},
        {"riga vuota", false, "24H", QString(), " 500",
         "alla classifica dei 24 Ghz NON sono stati calcolati i punti bonus"},
        {"esteri 10 GHz", true, "10E", senzaBonus, " 400",
         "alla classifica dei 10E   NON sono stati calcolati i punti bonus"},
        {"esteri 76 GHz", true, "76E", senzaBonus, " 1000",
         "alla classifica dei 76E   NON sono stati calcolati i punti bonus"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        MeseOverall m;
        const char* primo = c.estera ? "23E" : "23H";
        test::scriviClassifiche(m, {{"HB9AAA", primo, 500}});
        ASSERT_EQ(scriviRighe(fileClassificaMensile(trofeo(m), QLatin1String(c.banda), QStringLiteral("MARZO 2024")),
                              {intestazioneCla(), test::rigaConBonus(QStringLiteral("HB9BBB"), 100), c.riga,
                               test::rigaConBonus(QStringLiteral("HB9CCC"), 100)}),
                  0);
        CaselleOverall caselle;
        caselle.campi[0] = QStringLiteral("resta");
        const EsitoCalcoloOverall e = calcolaOverall(trofeo(m), QStringLiteral("MARZO 2024"), c.estera, caselle);
        EXPECT_EQ(e.fine, FineCalcolo::BonusMancante);
        EXPECT_EQ(e.messaggio, QLatin1String(c.messaggio));
        EXPECT_EQ(e.voci, (QStringList{voce("HB9AAA", primo, " 1000"), voce("HB9BBB", c.banda, c.punteggio)}));
        EXPECT_TRUE(e.righe.isEmpty());
        EXPECT_EQ(caselle.campi[0], QStringLiteral("resta"));
        EXPECT_TRUE(elencaFile(trofeo(m), QStringLiteral("Overall*")).isEmpty());
    }
}

// A missing ranking adds nothing; the first five missing give the count 5 even when the
// 76 GHz ranking is there; a ranking of its header alone is not missing.
TEST(CalcoloOverall, ClassificheMancanti)
{
    {
        MeseOverall m;
        test::scriviClassifiche(m, {{"HB9AAA", "76H", 7}});
        CaselleOverall caselle;
        const EsitoCalcoloOverall e = calcolaOverall(trofeo(m), QStringLiteral("MARZO 2024"), false, caselle);
        EXPECT_EQ(e.fine, FineCalcolo::Completato);
        EXPECT_EQ(e.classificheMancanti, 5);
        EXPECT_EQ(e.voci, QStringList{voce("HB9AAA", "76H", " 70")});
        EXPECT_EQ(e.righe, QStringList{linea("HB9AAA", {"", "", "", "", "", " 70"}, "70")});
    }
    {
        MeseOverall m;
        ASSERT_EQ(scriviRighe(fileClassificaMensile(trofeo(m), QStringLiteral("57E"), QStringLiteral("MARZO 2024")),
                              {intestazioneCla()}),
                  0);
        CaselleOverall caselle;
        const EsitoCalcoloOverall e = calcolaOverall(trofeo(m), QStringLiteral("MARZO 2024"), true, caselle);
        EXPECT_EQ(e.fine, FineCalcolo::Completato);
        EXPECT_EQ(e.classificheMancanti, 4);
        EXPECT_TRUE(e.voci.isEmpty());
        // Every list is written, empty, and the 5EC ones carry their own names.
        EXPECT_TRUE(m.dir.leggi("Trofeo_VELK/5EC/O_A clas Mul over.clx").isEmpty());
        EXPECT_TRUE(esisteFile(m.trofeo("Overall 03 - solo elenco partecipanti Overall_5EC.clx")));
        EXPECT_FALSE(esisteFile(m.trofeo("5HB/O_A clas Sin over.clx")));
    }
}

TEST(CalcoloOverall, ScrittureRifiutate)
{
    MeseOverall m;
    test::scriviClassifiche(m, {{"HB9AAA", "23H", 100}});
    const QString combinato = m.trofeo("5HB/O_A clas Sin over.clx");
    ASSERT_EQ(scriviRighe(combinato, {QStringLiteral("vecchio")}), 0);
    ASSERT_EQ(impostaSolaLettura(combinato, true), 0);
    CaselleOverall caselle;
    const EsitoCalcoloOverall e = calcolaOverall(trofeo(m), QStringLiteral("MARZO 2024"), false, caselle);
    EXPECT_EQ(e.fine, FineCalcolo::Errore);
    EXPECT_EQ(e.errore, err::permesso_negato);
    EXPECT_EQ(e.passo, 310);
    EXPECT_EQ(m.dir.leggi("Trofeo_VELK/5HB/O_A clas Sin over.clx"), QStringList{QStringLiteral("vecchio")});
    impostaSolaLettura(combinato, false);
}

TEST(CalcoloOverall, PunteggiOriginali)
{
    const std::tuple<const char*, int, const char*> casi[] = {
        {" 806    ", 2, " 403"}, {" 403    ", 2, " 201.5"}, {"        ", 10, " 0"}, {" 1207.9 ", 1, " 1207"},
    };
    for (const auto& [campo, fattore, atteso] : casi)
        EXPECT_EQ(punteggioOriginale(QLatin1String(campo), fattore), QLatin1String(atteso)) << campo;
    const int fattori[] = {1, 1, 2, 3, 4, 5, 6, 10};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(fattoreCampo(i), fattori[i]) << i;
}

}  // namespace
}  // namespace velk

namespace velk {
namespace {

// The rankings the end-to-end scenario copies are the month of these tests, as the ranking's
// own writer writes it.
TEST(CalcoloOverall, ClassificheDelloScenario)
{
    MeseOverall m;
    test::scriviClassifiche(m, test::meseMicroonde());
    for (const BandaMicroonde& b : fattoriMicroonde()) {
        const QString nome = fileClassificaMensile(QStringLiteral("Trofeo_VELK"), b.casa, QStringLiteral("MARZO 2024"));
        QByteArray scritta, scenario;
        ASSERT_EQ(leggiByte(m.dir(nome), scritta), 0);
        ASSERT_EQ(leggiByte(test::dati(QStringLiteral("overall/") + nome), scenario), 0) << nome.toStdString();
        EXPECT_EQ(scenario, scritta) << nome.toStdString();
    }
}

}  // namespace
}  // namespace velk
