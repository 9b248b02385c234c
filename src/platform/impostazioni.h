#pragma once
// Settings of the installation that the contest data do not hold: the addresses of the
// web sites (update check, look-ups). An empty address switches that feature off.
//
// A setting KEY is read from the environment variable VELK_<KEY in upper case> when it is
// set, else from the file "velk.conf" in the program folder (lines KEY=VALUE), else it is
// empty.

#include <QString>

namespace velk {

namespace chiave {
// Base address of the program's web site; the update check fetches
// "orvan/versione_orvan_velk.txt" below it.
inline const QString urlAggiornamento = QStringLiteral("update_url");
}  // namespace chiave

QString impostazione(const QString& cartellaProgramma, const QString& chiave);

}  // namespace velk
