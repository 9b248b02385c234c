#include "platform/scorrimento_lista.h"

#include <QFontMetrics>
#include <QListWidget>
#include <QScrollBar>

namespace velk {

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

void adatta_scorrimento_lista(QListWidget* lista)
{
    if (!lista) return;
    QStringList righe;
    for (int i = 0; i < lista->count(); ++i) righe << lista->item(i)->text();
    adatta_scorrimento_lista(static_cast<QAbstractItemView*>(lista), righe);
}

}  // namespace velk
