#pragma once
// Where a call under review stands in the reference collections: the library of earlier
// months, the call archive, this month's participants and those of earlier months. Each
// search walks its collections from the first entry and returns the lines it lists, in
// that order, for the cross-check window to add to its lists.
//
// Two tests are used: a text "contains" another when the other occurs anywhere in it (an
// empty text is contained in every text that is not empty); a column "equals" a text when
// the two are identical once the column's trailing blanks are removed.

#include <QString>
#include <QStringList>
#include <optional>

namespace velk {

struct ListeMese;

// What a library search lists of a matching entry.
enum class RigaBiblioteca {
    MesiPrecedenti,  // characters 1-20 and 28-35, then " Log  velk  "
    Esteri,          // characters 1-20 and 28-35, then " Log esteri"
    Intera,          // characters 1-36
    InteraEsteri,    // characters 1-36, then " Log esteri"
};
// The library entries whose call column contains `testo`.
QStringList cercaInBiblioteca(const ListeMese& liste, const QString& testo, RigaBiblioteca forma);

// The search of the unique-call review (cerca_call_in_archivi): the library, then (when the
// archive is available) the archive, this month's participants of `categoria` and the
// participants of earlier months. `precedenti` is empty when their file is missing: the
// search then ends before them and leaves the caption as it is.
struct RicercaCallInArchivi {
    QStringList righe;
    std::optional<QString> messaggio_unici;  // the caption to set; none: unchanged
};
RicercaCallInArchivi cercaCallInArchivi(const ListeMese& liste, const QString& call, const QString& categoria,
                                        const std::optional<QStringList>& precedenti);

// The search behind "Cerca nel DB" (database_Click), into Lista_locatori.
struct RicercaDatabase {
    QStringList righe;
    std::optional<QString> locatore_in_log;  // the caption of Locatore_in_log_arrivato; none: unchanged
    std::optional<QString> locatore_cercato;  // the locator found last; none: unchanged
};
RicercaDatabase cercaNelDatabase(const ListeMese& liste, const QString& call, const QString& categoria);

// The foreign checks: the library lines that contain `testo` (the typed call, or the
// first four characters of the unique call), then "Nessun riscontro" when none, and a
// line of 43 "-". `trovato`: some entry matched.
struct RicercaEstera {
    QStringList righe;
    bool trovato = false;
};
RicercaEstera controllaDbEstero(const ListeMese& liste, const QString& testo);
RicercaEstera controllaEstero(const ListeMese& liste, const QString& call);

// The advanced search (Avanzato_Click): archive calls that look like `call` (three passes:
// the last four characters in a call with "/", the first four, the last three in a call
// without "/"), each listed once per pass that matches, and the participant of `categoria`
// whose line contains the call.
struct RicercaAvanzata {
    QStringList intestazione;  // for Lista_simili only
    QStringList simili;        // for Lista_simili and Lista_locatori
    QString messaggio_unici;   // the caption to set (empty when no participant matched)
};
RicercaAvanzata ricercaAvanzata(const ListeMese& liste, const QString& call, const QString& categoria);

// The participant of `categoria` that a search shows: the last line of `partecipanti`
// whose call column equals `call` (or, with `ovunque`, whose line contains it anywhere).
std::optional<QString> partecipanteDellaCategoria(const QStringList& partecipanti, int numero, const QString& call,
                                                  const QString& categoria, bool ovunque);

}  // namespace velk
