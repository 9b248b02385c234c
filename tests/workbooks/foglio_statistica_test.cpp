// The statistics sheets through the month's workbook run, read back by another program
// (python3-openpyxl and the file's XML), and the PDF of a band with its statistics.

#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "banco_classifica.h"
#include "contest/statistica_banda.h"
#include "platform/files.h"
#include "pagine_pdf.h"
#include "rilettura.h"
#include "strumenti_esterni.h"
#include "workbooks/foglio_statistica.h"

using namespace velk;
using namespace velk::test;

namespace {

// The cells asked for of the sheets asked for (value, type, fill, font), their merges, print
// area and breaks, their drawings' anchors and charts.
const char* kRilettura = R"PY(
import sys, re, zipfile
import openpyxl
from openpyxl.drawing.spreadsheet_drawing import SpreadsheetDrawing
from openpyxl.xml.functions import fromstring
path = sys.argv[1]
wb = openpyxl.load_workbook(path)
z = zipfile.ZipFile(path)
print("sheets", ",".join(wb.sheetnames))
cells = {CELLS}
for i, ws in enumerate(wb.worksheets, 1):
    if ws.title not in cells: continue
    print("[%s]" % ws.title)
    for ref in cells[ws.title]:
        c = ws[ref]
        fill = c.fill.fgColor.rgb if c.fill.fill_type == "solid" else "-"
        if c.fill.fill_type == "solid" and c.fill.fgColor.type == "indexed": fill = "index %d" % c.fill.fgColor.indexed
        print("%s %s %r | fill %s | %s%s | %s" % (ref, type(c.value).__name__, c.value, fill, c.font.name,
                                                 " b" if c.font.b else "", c.number_format))
    print("print area", ws.print_area)
    print("breaks", [b.id for b in ws.row_breaks.brk])
    rels = "xl/worksheets/_rels/sheet%d.xml.rels" % i
    if rels in z.namelist():
        for target in re.findall(r'Target="../drawings/(drawing\d+.xml)"', z.read(rels).decode()):
            d = SpreadsheetDrawing.from_tree(fromstring(z.read("xl/drawings/" + target)))
            for a in d.twoCellAnchor:
                kind = "pic" if a.pic is not None else "chart"
                f, t = a._from, a.to
                print("%s from %d:%d to %d:%d" % (kind, f.col, f.row, t.col, t.row))
    for c in ws._charts:
        print("chart", c.tagname, c.barDir, c.grouping, "legend", c.legend is not None)
        for s in c.series:
            color = s.spPr.solidFill.srgbClr if s.spPr is not None and s.spPr.solidFill is not None else "-"
            print("  series", s.val.numRef.f, (s.cat.strRef or s.cat.numRef).f, [p.v for p in s.val.numRef.numCache.pt],
                  getattr(color, "val", color))
)PY";

QString script(const QString& celle)
{
    return QString::fromUtf8(kRilettura).replace(QStringLiteral("{CELLS}"), celle);
}

QStringList pagine(const QString& pdf)
{
    QStringList p = testoPdf(pdf).split(QLatin1Char('\f'));
    if (!p.isEmpty() && p.last().trimmed().isEmpty()) p.removeLast();
    return p;
}

// The month of the tests with the statistics files of its four bands.
struct MeseConStatistiche : ::testing::Test {
    MeseConStatistiche()
    {
        scriviStatistiche(b.trofeo());
        b.opzioni.statistiche = true;
    }
    BancoClassifica b;
};

}  // namespace

TEST_F(MeseConStatistiche, FoglioDi432ConGraficoEBloccoSottoLaClassificaUnita)
{
    const QString python = pythonConOpenpyxl();
    if (python.isEmpty()) GTEST_SKIP() << "python3 with openpyxl missing";
    b.opzioni.grafico = true;
    const EsitoClassificaMensile esito = b.esegui();
    ASSERT_TRUE(esito.terminata) << b.p.ui.texts().join(QLatin1Char('\n')).toStdString();
    // Only the final message: no sheet reported a failure.
    EXPECT_EQ(b.p.ui.texts().size(), 1);
    EXPECT_TRUE(esito.pdfCreato);
    daConvertireConLibreOffice(b.cartellaMese());
    const QString conserva = cartellaDaConservare();
    if (!conserva.isEmpty()) QFile::copy(b.cartellaMese(), conserva + QStringLiteral("/mese-statistica.xlsx"));

    const QStringList righe = rileggiConPython(
        python,
        script(QStringLiteral(
            R"({"3HB-STAT": ["A1", "A2", "S1", "S2", "S3", "T4", "T5", "AB5", "AC5", "S6", "T6", "AB6", "T7", "AB7",
                              "T8", "AB8", "U10", "V10", "V11", "V12", "V13", "W13", "X13", "Y13", "AC10", "AC11",
                              "AC12", "AC13", "AG10", "AG11", "AG12", "AG13", "V18", "Y26", "Z26", "Z27", "U21", "S22",
                              "V52", "Z52", "AA52", "AF52", "AG52", "S51", "X51", "AC51"],
                "3HB-TUTTO": ["A41", "A42", "G42", "G43", "G44", "G45", "A46", "S46", "S47", "S48", "V55", "AC55", "V63", "S97", "S98"],
                "4HB-TUTTO": ["A5", "A6", "A7", "G7", "G8", "G9", "A9", "S9", "S10", "S11"]})")),
        b.cartellaMese());
    ASSERT_FALSE(righe.isEmpty());
    // Checked by hand: the figures as numbers on the moved sheet (D10 in V10 ... O13 in AG13),
    // the call-area rows of HB1 to HB9 (area n: 10 + n on air, n logs, 10 without), the map
    // from S18 with the worked squares yellow and the longest QSO's red, the totals row
    // (80 home calls, 30 logs), the legend row under the chart; the chart over S39:AH50 with
    // the series of the statistics sheet's rows in the legend's colours; on the combined
    // sheets the block under the last row with anything (row 45 of 3HB; the legend in row 7
    // of 4HB kept), after a break, with the print area of the ranking and of the block.
    const QStringList attese = {
        // clang-format off
        "sheets 1EC-50M,1HB-50M,2EC-144,2HB-144,3EC-432,3HB-432,4HB-1K3,5HB-Single,5HB-23H,5HB-10H,2HB-HL,3HB-HL,2EC-HL,3EC-HL,3HB-TUTTO,2HB-TUTTO,1HB-TUTTO,4HB-TUTTO,1HB-STAT,2HB-STAT,3HB-STAT,4HB-STAT",
        "[3HB-TUTTO]",
        "A41 NoneType None | fill - | Arial | General",
        "A42 str 'Category    - 3EC 432 MHz Low Power  - March 2024' | fill FFFFFFCC | Arial | General",
        "G42 NoneType None | fill - | Arial | General",
        "G43 NoneType None | fill - | Arial | General",
        "G44 str 'Call DX' | fill FFFCD5B4 | Arial | General",
        "G45 str 'OK1KIR     ' | fill - | Arial | #,##0",
        "A46 NoneType None | fill - | Arial | General",
        "S46 NoneType None | fill FF41AAF1 | Arial b | General",
        "S47 str 'Category  3HB - 432  MHz - March 2024' | fill - | Arial | General",
        "S48 str 'Statistica' | fill - | Arial | General",
        "V55 int 30 | fill - | Arial | General",
        "AC55 int 1234567 | fill - | Arial Narrow | #,##0",
        "V63 str 'JO04' | fill - | Arial | General",
        "S97 str 'Totali call Italia in aria' | fill - | Arial | General",
        "S98 NoneType None | fill - | Arial | General",
        "print area ['$A$1:$R$45', '$S$46:$AJ$97']",
        // The block prints on pages of its own, at the ranking's scale.
        "breaks [10, 19, 34, 45, 61, 83]",
        // The crosses of the banners: the combined sheet's own and those of the blocks it took.
        "pic from 1:0 to 2:0", "pic from 16:0 to 17:0", "pic from 1:10 to 2:10", "pic from 16:10 to 17:10",
        "pic from 1:19 to 2:19", "pic from 16:19 to 17:19", "pic from 1:34 to 2:34", "pic from 16:34 to 17:34",
        "pic from 23:69 to 28:79",
        "pic from 24:74 to 24:77",
        "chart from 18:83 to 34:95",
        "chart barChart col clustered legend False",
        "  series '3HB-STAT'!$T$6:$AB$6 '3HB-STAT'!$T$5:$AB$5 [10.0, 10.0, 10.0, 10.0, 10.0, 10.0, 10.0, 10.0, 10.0] 0070C0",
        "  series '3HB-STAT'!$T$7:$AB$7 '3HB-STAT'!$T$5:$AB$5 [1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0, 9.0] ED7D31",
        "  series '3HB-STAT'!$T$8:$AB$8 '3HB-STAT'!$T$5:$AB$5 [11.0, 12.0, 13.0, 14.0, 15.0, 16.0, 17.0, 18.0, 19.0] BFBFBF",
        "[4HB-TUTTO]",
        "A5 int 1 | fill - | Arial | General",
        "A6 int 2 | fill - | Arial | General",
        "A7 NoneType None | fill - | Arial | General",
        "G7 str ' ( * = QSO Error )' | fill - | Arial | General",
        "G8 NoneType None | fill - | Arial | General",
        "G9 NoneType None | fill - | Arial | General",
        "A9 NoneType None | fill - | Arial | General",
        "S9 str 'Category  4HB - 1K3  MHz - March 2024' | fill - | Arial | General",
        "S10 str 'Statistica' | fill - | Arial | General",
        "S11 NoneType None | fill - | Arial | General",
        "print area ['$A$1:$R$7', '$S$8:$AJ$59']",
        "breaks [7, 23, 45]",
        "pic from 1:0 to 2:0", "pic from 16:0 to 17:0",
        "pic from 23:31 to 28:41",
        "pic from 24:36 to 24:39",
        "chart from 18:45 to 34:57",
        "chart barChart col clustered legend False",
        "  series '4HB-STAT'!$T$6:$AB$6 '4HB-STAT'!$T$5:$AB$5 [10.0, 10.0, 10.0, 10.0, 10.0, 10.0, 10.0, 10.0, 10.0] 0070C0",
        "  series '4HB-STAT'!$T$7:$AB$7 '4HB-STAT'!$T$5:$AB$5 [1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0, 9.0] ED7D31",
        "  series '4HB-STAT'!$T$8:$AB$8 '4HB-STAT'!$T$5:$AB$5 [11.0, 12.0, 13.0, 14.0, 15.0, 16.0, 17.0, 18.0, 19.0] BFBFBF",
        "[3HB-STAT]",
        "A1 NoneType None | fill - | Arial | General",
        "A2 NoneType None | fill - | Arial | General",
        "S1 NoneType None | fill FF41AAF1 | Arial b | General",
        "S2 str 'Category  3HB - 432  MHz - March 2024' | fill - | Arial | General",
        "S3 str 'Statistica' | fill - | Arial | General",
        "T4 str 'Partecipazione per call area' | fill - | Arial | General",
        "T5 str 'HB1' | fill FFFFE699 | Bookman Old Style b | General",
        "AB5 str 'HB9' | fill FFFFE699 | Bookman Old Style b | General",
        "AC5 NoneType None | fill FFFFE699 | Bookman Old Style b | General",
        "S6 str 'NO Log' | fill - | Arial | General",
        "T6 int 10 | fill - | Arial | General",
        "AB6 int 10 | fill - | Arial | General",
        "T7 int 1 | fill - | Arial | General",
        "AB7 int 9 | fill - | Arial | General",
        "T8 int 11 | fill - | Arial | General",
        "AB8 int 19 | fill - | Arial | General",
        "U10 NoneType None | fill - | Arial | General",
        "V10 int 30 | fill - | Arial | General",
        "V11 int 12345 | fill - | Arial | General",
        "V12 int 1080 | fill - | Arial | General",
        "V13 str 'JN36DK' | fill - | Arial | General",
        "W13 str 'HB9ABC' | fill - | Arial | General",
        "X13 str 'G4XYZ' | fill - | Arial | General",
        "Y13 str 'IO91AB' | fill - | Arial | General",
        "AC10 int 1234567 | fill - | Arial Narrow | #,##0",
        "AC11 int 120 | fill - | Arial | General",
        "AC12 int 40 | fill - | Arial | General",
        "AC13 int 80 | fill - | Arial | General",
        "AG10 int 55 | fill - | Arial | General",
        "AG11 int 7 | fill - | Arial | General",
        "AG12 int 3 | fill - | Arial | General",
        "AG13 int 6 | fill - | Arial | General",
        "V18 str 'JO04' | fill - | Arial | General",
        "Y26 str 'JN36' | fill FFFF0000 | Arial | General",
        "Z26 str 'JN46' | fill FFFFFF00 | Arial | General",
        "Z27 str 'JN45' | fill FFFFFF00 | Arial | General",
        "U21 str 'IO91' | fill FFFF0000 | Arial | General",
        "S22 str 'IO70' | fill - | Arial | General",
        "V52 int 80 | fill - | Arial | General",
        "Z52 int 30 | fill - | Arial | General",
        "AA52 float 0.375 | fill - | Arial | 0.0%",
        "AF52 int 50 | fill - | Arial | General",
        "AG52 float 0.625 | fill - | Arial | 0.0%",
        "S51 str 'Log totali' | fill FFBFBFBF | Arial | General",
        "X51 str 'LOG inviati' | fill FFED7D31 | Arial b | General",
        "AC51 str 'LOG non pervenuti' | fill FF0070C0 | Arial | General",
        // The statistics sheet prints its block, in S:AJ, on one page.
        "print area ['$S$1:$AJ$52']",
        "breaks []",
        "pic from 23:24 to 28:34",
        "pic from 24:29 to 24:32",
        "chart from 18:38 to 34:50",
        "chart barChart col clustered legend False",
        "  series '3HB-STAT'!$T$6:$AB$6 '3HB-STAT'!$T$5:$AB$5 [10.0, 10.0, 10.0, 10.0, 10.0, 10.0, 10.0, 10.0, 10.0] 0070C0",
        "  series '3HB-STAT'!$T$7:$AB$7 '3HB-STAT'!$T$5:$AB$5 [1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0, 9.0] ED7D31",
        "  series '3HB-STAT'!$T$8:$AB$8 '3HB-STAT'!$T$5:$AB$5 [11.0, 12.0, 13.0, 14.0, 15.0, 16.0, 17.0, 18.0, 19.0] BFBFBF",
        // clang-format on
    };
    confrontaRighe(righe, attese);
}

// The squares map of a statistics sheet as the file holds it (the coloured cells), with the
// sheet's widths, heights and merges.
const char* kMappa = R"PY(
import sys
import openpyxl
from openpyxl.utils import get_column_letter, column_index_from_string
wb = openpyxl.load_workbook(sys.argv[1])
ws = wb["2HB-STAT"]
fills = []
for r in range(18, 38):
    for c in range(19, 35):
        cell = ws.cell(r, c)
        if cell.fill.fill_type == "solid": fills.append("%s%d=%s:%s" % (get_column_letter(c), r, cell.value, cell.fill.fgColor.rgb))
print("fills", " ".join(fills))
def width(k):
    i = column_index_from_string(k)
    for d in ws.column_dimensions.values():
        if d.min and d.max and d.min <= i <= d.max and d.width: return "%g" % round(d.width - 0.85546875, 2)
    return "-"
print("widths", " ".join("%s=%s" % (k, width(k)) for k in ("A", "R", "S", "AR", "BR", "BS")))
print("heights", " ".join("%d=%s" % (r, ws.row_dimensions[r].height) for r in (1, 2, 3, 4, 5, 8, 9, 15, 18, 37, 150, 151, 250, 251)))
print("wrap", ws["S4"].alignment.wrap_text, "centred", ws["BR200"].alignment.horizontal, ws["BR200"].font.name, ws["BR200"].font.sz)
print("merges", " ".join(sorted(str(m) for m in ws.merged_cells.ranges)))
)PY";

TEST_F(MeseConStatistiche, MappaDegliSquaresDi144ComeIlFileLaTiene)
{
    const QString python = pythonConOpenpyxl();
    if (python.isEmpty()) GTEST_SKIP() << "python3 with openpyxl missing";
    ASSERT_TRUE(b.esegui().terminata);
    // Yellow the worked squares of the file on the map (not IN53, which lies off it), red the
    // two of the longest QSO (JN36, worked too, and IO91); the frame moved with the block:
    // columns S to BR 7 characters wide, row 4 without a height of its own.
    const QStringList attese = {
        "fills U21=IO91:FFFF0000 Y22=JO30:FFFFFF00 Y25=JN37:FFFFFF00 Z25=JN47:FFFFFF00 Y26=JN36:FFFF0000 "
        "Z26=JN46:FFFFFF00 Z27=JN45:FFFFFF00",
        "widths A=- R=- S=7 AR=7 BR=7 BS=-",
        "heights 1=50.0 2=25.0 3=18.0 4=None 5=17.0 8=17.0 9=13.0 15=16.0 18=17.0 37=17.0 150=13.0 151=11.25 250=11.25 251=None",
        "wrap True centred center Arial 8.0",
        "merges AA10:AB10 AA11:AB11 AA12:AB12 AA13:AB13 AA52:AB52 AD52:AE52 AE10:AF10 AE11:AF11 AE12:AF12 AE13:AF13 "
        "AG52:AH52 S17:AH17 S1:AJ1 S2:AJ2 S3:AJ3 S52:U52 T10:U10 T11:U11 T12:U12 T13:U13 T4:AG4 X52:Y52",
    };
    EXPECT_EQ(rileggiConPython(python, QString::fromUtf8(kMappa), b.cartellaMese()), attese);
}

TEST_F(MeseConStatistiche, AvanzamentoDeiQuattroFogli)
{
    ASSERT_TRUE(b.esegui().terminata);
    // The six progress points of each band, in order, after the combined sheets.
    std::vector<int> barre;
    for (int v : b.avanzamento.barre)
        if (v >= 31 && v <= 54 && (barre.empty() || v != barre.back())) barre.push_back(v);
    std::vector<int> attese;
    for (int v = 31; v <= 54; ++v) attese.push_back(v);
    EXPECT_EQ(barre, attese);
    QStringList stati;
    for (const QString& t : b.avanzamento.stati)
        if (t.contains(QLatin1String("tat "))) stati << t;
    EXPECT_EQ(stati.mid(0, 6), (QStringList{" Stat 50 in corso", " stat 50 squares in corso", " stat 50 DX in corso",
                                           " stat 50 Mappa italia in corso", " stat 50 grafico in corso",
                                           " stat 50 fatto"}));
    EXPECT_EQ(stati.mid(18), (QStringList{" stat 1K3 in corso", " stat 1K3 squares in corso", " stat 1K3 DX in corso",
                                         " stat 1K3 Mappa italia in corso", " stat 1K3 grafico in corso",
                                         " stat 1K3 fatto"}));
}

TEST_F(MeseConStatistiche, TabellaDegliSquaresEPdfConLaStatistica)
{
    if (!programmaPresente(QStringLiteral("pdftotext"))) GTEST_SKIP() << "poppler-utils missing";
    const QString python = pythonConOpenpyxl();
    if (python.isEmpty()) GTEST_SKIP() << "python3 with openpyxl missing";
    b.opzioni.testo = true;
    b.opzioni.pdf144 = false;
    const EsitoClassificaMensile esito = b.esegui();
    ASSERT_TRUE(esito.terminata);
    daConvertireConLibreOffice(b.cartellaMese());
    const QStringList righe = rileggiConPython(
        python, script(QStringLiteral(R"({"3HB-STAT": ["S39", "T40", "W41", "W42", "X41", "X42", "AG44", "AG45", "AG46",
                                                     "S51"], "2HB-TUTTO": []})")),
        b.cartellaMese());
    const auto riga = [&](const QString& inizio) {
        for (const QString& r : righe)
            if (r.startsWith(inizio)) return r;
        return QString();
    };
    // The table moved with the block (A39:P51 to S39:AH51); whole counts, 150 and 1234 too.
    EXPECT_EQ(riga(QStringLiteral("S39 ")), QStringLiteral("S39 str 'Attività dai singoli squares' | fill - | Arial | General"));
    EXPECT_EQ(riga(QStringLiteral("T40 ")), QStringLiteral("T40 str 'JN35' | fill FFFBE5D6 | Arial | General"));
    EXPECT_EQ(riga(QStringLiteral("W41 ")), QStringLiteral("W41 int 150 | fill - | Arial | General"));
    EXPECT_EQ(riga(QStringLiteral("W42 ")), QStringLiteral("W42 int 1234 | fill - | Arial | General"));
    EXPECT_EQ(riga(QStringLiteral("X41 ")), QStringLiteral("X41 int 3 | fill - | Arial | General"));
    EXPECT_EQ(riga(QStringLiteral("X42 ")), QStringLiteral("X42 int 27 | fill - | Arial | General"));
    EXPECT_EQ(riga(QStringLiteral("AG44 ")), QStringLiteral("AG44 NoneType None | fill FFFBE5D6 | Arial | General"));
    EXPECT_EQ(riga(QStringLiteral("AG45 ")), QStringLiteral("AG45 int 2 | fill - | Arial | General"));
    EXPECT_EQ(riga(QStringLiteral("AG46 ")), QStringLiteral("AG46 int 9 | fill - | Arial | General"));
    EXPECT_TRUE(riga(QStringLiteral("S51 ")).startsWith(QStringLiteral("S51 str 'LOG da = il numero di log ricevuti")));
    EXPECT_EQ(righe.filter(QStringLiteral("chart")).size(), 0) << righe.join(QLatin1Char('\n')).toStdString();
    // The 144 MHz block is appended without its PDF; 432 MHz has both.
    EXPECT_TRUE(righe.contains(QStringLiteral("print area ['$A$1:$R$157', '$S$158:$AJ$209']")))
        << righe.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(QFile::exists(b.p(QStringLiteral("2HB Classifica Mese di marzo 2024 con statistica.pdf"))));
    for (const char* c : {"1HB", "3HB", "4HB"})
        EXPECT_TRUE(QFile::exists(b.p(QString::fromLatin1(c) + QStringLiteral(" Classifica Mese di marzo 2024 con statistica.pdf"))))
            << c;
    // The ranking's pages, then the statistics on pages of their own.
    const QStringList p = pagine(b.p(QStringLiteral("3HB Classifica Mese di marzo 2024 con statistica.pdf")));
    ASSERT_GE(p.size(), 5);
    EXPECT_TRUE(p[0].contains(QStringLiteral("HB9ABX")));
    EXPECT_FALSE(p[0].contains(QStringLiteral("Statistica")));
    qsizetype prima = -1;
    for (qsizetype i = 0; i < p.size() && prima < 0; ++i)
        if (p[i].contains(QStringLiteral("Statistica"))) prima = i;
    ASSERT_GT(prima, 0);
    for (const char* t : {"Partecipazione per call area", "Log totali", "Qso totali", "Qrb DX", "Qso DX", "QRB totale",
                          "Call on air", "Call esteri", "Call italia", "Locatori", "Squares Totali", "Country Totali",
                          "1.234.567", "12345", "JN36DK"})
        EXPECT_TRUE(p[prima].contains(QString::fromUtf8(t))) << t;
    for (qsizetype i = prima; i < p.size(); ++i) EXPECT_FALSE(p[i].contains(QStringLiteral("HB9ABX")));
    EXPECT_TRUE(p.join(QString()).contains(QStringLiteral("Attività dai singoli squares")));
}

TEST_F(MeseConStatistiche, SenzaPdfPossibileNessunFileMaIlBloccoSi)
{
    b.opzioni.grafico = true;
    b.opzioni.pdfNonPossibile = true;
    ASSERT_TRUE(b.esegui().terminata);
    for (const char* c : {"1HB", "2HB", "3HB", "4HB"})
        EXPECT_FALSE(QFile::exists(b.p(QString::fromLatin1(c) + QStringLiteral(" Classifica Mese di marzo 2024 con statistica.pdf"))))
            << c;
}

TEST_F(MeseConStatistiche, FileMancanteOFiguraIllegibile)
{
    const QString python = pythonConOpenpyxl();
    if (python.isEmpty()) GTEST_SKIP() << "python3 with openpyxl missing";
    // 1296 MHz without its file; a 432 MHz file whose calls on air of HB3 are not a number.
    QFile::remove(fileStatisticaBanda(b.trofeo(), QStringLiteral("4HB")));
    QStringList righe432 = righeStatistica(QStringLiteral("3HB"));
    righe432.replaceInStrings(rigaCallOnAirArea(3, 13), etichettaCallOnAirArea(3) + QStringLiteral(" tredici"));
    scriviRighe(fileStatisticaBanda(b.trofeo(), QStringLiteral("3HB")), righe432);
    b.opzioni.grafico = true;
    const EsitoClassificaMensile esito = b.esegui();
    ASSERT_TRUE(esito.terminata);
    // The missing file says nothing; the unreadable figure names its line.
    ASSERT_EQ(b.p.ui.texts().size(), 2) << b.p.ui.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(b.p.ui.texts()[0], QStringLiteral(" errore imprevisto numero: 13 nella linea : 535 stat excel 3HB Contatta "
                                                 "l' autore del software_") + b.p.ctx.prg.versione.versione_puntata);
    EXPECT_FALSE(QFile::exists(b.p(QStringLiteral("4HB Classifica Mese di marzo 2024 con statistica.pdf"))));
    EXPECT_FALSE(QFile::exists(b.p(QStringLiteral("3HB Classifica Mese di marzo 2024 con statistica.pdf"))));
    EXPECT_TRUE(QFile::exists(b.p(QStringLiteral("2HB Classifica Mese di marzo 2024 con statistica.pdf"))));
    const QStringList righe = rileggiConPython(
        python,
        script(QStringLiteral(R"({"4HB-STAT": ["A2", "B10", "M13", "D10", "A18", "S2"], "4HB-TUTTO": ["S9"],
                                 "3HB-STAT": ["C6", "D6", "D8", "A2", "S2"], "3HB-TUTTO": []})")),
        b.cartellaMese());
    const QStringList attese = {
        // clang-format off
        "[3HB-TUTTO]",
        "print area ['$A$1:$R$45']",
        "breaks [10, 19, 34]",
        // The crosses of the banners: the combined sheet's own and those of the blocks it took.
        "pic from 1:0 to 2:0", "pic from 16:0 to 17:0", "pic from 1:10 to 2:10", "pic from 16:10 to 17:10",
        "pic from 1:19 to 2:19", "pic from 16:19 to 17:19", "pic from 1:34 to 2:34", "pic from 16:34 to 17:34",
        "[4HB-TUTTO]",
        "S9 NoneType None | fill - | Arial | General",
        "print area ['$A$1:$R$7']",
        "breaks []",
        "pic from 1:0 to 2:0", "pic from 16:0 to 17:0",
        "[3HB-STAT]",
        // The sheet stops where the figure failed, in the differences of row 6: the block is
        // neither moved nor copied.
        "C6 int 10 | fill - | Arial | General",
        "D6 NoneType None | fill - | Arial | General",
        "D8 str 'tredici' | fill - | Arial | General",
        "A2 str 'Category  3HB - 432  MHz - March 2024' | fill - | Arial | General",
        "S2 NoneType None | fill - | Arial | General",
        "print area ['$A$1:$R$13']",
        "breaks []",
        "[4HB-STAT]",
        "A2 str 'Category  4HB - 1K3  MHz - March 2024' | fill - | Arial | General",
        "B10 str 'Log totali' | fill - | Arial | General",
        "M13 str 'Country Totali' | fill - | Arial | General",
        "D10 NoneType None | fill - | Arial | General",
        "A18 NoneType None | fill - | Arial | General",
        "S2 NoneType None | fill - | Arial | General",
        "print area ['$A$1:$R$13']",
        "breaks []",
        // clang-format on
    };
    confrontaRighe(righe.mid(1), attese);
}

TEST(GraficoDeiLog, UnPassoCheFallisceSalvaLaCartellaEDiceLaLinea)
{
    BancoClassifica b;
    xl::Application app = xl::Application::create();
    xl::Workbook cartella = app.workbooks().add();
    OpzioniClassificaMensile opzioni;
    AmbienteStatistica a{app, cartella, b.p.ui, b.avanzamento, opzioni, b.trofeo(), b.p.path(),
                         QStringLiteral("MARZO 2024"), QStringLiteral("March 2024"), QStringLiteral("1.2.3")};
    // The data of a sheet that is not there: the chart stops at its source data.
    Macro_grafico1(a, QStringLiteral("'3HB-STAT'!$B$5:$J$8"));
    ASSERT_EQ(b.p.ui.texts().size(), 1);
    EXPECT_EQ(b.p.ui.texts()[0], QStringLiteral(" ERRORE GRAFICO. \r file non terminato per errore creazione grafico \r "
                                                "\r \r errore numero: 9 nella linea : 102 modulo grafico excel    ver_1.2.3"));
    const QStringList salvati = fileCheIniziano(b.p.path(), QStringLiteral("Grafico_Non_terminato_"));
    ASSERT_EQ(salvati.size(), 1);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Grafico_Non_terminato_\\d\\d_\\d\\d_\\d\\d\\.xlsx$"))
                    .match(salvati[0])
                    .hasMatch())
        << salvati[0].toStdString();
    EXPECT_EQ(cartella.name(), salvati[0]);
    // The chart added stays as far as it got.
    EXPECT_EQ(cartella.activeSheet().chartObjects().count(), 1);
    daConvertireConLibreOffice(b.p(salvati[0]));
}

// A measure, run by hand: the month's workbook of a large month (300 stations on 144 MHz,
// 150 on the other home bands) without and with the four statistics sheets, PDFs included.
TEST(VelocitaStatistiche, DISABLED_QuattroFogliDiStatistica)
{
    double tempi[2] = {0, 0};
    for (int conStatistiche = 0; conStatistiche < 2; ++conStatistiche) {
        BancoClassifica b;
        for (const auto& [codice, quante] : {std::pair{"2HB", 300}, std::pair{"1HB", 150}, std::pair{"3HB", 150},
                                             std::pair{"4HB", 150}})
            scriviClassifica(b.trofeo(), QString::fromLatin1(codice), kMeseProva, stazioni(QString::fromLatin1(codice), quante));
        scriviStatistiche(b.trofeo());
        b.opzioni.statistiche = conStatistiche == 1;
        b.opzioni.grafico = true;
        QElapsedTimer t;
        t.start();
        ASSERT_TRUE(b.esegui().terminata);
        tempi[conStatistiche] = t.elapsed() / 1000.0;
    }
    std::printf("workbook run: %.2f s without statistics, %.2f s with the four statistics sheets (+%.2f s)\n",
                tempi[0], tempi[1], tempi[1] - tempi[0]);
}

TEST(FileDiStatistica, QuelliDelloScenarioSonoQuelliDelloScrittore)
{
    // The scenario of the statistics sheets copies these files; they must stay what the
    // fixture writes. VELK_SCRIVI_DATI=1 writes them anew.
    const QString dati = QFileInfo(datiScenario()).absolutePath() + QStringLiteral("/../statistiche/Trofeo_VELK");
    for (const char* codice : {"1HB", "2HB", "3HB", "4HB"}) {
        const QString file = fileStatisticaBanda(dati, QString::fromLatin1(codice));
        if (qEnvironmentVariableIsSet("VELK_SCRIVI_DATI")) {
            QDir().mkpath(QFileInfo(file).absolutePath());
            ASSERT_EQ(scriviRighe(file, righeStatistica(QString::fromLatin1(codice))), 0);
        }
        QStringList righe;
        ASSERT_EQ(leggiRighe(file, righe), 0) << file.toStdString();
        EXPECT_EQ(righe, righeStatistica(QString::fromLatin1(codice))) << codice;
    }
}

// Each band's statistics are "not valid" as its own ranking is, whatever the band built last:
// a 76 GHz station without its bonus leaves every band valid, a 144 MHz one marks 144 MHz
// alone; on the statistics sheet and on the statistics page of the band's PDF alike.
TEST(StatisticheDiOgniBanda, NonValideComeLaLoroClassifica)
{
    if (!programmaPresente(QStringLiteral("pdftotext"))) GTEST_SKIP() << "poppler-utils missing";
    const QString python = pythonConOpenpyxl();
    if (python.isEmpty()) GTEST_SKIP() << "python3 with openpyxl missing";
    const struct {
        const char* senzaBonus;  // the ranking with one station line without its bonus
        const char* nonValida;   // the band whose statistics say so; none when empty
    } casi[] = {{"76H", ""}, {"2HB", "2HB"}};
    const QString avviso = QStringLiteral("Classifica non valida. Controlli/ bonus non eseguiti a qualche call");
    for (const auto& c : casi) {
        SCOPED_TRACE(c.senzaBonus);
        BancoClassifica b;
        scriviMeseDiProva(b.trofeo(), false);
        const QString senzaBonus = QString::fromLatin1(c.senzaBonus);
        // Station 2 of a band with power classes is of the low one.
        const QString classe = senzaBonus == QLatin1String("2HB") ? QStringLiteral("L") : QStringLiteral(" ");
        QStringList righe = stazioni(senzaBonus, 3);
        righe[1] = rigaStazione(QStringLiteral("HB9"), 2, classe, false);
        scriviClassifica(b.trofeo(), senzaBonus, kMeseProva, righe);
        if (senzaBonus != QLatin1String("76H"))
            scriviClassifica(b.trofeo(), QStringLiteral("76H"), kMeseProva, stazioni(QStringLiteral("76H"), 1));
        scriviStatistiche(b.trofeo());
        b.opzioni.statistiche = true;
        ASSERT_TRUE(b.esegui().terminata) << b.p.ui.texts().join(QLatin1Char('\n')).toStdString();
        const QStringList celle = rileggiConPython(
            python, script(QStringLiteral(R"({"1HB-STAT": ["S1"], "2HB-STAT": ["S1"], "3HB-STAT": ["S1"], "4HB-STAT": ["S1"]})")),
            b.cartellaMese());
        for (const char* banda : {"1HB", "2HB", "3HB", "4HB"}) {
            SCOPED_TRACE(banda);
            const bool attesa = qstrcmp(banda, c.nonValida) == 0;
            const qsizetype foglio = celle.indexOf(QStringLiteral("[%1-STAT]").arg(QLatin1String(banda)));
            ASSERT_GE(foglio, 0) << celle.join(QLatin1Char('\n')).toStdString();
            EXPECT_EQ(celle.value(foglio + 1).contains(avviso), attesa) << celle.value(foglio + 1).toStdString();
            const QStringList p = pagine(b.p(QLatin1String(banda) + QStringLiteral(" Classifica Mese di marzo 2024 con statistica.pdf")));
            ASSERT_FALSE(p.isEmpty());
            EXPECT_TRUE(p.last().contains(QStringLiteral("Partecipazione per call area")));
            EXPECT_EQ(p.last().simplified().contains(avviso), attesa) << p.last().toStdString();
        }
    }
}

// The statistics page of every band's PDF, with the logs chart, the squares table or neither
// under the map: the block whole on one portrait page, at the largest size that fits it, its
// figures of at least 6.2 points and every other word, the footer's too, of at least 5.5.
TEST(StatisticheDiOgniBanda, PaginaLeggibileEIntera)
{
    if (!programmaPresente(QStringLiteral("pdftotext"))) GTEST_SKIP() << "poppler-utils missing";
    const struct {
        const char* nome;
        bool grafico, testo;
    } casi[] = {{"chart", true, false}, {"table", false, true}, {"neither", false, false}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        BancoClassifica b;
        scriviStatistiche(b.trofeo());
        b.opzioni.statistiche = true;
        b.opzioni.grafico = c.grafico;
        b.opzioni.testo = c.testo;
        ASSERT_TRUE(b.esegui().terminata) << b.p.ui.texts().join(QLatin1Char('\n')).toStdString();
        for (const char* banda : {"1HB", "2HB", "3HB", "4HB"}) {
            SCOPED_TRACE(banda);
            const QString pdf = b.p(QLatin1String(banda) + QStringLiteral(" Classifica Mese di marzo 2024 con statistica.pdf"));
            const std::vector<PaginaPdf> pagine = leggiPaginePdf(pdf);
            ASSERT_FALSE(pagine.empty());
            std::vector<QString> testi;
            for (const PaginaPdf& p : pagine) {
                QStringList righe;
                for (const RigaPdf& r : p.righe) righe << r.testo();
                testi.push_back(righe.join(QLatin1Char('\n')));
            }
            // The block's first rows and its last one on the last page, none of it before.
            for (size_t i = 0; i + 1 < testi.size(); ++i) EXPECT_FALSE(testi[i].contains(QStringLiteral("Statistica"))) << i;
            for (const char* t : {"Statistica", "Partecipazione per call area", "Totali call Italia in aria"})
                EXPECT_TRUE(testi.back().contains(QLatin1String(t))) << t;
            const PaginaPdf& statistica = pagine.back();
            EXPECT_LT(statistica.larghezza, statistica.altezza);
            const QStringList difetti = difettiCorpoParole(statistica, 6.2, 5.5);
            EXPECT_TRUE(difetti.isEmpty()) << difetti.join(QLatin1Char('\n')).toStdString();
        }
    }
}
