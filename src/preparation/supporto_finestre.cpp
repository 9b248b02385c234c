/*
 * Helpers for the preparation windows. One sets a control's back colour through both the palette
 * and a style sheet, and another reads it back from the palette's Button role. A third sets the
 * check and enabled state of a main-window menu item. A fourth tests whether two paths resolve to
 * the same existing entry.
 */
#include "preparation/supporto_finestre.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMainWindow>
#include <QWidget>

#include "platform/files.h"
#include "platform/nomi.h"
#include "programma/contesto.h"

namespace velk {

void impostaSfondo(QWidget* w, const QColor& colore)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Button, colore);
    p.setColor(QPalette::Base, colore);
    w->setPalette(p);
    w->setAutoFillBackground(true);
    w->setStyleSheet(QStringLiteral("background-color: %1;").arg(colore.name()));
}

QColor sfondo(const QWidget* w)
{
    // Reads the Button role that impostaSfondo writes; a control never coloured here returns the
    // style's own button face.
    return w->palette().color(QPalette::Button);
}

void impostaVoceMenu(Contesto& ctx, const QString& nome, std::optional<bool> spunta,
                     std::optional<bool> abilitata)
{
    QAction* a = trovaAzione(ctx.principale, nome);
    if (!a) return;
    if (spunta) {
        // Made checkable only when setting the mark, since setChecked does nothing on a
        // non-checkable action; clearing leaves checkability as it was.
        if (*spunta) a->setCheckable(true);
        a->setChecked(*spunta);
    }
    if (abilitata) a->setEnabled(*abilitata);
}

bool stessaCartella(const QString& a, const QString& b)
{
    const QString ca = QFileInfo(risolvi(a)).canonicalFilePath();
    const QString cb = QFileInfo(risolvi(b)).canonicalFilePath();
    // canonicalFilePath is empty for a path that does not exist, so two missing paths never count
    // as the same folder.
    return !ca.isEmpty() && ca == cb;
}

}  // namespace velk
