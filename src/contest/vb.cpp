/*
 * Implements the text and number helpers that the program's formats depend on. Val parses a
 * leading number by copying its characters into an ASCII buffer for strtod. Str and Format turn
 * numbers back into text through snprintf, then trim or rebuild the result. The substring, trim
 * and column helpers clamp their counts and starts instead of failing. colonnaNumero and
 * FormatRegionale are built on Str and Format, so a change to those two shows in every column and
 * window that uses them. None of the functions keeps state between calls.
 */
#include "contest/vb.h"

#include <algorithm>
#include <QLocale>
#include <cmath>
#include <cstdio>

namespace velk {

double Val(const QString& text)
{
    auto blank = [](QChar c) {
        return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n');
    };
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto skip = [&]() {
        while (i < n && blank(text[i])) ++i;
    };
    skip();
    // &H and &O need a character after the ampersand. Any other letter gives base 0 and falls
    // through to decimal parsing, which stops at '&' with no digit and returns 0.
    if (i + 1 < n && text[i] == QLatin1Char('&')) {
        const QChar kind = text[i + 1].toUpper();
        int base = kind == QLatin1Char('H') ? 16 : kind == QLatin1Char('O') ? 8 : 0;
        if (base != 0) {
            i += 2;
            long long v = 0;
            for (; i < n; ++i) {
                if (blank(text[i])) continue;
                const QChar c = text[i].toUpper();
                // G-Z and any other character get 99, so they always end the number; under &O the
                // digits 8 and 9 end it too. Example: "&H1F" gives 1*16+15 = 31.
                const int d = c.isDigit() ? c.unicode() - '0'
                            : (c >= QLatin1Char('A') && c <= QLatin1Char('F')) ? c.unicode() - 'A' + 10
                                                                             : 99;
                if (d >= base) break;
                v = v * base + d;
            }
            return double(v);
        }
    }
    // Only the accepted characters go into num, with blanks left out, so strtod reads one unbroken
    // number.
    QByteArray num;
    if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
        num += char(text[i].unicode());
        ++i;
    }
    bool digits = false, point = false;
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (blank(c)) continue;
        if (c.isDigit() && c.unicode() < 128) {
            num += char(c.unicode());
            digits = true;
        } else if (c == QLatin1Char('.') && !point) {
            num += '.';
            point = true;
        } else {
            break;
        }
    }
    // A sign or a point alone, such as "-" or ".", counts as no number and gives 0.
    if (!digits) return 0.0;
    // Exponent: E or D, optional sign, digits.
    if (i < n && (text[i].toUpper() == QLatin1Char('E') || text[i].toUpper() == QLatin1Char('D'))) {
        qsizetype j = i + 1;
        QByteArray exp = "e";
        while (j < n && blank(text[j])) ++j;
        if (j < n && (text[j] == QLatin1Char('-') || text[j] == QLatin1Char('+'))) {
            exp += char(text[j].unicode());
            ++j;
        }
        bool expDigits = false;
        for (; j < n; ++j) {
            if (blank(text[j])) continue;
            if (text[j].isDigit() && text[j].unicode() < 128) {
                exp += char(text[j].unicode());
                expDigits = true;
            } else {
                break;
            }
        }
        if (expDigits) num += exp;
    }
    return std::strtod(num.constData(), nullptr);
}

QString Str(double value)
{
    // Zero is answered here because the a < 1e-4 test below would otherwise send it to the
    // exponent form.
    if (value == 0) return QStringLiteral(" 0");
    const double a = std::fabs(value);
    char buf[64];
    QString body;
    // From 1e15 up and below 1e-4 an exponent is used. 1.5e20 prints as "1.50000000000000E+20" and
    // is trimmed to "1.5E+20"; 1e-5 becomes "1E-05", because the exponent keeps at least two
    // digits.
    if (a >= 1e15 || a < 1e-4) {
        std::snprintf(buf, sizeof buf, "%.14E", a);
        QString s = QString::fromLatin1(buf);  // d.ddddddddddddddE+xx
        const qsizetype e = s.indexOf(QLatin1Char('E'));
        QString mant = s.left(e);
        QString ex = s.mid(e + 1);
        while (mant.contains(QLatin1Char('.')) && mant.endsWith(QLatin1Char('0'))) mant.chop(1);
        if (mant.endsWith(QLatin1Char('.'))) mant.chop(1);
        const QChar sign = ex[0];
        QString digits = ex.mid(1);
        while (digits.size() > 2 && digits.startsWith(QLatin1Char('0'))) digits.remove(0, 1);
        body = mant + QLatin1Char('E') + sign + digits;
    } else {
        // %.15G limits the text to 15 significant digits and drops trailing zeros. For example,
        // 0.25 gives "0.25", which the code below turns into ".25".
        std::snprintf(buf, sizeof buf, "%.15G", a);
        body = QString::fromLatin1(buf);
        if (body.contains(QLatin1Char('E'))) {
            // %G may still choose an exponent near the limits; print it plainly.
            std::snprintf(buf, sizeof buf, "%.15f", a);
            body = QString::fromLatin1(buf);
        }
        if (body.contains(QLatin1Char('.'))) {
            while (body.endsWith(QLatin1Char('0'))) body.chop(1);
            if (body.endsWith(QLatin1Char('.'))) body.chop(1);
        }
        // Only a leading "0." loses its zero, so 0.5 becomes ".5"; the sign or blank is added in
        // front afterwards.
        if (body.startsWith(QLatin1String("0."))) body.remove(0, 1);
    }
    return (value < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + body;
}

QString Left(const QString& s, qsizetype n)
{
    return n <= 0 ? QString() : s.left(n);
}

QString Right(const QString& s, qsizetype n)
{
    return n <= 0 ? QString() : s.right(n);
}

// A start below 1 counts as 1, a start past the end gives empty, and a negative count means the
// rest. Example: Mid("ABCDEF", 3, 2) is "CD".
QString Mid(const QString& s, qsizetype start1, qsizetype n)
{
    if (start1 < 1) start1 = 1;
    if (start1 > s.size()) return {};
    if (n < 0) return s.mid(start1 - 1);
    return s.mid(start1 - 1, n);
}

QString RTrim(const QString& s)
{
    qsizetype e = s.size();
    while (e > 0 && s[e - 1] == QLatin1Char(' ')) --e;
    return s.left(e);
}

QString LTrim(const QString& s)
{
    qsizetype b = 0;
    while (b < s.size() && s[b] == QLatin1Char(' ')) ++b;
    return s.mid(b);
}

QString Trim(const QString& s)
{
    return LTrim(RTrim(s));
}

qsizetype InStr(const QString& s, const QString& what, qsizetype start1)
{
    if (start1 < 1) start1 = 1;
    // A start one past the end is still searched; only a start beyond that returns 0 without
    // searching.
    if (start1 > s.size() + 1) return 0;
    const qsizetype p = s.indexOf(what, start1 - 1);
    return p < 0 ? 0 : p + 1;
}

QString colonna(const QString& text, qsizetype width)
{
    if (width <= 0) return {};
    // Example: colonna("AB", 4) is "AB  ", and colonna("ABCDE", 3) is "ABC".
    if (text.size() >= width) return text.left(width);
    return text + QString(width - text.size(), QLatin1Char(' '));
}

QString colonnaNumero(double value, qsizetype width)
{
    return colonna(Str(value), width);
}

QString allineaDestra(const QString& text, qsizetype width)
{
    if (width <= 0) return {};
    // Example: allineaDestra("12345", 3) is "345", and allineaDestra("7", 3) is "  7".
    if (text.size() >= width) return text.right(width);
    return QString(width - text.size(), QLatin1Char(' ')) + text;
}

QString Format(double value, const QString& picture)
{
    // The picture is split at its first '.'. Every character after it counts toward the decimals
    // rounded to, and the '0's on each side set the digits always kept.
    const qsizetype point = picture.indexOf(QLatin1Char('.'));
    const QString intPic = point < 0 ? picture : picture.left(point);
    const QString decPic = point < 0 ? QString() : picture.mid(point + 1);
    const bool thousands = intPic.contains(QLatin1Char(','));
    const int decimals = int(decPic.size());
    const int minDecimals = int(decPic.count(QLatin1Char('0')));
    const int minInt = int(intPic.count(QLatin1Char('0')));

    const double scale = std::pow(10.0, decimals);
    // The magnitude is rounded with std::round, which takes halves away from zero, and the sign is
    // added last. Format(2.5, "0") is "3" and Format(-2.5, "0") is "-3".
    const double rounded = std::round(std::fabs(value) * scale) / scale;
    char buf[128];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, rounded);
    QString s = QString::fromLatin1(buf);
    QString ip = s, dp;
    if (decimals > 0) {
        const qsizetype p = s.indexOf(QLatin1Char('.'));
        ip = s.left(p);
        dp = s.mid(p + 1);
        while (dp.size() > minDecimals && dp.endsWith(QLatin1Char('0'))) dp.chop(1);
    }
    // With no '0' before the point, a zero integer part disappears: Format(0.5, "#.##") is ".5".
    if (ip == QLatin1String("0") && minInt == 0) ip.clear();
    while (ip.size() < minInt) ip.prepend(QLatin1Char('0'));
    if (thousands) {
        // A comma goes in every three digits from the right, wherever the picture places its
        // comma: "1234567" becomes "1,234,567".
        for (qsizetype k = ip.size() - 3; k > 0; k -= 3) ip.insert(k, QLatin1Char(','));
    }
    QString out = ip;
    // A picture with a decimal point writes it even with no decimal after it ("12.").
    if (point >= 0) out += QLatin1Char('.') + dp;
    // A value that rounds to zero gets no minus sign, so Format(-0.004, "0.00") is "0.00".
    const bool negative = value < 0 && rounded != 0;
    return negative ? QLatin1Char('-') + out : out;
}

void ordinaComeLista(QStringList& voci)
{
    std::stable_sort(voci.begin(), voci.end(),
                     [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
}

QString FormatRegionale(double value, const QString& picture)
{
    // The default locale is the system's unless the program sets another.
    const QLocale locale;
    QString s = Format(value, picture);
    // The separators first become private-use characters. Otherwise a locale whose group separator
    // is '.' would have it replaced again as a decimal point.
    for (QChar& c : s) {
        if (c == QLatin1Char(',')) c = QChar(0xE000);
        else if (c == QLatin1Char('.')) c = QChar(0xE001);
    }
    s.replace(QChar(0xE000), locale.groupSeparator());
    s.replace(QChar(0xE001), locale.decimalPoint());
    return s;
}

}  // namespace velk
