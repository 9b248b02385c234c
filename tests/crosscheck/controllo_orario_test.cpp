// The time check of a station's log against its partners' records, and the activity time of
// a log: plain code on the lines of the band's QSO sums.

#include <gtest/gtest.h>

#include <tuple>

#include "contest/nomi_file.h"
#include "contest/righe_categoria.h"
#include "contest/righe_librerie.h"
#include "contest/vb.h"
#include "crosscheck/controllo_orario.h"
#include "lettura_di_prova.h"
#include "log_edi.h"

namespace velk {
namespace {

using test::CartellaTemporanea;
using test::InserimentoDiProva;
using test::LogEdi;

// A line of a QSO sum: `titolare` worked `lavorato` at `ora`, received number `ricevuto`.
QString somma(const QString& titolare, const QString& ora, const QString& lavorato, const QString& ricevuto = "001",
              const QString& punti = "100", const QString& categoria = "2HB")
{
    // The record takes date, time, worked call, the exchange fields, the received number, the
    // worked locator JN47AA and the points; the message checked further down shows category, the
    // own locator JN47DM and the padded holder's call following it on the line.
    const QString record = QStringLiteral("241001;") + ora + QLatin1Char(';') + lavorato + QStringLiteral(";1;59;001;59;") +
                           ricevuto + QStringLiteral(";;JN47AA;") + punti + QStringLiteral(";;;;");
    return rigaSommaQso(record, categoria, QStringLiteral("JN47DM"), titolare);
}

// Times are compared as minutes of the day with no wrap. For 2358 against 0003 that gives 1438 − 3
// = 1435, and exactly ten minutes apart gives no entry.
TEST(ControlloOrario, PiuDiDieciMinutiInEntrambiIVersi)
{
    struct Caso {
        const char* mia;
        const char* sua;
        int differenza;  // -1: no entry
    };
    const Caso casi[] = {
        {"1900", "1910", -1},  {"1910", "1900", -1},  {"1900", "1911", 11}, {"1911", "1900", 11},
        {"1900", "1900", -1},  {"2358", "0003", 1435},  // no wrap at midnight
    };
    for (const Caso& k : casi) {
        // The station's own record carries points 123 and the partner's record carries received
        // number 012, so each entry takes its points from the examined log and its number from the
        // partner's record.
        const QStringList banda = {somma("HB9AAA", k.mia, "HB9BBB", "007", "123"),
                                   somma("HB9BBB", k.sua, "HB9AAA", "012")};
        const ControlloOrario c = controllaOrari(banda, QStringLiteral("HB9AAA"));
        SCOPED_TRACE(std::string(k.mia) + " " + k.sua);
        EXPECT_FALSE(c.ora_errata);
        EXPECT_EQ(c.record_esaminati, 1);
        // Equal times are not timed, but the partner's record counts.
        EXPECT_EQ(c.record_corrispondenti, 1);
        ASSERT_EQ(c.voci.size(), k.differenza < 0 ? 0u : 1u);
        if (k.differenza < 0) continue;
        const VoceErroreOrario& v = c.voci[0];
        EXPECT_EQ(v.differenza, k.differenza);
        EXPECT_EQ(v.numero_ricevuto, QStringLiteral("012"));
        EXPECT_EQ(v.punti, 123);
        // The minutes column is "*" and the difference, padded to six characters, for example "*11
        // ".
        const QString minuti = QLatin1Char('*') + QString::number(k.differenza);
        EXPECT_EQ(rigaErroreOrario(v), QStringLiteral("012 HB9AAA ") + k.mia + QLatin1Char(' ') + k.sua +
                                           QStringLiteral(" HB9BBB      ") + minuti.leftJustified(6) +
                                           QStringLiteral("123"));
    }
}

// Several partners of both categories of the band, a partner that logged the station twice,
// a station without a log and a call with "/": every pair counts, in the order of the
// examined log and then of the partner's records.
TEST(ControlloOrario, ComeLeRigheMostranoOgniCoppia)
{
    // The short line and the empty line are not counted. The five partner records are HB9BBB's
    // one, HB9CCC's three and DL1ABC's one. HB9ZZZ has no record back, and HB9CCC's line to HB9AAA
    // is not a partner record. Pairs 1900/1910 (10) and 1950/1950 (0) give no entry.
    const QStringList banda = {
        somma("HB9AAA/P", "1900", "HB9BBB", "1", "150"),
        somma("HB9AAA/P", "1920", "DL1ABC", "2", "2345"),
        somma("HB9AAA/P", "1950", "HB9CCC", "3", "88"),
        somma("HB9AAA/P", "2000", "HB9ZZZ", "4", "10"),
        somma("HB9BBB", "1910", "HB9AAA/P", "5"),
        somma("HB9CCC", "1939", "HB9AAA/P", "1234"),
        somma("HB9CCC", "1950", "HB9AAA/P", "8"),
        somma("HB9CCC", "2010", "HB9AAA/P", ""),
        somma("HB9CCC", "1800", "HB9AAA", "9"),  // another station: not a partner record
        QStringLiteral("short line"),
        QString(),
        somma("DL1ABC", "1931", "HB9AAA/P", "x", "100", "2EC"),
    };
    const ControlloOrario c = controllaOrari(banda, QStringLiteral("HB9AAA/P"));
    EXPECT_EQ(c.righe, 10);
    EXPECT_EQ(c.record_esaminati, 4);
    EXPECT_EQ(c.record_corrispondenti, 5);
    QStringList righe;
    for (const VoceErroreOrario& v : c.voci) righe << rigaErroreOrario(v);
    // DL1ABC's pair comes first because 1920 precedes 1950 in the examined log. The received
    // number 1234 shows as 234, while "" and "x" show as 000.
    EXPECT_EQ(righe, (QStringList{
                         "000 HB9AAA/P 1920 1931 DL1ABC      *11   2345",
                         "234 HB9AAA/P 1950 1939 HB9CCC      *11   88",
                         "000 HB9AAA/P 1950 2010 HB9CCC      *20   88",
                     }));
    // A long call keeps its partner and points: each is its own value.
    EXPECT_EQ(c.voci[0].corrispondente, QStringLiteral("DL1ABC"));
    EXPECT_EQ(c.voci[0].punti, 2345);
}

// The stop comes from a log that does not involve the examined station at all. carattere is the
// position, counted from 1, of the first non-digit: the "a" in "19a0" is at 3.
TEST(ControlloOrario, OraNonNumericaInQualsiasiLogFermaIlControllo)
{
    const QStringList banda = {somma("HB9AAA", "1900", "HB9BBB"), somma("HB9CCC", "19a0", "DL1ABC"),
                               somma("HB9BBB", "1930", "HB9AAA")};
    const ControlloOrario c = controllaOrari(banda, QStringLiteral("HB9AAA"));
    ASSERT_TRUE(c.ora_errata);
    EXPECT_EQ(c.ora_errata->carattere, 3);
    EXPECT_EQ(messaggiOraErrata(*c.ora_errata),
              (QStringList{" il qso :  19a0;DL1ABC;1;59;001;59;001;;JN47AA;100;;;;2HBJN47DMHB9CCC       contiene un "
                           "carattere che NON è un numero nel campo dell' ora  '19a0'",
                           " Soluzione : cancella il log, correggi il log , rileggi il log e prosegui con i controlli",
                           " spiacente ma il programma NON può proseguire, il log da correggere è di HB9CCC      "}));
    // The first character: the other form of the solution. Three characters pass the test.
    EXPECT_EQ(controllaOrari({somma("HB9CCC", "x900", "DL1ABC")}, "HB9AAA").ora_errata->carattere, 1);
    // A three-digit time is made only of digits, so the character check lets it through.
    EXPECT_FALSE(controllaOrari({somma("HB9CCC", "930", "DL1ABC")}, "HB9AAA").ora_errata);
    EXPECT_TRUE(messaggiOraErrata({somma("HB9CCC", "x900", "DL1ABC"), "x900", 1})[1].contains("correggilo,"));
}

// These times pass the character check but fail as clock times when a pair is compared, and
// carattere is then 0. The last twelve characters of the stored line carry the padded call of the
// log that holds the bad time.
TEST(ControlloOrario, DigitiCheNonFannoUnOrarioFermanoIlConfronto)
{
    // Minutes above 59 in the partner's record, three digits in the station's own.
    for (const auto& [mia, sua, errata] :
         {std::tuple{"1900", "1975", "HB9BBB"}, std::tuple{"930", "0945", "HB9AAA"}}) {
        const ControlloOrario c = controllaOrari({somma("HB9AAA", mia, "HB9BBB"), somma("HB9BBB", sua, "HB9AAA")},
                                                 QStringLiteral("HB9AAA"));
        ASSERT_TRUE(c.ora_errata);
        EXPECT_EQ(c.ora_errata->carattere, 0);
        EXPECT_EQ(Right(c.ora_errata->riga, 12).trimmed(), QString::fromLatin1(errata));
        EXPECT_TRUE(messaggiOraErrata(*c.ora_errata)[0].contains("NON è un orario"));
    }
}

// Categories 1 and 2 pair HB with EC, and 23 and 76 pair H with E. 5HB and 5EC stand alone, and an
// unknown suffix gives no list.
TEST(ControlloOrario, CategorieDellaBanda)
{
    EXPECT_EQ(categorieControlloOrario("2EC"), (QStringList{"2HB", "2EC"}));
    EXPECT_EQ(categorieControlloOrario("1HB"), (QStringList{"1HB", "1EC"}));
    EXPECT_EQ(categorieControlloOrario("23E"), (QStringList{"23H", "23E"}));
    EXPECT_EQ(categorieControlloOrario("76H"), (QStringList{"76H", "76E"}));
    EXPECT_EQ(categorieControlloOrario("5HB"), (QStringList{"5HB"}));
    EXPECT_EQ(categorieControlloOrario("5EC"), (QStringList{"5EC"}));
    EXPECT_TRUE(categorieControlloOrario("2XX").isEmpty());

    // A category without logs this month counts as empty.
    CartellaTemporanea d;
    // Only the 2EC sum file exists, so the whole band's lines and the 2EC category's lines are the
    // same single line.
    d.scrivi("2EC/2ECsomma_qso.qso", {somma("DL1ABC", "1931", "HB9AAA", "1", "100", "2EC")});
    const SommeBanda s = leggiSommeBanda(d.path(), "2EC");
    EXPECT_EQ(s.errore, 0);
    EXPECT_EQ(s.righe.size(), 1);
    EXPECT_EQ(s.righe_categoria, s.righe);
    EXPECT_TRUE(leggiSommeBanda(d.path(), "2HB").righe_categoria.isEmpty());
}

TEST(ControlloOrario, TempoDiAttivita)
{
    // Each log starts with a record held by HB9ZZZ, so that tempoAttivita must skip lines held by
    // other stations.
    const auto log = [](const QStringList& ore, const QString& call = "HB9AAA") {
        QStringList righe = {somma("HB9ZZZ", "1500", "HB9AAA")};
        for (const QString& o : ore) righe << somma(call, o, "HB9ZZZ");
        return righe;
    };
    struct Caso {
        QStringList ore;
        int ore_attese, minuti, qso;
        const char *prima, *ultima;
    };
    const QStringList undici(11, QStringLiteral("1900"));
    const QStringList dieci(10, QStringLiteral("1900"));
    // 1705 to 2140 is 4 h 35. 2350 to 0020 crosses midnight and gives 30 minutes. Equal first and
    // last times give 24 hours with eleven records and none with ten.
    const Caso casi[] = {
        {{"1705", "1800", "2140"}, 4, 35, 3, "17:05", "21:40"},
        {{"2350", "0020"}, 0, 30, 2, "23:50", "00:20"},
        {undici, 24, 0, 11, "19:00", "19:00"},
        {dieci, 0, 0, 10, "19:00", "19:00"},
        // Not in time order: from the first record stored to the last.
        {{"1900", "2100", "1930"}, 0, 30, 3, "19:00", "19:30"},
        {{}, 0, 0, 0, "", ""},
    };
    for (const Caso& k : casi) {
        const TempoAttivita t = tempoAttivita(log(k.ore), QStringLiteral("HB9AAA"));
        SCOPED_TRACE(k.ore.join(' ').toStdString());
        EXPECT_FALSE(t.ora_errata);
        EXPECT_EQ(t.ore, k.ore_attese);
        EXPECT_EQ(t.minuti, k.minuti);
        EXPECT_EQ(t.numero_qso, k.qso);
        EXPECT_EQ(t.ora_prima, QString::fromLatin1(k.prima));
        EXPECT_EQ(t.ora_seconda, QString::fromLatin1(k.ultima));
    }
    EXPECT_EQ(rigaTempi("2HB", "HB9AAA", 3, 4, 35), QStringLiteral("2HB  HB9AAA       3    Qso   4  ore   35 minuti"));
    // Minutes of 60 make "2460" a bad time.
    EXPECT_TRUE(tempoAttivita(log({"1900", "2460"}), "HB9AAA").ora_errata);
}

// Logs read and inserted as the month does: the QSO sums of both categories of the band are
// the real ones.
TEST(ControlloOrario, BandaDiLogInseriti)
{
    InserimentoDiProva t;
    // The log's file name is its category, "_" and its call. Each log must be read and inserted
    // before the band's sums are read.
    const auto inserisci = [&](const QString& call, const QString& categoria, const QStringList& record) {
        LogEdi l;
        l.call = call;
        l.categoria = categoria;
        l.records = record;
        const QString nome = categoria + QLatin1Char('_') + call + QStringLiteral(".edi");
        t.logInArrivo(nome, l.righe());
        ASSERT_EQ(t.leggiEInserisci(nome).fine, FineInserimento::Inserito) << nome.toStdString();
    };
    const auto qso = [](const QString& ora, const QString& call, const QString& ricevuto) {
        return QStringLiteral("241001;") + ora + QLatin1Char(';') + call + QStringLiteral(";1;59;001;59;") + ricevuto +
               QStringLiteral(";ZH;JN36AA;150;;;;");
    };
    inserisci("HB9AAA", "2HB", {qso("1900", "HB9BBB", "001"), qso("1920", "DL1ABC", "002"), qso("2000", "HB9CCC", "003")});
    inserisci("HB9BBB", "2HB", {qso("1910", "HB9AAA", "001"), qso("1930", "DL1ABC", "002"), qso("1940", "HB9CCC", "003")});
    inserisci("DL1ABC", "2EC", {qso("1931", "HB9AAA", "002"), qso("1933", "HB9BBB", "001"), qso("1950", "HB9CCC", "003")});

    const QString trofeo = t.ctx.prg.percorsi.cartella_trofeo;
    const SommeBanda s = leggiSommeBanda(trofeo, "2HB");
    ASSERT_EQ(s.errore, 0);
    // Three logs of three QSO each make nine lines across both categories.
    ASSERT_EQ(s.righe.size(), 9);
    const ControlloOrario c = controllaOrari(s.righe, "HB9AAA");
    ASSERT_EQ(c.voci.size(), 1u);
    // 1920 against DL1ABC's 1931 is 11 minutes. The received number 002 comes from DL1ABC's record
    // and the points 150 from HB9AAA's own.
    EXPECT_EQ(rigaErroreOrario(c.voci[0]), QStringLiteral("002 HB9AAA 1920 1931 DL1ABC      *11   150"));
    // HB9BBB's and DL1ABC's records of HB9AAA count. HB9CCC sent no log.
    EXPECT_EQ(c.record_corrispondenti, 2);
    // HB9BBB's pairs differ by 10 and 3 minutes, so none lists.
    EXPECT_TRUE(controllaOrari(s.righe, "HB9BBB").voci.empty());

    // Only the 2HB lines count here, and HB9AAA's first and last stored times, 1900 and 2000, give
    // 1 h 0 min.
    const TempoAttivita a = tempoAttivita(s.righe_categoria, "HB9AAA");
    EXPECT_EQ(rigaTempi("2HB", "HB9AAA", a.numero_qso, a.ore, a.minuti),
              QStringLiteral("2HB  HB9AAA       3    Qso   1  ore   0  minuti"));
}

}  // namespace
}  // namespace velk
