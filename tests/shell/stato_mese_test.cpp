/*
 * Tests the start-up checks of a contest month on a temporary program folder: each category's
 * month file against the month to check, the loading of entrant lists and libraries, the monthly
 * rankings and their bonus flags, the call archive, the work folders and the monthly workbook
 * names. Each case builds a fresh Mese and writes only the files it needs. It then calls the
 * function under test with Mese's error callback and reads the VariabiliPrg fields the function
 * filled.
 */
#include <QDir>
#include <gtest/gtest.h>

#include "contest/nomi_file.h"
#include "programma/stato.h"
#include "shell/cartelle_lavoro.h"
#include "shell/stato_mese.h"
#include "testutil.h"

using namespace velk;
using velk::test::CartellaTemporanea;

namespace {

// A contest folder with every category folder; failures other than a missing file are
// recorded and stop the start-up.
struct Mese {
    // Points the program folder at the temporary folder and the contest folder at Trofeo_VELK
    // inside it. It then creates every category folder plus Biblioteca_VELK, so a case only has to
    // add files.
    Mese()
    {
        prg.percorsi.cartella_programma = tmp.path();
        prg.percorsi.cartella_trofeo = tmp("Trofeo_VELK");
        for (const char* c : {"1HB", "2HB", "3HB", "4HB", "5HB", "23H", "57H", "10H", "24H", "47H", "76H", "1EC", "2EC",
                              "3EC", "4EC", "5EC", "23E", "57E", "10E", "24E", "47E", "76E", "Biblioteca_VELK"})
            QDir().mkpath(prg.percorsi.cartella_trofeo + "/" + c);
    }
    void scrivi(const QString& rel, const QStringList& righe) { tmp.scrivi("Trofeo_VELK/" + rel, righe); }
    // Writes the same month into mese.dat in fifteen category folders. 76H and the foreign folders
    // from 23E on get none, yet the second case below still expects completo.
    void mesi(const QString& mese)
    {
        for (const char* c : {"1HB", "2HB", "3HB", "4HB", "5HB", "23H", "57H", "10H", "24H", "47H", "1EC", "2EC", "3EC",
                              "4EC", "5EC"})
            scrivi(QString(c) + "/mese.dat", {mese});
    }
    // Records each error as "number@error", for example "75@1130", and returns false. In the
    // unreadable-file case that return makes the check report fermato.
    SegnalaErrore segnala = [this](int n, int e, const QString&) {
        errori << QStringLiteral("%1@%2").arg(n).arg(e);
        return false;
    };
    CartellaTemporanea tmp;
    VariabiliPrg prg;
    QStringList errori;
};

// A ranking line of `lunghezza` 'x' characters, for cases where only a line's length and position
// matter.
QString riga(int lunghezza)
{
    return QString(lunghezza, QLatin1Char('x'));
}

}  // namespace

TEST(TestMese, EveryCategoryAgainstTheMonthToCheck)
{
    {
        Mese m;  // no month file at all: nothing said, not assigned
        const EsitoTestMese e = testMeseCategorie(m.prg, m.segnala);
        EXPECT_FALSE(e.completo);
        EXPECT_TRUE(e.messaggio.isEmpty());
        EXPECT_EQ(m.prg.mese.mese_non_coincide, 0);
    }
    {
        Mese m;
        m.prg.mese.mese_verifica = "MARZO 2024";
        m.mesi("MARZO 2024");
        const EsitoTestMese e = testMeseCategorie(m.prg, m.segnala);
        EXPECT_TRUE(e.completo);
        EXPECT_EQ(m.prg.mese.mese_contest, "MARZO 2024");
        EXPECT_EQ(m.prg.mese.mese_non_coincide, 0);
    }
    struct Caso {
        const char* categoria;
        QStringList righe;
        const char* nome;
        const char* diversa;
    };
    // Each case overwrites one category's mese.dat. nome is the name the message uses (23H as "2K3
    // MHz", 47H as "47 GHz"), and diversa is the month the check keeps as contest month. For 2HB,
    // a correct first line followed by "APRILE 2024" still mismatches, and the second line is the
    // one kept.
    const Caso casi[] = {
        {"4HB", {"marzo 2024"}, "4HB", "marzo 2024"},  // letter case counts
        {"2HB", {"MARZO 2024", "APRILE 2024"}, "2HB", "APRILE 2024"},
        {"23H", {"APRILE 2024"}, "2K3 MHz", "APRILE 2024"},
        {"47H", {"APRILE 2024"}, "47 GHz", "APRILE 2024"},
        {"5EC", {""}, "5EC", ""},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.categoria);
        Mese m;
        m.prg.mese.mese_verifica = "MARZO 2024";
        m.mesi("MARZO 2024");
        m.scrivi(QString(c.categoria) + "/mese.dat", c.righe);
        const EsitoTestMese e = testMeseCategorie(m.prg, m.segnala);
        EXPECT_EQ(e.messaggio, QString(" il mese della categoria ") + c.nome + " non coincide con il mese da controllare");
        EXPECT_FALSE(e.completo);
        EXPECT_EQ(m.prg.mese.mese_non_coincide, 1);
        // The month that differs ends up in mese_contest, and here it is an empty string for the
        // empty 5EC file.
        EXPECT_EQ(m.prg.mese.mese_contest, c.diversa);
        EXPECT_TRUE(messaggioMeseNonCoincide(m.prg).contains(QString(" Il mese nella direcrory è ") + c.diversa + "\r"));
    }
    {
        // No month to check, but a category names one.
        Mese m;
        // With no month to check set and only 3EC naming a month, 3EC is still reported as not
        // matching.
        m.scrivi("3EC/mese.dat", {"MARZO 2024"});
        EXPECT_EQ(testMeseCategorie(m.prg, m.segnala).messaggio,
                  " il mese della categoria 3EC non coincide con il mese da controllare");
    }
    {
        // A month file that is a folder cannot be read: the start-up's error table decides.
        Mese m;
        m.mesi("MARZO 2024");
        m.prg.mese.mese_verifica = "MARZO 2024";
        // Replacing 3HB's month file with a folder of the same name makes the read fail; the only
        // error recorded is "75@1130".
        QFile::remove(m.prg.percorsi.cartella_trofeo + "/3HB/mese.dat");
        QDir().mkpath(m.prg.percorsi.cartella_trofeo + "/3HB/mese.dat");
        EXPECT_TRUE(testMeseCategorie(m.prg, m.segnala).fermato);
        EXPECT_EQ(m.errori, QStringList{"75@1130"});
    }
}

// Entrant lists are joined in category order. The 76H list is not read, and the empty line of 2HB
// is kept and counted: 3 + 2 + 1 = 6.
TEST(ListeMese, EntrantsLibrariesAndForeignLibrary)
{
    Mese m;
    m.scrivi("1HB/1HB partecipanti.par", {"a1", "a2", "a3"});
    m.scrivi("2HB/2HB partecipanti.par", {"b1", ""});
    m.scrivi("76H/76H partecipanti.par", {"non letto"});
    m.scrivi("5EC/5EC partecipanti.par", {"e1"});
    ASSERT_TRUE(caricaPartecipanti(m.prg, m.segnala));
    EXPECT_EQ(m.prg.liste.partecipanti, (QStringList{"a1", "a2", "a3", "b1", "", "e1"}));
    EXPECT_EQ(m.prg.liste.numero_partecipanti, 6);

    // Only some category libraries are read: 1HB and 4EC are, 5HB is not. Both the line count and
    // its copy come out as 3.
    m.scrivi("1HB/1HBlibreria_totale.tot", {"q1", "q2"});
    m.scrivi("5HB/5HBlibreria_totale.tot", {"non letto"});
    m.scrivi("4EC/4EClibreria_totale.tot", {"q3"});
    ASSERT_TRUE(caricaLibrerieTotali(m.prg, m.segnala));
    EXPECT_EQ(m.prg.liste.libreria_totale, (QStringList{"q1", "q2", "q3"}));
    EXPECT_EQ(m.prg.liste.numero_righe_libreria, 3);
    EXPECT_EQ(m.prg.liste.numero_righe_libreria_copia, 3);

    // Missing foreign library: not loaded, counts untouched.
    ASSERT_TRUE(caricaLibreriaEstera(m.prg, m.segnala));
    EXPECT_EQ(m.prg.liste.db_estero_caricato, 0);
    EXPECT_EQ(m.prg.liste.libreria_estera_caricata, 0);

    // Foreign library lines of different lengths: a 26-character line is stored as empty, while
    // the 27- and 32-character lines are kept whole. All three still count in numero_righe_estere.
    const QString corta = QString(26, 'c');
    const QString lunga = "DL1ABC      JO31AB   123456789012";
    const QString giusta = "OE3XYZ      JN88DF   123456";  // 27 characters
    m.scrivi("Biblioteca_VELK/biblioteca_estera.VELK", {corta, lunga, giusta});
    ASSERT_TRUE(caricaLibreriaEstera(m.prg, m.segnala));
    EXPECT_EQ(m.prg.liste.numero_righe_estere, 3);
    EXPECT_EQ(m.prg.liste.db_estero_caricato, 1);
    EXPECT_EQ(m.prg.liste.libreria_estera_caricata, 1);
    ASSERT_EQ(m.prg.liste.libreria_estera.size(), 3);
    EXPECT_TRUE(m.prg.liste.libreria_estera[0].isEmpty());
    EXPECT_TRUE(m.prg.liste.call_esteri[0].isEmpty());
    EXPECT_EQ(m.prg.liste.libreria_estera[1], lunga);
    EXPECT_EQ(m.prg.liste.libreria_estera_copia[1], lunga);
    // The call is the first 12 characters ("DL1ABC" plus six spaces), and the locator is the 6
    // characters after them ("JO31AB").
    EXPECT_EQ(m.prg.liste.call_esteri[1], "DL1ABC      ");
    EXPECT_EQ(m.prg.liste.locatori_esteri[1], "JO31AB");
    EXPECT_EQ(m.prg.liste.locatori_esteri[2], "JN88DF");
    EXPECT_TRUE(m.errori.isEmpty());
}

// controlla_partecipanti reloads the list from scratch. After removing 5EC the count falls from 3
// to 1, with no entries left over from before. 47E is read and 76E is not.
TEST(ListeMese, ReloadBeforeTheCrossCheck)
{
    Mese m;
    m.scrivi("5EC/5EC partecipanti.par", {"e1", "e2"});
    m.scrivi("47E/47E partecipanti.par", {"x1"});
    m.scrivi("76E/76E partecipanti.par", {"non letto"});
    controlla_partecipanti(m.prg);
    EXPECT_EQ(m.prg.liste.partecipanti, (QStringList{"e1", "e2", "x1"}));
    EXPECT_EQ(m.prg.liste.numero_partecipanti, 3);
    QFile::remove(m.prg.percorsi.cartella_trofeo + "/5EC/5EC partecipanti.par");
    controlla_partecipanti(m.prg);
    EXPECT_EQ(m.prg.liste.numero_partecipanti, 1);
    // No fixed capacity: a long list comes in whole.
    QStringList molte;
    for (int i = 0; i < 10001; ++i) molte << QString::number(i);
    m.scrivi("1HB/1HB partecipanti.par", molte);
    controlla_partecipanti(m.prg);
    // 10001 lines from 1HB plus "x1" from 47E make 10002, so nothing is cut at a fixed size.
    EXPECT_EQ(m.prg.liste.numero_partecipanti, 10002);
}

TEST(ClassificheMensili, ItemsAndBonusFlags)
{
    const QString mese = "MARZO 2024";
    auto file = [&](const char* c) {
        // Drops the first two characters, the "X" base and its separator, leaving a path relative
        // to the contest folder.
        return fileClassificaMensile("X", c, mese).mid(2);  // relative to the contest folder
    };
    {
        Mese m;
        m.prg.mese.mese_contest = mese;
        const EsitoClassifiche e = testClassificheMensili(m.prg, m.segnala);
        EXPECT_FALSE(e.quattro);
        EXPECT_FALSE(e.sei);
    }
    {
        Mese m;
        m.prg.mese.mese_contest = mese;
        // A single 3EC ranking is enough for quattro, but not for sei.
        m.scrivi(file("3EC"), {"intestazione", riga(10)});
        const EsitoClassifiche e = testClassificheMensili(m.prg, m.segnala);
        EXPECT_TRUE(e.quattro);
        EXPECT_FALSE(e.sei);
    }
    {
        Mese m;
        m.prg.mese.mese_contest = mese;
        m.scrivi(file("1HB"), {"intestazione"});
        m.scrivi(file("2HB"), {"intestazione", riga(142), riga(122)});
        m.scrivi(file("3HB"), {riga(10), riga(142), riga(142)});
        m.scrivi(file("1EC"), {"intestazione", riga(50)});
        m.scrivi(file("10H"), {"intestazione", riga(140)});
        const EsitoClassifiche e = testClassificheMensili(m.prg, m.segnala);
        EXPECT_TRUE(e.quattro);
        EXPECT_TRUE(e.sei);
        // The flags come from the files' lines, not from whether a file exists. 1HB with a header
        // alone stays 0, 2HB with lines of 142 and 122 gets 1, and 3HB, whose first line is not a
        // header, stays 0. The 10H ranking is what raises the 5HB flag here.
        EXPECT_EQ(m.prg.mese.bonus_da_eseguire["1HB"], 0);
        EXPECT_EQ(m.prg.mese.bonus_da_eseguire["2HB"], 1);
        EXPECT_EQ(m.prg.mese.bonus_da_eseguire["3HB"], 0);
        EXPECT_EQ(m.prg.mese.bonus_da_eseguire["4HB"], 0);
        EXPECT_EQ(m.prg.mese.bonus_da_eseguire["5HB"], 1);
        EXPECT_EQ(m.prg.mese.bonus_da_eseguire["1EC"], 0);
    }
    {
        // The file names use the month in lower case.
        Mese m;
        m.prg.mese.mese_contest = mese;
        // The month is upper case in mese_contest but lower case in the file name, and a 76H
        // ranking also raises the 5HB flag.
        m.scrivi("76H/76H Classifica Mensile 76H marzo 2024.cla", {"intestazione", riga(143)});
        EXPECT_TRUE(testClassificheMensili(m.prg, m.segnala).sei);
        EXPECT_EQ(m.prg.mese.bonus_da_eseguire["5HB"], 1);
    }
}

TEST(ClassificheMensili, CallArchive)
{
    Mese m;
    // A missing Orvan_book.bin in the program folder sets archivio_non_disponibile to 1 and is not
    // a failure; writing the file clears the flag.
    EXPECT_TRUE(testArchivioCall(m.prg, m.segnala));
    EXPECT_EQ(m.prg.liste.archivio_non_disponibile, 1);
    Mese n;
    n.tmp.scrivi("Orvan_book.bin", {"x"});
    EXPECT_TRUE(testArchivioCall(n.prg, n.segnala));
    EXPECT_EQ(n.prg.liste.archivio_non_disponibile, 0);
}

TEST(CartelleLavoro, FilesCountFoldersDoNot)
{
    CartellaTemporanea tmp;
    // Only files count: a missing folder and a folder that holds only a subfolder both give false.
    EXPECT_FALSE(cartellaContieneFile(tmp("manca")));
    QDir().mkpath(tmp("c/sotto"));
    EXPECT_FALSE(cartellaContieneFile(tmp("c")));
    // A name beginning with "." is an ordinary name where the users come from.
    tmp.scrivi("c/.hb9abc.edi", {"x"});
    EXPECT_TRUE(cartellaContieneFile(tmp("c")));
    tmp.scrivi("p/02_Log_ricalcolati/a.edi", {"x"});
    // Only the 02_Log_ricalcolati folder holds a file, so only its flag is set.
    const StatoCartelleLavoro s = testCartelleLavoro(tmp("p"));
    EXPECT_EQ(s.log_da_ricalcolare_presenti, 0);
    EXPECT_EQ(s.log_ricalcolati_presenti, 1);
    EXPECT_EQ(s.log_da_inserire_presenti, 0);
}

// The start-up opens the annual copy when the month's ranking workbook is in the program
// folder, under a name that the band or the general workbook step gives it.
TEST(CartelleLavoro, WorkbookOfTheMonthUnderTheNamesOfItsSteps)
{
    // Shown accepted: category prefixes in ascending order, the general workbook, no prefix, and
    // any letter case. Shown rejected: another month, a descending order, 6HB, a .pdf, a different
    // wording, and an unrelated .xlsx.
    const struct {
        const char* nome;  // null: the folder holds no file
        bool presente;
    } casi[] = {
        {"1HB 2HB 3HB 4HB 5HB Classifica Mese di marzo 2024.xlsx", true},
        {"2HB 5HB Classifica Mese di marzo 2024.xlsx", true},
        {"Classifica Mese di marzo 2024.xlsx", true},  // foreign categories only
        {"VELK Classifica Generale Mese di marzo 2024.xlsx", true},
        {"1hb 3HB CLASSIFICA MESE DI MARZO 2024.XLSX", true},
        {nullptr, false},
        {"1HB 2HB Classifica Mese di febbraio 2024.xlsx", false},  // another month
        {"2HB 1HB Classifica Mese di marzo 2024.xlsx", false},     // not an order the step writes
        {"6HB Classifica Mese di marzo 2024.xlsx", false},
        {"1HB Classifica Mese di marzo 2024.pdf", false},
        {"VELK Classifica Generale Mese di marzo 2024.pdf", false},
        {"VELK - Classifica Mensile marzo 2024.XLSX", false},
        {"Temporaneo_senza_statistica_10.11.12.xlsx", false},
    };
    for (const auto& c : casi) {
        CartellaTemporanea tmp;
        QDir().mkpath(tmp("p"));
        if (c.nome) tmp.scrivi(QStringLiteral("p/") + QString::fromUtf8(c.nome), {"x"});
        EXPECT_EQ(workbookMensilePresente(tmp("p"), QStringLiteral("MARZO 2024")), c.presente)
            << (c.nome ? c.nome : "(none)");
    }
}
