// The band's QSOs for the check of a station and the locator doubts that the three passes
// find, with the evidence of the other logs for each.

#include <QRegularExpression>
#include <gtest/gtest.h>

#include "banda_di_prova.h"
#include "contest/nomi_file.h"
#include "crosscheck/dubbi_locatore.h"
#include "crosscheck/libreria_banda.h"
#include "platform/files.h"

namespace velk {
namespace {

using test::BandaDiProva;

// A library line of HB9AAA as the insertion writes it.
QString rigaAaa(const char* call, const char* locatore)
{
    // Rebuilds a library line in fixed columns: owner in columns 1 to 12, call padded to 12,
    // locator, then " 150  ZH". For example, rigaAaa("DL3ZZZ", "JO50AA") gives "HB9AAA      DL3ZZZ
    // JO50AA 150  ZH", 38 characters. leftJustified does not truncate, so a call longer than 12
    // would shift every column after it.
    return QStringLiteral("HB9AAA      ") + QString::fromLatin1(call).leftJustified(12, QLatin1Char(' ')) +
           QLatin1String(locatore) + QStringLiteral(" 150  ZH");
}

// Runs the library preparation in its constructor and keeps the result in esito, so esaminati and
// altri are filled before dubbi() is called. dubbi() only reads them, with the entrants of the
// program's lists and the entrants file of the same category. The defaults check HB9AAA in
// category 2HB.
struct Controllo {
    explicit Controllo(BandaDiProva& b, const QString& call = QStringLiteral("HB9AAA"),
                       const QString& categoria = QStringLiteral("2HB"))
        : b(b), categoria(categoria), call(call)
    {
        // The constructor can't fail the test itself: each test asserts esito.riuscito() or
        // esito.senzaLibreria on its own.
        esito = preparaLibreriaBanda(b.path(), b.ctx.prg.percorsi.cartella_trofeo, categoria, call, esaminati, altri);
    }
    EsitoDubbi dubbi()
    {
        // The entrants file path is built from the trophy folder and the category, so deleting
        // that file affects every later Controllo of the category.
        return cercaDubbi(esaminati, altri, b.ctx.prg.liste.partecipanti, categoria, call,
                          filePartecipanti(b.ctx.prg.percorsi.cartella_trofeo, categoria));
    }
    // Reference to the band fixture, so the fixture must outlive the check built on it.
    BandaDiProva& b;
    QString categoria;
    QString call;
    QsoBanda esaminati;
    QsoBanda altri;
    EsitoLibreriaBanda esito;
};

TEST(LibreriaBanda, CasaPrimaPoiEsteraEDivisaPerProprietario)
{
    BandaDiProva b;
    QStringList casa, estera;
    // The current contents of both libraries are read first, so the expectations below can be
    // built from them plus the appended lines.
    ASSERT_EQ(leggiRighe(b.trofeo(QStringLiteral("2HB/2HBlibreria.qso")), casa), 0);
    ASSERT_EQ(leggiRighe(b.trofeo(QStringLiteral("2EC/2EClibreria.qso")), estera), 0);
    // Lines no check looks at: void QSOs, lines too short, and owners that are not the
    // examined call to the letter.
    const QStringList scarti = {rigaAaa("DL9AAA", "JO50AA") + QStringLiteral(" ERROR"),
                                rigaAaa("DL9BBB", "JO50AA") + QStringLiteral(" DELETED"),
                                QStringLiteral("HB9AAA      DL9CCC      JO50A")};
    // The first line is exactly 30 characters: owner, call and locator with nothing after. The
    // second adds one trailing space.
    const QStringList trenta = {QStringLiteral("HB9AAA      DL9DDD      JO50AA"),
                                QStringLiteral("HB9AAA      DL9EEE      JO50AA ")};
    // These differ from the examined call only by a /P suffix or by case, and the split sends them
    // to the other owners.
    const QStringList altriProprietari = {QStringLiteral("HB9AAA/P    DL9FFF      JO50AA 150  ZH"),
                                          QStringLiteral("hb9aaa      DL9GGG      JO50AA 150  ZH")};
    // Appending to the foreign library puts these lines after its own, which fixes their place in
    // the joined file.
    ASSERT_EQ(aggiungiRighe(b.trofeo(QStringLiteral("2EC/2EClibreria.qso")), scarti + trenta + altriProprietari), 0);

    // The foreign category joins the band in the same order.
    Controllo c(b, QStringLiteral("HB9AAA"), QStringLiteral("2EC"));
    ASSERT_TRUE(c.esito.riuscito());
    // The joined file keeps every line, the discarded ones included; void and short lines are
    // dropped only when the band is split by owner.
    const QStringList unite = casa + estera + scarti + trenta + altriProprietari;
    EXPECT_EQ(b.dir.leggi(QStringLiteral("Trofeo_VELK/2EClibreria.tmp")), unite);
    // Own lines are the home lines whose owner field is "HB9AAA " followed by a space, so
    // "HB9AAA/P" does not match, plus the two short lines.
    QStringList proprie = casa.filter(QRegularExpression(QStringLiteral("^HB9AAA "))) + trenta;
    // The negative lookahead keeps every home line whose owner is not exactly HB9AAA. The foreign
    // lines are expected here as they stand.
    QStringList altre = casa.filter(QRegularExpression(QStringLiteral("^(?!HB9AAA )"))) + estera + altriProprietari;
    EXPECT_EQ(b.dir.leggi(QStringLiteral("2EClog_da_verificare.tmp")), proprie);
    EXPECT_EQ(b.dir.leggi(QStringLiteral("2ECLibreria_temp.tmp")), altre);
    EXPECT_EQ(c.esaminati.righe, proprie);
    EXPECT_EQ(c.altri.righe, altre);
    // Ten own QSOs: the home library contributes eight and the two short lines the rest.
    ASSERT_EQ(c.esaminati.numero(), 10);
    // Each own QSO is split from column 13 on: a 12-column call, a 6-character locator, and the
    // code from column 32 to the end.
    EXPECT_EQ(c.esaminati.qso[0], QStringLiteral("DL1XYZ      JN48AA 150  ZH"));
    EXPECT_EQ(c.esaminati.call[0], QStringLiteral("DL1XYZ      "));
    EXPECT_EQ(c.esaminati.locatori[0], QStringLiteral("JN48AA"));
    EXPECT_EQ(c.esaminati.code[0], QStringLiteral("150  ZH"));
    // A line of exactly 30 characters has nothing from column 32.
    EXPECT_EQ(c.esaminati.code[8], QString());
    EXPECT_EQ(c.esaminati.code[9], QString());
}

// The band is cut once for all its stations: a library changed between two checks, even to
// the same size within the same instant, is read anew.
TEST(LibreriaBanda, UnaLibreriaCambiataTraDueStazioniELettaDiNuovo)
{
    BandaDiProva b;
    const QString casa = b.trofeo(QStringLiteral("2HB/2HBlibreria.qso"));
    // The first check builds the band's files. The later checks below show they are not reused
    // once the library changes.
    Controllo prima(b);
    ASSERT_TRUE(prima.esito.riuscito());
    ASSERT_EQ(prima.esaminati.call[0], QStringLiteral("DL1XYZ      "));
    QByteArray byte;
    ASSERT_EQ(leggiByte(casa, byte), 0);
    const qsizetype dove = byte.indexOf("DL1XYZ");
    ASSERT_GE(dove, 0);
    // The replacement keeps the byte count, so the file's size alone cannot reveal the change.
    byte.replace(dove, 6, "DL1XYQ");
    ASSERT_EQ(scriviByte(casa, byte), 0);
    // A check of another station in between: the band is shared by all stations, yet the changed
    // library must still be reread for HB9AAA afterwards.
    Controllo dopo(b, QStringLiteral("HB9BBB"));
    Controllo ancora(b);
    EXPECT_EQ(ancora.esaminati.call[0], QStringLiteral("DL1XYQ      "));
    // Only letters changed, so the number of own QSOs and the lines of the other owners stay as
    // before.
    EXPECT_EQ(ancora.esaminati.numero(), prima.esaminati.numero());
    EXPECT_EQ(ancora.altri.righe, prima.altri.righe);
}

TEST(LibreriaBanda, LibrerieMancantiEBandeSenzaLibreria)
{
    BandaDiProva b;
    ASSERT_EQ(cancellaFile(b.trofeo(QStringLiteral("2HB/2HBlibreria.qso"))), 0);
    // With only the foreign library left, DL1ABC still finds two own QSOs and four lines of other
    // owners in it.
    Controllo solaEstera(b, QStringLiteral("DL1ABC"), QStringLiteral("2HB"));
    ASSERT_TRUE(solaEstera.esito.riuscito());
    EXPECT_EQ(solaEstera.esaminati.numero(), 2);
    EXPECT_EQ(solaEstera.altri.numero(), 4);
    ASSERT_EQ(cancellaFile(b.trofeo(QStringLiteral("2EC/2EClibreria.qso"))), 0);
    // With both libraries gone, preparation still succeeds, with an empty joined file, no QSOs and
    // no doubts.
    Controllo nessuna(b);
    ASSERT_TRUE(nessuna.esito.riuscito());
    EXPECT_EQ(nessuna.esaminati.numero(), 0);
    EXPECT_TRUE(b.dir.leggi(QStringLiteral("Trofeo_VELK/2HBlibreria.tmp")).isEmpty());
    EXPECT_TRUE(nessuna.dubbi().voci.isEmpty());

    // These codes have no band library: preparation reports senzaLibreria, and categorieDellaBanda
    // yields nothing for them.
    for (const char* codice : {"5HB", "5EC", "XYZ"}) {
        Controllo c(b, QStringLiteral("HB9AAA"), QLatin1String(codice));
        EXPECT_TRUE(c.esito.senzaLibreria) << codice;
        EXPECT_FALSE(categorieDellaBanda(QLatin1String(codice))) << codice;
    }
    // A category of the band maps to a pair whose first member is the H code and whose second is
    // the E code, the order in which the first test's 2EC check joined the libraries.
    EXPECT_EQ(categorieDellaBanda(QStringLiteral("57E")), std::make_pair(QStringLiteral("57H"), QStringLiteral("57E")));
}

TEST(DubbiLocatore, LeTrePassate)
{
    BandaDiProva b;
    {
        Controllo c(b);
        const EsitoDubbi d = c.dubbi();
        // Each doubt is listed as owner, call and locator, then the points field and the QSO's
        // number in place of the code, counting from 1. So "150  1" marks the first own QSO.
        EXPECT_EQ(d.voci, (QStringList{"HB9AAA      DL1XYZ      JN48AA 150  1", "HB9AAA      DL2YYY      JN49AA 150  2",
                                       "HB9AAA      HB9CCC      JN36BB 150  3", "HB9AAA      DL4WWW      JO60AA 150  5",
                                       "HB9AAA      DL1ABC      JO40AA 150  8"}));
        EXPECT_EQ(d.qso_dubbi, (std::vector<int>{1, 2, 3, 5, 8}));
        EXPECT_EQ(d.locatore_partecipante_diverso, 0);
        // Stored lines can carry trailing spaces, here five, and they are compared exactly.
        EXPECT_EQ(c.esaminati.righe[0], rigaAaa("DL1XYZ", "JN48AA") + QStringLiteral("     "));
        EXPECT_EQ(c.esaminati.righe[3], rigaAaa("DL3ZZZ", "JO50AA"));
    }

    // The station's own call, once with the locator the others give and once with another:
    // the second is listed by the first pass too, so twice.
    ASSERT_EQ(aggiungiRighe(b.trofeo(QStringLiteral("2HB/2HBlibreria.qso")),
                            {rigaAaa("HB9AAA", "JN47AA"), rigaAaa("HB9AAA", "JN47AB")}),
              0);
    {
        Controllo c(b);
        const EsitoDubbi d = c.dubbi();
        // QSO 10, with the locator the others do not give, is reported at position 6 by the first
        // pass and again, after QSO 9, at the end.
        EXPECT_EQ(d.qso_dubbi, (std::vector<int>{1, 2, 3, 5, 8, 10, 9, 10}));
        EXPECT_EQ(d.voci.last(), QStringLiteral("HB9AAA      HB9AAA      JN47AB 150  10"));
        EXPECT_EQ(d.voci[5], d.voci.last());
        // The tenth own line keeps the ten trailing spaces it is stored with.
        EXPECT_EQ(c.esaminati.righe[9], rigaAaa("HB9AAA", "JN47AB") + QString(10, QLatin1Char(' ')));
    }

    // Third pass: nobody else worked HB9FFF, whose own log declares another locator.
    Controllo e(b, QStringLiteral("HB9EEE"));
    EsitoDubbi d = e.dubbi();
    EXPECT_EQ(d.voci, QStringList{QStringLiteral("HB9EEE      HB9FFF      JN45AB 150  1")});
    // The counter records how many doubts came from an entrant's declared locator differing.
    EXPECT_EQ(d.locatore_partecipante_diverso, 1);
    // It reads the entrants file only when the first two passes found nothing.
    ASSERT_EQ(cancellaFile(b.trofeo(QStringLiteral("2HB/2HB partecipanti.par"))), 0);
    Controllo senzaFile(b, QStringLiteral("HB9EEE"));
    // Without the entrants file, a station whose first two passes find nothing gets error 53.
    // HB9AAA has doubts already, so the file is not needed and no error is reported.
    EXPECT_EQ(senzaFile.dubbi().errore, 53);
    Controllo conDubbi(b);
    EXPECT_EQ(conDubbi.dubbi().errore, 0);
}

TEST(DubbiLocatore, TestimoniDegliAltriLogEVerdetto)
{
    BandaDiProva b;
    Controllo c(b);
    const EsitoDubbi d = c.dubbi();
    const QStringList& partecipanti = b.ctx.prg.liste.partecipanti;
    struct Caso {
        int voce;
        int uguali;
        int diversi;
        Verdetto verdetto;
        QStringList locatori;
        const char* dichiarato;
    };
    // uguali counts the doubt's own QSO along with the agreeing lines: one other differing line
    // gives 1 to 1 and a double doubt, two differing give Errato, and three agreeing against one
    // give LocatoreOk. Agreeing lines are marked "<---" and differing ones "*".
    const Caso casi[] = {
        {0, 1, 1, Verdetto::DoppioDubbio, {"HB9BBB      DL1XYZ      JN48AB *"}, ""},
        {1, 1, 2, Verdetto::Errato, {"HB9BBB      DL2YYY      JN49AB *", "HB9CCC      DL2YYY      JN49AB *"}, ""},
        {2, 1, 1, Verdetto::DoppioDubbio, {"HB9BBB      HB9CCC      JN36AA *"},
         "Locator in log arrivato : HB9CCC      JN36AA"},
        {3, 4, 1, Verdetto::LocatoreOk,
         {"HB9BBB      DL4WWW      JO60AA <---", "HB9CCC      DL4WWW      JO60AA <---",
          "HB9DDD      DL4WWW      JO60AA <---", "DL2ABC      DL4WWW      JO60AB *"},
         ""},
        // An entrant of the other half of the band is not looked for.
        {4, 1, 1, Verdetto::DoppioDubbio, {"DL2ABC      DL1ABC      JO40AB *"}, ""},
    };
    for (const Caso& k : casi) {
        // The last argument is 0 for doubts of the first two passes. The penalty is taken from the
        // doubt's points field, 150 in every case.
        const ValutazioneDubbio v = valutaDubbio(d.voci[k.voce], c.altri, partecipanti, QStringLiteral("2HB"), 0);
        EXPECT_EQ(v.uguali, k.uguali) << k.voce;
        EXPECT_EQ(v.diversi, k.diversi) << k.voce;
        EXPECT_EQ(v.verdetto, k.verdetto) << k.voce;
        EXPECT_EQ(v.righeLocatori, k.locatori) << k.voce;
        EXPECT_EQ(v.dichiarato, QLatin1String(k.dichiarato)) << k.voce;
        EXPECT_EQ(v.punti_penalita, 150);
    }
    // For HB9CCC, the QSO's locator JN36BB is kept apart from the JN36AA that HB9CCC declares as
    // an entrant.
    const ValutazioneDubbio ccc = valutaDubbio(d.voci[2], c.altri, partecipanti, QStringLiteral("2HB"), 0);
    EXPECT_EQ(ccc.locatore_dichiarato, QStringLiteral("JN36AA"));
    EXPECT_EQ(ccc.call_cercato, QStringLiteral("HB9CCC"));
    EXPECT_EQ(ccc.locatore, QStringLiteral("JN36BB"));

    // The third pass's doubt: nobody confirms, the declared locator contradicts.
    Controllo e(b, QStringLiteral("HB9EEE"));
    const EsitoDubbi de = e.dubbi();
    // Passing 1 for this third-pass doubt: no other log confirms it and one line differs, which
    // gives the plain Dubbio verdict.
    const ValutazioneDubbio v = valutaDubbio(de.voci[0], e.altri, partecipanti, QStringLiteral("2HB"), 1);
    EXPECT_EQ(v.uguali, 0);
    EXPECT_EQ(v.diversi, 1);
    EXPECT_EQ(v.verdetto, Verdetto::Dubbio);
    EXPECT_EQ(v.dichiarato, QStringLiteral("Locator in log arrivato : HB9FFF      JN45AA"));

    // A portable entrant of the call is found too, and the call itself wins over it.
    QStringList conPortatile = partecipanti;
    // The portable entrant goes first in the list, yet the exact call's declaration is the one
    // reported.
    conPortatile.insert(0, QStringLiteral("HB9CCC/P    JN36CC 2HB 144M"));
    const ValutazioneDubbio entrambi = valutaDubbio(d.voci[2], c.altri, conPortatile, QStringLiteral("2HB"), 0);
    EXPECT_EQ(entrambi.dichiarato, QStringLiteral("Locator in log arrivato : HB9CCC      JN36AA"));
    EXPECT_EQ(entrambi.locatore_dichiarato, QStringLiteral("JN36AA"));
    const ValutazioneDubbio portatile =
        valutaDubbio(d.voci[1], c.altri, QStringList{QStringLiteral("DL2YYY/P    JN49CC 2HB 144M")}, QStringLiteral("2HB"), 0);
    EXPECT_EQ(portatile.dichiarato, QStringLiteral("Locator dichiarato da : DL2YYY/P    JN49CC"));
    EXPECT_EQ(portatile.locatore_dichiarato, QStringLiteral("JN49CC"));
}

TEST(DubbiLocatore, FormaDelLocatore)
{
    QsoBanda q;
    const char* locatori[] = {"JN47AA", "jn47aa", "JN47A ", "JS47AA", "JN4OAA", "JN47AY", "JN47  ", "RR99XX"};
    // Eight QSOs, identical except for the locator.
    for (const char* l : locatori)
        aggiungiQso(q, QStringLiteral("HB9AAA      DL1ABC      ") + QLatin1String(l) + QStringLiteral(" 150  ZH"));
    // The check returns the numbers of the five QSOs whose locator it rejects.
    EXPECT_EQ(qsoConLocatoreErrato(q), (std::vector<int>{3, 4, 5, 6, 7}));
    // The message places the locator, the QSO number and the call in its 12-column form, and
    // separates its lines with carriage returns only.
    EXPECT_EQ(messaggioLocatoreErrato(QStringLiteral("JS47AA"), 7, QStringLiteral("HB9BBB      ")),
              QStringLiteral(
                  " il locatore JS47AA del QSO n° 7 di HB9BBB       è SBAGLIATO  controlla numeri e lettere\r"
                  " non ci possono essere numeri oltre ai due centrali, verifica la lettera O con lo zero \r"
                  " le lettere valide sono da AA a XX, non validi Y e Z\r"
                  " IL PUNTEGGIO E' STATO DECURTATO IN INSERIMENTO LOG, se il qso non viene visualizzato è perchè,\r"
                  " nessuno ha collegato questo call in questo locatore ERRATO\r"
                  " verifica se nei prossimi controlli il medesimo qso è presente nelle finestre degli errori,\r"
                  " in questo caso consideralo qso valido per non togliere 2 volte il punteggio"));
}

}  // namespace
}  // namespace velk
