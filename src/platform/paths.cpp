/*
 * Derives the program and annual-store folders from arguments, environment variables and the home
 * folder, each made absolute and cleaned.
 */
#include "platform/paths.h"

#include <QDir>

namespace velk {

namespace {
QString pulita(const QString& path)
{
    // A relative path is resolved against the current working folder; cleanPath drops "." parts
    // and a trailing separator.
    QString p = QDir::cleanPath(QDir(path).absolutePath());
    return p;
}
}  // namespace

QString cartellaProgrammaDa(const QStringList& args)
{
    if (!args.isEmpty() && !args.first().isEmpty()) return pulita(args.first());
    const QByteArray env = qgetenv("VELK_HOME");
    if (!env.isEmpty()) return pulita(QString::fromLocal8Bit(env));
    return pulita(QDir::homePath() + QStringLiteral("/VELK"));
}

QString radiceArchivioAnnuale()
{
    const QByteArray env = qgetenv("VELK_ANNUAL_ROOT");
    if (!env.isEmpty()) return pulita(QString::fromLocal8Bit(env));
    return pulita(QDir::homePath());
}

QString cartellaAnnuale(const QString& anno)
{
    return unisci(radiceArchivioAnnuale(), QStringLiteral("VELK ") + anno + QStringLiteral(" anno"));
}

QString unisci(const QString& cartella, const QString& nome)
{
    // For "/" and "logs" this gives "/logs", not "//logs".
    if (cartella.endsWith(QLatin1Char('/'))) return cartella + nome;
    return cartella + QLatin1Char('/') + nome;
}

}  // namespace velk
