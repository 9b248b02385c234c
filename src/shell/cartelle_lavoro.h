#pragma once
// Where the month's work stands, read from the folders through which the logs travel:
// the review folders, the three work folders and the sources of the annual steps.

#include <QString>

namespace velk {

// Whether a folder holds at least one file (subfolders do not count; a name that begins with
// "." is a file like any other); a missing folder holds none.
bool cartellaContieneFile(const QString& cartella);

// Messages of the review-folder and work-folder tests.
QString messaggioLogDaRicontrollare();
inline const QString kMessaggioLogErrati = QStringLiteral("La cartella 'log errati', contiene file. Verifica");
QString messaggioCartelleLavoroEntrambe();

struct StatoCartelleLavoro {
    int log_da_ricalcolare_presenti = 0;
    int log_ricalcolati_presenti = 0;
    int log_da_inserire_presenti = 0;
};
StatoCartelleLavoro testCartelleLavoro(const QString& cartellaProgramma);

// A ranking workbook of `mese` in the program folder, under a name that the band workbook
// or the general workbook of the month gets (letter case ignored).
bool workbookMensilePresente(const QString& cartellaProgramma, const QString& mese);
// A copy of a monthly ranking of `mese` in the annual store of `anno`.
bool copieAnnualiPresenti(const QString& anno, const QString& mese);

}  // namespace velk
