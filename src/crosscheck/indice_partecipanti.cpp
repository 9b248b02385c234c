/*
 * Builds, once for each entrant list the program holds, what the checks look up: every line is
 * read into its fields and filed under its category code, and the month's calls are gathered in
 * two forms. IndiceDiLista keeps the result, so asking again with the same list returns the same
 * shared index without rebuilding it.
 */
#include "crosscheck/indice_partecipanti.h"

#include "contest/righe_librerie.h"
#include "contest/vb.h"
#include "crosscheck/indice_liste.h"

namespace velk {

const IndicePartecipanti::Categoria& IndicePartecipanti::categoria(const QString& codice) const
{
    // A code with no entrants yields this empty category, so callers look up without testing for
    // absence.
    static const Categoria nessuna;
    const auto it = perCategoria.constFind(codice);
    return it == perCategoria.cend() ? nessuna : *it;
}

std::shared_ptr<const IndicePartecipanti> indicePartecipanti(const QStringList& partecipanti)
{
    static IndiceDiLista<IndicePartecipanti> memoria;
    return memoria.per(partecipanti, [](const QStringList& righe) {
        IndicePartecipanti i;
        for (int n = 0; n < int(righe.size()); ++n) {
            const QString& p = righe[n];
            const CampiPartecipante c = leggiRigaPartecipanti(p);
            IndicePartecipanti::Categoria& k = i.perCategoria[c.categoria];
            k.conLocatore.insert(Trim(c.call) + QLatin1Char('\n') + c.locatore);
            k.calls.insert(colonna(c.call, 12));
            if (p.contains(QLatin1Char('/'))) k.conBarra.push_back(n);
            k.ultimaPerCall.insert(RTrim(c.call), n);
            i.calls.insert(c.call);
            i.callsPuliti.insert(Trim(c.call));
        }
        return i;
    });
}

}  // namespace velk
