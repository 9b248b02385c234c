#pragma once
// The band statistics of the month ("Calcola" of the statistics window): for each band the
// logs, QSOs, distances and distance classes, the longest QSO, the calls on air with their
// countries and home call areas, the locators, squares and fields on air, the stations per
// call area and per square, the foreign calls; then the bands from 2.3 GHz up together. It
// writes each band's statistics file and the band work files and returns the figures that
// the window shows.

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

#include "statistics/paesi_prefissi.h"

namespace velk {

struct ParametriStatistica {
    QString cartellaTrofeo;
    QString meseContest;
    QString versionePuntata;  // closes the unexpected-error message
};

// Distance classes of a band, from the shortest to the longest. The seventh is the
// 144 MHz class of 1000 km and more and the 50 MHz class of 3000 km and more; 432 and
// 1296 MHz count their QSOs of 1000 km and more with those above 900.
constexpr int kNumeroClassi = 7;
using ClassiQrb = std::array<long long, kNumeroClassi>;
// The distance of a QSO-library line: columns 31-35 as a number, blanks ignored; 0 when
// they hold none (a short line).
long long qrbRigaLibreria(const QString& riga);
// The class of a distance on the band `codice`.
int classeQrb(const QString& codice, long long qrb);
// The caption of a class's count. The count of 1000 km and more on 144 MHz and every count
// of 2320 MHz start empty at each run, the others at 0: a count that started empty and
// received no QSO shows an empty caption.
QString didascaliaClasse(const QString& codice, int classe, long long conteggio);

// What the run found for one band; a part is set only where its step ran.
struct FigureBanda {
    QString codice;
    // The QSO total of the ranking; none when the ranking is missing (the label keeps its
    // text), except on 50 MHz, whose label then shows 0.
    std::optional<long long> qsoTotali;
    long long logTotali = 0;

    bool passoLibreria = false;
    long long righeLette = 0;  // library lines and entrants lines
    long long qrbDx = 0;
    long long qrbTotale = 0;

    bool passoCall = false;
    long long callInAria = 0;
    ConteggiPaesi conteggi;
    int paesi = 0;

    bool passoLocatori = false;
    long long locatori = 0;
    long long squares = 0;
    long long field = 0;

    bool passoClassi = false;
    ClassiQrb classi{};
};

// The bands from 2.3 GHz up together.
struct FigureMicroonde {
    bool fatto = false;
    long long qso = 0;
    long long callInAria = 0;
    long long qrbTotale = 0;
    long long righe = 0;  // QSO lines of the four libraries
    long long locatori = 0;
    long long squares = 0;
    long long field = 0;
};

struct EsitoStatistica {
    std::vector<FigureBanda> bande;  // in the order of bandeStatistica(), as far as the run came
    FigureMicroonde microonde;
    // The band labels the run wrote on the window's background, one per band counted.
    QStringList etichette;
    // The run went to its end; otherwise `messaggio` says why it stopped.
    bool completa = false;
    QString messaggio;
};

EsitoStatistica calcolaStatisticaMese(const ParametriStatistica& p);

// Thousands grouped with the system's separator, 0 as an empty text (the "#,###" of the
// band table and of the combined file's distance total).
QString testoMigliaia(long long n);

}  // namespace velk
