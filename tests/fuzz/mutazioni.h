#pragma once
// What the fuzz run does to a log before the program sees it: damaged bytes, cut files, lines
// and calls far too long, foreign line ends, bytes that Windows-1252 leaves undefined, path
// characters in the fields, thousands of records, header keys twice, a byte-order mark, the
// text saved as UTF-8, and file names that a careless or hostile sender might choose.
//
// A log carries a token line of its own (a remark), so that it can be found again wherever
// the program puts it; no mutation touches that line, so a log whose token is gone was lost.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

#include "casuale.h"

namespace velk::fuzz {

using generatore::Casuale;

enum class Mutazione {
    byteInvertiti,       // a few bits or bytes changed at random places
    troncato,            // the file cut at a random byte
    rigaEnorme,          // a line of thousands to hundreds of thousands of bytes
    senzaFine,           // the "[END;" line left out
    soloCr,              // every line ended by CR alone
    soloLf,              // every line ended by LF alone
    byteNonDefiniti,     // bytes that Windows-1252 does not define (0x81, 0x8D, 0x8F, 0x90, 0x9D), now and then NUL
    callLunghissimo,     // the own call or a worked call of hundreds of characters
    separatoriNeiCampi,  // ";" "/" "\" ".." put into header values and record fields
    migliaiaDiRecord,    // thousands of QSO records
    chiaviDoppie,        // a header key (or the records line, or the end line) twice
    bom,                 // a UTF-8 byte-order mark before the first line
    testoUtf8,           // accented words in a header value, the whole text saved as UTF-8
};
inline constexpr int kNumeroMutazioni = int(Mutazione::testoUtf8) + 1;
// The mutations before the encodings: the draw that picks among them is the one of the
// earliest runs (the encodings have a draw of their own).
inline constexpr int kNumeroMutazioniPrime = int(Mutazione::chiaviDoppie) + 1;

// The name the run's report gives a mutation ("byte_invertiti", ...).
QString nomeMutazione(Mutazione m);

// The token line of a log: `gettone` alone on its line, CR LF after it.
QByteArray rigaGettone(const QByteArray& gettone);

// The log `log` (Windows-1252 bytes, lines ended by CR LF, the token line among them) after
// `m`. The token line comes out whole, on a line of its own.
QByteArray muta(const QByteArray& log, Mutazione m, const QByteArray& gettone, Casuale& caso);

// A file name for a received log that a sender might send: blanks, a leading dot or dash,
// path characters that this system allows in a name, very long names, letters outside ASCII,
// no extension or a doubled one, control characters. `nome` is the ordinary name. The
// result is a valid name on this system (no "/", no NUL, at most 255 bytes).
QString nomeOstile(const QString& nome, Casuale& caso);

}  // namespace velk::fuzz
