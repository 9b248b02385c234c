/*
 * Checks a saved .xlsx for text that would print cut off. A python script reads the file's XML and
 * prints one JSON array for each sheet, page setup, column width, row height, merge, print area
 * and non-empty cell. leggiCartellaStampata rebuilds each sheet from those lines and converts
 * column widths to points. It measures the text of every printed cell with Qt font metrics, cached
 * per font, and compares it with the room of its cell or merged area, including spill into empty
 * neighbours. Faults go into testiTagliati and page-setup gaps into impaginazione; nothing is read
 * when no python with openpyxl is found.
 */
#include "testi_celle.h"

#include <QFont>
#include <QFontMetricsF>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStringList>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <set>

#include "platform/caratteri.h"
#include "strumenti_esterni.h"

namespace velk::test {

namespace {

// One JSON array a line: the sheet, then its measures, then one line per cell with a text.
const char* kScript = R"PY(
import json, re, sys, zipfile
from xml.etree import ElementTree as ET
path = sys.argv[1]
z = zipfile.ZipFile(path)
M = "{http://schemas.openxmlformats.org/spreadsheetml/2006/main}"
R = "{http://schemas.openxmlformats.org/officeDocument/2006/relationships}"
def out(*a):
    print(json.dumps(a))
def text(e):
    return "".join(t.text or "" for t in e.iter(M + "t"))
def fontOf(f):
    if f is None: return [None, None, None, None]
    n = f.find(M + "name") if f.find(M + "name") is not None else f.find(M + "rFont")
    sz = f.find(M + "sz")
    return [n.get("val") if n is not None else None, float(sz.get("val")) if sz is not None else None,
            f.find(M + "b") is not None, f.find(M + "i") is not None]
styles = ET.fromstring(z.read("xl/styles.xml"))
fonts = [fontOf(f) for f in styles.find(M + "fonts")]
formats = {int(n.get("numFmtId")): n.get("formatCode") for n in (styles.find(M + "numFmts") or [])}
xfs = []
for x in styles.find(M + "cellXfs"):
    al = x.find(M + "alignment")
    a = al.attrib if al is not None else {}
    xfs.append((fonts[int(x.get("fontId", 0))], a.get("horizontal", "general"), a.get("wrapText") == "1",
                a.get("shrinkToFit") == "1", formats.get(int(x.get("numFmtId", 0)), "General")))
try:
    strings = [(text(si), [[text(r)] + fontOf(r.find(M + "rPr")) for r in si.findall(M + "r")])
               for si in ET.fromstring(z.read("xl/sharedStrings.xml"))]
except KeyError:
    strings = []
wbx = ET.fromstring(z.read("xl/workbook.xml"))
rels = {r.get("Id"): r.get("Target") for r in ET.fromstring(z.read("xl/_rels/workbook.xml.rels"))}
areas = {}
for d in wbx.iter(M + "definedName"):
    if d.get("name") == "_xlnm.Print_Area": areas[int(d.get("localSheetId"))] = d.text
def ref(a):
    m = re.match(r"\$?([A-Z]+)\$?(\d+)(?::\$?([A-Z]+)\$?(\d+))?$", a)
    col = lambda s: sum((ord(ch) - 64) * 26 ** i for i, ch in enumerate(reversed(s)))
    c1, r1 = col(m.group(1)), int(m.group(2))
    c2, r2 = (col(m.group(3)), int(m.group(4))) if m.group(3) else (c1, r1)
    return r1, c1, r2, c2
def shown(v, t, fmt):
    if t == "s": return strings[int(v)][0]
    if t in ("str", "inlineStr"): return v
    if t == "b": return "TRUE" if v == "1" else "FALSE"
    x = float(v)
    if "#,##0" in fmt: return "{:,.0f}".format(x).replace(",", ".")
    return "%d" % x if x == int(x) else str(x).replace(".", ",")
for i, sh in enumerate(wbx.find(M + "sheets")):
    ws = ET.fromstring(z.read("xl/" + rels[sh.get(R + "id")].lstrip("/").replace("xl/", "")))
    fp = ws.find(M + "sheetFormatPr")
    out("sheet", sh.get("name"), float(fp.get("defaultRowHeight", 15)) if fp is not None else 15)
    ps = ws.find(M + "pageSetup"); po = ws.find(M + "printOptions"); hf = ws.find(M + "headerFooter")
    footer = (hf.findtext(M + "oddFooter") or "") if hf is not None else ""
    out("page", i in areas, footer.split("&R")[-1] if "&R" in footer else "",
        po is not None and po.get("horizontalCentered") == "1", int(ps.get("scale", 100)) if ps is not None else 100)
    for c in ws.iter(M + "col"):
        if c.get("width"): out("col", int(c.get("min")), int(c.get("max")), float(c.get("width")))
    for m in ws.iter(M + "mergeCell"):
        out("merge", *ref(m.get("ref")))
    if i in areas:
        for a in areas[i].split(","): out("area", *ref(a.split("!")[-1]))
    else:
        d = ws.find(M + "dimension")
        if d is not None: out("area", *ref(d.get("ref")))
    for row in ws.iter(M + "row"):
        if row.get("customHeight") == "1" or row.get("ht"): out("row", int(row.get("r")), float(row.get("ht")))
        for c in row.iter(M + "c"):
            v = c.find(M + "v")
            if v is None or v.text is None: continue
            font, h, wrap, shrink, fmt = xfs[int(c.get("s", 0))]
            t = c.get("t", "n")
            s = shown(v.text, t, fmt)
            if s.strip() == "": continue
            r1, c1, _, _ = ref(c.get("r"))
            out("cell", r1, c1, s, t == "n", h, wrap, shrink, font[0] or "Arial", font[1] or 11, font[2], font[3],
                strings[int(v.text)][1] if t == "s" else [])
)PY";

// Widths as the office suite reads the file: characters of the standard font's digit (Arial 8:
// 6 pixels) and its padding, whole pixels.
constexpr int kCifra = 6;
double punti(double larghezzaFile)
{
    // Character width to whole pixels, then pixels to points at 0.75: the default 8.43 gives
    // floor((2158.08 + 21) / 256 * 6) = 51 pixels, that is 38.25 points.
    return std::floor((256 * larghezzaFile + std::floor(128.0 / kCifra)) / 256 * kCifra) * 0.75;
}
constexpr double kLarghezzaPredefinita = 8.43;
constexpr double kMargine = 1.5;  // points between a cell's edge and its text

struct Misura {
    const QFontMetricsF* metriche;
    double fattore;  // metrics of a large cut, back to the size asked: no hinting at small sizes
};
Misura misura(const QString& nome, double dimensione, bool grassetto, bool corsivo)
{
    // Keyed by name, bold and italic but not by size: one 1000-pixel cut serves every size, and
    // the metrics live for the whole process.
    static std::map<QString, std::unique_ptr<QFontMetricsF>> metriche;
    const QString chiave = nome + QLatin1Char('|') + QString::number(grassetto) + QString::number(corsivo);
    std::unique_ptr<QFontMetricsF>& m = metriche[chiave];
    if (!m) {
        QFont f(famigliaFisica(nome));
        if (nome.contains(QLatin1String("Narrow"), Qt::CaseInsensitive)) f.setStretch(82);
        f.setPixelSize(1000);
        f.setBold(grassetto);
        f.setItalic(corsivo);
        f.setKerning(false);
        f.setHintingPreference(QFont::PreferNoHinting);
        m = std::make_unique<QFontMetricsF>(f);
    }
    // A 10-point request gives fattore 0.01, so an advance of 5000 at 1000 pixels becomes 50
    // points.
    return {m.get(), dimensione / 1000.0};
}
double larghezzaTesto(const Misura& m, const QString& t)
{
    return m.metriche->horizontalAdvance(t) * m.fattore;
}
double altezzaRiga(const Misura& m)
{
    // One line without leading, ascent plus descent, used for cells that do not wrap; wrapped
    // cells are measured with lineSpacing instead.
    return (m.metriche->ascent() + m.metriche->descent()) * m.fattore;
}

// Greedy lines of a text wrapped at blanks in `larghezza` points; a word wider than a line
// breaks where it must.
int righeACapo(const Misura& m, const QString& testo, double larghezza)
{
    // Each paragraph between newlines counts at least one line, even when it is empty, so "" gives
    // 1 and "a\nb" gives 2.
    int righe = 0;
    for (const QString& paragrafo : testo.split(QLatin1Char('\n'))) {
        QString riga;
        int n = 1;
        for (const QString& parola : paragrafo.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QString prova = riga.isEmpty() ? parola : riga + QLatin1Char(' ') + parola;
            if (larghezzaTesto(m, prova) <= larghezza) {
                riga = prova;
                continue;
            }
            if (!riga.isEmpty()) ++n;
            riga = parola;
            // An overlong word is cut into the longest prefixes that fit, one more line for each;
            // k stops at 1, so a single character wider than the line still advances by one
            // character. The remainder stays in riga for the words that follow.
            while (larghezzaTesto(m, riga) > larghezza && riga.size() > 1) {
                int k = riga.size() - 1;
                while (k > 1 && larghezzaTesto(m, riga.left(k)) > larghezza) --k;
                riga = riga.mid(k);
                ++n;
            }
        }
        righe += n;
    }
    return righe;
}

QString nomeColonna(int c)
{
    QString n;
    // Bijective base 26: 1 gives A, 26 gives Z, 28 gives AB.
    for (; c > 0; c = (c - 1) / 26) n.prepend(QChar(u'A' + (c - 1) % 26));
    return n;
}

}  // namespace

CartellaStampata leggiCartellaStampata(const QString& xlsx)
{
    CartellaStampata esito;
    const QString python = pythonConOpenpyxl();
    // Without python the result stays unread, with letta false and both lists empty.
    if (python.isEmpty()) return esito;
    const QStringList righe = rileggiConPython(python, QString::fromUtf8(kScript), xlsx);
    QStringList& difetti = esito.testiTagliati;
    // One sheet as the script describes it: column widths in file units, row heights in points,
    // merges and print areas as row1, col1, row2, col2, and each cell's whole JSON line keyed by
    // row and column.
    struct Foglio {
        QString nome;
        double altezzaPredefinita = 11.25;
        std::map<int, double> colonne, altezze;
        std::vector<std::array<int, 4>> unite, aree;
        std::map<std::pair<int, int>, QJsonArray> celle;
    };
    std::vector<Foglio> fogli;
    for (const QString& riga : righe) {
        const QJsonArray a = QJsonDocument::fromJson(riga.toUtf8()).array();
        // A line that is not a JSON array, such as a traceback or the one-line error from
        // rileggiConPython, is kept as a fault so that the test shows it.
        if (a.isEmpty()) {
            difetti << QStringLiteral("python: ") + riga;
            continue;
        }
        const QString tipo = a[0].toString();
        if (tipo == QLatin1String("sheet")) {
            Foglio nuovo;
            nuovo.nome = a[1].toString();
            nuovo.altezzaPredefinita = a[2].toDouble(11.25);
            fogli.push_back(std::move(nuovo));
        } else if (fogli.empty()) {
            continue;
        } else if (tipo == QLatin1String("page")) {
            QStringList manca;
            if (!a[1].toBool()) manca << QStringLiteral("no print area");
            // a[2] holds only the right-hand section of the odd footer, so the page number must
            // sit in that section.
            if (!a[2].toString().contains(QLatin1String("&P"))) manca << QStringLiteral("no page number");
            if (!a[3].toBool()) manca << QStringLiteral("not centred");
            if (a[4].toInt() < 60) manca << QStringLiteral("scale %1 %").arg(a[4].toInt());
            if (!manca.isEmpty()) esito.impaginazione << fogli.back().nome + QStringLiteral(": ") + manca.join(QStringLiteral(", "));
        } else if (tipo == QLatin1String("col")) {
            // A col line covers columns min to max, so each column gets its own entry; columns
            // without one fall back to kLarghezzaPredefinita.
            for (int c = a[1].toInt(); c <= a[2].toInt(); ++c) fogli.back().colonne[c] = a[3].toDouble();
        } else if (tipo == QLatin1String("row")) {
            fogli.back().altezze[a[1].toInt()] = a[2].toDouble();
        } else if (tipo == QLatin1String("merge")) {
            fogli.back().unite.push_back({a[1].toInt(), a[2].toInt(), a[3].toInt(), a[4].toInt()});
        } else if (tipo == QLatin1String("area")) {
            fogli.back().aree.push_back({a[1].toInt(), a[2].toInt(), a[3].toInt(), a[4].toInt()});
        } else if (tipo == QLatin1String("cell")) {
            fogli.back().celle[{a[1].toInt(), a[2].toInt()}] = a;
        }
    }
    // True when at least one sheet line came through, even if other lines failed to parse.
    esito.letta = !fogli.empty();
    for (const Foglio& f : fogli) {
        const auto larghezza = [&](int c) {
            const auto it = f.colonne.find(c);
            return punti(it == f.colonne.end() ? kLarghezzaPredefinita : it->second);
        };
        const auto altezza = [&](int r) {
            const auto it = f.altezze.find(r);
            return it == f.altezze.end() ? f.altezzaPredefinita : it->second;
        };
        const auto unita = [&](int r, int c) -> const std::array<int, 4>* {
            for (const auto& m : f.unite)
                if (r >= m[0] && r <= m[2] && c >= m[1] && c <= m[3]) return &m;
            return nullptr;
        };
        // A cell counts as empty for spilling only when it has no text and lies in no merged area.
        const auto vuota = [&](int r, int c) { return !f.celle.count({r, c}) && !unita(r, c); };
        const auto stampata = [&](int r, int c) {
            for (const auto& a : f.aree)
                if (r >= a[0] && r <= a[2] && c >= a[1] && c <= a[3]) return true;
            return false;
        };
        for (const auto& [posto, cella] : f.celle) {
            const auto [r, c] = posto;
            // Cells outside every print area do not print and are not checked; for a sheet without
            // a print area the script sends the used range instead.
            if (!stampata(r, c)) continue;
            const std::array<int, 4>* m = unita(r, c);
            if (m && ((*m)[0] != r || (*m)[1] != c)) continue;  // hidden under a merged area
            // Fields of a cell line: 3 text, 4 numeric, 5 horizontal alignment, 6 wrap, 7 shrink
            // to fit, 8 to 11 font name, size, bold and italic, 12 rich-text runs.
            const QString testo = cella[3].toString();
            const bool numero = cella[4].toBool();
            const QString allineamento = cella[5].toString();
            const bool aCapo = cella[6].toBool(), restringe = cella[7].toBool();
            const Misura base = misura(cella[8].toString(), cella[9].toDouble(), cella[10].toBool(), cella[11].toBool());
            double w = 0, h = 0;
            const QJsonArray tratti = cella[12].toArray();
            if (tratti.isEmpty()) {
                // Blanks at the far end of the text print nothing; at its near end they move
                // it in, and a centred text is cut on the side of its fewer blanks.
                const qsizetype inizio = testo.size() - QString(testo).remove(QRegularExpression(QStringLiteral("^ +"))).size();
                const qsizetype fine = testo.size() - QString(testo).remove(QRegularExpression(QStringLiteral(" +$"))).size();
                const double bianco = larghezzaTesto(base, QStringLiteral(" "));
                w = larghezzaTesto(base, testo);
                // Right-aligned text loses its leading blanks, left and general text its trailing
                // ones; a centred "  AB " has inizio 2 and fine 1, so two blank widths come off.
                if (allineamento == QLatin1String("right")) w -= inizio * bianco;
                else if (allineamento == QLatin1String("center") || allineamento == QLatin1String("centerContinuous"))
                    w -= 2 * std::min(inizio, fine) * bianco;
                else w -= fine * bianco;
                h = altezzaRiga(base);
            } else {
                // Rich text is measured run by run, each run in its own font, falling back to the
                // cell's name and size where the run sets none; the height is that of the tallest
                // run, and no blanks are trimmed.
                for (const QJsonValue& v : tratti) {
                    const QJsonArray t = v.toArray();
                    const Misura mt = misura(t[1].isNull() ? cella[8].toString() : t[1].toString(),
                                             t[2].isNull() ? cella[9].toDouble() : t[2].toDouble(), t[3].toBool(),
                                             t[4].toBool());
                    w += larghezzaTesto(mt, t[0].toString());
                    h = std::max(h, altezzaRiga(mt));
                }
            }
            const int c2 = m ? (*m)[3] : c, r2 = m ? (*m)[2] : r;
            double spazio = 0, alto = 0;
            // The room is summed over the merged area, or is the one cell: a cell merged over two
            // default columns has 76.5 points across.
            for (int k = c; k <= c2; ++k) spazio += larghezza(k);
            for (int k = r; k <= r2; ++k) alto += altezza(k);
            const QString posizione = QStringLiteral("%1!%2%3 '%4' ").arg(f.nome, nomeColonna(c)).arg(r).arg(testo);
            if (aCapo) {
                // Wrapped text is checked only for height: lines are broken to the width less both
                // margins, and their spacing, summed, may exceed the rows by at most 0.5 point.
                const int n = righeACapo(base, testo, spazio - 2 * kMargine);
                const double riga = base.metriche->lineSpacing() * base.fattore;
                if (n * riga > alto + 0.5)
                    difetti << posizione + QStringLiteral("%1 lines of %2 pt in a row of %3 pt")
                                               .arg(n)
                                               .arg(riga, 0, 'f', 1)
                                               .arg(alto, 0, 'f', 1);
                continue;
            }
            if (h > alto + 0.5)
                difetti << posizione + QStringLiteral("%1 pt high in a row of %2 pt").arg(h, 0, 'f', 1).arg(alto, 0, 'f', 1);
            // Shrink-to-fit text always passes, and so does text within the cell less 3 points of
            // margins, with 0.1 point of slack, which then needs no spill.
            if (restringe || w <= spazio - 2 * kMargine + 0.1) continue;
            // A text that is not a number shows on over the empty cells beside it.
            double oltre = spazio - 2 * kMargine;
            if (!numero && !m) {
                const bool destra = allineamento == QLatin1String("general") || allineamento == QLatin1String("left");
                const bool sinistra = allineamento == QLatin1String("right");
                const bool centro = allineamento == QLatin1String("center") || allineamento == QLatin1String("centerContinuous");
                double aDestra = 0, aSinistra = 0;
                // Left-aligned and general text spills right over at most 40 empty cells,
                // right-aligned text spills left down to column 1, and centred text gains twice
                // its smaller side because it grows both ways; numbers and merged cells never
                // spill.
                for (int k = c + 1; (destra || centro) && vuota(r, k) && k <= c + 40; ++k) aDestra += larghezza(k);
                for (int k = c - 1; (sinistra || centro) && k >= 1 && vuota(r, k); --k) aSinistra += larghezza(k);
                if (centro) oltre += 2 * std::min(aDestra, aSinistra);
                else oltre += aDestra + aSinistra;
            }
            // A general text 100 points wide in a default cell has 35.25 points of its own; two
            // empty default cells to its right bring that to 111.75, so it passes.
            if (w > oltre + 0.1)
                difetti << posizione + QStringLiteral("%1 pt in %2 pt").arg(w, 0, 'f', 1).arg(oltre, 0, 'f', 1);
        }
    }
    return esito;
}

}  // namespace velk::test
