#pragma once
// The files that only the statistics window writes (no other part of the program reads
// them): its lists of countries and of calls of unknown prefix per category, the QSO
// statistics and entrants of a category for the month, the lists of what is on air.

#include <QString>

namespace velk {

// <trofeo>/<code>/TUTTI I COUNTRY velk.est: the countries and call areas of a band.
QString fileTuttiICountry(const QString& cartellaTrofeo, const QString& codice);
// <trofeo>/<code>/altri.est: the calls whose prefix no table knows, appended at each run.
QString fileAltriEst(const QString& cartellaTrofeo, const QString& codice);
// <trofeo>/<cat> Statistica_<month>.txt and <trofeo>/<cat> Partecipanti_<month>.ese, the
// month in lower case: the QSO statistics of a category and its entrants.
QString fileStatisticaQsoMese(const QString& cartellaTrofeo, const QString& categoria, const QString& mese);
QString filePartecipantiMese(const QString& cartellaTrofeo, const QString& categoria, const QString& mese);

}  // namespace velk
