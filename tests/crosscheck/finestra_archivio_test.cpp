/*
 * Tests the archive search and the list scrolling helper. The search matches a query against the
 * first counted entries of the archive. The window asks for a query through the test dialogs and
 * fills its result list. When shown, it lists the counted entries and their total.
 */
#include <QAbstractItemModel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <gtest/gtest.h>

#include "platform/scorrimento_lista.h"
#include "programma/contesto.h"
#include "crosscheck/finestra_archivio.h"
#include "testutil.h"

using namespace velk;
using velk::test::DialoghiDiProva;

TEST(Archivio, SearchForACallOrALocator)
{
    const QStringList archivio = {"HB9AAA      JN47", "DL1HB9      JO31", "hb9low      JN36", "OE3XYZ      JN88"};
    // A count of zero returns the single " Call no found" line, not an empty list.
    EXPECT_EQ(cercaInArchivio(archivio, 0, "HB9"), QStringList{" Call no found"});
    // Matching is case-sensitive, so "hb9low" is left out. The window's lowercase query "hb9"
    // below still finds two entries.
    EXPECT_EQ(cercaInArchivio(archivio, 4, "HB9"), (QStringList{"HB9AAA      JN47", "DL1HB9      JO31"}));
    EXPECT_EQ(cercaInArchivio(archivio, 4, "JN"), (QStringList{"HB9AAA      JN47", "hb9low      JN36", "OE3XYZ      JN88"}));

    DialoghiDiProva ui;
    Contesto ctx(ui);
    ctx.prg.liste.archivio_call = archivio;
    ctx.prg.liste.contatore_archivio = 4;
    ctx.prg.liste.call_cercato = "OE3";
    FinestraArchivio w(ctx);
    ui.queue("hb9");
    w.cerca_Click();
    EXPECT_EQ(ui.shown().back().title, "Ricerca call");
    EXPECT_EQ(ui.shown().back().text, " Scrivi il CALL da cercare o LOCATOR ");
    ASSERT_EQ(w.Lista_trovati->count(), 2);
    EXPECT_EQ(w.Lista_trovati->item(1)->text(), "DL1HB9      JO31");
    // Cancelling the prompt clears the earlier results.
    ui.queue("cancel");
    w.cerca_Click();
    EXPECT_EQ(w.Lista_trovati->count(), 0);
    // Shown, it lists the entries in memory and their number.
    w.show();
    ASSERT_EQ(w.lista_archivio->model()->rowCount(), 4);
    EXPECT_EQ(w.lista_archivio->model()->index(2, 0).data().toString(), "hb9low      JN36");
    EXPECT_EQ(w.tot_in_archivio->text(), "4");
    w.Command1_Click();
    EXPECT_FALSE(w.isVisible());
    // With the counter at 3, the next show lists only three entries. The counter, not the list's
    // size, bounds what is shown.
    ctx.prg.liste.contatore_archivio = 3;
    w.show();
    EXPECT_EQ(w.lista_archivio->model()->rowCount(), 3);
    EXPECT_EQ(w.tot_in_archivio->text(), "3");
}

TEST(ScorrimentoLista, ExtentFromTheWidestLine)
{
    EXPECT_EQ(estensioneOrizzontale(0, 200), 0);
    EXPECT_EQ(estensioneOrizzontale(200, 200), 0);
    // A line no wider than the viewport gives no extent. A 210-wide line in a 200-wide viewport
    // gives 222.
    EXPECT_EQ(estensioneOrizzontale(210, 200), 222);
    QListWidget lista;
    lista.resize(120, 100);
    lista.show();
    adatta_scorrimento_lista(&lista);
    EXPECT_EQ(lista.property("estensioneOrizzontale").toInt(), 0);
    EXPECT_EQ(lista.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // A 200-character line outgrows the 120-pixel list, so the scroll bar switches to as-needed.
    lista.addItem(QString(200, 'W'));
    adatta_scorrimento_lista(&lista);
    EXPECT_GT(lista.property("estensioneOrizzontale").toInt(), lista.viewport()->width());
    EXPECT_EQ(lista.horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
}
