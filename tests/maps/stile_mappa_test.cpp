// The look of the map windows' drawings as plain data: the reading of the panel "Colori", its
// presets, the best-DX buttons, the leader-line toggle, the field lines and the palette.

#include <gtest/gtest.h>

#include "maps/disegno.h"
#include "maps/stile_mappa.h"

namespace velk {
namespace {

StileDisegnoMappa letto(const SceltaStile& s)
{
    StileDisegnoMappa st;
    leggi_opzioni_disegno(s, st);
    return st;
}

// The nine values in one line, so that a row of the table is compared whole.
std::string riga(const StileDisegnoMappa& s)
{
    char b[200];
    std::snprintf(b, sizeof b, "pp=%06X rp=%d c=%06X l=%06X sl=%d p=%06X ra=%d sa=%d f=%d", s.colore_pallino_partenza,
                  s.raggio_cerchio_partenza, s.colore_cerchio, s.colore_linea, s.spessore_linea,
                  s.colore_pallino_corrispondente, s.raggio_cerchio_arrivo, s.spessore_cerchio_arrivo, s.stile_riempimento);
    return b;
}

TEST(StileMappa, LetturaDellaSceltaIniziale)
{
    // Yellow station of radius 3, black outlines, blue lines of width 1, bright-green dots of
    // radius 2 with outline 1, filled.
    EXPECT_EQ(riga(letto(SceltaStile::iniziale())), "pp=00FFFF rp=3 c=000000 l=FF0000 sl=1 p=00FF00 ra=2 sa=1 f=0");
}

TEST(StileMappa, PienoENessunaScelta)
{
    StileDisegnoMappa st = letto(SceltaStile::iniziale());
    SceltaStile s = SceltaStile::iniziale();
    s.pieno = 0;
    leggi_opzioni_disegno(s, st);
    EXPECT_EQ(st.stile_riempimento, 1);
    // Grey leaves the fill as it was; a group without a selected button keeps its value.
    s.pieno = 2;
    s.voce[kColoreLinea] = -1;
    s.voce[kPallinoPartenza] = SceltaStile::indice(kPallinoPartenza, "Col_PP_red");
    leggi_opzioni_disegno(s, st);
    EXPECT_EQ(riga(st), "pp=0000FF rp=3 c=000000 l=FF0000 sl=1 p=00FF00 ra=2 sa=1 f=1");
}

TEST(StileMappa, ValoriDeiColori)
{
    struct Caso {
        GruppoStile gruppo;
        const char* bottone;
        quint32 valore;
    };
    const Caso casi[] = {
        {kPallinoPartenza, "Col_PP_mar", 0xC0},
        {kColoreLinea, "Opt_L_mar", 0x80},
        {kPallinoPartenza, "Col_PP_bia", 0x8000000F},
        {kColoreLinea, "Opt_L_bia", 0x8000000F},
        {kColoreCerchio, "Opt_C_ver", 0xC000},
        // The violet buttons give their swatch's colour.
        {kPallinoPartenza, "Col_PP_vio", 0xFF00FF},
        {kColoreCerchio, "Opt_C_vio", 0xFF00FF},
        {kPallinoCorrispondente, "Opt_P_vio", 0xFF00FF},
    };
    for (const Caso& c : casi) {
        SceltaStile s = SceltaStile::iniziale();
        s.voce[c.gruppo] = SceltaStile::indice(c.gruppo, c.bottone);
        ASSERT_GE(s.voce[c.gruppo], 0) << c.bottone;
        const StileDisegnoMappa st = letto(s);
        const quint32 v = c.gruppo == kPallinoPartenza ? st.colore_pallino_partenza
                          : c.gruppo == kColoreLinea   ? st.colore_linea
                          : c.gruppo == kColoreCerchio ? st.colore_cerchio
                                                       : st.colore_pallino_corrispondente;
        EXPECT_EQ(v, c.valore) << c.bottone;
    }
}

TEST(StileMappa, Preset)
{
    struct Caso {
        const char* preset;
        MappaDx finestra;
        const char* atteso;
        int coppia;  // -1: the pair buttons as they were
    };
    const Caso casi[] = {
        {"Combi_default", MappaDx::Dx2, "pp=00FF00 rp=4 c=000000 l=FF0000 sl=1 p=00FFFF ra=2 sa=1 f=0", 2},
        // "map 1" keeps the starting point: red here.
        {"combi1", MappaDx::Dx2, "pp=0000FF rp=4 c=000000 l=000000 sl=1 p=00FFFF ra=3 sa=1 f=0", 2},
        {"combi1_opz2", MappaDx::Dx2, "pp=00FFFF rp=5 c=000000 l=000000 sl=1 p=00C000 ra=3 sa=1 f=0", 2},
        {"combi2", MappaDx::Dx2, "pp=0000FF rp=3 c=000000 l=FF0000 sl=1 p=00FF00 ra=2 sa=1 f=0", -1},
        {"combi3", MappaDx::Dx2, "pp=00FFFF rp=5 c=0000FF l=000000 sl=1 p=000000 ra=2 sa=1 f=0", -1},
        {"combi4", MappaDx::Dx2, "pp=00FFFF rp=5 c=000000 l=000000 sl=1 p=00C000 ra=5 sa=1 f=0", 2},
        {"combi5", MappaDx::Dx2, "pp=00FFFF rp=4 c=000000 l=FF0000 sl=2 p=00C000 ra=3 sa=1 f=0", 2},
        {"combi5", MappaDx::Dx1, "pp=00FFFF rp=4 c=000000 l=FF0000 sl=2 p=00C000 ra=4 sa=1 f=0", 2},
        {"combi6", MappaDx::Dx2, "pp=00FFFF rp=3 c=000000 l=FF0000 sl=1 p=00FFFF ra=3 sa=2 f=0", -1},
        {"combi7", MappaDx::Dx2, "pp=00FFFF rp=4 c=000000 l=000000 sl=1 p=00FF00 ra=4 sa=1 f=0", 1},
        // "Reset Col" is not the opening selection: yellow dots and red circles.
        {"Reset_color_line", MappaDx::Dx1, "pp=00FFFF rp=3 c=0000FF l=FF0000 sl=1 p=00FFFF ra=2 sa=1 f=0", -1},
    };
    for (const Caso& c : casi) {
        SceltaStile s = SceltaStile::iniziale();
        s.voce[kPallinoPartenza] = SceltaStile::indice(kPallinoPartenza, "Col_PP_red");
        s.pieno = 1;
        applicaPreset(QLatin1String(c.preset), c.finestra, s);
        EXPECT_EQ(riga(letto(s)), c.atteso) << c.preset;
        EXPECT_EQ(s.coppia, c.coppia) << c.preset;
    }
    EXPECT_EQ(coppieAltri()[2].nome, "Opt_nerros");
    EXPECT_EQ(coppieAltri()[1].nome, "Opt_bluver");
}

struct StatoDx {
    int larghezza;
    quint32 riempimento;
    quint32 linea;
    quint32 cerchio;
    int raggio;
    bool operator==(const StatoDx&) const = default;
};

StatoDx statoDx(const Disegno& d, const StatoFinestraMappa& s)
{
    return {d.DrawWidth, d.FillColor, s.colore_linea_dx, s.colore_cerchio_dx, s.raggio_cerchio_dx};
}

void PrintTo(const StatoDx& s, std::ostream* o)
{
    *o << s.larghezza << " " << std::hex << s.riempimento << " " << s.linea << " " << s.cerchio << " " << std::dec << s.raggio;
}

TEST(StileMappa, StileDelMiglioreDx)
{
    for (MappaDx f : {MappaDx::Dx2, MappaDx::Dx1}) {
        const bool prima = f == MappaDx::Dx1;
        Disegno d;
        StatoFinestraMappa s;
        caricaStileDx(f, d, s);
        EXPECT_EQ(statoDx(d, s), (StatoDx{1, 0xFFFF, 0xFF0000, prima ? 0xFFu : 0xFF0000u, 2}));
        const quint32 fondo = prima ? 0xFF00 : 0xFFFF;
        EXPECT_EQ(DX_colore(ColoreDx::Nero, f, d, s), "2");
        EXPECT_EQ(statoDx(d, s), (StatoDx{2, fondo, 0, 0xFF0000, 5}));
        EXPECT_EQ(DX_colore(ColoreDx::Verde, f, d, s), "2");
        EXPECT_EQ(statoDx(d, s), (StatoDx{2, fondo, 0x8000, 0xFF0000, 5}));
        EXPECT_EQ(DX_colore(ColoreDx::Rosso, f, d, s), "2");
        EXPECT_EQ(statoDx(d, s), (StatoDx{2, fondo, 0xFF, 0xFF0000, 5}));
        // "dx = 1" swaps width 2 and width 1.
        EXPECT_EQ(DX_lin(d, s), std::optional<QString>("1"));
        EXPECT_EQ(statoDx(d, s), (StatoDx{1, 0xFFFF, 0xFF0000, 0xFF, 2}));
        EXPECT_EQ(DX_lin(d, s), std::optional<QString>("2"));
        EXPECT_EQ(statoDx(d, s), (StatoDx{2, 0xFF00, 0xFF, 0xFF0000, 3}));
        d.DrawWidth = 3;
        EXPECT_EQ(DX_lin(d, s), std::nullopt);
        EXPECT_EQ(d.DrawWidth, 3);
        // "rst dx": the default look, the caption by window.
        EXPECT_EQ(reset_dx(f, d, s), prima ? "1" : "dx = 1");
        EXPECT_EQ(statoDx(d, s), (StatoDx{1, 0xFFFF, 0xFF0000, 0xFF0000, 2}));
        // "DX only": cleared puts the width back to 1; the first window keeps its caption when
        // the box is ticked.
        d.DrawWidth = 2;
        EXPECT_EQ(check_DXonly(true, f, d), prima ? std::nullopt : std::optional<QString>("2"));
        EXPECT_EQ(check_DXonly(false, f, d), std::optional<QString>("1"));
        EXPECT_EQ(d.DrawWidth, 1);
    }
}

TEST(StileMappa, LineaEtichetta)
{
    QString didascalia = QStringLiteral("NO line");
    QColor sfondo;
    int traccia = 0;
    EXPECT_TRUE(no_line(didascalia, sfondo, traccia));
    EXPECT_EQ(didascalia, "SI line");
    EXPECT_EQ(traccia, 1);
    EXPECT_EQ(sfondo, QColor(128, 255, 128));
    EXPECT_TRUE(no_line(didascalia, sfondo, traccia));
    EXPECT_EQ(didascalia, "NO line");
    EXPECT_EQ(traccia, 0);
    EXPECT_EQ(sfondo, QColor(255, 128, 128));
    // The layout caption "line" is no state of the toggle.
    didascalia = QStringLiteral("line");
    traccia = 1;
    EXPECT_FALSE(no_line(didascalia, sfondo, traccia));
    EXPECT_EQ(traccia, 1);
}

TEST(StileMappa, LineeDeiCampi)
{
    Disegno d;
    d.DrawWidth = 2;
    EXPECT_TRUE(linee_campi(2, MappaDx::Dx2, d));
    EXPECT_EQ(d.DrawWidth, 2);
    ASSERT_EQ(d.elementi().size(), 10u);
    EXPECT_EQ(d.elementi().front().descrizione(), "line 194.000 0.000 194.000 513.000 colour=0xFF0000 width=1");
    EXPECT_EQ(d.elementi().back().descrizione(), "line 0.000 400.000 820.000 400.000 colour=0xFF0000 width=1");
    // Off the Europe maps nothing is drawn; the second window leaves the width at 1, the first
    // as it was.
    Disegno d2;
    d2.DrawWidth = 2;
    EXPECT_FALSE(linee_campi(4, MappaDx::Dx2, d2));
    EXPECT_EQ(d2.DrawWidth, 1);
    d2.DrawWidth = 2;
    EXPECT_FALSE(linee_campi(5, MappaDx::Dx1, d2));
    EXPECT_EQ(d2.DrawWidth, 2);
    EXPECT_TRUE(d2.elementi().empty());
}

TEST(StileMappa, Tavolozza)
{
    const quint32 attesi[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
                                0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    for (int n = 0; n < 16; ++n) EXPECT_EQ(colorePalette(n), attesi[n]) << n;
    EXPECT_EQ(coloreQt(colorePalette(12)), QColor(255, 0, 0));
    EXPECT_EQ(coloreQt(colorePalette(6)), QColor(128, 128, 0));
}

}  // namespace
}  // namespace velk
