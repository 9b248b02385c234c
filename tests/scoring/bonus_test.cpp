#include <gtest/gtest.h>

#include "contest/lista_errori.h"
#include "contest/riga_classifica.h"
#include "contest/righe_librerie.h"
#include "log_edi.h"
#include "platform/files.h"
#include "mese_bonus.h"
#include "scoring/bonus.h"

namespace velk {
namespace {

using test::q;
using test::rigaControllata;
using test::rigaErrore;

const QString kRiga = rigaControllata(QStringLiteral("HB9ZZZ"), 12345);

EsitoBonus calcola(const std::vector<QsoBonus>& qso, const QSet<QString>& errati = {}, OpzioniBonus o = {})
{
    return calcolaBonus(kRiga, qso, errati, o);
}

// The eight bonus squares, each earned once by its first home QSO; a repeated square, a
// plain square, a foreign QSO and a locator in lower case earn nothing.
TEST(Bonus, QuadratiBonus)
{
    std::vector<QsoBonus> qso;
    for (const QString& s : kQuadratiBonus)
        qso.push_back(q(QStringLiteral("HB9A") + s.right(2), s + QStringLiteral("AA")));
    qso.push_back(q(QStringLiteral("HE3BBB"), QStringLiteral("JN47CC")));
    qso.push_back(q(QStringLiteral("HB9CCC"), QStringLiteral("JN44AA")));
    qso.push_back(q(QStringLiteral("DL1ABC"), QStringLiteral("JN37AA")));
    qso.push_back(q(QStringLiteral("HB9DDD"), QStringLiteral("jn57aa")));
    const EsitoBonus e = calcola(qso);
    EXPECT_EQ(e.numero_bonus_squares, 8);
    EXPECT_EQ(e.lista_bonus_squares,
              QStringLiteral("JN26 (hb9a26-ZH)   JN35 (hb9a35-ZH)   JN36 (hb9a36-ZH)   JN37 (hb9a37-ZH)   "
                             "JN45 (hb9a45-ZH)   JN46 (hb9a46-ZH)   JN47 (hb9a47-ZH)   JN56 (hb9a56-ZH)   "));
    EXPECT_EQ(e.numero_squares_validi, 10);
    EXPECT_EQ(e.lista_squares_validi, QStringLiteral("JN26-JN35-JN36-JN37-JN45-JN46-JN47-JN56-JN44-jn57-"));
    EXPECT_EQ(e.numero_bonus, 8);
    EXPECT_EQ(e.punti_bonus, 2000);
    EXPECT_EQ(e.totale_mese, 14345);
}

// Each bonus canton goes to its first home QSO, and earns only when that QSO's square counts.
TEST(Bonus, CantoniBonus)
{
    const EsitoBonus e = calcola({
        q("DL1ABC", "JN58AA", "TI"),  // foreign: takes nothing
        q("HB9AAA", "JN44AA", "VS"),
        q("HB9BBB", "JN44BB", "UR"),  // its square is counted already: UR taken without points
        q("HB9CCC", "JN48AA", "UR"),  // UR is gone
        q("HB9DDD", "JN49AA", "TI"),
        q("HB9EEE", "JN57AA", "GR"),
        q("HB9FFF", "JN58BB", "VS"),
        q("HB9GGG", "JN59AA", "gr"),
        q("HB9HHH", "JN591A", "GR"),
    });
    EXPECT_EQ(e.numero_bonus_cantoni, 3);
    EXPECT_EQ(e.lista_bonus_cantoni, QStringLiteral("JN44 (hb9aaa-VS)   JN49 (hb9ddd-TI)   JN57 (hb9eee-GR)   "));
    EXPECT_EQ(e.punti_bonus, 750);
    EXPECT_EQ(e.numero_bonus_squares + e.numero_bonus_1000, 0);
}

// The pairs: JN56 with GR, JN35 with VS, on the QSO that keeps the square.
TEST(Bonus, CoppieQuadratoCantone)
{
    const EsitoBonus tutte = calcola({q("HB9AAA", "JN56AA", "GR"), q("HB9BBB", "JN35AA", "VS")});
    EXPECT_EQ(tutte.numero_bonus_1000, 2);
    EXPECT_EQ(tutte.lista_bonus_1000, QStringLiteral("JN56 (hb9aaa-GR)   JN35 (hb9bbb-VS)   "));
    // Each QSO earns its square, its canton and its pair.
    EXPECT_EQ(tutte.punti_bonus, 2 * (250 + 250 + 1000));
    EXPECT_EQ(tutte.numero_bonus, 6);

    // The square's first QSO carries another canton: the later GR QSO is blocked, yet it
    // takes GR.
    const EsitoBonus bloccata = calcola({q("HB9AAA", "JN56AA", "ZH"), q("HB9BBB", "JN56BB", "GR"),
                                         q("HB9CCC", "JN44AA", "GR"), q("HB9DDD", "JN35AA", "GR")});
    EXPECT_EQ(bloccata.numero_bonus_1000, 0);
    EXPECT_EQ(bloccata.numero_bonus_cantoni, 0);
    EXPECT_EQ(bloccata.numero_bonus_squares, 2);
}

// A QSO whose locator has six characters but no locator syntax keeps its square from a
// later QSO and earns nothing; a QSO the error list drops leaves it to the next one.
TEST(Bonus, QuadratiBloccati)
{
    const EsitoBonus sintassi =
        calcola({q("HB9AAA", "JN47Z9"), q("HB9BBB", "JN47AB"), q("HB9CCC", ""), q("HB9DDD", "JN4"), q("HB9EEE", "")});
    EXPECT_EQ(sintassi.numero_squares_validi, 0);
    EXPECT_EQ(sintassi.numero_bonus_squares, 0);

    const EsitoBonus errore =
        calcola({q("HB9AAA", "JN47AA"), q("HB9BBB", "JN47BB"), q("HB9AAA", "JN36AA")}, {QStringLiteral("HB9AAA")});
    EXPECT_EQ(errore.lista_squares_validi, QStringLiteral("JN47-"));
    EXPECT_EQ(errore.lista_bonus_squares, QStringLiteral("JN47 (hb9bbb-ZH)   "));
    // Both QSOs with the listed call go; only the square worked once is listed as lost.
    EXPECT_EQ(errore.numero_squares_errore, 1);
    EXPECT_EQ(errore.errore_sqr, QStringLiteral(" JN36"));
    EXPECT_EQ(errore.list2,
              (QStringList{QStringLiteral("JN47AA HB9AAA-0-si-2- 0"), QStringLiteral("JN36AA HB9AAA-0-si-0- 0")}));

    // Without the option the same list drops nothing.
    OpzioniBonus senza;
    senza.errori = false;
    const EsitoBonus tenuto = calcola({q("HB9AAA", "JN47AA"), q("HB9BBB", "JN47BB"), q("HB9AAA", "JN36AA")},
                                      {QStringLiteral("HB9AAA")}, senza);
    EXPECT_EQ(tenuto.lista_squares_validi, QStringLiteral("JN47-JN36-"));
    EXPECT_EQ(tenuto.lista_bonus_squares, QStringLiteral("JN47 (hb9aaa-ZH)   JN36 (hb9aaa-ZH)   "));
    EXPECT_TRUE(tenuto.errore_sqr.isEmpty());
}

// The error list drops a home QSO only: a foreign call listed in it keeps its square.
TEST(Bonus, SquaresEsteri)
{
    // A foreign prefix before a home call is foreign; a home call with a suffix is home.
    const EsitoBonus e =
        calcola({q("DL1ABC", "JN48AA"), q("OE1XYZ", "JN48BB"), q("F1AAA", "JN18A"), q("HB9AAA", "JN58AA"),
                 q("OK1AAA", "JN58BB"), q("I1ABC", "JN45AA"), q("F/HB9ABC", "JN26AA"), q("HB9XYZ/P", "JN36AA")},
                {QStringLiteral("I1ABC")});
    EXPECT_EQ(e.numero_squares_esteri, 4);
    EXPECT_EQ(e.lista_squares_esteri,
              QStringLiteral("JN48 (dl1abc)   JN58 (ok1aaa)   JN45 (i1abc)   JN26 (f/hb9abc)   "));
    EXPECT_EQ(e.numero_squares_validi, 2);
    EXPECT_EQ(e.lista_bonus_squares, QStringLiteral("JN36 (hb9xyz/p-ZH)   "));
}

// The control lines of the QSOs, the scratch lines of their squares and, with the error
// option, the bonus candidates appended.
TEST(Bonus, RigheDiControllo)
{
    const EsitoBonus e = calcola({q("HB9AAA", "JN47AA", "VS"), q("HB9BBB", "JN47BB"), q("DL1ABC", "JO40AA")},
                                 {QStringLiteral("HB9BBB")});
    const QStringList tutte = {QStringLiteral("JN47AA HB9AAA-1-no-2- 1"), QStringLiteral("JN47BB HB9BBB-0-si-2- 0"),
                               QStringLiteral("JO40AA DL1ABC-1-no-0- 1")};
    EXPECT_EQ(e.list1, tutte);
    EXPECT_EQ(e.list2, (QStringList{tutte[1], tutte[0]}));
    EXPECT_EQ(e.list3, (tutte + QStringList{tutte[0], tutte[1]}));
    EXPECT_EQ(e.squares_temp,
              (QStringList{QStringLiteral("JN47 2"), QStringLiteral("JN47 2"), QStringLiteral("JO40 0")}));
}

// The completed line, whole: the checked columns as they were, then the month total, the
// number of bonuses, a blank and the bonus points.
TEST(Bonus, RigaCompletaDi142Caratteri)
{
    const QString tre = calcola({q("HB9AAA", "JN26AA"), q("HB9BBB", "JN36AA"), q("HB9CCC", "JN46AA")}).riga;
    EXPECT_EQ(tre, kRiga + QStringLiteral("     13095  3    750"));
    EXPECT_EQ(tre.size(), 142);

    const EsitoBonus nessuno = calcola({});
    EXPECT_EQ(nessuno.riga, kRiga + QStringLiteral("     12345  0      0"));
    EXPECT_EQ(nessuno.punti_validi, 12345);
    EXPECT_EQ(nessuno.numero_squares_validi + nessuno.numero_squares_esteri, 0);

    // A computed line computed again: its bonus columns are made anew.
    OpzioniBonus niente{true, false, false, false};
    EXPECT_EQ(calcolaBonus(tre, {q("HB9AAA", "JN26AA")}, {}, niente).riga,
              kRiga + QStringLiteral("     12345  0      0"));

    // The lines the insertion wrote keep their first 122 characters to the letter.
    QStringList inseriti;
    ASSERT_EQ(
        leggiRighe(
            test::dati(QStringLiteral("insertion/categoria_2HB/attesi/2HB Classifica Mensile 144 ottobre 2024.cla")),
            inseriti),
        0);
    for (const QString& r : inseriti.mid(1)) EXPECT_EQ(calcolaBonus(r, {}, {}, {}).riga.left(122), r);

    // A final score of seven digits keeps them all.
    const QString grande = rigaControllata(QStringLiteral("HB9ZZZ"), 1234567);
    EXPECT_EQ(calcolaBonus(grande, {q("HB9AAA", "JN26AA")}, {}, {}).totale_mese, 1234817);
}

// A log of any length is computed: the original's 500-QSO tables are gone.
TEST(Bonus, LogLungo)
{
    std::vector<QsoBonus> qso;
    for (int i = 0; i < 3000; ++i)
        qso.push_back(
            q(QStringLiteral("HB9%1").arg(i), QStringLiteral("JN%1AA").arg(i % 100, 2, 10, QLatin1Char('0'))));
    const EsitoBonus e = calcola(qso);
    EXPECT_EQ(e.numero_squares_validi, 100);
    EXPECT_EQ(e.numero_bonus_squares, 8);
    EXPECT_EQ(e.list1.size(), 3000);
    EXPECT_EQ(e.squares_temp.first(), QStringLiteral("JN00 30"));
}

TEST(Bonus, QsoDallaSommaQso)
{
    const QString riga = rigaSommaQso(
        test::qso(QStringLiteral("HB9ABC/P"), QStringLiteral("JN47AB"), QStringLiteral("1"), QStringLiteral("VS")),
        QStringLiteral("2HB"), QStringLiteral("JN36BK"), QStringLiteral("HB9ZZZ/P"));
    EXPECT_EQ(proprietarioSommaQso(riga), QStringLiteral("HB9ZZZ/P"));
    const std::optional<QsoBonus> x = qsoDaSommaQso(riga);
    ASSERT_TRUE(x);
    EXPECT_EQ(x->call, QStringLiteral("HB9ABC/P"));
    EXPECT_EQ(x->locatore, QStringLiteral("JN47AB"));
    EXPECT_EQ(x->scambio, QStringLiteral("VS"));

    const std::optional<QsoBonus> vuoto =
        qsoDaSommaQso(test::qso(QStringLiteral("HB9ABCDEFGHIJK"), QStringLiteral("JN47ABCDEF")));
    ASSERT_TRUE(vuoto);
    EXPECT_EQ(vuoto->call, QStringLiteral("HB9ABCDEFGHI"));
    EXPECT_EQ(vuoto->locatore, QStringLiteral("JN47ABCD"));
    EXPECT_EQ(vuoto->scambio, QStringLiteral("--"));
    EXPECT_FALSE(qsoDaSommaQso(QStringLiteral("240305;1805;HB9ABC;1;59")));
}

// Only lines with a corrected value name a dropped call; a line that ends before the
// corrected value counts as having one.
TEST(Bonus, CallDellaListaErrori)
{
    DatiIntestazioneErrori d;
    d.call_stazione = QStringLiteral("HB9ZZZ");
    const QStringList righe =
        intestazioneErrori(d) + QStringList{rigaErrore(QStringLiteral("HB9AAA"), QStringLiteral("JN47AB")),
                                            rigaErrore(QStringLiteral("HB9BBB"), QString()),
                                            QStringLiteral("      2HB9CCC      12")};
    const QSet<QString> calls = callConCorrezione(righe);
    EXPECT_TRUE(calls.contains(QStringLiteral("HB9AAA")));
    EXPECT_FALSE(calls.contains(QStringLiteral("HB9BBB")));
    EXPECT_TRUE(calls.contains(QStringLiteral("HB9CCC")));
}

}  // namespace
}  // namespace velk
