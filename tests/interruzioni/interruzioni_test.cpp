// A month survives a crash at any moment of its writing steps: the real program, killed
// (SIGKILL, as a power cut or a crash stops it) before each file operation of a step in turn,
// then started again on the same folder, ends with the month as a run never killed leaves it.
//   - The automatic insertion: killed before every operation of one log's insertion and at
//     points spread over the whole Turbo run; after the restart "Leggi file .EDI" is pressed
//     until the inbox is empty, and every file is as after a run never killed.
//   - The deletion of a log from the cross-check window, the score update that closes a
//     station's check and the bonus save: after the restart the month is as before the step or
//     as after it.
//   - The insertion on a nearly full disk: a message names the full disk, no file is cut or
//     shorter than before, and with room again the next press gives a run that never failed.

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <atomic>
#include <iostream>

#include "banco_interruzioni.h"
#include "disco_piccolo.h"
#include "contest/nomi_file.h"
#include "contest/riga_classifica.h"
#include "contest/vb.h"
#include "generatore.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace velk::test {
namespace {

// The month: eight logs of a few QSOs, three of them in 2HB.
generatore::MeseGenerato meseDiProva()
{
    generatore::Parametri p;
    p.seme = 3;
    p.log = 8;
    p.qsoPerLog = 8;
    return generatore::generaMese(p);
}

// "Leggi file .EDI" until the inbox is empty.
const QString kFinoAInboxVuota =
    QStringLiteral("until 20 empty 03_Log_da_inserire *.edi do click VELK_01_input_log.caricaedi");

// What a kill point left that a run never killed would not have, one text per point; empty
// when it held.
using Verifica = std::function<QStringList(const Corsa& corsa, const EsitoScenario& ripresa)>;

// The dialogs a run showed, but the contest date questions that a restart may ask again.
QStringList dialoghiDi(const EsitoScenario& e)
{
    QStringList out;
    for (const QString& r : e.uscita.split(QLatin1Char('\n')))
        if (r.startsWith(QLatin1String("[dialog]")) && !r.contains(QLatin1String("DATA CONTEST")))
            out << QStringLiteral("  shown: ") + r.mid(9).left(160);
    return out;
}

class Interruzioni : public ::testing::Test {
protected:
    void SetUp() override
    {
        tempo_.start();
        m_ = meseDiProva();
        base_ = b_.corsa(QStringLiteral("base"));
        ASSERT_EQ(generatore::scriviMese(m_, unisci(base_.prog(), kCartellaDaRicalcolare)), 0);
        // The received logs recalculated and renamed: they wait in the inbox.
        const EsitoScenario e = b_.esegui(
            base_, QStringLiteral("preparazione"),
            QStringList{oggi(), QStringLiteral("write OrvanVELK.ini NO\\nSI\\nNO\\nNO\\nSI\\nSI\\nSI\\nNO"),
                        QStringLiteral("mkdir Trofeo_VELK")} +
                mese() +
                QStringList{QStringLiteral("menu restore_1KM"), QStringLiteral("click VELK_14_restore_1km.rinomina"),
                            QStringLiteral("click VELK_14_restore_1km.torna_menu"), QStringLiteral("menu Rinomina_ita"),
                            QStringLiteral("click VELK_05_rinomin_ITA.rinomina"),
                            QStringLiteral("click VELK_05_rinomin_ITA.torna_menu"),
                            QStringLiteral("empty 01_Log_da_RICALCOLARE"), QStringLiteral("empty 02_Log_ricalcolati")});
        ASSERT_TRUE(e.riuscito()) << e.coda().toStdString();
        ASSERT_EQ(elencaFile(unisci(base_.prog(), kCartellaDaInserire), QStringLiteral("*.edi")).size(), qsizetype(m_.log.size()));
    }

    void TearDown() override
    {
        std::cout << "[ tempo    ] " << tempo_.elapsed() / 1000.0 << " s\n";
        if (!HasFailure()) return;
        b_.tmp.tieni();
        std::cout << "[ cartelle ] the folders of the runs stay in " << b_.tmp.path().toStdString() << "\n";
    }

    QString oggi() const
    {
        return QStringLiteral("today 15/%1/%2").arg(m_.parametri.mese, 2, 10, QLatin1Char('0')).arg(m_.parametri.anno);
    }

    // A start of the program: the month and the options confirmed.
    QStringList mese() const
    {
        return {QStringLiteral("set VELK_00_Mese.Combo_mese ") + m_.voceMese,
                QStringLiteral("set VELK_00_Mese.Combo_anno ") + QString::number(m_.parametri.anno),
                QStringLiteral("click VELK_00_Mese.OK_mese"), QStringLiteral("click VELK_00_Config.Command2")};
    }

    // A start, "Automatic entry" and "Turbo" ticked, the contest date of each category
    // answered whenever it is asked.
    QStringList pronti() const
    {
        QStringList s{oggi()};
        for (const QString& d : m_.dateContest())
            s << QStringLiteral("answerfor \"( %1 \" %2").arg(d.section(QLatin1Char(' '), 0, 0), d);
        return s << mese() << QStringLiteral("set VELK_01_input_log.Check_AUT_entry 1")
                 << QStringLiteral("set VELK_01_input_log.turbo 1");
    }

    // Then "Leggi file .EDI" until the inbox is empty: the run killed and the restart after it
    // alike.
    QStringList inserimento() const
    {
        return pronti() << QStringLiteral("mkdir $SEGNI/inizio") << kFinoAInboxVuota << QStringLiteral("mkdir $SEGNI/fine");
    }

    // The month inserted by a run never killed, with the list of its operations.
    void riferimento()
    {
        rif_ = b_.corsa(QStringLiteral("riferimento"), &base_);
        const EsitoScenario e = b_.esegui(rif_, QStringLiteral("inserimento"), inserimento(), 0, true);
        ASSERT_TRUE(e.riuscito()) << e.coda().toStdString();
        registroRif_ = leggiRegistro(rif_.registro());
        ASSERT_FALSE(registroRif_.tra(QStringLiteral("inizio"), QStringLiteral("fine")).empty()) << e.coda().toStdString();
    }

    // Every point of `punti`: a copy of `da`, `scenario` run on it and killed before that
    // operation (the same operation, on the same file, as in `atteso`, the list of a run never
    // killed), then `ripresa` run on the same folder; `verifica` says what is wrong.
    void uccidiAd(const std::vector<long>& punti, const Corsa& da, const QString& nome, const QStringList& scenario,
                  const RegistroOperazioni& atteso, const Corsa& corsaAttesa, const QStringList& ripresa,
                  const std::function<QString(long)>& contesto, const Verifica& verifica)
    {
        std::vector<QStringList> esiti(punti.size());
        std::atomic<int> tenute{0};
        inParallelo(int(punti.size()), [&](int i) {
            const long n = punti[size_t(i)];
            const OperazioneFile* op = atteso.numero(n);
            QStringList& out = esiti[size_t(i)];
            const QString dove = QStringLiteral("killed before operation %1 (%2)%3")
                                     .arg(n)
                                     .arg(op ? op->descrizione(corsaAttesa.prog()) : QStringLiteral("?"), contesto(n));
            // An automatic run syncs its files about once a second: on a machine busy with other
            // work the order of its operations may differ from the run never killed, and the
            // kill then falls elsewhere. Such a point is tried again a few times.
            Corsa c;
            EsitoScenario ucciso;
            RegistroOperazioni r;
            const OperazioneFile* qui = nullptr;
            const auto giunto = [&] {
                return ucciso.ucciso && r.uccisoPrima == n && qui && op && qui->stessa(*op, c.cartella, corsaAttesa.cartella);
            };
            for (int prova = 0; prova < 3 && (prova == 0 || !giunto()); ++prova) {
                c = b_.corsa(QStringLiteral("%1-%2").arg(nome).arg(n), &da);
                ucciso = b_.esegui(c, nome, scenario, n, true);
                r = leggiRegistro(c.registro());
                qui = r.numero(n);
            }
            if (!giunto()) {
                // The runs differ before the kill: the point is not the one meant.
                out << dove + QStringLiteral(": the run did not come to that operation; it did %1\n")
                                  .arg(qui ? qui->descrizione(c.prog()) : QStringLiteral("nothing there")) +
                           ucciso.coda(10);
                return;
            }
            const EsitoScenario dopo = b_.esegui(c, nome + QStringLiteral("-ripresa"), ripresa);
            QStringList problemi;
            if (!dopo.riuscito()) problemi << QStringLiteral("  the restart failed:\n") + dopo.coda(12);
            problemi << verifica(c, dopo);
            // The folders of the first few failures stay, for whoever looks into them.
            if (problemi.isEmpty() || ++tenute > 5) QDir(c.cartella).removeRecursively();
            if (problemi.isEmpty()) return;
            const QString cartella = QDir(c.cartella).exists() ? QStringLiteral(" (folder %1)").arg(c.cartella) : QString();
            out << dove + QStringLiteral(", then started again%1:").arg(cartella) << dialoghiDi(dopo).mid(0, 4) << problemi;
        });
        int falliti = 0;
        for (const QStringList& e : esiti) {
            if (e.isEmpty()) continue;
            ++falliti;
            ADD_FAILURE() << e.join(QLatin1Char('\n')).toStdString();
        }
        EXPECT_EQ(falliti, 0) << falliti << " of " << punti.size()
                              << " kill points leave the month otherwise than a run never killed";
        std::cout << "[ punti    ] " << punti.size() << " kill points, " << falliti << " failed\n";
    }

    BancoInterruzioni b_;
    generatore::MeseGenerato m_;
    Corsa base_, rif_;
    RegistroOperazioni registroRif_;
    QElapsedTimer tempo_;
};

// The logs the Turbo run moves out of the inbox into their categories, in order, each with the
// number of its move: the last operation of its insertion.
using Spostamenti = std::vector<std::pair<long, QString>>;
Spostamenti spostamenti(const std::vector<OperazioneFile>& corsa, const QString& inbox)
{
    Spostamenti out;
    for (const OperazioneFile& o : corsa)
        if (o.op == QLatin1String("rename") && o.percorso.startsWith(inbox + QLatin1Char('/')))
            out.push_back({o.numero, o.percorso.section(QLatin1Char('/'), -1)});
    return out;
}

// The log whose insertion operation `n` belongs to: the next one moved.
QString logDi(const Spostamenti& s, long n)
{
    for (const auto& [numero, nome] : s)
        if (numero >= n) return nome;
    return s.empty() ? QString() : s.back().second;
}

TEST_F(Interruzioni, InserimentoUccisoInOgniOperazioneDiUnLogEInPuntiDellaCorsaTurbo)
{
    ASSERT_NO_FATAL_FAILURE(riferimento());
    const std::vector<OperazioneFile> corsa = registroRif_.tra(QStringLiteral("inizio"), QStringLiteral("fine"));
    const Spostamenti mosse = spostamenti(corsa, unisci(rif_.prog(), kCartellaDaInserire));

    // The log: the first that goes into a category where an earlier log went, so that its
    // insertion appends to files the month holds already.
    QString scelto;
    for (size_t i = 1; i < mosse.size() && scelto.isEmpty(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (mosse[j].second.left(3) == mosse[i].second.left(3)) scelto = mosse[i].second;
    ASSERT_FALSE(scelto.isEmpty()) << "no log of the run went into a category after another one";
    std::vector<OperazioneFile> delLog;
    for (const OperazioneFile& o : corsa)
        if (logDi(mosse, o.numero) == scelto) delLog.push_back(o);
    const std::vector<long> punti = puntiDiUccisione(delLog, corsa, 8);
    std::cout << "[ punti    ] " << delLog.size() << " operations inserting " << scelto.toStdString() << ", "
              << corsa.size() << " in the Turbo run\n";

    const Contenuto atteso = contenuto(rif_.prog());
    uccidiAd(
        punti, base_, QStringLiteral("inserimento"), inserimento(), registroRif_, rif_, inserimento(),
        [&](long n) { return QStringLiteral(", inserting ") + logDi(mosse, n); },
        [&](const Corsa& c, const EsitoScenario&) {
            QStringList d;
            for (const QString& x : differenze(atteso, contenuto(c.prog()))) d << QStringLiteral("  ") + x;
            return d;
        });
}

// The pages of 4 KiB that the files under `cartella` take on a tmpfs.
qint64 pagine(const QString& cartella)
{
    qint64 n = 0;
    QDirIterator it(cartella, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        n += (it.fileInfo().size() + 4095) / 4096;
    }
    return n;
}

// The messages of a run that say the disk is full.
bool discoPienoDetto(const EsitoScenario& e)
{
    static const QRegularExpression pieno(QStringLiteral("disco pieno|no space left|spazio esaurito"),
                                          QRegularExpression::CaseInsensitiveOption);
    for (const QString& r : e.uscita.split(QLatin1Char('\n')))
        if (r.startsWith(QLatin1String("[dialog]")) && pieno.match(r).hasMatch()) return true;
    return false;
}

// The Turbo insertion on a disk that fills up on the way, with a quarter, half or three
// quarters of the room the run takes left free. The first press stops where the disk is full,
// with a message that says so, and leaves no file cut (a text not ended by its line end, an
// empty ranking) and none shorter than before; once room is made, pressing again (after a
// restart, or in the same session) ends with every file as in a run that never failed.
TEST_F(Interruzioni, InserimentoSuUnDiscoQuasiPieno)
{
    if (const QString no = discoPiccoloNonDisponibile(b_.tmp(QStringLiteral("prova-disco"))); !no.isEmpty())
        GTEST_SKIP() << no.toStdString();
    ASSERT_NO_FATAL_FAILURE(riferimento());
    const qint64 serve = (pagine(rif_.prog()) - pagine(base_.prog())) * 4096;
    ASSERT_GT(serve, 0);
    const Contenuto prima = contenuto(base_.prog()), atteso = contenuto(rif_.prog());

    const QStringList primaPressione = pronti() << QStringLiteral("click VELK_01_input_log.caricaedi");

    struct Caso {
        int quarti;           // the room left free, in quarters of what the run takes
        bool stessaSessione;  // room made while the program runs, else after a restart
    };
    const std::vector<Caso> casi = {{1, false}, {2, false}, {3, false}, {1, true}, {2, true}, {3, true}};
    std::vector<QStringList> esiti(casi.size());
    inParallelo(int(casi.size()), [&](int i) {
        const Caso& caso = casi[size_t(i)];
        QStringList& out = esiti[size_t(i)];
        const QString nome = QStringLiteral("disco-%1-%2").arg(caso.quarti).arg(caso.stessaSessione ? "sessione" : "ripresa");
        const DiscoPiccolo disco(b_.tmp(nome));
        if (!disco.montato()) {
            out << QStringLiteral("cannot mount: ") + disco.errore;
            return;
        }
        const Corsa c = b_.corsa(nome, &base_);
        const qint64 resta = serve * caso.quarti / 4 / 4096 * 4096;
        if (!disco.riempi(QStringLiteral("riempitivo"), resta)) {
            out << QStringLiteral("cannot fill the disk");
            return;
        }
        // What the disk held stays in a folder beside it once the disk is gone.
        const QString copia = nome + QStringLiteral("-rimasta");
        const QString dove = QStringLiteral("%1 of the %2 bytes the run takes left free, %3 (folder %4)")
                                 .arg(disco.libero())
                                 .arg(serve)
                                 .arg(caso.stessaSessione ? QStringLiteral("room made in the same session")
                                                          : QStringLiteral("room made, then a restart"))
                                 .arg(b_.tmp(copia));
        QStringList problemi;
        EsitoScenario e;
        if (caso.stessaSessione) {
            e = b_.esegui(c, QStringLiteral("disco"),
                          primaPressione + QStringList{QStringLiteral("remove ") + unisci(c.cartella, QStringLiteral("riempitivo")),
                                                       kFinoAInboxVuota});
            if (!discoPienoDetto(e)) problemi << QStringLiteral("  no message said that the disk is full");
            if (!e.riuscito()) problemi << QStringLiteral("  the presses after the room was made failed:\n") + e.coda(12);
        } else {
            e = b_.esegui(c, QStringLiteral("disco"), primaPressione);
            if (!discoPienoDetto(e)) problemi << QStringLiteral("  no message said that the disk is full");
            // What the press left: no file shorter than before, none cut.
            const Contenuto qui = contenuto(c.prog());
            for (auto it = qui.begin(); it != qui.end(); ++it) {
                const QString& f = it.key();
                const QByteArray& b = it.value();
                const auto p = prima.constFind(f);
                if (p != prima.constEnd() && b.size() < p->size()) {
                    problemi << QStringLiteral("  shorter than before: %1 (%2 bytes, %3 before)").arg(f).arg(b.size()).arg(p->size());
                    continue;
                }
                // The reader's work copies in the inbox go at its next reading.
                if (f.startsWith(kCartellaDaInserire + QLatin1Char('/')) && !f.endsWith(QLatin1String(".edi"), Qt::CaseInsensitive))
                    continue;
                if ((p != prima.constEnd() && *p == b) || atteso.value(f) == b) continue;
                if (b.isEmpty() || !b.endsWith("\r\n"))
                    problemi << QStringLiteral("  cut: %1 (%2 bytes, ending \"%3\")")
                                    .arg(f)
                                    .arg(b.size())
                                    .arg(QString::fromLatin1(b.right(30)).replace(QLatin1Char('\r'), QStringLiteral("\\r")));
            }
            QFile::remove(unisci(c.cartella, QStringLiteral("riempitivo")));
            const EsitoScenario dopo = b_.esegui(c, QStringLiteral("disco-ripresa"), inserimento());
            if (!dopo.riuscito()) problemi << QStringLiteral("  the restart failed:\n") + dopo.coda(12);
        }
        for (const QString& x : differenze(atteso, contenuto(c.prog()))) problemi << QStringLiteral("  at the end ") + x;
        if (problemi.isEmpty()) return;
        b_.corsa(copia, &c);
        out << dove + QLatin1Char(':') << dialoghiDi(e).mid(0, 4) << problemi;
    });
    for (const QStringList& e : esiti)
        if (!e.isEmpty()) ADD_FAILURE() << e.join(QLatin1Char('\n')).toStdString();
}

// A step that takes the month from one state to another, killed before each of its operations:
// after the restart every file is as before the step or as after it, all of them as one or all
// as the other.
class PassoIntero : public Interruzioni {
protected:
    // `prima` and `passo` run on copies of `da` never killed: the month before the step and after
    // it; then `passo` killed before each of its operations (between its marks) and the program
    // started again (`ripresa`).
    void uccidiNelPasso(const Corsa& da, const QString& nome, const QStringList& prima, const QStringList& passo,
                        const QStringList& ripresa)
    {
        const Corsa primaDelPasso = b_.corsa(nome + QStringLiteral("-prima"), &da);
        EsitoScenario e = b_.esegui(primaDelPasso, nome, prima);
        ASSERT_TRUE(e.riuscito()) << e.coda().toStdString();
        const Corsa dopoIlPasso = b_.corsa(nome + QStringLiteral("-dopo"), &da);
        e = b_.esegui(dopoIlPasso, nome, passo, 0, true);
        ASSERT_TRUE(e.riuscito()) << e.coda().toStdString();
        const RegistroOperazioni r = leggiRegistro(dopoIlPasso.registro());
        const std::vector<OperazioneFile> operazioni = r.tra(QStringLiteral("inizio"), QStringLiteral("fine"));
        ASSERT_FALSE(operazioni.empty()) << e.coda().toStdString();
        const Contenuto a = contenuto(primaDelPasso.prog()), d = contenuto(dopoIlPasso.prog());
        ASSERT_NE(a, d);
        std::cout << "[ punti    ] " << operazioni.size() << " operations in the step\n";
        uccidiAd(
            puntiDiUccisione(operazioni, {}, 0), da, nome, passo, r, dopoIlPasso, ripresa, [](long) { return QString(); },
            [&](const Corsa& c, const EsitoScenario&) {
                const Contenuto qui = contenuto(c.prog());
                if (qui == a || qui == d) return QStringList();
                QStringList out{QStringLiteral("  neither as before the step:")};
                for (const QString& x : differenze(a, qui, 4)) out << QStringLiteral("    ") + x;
                out << QStringLiteral("  nor as after it:");
                for (const QString& x : differenze(d, qui, 4)) out << QStringLiteral("    ") + x;
                return out;
            });
    }

    // The monthly ranking of `categoria` in the run's folder.
    QString classifica(const Corsa& c, const QString& categoria) const
    {
        return fileClassificaMensile(unisci(c.prog(), kCartellaTrofeo), categoria, m_.meseContest);
    }
};

// "Cancella un Log" in the ranking-only view of the cross-check window: the second station of
// the 2HB ranking, confirmed three times.
TEST_F(PassoIntero, CancellazioneDiUnLogUccisaInOgniOperazione)
{
    ASSERT_NO_FATAL_FAILURE(riferimento());
    QStringList righe;
    ASSERT_EQ(leggiRighe(classifica(rif_, QStringLiteral("2HB")), righe), 0);
    ASSERT_GE(righe.size(), 3);
    const QStringList vista = QStringList{oggi()} + mese() +
                              QStringList{QStringLiteral("menu controlla_locatori(1)"), QStringLiteral("click VELK_02_Locator.Option3"),
                                          QStringLiteral("click VELK_02_Locator.Solo_Classifica"),
                                          QStringLiteral("click VELK_02_Locator.Cancella_log"),
                                          QStringLiteral("check VELK_02_Locator.visualizza_classifica \"") +
                                              righe[2].left(12).trimmed() + QLatin1Char('"')};
    const QStringList cancella = vista + QStringList{QStringLiteral("answer yes"), QStringLiteral("answer yes"),
                                                     QStringLiteral("answer yes"), QStringLiteral("mkdir $SEGNI/inizio"),
                                                     QStringLiteral("set VELK_02_Locator.visualizza_classifica 2"),
                                                     QStringLiteral("mkdir $SEGNI/fine"),
                                                     QStringLiteral("expect  Cancello il LOG ?")};
    uccidiNelPasso(rif_, QStringLiteral("cancellazione"), vista, cancella, QStringList{oggi()} + mese());
}

// "Aggiorna classifica" in the cross-check window, that closes the check of the first station of
// the 2HB ranking (its unique calls skipped): its error list gets its final score and its ranking
// line the check's columns.
TEST_F(PassoIntero, AggiornamentoDelPunteggioUccisoInOgniOperazione)
{
    ASSERT_NO_FATAL_FAILURE(riferimento());
    const QStringList controllo =
        QStringList{oggi()} + mese() +
        QStringList{QStringLiteral("menu controlla_locatori(1)"), QStringLiteral("click VELK_02_Locator.Option3"),
                    QStringLiteral("answer yes"), QStringLiteral("click VELK_02_Locator.primo_dacontrollare"),
                    QStringLiteral("click VELK_02_Locator.nasondi"),
                    QStringLiteral("click VELK_02_Locator.Visualizza_pulsante_aggiorna")};
    const QStringList aggiorna = controllo + QStringList{QStringLiteral("mkdir $SEGNI/inizio"),
                                                         QStringLiteral("click VELK_02_Locator.aggiorna_punt_class"),
                                                         QStringLiteral("mkdir $SEGNI/fine")};
    uccidiNelPasso(rif_, QStringLiteral("aggiornamento"), controllo, aggiorna, QStringList{oggi()} + mese());
}

// The bonus of a checked 2HB ranking: loaded, its stations walked with the arrow key, then
// "Ordina e salva classifica".
TEST_F(PassoIntero, SalvataggioDeiBonusUccisoInOgniOperazione)
{
    ASSERT_NO_FATAL_FAILURE(riferimento());
    // Every station taken as checked without error, as the cross-check leaves it.
    const QString percorso = classifica(rif_, QStringLiteral("2HB"));
    QStringList righe;
    ASSERT_EQ(leggiRighe(percorso, righe), 0);
    ASSERT_GE(righe.size(), 3);
    for (qsizetype i = 1; i < righe.size(); ++i) {
        QString& r = righe[i];
        if (r.isEmpty()) continue;
        RigaClassifica c = leggiRigaClassifica(r);
        c.errori = Str(0);
        c.punti_tolti = Str(0);
        c.punti_validi = c.ricalcolato;
        c.percentuale = bloccoPercentuale(0, c.classe_potenza).left(7);
        r = scriviRigaClassifica(c);
    }
    ASSERT_EQ(scriviRighe(percorso, righe), 0);

    const QStringList carica = QStringList{oggi()} + mese() +
                               QStringList{QStringLiteral("menu Moltiplicatori"),
                                           QStringLiteral("click VELK_08_Moltiplicatori.Carica_classold"),
                                           QStringLiteral("click VELK_08_Moltiplicatori.Option2")};
    QStringList salva = carica + QStringList{QStringLiteral("mkdir $SEGNI/inizio"),
                                             QStringLiteral("set VELK_08_Moltiplicatori.listacall 1")};
    for (int i = 2; i < righe.size(); ++i) salva << QStringLiteral("key VELK_08_Moltiplicatori.listacall Down");
    salva << QStringLiteral("click VELK_08_Moltiplicatori.Ordina_salva_cla") << QStringLiteral("mkdir $SEGNI/fine");
    uccidiNelPasso(rif_, QStringLiteral("bonus"), carica, salva, QStringList{oggi()} + mese());
}


// ---- step 7: the copy of the month's rankings into the annual store ----------------------------

// A month whose rankings step 7 copies: three category rankings and a power ranking, the band
// workbook that opens the step, and a store that already holds an older 1HB copy, read-only,
// which the step replaces after its question.
class CopiaNelDeposito : public ::testing::Test {
protected:
    void SetUp() override
    {
        base_ = b_.corsa(QStringLiteral("base"));
        const QString riga = QString(141, QLatin1Char('x')) + QLatin1Char('y');
        QStringList s{oggi(), QStringLiteral("write OrvanVELK.ini NO\\nSI\\nNO\\nNO\\nSI\\nSI\\nSI\\nNO"),
                      QStringLiteral("write Trofeo_VELK/mese_verifica.dat MARZO 2024")};
        for (const char* c : {"1HB", "2HB", "3HB", "4HB", "5HB", "23H", "57H", "10H", "24H", "47H", "1EC", "2EC", "3EC", "4EC", "5EC"})
            s << QStringLiteral("write Trofeo_VELK/%1/mese.dat MARZO 2024").arg(QLatin1String(c));
        for (const char* f : {"1HB/1HB Classifica Mensile 50M", "2HB/2HB Classifica Mensile 144", "4EC/4EC Classifica Mensile 1K3",
                              "2HB/2HB HI-Power"})
            s << QStringLiteral("write \"Trofeo_VELK/%1 marzo 2024.cla\" %2\\n%3")
                     .arg(QLatin1String(f), QString::fromLatin1(f).section(QLatin1Char('/'), 1), riga);
        s << QStringLiteral("write \"1HB Classifica Mese di marzo 2024.xlsx\" x") << mese();
        const EsitoScenario e = b_.esegui(base_, QStringLiteral("preparazione"), s);
        ASSERT_TRUE(e.riuscito()) << e.coda().toStdString();
        const QString vecchia = deposito(base_) + QStringLiteral("/1HB Classifica Mensile 50M marzo 2024 x annuale.txt");
        ASSERT_EQ(scriviRighe(vecchia, {QStringLiteral("VECCHIA"), riga}), 0);
        ASSERT_EQ(impostaSolaLettura(vecchia, true), 0);
    }

    void TearDown() override
    {
        if (HasFailure()) b_.tmp.tieni();
        if (HasFailure()) std::cout << "[ cartelle ] the folders of the runs stay in " << b_.tmp.path().toStdString() << "\n";
    }

    static QString oggi() { return QStringLiteral("today 15/03/2024"); }
    static QStringList mese()
    {
        return {QStringLiteral("set VELK_00_Mese.Combo_mese Marzo"), QStringLiteral("set VELK_00_Mese.Combo_anno 2024"),
                QStringLiteral("click VELK_00_Mese.OK_mese"), QStringLiteral("click VELK_00_Config.Command2")};
    }
    // A start, then step 7 with every replacement agreed.
    static QStringList copia()
    {
        return QStringList{oggi(), QStringLiteral("answerfor \"vuoi sostituirlo\" yes")} + mese() +
               QStringList{QStringLiteral("mkdir $SEGNI/inizio"), QStringLiteral("menu Carica_classifica"),
                           QStringLiteral("mkdir $SEGNI/fine")};
    }
    static QString deposito(const Corsa& c) { return c.annuale() + QStringLiteral("/VELK 2024 anno"); }
    // What the store holds, each copy with its protection.
    static Contenuto copie(const Corsa& c)
    {
        Contenuto out;
        const Contenuto tutto = contenuto(deposito(c));
        for (auto it = tutto.begin(); it != tutto.end(); ++it)
            out.insert(it.key() + (solaLettura(deposito(c) + QLatin1Char('/') + it.key()) ? QStringLiteral(" (sola lettura)")
                                                                                          : QStringLiteral(" (scrivibile)")),
                       it.value());
        return out;
    }
    static QStringList scrivibili(const Contenuto& copie)
    {
        QStringList out;
        for (const QString& k : copie.keys())
            if (k.endsWith(QLatin1String(" (scrivibile)"))) out << k;
        return out;
    }

    BancoInterruzioni b_;
    Corsa base_;
};

// Killed before each file operation of the step: at the kill every copy of the store is
// read-only; the start after it leaves the store as before the step or as after it, and names
// the copy it put back; step 7 again then gives the store and the program folder of a run never
// killed.
TEST_F(CopiaNelDeposito, UccisaInOgniOperazione)
{
    const Corsa rif = b_.corsa(QStringLiteral("riferimento"), &base_);
    const EsitoScenario e = b_.esegui(rif, QStringLiteral("copia"), copia(), 0, true);
    ASSERT_TRUE(e.riuscito()) << e.coda().toStdString();
    const RegistroOperazioni registro = leggiRegistro(rif.registro());
    const std::vector<OperazioneFile> operazioni = registro.tra(QStringLiteral("inizio"), QStringLiteral("fine"));
    ASSERT_FALSE(operazioni.empty());
    const Contenuto prima = copie(base_), dopo = copie(rif), programma = contenuto(rif.prog());
    ASSERT_NE(prima, dopo);
    EXPECT_TRUE(scrivibili(dopo).isEmpty()) << scrivibili(dopo).join(QLatin1Char(' ')).toStdString();
    std::cout << "[ punti    ] " << operazioni.size() << " operations in the step\n";

    std::vector<QStringList> esiti(operazioni.size());
    inParallelo(int(operazioni.size()), [&](int i) {
        const OperazioneFile& op = operazioni[size_t(i)];
        QStringList& out = esiti[size_t(i)];
        const Corsa c = b_.corsa(QStringLiteral("copia-%1").arg(op.numero), &base_);
        const EsitoScenario ucciso = b_.esegui(c, QStringLiteral("copia"), copia(), op.numero);
        if (!ucciso.ucciso) {
            out << QStringLiteral("not killed:\n") + ucciso.coda(10);
            return;
        }
        if (const QStringList w = scrivibili(copie(c)); !w.isEmpty()) out << QStringLiteral("  writable at the kill: ") + w.join(QStringLiteral(", "));
        const EsitoScenario ripresa = b_.esegui(c, QStringLiteral("ripresa"), QStringList{oggi()} + mese());
        if (!ripresa.riuscito()) out << QStringLiteral("  the restart failed:\n") + ripresa.coda(10);
        const Contenuto qui = copie(c);
        if (qui != prima && qui != dopo) {
            out << QStringLiteral("  the store is neither as before the step nor as after it:");
            for (const QString& x : differenze(prima, qui, 4)) out << QStringLiteral("    ") + x;
        }
        // Once the step has changed the store, the start that puts it back says so.
        const bool toccato = std::any_of(operazioni.begin(), operazioni.end(), [&](const OperazioneFile& o) {
            return o.numero < op.numero && o.percorso.startsWith(deposito(rif)) && !o.percorso.endsWith(QLatin1String("velk.lock"));
        });
        if (qui == prima && toccato && !ripresa.uscita.contains(QLatin1String("copia dei file mensili nel deposito annuale")))
            out << QStringLiteral("  the start did not name the interrupted copy");
        const EsitoScenario ancora = b_.esegui(c, QStringLiteral("ancora"), copia());
        if (!ancora.riuscito()) out << QStringLiteral("  step 7 again failed:\n") + ancora.coda(10);
        for (const QString& x : differenze(dopo, copie(c), 4)) out << QStringLiteral("  store after step 7 again: ") + x;
        for (const QString& x : differenze(programma, contenuto(c.prog()), 4)) out << QStringLiteral("  program folder: ") + x;
        if (!out.isEmpty()) out.prepend(QStringLiteral("killed before operation %1 (%2):").arg(op.numero).arg(op.descrizione(c.cartella)));
        else QDir(c.cartella).removeRecursively();
    });
    int falliti = 0;
    for (const QStringList& x : esiti)
        if (!x.isEmpty()) {
            ++falliti;
            ADD_FAILURE() << x.join(QLatin1Char('\n')).toStdString();
        }
    std::cout << "[ punti    ] " << operazioni.size() << " kill points, " << falliti << " failed\n";
}

// The store on a disk that fills up half-way through the step: one message, which names the
// full disk and the file, and the store as before the step; with room made, step 7 again gives
// the store of a run that never failed.
TEST_F(CopiaNelDeposito, SuUnDiscoQuasiPieno)
{
    if (::geteuid() != 0) GTEST_SKIP() << "mounting a small tmpfs for the full disk needs root";
    const Corsa rif = b_.corsa(QStringLiteral("riferimento"), &base_);
    const EsitoScenario e = b_.esegui(rif, QStringLiteral("copia"), copia());
    ASSERT_TRUE(e.riuscito()) << e.coda().toStdString();
    const Contenuto prima = copie(base_), dopo = copie(rif);

    const DiscoPiccolo disco(b_.tmp(QStringLiteral("disco")));
    if (!disco.montato()) GTEST_SKIP() << "cannot mount a tmpfs here: " << disco.errore.toStdString();
    const Corsa c = b_.corsa(QStringLiteral("disco"), &base_);
    // Room for the journal and two of the four copies: the third fails.
    ASSERT_TRUE(disco.riempi(QStringLiteral("riempitivo"), 5 * 4096));
    const EsitoScenario pieno = b_.esegui(c, QStringLiteral("copia"), copia());
    QStringList messaggi;
    for (const QString& r : pieno.uscita.split(QLatin1Char('\n')))
        if (r.contains(QLatin1String("disco pieno"))) messaggi << r;
    ASSERT_EQ(messaggi.size(), 1) << pieno.coda(20).toStdString();
    EXPECT_TRUE(messaggi[0].contains(QLatin1String(" File: ") + deposito(c) + QLatin1Char('/'))) << messaggi[0].toStdString();
    EXPECT_TRUE(messaggi[0].contains(QStringLiteral("Copia annullata: il deposito annuale è rimasto"))) << messaggi[0].toStdString();
    for (const QString& x : differenze(prima, copie(c))) ADD_FAILURE() << "after the full disk: " << x.toStdString();

    ASSERT_TRUE(QFile::remove(unisci(c.cartella, QStringLiteral("riempitivo"))));
    const EsitoScenario ancora = b_.esegui(c, QStringLiteral("ancora"), copia());
    EXPECT_TRUE(ancora.riuscito()) << ancora.coda().toStdString();
    for (const QString& x : differenze(dopo, copie(c))) ADD_FAILURE() << "after step 7 again: " << x.toStdString();
}

}  // namespace
}  // namespace velk::test
