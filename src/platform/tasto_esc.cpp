/*
 * Latches Escape through an application-wide event filter that avvia installs and ferma removes;
 * while it is installed, key, shortcut, mouse-button and wheel events are swallowed unless a modal
 * widget is active.
 */
#include "platform/tasto_esc.h"

#include <QApplication>
#include <QKeyEvent>

namespace velk {

TastoEsc::TastoEsc(QObject* parent) : QObject(parent) {}

// Removing the filter here keeps the application from calling a destroyed object.
TastoEsc::~TastoEsc()
{
    ferma();
}

void TastoEsc::avvia()
{
    premuto_ = false;
    // The attivo_ test keeps a second avvia from installing the filter twice.
    if (!attivo_ && qApp) qApp->installEventFilter(this);
    attivo_ = true;
}

void TastoEsc::ferma()
{
    if (attivo_ && qApp) qApp->removeEventFilter(this);
    attivo_ = false;
}

bool TastoEsc::eventFilter(QObject* o, QEvent* e)
{
    // A dialog shown by the run takes its input as usual.
    if (QApplication::activeModalWidget()) return QObject::eventFilter(o, e);
    switch (e->type()) {
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) premuto_ = true;
        // Every key press is swallowed, Escape included, once it has been latched.
        return true;
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        return true;
    default:
        return QObject::eventFilter(o, e);
    }
}

}  // namespace velk
