// Drawings anchored to cells: where they stand in points, and how they look. One painting
// routine serves the PDF export (vectors) and the saved workbook (a picture of the drawing),
// so that the file and the printed page show the same thing.

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPaintDevice>
#include <algorithm>
#include <cmath>

#include "platform/spreadsheet/model.h"

namespace velk::xl::detail {

// ---- positions ---------------------------------------------------------------------------------

double columnWidthPoints(const SheetData& s, int c)
{
    // Takes the pixel width that columnPixels gives for this column's width with the sheet's first
    // font, times 0.75 to turn pixels into points (72 points against 96 pixels an inch): 64 pixels
    // give 48 points.
    return columnPixels(s.columnWidth(c), s.styles().fontAt(0)) * 0.75;
}

// Holds the cumulative edges once so that many look-ups cost one pass. lefts_[i] is the left edge
// of column i+1 for the first s.cols.size() columns, plus the right edge of the last of them.
// tops_ likewise covers rows 1 to the last row in s.rows. Anything past these takes the standard
// width or height.
SheetGrid::SheetGrid(const SheetData& s)
{
    const int known = int(s.cols.size());
    lefts_.reserve(size_t(known) + 1);
    lefts_.push_back(0);
    for (int c = 1; c <= known; ++c) lefts_.push_back(lefts_.back() + columnWidthPoints(s, c));
    standardWidth_ = columnWidthPoints(s, known + 1);
    standardHeight_ = fittedRowHeight(s.styles().fontAt(0));
    // s.rows is ordered by row number, so rbegin() is the highest row. With rows {2, 5}, tops_
    // becomes [0, std, std+h2, +std, +std, +h5]: six entries, and the gaps at rows 1, 3 and 4 use
    // the standard height.
    const int last = s.rows.empty() ? 0 : s.rows.rbegin()->first;
    tops_.reserve(size_t(last) + 1);
    tops_.push_back(0);
    int r = 1;
    for (const auto& [row, data] : s.rows) {
        for (; r < row; ++r) tops_.push_back(tops_.back() + standardHeight_);
        tops_.push_back(tops_.back() + effectiveRowHeight(s, row));
        ++r;
    }
}

// Column c's left edge is lefts_[c-1] while it is known. Past that, whole standard widths are
// added. With three known columns, c = 6 gives lefts_[3] + 2 * standardWidth_. A c of 1 or less
// gives 0.
double SheetGrid::columnLeft(int c) const
{
    const int known = int(lefts_.size()) - 1;
    if (c - 1 <= known) return lefts_[size_t(std::max(0, c - 1))];
    return lefts_.back() + (c - 1 - known) * standardWidth_;
}

// Same as columnLeft, over tops_ and the standard row height.
double SheetGrid::rowTop(int r) const
{
    const int known = int(tops_.size()) - 1;
    if (r - 1 <= known) return tops_[size_t(std::max(0, r - 1))];
    return tops_.back() + (r - 1 - known) * standardHeight_;
}

namespace {
// The line (column or row) holding `v`, and `v`'s offset in it: from the edges worked out,
// then from the standard size past them.
std::pair<int, double> lineAt(const std::vector<double>& edges, double standard, int max, double v)
{
    v = std::max(0.0, v);
    // upper_bound finds the first edge greater than v. Because edges[0] is 0, its index is the
    // 1-based line number. A v exactly on an edge belongs to the line that starts there.
    const auto it = std::upper_bound(edges.begin(), edges.end(), v);
    if (it != edges.end()) {
        const int line = int(it - edges.begin());
        return {line, v - edges[size_t(line - 1)]};
    }
    // Past the known edges, whole standard sizes are skipped and the count is capped at max. With
    // edges [0, 48, 96], standard 48 and v = 200: past = 104, skip = 2, line = 5, offset 104 - 96
    // = 8. A standard of 0 puts everything in line known+1. At the cap, the offset can exceed one
    // line.
    const int known = int(edges.size()) - 1;
    const double past = v - edges.back();
    const int skip = standard > 0 ? int(std::min(past / standard, double(max))) : 0;
    const int line = std::min(max, known + 1 + skip);
    return {line, past - (line - known - 1) * standard};
}
}  // namespace

std::pair<int, double> SheetGrid::columnAt(double x) const
{
    return lineAt(lefts_, standardWidth_, kMaxCols, x);
}

std::pair<int, double> SheetGrid::rowAt(double y) const
{
    return lineAt(tops_, standardHeight_, kMaxRows, y);
}

// The inverse of placeDrawing: the anchor cell's corner plus the offsets, with the drawing's own
// size.
QRectF SheetGrid::rect(const Drawing& d) const
{
    return QRectF(columnLeft(d.col) + d.offsetX, rowTop(d.row) + d.offsetY, d.width, d.height);
}

// Each of these free functions builds a whole SheetGrid per call, at a cost that grows with the
// known columns and the last row. Several look-ups on one sheet are cheaper through a single grid,
// as placeDrawing does.
double columnLeft(const SheetData& s, int c)
{
    return SheetGrid(s).columnLeft(c);
}

double rowTop(const SheetData& s, int r)
{
    return SheetGrid(s).rowTop(r);
}

std::pair<int, double> columnAt(const SheetData& s, double x)
{
    return SheetGrid(s).columnAt(x);
}

std::pair<int, double> rowAt(const SheetData& s, double y)
{
    return SheetGrid(s).rowAt(y);
}

QRectF drawingRect(const SheetData& s, const Drawing& d)
{
    return SheetGrid(s).rect(d);
}

// Turns an absolute position in points into an anchor cell and an offset inside it. The size is
// left untouched.
void placeDrawing(const SheetData& s, Drawing& d, double x, double y)
{
    const SheetGrid grid(s);
    const auto [col, dx] = grid.columnAt(x);
    const auto [row, dy] = grid.rowAt(y);
    d.col = col;
    d.offsetX = dx;
    d.row = row;
    d.offsetY = dy;
}

QString drawingWord(const Drawing& d)
{
    switch (d.kind) {
    case Drawing::AutoShape: return QStringLiteral("Cross");
    case Drawing::Freeform: return QStringLiteral("Freeform");
    case Drawing::Picture: return QStringLiteral("Picture");
    case Drawing::Chart: return QStringLiteral("Chart");
    }
    // Reached only for a kind value outside the four cases.
    return QStringLiteral("Shape");
}

// Ids and name numbers come from one per-sheet counter that only grows, so a deleted drawing's
// number is not handed out again here. An empty prefix keeps whatever name d already had. The
// returned reference is valid only until s.drawings grows again.
Drawing& addDrawing(SheetData& s, Drawing d, const QString& namePrefix)
{
    ++s.drawingCounter;
    d.id = s.drawingCounter;
    if (!namePrefix.isEmpty()) d.name = namePrefix + QLatin1Char(' ') + QString::number(s.drawingCounter);
    s.drawings.push_back(std::move(d));
    return s.drawings.back();
}

// A linear search by id, in stacking order; nullptr when no drawing has it.
Drawing* SheetData::drawing(int id)
{
    for (Drawing& d : drawings)
        if (d.id == id) return &d;
    return nullptr;
}

const Drawing* SheetData::drawing(int id) const
{
    // The const overload reuses the search; nothing is modified through the cast.
    return const_cast<SheetData*>(this)->drawing(id);
}

Drawing cloneDrawing(const Drawing& d)
{
    // A plain copy would share the ChartData through the shared pointer. The chart is copied so
    // that editing the clone's series leaves the original's alone.
    Drawing c = d;
    if (d.chart) c.chart = std::make_shared<ChartData>(*d.chart);
    return c;
}

// ---- chart data ----------------------------------------------------------------------------------

namespace {

const SheetData* liveSheet(const SheetRef& ref, const BookData* book)
{
    // Null when the sheet is gone, has no book, or belongs to a book other than `book`. A null
    // `book` skips only that last test.
    const auto s = ref.sheet.lock();
    if (!s || !s->book || (book && s->book != book)) return nullptr;
    return s.get();
}

// The cells of a one-row or one-column range, in order.
template <typename F>
void eachCell(const SheetRef& ref, const BookData* book, F&& f)
{
    // Visits the cells row by row, so any rectangle works. A dead sheet, or a range of more than
    // 100000 cells, visits nothing. The cell pointer passed on may be null, and the callers test
    // it.
    const SheetData* s = liveSheet(ref, book);
    if (!s) return;
    const Rect& r = ref.rect;
    if (qint64(r.rows()) * r.cols() > 100000) return;
    for (int row = r.r1; row <= r.r2; ++row)
        for (int col = r.c1; col <= r.c2; ++col) f(*s, s->cell(row, col));
}

// Formats the value with the cell's number format. Without an application, it uses ',' as the
// decimal separator and '.' as the group separator.
QString shownText(const SheetData& s, const Cell* c)
{
    if (!c || !c->hasValue()) return {};
    const StyleTable& t = s.styles();
    const AppData* app = s.book ? s.book->app : nullptr;
    return displayText(c->value(), t.numberFormatAt(t.styleAt(c->style).numberFormat),
                       app ? app->decimalSeparator : QLatin1Char(','),
                       app ? app->groupSeparator : QLatin1Char('.'));
}

}  // namespace

// Reports the first dead reference in series order, values checked before categories before the
// name. It returns an empty string when every reference is live.
QString chartRefProblem(const ChartData& chart, const BookData* book)
{
    for (const ChartSeries& se : chart.series) {
        if (se.values && !liveSheet(*se.values, book)) return QStringLiteral("its data sheet was deleted");
        if (se.categories && !liveSheet(*se.categories, book))
            return QStringLiteral("the sheet of its categories was deleted");
        if (se.nameRef && !liveSheet(*se.nameRef, book))
            return QStringLiteral("the sheet of a series name was deleted");
    }
    return {};
}

// Texts, empty cells and anything that is not a number or a boolean count as 0, so each point
// keeps its position. A dead values sheet gives no points at all.
std::vector<double> seriesValues(const ChartSeries& se)
{
    std::vector<double> v;
    if (!se.values) return v;
    eachCell(*se.values, nullptr, [&](const SheetData&, const Cell* c) {
        v.push_back(c && (c->kind == Cell::Number || c->kind == Cell::Boolean) ? c->number : 0.0);
    });
    return v;
}

// Only the first series that has categories supplies them; the categories of later series are
// ignored.
QStringList seriesCategories(const ChartData& chart)
{
    QStringList out;
    for (const ChartSeries& se : chart.series)
        if (se.categories) {
            eachCell(*se.categories, nullptr,
                     [&](const SheetData& s, const Cell* c) { out << shownText(s, c); });
            return out;
        }
    return out;
}

QString seriesName(const ChartSeries& se, int index)
{
    // A name reference wins even when every cell in it is empty: the result is then "", not
    // se.name. Otherwise the text of its first non-empty cell is used.
    if (se.nameRef) {
        QString text;
        eachCell(*se.nameRef, nullptr, [&](const SheetData& s, const Cell* c) {
            if (text.isEmpty()) text = shownText(s, c);
        });
        return text;
    }
    if (!se.name.isEmpty()) return se.name;
    // The index is 0-based, so the first series is "Series1".
    return QStringLiteral("Series") + QString::number(index + 1);
}

uint32_t seriesColor(const ChartSeries& se, int index)
{
    if (se.fill != kAuto) return se.fill;
    // The theme's six accents, as the spreadsheet colours a new chart's series.
    return themeColor(5 + index % 6);
}

QString chartTitleText(const ChartData& chart)
{
    if (!chart.title.isEmpty()) return chart.title;
    if (chart.series.size() == 1) return seriesName(chart.series.front(), 0);
    return QStringLiteral("Chart Title");
}

// ---- painting ------------------------------------------------------------------------------------

namespace {

QColor qcolor(uint32_t rgb)
{
    // Reads rgb as 0xRRGGBB and ignores the top byte, so the colour is always opaque.
    return QColor::fromRgb(QRgb(0xFF000000u | (rgb & 0xFFFFFFu)));
}

// A font `size` painter units high whatever the device's resolution.
QFont unitFont(const QPainter& p, const QString& family, double size, bool bold = false)
{
    // A device reporting 96 dpi turns size 9 into 6.75 points, which still paints 9 units high.
    // With no device, 72 dpi is assumed, and max(1, …) keeps a zero dpi from dividing by zero.
    QFont f(physicalFamily(family));
    const int dpi = p.device() ? p.device()->logicalDpiY() : 72;
    f.setPointSizeF(size * 72.0 / std::max(1, dpi));
    f.setBold(bold);
    f.setKerning(false);
    return f;
}

// The plus-sign outline of the cross shape: arms as wide as half the shorter side.
QPolygonF crossOutline(double w, double h)
{
    // For a 100 by 100 box, a = 25, so each arm is 50 wide. The twelve corners run clockwise from
    // the left arm's top.
    const double a = std::min(w, h) * 0.25;
    return QPolygonF({QPointF(0, a), QPointF(a, a), QPointF(a, 0), QPointF(w - a, 0), QPointF(w - a, a),
                      QPointF(w, a), QPointF(w, h - a), QPointF(w - a, h - a), QPointF(w - a, h),
                      QPointF(a, h), QPointF(a, h - a), QPointF(0, h - a)});
}

QPainterPath freeformPath(const FreeformPath& f, double w, double h)
{
    // Stretches the recorded box to the drawing's size: a box 50 wide drawn 100 wide doubles every
    // x. A box of zero width or height leaves that axis unscaled.
    const double sx = f.box.width() > 0 ? w / f.box.width() : 1;
    const double sy = f.box.height() > 0 ? h / f.box.height() : 1;
    auto at = [&](QPointF p) { return QPointF(p.x() * sx, p.y() * sy); };
    QPainterPath path(at(f.start));
    for (const FreeformPath::Node& n : f.nodes) {
        if (n.curve) path.cubicTo(at(n.control1), at(n.control2), at(n.end));
        else path.lineTo(at(n.end));
    }
    return path;
}

void applyOutline(QPainter& p, const Drawing& d)
{
    // A hidden line or a zero weight paints no outline at all.
    if (d.lineVisible && d.lineWeight > 0) {
        QPen pen(qcolor(d.lineColor), d.lineWeight);
        pen.setJoinStyle(Qt::RoundJoin);
        pen.setCapStyle(Qt::RoundCap);
        p.setPen(pen);
    } else {
        p.setPen(Qt::NoPen);
    }
    if (d.fillVisible) {
        QColor c = qcolor(d.fillColor);
        // A transparency of 0.3 gives alpha 0.7; values outside 0..1 are clamped.
        c.setAlphaF(std::clamp(1.0 - d.fillTransparency, 0.0, 1.0));
        p.setBrush(c);
    } else {
        p.setBrush(Qt::NoBrush);
    }
}

// A value axis from 0 (or the lowest negative value) past the highest value, in steps of 1, 2
// or 5 times a power of ten, about six of them.
struct Scale {
    double low = 0, high = 1, step = 1;
};

// With lo 0 and hi 37: raw ≈ 6.17, step 10, high 40. With hi 40: high is 40 but within 5% of a
// step, so it becomes 50. With lo -12: low -20. The 1e-9 nudges keep exact multiples from rounding
// one step away. An all-zero chart gets hi 1, step 0.2 and high 1.2.
Scale valueScale(double lo, double hi)
{
    lo = std::min(lo, 0.0);
    hi = std::max(hi, 0.0);
    if (hi - lo <= 0) hi = lo + 1;
    const double raw = (hi - lo) / 6;
    const double mag = std::pow(10.0, std::floor(std::log10(raw)));
    double step = mag;
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (m * mag >= raw) {
            step = m * mag;
            break;
        }
    Scale sc;
    sc.step = step;
    sc.high = std::ceil(hi / step - 1e-9) * step;
    if (sc.high - hi < step * 0.05 && hi > 0) sc.high += step;  // room for the labels on top
    sc.low = lo < 0 ? std::floor(lo / step + 1e-9) * step : 0;
    return sc;
}

QString numberText(double v, QChar decimal)
{
    // Up to 12 significant digits; very large or small values take exponent form. Only the '.' is
    // swapped for the caller's separator.
    QString t = QString::number(v, 'g', 12);
    t.replace(QLatin1Char('.'), decimal);
    return t;
}

// Lays the chart out from the edges inward: the frame, then the title at the top, then the legend
// at the bottom, each shrinking `top` or `bottom`. The plot gets what is left. A chart with no
// series, or with no points, stops after the legend.
void paintChart(QPainter& p, const Drawing& d, QChar decimal)
{
    const ChartData& chart = *d.chart;
    const double w = d.width, h = d.height;
    p.setPen(QPen(qcolor(0xD9D9D9), 0.75));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(0, 0, w, h));
    const QColor textColor = qcolor(0x595959);
    const QFont labelFont = unitFont(p, QStringLiteral("Calibri"), 9);
    const QFontMetricsF lm(labelFont, p.device());

    double top = 7, bottom = h - 7;
    if (chart.hasTitle) {
        const QFont tf = unitFont(p, QStringLiteral("Calibri"), 14);
        const QFontMetricsF tm(tf, p.device());
        p.setFont(tf);
        p.setPen(textColor);
        const QString title = chartTitleText(chart);
        p.drawText(QPointF((w - tm.horizontalAdvance(title)) / 2, top + tm.ascent()), title);
        top += tm.height() + 4;
    }
    if (chart.hasLegend && !chart.series.empty()) {
        // Each entry is a 5.25-point square, 3 points, then its name; entries are 9 points apart
        // and centred as a block.
        const double sq = 5.25, gap = 9;
        double total = 0;
        QStringList names;
        for (size_t i = 0; i < chart.series.size(); ++i) {
            names << seriesName(chart.series[i], int(i));
            total += sq + 3 + lm.horizontalAdvance(names.back()) + (i ? gap : 0);
        }
        double x = (w - total) / 2;
        const double base = bottom - lm.descent();
        p.setFont(labelFont);
        for (size_t i = 0; i < chart.series.size(); ++i) {
            if (i) x += gap;
            p.fillRect(QRectF(x, base - lm.ascent() / 2 - sq / 2 - 0.5, sq, sq),
                       qcolor(seriesColor(chart.series[i], int(i))));
            x += sq + 3;
            p.setPen(textColor);
            p.drawText(QPointF(x, base), names[int(i)]);
            x += lm.horizontalAdvance(names[int(i)]);
        }
        bottom -= lm.height() + 6;
    }
    if (chart.series.empty()) return;

    std::vector<std::vector<double>> values;
    size_t points = 0;
    // lo and hi start at 0 so that the axis always includes zero.
    double lo = 0, hi = 0;
    bool anyLabels = false;
    for (const ChartSeries& se : chart.series) {
        values.push_back(seriesValues(se));
        points = std::max(points, values.back().size());
        for (double v : values.back()) {
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        anyLabels = anyLabels || se.labelsOutsideEnd;
    }
    if (points == 0) return;
    const QStringList categories = seriesCategories(chart);
    const Scale sc = valueScale(lo, hi);

    // Plot area: tick labels on the left, category labels below.
    double tickW = 0;
    // The half-step tolerance keeps floating-point drift from dropping the last tick at sc.high.
    // The widest tick label sets the left margin.
    for (double v = sc.low; v <= sc.high + sc.step / 2; v += sc.step)
        tickW = std::max(tickW, lm.horizontalAdvance(numberText(v, decimal)));
    // This makes room above the tallest column for its data label.
    if (anyLabels) top += lm.height();
    // Left: 7 + tick width + 5. Right: 7. Top: half a label line, so the top tick label is not
    // cut. Bottom: a label line plus 4 for the categories. A chart too small for this draws no
    // plot.
    const QRectF plot(7 + tickW + 5, top + lm.height() / 2, w - 7 - (7 + tickW + 5) - 7,
                      bottom - lm.height() - 4 - (top + lm.height() / 2));
    if (plot.width() <= 0 || plot.height() <= 0) return;
    auto yOf = [&](double v) { return plot.bottom() - (v - sc.low) / (sc.high - sc.low) * plot.height(); };

    p.setFont(labelFont);
    for (double v = sc.low; v <= sc.high + sc.step / 2; v += sc.step) {
        const double y = yOf(v);
        p.setPen(QPen(qcolor(0xD9D9D9), 0.75));
        p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        // Accumulated drift near zero is printed as 0, not as a tiny exponent value.
        const QString t = numberText(std::abs(v) < sc.step * 1e-9 ? 0 : v, decimal);
        p.setPen(textColor);
        p.drawText(QPointF(plot.left() - 4 - lm.horizontalAdvance(t), y + lm.ascent() / 2 - 1), t);
    }
    const double slot = plot.width() / double(points);
    const int n = int(values.size());
    // Columns side by side, a gap of one and a half columns between the groups.
    const double bar = slot / (n + 1.5);
    const double zero = yOf(0);
    for (size_t i = 0; i < points; ++i) {
        const double groupLeft = plot.left() + slot * double(i) + bar * 0.75;
        for (int k = 0; k < n; ++k) {
            // A series shorter than the longest one simply has no column at the missing points.
            if (i >= values[size_t(k)].size()) continue;
            const double v = values[size_t(k)][i];
            const double y = yOf(v);
            // Columns grow from the zero line: up for positive values, down for negative ones.
            const QRectF col(groupLeft + bar * k, std::min(y, zero), bar, std::abs(zero - y));
            p.fillRect(col, qcolor(seriesColor(chart.series[size_t(k)], k)));
            if (chart.series[size_t(k)].labelsOutsideEnd) {
                const QString t = numberText(v, decimal);
                p.setPen(qcolor(0x404040));
                const double tx = col.center().x() - lm.horizontalAdvance(t) / 2;
                // Labels go above positive columns and below negative ones.
                p.drawText(QPointF(tx, v >= 0 ? col.top() - 2 - lm.descent() : col.bottom() + 2 + lm.ascent()), t);
            }
        }
        // Points without a category text get no label.
        if (i < size_t(categories.size())) {
            const QString t = categories[int(i)];
            p.setPen(textColor);
            p.drawText(QPointF(plot.left() + slot * (double(i) + 0.5) - lm.horizontalAdvance(t) / 2,
                               plot.bottom() + 3 + lm.ascent()),
                       t);
        }
    }
    // The zero line is drawn last, over the columns' bases.
    p.setPen(QPen(qcolor(0xBFBFBF), 0.75));
    p.drawLine(QPointF(plot.left(), zero), QPointF(plot.right(), zero));
}

}  // namespace

double drawingMargin(const Drawing& d)
{
    // Half of the stroke falls outside the box, and 0.75 more leaves room for antialiasing. A
    // 1-point line gives 1.25.
    if ((d.kind == Drawing::AutoShape || d.kind == Drawing::Freeform) && d.lineVisible)
        return d.lineWeight / 2 + 0.75;
    return 0;
}

// Paints in the drawing's own points with its top-left at the origin; the caller translates and
// scales. save/restore leave the painter's pen, brush and hints as they were. A missing path,
// chart or unreadable picture paints nothing.
void paintDrawing(QPainter& p, const Drawing& d, QChar decimal)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    switch (d.kind) {
    case Drawing::AutoShape:
        applyOutline(p, d);
        p.drawPolygon(crossOutline(d.width, d.height));
        break;
    case Drawing::Freeform:
        if (d.path) {
            applyOutline(p, d);
            p.drawPath(freeformPath(*d.path, d.width, d.height));
        }
        break;
    case Drawing::Picture:
        if (d.picture) {
            QImage img;
            if (img.loadFromData(d.picture->bytes))
                p.drawImage(QRectF(0, 0, d.width, d.height), img);
        }
        break;
    case Drawing::Chart:
        if (d.chart) paintChart(p, d, decimal);
        break;
    }
    p.restore();
}

RenderedPicture drawingPng(const Drawing& d, QChar decimal)
{
    const double m = drawingMargin(d);
    const double w = d.width + 2 * m, h = d.height + 2 * m;
    if (!(w > 0 && h > 0)) return {};
    // Three pixels a point, less for a drawing so large that the picture would not be small.
    const double k = std::min(3.0, 2400.0 / std::max(w, h));
    QImage img(std::max(1, int(std::ceil(w * k))), std::max(1, int(std::ceil(h * k))),
               QImage::Format_ARGB32_Premultiplied);
    // A null image, for example when the allocation fails, gives an empty result.
    if (img.isNull()) return {};
    // At k = 3 this is 216 dpi, about 8504 dots per metre, so the picture's physical size equals
    // the drawing's size in points.
    const int dpm = int(std::lround(k * 72 / 0.0254));
    img.setDotsPerMeterX(dpm);
    img.setDotsPerMeterY(dpm);
    img.fill(Qt::transparent);
    {
        QPainter p(&img);
        // The picture is a whole number of pixels: the drawing fills it exactly.
        p.scale(img.width() / w, img.height() / h);
        // The margin shifts the drawing inward so that its outline is not clipped at the picture's
        // edge.
        p.translate(m, m);
        paintDrawing(p, d, decimal);
    }
    RenderedPicture out;
    QBuffer buffer(&out.png);
    buffer.open(QIODevice::WriteOnly);
    // A failed PNG encoding returns an empty result, not a partial one.
    if (!img.save(&buffer, "PNG")) return {};
    out.pixels = img.size();
    out.dotsPerMeter = dpm;
    return out;
}

}  // namespace velk::xl::detail
