#include "platform/blocco_cartella.h"

#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryFile>

#include "platform/files.h"
#include "platform/paths.h"

namespace velk {

bool cartellaScrivibile(const QString& cartella)
{
    const QString c = risolvi(cartella);
    if (!QFileInfo(c).isDir()) return false;
    QTemporaryFile prova(unisci(c, QStringLiteral(".velk-prova-XXXXXX")));
    // The file goes when `prova` does: nothing stays behind.
    return prova.open();
}

BloccoCartella::BloccoCartella(const QString& cartella, int scadenzaMs)
    : percorso_(unisci(cartella, kNomeFileBlocco)), lock_(std::make_unique<QLockFile>(percorso_))
{
    lock_->setStaleLockTime(scadenzaMs);
}

BloccoCartella::~BloccoCartella() = default;

BloccoCartella::Esito BloccoCartella::prendi(int attesaMs)
{
    if (lock_->isLocked() || lock_->tryLock(attesaMs)) return Esito::preso;
    return lock_->error() == QLockFile::LockFailedError ? Esito::inUso : Esito::nonScrivibile;
}

void BloccoCartella::rilascia()
{
    lock_->unlock();
}

}  // namespace velk
