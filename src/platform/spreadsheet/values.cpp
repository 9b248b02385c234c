// Addresses, colours, cell entry and display, and the measures of columns and rows.

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

#include "platform/spreadsheet/model.h"

namespace velk::xl::detail {

// ---- addresses ----------------------------------------------------------------------------

QString columnName(int col)
{
    // Bijective base 26 with no zero digit: subtracting 1 before each % and / makes 26 map to Z
    // rather than "A@". For 28, m=1 gives 'B', then col 1 gives 'A', so "AB". Zero or negative
    // input yields an empty string.
    QString s;
    while (col > 0) {
        const int m = (col - 1) % 26;
        s.prepend(QChar('A' + m));
        col = (col - 1) / 26;
    }
    return s;
}

namespace {

// Letters then digits, either part optional; '$' anywhere is ignored.
bool parseRef(const QString& ref, int& row, int& col)
{
    // Both outputs are reset so that a part left unread stays 0 and means absent; e.g. "AB12"
    // gives col 1*26+2 = 28 and row 12.
    row = 0;
    col = 0;
    int i = 0;
    const int n = ref.size();
    while (i < n && ref[i].isLetter()) {
        const QChar ch = ref[i].toUpper();
        // isLetter admits non-Latin letters, so anything outside A–Z after uppercasing fails here.
        if (ch < QLatin1Char('A') || ch > QLatin1Char('Z')) return false;
        col = col * 26 + (ch.unicode() - 'A' + 1);
        // Checked on every step so a long run of letters fails before the accumulator can
        // overflow; the row check below does the same.
        if (col > kMaxCols) return false;
        ++i;
    }
    while (i < n && ref[i].isDigit()) {
        row = row * 10 + ref[i].digitValue();
        if (row > kMaxRows) return false;
        ++i;
    }
    // The whole text must be consumed and at least one part present; a trailing digit run that
    // sums to 0, as in "A0" or "00", is refused.
    return i == n && (row > 0 || col > 0) && !(i > 0 && ref[i - 1].isDigit() && row == 0);
}

}  // namespace

std::vector<Rect> parseAddress(const QString& text)
{
    std::vector<Rect> out;
    QString t = text;
    // '$' is stripped once for the whole text, which is why parseRef never sees it.
    t.remove(QLatin1Char('$'));
    for (QString part : t.split(QLatin1Char(','))) {
        // Only the text after the last '!' is kept, so a sheet prefix is dropped from each part.
        const int bang = part.lastIndexOf(QLatin1Char('!'));
        if (bang >= 0) part = part.mid(bang + 1);
        part = part.trimmed();
        const QStringList ends = part.split(QLatin1Char(':'));
        // Any bad part empties the whole result rather than returning the parts already parsed.
        if (ends.size() > 2 || part.isEmpty()) return {};
        int ra = 0, ca = 0, rb = 0, cb = 0;
        if (!parseRef(ends[0], ra, ca)) return {};
        if (ends.size() == 2) {
            if (!parseRef(ends[1], rb, cb)) return {};
        } else {
            rb = ra;
            cb = ca;
        }
        Rect r;
        // Row and column bounds are each ordered min then max, so "C5:A1" covers rows 1–5 and
        // columns 1–3.
        if (ra > 0 && ca > 0 && rb > 0 && cb > 0) {
            r = {std::min(ra, rb), std::min(ca, cb), std::max(ra, rb), std::max(ca, cb)};
        } else if (ra == 0 && rb == 0 && ca > 0 && cb > 0 && ends.size() == 2) {
            r = {1, std::min(ca, cb), kMaxRows, std::max(ca, cb)};  // "A:D"
        } else if (ca == 0 && cb == 0 && ra > 0 && rb > 0 && ends.size() == 2) {
            r = {std::min(ra, rb), 1, std::max(ra, rb), kMaxCols};  // "4:70"
        } else {
            return {};
        }
        out.push_back(r);
    }
    return out;
}

QString formatRect(const Rect& r, bool absolute)
{
    const QString d = absolute ? QStringLiteral("$") : QString();
    // Column form like A:D when only wholeColumns holds, row form like 4:70 when only wholeRows
    // holds; anything else, including both, uses cell form.
    if (r.wholeColumns() && !r.wholeRows())
        return d + columnName(r.c1) + QLatin1Char(':') + d + columnName(r.c2);
    if (r.wholeRows() && !r.wholeColumns())
        return d + QString::number(r.r1) + QLatin1Char(':') + d + QString::number(r.r2);
    QString a = d + columnName(r.c1) + d + QString::number(r.r1);
    // Equal corners collapse to one reference, e.g. "$B$3" when absolute.
    if (r.r1 != r.r2 || r.c1 != r.c2)
        a += QLatin1Char(':') + d + columnName(r.c2) + d + QString::number(r.r2);
    return a;
}

// ---- colours ------------------------------------------------------------------------------

uint32_t fromBgr(long bgr)
{
    // Swaps the low and high bytes of the low 24 bits, so 0x0000FF becomes 0xFF0000; bits above 24
    // are discarded.
    const uint32_t v = static_cast<uint32_t>(bgr) & 0xFFFFFFu;
    return ((v & 0xFF) << 16) | (v & 0xFF00) | ((v >> 16) & 0xFF);
}

long toBgr(uint32_t rgb)
{
    // kAuto has no BGR form and is written as 0.
    if (rgb == kAuto) rgb = 0;
    return static_cast<long>(((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF));
}

namespace {
// Addressed 1-based by paletteColor and nearestPaletteIndex; some colours appear more than once.
constexpr uint32_t kPalette[56] = {
    0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF,
    0x800000, 0x008000, 0x000080, 0x808000, 0x800080, 0x008080, 0xC0C0C0, 0x808080,
    0x9999FF, 0x993366, 0xFFFFCC, 0xCCFFFF, 0x660066, 0xFF8080, 0x0066CC, 0xCCCCFF,
    0x000080, 0xFF00FF, 0xFFFF00, 0x00FFFF, 0x800080, 0x800000, 0x008080, 0x0000FF,
    0x00CCFF, 0xCCFFFF, 0xCCFFCC, 0xFFFF99, 0x99CCFF, 0xFF99CC, 0xCC99FF, 0xFFCC99,
    0x3366FF, 0x33CCCC, 0x99CC00, 0xFFCC00, 0xFF9900, 0xFF6600, 0x666699, 0x969696,
    0x003366, 0x339966, 0x003300, 0x333300, 0x993300, 0x993366, 0x333399, 0x333333};

// The theme of the spreadsheet version that the program reports (16): background 1 and
// text 1 first, in the spreadsheet's own numbering of range theme colours.
constexpr uint32_t kTheme[12] = {0xFFFFFF, 0x000000, 0xE7E6E6, 0x44546A, 0x4472C4, 0xED7D31,
                                 0xA5A5A5, 0xFFC000, 0x5B9BD5, 0x70AD47, 0x0563C1, 0x954F72};
}  // namespace

uint32_t paletteColor(int index)
{
    // Outside 1..56 the colour is kAuto.
    if (index >= 1 && index <= 56) return kPalette[index - 1];
    return kAuto;
}

int nearestPaletteIndex(uint32_t rgb)
{
    int best = 1;
    // -1 marks that no candidate has been measured yet.
    long bestD = -1;
    for (int i = 0; i < 56; ++i) {
        const long dr = long((rgb >> 16) & 0xFF) - long((kPalette[i] >> 16) & 0xFF);
        const long dg = long((rgb >> 8) & 0xFF) - long((kPalette[i] >> 8) & 0xFF);
        const long db = long(rgb & 0xFF) - long(kPalette[i] & 0xFF);
        const long d = dr * dr + dg * dg + db * db;
        // Squared RGB distance; strict < keeps the earliest index on ties, which decides the
        // result for the repeated colours.
        if (bestD < 0 || d < bestD) {
            bestD = d;
            best = i + 1;
        }
    }
    return best;
}

uint32_t themeColor(int n)
{
    // n is 1-based, so 1 maps to the first entry.
    if (n >= 1 && n <= 12) return kTheme[n - 1];
    return kAuto;
}

uint32_t applyTint(uint32_t rgb, double tint)
{
    // Zero tint and kAuto pass through unchanged.
    if (tint == 0 || rgb == kAuto) return rgb;
    // Converts to HSL with h, s and l in 0..1; a grey (mx == mn) keeps h and s at 0.
    const double r = ((rgb >> 16) & 0xFF) / 255.0, g = ((rgb >> 8) & 0xFF) / 255.0,
                 b = (rgb & 0xFF) / 255.0;
    const double mx = std::max({r, g, b}), mn = std::min({r, g, b});
    double h = 0, s = 0, l = (mx + mn) / 2;
    if (mx != mn) {
        const double d = mx - mn;
        s = l > 0.5 ? d / (2 - mx - mn) : d / (mx + mn);
        if (mx == r)
            h = (g - b) / d + (g < b ? 6 : 0);
        else if (mx == g)
            h = (b - r) / d + 2;
        else
            h = (r - g) / d + 4;
        h /= 6;
    }
    // Negative tint scales lightness toward 0, positive moves it toward 1: l 0.5 with tint 0.4
    // gives 0.5*0.6+0.4 = 0.7, with tint -0.25 gives 0.375.
    l = tint < 0 ? l * (1 + tint) : l * (1 - tint) + tint;
    // HSL-to-RGB helper; t is wrapped into 0..1 first because callers pass h plus or minus 1/3.
    auto hue = [](double p, double q, double t) {
        if (t < 0) t += 1;
        if (t > 1) t -= 1;
        if (t < 1.0 / 6) return p + (q - p) * 6 * t;
        if (t < 0.5) return q;
        if (t < 2.0 / 3) return p + (q - p) * (2.0 / 3 - t) * 6;
        return p;
    };
    // Zero saturation leaves a grey of the new lightness.
    double rr = l, gg = l, bb = l;
    if (s != 0) {
        const double q = l < 0.5 ? l * (1 + s) : l + s - l * s;
        const double p = 2 * l - q;
        rr = hue(p, q, h + 1.0 / 3);
        gg = hue(p, q, h);
        bb = hue(p, q, h - 1.0 / 3);
    }
    // Rounds each channel to 0..255 and clamps against floating drift past either end.
    auto byte = [](double v) { return uint32_t(std::clamp(std::lround(v * 255), 0L, 255L)); };
    return (byte(rr) << 16) | (byte(gg) << 8) | byte(bb);
}

uint32_t effectiveColor(uint32_t rgb, double tint)
{
    return rgb == kAuto ? kAuto : applyTint(rgb, tint);
}

// ---- entry ----------------------------------------------------------------------------------

QVariant entryValue(const QString& text)
{
    // Empty text gives an invalid QVariant, which displayText shows as empty text.
    if (text.isEmpty()) return {};
    // A leading apostrophe forces text and is not kept.
    if (text.startsWith(QLatin1Char('\''))) return text.mid(1);
    // Accepts surrounding spaces, an optional sign, '.' or ',' as decimal point and an exponent;
    // ',' is never read as grouping, so " 1,5 " becomes 1.5.
    static const QRegularExpression number(
        QStringLiteral("^ *([+-]?(?:[0-9]+(?:[.,][0-9]*)?|[.,][0-9]+)(?:[eE][+-]?[0-9]+)?) *$"));
    const QRegularExpressionMatch m = number.match(text);
    if (m.hasMatch()) {
        QString n = m.captured(1);
        n.replace(QLatin1Char(','), QLatin1Char('.'));
        bool ok = false;
        const double d = n.toDouble(&ok);
        // Exponents too large fail ok or isfinite and fall through to text.
        if (ok && std::isfinite(d)) return d;
    }
    return text;
}

// ---- display ----------------------------------------------------------------------------------

namespace {

QString withDecimal(QString s, QChar decimal)
{
    s.replace(QLatin1Char('.'), decimal);
    return s;
}

QString general(double x, QChar decimal)
{
    // Whole numbers below 1e11 print with no decimals; 1e11 and up, or below 1e-9, use scientific
    // form with at most five mantissa decimals.
    if (x == 0) return QStringLiteral("0");
    const double ax = std::fabs(x);
    if (ax < 1e11 && x == std::floor(x)) return QString::number(x, 'f', 0);
    if (ax >= 1e11 || ax < 1e-9) {
        QString s = QString::number(x, 'E', 5);
        // 1.23450E+11 -> 1.2345E+11, as the spreadsheet trims the mantissa.
        const int e = s.indexOf(QLatin1Char('E'));
        QString mant = s.left(e), exp = s.mid(e);
        while (mant.endsWith(QLatin1Char('0'))) mant.chop(1);
        if (mant.endsWith(QLatin1Char('.'))) mant.chop(1);
        return withDecimal(mant + exp, decimal);
    }
    // Otherwise the most decimals that fit 11 characters win: 1/3 is "0.3333333333" (12 chars) at
    // 10 decimals, so 9 give "0.333333333". Trailing zeros are trimmed before measuring.
    for (int decimals = 10; decimals >= 0; --decimals) {
        QString s = QString::number(x, 'f', decimals);
        if (s.contains(QLatin1Char('.'))) {
            while (s.endsWith(QLatin1Char('0'))) s.chop(1);
            if (s.endsWith(QLatin1Char('.'))) s.chop(1);
        }
        if (s.size() <= 11) return withDecimal(s, decimal);
    }
    // Reached only if no fixed form fits in 11 characters.
    return withDecimal(QString::number(x, 'g', 6), decimal);
}

// One section of a number format: literals around a single number.
struct Section {
    // prefix and suffix hold literals before and after the digits; minInt counts '0' or '?'
    // integer places; minDec and maxDec bound the decimals shown; text marks '@'.
    QString prefix, suffix;
    int minInt = 0, minDec = 0, maxDec = 0;
    bool grouping = false, percent = false, general = false, text = false;
};

Section parseSection(const QString& code)
{
    Section s;
    // inNumber is set by the first placeholder, '.', '@' or General; afterNumber by the first
    // literal after it, sending later literals to suffix.
    bool inNumber = false, afterNumber = false, inDecimals = false;
    auto literal = [&](const QString& t) { (afterNumber || inNumber ? s.suffix : s.prefix) += t; };
    for (int i = 0; i < code.size(); ++i) {
        const QChar ch = code[i];
        // General is matched case-insensitively, and the loop skips its other six letters.
        if (code.mid(i, 7).compare(QLatin1String("General"), Qt::CaseInsensitive) == 0) {
            s.general = true;
            i += 6;
            inNumber = true;
            continue;
        }
        if (ch == QLatin1Char('"')) {
            const int j = code.indexOf(QLatin1Char('"'), i + 1);
            // An unclosed quote takes the rest of the code as literal.
            literal(code.mid(i + 1, (j < 0 ? code.size() : j) - i - 1));
            i = j < 0 ? code.size() : j;
        } else if (ch == QLatin1Char('\\') && i + 1 < code.size()) {
            literal(QString(code[++i]));
        } else if (ch == QLatin1Char('_') && i + 1 < code.size()) {
            ++i;
            literal(QStringLiteral(" "));
        } else if (ch == QLatin1Char('*') && i + 1 < code.size()) {
            ++i;
        } else if (ch == QLatin1Char('[')) {
            const int j = code.indexOf(QLatin1Char(']'), i);
            i = j < 0 ? code.size() : j;
        } else if (ch == QLatin1Char('@')) {
            s.text = true;
            inNumber = true;
        } else if (ch == QLatin1Char('0') || ch == QLatin1Char('#') || ch == QLatin1Char('?')) {
            // Placeholders after the number has ended become literal characters.
            if (afterNumber) {
                literal(QString(ch));
                continue;
            }
            inNumber = true;
            // Each decimal placeholder raises maxDec, and a '0' or '?' lifts minDec to it, so
            // "0.0#" gives 1 and 2 while "0.#0" gives 2 and 2. "#,##0.00" yields grouping, minInt
            // 1, minDec 2, maxDec 2.
            if (inDecimals) {
                ++s.maxDec;
                if (ch != QLatin1Char('#')) s.minDec = s.maxDec;
            } else if (ch != QLatin1Char('#')) {
                ++s.minInt;
            }
        } else if (ch == QLatin1Char(',') && inNumber && !inDecimals && !afterNumber) {
            s.grouping = true;
        } else if (ch == QLatin1Char('.') && !afterNumber && !inDecimals) {
            inNumber = true;
            inDecimals = true;
        } else if (ch == QLatin1Char('%')) {
            s.percent = true;
            // '%' both scales the value and stays in the text.
            if (inNumber) afterNumber = true;
            literal(QStringLiteral("%"));
        } else {
            if (inNumber) afterNumber = true;
            literal(QString(ch));
        }
    }
    return s;
}

QString formatNumber(double x, const Section& s, QChar decimal, QChar group)
{
    // General sections keep their literals around the general form.
    if (s.general) return s.prefix + general(x, decimal) + s.suffix;
    if (s.percent) x *= 100;
    // Works on the absolute value, rounded here at maxDec; any sign is added by the caller.
    QString digits = QString::number(std::fabs(x), 'f', s.maxDec);
    QString intPart = digits, decPart;
    const int dot = digits.indexOf(QLatin1Char('.'));
    if (dot >= 0) {
        intPart = digits.left(dot);
        decPart = digits.mid(dot + 1);
    }
    while (decPart.size() > s.minDec && decPart.endsWith(QLatin1Char('0'))) decPart.chop(1);
    // With no required integer digit, 0.5 under "#.00" shows ".50".
    if (intPart == QLatin1String("0") && s.minInt == 0) intPart.clear();
    while (intPart.size() < s.minInt) intPart.prepend(QLatin1Char('0'));
    if (s.grouping) {
        // Separators go every three digits from the right: 1234567 becomes 1,234,567.
        for (int i = intPart.size() - 3; i > 0; i -= 3) intPart.insert(i, group);
    }
    QString out = intPart;
    if (s.maxDec > 0) out += decimal + decPart;  // "#.##" shows 12 as "12.", as the spreadsheet does
    return s.prefix + out + s.suffix;
}

}  // namespace

QString displayText(const QVariant& v, const QString& code, QChar decimal, QChar group)
{
    if (!v.isValid()) return {};
    if (v.typeId() == QMetaType::Bool) return v.toBool() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    if (v.typeId() != QMetaType::Double) return v.toString();
    const double x = v.toDouble();
    // Empty or General code skips section parsing.
    if (code.isEmpty() || code.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0)
        return general(x, decimal);
    // Sections outside quotes: positive;negative;zero;text.
    QStringList sections;
    QString cur;
    bool quoted = false;
    // Quote toggling keeps a ';' inside literals from splitting sections.
    for (const QChar ch : code) {
        if (ch == QLatin1Char('"')) quoted = !quoted;
        if (ch == QLatin1Char(';') && !quoted) {
            sections << cur;
            cur.clear();
        } else {
            cur += ch;
        }
    }
    sections << cur;
    // The second section formats the magnitude with no sign added, leaving its own literals to
    // mark negatives.
    if (x < 0 && sections.size() >= 2) return formatNumber(-x, parseSection(sections[1]), decimal, group);
    if (x == 0 && sections.size() >= 3) return formatNumber(0, parseSection(sections[2]), decimal, group);
    const Section s = parseSection(sections[0]);
    // A first section with '@' falls back to the general form for numbers.
    if (s.text) return general(x, decimal);
    // The section text carries no sign; e.g. -0.001 under "0.00" gives "0.00", which stays
    // unsigned below.
    QString t = formatNumber(x, s, decimal, group);
    // A negative number whose rounded text is not all zeros keeps its sign.
    if (x < 0 && t.contains(QRegularExpression(QStringLiteral("[1-9]")))) t.prepend(QLatin1Char('-'));
    return t;
}

// ---- measures -------------------------------------------------------------------------------

namespace {
bool isCalibri(const FontSpec& f)
{
    return f.name.compare(QLatin1String("Calibri"), Qt::CaseInsensitive) == 0;
}
}  // namespace

int maxDigitWidth(const FontSpec& standard)
{
    // Point size to pixels at 96 dpi: 11 pt rounds 14.67 to 15.
    const int px = int(std::lround(standard.size * 96.0 / 72.0));
    double em = 0.556;  // Arial and its metric twins
    if (isCalibri(standard)) em = 0.49;
    else if (standard.name.contains(QLatin1String("Courier"), Qt::CaseInsensitive)) em = 0.6;
    // Calibri 11 gives 0.49*15-0.1 = 7.25, so 7; the result is at least 1.
    return std::max(1, int(std::lround(em * px - 0.1)));
}

int columnPixels(double chars, const FontSpec& standard)
{
    if (chars <= 0) return 0;
    const int mdw = maxDigitWidth(standard);
    // Below one character the padding scales too: 0.5 with a digit width of 7 gives round(6) = 6.
    if (chars < 1) return int(std::lround(chars * (mdw + 5)));
    // Otherwise 5 pixels pad the rounded width: 8.43 chars at width 7 gives 59+5 = 64.
    return int(std::lround(chars * mdw)) + 5;
}

double fittedRowHeight(const FontSpec& f)
{
    // Returns points, pixel heights times 0.75.
    if (isCalibri(f) && f.size == 11) return 15;
    static const std::pair<double, int> known[] = {{8, 15},  {9, 16},  {10, 17}, {11, 19},
                                                   {12, 20}, {14, 24}, {16, 27}, {18, 31},
                                                   {20, 34}, {24, 40}, {28, 47}, {36, 61}};
    // The table matches by size whatever the font name.
    for (const auto& [size, px] : known)
        if (f.size == size) return px * 0.75;
    // Other sizes: 13 pt gives round(22.1)+1 = 23 px, so 17.25 points.
    return (std::lround(f.size * 1.7) + 1) * 0.75;
}

}  // namespace velk::xl::detail
