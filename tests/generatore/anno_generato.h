#pragma once
// A test year for the annual rankings: the copies that the months of a contest year leave in
// the annual store (every band ranking, the power-class files of 144 and 432 MHz, the
// overall microwave rankings of 5HB and 5EC, the section rankings), deterministic from a
// seed. Stations come and go from month to month, change power class, now and then send a
// portable call ("/P") or stand twice in one month's ranking, as real years have them.

#include <QString>
#include <QStringList>
#include <vector>

namespace velk::generatore {

struct ParametriAnno {
    QString anno = QStringLiteral("2024");
    int mesi = 12;       // the copies of months 1 to `mesi` (the contest month)
    int stazioni = 300;  // about the stations of a category in a month
    int sezioni = 38;    // the sections of a month
    unsigned seme = 1;
    std::vector<int> mesiMancanti;  // months that left no copy at all
    double quotaPortatili = 0.04;   // lines written with "/P"
    double quotaDoppie = 0.005;     // lines that a month's ranking holds twice
};

// The copies written into `deposito` (created when missing), by name.
QStringList scriviAnnoGenerato(const QString& deposito, const ParametriAnno& p);

}  // namespace velk::generatore
