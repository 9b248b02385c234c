/*
 * Offers the program's single built-in PDF printer as both the only and the default printer.
 */
#include "platform/stampanti.h"

namespace velk {

namespace {
const QString kStampantePdf = QStringLiteral("VELK PDF");
}

QStringList elencoStampanti()
{
    return {kStampantePdf};
}

QString stampantePredefinita()
{
    return kStampantePdf;
}

}  // namespace velk
