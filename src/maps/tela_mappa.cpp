/*
 * Shows a map picture at 1:1 with a drawing layer over it, through one composed image that is
 * built up a step at a time. The drawing calls pass straight to the `Disegno` and ask for a
 * repaint. `paintEvent` then calls `componi`, which rebuilds everything after a new picture, a new
 * size or a clear, and otherwise adds only the items appended since the last paint. It then copies
 * the exposed rectangle to the screen.
 */
#include "maps/tela_mappa.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <algorithm>

#include "programma/costruzione.h"

namespace velk {

QColor coloreVb(quint32 colore, const QPalette& palette)
{
    // With the top bit set, the low byte is a system colour index resolved in the palette;
    // otherwise red is the low byte, so 0x0000FF00 gives QColor(0, 255, 0).
    if (colore & 0x80000000u) return coloreDiSistema(int(colore & 0xFFu), palette);
    return QColor(int(colore & 0xFF), int((colore >> 8) & 0xFF), int((colore >> 16) & 0xFF));
}

QColor coloreVb(quint32 colore)
{
    return coloreVb(colore, QPalette());
}

TelaMappa::TelaMappa(QWidget* genitore) : QWidget(genitore)
{
    // What the composed picture covers is painted whole: nothing of the parent shows.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize TelaMappa::sizeHint() const
{
    return immagine_.isNull() ? QSize(100, 100) : immagine_.size();
}

void TelaMappa::impostaImmagine(const QImage& immagine)
{
    immagine_ = immagine;
    disegno_.Cls();
    // The old composed image holds the previous picture, so the next paint must rebuild it from
    // scratch.
    da_rifare_ = true;
    if (auto_size_ && !immagine_.isNull()) resize(immagine_.size());
    update();
}

void TelaMappa::impostaAutoSize(bool s)
{
    auto_size_ = s;
    if (auto_size_ && !immagine_.isNull()) resize(immagine_.size());
}

void TelaMappa::Circle(QPointF centro, double raggio, quint32 colore, double aspetto)
{
    disegno_.Circle(centro, raggio, colore, aspetto);
    update();
}

void TelaMappa::Line(QPointF da, QPointF a, quint32 colore)
{
    disegno_.Line(da, a, colore);
    update();
}

void TelaMappa::Cls()
{
    disegno_.Cls();
    update();
}

void TelaMappa::aggiorna()
{
    update();
}

void TelaMappa::resizeEvent(QResizeEvent* e)
{
    da_rifare_ = true;
    QWidget::resizeEvent(e);
}

void TelaMappa::componi()
{
    const auto& elementi = disegno_.elementi();
    // Comparing the clear counter also catches a `Cls` made directly on `disegno()`, which the
    // canvas itself never sees.
    if (disegno_.cancellazioni() != cancellazioni_) da_rifare_ = true;
    if (da_rifare_) {
        cancellazioni_ = disegno_.cancellazioni();
        // The image covers both the widget and the picture and is at least 1×1, so a zero-sized
        // canvas with no picture still gets a valid image; the button colour fills whatever the
        // picture leaves bare.
        const QSize s(std::max(width(), immagine_.width()), std::max(height(), immagine_.height()));
        composta_ = QImage(s.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
        composta_.fill(palette().color(QPalette::Button));
        if (!immagine_.isNull()) {
            QPainter p(&composta_);
            p.drawImage(0, 0, immagine_);
        }
        disegnati_ = 0;
        da_rifare_ = false;
    }
    // With no new items, the composed image is painted as it stands.
    if (disegnati_ == elementi.size()) return;
    QPainter p(&composta_);
    p.setRenderHint(QPainter::Antialiasing, false);
    const QPalette pal = palette();
    for (size_t i = disegnati_; i < elementi.size(); ++i) {
        const ElementoDisegno& e = elementi[i];
        QPen penna(coloreVb(e.colore, pal));
        // A width of 0 or less is still drawn one pixel wide.
        penna.setWidth(std::max(1, e.spessore));
        p.setPen(penna);
        if (e.tipo == ElementoDisegno::Tipo::Linea) {
            p.drawLine(e.a, e.b);
            continue;
        }
        p.setBrush(e.pieno ? QBrush(coloreVb(e.riempimento, pal)) : QBrush(Qt::NoBrush));
        // Below an aspect of 1 the radius is the horizontal semi-axis, above it the vertical.
        double rx = e.raggio;
        double ry = e.raggio;
        // With radius 10, aspect 0.5 gives rx 10 and ry 5, while aspect 2 gives rx 5 and ry 10.
        if (e.aspetto < 1.0) ry = e.raggio * e.aspetto;
        else if (e.aspetto > 1.0) rx = e.raggio / e.aspetto;
        p.drawEllipse(e.a, rx, ry);
    }
    // The next compose starts after the items counted here, so each item is drawn once per
    // rebuild.
    disegnati_ = elementi.size();
}

void TelaMappa::paintEvent(QPaintEvent* e)
{
    componi();
    QPainter p(this);
    p.drawImage(e->rect(), composta_, e->rect());
}

QImage TelaMappa::comeMostrata()
{
    return grab().toImage();
}

}  // namespace velk
