// What the program reads of the spreadsheet processes.

#include <gtest/gtest.h>

#include "platform/sistema.h"

using namespace velk;

TEST(ProcessiFoglioCalcolo, NomiCheContano)
{
    const struct {
        QStringList processi;
        bool trovato;
    } casi[] = {
        {{}, false},
        {{QStringLiteral("bash"), QStringLiteral("velk")}, false},
        {{QStringLiteral(" EXCEL.EXE ")}, true},
        {{QStringLiteral("excel.exe")}, true},
        {{QStringLiteral("Microsoft Excel")}, true},
        {{QStringLiteral("bash"), QStringLiteral("  microsoft excel")}, true},
        {{QStringLiteral("excel"), QStringLiteral("excel.exe.bak"), QStringLiteral("Microsoft Excel 2")}, false},
    };
    for (const auto& c : casi) EXPECT_EQ(processoFoglioCalcoloTrovato(c.processi), c.trovato) << c.processi.join(',').toStdString();
    // This program's spreadsheet is in its own process: nothing to find.
    EXPECT_FALSE(processoFoglioCalcoloTrovato(processiFoglioCalcolo()));
}
