#pragma once
// The fixed look of the general workbook's sheets: the ranking sheet of a category (title
// in row 3 under the banner and the contact row, the 18 columns A to R, portrait pages of 60
// stations at zoom 78), the microwave sheet "5HB-Single" that stacks the bands, the overall
// sheet "5HB-MESE" of eleven columns, the combined sheet "Velk Generale" and the block
// copies between them.
//
// Like the ranking sheets' procedures (layout_foglio.h) they work on the active sheet of
// `app` and on the sheet being filled, which the build makes the active sheet first; a
// failure of the spreadsheet is a SpreadsheetError that goes to the caller.

#include <QString>

#include "platform/spreadsheet/spreadsheet.h"
#include "workbooks/layout_foglio.h"

namespace velk {

// What decides the colours of the title rows: the sheet's category code ("1HB", "2EC-HL",
// "23H", ...), the home power class being laid out ("HB-H", "HB-L" or empty) and the foreign
// one ("EC-H", "EC-L" or empty).
struct MarcheTitolo {
    QString categoria_foglio;
    QString potenza_foglio_hb;
    QString suffisso_hl;
};

// ---- a category's ranking sheet ------------------------------------------------------------
// Font, widths (S to AC 14), alignments and row heights (rows 5 to 250 11.25 points).
void formatta_colonne_classifica(xl::Application& app, xl::Worksheet foglio);
// The 18 headings of row 4.
void intestazioni_colonne(xl::Worksheet foglio);
// Rows 2 to 4: contact row, title row and headings, coloured by category and power class.
void formatta_righe_titolo(xl::Worksheet foglio, const MarcheTitolo& marche);
// The same for a microwave band sheet from 5,7 GHz up; A4:R4 stays selected.
void formatta_righe_titolo_mw(xl::Application& app, xl::Worksheet foglio);
// The frame of rows 1 to 4, the banner and, on a ranking not valid for the trophy, the
// warning of row 1 with the warning colours of rows 1 to 3.
void titolo_foglio_classifica(xl::Application& app, xl::Worksheet foglio, bool classifica_non_valida,
                              const QString& anno);
// A power-class sheet laid out before its stations: columns, title block, contact row
// (`contatto`), title rows and headings.
void prepara_foglio_classifica(xl::Application& app, xl::Worksheet foglio, const MarcheTitolo& marche,
                               bool classifica_non_valida, const QString& anno, const QString& contatto);
// The banner of row 1 with the two national crosses.
void croce_svizzera(xl::Application& app, const QString& anno);
// Borders, white total column and number formats of rows 5 to the last used row of column
// A; returns that row.
int formatta_righe_classifica(xl::Application& app);
// The error legend under the last used row of column A; returns its row.
int scrivi_legenda_errori(xl::Application& app, xl::Worksheet foglio);
// Headers, footers, margins and zoom of the active sheet (also of the combined sheets).
void imposta_pagina_classifica(xl::Application& app, const PiedePagina& piede);
// The page blocks of a long ranking: returns the row counter, 12 higher.
int impagina_classifica(xl::Application& app, xl::Worksheet foglio, int riga_griglia, int numero_righe_dati);

// ---- the microwave sheets -----------------------------------------------------------------
// "5HB-Single" becomes the active sheet with its columns and rows laid out.
void larghezze_colonne_5hb_single(xl::Application& app, xl::Worksheet single);
// The active band sheet onto "5HB-Single", whole or from its title row (row 3); the target
// is left active.
void copia_foglio_in_5hb_single(xl::Application& app, xl::Worksheet single);
void accoda_foglio_in_5hb_single(xl::Application& app, xl::Worksheet single);
// Rows `prima` to `ultima` of the active sheet into "5HB-Single" from row `ultimaSingle` + 3.
void inserisci_righe_in_5hb_single(xl::Application& app, xl::Worksheet single, int prima, int ultima,
                                   int ultimaSingle);
// The active low-power sheet, from its title row, under its "-HL" sheet.
void accoda_foglio_in_hl(xl::Application& app, xl::Worksheet hl);
// Column widths of a band's combined sheet.
void larghezze_colonne_tutto(xl::Application& app, xl::Worksheet foglio);

// ---- the overall sheet "5HB-MESE" ---------------------------------------------------------
void formatta_righe_titolo_overall(xl::Application& app, xl::Worksheet foglio);
void intestazioni_colonne_overall(xl::Worksheet foglio);
// Borders, formats and the legend of the band factors under the stations; returns the
// legend's row.
int formatta_corpo_overall(xl::Application& app, int numero_righe_overall);

// ---- the combined sheet "Velk Generale" ---------------------------------------------------
void formatta_colonne_generale(xl::Application& app, xl::Worksheet foglio);
// The frame of rows 1 and 2, the contact row and the banner.
void titolo_foglio_unito(xl::Application& app, xl::Worksheet foglio, const QString& anno);
// The overall table, rows `prima` (its title) to `ultima` (its legend) of D:N, moved to S:AC
// with the widths of its columns, and printed as a second print area after the rankings in
// A:R. An office suite repeats row 4 (the rankings' headings) at the top of every page; in
// S:AC that row gets the table's own headings (`titoli`), so that its pages open with them.
void overall_a_parte(xl::Worksheet generale, int prima, int ultima, bool titoli);

}  // namespace velk
