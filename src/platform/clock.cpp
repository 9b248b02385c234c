/*
 * Returns today's date, taking VELK_TODAY only when it parses as dd/MM/yyyy, and formats that date
 * and the wall-clock time as text.
 */
#include "platform/clock.h"

#include <QTime>

namespace velk {

QDate oggi()
{
    const QByteArray env = qgetenv("VELK_TODAY");
    if (!env.isEmpty()) {
        const QDate d = QDate::fromString(QString::fromLatin1(env).trimmed(), QStringLiteral("dd/MM/yyyy"));
        // An override that does not parse falls back to the system date.
        if (d.isValid()) return d;
    }
    return QDate::currentDate();
}

QString dataTesto()
{
    return oggi().toString(QStringLiteral("dd/MM/yyyy"));
}

QString oraTesto()
{
    return QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
}

double secondiDallaMezzanotte()
{
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

}  // namespace velk
