#include "insertion/ricerca_sezione.h"

#include "programma/stato.h"
#include "contest/vb.h"
#include "insertion/tabelle_sezioni.h"

namespace velk {

RisultatoRicercaSezione cercaSezione(const QString& testo, const VariabiliPrg& prg)
{
    RisultatoRicercaSezione r;
    if (testo.isEmpty()) return r;
    const QString t = UCase(testo);
    const int righe = int(std::min({prg.cantone_sezione.size(), prg.nome_sezione.size(), prg.call_sezione.size(),
                                    prg.sigla_cantone.size(), qsizetype(38)}));
    // Canton name: the hits are the section names.
    for (int i = 0; i < righe; ++i)
        if (UCase(prg.cantone_sezione[i]) == t) {
            r.trovati << prg.nome_sezione[i];
            r.righe << i;
        }
    if (!r.righe.isEmpty()) return r;
    auto passo = [&](auto corrisponde) {
        for (int i = 0; i < righe; ++i)
            if (corrisponde(i)) {
                r.trovati << prg.call_sezione[i];
                r.cantoni << prg.sigla_cantone[i];
                r.righe << i;
            }
        return !r.righe.isEmpty();
    };
    if (passo([&](int i) { return UCase(prg.call_sezione[i]) == t; })) return r;
    if (passo([&](int i) { return UCase(prg.nome_sezione[i]).contains(t); })) return r;
    passo([&](int i) { return prg.sigla_cantone[i] == t; });
    return r;
}

QString callClubDaSalvare(const QString& riga, int rigaTabella, const VariabiliPrg& prg)
{
    if (rigaTabella >= 0 && rigaTabella < prg.call_sezione.size()) return Trim(prg.call_sezione[rigaTabella]);
    const QString call = Trim(UCase(riga));
    return rigaSezioneDaCall(prg, call) > 0 ? call : QString();
}

QString messaggioNessunCallClub(const QString& riga)
{
    return QStringLiteral(" '") + riga + QStringLiteral("' non è il call di un club di sezione.") + QLatin1Char('\r') +
           QStringLiteral(" Scegli nella lista il call del club da scrivere sul log. Log non modificato.");
}

}  // namespace velk
