#include "programma/contesto.h"

#include <QMainWindow>

namespace velk {

Contesto::~Contesto()
{
    for (auto& w : finestre) delete w.data();
}

void Contesto::tornaAlMenu()
{
    if (!principale) return;
    principale->show();
    principale->setEnabled(true);
    principale->activateWindow();
}

}  // namespace velk
