/*
 * Reads the QSO block of a log's lines once, and collects in one pass an upper-case copy of each
 * record, the counts of records flagged as errors or duplicates, the first QSO whose worked call
 * is the log's own call, and whether a home-station QSO is missing. The two message functions give
 * the texts shown for these findings.
 */
#include "insertion/controllo_record_qso.h"

#include "contest/qso_record.h"
#include "contest/stazione.h"
#include "contest/vb.h"

namespace velk {

EsameRecordQso esaminaRecordQso(const QStringList& righe, const QString& call_stazione)
{
    EsameRecordQso r;
    const BloccoQso blocco = trovaBloccoQso(righe);
    const QString proprio = Trim(call_stazione);
    // Only a call beginning "HB" but not "HB0" needs no home QSO. For example, "HB9…" gives false,
    // while "HB0…" or any other prefix gives true. The untrimmed call is tested here.
    const bool servonoNazionali =
        !(call_stazione.startsWith(QLatin1String("HB")) && !call_stazione.startsWith(QLatin1String("HB0")));
    bool nazionale = false;
    for (int i : blocco.righe) {
        const QString record = UCase(righe[i]);
        r.copia << record;
        // A record counted as an error is not also counted as a duplicate.
        if (qsoConErrore(record))
            ++r.errori;
        else if (qsoDoppioDichiarato(record))
            ++r.doppi;
        const QString lavorato = Trim(campoGrezzo(record, 3));
        // Only the first match is kept. Its index is the position of the record just appended to
        // `copia`, so the third record of the block gives 2.
        if (r.qsoConSeStesso < 0 && !lavorato.isEmpty() && lavorato == proprio) {
            r.qsoConSeStesso = int(r.copia.size()) - 1;
            r.callConSeStesso = lavorato;
        }
        if (stazioneSvizzera(lavorato)) nazionale = true;
    }
    r.nessunQsoNazionale = servonoNazionali && !nazionale;
    return r;
}

QString messaggioQsoConSeStesso(const QString& callLavorato, const QString& call_stazione)
{
    return QStringLiteral("In questo log il qso con ") + callLavorato +
           QStringLiteral(" è uguale al proprietario del log (") + Trim(call_stazione) + QStringLiteral(")");
}

QString messaggioInserimentoAnnullato()
{
    return QStringLiteral(" ATTENZIONE !!!   Il log ha dei problemi , inserimento annullato. ");
}

}  // namespace velk
