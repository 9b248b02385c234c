/*
 * Tests the map QSO logic without windows. They cover the leader line from a call label, the
 * reading of a selection from entrant or DX rows into the call, category and captions, and the
 * searches of the entrants and total library files: the station's locator, its QSOs in order, the
 * index cached per file, the best QSO and the transalpine rule. They also check where each map of
 * each window places a locator. Drawings are checked through their text description or their
 * elements, and files through a temporary folder.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <map>

#include "contest/nomi_file.h"
#include "contest/righe_librerie.h"
#include "maps/disegno.h"
#include "maps/mappa_qso.h"
#include "maps/mappa_qso_disegno.h"
#include "maps/mappa_qso_mappe.h"
#include "maps/proiezioni.h"
#include "platform/files.h"
#include "testutil.h"

namespace velk {
namespace {

QStringList righe(const Disegno& d)
{
    // Empty lines are dropped, so a drawing with nothing in it gives an empty list.
    return d.descrizione().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// ---- the leader line ------------------------------------------------------------------------

// The end of the leader line: the label's corner nearest to the station, or where the four
// tests leave it for a label level with the point or straddling it.
TEST(MappaQsoEtichetta, FineDellaLinea)
{
    struct Caso {
        const char* nome;
        QRectF etichetta;
        QPointF stazione;
        QPointF fine;
    };
    // For example, the label {10, 100, 50, 20} spans x 10 to 60 and y 100 to 120; the station
    // (100, 50) lies to its right and above it, so the line ends at the top-right corner (60,
    // 100). When the label straddles the station's x, as with x 80 to 130, the line ends at the
    // label's left edge.
    const Caso casi[] = {
        {"left of it and below it: top-right", {10, 100, 50, 20}, {100, 50}, {60, 100}},
        {"left of it and above it: bottom-right", {10, 10, 50, 20}, {100, 80}, {60, 30}},
        {"right of it and below it: top-left", {200, 100, 50, 20}, {100, 50}, {200, 100}},
        {"right of it and above it: bottom-left", {200, 10, 50, 20}, {100, 80}, {200, 30}},
        {"left edge level with the point", {100, 10, 50, 20}, {100, 80}, {100, 10}},
        {"top edge level with the point", {10, 80, 50, 20}, {100, 80}, {10, 80}},
        {"below, straddling the point's x", {80, 100, 50, 20}, {100, 50}, {80, 100}},
        {"above, straddling the point's x", {80, 10, 50, 20}, {100, 80}, {80, 30}},
    };
    for (const Caso& c : casi) EXPECT_EQ(fineLineaEtichetta(c.etichetta, c.stazione), c.fine) << c.nome;
}

// Black beside blue QSO lines, blue beside any other; nothing while the line is switched off.
TEST(MappaQsoEtichetta, ColoreEInterruttore)
{
    Disegno d;
    d.DrawWidth = 2;
    // Every line runs from the station (100, 50) to the corner (60, 100) of the first case above,
    // with width 2 from DrawWidth. QSO colour 0xFF0000 gives a 0x000000 line, 0xFF gives a
    // 0xFF0000 line, and false adds nothing.
    linea_etichetta_call(d, {10, 100, 50, 20}, {100, 50}, 0xFF0000, true);
    linea_etichetta_call(d, {10, 100, 50, 20}, {100, 50}, 0xFF, true);
    linea_etichetta_call(d, {10, 100, 50, 20}, {100, 50}, 0xFF, false);
    EXPECT_EQ(righe(d), (QStringList{"line 100.000 50.000 60.000 100.000 colour=0x000000 width=2",
                                     "line 100.000 50.000 60.000 100.000 colour=0xFF0000 width=2"}));
}

// ---- the selection ---------------------------------------------------------------------------

TEST(MappaQsoSelezione, DaUnaRigaDelleListe)
{
    // A nullopt row means that list is not visible, while an empty QString means it is visible
    // with nothing selected. A nullopt nome_call means the label text is left untouched.
    struct Caso {
        const char* nome;
        std::optional<QString> partecipanti;
        std::optional<QString> dx;
        bool scrivi_etichette;
        QString call;
        QString categoria;
        std::optional<QString> nome_call;
        std::optional<QString> dx1_11;
        std::optional<QString> dx1_23;
    };
    // From the DX line, the category 3HB and the call HB9AAA are taken, and the worked call is cut
    // to 12 characters, DL1CCCABCDEF. A caption is the trimmed call with one blank on each side.
    // With no selection the call and category are empty and the captions are two blanks; dx1_23 is
    // " ND " unless the DX list is visible.
    const Caso casi[] = {
        {"entrant, leading blanks kept in the call, not in the heading", QStringLiteral("  HB9AAA    3HB"),
         std::nullopt, false, "  HB9AAA", "3HB", QStringLiteral("  HB9AAA"), QStringLiteral(" HB9AAA "),
         QStringLiteral(" ND ")},
        {"DX line: the station and the worked call cut to 12", std::nullopt,
         QStringLiteral("08123HB HB9AAA      DL1CCCABCDEFGHI"), false, "HB9AAA", "3HB", QStringLiteral("HB9AAA"),
         QStringLiteral(" HB9AAA "), QStringLiteral(" DL1CCCABCDEF ")},
        {"no line selected", QString(), std::nullopt, false, "", "", QString(), QStringLiteral("  "),
         QStringLiteral(" ND ")},
        {"no line selected in the DX list", std::nullopt, QString(), false, "", "", QString(), QStringLiteral("  "),
         QStringLiteral("  ")},
        {"the user's own label text stays", QStringLiteral("HB9AAA      3HB"), std::nullopt, true, "HB9AAA", "3HB",
         std::nullopt, QStringLiteral(" HB9AAA "), QStringLiteral(" ND ")},
        {"both visible: the call from the DX line, the headings from the entrants line",
         QStringLiteral("HB9ZZZ      2HB"), QStringLiteral("08123HB HB9AAA      DL1CCC"), false, "HB9AAA", "3HB",
         QStringLiteral("HB9AAA"), QStringLiteral(" HB9ZZZ "), QStringLiteral(" ND ")},
    };
    for (const Caso& c : casi) {
        // Each case starts from a fresh selection, so nothing carries over from the case before.
        SelezioneMappa s;
        const CaptionSelezione r = leggi_selezione_partecipante(s, c.partecipanti, c.dx, c.scrivi_etichette);
        EXPECT_EQ(s.call_selezionato, c.call) << c.nome;
        EXPECT_EQ(s.categoria_selezionata, c.categoria) << c.nome;
        EXPECT_EQ(r.nome_call, c.nome_call) << c.nome;
        EXPECT_EQ(r.dx1_11, c.dx1_11) << c.nome;
        EXPECT_EQ(r.dx1_23, c.dx1_23) << c.nome;
    }
}

TEST(MappaQsoSelezione, NessunaListaVisibile)
{
    SelezioneMappa s{"x", "HB9AAA", "3HB"};
    // With neither list visible, the earlier call and category stay and no caption is produced.
    const CaptionSelezione r = leggi_selezione_partecipante(s, std::nullopt, std::nullopt, false);
    EXPECT_EQ(s.call_selezionato, QStringLiteral("HB9AAA"));
    EXPECT_EQ(s.categoria_selezionata, QStringLiteral("3HB"));
    EXPECT_FALSE(r.nome_call || r.dx1_11 || r.dx1_23);
}

// ---- the files' columns -----------------------------------------------------------------------

QString qso(const QString& proprietario, const QString& call, const QString& locatore, const QString& categoria,
            const QString& punti)
{
    return *rigaLibreriaTotale(proprietario, call, locatore, categoria, punti);
}

TEST(MappaQsoFile, LocatoreDellaStazione)
{
    // The last entry has no columns and must simply not match. Matching is on the exact call and
    // category, so when several lines match the last one wins, and a call with leading blanks
    // finds nothing.
    const QStringList par{rigaPartecipanti("HB9AAA", "JN47AA", "3HB", "432"),
                          rigaPartecipanti("HB9AAA", "JN46AA", "2HB", "144"),
                          rigaPartecipanti("HB9AAA", "JN47BB", "3HB", "432"), QStringLiteral("HB9AAA")};
    EXPECT_EQ(locatoreStazione(par, "HB9AAA", "3HB"), QStringLiteral("JN47BB"));  // the last line wins
    EXPECT_EQ(locatoreStazione(par, "HB9AAA", "2HB"), QStringLiteral("JN46AA"));
    EXPECT_EQ(locatoreStazione(par, "HB9BBB", "3HB"), std::nullopt);
    EXPECT_EQ(locatoreStazione(par, "  HB9AAA", "3HB"), std::nullopt);
}

TEST(MappaQsoFile, QsoDellaStazioneInOrdine)
{
    // Only lines owned by HB9AAA in 3HB count, in file order. The line where DL1XXX works HB9AAA,
    // the 2HB line and the short line are all left out.
    const LibreriaTotaleIndicizzata l({qso("HB9AAA", "I1BBB", "JN45LL", "3HB", "734"),
                                       qso("DL1XXX", "HB9AAA", "JN47AA", "3HB", "500"),
                                       qso("HB9AAA", "DL1CCC", "JO50XX", "2HB", "999"),
                                       qso("HB9AAA", "F1DDD", "JN36XX", "3HB", "812"), QStringLiteral("HB9AAA  3HB")});
    // The views point into l's lines, so l must outlive q.
    const std::vector<QStringView> q = l.qso("HB9AAA", "3HB");
    ASSERT_EQ(q.size(), 2u);
    EXPECT_EQ(locatoreLibreria(q[0]), QLatin1String("JN45LL"));
    EXPECT_EQ(locatoreLibreria(q[1]), QLatin1String("JN36XX"));
    EXPECT_TRUE(l.qso("HB9ZZZ", "3HB").empty());
}

// The library is indexed once and kept while the file stays as it was read.
TEST(MappaQsoFile, LibreriaLettaUnaVolta)
{
    test::CartellaTemporanea c;
    c.scrivi("3HB/3HBlibreria_totale.tot", {qso("HB9AAA", "I1BBB", "JN45LL", "3HB", "734")});
    std::shared_ptr<const LibreriaTotaleIndicizzata> a, b, n;
    ASSERT_EQ(leggiLibreriaMappa(c.path(), "3HB", a), 0);
    ASSERT_EQ(leggiLibreriaMappa(c.path(), "3HB", b), 0);
    // The two reads share one index object, which shows the unchanged file was not indexed again.
    EXPECT_EQ(a, b);
    c.scrivi("3HB/3HBlibreria_totale.tot",
             {qso("HB9AAA", "I1BBB", "JN45LL", "3HB", "734"), qso("HB9AAA", "DL1CCC", "JO50XX", "3HB", "812")});
    // After the file changes, a new index is built that sees both QSOs.
    ASSERT_EQ(leggiLibreriaMappa(c.path(), "3HB", n), 0);
    EXPECT_EQ(n->qso("HB9AAA", "3HB").size(), 2u);
    // A category with no library file reports err::mancante.
    EXPECT_TRUE(err::mancante(leggiLibreriaMappa(c.path(), "4HB", n)));
}

// The longest QSO: strictly more from 0, the first among equals; none when no line has points.
TEST(MappaQsoFile, MiglioreQso)
{
    struct Caso {
        const char* nome;
        QStringList punti;
        std::optional<qsizetype> indice;
        double valore;
    };
    // Only five characters from column 36 are read, so "123456" gives 12345. Text that is not a
    // number counts as no points, so "12" wins at index 1. Because a QSO must be strictly above 0,
    // all zeros give none.
    const Caso casi[] = {
        {"734, 812, 812: the first 812", {"734", "812", "812"}, 1, 812},
        {"all zero", {"0", "0"}, std::nullopt, 0},
        {"no QSO", {}, std::nullopt, 0},
        {"no number", {"abc", "12"}, 1, 12},
        {"five characters from column 36", {"123456"}, 0, 12345},
    };
    for (const Caso& c : casi) {
        QStringList linee;
        for (const QString& p : c.punti) linee << qso("HB9AAA", "I1BBB", "JN45LL", "3HB", p);
        // The views point into linee, which must stay alive while m is used.
        std::vector<QStringView> v(linee.cbegin(), linee.cend());
        const std::optional<MiglioreQso> m = miglioreQso(v);
        ASSERT_EQ(m.has_value(), c.indice.has_value()) << c.nome;
        if (m) {
            EXPECT_EQ(m->indice, *c.indice) << c.nome;
            EXPECT_EQ(m->punti, c.valore) << c.nome;
        }
    }
    EXPECT_EQ(testoPunti(734), QStringLiteral("734"));
}

TEST(MappaQsoFile, RegolaTransalpina)
{
    struct Caso {
        const char* nome;
        QString call;
        QString categoria;
        QString riga;
        bool scritta;
    };
    const Caso casi[] = {
        {"I call, JO", "I1BBB", "3HB", qso("I1BBB", "DL1CCC", "JO50XX", "3HB", "800"), true},
        {"I call, JN47", "I1BBB", "3HB", qso("I1BBB", "HB9AAA", "JN47AA", "3HB", "300"), true},
        {"I call, JN46", "I1BBB", "3HB", qso("I1BBB", "HB9AAA", "JN46AA", "3HB", "300"), false},
        {"I call, JN4X", "I1BBB", "3HB", qso("I1BBB", "HB9AAA", "JN4XAA", "3HB", "300"), false},
        {"other call, JN worked from I", "HB9AAA", "3HB", qso("HB9AAA", "I1BBB", "JN45LL", "3HB", "734"), true},
        {"other call, JN worked from DL", "HB9AAA", "3HB", qso("HB9AAA", "DL1CCC", "JN48AA", "3HB", "300"),
         false},
        {"other call, JO worked from I", "HB9AAA", "3HB", qso("HB9AAA", "I1BBB", "JO40AA", "3HB", "300"), false},
        {"another station's line", "HB9AAA", "3HB", qso("HB9BBB", "I1BBB", "JN45LL", "3HB", "300"), false},
        {"line of another category", "HB9AAA", "3HB", qso("HB9AAA", "I1BBB", "JN45LL", "2HB", "300"), false},
        {"144 MHz", "HB9AAA", "2HB", qso("HB9AAA", "I1BBB", "JN45LL", "2HB", "300"), false},
    };
    for (const Caso& c : casi) EXPECT_EQ(qsoTransalpino(c.riga, c.call, c.categoria), c.scritta) << c.nome;
}

// ---- placements -------------------------------------------------------------------------------

TEST(MappaQsoPiazzamento, ValoriDelleMappe)
{
    struct Caso {
        MappaDx finestra;
        int mappa;
        bool miglior_dx;
        const char* locatore;
        std::optional<QPointF> punto;
    };
    // Points may fall off the canvas, such as (-2028, 347); yet FN31AA and HN50AA give a point in
    // the first window's Map 7 but none in the second's. A lower-case locator gives none.
    const Caso casi[] = {
        {MappaDx::Dx2, 6, false, "JN45LL", QPointF(315, 192.5)},
        {MappaDx::Dx2, 6, true, "JM78XX", QPointF(560, 418)},
        {MappaDx::Dx1, 6, false, "JN47AA", QPointF(378.75, 210.25)},
        {MappaDx::Dx1, 6, true, "JN36XX", QPointF(364, 221)},
        {MappaDx::Dx1, 6, false, "JN46LM", QPointF(541, 339.25)},
        {MappaDx::Dx1, 6, false, "JN47XX", QPointF(718, -37)},
        {MappaDx::Dx1, 8, false, "JN36XX", QPointF(482, 279)},
        {MappaDx::Dx1, 8, true, "JN47XX", QPointF(726, 98)},
        {MappaDx::Dx1, 8, false, "JN46LL", QPointF(604, 369.5)},
        {MappaDx::Dx1, 8, false, "JN47AA", QPointF(492.1666667, 271.4583333)},
        {MappaDx::Dx1, 9, false, "JN37AA", QPointF(231.1666667, 216.3416667)},
        {MappaDx::Dx1, 9, true, "JN45LL", QPointF(342, 299.9)},
        {MappaDx::Dx1, 9, false, "JO50XX", QPointF(456, 0.8)},
        {MappaDx::Dx1, 9, false, "IN99XX", QPointF(0, 56)},
        {MappaDx::Dx1, 9, false, "KN00AA", QPointF(763.1666667, 595.7416667)},
        {MappaDx::Dx2, 7, false, "JN45LL", QPointF(377, 217)},
        {MappaDx::Dx1, 7, false, "JN45LL", QPointF(377, 217)},
        {MappaDx::Dx2, 7, false, "IN52AA", QPointF(-172, 318)},
        {MappaDx::Dx1, 7, false, "FN31AA", QPointF(-2028, 347)},
        {MappaDx::Dx2, 7, false, "FN31AA", std::nullopt},
        {MappaDx::Dx1, 7, false, "JNX5LL", QPointF(145, 217)},
        {MappaDx::Dx2, 7, false, "JN45EK", QPointF(360, 219)},
        {MappaDx::Dx2, 7, true, "JN45EK", QPointF(360.0833333, 218.7083333)},
        {MappaDx::Dx1, 7, true, "JN45EK", QPointF(360.0833333, 218.7083333)},
        {MappaDx::Dx2, 7, true, "IN80AA", QPointF(2.4166667, 375.7916667)},
        {MappaDx::Dx1, 7, true, "KN01LL", QPointF(725, 333.5)},
        {MappaDx::Dx2, 7, true, "JO20XX", QPointF(290, 58)},
        {MappaDx::Dx1, 7, true, "HN50AA", QPointF(-751.5833333, 375.7916667)},
        {MappaDx::Dx2, 7, true, "HN50AA", std::nullopt},
        {MappaDx::Dx2, 6, false, "jn45ll", std::nullopt},
        {MappaDx::Dx2, 6, false, "FN31LL", std::nullopt},
    };
    for (const Caso& c : casi) {
        // Each rules entry holds one projection for worked stations and one for the station;
        // miglior_dx selects the DX table.
        const Proiezione* p = c.miglior_dx ? regoleMappaDx(c.finestra, c.mappa)->qso : regoleMappaQso(c.finestra, c.mappa)->qso;
        const std::optional<QPointF> r = punto(*p, QString::fromLatin1(c.locatore));
        ASSERT_EQ(r.has_value(), c.punto.has_value()) << c.locatore;
        if (!r) continue;
        // A tolerance is needed because values such as 492.1666667 are thirds and twelfths.
        EXPECT_NEAR(r->x(), c.punto->x(), 1e-6) << c.locatore << " on " << p->nome;
        EXPECT_NEAR(r->y(), c.punto->y(), 1e-6) << c.locatore << " on " << p->nome;
        // The station is placed as the worked stations are, but on the second window's Map 5.
        const Proiezione* s =
            c.miglior_dx ? regoleMappaDx(c.finestra, c.mappa)->stazione : regoleMappaQso(c.finestra, c.mappa)->stazione;
        // In every case listed, the station lands on the same point as a worked station at that
        // locator.
        EXPECT_EQ(punto(*s, QString::fromLatin1(c.locatore)), r) << c.locatore;
    }
}

// Every map of each window has both drawings; the second window has no Maps 8 and 9.
TEST(MappaQsoPiazzamento, MappeDelleFinestre)
{
    // Maps 1 to 7 exist in both windows, each with both the QSO and the DX drawing.
    for (int m : {1, 2, 3, 4, 5,
                      6, 7}) {
        for (MappaDx f : {MappaDx::Dx2, MappaDx::Dx1}) {
            EXPECT_NE(regoleMappaQso(f, m), nullptr);
            EXPECT_NE(regoleMappaDx(f, m), nullptr);
        }
    }
    for (int m : {8, 9}) {
        EXPECT_EQ(regoleMappaQso(MappaDx::Dx2, m), nullptr);
        EXPECT_NE(regoleMappaQso(MappaDx::Dx1, m), nullptr);
        EXPECT_NE(regoleMappaDx(MappaDx::Dx1, m), nullptr);
    }
    // Map numbers start at 1; Map 0 has no rules.
    EXPECT_EQ(regoleMappaQso(MappaDx::Dx1, 0), nullptr);
    // Northern Italy: the station keeps the fraction of its Y offset outside fields N and M.
    const RegoleMappaQso* italia = regoleMappaQso(MappaDx::Dx2, 5);
    // On the second window's Map 5, the station and a worked station at the same locator land on
    // different points.
    EXPECT_NE(punto(*italia->stazione, QStringLiteral("JO40AB")), punto(*italia->qso, QStringLiteral("JO40AB")));
}

}  // namespace
}  // namespace velk
