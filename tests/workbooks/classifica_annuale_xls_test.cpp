// The annual workbooks as another program reads them back (python3-openpyxl): their sheets,
// every data cell against the sorted annual files, the formats of the annual sheets, the page
// heads and the combined sheets; their PDF copies read with the poppler tools.

#include <QDir>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <map>

#include "anno_generato.h"
#include "banco_classifica.h"
#include "cartella_programma.h"
#include "contest/riga_annuale.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "scoring/classifica_annuale.h"
#include "strumenti_esterni.h"
#include "workbooks/classifica_annuale_xls.h"
#include "workbooks/fogli_annuali.h"

namespace velk {
namespace {

using namespace test;

// Tests the export of the annual ranking workbooks by writing sorted annual files into the trophy
// folder, calling `esportaClassificaAnnuale`, and reading the result back from outside the
// program. The `CartellaAnnuale` fixture holds the shared state: the program folder `p` with its
// settings and captured messages, a recorder of progress calls, and the path of a Python with
// openpyxl. Each test writes its ranking files with `classifica` (or `sezioni`) first, then runs
// `esporta`, then queries the saved workbook. The queries run through the support script, either
// as `fatti` (per-sheet facts filtered by `fatto`) or as `check-workbook` (every data cell against
// the sorted files). The poppler tools count and render the PDF copies.
// `AvanzamentoAnnualeRegistrato` stands in for the progress display and keeps every call so tests
// can compare whole sequences.
class AvanzamentoAnnualeRegistrato : public AvanzamentoAnnuale {
public:
    // Appends each status text in order; `Microonde` joins them with '|' to check the full
    // sequence of steps.
    void stato(const QString& testo) override { stati << testo; }
    // The status colour is not recorded, so no test can check it.
    void sfondoStato(const QColor&) override {}
    // Every call is kept, so a test sees both how many times the maximum was set and to what
    // value, e.g. a single 6 for 144 MHz.
    void massimo(int valore) override { massimi.push_back(valore); }
    // Values are kept in call order, repeats included, so the trailing run of equal values at the
    // end of an export is checked too.
    void barra(int valore) override { barre.push_back(valore); }
    // Only the last elapsed-time text survives; tests check its prefix only.
    void tempo(const QString& testo) override { tempoTesto = testo; }

    QStringList stati;
    std::vector<int> massimi, barre;
    QString tempoTesto;
};

// Both query commands, `fatti` and `check-workbook`, are arguments to this one script, found
// through `dati` relative to the test data.
QString modello()
{
    return dati(QStringLiteral("../support/modello_annuale.py"));
}

// A sorted annual line of a station: rank, call, the month scores, the fields of the totals.
QString rigaOrdinata(int posizione, const QString& call, const std::map<int, int>& punti)
{
    // The line begins with the key built from the call; `RigaTagliata` shows "HB9ABC/P" coming
    // back as "HB9ABC" padded to 12 characters.
    QString r = annuale::chiaveCall(call);
    // Months 1 to kMesi: a month present in `punti` gets its score right-justified to six
    // characters, e.g. 999 becomes "   999"; an absent month gets the empty column.
    for (int k = 1; k <= annuale::kMesi; ++k)
        r += punti.count(k) ? annuale::colonnaPunti(QString::number(punti.at(k)).rightJustified(6)) : annuale::colonnaVuota();
    // The rank prefix goes in front and the totals are appended for the single-station layout; for
    // 12345 and 800 the split line shows 2 months and a total of 13145.
    return annuale::prefissoPosizione(posizione) + annuale::rigaConTotali(r, annuale::kSingoli);
}

// Fixture shared by every workbook test here; `CartellaSezioni` derives from it to reuse the
// folder, the export call and the fact queries.
class CartellaAnnuale : public ::testing::Test {
protected:
    // Runs before each test so every test starts from the same month, program version and folders.
    void SetUp() override
    {
        // The month set here is the one that appears in every expected file name, "a marzo 2024".
        p.meseAssegnato(QStringLiteral("MARZO 2024"));
        VariabiliPrg& prg = p.ctx.prg;
        // The English month text is the one the expected footers show as "Updated a : March 2024".
        prg.mese.mese_inglese = QStringLiteral("March 2024");
        prg.versione.numero_versione_excel = 16;
        indirizzoDelleProve(p);
        // The sections folder must exist before a sections export saves its workbook into it.
        QDir().mkpath(trofeo(QStringLiteral("Sezioni_DUNO")));
        // Empty when no suitable Python is found; most tests then skip, and some only skip their
        // workbook checks.
        python = pythonConOpenpyxl();
    }

    // With an empty `rel`, `unisci` gives the trophy folder itself, which is what
    // `fileClassificaAnnuale` takes as its root.
    QString trofeo(const QString& rel = {}) const { return unisci(p.ctx.prg.percorsi.cartella_trofeo, rel); }

    // An annual file of `n` stations, sorted, in its category's folder.
    void classifica(const QString& codice, const QString& variante, int n)
    {
        // Station i of category "2HB" is "2X001" for i = 1, with January 1000 - i and March 10 *
        // i. Station 1 thus has 999 and 10 over 2 months, total 1009, which is exactly what C5, P5
        // and R5 show in `FormatiDelFoglio`.
        QStringList righe;
        // With n = 0 the loop writes nothing, and the file is still created without lines;
        // `FileVuotoTieneIlSuoFoglio` relies on that.
        for (int i = 1; i <= n; ++i)
            righe << rigaOrdinata(i, codice.left(1) + QStringLiteral("X%1").arg(i, 3, 10, QLatin1Char('0')),
                                  {{1, 1000 - i}, {3, 10 * i}});
        // The file name comes from the same helper the export uses, so the export finds it for
        // this code and variant.
        ASSERT_EQ(scriviRighe(annuale::fileClassificaAnnuale(trofeo(), codice, variante), righe), 0);
    }

    bool esporta(EsportazioneAnnuale cosa, bool pdf = false)
    {
        // One request per call: `cosa` picks the band, the microwaves or the sections, and `pdf`
        // stands for the ticked PDF box.
        RichiestaEsportazioneAnnuale r;
        r.cosa = cosa;
        r.pdf = pdf;
        // Messages land in `p.ui`, and progress goes to `avanzamento`, which is never reset. Its
        // values therefore pile up over every export of a test, and progress checks are made right
        // after the first one.
        return esportaClassificaAnnuale(p.ctx.prg, p.ui, r, avanzamento);
    }

    // For "2HB" this gives "<trophy>/2HB/2HB Classifica Annuale a marzo 2024.xlsx", where the
    // band's workbook is saved.
    QString cartella(const QString& casa) const
    {
        return trofeo(casa + QLatin1Char('/') + casa + QStringLiteral(" Classifica Annuale a marzo 2024.xlsx"));
    }

    // `richiesta` is JSON mapping sheet names to the cells to describe; "{}" asks only for the
    // workbook-wide lines.
    QStringList fatti(const QString& xlsx, const QString& richiesta)
    {
        QString errore;
        // Anything written to the error stream fails the test. The output is still returned so the
        // remaining checks report what they can.
        const QString out = esegui(python, {modello(), QStringLiteral("fatti"), xlsx, richiesta}, &errore);
        EXPECT_TRUE(errore.isEmpty()) << errore.toStdString();
        // The first line lists the sheets in workbook order, the second names the active sheet,
        // and then one "[sheet]" section follows per requested sheet.
        return out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    // The line of `fatti` that starts with `inizio`, in the section of `foglio`.
    static QString fatto(const QStringList& f, const QString& foglio, const QString& inizio)
    {
        // A "[...]" line switches `dentro` on only for the wanted sheet, so an identical line
        // under another sheet is never returned; an empty string means not found.
        bool dentro = false;
        for (const QString& l : f) {
            // Callers pass prefixes ending in a space, so "A4 " cannot match the "A45 ..." line.
            if (l.startsWith(QLatin1Char('['))) dentro = l == QLatin1Char('[') + foglio + QLatin1Char(']');
            else if (dentro && l.startsWith(inizio)) return l;
        }
        return {};
    }

    // The program folder: its context holds the settings the export reads, `ui` collects the
    // messages, and `p(name)` and `p.path()` give paths inside it.
    CartellaProgramma p;
    // Filled by the export through the reference passed in `esporta`.
    AvanzamentoAnnualeRegistrato avanzamento;
    QString python;
};

// The splitting of sorted lines into sheet cells, checked without writing any workbook.
TEST(GrigliaAnnuale, RigaTagliata)
{
    // A portable call with scores only in January and December, to exercise the two ends of the
    // month columns.
    const QString piena = rigaOrdinata(7, QStringLiteral("HB9ABC/P"), {{1, 12345}, {12, 800}});
    // Row 5 gives rank 1 and row 9 gives rank 5, so the rank is the row minus 4: data starts on
    // row 5 under the headings on row 4.
    const QVariantList c = scomponi_riga_annuale(piena, 5);
    ASSERT_EQ(c.size(), kColonneAnnuali);
    // The rank comes from the row, not from the line's own.
    EXPECT_EQ(c[0].toDouble(), 1);
    EXPECT_EQ(c[1].toString(), QStringLiteral("HB9ABC      "));
    EXPECT_EQ(c[2].toString(), QStringLiteral(" 12345"));
    // A month without a score keeps its six blanks as text rather than becoming an empty cell.
    EXPECT_EQ(c[3].toString(), QStringLiteral("      "));
    EXPECT_EQ(c[13].toString(), QStringLiteral("   800"));
    // Columns 14 and 16 hold a single blank, and 15 holds the months count, 2 here, between them.
    EXPECT_EQ(c[14].toString(), QStringLiteral(" "));
    EXPECT_EQ(c[15].toString(), QStringLiteral(" 2 "));
    EXPECT_EQ(c[16].toString(), QStringLiteral(" "));
    // The total 13145 is 12345 plus 800.
    EXPECT_EQ(c[17].toString(), QStringLiteral("13145  "));
    // A blank line: its rank, empty texts, the two blank columns.
    const QVariantList vuota = scomponi_riga_annuale(QString(), 9);
    EXPECT_EQ(vuota[0].toDouble(), 5);
    for (int i : {1, 2, 13, 15, 17}) EXPECT_EQ(vuota[i].toString(), QString()) << i;
    EXPECT_EQ(vuota[14].toString(), QStringLiteral(" "));
    // A line that ends inside February: what there is of it, then empty fields.
    const QVariantList corta = scomponi_riga_annuale(piena.left(27), 6);
    EXPECT_EQ(corta[3].toString(), QStringLiteral("   "));
    EXPECT_EQ(corta[4].toString(), QString());
    EXPECT_EQ(corta[17].toString(), QString());
    // The section line, trimmed field by field.
    const QString sezione = QStringLiteral("1   Ticino              ") + QStringLiteral("1500    ") +
                            QString(88, QLatin1Char(' ')) + QStringLiteral(" 1    1500     1500");
    // Unlike the station split, section fields come back trimmed, e.g. "Ticino" and "1500".
    const QVariantList s = scomponi_riga_sezioni_annuale(sezione, 5);
    EXPECT_EQ(s[1].toString(), QStringLiteral("Ticino"));
    EXPECT_EQ(s[2].toString(), QStringLiteral("1500"));
    EXPECT_EQ(s[3].toString(), QString());
    EXPECT_EQ(s[15].toString(), QStringLiteral("1"));
    EXPECT_EQ(s[17].toString(), QStringLiteral("1500"));
}

// Sheet sets and active sheet for 144 MHz with and without power classes, then 50 MHz and 1296
// MHz.
TEST_F(CartellaAnnuale, FogliDiOgniCaso)
{
    if (python.isEmpty()) GTEST_SKIP() << "python3 with openpyxl missing";
    // Every file of 144 MHz: six sheets and the combined one, the workbook opens on the second.
    for (const char* c : {"2HB", "2EC"}) {
        classifica(c, {}, 3);
        classifica(c, QStringLiteral(" HI-Power"), 2);
        classifica(c, QStringLiteral(" LO-Power"), 1);
    }
    ASSERT_TRUE(esporta(EsportazioneAnnuale::Banda144));
    daConvertireConLibreOffice(cartella(QStringLiteral("2HB")));
    QStringList f = fatti(cartella(QStringLiteral("2HB")), QStringLiteral("{}"));
    // The sheets come in a fixed order, foreign category first, and the combined "-TUTTO" sheet
    // last.
    EXPECT_EQ(f.value(0), QStringLiteral("sheets 2EC-Annuale,2HB-Annuale,2HBL-Annuale,2HBH-Annuale,2ECH-Annuale,"
                                         "2ECL-Annuale,2HB-TUTTO"));
    EXPECT_EQ(f.value(1), QStringLiteral("active 2HB-Annuale"));
    // Besides the band folder, a copy of the workbook is also expected in the program folder.
    EXPECT_TRUE(esisteFile(p(QStringLiteral("2HB Classifica Annuale a marzo 2024.xlsx"))));
    EXPECT_EQ(p.ui.texts().last(), QStringLiteral(" Procedura terminata correttamente\r File salvato in  :") +
                                       trofeo(QStringLiteral("2HB")) +
                                       QStringLiteral("\r Nome file : 2HB Classifica Annuale a marzo 2024.xlsx"));
    // One maximum of 6; the bar then climbs from 0 to 5 and is set to 5 three more times while the
    // export finishes.
    EXPECT_EQ(avanzamento.massimi, std::vector<int>{6});
    EXPECT_EQ(avanzamento.barre, (std::vector<int>{0, 1, 2, 3, 4, 5, 5, 5, 5}));
    EXPECT_TRUE(avanzamento.tempoTesto.startsWith(QStringLiteral(" Elaborazione Effettuata in  ")));

    // The power classes missing, the foreign ones among them: their sheets go.
    for (const char* c : {"2HB", "2EC"})
        for (const char* v : {" HI-Power", " LO-Power"})
            ASSERT_EQ(cancellaFile(annuale::fileClassificaAnnuale(trofeo(), QLatin1String(c), QLatin1String(v))), 0);
    // Exporting again overwrites the same workbook, now without the four power class sheets.
    ASSERT_TRUE(esporta(EsportazioneAnnuale::Banda144));
    f = fatti(cartella(QStringLiteral("2HB")), QStringLiteral("{}"));
    EXPECT_EQ(f.value(0), QStringLiteral("sheets 2EC-Annuale,2HB-Annuale,2HB-TUTTO"));
    EXPECT_EQ(f.value(1), QStringLiteral("active 2HB-Annuale"));

    // 50 MHz without 1EC: saved, opening on the first sheet left, the sheet it names being gone.
    classifica(QStringLiteral("1HB"), {}, 4);
    ASSERT_TRUE(esporta(EsportazioneAnnuale::Banda50));
    f = fatti(cartella(QStringLiteral("1HB")), QStringLiteral("{}"));
    EXPECT_EQ(f.value(0), QStringLiteral("sheets 1HB-Annuale,1HB-TUTTO"));
    EXPECT_EQ(f.value(1), QStringLiteral("active 1HB-Annuale"));
    EXPECT_TRUE(p.ui.texts().last().startsWith(QStringLiteral(" Procedura terminata correttamente.\r \r File salvato in  :") +
                                               p.path()));

    // 1296 MHz without any annual file: nothing is saved, and the message names the band.
    p.ui.clear();
    EXPECT_FALSE(esporta(EsportazioneAnnuale::Banda1k3));
    EXPECT_FALSE(esisteFile(cartella(QStringLiteral("4HB"))));
    // A failed export for want of files leaves no fallback "Non_salvato_*" copy either.
    EXPECT_EQ(elencaFile(p.path(), QStringLiteral("Non_salvato_*")), QStringList());
    EXPECT_EQ(p.ui.texts(), QStringList{QStringLiteral(" Non c'è nessuna classifica annuale della banda 1296 MHz.\r "
                                                       "Esegui e ordina prima le classifiche annuali: nessun file è stato salvato.")});
}

TEST_F(CartellaAnnuale, OgniCellaComeIlModello)
{
    if (python.isEmpty()) GTEST_SKIP() << "python3 with openpyxl missing";
    // A generated year through the annual runs of 144 MHz, then its workbook.
    ASSERT_TRUE(anno144Generato(trofeo(), p.dir("annual"), 50));
    ASSERT_TRUE(esporta(EsportazioneAnnuale::Banda144));
    const QStringList fogli = {QStringLiteral("2HB-Annuale"),  QStringLiteral("2EC-Annuale"),
                               QStringLiteral("2HBL-Annuale"), QStringLiteral("2HBH-Annuale"),
                               QStringLiteral("2ECL-Annuale"), QStringLiteral("2ECH-Annuale")};
    QStringList argomenti = {modello(), QStringLiteral("check-workbook"), cartella(QStringLiteral("2HB"))};
    // The runs must come in the same order as `fogli`, because each sheet is paired with the file
    // of the run at its index.
    const std::vector<CorsaAnnuale> corse = corseAnnuali144();
    // The arguments end in pairs, sheet name followed by its sorted annual file, which the script
    // compares cell by cell.
    for (int i = 0; i < fogli.size(); ++i) argomenti << fogli[i] << fileAnnuale(corse[size_t(i)], trofeo());
    QString errore;
    const QString out = esegui(python, argomenti, &errore);
    // The script reports mismatches on its error stream; both streams are printed on failure.
    EXPECT_TRUE(errore.isEmpty()) << errore.toStdString() << out.toStdString();
}

TEST_F(CartellaAnnuale, FormatiDelFoglio)
{
    if (python.isEmpty()) GTEST_SKIP() << "python3 with openpyxl missing";
    // 36 home stations push one station past the first page.
    classifica(QStringLiteral("2HB"), {}, 36);
    // 71 foreign stations fill three pages: headings on rows 4, 45 and 86, a period of 41 rows.
    // Station 71 thus lands on row 87, the first data row of page 3.
    classifica(QStringLiteral("2EC"), {}, 71);
    ASSERT_TRUE(esporta(EsportazioneAnnuale::Banda144));
    daConvertireConLibreOffice(cartella(QStringLiteral("2HB")));
    // Only the cells named here get a line in the output; the sheet-wide lines (merges, widths,
    // breaks, and so on) come with each section.
    const QStringList f = fatti(cartella(QStringLiteral("2HB")),
                                QStringLiteral(R"({"2HB-Annuale": ["A1", "C1", "P1", "A2", "A3", "A4", "O4", "P4", "Q4",
                                                    "R4", "A5", "B5", "C5", "O5", "P5", "R5", "A42", "C42", "A45", "A46"],
                                                   "2EC-Annuale": ["A2", "A87"]})"));
    // Every line of `attese` is looked up in the home category's sheet.
    const QString h = QStringLiteral("2HB-Annuale");
    // Written by hand from the formats of the annual sheets.
    const QStringList attese = {
        "A1 NoneType None | Arial 8 theme:1 | fill FFF94739 | border thin,-,thin,thin | align center,- | General",
        "C1 str 'VE.L.K.  Coppa Attività Mensile   2024' | Arial 8 theme:1 | fill FFFFFF99 | border -,-,thin,thin | "
        "align center,center | General",
        "runs C1 'V' Arial 16 bi FF0000FF / 'E.L.K.' Arial 14 bi FF0000FF / '  Co' Arial 28 b FFFF0000 / 'ppa' Arial 14 b "
        "FF000000 / ' A' Arial 28 b FFFF0000 / 'ttività' Arial 14 b FF000000 / ' M' Arial 28 b FFFF0000 / 'ensile' Arial 14 "
        "b FF000000 / '  ' Arial 28 b FFFF0000 / ' ' Arial 28 b FF0000FF / '2024' Arial 14 bi FF0000FF",
        "P1 NoneType None | Arial 8 theme:1 | fill FFF94739 | border -,-,thin,thin | align center,- | General",
        "A2 str 'Category 2HB -  144 MHz   - Total annual ranking' | Arial 14 FF990033 | fill - | border thin,thin,thin,thin | "
        "align center,center | General",
        "runs A2 'Category' Arial 10 - FF990033 / ' 2HB -  144 MHz   - ' Arial 14 - FF990033 / 'Total annual ranking' Arial "
        "10 - FF990033",
        "A3 str 'Info VeLK: gare@example.net' | Arial 10 theme:1 | fill - | border thin,thin,thin,thin | align "
        "center,center | General",
        "A4 str 'n°' | Arial 8 theme:1 | fill FFFFE699 | border thin,thin,thin,thin | align center,center | General",
        // The blank columns hold a single blank; the months column stands without verticals.
        "O4 str ' ' | Arial 8 theme:1 | fill FFFFE699 | border thin,-,thin,thin | align center,center | General",
        "P4 str 'Months' | Arial 8 theme:1 | fill FFFFE699 | border -,-,thin,thin | align center,center | General",
        "Q4 str ' ' | Arial 8 theme:1 | fill FFFFE699 | border -,thin,thin,thin | align center,center | General",
        "R4 str 'Total Score' | Arial 8 theme:1 | fill FFFFE699 | border thin,thin,thin,thin | align center,center | General",
        "A5 int 1 | Arial 8 theme:1 | fill - | border thin,thin,thin,hair | align center,- | General",
        "B5 str '2X001       ' | Arial 8 theme:1 | fill - | border thin,thin,thin,hair | align left,- | General",
        "C5 int 999 | Arial 8 theme:1 | fill - | border thin,thin,thin,hair | align right,- | #,##0",
        "O5 str ' ' | Arial 8 theme:1 | fill - | border thin,-,thin,hair | align center,- | #,##0",
        "P5 int 2 | Arial 8 theme:1 | fill - | border -,-,thin,hair | align center,- | #,##0",
        "R5 int 1009 | Arial 8 theme:1 | fill FFFCD5B4 | border thin,thin,thin,hair | align right,- | #,##0",
        // The 36th station opens page 2 under a copy of the title block.
        "A42 NoneType None | Arial 8 theme:1 | fill FFF94739 | border thin,-,thin,thin | align center,- | General",
        "C42 str 'VE.L.K.  Coppa Attività Mensile   2024' | Arial 8 theme:1 | fill FFFFFF99 | border -,-,thin,thin | "
        "align center,center | General",
        "A45 str 'n°' | Arial 8 theme:1 | fill FFFFE699 | border thin,thin,thin,thin | align center,center | General",
        // The last station closes the table with a thin line.
        "A46 int 36 | Arial 8 theme:1 | fill - | border thin,thin,thin,thin | align center,- | General",
        "merges A2:R2 A3:R3 A43:R43 A44:R44 C1:O1 C42:O42",
        "widths A=4 B=12 C=9 D=9 E=9 F=9 G=9 H=9 I=9 J=9 K=9 L=9 M=9 N=9 O=3 P=6 Q=4 R=12 S=6 T=6 U=6 V=6 W=6 X=6 Y=6 Z=6 AA=-",
        "heights 1=50.0 2=25.0 3=18.0 4=15.0 5=13.0 450=13.0 451=13.0",
        "breaks [42]",
        // The bottom margin leaves the footer half a centimetre of its own above its margin.
        "margins 0.0000 0.0000 0.5906 0.5118 0.3150 0.3150",
        "page landscape centred True None gridlines False",
        "footer [VELK 2024 - 1.2.3] [ Updated a : March 2024] [pag. &P di &N]",
        "headings [4, 45]",
        // The crosses over the red fields, pictures anchored to their cells, and their copies
        // with the heads of page 2.
        "pictures Cross 1@B1 Cross 2@Q1 Cross 3@B42 Cross 4@Q42"};
    // The lookup key is the first word, e.g. "A1 ". For "runs" lines it is the first two words,
    // because "runs C1" and "runs A2" share the first word.
    for (const QString& a : attese) {
        const QString chiave = a.section(QLatin1Char(' '), 0, a.startsWith(QLatin1String("runs")) ? 1 : 0) + QLatin1Char(' ');
        EXPECT_EQ(fatto(f, h, chiave), a);
    }
    // Two pages of heads for 71 stations; the foreign sheet's title row grey.
    EXPECT_EQ(fatto(f, QStringLiteral("2EC-Annuale"), QStringLiteral("headings ")), QStringLiteral("headings [4, 45, 86]"));
    EXPECT_EQ(fatto(f, QStringLiteral("2EC-Annuale"), QStringLiteral("breaks ")), QStringLiteral("breaks [42, 83]"));
    EXPECT_EQ(fatto(f, QStringLiteral("2EC-Annuale"), QStringLiteral("A87 ")),
              QStringLiteral("A87 int 71 | Arial 8 theme:1 | fill - | border thin,thin,thin,thin | align center,- | General"));
    // Only the fill is checked: the foreign sheet's title row is grey where the home one is not.
    EXPECT_TRUE(fatto(f, QStringLiteral("2EC-Annuale"), QStringLiteral("A2 ")).contains(QStringLiteral("fill FFD9D9D9")));
}

TEST_F(CartellaAnnuale, PagineSoloPerLeStazioniCheSeguono)
{
    if (python.isEmpty()) GTEST_SKIP() << "python3 with openpyxl missing";
    // 34 and 35 stations fit on the first page: no second page of headings only.
    classifica(QStringLiteral("4HB"), {}, 35);
    classifica(QStringLiteral("4EC"), {}, 34);
    ASSERT_TRUE(esporta(EsportazioneAnnuale::Banda1k3));
    // Empty cell lists still return the sheet-wide lines of both sheets.
    const QStringList f = fatti(cartella(QStringLiteral("4HB")), QStringLiteral(R"({"4HB-Annuale": [], "4EC-Annuale": []})"));
    for (const char* foglio : {"4HB-Annuale", "4EC-Annuale"}) {
        EXPECT_EQ(fatto(f, QLatin1String(foglio), QStringLiteral("headings ")), QStringLiteral("headings [4]")) << foglio;
        EXPECT_EQ(fatto(f, QLatin1String(foglio), QStringLiteral("breaks ")), QStringLiteral("breaks []")) << foglio;
    }
}

TEST_F(CartellaAnnuale, Microonde)
{
    if (python.isEmpty()) GTEST_SKIP() << "python3 with openpyxl missing";
    // The microwaves: their two category sheets, no combined sheet and no PDF copy even with
    // the box ticked; the workbook opens on its first sheet.
    classifica(QStringLiteral("5HB"), {}, 3);
    classifica(QStringLiteral("5EC"), {}, 2);
    // The PDF box is ticked here, yet no PDF may appear anywhere.
    ASSERT_TRUE(esporta(EsportazioneAnnuale::Microonde, true));
    const QStringList f = fatti(cartella(QStringLiteral("5HB")), QStringLiteral(R"({"5HB-Annuale": ["A2", "B7"]})"));
    // Two sheets only: no combined sheet and no power class sheets survive.
    EXPECT_EQ(f.value(0), QStringLiteral("sheets 5EC-Annuale,5HB-Annuale"));
    EXPECT_EQ(f.value(1), QStringLiteral("active 5EC-Annuale"));
    EXPECT_TRUE(fatto(f, QStringLiteral("5HB-Annuale"), QStringLiteral("A2 "))
                    .startsWith(QStringLiteral("A2 str 'Category 5HB 2,3 GHz & Up - Annual ranking'")));
    // Row 7 is the third station, "5X003", padded to 12 characters.
    EXPECT_TRUE(fatto(f, QStringLiteral("5HB-Annuale"), QStringLiteral("B7 ")).startsWith(QStringLiteral("B7 str '5X003       '")));
    EXPECT_TRUE(esisteFile(p(QStringLiteral("5HB Classifica Annuale a marzo 2024.xlsx"))));
    EXPECT_EQ(elencaFile(trofeo(QStringLiteral("5HB")), QStringLiteral("*.pdf")), QStringList());
    EXPECT_EQ(elencaFile(p.path(), QStringLiteral("*.pdf")), QStringList());
    // This message has "in : " with a single blank, unlike the bands' "in  :".
    EXPECT_EQ(p.ui.texts().last(), QStringLiteral(" Procedura terminata correttamente\r File salvato in : ") +
                                       trofeo(QStringLiteral("5HB")) +
                                       QStringLiteral("\r Nome file : 5HB Classifica Annuale a marzo 2024.xlsx"));
    EXPECT_EQ(avanzamento.massimi, std::vector<int>{4});
    EXPECT_EQ(avanzamento.barre, (std::vector<int>{0, 1, 2, 3, 4, 4}));
    // The status texts show every step in turn, including the two power classes and the removal of
    // empty sheets, each followed by its done text.
    EXPECT_EQ(avanzamento.stati.join(QLatin1Char('|')),
              QStringLiteral(" inizio conversione ...... | 5EC in corso.....| 5EC Fatto.| 5HB in corso.....| 5HB Fatto| 5 L "
                             "in corso.....| 5HB L Fatto| 5 H in corso.....| 5 H Fatto| Eliminazione fogli vuoti in corso....| "
                             "Eliminazione fogli vuoti| "));
}

TEST_F(CartellaAnnuale, FileVuotoTieneIlSuoFoglio)
{
    if (python.isEmpty()) GTEST_SKIP() << "python3 with openpyxl missing";
    // A ranking file without lines is not a missing one: its sheet stays, with its title
    // block, headings and formats, and no ranking row.
    classifica(QStringLiteral("4HB"), {}, 0);
    classifica(QStringLiteral("4EC"), {}, 2);
    ASSERT_TRUE(esporta(EsportazioneAnnuale::Banda1k3));
    const QStringList f =
        fatti(cartella(QStringLiteral("4HB")), QStringLiteral(R"({"4HB-Annuale": ["A2", "A4", "R4", "A5", "B5"]})"));
    // The empty category keeps its sheet, and the combined sheet is still made.
    EXPECT_EQ(f.value(0), QStringLiteral("sheets 4EC-Annuale,4HB-Annuale,4HB-TUTTO"));
    const QString h = QStringLiteral("4HB-Annuale");
    EXPECT_TRUE(fatto(f, h, QStringLiteral("A2 ")).startsWith(QStringLiteral("A2 str 'Category 4HB -  1296 MHz  - Annual ranking'")));
    EXPECT_TRUE(fatto(f, h, QStringLiteral("A4 ")).startsWith(QStringLiteral("A4 str 'n°'")));
    EXPECT_TRUE(fatto(f, h, QStringLiteral("R4 ")).startsWith(QStringLiteral("R4 str 'Total Score'")));
    // Row 5, the first data row, stays empty.
    EXPECT_TRUE(fatto(f, h, QStringLiteral("A5 ")).startsWith(QStringLiteral("A5 NoneType None")));
    EXPECT_TRUE(fatto(f, h, QStringLiteral("B5 ")).startsWith(QStringLiteral("B5 NoneType None")));
    EXPECT_EQ(fatto(f, h, QStringLiteral("headings ")), QStringLiteral("headings [4]"));
    // Only the two crosses of the first page's title block: no second page was started.
    EXPECT_EQ(fatto(f, h, QStringLiteral("pictures ")), QStringLiteral("pictures Cross 1@B1 Cross 2@Q1"));
}

// The blocks of the combined sheet: which sheets, from which row, where, under which breaks.
TEST_F(CartellaAnnuale, BlocchiDelFoglioCombinato)
{
    if (python.isEmpty()) GTEST_SKIP() << "python3 with openpyxl missing";
    // One layout of the combined sheet: which files exist and how long they are, and the heading
    // rows and breaks expected.
    struct Caso {
        const char* nome;
        EsportazioneAnnuale cosa;
        const char* banda;
        // Keys are "HB", "HBH", "HBL", "EC", "ECH", "ECL"; a value of 0 writes a file without
        // lines.
        std::map<QString, int> stazioni;  // a sheet not named: its file is missing
        QString titoli;  // the rows of the blocks' headings on the combined sheet
        QString interruzioni;
        // Only the 50 MHz case checks the pictures.
        QString disegni = {};  // the crosses the blocks carried; not looked at when empty
    };
    // Each case's name sums up the rule it exercises; the heading and break rows are the exact
    // positions the combined sheet must give.
    const Caso casi[] = {
        {"the home low power from its row 2 (high power of 19 rows, N 19), with a break (N 20); the foreign low power "
         "from its row 1 two rows down",
         EsportazioneAnnuale::Banda432, "3",
         {{"HB", 5}, {"HBH", 12}, {"HBL", 13}, {"EC", 4}, {"ECH", 3}, {"ECL", 5}},
         "headings [4, 16, 34, 54, 65, 76]", "breaks [13, 32, 51, 62]"},
        {"the home low power from its row 1 (N 20), without a break (N 19); the foreign pair short: its low power "
         "from its row 3",
         EsportazioneAnnuale::Banda432, "3",
         {{"HB", 5}, {"HBH", 13}, {"HBL", 12}, {"EC", 4}, {"ECH", 3}, {"ECL", 1}},
         "headings [4, 16, 36, 55, 66, 75]", "breaks [13, 52, 63]"},
        {"the same at 144 MHz: the foreign low power from its row 2", EsportazioneAnnuale::Banda144, "2",
         {{"HB", 5}, {"HBH", 13}, {"HBL", 12}, {"EC", 4}, {"ECH", 3}, {"ECL", 1}},
         "headings [4, 16, 36, 55, 66, 76]", "breaks [13, 52, 63]"},
        {"no home category: the foreign one from row 1, no break above it", EsportazioneAnnuale::Banda432, "3",
         {{"HBH", 3}, {"EC", 4}, {"ECH", 3}, {"ECL", 13}},
         "headings [4, 15, 26]", "breaks [12, 23]"},
        {"no foreign category: the home blocks only; the high power missing prints no page, and the low "
         "power, short, follows the home category from its row 2 without a break",
         EsportazioneAnnuale::Banda432, "3", {{"HB", 5}, {"HBL", 2}, {"ECH", 2}},
         "headings [4, 15]", "breaks []"},
        {"a foreign category without a station, its power classes too: none of them prints",
         EsportazioneAnnuale::Banda432, "3", {{"HB", 5}, {"HBH", 3}, {"HBL", 2}, {"EC", 0}, {"ECH", 0}, {"ECL", 0}},
         "headings [4, 16, 25]", "breaks [13]"},
        {"the foreign high power missing: the low power follows the foreign category", EsportazioneAnnuale::Banda432, "3",
         {{"HB", 1}, {"HBH", 1}, {"HBL", 1}, {"EC", 1}, {"ECL", 1}},
         "headings [4, 12, 19, 27, 34]", "breaks [9, 24]"},
        {"50 MHz: the home and then the foreign category under a break", EsportazioneAnnuale::Banda50, "1",
         {{"HB", 2}, {"EC", 3}}, "headings [4, 13]", "breaks [10]",
         "pictures Cross 1@B1 Cross 2@Q1 Cross 3@B10 Cross 4@Q10"},
    };
    // The cases run one after another in the same folder, so each one rewrites or deletes all six
    // files and none of them inherits the last case's files.
    for (const Caso& c : casi) {
        const QString b = QLatin1String(c.banda);
        const std::pair<const char*, const char*> file[] = {
            {"HB", ""}, {"HBH", " HI-Power"}, {"HBL", " LO-Power"}, {"EC", ""}, {"ECH", " HI-Power"}, {"ECL", " LO-Power"}};
        for (const auto& [k, v] : file) {
            // The band digit plus the first two letters of the key: "HBH" on 432 MHz gives code
            // "3HB" with variant " HI-Power".
            const QString codice = b + QLatin1String(k).left(2);
            const QString variante = QLatin1String(v);
            const auto n = c.stazioni.find(QLatin1String(k));
            if (n != c.stazioni.end()) classifica(codice, variante, n->second);
            else cancellaFile(annuale::fileClassificaAnnuale(trofeo(), codice, variante));
        }
        ASSERT_TRUE(esporta(c.cosa)) << c.nome;
        const QString tutto = b + QStringLiteral("HB-TUTTO");
        // Only the combined sheet is asked for, e.g. "3HB-TUTTO".
        const QStringList f = fatti(cartella(b + QStringLiteral("HB")), QStringLiteral("{\"%1\": []}").arg(tutto));
        EXPECT_EQ(fatto(f, tutto, QStringLiteral("headings ")), c.titoli) << c.nome;
        EXPECT_EQ(fatto(f, tutto, QStringLiteral("breaks ")), c.interruzioni) << c.nome;
        if (!c.disegni.isEmpty()) {
            EXPECT_EQ(fatto(f, tutto, QStringLiteral("pictures ")), c.disegni) << c.nome;
        }
    }
}

// A year without any foreign station on 432 MHz: the annual runs of 3EC find no month in the
// store and write their files without a line. The workbook keeps their sheets, but the
// combined sheet and its PDF show the home category's pages alone.
TEST_F(CartellaAnnuale, NessunaPaginaPerUnaCategoriaSenzaStazioni)
{
    // Needs only the poppler tools; the Python part at the end is optional.
    if (!programmaPresente(QStringLiteral("pdftotext")) || !programmaPresente(QStringLiteral("pdfinfo")))
        GTEST_SKIP() << "poppler-utils missing";
    // The home category with both power classes, all short enough to keep few pages.
    classifica(QStringLiteral("3HB"), {}, 5);
    classifica(QStringLiteral("3HB"), QStringLiteral(" HI-Power"), 2);
    classifica(QStringLiteral("3HB"), QStringLiteral(" LO-Power"), 3);
    const QByteArray radice = qgetenv("VELK_ANNUAL_ROOT");
    // The annual runs read their months from the store named by this variable; pointing it at an
    // empty folder leaves 3EC with no month.
    qputenv("VELK_ANNUAL_ROOT", p(QStringLiteral("deposito_vuoto")).toUtf8());
    // The year folder is made inside the empty store, so the runs have a place to look and find
    // nothing in it.
    QDir().mkpath(cartellaAnnuale(QStringLiteral("2024")));
    for (const CorsaAnnuale& c : {corsaEstera(QStringLiteral("3EC")), corsaPotenza(QStringLiteral("3EC"), true),
                                  corsaPotenza(QStringLiteral("3EC"), false)}) {
        // Each 3EC run must still complete, and its sort must report no error, leaving files
        // without lines.
        ASSERT_TRUE(classificaAnnuale(c, trofeo(), QStringLiteral("2024")).completata);
        ASSERT_EQ(ordinaClassificaAnnuale(fileAnnuale(c, trofeo()), annuale::kSingoli).errore, 0);
    }
    // The previous value is put back so later tests read the usual store.
    qputenv("VELK_ANNUAL_ROOT", radice);
    // On failure, every captured message is printed.
    ASSERT_TRUE(esporta(EsportazioneAnnuale::Banda432, true)) << p.ui.texts().join('\n').toStdString();

    const QString pdf = trofeo(QStringLiteral("3HB/3HB Classifica Annuale a marzo 2024.pdf"));
    // pdftotext separates pages with form feeds, so the split gives one text per page.
    const QStringList pagine = testoPdf(pdf).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    // The home category, then its high power under its break; the short low power follows it.
    EXPECT_EQ(paginePdf(pdf), 2);
    EXPECT_EQ(pagine.size(), 2);
    for (const QString& pagina : pagine) {
        EXPECT_TRUE(pagina.contains(QLatin1String("Category 3HB"))) << pagina.toStdString();
        EXPECT_FALSE(pagina.contains(QLatin1String("3EC"))) << pagina.toStdString();
    }
    // Without Python the sheet check is skipped, but the PDF checks above have already run.
    if (python.isEmpty()) return;
    const QStringList f = fatti(cartella(QStringLiteral("3HB")), QStringLiteral(R"({"3HB-TUTTO": []})"));
    // The empty 3EC sheets stay in the workbook even though the combined sheet shows nothing of
    // them.
    EXPECT_EQ(f.value(0), QStringLiteral("sheets 3EC-Annuale,3HB-Annuale,3HBL-Annuale,3HBH-Annuale,3ECH-Annuale,"
                                         "3ECL-Annuale,3HB-TUTTO"));
}

// The red fields of a page picture, each with the share of white inside it: its cross.
struct Campo {
    // The bounding box of one red region, including whatever it encloses.
    QRect riquadro;
    // The share of near-white pixels in the box, from 0 to 1.
    double bianco;
};
// Finds the red title fields on a rendered page by filling each connected red region from its
// first unseen pixel.
std::vector<Campo> campiRossi(const QImage& pagina)
{
    // Colour bands chosen to catch the fields' red and not the red letters of the banner.
    const auto rosso = [&](int x, int y) {
        const QColor c = pagina.pixelColor(x, y);
        // The fields' red (249, 71, 57), not the banner's red letters.
        return c.red() > 230 && c.green() > 50 && c.green() < 95 && c.blue() > 35 && c.blue() < 80;
    };
    std::vector<Campo> campi;
    // One mark per pixel, indexed y * width + x, so each pixel starts at most one region.
    std::vector<char> visto(size_t(pagina.width() * pagina.height()), 0);
    for (int y = 0; y < pagina.height(); ++y)
        for (int x = 0; x < pagina.width(); ++x) {
            if (visto[size_t(y * pagina.width() + x)] || !rosso(x, y)) continue;
            // The field and what it encloses: its bounding box.
            QRect r(x, y, 1, 1);
            // An explicit stack instead of recursion, so a large field cannot run out of call
            // depth.
            std::vector<QPoint> pila{{x, y}};
            visto[size_t(y * pagina.width() + x)] = 1;
            while (!pila.empty()) {
                const QPoint q = pila.back();
                pila.pop_back();
                r = r.united(QRect(q, QSize(1, 1)));
                // Only the four direct neighbours are followed, so regions touching at a corner
                // stay apart.
                for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint n = q + d;
                    if (n.x() < 0 || n.y() < 0 || n.x() >= pagina.width() || n.y() >= pagina.height()) continue;
                    char& v = visto[size_t(n.y() * pagina.width() + n.x())];
                    if (v || !rosso(n.x(), n.y())) continue;
                    v = 1;
                    pila.push_back(n);
                }
            }
            // Regions 20 pixels wide or less, or 10 high or less, are dropped, so specks and thin
            // lines do not count as fields.
            if (r.width() <= 20 || r.height() <= 10) continue;
            int bianchi = 0;
            for (int yy = r.top(); yy <= r.bottom(); ++yy)
                for (int xx = r.left(); xx <= r.right(); ++xx) bianchi += pagina.pixelColor(xx, yy).lightness() > 240;
            // For example, a 40 × 20 box with 80 white pixels gets 80 / 800 = 0.1.
            campi.push_back({r, double(bianchi) / (r.width() * r.height())});
        }
    return campi;
}

TEST_F(CartellaAnnuale, CopiePdf)
{
    if (!programmaPresente(QStringLiteral("pdfinfo")) || !programmaPresente(QStringLiteral("pdftoppm")))
        GTEST_SKIP() << "poppler-utils missing";
    // 40 home stations need two pages; 10 foreign ones add a third after the break.
    classifica(QStringLiteral("2HB"), {}, 40);
    classifica(QStringLiteral("2EC"), {}, 10);
    ASSERT_TRUE(esporta(EsportazioneAnnuale::Banda144, true));
    const QString nome = QStringLiteral("2HB Classifica Annuale a marzo 2024.pdf");
    // Both copies, in the band folder and in the program folder, must exist with three pages each.
    for (const QString& pdf : {trofeo(QStringLiteral("2HB/") + nome), p(nome)}) {
        ASSERT_TRUE(esisteFile(pdf)) << pdf.toStdString();
        // The home category's 40 rows on two pages (41 rows are more than a landscape page
        // holds at the rows' heights: the printer cuts), the foreign category under its break.
        EXPECT_EQ(paginePdf(pdf), 3);
    }
    // Every page holds a title block: its two red fields, each with the white of its cross.
    const QString immagini = p(QStringLiteral("pagine"));
    QDir().mkpath(immagini);
    // Rendered at 40 dpi to PNG files named from the prefix "p", one per page; the low resolution
    // is enough for the colour test.
    esegui(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-png"),
                                        trofeo(QStringLiteral("2HB/") + nome), unisci(immagini, QStringLiteral("p"))});
    const QStringList pagine = elencaFile(immagini, QStringLiteral("*.png"));
    ASSERT_EQ(pagine.size(), 3);
    for (const QString& f : pagine) {
        const std::vector<Campo> campi = campiRossi(QImage(unisci(immagini, f)));
        QString dove;
        for (const Campo& c : campi)
            dove += QStringLiteral(" %1,%2 %3x%4").arg(c.riquadro.x()).arg(c.riquadro.y()).arg(c.riquadro.width()).arg(c.riquadro.height());
        // Exactly two red fields per page, i.e. a title block on each; the box list is printed to
        // help on failure.
        ASSERT_EQ(campi.size(), 2u) << f.toStdString() << dove.toStdString();
        // More than 5% white inside each field stands for its cross being drawn.
        for (const Campo& c : campi) EXPECT_GT(c.bianco, 0.05) << f.toStdString();
    }
    // Unticked: no copy.
    ASSERT_EQ(cancellaFile(p(nome)), 0);
    ASSERT_TRUE(esporta(EsportazioneAnnuale::Banda144, false));
    EXPECT_FALSE(esisteFile(p(nome)));
}

// A band without any annual file, the PDF box ticked: nothing to copy, so no PDF is tried;
// the one message says that there is no ranking.
TEST_F(CartellaAnnuale, SenzaClassificheNessunaCopiaPdf)
{
    // Each band with its home code and the band text the message must contain.
    const struct {
        EsportazioneAnnuale cosa;
        const char* casa;
        const char* banda;
    } bande[] = {{EsportazioneAnnuale::Banda50, "1HB", "50 MHz"},
                 {EsportazioneAnnuale::Banda144, "2HB", "144 MHz"},
                 {EsportazioneAnnuale::Banda432, "3HB", "432 MHz"},
                 {EsportazioneAnnuale::Banda1k3, "4HB", "1296 MHz"}};
    for (const auto& b : bande) {
        SCOPED_TRACE(b.banda);
        // Cleared per band so that exactly one message is expected each time.
        p.ui.clear();
        // With no annual files the export fails even though the PDF box is ticked.
        EXPECT_FALSE(esporta(b.cosa, true));
        EXPECT_EQ(p.ui.texts(), QStringList{QStringLiteral(" Non c'è nessuna classifica annuale della banda ") +
                                            QLatin1String(b.banda) +
                                            QStringLiteral(".\r Esegui e ordina prima le classifiche annuali: nessun "
                                                           "file è stato salvato.")});
        const QString pdf = QLatin1String(b.casa) + QStringLiteral(" Classifica Annuale a marzo 2024.pdf");
        EXPECT_FALSE(esisteFile(p(pdf)));
        // No PDF exists in either place for the band.
        EXPECT_FALSE(esisteFile(trofeo(QLatin1String(b.casa) + QLatin1Char('/') + pdf)));
    }
}

TEST_F(CartellaAnnuale, PdfNonScrivibile)
{
    // A folder stands where the band folder's PDF copy goes: named, and the rest goes on.
    classifica(QStringLiteral("4HB"), {}, 3);
    // A directory made at the PDF's exact path makes writing that file impossible.
    const QString pdf = trofeo(QStringLiteral("4HB/4HB Classifica Annuale a marzo 2024.pdf"));
    QDir().mkpath(pdf);
    ASSERT_TRUE(esporta(EsportazioneAnnuale::Banda1k3, true));
    // Two messages: the PDF error, then the normal end.
    ASSERT_EQ(p.ui.texts().size(), 2);
    // The message starts with the text and the path of the copy it could not write.
    EXPECT_TRUE(p.ui.texts()[0].startsWith(QStringLiteral(" Non è stato possibile scrivere la copia PDF della classifica "
                                                          "annuale:\r ") + pdf))
        << p.ui.texts()[0].toStdString();
    EXPECT_TRUE(p.ui.texts()[1].startsWith(QStringLiteral(" Procedura terminata correttamente")));
    // The workbook and the program folder's PDF are still written.
    EXPECT_TRUE(esisteFile(cartella(QStringLiteral("4HB"))));
    EXPECT_TRUE(esisteFile(p(QStringLiteral("4HB Classifica Annuale a marzo 2024.pdf"))));
}

TEST_F(CartellaAnnuale, UnGuastoSalvaIlLavoroFatto)
{
    // A category folder that is a file: the 144 MHz ranking cannot be read.
    classifica(QStringLiteral("2EC"), {}, 3);
    // The 2HB folder is removed and replaced by a plain file of the same name, so nothing can be
    // read from or saved to it.
    QDir(trofeo(QStringLiteral("2HB"))).removeRecursively();
    ASSERT_EQ(scriviRighe(trofeo(QStringLiteral("2HB")), {QStringLiteral("x")}), 0);
    EXPECT_FALSE(esporta(EsportazioneAnnuale::Banda144));
    ASSERT_EQ(p.ui.texts().size(), 1);
    const QString m = p.ui.texts()[0];
    // The error message carries an error number, a line number and a file, followed by the saved
    // copy.
    EXPECT_TRUE(m.startsWith(QStringLiteral(" errore imprevisto numero: 76 nella linea : 170 101 excel  144 mhz Contatta "
                                            "l' autore del software_1.2.3\r File : ")))
        << m.toStdString();
    EXPECT_TRUE(m.contains(QStringLiteral("\r Interrotto alla riga 170.")));
    // The work done is saved in the program folder under a "Non_salvato_" name, and the message
    // names that file.
    const QStringList salvati = elencaFile(p.path(), QStringLiteral("Non_salvato_*.xlsx"));
    ASSERT_EQ(salvati.size(), 1);
    EXPECT_TRUE(m.contains(salvati[0]));
}

}  // namespace
}  // namespace velk

namespace velk {
namespace {

// Reuses the annual fixture for the sections workbook, which has a single sheet saved in
// "Sezioni_DUNO".
class CartellaSezioni : public CartellaAnnuale {
protected:
    // Sections exports differ from the bands only in `cosa`.
    bool esportaSezioni(bool pdf) { return esporta(EsportazioneAnnuale::Sezioni, pdf); }
    QString cartellaSezioni() const
    {
        return trofeo(QStringLiteral("Sezioni_DUNO/Sezioni DUNO annuale a marzo 2024.xlsx"));
    }
    // Every data cell of the section sheet against the sorted section ranking, by the model.
    void celleComeIlModello()
    {
        QString errore;
        esegui(python,
               {modello(), QStringLiteral("check-workbook"), cartellaSezioni(), QStringLiteral("Sezioni - DUNO"),
                annuale::fileSezioniAnnuale(trofeo()), QStringLiteral("--sezioni")},
               &errore);
        EXPECT_TRUE(errore.isEmpty()) << errore.toStdString();
    }
    // A sorted section ranking of `n` sections, each with points in January and March.
    void sezioni(int n)
    {
        // Section i is named "Sezione i" in 20 characters, with January 1000 - i and March 5.
        // Section 1 thus has 999 and 5; other months are empty.
        QStringList righe;
        for (int i = 1; i <= n; ++i) {
            QString r = QStringLiteral("Sezione %1").arg(i).leftJustified(20);
            for (int k = 1; k <= annuale::kMesi; ++k)
                r += k == 1 ? annuale::colonnaPunti(QString::number(1000 - i)) : k == 3 ? annuale::colonnaPunti(QStringLiteral("5"))
                                                                                     : annuale::colonnaVuota();
            // Totals are appended for the sections layout, and the rank prefix goes in front.
            righe << annuale::prefissoPosizione(i) + annuale::rigaConTotali(r, annuale::kSezioni);
        }
        // With n = 0 the file exists without lines.
        ASSERT_EQ(scriviRighe(annuale::fileSezioniAnnuale(trofeo()), righe), 0);
    }
};

TEST_F(CartellaSezioni, FoglioDelleSezioni)
{
    if (python.isEmpty()) GTEST_SKIP() << "python3 with openpyxl missing";
    // A prepared sorted sections file is copied in, so the expected values are known in advance.
    ASSERT_EQ(copiaFile(dati(QStringLiteral("annuale/Sezioni DUNO Annuale ordinata.txt")),
                        annuale::fileSezioniAnnuale(trofeo())),
              0);
    ASSERT_TRUE(esportaSezioni(false));
    daConvertireConLibreOffice(cartellaSezioni());
    // The sections message says "Nome del file" where the bands say "Nome file".
    EXPECT_EQ(p.ui.texts().last(), QStringLiteral(" Procedura terminata correttamente\r File salvato in  :") +
                                       trofeo(QStringLiteral("Sezioni_DUNO")) +
                                       QStringLiteral("\r Nome del file    : Sezioni DUNO annuale a marzo 2024.xlsx"));
    const QString s = QStringLiteral("Sezioni - DUNO");
    const QStringList f = fatti(cartellaSezioni(), QStringLiteral(R"({"Sezioni - DUNO": ["A2", "A3", "B4", "C4", "P4",
        "A5", "B5", "C5", "D5", "E5", "P5", "R5", "B9", "D9", "P9", "R9", "A38"]})"));
    const QStringList attese = {
        "sheets Sezioni - DUNO",
        "A2 str 'Annual Ranking of DUNO Sections' | Rockwell 18 FF00B050 | fill - | border thin,thin,thin,thin | align "
        "center,center | General",
        "A3 str ' ' | Comic Sans MS 18 b FF0000FF | fill FFFFFF99 | border thin,thin,thin,thin | align center,center | General",
        "B4 str 'Sezione' | Arial 8 theme:1 | fill FFFCD5B4 | border thin,thin,thin,thin | align center,center | General",
        "C4 str 'January ' | Arial 8 theme:1 | fill FFFCD5B4 | border thin,thin,thin,thin | align center,center | General",
        "P4 str 'Months ' | Arial 8 theme:1 | fill FFFCD5B4 | border -,-,thin,thin | align center,center | General",
        "A5 int 1 | Arial 8 theme:1 | fill - | border thin,thin,thin,hair | align center,- | General",
        "B5 str 'Ticino' | Arial 8 theme:1 | fill - | border thin,thin,thin,hair | align left,- | General",
        // January's copy was missing: an empty cell.
        "C5 NoneType None | Arial 8 theme:1 | fill - | border thin,thin,thin,hair | align right,- | #,##0",
        "D5 int 1500 | Arial 8 theme:1 | fill - | border thin,thin,thin,hair | align right,- | #,##0",
        "E5 int 700 | Arial 8 theme:1 | fill - | border thin,thin,thin,hair | align right,- | #,##0",
        "P5 int 2 | Arial 8 theme:1 | fill - | border -,-,thin,hair | align center,- | #,##0",
        "R5 int 2200 | Arial 8 theme:1 | fill FFFCD5B4 | border thin,thin,thin,hair | align right,- | #,##0",
        "B9 str 'Zurigo' | Arial 8 theme:1 | fill - | border thin,thin,hair,thin | align left,- | General",
        "D9 int 1 | Arial 8 theme:1 | fill - | border thin,thin,hair,thin | align right,- | #,##0",
        "P9 int 1 | Arial 8 theme:1 | fill - | border -,-,hair,thin | align center,- | #,##0",
        "R9 int 3 | Arial 8 theme:1 | fill FFFCD5B4 | border thin,thin,hair,thin | align right,- | #,##0",
        "A38 str 'DUNO sections and amateur radio clubs' | Arial 8 theme:1 | fill - | border -,-,-,thin | align "
        "center,center | General",
        "merges A2:R2 A38:R38 A3:R3 C1:O1",
        "widths A=4 B=22 C=9 D=9 E=9 F=9 G=9 H=9 I=9 J=9 K=9 L=9 M=9 N=9 O=3 P=7 Q=3 R=12 S=6 T=6 U=6 V=6 W=6 X=6 Y=6 Z=6 AA=-",
        "heights 1=50.0 2=30.0 3=10.0 4=15.0 5=13.0 450=None 451=None",
        "breaks []",
        "footer [VELK 2024 - 1.2.3] [ Updated a : March 2024] [pag. &P di &N]",
        "pictures Cross 1@B1 Cross 2@Q1"};
    // The key is the first word plus a blank; the "sheets" line is not in any section, so it is
    // read from the first output line.
    for (const QString& a : attese) {
        const QString chiave = a.section(QLatin1Char(' '), 0, 0) + QLatin1Char(' ');
        EXPECT_EQ(a.startsWith(QLatin1String("sheets")) ? f.value(0) : fatto(f, s, chiave), a);
    }
    // After the formats, every data cell is compared with the copied file.
    celleComeIlModello();
    // No PDF box, so no PDF copy in the program folder.
    EXPECT_FALSE(esisteFile(p(QStringLiteral("Sezioni DUNO annuale a marzo 2024.pdf"))));
}

TEST_F(CartellaSezioni, MoltiSezioniENotaSottoLaTabella)
{
    if (python.isEmpty()) GTEST_SKIP() << "python3 with openpyxl missing";
    // 40 sections: the footnote two rows under the last, pushed down with it by the head of
    // page 2; the PDF copies with the box ticked.
    sezioni(40);
    ASSERT_TRUE(esportaSezioni(true));
    const QString s = QStringLiteral("Sezioni - DUNO");
    const QStringList f = fatti(cartellaSezioni(), QStringLiteral(R"({"Sezioni - DUNO": ["A38", "A46", "A50", "A52"]})"));
    EXPECT_EQ(fatto(f, s, QStringLiteral("A38 ")).left(10), QStringLiteral("A38 int 34"));
    EXPECT_EQ(fatto(f, s, QStringLiteral("A52 ")),
              QStringLiteral("A52 str 'DUNO sections and amateur radio clubs' | Arial 8 theme:1 | fill - | border -,-,-,thin | "
                             "align center,center | General"));
    EXPECT_EQ(fatto(f, s, QStringLiteral("headings ")), QStringLiteral("headings [4, 45]"));
    EXPECT_EQ(fatto(f, s, QStringLiteral("breaks ")), QStringLiteral("breaks [42]"));
    celleComeIlModello();
    // With the box ticked, both PDF copies are written.
    EXPECT_TRUE(esisteFile(trofeo(QStringLiteral("Sezioni_DUNO/Sezioni DUNO annuale a marzo 2024.pdf"))));
    EXPECT_TRUE(esisteFile(p(QStringLiteral("Sezioni DUNO annuale a marzo 2024.pdf"))));
}

TEST_F(CartellaSezioni, ClassificaSenzaRighe)
{
    if (python.isEmpty()) GTEST_SKIP() << "python3 with openpyxl missing";
    // An annual section file without lines: the title rows, the headings and the footnote
    // on row 38, no section row.
    sezioni(0);
    ASSERT_TRUE(esportaSezioni(false));
    EXPECT_TRUE(p.ui.texts().last().startsWith(QStringLiteral(" Procedura terminata correttamente")));
    const QString s = QStringLiteral("Sezioni - DUNO");
    const QStringList f = fatti(cartellaSezioni(), QStringLiteral(R"({"Sezioni - DUNO": ["A2", "B4", "A5", "A38"]})"));
    EXPECT_TRUE(fatto(f, s, QStringLiteral("A2 ")).startsWith(QStringLiteral("A2 str 'Annual Ranking of DUNO Sections'")));
    EXPECT_TRUE(fatto(f, s, QStringLiteral("B4 ")).startsWith(QStringLiteral("B4 str 'Sezione'")));
    EXPECT_TRUE(fatto(f, s, QStringLiteral("A5 ")).startsWith(QStringLiteral("A5 NoneType None")));
    EXPECT_TRUE(fatto(f, s, QStringLiteral("A38 "))
                    .startsWith(QStringLiteral("A38 str 'DUNO sections and amateur radio clubs'")));
    // A single heading row: no page is added for missing sections.
    EXPECT_EQ(fatto(f, s, QStringLiteral("headings ")), QStringLiteral("headings [4]"));
}

TEST_F(CartellaSezioni, SenzaClassificaUnFoglioVuoto)
{
    // Without the annual section file: the empty sheet, its two PDF copies when the box is
    // ticked, and the normal message.
    for (const bool pdf : {false, true}) {
        SCOPED_TRACE(pdf ? "PDF" : "no PDF");
        p.ui.clear();
        ASSERT_TRUE(esportaSezioni(pdf));
        // Exactly one message: the missing file is not reported as an error.
        ASSERT_EQ(p.ui.texts().size(), 1) << p.ui.texts().join('\n').toStdString();
        EXPECT_TRUE(p.ui.texts().last().startsWith(QStringLiteral(" Procedura terminata correttamente")));
        for (const QString& copia : {trofeo(QStringLiteral("Sezioni_DUNO/Sezioni DUNO annuale a marzo 2024.pdf")),
                                     p(QStringLiteral("Sezioni DUNO annuale a marzo 2024.pdf"))})
            EXPECT_EQ(esisteFile(copia), pdf) << copia.toStdString();
        if (python.isEmpty()) continue;
        const QStringList f = fatti(cartellaSezioni(), QStringLiteral(R"({"Sezioni - DUNO": ["A2", "A4"]})"));
        EXPECT_EQ(f.value(0), QStringLiteral("sheets Sezioni - DUNO"));
        // The sheet is really empty: even the title row has no value.
        EXPECT_TRUE(fatto(f, QStringLiteral("Sezioni - DUNO"), QStringLiteral("A2 ")).startsWith(QStringLiteral("A2 NoneType None")));
        // An empty list after "pictures ": no crosses on the empty sheet.
        EXPECT_EQ(fatto(f, QStringLiteral("Sezioni - DUNO"), QStringLiteral("pictures ")), QStringLiteral("pictures "));
    }
}

}  // namespace
}  // namespace velk
