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

// A list kept at least as wide as its widest entry, beside its vertical scroll bar, in its
// own font: each change of its entries sets its minimum width anew, so that its layout gives
// it the room and no entry is cut at the side. Before it holds entries, `campione` (the
// longest entry it is meant to hold) gives the width. An entry wider than a window may be
// gets no more than that width, and the list scrolls to it.
void larghezzaSecondoVoci(QAbstractItemView* lista, const QString& campione = {});
// The width a list needs to show `testo` whole beside its vertical scroll bar.
int larghezzaListaPer(const QAbstractItemView* lista, const QString& testo);
// A list kept at least `righe` rows high, so that however its layout shares the height out
// it shows that many entries whole.
void altezzaPerRighe(QAbstractItemView* lista, int righe);

}  // namespace velk
