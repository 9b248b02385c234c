#pragma once
// The fixed look of the ranking sheets: column widths and fonts, the title block with its
// banner and lettering, the column headings, the station rows' borders and formats, the
// page-break blocks with the error legend, the page setup, and the row blocks copied from
// one sheet onto another. Every literal of a sheet kind (cell ranges, widths, heights,
// fonts, colours) stands in a table; the procedures take the table of the sheet they lay
// out, so that other workbooks lay out their sheets with tables of their own.
//
// The procedures work as the sheet builders call them: on the active sheet of the
// spreadsheet application (`app`: its ranges, selection and active cell) and on the sheet
// being filled (`foglio`), which the builders make the active sheet first. A failure of
// the spreadsheet is a SpreadsheetError that goes to the caller.

#include <QString>
#include <QStringList>
#include <vector>

#include "platform/spreadsheet/spreadsheet.h"

namespace velk {

// ---- tables ------------------------------------------------------------------------------

struct LarghezzaColonne {
    const char* colonne;  // "A:Z"
    double larghezza;     // characters
};
struct AltezzaRighe {
    const char* righe;  // "5:250"
    double altezza;     // points
};

// Columns, fonts, alignments and row heights of a new sheet.
struct LayoutColonne {
    std::vector<LarghezzaColonne> gruppi;  // set first, on the active sheet
    std::vector<double> larghezze;         // then column by column from A, on the sheet
    const char* areaFont = nullptr;        // cells given the font below; none: no font set
    double dimensioneFont = 0;
    const char* nomeFont = nullptr;
    std::vector<const char*> centrate;  // whole columns centred
    std::vector<const char*> aDestra;   // whole columns aligned right
    std::vector<AltezzaRighe> altezze;
    const char* righeACapo = nullptr;  // rows that wrap their text
};

// A character span of a cell's text and its font.
struct Carattere {
    int inizio;  // 1-based
    int lunghezza;
    const char* stile;  // "Corsivo", "Normale", "Grassetto", "Grassetto Corsivo"
    double dimensione;
    long colore;  // the spreadsheet's Color value; kColoreTema: the theme's text colour;
                  // kColoreInvariato: not set
};
constexpr long kColoreInvariato = -1;
constexpr long kColoreTema = -2;

// The lettering of a title cell: large category and band between the small word and month.
struct CaratteriTitolo {
    const char* riga;  // the title row, selected; its first cell holds the title
    std::vector<Carattere> tratti;
};

// Row 1: white and centred, a red block at each end carrying a white cross, the banner text
// merged between them. The second cross is a copy of the first, pasted at `cellaCopia` and
// moved `spostamentoCopia` points right and 9.75 down.
struct LayoutBandiera {
    const char* riga;
    const char* rossoSinistra;
    const char* rossoDestra;
    const char* titolo;
    const char* cellaCopia;
    double spostamentoCopia;
};

// The formats of one title row.
struct FormatoRiga {
    const char* area;
    bool unisci;
    double dimensione;       // 0: unchanged
    bool togliGrassetto;
    long coloreFont;         // kColoreInvariato: unchanged
    long riempimento;        // kColoreInvariato: unchanged
    bool centraVerticale;
};

// Rows 2 to 4: the title row, the contact row and the headings row.
struct LayoutRigheTitolo {
    FormatoRiga titolo;
    FormatoRiga contatto;
    FormatoRiga intestazioni;
    const CaratteriTitolo* caratteri;
    long riempimentoPotenza;  // the title row of a home power-class sheet
};

// The frame of the title block, with inside verticals only in the headings row.
struct LayoutCornice {
    const char* area;
    const char* intestazioni;
};

// The station rows below the headings: borders, the filled total column, number formats.
struct LayoutCorpo {
    const char* primaColonna;
    const char* ultimaColonna;
    const char* colonnaTotale;
    long riempimentoTotale;
    const char* primaColonnaNumeri;
    const char* formatoNumeri;
    const char* colonnaCall = "B";  // a call longer than its column prints smaller
};

// A page-break block: six rows inserted at `riga` when the row counter passes `sogliaRiga`
// and the sheet has more than `sogliaStazioni` stations.
struct BloccoPagina {
    int riga;
    int sogliaRiga;
    int sogliaStazioni;
};
struct LayoutPaginazione {
    std::vector<BloccoPagina> blocchi;
    int passo;                 // what the row counter grows by after each block's test
    const char* righeTitolo;   // copied at the head of each new page
    const char* primaColonna;  // the lines of a block span these columns
    const char* ultimaColonna;
    int colonnaLegenda;
    const char* legenda;
};

// Page setup: margins in inches, orientation, zoom (0: the spreadsheet's own), and the
// row of column headings that opens every page going on with a table (0: none).
struct LayoutPagina {
    double sinistro, destro, alto, basso, intestazione, piede;
    bool centraOrizzontale, centraVerticale;
    int orientamento;
    int zoom;
    int rigaIntestazioni = 4;
};

// The warning of a ranking that is not valid for the trophy: its text in row 1, and the
// colours of row 1, of the title row and of the contact row.
struct LayoutAvviso {
    const char* testo;
    const char* riga1;
    double dimensione;
    long coloreFont;
    long riempimento1;
    const char* rigaTitolo;
    long riempimentoTitolo;
    const char* rigaContatto;
    long riempimentoContatto;
};

// One row per sheet kind; what a kind does not have is a null pointer.
struct TipoFoglio {
    const LayoutColonne* colonne;
    const LayoutCornice* cornice;
    const LayoutBandiera* bandiera;
    const LayoutAvviso* avviso;
    const LayoutRigheTitolo* titolo;
    const QStringList* intestazioni;  // the headings of row 4
    const LayoutCorpo* corpo;
    const LayoutPaginazione* paginazione;
    const LayoutPagina* pagina;
};

// The sheet kinds of the band-ranking workbook.
extern const TipoFoglio kFoglioClassifica;  // title in row 2: categories, 2,3 GHz, power classes
extern const TipoFoglio kFoglioMicroonde;   // title in row 3: 5,7 GHz up
extern const TipoFoglio kFoglio5hbSingle;   // the six microwave bands stacked
extern const TipoFoglio kFoglioTutto;       // a band's combined sheet
extern const TipoFoglio kFoglioOverall;     // the 5HB overall table, columns A to K

// The contest's long name: three words whose initials the lettering of the title cells
// sets large.
QString nomeLungoContest();
// The banner's text: the dotted contest word, the contest's name and the year.
QString testoBandiera(const QString& anno);
// The line that names the contest's contact address, under or over a sheet's title: "Info
// VeLK: " and the address set for the program folder (contact_email), alone when none is.
QString rigaContatto(const QString& cartellaProgramma);

// What the footers of a printed sheet show.
struct PiedePagina {
    QString anno;
    QString versione;
    QString dataContest;
};

// ---- procedures ------------------------------------------------------------------------------

// The cell of a column letter and row: "R" and 64 give "R64".
QString cella(const char* colonna, int riga);

// Continuous lines of colour index 0 on the sides of `r` named, thin unless told otherwise.
void bordi(const xl::Range& r, std::initializer_list<int> lati, int peso = xl::xlThin);
// A solid fill of the colour given, without tint.
void riempiTinta(const xl::Range& r, long colore);
// The character spans of a cell's text, each in Arial with its style, size and colour.
void applicaCaratteri(const xl::Range& cella, const std::vector<Carattere>& tratti);

// Widths, fonts, alignments and heights of a new sheet.
void formattaColonne(xl::Application& app, xl::Worksheet foglio, const LayoutColonne& l);
// The headings into row 4, from column A.
void scriviIntestazioni(xl::Worksheet foglio, const QStringList& intestazioni);
// Rows of texts (or numbers) from `primaRiga`, column by column from A: each cell receives
// its value as the spreadsheet's entry rules take it.
void scriviRighe(xl::Worksheet foglio, int primaRiga, const std::vector<QVariantList>& righe);

// The frame of the title block, the banner and, for a ranking that is not valid for the
// trophy, the warning in row 1 with the warning colours of rows 1 to 3.
void titoloFoglio(xl::Application& app, xl::Worksheet foglio, const TipoFoglio& tipo, bool nonValida,
                  const QString& anno);
// The banner of row 1 with its two crosses; A1 is left selected.
void bandiera(xl::Application& app, const LayoutBandiera& l, const QString& anno);
// Rows 2 to 4 with the title in row 2; `caratteri`: the title gets its lettering (the
// single-band categories); `potenzaNazionale`: the title row of a home power-class sheet.
void formattaRigheTitolo(xl::Application& app, xl::Worksheet foglio, const LayoutRigheTitolo& l, bool caratteri,
                         bool potenzaNazionale);
// Rows 2 to 4 with the title in row 3, lettering included.
void formattaRigheTitoloMw(xl::Application& app, xl::Worksheet foglio, const LayoutRigheTitolo& l);
// The lettering of the title cell; the title row stays selected.
void formattaCaratteriTitolo(xl::Application& app, const CaratteriTitolo& c);

// Borders, total fill and number format of the station rows from row 5 to the last used
// row of column A; returns that row.
int formattaCorpo(xl::Application& app, const LayoutCorpo& l);

// The page-break blocks of a long ranking; returns the row counter after them.
int impaginaClassifica(xl::Application& app, xl::Worksheet foglio, const LayoutPaginazione& l, int indiceRiga,
                       int numeroRigheDati);
// The error legend under the last used row of column A; returns its row.
int scriviLegendaErrori(xl::Application& app, xl::Worksheet foglio, const LayoutPaginazione& l);
// Headers, footers, margins, centring, orientation of the active sheet.
void impostaPagina(xl::Application& app, const LayoutPagina& l, const PiedePagina& piede);
// The same with the footers given: the left and the centre one (the right one numbers the
// pages).
void impostaPagina(xl::Application& app, const LayoutPagina& l, const QString& piedeSinistro,
                   const QString& piedeCentrale);
void impostaPagina(xl::PageSetup ps, const LayoutPagina& l, const QString& piedeSinistro,
                   const QString& piedeCentrale);
// Every sheet of the workbook that has none gets the print area of what it shows: an office
// suite printing the whole workbook prints those cells, no empty or stray column.
void areeDiStampa(xl::Workbook cartella);
// A band's statistics sheet printed as its combined ranking sheet is, with the same footers:
// its print area the block, whole on one page, portrait where the block is taller than wide.
void impostaPaginaStatistica(xl::Worksheet statistica, const xl::Range& blocco, xl::Worksheet tutto);
// The smallest scale of a statistics block in the PDF of its band.
constexpr int kZoomMinimoStatistica = 10;

// Rows `primaRiga` to the last used row of column A (raised to `minimo`) of the active
// sheet, pasted into `destinazione` two empty rows below its last used row of column A, or
// at row 1 when that column is empty. The destination is left active.
void accodaBlocco(xl::Application& app, xl::Worksheet destinazione, int primaRiga, int minimo = 0);
// Rows 1 to `righe` of the active sheet pasted into `destinazione` from row `dopoRiga` + 1,
// under a manual page break. The destination is left active.
void inserisciBloccoConInterruzione(xl::Application& app, xl::Worksheet destinazione, int righe, int dopoRiga);

// The overall sheet (columns A to K): its title block with the banner, the formats of its
// title rows, its headings, and the station rows with the legend of the band factors under
// them (whose row is returned).
void titoloFoglioOverall(xl::Application& app, xl::Worksheet foglio, const QString& anno);
void formattaRigheTitoloOverall(xl::Worksheet foglio);
int formattaCorpoOverall(xl::Application& app);

}  // namespace velk
