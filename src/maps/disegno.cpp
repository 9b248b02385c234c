/*
 * Records circles and lines as plain elements, each one using the width, fill style and fill
 * colour in force when it was drawn. It also renders each element, or the whole drawing, as text
 * lines.
 */
#include "maps/disegno.h"

namespace velk {

namespace {

QString numero(double v)
{
    return QString::number(v, 'f', 3);
}

QString esadecimale(quint32 c)
{
    // Zero-pads to six upper-case hex digits. For example, 0xFF gives "0x0000FF", while 0x8000000F
    // already has more digits and stays "0x8000000F".
    return QStringLiteral("0x") + QString::number(c, 16).rightJustified(6, QLatin1Char('0')).toUpper();
}

}  // namespace

QString ElementoDisegno::descrizione() const
{
    if (tipo == Tipo::Linea)
        return QStringLiteral("line %1 %2 %3 %4 colour=%5 width=%6")
            .arg(numero(a.x()), numero(a.y()), numero(b.x()), numero(b.y()), esadecimale(colore))
            .arg(spessore);
    return QStringLiteral("circle %1 %2 %3 aspect=%4 outline=%5 fill=%6 width=%7")
        .arg(numero(a.x()), numero(a.y()), numero(raggio), numero(aspetto), esadecimale(colore),
             pieno ? esadecimale(riempimento) : QStringLiteral("none"))
        .arg(spessore);
}

void Disegno::Circle(QPointF centro, double raggio, quint32 colore, double aspetto)
{
    ElementoDisegno e;
    e.tipo = ElementoDisegno::Tipo::Cerchio;
    e.a = centro;
    e.raggio = raggio;
    e.aspetto = aspetto;
    e.colore = colore;
    // FillStyle 0 means solid, so only then is the circle marked filled, although the fill colour
    // is stored either way.
    e.pieno = FillStyle == 0;
    e.riempimento = FillColor;
    e.spessore = DrawWidth;
    elementi_.push_back(e);
}

void Disegno::Line(QPointF da, QPointF a, quint32 colore)
{
    ElementoDisegno e;
    e.tipo = ElementoDisegno::Tipo::Linea;
    e.a = da;
    e.b = a;
    e.colore = colore;
    e.spessore = DrawWidth;
    elementi_.push_back(e);
}

QString Disegno::descrizione() const
{
    QString out;
    for (const ElementoDisegno& e : elementi_) {
        // A newline goes between elements but not after the last one, so an empty drawing gives an
        // empty string.
        if (!out.isEmpty()) out += QLatin1Char('\n');
        out += e.descrizione();
    }
    return out;
}

}  // namespace velk
