// The in-memory workbook: style tables, cells and the operations that reshape a sheet.

#include "platform/spreadsheet/model.h"

#include <QHash>
#include <algorithm>

#include "platform/spreadsheet/constants.h"

namespace velk::xl::detail {

// ---- style tables ----------------------------------------------------------------------------

namespace {
// Folds qHash(v) into h with a constant and two shifted copies of h, so the result depends on the
// order of the calls as well as the values: the same fields mixed in a different order give a
// different hash.
template <typename T>
void mix(size_t& h, const T& v)
{
    h ^= qHash(v) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
}
// A border side adds its line style and then its color.
void mixSide(size_t& h, const Side& s)
{
    mix(h, s.style);
    mix(h, s.color);
}
}  // namespace

size_t FontHash::operator()(const FontSpec& f) const
{
    size_t h = 0;
    mix(h, f.name);
    mix(h, f.size);
    // The three flags are packed into one integer so a single mix covers them: bold with strike
    // gives 1|4 = 5, italic alone gives 2.
    mix(h, (f.bold ? 1 : 0) | (f.italic ? 2 : 0) | (f.strike ? 4 : 0));
    mix(h, f.underline);
    mix(h, f.script);
    mix(h, f.color);
    mix(h, f.tint);
    return h;
}

size_t StyleHash::operator()(const Style& s) const
{
    size_t h = 0;
    mix(h, s.font);
    mix(h, s.pattern);
    mix(h, s.fillColor);
    mix(h, s.fillTint);
    // The sides are mixed in a fixed order (left, right, top, bottom, diagonal), so a style with
    // only a left border hashes differently from one with only a right border.
    mixSide(h, s.left);
    mixSide(h, s.right);
    mixSide(h, s.top);
    mixSide(h, s.bottom);
    mixSide(h, s.diagonal);
    mix(h, s.diagonalType);
    mix(h, s.hAlign);
    mix(h, s.vAlign);
    // Packs wrap as 1 and shrink as 2, the same way FontHash packs its flags.
    mix(h, (s.wrap ? 1 : 0) | (s.shrink ? 2 : 0));
    mix(h, s.indent);
    mix(h, s.rotation);
    mix(h, s.numberFormat);
    return h;
}

// The order of these three calls matters: they make the standard font, the default style and the
// "General" format the entries with id 0 of their tables. The rest of this file treats id 0 as the
// default: styleOf returns 0 for a cell with no format, and row heights start from font 0.
StyleTable::StyleTable(const FontSpec& standard)
{
    font(standard);
    style(Style{});
    numberFormat(QStringLiteral("General"));
}

// Interns a font. An equal spec returns the id it already has; a new one is appended, and its id
// is its position in fonts_. For example, the first new font after construction gets id 1.
uint32_t StyleTable::font(const FontSpec& f)
{
    const auto it = fontIndex_.find(f);
    if (it != fontIndex_.end()) return it->second;
    fonts_.push_back(f);
    return fontIndex_[f] = uint32_t(fonts_.size() - 1);
}

// Interns a style the same way as font(), so equal styles always share one id.
uint32_t StyleTable::style(const Style& s)
{
    const auto it = styleIndex_.find(s);
    if (it != styleIndex_.end()) return it->second;
    styles_.push_back(s);
    return styleIndex_[s] = uint32_t(styles_.size() - 1);
}

// Interns a number format code by its text, as font() does for fonts.
uint32_t StyleTable::numberFormat(const QString& code)
{
    const auto it = formatIndex_.find(code);
    if (it != formatIndex_.end()) return it->second;
    formats_.push_back(code);
    return formatIndex_[code] = uint32_t(formats_.size() - 1);
}

uint32_t StyleTable::importFont(const StyleTable& from, uint32_t index)
{
    // Ids are positions in a particular table, so a font from another table is re-interned here by
    // value. When both tables are the same, the id is kept unchanged.
    return &from == this ? index : font(from.fontAt(index));
}

uint32_t StyleTable::importStyle(const StyleTable& from, uint32_t index)
{
    // A Style holds a font id and a number format id that belong to `from`. Both are re-interned
    // into this table before the style itself; otherwise the copied style would point at whatever
    // font happens to have the same position here.
    if (&from == this) return index;
    Style s = from.styleAt(index);
    s.font = font(from.fontAt(s.font));
    s.numberFormat = numberFormat(from.numberFormatAt(s.numberFormat));
    return style(s);
}

// ---- cells and rows --------------------------------------------------------------------------

QVariant Cell::value() const
{
    switch (kind) {
    case Number: return number;
    case Text: return text;
    // A Boolean is stored in `number`, and any nonzero value reads as true. Kinds not listed here
    // give an invalid QVariant.
    case Boolean: return number != 0;
    default: return {};
    }
}

Cell* RowData::find(int col)
{
    // cells is kept sorted by column, so a binary search finds the column. The result is null when
    // no cell is stored there.
    auto it = std::lower_bound(cells.begin(), cells.end(), col,
                               [](const auto& p, int c) { return p.first < c; });
    return it != cells.end() && it->first == col ? &it->second : nullptr;
}

const Cell* RowData::find(int col) const
{
    // Reuses the non-const lookup. find does not change the row, so the cast only strips const
    // from the pointer.
    return const_cast<RowData*>(this)->find(col);
}

Cell& RowData::at(int col, uint32_t styleIfNew)
{
    // Fast path for cells that are filled left to right: a column beyond the last stored one is
    // appended without a search.
    if (cells.empty() || cells.back().first < col) {
        cells.emplace_back(col, Cell{});
        cells.back().second.style = styleIfNew;
        return cells.back().second;
    }
    auto it = std::lower_bound(cells.begin(), cells.end(), col,
                               [](const auto& p, int c) { return p.first < c; });
    // styleIfNew applies only when a cell is created; an existing cell keeps its own style. With
    // cells at columns 2 and 5, at(3, s) inserts a new cell between them and keeps the vector
    // sorted.
    if (it == cells.end() || it->first != col) {
        it = cells.emplace(it, col, Cell{});
        it->second.style = styleIfNew;
    }
    return it->second;
}

// ---- sheets --------------------------------------------------------------------------------

StyleTable& SheetData::styles() const
{
    // Requires `book` to be set. Every style id in the sheet refers to the workbook's one shared
    // table.
    return *book->styles;
}

const Cell* SheetData::cell(int r, int c) const
{
    const auto it = rows.find(r);
    return it == rows.end() ? nullptr : it->second.find(c);
}

const ColData* SheetData::col(int c) const
{
    // cols[i] holds column i+1. Columns past the end of the vector, and zero or negative columns,
    // have no record and give null.
    return c >= 1 && c <= int(cols.size()) ? &cols[c - 1] : nullptr;
}

ColData& SheetData::colAt(int c)
{
    // Grows the vector so that column c exists. c must be at least 1.
    if (int(cols.size()) < c) cols.resize(c);
    return cols[c - 1];
}

// Creates the row and the cell if they are missing. A new cell takes the row's style if the row is
// styled, otherwise the column's, otherwise 0, so a row format wins over a column format.
Cell& SheetData::cellAt(int r, int c)
{
    RowData& row = rows[r];
    uint32_t st = 0;
    if (row.styled) st = row.style;
    else if (const ColData* cd = col(c); cd && cd->styled) st = cd->style;
    return row.at(c, st);
}

// Gives the same precedence as cellAt (cell, then row, then column, then 0) without creating
// anything.
uint32_t SheetData::styleOf(int r, int c) const
{
    const auto it = rows.find(r);
    if (it != rows.end()) {
        if (const Cell* cl = it->second.find(c)) return cl->style;
        if (it->second.styled) return it->second.style;
    }
    if (const ColData* cd = col(c); cd && cd->styled) return cd->style;
    return 0;
}

double SheetData::columnWidth(int c) const
{
    const ColData* cd = col(c);
    // A negative width means no width was set, so the default width applies.
    return cd && cd->width >= 0 ? cd->width : 8.43;
}

double SheetData::rowHeight(int r) const
{
    return effectiveRowHeight(*this, r);
}

const Rect* SheetData::mergeAt(int r, int c) const
{
    // Returns the first merge in the list that contains the cell, found by a linear scan.
    for (const Rect& m : merges)
        if (m.contains(r, c)) return &m;
    return nullptr;
}

namespace {
// True when the style draws something even in an empty cell: a fill pattern, any border side or a
// diagonal. Font, alignment and number format alone don't count.
bool visibleStyle(const Style& s)
{
    return s.pattern != 0 || s.left.style || s.right.style || s.top.style || s.bottom.style ||
           s.diagonalType;
}
}  // namespace

bool cellHasInk(const SheetData& s, const Cell& c)
{
    return c.hasValue() || visibleStyle(s.styles().styleAt(c.style));
}

bool rowHasInk(const SheetData& s, int r)
{
    const auto it = s.rows.find(r);
    if (it == s.rows.end()) return false;
    for (const auto& [c, cl] : it->second.cells)
        if (cellHasInk(s, cl)) return true;
    return false;
}

int SheetData::lastUsedRow() const
{
    // Scans rows from the highest key down and stops at the first row with a value or a visible
    // format. Merges can then push the result further down. An empty sheet gives 0.
    int last = 0;
    for (auto it = rows.rbegin(); it != rows.rend() && last == 0; ++it) {
        for (const auto& [c, cl] : it->second.cells)
            if (cl.hasValue() || visibleStyle(styles().styleAt(cl.style))) {
                last = it->first;
                break;
            }
    }
    for (const Rect& m : merges) last = std::max(last, m.r2);
    return last;
}

int SheetData::lastUsedCol() const
{
    int last = 0;
    // The rightmost used column can be in any row, so every row is visited. Within a row the scan
    // runs from the right and takes the first cell with ink beyond the best column found so far.
    for (const auto& [r, row] : rows)
        for (auto it = row.cells.rbegin(); it != row.cells.rend(); ++it)
            if (it->first > last &&
                (it->second.hasValue() || visibleStyle(styles().styleAt(it->second.style)))) {
                last = it->first;
                break;
            }
    for (const Rect& m : merges) last = std::max(last, m.c2);
    return last;
}

int SheetData::lastRowInColumn(int c) const
{
    // Jumps up from the last row of the sheet. A column with no values gives 1; a value in the
    // very last row gives that row.
    return end(kMaxRows, c, xlUp).first;
}

// Moves like the keyboard jump to the edge of the data. If the start cell and its neighbor are
// filled, it runs to the last filled cell before a gap; otherwise it jumps to the next filled cell
// or to the sheet's edge. Example, going down a column with values in rows 3–6 and 10: from 3 it
// stops at 6, from 6 it jumps to 10, and from 10 it goes to kMaxRows.
std::pair<int, int> SheetData::end(int r, int c, int direction) const
{
    auto filled = [this](int rr, int cc) {
        const Cell* cl = cell(rr, cc);
        return cl && cl->hasValue();
    };
    const bool vertical = direction == xlUp || direction == xlDown;
    const int step = (direction == xlUp || direction == xlToLeft) ? -1 : 1;
    // Moving up or left ends at 1; moving down ends at kMaxRows and moving right at kMaxCols.
    const int limit = step < 0 ? 1 : (vertical ? kMaxRows : kMaxCols);
    int pos = vertical ? r : c;
    auto at = [&](int p) { return vertical ? filled(p, c) : filled(r, p); };
    auto result = [&](int p) { return vertical ? std::pair{p, c} : std::pair{r, p}; };
    // A start already on the edge returns itself, so the walk below never steps off the sheet.
    if (pos == limit) return result(pos);
    if (at(pos) && at(pos + step)) {
        while (pos != limit && at(pos + step)) pos += step;
        return result(pos);
    }
    // Jump to the next filled cell in that direction, or to the sheet's edge.
    if (vertical) {
        if (step < 0) {
            // The reverse iterator of lower_bound(pos) visits only the rows above pos, nearest
            // first. The map skips rows with nothing stored, so empty stretches cost nothing.
            for (auto it = std::make_reverse_iterator(rows.lower_bound(pos)); it != rows.rend(); ++it)
                if (const Cell* cl = it->second.find(c); cl && cl->hasValue()) return {it->first, c};
        } else {
            // upper_bound skips the start row and visits the rows below it in order.
            for (auto it = rows.upper_bound(pos); it != rows.end(); ++it)
                if (const Cell* cl = it->second.find(c); cl && cl->hasValue()) return {it->first, c};
        }
        return result(limit);
    }
    // Horizontal jumps scan the stored cells of the start row. No stored row means the jump goes
    // straight to the edge.
    const auto rit = rows.find(r);
    if (rit != rows.end()) {
        const auto& cells = rit->second.cells;
        if (step < 0) {
            for (auto it = cells.rbegin(); it != cells.rend(); ++it)
                if (it->first < pos && it->second.hasValue()) return {r, it->first};
        } else {
            for (const auto& [cc, cl] : cells)
                if (cc > pos && cl.hasValue()) return {r, cc};
        }
    }
    return result(limit);
}

double effectiveRowHeight(const SheetData& s, int r)
{
    const auto it = s.rows.find(r);
    // An explicit height (zero or more) wins over every font.
    if (it != s.rows.end() && it->second.height >= 0) return it->second.height;
    const StyleTable& t = s.styles();
    double h = fittedRowHeight(t.fontAt(0));
    if (it == s.rows.end()) return h;
    // Otherwise the height is the largest fitted height among the standard font, the row's own
    // style font, each cell's style font and each per-character font.
    if (it->second.styled) h = std::max(h, fittedRowHeight(t.fontAt(t.styleAt(it->second.style).font)));
    uint32_t lastFont = 0;
    for (const auto& [c, cl] : it->second.cells) {
        const uint32_t f = t.styleAt(cl.style).font;
        // lastFont starts at 0 because the standard font is already counted. It skips recomputing
        // when neighboring cells share a font.
        if (f != lastFont) h = std::max(h, fittedRowHeight(t.fontAt(f)));
        lastFont = f;
        for (uint32_t cf : cl.charFonts) h = std::max(h, fittedRowHeight(t.fontAt(cf)));
    }
    return h;
}

// ---- formatting --------------------------------------------------------------------------------

void restyle(SheetData& s, const Rect& rect, const std::function<void(Style&)>& change)
{
    // Applies `change` to every style that shows in rect. Where the format lives depends on the
    // shape: column records for whole columns, row records for whole rows, and cells for a plain
    // range.
    StyleTable& t = s.styles();
    // Each distinct old style id is changed and interned once, so cells that shared a style still
    // share the new one. `change` runs once per distinct id.
    std::unordered_map<uint32_t, uint32_t> memo;
    auto mapped = [&](uint32_t id) {
        const auto it = memo.find(id);
        if (it != memo.end()) return it->second;
        Style st = t.styleAt(id);
        change(st);
        const uint32_t n = t.style(st);
        memo.emplace(id, n);
        return n;
    };
    // Touches only cells that are already stored. Cells that are absent show a row or column
    // style, which the branches below handle.
    auto existingCells = [&](int rFrom, int rTo, int cFrom, int cTo) {
        for (auto it = s.rows.lower_bound(rFrom); it != s.rows.end() && it->first <= rTo; ++it)
            for (auto& [c, cl] : it->second.cells)
                if (c >= cFrom && c <= cTo) cl.style = mapped(cl.style);
    };
    if (rect.wholeColumns()) {
        const bool everything = rect.wholeRows();
        // Cells where a styled row crosses the columns keep the row's look plus the change.
        if (!everything) {
            // A cell at a styled row's crossing is missing, and styleOf would give the row style
            // over the column style, so the column change would not show. Creating the cell with
            // the row style lets existingCells map it.
            for (auto& [r, row] : s.rows)
                if (row.styled)
                    for (int c = rect.c1; c <= rect.c2; ++c) row.at(c, row.style);
        } else {
            // For the whole sheet the row records themselves are changed, and no crossing cells
            // are created.
            for (auto& [r, row] : s.rows)
                if (row.styled) row.style = mapped(row.style);
        }
        existingCells(1, kMaxRows, rect.c1, rect.c2);
        for (int c = rect.c1; c <= rect.c2; ++c) {
            ColData& cd = s.colAt(c);
            // A column with no format starts from style 0 before the change.
            cd.style = mapped(cd.styled ? cd.style : 0);
            cd.styled = true;
        }
        return;
    }
    if (rect.wholeRows()) {
        for (int r = rect.r1; r <= rect.r2; ++r) {
            RowData& row = s.rows[r];
            const uint32_t before = row.styled ? row.style : 0;
            // Once this row is styled, its style would hide any styled column for cells that don't
            // exist. So each such crossing first gets a cell with the look it showed before: the
            // row style if the row was already styled, otherwise the column style. existingCells
            // then maps it.
            for (int c = 1; c <= int(s.cols.size()); ++c)
                if (s.cols[c - 1].styled && !row.find(c))
                    row.at(c, row.styled ? before : s.cols[c - 1].style);
            row.style = mapped(before);
            row.styled = true;
        }
        existingCells(rect.r1, rect.r2, 1, kMaxCols);
        return;
    }
    // A plain range creates every cell through cellAt, so each one inherits its row or column look
    // before the change. A 3×4 range stores 12 cells.
    for (int r = rect.r1; r <= rect.r2; ++r)
        for (int c = rect.c1; c <= rect.c2; ++c) {
            Cell& cl = s.cellAt(r, c);
            cl.style = mapped(cl.style);
        }
}

void restyleFonts(SheetData& s, const Rect& rect, const std::function<void(FontSpec&)>& change)
{
    StyleTable& t = s.styles();
    std::unordered_map<uint32_t, uint32_t> memo;
    // A separate memo for fonts, so each distinct font id is changed and interned once across all
    // styles and characters.
    auto mappedFont = [&](uint32_t id) {
        const auto it = memo.find(id);
        if (it != memo.end()) return it->second;
        FontSpec f = t.fontAt(id);
        change(f);
        const uint32_t n = t.font(f);
        memo.emplace(id, n);
        return n;
    };
    // Changes the font of every style in the range through restyle, so the style memo and the font
    // memo work together.
    restyle(s, rect, [&](Style& st) { st.font = mappedFont(st.font); });
    // A text in mixed fonts takes the change in every character.
    for (auto it = s.rows.lower_bound(rect.r1); it != s.rows.end() && it->first <= rect.r2; ++it)
        for (auto& [c, cl] : it->second.cells)
            if (c >= rect.c1 && c <= rect.c2)
                for (uint32_t& cf : cl.charFonts) cf = mappedFont(cf);
}

void restyleCharacters(SheetData& s, int r, int c, int start, int length,
                       const std::function<void(FontSpec&)>& change)
{
    // Only an existing Text cell can take per-character fonts. Other kinds and lengths of zero or
    // less are ignored.
    auto rit = s.rows.find(r);
    if (rit == s.rows.end()) return;
    Cell* cl = rit->second.find(c);
    if (!cl || cl->kind != Cell::Text || length <= 0) return;
    StyleTable& t = s.styles();
    const int n = int(cl->text.size());
    // On the first per-character change, every character gets the cell's style font, so later
    // edits of the cell style no longer reach the text.
    if (cl->charFonts.empty()) cl->charFonts.assign(n, t.styleAt(cl->style).font);
    // start is 1-based and clamped to the text. For text "Hello" with start 2 and length 10: from
    // = 1 and to = 5, so characters 2 to 5 change.
    const int from = std::max(start, 1) - 1;
    const int to = std::min(n, from + length);
    for (int i = from; i < to; ++i) {
        FontSpec f = t.fontAt(cl->charFonts[i]);
        change(f);
        cl->charFonts[i] = t.font(f);
    }
}

// ---- merges ----------------------------------------------------------------------------------

void mergeCells(SheetData& s, const Rect& rect)
{
    Rect u = rect;
    // Grows the new merge until no existing merge overlaps it only in part. The loop repeats
    // because each growth can reach further merges. Merging A1:B2 while B2:C3 is merged gives
    // A1:C3.
    for (bool grown = true; grown;) {
        grown = false;
        for (const Rect& m : s.merges)
            if (m.intersects(u) && !u.containsRect(m)) {
                u = {std::min(u.r1, m.r1), std::min(u.c1, m.c1), std::max(u.r2, m.r2),
                     std::max(u.c2, m.c2)};
                grown = true;
            }
    }
    // Every merge that meets u now lies inside it, so all of them are replaced by u.
    std::erase_if(s.merges, [&](const Rect& m) { return m.intersects(u); });
    // A single cell is not recorded as a merge. The area is computed in 64 bits so a whole-sheet
    // merge cannot overflow.
    if (u.rows() * qint64(u.cols()) > 1) s.merges.push_back(u);
    // Only the upper-left value stays, as the spreadsheet keeps it.
    for (auto it = s.rows.lower_bound(u.r1); it != s.rows.end() && it->first <= u.r2; ++it)
        for (auto& [c, cl] : it->second.cells)
            if (c >= u.c1 && c <= u.c2 && !(it->first == u.r1 && c == u.c1)) {
                cl.kind = Cell::Empty;
                cl.text.clear();
                cl.charFonts.clear();
            }
}

void unmergeCells(SheetData& s, const Rect& rect)
{
    // Any merge that meets rect is removed whole, even if it reaches beyond rect. Values cleared
    // by mergeCells are not restored.
    std::erase_if(s.merges, [&](const Rect& m) { return m.intersects(rect); });
}

// ---- insertion ---------------------------------------------------------------------------------

namespace {

// Moves every row key >= `from` by `by`, last first so that no key collides.
void shiftRowKeys(std::map<int, RowData>& rows, int from, int by)
{
    // All nodes from `from` on are taken out before any is put back, so a shifted key never meets
    // a key that hasn't moved yet. Node handles carry their RowData along unchanged.
    std::vector<std::map<int, RowData>::node_type> moved;
    for (auto it = rows.lower_bound(from); it != rows.end();) {
        auto next = std::next(it);
        moved.push_back(rows.extract(it));
        it = next;
    }
    for (auto& node : moved) {
        node.key() += by;
        rows.insert(std::move(node));
    }
}

void shiftRect(Rect& r, bool vertical, int before, int count)
{
    int& a = vertical ? r.r1 : r.c1;
    int& b = vertical ? r.r2 : r.c2;
    const int max = vertical ? kMaxRows : kMaxCols;
    // Each edge at or after the insertion point moves and is clamped to the sheet. Rows 3–7 with
    // before = 5 and count = 3 become 3–10, so a range that spans the insertion grows.
    if (a >= before) a = std::min(max, a + count);
    if (b >= before) b = std::min(max, b + count);
}

// A row/column formatted like `src`, without values.
RowData formatsOf(const RowData& src)
{
    // Keeps the height, the row style and each cell's style. The cells start from a default Cell,
    // so they carry no value.
    RowData r;
    r.height = src.height;
    r.styled = src.styled;
    r.style = src.style;
    for (const auto& [c, cl] : src.cells) {
        Cell n;
        n.style = cl.style;
        r.cells.emplace_back(c, n);
    }
    return r;
}

// Every chart of the workbook that reads cells of `s` follows them when they move.
void shiftChartRefs(SheetData& s, bool vertical, int before, int count)
{
    // A chart on any sheet can read this sheet, so every sheet's drawings are searched. A
    // reference is shifted only when its weak pointer still resolves to this sheet.
    if (!s.book) return;
    auto shift = [&](SheetRef& ref) {
        if (ref.sheet.lock().get() == &s) shiftRect(ref.rect, vertical, before, count);
    };
    for (const auto& sheet : s.book->sheets)
        for (Drawing& d : sheet->drawings)
            if (d.chart)
                for (ChartSeries& se : d.chart->series) {
                    if (se.values) shift(*se.values);
                    if (se.categories) shift(*se.categories);
                    if (se.nameRef) shift(*se.nameRef);
                }
}

}  // namespace

bool insertRows(SheetData& s, int before, int count, int copyOrigin)
{
    // Inserting zero or fewer rows does nothing and still reports success.
    if (count <= 0) return true;
    const int last = s.rows.empty() ? 0 : s.rows.rbegin()->first;
    // Fails only when existing rows at or after the insertion point would be pushed past the last
    // row. With the last row at 10, inserting 3 before row 5 moves it to 13.
    if (last >= before && last + count > kMaxRows) return false;
    shiftRowKeys(s.rows, before, count);
    // After the shift, the row that stood at `before` is now at before + count. Formats come from
    // it or from the row above. If the source row has no record, the new rows stay absent.
    const int srcRow = copyOrigin == xlFormatFromRightOrBelow ? before + count : before - 1;
    if (const auto it = s.rows.find(srcRow); it != s.rows.end()) {
        const RowData model = formatsOf(it->second);
        for (int r = before; r < before + count; ++r) s.rows[r] = model;
    }
    for (Rect& m : s.merges) {
        if (m.r1 >= before) m.r1 += count;
        if (m.r2 >= before) m.r2 += count;
    }
    // Page breaks are sets keyed by row, so they are rebuilt rather than changed in place.
    std::set<int> breaks;
    for (int b : s.pageBreaks) breaks.insert(b >= before ? b + count : b);
    s.pageBreaks = std::move(breaks);
    for (Rect& a : s.page.printArea)
        if (!a.wholeColumns()) shiftRect(a, true, before, count);
    if (s.page.titleRow1 >= before) s.page.titleRow1 += count;
    // titleRow2 moves only while title rows are set (titleRow1 > 0).
    if (s.page.titleRow2 >= before && s.page.titleRow1 > 0) s.page.titleRow2 += count;
    for (Drawing& d : s.drawings)
        if (d.row >= before) d.row = std::min(kMaxRows, d.row + count);
    shiftChartRefs(s, true, before, count);
    return true;
}

bool insertColumns(SheetData& s, int before, int count, int copyOrigin)
{
    if (count <= 0) return true;
    // The source is read before anything moves. "Right" means the column now at `before`,
    // otherwise the one to its left.
    const int srcCol = copyOrigin == xlFormatFromRightOrBelow ? before : before - 1;
    // The last used column counts both column records and each row's last cell, which is its
    // highest column because cells are sorted.
    int lastUsed = int(s.cols.size());
    for (const auto& [r, row] : s.rows)
        if (!row.cells.empty()) lastUsed = std::max(lastUsed, row.cells.back().first);
    if (lastUsed >= before && lastUsed + count > kMaxCols) return false;
    // When column records reach `before`, count copies of the source record are inserted, pushing
    // later records right. Otherwise records are added only when the source exists.
    if (int(s.cols.size()) >= before) {
        const ColData model = s.col(srcCol) ? *s.col(srcCol) : ColData{};
        s.cols.insert(s.cols.begin() + (before - 1), count, model);
    } else if (const ColData* cd = s.col(srcCol)) {
        const ColData model = *cd;
        for (int c = before; c < before + count; ++c) s.colAt(c) = model;
    }
    for (auto& [r, row] : s.rows) {
        uint32_t modelStyle = 0;
        bool hasModel = false;
        // The source cell's style is read before renumbering. Renumbering keeps the columns in
        // order, so the vector stays sorted. Blank cells with that style then fill the gap.
        if (const Cell* m = row.find(srcCol)) {
            modelStyle = m->style;
            hasModel = true;
        }
        for (auto& [c, cl] : row.cells)
            if (c >= before) c += count;
        if (hasModel)
            for (int c = before; c < before + count; ++c) row.at(c, modelStyle);
    }
    for (Rect& m : s.merges) {
        if (m.c1 >= before) m.c1 += count;
        if (m.c2 >= before) m.c2 += count;
    }
    for (Rect& a : s.page.printArea)
        if (!a.wholeRows()) shiftRect(a, false, before, count);
    for (Drawing& d : s.drawings)
        if (d.col >= before) d.col = std::min(kMaxCols, d.col + count);
    shiftChartRefs(s, false, before, count);
    return true;
}

namespace {

// Cells of columns [c1, c2] from row r1 down (vertical) or of rows [r1, r2] from column c1
// right move by `by`; the cells opened take the formats from above or from the left.
bool shiftCells(SheetData& s, const Rect& rect, bool vertical)
{
    // Shifts by the height of rect (down) or its width (right). `moving` covers the band from rect
    // to the edge of the sheet.
    const int by = vertical ? rect.rows() : rect.cols();
    const Rect moving = vertical ? Rect{rect.r1, rect.c1, kMaxRows, rect.c2}
                                 : Rect{rect.r1, rect.c1, rect.r2, kMaxCols};
    // A merge that crosses the border of the moving band would be split, so the call fails before
    // anything moves.
    for (const Rect& m : s.merges)
        if (m.intersects(moving) && !moving.containsRect(m)) return false;
    struct Moved {
        int r, c;
        Cell cell;
    };
    // All moving cells are taken out first, so writing them to their new places can't overwrite
    // cells that haven't moved yet.
    std::vector<Moved> moved;
    for (auto it = s.rows.lower_bound(moving.r1); it != s.rows.end() && it->first <= moving.r2; ++it) {
        auto& cells = it->second.cells;
        for (auto ci = cells.begin(); ci != cells.end();) {
            if (ci->first >= moving.c1 && ci->first <= moving.c2) {
                moved.push_back({it->first, ci->first, std::move(ci->second)});
                ci = cells.erase(ci);
            } else {
                ++ci;
            }
        }
    }
    for (Moved& m : moved) {
        const int r = vertical ? m.r + by : m.r, c = vertical ? m.c : m.c + by;
        if (r > kMaxRows || c > kMaxCols) {
            // A moved cell that would leave the sheet makes the call fail if it holds a value. A
            // cell with only a format is dropped.
            if (m.cell.hasValue()) return false;
            continue;
        }
        // The style argument is irrelevant because the moved cell overwrites the new one.
        s.rows[r].at(c, 0) = std::move(m.cell);
    }
    for (Rect& m : s.merges)
        if (moving.containsRect(m)) {
            if (vertical) {
                m.r1 += by;
                m.r2 += by;
            } else {
                m.c1 += by;
                m.c2 += by;
            }
        }
    // Formats of the opened cells from above (vertical) or from the left.
    for (int r = rect.r1; r <= rect.r2; ++r)
        for (int c = rect.c1; c <= rect.c2; ++c) {
            // The opened cells copy the style of the stored cell just above rect in the same
            // column, or just left of rect in the same row. A rect on row or column 1 has no
            // source.
            const int sr = vertical ? rect.r1 - 1 : r, sc = vertical ? c : rect.c1 - 1;
            if (sr < 1 || sc < 1) continue;
            if (const Cell* src = s.cell(sr, sc)) s.rows[r].at(c, src->style);
        }
    return true;
}

}  // namespace

bool insertCellsDown(SheetData& s, const Rect& rect)
{
    // Opens rect by pushing the cells of its columns down by its height.
    return shiftCells(s, rect, true);
}

bool insertCellsRight(SheetData& s, const Rect& rect)
{
    // Opens rect by pushing the cells of its rows right by its width.
    return shiftCells(s, rect, false);
}

// ---- copy and paste ------------------------------------------------------------------------------

Clip copyToClip(const SheetData& s, const Rect& rect)
{
    Clip clip;
    clip.source = rect;
    // Selecting the whole sheet sets neither flag, so it is copied like a plain range.
    clip.wholeRows = rect.wholeRows() && !rect.wholeColumns();
    clip.wholeColumns = rect.wholeColumns() && !rect.wholeRows();
    // The clip shares the workbook's style table. Its style and font ids are translated against it
    // when pasted.
    clip.styles = s.book->styles;
    // For whole columns the clip holds rows only up to the last stored row, not every row of the
    // sheet. Offsets count from rect.r1.
    const int rowsSpan = clip.wholeColumns
                             ? (s.rows.empty() ? 0 : s.rows.rbegin()->first)
                             : rect.rows();
    clip.rows.resize(std::max(rowsSpan, 0));
    for (auto it = s.rows.lower_bound(rect.r1); it != s.rows.end() && it->first <= rect.r2; ++it) {
        const size_t off = size_t(it->first - rect.r1);
        if (off >= clip.rows.size()) break;
        RowData& dst = clip.rows[off];
        if (clip.wholeRows) {
            dst.height = it->second.height;
            dst.styled = it->second.styled;
            dst.style = it->second.style;
        }
        for (const auto& [c, cl] : it->second.cells)
            if (c >= rect.c1 && c <= rect.c2) dst.cells.emplace_back(c - rect.c1 + 1, cl);
    }
    for (const Rect& m : s.merges)
        if (rect.containsRect(m))
            clip.merges.push_back({m.r1 - rect.r1 + 1, m.c1 - rect.c1 + 1, m.r2 - rect.r1 + 1,
                                   m.c2 - rect.c1 + 1});
    if (clip.wholeColumns)
        for (int c = rect.c1; c <= rect.c2; ++c)
            clip.columns.push_back(s.col(c) ? *s.col(c) : ColData{});
    if (clip.wholeRows)
        for (auto it = s.pageBreaks.upper_bound(rect.r1); it != s.pageBreaks.end() && *it <= rect.r2; ++it)
            clip.pageBreaks.push_back(*it - rect.r1);
    // Drawings go with the cells that hold their top-left corner.
    for (const Drawing& d : s.drawings)
        if (rect.contains(d.row, d.col)) {
            Drawing c = cloneDrawing(d);
            c.row = d.row - rect.r1 + 1;
            c.col = d.col - rect.c1 + 1;
            clip.drawings.push_back(std::move(c));
        }
    return clip;
}

void pasteClip(SheetData& s, const Clip& clip, int row, int col)
{
    StyleTable& t = s.styles();
    const StyleTable& from = *clip.styles;
    const int h = int(clip.rows.size());
    // Whole rows cover every column; otherwise the width is the source's.
    const int w = clip.wholeRows ? kMaxCols : clip.source.cols();
    // The target is at least one row high and is clamped to the sheet. A 3×2 clip at (5, 4) covers
    // rows 5–7 and columns 4–5.
    const Rect target{row, col, std::min(kMaxRows, row + std::max(h, 1) - 1),
                      std::min(kMaxCols, col + w - 1)};
    // What stood in the target goes; whole rows are replaced whole.
    std::erase_if(s.merges, [&](const Rect& m) { return m.intersects(target); });
    for (auto it = s.rows.lower_bound(target.r1); it != s.rows.end() && it->first <= target.r2;) {
        if (clip.wholeRows) {
            // For whole rows the target rows are erased completely, including their height and
            // style.
            it = s.rows.erase(it);
            continue;
        }
        std::erase_if(it->second.cells,
                      [&](const auto& p) { return p.first >= target.c1 && p.first <= target.c2; });
        ++it;
    }
    for (int off = 0; off < h && row + off <= kMaxRows; ++off) {
        const RowData& src = clip.rows[size_t(off)];
        // Rows with no cells, height or style are skipped, so pasting doesn't create empty row
        // records.
        if (src.cells.empty() && src.height < 0 && !src.styled) continue;
        RowData& dst = s.rows[row + off];
        if (clip.wholeRows) {
            dst.height = src.height;
            dst.styled = src.styled;
            dst.style = src.styled ? t.importStyle(from, src.style) : 0;
        }
        for (const auto& [c, cl] : src.cells) {
            const int tc = col + c - 1;
            // Cells are sorted, so once one column is past the edge, all the rest are too.
            if (tc > kMaxCols) break;
            Cell& d = dst.at(tc, 0);
            d = cl;
            d.style = t.importStyle(from, cl.style);
            // Per-character font ids come from the clip's table too.
            for (uint32_t& f : d.charFonts) f = t.importFont(from, f);
        }
    }
    for (const Rect& m : clip.merges)
        s.merges.push_back({m.r1 + row - 1, m.c1 + col - 1, std::min(kMaxRows, m.r2 + row - 1),
                            std::min(kMaxCols, m.c2 + col - 1)});
    if (clip.wholeColumns)
        for (size_t i = 0; i < clip.columns.size(); ++i) {
            ColData cd = clip.columns[i];
            if (cd.styled) cd.style = t.importStyle(from, cd.style);
            s.colAt(col + int(i)) = cd;
        }
    for (int b : clip.pageBreaks)
        if (row + b <= kMaxRows) s.pageBreaks.insert(row + b);
    for (const Drawing& d : clip.drawings) {
        // Each paste clones again, so one clip can be pasted several times.
        Drawing c = cloneDrawing(d);
        c.row = std::min(kMaxRows, d.row + row - 1);
        c.col = std::min(kMaxCols, d.col + col - 1);
        addDrawing(s, std::move(c), drawingWord(d));
    }
}

std::vector<int> pasteShapes(SheetData& s, const Clip& clip, int row, int col)
{
    std::vector<int> ids;
    // Drawings are placed by their point offsets from the top-left corner of the target cell. The
    // ids come back in clip order.
    const double x = columnLeft(s, col), y = rowTop(s, row);
    for (const Drawing& d : clip.drawings) {
        Drawing c = cloneDrawing(d);
        placeDrawing(s, c, x + d.offsetX, y + d.offsetY);
        ids.push_back(addDrawing(s, std::move(c), drawingWord(d)).id);
    }
    return ids;
}

bool cutCells(SheetData& from, const Rect& source, SheetData& to, int row, int col)
{
    // A merge that crosses the source border can't be moved, so nothing is changed in that case.
    for (const Rect& m : from.merges)
        if (m.intersects(source) && !source.containsRect(m)) return false;
    Clip clip = copyToClip(from, source);
    // The source is left as new cells: no value, no format, no merge, no drawing.
    for (auto it = from.rows.lower_bound(source.r1); it != from.rows.end() && it->first <= source.r2;) {
        if (clip.wholeRows) {
            it = from.rows.erase(it);
            continue;
        }
        std::erase_if(it->second.cells,
                      [&](const auto& p) { return p.first >= source.c1 && p.first <= source.c2; });
        ++it;
    }
    std::erase_if(from.merges, [&](const Rect& m) { return source.containsRect(m); });
    // The originals are taken out of the clip so pasteClip doesn't add copies. The clear leaves
    // the moved-from vector empty.
    std::vector<Drawing> moved = std::move(clip.drawings);
    clip.drawings.clear();
    std::erase_if(from.drawings, [&](const Drawing& d) { return source.contains(d.row, d.col); });
    // The selection is cleared because selected drawings may have been removed.
    from.selectedDrawings.clear();
    pasteClip(to, clip, row, col);
    // Moved drawings keep their names; on their own sheet they keep their ids too.
    for (Drawing& d : moved) {
        d.row = std::min(kMaxRows, d.row + row - 1);
        d.col = std::min(kMaxCols, d.col + col - 1);
        // On the same sheet the drawing is put back directly with its id. On another sheet
        // addDrawing registers it, and then the old name is restored.
        if (&from == &to) {
            to.drawings.push_back(std::move(d));
        } else {
            const QString name = d.name;
            addDrawing(to, std::move(d), QString()).name = name;
        }
    }
    return true;
}

void clearContents(SheetData& s, const Rect& rect)
{
    // Clears values and per-character fonts but keeps each cell's style and the merges. The cells
    // stay stored.
    for (auto it = s.rows.lower_bound(rect.r1); it != s.rows.end() && it->first <= rect.r2; ++it)
        for (auto& [c, cl] : it->second.cells)
            if (c >= rect.c1 && c <= rect.c2) {
                cl.kind = Cell::Empty;
                cl.text.clear();
                cl.charFonts.clear();
            }
}

}  // namespace velk::xl::detail
