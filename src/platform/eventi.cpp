/*
 * forse calls sempre unless the timer has started and run for less than the interval; sempre
 * restarts it.
 */
#include "platform/eventi.h"

#include <QCoreApplication>

namespace velk {

void PassoEventi::forse()
{
    if (ultimo_.isValid() && ultimo_.elapsed() < intervallo_) return;
    sempre();
}

void PassoEventi::sempre()
{
    QCoreApplication::processEvents();
    ultimo_.start();
}

}  // namespace velk
