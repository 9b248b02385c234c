/*
 * Lays out the sheets of the general workbook: fixed tables of widths, fonts, row heights, body
 * formats and page setup feed the shared layout procedures, and thin wrappers pass each table to
 * the procedure that applies it. Other procedures format title rows, the overall table and the
 * combined sheet cell by cell. Most steps act through the application's active sheet and selection
 * (`app.range`, `app.rows`, `app.columns`, `seleziona`), so the sheet passed in must already be
 * the active one. Several procedures leave a range selected, and the next step may rely on that
 * selection.
 */
#include "workbooks/layout_generale.h"

namespace velk {

using namespace xl;

namespace {

QString t(const char* s)
{
    return QString::fromUtf8(s);
}

constexpr long kRosso = rgb(255, 0, 0);
constexpr long kBlu = rgb(0, 0, 255);
constexpr long kBianco = rgb(255, 255, 255);
constexpr long kGrigio = rgb(217, 217, 217);
constexpr long kGiallo = rgb(255, 255, 102);
constexpr long kGiallino = rgb(255, 255, 153);
constexpr long kPesca = rgb(252, 213, 180);

// ---- the tables of the general workbook ---------------------------------------------------------

// Columns A to R of every ranking sheet; a category sheet has S to AC 14 wide beside them.
const std::vector<double> kLarghezze18 = {4, 10, 8, 8, 20, 8, 10, 8, 6, 7, 6, 9, 5, 8, 9, 6, 9, 9};
std::vector<double> larghezzeFinoAdAC()
{
    std::vector<double> l = kLarghezze18;
    l.insert(l.end(), 11, 14);
    return l;
}

// The first group is empty, so every width comes from the list. Row 4 wraps its headings, and rows
// 5 to 250 are 11.25 points high.
const LayoutColonne kColonneClassifica{{},
                                       larghezzeFinoAdAC(),
                                       "A1:P200",
                                       8,
                                       "Arial",
                                       {"A", "D", "I", "J", "N", "M", "P"},
                                       {"O"},
                                       {{"1:1", 50}, {"2:2", 25}, {"3:3", 27}, {"4:4", 22}, {"5:250", 11.25}},
                                       "4:4"};

// A:Z is first set to 6, and then A to R get the 18 widths, so only S to Z stay 6 wide. Row 3 is
// 14 points here instead of 27.
const LayoutColonne kColonneGenerale{{{"A:Z", 6}},
                                     kLarghezze18,
                                     "A1:P200",
                                     8,
                                     "Arial",
                                     {"A", "D", "I", "J", "N", "M", "P"},
                                     {"O"},
                                     {{"1:1", 50}, {"2:2", 25}, {"3:3", 14}},
                                     nullptr};

// "5HB-Single": its widths column by column, then the wide and the narrow groups.
const LayoutColonne kColonne5hbSingle{{},
                                      kLarghezze18,
                                      nullptr,
                                      0,
                                      nullptr,
                                      {"A", "D", "I", "N"},
                                      {"O", "P"},
                                      {{"1:1", 50}, {"2:2", 25}, {"3:3", 27}, {"4:4", 22}},
                                      "4:4"};
// These groups are applied by `larghezze_colonne_5hb_single` after the table's own widths. S is in
// neither group and keeps its width.
const std::vector<LarghezzaColonne> kGruppi5hbSingle = {{"T:AE", 14}, {"AF:AZ", 5}};

// Q:AZ is set to 7 first, and then the 29 widths from A overwrite Q to AC (Q and R 9, S to AC 14).
// Only AD to AZ stay 7 wide.
const LayoutColonne kColonneTutto{{{"Q:AZ", 7}}, larghezzeFinoAdAC(), nullptr, 0, nullptr, {}, {}, {}, nullptr};

// The station rows are framed from A to R, the total column R is filled white, and numbers from
// column F are shown as "#,##0".
const LayoutCorpo kCorpoClassifica{"A", "R", "R", kBianco, "F", "#,##0"};

// The margins are in inches: 0.590551… is 1.5 cm at the top, 0.393700… is 1 cm at the bottom, and
// 0.314960… is 0.8 cm for the header and footer. The page is centred horizontally, portrait, at 78
// % zoom.
const LayoutPagina kPaginaClassifica{0,    0,     0.590551181102362, 0.393700787401575, 0.31496062992126,
                                     0.31496062992126, true, false, xlPortrait, 78};

// There are 11 headings for columns A to K. C and D carry four spaces, so their cells are not
// empty.
const QStringList kIntestazioniOverall = {
    QStringLiteral("Pos"),     QStringLiteral("Call"),    QStringLiteral("    "),   QStringLiteral("    "),
    QStringLiteral("2,3 GHz"), QStringLiteral("5,7 GHz"), QStringLiteral("10 GHz"), QStringLiteral("24 GHz"),
    QStringLiteral("47 GHz"),  QStringLiteral("76 GHz"),  QStringLiteral("TOTAL")};
// These are the six band factors written under the overall table, in columns E to J, one for each
// band heading from 2,3 GHz to 76 GHz.
const char* const kFattori[] = {"X 2", "X 3", "X 4", "X 5", "X 6", "X 10"};

// Builds a row span address such as "5:12" for `app.rows`.
QString righe(int da, int a)
{
    return QString::number(da) + QLatin1Char(':') + QString::number(a);
}

// Selects the address on the active sheet and returns the selection, so the caller formats exactly
// what is now selected.
Range seleziona(Application& app, const QString& indirizzo)
{
    app.range(indirizzo).select();
    return app.selection();
}

void centra(Range r)
{
    r.setHorizontalAlignment(xlCenter);
    r.setVerticalAlignment(xlCenter);
}

// Tests for an exact, case-sensitive match against one of the listed names. An empty value matches
// none of them.
bool tra(const QString& valore, std::initializer_list<const char*> elenco)
{
    for (const char* v : elenco)
        if (valore == QLatin1String(v)) return true;
    return false;
}

}  // namespace

// ---- a category's ranking sheet ------------------------------------------------------------

void formatta_colonne_classifica(Application& app, Worksheet foglio)
{
    formattaColonne(app, foglio, kColonneClassifica);
}

void intestazioni_colonne(Worksheet foglio)
{
    scriviIntestazioni(foglio, *kFoglioClassifica.intestazioni);
}

// Row 3 is merged across A:R as the 14 pt red title, and row 2 is merged at 10 pt. Row 4 is only
// centred, never merged.
void formatta_righe_titolo(Worksheet foglio, const MarcheTitolo& m)
{
    Range r3 = foglio.range(QStringLiteral("A3:R3"));
    Range r4 = foglio.range(QStringLiteral("A4:R4"));
    r3.merge();
    r3.font().setSize(14);
    r3.font().setBold(false);
    centra(r3);
    r3.font().setColor(kRosso);
    r3.font().setTintAndShade(0);
    // Later tests override earlier ones: the foreign categories blue on grey, the home ones
    // red on yellow, then the power-class marks.
    if (tra(m.categoria_foglio, {"1EC", "2EC", "3EC", "4EC", "2EC-HL", "3EC-HL"})) {
        r3.font().setSize(10);
        r3.font().setBold(false);
        r3.font().setColor(kBlu);
        r3.interior().setColor(kGrigio);
        r4.interior().setColor(kBianco);
    }
    if (tra(m.categoria_foglio, {"1HB", "2HB", "3HB", "4HB", "5HB"})) {
        r3.font().setColor(kRosso);
        r3.interior().setColor(kGiallo);
    }
    if (tra(m.potenza_foglio_hb, {"HB-H", "HB-L"})) r3.interior().setColor(kGiallo);
    if (tra(m.suffisso_hl, {"EC-H", "EC-L"})) r3.interior().setColor(kGrigio);
    Range r2 = foglio.range(QStringLiteral("A2:R2"));
    r2.merge();
    r2.font().setSize(10);
    centra(r2);
    centra(r4);
}

void formatta_righe_titolo_mw(Application& app, Worksheet foglio)
{
    Range r3 = foglio.range(QStringLiteral("A3:R3"));
    r3.merge();
    r3.font().setSize(14);
    r3.font().setBold(false);
    centra(r3);
    r3.font().setColor(kRosso);
    r3.font().setTintAndShade(0);
    Range r2 = foglio.range(QStringLiteral("A2:R2"));
    r2.merge();
    r2.font().setSize(10);
    centra(r2);
    centra(foglio.range(QStringLiteral("A4:R4")));
    riempiTinta(seleziona(app, QStringLiteral("A4:R4")), kGiallino);
}

void titolo_foglio_classifica(Application& app, Worksheet foglio, bool classifica_non_valida, const QString& anno)
{
    titoloFoglio(app, foglio, kFoglioClassifica, classifica_non_valida, anno);
}

// The contact text goes into A2, the top-left cell of the A2:R2 merge that follows, so it is the
// value the merged row shows. The headings are written last, after the row formats.
void prepara_foglio_classifica(Application& app, Worksheet foglio, const MarcheTitolo& marche,
                               bool classifica_non_valida, const QString& anno, const QString& contatto)
{
    formatta_colonne_classifica(app, foglio);
    titolo_foglio_classifica(app, foglio, classifica_non_valida, anno);
    foglio.cells(2, 1).setValue(contatto);
    formatta_righe_titolo(foglio, marche);
    intestazioni_colonne(foglio);
}

void croce_svizzera(Application& app, const QString& anno)
{
    bandiera(app, *kFoglioClassifica.bandiera, anno);
}

// Returns the last used row of column A, the last station row.
int formatta_righe_classifica(Application& app)
{
    return formattaCorpo(app, kCorpoClassifica);
}

int scrivi_legenda_errori(Application& app, Worksheet foglio)
{
    return scriviLegendaErrori(app, foglio, *kFoglioClassifica.paginazione);
}

void imposta_pagina_classifica(Application& app, const PiedePagina& piede)
{
    impostaPagina(app, kPaginaClassifica, piede);
}

int impagina_classifica(Application& app, Worksheet foglio, int riga_griglia, int numero_righe_dati)
{
    return impaginaClassifica(app, foglio, *kFoglioClassifica.paginazione, riga_griglia, numero_righe_dati);
}

// ---- the microwave sheets -----------------------------------------------------------------

void larghezze_colonne_5hb_single(Application& app, Worksheet single)
{
    // The sheet is selected first because `formattaColonne` and the group widths below act through
    // `app` on the active sheet.
    single.select();
    formattaColonne(app, single, kColonne5hbSingle);
    for (const LarghezzaColonne& g : kGruppi5hbSingle) app.columns(t(g.colonne)).setColumnWidth(g.larghezza);
}

void copia_foglio_in_5hb_single(Application& app, Worksheet single)
{
    // Starting at row 1 brings the whole sheet along, banner and title included. The next function
    // starts at row 3 and so leaves out rows 1 and 2.
    accodaBlocco(app, single, 1);
}

void accoda_foglio_in_5hb_single(Application& app, Worksheet single)
{
    accodaBlocco(app, single, 3);
}

void accoda_foglio_in_hl(Application& app, Worksheet hl)
{
    // A low-power sheet without stations still brings its title, headings and the "1" of
    // its first row.
    accodaBlocco(app, hl, 3, 5);
}

// The rows are copied from the active sheet before `single` is selected. The copy lands two rows
// below `ultimaSingle` with the same row count: for example, `prima` 5, `ultima` 12 and
// `ultimaSingle` 40 paste into rows 43:50. `single` is left active.
void inserisci_righe_in_5hb_single(Application& app, Worksheet single, int prima, int ultima, int ultimaSingle)
{
    app.rows(righe(prima, ultima)).select();
    app.selection().copy();
    single.select();
    app.rows(righe(ultimaSingle + 3, ultimaSingle + 3 + ultima - prima)).select();
    single.paste();
}

void larghezze_colonne_tutto(Application& app, Worksheet foglio)
{
    formattaColonne(app, foglio, kColonneTutto);
}

// ---- the overall sheet "5HB-MESE" ---------------------------------------------------------

void formatta_righe_titolo_overall(Application& app, Worksheet foglio)
{
    Range r2 = foglio.range(QStringLiteral("A2:K2"));
    r2.merge();
    r2.font().setSize(10);
    centra(r2);
    Range r3 = foglio.range(QStringLiteral("A3:K3"));
    r3.merge();
    r3.font().setSize(14);
    r3.font().setBold(false);
    centra(r3);
    r3.font().setColor(rgb(0, 0, 0));
    r3.font().setTintAndShade(0);
    // The row heights go through `app`, so `foglio` must be the active sheet.
    app.rows(QStringLiteral("3:3")).setRowHeight(19);
    Range r4 = foglio.range(QStringLiteral("A4:K4"));
    centra(r4);
    r4.interior().setColor(kPesca);
    app.rows(QStringLiteral("4:4")).setRowHeight(19);
}

void intestazioni_colonne_overall(Worksheet foglio)
{
    scriviIntestazioni(foglio, kIntestazioniOverall);
}

int formatta_corpo_overall(Application& app, int numero_righe_overall)
{
    // Selects the cells from `da`+`r1` to `a`+`r2` on the active sheet and returns them. Each call
    // moves the selection.
    const auto area = [&](const char* da, int r1, const char* a, int r2) {
        return seleziona(app, cella(da, r1) + QLatin1Char(':') + cella(a, r2));
    };
    // This is the last used row of column A, and the grid, total fill and number formats run from
    // it down to row 5.
    int ultima = app.activeSheet().lastRow(1);
    bordi(seleziona(app, QStringLiteral("A3:K3")), {xlEdgeLeft, xlEdgeTop, xlEdgeBottom, xlEdgeRight});
    bordi(area("A", 4, "K", ultima),
          {xlEdgeLeft, xlEdgeTop, xlEdgeBottom, xlEdgeRight, xlInsideVertical, xlInsideHorizontal});
    riempiTinta(area("K", 5, "K", ultima), kPesca);
    area("E", 5, "K", ultima).setNumberFormat(QStringLiteral("#,##0"));
    area("A", 5, "A", ultima).setHorizontalAlignment(xlCenter);

    // The legend row is the first row under column A's last used row. For example, 10 stations in
    // rows 5 to 14 put it in row 15.
    ultima = app.activeSheet().lastRow(1) + 1;
    Range testo = area("A", ultima, "D", ultima);
    bordi(testo, {xlEdgeLeft, xlEdgeTop, xlEdgeBottom, xlEdgeRight});
    testo.merge();
    testo.cells(1, 1).setValue(QStringLiteral("multiplicative factor"));
    // Rows 5 to `numero_righe_overall` + 4 are the station rows, and these formats reach to column
    // R.
    Range stazioni = area("A", 5, "R", numero_righe_overall + 4);
    stazioni.setVerticalAlignment(xlCenter);
    stazioni.setWrapText(false);
    stazioni.setOrientation(0);
    stazioni.setAddIndent(false);
    stazioni.setIndentLevel(0);
    stazioni.setShrinkToFit(false);
    stazioni.setReadingOrder(xlContext);
    stazioni.setMergeCells(false);
    stazioni.setRowHeight(19);
    // A score wider than its column (the 76 GHz one is five characters wide) prints smaller,
    // never as "#####": set after the alignment of the rows, which clears it.
    area("E", 5, "K", numero_righe_overall + 4).setShrinkToFit(true);
    area("B", 5, "B", numero_righe_overall + 4).setShrinkToFit(true);
    Range fattori = area("E", ultima, "K", ultima);
    fattori.font().setColor(rgb(128, 128, 128));
    bordi(fattori, {xlEdgeLeft, xlEdgeTop, xlEdgeBottom, xlEdgeRight, xlInsideVertical});
    // The loop writes columns E to J. K, the TOTAL column, keeps an empty but framed cell.
    for (int i = 0; i < 6; ++i) app.activeSheet().cells(ultima, 5 + i).setValue(t(kFattori[i]));
    area("E", ultima, "K", ultima).setHorizontalAlignment(xlCenter);
    // Returns the legend row.
    return ultima;
}

// ---- the combined sheet "Velk Generale" ---------------------------------------------------

void formatta_colonne_generale(Application& app, Worksheet foglio)
{
    formattaColonne(app, foglio, kColonneGenerale);
}

void titolo_foglio_unito(Application& app, Worksheet foglio, const QString& anno)
{
    // Frames rows 1 and 2 as one block with a line between them. The banner drawn last leaves A1
    // selected.
    bordi(seleziona(app, QStringLiteral("A1:R2")), {xlEdgeLeft, xlEdgeTop, xlEdgeBottom, xlEdgeRight, xlInsideHorizontal});
    Range r2 = foglio.range(QStringLiteral("A2:R2"));
    r2.merge();
    r2.font().setSize(10);
    centra(r2);
    croce_svizzera(app, anno);
}

void overall_a_parte(Worksheet generale, int prima, int ultima, bool titoli)
{
    // Columns 19 to 29 (S to AC) take the widths of columns 4 to 14 (D to N), so the block cut
    // into them keeps its look.
    constexpr int kDa = 4, kA = 19, kColonne = 11;  // D and S, D:N
    for (int c = 0; c < kColonne; ++c)
        generale.cells(1, kA + c).entireColumn().setColumnWidth(generale.cells(1, kDa + c).columnWidth());
    const Range destinazione = generale.range(QStringLiteral("S%1").arg(prima));
    // The cut moves `D{prima}:N{ultima}` to S on the same rows.
    generale.range(QStringLiteral("D%1:N%2").arg(prima).arg(ultima)).cut(destinazione);
    if (titoli) {
        // After the cut, row `prima` + 1 of S:AC is copied into S4.
        const QString intestazioni = QString::number(prima + 1);
        generale.range(QStringLiteral("S") + intestazioni + QStringLiteral(":AC") + intestazioni)
            .copy(generale.range(QStringLiteral("S4")));
    }
    // The print area has two parts: rows 1 to `prima` − 1 of A:R, and the moved block. For
    // example, `prima` 60 and `ultima` 75 give "$A$1:$R$59,$S$60:$AC$75".
    generale.pageSetup().setPrintArea(
        QStringLiteral("$A$1:$R$%1,$S$%2:$AC$%3").arg(prima - 1).arg(prima).arg(ultima));
}

}  // namespace velk
