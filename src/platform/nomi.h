#pragma once
// Names of windows, controls and menu items. Every one carries its program name as its
// objectName; an element of a control array (a menu item "controlla_locatori(1)") also
// carries its index, so tests and the scenario runner reach it as NAME(INDEX).

#include <QObject>
#include <QString>

class QAction;
class QWidget;

namespace velk {

constexpr const char* kIndiceProprieta = "velkIndex";

void nomina(QObject* o, const QString& nome, int indice = -1);
int indiceDi(const QObject* o);  // -1 when the object is no array element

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
