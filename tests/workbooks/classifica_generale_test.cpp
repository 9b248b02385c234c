// The month's general workbook, without its window: the copy that keeps every single sheet
// and the saved workbook read back by another program, the power-class files, and the ways
// the build ends early.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "banco_classifica.h"
#include "contest/nomi_file.h"
#include "contest/riga_classifica.h"
#include "disco_piccolo.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/spreadsheet/spreadsheet.h"
#include "rilettura.h"
#include "strumenti_esterni.h"
#include "workbooks/classifica_generale.h"
#include "workbooks/righe_foglio.h"

using namespace velk;
using namespace velk::test;

namespace {

class AvanzamentoRegistratoGenerale : public AvanzamentoGenerale {
public:
    void stato(const QString& testo) override { stati << testo; }
    void barra(int valore) override { barre.push_back(valore); }
    void tempo(const QString& testo) override { tempoTesto = testo; }
    void copiata(const QString& chiave) override { copiate << chiave; }
    void pronta(const QString& chiave, const QString& testo) override
    {
        if (chiave == guasto) throw xl::SpreadsheetError(numeroGuasto, QStringLiteral("failing step"));
        pronte << chiave + QLatin1Char('=') + testo;
    }
    void banda(const QString& chiave, bool presente, const QString& testo) override
    {
        bande << chiave + (presente ? QLatin1Char('+') : QLatin1Char('-')) + testo;
    }

    QStringList stati;
    std::vector<int> barre;
    QString tempoTesto;
    QStringList copiate, pronte, bande;
    QString guasto;  // the mark whose step fails, to see a failure inside the combined sheets
    int numeroGuasto = xl::errors::objectNotSet;
};

struct BancoGenerale {
    explicit BancoGenerale(bool meseDiProva = true)
    {
        meseDelleProve(p);
        QDir().mkpath(trofeo());
        if (meseDiProva) scriviMeseDiProva(trofeo());
    }
    EsitoClassificaGenerale esegui()
    {
        esito = creaClassificaGenerale(p.ctx.prg, p.ui, opzioni, avanzamento);
        return esito;
    }
    QString trofeo() const { return p.ctx.prg.percorsi.cartella_trofeo; }
    void classifica(const char* codice, const QStringList& righe) const
    {
        scriviClassifica(trofeo(), QString::fromLatin1(codice), kMeseProva, righe);
    }
    void togli(const char* codice) const { QFile::remove(fileClassificaMensile(trofeo(), QString::fromLatin1(codice), kMeseProva)); }
    QString cartella() const { return p(QStringLiteral("VELK Classifica Generale Mese di marzo 2024.xlsx")); }
    QString temporaneo() const { return p(esito.temporaneo); }
    void conserva(const QString& nome) const
    {
        const QString c = cartellaDaConservare();
        if (c.isEmpty()) return;
        QFile::copy(temporaneo(), c + QStringLiteral("/") + nome + QStringLiteral("-temporaneo.xlsx"));
        QFile::copy(cartella(), c + QStringLiteral("/") + nome + QStringLiteral(".xlsx"));
    }

    CartellaProgramma p;
    OpzioniClassificaGenerale opzioni;
    AvanzamentoRegistratoGenerale avanzamento;
    EsitoClassificaGenerale esito;
};

// The lines of `righe` between "[foglio]" and the next sheet.
QStringList foglio(const QStringList& righe, const QString& nome)
{
    QStringList out;
    bool dentro = false;
    for (const QString& r : righe) {
        if (r.startsWith(QLatin1Char('['))) dentro = r == QLatin1Char('[') + nome + QLatin1Char(']');
        else if (dentro) out << r;
    }
    return out;
}

// The first line of `righe` that starts with `inizio`.
QString riga(const QStringList& righe, const QString& inizio)
{
    for (const QString& r : righe)
        if (r.startsWith(inizio)) return r;
    return QStringLiteral("(no line %1)").arg(inizio);
}

const QString kPiano = QStringLiteral(
    "sheets 1HB-50M,1EC-50M,2HB-144,2EC-144,3HB-432,3EC-432,4HB-1K3,4EC-1K3,5HB-Single,5HB-MESE,5HB-23H,5HB-57H,"
    "5HB-10H,5HB-24H,5HB-47H,5HB-76H,2HB-HL,2HB-L,3HB-HL,3HB-L,2EC-HL,2EC-L,3EC-HL,3EC-L");

#define SALTA_SENZA_PYTHON() \
    if (pythonConOpenpyxl().isEmpty()) GTEST_SKIP() << "python3 with openpyxl missing"

}  // namespace

// ---- the single sheets, as the temporary copy keeps them --------------------------------------------------

TEST(ClassificaGenerale, IFogliSingoliRilettiDaUnAltroProgramma)
{
    SALTA_SENZA_PYTHON();
    BancoGenerale b;
    b.classifica("2HB", stazioni(QStringLiteral("2HB"), 130));
    b.classifica("57H", stazioni(QStringLiteral("57H"), 2));
    ASSERT_TRUE(b.esegui().terminata) << b.p.ui.texts().join('\n').toStdString();
    b.conserva(QStringLiteral("generale"));
    daConvertireConLibreOffice(b.temporaneo());
    const QStringList righe = rileggiCartella(
        b.temporaneo(),
        QStringLiteral(R"({"2HB-144": ["A1", "D1", "P1", "A2", "A3", "A4", "R4", "A5", "B5", "C5", "D5", "E5", "F5",
                                        "G5", "H5", "I5", "J5", "K5", "L5", "M5", "N5", "O5", "P5", "Q5", "R5", "A64",
                                        "G65", "A66", "A67", "A69", "A70", "A71", "G131", "A133", "A136", "A137"],
                           "1EC-50M": ["A2", "A3", "A4", "G7"],
                           "5HB-23H": ["A2", "A3", "A4"],
                           "5HB-57H": ["A2", "A3", "A4"],
                           "2HB-HL": ["A3"], "3HB-HL": ["A3"]})"),
        QStringLiteral(R"({"2HB-144": [1, 2, 3, 4, 5, 67, 70, 250, 251]})"));
    ASSERT_FALSE(righe.isEmpty());
    EXPECT_EQ(righe[0], kPiano);

    // Written by hand from the layout of the general workbook's ranking sheets: the 2HB
    // ranking of 130 stations in pages of 60 with the header rows copied and the legend.
    const QString bordi = QStringLiteral("border thin,thin,thin,hair");
    const auto r5 = [&](const char* cella, const char* valore, const char* allinea, const char* formato) {
        return QString::fromUtf8(cella) + QLatin1Char(' ') + QString::fromUtf8(valore) +
               QStringLiteral(" | Arial 8 theme:1 | fill - | ") + bordi + QStringLiteral(" | align ") +
               QString::fromUtf8(allinea) + QStringLiteral(",- | ") + QString::fromUtf8(formato);
    };
    // From F to R the cells shrink what is wider than their column, never printing "#####";
    // so does the call in B.
    const auto n5 = [&](const char* cella, const char* valore, const char* allinea) {
        return QString::fromUtf8(cella) + QLatin1Char(' ') + QString::fromUtf8(valore) +
               QStringLiteral(" | Arial 8 theme:1 | fill - | ") + bordi + QStringLiteral(" | align ") +
               QString::fromUtf8(allinea) + QStringLiteral(",- shrink | #,##0");
    };
    const QString titolo2HB =
        QStringLiteral("A3 str 'Category  2HB - 144 MHz - March 2024' | Arial 14 FFFF0000 | fill FFFFFF66 | border "
                       "thin,thin,thin,thin | align center,center | General");
    const QStringList attese2HB = {
        // clang-format off
        "A1 NoneType None | Arial 8 theme:1 | fill FFF94739 | border thin,-,thin,thin | align center,center | General",
        "D1 str 'VE.L.K.  Coppa Attività Mensile   2024' | Arial 8 theme:1 | fill FFFFFF99 | border -,-,thin,thin | align center,center | General",
        "P1 NoneType None | Arial 8 theme:1 | fill FFF94739 | border -,-,thin,thin | align center,center | General",
        "A2 str 'Info VeLK: gare@example.net' | Arial 10 theme:1 | fill - | border thin,thin,thin,thin | align center,center | General",
        titolo2HB,
        "A4 str 'n°' | Arial 8 theme:1 | fill - | border thin,thin,thin,thin | align center,center wrap | General",
        "R4 str 'Total Month' | Arial 8 theme:1 | fill - | border thin,thin,thin,thin | align center,center wrap | General",
        r5("A5", "int 1", "center", "General"),
        r5("B5", "str 'HB9ABX      '", "-", "General").replace(QStringLiteral(",- |"), QStringLiteral(",- shrink |")),
        r5("C5", "str 'JN47PO'", "-", "General"),
        r5("D5", "str 'ZH'", "center", "General"),
        r5("E5", "str '4x17el yagi         '", "-", "General"),
        n5("F5", "int 199003", "-"),
        n5("G5", "str 'OK1KIR     '", "-"),
        n5("H5", "int 734", "-"),
        n5("I5", "int 750", "center"),
        n5("J5", "str 'H '", "center"),
        n5("K5", "int 299", "-"),
        n5("L5", "int 189010", "-"),
        n5("M5", "int 2", "center"),
        n5("N5", "int 1234", "center"),
        n5("O5", "int 187776", "right"),
        n5("P5", "int 3", "center"),
        n5("Q5", "int 1500", "-"),
        "R5 int 189276 | Arial 8 theme:1 | fill FFFFFFFF | border thin,thin,thin,hair | align -,- shrink | #,##0",
        "A64 int 60 | Arial 8 theme:1 | fill - | border thin,thin,hair,thin | align center,- | General",
        // The legend's row was inserted with the formats of the scores above; the legend keeps
        // its size, spilling into the empty cells beside it.
        "G65 str ' ( * = QSO Error )' | Arial 8 theme:1 | fill - | border -,-,thin,- | align -,- | #,##0",
        "A66 NoneType None | Arial 8 theme:1 | fill - | border -,-,-,thin | align center,- | General",
        "A67 NoneType None | Arial 8 theme:1 | fill FFF94739 | border thin,-,thin,thin | align center,center | General",
        "A69 str 'Category  2HB - 144 MHz - March 2024' | Arial 14 FFFF0000 | fill FFFFFF66 | border thin,thin,thin,thin | align center,center | General",
        "A70 str 'n°' | Arial 8 theme:1 | fill - | border thin,thin,thin,thin | align center,center wrap | General",
        "A71 int 61 | Arial 8 theme:1 | fill - | border thin,thin,thin,hair | align center,- | General",
        "G131 str ' ( * = QSO Error )' | Arial 8 theme:1 | fill - | border -,-,thin,- | align -,- | #,##0",
        "A133 NoneType None | Arial 8 theme:1 | fill FFF94739 | border thin,-,thin,thin | align center,center | General",
        "A136 str 'n°' | Arial 8 theme:1 | fill - | border thin,thin,thin,thin | align center,center wrap | General",
        "A137 int 121 | Arial 8 theme:1 | fill - | border thin,thin,thin,hair | align center,- | General",
        "runs D1 'V' Arial 16 bi FF0000FF / 'E.L.K.' Arial 14 bi FF0000FF / '  Co' Arial 28 b FFFF0000 / "
            "'ppa' Arial 14 b FF000000 / ' A' Arial 28 b FFFF0000 / 'ttività' Arial 14 b FF000000 / "
            "' M' Arial 28 b FFFF0000 / 'ensile' Arial 14 b FF000000 / '  ' Arial 28 b FFFF0000 / "
            "' ' Arial 28 b FF0000FF / '2024' Arial 14 bi FF0000FF",
        "merges A134:R134 A135:R135 A2:R2 A3:R3 A68:R68 A69:R69 D133:O133 D1:O1 D67:O67",
        // Rows 5 to 250 are 11.25 high, and the 18 rows inserted by the page blocks push them on.
        "heights 1=50.0 2=25.0 3=27.0 4=22.0 5=11.25 67=50.0 70=22.0 250=11.25 251=11.25",
        "print area None",
        "breaks [66, 132]",
        // The footer has half a centimetre of its own above its margin, below the table.
        "margins 0.0000 0.0000 0.5906 0.5118 0.3150 0.3150",
        "page portrait zoom 78 centred True None gridlines False",
        "footer [VELK 2024 - 1.2.3] [ Data contest = 2024.03.05] [pag. &P di &N]",
        // clang-format on
    };
    // The crosses of the banner are pictures anchored in the cells of their corners: the
    // copies of the header rows carry their own.
    QStringList fogli2HB = foglio(righe, QStringLiteral("2HB-144"));
    QStringList croci;
    for (const QString& r : fogli2HB)
        if (r.startsWith(QLatin1String("picture "))) croci << r.section(QLatin1Char(' '), 3, 3);
    fogli2HB.removeIf([](const QString& r) { return r.startsWith(QLatin1String("picture ")); });
    confrontaRighe(fogli2HB, attese2HB);
    EXPECT_EQ(croci, (QStringList{"B1", "Q1", "B67", "Q67", "B133", "Q133"}));

    const QStringList ec = foglio(righe, QStringLiteral("1EC-50M"));
    EXPECT_EQ(riga(ec, QStringLiteral("A3 ")),
              QStringLiteral("A3 str 'Category  1EC - 50  MHz - March 2024' | Arial 10 FF0000FF | fill FFD9D9D9 | border "
                             "thin,thin,thin,thin | align center,center | General"));
    EXPECT_EQ(riga(ec, QStringLiteral("A4 ")),
              QStringLiteral("A4 str 'n°' | Arial 8 theme:1 | fill FFFFFFFF | border thin,thin,thin,thin | align "
                             "center,center wrap | General"));
    EXPECT_TRUE(riga(ec, QStringLiteral("G7 ")).startsWith(QStringLiteral("G7 str ' ( * = QSO Error )'")));
    EXPECT_TRUE(riga(ec, QStringLiteral("footer")).contains(QStringLiteral("[ Data contest = 2024.??.??]")));
    // The bands: the title yellow over a white headings row, 2,3 GHz with the categories'
    // title rows, 5,7 GHz with the microwave ones (its own fill of row 4 is painted over).
    for (const char* banda : {"5HB-23H", "5HB-57H"}) {
        const QStringList f = foglio(righe, QString::fromLatin1(banda));
        EXPECT_TRUE(riga(f, QStringLiteral("A3 ")).contains(QStringLiteral("| Arial 14 FFFF0000 | fill FFFFFF66 |")))
            << banda << riga(f, QStringLiteral("A3 ")).toStdString();
        EXPECT_TRUE(riga(f, QStringLiteral("A4 ")).contains(QStringLiteral("| fill FFFFFFFF |"))) << banda;
        EXPECT_TRUE(riga(f, QStringLiteral("A2 ")).contains(QStringLiteral("'Info VeLK: "))) << banda;
    }
    // Each power-class pair has its own category's contest date in its footer.
    EXPECT_TRUE(riga(foglio(righe, QStringLiteral("2HB-HL")), QStringLiteral("footer")).contains(QStringLiteral("[ Data contest = 2024.03.05]")));
    EXPECT_TRUE(riga(foglio(righe, QStringLiteral("3HB-HL")), QStringLiteral("footer")).contains(QStringLiteral("[ Data contest = 2024.??.??]")));
    EXPECT_TRUE(riga(foglio(righe, QStringLiteral("5HB-57H")), QStringLiteral("A3 "))
                    .contains(QStringLiteral("'Category  5HB - 5,7 GHz - March 2024'")));

    // The low-power stations follow the high-power ones on "2HB-HL", from their title row,
    // two empty rows below.
    const QStringList hl = rileggiColonna(b.temporaneo(), QStringLiteral("2HB-HL"), QStringLiteral("A"));
    EXPECT_EQ(hl.mid(0, 4), (QStringList{"2 'Info VeLK: gare@example.net'",
                                         "3 'Category    - 2HB 144 MHz High Power  - March 2024'", "4 'n°'", "5 1"}));
    EXPECT_TRUE(hl.contains(QStringLiteral("69 65")));
    EXPECT_TRUE(hl.contains(QStringLiteral("72 'Category    - 2HB 144 MHz Low Power  - March 2024'")));
    EXPECT_TRUE(hl.contains(QStringLiteral("74 1")));
    EXPECT_EQ(hl.last(), QStringLiteral("138 65"));

    // The power-class files hold the ranking's lines of their class, as they stand.
    QStringList classifica;
    ASSERT_EQ(leggiRighe(fileClassificaMensile(b.trofeo(), QStringLiteral("2HB"), kMeseProva), classifica), 0);
    for (const auto& [parola, classe] : {std::pair{"HI-Power", 'H'}, std::pair{"LO-Power", 'L'}}) {
        QByteArray attesi;
        for (const QString& r : classifica.mid(1))
            if (r.at(121) == QLatin1Char(classe)) attesi += r.toLatin1() + "\r\n";
        QByteArray letti;
        ASSERT_EQ(leggiByte(fileSottoclassifica(b.trofeo(), QStringLiteral("2HB"), QString::fromLatin1(parola), kMeseProva), letti), 0);
        EXPECT_EQ(letti, attesi) << parola;
        EXPECT_EQ(letti.count("\r\n"), 65);
    }
}

TEST(ClassificaGenerale, ValiditaDiOgniCategoria)
{
    SALTA_SENZA_PYTHON();
    BancoGenerale b;
    QStringList hb = stazioni(QStringLiteral("1HB"), 3);
    hb[1] = rigaStazione(QStringLiteral("HB9"), 2, QStringLiteral(" "), false);  // checks not done: 90-102 blank
    b.classifica("1HB", hb);
    // A header with blanks where the checks go, and a line without its bonus columns: the
    // home categories test the checks only.
    QStringList hb2 = stazioni(QStringLiteral("2HB"), 2);
    hb2[0].chop(20);
    scriviRighe(fileClassificaMensile(b.trofeo(), QStringLiteral("2HB"), kMeseProva),
                QStringList{QString(130, QLatin1Char(' '))} + hb2);
    QStringList ec2 = stazioni(QStringLiteral("2EC"), 2);
    ec2[1].chop(1);  // 141 characters
    b.classifica("2EC", ec2);
    QStringList ec3 = stazioni(QStringLiteral("3EC"), 2);
    ec3[0] += QLatin1Char(' ');  // 143
    b.classifica("3EC", ec3);
    b.classifica("4EC", stazioni(QStringLiteral("4EC"), 2));
    QStringList hb4 = stazioni(QStringLiteral("4HB"), 2);
    hb4[1] = rigaStazione(QStringLiteral("HB9"), 2, QStringLiteral(" "), false);
    b.classifica("4HB", hb4);
    ASSERT_TRUE(b.esegui().terminata) << b.p.ui.texts().join('\n').toStdString();

    const struct {
        const char* codice;
        const char* foglio;
        const char* avviso;  // null: valid
    } casi[] = {
        {"1HB", "1HB-50M", " Classifica non valida al fine del trofeo VELK "},
        {"1EC", "1EC-50M", nullptr},
        {"2HB", "2HB-144", nullptr},
        {"2EC", "2EC-144", " Classifica non valida al fine del trofeo VELK "},
        {"3HB", "3HB-432", nullptr},
        {"3EC", "3EC-432", " classifica non valida al fine del trofeo VELK "},
        {"4HB", "4HB-1K3", " Classifica non valida al fine del trofeo VELK "},
        {"4EC", "4EC-1K3", nullptr},
    };
    QString celle = QStringLiteral("{");
    for (const auto& c : casi) celle += QStringLiteral("\"%1\": [\"A1\", \"A2\"], ").arg(QString::fromLatin1(c.foglio));
    for (const char* f : {"2HB-HL", "2EC-HL", "2EC-L", "3EC-HL"}) celle += QStringLiteral("\"%1\": [\"A1\"], ").arg(QString::fromLatin1(f));
    celle += QLatin1Char('}');
    const QStringList righe = rileggiCartella(b.temporaneo(), celle);
    const QString avvisoRiga1 = QStringLiteral("' Classifica non valida. Controlli/Bonus non eseguiti a qualche call '");
    for (const auto& c : casi) {
        const QString codice = QString::fromLatin1(c.codice);
        const QStringList f = foglio(righe, QString::fromLatin1(c.foglio));
        EXPECT_EQ(b.p.ctx.prg.mese.classifica_incompleta[codice], c.avviso ? 1 : 0) << c.codice;
        EXPECT_EQ(riga(f, QStringLiteral("A1 ")).contains(avvisoRiga1), c.avviso != nullptr) << c.codice;
        const QString a2 = riga(f, QStringLiteral("A2 "));
        if (c.avviso) EXPECT_TRUE(a2.startsWith(QStringLiteral("A2 str '") + QString::fromLatin1(c.avviso) + QLatin1Char('\''))) << a2.toStdString();
        else EXPECT_TRUE(a2.startsWith(QStringLiteral("A2 str 'Info VeLK: "))) << a2.toStdString();
    }
    // Each power-class pair carries its own category's validity.
    EXPECT_FALSE(riga(foglio(righe, QStringLiteral("2HB-HL")), QStringLiteral("A1 ")).contains(avvisoRiga1));
    EXPECT_TRUE(riga(foglio(righe, QStringLiteral("2EC-HL")), QStringLiteral("A1 ")).contains(avvisoRiga1));
    EXPECT_TRUE(riga(foglio(righe, QStringLiteral("3EC-HL")), QStringLiteral("A1 ")).contains(avvisoRiga1));
}

TEST(ClassificaGenerale, PaginazioneDiOgniCategoria)
{
    SALTA_SENZA_PYTHON();
    // 59 stations each: the row value two rows below the last station passes row 64, the
    // last station row and the row under the legend do not.
    BancoGenerale b;
    for (const char* c : {"1HB", "1EC", "2HB", "2EC", "3HB", "3EC", "4HB", "4EC"})
        b.classifica(c, stazioni(QString::fromLatin1(c), 59));
    ASSERT_TRUE(b.esegui().terminata) << b.p.ui.texts().join('\n').toStdString();
    const struct {
        const char* foglio;
        const char* interruzioni;
    } casi[] = {{"1HB-50M", "[66]"}, {"1EC-50M", "[66]"}, {"2HB-144", "[66]"}, {"2EC-144", "[]"},
                {"3HB-432", "[66]"}, {"3EC-432", "[]"},   {"4HB-1K3", "[66]"}, {"4EC-1K3", "[]"}};
    QString celle = QStringLiteral("{");
    for (const auto& c : casi) celle += QStringLiteral("\"%1\": [], ").arg(QString::fromLatin1(c.foglio));
    const QStringList righe = rileggiCartella(b.temporaneo(), celle + QLatin1Char('}'));
    for (const auto& c : casi)
        EXPECT_EQ(riga(foglio(righe, QString::fromLatin1(c.foglio)), QStringLiteral("breaks")),
                  QStringLiteral("breaks ") + QString::fromLatin1(c.interruzioni))
            << c.foglio;
}

TEST(ClassificaGenerale, ClassificheMancantiEFogliItaliani)
{
    SALTA_SENZA_PYTHON();
    // Only 1EC and 2EC on the bands to 1296 MHz, nothing of the microwaves: every sheet of
    // the plan exists all the same, under its name, the missing ones empty.
    BancoGenerale b(false);
    b.classifica("1EC", stazioni(QStringLiteral("1EC"), 2));
    b.classifica("2EC", stazioni(QStringLiteral("2EC"), 2));
    b.opzioni.nomiItaliani = true;
    ASSERT_TRUE(b.esegui().terminata) << b.p.ui.texts().join('\n').toStdString();
    const QStringList righe = rileggiCartella(
        b.temporaneo(), QStringLiteral(R"({"1HB-50M": ["A2", "A3"], "2EC-144": ["A3"], "3HB-HL": ["A2", "A3"],
                                           "2EC-HL": ["A3", "A5"], "5HB-MESE": ["E5"], "5HB-23H": ["A3"]})"));
    ASSERT_FALSE(righe.isEmpty());
    EXPECT_EQ(righe[0], kPiano);
    for (const char* vuoto : {"1HB-50M", "3HB-HL", "5HB-23H"})
        for (const QString& r : foglio(righe, QString::fromLatin1(vuoto)))
            if (r.startsWith(QLatin1Char('A'))) {
                EXPECT_TRUE(r.contains(QStringLiteral(" NoneType None "))) << vuoto << r.toStdString();
            }
    EXPECT_TRUE(riga(foglio(righe, QStringLiteral("2EC-144")), QStringLiteral("A3 ")).contains(QStringLiteral("'Category  2EC - 144 MHz - March 2024'")));
    EXPECT_TRUE(riga(foglio(righe, QStringLiteral("2EC-HL")), QStringLiteral("A3 ")).contains(QStringLiteral("'Category    - 2EC 144 MHz High Power  - March 2024'")));
    EXPECT_TRUE(riga(foglio(righe, QStringLiteral("5HB-MESE")), QStringLiteral("E5 ")).startsWith(QStringLiteral("E5 str 'Nessun partecipante.'")));
    for (const char* c : {"1HB", "2HB", "3HB", "4HB", "4EC", "23H", "57H", "10H", "24H", "47H", "76H", "2HB_HP", "2HB_LP", "3EC_HP"})
        EXPECT_EQ(b.esito.mancanti[QString::fromLatin1(c)], 1) << c;
    for (const char* c : {"1EC", "2EC", "2EC_HP", "2EC_LP"}) EXPECT_EQ(b.esito.mancanti[QString::fromLatin1(c)], 0) << c;
    // The progress of every stretch, missing files included.
    EXPECT_EQ(b.avanzamento.barre, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18, 20, 21, 22, 23,
                                                      25, 26, 27, 28, 29, 30, 31, 32, 30, 35, 36, 36}));
    EXPECT_EQ(b.avanzamento.copiate, (QStringList{QStringLiteral("1EC"), QStringLiteral("2EC_HP"), QStringLiteral("2EC_LP")}));
}

// ---- the microwave sheets and the overall -------------------------------------------------------------

namespace {

// Column A of "5HB-Single" of the temporary copy, as "row value" lines.
QStringList colonnaSingle(const BancoGenerale& b)
{
    return rileggiColonna(b.temporaneo(), QStringLiteral("5HB-Single"), QStringLiteral("A"));
}

}  // namespace

TEST(ClassificaGenerale, BandeCopiateOAccodateSu5hbSingle)
{
    SALTA_SENZA_PYTHON();
    // The first band whose ranking exists comes whole, banner and contact row included;
    // every later one from its title row, two empty rows below the one before.
    const struct {
        const char* nome;
        std::vector<const char*> mancanti;
        bool soloIntestazione57;
        QStringList attese;
    } casi[] = {
        {"23H mancante", {"23H"}, false,
         {"2 'Info VeLK: gare@example.net'", "3 'Category  5HB - 5,7 GHz - March 2024'", "4 'n°'", "5 1",
          "6 2", "9 'Category  5HB - 10  GHz - March 2024'", "10 'n°'", "11 1"}},
        // The 10 GHz ranking is not valid: its warnings come with it.
        {"23H e 57H mancanti", {"23H", "57H"}, false,
         {"1 ' Classifica non valida. Controlli/Bonus non eseguiti a qualche call '",
          "2 ' Classifica non valida al fine del trofeo VELK '", "3 'Category  5HB - 10  GHz - March 2024'", "4 'n°'",
          "5 1"}},
        {"sei mancanti", {"23H", "57H", "10H"}, false, {}},
        {"57H di sola intestazione", {}, true,
         {"2 'Info VeLK: gare@example.net'", "3 'Category  5HB - 2,3 GHz - March 2024'", "4 'n°'", "5 1",
          "6 2", "9 'Category  5HB - 5,7 GHz - March 2024'", "10 'n°'", "11 1",
          "14 'Category  5HB - 10  GHz - March 2024'", "15 'n°'"}},
    };
    for (const auto& c : casi) {
        BancoGenerale b;
        scriviRighe(fileOverallMese(b.trofeo(), kMeseProva), QStringList());
        QFile::remove(fileOverallMese(b.trofeo(), kMeseProva));
        b.classifica("57H", c.soloIntestazione57 ? QStringList() : stazioni(QStringLiteral("57H"), 2));
        for (const char* m : c.mancanti) b.togli(m);
        ASSERT_TRUE(b.esegui().terminata) << c.nome;
        QStringList letta = colonnaSingle(b);
        // Only the blocks' first rows count here: the station rows below them are the bands'.
        QStringList attese = c.attese;
        letta = letta.mid(0, attese.size());
        EXPECT_EQ(letta, attese) << c.nome;
        for (const char* m : c.mancanti) EXPECT_EQ(b.esito.mancanti[QString::fromLatin1(m)], 1) << c.nome << m;
    }
}

TEST(ClassificaGenerale, OverallDelMeseSu5hbMeseESu5hbSingle)
{
    SALTA_SENZA_PYTHON();
    // X, the legend's row before the move, is m + 5 for m stations (6 with none): the table
    // moves to D(X+3), its title, headings, stations and legend; "5HB-Single" takes them two
    // rows below its last band.
    for (const int m : {0, 1, 30}) {
        BancoGenerale b;
        scriviRighe(fileOverallMese(b.trofeo(), kMeseProva), testoOverall(m));
        ASSERT_TRUE(b.esegui().terminata) << m;
        const int x = m == 0 ? 6 : m + 5;
        const QStringList d = rileggiColonna(b.temporaneo(), QStringLiteral("5HB-MESE"), QStringLiteral("D"));
        QStringList attese = {QStringLiteral("%1 'Category  5HB - General Classification March 2024'").arg(x + 3),
                              QStringLiteral("%1 'Pos'").arg(x + 4)};
        // The first position always reads 1, whatever the file holds there.
        if (m == 0) attese << QStringLiteral("%1 1").arg(x + 5);
        for (int k = 1; k <= m; ++k) attese << QStringLiteral("%1 %2").arg(x + 4 + k).arg(k);
        attese << QStringLiteral("%1 'multiplicative factor'").arg(m == 0 ? x + 3 + 3 : 2 * x);
        EXPECT_EQ(d, attese) << m;
        const QStringList fattori = rileggiColonna(b.temporaneo(), QStringLiteral("5HB-MESE"), QStringLiteral("M"));
        EXPECT_EQ(fattori.value(fattori.size() - 1), QStringLiteral("%1 'X 10'").arg(m == 0 ? x + 3 + 3 : 2 * x)) << m;
        // Rows 3 to X+2 of A to K are empty after the move; the contact line stays in row 2.
        EXPECT_EQ(rileggiColonna(b.temporaneo(), QStringLiteral("5HB-MESE"), QStringLiteral("A")),
                  QStringList{QStringLiteral("2 'Info VeLK: gare@example.net'")})
            << m;

        // On "5HB-Single": the 23H sheet (rows 1 to 6) and the 10H one (9 to 11), then the
        // table from row 14.
        const QStringList s = rileggiColonna(b.temporaneo(), QStringLiteral("5HB-Single"), QStringLiteral("D"));
        EXPECT_TRUE(s.contains(QStringLiteral("14 'Category  5HB - General Classification March 2024'")))
            << m << s.join('\n').toStdString();
        EXPECT_TRUE(s.contains(QStringLiteral("15 'Pos'"))) << m;
        EXPECT_EQ(s.last(), QStringLiteral("%1 'multiplicative factor'").arg(m == 0 ? 17 : 16 + m)) << m;
    }
}

TEST(ClassificaGenerale, IBlocchiDiVelkGenerale)
{
    SALTA_SENZA_PYTHON();
    const struct {
        const char* nome;
        std::vector<const char*> mancanti;
        QStringList inizio;  // the first rows of column A
    } casi[] = {
        // The blocks from row 3: 1HB (3 stations), two empty rows, 1EC (2), then each power
        // class block after one empty row.
        {"tutte", {},
         {"2 'Info VeLK: gare@example.net'", "3 'Category  1HB - 50  MHz - March 2024'", "4 'n°'", "5 1", "6 2",
          "7 3", "10 'Category  1EC - 50  MHz - March 2024'", "11 'n°'", "12 1", "13 2",
          "15 'Category    - 2HB 144 MHz High Power  - March 2024'"}},
        {"1HB mancante", {"1HB"},
         {"2 'Info VeLK: gare@example.net'", "3 'Category  1EC - 50  MHz - March 2024'", "4 'n°'", "5 1", "6 2",
          "8 'Category    - 2HB 144 MHz High Power  - March 2024'"}},
        {"50 MHz mancante", {"1HB", "1EC"},
         {"2 'Info VeLK: gare@example.net'", "4 'Category    - 2HB 144 MHz High Power  - March 2024'"}},
    };
    for (const auto& c : casi) {
        BancoGenerale b;
        for (const char* m : c.mancanti) b.togli(m);
        ASSERT_TRUE(b.esegui().terminata) << c.nome;
        const QStringList a = rileggiColonna(b.cartella(), QStringLiteral("Velk Generale"), QStringLiteral("A"));
        EXPECT_EQ(a.mid(0, c.inizio.size()), c.inizio) << c.nome;
    }

    // Without 4HB its block is left out and 4EC follows the 3EC power classes; without the
    // 3HB ranking its power-class block is left out too.
    BancoGenerale b;
    b.classifica("4EC", stazioni(QStringLiteral("4EC"), 2));
    b.togli("4HB");
    b.togli("3HB");
    ASSERT_TRUE(b.esegui().terminata);
    QStringList titoli;
    for (const QString& r : rileggiColonna(b.cartella(), QStringLiteral("Velk Generale"), QStringLiteral("A")))
        if (r.contains(QStringLiteral("'Category"))) titoli << r.section(QLatin1Char(' '), 1);
    EXPECT_EQ(titoli, (QStringList{"'Category  1HB - 50  MHz - March 2024'", "'Category  1EC - 50  MHz - March 2024'",
                                   "'Category    - 2HB 144 MHz High Power  - March 2024'",
                                   "'Category    - 2HB 144 MHz Low Power  - March 2024'",
                                   "'Category    - 2EC 144 MHz High Power  - March 2024'",
                                   "'Category    - 2EC 144 MHz Low Power  - March 2024'",
                                   "'Category    - 3EC 432 MHz High Power  - March 2024'",
                                   "'Category    - 3EC 432 MHz Low Power  - March 2024'",
                                   "'Category  4EC - 1,3 GHz - March 2024'", "'Category  5HB - 2,3 GHz - March 2024'",
                                   "'Category  5HB - 10  GHz - March 2024'"}));
    EXPECT_FALSE(b.avanzamento.pronte.join(' ').contains(QStringLiteral("3HB_HP")));
    EXPECT_TRUE(b.avanzamento.pronte.contains(QStringLiteral("4EC= 4EC Ready")));
}

TEST(ClassificaGenerale, PuliziaDeiFogli)
{
    SALTA_SENZA_PYTHON();
    const struct {
        bool c47, c76;
        const char* fogli;
    } casi[] = {{false, false, "sheets Velk Generale"},
                {true, false, "sheets 5HB-47H,Velk Generale"},
                {false, true, "sheets 5HB-76H,Velk Generale"},
                {true, true, "sheets 5HB-47H,5HB-76H,Velk Generale"}};
    for (const auto& c : casi) {
        BancoGenerale b;
        if (c.c47) b.classifica("47H", stazioni(QStringLiteral("47H"), 1));
        if (c.c76) b.classifica("76H", stazioni(QStringLiteral("76H"), 1));
        ASSERT_TRUE(b.esegui().terminata);
        const QStringList r = rileggiCartella(b.cartella(), QStringLiteral("{}"));
        ASSERT_GE(r.size(), 2);
        EXPECT_EQ(r[0], QString::fromLatin1(c.fogli));
        EXPECT_EQ(r[1], QStringLiteral("active ") + QString::fromLatin1(c.fogli).section(QLatin1Char(' '), 1).section(QLatin1Char(','), 0, 0));
    }
}

TEST(ClassificaGenerale, UnGuastoNeiFogliUnitiPrendeLaViaDelFallimento)
{
    // A step of the 432 MHz member fails: its message, then the build ends as after an
    // unforeseen failure, whatever the number (a refusal of the spreadsheet too): the
    // number and step, the copy "FILE_ ERRORE_Non_terminato_", the unfinished build; no PDF
    // of the half-built sheet and no success.
    for (const int numero : {int(xl::errors::objectNotSet), int(xl::errors::spreadsheetFailure)}) {
        BancoGenerale b;
        b.avanzamento.guasto = QStringLiteral("3HB_HP");
        b.avanzamento.numeroGuasto = numero;
        const EsitoClassificaGenerale esito = b.esegui();
        EXPECT_FALSE(esito.terminata);
        const QString n = QString::number(numero);
        const QStringList testi = b.p.ui.texts();
        ASSERT_EQ(testi.size(), 3) << testi.join('\n').toStdString();
        EXPECT_EQ(testi[0], QStringLiteral(" errore imprevisto numero: ") + n +
                                QStringLiteral(" nella linea : 9410 excel generale 432 1.2.3"));
        EXPECT_EQ(testi[1], QStringLiteral(" errore numero: ") + n + QStringLiteral(" nella linea : 9410 10101 excel    ver_1.2.3"));
        EXPECT_TRUE(testi[2].startsWith(QStringLiteral(" ERRORE. \r file non terminato per errore imprevisto : \r \r \r \r Riga 9410 Errore ") +
                                        n + QStringLiteral("\r File salvato in     : ")))
            << testi[2].toStdString();
        EXPECT_EQ(fileCheIniziano(b.p.path(), QStringLiteral("FILE_ ERRORE_Non_terminato_")).size(), 1) << numero;
        EXPECT_TRUE(fileCheIniziano(b.p.path(), QStringLiteral("Non_salvato_")).isEmpty()) << numero;
        EXPECT_FALSE(QFile::exists(b.p(QStringLiteral("VELK Classifica Generale Mese di marzo 2024.pdf"))));
        EXPECT_FALSE(QFile::exists(b.cartella()));
        EXPECT_FALSE(b.p.ui.anyContains(QStringLiteral("Procedure completed successfully")));
    }
}

// A month whose contests fall on different days: every single sheet, as the copy that keeps
// them has it, prints its own category's date, the power classes included; the microwave
// collection the last one read; the saved workbook's band sheets their own, and the general
// sheet the 432 MHz date of its last page setup.
TEST(ClassificaGenerale, OgniFoglioConLaDataDelSuoContest)
{
    SALTA_SENZA_PYTHON();
    BancoGenerale b;
    b.classifica("47H", stazioni(QStringLiteral("47H"), 2));
    scriviDateContestDiverse(b.trofeo());
    scriviRighe(fileDataContest(b.trofeo(), QStringLiteral("47H")), {QStringLiteral("47H 240328")});
    ASSERT_TRUE(b.esegui().terminata) << b.p.ui.texts().join(QLatin1Char('\n')).toStdString();
    // The sheets of a missing ranking and the low-power work sheets have no page setup.
    confrontaRighe(piediCentrali(b.temporaneo()), {
                                                      "1HB-50M |  Data contest = 2024.03.05",
                                                      "1EC-50M |  Data contest = 2024.03.04",
                                                      "2HB-144 |  Data contest = 2024.03.06",
                                                      "2EC-144 |  Data contest = 2024.03.07",
                                                      "3HB-432 |  Data contest = 2024.03.12",
                                                      "3EC-432 |  Data contest = 2024.03.13",
                                                      "4HB-1K3 |  Data contest = 2024.03.19",
                                                      "4EC-1K3 | -",
                                                      "5HB-Single |  Data contest = 2024.03.28",
                                                      "5HB-MESE | -",
                                                      "5HB-23H |  Data contest = 2024.03.26",
                                                      "5HB-57H | -",
                                                      "5HB-10H |  Data contest = 2024.03.27",
                                                      "5HB-24H | -",
                                                      "5HB-47H |  Data contest = 2024.03.28",
                                                      "5HB-76H | -",
                                                      "2HB-HL |  Data contest = 2024.03.06",
                                                      "2HB-L | -",
                                                      "3HB-HL |  Data contest = 2024.03.12",
                                                      "3HB-L | -",
                                                      "2EC-HL |  Data contest = 2024.03.07",
                                                      "2EC-L | -",
                                                      "3EC-HL |  Data contest = 2024.03.13",
                                                      "3EC-L | -",
                                                  });
    confrontaRighe(piediCentrali(b.cartella()), {
                                                    "5HB-47H |  Data contest = 2024.03.28",
                                                    "Velk Generale |  Data contest = 2024.03.12",
                                                });
}

TEST(ClassificaGenerale, IlMeseInteroSuVelkGeneraleENelSuoPdf)
{
    SALTA_SENZA_PYTHON();
    BancoGenerale b(false);
    scriviMeseDiProva(b.trofeo(), false);
    scriviRighe(fileDataContest(b.trofeo(), QStringLiteral("1HB")), {QStringLiteral("1HB 240305")});
    scriviRighe(fileDataContest(b.trofeo(), QStringLiteral("3HB")), {QStringLiteral("3HB 240312")});
    ASSERT_TRUE(b.esegui().terminata) << b.p.ui.texts().join('\n').toStdString();
    b.conserva(QStringLiteral("generale-mese"));
    // Every stretch's progress: the power classes show 22 twice, the combined sheets end at
    // 30 after 33 (no 4EC ranking, so no 34).
    EXPECT_EQ(b.avanzamento.barre, (std::vector<int>{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                                                      17, 18, 19, 20, 21, 22, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31,
                                                      32, 33, 30, 35, 36, 36}));
    // The general sheet's page setup is made twice, the 3HB date last.
    const QStringList pagina = rileggiCartella(b.cartella(), QStringLiteral(R"({"Velk Generale": ["A1", "A2"]})"));
    EXPECT_EQ(riga(pagina, QStringLiteral("footer")),
              QStringLiteral("footer [VELK 2024 - 1.2.3] [ Data contest = 2024.03.12] [pag. &P di &N]"));
    EXPECT_EQ(riga(pagina, QStringLiteral("page")), QStringLiteral("page portrait zoom 78 centred True None gridlines False"));
    EXPECT_TRUE(riga(pagina, QStringLiteral("A2 ")).startsWith(QStringLiteral("A2 str 'Info VeLK: gare@example.net'")));
    daConvertireConLibreOffice(b.cartella());

    // Every station of the month's files, in the order of the blocks: 1HB, 1EC, the power
    // classes of 2HB, 2EC, 3HB and 3EC (high, then low), 4HB, 4EC, the microwave bands, then
    // the overall table.
    const auto calls = [&](const QString& codice, QChar classe = {}) {
        QStringList righe, out;
        if (leggiRighe(fileClassificaMensile(b.trofeo(), codice, kMeseProva), righe) != 0) return out;
        for (const QString& r : righe.mid(1))
            if (classe.isNull() || r.at(121) == classe) out << r.left(12).trimmed();
        return out;
    };
    QStringList attese;
    for (const char* c : {"1HB", "1EC"}) attese << calls(QString::fromLatin1(c));
    for (const char* c : {"2HB", "2EC", "3HB", "3EC"})
        for (const QChar classe : {QLatin1Char('H'), QLatin1Char('L')}) attese << calls(QString::fromLatin1(c), classe);
    for (const char* c : {"4HB", "4EC", "23H", "57H", "10H", "24H", "47H", "76H"}) attese << calls(QString::fromLatin1(c));
    const int stazioniDelleBande = int(attese.size());
    QStringList overall;
    ASSERT_EQ(leggiRighe(fileOverallMese(b.trofeo(), kMeseProva), overall), 0);
    for (const QString& r : righeStazioniOverall(overall)) attese << r.mid(7, 12).trimmed();
    ASSERT_GT(stazioniDelleBande, 20);

    QStringList lette;
    for (const QString& r : rileggiColonna(b.cartella(), QStringLiteral("Velk Generale"), QStringLiteral("B"))) {
        const QString v = r.section(QLatin1Char(' '), 1).mid(1).chopped(1).trimmed();
        if (v != QLatin1String("Call")) lette << v;
    }
    // The overall table stands in S:AC, after the rankings in A:R: its calls in column T, from
    // its title on. Its headings stand in row 4 too, which an office suite repeats at the top
    // of every page: so its pages open with its own headings, not with the rankings'.
    bool overallIniziato = false;
    const QStringList d = rileggiColonna(b.cartella(), QStringLiteral("Velk Generale"), QStringLiteral("S"));
    const QString rigaTitolo = d.filter(QStringLiteral("General Classification")).value(0).section(QLatin1Char(' '), 0, 0);
    ASSERT_FALSE(rigaTitolo.isEmpty());
    const int titolo = rigaTitolo.toInt();
    EXPECT_EQ(d.value(0), QStringLiteral("4 'Pos'"));
    EXPECT_EQ(d.value(2), QStringLiteral("%1 'Pos'").arg(titolo + 1));
    const QStringList fine = rileggiColonna(b.cartella(), QStringLiteral("Velk Generale"), QStringLiteral("AC"));
    EXPECT_EQ(fine.value(0), QStringLiteral("4 'TOTAL'"));
    const QString ultima = d.last().section(QLatin1Char(' '), 0, 0);
    EXPECT_EQ(d.last(), ultima + QStringLiteral(" 'multiplicative factor'"));
    EXPECT_EQ(riga(pagina, QStringLiteral("print area")),
              QStringLiteral("print area ['$A$1:$R$%1', '$S$%2:$AC$%3']").arg(titolo - 1).arg(titolo).arg(ultima));
    for (const char* colonna : {"D", "E", "N"})
        EXPECT_TRUE(rileggiColonna(b.cartella(), QStringLiteral("Velk Generale"), QLatin1String(colonna))
                        .filter(QRegularExpression(QStringLiteral("^\\d+ '(Pos|multiplicative factor|TOTAL)'$")))
                        .isEmpty())
            << colonna;
    for (const QString& r : rileggiColonna(b.cartella(), QStringLiteral("Velk Generale"), QStringLiteral("T"))) {
        if (r.section(QLatin1Char(' '), 0, 0).toInt() > rigaTitolo.toInt()) overallIniziato = true;
        const QString v = r.section(QLatin1Char(' '), 1).mid(1).chopped(1).trimmed();
        if (overallIniziato && v != QLatin1String("Call")) lette << v;
    }
    EXPECT_EQ(lette, attese);

    const QString testo = testoPdf(b.p(b.esito.pdf));
    if (testo.isEmpty()) GTEST_SKIP() << "poppler-utils missing";
    qsizetype da = 0;
    for (const QString& call : attese) {
        const qsizetype dove = testo.indexOf(call, da);
        EXPECT_GE(dove, 0) << call.toStdString() << " missing after position " << da;
        if (dove >= 0) da = dove + call.size();
    }
    EXPECT_TRUE(testo.contains(QStringLiteral("VE.L.K.")));
    EXPECT_EQ(croceBiancheSuRosso(b.p(b.esito.pdf)), QString());
    EXPECT_TRUE(testo.contains(QRegularExpression(QStringLiteral("Category +1HB - 50 +MHz - March 2024"))));
}

TEST(ClassificaGenerale, LaBandieraConLeCrociAncheSuiFogliDiBanda)
{
    // The band-ranking workbook's sheets carry the same banner: page 1 of its 144 MHz PDF.
    BancoClassifica b;
    ASSERT_TRUE(b.esegui().terminata);
    const QString esito = croceBiancheSuRosso(b.p(QStringLiteral("2HB Classifica Mese di marzo 2024.pdf")));
    if (esito == QLatin1String("skip")) GTEST_SKIP() << "poppler-utils missing";
    EXPECT_EQ(esito, QString());
}

// A power-class file that may not be rewritten stops nothing: the workbook and its PDF are
// finished, the sheet shows its stations, the old file stays, and the end names it once.
TEST(ClassificaGenerale, SottoclassificaDiSolaLettura)
{
    BancoGenerale b;
    const QString lo = fileSottoclassifica(b.trofeo(), QStringLiteral("3HB"), QStringLiteral("LO-Power"), kMeseProva);
    ASSERT_EQ(scriviRighe(lo, {QStringLiteral("the file of an earlier build")}), 0);
    ASSERT_EQ(impostaSolaLettura(lo, true), 0);
    ASSERT_TRUE(b.esegui().terminata) << b.p.ui.texts().join('\n').toStdString();
    EXPECT_TRUE(QFile::exists(b.p(b.esito.pdf)));
    EXPECT_TRUE(QFile::exists(b.cartella()));
    const QStringList testi = b.p.ui.texts();
    ASSERT_EQ(testi.size(), 2) << testi.join('\n').toStdString();
    EXPECT_TRUE(testi[0].startsWith(QStringLiteral(" Procedure completed successfully.")));
    EXPECT_EQ(testi[1], QStringLiteral(" Attenzione: i fogli delle classi di potenza sono completi, ma non è stato "
                                       "possibile\r riscrivere questi file; resta la versione precedente:\r     ") +
                            lo + QStringLiteral(" (errore 70: permesso negato o file di sola lettura)"));
    QStringList righe;
    ASSERT_EQ(leggiRighe(lo, righe), 0);
    EXPECT_EQ(righe, QStringList{QStringLiteral("the file of an earlier build")});
    // The other class's file is written as always.
    ASSERT_EQ(leggiRighe(fileSottoclassifica(b.trofeo(), QStringLiteral("3HB"), QStringLiteral("HI-Power"), kMeseProva),
                         righe),
              0);
    EXPECT_FALSE(righe.isEmpty());
    if (pythonConOpenpyxl().isEmpty()) return;
    // The low-power sheet holds its stations from row 5, numbered from 1.
    EXPECT_TRUE(rileggiColonna(b.temporaneo(), QStringLiteral("3HB-L"), QStringLiteral("A")).contains(QStringLiteral("5 1")));
}

TEST(ClassificaGenerale, FallimentiDellaCostruzione)
{
    {
        // No contest, then a spreadsheet too old: refused before anything is made.
        BancoGenerale b;
        b.p.ctx.prg.mese.titolo_contest = QStringLiteral("scegli nome contest");
        EXPECT_FALSE(b.esegui().terminata);
        EXPECT_EQ(b.p.ui.texts(), QStringList{QStringLiteral(" Devi caricare o offettuare i controlli di un contest,\r "
                                                             "prima di eseguire questa procedura")});
        b.p.ui.clear();
        b.p.ctx.prg.mese.titolo_contest = QStringLiteral("VeLK");
        b.p.ctx.prg.versione.numero_versione_excel = 0;
        EXPECT_FALSE(b.esegui().terminata);
        EXPECT_EQ(b.p.ui.texts(), QStringList{QStringLiteral(" versione excel non compatibile")});
        EXPECT_TRUE(b.esito.temporaneo.isEmpty());
        EXPECT_TRUE(fileCheIniziano(b.p.path(), QStringLiteral("Temporaneo")).isEmpty());
    }
    for (const char* protetta : {"", "2HB"}) {
        // An earlier workbook of the month that may not be written (or a leftover of that name
        // in a category folder, which goes only once the new workbook is saved): it stays,
        // named by the message, the earlier workbook stays too, and the new one is kept under
        // the failure name.
        SCOPED_TRACE(protetta);
        BancoGenerale b;
        const QString vecchia =
            *protetta ? unisci(cartellaCategoria(b.trofeo(), QLatin1String(protetta)), QFileInfo(b.cartella()).fileName())
                      : b.cartella();
        for (const QString& f : {b.cartella(), vecchia})
            scriviRighe(f, {QStringLiteral("the workbook of an earlier build")});
        impostaSolaLettura(vecchia, true);
        EXPECT_FALSE(b.esegui().terminata);
        const QStringList testi = b.p.ui.texts();
        ASSERT_EQ(testi.size(), 2) << testi.join('\n').toStdString();
        EXPECT_EQ(testi[0], QStringLiteral(" Accesso negato al file. ( il file è aperto da altro prog.)\r Chiudi il "
                                           "programma che impegna il file :") +
                                vecchia + QStringLiteral("\r Errore 70  riga ") + (*protetta ? "4009" : "4005"));
        for (const QString& f : {b.cartella(), vecchia}) {
            QStringList righe;
            leggiRighe(f, righe);
            EXPECT_EQ(righe, QStringList{QStringLiteral("the workbook of an earlier build")});
        }
        ASSERT_EQ(fileCheIniziano(b.p.path(), QStringLiteral("FILE_ ERRORE_Non_terminato_")).size(), 1);
        EXPECT_EQ(b.esito.nomeFile, fileCheIniziano(b.p.path(), QStringLiteral("FILE_ ERRORE_Non_terminato_")).front());
        // The PDF and the temporary copy were made on the way, and stay.
        EXPECT_TRUE(QFile::exists(b.p(b.esito.pdf)));
        EXPECT_TRUE(QFile::exists(b.temporaneo()));
    }
    {
        // The spreadsheet refuses the save (a folder where the workbook goes).
        BancoGenerale b;
        QDir().mkpath(b.cartella());
        EXPECT_FALSE(b.esegui().terminata);
        ASSERT_EQ(b.p.ui.texts().size(), 1);
        EXPECT_TRUE(b.p.ui.texts()[0].startsWith(QStringLiteral(" FILE NON SALVATO. ")));
        EXPECT_TRUE(b.p.ui.texts()[0].contains(QStringLiteral("4020 errore 1004")));
        EXPECT_EQ(fileCheIniziano(b.p.path(), QStringLiteral("Non_salvato_")).size(), 1);
    }
}

// The general workbook on a disk that fills up on the way takes the road of the month's
// workbook: at its first write that fails, one message that names the file and the full disk,
// and no temporary file left.
TEST(ClassificaGenerale, DiscoPienoNominatoConIlFile)
{
    CartellaTemporanea radice;
    if (const QString no = discoPiccoloNonDisponibile(radice(QStringLiteral("prova"))); !no.isEmpty())
        GTEST_SKIP() << no.toStdString();
    BancoGenerale base;
    const auto suDisco = [&](BancoGenerale& b, const DiscoPiccolo& d) {
        const QString prog = unisci(d.cartella(), QStringLiteral("prog"));
        copiaAlbero(base.p.path(), prog);
        b.p.ctx.prg.percorsi.cartella_programma = prog;
        b.p.ctx.prg.percorsi.cartella_trofeo = unisci(prog, kCartellaTrofeo);
        return prog;
    };
    const DiscoPiccolo discoRif(radice(QStringLiteral("riferimento")));
    ASSERT_TRUE(discoRif.montato()) << discoRif.errore.toStdString();
    BancoGenerale rif;
    suDisco(rif, discoRif);
    const qint64 libero = discoRif.libero();
    ASSERT_TRUE(rif.esegui().terminata) << rif.p.ui.texts().join(QLatin1Char('\n')).toStdString();
    const qint64 serve = libero - discoRif.libero();

    for (int quarti = 0; quarti < 4; ++quarti) {
        SCOPED_TRACE(quarti);
        const DiscoPiccolo disco(radice(QStringLiteral("disco-%1").arg(quarti)));
        ASSERT_TRUE(disco.montato()) << disco.errore.toStdString();
        BancoGenerale b;
        const QString prog = suDisco(b, disco);
        ASSERT_TRUE(disco.riempi(QStringLiteral("riempitivo"), serve * quarti / 4 / 4096 * 4096));
        EXPECT_FALSE(b.esegui().terminata);
        const QStringList testi = b.p.ui.texts();
        const QString nominato = fileNominatoDalDiscoPieno(testi);
        ASSERT_TRUE(nominato.startsWith(prog + QLatin1Char('/'))) << testi.join(QLatin1Char('\n')).toStdString();
        QDirIterator temporanei(prog, {QStringLiteral("*.velk~*")}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        EXPECT_FALSE(temporanei.hasNext()) << temporanei.next().toStdString();
    }
}
