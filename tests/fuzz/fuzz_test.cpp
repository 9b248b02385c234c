// The fuzz driver: its mutations do what they say and never touch a log's token, its search
// of the tokens tells a lost log from a kept one, and the run itself (a short one by default,
// as long as VELK_FUZZ_CASI says otherwise) finds no crash, no sanitizer report, no hang and
// no lost log.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <cctype>
#include <functional>
#include <iostream>

#include "caso.h"
#include "contest/nomi_file.h"
#include "corsa.h"
#include "dopo.h"
#include "generatore.h"
#include "mutazioni.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "testutil.h"
#include "uccisione.h"

namespace velk::fuzz {
namespace {

// A generated log with its token among the remarks, as a case writes it.
QByteArray logConGettone(quint32 seme, const QByteArray& gettone)
{
    generatore::Parametri p;
    p.seme = seme;
    p.log = 2;
    p.qsoPerLog = 6;
    const generatore::MeseGenerato m = generatore::generaMese(p);
    QByteArray b;
    for (const QString& r : generatore::righeLog(m, m.log.front())) {
        b += codificaCp1252(r) + "\r\n";
        if (r == QLatin1String("[Remarks]")) b += rigaGettone(gettone);
    }
    return b;
}

QList<QByteArray> righe(const QByteArray& b)
{
    QByteArray t = b;
    t.replace("\r\n", "\n").replace('\r', '\n');
    return t.split('\n');
}

// The records: the lines between "[QSORecords" and "[END".
QList<QByteArray> record(const QByteArray& b)
{
    QList<QByteArray> out;
    bool dentro = false;
    for (const QByteArray& r : righe(b)) {
        if (r.startsWith("[END")) break;
        if (dentro) out << r;
        if (r.startsWith("[QSORecords")) dentro = true;
    }
    return out;
}

int conta(const QByteArray& b, const QByteArray& pezzo)
{
    return int(b.count(pezzo));
}

struct Atteso {
    Mutazione m;
    std::function<bool(const QByteArray& prima, const QByteArray& dopo)> regge;
};

TEST(Mutazioni, OgniMutazioneFaCioCheDiceELasciaIntattoIlGettone)
{
    const QByteArray gettone = "VELKFUZZ-0-prova-0";
    const Atteso attesi[] = {
        {Mutazione::byteInvertiti, [](auto& a, auto& d) { return d.size() == a.size(); }},
        {Mutazione::troncato, [](auto& a, auto& d) { return d.size() < a.size(); }},
        {Mutazione::rigaEnorme,
         [](auto&, auto& d) {
             for (const QByteArray& r : righe(d))
                 if (r.size() >= 1024) return true;
             return false;
         }},
        {Mutazione::senzaFine, [](auto&, auto& d) { return !d.contains("[END"); }},
        {Mutazione::soloCr, [](auto&, auto& d) { return !d.contains('\n') && d.contains('\r'); }},
        {Mutazione::soloLf, [](auto&, auto& d) { return !d.contains('\r') && d.contains('\n'); }},
        {Mutazione::byteNonDefiniti,
         [](auto& a, auto& d) {
             for (const char c : {'\x81', '\x8D', '\x8F', '\x90', '\x9D', '\0'})
                 if (conta(d, QByteArray(1, c)) > conta(a, QByteArray(1, c))) return true;
             return false;
         }},
        {Mutazione::callLunghissimo,
         [](auto&, auto& d) {
             for (const QByteArray& r : righe(d))
                 if (r.startsWith("PCall=") && r.size() > 6 + 12) return true;
             for (const QByteArray& r : record(d))
                 if (r.split(';').value(2).size() > 12) return true;
             return false;
         }},
        {Mutazione::separatoriNeiCampi,
         [](auto& a, auto& d) {
             return conta(d, ";") > conta(a, ";") || conta(d, "/") > conta(a, "/") || conta(d, "\\") > conta(a, "\\") ||
                    conta(d, "..") > conta(a, "..");
         }},
        {Mutazione::migliaiaDiRecord, [](auto&, auto& d) { return record(d).size() >= 1000; }},
        {Mutazione::chiaviDoppie,
         [](auto& a, auto& d) {
             // One line more, whose key (or section) the log held already.
             const auto chiavi = [](const QByteArray& b) {
                 QMap<QByteArray, int> n;
                 for (const QByteArray& r : righe(b)) {
                     const QByteArray k = r.startsWith('[') ? r.left(4) : r.left(r.indexOf('=') + 1);
                     if (k.size() >= 2) ++n[k];
                 }
                 return n;
             };
             const QMap<QByteArray, int> ka = chiavi(a), kd = chiavi(d);
             if (righe(d).size() != righe(a).size() + 1) return false;
             for (auto it = kd.begin(); it != kd.end(); ++it)
                 if (it.value() >= 2 && it.value() > ka.value(it.key())) return true;
             return false;
         }},
        {Mutazione::bom, [](auto& a, auto& d) { return d == "\xEF\xBB\xBF" + a; }},
        {Mutazione::testoUtf8,
         [](auto& a, auto& d) {
             // Well-formed UTF-8 (it comes back from a round trip unchanged) with a letter beyond ASCII.
             const bool oltreAscii = std::any_of(d.begin(), d.end(), [](char c) { return quint8(c) >= 0x80; });
             return QString::fromUtf8(d).toUtf8() == d && oltreAscii && d.size() > a.size();
         }},
    };
    ASSERT_EQ(int(std::size(attesi)), kNumeroMutazioni);
    for (const Atteso& a : attesi) {
        for (quint32 seme = 1; seme <= 30; ++seme) {
            const QByteArray prima = logConGettone(seme, gettone);
            generatore::Casuale caso(seme);
            const QByteArray dopo = muta(prima, a.m, gettone, caso);
            const std::string dove = nomeMutazione(a.m).toStdString() + " seme " + std::to_string(seme);
            EXPECT_NE(dopo, prima) << dove;
            EXPECT_TRUE(a.regge(prima, dopo)) << dove;
            // The token whole, once, on a line of its own.
            EXPECT_EQ(conta(dopo, gettone), 1) << dove;
            EXPECT_TRUE(righe(dopo).contains(gettone)) << dove;
        }
    }
}

// Mutations meet logs that earlier ones have already damaged: no records line, the end line
// in the header, nothing but the token.
TEST(Mutazioni, ReggonoSuLogGiaGuasti)
{
    const QByteArray gettone = "VELKFUZZ-0-prova-0";
    const QByteArray intero = logConGettone(5, gettone);
    const qsizetype record = intero.indexOf("[QSORecords");
    const QByteArray guasti[] = {
        rigaGettone(gettone),
        intero.left(record) + "[END; fine prima dei qso]\r\n",
        "[REG1TEST;1]\r\n[END; QRB-Log]\r\nPCall=HB9AAA\r\n" + rigaGettone(gettone) + "[QSORecords;1]\r\n",
        QByteArray(intero).replace("\r\n", "\r"),
    };
    for (const QByteArray& log : guasti) {
        for (int m = 0; m < kNumeroMutazioni; ++m) {
            for (quint32 seme = 1; seme <= 20; ++seme) {
                generatore::Casuale caso(seme);
                const QByteArray dopo = muta(log, Mutazione(m), gettone, caso);
                const std::string dove = nomeMutazione(Mutazione(m)).toStdString() + " seme " + std::to_string(seme);
                EXPECT_EQ(conta(dopo, gettone), 1) << dove;
                EXPECT_TRUE(righe(dopo).contains(gettone)) << dove;
            }
        }
    }
}

// The category files the run damages carry no token, and some are empty or hold one line.
TEST(Mutazioni, ReggonoSuFileVuotiOSenzaGettone)
{
    for (const QByteArray& file : {QByteArray(), QByteArray("\r\n"), QByteArray("MARZO 2024\r\n"), QByteArray("x")}) {
        for (int m = 0; m < kNumeroMutazioni; ++m) {
            for (quint32 seme = 1; seme <= 40; ++seme) {
                generatore::Casuale caso(seme);
                muta(file, Mutazione(m), "VELKFUZZ-nessuno", caso);
            }
        }
    }
}

TEST(Mutazioni, INomiOstiliSonoNomiDiFileCheIlProgrammaElenca)
{
    velk::test::CartellaTemporanea tmp;
    QSet<QString> visti;
    for (quint32 seme = 1; seme <= 300; ++seme) {
        generatore::Casuale caso(seme);
        const QString nome = nomeOstile(QStringLiteral("hb9abc_144.edi"), caso);
        visti.insert(nome);
        ASSERT_FALSE(nome.contains(QLatin1Char('/')) || nome.contains(QChar(0))) << nome.toStdString();
        ASSERT_LE(QFile::encodeName(nome).size(), 255) << nome.toStdString();
        const QString dir = tmp(QString::number(seme));
        QDir().mkpath(dir);
        QFile f(unisci(dir, nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << nome.toStdString();
        f.close();
        EXPECT_EQ(elencaFile(dir), QStringList{nome});
    }
    // Many different names, not a few repeated.
    EXPECT_GT(visti.size(), 40);
}

// The search of the tokens is what the run's verdict rests on: a log is lost exactly when
// its token is in no file under the program folder but a work copy of the reader, and out of
// place when it is only outside the road, the review folders and the categories.
TEST(Ritrovamento, UnLogSparitoOSoloInUnaCopiaDiLavoroEPersoAltroveEFuoriPosto)
{
    velk::test::CartellaTemporanea tmp;
    // A case with four logs.
    Caso c;
    for (quint64 n = 0; c.log.size() < 4; ++n) {
        QDir(tmp("caso")).removeRecursively();
        c = preparaCaso(n, 7, tmp("caso"));
    }
    Ritrovamento r = cercaGettoni(c);
    EXPECT_EQ(r.persi, QStringList());
    EXPECT_EQ(r.perStrada, 4);

    // Where the case put each log.
    std::vector<QString> percorsi;
    for (const LogDelCaso& l : c.log) {
        for (const QString& dir : {kCartellaDaRicalcolare, kCartellaRicalcolati, kCartellaDaInserire}) {
            const QString p = unisci(unisci(c.programma(), dir), l.nome);
            if (QFile::exists(p)) percorsi.push_back(p);
        }
    }
    ASSERT_EQ(percorsi.size(), 4u);

    // The first deleted, the second moved into review, the third kept only as a work copy,
    // the fourth put beside the contest folders.
    const QString trofeo = unisci(c.programma(), kCartellaTrofeo);
    ASSERT_TRUE(QFile::remove(percorsi[0]));
    QDir().mkpath(unisci(trofeo, kCartellaLogErrati));
    ASSERT_TRUE(QFile::rename(percorsi[1], unisci(trofeo, kCartellaLogErrati + QStringLiteral("/.x.edi"))));
    ASSERT_TRUE(QFile::rename(percorsi[2], unisci(c.programma(), kCartellaDaInserire + QStringLiteral("/2HB_X.ED2"))));
    ASSERT_TRUE(QFile::rename(percorsi[3], unisci(trofeo, QStringLiteral(" 2HB_X.edi-err_categ.edi"))));

    r = cercaGettoni(c);
    EXPECT_EQ(r.persi, (QStringList{QString::fromLatin1(c.log[0].gettone), QString::fromLatin1(c.log[2].gettone)}));
    EXPECT_EQ(r.inRevisione, 1);
    EXPECT_EQ(r.perStrada, 0);
    EXPECT_EQ(r.fuoriPosto, QStringList{kCartellaTrofeo + QStringLiteral("/ 2HB_X.edi-err_categ.edi")});
}

// A case of a long run: a log whose header category is "../3HB", declaring 435 MHz, refused at
// the category question, went beside the contest folders. Its copy stays in its review folder.
TEST(Ritrovamento, IlLogRifiutatoPerLaCategoriaRestaInRevisione)
{
    velk::test::CartellaTemporanea tmp;
    const Caso c = preparaCaso(54265, 4243, tmp("caso"), 0.5);
    const EsitoCaso e = percorriStrada(c);
    ASSERT_TRUE(e.erroreCopione.isEmpty()) << e.erroreCopione.toStdString();
    const Ritrovamento r = cercaGettoni(c);
    EXPECT_EQ(r.persi, QStringList());
    EXPECT_EQ(r.fuoriPosto, QStringList());
    EXPECT_EQ(elencaFile(unisci(c.programma(), kCartellaTrofeo + QLatin1Char('/') + kCartellaRicontrollare)),
              QStringList{QStringLiteral(".._ 3HB_HB9LF.edi-err_categ.edi")})
        << e.traccia.join(QLatin1Char('\n')).toStdString();
}

// The end check of an automatic run: what it may leave in the inbox, and what not.
TEST(Inbox, DopoLaCorsaAutomaticaRestaSoloCioCheLaLetturaPrende)
{
    const struct {
        QStringList inbox;  // in the reader's order
        bool bloccato;      // the run ended on presses that moved nothing
        QStringList fuori;
    } casi[] = {
        // Logs waiting at a refusal or a question, a log the reader renamed in the inbox, a file
        // put there by hand, a work copy of the reader.
        {{"2HB_HB9ABC.edi", "2hb-HB9ABC.EDI", "2HB_HB9ABC.edi-_-log con ZERO qso.edi", "2HB_HB9ABC.ED2", "note.txt"}, true, {}},
        // A log whose name the reader cannot take, first in the list of a run held up: refused
        // at every reading.
        {{"00_Log_non_valido0.edi", "2HB_HB9ABC.edi"}, true, {"00_Log_non_valido0.edi"}},
        {{"3EC_F8RKE\\..\\x.edi"}, true, {"3EC_F8RKE\\..\\x.edi"}},
        // The same, first only because the program stopped the run at the log before (a refusal
        // after which it wants to be left): the next reading takes it.
        {{"Ωμέγα_2HB_HB9WY.edi"}, false, {}},
        // The same behind a log at which the run stopped: it waits with the others.
        {{"2HB_HB9ABC.edi", "50M HB9ABC.edi"}, true, {}},
        // Files that the road made under names no reading lists, wherever they stand.
        {{"00-2HB_HB9QCD_1", "2HB_HB9ABC.edi", "00_LZ1DAF_144.edi Call doppio10"}, false, {"00-2HB_HB9QCD_1", "00_LZ1DAF_144.edi Call doppio10"}},
    };
    for (const auto& c : casi)
        EXPECT_EQ(fuoriDallaLettura(c.inbox, {QStringLiteral("note.txt")}, c.bloccato), c.fuori)
            << c.inbox.join(QLatin1Char('|')).toStdString();
}

// A ranking as the insertion leaves it: the header line, then station lines of 122 characters.
QByteArray classificaDiProva()
{
    QByteArray b = "Call         Loc     Cant Antenna              Pwr  Qso Declared\r\n";
    for (const char* call : {"HB9AAA", "HB9BBB", "HB9CCC"}) {
        QByteArray r = QByteArray(call).leftJustified(13, ' ') + "JN47AA  ZH   9 el yagi            100  8    450     DL1XYZ     120";
        r = r.leftJustified(105, ' ') + "      1761";
        b += r.leftJustified(122, ' ') + "\r\n";
    }
    return b;
}

TEST(Danni, OgniDannoDiUnFileDiCategoriaFaCioCheDice)
{
    const QByteArray prima = classificaDiProva();
    const QList<QByteArray> righePrima = righe(prima);
    int nelleColonne = 0;  // damaged digits in the score columns (from column 58 on)
    for (quint32 seme = 1; seme <= 30; ++seme) {
        const auto dopo = [&](Danno d) {
            generatore::Casuale caso(seme);
            return danneggia(prima, d, true, caso);
        };
        const std::string dove = "seme " + std::to_string(seme);
        // A line cut: the same lines, one of them shorter.
        QList<QByteArray> r = righe(dopo(Danno::rigaTagliata));
        ASSERT_EQ(r.size(), righePrima.size()) << dove;
        int piuCorte = 0;
        for (qsizetype i = 0; i < r.size(); ++i) piuCorte += r[i].size() < righePrima[i].size() ? 1 : 0;
        EXPECT_EQ(piuCorte, 1) << dove;
        // A station line of 121 or 123 characters, the header as it was.
        r = righe(dopo(Danno::rigaCortaLunga));
        EXPECT_EQ(r[0], righePrima[0]) << dove;
        int storte = 0;
        for (qsizetype i = 1; i + 1 < r.size(); ++i) storte += r[i].size() == 121 || r[i].size() == 123 ? 1 : 0;
        EXPECT_EQ(storte, 1) << dove;
        // A digit, mostly of a score column, replaced by something else, nothing more.
        const QByteArray nonNumerico = dopo(Danno::punteggioNonNumerico);
        ASSERT_EQ(nonNumerico.size(), prima.size()) << dove;
        int diversi = 0;
        for (qsizetype i = 0; i < prima.size(); ++i) {
            if (prima[i] == nonNumerico[i]) continue;
            ++diversi;
            EXPECT_TRUE(std::isdigit(uchar(prima[i])) && !std::isdigit(uchar(nonNumerico[i]))) << dove;
            nelleColonne += i - (prima.lastIndexOf('\n', i) + 1) >= 57 ? 1 : 0;
        }
        EXPECT_EQ(diversi, 1) << dove;
        // A station twice, after the header.
        r = righe(dopo(Danno::stazioneDoppia));
        ASSERT_EQ(r.size(), righePrima.size() + 1) << dove;
        EXPECT_EQ(r[0], righePrima[0]) << dove;
        EXPECT_EQ(QSet<QByteArray>(r.begin(), r.end()).size(), righePrima.size()) << dove;
        EXPECT_TRUE(dopo(Danno::fileVuoto).isEmpty()) << dove;
    }
    EXPECT_GE(nelleColonne, 24);
}

// The verdict on the files after the steps: as they were, a copy of one as it was, or whole
// (a text ended by its line end, a workbook with its zip directory, a PDF with its end, a
// ranking with station lines of its two widths); a temporary file of a rewrite, a file cut
// short, a ranking with a line of another width and a read-only file changed are named.
TEST(FileInteri, UnFileRiscrittoEIntegroOComErasAltrimentiENominato)
{
    Caso c;
    c.cartella = QStringLiteral("/caso");
    const QString p = QStringLiteral("/caso/prog/Trofeo_VELK/2HB/");
    Istantanea prima;
    prima.file = {{p + "a.txt", "uno\r\n"}, {p + "b.txt", "due\r\n"}, {p + "c.txt", "tre\r\n"}};
    prima.soloLettura = {p + "c.txt"};
    Istantanea dopo;
    dopo.file = {
        {p + "a.txt", "uno\r\nquattro\r\n"},          // rewritten, whole
        {p + "b.txt", "due\r\nqua"},                    // cut
        {p + "c.txt", "tre\r\naltro\r\n"},             // read-only, changed
        {p + "copia.txt", "due\r\n"},                   // a copy of a file as it was
        // Rankings: station lines of 122 or 142 characters, or one of another length.
        {p + "2HB Classifica Mensile 144 marzo 2024.cla", "intestazione\r\n" + QByteArray(122, 'x') + "\r\n\r\n" + QByteArray(142, 'x') + "\r\n"},
        {p + "2EC Classifica Mensile 144 marzo 2024.cla", "intestazione\r\n" + QByteArray(122, 'x') + "\r\n" + QByteArray(121, 'x') + "\r\n"},
        {p + "vecchio.txt", "tre\r\n"},                 // the same
        {p + "d.cla.velk~Ab3xY9", "uno\r\n"},           // the temporary file of a rewrite
        {p + "2HB HI-Power marzo 2024.cla", "\r\n" + QByteArray(121, 'x') + "\r\n"},  // a power class, as copied
        {p + "m.xlsx", QByteArray("PK\x03\x04", 4) + QByteArray(100, 'x') + QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0')},
        {p + "n.xlsx", QByteArray("PK\x03\x04", 4) + QByteArray(100, 'x')},
        {p + "m.pdf", "%PDF-1.4\n...\n%%EOF\n"},
        {p + "n.pdf", "%PDF-1.4\n..."},
    };
    EXPECT_EQ(fileNonInteri(c, prima, dopo),
              (QStringList{"classifica riscritta con la riga 3 di 121 caratteri: prog/Trofeo_VELK/2HB/2EC Classifica "
                           "Mensile 144 marzo 2024.cla",
                           "file scritto a metà: prog/Trofeo_VELK/2HB/b.txt",
                           "file in sola lettura cambiato: prog/Trofeo_VELK/2HB/c.txt",
                           "file temporaneo rimasto: prog/Trofeo_VELK/2HB/d.cla.velk~Ab3xY9",
                           "file scritto a metà: prog/Trofeo_VELK/2HB/n.pdf",
                           "file scritto a metà: prog/Trofeo_VELK/2HB/n.xlsx"}));
}

// The run's watch over its child processes: a case that crashes, one that hangs, one that a
// sanitizer reports on and one that leaves a log out of place are each pinned to their number,
// and the other cases still run.
TEST(Sorveglianza, CrashBloccoESanitizerSonoRepertiDelLoroCasoELaCorsaProsegue)
{
    velk::test::CartellaTemporanea tmp;
    qputenv("VELK_FUZZ_GUASTO_DI_PROVA", "crash:2,appeso:4,sanitizer:6,fuori_posto:7");
    ImpostazioniCorsa imp;
    imp.casi = 8;
    imp.lotto = 8;
    imp.attesaSecondi = 5;
    imp.uccisiPercento = 0;
    imp.cartella = tmp.path();
    QString avanzamento;
    QTextStream log(&avanzamento);
    BilancioCorsa b = corri(imp, QCoreApplication::applicationFilePath(),
                            {QStringLiteral("--gtest_filter=CorsaDiFuzz.*")}, log);
    qunsetenv("VELK_FUZZ_GUASTO_DI_PROVA");

    std::sort(b.reperti.begin(), b.reperti.end(), [](const Reperto& x, const Reperto& y) { return x.caso < y.caso; });
    ASSERT_EQ(b.reperti.size(), 4u) << b.rapporto(imp).toStdString();
    EXPECT_EQ(b.reperti[0].caso, 2u);
    EXPECT_EQ(b.reperti[0].tipo, QStringLiteral("crash"));
    // Where it was, and what the case held.
    EXPECT_TRUE(b.reperti[0].dettaglio.contains(QStringLiteral("sulla strada del programma")));
    EXPECT_TRUE(b.reperti[0].dettaglio.contains(QStringLiteral("[log] ")));
    EXPECT_EQ(b.reperti[1].caso, 4u);
    EXPECT_EQ(b.reperti[1].tipo, QStringLiteral("appeso"));
    EXPECT_EQ(b.reperti[2].caso, 6u);
    EXPECT_EQ(b.reperti[2].tipo, QStringLiteral("sanitizer"));
    EXPECT_TRUE(b.reperti[2].dettaglio.contains(QStringLiteral("runtime error: guasto di prova")));
    // A log out of place fails the case as a lost one does: where the log is, the case's folder
    // kept, and what the road did.
    EXPECT_EQ(b.reperti[3].caso, 7u);
    EXPECT_EQ(b.reperti[3].tipo, QStringLiteral("log fuori posto"));
    const QString cartella7 = unisci(b.cartella, QStringLiteral("caso-7"));
    const Caso c7 = preparaCaso(7, imp.seme, tmp(QStringLiteral("caso-7")), imp.dopoPercento / 100.0);
    const QString fuori = kCartellaTrofeo + QLatin1Char('/') + c7.log.front().nome;
    EXPECT_TRUE(b.reperti[3].dettaglio.startsWith(fuori + QStringLiteral(" (cartella ") + cartella7 + QStringLiteral(")\n")))
        << b.reperti[3].dettaglio.toStdString();
    EXPECT_TRUE(b.reperti[3].dettaglio.contains(QStringLiteral("[passo] ")));
    EXPECT_TRUE(QFile::exists(unisci(unisci(cartella7, QStringLiteral("prog")), fuori)));
    EXPECT_EQ(b.fuoriPosto, 1u);
    EXPECT_TRUE(b.rapporto(imp).contains(QStringLiteral("  - caso 7: log fuori posto\n    per ripeterlo: VELK_FUZZ_SEME=1 "
                                                        "VELK_FUZZ_PRIMO=7 VELK_FUZZ_CASI=1 test_fuzz")));
    EXPECT_EQ(b.casi, 6u);
    QDir(b.cartella).removeRecursively();
}

// A trace asked for prints, case by case, what the case held and what the road did, and keeps
// the case's folder, also when the case found nothing.
TEST(Sorveglianza, LaTracciaChiestaSiStampaELaCartellaResta)
{
    velk::test::CartellaTemporanea tmp;
    ImpostazioniCorsa imp;
    imp.casi = 1;
    imp.dopoPercento = 0;
    imp.uccisiPercento = 0;
    imp.traccia = true;
    imp.cartella = tmp.path();
    QString avanzamento;
    QTextStream log(&avanzamento);
    const BilancioCorsa b = corri(imp, QCoreApplication::applicationFilePath(),
                                  {QStringLiteral("--gtest_filter=CorsaDiFuzz.*")}, log);
    log.flush();
    ASSERT_TRUE(b.reperti.empty()) << b.rapporto(imp).toStdString();
    const QString cartella0 = unisci(b.cartella, QStringLiteral("caso-0"));
    for (const QString& riga : {QStringLiteral("velk-fuzz inizio 0"), QStringLiteral("[log] "), QStringLiteral("[giro] 1"),
                                QStringLiteral("[passo] "),
                                QStringLiteral("velk-fuzz: la cartella del caso 0 resta in ") + cartella0})
        EXPECT_TRUE(avanzamento.contains(riga)) << riga.toStdString() << "\n" << avanzamento.toStdString();
    EXPECT_TRUE(QDir(unisci(cartella0, QStringLiteral("prog"))).exists());
    EXPECT_TRUE(b.rapporto(imp).contains(QStringLiteral("  le cartelle dei casi restano in ") + b.cartella));
}

// The kill mode: a road killed halfway and, by a fault made on purpose, not started again ends
// otherwise than the same road never killed; the run names the case, the operation it was
// killed before, the step it fell in and the files that differ, keeps the folders and counts
// the kill under its step.
TEST(Sorveglianza, UnaStradaUccisaENonRipresaEUnReperto)
{
    velk::test::CartellaTemporanea tmp;
    qputenv("VELK_FUZZ_GUASTO_DI_PROVA", "uccisione:3");
    ImpostazioniCorsa imp;
    imp.primo = 3;
    imp.casi = 1;
    imp.uccisiPercento = 100;
    imp.cartella = tmp.path();
    QString avanzamento;
    QTextStream log(&avanzamento);
    const BilancioCorsa b = corri(imp, QCoreApplication::applicationFilePath(),
                                  {QStringLiteral("--gtest_filter=CorsaDiFuzz.*")}, log);
    qunsetenv("VELK_FUZZ_GUASTO_DI_PROVA");
    EXPECT_EQ(b.casiUccisi, 1u);
    ASSERT_EQ(b.reperti.size(), 1u) << b.rapporto(imp).toStdString();
    EXPECT_EQ(b.reperti[0].caso, 3u);
    EXPECT_EQ(b.reperti[0].tipo, QStringLiteral("uccisione"));
    const QString cartella = unisci(unisci(b.cartella, QStringLiteral("caso-3")), QStringLiteral("uccisione"));
    EXPECT_TRUE(b.reperti[0].dettaglio.startsWith(QStringLiteral("uccisa prima dell'operazione ")))
        << b.reperti[0].dettaglio.toStdString();
    ASSERT_EQ(b.passiUccisi.size(), 1);
    const QString passo = b.passiUccisi.firstKey();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("\\) nel passo %1-0(-\\d+)?, una delle ").arg(passo))
                    .match(b.reperti[0].dettaglio)
                    .hasMatch())
        << b.reperti[0].dettaglio.toStdString();
    EXPECT_TRUE(b.rapporto(imp).contains(QStringLiteral("; uccise nel passo: %1 1\n").arg(passo)))
        << b.rapporto(imp).toStdString();
    EXPECT_TRUE(b.reperti[0].dettaglio.contains(QStringLiteral("(cartella ") + cartella + QStringLiteral("):\n")))
        << b.reperti[0].dettaglio.toStdString();
    EXPECT_TRUE(b.reperti[0].dettaglio.contains(QStringLiteral(" prog/"))) << b.reperti[0].dettaglio.toStdString();
    EXPECT_TRUE(QDir(unisci(cartella, QStringLiteral("uccisa/prog"))).exists());
    QDir(b.cartella).removeRecursively();
}

// The kill mode's road started again ends as the road never killed where the program left a
// sound month that a restart alone does not finish: killed in the exit of step 1 (case 28) or
// of step 2 (case 191) before the exit wrote its journal, the received or recalculated logs
// stand beside their copies and the manager deletes them; a refused log had unticked the
// automatic insertion, which the start forgets (case 163); killed in the insertion of a month
// whose step 2 would end the program at the logs waiting (case 574); killed in the first of two
// starts, in a month whose only log is named with a line break, which the list of the
// operations keeps on its line (case 1987 of another run).
TEST(Sorveglianza, UnaStradaUccisaERipresaFinisceComeQuellaMaiUccisa)
{
    struct Caso_ {
        int numero;
        const char* passo;  // where the kill falls, the press left out
        bool aMano;         // the manager deletes what the exit would have
        quint32 seme = 77;
    };
    for (const Caso_& k : {Caso_{28, "ricalcolo_esci-0", true}, Caso_{191, "rinomina_esci-0", true},
                           Caso_{163, "lettura-0", false}, Caso_{574, "lettura-0", false},
                           Caso_{1987, "strada-0", false, 121306}}) {
        velk::test::CartellaTemporanea tmp;
        const Caso c = preparaCaso(quint64(k.numero), k.seme, tmp.path(), 0, 1);
        const EsitoUccisione u = percorriUccisa(c, k.seme, 0, QCoreApplication::applicationFilePath(),
                                                {QStringLiteral("--gtest_filter=CorsaDiFuzz.*")}, 120);
        const QString detto = QStringLiteral("caso %1, uccisa prima di %2 (%3) in %4:\n")
                                  .arg(k.numero)
                                  .arg(u.punto)
                                  .arg(u.operazione, u.segno) +
                              u.errore + u.differenze.join(QLatin1Char('\n')) + QLatin1Char('\n') +
                              u.traccia.join(QLatin1Char('\n'));
        EXPECT_TRUE(u.eseguita) << detto.toStdString();
        EXPECT_EQ(u.segno.section(QLatin1Char('-'), 0, 1), QLatin1String(k.passo)) << detto.toStdString();
        EXPECT_TRUE(u.errore.isEmpty()) << detto.toStdString();
        EXPECT_TRUE(u.differenze.isEmpty()) << detto.toStdString();
        EXPECT_EQ(!u.traccia.isEmpty() && u.traccia.front().startsWith(QLatin1String("[a mano] cancellato prog/")),
                  k.aMano)
            << detto.toStdString();
    }
}

// The run. Under ctest a short one; VELK_FUZZ_CASI and the other settings of corsa.h make it
// long. A child process of the run finds its batch in VELK_FUZZ_FIGLIO.
TEST(CorsaDiFuzz, NessunCrashNessunSanitizerNessunLogPerso)
{
    // A process of the kill mode: one road, and nothing else.
    if (stradaDiUnProcesso()) return;
    const ImpostazioniCorsa imp = ImpostazioniCorsa::daAmbiente();
    const QString figlio = qEnvironmentVariable("VELK_FUZZ_FIGLIO");
    if (!figlio.isEmpty()) {
        QTextStream out(stdout);
        eseguiLotto(imp, figlio.section(QLatin1Char(':'), 0, 0).toULongLong(),
                    figlio.section(QLatin1Char(':'), 1, 1).toULongLong(), out);
        return;
    }
    QTextStream log(stderr);
    const BilancioCorsa b = corri(imp, QCoreApplication::applicationFilePath(),
                                  {QStringLiteral("--gtest_filter=CorsaDiFuzz.*")}, log);
    const QString rapporto = b.rapporto(imp);
    std::cout << rapporto.toStdString() << std::flush;
    if (!imp.rapporto.isEmpty()) scriviByte(imp.rapporto, rapporto.toUtf8());

    EXPECT_TRUE(b.reperti.empty()) << b.reperti.size() << " reperti";
    EXPECT_EQ(b.casi, imp.casi);
    // The run goes down the whole road: logs go in, and logs are refused.
    if (imp.casi >= 100) {
        EXPECT_GT(b.inseriti, 0u);
        EXPECT_GT(b.inRevisione, 0u);
    }
    // And on after it: files damaged, the cross-check and the bonus taken.
    if (imp.casi >= 100 && imp.dopoPercento > 0) {
        EXPECT_GT(b.fileDanneggiati, 0u);
        EXPECT_GT(b.passiDopo.value(QStringLiteral("verifica")), 0u);
        EXPECT_GT(b.passiDopo.value(QStringLiteral("bonus")), 0u);
    }
}

}  // namespace
}  // namespace velk::fuzz
