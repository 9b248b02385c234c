/*
 * Tests the error-list helpers: the file name built from folder, category, call and month; the
 * header, whose band text comes from the category; and the fixed-column error rows. Every
 * expectation is an exact string, so any change in padding or column position shows up here.
 */
#include <gtest/gtest.h>

#include "contest/lista_errori.h"

namespace velk {
namespace {

TEST(ListaErrori, NomeDelFileConLaBarraDelCall)
{
    // The call is trimmed and its slash becomes an underscore. The file then sits in the
    // category's subfolder under the trophy folder.
    EXPECT_EQ(fileErrori(QStringLiteral("/p/Trofeo_VELK"), QStringLiteral("2HB"), QStringLiteral("HB9ABC/P    "),
                         QStringLiteral("GENNAIO 2024")),
              QStringLiteral("/p/Trofeo_VELK/2HB/2HB-HB9ABC_P Lista errori GENNAIO 2024.err"));
    EXPECT_EQ(callInNomeFile(QStringLiteral(" F/DL1AB/P ")), QStringLiteral("F_DL1AB_P"));
}

TEST(ListaErrori, IntestazioneIntera)
{
    DatiIntestazioneErrori d;
    d.titolo_contest = QStringLiteral("Trofeo VELK");
    d.mese_contest = QStringLiteral("GENNAIO 2024");
    d.call_stazione = QStringLiteral("HB9ABC/P    ");
    d.locatore_proprio = QStringLiteral("JN47DM");
    d.punteggio_dichiarato_testo = QStringLiteral(" 1234  ");
    d.categoria = QStringLiteral("3HB");
    d.banda_testo = bandaTestoErrori(d.categoria);
    // The call field takes 12 characters here and in the second header, whether the call is 8 or 6
    // long.
    const QStringList attese = {
        QString(77, QLatin1Char('=')),
        QStringLiteral("         Lista errori  Trofeo VELK   GENNAIO 2024"),
        QString(),
        QStringLiteral(" Call: HB9ABC_P    Loc. JN47DM     Declared: 1234    Banda 432 Mhz  Cat.3HB"),
        QString(77, QLatin1Char('-')),
        QStringLiteral("  n     Call     n° qso   Tipo errore       errore     corretto   err qrb"),
    };
    EXPECT_EQ(intestazioneErrori(d), attese);
    // The header's line count must equal `kRigheIntestazioneErrori`.
    EXPECT_EQ(attese.size(), kRigheIntestazioneErrori);

    // No band text: "  Cat." follows "  Banda" directly.
    d.call_stazione = QStringLiteral("DL1ABC");
    d.categoria = QStringLiteral("2EC");
    d.banda_testo = bandaTestoErrori(d.categoria);
    EXPECT_EQ(intestazioneErrori(d)[3],
              QStringLiteral(" Call: DL1ABC      Loc. JN47DM     Declared: 1234    Banda  Cat.2EC"));
}

TEST(ListaErrori, TestoDellaBanda)
{
    // Only 2HB, 3HB and 4HB get a frequency. The other categories, 23H included, get an empty
    // text, which leaves "Banda" followed directly by "  Cat.".
    const std::pair<const char*, const char*> casi[] = {
        {"2HB", " 144 Mhz"}, {"3HB", " 432 Mhz"}, {"4HB", " 1296 Mhz"}, {"1HB", ""}, {"5HB", ""}, {"2EC", ""},
        {"23H", ""},
    };
    for (const auto& [categoria, testo] : casi)
        EXPECT_EQ(bandaTestoErrori(QString::fromLatin1(categoria)), QLatin1String(testo)) << categoria;
}

TEST(ListaErrori, RigheDiErrore)
{
    // The undeclared duplicate, as the reading of a log writes it.
    EXPECT_EQ(rigaDoppioNonDichiarato(QStringLiteral("HB9AAA"), 123),
              QStringLiteral("                          douple no decl    HB9AAA                 - 123"));
    // A score of five digits keeps them all.
    EXPECT_EQ(rigaDoppioNonDichiarato(QStringLiteral("DL1ABCDEFGHIJ"), 12345),
              QStringLiteral("                          douple no decl    DL1ABCDEFGHI           - 12345"));

    struct Caso {
        CampiErrore campi;
        const char* attesa;
    };
    const Caso casi[] = {
        // A wrong locator with its correction.
        {{"   1", "HB9AAA", "007", "errore locatore", "JN47DX", "JN47DM", true, " 204"},
         "   1   HB9AAA      007    errore locatore   JN47DX      JN47DM     - 204"},
        // A corrected call fills 57-67, the dash stays in 68.
        {{"  12", "HB9AAA", "042", "errore call", "HB9AAA", "HB9AAB", true, "  52"},
         "  12   HB9AAA      042    errore call       HB9AAA      HB9AAB     -  52"},
        // A time with its difference in 63-67.
        {{" 3", "DL1ABC", "101", "errore time", "1805", "1830  *25", true, " 312"},
         " 3     DL1ABC      101    errore time       1805        1830  *25  - 312"},
        // A mark without a dash and a points text of one character.
        {{"   2", "OE1XYZ", "003", "call   unico", "OE1XYZ", "", false, "0"},
         "   2   OE1XYZ      003    call   unico      OE1XYZ                  0"},
    };
    for (const Caso& c : casi) {
        const QString riga = tracciatoErrore(c.campi);
        EXPECT_EQ(riga, QString::fromUtf8(c.attesa));
        // In every row, whatever the widths of the fields before it, the error type starts at
        // index 26.
        EXPECT_EQ(riga.indexOf(c.campi.tipo), 26) << c.attesa;
    }
}

}  // namespace
}  // namespace velk
