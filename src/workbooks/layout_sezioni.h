#pragma once
// The fixed look of the section ranking workbook: the columns shared by the monthly sheet
// "Mensile" and the printed sheet "Sezioni DUNO", the title rows of the monthly sheet and of
// the details sheet "Dettagli", the contest's name in their title cell, the framing of the
// detail blocks, the copy of the monthly table onto "Sezioni DUNO" and the page setup.
//
// Like the ranking sheets' procedures (layout_foglio.h) they work on the active sheet of
// `app` and on the sheet being filled, which the export makes the active sheet first; a
// failure of the spreadsheet is a SpreadsheetError that goes to the caller.

#include <QString>

#include "platform/spreadsheet/spreadsheet.h"

namespace velk {

// Font, widths, alignments, number formats and row heights of "Mensile" and "Sezioni DUNO";
// columns P to U take the widths of the details that land there.
void formatta_colonne_sezioni(xl::Application& app, xl::Worksheet foglio);
// Rows 2 to 4 of "Mensile": the subtitle row, the spacer row and the headings row.
void formatta_righe_titolo_mensile(xl::Application& app, xl::Worksheet foglio);
// Row 1 with the contest's name, and the grid of A1:O<ultimaRiga>.
void titolo_foglio_mensile(xl::Application& app, xl::Worksheet foglio, int ultimaRiga);
// The contest's name into the active cell, with its large initials.
void Macro1(xl::Application& app);
// The seven headings of row 4 of "Mensile".
void intestazioni_colonne_mensile(xl::Worksheet foglio);
// The monthly table of the active sheet ("Mensile") onto "Sezioni DUNO": at row 1 of an
// empty sheet, else three rows below its last row; a page break three rows below the table.
void copia_mensile_in_sezioni_duno(xl::Application& app, xl::Worksheet sezioniDuno);

// Font, widths, alignments and row heights of "Dettagli".
void formatta_colonne_dettagli(xl::Application& app, xl::Worksheet foglio);
// Row 1 of "Dettagli" with the contest's name.
void titolo_foglio_dettagli(xl::Application& app, xl::Worksheet foglio);
// Rows 2 and 3 of "Dettagli".
void formatta_righe_titolo_dettagli(xl::Worksheet foglio);
// The headings row of a block: framed and tinted.
void riquadra_blocco_dettagli(xl::Application& app, int riga);
// The total row of a block: underlined.
void sottolinea_blocco_dettagli(xl::Application& app, int riga);

// Page setup of the active sheet, every sheet of the workbook alike.
void imposta_pagina_sezioni(xl::Application& app, const QString& anno, const QString& versione,
                            const QString& meseInglese);

}  // namespace velk
