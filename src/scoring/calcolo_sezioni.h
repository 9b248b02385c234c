#pragma once
// The monthly section run (start_calcolo): the section scores of the nine bands, their
// sums over the bands and the ranking of the sections, the monthly files with the copy in
// the annual store, and the details.

#include <QStringList>
#include <array>

namespace velk {

class Dialogs;
class ListaSezioni;
struct VariabiliPrg;

enum class FineCalcoloSezioni {
    Completato,
    NonEseguito,  // a band's checks or bonus are not done: nothing of the ranking is written
    Annullato,    // the user cancelled at the annual copy: no details
    Errore,       // an unexpected error, reported; what was written until then stays
};

struct EsitoCalcoloSezioni {
    FineCalcoloSezioni fine = FineCalcoloSezioni::Completato;
    // What the bands found, this run only.
    int controlli_non_terminati = 0;
    int bonus_mancanti = 0;
    int classifica_banda_mancante = 0;
    std::array<int, 4> manca_classifica{};  // the rankings of 50, 144, 432 and 1296 MHz
    // The total line of each scored section, alphabetical.
    QStringList sezioni;
};

// The labels of the run's steps that its unexpected-error message names.
namespace passo_sezioni {
constexpr int classifica = 1600;
constexpr int due_call = 3100;
constexpr int mensile = 4200;
constexpr int annuale = 4310;
constexpr int copia = 1280;
constexpr int cancella_copia = 1300;
constexpr int dettaglio_classifica = 6000;
constexpr int dettaglio_sezioni = 6100;
}  // namespace passo_sezioni

// Writes into `lista` as the window's list LC_sez shows the run: the bands' warnings, the
// ranking, then the home sections and the details. `prg.liste` holds the section table,
// whose scores the run sets.
EsitoCalcoloSezioni calcolaSezioni(VariabiliPrg& prg, Dialogs& ui, ListaSezioni& lista);

}  // namespace velk
