#pragma once
// Maidenhead locators: syntax, position of the subsquare's centre, and the QRB distance
// in points (one point per km) on which every score of the contest rests.

#include <QString>

namespace velk {

// The constants are the contest's own: the distances must come out identical in every
// step and every year, so the pi literal and the 40009 km circumference stay as they are.
constexpr double pi_greco = 3.14159265358979;
constexpr double gradi_radianti = pi_greco / 180.0;
constexpr double raggio_terra = 40009.0 / (2.0 * pi_greco);

// `locatore_esaminato` unchanged when valid, "*" when not. A worked station's locator
// must be exactly 6 characters; for the own locator (`proprio`) only the first six are
// looked at. Letters must already be upper case: lower case is wrong.
QString controllaSintassiLocatore(const QString& locatore_esaminato, bool proprio = false);
inline bool locatoreValido(const QString& locatore, bool proprio = false)
{
    return controllaSintassiLocatore(locatore, proprio) != QLatin1String("*");
}

struct Posizione {
    double longitudine = 0;
    double latitudine = 0;
};

// Centre of the subsquare of a locator whose first six characters are valid, in degrees.
Posizione locatoreInCoordinate(const QString& locatore);
// The same in radians (what the distance uses).
Posizione locatoreInRadianti(const QString& locatore);

// Reference of the distances: the own locator as used, and its position in radians.
struct Riferimento {
    QString locatore_proprio;  // upper case, first six characters
    Posizione posizione;       // radians
};
// The reference for an own locator (any case; the first six characters are used).
Riferimento riferimentoDa(const QString& locatoreProprio);

// Points of a QSO with the worked locator `lavorato` (any case): 1 for the own subsquare,
// 0 for a wrong locator, else floor(R * angle + 0.6).
int calcolaQrb(const Riferimento& rif, const QString& lavorato);

}  // namespace velk
