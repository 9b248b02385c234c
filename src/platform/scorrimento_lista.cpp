#include "platform/scorrimento_lista.h"

#include <QFontMetrics>
#include <QListWidget>
#include <QScrollBar>
#include <QStyle>

namespace velk {

namespace {

// The widest a list asks its window to be: every window must fit a screen 1536 pixels wide,
// frames and margins around the list included. An entry wider than that (a damaged file's
// line can be hundreds of thousands of characters) is scrolled to; were the list to ask for
// its whole width, its window would grow with it, and painting a window millions of pixels
// wide takes minutes.
constexpr int kLarghezzaMassimaLista = 1440;

}  // namespace

int estensioneOrizzontale(int piuLarga, int larghezzaBox)
{
    return piuLarga <= larghezzaBox ? 0 : piuLarga + 12;
}

void adatta_scorrimento_lista(QAbstractItemView* lista, const QStringList& righe)
{
    if (!lista) return;
    const QFontMetrics fm(lista->font());
    int piuLarga = 0;
    for (const QString& r : righe) piuLarga = std::max(piuLarga, fm.horizontalAdvance(r));
    const int estensione = estensioneOrizzontale(piuLarga, lista->viewport()->width());
    lista->setProperty("estensioneOrizzontale", estensione);
    lista->setHorizontalScrollBarPolicy(estensione == 0 ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    if (estensione > 0) {
        // The view sizes its range from the items; the 12 pixels of margin come on top.
        lista->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
        QScrollBar* sb = lista->horizontalScrollBar();
        sb->setRange(0, std::max(0, estensione - lista->viewport()->width()));
    }
}

int larghezzaListaPer(const QAbstractItemView* lista, const QString& testo)
{
    // The entry's inner margins, the box's frame and the vertical scroll bar beside the entries.
    constexpr int kMarginiVoce = 8;
    return QFontMetrics(lista->font()).horizontalAdvance(testo) + kMarginiVoce + 2 * lista->frameWidth() +
           lista->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, lista);
}

void altezzaPerRighe(QAbstractItemView* lista, int righe)
{
    // A row is one line of the list's font with the entry's inner margins; under the rows, the
    // horizontal scroll bar where the list may have one.
    constexpr int kMarginiVoce = 2;
    const int riga = QFontMetrics(lista->font()).height() + kMarginiVoce;
    const int barra = lista->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff
                          ? 0
                          : lista->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, lista);
    lista->setMinimumHeight(righe * riga + 2 * lista->frameWidth() + barra);
}

void larghezzaSecondoVoci(QAbstractItemView* lista, const QString& campione)
{
    if (!lista || !lista->model()) return;
    const auto misura = [lista, campione] {
        const QAbstractItemModel* m = lista->model();
        const QFontMetrics fm(lista->font());
        QString piuLarga = campione;
        int larghezza = fm.horizontalAdvance(campione);
        for (int i = 0; i < m->rowCount(); ++i) {
            const QString t = m->index(i, 0).data().toString();
            if (const int w = fm.horizontalAdvance(t); w > larghezza) larghezza = w, piuLarga = t;
        }
        lista->setMinimumWidth(std::min(larghezzaListaPer(lista, piuLarga), kLarghezzaMassimaLista));
    };
    // Entries added one by one are measured once, when the program next waits for the user.
    const auto inAttesa = [lista, misura] {
        if (lista->property("velkMisuraInAttesa").toBool()) return;
        lista->setProperty("velkMisuraInAttesa", true);
        QMetaObject::invokeMethod(
            lista,
            [lista, misura] {
                lista->setProperty("velkMisuraInAttesa", false);
                misura();
            },
            Qt::QueuedConnection);
    };
    QAbstractItemModel* m = lista->model();
    QObject::connect(m, &QAbstractItemModel::rowsInserted, lista, inAttesa);
    QObject::connect(m, &QAbstractItemModel::rowsRemoved, lista, inAttesa);
    QObject::connect(m, &QAbstractItemModel::modelReset, lista, inAttesa);
    QObject::connect(m, &QAbstractItemModel::dataChanged, lista, inAttesa);
    QObject::connect(m, &QAbstractItemModel::layoutChanged, lista, inAttesa);
    misura();
}

void adatta_scorrimento_lista(QListWidget* lista)
{
    if (!lista) return;
    QStringList righe;
    for (int i = 0; i < lista->count(); ++i) righe << lista->item(i)->text();
    adatta_scorrimento_lista(static_cast<QAbstractItemView*>(lista), righe);
}

}  // namespace velk
