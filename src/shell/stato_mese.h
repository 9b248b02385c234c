#pragma once
// What the start-up reads of the month that earlier runs left: the month test of every
// category, the month's lists held in memory, the call archive, the monthly ranking files
// with their bonus state, and the section lists of the main window. Also the reload of
// the entrants before the cross-check.

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "contest/nomi_file.h"

namespace velk {

struct VariabiliPrg;

// Called for a failure other than a missing file while the start-up reads its files,
// with the error number, the line label of the step and the file; returns false when the
// start-up must stop there. A missing file is skipped without a call.
using SegnalaErrore = std::function<bool(int numero, int etichetta, const QString& file)>;

// Whether a file can be opened for reading: 0, or 53 (missing), 75 (a folder), 76 (its
// folder is missing), 70 (it cannot be read).
int provaApertura(const QString& path);

// ---- month test ------------------------------------------------------------------------------
struct EsitoTestMese {
    bool fermato = false;       // the start-up must stop (see SegnalaErrore)
    bool completo = false;      // the 5EC month file was read to its end without a difference
    QString messaggio;          // the category's message when a month differs
};
// Compares every category's mese.dat with mese_verifica line by line; leaves the last line
// read in mese_contest and sets mese_non_coincide at the first difference.
EsitoTestMese testMeseCategorie(VariabiliPrg& prg, const SegnalaErrore& segnala);
// The critical message of the month-mismatch end.
QString messaggioMeseNonCoincide(const VariabiliPrg& prg);
inline const QString kCorreggiData = QStringLiteral(" Correggi la data e riavia");

// ---- lists held in memory (each returns false when the start-up must stop) -------------------
bool caricaPartecipanti(VariabiliPrg& prg, const SegnalaErrore& segnala);
bool caricaLibreriaEstera(VariabiliPrg& prg, const SegnalaErrore& segnala);
bool caricaLibrerieTotali(VariabiliPrg& prg, const SegnalaErrore& segnala);

// ---- call archive and monthly rankings ---------------------------------------------------------
// Sets archivio_non_disponibile when the archive is missing beside the program.
bool testArchivioCall(VariabiliPrg& prg, const SegnalaErrore& segnala);

// The menu items that the ranking files found allow.
struct EsitoClassifiche {
    bool fermato = false;
    bool quattro = false;  // controlla_locatori(1), controlla_locatori_5HB, classifica_sezioni(1), CLA_mese_excel
    bool sei = false;      // the four, esp_sez and Moltiplicatori
};
// Looks up every category's ranking of the month (mese_contest) and sets the bonus flags
// bonus_da_eseguire_* of the rankings whose station lines lack their bonus columns.
EsitoClassifiche testClassificheMensili(VariabiliPrg& prg, const SegnalaErrore& segnala);

// ---- section lists of the main window ---------------------------------------------------------------
// The lines of a category's section file (empty when it is missing). Returns false when
// the start-up must stop.
bool leggiSezioniCategoria(const QString& cartellaTrofeo, const ListaSezioniCategoria& c,
                           const SegnalaErrore& segnala, QStringList& righe);

// ---- reload before the cross-check -------------------------------------------------------------------
// controlla_partecipanti: the entrants of twenty categories (the start-up's fifteen and the
// foreign microwave bands), silently; a file that cannot be read is skipped.
void controlla_partecipanti(VariabiliPrg& prg);

}  // namespace velk
