#include <QDir>
#include <gtest/gtest.h>

#include "contest/nomi_file.h"
#include "contest/righe_assenti.h"
#include "mese_assenti.h"
#include "platform/files.h"
#include "statistics/assenti.h"

namespace velk {
namespace {

using test::MeseAssenti;

// The bytes of a text file as the program writes it: each line followed by CR LF.
QByteArray comeFile(const QStringList& righe)
{
    QByteArray b;
    for (const QString& r : righe) b += r.toLatin1() + "\r\n";
    return b;
}

QByteArray leggiTutto(const QString& percorso)
{
    QByteArray b;
    EXPECT_EQ(leggiByte(percorso, b), 0) << percorso.toStdString();
    return b;
}

// The search of the fixture month: the counts, the five lists whole, the same again on a
// second run.
TEST(RicercaAssenti, MeseDiProva)
{
    test::RegioneItaliana regione;
    MeseAssenti m;
    std::vector<std::pair<int, int>> avanzamento;
    for (int giro = 0; giro < 2; ++giro) {
        const RicercaAssenti r = cercaAssenti(m.trofeo(), [&](int barra, int valore) { avanzamento.emplace_back(barra, valore); });
        ASSERT_EQ(r.fase, FaseAssenti::Completa);
        EXPECT_EQ(r.errore, 0);
        EXPECT_FALSE(r.nessunaClassifica);
        // HB9AAA in two home categories counts once; HB9FOR sent a foreign log only.
        EXPECT_EQ(r.righe_partecipanti_hb, 4);
        EXPECT_EQ(r.call_partecipanti_hb, 3);
        EXPECT_EQ(r.righe_partecipanti_esteri, 3);
        EXPECT_EQ(r.call_partecipanti_esteri, 2);
        EXPECT_EQ(r.righe_libreria, 14);
        EXPECT_EQ(r.qso_fra_hb, 12);
        EXPECT_EQ(r.qso_con_esteri, 2);  // HE9ZZZ and DL1ABC
        const QStringList loggati = {"HB9AAA      1", "HB9BBB      1", "HB9CCC      1", "HB9FOR      1",
                                     "HB9QQQ      3", "HB9XYZ      4", "HB9XYZ/P    1"};
        const QStringList assenti = {"HB9FOR      1", "HB9QQQ      3", "HB9XYZ      4", "HB9XYZ/P    1"};
        const QStringList crescente = {"  1      HB9FOR      ", "  1      HB9XYZ/P    ", "  3      HB9QQQ      ",
                                       "  4      HB9XYZ      "};
        const QStringList decrescente = {"  4      HB9XYZ      ", "  3      HB9QQQ      ", "  1      HB9XYZ/P    ",
                                         "  1      HB9FOR      "};
        EXPECT_EQ(r.call_loggati, loggati);
        EXPECT_EQ(r.call_assenti, assenti);
        EXPECT_EQ(r.crescente, crescente);
        EXPECT_EQ(r.decrescente, decrescente);
        EXPECT_EQ(r.percentuale_log, QStringLiteral("42,9%"));      // 3 of 7
        EXPECT_EQ(r.percentuale_assenti, QStringLiteral("57,1%"));  // 4 of 7

        EXPECT_EQ(leggiTutto(m.trofeo("call_loggato_nodooppi.txt")), comeFile(loggati));
        EXPECT_EQ(leggiTutto(m.trofeo("call_assenti.txt")), comeFile(assenti));
        EXPECT_EQ(leggiTutto(m.trofeo("call_mancanti-1-max.txt")), comeFile(crescente));
        EXPECT_EQ(leggiTutto(m.trofeo("call_mancanti-max-1.txt")), comeFile(decrescente));
        EXPECT_EQ(leggiTutto(m.trofeo("HB call assenti.ass")), comeFile(decrescente));
    }
    ASSERT_FALSE(avanzamento.empty());
    EXPECT_EQ(avanzamento.back(), std::make_pair(3, 6));
}

// The shares take the decimal separator of the regional settings.
TEST(RicercaAssenti, PercentualiConIlSeparatoreRegionale)
{
    const struct {
        QLocale regione;
        double parte, totale;
        const char* atteso;
    } casi[] = {
        {QLocale(QLocale::Italian, QLocale::Italy), 3, 7, "42,9%"},
        {QLocale(QLocale::Italian, QLocale::Italy), 7, 7, "100,0%"},
        {QLocale::c(), 3, 7, "42.9%"},
        {QLocale(QLocale::English, QLocale::UnitedStates), 1, 3, "33.3%"},
        {QLocale(QLocale::German, QLocale::Germany), 0, 3, "0,0%"},
        {QLocale::c(), 1, 0, ""},
    };
    for (const auto& c : casi) {
        QLocale::setDefault(c.regione);
        EXPECT_EQ(percentualeAssenti(c.parte, c.totale), QLatin1String(c.atteso)) << c.regione.name().toStdString();
    }
    QLocale::setDefault(QLocale::system());
}

// A call named on k library lines, in one library or in several, is one item of count k;
// lower-case "hb" calls and any other two letters are never listed.
TEST(RicercaAssenti, ConteggiPerCall)
{
    MeseAssenti m;
    const auto qso = [](const char* call) { return QStringLiteral("HB9AAA      %1JN47CD 100  ZH").arg(call, -12); };
    QStringList libreria;
    for (int k = 0; k < 1234; ++k) libreria << qso("HB9MANY");
    libreria << qso("hb9low") << qso("HE9ZZZ") << qso("HB");
    ASSERT_EQ(scriviRighe(fileLibreria(m.trofeo(), "57H"), libreria), 0);
    for (const char* c : {"2HB", "3HB", "23H"}) ASSERT_EQ(cancellaFile(fileLibreria(m.trofeo(), c)), 0);
    const RicercaAssenti r = cercaAssenti(m.trofeo());
    EXPECT_EQ(r.call_loggati, (QStringList{"HB          1", "HB9MANY     1234"}));
    EXPECT_EQ(r.qso_con_esteri, 2);
    // A count of 1000 or more keeps its last three digits in the ordered item.
    EXPECT_EQ(r.decrescente, (QStringList{"234      HB9MANY     ", "  1      HB          "}));
}

// Missing files are skipped; no library line at all ends the search after the entrants;
// library lines without any "HB" call leave the shares empty and end normally.
TEST(RicercaAssenti, FileMancantiENessunHB)
{
    MeseAssenti m;
    for (const char* c : {"2HB", "3HB", "23H"}) ASSERT_EQ(cancellaFile(fileLibreria(m.trofeo(), c)), 0);
    RicercaAssenti r = cercaAssenti(m.trofeo());
    EXPECT_TRUE(r.nessunaClassifica);
    EXPECT_EQ(r.fase, FaseAssenti::Partecipanti);
    EXPECT_EQ(r.call_partecipanti_hb, 3);
    EXPECT_FALSE(esisteFile(m.trofeo("call_assenti.txt")));

    ASSERT_EQ(scriviRighe(fileLibreria(m.trofeo(), "10H"), {"HB9AAA      DL1ABC      JN47CD 100  ZH"}), 0);
    ASSERT_EQ(cancellaFile(filePartecipanti(m.trofeo(), "2HB")), 0);
    r = cercaAssenti(m.trofeo());
    EXPECT_EQ(r.fase, FaseAssenti::Completa);
    EXPECT_EQ(r.call_partecipanti_hb, 2);
    EXPECT_EQ(r.righe_libreria, 1);
    EXPECT_EQ(r.qso_con_esteri, 1);
    EXPECT_TRUE(r.call_loggati.isEmpty());
    EXPECT_TRUE(r.percentuale_log.isEmpty());
    EXPECT_TRUE(r.percentuale_assenti.isEmpty());
    EXPECT_EQ(leggiTutto(m.trofeo("HB call assenti.ass")), QByteArray());
}

// A file that cannot be read ends the search at its step with its error number; a list that
// cannot be written at the step of the lists.
TEST(RicercaAssenti, ErroriImprevisti)
{
    {
        MeseAssenti m;
        ASSERT_EQ(cancellaFile(fileLibreria(m.trofeo(), "3HB")), 0);
        ASSERT_TRUE(QDir().mkpath(fileLibreria(m.trofeo(), "3HB")));  // a folder where the file should be
        const RicercaAssenti r = cercaAssenti(m.trofeo());
        EXPECT_NE(r.errore, 0);
        EXPECT_EQ(r.passo, 220);
        EXPECT_EQ(r.fase, FaseAssenti::Partecipanti);
    }
    {
        MeseAssenti m;
        ASSERT_TRUE(QDir().mkpath(m.trofeo("call_assenti.txt")));
        const RicercaAssenti r = cercaAssenti(m.trofeo());
        EXPECT_NE(r.errore, 0);
        EXPECT_EQ(r.passo, 500);
        EXPECT_EQ(r.fase, FaseAssenti::Loggati);
    }
}

TEST(RigheAssenti, VociEFile)
{
    const std::pair<QString, QString> ordinate[] = {
        {"HB9XYZ      4", "  4      HB9XYZ      "},
        {"HB9XYZ      1234", "234      HB9XYZ      "},
        {"HB9ABCDE/PM 7", "M 7      HB9ABCDE/PM "},  // an eleven-character call: the count takes its place
        {"HB9XYZ      100", "100      HB9XYZ      "},
    };
    for (const auto& [voce, attesa] : ordinate) EXPECT_EQ(tracciatoAssenteOrdinato(voce), attesa);
    // The whole call, however long, without blanks.
    EXPECT_EQ(callDaAssenteOrdinato("  4      HB9ABCD/MM  "), QStringLiteral("HB9ABCD/MM"));
    EXPECT_EQ(callDaAssenteOrdinato("  4      HB9XYZ      "), QStringLiteral("HB9XYZ"));
    EXPECT_EQ(callDaAssenteOrdinato("  4"), QString());

    EXPECT_EQ(fileLogAssente("/t", "HB9XYZ/P", "MARZO 2024"), QStringLiteral("/t/log Assenti/HB9XYZ_P  log assente MARZO 2024.txt"));
    EXPECT_EQ(fileStampaLogAssente("/t", "HB9XYZ/P", "MARZO 2024"), QStringLiteral("/t/HB9XYZ_P  log assente MARZO 2024.prn"));
    EXPECT_EQ(fileStampaAssenti("/t"), QStringLiteral("/t/call assenti.prn"));
}

}  // namespace
}  // namespace velk
