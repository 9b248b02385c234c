// Names and lines of the band statistics files and of the band work files, as their readers
// (the statistics sheets, the map windows) take them by column.

#include <gtest/gtest.h>

#include "contest/statistica_banda.h"
#include "testutil.h"

namespace velk {
namespace {

const QString T = QStringLiteral("/p/Trofeo_VELK");

TEST(StatisticaBanda, NomiDeiFile)
{
    struct Caso {
        QString ottenuto, atteso;
    } casi[] = {
        {fileStatisticaBanda(T, "2HB"), T + "/2HB/XA  144 statistica.txt"},
        {fileStatisticaBanda(T, "4HB"), T + "/4HB/XC  1k3 statistica.txt"},
        {fileStatisticaBanda(T, "1HB"), T + "/1HB/XH  50M statistica.txt"},
        {fileStatisticaBanda(T, "5HB"), T + "/5HB/XG  5HB-statistica.txt"},
        {fileStatisticaBanda(T, "2EC"), QString()},
        {fileStatisticaTrofeo(T), T + "/XA  144 statistica.txt"},
        {fileNodoppi(T, "4HB"), T + "/1k3nodoppi.txt"},
        {fileNodoppi(T, "1HB"), T + "/50Hnodoppi.txt"},
        {fileNodoppiMese(T, "2HB", "GENNAIO 2026"), T + "/2HB nodoppi gennaio 2026.mnt"},
        {fileLocNodoppi(T, "2HB"), T + "/144loc_nodoppi.txt"},
        {fileSqr(T, "1HB"), T + "/50Hsqr_50M.txt"},
        {fileFld(T, "24H"), T + "/24Hfld_24H.txt"},
        {fileLocNodoppi(T, "5HB"), T + "/5HBloc_nodoppi.txt"},
        {fileSqr(T, "5HB"), T + "/5HBsqr_5HB.txt"},
        {fileFld(T, "5HB"), T + "/5HBfld_5HB.txt"},
        {fileCallEsteri(T, "10H"), T + "/10H solo i call esteri.est"},
        {fileNodoppi(T, "5HB"), QString()},
    };
    for (const Caso& c : casi) EXPECT_EQ(c.ottenuto, c.atteso);
    // The microwave bands come in the order 23H, 57H, 10H, 24H.
    EXPECT_EQ(bandeStatistica().size(), 8u);
    EXPECT_EQ(bandeMicroonde(), (QStringList{"23H", "57H", "10H", "24H"}));
}

TEST(StatisticaBanda, RigheEColonne)
{
    // A number gets a blank after it and, before it, either its minus sign or a blank.
    EXPECT_EQ(voceNumero(0), " 0 ");
    EXPECT_EQ(voceNumero(-1), "-1 ");
    EXPECT_EQ(voceNumero(1234567), " 1234567 ");
    // The label is padded so that the line is 17 characters for the value 0.
    EXPECT_EQ(rigaStatistica(stat::kLogTotali, 0), "Log totali     0 ");
    EXPECT_EQ(rigaStatistica(stat::kLogTotali, 0).size(), 17);
    // The band is padded to six characters after "Country  ", and the country code follows.
    EXPECT_EQ(rigaCountry("144", "F "), "Country  144   F ");
    EXPECT_EQ(rigaCountry("50 ", "DL"), "Country  50    DL");
    EXPECT_EQ(rigaCallOnAirArea(3, 4), "call on air HB3 = 4 ");
    EXPECT_EQ(rigaPartecipantiArea(9, 0), "Part.Attivi HB9 = 0 ");
    EXPECT_EQ(rigaLogDaSquare(5, 1), "Log da sqr JN05 = 1 ");
    EXPECT_EQ(rigaAttiviDaSquare(47, 120), "Attivi da  JN47 = 120 ");

    const QString libreria = QStringLiteral("HB9AAA      DL1XYZ      JO31AB  812 59");
    // The library line starts at column 24, after "QSO DX", padding and the 6-character locator.
    // Its owner, called station, locator and distance therefore keep their library offsets shifted
    // by 23: the distance "  812" sits at offset 30 of the library line and at column 54 of the DX
    // line.
    const QString dx = rigaQsoDx("JN47AA", libreria);
    EXPECT_EQ(dx, "QSO DX         JN47AA  " + libreria);
    EXPECT_EQ(dx.mid(stat::inizioLocatoreDx - 1, 6), "JN47AA");
    EXPECT_EQ(dx.mid(stat::inizioProprietarioDx - 1, 12), "HB9AAA      ");
    EXPECT_EQ(dx.mid(stat::inizioCollegatoDx - 1, 12), "DL1XYZ      ");
    EXPECT_EQ(dx.mid(stat::inizioLocatoreCollegatoDx - 1, 6), "JO31AB");
    EXPECT_EQ(dx.mid(stat::inizioDistanzaDx - 1, 5), "  812");

    // The readers' key rule: the last line holding the key, letter case counting.
    const QStringList file = {rigaStatistica(stat::kQrbDx, 812), "Field          JN", rigaStatistica(stat::kFieldTot, 2),
                              rigaCallOnAirArea(1, 7)};
    // The last line containing the key wins, so "Field" is read from the field-total line, not
    // from the earlier "Field          JN". Without a width, the value runs to the end of the
    // line. The key is case-sensitive, so "field" finds nothing and gives an empty string.
    EXPECT_EQ(valoreStatistica(file, "QRB DX", stat::inizioValore, 3), "812");
    EXPECT_EQ(valoreStatistica(file, "Field", stat::inizioValore), "2 ");
    EXPECT_EQ(valoreStatistica(file, "air HB1", stat::inizioValoreArea, 3), "7 ");
    EXPECT_EQ(valoreStatistica(file, "field", stat::inizioValore), QString());
}

TEST(StatisticaBanda, RigheDiLavoro)
{
    // The call is padded to 12 characters and followed by "   1 ", for 17 in all. callNodoppi
    // reads those first 12 characters back.
    EXPECT_EQ(rigaNodoppi("HB9ABC      "), "HB9ABC         1 ");
    EXPECT_EQ(rigaNodoppi("HB9A"), "HB9A           1 ");
    EXPECT_EQ(rigaNodoppi("HB9A").size(), 17);
    EXPECT_EQ(callNodoppi("HB9ABC         1 "), "HB9ABC      ");
    const QString libreria = QStringLiteral("HB9AAA      DL1XYZ      JO31AB  812 59");
    // A foreign entry is the called station's 12-character call followed by its locator, taken
    // from the library line.
    EXPECT_EQ(voceCallEstero(libreria), "DL1XYZ      JO31AB");
    EXPECT_EQ(callVoceEstero(voceCallEstero(libreria)), "DL1XYZ      ");
    EXPECT_EQ(locatoreVoceEstero(voceCallEstero(libreria)), "JO31AB");
}

}  // namespace
}  // namespace velk
