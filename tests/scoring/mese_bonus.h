#pragma once
// The month of the bonus tests: checked station lines, QSO sum lines and error lists of a
// category, written with the project's own line writers.

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

#include "cartella_programma.h"
#include "scoring/bonus.h"

namespace velk::test {

// A station line as the cross-check leaves it: 122 characters, no error, `punteggio` as the
// final score from column 106.
QString rigaControllata(const QString& call, long long punteggio);
// The same line before the cross-check: blank check columns.
QString rigaNonControllata(const QString& call, long long punteggio);

// A QSO of the station: worked call, received locator, received exchange.
QsoBonus q(const QString& call, const QString& locatore, const QString& scambio = QStringLiteral("ZH"));

// An error line that names `call`, with a corrected locator or without one.
QString rigaErrore(const QString& call, const QString& corretto);

// A category of MARZO 2024 in the program folder: its ranking, its QSO sum, its error lists.
class MeseBonus : public ProgrammaConMenu {
public:
    explicit MeseBonus(const QString& categoria = QStringLiteral("2HB"));

    QString trofeo(const QString& rel) const { return dir(QStringLiteral("Trofeo_VELK/") + rel); }
    QString classifica() const;
    QString nomeClassifica() const;
    void scriviClassifica(const QStringList& stazioni) const;
    // The QSO sum of the category: each station's QSOs in the order given.
    void scriviSommaQso(const std::vector<std::pair<QString, std::vector<QsoBonus>>>& stazioni) const;
    // The error list of `call`: its header, then `righe`.
    void scriviErrori(const QString& call, const QStringList& righe) const;

    QString categoria;
};

}  // namespace velk::test
