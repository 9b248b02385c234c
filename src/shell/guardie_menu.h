#pragma once
// The preconditions of the workflow steps of the main window: each function returns the
// refusal message of the first guard that fails, empty when the step may run.

#include <QString>

namespace velk {

struct VariabiliPrg;
enum class Icon;

inline const QString kMeseMancanteBonus = QStringLiteral(" Devi assegnare il mese prima dei bonus");
inline const QString kMeseMancanteClassifica = QStringLiteral(" Devi assegnare il mese prima della classifica");
inline const QString kMeseMancanteOverall = QStringLiteral(" Devi assegnare il mese prima dela classifica");

// " Opzione non eseguibile . La classifica 1EC non completata" for the first category of
// 1EC..4EC, 1HB..4HB whose ranking is marked incomplete.
QString rifiutoClassificaIncompleta(const VariabiliPrg& prg);

// " NON sono stati assegnati i bonus 2HB. Opzione non eseguibile" ("punti" instead of
// "bonus" where the step says so).
QString messaggioBonusMancanti(const QString& codice, bool punti);

// The annual ranking of the monthly procedure, first guards: incomplete rankings,
// controlla_cla, the bonuses of 1HB..4HB (the inbox and the month come after them).
QString rifiutoAnnuale(VariabiliPrg& prg);

// The monthly workbook step: controlla_cla and all thirteen bonus flags, the month, the
// spreadsheet version. `icona` receives the icon of the refusal.
QString rifiutoWorkbookMensile(VariabiliPrg& prg, Icon& icona);
QString messaggioExcelTroppoVecchio();

// The inbox still holds logs: the annual steps refuse.
QString messaggioLogDaInserireAnnuale();

// The copy to the annual store: incomplete rankings, controlla_cla, the bonuses of
// 1HB..4HB and 1EC..4EC, and (a month must be named for anything to be copied) the month.
QString rifiutoCopiaAnnuale(VariabiliPrg& prg);

}  // namespace velk
