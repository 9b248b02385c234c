/*
 * Tells whether an upper-case call starts with HB or HE followed by a digit from 1 to 9.
 */
#include "contest/stazione.h"

namespace velk {

bool stazioneSvizzera(const QString& call)
{
    if (call.size() < 3) return false;
    if (call[0] != QLatin1Char('H')) return false;
    if (call[1] != QLatin1Char('B') && call[1] != QLatin1Char('E')) return false;
    return call[2] >= QLatin1Char('1') && call[2] <= QLatin1Char('9');
}

}  // namespace velk
