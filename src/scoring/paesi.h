#pragma once
// The countries that a station worked on its band: the table of callsign prefixes, the
// country of one call (longest listed prefix wins) and the countries of a station's log,
// which the bonus window counts and lists but never scores.

#include <QString>
#include <QStringList>
#include <array>

namespace velk {

// Rows of the table, numbered from 1; 80 is Switzerland (counted, never listed), 81 Finland.
constexpr int kNumeroPaesi = 81;
constexpr int kRigaSvizzera = 80;
constexpr int kRigaFinlandia = 81;

// The row (1 to 81) of the country of `call`, 0 when no prefix matches. The first four
// characters, upper-cased, are looked up, then three, two and one; a leading blank or an
// empty call matches nothing.
int rigaPaese(const QString& call);
// What the country list shows for a row; empty for Switzerland.
QString etichettaPaese(int riga);
// The prefixes of a row, for the checks of the table.
QStringList prefissiPaese(int riga);

// The countries of a station's worked calls.
struct PaesiStazione {
    std::array<bool, kNumeroPaesi + 1> flag{};  // index = row; 0 unused
    int numero_paesi = 0;
    // Each labelled country followed by "-", in table order, then " + Altri " and the number
    // of unrecognised calls when there are any.
    QString lista_paesi;
    // The calls that matched no prefix, one per QSO, as they were given.
    QStringList call_non_riconosciuti;
};
PaesiStazione classificaPaesi(const QStringList& calls);

// The warning on unrecognised calls of the station `call` at ranking position `posizione`:
// the calls by name up to five, a request to check the log above five, empty when none.
QString avvisoPrefissi(const QStringList& call_non_riconosciuti, const QString& call, const QString& posizione);

}  // namespace velk
