// The month's workbook as another program reads it back (python3-openpyxl), compared with
// what the ranking sheets must hold, and its PDF files read with the poppler tools.

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "banco_classifica.h"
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
    print("widths", " ".join("%s=%s" % (k, ws.column_dimensions[k].width) for k in
                             ("A", "B", "E", "J", "K", "O", "P", "Q", "R", "S", "T", "Z", "AF") if k in ws.column_dimensions))
    print("heights", " ".join("%d=%s" % (r, ws.row_dimensions[r].height) for r in (1, 2, 3, 4, 5, 250, 251)))
    print("last row", ws.max_row)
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

QString script(const QString& fogli)
{
    return QString::fromUtf8(kRilettura).replace(QStringLiteral("{SHEETS}"), fogli);
}

}  // namespace

TEST(CartellaDelMese, RilettaDaUnAltroProgramma)
{
    const QString python = pythonConOpenpyxl();
    if (python.isEmpty()) GTEST_SKIP() << "python3 with openpyxl missing";
    BancoClassifica b;
    ASSERT_TRUE(b.esegui().terminata);
    const QString conserva = cartellaDaConservare();
    if (!conserva.isEmpty()) QFile::copy(b.cartellaMese(), conserva + QStringLiteral("/mese.xlsx"));
    const QStringList righe = rileggiConPython(
        python,
        script(QStringLiteral(
            R"({"2HB-144": ["A1", "D1", "P1", "A2", "A3", "A4", "R4", "A5", "B5", "C5", "D5", "E5", "F5", "G5", "H5", "I5", "J5", "K5", "L5", "M5", "N5", "O5", "P5", "Q5", "R5", "A64", "R64", "G65", "A66"],
                "1HB-50M": ["A1", "A2", "A3", "A6", "G8", "G9"],
                "1EC-50M": ["A2", "A3", "A6", "G7"],
                "5HB-Single": ["A1", "A2", "A3", "A4", "A6", "A9", "A10", "B11", "A12", "G13", "S14", "S15", "S16", "T17", "AC17", "A20", "S19"],
                "2HB-HL": ["A1", "A2", "A3", "A4", "A5", "B5", "A34", "B34", "A35", "A36", "A37", "A38", "B38", "A67"],
                "2HB-TUTTO": ["A1", "A2", "A66", "A67", "A68", "A70", "A74"],
                "4HB-1K3": ["A6", "G7", "G8"]})")),
        b.cartellaMese());
    for (const QString& r : righe) printf("%s\n", qPrintable(r));
}

TEST(CartellaDelMese, PdfDelFoglioCombinatoDi144)
{
    if (!programmaPresente(QStringLiteral("pdfinfo")) || !programmaPresente(QStringLiteral("pdftotext")))
        GTEST_SKIP() << "poppler-utils missing";
    BancoClassifica b;
    ASSERT_TRUE(b.esegui().terminata);
    const QString pdf = b.p(QStringLiteral("2HB Classifica Mese di marzo 2024.pdf"));
    const QString conserva = cartellaDaConservare();
    if (!conserva.isEmpty()) {
        for (const char* n : {"1HB", "2HB", "3HB", "4HB", "5HB"})
            QFile::copy(b.p(QString::fromLatin1(n) + QStringLiteral(" Classifica Mese di marzo 2024.pdf")),
                        conserva + QLatin1Char('/') + QString::fromLatin1(n) + QStringLiteral(".pdf"));
    }
    printf("%s\n", qPrintable(esegui(QStringLiteral("pdfinfo"), {pdf})));
    const QStringList pagine = esegui(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
                                   .split(QLatin1Char('\f'));
    for (int i = 0; i < pagine.size(); ++i) {
        const QStringList r = pagine[i].split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        printf("--- page %d: %d lines\n", i + 1, int(r.size()));
        for (int k = 0; k < std::min<int>(6, r.size()); ++k) printf("  %s\n", qPrintable(r[k]));
        if (r.size() > 6) printf("  ...\n  %s\n  %s\n", qPrintable(r[r.size() - 2]), qPrintable(r.last()));
    }
}
