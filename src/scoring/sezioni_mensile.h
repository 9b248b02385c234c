#pragma once
// The monthly section ranking as the window shows it and as the month keeps it: the scored
// entries, the ranking with the calls of each section, the list of the home sections and
// their copy for the annual store.

#include <QString>
#include <QStringList>

namespace velk {

// The lines that show the ranking in the window's list.
QStringList visualizzazioneClassificaSezioni(const QStringList& classifica);

struct FileMensiliSezioni {
    QStringList dueCall;       // "1-Sezioni con due call.sez", one line per scored entry
    QStringList mensile;       // "D-Classifica mensile sezioni.sez"
    QStringList selezionate;   // the ranking lines of the sections whose club call begins with H, renumbered
    QStringList annualeDuno;   // "Classifica annuale DUNO.txt": headings and `selezionate`
    QStringList copiaAnnuale;  // the month's copy for the annual store
};
// `classifica`: "2-Classifica sezioni.sez"; `voci`: the entries kept by the two-call rule,
// sorted by section. A section's calls are the calls of the entries whose section name
// agrees with the ranked name in its first 20 characters, each once.
FileMensiliSezioni fileMensiliSezioni(const QStringList& classifica, const QStringList& voci, const QString& mese);

// The question before the month's copy in the annual store is replaced.
QString domandaSostituisciSezioni();

}  // namespace velk
