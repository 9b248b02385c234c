#pragma once
// The QSO statistics of one category ("QSO" of the statistics window): its QSOs with home and
// foreign stations, in total and per call area of the logging station, written to the month's
// statistics text; the duplicate QSOs; the QSOs per country of the worked station; and the
// category's entrants written to a list of the month.

#include <QString>
#include <array>
#include <optional>

#include "statistics/paesi_prefissi.h"

namespace velk {

// The four boxes of the window: home QSOs, foreign QSOs, all, duplicates.
struct CaselleQso {
    long long svizzera = 0;
    long long estero = 0;
    long long totale = 0;
    long long doppi = 0;
};

struct EsitoStatisticaQso {
    // A message that ended the command (no entrants file); the boxes are then emptied.
    QString messaggio;
    bool svuotaCaselle = false;
    // What the command got to set; the rest of the window stays as it was.
    std::optional<CaselleQso> caselle;
    // The country grid coloured: the band column of the category highlighted (-1: none) and
    // the "QSO" heading written, unless the category is "tutti".
    bool coloriGriglia = false;
    bool tutti = false;
    int colonnaBanda = -1;
    // The QSOs per country, in the grid's order of countries.
    std::optional<std::array<long long, kNumeroPaesi>> paesi;
};

// The grid column of a category's band (1 to 7, 9), -1 for any other text.
int colonnaBandaQso(const QString& categoria);

// `categoria` is the text of the window's list, unchanged ("tutti": every category's lines).
EsitoStatisticaQso statisticaQsoCategoria(const QString& cartellaTrofeo, const QString& meseContest,
                                          const QString& categoria);

}  // namespace velk
