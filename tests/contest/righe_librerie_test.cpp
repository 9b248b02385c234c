// The QSO library lines where a QSO lacks what the fixture logs of the insertion all have:
// points, a whole locator, a short call; and which records of the day reach the QSO sum.

#include <gtest/gtest.h>

#include "contest/righe_librerie.h"
#include "testutil.h"

namespace velk {
namespace {

TEST(RigheLibrerie, QsoSenzaPuntiOLocatore)
{
    const QString call = QStringLiteral("HB9ABC      ");
    // An empty points entry takes five characters, so the line is one longer.
    EXPECT_EQ(rigaLibreria(call, QStringLiteral("DL1A"), QStringLiteral("JO31AB"), QString(), QStringLiteral("--")),
              QStringLiteral("HB9ABC      DL1A        JO31AB 0     --"));
    EXPECT_EQ(rigaLibreriaTotale(call, QStringLiteral("DL1A"), QStringLiteral("JO31AB"), QStringLiteral("2HB"), QString()),
              QStringLiteral("HB9ABC      DL1A        JO31AB 2HB 0    "));
    // A locator of fewer than six characters still gives a library line, never a total one.
    EXPECT_EQ(rigaLibreria(call, QStringLiteral("DL1A"), QStringLiteral("JO31"), QStringLiteral("12  "), QStringLiteral("ZH")),
              QStringLiteral("HB9ABC      DL1A        JO31 12   ZH"));
    EXPECT_EQ(rigaLibreriaTotale(call, QStringLiteral("DL1A"), QStringLiteral("JO31A"), QStringLiteral("2HB"),
                                 QStringLiteral("12  ")),
              std::nullopt);
    // Nothing but an owner is no line.
    EXPECT_EQ(rigaLibreria(QStringLiteral("HB9"), QString(), QString(), QStringLiteral("1"), QString()), std::nullopt);
}

TEST(RigheLibrerie, RecordNellaSommaQso)
{
    const std::pair<const char*, bool> casi[] = {
        {"241001;1900;DL1A;1;59;;59;;;JO31AB;500;;;;", true},
        {"241001;1900;ERROR;1;59;;59;;;JO31AB;500;;;;", false},
        {"241001;1900;error;1;59;;59;;;JO31AB;500;;;;", false},
        {"241001;1900;DL1A;1;59;;59;;;JO31AB;500;;;;DELETED", false},
        {"241001;1900;Deleted;1;59;;59;;;JO31AB;500;;;;", true},
        {"241001;1900;Error;1;59;;59;;;JO31AB;500;;;;", true},
    };
    for (const auto& [record, dentro] : casi) EXPECT_EQ(recordInSommaQso(QLatin1String(record)), dentro) << record;
}

}  // namespace
}  // namespace velk
