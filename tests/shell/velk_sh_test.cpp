// ./velk.sh as a new user runs it, on a copy of the script beside stand-ins for the package
// manager, cmake and ctest that note how they were called: "run" builds the program's own
// target, "test" everything; without a display "run" says so in one line and stops before
// installing or building anything.

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/files.h"
#include "platform/paths.h"

namespace velk {
namespace {

// A stand-in program: it appends its name and arguments to calls.log and runs `corpo`.
void standIn(const QString& cartella, const QString& nome, const QString& corpo = {})
{
    const QString percorso = unisci(cartella, nome);
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(("#!/bin/sh\necho \"" + nome + " $*\" >> \"$VELK_CALLS\"\n" + corpo + "\n").toUtf8());
    f.close();
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
}

class VelkSh : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        const QString sorgente = QStringLiteral(VELK_TEST_DATA "/../../velk.sh");
        ASSERT_TRUE(QFile::copy(sorgente, dir.filePath(QStringLiteral("velk.sh"))));
        QFile(dir.filePath(QStringLiteral("velk.sh"))).setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        const QString bin = dir.filePath(QStringLiteral("bin"));
        QDir().mkpath(bin);
        // Every package is there already: nothing to install.
        standIn(bin, QStringLiteral("dpkg-query"), QStringLiteral("printf 'install ok installed'"));
        standIn(bin, QStringLiteral("apt-get"));
        standIn(bin, QStringLiteral("sudo"));
        standIn(bin, QStringLiteral("ccache"));
        standIn(bin, QStringLiteral("ctest"));
        standIn(bin, QStringLiteral("nproc"), QStringLiteral("echo 8"));
        // The build leaves a program that says how it was started.
        standIn(bin, QStringLiteral("cmake"),
                QStringLiteral("[ \"$1\" = --build ] && mkdir -p build/app && "
                               "printf '#!/bin/sh\\necho \"velk $*\" >> \"$VELK_CALLS\"\\n' > build/app/velk && "
                               "chmod +x build/app/velk; exit 0"));
        ambiente = QProcessEnvironment::systemEnvironment();
        for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) ambiente.remove(QLatin1String(v));
        ambiente.insert(QStringLiteral("PATH"), bin + QStringLiteral(":/usr/bin:/bin"));
        ambiente.insert(QStringLiteral("VELK_CALLS"), dir.filePath(QStringLiteral("calls.log")));
    }

    struct Esito {
        int stato;
        QString errori;
        QStringList chiamate;
        qint64 ms;
    };
    Esito avvia(const QStringList& argomenti)
    {
        QProcess p;
        p.setProcessEnvironment(ambiente);
        QElapsedTimer t;
        t.start();
        p.start(QStringLiteral("/bin/bash"), QStringList{dir.filePath(QStringLiteral("velk.sh"))} + argomenti);
        EXPECT_TRUE(p.waitForFinished(60000));
        Esito e{p.exitCode(), QString::fromUtf8(p.readAllStandardError()), {}, t.elapsed()};
        QFile f(dir.filePath(QStringLiteral("calls.log")));
        if (f.open(QIODevice::ReadOnly)) e.chiamate = QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
        f.remove();
        return e;
    }

    QTemporaryDir dir;
    QProcessEnvironment ambiente;
};

TEST_F(VelkSh, SenzaSchermoUnaRigaESubitoFuori)
{
    const Esito e = avvia({QStringLiteral("run")});
    EXPECT_NE(e.stato, 0);
    EXPECT_EQ(e.errori,
              QStringLiteral("velk: the program needs a desktop session (neither DISPLAY nor WAYLAND_DISPLAY is set)\n"));
    // Nothing installed, configured or built.
    EXPECT_EQ(e.chiamate, QStringList());
    EXPECT_LT(e.ms, 5000);
}

TEST_F(VelkSh, RunCostruisceSoloIlProgrammaTestTutto)
{
    const struct {
        const char* variabile;
        const char* valore;
    } schermi[] = {{"DISPLAY", ":0"}, {"WAYLAND_DISPLAY", "wayland-0"}, {"QT_QPA_PLATFORM", "offscreen"}};
    for (const auto& s : schermi) {
        SCOPED_TRACE(s.variabile);
        ambiente.insert(QLatin1String(s.variabile), QLatin1String(s.valore));
        const Esito e = avvia({QStringLiteral("run"), QStringLiteral("/tmp/cartella")});
        ambiente.remove(QLatin1String(s.variabile));
        EXPECT_EQ(e.stato, 0) << e.errori.toStdString();
        QStringList costruzioni;
        for (const QString& c : e.chiamate)
            if (c.startsWith(QLatin1String("cmake --build"))) costruzioni << c;
        EXPECT_EQ(costruzioni, QStringList{QStringLiteral("cmake --build build -j8 --target velk")});
        EXPECT_EQ(e.chiamate.value(e.chiamate.size() - 1), QStringLiteral("velk /tmp/cartella"));
        EXPECT_FALSE(e.chiamate.join('\n').contains(QLatin1String("apt-get")));
    }
    // The test suite builds every target, then runs it.
    const Esito t = avvia({QStringLiteral("test")});
    EXPECT_EQ(t.stato, 0) << t.errori.toStdString();
    QStringList costruzioni;
    for (const QString& c : t.chiamate)
        if (c.startsWith(QLatin1String("cmake --build")) || c.startsWith(QLatin1String("ctest"))) costruzioni << c;
    EXPECT_EQ(costruzioni, (QStringList{QStringLiteral("cmake --build build -j8"),
                                        QStringLiteral("ctest --output-on-failure -j8")}));
}

}  // namespace
}  // namespace velk
