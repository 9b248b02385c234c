/*
 * Drives the program's windows by name, as a user would: each action finds the top-level window
 * and its control through the name-search helpers, checks that the control is enabled and
 * reachable, acts on it, and then lets the events it caused run through assesta before returning.
 * Buttons, menu items, combo boxes, check boxes and list rows are covered; a missing or
 * unreachable control makes the action return false or do nothing. SenzaPittura drops paint and
 * update-request events for the whole application for as long as an instance lives.
 */
#include "comandi.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QListView>
#include <QListWidget>
#include <QWidget>

#include "ricerca_nomi.h"

namespace velk::fuzz {

void assesta()
{
    // Three rounds, because handling a posted event can post more; each round delivers what is
    // posted and then processes events for at most 20 ms.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    // processEvents leaves the deletions queued with deleteLater pending; sending them here
    // deletes those objects before the next lookup by name can find them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QObject* oggettoDi(const char* finestra, const char* nome)
{
    QWidget* w = trovaFinestra(QString::fromLatin1(finestra));
    return w ? trovaOggetto(w, QString::fromLatin1(nome)) : nullptr;
}

bool premi(const char* finestra, const char* nome)
{
    auto* b = controllo<QAbstractButton>(finestra, nome);
    // Only the button's own hidden flag counts here; premiSeVisibile also asks that every parent
    // up to the window shows.
    if (!b || !b->isEnabled() || b->isHidden()) return false;
    b->click();
    assesta();
    return true;
}

bool premiSeVisibile(const char* finestra, const char* nome)
{
    auto* b = controllo<QAbstractButton>(finestra, nome);
    if (!b || !b->isEnabled() || !b->isVisibleTo(b->window())) return false;
    b->click();
    assesta();
    return true;
}

bool voce(const char* nome)
{
    QAction* a = trovaAzioneOvunque(QString::fromLatin1(nome));
    if (!a || !a->isEnabled()) return false;
    a->trigger();
    assesta();
    return true;
}

bool voceDi(const char* finestra, const char* nome)
{
    QWidget* w = trovaFinestra(QString::fromLatin1(finestra));
    QAction* a = w ? trovaAzione(w, QString::fromLatin1(nome)) : nullptr;
    if (!a || !a->isEnabled()) return false;
    a->trigger();
    assesta();
    return true;
}

void scegli(const char* finestra, const char* nome, const QString& testo)
{
    auto* c = controllo<QComboBox>(finestra, nome);
    if (!c || !c->isEnabled()) return;
    const int i = c->findText(testo);
    if (i < 0) return;
    c->setCurrentIndex(i);
    // setCurrentIndex does not emit activated, which is the signal a user's choice emits, so slots
    // connected only to it would otherwise not run.
    emit c->activated(i);
    assesta();
}

void spunta(const char* finestra, const char* nome)
{
    auto* c = controllo<QCheckBox>(finestra, nome);
    // click toggles the box, so it is clicked only when unticked; the events are let run either
    // way.
    if (c && c->isEnabled() && !c->isChecked()) c->click();
    assesta();
}

namespace {

QAbstractItemView* listaVisibile(const char* finestra, const char* nome)
{
    auto* v = controllo<QAbstractItemView>(finestra, nome);
    // A view with no model has no rows to count or click, so it counts as absent.
    if (!v || !v->isEnabled() || !v->isVisibleTo(v->window()) || !v->model()) return nullptr;
    return v;
}

}  // namespace

int righeDi(const char* finestra, const char* nome)
{
    QAbstractItemView* v = listaVisibile(finestra, nome);
    return v ? v->model()->rowCount() : 0;
}

bool premiRiga(const char* finestra, const char* nome, int riga)
{
    QAbstractItemView* v = listaVisibile(finestra, nome);
    if (!v || riga < 0 || riga >= v->model()->rowCount()) return false;
    // The signals are emitted directly rather than through a mouse event; a QListWidget gets
    // itemClicked with its item, any other view clicked with the index of column 0.
    if (auto* l = qobject_cast<QListWidget*>(v)) {
        l->setCurrentRow(riga);
        if (QListWidgetItem* i = l->item(riga)) emit l->itemClicked(i);
    } else {
        const QModelIndex i = v->model()->index(riga, 0);
        v->setCurrentIndex(i);
        emit v->clicked(i);
    }
    assesta();
    return true;
}

bool visibile(const char* finestra)
{
    QWidget* w = trovaFinestra(QString::fromLatin1(finestra));
    return w && w->isVisible();
}

SenzaPittura::SenzaPittura()
{
    QCoreApplication::instance()->installEventFilter(this);
}

SenzaPittura::~SenzaPittura()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool SenzaPittura::eventFilter(QObject*, QEvent* e)
{
    // Returning true stops the event for every object in the application while the filter is
    // installed.
    return e->type() == QEvent::Paint || e->type() == QEvent::UpdateRequest;
}

}  // namespace velk::fuzz
