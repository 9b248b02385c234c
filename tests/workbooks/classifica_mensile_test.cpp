// The month's band-ranking workbook run, without its window.

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "banco_classifica.h"
#include "contest/nomi_file.h"
#include "contest/riga_classifica.h"
#include "disco_piccolo.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "rilettura.h"
#include "strumenti_esterni.h"
#include "uccisore.h"
#include "workbooks/righe_foglio.h"

using namespace velk;
using namespace velk::test;

namespace {

QStringList leggi(const QString& file)
{
    QStringList righe;
    EXPECT_EQ(leggiRighe(file, righe), 0) << file.toStdString();
    return righe;
}

QStringList ogniAltra(const QStringList& righe, int primo)
{
    QStringList out;
    for (int i = primo; i < righe.size(); i += 2) out << righe[i];
    return out;
}

// The files a run leaves in the program folder `cartella`, but the copies it names by the time
// of day (its temporary workbooks, a failure's copy): each run has its own.
Contenuto fileDellaCorsa(const QString& cartella)
{
    Contenuto c = contenuto(cartella);
    for (auto it = c.begin(); it != c.end();) {
        const bool aOrario = it.key().startsWith(QLatin1String("Temporaneo_senza_")) ||
                             it.key().startsWith(QLatin1String("Non_salvato_")) ||
                             it.key().startsWith(QLatin1String("FILE_ ERRORE_Non_terminato_"));
        it = aOrario ? c.erase(it) : std::next(it);
    }
    return c;
}

// A workbook or a PDF written to its end: a reader takes it whole.
bool intero(const QString& nome, const QByteArray& b)
{
    if (nome.endsWith(QLatin1String(".xlsx"))) return b.startsWith("PK") && b.right(22).startsWith("PK\x05\x06");
    if (nome.endsWith(QLatin1String(".pdf"))) return b.startsWith("%PDF") && b.trimmed().endsWith("%%EOF");
    return false;
}

}  // namespace

TEST(ClassificaMensile, IlMeseCompletoSalvatoCopiatoEDescritto)
{
    BancoClassifica b;
    const EsitoClassificaMensile esito = b.esegui();
    ASSERT_TRUE(esito.terminata) << b.p.ui.texts().join(QLatin1Char('\n')).toStdString();
    const QString nome = QStringLiteral("1HB 2HB 3HB 4HB 5HB Classifica Mese di marzo 2024.xlsx");
    EXPECT_EQ(esito.nomeFile, nome);
    EXPECT_TRUE(QFile::exists(b.cartellaMese()));
    daConvertireConLibreOffice(b.cartellaMese());
    for (const char* gruppo : {"1HB", "2HB", "3HB"})
        EXPECT_TRUE(QFile::exists(unisci(cartellaCategoria(b.trofeo(), QString::fromLatin1(gruppo)), nome))) << gruppo;
    EXPECT_FALSE(QFile::exists(unisci(cartellaCategoria(b.trofeo(), QStringLiteral("4HB")), nome)));
    EXPECT_EQ(b.p.ui.texts(), QStringList{QStringLiteral(" Procedura terminata correttamente.\r File salvato in     : ") +
                                          b.p.path() + QStringLiteral("\r Nome File excel : ") + nome});

    // The PDF of 5HB-Single and of every band with a ranking; the first temporary copy.
    for (const char* pdf : {"5HB", "1HB", "2HB", "3HB", "4HB"})
        EXPECT_TRUE(QFile::exists(b.p(QString::fromLatin1(pdf) + QStringLiteral(" Classifica Mese di marzo 2024.pdf"))))
            << pdf;
    EXPECT_TRUE(esito.pdfCreato);
    EXPECT_TRUE(b.avanzamento.avviso);
    EXPECT_EQ(fileCheIniziano(b.p.path(), QStringLiteral("Temporaneo_senza_tutto_")).size(), 1);
    EXPECT_TRUE(fileCheIniziano(b.p.path(), QStringLiteral("Temporaneo_senza_statistica_")).isEmpty());

    // The marks: the missing rankings, and the one incomplete ranking kept out of the
    // annual store.
    for (const char* c : {"4EC", "57H", "24H", "47H", "76H"}) EXPECT_EQ(esito.mancanti[QString::fromLatin1(c)], 1) << c;
    for (const char* c : {"1EC", "1HB", "2HB", "4HB", "23H", "10H"}) EXPECT_EQ(esito.mancanti[QString::fromLatin1(c)], 0) << c;
    for (const char* c : {"1EC", "2EC", "2HB", "3EC", "3HB", "4EC", "4HB"})
        EXPECT_EQ(b.p.ctx.prg.mese.classifica_incompleta[QString::fromLatin1(c)], 0) << c;
    EXPECT_EQ(b.p.ctx.prg.mese.classifica_incompleta[QStringLiteral("1HB")], 1);

    // The progress: the eight categories, the two 5HB sheets and the six bands, the power
    // classes, the overall sheet, the four combined sheets, the removal.
    std::vector<int> attese;
    for (int v = 1; v <= 25; ++v) attese.push_back(v);
    for (int v : {25, 26, 27, 28, 54}) attese.push_back(v);
    EXPECT_EQ(b.avanzamento.barre, attese);
    const QStringList& s = b.avanzamento.stati;
    ASSERT_GE(s.size(), 4);
    EXPECT_EQ(s.first(), QStringLiteral(" inizio conversione ...... "));
    EXPECT_EQ(s.mid(1, 2), (QStringList{" 1EC in corso.....", " 1EC Fatto."}));
    for (const char* t : {" 4EC Fatto", " 5HB-57H  Fatto", " 5HB Fatto", "2HB HI power ... in corso", "2HB HI power Fatto",
                          "2HB LO power in corso....", "2HB LO power Fatto", "2EC  in corso", "3EC Fatto",
                          " 5HB mensile fatto", " 3HB Tutti in corso.....", " 4HB TUTTO Fatto"})
        EXPECT_TRUE(s.contains(QString::fromLatin1(t))) << t;
    EXPECT_EQ(s.mid(s.size() - 2), (QStringList{" Eliminazione fogli vuoti in corso....", " "}));
    EXPECT_TRUE(b.avanzamento.tempoTesto.startsWith(QStringLiteral(" Elaborazione Effettuata in  ")));
    EXPECT_TRUE(b.avanzamento.tempoTesto.endsWith(QStringLiteral("  secondi")));
}

// A month whose contests fall on different days: every sheet of one category or one band
// prints its own category's date (a combined sheet its band's home category's), the
// power-class sheets included; the microwave collection, of several bands, the last one read.
TEST(ClassificaMensile, OgniFoglioConLaDataDelSuoContest)
{
    if (pythonConOpenpyxl().isEmpty()) GTEST_SKIP() << "python3 with openpyxl missing";
    BancoClassifica b;
    scriviDateContestDiverse(b.trofeo());
    ASSERT_TRUE(b.esegui().terminata) << b.p.ui.texts().join(QLatin1Char('\n')).toStdString();
    confrontaRighe(piediCentrali(b.cartellaMese()), {
                                                        "1EC-50M |  Data contest = 2024.03.04",
                                                        "1HB-50M |  Data contest = 2024.03.05",
                                                        "2EC-144 |  Data contest = 2024.03.07",
                                                        "2HB-144 |  Data contest = 2024.03.06",
                                                        "3EC-432 |  Data contest = 2024.03.13",
                                                        "3HB-432 |  Data contest = 2024.03.12",
                                                        "4HB-1K3 |  Data contest = 2024.03.19",
                                                        "5HB-Single |  Data contest = 2024.03.27",
                                                        "5HB-23H |  Data contest = 2024.03.26",
                                                        "5HB-10H |  Data contest = 2024.03.27",
                                                        "2HB-HL |  Data contest = 2024.03.06",
                                                        "3HB-HL |  Data contest = 2024.03.12",
                                                        "2EC-HL |  Data contest = 2024.03.07",
                                                        "3EC-HL |  Data contest = 2024.03.13",
                                                        "3HB-TUTTO |  Data contest = 2024.03.12",
                                                        "2HB-TUTTO |  Data contest = 2024.03.06",
                                                        "1HB-TUTTO |  Data contest = 2024.03.05",
                                                        "4HB-TUTTO |  Data contest = 2024.03.19",
                                                    });
}

TEST(ClassificaMensile, SottoclassificheDiPotenzaEOverallScritteAccanto)
{
    BancoClassifica b;
    ASSERT_TRUE(b.esegui().terminata);
    const QString& t = b.trofeo();
    const auto sotto = [&](const char* c, const char* parola) {
        return leggi(fileSottoclassifica(t, QString::fromLatin1(c), QString::fromLatin1(parola), kMeseProva));
    };
    const QStringList hb144 = stazioni(QStringLiteral("2HB"), 60);
    EXPECT_EQ(sotto("2HB", "HI-Power"), ogniAltra(hb144, 0));
    EXPECT_EQ(sotto("2HB", "LO-Power"), ogniAltra(hb144, 1));
    EXPECT_EQ(sotto("3EC", "HI-Power"), QStringList{stazioni(QStringLiteral("3EC"), 1)});
    EXPECT_EQ(sotto("3HB", "LO-Power"), QStringList{stazioni(QStringLiteral("3HB"), 2)[1]});
    EXPECT_EQ(leggi(fileOvernew(t)), testoOverall(3).mid(6, 3));
}

// A power-class file that may not be rewritten: the workbook is finished all the same, the
// old file stays, and the end names it after the completion message.
TEST(ClassificaMensile, SottoclassificaDiSolaLettura)
{
    BancoClassifica b;
    const QString hi = fileSottoclassifica(b.trofeo(), QStringLiteral("2EC"), QStringLiteral("HI-Power"), kMeseProva);
    ASSERT_EQ(scriviRighe(hi, {QStringLiteral("the file of an earlier run")}), 0);
    ASSERT_EQ(impostaSolaLettura(hi, true), 0);
    ASSERT_TRUE(b.esegui().terminata) << b.p.ui.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(QFile::exists(b.cartellaMese()));
    const QStringList testi = b.p.ui.texts();
    ASSERT_EQ(testi.size(), 2);
    EXPECT_TRUE(testi[0].startsWith(QStringLiteral(" Procedura terminata correttamente.")));
    EXPECT_EQ(testi[1], messaggioSottoclassificheNonScritte({{hi, 70}}));
    EXPECT_EQ(leggi(hi), QStringList{QStringLiteral("the file of an earlier run")});
}

TEST(ClassificaMensile, LeCategoriePresentiDannoNomeECopie)
{
    BancoClassifica b;
    // Only the 2HB ranking of the month, and older copies of the month's workbooks lying
    // in the program folder and in the 1HB folder.
    for (const char* c : {"1EC", "1HB", "2EC", "3EC", "3HB", "4HB", "23H", "10H"})
        QFile::remove(fileClassificaMensile(b.trofeo(), QString::fromLatin1(c), kMeseProva));
    const QString nome = QStringLiteral("2HB Classifica Mese di marzo 2024.xlsx");
    const QString vecchia1 = unisci(cartellaCategoria(b.trofeo(), QStringLiteral("1HB")), nome);
    scriviRighe(vecchia1, {QStringLiteral("vecchia")});
    scriviRighe(b.p(nome), {QStringLiteral("vecchia")});
    const EsitoClassificaMensile esito = b.esegui();
    ASSERT_TRUE(esito.terminata);
    EXPECT_EQ(esito.nomeFile, nome);
    EXPECT_FALSE(QFile::exists(vecchia1));
    EXPECT_TRUE(QFile::exists(unisci(cartellaCategoria(b.trofeo(), QStringLiteral("2HB")), nome)));
    EXPECT_NE(leggi(b.p(nome)), QStringList{QStringLiteral("vecchia")});
    // The bands without rankings lose their PDF choice, the 144 MHz band keeps it.
    EXPECT_FALSE(b.opzioni.pdf50);
    EXPECT_TRUE(b.opzioni.pdf144);
    EXPECT_FALSE(b.opzioni.pdf432);
    EXPECT_FALSE(b.opzioni.pdf1k3);
    EXPECT_FALSE(b.opzioni.pdf5hb);
    EXPECT_TRUE(QFile::exists(b.p(QStringLiteral("2HB Classifica Mese di marzo 2024.pdf"))));
    EXPECT_FALSE(QFile::exists(b.p(QStringLiteral("5HB Classifica Mese di marzo 2024.pdf"))));
    for (const char* c : {"2EC", "3HB", "3EC"})
        for (const char* k : {"H", "L"})
            EXPECT_EQ(esito.fogliPotenzaVuoti[QString::fromLatin1(c) + QString::fromLatin1(k)], 1) << c << k;
    EXPECT_EQ(esito.fogliPotenzaVuoti[QStringLiteral("2HBH")], 0);
}

TEST(ClassificaMensile, SenzaPdfNeStampante)
{
    BancoClassifica b;
    b.opzioni.pdfNonPossibile = true;
    b.opzioni.stampanteDisponibile = false;
    const EsitoClassificaMensile esito = b.esegui();
    ASSERT_TRUE(esito.terminata);
    EXPECT_TRUE(fileCheIniziano(b.p.path(), QStringLiteral("5HB Classifica")).isEmpty());
    EXPECT_FALSE(esito.pdfCreato);
    EXPECT_FALSE(b.avanzamento.avviso);
    EXPECT_TRUE(b.opzioni.pdf5hb);  // the choice stays when the spreadsheet cannot export
}

TEST(ClassificaMensile, RifiutiPrimaDiIniziare)
{
    const struct {
        const char* titolo;
        int versione;
        QString messaggio;
    } casi[] = {{"scegli nome contest", 16,
                 QStringLiteral(" Devi caricare o offettuare i controlli di un contest,\r prima di eseguire questa procedura")},
                {"VeLK", 12, QStringLiteral(" versione excel non compatibile")}};
    for (const auto& c : casi) {
        BancoClassifica b;
        cancellaFile(fileArchivioCall(b.p.path()));
        b.p.ctx.prg.mese.titolo_contest = QString::fromLatin1(c.titolo);
        b.p.ctx.prg.versione.numero_versione_excel = c.versione;
        EXPECT_FALSE(b.esegui().terminata);
        EXPECT_EQ(b.p.ui.texts(), QStringList{c.messaggio});
        // Nothing beside the settings of the program folder.
        EXPECT_EQ(fileCheIniziano(b.p.path(), QString()), QStringList{QStringLiteral("velk.conf")});
        EXPECT_TRUE(b.avanzamento.stati.isEmpty());
    }
}

TEST(ClassificaMensile, LeCopieVecchieCedonoSoloAllaNuovaSalvata)
{
    // Older copies of the month's workbook in the program folder and in the three group
    // folders. Replaced only by the new workbook once it is saved; one of them that may not
    // be written stops the run before anything changes: every older copy stays, the message
    // names that one, the workbook as far as it got is kept under the failure name, and
    // nothing ends the program.
    const char* gruppi[] = {nullptr, "1HB", "2HB", "3HB"};
    for (int protetta = -1; protetta < 4; ++protetta) {
        SCOPED_TRACE(protetta);
        BancoClassifica b;
        const QString nome = QFileInfo(b.cartellaMese()).fileName();
        QStringList vecchie;
        for (const char* g : gruppi)
            vecchie << (g ? unisci(cartellaCategoria(b.trofeo(), QString::fromLatin1(g)), nome) : b.cartellaMese());
        for (const QString& v : vecchie) ASSERT_EQ(scriviRighe(v, {QStringLiteral("vecchia")}), 0);
        if (protetta >= 0) ASSERT_EQ(impostaSolaLettura(vecchie[protetta], true), 0);
        const EsitoClassificaMensile esito = b.esegui();
        EXPECT_FALSE(b.p.ui.ended());
        if (protetta < 0) {
            ASSERT_TRUE(esito.terminata) << b.p.ui.texts().join(QLatin1Char('\n')).toStdString();
            QByteArray nuova, copia;
            ASSERT_EQ(leggiByte(b.cartellaMese(), nuova), 0);
            EXPECT_TRUE(nuova.startsWith("PK"));
            for (const QString& v : vecchie.mid(1)) {
                ASSERT_EQ(leggiByte(v, copia), 0);
                EXPECT_EQ(copia, nuova) << v.toStdString();
            }
            continue;
        }
        EXPECT_FALSE(esito.terminata);
        for (const QString& v : vecchie) EXPECT_EQ(leggi(v), QStringList{QStringLiteral("vecchia")}) << v.toStdString();
        const QStringList salvati = fileCheIniziano(b.p.path(), QStringLiteral("FILE_ ERRORE_Non_terminato_"));
        ASSERT_EQ(salvati.size(), 1);
        EXPECT_EQ(esito.nomeFile, salvati[0]);
        const QString riga = QString::number(4005 + 2 * protetta);
        EXPECT_EQ(b.p.ui.texts(),
                  (QStringList{QStringLiteral(" Accesso negato al file. ( il file è aperto da altro prog.)\r Chiudi il "
                                              "programma che impegna il file :") +
                                   vecchie[protetta] + QStringLiteral("\r Errore 70  riga ") + riga,
                               QStringLiteral(" ERRORE. \r file non terminato per errore imprevisto : \r \r \r \r Riga ") +
                                   riga + QStringLiteral(" Errore 70\r File salvato in     : ") + b.p.path() +
                                   QStringLiteral("\r Nome File excel : ") + salvati[0]}));
    }
}

TEST(ClassificaMensile, UnErroreDelFoglioSalvaConNomeDiFallimento)
{
    // The program folder cannot take the PDF of 5HB-Single: the spreadsheet refuses (1004),
    // and neither can it take the failure copy.
    BancoClassifica b;
    b.p.ctx.prg.percorsi.cartella_programma = b.p(QStringLiteral("non esiste"));
    EXPECT_FALSE(b.esegui().terminata);
    ASSERT_EQ(b.p.ui.texts().size(), 1);
    const QString m = b.p.ui.texts()[0];
    EXPECT_TRUE(m.startsWith(QStringLiteral(" FILE NON SALVATO. \r Possibili cause : \r"))) << m.toStdString();
    EXPECT_TRUE(m.contains(QStringLiteral(" 4) probabile che il foglio excel in cui scrivere non esiste.2230 errore 1004\r")))
        << m.toStdString();
    EXPECT_TRUE(m.endsWith(QStringLiteral(" La cartella non ha potuto essere salvata."))) << m.toStdString();
}

// A disk that fills up on the way, with an eighth, two eighths ... of the room the run takes
// left free, so that each of its writes in turn finds the disk full: the run stops at the
// first write that fails, with one message that names the file and the full disk; every file
// is as before the run or as a run that never failed leaves it, none cut and no temporary file
// left; once room is made, the run again gives the files of a run that never failed.
TEST(ClassificaMensile, DiscoPienoInOgniPuntoDellaCorsa)
{
    CartellaTemporanea radice;
    if (const QString no = discoPiccoloNonDisponibile(radice(QStringLiteral("prova"))); !no.isEmpty())
        GTEST_SKIP() << no.toStdString();
    BancoClassifica base;
    const Contenuto prima = contenuto(base.p.path());
    const auto suDisco = [&](BancoClassifica& b, const DiscoPiccolo& d) {
        const QString prog = unisci(d.cartella(), QStringLiteral("prog"));
        copiaAlbero(base.p.path(), prog);
        b.p.ctx.prg.percorsi.cartella_programma = prog;
        b.p.ctx.prg.percorsi.cartella_trofeo = unisci(prog, kCartellaTrofeo);
        return prog;
    };
    const DiscoPiccolo discoRif(radice(QStringLiteral("riferimento")));
    ASSERT_TRUE(discoRif.montato()) << discoRif.errore.toStdString();
    BancoClassifica rif;
    const QString progRif = suDisco(rif, discoRif);
    const qint64 libero = discoRif.libero();
    ASSERT_TRUE(rif.esegui().terminata) << rif.p.ui.texts().join(QLatin1Char('\n')).toStdString();
    const qint64 serve = libero - discoRif.libero();
    const Contenuto atteso = fileDellaCorsa(progRif);

    QSet<QString> fileNominati;
    for (int ottavi = 0; ottavi < 8; ++ottavi) {
        SCOPED_TRACE(ottavi);
        const DiscoPiccolo disco(radice(QStringLiteral("disco-%1").arg(ottavi)));
        ASSERT_TRUE(disco.montato()) << disco.errore.toStdString();
        BancoClassifica b;
        const QString prog = suDisco(b, disco);
        ASSERT_TRUE(disco.riempi(QStringLiteral("riempitivo"), serve * ottavi / 8 / 4096 * 4096));
        EXPECT_FALSE(b.esegui().terminata);
        const QStringList testi = b.p.ui.texts();
        const QString nominato = fileNominatoDalDiscoPieno(testi);
        ASSERT_TRUE(nominato.startsWith(prog + QLatin1Char('/'))) << testi.join(QLatin1Char('\n')).toStdString();
        fileNominati << QDir(prog).relativeFilePath(nominato);

        const Contenuto dopo = fileDellaCorsa(prog);
        for (auto it = dopo.begin(); it != dopo.end(); ++it) {
            const QString& f = it.key();
            if (prima.value(f) == it.value() || atteso.value(f) == it.value()) continue;
            EXPECT_TRUE(atteso.contains(f) && intero(f, it.value())) << "cut or not the run's: " << f.toStdString();
        }
        QDirIterator temporanei(prog, {QStringLiteral("*.velk~*")}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        EXPECT_FALSE(temporanei.hasNext()) << temporanei.next().toStdString();

        ASSERT_TRUE(QFile::remove(unisci(disco.cartella(), QStringLiteral("riempitivo"))));
        EXPECT_TRUE(b.esegui().terminata) << b.p.ui.texts().join(QLatin1Char('\n')).toStdString();
        const Contenuto ripetuta = fileDellaCorsa(prog);
        EXPECT_EQ(ripetuta.keys(), atteso.keys());
        for (auto it = atteso.begin(); it != atteso.end(); ++it)
            if (!intero(it.key(), it.value())) EXPECT_EQ(ripetuta.value(it.key()), it.value()) << it.key().toStdString();
    }
    // The failures fell on more than one of the run's writes.
    EXPECT_GE(fileNominati.size(), 6) << QStringList(fileNominati.values()).join(QLatin1Char('\n')).toStdString();
}
