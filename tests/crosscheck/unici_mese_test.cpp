// A generated month on the road (recalculation, renaming, insertion, as plain code), then the
// unique calls of every station: each unique call that the month put in is listed for the
// station that logged it, and each busted call gets its true call proposed.

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

#include "contest/nomi_file.h"
#include "contest/vb.h"
#include "crosscheck/call_probabile.h"
#include "crosscheck/registro_errori.h"
#include "crosscheck/ricerca_qso.h"
#include "crosscheck/unici.h"
#include "generatore.h"
#include "mese_inserito.h"
#include "platform/paths.h"

namespace velk {
namespace {

using namespace velk::generatore;

TEST(UniciDelMese, OgniUnicoElencatoEOgniCallErratoProposto)
{
    Parametri p;
    p.seme = 23;
    p.log = 26;
    p.qsoPerLog = 30;
    p.quotaUnici = 0.06;
    p.callErrati = 0.2;
    const MeseGenerato m = generaMese(p);
    const test::MeseInserito mese(m);
    const QJsonObject manifesto = generatore::manifesto(m);
    const QString trofeo = mese.dir(kCartellaTrofeo);

    // Every station's unique calls, with the filters of the calls with a log and in the archive.
    QHash<QString, QStringList> voci;  // category and station (a station may log several bands): its entries
    int stazioniControllate = 0;
    for (const auto& [categoria, s] : mese.stazioni()) {
        const QString& call = s.call;
        QsoBanda esaminati, altri;
        ASSERT_TRUE(preparaLibreriaUnici(mese.dir.path(), trofeo, categoria, call, esaminati, altri).riuscito());
        ASSERT_GT(esaminati.numero(), 0) << call.toStdString();
        const EsitoUnici e = cercaUnici(esaminati, altri, {true, true, false}, mese.ctx.prg.liste.partecipanti,
                                        mese.ctx.prg.liste.archivio_call, std::nullopt);
        voci[categoria + QLatin1Char(' ') + call] = e.voci;
        ++stazioniControllate;
    }
    ASSERT_EQ(stazioniControllate, int(m.log.size()));

    const auto elencato = [&](const QJsonObject& q) {
        for (const QString& v :
             voci.value(q[QStringLiteral("categoria")].toString() + QLatin1Char(' ') + q[QStringLiteral("log")].toString())) {
            const VoceUnico u = leggiVoceUnico(v);
            if (Trim(u.call) == q[QStringLiteral("call")].toString() && u.locatore == q[QStringLiteral("locatore")].toString())
                return true;
        }
        return false;
    };
    const QJsonArray unici = manifesto[QStringLiteral("unici")].toArray();
    ASSERT_GE(unici.size(), 20);
    for (const QJsonValue& u : unici)
        EXPECT_TRUE(elencato(u.toObject())) << QJsonDocument(u.toObject()).toJson().toStdString();

    // Each busted call is unique too, and the review proposes its true call wherever another
    // log worked that call in the locator: all busts of one position. Two letters swapped
    // are not proposed. Where two logs busted the same call, the first of the locator's
    // lines that fits may be the other log's copy.
    QJsonArray busted;
    QHash<QString, QSet<QString>> copie;  // true call: its busted copies
    for (const QJsonValue& g : manifesto[QStringLiteral("guasti")].toArray())
        if (g[QStringLiteral("tipo")].toString() == QLatin1String("call_errato")) {
            busted.append(g);
            copie[g[QStringLiteral("vero")].toString()].insert(g[QStringLiteral("call")].toString());
        }
    int errati = 0, proposti = 0, scambiati = 0, copiate = 0;
    for (const QJsonValue& g : std::as_const(busted)) {
        const QJsonObject q = g.toObject();
        ++errati;
        EXPECT_TRUE(elencato(q)) << QJsonDocument(q).toJson().toStdString();
        const QString errato = q[QStringLiteral("call")].toString(), vero = q[QStringLiteral("vero")].toString();
        const QString locatore = q[QStringLiteral("locatore")].toString();
        const QString categoria = q[QStringLiteral("categoria")].toString();
        // The search reads the split that the unique-call check of the station wrote.
        QsoBanda esaminati, altri;
        ASSERT_TRUE(preparaLibreriaUnici(mese.dir.path(), trofeo, categoria, q[QStringLiteral("log")].toString(),
                                         esaminati, altri)
                        .riuscito());
        const EsitoCallProbabile e = cercaCallProbabile(mese.dir.path(), categoria, errato, locatore);
        ASSERT_EQ(e.errore, 0);
        QStringList vicini;
        leggiRighe(fileCallStessoLocatore(mese.dir.path(), categoria), vicini);
        const bool testimone = std::any_of(vicini.begin(), vicini.end(), [&](const QString& r) {
            return Trim(Mid(r, 13, 12)) == vero && Trim(Left(r, 12)) != q[QStringLiteral("log")].toString();
        });
        if (!testimone) continue;
        if (e.proposta() != vero && copie.value(vero).contains(e.proposta())) {
            ++copiate;
        } else if (posizioneJolly(vero, errato, errato.size()) > 0) {
            EXPECT_EQ(e.proposta(), vero) << QJsonDocument(q).toJson().toStdString();
            ++proposti;
        } else {
            EXPECT_NE(e.proposta(), vero) << QJsonDocument(q).toJson().toStdString();
            ++scambiati;
        }
    }
    std::printf("%d stations, %lld unique calls listed where they were put in; %d busted calls: %d true calls "
                "proposed, %d swapped letters not proposed, %d another log's copy proposed\n",
                stazioniControllate, static_cast<long long>(unici.size()), errati, proposti, scambiati, copiate);
    EXPECT_GE(proposti, 10);
}

// Speed of the unique calls over a big month. Not part of the normal run:
// --gtest_also_run_disabled_tests --gtest_filter='*VelocitaUnici*' prints the times.
TEST(UniciDelMese, DISABLED_VelocitaUnici)
{
    Parametri p;
    p.seme = 7;
    p.log = qEnvironmentVariableIntValue("VELK_LOG") > 0 ? qEnvironmentVariableIntValue("VELK_LOG") : 300;
    p.qsoPerLog = 150;
    p.variazioneQso = 0;
    const MeseGenerato m = generaMese(p);
    const test::MeseInserito mese(m);
    // A call archive of 200,000 entries, as big as the program takes.
    QStringList archivio;
    archivio.reserve(200000);
    for (int i = 0; i < 200000; ++i)
        archivio << colonna(QStringLiteral("DL%1").arg(i, 6, 36, QLatin1Char('0')).toUpper(), 12) + QStringLiteral("JO30AA");
    const QString trofeo = mese.dir(kCartellaTrofeo);
    QElapsedTimer orologio;
    orologio.start();
    qint64 peggiore = 0, preparazione = 0, ricerca = 0;
    int voci = 0, qso = 0;
    for (const auto& [categoria, s] : mese.stazioni()) {
        const QString& call = s.call;
        QElapsedTimer una;
        una.start();
        QsoBanda esaminati;
        QsoAltri altri;
        ASSERT_TRUE(preparaLibreriaUnici(mese.dir.path(), trofeo, categoria, call, esaminati, altri).riuscito());
        preparazione += una.elapsed();
        const qint64 dopo = una.elapsed();
        const EsitoUnici e = cercaUnici(esaminati, altri, {true, true, false}, mese.ctx.prg.liste.partecipanti,
                                        archivio, std::nullopt);
        ricerca += una.elapsed() - dopo;
        // The review of the first entry proposes its probable call.
        if (!e.voci.isEmpty()) {
            const VoceUnico u = leggiVoceUnico(e.voci.first());
            cercaCallProbabile(mese.dir.path(), categoria, Trim(u.call), u.locatore, altri);
        }
        voci += int(e.voci.size());
        qso += esaminati.numero();
        peggiore = std::max(peggiore, una.elapsed());
    }
    std::printf("%zu logs, %d QSOs, %d unique-call entries: every station's unique calls in %lld ms (band split "
                "%lld ms, passes with a 200,000-entry archive %lld ms; slowest station %lld ms)\n",
                m.log.size(), qso, voci, static_cast<long long>(orologio.elapsed()),
                static_cast<long long>(preparazione), static_cast<long long>(ricerca), static_cast<long long>(peggiore));
}

}  // namespace
}  // namespace velk
