#include <gtest/gtest.h>

#include <QStringList>
#include <vector>

#include "contest/nomi_file.h"
#include "contest/righe_librerie.h"
#include "maps/disegno.h"
#include "maps/mappa_qso_disegno.h"
#include "maps/proiezioni.h"
#include "maps/stile_mappa.h"
#include "platform/files.h"
#include "testutil.h"

namespace velk {
namespace {

QString qso(const QString& proprietario, const QString& call, const QString& locatore, const QString& punti,
            const QString& categoria = QStringLiteral("3HB"))
{
    return *rigaLibreriaTotale(proprietario, call, locatore, categoria, punti);
}

// The style the panel "Colori" gives as the window opens: yellow station fill of radius 3,
// black outlines, blue lines of width 1, green worked stations of radius 2, solid fill.
StileDisegnoMappa stilePannello()
{
    StileDisegnoMappa s;
    leggi_opzioni_disegno(SceltaStile::iniziale(), s);
    return s;
}

// A 432 MHz month: HB9AAA with three QSOs (734, 812, 812 points; a fourth line under another
// category), I1BBB with one, HB9ZZZ with none, DL9XXX in the library only.
struct Mese {
    test::CartellaTemporanea cartella;
    QStringList libreria{
        qso("HB9AAA", "I1BBB", "JN45LL", "734"), qso("I1BBB", "HB9AAA", "JN47AA", "300"),
        qso("HB9AAA", "DL1CCC", "JO50XX", "812"), qso("HB9AAA", "DL1CCC", "JO50XX", "999", "2HB"),
        qso("HB9AAA", "F1DDD", "JN36XX", "812"), qso("DL9XXX", "I1BBB", "JN45LL", "500")};
    Mese()
    {
        cartella.scrivi("3HB/3HB partecipanti.par",
                        {rigaPartecipanti("HB9AAA", "JN47AA", "3HB", "432"),
                         rigaPartecipanti("I1BBB", "JN45LL", "3HB", "432"),
                         rigaPartecipanti("HB9ZZZ", "JN36XX", "3HB", "432")});
        cartella.scrivi("3HB/3HBlibreria_totale.tot", libreria);
    }
    QString trofeo() const { return cartella.path(); }
};

// What the drawings write on the window, in order; the call label as a test sets it.
class Controlli : public ControlliMappaQso {
public:
    QStringList eventi;
    bool etichetta_visibile = false;
    QRectF etichetta{10, 10, 50, 20};

    void nascondiEtichetteCampi() override { eventi << QStringLiteral("hide fields"); }
    void mostraEtichetteCampi(QPointF jn) override
    {
        eventi << QStringLiteral("show fields, JN at %1 %2").arg(jn.x()).arg(jn.y());
    }
    void scriviDxLin(const QString& c) override { eventi << QStringLiteral("DX_lin ") + c; }
    void scriviMaxDx(const QString& t) override { eventi << QStringLiteral("max_DX ") + t; }
    void scriviSelezione(const CaptionSelezione& c) override
    {
        eventi << QStringLiteral("selection [%1][%2][%3]")
                      .arg(c.nome_call.value_or("-"), c.dx1_11.value_or("-"), c.dx1_23.value_or("-"));
    }
    bool nomeCallVisibile() const override { return etichetta_visibile; }
    QRectF nomeCall() const override { return etichetta; }
};

QString partecipante(const QString& call)
{
    return call.leftJustified(12) + QStringLiteral("3HB");
}

ComandiMappaQso comandi(int mappa, const QString& call = QStringLiteral("HB9AAA"))
{
    ComandiMappaQso c;
    c.mappa = mappa;
    c.lista_partecipanti = partecipante(call);
    return c;
}

// A canvas as a map window loads it: width 1, yellow fill.
Disegno tela()
{
    Disegno d;
    d.FillColor = 0xFFFF;
    return d;
}

QStringList righe(const Disegno& d)
{
    return d.descrizione().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// ---- the Europe maps, whole item lists ------------------------------------------------------
//
// On Maps 1-3 HB9AAA (JN47AA) lies at (352.583, 265.25); his QSOs JN45LL at (370, 295),
// JO50XX at (428, 191), JN36XX at (350, 267).

const QString kStazione = QStringLiteral("circle 352.583 265.250 3.000 aspect=1.000 outline=0x000000 fill=0x00FFFF width=1");

TEST(MappaQsoEuropa, StileDiPartenza)
{
    Mese m;
    for (MappaDx f : {MappaDx::Dx2, MappaDx::Dx1}) {
        for (int mappa : {1, 2, 3}) {
            MappaQso mq(f);
            Controlli w;
            test::DialoghiDiProva dialoghi;
            Disegno d = tela();
            d.Circle({1, 1}, 1, 0);  // an earlier drawing, cleared
            mq.disegnaQso(comandi(mappa), stilePannello(), {}, {m.trofeo(), false, false}, d, w, dialoghi);
            EXPECT_EQ(righe(d),
                      (QStringList{kStazione,
                                   "line 352.583 265.250 370.000 295.000 colour=0xFF0000 width=1",
                                   "circle 370.000 295.000 2.000 aspect=1.000 outline=0x000000 fill=0x00FF00 width=1",
                                   "line 352.583 265.250 428.000 191.000 colour=0xFF0000 width=1",
                                   "circle 428.000 191.000 2.000 aspect=1.000 outline=0x000000 fill=0x00FF00 width=1",
                                   "line 352.583 265.250 350.000 267.000 colour=0xFF0000 width=1",
                                   "circle 350.000 267.000 2.000 aspect=1.000 outline=0x000000 fill=0x00FF00 width=1",
                                   kStazione}));
            EXPECT_EQ(w.eventi, (QStringList{"hide fields", "DX_lin 1", "selection [HB9AAA][ HB9AAA ][ ND ]"}));
            EXPECT_EQ(d.DrawWidth, 1);
            EXPECT_EQ(d.FillStyle, 0);
            EXPECT_EQ(d.FillColor, 0xFFFFu);
        }
    }
}

TEST(MappaQsoEuropa, SoloPuntiEPienoTolto)
{
    Mese m;
    MappaQso mq(MappaDx::Dx1);
    Controlli w;
    test::DialoghiDiProva dialoghi;
    Disegno d = tela();
    ComandiMappaQso c = comandi(1);
    c.solo_punti = true;
    StileDisegnoMappa stile = stilePannello();
    stile.stile_riempimento = 1;
    stile.spessore_cerchio_arrivo = 3;
    stile.raggio_cerchio_arrivo = 5;
    mq.disegnaQso(c, stile, {}, {m.trofeo(), false, false}, d, w, dialoghi);
    EXPECT_EQ(righe(d), (QStringList{kStazione,
                                     "circle 370.000 295.000 5.000 aspect=1.000 outline=0x000000 fill=none width=3",
                                     "circle 428.000 191.000 5.000 aspect=1.000 outline=0x000000 fill=none width=3",
                                     "circle 350.000 267.000 5.000 aspect=1.000 outline=0x000000 fill=none width=3",
                                     kStazione}));
}

// "Field": the ten red edges at width 1, the width in force kept; "Nomi field" as well: the
// field labels with `Label_JN` at 216, 216. The leader line comes before the grid.
TEST(MappaQsoEuropa, CampiEdEtichetta)
{
    Mese m;
    for (bool nomi : {false, true}) {
        MappaQso mq(MappaDx::Dx2);
        Controlli w;
        w.etichetta_visibile = true;
        test::DialoghiDiProva dialoghi;
        Disegno d = tela();
        ComandiMappaQso c = comandi(2);
        c.solo_punti = true;
        c.field = true;
        c.nomi_field = nomi;
        StileDisegnoMappa stile = stilePannello();
        stile.colore_linea = 0xFF;
        mq.disegnaQso(c, stile, {}, {m.trofeo(), false, true}, d, w, dialoghi);
        const QStringList r = righe(d);
        ASSERT_EQ(r.size(), 16);
        EXPECT_EQ(r[4], kStazione);
        EXPECT_EQ(r[5], "line 352.583 265.250 60.000 30.000 colour=0xFF0000 width=1");
        EXPECT_EQ(r.mid(6), (QStringList{"line 194.000 0.000 194.000 513.000 colour=0x0000FF width=1",
                                         "line 195.000 0.000 195.000 513.000 colour=0x0000FF width=1",
                                         "line 584.000 0.000 584.000 513.000 colour=0x0000FF width=1",
                                         "line 585.000 0.000 585.000 513.000 colour=0x0000FF width=1",
                                         "line 0.000 19.000 820.000 19.000 colour=0x0000FF width=1",
                                         "line 0.000 20.000 820.000 20.000 colour=0x0000FF width=1",
                                         "line 0.000 209.000 820.000 209.000 colour=0x0000FF width=1",
                                         "line 0.000 210.000 820.000 210.000 colour=0x0000FF width=1",
                                         "line 0.000 399.000 820.000 399.000 colour=0x0000FF width=1",
                                         "line 0.000 400.000 820.000 400.000 colour=0x0000FF width=1"}));
        EXPECT_EQ(w.eventi.contains(QStringLiteral("show fields, JN at 216 216")), nomi);
    }
}

// "DX only": the best DX in its own style, the first of the two 812-point QSOs; the canvas's
// width and fill as found, the fill style just read from the panel.
TEST(MappaQsoEuropa, SoloDx)
{
    Mese m;
    MappaQso mq(MappaDx::Dx2);
    Controlli w;
    test::DialoghiDiProva dialoghi;
    Disegno d = tela();
    d.DrawWidth = 2;
    ComandiMappaQso c = comandi(3);
    c.dx_only = true;
    StileDisegnoMappa stile = stilePannello();
    stile.stile_riempimento = 1;
    mq.disegnaQso(c, stile, {0x8000, 0xFF, 3}, {m.trofeo(), false, false}, d, w, dialoghi);
    EXPECT_EQ(righe(d), (QStringList{"circle 352.583 265.250 3.000 aspect=1.000 outline=0x0000FF fill=none width=2",
                                     "line 352.583 265.250 428.000 191.000 colour=0x008000 width=2",
                                     "circle 352.583 265.250 3.000 aspect=1.000 outline=0x0000FF fill=none width=2",
                                     "circle 428.000 191.000 3.000 aspect=1.000 outline=0x0000FF fill=none width=2"}));
    EXPECT_EQ(w.eventi, (QStringList{"hide fields", "DX_lin 2", "hide fields", "DX_lin 2",
                                     "selection [HB9AAA][ HB9AAA ][ ND ]", "max_DX 812"}));
    // "DX only" writes no trans-alpine file.
    EXPECT_FALSE(esisteFile(fileTransalpino(m.trofeo())));
}

// Before any QSO map the best DX fills solid; without a QSO both circles fall on the station
// and `max_DX` keeps its text.
TEST(MappaQsoEuropa, MiglioreDxSenzaQso)
{
    Mese m;
    MappaQso mq(MappaDx::Dx1);
    Controlli w;
    Disegno d = tela();
    mq.disegnaMiglioreDx(comandi(1, "HB9ZZZ"), {}, {m.trofeo(), false, false}, d, w);
    const QString c = "circle 350.000 267.000 2.000 aspect=1.000 outline=0xFF0000 fill=0x00FFFF width=1";
    EXPECT_EQ(righe(d), (QStringList{c, "line 350.000 267.000 350.000 267.000 colour=0xFF0000 width=1", c, c}));
    EXPECT_FALSE(w.eventi.join('|').contains("max_DX"));
}

// An entrant missing from the entrants file: nothing drawn, `max_DX` untouched; a missing
// category file ends the click without a word.
TEST(MappaQsoEuropa, StazioneOFileMancanti)
{
    Mese m;
    for (const char* call : {"DL9XXX", "HB9QQQ"}) {
        MappaQso mq(MappaDx::Dx1);
        Controlli w;
        test::DialoghiDiProva dialoghi;
        Disegno d = tela();
        mq.disegnaQso(comandi(1, call), stilePannello(), {}, {m.trofeo(), false, false}, d, w, dialoghi);
        mq.disegnaMiglioreDx(comandi(1, call), {}, {m.trofeo(), false, false}, d, w);
        EXPECT_TRUE(d.elementi().empty()) << call;
        EXPECT_FALSE(w.eventi.join('|').contains("max_DX")) << call;
        EXPECT_FALSE(mq.stazione().has_value());
    }
    MappaQso mq(MappaDx::Dx2);
    Controlli w;
    test::DialoghiDiProva dialoghi;
    Disegno d = tela();
    ComandiMappaQso c = comandi(1);
    c.lista_partecipanti = QString();  // no line selected: no category, no file
    mq.disegnaQso(c, stilePannello(), {}, {m.trofeo(), false, false}, d, w, dialoghi);
    EXPECT_TRUE(d.elementi().empty());
    EXPECT_TRUE(dialoghi.shown().empty());
    // The library missing: the station circle alone.
    cancellaFile(fileLibreriaTotale(m.trofeo(), "3HB"));
    mq.disegnaQso(comandi(4), stilePannello(), {}, {m.trofeo(), false, false}, d, w, dialoghi);
    EXPECT_EQ(d.elementi().size(), 1u);
}

// No map selected: the labels hidden, the canvas cleared, nothing drawn; "NO reset map" keeps
// the drawing and the caption.
TEST(MappaQsoEuropa, NessunaMappaENoReset)
{
    Mese m;
    MappaQso mq(MappaDx::Dx2);
    Controlli w;
    test::DialoghiDiProva dialoghi;
    Disegno d = tela();
    d.Circle({1, 1}, 1, 0);
    ComandiMappaQso c = comandi(0);
    c.no_reset_map = true;
    mq.disegnaQso(c, stilePannello(), {}, {m.trofeo(), false, false}, d, w, dialoghi);
    EXPECT_EQ(d.elementi().size(), 1u);
    EXPECT_EQ(w.eventi, QStringList{"hide fields"});
    c.mappa = 1;
    mq.disegnaQso(c, stilePannello(), {}, {m.trofeo(), false, false}, d, w, dialoghi);
    EXPECT_EQ(d.elementi().size(), 9u);
}

// ---- the trans-alpine file ----------------------------------------------------------------------

// Every entrant clicked in turn, as the menu's help tells: the file holds the trans-alpine
// lines of each, the entrant's locator first; a second run appends them again.
TEST(MappaQsoTransalpino, OgniPartecipante)
{
    Mese m;
    MappaQso mq(MappaDx::Dx2);
    Controlli w;
    test::DialoghiDiProva dialoghi;
    Disegno d = tela();
    const QStringList attesa{"JN47AA " + m.libreria[0], "JN45LL " + m.libreria[1]};
    for (int giro = 1; giro <= 2; ++giro) {
        for (const char* call : {"HB9AAA", "I1BBB", "HB9ZZZ"})
            mq.disegnaQso(comandi(1, call), stilePannello(), {}, {m.trofeo(), false, false}, d, w, dialoghi);
        QByteArray byte;
        ASSERT_EQ(leggiByte(fileTransalpino(m.trofeo()), byte), 0);
        EXPECT_EQ(byte, codificaCp1252((giro == 1 ? attesa : attesa + attesa).join("\r\n") + "\r\n"));
    }
}

// Another category creates the file empty; the first window and the other maps never touch it;
// an entrant missing from the entrants file still has his lines, beginning with the blank.
TEST(MappaQsoTransalpino, AltreCategorieEFinestre)
{
    Mese m;
    m.cartella.scrivi("2HB/2HB partecipanti.par", {rigaPartecipanti("HB9AAA", "JN47AA", "2HB", "144")});
    m.cartella.scrivi("2HB/2HBlibreria_totale.tot", {qso("HB9AAA", "I1BBB", "JN45LL", "734", "2HB")});
    Controlli w;
    test::DialoghiDiProva dialoghi;
    Disegno d = tela();
    MappaQso dx1(MappaDx::Dx1);
    dx1.disegnaQso(comandi(1), stilePannello(), {}, {m.trofeo(), false, false}, d, w, dialoghi);
    MappaQso dx2(MappaDx::Dx2);
    dx2.disegnaQso(comandi(5), stilePannello(), {}, {m.trofeo(), false, false}, d, w, dialoghi);
    EXPECT_FALSE(esisteFile(fileTransalpino(m.trofeo())));
    ComandiMappaQso c = comandi(1);
    c.lista_partecipanti = QStringLiteral("HB9AAA      2HB");
    dx2.disegnaQso(c, stilePannello(), {}, {m.trofeo(), false, false}, d, w, dialoghi);
    QStringList r;
    ASSERT_EQ(leggiRighe(fileTransalpino(m.trofeo()), r), 0);
    EXPECT_TRUE(r.isEmpty());
    dx2.disegnaQso(comandi(1, "DL9XXX"), stilePannello(), {}, {m.trofeo(), false, false}, d, w, dialoghi);
    ASSERT_EQ(leggiRighe(fileTransalpino(m.trofeo()), r), 0);
    EXPECT_EQ(r, QStringList{" " + m.libreria[5]});
}

// A trans-alpine file that cannot be written: the map is drawn whole and a message names it.
TEST(MappaQsoTransalpino, FileNonScrivibile)
{
    Mese m;
    m.cartella.scrivi("transalpino.trs", {});
    ASSERT_EQ(impostaSolaLettura(fileTransalpino(m.trofeo()), true), 0);
    MappaQso mq(MappaDx::Dx2);
    Controlli w;
    test::DialoghiDiProva dialoghi;
    Disegno d = tela();
    mq.disegnaQso(comandi(1), stilePannello(), {}, {m.trofeo(), false, false}, d, w, dialoghi);
    EXPECT_EQ(d.elementi().size(), 8u);
    ASSERT_EQ(dialoghi.shown().size(), 1u);
    EXPECT_TRUE(dialoghi.shown()[0].text.contains("transalpino.trs"));
    impostaSolaLettura(fileTransalpino(m.trofeo()), false);
}

// ---- every map: the draw orders ----------------------------------------------------------------
//
// The items with their points named: S the station, A B C the three QSOs (JN45LL, JO50XX,
// JN36XX); a run of lines at other points (a grid) is one "grid".

struct Nomi {
    std::vector<std::pair<QString, QPointF>> punti;
    QString operator()(QPointF p) const
    {
        for (const auto& [n, q] : punti)
            if (std::abs(p.x() - q.x()) < 1e-9 && std::abs(p.y() - q.y()) < 1e-9) return n;
        return QStringLiteral("(%1 %2)").arg(p.x()).arg(p.y());
    }
};

QString esa(quint32 c)
{
    return QString::number(c, 16).toUpper();
}

QStringList forma(const Disegno& d, const Nomi& nomi)
{
    QStringList out;
    for (const ElementoDisegno& e : d.elementi()) {
        if (e.tipo == ElementoDisegno::Tipo::Linea) {
            const QString a = nomi(e.a);
            const QString b = nomi(e.b);
            if (a.startsWith('(') && b.startsWith('(')) {
                if (out.isEmpty() || out.last() != QLatin1String("grid")) out << QStringLiteral("grid");
                continue;
            }
            out << QStringLiteral("L %1 %2 %3 %4").arg(a, b, esa(e.colore)).arg(e.spessore);
        } else {
            out << QStringLiteral("C %1 %2 %3 %4 %5")
                       .arg(nomi(e.a))
                       .arg(e.raggio)
                       .arg(esa(e.colore), e.pieno ? esa(e.riempimento) : QStringLiteral("-"))
                       .arg(e.spessore);
        }
    }
    return out;
}

// A call label far up and left of every station: the leader line ends at its bottom-right
// corner E.
const QRectF kEtichettaLontana(-1000, -1000, 50, 20);
const QPointF kAngoloE(-950, -980);

Nomi nomiQso(const RegoleMappaQso& r)
{
    return {{{"E", kAngoloE},
             {"S", *punto(*r.stazione, QStringLiteral("JN47AA"))},
             {"A", *punto(*r.qso, QStringLiteral("JN45LL"))},
             {"B", *punto(*r.qso, QStringLiteral("JO50XX"))},
             {"C", *punto(*r.qso, QStringLiteral("JN36XX"))}}};
}

const QStringList kQsoComuni{"C S 3 0 FFFF 1", "L S A FF0000 2", "C A 2 0 FF00 1", "L S B FF0000 2",
                             "C B 2 0 FF00 1", "L S C FF0000 2", "C C 2 0 FF00 1"};

TEST(MappaQsoOgniMappa, OrdineDellaMappaQso)
{
    Mese m;
    struct Caso {
        MappaDx f;
        int mappa;
        bool locator;
        QStringList attesa;
    };
    const QStringList normale = kQsoComuni + QStringList{"C S 3 0 FFFF 1", "L S E 0 1"};
    // Map 5: the station again and the label after every QSO, the label not after the last circle.
    const QStringList mappa5{"C S 3 0 FFFF 1", "L S A FF0000 2",   "C A 2 0 FF00 1", "C S 3 0 FF00 1",
                             "L S E 0 1", "L S B FF0000 2", "C B 2 0 FF00 1", "C S 3 0 FF00 1",
                             "L S E 0 1", "L S C FF0000 2", "C C 2 0 FF00 1", "C S 3 0 FF00 1",
                             "L S E 0 1", "C S 3 0 FFFF 1"};
    const Caso casi[] = {
        {MappaDx::Dx2, 4, false, normale},
        {MappaDx::Dx2, 5, false, mappa5},
        {MappaDx::Dx2, 6, false, normale},
        {MappaDx::Dx2, 7, false, normale},
        {MappaDx::Dx1, 4, false, normale},
        {MappaDx::Dx1, 4, true, normale + QStringList{"grid"}},
        {MappaDx::Dx1, 5, false, mappa5},
        {MappaDx::Dx1, 6, true, normale},
        {MappaDx::Dx1, 7, false, normale},
        {MappaDx::Dx1, 8, false, normale},
        {MappaDx::Dx1, 8, true, kQsoComuni + QStringList{"grid", "C S 3 0 FFFF 1", "L S E 0 1"}},
        {MappaDx::Dx1, 9, false, normale},
    };
    for (const Caso& c : casi) {
        MappaQso mq(c.f);
        Controlli w;
        w.etichetta_visibile = true;
        w.etichetta = kEtichettaLontana;
        test::DialoghiDiProva dialoghi;
        Disegno d = tela();
        ComandiMappaQso k = comandi(c.mappa);
        k.locator_all = c.locator;
        k.field = true;  // no field grid or labels beyond Maps 1-3 (Map 7: labels only with "Nomi field")
        StileDisegnoMappa stile = stilePannello();
        stile.spessore_linea = 2;
        mq.disegnaQso(k, stile, {}, {m.trofeo(), false, true}, d, w, dialoghi);
        const QString nome = QStringLiteral("window %1 map %2").arg(int(c.f)).arg(int(c.mappa));
        EXPECT_EQ(forma(d, nomiQso(*regoleMappaQso(c.f, c.mappa))), c.attesa) << nome.toStdString();
        EXPECT_FALSE(w.eventi.join('|').contains("show fields")) << nome.toStdString();
        if (c.mappa == 8 && c.locator) {
            // The grid once, at the width of the last worked circle, yellow columns and blue rows.
            int gialle = 0;
            for (const ElementoDisegno& e : d.elementi()) gialle += e.tipo == ElementoDisegno::Tipo::Linea && e.colore == 0xFFFF;
            EXPECT_EQ(gialle, 24 + 24 + 7);
        }
    }
}

// Without a QSO: the station circle twice and the label, on Map 5 no label; no Map 8 grid.
TEST(MappaQsoOgniMappa, SenzaQso)
{
    Mese m;
    for (auto [f, mappa] : {std::pair{MappaDx::Dx2, 5}, std::pair{MappaDx::Dx1, 8},
                            std::pair{MappaDx::Dx1, 9}}) {
        MappaQso mq(f);
        Controlli w;
        w.etichetta_visibile = true;
        w.etichetta = kEtichettaLontana;
        test::DialoghiDiProva dialoghi;
        Disegno d = tela();
        ComandiMappaQso k = comandi(mappa, "HB9ZZZ");
        k.locator_all = true;
        mq.disegnaQso(k, stilePannello(), {}, {m.trofeo(), false, true}, d, w, dialoghi);
        const RegoleMappaQso& r = *regoleMappaQso(f, mappa);
        const Nomi nomi{{{"E", kAngoloE}, {"S", *punto(*r.stazione, QStringLiteral("JN36XX"))}}};
        QStringList attesa{"C S 3 0 FFFF 1", "C S 3 0 FFFF 1"};
        if (mappa != 5) attesa << "L S E 0 1";
        EXPECT_EQ(forma(d, nomi), attesa);
    }
}

// Map 7 shows the field labels with "Field" and "Nomi field", `Label_JN` at Left 159, Top 130.
TEST(MappaQsoOgniMappa, EtichetteCampiMappa7)
{
    Mese m;
    for (MappaDx f : {MappaDx::Dx2, MappaDx::Dx1}) {
        MappaQso mq(f);
        Controlli w;
        test::DialoghiDiProva dialoghi;
        Disegno d = tela();
        ComandiMappaQso k = comandi(7);
        k.field = k.nomi_field = true;
        mq.disegnaQso(k, stilePannello(), {}, {m.trofeo(), false, false}, d, w, dialoghi);
        EXPECT_EQ(w.eventi.last(), "show fields, JN at 159 130");
        EXPECT_EQ(d.elementi().size(), 8u);
        // The best DX on Map 7: none.
        mq.disegnaMiglioreDx(k, {}, {m.trofeo(), false, false}, d, w);
        EXPECT_FALSE(w.eventi.last().startsWith("show"));
    }
}

TEST(MappaQsoOgniMappa, OrdineDelMiglioreDx)
{
    Mese m;
    struct Caso {
        MappaDx f;
        int mappa;
        QStringList attesa;
    };
    // Outline 0xFF of the best-DX style; the QSO map's station colour 0xC0 on the second
    // window's Map 4; the fixed blue station on Maps 6, 8 and 9.
    const QStringList stazionePrima{"C S 2 FF FFFF 2", "L S B 8000 2", "C S 2 FF FFFF 2", "C B 2 FF FFFF 2"};
    const QStringList lavoratoPrima{"C S 2 FF FFFF 2", "L S B 8000 2", "C B 2 FF FFFF 2", "C S 2 FF FFFF 2"};
    const QStringList blu{"C S 2 FF FFFF 2", "L S B 8000 2", "C B 2 FF FFFF 2", "C S 2 FF0000 FFFF 2"};
    const Caso casi[] = {
        {MappaDx::Dx2, 4, {"C S 2 C0 FFFF 2", "L S B 8000 2", "C S 2 FF FFFF 2", "C B 2 FF FFFF 2"}},
        {MappaDx::Dx2, 5, lavoratoPrima},
        {MappaDx::Dx2, 6, blu},
        {MappaDx::Dx2, 7, lavoratoPrima},
        {MappaDx::Dx1, 4, stazionePrima},
        {MappaDx::Dx1, 5, lavoratoPrima},
        {MappaDx::Dx1, 6, blu},
        {MappaDx::Dx1, 7, lavoratoPrima},
        {MappaDx::Dx1, 8, blu},
        {MappaDx::Dx1, 9, blu},
    };
    for (const Caso& c : casi) {
        MappaQso mq(c.f);
        Controlli w;
        test::DialoghiDiProva dialoghi;
        Disegno d = tela();
        ComandiMappaQso k = comandi(c.mappa);
        k.dx_only = true;
        k.field = k.nomi_field = k.locator_all = true;
        StileDisegnoMappa stile = stilePannello();
        stile.colore_pallino_partenza = 0xC0;
        d.DrawWidth = 2;
        mq.disegnaQso(k, stile, {0x8000, 0xFF, 2}, {m.trofeo(), false, false}, d, w, dialoghi);
        const RegoleMappaDx& r = *regoleMappaDx(c.f, c.mappa);
        const Nomi nomi{{{"S", *punto(*r.stazione, QStringLiteral("JN47AA"))},
                         {"B", *punto(*r.qso, QStringLiteral("JO50XX"))}}};
        const QString nome = QStringLiteral("window %1 map %2").arg(int(c.f)).arg(int(c.mappa));
        EXPECT_EQ(forma(d, nomi), c.attesa) << nome.toStdString();
        EXPECT_EQ(w.eventi.last(), "max_DX 812") << nome.toStdString();
        // "Solo Punti": the circles alone.
        k.solo_punti = true;
        mq.disegnaQso(k, stile, {0x8000, 0xFF, 2}, {m.trofeo(), false, false}, d, w, dialoghi);
        QStringList senzaLinea = c.attesa;
        senzaLinea.removeAt(1);
        EXPECT_EQ(forma(d, nomi), senzaLinea) << nome.toStdString();
    }
}

}  // namespace
}  // namespace velk
