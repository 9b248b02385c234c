/*
 * Checks, over a table of header lines and calls, that numeroDaRigaPband reads a PBand line into a
 * number and that categoriaDaPband turns that number and the log's call into a category code, a
 * band text and a found flag. Each row goes through both calls in turn, so a wrong number fails
 * before its category is checked.
 */
#include <gtest/gtest.h>

#include "log_edi.h"
#include "preparation/categoria_banda.h"

using namespace velk;

TEST(CategoriaDaPband, BandLinesAndCalls)
{
    // One row: the PBand line, the call, the number the line must give, and the code and band text
    // that number must give. A GHz value with a comma keeps its digits, e.g. "1,3 GHz" gives 13,
    // which still maps to "4HB" and " 1296".
    struct Caso {
        const char* riga;
        const char* call;
        double numero;
        const char* codice;
        const char* banda;
    } casi[] = {
        {"PBand=144 MHz", "HB9XYZ", 144, "2HB", "144M"},
        {"PBand=145 MHz", "HB9XYZ", 144, "2HB", "144M"},
        {"PBand=145", "DL1ABC", 144, "2EC", "144M"},
        {"PBand=435 MHz", "HB9XYZ", 432, "3HB", "432M"},
        {"PBand=432 MHz", "HE9XYZ", 432, "3EC", "432M"},
        {"PBand=50 MHz", "DL1ABC", 50, "1EC", "50M"},
        {"PBand=1296 MHz", "HB9XYZ", 1296, "4HB", "1296"},
        {"PBand=1,3 GHz", "HB9XYZ", 13, "4HB", " 1296"},
        {"PBand=2,3 GHz", "HB9XYZ", 23, "23H", " 2320"},
        {"PBand=2320 MHz", "F1ABC", 2320, "23E", " 2320"},
        {"PBand=5,7 GHz", "HB9XYZ", 57, "57H", " 5760"},
        {"PBand=5760 MHz", "OE1ABC", 5760, "57E", " 5760"},
        {"PBand=10 GHz", "HB9XYZ", 10, "10H", " 10 H"},
        {"PBand=10 GHz", "I2ABC", 10, "10E", " 10 E"},
        {"PBand=24 GHz", "HB9XYZ", 24, "24H", " 24 H"},
        {"PBand=47 GHz", "DL1ABC", 47, "47E", " 47 E"},
        {"PBand=76 GHz", "HB9XYZ", 76, "76H", " 76 H"},
        {"PBand=18 GHz", "HB9XYZ", 18, "18H", " 18 H"},
        {"PBand=35", "F1ABC", 35, "35E", " 35 E"},
        {"PBand=10368 MHz", "HB9XYZ", 10368, "00", ""},
        {"PBand=", "HB9XYZ", 0, "00", ""},
        // The call as it stands decides home or foreign.
        {"PBand=144 MHz", "HB0XX", 144, "2EC", "144M"},
        {"PBand=144 MHz", "hb9xyz", 144, "2EC", "144M"},
        {"PBand=144 MHz", "HE9ABC", 144, "2EC", "144M"},
        {"PBand=144 MHz", "HB9", 144, "2HB", "144M"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.riga) + " " + c.call);
        const double n = numeroDaRigaPband(QLatin1String(c.riga));
        EXPECT_EQ(n, c.numero);
        // Only a call that starts with upper-case "HB9" gets the home codes in this table:
        // "HB0XX", "hb9xyz" and "HE9ABC" get the foreign ones, while "HB9" alone is home.
        const CategoriaDaBanda cat = categoriaDaPband(n, QLatin1String(c.call));
        EXPECT_EQ(cat.codice, QLatin1String(c.codice));
        EXPECT_EQ(cat.banda_testo, QLatin1String(c.banda));
        // The flag is true exactly when the code is not "00"; 10368 and an empty value give "00"
        // with an empty band text.
        EXPECT_EQ(cat.trovata, QLatin1String(c.codice) != QLatin1String("00"));
    }
}
