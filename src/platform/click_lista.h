#pragma once
// The Click of a list box as the user gives it: a mouse click on an entry, or the selection
// moved to another entry with the keyboard (the arrow and page keys, Home, End, a letter
// that jumps to an entry). A list box of the original platform raised its Click for both,
// and the program's own help tells the user to walk a list with the arrow keys. A change
// of the selection made by the program clicks only the lists wired to click at every change
// of their selection.

#include <functional>

class QAbstractItemView;
class QModelIndex;

namespace velk {

// Which changes click a list.
enum class ModoClickLista {
    // The user's: a mouse click on an entry (the one selected too), the keyboard moving the
    // selection to another entry.
    Utente,
    // Every change of the selected entry, the program's own too: setting the list's index
    // clicks it, as it did on the original platform (the windows whose commands choose a
    // row in order to compute it). A click on the entry already selected changes nothing.
    OgniSelezione,
};

// Wires `click` to `lista` for the life of the list; it receives the entry clicked or
// reached. Every list whose Click the windows handle is wired through here. With
// OgniSelezione the list has its model already.
void collegaClickLista(QAbstractItemView* lista, std::function<void(const QModelIndex&)> click,
                       ModoClickLista modo = ModoClickLista::Utente);

}  // namespace velk
