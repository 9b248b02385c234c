#pragma once
// The microwave month of the overall tests: band rankings that have been through the bonus
// step, written with the ranking's own line writer.

#include <QString>
#include <QStringList>
#include <vector>

#include "cartella_programma.h"

namespace velk::test {

// A station's month total (valid points plus bonus points) on one band.
struct Piazzamento {
    const char* call;
    const char* banda;
    int totale;
};

// 5HB, MARZO 2024: HB9AAA on all six bands (its 10 GHz total above 100000), HB9BBB on two,
// three stations on one band each; HB9BBB, HB9CCC and HB9EEE tie on 1206 weighted points.
const std::vector<Piazzamento>& meseMicroonde();

// The station line after the bonus step: 142 characters, the month total in 123-132.
QString rigaConBonus(const QString& call, int totale);
// Writes the ranking of every band named in `piazzamenti` (header, then its stations in the
// order given) into the contest folder of `p` for `mese`.
void scriviClassifiche(const CartellaProgramma& p, const std::vector<Piazzamento>& piazzamenti,
                       const QString& mese = QStringLiteral("MARZO 2024"));

// The program folder with the month assigned, the contest title and an annual store.
class MeseOverall : public ProgrammaConMenu {
public:
    MeseOverall();
    ~MeseOverall();
    QString annuale(const QString& nome) const;
    QString trofeo(const QString& rel) const { return dir(QStringLiteral("Trofeo_VELK/") + rel); }
};

}  // namespace velk::test
