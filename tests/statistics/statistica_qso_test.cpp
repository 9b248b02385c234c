// The QSO statistics of a category and the hourly graph of a band, on the fixture month.

#include <gtest/gtest.h>

#include <QLocale>

#include "mese_statistica.h"
#include "statistics/file_statistica.h"
#include "statistics/grafico_orario.h"
#include "statistics/statistica_qso.h"

namespace velk {
namespace {

using test::kMeseStatistica;
using test::MeseStatistica;

// Category 2HB: the counts shown in the boxes, the per-country tally, the monthly file compared
// line by line, and a second run.
TEST(StatisticaQso, Categoria144)
{
    MeseStatistica m;
    const EsitoStatisticaQso e = statisticaQsoCategoria(m.trofeo, kMeseStatistica, "2HB");
    EXPECT_TRUE(e.messaggio.isEmpty());
    ASSERT_TRUE(e.caselle.has_value());
    // The boxes add up as 3 Swiss plus 8 foreign for a total of 11, with the 2 duplicates counted
    // apart.
    EXPECT_EQ(e.caselle->svizzera, 3);
    EXPECT_EQ(e.caselle->estero, 8);
    EXPECT_EQ(e.caselle->totale, 11);
    EXPECT_EQ(e.caselle->doppi, 2);
    EXPECT_TRUE(e.coloriGriglia);
    EXPECT_EQ(e.colonnaBanda, 1);
    ASSERT_TRUE(e.paesi.has_value());
    // Every country starts at zero, so the comparison also proves that no other country was
    // counted; the six set add up to 8, the foreign box.
    std::array<long long, kNumeroPaesi> attesi{};
    attesi[indicePaese("DL")] = 2;
    attesi[indicePaese("F ")] = 1;
    attesi[indicePaese("IT")] = 1;
    attesi[indicePaese("OK")] = 1;
    attesi[indicePaese("HB0")] = 1;
    attesi[indicePaese("GI")] = 2;
    EXPECT_EQ(*e.paesi, attesi);

    QStringList righe;
    ASSERT_EQ(leggiRighe(fileStatisticaQsoMese(m.trofeo, "2HB", kMeseStatistica), righe), 0);
    const QString ra = QStringLiteral("Qso HB  fatti  da  HB%1  = ");
    const QString rb = QStringLiteral("Qso EST fatti  da  HB%1  = ");
    QStringList attese = {" -----------    Categoria  2HB   GENNAIO 2026 ----------HB",
                          "     Qso italiani                           Qso esteri   "};
    // Indexed by the prefix digit; slot 0 goes unused because the loop runs from HB1 to HB9.
    const int casa[10] = {0, 0, 0, 2, 0, 0, 0, 0, 0, 1};
    const int estero[10] = {0, 0, 0, 1, 0, 0, 0, 0, 0, 8};
    // The home half is padded to 39 characters, so the HB3 line reads "Qso HB  fatti  da  HB3  =
    // 2 " padded, then the foreign text ending " 1 ".
    for (int a = 1; a <= 9; ++a)
        attese << (ra.arg(a) + QStringLiteral(" %1 ").arg(casa[a])).leftJustified(39) + rb.arg(a) +
                      QStringLiteral(" %1 ").arg(estero[a]);
    attese << QString(68, '-')
           << QStringLiteral("qsosvizzera               =  4 ").leftJustified(39) + "qsoestero            =  9 "
           << QString(68, '=');
    EXPECT_EQ(righe, attese);
    EXPECT_EQ(righe[2].size(), 68);
    EXPECT_EQ(righe[12].indexOf("qsoestero"), 39);
    // The category's entrants (not the 2EC line), sorted.
    EXPECT_EQ(m.righe("2HB Partecipanti_gennaio 2026.ese"),
              (QStringList{"HB3BBB      JN36BB 2HB 144M", "HB9AAA      JN47AA 2HB 144M", "HB9AAA      JN47AC 2HB 144M",
                           "HE7CCC/P    JN46CC 2HB 144M"}));
    // Twice gives the same.
    const EsitoStatisticaQso e2 = statisticaQsoCategoria(m.trofeo, kMeseStatistica, "2HB");
    // The file of the second run must hold the same lines as the first, so running again adds
    // nothing to it.
    EXPECT_EQ(e2.caselle->totale, 11);
    EXPECT_EQ(m.righe("2HB Statistica_gennaio 2026.txt"), righe);
}

TEST(StatisticaQso, CasiDiFine)
{
    MeseStatistica m;
    // 47H gets a message and a request to empty the boxes instead of figures.
    const EsitoStatisticaQso banda47 = statisticaQsoCategoria(m.trofeo, kMeseStatistica, "47H");
    EXPECT_EQ(banda47.messaggio, " Banda non Visualizzata");
    EXPECT_TRUE(banda47.svuotaCaselle);
    EXPECT_EQ(statisticaQsoCategoria(m.trofeo, kMeseStatistica, "tutti").messaggio, " nessun log in questa frequenza");
    EXPECT_EQ(statisticaQsoCategoria(m.trofeo, kMeseStatistica, "3HB").messaggio, " nessun log in questa frequenza");
    // Entrants but no QSO file of duplicates: the run ends after writing its files.
    const EsitoStatisticaQso senzaSlx = statisticaQsoCategoria(m.trofeo, kMeseStatistica, "4HB");
    // No message, no boxes and no grid colours: the missing duplicates file ends the run quietly.
    EXPECT_TRUE(senzaSlx.messaggio.isEmpty());
    EXPECT_FALSE(senzaSlx.caselle.has_value());
    EXPECT_FALSE(senzaSlx.coloriGriglia);
    // 1EC takes column 9; a category without a column gives -1.
    EXPECT_EQ(colonnaBandaQso("1EC"), 9);
    EXPECT_EQ(colonnaBandaQso("47H"), -1);
}

TEST(GraficoOrario, Fasce)
{
    struct Caso {
        int ora, fascia;
    } casi[] = {{1559, -1}, {1600, 0}, {1759, 0}, {1800, 1}, {1900, 2}, {2104, 3}, {2105, 4}, {2159, 4}, {2200, 5}, {2230, 5}};
    // Band 0 runs from 1600 to 1759, 1800 opens band 1 and 1900 band 2; 2104 is still band 3 and
    // 2105 opens band 4; 2200 and later are band 5; before 1600 gives -1.
    for (const Caso& c : casi) EXPECT_EQ(fasciaOraria(c.ora), c.fascia) << c.ora;
    // The time is read after the first ';': "18a5" stops at the letter and gives 18, and a field
    // that starts with a letter gives 0.
    EXPECT_EQ(oraRigaSomma("260106;1805;DL1XYZ"), 1805);
    EXPECT_EQ(oraRigaSomma("260106;18a5;DL1XYZ"), 18);
    EXPECT_EQ(oraRigaSomma("260106;x805"), 0);
}

TEST(GraficoOrario, Scala)
{
    struct Caso {
        long long massimo, scala;
    } casi[] = {{0, 100},      {50, 100},      {51, 100},     {100, 100},     {101, 500},   {501, 1000},
                {1001, 2000},  {7501, 10000},  {10001, 20000}, {20000, 20000}, {20001, 30000}, {30000, 30000}};
    for (const Caso& c : casi) {
        FasceOrarie f{};
        // Only the last band is set, so its value is the maximum the scale is chosen from.
        f[5] = c.massimo;
        // The scale is the smallest step that is at least the maximum: 100, 500, 1000, 2000,
        // 10000, then multiples of 10000 such as 20000 and 30000.
        EXPECT_EQ(scalaGrafico(f), c.scala) << c.massimo;
    }
}

TEST(GraficoOrario, Medie)
{
    QLocale::setDefault(QLocale::c());
    // The quotient uses the locale's decimal separator and no zero on either side of it: 1/4 gives
    // ".25"; a zero divisor gives an empty text.
    EXPECT_EQ(mediaGrafico(12, 1), "12.");
    EXPECT_EQ(mediaGrafico(1, 4), ".25");
    EXPECT_EQ(mediaGrafico(0, 3), ".");
    EXPECT_EQ(mediaGrafico(5, 0), "");
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    EXPECT_EQ(mediaGrafico(12, 1), "12,");
    EXPECT_EQ(mediaGrafico(1, 4), ",25");
    EXPECT_EQ(mediaGrafico(0, 1), ",");
    // Restores the default locale so later tests do not inherit Italian.
    QLocale::setDefault(QLocale::system());
}

TEST(GraficoOrario, Banda144)
{
    MeseStatistica m;
    const EsitoGrafico g = contaGraficoOrario(m.trofeo, BandaGrafico::b144);
    EXPECT_EQ(g.partecipanti, 4);
    // 2+1+1+1+1+1 makes the total of 7; the largest band, 2, stays in the lowest scale of 100.
    EXPECT_EQ(g.fasce, (FasceOrarie{2, 1, 1, 1, 1, 1}));
    EXPECT_EQ(g.totale, 7);
    EXPECT_EQ(g.scala, 100);
    EXPECT_EQ(g.etichettaBanda, "144  Mhz");
    // 50 MHz without an entrant of 1HB or 1EC: the message.
    m.dir.scrivi("Trofeo_VELK/1HB/1HB partecipanti.par", {"HB9HHH      JN47HH 2HB 50M "});
    EXPECT_EQ(contaGraficoOrario(m.trofeo, BandaGrafico::b50).messaggio,
              " non ci sono partecipanti in questa categoria\r oppure il file è corrotto");
    // 432 MHz: no file at all; the display still runs, with nothing.
    const EsitoGrafico v = contaGraficoOrario(m.trofeo, BandaGrafico::b432);
    // Nothing read, yet the label is still set so the graph can be drawn empty.
    EXPECT_FALSE(v.partecipantiLetti);
    EXPECT_EQ(v.totale, 0);
    EXPECT_EQ(v.etichettaBanda, "432  Mhz");
}

}  // namespace
}  // namespace velk
