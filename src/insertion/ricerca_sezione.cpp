/*
 * Searches the section table for the text typed in the insertion panel, then picks the club call
 * to write into the log from one chosen hit. cercaSezione returns parallel lists of hit texts,
 * canton codes and table rows. callClubDaSalvare takes one hit with its row, and
 * messaggioNessunCallClub words the refusal when that call comes back empty.
 */
#include "insertion/ricerca_sezione.h"

#include "programma/stato.h"
#include "contest/vb.h"
#include "insertion/tabelle_sezioni.h"

namespace velk {

RisultatoRicercaSezione cercaSezione(const QString& testo, const ListeMese& liste)
{
    RisultatoRicercaSezione r;
    if (testo.isEmpty()) return r;
    const QString t = UCase(testo);
    // Only rows present in all four lists are scanned, and never more than 38.
    const int righe = int(std::min({liste.cantone_sezione.size(), liste.nome_sezione.size(), liste.call_sezione.size(),
                                    liste.sigla_cantone.size(), qsizetype(38)}));
    // Canton name: the hits are the section names.
    for (int i = 0; i < righe; ++i)
        if (UCase(liste.cantone_sezione[i]) == t) {
            r.trovati << liste.nome_sezione[i];
            r.righe << i;
        }
    // A canton-name match ends the search here, with cantoni left empty and the hits being section
    // names.
    if (!r.righe.isEmpty()) return r;
    auto passo = [&](auto corrisponde) {
        for (int i = 0; i < righe; ++i)
            if (corrisponde(i)) {
                r.trovati << liste.call_sezione[i];
                r.cantoni << liste.sigla_cantone[i];
                r.righe << i;
            }
        return !r.righe.isEmpty();
    };
    if (passo([&](int i) { return UCase(liste.call_sezione[i]) == t; })) return r;
    // A case-insensitive substring of the section name, so "gallo" finds San Gallo.
    if (passo([&](int i) { return UCase(liste.nome_sezione[i]).contains(t); })) return r;
    passo([&](int i) { return liste.sigla_cantone[i] == t; });
    return r;
}

QString callClubDaSalvare(const QString& riga, int rigaTabella, const ListeMese& liste)
{
    if (rigaTabella >= 0 && rigaTabella < liste.call_sezione.size()) return Trim(liste.call_sezione[rigaTabella]);
    const QString call = Trim(UCase(riga));
    return rigaSezioneDaCall(liste, call) > 0 ? call : QString();
}

QString messaggioNessunCallClub(const QString& riga)
{
    return QStringLiteral(" '") + riga + QStringLiteral("' non è il call di un club di sezione.") + QLatin1Char('\r') +
           QStringLiteral(" Scegli nella lista il call del club da scrivere sul log. Log non modificato.");
}

}  // namespace velk
