#pragma once
// A test that runs scenarios in-process: the program folder and the annual store in a
// temporary folder, no update site; the day and the annual store forgotten afterwards.

#include <QDir>
#include <gtest/gtest.h>

#include "testutil.h"

namespace velk::test {

class ProvaScenario : public ::testing::Test {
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

    CartellaTemporanea tmp;
};

}  // namespace velk::test
