// The country of a call by its prefix and the three call-area rules of the statistics, each a
// table of cases.

#include <gtest/gtest.h>

#include "contest/vb.h"
#include "statistics/paesi_prefissi.h"
#include "testutil.h"

namespace velk {
namespace {

// Where one call lands: a home area ("HB<d>"), a country label, "altri" or "" (nowhere).
QString dove(const ConteggiPaesi& c)
{
    // Areas 1 to 9 are checked first, then the country labels, then altri. Area 0 is not scanned,
    // so HB0ABC and HE0ABC show up through the "HB0" country label.
    for (int a = 1; a <= 9; ++a)
        if (c.aree[a]) return QStringLiteral("HB%1").arg(a);
    for (int i = 0; i < kNumeroPaesi; ++i)
        if (c.paesi[i]) return paesiStatistica()[i];
    // An empty result means the call was counted nowhere, as the HV0A and 1A0KM cases expect.
    return c.altri ? QStringLiteral("altri") : QString();
}

TEST(PaesiPrefissi, ClassificazioneDiUnCall)
{
    // A / suffix or prefix moves the call: HB9ABC/3 lands in HB3, HB9/F6XYZ in HB6, and both count
    // as portable.
    struct Caso {
        const char* call;
        const char* dove;
        bool portatile;
    } casi[] = {
        {"HB9ABC", "HB9", false},     {"HE3XYZ", "HB3", false},    {"HB9ABC/P", "HB9", true},
        {"HB9ABC/3", "HB3", true},    {"HB9/F6XYZ", "HB6", true},  {"HB0ABC", "HB0", false},
        {"HE0ABC", "HB0", false},     {"HB0ABC/9", "HB9", true},   {"F6XYZ/P", "F ", true},
        {"DL/HB9ABC", "DL", true},    {"EA8ABC", "EA8", false},    {"EA1ABC", "EA", false},
        {"EA9AB", "EA9", false},      {"GI4ABC", "GI", false},     {"MI0ABC", "GI", false},
        {"GM4ABC", "GM", false},      {"GD4ABC", "G ", false},     {"MM0ABC", "G ", false},
        {"IS0ABC", "IT", false},      {"R1ABC", "UA", false},      {"TK5AB", "F ", false},
        {"ZE1AB", "G ", false},       {"HV0A", "", false},         {"1A0KM", "", false},
        {"K1ABC", "altri", false},    {"4X1AB", "altri", false},   {"hb9abc", "altri", false},
        {"", "altri", false},         {"SQ9ABC", "SP", false},     {"9A1A", "9A", false},
    };
    for (const Caso& c : casi) {
        // Calls are padded to 12 columns, the width the classifier receives.
        const QString call = colonna(QString::fromLatin1(c.call), 12);
        QStringList ignoti;
        const ConteggiPaesi k = classificaCall({call}, &ignoti);
        EXPECT_EQ(dove(k), QString::fromLatin1(c.dove)) << c.call;
        EXPECT_EQ(k.portatili, c.portatile ? 1 : 0) << c.call;
        // Only calls that land in altri come back as unknown, padded as passed; HV0A, counted
        // nowhere, is not listed.
        EXPECT_EQ(ignoti, dove(k) == QLatin1String("altri") ? QStringList{call} : QStringList()) << c.call;
    }
}

TEST(PaesiPrefissi, TotaliEPaesi)
{
    const ConteggiPaesi nessuno = classificaCall({});
    EXPECT_EQ(nessuno.numeroPaesi(), 0);
    const ConteggiPaesi soloCasa = classificaCall({"HB9AAA      ", "HE3BBB      "});
    EXPECT_EQ(soloCasa.totaleHb(), 2);
    EXPECT_EQ(soloCasa.numeroPaesi(), 1);
    // Unknown calls add nothing to the foreign total, yet numeroPaesi still reports 1.
    const ConteggiPaesi soloIgnoti = classificaCall({"K1ABC       ", "W1AW        "});
    EXPECT_EQ(soloIgnoti.totaleEsteri(), 0);
    EXPECT_EQ(soloIgnoti.numeroPaesi(), 1);
    // HB0 is a country of its own, counted among the foreign calls.
    const ConteggiPaesi misti = classificaCall({"HB0AA       ", "DL1AA       ", "DK2BB       ", "HB9CC/P     "});
    EXPECT_EQ(misti.totaleEsteri(), 3);
    EXPECT_EQ(misti.totaleHb(), 1);
    // The three countries are home, HB0 and one shared by DL1AA and DK2BB, since soloCasa already
    // shows that home counts as a country.
    EXPECT_EQ(misti.numeroPaesi(), 3);
    EXPECT_EQ(paesiStatistica().size(), 48u);
    EXPECT_EQ(indicePaese("HB0"), 33);
}

// The call area of a ranking line's first 12 characters.
TEST(PaesiPrefissi, AreaCall)
{
    // A /HB digit or a /digit suffix decides the area: DL1ABC/HB9 gives 9 and HB3AB/9 gives 9.
    // Otherwise the call's own digit is used, so DL1AB/P gives 1. A header text or an empty field
    // gives 0.
    struct Caso {
        const char* call;
        int area;
    } casi[] = {
        {"HB9ABC", 9},   {"HB9ABC/P", 9}, {"DL1ABC/HB9", 9}, {"F6ABC/HB3", 3}, {"HB3XYZ/P", 3},
        {"HE7ABC", 7},   {"HB0AB", 0},    {"HB0AB/P", 0},    {"  Call", 0},    {"1A0KM", 0},
        {"HB9/DL1ABC", 9}, {"DL1AB/P", 1}, {"HB3AB/9", 9},   {"", 0},
    };
    for (const Caso& c : casi) EXPECT_EQ(areaCall(colonna(QString::fromLatin1(c.call), 12)), c.area) << c.call;
}

// The call area of the station that logged a QSO of the total library.
TEST(PaesiPrefissi, AreaStazioneQso)
{
    // The owner and the call each take 12 columns, followed by the locator, category and km.
    const auto riga = [](const char* owner, const char* call) {
        return colonna(QString::fromLatin1(owner), 12) + colonna(QString::fromLatin1(call), 12) +
               QStringLiteral("JN47AA 2HB 100 ");
    };
    // The area follows the partner too: HB3XYZ/0 gives 0 with DL1ABC but 3 with HB9ABC. casa is
    // true only for the HB9ABC and HB0ABC partners; HE9ABC gives false.
    struct Caso {
        QString riga;
        int area;
        bool casa;
    } casi[] = {
        {riga("HB3XYZ/9", "DL1ABC"), 9, false},
        {riga("HB3XYZ/P", "DL1ABC"), 3, false},
        {riga("HB3XYZ/0", "DL1ABC"), 0, false},
        {riga("HB3XYZ/0", "HB9ABC"), 3, true},
        {riga("HB9XYZ", "DL1ABC/P"), 9, false},
        {riga("HE3XYZ", "HB9ABC"), 0, true},
        {riga("HB9XYZ", "HE9ABC"), 9, false},
        {riga("HB0XYZ", "HB0ABC"), 0, true},
    };
    for (const Caso& c : casi) {
        EXPECT_EQ(areaStazioneQso(c.riga), c.area) << c.riga.toStdString();
        EXPECT_EQ(qsoConCasa(c.riga), c.casa) << c.riga.toStdString();
    }
}

}  // namespace
}  // namespace velk
