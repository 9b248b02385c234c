#pragma once
// The annual rankings of generated years, timed as plain code.

#include <QString>

namespace velk::banco {

// The runs and sorts of a year of `stazioni` stations per category and month (and of
// `sezioni` sections), in folders under `cartella`; prints the times.
void misuraAnnuale(const QString& cartella, int stazioni, int sezioni, int ripetizioni);

}  // namespace velk::banco
