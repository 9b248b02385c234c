/*
 * Tests the check that every station line of a monthly ranking has its bonus columns, and the menu
 * guards that refuse a step while a ranking lacks them. The Classifiche fixture points a program
 * state at a temporary trophy folder for "MARZO 2021" and writes ranking files where
 * fileClassificaMensile puts them. Each test then runs controlla_cla or a guard and reads the
 * flags left in bonus_non_assegnati or the refusal text returned. A station line counts as
 * complete only at 142 characters.
 */
#include <QDir>
#include <gtest/gtest.h>

#include "contest/nomi_file.h"
#include "programma/stato.h"
#include "platform/dialogs.h"
#include "shell/controllo_cla.h"
#include "shell/guardie_menu.h"
#include "testutil.h"

using namespace velk;
using velk::test::CartellaTemporanea;

namespace {

struct Classifiche {
    Classifiche()
    {
        prg.percorsi.cartella_trofeo = tmp("Trofeo_VELK");
        prg.mese.mese_contest = "MARZO 2021";
    }
    void scrivi(const char* codice, const QStringList& righe)
    {
        const QString path = fileClassificaMensile(prg.percorsi.cartella_trofeo, codice, prg.mese.mese_contest);
        // tmp.scrivi takes a path relative to the temporary folder, so the folder and its
        // separator are cut from the full path: "<tmp>/Trofeo_VELK/3HB/..." becomes
        // "Trofeo_VELK/3HB/...".
        tmp.scrivi(path.mid(tmp.path().size() + 1), righe);
    }
    CartellaTemporanea tmp;
    VariabiliPrg prg;
};

// A station line of exactly the accepted length; the tests write "corta" where a ranking must look
// as if its bonus was not assigned.
const QString completa(142, QLatin1Char('x'));

}  // namespace

TEST(ControlloCla, StationLinesMustHaveTheirBonusColumns)
{
    struct Caso {
        QStringList righe;
        int flag;
    };
    // The first line is a header and is never measured. A header alone, or one followed by
    // complete lines, leaves the flag at 0. A line one character short (141) or long (143), or an
    // empty trailing line, sets it to 1.
    const Caso casi[] = {
        {{"intestazione"}, 0},
        {{"intestazione", completa, completa}, 0},
        {{"x", QString(141, 'x')}, 1},
        {{"x", QString(143, 'x')}, 1},
        {{"x", completa, ""}, 1},
    };
    for (const Caso& c : casi) {
        // A fresh fixture for each case, so no file or flag carries over from the case before.
        Classifiche k;
        k.scrivi("3HB", c.righe);
        controlla_cla(k.prg);
        // The line count is streamed into the failure message to tell which case failed.
        EXPECT_EQ(k.prg.mese.bonus_non_assegnati["3HB"], c.flag) << c.righe.size();
    }
    // The file name holds the month in lower case.
    Classifiche k;
    EXPECT_TRUE(fileClassificaMensile(k.prg.percorsi.cartella_trofeo, "3HB", k.prg.mese.mese_contest)
                    .endsWith("/3HB/3HB Classifica Mensile 432 marzo 2021.cla"));
}

// controlla_cla walks the categories in order, writing each flag, and stops at the first flagged
// one. 1HB has no file and stays 0, short 2HB gets 1, and 3HB keeps the stale 1 it was given
// because the walk never reached it. Once 2HB is complete, the same walk clears 3HB and goes on to
// set short 4EC.
TEST(ControlloCla, StopsAtTheFirstRankingWithoutBonus)
{
    Classifiche k;
    k.scrivi("2HB", {"x", "corta"});
    k.scrivi("4EC", {"x", "corta"});
    k.prg.mese.bonus_non_assegnati["4EC"] = 0;
    k.prg.mese.bonus_non_assegnati["3HB"] = 1;  // left from an earlier run
    controlla_cla(k.prg);
    EXPECT_EQ(k.prg.mese.bonus_non_assegnati["1HB"], 0);
    EXPECT_EQ(k.prg.mese.bonus_non_assegnati["2HB"], 1);
    EXPECT_EQ(k.prg.mese.bonus_non_assegnati["3HB"], 1);  // not reached
    EXPECT_EQ(k.prg.mese.bonus_non_assegnati["4EC"], 0);
    k.scrivi("2HB", {"x", completa});
    controlla_cla(k.prg);
    EXPECT_EQ(k.prg.mese.bonus_non_assegnati["2HB"], 0);
    EXPECT_EQ(k.prg.mese.bonus_non_assegnati["3HB"], 0);
    EXPECT_EQ(k.prg.mese.bonus_non_assegnati["4EC"], 1);
    // primaSenzaBonus looks only at the categories it is given: 2HB is now complete, so 4EC is the
    // first one flagged.
    EXPECT_EQ(primaSenzaBonus(k.prg, {"1HB", "2HB", "4EC"}), "4EC");
}

TEST(GuardieMenu, WorkbookStepOrder)
{
    // The guard sets the icon through this reference, and the test checks it only on the critical
    // refusal.
    Icon icona;
    {
        // Missing bonus first, whatever the spreadsheet version.
        Classifiche k;
        k.scrivi("1HB", {"x", "corta"});
        EXPECT_EQ(rifiutoWorkbookMensile(k.prg, icona), " NON sono stati assegnati i bonus 1HB. Opzione non eseguibile");
        k.scrivi("1HB", {"x", completa});
        k.scrivi("1EC", {"x", "corta"});
        EXPECT_EQ(rifiutoWorkbookMensile(k.prg, icona), " NON sono stati assegnati i bonus 1EC. Opzione non eseguibile");
    }
    {
        Classifiche k;
        // An empty month is refused before any ranking is looked at.
        k.prg.mese.mese_contest.clear();
        EXPECT_EQ(rifiutoWorkbookMensile(k.prg, icona), " Devi assegnare il mese prima della classifica");
    }
    {
        Classifiche k;
        // Version 13 is refused with the critical icon, while 16 passes when nothing else is
        // wrong.
        k.prg.versione.numero_versione_excel = 13;
        EXPECT_EQ(rifiutoWorkbookMensile(k.prg, icona), messaggioExcelTroppoVecchio());
        EXPECT_EQ(icona, Icon::Critical);
        EXPECT_TRUE(messaggioExcelTroppoVecchio().endsWith("(da excel 2010 in poi)\r Procedura negata "));
        k.prg.versione.numero_versione_excel = 16;
        EXPECT_TRUE(rifiutoWorkbookMensile(k.prg, icona).isEmpty());
    }
}

TEST(GuardieMenu, AnnualStepsAndIncompleteRankings)
{
    // With both 3HB and 2EC marked incomplete, each guard names only 2EC, the one it meets first.
    Classifiche k;
    k.prg.mese.classifica_incompleta["3HB"] = 1;
    k.prg.mese.classifica_incompleta["2EC"] = 1;
    EXPECT_EQ(rifiutoAnnuale(k.prg), " Opzione non eseguibile . La classifica 2EC non completata");
    EXPECT_EQ(rifiutoCopiaAnnuale(k.prg), " Opzione non eseguibile . La classifica 2EC non completata");
    k.prg.mese.classifica_incompleta["3HB"] = 0;
    k.prg.mese.classifica_incompleta["2EC"] = 0;
    k.scrivi("1EC", {"x", "corta"});
    // The annual ranking tests the home bonuses only; the copy tests 1EC too, as "punti".
    EXPECT_TRUE(rifiutoAnnuale(k.prg).isEmpty());
    // The short 1EC is reported as "punti" only by the copy guard.
    EXPECT_EQ(rifiutoCopiaAnnuale(k.prg), " NON sono stati assegnati i punti 1EC. Opzione non eseguibile");
    k.scrivi("1HB", {"x", "corta"});
    EXPECT_EQ(rifiutoAnnuale(k.prg), " NON sono stati assegnati i punti 1HB. Opzione non eseguibile");
    k.scrivi("1HB", {"x", completa});
    k.scrivi("3HB", {"x", "corta"});
    // A short home ranking other than 1HB is reported as "bonus" by both guards, while a short 1HB
    // is reported as "punti".
    EXPECT_EQ(rifiutoAnnuale(k.prg), " NON sono stati assegnati i bonus 3HB. Opzione non eseguibile");
    EXPECT_EQ(rifiutoCopiaAnnuale(k.prg), " NON sono stati assegnati i bonus 3HB. Opzione non eseguibile");
    // With no month the copy would find nothing to copy: refused.
    Classifiche senzaMese;
    senzaMese.prg.mese.mese_contest.clear();
    EXPECT_EQ(rifiutoCopiaAnnuale(senzaMese.prg), " Devi assegnare il mese prima della classifica");
}
