// What the ranking sheets take from the text files.

#include <QDirIterator>
#include <gtest/gtest.h>

#include "contest/nomi_file.h"
#include "contest/riga_classifica.h"
#include "mese_di_prova.h"
#include "platform/files.h"
#include "testutil.h"
#include "workbooks/righe_foglio.h"

using namespace velk;

TEST(RigheFoglio, UnaRigaDiClassificaTagliataNelleColonneDelFoglio)
{
    // A complete 2HB line of a high-power station, its texts as they stand in the line.
    const QString completa = test::rigaStazione(QStringLiteral("HB9"), 1, QStringLiteral("H"));
    ASSERT_EQ(completa.size(), 142);
    EXPECT_EQ(campiRigaClassifica(completa),
              (QStringList{"HB9ABX      ", "JN47PO", "ZH", "4x17el yagi         ", " 199003", "OK1KIR     ", " 734 ",
                           "750 ", "H ", " 299", "189010 ", "2  ", "1234  ", "187776 ", " 3", "1500", " 189276"}));

    // As the insertion wrote it: no bonus columns, so the last three are empty.
    const QString inserita = test::rigaStazione(QStringLiteral("DL1"), 2, QStringLiteral("L"), false);
    ASSERT_EQ(inserita.size(), 122);
    const QStringList campi = campiRigaClassifica(inserita);
    EXPECT_EQ(campi[2], QStringLiteral("  "));
    EXPECT_EQ(campi[8], QStringLiteral("L"));
    EXPECT_EQ(campi[11], QStringLiteral("   "));
    EXPECT_EQ(campi.mid(14), (QStringList{QString(), QString(), QString()}));

    // A short line: the call takes what there is, the rest is empty.
    EXPECT_EQ(campiRigaClassifica(QStringLiteral("HB9X")), (QStringList{"HB9X"} + QStringList(16, QString())));
    // Column 65 (between the declared points and the best-DX call) reaches no cell.
    QString segnata = completa;
    segnata[64] = QLatin1Char('*');
    EXPECT_EQ(campiRigaClassifica(segnata), campiRigaClassifica(completa));
}

TEST(RigheFoglio, UnaRigaDellOverallTagliataInUndiciCampi)
{
    const QString riga = test::testoOverall(1)[6];
    EXPECT_EQ(campiRigaOverall(riga),
              (QStringList{" 1     ", "HB9ABMW     ", "0       ", "0       ", "23000   ", "0       ", "11500   ",
                           "0       ", "0       ", "0       ", "34500   "}));
    // Sixty characters: the 24 GHz field holds the last character, the later ones are empty.
    const QStringList corta = campiRigaOverall(riga.left(60));
    EXPECT_EQ(corta[7], QStringLiteral("0"));
    EXPECT_EQ(corta.mid(8), (QStringList{QString(), QString(), QString()}));
}

TEST(RigheFoglio, CompletezzaDelleRighe)
{
    const QString completa = test::rigaStazione(QStringLiteral("HB9"), 3);
    const QString senzaBonus = test::rigaStazione(QStringLiteral("HB9"), 3, QStringLiteral(" "), false);
    const struct {
        QString riga;
        bool estera, nazionale;  // the line fails the foreign / the home test
    } casi[] = {
        {completa, false, false},
        {senzaBonus, true, true},   // not cross-checked: columns 90-102 blank
        {completa + QLatin1Char(' '), false, true},
        {completa.left(141), false, true},
        {QString(), false, true},   // a blank last line: only the home test fails
        {senzaBonus.left(101), false, true},  // too short for the foreign test to fail
    };
    for (const auto& c : casi) {
        EXPECT_EQ(rigaEsteraNonControllata(c.riga), c.estera) << c.riga.size();
        EXPECT_EQ(rigaNazionaleIncompleta(c.riga), c.nazionale) << c.riga.size();
    }
}

TEST(RigheFoglio, SottoclassiEOverall)
{
    const QStringList righe = QStringList{intestazioneCla()} + test::stazioni(QStringLiteral("2HB"), 5);
    EXPECT_EQ(righeClassePotenza(righe, QLatin1Char('H')), (QStringList{righe[1], righe[3], righe[5]}));
    EXPECT_EQ(righeClassePotenza(righe, QLatin1Char('L')), (QStringList{righe[2], righe[4]}));
    EXPECT_TRUE(righeClassePotenza(righe, QLatin1Char('h')).isEmpty());
    EXPECT_TRUE(righeClassePotenza({righe[1].left(121)}, QLatin1Char('H')).isEmpty());

    const QStringList overall = test::testoOverall(10);
    ASSERT_EQ(overall.size(), 18);
    EXPECT_EQ(righeStazioniOverall(overall), overall.mid(6, 10));
    EXPECT_TRUE(righeStazioniOverall(test::testoOverall(0)).isEmpty());
}

TEST(RigheFoglio, DataDelContest)
{
    test::CartellaTemporanea dir;
    const QString trofeo = dir.path();
    const auto data = [&](const QStringList& righe) {
        scriviRighe(fileDataContest(trofeo, QStringLiteral("1HB")), righe);
        return leggiDataContest(trofeo, QStringLiteral("1HB"), QStringLiteral("2021"));
    };
    // No category folder is a failure; a folder without the file gives the year alone.
    EXPECT_EQ(leggiDataContest(trofeo, QStringLiteral("1HB"), QStringLiteral("2021")).errore, err::percorso_non_trovato);
    dir.scrivi(QStringLiteral("1HB/x"), {});
    EXPECT_EQ(leggiDataContest(trofeo, QStringLiteral("1HB"), QStringLiteral("2021")).testo, QStringLiteral("2021.??.??"));
    EXPECT_EQ(data({QStringLiteral("1HB 210105"), QStringLiteral("1HB 210112")}).testo, QStringLiteral("2021.01.12"));
    EXPECT_EQ(data({QStringLiteral("1HB 2101")}).testo, QStringLiteral("2021.01.01"));
    EXPECT_EQ(data({}).testo, QStringLiteral("2021.??.??"));
    // A date "file" that cannot be read is told apart from a missing one.
    dir.scrivi(QStringLiteral("2HB/2HB data contest.dat/x"), {});
    const DataContest d = leggiDataContest(trofeo, QStringLiteral("2HB"), QStringLiteral("2021"));
    EXPECT_NE(d.errore, 0);
    EXPECT_TRUE(d.testo.isEmpty());
}

TEST(RigheFoglio, IlMeseDelloScenarioEQuelloCheScriveLoScrittoreDiRighe)
{
    // The end-to-end scenario copies these files; they must stay what the line writer
    // writes. VELK_SCRIVI_DATI=1 writes them anew.
    test::CartellaTemporanea dir;
    test::scriviMeseDiProva(dir.path(), false);
    const QString dati = test::datiScenario();
    QDir radice(dir.path());
    QStringList file;
    QDirIterator it(dir.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) file << radice.relativeFilePath(it.next());
    file.sort();
    ASSERT_EQ(file.size(), 11);
    for (const QString& f : file) {
        QByteArray scritto, conservato;
        ASSERT_EQ(leggiByte(dir(f), scritto), 0);
        if (qEnvironmentVariableIsSet("VELK_SCRIVI_DATI")) {
            QDir().mkpath(QFileInfo(dati + QLatin1Char('/') + f).absolutePath());
            ASSERT_EQ(scriviByte(dati + QLatin1Char('/') + f, scritto), 0);
        }
        ASSERT_EQ(leggiByte(dati + QLatin1Char('/') + f, conservato), 0) << f.toStdString();
        EXPECT_EQ(scritto, conservato) << f.toStdString();
    }
}
