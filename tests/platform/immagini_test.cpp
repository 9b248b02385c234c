#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "platform/files.h"
#include "platform/immagini.h"
#include "testutil.h"

using namespace velk;
using velk::test::CartellaTemporanea;

namespace {

// A window with a menu bar over a green client area.
struct FinestraDiProva {
    QMainWindow w;
    QLabel* area = new QLabel;
    FinestraDiProva()
    {
        w.menuBar()->addMenu(QStringLiteral("&Testo"));
        area->setAutoFillBackground(true);
        QPalette p = area->palette();
        p.setColor(QPalette::Window, QColor(0, 200, 0));
        area->setPalette(p);
        w.setCentralWidget(area);
        w.resize(320, 210);
        w.show();
    }
};

}  // namespace

// The whole window comes with its menu bar at the window's size; the client area is what
// lies below the menu bar. Saved as .bmp, each reads back with its size.
TEST(CatturaFinestra, FinestraEAreaClientInBitmap)
{
    FinestraDiProva f;
    const int barra = f.w.menuBar()->height();
    ASSERT_GT(barra, 0);

    const QImage tutta = catturaFinestra(&f.w);
    ASSERT_EQ(tutta.size(), f.w.size());
    const QImage client = catturaAreaClient(&f.w);
    ASSERT_EQ(client.size(), QSize(320, 210 - barra));
    EXPECT_EQ(client.pixelColor(5, 5), QColor(0, 200, 0));
    EXPECT_EQ(tutta.pixelColor(5, barra + 5), QColor(0, 200, 0));
    EXPECT_NE(tutta.pixelColor(5, barra / 2), QColor(0, 200, 0));

    CartellaTemporanea tmp;
    for (const auto& [nome, immagine] : {std::pair{QStringLiteral("finestra.bmp"), tutta},
                                         std::pair{QStringLiteral("client.bmp"), client}}) {
        const QString percorso = tmp(nome);
        ASSERT_EQ(salvaBitmap(immagine, percorso), QString());
        QByteArray bytes;
        ASSERT_EQ(leggiByte(percorso, bytes), err::nessuno);
        EXPECT_TRUE(bytes.startsWith("BM"));
        const QImage letta(percorso, "BMP");
        EXPECT_EQ(letta.size(), immagine.size());
        EXPECT_EQ(letta.pixelColor(5, letta.height() - 5), QColor(0, 200, 0));
    }
}

// A window without a menu bar is its own client area; a window of no size gives no picture.
TEST(CatturaFinestra, SenzaBarraESenzaMisura)
{
    QWidget w;
    w.resize(200, 100);
    new QVBoxLayout(&w);
    w.show();
    EXPECT_EQ(catturaAreaClient(&w).size(), QSize(200, 100));
    EXPECT_EQ(catturaFinestra(&w).size(), QSize(200, 100));

    QWidget vuota;
    vuota.resize(0, 0);
    EXPECT_TRUE(catturaFinestra(&vuota).isNull());
    EXPECT_TRUE(catturaAreaClient(&vuota).isNull());
    EXPECT_TRUE(catturaFinestra(nullptr).isNull());
}

// No picture, a folder that is not there, a read-only file: a sentence that says so, and
// the file that was there stays as it was.
TEST(SalvaBitmap, ErroriRiferiti)
{
    CartellaTemporanea tmp;
    QImage img(10, 10, QImage::Format_RGB32);
    img.fill(Qt::red);

    EXPECT_EQ(salvaBitmap(QImage(), tmp(QStringLiteral("a.bmp"))), QStringLiteral(" Non c'è nessuna immagine da salvare."));
    EXPECT_EQ(salvaBitmap(QImage(0, 5, QImage::Format_RGB32), tmp(QStringLiteral("a.bmp"))),
              QStringLiteral(" Non c'è nessuna immagine da salvare."));
    EXPECT_FALSE(QFile::exists(tmp(QStringLiteral("a.bmp"))));

    const QString senzaCartella = tmp(QStringLiteral("manca/a.bmp"));
    const QString e1 = salvaBitmap(img, senzaCartella);
    EXPECT_TRUE(e1.startsWith(QStringLiteral(" Non è stato possibile scrivere l'immagine:\r ") + senzaCartella)) << e1.toStdString();

    tmp.scrivi(QStringLiteral("protetto.bmp"), {QStringLiteral("vecchio")});
    ASSERT_EQ(impostaSolaLettura(tmp(QStringLiteral("protetto.bmp")), true), err::nessuno);
    const QString e2 = salvaBitmap(img, tmp(QStringLiteral("protetto.bmp")));
    EXPECT_TRUE(e2.contains(QStringLiteral("(errore 70"))) << e2.toStdString();
    EXPECT_EQ(tmp.leggi(QStringLiteral("protetto.bmp")), QStringList{QStringLiteral("vecchio")});
}

TEST(SalvaBitmap, EstensionePredefinita)
{
    const std::pair<QString, QString> casi[] = {
        {QStringLiteral("/a/mappa"), QStringLiteral("/a/mappa.bmp")},
        {QStringLiteral("/a/mappa.bmp"), QStringLiteral("/a/mappa.bmp")},
        {QStringLiteral("/a/mappa.BMP"), QStringLiteral("/a/mappa.BMP")},
        {QStringLiteral("/a.b/mappa"), QStringLiteral("/a.b/mappa.bmp")},
        {QStringLiteral("/a/mappa.png"), QStringLiteral("/a/mappa.png")},
        {QString(), QString()},
    };
    for (const auto& [dato, atteso] : casi) EXPECT_EQ(nomeFileBitmap(dato), atteso) << dato.toStdString();
}
