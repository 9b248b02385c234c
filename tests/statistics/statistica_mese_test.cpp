// The band statistics run on the fixture month: every file it writes compared whole with the
// expected one (checked by hand); the figures the window shows; the edge cases of the run.

#include <gtest/gtest.h>

#include <QLocale>

#include "contest/riga_classifica.h"
#include "contest/statistica_banda.h"
#include "mese_statistica.h"
#include "statistics/file_statistica.h"
#include "statistics/statistica_mese.h"

namespace velk {
namespace {

using test::confrontaConAtteso;
using test::kMeseStatistica;
using test::MeseStatistica;

EsitoStatistica calcola(const MeseStatistica& m)
{
    return calcolaStatisticaMese({m.trofeo, kMeseStatistica, QStringLiteral("1.2.3")});
}

const FigureBanda& banda(const EsitoStatistica& e, const QString& codice)
{
    for (const FigureBanda& f : e.bande)
        if (f.codice == codice) return f;
    throw std::runtime_error("no band");
}

// The thousands of the files and captions are grouped as the locale says; the expected files
// were written with the plain ",".
class StatisticaMese : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale::c()); }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }
};

TEST_F(StatisticaMese, FileDelMeseComeAttesi)
{
    MeseStatistica m;
    const EsitoStatistica e = calcola(m);
    ASSERT_TRUE(e.completa) << e.messaggio.toStdString();
    QDirIterator it(test::dati(QStringLiteral("statistica/attesi")), QDir::Files, QDirIterator::Subdirectories);
    const QString radice = test::dati(QStringLiteral("statistica/attesi/"));
    int confrontati = 0;
    while (it.hasNext()) {
        confrontaConAtteso(m, it.next().mid(radice.size()));
        ++confrontati;
    }
    EXPECT_GT(confrontati, 40);
    // 3HB, 10H and 24H without library: their files end after the first four lines, and no
    // work file of theirs is written.
    for (const QString& c : {QStringLiteral("3HB"), QStringLiteral("10H"), QStringLiteral("24H")})
        EXPECT_FALSE(esisteFile(fileNodoppi(m.trofeo, c))) << c.toStdString();
    EXPECT_EQ(e.etichette, (QStringList{"XA  144 ", "XC  1K3 ", "XD  23H ", "XE  57H ", "XH  50M "}));
    // The totals line of the all-countries listing: its items at the print zones.
    const QString totali = m.righe("2HB/TUTTI I COUNTRY velk.est").value(9);
    EXPECT_EQ(totali.mid(12, 3), " 4 ");
    EXPECT_EQ(totali.mid(28, 12), "TOT ESTERO  ");
    EXPECT_EQ(totali.mid(42, 3), " 5 ");
    EXPECT_EQ(totali.mid(56, 11), "PORTATILI  ");
    EXPECT_EQ(totali.mid(70, 3), " 2 ");
    EXPECT_EQ(totali.size(), 85);
}

TEST_F(StatisticaMese, FigureDellaFinestra)
{
    MeseStatistica m;
    const EsitoStatistica e = calcola(m);
    ASSERT_TRUE(e.completa);

    const FigureBanda& b144 = banda(e, "2HB");
    EXPECT_EQ(b144.qsoTotali, 13);
    EXPECT_EQ(b144.righeLette, 13 + 5);
    EXPECT_EQ(b144.qrbDx, 1500);
    EXPECT_EQ(b144.qrbTotale, 6919);
    EXPECT_EQ(b144.callInAria, 12);
    EXPECT_EQ(b144.paesi, 7);
    EXPECT_EQ(b144.conteggi.altri, 3);
    EXPECT_EQ(b144.conteggi.portatili, 2);
    EXPECT_EQ(b144.locatori, 11);
    EXPECT_EQ(b144.squares, 9);
    EXPECT_EQ(b144.field, 4);
    // Below 101: 99, 45, 30 and the short line's 0; 101-300: 104, 104; 301-500 none;
    // 501-700: three of 612; 701-900: 701; 901-999 none; 1000 and more: 1000, 1500, 1500.
    EXPECT_EQ(b144.classi, (ClassiQrb{4, 2, 0, 3, 1, 0, 3}));

    // 1296 MHz: the QSO of 1004 km stands with those above 900.
    const FigureBanda& b1k3 = banda(e, "4HB");
    EXPECT_EQ(b1k3.classi, (ClassiQrb{1, 2, 0, 1, 0, 1, 0}));
    // 2320 MHz: classes without QSOs show 0 like the other bands'.
    EXPECT_EQ(banda(e, "23H").classi, (ClassiQrb{0, 1, 0, 0, 0, 1, 0}));
    // 50 MHz: 3000 in "3000 and more", 2999 in 2000-2999, 99 below 100.
    EXPECT_EQ(banda(e, "1HB").classi, (ClassiQrb{1, 0, 0, 0, 0, 1, 1}));

    // No library: the figures of the band are not set, its label keeps its text.
    EXPECT_FALSE(banda(e, "3HB").passoLibreria);
    EXPECT_FALSE(banda(e, "3HB").qsoTotali.has_value());
    EXPECT_EQ(banda(e, "24H").qsoTotali, 0);

    EXPECT_TRUE(e.microonde.fatto);
    EXPECT_EQ(e.microonde.qso, 3);
    EXPECT_EQ(e.microonde.callInAria, 3 + 2);
    EXPECT_EQ(e.microonde.qrbTotale, 1800);
    EXPECT_EQ(e.microonde.locatori, 3);
    EXPECT_EQ(e.microonde.squares, 3);
    EXPECT_EQ(testoMigliaia(e.microonde.qrbTotale), "1,800");
    EXPECT_EQ(testoMigliaia(0), "");
}

// A second run leaves the lines of the last run in every band file; the contest-folder file of
// 144 MHz and the unknown calls gain theirs again.
TEST_F(StatisticaMese, DueCorse)
{
    MeseStatistica m;
    ASSERT_TRUE(calcola(m).completa);
    ASSERT_TRUE(calcola(m).completa);
    confrontaConAtteso(m, "2HB/XA  144 statistica.txt");
    confrontaConAtteso(m, "144nodoppi.txt");
    EXPECT_EQ(m.righe("XA  144 statistica.txt"),
              (QStringList{"qso di esteri  0 ", "Qso totali     13 ", "qso di esteri  0 ", "Qso totali     13 "}));
    EXPECT_EQ(m.righe("2HB/altri.est").size(), 6);
}

TEST_F(StatisticaMese, LetturaDiUnaRiga)
{
    const QString riga = QStringLiteral("HB9AAA      DL1XYZ      JO31AB 612  59");
    EXPECT_EQ(qrbRigaLibreria(riga), 612);
    EXPECT_EQ(qrbRigaLibreria(QStringLiteral("HB9AAA      DL1XYZ      JO31AB")), 0);
    EXPECT_EQ(qrbRigaLibreria(QStringLiteral("HB9AAA      DL1XYZ      JO31AB 1 2  59")), 12);
    EXPECT_EQ(qrbRigaLibreria(QStringLiteral("HB9AAA      DL1XYZ      JO31AB ---  59")), 0);
}

TEST_F(StatisticaMese, LimitiDelleClassi)
{
    struct Caso {
        const char* banda;
        long long qrb;
        int classe;
    } casi[] = {
        {"2HB", 1000, 6}, {"2HB", 999, 5}, {"2HB", 901, 5}, {"2HB", 900, 4}, {"2HB", 701, 4}, {"2HB", 700, 3},
        {"2HB", 501, 3},  {"2HB", 500, 2}, {"2HB", 301, 2}, {"2HB", 300, 1}, {"2HB", 101, 1}, {"2HB", 100, 0},
        {"2HB", 0, 0},    {"3HB", 1000, 5}, {"4HB", 5000, 5}, {"23H", 1500, 5}, {"24H", 901, 5}, {"57H", 100, 0},
        {"1HB", 3000, 6}, {"1HB", 2999, 5}, {"1HB", 2000, 5}, {"1HB", 1999, 4}, {"1HB", 1200, 4}, {"1HB", 800, 3},
        {"1HB", 400, 2},  {"1HB", 100, 1}, {"1HB", 99, 0},
    };
    for (const Caso& c : casi) EXPECT_EQ(classeQrb(c.banda, c.qrb), c.classe) << c.banda << " " << c.qrb;
}

// The log count is the number of station lines after the header.
TEST_F(StatisticaMese, NumeroDiLog)
{
    struct Caso {
        QStringList classifica;
        QString riga;
    } casi[] = {
        {{}, "Log totali     0 "},
        {{intestazioneCla()}, "Log totali     0 "},
        {{intestazioneCla(), "HB9AAA       JN47AA", "HB9BBB       JN47BB"}, "Log totali     2 "},
    };
    for (const Caso& c : casi) {
        MeseStatistica m;
        test::CartellaTemporanea& d = m.dir;
        d.scrivi(QStringLiteral("Trofeo_VELK/3HB/3HB Classifica Mensile 432 gennaio 2026.cla"), c.classifica);
        ASSERT_TRUE(calcola(m).completa);
        EXPECT_EQ(m.righe("3HB/XB  432 statistica.txt").value(2), c.riga);
    }
}

// The DX owner missing from the entrants keeps the columns (six blanks); a band whose QSOs are
// all of 0 km has no DX and its line ends after the label.
TEST_F(StatisticaMese, RigaQsoDxSenzaProprietarioOSenzaDx)
{
    MeseStatistica m;
    m.dir.scrivi("Trofeo_VELK/57H/57Hlibreria.qso", {"HB9ZZZ      HB9FFF      JN47FF 150  59"});
    m.dir.scrivi("Trofeo_VELK/23H/23Hlibreria.qso", {"HB9FFF      HB9GGG      JN36GG 0    59"});
    ASSERT_TRUE(calcola(m).completa);
    EXPECT_EQ(m.righe("57H/XE  57H statistica.txt").value(5), "QSO DX                 HB9ZZZ      HB9FFF      JN47FF 150  59");
    EXPECT_EQ(m.righe("23H/XD  23H statistica.txt").value(4), "QRB DX         0 ");
    EXPECT_EQ(m.righe("23H/XD  23H statistica.txt").value(5), "QSO DX         ");
}

// Locators on air without the band's ranking: the run names the band and stops there; the
// files written so far stay and the program goes on.
TEST_F(StatisticaMese, ClassificaMancanteConLocatori)
{
    MeseStatistica m;
    QFile::remove(unisci(m.trofeo, "4HB/4HB Classifica Mensile 1K3 gennaio 2026.cla"));
    const EsitoStatistica e = calcola(m);
    EXPECT_FALSE(e.completa);
    EXPECT_EQ(e.messaggio, " Attenzione non è stata trovata la classifica 4HB del mese attuale GENNAIO 2026\r"
                           " ma nella sua directory sono presenti file che potrebbero non essere del mese \r"
                           " di cui stai facendo i controli. Verifica. ");
    confrontaConAtteso(m, "2HB/XA  144 statistica.txt");
    const QStringList r = m.righe("4HB/XC  1k3 statistica.txt");
    EXPECT_EQ(r.value(2), "Log totali     0 ");
    EXPECT_EQ(r.last(), "call on air HB9 = 3 ");
    EXPECT_FALSE(e.bande.back().passoLibreria);
}

// 144 MHz without a library goes on with its entrants; another band's block ends at once.
TEST_F(StatisticaMese, LibreriaMancante)
{
    MeseStatistica m;
    QFile::remove(unisci(m.trofeo, "2HB/2HBlibreria.qso"));
    QFile::remove(unisci(m.trofeo, "1HB/1HBlibreria.qso"));
    const EsitoStatistica e = calcola(m);
    ASSERT_TRUE(e.completa) << e.messaggio.toStdString();
    EXPECT_EQ(m.righe("2HB/XA  144 statistica.txt").mid(4),
              (QStringList{"QRB DX         0 ", "QSO DX         ", "QRB Totale     0 ", "Call in aria   3 ",
                           "Call esteri    0 ", "Call HB        3 ", "Paesi esteri   0 ", "Paesi totali   1 ", "  ",
                           "Locatori       0 ", "SQR. tot       0 ", "Field          0 ", "---------------------------"}));
    EXPECT_EQ(m.righe("144loc_nodoppi.txt"), QStringList());
    EXPECT_FALSE(esisteFile(fileCallEsteri(m.trofeo, "2HB")));
    EXPECT_EQ(m.righe("1HB/XH  50M statistica.txt").size(), 4);
    EXPECT_FALSE(banda(e, "1HB").passoLibreria);
}

// 24 GHz writes its squares and fields to the work files but not to its statistics file.
TEST_F(StatisticaMese, VentiquattroGiga)
{
    MeseStatistica m;
    m.dir.scrivi("Trofeo_VELK/24H/24Hlibreria.qso", {"HB9KKK      DL2AAA      JO40AA 420  59"});
    m.dir.scrivi("Trofeo_VELK/24H/24H partecipanti.par", {"HB9KKK      JN47KK 24H 24GM"});
    ASSERT_TRUE(calcola(m).completa);
    const QStringList r = m.righe("24H/XG  24H statistica.txt");
    ASSERT_GE(r.size(), 20);
    EXPECT_EQ(r.mid(12, 6), (QStringList{"  ", "Locatori       1 ", "SQR. tot       1 ", "Field          1 ",
                                         "---------------------------", "call on air HB1 = 0 "}));
    EXPECT_EQ(m.righe("24Hsqr_24H.txt"), QStringList{"JO40"});
    EXPECT_EQ(m.righe("24Hfld_24H.txt"), QStringList{"JO"});
}

}  // namespace
}  // namespace velk
