/*
 * Builds the EDI logs of the tests as lists of lines. righe picks one of two fixed headers by
 * forma: the short form writes the given records as they are, while the full form makes one record
 * per worked call when records is empty. logEdi, conRiga and numeroRiga let a test build a log,
 * then find a line by its prefix and swap it out.
 */
#include "log_edi.h"

namespace velk::test {

// Only call, locator and end line differ from the struct's defaults; every other field keeps them.
LogEdi LogEdi::essenziale()
{
    LogEdi l;
    l.forma = Forma::Essenziale;
    l.call = QStringLiteral("HB9XYZ");
    l.locatore = QStringLiteral("JN47DM");
    l.fine = QStringLiteral("[END; logger 1.0]");
    return l;
}

QString qso(const QString& call, const QString& loc, const QString& modo, const QString& scambio, const QString& coda)
{
    // Traced with the defaults: date, time, call, modo, then 59, 001, 59, 012, scambio, loc, 0 and
    // three empty fields, with coda as the fifteenth field, so an empty coda leaves the line
    // ending in a semicolon.
    return QStringLiteral("240305;1805;") + call + QLatin1Char(';') + modo + QStringLiteral(";59;001;59;012;") +
           scambio + QLatin1Char(';') + loc + QStringLiteral(";0;;;;") + coda;
}

QStringList logEdi(const QStringList& records, LogEdi h)
{
    // h is taken by value, so setting its records leaves the caller's LogEdi as it was.
    h.records = records;
    return h.righe();
}

QStringList LogEdi::righe() const
{
    // The short form counts its records only in the QSORecords line; its CQSOs line stays fixed
    // whatever the count.
    if (forma == Forma::Essenziale) {
        QStringList l = {QStringLiteral("[REG1TEST;1]"),
                         QStringLiteral("TName=VELK"),
                         QStringLiteral("TDate=20240305;20240305"),
                         QStringLiteral("PCall=") + call,
                         QStringLiteral("PWWLo=") + locatore,
                         QStringLiteral("PExch=ZH"),
                         QStringLiteral("PAdr1=Via 1"),
                         QStringLiteral("PAdr2=8000 Zurigo"),
                         QStringLiteral("PSect=") + categoria,
                         QStringLiteral("PBand=") + banda,
                         QStringLiteral("PClub=HB9ZH"),
                         QStringLiteral("CQSOs=99;1"),
                         QStringLiteral("CQSOP=1234"),
                         QStringLiteral("[QSORecords;") + QString::number(records.size()) + QLatin1Char(']')};
        l += records;
        if (!fine.isEmpty()) l << fine;
        return l;
    }
    QStringList qsos = records;
    // Without given records, every worked call gets one record on the same data, with the time
    // counting up from 1900: three calls get 1900, 1901 and 1902.
    if (qsos.isEmpty()) {
        int ora = 1900;
        for (const QString& c : lavorati)
            qsos << data + QLatin1Char(';') + QString::number(ora++) + QLatin1Char(';') + c +
                        QStringLiteral(";1;59;;59;;ZH;JN36AA;150;;;;");
    }
    // n counts the records actually written, so CQSOs and QSORecords agree with them in both
    // cases.
    const QString n = QString::number(qsos.size());
    // TDate puts 20 before data for both ends, so 241001 gives 20241001;20241001.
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
    r += qsos;
    if (!fine.isEmpty()) r << fine;
    return r;
}

QStringList conRiga(QStringList righe, int n, const QString& testo)
{
    // n is 1-based and must lie from 1 to the line count: conRiga(l, 4, t) replaces l[3].
    righe[n - 1] = testo;
    return righe;
}

int numeroRiga(const QStringList& righe, const QString& inizio)
{
    // The first match returns, so a prefix shared by several lines names the earliest; since no
    // line is numbered 0, 0 can mark no match.
    for (int i = 0; i < righe.size(); ++i)
        if (righe[i].startsWith(inizio)) return i + 1;
    return 0;
}

}  // namespace velk::test
