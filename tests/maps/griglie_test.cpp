/*
 * Tests for the grid drawers of Maps 4 and 8: each call adds lines to a `Disegno`, and the tests
 * compare its item list, or that list's text form, with fixed coordinates and colours. The three
 * flags read, in order, as: the grid's own map chosen, "Locator", "Field".
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "maps/disegno.h"
#include "maps/griglie.h"

namespace velk {
namespace {

// Splits the drawing's text form into one string per item; `SkipEmptyParts` keeps a trailing
// newline from adding an empty entry.
QStringList righe(const Disegno& d)
{
    return d.descrizione().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Nothing unless the grid's own map is chosen.
TEST(Griglie, SoloSullaPropriaMappa)
{
    Disegno d;
    // The first flag false draws nothing, even with both grids asked for.
    griglia_locatori_mappa4(d, false, true, true);
    griglia_locatori_mappa8(d, false, true, true);
    EXPECT_TRUE(d.elementi().empty());
    // The map chosen but neither grid asked for also draws nothing.
    griglia_locatori_mappa4(d, true, false, false);
    griglia_locatori_mappa8(d, true, false, false);
    EXPECT_TRUE(d.elementi().empty());
}

// "Field" alone: the square boundaries, each edge of Map 4 twice one pixel apart, in the
// drawing's current width.
TEST(Griglie, SoloConfini)
{
    Disegno d;
    // Width 2 is set before drawing, so every expected line carries width=2.
    d.DrawWidth = 2;
    griglia_locatori_mappa4(d, true, false, true);
    EXPECT_EQ(righe(d), (QStringList{
                            "line 0.000 0.000 840.000 0.000 colour=0xFF0000 width=2",
                            "line 0.000 1.000 840.000 1.000 colour=0xFF0000 width=2",
                            "line 0.000 266.000 840.000 266.000 colour=0xFF0000 width=2",
                            "line 0.000 267.000 840.000 267.000 colour=0xFF0000 width=2",
                            "line 0.000 532.000 840.000 532.000 colour=0xFF0000 width=2",
                            "line 0.000 533.000 840.000 533.000 colour=0xFF0000 width=2",
                            "line 14.000 0.000 14.000 613.000 colour=0xFF0000 width=2",
                            "line 15.000 0.000 15.000 613.000 colour=0xFF0000 width=2",
                            "line 377.000 0.000 377.000 613.000 colour=0xFF0000 width=2",
                            "line 378.000 0.000 378.000 613.000 colour=0xFF0000 width=2",
                            "line 741.000 0.000 741.000 613.000 colour=0xFF0000 width=2",
                            "line 742.000 0.000 742.000 613.000 colour=0xFF0000 width=2",
                        }));
    Disegno d8;
    // Map 8's boundaries are single lines, four rows then five columns, at the default width 1.
    griglia_locatori_mappa8(d8, true, false, true);
    EXPECT_EQ(righe(d8), (QStringList{
                             "line 0.000 94.000 976.000 94.000 colour=0xFF0000 width=1",
                             "line 0.000 275.000 976.000 275.000 colour=0xFF0000 width=1",
                             "line 0.000 456.000 976.000 456.000 colour=0xFF0000 width=1",
                             "line 0.000 637.000 976.000 637.000 colour=0xFF0000 width=1",
                             "line 0.000 0.000 0.000 637.000 colour=0xFF0000 width=1",
                             "line 244.000 0.000 244.000 637.000 colour=0xFF0000 width=1",
                             "line 488.000 0.000 488.000 637.000 colour=0xFF0000 width=1",
                             "line 732.000 0.000 732.000 637.000 colour=0xFF0000 width=1",
                             "line 976.000 0.000 976.000 637.000 colour=0xFF0000 width=1",
                         }));
}

// "Locator" and "Field" on Map 4: 48 red columns, 54 rows (red at 266 and from 532 on), the
// boundaries, and the boundaries again over everything.
TEST(Griglie, Mappa4Completa)
{
    Disegno d;
    griglia_locatori_mappa4(d, true, true, true);
    const auto& e = d.elementi();
    // 48 columns, then 54 rows, then the 12 boundary lines, then the same 12 again: 126 items.
    ASSERT_EQ(e.size(), 48u + 54u + 12u + 12u);
    QList<int> colonne;
    for (int i = 0; i < 48; ++i) {
        EXPECT_EQ(e[i].colore, 0xFFu);
        EXPECT_EQ(e[i].a.y(), 0);
        EXPECT_EQ(e[i].b.y(), 613);
        colonne << int(e[i].a.x());
    }
    // `int()` truncates any fractional x, so these are whole pixels; the steps of 15 and 16
    // between them come from the grid's spacing.
    EXPECT_EQ(colonne.mid(0, 8), (QList<int>{15, 30, 45, 61, 76, 91, 106, 121}));
    EXPECT_EQ(colonne.mid(46), (QList<int>{711, 726}));
    QList<int> righe_y;
    QList<int> rosse;
    for (int i = 48; i < 48 + 54; ++i) {
        righe_y << int(e[i].a.y());
        if (e[i].colore == 0xFF) rosse << int(e[i].a.y());
        else EXPECT_EQ(e[i].colore, 0xFF0000u);
        EXPECT_EQ(e[i].a.x(), 0);
        EXPECT_EQ(e[i].b.x(), 840);
    }
    QList<int> attese;
    // Five runs with a step of 11, each new run starting 12 after the previous run's end (143 to
    // 155, 232 to 244, 464 to 476, 520 to 532): 14 + 8 + 21 + 5 + 6 = 54 rows.
    for (int y = 0; y <= 143; y += 11) attese << y;
    for (int y = 155; y <= 232; y += 11) attese << y;
    for (int y = 244; y <= 464; y += 11) attese << y;
    for (int y = 476; y <= 520; y += 11) attese << y;
    for (int y = 532; y <= 587; y += 11) attese << y;
    EXPECT_EQ(righe_y, attese);
    // Rows with colour 0xFF sit at 266 and at every row from 532 on; all other rows are 0xFF0000.
    EXPECT_EQ(rosse, (QList<int>{266, 532, 543, 554, 565, 576, 587}));
    // The last 12 items equal the 12 before them, so the boundaries are drawn twice and end up on
    // top of the rest.
    for (int i = 0; i < 12; ++i) EXPECT_EQ(e[48 + 54 + i], e[48 + 54 + 12 + i]);
}

// "Locator" on Map 8: yellow columns from y 94 to 500 (the third column stops at x 803 after
// seven lines), blue rows from x 244 (the third row stops at y 509).
TEST(Griglie, Mappa8Locator)
{
    Disegno d;
    griglia_locatori_mappa8(d, true, true, false);
    const auto& e = d.elementi();
    // 55 columns (24 + 24 + 7), then 55 rows in the same pattern: 110 items.
    ASSERT_EQ(e.size(), 24u + 24u + 7u + 24u + 24u + 7u);
    EXPECT_EQ(e[0].descrizione(), QStringLiteral("line 254.000 94.000 254.000 500.000 colour=0x00FFFF width=1"));
    EXPECT_EQ(e[2].a.x(), 244 + 31);
    // Index 23 closes the first run of 24 columns at x 488.
    EXPECT_EQ(e[23].a.x(), 488);
    // Index 54 is the last column (55 − 1); it ends the short run of seven at x 803.
    EXPECT_EQ(e[54].descrizione(), QStringLiteral("line 803.000 94.000 803.000 500.000 colour=0x00FFFF width=1"));
    // Index 55 is the first row: it starts at x 244 and has colour 0xFF0000, where the columns
    // have 0x00FFFF.
    EXPECT_EQ(e[55].descrizione(), QStringLiteral("line 244.000 102.000 840.000 102.000 colour=0xFF0000 width=1"));
    EXPECT_EQ(e[56].a.y(), 94 + 15);
    // The last row lies at y 509, below the columns' lower end at 500.
    EXPECT_EQ(e.back().descrizione(), QStringLiteral("line 244.000 509.000 840.000 509.000 colour=0xFF0000 width=1"));
}

}  // namespace
}  // namespace velk
