// The searches of a call in the archives, the library of earlier months and the month's
// logs, on a small fixture of each collection.

#include <gtest/gtest.h>

#include "contest/righe_librerie.h"
#include "contest/vb.h"
#include "crosscheck/ricerche_archivi.h"
#include "crosscheck/ricerche_mese.h"
#include "programma/stato.h"
#include "testutil.h"

namespace velk {
namespace {

// Thirty-three dashes: the separator line that the archive searches put between their sections.
const QString k33 = QString(33, '-');
// Forty-three dashes: the closing line of every result of controllaEstero and controllaDbEstero.
const QString k43 = QString(43, '-');
// Twelve spaces: the indent in front of archive entries in the database and locator searches.
const QString k12 = QString(12, ' ');

// A library line: call, locator, then 18 characters of further data.
QString biblioteca(const QString& call, const QString& loc)
{
    // The call is padded to 12 columns, so each line is 36 characters long, and the expected lines
    // below use left(36) to mean the whole line.
    return colonna(call, 12) + loc + "abcdefghijklmnopqr";
}

// A fixture that fills a ListeMese with a foreign library, a call archive and this month's
// participants.
struct Collezioni {
    Collezioni()
    {
        // The short "corta" line makes sure the searches skip an empty slot without shifting the
        // later entries.
        for (const QString& r : {biblioteca("QQ1ABC/P", "JN45AB"), QString("corta"), biblioteca("QQ1XA", "JN45GG"),
                                 biblioteca("DL1ABC", "JO31AA")}) {
            // Lines under 27 characters go in as empty strings, so the library and the call list
            // keep the same positions; the 36-character fixture lines always pass.
            const bool voce = r.size() >= 27;
            l.libreria_estera << (voce ? r : QString());
            // call_esteri holds the padded 12-character call column of each library line, or an
            // empty string for the empty slot.
            l.call_esteri << (voce ? Left(r, 12) : QString());
        }
        // The count includes the empty slot, so the searches walk all four positions.
        l.numero_righe_estere = 4;
        // Each archive entry is a call padded to 12 columns and then a locator; QQ1ABC and
        // QQ1ABC/P carry different locators.
        l.archivio_call = QStringList{"QQ1ABC      JN45AB", "QQ1ABC/P    JN45CD", "QQ9ABC/P    JN46AA",
                                      "QQ9AB       JN46BB", "QR7ABC      JN47CC", "QQ1XA       JN45EE"};
        // QQ1ABC takes part in two categories; the tests expect the 2HB locator, JN45XX, and never
        // the 2EC one, JN45ZZ.
        l.partecipanti = QStringList{"QQ1ABC      JN45XX 2HB 144M", "QQ1ABC      JN45ZZ 2EC 144M",
                                     "QQ9ABC/P    JN46AA 2HB 144M"};
        l.numero_partecipanti = 3;
    }
    ListeMese l;
};

TEST(RicercheArchivi, CallNegliArchiviDellaRevisioneUnici)
{
    Collezioni c;
    const QString daBiblioteca = "QQ1ABC/P    JN45ABabjklmnopq Log  velk  ";
    const QStringList precedenti{"QQ1ABC      luglio 2024", "ZZ9ZZZ      agosto 2024"};
    // The library holds the call inside a portable call; the archive only the call itself.
    const RicercaCallInArchivi r = cercaCallInArchivi(c.l, "QQ1ABC", "2HB", precedenti);
    // The archive line is only the exact "QQ1ABC" entry, not "QQ1ABC/P", and the earlier-month
    // list adds only its QQ1ABC line.
    EXPECT_EQ(r.righe, (QStringList{daBiblioteca, k33, "        Libreria interna         ", " QQ1ABC      JN45AB", k33,
                                    "       Partecipanti velk          ", " QQ1ABC      luglio 2024"}));
    // The message comes from the participant of category 2HB.
    EXPECT_EQ(r.messaggio_unici, QString("Locator in log arrivato : QQ1ABC      JN45XX"));

    const RicercaCallInArchivi n = cercaCallInArchivi(c.l, "ZZ0ZZZ", "2HB", precedenti);
    // A call that nobody knows still gets the "not in earlier months" line, a 50-dash rule and the
    // library caption with nothing under it.
    EXPECT_EQ(n.righe, (QStringList{" ZZ0ZZZ non è nei log velk mesi prec.", QString(50, '-'), k33,
                                    "        Libreria interna         "}));
    // With the earlier months given, the message is set but empty; the next check shows it stays
    // unset without them.
    EXPECT_EQ(n.messaggio_unici, QString(""));
    // Without the participants of earlier months the search ends before the caption.
    EXPECT_FALSE(cercaCallInArchivi(c.l, "ZZ0ZZZ", "2HB", std::nullopt).messaggio_unici);

    // With the archive marked as not available, only the library hit is returned and no message is
    // set.
    c.l.archivio_non_disponibile = 1;
    const RicercaCallInArchivi a = cercaCallInArchivi(c.l, "QQ1ABC", "2HB", precedenti);
    EXPECT_EQ(a.righe, QStringList{daBiblioteca});
    EXPECT_FALSE(a.messaggio_unici);
}

TEST(RicercheArchivi, DatabaseEControlliEsteri)
{
    Collezioni c;
    const RicercaDatabase d = cercaNelDatabase(c.l, "QQ1ABC", "2HB");
    EXPECT_EQ(d.righe, (QStringList{" " + QString(31, '-'), "QQ1ABC/P    JN45ABabjklmnopq Log esteri", k33,
                                    "       Libreria interna", k12 + "QQ1ABC      JN45AB"}));
    EXPECT_EQ(d.locatore_in_log, QString("Locator in log arrivato : QQ1ABC      JN45XX"));
    EXPECT_EQ(d.locatore_cercato, QString("JN45XX"));
    const RicercaDatabase n = cercaNelDatabase(c.l, "QQ7NON", "2HB");
    EXPECT_EQ(n.righe, (QStringList{" " + QString(31, '-'), " il call QQ7NON non è nei log esteri", " " + k33, k33,
                                    "       Libreria interna"}));
    // For an unknown call the message is an empty string, while the searched locator stays unset.
    EXPECT_EQ(n.locatore_in_log, QString(""));
    EXPECT_FALSE(n.locatore_cercato);

    // The first four characters: QQ1XYZ finds QQ1XA.
    const RicercaEstera e = controllaEstero(c.l, "QQ1XYZ");
    EXPECT_TRUE(e.trovato);
    // The result is the whole matching library line and then the closing rule; QQ1ABC/P does not
    // match, since its fourth character is A.
    EXPECT_EQ(e.righe, (QStringList{biblioteca("QQ1XA", "JN45GG").left(36), k43}));
    // controllaDbEstero matches the text anywhere in the line, so "ABC" finds QQ1ABC/P and DL1ABC
    // but not QQ1XA.
    const RicercaEstera t = controllaDbEstero(c.l, "ABC");
    EXPECT_EQ(t.righe, (QStringList{biblioteca("QQ1ABC/P", "JN45AB").left(36) + " Log esteri",
                                    biblioteca("DL1ABC", "JO31AA").left(36) + " Log esteri", k43}));
    const RicercaEstera v = controllaDbEstero(c.l, "ZZ");
    EXPECT_FALSE(v.trovato);
    EXPECT_EQ(v.righe, (QStringList{"      Nessun riscontro nei Log esteri", k43}));
    // A miss in controllaEstero gives a different message from a miss in controllaDbEstero.
    EXPECT_EQ(controllaEstero(c.l, "ZZ9Z").righe, (QStringList{"   Nessun riscontro nella biblioteca VELK", k43}));
}

TEST(RicercheArchivi, RicercaAvanzataInTrePassate)
{
    Collezioni c;
    const RicercaAvanzata r = ricercaAvanzata(c.l, "QQ9ABC", "2HB");
    EXPECT_EQ(r.intestazione, (QStringList{" " + QString(31, '-'), "    call simile   locator"}));
    const QString s(6, ' ');
    // QQ9ABC/P is listed twice because two passes find it; the passes do not drop lines already
    // found.
    EXPECT_EQ(r.simili, (QStringList{
                            s + "QQ9ABC/P    JN46AA",  // last four, with "/"
                            s + "QQ9ABC/P    JN46AA",  // first four
                            s + "QQ9AB       JN46BB",
                            s + "QQ1ABC      JN45AB",  // last three, without "/"
                            s + "QR7ABC      JN47CC",
                        }));
    // The message pairs the call found in the own log with the 2HB participant's line, separated
    // by a carriage return.
    EXPECT_EQ(r.messaggio_unici, QString("Nel proprio log : QQ9ABC/P     ha dichiarato :\r QQ9ABC/P    JN46AA + "));
    // No participant is in category 57H, so the message is empty.
    EXPECT_EQ(ricercaAvanzata(c.l, "QQ1ABC", "57H").messaggio_unici, QString());
    // The last matching participant of the category is the one shown.
    c.l.partecipanti << "QQ1ABC      JN45YY 2HB 144M";
    c.l.numero_partecipanti = 4;
    // With all four lines searched, the added JN45YY entry, the last match, wins over JN45XX.
    EXPECT_EQ(partecipanteDellaCategoria(c.l.partecipanti, 4, "QQ1ABC", "2HB", false),
              QString("QQ1ABC      JN45YY 2HB 144M"));
    // A count of 3 limits the search to the first three lines, so JN45XX comes back.
    EXPECT_EQ(partecipanteDellaCategoria(c.l.partecipanti, 3, "QQ1ABC", "2HB", false),
              QString("QQ1ABC      JN45XX 2HB 144M"));
}

TEST(RicercheMese, QsoNelLocatoreEPresenze)
{
    ListeMese l;
    const auto totale = [](const QString& proprio, const QString& call, const QString& loc) {
        // The lambda dereferences the optional result, so these inputs must each give a line.
        return *rigaLibreriaTotale(proprio, call, loc, "2HB", "100");
    };
    l.libreria_totale = {totale("HB9AAA", "HB9ZZZ", "JN46AB"), totale("HB9BBB", "HB9ZZZ", "JN46AB"),
                         totale("HB9CCC", "HB9YYY", "JN46AB"), totale("DL1ABCDEF/PP", "HB9XXX", "JN46AB"),
                         totale("HB9AAA", "HB9WWW", "JN47CD")};
    l.numero_righe_libreria_copia = 5;
    EXPECT_EQ(rigaElenco(l.libreria_totale[0]), "JN46AB    HB9ZZZ      HB9AAA    ");
    // The examined station's own QSOs stay out, a twelve-character portable call as well.
    EXPECT_EQ(qsoNelLocatore(l, "DL1ABCDEF_PP", "JN46AB"),
              (QStringList{"JN46AB    HB9ZZZ      HB9AAA    ", "JN46AB    HB9ZZZ      HB9BBB    ",
                           "JN46AB    HB9YYY      HB9CCC    "}));
    // Both texts anywhere in the line, the owner's call included.
    EXPECT_EQ(qsoConCallEQuadrato(l, "DL", "JN46"), QStringList{"JN46AB    HB9XXX      DL1ABCDEF/"});
    // Only the JN47CD line has both texts.
    EXPECT_EQ(qsoConCallEQuadrato(l, "HB", "JN47").size(), 1);

    const QStringList elenco = {"JN46AB    HB9YYY      HB9CCC    ", "JN46AB    HB9ZZZ      HB9AAA    ",
                                "JN46AB    HB9ZZZ      HB9BBB    ", "JN46AB    HB9ZZZ      HB9DDD    "};
    const QStringList presenze = presenzeCall(elenco);
    // Adjacent lines with the same locator and call collapse into one line that gives their count.
    EXPECT_EQ(presenze, (QStringList{"JN46AB    HB9YYY      presenze 1", "JN46AB    HB9ZZZ      presenze 3"}));
    // Higher counts come first.
    EXPECT_EQ(ordinaPresenze(presenze),
              (QStringList{"JN46AB    HB9ZZZ      presenze 3", "JN46AB    HB9YYY      presenze 1"}));
    // A call whose QSOs give different locators is counted once per group of adjacent lines.
    EXPECT_EQ(presenzeCall({"JN46AB    HB9ZZZ      HB9AAA    ", "JN47CD    HB9WWW      HB9AAA    ",
                            "JN48EF    HB9ZZZ      HB9BBB    "}),
              (QStringList{"JN46AB    HB9ZZZ      presenze 1", "JN47CD    HB9WWW      presenze 1",
                           "JN48EF    HB9ZZZ      presenze 1"}));
    // An empty list gives an empty result.
    EXPECT_TRUE(presenzeCall({}).isEmpty());
}

TEST(RicercheMese, OrdineDelloScambioDellePresenze)
{
    // The exchange sort does not keep equal counts in list order.
    const QStringList righe = {"a presenze 1", "b presenze 3", "c presenze 2", "d presenze 2", "e presenze 3"};
    QStringList presenze;
    // Each line is the letter padded to 22 columns plus "presenze N", the same shape that
    // presenzeCall writes.
    for (const QString& r : righe) presenze << colonna(r.left(1), 22) + r.mid(2);
    QStringList attese;
    // Each letter indexes its own line: b and e (count 3), then d before c (count 2, the reverse
    // of the input), then a.
    for (const char* c : {"b", "e", "d", "c", "a"}) attese << presenze[QString(c).at(0).unicode() - 'a'];
    EXPECT_EQ(ordinaPresenze(presenze), attese);
}

TEST(RicercheMese, ArchivioEBibliotecaPerCallELocatore)
{
    Collezioni c;
    EXPECT_EQ(archivioCallSimili(c.l.archivio_call, "QR9ABC"),
              (QStringList{k12 + "QQ9ABC/P    JN46AA", k12 + "QQ1ABC      JN45AB", k12 + "QR7ABC      JN47CC"}));
    // A call shorter than four characters is taken whole.
    EXPECT_EQ(archivioCallSimili(c.l.archivio_call, "AB").size(), 5);
    // The JN45 archive entries come first and then the JN45 library lines, between a header and a
    // closing line; DL1ABC in JO31 and the empty slot are left out.
    EXPECT_EQ(stazioniNelQuadrato(c.l, "JN45"),
              (QStringList{QString(37, '-'), "            ricerca in  JN45", k12 + "QQ1ABC      JN45AB",
                           k12 + "QQ1ABC/P    JN45CD", k12 + "QQ1XA       JN45EE", biblioteca("QQ1ABC/P", "JN45AB").left(36),
                           biblioteca("QQ1XA", "JN45GG").left(36), "            ricerca terminata"}));

    const QStringList partecipanti = {"QQ1ABC      JN45XX 2HB 144M", "HB9ABC      JN47AA 2HB 144M"};
    const QString titolo = "       Partecipanti velk          ";
    // Each hit comes under its own separator and caption, so QQ1ABC is listed twice and HB9ABC,
    // which shares only "ABC", once.
    EXPECT_EQ(partecipantiSimili(partecipanti, "QQ1ABC"),
              (QStringList{k33, titolo, " " + partecipanti[0], k33, titolo, " " + partecipanti[0], k33, titolo,
                           " " + partecipanti[1]}));
}

}  // namespace
}  // namespace velk
