/*
 * Layout tables for the sheets of the band-ranking workbook (column widths, frame, banner, notice,
 * title rows, headings, body, page blocks and page setup), bundled into TipoFoglio kinds, and the
 * procedures that apply them. Most procedures act through the spreadsheet's selection, active
 * sheet, active cell and clipboard rather than on a range they are handed. So the sheet to format
 * must be active and selected before the call, and each step relies on what the step before it
 * selected or copied. Page setup goes through one PageSetup overload that the ranking, Application
 * and statistics variants all reach.
 */
#include "workbooks/layout_foglio.h"

#include <limits>

#include "platform/impostazioni.h"

namespace velk {

using namespace xl;

namespace {

// The red lettering of the main title row in the ranking and microwave title layouts.
constexpr long kRosso = rgb(255, 0, 0);
// The room of a footer's line above its margin, in inches (half a centimetre).
constexpr double kSpazioPiede = 0.196850393700787;
// The smallest scale of a printed ranking: Arial 8 at 78% (6.2 points), the general
// ranking's own zoom. A page block that does not fit a page at it is cut between two
// station rows.
constexpr int kZoomMinimo = 78;
// The peach fill of the heading row 4 and of the totals column in both body layouts.
constexpr long kPesca = rgb(252, 213, 180);

// ---- the tables of the band-ranking workbook --------------------------------------------------

const std::vector<double> kLarghezzeClassifica = {4, 10, 8, 8, 20, 8, 10, 8, 6, 7, 6, 9, 5, 8, 9, 6, 9, 9};
// Heights of the four title rows alone; the 5hb single kind uses these, while the ranking columns
// repeat them and add 11.25 for rows 5 to 250.
const std::vector<AltezzaRighe> kAltezzeTitolo = {{"1:1", 50}, {"2:2", 25}, {"3:3", 18}, {"4:4", 22}};

// formattaColonne sets the group width first, so A:Z at 6 and then the eighteen per-column widths
// replace it for A to R, leaving S to Z at 6. The font area A1:P200 gets Arial 8, and row 4 wraps
// its headings.
const LayoutColonne kColonneClassifica{
    {{"A:Z", 6}},
    kLarghezzeClassifica,
    "A1:P200",
    8,
    "Arial",
    {"A", "D", "I", "J", "N", "M", "P"},
    {"O"},
    {{"1:1", 50}, {"2:2", 25}, {"3:3", 18}, {"4:4", 22}, {"5:250", 11.25}},
    "4:4"};

// No font area here: the null pointer makes formattaColonne skip the font step, so the size 0 and
// the null name are never read.
const LayoutColonne kColonne5hbSingle{
    {{"T:AE", 10}, {"AF:AZ", 5}}, kLarghezzeClassifica, nullptr, 0, nullptr, {"A", "D", "I", "N"}, {"O", "P"},
    kAltezzeTitolo, "4:4"};

// Q and R end at the width of the ranking sheets; S onwards stay at 7.
const LayoutColonne kColonneTutto{{{"Q:AZ", 7}}, kLarghezzeClassifica, nullptr, 0, nullptr, {}, {}, {}, nullptr};

// Eleven columns A:K at 10 with no per-column widths and no wrapped row; only the three title rows
// get heights.
const LayoutColonne kColonneOverall{
    {{"A:K", 10}}, {}, nullptr, 0, nullptr, {}, {}, {{"1:1", 50}, {"2:2", 25}, {"3:3", 18}}, nullptr};

// The frame is outlined with inner horizontal lines over the whole area, and the headings row gets
// inner vertical lines; 18 columns for the rankings, 11 for the overall sheet.
const LayoutCornice kCornice18{"A1:R4", "A4:R4"};
const LayoutCornice kCornice11{"A1:K4", "A4:K4"};

// Whole row 1, the two red blocks at its ends, the merged title between them, the cell where the
// copied cross is pasted, and how far that copy is then moved left-right.
const LayoutBandiera kBandiera18{"A1:R1", "A1:C1", "P1:R1", "D1:O1", "Q1", 9.25};
const LayoutBandiera kBandiera11{"A1:K1", "A1:B1", "J1:K1", "C1:I1", "J1", 26.25};

constexpr long kBlu = -65536;         // the spreadsheet's Color of RGB(0, 0, 255)
constexpr long kRossoTesto = -16776961;  // and of RGB(255, 0, 0)

// The banner's lettering: the dotted word small and blue, the name's initials large and
// red, the year blue. The first run, of no character, is as the banner has always set it.
const std::vector<Carattere> kCaratteriBandiera = {
    {1, 0, "Grassetto Corsivo", 16, kRossoTesto}, {1, 1, "Grassetto Corsivo", 16, kBlu},
    {2, 6, "Grassetto Corsivo", 14, kBlu},        {8, 4, "Grassetto", 28, kRossoTesto},
    {12, 3, "Grassetto", 14, kColoreTema},        {15, 2, "Grassetto", 28, kRossoTesto},
    {17, 7, "Grassetto", 14, kColoreTema},        {24, 2, "Grassetto", 28, kRossoTesto},
    {26, 6, "Grassetto", 14, kColoreTema},        {32, 2, "Grassetto", 28, kRossoTesto},
    {34, 1, "Grassetto", 28, kBlu},               {35, 4, "Grassetto Corsivo", 14, kBlu}};

// The lettering of a title of the form "Category  1EC - 50  MHz - " and the month.
const CaratteriTitolo kCaratteriRiga2{
    "A2:R2", {{1, 9, "Corsivo", 10, kColoreInvariato}, {10, 17, "Normale", 18, kColoreInvariato},
              {26, 20, "Corsivo", 10, kColoreInvariato}}};
// Same spans as row 2; only the middle span is smaller, at 14 instead of 18.
const CaratteriTitolo kCaratteriRiga3{
    "A3:R3", {{1, 9, "Corsivo", 10, kColoreInvariato}, {10, 17, "Normale", 14, kColoreInvariato},
              {26, 20, "Corsivo", 10, kColoreInvariato}}};

// Row 4, the headings, is not merged, and its size of 0 makes applica keep the font size; it only
// takes the peach fill. The last colour is the fill that formattaRigheTitolo gives the title row
// when potenzaNazionale is set.
const LayoutRigheTitolo kRigheTitolo2{{"A2:R2", true, 14, true, kRosso, rgb(242, 242, 242), true},
                                      {"A3:R3", true, 10, false, kColoreInvariato, kColoreInvariato, true},
                                      {"A4:R4", false, 0, false, kColoreInvariato, kPesca, true},
                                      &kCaratteriRiga2,
                                      rgb(255, 255, 204)};
// Title in row 3 and the smaller contact line in row 2, the reverse of kRigheTitolo2.
const LayoutRigheTitolo kRigheTitolo3{{"A3:R3", true, 14, true, kRosso, kColoreInvariato, true},
                                      {"A2:R2", true, 10, false, kColoreInvariato, kColoreInvariato, true},
                                      {"A4:R4", false, 0, false, kColoreInvariato, kPesca, true},
                                      &kCaratteriRiga3,
                                      kColoreInvariato};
// The headings row here is not centred vertically, and there are no character runs, so only
// formattaRigheTitoloOverall, which never reads them, may use it.
const LayoutRigheTitolo kRigheTitoloOverall{{"A2:K2", true, 14, true, kColoreInvariato, kColoreInvariato, true},
                                            {"A3:K3", true, 10, false, kColoreInvariato, kColoreInvariato, true},
                                            {"A4:K4", false, 0, false, kColoreInvariato, kPesca, false},
                                            nullptr,
                                            kColoreInvariato};

// One heading per column A to R of row 4, written in order by scriviIntestazioni.
const QStringList kIntestazioniClassifica = {
    QStringLiteral("n°"),           QStringLiteral("Call"),        QStringLiteral("Locat"),
    QStringLiteral("Kanton"),       QStringLiteral("Antenna"),     QStringLiteral("Declared"),
    QStringLiteral("Call DX"),      QStringLiteral("Qrb DX"),      QStringLiteral("PWR"),
    QStringLiteral("H/L"),          QStringLiteral("Qso"),         QStringLiteral("Scores"),
    QStringLiteral("n° err"),       QStringLiteral("QRB err"),     QStringLiteral("Valid Points"),
    QStringLiteral("Bonus"),        QStringLiteral("Points Bonus"), QStringLiteral("Total Month")};
// Eleven headings for A to K; C and D are left with blank text.
const QStringList kIntestazioniOverall = {
    QStringLiteral("Pos"),     QStringLiteral("Call"),    QStringLiteral("    "),   QStringLiteral("    "),
    QStringLiteral("2,3 GHz"), QStringLiteral("5,7 GHz"), QStringLiteral("10 GHz"), QStringLiteral("24 GHz"),
    QStringLiteral("47 GHz"),  QStringLiteral("76 GHz"),  QStringLiteral("Totale")};

// Body from A to R with the total in R filled peach and the numbers shown with a thousands
// separator.
const LayoutCorpo kCorpoClassifica{"A", "R", "R", kPesca, "F", "#,##0"};
const LayoutCorpo kCorpoOverall{"A", "K", "K", kPesca, "E", "#,##0"};

// Three page blocks for the ranking layouts, then the six-row step that impaginaClassifica adds
// between blocks, the title rows copied into each block, the band's first and last column, the
// legend's column and its text.
const LayoutPaginazione kPaginazioneClassifica{
    {{65, 64, std::numeric_limits<int>::min()}, {131, 130, 120}, {197, 196, 180}},
    6,
    "1:4",
    "A",
    "P",
    7,
    " ( * = QSO Error )"};

// Landscape and centred horizontally; the margins are in inches (0.590551181102362 is 1.5 cm,
// 0.393700787401575 is 1 cm, 0.31496062992126 is 0.8 cm). A zoom of 0 makes impostaPagina leave
// the scale alone.
const LayoutPagina kPaginaClassifica{0,    0,     0.590551181102362, 0.393700787401575, 0.31496062992126,
                                     0.31496062992126, true, false, xlLandscape, 0};

// Written into A1 by titoloFoglio when the ranking is flagged as not valid.
const char* const kTestoAvviso = " Classifica non valida. Controlli/Bonus non eseguiti a qualche call ";
// Row 1 takes the notice at size 14 on yellow; the title row 2 turns black and the contact row 3
// red (-16776961 is the same value as kRossoTesto).
const LayoutAvviso kAvviso18{kTestoAvviso, "A1:R1", 14, 0, rgb(255, 255, 0), "A2:R2", rgb(0, 0, 0), "A3:R3", -16776961};
// With the title in row 3 the colours follow the rows: the title row black under its red
// lettering, the contact row, which takes the notice, red.
const LayoutAvviso kAvvisoMw{kTestoAvviso, "A1:R1", 14, 0, rgb(255, 255, 0), "A3:R3", rgb(0, 0, 0), "A2:R2", -16776961};

// The overall sheet's own literals: its bold white row 1 and the legend of band factors.
struct LayoutOverall {
    const char* riga1;
    double dimensione1;
    const char* font1;
    // The cells merged for the legend text, in the legend row.
    const char* legendaDa;
    const char* legendaA;
    const char* legenda;
    // The cells framed for the factors; the factors are written one per column from the first of
    // them.
    const char* fattoriDa;
    const char* fattoriA;
    std::vector<const char*> fattori;
};
// Six factors written from E fill E to J; K is framed with the rest but stays empty.
const LayoutOverall kOverall{"A1:K1", 20, "Arial", "A", "D", "Fattore moltiplicativo", "E", "K",
                             {"X 2", "X 3", "X 4", "X 5", "X 6", "X 10"}};

// ---- helpers --------------------------------------------------------------------------------------

QString t(const char* s)
{
    // The tables hold C strings; they are read as UTF-8.
    return QString::fromUtf8(s);
}

// Horizontal centring is always applied, and merge, size, bold removal, vertical centring, colour
// and fill only when the row asks for them. The tint is reset only when a font colour was set.
void applica(Worksheet foglio, const FormatoRiga& f)
{
    Range r = foglio.range(t(f.area));
    if (f.unisci) r.merge();
    if (f.dimensione > 0) r.font().setSize(f.dimensione);
    if (f.togliGrassetto) r.font().setBold(false);
    r.setHorizontalAlignment(xlCenter);
    if (f.centraVerticale) r.setVerticalAlignment(xlCenter);
    if (f.coloreFont != kColoreInvariato) r.font().setColor(f.coloreFont);
    if (f.riempimento != kColoreInvariato) r.interior().setColor(f.riempimento);
    if (f.coloreFont != kColoreInvariato) r.font().setTintAndShade(0);
}

// The row span text that rows() takes: righe(65, 70) gives "65:70".
QString righe(int da, int a)
{
    return QString::number(da) + QLatin1Char(':') + QString::number(a);
}

// The legend under a page of the table. Its row may have been inserted with the formats of
// the scores above, which shrink to fit: the legend keeps its size and spills into the
// empty cells beside it.
void scriviLegenda(Worksheet foglio, const LayoutPaginazione& l, int riga)
{
    Range cella = foglio.cells(riga, l.colonnaLegenda);
    cella.setValue(t(l.legenda));
    cella.setShrinkToFit(false);
}

// One page-break block at row n: six rows, the title rows copied at n + 2 under a manual
// break, a separator band with the legend.
void bloccoPagina(Application& app, Worksheet foglio, const LayoutPaginazione& l, int n)
{
    // Example with n = 65: rows 65 to 70 are inserted, the title rows 1:4 are pasted at 67 to 70,
    // and the break goes above 67. The band 65:66 holds the legend, and the lines fall under 64,
    // over 67 and under 70, the copied headings row.
    const int h = n + 2;
    app.rows(righe(n, n + 5)).select();
    // Inserting with formats from above is what can give the legend row the shrink-to-fit of the
    // scores.
    app.selection().insert(xlShiftDown, xlFormatFromLeftOrAbove);
    app.rows(t(l.righeTitolo)).copy();
    app.rows(righe(h, h)).select();
    foglio.paste();
    // Ends the copy mode left by the copy of the title rows before the next selections.
    app.setCutCopyMode(false);
    // The break sits at the copied title, so each printed page after it opens with the titles.
    app.activeWindow().selectedSheets().hPageBreaks().add(app.cells(h, 1));
    const QString da = t(l.primaColonna), a = t(l.ultimaColonna);
    app.range(da + QString::number(n) + QLatin1Char(':') + a + QString::number(n + 1)).select();
    Range banda = app.selection();
    // The band loses every line except its top and bottom edges, and its fill is cleared below.
    for (int lato : {xlDiagonalDown, xlDiagonalUp, xlEdgeLeft, xlEdgeRight, xlInsideVertical, xlInsideHorizontal})
        banda.borders(lato).setLineStyle(xlNone);
    bordi(banda, {xlEdgeTop, xlEdgeBottom});
    Interior in = banda.interior();
    in.setPattern(xlNone);
    in.setTintAndShade(0);
    in.setPatternTintAndShade(0);
    const auto riga = [&](int r) { return app.range(da + QString::number(r) + QLatin1Char(':') + a + QString::number(r)); };
    bordi(riga(n - 1), {xlEdgeBottom});
    bordi(riga(h), {xlEdgeTop});
    bordi(riga(h + 3), {xlEdgeBottom});
    scriviLegenda(foglio, l, n);
}

}  // namespace

// ---- the sheet kinds --------------------------------------------------------------------------------

const TipoFoglio kFoglioClassifica{&kColonneClassifica,      &kCornice18,        &kBandiera18,
                                   &kAvviso18,              &kRigheTitolo2,     &kIntestazioniClassifica,
                                   &kCorpoClassifica,       &kPaginazioneClassifica, &kPaginaClassifica};
const TipoFoglio kFoglioMicroonde{&kColonneClassifica,      &kCornice18,        &kBandiera18,
                                  &kAvvisoMw,              &kRigheTitolo3,     &kIntestazioniClassifica,
                                  &kCorpoClassifica,       &kPaginazioneClassifica, &kPaginaClassifica};
const TipoFoglio kFoglio5hbSingle{&kColonne5hbSingle, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                  &kPaginazioneClassifica, &kPaginaClassifica};
const TipoFoglio kFoglioTutto{&kColonneTutto, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                              &kPaginaClassifica};
const TipoFoglio kFoglioOverall{&kColonneOverall, &kCornice11,           &kBandiera11,   nullptr, &kRigheTitoloOverall,
                                &kIntestazioniOverall, &kCorpoOverall, nullptr, nullptr};

QString nomeLungoContest()
{
    // Words of five, eight and seven letters: the fixed spans of the title lettering fall on
    // their initials, in the banner (from position 10) as in the section sheets' titles.
    return QStringLiteral("Coppa Attività Mensile");
}

QString testoBandiera(const QString& anno)
{
    // The dotted word, two blanks, the name, three blanks and the year.
    return QStringLiteral("VE.L.K.  ") + nomeLungoContest() + QStringLiteral("   ") + anno;
}

// "Info VeLK: " followed by the value of the contact key read from the program folder's settings.
QString rigaContatto(const QString& cartellaProgramma)
{
    return QStringLiteral("Info VeLK: ") + impostazione(cartellaProgramma, chiave::emailContatto);
}

// cella("F", 5) gives "F5".
QString cella(const char* colonna, int riga)
{
    return t(colonna) + QString::number(riga);
}

// Each listed edge gets a continuous line of colour index 0 at weight peso; edges not listed are
// left as they are.
void bordi(const Range& r, std::initializer_list<int> lati, int peso)
{
    for (int lato : lati) {
        Border b = r.borders(lato);
        b.setLineStyle(xlContinuous);
        b.setColorIndex(0);
        b.setTintAndShade(0);
        b.setWeight(peso);
    }
}

// A solid fill of colore with its pattern colour automatic and the tint reset.
void riempiTinta(const Range& r, long colore)
{
    Interior in = r.interior();
    in.setPattern(xlSolid);
    in.setPatternColorIndex(xlAutomatic);
    in.setColor(colore);
    in.setTintAndShade(0);
    in.setPatternTintAndShade(0);
}

// Each run is addressed by its 1-based start and length; the font is always Arial. kColoreTema
// takes the theme's light colour, and kColoreInvariato leaves the run's colour alone.
void applicaCaratteri(const Range& cella, const std::vector<Carattere>& tratti)
{
    for (const Carattere& c : tratti) {
        Font f = cella.characters(c.inizio, c.lunghezza).font();
        f.setName(QStringLiteral("Arial"));
        f.setFontStyle(t(c.stile));
        f.setSize(c.dimensione);
        if (c.colore == kColoreTema) f.setThemeColor(xlThemeColorLight1);
        else if (c.colore != kColoreInvariato) f.setColor(c.colore);
    }
}

// ---- procedures ---------------------------------------------------------------------------------------

void formattaColonne(Application& app, Worksheet foglio, const LayoutColonne& l)
{
    for (const LarghezzaColonne& g : l.gruppi) app.columns(t(g.colonne)).setColumnWidth(g.larghezza);
    if (l.areaFont) {
        Font f = foglio.range(t(l.areaFont)).font();
        f.setSize(l.dimensioneFont);
        f.setName(t(l.nomeFont));
    }
    // These widths come after the group widths, so they replace them for the first columns. Column
    // c of the table is sheet column c + 1, since cells count from 1.
    for (size_t c = 0; c < l.larghezze.size(); ++c) foglio.columns(int(c) + 1).setColumnWidth(l.larghezze[c]);
    for (const char* c : l.centrate) app.columns(t(c)).setHorizontalAlignment(xlCenter);
    for (const char* c : l.aDestra) app.columns(t(c)).setHorizontalAlignment(xlRight);
    for (const AltezzaRighe& a : l.altezze) app.rows(t(a.righe)).setRowHeight(a.altezza);
    if (l.righeACapo) app.rows(t(l.righeACapo)).setWrapText(true);
}

void scriviIntestazioni(Worksheet foglio, const QStringList& intestazioni)
{
    // Always row 4, from column A, one heading per column.
    for (int c = 0; c < intestazioni.size(); ++c) foglio.cells(4, c + 1).setValue(intestazioni[c]);
}

void scriviRighe(Worksheet foglio, int primaRiga, const std::vector<QVariantList>& righe)
{
    // Row i of the table goes to sheet row primaRiga + i, value c to column c + 1.
    for (size_t i = 0; i < righe.size(); ++i)
        for (int c = 0; c < righe[i].size(); ++c) foglio.cells(primaRiga + int(i), c + 1).setValue(righe[i][c]);
}

// Reads the kind's cornice and bandiera without a check, so the kind must have both: the ranking,
// microwave and overall kinds here. The overall kind has no notice, so it never shows one even
// when nonValida is set.
void titoloFoglio(Application& app, Worksheet foglio, const TipoFoglio& tipo, bool nonValida, const QString& anno)
{
    app.range(t(tipo.cornice->area)).select();
    bordi(app.selection(), {xlEdgeLeft, xlEdgeTop, xlEdgeBottom, xlEdgeRight, xlInsideHorizontal});
    app.range(t(tipo.cornice->intestazioni)).select();
    bordi(app.selection(), {xlInsideVertical});
    bandiera(app, *tipo.bandiera, anno);
    if (!nonValida || !tipo.avviso) return;
    const LayoutAvviso& a = *tipo.avviso;
    foglio.cells(1, 1).setValue(t(a.testo));
    Range r1 = foglio.range(t(a.riga1));
    r1.font().setSize(a.dimensione);
    r1.font().setColor(a.coloreFont);
    r1.interior().setColor(a.riempimento1);
    foglio.range(t(a.rigaTitolo)).interior().setColor(a.riempimentoTitolo);
    foglio.range(t(a.rigaContatto)).interior().setColor(a.riempimentoContatto);
}

// Acts on the active sheet and through the selection; it ends with A1 selected.
void bandiera(Application& app, const LayoutBandiera& l, const QString& anno)
{
    app.range(t(l.riga)).select();
    Range riga = app.selection();
    Interior in = riga.interior();
    in.setPattern(xlSolid);
    in.setPatternColorIndex(xlAutomatic);
    in.setThemeColor(xlThemeColorDark1);
    in.setTintAndShade(0);
    in.setPatternTintAndShade(0);
    riga.setHorizontalAlignment(xlCenter);
    riga.setVerticalAlignment(xlCenter);
    riga.setWrapText(false);
    riga.setOrientation(0);
    riga.setAddIndent(false);
    riga.setIndentLevel(0);
    riga.setShrinkToFit(false);
    riga.setReadingOrder(xlContext);
    app.range(t(l.rossoSinistra)).select();
    riempiTinta(app.selection(), rgb(249, 71, 57));
    // The white national cross over each red block. The banner acts on the cross it adds and
    // on its copy, not on whatever drawing of the sheet bears the first cross's name: a sheet
    // that holds drawings already, or a second banner, still gets its own two crosses.
    Worksheet foglio = app.activeSheet();
    // The cross is placed in points over the left red block and then moved 10.5 to the right.
    Shape croce = foglio.shapes().addShape(msoShapeCross, 25.5, 10.5, 35.25, 32.25);
    croce.select();
    FillFormat riempimento = croce.fill();
    riempimento.setVisible(msoTrue);
    ColorFormat colore = riempimento.foreColor();
    colore.setObjectThemeColor(msoThemeColorBackground1);
    colore.setTintAndShade(0);
    colore.setBrightness(0);
    riempimento.setTransparency(0);
    riempimento.solid();
    croce.incrementLeft(10.5);
    app.range(t(l.rossoDestra)).select();
    riempiTinta(app.selection(), rgb(249, 71, 57));
    // The copy is pasted at the cell of the right block, and the paste leaves it as the selected
    // shapes, which is how the next lines reach it.
    croce.copy();
    app.range(t(l.cellaCopia)).select();
    foglio.paste();
    ShapeRange copia = app.selectedShapes();
    copia.incrementLeft(l.spostamentoCopia);
    copia.incrementTop(9.75);
    app.range(t(l.titolo)).select();
    app.selection().setMergeCells(true);
    app.selection().interior().setColor(rgb(255, 255, 153));
    // The active cell is the first cell of the merged title just selected, so the text and the
    // character runs land there.
    app.activeCell().setFormulaR1C1(testoBandiera(anno));
    applicaCaratteri(app.activeCell(), kCaratteriBandiera);
    app.range(QStringLiteral("A1")).select();
}

// The runs go to the active cell, the first cell of the row selected, which holds the title once
// the row is merged.
void formattaCaratteriTitolo(Application& app, const CaratteriTitolo& c)
{
    app.range(t(c.riga)).select();
    applicaCaratteri(app.activeCell(), c.tratti);
}

// With caratteri set, l.caratteri must not be null, and after the runs the title's font colour and
// fill are set again. The potenzaNazionale fill comes last, so it replaces the title's own fill.
void formattaRigheTitolo(Application& app, Worksheet foglio, const LayoutRigheTitolo& l, bool caratteri,
                         bool potenzaNazionale)
{
    applica(foglio, l.titolo);
    if (caratteri) {
        formattaCaratteriTitolo(app, *l.caratteri);
        Range r = foglio.range(t(l.titolo.area));
        r.font().setColor(l.titolo.coloreFont);
        r.interior().setColor(l.titolo.riempimento);
    }
    if (potenzaNazionale) foglio.range(t(l.titolo.area)).interior().setColor(l.riempimentoPotenza);
    applica(foglio, l.contatto);
    applica(foglio, l.intestazioni);
}

// Unlike formattaRigheTitolo, the runs always apply and come last, with no colour set again after
// them.
void formattaRigheTitoloMw(Application& app, Worksheet foglio, const LayoutRigheTitolo& l)
{
    applica(foglio, l.titolo);
    applica(foglio, l.contatto);
    applica(foglio, l.intestazioni);
    formattaCaratteriTitolo(app, *l.caratteri);
}

// The body runs from row 5 to the last row of column A of the active sheet, and that row is
// returned.
int formattaCorpo(Application& app, const LayoutCorpo& l)
{
    const int ultima = app.activeSheet().lastRow(1);
    const auto area = [&](const char* da, const char* a) {
        return app.range(cella(da, 5) + QLatin1Char(':') + cella(a, ultima));
    };
    Range corpo = area(l.primaColonna, l.ultimaColonna);
    bordi(corpo, {xlEdgeLeft, xlEdgeTop, xlEdgeBottom, xlEdgeRight, xlInsideVertical});
    bordi(corpo, {xlInsideHorizontal}, xlHairline);
    area(l.colonnaTotale, l.colonnaTotale).interior().setColor(l.riempimentoTotale);
    area(l.primaColonnaNumeri, l.ultimaColonna).setNumberFormat(t(l.formatoNumeri));
    // A score wider than its column prints smaller, never as "#####"; a call longer than
    // its column prints whole, smaller.
    area(l.primaColonnaNumeri, l.ultimaColonna).setShrinkToFit(true);
    area(l.colonnaCall, l.colonnaCall).setShrinkToFit(true);
    return ultima;
}

// Each block is inserted only when the row index is past the block's row threshold and the data
// count past its station threshold; a station threshold of std::numeric_limits<int>::min() always
// passes. The step is added between blocks but not after the last, and the final index is
// returned.
int impaginaClassifica(Application& app, Worksheet foglio, const LayoutPaginazione& l, int indiceRiga,
                       int numeroRigheDati)
{
    for (size_t i = 0; i < l.blocchi.size(); ++i) {
        const BloccoPagina& b = l.blocchi[i];
        if (indiceRiga > b.sogliaRiga && numeroRigheDati > b.sogliaStazioni) bloccoPagina(app, foglio, l, b.riga);
        if (i + 1 < l.blocchi.size()) indiceRiga += l.passo;
    }
    return indiceRiga;
}

// The legend goes one row under the last row of column A of the active sheet, and its row is
// returned.
int scriviLegendaErrori(Application& app, Worksheet foglio, const LayoutPaginazione& l)
{
    const int riga = app.activeSheet().lastRow(1) + 1;
    scriviLegenda(foglio, l, riga);
    return riga;
}

// The left footer reads "VELK <anno> - <versione>", the centre one " Data contest =
// <dataContest>".
void impostaPagina(Application& app, const LayoutPagina& l, const PiedePagina& piede)
{
    impostaPagina(app, l, QStringLiteral("VELK ") + piede.anno + QStringLiteral(" - ") + piede.versione,
                  QStringLiteral(" Data contest = ") + piede.dataContest);
}

void impostaPagina(Application& app, const LayoutPagina& l, const QString& piedeSinistro, const QString& piedeCentrale)
{
    impostaPagina(app.activeSheet().pageSetup(), l, piedeSinistro, piedeCentrale);
}

// Sheets that already have a print area keep it. The others get their used range, and a sheet
// whose used range is nothing stays without one.
void areeDiStampa(Workbook cartella)
{
    Sheets fogli = cartella.sheets();
    for (int i = 1; i <= fogli.count(); ++i) {
        Worksheet f = fogli.item(i);
        PageSetup ps = f.pageSetup();
        if (!ps.printArea().isEmpty()) continue;
        const Range usate = f.usedRange();
        if (!usate.isNothing()) ps.setPrintArea(usate.address());
    }
}

// The footers are taken from the combined ranking sheet, so both pages print the same ones.
// rigaIntestazioni 0 clears the print title rows, and the block S1:AJ52, taller than it is wide,
// turns the page to portrait.
void impostaPaginaStatistica(Worksheet statistica, const Range& blocco, Worksheet tutto)
{
    const PageSetup ranking = tutto.pageSetup();
    PageSetup ps = statistica.pageSetup();
    LayoutPagina l = kPaginaClassifica;
    l.rigaIntestazioni = 0;
    // Turned to the block's shape, the page takes it at the largest size.
    l.orientamento = blocco.height() > blocco.width() ? xlPortrait : xlLandscape;
    impostaPagina(ps, l, ranking.leftFooter(), ranking.centerFooter());
    // The block stands whole on one page, as small as it must.
    ps.setKeepBlocks(true, kZoomMinimoStatistica);
    ps.setPrintArea(blocco.address());
}

void impostaPagina(PageSetup ps, const LayoutPagina& l, const QString& piedeSinistro, const QString& piedeCentrale)
{
    ps.setLeftHeader(QString());
    ps.setCenterHeader(QString());
    ps.setRightHeader(QString());
    ps.setLeftFooter(piedeSinistro);
    ps.setCenterFooter(piedeCentrale);
    // &P and &N are the spreadsheet's footer codes for the page number and the page count.
    ps.setRightFooter(QStringLiteral("pag. &P di &N"));
    ps.setLeftMargin(Application::inchesToPoints(l.sinistro));
    ps.setRightMargin(Application::inchesToPoints(l.destro));
    ps.setTopMargin(Application::inchesToPoints(l.alto));
    // The footer stands below the table, with its own room between the two.
    ps.setBottomMargin(Application::inchesToPoints(std::max(l.basso, l.piede + kSpazioPiede)));
    ps.setHeaderMargin(Application::inchesToPoints(l.intestazione));
    ps.setFooterMargin(Application::inchesToPoints(l.piede));
    ps.setCenterHorizontally(l.centraOrizzontale);
    ps.setCenterVertically(l.centraVerticale);
    ps.setOrientation(l.orientamento);
    if (l.zoom > 0) ps.setZoom(l.zoom);
    // Every page block stands whole on its page, scaled down as far as it needs, but never
    // below a readable size; the headings open every page that goes on with a table, also
    // where an office suite prints the saved workbook.
    ps.setKeepBlocks(true, kZoomMinimo);
    // rigaIntestazioni 4 gives "$4:$4"; 0 gives an empty text and no print title rows.
    ps.setPrintTitleRows(l.rigaIntestazioni > 0 ? QStringLiteral("$%1:$%1").arg(l.rigaIntestazioni) : QString());
    ps.setDraft(false);
    ps.setFirstPageNumber(xlAutomatic);
}

// Copies rows primaRiga to the last row of column A of the active sheet, or to minimo if that is
// lower. The copy is pasted three rows under the destination's last row (a last row of 40 gives
// row 43, leaving 41 and 42 empty), or at row 1 when that last row is 1 or less; the cell two rows
// under the new end is then selected.
void accodaBlocco(Application& app, Worksheet destinazione, int primaRiga, int minimo)
{
    const int ultima = std::max(app.activeSheet().lastRow(1), minimo);
    app.rows(righe(primaRiga, ultima)).select();
    app.selection().copy();
    destinazione.select();
    int riga = destinazione.lastRow(1);
    riga = riga > 1 ? riga + 3 : 1;
    app.cells(riga, 1).select();
    destinazione.paste();
    app.cells(destinazione.lastRow(1) + 2, 1).select();
}

// Copies rows 1 to righeBlocco of the active sheet and selects one row more than that on the
// destination from dopoRiga + 1. The break goes at the active cell, the first of those rows, so
// the block opens a page; the paste follows, then a cell in AC two rows under the new end is
// selected.
void inserisciBloccoConInterruzione(Application& app, Worksheet destinazione, int righeBlocco, int dopoRiga)
{
    app.rows(righe(1, righeBlocco)).select();
    app.selection().copy();
    destinazione.select();
    app.rows(righe(dopoRiga + 1, dopoRiga + 1 + righeBlocco)).select();
    app.activeWindow().selectedSheets().hPageBreaks().add(app.activeCell());
    destinazione.paste();
    app.range(QStringLiteral("AC") + QString::number(destinazione.lastRow(1) + 2)).select();
}

// Row 1 is set bold, white, Arial 20 before the frame; the columns are formatted between the frame
// and its heading lines, and the banner comes last.
void titoloFoglioOverall(Application& app, Worksheet foglio, const QString& anno)
{
    const TipoFoglio& tipo = kFoglioOverall;
    Range r1 = foglio.range(t(kOverall.riga1));
    r1.font().setBold(true);
    r1.font().setSize(kOverall.dimensione1);
    r1.font().setName(t(kOverall.font1));
    r1.setHorizontalAlignment(xlCenter);
    r1.setVerticalAlignment(xlCenter);
    app.range(t(kOverall.riga1)).font().setThemeColor(xlThemeColorDark1);
    app.range(t(tipo.cornice->area)).select();
    bordi(app.selection(), {xlEdgeLeft, xlEdgeTop, xlEdgeBottom, xlEdgeRight, xlInsideHorizontal});
    formattaColonne(app, foglio, *tipo.colonne);
    app.range(t(tipo.cornice->intestazioni)).select();
    bordi(app.selection(), {xlInsideVertical});
    bandiera(app, *tipo.bandiera, anno);
}

// No character runs and no notice colours, unlike the ranking kinds.
void formattaRigheTitoloOverall(Worksheet foglio)
{
    const LayoutRigheTitolo& l = *kFoglioOverall.titolo;
    applica(foglio, l.titolo);
    applica(foglio, l.contatto);
    applica(foglio, l.intestazioni);
}

// Unlike formattaCorpo, each area is selected before it is formatted, so the factors row is left
// selected. The legend row, one under the last row of column A, is returned.
int formattaCorpoOverall(Application& app)
{
    const LayoutCorpo& l = *kFoglioOverall.corpo;
    const int ultima = app.activeSheet().lastRow(1);
    const auto area = [&](const char* da, const char* a, int r1, int r2) {
        app.range(cella(da, r1) + QLatin1Char(':') + cella(a, r2)).select();
        return app.selection();
    };
    Range corpo = area(l.primaColonna, l.ultimaColonna, 5, ultima);
    bordi(corpo, {xlEdgeLeft, xlEdgeTop, xlEdgeBottom, xlEdgeRight, xlInsideVertical});
    bordi(corpo, {xlInsideHorizontal}, xlHairline);
    riempiTinta(area(l.colonnaTotale, l.colonnaTotale, 5, ultima), l.riempimentoTotale);
    area(l.primaColonnaNumeri, l.ultimaColonna, 5, ultima).setNumberFormat(t(l.formatoNumeri));
    area(l.primaColonnaNumeri, l.ultimaColonna, 5, ultima).setShrinkToFit(true);
    area(l.colonnaCall, l.colonnaCall, 5, ultima).setShrinkToFit(true);
    area(l.primaColonna, l.primaColonna, 5, ultima).setHorizontalAlignment(xlCenter);

    const int legenda = app.activeSheet().lastRow(1) + 1;
    Range testo = area(kOverall.legendaDa, kOverall.legendaA, legenda, legenda);
    bordi(testo, {xlEdgeLeft, xlEdgeTop, xlEdgeBottom, xlEdgeRight});
    testo.merge();
    testo.setValue(t(kOverall.legenda));
    bordi(area(kOverall.fattoriDa, kOverall.fattoriA, legenda, legenda),
          {xlEdgeLeft, xlEdgeTop, xlEdgeBottom, xlEdgeRight, xlInsideVertical});
    // The column number of the first factor cell, 5 for E, from which the factors are written one
    // per column.
    const int primo = app.range(cella(kOverall.fattoriDa, legenda)).column();
    for (size_t i = 0; i < kOverall.fattori.size(); ++i)
        app.activeSheet().cells(legenda, primo + int(i)).setValue(t(kOverall.fattori[i]));
    area(kOverall.fattoriDa, kOverall.fattoriA, legenda, legenda).setHorizontalAlignment(xlCenter);
    return legenda;
}

}  // namespace velk
