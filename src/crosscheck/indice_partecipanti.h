#pragma once
// What the checks look up in the month's entrants: for each category, the calls with the
// locator each declared, the calls as 12 columns, the lines holding a "/" and the last line of
// each call; for the whole month, the calls that sent a log. Made once for the list the
// program holds, not for every station.

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace velk {

struct IndicePartecipanti {
    struct Categoria {
        QSet<QString> conLocatore;          // the call without outer blanks, "\n", the locator (13-18)
        QSet<QString> calls;                 // the call's 12 columns
        std::vector<int> conBarra;           // the lines holding a "/", in order
        QHash<QString, int> ultimaPerCall;   // the call without trailing blanks: its last line
    };
    QHash<QString, Categoria> perCategoria;  // by columns 20-22
    QSet<QString> calls;                     // columns 1-12, every category
    QSet<QString> callsPuliti;               // the same without outer blanks

    const Categoria& categoria(const QString& codice) const;
};

// The index of the month's entrant lines `partecipanti` (call 1-12, locator 13-18, category
// 20-22).
std::shared_ptr<const IndicePartecipanti> indicePartecipanti(const QStringList& partecipanti);

}  // namespace velk
