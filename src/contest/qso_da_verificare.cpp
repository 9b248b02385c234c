/*
 * Formats one line of the manual-check list: the category code, a fixed label, then the noted
 * line.
 */
#include "contest/qso_da_verificare.h"

namespace velk {

QString rigaQsoDaVerificare(const QString& categoria, const QString& riga)
{
    return categoria + QStringLiteral("  verifica il qso            ") + riga;
}

}  // namespace velk
