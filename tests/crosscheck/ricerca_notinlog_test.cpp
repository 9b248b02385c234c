// The NOT-in-log search as plain code: the one-position patterns of a call, the findings
// of a station on lines built in memory, and every QSO missing from a partner's log of a
// generated month, found after the month went the whole road into its category files.

#include <QElapsedTimer>
#include <QHash>
#include <QSet>
#include <gtest/gtest.h>

#include "contest/nomi_file.h"
#include "contest/righe_librerie.h"
#include "contest/vb.h"
#include "crosscheck/libreria_banda.h"
#include "crosscheck/registro_errori.h"
#include "crosscheck/ricerca_qso.h"
#include "crosscheck/ricerca_notinlog.h"
#include "generatore.h"
#include "mese_inserito.h"
#include "platform/files.h"

namespace velk {
namespace {

TEST(ModelliJolly, OgniPosizioneDelCall)
{
    // The written call whose patterns are built, the call tested, the first position that
    // matches.
    const struct {
        const char* scritto;
        const char* call;
        int posizione;
    } casi[] = {
        {"QQ9ABD", "QQ9ABC", 6},           // the last character changed
        {"QQ9AB", "QQ9ABC", 5},            // the last one left out: any ending fits
        {"QQ9AC", "QQ9ABC", 4},            // one in the middle left out
        {"QQ9ABCD", "QQ9ABC", 7},          // one added
        {"QQ9XBC", "QQ9ABC", 4},           // one changed in the middle
        {"QQ9BAC", "QQ9ABC", 0},           // two out of place
        {"QQ9XYZ", "QQ9ABC", 0},           // three changed
        {"qq9abd", "QQ9ABC", 0},           // letter case counts
        {"HB9ABC/QRX", "HB9ABC/QRP", 10},  // a long call's tenth character
        {"HB9ABC/QRPX", "HB9ABC/QRPP", 11},
    };
    for (const auto& c : casi) {
        const QString scritto = QLatin1String(c.scritto);
        EXPECT_EQ(posizioneJolly(QLatin1String(c.call), scritto, scritto.size()), c.posizione)
            << c.scritto << " " << c.call;
    }
    // Fewer positions asked for, fewer tried.
    EXPECT_EQ(posizioneJolly(QStringLiteral("HB9ABC/QRP"), QStringLiteral("HB9ABC/QRX"), 9), 0);
}

TEST(ModelliJolly, StesseLettere)
{
    EXPECT_TRUE(stesseLettere(QStringLiteral("QQ9ABC"), QStringLiteral("QQ9BAC")));
    EXPECT_TRUE(stesseLettere(QStringLiteral("QQ9ABC"), QStringLiteral("CBA9QX")));
    EXPECT_FALSE(stesseLettere(QStringLiteral("QQ9ABC"), QStringLiteral("QQ9XYZ")));
    EXPECT_TRUE(stesseLettere(QStringLiteral("HB9ABC/QRP"), QStringLiteral("HB9ABC/PRQ")));
    // Only ten positions are weighed: a longer call never has them all.
    EXPECT_FALSE(stesseLettere(QStringLiteral("HB9ABC/QRPP"), QStringLiteral("HB9ABC/QRPP")));
    EXPECT_FALSE(stesseLettere(QString(), QStringLiteral("QQ9ABC")));
}

// The band's lines as the category files hold them, built in memory.
struct Banda {
    explicit Banda(const char* esaminato) : esaminato(QLatin1String(esaminato)) {}
    void log(const char* call, const char* categoria)
    {
        partecipanti << rigaPartecipanti(QLatin1String(call), QStringLiteral("JN00AA"), QLatin1String(categoria),
                                         QStringLiteral("144 "));
    }
    void qso(const char* proprietario, const char* categoria, const char* call, const char* locatore)
    {
        const QString p = QLatin1String(proprietario);
        (p == esaminato ? esaminati : altri) << *rigaLibreria(p, QLatin1String(call), QLatin1String(locatore),
                                                              QStringLiteral("150"), QStringLiteral("ZH"));
        totale << *rigaLibreriaTotale(p, QLatin1String(call), QLatin1String(locatore), QLatin1String(categoria),
                                      QStringLiteral("150"));
    }
    EsitoNotInLog cerca(bool nascondiErroriAltrui = false) const
    {
        DatiNotInLog d;
        d.categoria = QStringLiteral("2HB");
        d.call_esaminato = d.call_in_esame = esaminato;
        d.locatore_call_esaminato = QStringLiteral("JN47MM");
        d.nascondiErroriAltrui = nascondiErroriAltrui;
        return cercaNotInLog(esaminati, altri, totale, partecipanti, d);
    }
    static QStringList simili(const EsitoNotInLog& e)
    {
        QStringList v;
        for (const VoceNotInLog& x : e.voci) v << x.simile;
        return v;
    }
    QString esaminato;
    QStringList esaminati, altri, totale, partecipanti;
};

TEST(RicercaNotInLog, IPartnerDellaBandaEGliErroriAltrui)
{
    Banda b("HB9ABC");
    b.log("HB9ABC", "2HB");
    b.log("DL1AAA", "2EC");
    b.log("HB9XXX", "2HB");
    b.log("HB9YYY", "2HB");
    b.log("HB9ZZZ", "3HB");
    for (const char* p : {"DL1AAA", "HB9XXX", "HB9YYY", "HB9ZZZ", "DL2BBB"}) b.qso("HB9ABC", "2HB", p, "JN37AA");
    // A log in the band's other category is not examined, whatever it holds.
    b.qso("DL1AAA", "2EC", "HB9XXX", "JN37AA");
    b.log("HB9WWW", "2HB");
    b.qso("HB9ABC", "2HB", "HB9WWW", "JN37AA");
    b.qso("HB9XXX", "2HB", "HB9ABD", "JN47MM");
    b.qso("HB9YYY", "2HB", "HB9ABC", "JN47AA");
    // HB9ZZZ sent only its 432 MHz log; DL2BBB sent none.

    const EsitoNotInLog e = b.cerca();
    EXPECT_EQ(Banda::simili(e),
              (QStringList{"HB9XXX      150   NO errore di questo log.", "HB9WWW      150   NOT in log"}));
    ASSERT_EQ(e.voci.size(), 2u);
    EXPECT_TRUE(e.voci[0].erroreAltrui);
    EXPECT_FALSE(e.voci[1].erroreAltrui);
    EXPECT_EQ(e.trovati, 2);

    const EsitoNotInLog nascosti = b.cerca(true);
    EXPECT_EQ(Banda::simili(nascosti), QStringList{"HB9WWW      150   NOT in log"});
    EXPECT_EQ(nascosti.trovati, 2);
}

TEST(RicercaNotInLog, UnCallLungoInOgniPosizione)
{
    Banda b("HB9ABC/QRP");
    b.log("HB9ABC/QRP", "2HB");
    b.log("HB9XXX", "2HB");
    b.qso("HB9ABC/QRP", "2HB", "HB9XXX", "JN37AA");
    b.qso("HB9XXX", "2HB", "HB9ABC/QRX", "JN47MM");
    const EsitoNotInLog e = b.cerca();
    ASSERT_EQ(e.voci.size(), 1u);
    EXPECT_EQ(e.voci[0].spiegazione,
              QStringLiteral("HB9XXX    Ha scritto  HB9ABC/QRX  al posto di  HB9ABC/QRP   L' errore è di HB9XXX"));
}

TEST(RicercaNotInLog, LibreriaTotaleDellaCategoria)
{
    test::CartellaProgramma c;
    const QString trofeo = c(kCartellaTrofeo);
    c.dir.scrivi(QStringLiteral("Trofeo_VELK/2EC/2EClibreria_totale.tot"), {QStringLiteral("estera")});
    LibreriaTotale t = leggiLibreriaTotale(trofeo, QStringLiteral("2EC"));
    EXPECT_EQ(t.errore, 0);
    EXPECT_EQ(t.righe, QStringList{"estera"});
    t = leggiLibreriaTotale(trofeo, QStringLiteral("2HB"));
    EXPECT_EQ(t.errore, err::file_non_trovato);
    EXPECT_EQ(t.fileNonLetto, fileLibreriaTotale(trofeo, QStringLiteral("2HB")));
}

// The search of every station of a month, as the check of each runs it: what each
// station's list shows, by its category and call.
QHash<QString, std::vector<VoceNotInLog>> cercaOgniStazione(const test::MeseInserito& mese)
{
    QHash<QString, std::vector<VoceNotInLog>> trovate;
    for (const auto& [categoria, s] : mese.stazioni()) {
        const LibreriaTotale totale = leggiLibreriaTotale(mese.trofeo(), categoria);
        EXPECT_EQ(totale.errore, 0);
        QsoBanda esaminati, altri;
        EXPECT_TRUE(
            preparaLibreriaBanda(mese.dir.path(), mese.trofeo(), categoria, s.call, esaminati, altri).riuscito());
        DatiNotInLog d;
        d.categoria = categoria;
        d.call_esaminato = d.call_in_esame = s.call;
        d.locatore_call_esaminato = s.locatore;
        trovate[categoria + s.call] =
            cercaNotInLog(esaminati.righe, altri.righe, totale.righe, mese.ctx.prg.liste.partecipanti, d).voci;
    }
    return trovate;
}

// The finding of `corrispondente` in a station's list, none when it has none.
const VoceNotInLog* voceDi(const std::vector<VoceNotInLog>& voci, const QString& corrispondente)
{
    for (const VoceNotInLog& v : voci)
        if (Trim(Left(v.simile, 12)) == corrispondente) return &v;
    return nullptr;
}

TEST(NotInLogDelMese, OgniQsoMancanteNelLogDelCorrispondenteEElencato)
{
    generatore::Parametri p;
    p.seme = 25;
    p.anno = 2024;
    p.log = 30;
    p.qsoPerLog = 30;
    p.mancanti = 0.08;
    p.callErrati = 0.05;
    const generatore::MeseGenerato m = generaMese(p);
    const test::MeseInserito mese(m);

    QElapsedTimer t;
    t.start();
    const QHash<QString, std::vector<VoceNotInLog>> trovate = cercaOgniStazione(mese);
    const qint64 ms = t.elapsed();

    int mancanti = 0, miscopiati = 0, traCategorie = 0;
    for (const generatore::LogGenerato& l : m.log) {
        const QString call = m.stazioneDi(l).call;
        ASSERT_TRUE(trovate.contains(l.categoria + call)) << call.toStdString();
        const std::vector<VoceNotInLog>& voci = trovate[l.categoria + call];
        for (const generatore::QsoGenerato& q : l.qso) {
            if (q.logPartner < 0) continue;
            // A partner whose log is in the band's other category is never examined.
            const bool stessaCategoria = m.log[size_t(q.logPartner)].categoria == l.categoria;
            if (q.guasto == generatore::Guasto::mancanteNelPartner) {
                // The QSO the partner's log lacks is in the station's list.
                const VoceNotInLog* v = voceDi(voci, q.call);
                if (!stessaCategoria) {
                    EXPECT_EQ(v, nullptr) << call.toStdString() << " " << q.call.toStdString();
                    ++traCategorie;
                    continue;
                }
                ASSERT_NE(v, nullptr) << call.toStdString() << " " << q.call.toStdString();
                EXPECT_TRUE(v->spiegazione.contains(Left(q.call, 8))) << v->spiegazione.toStdString();
                ++mancanti;
            }
            if (q.guasto == generatore::Guasto::callErrato) {
                // The partner logged by this station under a miscopied call finds it told apart.
                const QString corrispondente = m.stazioni[size_t(q.stazione)].call;
                const QString categoria = m.log[size_t(q.logPartner)].categoria;
                const VoceNotInLog* v = voceDi(trovate[categoria + corrispondente], call);
                if (!stessaCategoria) {
                    EXPECT_EQ(v, nullptr) << corrispondente.toStdString() << " " << call.toStdString();
                    ++traCategorie;
                    continue;
                }
                ASSERT_NE(v, nullptr) << corrispondente.toStdString() << " " << call.toStdString();
                EXPECT_TRUE(v->erroreAltrui) << v->spiegazione.toStdString();
                EXPECT_TRUE(v->spiegazione.contains(QStringLiteral("  ") + q.call + QStringLiteral("  al posto di  ")))
                    << v->spiegazione.toStdString() << " " << q.call.toStdString();
                ++miscopiati;
            }
        }
    }
    EXPECT_GT(mancanti, 5);
    EXPECT_GT(traCategorie, 0);
    EXPECT_GT(miscopiati, 3);
    std::printf(
        "NOT-in-log search of %lld logs in %lld ms: %d QSOs missing from the partner's log, %d miscopied by "
        "the partner\n",
        static_cast<long long>(trovate.size()), static_cast<long long>(ms), mancanti, miscopiati);
}

// Speed of the search over a large band. Not part of the normal run:
// --gtest_also_run_disabled_tests --gtest_filter='*VelocitaNotInLog*' prints the time.
TEST(VelocitaNotInLog, DISABLED_UnaStazioneDiMilleQso)
{
    Banda b("HB9ABC");
    b.log("HB9ABC", "2HB");
    const int stazioni = 400, qso = 250;
    for (int s = 0; s < stazioni; ++s) {
        const QByteArray call = QStringLiteral("HB9%1").arg(s, 3, 10, QLatin1Char('0')).toLatin1();
        b.log(call.constData(), s % 3 ? "2HB" : "2EC");
        for (int q = 0; q < qso; ++q) {
            const QByteArray lavorato = QStringLiteral("DL%1X").arg(q).toLatin1();
            b.qso(call.constData(), "2HB", lavorato.constData(), q % 2 ? "JN47MM" : "JO31AA");
        }
    }
    for (int q = 0; q < 1000; ++q) {
        const QByteArray call = QStringLiteral("HB9%1").arg(q % stazioni, 3, 10, QLatin1Char('0')).toLatin1();
        b.qso("HB9ABC", "2HB", call.constData(), "JN37AA");
    }
    QElapsedTimer t;
    t.start();
    const EsitoNotInLog e = b.cerca();
    const qint64 ms = t.elapsed();
    // A partner whose log is in the band's other category (every third) is not examined.
    int nella2HB = 0;
    for (int q = 0; q < 1000; ++q) nella2HB += (q % stazioni) % 3 != 0;
    EXPECT_EQ(e.trovati, nella2HB);
    std::printf("%d QSOs looked for in a band of %lld lines in %lld ms\n", 1000, static_cast<long long>(b.altri.size()),
                static_cast<long long>(ms));
}

}  // namespace
}  // namespace velk
