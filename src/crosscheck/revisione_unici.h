#pragma once
// The evidence that the review of one unique call gathers for the checker: the calls of the
// other logs that look like it, the other stations' QSOs in its locator, its occurrences in
// other bands, what the entrants declared, what the call archive holds, its presences and
// whether a home call lacks its digit. Each piece is computed here from the data in memory
// (or the lines of a file already read); the window shows it.

#include <QString>
#include <QStringList>
#include <optional>

#include "crosscheck/stato_controllo.h"

namespace velk {

// ---- the similar calls -----------------------------------------------------------------------

// The first of six passes over the other logs' QSOs that finds any line: (1) a worked call
// that contains the unique call; (2) one with its first two and last two characters, in the
// same locator; (3) one that contains its last three characters, in the same locator, or (4)
// anywhere; (5) one with its characters 2-4, or (6) its first four, in the same locator.
struct CascataSimili {
    int passata = 0;      // the pass that matched, 0 when none did
    QStringList righe;    // the first 36 characters of each matching line (and the arrow after pass 1)
    QString testo;        // the part of the call that found them
    bool rossa = false;   // passes 1 and 2 are the strong ones
};
CascataSimili cascataSimili(const QsoAltri& altri, const QString& call, const QString& locatore);

// ---- the QSOs in the locator and in other bands -----------------------------------------------------

// The other logs' QSOs with a station in `locatore`: worked locator, four blanks, worked
// call (12), the owner's first ten characters and " *".
QStringList qsoNelLocatoreUnico(const QsoAltri& altri, const QString& locatore);

// The call's QSOs in the month's total libraries (every category): from the second to the
// ninth, those of another category than `categoria` (locator, four blanks, call, category).
struct AltreBande {
    int volte = 0;  // all the QSOs that hold the call
    QStringList righe;
};
AltreBande presenzeInAltreBande(const QStringList& libreria_totale, int numero, const QString& call,
                                const QString& categoria);

// ---- the entrants ---------------------------------------------------------------------------------

// The call whose log a "/" call stands for: with one "/" at position p the part after it
// (at most 12 characters) when p is below 5, else the part before it; with two, the part
// between them; with more, none.
std::optional<QString> callBase(const QString& call);

// The notice on the entrants of `categoria` whose line contains the call (or, for a call
// with "/", its base call): the last such line; empty when none.
struct NotaPartecipante {
    QString testo;
    bool trovato = false;
    bool base = false;  // found through the base call
};
NotaPartecipante notaPartecipante(const QStringList& partecipanti, int numero, const QString& call,
                                  const QString& categoria);

// The home category of a lower band with its foreign one, and the other way round; none for
// the other categories.
std::optional<QString> categoriaCompagna(const QString& categoria);

// The notice on an entrant of `codice` read from its entrants file: the last line of that
// category that contains the call; none when no line does.
std::optional<QString> notaPartecipanteBanda(const QStringList& righeFile, const QString& codice, const QString& call);

// ---- the call archive -----------------------------------------------------------------------------

// The entries whose call is the unique call, each followed by "  Data base Interno".
QStringList archivioEsatto(const QStringList& archivio, const QString& call);
// The entries whose call contains the unique call, each behind eight blanks.
QStringList archivioSimili(const QStringList& archivio, const QString& call);

// ---- the call itself -----------------------------------------------------------------------------

// The other logs' QSOs whose worked call is `call`.
int presenzeCallUnico(const QsoAltri& altri, const QString& call);
// A home call ("HB", "HE") without any digit and without "/".
bool mancaNumero(const QString& call);
// The message of a worked locator of a wrong form.
QString messaggioLocatoreErratoUnico(const QString& locatore);

}  // namespace velk
