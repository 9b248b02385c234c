#pragma once
// The save of a checked band ranking ("ordina/save"): the list written back to its file,
// sorted by final score, and what the save tells the window and the main window; and the
// spare copy that the score update of a station keeps.

#include <QString>
#include <QStringList>

namespace velk {

struct ClassificaSalvata {
    int errore = 0;       // 0, or the error number of the write (the file is then unchanged)
    QStringList voci;     // the list after the save: item k ends "          (" and k
    // Every station carries a check result (columns 90-97 not blank): the bonus may follow.
    bool tuttiControllati = false;
};

// Writes the items of the list (item 0 the header) to `percorso` sorted on the final score,
// station lines cut to 122 characters, through one rewrite of the file.
ClassificaSalvata salvaClassifica(const QStringList& voci, const QString& percorso);

// The category whose bonus is to be computed again after the save of the ranking named
// `nomeFile` of `mese_contest` (the microwave bands share "5HB"); empty for a ranking that
// sets none.
QString bonusDaEseguireDopo(const QString& nomeFile, const QString& mese_contest);

// The spare copy of the ranking beside it ("<ranking>_scorta"): the items cut to 122
// characters and an empty last line. Returns 0 or the error number.
QString percorsoCopiaScorta(const QString& classifica);
int scriviCopiaScorta(const QString& classifica, const QStringList& voci);

}  // namespace velk
