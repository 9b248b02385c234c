/*
 * Lays out the section ranking workbook: the monthly sheet "Mensile", its printed copy on "Sezioni
 * DUNO" and the details sheet "Dettagli". Each column table pairs a shared LayoutColonne with the
 * sheet's left alignments and number formats, and one helper applies both. The title procedures
 * merge and style rows 1 to 4, then select the title so that Macro1, which writes into the active
 * cell, fills it with the contest's name. Several steps format through `app`, on the active sheet
 * rather than on `foglio`, so the caller must make the sheet being filled active first.
 */
#include "workbooks/layout_sezioni.h"

#include <utility>
#include <vector>

#include "workbooks/layout_foglio.h"

namespace velk {

using namespace xl;

namespace {

// Turns UTF-8 literals into QString, so that headings such as "n°" keep their character.
QString t(const char* s)
{
    return QString::fromUtf8(s);
}

constexpr long kRosso = rgb(255, 0, 0);
constexpr long kGiallino = rgb(255, 255, 153);

// Columns A to U; P to U are the details' A to F as they stand on "Sezioni DUNO".
const LayoutColonne kColonneSezioni{
    {},
    {5, 22, 5, 8, 8, 6, 6, 7, 7, 7, 7, 7, 7, 7, 7, 5, 5, 5, 50, 45, 10},
    "A1:R200",
    8,
    "Arial",
    {"A", "C", "D", "F"},
    {"E"},
    {{"1:1", 50}, {"2:2", 25}, {"3:3", 18}, {"4:4", 15}, {"5:300", 15}},
    nullptr};

const LayoutColonne kColonneDettagli{
    {}, {5, 5, 5, 50, 45, 10, 10}, "A1:F200", 8, "Arial", {"A", "B", "C"}, {"F"},
    {{"1:1", 50}, {"2:2", 6}, {"3:3", 14}}, nullptr};

// What the section sheets add to the columns' layout: left alignments and number formats.
struct ColonneSezioni {
    // Refers to one of the two namespace constants above, which outlive every use.
    const LayoutColonne& colonne;
    std::vector<const char*> aSinistra;
    std::vector<std::pair<const char*, const char*>> formati;
};
// D is the call column, kept as text so a call stays as typed; E shows the points with a thousands
// separator.
const ColonneSezioni kMensile{kColonneSezioni, {"B", "G"}, {{"E", "#,##0"}, {"D", "@"}}};
const ColonneSezioni kDettagli{kColonneDettagli, {"D", "E"}, {{"F", "#,##0"}}};

// The shared layout goes first, so the extra alignments and formats win on any column both of them
// name.
void formattaColonne(Application& app, Worksheet foglio, const ColonneSezioni& c)
{
    velk::formattaColonne(app, foglio, c.colonne);
    // `app.columns` reaches the active sheet, not `foglio`.
    for (const char* k : c.aSinistra) app.columns(t(k)).setHorizontalAlignment(xlLeft);
    for (const auto& [k, formato] : c.formati) app.columns(t(k)).setNumberFormat(t(formato));
}

// The contest's name in the title cell: fixed spans, large on the words' initials.
const std::vector<Carattere> kCaratteriNome = {
    {1, 2, "Grassetto", 28, kRosso}, {3, 3, "Grassetto", 14, kRosso}, {6, 2, "Grassetto", 28, kRosso},
    {8, 7, "Grassetto", 14, kRosso}, {16, 1, "Grassetto", 28, kRosso}, {17, 6, "Grassetto", 14, kRosso}};

const LayoutPagina kPaginaSezioni{0,    0,     0.590551181102362, 0.393700787401575, 0.31496062992126,
                                  0.31496062992126, true, false, xlPortrait, 0};

void griglia(const Range& r)
{
    bordi(r, {xlEdgeLeft, xlEdgeTop, xlEdgeBottom, xlEdgeRight, xlInsideVertical, xlInsideHorizontal});
}

// Leaves the range selected and returns the selection, so the caller can format it.
Range seleziona(Application& app, const QString& indirizzo)
{
    app.range(indirizzo).select();
    return app.selection();
}

// For example, r = 12 gives cella("A", 12) + ":" + cella("F", 12).
QString riga(const char* da, const char* a, int r)
{
    return cella(da, r) + QLatin1Char(':') + cella(a, r);
}

}  // namespace

void formatta_colonne_sezioni(Application& app, Worksheet foglio)
{
    formattaColonne(app, foglio, kMensile);
}

void formatta_righe_titolo_mensile(Application& app, Worksheet foglio)
{
    Range r2 = foglio.range(QStringLiteral("A2:O2"));
    r2.merge();
    r2.font().setSize(12);
    r2.font().setName(QStringLiteral("Rockwell"));
    r2.font().setBold(false);
    r2.font().setItalic(true);
    r2.setHorizontalAlignment(xlCenter);
    r2.setVerticalAlignment(xlCenter);
    app.rows(QStringLiteral("2:2")).setRowHeight(25);

    Range r3 = foglio.range(QStringLiteral("A3:O3"));
    r3.merge();
    r3.font().setSize(16);
    r3.font().setName(QStringLiteral("Bookman old style"));
    r3.font().setItalic(true);
    r3.font().setBold(true);
    r3.font().setColor(rgb(0, 255, 0));
    r3.setHorizontalAlignment(xlCenter);
    r3.setVerticalAlignment(xlCenter);
    // Selecting row 3 makes A3, the first cell of the merged title, the active cell; its sixth
    // character becomes red, bold and of size 20.
    app.rows(QStringLiteral("3:3")).select();
    Font f = app.activeCell().characters(6, 1).font();
    f.setFontStyle(QStringLiteral("Grassetto"));
    f.setSize(20);
    f.setStrikethrough(false);
    f.setSuperscript(false);
    f.setSubscript(false);
    f.setUnderline(xlUnderlineStyleNone);
    f.setColor(kRosso);
    f.setTintAndShade(0);

    // G4:O4 is merged so that the seventh heading, written into G4, spans the rest of the table.
    foglio.range(QStringLiteral("G4:O4")).merge();
    Range r4 = foglio.range(QStringLiteral("A4:O4"));
    r4.setHorizontalAlignment(xlCenter);
    r4.interior().setColor(rgb(252, 213, 180));
}

// The caller must first select the title cell. applicaCaratteri sets each span's style, and the
// loop then clears underline and tint on the same spans.
void Macro1(Application& app)
{
    Range c = app.activeCell();
    c.setValue(nomeLungoContest());
    applicaCaratteri(c, kCaratteriNome);
    for (const Carattere& k : kCaratteriNome) {
        Font f = c.characters(k.inizio, k.lunghezza).font();
        f.setUnderline(xlUnderlineStyleNone);
        f.setTintAndShade(0);
    }
}

void titolo_foglio_mensile(Application& app, Worksheet foglio, int ultimaRiga)
{
    Range r1 = foglio.range(QStringLiteral("A1:O1"));
    r1.font().setBold(true);
    r1.font().setSize(28);
    r1.font().setName(QStringLiteral("Arial"));
    r1.merge();
    r1.setHorizontalAlignment(xlCenter);
    r1.setVerticalAlignment(xlCenter);
    r1.interior().setColor(kGiallino);
    r1.font().setColor(kRosso);
    // A1 becomes the active cell, so Macro1 writes into the merged title.
    app.range(QStringLiteral("A1:O1")).select();
    app.activeCell().setValue(nomeLungoContest());
    Macro1(app);
    // With ultimaRiga 40 this frames A1:O40. Row 2's bottom edge is then removed.
    griglia(seleziona(app, QStringLiteral("A1:O") + QString::number(ultimaRiga)));
    seleziona(app, QStringLiteral("A2:O2")).borders(xlEdgeBottom).setLineStyle(xlNone);
}

void intestazioni_colonne_mensile(Worksheet foglio)
{
    const char* const testi[] = {"n°", "Sektionen", "K", "Call", "Points", "n° part.", "Participants"};
    // Fills A4 to G4.
    for (int c = 0; c < 7; ++c) foglio.cells(4, c + 1).setValue(t(testi[c]));
}

void copia_mensile_in_sezioni_duno(Application& app, Worksheet sezioniDuno)
{
    // The block goes to row 1 of an empty "Sezioni DUNO", else three rows below its last row.
    accodaBlocco(app, sezioniDuno, 1);
    // Column A's last row is read after the copy. A table ending at row 40 gets its page break
    // above row 43.
    app.cells(sezioniDuno.lastRow(1) + 3, 1).select();
    app.activeWindow().selectedSheets().hPageBreaks().add(app.activeCell());
}

void formatta_colonne_dettagli(Application& app, Worksheet foglio)
{
    formattaColonne(app, foglio, kDettagli);
}

void titolo_foglio_dettagli(Application& app, Worksheet foglio)
{
    // Makes A1 the active cell for Macro1.
    app.range(QStringLiteral("A1:F1")).select();
    Range r1 = foglio.range(QStringLiteral("A1:F1"));
    r1.font().setBold(true);
    r1.font().setSize(28);
    r1.font().setName(QStringLiteral("Arial"));
    r1.merge();
    r1.setHorizontalAlignment(xlCenter);
    r1.setVerticalAlignment(xlCenter);
    r1.interior().setColor(kGiallino);
    Macro1(app);
    // Selecting the first cell of a merged title selects the whole title.
    app.range(QStringLiteral("A1:A1")).mergeArea().select();
    griglia(app.selection());
}

void formatta_righe_titolo_dettagli(Worksheet foglio)
{
    Range r2 = foglio.range(QStringLiteral("A2:F2"));
    r2.merge();
    r2.font().setSize(6);
    r2.font().setBold(false);
    r2.setHorizontalAlignment(xlCenter);
    Range r3 = foglio.range(QStringLiteral("A3:F3"));
    r3.merge();
    r3.font().setSize(10);
    r3.setHorizontalAlignment(xlCenter);
}

void riquadra_blocco_dettagli(Application& app, int r)
{
    // Both diagonals are cleared before the grid, so the row keeps only its frame and inner lines.
    // The fill is accent colour 4 lightened by about 80 %.
    Range s = seleziona(app, riga("A", "F", r));
    s.borders(xlDiagonalDown).setLineStyle(xlNone);
    s.borders(xlDiagonalUp).setLineStyle(xlNone);
    griglia(s);
    Interior in = s.interior();
    in.setPattern(xlSolid);
    in.setPatternColorIndex(xlAutomatic);
    in.setThemeColor(xlThemeColorAccent4);
    in.setTintAndShade(0.799981688894314);
    in.setPatternTintAndShade(0);
}

void sottolinea_blocco_dettagli(Application& app, int r)
{
    Range s = seleziona(app, riga("A", "F", r));
    s.borders(xlDiagonalDown).setLineStyle(xlNone);
    s.borders(xlDiagonalUp).setLineStyle(xlNone);
    // Only the bottom edge is drawn, which closes the block under its total.
    bordi(s, {xlEdgeBottom});
}

void imposta_pagina_sezioni(Application& app, const QString& anno, const QString& versione, const QString& meseInglese)
{
    // The first text is "VELK <anno> - <versione>", the second " Ranking sections <meseInglese>".
    impostaPagina(app, kPaginaSezioni, QStringLiteral("VELK ") + anno + QStringLiteral(" - ") + versione,
                  QStringLiteral(" Ranking sections ") + meseInglese);
}

}  // namespace velk
