#pragma once
// The contest date of a category: the built-in calendar that proposes it, and the small
// date file in the category folder that keeps it for the month.

#include <QString>

namespace velk {

// The calendar's proposal for category `C` in the contest month: the code, a blank and the
// date (year, month, day, two digits each) in the contest year; empty for a month or a code
// it does not know.
// The month is recognised when `mese_contest` equals the month name, a blank and
// `anno_contest`; the code is compared exactly.
QString dataPropostaCalendario(const QString& mese_contest, const QString& anno_contest, const QString& C);

// The contest date file of category `C`: "<C> data contest.dat" in the category folder.
QString percorsoDataContest(const QString& cartella_trofeo, const QString& C);

// Reads the date file: `data_contest` becomes the last six characters of its last line
// (the whole line when shorter), and keeps its value when the file has no line.
// Returns 0 or the error number (53 when the file is missing).
int leggiDataContest(const QString& percorso, QString& data_contest);

// Writes the user's answer, in upper case, as the only line of the date file.
int scriviDataContest(const QString& percorso, const QString& risposta);

QString promptDataContest(const QString& C);
QString titoloDataContest();
// What the reader says when the date file cannot be written.
QString messaggioDataContestNonScritta(const QString& percorso, int errore);

}  // namespace velk
