#include <gtest/gtest.h>

#include <QDir>
#include <map>

#include "contest/riga_annuale.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "scoring/classifica_annuale.h"
#include "testutil.h"

namespace velk {
namespace {

using namespace annuale;
using test::CartellaTemporanea;
using test::dati;

QString b(int n)
{
    return QString(n, QLatin1Char(' '));
}

// The entries of a month: call and score, as a band ranking's station lines give them.
std::vector<VoceMensile> voci(std::initializer_list<std::pair<const char*, const char*>> l)
{
    std::vector<VoceMensile> v;
    for (const auto& [call, punti] : l) v.push_back({chiaveCall(QLatin1String(call)), campoPunti(QLatin1String(punti))});
    return v;
}

// A line of a year, month by month: a score or blank columns.
QString riga(const char* call, const std::map<int, const char*>& punti)
{
    QString r = chiaveCall(QLatin1String(call));
    for (int k = 1; k <= kMesi; ++k) r += punti.count(k) ? colonnaPunti(QLatin1String(punti.at(k))) : colonnaVuota();
    return r;
}

QString stazione(const QString& call, const QString& punti)
{
    QString r = call.leftJustified(126, QLatin1Char(' ')) + punti.rightJustified(6, QLatin1Char(' '));
    return r.leftJustified(142, QLatin1Char(' '));
}

TEST(ClassificaAnnuale, UnioneDeiMesi)
{
    struct Caso {
        const char* nome;
        std::map<int, std::vector<VoceMensile>> mesi;  // a month not named: its copy is missing
        QStringList righe;
    };
    const Caso casi[] = {
        {"February and April only",
         {{1, {}}, {2, voci({{"HB9CCC", "   300"}})}, {3, {}}, {4, voci({{"HB9CCC", "   250"}})}},
         {riga("HB9CCC", {{2, "   300"}, {4, "   250"}})}},
        {"December only", {{12, voci({{"HB9DDD", "    77"}})}}, {b(0) + "HB9DDD      " + b(88) + "    77  "}},
        {"a portable mark and a prefix",
         {{1, voci({{"HB9BBB/P", "500"}, {"DL/HB9LLL", "33"}})}, {2, voci({{"HB9BBB", "600"}, {"HB9LLL/P", "1"}})}},
         {riga("HB9BBB", {{1, "500"}, {2, "600"}}), riga("DL", {{1, "33"}}), riga("HB9LLL", {{2, "1"}})}},
        {"January missing: the year starts in February",
         {{2, voci({{"HB9AAA", "    10"}})}, {3, voci({{"HB9AAA", "    20"}})}},
         {riga("HB9AAA", {{2, "    10"}, {3, "    20"}})}},
        {"a call twice in January: two lines, each with the later months",
         {{1, voci({{"HB9EEE", "100"}, {"HB9EEE", "200"}})}, {2, voci({{"HB9EEE", "50"}})}},
         {riga("HB9EEE", {{1, "100"}, {2, "50"}}), riga("HB9EEE", {{1, "200"}, {2, "50"}})}},
        {"a known call twice in a month: the first score",
         {{1, voci({{"HB9FFF", "10"}})}, {3, voci({{"HB9FFF", "20"}, {"HB9FFF", "30"}})}},
         {riga("HB9FFF", {{1, "10"}, {3, "20"}})}},
        {"a new call twice in a month: two lines",
         {{5, voci({{"HB9GGG", "5"}, {"HB9GGG", "6"}})}, {6, voci({{"HB9GGG", "7"}})}},
         {riga("HB9GGG", {{5, "5"}, {6, "7"}}), riga("HB9GGG", {{5, "6"}, {6, "7"}})}},
    };
    for (const Caso& c : casi) {
        MesiAnnuali mesi;
        for (const auto& [m, v] : c.mesi) mesi[size_t(m - 1)] = v;
        const QStringList r = unisciMesi(corsaNazionale(QStringLiteral("1HB")), mesi);
        EXPECT_EQ(r, c.righe) << c.nome;
        for (const QString& l : r) EXPECT_EQ(l.size(), 108) << c.nome;
        // The foreign runs' own February fill ends every line the same way.
        EXPECT_EQ(unisciMesi(corsaEstera(QStringLiteral("1EC")), mesi), c.righe) << c.nome;
    }
}

TEST(ClassificaAnnuale, RigaCortaSenzaSpostamenti)
{
    // A monthly line that ends inside its score: the score is padded, later months keep
    // their columns.
    const QStringList copia = {QStringLiteral("intestazione"), stazione(QStringLiteral("HB9AAA"), QStringLiteral("1234")).left(130)};
    const std::vector<VoceMensile> v = vociCopia(TipoCopia::Classifica, copia);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].punti, QStringLiteral("  12  "));
    MesiAnnuali mesi;
    mesi[0] = v;
    mesi[1] = voci({{"HB9AAA", "     9"}});
    EXPECT_EQ(unisciMesi(corsaNazionale(QStringLiteral("2HB")), mesi), QStringList{riga("HB9AAA", {{1, "  12"}, {2, "     9"}})});
}

TEST(ClassificaAnnuale, LetturaDelleCopie)
{
    const QString call = QStringLiteral("HB9ABC/P");
    // A band ranking: its header is no station; a power-class file: every line is one.
    const QStringList cla = {stazione(QStringLiteral("Call"), QStringLiteral("Punti")),
                             stazione(call, QStringLiteral("4321"))};
    ASSERT_EQ(vociCopia(TipoCopia::Classifica, cla).size(), 1u);
    EXPECT_EQ(vociCopia(TipoCopia::Classifica, cla)[0].chiave, QStringLiteral("HB9ABC      "));
    EXPECT_EQ(vociCopia(TipoCopia::Classifica, cla)[0].punti, QStringLiteral("  4321"));
    ASSERT_EQ(vociCopia(TipoCopia::Potenza, cla).size(), 2u);
    EXPECT_EQ(vociCopia(TipoCopia::Potenza, cla)[1].punti, QStringLiteral("  4321"));
    // The overall text: the first six characters of the total from column 77; a line too
    // short for it gives a blank score, one too short for a call a padded key.
    const QString overall = call.leftJustified(76, QLatin1Char(' ')) + QStringLiteral("1234567 ");
    const auto o = vociCopia(TipoCopia::Overall, {overall, QStringLiteral("HB9X"), QStringLiteral("HB9Y").leftJustified(78)});
    ASSERT_EQ(o.size(), 3u);
    EXPECT_EQ(o[0].chiave, QStringLiteral("HB9ABC      "));
    EXPECT_EQ(o[0].punti, QStringLiteral("123456"));
    EXPECT_EQ(o[1].chiave, QStringLiteral("HB9X        "));
    EXPECT_EQ(o[1].punti, b(6));
    EXPECT_EQ(o[2].punti, b(6));
    // A section is its whole name of 20, the points from column 33.
    const QString sezione = QStringLiteral("Sezione Ticino/Sud   TI  HB9TI  1234      ");
    const auto s = vociCopia(TipoCopia::Sezioni, {sezione});
    EXPECT_EQ(s[0].chiave, QStringLiteral("Sezione Ticino/Sud  "));
    EXPECT_EQ(s[0].punti, QStringLiteral("1234  "));
}

TEST(ClassificaAnnuale, NomiDelleCopie)
{
    const QString a = QStringLiteral("2024");
    const std::tuple<CorsaAnnuale, int, const char*, const char*> casi[] = {
        {corsaNazionale("1HB"), 1, "1HB Classifica Mensile 50M GENNAIO 2024 x annuale.txt", "/t/1HB/1HB Classifica Annuale.txt"},
        {corsaNazionale("2HB"), 1, "2HB Classifica Mensile 144 gennaio 2024 x annuale.txt", "/t/2HB/2HB Classifica Annuale.txt"},
        {corsaNazionale("3HB"), 1, "3HB Classifica Mensile 432 GENNAIO 2024 x annuale.txt", "/t/3HB/3HB Classifica Annuale.txt"},
        {corsaNazionale("4HB"), 12, "4HB Classifica Mensile 1K3 dicembre 2024 x annuale.txt", "/t/4HB/4HB Classifica Annuale.txt"},
        {corsaEstera("1EC"), 1, "1EC Classifica Mensile 50M gennaio 2024 x annuale.txt", "/t/1EC/1EC Classifica Annuale.txt"},
        {corsaEstera("4EC"), 12, "4EC Classifica Mensile 1K3 dicembre 2024 x annuale.txt", "/t/4EC/4EC Classifica Annuale.txt"},
        {corsaPotenza("2EC", true), 3, "2EC HI-Power marzo 2024.cla", "/t/2EC/2EC HI-Power Classifica Annuale.txt"},
        {corsaPotenza("3HB", false), 12, "3HB LO-Power dicembre 2024.cla", "/t/3HB/3HB LO-Power Classifica Annuale.txt"},
        {corsaMicroonde(false), 1, "5HB Classifica Mensile 23H GENNAIO 2024 x annuale.txt", "/t/5HB/5HB Classifica Annuale.txt"},
        {corsaMicroonde(true), 2, "5EC Classifica Mensile 23E febbraio 2024 x annuale.txt", "/t/5EC/5EC Classifica Annuale.txt"},
        {corsaSezioni(), 1, "Classifica DUNO GENNAIO 2024 x annuale.txt", "/t/Sezioni_DUNO/Sezioni DUNO Annuale.txt"},
    };
    for (const auto& [c, mese, nome, file] : casi) {
        EXPECT_EQ(nomeCopia(c, mese, a), QLatin1String(nome));
        EXPECT_EQ(fileAnnuale(c, QStringLiteral("/t")), QLatin1String(file));
    }
    EXPECT_EQ(corsaNazionale("4HB").passoScritturaFinale, 1399);
    EXPECT_EQ(corsaNazionale("2HB").passoScritturaFinale, 1300);
}

// The annual store of a year in a temporary folder, with the contest folder beside it.
class AnnoDiProva : public ::testing::Test {
protected:
    void SetUp() override
    {
        qputenv("VELK_ANNUAL_ROOT", tmp.path().toUtf8());
        QDir().mkpath(deposito());
        for (const char* c : {"1HB", "2HB", "5HB", "5EC", "2EC"}) QDir().mkpath(trofeo(c));
        QDir().mkpath(trofeo("Sezioni_DUNO"));
    }
    void TearDown() override { qunsetenv("VELK_ANNUAL_ROOT"); }
    QString deposito(const QString& nome = {}) const
    {
        return nome.isEmpty() ? cartellaAnnuale(QStringLiteral("2024")) : unisci(cartellaAnnuale(QStringLiteral("2024")), nome);
    }
    QString trofeo(const QString& rel = {}) const { return tmp(QStringLiteral("Trofeo_VELK/") + rel); }

    CartellaTemporanea tmp;
};

QByteArray byte(const QString& path)
{
    QByteArray b;
    EXPECT_EQ(leggiByte(path, b), 0) << path.toStdString();
    return b;
}

// The fixture year of 50 MHz: copies of January to May and of December (January's stored in
// lower case, as the store names it, while the run asks for "GENNAIO"); the file compared
// whole before and after its sort with the files checked by hand.
TEST_F(AnnoDiProva, AnnoDiRiferimento)
{
    for (const QString& f : elencaFile(dati("annuale/deposito")))
        ASSERT_EQ(copiaFile(dati("annuale/deposito/" + f), deposito(f)), 0);
    const CorsaAnnuale c = corsaNazionale(QStringLiteral("1HB"));
    const EsitoAnnuale e = classificaAnnuale(c, trofeo(), QStringLiteral("2024"));
    ASSERT_TRUE(e.completata);
    const QString file = trofeo("1HB/1HB Classifica Annuale.txt");
    EXPECT_EQ(byte(file), byte(dati("annuale/1HB Classifica Annuale.txt")));
    EXPECT_EQ(e.meseMancante, (std::array<int, 12>{0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 0}));
    QStringList scritte;
    ASSERT_EQ(leggiRighe(file, scritte), 0);
    EXPECT_EQ(e.righe, scritte);

    const EsitoOrdinamento o = ordinaClassificaAnnuale(file, kSingoli);
    EXPECT_EQ(o.errore, 0);
    EXPECT_EQ(byte(file), byte(dati("annuale/1HB Classifica Annuale ordinata.txt")));
    // The same run again gives the same file.
    EXPECT_TRUE(classificaAnnuale(c, trofeo(), QStringLiteral("2024")).completata);
    EXPECT_EQ(byte(file), byte(dati("annuale/1HB Classifica Annuale.txt")));
}

TEST_F(AnnoDiProva, NessunaCopia)
{
    const EsitoAnnuale e = classificaAnnuale(corsaPotenza(QStringLiteral("2HB"), false), trofeo(), QStringLiteral("2024"));
    EXPECT_TRUE(e.completata);
    EXPECT_TRUE(e.righe.isEmpty());
    EXPECT_EQ(e.meseMancante, (std::array<int, 12>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_TRUE(esisteFile(trofeo("2HB/2HB LO-Power Classifica Annuale.txt")));
    EXPECT_EQ(byte(trofeo("2HB/2HB LO-Power Classifica Annuale.txt")), QByteArray());
}

TEST_F(AnnoDiProva, LeCopieDiOgniTipo)
{
    // Each kind of copy under the name and case the store gives it.
    tmp.scrivi("VELK 2024 anno/2EC HI-Power marzo 2024.cla", {stazione("DL1AA", "300"), stazione("F1BB/P", "200")});
    tmp.scrivi("VELK 2024 anno/5HB Classifica mensile 23H gennaio 2024 x annuale.txt",
               {QStringLiteral("HB9MW").leftJustified(76) + QStringLiteral("2345    ")});
    tmp.scrivi("VELK 2024 anno/Classifica DUNO gennaio 2024 x annuale.txt",
               {QStringLiteral("Sezione Ticino       TI  HB9TI  1234      ")});
    EsitoAnnuale e = classificaAnnuale(corsaPotenza(QStringLiteral("2EC"), true), trofeo(), QStringLiteral("2024"));
    ASSERT_TRUE(e.completata);
    EXPECT_EQ(e.righe, (QStringList{rigaConTotali(riga("DL1AA", {{3, "   300"}}), kSingoli),
                                    rigaConTotali(riga("F1BB", {{3, "   200"}}), kSingoli)}));
    EXPECT_EQ(e.meseMancante[2], 0);
    e = classificaAnnuale(corsaMicroonde(false), trofeo(), QStringLiteral("2024"));
    EXPECT_EQ(e.righe, QStringList{rigaConTotali(riga("HB9MW", {{1, "2345  "}}), kSingoli)});
    e = classificaAnnuale(corsaSezioni(), trofeo(), QStringLiteral("2024"));
    ASSERT_EQ(e.righe.size(), 1);
    EXPECT_EQ(e.righe[0], QStringLiteral("Sezione Ticino      1234    ") + b(88) + QStringLiteral(" 1    1234     1234"));
    EXPECT_EQ(byte(trofeo("Sezioni_DUNO/Sezioni DUNO Annuale.txt")), (e.righe[0] + QStringLiteral("\r\n")).toLatin1());
}

TEST_F(AnnoDiProva, Sezioni)
{
    const auto sezione = [](const char* nome, int punti) {
        return QString::fromLatin1(nome).leftJustified(20) + QStringLiteral(" TI  HB9TI  ") + QString::number(punti);
    };
    // The key is the whole name: letter case and blanks count. A month of one point is
    // summed but not counted; an empty copy leaves a blank column without a missing month.
    tmp.scrivi("VELK 2024 anno/Classifica DUNO gennaio 2024 x annuale.txt",
               {sezione("Ticino", 1), sezione("Zurigo", 2000)});
    tmp.scrivi("VELK 2024 anno/Classifica DUNO febbraio 2024 x annuale.txt", {});
    tmp.scrivi("VELK 2024 anno/Classifica DUNO aprile 2024 x annuale.txt",
               {sezione("ticino", 5), sezione("Ticino", 2), sezione(" Zurigo", 3)});
    const CorsaAnnuale c = corsaSezioni();
    const EsitoAnnuale e = classificaAnnuale(c, trofeo(), QStringLiteral("2024"));
    ASSERT_TRUE(e.completata);
    EXPECT_EQ(e.meseMancante, (std::array<int, 12>{0, 0, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1}));
    const QString col = QStringLiteral("        ");
    EXPECT_EQ(e.righe, (QStringList{
                           QStringLiteral("Ticino              1       ") + col + col + QStringLiteral("2       ") +
                               col.repeated(8) + QStringLiteral(" 1    3        3"),
                           QStringLiteral("Zurigo              2000    ") + col.repeated(11) + QStringLiteral(" 1    2000     2000"),
                           QStringLiteral("ticino              ") + col.repeated(3) + QStringLiteral("5       ") +
                               col.repeated(8) + QStringLiteral(" 1    5        5"),
                           QStringLiteral(" Zurigo             ") + col.repeated(3) + QStringLiteral("3       ") +
                               col.repeated(8) + QStringLiteral(" 1    3        3")}));
    // After month m every line is 20 + 8m characters long.
    MesiAnnuali mesi;
    mesi[0] = vociCopia(TipoCopia::Sezioni, {sezione("Ticino", 1)});
    mesi[3] = vociCopia(TipoCopia::Sezioni, {sezione("Uri", 7)});
    FusioneAnnuale g(c);
    for (int m = 1; m <= kMesi; ++m) {
        g.aggiungiMese(mesi[size_t(m - 1)] ? &*mesi[size_t(m - 1)] : nullptr);
        for (const QString& r : g.righe()) EXPECT_EQ(r.size(), 20 + 8 * m) << m;
    }
    // The sort reads the total from column 132 and ranks it in front.
    const EsitoOrdinamento o = ordinaClassificaAnnuale(trofeo("Sezioni_DUNO/Sezioni DUNO Annuale.txt"), kSezioni);
    ASSERT_EQ(o.righe.size(), 4);
    EXPECT_EQ(o.righe[0].left(10), QStringLiteral("1   Zurigo"));
    EXPECT_EQ(o.righe[1].left(10), QStringLiteral("2   ticino"));
}

TEST_F(AnnoDiProva, FallimentiLascianoIlFilePrecedente)
{
    const QString file = trofeo("2HB/2HB Classifica Annuale.txt");
    tmp.scrivi("Trofeo_VELK/2HB/2HB Classifica Annuale.txt", {QStringLiteral("prima")});
    // A copy that cannot be read (a folder stands under its name): the step of its month.
    QDir().mkpath(deposito("2HB Classifica Mensile 144 marzo 2024 x annuale.txt"));
    EsitoAnnuale e = classificaAnnuale(corsaNazionale(QStringLiteral("2HB")), trofeo(), QStringLiteral("2024"));
    EXPECT_FALSE(e.completata);
    EXPECT_EQ(e.passo, 330);
    EXPECT_EQ(e.errore, err::accesso_percorso);
    EXPECT_TRUE(e.file.endsWith(QStringLiteral("2HB Classifica Mensile 144 marzo 2024 x annuale.txt")));
    EXPECT_EQ(tmp.leggi("Trofeo_VELK/2HB/2HB Classifica Annuale.txt"), QStringList{QStringLiteral("prima")});

    // No store folder for the year: January's copy is not a missing month but a missing path.
    qputenv("VELK_ANNUAL_ROOT", tmp("altrove").toUtf8());
    e = classificaAnnuale(corsaNazionale(QStringLiteral("2HB")), trofeo(), QStringLiteral("2024"));
    EXPECT_EQ(e.passo, 130);
    EXPECT_EQ(e.errore, err::percorso_non_trovato);
    EXPECT_EQ(tmp.leggi("Trofeo_VELK/2HB/2HB Classifica Annuale.txt"), QStringList{QStringLiteral("prima")});

    // An annual file that cannot be written: the step of the last write.
    qputenv("VELK_ANNUAL_ROOT", tmp.path().toUtf8());
    QDir().rmdir(deposito("2HB Classifica Mensile 144 marzo 2024 x annuale.txt"));
    ASSERT_EQ(impostaSolaLettura(file, true), 0);
    e = classificaAnnuale(corsaNazionale(QStringLiteral("2HB")), trofeo(), QStringLiteral("2024"));
    EXPECT_EQ(e.passo, 1300);
    EXPECT_EQ(e.errore, err::permesso_negato);
    EXPECT_EQ(classificaAnnuale(corsaMicroonde(false), trofeo("manca"), QStringLiteral("2024")).passo, 1399);
}

TEST_F(AnnoDiProva, Ordinamento)
{
    const auto totale = [](const char* call, int t) { return rigaConTotali(riga(call, {{1, qPrintable(QString::number(t))}}), kSingoli); };
    struct Caso {
        const char* nome;
        QStringList righe;
        QStringList ordine;  // the calls, in the sorted file
    };
    const Caso casi[] = {
        {"5, 5, 7", {totale("A", 5), totale("B", 5), totale("C", 7)}, {"C", "B", "A"}},
        {"5, 5", {totale("A", 5), totale("B", 5)}, {"A", "B"}},
        {"an empty file", {}, {}},
    };
    const QString file = trofeo("2HB/2HB Classifica Annuale.txt");
    for (const Caso& c : casi) {
        ASSERT_EQ(scriviRighe(file, c.righe), 0);
        const EsitoOrdinamento o = ordinaClassificaAnnuale(file, kSingoli);
        QStringList calls;
        for (const QString& r : o.righe) calls << r.mid(4, 12).trimmed();
        EXPECT_EQ(calls, c.ordine) << c.nome;
        QStringList scritte;
        ASSERT_EQ(leggiRighe(file, scritte), 0);
        EXPECT_EQ(scritte, o.righe) << c.nome;
        for (qsizetype i = 0; i < o.righe.size(); ++i) EXPECT_EQ(o.righe[i].left(4), prefissoPosizione(int(i) + 1));
    }
    // A sorted file sorted again gets a second rank: the sort takes unsorted files.
    ASSERT_EQ(scriviRighe(file, {totale("A", 5)}), 0);
    ordinaClassificaAnnuale(file, kSingoli);
    EXPECT_TRUE(ordinaClassificaAnnuale(file, kSingoli).righe.value(0).startsWith(QStringLiteral("1   1   A")));
    // Nothing to sort: not a failure.
    ASSERT_EQ(cancellaFile(file), 0);
    const EsitoOrdinamento o = ordinaClassificaAnnuale(file, kSingoli);
    EXPECT_TRUE(o.fileMancante);
    EXPECT_EQ(o.errore, 0);
    EXPECT_FALSE(esisteFile(file));
}

TEST_F(AnnoDiProva, CancellazioneDellaScelta)
{
    const QStringList f = fileAnnualiDellaScelta(trofeo(), QStringLiteral("2HB"), QStringLiteral("2EC"));
    EXPECT_EQ(f, (QStringList{trofeo("2HB/2HB Classifica Annuale.txt"), trofeo("2EC/2EC Classifica Annuale.txt"),
                              trofeo("2HB/2HB LO-Power Classifica Annuale.txt"),
                              trofeo("2HB/2HB HI-Power Classifica Annuale.txt")}));
    // Only the high-power file exists: it goes, and the missing ones are passed over.
    tmp.scrivi("Trofeo_VELK/2HB/2HB HI-Power Classifica Annuale.txt", {QStringLiteral("x")});
    tmp.scrivi("Trofeo_VELK/2EC/2EC HI-Power Classifica Annuale.txt", {QStringLiteral("x")});
    EXPECT_EQ(cancellaFileAnnuali(f).errore, 0);
    EXPECT_FALSE(esisteFile(f[3]));
    EXPECT_TRUE(esisteFile(trofeo("2EC/2EC HI-Power Classifica Annuale.txt")));
    // One that cannot be deleted stops the deletion and is named; the later ones stay.
    tmp.scrivi("Trofeo_VELK/2HB/2HB Classifica Annuale.txt", {QStringLiteral("x")});
    tmp.scrivi("Trofeo_VELK/2HB/2HB LO-Power Classifica Annuale.txt", {QStringLiteral("x")});
    ASSERT_EQ(impostaSolaLettura(f[0], true), 0);
    const EsitoCancellazione e = cancellaFileAnnuali(f);
    // A read-only file refuses its deletion as a path access error.
    EXPECT_EQ(e.errore, err::accesso_percorso);
    EXPECT_EQ(e.file, f[0]);
    EXPECT_TRUE(esisteFile(f[2]));
    EXPECT_EQ(fileAnnualiSezioni(trofeo()),
              (QStringList{trofeo("Sezioni_DUNO/Sezioni DUNO Annuale.txt"), trofeo("Sezioni_DUNO/Sezioni zona B Annuale.txt"),
                           trofeo("Sezioni_DUNO/Sezioni zona C Annuale.txt")}));
}

}  // namespace
}  // namespace velk
