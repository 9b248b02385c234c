/*
 * Builds the lines of a small EDI log from LogEdi's fields, and gives two helpers that find or
 * replace a line by its 1-based number. righe writes a fixed header, then the "[Remarks]" and
 * "[QSORecords;n]" lines, one record per worked call, and an end marker. conRiga works on a copy,
 * so one righe() result can be changed several ways.
 */
#include "log_edi.h"

namespace velk::test {

QStringList LogEdi::righe() const
{
    // Used for both CQSOs and the QSORecords header, so the declared count equals the records
    // written: 3 with the default calls.
    const QString n = QString::number(lavorati.size());
    QStringList r = {
        QStringLiteral("[REG1TEST;1]"),
        QStringLiteral("TName=VELK"),
        QStringLiteral("TDate=20") + data + QStringLiteral(";20") + data,
        QStringLiteral("PCall=") + call,
        QStringLiteral("PWWLo=") + locatore,
        QStringLiteral("PExch=") + cantone,
        QStringLiteral("PAdr1=Zurigo"),
        QStringLiteral("PAdr2="),
        QStringLiteral("PSect=") + categoria,
        QStringLiteral("PBand=") + banda,
        QStringLiteral("PClub=") + club,
        QStringLiteral("RName=Mario Rossi"),
        QStringLiteral("RCall=") + call,
        QStringLiteral("RAdr1=Via Roma 1"),
        QStringLiteral("RAdr2="),
        QStringLiteral("RPoCo=8000"),
        QStringLiteral("RCity=Zurigo"),
        QStringLiteral("RCoun=Svizzera"),
        QStringLiteral("RPhon=044"),
        QStringLiteral("RHBBS="),
        QStringLiteral("MOpe1=HB9OP1"),
        QStringLiteral("MOpe2=HB9OP2"),
        QStringLiteral("STXEq=IC-9700"),
        QStringLiteral("SPowe=") + potenza,
        QStringLiteral("SRXEq=IC-9700"),
        QStringLiteral("SAnte=9 el yagi"),
        QStringLiteral("SAntH=10;500"),
        QStringLiteral("CQSOs=") + n + QStringLiteral(";1"),
        QStringLiteral("CQSOP=450"),
        QStringLiteral("CWWLs=2;0;1"),
        QStringLiteral("CWWLB=0"),
        QStringLiteral("CExcs=1;0;1"),
        QStringLiteral("CExcB=0"),
        QStringLiteral("CDXCs=1;0;1"),
        QStringLiteral("CDXCB=0"),
        QStringLiteral("CToSc=450"),
        QStringLiteral("CODXC=DL1XYZ;JN48AA;120"),
        QStringLiteral("[Remarks]"),
        QStringLiteral("[QSORecords;") + n + QStringLiteral("]"),
    };
    // Times rise by one per record, so three calls give 1900, 1901 and 1902.
    int ora = 1900;
    for (const QString& c : lavorati)
        r << data + QLatin1Char(';') + QString::number(ora++) + QLatin1Char(';') + c +
                 QStringLiteral(";1;59;;59;;ZH;JN36AA;150;;;;");
    r << QStringLiteral("[END; recalculated for velk]");
    return r;
}

QStringList conRiga(QStringList righe, int n, const QString& testo)
{
    righe[n - 1] = testo;
    return righe;
}

int numeroRiga(const QStringList& righe, const QString& inizio)
{
    for (int i = 0; i < righe.size(); ++i)
        if (righe[i].startsWith(inizio)) return i + 1;
    return 0;
}

}  // namespace velk::test
