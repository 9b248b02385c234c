#pragma once
// The unique calls of the examined station: its QSOs whose worked call the other logs of the
// band do not confirm. Three passes over the station's QSOs, in QSO order each: calls that
// no other log holds (or holds only with a portable suffix), calls that one other QSO alone
// confirms with the same locator, and the first QSO of a call that the checker names as
// wrong. The entries are the lines of the list Call_unici.

#include <QString>
#include <QStringList>
#include <optional>

#include "crosscheck/libreria_banda.h"
#include "crosscheck/stato_controllo.h"

namespace velk {

// The band joined again and split into the unique-call check's own work files (the examined
// station's lines, every other station's), the tables in memory refilled from them (the other
// stations' as the band's index without the examined station, or as a table of their own).
EsitoLibreriaBanda preparaLibreriaUnici(const QString& cartella_programma, const QString& cartella_trofeo,
                                        const QString& categoria, const QString& call_esaminato, QsoBanda& esaminati,
                                        QsoAltri& altri);
EsitoLibreriaBanda preparaLibreriaUnici(const QString& cartella_programma, const QString& cartella_trofeo,
                                        const QString& categoria, const QString& call_esaminato, QsoBanda& esaminati,
                                        QsoBanda& altri);

// The message of a failed preparation: a missing library split, another missing file, or
// the unexpected error with the step it happened in.
QString messaggioErroreUnici(int errore, int passo, const QString& versione_puntata, const QString& file = {});

// The filters of the unique-call list (the checker's options).
struct FiltriUnici {
    bool nascondiDatabase = false;     // a call the archive holds with this locator
    bool nascondiConLog = false;       // a call that sent a log this month
    bool nascondiDuePresenze = false;  // one confirmation is enough: the second pass lists nothing
};

// The marks of the passes, after the QSO's number.
inline const QString kMarcaPortatile = QStringLiteral("  / forse portatile ? ");
inline const QString kMarcaPocheConferme = QStringLiteral("  < 3 questo call ha meno di 3 presenze");

// An entry: the QSO's library line padded and cut to 35 characters, a blank, the QSO's
// number (its row from 1) and the mark of its pass.
QString voceUnico(const QString& rigaLibreria, int numero, const QString& marca = {});

struct EsitoUnici {
    QStringList voci;  // first pass, second pass, third pass; each in QSO order
    int qsoForzato = 0;  // the row (from 1) listed for the call named as wrong, 0 when none
};
// `partecipanti`: the month's entrant lines (call 1-12); `archivio`: the call archive's
// entries (call 1-12, locator 13-18); `callForzato`: the call named as wrong, none when the
// checker named none.
EsitoUnici cercaUnici(const QsoBanda& esaminati, const QsoAltri& altri, const FiltriUnici& filtri,
                      const QStringList& partecipanti, const QStringList& archivio,
                      const std::optional<QString>& callForzato);

// What the review and the verdicts read of an entry.
struct VoceUnico {
    QString call;       // columns 13-24
    QString locatore;   // columns 25-30
    QString punti;      // columns 32-35, as text
    double valorePunti = 0;  // columns 31-35 as a number
    QString numero_qso; // the digits after the blank of column 36
};
VoceUnico leggiVoceUnico(const QString& voce);

}  // namespace velk
