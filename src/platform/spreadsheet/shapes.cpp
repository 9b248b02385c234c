// The object model of the drawings: shapes, freeforms, pictures and charts of a sheet.

#include <QBuffer>
#include <QImage>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

#include "platform/files.h"
#include "platform/spreadsheet/model.h"
#include "platform/spreadsheet/spreadsheet.h"

namespace velk::xl {

using detail::ChartData;
using detail::Clip;
using detail::ChartSeries;
using detail::Drawing;
using detail::fail;
using detail::gone;
using detail::kAuto;
using detail::notSet;
using detail::outOfRange;
using detail::Rect;
using detail::SheetData;
using detail::SheetRef;

namespace {

// What a new shape looks like: the theme's first accent, outlined a shade darker.
constexpr uint32_t kDefaultFill = 0x4472C4;
constexpr uint32_t kDefaultLine = 0x2F528F;
// Positions and sizes the spreadsheet accepts, in points.
constexpr double kMaxExtent = 169000;

// Resolves a sheet handle that callers hold, stopping with notSet when the pointer is null and
// with the sheet's own goneError once its workbook link is cleared, so no accessor below touches a
// detached sheet.
SheetData& liveSheet(const std::shared_ptr<SheetData>& s)
{
    if (!s) notSet();
    if (!s->book) gone(s->goneError);
    return *s;
}

// Looks a drawing up by id rather than by position. A Shape held across deletions then fails with
// objectDisconnected instead of reaching a different drawing.
Drawing& drawingOf(const std::shared_ptr<SheetData>& sheet, int id)
{
    SheetData& s = liveSheet(sheet);
    Drawing* d = s.drawing(id);
    if (!d) gone(errors::objectDisconnected);
    return *d;
}

// Every mutator ends here so that the workbook counts as unsaved. A sheet with no book is left
// alone.
void touched(SheetData& s)
{
    if (s.book) s.book->saved = false;
}

// The negated test makes NaN fail as well, because every comparison with NaN is false; 0 and
// kMaxExtent themselves are accepted.
void checkExtent(double v, const char* what)
{
    if (!(v >= 0 && v <= kMaxExtent)) fail(QStringLiteral("%1 %2 is outside the sheet").arg(QLatin1String(what)).arg(v));
}

// A sheet is active only if the book's active index points at this very object; comparing
// addresses means a same-named sheet elsewhere never matches.
bool activeSheet(const SheetData& s)
{
    return s.book && s.book->sheets[size_t(s.book->active)].get() == &s;
}

// The colour that an office theme colour number stands for (msoThemeColor...).
uint32_t officeThemeColor(int n)
{
    // The spreadsheet's own list starts with the background; the office one with the text.
    static const int toSheetTheme[17] = {0, 2, 1, 4, 3, 5, 6, 7, 8, 9, 10, 11, 12, 2, 1, 4, 3};
    // Only 1 through 16 pass, so entry 0 of the table is never read.
    if (n < 1 || n > 16) fail(QStringLiteral("theme colour %1").arg(n));
    return detail::themeColor(toSheetTheme[n]);
}

// Builds a shapes-only clipboard whose drawings are placed relative to the group's top-left
// corner. For shapes at (100, 50) and (40, 80) the corner is (40, 50), and the copies get offsets
// (60, 0) and (0, 30).
Clip shapesClip(const SheetData& s, const std::vector<int>& ids)
{
    Clip clip;
    clip.shapesOnly = true;
    double left = 0, top = 0;
    bool first = true;
    for (int id : ids) {
        const QRectF r = detail::drawingRect(s, *s.drawing(id));
        left = first ? r.left() : std::min(left, r.left());
        top = first ? r.top() : std::min(top, r.top());
        first = false;
    }
    // The second pass needs the minimum from the first, so the offsets can only be set once every
    // rectangle has been seen.
    for (int id : ids) {
        const Drawing& d = *s.drawing(id);
        const QRectF r = detail::drawingRect(s, d);
        Drawing c = detail::cloneDrawing(d);
        c.offsetX = r.left() - left;
        c.offsetY = r.top() - top;
        clip.drawings.push_back(std::move(c));
    }
    return clip;
}

// Decides whether a sheet name can stand unquoted in an address.
bool plainSheetName(const QString& name)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_.]*$"));
    // Besides the character pattern, a name that parses as a cell address must be quoted, or it
    // would read as a reference.
    return plain.match(name).hasMatch() && detail::parseAddress(name).empty();
}

// Returns an empty string when the referenced sheet no longer exists, so a dangling series
// reference yields no address.
QString qualified(const SheetRef& ref)
{
    const auto s = ref.sheet.lock();
    if (!s) return {};
    QString name = s->name;
    // Quotes are doubled inside the quoted form, so It's becomes 'It''s'.
    if (!plainSheetName(name)) name = QLatin1Char('\'') + name.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
    return name + QLatin1Char('!') + detail::formatRect(ref.rect, true);
}

}  // namespace

// ---- ColorFormat, FillFormat, LineFormat ------------------------------------------------------

namespace {
// Applies f to each selected drawing in order, resolving each id afresh.
template <typename F>
void forEach(const std::shared_ptr<SheetData>& sheet, const std::vector<int>& ids, F&& f)
{
    for (int id : ids) f(drawingOf(sheet, id));
    // An empty selection changes nothing and so leaves the saved flag as it is.
    if (!ids.empty()) touched(liveSheet(sheet));
}

// The getters report the first drawing of a multi-shape selection, and they stop on an empty one.
Drawing& firstOf(const std::shared_ptr<SheetData>& sheet, const std::vector<int>& ids)
{
    if (ids.empty()) fail(QStringLiteral("no shape is selected"));
    return drawingOf(sheet, ids.front());
}
}  // namespace

// Reads line or fill colour depending on which format this object was made for, and converts the
// stored RGB to the BGR long that callers use.
long ColorFormat::rgb() const
{
    const Drawing& d = firstOf(sheet_, ids_);
    return detail::toBgr(line_ ? d.lineColor : d.fillColor);
}

// The conversion happens once, outside the loop, and the same value is then stored on every
// selected drawing.
void ColorFormat::setRgb(long color)
{
    const uint32_t c = detail::fromBgr(color);
    forEach(sheet_, ids_, [&](Drawing& d) { (line_ ? d.lineColor : d.fillColor) = c; });
}

void ColorFormat::setObjectThemeColor(int msoThemeColor)
{
    const uint32_t c = officeThemeColor(msoThemeColor);
    forEach(sheet_, ids_, [&](Drawing& d) { (line_ ? d.lineColor : d.fillColor) = c; });
}

// Accepts -1 through 1. The tint is applied to each drawing's current colour, so calling it twice
// compounds the change rather than setting an absolute shade.
void ColorFormat::setTintAndShade(double tint)
{
    if (tint < -1 || tint > 1) fail(QStringLiteral("tint %1").arg(tint));
    forEach(sheet_, ids_, [&](Drawing& d) {
        uint32_t& c = line_ ? d.lineColor : d.fillColor;
        c = detail::applyTint(c, tint);
    });
}

// Brightness shares the tint's range check and effect.
void ColorFormat::setBrightness(double brightness)
{
    setTintAndShade(brightness);
}

bool FillFormat::visible() const
{
    return firstOf(sheet_, ids_).fillVisible;
}

// Any tri-state value other than msoFalse turns the fill on, including values that are neither
// true nor false.
void FillFormat::setVisible(int msoTriState)
{
    forEach(sheet_, ids_, [&](Drawing& d) { d.fillVisible = msoTriState != msoFalse; });
}

// Accepts 0 through 1 inclusive and stores the value unchanged on each drawing.
void FillFormat::setTransparency(double transparency)
{
    if (transparency < 0 || transparency > 1) fail(QStringLiteral("transparency %1").arg(transparency));
    forEach(sheet_, ids_, [&](Drawing& d) { d.fillTransparency = transparency; });
}

bool LineFormat::visible() const
{
    return firstOf(sheet_, ids_).lineVisible;
}

void LineFormat::setVisible(int msoTriState)
{
    forEach(sheet_, ids_, [&](Drawing& d) { d.lineVisible = msoTriState != msoFalse; });
}

double LineFormat::weight() const
{
    return firstOf(sheet_, ids_).lineWeight;
}

// Written as a negated range test so that NaN is refused; 0 and 1584 are both accepted.
void LineFormat::setWeight(double points)
{
    if (!(points >= 0 && points <= 1584)) fail(QStringLiteral("line weight %1").arg(points));
    forEach(sheet_, ids_, [&](Drawing& d) { d.lineWeight = points; });
}

// ---- Shape ---------------------------------------------------------------------------------------

Drawing& Shape::data() const
{
    // Every Shape accessor goes through this, so a deleted drawing fails on first use.
    return drawingOf(sheet_, id_);
}

QString Shape::name() const
{
    return data().name;
}

// Blank or whitespace-only names and names over 255 characters are refused. Uniqueness is not
// checked here, so two shapes may share a name.
void Shape::setName(const QString& name)
{
    if (name.trimmed().isEmpty() || name.size() > 255) fail(QStringLiteral("\"%1\" is not a shape name").arg(name));
    data().name = name;
    touched(*sheet_);
}

// Maps the internal kind to the office shape type; the trailing 0 only covers a kind value outside
// the four listed.
int Shape::type() const
{
    switch (data().kind) {
    case Drawing::AutoShape: return msoAutoShape;
    case Drawing::Freeform: return msoFreeform;
    case Drawing::Picture: return msoPicture;
    case Drawing::Chart: return msoChart;
    }
    return 0;
}

int Shape::autoShapeType() const
{
    return data().autoShapeType;
}

Worksheet Shape::parent() const
{
    // Called only for its check, so a deleted shape cannot hand back its sheet.
    data();
    return Worksheet(sheet_);
}

// The position is stored as an anchor column plus an offset in points. The column's left edge plus
// the offset gives the absolute value, e.g. a column starting at 96 with offset 12 gives 108.
double Shape::left() const
{
    const Drawing& d = data();
    return detail::columnLeft(*sheet_, d.col) + d.offsetX;
}

double Shape::top() const
{
    const Drawing& d = data();
    return detail::rowTop(*sheet_, d.row) + d.offsetY;
}

double Shape::width() const
{
    return data().width;
}

double Shape::height() const
{
    return data().height;
}

// placeDrawing takes both coordinates and recomputes the anchor from them, so the current top is
// read first to keep the vertical place.
void Shape::setLeft(double points)
{
    const double y = top();
    detail::placeDrawing(*sheet_, data(), std::clamp(points, 0.0, kMaxExtent * 10), y);
    touched(*sheet_);
}

void Shape::setTop(double points)
{
    const double x = left();
    detail::placeDrawing(*sheet_, data(), x, std::clamp(points, 0.0, kMaxExtent * 100));
    touched(*sheet_);
}

// Size is stored directly, without re-anchoring, so only width and height change while the anchor
// cell stays.
void Shape::setWidth(double points)
{
    checkExtent(points, "width");
    data().width = points;
    touched(*sheet_);
}

void Shape::setHeight(double points)
{
    checkExtent(points, "height");
    data().height = points;
    touched(*sheet_);
}

// Goes through setLeft, so a move past the left edge is clamped at 0 rather than refused.
void Shape::incrementLeft(double points)
{
    setLeft(left() + points);
}

void Shape::incrementTop(double points)
{
    setTop(top() + points);
}

Range Shape::topLeftCell() const
{
    const Drawing& d = data();
    return Range(sheet_, {Rect{d.row, d.col, d.row, d.col}});
}

// Validates the drawing first, then reuses the range's selection logic with a one-element range.
void Shape::select(bool replace) const
{
    data();
    ShapeRange(sheet_, {id_}).select(replace);
}

void Shape::copy() const
{
    data();
    ShapeRange(sheet_, {id_}).copy();
}

// Removes the drawing and its id from the selection list. Other Shape objects for this id then
// fail through drawingOf.
void Shape::deleteShape()
{
    data();
    std::erase_if(sheet_->drawings, [&](const Drawing& d) { return d.id == id_; });
    std::erase(sheet_->selectedDrawings, id_);
    touched(*sheet_);
}

FillFormat Shape::fill() const
{
    data();
    return FillFormat(sheet_, {id_});
}

LineFormat Shape::line() const
{
    data();
    return LineFormat(sheet_, {id_});
}

bool Shape::hasChart() const
{
    return data().kind == Drawing::Chart;
}

// Returns a chart view sharing this id; the kind check keeps Chart's chart data accesses on chart
// drawings.
Chart Shape::chart() const
{
    if (!hasChart()) fail(QStringLiteral("the shape \"%1\" is not a chart").arg(name()));
    return Chart(sheet_, id_);
}

// ---- ShapeRange ----------------------------------------------------------------------------------

void ShapeRange::check() const
{
    // Each id is resolved first, so a deleted member fails with objectDisconnected before the
    // emptiness check runs.
    for (int id : ids_) drawingOf(sheet_, id);
    if (ids_.empty()) fail(QStringLiteral("no shape is selected"));
}

Shape ShapeRange::item(int index) const
{
    // Index is 1-based; index 1 maps to ids_[0].
    if (index < 1 || index > count()) outOfRange(QStringLiteral("no shape %1 in the range").arg(index));
    drawingOf(sheet_, ids_[size_t(index - 1)]);
    return Shape(sheet_, ids_[size_t(index - 1)]);
}

QString ShapeRange::name() const
{
    check();
    return drawingOf(sheet_, ids_.front()).name;
}

// Selection lives on the sheet as an ordered id list without repeats.
void ShapeRange::select(bool replace) const
{
    check();
    SheetData& s = *sheet_;
    // Only the active sheet may hold a selection; any other sheet is refused before the list is
    // changed.
    if (!activeSheet(s)) fail(QStringLiteral("a shape can be selected only on the active sheet"));
    // Without replace, the range's ids are appended after the existing selection.
    if (replace) s.selectedDrawings.clear();
    // The linear search keeps an id from entering twice, e.g. selecting a shape that is already
    // selected.
    for (int id : ids_)
        if (std::find(s.selectedDrawings.begin(), s.selectedDrawings.end(), id) == s.selectedDrawings.end())
            s.selectedDrawings.push_back(id);
}

void ShapeRange::copy() const
{
    check();
    // Replaces whatever the application clipboard held with the shapes-only clip.
    sheet_->book->app->clipboard = shapesClip(*sheet_, ids_);
}

// Each shape is moved on its own through Shape::incrementLeft, so one clamped at the edge does not
// stop the others.
void ShapeRange::incrementLeft(double points)
{
    check();
    for (int id : ids_) Shape(sheet_, id).incrementLeft(points);
}

void ShapeRange::incrementTop(double points)
{
    check();
    for (int id : ids_) Shape(sheet_, id).incrementTop(points);
}

FillFormat ShapeRange::fill() const
{
    check();
    return FillFormat(sheet_, ids_);
}

LineFormat ShapeRange::line() const
{
    check();
    return LineFormat(sheet_, ids_);
}

// ---- Shapes --------------------------------------------------------------------------------------

int Shapes::count() const
{
    // Counts every kind of drawing, charts and pictures included.
    return int(liveSheet(sheet_).drawings.size());
}

Shape Shapes::item(int index) const
{
    SheetData& s = liveSheet(sheet_);
    if (index < 1 || index > int(s.drawings.size())) outOfRange(QStringLiteral("no shape %1").arg(index));
    return Shape(sheet_, s.drawings[size_t(index - 1)].id);
}

// Matching ignores case and returns the first drawing in sheet order with that name.
Shape Shapes::item(const QString& name) const
{
    SheetData& s = liveSheet(sheet_);
    for (const Drawing& d : s.drawings)
        if (d.name.compare(name, Qt::CaseInsensitive) == 0) return Shape(sheet_, d.id);
    fail(QStringLiteral("no shape named \"%1\" on \"%2\"").arg(name, s.name));
}

ShapeRange Shapes::range(const QStringList& names) const
{
    std::vector<int> ids;
    // Names resolve in the order given. A repeated name adds its id twice, and a missing one stops
    // the whole call.
    for (const QString& n : names) ids.push_back(item(n).id_);
    return ShapeRange(sheet_, ids);
}

// Builds a default-coloured auto shape and adds it under a generated name based on Cross.
Shape Shapes::addShape(int autoShapeType, double left, double top, double width, double height)
{
    SheetData& s = liveSheet(sheet_);
    // Only the cross shape is accepted; any other type is refused before anything is created.
    if (autoShapeType != msoShapeCross) fail(QStringLiteral("shape type %1 is not available").arg(autoShapeType));
    checkExtent(width, "width");
    checkExtent(height, "height");
    Drawing d;
    d.kind = Drawing::AutoShape;
    d.autoShapeType = autoShapeType;
    d.width = width;
    d.height = height;
    d.fillColor = kDefaultFill;
    d.lineColor = kDefaultLine;
    // Negative positions are raised to 0 rather than refused, while width and height outside the
    // sheet stop the call.
    detail::placeDrawing(s, d, std::max(0.0, left), std::max(0.0, top));
    const int id = detail::addDrawing(s, std::move(d), QStringLiteral("Cross")).id;
    touched(s);
    return Shape(sheet_, id);
}

// The two integer parameters are not used. The file is read with leggiByte, and any nonzero code
// it returns is reported in the message.
Shape Shapes::addPicture(const QString& fileName, int, int, double left, double top, double width, double height)
{
    liveSheet(sheet_);
    QByteArray bytes;
    const int e = leggiByte(fileName, bytes);
    if (e != 0) fail(QStringLiteral("the picture \"%1\" cannot be read (error %2)").arg(fileName).arg(e));
    return addPictureData(bytes, left, top, width, height);
}

// Decodes the bytes, re-encodes them as PNG and adds a picture drawing with no fill or outline.
Shape Shapes::addPictureData(const QByteArray& data, double left, double top, double width, double height)
{
    SheetData& s = liveSheet(sheet_);
    QImage img;
    // Both a failed load and a null image are refused, so an empty byte array never yields a
    // drawing.
    if (!img.loadFromData(data) || img.isNull()) fail(QStringLiteral("not a picture the program can read"));
    // Kept as PNG at 96 pixels an inch whatever it came as, so that the file holds it at the
    // size the sheet gives it.
    auto pic = std::make_shared<detail::PictureData>();
    // The resolution is set before saving, so the PNG written below carries it.
    img.setDotsPerMeterX(detail::kPictureDotsPerMeter);
    img.setDotsPerMeterY(detail::kPictureDotsPerMeter);
    QBuffer buffer(&pic->bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!img.save(&buffer, "PNG")) fail(QStringLiteral("the picture cannot be kept as PNG"));
    pic->pixels = img.size();
    Drawing d;
    d.kind = Drawing::Picture;
    // A negative size means the natural size: at 96 pixels to 72 points an inch, each pixel is
    // 0.75 points, so 200 pixels become 150 points.
    d.width = width < 0 ? img.width() * 0.75 : width;
    d.height = height < 0 ? img.height() * 0.75 : height;
    checkExtent(d.width, "width");
    checkExtent(d.height, "height");
    d.lineVisible = false;
    d.fillVisible = false;
    d.picture = std::move(pic);
    detail::placeDrawing(s, d, std::max(0.0, left), std::max(0.0, top));
    const int id = detail::addDrawing(s, std::move(d), QStringLiteral("Picture")).id;
    touched(s);
    return Shape(sheet_, id);
}

// Builder state shared by every copy of a FreeformBuilder. It holds the sheet, the path grown by
// addNodes and a flag that stops conversion from running twice.
struct FreeformBuilder::State {
    std::shared_ptr<SheetData> sheet;
    detail::FreeformPath path;
    bool converted = false;
};

// Only the editing type is validated here, and nothing is added to the sheet until convertToShape.
FreeformBuilder Shapes::buildFreeform(int editingType, double x1, double y1)
{
    liveSheet(sheet_);
    if (editingType != msoEditingAuto && editingType != msoEditingCorner)
        fail(QStringLiteral("editing type %1").arg(editingType));
    // Kept behind a shared pointer, so copies of the builder append to and convert the same path.
    auto state = std::make_shared<FreeformBuilder::State>();
    state->sheet = sheet_;
    state->path.start = QPointF(x1, y1);
    return FreeformBuilder(state);
}

void FreeformBuilder::addNodes(int segmentType, int editingType, double x1, double y1, double x2, double y2,
                               double x3, double y3)
{
    // A default-constructed builder has no state and is refused.
    if (!state_) notSet();
    liveSheet(state_->sheet);
    // Once converted, the path is closed to further nodes.
    if (state_->converted) fail(QStringLiteral("the freeform has been converted already"));
    if (editingType != msoEditingAuto && editingType != msoEditingCorner)
        fail(QStringLiteral("editing type %1").arg(editingType));
    // All six numbers are checked, including those a line segment ignores, so NaN or infinity
    // anywhere stops the call.
    for (double v : {x1, y1, x2, y2, x3, y3})
        if (!std::isfinite(v) || std::abs(v) > kMaxExtent * 100) fail(QStringLiteral("node point %1").arg(v));
    detail::FreeformPath::Node n;
    // A line uses only x1,y1 as its end; a curve uses x1,y1 and x2,y2 as controls and x3,y3 as its
    // end.
    if (segmentType == msoSegmentLine) {
        n.end = QPointF(x1, y1);
    } else if (segmentType == msoSegmentCurve) {
        n.curve = true;
        n.control1 = QPointF(x1, y1);
        n.control2 = QPointF(x2, y2);
        n.end = QPointF(x3, y3);
    } else {
        fail(QStringLiteral("segment type %1").arg(segmentType));
    }
    state_->path.nodes.push_back(n);
}

// Turns the builder's path into a freeform drawing whose points are relative to the path's
// bounding box.
Shape FreeformBuilder::convertToShape()
{
    if (!state_) notSet();
    SheetData& s = liveSheet(state_->sheet);
    if (state_->converted) fail(QStringLiteral("the freeform has been converted already"));
    // Works on a copy, so the builder's stored path keeps its sheet coordinates.
    detail::FreeformPath path = state_->path;
    if (path.nodes.empty()) fail(QStringLiteral("a freeform needs at least one node"));
    // The box starts as the single start point and grows to hold each node.
    double x1 = path.start.x(), y1 = path.start.y(), x2 = x1, y2 = y1;
    auto grow = [&](QPointF p) {
        x1 = std::min(x1, p.x());
        y1 = std::min(y1, p.y());
        x2 = std::max(x2, p.x());
        y2 = std::max(y2, p.y());
    };
    // Control points count toward the box, so a curve's box may be larger than the curve itself.
    for (const auto& n : path.nodes) {
        if (n.curve) {
            grow(n.control1);
            grow(n.control2);
        }
        grow(n.end);
    }
    // Example: start (10,20) and a line to (50,5) give a box from (10,5) to (50,20), 40 by 15
    // points.
    const QRectF box(QPointF(x1, y1), QPointF(x2, y2));
    const QPointF origin = box.topLeft();
    // Shifting by the origin makes the box's corner (0,0); in the example the start becomes (0,15)
    // and the end (40,0). Control points shift too, even on line nodes, where they are not used.
    path.start -= origin;
    for (auto& n : path.nodes) {
        n.control1 -= origin;
        n.control2 -= origin;
        n.end -= origin;
    }
    path.box = box.size();
    Drawing d;
    d.kind = Drawing::Freeform;
    d.width = box.width();
    d.height = box.height();
    d.fillColor = kDefaultFill;
    d.lineColor = kDefaultLine;
    d.path = std::make_shared<const detail::FreeformPath>(std::move(path));
    detail::placeDrawing(s, d, std::max(0.0, origin.x()), std::max(0.0, origin.y()));
    // Marked converted before the drawing is added, so the builder cannot produce a second shape
    // from the same path.
    state_->converted = true;
    const int id = detail::addDrawing(s, std::move(d), QStringLiteral("Freeform")).id;
    touched(s);
    return Shape(state_->sheet, id);
}

// ---- ChartObjects --------------------------------------------------------------------------------

int ChartObjects::count() const
{
    // Counts only chart drawings, ignoring other shapes.
    const SheetData& s = liveSheet(sheet_);
    return int(std::count_if(s.drawings.begin(), s.drawings.end(),
                             [](const Drawing& d) { return d.kind == Drawing::Chart; }));
}

ChartObject ChartObjects::item(int index) const
{
    const SheetData& s = liveSheet(sheet_);
    // Positions are 1-based among charts only. Any index below 1 never matches and falls through
    // to outOfRange.
    int n = 0;
    for (const Drawing& d : s.drawings)
        if (d.kind == Drawing::Chart && ++n == index) return Shape(sheet_, d.id);
    outOfRange(QStringLiteral("no chart %1 on \"%2\"").arg(index).arg(s.name));
}

// Adds a chart with empty chart data, no fill and no outline.
ChartObject ChartObjects::add(double left, double top, double width, double height)
{
    SheetData& s = liveSheet(sheet_);
    checkExtent(width, "width");
    checkExtent(height, "height");
    Drawing d;
    d.kind = Drawing::Chart;
    d.width = width;
    d.height = height;
    d.fillVisible = false;
    d.lineVisible = false;
    d.chart = std::make_shared<ChartData>();
    detail::placeDrawing(s, d, std::max(0.0, left), std::max(0.0, top));
    const int id = detail::addDrawing(s, std::move(d), QStringLiteral("Chart")).id;
    touched(s);
    return Shape(sheet_, id);
}

// ---- Chart ---------------------------------------------------------------------------------------

Drawing& Chart::drawing() const
{
    return drawingOf(sheet_, id_);
}

namespace {

// A cell that does not exist counts as not holding a number.
bool holdsNumber(const SheetData& s, int r, int c)
{
    const detail::Cell* cl = s.cell(r, c);
    return cl && cl->kind == detail::Cell::Number;
}

// Whitespace-only text does not count as a label.
bool holdsText(const SheetData& s, int r, int c)
{
    const detail::Cell* cl = s.cell(r, c);
    return cl && cl->kind == detail::Cell::Text && !cl->text.trimmed().isEmpty();
}

// Whether the cells of one row (or column) of the range are labels: texts and no number.
bool labels(const SheetData& s, const Rect& r, bool row, int at, int from)
{
    // Scans one row (row true) or one column of the rectangle from index from to its end.
    bool text = false;
    const int to = row ? r.c2 : r.r2;
    for (int i = from; i <= to; ++i) {
        const int rr = row ? at : i, cc = row ? i : at;
        // A single number disqualifies the line; blank cells are allowed, as long as at least one
        // text is found. So blank, Q1, Q2 is a label row, while blank, Q1, 7 is not.
        if (holdsNumber(s, rr, cc)) return false;
        text = text || holdsText(s, rr, cc);
    }
    return text;
}

}  // namespace

// Replaces the chart's series with ones read from a single block of cells, detecting header
// labels.
void Chart::setSourceData(const Range& source, int plotBy)
{
    ChartData& chart = *drawing().chart;
    SheetData& data = source.sheet();
    // Several areas, or a sheet in another workbook, are refused before anything changes.
    if (source.areasCount() != 1) fail(QStringLiteral("a chart's data must be one block of cells"));
    if (!data.book || data.book != sheet_->book) fail(QStringLiteral("a chart's data must be in its workbook"));
    Rect r = source.first();
    // Whole columns are cut down to the last used row, but never above the block's first row, so
    // an empty sheet still leaves one row.
    if (r.wholeColumns()) r.r2 = std::max(r.r1, data.lastUsedRow());
    if (r.wholeRows()) r.c2 = std::max(r.c1, data.lastUsedCol());
    // The product is taken in 64 bits so that huge blocks cannot overflow before the limit is
    // checked.
    if (qint64(r.rows()) * r.cols() > 100000) fail(QStringLiteral("too many cells for a chart"));
    if (plotBy != 0 && plotBy != xlRows && plotBy != xlColumns) fail(QStringLiteral("plot by %1").arg(plotBy));
    // With no plotBy given, a block at least as wide as it is tall is read by rows. For A1:D3, 4
    // columns against 3 rows means by rows.
    const bool byRows = plotBy == xlRows || (plotBy == 0 && r.cols() >= r.rows());
    // Labels across the top (by rows) give the categories, down the side the series names.
    const int across = byRows ? r.r1 : r.c1;       // the row (or column) that may hold categories
    const int side = byRows ? r.c1 : r.r1;         // the column (or row) that may hold names
    const int outer = byRows ? r.rows() : r.cols();
    const int inner = byRows ? r.cols() : r.rows();
    // For A1:D3 by rows, this checks A2:A3. The corner A1 is skipped when there is more than one
    // row, and texts there become series names.
    const bool names = inner > 1 && labels(data, r, !byRows, side, (byRows ? r.r1 : r.c1) + (outer > 1 ? 1 : 0));
    // Then B1:D1 is checked when names were found: texts there make the categories.
    const bool categories = outer > 1 && labels(data, r, byRows, across, (byRows ? r.c1 : r.r1) + (names ? 1 : 0));
    const auto sheet = source.sheet_;
    auto rect = [&](int lineA, int lineB, int from, int to) {
        return byRows ? Rect{lineA, from, lineB, to} : Rect{from, lineA, to, lineB};
    };
    // Values start after the name column, so in the example each series spans columns B to D.
    const int first = (byRows ? r.c1 : r.r1) + (names ? 1 : 0);
    const int last = byRows ? r.c2 : r.r2;
    std::vector<ChartSeries> series;
    // One series per row (or column), skipping the category line. A1:D3 yields two series, rows 2
    // and 3, each named by its column-A cell and valued from B to D.
    for (int line = (byRows ? r.r1 : r.c1) + (categories ? 1 : 0); line <= (byRows ? r.r2 : r.c2); ++line) {
        ChartSeries se;
        if (first <= last) se.values = SheetRef{sheet, rect(line, line, first, last)};
        if (categories && first <= last) se.categories = SheetRef{sheet, rect(across, across, first, last)};
        if (names) se.nameRef = SheetRef{sheet, rect(line, line, side, side)};
        // A series keeps the look it had at its place.
        const size_t i = series.size();
        // Colours and label settings carry over by position, so the second old series gives its
        // look to the second new one.
        if (i < chart.series.size()) {
            se.fill = chart.series[i].fill;
            se.labelsOutsideEnd = chart.series[i].labelsOutsideEnd;
        }
        series.push_back(std::move(se));
    }
    chart.series = std::move(series);
    touched(*sheet_);
}

int Chart::chartType() const
{
    return drawing().chart->type;
}

// Only the clustered column type is accepted; any other type leaves the chart unchanged.
void Chart::setChartType(int xlChartType)
{
    ChartData& chart = *drawing().chart;
    if (xlChartType != xlColumnClustered) fail(QStringLiteral("chart type %1 is not available").arg(xlChartType));
    chart.type = xlChartType;
    touched(*sheet_);
}

bool Chart::hasLegend() const
{
    return drawing().chart->hasLegend;
}

void Chart::setHasLegend(bool on)
{
    drawing().chart->hasLegend = on;
    touched(*sheet_);
}

bool Chart::hasTitle() const
{
    return drawing().chart->hasTitle;
}

void Chart::setHasTitle(bool on)
{
    drawing().chart->hasTitle = on;
    touched(*sheet_);
}

QString Chart::title() const
{
    return detail::chartTitleText(*drawing().chart);
}

// Setting a title also turns the title on.
void Chart::setTitle(const QString& text)
{
    ChartData& chart = *drawing().chart;
    chart.hasTitle = true;
    chart.title = text;
    touched(*sheet_);
}

// Each supported element sets one flag, and data-label elements apply to every current series.
// Series added later start with their own default.
void Chart::setElement(int msoChartElementType)
{
    ChartData& chart = *drawing().chart;
    switch (msoChartElementType) {
    case msoElementChartTitleNone: chart.hasTitle = false; break;
    case msoElementChartTitleAboveChart: chart.hasTitle = true; break;
    case msoElementLegendNone: chart.hasLegend = false; break;
    case msoElementLegendBottom: chart.hasLegend = true; break;
    case msoElementDataLabelNone:
        for (ChartSeries& se : chart.series) se.labelsOutsideEnd = false;
        break;
    case msoElementDataLabelOutSideEnd:
        for (ChartSeries& se : chart.series) se.labelsOutsideEnd = true;
        break;
    default: fail(QStringLiteral("chart element %1 is not available").arg(msoChartElementType));
    }
    touched(*sheet_);
}

// ---- SeriesCollection and Series ------------------------------------------------------------------

int SeriesCollection::count() const
{
    // The series list is read through drawingOf each time, so a deleted chart fails here too.
    return int(drawingOf(sheet_, id_).chart->series.size());
}

Series SeriesCollection::item(int index) const
{
    if (index < 1 || index > count()) outOfRange(QStringLiteral("no series %1").arg(index));
    return Series(sheet_, id_, index - 1);
}

Series SeriesCollection::newSeries()
{
    // A new series starts empty, with no values, categories or name, and is placed last.
    auto& series = drawingOf(sheet_, id_).chart->series;
    series.push_back(ChartSeries{});
    touched(*sheet_);
    return Series(sheet_, id_, int(series.size()) - 1);
}

Drawing& Series::drawing() const
{
    // Series are held by index. setSourceData can shorten the list, so an index past its end is
    // treated as gone rather than read.
    Drawing& d = drawingOf(sheet_, id_);
    if (index_ >= int(d.chart->series.size())) gone(errors::objectDisconnected);
    return d;
}

QString Series::name() const
{
    return detail::seriesName(drawing().chart->series[size_t(index_)], index_);
}

// The cell reference for the name is dropped, so the given text is the name from now on.
void Series::setName(const QString& name)
{
    ChartSeries& se = drawing().chart->series[size_t(index_)];
    se.name = name;
    se.nameRef.reset();
    touched(*sheet_);
}

// Only the first block's rectangle is stored, and the sheet may be any sheet of the range, not
// just the chart's.
void Series::setValues(const Range& cells)
{
    ChartSeries& se = drawing().chart->series[size_t(index_)];
    if (cells.areasCount() != 1) fail(QStringLiteral("a series reads one block of cells"));
    se.values = SheetRef{cells.sheet_, cells.first()};
    touched(*sheet_);
}

void Series::setXValues(const Range& cells)
{
    ChartSeries& se = drawing().chart->series[size_t(index_)];
    if (cells.areasCount() != 1) fail(QStringLiteral("a series reads one block of cells"));
    se.categories = SheetRef{cells.sheet_, cells.first()};
    touched(*sheet_);
}

// Gives the sheet-qualified address, or an empty string when no values are set or their sheet is
// gone.
QString Series::valuesAddress() const
{
    const ChartSeries& se = drawing().chart->series[size_t(index_)];
    return se.values ? qualified(*se.values) : QString();
}

QString Series::xValuesAddress() const
{
    const ChartSeries& se = drawing().chart->series[size_t(index_)];
    return se.categories ? qualified(*se.categories) : QString();
}

// Numbers come back as doubles in a variant list, one per value seriesValues yields.
QVariantList Series::values() const
{
    QVariantList out;
    for (double v : detail::seriesValues(drawing().chart->series[size_t(index_)])) out << v;
    return out;
}

// Returns the colour that seriesColor works out for this series, converted to BGR.
long Series::interiorColor() const
{
    return detail::toBgr(detail::seriesColor(drawing().chart->series[size_t(index_)], index_));
}

void Series::setInteriorColor(long color)
{
    drawing().chart->series[size_t(index_)].fill = detail::fromBgr(color);
    touched(*sheet_);
}

bool Series::hasDataLabels() const
{
    return drawing().chart->series[size_t(index_)].labelsOutsideEnd;
}

void Series::setHasDataLabels(bool on)
{
    drawing().chart->series[size_t(index_)].labelsOutsideEnd = on;
    touched(*sheet_);
}

// ---- what the sheet, its ranges and the application give of the drawings -------------------------

Shapes Worksheet::shapes() const
{
    data();
    return Shapes(sheet_);
}

ChartObjects Worksheet::chartObjects() const
{
    data();
    return ChartObjects(sheet_);
}

// Positions come from the first area's top-left cell only.
double Range::left() const
{
    return detail::columnLeft(sheet(), first().c1);
}

double Range::top() const
{
    return detail::rowTop(sheet(), first().r1);
}

// Width is the distance between the left edges of the first column and the column after the last,
// e.g. B:C spans from B's left to D's left.
double Range::width() const
{
    const Rect& r = first();
    return detail::columnLeft(*sheet_, r.c2 + 1) - detail::columnLeft(*sheet_, r.c1);
}

double Range::height() const
{
    const Rect& r = first();
    return detail::rowTop(*sheet_, r.r2 + 1) - detail::rowTop(*sheet_, r.r1);
}

// Moves one block of cells to the destination's top-left, on the same or another sheet.
void Range::cut(const Range& destination) const
{
    SheetData& from = sheet();
    SheetData& to = destination.sheet();
    // Only a single source area can be cut.
    if (areas_->size() != 1) fail(QStringLiteral("cannot cut several areas"));
    const Rect& src = areas_->front();
    const Rect& dst = destination.first();
    // Whole rows must land in column A and whole columns in row 1. A block that is both passes
    // both tests.
    if (src.wholeRows() && !src.wholeColumns() && dst.c1 != 1)
        fail(QStringLiteral("whole rows move only into column A"));
    if (src.wholeColumns() && !src.wholeRows() && dst.r1 != 1) fail(QStringLiteral("whole columns move only into row 1"));
    // cutCells refuses when a merged area lies partly inside, and the call then fails naming the
    // source address.
    if (!detail::cutCells(from, src, to, dst.r1, dst.c1))
        fail(QStringLiteral("cannot move %1: a merged area lies partly inside").arg(address()));
    // Both sheets are marked, since a move to another sheet changes each of them.
    touched(from);
    touched(to);
}

// Returns the active sheet's selection as a range, failing when there is no active sheet.
ShapeRange Application::selectedShapes() const
{
    const Worksheet s = activeSheet();
    if (s.isNothing()) notSet();
    SheetData& d = s.data();
    // Ids whose drawings no longer exist are dropped from the stored selection first, so the
    // returned range holds only live shapes.
    std::erase_if(d.selectedDrawings, [&](int id) { return !d.drawing(id); });
    return ShapeRange(s.sheet_, d.selectedDrawings);
}

}  // namespace velk::xl
