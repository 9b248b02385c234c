/*
 * Table-driven checks of the header values read from an incoming log: the own locator, the canton
 * in the exchange, the section or club, power, declared QSOs, antenna heights, three-field lines,
 * the DX line, the remarks text, the power class, the band of a category and its monthly ranking.
 * Each case pairs an input with its expected output and streams the input on failure, so a changed
 * rule names the input it broke.
 */
#include <gtest/gtest.h>

#include "programma/stato.h"
#include "contest/vb.h"
#include "insertion/controlli_intestazione.h"
#include "insertion/tabelle_sezioni.h"

namespace velk {
namespace {

TEST(Locatore, LocatoreProprio)
{
    struct Caso {
        const char* locatore;
        EsitoLocatore esito;
    };
    // Letters run A to R in the first pair and A to X in the last, so RR99XX passes while JS45AB
    // and JN45AY fail; lower case fails here. Fewer than six characters is Corto, but "S" is
    // Errato, since its first letter is already out of range.
    const Caso casi[] = {
        {"JN45AB", EsitoLocatore::Valido}, {"JN45AB12", EsitoLocatore::Valido}, {"RR99XX", EsitoLocatore::Valido},
        {"JS45AB", EsitoLocatore::Errato}, {"JN4XAB", EsitoLocatore::Errato},   {"JN45AY", EsitoLocatore::Errato},
        {"1N45AB", EsitoLocatore::Errato}, {"jn45ab", EsitoLocatore::Errato},   {"S", EsitoLocatore::Errato},
        {"JN45A", EsitoLocatore::Corto},   {"", EsitoLocatore::Corto},          {"J", EsitoLocatore::Corto},
    };
    for (const Caso& c : casi) EXPECT_EQ(esaminaLocatoreProprio(QLatin1String(c.locatore)), c.esito) << c.locatore;
}

TEST(Cantone, CantoneTrasmessoETabella)
{
    ListeMese prg;
    carica_tabella_sezioni(prg);
    struct Caso {
        const char* scambio;
        const char* trasmesso;
        bool valido;
    };
    // The transmitted value is the first two characters of the exchange padded to five, with "--"
    // for an empty or three-blank exchange; " ZH" keeps its blank, so the exchange is not trimmed
    // first. Only upper-case codes the section table knows count as valid.
    const Caso casi[] = {
        {"ZH", "ZH   ", true},  {"GR123", "GR   ", true}, {"zh", "zh   ", false}, {"Z", "Z   ", false},
        {" ZH", " Z   ", false}, {"", "--   ", false},    {"   ", "--   ", false}, {"--", "--   ", false},
        {"    ", "     ", false}, {"XX", "XX   ", false},
    };
    for (const Caso& c : casi) {
        const QString t = cantoneTrasmessoDa(QLatin1String(c.scambio));
        EXPECT_EQ(t, QLatin1String(c.trasmesso)) << c.scambio;
        EXPECT_EQ(!nomeCantone(prg, Trim(t)).isEmpty(), c.valido) << c.scambio;
    }
}

TEST(Sezione, ClubESezione)
{
    struct Caso {
        const char* valore;
        const char* sez_a_log;
        const char* club;
    };
    // The value is trimmed, upper-cased and stripped of dots; sez_a_log keeps its first six
    // characters, and club is a six-wide call or "------" when the value does not begin with one,
    // e.g. "Sektion Zuerich" gives "SEKTIO" and "------".
    const Caso casi[] = {
        {"hb9.aa", "HB9.AA", "HB9AA "},
        {" HB9AA-DUNO ", "HB9AA-", "HB9AA "},
        {"HB9ZZ Sektion", "HB9ZZ ", "HB9ZZ "},
        {"Sektion Zuerich", "SEKTIO", "------"},
        {"", "      ", "------"},
    };
    for (const Caso& c : casi) {
        const ClubLog r = clubDa(QLatin1String(c.valore));
        EXPECT_EQ(r.sez_a_log, QLatin1String(c.sez_a_log)) << c.valore;
        EXPECT_EQ(r.club, QLatin1String(c.club)) << c.valore;
    }
    // The key is dropped and the rest trimmed and upper-cased.
    EXPECT_EQ(clubDichiaratoDa(QStringLiteral("PClub= hb9aa ")), QStringLiteral("HB9AA"));
    // Only HB9 calls are looked up as sections; HB0 and HE9 are not.
    EXPECT_TRUE(sezioneDaCercare(QStringLiteral("HB9ABC      ")));
    EXPECT_FALSE(sezioneDaCercare(QStringLiteral("HB0ABC      ")));
    EXPECT_FALSE(sezioneDaCercare(QStringLiteral("HE9ABC      ")));
}

TEST(Valori, PotenzaEQsoDichiarati)
{
    // A comma works as the decimal point, values above 1000 are held at 1000, and empty or
    // non-numeric text gives 0.
    EXPECT_DOUBLE_EQ(potenzaDa(QStringLiteral("100,5")), 100.5);
    EXPECT_DOUBLE_EQ(potenzaDa(QStringLiteral("1500")), 1000);
    EXPECT_DOUBLE_EQ(potenzaDa(QString()), 0);
    EXPECT_DOUBLE_EQ(potenzaDa(QStringLiteral("tanta")), 0);
    // The column is five characters: one blank, then the value cut or padded to four, so 100.5
    // loses its last digit and 0.5 loses its leading zero.
    const std::pair<double, const char*> colonne[] = {
        {100, " 100 "}, {25, " 25  "}, {1000, " 1000"}, {0, " 0   "}, {100.5, " 100."}, {0.5, " .5  "}};
    for (const auto& [watt, attesa] : colonne) EXPECT_EQ(colonnaPotenzaDa(watt), QLatin1String(attesa)) << watt;

    // A lone count gets ";1" appended; colonna holds the first field padded to four; zero is set
    // for 0, for "none" and for an empty first field.
    const QsoDichiarati senza = qsoDichiaratiDa(QStringLiteral("12"));
    EXPECT_EQ(senza.valore, QStringLiteral("12;1"));
    EXPECT_EQ(senza.primo, QStringLiteral("12"));
    EXPECT_EQ(senza.resto, QStringLiteral("1"));
    EXPECT_FALSE(senza.zero);
    EXPECT_EQ(qsoDichiaratiDa(QStringLiteral(" 12;3")).colonna, QStringLiteral("12  "));
    for (const char* zero : {"0;1", "0", "none", ";4"}) EXPECT_TRUE(qsoDichiaratiDa(QLatin1String(zero)).zero) << zero;
}

TEST(Valori, AltezzeAntenna)
{
    struct Caso {
        const char* valore;
        const char* terra;
        const char* slm;  // nullptr: taken as 0
    };
    // The height above sea level is kept only when the second field is plain digits; "500m" and
    // "-5" drop it.
    const Caso casi[] = {
        {"10;500", "10", "500"}, {"10;0", "10", "0"},      {"10;", "10", nullptr},
        {"10;500m", "10", nullptr}, {"10;-5", "10", nullptr}, {"10", " ", nullptr},
    };
    for (const Caso& c : casi) {
        const AltezzeAntenna a = altezzeDa(QLatin1String(c.valore));
        EXPECT_EQ(a.daTerra, QLatin1String(c.terra)) << c.valore;
        EXPECT_EQ(a.slm.has_value(), c.slm != nullptr) << c.valore;
        if (c.slm && a.slm) {
            EXPECT_EQ(*a.slm, QLatin1String(c.slm));
        }
    }
}

TEST(Valori, RigheATreCampi)
{
    struct Caso {
        const char* valore;
        const char* primo;
        const char* secondo;
        const char* terzo;
        const char* resto;
    };
    // A fourth field stays inside terzo rather than being dropped.
    const Caso casi[] = {
        {"12;0;1", "12", "0", "1", "0;1"},
        {"12", "12", "", "", ";"},
        {";5;2", "", "5", "2", "5;2;"},
        // Two fields, or a long second field: shown field by field, never a failure.
        {"12;0", "12", "0", "", "0"},
        {"1;2345", "1", "2345", "", "2345"},
        {"12;0;1;5", "12", "0", "1;5", "0;1;5"},
    };
    for (const Caso& c : casi) {
        const TreCampi t = treCampiDa(QLatin1String(c.valore));
        EXPECT_EQ(t.primo, QLatin1String(c.primo)) << c.valore;
        EXPECT_EQ(t.secondo, QLatin1String(c.secondo)) << c.valore;
        EXPECT_EQ(t.terzo, QLatin1String(c.terzo)) << c.valore;
        EXPECT_EQ(t.resto, QLatin1String(c.resto)) << c.valore;
    }
}

TEST(Valori, RigaDx)
{
    // Exactly three fields make a valid line, even empty ones; two or four are refused. The call
    // is cut to ten characters, and the distance loses its leading blank but keeps the trailing
    // one.
    EXPECT_TRUE(rigaDxDa(QStringLiteral(";;")).valida);
    const RigaDx d = rigaDxDa(QStringLiteral("OE1234567890XY;JN48aa; 1234 "));
    EXPECT_TRUE(d.valida);
    EXPECT_EQ(d.calldx, QStringLiteral("OE12345678"));
    EXPECT_EQ(d.locdx, QStringLiteral("JN48aa"));
    EXPECT_EQ(d.qrbdx, QStringLiteral("1234 "));
    EXPECT_FALSE(rigaDxDa(QStringLiteral("DL1XYZ;JN48AA")).valida);
    EXPECT_FALSE(rigaDxDa(QStringLiteral("DL1XYZ;JN48AA;120;")).valida);
}

TEST(Valori, Remarks)
{
    // The list has 41 lines so indexes 37 to 40 exist; the expected strings show text taken from
    // index 37, lower-cased and joined without separators, up to a later line starting with
    // "[QSORecords".
    QStringList righe(41);
    righe[37] = QStringLiteral("[Remarks]");
    righe[38] = QStringLiteral("[QSORecords;12]");
    EXPECT_EQ(testoRemarks(righe), QStringLiteral("[remarks]:"));
    righe[37] = QStringLiteral("[QSORecords;12]");
    righe[38] = QStringLiteral("241001;1900;DL1XYZ");
    righe[39] = QStringLiteral("241001;1901;HB9X");
    righe[40] = QStringLiteral("[QSORecords");
    EXPECT_EQ(testoRemarks(righe), QStringLiteral("[qsorecords;12]241001;1900;dl1xyz241001;1901;hb9x"));
}

TEST(ClassePotenzaEBanda, Tabelle)
{
    // 50 W and below is L; anything above, even 50.5, is H.
    EXPECT_EQ(classePotenza(50), QStringLiteral("L"));
    EXPECT_EQ(classePotenza(0), QStringLiteral("L"));
    EXPECT_EQ(classePotenza(50.5), QStringLiteral("H"));
    EXPECT_EQ(classePotenza(51), QStringLiteral("H"));

    struct Caso {
        const char* categoria;
        const char* frequenza;
        double numero;
        bool adatta;
    };
    // numeroBanda returns a band number rather than the literal value: 145 gives 144, 430 and 435
    // give 432, blanks inside the number are ignored, reading stops at a comma ("1,3 GHz" gives
    // 1), and text before the number gives 0. bandaAdatta refuses codes without a band and
    // lower-case codes.
    const Caso casi[] = {
        {"2HB", "144 MHz", 144, true},  {"2EC", "145 MHz", 144, true},  {"3HB", "145", 144, false},
        {"3HB", "435", 432, true},      {"3EC", "430", 432, true},      {"4HB", "1,3 GHz", 1, true},
        {"4EC", "1296 MHz", 1296, true}, {"10H", "10368", 10368, false}, {"57H", "10 GHz", 10, true},
        {"23E", "3420", 3420, true},    {"76H", "24", 24, true},        {"5HB", "1296", 1296, false},
        {"2hb", "144", 144, false},     {"1HB", "50", 50, true},        {"1EC", " 5 0 MHz", 50, true},
        {"2HB", "", 0, false},          {"2HB", "GHz 10", 0, false},
    };
    for (const Caso& c : casi) {
        const double n = numeroBanda(QLatin1String(c.frequenza));
        EXPECT_DOUBLE_EQ(n, c.numero) << c.frequenza;
        EXPECT_EQ(bandaAdatta(QLatin1String(c.categoria), n), c.adatta) << c.categoria << ' ' << c.frequenza;
    }

    struct Classifica {
        const char* categoria;
        const char* nome;
        const char* banda;
    };
    // Each category with a ranking gets its padded name and a four-character band label; 5HB has
    // none, and a band label such as "1K3" is not taken as a category.
    const Classifica classifiche[] = {
        {"1EC", " Classifica Mensile 50M ", " 50M"}, {"2HB", " Classifica Mensile 144 ", "144M"},
        {"3EC", " Classifica Mensile 432 ", "432M"}, {"4HB", " Classifica Mensile 1K3 ", "1296"},
        {"57H", " Classifica Mensile 57H ", "5760"}, {"10E", " Classifica Mensile 10E ", "10 G"},
        {"76H", " Classifica Mensile 76H ", "76 G"}, {"23E", " Classifica Mensile 23E ", "2320"},
    };
    for (const Classifica& c : classifiche) {
        const auto r = classificaDi(QLatin1String(c.categoria));
        ASSERT_TRUE(r.has_value()) << c.categoria;
        EXPECT_EQ(r->nome, QLatin1String(c.nome));
        EXPECT_EQ(r->banda, QLatin1String(c.banda));
    }
    EXPECT_FALSE(classificaDi(QStringLiteral("5HB")).has_value());
    EXPECT_FALSE(classificaDi(QStringLiteral("1K3")).has_value());
}

}  // namespace
}  // namespace velk
