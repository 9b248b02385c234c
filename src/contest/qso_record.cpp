/*
 * Splits EDI QSO records on ';' into fixed-width fields, finds the block of record lines in a log,
 * and tests records for void markers. scomponiRecordQso fills a QsoRecord in place, and inColonna
 * pads or cuts every field to its width.
 */
#include "contest/qso_record.h"

#include "contest/vb.h"

#include <algorithm>

namespace velk {

// Example for "a;b;c": n = 3 skips two separators and returns "c", while n = 4 fails the third
// search and returns empty. Any n of 1 or less returns the first field.
QString campoGrezzo(const QString& record, int n)
{
    // A plain scan: this runs for every record of every log.
    qsizetype start = 0;
    for (int k = 1; k < n; ++k) {
        start = record.indexOf(QLatin1Char(';'), start);
        if (start < 0) return {};
        ++start;
    }
    const qsizetype end = record.indexOf(QLatin1Char(';'), start);
    return record.mid(start, end < 0 ? -1 : end - start);
}

namespace {

// `testo` padded with blanks or cut to `larghezza`, in one allocation: every record of every
// log goes through here a dozen times.
QString inColonna(QStringView testo, qsizetype larghezza)
{
    // Starts from all blanks and copies at most `larghezza` characters over them.
    QString c(larghezza, QLatin1Char(' '));
    std::copy_n(testo.data(), std::min(testo.size(), larghezza), c.data());
    return c;
}

}  // namespace

bool scomponiRecordQso(const QString& record, QsoRecord& out)
{
    // Resets `out` so no field of an earlier record survives. On failure only riga_qso_intera and
    // riga_qso are set.
    out = QsoRecord{};
    out.riga_qso_intera = record;
    QStringView raw[11];
    const QStringView tutto(record);
    qsizetype start = 0;
    // Exactly 11 separators are consumed. Anything after the 11th goes unsplit into riga_qso.
    for (int n = 0; n < 11; ++n) {
        const qsizetype sep = record.indexOf(QLatin1Char(';'), start);
        if (sep < 0) {
            out.riga_qso = record.mid(start);
            return false;
        }
        raw[n] = tutto.mid(start, sep - start);
        // Field length plus one: an 8-character field stores 9.
        out.pos_separatore[n] = int(sep - start + 1);
        start = sep + 1;
    }
    out.riga_qso = record.mid(start);

    out.qso_data = inColonna(raw[0], 8);
    out.qso_ora = inColonna(raw[1], 8);
    // The call is padded with 9 blanks only: a call under 3 characters stays shorter.
    out.qso_call = inColonna(raw[2], std::min<qsizetype>(12, raw[2].size() + 9));
    out.qso_call_12 = out.qso_call;
    out.qso_modo = inColonna(raw[3], 3);
    out.qso_rst_inviato = inColonna(raw[4], 3);
    // A sent RST such as "599" overrides the logged mode with "CW ", while "59" leaves it alone.
    // The index is always valid because the field has width 3.
    if (out.qso_rst_inviato[2] != QLatin1Char(' ')) out.qso_modo = QStringLiteral("CW ");
    out.qso_numero_inviato = inColonna(raw[5], 5);
    out.qso_rst_ricevuto = inColonna(raw[6], 3);
    out.qso_numero_ricevuto = inColonna(raw[7], 5);
    out.qso_scambio = raw[8].isEmpty() ? QStringLiteral("--") : inColonna(raw[8], 2);
    out.qso_locatore = inColonna(raw[9], 8);
    out.qso_punti = inColonna(raw[10], 4);

    // 8 + 12 + 3 + 5 + 3 + 5 + 8 = 44 for a 12-wide call; a shorter call makes the line shorter.
    // Date, mode, exchange and points are left out.
    out.qso_riga_fissa.reserve(44);
    out.qso_riga_fissa += out.qso_ora;
    out.qso_riga_fissa += out.qso_call;
    out.qso_riga_fissa += out.qso_rst_inviato;
    out.qso_riga_fissa += out.qso_numero_inviato;
    out.qso_riga_fissa += out.qso_rst_ricevuto;
    out.qso_riga_fissa += out.qso_numero_ricevuto;
    out.qso_riga_fissa += out.qso_locatore;
    out.qso_call_pulito = RTrim(out.qso_call);
    out.qso_locatore_pulito = RTrim(out.qso_locatore);
    return true;
}

BloccoQso trovaBloccoQso(const QStringList& lines)
{
    BloccoQso b;
    for (int i = 0; i < lines.size(); ++i) {
        // Lines before the first "QSORecords" are skipped, and the opening line itself never
        // enters `righe`.
        if (b.rigaApertura < 0) {
            if (lines[i].contains(QLatin1String("QSORecords"))) b.rigaApertura = i;
            continue;
        }
        // This test comes before the empty-line test, so the end line is never collected. Without
        // an end line, every line up to the last is collected and rigaFine stays -1.
        if (lines[i].contains(QLatin1String("[END;"))) {
            b.rigaFine = i;
            break;
        }
        if (!lines[i].isEmpty()) b.righe << i;
    }
    return b;
}

bool qsoConErrore(const QString& record)
{
    // The three void tests are plain, case-sensitive substring or suffix tests.
    return record.contains(QLatin1String("ERROR"));
}

bool qsoDoppioDichiarato(const QString& record)
{
    return record.endsWith(QLatin1String(";D"));
}

bool qsoCancellato(const QString& record)
{
    return record.contains(QLatin1String("DELETED"));
}

bool recordTroppoLungo(const QString& riga)
{
    // Exactly 1000 characters still passes.
    return riga.size() > kLunghezzaMassimaRecord;
}

QString descrizioneRecordTroppoLungo(int numeroQso, const QString& riga)
{
    // The message breaks at '\r' and shows only the first 60 characters of the record.
    return QStringLiteral(" il qso ") + QString::number(numeroQso) + QStringLiteral(" è lungo ") +
           QString::number(riga.size()) + QStringLiteral(" caratteri (un qso ne ha una sessantina):") +
           QLatin1Char('\r') + QStringLiteral("  ") + riga.left(60) + QStringLiteral(" ...");
}

bool callCancellato(const QString& callPulito)
{
    return callPulito.contains(QLatin1String("DELETED")) || callPulito.contains(QLatin1String("ERROR"));
}

}  // namespace velk
