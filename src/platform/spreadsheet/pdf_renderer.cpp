// Export of a sheet as PDF: the page setup decides paper, margins, scale, centring, headers
// and footers; the pages are those of the sheet's print plan (pagination.cpp). Cells
// are drawn with their fills, text (in the cell's fonts, alignment and wrap, spilling into
// empty neighbours as the spreadsheet shows it) and borders. Text stays text in the PDF.

#include <QBuffer>
#include <QDate>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>
#include <QTime>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <unordered_map>

#include "platform/caratteri.h"
#include "platform/files.h"
#include "platform/spreadsheet/model.h"

namespace velk::xl::detail {

namespace {

constexpr double kPad = 1.5;  // points between a cell's edge and its text

struct Paper {
    QPageSize::PageSizeId id;
    double w, h;  // points, portrait
};

// Maps the workbook's paper code to a Qt page size and its portrait size in points; codes other
// than 1, 5, 8 and 11 fall back to A4.
Paper paperFor(int xlPaper)
{
    switch (xlPaper) {
    case 1: return {QPageSize::Letter, 612, 792};
    case 5: return {QPageSize::Legal, 612, 1008};
    case 8: return {QPageSize::A3, 841.89, 1190.55};
    case 11: return {QPageSize::A5, 419.53, 595.28};
    default: return {QPageSize::A4, 595.28, 841.89};
    }
}

}  // namespace

// The metric-compatible free fonts stand in for the ones the workbooks name.
QString physicalFamily(const QString& name)
{
    return famigliaFisica(name);
}

namespace {

// Ranks a border style for deciding which of two touching sides is drawn; styles past the table's
// end rank 1.
int sideRank(uint8_t style)
{
    static const int rank[] = {0, 2, 4, 2, 2, 6, 5, 1, 4, 2, 4, 2, 4, 4};
    return style < 14 ? rank[style] : 1;
}

// A side with style 0 always yields to the other; on equal rank the first argument, a, is kept.
Side stronger(const Side& a, const Side& b)
{
    if (!a.style) return b;
    if (!b.style) return a;
    return sideRank(b.style) > sideRank(a.style) ? b : a;
}

struct Page {
    Rect cells;
};

// Size is the font's points times the page scale, and times 0.66 more when the font has a script
// (super- or subscript) setting.
QFont cellFont(const FontSpec& f, double scale)
{
    QFont q(physicalFamily(f.name));
    // The narrow cut of a family stands in as the regular one drawn narrower.
    if (f.name.contains(QLatin1String("Narrow"), Qt::CaseInsensitive)) q.setStretch(82);
    q.setPointSizeF(f.size * scale * (f.script ? 0.66 : 1.0));
    q.setBold(f.bold);
    q.setItalic(f.italic);
    q.setUnderline(f.underline != 0);
    q.setStrikeOut(f.strike);
    q.setKerning(false);
    return q;
}

// Draws pages of one sheet at one scale into a PDF painter. geometry() must run before drawPage(),
// since every position comes from its prefix sums. Fonts, metrics and advances are cached per font
// id for the life of the renderer.
class Renderer {
public:
    // k_ folds the scale into the device factor: at 1200 dpi and a zoom of 80, k_ = 1200 / 72 ×
    // 0.8 ≈ 13.33 device units per sheet point. Without a book or app, ',' is the decimal
    // separator and '.' the group separator.
    Renderer(const SheetData& s, QPdfWriter& writer, double scale)
        : s_(s), t_(s.styles()), writer_(writer), scale_(scale),
          k_(writer.resolution() / 72.0 * scale)
    {
        const AppData* app = s.book ? s.book->app : nullptr;
        decimal_ = app ? app->decimalSeparator : QLatin1Char(',');
        group_ = app ? app->groupSeparator : QLatin1Char('.');
        // Every cell of a merge is indexed to its rectangle, except in merges of more than a
        // million cells (1000 × 1000 still passes). Cells of an unindexed merge are drawn as
        // ordinary cells.
        for (const Rect& m : s.merges)
            if (qint64(m.rows()) * m.cols() <= 1'000'000)
                for (int r = m.r1; r <= m.r2; ++r)
                    for (int c = m.c1; c <= m.c2; ++c) mergeOf_[key(r, c)] = &m;
    }

    void geometry(int maxRow, int maxCol);
    void drawPage(QPainter& p, const Page& page, QPointF origin);

    // Width of columns c1..c2 in unscaled sheet points, read from the prefix sums, so c2 + 1 must
    // be within colLeft_.
    double bandWidth(const Rect& r) const { return colLeft_[size_t(r.c2 + 1)] - colLeft_[size_t(r.c1)]; }
    double bandHeight(const Rect& r) const { return rowTop_[size_t(r.r2 + 1)] - rowTop_[size_t(r.r1)]; }
    QFont font(uint32_t id, double extraScale = 1.0);

private:
    // Row in the high bits, column in the low 16: cell (3, 5) gives 0x30005.
    static uint64_t key(int r, int c) { return (uint64_t(r) << 16) | uint64_t(c); }
    const Rect* merge(int r, int c) const
    {
        const auto it = mergeOf_.find(key(r, c));
        return it == mergeOf_.end() ? nullptr : it->second;
    }
    // The style id of any cell, stored or not, resolved through the style table.
    const Style& style(int r, int c) const { return t_.styleAt(s_.styleOf(r, c)); }
    double colW(int c) const { return colLeft_[size_t(c + 1)] - colLeft_[size_t(c)]; }
    // Extends the prefix sums when a merged cell reaches past them.
    double x(int c) const { return colLeft_[size_t(std::min(c, int(colLeft_.size()) - 1))]; }
    double y(int r) const { return rowTop_[size_t(std::min(r, int(rowTop_.size()) - 1))]; }
    // Turns a rectangle in sheet points into device units on the current page, through origin_ and
    // k_.
    QRectF dev(double x0, double y0, double w, double h) const
    {
        return QRectF(origin_.x() + x0 * k_, origin_.y() + y0 * k_, w * k_, h * k_);
    }
    void fills(QPainter& p, const Rect& page);
    void texts(QPainter& p, const Rect& page);
    void borders(QPainter& p, const Rect& page);
    void drawings(QPainter& p, const Rect& page);
    void text(QPainter& p, int r, int c, const Cell& cl, const Rect& page, QRectF cellRect,
              bool merged);
    void line(QPainter& p, const Side& s, QPointF a, QPointF b);

    const SheetData& s_;
    const StyleTable& t_;
    QPdfWriter& writer_;
    double scale_;
    double k_;  // device units per sheet point
    QChar decimal_, group_;
    std::vector<double> colLeft_, rowTop_;  // points from column 1 / row 1; [c] = left of c
    std::unordered_map<uint64_t, const Rect*> mergeOf_;
    std::unordered_map<uint32_t, QFont> fonts_;
    std::unordered_map<uint32_t, QFontMetricsF> metrics_;
    // Advances of single characters per font: most cells are short Latin texts, and summing
    // these spares shaping every text twice (kerning is off, so the sums are exact).
    std::unordered_map<uint32_t, std::vector<double>> advances_;
    double advance(uint32_t fontId, const QFontMetricsF& fm, const QString& text);
    QPointF origin_;     // device position of the page's top-left cell corner
    // -1 means no font set since the last save/restore; int64_t keeps it apart from every uint32_t
    // id.
    int64_t currentFont_ = -1;
    QColor currentPen_;
    double pageLeft_ = 0, pageTop_ = 0;  // sheet points of that corner
};

// Sums the cached advance of each character when all are below 256; the table is made on first use
// with -1 for "not measured yet". A single character at 256 or above returns the whole text
// measured at once, caching nothing more. The result is in device units.
double Renderer::advance(uint32_t fontId, const QFontMetricsF& fm, const QString& text)
{
    std::vector<double>& table = advances_[fontId];
    if (table.empty()) table.assign(256, -1);
    double w = 0;
    for (const QChar ch : text) {
        const ushort u = ch.unicode();
        if (u >= 256) return fm.horizontalAdvance(text);
        if (table[u] < 0) table[u] = fm.horizontalAdvance(ch);
        w += table[u];
    }
    return w;
}

// colLeft_[1] = 0 and colLeft_[c + 1] = colLeft_[c] + width of c, so colLeft_[c] is the left edge
// of column c. Column widths become pixels through the standard font and then points at 0.75 pt
// per pixel. rowTop_ is built the same way from the effective row heights.
void Renderer::geometry(int maxRow, int maxCol)
{
    const FontSpec& standard = t_.fontAt(0);
    colLeft_.assign(size_t(maxCol) + 2, 0);
    for (int c = 1; c <= maxCol; ++c)
        colLeft_[size_t(c + 1)] = colLeft_[size_t(c)] + columnPixels(s_.columnWidth(c), standard) * 0.75;
    rowTop_.assign(size_t(maxRow) + 2, 0);
    for (int r = 1; r <= maxRow; ++r) rowTop_[size_t(r + 1)] = rowTop_[size_t(r)] + effectiveRowHeight(s_, r);
}

// extraScale multiplies the renderer's scale, which is how the shrink-to-fit cut is made.
QFont Renderer::font(uint32_t id, double extraScale)
{
    return cellFont(t_.fontAt(id), scale_ * extraScale);
}

// Shifts origin_ so that the page's top-left cell lands on the given device point. The layers go
// in a fixed order: fills, then text over them, then borders over the text, then drawings over
// everything. All are clipped to the page's band. The font and pen caches are cleared because
// restore() of the previous page dropped whatever they recorded.
void Renderer::drawPage(QPainter& p, const Page& page, QPointF origin)
{
    const Rect& r = page.cells;
    pageLeft_ = colLeft_[size_t(r.c1)];
    pageTop_ = rowTop_[size_t(r.r1)];
    origin_ = QPointF(origin.x() - pageLeft_ * k_, origin.y() - pageTop_ * k_);
    p.save();
    currentFont_ = -1;
    currentPen_ = QColor();
    p.setClipRect(dev(pageLeft_, pageTop_, bandWidth(r), bandHeight(r)));
    fills(p, r);
    texts(p, r);
    borders(p, r);
    drawings(p, r);
    p.restore();
}

// Draws nothing for a style without a pattern; an automatic fill colour counts as white. The
// colour is made fully opaque after its tint is applied.
void Renderer::fills(QPainter& p, const Rect& page)
{
    auto fillRect = [&](const Style& st, double x0, double y0, double w, double h) {
        if (!st.pattern) return;
        const uint32_t c = effectiveColor(st.fillColor == kAuto ? 0xFFFFFFu : st.fillColor, st.fillTint);
        p.fillRect(dev(x0, y0, w, h), QColor::fromRgb(QRgb(0xFF000000u | c)));
    };
    for (int r = page.r1; r <= page.r2; ++r)
        for (int c = page.c1; c <= page.c2; ++c) {
            // Merged cells are left out here and filled once as a whole below, in the style of
            // their first cell.
            if (merge(r, c)) continue;
            fillRect(style(r, c), x(c), y(r), colW(c), y(r + 1) - y(r));
        }
    for (const Rect& m : s_.merges)
        if (m.intersects(page)) {
            // The fill is cut at the page's last row and column; rows and columns before the page
            // fall outside the clip.
            const Rect cut{m.r1, m.c1, std::min(m.r2, page.r2), std::min(m.c2, page.c2)};
            fillRect(style(m.r1, m.c1), x(cut.c1), y(cut.r1), x(cut.c2 + 1) - x(cut.c1),
                     y(cut.r2 + 1) - y(cut.r1));
        }
}

// Only stored rows from r1 to r2 are visited, by lower_bound on the ordered row map. Cells without
// a value draw nothing. Of a merge, only its first cell draws, over the merge's whole rectangle.
void Renderer::texts(QPainter& p, const Rect& page)
{
    for (auto it = s_.rows.lower_bound(page.r1); it != s_.rows.end() && it->first <= page.r2; ++it) {
        const int r = it->first;
        for (const auto& [c, cl] : it->second.cells) {
            if (c < page.c1 || c > page.c2 || !cl.hasValue()) continue;
            if (const Rect* m = merge(r, c)) {
                if (m->r1 != r || m->c1 != c) continue;
                text(p, r, c, cl, page,
                     QRectF(x(m->c1), y(m->r1), x(m->c2 + 1) - x(m->c1), y(m->r2 + 1) - y(m->r1)), true);
            } else {
                text(p, r, c, cl, page, QRectF(x(c), y(r), colW(c), y(r + 1) - y(r)), false);
            }
        }
    }
    // A merged cell whose first cell lies on an earlier page still shows its text here.
    for (const Rect& m : s_.merges)
        if (m.intersects(page) && !page.contains(m.r1, m.c1))
            if (const Cell* cl = s_.cell(m.r1, m.c1); cl && cl->hasValue())
                text(p, m.r1, m.c1, *cl, page,
                     QRectF(x(m.c1), y(m.r1), x(m.c2 + 1) - x(m.c1), y(m.r2 + 1) - y(m.r1)), true);
}

// Draws one cell's text in sheet points inside cellRect. It takes one of three paths: the
// shrink-to-fit cut, a single plain line, or a QTextLayout for wrapped or mixed-font text. Only a
// single-line text outside a merge spills into neighbours or turns into hashes.
void Renderer::text(QPainter& p, int r, int c, const Cell& cl, const Rect& page, QRectF cellRect,
                    bool merged)
{
    const Style& st = t_.styleAt(cl.style);
    QString shown = displayText(cl.value(), t_.numberFormatAt(st.numberFormat), decimal_, group_);
    if (shown.isEmpty()) return;
    const bool isNumber = cl.kind == Cell::Number;
    int h = st.hAlign;
    // Alignment 0 chooses by value: numbers right (3), booleans centre (2), anything else left
    // (1). Codes 4 and 5 are then drawn as left and 6 and 7 as centre.
    if (h == 0) h = isNumber ? 3 : (cl.kind == Cell::Boolean ? 2 : 1);
    if (h == 4 || h == 5) h = 1;
    if (h == 6 || h == 7) h = 2;
    const bool rich = !cl.charFonts.empty() && cl.kind == Cell::Text;
    const uint32_t fontId = st.font;
    const FontSpec& fs = t_.fontAt(fontId);

    // Creates the font and its metrics for an id on first use. Later code relies on this with
    // fonts_.at(), which would throw for an id never passed here.
    auto metricsOf = [&](uint32_t id) -> const QFontMetricsF& {
        auto mit = metrics_.find(id);
        if (mit == metrics_.end()) {
            auto fit = fonts_.find(id);
            if (fit == fonts_.end()) fit = fonts_.emplace(id, font(id)).first;
            mit = metrics_.emplace(id, QFontMetricsF(fit->second, &writer_)).first;
        }
        return mit->second;
    };
    const QFontMetricsF& fm = metricsOf(fontId);
    // The indent adds 6.75 points per level, but only a left-aligned line is moved by it. availW
    // keeps kPad on both sides whatever the indent.
    const double pad = kPad + st.indent * 6.75;
    const double availW = std::max(0.0, cellRect.width() - 2 * kPad);

    // Text that does not fit spills into empty neighbours; numbers show #### instead.
    QRectF clip = cellRect;
    double naturalW = advance(fontId, fm, shown) / k_;
    // Blanks at the far end of the text print nothing: a text padded with them shrinks only as
    // far as its letters need.
    double visibleW = naturalW;
    // Only the blanks at the side the alignment grows from count. For right alignment that is the
    // leading ones, for left the trailing ones, and for centre twice the fewer of the two.
    // Example: "  ab " centred has 2 leading and 1 trailing blank, so one blank's width is taken
    // off each side.
    if (st.shrink && !st.wrap && !rich && naturalW > availW) {
        qsizetype lead = 0, trail = 0;
        while (lead < shown.size() && shown[lead] == QLatin1Char(' ')) ++lead;
        while (trail < shown.size() - lead && shown[shown.size() - 1 - trail] == QLatin1Char(' ')) ++trail;
        const double blank = advance(fontId, fm, QStringLiteral(" ")) / k_;
        if (h == 3) visibleW -= lead * blank;
        else if (h == 2) visibleW -= 2 * std::min(lead, trail) * blank;
        else visibleW -= trail * blank;
    }
    // The scale factor is the ratio of the room to the text: 40 points of room for 50 points of
    // text cuts the font to 0.8 of its size. The shrunk width is measured anew rather than scaled.
    if (st.shrink && !st.wrap && !rich && visibleW > availW && visibleW > 0) {
        // Shrunk to fit: the whole text in a smaller cut of the cell's font.
        const double f = availW / visibleW;
        const QFont shrunk = font(fontId, f);
        const QFontMetricsF sm(shrunk, &writer_);
        const double w = sm.horizontalAdvance(shown) / k_;
        double left;
        if (h == 1) left = cellRect.left() + pad;
        else if (h == 3) left = cellRect.right() - kPad - w;
        else left = cellRect.left() + (cellRect.width() - w) / 2;
        const double a = sm.ascent() / k_, d = sm.descent() / k_;
        double base;
        if (st.vAlign == 1 || st.vAlign == 3) base = cellRect.top() + 1.0 + a;
        else if (st.vAlign == 2 || st.vAlign == 4) base = cellRect.top() + (cellRect.height() + a - d) / 2;
        else base = cellRect.bottom() - 1.0 - d;
        const uint32_t c = effectiveColor(fs.color, fs.tint);
        p.save();
        p.setFont(shrunk);
        p.setPen(c == kAuto ? QColor(Qt::black) : QColor::fromRgb(QRgb(0xFF000000u | c)));
        p.drawText(QPointF(origin_.x() + left * k_, origin_.y() + base * k_), shown);
        p.restore();
        // This path sets font and pen inside its own save/restore, so the caches are cleared for
        // the next cell.
        currentFont_ = -1;
        currentPen_ = QColor();
        return;
    }
    if (!st.wrap && !merged && !rich && naturalW > availW) {
        // A number that does not fit becomes as many '#' as fit, at least one. With 30 points of
        // room and a '#' of 6.5 points it gets 4. The 1e-3 floor keeps the division finite.
        if (isNumber) {
            const double hashW = std::max(1e-3, fm.horizontalAdvance(QStringLiteral("#")) / k_);
            shown = QString(std::max(1, int(availW / hashW)), QLatin1Char('#'));
            naturalW = advance(fontId, fm, shown) / k_;
        } else {
            // A neighbour takes spilled text only if it is inside the page's columns, not part of
            // a merge, and empty or stored without a value.
            auto freeCell = [&](int cc) {
                if (cc < page.c1 || cc > page.c2 || merge(r, cc)) return false;
                const Cell* n = s_.cell(r, cc);
                return !n || !n->hasValue();
            };
            // Spilling only widens the clip, column by column, until the overflow is used up or a
            // neighbour is taken. The text's position still comes from the cell itself.
            double need = naturalW - availW;
            if (h == 1) {
                for (int cc = c + 1; need > 0 && freeCell(cc); ++cc) {
                    clip.setRight(x(cc + 1));
                    need -= colW(cc);
                }
            } else if (h == 3) {
                for (int cc = c - 1; need > 0 && freeCell(cc); --cc) {
                    clip.setLeft(x(cc));
                    need -= colW(cc);
                }
            } else {
                // Centred text grows on both sides per step, right before left. It stops only when
                // neither side at that distance is free.
                for (int d = 1; need > 0 && (freeCell(c - d) || freeCell(c + d)); ++d) {
                    if (freeCell(c + d)) {
                        clip.setRight(x(c + d + 1));
                        need -= colW(c + d);
                    }
                    if (freeCell(c - d)) {
                        clip.setLeft(x(c - d));
                        need -= colW(c - d);
                    }
                }
            }
        }
    }
    const double vPad = 1.0;
    const uint32_t color = effectiveColor(fs.color, fs.tint);
    const QColor pen = color == kAuto ? QColor(Qt::black) : QColor::fromRgb(QRgb(0xFF000000u | color));

    const double asc = fm.ascent() / k_, desc = fm.descent() / k_;
    if (!rich && !st.wrap) {
        // Most cells fit: they are drawn without a clip of their own, in the painter's
        // current font and colour where these are the same as the last cell's.
        const bool fits = naturalW <= availW + 1e-6 && asc + desc <= cellRect.height();
        double left;
        if (h == 1) left = cellRect.left() + pad;
        else if (h == 3) left = cellRect.right() - kPad - naturalW;
        else left = cellRect.left() + (cellRect.width() - naturalW) / 2;
        double base;
        if (st.vAlign == 1 || st.vAlign == 3) base = cellRect.top() + vPad + asc;
        else if (st.vAlign == 2 || st.vAlign == 4) base = cellRect.top() + (cellRect.height() + asc - desc) / 2;
        else base = cellRect.bottom() - vPad - desc;
        const QPointF at(origin_.x() + left * k_, origin_.y() + base * k_);
        if (fits) {
            if (currentFont_ != int64_t(fontId)) {
                p.setFont(fonts_.at(fontId));
                currentFont_ = fontId;
            }
            if (currentPen_ != pen) {
                p.setPen(pen);
                currentPen_ = pen;
            }
            p.drawText(at, shown);
            return;
        }
        p.save();
        // IntersectClip keeps the page's clip, so spilled text never passes the page's edge.
        p.setClipRect(dev(clip.x(), clip.y(), clip.width(), clip.height()), Qt::IntersectClip);
        p.setFont(fonts_.at(fontId));
        p.setPen(pen);
        p.drawText(at, shown);
        p.restore();
        return;
    }
    p.save();
    p.setClipRect(dev(clip.x(), clip.y(), clip.width(), clip.height()), Qt::IntersectClip);

    // Mixed fonts or wrapped text: a text layout, line by line.
    QTextLayout layout(shown, fonts_.at(fontId), &writer_);
    if (rich) {
        QList<QTextLayout::FormatRange> ranges;
        // Runs of equal font ids become one format range each. Characters beyond the shorter of
        // charFonts and the shown text keep the cell's own font.
        const int n = int(std::min<size_t>(cl.charFonts.size(), size_t(shown.size())));
        for (int i = 0; i < n;) {
            int j = i + 1;
            while (j < n && cl.charFonts[size_t(j)] == cl.charFonts[size_t(i)]) ++j;
            const uint32_t id = cl.charFonts[size_t(i)];
            // Called for its side effect only: it makes sure fonts_ holds the run's font.
            metricsOf(id);
            QTextCharFormat f;
            f.setFont(fonts_.at(id));
            const FontSpec& rf = t_.fontAt(id);
            const uint32_t rc = effectiveColor(rf.color, rf.tint);
            f.setForeground(rc == kAuto ? QColor(Qt::black) : QColor::fromRgb(QRgb(0xFF000000u | rc)));
            if (rf.script == 1) f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
            if (rf.script == 2) f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
            ranges.append({i, j - i, f});
            i = j;
        }
        layout.setFormats(ranges);
    }
    QTextOption opt;
    opt.setWrapMode(st.wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    layout.setTextOption(opt);
    layout.beginLayout();
    double height = 0;
    // Widths here are in device units. An unwrapped layout gets 1e9 so that its text stays on one
    // line.
    const double lineWidth = st.wrap ? availW * k_ : 1e9;
    for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine()) {
        l.setLineWidth(lineWidth);
        l.setPosition(QPointF(0, height));
        height += l.height();
    }
    layout.endLayout();
    for (int i = 0; i < layout.lineCount(); ++i) {
        QTextLine l = layout.lineAt(i);
        const double w = l.naturalTextWidth();
        double xoff = 0;
        // Offsets count from cellRect.left() + kPad, where the layout is drawn. So a right-aligned
        // line ends kPad inside the right edge, and a centred one is centred on the whole cell.
        if (h == 3) xoff = availW * k_ - w;
        else if (h == 2) xoff = (cellRect.width() * k_ - w) / 2 - kPad * k_;
        l.setPosition(QPointF(xoff, l.position().y()));
    }
    double top;
    // The layout's height is in device units; hPts converts it back to sheet points for vertical
    // placement.
    const double hPts = height / k_;
    if (st.vAlign == 1 || st.vAlign == 3) top = cellRect.top() + vPad;
    else if (st.vAlign == 2 || st.vAlign == 4) top = cellRect.top() + (cellRect.height() - hPts) / 2;
    else top = cellRect.bottom() - vPad - hPts;
    p.setPen(pen);
    layout.draw(&p, QPointF(origin_.x() + (cellRect.left() + kPad) * k_, origin_.y() + top * k_));
    p.restore();
}

void Renderer::line(QPainter& p, const Side& s, QPointF a, QPointF b)
{
    const QColor color = s.color == kAuto ? QColor(Qt::black) : QColor::fromRgb(QRgb(0xFF000000u | s.color));
    double w = 0.5;
    Qt::PenStyle ps = Qt::SolidLine;
    switch (s.style) {
    case 2: w = 1.0; break;
    case 3: ps = Qt::DashLine; break;
    case 4: ps = Qt::DotLine; break;
    case 5: w = 1.5; break;
    case 7: w = 0.25; break;
    case 8: w = 1.0; ps = Qt::DashLine; break;
    case 9: ps = Qt::DashDotLine; break;
    case 10: w = 1.0; ps = Qt::DashDotLine; break;
    case 11: ps = Qt::DashDotDotLine; break;
    case 12: w = 1.0; ps = Qt::DashDotDotLine; break;
    case 13: w = 1.0; ps = Qt::DashDotLine; break;
    default: break;
    }
    QPen pen(color, w * k_, ps, Qt::FlatCap);
    p.setPen(pen);
    // Style 6 is drawn as two 0.4-point lines, 0.6 points either side of the edge. The side is
    // taken as horizontal when its end points share a y.
    if (s.style == 6) {
        pen.setWidthF(0.4 * k_);
        p.setPen(pen);
        const bool horizontal = a.y() == b.y();
        const QPointF off = horizontal ? QPointF(0, 0.6 * k_) : QPointF(0.6 * k_, 0);
        p.drawLine(a - off, b - off);
        p.drawLine(a + off, b + off);
        return;
    }
    p.drawLine(a, b);
}

void Renderer::borders(QPainter& p, const Rect& page)
{
    // True only when both cells are indexed to the same merge; no edge is drawn between them.
    auto sameMerge = [&](int r1, int c1, int r2, int c2) {
        const Rect* a = merge(r1, c1);
        return a && a == merge(r2, c2);
    };
    auto flush = [&](const Side& s, QPointF a, QPointF b) {
        if (s.style) line(p, s, a, b);
    };
    // Horizontal edges, above each row and below the last, in runs of equal line.
    for (int r = page.r1; r <= page.r2 + 1; ++r) {
        Side run;
        double runStart = 0;
        const double yy = origin_.y() + y(r) * k_;
        for (int c = page.c1; c <= page.c2 + 1; ++c) {
            Side e;
            if (c <= page.c2 && !(r > 1 && sameMerge(r - 1, c, r, c))) {
                // A border belongs to the page of its row: the next page's first top line is
                // not this page's last, nor the previous page's last bottom line this one's first.
                const Side below = r <= kMaxRows && r <= page.r2 ? style(r, c).top : Side{};
                const Side above = r > 1 && r > page.r1 ? style(r - 1, c).bottom : Side{};
                e = stronger(above, below);
            }
            if (!(e == run)) {
                flush(run, QPointF(origin_.x() + runStart * k_, yy), QPointF(origin_.x() + x(c) * k_, yy));
                run = e;
                runStart = x(c);
            }
        }
    }
    // Vertical edges, left of each column and right of the last.
    for (int c = page.c1; c <= page.c2 + 1; ++c) {
        Side run;
        double runStart = 0;
        const double xx = origin_.x() + x(c) * k_;
        for (int r = page.r1; r <= page.r2 + 1; ++r) {
            Side e;
            if (r <= page.r2 && !(c > 1 && sameMerge(r, c - 1, r, c))) {
                const Side right = c <= page.c2 ? style(r, c).left : Side{};
                // As for rows, the page's first column takes only its own left side, and the extra
                // edge after c2 only column c2's right side.
                const Side left = c > 1 && c > page.c1 ? style(r, c - 1).right : Side{};
                e = stronger(left, right);
            }
            if (!(e == run)) {
                flush(run, QPointF(xx, origin_.y() + runStart * k_), QPointF(xx, origin_.y() + y(r) * k_));
                run = e;
                runStart = y(r);
            }
        }
    }
}

// Drawings over the cells, clipped to the page, as vectors.
void Renderer::drawings(QPainter& p, const Rect& page)
{
    // The page's band in sheet points. A drawing is kept when its rectangle, widened by
    // drawingMargin on every side, meets the band.
    const QRectF band(pageLeft_, pageTop_, bandWidth(page), bandHeight(page));
    for (const Drawing& d : s_.drawings) {
        const QRectF r(x(d.col) + d.offsetX, y(d.row) + d.offsetY, d.width, d.height);
        const double m = drawingMargin(d);
        if (!r.adjusted(-m, -m, m, m).intersects(band)) continue;
        p.save();
        p.translate(origin_.x() + r.left() * k_, origin_.y() + r.top() * k_);
        // After the translate and scale, paintDrawing works in sheet points with its origin at the
        // drawing's top-left corner.
        p.scale(k_, k_);
        paintDrawing(p, d, decimal_);
        p.restore();
    }
}

// Header and footer codes: &P page, &N pages, &D date, &T time, &A sheet, &F workbook,
// &Z folder, && ampersand; font codes set the size, bold and italic of the whole part.
struct HeaderText {
    QString text;
    double size = 0;
    bool bold = false, italic = false;
    QString family;
};

HeaderText expandCodes(const QString& in, int page, int pages, const QString& sheet,
                       const QString& book, const QString& folder)
{
    HeaderText out;
    for (int i = 0; i < in.size(); ++i) {
        const QChar ch = in[i];
        if (ch != QLatin1Char('&') || i + 1 >= in.size()) {
            out.text += ch;
            continue;
        }
        const QChar code = in[++i];
        switch (code.toUpper().unicode()) {
        case '&': out.text += QLatin1Char('&'); break;
        case 'P': out.text += QString::number(page); break;
        case 'N': out.text += QString::number(pages); break;
        // Date and time use fixed day/month/year and 24-hour forms, taken when the code is
        // expanded.
        case 'D': out.text += QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")); break;
        case 'T': out.text += QTime::currentTime().toString(QStringLiteral("HH:mm")); break;
        case 'A': out.text += sheet; break;
        case 'F': out.text += book; break;
        case 'Z': out.text += folder; break;
        case 'B': out.bold = !out.bold; break;
        case 'I': out.italic = !out.italic; break;
        case 'K': i += 6; break;
        case '"': {
            const int end = in.indexOf(QLatin1Char('"'), i + 1);
            const QStringList parts = in.mid(i + 1, (end < 0 ? in.size() : end) - i - 1).split(QLatin1Char(','));
            // A family of "-" or an empty one keeps the default. The style part sets bold or
            // italic on when it names them in English or Italian, and never sets them off.
            if (!parts.value(0).isEmpty() && parts.value(0) != QLatin1String("-")) out.family = parts[0];
            const QString style = parts.value(1).toLower();
            if (style.contains(QLatin1String("bold")) || style.contains(QLatin1String("grassetto"))) out.bold = true;
            if (style.contains(QLatin1String("italic")) || style.contains(QLatin1String("corsivo"))) out.italic = true;
            // Without a closing quote the rest of the part is taken as the font and nothing after
            // it is shown.
            i = end < 0 ? in.size() : end;
            break;
        }
        default:
            if (code.isDigit()) {
                int j = i;
                while (j < in.size() && in[j].isDigit()) ++j;
                out.size = in.mid(i, j - i).toDouble();
                // i is left on the last digit because the loop's ++i moves past it.
                i = j - 1;
            }
            break;  // other formatting codes leave the text alone
        }
    }
    return out;
}

}  // namespace

// Gives the height in points that a cell's text needs, measured with the same font setting as the
// export but at scale 1. A merged cell is measured across all its columns. A cell without a value,
// or with empty shown text, gives 0.
double textHeight(const SheetData& s, int r, int c)
{
    const Cell* cl = s.cell(r, c);
    if (!cl || !cl->hasValue()) return 0;
    const StyleTable& t = s.styles();
    const Style& st = t.styleAt(cl->style);
    const AppData* app = s.book ? s.book->app : nullptr;
    const QString shown = displayText(cl->value(), t.numberFormatAt(st.numberFormat),
                                      app ? app->decimalSeparator : QLatin1Char(','),
                                      app ? app->groupSeparator : QLatin1Char('.'));
    if (shown.isEmpty()) return 0;
    const FontSpec& standard = t.fontAt(0);
    Rect cella{r, c, r, c};
    if (const Rect* m = s.mergeAt(r, c)) cella = *m;
    double larghezza = 0;
    for (int k = cella.c1; k <= cella.c2; ++k) larghezza += columnPixels(s.columnWidth(k), standard) * 0.75;
    // Measured as the PDF draws it, in a width a little narrower than the cell's: another
    // program that sets the same text a shade wider still finds its lines in the height.
    constexpr double kStretta = 0.94;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // A throwaway PDF writer at the export's 1200 dpi, so that the layout's metrics match the ones
    // drawWriter pages use.
    QPdfWriter writer(&buffer);
    writer.setResolution(1200);
    const double k = writer.resolution() / 72.0;
    QTextLayout layout(shown, cellFont(t.fontAt(st.font), 1.0), &writer);
    QTextOption opt;
    opt.setWrapMode(st.wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    layout.setTextOption(opt);
    layout.beginLayout();
    double altezza = 0;
    int righe = 0;
    for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine()) {
        l.setLineWidth(st.wrap ? std::max(1.0, (larghezza - 2 * kPad) * kStretta * k) : 1e9);
        altezza += l.height();
        ++righe;
    }
    layout.endLayout();
    // Each line at least as tall as a row of its font, as a spreadsheet fits it.
    const double riga = fittedRowHeight(t.fontAt(st.font));
    // Takes the larger of the layout's height and a per-line floor, each plus 2 points. Example: 3
    // lines in a font whose fitted row is 15 points give at least 3 × 15 × 0.85 + 2 = 40.25
    // points.
    return std::max(altezza / k + 2.0, righe * riga * 0.85 + 2.0);
}

// Plans the pages first, and a planning problem is returned before anything is drawn. Everything
// is painted into a memory buffer, which is written to the path in one call only once every page
// is done.
WriteOutcome writePdf(const SheetData& s, const QString& path, bool ignorePrintAreas, const QString& title)
{
    const PageSetupData& ps = s.page;
    const PrintPlan plan = planPrint(s, ignorePrintAreas);
    if (!plan.problem.isEmpty()) return plan.problem;
    // maxRow and maxCol reach one past every drawing anchor, page and merge, so x(c2 + 1) and y(r2
    // + 1) stay within the prefix sums for all of them.
    int maxRow = 1, maxCol = 1;
    for (const Drawing& d : s.drawings) {
        maxRow = std::max(maxRow, d.row + 1);
        maxCol = std::max(maxCol, d.col + 1);
    }
    for (const PrintedPage& a : plan.pages) {
        maxRow = std::max(maxRow, a.cells.r2 + 1);
        maxCol = std::max(maxCol, a.cells.c2 + 1);
    }
    for (const Rect& m : s.merges) {
        maxRow = std::max(maxRow, m.r2 + 1);
        maxCol = std::max(maxCol, m.c2 + 1);
    }

    const Paper paper = paperFor(ps.paperSize);
    const bool landscape = ps.orientation == 2;
    // Margins are zero because every position, including the sheet's margins, is worked out in
    // points from the paper's corner.
    const auto layout = [&](bool orizzontale) {
        return QPageLayout(QPageSize(paper.id), orizzontale ? QPageLayout::Landscape : QPageLayout::Portrait,
                           QMarginsF(0, 0, 0, 0));
    };
    // The sizes of the page being drawn: a page turned otherwise than the sheet's has the
    // sheet's the other way round.
    double pageW = 0, pageH = 0, printW = 0, printH = 0;

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(1200);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("VELK"));
    writer.setPageLayout(layout(plan.pages.front().landscape));
    // One renderer for each scale the pages print at: its fonts are cut to that scale.
    std::map<int, std::unique_ptr<Renderer>> renderers;
    const auto renderer = [&](int zoom) -> Renderer& {
        std::unique_ptr<Renderer>& r = renderers[zoom];
        if (!r) {
            r = std::make_unique<Renderer>(s, writer, zoom / 100.0);
            r->geometry(maxRow, maxCol);
        }
        return *r;
    };

    QPainter painter;
    if (!painter.begin(&writer)) return QStringLiteral("\"%1\" cannot be written").arg(path);
    const double k = writer.resolution() / 72.0;
    const int first = ps.firstPageNumber > 0 ? ps.firstPageNumber : 1;
    const int total = int(plan.pages.size());
    const QString bookName = s.book ? s.book->name : QString();
    // Gives the workbook's folder for &Z only when the book has a full name; otherwise &Z is
    // empty.
    const QString folder = s.book && !s.book->fullName.isEmpty() ? QFileInfo(s.book->fullName).absolutePath()
                                                                 : QString();
    auto drawHeader = [&](const QString& l, const QString& c, const QString& r, bool top, int number, double scale) {
        const QString parts[3] = {l, c, r};
        for (int i = 0; i < 3; ++i) {
            if (parts[i].isEmpty()) continue;
            // &N counts on from the first page number, so that a sheet numbered from 3 ends
            // "3 of 5" on its third page rather than "5 of 3".
            const HeaderText ht = expandCodes(parts[i], number, first + total - 1, s.name, bookName, folder);
            FontSpec f = s.styles().fontAt(0);
            if (!ht.family.isEmpty()) f.name = ht.family;
            if (ht.size > 0) f.size = ht.size;
            QFont q(physicalFamily(f.name));
            q.setPointSizeF(f.size * scale);
            q.setBold(ht.bold);
            q.setItalic(ht.italic);
            painter.setFont(q);
            painter.setPen(Qt::black);
            const QFontMetricsF fm(q, &writer);
            const double w = fm.horizontalAdvance(ht.text);
            // Left parts start 2 points inside the left margin, right parts end 2 points inside
            // the right one, and centre parts are centred on the whole page. A negative margin
            // counts as 0.
            const double left = std::max(ps.leftMargin, 0.0) * k + 2 * k;
            const double right = (pageW - std::max(ps.rightMargin, 0.0)) * k - 2 * k;
            double xx = i == 0 ? left : (i == 2 ? right - w : (pageW * k - w) / 2);
            // Headers sit with their ascent below the header margin, and footers with their
            // descent above the footer margin. The header margin itself is not clamped at 0.
            const double yy = top ? ps.headerMargin * k + fm.ascent()
                                  : (pageH - ps.footerMargin) * k - fm.descent();
            painter.drawText(QPointF(xx, yy), ht.text);
        }
    };

    for (int i = 0; i < total; ++i) {
        const PrintedPage& page = plan.pages[size_t(i)];
        if (i > 0) {
            // The page layout is changed only when the orientation differs from the previous
            // page's, and before newPage so that the new page takes it.
            if (page.landscape != plan.pages[size_t(i) - 1].landscape) writer.setPageLayout(layout(page.landscape));
            writer.newPage();
        }
        // A page turned otherwise than the sheet's setting gets the plan's paper width and height
        // swapped. Example: a portrait sheet with a landscape page takes paperHeight as its width.
        const bool girata = page.landscape != landscape;
        pageW = girata ? plan.paperHeight : plan.paperWidth;
        pageH = girata ? plan.paperWidth : plan.paperHeight;
        printW = pageW - ps.leftMargin - ps.rightMargin;
        printH = pageH - ps.topMargin - ps.bottomMargin;
        const double scale = page.zoom / 100.0;
        Renderer& r = renderer(page.zoom);
        // The rows printed above the page's cells, in its columns.
        const Rect testa{page.headFirst, page.cells.c1, page.headLast, page.cells.c2};
        const double hTesta = page.headFirst > 0 ? r.bandHeight(testa) * scale : 0;
        const double w = r.bandWidth(page.cells) * scale, h = r.bandHeight(page.cells) * scale + hTesta;
        // Centring never moves content left or up of the margin: content wider or taller than the
        // printable area starts at the margin.
        const double x0 = ps.leftMargin + (ps.centerHorizontally ? std::max(0.0, (printW - w) / 2) : 0);
        const double y0 = ps.topMargin + (ps.centerVertically ? std::max(0.0, (printH - h) / 2) : 0);
        if (page.headFirst > 0) r.drawPage(painter, {testa}, QPointF(x0 * k, y0 * k));
        // Title rows are drawn first at the top, and the page's cells are drawn below them, offset
        // by their scaled height.
        r.drawPage(painter, {page.cells}, QPointF(x0 * k, (y0 + hTesta) * k));
        const int number = first + i;
        drawHeader(ps.leftHeader, ps.centerHeader, ps.rightHeader, true, number, scale);
        drawHeader(ps.leftFooter, ps.centerFooter, ps.rightFooter, false, number, scale);
    }
    painter.end();
    buffer.close();
    // A non-zero result from writing the file is returned with its code; an empty outcome means
    // success.
    const int e = scriviByte(path, buffer.data());
    if (e != 0) return {QStringLiteral("\"%1\" cannot be written (error %2)").arg(path).arg(e), e};
    return {};
}

}  // namespace velk::xl::detail
