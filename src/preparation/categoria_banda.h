#pragma once
// The category of a log from the band number of its "PBand=" line and from its call:
// home calls (beginning "HB", not "HB0") get the home code, all others the foreign one.

#include <QString>

namespace velk {

struct CategoriaDaBanda {
    bool trovata = false;  // the number is in the table
    QString codice;        // "2HB", "23E", ...; "00" when the number is in no row
    QString banda_testo;   // "144M", " 2320", " 10 H", ...; empty when not found
};

// The category for band number `numero` and the station's call as it stands (letter case
// counts: "hb9..." is foreign). Besides the 22 categories it knows the bands 18 and 35.
CategoriaDaBanda categoriaDaPband(double numero, const QString& call);

// The band number of a "PBand=" line: the value of its digits taken in order, 145 read as
// 144 and 435 as 432; 0 when it holds no digit ("PBand=1,3 GHz" gives 13).
double numeroDaRigaPband(const QString& rigaPband);

// Whether a call counts as a home call for the category of its log (case-sensitive,
// "HB0" is foreign, "HE" too).
bool callDiCasaPerCategoria(const QString& call);

}  // namespace velk
