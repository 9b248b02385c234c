#pragma once
// The section scores over the bands: the band lines of the nine bands sorted by section,
// the two-call rule, the totals of the sections of the section table and their ranking.

#include <QString>
#include <QStringList>

namespace velk {

struct ListeMese;

// The band lines, each led by its section name, in ascending order of the whole line with
// letter case ignored: the lines of one section stand together, by call.
QStringList righeOrdinatePerSezione(const QStringList& righeBande);

// regola_due_call: the sorted lines whose section has, in the same category, a line of
// another call (the five microwave bands are the one category 5HB). Order kept; calls,
// codes and categories compared exactly.
QStringList regola_due_call(const QStringList& righeOrdinate);

struct ClassificaSezioni {
    QStringList voci;        // the lines kept by the two-call rule, sorted by section
    QStringList totali;      // the total line of each scored section, alphabetical
    QStringList classifica;  // "2-Classifica sezioni.sez": headings, then the ranking lines
    // Each ranked section's total line in upper case and ten blanks, in ranking order.
    QStringList sezioniOrdinate;
};

// The sections ranked from the band lines of the month: each entry kept by the two-call
// rule adds its points, unweighted, to the row of the section table whose club call is its
// section code (`punteggio_sezione`, reset first); the sections that scored are ranked by
// their total, highest first.
ClassificaSezioni classificaSezioni(const QStringList& righeBande, ListeMese& liste, const QString& mese);

}  // namespace velk
