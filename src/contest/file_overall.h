#pragma once
// The files of the overall microwave ranking of 5HB and 5EC: their names, the band entry of
// a station, the station line with one weighted column per band, and the monthly text that
// the workbooks and the annual ranking read. The one writer and reader of each.

#include <QString>
#include <QStringList>
#include <array>

#include "contest/riga_classifica.h"

namespace velk {

// A microwave band of the overall: its home and foreign category and the factor its month
// total is multiplied by.
struct BandaMicroonde {
    QString casa;    // "23H"
    QString estera;  // "23E"
    int fattore;
};
// The six bands in the order the computation reads them (2.3, 5.7, 10, 24, 47, 76 GHz).
const std::array<BandaMicroonde, 6>& fattoriMicroonde();

// The names of one of the two overall categories.
struct CategoriaOverall {
    QString codice;     // "5HB"
    QString etichetta;  // " 5 HB ", in line 3 of the monthly text
    std::array<QString, 6> bande;  // the band categories, in reading order
    // The work lists in the contest folder; the fourth is written by nobody, the exits
    // delete it when it is there.
    QString lista01;
    QString lista02;
    QString lista03;
    QString lista04;
    QString classifica;   // the station lines, in the category folder
    QString inizioMese;   // the monthly text's name before the month
};
const CategoriaOverall& categoriaOverall(bool estera);

// <trofeo>/<5HB|5EC>/<"O_A clas Sin over.clx"|"O_A clas Mul over.clx">
QString fileOverallClassifica(const QString& cartellaTrofeo, const CategoriaOverall& c);
// A work list directly in the contest folder.
QString fileOverallLista(const QString& cartellaTrofeo, const QString& nomeLista);
// The monthly text: <trofeo>/<code>/<code> Classifica mensile 23<H|E> <month in lower case>.txt
QString fileOverallMese(const QString& cartellaTrofeo, const CategoriaOverall& c, const QString& mese);
// The name of the annual copy, in the category folder while it is made and then in the
// annual store: the monthly text's name with " x annuale.txt" in place of ".txt".
QString nomeOverallAnnuale(const CategoriaOverall& c, const QString& mese);

namespace ovr {
// The band entry: call, band category, weighted score.
constexpr ColonnaCla call{1, 12};
constexpr ColonnaCla banda{13, 3};
constexpr ColonnaCla punteggio{16, 8};
// The station line: call, then eight score fields from column 13 (432 MHz, 1296 MHz, then
// the six bands of `fattoriMicroonde`), then the total.
constexpr int larghezzaCampo = 8;
constexpr int numeroCampi = 8;
constexpr int inizioCampi = 13;
constexpr int primoCampoMicroonde = 2;  // the 432 MHz and 1296 MHz fields are never fed
constexpr ColonnaCla totale{77, 8};
constexpr int lunghezzaRiga = 84;
// In the monthly text the station line follows a rank field of this width.
constexpr int larghezzaPosizione = 7;
}  // namespace ovr

// The entry of one station line of a band ranking: its first 12 characters, the band and
// the weighted score with its sign place, in 8 characters.
QString voceBandaOverall(const QString& call, const QString& banda, double punteggio);

struct RigaOverall {
    QString call;
    std::array<QString, ovr::numeroCampi> campi;  // each at most 8 characters
    QString totale;
};
QString scriviRigaOverall(const RigaOverall& r);
RigaOverall leggiRigaOverall(const QString& riga);

// The monthly text: six header lines, one line per station in rank order, the closing
// hyphens and an empty line.
QStringList testoOverallMese(const QString& titoloContest, const QString& mese, const CategoriaOverall& c,
                             const QStringList& righeOrdinate);
// The rank field before a station line of the monthly text: the line starts in column 8
// for any rank up to 99999.
QString campoPosizione(int posizione);

}  // namespace velk
