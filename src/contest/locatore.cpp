/*
 * Checks Maidenhead locator syntax, converts a locator to the centre of its subsquare, and turns
 * two locators into QRB points. riferimentoDa must build the reference once from the own locator,
 * and calcolaQrb then measures each worked locator against it. If the own locator is invalid, the
 * reference position is left at 0, 0.
 */
#include "contest/locatore.h"

#include <algorithm>
#include <cmath>

namespace velk {

QString controllaSintassiLocatore(const QString& locatore_esaminato, bool proprio)
{
    const QString star = QStringLiteral("*");
    // The own locator may be longer than six characters, but only its first six are checked. A
    // worked locator must be exactly six.
    if (proprio ? locatore_esaminato.size() < 6 : locatore_esaminato.size() != 6) return star;
    for (int i = 0; i < 6; ++i) {
        const int c = locatore_esaminato[i].unicode();
        bool ok;
        if (i < 2)
            ok = c >= 'A' && c <= 'R';
        else if (i < 4)
            ok = c >= '0' && c <= '9';
        else
            ok = c >= 'A' && c <= 'X';
        if (!ok) return star;
    }
    return locatore_esaminato;
}

Posizione locatoreInCoordinate(const QString& l)
{
    auto code = [&](int i) { return double(l[i].unicode()); };
    auto value = [&](int i) { return double(l[i].unicode() - '0'); };
    Posizione p;
    // The characters are read without checks, so the locator must already be valid. For example,
    // "JN45AA" gives 9·20 − 180 + 2·4 + 0 + 1/24 ≈ 8.042° longitude and 13·10 − 90 + 5 + 0 + 1/48
    // ≈ 45.021° latitude.
    p.longitudine = (code(0) - 65) * 20 - 180 + 2 * value(2) + (code(4) - 65) / 12 + 1.0 / 24;
    p.latitudine = (code(1) - 65) * 10 - 90 + value(3) + (code(5) - 65) / 24 + 1.0 / 48;
    return p;
}

Posizione locatoreInRadianti(const QString& locatore)
{
    Posizione p = locatoreInCoordinate(locatore);
    p.longitudine *= gradi_radianti;
    p.latitudine *= gradi_radianti;
    return p;
}

Riferimento riferimentoDa(const QString& locatoreProprio)
{
    Riferimento r;
    // The locator is cut and upper-cased before validation, so a lower-case own locator is
    // accepted here even though controllaSintassiLocatore alone rejects it.
    r.locatore_proprio = locatoreProprio.left(6).toUpper();
    if (locatoreValido(r.locatore_proprio, true)) r.posizione = locatoreInRadianti(r.locatore_proprio);
    return r;
}

int calcolaQrb(const Riferimento& rif, const QString& lavorato)
{
    const QString w = lavorato.toUpper();
    // The same subsquare is worth one point; comparing on the own locator's first six
    // characters also keeps identical positions away from the formula, where it is undefined.
    if (w == rif.locatore_proprio) return 1;
    // After upper-casing, the worked locator must still be exactly six characters, so "jn45aa"
    // scores but "JN45AA12" gives 0.
    if (!locatoreValido(w)) return 0;
    const Posizione p = locatoreInRadianti(w);
    const double latR = rif.posizione.latitudine;
    const double lonR = rif.posizione.longitudine;
    double x = std::sin(latR) * std::sin(p.latitudine) +
               std::cos(p.latitudine) * std::cos(latR) * std::cos(p.longitudine - lonR);
    // Rounding can push the cosine slightly beyond ±1, and without the clamp sqrt(1 − x²) would be
    // taken of a negative number.
    x = std::clamp(x, -1.0, 1.0);
    double angle;
    if (x >= 1.0)
        angle = 0;
    else if (x <= -1.0)
        angle = pi_greco;
    else
        angle = pi_greco / 2 - std::atan(x / std::sqrt(1 - x * x));
    // raggio_terra is about 6367.6 km. Adding 0.6 before floor rounds up from .4, so 123.4 km
    // gives 124 points and 123.3 km gives 123.
    return int(std::floor(raggio_terra * angle + 0.6));
}

}  // namespace velk
