/*
 * Tests locator syntax, the centre of a six-character subsquare, the qrb points from a reference
 * locator, and the home-prefix test for calls.
 */
#include <gtest/gtest.h>

#include "contest/locatore.h"
#include "contest/stazione.h"

using namespace velk;

// An invalid locator gives "*". Only uppercase passes, field letters only up to R, and subsquare
// letters only up to X. Eight characters pass only for the own locator, and five characters never
// pass.
TEST(Locatore, Syntax)
{
    struct Case {
        const char* loc;
        bool proprio;
        bool valid;
    } cases[] = {
        {"JN47DM", false, true},  {"jn47dm", false, false}, {"JS47DM", false, false},
        {"JN47DY", false, false}, {"JNA7DM", false, false}, {"JN47D", false, false},
        {"JN47DM12", false, false}, {"JN47DM12", true, true}, {"JN47D", true, false},
        {"RR99XX", false, true},  {"AA00AA", false, true},  {"", false, false},
    };
    for (const auto& c : cases) {
        const QString r = controllaSintassiLocatore(QString::fromLatin1(c.loc), c.proprio);
        EXPECT_EQ(r, c.valid ? QString::fromLatin1(c.loc) : QStringLiteral("*")) << c.loc;
    }
}

// For JN47DM the longitude is J=9 (so -180+180=0), plus 4×2=8, plus D=3×5′=0.25°, plus half a
// subsquare 0.041667, giving 8.291667. The latitude is N=13 (so -90+130=40), plus 7, plus
// M=12×2.5′=0.5, plus 0.020833, giving 47.520833.
TEST(Locatore, PositionOfTheSubsquareCentre)
{
    struct Case {
        const char* loc;
        double lon, lat;
    } cases[] = {
        {"JN47DM", 8.291667, 47.520833},
        {"JN36BK", 6.125, 46.4375},
        {"RR99XX", 179.958333, 89.979167},
        {"AA00AA", -179.958333, -89.979167},
    };
    for (const auto& c : cases) {
        const Posizione p = locatoreInCoordinate(QString::fromLatin1(c.loc));
        EXPECT_NEAR(p.longitudine, c.lon, 1e-6) << c.loc;
        EXPECT_NEAR(p.latitudine, c.lat, 1e-6) << c.loc;
    }
}

TEST(Locatore, PointsFromJN47DM)
{
    const Riferimento rif = riferimentoDa(QStringLiteral("JN47DM"));
    struct Case {
        const char* loc;
        int points;
    } cases[] = {
        {"JN36BK", 204}, {"JN47EM", 6}, {"JN47DN", 5}, {"IO91WM", 752}, {"JN47DM", 1},
        {"jn47dm", 1},   {"JN47D", 0},  {"JS47DM", 0}, {"JN47DM12", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(calcolaQrb(rif, QString::fromLatin1(c.loc)), c.points) << c.loc;
}

TEST(Locatore, OwnLocatorLongerThanSixAndExtremes)
{
    // The own subsquare is recognised on the first six characters of the own locator.
    const Riferimento lungo = riferimentoDa(QStringLiteral("jn47dm12"));
    EXPECT_EQ(calcolaQrb(lungo, QStringLiteral("JN47DM")), 1);
    EXPECT_EQ(calcolaQrb(lungo, QStringLiteral("JN36BK")), 204);

    // Antipodes and the largest distances stay defined and within 16 bits.
    const Riferimento a = riferimentoDa(QStringLiteral("AA00AA"));
    const int antipode = calcolaQrb(a, QStringLiteral("RR99XX"));
    // Near the antipode the points stay between 19900 and 20005.
    EXPECT_GT(antipode, 19900);
    EXPECT_LE(antipode, 20005);
    const Riferimento b = riferimentoDa(QStringLiteral("JJ00AA"));
    const int almost = calcolaQrb(b, QStringLiteral("JJ00AB"));
    EXPECT_EQ(almost, 5);
}

// A home call starts HB or HE followed by a digit from 1 to 9, in uppercase. A 0, a lowercase call
// or a letter after the prefix does not count.
TEST(Stazione, HomePrefixes)
{
    struct Case {
        const char* call;
        bool home;
    } cases[] = {
        {"HB9ABC", true}, {"HE3XYZ", true}, {"HB1AA/P", true}, {"HB0XX", false}, {"HE0A", false},
        {"DL1ABC", false}, {"HB", false},    {"", false},        {"hb9abc", false}, {"HBX9", false},
    };
    for (const auto& c : cases) EXPECT_EQ(stazioneSvizzera(QString::fromLatin1(c.call)), c.home) << c.call;
}
