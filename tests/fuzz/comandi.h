#pragma once
// The fuzz run's hands on the program's windows: clicks, menu items, choices in lists, as a
// user reaches them, each followed by the events they cause.

#include <QObject>
#include <QString>

class QWidget;

namespace velk::fuzz {

// Lets the posted events run, the deferred deletions too.
void assesta();

// A control of a top-level window, by the window's and the control's names.
QObject* oggettoDi(const char* finestra, const char* nome);
template <class T>
T* controllo(const char* finestra, const char* nome)
{
    return qobject_cast<T*>(oggettoDi(finestra, nome));
}

// A click on a button the user can reach; false when it is not there to be clicked.
bool premi(const char* finestra, const char* nome);
// The same, for a button that must also show (its frame not hidden).
bool premiSeVisibile(const char* finestra, const char* nome);
// A menu item of any window, when it is enabled.
bool voce(const char* nome);
// A menu item of one window, when it is enabled.
bool voceDi(const char* finestra, const char* nome);
// The entry `testo` of a combo box, chosen as the user chooses it.
void scegli(const char* finestra, const char* nome, const QString& testo);
// A check box ticked when it is not.
void spunta(const char* finestra, const char* nome);
// A click on row `riga` of a list (a QListWidget or a QListView) that shows; false when the
// list is not there, hidden, or has no such row.
bool premiRiga(const char* finestra, const char* nome, int riga);
// The rows of a list, 0 when it is not there or does not show.
int righeDi(const char* finestra, const char* nome);
// Whether the window is there and shows.
bool visibile(const char* finestra);

// Painting is most of the time of a case: the windows of most cases are not painted, as
// behind another window. Everything else of the windows happens as it would.
class SenzaPittura : public QObject {
public:
    SenzaPittura();
    ~SenzaPittura() override;

protected:
    bool eventFilter(QObject*, QEvent* e) override;
};

}  // namespace velk::fuzz
