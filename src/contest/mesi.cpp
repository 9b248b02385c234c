/*
 * Holds the twelve month names in their four spellings as a static table, and derives the
 * lower-case month word and the upper-case month label from it.
 */
#include "contest/mesi.h"

namespace velk {

const std::vector<NomeMese>& nomiMesi()
{
    static const std::vector<NomeMese> t = {
        {"Gennaio", "GENNAIO ", "01", "January "},     {"Febbraio", "FEBBRAIO ", "02", "February "},
        {"Marzo", "MARZO ", "03", "March "},           {"Aprile", "APRILE ", "04", "April "},
        {"Maggio", "MAGGIO ", "05", "May "},           {"Giugno", "GIUGNO ", "06", "June "},
        {"Luglio", "LUGLIO ", "07", "July "},          {"Agosto", "AGOSTO ", "08", "August "},
        {"Settembre", "SETTEMBRE ", "09", "September "}, {"Ottobre", "OTTOBRE ", "10", "October "},
        {"Novembre", "NOVEMBRE ", "11", "November "},  {"Dicembre", "DICEMBRE ", "12", "December "},
    };
    return t;
}

QString parolaMese(int mese)
{
    // `mese` must be 1 to 12, because the index is not checked.
    return nomiMesi()[size_t(mese - 1)].voce.toLower();
}

QString etichettaMese(int mese, const QString& anno)
{
    // For example, month 3 with "2024" gives "MARZO 2024". The upper-casing covers `anno` too.
    return (nomiMesi()[size_t(mese - 1)].maiuscolo + anno).toUpper();
}

}  // namespace velk
