#include "platform/scorrimento_lista.h"

#include <QFontMetrics>
#include <QListWidget>
#include <QScrollBar>

namespace velk {

int estensioneOrizzontale(int piuLarga, int larghezzaBox)
{
    return piuLarga <= larghezzaBox ? 0 : piuLarga + 12;
}

void adatta_scorrimento_lista(QListWidget* lista)
{
    if (!lista) return;
    const QFontMetrics fm(lista->font());
    int piuLarga = 0;
    for (int i = 0; i < lista->count(); ++i)
        piuLarga = std::max(piuLarga, fm.horizontalAdvance(lista->item(i)->text()));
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

}  // namespace velk
