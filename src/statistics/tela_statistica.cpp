/*
 * A widget paints a stored picture from its top-left corner over its auto-filled background, and
 * can resize itself to each new picture. immagineStatistica supplies plain coloured pictures of
 * the sizes the statistics maps use.
 */
#include "statistics/tela_statistica.h"

#include <QPainter>

namespace velk {

TelaStatistica::TelaStatistica(QWidget* genitore) : QWidget(genitore)
{
    setAutoFillBackground(true);
}

void TelaStatistica::impostaImmagine(const QImage& immagine)
{
    immagine_ = immagine;
    if (auto_size_ && !immagine_.isNull()) resize(immagine_.size());
    update();
}

void TelaStatistica::impostaAutoSize(bool s)
{
    auto_size_ = s;
    if (auto_size_ && !immagine_.isNull()) resize(immagine_.size());
}

void TelaStatistica::Cls()
{
    // Only a repaint is scheduled, and paintEvent draws nothing but the stored picture.
    update();
}

QImage TelaStatistica::comeMostrata()
{
    // grab renders the widget together with its child widgets, so labels placed on it appear in
    // the image.
    return grab().toImage();
}

void TelaStatistica::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!immagine_.isNull()) p.drawImage(0, 0, immagine_);
}

QImage immagineStatistica(int mappa)
{
    struct Misura {
        int l, a;
        QRgb colore;
    };
    static const Misura misure[] = {{820, 514, 0xffd8ecd0}, {820, 514, 0xffdde8f4}, {820, 514, 0xffe8e0f0},
                                    {820, 514, 0xfff0e8d8}, {820, 611, 0xffe0f0e0}, {820, 513, 0xffe4ecf8},
                                    {820, 524, 0xfff4ece0}, {762, 495, 0xffe8f4f4}};
    // An index outside 0-7 is clamped, so 9 gives the Map 7 picture and -1 the default one.
    const Misura& m = misure[std::clamp(mappa, 0, 7)];
    QImage i(m.l, m.a, QImage::Format_RGB32);
    i.fill(m.colore);
    return i;
}

}  // namespace velk
