#pragma once
// The probable correct call of a unique call: among the other stations' QSOs in the unique
// call's locator, the first whose worked call differs from it in one position only (one
// character changed, left out, or written as several), in the order of the band's library.

#include <QString>
#include <QStringList>

#include "crosscheck/qso_banda.h"

namespace velk {

// The lines of the other stations' library whose worked locator (columns 25-30 as they
// stand) is `locatore`, in order.
QStringList righeNelLocatore(const QStringList& righeAltri, const QString& locatore);

// The worked call (trimmed) of the first line that fits a one-position pattern of `call`;
// empty when none does. A first line that holds `call` itself fits too.
QString primoCallSimile(const QStringList& righeNelLocatore, const QString& call);

struct EsitoCallProbabile {
    int errore = 0;     // 0, or the error of reading the band's split or writing the work file
    QString file;       // the file of that error
    QString call;       // the unique call searched
    QString candidato;  // the call found, empty when none
    // What the checker is shown: the call found, unless it is the unique call itself.
    QString proposta() const;
};
// The search on the work files of the category: reads the other stations' split of the band
// (written by the unique-call check) and writes the lines of the locator to their own work
// file before the search.
EsitoCallProbabile cercaCallProbabile(const QString& cartella_programma, const QString& categoria, const QString& call,
                                      const QString& locatore);
// The same search on the other stations' lines that the unique-call check holds in memory and
// wrote to that split: the band's index gives the locator's lines without reading the band.
EsitoCallProbabile cercaCallProbabile(const QString& cartella_programma, const QString& categoria, const QString& call,
                                      const QString& locatore, const QsoAltri& altri);

}  // namespace velk
