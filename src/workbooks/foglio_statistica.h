#pragma once
// The statistics sheets of the month's band-ranking workbook: for each of the bands 50, 144,
// 432 and 1296 MHz a sheet ("1HB-STAT" ... "4HB-STAT") with its title rows, call-area table,
// totals boxes and longest QSO read from the band statistics file, the squares map with its
// colours and outlines, and the logs chart or the squares activity table; the finished block
// moved 18 columns to the right, appended under the band's combined ranking sheet after a page
// break, with a print area of two areas (the ranking, then the block) and, when asked, the
// PDF "<cat> Classifica Mese di <month> con statistica.pdf" in the program folder.
//
// One builder serves the four bands, driven by the members table. It handles its own
// failures as the workbook run expects of it: a refusal of the spreadsheet skips the one
// step; a missing statistics file ends the sheet silently; anything else shows the
// unexpected-error message naming the step's line and ends the sheet. It always returns.

#include <QString>
#include <array>
#include <vector>

#include "platform/spreadsheet/spreadsheet.h"
#include "workbooks/classifica_mensile.h"

namespace velk {

class Dialogs;

// What a band's builder differs in.
struct MembroStatistica {
    const char* categoria;        // "3HB": the band's home category, its statistics file
    const char* foglio;           // "3HB-STAT"
    int numeroFoglio;             // the new sheet's default number: "Sheet31" or "Foglio31"
    const char* titolo;           // A2, before the English month
    const char* tutto;            // the combined ranking sheet, "3HB-TUTTO"
    int progresso;                // the first of its six progress values
    const char* banda;            // of the status texts: " stat 432 squares in corso"
    const char* primoStato;       // " stat 432 in corso"
    std::array<int, 14> lineeTesta;  // the numbered lines of its first fourteen steps
    const char* colonnaSelezione;    // the cells selected after the copy: "P52"
    bool graficoSilenzioso;       // a failure of the chart step passes without a message
    bool OpzioniClassificaMensile::*pdf;  // the band's PDF check box
    const char* prefissoPdf;      // "3HB Classifica Mese di "
};

// 50, 144, 432 and 1296 MHz, in the order the workbook run builds them.
const std::vector<MembroStatistica>& membriStatistica();

// What the workbook run hands its statistics builders, and what they hand back.
struct AmbienteStatistica {
    xl::Application app;
    xl::Workbook cartella;
    Dialogs& ui;
    AvanzamentoClassifica& avanzamento;
    const OpzioniClassificaMensile& opzioni;
    QString trofeo, programma, meseContest, meseInglese, versione;
    // The rankings this run found not completely checked, by category: each band's
    // statistics say whether its own ranking is valid.
    FlagCategorie classificaIncompleta{};
    bool grafico = false;              // "GRAFICO": the logs chart under the map
    bool testo = false;                // "TESTO": the squares activity table
    bool nomiInglesi = false;          // set when a new sheet has the English default name
    bool pdfCreato = false;            // set when a PDF file was written
};

// The sheet of one band; its ranking exists in the workbook (the band's combined sheet).
void crea_foglio_stat(AmbienteStatistica& ambiente, const MembroStatistica& membro);

// The logs chart of `intervallo` on the active sheet (grafico_logs); when one of its steps
// fails, the workbook is saved as "Grafico_Non_terminato_<time>" in the program folder and
// a message names the step, and the sheet goes on. Only a failure of that save goes on to
// the caller.
void Macro_grafico1(AmbienteStatistica& ambiente, const QString& intervallo);

}  // namespace velk
