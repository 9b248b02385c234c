#pragma once
// The fields, squares or locators on air of a band, listed on demand from its QSO library
// (a click on a band's total in the statistics window): the distinct values in the order
// and by the rule of the band statistics, written to a list file of the contest folder.

#include <QString>
#include <QStringList>
#include <vector>

namespace velk {

enum class TipoOnAir { Field, Squares, Locatori };

struct ElencoOnAir {
    QString codice;    // the band's category, whose library is read
    TipoOnAir tipo;
    QString nomeFile;  // the list file, directly in the contest folder: "144_fld.fld"
};
// The listings: the field totals of every band, the squares and locators of 1296 MHz.
const std::vector<ElencoOnAir>& elenchiOnAir();
const ElencoOnAir* trovaElencoOnAir(const QString& codice, TipoOnAir tipo);

struct EsitoOnAir {
    bool libreriaMancante = false;
    bool libreriaLetta = false;
    // The library could not be read, or the list file written: the listing ends without a
    // word, the list as it was.
    int errore = 0;
    qsizetype righe = 0;  // library lines read
    QStringList voci;     // the distinct values in order, as listed and written
};
EsitoOnAir elencaOnAir(const QString& cartellaTrofeo, const ElencoOnAir& elenco);

}  // namespace velk
