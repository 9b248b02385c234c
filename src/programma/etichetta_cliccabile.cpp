/*
 * Emits clicked on a left-button release inside the label, after QLabel's own handling.
 */
#include "programma/etichetta_cliccabile.h"

#include <QMouseEvent>

namespace velk {

void EtichettaCliccabile::mouseReleaseEvent(QMouseEvent* e)
{
    QLabel::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clicked();
}

}  // namespace velk
