#pragma once
// The month's general workbook: one new workbook in which every category ranking of 50 to
// 1296 MHz, the six microwave band rankings, the high- and low-power rankings of 144 and
// 432 MHz and the month's overall microwave ranking first get a sheet of their own; a copy
// "Temporaneo_senza_tutto_<time>" keeps them all. Then the general sheet "Velk Generale"
// stacks them, its PDF "VELK Classifica Generale Mese di <month>.pdf" is made, the single
// sheets are removed and the workbook is saved as "VELK Classifica Generale Mese di
// <month>.xlsx" in the program folder, with "5HB-47H" and "5HB-76H" when those rankings exist.
//
// The rankings are copied as their files hold them. A missing ranking leaves its sheet
// empty and its category out of "Velk Generale". A power-class file that cannot be rewritten
// keeps its old lines and is named at the end; the build goes on. Any other failure ends the
// build, not the program: the workbook as far as it got is kept under a failure name in the
// program folder, the spreadsheet the build started is closed and the message says why.

#include <QString>
#include <vector>

#include "programma/stato.h"

namespace velk {

class Dialogs;

// The monthly files the window shows as present or missing when it loads: a category's
// ranking, or a power-class sub-ranking ("HI-Power", "LO-Power"). `chiave` names the row of
// the window's table: the category code, with "_HP" or "_LP" for a power class.
struct FileMensileGenerale {
    const char* chiave;
    const char* categoria;
    const char* classe;  // null for the category's ranking
};
const std::vector<FileMensileGenerale>& fileMensiliGenerale();
QString percorsoFileMensile(const FileMensileGenerale& f, const QString& cartellaTrofeo, const QString& mese);
// Whether each of them can be read, in the table's order. One that cannot be read for any
// reason shows as missing; the others are still looked at.
std::vector<bool> controlla_file_mensili(const QString& cartellaTrofeo, const QString& mese);

struct OpzioniClassificaGenerale {
    bool stampanteDisponibile = true;  // the page setups need a printer
    int valoreImpaginazione = 60;      // the category sheets get their page blocks only at 60
    // The language of the spreadsheet installation, which names the sheets of a new
    // workbook: "Sheet1" in English, "Foglio1" in Italian.
    bool nomiItaliani = false;
};

// What the build shows while it works. The rows of the window's table are named by the
// keys of fileMensiliGenerale().
class AvanzamentoGenerale {
public:
    virtual ~AvanzamentoGenerale() = default;
    virtual void stato(const QString& testo) = 0;
    // The progress bar (maximum 36) and the box that shows its value.
    virtual void barra(int valore) = 0;
    virtual void tempo(const QString& testo) = 0;
    // A category's ranking was found by the build: its shape turns yellow.
    virtual void copiata(const QString& chiave) = 0;
    // "Velk Generale" took the category: its shape green, its caption `testo`, its caption
    // and check box on light green.
    virtual void pronta(const QString& chiave, const QString& testo) = 0;
    // A microwave band at the end of "Velk Generale": present (ticked, green, `testo` on light
    // green) or missing (unticked, red).
    virtual void banda(const QString& chiave, bool presente, const QString& testo) = 0;
};

struct EsitoClassificaGenerale {
    bool terminata = false;  // saved and reported
    QString nomeFile;        // the workbook's name (a failure name after a failure)
    QString temporaneo;      // the copy that keeps every single sheet, when it was made
    QString pdf;             // the general sheet's PDF, when it was made
    // Per category code ("1HB" ... "76H", "2HB_HP" ...), 1 when this build found its
    // ranking missing.
    FlagCategorie mancanti;
};

// The build, from its preconditions to its final message. `prg` gives the folders, the
// month and the version, and receives the completeness flags of the eight categories of 50
// to 1296 MHz.
EsitoClassificaGenerale creaClassificaGenerale(VariabiliPrg& prg, Dialogs& ui, const OpzioniClassificaGenerale& opzioni,
                                               AvanzamentoGenerale& avanzamento);

}  // namespace velk
