#pragma once
// Windows, controls and menu items reached by their names, as the scenario runner and the
// tests reach them (the program itself holds typed pointers).

#include <QObject>
#include <QString>

class QAction;
class QWidget;

namespace velk {

// Splits "NAME(3)" into NAME and 3; a plain name gives -1.
void separaNomeIndice(const QString& testo, QString& nome, int& indice);

// The visible or hidden top-level window with this objectName, nullptr when none.
QWidget* trovaFinestra(const QString& nome);
// A child object of `root` (window, control, menu item) by name and optional index.
QObject* trovaOggetto(QObject* root, const QString& nome, int indice = -1);
QAction* trovaAzione(QObject* root, const QString& nome, int indice = -1);
// A menu item anywhere in the program's top-level windows.
QAction* trovaAzioneOvunque(const QString& nome, int indice = -1);

}  // namespace velk
