/*
 * Tests step 7, which copies the month's rankings from the trophy folder into the year's annual
 * store. The fixture sends the store root to a temporary folder through VELK_ANNUAL_ROOT, creates
 * "VELK 2021 anno" in it, and sets the month, year and version. classifica writes a ranking that
 * passes the bonus check. DialoghiDiProva records every dialog shown and answers with the replies
 * queued on it. The tests cover the copy names, the menu caption, read-only copies with replace
 * prompts, taking back a half-done copy, and the store lock that program folders share.
 */
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <gtest/gtest.h>
#include <chrono>
#include <thread>

#include "platform/blocco_cartella.h"
#include "programma/deposito_annuale.h"

#include "programma/stato.h"
#include "platform/files.h"
#include "shell/copia_annuale.h"
#include "testutil.h"

using namespace velk;
using velk::test::CartellaTemporanea;
using velk::test::DialoghiDiProva;

namespace {

class CopiaAnnuale : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The variable is set before anything reads the store root, and TearDown removes it so
        // later tests see no store.
        qputenv("VELK_ANNUAL_ROOT", tmp("annual").toUtf8());
        QDir().mkpath(annuale);
        prg.percorsi.cartella_programma = tmp.path();
        prg.percorsi.cartella_trofeo = tmp("Trofeo_VELK");
        prg.mese.mese_contest = "GENNAIO 2021";
        prg.mese.anno_contest = "2021";
        prg.versione.versione_puntata = "1.0.1";
    }
    void TearDown() override { qunsetenv("VELK_ANNUAL_ROOT"); }
    void classifica(const QString& rel, const QString& prima)
    {
        // The second line is 142 characters long, so the ranking is complete for the bonus check.
        tmp.scrivi("Trofeo_VELK/" + rel, {prima, QString(142, 'x')});
    }
    QString copia(const QString& nome) const { return annuale + "/" + nome; }

    CartellaTemporanea tmp;
    // This initializer uses tmp, which is declared above it, so tmp exists before the path is
    // built.
    const QString annuale = tmp("annual/VELK 2021 anno");
    VariabiliPrg prg;
};

}  // namespace

TEST_F(CopiaAnnuale, NamesOfTheCopies)
{
    const QString t = prg.percorsi.cartella_trofeo;
    // With false, the monthly ranking gets " x annuale" and the ".txt" extension; with true the
    // ".cla" name is kept.
    EXPECT_EQ(nome_copia_annuale(sorgenteAnnuale(t, fileAnnuali()[0], "GENNAIO 2021"), false),
              "1HB Classifica Mensile 50M gennaio 2021 x annuale.txt");
    EXPECT_EQ(nome_copia_annuale(sorgenteAnnuale(t, fileAnnuali()[8], "GENNAIO 2021"), true),
              "2EC HI-Power gennaio 2021.cla");
    // Only the file name is kept, and the source's folders are dropped.
    EXPECT_EQ(nome_copia_annuale("/a/b/3HB LO-Power settembre 2021.cla", true), "3HB LO-Power settembre 2021.cla");
    EXPECT_EQ(fileAnnuali().size(), 16u);
    // Entries 8 and 9 are the two power classes of 2EC, which is why both map to separate copies.
    EXPECT_EQ(fileAnnuali()[8].etichetta, " 2 EC  HI-Power");
    EXPECT_EQ(fileAnnuali()[9].etichetta, " 2 EC LO-Power");
}

TEST_F(CopiaAnnuale, MenuCaptionNamesTheStoreOfTheYear)
{
    const struct {
        const char* radice;
        const char* anno;
        QString atteso;
    } casi[] = {
        {"annual", "2021", "7) Copia i file mensili in " + annuale + " "},
        {"annual", "2024", "7) Copia i file mensili in " + tmp("annual/VELK 2024 anno") + " "},
        // An "&" of the path is shown, not taken for the mark of a shortcut.
        {"R&D", "2024", "7) Copia i file mensili in " + tmp("R&&D/VELK 2024 anno") + " "},
    };
    // Each case sets its own root before the caption is built; TearDown removes the last one.
    for (const auto& c : casi) {
        qputenv("VELK_ANNUAL_ROOT", tmp(c.radice).toUtf8());
        EXPECT_EQ(testoVoceCopiaAnnuale(c.anno), c.atteso) << c.radice;
    }
}

TEST_F(CopiaAnnuale, CopiesReadOnlyAndAsksBeforeReplacing)
{
    // Two rankings of the month exist, one of each naming kind, and the store holds no copies yet.
    classifica("1HB/1HB Classifica Mensile 50M gennaio 2021.cla", "uno");
    classifica("3HB/3HB LO-Power gennaio 2021.cla", "basso");
    {
        DialoghiDiProva ui;
        EXPECT_EQ(copiaRisultatiAnnuali(prg, ui), EsitoCopiaAnnuale::Completato);
        // With nothing to replace, only the opening message and the final "ready" message are
        // shown.
        ASSERT_EQ(ui.shown().size(), 2u);
        EXPECT_TRUE(ui.shown()[0].text.contains(" del mese di GENNAIO 2021, nel deposito annuale --> " + annuale + "  \r"));
        EXPECT_EQ(ui.shown()[1].text, " I file per la classifica annuale sono pronti.");
    }
    const QString uno = copia("1HB Classifica Mensile 50M gennaio 2021 x annuale.txt");
    const QString basso = copia("3HB LO-Power gennaio 2021.cla");
    // Each copy is left read-only in the store.
    EXPECT_TRUE(solaLettura(uno));
    EXPECT_TRUE(solaLettura(basso));
    QByteArray a, b;
    leggiByte(uno, a);
    leggiByte(prg.percorsi.cartella_trofeo + "/1HB/1HB Classifica Mensile 50M gennaio 2021.cla", b);
    // leggiByte reads both files whole, so the copy must match its source exactly.
    EXPECT_EQ(a, b);  // byte for byte

    classifica("1HB/1HB Classifica Mensile 50M gennaio 2021.cla", "uno nuovo");
    classifica("3HB/3HB LO-Power gennaio 2021.cla", "basso nuovo");
    {
        DialoghiDiProva ui;
        // The replies answer the replace prompts in order: "no" keeps the 1HB copy and "yes"
        // replaces the 3HB one.
        ui.queueAll({"no", "yes"});
        EXPECT_EQ(copiaRisultatiAnnuali(prg, ui), EsitoCopiaAnnuale::Completato);
        // Four dialogs are shown: the opening message, the two replace prompts and the final
        // message.
        ASSERT_EQ(ui.shown().size(), 4u);
        EXPECT_EQ(ui.shown()[1].title, " Sostituisci file");
        EXPECT_EQ(ui.shown()[1].buttons, "yes/no/cancel");
        EXPECT_EQ(ui.shown()[1].text, " Un file mensile della categoria ( 1 HB) esite già.\r vuoi sostituirlo ?");
        EXPECT_EQ(ui.shown()[2].text, " Un file mensile della categoria ( 3 HB LO-Power) esiste già.\r vuoi sostituirlo ?");
    }
    QStringList righe;
    leggiRighe(uno, righe);
    // The declined copy still holds the old text and stays read-only.
    EXPECT_EQ(righe.first(), "uno");
    EXPECT_TRUE(solaLettura(uno));
    leggiRighe(basso, righe);
    // The replaced copy holds the new text and is read-only again, even though a read-only file
    // was overwritten.
    EXPECT_EQ(righe.first(), "basso nuovo");
    EXPECT_TRUE(solaLettura(basso));

    // Cancel ends the whole step at once: no final message.
    DialoghiDiProva ui;
    // Both copies now exist, so the first prompt comes at once and "cancel" ends the step. Only
    // the opening message and that prompt are shown.
    ui.queue("cancel");
    EXPECT_EQ(copiaRisultatiAnnuali(prg, ui), EsitoCopiaAnnuale::Annullato);
    EXPECT_EQ(ui.shown().size(), 2u);
}

TEST_F(CopiaAnnuale, MissingStoreIsAnUnexpectedError)
{
    classifica("2HB/2HB Classifica Mensile 144 gennaio 2021.cla", "due");
    // The store is removed after SetUp created it, so the copy finds no destination.
    QDir(annuale).removeRecursively();
    DialoghiDiProva ui;
    EXPECT_EQ(copiaRisultatiAnnuali(prg, ui), EsitoCopiaAnnuale::Fermato);
    // The error text is checked whole. It names the store and says the store was left as it was
    // before the step.
    ASSERT_EQ(ui.shown().size(), 2u);
    // The message names the store that is missing, on a line of its own.
    EXPECT_EQ(ui.shown()[1].text,
              " errore imprevisto numero: 76 nella linea : 20  mod. copia esteri    Contatta l' autore del software_1.0.1\r"
              " File: " + annuale + " (percorso non trovato)\r"
              " Copia annullata: il deposito annuale è rimasto com'era prima del passo 7.");
}

// A copy that fails half-way takes back those made before it: an annual ranking built from the
// store then finds the month whole or not at all. The store and the program folder keep
// nothing of the step.
TEST_F(CopiaAnnuale, AFailedCopyTakesBackTheCopiesMadeBeforeIt)
{
    classifica("1HB/1HB Classifica Mensile 50M gennaio 2021.cla", "uno");
    classifica("2HB/2HB Classifica Mensile 144 gennaio 2021.cla", "due");
    classifica("3HB/3HB Classifica Mensile 432 gennaio 2021.cla", "tre");
    // The old 1HB copy is replaced first; the 3HB copy's name is taken by a folder.
    const QString uno = copia("1HB Classifica Mensile 50M gennaio 2021 x annuale.txt");
    // The old copy is made read-only, so the restore must bring back both its text and its
    // read-only state.
    tmp.scrivi("annual/VELK 2021 anno/1HB Classifica Mensile 50M gennaio 2021 x annuale.txt", {"vecchia"});
    ASSERT_EQ(impostaSolaLettura(uno, true), 0);
    const QString tre = copia("3HB Classifica Mensile 432 gennaio 2021 x annuale.txt");
    // A folder with the copy's name makes the 3HB copy fail after 1HB was replaced and 2HB was
    // written.
    QDir().mkpath(tre);
    DialoghiDiProva ui;
    // The only prompt is the one to replace 1HB, and the answer is yes.
    ui.queue("yes");
    EXPECT_EQ(copiaRisultatiAnnuali(prg, ui), EsitoCopiaAnnuale::Fermato);
    // Three dialogs are shown: the opening message, the replace prompt and the failure.
    ASSERT_EQ(ui.shown().size(), 3u);
    EXPECT_EQ(ui.shown()[2].text, " Attenzione si sta tentando di copiare un file di sola lettura\r File: " + tre +
                                      " (accesso al percorso non riuscito)\r"
                                      " Copia annullata: il deposito annuale è rimasto com'era prima del passo 7.");
    EXPECT_EQ(tmp.leggi("annual/VELK 2021 anno/1HB Classifica Mensile 50M gennaio 2021 x annuale.txt"),
              QStringList{"vecchia"});
    EXPECT_TRUE(solaLettura(uno));
    // The 2HB copy made during the step is removed again.
    EXPECT_FALSE(QFile::exists(copia("2HB Classifica Mensile 144 gennaio 2021 x annuale.txt")));
    QStringList rimasti = QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden);
    // Hidden files are listed too, so no leftover backup or temporary file escapes the check.
    EXPECT_TRUE(rimasti.isEmpty()) << rimasti.join(' ').toStdString();
}

TEST_F(CopiaAnnuale, NoRankingOfTheMonthCopiesNothing)
{
    DialoghiDiProva ui;
    // With no ranking of the month the step still ends as completed, and the store gets no file.
    EXPECT_EQ(copiaRisultatiAnnuali(prg, ui), EsitoCopiaAnnuale::Completato);
    EXPECT_TRUE(QDir(annuale).entryList(QDir::Files).isEmpty());
}

// Program folders share the store: a deposit writes while it holds the store's lock, waits for
// another program that holds it, and, when that one keeps it too long, writes nothing and says
// which store is busy.
TEST_F(CopiaAnnuale, TheStoreIsWrittenByOneProgramAtATime)
{
    classifica("1HB/1HB Classifica Mensile 50M gennaio 2021.cla", "uno");
    const QString sorgente = tmp("Trofeo_VELK/1HB/1HB Classifica Mensile 50M gennaio 2021.cla");
    const QString nome = copia("1HB Classifica Mensile 50M gennaio 2021 x annuale.txt");
    // A second lock object on the same store stands for another program that holds it.
    BloccoCartella altro(annuale);
    ASSERT_EQ(altro.prendi(), BloccoCartella::Esito::preso);
    {
        DialoghiDiProva ui;
        // The last argument bounds the wait for the lock. Here 200 ms passes while the lock is
        // still held, so the deposit gives up, shows one message naming the store, and writes
        // nothing.
        const Deposito d = depositaInAnnuale(ui, sorgente, nome, QStringLiteral("?"), 200);
        EXPECT_EQ(d.esito, EsitoDeposito::Annullato);
        EXPECT_EQ(ui.texts(), QStringList{" Un altro VELK sta scrivendo nel deposito annuale:\r     " + annuale +
                                          "\r Non è stato copiato nulla. Ripeti il comando quando l' altro programma "
                                          "ha finito."});
        EXPECT_FALSE(QFile::exists(nome));
    }
    // Let go meanwhile: the deposit waits for it, then writes.
    std::thread rilascio([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        altro.rilascia();
    });
    DialoghiDiProva ui;
    // With the default wait the deposit outlasts the 300 ms hold, takes the lock and copies
    // without showing anything.
    const Deposito d = depositaInAnnuale(ui, sorgente, nome, QStringLiteral("?"));
    rilascio.join();
    EXPECT_EQ(d.esito, EsitoDeposito::Copiato);
    EXPECT_TRUE(ui.shown().empty());
    EXPECT_EQ(tmp.leggi("annual/VELK 2021 anno/1HB Classifica Mensile 50M gennaio 2021 x annuale.txt").value(0), "uno");
    // The store keeps no lock of the deposit.
    EXPECT_FALSE(QFile::exists(annuale + "/velk.lock"));
}

// A program killed before it wrote its process id into the store's lock holds nobody up: a
// lock that names no process and is a few seconds old is taken over at once.
TEST_F(CopiaAnnuale, AnEmptyLockOfAKilledProgramDoesNotHoldTheStore)
{
    classifica("1HB/1HB Classifica Mensile 50M gennaio 2021.cla", "uno");
    const QString lock = annuale + "/velk.lock";
    // The temporary QFile is closed at the end of the statement, which leaves an empty lock file
    // that names no process.
    ASSERT_TRUE(QFile(lock).open(QIODevice::WriteOnly));
    // The modification time is set five seconds past the expiry for an empty lock.
    const QDateTime prima = QDateTime::currentDateTime().addSecs(-(kScadenzaBloccoVuotoMs / 1000 + 5));
    {
        // A second QFile in its own scope sets the time and is closed before the deposit reads the
        // lock.
        QFile f(lock);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(prima, QFileDevice::FileModificationTime));
    }
    DialoghiDiProva ui;
    QElapsedTimer orologio;
    orologio.start();
    const Deposito d = depositaInAnnuale(ui, tmp("Trofeo_VELK/1HB/1HB Classifica Mensile 50M gennaio 2021.cla"),
                                         copia("1HB Classifica Mensile 50M gennaio 2021 x annuale.txt"), "?");
    EXPECT_EQ(d.esito, EsitoDeposito::Copiato);
    // A deposit that took less than a second did not wait out the lock, which was taken over at
    // once and removed afterward.
    EXPECT_LT(orologio.elapsed(), 1000);
    EXPECT_TRUE(ui.shown().empty());
    EXPECT_FALSE(QFile::exists(lock));
}
