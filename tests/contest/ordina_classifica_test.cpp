/*
 * Tests the ranking sort and the score summary. `ordinaRighe` keeps the first line in place and
 * sorts the rest by a numeric key in descending order through exchanges, dropping an empty line.
 * `ordina_classifica_file` sorts a file in place and returns nonzero when the file is missing.
 */
#include <gtest/gtest.h>

#include "contest/lista_errori.h"
#include "contest/ordina_classifica.h"
#include "testutil.h"

namespace velk {
namespace {

// A line whose key (columns 6-8) is `chiave`.
QString riga(const char* nome, const char* chiave)
{
    // The name is padded to 5 and the key to 3, so the key sits at columns 6 to 8 counted from 1,
    // which is where `ordinaRighe(..., 6, 3, ...)` reads it.
    return QString::fromLatin1(nome).leftJustified(5, QLatin1Char(' ')) + QString::fromLatin1(chiave).leftJustified(3, QLatin1Char(' ')) + QStringLiteral("coda");
}

TEST(OrdinaClassifica, ScambiDiscendentiCosiComeSono)
{
    const QString testata = QStringLiteral("testata sempre prima e intera");
    struct Caso {
        const char* nome;
        QStringList righe;
        QStringList attese;
    };
    // With A 5, B 5, C 7, the exchanges moving C to the top carry B past A, so the order becomes
    // C, B, A.
    const Caso casi[] = {
        {"punteggi", {testata, riga("A", "500"), riga("B", "120"), riga("C", "900")},
         {testata, riga("C", "900"), riga("A", "500"), riga("B", "120")}},
        // Ties are never exchanged, but an exchange carries a line past its equals.
        {"parimerito", {testata, riga("A", "5"), riga("B", "5"), riga("C", "7")},
         {testata, riga("C", "7"), riga("B", "5"), riga("A", "5")}},
        {"chiave vuota dopo i positivi", {testata, riga("A", "   "), riga("B", "3")}, {testata, riga("B", "3"), riga("A", "   ")}},
        {"negativi", {testata, riga("A", "-5"), riga("B", "-3"), riga("C", "0")},
         {testata, riga("C", "0"), riga("B", "-3"), riga("A", "-5")}},
        // An empty line is sorted as 0 and then dropped: passing two equal negative lines, it
        // swaps them, where without it they stay as they are.
        {"riga vuota", {testata, riga("A", "-1"), riga("B", "-1"), QString()},
         {testata, riga("B", "-1"), riga("A", "-1")}},
        {"senza riga vuota", {testata, riga("A", "-1"), riga("B", "-1")}, {testata, riga("A", "-1"), riga("B", "-1")}},
    };
    // A length of 200 keeps every line whole.
    for (const Caso& c : casi) EXPECT_EQ(ordinaRighe(c.righe, 6, 3, 200), c.attese) << c.nome;
    // The last argument cuts each line: "A    1  coda" cut to 6 characters becomes "A    1".
    EXPECT_EQ(ordinaRighe({testata, riga("A", "1")}, 6, 3, 6), (QStringList{testata, QStringLiteral("A    1")}));
    EXPECT_TRUE(ordinaRighe({}, 6, 3, 6).isEmpty());
}

TEST(OrdinaClassifica, FileRiscrittoUnaVolta)
{
    test::CartellaTemporanea t;
    t.scrivi(QStringLiteral("c.cla"), {QStringLiteral("h"), riga("A", "1"), riga("B", "2")});
    EXPECT_EQ(ordina_classifica_file(t(QStringLiteral("c.cla")), 6, 3, 122), 0);
    EXPECT_EQ(t.leggi(QStringLiteral("c.cla")), (QStringList{QStringLiteral("h"), riga("B", "2"), riga("A", "1")}));
    // A missing file gives a nonzero result instead of an empty sort.
    EXPECT_NE(ordina_classifica_file(t(QStringLiteral("manca.cla")), 6, 3, 122), 0);
}

TEST(ListaErrori, RiepilogoDelPunteggio)
{
    const QString spazi(44, QLatin1Char(' '));
    // The lost points, 5000-4880=120, appear as "- 120 " after 66 spaces. Each rule is 33 dashes
    // after 44 spaces.
    EXPECT_EQ(riepilogoPunteggio(5000, 4880),
              (QStringList{spazi + QString(33, QLatin1Char('-')), QString(66, QLatin1Char(' ')) + QStringLiteral("- 120 "),
                           spazi + QStringLiteral("Punti qrb validi        5000 "), spazi + QString(33, QLatin1Char('-')),
                           spazi + QStringLiteral("FINAL SCORE             4880 ")}));
}

}  // namespace
}  // namespace velk
