#pragma once
// The month of the absent-station tests, MARZO 2024, written with the category files' own
// line writers.
//
// Entrants: HB9AAA (2HB and 3HB), HB9BBB (2HB), HB9CCC (23H); abroad DL1ABC (2EC and 3EC) and
// HB9FOR, a home call that sent a 2EC log only. The libraries of 2HB, 3HB and 23H name HB9XYZ
// four times, HB9QQQ three times, HB9XYZ/P, HB9FOR, HB9AAA, HB9BBB and HB9CCC once, and
// HE9ZZZ and DL1ABC once each: the absent calls are HB9XYZ, HB9QQQ, HB9XYZ/P and HB9FOR.
//
// The QSO sums give HB9XYZ on 144 MHz 100 and 101 km from home stations (and 103 in a record
// marked as a repetition) and 102 from DL1ABC, 103 on 2.3 GHz, 50 on 10 GHz; the 144 ranking
// is checked (5000, 406, 200), the 2.3 GHz one is not, 10 GHz has none, 432 MHz no QSO sum.

#include <QLocale>

#include "cartella_programma.h"

namespace velk::test {

// The regional settings of an Italian desktop while it lives, for what the window shows with
// the decimal comma.
class RegioneItaliana {
public:
    RegioneItaliana() { QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy)); }
    ~RegioneItaliana() { QLocale::setDefault(QLocale::system()); }
};

class MeseAssenti : public ProgrammaConMenu {
public:
    MeseAssenti();
    QString trofeo(const QString& rel = {}) const;
};

// A station line of a monthly ranking with `punti` after the deductions; `controllata`: the
// cross-check has recorded it.
QString rigaClaAssenti(const QString& call, int punti, bool controllata);

// A line of a QSO sum: a record of `proprietario` (category `categoria`) with `call` at
// `km`, `doppio`: marked as a repetition.
QString rigaSomma(const QString& proprietario, const QString& categoria, const QString& call, const QString& locatore,
                  int km, bool doppio = false);

}  // namespace velk::test
