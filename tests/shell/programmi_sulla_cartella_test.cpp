// The program itself, started as a user starts it (the scenario runner, in processes of its
// own): a second program on a folder in use ends with its message and changes no file; a
// program killed does not keep the next start out; a folder the user cannot write ends the
// start with a message that names it.

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/blocco_cartella.h"
#include "platform/paths.h"
#include "shell/controlli_avvio.h"
#include "testutil.h"

namespace velk {
namespace {

using test::CartellaTemporanea;

const QString kOggi = QStringLiteral("today 15/10/2024");

// Every file and folder of the program folder and the annual stores' folder of `tmp`: a file's
// bytes (their digest), permissions and time of its last change; a folder's permissions.
QMap<QString, QString> fotografia(const CartellaTemporanea& tmp)
{
    QMap<QString, QString> f;
    for (const QString& radice : {tmp(QStringLiteral("prog")), tmp(QStringLiteral("annuale"))}) {
        QDirIterator it(radice, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString p = it.next();
            const QFileInfo i(p);
            QString stato = QString::number(int(i.permissions()));
            if (i.isFile()) {
                QFile file(p);
                stato += QLatin1Char(' ') + QString::number(i.lastModified().toMSecsSinceEpoch()) + QLatin1Char(' ') +
                         (file.open(QIODevice::ReadOnly)
                              ? QString::fromLatin1(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1).toHex())
                              : QStringLiteral("illeggibile"));
            }
            f.insert(QDir(tmp.path()).relativeFilePath(p), stato);
        }
    }
    return f;
}

// A program folder after its first use: the options and the contest folder.
void cartellaUsata(const CartellaTemporanea& tmp, const QString& rel)
{
    tmp.scrivi(rel + QStringLiteral("/OrvanVELK.ini"), {"NO", "SI", "NO", "NO", "SI", "SI", "SI", "NO"});
    ASSERT_TRUE(QDir().mkpath(tmp(rel + QStringLiteral("/Trofeo_VELK"))));
}

// The line the scenario runner prints for a message shown with only OK.
QString rigaMessaggio(const QString& testo)
{
    QString t = testo;
    return QStringLiteral("[dialog] R I V U R - VeLK | ") + t.replace(QLatin1Char('\r'), QStringLiteral("\\n")) +
           QStringLiteral(" | ok -> ok");
}

class Programma {
public:
    // The scenario runner on `cartella` with the lines `righe`, in `tmp`, started by `prima`
    // (a command and its arguments put before it) when given.
    Programma(const CartellaTemporanea& tmp, const QString& nome, const QString& cartella, const QStringList& righe,
              const QStringList& prima = {})
    {
        const QString scenario = tmp(nome + QStringLiteral(".scn"));
        tmp.scrivi(nome + QStringLiteral(".scn"), righe);
        QFile::setPermissions(scenario, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::ReadGroup);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("VELK_ANNUAL_ROOT"), tmp(QStringLiteral("annuale")));
        env.insert(QStringLiteral("VELK_PRINT_PDF"), tmp(QStringLiteral("stampe")));
        env.remove(QStringLiteral("VELK_UPDATE_URL"));
        p_.setProcessEnvironment(env);
        p_.setProcessChannelMode(QProcess::MergedChannels);
        QStringList argomenti = prima;
        argomenti << QStringLiteral(VELK_SCENARIO) << cartella << scenario;
        p_.start(argomenti.takeFirst(), argomenti);
    }
    ~Programma()
    {
        if (p_.state() != QProcess::NotRunning) {
            p_.kill();
            p_.waitForFinished(5000);
        }
    }
    // Waits for its end: its exit code and what it printed.
    int fine(QString& uscita)
    {
        const bool finito = p_.waitForFinished(60000);
        uscita = QString::fromUtf8(p_.readAll());
        return finito && p_.exitStatus() == QProcess::NormalExit ? p_.exitCode() : -1;
    }
    QProcess& processo() { return p_; }

private:
    QProcess p_;
};

bool attendiFile(const QString& percorso, QProcess& p)
{
    for (int i = 0; i < 600 && !QFile::exists(percorso); ++i) {
        if (p.state() == QProcess::NotRunning) return false;
        QThread::msleep(50);
    }
    return QFile::exists(percorso);
}

TEST(ProgrammiSullaCartella, IlSecondoFiniscePrimaDiToccareUnFileEUnProgrammaUccisoNonBlocca)
{
    CartellaTemporanea tmp;
    const QString prog = tmp(QStringLiteral("prog"));
    cartellaUsata(tmp, QStringLiteral("prog"));
    ASSERT_TRUE(QDir().mkpath(tmp(QStringLiteral("annuale"))));
    const QString lock = unisci(prog, kNomeFileBlocco);

    // The first program works in the folder (its month dialog open) until it is killed.
    Programma primo(tmp, QStringLiteral("primo"), prog, {kOggi, QStringLiteral("wait 120000")});
    ASSERT_TRUE(attendiFile(lock, primo.processo())) << primo.processo().readAll().toStdString();
    // Its start-up goes on after the lock: the folder is taken as it stands once it holds still.
    QMap<QString, QString> prima = fotografia(tmp);
    for (int i = 0; i < 40; ++i) {
        QThread::msleep(250);
        const QMap<QString, QString> ora = fotografia(tmp);
        if (ora == prima) break;
        prima = ora;
    }

    QString uscita;
    Programma secondo(tmp, QStringLiteral("secondo"), prog, {kOggi, QStringLiteral("ended")});
    ASSERT_EQ(secondo.fine(uscita), 0) << uscita.toStdString();
    EXPECT_TRUE(uscita.contains(rigaMessaggio(messaggioCartellaInUso(prog)) + QStringLiteral("\n[end]\n")))
        << uscita.toStdString();
    // One message, and nothing changed: not a file of the folder, nor the lock of the first.
    EXPECT_EQ(uscita.count(QStringLiteral("[dialog]")), 1) << uscita.toStdString();
    EXPECT_EQ(fotografia(tmp), prima);

    // Killed, the first leaves its lock behind; the next start takes it over.
    primo.processo().kill();
    ASSERT_TRUE(primo.processo().waitForFinished(10000));
    ASSERT_TRUE(QFile::exists(lock));
    Programma terzo(tmp, QStringLiteral("terzo"), prog,
                    {kOggi, QStringLiteral("running"), QStringLiteral("check VELK_00_Mese visible=1"),
                     QStringLiteral("expectnot già in uso")});
    ASSERT_EQ(terzo.fine(uscita), 0) << uscita.toStdString();
    EXPECT_TRUE(uscita.contains(QStringLiteral("[result] ok"))) << uscita.toStdString();
    // At its end the lock goes with it.
    EXPECT_FALSE(QFile::exists(lock));
}

// A program killed between creating its lock file and writing its process id leaves an empty
// lock: a start right after it waits the few seconds that tell such a lock from a program that is
// starting, then takes it over.
TEST(ProgrammiSullaCartella, UnBloccoVuotoDiUnProgrammaUccisoNonFermaLAvvio)
{
    CartellaTemporanea tmp;
    const QString prog = tmp(QStringLiteral("prog"));
    cartellaUsata(tmp, QStringLiteral("prog"));
    ASSERT_TRUE(QDir().mkpath(tmp(QStringLiteral("annuale"))));
    const QString lock = unisci(prog, kNomeFileBlocco);
    ASSERT_TRUE(QFile(lock).open(QIODevice::WriteOnly));

    QString uscita;
    Programma dopo(tmp, QStringLiteral("dopo"), prog,
                   {kOggi, QStringLiteral("running"), QStringLiteral("check VELK_00_Mese visible=1"),
                    QStringLiteral("expectnot già in uso")});
    ASSERT_EQ(dopo.fine(uscita), 0) << uscita.toStdString();
    EXPECT_TRUE(uscita.contains(QStringLiteral("[result] ok"))) << uscita.toStdString();
    EXPECT_FALSE(QFile::exists(lock));
}

// The user the start runs as, and what puts it before the program: an unprivileged user
// (nobody) where this test runs as root, for whom the permissions of a folder count.
struct Utente {
    QStringList prima;
    QString motivoSalto;
};
Utente utenteSenzaPrivilegi()
{
    if (geteuid() != 0) return {};
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (setpriv.isEmpty()) return {{}, QStringLiteral("setpriv is missing: no unprivileged user to run the program as")};
    const QStringList prima = {setpriv, QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                               QStringLiteral("--clear-groups"), QStringLiteral("--")};
    // The program must be within that user's reach.
    QProcess prova;
    prova.start(setpriv, prima.mid(1) << QStringLiteral("test") << QStringLiteral("-x") << QStringLiteral(VELK_SCENARIO));
    if (!prova.waitForFinished(10000) || prova.exitCode() != 0)
        return {{}, QStringLiteral("the user nobody cannot run ") + QStringLiteral(VELK_SCENARIO)};
    return {prima, {}};
}

constexpr auto kSoloLettura = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                              QFile::ReadOther | QFile::ExeOther;
constexpr auto kTuttiScrivono = kSoloLettura | QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;

TEST(ProgrammiSullaCartella, UnaCartellaCheNonSiPuoScrivereFermaLAvvioENeDiceIlNome)
{
    const Utente utente = utenteSenzaPrivilegi();
    if (!utente.motivoSalto.isEmpty()) GTEST_SKIP() << utente.motivoSalto.toStdString();

    struct Caso {
        const char* nome;
        const char* soloLettura;  // the folder that the user may not write, relative to the test's folder
        const char* nominata;     // the folder the message names
    };
    const Caso casi[] = {
        {"cartella del programma", "prog", "prog"},
        {"deposito annuale", "annuale/VELK 2024 anno", "annuale/VELK 2024 anno"},
        {"cartella che deve contenere il deposito", "annuale", "annuale/VELK 2024 anno"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        CartellaTemporanea tmp;
        cartellaUsata(tmp, QStringLiteral("prog"));
        if (QLatin1String(c.soloLettura) != QLatin1String("annuale"))
            ASSERT_TRUE(QDir().mkpath(tmp(QStringLiteral("annuale/VELK 2024 anno"))));
        else
            ASSERT_TRUE(QDir().mkpath(tmp(QStringLiteral("annuale"))));
        // Every folder open to the user, but the one under test.
        QDirIterator it(tmp.path(), QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        QFile::setPermissions(tmp.path(), kTuttiScrivono);
        while (it.hasNext()) QFile::setPermissions(it.next(), kTuttiScrivono);
        ASSERT_TRUE(QFile::setPermissions(tmp(QLatin1String(c.soloLettura)), kSoloLettura));
        const QMap<QString, QString> prima = fotografia(tmp);

        QString uscita;
        Programma p(tmp, QStringLiteral("avvio"), tmp(QStringLiteral("prog")), {kOggi, QStringLiteral("ended")},
                    utente.prima);
        EXPECT_EQ(p.fine(uscita), 0) << uscita.toStdString();
        EXPECT_TRUE(uscita.contains(rigaMessaggio(messaggioCartellaNonScrivibile(tmp(QLatin1String(c.nominata)))) +
                                    QStringLiteral("\n[end]\n")))
            << uscita.toStdString();
        EXPECT_EQ(uscita.count(QStringLiteral("[dialog]")), 1) << uscita.toStdString();
        EXPECT_EQ(fotografia(tmp), prima);
        QFile::setPermissions(tmp(QLatin1String(c.soloLettura)), kTuttiScrivono);
    }
}

}  // namespace
}  // namespace velk
