#include "platform/blocco_cartella.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QThread>
#include <algorithm>
#include <unistd.h>

#include "platform/files.h"
#include "platform/paths.h"

namespace velk {

int provaScritturaCartella(const QString& cartella)
{
    const QString c = risolvi(cartella);
    const QFileInfo fi(c);
    if (!fi.isDir()) return fi.exists() ? err::accesso_percorso : err::percorso_non_trovato;
    // An empty file can still be made on a full disk: the probe holds a few bytes, and its
    // write, sync and close are checked like every rewrite's.
    // Named as a rewrite's temporary file, so that one left by a program stopped here goes at
    // the next start.
    const QString prova = nomeTemporaneo(unisci(c, QStringLiteral(".velk-prova")));
    const int e = scriviByte(prova, QByteArrayLiteral("VELK\r\n"));
    if (e == err::nessuno) cancellaFile(prova);
    return e;
}

bool cartellaScrivibile(const QString& cartella)
{
    return provaScritturaCartella(cartella) == err::nessuno;
}

BloccoCartella::BloccoCartella(const QString& cartella, int scadenzaMs)
    : percorso_(unisci(cartella, kNomeFileBlocco)), lock_(std::make_unique<QLockFile>(percorso_))
{
    lock_->setStaleLockTime(scadenzaMs);
}

BloccoCartella::~BloccoCartella() = default;

namespace {
// How long ago the lock file `percorso` was last changed, when it names no process (its holder
// was killed before it wrote its id, or is writing it now); -1 when it names one or is not
// there.
qint64 etaBloccoSenzaProcesso(const QString& percorso)
{
    // A lock file begins with its holder's process id; without one it cannot tell whether
    // its holder runs, and only its age can.
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    bool numero = false;
    const qint64 pid = f.readLine(64).trimmed().toLongLong(&numero);
    if (numero && pid > 0) return -1;
    return std::abs(QFileInfo(percorso).lastModified().msecsTo(QDateTime::currentDateTimeUtc()));
}
}  // namespace

void BloccoCartella::togliBloccoVuoto()
{
    const auto vuotoEVecchio = [this] { return etaBloccoSenzaProcesso(percorso_) > kScadenzaBloccoVuotoMs; };
    if (!vuotoEVecchio()) return;
    // Two programs that find it at once: one removes it, under the same guard that the lock
    // takes to remove the lock of a process that has ended, and looks again first.
    QLockFile rimozione(percorso_ + QStringLiteral(".rmlock"));
    if (rimozione.tryLock(0) && vuotoEVecchio()) QFile::remove(percorso_);
}

BloccoCartella::Esito BloccoCartella::prendi(int attesaMs)
{
    if (lock_->isLocked()) return Esito::preso;
    QElapsedTimer orologio;
    orologio.start();
    // However short the wait asked for, a lock that names no process is waited for until it
    // names one (a program starting) or is old enough to be taken over (a program killed before
    // it wrote its id): else a start right after such a kill would be refused for nothing.
    const qint64 limiteSenzaProcesso = qint64(std::max(attesaMs, 0)) + kScadenzaBloccoVuotoMs + 1000;
    for (;;) {
        togliBloccoVuoto();
        // A wait looks again now and then whether an empty lock has grown old enough.
        const qint64 resto = std::clamp<qint64>(attesaMs - orologio.elapsed(), 0, 1000);
        if (lock_->tryLock(int(resto))) return Esito::preso;
        if (lock_->error() != QLockFile::LockFailedError) return Esito::nonScrivibile;
        if (orologio.elapsed() < attesaMs) continue;
        const qint64 eta = etaBloccoSenzaProcesso(percorso_);
        if (eta < 0 || orologio.elapsed() >= limiteSenzaProcesso) return Esito::inUso;
        QThread::msleep(ulong(std::clamp<qint64>(kScadenzaBloccoVuotoMs - eta + 10, 10, 100)));
    }
}

void BloccoCartella::rilascia()
{
    lock_->unlock();
}

}  // namespace velk
