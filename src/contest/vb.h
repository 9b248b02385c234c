#pragma once
// Text and number helpers with the semantics the program's file formats were written
// with: leading-number parsing, signed number texts, tolerant substrings and fixed
// columns. One implementation each; every part of the program uses these.

#include <QString>
#include <QStringList>

namespace velk {

// The decimal number at the start of `text`; blanks, tabs and line feeds are skipped
// anywhere in it ("  12 34" is 1234); 0 when the text does not begin with a number.
// Accepts a sign, one decimal point, an exponent (E or D) and the &H / &O prefixes.
double Val(const QString& text);

// The number as text with a leading blank when it is not negative (" 5", "-5"),
// up to 15 significant digits, no leading zero below 1 (" .5", "-.25").
QString Str(double value);
inline QString Str(int value) { return Str(double(value)); }
inline QString Str(long long value) { return Str(double(value)); }

// Substrings that accept any count and start (1-based for Mid), like the original's.
QString Left(const QString& s, qsizetype n);
QString Right(const QString& s, qsizetype n);
QString Mid(const QString& s, qsizetype start1, qsizetype n = -1);
inline QString UCase(const QString& s) { return s.toUpper(); }
inline QString LCase(const QString& s) { return s.toLower(); }
// Leading and trailing blanks (only ' ') removed, as the original's trim functions do.
QString RTrim(const QString& s);
QString LTrim(const QString& s);
QString Trim(const QString& s);
// 1-based position of `what` in `s` from `start1`, 0 when absent (InStr).
qsizetype InStr(const QString& s, const QString& what, qsizetype start1 = 1);

// A fixed column: `text` padded with blanks and cut to `width`.
QString colonna(const QString& text, qsizetype width);
// A number in a fixed column: Str(value) padded and cut to `width`.
QString colonnaNumero(double value, qsizetype width);
// Right-aligned in `width` (blanks before), cut from the left when longer.
QString allineaDestra(const QString& text, qsizetype width);

// The order of a sorted list box, which the program also sorts with: ascending text, letter
// case ignored, items that compare equal in the order they came (a stable sort).
void ordinaComeLista(QStringList& voci);

// Number formatting with a picture of '0' (digit always shown), '#' (digit when
// significant), '.' (decimal point) and ',' (thousands separator), rounding half away
// from zero. Format(3.14159, "0.00") is "3.14"; Format(7, "00") is "07".
QString Format(double value, const QString& picture);
// Format with the separators of the system's regional settings in place of ',' and '.',
// for what the windows show.
QString FormatRegionale(double value, const QString& picture);

}  // namespace velk
