/*
 * Golden-test helpers that check written workbooks and PDFs using outside programs. Each workbook
 * reader builds a Python script as text, filling placeholders with the caller's dicts or quoted
 * names. It hands the script and the file to rileggiConPython, which gives back the printed lines.
 * When pythonConOpenpyxl finds no interpreter, the readers return an empty list. The PDF check
 * renders page 1 through pdftoppm and inspects its pixels with QImage, and confrontaRighe compares
 * the lines read with the expected ones under gtest.
 */
#include "rilettura.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "strumenti_esterni.h"

namespace velk::test {

namespace {

// Runs on the workbook path given as its first argument. openpyxl supplies values, styles, merges,
// row heights and page settings, while the zip's XML is read by hand for the runs of shared
// strings and for picture anchors. That XML is located through `part`, which maps each sheet name
// to its XML part using xl/workbook.xml and its relationships. Sheets absent from the {SHEETS}
// dict are skipped, and only the listed cells and rows are printed, in list order.
const char* kScript = R"PY(
import sys, zipfile, posixpath
import openpyxl
from openpyxl.utils import get_column_letter
from xml.etree import ElementTree as ET
path = sys.argv[1]
wb = openpyxl.load_workbook(path)
z = zipfile.ZipFile(path)
ns = {"m": "http://schemas.openxmlformats.org/spreadsheetml/2006/main",
      "r": "http://schemas.openxmlformats.org/officeDocument/2006/relationships",
      "x": "http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing",
      "rel": "http://schemas.openxmlformats.org/package/2006/relationships"}
names = z.namelist()
strings = ET.fromstring(z.read("xl/sharedStrings.xml")).findall("m:si", ns) if "xl/sharedStrings.xml" in names else []
rels = {r.get("Id"): r.get("Target") for r in ET.fromstring(z.read("xl/_rels/workbook.xml.rels"))}
part = {}
for sh in ET.fromstring(z.read("xl/workbook.xml")).find("m:sheets", ns):
    part[sh.get("name")] = posixpath.normpath(posixpath.join("xl", rels[sh.get("{%s}id" % ns["r"])].lstrip("/").replace("xl/", "")))
print("sheets", ",".join(wb.sheetnames))
print("active", wb.active.title)
def color(c):
    if c is None: return "-"
    if c.type == "rgb": return c.rgb
    if c.type == "theme" and c.tint: return "theme:%s%+.2f" % (c.value, c.tint)
    return "%s:%s" % (c.type, c.value)
def show(ws, ref):
    c = ws[ref]
    f = c.font
    fill = color(c.fill.fgColor) if c.fill.fill_type == "solid" else "-"
    b = c.border
    sides = ",".join((s.style or "-") for s in (b.left, b.right, b.top, b.bottom))
    v = c.value
    print("%s %s %r | %s %g%s%s %s | fill %s | border %s | align %s,%s%s%s | %s" % (
        ref, type(v).__name__, v, f.name, f.sz, " b" if f.b else "", " i" if f.i else "", color(f.color),
        fill, sides, c.alignment.horizontal or "-", c.alignment.vertical or "-",
        " wrap" if c.alignment.wrap_text else "", " shrink" if c.alignment.shrink_to_fit else "", c.number_format))
def runs(ws, ref):
    c = ET.fromstring(z.read(part[ws.title])).find(".//m:c[@r='%s']" % ref, ns)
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
def pictures(ws):
    srels = posixpath.join(posixpath.dirname(part[ws.title]), "_rels", posixpath.basename(part[ws.title]) + ".rels")
    if srels not in names: return
    for r in ET.fromstring(z.read(srels)):
        if not r.get("Type").endswith("/drawing"): continue
        d = ET.fromstring(z.read(posixpath.normpath(posixpath.join(posixpath.dirname(part[ws.title]), r.get("Target")))))
        for a in d:
            f = a.find("x:from", ns)
            e = a.find("x:ext", ns)
            if e is None: e = a.find(".//{http://schemas.openxmlformats.org/drawingml/2006/main}ext")
            pic = a.find("x:pic", ns)
            name = pic.find("x:nvPicPr/x:cNvPr", ns).get("name") if pic is not None else "-"
            print("picture %s %s%s +%.2f +%.2f %.2fx%.2f" % (name, get_column_letter(int(f.find("x:col", ns).text) + 1),
                  int(f.find("x:row", ns).text) + 1, int(f.find("x:colOff", ns).text) / 12700.0,
                  int(f.find("x:rowOff", ns).text) / 12700.0, int(e.get("cx")) / 12700.0, int(e.get("cy")) / 12700.0))
cells = {SHEETS}
heights = {ROWS}
for ws in wb.worksheets:
    if ws.title not in cells: continue
    print("[%s]" % ws.title)
    for ref in cells[ws.title]: show(ws, ref)
    for ref in cells[ws.title]: runs(ws, ref)
    print("merges", " ".join(sorted(str(m) for m in ws.merged_cells.ranges)))
    if ws.title in heights:
        print("heights", " ".join("%d=%s" % (r, ws.row_dimensions[r].height) for r in heights[ws.title]))
    print("print area", ws.print_area)
    print("breaks", [b.id for b in ws.row_breaks.brk])
    m = ws.page_margins
    print("margins %.4f %.4f %.4f %.4f %.4f %.4f" % (m.left, m.right, m.top, m.bottom, m.header, m.footer))
    ps = ws.page_setup
    po = ws.print_options
    print("page", ps.orientation, "zoom", ps.scale, "centred", po.horizontalCentered, po.verticalCentered,
          "gridlines", ws.sheet_view.showGridLines)
    hf = ws.oddFooter
    print("footer [%s] [%s] [%s]" % (hf.left.text, hf.center.text, hf.right.text))
    pictures(ws)
)PY";

}  // namespace

// The dicts are pasted in as text, so `fogli` and `righe` must be valid Python dict literals keyed
// by sheet title, e.g. {"Data": ["A1", "B2"]} and {"Data": [1, 3]}.
QStringList rileggiCartella(const QString& file, const QString& fogli, const QString& righe)
{
    // An empty path ends the read with an empty list before any script is built.
    const QString python = pythonConOpenpyxl();
    if (python.isEmpty()) return {};
    // Each placeholder is the right-hand side of `cells` and `heights` in the script; replace()
    // rewrites every occurrence of the text.
    const QString script =
        QString::fromUtf8(kScript).replace(QStringLiteral("{SHEETS}"), fogli).replace(QStringLiteral("{ROWS}"), righe);
    return rileggiConPython(python, script, file);
}

// The start of a script that reads a workbook's XML straight from its file: `z` the file,
// `m` the namespace of its sheets, `parteDel(sh)` the part of a sheet of xl/workbook.xml.
const char* const kXmlDelleCartelle = R"PY(
import sys, zipfile, posixpath, re
from xml.etree import ElementTree as ET
m = "{http://schemas.openxmlformats.org/spreadsheetml/2006/main}"
r = "{http://schemas.openxmlformats.org/officeDocument/2006/relationships}"
z = zipfile.ZipFile(sys.argv[1])
rels = {e.get("Id"): e.get("Target") for e in ET.fromstring(z.read("xl/_rels/workbook.xml.rels"))}
def parteDel(sh):
    return posixpath.normpath(posixpath.join("xl", rels[sh.get(r + "id")].lstrip("/").replace("xl/", "")))
)PY";

// Prints one line per sheet in xl/workbook.xml order. The regex takes the text after &C up to the
// next &L or &R code or the end, so "&LPage&CTotals&RDraft" gives "Totals". A sheet with no odd
// footer, or no centre section, gives "-".
QStringList piediCentrali(const QString& file)
{
    const QString python = pythonConOpenpyxl();
    if (python.isEmpty()) return {};
    // The shared prelude supplies `z`, `m` and parteDel, so this part only walks the sheet list.
    const QString script = QString::fromUtf8(kXmlDelleCartelle) + QStringLiteral(R"PY(
for sh in ET.fromstring(z.read("xl/workbook.xml")).find(m + "sheets"):
    piede = ET.fromstring(z.read(parteDel(sh))).find(m + "headerFooter/" + m + "oddFooter")
    centro = re.search(r"&C(.*?)(?=&[LR]|$)", piede.text or "") if piede is not None else None
    print(sh.get("name"), "|", centro.group(1) if centro else "-")
)PY");
    return rileggiConPython(python, script, file);
}

// For the sheet named `foglio`, prints each cell of column `colonna` that has a <v> element: its
// row number, then the Python repr of its value, in the order the cells appear in the sheet's XML.
QStringList rileggiColonna(const QString& file, const QString& foglio, const QString& colonna)
{
    // The sheet's XML read straight from the file: a whole workbook through openpyxl, with
    // its pictures, takes a second.
    const QString python = pythonConOpenpyxl();
    if (python.isEmpty()) return {};
    // %1 and %2 become Python string literals by wrapping the arguments in double quotes. They are
    // compared with the sheet name and with the letters of each cell reference. A shared string is
    // joined from all its <t> texts, so rich-text runs read as one string. A whole number prints
    // as an int, so "3.0" in the XML gives 3, while "2.5" stays 2.5.
    const QString script = QString::fromUtf8(kXmlDelleCartelle) + QStringLiteral(R"PY(
testi = []
if "xl/sharedStrings.xml" in z.namelist():
    for si in ET.fromstring(z.read("xl/sharedStrings.xml")).findall(m + "si"):
        testi.append("".join(t.text or "" for t in si.iter(m + "t")))
for sh in ET.fromstring(z.read("xl/workbook.xml")).find(m + "sheets"):
    if sh.get("name") != %1: continue
    for c in ET.fromstring(z.read(parteDel(sh))).iter(m + "c"):
        ref = re.match(r"([A-Z]+)(\d+)", c.get("r"))
        if ref.group(1) != %2: continue
        v = c.find(m + "v")
        if v is None: continue
        valore = testi[int(v.text)] if c.get("t") == "s" else (int(float(v.text)) if float(v.text).is_integer() else float(v.text))
        print(ref.group(2), repr(valore))
)PY")
                               .arg(QLatin1Char('"') + foglio + QLatin1Char('"'), QLatin1Char('"') + colonna + QLatin1Char('"'));
    return rileggiConPython(python, script, file);
}

// Renders page 1 at 72 dpi into a temporary file and finds the pixels close to the banner red in
// the top fifth. It splits them into a left and a right zone at the image's vertical midline, then
// checks that each zone's bounding box holds enough white.
QString croceBiancheSuRosso(const QString& pdf)
{
    // "skip" is distinct from "", so a missing tool can be told apart from a pass.
    if (!programmaPresente(QStringLiteral("pdftoppm"))) return QStringLiteral("skip");
    // The directory and the PNG in it are removed when this function returns, after the image has
    // been loaded.
    QTemporaryDir dir;
    // Given without extension: with -singlefile, pdftoppm writes the page to this name plus
    // ".png", which is the name loaded below.
    const QString png = dir.filePath(QStringLiteral("pagina"));
    esegui(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-f"),
                                        QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                                        QStringLiteral("-singlefile"), pdf, png});
    const QImage img(png + QStringLiteral(".png"));
    // The outcome of esegui is not checked, so a failed render shows up here as a null image.
    if (img.isNull()) return QStringLiteral("no picture of ") + pdf;
    // A colour matches when each channel differs by less than 24, so antialiased edges of the red
    // still count.
    const auto vicino = [](QRgb p, int r, int g, int b) {
        return std::abs(qRed(p) - r) < 24 && std::abs(qGreen(p) - g) < 24 && std::abs(qBlue(p) - b) < 24;
    };
    // The red of the blocks, left and right of the middle, in the top fifth of the page.
    struct Zona {
        // The box starts inverted (minimums huge, maximums -1), so the first matching pixel sets
        // all four edges.
        int x1 = 1 << 30, y1 = 1 << 30, x2 = -1, y2 = -1;
        int rossi = 0, bianchi = 0;
    } zone[2];
    // Integer division: a 600-pixel-high page scans rows 0 to 119.
    const int alto = img.height() / 5;
    for (int y = 0; y < alto; ++y)
        for (int x = 0; x < img.width(); ++x)
            if (vicino(img.pixel(x, y), 249, 71, 57)) {
                // Pixels left of width/2 go to zone 0 and the rest to zone 1; on a 595-pixel-wide
                // page the split falls at x = 297.
                Zona& z = zone[x < img.width() / 2 ? 0 : 1];
                z.x1 = std::min(z.x1, x), z.x2 = std::max(z.x2, x), z.y1 = std::min(z.y1, y), z.y2 = std::max(z.y2, y);
                ++z.rossi;
            }
    QString visto;
    for (Zona& z : zone) {
        // A zone without red returns at once, discarding any note already made for the left zone.
        if (z.rossi == 0) return QStringLiteral("no red block");
        for (int y = z.y1; y <= z.y2; ++y)
            for (int x = z.x1; x <= z.x2; ++x)
                if (vicino(img.pixel(x, y), 255, 255, 255)) ++z.bianchi;
        // A cross covers about a third of its block.
        const int area = (z.x2 - z.x1 + 1) * (z.y2 - z.y1 + 1);
        // A block passes when at least one eighth of its bounding box is white. A 40x20 block has
        // area 800 and needs 100 white pixels, so with 99 it is reported. Each failing block
        // appends its own note.
        if (z.bianchi * 8 < area) visto += QStringLiteral("block %1x%2 with %3 white pixels; ").arg(z.x2 - z.x1 + 1).arg(z.y2 - z.y1 + 1).arg(z.bianchi);
    }
    // Empty when both blocks pass.
    return visto;
}

// Compares whole lists with EXPECT_TRUE, so a mismatch is recorded and the test goes on.
void confrontaRighe(const QStringList& lette, const QStringList& attese)
{
    // i stops at the first differing index, or at the shorter list's length. When one list is a
    // prefix of the other, the missing side prints as an empty line.
    qsizetype i = 0;
    while (i < lette.size() && i < attese.size() && lette[i] == attese[i]) ++i;
    EXPECT_TRUE(lette == attese) << lette.size() << " lines read, " << attese.size()
                                 << " expected; first difference at line " << i << ":\n  read:     "
                                 << (i < lette.size() ? lette[i] : QString()).toStdString() << "\n  expected: "
                                 << (i < attese.size() ? attese[i] : QString()).toStdString();
}

}  // namespace velk::test
