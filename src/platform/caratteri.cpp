/*
 * Maps the font families named by the program to installed free families with matching metrics,
 * and remembers each answer.
 */
#include "platform/caratteri.h"

#include <QFontDatabase>
#include <QHash>

namespace velk {

QString famigliaFisica(const QString& nome)
{
    // A sheet asks for the family of every cell it draws: the font database is asked once.
    static QHash<QString, QString> trovate;
    const auto it = trovate.constFind(nome);
    if (it != trovate.cend()) return *it;
    // Matching ignores letter case, but the cache is keyed on the name exactly as asked, so
    // "Arial" and "ARIAL" each take one lookup.
    const QString n = nome.toLower();
    QString famiglia = nome;
    if (n == QLatin1String("arial") || n == QLatin1String("helvetica") || n == QLatin1String("arial narrow"))
        famiglia = QStringLiteral("Liberation Sans");
    else if (n == QLatin1String("courier new") || n == QLatin1String("courier"))
        famiglia = QStringLiteral("Liberation Mono");
    else if (n == QLatin1String("times new roman"))
        famiglia = QStringLiteral("Liberation Serif");
    else if (n == QLatin1String("calibri"))
        famiglia = QFontDatabase::hasFamily(QStringLiteral("Carlito")) ? QStringLiteral("Carlito")
                                                                       : QStringLiteral("Liberation Sans");
    // Any other family is cached under its own name as well, and the Carlito check runs only on
    // the first request for each spelling.
    trovate.insert(nome, famiglia);
    return famiglia;
}

}  // namespace velk
