#pragma once
// Drawings on a sheet: shapes, freeform outlines, pictures and charts, in the object model
// that the workbook code was written against (Shapes, ShapeRange, FillFormat, LineFormat,
// ChartObjects, Chart, SeriesCollection). Included by spreadsheet.h.
//
// A drawing is anchored to the cell that holds its top-left corner, at an offset in points,
// and keeps its size: inserting rows above it or columns to its left moves it, and a copy of
// the cells that hold its corner carries a copy of it. Positions and sizes are in points from
// the top-left corner of the sheet, as the sheet's column widths and row heights make them
// at the moment they are set or read.
//
// Names: each drawing gets "<kind> <n>" with n counting every drawing added to its sheet
// ("Cross 1", "Freeform 2", "Picture 3", "Chart 4"); a name can be changed and need not be
// unique; a look-up by name finds the first drawing of that name, letter case ignored.
//
// Saving: shapes and outlines become pictures rendered at their place and size (the file
// format writer has no shapes), pictures are stored as they came, charts are written as the
// file format's own charts. A drawing that cannot be saved fails the save with a message
// naming the sheet and the drawing. The PDF export draws them all as vectors.
//
// Charts: one type, clustered columns (51). A chart's series read their cells when the chart
// is drawn or saved; references follow inserted rows and columns, and a chart copied to
// another sheet keeps reading the cells it read before.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

namespace velk::xl {

namespace detail {
struct SheetData;
struct Drawing;
struct FreeformPath;
}  // namespace detail

class Range;
class Worksheet;
class Chart;

// The fore colour of a fill or of a line.
class ColorFormat {
public:
    long rgb() const;  // red + green * 256 + blue * 65536
    void setRgb(long color);
    void setObjectThemeColor(int msoThemeColor);
    void setTintAndShade(double tint);
    void setBrightness(double brightness);

private:
    friend class FillFormat;
    friend class LineFormat;
    ColorFormat(std::shared_ptr<detail::SheetData> sheet, std::vector<int> ids, bool line)
        : sheet_(std::move(sheet)), ids_(std::move(ids)), line_(line) {}
    std::shared_ptr<detail::SheetData> sheet_;
    std::vector<int> ids_;
    bool line_;
};

class FillFormat {
public:
    bool visible() const;
    void setVisible(int msoTriState);
    ColorFormat foreColor() const { return ColorFormat(sheet_, ids_, false); }
    void setTransparency(double transparency);  // 0 opaque .. 1 clear
    void solid() {}

private:
    friend class Shape;
    friend class ShapeRange;
    FillFormat(std::shared_ptr<detail::SheetData> sheet, std::vector<int> ids)
        : sheet_(std::move(sheet)), ids_(std::move(ids)) {}
    std::shared_ptr<detail::SheetData> sheet_;
    std::vector<int> ids_;
};

class LineFormat {
public:
    bool visible() const;
    void setVisible(int msoTriState);
    double weight() const;
    void setWeight(double points);
    ColorFormat foreColor() const { return ColorFormat(sheet_, ids_, true); }

private:
    friend class Shape;
    friend class ShapeRange;
    LineFormat(std::shared_ptr<detail::SheetData> sheet, std::vector<int> ids)
        : sheet_(std::move(sheet)), ids_(std::move(ids)) {}
    std::shared_ptr<detail::SheetData> sheet_;
    std::vector<int> ids_;
};

// One drawing of a sheet. A handle stays valid while the drawing exists; using it after the
// drawing or its sheet is gone fails as a disconnected object does.
class Shape {
public:
    Shape() = default;
    bool isNothing() const { return !sheet_; }

    QString name() const;
    void setName(const QString& name);
    int type() const;           // msoAutoShape, msoFreeform, msoPicture, msoChart
    int autoShapeType() const;  // msoShapeCross for the cross, 0 for the other kinds
    Worksheet parent() const;

    double left() const;
    void setLeft(double points);
    double top() const;
    void setTop(double points);
    double width() const;
    void setWidth(double points);
    double height() const;
    void setHeight(double points);
    void incrementLeft(double points);
    void incrementTop(double points);
    Range topLeftCell() const;

    // Makes it the selection of its sheet (the active sheet), or adds it to the selection.
    void select(bool replace = true) const;
    // To the application's clipboard; Worksheet::paste puts a copy at the active cell.
    void copy() const;
    void deleteShape();

    FillFormat fill() const;
    LineFormat line() const;
    bool hasChart() const;
    Chart chart() const;  // 1004 when it is not a chart

    bool operator==(const Shape& o) const { return sheet_ == o.sheet_ && id_ == o.id_; }

private:
    friend class Shapes;
    friend class ShapeRange;
    friend class ChartObjects;
    friend class FreeformBuilder;
    friend class Worksheet;
    Shape(std::shared_ptr<detail::SheetData> sheet, int id) : sheet_(std::move(sheet)), id_(id) {}
    detail::Drawing& data() const;
    std::shared_ptr<detail::SheetData> sheet_;
    int id_ = 0;
};

// The spreadsheet calls a chart's container a chart object; here it is the drawing itself.
using ChartObject = Shape;

// Some drawings of one sheet, as a selection or a look-up by names gives them.
class ShapeRange {
public:
    int count() const { return int(ids_.size()); }
    Shape item(int index) const;  // 1-based
    QString name() const;         // of the first
    void select(bool replace = true) const;
    void copy() const;
    void incrementLeft(double points);
    void incrementTop(double points);
    FillFormat fill() const;
    LineFormat line() const;

private:
    friend class Shapes;
    friend class Shape;
    friend class Application;
    friend class Worksheet;
    ShapeRange(std::shared_ptr<detail::SheetData> sheet, std::vector<int> ids)
        : sheet_(std::move(sheet)), ids_(std::move(ids)) {}
    void check() const;
    std::shared_ptr<detail::SheetData> sheet_;
    std::vector<int> ids_;
};

// Collects the nodes of a freeform outline; ConvertToShape adds it to the sheet.
class FreeformBuilder {
public:
    // A line (msoSegmentLine) to (x1, y1), or a curve (msoSegmentCurve) with the control points
    // (x1, y1) and (x2, y2) ending at (x3, y3). Points in sheet points. The editing type is
    // taken as given: the points are always the ones passed.
    void addNodes(int segmentType, int editingType, double x1, double y1, double x2 = 0, double y2 = 0,
                  double x3 = 0, double y3 = 0);
    // The outline as a shape whose box holds every point; no fill change, the default line.
    Shape convertToShape();

private:
    friend class Shapes;
    struct State;
    explicit FreeformBuilder(std::shared_ptr<State> state) : state_(std::move(state)) {}
    std::shared_ptr<State> state_;
};

class Shapes {
public:
    int count() const;
    Shape item(int index) const;             // 1-based, in stacking order; 9 when out of range
    Shape item(const QString& name) const;   // 1004 when no drawing has that name
    ShapeRange range(const QStringList& names) const;
    // msoShapeCross only; position and size in points. The new shape has the default look: a
    // fill in the theme's first accent and a one-point line a shade darker.
    Shape addShape(int autoShapeType, double left, double top, double width, double height);
    // A picture from a file or from memory (any format the platform reads; kept as PNG). A width or height of -1 keeps the picture's own size at 96
    // pixels an inch. 1004 when the file cannot be read or is not a picture.
    Shape addPicture(const QString& fileName, int linkToFile, int saveWithDocument, double left,
                     double top, double width = -1, double height = -1);
    Shape addPictureData(const QByteArray& data, double left, double top, double width = -1,
                     double height = -1);
    FreeformBuilder buildFreeform(int editingType, double x1, double y1);

private:
    friend class Worksheet;
    explicit Shapes(std::shared_ptr<detail::SheetData> sheet) : sheet_(std::move(sheet)) {}
    std::shared_ptr<detail::SheetData> sheet_;
};

class ChartObjects {
public:
    int count() const;
    ChartObject item(int index) const;  // 1-based among the charts; 9 when out of range
    // An empty clustered-column chart at this place and size (points).
    ChartObject add(double left, double top, double width, double height);

private:
    friend class Worksheet;
    explicit ChartObjects(std::shared_ptr<detail::SheetData> sheet) : sheet_(std::move(sheet)) {}
    std::shared_ptr<detail::SheetData> sheet_;
};

class Series {
public:
    QString name() const;
    void setName(const QString& name);  // a literal name
    void setValues(const Range& cells);
    void setXValues(const Range& cells);
    // The sheet-qualified addresses of the values, categories and name ("" when none).
    QString valuesAddress() const;
    QString xValuesAddress() const;
    QVariantList values() const;  // numbers, as the chart plots them
    long interiorColor() const;
    void setInteriorColor(long color);
    bool hasDataLabels() const;
    void setHasDataLabels(bool on);  // at the outer end of the columns

private:
    friend class SeriesCollection;
    friend class Chart;
    Series(std::shared_ptr<detail::SheetData> sheet, int id, int index)
        : sheet_(std::move(sheet)), id_(id), index_(index) {}
    detail::Drawing& drawing() const;
    std::shared_ptr<detail::SheetData> sheet_;
    int id_, index_;
};

class SeriesCollection {
public:
    int count() const;
    Series item(int index) const;  // 1-based
    Series newSeries();

private:
    friend class Chart;
    SeriesCollection(std::shared_ptr<detail::SheetData> sheet, int id) : sheet_(std::move(sheet)), id_(id) {}
    std::shared_ptr<detail::SheetData> sheet_;
    int id_;
};

class Chart {
public:
    // The series of `source` (a range of the workbook, maybe on another sheet): one per row
    // when the range has at least as many columns as rows (xlRows), else one per column,
    // unless `plotBy` says which. A first row (or column) of texts gives the categories, a
    // first column (or row) of texts the series names.
    void setSourceData(const Range& source, int plotBy = 0);
    int chartType() const;
    void setChartType(int xlChartType);  // xlColumnClustered only
    bool hasLegend() const;
    void setHasLegend(bool on);
    bool hasTitle() const;
    void setHasTitle(bool on);
    QString title() const;  // the text shown when there is a title
    void setTitle(const QString& text);
    // msoElementChartTitleNone/AboveChart, msoElementLegendNone/Bottom,
    // msoElementDataLabelNone/OutSideEnd; 1004 for the others.
    void setElement(int msoChartElementType);
    SeriesCollection seriesCollection() const { return SeriesCollection(sheet_, id_); }
    Series seriesCollection(int index) const { return seriesCollection().item(index); }

private:
    friend class Shape;
    Chart(std::shared_ptr<detail::SheetData> sheet, int id) : sheet_(std::move(sheet)), id_(id) {}
    detail::Drawing& drawing() const;
    std::shared_ptr<detail::SheetData> sheet_;
    int id_;
};

}  // namespace velk::xl
