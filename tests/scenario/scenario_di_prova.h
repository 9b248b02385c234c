#pragma once
// The fixture of the tests that drive the real program through a scenario: a temporary
// program folder, the annual store folder in it, no update address; and the run of a
// scenario written there.

#include <QDir>
#include <QTextStream>
#include <gtest/gtest.h>

#include "scenario_runner.h"
#include "testutil.h"

namespace velk::test {

class ScenarioDiProva : public ::testing::Test {
protected:
    void SetUp() override
    {
        qputenv("VELK_ANNUAL_ROOT", tmp("annual").toUtf8());
        qunsetenv("VELK_UPDATE_URL");
        QDir().mkpath(tmp("annual"));
    }
    void TearDown() override
    {
        qunsetenv("VELK_TODAY");
        qunsetenv("VELK_ANNUAL_ROOT");
    }

    QString prog(const QString& rel = {}) const { return rel.isEmpty() ? tmp("prog") : tmp("prog/" + rel); }

    // `righe` written to `nome` and run on the program folder; what the runner printed
    // stays in `uscita`.
    void eseguiScenario(const QString& nome, const QStringList& righe)
    {
        tmp.scrivi(nome, righe);
        uscita.clear();
        QTextStream out(&uscita);
        ScenarioRunner runner(prog(), tmp(nome), out);
        const int esito = runner.run();
        out.flush();
        ASSERT_EQ(esito, 0) << uscita.toStdString();
    }

    CartellaTemporanea tmp;
    QString uscita;
};

}  // namespace velk::test
