#pragma once
// Small EDI logs for the log-preparation tests.

#include <QString>
#include <QStringList>

#include "testutil.h"

namespace velk::test {

// A QSO record of 15 fields: date, time, call, mode, RSTs and numbers, exchange, locator,
// points and four empty marks, followed by `coda` (e.g. "D" for a logger's duplicate mark).
inline QString qso(const QString& call, const QString& loc, const QString& modo = QStringLiteral("1"),
                   const QString& scambio = QString(), const QString& coda = QString())
{
    return QStringLiteral("240305;1805;") + call + QLatin1Char(';') + modo + QStringLiteral(";59;001;59;012;") +
           scambio + QLatin1Char(';') + loc + QStringLiteral(";0;;;;") + coda;
}

struct Intestazione {
    QString call = QStringLiteral("HB9XYZ");
    QString locatore = QStringLiteral("JN47DM");
    QString sect = QStringLiteral("2HB");
    QString band = QStringLiteral("144 MHz");
    QString fine = QStringLiteral("[END; logger 1.0]");  // empty: no end line
};

// A log with the usual header lines in their usual places (PCall line 4, PWWLo 5,
// PExch 6, PSect 9, PBand 10), a CQSOs line and the given records.
inline QStringList logEdi(const QStringList& records, const Intestazione& h = {})
{
    QStringList l = {QStringLiteral("[REG1TEST;1]"),
                     QStringLiteral("TName=VELK"),
                     QStringLiteral("TDate=20240305;20240305"),
                     QStringLiteral("PCall=") + h.call,
                     QStringLiteral("PWWLo=") + h.locatore,
                     QStringLiteral("PExch=ZH"),
                     QStringLiteral("PAdr1=Via 1"),
                     QStringLiteral("PAdr2=8000 Zurigo"),
                     QStringLiteral("PSect=") + h.sect,
                     QStringLiteral("PBand=") + h.band,
                     QStringLiteral("PClub=HB9ZH"),
                     QStringLiteral("CQSOs=99;1"),
                     QStringLiteral("CQSOP=1234"),
                     QStringLiteral("[QSORecords;") + QString::number(records.size()) + QLatin1Char(']')};
    l += records;
    if (!h.fine.isEmpty()) l << h.fine;
    return l;
}

}  // namespace velk::test

