// Speed of the check run over a month's band. Not part of the normal run:
// --gtest_also_run_disabled_tests --gtest_filter='*VelocitaControllo*' prints the times.

#include <QElapsedTimer>
#include <gtest/gtest.h>
#include <random>

#include "contest/nomi_file.h"
#include "contest/righe_librerie.h"
#include "crosscheck/dubbi_locatore.h"
#include "crosscheck/libreria_banda.h"
#include "platform/files.h"
#include "testutil.h"

namespace velk {
namespace {

// Builds a synthetic month with scriviMese, then times the check run over it. scriviMese writes
// the 2HB and 2EC library and entrant files from a fixed-seed generator. Each station is split
// into its own QSOs and everyone else's with preparaLibreriaBanda, searched with
// qsoConLocatoreErrato and cercaDubbi, and every doubt is passed to valutaDubbio. One test covers
// every station, with sizes taken from the environment; the other covers a single station.
struct Mese {
    // Entrant lines of both categories, all 2HB lines first and then all 2EC lines.
    QStringList partecipanti;
    QStringList stazioni;  // call and category of every log
    // Parallel to stazioni: the same index gives that station's category.
    QStringList categorie;
    // Total QSO lines written over both libraries together.
    int qso = 0;
};

// `stazioniCasa` + `stazioniEstere` logs of `qsoPerLog` QSOs each into the 2HB and 2EC
// libraries, worked among a pool of calls whose locators are now and then logged wrong.
Mese scriviMese(const QString& trofeo, int stazioniCasa, int stazioniEstere, int qsoPerLog)
{
    // A fixed seed writes the same month on every run, so the timings can be compared.
    std::mt19937 caso(20241001);
    const auto locatore = [&](int n) {
        // The third character is n % 10, so n and n + 1 always get different locators.
        return QStringLiteral("JN%1%2A%3").arg(40 + n % 10).arg(n / 10 % 10).arg(QChar('A' + n / 100 % 24));
    };
    // Numbers below the station count are the logging stations themselves, and the rest of the
    // pool becomes OK calls.
    const int lavorabili = 2000;
    const auto callDi = [&](int n) {
        // Zero-padded to four digits, so 7 gives HB90007.
        if (n < stazioniCasa) return QStringLiteral("HB9%1").arg(n, 4, 10, QLatin1Char('0'));
        if (n < stazioniCasa + stazioniEstere) return QStringLiteral("DL%1").arg(n, 4, 10, QLatin1Char('0'));
        return QStringLiteral("OK%1").arg(n);
    };
    Mese m;
    QStringList libreria[2];
    QStringList partecipanti[2];
    for (int s = 0; s < stazioniCasa + stazioniEstere; ++s) {
        const bool casa = s < stazioniCasa;
        const QString call = callDi(s);
        const QString categoria = casa ? QStringLiteral("2HB") : QStringLiteral("2EC");
        m.stazioni << call;
        m.categorie << categoria;
        partecipanti[casa ? 0 : 1] << rigaPartecipanti(call, locatore(s), categoria, QStringLiteral("144M"));
        for (int q = 0; q < qsoPerLog; ++q) {
            const int n = int(caso() % lavorabili);
            // One QSO in forty logs the worked locator wrong.
            const int l = caso() % 40 == 0 ? n + 1 : n;
            libreria[casa ? 0 : 1] << *rigaLibreria(call, callDi(n), locatore(l), QStringLiteral("150 "), QStringLiteral("ZH"));
            ++m.qso;
        }
    }
    for (int i = 0; i < 2; ++i) {
        const QString codice = i == 0 ? QStringLiteral("2HB") : QStringLiteral("2EC");
        EXPECT_EQ(scriviRighe(fileLibreria(trofeo, codice), libreria[i]), 0);
        EXPECT_EQ(scriviRighe(filePartecipanti(trofeo, codice), partecipanti[i]), 0);
        // Entrant lines from both categories are appended in the same order the files were
        // written.
        m.partecipanti << partecipanti[i];
    }
    return m;
}

// Every station of the month checked as the run does it, each doubt evaluated once (the
// checker's default answers change no file).
TEST(VelocitaControllo, DISABLED_OgniStazioneDelMese)
{
    test::CartellaTemporanea dir;
    const QString trofeo = dir(QStringLiteral("Trofeo_VELK"));
    // Each band folder gets an empty file x before scriviMese writes the month's files into those
    // folders.
    for (const char* c : {"Trofeo_VELK/2HB/x", "Trofeo_VELK/2EC/x"}) dir.scrivi(QLatin1String(c), {});
    // qEnvironmentVariableIntValue gives 0 when the variable is unset or not a number, so any
    // value that is not positive falls back to the default.
    const int casa = qEnvironmentVariableIntValue("VELK_LOG") > 0 ? qEnvironmentVariableIntValue("VELK_LOG") : 200;
    const int qso = qEnvironmentVariableIntValue("VELK_QSO") > 0 ? qEnvironmentVariableIntValue("VELK_QSO") : 150;
    // With the defaults, 200 home and 100 foreign stations of 150 QSOs each make 45,000 QSOs.
    const Mese m = scriviMese(trofeo, casa, casa / 2, qso);

    QElapsedTimer orologio;
    orologio.start();
    qint64 peggiore = 0;
    int dubbi = 0;
    for (int s = 0; s < m.stazioni.size(); ++s) {
        QElapsedTimer una;
        una.start();
        QsoBanda esaminati, altri;
        ASSERT_TRUE(preparaLibreriaBanda(dir.path(), trofeo, m.categorie[s], m.stazioni[s], esaminati, altri).riuscito());
        // This runs before cercaDubbi, as it does in the real check run.
        qsoConLocatoreErrato(esaminati);
        const EsitoDubbi d = cercaDubbi(esaminati, altri, m.partecipanti, m.categorie[s], m.stazioni[s],
                                        filePartecipanti(trofeo, m.categorie[s]));
        for (const QString& voce : d.voci) valutaDubbio(voce, altri, m.partecipanti, m.categorie[s], 0);
        dubbi += int(d.voci.size());
        // The slowest station's time includes the split of its band.
        peggiore = std::max(peggiore, una.elapsed());
    }
    const qint64 ms = orologio.elapsed();
    std::printf("%lld stations, %d QSOs, %d doubts: checked in %lld ms (%.3f ms per QSO, %.1f ms per station, "
                "slowest %lld ms)\n",
                static_cast<long long>(m.stazioni.size()), m.qso, dubbi, static_cast<long long>(ms),
                double(ms) / m.qso, double(ms) / m.stazioni.size(), static_cast<long long>(peggiore));
}

// One station of a band library of 20,000 lines.
TEST(VelocitaControllo, DISABLED_UnaStazioneDiVentimilaRighe)
{
    test::CartellaTemporanea dir;
    const QString trofeo = dir(QStringLiteral("Trofeo_VELK"));
    for (const char* c : {"Trofeo_VELK/2HB/x", "Trofeo_VELK/2EC/x"}) dir.scrivi(QLatin1String(c), {});
    // 100 + 33 stations of 150 QSOs each make 19,950 lines over both libraries, the "twenty
    // thousand".
    const Mese m = scriviMese(trofeo, 100, 33, 150);
    QElapsedTimer orologio;
    orologio.start();
    QsoBanda esaminati, altri;
    // stazioni[0] is HB90000, the first 2HB station.
    ASSERT_TRUE(preparaLibreriaBanda(dir.path(), trofeo, QStringLiteral("2HB"), m.stazioni[0], esaminati, altri).riuscito());
    const EsitoDubbi d = cercaDubbi(esaminati, altri, m.partecipanti, QStringLiteral("2HB"), m.stazioni[0],
                                    filePartecipanti(trofeo, QStringLiteral("2HB")));
    for (const QString& voce : d.voci) valutaDubbio(voce, altri, m.partecipanti, QStringLiteral("2HB"), 0);
    std::printf("a station of a %d-line band library (%lld doubts) checked in %lld ms\n", m.qso,
                static_cast<long long>(d.voci.size()), static_cast<long long>(orologio.elapsed()));
}

}  // namespace
}  // namespace velk
