// The labels over the maps as plain data: the buttons "L 1" to "L24" and the group commands,
// the bars, the drop of a dragged label, the foreign calls and the participants written into
// the labels, and the call label's buttons and bars.

#include <gtest/gtest.h>

#include "maps/etichette_mappa.h"

namespace velk {
namespace {

// Colour of a button whose label has just been hidden by its own click; at the start buttons 1 to
// 20 already have it, while 21 to 24 have an invalid QColor().
const QColor kNascosta(255, 128, 128);
// Colour of a button whose label its own click has just shown; "show all" uses a darker green,
// (0,128,0), instead.
const QColor kMostrata(0, 255, 0);

// Checks the starting layout of both windows. Dx2 and Dx1 differ in colours, heading texts, fonts
// and positions, so each window is checked with its own numbers.
TEST(EtichetteMappa, StatoIniziale)
{
    const EtichetteMappa dx2(MappaDx::Dx2);
    EXPECT_EQ(dx2.dx1[0].left, 5);
    EXPECT_EQ(dx2.dx1[10].top, 160);
    EXPECT_EQ(dx2.dx1[0].sfondo, QColor(0, 255, 0));
    EXPECT_EQ(dx2.dx1[11].testo, "Call ita");
    EXPECT_EQ(dx2.dx1[11].top, 500);
    EXPECT_EQ(dx2.dx1[23].testo, "Call dx");
    EXPECT_EQ(dx2.dx1[23].sfondo, QColor(255, 255, 128));
    // The right column's left edges are not all equal: each of labels 12 to 22 sits at 735 or 736
    // in Dx2, so the expected value is given label by label.
    const double sinistra2[11] = {735, 735, 735, 736, 735, 735, 736, 736, 736, 736, 736};
    for (int k = 0; k < 11; ++k) EXPECT_EQ(dx2.dx1[12 + k].left, sinistra2[k]) << k;
    for (int n = 0; n < 24; ++n) {
        EXPECT_FALSE(dx2.dx1[n].visibile);
        EXPECT_EQ(dx2.pulsanti[n], n < 20 ? kNascosta : QColor()) << n;
    }
    const EtichetteMappa dx1(MappaDx::Dx1);
    EXPECT_EQ(dx1.dx1[0].sfondo, QColor(128, 255, 128));
    EXPECT_EQ(dx1.dx1[11].testo, "Call HB");
    EXPECT_EQ(dx1.dx1[11].famiglia, "Verdana");
    EXPECT_EQ(dx1.dx1[11].top, 563);
    EXPECT_EQ(dx1.dx1[23].testo, "Call Dx");
    EXPECT_EQ(dx1.dx1[23].left, 730);
    // In Dx1 the first label of the right column starts at the top, at 4.
    EXPECT_EQ(dx1.dx1[12].top, 4);
    const double sinistra1[11] = {753, 753, 753, 753, 753, 752, 753, 753, 753, 753, 752};
    for (int k = 0; k < 11; ++k) EXPECT_EQ(dx1.dx1[12 + k].left, sinistra1[k]) << k;
}

// Which buttons write the DX call field into their label, on showing and on hiding.
TEST(EtichetteMappa, PulsantiL)
{
    // Buttons da to a, 1-based, and whether a click that shows or hides their label writes the DX
    // call field into it.
    struct Gruppo {
        int da, a;
        bool mostrando, nascondendo;
    };
    // Buttons 1 to 9 write on both clicks, 10 to 20 only when hiding, and 21 to 24 never.
    const Gruppo gruppi[] = {{1, 9, true, true}, {10, 20, false, true}, {21, 24, false, false}};
    for (const Gruppo& g : gruppi)
        for (int n = g.da; n <= g.a; ++n) {
            // A fresh object for each button, so every show and hide pair starts from the initial
            // state.
            EtichetteMappa e(MappaDx::Dx2);
            const QString prima = e.dx1[n - 1].testo;
            // The first click shows the hidden label; the call keeps its trailing spaces as given.
            e.Command_Click(n, QStringLiteral("HB9AAA      "));
            EXPECT_TRUE(e.dx1[n - 1].visibile) << n;
            EXPECT_EQ(e.pulsanti[n - 1], kMostrata) << n;
            EXPECT_EQ(e.dx1[n - 1].testo, g.mostrando ? QStringLiteral("HB9AAA      ") : prima) << n;
            e.Command_Click(n, QStringLiteral("DL1ZZZ"));
            EXPECT_FALSE(e.dx1[n - 1].visibile) << n;
            EXPECT_EQ(e.pulsanti[n - 1], kNascosta) << n;
            // When hiding does not write, the label keeps the text left by showing, or its initial
            // text if showing did not write either.
            EXPECT_EQ(e.dx1[n - 1].testo, g.nascondendo ? QStringLiteral("DL1ZZZ") : (g.mostrando ? "HB9AAA      " : prima))
                << n;
            // The other labels are untouched.
            for (int i = 0; i < 24; ++i) EXPECT_TRUE(i == n - 1 || !e.dx1[i].visibile) << i;
        }
    // "L12" writes the left heading.
    EtichetteMappa e(MappaDx::Dx2);
    // Button 12 is in the 10 to 20 group: the first click shows with nothing written, and the
    // second hides it and writes into label index 11, the heading.
    e.Command_Click(12, {});
    e.Command_Click(12, QStringLiteral("HB9BBB"));
    EXPECT_EQ(e.dx1[11].testo, "HB9BBB");
    // An empty DX list gives an empty caption.
    e.Command_Click(1, {});
    // Button 1 writes on showing, so an empty call leaves the label visible with an empty text.
    EXPECT_TRUE(e.dx1[0].visibile);
    EXPECT_EQ(e.dx1[0].testo, "");
}

TEST(EtichetteMappa, ComandiDiGruppo)
{
    EtichetteMappa e(MappaDx::Dx2);
    // "Show all" makes every label visible and paints every button (0,128,0).
    e.Visualizza_tutte_label_Click();
    for (int i = 0; i < 24; ++i) {
        EXPECT_TRUE(e.dx1[i].visibile);
        EXPECT_EQ(e.pulsanti[i], QColor(0, 128, 0));
    }
    // After "show all", a single click on button 3 hides its label and gives that button the
    // per-button hidden colour, not the group one.
    e.Command_Click(3, QStringLiteral("X"));
    EXPECT_FALSE(e.dx1[2].visibile);
    EXPECT_EQ(e.pulsanti[2], kNascosta);
    // "Hide all" paints every button plain red (255,0,0), not kNascosta.
    e.Nascondi_tutte_label_Click();
    for (int i = 0; i < 24; ++i) {
        EXPECT_FALSE(e.dx1[i].visibile);
        EXPECT_EQ(e.pulsanti[i], QColor(255, 0, 0));
    }
    // A later click on button 5 recolours only button 5; button 6 keeps the group red.
    e.Command_Click(5, {});
    EXPECT_EQ(e.pulsanti[4], kMostrata);
    EXPECT_EQ(e.pulsanti[5], QColor(255, 0, 0));

    // Left "rst" with the size bar at 10: all 24 labels to 7 points through the bar.
    e.dx1[3].left = 300;
    e.dx1[3].top = 77;
    e.dx1[15].punti = 12;
    // Expected afterwards: the size bar at 7 and every label at 7 points; label 3 is back at
    // (5,48) and heading 11 at top 500.
    e.Reset_label_SX_Click();
    EXPECT_EQ(e.valori[EtichetteMappa::VScroll2], 7);
    for (int i = 0; i < 24; ++i) EXPECT_EQ(e.dx1[i].punti, 7) << i;
    EXPECT_EQ(e.dx1[3].left, 5);
    EXPECT_EQ(e.dx1[3].top, 48);
    EXPECT_EQ(e.dx1[11].top, 500);
    // A second left "rst" changes only the left column.
    e.dx1[15].punti = 12;
    // VScroll2 is already at 7 here, and label 15 keeps the 12 points set just before.
    e.Reset_label_SX_Click();
    EXPECT_EQ(e.dx1[15].punti, 12);

    // Right "rst" in the first window: the column to 735, the heading to 500.
    EtichetteMappa p(MappaDx::Dx1);
    // In Dx1 the right column goes from 752 or 753 to 735. Its tops step by 16 from 0, so label 22
    // lands at (22-12)*16 = 160. Label 23 goes to 500 and HScroll1 follows to 735, while heading
    // 11 keeps its own 563.
    p.Reset_label_DX_Click();
    for (int i = 12; i <= 23; ++i) EXPECT_EQ(p.dx1[i].left, 735) << i;
    EXPECT_EQ(p.dx1[12].top, 0);
    EXPECT_EQ(p.dx1[22].top, 160);
    EXPECT_EQ(p.dx1[23].top, 500);
    EXPECT_EQ(p.valori[EtichetteMappa::HScroll1], 735);
    EXPECT_EQ(p.dx1[11].top, 563);

    // "T sx", "T dx", then "Reset col label".
    for (MappaDx f : {MappaDx::Dx2, MappaDx::Dx1}) {
        EtichetteMappa c(f);
        // A copy of label 23 taken before the transparency commands, to show they leave its
        // background alone.
        const EtichettaMappa testa = c.dx1[23];
        c.trasparente_SX_Click();
        c.Trasparente_dx_Click();
        EXPECT_TRUE(c.dx1[0].trasparente);
        // "T dx" makes the right column transparent with black text; labels 23 and 11 are left
        // opaque.
        EXPECT_EQ(c.dx1[22].colore_testo, QColor(0, 0, 0));
        EXPECT_FALSE(c.dx1[23].trasparente);
        EXPECT_EQ(c.dx1[23].sfondo, testa.sfondo);
        EXPECT_FALSE(c.dx1[11].trasparente);
        // "Reset col label" makes the left column opaque green with blue text and the right column
        // red with white text; label 23 keeps its background.
        c.resetta_sfondo_label_Click();
        for (int i = 0; i <= 10; ++i) {
            EXPECT_FALSE(c.dx1[i].trasparente);
            EXPECT_EQ(c.dx1[i].sfondo, QColor(128, 255, 128));
            EXPECT_EQ(c.dx1[i].colore_testo, QColor(0, 0, 255));
        }
        for (int i = 12; i <= 22; ++i) {
            EXPECT_EQ(c.dx1[i].sfondo, QColor(255, 0, 0));
            EXPECT_EQ(c.dx1[i].colore_testo, QColor(255, 255, 255));
        }
        EXPECT_EQ(c.dx1[23].sfondo, testa.sfondo);
    }
}

TEST(EtichetteMappa, Barre)
{
    EtichetteMappa e(MappaDx::Dx2);
    e.dx1[2].top = 333;
    e.dx1[2].left = 400;
    e.dx1[4].visibile = false;
    // HScroll3 moves labels 0 to 11 to left 0, hidden label 4 included, without touching tops or
    // visibility. It returns true because the value changed, and label 12 in the right column
    // stays at 735.
    EXPECT_TRUE(e.impostaBarra(EtichetteMappa::HScroll3, 0));
    for (int i = 0; i <= 11; ++i) EXPECT_EQ(e.dx1[i].left, 0) << i;
    EXPECT_EQ(e.dx1[2].top, 333);
    EXPECT_FALSE(e.dx1[4].visibile);
    EXPECT_EQ(e.dx1[12].left, 735);
    // The same value again raises nothing.
    e.dx1[0].left = 50;
    // Setting the bar to the value it already has returns false and does not reapply it, so the 50
    // put by hand stays.
    EXPECT_FALSE(e.impostaBarra(EtichetteMappa::HScroll3, 0));
    EXPECT_EQ(e.dx1[0].left, 50);

    const QString prima = e.dx1[0].testo;
    // Left background bar at 8 gives grey to labels 0 to 10 only; heading 11 keeps its own blue,
    // and the texts do not change.
    EXPECT_TRUE(e.impostaBarra(EtichetteMappa::VScrol_sfo_label_sx, 8));
    for (int i = 0; i <= 10; ++i) EXPECT_EQ(e.dx1[i].sfondo, QColor(128, 128, 128)) << i;
    EXPECT_EQ(e.dx1[11].sfondo, QColor(0, 0, 192));
    EXPECT_EQ(e.dx1[12].sfondo, QColor(255, 0, 0));
    EXPECT_EQ(e.dx1[0].testo, prima);

    // Right background bar at 12 gives red to labels 12 to 22; label 23 keeps its yellow.
    e.impostaBarra(EtichetteMappa::VScrol_sfo_label_dx, 12);
    for (int i = 12; i <= 22; ++i) EXPECT_EQ(e.dx1[i].sfondo, QColor(255, 0, 0)) << i;
    EXPECT_EQ(e.dx1[23].sfondo, QColor(255, 255, 128));
    // Right text colour bar at 14 gives yellow to label 22; label 23 keeps black.
    e.impostaBarra(EtichetteMappa::VScrol_col_car_label_dx, 14);
    EXPECT_EQ(e.dx1[22].colore_testo, QColor(255, 255, 0));
    EXPECT_EQ(e.dx1[23].colore_testo, QColor(0, 0, 0));
    e.impostaBarra(EtichetteMappa::VScrol_col_car_label_sx, 1);
    EXPECT_EQ(e.dx1[10].colore_testo, QColor(0, 0, 128));

    // The size bar sets all 24 labels, both headings included, to 36 points.
    e.impostaBarra(EtichetteMappa::VScroll2, 36);
    for (int i = 0; i < 24; ++i) EXPECT_EQ(e.dx1[i].punti, 36);
    // A transparent column stays transparent.
    e.trasparente_SX_Click();
    e.impostaBarra(EtichetteMappa::VScrol_sfo_label_sx, 3);
    EXPECT_TRUE(e.dx1[0].trasparente);
    // Values outside the range are taken at the range's end.
    e.impostaBarra(EtichetteMappa::VScroll2, 99);
    EXPECT_EQ(e.valori[EtichetteMappa::VScroll2], 36);
}

TEST(EtichetteMappa, Rilascio)
{
    // The label's centre goes to the pointer: (100 - 60/2, 50 - 13/2) = (70, 43.5). With the
    // pointer at (10,10) the result is (-20, 3.5), a position off the picture that is kept as it
    // is.
    EXPECT_EQ(centroAlPuntatore({100, 50}, {60, 13}), QPointF(70, 43.5));
    EXPECT_EQ(centroAlPuntatore({10, 10}, {60, 13}), QPointF(-20, 3.5));
    EtichetteMappa e(MappaDx::Dx2);
    // Dropping label index 7 also shows it.
    e.rilascia(7, {100, 50}, {60, 13});
    EXPECT_TRUE(e.dx1[7].visibile);
    EXPECT_EQ(e.dx1[7].left, 70);
    EXPECT_EQ(e.dx1[7].top, 43.5);
}

TEST(EtichetteMappa, CampoCallDx)
{
    // The expected field is the 12 characters after the first 8, trailing spaces kept; a line that
    // ends earlier gives what is left, and a line of 4 characters gives an empty field.
    EXPECT_EQ(campoCallDx(QStringLiteral(" 9122HB HB9AAA      DL1ZZZ")), "HB9AAA      ");
    EXPECT_EQ(campoCallDx(QStringLiteral(" 9122HB HB9AB")), "HB9AB");
    EXPECT_EQ(campoCallDx(QStringLiteral("1234")), "");
}

// n lines, each a call "DL01XX" to "DLnnXX" padded to 12 characters and followed by "x".
QStringList calls(int n)
{
    QStringList v;
    for (int k = 1; k <= n; ++k) v << QStringLiteral("DL%1XX").arg(k, 2, 10, QLatin1Char('0')).leftJustified(12) + "x";
    return v;
}

TEST(EtichetteMappa, CallEsteri)
{
    struct Caso {
        int n;
        int ultimaScritta;  // index of the last label written, -1 none
    };
    // The expected written labels exclude both headings. With 15 calls that is labels 0 to 10 and
    // 12 to 15. With 30 calls only 22 labels can take one, 0 to 10 and 12 to 22, so the rest are
    // not shown.
    for (const Caso& c : {Caso{0, -1}, Caso{3, 2}, Caso{15, 15}, Caso{30, 22}}) {
        EtichetteMappa e(MappaDx::Dx2);
        const EtichetteMappa prima(MappaDx::Dx2);
        e.scriviEsteri(callEsteriDistinti(calls(c.n)));
        for (int i = 0; i < 24; ++i) {
            const bool scritta = i != 11 && i != 23 && i <= c.ultimaScritta;
            // The call number skips heading 11, so label 12 shows the 12th call, DL12XX. The
            // expected text is the bare call without padding or the trailing "x".
            const int k = i <= 10 ? i : i - 1;
            EXPECT_EQ(e.dx1[i].testo, scritta ? QStringLiteral("DL%1XX").arg(k + 1, 2, 10, QLatin1Char('0')) : prima.dx1[i].testo)
                << c.n << " " << i;
            // The left column turns white on red even with no calls, while the right column's
            // backgrounds stay as they were.
            if (i <= 10) {
                EXPECT_EQ(e.dx1[i].colore_testo, QColor(255, 255, 255));
                EXPECT_EQ(e.dx1[i].sfondo, QColor(255, 0, 0));
            } else {
                EXPECT_EQ(e.dx1[i].sfondo, prima.dx1[i].sfondo);
            }
        }
    }
    // A call repeated on consecutive lines is shown once, the first pair included.
    EXPECT_EQ(callEsteriDistinti({"DL1AAA", "DL1AAA", "F5BBB", "F5BBB", "DL1AAA"}),
              QStringList({"DL1AAA", "F5BBB", "DL1AAA"}));
}

TEST(EtichetteMappa, PartecipantiNelleEtichette)
{
    QStringList righe;
    for (int k = 0; k < 30; ++k)
        righe << QStringLiteral("HB9A%1").arg(k, 2, 10, QLatin1Char('0')).leftJustified(12) + "JN47AA 3HB 432M";
    // Band text elsewhere in the line does not count: only the band field.
    righe.insert(1, QStringLiteral("HB432X      JN47AA 2HB 144M"));
    EtichetteMappa e(MappaDx::Dx1);
    // All 24 labels are written, the headings 11 and 23 included, in line order. The inserted 144
    // line is skipped, so label 1 gets HB9A01.
    EXPECT_EQ(e.scriviPartecipanti(righe, QStringLiteral("432")), 24);
    EXPECT_EQ(e.dx1[0].testo, "HB9A00");
    EXPECT_EQ(e.dx1[1].testo, "HB9A01");
    EXPECT_EQ(e.dx1[11].testo, "HB9A11");
    EXPECT_EQ(e.dx1[23].testo, "HB9A23");
    EtichetteMappa f(MappaDx::Dx1);
    // With an empty band no line matches and nothing is written.
    EXPECT_EQ(f.scriviPartecipanti(righe, {}), 0);
}

TEST(EtichettaCall, PulsantiEBarre)
{
    EtichettaCall c(MappaDx::Dx2);
    EXPECT_FALSE(c.etichetta.visibile);
    EXPECT_EQ(c.didascalia_no_label, "No label");
    EXPECT_EQ(c.etichetta.left, 382);
    // Showing returns true and turns the caption to "SI label" on green. The next click returns
    // false with "NO label" on pink, in capitals unlike the initial "No label".
    EXPECT_TRUE(c.no_label_Click(0));
    EXPECT_TRUE(c.etichetta.visibile);
    EXPECT_EQ(c.didascalia_no_label, "SI label");
    EXPECT_EQ(c.sfondo_no_label, QColor(128, 255, 128));
    EXPECT_FALSE(c.no_label_Click(0));
    EXPECT_EQ(c.didascalia_no_label, "NO label");
    EXPECT_EQ(c.sfondo_no_label, QColor(255, 128, 128));
    // No leader line while the label holds a typed text.
    EXPECT_FALSE(c.no_label_Click(1));

    // "Reset col." right after opening.
    EtichettaCall r(MappaDx::Dx2);
    // "Reset col." gives 14 points, blue text and a pale yellow background.
    r.Reset_col_nomecall_Click();
    EXPECT_EQ(r.etichetta.punti, 14);
    EXPECT_EQ(r.etichetta.colore_testo, QColor(0, 0, 255));
    EXPECT_EQ(r.etichetta.sfondo, QColor(255, 255, 192));

    r.impostaBarra(EtichettaCall::VScrol_sfo_nomecall, 14);
    EXPECT_EQ(r.etichetta.sfondo, QColor(255, 255, 0));
    r.impostaBarra(EtichettaCall::VSscol_col_car_nomecall, 0);
    EXPECT_EQ(r.etichetta.colore_testo, QColor(0, 0, 0));
    // VScroll1 at 1000 stops the label's top at 500 in Dx2; in Dx1 the same value gives 661.
    r.impostaBarra(EtichettaCall::VScroll1, 1000);
    EXPECT_EQ(r.etichetta.top, 500);
    EtichettaCall p(MappaDx::Dx1);
    p.impostaBarra(EtichettaCall::VScroll1, 1000);
    EXPECT_EQ(p.etichetta.top, 661);
}

TEST(EtichettaCall, ScriviEResetPos)
{
    struct Caso {
        // A text, the empty one included, is written and shows the label; std::nullopt and "*"
        // leave the label as it was.
        std::optional<QString> risposta;
        bool scritta;
    };
    for (const Caso& c : {Caso{QStringLiteral("VeLK  GENNAIO 2026"), true}, Caso{QString(), true}, Caso{std::nullopt, false},
                          Caso{QStringLiteral("*"), false}}) {
        EtichettaCall e(MappaDx::Dx2);
        e.rilascia({100.5, 50}, {60, 13});  // at (70.5, 43.5)
        e.etichetta.visibile = false;
        int scrivi = 0;
        // scrivi is set to 1 when the text is written, to 0 otherwise.
        e.scrivi_label(c.risposta, scrivi);
        EXPECT_EQ(scrivi, c.scritta ? 1 : 0);
        EXPECT_EQ(e.etichetta.visibile, c.scritta);
        if (!c.scritta) {
            EXPECT_EQ(e.etichetta.testo, "HB9XXX");
            EXPECT_EQ(e.etichetta.left, 70.5);
            continue;
        }
        EXPECT_EQ(e.etichetta.testo, *c.risposta);
        // The bars take the position to the nearest integer, a half to the even one.
        EXPECT_EQ(e.valori[EtichettaCall::HScroll2], 70);
        // For example 70.5 goes to 70 and 43.5 to 44, both even.
        EXPECT_EQ(e.valori[EtichettaCall::VScroll1], 44);
        EXPECT_EQ(e.etichetta.left, 70);
        EXPECT_EQ(e.etichetta.top, 44);
    }
    // A position beyond a bar's range: the bar goes to its nearest end and moves the label.
    EtichettaCall f(MappaDx::Dx2);
    // Dropped at (-20, 3.5): HScroll2 stops at 0 and moves the label there; the top 3.5 rounds to
    // the even 4.
    f.rilascia({10, 10}, {60, 13});
    int scrivi = 0;
    f.scrivi_label(QStringLiteral("X"), scrivi);
    EXPECT_EQ(f.valori[EtichettaCall::HScroll2], 0);
    EXPECT_EQ(f.etichetta.left, 0);
    EXPECT_EQ(f.etichetta.top, 4);

    // "Reset pos" with the label hidden: it stays hidden, at the start place, automatic.
    for (MappaDx w : {MappaDx::Dx2, MappaDx::Dx1}) {
        EtichettaCall r(w);
        r.rilascia({300, 300}, {60, 13});
        r.etichetta.visibile = false;
        r.impostaBarra(EtichettaCall::VSscol_col_car_nomecall, 3);
        int s = 1;
        // "Reset pos" clears s, keeps the label hidden, puts it at its window's start place and
        // resets its colours. The text colour bar goes back from 3 to 9.
        r.res_pos_label_Click(s);
        EXPECT_EQ(s, 0);
        EXPECT_FALSE(r.etichetta.visibile);
        EXPECT_EQ(r.etichetta.left, w == MappaDx::Dx2 ? 200 : 376);
        EXPECT_EQ(r.etichetta.top, w == MappaDx::Dx2 ? 448 : 480);
        EXPECT_EQ(r.etichetta.punti, 14);
        EXPECT_EQ(r.etichetta.colore_testo, QColor(0, 0, 255));
        EXPECT_EQ(r.etichetta.sfondo, QColor(255, 255, 192));
        EXPECT_EQ(r.valori[EtichettaCall::VSscol_col_car_nomecall], 9);
    }
    // The expected text keeps "VeLK" from the first argument, drops "Trofeo", and joins the second
    // text after three spaces.
    EXPECT_EQ(EtichettaCall::testoProposto(QStringLiteral("VeLK Trofeo"), QStringLiteral("GENNAIO 2026")),
              "VeLK   GENNAIO 2026");
}

}  // namespace
}  // namespace velk
