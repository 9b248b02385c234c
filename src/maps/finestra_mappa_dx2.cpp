/*
 * Builds the second map window on ComandiMappa with its parameters and no map state of its own,
 * then fills the free column with a title, a legend picture and 14 boxes for the field counts of
 * the band overview. The legend draws the 14 names of kCampi in two columns of seven. Each box is
 * placed to the right of its name in the same cell grid, sharing kPasso and the 16-pixel offset
 * under the title. mostraConteggiPanoramica fills the title and the boxes when the base reports an
 * overview. The drawing commands pass false where the first window passes its Locator option.
 */
#include "maps/finestra_mappa_dx2.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>

#include "programma/contesto.h"
#include "programma/costruzione.h"

namespace velk {

namespace {

// kCampi and kCaselle pair by index: entry k of one names the box of entry k of the other, and
// that order decides where names and boxes land.
const char* const kCampi[14] = {"KP", "JP", "IP", "IO", "JO", "KO", "IN", "JN", "KN", "IM", "JM", "KM", "Altri", "Totali"};
const char* const kCaselle[14] = {"callKP", "callJP", "callIP", "callIO", "callJO", "callKO",    "callIN",
                                  "callJN", "callKN", "callIM", "callJM", "callKM", "altri_qso", "totali_qso"};
// Row height, in pixels, of the legend and the boxes.
constexpr int kPasso = 16;

ParametriFinestraMappa parametri()
{
    ParametriFinestraMappa p;
    p.finestra = MappaDx::Dx2;
    p.nome = FinestraMappaDx2::kNome;
    p.didascalia = QStringLiteral("R I V U R - VELK  mappe di modulo DX 2  -     contest ");
    p.didascalieMappe = {"Map 1", "Map 2", "map 3", "Map 4", "Map 5", "Map 6", "Map 7"};
    p.cartine = {Cartina::EuropaPolitica, Cartina::EuropaCampiRossi, Cartina::EuropaItalia, Cartina::Mondo,
                 Cartina::ItaliaNord,     Cartina::ItaliaPrefissi,   Cartina::EuropaOvest};
    p.cartinaIniziale = Cartina::EuropaDefault;
    p.bande = {"144", "432", "1296", "2320", "5760", "10 G", "24 G", "50", "4TV", "6PM"};
    p.didascaliaEsegui = QStringLiteral("no cls map");
    p.didascaliaListaPar = QStringLiteral("par");
    p.didascaliaListDX = QStringLiteral("dx");
    p.didascaliaPartecipanti = QStringLiteral("Partecip.");
    p.sfondoListaPar = QColor(128, 255, 128);
    // Shorter than the first window's 600, with no extra frame caption and graficaAttiva off.
    p.altezzaTela = 521;
    p.graficaAttiva = false;
    return p;
}

// The legend picture: the field names one under the other, as the boxes beside them.
// The field counts stand in two columns of seven under the lists, each box after its name.
constexpr int kRighe = 7;
constexpr int kLarghezzaNome = 30;

QPixmap legenda(const QFont& carattere, int larghezza)
{
    QPixmap p(larghezza, kPasso * kRighe);
    p.fill(Qt::white);
    QPainter g(&p);
    g.setFont(carattere);
    for (int k = 0; k < 14; ++k)
        g.drawText(QRect(2 + (k / kRighe) * (larghezza / 2), kPasso * (k % kRighe), kLarghezzaNome - 2, kPasso), Qt::AlignVCenter,
                   QLatin1String(kCampi[k]));
    return p;
}

}  // namespace

FinestraMappaDx2::FinestraMappaDx2(Contesto& ctx) : ComandiMappa(ctx, parametri(), nullptr)
{
    const QRect r = colonnaLibera();
    titolo = crea<QLabel>(Frame_grafica, QStringLiteral("titolo"));
    titolo->setGeometry(r.x(), r.y(), r.width(), 14);
    Picture9 = crea<QLabel>(Frame_grafica, QStringLiteral("Picture9"));
    Picture9->setGeometry(r.x(), r.y() + 16, r.width(), kPasso * kRighe);
    Picture9->setPixmap(legenda(Frame_grafica->font(), r.width()));
    const int mezza = r.width() / 2;
    for (int k = 0; k < 14; ++k) {
        caselleCampi[k] = crea<QLineEdit>(Frame_grafica, QLatin1String(kCaselle[k]));
        // Same cell grid as the legend, shifted 16 pixels down under the title. With a width of
        // 200, box 9 starts 131 pixels right of r.x and 48 down, and is 67 wide and 15 tall.
        caselleCampi[k]->setGeometry(r.x() + (k / kRighe) * mezza + kLarghezzaNome + 1, r.y() + 16 + kPasso * (k % kRighe),
                                     mezza - kLarghezzaNome - 3, kPasso - 1);
    }
    Form_Load();
}

void FinestraMappaDx2::Form_Load()
{
    carica();
}

void FinestraMappaDx2::leggi_opzioni_disegno_dx2()
{
    leggiOpzioniDisegno();
}

void FinestraMappaDx2::esegui_Click()
{
    panoramicaBanda();
}

void FinestraMappaDx2::Partecipanti_Click()
{
    partecipantiBanda();
}

void FinestraMappaDx2::mostraConteggiPanoramica(const std::optional<QString>& testo,
                                                const std::optional<ConteggioCampi>& conteggi)
{
    // Title and counts are optional independently; a missing one leaves its widgets as they were.
    if (testo) titolo->setText(*testo);
    if (!conteggi) return;
    // The boxes stand in the order of the fields grid, "Altri" before the total.
    const std::array<long long, 13> r = conteggi->righeGriglia();
    // Grid rows 0-11 fill the twelve field boxes, KP to KM, in order.
    for (size_t k = 0; k < 12; ++k) caselleCampi[k]->setText(QString::number(r[k]));
    caselleCampi[13]->setText(QString::number(r[12]));
}

void FinestraMappaDx2::Lista_partecipanti_Click()
{
    disegnaQsoStazione(false);
}

void FinestraMappaDx2::soloDX_Click()
{
    disegnaMiglioreDxStazione(false);
}

void FinestraMappaDx2::linea_etichetta_call()
{
    lineaEtichettaStazione();
}

}  // namespace velk
