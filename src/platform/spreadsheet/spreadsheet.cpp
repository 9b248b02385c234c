// The object model of the spreadsheet engine over its in-memory data.

#include "platform/spreadsheet/spreadsheet.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>

#include "platform/spreadsheet/model.h"

namespace velk::xl {

using detail::AppData;
using detail::BookData;
using detail::Cell;
using detail::FontSpec;
using detail::kAuto;
using detail::kMaxCols;
using detail::kMaxRows;
using detail::Rect;
using detail::SheetData;
using detail::Side;
using detail::Style;

// The message is built once here and kept as UTF-8 bytes. For example, number 9 with the
// description "no sheet" gives "spreadsheet error 9: no sheet".
SpreadsheetError::SpreadsheetError(int number, const QString& description, const QString& file, int fileError)
    : number_(number), description_(description), file_(file), fileError_(fileError),
      what_((QStringLiteral("spreadsheet error ") + QString::number(number) +
             QStringLiteral(": ") + description).toUtf8())
{
}

namespace detail {

// This is the general failure used by almost every check in this file. It always throws, and
// callers such as toHAlign and sideStyle rely on that: they call it from a default branch with no
// return after it.
void fail(const QString& why)
{
    throw SpreadsheetError(errors::spreadsheetFailure, why);
}

// A save or an export that did not get its file written fails as the spreadsheet does (1004),
// and names the file and why the system refused it.
[[noreturn]] void failWriting(const QString& path, const WriteOutcome& w)
{
    // The file name goes into the error only when the outcome carries a system file error. A
    // refusal without one reports just the reason, with an empty path.
    throw SpreadsheetError(errors::spreadsheetFailure, w.why, w.fileError ? path : QString(), w.fileError);
}

// Used for a bad 1-based position in a collection: an area, a sheet, a workbook, a border or a
// colour index.
void outOfRange(const QString& why)
{
    throw SpreadsheetError(errors::subscriptOutOfRange, why);
}

// Raised when a handle holds no object at all, as opposed to an object that has since been
// detached.
void notSet()
{
    throw SpreadsheetError(errors::objectNotSet, QStringLiteral("object variable not set"));
}

// The detach helpers below store the error number in the object itself. This picks the message
// from that number, so a handle outliving its application reads differently from one whose sheet
// or book was deleted or closed.
void gone(int number)
{
    throw SpreadsheetError(number, number == errors::applicationGone
                                       ? QStringLiteral("the application has quit")
                                       : QStringLiteral("the object has been deleted or closed"));
}

}  // namespace detail

using detail::fail;
using detail::gone;
using detail::notSet;
using detail::outOfRange;

namespace {

// parseAddress signals a bad address with an empty list, so every caller of this wrapper gets at
// least one area or an exception. That lets them use front() without a check.
std::vector<Rect> parseOrFail(const QString& address)
{
    std::vector<Rect> areas = detail::parseAddress(address);
    if (areas.empty()) fail(QStringLiteral("not a cell address: \"%1\"").arg(address));
    return areas;
}

// Rows and columns are 1-based and run up to the sheet's limits. Zero, negative or overlarge
// values fail with the spreadsheet error rather than the subscript one.
void checkCell(int row, int column)
{
    if (row < 1 || row > kMaxRows || column < 1 || column > kMaxCols)
        fail(QStringLiteral("cell (%1, %2) is outside the sheet").arg(row).arg(column));
}

// The prefix for new sheet names. The same flag also picks the prefix for new workbook names in
// Workbooks::add.
QString defaultPrefix(const AppData& app)
{
    return app.italianNames ? QStringLiteral("Foglio") : QStringLiteral("Sheet");
}

bool validSheetName(const QString& name)
{
    if (name.isEmpty() || name.size() > 31) return false;
    if (name.startsWith(QLatin1Char('\'')) || name.endsWith(QLatin1Char('\''))) return false;
    for (const QChar ch : name)
        if (QStringLiteral("[]:*?/\\").contains(ch)) return false;
    return name.compare(QLatin1String("History"), Qt::CaseInsensitive) != 0;
}

// The SheetData itself stays alive while handles hold their shared_ptr. Clearing the back pointer
// is what makes every later guard see it as gone and throw with the stored number.
void detachSheet(SheetData& s, int error)
{
    s.book = nullptr;
    s.goneError = error;
}

// Detaches the book from its application and cascades the same error number to every sheet.
// Handles to a sheet of a closed book then fail the same way as handles to the book.
void detachBook(BookData& b, int error)
{
    b.app = nullptr;
    b.goneError = error;
    for (auto& s : b.sheets) detachSheet(*s, error);
}

}  // namespace

namespace detail {
// When the application data is destroyed, books that other handles still share must not keep
// pointing at it. Each book and its sheets are marked as gone with the application.
AppData::~AppData()
{
    for (auto& b : books) detachBook(*b, errors::applicationGone);
}
}  // namespace detail

// ---- Range -------------------------------------------------------------------------------------

Range::Range(std::shared_ptr<SheetData> sheet, std::vector<Rect> areas)
    : sheet_(std::move(sheet)), areas_(std::make_shared<const std::vector<Rect>>(std::move(areas)))
{
}

// The guard that Range methods run before touching the sheet. An unset range raises "not set"; a
// range whose sheet was deleted, or whose book was closed, raises the error stored at detach time.
SheetData& Range::sheet() const
{
    if (!sheet_) notSet();
    if (!sheet_->book) gone(sheet_->goneError);
    return *sheet_;
}

// Most reads look only at the top-left of the first area, which is what this returns after the
// guard. It relies on the area list never being empty; ranges built in this file always get at
// least one area.
const Rect& Range::first() const
{
    sheet();
    return areas_->front();
}

Worksheet Range::worksheet() const
{
    sheet();
    return Worksheet(sheet_);
}

int Range::row() const
{
    return first().r1;
}

int Range::column() const
{
    return first().c1;
}

// Each area's size is multiplied in 64 bits, because a whole-column area spans every row of the
// sheet. Overlapping areas are each counted in full, so a cell in two areas counts twice.
qint64 Range::count() const
{
    sheet();
    qint64 n = 0;
    for (const Rect& r : *areas_) n += qint64(r.rows()) * r.cols();
    return n;
}

int Range::areasCount() const
{
    sheet();
    return int(areas_->size());
}

// Area numbers are 1-based. The result is a one-area range on the same sheet.
Range Range::area(int index) const
{
    sheet();
    if (index < 1 || index > int(areas_->size())) outOfRange(QStringLiteral("no area %1").arg(index));
    return Range(sheet_, {(*areas_)[size_t(index - 1)]});
}

// Each area is formatted separately and joined with commas, in the order the areas are stored.
QString Range::address(bool absolute) const
{
    sheet();
    QStringList parts;
    for (const Rect& r : *areas_) parts << detail::formatRect(r, absolute);
    return parts.join(QLatin1Char(','));
}

// Offsets are 1-based from the first area's top-left and may fall outside the area. On B2:C2,
// cells(1,1) is B2, cells(3,1) is B4 (2+3-1 = 4) and cells(0,1) is B1. Only the sheet's limits are
// checked.
Range Range::cells(int row, int column) const
{
    const Rect& f = first();
    const int r = f.r1 + row - 1, c = f.c1 + column - 1;
    checkCell(r, c);
    return Range(sheet_, {Rect{r, c, r, c}});
}

// Each area keeps its rows and is widened to every column. The area count and order stay the same.
Range Range::entireRow() const
{
    sheet();
    std::vector<Rect> out;
    for (const Rect& r : *areas_) out.push_back({r.r1, 1, r.r2, kMaxCols});
    return Range(sheet_, out);
}

// Each area keeps its columns and is stretched over every row of the sheet.
Range Range::entireColumn() const
{
    sheet();
    std::vector<Rect> out;
    for (const Rect& r : *areas_) out.push_back({1, r.c1, kMaxRows, r.c2});
    return Range(sheet_, out);
}

// Gives the merged block holding the first area's top-left cell, or that single cell when it is
// not merged.
Range Range::mergeArea() const
{
    const Rect& f = first();
    if (const Rect* m = sheet_->mergeAt(f.r1, f.c1)) return Range(sheet_, {*m});
    return Range(sheet_, {Rect{f.r1, f.c1, f.r1, f.c1}});
}

// The direction is checked before the sheet is asked. The sheet's end search starts from the first
// area's top-left and gives back one cell.
Range Range::end(int direction) const
{
    const Rect& f = first();
    if (direction != xlUp && direction != xlDown && direction != xlToLeft && direction != xlToRight)
        fail(QStringLiteral("unknown direction %1").arg(direction));
    const auto [r, c] = sheet_->end(f.r1, f.c1, direction);
    return Range(sheet_, {Rect{r, c, r, c}});
}

// A cell with no stored record reads as an invalid QVariant, the same as an empty cell.
QVariant Range::value() const
{
    const Rect& f = first();
    const Cell* c = sheet_->cell(f.r1, f.c1);
    return c ? c->value() : QVariant();
}

// A model cell is built once from the value and then copied into every cell of every area. Numeric
// types become numbers. Booleans become the Boolean kind holding 1 or 0. Anything else is read as
// if typed in, so text that entryValue turns into a Double is stored as a number.
void Range::setValue(const QVariant& v)
{
    SheetData& s = sheet();
    Cell model;
    if (v.isValid() && !v.isNull()) {
        switch (v.typeId()) {
        case QMetaType::Double:
        case QMetaType::Float:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Long:
        case QMetaType::Short:
            model.kind = Cell::Number;
            model.number = v.toDouble();
            break;
        case QMetaType::Bool:
            model.kind = Cell::Boolean;
            model.number = v.toBool() ? 1 : 0;
            break;
        default: {
            // If entryValue returns an invalid value, the model stays Empty and the cells are
            // cleared, as for a null value.
            const QVariant e = detail::entryValue(v.toString());
            if (e.typeId() == QMetaType::Double) {
                model.kind = Cell::Number;
                model.number = e.toDouble();
            } else if (e.isValid()) {
                QString text = e.toString();
                // For example, a 40000-character string is stored as its first 32767 characters.
                if (text.size() > 32767) text.truncate(32767);  // the spreadsheet's limit
                model.kind = Cell::Text;
                model.text = text;
            }
        }
        }
    }
    // Whole rows or whole columns are refused outright, and any other area over ten million cells
    // is refused as well.
    for (const Rect& a : *areas_) {
        if (a.wholeRows() || a.wholeColumns())
            fail(QStringLiteral("a value for whole rows or columns is not supported"));
        if (qint64(a.rows()) * a.cols() > 10'000'000) fail(QStringLiteral("range too large"));
        for (int r = a.r1; r <= a.r2; ++r)
            for (int c = a.c1; c <= a.c2; ++c) {
                // Clearing does not create records for cells that have none. Existing cells lose
                // their value, text and per-character fonts, but keep their style.
                if (model.kind == Cell::Empty) {
                    auto it = s.rows.find(r);
                    Cell* cl = it == s.rows.end() ? nullptr : it->second.find(c);
                    if (!cl) continue;
                    cl->kind = Cell::Empty;
                    cl->text.clear();
                    cl->charFonts.clear();
                    continue;
                }
                // cellAt creates the row and cell records as needed. Per-character fonts are
                // dropped because they described the old text.
                Cell& cl = s.cellAt(r, c);
                cl.kind = model.kind;
                cl.number = model.number;
                cl.text = model.text;
                cl.charFonts.clear();
            }
    }
    if (s.book) s.book->saved = false;
}

// The display text applies the number format of the cell's style. Without an application it falls
// back to a comma as the decimal separator and a dot for grouping.
QString Range::text() const
{
    const Rect& f = first();
    const Cell* c = sheet_->cell(f.r1, f.c1);
    if (!c) return {};
    const detail::StyleTable& t = sheet_->styles();
    const AppData* app = sheet_->book->app;
    return detail::displayText(c->value(), t.numberFormatAt(t.styleAt(c->style).numberFormat),
                               app ? app->decimalSeparator : QLatin1Char(','),
                               app ? app->groupSeparator : QLatin1Char('.'));
}

// Clearing is delegated per area; the model code decides what counts as contents.
void Range::clearContents()
{
    SheetData& s = sheet();
    for (const Rect& a : *areas_) detail::clearContents(s, a);
}

// Each area is merged on its own, so a range of several areas makes several merged blocks.
void Range::merge()
{
    SheetData& s = sheet();
    for (const Rect& a : *areas_) detail::mergeCells(s, a);
}

void Range::unMerge()
{
    SheetData& s = sheet();
    for (const Rect& a : *areas_) detail::unmergeCells(s, a);
}

// True only when a merged block holds the whole first area. With A1:C1 merged, A1:B1 gives true
// and A1:D1 gives false.
bool Range::mergeCells() const
{
    const Rect& f = first();
    const Rect* m = sheet_->mergeAt(f.r1, f.c1);
    return m && m->containsRect(f);
}

// Delegates to merge or unMerge, which run the same guard.
void Range::setMergeCells(bool merged)
{
    merged ? merge() : unMerge();
}

// A font over whole cells: the span flag is off and the character positions are unused.
Font Range::font() const
{
    sheet();
    return Font(*this, false, 0, 0);
}

Interior Range::interior() const
{
    sheet();
    return Interior(*this);
}

// Only indexes from xlDiagonalDown to xlInsideHorizontal, inclusive, are accepted.
Border Range::borders(int index) const
{
    sheet();
    if (index < xlDiagonalDown || index > xlInsideHorizontal)
        outOfRange(QStringLiteral("no border %1").arg(index));
    return Border(*this, index);
}

// Character positions are 1-based; a start of 0 or less is raised to 1, while the length passes
// unchanged.
Characters Range::characters(int start, int length) const
{
    sheet();
    return Characters(*this, std::max(1, start), length);
}

namespace {

// Turns a cell's style id into the shared Style record in the sheet's style table.
const Style& styleAt(const SheetData& s, int r, int c)
{
    return s.styles().styleAt(s.styleOf(r, c));
}

// Each area is restyled through the model, then the book is marked unsaved once. Interior and the
// alignment setters go through here.
void restyleAll(SheetData& s, const std::vector<Rect>& areas, const std::function<void(Style&)>& f)
{
    for (const Rect& a : areas) detail::restyle(s, a, f);
    if (s.book) s.book->saved = false;
}

// Maps the spreadsheet's horizontal alignment constants to the stored codes 0 to 7. fromHAlign's
// table must list the constants in the same order, because it indexes by the stored code.
int toHAlign(int xl)
{
    switch (xl) {
    case xlGeneral: return 0;
    case xlLeft: return 1;
    case xlCenter: return 2;
    case xlRight: return 3;
    case xlFill: return 4;
    case xlJustify: return 5;
    case xlCenterAcrossSelection: return 6;
    case xlDistributed: return 7;
    default: fail(QStringLiteral("unknown horizontal alignment %1").arg(xl));
    }
}

// The inverse of toHAlign. The stored code is the index: 2 gives xlCenter.
int fromHAlign(int a)
{
    static const int xl[] = {xlGeneral, xlLeft, xlCenter, xlRight, xlFill, xlJustify,
                             xlCenterAcrossSelection, xlDistributed};
    return xl[a];
}

// Maps vertical alignment constants to the stored codes 0 to 4, in the order fromVAlign's table
// expects.
int toVAlign(int xl)
{
    switch (xl) {
    case xlBottom: return 0;
    case xlTop: return 1;
    case xlCenter: return 2;
    case xlJustify: return 3;
    case xlDistributed: return 4;
    default: fail(QStringLiteral("unknown vertical alignment %1").arg(xl));
    }
}

int fromVAlign(int a)
{
    static const int xl[] = {xlBottom, xlTop, xlCenter, xlJustify, xlDistributed};
    return xl[a];
}

}  // namespace

// Reads only the style of the first area's top-left cell, even when the range mixes alignments.
int Range::horizontalAlignment() const
{
    const Rect& f = first();
    return fromHAlign(styleAt(*sheet_, f.r1, f.c1).hAlign);
}

void Range::setHorizontalAlignment(int xlAlign)
{
    // The constant is translated before restyling, so an unknown alignment fails with no cell
    // changed.
    const int a = toHAlign(xlAlign);
    restyleAll(sheet(), *areas_, [a](Style& s) { s.hAlign = uint8_t(a); });
}

int Range::verticalAlignment() const
{
    const Rect& f = first();
    return fromVAlign(styleAt(*sheet_, f.r1, f.c1).vAlign);
}

void Range::setVerticalAlignment(int xlAlign)
{
    const int a = toVAlign(xlAlign);
    restyleAll(sheet(), *areas_, [a](Style& s) { s.vAlign = uint8_t(a); });
}

// Like the other style reads, only the first cell is consulted.
bool Range::wrapText() const
{
    const Rect& f = first();
    return styleAt(*sheet_, f.r1, f.c1).wrap;
}

void Range::setWrapText(bool wrap)
{
    restyleAll(sheet(), *areas_, [wrap](Style& s) { s.wrap = wrap; });
}

void Range::setShrinkToFit(bool shrink)
{
    restyleAll(sheet(), *areas_, [shrink](Style& s) { s.shrink = shrink; });
}

// The four named orientation constants map to stored angles, with stacked letters kept as 270. Any
// other value is taken as degrees and must lie from -90 to 90; for example, 45 is stored as 45.
void Range::setOrientation(int degrees)
{
    int rot = degrees;
    if (degrees == -4128) rot = 0;         // xlHorizontal
    else if (degrees == -4171) rot = 90;   // xlUpward
    else if (degrees == -4170) rot = -90;  // xlDownward
    else if (degrees == -4166) rot = 270;  // xlVertical: stacked letters
    else if (degrees < -90 || degrees > 90) fail(QStringLiteral("orientation %1").arg(degrees));
    restyleAll(sheet(), *areas_, [rot](Style& s) { s.rotation = int16_t(rot); });
}

void Range::setIndentLevel(int level)
{
    // Indents run from 0 to 15 and are refused outside that range before any cell changes.
    if (level < 0 || level > 15) fail(QStringLiteral("indent level %1").arg(level));
    restyleAll(sheet(), *areas_, [level](Style& s) { s.indent = uint8_t(level); });
}

QString Range::numberFormat() const
{
    const Rect& f = first();
    // The style holds a format id; the table turns it back into the format code.
    return sheet_->styles().numberFormatAt(styleAt(*sheet_, f.r1, f.c1).numberFormat);
}

// An empty code stands for "General". The code is registered in the style table to get an id, and
// every style in the areas is pointed at that id.
void Range::setNumberFormat(const QString& code)
{
    SheetData& s = sheet();
    const uint32_t n = s.styles().numberFormat(code.isEmpty() ? QStringLiteral("General") : code);
    restyleAll(s, *areas_, [n](Style& st) { st.numberFormat = n; });
}

double Range::columnWidth() const
{
    return sheet().columnWidth(first().c1);
}

void Range::setColumnWidth(double characters)
{
    SheetData& s = sheet();
    // The negated comparison also refuses NaN, which fails both tests. Widths run from 0 to 255
    // characters.
    if (!(characters >= 0 && characters <= 255)) fail(QStringLiteral("column width %1").arg(characters));
    // Every column spanned by every area gets its own column record; overlapping areas just write
    // the same value twice.
    for (const Rect& a : *areas_)
        for (int c = a.c1; c <= a.c2; ++c) s.colAt(c).width = characters;
}

double Range::rowHeight() const
{
    // The effective height comes from the model, not from the stored field alone, so an unset row
    // still reports a height.
    return detail::effectiveRowHeight(*sheet_, first().r1);
}

double Range::textHeight() const
{
    return detail::textHeight(*sheet_, first().r1, first().c1);
}

// Heights run from 0 to 409.5 points, and NaN is refused. For whole columns, only rows up to the
// last one that already has a record are written; an empty sheet gives last = 0 and writes
// nothing. For example, with records up to row 40, row heights 1 to 40 are set.
void Range::setRowHeight(double points)
{
    SheetData& s = sheet();
    if (!(points >= 0 && points <= 409.5)) fail(QStringLiteral("row height %1").arg(points));
    for (const Rect& a : *areas_) {
        const int last = a.wholeColumns() ? (s.rows.empty() ? 0 : s.rows.rbegin()->first) : a.r2;
        for (int r = a.r1; r <= last; ++r) s.rows[r].height = points;
    }
}

// Only one area can be inserted. Whole rows use row insertion and whole columns use column
// insertion, while the whole sheet is refused. A plain block shifts right when asked, or when
// shift is 0 and the block is taller than wide; otherwise it shifts down. With shift 0, B2:B5
// shifts right and B2:E2 shifts down.
void Range::insert(int shift, int copyOrigin)
{
    SheetData& s = sheet();
    if (areas_->size() != 1) fail(QStringLiteral("cannot insert on several areas"));
    const Rect& a = areas_->front();
    bool ok;
    if (a.wholeRows() && !a.wholeColumns())
        ok = detail::insertRows(s, a.r1, a.rows(), copyOrigin);
    else if (a.wholeColumns() && !a.wholeRows())
        ok = detail::insertColumns(s, a.c1, a.cols(), copyOrigin);
    else if (a.wholeColumns())
        ok = false;
    else if (shift == xlShiftToRight || (shift == 0 && a.rows() > a.cols()))
        ok = detail::insertCellsRight(s, a);
    else
        ok = detail::insertCellsDown(s, a);
    // The model reports false when merged cells or the sheet's edge block the move; this turns it
    // into an error naming the range.
    if (!ok) fail(QStringLiteral("cannot insert cells at %1: merged cells or the sheet's edge")
                      .arg(address()));
    if (s.book) s.book->saved = false;
}

// Copies one area into the application's clipboard. There it stays available to Worksheet::paste
// and keeps cutCopyMode true.
void Range::copy() const
{
    SheetData& s = sheet();
    if (areas_->size() != 1) fail(QStringLiteral("cannot copy several areas"));
    AppData* app = s.book->app;
    app->clipboard = detail::copyToClip(s, areas_->front());
}

// Copying to a destination leaves the application's clipboard untouched. Only the destination's
// first top-left cell matters. Whole-row clips land in column 1 and whole-column clips in row 1,
// so rows 3:4 copied to D9 land at A9.
void Range::copy(const Range& destination) const
{
    SheetData& s = sheet();
    if (areas_->size() != 1) fail(QStringLiteral("cannot copy several areas"));
    const detail::Clip clip = detail::copyToClip(s, areas_->front());
    SheetData& d = destination.sheet();
    const Rect& to = destination.first();
    detail::pasteClip(d, clip, clip.wholeColumns ? 1 : to.r1, clip.wholeRows ? 1 : to.c1);
}

// Selecting is allowed only on the active sheet of its book. It replaces the selection with this
// range's areas, moves the active cell to the first area's top-left and drops any selected
// drawings.
void Range::select() const
{
    SheetData& s = sheet();
    BookData& b = *s.book;
    if (b.sheets[size_t(b.active)].get() != &s)
        fail(QStringLiteral("a range can be selected only on the active sheet"));
    s.selection = *areas_;
    s.activeRow = areas_->front().r1;
    s.activeCol = areas_->front().c1;
    s.selectedDrawings.clear();
}

// A single cell inside the current selection only moves the active cell and leaves the selection
// alone; anything else falls back to select. With A1:C3 selected, activating B2 keeps A1:C3, while
// activating E5 makes E5 the selection.
void Range::activate() const
{
    SheetData& s = sheet();
    const Rect& f = areas_->front();
    if (areas_->size() == 1 && f.rows() == 1 && f.cols() == 1) {
        for (const Rect& sel : s.selection)
            if (sel.contains(f.r1, f.c1)) {
                BookData& b = *s.book;
                if (b.sheets[size_t(b.active)].get() != &s)
                    fail(QStringLiteral("a cell can be activated only on the active sheet"));
                s.activeRow = f.r1;
                s.activeCol = f.c1;
                s.selectedDrawings.clear();
                return;
            }
    }
    select();
}

// Ranges are equal when they share the very same sheet object and list the same areas in the same
// order. Two unset ranges are equal.
bool Range::operator==(const Range& o) const
{
    if (sheet_ != o.sheet_) return false;
    if (!sheet_) return true;
    return *areas_ == *o.areas_;
}

// ---- Font --------------------------------------------------------------------------------------

template <typename F>
void Font::apply(F&& f) const
{
    // In span mode only cells that already have records are visited, and each gets its characters
    // from start_ for length_ restyled. Otherwise whole-cell fonts are restyled per area. Both
    // paths mark the book unsaved.
    SheetData& s = range_.sheet();
    if (span_) {
        for (const Rect& a : *range_.areas_)
            for (auto it = s.rows.lower_bound(a.r1); it != s.rows.end() && it->first <= a.r2; ++it)
                for (auto& [c, cl] : it->second.cells)
                    if (c >= a.c1 && c <= a.c2)
                        detail::restyleCharacters(s, it->first, c, start_, length_, f);
    } else {
        for (const Rect& a : *range_.areas_) detail::restyleFonts(s, a, f);
    }
    if (s.book) s.book->saved = false;
}

// For a span over text with per-character fonts, the font of character start_ is returned, clamped
// to the last character. With 5 entries and start 9, the index is min(8, 4) = 4. Otherwise the
// font of the cell's style is used.
const FontSpec& Font::current() const
{
    SheetData& s = range_.sheet();
    const Rect& r = range_.first();
    const detail::StyleTable& t = s.styles();
    if (span_)
        if (const Cell* cl = s.cell(r.r1, r.c1); cl && !cl->charFonts.empty()) {
            const size_t i = std::min(size_t(start_ - 1), cl->charFonts.size() - 1);
            return t.fontAt(cl->charFonts[i]);
        }
    return t.fontAt(t.styleAt(s.styleOf(r.r1, r.c1)).font);
}

QString Font::name() const { return current().name; }
void Font::setName(const QString& name)
{
    // A name made only of spaces counts as empty and is refused before any cell changes.
    if (name.trimmed().isEmpty()) fail(QStringLiteral("empty font name"));
    apply([&](FontSpec& f) { f.name = name; });
}
double Font::size() const { return current().size; }
void Font::setSize(double points)
{
    // Sizes run from 1 to 409 points; NaN fails the comparison and is refused too.
    if (!(points >= 1 && points <= 409)) fail(QStringLiteral("font size %1").arg(points));
    apply([points](FontSpec& f) { f.size = points; });
}
bool Font::bold() const { return current().bold; }
void Font::setBold(bool on) { apply([on](FontSpec& f) { f.bold = on; }); }
bool Font::italic() const { return current().italic; }
void Font::setItalic(bool on) { apply([on](FontSpec& f) { f.italic = on; }); }

// The name is derived from the bold and italic flags, so any other style name given earlier reads
// back as one of these four.
QString Font::fontStyle() const
{
    const FontSpec& f = current();
    if (f.bold && f.italic) return QStringLiteral("Bold Italic");
    if (f.bold) return QStringLiteral("Bold");
    if (f.italic) return QStringLiteral("Italic");
    return QStringLiteral("Regular");
}

// The match is by lower-case substring, in English or Italian. "Bold Italic" sets both flags; a
// string with only a regular word clears both. A string containing "bold" sets bold even if it
// also says "regular". A string with none of the words fails.
void Font::setFontStyle(const QString& style)
{
    const QString s = style.toLower();
    const bool bold = s.contains(QLatin1String("grassetto")) || s.contains(QLatin1String("bold"));
    const bool italic = s.contains(QLatin1String("corsivo")) || s.contains(QLatin1String("italic"));
    const bool regular = s.contains(QLatin1String("normale")) || s.contains(QLatin1String("regular")) ||
                         s.contains(QLatin1String("normal"));
    if (!bold && !italic && !regular) fail(QStringLiteral("unknown font style \"%1\"").arg(style));
    apply([bold, italic](FontSpec& f) {
        f.bold = bold;
        f.italic = italic;
    });
}

// The stored underline code, 0 to 4, indexes this table of constants.
int Font::underline() const
{
    static const int xl[] = {xlUnderlineStyleNone, xlUnderlineStyleSingle, xlUnderlineStyleDouble,
                             xlUnderlineStyleSingleAccounting, xlUnderlineStyleDoubleAccounting};
    return xl[current().underline];
}

// Besides the named constants, 0 and -1 are taken as false and true. So -1 gives a single
// underline and 0 gives none.
void Font::setUnderline(int xlUnderline)
{
    uint8_t u;
    switch (xlUnderline) {
    case xlUnderlineStyleNone:
    case 0: u = 0; break;
    case xlUnderlineStyleSingle:
    case -1: u = 1; break;  // True
    case xlUnderlineStyleDouble: u = 2; break;
    case xlUnderlineStyleSingleAccounting: u = 3; break;
    case xlUnderlineStyleDoubleAccounting: u = 4; break;
    default: fail(QStringLiteral("unknown underline %1").arg(xlUnderline));
    }
    apply([u](FontSpec& f) { f.underline = u; });
}

bool Font::strikethrough() const { return current().strike; }
void Font::setStrikethrough(bool on) { apply([on](FontSpec& f) { f.strike = on; }); }
// Script code 1 is superscript and 2 subscript. Turning superscript off clears the code only when
// it is 1, so an existing subscript survives.
void Font::setSuperscript(bool on)
{
    apply([on](FontSpec& f) { f.script = on ? 1 : (f.script == 1 ? 0 : f.script); });
}
// Mirrors setSuperscript: turning subscript off clears only code 2.
void Font::setSubscript(bool on)
{
    apply([on](FontSpec& f) { f.script = on ? 2 : (f.script == 2 ? 0 : f.script); });
}

// The stored colour is combined with its tint and then converted to the BGR long the spreadsheet
// interface uses.
long Font::color() const
{
    const FontSpec& f = current();
    return detail::toBgr(detail::effectiveColor(f.color, f.tint));
}

// Setting an explicit colour drops the tint, so the stored colour reads back exactly through
// color().
void Font::setColor(long color)
{
    const uint32_t rgb = detail::fromBgr(color);
    apply([rgb](FontSpec& f) {
        f.color = rgb;
        f.tint = 0;
    });
}

// An automatic colour reports the automatic index; any other is matched to the nearest palette
// entry after tint is applied.
int Font::colorIndex() const
{
    const FontSpec& f = current();
    return f.color == kAuto ? xlColorIndexAutomatic
                            : detail::nearestPaletteIndex(detail::effectiveColor(f.color, f.tint));
}

// Index 0 and the automatic constant both mean automatic. paletteColor returning kAuto marks an
// index with no palette entry.
void Font::setColorIndex(int index)
{
    uint32_t rgb = kAuto;
    if (index != xlColorIndexAutomatic && index != 0) {
        rgb = detail::paletteColor(index);
        if (rgb == kAuto) outOfRange(QStringLiteral("no colour index %1").arg(index));
    }
    apply([rgb](FontSpec& f) {
        f.color = rgb;
        f.tint = 0;
    });
}

// themeColor returns kAuto for an unknown theme colour, which is refused. A known one is stored as
// a plain colour with no tint.
void Font::setThemeColor(int xlThemeColor)
{
    const uint32_t rgb = detail::themeColor(xlThemeColor);
    if (rgb == kAuto) fail(QStringLiteral("no theme colour %1").arg(xlThemeColor));
    apply([rgb](FontSpec& f) {
        f.color = rgb;
        f.tint = 0;
    });
}

double Font::tintAndShade() const { return current().tint; }

// The tint is refused outside -1 to 1 and when NaN; only the tint changes, not the colour.
void Font::setTintAndShade(double tint)
{
    if (!(tint >= -1 && tint <= 1)) fail(QStringLiteral("tint %1").arg(tint));
    apply([tint](FontSpec& f) { f.tint = tint; });
}

// ---- Interior ----------------------------------------------------------------------------------

template <typename F>
void Interior::apply(F&& f) const
{
    // Interior edits whole cell styles, so they go through restyleAll, which marks the book
    // unsaved.
    restyleAll(range_.sheet(), *range_.areas_, f);
}

// With no pattern the fill reads as 16777215 (0xFFFFFF) whatever colour is stored. An automatic
// fill colour counts as 0xFFFFFF before the tint is applied.
long Interior::color() const
{
    const Rect& r = range_.first();
    const Style& s = styleAt(*range_.sheet_, r.r1, r.c1);
    if (s.pattern == 0) return 16777215;
    return detail::toBgr(detail::effectiveColor(s.fillColor == kAuto ? 0xFFFFFFu : s.fillColor, s.fillTint));
}

// Giving a colour turns on the solid pattern (code 1) when a cell had none, and resets the fill
// tint.
void Interior::setColor(long color)
{
    const uint32_t rgb = detail::fromBgr(color);
    apply([rgb](Style& s) {
        if (s.pattern == 0) s.pattern = 1;
        s.fillColor = rgb;
        s.fillTint = 0;
    });
}

// A cell with no pattern reports xlNone; otherwise the effective fill is matched to the nearest
// palette index.
int Interior::colorIndex() const
{
    const Rect& r = range_.first();
    const Style& s = styleAt(*range_.sheet_, r.r1, r.c1);
    if (s.pattern == 0) return xlNone;
    return detail::nearestPaletteIndex(
        detail::effectiveColor(s.fillColor == kAuto ? 0xFFFFFFu : s.fillColor, s.fillTint));
}

// xlNone, the automatic index and 0 all remove the fill entirely: pattern, colour and tint.
void Interior::setColorIndex(int index)
{
    if (index == xlNone || index == xlColorIndexAutomatic || index == 0) {
        apply([](Style& s) {
            s.pattern = 0;
            s.fillColor = kAuto;
            s.fillTint = 0;
        });
        return;
    }
    const uint32_t rgb = detail::paletteColor(index);
    // paletteColor answers kAuto for an index it does not know, which is refused before any cell
    // changes.
    if (rgb == kAuto) outOfRange(QStringLiteral("no colour index %1").arg(index));
    apply([rgb](Style& s) {
        if (s.pattern == 0) s.pattern = 1;
        s.fillColor = rgb;
        s.fillTint = 0;
    });
}

// Only two states are told apart: no fill, or solid.
int Interior::pattern() const
{
    const Rect& r = range_.first();
    return styleAt(*range_.sheet_, r.r1, r.c1).pattern == 0 ? xlNone : xlSolid;
}

// xlNone clears the fill as setColorIndex does. Any other value sets the solid pattern, and a cell
// whose fill colour is automatic gets 0xFFFFFF.
void Interior::setPattern(int xlPattern)
{
    if (xlPattern == xlNone) {
        apply([](Style& s) {
            s.pattern = 0;
            s.fillColor = kAuto;
            s.fillTint = 0;
        });
    } else {
        apply([](Style& s) {
            s.pattern = 1;
            if (s.fillColor == kAuto) s.fillColor = 0xFFFFFF;
        });
    }
}

// An unknown theme colour is refused. A known one turns on the solid pattern and is stored with
// its tint reset.
void Interior::setThemeColor(int xlThemeColor)
{
    const uint32_t rgb = detail::themeColor(xlThemeColor);
    if (rgb == kAuto) fail(QStringLiteral("no theme colour %1").arg(xlThemeColor));
    apply([rgb](Style& s) {
        if (s.pattern == 0) s.pattern = 1;
        s.fillColor = rgb;
        s.fillTint = 0;
    });
}

// Changes only the fill tint; a cell without a pattern keeps having no fill.
void Interior::setTintAndShade(double tint)
{
    if (!(tint >= -1 && tint <= 1)) fail(QStringLiteral("tint %1").arg(tint));
    apply([tint](Style& s) { s.fillTint = tint; });
}

// ---- Border ------------------------------------------------------------------------------------

namespace {

// The file format's line style from the spreadsheet's line style and weight.
uint8_t sideStyle(int lineStyle, int weight)
{
    // Weight matters only for continuous, dash, dash-dot and dash-dot-dot lines; dot, double and
    // slanted dash-dot have one code each. For example, xlDash with xlMedium gives 8, and
    // xlContinuous with xlThin gives 1.
    const bool heavy = weight == xlMedium || weight == xlThick;
    switch (lineStyle) {
    case xlContinuous:
        if (weight == xlHairline) return 7;
        if (weight == xlMedium) return 2;
        if (weight == xlThick) return 5;
        return 1;
    case xlDash: return heavy ? 8 : 3;
    case xlDot: return 4;
    case xlDashDot: return heavy ? 10 : 9;
    case xlDashDotDot: return heavy ? 12 : 11;
    case xlDouble: return 6;
    case xlSlantDashDot: return 13;
    default: fail(QStringLiteral("unknown line style %1").arg(lineStyle));
    }
}

// The inverse for the line style alone, folding the weighted variants together: both 3 and 8 read
// as xlDash. Codes not listed, such as 1, 2, 5 and 7, read as continuous.
int lineStyleOf(uint8_t style)
{
    switch (style) {
    case 0: return xlLineStyleNone;
    case 3:
    case 8: return xlDash;
    case 4: return xlDot;
    case 9:
    case 10: return xlDashDot;
    case 11:
    case 12: return xlDashDotDot;
    case 6: return xlDouble;
    case 13: return xlSlantDashDot;
    default: return xlContinuous;
    }
}

// The inverse for the weight alone. For example, code 8 reads as xlMedium, matching
// sideStyle(xlDash, xlMedium); unlisted codes read as thin.
int weightOf(uint8_t style)
{
    switch (style) {
    case 7: return xlHairline;
    case 2:
    case 8:
    case 10:
    case 12:
    case 13: return xlMedium;
    case 5:
    case 6: return xlThick;
    default: return xlThin;
    }
}

}  // namespace

// Edges restyle one side of the range's boundary cells and keep the facing side of the cells
// beyond in step. Inside borders restyle both sides of every inner edge. Diagonals share one Side
// per style, with bit 1 for up and bit 2 for down in diagonalType.
template <typename F>
void Border::apply(F&& change) const
{
    SheetData& s = range_.sheet();
    // Keeps the neighbour's facing side in step where it draws a line of its own, so that the
    // two cells sharing an edge agree.
    auto neighbours = [&](const Rect& r, Side Style::*side) {
        // A neighbour strip off the sheet is skipped. For example, the left edge of an area
        // starting in column 1 looks at column 0.
        if (r.r1 < 1 || r.c1 < 1 || r.r2 > kMaxRows || r.c2 > kMaxCols) return;
        for (auto it = s.rows.lower_bound(r.r1); it != s.rows.end() && it->first <= r.r2; ++it)
            for (auto& [c, cl] : it->second.cells)
                if (c >= r.c1 && c <= r.c2) {
                    // Styles are shared by id, so the style is copied, changed and registered
                    // again. Editing it in place would change every cell sharing it.
                    Style st = s.styles().styleAt(cl.style);
                    // A neighbour that draws no line on the facing side is left alone, so a border
                    // never spreads to cells that had none.
                    if ((st.*side).style == 0) continue;
                    change(st.*side);
                    cl.style = s.styles().style(st);
                }
    };
    auto sides = [&](const Rect& r, Side Style::*side) {
        detail::restyle(s, r, [&](Style& st) { change(st.*side); });
    };
    for (const Rect& a : *range_.areas_) {
        switch (index_) {
        case xlEdgeLeft:
            sides({a.r1, a.c1, a.r2, a.c1}, &Style::left);
            neighbours({a.r1, a.c1 - 1, a.r2, a.c1 - 1}, &Style::right);
            break;
        case xlEdgeRight:
            sides({a.r1, a.c2, a.r2, a.c2}, &Style::right);
            neighbours({a.r1, a.c2 + 1, a.r2, a.c2 + 1}, &Style::left);
            break;
        case xlEdgeTop:
            sides({a.r1, a.c1, a.r1, a.c2}, &Style::top);
            neighbours({a.r1 - 1, a.c1, a.r1 - 1, a.c2}, &Style::bottom);
            break;
        case xlEdgeBottom:
            sides({a.r2, a.c1, a.r2, a.c2}, &Style::bottom);
            neighbours({a.r2 + 1, a.c1, a.r2 + 1, a.c2}, &Style::top);
            break;
        // A single-column area has no inner vertical edge, so nothing changes. Otherwise each
        // inner edge gets both the right side of one cell and the left side of the next.
        case xlInsideVertical:
            if (a.cols() > 1) {
                sides({a.r1, a.c1, a.r2, a.c2 - 1}, &Style::right);
                sides({a.r1, a.c1 + 1, a.r2, a.c2}, &Style::left);
            }
            break;
        case xlInsideHorizontal:
            if (a.rows() > 1) {
                sides({a.r1, a.c1, a.r2 - 1, a.c2}, &Style::bottom);
                sides({a.r1 + 1, a.c1, a.r2, a.c2}, &Style::top);
            }
            break;
        default: {
            // Bit 1 marks the up diagonal and bit 2 the down diagonal. Both share the single
            // diagonal Side of the style.
            const uint8_t bit = index_ == xlDiagonalUp ? 1 : 2;
            detail::restyle(s, a, [&](Style& st) {
                Side d = st.diagonal;
                // When this diagonal's bit is off, the change sees a side with no line, so the
                // other diagonal's style does not carry over.
                d.style = (st.diagonalType & bit) ? d.style : 0;
                change(d);
                if (d.style) {
                    st.diagonalType |= bit;
                    st.diagonal = d;
                } else {
                    // Removing one diagonal clears its bit. The shared Side is reset only when
                    // neither diagonal is left.
                    st.diagonalType &= uint8_t(~bit);
                    if (!st.diagonalType) st.diagonal = Side{};
                }
            });
        }
        }
    }
    if (s.book) s.book->saved = false;
}

namespace {
// Inside borders are read from the first cell's right or bottom side. Both diagonals read the one
// shared diagonal Side.
Side sideOf(const Style& st, int index)
{
    switch (index) {
    case xlEdgeLeft: return st.left;
    case xlEdgeRight:
    case xlInsideVertical: return st.right;
    case xlEdgeTop: return st.top;
    case xlEdgeBottom:
    case xlInsideHorizontal: return st.bottom;
    default: return st.diagonal;
    }
}
}  // namespace

int Border::lineStyle() const
{
    const Rect& r = range_.first();
    return lineStyleOf(sideOf(styleAt(*range_.sheet_, r.r1, r.c1), index_).style);
}

// xlLineStyleNone clears the whole side, colour included. Otherwise a side that already has a line
// keeps its weight, and a new line is thin.
void Border::setLineStyle(int xlLineStyle)
{
    if (xlLineStyle == xlLineStyleNone) {
        apply([](Side& s) { s = Side{}; });
        return;
    }
    sideStyle(xlLineStyle, xlThin);  // refuses an unknown style before anything changes
    apply([xlLineStyle](Side& s) {
        s.style = sideStyle(xlLineStyle, s.style ? weightOf(s.style) : xlThin);
    });
}

int Border::weight() const
{
    const Rect& r = range_.first();
    return weightOf(sideOf(styleAt(*range_.sheet_, r.r1, r.c1), index_).style);
}

// The weight is checked first. A side that has a line keeps its line style; one without becomes
// continuous.
void Border::setWeight(int xlWeight)
{
    if (xlWeight != xlHairline && xlWeight != xlThin && xlWeight != xlMedium && xlWeight != xlThick)
        fail(QStringLiteral("unknown border weight %1").arg(xlWeight));
    apply([xlWeight](Side& s) {
        s.style = sideStyle(s.style ? lineStyleOf(s.style) : xlContinuous, xlWeight);
    });
}

// A side with no line reports xlNone even if a colour is stored.
int Border::colorIndex() const
{
    const Rect& r = range_.first();
    const Side s = sideOf(styleAt(*range_.sheet_, r.r1, r.c1), index_);
    if (s.style == 0) return xlNone;
    return s.color == kAuto ? xlColorIndexAutomatic : detail::nearestPaletteIndex(s.color);
}

// xlNone removes the line. Any other index gives the side a thin continuous line (code 1) when it
// had none, so colouring a border also draws it.
void Border::setColorIndex(int index)
{
    if (index == xlNone) {
        apply([](Side& s) { s = Side{}; });
        return;
    }
    uint32_t rgb = kAuto;
    if (index != xlColorIndexAutomatic && index != 0) {
        rgb = detail::paletteColor(index);
        if (rgb == kAuto) outOfRange(QStringLiteral("no colour index %1").arg(index));
    }
    apply([rgb](Side& s) {
        if (!s.style) s.style = 1;
        s.color = rgb;
    });
}

long Border::color() const
{
    const Rect& r = range_.first();
    return detail::toBgr(sideOf(styleAt(*range_.sheet_, r.r1, r.c1), index_).color);
}

// As with setColorIndex, a side without a line becomes thin continuous so the colour shows.
void Border::setColor(long color)
{
    const uint32_t rgb = detail::fromBgr(color);
    apply([rgb](Side& s) {
        if (!s.style) s.style = 1;
        s.color = rgb;
    });
}

void Border::setThemeColor(int xlThemeColor)
{
    const uint32_t rgb = detail::themeColor(xlThemeColor);
    if (rgb == kAuto) fail(QStringLiteral("no theme colour %1").arg(xlThemeColor));
    apply([rgb](Side& s) {
        if (!s.style) s.style = 1;
        s.color = rgb;
    });
}

// ---- PageSetup ---------------------------------------------------------------------------------

detail::PageSetupData& PageSetup::data() const
{
    // The same guard as Range::sheet, for the page settings kept in the sheet.
    if (!sheet_) notSet();
    if (!sheet_->book) gone(sheet_->goneError);
    return sheet_->page;
}

namespace {
// Indexes 0 to 2 are the header parts and 3 to 5 the footer parts. setHeaderText relies on this
// order to find the three parts it sums.
QString detail::PageSetupData::* const kHeaderFields[] = {
    &detail::PageSetupData::leftHeader,  &detail::PageSetupData::centerHeader,
    &detail::PageSetupData::rightHeader, &detail::PageSetupData::leftFooter,
    &detail::PageSetupData::centerFooter, &detail::PageSetupData::rightFooter};

// A margin must be at least 0 and below 49 inches, at 72 points each. NaN is refused.
void checkMargin(double points)
{
    if (!(points >= 0 && points < 49 * 72)) fail(QStringLiteral("margin %1").arg(points));
}
}  // namespace

QString PageSetup::headerText(int which) const
{
    return data().*kHeaderFields[which];
}

// The three parts of the header, or of the footer, count together, each with 2 extra characters.
// Left 100 and center 100 with a new right part of 50 gives 102+102+52 = 256, which is refused.
void PageSetup::setHeaderText(int which, const QString& text)
{
    detail::PageSetupData& p = data();
    // The file keeps the three parts of a header or footer in one text of at most 255.
    const int base = which < 3 ? 0 : 3;
    int total = 0;
    for (int i = base; i < base + 3; ++i)
        total += (i == which ? text : p.*kHeaderFields[i]).size() + 2;
    if (total > 255) fail(QStringLiteral("header or footer longer than 255 characters"));
    p.*kHeaderFields[which] = text;
}

QString PageSetup::leftHeader() const { return headerText(0); }
void PageSetup::setLeftHeader(const QString& t) { setHeaderText(0, t); }
QString PageSetup::centerHeader() const { return headerText(1); }
void PageSetup::setCenterHeader(const QString& t) { setHeaderText(1, t); }
QString PageSetup::rightHeader() const { return headerText(2); }
void PageSetup::setRightHeader(const QString& t) { setHeaderText(2, t); }
QString PageSetup::leftFooter() const { return headerText(3); }
void PageSetup::setLeftFooter(const QString& t) { setHeaderText(3, t); }
QString PageSetup::centerFooter() const { return headerText(4); }
void PageSetup::setCenterFooter(const QString& t) { setHeaderText(4, t); }
QString PageSetup::rightFooter() const { return headerText(5); }
void PageSetup::setRightFooter(const QString& t) { setHeaderText(5, t); }

double PageSetup::leftMargin() const { return data().leftMargin; }
void PageSetup::setLeftMargin(double p) { checkMargin(p); data().leftMargin = p; }
double PageSetup::rightMargin() const { return data().rightMargin; }
void PageSetup::setRightMargin(double p) { checkMargin(p); data().rightMargin = p; }
double PageSetup::topMargin() const { return data().topMargin; }
void PageSetup::setTopMargin(double p) { checkMargin(p); data().topMargin = p; }
double PageSetup::bottomMargin() const { return data().bottomMargin; }
void PageSetup::setBottomMargin(double p) { checkMargin(p); data().bottomMargin = p; }
double PageSetup::headerMargin() const { return data().headerMargin; }
void PageSetup::setHeaderMargin(double p) { checkMargin(p); data().headerMargin = p; }
double PageSetup::footerMargin() const { return data().footerMargin; }
void PageSetup::setFooterMargin(double p) { checkMargin(p); data().footerMargin = p; }
bool PageSetup::centerHorizontally() const { return data().centerHorizontally; }
void PageSetup::setCenterHorizontally(bool on) { data().centerHorizontally = on; }
bool PageSetup::centerVertically() const { return data().centerVertically; }
void PageSetup::setCenterVertically(bool on) { data().centerVertically = on; }
int PageSetup::orientation() const { return data().orientation; }
void PageSetup::setOrientation(int o)
{
    if (o != xlPortrait && o != xlLandscape) fail(QStringLiteral("orientation %1").arg(o));
    data().orientation = o;
}
bool PageSetup::draft() const { return data().draft; }
void PageSetup::setDraft(bool on) { data().draft = on; }
int PageSetup::firstPageNumber() const
{
    const int n = data().firstPageNumber;
    // A stored 0 means automatic numbering, and it is reported as xlAutomatic.
    return n == 0 ? xlAutomatic : n;
}
void PageSetup::setFirstPageNumber(int n)
{
    if (n != xlAutomatic && (n < 1 || n > 32767)) fail(QStringLiteral("first page number %1").arg(n));
    // xlAutomatic is stored as 0; explicit numbers run from 1 to 32767.
    data().firstPageNumber = n == xlAutomatic ? 0 : n;
}
int PageSetup::paperSize() const { return data().paperSize; }
void PageSetup::setPaperSize(int p)
{
    // Paper sizes are accepted from 1 to 118.
    if (p < 1 || p > 118) fail(QStringLiteral("paper size %1").arg(p));
    data().paperSize = p;
}
int PageSetup::zoom() const { return data().zoom; }
void PageSetup::setZoom(int percent)
{
    // Zoom runs from 10 to 400 percent.
    if (percent < 10 || percent > 400) fail(QStringLiteral("zoom %1").arg(percent));
    data().zoom = percent;
}

bool PageSetup::keepBlocks() const { return data().keepBlocks; }
// The minimum zoom is checked before either field changes, so a bad value leaves both as they
// were.
void PageSetup::setKeepBlocks(bool on, int minimumZoom)
{
    if (minimumZoom < 10 || minimumZoom > 400) fail(QStringLiteral("zoom %1").arg(minimumZoom));
    data().keepBlocks = on;
    data().minimumZoom = minimumZoom;
}
int PageSetup::printedZoom() const
{
    // The call is only the guard. The print plan is worked out afresh on each call, so the zoom
    // reflects the sheet as it is now.
    data();
    return detail::planPrint(*sheet_, false, true).zoom;
}
int PageSetup::printedPages() const
{
    data();
    return int(detail::planPrint(*sheet_, false, true).pages.size());
}

// With no title rows the result is empty; otherwise it is shaped like "$1:$2".
QString PageSetup::printTitleRows() const
{
    const detail::PageSetupData& p = data();
    if (p.titleRow1 <= 0) return {};
    return QStringLiteral("$%1:$%2").arg(p.titleRow1).arg(p.titleRow2);
}

// Blank text clears the title rows. Otherwise the address must be exactly one whole-row area:
// "1:2" sets rows 1 to 2, while "A1:B2" or "1:1,3:3" fails.
void PageSetup::setPrintTitleRows(const QString& rows)
{
    detail::PageSetupData& p = data();
    if (rows.trimmed().isEmpty()) {
        p.titleRow1 = p.titleRow2 = 0;
        return;
    }
    const std::vector<Rect> r = parseOrFail(rows);
    if (r.size() != 1 || !r.front().wholeRows()) fail(QStringLiteral("print title rows \"%1\"").arg(rows));
    p.titleRow1 = r.front().r1;
    p.titleRow2 = r.front().r2;
}

// The area number is 1-based within the current print area, and the orientation must be 0, 1 or 2.
// The settings are stored under the 0-based area number.
void PageSetup::setAreaOwnScale(int area, int minimumZoom, int xlOrientation)
{
    detail::PageSetupData& p = data();
    if (area < 1 || area > int(p.printArea.size())) fail(QStringLiteral("print area %1").arg(area));
    if (minimumZoom < 10 || minimumZoom > 400) fail(QStringLiteral("zoom %1").arg(minimumZoom));
    if (xlOrientation < 0 || xlOrientation > 2) fail(QStringLiteral("orientation %1").arg(xlOrientation));
    p.ownScale[area - 1] = {minimumZoom, xlOrientation};
}

QString PageSetup::printArea() const
{
    QStringList parts;
    for (const Rect& r : data().printArea) parts << detail::formatRect(r, true);
    return parts.join(QLatin1Char(','));
}

// Per-area scales are dropped on every change, since area numbers may no longer refer to the same
// blocks. A blank address removes the print area.
void PageSetup::setPrintArea(const QString& address)
{
    detail::PageSetupData& p = data();
    p.ownScale.clear();
    if (address.trimmed().isEmpty()) {
        p.printArea.clear();
        return;
    }
    p.printArea = parseOrFail(address);
}

// ---- HPageBreaks ---------------------------------------------------------------------------------

void HPageBreaks::add(const Range& before)
{
    // The break goes above the row of the range's first top-left cell, which is why row 1 is
    // refused. The break is added to every sheet of the group, each guarded like a single sheet.
    const int row = before.row();
    if (row <= 1) fail(QStringLiteral("a page break cannot stand above row 1"));
    for (auto& s : sheets_) {
        if (!s) notSet();
        if (!s->book) gone(s->goneError);
        s->pageBreaks.insert(row);
    }
}

// Counts the breaks of the first sheet of the group only.
int HPageBreaks::count() const
{
    return sheets_.empty() || !sheets_.front() ? 0 : int(sheets_.front()->pageBreaks.size());
}

std::vector<int> HPageBreaks::rows() const
{
    if (sheets_.empty() || !sheets_.front()) return {};
    return {sheets_.front()->pageBreaks.begin(), sheets_.front()->pageBreaks.end()};
}

// ---- Worksheet ---------------------------------------------------------------------------------

SheetData& Worksheet::data() const
{
    // The guard every Worksheet method uses: an unset handle raises "not set", a detached sheet
    // raises its stored error.
    if (!sheet_) notSet();
    if (!sheet_->book) gone(sheet_->goneError);
    return *sheet_;
}

QString Worksheet::name() const
{
    return data().name;
}

// The name is checked first, then compared against the other sheets ignoring case. The sheet
// itself is skipped, so renaming "Sheet1" to "SHEET1" is allowed.
void Worksheet::setName(const QString& name)
{
    SheetData& s = data();
    if (!validSheetName(name)) fail(QStringLiteral("\"%1\" is not a valid sheet name").arg(name));
    for (const auto& other : s.book->sheets)
        if (other.get() != &s && other->name.compare(name, Qt::CaseInsensitive) == 0)
            fail(QStringLiteral("a sheet named \"%1\" exists already").arg(name));
    s.name = name;
}

// The position is found by pointer in the book's list and made 1-based.
int Worksheet::index() const
{
    SheetData& s = data();
    const auto& v = s.book->sheets;
    return int(std::find_if(v.begin(), v.end(), [&](const auto& p) { return p.get() == &s; }) -
               v.begin()) + 1;
}

// A Workbook handle needs the shared_ptr held by the application, so the book is looked up by
// address in the application's list.
Workbook Worksheet::parent() const
{
    SheetData& s = data();
    for (const auto& b : s.book->app->books)
        if (b.get() == s.book) return Workbook(b);
    notSet();
}

// Makes this sheet the book's active one and its book the application's active book.
void Worksheet::select() const
{
    SheetData& s = data();
    s.book->active = index() - 1;
    AppData& app = *s.book->app;
    for (size_t i = 0; i < app.books.size(); ++i)
        if (app.books[i].get() == s.book) app.activeBook = int(i);
}

// A book must keep one sheet. After removal, an active index past the removed one steps back by
// one, and so does one left past the end. With three sheets and the last active, deleting it moves
// active from 2 to 1. Deleting the middle sheet while it is active leaves active at 1, now the
// next sheet.
void Worksheet::deleteSheet()
{
    SheetData& s = data();
    BookData& b = *s.book;
    if (b.sheets.size() == 1) fail(QStringLiteral("a workbook must keep at least one sheet"));
    const int i = index() - 1;
    b.sheets.erase(b.sheets.begin() + i);
    if (b.active > i || b.active >= int(b.sheets.size())) b.active = std::max(0, b.active - 1);
    // Handles still holding the removed sheet report "disconnected" from now on.
    detachSheet(s, errors::objectDisconnected);
    b.saved = false;
}

Range Worksheet::cells(int row, int column) const
{
    data();
    checkCell(row, column);
    return Range(sheet_, {Rect{row, column, row, column}});
}

Range Worksheet::range(const QString& address) const
{
    data();
    return Range(sheet_, parseOrFail(address));
}

// The result is the bounding box of the two ranges' first areas. For example, B5 and D2 give
// B2:D5. Both ranges must belong to this sheet.
Range Worksheet::range(const Range& from, const Range& to) const
{
    data();
    const Rect& a = from.first();
    const Rect& b = to.first();
    if (from.sheet_ != sheet_ || to.sheet_ != sheet_) fail(QStringLiteral("ranges of another sheet"));
    return Range(sheet_, {Rect{std::min(a.r1, b.r1), std::min(a.c1, b.c1), std::max(a.r2, b.r2),
                               std::max(a.c2, b.c2)}});
}

// An area that is not whole rows is accepted only if it spans a single column, and then it is
// widened to full rows. So "A3:A5" gives rows 3 to 5, while "A3:B5" fails.
Range Worksheet::rows(const QString& address) const
{
    data();
    std::vector<Rect> areas = parseOrFail(address);
    for (Rect& r : areas) {
        if (!r.wholeRows()) {
            if (r.c1 != r.c2 || r.wholeColumns()) fail(QStringLiteral("not rows: \"%1\"").arg(address));
            r = {r.r1, 1, r.r2, kMaxCols};
        }
    }
    return Range(sheet_, areas);
}

Range Worksheet::rows(int row) const
{
    data();
    checkCell(row, 1);
    return Range(sheet_, {Rect{row, 1, row, kMaxCols}});
}

// A bare column reference is doubled before parsing: "C" becomes "C:C". Every area must then cover
// whole columns, so "C5", which becomes "C5:C5", fails.
Range Worksheet::columns(const QString& address) const
{
    data();
    QString a = address.trimmed();
    if (!a.contains(QLatin1Char(':')) && !a.isEmpty() && a.at(0).isLetter()) a += QLatin1Char(':') + a;
    std::vector<Rect> areas = parseOrFail(a);
    for (const Rect& r : areas)
        if (!r.wholeColumns()) fail(QStringLiteral("not columns: \"%1\"").arg(address));
    return Range(sheet_, areas);
}

Range Worksheet::columns(int column) const
{
    data();
    checkCell(1, column);
    return Range(sheet_, {Rect{1, column, kMaxRows, column}});
}

// The column is checked against the sheet's limits before the sheet's data is consulted.
int Worksheet::lastRow(int column) const
{
    checkCell(1, column);
    return data().lastRowInColumn(column);
}

int Worksheet::lastUsedRow() const
{
    return data().lastUsedRow();
}

// The used range is the bounding box of every cell the model says shows something, every merged
// block and every drawing. The starting rectangle is inverted so the first point sets it; if r2 is
// still 0, nothing was found and an unset Range comes back.
Range Worksheet::usedRange() const
{
    const SheetData& s = data();
    Rect r{kMaxRows + 1, kMaxCols + 1, 0, 0};
    const auto include = [&](int row, int col) {
        r.r1 = std::min(r.r1, row);
        r.c1 = std::min(r.c1, col);
        r.r2 = std::max(r.r2, row);
        r.c2 = std::max(r.c2, col);
    };
    for (const auto& [row, data] : s.rows)
        for (const auto& [col, cl] : data.cells)
            if (detail::cellHasInk(s, cl)) include(row, col);
    for (const Rect& m : s.merges) {
        include(m.r1, m.c1);
        include(m.r2, m.c2);
    }
    if (!s.drawings.empty()) {
        const detail::SheetGrid grid(s);
        for (const detail::Drawing& d : s.drawings) {
            const QRectF q = grid.rect(d);
            include(grid.rowAt(q.top()).first, grid.columnAt(q.left()).first);
            // The bottom-right corner is pulled 0.01 inside, so a drawing ending exactly on a row
            // or column boundary does not count the next one. A drawing ending at the top of row 6
            // counts row 5. std::max keeps a zero-size drawing at its top-left.
            include(grid.rowAt(std::max(q.top(), q.bottom() - 0.01)).first,
                    grid.columnAt(std::max(q.left(), q.right() - 0.01)).first);
        }
    }
    if (r.r2 == 0) return Range();
    return Range(sheet_, {r});
}

PageSetup Worksheet::pageSetup() const
{
    data();
    return PageSetup(sheet_);
}

HPageBreaks Worksheet::hPageBreaks() const
{
    data();
    return HPageBreaks({sheet_});
}

bool Worksheet::displayGridlines() const
{
    return data().displayGridlines;
}

void Worksheet::paste()
{
    SheetData& s = data();
    // Shapes land on the active cell, cells on the selection.
    const AppData& app = *s.book->app;
    // A clip holding only shapes goes to the active cell; cell clips go to the whole current
    // selection.
    if (app.clipboard && app.clipboard->shapesOnly) {
        paste(Range(sheet_, {Rect{s.activeRow, s.activeCol, s.activeRow, s.activeCol}}));
        return;
    }
    paste(Range(sheet_, s.selection));
}

// Shapes are pasted at the destination's first top-left cell and selected when this sheet is
// active. Cells must respect the clip's shape: whole rows only into column A, whole columns only
// into row 1.
void Worksheet::paste(const Range& destination)
{
    SheetData& s = data();
    const AppData& app = *s.book->app;
    if (!app.clipboard) fail(QStringLiteral("nothing to paste"));
    const detail::Clip& clip = *app.clipboard;
    const Rect& to = destination.first();
    if (destination.sheet_ != sheet_) fail(QStringLiteral("paste onto another sheet's range"));
    if (clip.shapesOnly) {
        const std::vector<int> ids = detail::pasteShapes(s, clip, to.r1, to.c1);
        if (s.book->sheets[size_t(s.book->active)] == sheet_) s.selectedDrawings = ids;
        s.book->saved = false;
        return;
    }
    if (clip.wholeRows && to.c1 != 1) fail(QStringLiteral("whole rows paste only into column A"));
    if (clip.wholeColumns && to.r1 != 1) fail(QStringLiteral("whole columns paste only into row 1"));
    detail::pasteClip(s, clip, to.r1, to.c1);
    const Rect& src = clip.source;
    // The pasted block has the source's size, clipped at the sheet's edge. For example, a 3-by-2
    // source pasted at J10 gives J10:K12, which becomes the selection when this sheet is active.
    Rect pasted{to.r1, to.c1, std::min(kMaxRows, to.r1 + src.rows() - 1),
                std::min(kMaxCols, to.c1 + src.cols() - 1)};
    if (s.book->sheets[size_t(s.book->active)] == sheet_) {
        s.selection = {pasted};
        s.activeRow = pasted.r1;
        s.activeCol = pasted.c1;
    }
    s.book->saved = false;
}

// Only PDF is produced, and the unnamed options are ignored. The file name gets ".pdf" unless it
// already ends so in any case, and the document title is the book's name and the sheet's name
// joined by " - ".
void Worksheet::exportAsFixedFormat(int type, const QString& fileName, int, bool, bool ignorePrintAreas,
                                    bool)
{
    SheetData& s = data();
    if (type != xlTypePDF) fail(QStringLiteral("only PDF export is available"));
    QString path = fileName;
    if (!path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) path += QStringLiteral(".pdf");
    const QString title = s.book->name + QStringLiteral(" - ") + s.name;
    const detail::WriteOutcome w = detail::writePdf(s, path, ignorePrintAreas, title);
    if (!w.why.isEmpty()) detail::failWriting(path, w);
}

// ---- Sheets ------------------------------------------------------------------------------------

namespace {
// Books use their application pointer as the liveness mark. A closed book, or one whose
// application quit, raises its stored error.
BookData& bookOf(const std::shared_ptr<BookData>& b)
{
    if (!b) notSet();
    if (!b->app) gone(b->goneError);
    return *b;
}
}  // namespace

int Sheets::count() const
{
    return int(bookOf(book_).sheets.size());
}

// Positions are 1-based.
Worksheet Sheets::item(int index) const
{
    BookData& b = bookOf(book_);
    if (index < 1 || index > int(b.sheets.size()))
        outOfRange(QStringLiteral("no sheet at position %1").arg(index));
    return Worksheet(b.sheets[size_t(index - 1)]);
}

// Names are matched ignoring case; no match is a subscript error.
Worksheet Sheets::item(const QString& name) const
{
    BookData& b = bookOf(book_);
    for (const auto& s : b.sheets)
        if (s->name.compare(name, Qt::CaseInsensitive) == 0) return Worksheet(s);
    outOfRange(QStringLiteral("no sheet named \"%1\"").arg(name));
}

// The position is a 0-based index into the book's list, and the new sheet becomes active. Names
// come from a per-book counter that is never reused and skip taken names. With the counter at 3
// and a sheet already renamed "Sheet4", the new one is "Sheet5".
Worksheet Sheets::insertAt(int position)
{
    BookData& b = bookOf(book_);
    auto s = std::make_shared<SheetData>();
    s->book = &b;
    const QString prefix = defaultPrefix(*b.app);
    auto taken = [&](const QString& n) {
        return std::any_of(b.sheets.begin(), b.sheets.end(), [&](const auto& o) {
            return o->name.compare(n, Qt::CaseInsensitive) == 0;
        });
    };
    do {
        s->name = prefix + QString::number(++b.sheetCounter);
    } while (taken(s->name));
    b.sheets.insert(b.sheets.begin() + position, s);
    b.active = position;
    b.saved = false;
    return Worksheet(s);
}

// after.index() is 1-based, so used as a 0-based position it lands right after that sheet. With no
// sheet given, the new one goes at the active sheet's position, that is, before it.
Worksheet Sheets::add(const Worksheet& after)
{
    BookData& b = bookOf(book_);
    if (after.isNothing()) return insertAt(b.active);
    if (after.data().book != &b) fail(QStringLiteral("the sheet belongs to another workbook"));
    return insertAt(after.index());
}

// before.index() - 1 is that sheet's own 0-based position, which pushes it one place to the right.
Worksheet Sheets::addBefore(const Worksheet& before)
{
    BookData& b = bookOf(book_);
    if (before.isNothing()) return insertAt(b.active);
    if (before.data().book != &b) fail(QStringLiteral("the sheet belongs to another workbook"));
    return insertAt(before.index() - 1);
}

// ---- Workbook ----------------------------------------------------------------------------------

BookData& Workbook::data() const
{
    // Shares the guard with Sheets and Window.
    return bookOf(book_);
}

Sheets Workbook::sheets() const
{
    data();
    return Sheets(book_);
}

Worksheet Workbook::activeSheet() const
{
    BookData& b = data();
    // The book's active index is used as given to pick the sheet.
    return Worksheet(b.sheets[size_t(b.active)]);
}

QString Workbook::name() const
{
    return data().name;
}

QString Workbook::fullName() const
{
    BookData& b = data();
    // Before its first saveAs a book has no full path, so its plain name is reported.
    return b.fullName.isEmpty() ? b.name : b.fullName;
}

bool Workbook::saved() const
{
    return data().saved;
}

// Finds this book in the application's list by shared pointer and makes it the active one.
void Workbook::activate() const
{
    BookData& b = data();
    AppData& app = *b.app;
    for (size_t i = 0; i < app.books.size(); ++i)
        if (app.books[i] == book_) app.activeBook = int(i);
}

// ".xlsx" is appended unless the name already ends so. If writing fails, the exception leaves the
// name, path and saved flag unchanged. On success the book takes the absolute path and file name
// and counts as saved.
void Workbook::saveAs(const QString& fileName)
{
    BookData& b = data();
    if (fileName.trimmed().isEmpty()) fail(QStringLiteral("no file name"));
    QString path = fileName;
    if (!path.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive)) path += QStringLiteral(".xlsx");
    const detail::WriteOutcome w = detail::writeXlsx(b, path);
    if (!w.why.isEmpty()) detail::failWriting(path, w);
    const QFileInfo fi(path);
    b.fullName = fi.absoluteFilePath();
    b.name = fi.fileName();
    b.saved = true;
}

// The book is removed from the application's list. If the active book was this one or came after
// it, the active index steps back one, or becomes -1 when no book remains. Handles to the book and
// its sheets then report "disconnected".
void Workbook::close()
{
    BookData& b = data();
    AppData& app = *b.app;
    const auto it = std::find(app.books.begin(), app.books.end(), book_);
    const int i = int(it - app.books.begin());
    app.books.erase(it);
    if (app.activeBook >= i) app.activeBook = app.books.empty() ? -1 : std::max(0, app.activeBook - 1);
    detachBook(b, errors::objectDisconnected);
}

// ---- Workbooks, Window, Application ----------------------------------------------------------------

namespace {
AppData& appOf(const std::shared_ptr<AppData>& a)
{
    if (!a) notSet();
    // A quit application is marked by alive = false, so every later call through any handle raises
    // "application gone".
    if (!a->alive) gone(errors::applicationGone);
    return *a;
}
}  // namespace

// A new book copies the application's standard font, which seeds its own style table, and is named
// "Book" or "Cartel" plus the next application-wide number. It becomes the active book.
Workbook Workbooks::add()
{
    AppData& app = appOf(app_);
    auto b = std::make_shared<BookData>();
    b->app = &app;
    b->standardFont.name = app.standardFont;
    b->standardFont.size = app.standardFontSize;
    b->styles = std::make_shared<detail::StyleTable>(b->standardFont);
    b->name = (app.italianNames ? QStringLiteral("Cartel") : QStringLiteral("Book")) +
              QString::number(++app.bookCounter);
    app.books.push_back(b);
    app.activeBook = int(app.books.size() - 1);
    Sheets sheets(b);
    // insertAt makes each new sheet active and marks the book unsaved. Both are undone right
    // after: the first sheet is active and a fresh book counts as saved.
    for (int i = 0; i < app.sheetsInNewWorkbook; ++i) sheets.insertAt(i);
    b->active = 0;
    b->saved = true;
    return Workbook(b);
}

int Workbooks::count() const
{
    return int(appOf(app_).books.size());
}

// Workbook positions are 1-based, in the order books were added.
Workbook Workbooks::item(int index) const
{
    AppData& app = appOf(app_);
    if (index < 1 || index > int(app.books.size()))
        outOfRange(QStringLiteral("no workbook at position %1").arg(index));
    return Workbook(app.books[size_t(index - 1)]);
}

// Names are compared ignoring case; the first match wins.
Workbook Workbooks::item(const QString& name) const
{
    AppData& app = appOf(app_);
    for (const auto& b : app.books)
        if (b->name.compare(name, Qt::CaseInsensitive) == 0) return Workbook(b);
    outOfRange(QStringLiteral("no workbook named \"%1\"").arg(name));
}

// The window's gridline setting belongs to the book's active sheet and is read from and written to
// it.
bool Window::displayGridlines() const
{
    BookData& b = bookOf(book_);
    return b.sheets[size_t(b.active)]->displayGridlines;
}

void Window::setDisplayGridlines(bool on)
{
    BookData& b = bookOf(book_);
    b.sheets[size_t(b.active)]->displayGridlines = on;
}

// The group always holds just the active sheet.
SheetGroup Window::selectedSheets() const
{
    BookData& b = bookOf(book_);
    return SheetGroup({b.sheets[size_t(b.active)]});
}

// Each call makes a separate application with its own books, clipboard and settings.
Application Application::create()
{
    return Application(std::make_shared<AppData>());
}

QString Application::version()
{
    return QStringLiteral("16.0");
}

int Application::majorVersion()
{
    return 16;
}

AppData& Application::data() const
{
    return appOf(app_);
}

Workbooks Application::workbooks() const
{
    data();
    return Workbooks(app_);
}

// When no book is open, an unset Workbook comes back instead of an error.
Workbook Application::activeWorkbook() const
{
    AppData& a = data();
    if (a.activeBook < 0) return Workbook();
    return Workbook(a.books[size_t(a.activeBook)]);
}

Worksheet Application::activeSheet() const
{
    const Workbook b = activeWorkbook();
    return b.isNothing() ? Worksheet() : b.activeSheet();
}

// The active cell is built through cells, so its stored position is checked against the sheet's
// limits again. With no active sheet, an unset Range comes back.
Range Application::activeCell() const
{
    const Worksheet s = activeSheet();
    if (s.isNothing()) return Range();
    const SheetData& d = s.data();
    return s.cells(d.activeRow, d.activeCol);
}

Range Application::selection() const
{
    const Worksheet s = activeSheet();
    if (s.isNothing()) return Range();
    // The selection is copied into a new Range over the active sheet, areas in their stored order.
    return Range(s.sheet_, s.data().selection);
}

Window Application::activeWindow() const
{
    AppData& a = data();
    // Unlike activeWorkbook, having no open book here is an error.
    if (a.activeBook < 0) notSet();
    return Window(a.books[size_t(a.activeBook)]);
}

Sheets Application::sheets() const
{
    const Workbook b = activeWorkbook();
    if (b.isNothing()) notSet();
    return b.sheets();
}

namespace {
// The address shortcuts below need an active sheet and fail with "not set" when there is none.
Worksheet activeOrFail(const Application& a)
{
    const Worksheet s = a.activeSheet();
    if (s.isNothing()) notSet();
    return s;
}
}  // namespace

Range Application::range(const QString& address) const { return activeOrFail(*this).range(address); }
Range Application::range(const Range& from, const Range& to) const { return activeOrFail(*this).range(from, to); }
Range Application::cells(int row, int column) const { return activeOrFail(*this).cells(row, column); }
Range Application::rows(const QString& address) const { return activeOrFail(*this).rows(address); }
Range Application::columns(const QString& address) const { return activeOrFail(*this).columns(address); }

QString Application::standardFont() const { return data().standardFont; }
// Only books created afterwards pick this up, since Workbooks::add copies the font into each new
// book.
void Application::setStandardFont(const QString& name)
{
    if (name.trimmed().isEmpty()) fail(QStringLiteral("empty font name"));
    data().standardFont = name;
}
double Application::standardFontSize() const { return data().standardFontSize; }
void Application::setStandardFontSize(double points)
{
    // Sizes from 1 to 409 points, as for Font::setSize; NaN is refused.
    if (!(points >= 1 && points <= 409)) fail(QStringLiteral("font size %1").arg(points));
    data().standardFontSize = points;
}
int Application::sheetsInNewWorkbook() const { return data().sheetsInNewWorkbook; }
void Application::setSheetsInNewWorkbook(int count)
{
    // From 1 to 255 sheets; Workbooks::add reads this when creating a book.
    if (count < 1 || count > 255) fail(QStringLiteral("sheets in a new workbook: %1").arg(count));
    data().sheetsInNewWorkbook = count;
}
bool Application::displayAlerts() const { return data().displayAlerts; }
void Application::setDisplayAlerts(bool on) { data().displayAlerts = on; }
// True while a copied clip is held; only turning it off has an effect, by dropping the clip.
bool Application::cutCopyMode() const { return data().clipboard.has_value(); }
void Application::setCutCopyMode(bool on)
{
    if (!on) data().clipboard.reset();
}
void Application::setItalianNames(bool italian) { data().italianNames = italian; }
// These separators are read by Range::text when formatting numbers for display.
void Application::setNumberSeparators(QChar decimal, QChar group)
{
    AppData& a = data();
    a.decimalSeparator = decimal;
    a.groupSeparator = group;
}

// Every book and sheet is detached with the "application gone" error before the list is cleared.
// The clipboard is dropped and alive is set to false, so handles of any kind fail from then on.
void Application::quit()
{
    AppData& a = data();
    for (auto& b : a.books) detachBook(*b, errors::applicationGone);
    a.books.clear();
    a.activeBook = -1;
    a.clipboard.reset();
    a.alive = false;
}

}  // namespace velk::xl
