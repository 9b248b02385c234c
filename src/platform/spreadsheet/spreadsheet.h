#pragma once
// The program's own spreadsheet engine: an application holding workbooks in memory, each
// of sheets of sparse cells, with the object model that the workbook code was written
// against (application -> workbooks -> sheets -> ranges and cells, fonts, fills, borders,
// page setup, page breaks), saved as .xlsx and exported sheet by sheet as PDF. No office
// suite is involved; the calls work without a window.
//
// Objects are handles, cheap to copy. A default-constructed handle is "Nothing": using it
// fails with error 91, as an unset object variable did. A handle keeps its data alive, so a
// deleted sheet or a closed workbook never dangles: using it fails with the automation
// error -2147221080 ("object disconnected"), and every object of an application that has
// quit fails with 462.
//
// Failures: every failing call throws SpreadsheetError carrying the number that the
// callers' error handling tests, 1004 for the spreadsheet's own refusal (a bad address, a
// name that is taken, a save or export that cannot be written, a range selected on a sheet
// that is not active) and 9 (index out of range) for a sheet or workbook that the
// collection does not hold. An exception was chosen over a result value because the callers
// translate handlers that catch any failure of a long run of steps by its number: one
// try/catch around the steps reads as the handler did, while a result would have to be
// tested after each of the hundreds of property settings.
//
// Behaviour worth knowing:
// - A text entered as a value becomes a number when it reads as one (blanks around it,
//   an optional sign, digits with one decimal point or comma, an optional exponent);
//   a leading apostrophe keeps it a text. Dates, percentages and currency are not
//   recognised: such texts stay texts. Formulas are not evaluated: FormulaR1C1 enters its
//   text like a value.
// - A new application starts with the settings that every workbook run of the program
//   leaves behind: standard font Arial 8, three sheets in a new workbook, English default
//   names ("Sheet1", "Book1"; setItalianNames(true) gives "Foglio1", "Cartel1").
// - Nothing ever asks a question: deleting a sheet, closing, saving over a file and quitting
//   are silent whatever DisplayAlerts says.
// - Theme colours are those of the version the engine reports (16) and are kept as plain
//   colours once resolved with their tint.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <exception>
#include <memory>
#include <vector>

#include "platform/spreadsheet/constants.h"
#include "platform/spreadsheet/drawings.h"

namespace velk::xl {

namespace detail {
struct AppData;
struct BookData;
struct SheetData;
struct Rect;
struct FontSpec;
struct PageSetupData;
}  // namespace detail

// Error numbers that the callers test.
namespace errors {
constexpr int subscriptOutOfRange = 9;
constexpr int objectNotSet = 91;
constexpr int applicationGone = 462;
constexpr int spreadsheetFailure = 1004;
constexpr int objectDisconnected = -2147221080;
}  // namespace errors

class SpreadsheetError : public std::exception {
public:
    SpreadsheetError(int number, const QString& description, const QString& file = {}, int fileError = 0);
    int number() const { return number_; }
    QString description() const { return description_; }
    // A save or an export that could not write its file: the file, and the file error number
    // (platform/files.h: a full disk, a read-only file ...) that the system gave. Empty and 0
    // for every other failure.
    QString file() const { return file_; }
    int fileError() const { return fileError_; }
    const char* what() const noexcept override { return what_.constData(); }

private:
    int number_;
    QString description_;
    QString file_;
    int fileError_;
    QByteArray what_;
};

class Application;
class Workbook;
class Worksheet;
class Range;
class Font;
class Interior;
class Border;
class Characters;
class PageSetup;

// A range of cells of one sheet: one or more rectangular areas.
class Range {
public:
    Range() = default;
    bool isNothing() const { return !sheet_; }

    Worksheet worksheet() const;
    int row() const;     // first row of the first area
    int column() const;  // first column of the first area
    qint64 count() const;
    int areasCount() const;
    Range area(int index) const;  // 1-based
    // "$A$1:$R$4"; areas joined by commas.
    QString address(bool absolute = true) const;

    // A cell relative to the range's top-left, 1-based as the spreadsheet counts.
    Range cells(int row, int column) const;
    Range entireRow() const;
    Range entireColumn() const;
    Range mergeArea() const;
    // The spreadsheet's end-of-block move (xlUp, xlDown, xlToLeft, xlToRight).
    Range end(int direction) const;

    // The value of the first cell: empty, a double, a QString or a bool.
    QVariant value() const;
    // Sets every cell; texts follow the entry rules, an empty text or QVariant() empties.
    void setValue(const QVariant& v);
    void setValue(const char* text) { setValue(QVariant(QString::fromUtf8(text))); }
    void setFormulaR1C1(const QString& text) { setValue(QVariant(text)); }
    // The text the first cell shows through its number format.
    QString text() const;
    void clearContents();

    void merge();
    void unMerge();
    bool mergeCells() const;
    void setMergeCells(bool merged);

    Font font() const;
    Interior interior() const;
    Border borders(int index) const;  // xlEdgeLeft ... xlInsideHorizontal, the diagonals
    Characters characters(int start, int length) const;

    int horizontalAlignment() const;
    void setHorizontalAlignment(int xlAlign);
    int verticalAlignment() const;
    void setVerticalAlignment(int xlAlign);
    bool wrapText() const;
    void setWrapText(bool wrap);
    void setShrinkToFit(bool shrink);
    void setOrientation(int degrees);
    void setAddIndent(bool) {}
    void setIndentLevel(int level);
    void setReadingOrder(int) {}

    QString numberFormat() const;
    void setNumberFormat(const QString& code);

    double columnWidth() const;  // characters
    void setColumnWidth(double characters);
    double rowHeight() const;    // points
    void setRowHeight(double points);
    // The height in points the first cell's text needs in its width (its merged area's),
    // wrapped as the cell wraps it: what its row must be to show every line whole.
    double textHeight() const;

    // Inserts cells before the range: whole rows move down, whole columns right, other
    // ranges as `shift` says (xlShiftDown, xlShiftToRight; 0 chooses by the range's shape).
    void insert(int shift = 0, int copyOrigin = xlFormatFromLeftOrAbove);
    // To the application's clipboard, for a later Worksheet::paste; or straight to a cell.
    void copy() const;
    void copy(const Range& destination) const;
    // Moves the cells (values, formats, merged areas and the drawings anchored in them) so
    // that their top-left cell lands on the destination's; the source is left empty. The
    // clipboard is not touched. 1004 when a merged area lies partly inside.
    void cut(const Range& destination) const;

    // Position and size in points, from the sheet's column widths and row heights.
    double left() const;
    double top() const;
    double width() const;
    double height() const;

    void select() const;    // the sheet must be the active one
    void activate() const;  // a cell inside the selection becomes the active cell

    bool operator==(const Range& o) const;

private:
    friend class Worksheet;
    friend class Application;
    friend class Font;
    friend class Interior;
    friend class Border;
    friend class Characters;
    friend class HPageBreaks;
    friend class Shape;
    friend class Series;
    friend class Chart;
    Range(std::shared_ptr<detail::SheetData> sheet, std::vector<detail::Rect> areas);
    detail::SheetData& sheet() const;
    const detail::Rect& first() const;

    std::shared_ptr<detail::SheetData> sheet_;
    std::shared_ptr<const std::vector<detail::Rect>> areas_;
};

class Font {
public:
    QString name() const;
    void setName(const QString& name);
    double size() const;
    void setSize(double points);
    bool bold() const;
    void setBold(bool on);
    bool italic() const;
    void setItalic(bool on);
    // "Grassetto", "Corsivo", "Grassetto Corsivo", "Normale" and the English
    // "Bold", "Italic", "Bold Italic", "Regular" are understood.
    QString fontStyle() const;
    void setFontStyle(const QString& style);
    int underline() const;
    void setUnderline(int xlUnderline);
    bool strikethrough() const;
    void setStrikethrough(bool on);
    void setSuperscript(bool on);
    void setSubscript(bool on);
    void setOutlineFont(bool) {}
    void setShadow(bool) {}
    void setThemeFont(int) {}
    long color() const;  // the spreadsheet's Color value (red + green*256 + blue*65536)
    void setColor(long color);
    int colorIndex() const;
    void setColorIndex(int index);
    void setThemeColor(int xlThemeColor);
    double tintAndShade() const;
    void setTintAndShade(double tint);

private:
    friend class Range;
    friend class Characters;
    Font(Range range, bool span, int start, int length)
        : range_(std::move(range)), span_(span), start_(start), length_(length) {}
    template <typename F>
    void apply(F&& f) const;
    const detail::FontSpec& current() const;
    Range range_;
    bool span_ = false;           // the font of characters start_ .. start_ + length_ - 1
    int start_ = 0, length_ = 0;  // a span of length 0 changes nothing
};

class Characters {
public:
    Font font() const { return Font(range_, true, start_, length_); }

private:
    friend class Range;
    Characters(Range range, int start, int length) : range_(std::move(range)), start_(start), length_(length) {}
    Range range_;
    int start_, length_;
};

class Interior {
public:
    long color() const;      // 16777215 (white) when there is no fill, as the spreadsheet says
    void setColor(long color);
    int colorIndex() const;  // xlNone without a fill
    void setColorIndex(int index);
    int pattern() const;
    void setPattern(int xlPattern);  // xlNone removes the fill; any other pattern is solid
    void setThemeColor(int xlThemeColor);
    void setTintAndShade(double tint);
    void setPatternColorIndex(int) {}
    void setPatternTintAndShade(double) {}

private:
    friend class Range;
    explicit Interior(Range range) : range_(std::move(range)) {}
    template <typename F>
    void apply(F&& f) const;
    Range range_;
};

class Border {
public:
    int lineStyle() const;
    void setLineStyle(int xlLineStyle);
    int weight() const;
    void setWeight(int xlWeight);
    int colorIndex() const;
    void setColorIndex(int index);
    long color() const;
    void setColor(long color);
    void setThemeColor(int xlThemeColor);
    void setTintAndShade(double) {}

private:
    friend class Range;
    Border(Range range, int index) : range_(std::move(range)), index_(index) {}
    template <typename F>
    void apply(F&& f) const;
    Range range_;
    int index_;
};

class PageSetup {
public:
    QString leftHeader() const;
    void setLeftHeader(const QString& text);
    QString centerHeader() const;
    void setCenterHeader(const QString& text);
    QString rightHeader() const;
    void setRightHeader(const QString& text);
    QString leftFooter() const;
    void setLeftFooter(const QString& text);
    QString centerFooter() const;
    void setCenterFooter(const QString& text);
    QString rightFooter() const;
    void setRightFooter(const QString& text);
    // Margins in points (Application::inchesToPoints converts).
    double leftMargin() const;
    void setLeftMargin(double points);
    double rightMargin() const;
    void setRightMargin(double points);
    double topMargin() const;
    void setTopMargin(double points);
    double bottomMargin() const;
    void setBottomMargin(double points);
    double headerMargin() const;
    void setHeaderMargin(double points);
    double footerMargin() const;
    void setFooterMargin(double points);
    bool centerHorizontally() const;
    void setCenterHorizontally(bool on);
    bool centerVertically() const;
    void setCenterVertically(bool on);
    int orientation() const;
    void setOrientation(int xlOrientation);
    bool draft() const;
    void setDraft(bool on);
    int firstPageNumber() const;  // xlAutomatic when not set
    void setFirstPageNumber(int number);
    int paperSize() const;
    void setPaperSize(int xlPaper);
    int zoom() const;
    void setZoom(int percent);
    // Pages that keep the sheet's blocks whole: the zoom becomes the largest scale, at most
    // zoom(), at which each block between two manual breaks fits a page (down to
    // `minimumZoom`; a longer block is cut where a page may start, the next page opening with
    // the block's headings), and the pages found are saved as manual breaks (see
    // detail::planPrint). The scale and the pages the saved workbook prints.
    bool keepBlocks() const;
    void setKeepBlocks(bool on, int minimumZoom = 50);
    int printedZoom() const;
    int printedPages() const;
    // "$A$1:$R$120,$S$121:$AC$156"; an empty text removes the print area. A new print area
    // prints every area at the sheet's scale.
    QString printArea() const;
    void setPrintArea(const QString& address);
    // The rows printed again at the top of every page that starts below them: "$4:$4"; an
    // empty text removes them.
    QString printTitleRows() const;
    void setPrintTitleRows(const QString& rows);
    // Print area `area` (from 1) of a sheet that keeps its blocks whole, in the PDF, at a
    // scale of its own: the largest at which its blocks fit, at most zoom(), down to
    // `minimumZoom`, on pages of `xlOrientation` (0: the sheet's). The saved workbook prints
    // it at the sheet's scale and orientation.
    void setAreaOwnScale(int area, int minimumZoom, int xlOrientation = 0);

private:
    friend class Worksheet;
    explicit PageSetup(std::shared_ptr<detail::SheetData> sheet) : sheet_(std::move(sheet)) {}
    detail::PageSetupData& data() const;
    void setHeaderText(int which, const QString& text);
    QString headerText(int which) const;
    std::shared_ptr<detail::SheetData> sheet_;
};

// The manual horizontal page breaks of one or more sheets.
class HPageBreaks {
public:
    // A break above the row of `before`, on every sheet of the collection.
    void add(const Range& before);
    int count() const;
    // The rows that start a page after a manual break, in order (first sheet).
    std::vector<int> rows() const;

private:
    friend class Worksheet;
    friend class SheetGroup;
    explicit HPageBreaks(std::vector<std::shared_ptr<detail::SheetData>> sheets)
        : sheets_(std::move(sheets)) {}
    std::vector<std::shared_ptr<detail::SheetData>> sheets_;
};

// The sheets selected in a window.
class SheetGroup {
public:
    HPageBreaks hPageBreaks() const { return HPageBreaks(sheets_); }
    int count() const { return int(sheets_.size()); }

private:
    friend class Window;
    explicit SheetGroup(std::vector<std::shared_ptr<detail::SheetData>> sheets)
        : sheets_(std::move(sheets)) {}
    std::vector<std::shared_ptr<detail::SheetData>> sheets_;
};

class Worksheet {
public:
    static constexpr int rowsCount = 1048576;    // Rows.Count
    static constexpr int columnsCount = 16384;   // Columns.Count

    Worksheet() = default;
    bool isNothing() const { return !sheet_; }

    QString name() const;
    void setName(const QString& name);
    int index() const;  // 1-based position in its workbook
    Workbook parent() const;

    void select() const;    // makes it the active sheet of its workbook
    void activate() const { select(); }
    void deleteSheet();     // never asks; the last sheet of a workbook cannot go (1004)

    Range cells(int row, int column) const;
    Range range(const QString& address) const;
    // The rectangle spanning both ranges' first areas.
    Range range(const Range& from, const Range& to) const;
    Range rows(const QString& address) const;  // "65:70"
    Range rows(int row) const;
    Range columns(const QString& address) const;  // "A:Z"
    Range columns(int column) const;
    // The lowest row of column `column` holding a value, 1 when it holds none: what
    // Cells(Rows.Count, column).End(xlUp).Row gives.
    int lastRow(int column) const;
    // The lowest row holding a value, a visible format (a fill, a border) or a merged area in
    // any column; 0 for an empty sheet.
    int lastUsedRow() const;
    // The rectangle of the cells that print: those holding a value, a visible format or a
    // merged area, and the cells under the drawings; nothing for an empty sheet.
    Range usedRange() const;

    PageSetup pageSetup() const;
    HPageBreaks hPageBreaks() const;
    bool displayGridlines() const;
    Shapes shapes() const;
    ChartObjects chartObjects() const;

    // Pastes the clipboard at this sheet's selection, or at `destination`. Copied shapes land
    // with their top-left corner on the active cell (or the destination's first cell) and
    // become the selection.
    void paste();
    void paste(const Range& destination);

    // Writes the sheet as a PDF with its page setup, honouring its print area unless told
    // not to. ".pdf" is added to a name without it. Fails with 1004.
    void exportAsFixedFormat(int type, const QString& fileName, int quality = xlQualityStandard,
                             bool includeDocProperties = true, bool ignorePrintAreas = false,
                             bool openAfterPublish = false);

    bool operator==(const Worksheet& o) const { return sheet_ == o.sheet_; }

private:
    friend class Workbook;
    friend class Sheets;
    friend class Range;
    friend class Application;
    friend class Window;
    friend class Shape;
    explicit Worksheet(std::shared_ptr<detail::SheetData> sheet) : sheet_(std::move(sheet)) {}
    detail::SheetData& data() const;
    std::shared_ptr<detail::SheetData> sheet_;
};

// The sheets of a workbook.
class Sheets {
public:
    int count() const;
    Worksheet item(int index) const;              // 1-based; 9 when out of range
    Worksheet item(const QString& name) const;    // letter case ignored; 9 when missing
    // A new worksheet after `after`, or before the active sheet when `after` is Nothing,
    // named with the next default name; it becomes the active sheet.
    Worksheet add(const Worksheet& after = Worksheet());
    Worksheet addBefore(const Worksheet& before);

private:
    friend class Workbook;
    friend class Workbooks;
    friend class Application;
    explicit Sheets(std::shared_ptr<detail::BookData> book) : book_(std::move(book)) {}
    Worksheet insertAt(int position);
    std::shared_ptr<detail::BookData> book_;
};

class Workbook {
public:
    Workbook() = default;
    bool isNothing() const { return !book_; }

    Sheets sheets() const;
    Sheets worksheets() const { return sheets(); }
    Worksheet activeSheet() const;
    QString name() const;
    QString fullName() const;
    bool saved() const;
    void activate() const;

    // Saves as .xlsx (".xlsx" is added to a name without it), replacing an existing file
    // through a temporary one. Fails with 1004.
    void saveAs(const QString& fileName);
    // Closes without saving and without asking.
    void close();

    bool operator==(const Workbook& o) const { return book_ == o.book_; }

private:
    friend class Workbooks;
    friend class Worksheet;
    friend class Application;
    friend class Window;
    explicit Workbook(std::shared_ptr<detail::BookData> book) : book_(std::move(book)) {}
    detail::BookData& data() const;
    std::shared_ptr<detail::BookData> book_;
};

class Workbooks {
public:
    Workbook add();
    int count() const;
    Workbook item(int index) const;  // 1-based; 9 when out of range
    Workbook item(const QString& name) const;

private:
    friend class Application;
    explicit Workbooks(std::shared_ptr<detail::AppData> app) : app_(std::move(app)) {}
    std::shared_ptr<detail::AppData> app_;
};

// The window of the active workbook.
class Window {
public:
    bool displayGridlines() const;
    void setDisplayGridlines(bool on);  // of the active sheet, as the spreadsheet's window
    SheetGroup selectedSheets() const;

private:
    friend class Application;
    explicit Window(std::shared_ptr<detail::BookData> book) : book_(std::move(book)) {}
    std::shared_ptr<detail::BookData> book_;
};

class Application {
public:
    Application() = default;
    static Application create();
    bool isNothing() const { return !app_; }

    // The version probe: "16.0", major 16.
    static QString version();
    static int majorVersion();

    Workbooks workbooks() const;
    Workbook activeWorkbook() const;
    Worksheet activeSheet() const;
    Range activeCell() const;
    Range selection() const;
    // The drawings selected on the active sheet; count 0 when the selection is cells.
    ShapeRange selectedShapes() const;
    Window activeWindow() const;
    Sheets sheets() const;  // of the active workbook

    // Unqualified ranges address the active sheet.
    Range range(const QString& address) const;
    Range range(const Range& from, const Range& to) const;
    Range cells(int row, int column) const;
    Range rows(const QString& address) const;
    Range columns(const QString& address) const;

    QString standardFont() const;
    void setStandardFont(const QString& name);
    double standardFontSize() const;
    void setStandardFontSize(double points);
    int sheetsInNewWorkbook() const;
    void setSheetsInNewWorkbook(int count);
    bool displayAlerts() const;
    void setDisplayAlerts(bool on);
    bool cutCopyMode() const;
    void setCutCopyMode(bool on);  // false empties the clipboard
    void setItalianNames(bool italian);
    // Separators the PDF shows in numbers (a comma and a point by default).
    void setNumberSeparators(QChar decimal, QChar group);

    static double inchesToPoints(double inches) { return inches * 72.0; }
    static double centimetersToPoints(double cm) { return cm * 72.0 / 2.54; }

    // Closes every workbook without saving; every object of this application is gone.
    void quit();

    bool operator==(const Application& o) const { return app_ == o.app_; }

private:
    explicit Application(std::shared_ptr<detail::AppData> app) : app_(std::move(app)) {}
    detail::AppData& data() const;
    std::shared_ptr<detail::AppData> app_;
};

// What the callers can reach the engine's colour helpers through: VB's RGB().
constexpr long rgb(int red, int green, int blue)
{
    return long(red & 0xFF) | (long(green & 0xFF) << 8) | (long(blue & 0xFF) << 16);
}

}  // namespace velk::xl
