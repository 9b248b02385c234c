#pragma once
// The QSO record of an EDI log: where the records of a log are, how one record is split
// into fixed-width fields, and which records are void.

#include <QString>
#include <QStringList>
#include <array>

namespace velk {

// Fields of one record, each padded with blanks and cut to its width.
struct QsoRecord {
    QString qso_data;             // 8
    QString qso_ora;              // 8
    QString qso_call;             // 12
    QString qso_call_12;          // 12, same value
    QString qso_modo;             // 3, "CW " when the sent RST has three characters
    QString qso_rst_inviato;      // 3
    QString qso_numero_inviato;   // 5
    QString qso_rst_ricevuto;     // 3
    QString qso_numero_ricevuto;  // 5
    QString qso_scambio;          // 2, "--" when empty
    QString qso_locatore;         // 8
    QString qso_punti;            // 4
    QString qso_riga_fissa;       // 44: time, call, RSTs, numbers, locator
    QString qso_call_pulito;      // call without trailing blanks
    QString qso_locatore_pulito;  // locator without trailing blanks
    QString riga_qso_intera;      // the whole record
    QString riga_qso;             // what follows field 11's separator (fields 12 to 15)
    // 1-based position of the ';' that ends field n, counted in what was left after the
    // fields before it were removed.
    std::array<int, 11> pos_separatore{};
};

// Raw (unpadded) field n (1-based) of a record, empty when the record has fewer fields.
QString campoGrezzo(const QString& record, int n);

// Splits a record into `out`. False when the record holds fewer than 11 ';' (it cannot be
// split; `out` is then incomplete).
bool scomponiRecordQso(const QString& record, QsoRecord& out);

// Where the QSO records of a log's lines are.
struct BloccoQso {
    int rigaApertura = -1;  // 0-based index of the line holding "QSORecords", -1 when none
    int rigaFine = -1;      // 0-based index of the first line after it holding "[END;", -1 when none
    QList<int> righe;       // 0-based indexes of the record lines (empty lines left out)
};
BloccoQso trovaBloccoQso(const QStringList& lines);

// Void-record tests. Each caller states which of them its step leaves out.
bool qsoConErrore(const QString& record);          // holds "ERROR" anywhere
bool qsoDoppioDichiarato(const QString& record);   // ends in ";D"
bool qsoCancellato(const QString& record);         // holds "DELETED" anywhere
// A call that never counts as the repetition of another record.
bool callCancellato(const QString& callPulito);    // call holds "DELETED" or "ERROR"

// A record far longer than any logger writes (a record holds some sixty characters): the log
// is damaged there. Read as a record, it would be carried whole into the category files,
// which every later step reads again; thousands of them make files of hundreds of megabytes.
constexpr qsizetype kLunghezzaMassimaRecord = 1000;
bool recordTroppoLungo(const QString& riga);
// What the message of such a log says of the record: its length and its beginning.
QString descrizioneRecordTroppoLungo(int numeroQso, const QString& riga);

}  // namespace velk
