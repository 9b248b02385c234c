#pragma once
// The club-section search of the insertion panel: by canton name, club call, part of the
// section name or canton code, over the section table.

#include <QList>
#include <QString>
#include <QStringList>

namespace velk {

struct ListeMese;

struct RisultatoRicercaSezione {
    QStringList trovati;  // section names (canton-name search) or club calls
    QStringList cantoni;  // canton code of each hit, empty for the canton-name search
    QList<int> righe;     // 0-based table row of each hit
};

// Four passes over the section table in row order; the first pass that finds a row is the
// last one run. An empty text finds nothing.
RisultatoRicercaSezione cercaSezione(const QString& testo, const ListeMese& liste);

// The club call that "salva su log" may write for a hit: the call of the hit's table row,
// or the hit itself when it is a club call of the table; empty when the hit names no club
// call (a line "sezione sconosciuta", a section without a club station).
QString callClubDaSalvare(const QString& riga, int rigaTabella, const ListeMese& liste);

QString messaggioNessunCallClub(const QString& riga);

}  // namespace velk
