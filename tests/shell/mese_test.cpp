/*
 * Tests the month functions directly, without a window: the format of a month label, the month row
 * taken from a date, the mese.dat file of each category, and the prompts for the month to check
 * and the month to assign. DialoghiDiProva plays back the queued answers as the user's replies, in
 * order. VELK_TODAY fixes today's date, so the month the prompt starts from does not change
 * between runs.
 */
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "contest/nomi_file.h"
#include "programma/stato.h"
#include "platform/files.h"
#include "shell/mese.h"
#include "testutil.h"

using namespace velk;
using velk::test::CartellaTemporanea;
using velk::test::DialoghiDiProva;

TEST(Mese, LabelIsAMonthNameAndAFourDigitYear)
{
    // A valid label is an uppercase Italian month name, one blank and four digits, with nothing
    // after them.
    for (const char* e : {"GENNAIO 2021", "MARZO 2024", "DICEMBRE 2026", "SETTEMBRE 2019"})
        EXPECT_TRUE(etichettaMeseValida(e)) << e;
    // Rejected: no year, mixed case, two blanks, a two-digit year, a trailing blank, letters as
    // the year, empty, no blank, an English name.
    for (const char* e : {"APRILE", "Marzo 2024", "MARZO  2024", "MARZO 24", "MARZO 2024 ", "MARZO ABCD", "", "MAGGIO2024",
                          "MARCH 2024"})
        EXPECT_FALSE(etichettaMeseValida(e)) << e;
    // dd/mm/yyyy gives a zero-based month: 15/03 gives 2 and 01/12 gives 11; any other layout
    // gives -1.
    EXPECT_EQ(rigaMeseDaData("15/03/2021"), 2);
    EXPECT_EQ(rigaMeseDaData("01/12/2021"), 11);
    EXPECT_EQ(rigaMeseDaData("2024-03-15"), -1);
    // The English name of row 2 keeps its trailing blank.
    EXPECT_EQ(nomiMesi()[2].inglese, "March ");
}

TEST(Mese, MonthFilesOfTheFifteenCategories)
{
    CartellaTemporanea tmp;
    const QString t = tmp("Trofeo_VELK");
    for (const QString& c : categorieConFileMese()) QDir().mkpath(t + "/" + c);
    // 76H is not among the 15 categories, so no month file is written there.
    QDir().mkpath(t + "/76H");
    EXPECT_EQ(categorieConFileMese().size(), 15);
    EXPECT_EQ(scriviFileMese(t, "MARZO 2021"), 0);
    for (const QString& c : categorieConFileMese()) EXPECT_EQ(tmp.leggi("Trofeo_VELK/" + c + "/mese.dat"), QStringList{"MARZO 2021"});
    EXPECT_FALSE(QFile::exists(t + "/76H/mese.dat"));
    QByteArray bytes;
    ASSERT_EQ(leggiByte(fileMese(t, "1HB"), bytes), 0);
    // The file holds the label followed by CR LF.
    EXPECT_EQ(bytes, "MARZO 2021\r\n");

    QString mese = "prima";
    // A missing mese_verifica.dat returns 53 and leaves the argument as it was.
    EXPECT_EQ(leggiMeseVerifica(t, mese), 53);
    EXPECT_EQ(mese, "prima");
    tmp.scrivi("Trofeo_VELK/mese_verifica.dat", {"GENNAIO 2021", "MARZO 2021"});
    // With two lines in the file, the second line becomes the month.
    EXPECT_EQ(leggiMeseVerifica(t, mese), 0);
    EXPECT_EQ(mese, "MARZO 2021");
    // A missing category folder stops the writing with its error.
    QDir(t + "/5EC").removeRecursively();
    EXPECT_EQ(scriviFileMese(t, "APRILE 2021"), 76);
}

// The prompt for the month to check asks again after a label without a year, then stores the
// uppercased answer in the state and in the files; cancel ends the program.
TEST(Mese, PromptForTheMonthToCheck)
{
    CartellaTemporanea tmp;
    qputenv("VELK_TODAY", "15/03/2021");
    VariabiliPrg prg;
    prg.percorsi.cartella_trofeo = tmp("Trofeo_VELK");
    for (const QString& c : categorieConFileMese()) QDir().mkpath(prg.percorsi.cartella_trofeo + "/" + c);
    prg.mese.anno_contest = "2021";
    {
        DialoghiDiProva ui;
        ui.queueAll({"aprile", "aprile 2021"});
        EXPECT_TRUE(chiedi_mese_verifica(prg, ui));
        ASSERT_EQ(ui.shown().size(), 2u);  // asked again after the label without a year
        EXPECT_EQ(ui.shown()[0].title, "Mese e anno Contest VELK ");
        EXPECT_EQ(ui.shown()[0].text, " Scrivi il mese e anno da controllare (es: aprile 2021)");
        // mese_scelto comes from VELK_TODAY's date, 15/03/2021, not from the answer.
        EXPECT_EQ(prg.mese.mese_scelto, "MARZO 2021");
        EXPECT_EQ(prg.mese.mese_verifica, "APRILE 2021");
        EXPECT_EQ(prg.mese.mese_contest, "APRILE 2021");
        EXPECT_EQ(tmp.leggi("Trofeo_VELK/mese_verifica.dat"), QStringList{"APRILE 2021"});
        EXPECT_EQ(tmp.leggi("Trofeo_VELK/47H/mese.dat"), QStringList{"APRILE 2021"});
    }
    {
        DialoghiDiProva ui;
        ui.queue("cancel");
        EXPECT_FALSE(chiedi_mese_verifica(prg, ui));
        EXPECT_EQ(ui.texts().last(), " programma terminato ");
        // The cancel left the file written by the first prompt untouched.
        EXPECT_EQ(tmp.leggi("Trofeo_VELK/mese_verifica.dat"), QStringList{"APRILE 2021"});
    }
    qunsetenv("VELK_TODAY");
}

// Assigning a month writes the category files but not mese_verifica.dat; cancel writes nothing and
// leaves mese_assegnato at 0.
TEST(Mese, AssignMonthWritesOnlyTheCategoryFiles)
{
    CartellaTemporanea tmp;
    qputenv("VELK_TODAY", "15/03/2021");
    VariabiliPrg prg;
    prg.percorsi.cartella_trofeo = tmp("Trofeo_VELK");
    for (const QString& c : categorieConFileMese()) QDir().mkpath(prg.percorsi.cartella_trofeo + "/" + c);
    {
        // Cancel writes nothing.
        DialoghiDiProva ui;
        ui.queue("cancel");
        EXPECT_FALSE(chiedi_mese_contest(prg, ui));
        EXPECT_FALSE(QFile::exists(prg.percorsi.cartella_trofeo + "/1HB/mese.dat"));
        EXPECT_EQ(prg.mese.mese_assegnato, 0);
    }
    {
        DialoghiDiProva ui;
        // An empty answer, then an invalid label that is named back in a message, then a valid
        // one.
        ui.queueAll({"", "marz 2021", "maggio 2021"});
        EXPECT_TRUE(chiedi_mese_contest(prg, ui));
        EXPECT_TRUE(ui.anyContains(" Il mese indicato (MARZ 2021) non è valido."));
        EXPECT_EQ(prg.mese.mese_contest, "MAGGIO 2021");
        EXPECT_EQ(prg.mese.anno_contest, "2021");
        EXPECT_EQ(prg.mese.mese_attuale, "MAGGIO 2021");
        EXPECT_EQ(prg.mese.mese_assegnato, 1);
        EXPECT_EQ(tmp.leggi("Trofeo_VELK/2EC/mese.dat"), QStringList{"MAGGIO 2021"});
        EXPECT_FALSE(QFile::exists(prg.percorsi.cartella_trofeo + "/mese_verifica.dat"));
    }
    qunsetenv("VELK_TODAY");
}
