/*
 * A container that scrolls only vertically, holding its frames in a box layout on an inner widget.
 * The area filters events from the inner widget and from each frame added with aggiungi. When a
 * frame is shown or hidden, the area hides itself if no frame is visible and shows itself
 * otherwise. A layout request from the inner widget makes it publish new size hints to the
 * enclosing layout.
 */
#include "programma/area_scorrevole.h"

#include <QBoxLayout>
#include <QEvent>
#include <QScrollBar>
#include <QStyle>

namespace velk {

AreaScorrevole::AreaScorrevole(Qt::Orientation disposizione, QWidget* genitore)
    : QScrollArea(genitore), contenuto_(new QWidget)
{
    layout_ = new QBoxLayout(disposizione == Qt::Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom,
                             contenuto_);
    layout_->setContentsMargins(0, 0, 0, 0);
    setFrameShape(QFrame::NoFrame);
    // The inner widget is stretched to the viewport width, so with the horizontal bar off the
    // frames never scroll sideways.
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setWidget(contenuto_);
    // This filter lets the inner widget's LayoutRequest reach eventFilter.
    contenuto_->installEventFilter(this);
    // With no frames yet, una is false, so the area stays hidden until a visible frame is added.
    seguiCornici();
}

void AreaScorrevole::aggiungi(QWidget* cornice, int quota)
{
    layout_->addWidget(cornice, quota);
    cornici_.push_back(cornice);
    cornice->installEventFilter(this);
    seguiCornici();
}

void AreaScorrevole::aggiungiSpazio()
{
    layout_->addStretch();
}

QSize AreaScorrevole::sizeHint() const
{
    const int barra = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const QSize s = contenuto_->sizeHint().expandedTo(contenuto_->minimumSizeHint());
    // Width reserves room for the vertical bar: content 300 wide, bar 16, no frame gives 316.
    return {s.width() + barra + 2 * frameWidth(), s.height() + 2 * frameWidth()};
}

QSize AreaScorrevole::minimumSizeHint() const
{
    // The whole width of the frames, beside the scroll bar; in height a little of them.
    const int barra = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const QSize s = contenuto_->minimumSizeHint();
    // Minimum height is capped at four text lines: frames needing 500 pixels with a 15-pixel line
    // give 60, and the rest scrolls.
    return {s.width() + barra + 2 * frameWidth(), std::min(s.height(), 4 * fontMetrics().height())};
}

bool AreaScorrevole::eventFilter(QObject* o, QEvent* e)
{
    switch (e->type()) {
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
        // Only a frame's own show or hide counts, not the inner widget's.
        if (o != contenuto_) seguiCornici();
        break;
    case QEvent::LayoutRequest:
        // The frames' needs changed: the window's layout asks again.
        if (o == contenuto_) updateGeometry();
        break;
    default:
        break;
    }
    return QScrollArea::eventFilter(o, e);
}

void AreaScorrevole::seguiCornici()
{
    bool una = false;
    for (QWidget* c : cornici_) una = una || !c->isHidden();
    // Returns early when visibility already matches, sparing a needless setVisible.
    if (isHidden() == !una) return;
    setVisible(una);
}

}  // namespace velk
