// The map pane as plain code: the field counts, the annual squares store through a year, the
// band map's circles on each map, the earlier squares command, a participant's QSOs, the
// leader line's corner and the field lines.

#include <gtest/gtest.h>

#include "maps/cartine.h"
#include "maps/disegno.h"
#include "maps/tela_mappa.h"
#include "mese_statistica.h"
#include "statistics/mappa_statistica.h"
#include "statistics/statistica_mese.h"

namespace velk {
namespace {

using test::kMeseStatistica;
using test::MeseStatistica;

// The fixture month with its band statistics run: the work files are there.
class MeseConMappe : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(calcolaStatisticaMese({m.trofeo, kMeseStatistica, {}}).completa); }

    EsitoBandaMappa banda(const QString& frequenza, OpzioniBandaMappa o, const QString& mese = kMeseStatistica)
    {
        return disegnaBandaMappa(m.trofeo, mese, frequenza, o, d);
    }
    static OpzioniBandaMappa squares7()
    {
        OpzioniBandaMappa o;
        o.mappa = 7;
        o.squares = true;
        return o;
    }

    MeseStatistica m;
    Disegno d;
};

// Maps 1 to 3 of the pane are grids of labelled squares: the name stands in the middle of a
// square of open sea, where nothing but the sea would show.
TEST(CartineDelRiquadro, QuadratiConIlNome)
{
    // IO50 and IN58 in the Atlantic, JM28 in the Mediterranean: lower-left corners.
    const struct {
        const char* nome;
        int lon;
        int lat;
    } mare[] = {{"IO50", -10, 50}, {"IN58", -10, 48}, {"JM28", 4, 38}};
    for (int mappa = 1; mappa <= 3; ++mappa) {
        const RigaCartina& r = rigaCartina(cartinaMappa(mappa));
        const QImage im = immagineCartina(r.id);
        for (const auto& q : mare) {
            SCOPED_TRACE(QStringLiteral("Map %1 %2").arg(mappa).arg(QLatin1String(q.nome)).toStdString());
            const QRectF cella = QRectF(r.punto(q.lon, q.lat + 1), r.punto(q.lon + 2, q.lat)).adjusted(3, 3, -3, -3);
            int inchiostro = 0;
            int acqua = 0;
            for (int y = int(cella.top()); y < int(cella.bottom()); ++y)
                for (int x = int(cella.left()); x < int(cella.right()); ++x)
                    ++((im.pixel(x, y) | 0xFF000000) == (r.mare | 0xFF000000) ? acqua : inchiostro);
            EXPECT_GT(acqua, 0);  // open sea indeed
            EXPECT_GE(inchiostro, 15);
        }
    }
}

TEST(ConteggioCampi, RigheEDidascalia)
{
    ConteggioCampi c;
    for (const char* e : {"JN47AA", "JN45", "JO31AB", "IO91", "KP20", "jn47aa", "FN42AA", "JN", "J", ""}) c.conta(e);
    EXPECT_EQ(c.righeGriglia(), (std::array<long long, 13>{1, 0, 0, 1, 1, 0, 0, 3, 0, 0, 0, 0, 6}));
    EXPECT_EQ(c.totale(), 6);
    EXPECT_EQ(didascaliaSquares(c), "Squares collegati = 6");
    EXPECT_EQ(didascaliaSquares(ConteggioCampi()), "Squares collegati = 0");
    EXPECT_EQ(campiGriglia().size(), 13);
    EXPECT_EQ(campiGriglia()[7], "JN");
}

// The store of a band through two months: created by the first Map 7 pass, copied aside by the
// next pass of the month, grown by a later month, unchanged by a repeat.
TEST_F(MeseConMappe, ArchivioAnnualeDegliSquares)
{
    const QString anno = "XA  144  Squares_anno_2026.ann";
    const QString primaGen = "XA  144  Squares_anno_prima_di_gennaio 2026.ann";
    const QString meseGen = "XA  144  Squares_gennaio 2026.sqr";
    const QStringList squaresGennaio = {"", "FN31", "FN42", "JN05", "JN36", "JN45", "JN47", "JO31", "JO70"};

    EsitoBandaMappa e = banda("144", squares7());
    EXPECT_TRUE(e.messaggio.isEmpty()) << e.messaggio.toStdString();
    EXPECT_EQ(m.righe(anno), squaresGennaio);
    EXPECT_EQ(m.righe(meseGen), squaresGennaio);
    EXPECT_FALSE(esisteFile(m.trofeo + "/" + primaGen));
    EXPECT_EQ(e.squaresAnno, "9");
    EXPECT_TRUE(e.abilitaSquaresOld);
    EXPECT_EQ(e.titolo, "Square in");

    e = banda("144", squares7());
    EXPECT_EQ(m.righe(primaGen), squaresGennaio);
    EXPECT_EQ(m.righe(anno), squaresGennaio);
    EXPECT_EQ(m.righe(meseGen), squaresGennaio);

    // February: its squares JN47 and JN48; the copy before the month is January's store.
    m.dir.scrivi("Trofeo_VELK/144sqr_144.txt", {"JN47", "JN48"});
    const QString febbraio = "FEBBRAIO 2026";
    banda("144", squares7(), febbraio);
    const QString primaFeb = "XA  144  Squares_anno_prima_di_febbraio 2026.ann";
    EXPECT_EQ(m.righe(primaFeb), squaresGennaio);
    QStringList conFebbraio = squaresGennaio;
    conFebbraio.insert(7, "JN48");
    EXPECT_EQ(m.righe(anno), conFebbraio);
    EXPECT_EQ(m.righe("XA  144  Squares_febbraio 2026.sqr"), (QStringList{"JN47", "JN48"}));
    e = banda("144", squares7(), febbraio);
    EXPECT_EQ(m.righe(anno), conFebbraio);
    EXPECT_EQ(m.righe(primaFeb), squaresGennaio);
    EXPECT_EQ(e.squaresAnno, "10");
    // January's files stay as they were; a new year starts a store of its own.
    EXPECT_EQ(m.righe(primaGen), squaresGennaio);
    banda("144", squares7(), "GENNAIO 2027");
    EXPECT_EQ(m.righe("XA  144  Squares_anno_2027.ann"), (QStringList{"JN47", "JN48"}));
    EXPECT_EQ(m.righe(anno), conFebbraio);
}

// "50" and a typed "1EC" read the same 50 MHz squares and keep stores of their own.
TEST_F(MeseConMappe, CinquantaE1ECSeparati)
{
    banda("50", squares7());
    const EsitoBandaMappa e = banda("1EC", squares7());
    EXPECT_TRUE(e.messaggio.isEmpty());
    const QStringList attesi = {"IL18", "IO91", "JN47"};
    EXPECT_EQ(m.righe("XH  50M  Squares_anno_2026.ann"), attesi);
    EXPECT_EQ(m.righe("XI  1EC  Squares_anno_2026.ann"), attesi);
}

// A squares pass on another map draws its own circles and still merges the store.
TEST_F(MeseConMappe, SquaresSuOgniMappa)
{
    banda("144", squares7());
    m.dir.scrivi("Trofeo_VELK/XA  144  Squares_anno_2026.ann", {"JO70", "JN47", "JN47"});
    for (int mappa : {1, 4, 5, 6}) {
        d.Cls();
        OpzioniBandaMappa o = squares7();
        o.mappa = mappa;
        const EsitoBandaMappa e = banda("144", o);
        // Maps 4 and 6 draw no squares; the others cannot place the empty square and those of
        // field FN.
        EXPECT_EQ(d.elementi().size(), mappa == 4 || mappa == 6 ? 0u : 6u) << mappa;
        EXPECT_EQ(e.squaresAnno, "2") << mappa;
        EXPECT_FALSE(e.abilitaSquaresOld);
    }
    EXPECT_EQ(m.righe("XA  144  Squares_anno_2026.ann"), (QStringList{"JN47", "JO70"}));
}

// One locator per map: its circle at the point of the map's table, in the pass's colours; the
// canvas shows the fill at the centre.
TEST_F(MeseConMappe, CerchiDeiLocatoriSuOgniMappa)
{
    m.dir.scrivi("Trofeo_VELK/144loc_nodoppi.txt", {"JN47AA"});
    struct Caso {
        int mappa;
        QPointF punto;
        double raggio;
        quint32 riempimento, contorno;
    } casi[] = {
        {1, {195 + 39 * 4 + 1, 399 - 19 * 7 - 1}, 2, 0x00FFFF, 0x0000FF},
        {4, {-120 + 120 * 4 + 1, 660 - 60 * 7 - 2}, 2, 0x00FFFF, 0x0000FF},
        {5, {211 + 21 * 4 + 1, 316 - 10.5 * 7 - 0}, 2, 0x00FFFF, 0x0000FF},
        {6, {0 + 70 * 4 + 1, 385 - 35 * 7 - 1}, 3, 0x00FF00, 0},
        {7, {260 + 20 * 4 + 1, 352 - 11 * 7 - 0}, 2, 0x00FF00, 0},
    };
    for (const Caso& c : casi) {
        TelaMappa tela;
        tela.resize(825, 529);
        tela.impostaImmagine(immagineCartina(cartinaMappa(c.mappa)));
        OpzioniBandaMappa o;
        o.mappa = c.mappa;
        o.locatori = true;
        const EsitoBandaMappa e = disegnaBandaMappa(m.trofeo, kMeseStatistica, "144", o, tela.disegno());
        ASSERT_TRUE(e.messaggio.isEmpty());
        ASSERT_EQ(tela.disegno().elementi().size(), 1u) << c.mappa;
        const ElementoDisegno& el = tela.disegno().elementi()[0];
        EXPECT_EQ(el.a, c.punto) << c.mappa;
        EXPECT_EQ(el.raggio, c.raggio);
        EXPECT_EQ(el.riempimento, c.riempimento);
        EXPECT_EQ(el.colore, c.contorno);
        EXPECT_EQ(e.conteggi.righeGriglia()[7], 1);  // JN
        const QImage vista = tela.comeMostrata();
        EXPECT_EQ(vista.pixelColor(c.punto.toPoint()), coloreVb(c.riempimento)) << c.mappa;
        EXPECT_EQ(e.titolo, "Locator on air");
    }
}

// The passes in order: the grid ends with the last pass's counts; the entrants are listed.
TEST_F(MeseConMappe, PassiDellaBandaEPartecipanti)
{
    OpzioniBandaMappa o;
    o.mappa = 1;
    o.locatori = o.partecipanti = o.squares = o.campi = o.nomiCampi = true;
    const EsitoBandaMappa e = banda("144", o);
    ASSERT_TRUE(e.messaggio.isEmpty()) << e.messaggio.toStdString();
    ASSERT_TRUE(e.partecipanti.has_value());
    EXPECT_EQ(*e.partecipanti, (QStringList{"HB3BBB      2HB", "HB9AAA      2HB", "HB9AAA      2HB", "HE7CCC/P    2HB"}));
    EXPECT_EQ(e.titolo, "Square in");
    // The squares of JN and JO on Map 1; FN and the empty square count nowhere.
    EXPECT_EQ(e.conteggi.totale(), 6);
    EXPECT_TRUE(e.etichetteCampi);
    // Ten red field lines come last.
    ASSERT_GE(d.elementi().size(), 10u);
    EXPECT_EQ(d.elementi().back().descrizione(), "line 0.000 400.000 820.000 400.000 colour=0x0000FF width=1");

    // "1EC" has no entrants pass and goes on with its squares.
    d.Cls();
    const EsitoBandaMappa ec = banda("1EC", o);
    EXPECT_TRUE(ec.messaggio.isEmpty());
    EXPECT_FALSE(ec.partecipanti.has_value());
    EXPECT_EQ(ec.titolo, "Square in");
}

TEST_F(MeseConMappe, FileMancantiEBandaSconosciuta)
{
    OpzioniBandaMappa o;
    o.locatori = true;
    EXPECT_EQ(banda("145", o).messaggio,
              " La banda '145' non è tra quelle delle mappe: 144, 432, 1296, 2320, 5760, 10 G, 24 G, 50, 1EC.");
    EXPECT_TRUE(d.elementi().empty());
    const EsitoBandaMappa e = banda("432", o);
    EXPECT_EQ(e.messaggio, " Manca il file " + m.trofeo + "/432loc_nodoppi.txt\r Lo scrive la statistica del mese: "
                                                         "premi prima 'Calcola'.");
    o.locatori = false;
    o.partecipanti = true;
    EXPECT_EQ(banda("24 G", o).messaggio, " Manca il file " + m.trofeo +
                                              "/24H/24H partecipanti.par\r Lo scrive l'inserimento dei log della categoria 24H.");
}

TEST_F(MeseConMappe, SquaresPrecedenti)
{
    // No copy before the month: an empty year; the month is drawn and the command completes.
    EsitoSquaresPrecedenti e = disegnaSquaresPrecedenti(m.trofeo, kMeseStatistica, "144", 5, d);
    EXPECT_TRUE(e.messaggio.isEmpty());
    EXPECT_TRUE(e.completo);
    EXPECT_EQ(d.elementi().size(), 6u);  // the empty square and field FN cannot be placed
    EXPECT_EQ(d.elementi()[0].raggio, 5);
    EXPECT_EQ(e.didascalia, "squares collegati = 0");
    // With the copy: blue circles over the yellow ones, the grid of the copy's squares.
    m.dir.scrivi("Trofeo_VELK/XA  144  Squares_anno_prima_di_gennaio 2026.ann", {"JN47", "JN47", "JN36", "LN10"});
    d.Cls();
    e = disegnaSquaresPrecedenti(m.trofeo, kMeseStatistica, "144", 7, d);
    ASSERT_EQ(d.elementi().size(), 6u + 4u);
    EXPECT_EQ(d.elementi()[0].aspetto, 0.5);
    EXPECT_EQ(d.elementi()[0].raggio, 10);
    EXPECT_EQ(d.elementi()[6].riempimento, 0x80000002u);
    EXPECT_EQ(d.FillColor, 0x00FFFFu);
    EXPECT_EQ(e.conteggi.totale(), 3);
    EXPECT_EQ(e.didascalia, "squares collegati = 3");
    // Maps 1-3 end with the legend; Maps 4 and 6 draw nothing and show 0.
    d.Cls();
    disegnaSquaresPrecedenti(m.trofeo, kMeseStatistica, "144", 2, d);
    EXPECT_EQ(d.elementi().back().a, QPointF(11, 66));
    d.Cls();
    e = disegnaSquaresPrecedenti(m.trofeo, kMeseStatistica, "144", 6, d);
    EXPECT_TRUE(d.elementi().empty());
    EXPECT_TRUE(e.completo);
    EXPECT_EQ(e.didascalia, "squares collegati = 0");
    EXPECT_FALSE(disegnaSquaresPrecedenti(m.trofeo, kMeseStatistica, "1EC", 5, d).completo);
    QFile::remove(m.trofeo + "/144sqr_144.txt");
    e = disegnaSquaresPrecedenti(m.trofeo, kMeseStatistica, "144", 5, d);
    EXPECT_FALSE(e.completo);
    EXPECT_TRUE(e.messaggio.startsWith(" Manca il file "));
}

TEST(MappaStatistica, AngoloDellEtichetta)
{
    const QRectF etichetta(200, 448, 109, 25);
    struct Caso {
        QPointF stazione, angolo;
    } casi[] = {{{100, 100}, {200, 448}}, {{400, 100}, {309, 448}}, {{400, 500}, {309, 473}}, {{100, 500}, {200, 473}},
                {{250, 460}, {200, 448}}, {{250, 100}, {200, 448}}};
    for (const Caso& c : casi) EXPECT_EQ(angoloEtichetta(c.stazione, etichetta), c.angolo) << c.stazione.x();
}

TEST(MappaStatistica, LineeDeiCampi)
{
    const auto linee = [](void (*f)(int, Disegno&), int mappa) {
        Disegno d;
        f(mappa, d);
        return d.elementi();
    };
    EXPECT_EQ(linee(lineeCampiRiquadro, 1).size(), 10u);
    EXPECT_EQ(linee(lineeCampiRiquadro, 1)[0].colore, 0xFF0000u);
    EXPECT_EQ(linee(lineeCampiRiquadro, 5).size(), 7u);
    EXPECT_EQ(linee(lineeCampiRiquadro, 5)[3].descrizione(), "line 0.000 106.000 840.000 106.000 colour=0xFF0000 width=1");
    for (int mappa : {4, 6, 7}) EXPECT_TRUE(linee(lineeCampiRiquadro, mappa).empty()) << mappa;
    EXPECT_EQ(linee(lineeCampiBanda, 3)[0].colore, 0x0000FFu);
    const auto m5 = linee(lineeCampiBanda, 5);
    ASSERT_EQ(m5.size(), 29u + 7u);
    EXPECT_EQ(m5[9].a.x(), 189);
    EXPECT_EQ(m5[10].a.x(), 233);
    EXPECT_EQ(m5[28].a.x(), 611);
    EXPECT_EQ(m5[28].colore, 0x00FF00u);
    EXPECT_TRUE(linee(lineeCampiBanda, 7).empty());
}

// A participant's station and QSOs; the leader line where the map draws it.
TEST_F(MeseConMappe, QsoDiUnPartecipante)
{
    OpzioniPartecipante o;
    o.mappa = 1;
    o.lineaEtichetta = true;
    o.etichetta = QRectF(200, 448, 109, 25);
    EsitoPartecipante e = disegnaPartecipante(m.trofeo, "HB9XYZ      2HB", o, d);
    // HB9XYZ is not an entrant of the fixture: nothing is drawn, and the message says so.
    EXPECT_TRUE(e.messaggio.contains(" Il partecipante HB9XYZ della categoria 2HB non è nel file "));
    EXPECT_TRUE(d.elementi().empty());

    e = disegnaPartecipante(m.trofeo, "HB3BBB      2HB", o, d);
    ASSERT_TRUE(e.messaggio.isEmpty()) << e.messaggio.toStdString();
    EXPECT_EQ(e.call, "HB3BBB");
    ASSERT_TRUE(e.stazione.has_value());
    // JN36BB on Maps 1-3.
    EXPECT_EQ(*e.stazione, QPointF(195 + 39 * 3 + 2, 399 - 19 * 6 - 2));
    // First circle, the two QSOs of HB3BBB (JN47AA, JN45AA) each a circle and a line, the
    // last circle, the leader line.
    const auto& el = d.elementi();
    ASSERT_EQ(el.size(), 7u);
    EXPECT_EQ(el[0].riempimento, 0xFF0000u);
    EXPECT_EQ(el[1].riempimento, 0u);
    EXPECT_EQ(el[1].a, QPointF(195 + 39 * 4 + 1, 399 - 19 * 7 - 1));
    EXPECT_EQ(el[2].tipo, ElementoDisegno::Tipo::Linea);
    EXPECT_EQ(el[2].colore, 0u);
    EXPECT_EQ(el[5].riempimento, 0x00FF00u);
    EXPECT_EQ(el[5].raggio, 3);
    EXPECT_EQ(el[6].b, QPointF(309, 448));  // the label lies below, left of the station

    // Map 5: the leader line before each QSO's line, no last circle; "Solo Punti": no QSO line.
    d.Cls();
    o.mappa = 5;
    o.soloPunti = true;
    disegnaPartecipante(m.trofeo, "HB9AAA      2HB", o, d);
    QStringList tipi;
    for (const ElementoDisegno& x : d.elementi()) tipi << (x.tipo == ElementoDisegno::Tipo::Linea ? "L" : "C");
    // HB9AAA's QSOs in the total library: HB3BBB, F6ABC placed; DL1XYZ placed too.
    EXPECT_EQ(tipi.join(""), "CCLCLCL");
}

}  // namespace
}  // namespace velk
