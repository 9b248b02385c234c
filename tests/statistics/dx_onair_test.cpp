// The listings of what is on air and the DX display, on the fixture month.

#include <gtest/gtest.h>

#include "contest/statistica_banda.h"
#include "mese_statistica.h"
#include "statistics/dx_banda.h"
#include "statistics/elenco_onair.h"
#include "statistics/statistica_mese.h"

namespace velk {
namespace {

using test::kMeseStatistica;
using test::MeseStatistica;

EsitoOnAir elenca(const MeseStatistica& m, const QString& codice, TipoOnAir tipo)
{
    const ElencoOnAir* e = trovaElencoOnAir(codice, tipo);
    EXPECT_NE(e, nullptr);
    return elencaOnAir(m.trofeo, *e);
}

// JN45AA twice, JN46BB, JN47CC, JO00DD on 1296 MHz.
TEST(ElencoOnAir, MilleDuecento)
{
    MeseStatistica m;
    const EsitoOnAir f = elenca(m, "4HB", TipoOnAir::Field);
    EXPECT_EQ(f.voci, (QStringList{"JN", "JO"}));
    EXPECT_EQ(f.righe, 5);
    EXPECT_EQ(m.righe("1k3_fld.fld"), f.voci);
    EXPECT_EQ(elenca(m, "4HB", TipoOnAir::Squares).voci, (QStringList{"JN45", "JN46", "JN47", "JO00"}));
    EXPECT_EQ(m.righe("1k3_sqr.sqr"), (QStringList{"JN45", "JN46", "JN47", "JO00"}));
    EXPECT_EQ(elenca(m, "4HB", TipoOnAir::Locatori).voci, (QStringList{"JN45AA", "JN46BB", "JN47CC", "JO00DD"}));
    EXPECT_EQ(m.righe("1k3_loc.loc"), (QStringList{"JN45AA", "JN46BB", "JN47CC", "JO00DD"}));
}

// For an unchanged library a listing holds what the band statistics counted and wrote.
TEST(ElencoOnAir, ComeLaStatistica)
{
    MeseStatistica m;
    ASSERT_TRUE(calcolaStatisticaMese({m.trofeo, kMeseStatistica, {}}).completa);
    EXPECT_EQ(elenca(m, "2HB", TipoOnAir::Field).voci, m.righe("144fld_144.txt"));
    EXPECT_EQ(elenca(m, "1HB", TipoOnAir::Field).voci, m.righe("50Hfld_50M.txt"));
    EXPECT_EQ(m.righe("50M_fld.fld"), m.righe("50Hfld_50M.txt"));
}

TEST(ElencoOnAir, LibreriaVuotaOMancante)
{
    MeseStatistica m;
    m.dir.scrivi("Trofeo_VELK/10H/10Hlibreria.qso", {});
    const EsitoOnAir vuota = elenca(m, "10H", TipoOnAir::Field);
    EXPECT_FALSE(vuota.libreriaMancante);
    EXPECT_EQ(vuota.righe, 0);
    EXPECT_TRUE(vuota.voci.isEmpty());
    EXPECT_TRUE(esisteFile(m.trofeo + "/10H_fld.fld"));
    const EsitoOnAir mancante = elenca(m, "3HB", TipoOnAir::Field);
    EXPECT_TRUE(mancante.libreriaMancante);
    EXPECT_FALSE(esisteFile(m.trofeo + "/432_fld.fld"));
    EXPECT_NE(trovaElencoOnAir("24H", TipoOnAir::Field), nullptr);
    EXPECT_EQ(trovaElencoOnAir("2HB", TipoOnAir::Squares), nullptr);
}

TEST(DxBanda, Messaggi)
{
    MeseStatistica m;
    // Two QSOs of 1500 km: the first in the library is named; the owner's locator from the ranking.
    EXPECT_EQ(cercaDxBanda(m.trofeo, kMeseStatistica, "2HB").messaggio,
              " Il proprietario del DX in 144 Mhz è  HB9AAA  JN47AA  che ha collegato  K1ABC nel locator FN42AA  qrb =  1500");
    EXPECT_EQ(cercaDxBanda(m.trofeo, kMeseStatistica, "4HB").messaggio,
              " Il proprietario del DX in 1296 Mhz è  HB9DDD  JN46DD  che ha collegato  DF1AB nel locator JN47CC  qrb =  1004");
    // No library, no ranking: nothing found, no error.
    EXPECT_EQ(cercaDxBanda(m.trofeo, kMeseStatistica, "24H").messaggio,
              " Il proprietario del DX in 24 Ghz è      che ha collegato   nel locator   qrb =  0");
    EXPECT_EQ(cercaDxBanda(m.trofeo, kMeseStatistica, "10H").errore, 0);
}

// 50 MHz reads the foreign library after the home one: a QSO as long as the home DX stays
// second, a longer one is named, without a locator (its owner is in no home ranking).
TEST(DxBanda, CinquantaConEsteri)
{
    MeseStatistica m;
    m.dir.scrivi("Trofeo_VELK/1EC/1EClibreria.qso", {"DL1ZZZ      EA8XYZ      IL18BB 3000 59"});
    EXPECT_EQ(cercaDxBanda(m.trofeo, kMeseStatistica, "1HB").messaggio,
              " Il proprietario del DX in 50 Mhz è  HB9HHH  JN47HH  che ha collegato  EA8ABC nel locator IL18AA  qrb =  3000");
    m.dir.scrivi("Trofeo_VELK/1EC/1EClibreria.qso", {"DL1ZZZ      EA8XYZ      IL18BB 3001 59"});
    EXPECT_EQ(cercaDxBanda(m.trofeo, kMeseStatistica, "1HB").messaggio,
              " Il proprietario del DX in 50 Mhz è  DL1ZZZ    che ha collegato  EA8XYZ nel locator IL18BB  qrb =  3001");
    // Without the home library the foreign one is read all the same.
    QFile::remove(m.trofeo + "/1HB/1HBlibreria.qso");
    EXPECT_EQ(cercaDxBanda(m.trofeo, kMeseStatistica, "1HB").messaggio,
              " Il proprietario del DX in 50 Mhz è  DL1ZZZ    che ha collegato  EA8XYZ nel locator IL18BB  qrb =  3001");
}

}  // namespace
}  // namespace velk
