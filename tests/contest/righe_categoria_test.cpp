// The section and mode lines where the fixture logs of the insertion do not reach: an empty
// section code, counts of a thousand and more, the order of a category's section list.

#include <gtest/gtest.h>

#include "contest/righe_categoria.h"
#include "testutil.h"

namespace velk {
namespace {

TEST(RigheCategoria, SezioneSenzaCodice)
{
    const QString riga = rigaSezioni001(QString(), QStringLiteral("Codice sconosciuto"), QStringLiteral("HB9ABC"),
                                        QStringLiteral("JN47AB"), QStringLiteral("1HB"), QStringLiteral(" 50M"),
                                        QStringLiteral("------"));
    EXPECT_EQ(riga, QStringLiteral("------ Codice sconosciuto       HB9ABC      JN47AB 1HB  50M ------              "));
    EXPECT_EQ(riga.size(), 80);
    EXPECT_EQ(rigaSezioniPartecipanti(QStringLiteral("HB9ABC"), QStringLiteral("JN47AB"), QStringLiteral("1HB"),
                                      QStringLiteral(" 50M"), QStringLiteral("HB9ZH"), QString(), QStringLiteral("Zurigo")),
              QStringLiteral("HB9ABC      JN47AB 1HB  50M HB9ZH               ------ Zurigo"));
}

TEST(RigheCategoria, ModoConContiDiOgniLarghezza)
{
    const QString inizio = QStringLiteral("HB9ABC      JN47AB 2HB 144M ");
    EXPECT_EQ(rigaModo(QStringLiteral("HB9ABC"), QStringLiteral("JN47AB"), QStringLiteral("2HB"), QStringLiteral("144M"),
                       12, 3, 0),
              inizio + QStringLiteral("SSB= 12  CW = 3   No modo= 0  "));
    // Four digits do not fit: the count keeps its first three.
    EXPECT_EQ(rigaModo(QStringLiteral("HB9ABC"), QStringLiteral("JN47AB"), QStringLiteral("2HB"), QStringLiteral("144M"),
                       1234, 1000, 12345),
              inizio + QStringLiteral("SSB= 123 CW = 100 No modo= 123"));
}

TEST(RigheCategoria, ElencoSezioniOrdinatoSoloPer23H)
{
    const QStringList elenco = {QStringLiteral("HB9TI  B"), QStringLiteral("hb9be  C"), QStringLiteral("HB9AA  A")};
    const QString nuova = QStringLiteral("HB9BS  D");
    // Sorted by the whole line without regard to case.
    EXPECT_EQ(elencoSezioniConRiga(elenco, nuova, QStringLiteral("23H")),
              (QStringList{QStringLiteral("HB9AA  A"), QStringLiteral("hb9be  C"), QStringLiteral("HB9BS  D"),
                           QStringLiteral("HB9TI  B")}));
    EXPECT_EQ(elencoSezioniConRiga(elenco, nuova, QStringLiteral("2HB")), QStringList(elenco) << nuova);
}

}  // namespace
}  // namespace velk
