#pragma once
// Small EDI logs for the insertion tests: a log that passes every check of the reader,
// and ways to change one of its lines.

#include <QString>
#include <QStringList>

namespace velk::test {

struct LogEdi {
    QString call = QStringLiteral("HB9ABC");
    QString categoria = QStringLiteral("2HB");
    QString banda = QStringLiteral("144 MHz");
    QString locatore = QStringLiteral("JN47AB");
    QString cantone = QStringLiteral("ZH");
    QString club = QStringLiteral("HB9ZH");
    QString data = QStringLiteral("241001");  // the QSO date
    QString potenza = QStringLiteral("100");
    // Worked calls of the records, one record each.
    QStringList lavorati = {QStringLiteral("HB9DEF"), QStringLiteral("DL1XYZ"), QStringLiteral("HB3AAA")};

    // The log's lines: 37 header lines, "[Remarks]", the records and the recalculation marker.
    QStringList righe() const;
};

// `righe` with line n (1-based) replaced by `testo`.
QStringList conRiga(QStringList righe, int n, const QString& testo);
// The 1-based number of the first line that begins with `inizio`, 0 when none.
int numeroRiga(const QStringList& righe, const QString& inizio);

}  // namespace velk::test
