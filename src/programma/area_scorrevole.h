#pragma once
// A band of frames that scrolls up and down inside its window, so that the window need not
// grow past the screen when many of its frames show at once.

#include <QScrollArea>
#include <vector>

class QBoxLayout;

namespace velk {

class AreaScorrevole : public QScrollArea {
public:
    // The frames stand side by side (Qt::Horizontal) or one under the other.
    explicit AreaScorrevole(Qt::Orientation disposizione, QWidget* genitore = nullptr);

    // A frame of the band, with its share of the spare room in the band's direction.
    void aggiungi(QWidget* cornice, int quota = 0);
    // Space after the frames, in the band's direction.
    void aggiungiSpazio();

    // As tall as its frames want and as wide as they need: never scrolled sideways.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // Shown while one of its frames is: a band of hidden frames takes no room.
    void seguiCornici();

    QWidget* contenuto_;
    QBoxLayout* layout_;
    std::vector<QWidget*> cornici_;
};

}  // namespace velk
