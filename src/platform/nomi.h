#pragma once
// Names of windows, controls and menu items. Every one carries its program name as its
// objectName; an element of a control array (a menu item "controlla_locatori(1)") also
// carries its index, so tests and the scenario runner reach it as NAME(INDEX). The program
// itself never looks anything up by name.

#include <QObject>
#include <QString>


namespace velk {

constexpr const char* kIndiceProprieta = "velkIndex";

void nomina(QObject* o, const QString& nome, int indice = -1);
int indiceDi(const QObject* o);  // -1 when the object is no array element

}  // namespace velk
