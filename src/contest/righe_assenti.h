#pragma once
// The files of the absent stations (home calls worked in the month's logs that sent no log):
// the lists that every search rewrites in the contest folder, the rebuilt log of an absent
// call in "log Assenti", the copies of what is printed, and the layouts of their lines.

#include <QString>

namespace velk {

// The lists of a search, directly in the contest folder: every worked home call with its
// count, the absent ones, the absent ones least worked first and most worked first, and the
// list as the window shows it after the search.
QString fileCallLoggati(const QString& cartellaTrofeo);
QString fileCallAssenti(const QString& cartellaTrofeo);
QString fileMancantiCrescente(const QString& cartellaTrofeo);
QString fileMancantiDecrescente(const QString& cartellaTrofeo);
QString fileHbAssenti(const QString& cartellaTrofeo);
// The copy of the printed list: <trofeo>/call assenti.prn.
QString fileStampaAssenti(const QString& cartellaTrofeo);
// The rebuilt log of `call` for the month (the month label as it is, upper case):
// <trofeo>/log Assenti/<call>  log assente <month>.txt, and the copy of its printout
// <trofeo>/<call>  log assente <month>.prn; a "/" of the call is written "_".
QString fileLogAssente(const QString& cartellaTrofeo, const QString& call, const QString& mese);
QString fileStampaLogAssente(const QString& cartellaTrofeo, const QString& call, const QString& mese);

// A worked call with the number of library lines that name it: the call as the library holds
// it (12 characters), then the count in plain digits.
QString tracciatoCallContato(const QString& call12, int volte);
// The same item as the ordered lists hold it, 21 characters: its last three characters (the
// count, right-aligned while it is below 1000), six blanks and its first twelve (the call).
QString tracciatoAssenteOrdinato(const QString& callContato);
// The call of an ordered item: its columns 10 to 21 without blanks.
QString callDaAssenteOrdinato(const QString& voce);

// A QSO of an absent call as another station logged it, from a line of a QSO sum: "001", a
// blank, the band label (10), the logging station (the line's last 12 characters), the
// worked call (field 3) with nine blanks appended and cut to 12, the received locator
// (field 10) cut to 8 and without trailing blanks, five blanks, the points (field 11)
// without trailing blanks.
QString rigaLogAssente(const QString& etichettaBanda, const QString& rigaSommaQso);

}  // namespace velk
