#include <gtest/gtest.h>

#include <QStringList>

#include "contest/righe_categoria.h"
#include "contest/righe_librerie.h"
#include "maps/disegno.h"
#include "maps/panoramica_comando.h"
#include "platform/files.h"
#include "testutil.h"

namespace velk {
namespace {

using test::CartellaTemporanea;
using Didascalie = std::vector<std::pair<int, QString>>;

// The message of a band's missing locators file, which it names.
QString locatoriMancanti(const QString& file)
{
    return QStringLiteral(" errore imprevisto numero: 53 nella linea : 400  (esegui tutti)  Contatta il fornitore del "
                          "software\r File: ") +
           file + QStringLiteral(" (file non trovato)");
}

long long campo(const ConteggioCampi& c, const char* nome)
{
    return c[int(ConteggioCampi::campi().indexOf(QLatin1String(nome)))];
}

// A 144 MHz month: three DX lines, five locators on air, three entrants (one of another band),
// three squares.
class Panoramica : public ::testing::Test {
protected:
    void SetUp() override
    {
        t.scrivi("2HB/2HB Statistica DX.cdx",
                 {rigaStatisticaDx("2HB", "HB9AAA", "JN36KM", "JO20AA", "DL1XX", "300"),
                  rigaStatisticaDx("2HB", "HB9BBB", "JN47AB", "IO91XA", "G4ABC", "900"),
                  rigaStatisticaDx("2HB", "HB9CCC", "JN46CD", "JN45AB", "I1ZZ", "120")});
        t.scrivi("144loc_nodoppi.txt", {"JN45AB", "JN46CD", "IO91XA", "KP20AA", "HN40AA"});
        t.scrivi("2HB/2HB partecipanti.par",
                 {rigaPartecipanti("HB9CCC", "JN46CD", "2HB", "144M"), rigaPartecipanti("HB9AAA", "JN36KM", "2HB", "144M"),
                  rigaPartecipanti("HB9BBB", "JN47AB", "2HB", "432M")});
        t.scrivi("144sqr_144.txt", {"JN45", "IO91", "HN55"});
    }

    OpzioniPanoramica tutte(MappaDx f, int mappa) const
    {
        OpzioniPanoramica o;
        o.finestra = f;
        o.mappa = mappa;
        o.tutti = o.partecipanti = o.squares = o.field = o.nomiField = true;
        return o;
    }

    CartellaTemporanea t;
    ValoriBanda banda;
    Disegno d;
};

TEST_F(Panoramica, SecondaFinestraQuattroCaselle)
{
    const EsitoPanoramica e = eseguiPanoramica(t.path(), "144", tutte(MappaDx::Dx2, 1), banda, d);
    EXPECT_TRUE(e.messaggi.isEmpty()) << e.messaggi.join('|').toStdString();
    EXPECT_EQ(banda.categoria_banda, "2HB");
    EXPECT_EQ(banda.etichetta_banda, "144M");
    EXPECT_EQ(e.listaDx, (QStringList{"900 2HB HB9BBB      G4ABC", "300 2HB HB9AAA      DL1XX", "120 2HB HB9CCC      I1ZZ"}));
    ASSERT_TRUE(e.listaPartecipanti);
    EXPECT_EQ(*e.listaPartecipanti, (QStringList{"HB9AAA      2HB", "HB9BBB      2HB", "HB9CCC      2HB"}));
    // The squares ran last: their title and counts are shown.
    EXPECT_EQ(e.titolo, "Square in");
    ASSERT_TRUE(e.contatori);
    EXPECT_EQ(campo(*e.contatori, "JN"), 1);
    EXPECT_EQ(campo(*e.contatori, "IO"), 1);
    EXPECT_EQ(e.contatori->totale(), 2);
    EXPECT_EQ(e.etichetteCampi, QPoint(216, 216));
    EXPECT_EQ(e.dx1, (Didascalie{{0, " HB9BBB "},
                                 {1, " HB9AAA "},
                                 {2, " HB9CCC "},
                                 {3, "  "},
                                 {4, "  "},
                                 {12, " G4ABC "},
                                 {13, " DL1XX "},
                                 {14, " I1ZZ "},
                                 {15, "  "}}));
    EXPECT_TRUE(e.abilitaEsteri);
    // Five locators, two entrants of the band, three squares, ten field lines, in that order.
    const auto& el = d.elementi();
    ASSERT_EQ(el.size(), 5u + 2u + 3u + 10u);
    EXPECT_EQ(el[0].raggio, 2);
    EXPECT_EQ(el[5].riempimento, 0xFFu);
    EXPECT_EQ(el[5].colore, 0xFF0000u);
    EXPECT_EQ(el[7].aspetto, 1.0 / 3.0);
    EXPECT_EQ(el[10].tipo, ElementoDisegno::Tipo::Linea);
}

// Each step's title and counts: the locators' when only they run, the entrants' after them.
TEST_F(Panoramica, SecondaFinestraContatori)
{
    OpzioniPanoramica o = tutte(MappaDx::Dx2, 1);
    o.partecipanti = o.squares = false;
    EsitoPanoramica e = eseguiPanoramica(t.path(), "144", o, banda, d);
    EXPECT_EQ(e.titolo, "Locator on air");
    EXPECT_EQ(campo(*e.contatori, "JN"), 2);
    EXPECT_EQ(campo(*e.contatori, "IO"), 1);
    EXPECT_EQ(campo(*e.contatori, "KP"), 1);
    EXPECT_EQ(e.contatori->totale(), 4);
    o.partecipanti = true;
    e = eseguiPanoramica(t.path(), "144", o, banda, d);
    EXPECT_EQ(e.titolo, "Partecip. in");
    EXPECT_EQ(campo(*e.contatori, "JN"), 2);
    EXPECT_EQ(e.contatori->totale(), 2);
    // No box: only the DX list and the label columns; no title, no counts.
    o.tutti = o.partecipanti = o.field = false;
    e = eseguiPanoramica(t.path(), "144", o, banda, d);
    EXPECT_FALSE(e.titolo);
    EXPECT_FALSE(e.contatori);
    EXPECT_FALSE(e.listaPartecipanti);
    EXPECT_EQ(e.listaDx.size(), 3);
    EXPECT_TRUE(e.abilitaEsteri);
}

// A text with no row keeps the band before; in a window just opened no DX file is found.
TEST_F(Panoramica, TestoSenzaRiga)
{
    OpzioniPanoramica o = tutte(MappaDx::Dx1, 6);
    o.tutti = o.partecipanti = false;
    EsitoPanoramica e = eseguiPanoramica(t.path(), "50", o, banda, d);
    EXPECT_TRUE(e.messaggi.isEmpty());
    EXPECT_TRUE(e.listaDx.isEmpty());
    EXPECT_EQ(e.dx1, (Didascalie{{0, "  "}, {1, "  "}, {12, "  "}}));
    EXPECT_TRUE(e.abilitaEsteri);
    ASSERT_TRUE(e.listaPartecipanti);
    EXPECT_TRUE(e.listaPartecipanti->isEmpty());
    eseguiPanoramica(t.path(), "144", o, banda, d);
    e = eseguiPanoramica(t.path(), "50", o, banda, d);
    EXPECT_EQ(banda.categoria_banda, "2HB");
    EXPECT_EQ(e.listaDx.size(), 3);
}

// Failures of the second window.
TEST_F(Panoramica, SecondaFinestraErrori)
{
    // No DX file: silent.
    ASSERT_EQ(cancellaFile(t("2HB/2HB Statistica DX.cdx")), 0);
    EsitoPanoramica e = eseguiPanoramica(t.path(), "144", tutte(MappaDx::Dx2, 1), banda, d);
    EXPECT_TRUE(e.messaggi.isEmpty());
    EXPECT_TRUE(e.abilitaEsteri);

    // No squares file: the message, then nothing more: no field lines, no captions, no "Esteri".
    ASSERT_EQ(cancellaFile(t("144sqr_144.txt")), 0);
    d.Cls();
    e = eseguiPanoramica(t.path(), "144", tutte(MappaDx::Dx2, 1), banda, d);
    EXPECT_EQ(e.messaggi, QStringList{kNessunLogFrequenza});
    EXPECT_EQ(d.elementi().size(), 5u + 2u);
    EXPECT_TRUE(e.dx1.empty());
    EXPECT_FALSE(e.etichetteCampi);
    EXPECT_FALSE(e.abilitaEsteri);
    EXPECT_EQ(e.titolo, "Square in");
    // The counts shown stay those of the entrants.
    EXPECT_EQ(e.contatori->totale(), 2);

    // No locators file: their own message, and the command goes on.
    ASSERT_EQ(cancellaFile(t("144loc_nodoppi.txt")), 0);
    OpzioniPanoramica o = tutte(MappaDx::Dx2, 1);
    o.squares = false;
    e = eseguiPanoramica(t.path(), "144", o, banda, d);
    EXPECT_EQ(e.messaggi, QStringList{locatoriMancanti(t("144loc_nodoppi.txt"))});
    EXPECT_TRUE(e.abilitaEsteri);

    // 47 GHz: no locators file, and the entrants have no category for "47".
    e = eseguiPanoramica(t.path(), "47", o, banda, d);
    EXPECT_EQ(e.messaggi, (QStringList{locatoriMancanti(t("47Hloc_nodoppi.txt")), kNessunLogFrequenza}));
    EXPECT_FALSE(e.abilitaEsteri);
    // "4TV": the band of 47 GHz stays, the entrants end the command the same way.
    e = eseguiPanoramica(t.path(), "4TV", o, banda, d);
    EXPECT_EQ(banda.categoria_banda, "47H");
    EXPECT_EQ(e.messaggi.last(), kNessunLogFrequenza);
}

// The first window: entrants that report their own failure and let the command go on; the
// Map 4 grid; the squares and field lines of Map 5.
TEST_F(Panoramica, PrimaFinestra)
{
    OpzioniPanoramica o = tutte(MappaDx::Dx1, 5);
    o.raggioPartecipanti = 5;
    EsitoPanoramica e = eseguiPanoramica(t.path(), "144", o, banda, d);
    EXPECT_TRUE(e.messaggi.isEmpty());
    EXPECT_FALSE(e.titolo);
    EXPECT_FALSE(e.contatori);
    EXPECT_FALSE(e.etichetteCampi);
    EXPECT_EQ(e.listaPartecipanti->size(), 3);
    // Five locators, two entrants of radius 5, three squares, seven field lines.
    ASSERT_EQ(d.elementi().size(), 5u + 2u + 3u + 7u);
    EXPECT_EQ(d.elementi()[5].raggio, 5);
    EXPECT_EQ(d.elementi()[7].raggio, 5);
    EXPECT_EQ(d.elementi()[7].colore, 0xFFu);

    // An entrants file missing: the message, and the rest of the command.
    ASSERT_EQ(cancellaFile(t("2HB/2HB partecipanti.par")), 0);
    e = eseguiPanoramica(t.path(), "144", o, banda, d);
    EXPECT_EQ(e.messaggi, QStringList{kScegliBandaPartecipanti});
    EXPECT_TRUE(e.abilitaEsteri);
}

TEST_F(Panoramica, SoloPartecipanti)
{
    // Before any band: the first window asks for one; the second lists its combo's band.
    EsitoSoloPartecipanti s = soloPartecipanti(t.path(), "144", tutte(MappaDx::Dx1, 1), banda, d);
    EXPECT_EQ(s.messaggio, kScegliBandaPartecipanti);
    EXPECT_TRUE(s.listaPartecipanti.isEmpty());
    s = soloPartecipanti(t.path(), "144", tutte(MappaDx::Dx2, 1), banda, d);
    EXPECT_EQ(s.messaggio, "");
    EXPECT_EQ(s.listaPartecipanti.size(), 3);
    EXPECT_EQ(s.titolo, "Partecip. in");
    EXPECT_EQ(s.contatori->totale(), 0);
    EXPECT_TRUE(d.elementi().empty());

    // After the 144 MHz overview: yellow and red discs, black outlines.
    eseguiPanoramica(t.path(), "144", tutte(MappaDx::Dx2, 6), banda, d);
    d.Cls();
    s = soloPartecipanti(t.path(), "144", tutte(MappaDx::Dx2, 1), banda, d);
    EXPECT_EQ(s.contatori->totale(), 2);
    ASSERT_EQ(d.elementi().size(), 4u);
    EXPECT_EQ(d.elementi()[0].riempimento, 0xFFFFu);
    EXPECT_EQ(d.elementi()[0].raggio, 4);
    EXPECT_EQ(d.elementi()[1].riempimento, 0xFFu);
    EXPECT_EQ(d.elementi()[1].raggio, 2);

    // The first window reads the file of the last overview whatever `frequenza` shows; its list
    // follows `frequenza`.
    d.Cls();
    s = soloPartecipanti(t.path(), "432", tutte(MappaDx::Dx1, 1), banda, d);
    EXPECT_TRUE(s.listaPartecipanti.isEmpty());
    EXPECT_EQ(d.elementi().size(), 4u);
    // The second window takes the file from `frequenza`: "4TV" names none.
    s = soloPartecipanti(t.path(), "4TV", tutte(MappaDx::Dx2, 1), banda, d);
    EXPECT_EQ(s.messaggio, kNessunLogFrequenza);
}

// No fixed limits: 40,000 locators are 40,000 circles.
TEST(PanoramicaGrande, QuarantamilaLocatori)
{
    CartellaTemporanea t;
    QStringList locatori;
    for (int i = 0; i < 40000; ++i)
        locatori << QStringLiteral("JN%1%2%3").arg(i % 10).arg((i / 10) % 10).arg(QChar(u'A' + (i / 100) % 24)) +
                        QChar(u'A' + (i / 2400) % 24);
    t.scrivi("144loc_nodoppi.txt", locatori);
    Disegno d;
    OpzioniPanoramica o;
    o.finestra = MappaDx::Dx2;
    const EsitoLocatori e = disegnaLocatoriBanda(t.path(), "144loc_nodoppi.txt", o, d);
    EXPECT_EQ(e.messaggio, "");
    EXPECT_EQ(d.elementi().size(), 40000u);
    EXPECT_EQ(campo(e.conteggio, "JN"), 40000);
}

}  // namespace
}  // namespace velk
