#pragma once
// The months of the contest year as the program names them: in the month dialog, in the
// month labels ("MARZO 2024"), in dates and in the English titles of the sheets.

#include <QString>
#include <vector>

namespace velk {

// One row of nomi_mesi, in calendar order.
struct NomeMese {
    QString voce;       // list entry of the month dialog ("Marzo")
    QString maiuscolo;  // upper-case name with its blank ("MARZO ")
    QString numero;     // number in a date ("03")
    QString inglese;    // English name with its blank ("March ")
};
const std::vector<NomeMese>& nomiMesi();

// The month word of month `mese` (1 = January) in lower case, as the names of the annual
// store's copies carry it ("marzo").
QString parolaMese(int mese);

// The month label of month `mese` of `anno` as the program keeps the contest month
// ("MARZO 2024").
QString etichettaMese(int mese, const QString& anno);

}  // namespace velk
