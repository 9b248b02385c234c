#pragma once
// The printouts of the absent stations, in "courier New": the list of the absent calls in two
// columns and the rebuilt log of one call with its theoretical scores; each leaves a copy of
// what it prints in the contest folder.

#include <QString>
#include <QStringList>
#include <vector>

#include "platform/stampa.h"

namespace velk {

// What the list prints: "Lista dei call assenti " and the month, a line of dashes, then the
// items in two columns: the first half (one more for an odd number, two more for an even
// one) on the left, the rest from the next print zone on.
QStringList righeStampaListaAssenti(const QStringList& lista, const QString& mese);

// The score and place of a band as its boxes show them.
struct PunteggioBandaStampato {
    QString banda;  // "144", "432", "1k3", "57H", "10H"
    QString punteggio;
    QString posizione;
};

// What the rebuilt log prints: three heading lines in 12 points (the call as shown, the
// contest and month, dashes) and the rest in 10 (the rebuilt lines, dashes, a line for each
// band whose score is not 0).
struct StampaLogAssente {
    QStringList intestazione;
    QStringList corpo;
};
StampaLogAssente righeStampaLogAssente(const QString& callMostrato, const QString& titolo, const QString& mese,
                                       const QStringList& righeLog, const std::vector<PunteggioBandaStampato>& punteggi);

// Writes the list to "call assenti.prn" and prints it. A failure of either is the result's
// error; the copy is written first.
EsitoStampa stampaListaAssenti(const QString& cartellaProgramma, const QString& cartellaTrofeo,
                               const QStringList& lista, const QString& mese);
// Prints the rebuilt log of `call`, then writes its lines to "<call>  log assente <month>.prn".
EsitoStampa stampaLogAssente(const QString& cartellaProgramma, const QString& cartellaTrofeo, const QString& call,
                             const QString& mese, const QStringList& righeLog, const StampaLogAssente& stampa);

}  // namespace velk
