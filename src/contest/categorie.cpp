#include "contest/categorie.h"

#include <algorithm>

namespace velk {

const std::vector<Categoria>& elencoCategorie()
{
    static const std::vector<Categoria> tabella = {
        {"1HB", true, false, false, "50M", true, {}},
        {"2HB", true, false, false, "144", true, {}},
        {"3HB", true, false, false, "432", true, {}},
        {"4HB", true, false, false, "1K3", true, {}},
        {"5HB", true, true, false, "23H e UP", true, {}},
        {"23H", true, false, true, "23H", true, "2K3 MHz"},
        {"57H", true, false, true, "57H", true, "5K7 MHz"},
        {"10H", true, false, true, "10H", true, "10 GHz"},
        {"24H", true, false, true, "24H", true, "24 GHz"},
        {"47H", true, false, true, "47H", true, "47 GHz"},
        {"76H", true, false, true, "76H", true, {}},
        {"1EC", false, false, false, "50M", false, {}},
        {"2EC", false, false, false, "144", false, {}},
        {"3EC", false, false, false, "432", false, {}},
        {"4EC", false, false, false, "1K3", false, {}},
        {"5EC", false, true, false, "23H e UP", false, {}},
        {"23E", false, false, true, "23E", false, {}},
        {"57E", false, false, true, "57E", false, {}},
        {"10E", false, false, true, "10E", false, {}},
        {"24E", false, false, true, "24E", false, {}},
        {"47E", false, false, true, "47E", false, {}},
        {"76E", false, false, true, "76E", false, {}},
    };
    return tabella;
}

const Categoria* trovaCategoria(const QString& codice)
{
    const auto& t = elencoCategorie();
    const auto it = std::find_if(t.begin(), t.end(), [&](const Categoria& c) { return c.codice == codice; });
    return it == t.end() ? nullptr : &*it;
}

QString titoloContest()
{
    return QStringLiteral("VeLK") + QString(7, QLatin1Char(' ')) + QStringLiteral("Trofeo Attività Mensile") +
           QString(5, QLatin1Char(' '));
}

}  // namespace velk
