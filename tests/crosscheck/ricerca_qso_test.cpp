// The grades of the QSO search in the partner's log: counts, masks, rules and the wildcard
// second pass, and the search over a QSO sum.

#include <gtest/gtest.h>

#include "contest/righe_librerie.h"
#include "crosscheck/ricerca_qso.h"
#include "testutil.h"

namespace velk {
namespace {

TEST(RicercaQso, GradiDellaSomiglianza)
{
    const struct {
        const char* call;
        const char* lavorato;
        std::vector<int> regole;
        int presenti, posizionali;
        const char* posizionale;
        const char* presente;
    } casi[] = {
        {"HB9ABC", "HB9ABC", {1}, 6, 6, "HB9ABC", "HB9ABC"},
        {"HB9ABC", "HB9ABC/P", {1}, 6, 6, "HB9ABC", "HB9ABC"},      // portable suffix after the call
        {"HE9ABC", "HE9ABX", {2}, 5, 5, "HE9AB_", "HE9AB_"},        // last character wrong
        {"HB9AAA", "HB9AAB", {3}, 6, 5, "HB9AA_", "HB9AAA"},        // present elsewhere in the call
        {"HE9ABC", "HE9AXY", {4}, 4, 4, "HE9A__", "HE9A__"},        // two characters missing
        {"HE9ABC", "HE9ACB", {5}, 6, 4, "HE9A__", "HE9ABC"},        // two characters swapped
        {"HE9ABC", "HEABC", {6}, 5, 2, "HE____", "HE_ABC"},         // third character left out
        {"HE9ABC", "HX9ABC", {2, 6}, 5, 5, "H_9ABC", "H_9ABC"},     // two rules, two lines
        {"HE9ABC", "HE9A", {4}, 4, 4, "HE9A__", "HE9A__"},          // shorter: no count past its end
        {"HB9A", "HB9X", {2}, 3, 3, "HB9_", "HB9_"},                // four characters: no two-error rules
        {"HE9ABC", "DL1XYZ", {}, 0, 0, "______", "______"},
        // Long calls are graded on their first ten characters: an exact copy is no error.
        {"DL1ABCDE/P", "DL1ABCDE/P", {1}, 10, 10, "DL1ABCDE/P", "DL1ABCDE/P"},
        {"DL1ABCDE/PP", "DL1ABCDE/PP", {1}, 10, 10, "DL1ABCDE/P", "DL1ABCDE/P"},
        {"DL1ABCDE/PPX", "DL1ABCDE/PPX", {1}, 10, 10, "DL1ABCDE/P", "DL1ABCDE/P"},
        {"hb9abc", "HB9ABC", {}, 1, 1, "__9___", "__9___"},          // letter case counts
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.call) + " / " + c.lavorato);
        EXPECT_EQ(regoleSomiglianza(c.call, c.lavorato), c.regole);
        const Confronto k = confronta(c.call, c.lavorato);
        EXPECT_EQ(k.presenti, c.presenti);
        EXPECT_EQ(k.posizionali, c.posizionali);
        EXPECT_EQ(k.maschera_posizionale, QString::fromUtf8(c.posizionale));
        EXPECT_EQ(k.maschera_presenti, QString::fromUtf8(c.presente));
    }
}

TEST(RicercaQso, JollyDellaSecondaPassata)
{
    const struct {
        const char* call;
        const char* lavorato;
        bool simile;
    } casi[] = {
        {"HB9AB", "HB9X", true},            // the last character stands for two
        {"HB9AB", "HB9ABC", true},          // one character too many in the worked call
        {"HB9ABCD", "HB9XD", true},         // one character for three
        {"HB9AB", "HB9AB", true},
        {"HB9AB", "DL1AB", false},
        {"HB9ABCDEFXH", "HB9ABCDEFGH", false},  // only the first nine characters take the wildcard
        {"HB9ABCDEXGH", "HB9ABCDEFGH", true},
        {"HB", "HB9AB", false},
    };
    for (const auto& c : casi) EXPECT_EQ(simileConJolly(c.call, c.lavorato), c.simile) << c.call << " " << c.lavorato;
}

QString somma(const QString& ora, const QString& lavorato, const QString& proprietario)
{
    return rigaSommaQso("241001;" + ora + ";" + lavorato + ";1;59;001;59;012;;JN36AA;150;;;;", "2HB", "JN47AB",
                        proprietario);
}

TEST(RicercaQso, PrimaPassataFinoAllaCopiaEsatta)
{
    const QStringList file = {
        somma("1800", "HB9ABX", "HB9XYZ"),  // one error
        somma("1801", "HB9ABC", "HB9OTH"),  // another owner: not looked at
        somma("1802", "HB9ACB", "HB9XYZ"),  // two characters swapped
        "broken line",
        somma("1803", "HB9ABC", "HB9XYZ"),  // the exact copy ends the search
        somma("1804", "HB9ABX", "HB9XYZ"),
    };
    const EsitoRicercaQso e = cercaQsoNelLogDelCorrispondente(file, "HB9XYZ", "HB9ABC");
    EXPECT_EQ(e.righe, (QStringList{
                           "HB9XYZ 1800;HB9ABX;1;59;001;59;012;;JN36AA;150;;;;2H (1 err.) HB9AB_",
                           "HB9XYZ 1802;HB9ACB;1;59;001;59;012;;JN36AA;150;;;;2H (2 err.) HB9A__",
                           "HB9XYZ 1803;HB9ABC;1;59;001;59;012;;JN36AA;150;;;;2H (0 err.) HB9ABC",
                       }));
    EXPECT_EQ(e.didascalia, QString("  Errori       Call Corretto 0"));
    EXPECT_TRUE(e.un_errore);
    EXPECT_TRUE(e.lettere_invertite);
    EXPECT_FALSE(e.due_errori);

    // Swapped characters leave the caption that an earlier line gave.
    const EsitoRicercaQso s = cercaQsoNelLogDelCorrispondente({file[0], file[2]}, "HB9XYZ", "HB9ABC");
    EXPECT_EQ(s.didascalia, QString("            Call più simile 2"));
    // No record of the partner: nothing listed, nothing set.
    const EsitoRicercaQso n = cercaQsoNelLogDelCorrispondente(file, "HB9NON", "HB9ABC");
    EXPECT_TRUE(n.righe.isEmpty());
    EXPECT_FALSE(n.didascalia);
}

TEST(RicercaQso, SecondaPassataEChiamateConBarra)
{
    const QStringList file = {somma("0900", "DL1ZZZ", "HB9XYZ"), somma("0901", "HB9X", "HB9XYZ"),
                              somma("0902", "DL9QRZ", "HB9XYZ")};
    const EsitoRicercaQso e = cercaQsoNelLogDelCorrispondente(file, "HB9XYZ", "HB9AB");
    EXPECT_EQ(e.righe, (QStringList{"HB9XYZ 0901;HB9X;1;59;001;59;012;;JN36AA;150;;;;2HB  (1 err.) HB9X"}));
    EXPECT_EQ(e.didascalia, QString("            Call più simile 6"));
    EXPECT_TRUE(e.un_errore);

    // The station held as its log file names it, with "_" for "/".
    const EsitoRicercaQso b =
        cercaQsoNelLogDelCorrispondente({somma("1000", "HB9ABC/P", "HB9XYZ")}, "HB9XYZ", "HB9ABC_P");
    EXPECT_EQ(b.righe, (QStringList{"HB9XYZ 1000;HB9ABC/P;1;59;001;59;012;;JN36AA;150;;;; (0 err.) HB9ABC/P"}));
}

}  // namespace
}  // namespace velk
