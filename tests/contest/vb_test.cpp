/*
 * Checks helpers that follow Visual Basic rules. Val reads the leading number of a text, skipping
 * whitespace even inside it, accepting E or D exponents and &H or &O prefixes, and stopping at the
 * first other character. Str writes a sign or a blank before the number, drops the zero before a
 * decimal point, and switches to exponent form for very large or very small values. The column
 * helpers pad or cut to a width, the substring helpers take 1-based positions, and Format applies
 * picture strings.
 */
#include <gtest/gtest.h>

#include "contest/vb.h"

using namespace velk;

TEST(Vb, ValReadsTheLeadingNumber)
{
    struct Case {
        const char* text;
        double value;
    } cases[] = {
        {"", 0},         {"abc", 0},        {"12", 12},       {"  12 34", 1234},  {"12abc", 12},
        {"-7.5", -7.5},  {".5", 0.5},       {"1.2.3", 1.2},   {"1e3", 1000},      {"2D2", 200},
        {"&H1F", 31},    {"&O17", 15},      {"+4", 4},        {"-", 0},           {"\t3\n4", 34},
        {"12;0", 12},    {" 1000 W", 1000}, {"1,5", 1},       {"5e", 5},
    };
    // For example, "  12 34" reads 1234 because the inner blank is skipped, "1,5" stops at the
    // comma and gives 1, and an exponent letter with no digits after it ("5e") is ignored.
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(Val(QString::fromLatin1(c.text)), c.value) << c.text;
}

TEST(Vb, StrAndFixedColumns)
{
    struct Case {
        double value;
        const char* text;
    } cases[] = {
        {0, " 0"},   {5, " 5"},        {-5, "-5"},     {0.5, " .5"},         {-0.25, "-.25"},
        {1234.5, " 1234.5"}, {1e15, " 1E+15"}, {0.00001, " 1E-05"}, {203.666, " 203.666"},
    };
    // Exponents are written with a sign and two digits, so 1e15 gives " 1E+15".
    for (const auto& c : cases) EXPECT_EQ(Str(c.value), QString::fromLatin1(c.text)) << c.text;

    EXPECT_EQ(colonna("ab", 4), "ab  ");
    EXPECT_EQ(colonna("abcdef", 4), "abcd");
    EXPECT_EQ(colonnaNumero(42, 5), " 42  ");
    EXPECT_EQ(colonnaNumero(-123456, 4), "-123");
    EXPECT_EQ(allineaDestra("7", 3), "  7");
    EXPECT_EQ(Left("abc", 10), "abc");
    EXPECT_EQ(Left("abc", -1), "");
    EXPECT_EQ(Right("abc", 2), "bc");
    EXPECT_EQ(Mid("abcdef", 3, 2), "cd");
    // A start past the end gives an empty string, and InStr returns 0 when the text is not found.
    EXPECT_EQ(Mid("abc", 5, 2), "");
    EXPECT_EQ(Mid("abcdef", 4), "def");
    EXPECT_EQ(InStr("abcabc", "c", 4), 6);
    EXPECT_EQ(InStr("abc", "z"), 0);
    EXPECT_EQ(Trim("  a b  "), "a b");
}

TEST(Vb, Format)
{
    EXPECT_EQ(Format(3.14159, "0.00"), "3.14");
    EXPECT_EQ(Format(7, "00"), "07");
    // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
    EXPECT_EQ(Format(2.5, "0"), "3");
    EXPECT_EQ(Format(-2.5, "0"), "-3");
    EXPECT_EQ(Format(1234567, "#,##0"), "1,234,567");
    EXPECT_EQ(Format(0.5, "#.##"), ".5");
    EXPECT_EQ(Format(12, "0.0"), "12.0");
    // The point of the picture is written even with no decimal after it; 0 with no '0'
    // before the point shows nothing before it.
    EXPECT_EQ(Format(12, "##.##"), "12.");
    EXPECT_EQ(Format(0.25, "##.##"), ".25");
    EXPECT_EQ(Format(0, "##.##"), ".");
    EXPECT_EQ(Format(1234, "#,###"), "1,234");
    // With no '0' in the picture, a zero value prints nothing at all.
    EXPECT_EQ(Format(0, "#,###"), "");
}
