// The layout procedures of the ranking sheets on a workbook in memory.

#include <gtest/gtest.h>

#include "testutil.h"
#include "workbooks/layout_foglio.h"

using namespace velk;
using namespace velk::xl;

namespace {

struct FoglioInMemoria : ::testing::Test {
    Application app = Application::create();
    Workbook cartella = app.workbooks().add();
    Worksheet foglio = cartella.sheets().item(1);

    // A ranking sheet as the builders leave it before the page blocks: the title rows, the
    // headings and `stazioni` numbered rows with a call in column B.
    void classifica(int stazioni)
    {
        foglio.select();
        formattaColonne(app, foglio, *kFoglioClassifica.colonne);
        foglio.cells(2, 1).setValue(QStringLiteral("Category  2HB - 144 MHz - March 2024"));
        formattaRigheTitolo(app, foglio, *kFoglioClassifica.titolo, true, false);
        scriviIntestazioni(foglio, *kFoglioClassifica.intestazioni);
        std::vector<QVariantList> righe;
        for (int n = 1; n <= stazioni; ++n) righe.push_back({n, QStringLiteral("CALL%1").arg(n)});
        scriviRighe(foglio, 5, righe);
        titoloFoglio(app, foglio, kFoglioClassifica, false, QStringLiteral("2024"));
        formattaCorpo(app, *kFoglioClassifica.corpo);
    }
    // The row of column B that holds the call of station n, 0 when none does.
    int rigaDi(int n) const
    {
        for (int r = 5; r <= 400; ++r)
            if (foglio.cells(r, 2).value().toString() == QStringLiteral("CALL%1").arg(n)) return r;
        return 0;
    }
    std::vector<int> interruzioni() const { return foglio.hPageBreaks().rows(); }
};

}  // namespace

TEST_F(FoglioInMemoria, BlocchiDiPagina)
{
    const LayoutPaginazione& p = *kFoglioClassifica.paginazione;
    // Row 64 is the 60th station: no block, whatever the count; the counter grows by 12.
    classifica(61);
    EXPECT_EQ(impaginaClassifica(app, foglio, p, 64, 200), 76);
    EXPECT_TRUE(interruzioni().empty());
    EXPECT_EQ(rigaDi(61), 65);

    // Past row 64 the first block runs, also for a sheet without a 61st station; with 120
    // stations the second does not.
    EXPECT_EQ(impaginaClassifica(app, foglio, p, 200, 120), 212);
    EXPECT_EQ(interruzioni(), std::vector<int>{67});
    EXPECT_EQ(rigaDi(60), 64);
    EXPECT_EQ(rigaDi(61), 71);
    EXPECT_EQ(foglio.cells(65, 7).value().toString(), QStringLiteral(" ( * = QSO Error )"));
    EXPECT_EQ(foglio.cells(70, 1).value().toString(), QStringLiteral("n°"));
    EXPECT_EQ(foglio.cells(68, 1).value().toString(), QStringLiteral("Category  2HB - 144 MHz - March 2024"));
    EXPECT_TRUE(foglio.range(QStringLiteral("A68:R68")).mergeCells());
    // The band between the pages: lines above and below it, none inside, no fill.
    Range banda = foglio.range(QStringLiteral("A65:P66"));
    EXPECT_EQ(foglio.range(QStringLiteral("A64")).borders(xlEdgeBottom).lineStyle(), xlContinuous);
    EXPECT_EQ(banda.borders(xlInsideVertical).lineStyle(), xlNone);
    EXPECT_EQ(foglio.range(QStringLiteral("C66")).borders(xlEdgeBottom).lineStyle(), xlContinuous);
    EXPECT_EQ(foglio.range(QStringLiteral("P67")).borders(xlEdgeTop).lineStyle(), xlContinuous);
}

TEST_F(FoglioInMemoria, TrePagineDiSessantaEIlResto)
{
    classifica(200);
    // What the 2HB sheet hands over: its last data row.
    impaginaClassifica(app, foglio, *kFoglioClassifica.paginazione, 204, 200);
    EXPECT_EQ(interruzioni(), (std::vector<int>{67, 133, 199}));
    for (const auto& [stazione, riga] : std::vector<std::pair<int, int>>{{60, 64}, {61, 71}, {121, 137}, {181, 203}, {200, 222}})
        EXPECT_EQ(rigaDi(stazione), riga) << stazione;
    for (int r : {65, 131, 197}) EXPECT_EQ(foglio.cells(r, 7).value().toString(), QStringLiteral(" ( * = QSO Error )"));
    for (int r : {70, 136, 202}) EXPECT_EQ(foglio.cells(r, 18).value().toString(), QStringLiteral("Total Month"));
    EXPECT_EQ(scriviLegendaErrori(app, foglio, *kFoglioClassifica.paginazione), 223);
    EXPECT_EQ(foglio.cells(223, 7).value().toString(), QStringLiteral(" ( * = QSO Error )"));
}

TEST_F(FoglioInMemoria, CorpoSenzaStazioni)
{
    // Column A ends at the headings: the range from row 5 to row 4 is rows 4 and 5.
    classifica(0);
    EXPECT_EQ(foglio.range(QStringLiteral("R4")).interior().color(), rgb(252, 213, 180));
    EXPECT_EQ(foglio.range(QStringLiteral("F4")).numberFormat(), QStringLiteral("#,##0"));
    EXPECT_EQ(foglio.range(QStringLiteral("B5")).borders(xlEdgeBottom).lineStyle(), xlContinuous);
    EXPECT_EQ(foglio.range(QStringLiteral("B6")).borders(xlEdgeBottom).lineStyle(), xlNone);
}

TEST_F(FoglioInMemoria, BlocchiAccodati)
{
    Worksheet destinazione = cartella.sheets().item(2);
    classifica(8);  // column A used to row 12
    accodaBlocco(app, destinazione, 1);
    EXPECT_EQ(app.activeSheet(), destinazione);
    EXPECT_EQ(destinazione.lastRow(1), 12);
    EXPECT_EQ(destinazione.cells(5, 2).value().toString(), QStringLiteral("CALL1"));
    EXPECT_EQ(app.activeCell().address(), QStringLiteral("$A$14"));
    foglio.select();
    accodaBlocco(app, destinazione, 3);  // rows 3 to 12 under two empty rows
    EXPECT_EQ(destinazione.cells(15, 1).value().toString(), QString());
    EXPECT_EQ(destinazione.cells(16, 1).value().toString(), QStringLiteral("n°"));
    EXPECT_EQ(destinazione.cells(24, 2).value().toString(), QStringLiteral("CALL8"));
    EXPECT_TRUE(destinazione.cells(13, 1).value().isNull());

    // A low-power sheet whose column A ends at its headings still gives its row 5.
    Worksheet bassa = cartella.sheets().item(3);
    bassa.select();
    scriviIntestazioni(bassa, *kFoglioClassifica.intestazioni);
    bassa.cells(2, 1).setValue(QStringLiteral("titolo"));
    bassa.cells(5, 5).setValue(QStringLiteral("Nessun partecipante."));
    accodaBlocco(app, destinazione, 2, 5);
    EXPECT_EQ(destinazione.cells(27, 1).value().toString(), QStringLiteral("titolo"));
    EXPECT_EQ(destinazione.cells(30, 5).value().toString(), QStringLiteral("Nessun partecipante."));
}

TEST_F(FoglioInMemoria, CorpoDellOverallELegendaDeiFattori)
{
    for (const int stazioni : {1, 40}) {
        Worksheet f = cartella.sheets().add(cartella.sheets().item(cartella.sheets().count()));
        f.select();
        titoloFoglioOverall(app, f, QStringLiteral("2024"));
        formattaRigheTitoloOverall(f);
        for (int n = 1; n <= stazioni; ++n) {
            f.cells(4 + n, 1).setValue(n);
            f.cells(4 + n, 11).setValue(QStringLiteral("1234    "));
        }
        const int legenda = formattaCorpoOverall(app);
        EXPECT_EQ(legenda, 5 + stazioni);
        const QString r = QString::number(legenda);
        EXPECT_EQ(f.range(QStringLiteral("A") + r).mergeArea().address(), QStringLiteral("$A$") + r + QStringLiteral(":$D$") + r);
        EXPECT_EQ(f.range(QStringLiteral("A") + r).value().toString(), QStringLiteral("Fattore moltiplicativo"));
        QStringList fattori;
        for (int c = 5; c <= 11; ++c) fattori << f.cells(legenda, c).value().toString();
        EXPECT_EQ(fattori, (QStringList{"X 2", "X 3", "X 4", "X 5", "X 6", "X 10", ""}));
        // The total column is filled down to the last station, not in the legend row.
        EXPECT_EQ(f.cells(4 + stazioni, 11).interior().color(), rgb(252, 213, 180));
        EXPECT_EQ(f.cells(legenda, 11).interior().pattern(), xlNone);
        EXPECT_EQ(f.cells(5, 11).text(), QStringLiteral("1.234"));
    }
}
