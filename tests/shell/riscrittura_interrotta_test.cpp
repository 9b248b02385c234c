// A run killed in the middle of a rewrite: the file it was rewriting is whole (as before or
// as after), and the temporary file it left is gone once the program starts again or ends.
// A run that ended without its exit: the work copies of its last reading are gone from the
// inbox once the program starts again, and every log waiting there stays.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

#include "contest/nomi_file.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "programma_di_prova.h"

using namespace velk;

namespace {

using RiscritturaInterrotta = velk::test::ProvaProgramma;

const char* const kClassifica = "Trofeo_VELK/2HB/2HB Classifica Mensile 144 marzo 2024.cla";
// Names the file that the child process of the test rewrites.
const char* const kVariabileFiglio = "VELK_RISCRITTURA_FIGLIO";

// The ranking in two versions large enough that a rewrite takes a while.
QByteArray versione(char c)
{
    return QByteArray(8 * 1024 * 1024, c) + "\r\n";
}

QStringList temporanei(const QString& cartella)
{
    QStringList out;
    for (const QString& n : elencaFile(cartella))
        if (temporaneoDiRiscrittura(n)) out << n;
    return out;
}

// A child process (this test program again) rewrites the ranking over and over; it is killed
// as soon as a temporary file of its rewrite stands beside the ranking. True once a kill left
// one behind.
bool uccidiDuranteUnaRiscrittura(const QString& classifica, const QString& cartella)
{
    for (int tentativo = 0; tentativo < 10; ++tentativo) {
        QProcess figlio;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QLatin1String(kVariabileFiglio), classifica);
        figlio.setProcessEnvironment(env);
        figlio.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        figlio.start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--gtest_filter=RiscritturaInterrotta.LaPartenza*")});
        if (!figlio.waitForStarted()) return false;
        QElapsedTimer attesa;
        attesa.start();
        while (temporanei(cartella).isEmpty() && attesa.elapsed() < 5000 && figlio.state() == QProcess::Running)
            QThread::usleep(500);
        figlio.kill();
        figlio.waitForFinished();
        if (!temporanei(cartella).isEmpty()) return true;
    }
    return false;
}

}  // namespace

TEST_F(RiscritturaInterrotta, LaPartenzaTogliIlFileTemporaneoELasciaQuelliDellUtente)
{
    // The child: it rewrites the file it is given until it is killed.
    const QString daRiscrivere = qEnvironmentVariable(kVariabileFiglio);
    if (!daRiscrivere.isEmpty()) {
        const QByteArray a = versione('a'), b = versione('b');
        for (int i = 0;; ++i) scriviByte(daRiscrivere, i % 2 ? a : b);
    }
    giaUsato();
    meseDaControllare(QStringLiteral("MARZO 2024"));
    const QString cartella = prog(QStringLiteral("Trofeo_VELK/2HB"));
    ASSERT_EQ(scriviByte(prog(kClassifica), versione('a')), 0);
    // Names a user may give files beside the ranking, some like another writer's leftovers.
    const QStringList dellUtente = {"2HB Classifica Mensile 144 marzo 2024.cla.Q3xk9A", "note.velk~", "x.velk~ab"};
    for (const QString& n : dellUtente) scrivi(QStringLiteral("Trofeo_VELK/2HB/") + n, {"mio"});

    ASSERT_TRUE(uccidiDuranteUnaRiscrittura(prog(kClassifica), cartella));
    QByteArray rimasta;
    ASSERT_EQ(leggiByte(prog(kClassifica), rimasta), 0);
    EXPECT_TRUE(rimasta == versione('a') || rimasta == versione('b'));

    avvia();
    EXPECT_FALSE(ui.ended());
    EXPECT_EQ(temporanei(cartella), QStringList());
    for (const QString& n : dellUtente) EXPECT_TRUE(QFile::exists(unisci(cartella, n))) << n.toStdString();
    QByteArray dopo;
    ASSERT_EQ(leggiByte(prog(kClassifica), dopo), 0);
    EXPECT_EQ(dopo, rimasta);
}

TEST_F(RiscritturaInterrotta, LaPartenzaTogliDallInboxLeCopieDiLavoroENonILog)
{
    giaUsato();
    meseDaControllare(QStringLiteral("MARZO 2024"));
    const QString inbox = kCartellaDaInserire + QLatin1Char('/');
    const QStringList copie = {"2HB_HB9AA.ED3", "2HB_HB9AA.ED2", "1hb_hb9bb.ed3"};
    // Logs waiting, some named almost as a work copy, and one in a folder of their own.
    const QStringList log = {"2HB_HB9AA.edi", "2HB_HB9CC.ED3.edi", "2HB_HB9DD.ED3 ", "2HB_HB9EE.ED30"};
    const QString sotto = QStringLiteral("da vedere/1HB_HB9FF.ED3");
    for (const QString& n : copie + log + QStringList{sotto}) scrivi(inbox + n, {"[REG1TEST;1]"});

    avvia();
    EXPECT_FALSE(ui.ended());
    QStringList restano = elencaFile(prog(inbox));
    restano.sort();
    EXPECT_EQ(restano, log);
    EXPECT_TRUE(QFile::exists(prog(inbox + sotto)));
}

// Both ways out remove what a rewrite left in the program's tree and in the annual store.
class UscitaDopoRiscritture : public velk::test::ProvaProgramma {
protected:
    void SetUp() override
    {
        ProvaProgramma::SetUp();
        giaUsato();
        meseDaControllare(QStringLiteral("MARZO 2024"));
        avvia();
        lasciati = {prog("OrvanVELK.ini.velk~abc123"), prog("Trofeo_VELK/2HB/x.cla.velk~Zz0Zz0"),
                    annuale("VELK 2024 anno/2HB marzo.cla.velk~q1w2e3")};
        for (const QString& f : lasciati) {
            tmp.scrivi(f.mid(tmp.path().size() + 1), {"parziale"});
            EXPECT_TRUE(QFile::exists(f));
        }
    }
    void controlla()
    {
        EXPECT_TRUE(ui.ended());
        for (const QString& f : lasciati) EXPECT_FALSE(QFile::exists(f)) << f.toStdString();
        EXPECT_TRUE(QFile::exists(prog("OrvanVELK.ini")));
    }
    QStringList lasciati;
};

TEST_F(UscitaDopoRiscritture, PulsanteEsci)
{
    ui.queue(QStringLiteral("yes"));
    w->esci_Click();
    controlla();
}

TEST_F(UscitaDopoRiscritture, MenuExit)
{
    w->exit_Click();
    controlla();
}
