/*
 * Builds the shared program folder of the tests. The CartellaProgramma constructor points the
 * context's paths into a temporary folder, creates the monthly-road folders, one folder per
 * category (plus its sections folder where the category has sections) and the contest's control
 * folders, then copies the call archive in. ProgrammaConMenu names a main window, hangs the
 * workflow menu on its menu bar and registers both in the context until its destructor clears
 * them.
 */
#include "cartella_programma.h"

#include <QDir>
#include <QMenuBar>

#include "contest/categorie.h"
#include "contest/nomi_file.h"
#include "platform/files.h"
#include "platform/nomi.h"
#include "platform/paths.h"

namespace velk::test {

CartellaProgramma::CartellaProgramma()
{
    VariabiliPrg& prg = ctx.prg;
    prg.percorsi.cartella_programma = dir.path();
    prg.percorsi.cartella_trofeo = dir(kCartellaTrofeo);
    prg.percorsi.cartella_log_da_inserire = dir(kCartellaDaInserire);
    prg.versione.versione_puntata = QStringLiteral("1.2.3");
    prg.versione.etichetta_versione = QStringLiteral(" Ver. 2021-101 ");
    for (const QString& c : {kCartellaDaRicalcolare, kCartellaRicalcolati, kCartellaDaInserire})
        EXPECT_TRUE(QDir().mkpath(dir(c)));
    for (const Categoria& c : elencoCategorie()) {
        EXPECT_TRUE(QDir().mkpath(cartellaCategoria(prg.percorsi.cartella_trofeo, c.codice)));
        if (c.sezioni) {
            EXPECT_TRUE(QDir().mkpath(cartellaSezioniCategoria(prg.percorsi.cartella_trofeo, c.codice)));
        }
    }
    for (const QString& c : {kCartellaRicontrollare, kCartellaLogErrati, kCartellaLogDoppi})
        EXPECT_TRUE(QDir().mkpath(unisci(prg.percorsi.cartella_trofeo, c)));
    // The call archive that lives beside the program.
    EXPECT_EQ(copiaFile(dati(QStringLiteral("archivio/Orvan_book.bin")), fileArchivioCall(dir.path())), 0);
}

ProgrammaConMenu::ProgrammaConMenu()
{
    nomina(&principale, QStringLiteral("VELK_01_input_log"));
    menu = new MenuFlusso(principale.menuBar());
    ctx.menu = menu;
    ctx.principale = &principale;
}

// The context belongs to the base class and so outlives the window and menu; its pointers to them
// are cleared here first.
ProgrammaConMenu::~ProgrammaConMenu()
{
    ctx.menu = nullptr;
    ctx.principale = nullptr;
}

void CartellaProgramma::meseAssegnato(const QString& mese)
{
    ctx.prg.mese.mese_assegnato = 1;
    ctx.prg.mese.mese_contest = mese;
    // The year is the last four characters of the month text: "OTTOBRE 2024" gives "2024".
    ctx.prg.mese.anno_contest = mese.right(4);
}

}  // namespace velk::test
