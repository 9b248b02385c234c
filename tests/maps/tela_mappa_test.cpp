#include <gtest/gtest.h>

#include <QImage>

#include "maps/cartine.h"
#include "maps/tela_mappa.h"

namespace velk {
namespace {

// A drawing keeps the canvas's state as it stood at each command.
TEST(TelaMappa, ElementiComeDisegnati)
{
    TelaMappa t;
    t.impostaImmagine(immagineCartina(Cartina::EuropaDefault));
    t.disegno().FillStyle = 0;
    t.disegno().FillColor = 0xFFFF;
    t.Circle({352.583333, 302.5}, 2, 0xFF0000);
    t.disegno().FillStyle = 1;
    t.disegno().DrawWidth = 2;
    t.Circle({370, 295}, 18, 255, 1.0 / 3);
    t.Line({0, 19}, {820, 19}, kColoreFacciaPulsante);
    EXPECT_EQ(t.descrizione(), QStringLiteral("circle 352.583 302.500 2.000 aspect=1.000 outline=0xFF0000 fill=0x00FFFF width=1\n"
                                              "circle 370.000 295.000 18.000 aspect=0.333 outline=0x0000FF fill=none width=2\n"
                                              "line 0.000 19.000 820.000 19.000 colour=0x8000000F width=2"));
    t.Cls();
    EXPECT_TRUE(t.disegno().elementi().empty());
    EXPECT_EQ(t.disegno().DrawWidth, 2);
    t.Circle({10, 10}, 2, 0);
    t.impostaImmagine(immagineCartina(Cartina::Mondo));
    EXPECT_TRUE(t.disegno().elementi().empty());
}

// Painted at 1:1 over the picture, without antialiasing: a filled disc has its fill colour
// at its centre and the picture shows around it; an ellipse below an aspect of 1 is wider
// than tall. A clear takes the drawing away and leaves the picture.
TEST(TelaMappa, Pittura)
{
    TelaMappa t;
    t.resize(805, 521);
    const QImage carta = immagineCartina(Cartina::EuropaDefault);
    t.impostaImmagine(carta);
    t.disegno().FillStyle = 0;
    t.disegno().FillColor = 0xFF;  // red
    t.Circle({100, 100}, 4, 0xFF0000);
    t.disegno().FillStyle = 1;
    t.Circle({400, 300}, 18, 0x00FF00, 1.0 / 3);
    t.Line({600, 50}, {700, 50}, 0xFF0000);
    QImage im = t.comeMostrata().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(im.pixel(100, 100), qRgb(255, 0, 0));
    EXPECT_EQ(im.pixel(96, 100), qRgb(0, 0, 255));  // the outline
    EXPECT_EQ(im.pixel(110, 100), carta.pixel(110, 100));
    EXPECT_EQ(im.pixel(382, 300), qRgb(0, 255, 0));
    EXPECT_EQ(im.pixel(400, 294), qRgb(0, 255, 0));
    EXPECT_EQ(im.pixel(400, 288), carta.pixel(400, 288));
    EXPECT_EQ(im.pixel(650, 50), qRgb(0, 0, 255));
    // Beyond the picture, inside the canvas: the canvas's own ground.
    EXPECT_EQ(im.size(), QSize(805, 521));

    t.Cls();
    im = t.comeMostrata().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(im.pixel(100, 100), carta.pixel(100, 100));
    EXPECT_EQ(im.pixel(650, 50), carta.pixel(650, 50));

    // Drawn again after the clear, before any paint: only the new drawing shows.
    t.Circle({200, 200}, 3, 0);
    t.Cls();
    t.disegno().FillStyle = 0;
    t.disegno().FillColor = 0xFFFF;
    t.Circle({300, 300}, 3, 0);
    t.Circle({310, 300}, 3, 0);
    im = t.comeMostrata().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(im.pixel(200, 200), carta.pixel(200, 200));
    EXPECT_EQ(im.pixel(300, 300), qRgb(255, 255, 0));
}

// AutoSize: the canvas takes each picture's size.
TEST(TelaMappa, AutoSize)
{
    TelaMappa t;
    t.resize(10, 10);
    t.impostaAutoSize(true);
    t.impostaImmagine(immagineCartina(Cartina::Svizzera));
    EXPECT_EQ(t.size(), QSize(982, 655));
}

}  // namespace
}  // namespace velk
