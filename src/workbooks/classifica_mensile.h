#pragma once
// The month's band-ranking workbook: one new workbook with a sheet for each monthly band
// ranking (the eight single-band categories, the six 5HB microwave bands and their
// collecting sheet, the power-class sub-rankings of 144 and 432 MHz, the 5HB overall
// ranking), the combined sheet of each band, the statistics sheets when asked; the sheets
// that stayed empty or served only as work sheets removed; saved in the program folder as
// "<groups> Classifica Mese di <month>.xlsx" and copied into the folders 1HB, 2HB and 3HB;
// some sheets exported as PDF.
//
// The rankings are copied as their text files hold them, without any calculation. A
// missing ranking file leaves its category out of the workbook. A power-class file that
// cannot be rewritten keeps its old lines and is named at the end; the run goes on. Any
// other failure ends the run, not the program: the workbook as far as it got is saved under
// a failure name in the program folder and the message says why.

#include <QString>

#include "programma/stato.h"

namespace velk {

class Dialogs;

// The window's choices for one run. The run unticks the PDF of a band whose rankings are
// all missing, as the window's check box shows afterwards.
struct OpzioniClassificaMensile {
    bool pdf50 = true;   // the combined sheet of 50 MHz
    bool pdf144 = true;
    bool pdf432 = true;
    bool pdf1k3 = true;
    bool pdf5hb = true;  // "5HB-Single"
    bool statistiche = false;
    bool grafico = false;           // "GRAFICO": the statistics sheets show the logs chart
    bool testo = false;             // "TESTO": they show the squares activity table
    bool msoPresente = true;        // without the office library no statistics sheets are made
    bool pdfNonPossibile = false;   // a spreadsheet that cannot export PDF
    int valoreImpaginazione = 60;   // the category sheets get their page blocks only at 60
    bool stampanteDisponibile = true;  // the page setups need a printer
};

// What the run shows while it works: the status text, the progress bar (maximum 54), the
// elapsed time at its end and the notice of the PDF files it made. Each call is a moment at
// which the window may let pending events through.
class AvanzamentoClassifica {
public:
    virtual ~AvanzamentoClassifica() = default;
    virtual void stato(const QString& testo) = 0;
    virtual void barra(int valore) = 0;
    virtual void tempo(const QString& testo) = 0;
    virtual void avvisoPdf() = 0;
};

struct EsitoClassificaMensile {
    bool terminata = false;  // saved, copied and reported
    QString nomeFile;        // the workbook's name (a failure name after a failure)
    bool pdfCreato = false;  // a combined-sheet PDF was made
    // Per category code, 1 when its monthly ranking file was missing.
    FlagCategorie mancanti;
    // Per power-class sheet ("2HBH", "2HBL", ..., "3ECL"), 1 when it has no station because
    // the category's ranking was missing: the annual workbooks skip those sheets.
    FlagCategorie fogliPotenzaVuoti;
};

// The run, from its preconditions to its final message. `prg` gives the folders, the month
// and the version, and receives the completeness flags of the eight single-band categories.
EsitoClassificaMensile creaClassificaMensile(VariabiliPrg& prg, Dialogs& ui, OpzioniClassificaMensile& opzioni,
                                             AvanzamentoClassifica& avanzamento);

}  // namespace velk
