// The check run of every station of a generated month, as plain code: each wrong locator
// and each time offset that the month put in shows in the list of the station that logged
// it.

#include <gtest/gtest.h>

#include "contest/vb.h"
#include "crosscheck/controllo_orario.h"
#include "crosscheck/dubbi_locatore.h"
#include "crosscheck/libreria_banda.h"
#include "mese_inserito.h"

namespace velk {
namespace {

using namespace velk::generatore;

// The QSO record of `l` is with a station that some other log of the band logged rightly:
// only then can another log contradict the locator it was given.
bool altriLoConfermano(const MeseGenerato& m, const LogGenerato& l, const QsoGenerato& q)
{
    for (const LogGenerato& altro : m.log) {
        if (&altro == &l || altro.banda != l.banda) continue;
        for (const QsoGenerato& x : altro.qso)
            if (x.stazione == q.stazione && x.guasto != Guasto::locatoreErrato &&
                x.locatore == m.stazioni[size_t(q.stazione)].locatore)
                return true;
    }
    return false;
}

TEST(ControlloDelMese, OgniLocatoreErratoEUnDubbioDellaStazione)
{
    Parametri p;
    p.seme = 19;
    p.log = 30;
    p.qsoPerLog = 30;
    p.locatoriErrati = 0.1;
    const MeseGenerato m = generaMese(p);
    const test::MeseInserito mese(m);

    QHash<QString, QList<VoceDubbio>> dubbi;  // category and call: the entries of Lista_dubbi
    for (const auto& [categoria, s] : mese.stazioni()) {
        QsoBanda esaminati, altri;
        ASSERT_TRUE(
            preparaLibreriaBanda(mese.dir.path(), mese.trofeo(), categoria, s.call, esaminati, altri).riuscito());
        const EsitoDubbi e = cercaDubbi(esaminati, altri, mese.ctx.prg.liste.partecipanti, categoria, s.call,
                                        filePartecipanti(mese.trofeo(), categoria));
        ASSERT_EQ(e.errore, 0);
        for (const QString& voce : e.voci) dubbi[categoria + s.call] << leggiVoceDubbio(voce);
    }

    int trovati = 0, senzaConferma = 0;
    for (const LogGenerato& l : m.log) {
        const QString call = m.stazioneDi(l).call;
        for (const QsoGenerato& q : l.qso) {
            if (q.guasto != Guasto::locatoreErrato) continue;
            if (!altriLoConfermano(m, l, q)) {
                ++senzaConferma;
                continue;
            }
            const QList<VoceDubbio>& voci = dubbi.value(l.categoria + call);
            const bool elencato = std::any_of(voci.begin(), voci.end(), [&](const VoceDubbio& v) {
                return Trim(v.call) == q.call && v.locatore == q.locatore;
            });
            EXPECT_TRUE(elencato) << call.toStdString() << " logged " << q.call.toStdString() << " at "
                                  << q.locatore.toStdString();
            ++trovati;
        }
    }
    EXPECT_GT(trovati, 8);
    std::printf("%d wrong locators listed as doubts; %d worked stations nobody else logged\n", trovati, senzaConferma);
}

TEST(ControlloDelMese, OgniOraSpostataEUnErroreDiOrarioDellaStazione)
{
    Parametri p;
    p.seme = 26;
    p.log = 30;
    p.qsoPerLog = 30;
    p.oreSpostate = 0.1;
    const MeseGenerato m = generaMese(p);
    const test::MeseInserito mese(m);

    QHash<QString, std::vector<VoceErroreOrario>> errori;  // category and call: Lista_err_orario
    for (const auto& [categoria, s] : mese.stazioni()) {
        const SommeBanda somme = leggiSommeBanda(mese.trofeo(), categoria);
        ASSERT_EQ(somme.errore, 0);
        QString call = s.call;
        const ControlloOrario c = controllaOrari(somme.righe, call.replace(QLatin1Char('_'), QLatin1Char('/')));
        ASSERT_FALSE(c.ora_errata) << s.call.toStdString();
        errori[categoria + s.call] = c.voci;
    }

    int trovati = 0;
    for (const LogGenerato& l : m.log) {
        const QString call = m.stazioneDi(l).call;
        for (const QsoGenerato& q : l.qso) {
            // Only a partner's record can show the offset.
            if (q.guasto != Guasto::oraSpostata || q.logPartner < 0) continue;
            const std::vector<VoceErroreOrario>& voci = errori[l.categoria + call];
            const bool elencato = std::any_of(voci.begin(), voci.end(), [&](const VoceErroreOrario& v) {
                return Trim(v.corrispondente) == q.call && v.differenza > 10;
            });
            EXPECT_TRUE(elencato) << call.toStdString() << " logged " << q.call.toStdString() << " "
                                  << q.minuto << " minutes after 17:00";
            ++trovati;
        }
    }
    EXPECT_GT(trovati, 8);
}

}  // namespace
}  // namespace velk
