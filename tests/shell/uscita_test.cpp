/*
 * Tests the deletion lists run when the program is left: the ordered list behind the exit button,
 * the shorter list behind the menu exit, how a read-only file stops the run, and the error message
 * built from that. Cartelle sets up a program folder p with Trofeo_VELK inside a temporary folder.
 */
#include <QDir>
#include <gtest/gtest.h>

#include "programma/stato.h"
#include "platform/files.h"
#include "shell/uscita.h"
#include "testutil.h"

using namespace velk;
using velk::test::CartellaTemporanea;

namespace {
struct Cartelle {
    Cartelle()
    {
        prg.percorsi.cartella_programma = tmp("p");
        prg.percorsi.cartella_trofeo = tmp("p/Trofeo_VELK");
        QDir().mkpath(prg.percorsi.cartella_trofeo);
    }
    CartellaTemporanea tmp;
    VariabiliPrg prg;
};
}  // namespace

TEST(Uscita, ButtonListInOrder)
{
    Cartelle c;
    const auto v = cancellazioniEsci(c.prg);
    // The exit button runs 59 steps, from 95 to 494, and the last one removes every .txt file. The
    // menu exit has 4 steps, or 5 once a last-log folder is set.
    ASSERT_EQ(v.size(), 59u);
    EXPECT_EQ(v.front().passo, 95);
    EXPECT_EQ(v[18].passo, 400);
    EXPECT_EQ(v[18].modello, "144nodoppi.txt");
    EXPECT_EQ(v[20].modello, "144sqr_144.txt");
    EXPECT_EQ(v[51].modello, "50Hloc_nodoppi.txt");
    EXPECT_EQ(v.back().passo, 494);
    EXPECT_EQ(v.back().modello, "*.txt");
    EXPECT_EQ(cancellazioniExit(c.prg).size(), 4u);
    c.prg.log.file_da_cancellare = c.tmp("p/03_Log_da_inserire");
    EXPECT_EQ(cancellazioniExit(c.prg).size(), 5u);
}

TEST(Uscita, ReadOnlyFileStopsTheCleanUp)
{
    {
        // The last deletion: reported apart.
        Cartelle c;
        c.tmp.scrivi("p/Trofeo_VELK/utente.txt", {"x"});
        c.tmp.scrivi("p/Trofeo_VELK/altro.txt", {"x"});
        impostaSolaLettura(c.tmp("p/Trofeo_VELK/utente.txt"), true);
        // At the last step a read-only file is reported with ultima set, while the other .txt file
        // in the same folder is still removed.
        const ErroreCancellazione e = eseguiCancellazioni(cancellazioniEsci(c.prg));
        EXPECT_EQ(e.errore, 75);
        EXPECT_EQ(e.passo, 494);
        EXPECT_TRUE(e.ultima);
        EXPECT_TRUE(esisteFile(c.tmp("p/Trofeo_VELK/utente.txt")));
        EXPECT_FALSE(esisteFile(c.tmp("p/Trofeo_VELK/altro.txt")));
    }
    {
        // An earlier one: its step, and the later deletions do not run.
        Cartelle c;
        c.tmp.scrivi("p/a.tmp", {"x"});
        impostaSolaLettura(c.tmp("p/a.tmp"), true);
        c.tmp.scrivi("p/Trofeo_VELK/b.tmp", {"x"});
        const ErroreCancellazione e = eseguiCancellazioni(cancellazioniEsci(c.prg));
        // At step 100 the error stops the run, so b.tmp in a later step stays.
        EXPECT_EQ(e.passo, 100);
        EXPECT_FALSE(e.ultima);
        EXPECT_TRUE(esisteFile(c.tmp("p/Trofeo_VELK/b.tmp")));
        EXPECT_EQ(e.file, c.tmp("p/a.tmp"));
        EXPECT_EQ(messaggioErroreUscita(e.errore, e.passo, "1.0.1", e.file),
                  " errore imprevisto numero: 75 nella linea : 100(end) 04 Contatta l' autore del software_1.0.1\r File: " +
                      c.tmp("p/a.tmp") + " (accesso al percorso non riuscito)");
    }
}

TEST(Uscita, MenuExitWithTheFolderOfTheLastLog)
{
    Cartelle c;
    c.tmp.scrivi("p/altrove/LOG.ED3", {"x"});
    c.tmp.scrivi("p/altrove/LOG.ED2", {"x"});
    c.prg.log.file_da_cancellare = c.tmp("p/altrove");
    // Only the .ED3 file in the last log's folder is removed; the .ED2 file stays.
    EXPECT_EQ(eseguiCancellazioni(cancellazioniExit(c.prg)).errore, 0);
    EXPECT_FALSE(esisteFile(c.tmp("p/altrove/LOG.ED3")));
    EXPECT_TRUE(esisteFile(c.tmp("p/altrove/LOG.ED2")));
}
