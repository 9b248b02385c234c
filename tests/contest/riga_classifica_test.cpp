/*
 * Checks the 122-column ranking line. rigaInserimento builds a RigaClassifica from its fields,
 * scriviRigaClassifica writes it, and leggiRigaClassifica reads it back by the column positions in
 * cla. difettoRigaClassifica returns an empty string for a line it accepts, or a message naming
 * the length or the column at fault. messaggioRigaClassificaNonValida wraps that message with the
 * file and the line number. The percentage block and the .cla header are checked as well.
 */
#include <gtest/gtest.h>

#include "contest/riga_classifica.h"
#include "testutil.h"

namespace velk {
namespace {

// The station of the worked example: every column at its place, 122 characters, and the
// same columns read back.
TEST(RigaClassifica, ScrittaELettaColonnaPerColonna)
{
    const RigaClassifica r = rigaInserimento(QStringLiteral("HB9ABC      "), QStringLiteral("JN47AB"),
                                             QStringLiteral("ZH   "), QStringLiteral("9 el yagi"), QStringLiteral(" 100 "),
                                             QStringLiteral("85"), QStringLiteral("12345"), QStringLiteral("DL1ABC"),
                                             QStringLiteral("543"), QStringLiteral(" 12001    "), QStringLiteral("H"));
    const QString riga = scriviRigaClassifica(r);
    // The recomputed score " 12001    " is written to both the recomputed and the valid-points
    // columns. The percentage starts at 0.0%, and the verification status columns stay blank.
    EXPECT_EQ(riga, QStringLiteral("HB9ABC       JN47AB  ZH   9 el yagi            100  85   12345   DL1ABC     543   "
                                   "12001                  12001     0.0%  H"));
    EXPECT_EQ(riga.size(), cla::lunghezzaInserimento);
    EXPECT_EQ(riga.mid(cla::stato_verifica.inizio - 1, cla::stato_verifica.larghezza), QString(10, QLatin1Char(' ')));

    const RigaClassifica l = leggiRigaClassifica(riga);
    EXPECT_EQ(l.call, QStringLiteral("HB9ABC      "));
    EXPECT_EQ(l.km_odx, QStringLiteral("543  "));
    EXPECT_EQ(l.ricalcolato, QStringLiteral(" 12001    "));
    EXPECT_EQ(l.punti_validi, QStringLiteral(" 12001    "));
    EXPECT_EQ(l.percentuale, QStringLiteral(" 0.0%  "));
    EXPECT_EQ(l.classe_potenza, QStringLiteral("H"));
    EXPECT_TRUE(l.bonus.isEmpty());
    // Reading an inserted line and writing it again gives back the same 122 characters.
    EXPECT_EQ(scriviRigaClassifica(l), riga);

    // A line the bonus step completed keeps its bonus columns through a read and a write.
    const QString completa = riga + QStringLiteral(" 12500    ") + QString(10, QLatin1Char('x'));
    // The 20 characters appended after column 122 are the bonus columns, making 142 in all.
    EXPECT_EQ(scriviRigaClassifica(leggiRigaClassifica(completa)), completa);
}

// A station line that cannot be read by position: cut, one character short or long, a
// computed score that is no number. What the insertion, the check and the bonus write passes.
TEST(RigaClassifica, DifettiDiUnaRigaDiStazione)
{
    const QString inserita = QStringLiteral("HB9ABC       JN47AB  ZH   9 el yagi            100  85   12345   DL1ABC     543   "
                                            "12001                  12001     0.0%  H");
    QString controllata = inserita;
    // Columns 92 to 104 are filled as the check step leaves them, with 450 in the points-removed
    // field that starts at column 97.
    controllata.replace(91, 13, QStringLiteral("    3    450 "));
    // colonneBonus adds exactly 20 characters, which the assertion pins at 142.
    const QString conBonus = controllata + colonneBonus(12551, 2, 550);
    ASSERT_EQ(conBonus.size(), 142);
    QString negativa = controllata;
    // A negative value in the valid-points field, columns 105 to 114, is still accepted.
    negativa.replace(104, 10, QStringLiteral("      -150"));
    struct Caso {
        QString riga;
        QString difetto;
    };
    // Overwrites text starting at a 1-based column, keeping the line's length unchanged.
    const auto con = [](QString r, int colonna, const char* testo) { return r.replace(colonna - 1, int(qstrlen(testo)), QLatin1String(testo)); };
    // Only lengths 122 and 142 pass, and the message quotes the faulty field trimmed. For example,
    // the recomputed field spans columns 82 to 91 and holds " 12001    ". Writing "1X0" at column
    // 84 turns it into " 11X01    ", which is reported as "11X01". A decimal point such as "120.0"
    // is rejected too.
    const Caso casi[] = {
        {inserita, {}},
        {controllata, {}},
        {conBonus, {}},
        {negativa, {}},
        {inserita.left(90), QStringLiteral("la riga è lunga 90 caratteri invece di 122 (142 con i bonus)")},
        {inserita.left(121), QStringLiteral("la riga è lunga 121 caratteri invece di 122 (142 con i bonus)")},
        {QStringLiteral(" ") + inserita, QStringLiteral("la riga è lunga 123 caratteri invece di 122 (142 con i bonus)")},
        {con(inserita, 84, "1X0"), QStringLiteral("la colonna 82 (punteggio ricalcolato) non contiene un numero: \"11X01\"")},
        {con(controllata, 102, "4 0"), QStringLiteral("la colonna 97 (punti tolti) non contiene un numero: \"44 0\"")},
        {con(inserita, 108, "0.0"), QStringLiteral("la colonna 105 (punti validi) non contiene un numero: \"120.0\"")},
        {con(conBonus, 141, "-"), QStringLiteral("la colonna 137 (punti bonus) non contiene un numero: \"5-0\"")},
    };
    for (const Caso& c : casi) EXPECT_EQ(difettoRigaClassifica(c.riga), c.difetto) << c.riga.toStdString();
    // The file name and the line number go into the message, with its parts separated by carriage
    // returns.
    EXPECT_EQ(messaggioRigaClassificaNonValida(QStringLiteral("/v/2HB/2HB Classifica Mensile 144 marzo 2024.cla"), 3,
                                               QStringLiteral("la riga è lunga 121 caratteri invece di 122 (142 con i bonus)")),
              QStringLiteral(" La classifica non è stata caricata: il file\r /v/2HB/2HB Classifica Mensile 144 marzo 2024.cla\r"
                             " ha un errore alla riga 3: la riga è lunga 121 caratteri invece di 122 (142 con i bonus)\r"
                             " Correggi la riga e carica di nuovo la classifica."));
}

TEST(RigaClassifica, BloccoPercentuale)
{
    // The value is right-aligned in five characters before "%", then two blanks and the power
    // class follow. 5.25 comes out as 5.2, and 100 loses its decimal to fit.
    const std::pair<float, const char*> casi[] = {
        {0.0f, " 0.0%  H"}, {5.25f, " 5.2%  H"}, {12.5f, "12.5%  H"}, {100.0f, " 100%  H"},
        // A number below 1 is written without its leading zero, as the files have it.
        {0.5f, " .5 %  H"},
        // A single-precision tenth is ".1", not the digits of its nearest double.
        {0.1f, " .1 %  H"},
    };
    for (const auto& [p, atteso] : casi) EXPECT_EQ(bloccoPercentuale(p, QStringLiteral("H")), QLatin1String(atteso)) << p;
    // A blank class keeps the block at eight characters.
    EXPECT_EQ(bloccoPercentuale(0.0f, QStringLiteral(" ")), QStringLiteral(" 0.0%   "));
}

TEST(RigaClassifica, Intestazione)
{
    // The header is 149 characters, with "Mese" as its last four. The same text shifted by one
    // blank is refused.
    const QString i = intestazioneCla();
    EXPECT_EQ(i.size(), 149);
    EXPECT_TRUE(intestazioneClaValida(i));
    EXPECT_FALSE(intestazioneClaValida(QStringLiteral(" ") + i));
    EXPECT_EQ(i.mid(145), QStringLiteral("Mese"));
}

}  // namespace
}  // namespace velk
