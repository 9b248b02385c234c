#pragma once
// The searches of a unique call or a doubtful locator in the month's logs (the total QSO
// libraries of every category), in the call archive and in the library of earlier months,
// and the presence count that ranks the calls found in one locator. Each returns the lines
// it lists, in the order of the walk, for the cross-check window to add to its lists.
//
// Here a text "contains" another when the other occurs anywhere in it; an empty text is
// contained in every text.

#include <QString>
#include <QStringList>

namespace velk {

struct ListeMese;

// A library line as the result lists show it: the worked locator (25-30), four blanks, the
// worked call (13-24, so characters 11-22 here), the first ten characters of the owner.
QString rigaElenco(const QString& rigaLibreria);

// Every QSO of the other logs of the month with a station in `locatore`: the lines of the
// total libraries whose owner is not `call_esaminato` (held with "_" or "/") and that
// contain the locator.
QStringList qsoNelLocatore(const ListeMese& liste, const QString& call_esaminato, const QString& locatore);

// The participant lines of a category that resemble `call`: those whose call equals it,
// then those that contain its last three characters; three lines each (a line of 33 "-",
// the heading and the participant line behind a blank).
QStringList partecipantiSimili(const QStringList& partecipanti, const QString& call);

// One presence line per run of adjacent result lines with the same call (characters 11-22),
// in list order: the first 22 characters of the run's last line, "presenze " and the length
// of the run (from character 32 of a whole line).
QStringList presenzeCall(const QStringList& righeElenco);
// The presence lines by their number, most first, by the exchange sort the lists always
// used (equal numbers are never exchanged with each other directly).
QStringList ordinaPresenze(QStringList presenze);

// The QSOs of the month that hold both texts (the first two characters of the unique call
// and the locator's square), wherever they stand in the line.
QStringList qsoConCallEQuadrato(const ListeMese& liste, const QString& inizioCall, const QString& quadrato);

// Archive entries that look like the call of a locator doubt: the last four characters in
// a call written with "/", then the last three in a call without; each behind 12 blanks so
// that call and locator stand where a library line has them.
QStringList archivioCallSimili(const QStringList& archivio, const QString& call);

// The stations located in the square of a locator doubt: the archive entries (behind 12
// blanks) and the first 36 characters of the entries of the library of earlier months,
// between a heading and a closing line.
QStringList stazioniNelQuadrato(const ListeMese& liste, const QString& quadrato);

}  // namespace velk
