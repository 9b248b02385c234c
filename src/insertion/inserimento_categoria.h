#pragma once
// The files of a category that the insertion of a log appends to: the monthly ranking, the
// QSO libraries, the entrants and the section entrants.

#include <QString>
#include <QStringList>

namespace velk {

struct LogInLettura;
struct VariabiliPrg;

// The station line of the log just read.
QString rigaClassifica(const LogInLettura& l);
// The monthly ranking file of the log's category.
QString fileClassifica(const VariabiliPrg& p);

// Appends the log to every file of its category. Returns 0 or the error number of the first
// write that failed.
int scriviLogNellaCategoria(const VariabiliPrg& p, const QStringList& records);

}  // namespace velk
