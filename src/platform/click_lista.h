#pragma once
// The Click of a list box as the user gives it: a mouse click on an entry, or the selection
// moved to another entry with the keyboard (the arrow and page keys, Home, End, a letter
// that jumps to an entry). A list box of the original platform raised its Click for both,
// and the program's own help tells the user to walk a list with the arrow keys. A change
// of the selection made by the program does not click: the handlers that want it call
// themselves.

#include <functional>

class QAbstractItemView;
class QModelIndex;

namespace velk {

// Wires `click` to `lista` for the life of the list; it receives the entry clicked or
// reached. Every list whose Click the windows handle is wired through here.
void collegaClickLista(QAbstractItemView* lista, std::function<void(const QModelIndex&)> click);

}  // namespace velk
