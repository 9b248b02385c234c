/*
 * Lists a band's distinct fields, squares or locators from its QSO library and writes them to the
 * listing's file. The locator field of every library line is sorted and made distinct. Fields and
 * squares are then cut to their first 2 or 4 characters, keeping one entry per run.
 */
#include "statistics/elenco_onair.h"

#include "contest/nomi_file.h"
#include "contest/vb.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "statistics/ordinamento.h"

namespace velk {

const std::vector<ElencoOnAir>& elenchiOnAir()
{
    using T = TipoOnAir;
    // Each entry is unique by band and type. `trovaElencoOnAir` returns a pointer into this static
    // vector, so the pointer stays valid.
    static const std::vector<ElencoOnAir> elenchi = {
        {"2HB", T::Field, "144_fld.fld"},    {"3HB", T::Field, "432_fld.fld"},    {"4HB", T::Field, "1k3_fld.fld"},
        {"4HB", T::Squares, "1k3_sqr.sqr"},  {"4HB", T::Locatori, "1k3_loc.loc"}, {"23H", T::Field, "23H_fld.fld"},
        {"57H", T::Field, "57H_fld.fld"},    {"10H", T::Field, "10H_fld.fld"},    {"24H", T::Field, "24H_fld.fld"},
        {"1HB", T::Field, "50M_fld.fld"},
    };
    return elenchi;
}

const ElencoOnAir* trovaElencoOnAir(const QString& codice, TipoOnAir tipo)
{
    for (const ElencoOnAir& e : elenchiOnAir())
        if (e.codice == codice && e.tipo == tipo) return &e;
    return nullptr;
}

EsitoOnAir elencaOnAir(const QString& cartellaTrofeo, const ElencoOnAir& elenco)
{
    EsitoOnAir esito;
    QStringList libreria;
    const int e = leggiRighe(fileLibreria(cartellaTrofeo, elenco.codice), libreria);
    // A missing library writes no file and leaves the list as it was.
    if (err::mancante(e)) {
        esito.libreriaMancante = true;
        return esito;
    }
    if (e != err::nessuno) {
        esito.errore = e;
        return esito;
    }
    esito.libreriaLetta = true;
    esito.righe = libreria.size();
    QStringList locatori;
    locatori.reserve(libreria.size());
    for (const QString& r : libreria) locatori << Mid(r, 25, 6);
    ordinaLocatori(locatori);
    const QStringList d = distinti(locatori);
    if (elenco.tipo == TipoOnAir::Locatori) {
        esito.voci = d;
    } else {
        // A key is taken where its run of equal keys ends; the sort keeps equal keys together.
        const int n = elenco.tipo == TipoOnAir::Field ? 2 : 4;
        for (qsizetype i = 0; i < d.size(); ++i)
            if (i + 1 == d.size() || Left(d[i], n) != Left(d[i + 1], n)) esito.voci << Left(d[i], n);
    }
    // A write failure is reported through `errore`, which was 0 until here.
    esito.errore = scriviFileDiLavoro(unisci(cartellaTrofeo, elenco.nomeFile), esito.voci);
    return esito;
}

}  // namespace velk
