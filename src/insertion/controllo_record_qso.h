#pragma once
// What the reader needs of the QSO records of a log before it can be inserted: the work
// copy of the records, the records marked as errors or duplicates, whether the log holds
// a QSO with a home station, and a QSO with the log's own call.

#include <QString>
#include <QStringList>

namespace velk {

struct EsameRecordQso {
    QStringList copia;          // non-empty record lines, upper case
    int errori = 0;             // records holding "ERROR"
    int doppi = 0;              // records marked as duplicates (";D")
    bool nessunQsoNazionale = false;
    int qsoConSeStesso = -1;    // 0-based index in `copia` of a QSO with the own call, -1 when none
    QString callConSeStesso;    // its worked call
};

// `righe`: the lines of the log; `call_stazione`: the own call (12 characters, upper case).
// A log whose own call begins "HB" but not "HB0" needs no QSO with a home station.
EsameRecordQso esaminaRecordQso(const QStringList& righe, const QString& call_stazione);

QString messaggioQsoConSeStesso(const QString& callLavorato, const QString& call_stazione);
QString messaggioInserimentoAnnullato();

}  // namespace velk
