#include "uccisione.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTextStream>
#include <tuple>

#include "contest/nomi_file.h"
#include "platform/giornale.h"
#include "platform/paths.h"
#include "uccisore.h"

namespace velk::fuzz {

namespace {

const char* const kStrada = "VELK_FUZZ_STRADA";
const char* const kCartellaStrada = "VELK_FUZZ_STRADA_CARTELLA";
// The marks of the road, for each start N: "da_parte-N" before what the manager does ahead of
// it, "avvio-N" before the start, "rimetti-N" after it before the manager's hands again,
// "strada-N" before the rest of the road, and those of its steps (ModoStrada::segna). A kill
// falls anywhere but in the manager's hands.
const QString kSegnoDaParte = QStringLiteral("da_parte-");
const QString kSegnoAvvio = QStringLiteral("avvio-");
const QString kSegnoRimetti = QStringLiteral("rimetti-");
const QString kSegnoStrada = QStringLiteral("strada-");

// Where on the road a mark stands: its start, its step, and in the insertion its press.
struct Luogo {
    bool strada = false;  // a mark of the program's road, not of the manager's hands
    int giro = 0;
    FaseStrada fase = FaseStrada::avvio;
    bool uscitaFinestra = false;  // the exit of the window of step 1 or 2, which deletes
    int pressa = -1;
};

Luogo luogo(const QString& segno)
{
    struct Tipo {
        const char* nome;
        FaseStrada fase;
        bool uscitaFinestra;
        int parti;  // with its start, and a press's number
    };
    static const Tipo tipi[] = {{"avvio", FaseStrada::avvio, false, 2},
                                {"strada", FaseStrada::avvio, false, 2},
                                {"ricalcolo", FaseStrada::ricalcolo, false, 2},
                                {"ricalcolo_esci", FaseStrada::ricalcolo, true, 2},
                                {"rinomina", FaseStrada::rinomina, false, 2},
                                {"rinomina_esci", FaseStrada::rinomina, true, 2},
                                {"inserimento", FaseStrada::inserimento, false, 2},
                                {"lettura", FaseStrada::inserimento, false, 3},
                                {"uscita", FaseStrada::uscita, false, 2}};
    const QStringList p = segno.split(QLatin1Char('-'));
    Luogo l;
    for (const Tipo& t : tipi) {
        if (p.size() != t.parti || p[0] != QLatin1String(t.nome)) continue;
        l.strada = true;
        l.giro = p[1].toInt();
        l.fase = t.fase;
        l.uscitaFinestra = t.uscitaFinestra;
        if (t.parti == 3) l.pressa = p[2].toInt();
    }
    return l;
}

// The last mark before operation `numero`, with the number of the last operation before it.
std::pair<QString, long> segnoPrima(const test::RegistroOperazioni& r, long numero)
{
    std::pair<QString, long> s;
    for (const auto& [nome, prima] : r.segni)
        if (prima < numero) s = {nome, prima};
    return s;
}

QString segni(const QString& cartella)
{
    return unisci(cartella, QStringLiteral("segni"));
}

QString revisione(const Caso& x)
{
    return unisci(x.programma(), kCartellaTrofeo + QLatin1Char('/') + kCartellaRicontrollare);
}

QString daParte(const Caso& x)
{
    return unisci(x.cartella, QStringLiteral("da_parte"));
}

void segna(const Caso& x, const QString& segno, int giro)
{
    QDir().mkpath(unisci(segni(x.cartella), segno + QString::number(giro)));
}

// Moves every file of the folder `da` into `a` that `a` does not hold under its name.
void sposta(const QString& da, const QString& a)
{
    const QStringList nomi = QDir(da).entryList(QDir::Files | QDir::Hidden | QDir::System);
    if (!nomi.isEmpty()) QDir().mkpath(a);
    for (const QString& n : nomi)
        if (!QFileInfo::exists(unisci(a, n))) QFile::rename(unisci(da, n), unisci(a, n));
}

// A start ends when the road left a log for review: the manager takes the folder's files aside
// before each start and puts them back once the program runs, so that a road started again
// after a kill goes on as the road never killed went on, without a start.
ModoStrada modoUccisione(const Caso& x, int giri)
{
    ModoStrada m;
    m.dialoghiPerTesto = true;
    m.giri = giri;
    m.presseSpuntate = true;
    m.segna = [x](const QString& segno) { QDir().mkpath(unisci(segni(x.cartella), segno)); };
    m.primaDelGiro = [x](int giro) {
        segna(x, kSegnoDaParte, giro);
        sposta(revisione(x), daParte(x));
        segna(x, kSegnoAvvio, giro);
    };
    m.dopoLAvvio = [x](int giro) {
        segna(x, kSegnoRimetti, giro);
        sposta(daParte(x), revisione(x));
        segna(x, kSegnoStrada, giro);
    };
    return m;
}

struct Processo {
    bool finito = false;  // ended by itself or killed, within its time
    bool ucciso = false;
    int codice = -1;
    QString uscita;
};

Processo esegui(const QString& programma, const QStringList& argomenti, const QProcessEnvironment& env,
                const QString& cartella, int attesaSecondi)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(cartella);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(programma, argomenti);
    Processo esito;
    esito.finito = p.waitForFinished(attesaSecondi * 1000);
    if (!esito.finito) {
        p.kill();
        p.waitForFinished();
    }
    esito.uscita = QString::fromLocal8Bit(p.readAll());
    esito.ucciso = esito.finito && p.exitStatus() == QProcess::CrashExit;
    esito.codice = p.exitCode();
    return esito;
}

QString coda(const QString& uscita, int righe = 15)
{
    QStringList r = uscita.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    r.removeIf([](const QString& x) { return x.startsWith(QLatin1String("This plugin does not support")); });
    return r.mid(std::max<qsizetype>(0, r.size() - righe)).join(QLatin1Char('\n'));
}

}  // namespace

bool stradaDiUnProcesso()
{
    const QStringList s = qEnvironmentVariable(kStrada).split(QLatin1Char(':'));
    if (s.size() != 3) return false;
    const QString cartella = qEnvironmentVariable(kCartellaStrada);
    QDir(cartella).removeRecursively();
    const Caso c = preparaCaso(s[0].toULongLong(), quint32(s[1].toULong()), cartella, s[2].toInt() / 100.0);
    const EsitoCaso e = percorriStrada(c, modoUccisione(c, 0));
    QTextStream out(stdout);
    for (const QString& r : e.traccia) out << r << '\n';
    if (!e.erroreCopione.isEmpty()) out << "[copione] " << e.erroreCopione << '\n';
    return true;
}

EsitoUccisione percorriUccisa(const Caso& c, quint32 semeCorsa, int dopoPercento, const QString& programma,
                              const QStringList& argomenti, int attesaSecondi, bool riprendi)
{
    EsitoUccisione u;
    u.eseguita = true;
    const QString radice = unisci(c.cartella, QStringLiteral("uccisione"));
    Caso maiUccisa = c, uccisa = c;
    maiUccisa.cartella = unisci(radice, QStringLiteral("mai_uccisa"));
    uccisa.cartella = unisci(radice, QStringLiteral("uccisa"));
    QDir().mkpath(radice);

    const auto ambiente = [&](const Caso& x, long prima, const QString& registro) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QLatin1String(kStrada), QStringLiteral("%1:%2:%3").arg(c.numero).arg(semeCorsa).arg(dopoPercento));
        env.insert(QLatin1String(kCartellaStrada), x.cartella);
        env.remove(QStringLiteral("VELK_FUZZ_FIGLIO"));
        return test::conUccisore(env, {{x.programma(), x.archivioAnnuale()}, prima, registro, segni(x.cartella)});
    };

    // The road never killed: its operations.
    const QString registroMai = unisci(radice, QStringLiteral("mai_uccisa.txt"));
    const Processo mai = esegui(programma, argomenti, ambiente(maiUccisa, 0, registroMai), radice, attesaSecondi);
    if (!mai.finito || mai.ucciso || mai.codice != 0) {
        u.errore = QStringLiteral("la strada mai uccisa non è finita bene:\n") + coda(mai.uscita);
        return u;
    }
    const test::RegistroOperazioni r = test::leggiRegistro(registroMai);
    // A kill may fall anywhere on the road but in the manager's hands and in the lock of a
    // start, which a start that finds it without the process id of its holder takes for a
    // lock in use.
    std::vector<const test::OperazioneFile*> possibili;
    for (const test::OperazioneFile& o : r.operazioni)
        if (luogo(segnoPrima(r, o.numero).first).strada && QFileInfo(o.percorso).fileName() != QLatin1String("velk.lock"))
            possibili.push_back(&o);
    u.operazioni = long(possibili.size());
    if (possibili.empty()) {
        u.eseguita = false;  // a road that wrote nothing
        return u;
    }
    const test::OperazioneFile& scelta =
        *possibili[std::min(possibili.size() - 1, size_t(c.puntoUccisione * double(possibili.size())))];
    u.punto = scelta.numero;
    u.operazione = scelta.descrizione(maiUccisa.cartella);
    const auto [segnoUccisione, inizioPasso] = segnoPrima(r, u.punto);
    const Luogo dove = luogo(segnoUccisione);
    u.segno = segnoUccisione;
    // The presses of each start of the road never killed.
    std::vector<int> presse(size_t(std::max(1, c.giri)), 0);
    for (const auto& [nome, prima] : r.segni)
        if (const Luogo l = luogo(nome); l.pressa >= 0 && l.giro < int(presse.size())) ++presse[size_t(l.giro)];

    // The road killed there.
    const QString registroUccisa = unisci(radice, QStringLiteral("uccisa.txt"));
    const Processo ucc = esegui(programma, argomenti, ambiente(uccisa, u.punto, registroUccisa), radice, attesaSecondi);
    const test::RegistroOperazioni ru = test::leggiRegistro(registroUccisa);
    const test::OperazioneFile* qui = ru.numero(u.punto);
    if (!ucc.ucciso || ru.uccisoPrima != u.punto || !qui || !qui->stessa(scelta, uccisa.cartella, maiUccisa.cartella)) {
        u.errore = QStringLiteral("la strada uccisa non è arrivata all'operazione %1 (%2), vi ha fatto: %3\n")
                       .arg(u.punto)
                       .arg(u.operazione, qui ? qui->descrizione(uccisa.cartella) : QStringLiteral("niente")) +
                   coda(ucc.uscita);
        return u;
    }

    // Started again, and down the rest of the road from the step it was killed in. The first
    // start puts back the change that the kill interrupted before anything else, with the
    // review folder as the kill left it (a start that then finds a log for review ends, and the
    // manager takes the folder's files aside); the road then goes on as it does.
    if (riprendi) {
        ripristinaGiornali(uccisa.programma());
        // The exit of the window of step 1 or 2 deletes what the step copied, and a kill before
        // it wrote its journal is a kill with the window still open: the copies stand beside
        // what they were copied from, as the program leaves them then. The manager, who had
        // pressed the exit, deletes by hand what it deletes.
        QStringList aMano;
        if (dove.uscitaFinestra) {
            long scritto = 0;  // the first write of the exit's journal
            QStringList cancellati;
            for (const test::OperazioneFile& o : r.operazioni) {
                if (o.numero <= inizioPasso || segnoPrima(r, o.numero).first != segnoUccisione) continue;
                const bool giornale = fileDiGiornale(QFileInfo(o.percorso).fileName());
                if (giornale && o.op == QLatin1String("write") && scritto == 0) scritto = o.numero;
                if (!giornale && o.op == QLatin1String("unlink"))
                    cancellati << QDir(maiUccisa.cartella).relativeFilePath(o.percorso);
            }
            if (scritto > 0 && u.punto <= scritto)
                for (const QString& f : std::as_const(cancellati))
                    if (QFile::remove(unisci(uccisa.cartella, f))) aMano << QStringLiteral("[a mano] cancellato ") + f;
        }
        ModoStrada modo = modoUccisione(uccisa, std::max(1, c.giri - dove.giro));
        modo.daFase = dove.uscitaFinestra ? FaseStrada(int(dove.fase) + 1) : dove.fase;
        for (size_t g = size_t(dove.giro); g < presse.size(); ++g) modo.presse.push_back(presse[g]);
        if (dove.pressa >= 0 && !modo.presse.empty()) modo.presse.front() -= dove.pressa;
        const EsitoCaso ripresa = percorriStrada(uccisa, modo);
        u.traccia = aMano + ripresa.traccia;
        if (!ripresa.erroreCopione.isEmpty()) u.errore = QStringLiteral("copione: ") + ripresa.erroreCopione;
    }
    // A kill while the program started left the manager's files aside.
    sposta(daParte(uccisa), revisione(uccisa));
    for (const auto& [nome, a, b] : {std::tuple{QStringLiteral("prog/"), maiUccisa.programma(), uccisa.programma()},
                                     std::tuple{QStringLiteral("annuale/"), maiUccisa.archivioAnnuale(), uccisa.archivioAnnuale()}})
        for (QString d : test::differenze(test::contenuto(a), test::contenuto(b)))
            u.differenze << d.replace(QRegularExpression(QStringLiteral("^(\\w+ +)")), QStringLiteral("\\1") + nome);
    return u;
}

}  // namespace velk::fuzz
