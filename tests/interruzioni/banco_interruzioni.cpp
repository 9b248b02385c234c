/*
 * Implements the kill bench. It works in one temporary working folder and prepares each run folder
 * there with corsa, optionally copied from an earlier run. esegui then writes the scenario file
 * and starts the scenario runner with a controlled environment, adding the killer when asked. It
 * reads back the output and how the runner ended. Two helpers spread runs over threads and choose
 * the operations before which to kill.
 */
#include "banco_interruzioni.h"

#include "disco_piccolo.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <atomic>
#include <thread>

namespace velk::test {

QString EsitoScenario::coda(int righe) const
{
    QStringList r = uscita.split(QLatin1Char('\n'));
    while (!r.isEmpty() && r.last().isEmpty()) r.removeLast();
    return r.mid(std::max<qsizetype>(0, r.size() - righe)).join(QLatin1Char('\n'));
}

namespace {

QString radiceDiLavoro()
{
    // Uses /dev/shm only when it is a writable directory, otherwise the system temp folder.
    const QFileInfo shm(QStringLiteral("/dev/shm"));
    return shm.isDir() && shm.isWritable() ? shm.filePath() : QDir::tempPath();
}

}  // namespace

// QTemporaryDir replaces the XXXXXX with unique characters; a failure to create it is reported
// without stopping the test.
CartellaDiLavoro::CartellaDiLavoro() : dir_(radiceDiLavoro() + QStringLiteral("/velk-interruzioni-XXXXXX"))
{
    EXPECT_TRUE(dir_.isValid()) << dir_.errorString().toStdString();
}

Corsa BancoInterruzioni::corsa(const QString& nome, const Corsa* da) const
{
    Corsa c{tmp(nome)};
    // Anything left from an earlier run of the same name is removed first, so every run starts
    // from the copy alone.
    QDir(c.cartella).removeRecursively();
    QDir().mkpath(c.segni());
    if (da) {
        copiaAlbero(da->prog(), c.prog());
        copiaAlbero(da->annuale(), c.annuale());
    } else {
        QDir().mkpath(c.prog());
        QDir().mkpath(c.annuale());
    }
    return c;
}

EsitoScenario BancoInterruzioni::esegui(const Corsa& c, const QString& nome, const QStringList& righe, long uccidiPrima,
                                        bool registra) const
{
    QStringList testo;
    // The loop takes each line by value, so replacing $SEGNI leaves `righe` untouched.
    for (QString r : righe) testo << r.replace(QStringLiteral("$SEGNI"), c.segni());
    const QString scenario = c.cartella + QLatin1Char('/') + nome + QStringLiteral(".scn");
    {
        QFile f(scenario);
        if (f.open(QIODevice::WriteOnly)) f.write(testo.join(QLatin1Char('\n')).toUtf8() + '\n');
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("VELK_ANNUAL_ROOT"), c.annuale());
    // The update URL and the test date are removed so that values set in the test's own
    // environment do not reach the runner.
    env.remove(QStringLiteral("VELK_UPDATE_URL"));
    env.remove(QStringLiteral("VELK_TODAY"));
    // The killer is added only when there is a kill point or a list to record.
    if (uccidiPrima > 0 || registra) {
        Uccisione u;
        u.cartelle = {c.prog(), c.annuale()};
        u.prima = uccidiPrima;
        if (registra) u.registro = c.registro();
        u.segni = c.segni();
        env = conUccisore(env, u);
    }
    QProcess p;
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(c.cartella);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral(VELK_SCENARIO), {c.prog(), scenario});
    EsitoScenario e;
    // After 180 s the runner is killed; the result keeps ucciso false and codice -1, so riuscito
    // is false.
    if (!p.waitForFinished(180000)) {
        p.kill();
        p.waitForFinished();
        e.uscita = QString::fromLocal8Bit(p.readAll()) + QStringLiteral("\n(no end in 180 s: stopped)");
        return e;
    }
    e.uscita = QString::fromLocal8Bit(p.readAll());
    // A crash exit counts as the killer's work and sets codice to -1; otherwise codice is the
    // runner's exit code.
    e.ucciso = p.exitStatus() == QProcess::CrashExit;
    e.codice = e.ucciso ? -1 : p.exitCode();
    return e;
}

void inParallelo(int quanti, const std::function<void(int)>& lavoro)
{
    // Half the machine: the other tests of the suite run beside these.
    const int fili = std::clamp(QThread::idealThreadCount() / 2, 1, 6);
    std::atomic<int> prossimo{0};
    std::vector<std::thread> t;
    for (int k = 0; k < std::min(fili, quanti); ++k)
        t.emplace_back([&] {
            // The shared atomic counter hands each index to exactly one thread; with quanti 0 no
            // thread is started.
            for (int i; (i = prossimo++) < quanti;) lavoro(i);
        });
    for (std::thread& x : t) x.join();
}

std::vector<long> puntiDiUccisione(const std::vector<OperazioneFile>& passo, const std::vector<OperazioneFile>& tutte,
                                   int sparsi)
{
    std::vector<long> punti;
    for (const OperazioneFile& o : passo) punti.push_back(o.numero);
    std::vector<long> resto;
    for (const OperazioneFile& o : tutte)
        if (std::find(punti.begin(), punti.end(), o.numero) == punti.end()) resto.push_back(o.numero);
    for (int k = 0; k < sparsi && !resto.empty(); ++k) {
        // Takes the middle of each of `sparsi` equal slices of the rest: with 10 remaining numbers
        // and sparsi 2, indices 2 and 7 are picked; numbers already chosen are not added twice.
        const long n = resto[size_t((2 * k + 1) * resto.size() / size_t(2 * sparsi))];
        if (std::find(punti.begin(), punti.end(), n) == punti.end()) punti.push_back(n);
    }
    std::sort(punti.begin(), punti.end());
    return punti;
}

}  // namespace velk::test
