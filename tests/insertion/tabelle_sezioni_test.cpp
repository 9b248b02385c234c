/*
 * Checks what carica_tabella_sezioni loads into a ListeMese: a canton list of abbreviations and
 * names, and a section table made of parallel columns (canton, name, club call, canton
 * abbreviation, score) whose shapes the readers depend on. It also checks the two lookups over
 * these tables: nomeCantone by abbreviation, and rigaSezioneDaCall by club call.
 */
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

#include "programma/stato.h"
#include "insertion/tabelle_sezioni.h"

using namespace velk;

namespace {
// Turns a canton name into the form of the section table's canton column: "Basilea Città" becomes
// "BASILEA CITTA" and "Neuchâtel" becomes "NEUCHATEL".
QString senzaAccenti(QString s)
{
    s.replace(QStringLiteral("à"), QStringLiteral("a")).replace(QStringLiteral("â"), QStringLiteral("a"));
    return s.toUpper();
}
}  // namespace

TEST(TabelleSezioni, CantonTable)
{
    ListeMese prg;
    carica_tabella_sezioni(prg);
    ASSERT_EQ(prg.sigle_cantoni.size(), kRigheCantoni);
    ASSERT_EQ(prg.nomi_cantoni.size(), kRigheCantoni);
    EXPECT_EQ(prg.sigle_cantoni.first(), "AG");
    EXPECT_EQ(prg.sigle_cantoni.last(), "ZH");
    // A set the same size as the list proves that no abbreviation appears twice.
    EXPECT_EQ(QSet<QString>(prg.sigle_cantoni.begin(), prg.sigle_cantoni.end()).size(), kRigheCantoni);
    EXPECT_EQ(nomeCantone(prg, "BS"), "Basilea Città");
    EXPECT_EQ(nomeCantone(prg, "NE"), "Neuchâtel");
    EXPECT_EQ(nomeCantone(prg, "TI"), "Ticino");
    EXPECT_TRUE(nomeCantone(prg, "FL").isEmpty());
    // The lookup is exact: an abbreviation not in the table ("FL") and a lower-case one ("ti")
    // both give an empty name.
    EXPECT_TRUE(nomeCantone(prg, "ti").isEmpty());
}

TEST(TabelleSezioni, SectionTableHasTheLayoutTheReadersRelyOn)
{
    ListeMese prg;
    // A score set before loading must survive the load, with the column then stretched to the
    // table's length.
    prg.punteggio_sezione = {5.0};
    carica_tabella_sezioni(prg);
    ASSERT_EQ(prg.cantone_sezione.size(), kRigheSezioni);
    ASSERT_EQ(prg.nome_sezione.size(), kRigheSezioni);
    ASSERT_EQ(prg.call_sezione.size(), kRigheSezioni);
    ASSERT_EQ(prg.sigla_cantone.size(), kRigheSezioni);
    // The score column is the section ranking's: kept, and as long as the table.
    ASSERT_EQ(prg.punteggio_sezione.size(), size_t(kRigheSezioni));
    EXPECT_EQ(prg.punteggio_sezione[0], 5.0);

    QStringList cantoniMaiuscoli;
    for (const QString& n : prg.nomi_cantoni) cantoniMaiuscoli << senzaAccenti(n);
    const QRegularExpression quattroCifre(QStringLiteral("^[0-9]{4}$"));
    int senzaCall = 0, siglaEstranea = 0;
    QSet<QString> calls;
    for (int i = 0; i < kRigheSezioni; ++i) {
        SCOPED_TRACE(i + 1);
        // The first 14 rows hold an upper-case canton name without accents; every later row holds
        // four digits in that column.
        if (i < 14)
            EXPECT_TRUE(cantoniMaiuscoli.contains(prg.cantone_sezione[i])) << prg.cantone_sezione[i].toStdString();
        else
            EXPECT_TRUE(quattroCifre.match(prg.cantone_sezione[i]).hasMatch());
        EXPECT_LE(prg.nome_sezione[i].size(), 19);
        // Calls are padded with spaces to exactly six characters.
        EXPECT_EQ(prg.call_sezione[i].size(), 6);
        if (prg.call_sezione[i].trimmed().isEmpty()) {
            ++senzaCall;
            // A section without its own club station repeats a section that has one.
            bool ripete = false;
            for (int j = 0; j < kRigheSezioni; ++j)
                if (j != i && prg.nome_sezione[j] == prg.nome_sezione[i] && !prg.call_sezione[j].trimmed().isEmpty())
                    ripete = true;
            EXPECT_TRUE(ripete);
        } else {
            EXPECT_FALSE(calls.contains(prg.call_sezione[i]));
            calls << prg.call_sezione[i];
        }
        // Counts rows whose canton abbreviation is not in the canton list; exactly one such row is
        // expected.
        if (!prg.sigle_cantoni.contains(prg.sigla_cantone[i])) ++siglaEstranea;
    }
    EXPECT_EQ(senzaCall, 7);
    EXPECT_EQ(siglaEstranea, 1);
    // Rows 36 and 37 (counted from 0) are among the seven rows without a call.
    EXPECT_TRUE(prg.call_sezione[36].trimmed().isEmpty());
    EXPECT_TRUE(prg.call_sezione[37].trimmed().isEmpty());
}

TEST(TabelleSezioni, SectionByClubCall)
{
    ListeMese prg;
    carica_tabella_sezioni(prg);
    // The result is the 1-based row, so "HB9TI" gives 11 and its name sits at index 10; a blank,
    // empty or unknown call gives 0.
    EXPECT_EQ(rigaSezioneDaCall(prg, "HB9AA "), 1);
    EXPECT_EQ(rigaSezioneDaCall(prg, "HB9TI"), 11);  // padded to six characters
    EXPECT_EQ(prg.nome_sezione[10], "Ticino");
    EXPECT_EQ(rigaSezioneDaCall(prg, "      "), 0);
    EXPECT_EQ(rigaSezioneDaCall(prg, ""), 0);
    EXPECT_EQ(rigaSezioneDaCall(prg, "HB9XYZ"), 0);
}
