// Saving a workbook as .xlsx through libxlsxwriter.

#include <QDataStream>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <xlsxwriter.h>

#include "platform/files.h"
#include "platform/spreadsheet/model.h"

namespace velk::xl::detail {

namespace {

// Passes a packed colour to the writer. A value of 0 would read to the writer as no colour set, so
// pure black is handed over as the writer's own black constant; every other value passes
// unchanged.
lxw_color_t lxwColor(uint32_t rgb)
{
    return rgb == 0 ? lxw_color_t(LXW_COLOR_BLACK) : lxw_color_t(rgb);
}

// Wraps a sheet name in single quotes for use in a formula and doubles any quote inside it, so
// Q1's becomes 'Q1''s'.
QString quotedSheet(const QString& name)
{
    QString n = name;
    n.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + n + QLatin1Char('\'');
}

// libxlsxwriter turns a width in characters into the file's width with the digit width of
// its own default font (7 pixels). The workbook's standard font may have another, so the
// width handed over is the one that comes out as the file width the spreadsheet expects for
// that font.
double widthForWriter(double chars, const FontSpec& standard)
{
    // Zero or negative widths pass as 0. Trace with 8.43 characters and a digit width of 7: the
    // file width is (59.01 + 5) / 7 = 9.144, k = round(64.01 - 5) = 59, and 59 / 7 = 8.428 is
    // handed over. columnPixels turns that back into 59 + 5 = 64 pixels, which is the file width
    // times 7.
    if (chars <= 0) return 0;
    const int mdw = maxDigitWidth(standard);
    const double fileWidth = (chars * mdw + 5) / mdw;
    const double k = std::round(fileWidth * 7 - 5);
    if (k >= 7) return k / 7;
    // When k falls below 7 the width is handed over in the writer's rule for widths under one
    // character, twelve pixels a character, the same rule as the w < 1 branch of columnPixels;
    // both branches give round(fileWidth * 7) pixels.
    return std::round(fileWidth * 7) / 12.0;
}

// libxlsxwriter places a drawing by its own reckoning of column and row pixels (seven pixels a
// character, whatever the standard font), while the spreadsheet shows the columns in the pixels
// of the workbook's standard font. The offset and size handed over are the ones that make its
// first and last cells, and the offsets in them, come out where the drawing's corners lie.
class WriterGeometry {
public:
    // Keeps references to the sheet and to the row heights the writer was given, so both must
    // outlive the geometry. The grid is built from the sheet here.
    WriterGeometry(const SheetData& s, double standardHeight, const std::unordered_map<int, double>& rowHeights)
        : s_(s), grid_(s), standardHeight_(standardHeight), rowHeights_(rowHeights)
    {
    }

    double columnPixels(int c) const
    {
        // Mirrors what sheet() hands the writer for each column. A column without data, or with
        // neither width nor style, was never set and has the writer's default pixel width. A
        // styled column without a width was given LXW_DEF_COL_WIDTH.
        const ColData* cd = s_.col(c);
        if (!cd || (cd->width < 0 && !cd->styled)) return LXW_DEF_COL_WIDTH_PIXELS;
        const double w = cd->width >= 0 ? widthForWriter(cd->width, s_.styles().fontAt(0)) : LXW_DEF_COL_WIDTH;
        if (w <= 0) return 0;
        // Below one character the count is 12 pixels a character; otherwise it is 7 a character
        // plus 5. For example, w = 59/7 gives uint32(59.5) + 5 = 64.
        if (w < 1) return uint32_t(w * 12 + 0.5);
        return uint32_t(w * 7 + 0.5) + 5;
    }

    double rowPixels(int r) const
    {
        // Every row of a sheet with drawings was given a height (see sheet()), the others are
        // the standard rows.
        const auto it = rowHeights_.find(r);
        // Converts points to pixels at 96/72 and truncates: a 15-point row is 20 pixels, a
        // 12.75-point row 17.
        return uint32_t(4.0 / 3.0 * (it != rowHeights_.end() ? it->second : standardHeight_));
    }

    // Where and how large the writer is told to put a drawing.
    struct Placement {
        int row = 0, col = 0;        // 0-based, of the top-left corner
        int32_t x = 0, y = 0;        // pixels into that cell
        double width = 0, height = 0;  // pixels as the writer counts them
    };

    // The rectangle, in sheet points, as the writer must be told it.
    Placement place(const QRectF& r) const
    {
        Placement p;
        // columnAt and rowAt give a 1-based cell and an offset into it in points. That is why 1 is
        // taken off below and the offsets are scaled by 4/3 into pixels.
        const auto [c1, x1] = grid_.columnAt(r.left());
        const auto [c2, x2] = grid_.columnAt(r.right());
        const auto [r1, y1] = grid_.rowAt(r.top());
        const auto [r2, y2] = grid_.rowAt(r.bottom());
        p.col = c1 - 1;
        p.row = r1 - 1;
        // Each offset is held inside its cell, from 0 to one pixel short of the cell's size, so
        // the corner stays in the cell found above.
        p.x = int32_t(std::clamp(std::lround(x1 * 4 / 3), 0L, std::max(0L, long(columnPixels(c1)) - 1)));
        p.y = int32_t(std::clamp(std::lround(y1 * 4 / 3), 0L, std::max(0L, long(rowPixels(r1)) - 1)));
        // The width is the part of the last column up to the right edge, kept just short of that
        // column's width, less the start offset, plus every whole column from the first up to the
        // last. Example: start column 2 at offset 20, columns of 64 px, end 40 px into column 4
        // gives 40 - 20 + 64 + 64 = 148.
        double w = std::min(x2 * 4 / 3, std::max(0.0, columnPixels(c2) - 0.01)) - p.x;
        for (int c = c1; c < c2; ++c) w += columnPixels(c);  // a drawing spans a few columns
        double h = std::min(y2 * 4 / 3, std::max(0.0, rowPixels(r2) - 0.01)) - p.y;
        for (int rr = r1; rr < r2; ++rr) h += rowPixels(rr);
        p.width = w;
        p.height = h;
        return p;
    }

    const SheetGrid& grid() const { return grid_; }

private:
    const SheetData& s_;
    SheetGrid grid_;
    double standardHeight_;
    const std::unordered_map<int, double>& rowHeights_;
};

// Writes the sheets of one book into one libxlsxwriter workbook. Formats are made on first use and
// cached: by style id in formats_, by font id for rich-text runs, and by style and font for
// single-run text.
class Writer {
public:
    Writer(const BookData& book, lxw_workbook* wb) : book_(book), t_(*book.styles), wb_(wb)
    {
        // One slot per style of the table, filled by format() on first use. Styles added to the
        // table later grow the vector there.
        formats_.assign(t_.styleCount(), nullptr);
    }

    QString sheet(const SheetData& s, bool active);

private:
    std::unordered_map<int, double> rowHeights_;  // what the writer was told, by row
    QString drawings(lxw_worksheet* ws, const SheetData& s, double standardHeight);
    QString picture(lxw_worksheet* ws, const SheetData& s, const Drawing& d, const WriterGeometry& g);
    QString chart(lxw_worksheet* ws, const SheetData& s, const Drawing& d, const WriterGeometry& g);
    const RenderedPicture& rendered(const Drawing& d);

    lxw_format* format(uint32_t style);
    lxw_format* fontFormat(uint32_t font);
    void applyFont(lxw_format* f, const FontSpec& font);
    lxw_format* styleWithFont(uint32_t style, uint32_t font);

    const BookData& book_;
    const StyleTable& t_;
    lxw_workbook* wb_;
    std::vector<lxw_format*> formats_;
    // The writer reads the pictures' bytes when the workbook is closed: they live till then.
    std::vector<QByteArray> keep_;
    // UTF-8 of names and titles whose pointers are passed to the writer, held for the Writer's
    // lifetime.
    std::vector<QByteArray> names_;
    // The last rendering that rendered() did not cache; a reference to it holds only until the
    // next call.
    RenderedPicture scratch_;
    std::unordered_map<uint32_t, lxw_format*> fontFormats_;
    // The key is the style id in the high 32 bits and the font id in the low 32.
    std::unordered_map<uint64_t, lxw_format*> singleRunFormats_;
};

// Copies a font onto a format. Flags that are off, and an automatic colour, are left unset, so the
// format keeps the writer's defaults for them.
void Writer::applyFont(lxw_format* f, const FontSpec& font)
{
    format_set_font_name(f, font.name.toUtf8().constData());
    format_set_font_size(f, font.size);
    if (font.bold) format_set_bold(f);
    if (font.italic) format_set_italic(f);
    if (font.strike) format_set_font_strikeout(f);
    if (font.underline) format_set_underline(f, font.underline);
    if (font.script) format_set_font_script(f, font.script);
    const uint32_t c = effectiveColor(font.color, font.tint);
    if (c != kAuto) format_set_font_color(f, lxwColor(c));
}

lxw_format* Writer::format(uint32_t id)
{
    if (id == 0) return nullptr;  // the workbook's Normal style
    // A format is made once per style id, and later calls return the cached pointer. Ids past the
    // end grow the cache with null slots.
    if (id < formats_.size() && formats_[id]) return formats_[id];
    if (id >= formats_.size()) formats_.resize(id + 1, nullptr);
    const Style& s = t_.styleAt(id);
    lxw_format* f = workbook_add_format(wb_);
    applyFont(f, t_.fontAt(s.font));
    if (s.numberFormat) format_set_num_format(f, t_.numberFormatAt(s.numberFormat).toUtf8().constData());
    // Style alignment codes index these tables. Code 0 means no alignment and is skipped below.
    static const uint8_t hAlign[] = {LXW_ALIGN_NONE,    LXW_ALIGN_LEFT,    LXW_ALIGN_CENTER,
                                     LXW_ALIGN_RIGHT,   LXW_ALIGN_FILL,    LXW_ALIGN_JUSTIFY,
                                     LXW_ALIGN_CENTER_ACROSS, LXW_ALIGN_DISTRIBUTED};
    static const uint8_t vAlign[] = {LXW_ALIGN_NONE, LXW_ALIGN_VERTICAL_TOP, LXW_ALIGN_VERTICAL_CENTER,
                                     LXW_ALIGN_VERTICAL_JUSTIFY, LXW_ALIGN_VERTICAL_DISTRIBUTED};
    if (s.hAlign) format_set_align(f, hAlign[s.hAlign]);
    // Horizontal and vertical alignment go through the same setter; the value alone tells the
    // writer which one it is.
    if (s.vAlign) format_set_align(f, vAlign[s.vAlign]);
    if (s.wrap) format_set_text_wrap(f);
    if (s.shrink) format_set_shrink(f);
    if (s.indent) format_set_indent(f, s.indent);
    if (s.rotation) format_set_rotation(f, s.rotation);
    // The fill colour is set only together with a fill pattern.
    if (s.pattern) {
        format_set_pattern(f, s.pattern);
        const uint32_t c = effectiveColor(s.fillColor, s.fillTint);
        if (c != kAuto) format_set_bg_color(f, lxwColor(c));
    }
    // Sets one border side. A side without a style is skipped entirely, and an automatic colour is
    // left to the writer.
    auto side = [&](const Side& sd, void (*setStyle)(lxw_format*, uint8_t),
                    void (*setColor)(lxw_format*, lxw_color_t)) {
        if (!sd.style) return;
        setStyle(f, sd.style);
        if (sd.color != kAuto) setColor(f, lxwColor(sd.color));
    };
    side(s.left, format_set_left, format_set_left_color);
    side(s.right, format_set_right, format_set_right_color);
    side(s.top, format_set_top, format_set_top_color);
    side(s.bottom, format_set_bottom, format_set_bottom_color);
    if (s.diagonalType) {
        format_set_diag_type(f, s.diagonalType);
        format_set_diag_border(f, s.diagonal.style);
        if (s.diagonal.color != kAuto) format_set_diag_color(f, lxwColor(s.diagonal.color));
    }
    formats_[id] = f;
    return f;
}

// Formats for the runs of rich text. Each carries only a font and is made once per font id.
lxw_format* Writer::fontFormat(uint32_t font)
{
    const auto it = fontFormats_.find(font);
    if (it != fontFormats_.end()) return it->second;
    lxw_format* f = workbook_add_format(wb_);
    applyFont(f, t_.fontAt(font));
    return fontFormats_[font] = f;
}

// The cell's style with another font, for a text whose characters all share one font.
lxw_format* Writer::styleWithFont(uint32_t style, uint32_t font)
{
    // A font equal to the style's own needs no new format. Otherwise the key for style 3 with font
    // 5 is 0x0000000300000005.
    if (t_.styleAt(style).font == font) return format(style);
    const uint64_t key = (uint64_t(style) << 32) | font;
    const auto it = singleRunFormats_.find(key);
    if (it != singleRunFormats_.end()) return it->second;
    Style s = t_.styleAt(style);
    s.font = font;
    // The table is the book's; the combined style is entered there so that it is written once.
    const uint32_t id = const_cast<StyleTable&>(t_).style(s);
    return singleRunFormats_[key] = format(id);
}

QString Writer::sheet(const SheetData& s, bool active)
{
    // The worksheet is added first; libxlsxwriter returns null for a name it refuses, such as a
    // duplicate.
    lxw_worksheet* ws = workbook_add_worksheet(wb_, s.name.toUtf8().constData());
    // Heights are per sheet, so they are cleared before anything else.
    rowHeights_.clear();
    if (!ws) return QStringLiteral("the sheet \"%1\" cannot be written").arg(s.name);
    const FontSpec& standard = t_.fontAt(0);
    // Only a standard height other than the writer's default is set as the sheet's default row.
    // LXW_FALSE leaves unused rows shown.
    const double standardHeight = fittedRowHeight(standard);
    if (standardHeight != LXW_DEF_ROW_HEIGHT) worksheet_set_default_row(ws, standardHeight, LXW_FALSE);

    // Columns, in runs of equal settings.
    for (int c = 1; c <= int(s.cols.size());) {
        // c and last are 1-based, so s.cols[last] is the column after last. The run grows while
        // that next column has the same width, style flag and style. Widths 10, 10, unset, 12 give
        // the runs 1-2, 3 and 4.
        const ColData& cd = s.cols[size_t(c - 1)];
        int last = c;
        while (last < int(s.cols.size())) {
            const ColData& n = s.cols[size_t(last)];
            if (n.width != cd.width || n.styled != cd.styled || n.style != cd.style) break;
            ++last;
        }
        // A column with neither width nor style is not set at all. A styled column without a width
        // gets the writer's default width so that its format still applies.
        if (cd.width >= 0 || cd.styled) {
            const double w = cd.width >= 0 ? widthForWriter(cd.width, standard) : LXW_DEF_COL_WIDTH;
            worksheet_set_column(ws, lxw_col_t(c - 1), lxw_col_t(last - 1), w,
                                 cd.styled ? format(cd.style) : nullptr);
        }
        c = last + 1;
    }

    // Merged ranges are made with an empty string in their first cell and no format. The cell loop
    // below writes the actual content of that cell afterwards.
    for (const Rect& m : s.merges)
        worksheet_merge_range(ws, lxw_row_t(m.r1 - 1), lxw_col_t(m.c1 - 1), lxw_row_t(m.r2 - 1),
                              lxw_col_t(m.c2 - 1), "", nullptr);

    // Reused across cells. pieces holds the UTF-8 of each run and is filled completely before
    // tuples takes pointers into it, so those pointers stay valid through the write.
    std::vector<lxw_rich_string_tuple> tuples;
    std::vector<lxw_rich_string_tuple*> tuplePtrs;
    std::vector<QByteArray> pieces;
    // Rows and cells are 1-based, while the writer's rows and columns are 0-based.
    for (const auto& [r, row] : s.rows) {
        const lxw_row_t rr = lxw_row_t(r - 1);
        const double h = effectiveRowHeight(s, r);
        // A row of the standard height is written without a height of its own (the writer
        // leaves out its own default), so that it keeps fitting its contents. On a sheet with
        // drawings every row is set, so that the writer, which places them, knows each one.
        const bool ownHeight = row.height >= 0 || h != standardHeight;
        if (ownHeight || row.styled || !s.drawings.empty()) {
            // A row set only for its style or for the drawings passes the writer's default, so it
            // gets no height of its own in the file.
            double passed = ownHeight ? h : LXW_DEF_ROW_HEIGHT;
            // An own height of exactly the writer's default, on a sheet whose standard font
            // makes rows smaller, would be left out too: the next double keeps it, written
            // as "15".
            if (ownHeight && h == LXW_DEF_ROW_HEIGHT && standardHeight != LXW_DEF_ROW_HEIGHT)
                passed = std::nextafter(h, 16.0);
            worksheet_set_row(ws, rr, passed, row.styled ? format(row.style) : nullptr);
            // The value passed, including the nudged one, is what WriterGeometry later reads for
            // this row.
            rowHeights_[r] = passed;
        }
        for (const auto& [c, cl] : row.cells) {
            const lxw_col_t cc = lxw_col_t(c - 1);
            // Style 0 gives a null format, so an Empty cell of the Normal style writes nothing.
            lxw_format* f = format(cl.style);
            lxw_error e = LXW_NO_ERROR;
            switch (cl.kind) {
            case Cell::Number: e = worksheet_write_number(ws, rr, cc, cl.number, f); break;
            // Booleans are held in number; any non-zero value is true.
            case Cell::Boolean: e = worksheet_write_boolean(ws, rr, cc, cl.number != 0, f); break;
            case Cell::Empty:
                if (f) e = worksheet_write_blank(ws, rr, cc, f);
                break;
            case Cell::Text: {
                if (cl.text.isEmpty()) {
                    if (f) e = worksheet_write_blank(ws, rr, cc, f);
                    break;
                }
                // Runs of equal font; a single run is a plain string in that font.
                pieces.clear();
                tuples.clear();
                std::vector<uint32_t> runFonts;
                const int n = int(cl.text.size());
                // charFonts, when it is not empty, holds one font per character, and the text is
                // split into runs of equal font. For example, "abXY" with fonts 1, 1, 2, 2 gives
                // "ab" in font 1 and "XY" in font 2. With no charFonts there are no runs.
                for (int i = 0; i < n && !cl.charFonts.empty();) {
                    int j = i + 1;
                    while (j < n && cl.charFonts[size_t(j)] == cl.charFonts[size_t(i)]) ++j;
                    pieces.push_back(cl.text.mid(i, j - i).toUtf8());
                    runFonts.push_back(cl.charFonts[size_t(i)]);
                    i = j;
                }
                // Two or more runs become a rich string. Each run carries only its font format,
                // the cell's format f covers the rest, and the pointer array ends with the null
                // the writer needs.
                if (runFonts.size() >= 2) {
                    for (size_t k = 0; k < pieces.size(); ++k)
                        tuples.push_back({fontFormat(runFonts[k]), pieces[k].data()});
                    tuplePtrs.clear();
                    for (auto& tp : tuples) tuplePtrs.push_back(&tp);
                    tuplePtrs.push_back(nullptr);
                    e = worksheet_write_rich_string(ws, rr, cc, tuplePtrs.data(), f);
                } else {
                    // With no runs the cell keeps its own format; a single run uses the cell's
                    // style with that run's font.
                    lxw_format* sf = runFonts.empty() ? f : styleWithFont(cl.style, runFonts.front());
                    e = worksheet_write_string(ws, rr, cc, cl.text.toUtf8().constData(), sf);
                }
                break;
            }
            }
            // The first failing cell ends the sheet, with a message naming the cell, the sheet and
            // the writer's reason.
            if (e != LXW_NO_ERROR)
                return QStringLiteral("cell %1%2 of \"%3\" cannot be written: %4")
                    .arg(columnName(c)).arg(r).arg(s.name).arg(QString::fromUtf8(lxw_strerror(e)));
        }
    }

    // Page setup.
    const PageSetupData& p = s.page;
    // An orientation of 2 is written as landscape, any other value as portrait.
    if (p.orientation == 2) worksheet_set_landscape(ws);
    else worksheet_set_portrait(ws);
    worksheet_set_paper(ws, uint8_t(p.paperSize));
    // Margins are held in points, and the writer takes inches: 54 points become 0.75.
    worksheet_set_margins(ws, p.leftMargin / 72, p.rightMargin / 72, p.topMargin / 72,
                          p.bottomMargin / 72);
    // Builds a header or footer from its three parts with the &L, &C and &R section codes and
    // leaves out empty parts. All three empty give an empty string.
    auto headerText = [](const QString& l, const QString& c, const QString& r) {
        QString t;
        if (!l.isEmpty()) t += QStringLiteral("&L") + l;
        if (!c.isEmpty()) t += QStringLiteral("&C") + c;
        if (!r.isEmpty()) t += QStringLiteral("&R") + r;
        return t.toUtf8();
    };
    const QByteArray header = headerText(p.leftHeader, p.centerHeader, p.rightHeader);
    const QByteArray footer = headerText(p.leftFooter, p.centerFooter, p.rightFooter);
    // Header and footer margins are converted from points to inches like the page margins. The
    // options start zeroed, so only the margin is set.
    lxw_header_footer_options hopt{};
    hopt.margin = p.headerMargin / 72;
    worksheet_set_header_opt(ws, header.constData(), &hopt);
    lxw_header_footer_options fopt{};
    fopt.margin = p.footerMargin / 72;
    worksheet_set_footer_opt(ws, footer.constData(), &fopt);
    if (p.centerHorizontally) worksheet_center_horizontally(ws);
    if (p.centerVertically) worksheet_center_vertically(ws);
    if (p.firstPageNumber > 0) worksheet_set_start_page(ws, uint16_t(p.firstPageNumber));
    // A sheet that keeps its blocks whole saves the pages of its print plan: its scale, and
    // every page start as a manual break.
    std::set<int> pageStarts = s.pageBreaks;
    int zoom = p.zoom;
    if (p.keepBlocks) {
        const PrintPlan plan = planPrint(s, false, true);
        // If the plan reports a problem, the sheet's own zoom and breaks are kept.
        if (plan.problem.isEmpty()) {
            zoom = plan.zoom;
            pageStarts.insert(plan.addedBreaks.begin(), plan.addedBreaks.end());
        }
    }
    // A scale of 100 is the writer's default and is not written.
    if (zoom != 100) worksheet_set_print_scale(ws, uint16_t(zoom));
    std::vector<lxw_row_t> breaks;
    // pageStarts is sorted and 1-based. A start at row 1 is not a break, row b becomes the 0-based
    // b - 1, and at most 1023 breaks are passed; the rest are dropped.
    for (int b : pageStarts)
        if (b > 1 && breaks.size() < 1023) breaks.push_back(lxw_row_t(b - 1));
    if (!breaks.empty()) {
        // The writer reads the list up to a terminating 0.
        breaks.push_back(0);
        worksheet_set_h_pagebreaks(ws, breaks.data());
    }
    if (p.titleRow1 > 0) worksheet_repeat_rows(ws, lxw_row_t(p.titleRow1 - 1), lxw_row_t(p.titleRow2 - 1));
    // The print area is written as the defined name 'Sheet'!_xlnm.Print_Area. Its formula lists
    // each area on the quoted sheet, joined by commas.
    if (!p.printArea.empty()) {
        QStringList areas;
        for (const Rect& a : p.printArea) areas << quotedSheet(s.name) + QLatin1Char('!') + formatRect(a, true);
        const QByteArray name = (quotedSheet(s.name) + QStringLiteral("!_xlnm.Print_Area")).toUtf8();
        const QByteArray formula = (QLatin1Char('=') + areas.join(QLatin1Char(','))).toUtf8();
        const lxw_error e = workbook_define_name(wb_, name.constData(), formula.constData());
        if (e != LXW_NO_ERROR)
            return QStringLiteral("the print area of \"%1\" cannot be written: %2")
                .arg(s.name, QString::fromUtf8(lxw_strerror(e)));
    }

    // Drawings come after the rows because WriterGeometry reads the heights the row loop put in
    // rowHeights_.
    if (const QString e = drawings(ws, s, standardHeight); !e.isEmpty()) return e;

    if (!s.displayGridlines) worksheet_gridlines(ws, LXW_HIDE_ALL_GRIDLINES);
    // Only the first selected range is written.
    if (!s.selection.empty()) {
        const Rect& sel = s.selection.front();
        worksheet_set_selection(ws, lxw_row_t(sel.r1 - 1), lxw_col_t(sel.c1 - 1),
                                lxw_row_t(sel.r2 - 1), lxw_col_t(sel.c2 - 1));
    }
    if (active) worksheet_activate(ws);
    return {};
}

// A new chart's size in the writer's pixels.
constexpr double kChartWidth = 480, kChartHeight = 288;

// True when no series has values, and also when there are no series at all. Such a chart is saved
// as a picture of its rendering.
bool chartIsEmpty(const ChartData& c)
{
    return std::none_of(c.series.begin(), c.series.end(), [](const ChartSeries& se) { return se.values.has_value(); });
}

QString drawingError(const SheetData& s, const Drawing& d, const QString& why)
{
    return QStringLiteral("the drawing \"%1\" of the sheet \"%2\" cannot be saved: %3").arg(d.name, s.name, why);
}

QString Writer::drawings(lxw_worksheet* ws, const SheetData& s, double standardHeight)
{
    // Built once per sheet from the heights set in the row loop.
    const WriterGeometry g(s, standardHeight, rowHeights_);
    for (const Drawing& d : s.drawings) {
        if (!(d.width > 0 && d.height > 0)) continue;  // nothing to see
        // A chart with at least one series of values becomes a native chart. Every other drawing,
        // an empty chart included, is saved as a picture.
        const QString e = d.kind == Drawing::Chart && d.chart && !chartIsEmpty(*d.chart)
                              ? chart(ws, s, d, g)
                              : picture(ws, s, d, g);
        // The first failing drawing ends the sheet.
        if (!e.isEmpty()) return e;
    }
    return {};
}

// Shapes and outlines look the same wherever they stand: each is rendered once for all the
// saves of the application's run.
const RenderedPicture& Writer::rendered(const Drawing& d)
{
    // Without the application the decimal comma is used and nothing is cached.
    const QChar decimal = book_.app ? book_.app->decimalSeparator : QLatin1Char(',');
    // Charts, and any drawing when there is no application, are rendered anew into scratch_, which
    // the next call overwrites.
    if (d.kind == Drawing::Chart || !book_.app) return scratch_ = drawingPng(d, decimal);
    // The key is the fields serialised below. A picture's bytes enter only by hash and size.
    QByteArray key;
    {
        QDataStream k(&key, QIODevice::WriteOnly);
        k << int(d.kind) << d.autoShapeType << d.width << d.height << d.fillVisible << d.fillColor
          << d.fillTransparency << d.lineVisible << d.lineColor << d.lineWeight;
        if (d.path) {
            k << d.path->start << d.path->box;
            for (const auto& n : d.path->nodes) k << n.curve << n.control1 << n.control2 << n.end;
        }
        if (d.picture) k << quint64(qHash(d.picture->bytes)) << qint64(d.picture->bytes.size());
    }
    auto& cache = book_.app->renderedDrawings;
    const auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    // At 64 entries the whole cache is dropped rather than pruned, so it holds at most 64
    // renderings.
    if (cache.size() >= 64) cache.clear();
    return cache.emplace(key, drawingPng(d, decimal)).first->second;
}

QString Writer::picture(lxw_worksheet* ws, const SheetData& s, const Drawing& d, const WriterGeometry& g)
{
    // Pictures keep their own bytes, pixel size and kPictureDotsPerMeter. Shapes and empty charts
    // use their rendering and its resolution.
    QByteArray bytes;
    QSize pixels;
    int dpm = kPictureDotsPerMeter;
    const double m = drawingMargin(d);
    if (d.kind == Drawing::Picture && d.picture) {
        bytes = d.picture->bytes;
        pixels = d.picture->pixels;
    } else {
        const RenderedPicture& r = rendered(d);
        bytes = r.png;
        pixels = r.pixels;
        dpm = r.dotsPerMeter;
    }
    if (bytes.isEmpty() || pixels.isEmpty() || dpm <= 0) return drawingError(s, d, QStringLiteral("it cannot be drawn"));
    // The drawing's rectangle in sheet points, widened by the drawing's margin on every side and
    // kept from starting above or left of the sheet's origin.
    QRectF r = g.grid().rect(d).adjusted(-m, -m, m, m);
    r.setLeft(std::max(0.0, r.left()));
    r.setTop(std::max(0.0, r.top()));
    const WriterGeometry::Placement p = g.place(r);
    // The writer sizes a picture by its pixels at its resolution, 96 pixels an inch.
    const double natural = 96.0 / (dpm * 0.0254);
    keep_.push_back(bytes);
    names_.push_back(d.name.toUtf8());
    lxw_image_options o{};
    o.x_offset = p.x;
    o.y_offset = p.y;
    // natural is writer pixels per image pixel. At 11811 dots a metre, about 300 dpi, it is 96 /
    // 300 = 0.32, so a 600-pixel-wide image shows 192 pixels wide, and a placement 384 wide gives
    // x_scale 2.
    o.x_scale = p.width / (pixels.width() * natural);
    o.y_scale = p.height / (pixels.height() * natural);
    o.description = names_.back().data();
    const lxw_error e = worksheet_insert_image_buffer_opt(
        ws, lxw_row_t(p.row), lxw_col_t(p.col), reinterpret_cast<const unsigned char*>(keep_.back().constData()),
        size_t(keep_.back().size()), &o);
    if (e != LXW_NO_ERROR) return drawingError(s, d, QString::fromUtf8(lxw_strerror(e)));
    return {};
}

QString Writer::chart(lxw_worksheet* ws, const SheetData& s, const Drawing& d, const WriterGeometry& g)
{
    const ChartData& c = *d.chart;
    // A chart whose references chartRefProblem rejects is not written, and its message becomes the
    // drawing's error.
    if (const QString why = chartRefProblem(c, &book_); !why.isEmpty()) return drawingError(s, d, why);
    // Every chart is written as a column chart.
    lxw_chart* ch = workbook_add_chart(wb_, LXW_CHART_COLUMN);
    if (!ch) return drawingError(s, d, QStringLiteral("no room for a chart"));
    // Returns a pointer into names_, so the sheet name stays alive for the writer.
    auto sheetName = [&](const SheetRef& ref) {
        names_.push_back(ref.sheet.lock()->name.toUtf8());
        return names_.back().constData();
    };
    for (size_t i = 0; i < c.series.size(); ++i) {
        const ChartSeries& se = c.series[i];
        // Series without values are skipped, yet i still counts them, so each series keeps the
        // colour of its position.
        if (!se.values) continue;
        lxw_chart_series* series = chart_add_series(ch, nullptr, nullptr);
        if (!series) return drawingError(s, d, QStringLiteral("no room for its series"));
        const Rect& v = se.values->rect;
        chart_series_set_values(series, sheetName(*se.values), lxw_row_t(v.r1 - 1), lxw_col_t(v.c1 - 1),
                                lxw_row_t(v.r2 - 1), lxw_col_t(v.c2 - 1));
        if (se.categories) {
            const Rect& k = se.categories->rect;
            chart_series_set_categories(series, sheetName(*se.categories), lxw_row_t(k.r1 - 1),
                                        lxw_col_t(k.c1 - 1), lxw_row_t(k.r2 - 1), lxw_col_t(k.c2 - 1));
        }
        if (se.nameRef) {
            const Rect& n = se.nameRef->rect;
            // Only the first cell of the name range is used.
            chart_series_set_name_range(series, sheetName(*se.nameRef), lxw_row_t(n.r1 - 1), lxw_col_t(n.c1 - 1));
        } else if (!se.name.isEmpty()) {
            names_.push_back(se.name.toUtf8());
            chart_series_set_name(series, names_.back().constData());
        }
        // The colours are written out, so that every reader shows the ones the PDF shows.
        lxw_chart_fill fill{};
        fill.color = seriesColor(se, int(i));
        chart_series_set_fill(series, &fill);
        if (se.labelsOutsideEnd) {
            chart_series_set_labels(series);
            chart_series_set_labels_position(series, LXW_CHART_LABEL_POSITION_OUTSIDE_END);
        }
    }
    chart_set_series_gap(ch, 150);
    if (!c.hasLegend) chart_legend_set_position(ch, LXW_CHART_LEGEND_NONE);
    if (c.hasTitle) {
        names_.push_back(chartTitleText(c).toUtf8());
        chart_title_set_name(ch, names_.back().constData());
    } else {
        chart_title_off(ch);
    }
    // Charts are placed on the drawing's rectangle as it is, without the margin pictures get, and
    // scaled from the writer's default chart size.
    const WriterGeometry::Placement p = g.place(g.grid().rect(d));
    names_.push_back(d.name.toUtf8());
    lxw_chart_options o{};
    o.x_offset = p.x;
    o.y_offset = p.y;
    o.x_scale = p.width / kChartWidth;
    o.y_scale = p.height / kChartHeight;
    o.description = names_.back().data();
    const lxw_error e = worksheet_insert_chart_opt(ws, lxw_row_t(p.row), lxw_col_t(p.col), ch, &o);
    if (e != LXW_NO_ERROR) return drawingError(s, d, QString::fromUtf8(lxw_strerror(e)));
    return {};
}

}  // namespace

// Writes into a temporary folder first and copies the finished file to path only after the
// workbook has closed without error.
WriteOutcome writeXlsx(const BookData& book, const QString& path)
{
    QTemporaryDir tmp;
    if (!tmp.isValid()) return QStringLiteral("no temporary folder for \"%1\"").arg(path);
    const QByteArray tmpFile = tmp.filePath(QStringLiteral("book.xlsx")).toLocal8Bit();
    QByteArray tmpDir = tmp.path().toLocal8Bit();
    lxw_workbook_options options{};
    // The writer's own temporary files go to the same folder, which is removed with tmp on return.
    options.tmpdir = tmpDir.data();
    lxw_workbook* wb = workbook_new_opt(tmpFile.constData(), &options);
    if (!wb) return QStringLiteral("\"%1\" cannot be created").arg(path);

    // The Normal style carries the workbook's standard font, as the spreadsheet's does: the
    // width of a column in characters is measured in it.
    if (lxw_format* normal = STAILQ_FIRST(wb->formats)) {
        format_set_font_name(normal, book.standardFont.name.toUtf8().constData());
        format_set_font_size(normal, book.standardFont.size);
    }
    Writer w(book, wb);
    QString error;
    // Sheets are written in order until one fails, and each is told whether it is the active one.
    for (size_t i = 0; i < book.sheets.size() && error.isEmpty(); ++i)
        error = w.sheet(*book.sheets[i], int(i) == book.active);
    // The workbook is closed, which also frees it, even after a sheet has failed. A sheet's error
    // is reported ahead of any error from the close.
    const lxw_error e = workbook_close(wb);
    if (!error.isEmpty()) return error;
    if (e != LXW_NO_ERROR)
        return QStringLiteral("\"%1\" cannot be written: %2").arg(path, QString::fromUtf8(lxw_strerror(e)));

    QByteArray bytes;
    // leggiByte and scriviByte report success as 0. A write error's code is returned together with
    // its message.
    if (leggiByte(QString::fromLocal8Bit(tmpFile), bytes) != 0)
        return QStringLiteral("\"%1\" cannot be written").arg(path);
    const int fe = scriviByte(path, bytes);
    if (fe != 0) return {QStringLiteral("\"%1\" cannot be written (error %2)").arg(path).arg(fe), fe};
    return {};
}

}  // namespace velk::xl::detail
