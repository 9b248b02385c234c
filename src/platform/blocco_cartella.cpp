#include "platform/blocco_cartella.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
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

void BloccoCartella::togliBloccoVuoto()
{
    // A lock file begins with its holder's process id; without one it cannot tell whether
    // its holder runs, and only its age can.
    const auto vuotoEVecchio = [this] {
        QFile f(percorso_);
        if (!f.open(QIODevice::ReadOnly)) return false;
        bool numero = false;
        const qint64 pid = f.readLine(64).trimmed().toLongLong(&numero);
        if (numero && pid > 0) return false;
        const qint64 eta = QFileInfo(percorso_).lastModified().msecsTo(QDateTime::currentDateTimeUtc());
        return std::abs(eta) > kScadenzaBloccoVuotoMs;
    };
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
    for (;;) {
        togliBloccoVuoto();
        // A wait looks again now and then whether an empty lock has grown old enough.
        const qint64 resto = std::clamp<qint64>(attesaMs - orologio.elapsed(), 0, 1000);
        if (lock_->tryLock(int(resto))) return Esito::preso;
        if (lock_->error() != QLockFile::LockFailedError) return Esito::nonScrivibile;
        if (orologio.elapsed() >= attesaMs) return Esito::inUso;
    }
}

void BloccoCartella::rilascia()
{
    lock_->unlock();
}

}  // namespace velk
