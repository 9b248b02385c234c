#pragma once
// What is drawn over a map picture, as plain data: circles (ellipses) and lines in the order
// they were drawn, each with the outline colour, fill and line width it was drawn with. The
// drawing state of a picture box goes with it: the line width (DrawWidth), the fill style
// (FillStyle: 0 solid, 1 transparent) and the fill colour (FillColor), which a drawing sets
// and the next one finds as it was left.
//
// Colours are 0x00BBGGRR, red in the low byte; a value with the top bit set (0x8000000F, the
// face colour of buttons) names a system colour, resolved when it is painted.

#include <QPointF>
#include <QString>
#include <QtGlobal>
#include <vector>

namespace velk {

struct ElementoDisegno {
    enum class Tipo { Cerchio, Linea };
    Tipo tipo = Tipo::Cerchio;
    QPointF a;          // circle: the centre; line: the first end
    QPointF b;          // line: the second end
    double raggio = 0;  // circle: the radius (below an aspect of 1 the horizontal semi-axis)
    double aspetto = 1;
    quint32 colore = 0;  // outline or line colour
    bool pieno = false;  // circle: filled with `riempimento`
    quint32 riempimento = 0;
    int spessore = 1;

    // The line the scenario runner and the tests print: "circle X Y R aspect=A
    // outline=0xBBGGRR fill=0xBBGGRR|none width=W" or "line X1 Y1 X2 Y2 colour=0xBBGGRR
    // width=W", three decimals.
    QString descrizione() const;
    bool operator==(const ElementoDisegno&) const = default;
};

// The face colour of buttons, as a colour value.
constexpr quint32 kColoreFacciaPulsante = 0x8000000F;

class Disegno {
public:
    int DrawWidth = 1;
    int FillStyle = 1;
    quint32 FillColor = 0;

    // A circle, or with `aspetto` other than 1 an ellipse, in the current width and fill.
    void Circle(QPointF centro, double raggio, quint32 colore, double aspetto = 1.0);
    void Line(QPointF da, QPointF a, quint32 colore);
    // Every drawing goes; the state stays.
    void Cls()
    {
        elementi_.clear();
        ++cancellazioni_;
    }
    // Grows at every clear: a painter that composed the drawing so far knows it must start again.
    unsigned cancellazioni() const { return cancellazioni_; }

    const std::vector<ElementoDisegno>& elementi() const { return elementi_; }
    // One line per element, in drawing order.
    QString descrizione() const;

private:
    std::vector<ElementoDisegno> elementi_;
    unsigned cancellazioni_ = 0;
};

}  // namespace velk
