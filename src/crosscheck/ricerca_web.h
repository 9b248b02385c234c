#pragma once
// The web look-ups of the cross-check: a call on a callsign-database site, a locator on a
// locator-map page. The base addresses are settings of the installation (velk.conf); an
// empty one switches its look-up off. Call and locator are percent-encoded, so that a call
// written with "/" stays one path segment.

#include <QString>

namespace velk {

// The base addresses used when velk.conf does not name them.
inline const QString kSitoCallPredefinito = QStringLiteral("https://www.qrz.com");
inline const QString kSitoLocatorePredefinito = QStringLiteral("https://www.k7fry.com");

// The settings' base addresses for this program folder.
QString sitoRicercaCall(const QString& cartellaProgramma);
QString sitoMappaLocatore(const QString& cartellaProgramma);

// <base>/db/<call>; empty when the base is empty.
QString indirizzoRicercaCall(const QString& base, const QString& call);
// <base>/grid/?qth=<locator>&t=n; empty when the base is empty.
QString indirizzoMappaLocatore(const QString& base, const QString& locatore);

}  // namespace velk
