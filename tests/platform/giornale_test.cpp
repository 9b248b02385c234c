// The journal of a change of several files: what a change did is put back whole, by the
// change itself after a failure or by the next start after the program was stopped in the
// middle of it; a complete change leaves no journal.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <functional>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/files.h"
#include "platform/giornale.h"
#include "platform/paths.h"
#include "testutil.h"

using namespace velk;
using velk::test::CartellaTemporanea;

namespace {

// Every file of a folder tree with its bytes and permissions; journals left out, which a test
// looks for apart.
QMap<QString, QByteArray> albero(const QString& radice)
{
    QMap<QString, QByteArray> out;
    QDirIterator it(radice, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        const QFileInfo fi(p);
        if (fileDiGiornale(fi.fileName())) continue;
        const QString rel = QDir(radice).relativeFilePath(p);
        if (fi.isDir()) {
            out[rel] = "<cartella>";
            continue;
        }
        QFile f(p);
        f.open(QIODevice::ReadOnly);
        out[rel] = f.readAll() + " perm=" + QByteArray::number(int(fi.permissions()), 16);
    }
    return out;
}

QStringList giornali(const QString& cartella)
{
    QStringList out;
    for (const QString& n : QDir(cartella).entryList(QDir::Files))
        if (fileDiGiornale(n)) out << n;
    return out;
}

// The month as a change finds it: files to append to, rewrite, delete and move.
void preparaMese(const CartellaTemporanea& tmp)
{
    tmp.scrivi("Trofeo_VELK/2HB/2HBlibreria.qso", {"HB9AAA  uno", "HB9BBB  due"});
    tmp.scrivi("Trofeo_VELK/2HB/2HB Classifica.cla", {"intestazione", "HB9AAA  100"});
    tmp.scrivi("Trofeo_VELK/2HB/2HB-HB9AAA Lista errori.err", {"errori"});
    tmp.scrivi("03_Log_da_inserire/2HB_HB9CCC.edi", {"[REG1TEST;1]", "PCall=HB9CCC"});
    tmp.scrivi("Trofeo_VELK/2HB/protetto.txt", {"resta"});
}

// Everything a change may do, the way the month's steps do it.
void cambiaTutto(const CartellaTemporanea& tmp)
{
    ASSERT_EQ(aggiungiRighe(tmp("Trofeo_VELK/2HB/2HBlibreria.qso"), {"HB9CCC  tre"}), 0);
    ASSERT_EQ(aggiungiRighe(tmp("Trofeo_VELK/2HB/2HB somma_qso.qso"), {"nuovo file"}), 0);
    ASSERT_EQ(scriviRighe(tmp("Trofeo_VELK/2HB/2HB Classifica.cla"), {"intestazione", "HB9CCC  300", "HB9AAA  100"}), 0);
    ASSERT_EQ(aggiungiRighe(tmp("Trofeo_VELK/2HB/2HB Classifica.cla"), {"dopo la riscrittura"}), 0);
    ASSERT_EQ(cancellaFile(tmp("Trofeo_VELK/2HB/2HB-HB9AAA Lista errori.err")), 0);
    ASSERT_EQ(rinominaFile(tmp("03_Log_da_inserire/2HB_HB9CCC.edi"), tmp("Trofeo_VELK/2HB/2HB_HB9CCC.edi")), 0);
    ASSERT_EQ(aggiungiRighe(tmp("Trofeo_VELK/2HB/2HB_HB9CCC.edi"), {"dopo lo spostamento"}), 0);
    ASSERT_EQ(creaCartella(tmp("Trofeo_VELK/2HB/nuova")), 0);
    ASSERT_EQ(scriviRighe(tmp("Trofeo_VELK/2HB/nuova/dentro.txt"), {"x"}), 0);
    ASSERT_EQ(impostaSolaLettura(tmp("Trofeo_VELK/2HB/protetto.txt"), true), 0);
    const Spostamento s = spostaFile(tmp("Trofeo_VELK/2HB/2HBlibreria.qso"), tmp("03_Log_da_inserire"), "libreria.qso");
    ASSERT_EQ(s.errore, 0);
}

// Runs `figlio` in a child process that ends at once afterwards, as a program stopped in the
// middle of its work: no destructor runs, no journal is concluded.
void inUnProcessoFermato(const std::function<void()>& figlio)
{
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        figlio();
        ::_exit(testing::Test::HasFailure() ? 1 : 0);
    }
    int stato = 0;
    ASSERT_EQ(::waitpid(pid, &stato, 0), pid);
    ASSERT_TRUE(WIFEXITED(stato) && WEXITSTATUS(stato) == 0);
}

}  // namespace

TEST(Giornale, UnaModificaAnnullataRimetteOgniFileComEra)
{
    CartellaTemporanea tmp;
    preparaMese(tmp);
    const auto prima = albero(tmp.path());
    {
        Modifica m(tmp.path(), "inserimento del log 2HB_HB9CCC.edi", "di nuovo");
        cambiaTutto(tmp);
        EXPECT_NE(albero(tmp.path()), prima);
        EXPECT_EQ(m.annulla(), QStringList());
        EXPECT_EQ(albero(tmp.path()), prima);
    }
    EXPECT_EQ(giornali(tmp.path()), QStringList());
    EXPECT_EQ(ripristinaGiornali(tmp.path()).modifiche.size(), 0u);
}

TEST(Giornale, UnaModificaConclusaResta)
{
    CartellaTemporanea tmp;
    preparaMese(tmp);
    {
        Modifica m(tmp.path(), "inserimento", "di nuovo");
        cambiaTutto(tmp);
        EXPECT_EQ(giornali(tmp.path()).size(), 1);
        EXPECT_EQ(m.concludi(), 0);
    }
    const auto fatto = albero(tmp.path());
    EXPECT_EQ(giornali(tmp.path()), QStringList());
    EXPECT_EQ(ripristinaGiornali(tmp.path()).modifiche.size(), 0u);
    EXPECT_EQ(albero(tmp.path()), fatto);
    EXPECT_EQ(tmp.leggi("03_Log_da_inserire/libreria.qso"), (QStringList{"HB9AAA  uno", "HB9BBB  due", "HB9CCC  tre"}));
}

TEST(Giornale, LaPartenzaRimetteUnaModificaInterrotta)
{
    CartellaTemporanea tmp;
    preparaMese(tmp);
    const auto prima = albero(tmp.path());
    inUnProcessoFermato([&] {
        auto* m = new Modifica(tmp.path(), "inserimento del log 2HB_HB9CCC.edi", "di nuovo");
        cambiaTutto(tmp);
        (void)m;
    });
    ASSERT_EQ(giornali(tmp.path()).size(), 1);
    const Ripristino r = ripristinaGiornali(tmp.path());
    EXPECT_EQ(r.modifiche, (std::vector<ModificaInterrotta>{{"inserimento del log 2HB_HB9CCC.edi", "di nuovo"}}));
    EXPECT_EQ(r.nonRipristinati, QStringList());
    EXPECT_EQ(albero(tmp.path()), prima);
    EXPECT_EQ(giornali(tmp.path()), QStringList());
    // Put back once: a second start finds nothing.
    EXPECT_EQ(ripristinaGiornali(tmp.path()).modifiche.size(), 0u);
}

// A file that a failed change cannot put back (something else took its place meanwhile) keeps
// the journal: the next start puts it back once the way is clear.
TEST(Giornale, UnFileCheNonSiRimetteLasciaIlGiornaleAllaPartenza)
{
    CartellaTemporanea tmp;
    tmp.scrivi("a.txt", {"prima"});
    {
        Modifica m(tmp.path(), "aggiornamento", "di nuovo");
        ASSERT_EQ(scriviRighe(tmp("a.txt"), {"dopo"}), 0);
        ASSERT_TRUE(QFile::remove(tmp("a.txt")));
        ASSERT_TRUE(QDir().mkpath(tmp("a.txt/dentro")));
        EXPECT_EQ(m.annulla().size(), 1);
    }
    ASSERT_EQ(giornali(tmp.path()).size(), 1);
    ASSERT_TRUE(QDir(tmp("a.txt")).removeRecursively());
    const Ripristino r = ripristinaGiornali(tmp.path());
    EXPECT_EQ(r.modifiche, (std::vector<ModificaInterrotta>{{"aggiornamento", "di nuovo"}}));
    EXPECT_EQ(r.nonRipristinati, QStringList());
    EXPECT_EQ(tmp.leggi("a.txt"), QStringList{"prima"});
    EXPECT_EQ(giornali(tmp.path()), QStringList());
}

// A change that only deletes files whose work is done elsewhere goes forward: stopped
// half-way, the next start deletes the rest, and says that it finished it.
TEST(Giornale, UnaCancellazioneInterrottaSiCompletaAllaPartenza)
{
    CartellaTemporanea tmp;
    tmp.scrivi("01_Log_da_RICALCOLARE/a.edi", {"a"});
    tmp.scrivi("01_Log_da_RICALCOLARE/b.edi", {"b"});
    tmp.scrivi("01_Log_da_RICALCOLARE/resta.edi", {"non ricalcolato"});
    inUnProcessoFermato([&] {
        auto* m = new Modifica(tmp.path(), "cancellazione dei log ricevuti già ricalcolati", {},
                               Modifica::Modo::soloPrevisti);
        ASSERT_EQ(m->prevedi({{Previsione::Tipo::cancellazioneDaCompletare, tmp("01_Log_da_RICALCOLARE/a.edi"), {}},
                              {Previsione::Tipo::cancellazioneDaCompletare, tmp("01_Log_da_RICALCOLARE/b.edi"), {}}}),
                  0);
        ASSERT_EQ(cancellaFile(tmp("01_Log_da_RICALCOLARE/a.edi")), 0);
    });
    const Ripristino r = ripristinaGiornali(tmp.path());
    EXPECT_EQ(r.modifiche,
              (std::vector<ModificaInterrotta>{{"cancellazione dei log ricevuti già ricalcolati", {}, true}}));
    EXPECT_EQ(elencaFile(tmp("01_Log_da_RICALCOLARE")), QStringList{"resta.edi"});
    EXPECT_EQ(giornali(tmp.path()), QStringList());
}

// The changes of a series share the syncing of their files: stopped before it, the complete
// ones are put back with the one it stopped in, and each of them is named.
TEST(Giornale, UnaSerieFermataRimetteLeModificheDopoLUltimaSincronizzazione)
{
    CartellaTemporanea tmp;
    preparaMese(tmp);
    const auto prima = albero(tmp.path());
    inUnProcessoFermato([&] {
        auto* serie = new SerieDiModifiche(60'000);
        for (const char* call : {"HB9DDD", "HB9EEE"}) {
            Modifica m(tmp.path(), QStringLiteral("inserimento del log 2HB_%1.edi").arg(call), "di nuovo");
            ASSERT_EQ(aggiungiRighe(tmp("Trofeo_VELK/2HB/2HBlibreria.qso"), {call}), 0);
            ASSERT_EQ(m.concludi(), 0);
        }
        auto* m = new Modifica(tmp.path(), "inserimento del log 2HB_HB9FFF.edi", "di nuovo");
        ASSERT_EQ(aggiungiRighe(tmp("Trofeo_VELK/2HB/2HBlibreria.qso"), {"HB9FFF"}), 0);
        (void)serie;
        (void)m;
    });
    const Ripristino r = ripristinaGiornali(tmp.path());
    EXPECT_EQ(r.modifiche, (std::vector<ModificaInterrotta>{{"inserimento del log 2HB_HB9DDD.edi", "di nuovo"},
                                                             {"inserimento del log 2HB_HB9EEE.edi", "di nuovo"},
                                                             {"inserimento del log 2HB_HB9FFF.edi", "di nuovo"}}));
    EXPECT_EQ(albero(tmp.path()), prima);

    // A file changed outside every change syncs what the series holds first: nothing of it is
    // put back afterwards.
    inUnProcessoFermato([&] {
        auto* serie = new SerieDiModifiche(60'000);
        {
            Modifica m(tmp.path(), "inserimento del log 2HB_HB9DDD.edi", "di nuovo");
            ASSERT_EQ(aggiungiRighe(tmp("Trofeo_VELK/2HB/2HBlibreria.qso"), {"HB9DDD"}), 0);
        }
        ASSERT_EQ(aggiungiRighe(tmp("Trofeo_VELK/2HB/fuori.txt"), {"fuori"}), 0);
        (void)serie;
    });
    EXPECT_EQ(giornali(tmp.path()), QStringList());
    EXPECT_EQ(tmp.leggi("Trofeo_VELK/2HB/2HBlibreria.qso"), (QStringList{"HB9AAA  uno", "HB9BBB  due", "HB9DDD"}));
}

// A record cut by the stop is no record: nothing it announced had been done yet, and what
// stands before it is put back.
TEST(Giornale, UnRecordTroncatoNonContaEQuelliPrimaSiRimettono)
{
    CartellaTemporanea tmp;
    preparaMese(tmp);
    const auto prima = albero(tmp.path());
    inUnProcessoFermato([&] {
        auto* m = new Modifica(tmp.path(), "cancellazione del log di HB9AAA", "di nuovo");
        ASSERT_EQ(aggiungiRighe(tmp("Trofeo_VELK/2HB/2HBlibreria.qso"), {"HB9CCC  tre"}), 0);
        (void)m;
    });
    const QString g = unisci(tmp.path(), giornali(tmp.path()).value(0));
    QFile f(g);
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write(QByteArray("\x40\x00\x00\x00\x12\x34\x56\x78" "Cqualcosa", 17));
    f.close();
    const Ripristino r = ripristinaGiornali(tmp.path());
    EXPECT_EQ(r.modifiche, (std::vector<ModificaInterrotta>{{"cancellazione del log di HB9AAA", "di nuovo"}}));
    EXPECT_EQ(albero(tmp.path()), prima);

    // A journal stopped before its header was whole recorded nothing: it goes, unnamed.
    for (const QByteArray& inizio : {QByteArray(), QByteArray("VELK gior")}) {
        QFile vuoto(tmp("velk.giornale.00000000000000aa"));
        ASSERT_TRUE(vuoto.open(QIODevice::WriteOnly));
        vuoto.write(inizio);
        vuoto.close();
        const Ripristino nulla = ripristinaGiornali(tmp.path());
        EXPECT_EQ(nulla.modifiche.size(), 0u);
        EXPECT_EQ(nulla.giornaliIllegibili, QStringList());
        EXPECT_EQ(giornali(tmp.path()), QStringList());
    }

    // A file of that name that is no journal is left alone and named.
    tmp.scrivi("velk.giornale.mio", {"appunti"});
    const Ripristino estraneo = ripristinaGiornali(tmp.path());
    EXPECT_EQ(estraneo.giornaliIllegibili, QStringList{tmp("velk.giornale.mio")});
    EXPECT_EQ(tmp.leggi("velk.giornale.mio"), QStringList{"appunti"});
}

// A change within a change is part of it: undoing the inner one undoes the outer one too.
TEST(Giornale, UnaModificaDentroUnAltraNeFaParte)
{
    CartellaTemporanea tmp;
    preparaMese(tmp);
    const auto prima = albero(tmp.path());
    Modifica lettura(tmp.path(), "lettura del log 2HB_HB9CCC.edi", "di nuovo");
    ASSERT_EQ(aggiungiRighe(tmp("Trofeo_VELK/2HB/2HB-HB9AAA Lista errori.err"), {"riga"}), 0);
    {
        Modifica inserimento(tmp.path(), "inserimento", "di nuovo");
        ASSERT_EQ(inserimento.prevedi({{Previsione::Tipo::aggiunta, tmp("Trofeo_VELK/2HB/2HBlibreria.qso"), {}},
                                       {Previsione::Tipo::spostamento, tmp("03_Log_da_inserire/2HB_HB9CCC.edi"),
                                        tmp("Trofeo_VELK/2HB/2HB_HB9CCC.edi")}}),
                  0);
        ASSERT_EQ(aggiungiRighe(tmp("Trofeo_VELK/2HB/2HBlibreria.qso"), {"HB9CCC  tre"}), 0);
        ASSERT_EQ(rinominaFile(tmp("03_Log_da_inserire/2HB_HB9CCC.edi"), tmp("Trofeo_VELK/2HB/2HB_HB9CCC.edi")), 0);
        EXPECT_EQ(inserimento.annulla(), QStringList());
    }
    EXPECT_EQ(albero(tmp.path()), prima);
    EXPECT_EQ(lettura.concludi(), 0);
    EXPECT_EQ(giornali(tmp.path()), QStringList());
}

// A full disk refuses the change before it writes anything of it: the journal cannot hold the
// record, so the file is not touched.
TEST(Giornale, UnaModificaCheNonSiPuoRegistrareNonScrive)
{
    CartellaTemporanea tmp;
    preparaMese(tmp);
    const auto prima = albero(tmp.path());
    ASSERT_EQ(::chmod(QFile::encodeName(tmp.path()).constData(), 0555), 0);
    if (::access(QFile::encodeName(tmp.path()).constData(), W_OK) == 0) {
        ::chmod(QFile::encodeName(tmp.path()).constData(), 0755);
        GTEST_SKIP() << "this user writes in a folder without its write bit (root without a capability bound)";
    }
    {
        Modifica m(tmp.path(), "inserimento", "di nuovo");
        EXPECT_NE(aggiungiRighe(tmp("Trofeo_VELK/2HB/2HBlibreria.qso"), {"HB9CCC  tre"}), 0);
    }
    ::chmod(QFile::encodeName(tmp.path()).constData(), 0755);
    EXPECT_EQ(albero(tmp.path()), prima);
}
