/*
 * Tests the monthly bonus ranking helpers: the option table and file names, loading a `.cla`
 * ranking, rewriting it, the save refusals, sorting with positions, the bonus flag of a file name
 * and the call lookup. `MeseBonus` supplies a contest folder whose ranking is `Trofeo_VELK/2HB/2HB
 * Classifica Mensile 144 marzo 2024.cla`. Each test writes lines there, calls the function, and
 * compares what comes back or what `m.dir.leggi` reads from disk. Station lines come from
 * `rigaControllata`, a checked line of a call with its points, or from `conTotale`, which adds the
 * month total.
 */
#include <gtest/gtest.h>

#include "contest/categorie.h"
#include "contest/nomi_file.h"
#include "contest/riga_classifica.h"
#include "mese_bonus.h"
#include "platform/files.h"
#include "scoring/bonus.h"
#include "scoring/classifica_bonus.h"

namespace velk {
namespace {

using test::MeseBonus;
using test::rigaControllata;

// A station line completed with `totale` as its month total.
QString conTotale(const QString& call, long long totale)
{
    // Only `.riga` of the result is kept, and the three empty arguments add no further bonus data.
    // `OrdinaESalva` writes this line whole but cuts the same line to 142 once `"  9"` is
    // appended, so the result is at most 142 characters.
    return calcolaBonus(rigaControllata(call, totale), {}, {}, {}).riga;
}

// Each option loads the category's monthly ranking, named as the rest of the program names it.
TEST(ClassificaBonus, OpzioniENomi)
{
    // The option table is one shared list and the test fixes its size, so adding or removing an
    // option breaks this assertion first.
    const auto& t = opzioniBonus();
    ASSERT_EQ(t.size(), 18u);
    const QString trofeo = QStringLiteral("/t");
    for (const OpzioneBonus& o : t) {
        // The name is built from the option prefix and the month. The category code is read back
        // from that name, and the monthly file path must be `trofeo/codice/nome`, so all three
        // functions have to agree for every option.
        const QString nome = nomeClassificaBonus(o.prefisso, QStringLiteral("MARZO 2024"));
        const QString codice = categoriaClassifica(nome);
        EXPECT_EQ(trofeo + QLatin1Char('/') + codice + QLatin1Char('/') + nome,
                  fileClassificaMensile(trofeo, codice, QStringLiteral("MARZO 2024")))
            << o.nome.toStdString();
        // None of the options may resolve to the 76H or 76E categories.
        EXPECT_NE(codice, QStringLiteral("76H"));
        EXPECT_NE(codice, QStringLiteral("76E"));
    }
    // Single entries are pinned by index, so reordering the table changes which option these lines
    // check.
    EXPECT_EQ(t[9].cornice, QStringLiteral("Classifica generale con punteggio come 1HB - 50 MHz"));
    EXPECT_EQ(t[13].nome, QStringLiteral("Option15"));
    // The `.org` copy sits directly in the trofeo folder rather than in the category subfolder,
    // with `.cla` replaced by `.org`.
    EXPECT_EQ(percorsoCopiaOrg(trofeo, QStringLiteral("2HB Classifica Mensile 144 marzo 2024.cla")),
              QStringLiteral("/t/2HB Classifica Mensile 144 marzo 2024.org"));
}

TEST(ClassificaBonus, Caricamento)
{
    // Blank lines are written between the stations to show that loading drops them while the
    // `.org` copy keeps them.
    MeseBonus m;
    const QString a = rigaControllata(QStringLiteral("HB9AAA"), 500);
    // A line from an earlier bonus run is shown at its checked width.
    const QString b = conTotale(QStringLiteral("HB9BBB"), 700);
    // The file holds `a`, a blank line, `b` and a blank line, after the header that
    // `scriviClassifica` supplies (`.org` shows the header first).
    m.scriviClassifica({a, QString(), b, QString()});
    const ClassificaBonus c = caricaClassificaBonus(m.ctx.prg.percorsi.cartella_trofeo, m.nomeClassifica());
    EXPECT_EQ(c.esito, ClassificaBonus::Esito::Caricata);
    // The loaded items are the header, `a` unchanged and `b` cut to 122 characters; the blank
    // lines are gone.
    EXPECT_EQ(c.voci, (QStringList{intestazioneCla(), a, b.left(122)}));
    // The copy of the ranking as it was, in the contest folder.
    EXPECT_EQ(m.dir.leggi(QStringLiteral("Trofeo_VELK/2HB Classifica Mensile 144 marzo 2024.org")),
              (QStringList{intestazioneCla(), a, QString(), b, QString()}));
}

TEST(ClassificaBonus, CaricamentoRifiutato)
{
    MeseBonus m;
    const QString trofeo = m.ctx.prg.percorsi.cartella_trofeo;
    // Nothing has been written yet, so the file does not exist.
    EXPECT_EQ(caricaClassificaBonus(trofeo, m.nomeClassifica()).esito, ClassificaBonus::Esito::FileMancante);

    // The header must stand on the first line.
    for (const QStringList& righe : {QStringList{QString(), intestazioneCla(), rigaControllata("HB9AAA", 5)},
                                     QStringList{QStringLiteral("Call"), rigaControllata("HB9AAA", 5)}}) {
        // The first list puts a blank line before a valid header, the second puts `"Call"` on the
        // first line. Both must be refused with no items.
        ASSERT_EQ(scriviRighe(m.classifica(), righe), 0);
        const ClassificaBonus c = caricaClassificaBonus(trofeo, m.nomeClassifica());
        EXPECT_EQ(c.esito, ClassificaBonus::Esito::IntestazioneNonValida);
        EXPECT_TRUE(c.voci.isEmpty());
    }

    // One unchecked station anywhere refuses the whole ranking, which stays shown.
    const QString non = test::rigaNonControllata(QStringLiteral("HB9CCC"), 300);
    m.scriviClassifica({rigaControllata("HB9AAA", 5), non, rigaControllata("HB9BBB", 4)});
    const ClassificaBonus c = caricaClassificaBonus(trofeo, m.nomeClassifica());
    EXPECT_EQ(c.esito, ClassificaBonus::Esito::ControlloNonTerminato);
    // Four items are the header plus the three stations, kept for display even though the ranking
    // is refused.
    EXPECT_EQ(c.voci.size(), 4);

    // A station line cut, or whose valid points hold a letter, refuses the ranking with no
    // item: its figures would be read from the wrong columns and sorted among the others. The
    // first such line is named; the ranking stays as it was.
    const QString buona = rigaControllata("HB9AAA", 5);
    QString lettera = rigaControllata("HB9BBB", 4);
    // Column 105 is index 104 and the valid-points field spans `mid(104, 10)`, indexes 104 to 113.
    // Index 110 falls inside it, so the letter lands in that field.
    lettera[110] = QLatin1Char('l');
    for (const auto& [storta, difetto] :
         {std::pair{buona.left(121), QStringLiteral("la riga è lunga 121 caratteri invece di 122 (142 con i bonus)")},
          std::pair{lettera, QStringLiteral("la colonna 105 (punti validi) non contiene un numero: \"") +
                                 lettera.mid(104, 10).trimmed() + QLatin1Char('"')}}) {
        m.scriviClassifica({buona, storta, rigaControllata("HB9CCC", 3)});
        QByteArray prima, dopo;
        leggiByte(m.classifica(), prima);
        const ClassificaBonus x = caricaClassificaBonus(trofeo, m.nomeClassifica());
        EXPECT_EQ(x.esito, ClassificaBonus::Esito::RigaNonValida);
        EXPECT_EQ(x.rigaNonValida, 3);
        EXPECT_EQ(x.difetto, difetto);
        EXPECT_TRUE(x.voci.isEmpty());
        // Comparing the raw bytes before and after shows the refused load leaves the file
        // untouched.
        leggiByte(m.classifica(), dopo);
        EXPECT_EQ(dopo, prima);
    }
}

TEST(ClassificaBonus, RiscritturaDopoOgniStazione)
{
    MeseBonus m;
    const QString header = intestazioneCla();
    const QString a = conTotale(QStringLiteral("HB9AAA"), 5) + QStringLiteral("  1");
    const QString b = rigaControllata(QStringLiteral("HB9BBB"), 7);
    // A return of 0 means the write succeeded.
    ASSERT_EQ(riscriviClassificaCaricata(m.classifica(), {header, a, b}), 0);
    // The header and `a` are written cut to 142, dropping the `"  1"` appended to `a`; `b` is
    // written as it is.
    EXPECT_EQ(m.dir.leggi(QStringLiteral("Trofeo_VELK/2HB/2HB Classifica Mensile 144 marzo 2024.cla")),
              (QStringList{header.left(142), a.left(142), b}));
}

TEST(ClassificaBonus, RifiutiDelSalvataggio)
{
    const QString h = intestazioneCla();
    const QString fatta = conTotale(QStringLiteral("HB9AAA"), 5);
    const QString da = rigaControllata(QStringLiteral("HB9BBB"), 5);
    const QString cr = QStringLiteral("\r");
    const QString nonCalcolati = QStringLiteral(" Hai caricato la classifica di banda, MA non hai calcolato i bonus.") +
                                 cr + QStringLiteral(" NON è possibile salvare se prima non conteggi i bonus");
    const QString nonTerminato = QStringLiteral(" NON HAI TERMINATO IL CALCOLO DEI BONUS.") + cr +
                                 QStringLiteral(" NON è possibile salvare se prima non termini i conteggi.");
    struct Caso {
        QStringList voci;
        const char* categoria;
        bool controllo, bonus;
        QString atteso;
    };
    // Trace of the fields: `controllo` true refuses until the checks end. Otherwise, on 2HB,
    // `bonus` true refuses with `nonCalcolati`. A line still without a total (`da`) refuses with
    // `nonTerminato` on 2HB and 57H. An empty list always asks for a ranking, and 1EC ignores both
    // `bonus` and lines without a total.
    const Caso casi[] = {
        {{h, fatta}, "2HB", true, true, QStringLiteral(" Devi terminare i controlli (Opz. 4 menu), prima di salvare")},
        {{h, fatta}, "2HB", false, true, nonCalcolati},
        {{h, da, fatta}, "2HB", false, false, nonTerminato},
        {{h, fatta, da}, "57H", false, false, nonTerminato},
        {{}, "2HB", false, false, QStringLiteral(" E'necessario caricare una classifica")},
        {{}, "1EC", false, true, QStringLiteral(" E'necessario caricare una classifica")},
        // 1EC takes no bonus: it is saved as loaded.
        {{h, da}, "1EC", false, true, {}},
        {{h, fatta}, "2HB", false, false, {}},
    };
    // An empty string means the save is allowed.
    for (const Caso& c : casi)
        EXPECT_EQ(rifiutoSalvataggioBonus(c.voci, QLatin1String(c.categoria), c.controllo, c.bonus), c.atteso)
            << c.categoria << c.voci.size();
}

// Totals 5, 5 and 7 in that order: 7, then the second 5, then the first; a line without a
// total sinks to the end.
TEST(ClassificaBonus, OrdinaESalva)
{
    MeseBonus m;
    const QString h = intestazioneCla();
    const QString a = conTotale(QStringLiteral("HB9AAA"), 5);
    const QString b = conTotale(QStringLiteral("HB9BBB"), 5) + QStringLiteral("  9");
    const QString c = conTotale(QStringLiteral("HB9CCC"), 7);
    const QString d = rigaControllata(QStringLiteral("HB9DDD"), 900);
    // The input order is header, `a` (5), `b` (5), `d` (no total), `c` (7).
    const SalvataggioBonus s = ordinaSalvaClassificaBonus({h, a, b, d, c}, QStringLiteral("2HB"), m.classifica());
    // `errore` is 0 on success.
    ASSERT_EQ(s.errore, 0);
    EXPECT_EQ(m.dir.leggi(QStringLiteral("Trofeo_VELK/2HB/2HB Classifica Mensile 144 marzo 2024.cla")),
              (QStringList{h.left(142), c, b.left(142), a, d}));
    // The returned items keep the header whole and append the new position `"  1"` to `"  4"` to
    // each station line.
    EXPECT_EQ(s.voci, (QStringList{h, c + QStringLiteral("  1"), b.left(142) + QStringLiteral("  2"),
                                   a + QStringLiteral("  3"), d + QStringLiteral("  4")}));

    // 1HB and 1EC show their lines without positions; equal totals keep their order.
    const SalvataggioBonus uno = ordinaSalvaClassificaBonus({h, a, c.left(122)}, QStringLiteral("1EC"), m.classifica());
    // For 1EC the items come back with no positions appended.
    EXPECT_EQ(uno.voci, (QStringList{h, a, c.left(122)}));

    // A ranking holding only its header is written back whole.
    ASSERT_EQ(ordinaSalvaClassificaBonus({h}, QStringLiteral("1EC"), m.classifica()).errore, 0);
    EXPECT_EQ(m.dir.leggi(QStringLiteral("Trofeo_VELK/2HB/2HB Classifica Mensile 144 marzo 2024.cla")), QStringList{h});

    // A ranking that cannot be written stays as it was.
    ASSERT_EQ(impostaSolaLettura(m.classifica(), true), 0);
    // With the file read-only, the save reports error 70.
    EXPECT_EQ(ordinaSalvaClassificaBonus({h, a}, QStringLiteral("2HB"), m.classifica()).errore, 70);
    // Write access is given back before reading, so the file can be checked and reused.
    impostaSolaLettura(m.classifica(), false);
    // The header-only content from the previous save is still there, so a failed save leaves the
    // file as it was.
    EXPECT_EQ(m.dir.leggi(QStringLiteral("Trofeo_VELK/2HB/2HB Classifica Mensile 144 marzo 2024.cla")), QStringList{h});
}

TEST(ClassificaBonus, FlagDelPassoBonus)
{
    const QString mese = QStringLiteral("MARZO 2024");
    // Each category code maps to the step flag of its ranking file. The 1HB to 4HB bands and 1EC
    // map to themselves, the H codes 23H, 57H, 10H, 24H and 47H all map to 5HB, and the other EC
    // codes map to an empty flag.
    const std::pair<const char*, const char*> casi[] = {
        {"1HB", "1HB"}, {"1EC", "1EC"}, {"2HB", "2HB"}, {"3HB", "3HB"}, {"4HB", "4HB"},
        {"23H", "5HB"}, {"57H", "5HB"}, {"10H", "5HB"}, {"24H", "5HB"}, {"47H", "5HB"},
        {"2EC", ""},    {"3EC", ""},    {"4EC", ""},    {"23E", ""},    {"47E", ""},
    };
    for (const auto& [codice, flag] : casi) {
        // `section('/', -1)` keeps only the file name, which is all `flagBonusClassifica`
        // receives.
        const QString nome = fileClassificaMensile(QStringLiteral("/t"), QLatin1String(codice), mese).section('/', -1);
        EXPECT_EQ(flagBonusClassifica(nome, mese), QLatin1String(flag)) << codice;
    }
    // A ranking of another month than `mese` gives no flag even for a category that has one.
    EXPECT_TRUE(flagBonusClassifica(QStringLiteral("2HB Classifica Mensile 144 aprile 2024.cla"), mese).isEmpty());
}

TEST(ClassificaBonus, RicercaDelCall)
{
    const QStringList voci = {intestazioneCla(), rigaControllata(QStringLiteral("HB9AAA"), 5),
                              rigaControllata(QStringLiteral("HB9BBB/P"), 4)};
    // The result is the index in `voci`, where the header sits at 0, so the first station is 1.
    EXPECT_EQ(rigaDelCall(voci, QStringLiteral("HB9BBB/P")), 2);
    EXPECT_EQ(rigaDelCall(voci, QStringLiteral("HB9AAA")), 1);
    // Only an exact match counts: a shorter prefix, a leading space, lower case, the text `"CALL"`
    // and an empty string all give 0. Index 0 is the header's and never names a station.
    for (const char* nulla : {"HB9", " HB9AAA", "hb9aaa", "CALL", ""})
        EXPECT_FALSE(rigaDelCall(voci, QLatin1String(nulla))) << nulla;
}

}  // namespace
}  // namespace velk
