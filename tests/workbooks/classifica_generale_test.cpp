// The month's general workbook, without its window: the copy that keeps every single sheet
// and the saved workbook read back by another program, the power-class files, and the ways
// the build ends early.

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "banco_classifica.h"
#include "contest/nomi_file.h"
#include "contest/riga_classifica.h"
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
        if (chiave == guasto) throw xl::SpreadsheetError(xl::errors::objectNotSet, QStringLiteral("no object"));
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
    const QStringList righe = rileggiCartella(
        b.temporaneo(),
        QStringLiteral(R"({"2HB-144": ["A1", "D1", "P1", "A2", "A3", "A4", "R4", "A5", "B5", "C5", "D5", "E5", "F5",
                                        "G5", "H5", "I5", "J5", "K5", "L5", "M5", "N5", "O5", "P5", "Q5", "R5", "A64",
                                        "G65", "A66", "A67", "A69", "A70", "A71", "G131", "A133", "A136", "A137"],
                           "1EC-50M": ["A2", "A3", "A4", "G7"],
                           "5HB-23H": ["A2", "A3", "A4"],
                           "5HB-57H": ["A2", "A3", "A4"]})"),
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
    const QString titolo2HB =
        QStringLiteral("A3 str 'Category  2HB - 144 MHz - March 2024' | Arial 14 FFFF0000 | fill FFFFFF66 | border "
                       "thin,thin,thin,thin | align center,center | General");
    const QStringList attese2HB = {
        // clang-format off
        "A1 NoneType None | Arial 8 theme:1 | fill FFF94739 | border thin,-,thin,thin | align center,center | General",
        "D1 str 'VE.L.K.  Coppa Attività Mensile   2024' | Arial 8 theme:1 | fill FFFFFF99 | border -,-,thin,thin | align center,center | General",
        "P1 NoneType None | Arial 8 theme:1 | fill FFF94739 | border -,-,thin,thin | align center,center | General",
        "A2 str 'Info VeLK: classifiche.velk@example.org' | Arial 10 theme:1 | fill - | border thin,thin,thin,thin | align center,center | General",
        titolo2HB,
        "A4 str 'n°' | Arial 8 theme:1 | fill - | border thin,thin,thin,thin | align center,center wrap | General",
        "R4 str 'Total Month' | Arial 8 theme:1 | fill - | border thin,thin,thin,thin | align center,center wrap | General",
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
        "R5 int 189276 | Arial 8 theme:1 | fill FFFFFFFF | border thin,thin,thin,hair | align -,- | #,##0",
        "A64 int 60 | Arial 8 theme:1 | fill - | border thin,thin,hair,thin | align center,- | General",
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
        "margins 0.0000 0.0000 0.5906 0.3937 0.3150 0.3150",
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
    EXPECT_TRUE(riga(foglio(righe, QStringLiteral("5HB-57H")), QStringLiteral("A3 "))
                    .contains(QStringLiteral("'Category  5HB - 5,7 GHz - March 2024'")));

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
