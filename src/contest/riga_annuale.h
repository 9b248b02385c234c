#pragma once
// The annual ranking files: one line per station (or club section) with its score in each
// month of the contest year, the number of months it scored in, its points and its total.
// The one writer and reader of their columns and the names of the files.
//
// While the months are merged a line is its key and one column of 8 characters per month
// (the month's 6-character score as the monthly result gave it, and two blanks); the totals
// add a months field of 6, the points and the total; the sort puts a rank of 4 characters
// in front. The section ranking has the same layout with a key of 20 characters, so every
// later column lies 8 further right.

#include <QString>

#include "contest/riga_classifica.h"

namespace velk::annuale {

struct Formato {
    int chiave;           // key width: 12 (calls) or 20 (sections)
    int letturaMese;      // characters the totals read for a month's value
    double sogliaMese;    // a month counts in the months field when its value is above this
    int larghezzaTotale;  // characters of the total that the sort reads
};
// The rankings of the stations and of the club sections.
extern const Formato kSingoli;
extern const Formato kSezioni;

constexpr int kMesi = 12;
constexpr int kCampo = 6;      // a month's score
constexpr int kColonna = 8;    // a month's column: the score and two blanks
constexpr int kCampoMesi = 6;  // " 5    ": a blank, the count, blanks
constexpr int kCampoPunti = 9;
constexpr int kPosizione = 4;  // the rank in front of a sorted line

// 1-based column of month `mese` (1 = January) in an unsorted line.
int colonnaMese(const Formato& f, int mese);
// The length of every line once month `mese` is merged: the key and `mese` columns.
int lunghezzaDopoMese(const Formato& f, int mese);
// 1-based column where the total starts in an unsorted line (124, or 132 for sections).
int colonnaTotale(const Formato& f);

// The key of a station from the first 12 characters of a monthly line: the call cut
// before its first "/" (a portable mark and the like), blank-padded to 12 characters.
QString chiaveCall(const QString& campo);
// A month's score as the merge stores it: the 6 characters taken from the monthly line,
// blank-padded when the line ended inside them, so that later months never shift.
QString campoPunti(const QString& testo);
// A month's column: the score and its two blanks; blank for a month without a score.
QString colonnaPunti(const QString& punti);
QString colonnaVuota();

// The rank of a sorted line, and the running number of a listed line: the number followed
// by blanks up to 4 characters, one blank at least (1000 takes 5).
QString prefissoPosizione(int n);

// The value of month `mese` of a line as the totals read it (leading blanks skipped; a
// blank field is 0).
double valoreMese(const QString& riga, const Formato& f, int mese);
// A sum as the points and total fields write it: a plain number, no blanks or separators.
QString testoSomma(double somma);

// A merged line (key and twelve months) with its months, points and total fields: the
// months field counts the months whose value is above the format's threshold; the points
// field is the sum padded to 9 characters, or followed by one blank when it has 8 or more;
// the total is the sum again, and nothing follows it.
QString rigaConTotali(const QString& riga, const Formato& f);
// The numeric value of the total of an unsorted line, as the sort reads it.
double totaleRiga(const QString& riga, const Formato& f);

// The fields of a sorted line of a station ranking, as the annual workbooks read them.
namespace ordinata {
constexpr ColonnaCla call{5, 12};
constexpr ColonnaCla mesi{113, 3};
constexpr ColonnaCla punti{119, 7};
constexpr ColonnaCla mese(int k) { return {17 + kColonna * (k - 1), kCampo}; }
}  // namespace ordinata
// The same for the club sections.
namespace sezione_ordinata {
constexpr ColonnaCla nome{5, 20};
constexpr ColonnaCla mesi{121, 3};
constexpr ColonnaCla totale{136, 8};
// A month is read with the first of its two blanks.
constexpr ColonnaCla mese(int k) { return {25 + kColonna * (k - 1), 7}; }
}  // namespace sezione_ordinata

// The annual ranking file of a category in its folder: <trofeo>/<code>/<code><variante>
// Classifica Annuale.txt, `variante` "" for the whole category, " HI-Power" or " LO-Power"
// for a power class (and " LP", the name the 50 MHz workbook looks for).
QString fileClassificaAnnuale(const QString& cartellaTrofeo, const QString& codice,
                              const QString& variante = QString());
// The annual section ranking, <trofeo>/Sezioni_DUNO/Sezioni DUNO Annuale.txt, and the
// files of zones B and C beside it, which nothing writes.
QString fileSezioniAnnuale(const QString& cartellaTrofeo);
QString fileSezioniZona(const QString& cartellaTrofeo, const QString& zona);

}  // namespace velk::annuale
