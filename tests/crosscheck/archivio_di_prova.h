#pragma once
// The call archive as the tool that prepares it writes it: per record a signed 16-bit
// little-endian length, then the text in Windows-1252 with the codes of its first 18
// characters raised by the archive's shift.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "crosscheck/archivio_call.h"
#include "platform/files.h"

namespace velk::test {

// A record of `lunghezza` declared bytes followed by `byte` as they are (for damaged files).
inline QByteArray recordGrezzo(qint16 lunghezza, const QByteArray& byte)
{
    QByteArray r;
    r.append(char(quint16(lunghezza) & 0xFF));
    r.append(char(quint16(lunghezza) >> 8));
    return r + byte;
}

// The record of an entry: call and locator shifted, the rest as it is.
inline QByteArray recordArchivio(const QString& voce)
{
    QByteArray testo = codificaCp1252(voce);
    for (int p = 0; p < std::min<int>(int(testo.size()), kCaratteriVoceArchivio); ++p)
        testo[p] = char(static_cast<unsigned char>(testo[p]) + kSpostamentoArchivio);
    return recordGrezzo(qint16(testo.size()), testo);
}

inline QByteArray archivio(const QStringList& voci)
{
    QByteArray out;
    for (const QString& v : voci) out += recordArchivio(v);
    return out;
}

}  // namespace velk::test
