/*
 * Draws the annual ranking sheets in a spreadsheet driven through the xl wrapper.
 * nuovaCartellaAnnuale starts an application with a new workbook. A scomponi function cuts each
 * sorted text line into 18 cells, which GrigliaAnnuale collects and writes from row 5. The title,
 * heading and format functions then draw rows 1 to 4 and the ranking rows,
 * impagina_classifica_annuale inserts a copy of the head at each page break, and
 * imposta_pagina_classifica sets up the page when a printer exists. Many steps select a range and
 * then work on the selection or the active cell, so they depend on the order in which they run.
 */
#include "workbooks/fogli_annuali.h"

#include "contest/riga_annuale.h"
#include "contest/vb.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "workbooks/fallimenti_cartella.h"
#include "workbooks/layout_foglio.h"

namespace velk {

using namespace xl;

namespace {

QString t(const char* s)
{
    return QString::fromUtf8(s);
}

// righe(5, 450) gives "5:450", the address of whole rows.
QString righe(int da, int a)
{
    return QString::number(da) + QLatin1Char(':') + QString::number(a);
}

// area("A", 5, "R", 40) gives "A5:R40".
QString area(const char* da, int r1, const char* a, int r2)
{
    return t(da) + QString::number(r1) + QLatin1Char(':') + t(a) + QString::number(r2);
}

void nessunaLinea(const Range& r, int lato)
{
    r.borders(lato).setLineStyle(xlNone);
}

// ---- the tables of the annual sheets -------------------------------------------------------------

constexpr long kRossoCampo = rgb(249, 71, 57);
// The name the spreadsheet gives the first cross of a sheet.
const QString kCroce = QStringLiteral("Cross 1");
constexpr long kGialloBandiera = rgb(255, 255, 153);
constexpr long kPesca = rgb(252, 213, 180);
constexpr long kGrigio = rgb(217, 217, 217);
constexpr long kBlu = -65536;            // the spreadsheet's Color of RGB(0, 0, 255)
constexpr long kRosso = -16776961;       // and of RGB(255, 0, 0)
constexpr long kBordeaux = -13434727;    // and of RGB(153, 0, 51)

// Columns A to R: rank, call, the twelve months, a blank column, the months count, a blank
// column, the points. Rows: title block, title, contact, headings, ranking rows.
const LayoutColonne kLayoutAnnuale{
    {{"S:Z", 6}},
    {4, 12, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 3, 6, 4, 12},
    "A1:R200",
    8,
    "Arial",
    {"A", "O", "P"},
    {"C:N", "Q", "R"},
    {{"1:1", 50}, {"2:2", 25}, {"3:3", 18}, {"4:4", 15}},
    nullptr};
constexpr int kUltimaRigaAltezze = 450;
constexpr double kAltezzaRiga = 13;

// The banner's lettering: the dotted word blue, the name's initials large and red, the rest
// of the name in the theme's text colour, the year blue.
const std::vector<Carattere> kCaratteriBandiera = {
    {1, 1, "Grassetto Corsivo", 16, kBlu},  {2, 6, "Grassetto Corsivo", 14, kBlu},  {8, 4, "Grassetto", 28, kRosso},
    {12, 3, "Grassetto", 14, kColoreTema},  {15, 2, "Grassetto", 28, kRosso},       {17, 7, "Grassetto", 14, kColoreTema},
    {24, 2, "Grassetto", 28, kRosso},       {26, 6, "Grassetto", 14, kColoreTema},  {32, 2, "Grassetto", 28, kRosso},
    {34, 1, "Grassetto", 28, kBlu},         {35, 4, "Grassetto Corsivo", 14, kBlu}};

// The title in A2: the word "Category" small, the category and band large, the rest small.
const std::vector<std::pair<int, int>> kTrattiTitolo = {{1, 8}, {9, 20}, {29, 20}};
// Sizes paired by index with kTrattiTitolo, whose pairs are a start and a length: characters 1 to
// 8 get 10 points, 9 to 28 get 14, and 29 to 48 get 10.
const double kDimensioniTitolo[] = {10, 14, 10};

// Eighteen headings, index 0 for column A up to 17 for R; the section sheet replaces indexes 1, 2
// and 15.
const QStringList kIntestazioni = {
    QStringLiteral("n°"),    QStringLiteral("Call"),     QStringLiteral("January"),   QStringLiteral("February"),
    QStringLiteral("March"), QStringLiteral("April"),    QStringLiteral("May"),       QStringLiteral("June"),
    QStringLiteral("July"),  QStringLiteral("August"),   QStringLiteral("September"), QStringLiteral("October"),
    QStringLiteral("November"), QStringLiteral("December"), QStringLiteral(" "),      QStringLiteral("Months"),
    QStringLiteral(" "),     QStringLiteral("Total Score")};

const LayoutPagina kPaginaAnnuale{0,    0,     0.590551181102362, 0.196850393700787, 0.31496062992126,
                                  0.31496062992126, true, false, xlLandscape, 0};

}  // namespace

// ---- the workbook ------------------------------------------------------------------------------------

NuovaCartellaAnnuale nuovaCartellaAnnuale(const std::function<void(int)>& passo)
{
    // Each call of passo records the step reached, 25 to 28 here, so that a failure message can
    // name the step.
    NuovaCartellaAnnuale n;
    n.app = Application::create();
    passo(25);
    n.cartella = n.app.workbooks().add();
    passo(26);
    n.app.setStandardFontSize(8);
    passo(27);
    n.app.setSheetsInNewWorkbook(3);
    passo(28);
    n.app.setStandardFont(QStringLiteral("Arial"));
    n.app.activeWindow().setDisplayGridlines(false);
    // An English spreadsheet names its sheets "Sheet1" ..., an Italian one "Foglio1" ...
    for (const char* radice : {"Sheet", "Foglio"}) {
        for (int k = 1; k <= 3; ++k) {
            // Steps 30, 31 and 32 are for the three English names and 35 for each Italian one; the
            // first letter of the root tells the two apart.
            passo(radice[0] == 'S' ? 29 + k : 35);
            const QString nome = n.cartella.sheets().item(k).name();
            // A sheet is recorded only when its name is the root plus its own number, e.g.
            // "Foglio2" at index 2. A sheet named otherwise leaves its number without an entry;
            // since both roots are tried, either language fills the map.
            if (nome == t(radice) + QString::number(k)) n.nomi[k] = nome;
        }
    }
    return n;
}

void nomeDelFoglioAggiunto(Workbook cartella, int numero, QString& nome)
{
    Sheets fogli = cartella.sheets();
    // Only the last sheet is checked: with numero 4 and a last sheet named "Sheet4" or "Foglio4",
    // nome takes that name.
    const QString ultimo = fogli.item(fogli.count()).name();
    for (const char* radice : {"Sheet", "Foglio"})
        if (ultimo == t(radice) + QString::number(numero)) nome = ultimo;
}

QString messaggioGuastoAnnuale(int numero, int passo, bool istanzeAperte, const QString& luogo, const QString& versione)
{
    const QChar cr = QLatin1Char('\r');
    const QString riga = QString::number(passo);
    switch (numero) {
    case errors::spreadsheetFailure:
        return messaggioNonSalvato();
    case err::permesso_negato:
        return QStringLiteral("Accesso negato al file. (forse è aperto da altro prog.)");
    case errors::applicationGone:
        // For this number, istanzeAperte picks between the text about open instances to close and
        // the text about a spreadsheet that has been closed.
        return istanzeAperte ? QStringLiteral(" probabilmente ci sono delle istanze aperte di excel") + cr +
                                   QStringLiteral(" controlla sul task manager e chiudile. 462 ") + QStringLiteral("riga ") + riga
                             : QStringLiteral(" probabilmente excel è stato chiuso e non è ") + cr +
                                   QStringLiteral(" possibile prelevare informazioni.  err 462 ") + QStringLiteral("riga ") +
                                   riga;
    case errors::subscriptOutOfRange:
        return QStringLiteral(" Il programma fa riferimento a un foglio che non esiste.") + cr +
               QStringLiteral(" ( nome foglio errato) errore numero 9  riga ") + riga;
    case errors::objectNotSet:
        return QStringLiteral(" Probabilmente ci sono delle istanze aperte di excel") + cr +
               QStringLiteral(" oppure il programma fa riferimento a un foglio che non esiste.") + cr +
               QStringLiteral(" errore numero 91  riga ") + riga;
    default:
        return messaggioErroreImprevisto(numero, passo, luogo, versione);
    }
}

// ---- the data grid ---------------------------------------------------------------------------------

QVariantList scomponi_riga_annuale(const QString& linea, int riga)
{
    using namespace annuale::ordinata;
    QVariantList c;
    c.reserve(kColonneAnnuali);
    // The rank is riga - 4 stored as a number, so row 5 gives 1 and row 40 gives 36; the call and
    // the months are cut out by their start and width in the sorted line.
    c << double(riga - 4) << Mid(linea, call.inizio, call.larghezza);
    for (int k = 1; k <= annuale::kMesi; ++k) c << Mid(linea, mese(k).inizio, mese(k).larghezza);
    // Rank, call and the twelve months fill A to N; the two " " cells fill the spacer columns O
    // and Q, so the months count lands in P and the points in R.
    c << QStringLiteral(" ") << Mid(linea, mesi.inizio, mesi.larghezza) << QStringLiteral(" ")
      << Mid(linea, punti.inizio, punti.larghezza);
    return c;
}

QVariantList scomponi_riga_sezioni_annuale(const QString& linea, int riga)
{
    using namespace annuale::sezione_ordinata;
    QVariantList c;
    c.reserve(kColonneAnnuali);
    // Unlike the station version, every field cut from the line is trimmed.
    c << double(riga - 4) << Trim(Mid(linea, nome.inizio, nome.larghezza));
    for (int k = 1; k <= annuale::kMesi; ++k) c << Trim(Mid(linea, mese(k).inizio, mese(k).larghezza));
    c << QStringLiteral(" ") << Trim(Mid(linea, mesi.inizio, mesi.larghezza)) << QStringLiteral(" ")
      << Trim(Mid(linea, totale.inizio, totale.larghezza));
    return c;
}

void GrigliaAnnuale::scrivi(Worksheet foglio) const
{
    scriviRighe(foglio, kPrimaRigaAnnuale, righe_);
}

// ---- title and headings -------------------------------------------------------------------------

void titolo_foglio_annuale(Application& app, const QString& anno)
{
    // Outer edges and horizontal separators go round all four head rows; vertical separators go
    // only in the headings row 4.
    app.range(QStringLiteral("A1:R4")).select();
    bordi(app.selection(), {xlEdgeLeft, xlEdgeTop, xlEdgeBottom, xlEdgeRight, xlInsideHorizontal});
    app.range(QStringLiteral("A4:R4")).select();
    bordi(app.selection(), {xlInsideVertical});

    // The banner range C1:O1 gets a solid theme fill, centred alignment and no wrapping or
    // shrinking; further down it is merged and filled yellow.
    app.range(QStringLiteral("C1:O1")).select();
    Range banda = app.selection();
    Interior in = banda.interior();
    in.setPattern(xlSolid);
    in.setPatternColorIndex(xlAutomatic);
    in.setThemeColor(xlThemeColorDark1);
    in.setTintAndShade(0);
    in.setPatternTintAndShade(0);
    banda.setHorizontalAlignment(xlCenter);
    banda.setVerticalAlignment(xlCenter);
    banda.setWrapText(false);
    banda.setOrientation(0);
    banda.setAddIndent(false);
    banda.setIndentLevel(0);
    banda.setShrinkToFit(false);
    banda.setReadingOrder(xlContext);

    app.range(QStringLiteral("A1:B1")).select();
    riempiTinta(app.selection(), kRossoCampo);
    // The white cross of the left field, the first drawing of the sheet.
    Shape croce = app.activeSheet().shapes().addShape(msoShapeCross, 25.5, 10.5, 35.25, 32.25);
    croce.select();
    FillFormat fondo = app.selectedShapes().fill();
    fondo.setVisible(msoTrue);
    fondo.foreColor().setObjectThemeColor(msoThemeColorBackground1);
    fondo.foreColor().setTintAndShade(0);
    fondo.foreColor().setBrightness(0);
    fondo.setTransparency(0);
    fondo.solid();
    // Selecting by the name kCroce finds this shape only because it is the first cross on the
    // sheet; the shape is then moved 15.5 points to the right.
    app.activeSheet().shapes().range({kCroce}).select();
    app.selectedShapes().incrementLeft(15.5);

    app.range(QStringLiteral("P1")).select();
    app.range(QStringLiteral("P1:R1")).select();
    riempiTinta(app.selection(), kRossoCampo);
    // Its copy over the right field.
    app.activeSheet().shapes().range({kCroce}).select();
    // The copy is pasted with Q1 selected, then nudged right and down over the right field.
    app.selectedShapes().copy();
    app.range(QStringLiteral("Q1")).select();
    app.activeSheet().paste();
    app.selectedShapes().incrementLeft(5.25);
    app.selectedShapes().incrementTop(9.75);

    app.range(QStringLiteral("C1:O1")).select();
    // The banner text goes into C1, the active cell of the merged range; kCaratteriBandiera styles
    // it by character positions 1 to 38, so the text and that table must line up.
    app.selection().setMergeCells(true);
    app.selection().interior().setColor(kGialloBandiera);
    app.activeCell().setFormulaR1C1(testoBandiera(anno));
    applicaCaratteri(app.activeCell(), kCaratteriBandiera);
    app.range(QStringLiteral("A1")).select();
}

void intestazioni_colonne_annuale(Worksheet foglio)
{
    scriviIntestazioni(foglio, kIntestazioni);
}

void intestazioni_colonne_annuale_sezioni(Worksheet foglio)
{
    QStringList i = kIntestazioni;
    // Column B becomes "Sezione", and the headings of C and P take a trailing space.
    i[1] = QStringLiteral("Sezione");
    i[2] = QStringLiteral("January ");
    i[15] = QStringLiteral("Months ");
    scriviIntestazioni(foglio, i);
}

// ---- formats -----------------------------------------------------------------------------------------

void formatta_colonne_classifica_annuale(Application& app, Worksheet foglio, int ultimaRiga)
{
    formattaColonne(app, foglio, kLayoutAnnuale);
    app.columns(QStringLiteral("B")).setHorizontalAlignment(xlLeft);
    // With ultimaRiga 300 the rows are 5:450; with 600 they are 5:600. The rows are left selected
    // afterwards.
    app.rows(righe(kPrimaRigaAnnuale, std::max(kUltimaRigaAltezze, ultimaRiga))).setRowHeight(kAltezzaRiga);
    app.rows(righe(kPrimaRigaAnnuale, std::max(kUltimaRigaAltezze, ultimaRiga))).select();
}

void formatta_righe_titolo_annuale(Application& app, Worksheet foglio)
{
    Range titolo = foglio.range(QStringLiteral("A2:R2"));
    titolo.setMergeCells(true);
    // Size 14 and the colour go to the whole title first; Macro2 runs after them, so its per-part
    // sizes and colour are what remain.
    titolo.font().setSize(14);
    titolo.font().setBold(false);
    titolo.setHorizontalAlignment(xlCenter);
    titolo.setVerticalAlignment(xlCenter);
    titolo.font().setColor(rgb(153, 0, 51));
    titolo.font().setTintAndShade(0);
    Macro2(app);
    Range contatto = foglio.range(QStringLiteral("A3:R3"));
    contatto.setMergeCells(true);
    contatto.font().setSize(10);
    contatto.setHorizontalAlignment(xlCenter);
    contatto.setVerticalAlignment(xlCenter);
    Range intestazioni = foglio.range(QStringLiteral("A4:R4"));
    intestazioni.setHorizontalAlignment(xlCenter);
    intestazioni.setVerticalAlignment(xlCenter);
    intestazioni.interior().setColor(rgb(255, 230, 153));
}

void Macro2(Application& app)
{
    app.range(QStringLiteral("A2:R2")).select();
    for (size_t i = 0; i < kTrattiTitolo.size(); ++i) {
        // Each pair is a start and a length inside the text of the active cell A2, styled with the
        // size at the same index.
        Font f = app.activeCell().characters(kTrattiTitolo[i].first, kTrattiTitolo[i].second).font();
        f.setName(QStringLiteral("Arial"));
        f.setFontStyle(QStringLiteral("Normale"));
        f.setSize(kDimensioniTitolo[i]);
        f.setUnderline(xlNone);
        f.setColor(kBordeaux);
        f.setTintAndShade(0);
        f.setThemeFont(0);
    }
}

int formatta_righe_classifica_annuale(Application& app)
{
    // The last used row of column A. The rank numbers fill A on every ranking row, so this is the
    // last ranking row, e.g. 40 for 36 stations.
    const int ultima = app.activeSheet().lastRow(1);
    app.range(area("A", kPrimaRigaAnnuale, "R", ultima)).select();
    Range corpo = app.selection();
    nessunaLinea(corpo, xlDiagonalDown);
    nessunaLinea(corpo, xlDiagonalUp);
    bordi(corpo, {xlEdgeLeft, xlEdgeTop, xlEdgeBottom, xlEdgeRight, xlInsideVertical});
    bordi(corpo, {xlInsideHorizontal}, xlHairline);
    app.range(area("R", kPrimaRigaAnnuale, "R", ultima)).select();
    app.selection().interior().setColor(kPesca);
    app.range(area("C", kPrimaRigaAnnuale, "R", ultima)).select();
    // The thousands format covers C to R: the months, the months count, the total and the blank
    // spacer columns too.
    app.selection().setNumberFormat(QStringLiteral("#,##0"));
    // A total wider than its column prints smaller, never as "#####"; so does a call or a
    // section's name longer than its column.
    app.selection().setShrinkToFit(true);
    app.range(area("B", kPrimaRigaAnnuale, "B", ultima)).setShrinkToFit(true);
    // The months column stands without verticals between the narrow blank columns.
    app.range(area("P", 4, "P", ultima)).select();
    Range mesi = app.selection();
    // In the months column from row 4 down, only the top and bottom edges keep a line; the left,
    // right and inside verticals are cleared.
    for (int lato : {xlDiagonalDown, xlDiagonalUp, xlEdgeLeft}) nessunaLinea(mesi, lato);
    bordi(mesi, {xlEdgeTop, xlEdgeBottom});
    for (int lato : {xlEdgeRight, xlInsideVertical}) nessunaLinea(mesi, lato);
    return ultima;
}

void colora_grigio_titolo_annuale(Worksheet foglio)
{
    foglio.range(QStringLiteral("A2:R2")).interior().setColor(kGrigio);
    foglio.range(QStringLiteral("D1:O1")).interior().setColor(kGrigio);
}

// ---- paging and page setup -----------------------------------------------------------------------

int impagina_classifica_annuale(Application& app, int rigaCorrente, int numeroClassificati)
{
    // Page k closes with ranking row 35k at row 41k - 2; its closing rows and the next
    // page's heads take the six rows from 41k - 1, which the earlier pages' heads have
    // already pushed into place.
    for (int k = 1; numeroClassificati > kRighePaginaAnnuale * k; ++k) {
        // For 70 classified the loop runs once (70 > 35, but not 70 > 70); for 71 it runs twice.
        // With k = 1, n is 40 and the head goes to rows 42 to 45; with k = 2, n is 81 and it goes
        // to 83 to 86.
        const int n = kPassoPaginaAnnuale * k - 1;
        const int testa = n + 2;
        app.rows(righe(n, n + 5)).select();
        app.selection().insert(xlShiftDown, xlFormatFromLeftOrAbove);
        app.rows(QStringLiteral("1:4")).select();
        app.selection().copy();
        app.rows(righe(testa, testa + 3)).select();
        app.activeSheet().paste();
        app.rows(righe(testa, testa + 3)).select();
        app.setCutCopyMode(false);
        // The active cell is the first cell of the selected head rows, column A of row testa, so
        // the manual break falls just above the copied head.
        app.activeWindow().selectedSheets().hPageBreaks().add(app.activeCell());
        // The two closing rows keep only their top and bottom edges and lose any fill inherited
        // from the row above.
        app.range(area("A", n, "Q", n + 1)).select();
        Range chiusura = app.selection();
        for (int lato : {xlDiagonalDown, xlDiagonalUp, xlEdgeLeft}) nessunaLinea(chiusura, lato);
        bordi(chiusura, {xlEdgeTop, xlEdgeBottom});
        for (int lato : {xlEdgeRight, xlInsideVertical, xlInsideHorizontal}) nessunaLinea(chiusura, lato);
        Interior in = chiusura.interior();
        in.setPattern(xlNone);
        in.setTintAndShade(0);
        in.setPatternTintAndShade(0);
        // Row n - 1, the page's last ranking row, gets a bottom edge, and the copied head gets top
        // and bottom edges.
        app.range(area("A", n - 1, "Q", n - 1)).select();
        bordi(app.selection(), {xlEdgeBottom});
        app.range(area("A", testa, "Q", testa)).select();
        bordi(app.selection(), {xlEdgeTop});
        app.range(area("A", testa + 3, "Q", testa + 3)).select();
        bordi(app.selection(), {xlEdgeBottom});
        // The caller's row counter moves six rows for each head inserted, e.g. 40 becomes 46 after
        // one page break.
        rigaCorrente += 6;
    }
    return rigaCorrente;
}

void imposta_pagina_classifica(Application& app, bool stampanteDisponibile, const PiedeAnnuale& piede)
{
    // Without a printer the page setup is skipped entirely, headers and footers included.
    if (!stampanteDisponibile) return;
    impostaPagina(app, kPaginaAnnuale, QStringLiteral("VELK ") + piede.anno + QStringLiteral(" - ") + piede.versione,
                  QStringLiteral(" Updated a : ") + piede.meseInglese);
}

}  // namespace velk
