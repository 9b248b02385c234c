#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "platform/files.h"
#include "platform/stampa.h"
#include "strumenti_esterni.h"
#include "testutil.h"

using namespace velk;
using velk::test::CartellaStampe;
using velk::test::CartellaTemporanea;

namespace {

bool strumentiPdf()
{
    return test::programmaPresente(QStringLiteral("pdftoppm")) && test::programmaPresente(QStringLiteral("pdftotext")) &&
           test::programmaPresente(QStringLiteral("pdfinfo"));
}

// A picture of w × h pixels, red with its right quarter blue, so that a page shows where
// the picture ends on each side.
QImage rossoEBlu(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(QColor(255, 0, 0));
    QPainter p(&img);
    p.fillRect(QRect(w * 3 / 4, 0, w - w * 3 / 4, h), QColor(0, 0, 255));
    return img;
}

// VELK_WORKBOOKS_OUT keeps the printed files for a person to look at.
void conserva(const QString& pdf, const QString& nome)
{
    const QString cartella = test::cartellaDaConservare();
    if (!cartella.isEmpty()) {
        QFile::remove(cartella + QLatin1Char('/') + nome);
        QFile::copy(pdf, cartella + QLatin1Char('/') + nome);
    }
}

enum class Tinta { Bianco, Rosso, Blu, Altro };
Tinta tinta(const QImage& pagina, double xMm, double yMm, int dpi)
{
    const QColor c = pagina.pixelColor(int(xMm / 25.4 * dpi), int(yMm / 25.4 * dpi));
    if (c.red() > 220 && c.green() > 220 && c.blue() > 220) return Tinta::Bianco;
    if (c.red() > 200 && c.green() < 60 && c.blue() < 60) return Tinta::Rosso;
    if (c.blue() > 200 && c.red() < 60 && c.green() < 60) return Tinta::Blu;
    return Tinta::Altro;
}

}  // namespace

// The page-fit rule: upright when at least as tall as wide; the full printable width when
// the picture is relatively wider than the area (equal ratios included), else the height.
TEST(AdattamentoPagina, OrientamentoEMisura)
{
    struct Caso {
        QSizeF immagine, stampabile, attesa;
        Orientamento orientamento;
    };
    const Caso casi[] = {
        // The second map window's client area on a landscape A4 less 5 mm margins.
        {{1018, 554}, {287, 200}, {287, 287.0 / (1018.0 / 554.0)}, Orientamento::Orizzontale},
        {{800, 400}, {287, 200}, {287, 143.5}, Orientamento::Orizzontale},
        {{500, 500}, {200, 287}, {200, 200}, Orientamento::Verticale},
        {{300, 600}, {200, 287}, {143.5, 287}, Orientamento::Verticale},
        {{287, 200}, {287, 200}, {287, 200}, Orientamento::Orizzontale},  // equal ratios: both sides fill
        {{1000, 100}, {200, 287}, {200, 20}, Orientamento::Orizzontale},
    };
    for (const Caso& c : casi) {
        const QSizeF m = adattaInPagina(c.immagine, c.stampabile);
        EXPECT_NEAR(m.width(), c.attesa.width(), 1e-9) << c.immagine.width() << "x" << c.immagine.height();
        EXPECT_NEAR(m.height(), c.attesa.height(), 1e-9) << c.immagine.width() << "x" << c.immagine.height();
        EXPECT_EQ(orientamentoPer(c.immagine), c.orientamento) << c.immagine.width() << "x" << c.immagine.height();
    }
    EXPECT_TRUE(adattaInPagina({0, 100}, {200, 287}).isEmpty());
    EXPECT_TRUE(adattaInPagina({100, 0}, {200, 287}).isEmpty());
    EXPECT_TRUE(adattaInPagina({100, 100}, {200, 0}).isEmpty());
}

TEST(Stampanti, UnaSolaStampantePdfPredefinita)
{
    EXPECT_EQ(elencoStampanti(), QStringList{QStringLiteral("VELK PDF")});
    EXPECT_EQ(stampantePredefinita(), QStringLiteral("VELK PDF"));
}

// A picture twice as wide as tall: one landscape A4 page, the picture from the top left
// corner of the printable area across its whole width and half as high; a tall picture
// then: the next numbered file, one upright page filled to the printable height.
TEST(StampaImmagine, PaginaAdattataEFileNumerati)
{
    if (!strumentiPdf()) GTEST_SKIP() << "poppler-utils missing";
    CartellaTemporanea tmp;
    const CartellaStampe pdf(tmp(QStringLiteral("pdf")));

    const EsitoStampa e = stampaImmagine(tmp(QStringLiteral("prog")), rossoEBlu(400, 200), QStringLiteral("prova"));
    ASSERT_TRUE(e.riuscita()) << e.errore.toStdString();
    EXPECT_EQ(e.destinazione, tmp(QStringLiteral("pdf/stampa_0001.pdf")));
    ASSERT_EQ(test::paginePdf(e.destinazione), 1);
    conserva(e.destinazione, QStringLiteral("stampa-immagine-larga.pdf"));
    constexpr int dpi = 72;
    const QImage pagina = test::paginaPdf(e.destinazione, 1, dpi);
    ASSERT_FALSE(pagina.isNull());
    EXPECT_NEAR(pagina.width(), 297.0 / 25.4 * dpi, 2);  // landscape A4
    EXPECT_NEAR(pagina.height(), 210.0 / 25.4 * dpi, 2);
    // Printable area: 5 mm in from each edge, 287 × 200 mm; the picture 287 × 143.5 mm.
    EXPECT_EQ(tinta(pagina, 3, 20, dpi), Tinta::Bianco);      // left margin
    EXPECT_EQ(tinta(pagina, 6.5, 6.5, dpi), Tinta::Rosso);    // top left corner
    EXPECT_EQ(tinta(pagina, 6.5, 147, dpi), Tinta::Rosso);    // bottom left corner
    EXPECT_EQ(tinta(pagina, 6.5, 151, dpi), Tinta::Bianco);   // below the picture
    EXPECT_EQ(tinta(pagina, 218, 70, dpi), Tinta::Rosso);     // 3/4 of 287 mm from 5 mm is 220 mm
    EXPECT_EQ(tinta(pagina, 223, 70, dpi), Tinta::Blu);
    EXPECT_EQ(tinta(pagina, 290.5, 147, dpi), Tinta::Blu);    // bottom right corner
    EXPECT_EQ(tinta(pagina, 294, 70, dpi), Tinta::Bianco);    // right margin

    const EsitoStampa alta = stampaImmagine(tmp(QStringLiteral("prog")), rossoEBlu(100, 300));
    ASSERT_TRUE(alta.riuscita()) << alta.errore.toStdString();
    EXPECT_EQ(alta.destinazione, tmp(QStringLiteral("pdf/stampa_0002.pdf")));
    conserva(alta.destinazione, QStringLiteral("stampa-immagine-alta.pdf"));
    const QImage upright = test::paginaPdf(alta.destinazione, 1, dpi);
    EXPECT_NEAR(upright.width(), 210.0 / 25.4 * dpi, 2);
    EXPECT_NEAR(upright.height(), 297.0 / 25.4 * dpi, 2);
    // 287 mm high, so 287 / 3 = 95.7 mm wide.
    EXPECT_EQ(tinta(upright, 6.5, 290, dpi), Tinta::Rosso);
    EXPECT_EQ(tinta(upright, 98, 150, dpi), Tinta::Blu);
    EXPECT_EQ(tinta(upright, 103, 150, dpi), Tinta::Bianco);
}

// Lines in a fixed-pitch font: the heading in 12 points, the rest in 10, in order, a full
// page going on to the next one; "courier New" is drawn with Liberation Mono.
TEST(StampaTesto, RigheInCarattereFisso)
{
    if (!strumentiPdf() || !test::programmaPresente(QStringLiteral("pdffonts"))) GTEST_SKIP() << "poppler-utils missing";
    CartellaTemporanea tmp;
    const CartellaStampe pdf(tmp(QStringLiteral("pdf")));

    LavoroStampa lavoro(tmp(QStringLiteral("prog")), QStringLiteral("Log"));
    lavoro.impostaCarattere(QStringLiteral("courier New"), 12);
    lavoro.stampaRiga(QStringLiteral("Log ricostruito di HB9XYZ"));
    lavoro.stampaRiga(QString(65, QLatin1Char('-')));
    lavoro.impostaCarattere(QStringLiteral("courier New"), 10);
    QStringList attese;
    for (int i = 1; i <= 120; ++i) {
        attese << QStringLiteral("%1 riga del log").arg(i, 3, 10, QLatin1Char('0'));
        lavoro.stampaRiga(attese.back());
    }
    const EsitoStampa e = lavoro.termina();
    ASSERT_TRUE(e.riuscita()) << e.errore.toStdString();
    conserva(e.destinazione, QStringLiteral("stampa-testo.pdf"));
    EXPECT_EQ(test::paginePdf(e.destinazione), 2);  // about 70 lines of 10 points fit on A4
    const QString testo = test::testoPdf(e.destinazione);
    QStringList righe;
    for (const QString& r : testo.split(QRegularExpression(QStringLiteral("[\n\f]")), Qt::SkipEmptyParts))
        if (!r.trimmed().isEmpty()) righe << r.trimmed();
    ASSERT_EQ(righe.size(), 122);
    EXPECT_EQ(righe[0], QStringLiteral("Log ricostruito di HB9XYZ"));
    EXPECT_EQ(righe[1], QString(65, QLatin1Char('-')));
    EXPECT_EQ(righe.mid(2), attese);
    const QString caratteri = test::esegui(QStringLiteral("pdffonts"), {e.destinazione});
    EXPECT_TRUE(caratteri.contains(QStringLiteral("LiberationMono"))) << caratteri.toStdString();
}

// Blanks keep their places: a column written after blanks stands where the blanks end.
TEST(StampaTesto, ColonneAllineate)
{
    if (!strumentiPdf()) GTEST_SKIP() << "poppler-utils missing";
    CartellaTemporanea tmp;
    const CartellaStampe pdf(tmp(QStringLiteral("pdf")));
    LavoroStampa lavoro(tmp(QStringLiteral("prog")));
    lavoro.impostaCarattere(QStringLiteral("courier New"), 10);
    lavoro.stampaRiga(QStringLiteral("  1      HB9AAA                HB9DDD"));
    lavoro.stampaRiga(QStringLiteral(" 12      HB9BB/P               HB9EE"));
    const EsitoStampa e = lavoro.termina();
    ASSERT_TRUE(e.riuscita()) << e.errore.toStdString();
    const QStringList righe = test::testoPdf(e.destinazione).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_GE(righe.size(), 2);
    EXPECT_EQ(righe[0].indexOf(QStringLiteral("HB9DDD")) - righe[0].indexOf(QStringLiteral("HB9AAA")),
              righe[1].indexOf(QStringLiteral("HB9EE")) - righe[1].indexOf(QStringLiteral("HB9BB/P")));
}

// A job that cannot go out says why and writes nothing: a picture without pixels, a print
// folder that is a file. A job with nothing drawn sends nothing.
TEST(StampaImmagine, ErroriRiferiti)
{
    CartellaTemporanea tmp;
    {
        const CartellaStampe pdf(tmp(QStringLiteral("pdf")));
        for (const QImage& vuota : {QImage(), QImage(0, 10, QImage::Format_RGB32), QImage(10, 0, QImage::Format_RGB32)}) {
            const EsitoStampa e = stampaImmagine(tmp(QStringLiteral("prog")), vuota);
            EXPECT_FALSE(e.riuscita());
            EXPECT_EQ(e.errore, QStringLiteral(" Non c'è nessuna immagine da stampare."));
        }
        EXPECT_FALSE(QDir(tmp(QStringLiteral("pdf"))).exists());

        LavoroStampa niente(tmp(QStringLiteral("prog")));
        niente.impostaCarattere(QStringLiteral("courier New"), 10);
        const EsitoStampa e = niente.termina();
        EXPECT_TRUE(e.riuscita());
        EXPECT_TRUE(e.destinazione.isEmpty());
    }
    {
        tmp.scrivi(QStringLiteral("un file"), {QStringLiteral("x")});
        const CartellaStampe pdf(tmp(QStringLiteral("un file")));
        const EsitoStampa e = stampaImmagine(tmp(QStringLiteral("prog")), rossoEBlu(20, 10));
        EXPECT_FALSE(e.riuscita());
        EXPECT_TRUE(e.errore.contains(tmp(QStringLiteral("un file")))) << e.errore.toStdString();
    }
}

// With no printer and no folder named, a job goes to the folder "Stampe" of the program
// folder.
TEST(StampaImmagine, SenzaStampanteNellaCartellaDelProgramma)
{
    if (!stampanteDiSistema().isEmpty()) GTEST_SKIP() << "this machine has a printer";
    CartellaTemporanea tmp;
    const CartellaStampe pdf{QString()};
    const EsitoStampa e = stampaImmagine(tmp(QStringLiteral("prog")), rossoEBlu(20, 10));
    ASSERT_TRUE(e.riuscita()) << e.errore.toStdString();
    EXPECT_EQ(e.destinazione, tmp(QStringLiteral("prog/Stampe/stampa_0001.pdf")));
    EXPECT_TRUE(QFile::exists(e.destinazione));
}
