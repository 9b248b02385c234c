#pragma once
// The stations of a generated month: home stations with their canton, locator and club
// section, the sections' own club stations, and foreign stations across Europe. Every call
// is given once in a month.

#include <QSet>
#include <QString>
#include <utility>
#include <vector>

#include "casuale.h"

namespace velk::generatore {

struct Stazione {
    QString call;
    QString locatore;
    bool casa = false;
    QString cantone;  // a home station's canton code, as its logger sends it in "PExch="
    QString club;     // "PClub=": a home station's section club call, a foreign club or nothing
    QString paese;    // the prefix that stands for the country
    QString nome;
    QString citta;
    double longitudine = 0;  // where the locator was drawn from, in degrees
    double latitudine = 0;
};

class FabbricaStazioni {
public:
    explicit FabbricaStazioni(Casuale& caso);

    // A home station: an HB9 or HB3 call (HE9 when `he9`), now and then portable, a canton,
    // a locator in JN around the canton and the club section of the canton when it has one.
    Stazione casa(bool he9 = false);
    // The club station of a section of the association, while some section's is still free.
    bool clubLibero() const { return clubUsati_ < ordineClub_.size(); }
    Stazione clubSezione();
    // A foreign station of a neighbouring or farther country, now and then portable.
    Stazione estera();

    bool inUso(const QString& call) const { return usati_.contains(call); }
    void riserva(const QString& call) { usati_.insert(call); }

private:
    QString lettere(int n);
    QString nuovoCall(const QString& prefisso, int lettereMin, int lettereMax, char cifra = 0);
    void luogo(Stazione& s, double lon, double lat, double raggio);
    // Some stations go out portable: "/P" after the call.
    void portatile(Stazione& s);

    Casuale& caso_;
    QSet<QString> usati_;
    // The sections with a club station of their own: club call and canton.
    std::vector<std::pair<QString, QString>> club_;
    std::vector<size_t> ordineClub_;  // the order in which their stations send logs
    size_t clubUsati_ = 0;
};

// The six-character locator of a point (degrees east and north).
QString locatoreDa(double longitudine, double latitudine);
// The centre of a locator's subsquare, in degrees, as a logger computes it.
void centroLocatore(const QString& locatore, double& longitudine, double& latitudine);
// The distance in km between two locators as loggers compute their points: the haversine
// on a sphere of 6371 km, rounded, and 1 km for the same subsquare.
int distanzaLogger(const QString& da, const QString& a);

}  // namespace velk::generatore
