#include <gtest/gtest.h>

#include "contest/riga_annuale.h"
#include "testutil.h"

namespace velk {
namespace {

using namespace annuale;

QString b(int n)
{
    return QString(n, QLatin1Char(' '));
}

// A merged line: the key and twelve 8-character columns, months without a score blank.
QString rigaUnita(const QString& chiave, const std::map<int, QString>& punti, int larghezza = 12)
{
    QString r = chiave.leftJustified(larghezza, QLatin1Char(' '));
    for (int k = 1; k <= kMesi; ++k) r += punti.count(k) ? colonnaPunti(punti.at(k)) : colonnaVuota();
    return r;
}

TEST(RigaAnnuale, Totali)
{
    // January 12345 and March 800: two months, 13145 at column 115 behind the count at 110,
    // four blanks, the total again from column 124.
    const QString r = rigaConTotali(rigaUnita(QStringLiteral("HB9AAA"), {{1, " 12345"}, {3, "   800"}}), kSingoli);
    EXPECT_EQ(r, rigaUnita(QStringLiteral("HB9AAA"), {{1, " 12345"}, {3, "   800"}}) + QStringLiteral(" 2    ") +
                     QStringLiteral("13145") + b(4) + QStringLiteral("13145"));
    EXPECT_EQ(r.mid(109, 1), QStringLiteral("2"));
    EXPECT_EQ(r.mid(114, 5), QStringLiteral("13145"));
    EXPECT_EQ(r.mid(123), QStringLiteral("13145"));
    EXPECT_EQ(totaleRiga(r, kSingoli), 13145);

    struct Caso {
        const char* nome;
        std::map<int, QString> punti;
        QString campi;  // what follows the twelve months
    };
    const Caso casi[] = {
        {"a field holding a zero is no month with points", {{1, "     0"}, {2, "     7"}}, " 1    7" + b(8) + "7"},
        {"twelve months, a two-digit count", {{1, "1"}, {2, "1"}, {3, "1"}, {4, "1"}, {5, "1"}, {6, "1"}, {7, "1"},
                                             {8, "1"}, {9, "1"}, {10, "1"}, {11, "1"}, {12, "1"}},
         " 12   12" + b(7) + "12"},
        {"a year without points", {}, " 0    0" + b(8) + "0"},
        // Seven characters still pad to column 124; eight are followed by one blank.
        {"seven characters", {{1, "999999"}, {2, "   100"}}, " 2    1000099  1000099"},
        {"eight characters", {{1, "999999"}, {2, "999999"}, {3, "999999"}, {4, "999999"}, {5, "999999"},
                              {6, "999999"}, {7, "999999"}, {8, "999999"}, {9, "999999"}, {10, "999999"},
                              {11, "999999"}, {12, "999999"}},
         " 12   11999988 11999988"},
    };
    for (const Caso& c : casi) {
        const QString unita = rigaUnita(QStringLiteral("HB9X"), c.punti);
        EXPECT_EQ(rigaConTotali(unita, kSingoli), unita + c.campi) << c.nome;
    }
    // A line that ended early is brought to its twelve columns before the fields.
    EXPECT_EQ(rigaConTotali(QStringLiteral("HB9AAA          10  "), kSingoli),
              QStringLiteral("HB9AAA          10  ") + b(88) + QStringLiteral(" 1    10") + b(7) + QStringLiteral("10"));
}

TEST(RigaAnnuale, TotaliDelleSezioni)
{
    // A key of 20; a month of exactly one point is added but not counted; two counts.
    const QString unita = rigaUnita(QStringLiteral("Sezione Ticino"), {{1, "1     "}, {2, "2     "}, {4, "1234  "}}, 20);
    const QString r = rigaConTotali(unita, kSezioni);
    EXPECT_EQ(r, unita + QStringLiteral(" 2    1237     1237"));
    EXPECT_EQ(r.size(), 116 + 6 + 9 + 4);
    EXPECT_EQ(colonnaTotale(kSezioni), 132);
    EXPECT_EQ(totaleRiga(r, kSezioni), 1237);
}

TEST(RigaAnnuale, Posizioni)
{
    const std::pair<int, const char*> casi[] = {{1, "1   "},    {9, "9   "},     {10, "10  "},
                                                {99, "99  "},   {100, "100 "},  {1000, "1000 "}};
    for (const auto& [n, atteso] : casi) EXPECT_EQ(prefissoPosizione(n), QLatin1String(atteso)) << n;
}

TEST(RigaAnnuale, ChiaviECampi)
{
    const std::pair<const char*, const char*> chiavi[] = {
        {"HB9ABC      ", "HB9ABC      "},
        // A portable mark goes; a prefix before the "/" is the key.
        {"HB9ABC/P    ", "HB9ABC      "},
        {"DL/HB9ABC   ", "DL          "},
        // A short line is padded: the key is always 12 characters.
        {"HB9X", "HB9X        "},
        {"", "            "},
    };
    for (const auto& [campo, chiave] : chiavi)
        EXPECT_EQ(chiaveCall(QLatin1String(campo)), QLatin1String(chiave)) << campo;
    EXPECT_EQ(campoPunti(QStringLiteral("  12")), QStringLiteral("  12  "));
    EXPECT_EQ(colonnaPunti(QStringLiteral("   800")), QStringLiteral("   800  "));
    EXPECT_EQ(colonnaMese(kSingoli, 1), 13);
    EXPECT_EQ(colonnaMese(kSingoli, 12), 101);
    EXPECT_EQ(colonnaMese(kSezioni, 1), 21);
    EXPECT_EQ(lunghezzaDopoMese(kSingoli, 12), 108);
    EXPECT_EQ(colonnaTotale(kSingoli), 124);
    EXPECT_EQ(fileClassificaAnnuale(QStringLiteral("/t"), QStringLiteral("2HB"), QStringLiteral(" HI-Power")),
              QStringLiteral("/t/2HB/2HB HI-Power Classifica Annuale.txt"));
    EXPECT_EQ(fileSezioniAnnuale(QStringLiteral("/t")), QStringLiteral("/t/Sezioni_DUNO/Sezioni DUNO Annuale.txt"));
}

}  // namespace
}  // namespace velk
