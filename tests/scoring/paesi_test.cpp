/*
 * Tests the country prefix table and the routines built on it: the table's shape and counts, the
 * row a call maps to, the per-station country tally with its label list and unrecognised calls,
 * and the warning text for unknown prefixes. Expected rows and strings are fixed values compared
 * directly with what the routines return.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>

#include "scoring/paesi.h"
#include "testutil.h"

namespace velk {
namespace {

// 596 prefixes of one to four letters and digits, each in one row only.
TEST(Paesi, Tabella)
{
    QSet<QString> visti;
    int totale = 0;
    const QRegularExpression forma(QStringLiteral("^[A-Z0-9]{1,4}$"));
    // Rows run from 1 to kNumeroPaesi inclusive, and every row must list at least one prefix.
    for (int r = 1; r <= kNumeroPaesi; ++r) {
        const QStringList p = prefissiPaese(r);
        EXPECT_FALSE(p.isEmpty()) << r;
        for (const QString& x : p) {
            EXPECT_TRUE(forma.match(x).hasMatch()) << x.toStdString();
            // A prefix already listed in an earlier row fails here, which is how uniqueness across
            // rows is checked.
            EXPECT_FALSE(visti.contains(x)) << x.toStdString();
            visti.insert(x);
            // Each listed prefix must map back through rigaPaese to the row that lists it, so the
            // lookup and the table agree.
            EXPECT_EQ(rigaPaese(x), r) << x.toStdString();
        }
        totale += int(p.size());
    }
    EXPECT_EQ(totale, 596);
    EXPECT_EQ(prefissiPaese(1).size(), 36);
    EXPECT_EQ(prefissiPaese(17).size(), 118);
    EXPECT_EQ(prefissiPaese(21).size(), 41);
    EXPECT_EQ(etichettaPaese(1), QStringLiteral("R1F"));
    EXPECT_EQ(etichettaPaese(79), QStringLiteral("SU"));
    // Switzerland's row has no label, which is why a Swiss call adds to the count but never to the
    // label list.
    EXPECT_TRUE(etichettaPaese(kRigaSvizzera).isEmpty());
}

TEST(Paesi, PaeseDiUnCall)
{
    const std::pair<const char*, int> casi[] = {
        {"hb9abc", 80}, {"HB9ABC/P", 80}, {"HB", 80},     {"HB0ABC", 72}, {"HE0ABC", 72},  {"F/HB9ABC", 63},
        {"TM5ABC", 63}, {"HW1ABC", 63},   {"EA8XYZ", 34}, {"AM8ABC", 34}, {"EA1ABC", 32},  {"EA6ABC", 46},
        {"EA9ABC", 59}, {"IS0ABC", 2},    {"IW0UAB", 2},  {"IY0ABC", 2},  {"IW0ABC", 10},  {"IT9ABC", 10},
        {"I", 10},      {"OH1ABC", 81},   {"OH0XYZ", 35}, {"OH0MAB", 47}, {"OJ0ABC", 47},  {"UA1OAB", 1},
        {"R1FJ", 1},    {"UA1ABC", 17},   {"UA9ABC", 17}, {"RA9ABC", 17}, {"RA2FA", 21},   {"R2ABC", 21},
        {"UR5ABC", 16}, {"US1ABC", 16},   {"EM1ABC", 16}, {"U5ABC", 16},  {"MM0ABC", 43},  {"GM4ABC", 43},
        {"MN0ABC", 15}, {"M0ABC", 15},    {"2E0ABC", 15}, {"G4ABC", 15},  {"4O6ABC", 61},  {"CT2ABC", 51},
        {"CT9ABC", 74}, {"CT1ABC", 52},   {"4U1IAB", 3},  {"4U1VAB", 4},  {"1A0ABC", 5},   {"ZC4ABC", 19},
        {"5B4ABC", 73}, {"TA1ABC", 48},
        // Unrecognised, even beside a prefix of the same country.
        {"TA2ABC", 0},  {"ES1ABC", 0},    {"DE1ABC", 0},  {"OX3ABC", 0},  {" HB9ABC", 0},  {"", 0},
    };
    // A lowercase call, a /P suffix and a bare prefix all give 80. A leading space or an empty
    // call gives 0, so the input is not trimmed.
    for (const auto& [call, riga] : casi) EXPECT_EQ(rigaPaese(QLatin1String(call)), riga) << call;
}

// Countries are counted once each; Switzerland counts without a label; the unrecognised
// calls are kept as given, once per QSO, and close the list.
TEST(Paesi, PaesiDiUnaStazione)
{
    const QStringList calls = {QStringLiteral("HB9AAA"), QStringLiteral("DL1ABC"), QStringLiteral("dk2xyz"),
                               QStringLiteral("OE1AAA"), QStringLiteral("I1ABC"),  QStringLiteral("ta2abc"),
                               QStringLiteral("TA2ABC"), QStringLiteral("ta2abc"), QStringLiteral("OH2AA")};
    // DL1ABC and dk2xyz fall in one country, and the three ta2abc spellings are unrecognised. That
    // leaves five countries, with the Swiss one flagged but unlabelled, and a trailing count of
    // three for the unrecognised QSOs.
    const PaesiStazione p = classificaPaesi(calls);
    EXPECT_EQ(p.numero_paesi, 5);
    EXPECT_EQ(p.lista_paesi, QStringLiteral("I-DL-OE-OH- + Altri 3"));
    EXPECT_EQ(p.call_non_riconosciuti,
              (QStringList{QStringLiteral("ta2abc"), QStringLiteral("TA2ABC"), QStringLiteral("ta2abc")}));
    EXPECT_TRUE(p.flag[kRigaSvizzera]);

    // The next station starts from nothing.
    const PaesiStazione solo = classificaPaesi({QStringLiteral("HB9AAA")});
    // A single Swiss call gives one country and an empty label list, so nothing from the previous
    // tally carries over.
    EXPECT_EQ(solo.numero_paesi, 1);
    EXPECT_TRUE(solo.lista_paesi.isEmpty());
    EXPECT_FALSE(solo.flag[50]);
}

TEST(Paesi, AvvisoPrefissiSconosciuti)
{
    const QString call = QStringLiteral("HB9ZZZ");
    // No unrecognised calls yields no warning. Three are listed in angle brackets with the station
    // call and its rank, while six switch to the short message that only names the station.
    EXPECT_TRUE(avvisoPrefissi({}, call, QStringLiteral("4")).isEmpty());
    const QStringList tre = {QStringLiteral("TA2A"), QStringLiteral("ES1B"), QStringLiteral("X")};
    EXPECT_EQ(avvisoPrefissi(tre, call, QStringLiteral("4")),
              QStringLiteral(" Prefix sconosciuto <TA2A> - <ES1B> - <X>   nel log di HB9ZZZ    pos in  classifica n°4"));
    QStringList sei;
    for (int i = 0; i < 6; ++i) sei << QStringLiteral("ES%1A").arg(i);
    EXPECT_EQ(avvisoPrefissi(sei, call, QStringLiteral("4")),
              QStringLiteral(" Troppi call non riconosciuti, controlla il log di HB9ZZZ"));
}

}  // namespace
}  // namespace velk
