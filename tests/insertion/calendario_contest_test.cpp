/*
 * Checks the calendar that proposes a contest date from a month label, the contest year and a
 * category code, and the small per-category file holding that date. Expected dates are not written
 * out per month: ennesimo recomputes them from the rule table for three years, so a changed rule
 * fails for one named month, year and code. The second test walks the date file through its path,
 * a missing file, several contents, a write and the prompt text.
 */
#include <QDate>
#include <QDir>
#include <gtest/gtest.h>

#include "insertion/calendario_contest.h"
#include "platform/files.h"
#include "testutil.h"

namespace velk {
namespace {

// The n-th given weekday of a month.
QString ennesimo(int anno, int mese, int giorno, int n)
{
    // Steps day by day from the 1st to the first wanted weekday, then adds whole weeks; October
    // 2024 begins on a Tuesday, so n = 1 gives "241001", the value expected for 2HB below.
    QDate d(anno, mese, 1);
    while (d.dayOfWeek() != giorno) d = d.addDays(1);
    return d.addDays(7 * (n - 1)).toString(QStringLiteral("yyMMdd"));
}

TEST(Calendario, OgniMeseSegueLaSuaRegola)
{
    const char* const mesi[] = {"GENNAIO", "FEBBRAIO", "MARZO",     "APRILE",  "MAGGIO",   "GIUGNO",
                                "LUGLIO",  "AGOSTO",   "SETTEMBRE", "OTTOBRE", "NOVEMBRE", "DICEMBRE"};
    struct Regola {
        QStringList codici;
        int giorno;
        int n;
    };
    // Each rule ties a group of category codes to one weekday and its ordinal in the month.
    const Regola regole[] = {
        {{"2HB", "2EC"}, Qt::Tuesday, 1},
        {{"3HB", "3EC"}, Qt::Tuesday, 2},
        {{"4HB", "4EC"}, Qt::Tuesday, 3},
        {{"1HB", "1EC"}, Qt::Thursday, 2},
        {{"23H", "57H", "10H", "24H", "47H", "23E", "57E", "10E", "24E", "47E"}, Qt::Tuesday, 4},
    };
    for (int anno : {2021, 2024, 2027}) {
        const QString a = QString::number(anno);
        for (int m = 0; m < 12; ++m) {
            const QString mese = QLatin1String(mesi[m]) + QLatin1Char(' ') + a;
            for (const Regola& r : regole)
                for (const QString& c : r.codici)
                    EXPECT_EQ(dataPropostaCalendario(mese, a, c),
                              c + QLatin1Char(' ') + ennesimo(anno, m + 1, r.giorno, r.n))
                        << mesi[m] << ' ' << anno << ' ' << c.toStdString();
            // Codes without a rule, and a known code in lower case, get an empty string in every
            // month.
            for (const char* senza : {"5HB", "5EC", "76H", "76E", "2hb"})
                EXPECT_EQ(dataPropostaCalendario(mese, a, QLatin1String(senza)), QString()) << senza;
        }
    }
    // The dates of the contest year, not of the year the calendar was first written for.
    EXPECT_EQ(dataPropostaCalendario(QStringLiteral("GENNAIO 2021"), QStringLiteral("2021"), QStringLiteral("2HB")),
              QStringLiteral("2HB 210105"));
    EXPECT_EQ(dataPropostaCalendario(QStringLiteral("OTTOBRE 2021"), QStringLiteral("2021"), QStringLiteral("2HB")),
              QStringLiteral("2HB 211005"));
    EXPECT_EQ(dataPropostaCalendario(QStringLiteral("OTTOBRE 2024"), QStringLiteral("2024"), QStringLiteral("2HB")),
              QStringLiteral("2HB 241001"));
    // The fourth Tuesday, not the last: March 2026 has five.
    EXPECT_EQ(dataPropostaCalendario(QStringLiteral("MARZO 2026"), QStringLiteral("2026"), QStringLiteral("23H")),
              QStringLiteral("23H 260324"));
    // December 2026 begins on a Tuesday, so its first Thursday is the 3rd and the second is the
    // 10th.
    EXPECT_EQ(dataPropostaCalendario(QStringLiteral("DICEMBRE 2026"), QStringLiteral("2026"), QStringLiteral("1HB")),
              QStringLiteral("1HB 261210"));
    // A month label of another year than the contest year is not recognised.
    EXPECT_EQ(dataPropostaCalendario(QStringLiteral("OTTOBRE 2023"), QStringLiteral("2024"), QStringLiteral("2HB")),
              QString());
}

TEST(Calendario, FileDellaDataDelContest)
{
    test::CartellaTemporanea dir;
    const QString f = percorsoDataContest(dir.path(), QStringLiteral("2HB"));
    EXPECT_EQ(f, dir(QStringLiteral("2HB/2HB data contest.dat")));
    QDir().mkpath(dir(QStringLiteral("2HB")));
    QString data = QStringLiteral("prima");
    // A missing file yields file_non_trovato and leaves the output string as it was.
    EXPECT_EQ(leggiDataContest(f, data), err::file_non_trovato);
    EXPECT_EQ(data, QStringLiteral("prima"));

    struct Caso {
        QStringList righe;
        const char* data;
    };
    // Only the last line counts; the expected values show the category prefix dropped from "2HB
    // 241001", while a line without one, like "2410", comes back whole.
    const Caso casi[] = {
        {{QStringLiteral("2HB 210105")}, "210105"},
        {{QStringLiteral("2HB 210105"), QStringLiteral("2HB 241001")}, "241001"},
        {{QStringLiteral("2410")}, "2410"},
        {{}, "2410"},  // no line: the last date stays
    };
    // data is shared across the cases, so the empty file can show that the previous date survives.
    for (const Caso& c : casi) {
        dir.scrivi(QStringLiteral("2HB/2HB data contest.dat"), c.righe);
        ASSERT_EQ(leggiDataContest(f, data), err::nessuno);
        EXPECT_EQ(data, QLatin1String(c.data));
    }
    // Written with a lower-case category, read back in upper case.
    ASSERT_EQ(scriviDataContest(f, QStringLiteral("2hb 241001")), err::nessuno);
    EXPECT_EQ(dir.leggi(QStringLiteral("2HB/2HB data contest.dat")), QStringList{QStringLiteral("2HB 241001")});
    EXPECT_EQ(promptDataContest(QStringLiteral("2HB")), QStringLiteral(" Scrivi la categoria e data del contest ( 2HB AAMMGG )"));
}

}  // namespace
}  // namespace velk
