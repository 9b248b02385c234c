#include <QDir>
#include <gtest/gtest.h>

#include "contest/nomi_file.h"
#include "contest/riga_classifica.h"
#include "contest/righe_assenti.h"
#include "mese_assenti.h"
#include "platform/files.h"
#include "statistics/log_assente.h"

namespace velk {
namespace {

using test::MeseAssenti;
using test::rigaClaAssenti;
using test::rigaSomma;

QStringList classifica(std::initializer_list<int> punti, bool controllate = true)
{
    QStringList righe = {intestazioneCla()};
    int n = 0;
    for (const int p : punti) righe << rigaClaAssenti(QStringLiteral("HB9S%1").arg(++n), p, controllate);
    return righe;
}

// The place of a theoretical score: the first station it beats (equal points stay ahead),
// green for 1-3, yellow for 4-5; no place while no station is checked; none shown for 0.
TEST(PosizioneTeorica, Casi)
{
    struct Caso {
        QStringList righe;
        double punteggio;
        const char* didascalia;
        ColorePosizione colore;
        bool messaggio;
    };
    const QStringList cinque = classifica({5000, 4000, 3000, 2000, 1000});
    const QStringList tre = classifica({300, 200, 100});
    QStringList mista = classifica({300, 200, 100});
    mista[1] = rigaClaAssenti(QStringLiteral("HB9S1"), 300, false);
    const Caso casi[] = {
        {cinque, 3500, "3 su 5", ColorePosizione::Verde, false},
        {cinque, 3000, "4 su 5", ColorePosizione::Giallo, false},
        {cinque, 6000, "1 su 5", ColorePosizione::Verde, false},
        {cinque, 500, "5 su 5", ColorePosizione::Sfondo, false},
        {tre, 50, "3 su 3", ColorePosizione::Giallo, false},
        {classifica({400, 300, 200, 100}), 0, "", ColorePosizione::Giallo, false},
        {classifica({900, 800}, false), 1200, "no applic.", ColorePosizione::Sfondo, true},
        {classifica({900, 800}, false), 0, "no applic.", ColorePosizione::Sfondo, false},
        {{intestazioneCla()}, 1200, "no applic.", ColorePosizione::Sfondo, true},
        {{}, 1200, "no applic.", ColorePosizione::Sfondo, true},
        // One station checked is enough; the unchecked ones compare with what they hold.
        {mista, 250, "2 su 3", ColorePosizione::Verde, false},
    };
    for (const Caso& c : casi) {
        const PosizioneTeorica p = posizioneTeorica(c.righe, c.punteggio);
        EXPECT_EQ(p.didascalia, QLatin1String(c.didascalia)) << c.punteggio;
        EXPECT_EQ(p.colore, c.colore) << c.punteggio << " " << c.didascalia;
        EXPECT_EQ(p.nonControllata, c.messaggio) << c.punteggio << " " << c.didascalia;
    }
}

// Every record with the call counts, a repetition too; another letter case, another call
// and a line too short for a record do not. 100 + 101 + 102 + 103 km: 406, on average 101.
TEST(RintracciaProgressivo, RigheEChilometri)
{
    const QStringList casa = {rigaSomma("HB9AAA", "2HB", "HB9XYZ", "JN47CD", 100),
                              rigaSomma("HB9AAA", "2HB", "HB9XYZ/P", "JN47CE", 150),
                              rigaSomma("HB9BBB", "2HB", "hb9xyz", "JN47CD", 50),
                              QStringLiteral("240305;17"),
                              rigaSomma("HB9BBB", "2HB", "HB9XYZ", "JN47CD", 101),
                              rigaSomma("HB9BBB", "2HB", "HB9XYZ", "JN47CD", 103, true)};
    QStringList log;
    const Traccia t = rintracciaProgressivo(casa, QStringLiteral(" 144 HB   "), QStringLiteral("HB9XYZ"), log);
    EXPECT_EQ(t.qso_trovati, 3);
    EXPECT_EQ(t.km_trovati, 304);
    const Traccia e = rintracciaProgressivo({rigaSomma("DL1ABC", "2EC", "HB9XYZ", "JN47CD", 102)},
                                            QStringLiteral(" 144 est  "), QStringLiteral("HB9XYZ"), log);
    EXPECT_EQ(log, (QStringList{"001  144 HB   HB9AAA      HB9XYZ      JN47CD     100",
                                "001  144 HB   HB9BBB      HB9XYZ      JN47CD     101",
                                "001  144 HB   HB9BBB      HB9XYZ      JN47CD     103",
                                "001  144 est  DL1ABC      HB9XYZ      JN47CD     102"}));
    RisultatoBandaAssente b;
    b.qso_hb = t.qso_trovati;
    b.km_hb = t.km_trovati;
    b.qso_est = e.qso_trovati;
    b.km_est = e.km_trovati;
    EXPECT_EQ(b.punteggio_teorico(), 406);
    EXPECT_EQ(b.media_teorica(), 101);
    EXPECT_EQ(RisultatoBandaAssente{}.media_teorica(), 0);

    // A call of ten characters is sought whole.
    log.clear();
    EXPECT_EQ(rintracciaProgressivo({rigaSomma("HB9AAA", "2HB", "HB9ABCD/MM", "JN47CD", 7),
                                     rigaSomma("HB9AAA", "2HB", "HB9ABCD/M", "JN47CD", 9)},
                                    QStringLiteral(" 144 HB   "), QStringLiteral("HB9ABCD/MM"), log)
                  .km_trovati,
              7);
}

// The click on HB9XYZ in the fixture month: the bands, the message of the unchecked 2.3 GHz
// ranking, the work copies, and the rebuilt log whole (text order: 10 GHz before 144 MHz,
// "est" before "HB").
TEST(RicostruzioneLogAssente, MeseDiProva)
{
    MeseAssenti m;
    const LogAssente log = ricostruisciLogAssente(m.trofeo(), QStringLiteral("MARZO 2024"), QStringLiteral("HB9XYZ"), m.ui);
    EXPECT_EQ(log.errore, 0);
    ASSERT_EQ(log.bande.size(), 7u);
    const RisultatoBandaAssente& b144 = log.bande[0];
    EXPECT_TRUE(b144.letta);
    EXPECT_EQ(b144.qso_hb, 3);
    EXPECT_EQ(b144.km_hb, 304);
    EXPECT_EQ(b144.qso_est, 1);
    EXPECT_EQ(b144.km_est, 102);
    EXPECT_EQ(b144.progressivo_maggiore, 1);
    ASSERT_TRUE(b144.posizione);
    EXPECT_EQ(b144.posizione->didascalia, QStringLiteral("3 su 3"));  // 406 stays behind 406
    EXPECT_EQ(b144.posizione->colore, ColorePosizione::Verde);
    EXPECT_FALSE(log.bande[1].letta);  // 432 MHz: no QSO sum
    const RisultatoBandaAssente& b23 = log.bande[3];
    EXPECT_TRUE(b23.letta);
    EXPECT_FALSE(b23.estera);
    EXPECT_EQ(b23.km_hb, 103);
    EXPECT_EQ(b23.posizione->didascalia, QStringLiteral("no applic."));
    const RisultatoBandaAssente& b10 = log.bande[5];
    EXPECT_EQ(b10.km_hb, 50);
    EXPECT_FALSE(b10.posizione);  // no ranking: no place, the click goes on
    EXPECT_TRUE(log.bande[6].letta == false);
    EXPECT_EQ(m.ui.texts(), QStringList{"la classifica dei 2.3 Ghz non e stata controllata"});

    const QStringList attese = {"001  10H HB   HB9CCC      HB9XYZ      JN47CD     50",
                                "001  144 est  DL1ABC      HB9XYZ      JN47CD     102",
                                "001  144 HB   HB9AAA      HB9XYZ      JN47CD     100",
                                "001  144 HB   HB9BBB      HB9XYZ      JN47CD     101",
                                "001  144 HB   HB9BBB      HB9XYZ      JN47CD     103",
                                "001  23H HB   HB9CCC      HB9XYZ      JN47CD     103"};
    EXPECT_EQ(log.righe, attese);
    EXPECT_EQ(log.file, m.trofeo("log Assenti/HB9XYZ  log assente MARZO 2024.txt"));
    QByteArray scritto;
    ASSERT_EQ(leggiByte(log.file, scritto), 0);
    EXPECT_EQ(scritto, attese.join(QStringLiteral("\r\n")).toLatin1() + "\r\n");

    // The work copy of each band's home QSO sum, under the band's own name.
    QStringList copia, originale;
    ASSERT_EQ(leggiRighe(m.trofeo("144libreria.tmp"), copia), 0);
    ASSERT_EQ(leggiRighe(fileSommaQso(m.trofeo(), "2HB"), originale), 0);
    EXPECT_EQ(copia, originale);
    EXPECT_TRUE(esisteFile(m.trofeo("10Hlibreria.tmp")));
    EXPECT_FALSE(esisteFile(m.trofeo("432libreria.tmp")));
}

// A call found nowhere: every band at 0, no line, and still an empty rebuilt log, its "/"
// written "_" in the file name.
TEST(RicostruzioneLogAssente, CallSenzaQso)
{
    MeseAssenti m;
    const LogAssente log = ricostruisciLogAssente(m.trofeo(), QStringLiteral("MARZO 2024"), QStringLiteral("HB9NO/P"), m.ui);
    EXPECT_EQ(log.errore, 0);
    EXPECT_TRUE(log.righe.isEmpty());
    for (const RisultatoBandaAssente& b : log.bande) {
        EXPECT_EQ(b.tot_qso(), 0);
        if (b.posizione) {
            EXPECT_TRUE(b.posizione->didascalia.isEmpty() || b.posizione->didascalia == "no applic.");
        }
    }
    EXPECT_TRUE(m.ui.texts().isEmpty());  // a score of 0 asks nothing
    QByteArray scritto;
    ASSERT_EQ(leggiByte(m.trofeo("log Assenti/HB9NO_P  log assente MARZO 2024.txt"), scritto), 0);
    EXPECT_TRUE(scritto.isEmpty());
}

// A QSO sum that cannot be read ends the click at its band's step; what was rebuilt stays.
TEST(RicostruzioneLogAssente, ErroreImprevisto)
{
    MeseAssenti m;
    ASSERT_TRUE(QDir().mkpath(fileSommaQso(m.trofeo(), "23H") + ".x"));
    ASSERT_EQ(cancellaFile(fileSommaQso(m.trofeo(), "23H")), 0);
    ASSERT_TRUE(QDir().rename(fileSommaQso(m.trofeo(), "23H") + ".x", fileSommaQso(m.trofeo(), "23H")));
    const LogAssente log = ricostruisciLogAssente(m.trofeo(), QStringLiteral("MARZO 2024"), QStringLiteral("HB9XYZ"), m.ui);
    EXPECT_NE(log.errore, 0);
    EXPECT_EQ(log.passo, 310);
    EXPECT_EQ(log.bande.size(), 3u);
    EXPECT_EQ(log.righe.size(), 4);
    EXPECT_FALSE(esisteFile(m.trofeo("log Assenti/HB9XYZ  log assente MARZO 2024.txt")));
}

}  // namespace
}  // namespace velk
