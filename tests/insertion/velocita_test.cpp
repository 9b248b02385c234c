// Reading speed of the automatic run over a month's inbox. Not part of the normal run:
// --gtest_also_run_disabled_tests --gtest_filter='*Velocita*' prints the time.

#include <QCheckBox>
#include <QElapsedTimer>
#include <gtest/gtest.h>

#include "banco_pannello.h"
#include "platform/files.h"
#include "platform/liste_file.h"

namespace velk {
namespace {

TEST(Velocita, DISABLED_InboxDiUnMese)
{
    // Sizes come from VELK_LOG and VELK_QSO, and default to 400 logs of 250 QSOs each when unset
    // or not positive.
    const int logs = qEnvironmentVariableIntValue("VELK_LOG") > 0 ? qEnvironmentVariableIntValue("VELK_LOG") : 400;
    const int qso = qEnvironmentVariableIntValue("VELK_QSO") > 0 ? qEnvironmentVariableIntValue("VELK_QSO") : 250;
    test::BancoPannello b;
    b.p->turbo->setChecked(true);
    for (int i = 0; i < logs; ++i) {
        test::LogEdi log;
        // The call is the log number padded to four digits, so log 7 becomes "HB90007".
        log.call = QStringLiteral("HB9%1").arg(i, 4, 10, QLatin1Char('0'));
        log.lavorati.clear();
        for (int q = 0; q < qso; ++q) log.lavorati << QStringLiteral("DL%1X").arg(q);
        log.lavorati[0] = QStringLiteral("HB9ZZZ");
        b.dir.scrivi(QStringLiteral("03_Log_da_inserire/2HB_%1.edi").arg(log.call), log.righe());
    }
    // The panel's file list is refreshed before timing starts, so that it sees the new logs.
    b.p->File1->refresh();
    QElapsedTimer t;
    t.start();
    b.leggi();
    const qint64 ms = t.elapsed();
    EXPECT_TRUE(b.inbox().isEmpty());
    EXPECT_TRUE(b.ui.shown().empty());
    // With the defaults this reports 100000 QSOs, and the time is divided by the 400 logs.
    std::printf("%d logs of %d QSOs (%d QSOs) read and inserted in %lld ms (%.1f ms per log)\n", logs, qso,
                logs * qso, static_cast<long long>(ms), double(ms) / logs);
}

}  // namespace
}  // namespace velk
