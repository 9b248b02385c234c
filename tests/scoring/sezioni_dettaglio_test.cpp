#include <gtest/gtest.h>

#include <vector>

#include "contest/righe_sezioni.h"
#include "contest/vb.h"
#include "scoring/sezioni_dettaglio.h"
#include "scoring/sezioni_mensile.h"

namespace velk {
namespace {

const QString kZurigo = QStringLiteral("ZURIGO               ZH  HB9ZH  0          ");

// A line of "1-Sezioni con due call.sez".
QString partner(const QString& nome, const char* categoria, const char* banda, const QString& call, int punti)
{
    return colonna(nome, 25) + QStringLiteral("HB9ZH  ") + QLatin1String(categoria) + QLatin1Char(' ') +
           QLatin1String(banda) + QLatin1Char(' ') + colonna(call, 12) + QLatin1Char(' ') + QString::number(punti);
}

QStringList partners(int n, const char* categoria, const char* banda, int punti = 10)
{
    QStringList p;
    for (int i = 1; i <= n; ++i)
        p << partner(QStringLiteral("ZURIGO"), categoria, banda,
                     QStringLiteral("HB9A%1").arg(i, 2, 10, QLatin1Char('0')), punti);
    return p;
}

// The band lines of one section's block (between its heading and its total line).
QStringList righeBanda(const QStringList& partnerLines)
{
    const QStringList b = blocchiDettaglioSezioni({kZurigo}, partnerLines);
    return b.mid(3, b.size() - 4);
}

QString calls(int da, int a)
{
    QStringList c;
    for (int i = da; i <= a; ++i) c << QStringLiteral("HB9A%1").arg(i, 2, 10, QLatin1Char('0'));
    return c.join(QLatin1Char(' '));
}

QString punti(int n)
{
    return QStringList(n, QStringLiteral("10")).join(QLatin1Char(' '));
}

// Seven entrants a line on a home band, fifteen on a microwave band where they fit, in as
// many lines as the band needs; the last line carries the band total.
TEST(DettaglioSezioni, RighePerNumeroDiPartecipanti)
{
    const QString casa = QStringLiteral("144 x1 2HB "), micro = QStringLiteral("10H x1 5HB ");
    struct Caso {
        int n;
        const char* categoria;
        const char* banda;
        QStringList righe;
    };
    // clang-format off
    const Caso casi[] = {
        {7, "2HB", "144M", {rigaDettaglioBanda(casa + calls(1, 7), punti(7), 70)}},
        {8, "2HB", "144M",
         {rigaDettaglioContinua(casa + calls(1, 7), punti(7)), rigaDettaglioBanda(casa + calls(8, 8), punti(1), 80)}},
        {15, "2HB", "144M",
         {rigaDettaglioContinua(casa + calls(1, 7), punti(7)), rigaDettaglioContinua(casa + calls(8, 14), punti(7)),
          rigaDettaglioBanda(casa + calls(15, 15), punti(1), 150)}},
        // Past the three lines of 21 the band goes on.
        {22, "2HB", "144M",
         {rigaDettaglioContinua(casa + calls(1, 7), punti(7)), rigaDettaglioContinua(casa + calls(8, 14), punti(7)),
          rigaDettaglioContinua(casa + calls(15, 21), punti(7)),
          rigaDettaglioBanda(casa + calls(22, 22), punti(1), 220)}},
        // Fifteen calls of six characters would take 104 columns: seven stand in the 51 after
        // the tag, and the band goes on.
        {16, "5HB", "10 G",
         {rigaDettaglioContinua(micro + calls(1, 7), punti(7)), rigaDettaglioContinua(micro + calls(8, 14), punti(7)),
          rigaDettaglioBanda(micro + calls(15, 16), punti(2), 160)}},
    };
    // clang-format on
    for (const Caso& c : casi) EXPECT_EQ(righeBanda(partners(c.n, c.categoria, c.banda)), c.righe) << c.n;
    EXPECT_EQ(blocchiDettaglioSezioni({kZurigo}, partners(16, "5HB", "10 G")).last(), rigaTotaleDettaglio(160));
}

// Calls and points of mixed widths: a line holds the calls and points that stand whole in
// their columns, the same members in both; the workbook's reading of each line finds them
// whole and, all lines together, every member once in order.
TEST(DettaglioSezioni, ChiamateEPuntiInteri)
{
    struct Membro {
        const char* call;
        int punti;
    };
    struct Caso {
        const char* nome;
        const char* categoria;
        const char* banda;
        std::vector<Membro> membri;
        std::vector<const char*> righe;
    };
    // Calls of three characters: ten of 12345 points, then K1K of `ultimo`.
    const auto undiciK1 = [](int ultimo) {
        std::vector<Membro> m;
        for (const char* call : {"K1A", "K1B", "K1C", "K1D", "K1E", "K1F", "K1G", "K1H", "K1I", "K1J"})
            m.push_back({call, 12345});
        m.push_back({"K1K", ultimo});
        return m;
    };
    // clang-format off
    const Caso casi[] = {
        {"seven calls that fill the 51 columns to the last", "2HB", "144M",
         {{"HB9AAA", 100}, {"HB9BBB", 200}, {"HB9CCC", 300}, {"HB9DDD", 400}, {"HB9EEE", 500}, {"HB9CRI/P", 600},
          {"HB9QA/P", 700}},
         {"144 x1 2HB HB9AAA HB9BBB HB9CCC HB9DDD HB9EEE HB9CRI/P HB9QA/P"
          "100 200 300 400 500 600 700                                   "
          "   2800    "}},
        // One line would have shown "HB9CR" and lost HB9QAX.
        {"a call that would cross column 62", "2HB", "144M",
         {{"HB9/DL1ABC/P", 1200}, {"HB9/DL2XYZ/P", 850}, {"HB9AB", 731}, {"HB9BBB", 64}, {"HB9CCC", 5},
          {"HB9CRI", 999}, {"HB9QAX", 1000}},
         {"144 x1 2HB HB9/DL1ABC/P HB9/DL2XYZ/P HB9AB HB9BBB HB9CCC      "
          "1200 850 731 64 5                                             "
          " ------",
          "144 x1 2HB HB9CRI HB9QAX                                      "
          "999 1000                                                      "
          "   4849    "}},
        {"points that fill 61 columns, column 124 blank", "5HB", "10 G", undiciK1(7),
         {"10H x1 5HB K1A K1B K1C K1D K1E K1F K1G K1H K1I K1J K1K        "
          "12345 12345 12345 12345 12345 12345 12345 12345 12345 12345 7 "
          " 123457    "}},
        // The calls would fit: the points end the line.
        {"points that would reach column 124", "5HB", "10 G", undiciK1(78),
         {"10H x1 5HB K1A K1B K1C K1D K1E K1F K1G K1H K1I K1J            "
          "12345 12345 12345 12345 12345 12345 12345 12345 12345 12345   "
          " ------",
          "10H x1 5HB K1K                                                "
          "78                                                            "
          " 123528    "}},
    };
    // clang-format on
    for (const Caso& c : casi) {
        QStringList p, callAttese, puntiAttesi, attese;
        for (const Membro& m : c.membri) {
            p << partner(QStringLiteral("ZURIGO"), c.categoria, c.banda, QLatin1String(m.call), m.punti);
            callAttese << QLatin1String(m.call);
            puntiAttesi << QString::number(m.punti);
        }
        for (const char* r : c.righe) attese << QLatin1String(r);
        const QStringList righe = righeBanda(p);
        EXPECT_EQ(righe, attese) << c.nome;

        QStringList callLette, puntiLetti;
        for (const QString& r : righe) {
            const QStringList campi = campiRigaDettaglio(r);
            const QStringList callRiga = campi[3].split(QLatin1Char(' '), Qt::SkipEmptyParts);
            const QStringList puntiRiga = campi[4].split(QLatin1Char(' '), Qt::SkipEmptyParts);
            EXPECT_EQ(callRiga.size(), puntiRiga.size()) << c.nome << ": " << r.toStdString();
            callLette << callRiga;
            puntiLetti << puntiRiga;
        }
        EXPECT_EQ(callLette, callAttese) << c.nome;
        EXPECT_EQ(puntiLetti, puntiAttesi) << c.nome;
    }
}

// The columns of a block: the title, the band total under "Parziale", the section total.
TEST(DettaglioSezioni, ColonneDelBlocco)
{
    const QString nome20 = QStringLiteral("SEZIONE DI VENTI CAR");
    const QString sezione = nome20 + QStringLiteral(" ZH  HB9ZH  1239          ");
    const QStringList p = {partner(nome20 + QStringLiteral("TTERI"), "1HB", " 50M", QStringLiteral("HB9AAA"), 1234),
                           partner(nome20, "5HB", "2320", QStringLiteral("HB9BBB"), 5),
                           partner(nome20, "5HB", "5760", QStringLiteral("HB9CCC"), 0)};
    const QStringList b = blocchiDettaglioSezioni({sezione, kZurigo}, p);
    EXPECT_EQ(b[0], QStringLiteral("           SEZIONE DI VENTI CARHB9ZH "));
    EXPECT_EQ(b[1], QString());
    EXPECT_EQ(b[2], intestazioneDettaglio());
    EXPECT_EQ(b[2].indexOf(QLatin1String("Parziale")), 123);
    EXPECT_EQ(b[3].mid(123, 8), QStringLiteral("    1234"));
    EXPECT_EQ(b[4].mid(123, 8), QStringLiteral("       5"));
    EXPECT_EQ(b[5].left(18), QStringLiteral("57H x1 5HB HB9CCC "));
    EXPECT_EQ(b[6], QString(115, QLatin1Char(' ')) + QStringLiteral("Totale =    1239"));
    // A ranked section without entrants: title, heading and a total of 0.
    EXPECT_EQ(b.mid(7),
              QStringList({QStringLiteral("           ZURIGO              HB9ZH "), QString(), intestazioneDettaglio(),
                           QString(115, QLatin1Char(' ')) + QStringLiteral("Totale =       0")}));
}

TEST(DettaglioSezioni, FileDalleRigheDellaLista)
{
    const QStringList lista = {
        QStringLiteral(" Classifica"), QStringLiteral(" "), intestazioneDettaglioSezioni(), QString(),
        QStringLiteral("   titolo"),   QString(),           QStringLiteral("riga"),         QStringLiteral("x")};
    EXPECT_EQ(fileDettaglioSezioni(lista), QStringList({QStringLiteral("   titolo"), QStringLiteral("riga")}));
}

// The calls column: the count right-aligned in two places, the first 25 calls, a blank,
// the others.
TEST(MensileSezioni, ColonnaPartecipanti)
{
    EXPECT_EQ(
        colonna_partecipanti({QStringLiteral("HB9A        "), QStringLiteral("HB9B/P      "), QStringLiteral("HB9C")}),
        QStringLiteral("( 3) HB9A HB9B/P HB9C "));
    QStringList trenta;
    for (int i = 1; i <= 30; ++i) trenta << QStringLiteral("C%1").arg(i);
    EXPECT_EQ(colonna_partecipanti(trenta), QStringLiteral("(30) ") + trenta.join(QLatin1Char(' ')));
}

// The calls of each ranked section: a call on two bands once, and a call that two sections
// share in both of them.
TEST(MensileSezioni, CallDiOgniSezione)
{
    auto voce = [](const char* nome, const char* call, const char* categoria) {
        return colonna(QLatin1String(nome), 25) + colonna(QLatin1String(call), 12) + QStringLiteral(" 100    HB9ZH  ") +
               colonna(QLatin1String(call), 12) + QStringLiteral("JN47AA ") + QLatin1String(categoria) +
               QStringLiteral("  50M Club");
    };
    const QStringList voci = {voce("BERNA", "HB9AAA", "1HB"), voce("BERNA", "HB9AAA", "2HB"),
                              voce("BERNA", "HB9XXX", "1HB"), voce("ZURIGO", "HB9XXX", "2HB"),
                              voce("ZURIGO", "HB9YYY", "2HB")};
    QStringList classifica = intestazioneClassificaSezioni(QStringLiteral("MARZO 2024"));
    classifica << rigaClassificaSezioni(
                      1, rigaTotaleSezione(QStringLiteral("BERNA"), QStringLiteral("BE"), QStringLiteral("HB9BE"), 300))
               << rigaClassificaSezioni(2, rigaTotaleSezione(QStringLiteral("ZURIGO"), QStringLiteral("ZH"),
                                                             QStringLiteral("HB9ZH"), 200));
    const FileMensiliSezioni f = fileMensiliSezioni(classifica, voci, QStringLiteral("MARZO 2024"));
    EXPECT_EQ(f.mensile.mid(4, 2),
              QStringList({QStringLiteral("  1) BERNA                BE  HB9BE  300       ( 2) HB9AAA HB9XXX "),
                           QStringLiteral("  2) ZURIGO               ZH  HB9ZH  200       ( 2) HB9XXX HB9YYY ")}));
    EXPECT_EQ(f.dueCall[1], QStringLiteral("BERNA                    HB9ZH  2HB  50M HB9AAA       100"));
}

// Only the sections whose club call begins with H go into the annual list and copy,
// renumbered without gaps; positions from 10 on take two digits.
TEST(MensileSezioni, SezioniDellAnnualeRinumerate)
{
    QStringList classifica = intestazioneClassificaSezioni(QStringLiteral("MARZO 2024"));
    QStringList voci;
    for (int i = 1; i <= 11; ++i) {
        const QString call =
            i == 2 ? QStringLiteral("DL0ABC") : QStringLiteral("HB9S%1").arg(i, 2, 10, QLatin1Char('0'));
        const QString nome = QStringLiteral("SEZIONE %1").arg(i);
        classifica << rigaClassificaSezioni(i, rigaTotaleSezione(nome, QStringLiteral("ZH"), call, 100 - i));
    }
    const FileMensiliSezioni f = fileMensiliSezioni(classifica, voci, QStringLiteral("MARZO 2024"));
    EXPECT_EQ(f.mensile.size(), 4 + 11 + 1);
    EXPECT_EQ(f.mensile[5], QStringLiteral("  2) SEZIONE 2            ZH  DL0ABC 98        "));
    ASSERT_EQ(f.selezionate.size(), 10);
    EXPECT_EQ(f.selezionate[1], QStringLiteral(" 2)  SEZIONE 3            ZH  HB9S03 97        "));
    EXPECT_EQ(f.selezionate[9], QStringLiteral(" 10) SEZIONE 11           ZH  HB9S11 89        "));
    EXPECT_EQ(f.copiaAnnuale[9], QStringLiteral("SEZIONE 11           ZH  HB9S11 89        "));
    EXPECT_EQ(f.annualeDuno.mid(4), f.selezionate);
}

// No section ranked: the ranking shown says so; the monthly file holds its headings and
// closing line, the annual list its headings, the copy nothing.
TEST(MensileSezioni, NessunaSezione)
{
    const QStringList classifica = intestazioneClassificaSezioni(QStringLiteral("MARZO 2024"));
    EXPECT_EQ(visualizzazioneClassificaSezioni(classifica).last(),
              QStringLiteral("  Momentaneamente nessuna sezione con almeno 2 partecipanti"));
    const FileMensiliSezioni f = fileMensiliSezioni(classifica, {}, QStringLiteral("MARZO 2024"));
    EXPECT_EQ(f.mensile, intestazioneSezioniMensile(QStringLiteral("MARZO 2024")) << chiusuraSezioniMensile());
    EXPECT_EQ(f.annualeDuno, intestazioneClassificaAnnualeDuno(QStringLiteral("MARZO 2024")));
    EXPECT_TRUE(f.copiaAnnuale.isEmpty());
    EXPECT_EQ(f.mensile[1].size(), 127);
    EXPECT_EQ(f.mensile[2].size(), 73);
    EXPECT_EQ(f.mensile.last().size(), 128);
    EXPECT_EQ(f.annualeDuno[2].size(), 74);
}

}  // namespace
}  // namespace velk
