/*
 * Keeps the contest's category table as a function-local static built on the first call, finds
 * entries in it by code, and builds the fixed-width contest title. The table's entries are never
 * copied out: lookups hand back pointers into that static vector.
 */
#include "contest/categorie.h"

#include <algorithm>

namespace velk {

const std::vector<Categoria>& elencoCategorie()
{
    // Each entry fills the Categoria fields in declaration order. 5HB and 5EC have no band label,
    // and only the home single-band categories from 23H to 47H name a band in messages. Among the
    // 22 entries, only home ones have their own section folder.
    static const std::vector<Categoria> tabella = {
        {"1HB", true, false, false, "50M", true, {}, " 50M"},
        {"2HB", true, false, false, "144", true, {}, "144M"},
        {"3HB", true, false, false, "432", true, {}, "432M"},
        {"4HB", true, false, false, "1K3", true, {}, "1296"},
        {"5HB", true, true, false, "23H e UP", true, {}, {}},
        {"23H", true, false, true, "23H", true, "2K3 MHz", "2320"},
        {"57H", true, false, true, "57H", true, "5K7 MHz", "5760"},
        {"10H", true, false, true, "10H", true, "10 GHz", "10 G"},
        {"24H", true, false, true, "24H", true, "24 GHz", "24 G"},
        {"47H", true, false, true, "47H", true, "47 GHz", "47 G"},
        {"76H", true, false, true, "76H", true, {}, "76 G"},
        {"1EC", false, false, false, "50M", false, {}, " 50M"},
        {"2EC", false, false, false, "144", false, {}, "144M"},
        {"3EC", false, false, false, "432", false, {}, "432M"},
        {"4EC", false, false, false, "1K3", false, {}, "1296"},
        {"5EC", false, true, false, "23H e UP", false, {}, {}},
        {"23E", false, false, true, "23E", false, {}, "2320"},
        {"57E", false, false, true, "57E", false, {}, "5760"},
        {"10E", false, false, true, "10E", false, {}, "10 G"},
        {"24E", false, false, true, "24E", false, {}, "24 G"},
        {"47E", false, false, true, "47E", false, {}, "47 G"},
        {"76E", false, false, true, "76E", false, {}, "76 G"},
    };
    return tabella;
}

const Categoria* trovaCategoria(const QString& codice)
{
    const auto& t = elencoCategorie();
    // This is a linear scan with exact, case-sensitive comparison, so "1hb" finds nothing.
    const auto it = std::find_if(t.begin(), t.end(), [&](const Categoria& c) { return c.codice == codice; });
    // The pointer refers to static storage, so it stays valid for the whole run.
    return it == t.end() ? nullptr : &*it;
}

QString titoloContest()
{
    // The title is always 4 + 7 + 23 + 5 = 39 characters, because the three-word name is 23
    // characters long.
    return QStringLiteral("VeLK") + QString(7, QLatin1Char(' ')) + QStringLiteral("Trofeo Attività Mensile") +
           QString(5, QLatin1Char(' '));
}

}  // namespace velk
