// The generator of test months: the same month from the same seed, and a manifest that
// tells the truth about the files, as the cross-check tests will rely on it.

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <gtest/gtest.h>

#include "contest/locatore.h"
#include "contest/stazione.h"
#include "generatore.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "testutil.h"

namespace velk::generatore {
namespace {

// The logs of a folder as written, by band and call.
struct LogLetto {
    QString categoria;
    QString locatore;
    QStringList intestazione;
    QList<QStringList> record;  // the fields of each record
};
using Logs = QMap<QString, LogLetto>;  // "band call"

// Only the first character of the category is kept, so category "2HB" with call "X" gives the key
// "2 X"; logs of different categories on one band would share keys.
QString chiave(const QString& categoria, const QString& call)
{
    return categoria.left(1) + QLatin1Char(' ') + call;
}

// Reads every .edi file of the folder into a map keyed by chiave(PSect, PCall). Each line up to
// and including "[QSORecords" goes to the header, because the flag is set only after the line is
// stored. That is why the header's last entry, at index 38, is the records line. Later lines are
// split on ';' into records until a line starting "[END". Two files with the same band and call
// keep only the later one read.
Logs leggiLogs(const QString& cartella)
{
    Logs logs;
    for (const QString& nome : elencaFile(cartella, QStringLiteral("*.edi"))) {
        QStringList righe;
        // A read failure is recorded but does not stop the test; the file is then parsed as if it
        // had no lines.
        EXPECT_EQ(leggiRighe(unisci(cartella, nome), righe), 0);
        LogLetto l;
        QString call;
        bool record = false;
        for (const QString& r : righe) {
            if (r.startsWith(QLatin1String("[END"))) break;
            if (record) l.record << r.split(QLatin1Char(';'));
            else l.intestazione << r;
            if (r.startsWith(QLatin1String("PCall="))) call = r.mid(6);
            if (r.startsWith(QLatin1String("PSect="))) l.categoria = r.mid(6);
            if (r.startsWith(QLatin1String("PWWLo="))) l.locatore = r.mid(6);
            if (r.startsWith(QLatin1String("[QSORecords"))) record = true;
        }
        logs.insert(chiave(l.categoria, call), l);
    }
    return logs;
}

// Expects a four-digit "HHMM": "2210" gives 22*60+10 = 1330. Times past midnight are not wrapped,
// so differences are plain subtractions within one day.
int minuti(const QString& hhmm)
{
    return hhmm.left(2).toInt() * 60 + hhmm.mid(2).toInt();
}

// The records of a log with `call`, leaving out those listed in `salta` ("band call qso").
QList<QStringList> recordCon(const QString& chiaveLog, const LogLetto& l, const QString& call,
                             const QSet<QString>& salta = {})
{
    QList<QStringList> trovati;
    // Field 2 of a record is the worked call. k+1 is the 1-based QSO number used in the manifest's
    // "qso" field, so `salta` keys look like "2 X 17".
    for (int k = 0; k < l.record.size(); ++k)
        if (l.record[k][2] == call && !salta.contains(chiaveLog + QLatin1Char(' ') + QString::number(k + 1)))
            trovati << l.record[k];
    return trovati;
}

class MeseScritto : public ::testing::Test {
protected:
    // Keeps the generated month in `mese` for later checks and writes its logs and manifest under
    // the temporary folder's subfolder `sotto`. A write error aborts the test through ASSERT_EQ.
    void scrivi(const Parametri& p, const QString& sotto)
    {
        mese = generaMese(p);
        ASSERT_EQ(scriviMese(mese, tmp(sotto + QStringLiteral("/log")), tmp(sotto + QStringLiteral("/manifesto.json"))),
                  0);
    }
    // Concatenates each log file's name, a newline and its bytes in listing order, then the
    // manifest. Two folders compare equal only if names, order and contents all match.
    QByteArray contenuto(const QString& sotto)
    {
        QByteArray tutto;
        const QString cartella = tmp(sotto + QStringLiteral("/log"));
        for (const QString& n : elencaFile(cartella)) {
            QByteArray b;
            EXPECT_EQ(leggiByte(unisci(cartella, n), b), 0);
            tutto += n.toUtf8() + '\n' + b;
        }
        QByteArray m;
        EXPECT_EQ(leggiByte(tmp(sotto + QStringLiteral("/manifesto.json")), m), 0);
        return tutto + m;
    }
    QJsonObject manifestoLetto(const QString& sotto)
    {
        QByteArray m;
        EXPECT_EQ(leggiByte(tmp(sotto + QStringLiteral("/manifesto.json")), m), 0);
        // Unparsable JSON yields an empty object, so later lookups find no faults or unique calls
        // rather than crashing.
        return QJsonDocument::fromJson(m).object();
    }

    velk::test::CartellaTemporanea tmp;
    MeseGenerato mese;
};

TEST_F(MeseScritto, LoStessoSemeDaLoStessoMese)
{
    Parametri p;
    p.seme = 7;
    // Faults are switched on so that determinism is also checked for the header and rejection
    // faults, not only for clean logs.
    p.logConGuastoIntestazione = 2;
    p.logConQsoRifiutato = 2;
    scrivi(p, QStringLiteral("a"));
    scrivi(p, QStringLiteral("b"));
    p.seme = 8;
    // A different seed must change at least one byte, which shows the seed actually drives the
    // output.
    scrivi(p, QStringLiteral("c"));
    EXPECT_EQ(contenuto(QStringLiteral("a")), contenuto(QStringLiteral("b")));
    EXPECT_NE(contenuto(QStringLiteral("a")), contenuto(QStringLiteral("c")));
}

// What the manifest says of each QSO fault and unique call stands in the files, and each
// QSO between two logs without a fault stands in both, a few minutes apart.
TEST_F(MeseScritto, IlManifestoDiceIlVeroDeiFile)
{
    Parametri p;
    p.seme = 3;
    p.log = 40;
    scrivi(p, QStringLiteral("m"));
    const Logs logs = leggiLogs(tmp(QStringLiteral("m/log")));
    ASSERT_EQ(logs.size(), 40);
    const QJsonObject man = manifestoLetto(QStringLiteral("m"));

    // The records with a fault, and the pairs of logs whose QSO carries one.
    const QJsonArray guasti = man.value("guasti").toArray();
    // Keys of faulted records, used to exclude them when looking for a partner's matching record.
    QSet<QString> conGuasto;  // "band call qso"
    // Keys of logs whose QSO with a given partner is faulted; the mutual check below skips such
    // pairs in both directions.
    QSet<QString> coppieConGuasto;  // "band call partner"
    for (const QJsonValue v : guasti) {
        const QJsonObject g = v.toObject();
        const QString log = chiave(g.value("categoria").toString(), g.value("log").toString());
        conGuasto.insert(log + QLatin1Char(' ') + QString::number(g.value("qso").toInt()));
        coppieConGuasto.insert(log + QLatin1Char(' ') + g.value("partner").toString());
    }

    QMap<QString, int> perTipo;
    for (const QJsonValue v : guasti) {
        const QJsonObject g = v.toObject();
        const QString tipo = g.value("tipo").toString();
        ++perTipo[tipo];
        const QString categoria = g.value("categoria").toString();
        const LogLetto& l = logs[chiave(categoria, g.value("log").toString())];
        const int k = g.value("qso").toInt();
        // k is 1-based, so k-1 indexes the record the manifest points at; the bound check keeps
        // that index inside the list.
        ASSERT_LE(k, l.record.size());
        const QStringList& r = l.record[k - 1];
        const std::string messaggio = (tipo + QLatin1Char(' ') + r.join(QLatin1Char(';'))).toStdString();
        // The manifest's time, call and locator must be the values as written, including the
        // faulty one (fields 1, 2 and 9).
        EXPECT_EQ(r[1], g.value("ora").toString()) << messaggio;
        EXPECT_EQ(r[2], g.value("call").toString()) << messaggio;
        EXPECT_EQ(r[9], g.value("locatore").toString()) << messaggio;
        const QString proprio = g.value("log").toString();
        const QString chiavePartner = chiave(categoria, g.value("partner").toString());
        const LogLetto* partner = nullptr;
        // A partner pointer is set only when the manifest names one; the fault kinds that need it
        // assert it is non-null.
        if (g.contains("partner")) {
            ASSERT_TRUE(logs.contains(chiavePartner)) << messaggio;
            partner = &*logs.constFind(chiavePartner);
        }
        if (tipo == QLatin1String("call_errato")) {
            EXPECT_NE(r[2], g.value("vero").toString());
            ASSERT_TRUE(partner);
            // The partner still logged the true call of this log exactly once, not counting the
            // partner's own faulted records.
            EXPECT_EQ(recordCon(chiavePartner, *partner, proprio, conGuasto).size(), 1) << messaggio;
        } else if (tipo == QLatin1String("locatore_errato")) {
            EXPECT_NE(r[9], g.value("vero").toString());
            // A wrong locator must still be well formed. The true value is the partner's own
            // PWWLo.
            EXPECT_TRUE(locatoreValido(r[9])) << messaggio;
            ASSERT_TRUE(partner);
            EXPECT_EQ(partner->locatore, g.value("vero").toString());
        } else if (tipo == QLatin1String("ora_spostata")) {
            ASSERT_TRUE(partner);
            const auto lato = recordCon(chiavePartner, *partner, proprio, conGuasto);
            ASSERT_EQ(lato.size(), 1) << messaggio;
            EXPECT_EQ(lato[0][1], g.value("ora_partner").toString());
            // A shifted time must differ from the partner's time by more than 10 minutes. The
            // mutual check below allows at most 2 minutes.
            EXPECT_GT(std::abs(minuti(r[1]) - minuti(lato[0][1])), 10) << messaggio;
        } else if (tipo == QLatin1String("qso_mancante_nel_partner")) {
            ASSERT_TRUE(partner);
            // No exclusion set here: the partner must hold no record of this call at all, faulted
            // or not.
            EXPECT_TRUE(recordCon(chiavePartner, *partner, proprio).isEmpty()) << messaggio;
        } else if (tipo == QLatin1String("doppio_non_dichiarato")) {
            // "ripete" is the 1-based number of the earlier record being repeated, with the same
            // call and mode (field 3). The repeat is not marked "D" in its last field.
            const QStringList& originale = l.record[g.value("ripete").toInt() - 1];
            EXPECT_EQ(originale[2], r[2]);
            EXPECT_EQ(originale[3], r[3]);
            EXPECT_LT(minuti(originale[1]), minuti(r[1]));
            EXPECT_NE(r.last(), QStringLiteral("D"));
        } else {
            ADD_FAILURE() << "unknown fault " << messaggio;
        }
    }
    // Each of the five fault kinds must occur at least once in this 40-log month.
    for (const char* tipo : {"call_errato", "locatore_errato", "ora_spostata", "qso_mancante_nel_partner",
                             "doppio_non_dichiarato"})
        EXPECT_GE(perTipo.value(tipo), 1) << tipo;

    // QSOs between two logs without a fault: both sides, same mode, at most 2 minutes apart.
    int mutui = 0;
    for (auto it = logs.begin(); it != logs.end(); ++it) {
        // The call part of the key, after the band character.
        const QString proprio = it.key().section(QLatin1Char(' '), 1);
        for (int k = 0; k < it->record.size(); ++k) {
            const QStringList& r = it->record[k];
            const QString chiavePartner = it.key().left(1) + QLatin1Char(' ') + r[2];
            const auto partner = logs.constFind(chiavePartner);
            // Skips QSOs with stations that sent no log, records that are themselves faulted, and
            // pairs where the partner's side is faulted.
            if (partner == logs.constEnd() || conGuasto.contains(it.key() + QLatin1Char(' ') + QString::number(k + 1)) ||
                coppieConGuasto.contains(chiavePartner + QLatin1Char(' ') + proprio))
                continue;
            // Only the first unfaulted matching record is compared. The partner must log the same
            // mode and this log's PWWLo, within 2 minutes.
            const auto lato = recordCon(chiavePartner, *partner, proprio, conGuasto);
            ASSERT_FALSE(lato.isEmpty()) << proprio.toStdString() << ' ' << r.join(';').toStdString();
            EXPECT_EQ(lato[0][3], r[3]);
            EXPECT_EQ(lato[0][9], it->locatore);
            EXPECT_LE(std::abs(minuti(lato[0][1]) - minuti(r[1])), 2);
            ++mutui;
        }
    }
    // Guards against a month whose check passes only because almost every QSO was skipped.
    EXPECT_GT(mutui, 200);

    // A unique call: a station that sent no log of the band, in one log of the band only.
    const QJsonArray unici = man.value("unici").toArray();
    EXPECT_GT(unici.size(), 5);
    for (const QJsonValue v : unici) {
        const QJsonObject u = v.toObject();
        const QString banda = u.value("categoria").toString().left(1);
        const QString call = u.value("call").toString();
        // A unique call has no log of its own on that band.
        EXPECT_FALSE(logs.contains(banda + QLatin1Char(' ') + call)) << call.toStdString();
        int inLog = 0;
        for (auto it = logs.begin(); it != logs.end(); ++it)
            if (it.key().startsWith(banda) && !recordCon(it.key(), *it, call).isEmpty()) ++inLog;
        EXPECT_EQ(inLog, 1) << call.toStdString();
    }
}

// Every log as the reader wants it: dated on its category's contest day, QSOs from 17:00 to
// 22:10, declared totals near what the QSOs are worth; a foreign log worked a home station.
TEST_F(MeseScritto, ILogSonoQuelliCheUnLoggerManda)
{
    Parametri p;
    p.seme = 5;
    scrivi(p, QStringLiteral("m"));
    const Logs logs = leggiLogs(tmp(QStringLiteral("m/log")));
    QMap<QString, QString> date;  // category: contest date
    // Each entry starts with the three-character category, then a separator, then the date from
    // the fifth character on.
    for (const QString& d : mese.dateContest()) date.insert(d.left(3), d.mid(4));
    EXPECT_EQ(date.value(QStringLiteral("2HB")), QStringLiteral("211005"));
    EXPECT_EQ(date.value(QStringLiteral("4EC")), QStringLiteral("211019"));
    for (auto it = logs.begin(); it != logs.end(); ++it) {
        const LogLetto& l = *it;
        // Category names without a contest date get an empty string from the map.
        const QString& data = date[l.categoria];
        // 39 header lines, counting the "[QSORecords" line at index 38.
        ASSERT_EQ(l.intestazione.size(), 39) << it.key().toStdString();
        // The two-digit year date is written with a "20" prefix as both start and end of TDate.
        EXPECT_EQ(l.intestazione[2], QStringLiteral("TDate=20") + data + QStringLiteral(";20") + data);
        EXPECT_EQ(l.intestazione[38], QStringLiteral("[QSORecords;%1]").arg(l.record.size()));
        const Riferimento rif = riferimentoDa(l.locatore);
        long long valore = 0;
        // The key's characters 2-3 are the first two of the call, so a log whose own call begins
        // "HB" counts as home. Otherwise at least one worked call must be Swiss.
        bool nazionale = it.key().mid(2, 2) == QLatin1String("HB");
        for (const QStringList& r : l.record) {
            ASSERT_EQ(r.size(), 15) << r.join(';').toStdString();
            EXPECT_EQ(r[0], data);
            // Plain string comparison is enough because times are always four digits.
            EXPECT_TRUE(r[1] >= QLatin1String("1700") && r[1] <= QLatin1String("2210")) << r[1].toStdString();
            EXPECT_TRUE(locatoreValido(r[9])) << r[9].toStdString();
            valore += calcolaQrb(rif, r[9]);
            nazionale = nazionale || stazioneSvizzera(r[2]);
        }
        EXPECT_TRUE(nazionale) << it.key().toStdString();
        const double dichiarato = l.intestazione[28].mid(6).toDouble();
        EXPECT_NEAR(dichiarato / double(valore), 1.0, 0.1) << it.key().toStdString();
        EXPECT_EQ(l.intestazione[35].mid(6), l.intestazione[28].mid(6));
    }
}

}  // namespace
}  // namespace velk::generatore
