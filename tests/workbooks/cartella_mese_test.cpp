// The month's workbook as another program reads it back (python3-openpyxl), compared with
// what the ranking sheets must hold, and its PDF files read with the poppler tools.

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "banco_classifica.h"
#include "platform/files.h"
#include "rilettura.h"
#include "strumenti_esterni.h"

using namespace velk;
using namespace velk::test;

namespace {

// One fact a line: the sheets, then per sheet the cells asked for, its merges, widths,
// heights, print area, manual breaks, margins, page setup and footers, and the character
// runs of the cells asked for.
const char* kRilettura = R"PY(
import sys, zipfile
import openpyxl
from openpyxl.utils import column_index_from_string
from xml.etree import ElementTree as ET
path = sys.argv[1]
wb = openpyxl.load_workbook(path)
z = zipfile.ZipFile(path)
ns = {"m": "http://schemas.openxmlformats.org/spreadsheetml/2006/main",
      "r": "http://schemas.openxmlformats.org/officeDocument/2006/relationships"}
strings = ET.fromstring(z.read("xl/sharedStrings.xml")).findall("m:si", ns)
rels = {r.get("Id"): r.get("Target") for r in ET.fromstring(z.read("xl/_rels/workbook.xml.rels"))}
xml = {}
for sh in ET.fromstring(z.read("xl/workbook.xml")).find("m:sheets", ns):
    xml[sh.get("name")] = ET.fromstring(z.read("xl/" + rels[sh.get("{%s}id" % ns["r"])].lstrip("/").replace("xl/", "")))
print("sheets", ",".join(wb.sheetnames))
print("active", wb.active.title)
def color(c):
    if c is None: return "-"
    if c.type == "rgb": return c.rgb
    return "%s:%s" % (c.type, c.value)
def show(ws, ref):
    c = ws[ref]
    f = c.font
    fill = c.fill.fgColor.rgb if c.fill.fill_type == "solid" else "-"
    b = c.border
    sides = ",".join((s.style or "-") for s in (b.left, b.right, b.top, b.bottom))
    v = c.value
    print("%s %s %r | %s %g%s%s %s | fill %s | border %s | align %s,%s%s | %s" % (
        ref, type(v).__name__, v, f.name, f.sz, " b" if f.b else "", " i" if f.i else "", color(f.color),
        fill, sides, c.alignment.horizontal or "-", c.alignment.vertical or "-",
        " wrap" if c.alignment.wrap_text else "", c.number_format))
def runs(ws, ref):
    c = xml[ws.title].find(".//m:c[@r='%s']" % ref, ns)
    if c is None or c.get("t") != "s": return
    rr = strings[int(c.find("m:v", ns).text)].findall("m:r", ns)
    if not rr: return
    parts = []
    for r in rr:
        p = r.find("m:rPr", ns)
        style = ("b" if p.find("m:b", ns) is not None else "") + ("i" if p.find("m:i", ns) is not None else "")
        col = p.find("m:color", ns)
        parts.append("%r %s %s %s %s" % (r.find("m:t", ns).text, p.find("m:rFont", ns).get("val"),
                     p.find("m:sz", ns).get("val"), style or "-", col.get("rgb") if col is not None else "-"))
    print("runs", ref, " / ".join(parts))
cells = {SHEETS}
for ws in wb.worksheets:
    if ws.title not in cells: continue
    print("[%s]" % ws.title)
    for ref in cells[ws.title]: show(ws, ref)
    for ref in cells[ws.title]: runs(ws, ref)
    print("merges", " ".join(sorted(str(m) for m in ws.merged_cells.ranges)))
    # The file keeps a width in characters plus the padding of the standard font.
    def width(k):
        i = column_index_from_string(k)
        for d in ws.column_dimensions.values():
            if d.min and d.max and d.min <= i <= d.max and d.width: return "%g" % round(d.width - 0.85546875, 2)
        return "-"
    print("widths", " ".join("%s=%s" % (k, width(k)) for k in
                             ("A", "B", "E", "J", "K", "O", "P", "Q", "R", "S", "T", "Z", "AC", "AF")))
    print("heights", " ".join("%d=%s" % (r, ws.row_dimensions[r].height) for r in (1, 2, 3, 4, 5, 250, 251)))
    print("print area", ws.print_area)
    print("breaks", [b.id for b in ws.row_breaks.brk])
    m = ws.page_margins
    print("margins %.4f %.4f %.4f %.4f %.4f %.4f" % (m.left, m.right, m.top, m.bottom, m.header, m.footer))
    ps = ws.page_setup
    po = ws.print_options
    print("page", ps.orientation, "centred", po.horizontalCentered, po.verticalCentered, "gridlines", ws.sheet_view.showGridLines)
    hf = ws.oddFooter
    print("footer [%s] [%s] [%s]" % (hf.left.text, hf.center.text, hf.right.text))
)PY";

// Puts a Python dict literal, mapping sheet titles to lists of cell references, in place of
// {SHEETS}. "{}" asks for no sheet, so only the sheets and active lines are printed.
QString script(const QString& fogli)
{
    return QString::fromUtf8(kRilettura).replace(QStringLiteral("{SHEETS}"), fogli);
}

}  // namespace

// The whole monthly run goes first, then the workbook is read with openpyxl through the script,
// and the printed lines are handed to confrontaRighe with the hand-written attese.
TEST(CartellaDelMese, RilettaDaUnAltroProgramma)
{
    const QString python = pythonConOpenpyxl();
    // Without python3 and openpyxl, the test is skipped, not failed.
    if (python.isEmpty()) GTEST_SKIP() << "python3 with openpyxl missing";
    BancoClassifica b;
    // A run that does not finish stops the test here, before any file is read.
    ASSERT_TRUE(b.esegui().terminata);
    daConvertireConLibreOffice(b.cartellaMese());
    const QString conserva = cartellaDaConservare();
    // When a keep folder is named, the workbook is copied there as mese.xlsx for a person to open.
    // A failed copy, such as onto an existing file, is not checked.
    if (!conserva.isEmpty()) QFile::copy(b.cartellaMese(), conserva + QStringLiteral("/mese.xlsx"));
    // Sheet titles asked for that are not in the workbook are passed over by the script. For each
    // sheet, the cells print first in the order listed, then the character runs of those that are
    // rich text.
    const QStringList righe = rileggiConPython(
        python,
        script(QStringLiteral(
            R"({"2HB-144": ["A1", "D1", "P1", "A2", "A3", "A4", "R4", "A5", "B5", "C5", "D5", "E5", "F5", "G5", "H5",
                            "I5", "J5", "K5", "L5", "M5", "N5", "O5", "P5", "Q5", "R5", "A64", "R64", "G65"],
                "1HB-50M": ["A1", "A2", "A3", "G8"],
                "1EC-50M": ["A2", "A3", "G7"],
                "4HB-1K3": ["G7", "G8"],
                "5HB-Single": ["A1", "A2", "A9", "A10", "B11", "G12", "S14", "S15", "S16", "S17", "T18", "AC18",
                               "S20", "W20", "AB20", "AC20"],
                "5HB-10H": ["A1", "A2", "A3"],
                "2HB-HL": ["A2", "A5", "B5", "A34", "B34", "A35", "A37", "A40", "B40", "A69"],
                "2HB-TUTTO": ["A2", "A67", "A69", "A77", "A148"]})")),
        b.cartellaMese());

    // Written by hand from the layout of the ranking sheets. The month: 2HB with 60 stations
    // (class H for the odd ones), 1HB with its second station short of the bonus, 4EC and
    // four microwave bands missing, the overall text with three stations, the date of 2HB.
    const QString bordiRiga = QStringLiteral("border thin,thin,thin,hair");
    // Builds the expected line for one cell of a station row: ref, type and value, then Arial 8 in
    // theme colour 1, the fill ("-" for none), the row's borders, the horizontal alignment with no
    // vertical one, and the number format. For example, r5("A5", "int 1", "center", "General")
    // gives "A5 int 1 | Arial 8 theme:1 | fill - | border thin,thin,thin,hair | align center,- |
    // General".
    const auto r5 = [&](const char* cella, const char* valore, const char* allinea, const char* formato,
                        const char* riempimento = "-") {
        return QString::fromUtf8(cella) + QLatin1Char(' ') + QString::fromUtf8(valore) +
               QStringLiteral(" | Arial 8 theme:1 | fill ") + QString::fromUtf8(riempimento) + QStringLiteral(" | ") +
               bordiRiga + QStringLiteral(" | align ") + QString::fromUtf8(allinea) + QStringLiteral(",- | ") +
               QString::fromUtf8(formato);
    };
    // The bottom margin leaves the footer half a centimetre of its own above its margin.
    const QString pagina = QStringLiteral("margins 0.0000 0.0000 0.5906 0.5118 0.3150 0.3150");
    // Horizontal centring is on, vertical centring is left unset (openpyxl prints None), and grid
    // lines are hidden.
    const QString orientamento = QStringLiteral("page landscape centred True None gridlines False");
    // This footer belongs to sheets whose category has no contest date: the date keeps its
    // question marks. &P and &N are the footer codes for page number and page count.
    const QString piedeSenzaData =
        QStringLiteral("footer [VELK 2024 - 1.2.3] [ Data contest = 2024.??.??] [pag. &P di &N]");
    // Widths are as the script prints them, with the padding taken off. "-" means no column
    // setting with a width covers that column, as for AC and AF on a single-category sheet.
    const QString larghezzeClassifica =
        QStringLiteral("widths A=4 B=10 E=20 J=7 K=6 O=9 P=6 Q=9 R=9 S=6 T=6 Z=6 AC=- AF=-");
    // On a plain ranking sheet, heights run up to row 250; row 251 has none.
    const QString altezzeClassifica = QStringLiteral("heights 1=50.0 2=25.0 3=18.0 4=22.0 5=11.25 250=11.25 251=None");
    // The character runs of the lettered title in D1 of 2HB-144. Each run prints its text, font,
    // size, bold or italic, and colour, and joined together they spell the D1 value listed below,
    // spaces included.
    const QString bandiera =
        QStringLiteral("runs D1 'V' Arial 16 bi FF0000FF / 'E.L.K.' Arial 14 bi FF0000FF / '  Co' Arial 28 b FFFF0000 / "
                       "'ppa' Arial 14 b FF000000 / ' A' Arial 28 b FFFF0000 / 'ttività' Arial 14 b FF000000 / "
                       "' M' Arial 28 b FFFF0000 / 'ensile' Arial 14 b FF000000 / '  ' Arial 28 b FFFF0000 / "
                       "' ' Arial 28 b FF0000FF / '2024' Arial 14 bi FF0000FF");
    // The lines come in the script's order: sheets, active sheet, then each sheet asked for in
    // workbook order, not dict order, with its cells, runs, merges, widths, heights, print area,
    // breaks, margins, page and footer. Merges are sorted as strings, so A112:R112 comes before
    // A2:R2.
    const QStringList attese = {
        // clang-format off
        "sheets 1EC-50M,1HB-50M,2EC-144,2HB-144,3EC-432,3HB-432,4HB-1K3,5HB-Single,5HB-23H,5HB-10H,2HB-HL,3HB-HL,"
            "2EC-HL,3EC-HL,3HB-TUTTO,2HB-TUTTO,1HB-TUTTO,4HB-TUTTO",
        "active 1EC-50M",
        "[1EC-50M]",
        "A2 str 'Category  1EC - 50  MHz - March 2024' | Arial 14 FFFF0000 | fill FFF2F2F2 | border thin,thin,thin,thin | align center,center | General",
        "A3 str 'Info VeLK: gare@example.net' | Arial 10 theme:1 | fill - | border thin,thin,thin,thin | align center,center | General",
        "G7 NoneType None | Arial 8 theme:1 | fill - | border -,-,-,- | align -,- | General",
        "runs A2 'Category ' Arial 10 i FFFF0000 / ' 1EC - 50  MHz -' Arial 18 - FFFF0000 / ' March 2024' Arial 10 i FFFF0000",
        "merges A2:R2 A3:R3 D1:O1", larghezzeClassifica, altezzeClassifica, "print area ['$A$1:$R$6']", "breaks []",
        pagina, orientamento, piedeSenzaData,
        "[1HB-50M]",
        "A1 str ' Classifica non valida. Controlli/Bonus non eseguiti a qualche call ' | Arial 14 FF000000 | fill FFFFFF00 | border thin,-,thin,thin | align center,center | General",
        "A2 str 'Category  1HB - 50  MHz - March 2024' | Arial 14 FFFF0000 | fill FF000000 | border thin,thin,thin,thin | align center,center | General",
        "A3 str ' Classifica non valida al fine del trofeo VELK ' | Arial 10 theme:1 | fill FFFF0000 | border thin,thin,thin,thin | align center,center | General",
        "G8 str ' ( * = QSO Error )' | Arial 8 theme:1 | fill - | border -,-,-,- | align -,- | General",
        // The title written again over the lettered one keeps the row's font only.
        "merges A2:R2 A3:R3 D1:O1", larghezzeClassifica, altezzeClassifica, "print area ['$A$1:$R$8']", "breaks []",
        pagina, orientamento, piedeSenzaData,
        "[2HB-144]",
        "A1 NoneType None | Arial 8 theme:1 | fill FFF94739 | border thin,-,thin,thin | align center,center | General",
        "D1 str 'VE.L.K.  Coppa Attività Mensile   2024' | Arial 8 theme:1 | fill FFFFFF99 | border -,-,thin,thin | align center,center | General",
        "P1 NoneType None | Arial 8 theme:1 | fill FFF94739 | border -,-,thin,thin | align center,center | General",
        "A2 str 'Category  2HB - 144 MHz - March 2024' | Arial 14 FFFF0000 | fill FFF2F2F2 | border thin,thin,thin,thin | align center,center | General",
        "A3 str 'Info VeLK: gare@example.net' | Arial 10 theme:1 | fill - | border thin,thin,thin,thin | align center,center | General",
        "A4 str 'n°' | Arial 8 theme:1 | fill FFFCD5B4 | border thin,thin,thin,thin | align center,center wrap | General",
        "R4 str 'Total Month' | Arial 8 theme:1 | fill FFFCD5B4 | border thin,thin,thin,thin | align center,center wrap | General",
        r5("A5", "int 1", "center", "General"),
        r5("B5", "str 'HB9ABX      '", "-", "General"),
        r5("C5", "str 'JN47PO'", "-", "General"),
        r5("D5", "str 'ZH'", "center", "General"),
        r5("E5", "str '4x17el yagi         '", "-", "General"),
        r5("F5", "int 199003", "-", "#,##0"),
        r5("G5", "str 'OK1KIR     '", "-", "#,##0"),
        r5("H5", "int 734", "-", "#,##0"),
        r5("I5", "int 750", "center", "#,##0"),
        r5("J5", "str 'H '", "center", "#,##0"),
        r5("K5", "int 299", "-", "#,##0"),
        r5("L5", "int 189010", "-", "#,##0"),
        r5("M5", "int 2", "center", "#,##0"),
        r5("N5", "int 1234", "center", "#,##0"),
        r5("O5", "int 187776", "right", "#,##0"),
        r5("P5", "int 3", "center", "#,##0"),
        r5("Q5", "int 1500", "-", "#,##0"),
        r5("R5", "int 189276", "-", "#,##0", "FFFCD5B4"),
        "A64 int 60 | Arial 8 theme:1 | fill - | border thin,thin,hair,thin | align center,- | General",
        "R64 int 130866 | Arial 8 theme:1 | fill FFFCD5B4 | border thin,thin,hair,thin | align -,- | #,##0",
        "G65 str ' ( * = QSO Error )' | Arial 8 theme:1 | fill - | border -,-,-,- | align -,- | General",
        bandiera,
        "runs A2 'Category ' Arial 10 i FFFF0000 / ' 2HB - 144 MHz -' Arial 18 - FFFF0000 / ' March 2024' Arial 10 i FFFF0000",
        "merges A2:R2 A3:R3 D1:O1", larghezzeClassifica, altezzeClassifica, "print area ['$A$1:$R$65']", "breaks [38]",
        pagina, orientamento, "footer [VELK 2024 - 1.2.3] [ Data contest = 2024.03.05] [pag. &P di &N]",
        "[4HB-1K3]",
        "G7 str ' ( * = QSO Error )' | Arial 8 theme:1 | fill - | border -,-,-,- | align -,- | General",
        "G8 NoneType None | Arial 8 theme:1 | fill - | border -,-,-,- | align -,- | General",
        "merges A2:R2 A3:R3 D1:O1", larghezzeClassifica, altezzeClassifica, "print area ['$A$1:$R$7']", "breaks []",
        pagina, orientamento, piedeSenzaData,
        "[5HB-Single]",
        "A1 NoneType None | Arial 8 theme:1 | fill FFF94739 | border thin,-,thin,thin | align center,center | General",
        "A2 str 'Category  5HB - 2,3 GHz - March 2024' | Arial 14 FFFF0000 | fill FFF2F2F2 | border thin,thin,thin,thin | align center,center | General",
        "A9 str 'Category  5HB - 10  GHz - March 2024' | Arial 14 FFFF0000 | fill FF000000 | border thin,thin,thin,thin | align center,center | General",
        "A10 str 'n°' | Arial 8 theme:1 | fill FFFCD5B4 | border thin,thin,thin,thin | align center,center wrap | General",
        "B11 str 'HB9ABX      ' | Arial 8 theme:1 | fill - | border thin,thin,thin,thin | align -,- | General",
        "G12 str ' ( * = QSO Error )' | Arial 8 theme:1 | fill - | border -,-,-,- | align -,- | General",
        "S14 str 'Category  5HB - Classifica Generale March 2024' | Arial 14 theme:1 | fill - | border thin,thin,thin,thin | align center,center | General",
        "S15 str 'Info VeLK: gare@example.net' | Arial 10 theme:1 | fill - | border thin,thin,thin,thin | align center,center | General",
        "S16 str 'Pos' | Arial 8 theme:1 | fill FFFCD5B4 | border thin,thin,thin,thin | align center,- | General",
        "S17 int 1 | Arial 8 theme:1 | fill - | border thin,thin,thin,hair | align center,- | General",
        "T18 str 'HB9ACMW     ' | Arial 8 theme:1 | fill - | border thin,thin,hair,hair | align -,- | General",
        "AC18 int 33000 | Arial 8 theme:1 | fill FFFCD5B4 | border thin,thin,hair,hair | align -,- | #,##0",
        "S20 str 'Fattore moltiplicativo' | Arial 8 theme:1 | fill - | border thin,thin,thin,thin | align -,- | General",
        "W20 str 'X 2' | Arial 8 theme:1 | fill - | border thin,thin,thin,thin | align center,- | General",
        "AB20 str 'X 10' | Arial 8 theme:1 | fill - | border thin,thin,thin,thin | align center,- | General",
        "AC20 NoneType None | Arial 8 theme:1 | fill - | border thin,thin,thin,thin | align center,- | General",
        "runs A2 'Category ' Arial 10 i FFFF0000 / ' 5HB - 2,3 GHz -' Arial 18 - FFFF0000 / ' March 2024' Arial 10 i FFFF0000",
        "merges A2:R2 A3:R3 A9:R9 D1:O1 S14:AC14 S15:AC15 S20:V20 S47:AJ47 U13:AA13",
        "widths A=4 B=10 E=20 J=7 K=6 O=9 P=6 Q=9 R=9 S=- T=10 Z=10 AC=10 AF=5",
        "heights 1=50.0 2=25.0 3=18.0 4=22.0 5=11.25 250=None 251=None",
        "print area ['$A$1:$R$12', '$S$13:$AC$48']", "breaks [12]",
        pagina, orientamento, piedeSenzaData,
        // The 10 GHz station lacks its bonus: the warning in row 1, the notice in the contact
        // row, red, and the title written again in its own row, red on black.
        "[5HB-10H]",
        "A1 str ' Classifica non valida. Controlli/Bonus non eseguiti a qualche call ' | Arial 14 FF000000 | fill FFFFFF00 | border thin,-,thin,thin | align center,center | General",
        "A2 str ' Classifica non valida al fine del trofeo VELK ' | Arial 10 theme:1 | fill FFFF0000 | border thin,thin,thin,thin | align center,center | General",
        "A3 str 'Category  5HB - 10  GHz - March 2024' | Arial 14 FFFF0000 | fill FF000000 | border thin,thin,thin,thin | align center,center | General",
        "merges A2:R2 A3:R3 D1:O1", larghezzeClassifica, altezzeClassifica, "print area ['$A$1:$R$5']", "breaks []",
        pagina, orientamento, piedeSenzaData,
        "[2HB-HL]",
        "A2 str 'Category    - 2HB 144 MHz High Power  - March 2024' | Arial 14 FFFF0000 | fill FFFFFFCC | border thin,thin,thin,thin | align center,center | General",
        "A5 int 1 | Arial 8 theme:1 | fill - | border thin,thin,thin,hair | align center,- | General",
        "B5 str 'HB9ABX      ' | Arial 8 theme:1 | fill - | border thin,thin,thin,hair | align -,- | General",
        "A34 int 30 | Arial 8 theme:1 | fill - | border thin,thin,hair,thin | align center,- | General",
        "B34 str 'HB9CHX      ' | Arial 8 theme:1 | fill - | border thin,thin,hair,thin | align -,- | General",
        "A35 NoneType None | Arial 8 theme:1 | fill - | border -,-,-,- | align center,- | General",
        "A37 str 'Category    - 2HB 144 MHz Low Power  - March 2024' | Arial 14 FFFF0000 | fill FFFFFFCC | border thin,thin,thin,thin | align center,center | General",
        "A40 int 1 | Arial 8 theme:1 | fill - | border thin,thin,thin,hair | align center,- | General",
        "B40 str 'HB9ACX      ' | Arial 8 theme:1 | fill - | border thin,thin,thin,hair | align -,- | General",
        "A69 int 30 | Arial 8 theme:1 | fill - | border thin,thin,hair,thin | align center,- | General",
        "runs A2 'Category ' Arial 10 i FFFF0000 / '   - 2HB 144 MHz' Arial 18 - FFFF0000 / ' High Power  - March' Arial 10 i FFFF0000 / ' 2024' Arial 14 - FFFF0000",
        "runs A37 'Category ' Arial 10 i FFFF0000 / '   - 2HB 144 MHz' Arial 18 - FFFF0000 / ' Low Power  - March ' Arial 10 i FFFF0000 / '2024' Arial 14 - FFFF0000",
        // Its own category's contest date, as on "2HB-144".
        "merges A2:R2 A37:R37 A38:R38 A3:R3 D1:O1", larghezzeClassifica, altezzeClassifica, "print area ['$A$1:$R$69']", "breaks [36]",
        pagina, orientamento, "footer [VELK 2024 - 1.2.3] [ Data contest = 2024.03.05] [pag. &P di &N]",
        "[2HB-TUTTO]",
        "A2 str 'Category  2HB - 144 MHz - March 2024' | Arial 14 FFFF0000 | fill FFF2F2F2 | border thin,thin,thin,thin | align center,center | General",
        "A67 NoneType None | Arial 8 theme:1 | fill - | border -,-,-,- | align center,- | General",
        "A69 str 'Category  2EC - 144 MHz - March 2024' | Arial 14 FFFF0000 | fill FFF2F2F2 | border thin,thin,thin,thin | align center,center | General",
        "A77 str 'Category    - 2HB 144 MHz High Power  - March 2024' | Arial 14 FFFF0000 | fill FFFFFFCC | border thin,thin,thin,thin | align center,center | General",
        "A148 str 'Category    - 2EC 144 MHz High Power  - March 2024' | Arial 14 FFFF0000 | fill FFFFFFCC | border thin,thin,thin,thin | align center,center | General",
        "runs A2 'Category ' Arial 10 i FFFF0000 / ' 2HB - 144 MHz -' Arial 18 - FFFF0000 / ' March 2024' Arial 10 i FFFF0000",
        "runs A69 'Category ' Arial 10 i FFFF0000 / ' 2EC - 144 MHz -' Arial 18 - FFFF0000 / ' March 2024' Arial 10 i FFFF0000",
        "runs A77 'Category ' Arial 10 i FFFF0000 / '   - 2HB 144 MHz' Arial 18 - FFFF0000 / ' High Power  - March' Arial 10 i FFFF0000 / ' 2024' Arial 14 - FFFF0000",
        "merges A112:R112 A113:R113 A148:R148 A149:R149 A154:R154 A155:R155 A2:R2 A3:R3 A69:R69 A70:R70 A77:R77 A78:R78 D1:O1 D68:O68",
        "widths A=4 B=10 E=20 J=7 K=6 O=9 P=6 Q=9 R=9 S=7 T=7 Z=7 AC=7 AF=7",
        "heights 1=50.0 2=25.0 3=18.0 4=22.0 5=11.25 250=None 251=None",
        "print area ['$A$1:$R$157']", "breaks [38, 67, 76, 111, 147]",
        pagina, orientamento, "footer [VELK 2024 - 1.2.3] [ Data contest = 2024.03.05] [pag. &P di &N]",
        // clang-format on
    };
    confrontaRighe(righe, attese);
}

TEST(CartellaDelMese, FogliDelleStatisticheEiLoroSegnaposto)
{
    const QString python = pythonConOpenpyxl();
    // Like the test above, this one is skipped when the reader is missing.
    if (python.isEmpty()) GTEST_SKIP() << "python3 with openpyxl missing";
    // Statistics asked for, the 1HB ranking missing: its statistics sheet is a placeholder
    // under its default name, which the removal takes away with the 1HB sheet.
    BancoClassifica b;
    // The file is removed after the bench has written the month and before the run, which is what
    // leaves 1HB without a ranking; the result of the removal is not checked.
    QFile::remove(b.p(QStringLiteral("Trofeo_VELK/1HB/1HB Classifica Mensile 50M marzo 2024.cla")));
    // Statistics are turned on for this run alone; the other tests keep the bench's default
    // options.
    b.opzioni.statistiche = true;
    const EsitoClassificaMensile esito = b.esegui();
    ASSERT_TRUE(esito.terminata);
    // The name drops 1HB from the group list that cartellaMese carries.
    EXPECT_EQ(esito.nomeFile, QStringLiteral("2HB 3HB 4HB 5HB Classifica Mese di marzo 2024.xlsx"));
    // Exactly one file starting with Temporaneo_senza_statistica_ must be left in the program
    // folder.
    EXPECT_EQ(fileCheIniziano(b.p.path(), QStringLiteral("Temporaneo_senza_statistica_")).size(), 1);
    daConvertireConLibreOffice(b.p(esito.nomeFile));
    // "{}" asks for no sheet details, so only the sheets and active lines come back, with sheets
    // first.
    const QStringList righe = rileggiConPython(python, script(QStringLiteral("{}")), b.p(esito.nomeFile));
    // This guards righe[0] below; with no lines, the test stops here.
    ASSERT_FALSE(righe.isEmpty());
    // 1HB-50M is gone while 1HB-TUTTO stays, and the statistics sheets come last, for 2HB, 3HB and
    // 4HB only.
    EXPECT_EQ(righe[0], QStringLiteral("sheets 1EC-50M,2EC-144,2HB-144,3EC-432,3HB-432,4HB-1K3,5HB-Single,5HB-23H,"
                                       "5HB-10H,2HB-HL,3HB-HL,2EC-HL,3EC-HL,3HB-TUTTO,2HB-TUTTO,1HB-TUTTO,4HB-TUTTO,"
                                       "2HB-STAT,3HB-STAT,4HB-STAT"));
}

namespace {

// Each test gets a fresh BancoClassifica. It is built with the fixture before SetUp runs, so the
// program folder exists even for a skipped test.
struct PdfDelMese : ::testing::Test {
    void SetUp() override
    {
        // A skip in SetUp skips the test body as well.
        if (!programmaPresente(QStringLiteral("pdfinfo")) || !programmaPresente(QStringLiteral("pdftotext")))
            GTEST_SKIP() << "poppler-utils missing";
    }
    // The text of every page of a PDF of the program folder.
    QStringList pagine(const QString& nome)
    {
        // Checks the page size and page count with pdfinfo, then splits the pdftotext -layout
        // output at form feeds, one piece per page.
        const QString pdf = b.p(nome);
        const QString conserva = cartellaDaConservare();
        // The PDF is kept under its own name when a keep folder is named.
        if (!conserva.isEmpty()) QFile::copy(pdf, conserva + QLatin1Char('/') + nome);
        const QString info = esegui(QStringLiteral("pdfinfo"), {pdf});
        // The size pdfinfo reports must be landscape A4, 842 by 595 points. A mismatch is
        // reported, but the pages are still returned.
        EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+842 x 595 pts \\(A4\\)"))))
            << info.toStdString();
        QStringList p = esegui(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
                            .split(QLatin1Char('\f'));
        // A trailing piece that is only white space, left after the last form feed, is dropped so
        // the pieces match the pages.
        if (!p.isEmpty() && p.last().trimmed().isEmpty()) p.removeLast();
        const QRegularExpression numero(QStringLiteral("Pages:\\s+(\\d+)\\n"));
        // The number after "Pages:" must equal the pieces kept. If that line is missing, the
        // capture is empty and reads as 0.
        EXPECT_EQ(numero.match(info).captured(1).toInt(), p.size()) << info.toStdString();
        return p;
    }
    BancoClassifica b;
};

}  // namespace

TEST_F(PdfDelMese, FoglioCombinatoDi144)
{
    // The PDF files are read only after a run that finished.
    ASSERT_TRUE(b.esegui().terminata);
    const QStringList p = pagine(QStringLiteral("2HB Classifica Mese di marzo 2024.pdf"));
    // The 2HB block (60 stations) and, each after a manual break, the 2EC block, the 2HB
    // power classes and the 2EC ones, on landscape pages at 100%: the 2HB block does not fit a
    // page at 78% and goes on over a second page, which opens with its headings; the power
    // classes of 2HB (thirty stations each) take a page each, the low power from its title.
    ASSERT_EQ(p.size(), 6);
    // Each of the six pages must carry the word Kanton, its own "pag. n di 6" footer, and the 2HB
    // contest date; i + 1 names the failing page counting from 1.
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(p[i].contains(QStringLiteral("Kanton"))) << i + 1;
        EXPECT_TRUE(p[i].contains(QStringLiteral("pag. %1 di 6").arg(i + 1))) << i + 1;
        EXPECT_TRUE(p[i].contains(QStringLiteral("Data contest = 2024.03.05"))) << i + 1;
    }
    EXPECT_TRUE(p[0].contains(QStringLiteral("VE.L.K.")));
    EXPECT_TRUE(p[0].contains(QStringLiteral("2HB - 144 MHz - March 2024")));
    // Page 2 continues the 2HB block without the lettered title but with its last station and the
    // legend.
    EXPECT_FALSE(p[1].contains(QStringLiteral("VE.L.K.")));
    EXPECT_TRUE(p[1].contains(QStringLiteral("HB9CIX")));  // station 60
    EXPECT_TRUE(p[1].contains(QStringLiteral("( * = QSO Error )")));
    // Pages 3 to 6 each open a block after a manual break: 2EC, 2HB high power, 2HB low power, 2EC
    // high power.
    EXPECT_TRUE(p[2].contains(QStringLiteral("2EC - 144 MHz - March 2024")));
    EXPECT_TRUE(p[3].contains(QStringLiteral("2HB 144 MHz High Power")));
    EXPECT_TRUE(p[4].contains(QStringLiteral("2HB 144 MHz Low Power")));
    EXPECT_FALSE(p[4].contains(QStringLiteral("VE.L.K.")));  // from the title row on
    EXPECT_TRUE(p[5].contains(QStringLiteral("2EC 144 MHz High Power")));
    EXPECT_TRUE(p[5].contains(QStringLiteral("DL1ACX")));  // the low-power station under it

    // A picture of page 1, for a person to look at where VELK_WORKBOOKS_OUT says.
    if (programmaPresente(QStringLiteral("pdftoppm"))) {
        const QString conserva = cartellaDaConservare();
        // The picture goes to the keep folder if one is named, else into the temporary program
        // folder. pdftoppm with -singlefile adds .png to this prefix.
        const QString png = (conserva.isEmpty() ? b.p.path() : conserva) + QStringLiteral("/2HB-TUTTO-pagina1");
        // -r 70 renders at 70 dots per inch, and -f 1 -l 1 keeps only page 1.
        esegui(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("70"),
                                            QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                            QStringLiteral("1"), QStringLiteral("-singlefile"),
                                            b.p(QStringLiteral("2HB Classifica Mese di marzo 2024.pdf")), png});
        // The check runs only when pdftoppm is present, since the whole picture step is skipped
        // otherwise.
        EXPECT_TRUE(QFile::exists(png + QStringLiteral(".png")));
    }
}

TEST_F(PdfDelMese, CinqueHbConUnOverallDiTrentunoStazioni)
{
    // Thirty-one stations: the legend and every station stay, the blank closing row goes
    // under them.
    scriviRighe(b.p(QStringLiteral("Trofeo_VELK/5HB/5HB Classifica mensile 23H marzo 2024.txt")), testoOverall(31));
    // The run reads the 31-station overall text written just above, which replaces the bench's
    // own.
    ASSERT_TRUE(b.esegui().terminata);
    const QStringList p = pagine(QStringLiteral("5HB Classifica Mese di marzo 2024.pdf"));
    ASSERT_EQ(p.size(), 2);  // the two print areas
    EXPECT_TRUE(p[0].contains(QStringLiteral("5HB - 2,3 GHz - March 2024")));
    // The workbook title has two spaces before GHz, and -layout may change how many survive, so
    // one or more are accepted.
    EXPECT_TRUE(p[0].contains(QRegularExpression(QStringLiteral("5HB - 10 +GHz - March 2024"))));
    EXPECT_TRUE(p[0].contains(QStringLiteral("( * = QSO Error )")));
    // The overall ranking must not reach page 1, which holds the single categories' print area.
    EXPECT_FALSE(p[0].contains(QStringLiteral("Classifica Generale")));
    EXPECT_TRUE(p[1].contains(QStringLiteral("Classifica Generale March 2024")));
    EXPECT_TRUE(p[1].contains(QStringLiteral("HB9BFMW")));  // station 31
    // The multiplier row, with its X 10 cell, must stay on page 2 together with the last station.
    EXPECT_TRUE(p[1].contains(QStringLiteral("Fattore moltiplicativo")));
    EXPECT_TRUE(p[1].contains(QStringLiteral("X 10")));
    // The footer counts two pages in all, matching the two print areas.
    EXPECT_TRUE(p[1].contains(QStringLiteral("pag. 2 di 2")));
}
