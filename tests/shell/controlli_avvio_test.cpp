#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include "contest/vb.h"
#include "platform/blocco_cartella.h"

#include "programma/stato.h"
#include "platform/sistema.h"
#include "shell/controlli_avvio.h"
#include "testutil.h"

using namespace velk;
using velk::test::CartellaTemporanea;

TEST(ControlliAvvio, OperatingSystemRefusal)
{
    struct Caso {
        const char* nome;
        const char* primaRiga;  // nullptr: accepted
    };
    const Caso casi[] = {
        {"Windows XP Professional", " Rilevato Microsoft XP"},
        {"Windows xp", " Rilevato Microsoft XP"},
        {"Windows Vista Business", " Rilevato Microsoft Vista"},
        {"WINDOWS VISTA", " Rilevato Microsoft Vista"},
        {"Windows 10 Pro", nullptr},
        {"Windows Xp", nullptr},
        {"windows vista", nullptr},
        {"Debian GNU/Linux 12 (bookworm)", nullptr},
    };
    for (const Caso& c : casi) {
        const QString m = rifiutoSistemaOperativo(c.nome);
        if (!c.primaRiga) {
            EXPECT_TRUE(m.isEmpty()) << c.nome;
            continue;
        }
        EXPECT_EQ(m, QString(c.primaRiga) + "\r Sistema operativo non idoneo\r E' necesario almeno win 7 o superiore\r "
                                            "Programma terminato")
            << c.nome;
    }
}

TEST(ControlliAvvio, ProductNameFromOsRelease)
{
    CartellaTemporanea tmp;
    tmp.scrivi("a", {"NAME=\"Debian GNU/Linux\"", "PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"", "ID=debian"});
    tmp.scrivi("b", {"NAME=Alpine"});
    EXPECT_EQ(nomeProdottoSistema(tmp("a")), "Debian GNU/Linux 12 (bookworm)");
    EXPECT_EQ(nomeProdottoSistema(tmp("b")), "Alpine");
    EXPECT_TRUE(nomeProdottoSistema(tmp("missing")).isEmpty());
}

TEST(ControlliAvvio, YearOfTheDate)
{
    // The date text as the start-up takes it: its last four characters. A date written year
    // first ends with the day, not with the year.
    for (const char* d : {"01/01/2020", "31/12/2026", "01/01/2027", "15/06/2099"})
        EXPECT_TRUE(annoAmmesso(Right(d, 4))) << d;
    for (const char* d : {"31/12/2019", "2026/12/31", "", "1/1/202", "01/01/20a7", "2027-3-15"})
        EXPECT_FALSE(annoAmmesso(Right(d, 4))) << d;
    const QString m = messaggioFormatoData("10/01/2027");
    EXPECT_TRUE(m.startsWith(" attenzione il formato della data NON è corretto\r"));
    EXPECT_TRUE(m.contains("\r Il pc dice che oggi è il  :  10/01/2027\r   \r procedura :\r"));
    EXPECT_TRUE(m.endsWith("\r scegli formato gg / mm / yyyy"));
}

TEST(ControlliAvvio, VersionTextsAndCaption)
{
    VariabiliPrg prg;
    prg.mese.titolo_contest = "TITOLO";
    impostaTestiVersione(prg);
    EXPECT_EQ(prg.versione.etichetta_versione_datata, "ORVAN VELK - 31 Gennaio 2021 - Ver. 2021-101");
    EXPECT_EQ(prg.versione.etichetta_versione, " Ver. 2021-101 ");
    EXPECT_EQ(prg.versione.numero_build, "101");
    EXPECT_EQ(prg.versione.versione_puntata, "1.0.1");
    prg.mese.mese_verifica = "MARZO 2024";
    EXPECT_EQ(captionPrincipale(prg), "    R I V U R  VELK - by NOVRAL  Ver. 2021-101  TITOLO   MARZO 2024");
    EXPECT_EQ(formaPuntata("102\r\n"), "1.0.\n");
}

TEST(ControlliAvvio, SpreadsheetVersionNames)
{
    struct Caso {
        int versione;
        const char* nome;
        bool incompatibile;
    };
    const Caso casi[] = {{19, "Super Excel", false}, {17, "Super Excel", false}, {16, "Excel 2016", false},
                         {15, "Excel 2013", false},  {14, "Excel 2010", false},  {13, "Excel incompatibile", true},
                         {12, "Excel 2007", false},  {11, "Excel 2003", false},  {10, "Excel 2002(XP)", false},
                         {9, "Excel incompatibile", true}, {0, "Excel incompatibile", true}};
    for (const Caso& c : casi) {
        const NomeVersioneExcel n = nomeVersioneExcel(c.versione);
        EXPECT_EQ(n.nome, c.nome) << c.versione;
        EXPECT_EQ(n.incompatibile, c.incompatibile) << c.versione;
    }
    int v = 0;
    EXPECT_TRUE(versionePrincipale("16.0", v));
    EXPECT_EQ(v, 16);
    EXPECT_FALSE(versionePrincipale("16", v));
    // Our engine answers as version 16, with no process of its own.
    EXPECT_EQ(infoFoglioCalcolo().versione, "16.0");
    EXPECT_FALSE(IsExcelRunning());
    EXPECT_TRUE(processiFoglioCalcolo().isEmpty());
}

// The guard of the folders at start-up as plain code: a free program folder is taken, one in
// use is refused by a message that names it, whole.
TEST(ControlliAvvio, GuardiaDelleCartelle)
{
    CartellaTemporanea tmp;
    const QString programma = tmp("prog");
    const QString annuale = tmp("annuale/VELK 2024 anno");
    ASSERT_TRUE(QDir().mkpath(programma));
    ASSERT_TRUE(QDir().mkpath(tmp("annuale")));

    BloccoCartella primo(programma);
    EXPECT_EQ(guardiaCartelle(primo, programma, annuale), QString());
    EXPECT_TRUE(QFile::exists(tmp("prog/velk.lock")));
    // The store that is still to be made is left to the making of the tree.
    EXPECT_FALSE(QFileInfo::exists(annuale));

    BloccoCartella secondo(programma);
    EXPECT_EQ(guardiaCartelle(secondo, programma, annuale),
              " ATTENZIONE, la cartella del programma è già in uso:\r     " + programma +
                  "\r un altro VELK sta lavorando in questa cartella, e un solo programma alla volta può farlo."
                  "\r Chiudi l' altro programma, oppure continua il lavoro in quello.\r PROGRAMMA TERMINATO");
    EXPECT_EQ(messaggioCartellaNonScrivibile(annuale),
              " ATTENZIONE, il programma non può scrivere nella cartella:\r     " + annuale +
                  "\r Senza il permesso di scrivere qui nessun log può essere elaborato."
                  "\r Controlla i permessi della cartella e riavvia il programma.\r PROGRAMMA TERMINATO");
    // A store in a folder that does not exist is no concern of the guard (the tree skips it).
    primo.rilascia();
    BloccoCartella terzo(programma);
    EXPECT_EQ(guardiaCartelle(terzo, programma, tmp("manca/VELK 2024 anno")), QString());
}

// A full disk is said to be full, with the folder, and not taken for a permission problem: on
// it an empty file can still be made, the few bytes of a lock or of the probe cannot. The disk
// is a small file system of its own, mounted where this test may mount one (a namespace of a
// child process, which takes it away when it ends).
TEST(ControlliAvvio, UnDiscoPienoVieneDettoTale)
{
    EXPECT_EQ(messaggioCartellaNonScrivibile(QStringLiteral("/dati/VELK"), err::disco_pieno),
              " ATTENZIONE, il programma non può scrivere nella cartella:\r     /dati/VELK"
              "\r Errore 61: disco pieno. Senza spazio libero nessun log può essere elaborato."
              "\r Libera spazio sul disco e riavvia il programma.\r PROGRAMMA TERMINATO");

    CartellaTemporanea tmp;
    const QString programma = tmp("prog");
    const QString annuale = tmp("VELK 2024 anno");
    ASSERT_TRUE(QDir().mkpath(programma));
    ASSERT_TRUE(QDir().mkpath(annuale));
    enum Uscita { Riuscito = 0, Fallito = 1, SenzaMontaggio = 77 };
    const auto pieno = [](const QString& cartella) {
        const QByteArray c = QFile::encodeName(cartella);
        if (mount("velk-prova", c.constData(), "tmpfs", 0, "size=64k") != 0) return false;
        const int fd = ::open((c + "/riempimento").constData(), O_WRONLY | O_CREAT, 0644);
        const QByteArray blocco(4096, 'x');
        while (fd >= 0 && ::write(fd, blocco.constData(), size_t(blocco.size())) > 0) {
        }
        if (fd >= 0) ::close(fd);
        return fd >= 0;
    };
    const pid_t figlio = fork();
    ASSERT_GE(figlio, 0);
    if (figlio == 0) {
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            _exit(SenzaMontaggio);
        // The program folder full, then the annual store.
        if (!pieno(programma)) _exit(SenzaMontaggio);
        BloccoCartella blocco(programma);
        if (guardiaCartelle(blocco, programma, annuale) != messaggioCartellaNonScrivibile(programma, err::disco_pieno))
            _exit(Fallito);
        umount2(QFile::encodeName(programma).constData(), MNT_DETACH);
        if (!pieno(annuale)) _exit(SenzaMontaggio);
        BloccoCartella altro(programma);
        if (guardiaCartelle(altro, programma, annuale) != messaggioCartellaNonScrivibile(annuale, err::disco_pieno))
            _exit(Fallito);
        _exit(Riuscito);
    }
    int stato = 0;
    ASSERT_EQ(waitpid(figlio, &stato, 0), figlio);
    ASSERT_TRUE(WIFEXITED(stato));
    if (WEXITSTATUS(stato) == SenzaMontaggio)
        GTEST_SKIP() << "no small file system can be mounted here (needs a mount namespace)";
    EXPECT_EQ(WEXITSTATUS(stato), Riuscito);
    // The program folder as it was: nothing of the probes or the lock.
    EXPECT_EQ(QDir(programma).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}
