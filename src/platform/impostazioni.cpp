/*
 * Reads one setting: the environment variable comes first, then the KEY=VALUE lines of velk.conf,
 * and the caller's default applies when neither names the key.
 */
#include "platform/impostazioni.h"

#include <optional>

#include "platform/files.h"
#include "platform/paths.h"

namespace velk {

namespace {

std::optional<QString> cerca(const QString& cartellaProgramma, const QString& chiave)
{
    // "update_url" becomes VELK_UPDATE_URL, and a variable that is set wins even when it is empty.
    const QByteArray env = QByteArrayLiteral("VELK_") + chiave.toUpper().toLatin1();
    if (qEnvironmentVariableIsSet(env.constData())) return qEnvironmentVariable(env.constData()).trimmed();
    QStringList righe;
    if (cartellaProgramma.isEmpty() ||
        leggiRighe(unisci(cartellaProgramma, QStringLiteral("velk.conf")), righe) != err::nessuno)
        return std::nullopt;
    for (const QString& r : righe) {
        const qsizetype uguale = r.indexOf(QLatin1Char('='));
        // Lines without '=' or starting with it are skipped, the first matching key wins whatever
        // its case, and the value keeps any later '='.
        if (uguale > 0 && r.left(uguale).trimmed().compare(chiave, Qt::CaseInsensitive) == 0)
            return r.mid(uguale + 1).trimmed();
    }
    return std::nullopt;
}

}  // namespace

QString impostazione(const QString& cartellaProgramma, const QString& chiave)
{
    return cerca(cartellaProgramma, chiave).value_or(QString());
}

QString impostazione(const QString& cartellaProgramma, const QString& chiave, const QString& predefinita)
{
    return cerca(cartellaProgramma, chiave).value_or(predefinita);
}

}  // namespace velk
