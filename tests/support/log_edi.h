#pragma once
// The EDI logs of the tests: a log that passes every check of the reader, or the short
// log a logger sends before it is recalculated, and ways to change one of its lines.

#include <QString>
#include <QStringList>

namespace velk::test {

struct LogEdi {
    enum class Forma {
        Completa,    // 37 header lines, "[Remarks]", the records, the recalculation marker
        Essenziale,  // the usual lines in their usual places (PCall line 4, PWWLo 5, PExch 6,
                     // PSect 9, PBand 10), CQSOs and CQSOP, the records, the logger's end line
    };
    Forma forma = Forma::Completa;
    QString call = QStringLiteral("HB9ABC");
    QString categoria = QStringLiteral("2HB");
    QString banda = QStringLiteral("144 MHz");
    QString locatore = QStringLiteral("JN47AB");
    QString cantone = QStringLiteral("ZH");
    QString club = QStringLiteral("HB9ZH");
    QString data = QStringLiteral("241001");  // the QSO date of the full form
    QString potenza = QStringLiteral("100");
    // The full form: one record per worked call. Records given in `records` win.
    QStringList lavorati = {QStringLiteral("HB9DEF"), QStringLiteral("DL1XYZ"), QStringLiteral("HB3AAA")};
    QStringList records;
    QString fine = QStringLiteral("[END; recalculated for velk]");  // empty: no end line

    // A logger's log of the short form, as it arrives.
    static LogEdi essenziale();

    QStringList righe() const;
};

// A record of 15 fields of the short form: date, time, call, mode, RSTs and numbers,
// exchange, locator, points and four empty marks, followed by `coda` (e.g. "D" for a
// logger's duplicate mark).
QString qso(const QString& call, const QString& loc, const QString& modo = QStringLiteral("1"),
            const QString& scambio = QString(), const QString& coda = QString());

// The log `h` (short form unless given) holding `records`.
QStringList logEdi(const QStringList& records, LogEdi h = LogEdi::essenziale());

// `righe` with line n (1-based) replaced by `testo`.
QStringList conRiga(QStringList righe, int n, const QString& testo);
// The 1-based number of the first line that begins with `inizio`, 0 when none.
int numeroRiga(const QStringList& righe, const QString& inizio);

}  // namespace velk::test
