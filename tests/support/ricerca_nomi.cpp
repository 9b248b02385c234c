/*
 * Looks up top-level windows, child objects and actions by objectName, with an optional index
 * compared against indiceDi, and splits the "NAME(index)" text that names them. Each lookup
 * returns the first match in Qt's order, and nullptr when nothing matches.
 */
#include "ricerca_nomi.h"

#include <QAction>
#include <QApplication>
#include <QRegularExpression>
#include <QWidget>

#include "platform/nomi.h"

namespace velk {

void separaNomeIndice(const QString& testo, QString& nome, int& indice)
{
    // Greedy, so only the last parenthesised number is the index: "A(1)(2)" gives "A(1)" and 2,
    // while "A()" has no digits and stays a plain name with -1.
    static const QRegularExpression re(QStringLiteral("^(.*)\\((\\d+)\\)$"));
    const auto m = re.match(testo.trimmed());
    if (m.hasMatch()) {
        nome = m.captured(1);
        indice = m.captured(2).toInt();
    } else {
        nome = testo.trimmed();
        indice = -1;
    }
}

QWidget* trovaFinestra(const QString& nome)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == nome) return w;
    return nullptr;
}

QObject* trovaOggetto(QObject* root, const QString& nome, int indice)
{
    if (!root) return nullptr;
    const auto all = root->findChildren<QObject*>(nome);
    for (QObject* o : all)
        if (indice < 0 || indiceDi(o) == indice) return o;
    return nullptr;
}

QAction* trovaAzione(QObject* root, const QString& nome, int indice)
{
    if (!root) return nullptr;
    for (QAction* a : root->findChildren<QAction*>(nome))
        if (indice < 0 || indiceDi(a) == indice) return a;
    return nullptr;
}

QAction* trovaAzioneOvunque(const QString& nome, int indice)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (QAction* a = trovaAzione(w, nome, indice)) return a;
    return nullptr;
}

}  // namespace velk
