#pragma once
// The country of a call by its prefix, and the three call-area rules of the statistics: the
// home call area of a call on air, the call area of a ranking line, the call area of the
// logging station of a QSO. Comparisons are exact: letter case counts.

#include <QString>
#include <QStringList>
#include <array>

namespace velk {

// The 48 countries of the statistics in the order of the rows of the country grid (rows 6 to
// 53) and of the country lines of the band statistics file; "F " and "G " end in a blank.
constexpr int kNumeroPaesi = 48;
const std::array<QString, kNumeroPaesi>& paesiStatistica();
// The row of `etichetta` in that order, -1 when it is none of them.
int indicePaese(const QString& etichetta);

// What the prefix table makes of a call: a country (its index in paesiStatistica()), a prefix
// it knows without counting it ("HV", "1A"), or nothing.
constexpr int kPrefissoMuto = -2;
constexpr int kPrefissoIgnoto = -1;
// The prefix table's first match on the call's first three, two and one characters.
int paeseDaPrefisso(const QString& call);

// The calls on air of a band sorted into home call areas and countries.
struct ConteggiPaesi {
    std::array<long long, 10> aree{};  // 1 to 9: home calls by call area; 0 unused
    std::array<long long, kNumeroPaesi> paesi{};
    long long altri = 0;      // calls whose prefix no table knows
    long long portatili = 0;  // calls holding "/", besides their area or country

    long long totaleHb() const;
    long long totaleEsteri() const;  // the 48 countries; the others are apart
    // One for each country with a call, one for the others when any, one for the home
    // country when it has a call.
    int numeroPaesi() const;
};

// Sorts the distinct calls of a band (blank-padded texts); the calls no table knows are
// added to `ignoti` in their order.
ConteggiPaesi classificaCall(const QStringList& calls, QStringList* ignoti = nullptr);

// The call area of a ranking line's first 12 characters (the header counts nowhere): 1 to 9,
// or 0 when no rule gives one.
int areaCall(const QString& primi12);

// The call area of the station that logged a QSO of a total QSO library line, and whether the
// worked station is a home station (its call begins with "HB"): 1 to 9, or 0.
bool qsoConCasa(const QString& rigaLibreriaTotale);
int areaStazioneQso(const QString& rigaLibreriaTotale);

}  // namespace velk
