// A workbook saved as .xlsx and read back by another program (python3-openpyxl).

#include <QFile>
#include <cmath>
#include <gtest/gtest.h>

#include "sample_workbook.h"
#include "strumenti_esterni.h"
#include "testutil.h"

using namespace velk;
using namespace velk::xl;

namespace {

// Prints what a reader finds in the file, one fact per line.
const char* kDump = R"PY(
import sys, re, zipfile
import openpyxl
from xml.etree import ElementTree as ET
path = sys.argv[1]
wb = openpyxl.load_workbook(path)
print("sheets", ",".join(wb.sheetnames))
print("active", wb.active.title)
def color(c):
    if c is None: return "-"
    if c.type == "rgb": return c.rgb
    return "%s:%s" % (c.type, c.value)
def cell(ws, ref):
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
cells = {"2HB-144": ["A1", "D1", "P1", "A2", "A3", "A4", "R4", "A5", "B5", "F5", "H5", "R5", "A40",
                     "G65", "Q65", "D67", "A70", "A71", "R80", "G81"],
         "5HB-Single": ["A1", "F2", "A40", "S41", "S42", "AC42", "AC60"]}
for ws in wb.worksheets:
    print("[%s]" % ws.title)
    for ref in cells.get(ws.title, []): cell(ws, ref)
    print("merges", " ".join(sorted(str(m) for m in ws.merged_cells.ranges)))
    print("widths", " ".join("%s=%s" % (k, ws.column_dimensions[k].width) for k in
                             ("A", "B", "E", "Q", "R", "S", "T", "Z") if k in ws.column_dimensions))
    print("heights", " ".join("%d=%s" % (r, ws.row_dimensions[r].height) for r in (1, 2, 3, 4, 5, 64, 65, 67, 70, 71, 251)))
    print("print area", ws.print_area)
    print("breaks", [b.id for b in ws.row_breaks.brk])
    m = ws.page_margins
    print("margins %.4f %.4f %.4f %.4f %.4f %.4f" % (m.left, m.right, m.top, m.bottom, m.header, m.footer))
    ps = ws.page_setup
    print("page", ps.orientation, ps.paperSize, ps.scale, ps.firstPageNumber, ps.useFirstPageNumber)
    po = ws.print_options
    print("centred", po.horizontalCentered, po.verticalCentered, "gridlines", ws.sheet_view.showGridLines)
    hf = ws.oddFooter
    print("footer [%s] [%s] [%s]" % (hf.left.text, hf.center.text, hf.right.text))
z = zipfile.ZipFile(path)
ns = {"m": "http://schemas.openxmlformats.org/spreadsheetml/2006/main"}
sst = ET.fromstring(z.read("xl/sharedStrings.xml"))
for si in sst.findall("m:si", ns):
    runs = si.findall("m:r", ns)
    if not runs: continue
    parts = []
    for r in runs:
        p = r.find("m:rPr", ns)
        t = r.find("m:t", ns).text
        name = p.find("m:rFont", ns).get("val")
        sz = p.find("m:sz", ns).get("val")
        col = p.find("m:color", ns)
        style = ("b" if p.find("m:b", ns) is not None else "") + ("i" if p.find("m:i", ns) is not None else "")
        parts.append("%r %s %s %s %s" % (t, name, sz, style or "-", col.get("rgb") if col is not None else "-"))
    print("rich", " / ".join(parts))
styles = z.read("xl/styles.xml").decode()
print("cellXfs", re.search(r'<cellXfs count="(\d+)"', styles).group(1))
print("normal font", re.search(r'<fonts count="\d+"><font><sz val="([^"]+)"/>.*?<name val="([^"]+)"/>', styles).groups())
)PY";

// Writes the kDump script into the temporary folder, runs it with the given interpreter on the
// saved file, and returns its output split into lines. A script that cannot be written, or error
// text filled in by test::esegui, is recorded as a non-fatal failure, so the caller still compares
// whatever output came back.
QStringList readBack(const QString& python, const QString& file, const test::CartellaTemporanea& dir)
{
    const QString script = dir(QStringLiteral("dump.py"));
    QFile f(script);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    // Closing the file before the run flushes the script to disk, so the interpreter reads it
    // whole.
    f.write(kDump);
    f.close();
    QString error;
    const QString out = test::esegui(python, {script, file}, &error);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    // SkipEmptyParts drops the empty piece after the final newline, so the lines match the
    // expected list one for one.
    return out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The pixels the spreadsheet shows for a file width, with a standard font whose digits are
// `mdw` pixels wide.
int shownPixels(double fileWidth, int mdw)
{
    // Turns a stored column width into shown pixels, truncating twice. For example, width
    // 4.85546875 with mdw 6 gives 256 × 4.85546875 = 1243, plus trunc(128/6) = 21, which makes
    // 1264. Then 1264 / 256 × 6 = 29.625, and truncation gives 29 pixels.
    return int(std::trunc((256 * fileWidth + std::trunc(128.0 / mdw)) / 256 * mdw));
}

}  // namespace

// Builds a two-sheet workbook the way the ranking run does, saves it as .xlsx, and checks every
// fact that openpyxl and the raw XML report against a fixed dump.
TEST(SalvataggioXlsx, LaCartellaRilettaDaUnAltroProgrammaHaCiòCheSiÈImpostato)
{
    const QString python = test::pythonConOpenpyxl();
    // An empty path means no interpreter with openpyxl was found, so the test is skipped rather
    // than failed.
    if (python.isEmpty()) GTEST_SKIP() << "python3 with openpyxl missing";
    test::CartellaTemporanea dir;
    Application app = Application::create();
    Workbook book = app.workbooks().add();
    // The renames below look sheets up by the default names Sheet1 and Sheet2, so a new workbook
    // must start with three sheets.
    ASSERT_EQ(book.sheets().count(), 3);
    book.sheets().item(QStringLiteral("Sheet1")).setName(QStringLiteral("2HB-144"));
    book.sheets().item(QStringLiteral("Sheet2")).setName(QStringLiteral("5HB-Single"));
    // With 70 stations, the expected dump shows stations 1–60 in rows 5–64, a manual break at 66,
    // the copied title rows from 67, and stations 61–70 in rows 71–80, with the legend in row 81.
    test::buildRankingSheet(app, book.sheets().item(QStringLiteral("2HB-144")), 70);
    // The returned print area is not used here; the saved area is checked through the "print area"
    // line of the dump instead.
    test::buildTwoAreaSheet(app, book.sheets().item(QStringLiteral("5HB-Single")));
    // The work sheets go, as the run removes them; no question is asked.
    app.setDisplayAlerts(false);
    // After these two deletions only 2HB-144 and 5HB-Single remain, in that order, which is what
    // the "sheets" line expects.
    book.sheets().item(QStringLiteral("5HB-MESE")).deleteSheet();
    book.sheets().item(QStringLiteral("Sheet3")).deleteSheet();
    app.setDisplayAlerts(true);
    // Selecting the first sheet and A1 just before saving decides the sheet stored as active,
    // which the "active 2HB-144" line checks.
    book.sheets().item(1).select();
    app.range(QStringLiteral("A1")).select();
    // The name is passed without an extension; the saved file and the book name both carry
    // ".xlsx", as the next lines check.
    book.saveAs(dir(QStringLiteral("Temporaneo_senza_tutto_09_05_03")));
    const QString file = dir(QStringLiteral("Temporaneo_senza_tutto_09_05_03.xlsx"));
    ASSERT_TRUE(QFile::exists(file));
    test::daConvertireConLibreOffice(file);
    EXPECT_EQ(book.name(), QStringLiteral("Temporaneo_senza_tutto_09_05_03.xlsx"));

    // When VELK_SPREADSHEET_OUT is set, a copy is left there as cartella.xlsx for manual
    // inspection. The result of QFile::copy is ignored, and it does not overwrite an existing
    // file.
    if (qEnvironmentVariableIsSet("VELK_SPREADSHEET_OUT"))
        QFile::copy(file, qEnvironmentVariable("VELK_SPREADSHEET_OUT") + QStringLiteral("/cartella.xlsx"));
    const QStringList lines = readBack(python, file, dir);
    // An empty dump means the script printed nothing, so the comparison would say nothing useful.
    ASSERT_FALSE(lines.isEmpty());
    // The order must follow the script exactly. For each sheet it prints the listed cells, then
    // merges, widths, heights, print area, breaks, margins, page setup, centring and gridlines,
    // and the footer. After the sheets come the rich strings from sharedStrings.xml, and last the
    // cellXfs count and the normal font. A "None" printed by openpyxl means that attribute was not
    // written to the file.
    const QStringList expected = {
        // clang-format off
        "sheets 2HB-144,5HB-Single",
        "active 2HB-144",
        "[2HB-144]",
        "A1 NoneType None | Arial 8 theme:1 | fill FFF94739 | border thin,-,thin,thin | align center,center | General",
        "D1 str 'VE.L.K.  Very Long Keyboard Cup   2021' | Arial 8 theme:1 | fill FFFFFF99 | border -,-,thin,thin | align center,center | General",
        "P1 NoneType None | Arial 8 theme:1 | fill FFF94739 | border -,-,thin,thin | align center,center | General",
        "A2 str 'Category  2HB - 144 MHz - January 2021' | Arial 14 FFFF0000 | fill FFF2F2F2 | border thin,thin,thin,thin | align center,center | General",
        "A3 str 'VELK contest - info: velk@example.org' | Arial 10 theme:1 | fill - | border thin,thin,thin,thin | align center,center | General",
        "A4 str 'n°' | Arial 8 theme:1 | fill FFFCD5B4 | border thin,thin,thin,thin | align center,center wrap | General",
        "R4 str 'Total Month' | Arial 8 theme:1 | fill FFFCD5B4 | border thin,thin,thin,thin | align center,center wrap | General",
        "A5 int 1 | Arial 8 theme:1 | fill - | border thin,thin,thin,hair | align center,- | General",
        "B5 str 'HB9ABH      ' | Arial 8 theme:1 | fill - | border thin,thin,thin,hair | align -,- | General",
        "F5 int 199003 | Arial 8 theme:1 | fill - | border thin,thin,thin,hair | align -,- | #,##0",
        "H5 int 734 | Arial 8 theme:1 | fill - | border thin,thin,thin,hair | align -,- | #,##0",
        "R5 int 188510 | Arial 8 theme:1 | fill FFFCD5B4 | border thin,thin,thin,hair | align -,- | #,##0",
        "A40 int 36 | Arial 8 theme:1 | fill - | border thin,thin,hair,hair | align center,- | General",
        "G65 str ' ( * = QSO Error )' | Arial 8 theme:1 | fill - | border -,-,thin,- | align -,- | #,##0",
        "Q65 NoneType None | Arial 8 theme:1 | fill - | border -,thin,hair,hair | align -,- | #,##0",
        "D67 str 'VE.L.K.  Very Long Keyboard Cup   2021' | Arial 8 theme:1 | fill FFFFFF99 | border -,-,thin,thin | align center,center | General",
        "A70 str 'n°' | Arial 8 theme:1 | fill FFFCD5B4 | border thin,thin,thin,thin | align center,center wrap | General",
        "A71 int 61 | Arial 8 theme:1 | fill - | border thin,thin,thin,hair | align center,- | General",
        "R80 int 120200 | Arial 8 theme:1 | fill FFFCD5B4 | border thin,thin,hair,thin | align -,- | #,##0",
        "G81 str ' ( * = QSO Error )' | Arial 8 theme:1 | fill - | border -,-,-,- | align -,- | General",
        "merges A2:R2 A3:R3 A68:R68 A69:R69 D1:O1 D67:O67",
        "widths A=4.85546875 B=10.85546875 E=20.85546875 Q=9.85546875 S=6.85546875",
        "heights 1=50.0 2=25.0 3=18.0 4=22.0 5=11.25 64=11.25 65=11.25 67=50.0 70=22.0 71=11.25 251=11.25",
        "print area None",
        "breaks [66]",
        "margins 0.0000 0.0000 0.5906 0.3937 0.3150 0.3150",
        "page landscape 9 None None None",
        "centred True None gridlines False",
        "footer [VELK 2021 - 1.2.3] [ Data contest = 2021.01.05] [pag. &P di &N]",
        "[5HB-Single]",
        "A1 str 'Category  5HB - 2,3 GHz - January 2021' | Arial 8 theme:1 | fill - | border -,-,-,- | align center,- | General",
        "F2 int 49378 | Arial 8 theme:1 | fill - | border -,-,-,- | align -,- | #,##0",
        "A40 int 39 | Arial 8 theme:1 | fill - | border -,-,-,thin | align -,- | General",
        "S41 str 'Overall ranking 5HB' | Arial 8 theme:1 | fill - | border -,-,-,- | align -,- | General",
        "S42 int 1 | Arial 8 theme:1 | fill - | border -,-,-,- | align -,- | General",
        "AC42 int 88766 | Arial 8 theme:1 | fill FFFCD5B4 | border -,-,-,- | align -,- | #,##0",
        "AC60 int 66554 | Arial 8 theme:1 | fill FFFCD5B4 | border -,-,-,- | align -,- | #,##0",
        "merges A1:R1 S41:AC41",
        "widths A=4.85546875 B=10.85546875 E=20.85546875 Q=9.85546875 T=10.85546875",
        "heights 1=30.0 2=11.25 3=11.25 4=11.25 5=11.25 64=None 65=None 67=None 70=None 71=None 251=None",
        "print area ['$A$1:$R$40', '$S$41:$AC$60']",
        "breaks [24, 40]",
        "margins 0.0000 0.0000 0.5906 0.3937 0.3150 0.3150",
        "page landscape 9 None 3 True",
        "centred True None gridlines False",
        "footer [VELK 2021 - 1.2.3] [None] [pag. &P di &N]",
        "rich 'V' Arial 16 bi FF0000FF / 'E.L.K.' Arial 14 bi FF0000FF / '  Ve' Arial 28 b FFFF0000 / 'ry ' Arial 14 b FF000000 / 'Lo' Arial 28 b FFFF0000 / 'ng Keyb' Arial 14 b FF000000 / 'oa' Arial 28 b FFFF0000 / 'rd Cup' Arial 14 b FF000000 / '  ' Arial 28 b FFFF0000 / ' ' Arial 28 b FF0000FF / '2021' Arial 14 bi FF0000FF",
        "rich 'Category ' Arial 10 i FFFF0000 / ' 2HB - 144 MHz -' Arial 18 - FFFF0000 / ' January 2021' Arial 10 i FFFF0000",
        "cellXfs 46",
        "normal font ('8', 'Arial')",
        // clang-format on
    };
    // Comparing the joined text reports a mismatch as one diff of the whole dump, and it also
    // catches extra or missing lines.
    EXPECT_EQ(lines.join(QLatin1Char('\n')), expected.join(QLatin1Char('\n')));

    // Every width shows as many pixels as its characters ask for with the Arial 8 digits.
    for (const QString& l : lines)
        if (l.startsWith(QLatin1String("widths")))
            for (const QString& w : l.mid(7).split(QLatin1Char(' '))) {
                // Each entry looks like "A=4.85546875": mid(7) drops the "widths " prefix, and the
                // part after '=' is the stored width.
                const double fileWidth = w.section(QLatin1Char('='), 1).toDouble();
                // The value 6 is the digit width in pixels that the check assumes for the standard
                // Arial 8 font.
                const int px = shownPixels(fileWidth, 6);
                // After taking off 5 pixels of padding, the width must be within 0.2 of a whole
                // number of digits. For example, B = 10.85546875 gives 2779 + 21 = 2800, which is
                // 65 pixels, and (65 − 5) / 6 is exactly 10.
                EXPECT_NEAR((px - 5) / 6.0, std::round((px - 5) / 6.0), 0.2) << w.toStdString();
            }
}
