#pragma once
// The map canvas (a picture box `Picture1`): a picture shown at 1:1 from the top-left corner,
// and over it what has been drawn since the last clear. Labels over the map are its child
// widgets and use the same pixels. A new picture drops the drawing; `Cls` clears the drawing
// and keeps the picture. Drawings are painted without antialiasing, as the pixels of the
// original were set; what lies beyond the picture or the canvas is simply not seen.
//
// Drawing commands append to the plain drawing (`disegno()`); the canvas paints what was
// added since its last paint once the event loop comes round, so a drawing of thousands of
// circles repaints once.

#include <QColor>
#include <QImage>
#include <QWidget>

#include "maps/disegno.h"

namespace velk {

// The colour a value 0x00BBGGRR stands for; a system colour (top bit set) resolved in
// `palette` by its index (coloreDiSistema).
QColor coloreVb(quint32 colore, const QPalette& palette);
QColor coloreVb(quint32 colore);

class TelaMappa : public QWidget {
    Q_OBJECT
public:
    explicit TelaMappa(QWidget* genitore = nullptr);

    // The picture; the drawing goes with the old one.
    void impostaImmagine(const QImage& immagine);
    const QImage& immagine() const { return immagine_; }
    // AutoSize: the canvas takes the size of each picture it is given.
    void impostaAutoSize(bool s);

    // The drawing layer and its state (line width, fill style and colour).
    Disegno& disegno() { return disegno_; }
    const Disegno& disegno() const { return disegno_; }
    void Circle(QPointF centro, double raggio, quint32 colore, double aspetto = 1.0);
    void Line(QPointF da, QPointF a, quint32 colore);
    void Cls();
    // To be called after drawing straight into `disegno()`.
    void aggiorna();

    // The items in drawing order, one line each (what `print` of the scenario runner shows).
    QString descrizione() const { return disegno_.descrizione(); }
    // The canvas as it shows: picture, drawing and the labels lying on it.
    QImage comeMostrata();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    // Brings the composed picture up to the drawing: the new items only, or everything
    // again after a clear, a new picture or a new size.
    void componi();

    QImage immagine_;
    Disegno disegno_;
    QImage composta_;
    size_t disegnati_ = 0;
    unsigned cancellazioni_ = 0;
    bool da_rifare_ = true;
    bool auto_size_ = false;
};

}  // namespace velk
