#pragma once
// The horizontal scroll range of a list box, set from its widest line, so that ranking
// lines wider than the box can be scrolled into view.

#include <QStringList>

class QAbstractItemView;
class QListWidget;

namespace velk {

// The horizontal extent in pixels: 0 when the widest line fits in `larghezzaBox`,
// otherwise the widest line plus 12 pixels.
int estensioneOrizzontale(int piuLarga, int larghezzaBox);

// adatta_scorrimento_lista: measures the items in the list's own font and gives the list
// a horizontal scroll bar exactly when an item is wider than the box. The extent is kept
// in the property "estensioneOrizzontale" of the list.
void adatta_scorrimento_lista(QListWidget* lista);
// The same for a list view over a model: `righe` are the lines it shows.
void adatta_scorrimento_lista(QAbstractItemView* lista, const QStringList& righe);

}  // namespace velk
