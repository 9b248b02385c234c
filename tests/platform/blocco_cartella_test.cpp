// One program at a time in a folder: the lock, its takeover from a process that ended without
// letting it go, and the test whether a folder can be written.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <gtest/gtest.h>
#include <thread>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/blocco_cartella.h"
#include "testutil.h"

using namespace velk;
using velk::test::CartellaTemporanea;

TEST(BloccoCartella, UnoAllaVoltaFinoAlRilascio)
{
    CartellaTemporanea tmp;
    const QString lock = tmp(kNomeFileBlocco);
    {
        BloccoCartella primo(tmp.path());
        BloccoCartella secondo(tmp.path());
        EXPECT_EQ(primo.percorso(), lock);
        ASSERT_EQ(primo.prendi(), BloccoCartella::Esito::preso);
        EXPECT_TRUE(QFile::exists(lock));
        EXPECT_EQ(secondo.prendi(), BloccoCartella::Esito::inUso);
        EXPECT_EQ(secondo.prendi(200), BloccoCartella::Esito::inUso);
        // Taking it again is no harm.
        EXPECT_EQ(primo.prendi(), BloccoCartella::Esito::preso);
        primo.rilascia();
        EXPECT_FALSE(QFile::exists(lock));
        EXPECT_EQ(secondo.prendi(), BloccoCartella::Esito::preso);
    }
    // Its end lets it go; the folder holds nothing of it.
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    EXPECT_EQ(BloccoCartella(tmp(QStringLiteral("manca"))).prendi(), BloccoCartella::Esito::nonScrivibile);
}

// A process that took the lock and ended without letting it go (killed) keeps nobody out.
TEST(BloccoCartella, IlBloccoDiUnProcessoFinitoVienePreso)
{
    CartellaTemporanea tmp;
    const pid_t figlio = fork();
    ASSERT_GE(figlio, 0);
    if (figlio == 0) {
        auto* b = new BloccoCartella(tmp.path());  // never destroyed: the lock stays on disk
        _exit(b->prendi() == BloccoCartella::Esito::preso ? 0 : 1);
    }
    int stato = 0;
    ASSERT_EQ(waitpid(figlio, &stato, 0), figlio);
    ASSERT_TRUE(WIFEXITED(stato) && WEXITSTATUS(stato) == 0);
    ASSERT_TRUE(QFile::exists(tmp(kNomeFileBlocco)));
    BloccoCartella b(tmp.path());
    EXPECT_EQ(b.prendi(), BloccoCartella::Esito::preso);
}

namespace {
// A lock file as a program leaves it, holding `testo`, last changed `eta` ms ago.
void bloccoLasciato(const QString& percorso, const QByteArray& testo, int eta)
{
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(testo);
    f.close();
    timeval ora{};
    gettimeofday(&ora, nullptr);
    const long long us = ora.tv_sec * 1000000LL + ora.tv_usec - eta * 1000LL;
    const timeval allora{time_t(us / 1000000), suseconds_t(us % 1000000)};
    const timeval tempi[2] = {allora, allora};
    ASSERT_EQ(utimes(QFile::encodeName(percorso).constData(), tempi), 0);
}
}  // namespace

// A program killed between creating its lock file and writing its process id into it leaves a
// lock that names no process: once a few seconds old it is taken over. A younger one is waited
// for, even when no wait is asked: it is taken over as soon as it is old enough, unless it comes
// to name a running program meanwhile (one that was starting). One that names a running
// process keeps everybody out.
TEST(BloccoCartella, UnBloccoSenzaProcessoVieneAttesoEPreso)
{
    struct Caso {
        const char* nome;
        QByteArray testo;
        int eta;     // ms
        int attesa;  // ms, at least
    };
    const Caso casi[] = {
        {"vuoto e vecchio", "", kScadenzaBloccoVuotoMs + 2000, 0},
        {"senza numero e vecchio", "\nvelk\n", kScadenzaBloccoVuotoMs + 2000, 0},
        {"vuoto e quasi vecchio", "", kScadenzaBloccoVuotoMs - 1000, 900},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        CartellaTemporanea tmp;
        bloccoLasciato(tmp(kNomeFileBlocco), c.testo, c.eta);
        BloccoCartella b(tmp.path());
        QElapsedTimer orologio;
        orologio.start();
        EXPECT_EQ(b.prendi(), BloccoCartella::Esito::preso);
        EXPECT_GE(orologio.elapsed(), c.attesa);
        EXPECT_LT(orologio.elapsed(), c.attesa + 1500);
        b.rilascia();
        // Nothing of the takeover stays behind.
        EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }
    {
        // A program that writes its id into its new lock half a second after it: respected.
        CartellaTemporanea tmp;
        QByteArray id;
        {
            BloccoCartella avviato(tmp.path());
            ASSERT_EQ(avviato.prendi(), BloccoCartella::Esito::preso);
            QFile f(tmp(kNomeFileBlocco));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            id = f.readAll();
        }
        bloccoLasciato(tmp(kNomeFileBlocco), "", 0);
        std::thread avvio([&] {
            QThread::msleep(500);
            QFile f(tmp(kNomeFileBlocco));
            if (f.open(QIODevice::WriteOnly)) f.write(id);
        });
        QElapsedTimer orologio;
        orologio.start();
        EXPECT_EQ(BloccoCartella(tmp.path()).prendi(), BloccoCartella::Esito::inUso);
        EXPECT_LT(orologio.elapsed(), 2000);
        avvio.join();
    }
    // The lock of a running program keeps everybody out however old it is.
    CartellaTemporanea tmp;
    BloccoCartella primo(tmp.path());
    ASSERT_EQ(primo.prendi(), BloccoCartella::Esito::preso);
    timeval vecchio[2] = {{100000, 0}, {100000, 0}};
    ASSERT_EQ(utimes(QFile::encodeName(tmp(kNomeFileBlocco)).constData(), vecchio), 0);
    QElapsedTimer orologio;
    orologio.start();
    EXPECT_EQ(BloccoCartella(tmp.path()).prendi(), BloccoCartella::Esito::inUso);
    EXPECT_LT(orologio.elapsed(), 500);
}

TEST(BloccoCartella, CartellaScrivibileProvaSenzaLasciareNulla)
{
    CartellaTemporanea tmp;
    EXPECT_TRUE(cartellaScrivibile(tmp.path()));
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    tmp.scrivi(QStringLiteral("file.txt"), {QStringLiteral("x")});
    EXPECT_FALSE(cartellaScrivibile(tmp(QStringLiteral("file.txt"))));
    EXPECT_FALSE(cartellaScrivibile(tmp(QStringLiteral("manca"))));
    // Found whatever the case of its name, as every lookup of the program.
    ASSERT_TRUE(QDir().mkpath(tmp(QStringLiteral("VELK 2024 anno"))));
    EXPECT_TRUE(cartellaScrivibile(tmp(QStringLiteral("velk 2024 ANNO"))));
    // A folder without the write permission, for a user the permissions bind (not root).
    if (geteuid() != 0) {
        ASSERT_TRUE(QDir().mkpath(tmp(QStringLiteral("sola"))));
        ASSERT_TRUE(QFile::setPermissions(tmp(QStringLiteral("sola")), QFile::ReadOwner | QFile::ExeOwner));
        EXPECT_FALSE(cartellaScrivibile(tmp(QStringLiteral("sola"))));
        EXPECT_EQ(BloccoCartella(tmp(QStringLiteral("sola"))).prendi(), BloccoCartella::Esito::nonScrivibile);
        QFile::setPermissions(tmp(QStringLiteral("sola")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}
