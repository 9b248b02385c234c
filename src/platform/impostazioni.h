#pragma once
// Settings of the installation that the contest data do not hold: the addresses of the
// web sites (update check, look-ups), where print jobs go, the contest's contact address. An empty address switches that
// feature off.
//
// A setting KEY is read from the environment variable VELK_<KEY in upper case> when it is
// set, else from the file "velk.conf" in the program folder (lines KEY=VALUE), else it is
// empty (or takes the default its reader gives).

#include <QString>

namespace velk {

namespace chiave {
// Base address of the program's web site; the update check fetches
// "orvan/versione_orvan_velk.txt" below it.
inline const QString urlAggiornamento = QStringLiteral("update_url");
// Base address of the callsign-database site; a call is looked up at "/db/<call>" below it.
inline const QString urlRicercaCall = QStringLiteral("lookup_call_url");
// Base address of the locator-map site; a locator is shown at "/grid/?qth=<locator>&t=n".
inline const QString urlMappaLocatore = QStringLiteral("lookup_locator_url");
// A folder: every print job becomes a numbered PDF file there instead of going to the
// printer (VELK_PRINT_PDF; the tests set it).
inline const QString stampaPdf = QStringLiteral("print_pdf");
// The contest's contact e-mail address, which every ranking sheet names under its banner.
inline const QString emailContatto = QStringLiteral("contact_email");
}  // namespace chiave

QString impostazione(const QString& cartellaProgramma, const QString& chiave);
// The same, with `predefinita` where neither the environment nor velk.conf names the key;
// a key named with an empty value stays empty (the feature is off).
QString impostazione(const QString& cartellaProgramma, const QString& chiave, const QString& predefinita);

}  // namespace velk
