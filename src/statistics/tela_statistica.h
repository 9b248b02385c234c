#pragma once
// The picture box of the statistics window's graphic view: a picture shown from its top-left
// corner, what has been drawn over it, and whether the box takes the size of each picture.

#include <QImage>
#include <QWidget>

namespace velk {

class TelaStatistica : public QWidget {
    Q_OBJECT
public:
    explicit TelaStatistica(QWidget* genitore = nullptr);

    // The picture; what was drawn goes with the old one.
    void impostaImmagine(const QImage& immagine);
    const QImage& immagine() const { return immagine_; }
    // The box takes the size of each picture it is given from now on.
    void impostaAutoSize(bool s);
    bool autoSize() const { return auto_size_; }
    // Clears what was drawn; the picture stays.
    void Cls();
    // The picture with what was drawn and the labels lying on it, as the box shows it.
    QImage comeMostrata();

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QImage immagine_;
    bool auto_size_ = false;
};

// The pictures the statistics window carries: the default one and those of Maps 1 to 7, at
// their sizes (820 x 514, Map 4 820 x 611, Map 5 820 x 513, Map 6 820 x 524, Map 7 762 x 495).
QImage immagineStatistica(int mappa);  // 0: the default picture
constexpr int kMappaSvizzera = 4;

}  // namespace velk
