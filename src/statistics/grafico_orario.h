#pragma once
// The hourly QSO graph of a band: the month's QSOs counted by hour of the contest evening
// from the QSO sums of the band's categories, the number of entrants, the common scale of the
// bars and the average QSOs per entrant.

#include <QString>
#include <array>

namespace velk {

enum class BandaGrafico { b144, b432, b1296, b2320EUp, b50 };

// The hour bands of a QSO time (hours times 100 plus minutes): 0 for 1600-1759, 1 to 3 for
// the next hours (the third up to 2104), 4 for 2105-2159, 5 from 2200; -1 before 1600.
int fasciaOraria(int ora);
// The time of a QSO-sum line: the leading digits of characters 8-11, 0 when none.
int oraRigaSomma(const QString& riga);

constexpr int kFasce = 6;
using FasceOrarie = std::array<long long, kFasce>;
// The common maximum of the bars: the step above the largest counter (100 up to 100, then
// 500, 1000, 2000, 3000, 5000, 7500, 10000, 20000); above 20000 the next multiple of 10000.
long long scalaGrafico(const FasceOrarie& fasce);
// The average of a row, "##.##" with the regional decimal separator; empty without entrants.
QString mediaGrafico(long long qso, long long partecipanti);

struct EsitoGrafico {
    // 50 MHz without any entrant: the message, and nothing is shown.
    QString messaggio;
    bool partecipantiLetti = false;  // the entrants file was read
    long long partecipanti = 0;
    FasceOrarie fasce{};
    long long totale = 0;
    long long scala = 100;
    QString etichettaBanda;  // "144  Mhz", ...
    int errore = 0;          // a file that could not be read (not a missing one)
    int passo = 0;           // the step where it failed
    QString file;            // and the file
};
EsitoGrafico contaGraficoOrario(const QString& cartellaTrofeo, BandaGrafico banda);

}  // namespace velk
