#pragma once
// The details of the section ranking: for every ranked section its entrants band by band,
// with their points, each band's total and the section's total.

#include <QString>
#include <QStringList>

namespace velk {

// The blocks of the ranked sections as the window's list shows them: per section its title,
// an empty line, the heading, the lines of each band that has entrants, the total line.
// `sezioniOrdinate`: each ranked section's total line (name 1-20, club call 26-31) in
// ranking order; `dueCall`: the lines of "1-Sezioni con due call.sez". An entrant belongs
// to a section when the first 20 characters of their names agree exactly. Every entrant
// stands whole in the lines of their band: up to seven a line on a home band and fifteen
// on a microwave band, fewer where their calls or points would not fit, in as many lines
// as the band needs.
QStringList blocchiDettaglioSezioni(const QStringList& sezioniOrdinate, const QStringList& dueCall);

// "E-Dettaglio sezioni.sez" from the lines of the window's list: what follows the detail
// heading, without the empty lines.
QStringList fileDettaglioSezioni(const QStringList& righeLista);

}  // namespace velk
