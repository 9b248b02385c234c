#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "platform/errors.h"
#include "platform/files.h"
#include "testutil.h"

using namespace velk;
using velk::test::CartellaTemporanea;

TEST(Files, Cp1252RoundTripAndLineEnds)
{
    const QByteArray bytes("caf\xe9 \x80 \x93x\x94\r\nzwei\rdrei\nvier");
    QStringList lines = dividiInRighe(decodificaCp1252(bytes));
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], QString::fromUtf8("café € “x”"));
    EXPECT_EQ(lines[1], "zwei");
    EXPECT_EQ(lines[2], "drei");
    EXPECT_EQ(lines[3], "vier");
    EXPECT_EQ(codificaCp1252(lines[0]), QByteArray("caf\xe9 \x80 \x93x\x94"));
    EXPECT_EQ(codificaCp1252(QString::fromUtf8("Ω")), QByteArray("?"));
    EXPECT_EQ(dividiInRighe("a\r\n\r\nb\r\n"), (QStringList{"a", "", "b"}));
}

// A received log as its logger saved it: the byte-order mark goes, UTF-8 holding a letter
// beyond ASCII is read as UTF-8, everything else as Windows-1252 exactly as before.
TEST(Files, ReceivedLogsDecodedByHowTheyWereSaved)
{
    const QString zurigo = QString::fromUtf8("PAdr1=Zürich");
    const struct {
        const char* come;
        QByteArray byte;
        QString testo;
    } casi[] = {
        {"Windows-1252", QByteArray("PAdr1=Z\xfcrich"), zurigo},
        {"UTF-8", QByteArray("PAdr1=Z\xc3\xbcrich"), zurigo},
        {"UTF-8 with a mark", QByteArray("\xef\xbb\xbfPAdr1=Z\xc3\xbcrich"), zurigo},
        {"ASCII with a mark", QByteArray("\xef\xbb\xbf[REG1TEST;1]"), QStringLiteral("[REG1TEST;1]")},
        {"Windows-1252 with a mark", QByteArray("\xef\xbb\xbfPAdr1=Z\xfcrich"), zurigo},
        {"UTF-8 beyond Windows-1252", QByteArray("RCity=\xc5\x81\xc3\xb3" "d\xc5\xba"), QString::fromUtf8("RCity=Łódź")},
        {"UTF-8 mixed with a Windows-1252 letter", QByteArray("Z\xc3\xbcrich \xfc"), QString::fromUtf8("ZÃ¼rich ü")},
        {"an overlong form", QByteArray("a\xc0\xaf" "b"), QString::fromUtf8("aÀ¯b")},
        {"a sequence cut at the end", QByteArray("ab\xc3"), QString::fromUtf8("abÃ")},
        {"an encoded surrogate", QByteArray("\xed\xa0\x80"), QString::fromUtf8("í") + QChar(0xA0) + QChar(0x20AC)},
        {"a mark not at the start", QByteArray("a\xef\xbb\xbf"), QString(QLatin1Char('a')) + QChar(0xFEFF)},
        {"bytes Windows-1252 leaves undefined", QByteArray("\x81\x9d"), QString(QChar(0x81)) + QChar(0x9D)},
        {"ASCII", QByteArray("[REG1TEST;1]"), QStringLiteral("[REG1TEST;1]")},
    };
    for (const auto& c : casi) EXPECT_EQ(decodificaLogRicevuto(c.byte), c.testo) << c.come;

    // Read from a file, line by line; what is written from it is Windows-1252 again.
    CartellaTemporanea tmp;
    QFile f(tmp("log.edi"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("\xef\xbb\xbf[REG1TEST;1]\r\nPAdr1=Z\xc3\xbcrich\r\nRCity=\xc5\x81\xc3\xb3" "d\xc5\xba\r\n");
    f.close();
    QStringList righe;
    ASSERT_EQ(leggiRigheLogRicevuto(tmp("log.edi"), righe), 0);
    EXPECT_EQ(righe, (QStringList{"[REG1TEST;1]", zurigo, QString::fromUtf8("RCity=Łódź")}));
    ASSERT_EQ(scriviRighe(tmp("copia.edi"), righe), 0);
    QByteArray scritto;
    ASSERT_EQ(leggiByte(tmp("copia.edi"), scritto), 0);
    EXPECT_EQ(scritto, QByteArray("[REG1TEST;1]\r\nPAdr1=Z\xfcrich\r\nRCity=?\xf3" "d?\r\n"));
    EXPECT_EQ(leggiRigheLogRicevuto(tmp("manca.edi"), righe), err::file_non_trovato);
}

TEST(Files, WriteReadAppendWithCrLf)
{
    CartellaTemporanea tmp;
    const QString p = tmp("f.txt");
    ASSERT_EQ(scriviRighe(p, {"uno", QString::fromUtf8("però")}), 0);
    QByteArray raw;
    ASSERT_EQ(leggiByte(p, raw), 0);
    EXPECT_EQ(raw, QByteArray("uno\r\nper\xf2\r\n"));
    ASSERT_EQ(aggiungiRighe(p, {"tre"}), 0);
    QStringList lines;
    ASSERT_EQ(leggiRighe(p, lines), 0);
    EXPECT_EQ(lines, (QStringList{"uno", QString::fromUtf8("però"), "tre"}));
    // A rewrite leaves no temporary file behind.
    ASSERT_EQ(scriviRighe(p, {"nuovo"}), 0);
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files), QStringList{"f.txt"});
}

// The temporary file of a rewrite is recognised by its name alone, and only it: files a user
// may keep beside the rankings stay.
TEST(Files, RewriteLeftoversAreKnownByName)
{
    const std::pair<const char*, bool> nomi[] = {
        {"2HB Classifica Mensile 144 marzo 2024.cla.velk~Q3xk9A", true},
        {"OrvanVELK.ini.velk~000000", true},
        {"x.velk~abcdef", true},
        {".velk~abcdef", false},     // no name before the mark
        {"x.velk~abcde", false},     // five characters
        {"x.velk~abcdefg", false},   // seven
        {"x.velk~abc-ef", false},
        {"x.VELK~abcdef", false},
        {"x.cla.Q3xk9A", false},     // what another writer leaves
        {"x.cla.velk", false},
        {"note.txt", false},
    };
    for (const auto& [nome, temporaneo] : nomi) EXPECT_EQ(temporaneoDiRiscrittura(QLatin1String(nome)), temporaneo) << nome;

    CartellaTemporanea tmp;
    for (const auto& [nome, temporaneo] : nomi)
        tmp.scriviNomeEsatto(QStringLiteral("a/b/") + QLatin1String(nome), {"x"});
    tmp.scriviNomeEsatto("c.cla.velk~Z9z9Z9", {"x"});
    const QStringList cancellati = cancellaTemporaneiDiRiscrittura(tmp.path());
    EXPECT_EQ(cancellati.size(), 4);
    QStringList restano = QDir(tmp("a/b")).entryList(QDir::Files | QDir::Hidden);
    QStringList attesi;
    for (const auto& [nome, temporaneo] : nomi)
        if (!temporaneo) attesi << QLatin1String(nome);
    restano.sort();
    attesi.sort();
    EXPECT_EQ(restano, attesi);
    EXPECT_FALSE(QFile::exists(tmp("c.cla.velk~Z9z9Z9")));
}

// A link is written through: the file it leads to gets the new text, the link stays.
TEST(Files, RewriteThroughALink)
{
    CartellaTemporanea tmp;
    tmp.scrivi("vero/f.txt", {"a"});
    ASSERT_TRUE(QFile::link(tmp("vero/f.txt"), tmp("link.txt")));
    ASSERT_EQ(scriviRighe(tmp("link.txt"), {"b"}), 0);
    EXPECT_TRUE(QFileInfo(tmp("link.txt")).isSymLink());
    EXPECT_EQ(tmp.leggi("vero/f.txt"), QStringList{"b"});
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files | QDir::System), QStringList{"link.txt"});
    // A link to a folder that does not exist cannot be written.
    ASSERT_TRUE(QFile::link(tmp("manca/g.txt"), tmp("rotto.txt")));
    EXPECT_EQ(scriviRighe(tmp("rotto.txt"), {"c"}), err::percorso_non_trovato);
}

TEST(Files, RewriteKeepsThePermissionsOfTheFile)
{
    CartellaTemporanea tmp;
    tmp.scrivi("f.txt", {"a"});
    const QFileDevice::Permissions p = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(tmp("f.txt"), p));
    ASSERT_EQ(scriviRighe(tmp("f.txt"), {"b"}), 0);
    EXPECT_EQ(QFile::permissions(tmp("f.txt")) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser), p);
    EXPECT_EQ(tmp.leggi("f.txt"), QStringList{"b"});
}

TEST(Files, ErrorNumbers)
{
    CartellaTemporanea tmp;
    QStringList lines;
    EXPECT_EQ(leggiRighe(tmp("manca.txt"), lines), err::file_non_trovato);
    EXPECT_EQ(leggiRighe(tmp("no/manca.txt"), lines), err::percorso_non_trovato);
    EXPECT_EQ(scriviRighe(tmp("no/x.txt"), {"a"}), err::percorso_non_trovato);
    EXPECT_EQ(creaCartella(tmp("a")), 0);
    EXPECT_EQ(creaCartella(tmp("a")), err::accesso_percorso);
    EXPECT_EQ(creaCartella(tmp("x/y")), err::percorso_non_trovato);
    EXPECT_EQ(cancellaFile(tmp("manca.txt")), err::file_non_trovato);
    EXPECT_EQ(copiaFile(tmp("manca.txt"), tmp("b.txt")), err::file_non_trovato);

    // A read-only file refuses rewrite, append, copy over and deletion, and keeps its text.
    tmp.scrivi("ro.txt", {"vecchio"});
    ASSERT_EQ(impostaSolaLettura(tmp("ro.txt"), true), 0);
    EXPECT_TRUE(solaLettura(tmp("ro.txt")));
    EXPECT_EQ(scriviRighe(tmp("ro.txt"), {"nuovo"}), err::permesso_negato);
    EXPECT_EQ(aggiungiRighe(tmp("ro.txt"), {"nuovo"}), err::permesso_negato);
    tmp.scrivi("src.txt", {"altro"});
    EXPECT_EQ(copiaFile(tmp("src.txt"), tmp("ro.txt")), err::permesso_negato);
    EXPECT_NE(cancellaFile(tmp("ro.txt")), 0);
    EXPECT_EQ(tmp.leggi("ro.txt"), QStringList{"vecchio"});
    ASSERT_EQ(impostaSolaLettura(tmp("ro.txt"), false), 0);
    EXPECT_EQ(cancellaFile(tmp("ro.txt")), 0);

    // A full disk is named as such, whichever way the data goes (the system's device that is
    // always full stands for it), and is not taken for a permission problem.
    if (QFileInfo::exists(QStringLiteral("/dev/full"))) {
        EXPECT_EQ(aggiungiRighe(QStringLiteral("/dev/full"), {"riga"}), err::disco_pieno);
        EXPECT_EQ(descrizioneErrore(err::disco_pieno), QStringLiteral("disco pieno"));
    }
}

TEST(Files, CaseInsensitiveNamesAndPatterns)
{
    CartellaTemporanea tmp;
    tmp.scrivi("Trofeo/1HB/1HB-Sezioni/Sez.txt", {"x"});
    EXPECT_TRUE(esisteFile(tmp("trofeo/1hb/1HB-sezioni/SEZ.TXT")));
    EXPECT_TRUE(esisteCartella(tmp("TROFEO/1hb")));
    EXPECT_EQ(risolvi(tmp("trofeo/1hb/nuovo.txt")), tmp("Trofeo/1HB/nuovo.txt"));
    // Only the last name differs: found in a folder written exactly; names beyond ASCII too;
    // of two entries that differ only in case the choice is always the same.
    EXPECT_EQ(risolvi(tmp("Trofeo/1HB/1HB-Sezioni/SEZ.TXT")), tmp("Trofeo/1HB/1HB-Sezioni/Sez.txt"));
    tmp.scrivi(QStringLiteral("Trofeo/Città.txt"), {"x"});
    EXPECT_EQ(risolvi(tmp(QStringLiteral("Trofeo/CITTÀ.TXT"))), tmp(QStringLiteral("Trofeo/Città.txt")));
    tmp.scrivi("Trofeo/b/doppio.txt", {"x"});
    QFile(tmp("Trofeo/b/Doppio.txt")).open(QIODevice::WriteOnly);  // made by someone else
    EXPECT_EQ(risolvi(tmp("Trofeo/b/DOPPIO.TXT")), tmp("Trofeo/b/Doppio.txt"));
    EXPECT_EQ(risolvi(tmp("Trofeo/1HB/1HB-Sezioni/Sez.txt2")), tmp("Trofeo/1HB/1HB-Sezioni/Sez.txt2"));
    // Writing through a differently-cased name replaces the existing file.
    ASSERT_EQ(scriviRighe(tmp("TROFEO/1hb/1hb-SEZIONI/sez.txt"), {"y"}), 0);
    EXPECT_EQ(tmp.leggi("Trofeo/1HB/1HB-Sezioni/Sez.txt"), QStringList{"y"});

    tmp.scrivi("in/b.EDI", {"1"});
    tmp.scrivi("in/A.edi", {"1"});
    tmp.scrivi("in/c.txt", {"1"});
    tmp.scrivi("in/noext", {"1"});
    QDir().mkpath(tmp("in/sub.edi"));
    EXPECT_EQ(elencaFile(tmp("in"), "*.edi"), (QStringList{"A.edi", "b.EDI"}));
    EXPECT_EQ(elencaFile(tmp("in"), "*.*").size(), 4);
    EXPECT_TRUE(contieneFile(tmp("in"), "*.TXT"));
    EXPECT_FALSE(contieneFile(tmp("in"), "*.cla"));
    EXPECT_EQ(cancellaFileDaModello(tmp("IN"), "*.edi"), 2);
    EXPECT_EQ(elencaFile(tmp("in")), (QStringList{"c.txt", "noext"}));
    EXPECT_TRUE(corrispondeModello("1HB Classifica.cla", "1hb*.CLA"));
    EXPECT_FALSE(corrispondeModello("x1HB.cla", "1hb*.cla"));
}

// A folder searched once is remembered; what others do to it afterwards must still show.
TEST(Files, CaseInsensitiveSearchSeesChangesMadeBehindItsBack)
{
    CartellaTemporanea tmp;
    tmp.scrivi("in/a.edi", {"x"});
    EXPECT_EQ(risolvi(tmp("in/NUOVO.EDI")), tmp("in/NUOVO.EDI"));  // indexes the folder
    const auto tocca = [](const QString& p) { QFile f(p); ASSERT_TRUE(f.open(QIODevice::WriteOnly)); };
    tocca(tmp("in/Nuovo.edi"));
    EXPECT_EQ(risolvi(tmp("in/NUOVO.EDI")), tmp("in/Nuovo.edi"));
    tocca(tmp("in/NUOVO.edi"));  // a second case variant: the smaller name stays the answer
    EXPECT_EQ(risolvi(tmp("in/nuovo.EDI")), tmp("in/NUOVO.edi"));
    ASSERT_TRUE(QFile::remove(tmp("in/NUOVO.edi")));
    EXPECT_EQ(risolvi(tmp("in/nuovo.EDI")), tmp("in/Nuovo.edi"));
    ASSERT_TRUE(QFile::rename(tmp("in/Nuovo.edi"), tmp("in/Altro.edi")));
    EXPECT_EQ(risolvi(tmp("in/NUOVO.EDI")), tmp("in/NUOVO.EDI"));
    EXPECT_EQ(risolvi(tmp("in/ALTRO.EDI")), tmp("in/Altro.edi"));
    // The folder replaced by another of the same name, and a folder renamed above it.
    ASSERT_TRUE(QDir(tmp("in")).removeRecursively());
    tmp.scrivi("in/Terzo.edi", {"x"});
    EXPECT_EQ(risolvi(tmp("in/ALTRO.EDI")), tmp("in/ALTRO.EDI"));
    EXPECT_EQ(risolvi(tmp("in/TERZO.EDI")), tmp("in/Terzo.edi"));
    ASSERT_TRUE(QDir().rename(tmp("in"), tmp("via")));
    tmp.scrivi("in/Quarto.edi", {"x"});
    EXPECT_EQ(risolvi(tmp("in/TERZO.EDI")), tmp("in/TERZO.EDI"));
    EXPECT_EQ(risolvi(tmp("in/QUARTO.EDI")), tmp("in/Quarto.edi"));
    ASSERT_TRUE(QDir().rename(tmp(""), tmp("").chopped(1) + QStringLiteral("-via")));
    tmp.scrivi("in/Quinto.edi", {"x"});
    EXPECT_EQ(risolvi(tmp("in/QUARTO.EDI")), tmp("in/QUARTO.EDI"));
    EXPECT_EQ(risolvi(tmp("in/QUINTO.EDI")), tmp("in/Quinto.edi"));
    QDir(tmp("").chopped(1) + QStringLiteral("-via")).removeRecursively();
}

TEST(Files, WildcardMatchesWholeNameIgnoringCase)
{
    const struct {
        const char* name;
        const char* pattern;
        bool matches;
    } cases[] = {
        {"noext", "*.*", true},          {"", "*", true},
        {"a.edi", "*.EDI", true},        {"a.edi.bak", "*.edi", false},
        {"a.ed3", "*.ed?", true},        {"a.ed", "*.ed?", false},
        {"VELK - Classifica 2026.XLSX", "VELK - Classifica*.xlsx", true},
        {"1 Classifica Mensile 03", "*Classifica Mensile*", true},
        {"aXbXc", "a*b*c", true},        {"aXbX", "a*b*c", false},
        {"abcbc", "*bc", true},          {"ab", "a**b", true},
        {"a.edi", "b.edi", false},       {"àè.edi", "ÀÈ.EDI", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(corrispondeModello(QString::fromUtf8(c.name), QString::fromUtf8(c.pattern)), c.matches)
            << c.name << " / " << c.pattern;
}

TEST(Files, CopyOverKeepsBytes)
{
    CartellaTemporanea tmp;
    const QByteArray bytes("a\r\nb\nc\x80", 7);
    ASSERT_EQ(scriviByte(tmp("src"), bytes), 0);
    ASSERT_EQ(scriviByte(tmp("dst"), "old"), 0);
    ASSERT_EQ(copiaFile(tmp("src"), tmp("dst")), 0);
    QByteArray out;
    ASSERT_EQ(leggiByte(tmp("dst"), out), 0);
    EXPECT_EQ(out, bytes);
    ASSERT_EQ(rinominaFile(tmp("dst"), tmp("moved")), 0);
    EXPECT_FALSE(esiste(tmp("dst")));
    EXPECT_EQ(rinominaFile(tmp("src"), tmp("moved")), err::accesso_percorso);
}

// A move to a folder never takes the place of what is there: a name that the lookups, which
// ignore case, would find as another entry is not free, whatever the letters that make the
// difference (a final sigma folds as a sigma, though its lower case is itself).
TEST(Files, AMoveTakesAFreeNameInEveryLetterCase)
{
    CartellaTemporanea tmp;
    const struct {
        const char* presente;
        const char* spostato;
        const char* arrivo;
    } casi[] = {
        {"2HB_ABC.edi", "2HB_ABC.edi", "2HB_ABC (2).edi"},
        {"2HB_ABC.edi", "2hb_abc.EDI", "2hb_abc (2).EDI"},
        {"Σ1.edi", "ς1.edi", "ς1 (2).edi"},
        {"σ2.edi", "ς2.edi", "ς2 (2).edi"},
        {"3.edi", "4.edi", "4.edi"},
    };
    for (const auto& c : casi) {
        const QString presente = QString::fromUtf8(c.presente);
        const QString spostato = QString::fromUtf8(c.spostato);
        SCOPED_TRACE(spostato.toStdString());
        tmp.scrivi(QStringLiteral("revisione/") + presente, {"gia qui"});
        tmp.scrivi(QStringLiteral("in/") + spostato, {"arriva"});
        const Spostamento s = spostaFile(tmp(QStringLiteral("in/") + spostato), tmp("revisione"), spostato);
        ASSERT_EQ(s.errore, err::nessuno);
        EXPECT_EQ(s.destinazione, tmp(QStringLiteral("revisione/") + QString::fromUtf8(c.arrivo)));
        EXPECT_EQ(tmp.leggi(QStringLiteral("revisione/") + presente), QStringList{"gia qui"});
        EXPECT_EQ(tmp.leggi(QStringLiteral("revisione/") + QString::fromUtf8(c.arrivo)), QStringList{"arriva"});
        EXPECT_FALSE(esiste(tmp(QStringLiteral("in/") + spostato)));
        QDir(tmp("revisione")).removeRecursively();
    }
}

TEST(Errors, UnexpectedErrorMessage)
{
    EXPECT_EQ(messaggioErroreImprevistoContatta(5, 1100, " menu principale", "1.0.1"),
              " errore imprevisto numero: 5 nella linea : 1100 menu principale Contatta l' autore del software_1.0.1");
}
