#pragma once
// The QSOs of a band for the check of one station: the home and the foreign library of the
// band joined into one work file, split into the examined station's lines and every other
// station's, each group written to its own work file and held in memory for the checks.

#include <QString>
#include <optional>
#include <utility>

#include "crosscheck/stato_controllo.h"

namespace velk {

// The home and the foreign category of the band of `categoria` (either of the two); none
// for a category without a band library of its own (5HB, 5EC, an unknown code).
std::optional<std::pair<QString, QString>> categorieDellaBanda(const QString& categoria);

struct EsitoLibreriaBanda {
    // 0, or the number of the failure and the step of the check run where it happened.
    int errore = 0;
    int passo = 0;
    // The category has no band library: nothing was prepared.
    bool senzaLibreria = false;
    QString file;  // the file of the failure
    bool riuscito() const { return errore == 0 && !senzaLibreria; }
};

// Joins the band's libraries (a missing one counts as empty) into fileLibreriaBanda, keeps the
// lines of at least 30 characters that are not void ("ERROR", "DELETED"), and splits them by
// owner: the lines of `call_esaminato` (compared exactly) go to `esaminati` and
// fileLogDaVerificare, the others to `altri` and fileLibreriaTemp, in file order.
//
// The band is read, cut and indexed once for all its stations and kept while its library
// files hold the same bytes; `altri` is that index without the examined station's lines.
EsitoLibreriaBanda preparaLibreriaBanda(const QString& cartella_programma, const QString& cartella_trofeo,
                                        const QString& categoria, const QString& call_esaminato, QsoBanda& esaminati,
                                        QsoAltri& altri);
// The same, with the other stations' lines as a table of their own.
EsitoLibreriaBanda preparaLibreriaBanda(const QString& cartella_programma, const QString& cartella_trofeo,
                                        const QString& categoria, const QString& call_esaminato, QsoBanda& esaminati,
                                        QsoBanda& altri);

// The same join and split for a check that keeps its own work files (`fileAltri`,
// `fileEsaminati`) and names its own steps in its failures: reading the home and the
// foreign library, writing the joined file, writing each split file.
struct PassiLibreria {
    int casa = 0;
    int estera = 0;
    int scrittura = 0;
    int altri = 0;
    int esaminati = 0;
};
EsitoLibreriaBanda unisciEDividiLibreria(const QString& cartella_trofeo, const QString& categoria,
                                         const QString& call_esaminato, const QString& fileAltri,
                                         const QString& fileEsaminati, const PassiLibreria& passi,
                                         QsoBanda& esaminati, QsoAltri& altri);

// What keeping the bands current cost so far in this process: the bands read, cut and
// indexed anew, and the time spent reading libraries whose signature could not vouch for
// them, cutting and indexing.
struct ContoBande {
    qint64 costruite = 0;
    qint64 nanosecondi = 0;
};
ContoBande contoBande();

}  // namespace velk
