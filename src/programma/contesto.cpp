/*
 * Brings the main window back to the front and usable; without one nothing happens.
 */
#include "programma/contesto.h"

namespace velk {

void Contesto::tornaAlMenu()
{
    if (!principale) return;
    principale->show();
    principale->setEnabled(true);
    principale->activateWindow();
}

}  // namespace velk
