/*
 * Builds the two look-up addresses of the cross-check from a base address and a call or a locator.
 * The bases are read from the installation's settings, each with its built-in default. An empty
 * base yields an empty address.
 */
#include "crosscheck/ricerca_web.h"

#include <QUrl>

#include "platform/impostazioni.h"

namespace velk {

namespace {

QString base(QString indirizzo)
{
    while (indirizzo.endsWith(QLatin1Char('/'))) indirizzo.chop(1);
    return indirizzo;
}

QString codificato(const QString& testo)
{
    // The default encoding also escapes "/": "I1ABC/P" becomes "I1ABC%2FP".
    return QString::fromLatin1(QUrl::toPercentEncoding(testo));
}

}  // namespace

QString sitoRicercaCall(const QString& cartellaProgramma)
{
    return impostazione(cartellaProgramma, chiave::urlRicercaCall, kSitoCallPredefinito);
}

QString sitoMappaLocatore(const QString& cartellaProgramma)
{
    return impostazione(cartellaProgramma, chiave::urlMappaLocatore, kSitoLocatorePredefinito);
}

QString indirizzoRicercaCall(const QString& sito, const QString& call)
{
    if (sito.isEmpty()) return {};
    return base(sito) + QStringLiteral("/db/") + codificato(call);
}

QString indirizzoMappaLocatore(const QString& sito, const QString& locatore)
{
    if (sito.isEmpty()) return {};
    return base(sito) + QStringLiteral("/grid/?qth=") + codificato(locatore) + QStringLiteral("&t=n");
}

}  // namespace velk
