// One program at a time in a folder: the lock, its takeover from a process that ended without
// letting it go, and the test whether a folder can be written.

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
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
