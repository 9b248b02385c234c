#pragma once
// The work files that the month's steps leave behind and that both ways out of the
// program delete: the button "ESCI" (with confirmation, the whole list) and the menu item
// "Exit" (temporary files and the working copies of the logs only).

#include <QString>
#include <vector>

namespace velk {

struct VariabiliPrg;

// One deletion: every file of `cartella` (not of its subfolders) whose name matches
// `modello`, letter case ignored; `passo` is the step the error message names.
struct Cancellazione {
    int passo;
    QString cartella;
    QString modello;
};

std::vector<Cancellazione> cancellazioniEsci(const VariabiliPrg& prg);
// The fifth deletion (the folder of the last log read) only when a log has been read.
std::vector<Cancellazione> cancellazioniExit(const VariabiliPrg& prg);

// The first deletion that failed for a reason other than "nothing matched".
struct ErroreCancellazione {
    int errore = 0;  // 0: every deletion ran
    int passo = 0;
    bool ultima = false;  // the failing deletion is the last of the list
    QString file;         // the first file that could not be deleted
};
// Runs the deletions in order and stops at the first file that cannot be deleted (the
// other files of that same pattern are still deleted).
ErroreCancellazione eseguiCancellazioni(const std::vector<Cancellazione>& lista);

// The temporary files that rewrites ended before their rename left in the program folder's
// tree and in the annual stores ("VELK <year> anno"); nothing else is touched. Start-up and
// both ways out run it.
void cancellaRiscrittureInterrotte(const QString& cartellaProgramma);

inline const QString kDomandaUscita = QStringLiteral(" VUOI USCIRE DAL PROGRAMMA ? ");
inline const QString kTitoloUscita = QStringLiteral(" FINE PROGRAMMA");
QString messaggioTxtSolaLettura();
// The unexpected failure of the exit's clean-up, naming the file that could not be deleted.
QString messaggioErroreUscita(int numero, int passo, const QString& versionePuntata, const QString& file = {});

}  // namespace velk
