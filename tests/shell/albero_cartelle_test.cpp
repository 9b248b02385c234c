/*
 * Tests of the start-up folder setup. They cover refusing a drive root or drive A, building the
 * contest folder tree for a year without touching what already exists, and deriving the program
 * paths from the program folder.
 */
#include <QDir>
#include <gtest/gtest.h>

#include "contest/categorie.h"
#include "programma/stato.h"
#include "platform/files.h"
#include "shell/albero_cartelle.h"
#include "testutil.h"

using namespace velk;
using velk::test::CartellaTemporanea;

TEST(AlberoCartelle, RootRefusal)
{
    EXPECT_EQ(rifiutoRadice("/"),
              " il programma non può essere eseguito da questa posizione. crea una directory e posta il programma");
    EXPECT_EQ(rifiutoRadice("E:\\"), rifiutoRadice("/"));
    EXPECT_EQ(rifiutoRadice("A:\\"), " il programma non può essere eseguito da questo Drive");
    EXPECT_TRUE(rifiutoRadice("L:\\").isEmpty());
    EXPECT_TRUE(rifiutoRadice("/home/x").isEmpty());
}

TEST(AlberoCartelle, CreatesTheTreeAndLeavesExistingFolders)
{
    CartellaTemporanea tmp;
    // Puts the annual store in the temporary folder. It is unset at the end, so other tests keep
    // the default.
    qputenv("VELK_ANNUAL_ROOT", tmp("annual").toUtf8());
    QDir().mkpath(tmp("annual"));
    const QString prog = tmp("prog");
    QDir().mkpath(prog);
    // A contest folder that lacks some categories and holds a file.
    tmp.scrivi("prog/Trofeo_VELK/2HB/keep.cla", {"x"});
    EXPECT_TRUE(trofeoEsistente(prog));

    // An empty result means nothing was reported.
    EXPECT_TRUE(creaAlberoCartelle(prog, "2024").empty());
    for (const auto& c : elencoCategorie()) {
        EXPECT_TRUE(esisteCartella(prog + "/Trofeo_VELK/" + c.codice)) << c.codice.toStdString();
        // Only home categories (c.casa) get a "-Sezioni" subfolder; SWL gets none.
        EXPECT_EQ(esisteCartella(prog + "/Trofeo_VELK/" + c.codice + "/" + c.codice + "-Sezioni"), c.casa);
    }
    for (const char* f : {"SWL", "log Assenti", "log errati", "File_log_doppi", "Biblioteca_VELK",
                          "Sezioni_DUNO", "Log da ricontrollare"})
        EXPECT_TRUE(esisteCartella(prog + "/Trofeo_VELK/" + f)) << f;
    EXPECT_FALSE(esisteCartella(prog + "/Trofeo_VELK/SWL/SWL-Sezioni"));
    for (const char* f : {"01_Log_da_RICALCOLARE", "02_Log_ricalcolati", "03_Log_da_inserire"})
        EXPECT_TRUE(esisteCartella(prog + "/" + f)) << f;
    // The annual store is named from the year passed in.
    EXPECT_TRUE(esisteCartella(tmp("annual/VELK 2024 anno")));
    EXPECT_EQ(tmp.leggi("prog/Trofeo_VELK/2HB/keep.cla"), QStringList{"x"});

    // A second run finds every folder and reports nothing.
    EXPECT_TRUE(creaAlberoCartelle(prog, "2024").empty());
    qunsetenv("VELK_ANNUAL_ROOT");
}

TEST(AlberoCartelle, Paths)
{
    VariabiliPrg prg;
    // Both paths are fixed folder names joined to the program folder.
    impostaPercorsi(prg, "/opt/velk");
    EXPECT_EQ(prg.percorsi.cartella_trofeo, "/opt/velk/Trofeo_VELK");
    EXPECT_EQ(prg.percorsi.cartella_log_da_inserire, "/opt/velk/03_Log_da_inserire");
}
