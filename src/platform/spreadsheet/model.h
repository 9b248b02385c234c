#pragma once
// Inner data of the spreadsheet engine: what a workbook holds in memory. Only the engine's
// own sources include this header; callers use spreadsheet.h.
//
// Cells are sparse (a sorted map of rows, each a sorted vector of the cells it holds), and
// every cell, row and column refers to a style by number: a workbook keeps each distinct
// style once, so a sheet of many rows formatted alike carries a handful of styles.

#include <QByteArray>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <unordered_map>
#include <vector>

class QPainter;

namespace velk::xl::detail {

constexpr int kMaxRows = 1048576;
constexpr int kMaxCols = 16384;

// Colours are 0xRRGGBB; kAuto is the spreadsheet's automatic colour (black text and lines).
constexpr uint32_t kAuto = 0xFF000000u;

// A rectangle of cells, 1-based and inclusive.
struct Rect {
    int r1 = 1, c1 = 1, r2 = 1, c2 = 1;
    bool wholeColumns() const { return r1 == 1 && r2 == kMaxRows; }
    bool wholeRows() const { return c1 == 1 && c2 == kMaxCols; }
    bool contains(int r, int c) const { return r >= r1 && r <= r2 && c >= c1 && c <= c2; }
    bool intersects(const Rect& o) const
    {
        return r1 <= o.r2 && o.r1 <= r2 && c1 <= o.c2 && o.c1 <= c2;
    }
    bool containsRect(const Rect& o) const
    {
        return o.r1 >= r1 && o.r2 <= r2 && o.c1 >= c1 && o.c2 <= c2;
    }
    int rows() const { return r2 - r1 + 1; }
    int cols() const { return c2 - c1 + 1; }
    bool operator==(const Rect&) const = default;
};

// ---- addresses ----------------------------------------------------------------------------
QString columnName(int col);                 // 1 -> "A", 28 -> "AB"
// "A1", "$A$1:$R$4", "A:D", "4:4", "65:70"; areas separated by commas, an optional sheet
// qualifier ("'5HB-Single'!$A$1:$R$9") is skipped. Empty result when the text is not one.
std::vector<Rect> parseAddress(const QString& text);
QString formatRect(const Rect& r, bool absolute);

// ---- fonts and styles ---------------------------------------------------------------------
struct FontSpec {
    QString name = QStringLiteral("Arial");
    double size = 8;
    bool bold = false, italic = false, strike = false;
    uint8_t underline = 0;  // 0 none, 1 single, 2 double, 3 single accounting, 4 double acc.
    uint8_t script = 0;     // 0 normal, 1 superscript, 2 subscript
    uint32_t color = kAuto;
    double tint = 0;        // applied to `color`
    bool operator==(const FontSpec&) const = default;
};

// Border line styles, numbered as the file format's: 0 none, 1 thin, 2 medium, 3 dashed,
// 4 dotted, 5 thick, 6 double, 7 hair, 8 medium dashed, 9 dash-dot, 10 medium dash-dot,
// 11 dash-dot-dot, 12 medium dash-dot-dot, 13 slanted dash-dot.
struct Side {
    uint8_t style = 0;
    uint32_t color = kAuto;
    bool operator==(const Side&) const = default;
};

// Horizontal alignment: 0 general, 1 left, 2 centre, 3 right, 4 fill, 5 justify,
// 6 centre across selection, 7 distributed. Vertical: 0 bottom, 1 top, 2 centre,
// 3 justify, 4 distributed.
struct Style {
    uint32_t font = 0;
    uint8_t pattern = 0;  // 0 none, 1 solid, others as the file format numbers them
    uint32_t fillColor = kAuto;
    double fillTint = 0;
    Side left, right, top, bottom, diagonal;
    uint8_t diagonalType = 0;  // bit 1 up, bit 2 down
    uint8_t hAlign = 0, vAlign = 0;
    bool wrap = false, shrink = false;
    uint8_t indent = 0;
    int16_t rotation = 0;
    uint32_t numberFormat = 0;  // index into StyleTable::numberFormats, 0 = "General"
    bool operator==(const Style&) const = default;
};

struct FontHash {
    size_t operator()(const FontSpec& f) const;
};
struct StyleHash {
    size_t operator()(const Style& s) const;
};

// The workbook's distinct fonts, styles and number formats.
class StyleTable {
public:
    explicit StyleTable(const FontSpec& standard);
    uint32_t font(const FontSpec& f);
    uint32_t style(const Style& s);
    uint32_t numberFormat(const QString& code);
    const FontSpec& fontAt(uint32_t i) const { return fonts_[i]; }
    const Style& styleAt(uint32_t i) const { return styles_[i]; }
    const QString& numberFormatAt(uint32_t i) const { return formats_[i]; }
    size_t styleCount() const { return styles_.size(); }
    // A style of another workbook's table, re-entered in this one.
    uint32_t importStyle(const StyleTable& from, uint32_t index);
    uint32_t importFont(const StyleTable& from, uint32_t index);

private:
    std::vector<FontSpec> fonts_;
    std::unordered_map<FontSpec, uint32_t, FontHash> fontIndex_;
    std::vector<Style> styles_;
    std::unordered_map<Style, uint32_t, StyleHash> styleIndex_;
    std::vector<QString> formats_;
    std::unordered_map<QString, uint32_t> formatIndex_;
};

// ---- cells ----------------------------------------------------------------------------------
struct Cell {
    enum Kind : uint8_t { Empty, Number, Text, Boolean };
    Kind kind = Empty;
    uint32_t style = 0;
    double number = 0;
    QString text;
    // Font of each character of a text shown in mixed fonts; empty for one font throughout.
    std::vector<uint32_t> charFonts;
    bool hasValue() const { return kind != Empty; }
    QVariant value() const;
};

struct RowData {
    double height = -1;  // points; -1 = not set
    bool styled = false;
    uint32_t style = 0;
    std::vector<std::pair<int, Cell>> cells;  // sorted by column
    Cell* find(int col);
    const Cell* find(int col) const;
    Cell& at(int col, uint32_t styleIfNew);
    bool empty() const { return height < 0 && !styled && cells.empty(); }
};

struct ColData {
    double width = -1;  // characters; -1 = the standard width
    bool styled = false;
    uint32_t style = 0;
};

struct SheetData;

// A range of cells of a sheet of the workbook, as a chart's series refers to it. The sheet is
// held weakly: a chart whose data sheet was deleted still knows that it was, and says so.
struct SheetRef {
    std::weak_ptr<SheetData> sheet;
    Rect rect;
};

// One series of a chart: its values, categories and name are ranges read when the chart is
// drawn or saved, so that a chart follows its cells.
struct ChartSeries {
    std::optional<SheetRef> values;  // none for a series added empty
    std::optional<SheetRef> categories;
    std::optional<SheetRef> nameRef;
    QString name;               // a literal name, used when there is no name range
    uint32_t fill = kAuto;      // kAuto: the theme's colour for the series' place
    bool labelsOutsideEnd = false;
};

struct ChartData {
    int type = 51;  // xlColumnClustered, the only type the engine draws
    std::vector<ChartSeries> series;
    bool hasLegend = true;
    bool hasTitle = false;
    QString title;  // empty: the spreadsheet's automatic title
};

// A freeform outline: a start point and segments, in points from the top-left corner of the
// box it was built in (`box`); drawn scaled from that box to the drawing's size.
struct FreeformPath {
    struct Node {
        bool curve = false;
        QPointF control1, control2, end;
    };
    QPointF start;
    std::vector<Node> nodes;
    QSizeF box;
};

// A drawing rendered as a PNG picture, with its size in pixels and its resolution.
struct RenderedPicture {
    QByteArray png;
    QSize pixels;
    int dotsPerMeter = 0;
};

// Pictures are kept as PNG of this resolution (96 pixels an inch).
constexpr int kPictureDotsPerMeter = 3780;

struct PictureData {
    QByteArray bytes;  // PNG, kPictureDotsPerMeter
    QSize pixels;
};

// Pictures, shapes and charts anchored to cells: the top-left corner lies `offsetX`, `offsetY`
// points inside the cell (row, col), and the drawing keeps its size in points, so that row and
// column insertions above or to the left move it with its cell.
struct Drawing {
    enum Kind : uint8_t { AutoShape, Freeform, Picture, Chart };
    Kind kind = AutoShape;
    int id = 0;  // unique in its sheet; handles find their drawing by it
    QString name;
    int row = 1, col = 1;
    double offsetX = 0, offsetY = 0, width = 0, height = 0;
    int autoShapeType = 0;
    bool fillVisible = true;
    uint32_t fillColor = 0;
    double fillTransparency = 0;
    bool lineVisible = true;
    uint32_t lineColor = 0;
    double lineWeight = 1;
    std::shared_ptr<const FreeformPath> path;      // shared by copies: it never changes
    std::shared_ptr<const PictureData> picture;    // likewise
    std::shared_ptr<ChartData> chart;              // each copy owns its own
};

// A copy that owns its own chart data.
Drawing cloneDrawing(const Drawing& d);

// What the clipboard holds after a copy: the source rows or cells as they were, with the
// drawings anchored inside them; or, after a copy of shapes, those shapes alone.
struct Clip {
    Rect source;
    bool wholeRows = false, wholeColumns = false;
    bool shapesOnly = false;
    std::shared_ptr<const StyleTable> styles;  // snapshot owner of the style numbers
    std::vector<RowData> rows;                 // one per source row, columns rebased to 1
    std::vector<Rect> merges;                  // rebased to the source's top-left
    std::vector<ColData> columns;              // for whole columns
    // For whole rows: the manual page breaks inside them, as offsets from the first row. A
    // block of rows that was cut into printed pages keeps its pages where it is pasted.
    std::vector<int> pageBreaks;
    // Anchors rebased to the source's top-left (row and column 1); for shapes alone, the
    // offsets are points from the top-left corner of the copied shapes' box.
    std::vector<Drawing> drawings;
};

struct PageSetupData {
    QString leftHeader, centerHeader, rightHeader, leftFooter, centerFooter, rightFooter;
    // Points, as the spreadsheet keeps them; its usual margins by default.
    double leftMargin = 0.7 * 72, rightMargin = 0.7 * 72, topMargin = 0.75 * 72,
           bottomMargin = 0.75 * 72, headerMargin = 0.3 * 72, footerMargin = 0.3 * 72;
    bool centerHorizontally = false, centerVertically = false, draft = false;
    int orientation = 1;     // xlPortrait
    int paperSize = 9;       // xlPaperA4
    int zoom = 100;          // percent
    int firstPageNumber = 0; // 0 = automatic
    std::vector<Rect> printArea;
    // The printed pages follow the sheet's blocks: the scale (at most `zoom`) is the largest
    // at which every block between two manual breaks stands whole on a page and the columns
    // fit the page's width; a block too tall for a page even at `minimumZoom` is cut between
    // two ranked rows (never leaving fewer than four of them for the next page) or where a
    // new block begins, columns too wide for it print in bands. The pages so found are saved
    // as manual breaks with that scale, so that any office suite prints the same pages.
    bool keepBlocks = false;
    int minimumZoom = 50;
    // The rows repeated at the top of every printed page that starts below them (the
    // spreadsheet's print titles); 0: none. A sheet that keeps its blocks whole prints, on a
    // page that goes on with a block, that block's own headings instead, in the room kept
    // for these.
    int titleRow1 = 0, titleRow2 = 0;
    // Print areas (by index from 0) that the PDF prints at a scale of their own, with the
    // smallest scale each may take and the orientation of their pages (0: the sheet's); the
    // saved workbook has one scale and one orientation, those of the others.
    struct OwnScale {
        int minimumZoom = 10;
        int orientation = 0;
    };
    std::map<int, OwnScale> ownScale;
};

struct BookData;

struct SheetData {
    BookData* book = nullptr;  // null once the sheet is deleted or its workbook closed
    int goneError = 0;         // the error a use then raises
    QString name;
    std::map<int, RowData> rows;
    std::vector<ColData> cols;  // index col - 1
    std::vector<Rect> merges;
    std::set<int> pageBreaks;   // rows that start a new printed page
    PageSetupData page;
    std::vector<Drawing> drawings;  // in stacking order, the last on top
    int drawingCounter = 0;         // numbers the default names ("Cross 1", "Chart 2", ...)
    std::vector<int> selectedDrawings;  // ids; empty when the selection is cells
    bool displayGridlines = true;
    std::vector<Rect> selection{Rect{}};
    int activeRow = 1, activeCol = 1;

    StyleTable& styles() const;
    const Cell* cell(int r, int c) const;
    // The cell, created with the row's or else the column's style when missing.
    Cell& cellAt(int r, int c);
    uint32_t styleOf(int r, int c) const;  // of the cell, or the row's, or the column's
    const ColData* col(int c) const;
    ColData& colAt(int c);
    double columnWidth(int c) const;       // characters
    double rowHeight(int r) const;         // points, the standard height when not set
    const Rect* mergeAt(int r, int c) const;
    int lastUsedRow() const;
    int lastUsedCol() const;
    // The lowest row of column `c` holding a value; 1 when the column is empty.
    int lastRowInColumn(int c) const;
    // The spreadsheet's end-of-block move from (r, c) in direction xlUp/xlDown/xlToLeft/xlToRight.
    std::pair<int, int> end(int r, int c, int direction) const;
    Drawing* drawing(int id);
    const Drawing* drawing(int id) const;
};

struct AppData;

struct BookData {
    AppData* app = nullptr;  // null once closed
    int goneError = 0;
    QString name, fullName;
    std::vector<std::shared_ptr<SheetData>> sheets;
    std::shared_ptr<StyleTable> styles;
    FontSpec standardFont;
    int sheetCounter = 0;
    int active = 0;  // index of the active sheet
    bool saved = true;
};

struct AppData {
    ~AppData();  // objects still held elsewhere learn that the application is gone
    bool alive = true;
    std::vector<std::shared_ptr<BookData>> books;
    int activeBook = -1;
    QString standardFont = QStringLiteral("Arial");
    double standardFontSize = 8;
    int sheetsInNewWorkbook = 3;
    bool displayAlerts = true;
    bool italianNames = false;
    int bookCounter = 0;
    QChar decimalSeparator = QLatin1Char(','), groupSeparator = QLatin1Char('.');
    std::optional<Clip> clipboard;
    // Pictures of shapes and outlines as saved, by what they show: the same outline on several
    // sheets, or saved several times in a run, is rendered once.
    std::unordered_map<QByteArray, RenderedPicture> renderedDrawings;
};

// ---- colours ------------------------------------------------------------------------------
uint32_t fromBgr(long bgr);                 // the spreadsheet's Color value to 0xRRGGBB
long toBgr(uint32_t rgb);
uint32_t paletteColor(int index);           // 1..56 of the standard palette; kAuto otherwise
int nearestPaletteIndex(uint32_t rgb);
uint32_t themeColor(int xlThemeColor);      // the spreadsheet's own numbering, 1..12
uint32_t applyTint(uint32_t rgb, double tint);
uint32_t effectiveColor(uint32_t rgb, double tint);  // kAuto stays kAuto

// ---- values ---------------------------------------------------------------------------------
// What a text typed into a cell becomes: a number when it reads as one, else the text.
QVariant entryValue(const QString& text);
// The text a cell shows for `v` under the number format `code`.
QString displayText(const QVariant& v, const QString& code, QChar decimal, QChar group);

// ---- measures shared by the file writer and the PDF renderer ------------------------------
// Width in pixels (at 96 dpi) of a column `chars` wide, for a workbook of standard font `f`.
int columnPixels(double chars, const FontSpec& standard);
int maxDigitWidth(const FontSpec& standard);
// The height a row takes for a font of this size, as the spreadsheet fits rows on entry.
double fittedRowHeight(const FontSpec& f);
// A row's height: its own, else the tallest font among its cells, at least the standard.
double effectiveRowHeight(const SheetData& s, int r);

// ---- positions in points, from the top-left corner of the sheet ------------------------------
// Column lefts and row tops worked out once, for many look-ups: the file writer and the PDF
// place every drawing of a sheet through one.
class SheetGrid {
public:
    explicit SheetGrid(const SheetData& s);
    double columnLeft(int c) const;
    double rowTop(int r) const;
    std::pair<int, double> columnAt(double x) const;
    std::pair<int, double> rowAt(double y) const;
    QRectF rect(const Drawing& d) const;

private:
    std::vector<double> lefts_, tops_;  // [i]: left of column i + 1, top of row i + 1
    double standardWidth_ = 0, standardHeight_ = 0;
};
double columnWidthPoints(const SheetData& s, int c);
double columnLeft(const SheetData& s, int c);  // left edge of column c
double rowTop(const SheetData& s, int r);      // top edge of row r
// The cell holding the point `x` (columns) or `y` (rows), and the point's offset inside it.
std::pair<int, double> columnAt(const SheetData& s, double x);
std::pair<int, double> rowAt(const SheetData& s, double y);
// The drawing's rectangle in sheet points.
QRectF drawingRect(const SheetData& s, const Drawing& d);
// Anchors the drawing so that its top-left corner lies at `x`, `y` (points).
void placeDrawing(const SheetData& s, Drawing& d, double x, double y);
// A drawing added to the sheet on top of the others: it gets the sheet's next id and, when
// `namePrefix` is not empty, the default name "<prefix> <n>".
Drawing& addDrawing(SheetData& s, Drawing d, const QString& namePrefix);
QString drawingWord(const Drawing& d);  // "Cross", "Freeform", "Picture", "Chart"

// ---- how drawings look ------------------------------------------------------------------------
// The free font that stands in for a font the workbook names.
QString physicalFamily(const QString& name);
// Why a chart cannot be saved (a data sheet deleted), or an empty text.
QString chartRefProblem(const ChartData& chart, const BookData* book);
std::vector<double> seriesValues(const ChartSeries& series);  // text and empty cells count 0
QStringList seriesCategories(const ChartData& chart);         // as the cells show them
QString seriesName(const ChartSeries& series, int index);
uint32_t seriesColor(const ChartSeries& series, int index);
QString chartTitleText(const ChartData& chart);
// What a drawing's line reaches beyond its rectangle, in points.
double drawingMargin(const Drawing& d);
// Paints the drawing with its top-left corner at the painter's origin, one unit a point.
void paintDrawing(QPainter& p, const Drawing& d, QChar decimal);
// The drawing as a PNG picture of its rectangle grown by drawingMargin on every side; empty
// when it cannot be rendered.
RenderedPicture drawingPng(const Drawing& d, QChar decimal);

// ---- operations ----------------------------------------------------------------------------
// Rewrites the style of every cell of `rect` through `change` (one call per distinct style).
// Whole columns and whole rows change the column or row style and the cells they hold.
void restyle(SheetData& s, const Rect& rect, const std::function<void(Style&)>& change);
void restyleFonts(SheetData& s, const Rect& rect, const std::function<void(FontSpec&)>& change);
// Characters `start` (1-based) to start + length - 1 of the text cell (r, c).
void restyleCharacters(SheetData& s, int r, int c, int start, int length,
                       const std::function<void(FontSpec&)>& change);

void mergeCells(SheetData& s, const Rect& rect);
void unmergeCells(SheetData& s, const Rect& rect);

// Insertion of whole rows/columns or of cells shifting down or right. Returns false when a
// merged area would be cut.
bool insertRows(SheetData& s, int before, int count, int copyOrigin);
bool insertColumns(SheetData& s, int before, int count, int copyOrigin);
bool insertCellsDown(SheetData& s, const Rect& rect);
bool insertCellsRight(SheetData& s, const Rect& rect);

Clip copyToClip(const SheetData& s, const Rect& rect);
void pasteClip(SheetData& s, const Clip& clip, int row, int col);
// Copied shapes with the top-left corner of their box on the corner of cell (row, col);
// returns the ids of the new drawings.
std::vector<int> pasteShapes(SheetData& s, const Clip& clip, int row, int col);
// Moves `source` of `from` (values, formats, merges, drawings) to `to` with its top-left cell
// at (row, col); the source is left empty. False when a merged area is cut.
bool cutCells(SheetData& from, const Rect& source, SheetData& to, int row, int col);
void clearContents(SheetData& s, const Rect& rect);

// ---- failures, raised as SpreadsheetError -------------------------------------------------------
[[noreturn]] void fail(const QString& why);        // 1004, the spreadsheet's refusal
[[noreturn]] void outOfRange(const QString& why);  // 9
[[noreturn]] void notSet();                        // 91
[[noreturn]] void gone(int number);                // deleted, closed or quit

// ---- printed pages ----------------------------------------------------------------------------
// The pages of a sheet as it prints: its scale, the cells of each page in print order (the
// print areas, or else the used range with its drawings, down then across), and the rows
// at which the plan starts a page where no manual break stands. `problem` tells why nothing
// prints.
struct PrintedPage {
    Rect cells;
    int zoom = 100;
    bool landscape = false;
    // Rows printed above the cells (the headings of the block the page goes on with, or the
    // sheet's print titles); 0: none.
    int headFirst = 0, headLast = 0;
};
struct PrintPlan {
    int zoom = 100;                          // the sheet's, as the saved workbook carries it
    // Points, as the sheet's orientation turns them; a page of another orientation has them
    // the other way round.
    double paperWidth = 0, paperHeight = 0;
    double printWidth = 0, printHeight = 0;  // inside the margins
    std::vector<PrintedPage> pages;
    std::set<int> addedBreaks;
    QString problem;
};
// `oneScale`: the pages of the saved workbook, every print area at the sheet's one scale.
PrintPlan planPrint(const SheetData& s, bool ignorePrintAreas, bool oneScale = false);
// Whether a row shows anything: a value, or a cell with a fill or a border.
bool rowHasInk(const SheetData& s, int r);
bool cellHasInk(const SheetData& s, const Cell& c);

// The height in points that the text of cell (r, c) takes in the width of its column or
// merged area, wrapped as the cell wraps it, with the cell's padding: what its row needs to
// show the text whole.
double textHeight(const SheetData& s, int r, int c);

// ---- files --------------------------------------------------------------------------------
// What a write of a file left undone: nothing (`why` empty), or what went wrong, with the
// file error number (platform/files.h) when the file itself could not be written.
struct WriteOutcome {
    WriteOutcome() = default;
    WriteOutcome(QString w, int e = 0) : why(std::move(w)), fileError(e) {}
    QString why;
    int fileError = 0;
};
// Writes the workbook as .xlsx.
WriteOutcome writeXlsx(const BookData& book, const QString& path);
// Renders a sheet with its page setup as a PDF.
WriteOutcome writePdf(const SheetData& sheet, const QString& path, bool ignorePrintAreas,
                      const QString& title);

}  // namespace velk::xl::detail
