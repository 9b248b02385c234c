#pragma once
// The month of the workbook tests: monthly ranking files written with the ranking-line
// writer, as the insertion, the cross-check and the bonus step leave them, the contest date
// files and the overall microwave text.

#include <QString>
#include <QStringList>

namespace velk::test {

// A station line. `n` numbers the station (call "HB9" and three letters for a home
// category, "DL1" and three letters for a foreign one); the scores fall with n. `classe` is
// the power class ("H", "L" or a blank); `completa`: the cross-check and the bonus step have
// run (142 characters); otherwise the line is as the insertion wrote it (122 characters).
QString rigaStazione(const QString& prefisso, int n, const QString& classe = QStringLiteral(" "),
                     bool completa = true);

// The monthly ranking of a category: the header and `righe`.
void scriviClassifica(const QString& trofeo, const QString& codice, const QString& mese, const QStringList& righe);
// `stazioni` complete lines; on 144 and 432 MHz the power class alternates H, L, H, ...
QStringList stazioni(const QString& codice, int quante);

// The overall microwave text with `quante` stations; with `punti76`, station k has
// punti76 - 1000 k points on 76 GHz.
QStringList testoOverall(int quante, int punti76 = 0);

// The month of the tests, MARZO 2024: every category of 50 MHz to 76 GHz with a few
// stations (the 2HB ranking with 60), the 4EC, 57H, 24H, 47H and 76H rankings missing, a
// 1HB ranking with one station whose bonus is missing, the one 10H station without its
// bonus, the overall text with three stations, and the contest date of 2HB.
// `conIncompleti` false: every ranking complete, as the end-to-end month has it.
void scriviMeseDiProva(const QString& trofeo, bool conIncompleti = true);

// The contest date files of a month whose contests fall on different days, every category
// on its own: 1EC 4 March 2024, 1HB 5, 2HB 6, 2EC 7, 3HB 12, 3EC 13, 4HB 19, 23H 26, 10H 27.
void scriviDateContestDiverse(const QString& trofeo);

// A band statistics file as the band statistics write it, for the band `codice` (1HB, 2HB,
// 3HB, 4HB) of the month of the tests: 30 logs, 12345 QSOs, the longest QSO of 1080 km
// from JN36DK (HB9ABC) to IO91AB (G4XYZ), 1234567 km in all, 120 calls on air (40 foreign,
// 80 home) in 6 countries, the worked squares JN36, JN37, JN45, JN46, JN47, JO30 and IN53, 55
// locators, the calls on air and logs of the nine home areas (area n: 10 + n on air, n logs),
// and per square of JN the logs from it and the QSOs with it.
QStringList righeStatistica(const QString& codice);
// The four files in their category folders.
void scriviStatistiche(const QString& trofeo);

// The end-to-end month as the scenario copies it into the contest folder: tests/workbooks/dati.
QString datiScenario();
inline const QString kMeseProva = QStringLiteral("MARZO 2024");
inline const QString kMeseInglese = QStringLiteral("March 2024");

}  // namespace velk::test
