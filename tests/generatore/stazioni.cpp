/*
 * Builds the stations of a generated month from one shared random source: home stations placed by
 * canton weight, the sections' own club stations handed out in a shuffled order, and foreign
 * stations chosen by country weight. Every call is checked against one set of used calls, which
 * the constructor fills with the section calls, and new calls are drawn again until one is not yet
 * in the set. A position is drawn in a box around a town and turned into a six-character locator.
 * The free functions turn a locator back into its subsquare centre and compute distances the way
 * loggers do.
 */
#include "stazioni.h"

#include <cmath>

#include "insertion/tabelle_sezioni.h"
#include "programma/stato.h"

namespace velk::generatore {

namespace {

// A box around a town, in degrees; `luogo` spreads stations up to `raggio` east or west and up to
// 0.7 × `raggio` north or south.
struct Area {
    double lon;
    double lat;
    double raggio;       // degrees around the centre
    // When not 0, `nuovoCall` puts this digit after a prefix that has none, instead of a random
    // one, so Italian and Austrian calls match their area.
    char cifra = 0;      // the call area's digit, where the country has call areas
    const char* citta = "";
};

// Where the stations of each canton live: around its main town.
struct Cantone {
    const char* codice;
    Area area;
};
// Kept in step with `kPesiCantoni`: both have 26 entries in the same order.
const Cantone kCantoni[] = {
    {"AG", {8.15, 47.40, 0.15, 0, "Aarau"}},       {"AI", {9.40, 47.32, 0.05, 0, "Appenzell"}},
    {"AR", {9.35, 47.37, 0.06, 0, "Herisau"}},     {"BE", {7.45, 46.85, 0.30, 0, "Bern"}},
    {"BL", {7.70, 47.45, 0.10, 0, "Liestal"}},     {"BS", {7.59, 47.56, 0.03, 0, "Basel"}},
    {"FR", {7.10, 46.75, 0.15, 0, "Fribourg"}},    {"GE", {6.15, 46.20, 0.08, 0, "Genève"}},
    {"GL", {9.07, 47.00, 0.08, 0, "Glarus"}},      {"GR", {9.60, 46.70, 0.35, 0, "Chur"}},
    {"JU", {7.15, 47.35, 0.10, 0, "Delémont"}},    {"LU", {8.20, 47.05, 0.15, 0, "Luzern"}},
    {"NE", {6.90, 47.00, 0.10, 0, "Neuchâtel"}},   {"NW", {8.40, 46.93, 0.05, 0, "Stans"}},
    {"OW", {8.25, 46.85, 0.06, 0, "Sarnen"}},      {"SG", {9.30, 47.30, 0.18, 0, "St. Gallen"}},
    {"SH", {8.60, 47.70, 0.06, 0, "Schaffhausen"}}, {"SO", {7.55, 47.25, 0.10, 0, "Solothurn"}},
    {"SZ", {8.70, 47.05, 0.10, 0, "Schwyz"}},      {"TG", {9.05, 47.55, 0.12, 0, "Frauenfeld"}},
    {"TI", {8.90, 46.20, 0.22, 0, "Lugano"}},      {"UR", {8.62, 46.75, 0.10, 0, "Altdorf"}},
    {"VD", {6.65, 46.60, 0.22, 0, "Lausanne"}},    {"VS", {7.60, 46.25, 0.30, 0, "Sion"}},
    {"ZG", {8.52, 47.15, 0.05, 0, "Zug"}},         {"ZH", {8.60, 47.40, 0.18, 0, "Zürich"}},
};
// More stations live where more people do.
const int kPesiCantoni[] = {6, 1, 1, 9, 3, 2, 3, 4, 1, 2, 1, 4, 2, 1, 1, 5, 1, 3, 2, 3, 4, 1, 6, 3, 1, 12};

struct Paese {
    const char* paese;
    // "I" with the Milano area gives "I2" plus 2 or 3 letters, while "S51" takes no further digit.
    std::vector<const char*> prefissi;  // a digit follows unless the prefix ends in one
    int lettereMin;
    int lettereMax;
    std::vector<Area> aree;
    int peso;
};
const std::vector<Paese>& paesi()
{
    // Built once on the first call and shared by every later call.
    static const std::vector<Paese> t = {
        {"DL", {"DL", "DK", "DJ", "DF", "DG", "DH", "DB", "DC"}, 2, 3,
         {{8.7, 50.1, 0.6, 0, "Frankfurt"}, {9.2, 48.8, 0.6, 0, "Stuttgart"}, {11.6, 48.1, 0.6, 0, "München"},
          {7.0, 50.9, 0.6, 0, "Köln"}, {7.8, 47.9, 0.4, 0, "Freiburg"}, {10.0, 49.5, 0.6, 0, "Würzburg"}},
         8},
        {"F", {"F1", "F4", "F5", "F6", "F8"}, 3, 3,
         {{2.35, 48.85, 0.8, 0, "Paris"}, {4.85, 45.75, 0.6, 0, "Lyon"}, {6.1, 46.9, 0.5, 0, "Pontarlier"},
          {7.5, 48.2, 0.5, 0, "Colmar"}, {5.4, 43.5, 0.5, 0, "Aix-en-Provence"}},
         5},
        {"I", {"I", "IK", "IZ", "IW"}, 2, 3,
         {{9.2, 45.5, 0.4, '2', "Milano"}, {7.7, 45.1, 0.4, '1', "Torino"}, {11.3, 44.5, 0.5, '4', "Bologna"},
          {8.9, 44.4, 0.3, '1', "Genova"}, {11.9, 45.4, 0.4, '3', "Padova"}},
         6},
        {"OE", {"OE"}, 2, 3,
         {{9.75, 47.35, 0.15, '9', "Dornbirn"}, {11.4, 47.3, 0.3, '7', "Innsbruck"}, {13.0, 47.8, 0.3, '2', "Salzburg"},
          {16.3, 48.2, 0.3, '1', "Wien"}},
         3},
        {"ON", {"ON4", "ON5", "ON7"}, 3, 3, {{4.4, 50.8, 0.4, 0, "Bruxelles"}}, 1},
        {"PA", {"PA3", "PE1", "PD0"}, 3, 3, {{5.0, 52.2, 0.4, 0, "Utrecht"}}, 1},
        {"OK", {"OK1", "OK2"}, 3, 3, {{14.4, 50.0, 0.5, 0, "Praha"}, {16.6, 49.2, 0.4, 0, "Brno"}}, 1},
        {"S5", {"S51", "S52", "S57"}, 2, 2, {{14.5, 46.1, 0.3, 0, "Ljubljana"}}, 1},
        {"9A", {"9A"}, 2, 3, {{15.9, 45.8, 0.3, 0, "Zagreb"}}, 1},
        {"G", {"G3", "G4", "G8", "M0"}, 3, 3, {{-0.5, 51.5, 0.5, 0, "Reading"}, {-1.9, 52.5, 0.5, 0, "Birmingham"}}, 1},
    };
    return t;
}

const char* const kNomi[] = {"Mario", "Hans", "Peter", "Urs", "Marco", "Jean", "Luca", "Daniel", "Beat", "Thomas",
                             "Pierre", "Andrea", "Martin", "Reto", "Franz", "Claudio", "Michel", "Walter"};
const char* const kCognomi[] = {"Rossi", "Müller", "Meier", "Keller", "Bianchi", "Favre", "Frei", "Huber",
                                "Brunner", "Ferrari", "Moser", "Rochat", "Baumann", "Gerber", "Conti", "Weber"};

const double kPi = 3.14159265358979323846;

}  // namespace

FabbricaStazioni::FabbricaStazioni(Casuale& caso) : caso_(caso)
{
    // All non-empty section calls are marked used, including HB0, so a random call never takes a
    // section's call.
    ListeMese liste;
    carica_tabella_sezioni(liste);
    for (int i = 0; i < liste.call_sezione.size(); ++i) {
        const QString call = liste.call_sezione[i].trimmed();
        if (call.isEmpty()) continue;
        usati_.insert(call);
        // The Liechtenstein section's station is no home station.
        if (call.startsWith(QLatin1String("HB0"))) continue;
        // `ordineClub_` holds indices into `club_` and is shuffled, so `clubSezione` hands out the
        // sections in a seed-dependent order.
        ordineClub_.push_back(club_.size());
        club_.emplace_back(call, liste.sigla_cantone[i]);
    }
    caso_.mescola(ordineClub_);
}

QString FabbricaStazioni::lettere(int n)
{
    QString s;
    for (int i = 0; i < n; ++i) s += QChar(u'A' + caso_.intero(0, 25));
    return s;
}

QString FabbricaStazioni::nuovoCall(const QString& prefisso, int lettereMin, int lettereMax, char cifra)
{
    // A prefix ending in a digit ("HB9", "F1", "S51") takes no further digit, so `nuovoCall("HB3",
    // 3, 3)` gives "HB3" plus three letters.
    const bool conCifra = prefisso.back().isDigit();
    for (;;) {
        QString call = prefisso;
        // `intero(0, 8)` added to '1' gives a digit from 1 to 9.
        if (!conCifra) call += cifra ? QChar(QLatin1Char(cifra)) : QChar(u'1' + caso_.intero(0, 8));
        call += lettere(caso_.intero(lettereMin, lettereMax));
        if (!usati_.contains(call)) {
            usati_.insert(call);
            return call;
        }
    }
}

void FabbricaStazioni::luogo(Stazione& s, double lon, double lat, double raggio)
{
    // `2 * reale() - 1` spreads the point on both sides of the centre.
    s.longitudine = lon + (2 * caso_.reale() - 1) * raggio;
    s.latitudine = lat + (2 * caso_.reale() - 1) * raggio * 0.7;
    s.locatore = locatoreDa(s.longitudine, s.latitudine);
    s.nome = QString::fromUtf8(kNomi[caso_.intero(0, std::size(kNomi) - 1)]) + QLatin1Char(' ') +
             QString::fromUtf8(kCognomi[caso_.intero(0, std::size(kCognomi) - 1)]);
}

void FabbricaStazioni::portatile(Stazione& s)
{
    // The renaming takes "I/" for an Italian portable prefix: a call ending in I stays at home.
    if (caso_.probabilita(0.05) && !s.call.endsWith(QLatin1Char('I'))) {
        s.call += QStringLiteral("/P");
        // The portable form is also marked used, so a later draw cannot give it again.
        usati_.insert(s.call);
    }
}

Stazione FabbricaStazioni::casa(bool he9)
{
    int totale = 0;
    for (int p : kPesiCantoni) totale += p;
    // Weighted draw: the weights add up to 82. With r = 7, AG's 6 leaves 1 and AI's 1 leaves 0,
    // which is below AR's 1, so the station lives in AR.
    int r = caso_.intero(0, totale - 1);
    size_t k = 0;
    while (r >= kPesiCantoni[k]) r -= kPesiCantoni[k++];
    const Cantone& c = kCantoni[k];

    Stazione s;
    s.casa = true;
    s.paese = QStringLiteral("HB");
    s.cantone = QString::fromLatin1(c.codice);
    s.citta = QString::fromUtf8(c.area.citta);
    if (he9)
        s.call = nuovoCall(QStringLiteral("HE9"), 3, 3);
    else if (caso_.probabilita(0.75))
        s.call = nuovoCall(QStringLiteral("HB9"), 2, 3);
    else
        s.call = nuovoCall(QStringLiteral("HB3"), 3, 3);
    luogo(s, c.area.lon, c.area.lat, c.area.raggio);

    // The section of the canton, or any section when the canton has none.
    std::vector<QString> sezioni;
    std::vector<QString> tutte;
    for (const auto& [call, cantone] : club_) {
        tutte.push_back(call);
        if (cantone == s.cantone) sezioni.push_back(call);
    }
    s.club = caso_.scegli(sezioni.empty() ? tutte : sezioni);
    // HE9 stations are never made portable.
    if (!he9) portatile(s);
    return s;
}

Stazione FabbricaStazioni::clubSezione()
{
    // Needs `clubLibero()` to be true first; the counter moves on, so each section's station is
    // given once.
    const auto& [call, cantone] = club_[ordineClub_[clubUsati_++]];
    Stazione s;
    s.casa = true;
    s.paese = QStringLiteral("HB");
    s.call = call;
    s.club = call;
    s.cantone = cantone;
    // The canton's area; AG's is the fallback when the section's code is not in `kCantoni`.
    const Cantone* c = &kCantoni[0];
    for (const Cantone& k : kCantoni)
        if (s.cantone == QLatin1String(k.codice)) c = &k;
    s.citta = QString::fromUtf8(c->area.citta);
    luogo(s, c->area.lon, c->area.lat, c->area.raggio);
    return s;
}

Stazione FabbricaStazioni::estera()
{
    int totale = 0;
    for (const Paese& p : paesi()) totale += p.peso;
    int r = caso_.intero(0, totale - 1);
    size_t k = 0;
    while (r >= paesi()[k].peso) r -= paesi()[k++].peso;
    const Paese& p = paesi()[k];

    Stazione s;
    s.paese = QString::fromLatin1(p.paese);
    // The area is chosen before the call, so that the area's digit can go into the call: the
    // Milano area and prefix "IK" give "IK2" plus letters.
    const Area& a = p.aree[size_t(caso_.intero(0, int(p.aree.size()) - 1))];
    s.call = nuovoCall(QString::fromLatin1(p.prefissi[size_t(caso_.intero(0, int(p.prefissi.size()) - 1))]),
                       p.lettereMin, p.lettereMax, a.cifra);
    s.citta = QString::fromUtf8(a.citta);
    // About 30 % of foreign stations send a country club name in "PClub=".
    if (caso_.probabilita(0.3)) s.club = s.paese + QStringLiteral(" VHF Club");
    luogo(s, a.lon, a.lat, a.raggio);
    portatile(s);
    return s;
}

QString locatoreDa(double longitudine, double latitudine)
{
    // Shifting by 180 and 90 makes both coordinates positive. Bern (7.45, 46.85) gives 187.45 and
    // 136.85, then J, N, 3, 6, and the subsquares 1.45 × 12 = 17 → R and 0.85 × 24 = 20 → U:
    // "JN36RU".
    const double lon = longitudine + 180;
    const double lat = latitudine + 90;
    QString l;
    l += QChar(u'A' + int(lon / 20));
    l += QChar(u'A' + int(lat / 10));
    l += QChar(u'0' + int(std::fmod(lon, 20) / 2));
    l += QChar(u'0' + int(std::fmod(lat, 10)));
    l += QChar(u'A' + int(std::fmod(lon, 2) * 12));
    l += QChar(u'A' + int(std::fmod(lat, 1) * 24));
    return l;
}

void centroLocatore(const QString& l, double& longitudine, double& latitudine)
{
    // The inverse of `locatoreDa`, with +0.5 to land mid-subsquare: "JN36RU" gives 180 + 6 +
    // 17.5/12 − 180 = 7.458 east and 130 + 6 + 20.5/24 − 90 = 46.854 north.
    longitudine = (l[0].unicode() - 'A') * 20 + (l[2].unicode() - '0') * 2 + (l[4].unicode() - 'A' + 0.5) / 12 - 180;
    latitudine = (l[1].unicode() - 'A') * 10 + (l[3].unicode() - '0') + (l[5].unicode() - 'A' + 0.5) / 24 - 90;
}

int distanzaLogger(const QString& da, const QString& a)
{
    // The same subsquare counts as 1 km, as loggers score it, and not as 0.
    if (da == a) return 1;
    double lon1, lat1, lon2, lat2;
    centroLocatore(da, lon1, lat1);
    centroLocatore(a, lon2, lat2);
    const double r = kPi / 180;
    const double dlat = (lat2 - lat1) * r;
    const double dlon = (lon2 - lon1) * r;
    const double h = std::sin(dlat / 2) * std::sin(dlat / 2) +
                     std::cos(lat1 * r) * std::cos(lat2 * r) * std::sin(dlon / 2) * std::sin(dlon / 2);
    // The result is rounded to the nearest kilometre and is never below 1.
    return std::max(1, int(std::lround(2 * 6371.0 * std::asin(std::sqrt(h)))));
}

}  // namespace velk::generatore
