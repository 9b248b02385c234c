/*
 * Helpers for the full-disk tests and for copying fixture trees. DiscoPiccolo mounts a 32 MB tmpfs
 * on a folder for as long as it lives, reports its free space and fills it up to a chosen margin.
 * discoPiccoloNonDisponibile probes whether such a mount can be made here, and
 * fileNominatoDalDiscoPieno pulls the file name out of a single full-disk message. copiaAlbero
 * copies a tree and keeps each file's mode.
 */
#include "disco_piccolo.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include "platform/paths.h"

namespace velk::test {

DiscoPiccolo::DiscoPiccolo(const QString& cartella) : cartella_(cartella)
{
    QDir().mkpath(cartella);
    // A failed mount leaves montato_ false and keeps strerror's text in errore, to give as the
    // reason for skipping.
    if (::mount("tmpfs", QFile::encodeName(cartella).constData(), "tmpfs", 0, "size=32m,mode=0755") == 0) montato_ = true;
    else errore = QString::fromLocal8Bit(std::strerror(errno));
}

DiscoPiccolo::~DiscoPiccolo()
{
    // MNT_DETACH unmounts lazily, so a file still open inside does not block the unmount.
    if (montato_) ::umount2(QFile::encodeName(cartella_).constData(), MNT_DETACH);
}

qint64 DiscoPiccolo::libero() const
{
    struct statvfs s {};
    // Space left to an unprivileged writer is the available blocks times the fragment size; -1
    // when statvfs fails.
    return ::statvfs(QFile::encodeName(cartella_).constData(), &s) == 0 ? qint64(s.f_bavail) * qint64(s.f_frsize) : -1;
}

bool DiscoPiccolo::riempi(const QString& nome, qint64 resta) const
{
    QFile f(unisci(cartella_, nome));
    if (!f.open(QIODevice::WriteOnly)) return false;
    const QByteArray blocco(64 * 1024, 'x');
    // Writes 64 KiB blocks, the last one cut short, until only resta bytes stay free: with 100 KiB
    // free and resta of 30 KiB it writes 64 KiB, then 6 KiB.
    for (qint64 n = libero() - resta; n > 0; n -= blocco.size())
        if (f.write(blocco.constData(), std::min<qint64>(n, blocco.size())) < 0) return false;
    return f.flush();
}

QString discoPiccoloNonDisponibile(const QString& provaIn)
{
    // Without root no mount is attempted at all.
    if (::geteuid() != 0) return QStringLiteral("mounting a small tmpfs for the full disk needs root");
    const DiscoPiccolo prova(provaIn);
    if (!prova.montato()) return QStringLiteral("cannot mount a tmpfs here: ") + prova.errore;
    return {};
}

QString fileNominatoDalDiscoPieno(const QStringList& testi)
{
    // A name is returned only when there is exactly one message, and it is the text between "File:
    // " and " (disco pieno)" on a line that ends with a carriage return or with the text.
    static const QRegularExpression riga(QStringLiteral("\r File: ([^\r]+) \\(disco pieno\\)(\r|$)"));
    if (testi.size() != 1) return {};
    const QRegularExpressionMatch m = riga.match(testi.front());
    return m.hasMatch() ? m.captured(1) : QString();
}

void copiaAlbero(const QString& da, const QString& a)
{
    QDir().mkpath(a);
    QDirIterator it(da, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    const QDir radice(da);
    while (it.hasNext()) {
        const QString p = it.next();
        const QString dest = a + QLatin1Char('/') + radice.relativeFilePath(p);
        if (it.fileInfo().isDir()) QDir().mkpath(dest);
        else {
            QDir().mkpath(QFileInfo(dest).absolutePath());
            // The copy keeps the file's mode: a read-only copy of the annual store is part of what
            // a run leaves. (Qt's copy gives root the write bit that root's access has.)
            QFile::copy(p, dest);
            struct stat st {};
            if (::stat(QFile::encodeName(p).constData(), &st) == 0)
                ::chmod(QFile::encodeName(dest).constData(), st.st_mode & 07777);
        }
    }
}

}  // namespace velk::test
