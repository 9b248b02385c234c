/*
 * Checks a web address for the number of the latest build and writes the message about a newer
 * one. controllaAggiornamento forms the address, asks IsOnline before downloading, decodes the
 * text as code page 1252 and compares it with versionePiuNuova. An empty address or a site that
 * does not answer leaves the result at NonInLinea with no text.
 */
#include "shell/aggiornamento.h"

#include "contest/vb.h"
#include "platform/files.h"
#include "platform/rete.h"
#include "shell/controlli_avvio.h"

namespace velk {

QString urlFileVersione(const QString& baseUrl)
{
    const QString b = baseUrl.trimmed();
    if (b.isEmpty()) return {};
    // A base with or without a trailing slash gives the same address, with exactly one slash
    // before the path.
    return b.endsWith(QLatin1Char('/')) ? b + kPercorsoVersione : b + QLatin1Char('/') + kPercorsoVersione;
}

RisultatoAggiornamento controllaAggiornamento(const QString& baseUrl, const QString& numeroBuild)
{
    RisultatoAggiornamento r;
    const QString url = urlFileVersione(baseUrl);
    if (url.isEmpty() || !IsOnline(url)) return r;
    const auto bytes = scaricaTesto(url);
    // The site answered but the download failed: Errore, kept apart from NonInLinea.
    if (!bytes) {
        r.esito = EsitoAggiornamento::Errore;
        return r;
    }
    r.testo = decodificaCp1252(*bytes);
    r.esito = versionePiuNuova(r.testo, numeroBuild) ? EsitoAggiornamento::NuovaVersione
                                                     : EsitoAggiornamento::NessunaNovita;
    return r;
}

bool versionePiuNuova(const QString& scaricato, const QString& numeroBuild)
{
    // Both sides go through Val, so the comparison is numeric: "120" is newer than "99", although
    // as text it sorts before it.
    return Val(scaricato) > Val(numeroBuild);
}

QString messaggioNuovaVersione(const QString& versionePuntata, const QString& scaricato)
{
    const QChar CR = QLatin1Char('\r');
    return QStringLiteral(" ATTENZIONE , una nuova versione è disponibile. ") + CR +
           QStringLiteral(" versione in uso  ") + versionePuntata + QStringLiteral("     Nuova versione  ") +
           formaPuntata(scaricato) + CR +
           QStringLiteral(" LA nuova versione è on line perchè sono stati riscontrati e corretti degli errori ") +
           CR + QStringLiteral(" E' consigliabile utilizzare sempre l' ultima versione disponibile.") + CR +
           QStringLiteral(" ") + CR +
           QStringLiteral(" Ciò non comporta una nuova installazione, scarica la versione aggiornata") + CR +
           QStringLiteral(" e mettila al posto di quella obsoleta");
}

}  // namespace velk
