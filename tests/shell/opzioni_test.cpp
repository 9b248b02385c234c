/*
 * Tests reading and writing OrvanVELK.ini: only the first eight lines count, a missing file leaves
 * the options as they were, the default file holds eight CR LF lines, and writing fills empty
 * options with values of its own.
 */
#include <gtest/gtest.h>

#include "programma/stato.h"
#include "platform/files.h"
#include "programma/opzioni.h"
#include "testutil.h"

using namespace velk;
using velk::test::CartellaTemporanea;

TEST(Opzioni, ReadsTheFirstEightLines)
{
    CartellaTemporanea tmp;
    VariabiliPrg prg;
    prg.opzioni.ini_opz1 = "prima";
    // 53 for a missing file, with the options left unchanged.
    EXPECT_EQ(leggiOpzioni(tmp.path(), prg), 53);
    EXPECT_EQ(prg.opzioni.ini_opz1, "prima");

    tmp.scrivi("OrvanVELK.ini", {"SI", "NO", "si", "NO", "SI", "NO", "NO", "SI", "SI", "NO", "SI"});
    ASSERT_EQ(leggiOpzioni(tmp.path(), prg), 0);
    // Of eleven lines, only the first eight are kept.
    EXPECT_EQ(prg.opzioni.righe_ini.size(), 8);
    EXPECT_EQ(valoriOpzioni(prg), (QStringList{"SI", "NO", "si", "NO", "SI", "NO", "NO", "SI"}));
    EXPECT_FALSE(opzioneAttiva(prg.opzioni.ini_visualizza_messaggi));  // only "SI" is on

    // With only two lines, the later options are left empty.
    tmp.scrivi("OrvanVELK.ini", {"SI", "NO"});
    ASSERT_EQ(leggiOpzioni(tmp.path(), prg), 0);
    EXPECT_EQ(prg.opzioni.ini_not_in_log, "NO");
    EXPECT_TRUE(prg.opzioni.ini_visualizza_messaggi.isEmpty());
    EXPECT_TRUE(prg.opzioni.ini_opz4.isEmpty());
}

TEST(Opzioni, DefaultsOfTheDialogAndOfTheCrossCheck)
{
    CartellaTemporanea tmp;
    ASSERT_EQ(scriviOpzioniPredefinite(tmp.path()), 0);
    QByteArray bytes;
    ASSERT_EQ(leggiByte(tmp("OrvanVELK.ini"), bytes), 0);
    EXPECT_EQ(bytes, "NO\r\nSI\r\nNO\r\nNO\r\nSI\r\nSI\r\nSI\r\nNO\r\n");
    VariabiliPrg prg;
    impostaFlagPredefiniti(prg);
    EXPECT_EQ(prg.opzioni.opz3_nascondi_due_presenze, 0);
    EXPECT_EQ(prg.opzioni.opz4_nascondi_tre_presenze, 1);
    EXPECT_EQ(prg.opzioni.not_in_log_attivo, 1);

    // The cross-check fills empty options and keeps 7 and 8 alternatives.
    VariabiliPrg vuote;
    ASSERT_EQ(scriviOpzioni(tmp.path(), vuote), 0);
    EXPECT_EQ(tmp.leggi("OrvanVELK.ini"), (QStringList{"NO", "SI", "NO", "NO", "SI", "SI", "NO", "SI"}));
    VariabiliPrg sette;
    ASSERT_EQ(leggiOpzioni(tmp.path(), sette), 0);
    sette.opzioni.ini_opz3 = "NO";
    sette.opzioni.ini_opz4 = "NO";
    ASSERT_EQ(scriviOpzioni(tmp.path(), sette), 0);
    // With options 3 and 4 set to NO, the last line is written as SI and the three-presence flag
    // turns 1.
    EXPECT_EQ(tmp.leggi("OrvanVELK.ini").last(), "SI");
    EXPECT_EQ(sette.opzioni.opz4_nascondi_tre_presenze, 1);
}
