#pragma once
// The sheets of the annual rankings: the cut of a sorted annual line into the cells of its
// row, the title block (the banner with the contest's name and year between two red fields
// with their white crosses), the column headings, the formats of the title and data rows,
// the page heads repeated on every printed page and the page setup. The band workbooks and
// the section workbook use the same procedures.
//
// They work as the builders call them: on the active sheet of the spreadsheet application
// (`app`: its ranges, selection and active cell) and on the sheet being filled (`foglio`),
// which the builders make the active sheet first. A failure of the spreadsheet is a
// SpreadsheetError that goes to the caller.

#include <QHash>
#include <QString>
#include <QVariantList>
#include <functional>
#include <vector>

#include "platform/spreadsheet/spreadsheet.h"

namespace velk {

constexpr int kColonneAnnuali = 18;           // A to R
constexpr int kPrimaRigaAnnuale = 5;          // the first ranking row, under the title block
constexpr int kRighePaginaAnnuale = 35;       // ranking rows on a printed page
constexpr int kPassoPaginaAnnuale = 41;       // rows of a printed page: 4 headings, 35, 2 closing

// The new workbook of an annual build, in a spreadsheet of its own (there is never a running
// instance to attach to): standard font Arial 8, three sheets in a new workbook, no
// gridlines; and the default names of its three sheets by number ("Sheet1" or "Foglio1" ...).
// `passo` is told the step of each part, for the build's failure message.
struct NuovaCartellaAnnuale {
    xl::Application app;
    xl::Workbook cartella;
    QHash<int, QString> nomi;
};
NuovaCartellaAnnuale nuovaCartellaAnnuale(const std::function<void(int)>& passo);
// The default name of the sheet just added after the last one, when it is that of sheet
// `numero`; else `nome` as it was.
void nomeDelFoglioAggiunto(xl::Workbook cartella, int numero, QString& nome);

// The message of a failure of an annual build, by the spreadsheet's or the file's error
// number: a save refused (1004), a file held by another program (70), the spreadsheet gone
// (462: `istanzeAperte` names the instances left open), a sheet not found (9), an object not
// set (91), anything else with the build's place text; `passo` is the build's step.
QString messaggioGuastoAnnuale(int numero, int passo, bool istanzeAperte, const QString& luogo,
                               const QString& versione);

// scomponi_riga_annuale: the 18 cells of sheet row `riga` from a sorted line of a station
// ranking: the rank from the row (row 5 is 1), the call, the twelve months, " ", the months
// count, " ", the points; the texts as they stand in the line, blanks included (shorter or
// empty where the line ends first).
QVariantList scomponi_riga_annuale(const QString& linea, int riga);
// scomponi_riga_sezioni_annuale: the same for a sorted line of the section ranking, each
// field trimmed: the rank, the section, the twelve months, " ", the months, " ", the total.
QVariantList scomponi_riga_sezioni_annuale(const QString& linea, int riga);

// The cell grid of a sheet: one row of cells per ranking line, from row 5; as long as the
// file it comes from.
class GrigliaAnnuale {
public:
    void aggiungi(QVariantList celle) { righe_.push_back(std::move(celle)); }
    int numeroRighe() const { return int(righe_.size()); }
    // The last row it fills (4 when it is empty).
    int ultimaRiga() const { return kPrimaRigaAnnuale - 1 + numeroRighe(); }
    // Every cell into the sheet, one at a time, each as the spreadsheet takes a value typed in.
    void scrivi(xl::Worksheet foglio) const;
    // azzera_griglia_celle
    void azzera() { righe_.clear(); }

private:
    std::vector<QVariantList> righe_;
};

// titolo_foglio_annuale: the frame of A1:R4, the banner in C1:O1 with the contest's name and
// `anno`, the two red fields A1:B1 and P1:R1 with their crosses. Leaves A1 selected.
void titolo_foglio_annuale(xl::Application& app, const QString& anno);
// The headings of row 4 of a station sheet and of the section sheet.
void intestazioni_colonne_annuale(xl::Worksheet foglio);
void intestazioni_colonne_annuale_sezioni(xl::Worksheet foglio);

// formatta_colonne_classifica_annuale: widths, the font of A1:R200, alignments, row heights
// (the ranking rows at 13 points down to row 450, or to `ultimaRiga` when it lies further).
void formatta_colonne_classifica_annuale(xl::Application& app, xl::Worksheet foglio, int ultimaRiga);
// formatta_righe_titolo_annuale: the title row 2 (with Macro2's lettering), the contact
// row 3 and the headings row 4.
void formatta_righe_titolo_annuale(xl::Application& app, xl::Worksheet foglio);
// Macro2: the lettering of the title in A2: "Category", the category and band, the rest.
void Macro2(xl::Application& app);
// formatta_righe_classifica_annuale: borders, the total's fill and the number format of the
// ranking rows down to the last used row of column A (returned).
int formatta_righe_classifica_annuale(xl::Application& app);
// colora_grigio_titolo_annuale: the grey of the title row and of the banner's middle.
void colora_grigio_titolo_annuale(xl::Worksheet foglio);

// impagina_classifica_annuale: the ranking cut into printed pages of 35 rows, each page
// after the first opened by a copy of rows 1 to 4 under a manual page break; a page is
// opened only for ranking rows that follow. Returns the row counter raised by the six rows of
// each page head inserted.
int impagina_classifica_annuale(xl::Application& app, int rigaCorrente, int numeroClassificati);

// What the footers of an annual sheet show.
struct PiedeAnnuale {
    QString anno;
    QString versione;
    QString meseInglese;
};
// imposta_pagina_classifica: headers, footers, margins, landscape, centring of the active
// sheet, when a printer is there.
void imposta_pagina_classifica(xl::Application& app, bool stampanteDisponibile, const PiedeAnnuale& piede);

}  // namespace velk
