#pragma once
// The trans-alpine run of the second map window, timed as plain code.

#include <QString>

namespace velk::banco {

// A 432 MHz month of `stazioni` entrants of `qso` QSOs each in a folder under `cartella`;
// every entrant clicked in turn on "Map 1" of the second map window, as its menu's help
// tells, `ripetizioni` times; prints the best run, its slowest click and the first click.
void misuraTransalpino(const QString& cartella, int stazioni, int qso, int ripetizioni);

}  // namespace velk::banco
