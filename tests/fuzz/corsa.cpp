/*
 * Runs the fuzz cases in two roles. The parent splits the range of cases into batches and keeps up
 * to `processi` child processes of the test program busy, each one running a batch through
 * eseguiLotto. The child prepares, runs and searches each case in turn and prints lines prefixed
 * "velk-fuzz ", ending each case with a "fine N" line that carries a compact JSON summary. The
 * parent reads these lines, sums the summaries into a BilancioCorsa and turns lost or misplaced
 * logs, script errors, stuck inboxes, damage found after the road, kill differences, sanitizer
 * reports, crashes and hangs into findings. After a crash or a hang it queues the rest of that
 * batch again; rapporto then prints the totals and a command that repeats each finding.
 */
#include "corsa.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QThread>
#include <csignal>
#include <deque>
#include <memory>

#include "caso.h"
#include "contest/nomi_file.h"
#include "dopo.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "uccisione.h"

namespace velk::fuzz {

namespace {

// The marker of the lines the parent parses; any other line a child prints is kept as the current
// case's output.
const QByteArray kPrefisso = "velk-fuzz ";

// A missing or unparsable variable keeps the default; "0" parses and is taken as zero.
quint64 numeroDa(const char* variabile, quint64 predefinito)
{
    bool ok = false;
    const quint64 v = qEnvironmentVariable(variabile).toULongLong(&ok);
    return ok ? v : predefinito;
}

QString cartellaCaso(const ImpostazioniCorsa& imp, quint64 numero)
{
    return unisci(imp.cartella, QStringLiteral("caso-%1").arg(numero));
}

// What a case's end line carries.
QJsonObject dopoInJson(const EsitoDopo& d)
{
    QJsonArray danni;
    // Only the kind of each damage goes into the summary, not the file it hit.
    for (const FileDanneggiato& f : d.danni) danni.append(f.danno);
    return QJsonObject{{"danni", danni},
                       {"passi", QJsonArray::fromStringList(d.passi)},
                       {"messaggi", QJsonArray::fromStringList(d.messaggi)},
                       {"difetti", QJsonArray::fromStringList(d.difetti)},
                       {"imprevisti", QJsonArray::fromStringList(d.imprevisti)},
                       {"dialoghi", d.dialoghi},
                       {"copione", d.erroreCopione}};
}

QJsonObject uccisioneInJson(const EsitoUccisione& u)
{
    return QJsonObject{{"operazioni", qint64(u.operazioni)},
                       {"punto", qint64(u.punto)},
                       {"operazione", u.operazione},
                       {"segno", u.segno},
                       {"differenze", QJsonArray::fromStringList(u.differenze)},
                       {"errore", u.errore}};
}

QJsonObject esitoInJson(const Caso& c, const EsitoCaso& e, const Ritrovamento& r, const EsitoDopo& d,
                        const EsitoUccisione& u)
{
    // Each log's mutations are sent as their enum numbers, flattened over all the logs, so the
    // parent can count every kind.
    QJsonArray mutazioni;
    int ostili = 0;
    for (const LogDelCaso& l : c.log) {
        for (Mutazione m : l.mutazioni) mutazioni.append(int(m));
        ostili += l.nomeOstile ? 1 : 0;
    }
    return QJsonObject{{"log", int(c.log.size())},
                       {"inseriti", r.inseriti},
                       {"revisione", r.inRevisione},
                       {"strada", r.perStrada},
                       {"persi", QJsonArray::fromStringList(r.persi)},
                       {"fuori_posto", QJsonArray::fromStringList(r.fuoriPosto)},
                       {"ostili", ostili},
                       {"mutazioni", mutazioni},
                       {"passi", QJsonArray::fromStringList(e.passi)},
                       {"terminato", e.terminato},
                       {"bloccato", e.bloccato},
                       {"ultimo", e.ultimoDialogo},
                       {"letture", e.letture},
                       {"dialoghi", e.dialoghi},
                       {"copione", e.erroreCopione},
                       {"inbox", QJsonArray::fromStringList(e.lasciatiNellInbox)},
                       {"dopo", d.eseguito ? QJsonValue(dopoInJson(d)) : QJsonValue()},
                       {"uccisione", u.eseguita ? QJsonValue(uccisioneInJson(u)) : QJsonValue()}};
}

// A message without the names and numbers it carries, so that alike messages count together.
QString senzaNomi(QString testo)
{
    // Strips spans between doubled single quotes, double-quoted text, anything from a slash to the
    // next space, short letter runs followed by a digit, and bare numbers; for example "Rifiutato
    // /tmp/x/a.edi, riga 12" becomes "Rifiutato …, riga …". The result is cut to 90 characters.
    static const QRegularExpression nomi(
        QStringLiteral("''.*''|\"[^\"]*\"|/\\S*|\\b[A-Za-z]{1,3}\\d[A-Za-z0-9/]*\\b|\\d+"));
    return testo.replace(nomi, QStringLiteral("…")).simplified().left(90);
}

// What a sanitizer prints when it reports.
bool rapportoSanitizer(const QByteArray& riga)
{
    return riga.contains("runtime error:") || riga.contains("ERROR: AddressSanitizer") ||
           riga.contains("ERROR: LeakSanitizer") || riga.contains("UndefinedBehaviorSanitizer");
}

class Genitore {
public:
    // Batches cut the range into pieces of `lotto` cases, the last one shorter: primo 0, casi 25,
    // lotto 10 give [0,10), [10,20) and [20,25).
    Genitore(const ImpostazioniCorsa& imp, const QString& programma, const QStringList& argomenti, QTextStream& log)
        : imp_(imp), programma_(programma), argomenti_(argomenti), log_(log)
    {
        for (quint64 da = imp.primo; da < imp.primo + imp.casi; da += imp.lotto)
            lotti_.push_back({da, std::min(imp.primo + imp.casi, da + imp.lotto)});
    }

    BilancioCorsa corri()
    {
        QElapsedTimer tempo;
        tempo.start();
        prossimoAvviso_ = passoAvviso();
        // The run ends only when no batch waits and every child has been followed to its end.
        while (!lotti_.empty() || !figli_.empty()) {
            // New children start only up to `processi` at a time; a batch queued again after a
            // crash is taken first, as it sits at the front.
            while (!lotti_.empty() && int(figli_.size()) < imp_.processi) {
                avvia(lotti_.front());
                lotti_.pop_front();
            }
            // segui returns false once a child is finished, and that child is removed; the index
            // advances only past children still running.
            for (size_t i = 0; i < figli_.size();) {
                if (segui(*figli_[i])) {
                    ++i;
                } else {
                    figli_.erase(figli_.begin() + qsizetype(i));
                }
            }
            // A progress line comes once the finished cases reach the threshold, which then moves
            // one step beyond the current count.
            if (b_.casi >= prossimoAvviso_) {
                log_ << QStringLiteral("velk-fuzz: %1 casi in %2 s, %3 reperti\n")
                            .arg(b_.casi)
                            .arg(tempo.elapsed() / 1000)
                            .arg(b_.reperti.size());
                log_.flush();
                prossimoAvviso_ = b_.casi + passoAvviso();
            }
        }
        b_.secondi = double(tempo.elapsed()) / 1000;
        return b_;
    }

private:
    struct Lotto {
        quint64 da, a;
    };
    struct Figlio {
        std::unique_ptr<QProcess> processo;
        Lotto lotto;
        // -1 between a "fine" line and the next "inizio", so an exit there is not blamed on any
        // single case.
        qint64 corrente = -1;  // the case that started and has not ended
        QString fase;          // where that case is
        QByteArray resto;      // an incomplete line
        QList<QByteArray> coda;  // the output of the current case, for the report
        // Time since the child last printed anything; a case silent beyond attesaSecondi counts as
        // hung.
        QElapsedTimer silenzio;
        bool sanitizer = false;
    };

    // Progress is told every twentieth of the run, at most once a batch.
    quint64 passoAvviso() const { return std::max<quint64>(imp_.lotto, imp_.casi / 20); }

    void avvia(Lotto l)
    {
        auto f = std::make_unique<Figlio>();
        f->lotto = l;
        f->processo = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The batch as "first:count", for example "10:10" for the cases 10 to 19.
        env.insert(QStringLiteral("VELK_FUZZ_FIGLIO"), QStringLiteral("%1:%2").arg(l.da).arg(l.a - l.da));
        env.insert(QStringLiteral("VELK_FUZZ_CARTELLA"), imp_.cartella);
        // The child reads its settings from the environment: a trace and the kill mode asked for
        // in code reach it too.
        if (imp_.traccia) env.insert(QStringLiteral("VELK_FUZZ_TRACCIA"), QStringLiteral("1"));
        // Always set, even when zero, so the child's own environment cannot bring in a different
        // share.
        env.insert(QStringLiteral("VELK_FUZZ_UCCISI"), QString::number(imp_.uccisiPercento));
        f->processo->setProcessEnvironment(env);
        // Not the folder this process stands in, which a case of its own may have removed.
        f->processo->setWorkingDirectory(imp_.cartella);
        // Merged so that sanitizer reports, which go to standard error, arrive among the case's
        // lines and mark that case.
        f->processo->setProcessChannelMode(QProcess::MergedChannels);
        f->processo->start(programma_, argomenti_);
        f->silenzio.start();
        figli_.push_back(std::move(f));
    }

    void reperto(quint64 caso, const QString& tipo, const QString& dettaglio)
    {
        b_.reperti.push_back({caso, tipo, dettaglio});
        log_ << QStringLiteral("velk-fuzz: caso %1: %2\n").arg(caso).arg(tipo);
        log_.flush();
    }

    // The last 200 lines of the case's output, joined for a finding's detail.
    QString coda(const Figlio& f) const
    {
        QStringList righe;
        for (qsizetype i = std::max<qsizetype>(0, f.coda.size() - 200); i < f.coda.size(); ++i)
            righe << QString::fromLocal8Bit(f.coda[i]);
        return righe.join(QLatin1Char('\n'));
    }

    // Adds one case's JSON summary to the totals and raises its findings, then clears the child's
    // per-case state.
    void fine(Figlio& f, quint64 numero, const QJsonObject& o)
    {
        ++b_.casi;
        b_.log += quint64(o.value("log").toInt());
        b_.inseriti += quint64(o.value("inseriti").toInt());
        b_.inRevisione += quint64(o.value("revisione").toInt());
        b_.perStrada += quint64(o.value("strada").toInt());
        b_.nomiOstili += quint64(o.value("ostili").toInt());
        b_.letture += quint64(o.value("letture").toInt());
        b_.dialoghi += quint64(o.value("dialoghi").toInt());
        for (const QJsonValue m : o.value("mutazioni").toArray()) ++b_.mutazioni[size_t(m.toInt())];
        for (const QJsonValue p : o.value("passi").toArray()) ++b_.passi[p.toString()];
        if (o.value("terminato").toBool()) ++b_.terminati;
        if (o.value("bloccato").toBool()) {
            ++b_.bloccati;
            // The last dialogs of stuck cases are grouped by their text without names and numbers,
            // so alike messages count together.
            ++b_.motiviBlocco[senzaNomi(o.value("ultimo").toString())];
        }
        QStringList fuoriPosto;
        for (const QJsonValue p : o.value("fuori_posto").toArray()) {
            ++b_.fuoriPosto;
            fuoriPosto << p.toString();
            // At most 20 examples are kept for the report; the count goes on.
            if (b_.esempiFuoriPosto.size() < 20)
                b_.esempiFuoriPosto << QStringLiteral("caso %1: %2").arg(numero).arg(p.toString());
        }
        // Where neither the start-up nor the manager looks, a log is as good as lost.
        if (!fuoriPosto.isEmpty())
            reperto(numero, QStringLiteral("log fuori posto"),
                    fuoriPosto.join(QLatin1Char(' ')) + QStringLiteral(" (cartella ") + cartellaCaso(imp_, numero) +
                        QStringLiteral(")\n") + coda(f));
        const QJsonArray persi = o.value("persi").toArray();
        if (!persi.isEmpty()) {
            QStringList p;
            for (const QJsonValue g : persi) p << g.toString();
            reperto(numero, QStringLiteral("log perso"),
                    p.join(QLatin1Char(' ')) + QStringLiteral(" (cartella ") + cartellaCaso(imp_, numero) +
                        QStringLiteral(")\n") + coda(f));
        }
        if (!o.value("copione").toString().isEmpty())
            reperto(numero, QStringLiteral("copione"), o.value("copione").toString() + QLatin1Char('\n') + coda(f));
        if (const QJsonArray inbox = o.value("inbox").toArray(); !inbox.isEmpty()) {
            QStringList n;
            for (const QJsonValue v : inbox) n << v.toString();
            reperto(numero, QStringLiteral("lasciato nell'inbox"),
                    n.join(QStringLiteral(", ")) + QStringLiteral(" (cartella ") + cartellaCaso(imp_, numero) +
                        QStringLiteral(")\n") + coda(f));
        }
        // A case that did not go on after the road sends null, which toObject turns into an empty
        // object.
        const QJsonObject dopo = o.value("dopo").toObject();
        if (!dopo.isEmpty()) {
            ++b_.casiDopo;
            for (const QJsonValue d : dopo.value("danni").toArray()) {
                ++b_.fileDanneggiati;
                ++b_.danni[d.toString()];
            }
            for (const QJsonValue p : dopo.value("passi").toArray()) ++b_.passiDopo[p.toString()];
            for (const QJsonValue m : dopo.value("messaggi").toArray()) ++b_.messaggiDopo[senzaNomi(m.toString())];
            b_.dialoghiDopo += quint64(dopo.value("dialoghi").toInt());
            for (const QJsonValue m : dopo.value("imprevisti").toArray()) {
                // The error number and the line stay: they tell the handlers apart.
                static const QRegularExpression versione(QStringLiteral("_\\d+\\.\\d+\\.\\d+.*$"));
                // Removes from an underscore followed by three dotted numbers to the end of the
                // message, so the same handler counts together whatever follows.
                ++b_.imprevistiDopo[m.toString().replace(versione, QString()).simplified()];
            }
            for (const QJsonValue d : dopo.value("difetti").toArray()) {
                const QString t = d.toString();
                // A defect whose text begins with "classifica" is filed as a crooked ranking, any
                // other as a file that is not whole.
                reperto(numero,
                        t.startsWith(QLatin1String("classifica")) ? QStringLiteral("classifica storta")
                                                                  : QStringLiteral("file non intero"),
                        t + QStringLiteral(" (cartella ") + cartellaCaso(imp_, numero) + QStringLiteral(")\n") + coda(f));
            }
            if (!dopo.value("copione").toString().isEmpty())
                reperto(numero, QStringLiteral("copione"), dopo.value("copione").toString() + QLatin1Char('\n') + coda(f));
        }
        const QJsonObject uccisione = o.value("uccisione").toObject();
        if (!uccisione.isEmpty()) {
            ++b_.casiUccisi;
            // The step without its start and press: "lettura-1-3" counts as "lettura".
            if (const QString segno = uccisione.value("segno").toString(); !segno.isEmpty())
                ++b_.passiUccisi[segno.section(QLatin1Char('-'), 0, 0)];
            QStringList d;
            for (const QJsonValue v : uccisione.value("differenze").toArray()) d << v.toString();
            const QString errore = uccisione.value("errore").toString();
            // A kill counts as a finding only when the resumed road ended differently from the one
            // never killed, or the kill mode reported an error.
            if (!d.isEmpty() || !errore.isEmpty())
                reperto(numero, QStringLiteral("uccisione"),
                        QStringLiteral("uccisa prima dell'operazione %1 (%2) nel passo %3, una delle %4 della strada; "
                                       "ripresa, finisce altrimenti che la strada mai uccisa (cartella %5):\n")
                                .arg(uccisione.value("punto").toInteger())
                                .arg(uccisione.value("operazione").toString(), uccisione.value("segno").toString())
                                .arg(uccisione.value("operazioni").toInteger())
                                .arg(unisci(cartellaCaso(imp_, numero), QStringLiteral("uccisione"))) +
                            (errore.isEmpty() ? QString() : errore + QLatin1Char('\n')) + d.join(QLatin1Char('\n')) +
                            QLatin1Char('\n') + coda(f));
        }
        if (f.sanitizer) reperto(numero, QStringLiteral("sanitizer"), coda(f));
        if (imp_.traccia) {
            log_ << QStringLiteral("velk-fuzz: la cartella del caso %1 resta in %2\n").arg(numero).arg(cartellaCaso(imp_, numero));
            log_.flush();
        }
        // Cleared so that the next case's findings cannot carry this one's output or sanitizer
        // mark.
        f.sanitizer = false;
        f.coda.clear();
        f.corrente = -1;
    }

    void leggiRiga(Figlio& f, const QByteArray& riga)
    {
        // Asked for, the trace of every case is told as it comes, found something or not.
        if (imp_.traccia) {
            log_ << QString::fromLocal8Bit(riga) << '\n';
            log_.flush();
        }
        // "inizio " is 7 bytes; the case number follows it.
        if (riga.startsWith(kPrefisso + "inizio ")) {
            f.corrente = qint64(riga.mid(kPrefisso.size() + 7).trimmed().toULongLong());
            f.fase = QStringLiteral("nella preparazione del caso");
            f.coda.clear();
            f.sanitizer = false;
            return;
        }
        if (riga.startsWith(kPrefisso + "strada ")) {
            f.fase = QStringLiteral("sulla strada del programma");
            f.coda << riga;
            return;
        }
        if (riga.startsWith(kPrefisso + "ricerca ")) {
            f.fase = QStringLiteral("nella ricerca dei log");
            f.coda << riga;
            return;
        }
        if (riga.startsWith(kPrefisso + "dopo ")) {
            f.fase = QStringLiteral("nei passi dopo l'inserimento");
            f.coda << riga;
            return;
        }
        if (riga.startsWith(kPrefisso + "uccisione ")) {
            f.fase = QStringLiteral("nella strada uccisa a metà");
            f.coda << riga;
            return;
        }
        if (riga.startsWith(kPrefisso + "fine ")) {
            // "fine " is 5 bytes; then come the case number, one space and the JSON object up to
            // the end of the line.
            const QByteArray resto = riga.mid(kPrefisso.size() + 5);
            const qsizetype spazio = resto.indexOf(' ');
            const quint64 numero = resto.left(spazio).toULongLong();
            fine(f, numero, QJsonDocument::fromJson(resto.mid(spazio + 1)).object());
            return;
        }
        // Any line that looks like a sanitizer report marks the case, which becomes a sanitizer
        // finding at its end or at a crash.
        if (rapportoSanitizer(riga)) f.sanitizer = true;
        f.coda << riga;
        // The buffer holds up to 400 lines; coda reports only the last 200 of them.
        if (f.coda.size() > 400) f.coda.removeFirst();
    }

    // False once the child is done with.
    bool segui(Figlio& f)
    {
        QProcess& p = *f.processo;
        // Waits at most 20 ms per child, so one quiet child does not hold up reading the others.
        p.waitForReadyRead(20);
        const QByteArray letto = p.readAll();
        if (!letto.isEmpty()) {
            f.silenzio.restart();
            // Output arrives in arbitrary pieces; only complete lines are parsed, and the
            // unfinished tail waits in `resto`.
            f.resto += letto;
            qsizetype a;
            while ((a = f.resto.indexOf('\n')) >= 0) {
                leggiRiga(f, f.resto.left(a));
                f.resto.remove(0, a + 1);
            }
        }
        if (p.state() == QProcess::NotRunning) {
            // A finished process may still hold buffered output; the child stays in the list for
            // one more round so those lines are read before its end is judged.
            if (p.bytesAvailable() > 0) return true;  // its last words first
            // A last line without a newline is parsed as it stands.
            if (!f.resto.isEmpty()) leggiRiga(f, f.resto);
            const bool male = p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0;
            QString come = p.exitStatus() != QProcess::NormalExit ? QStringLiteral("terminato dal segnale (crash)")
                                                                  : QStringLiteral("codice di uscita %1").arg(p.exitCode());
            if (f.corrente >= 0) come += QStringLiteral(", ") + f.fase;
            // A case was under way: the crash is blamed on it and the cases after it go back to
            // the front of the queue, so a batch [10,20) that died in case 13 continues as
            // [14,20).
            if (f.corrente >= 0) {
                reperto(quint64(f.corrente), f.sanitizer ? QStringLiteral("sanitizer") : QStringLiteral("crash"),
                        come + QLatin1Char('\n') + coda(f));
                if (quint64(f.corrente) + 1 < f.lotto.a) lotti_.push_front({quint64(f.corrente) + 1, f.lotto.a});
            } else if (male || f.sanitizer) {
                // Every case ended: what went wrong came at the process's exit.
                reperto(f.lotto.a - 1, QStringLiteral("uscita del processo"), come + QLatin1Char('\n') + coda(f));
            }
            return false;
        }
        // Silence counts only while a case is under way, not between the cases of a batch.
        if (f.corrente >= 0 && f.silenzio.elapsed() > qint64(imp_.attesaSecondi) * 1000) {
            p.kill();
            p.waitForFinished(5000);
            reperto(quint64(f.corrente), QStringLiteral("appeso"),
                    QStringLiteral("nessuna risposta in %1 s, %2\n").arg(imp_.attesaSecondi).arg(f.fase) + coda(f));
            // As after a crash, the cases after the hung one are queued again.
            if (quint64(f.corrente) + 1 < f.lotto.a) lotti_.push_front({quint64(f.corrente) + 1, f.lotto.a});
            return false;
        }
        return true;
    }

    const ImpostazioniCorsa& imp_;
    QString programma_;
    QStringList argomenti_;
    QTextStream& log_;
    std::deque<Lotto> lotti_;
    std::vector<std::unique_ptr<Figlio>> figli_;
    BilancioCorsa b_;
    quint64 prossimoAvviso_ = 0;
};

// A fault made on purpose: the first log of the case put beside the contest folders before the road.
void mettiFuoriPosto(const Caso& c)
{
    // The first log is moved from the first of the three road folders that holds it into the
    // contest folder; a log in none of them stays where it is.
    if (c.log.empty()) return;
    const QString nome = c.log.front().nome;
    for (const QString& dir : {kCartellaDaRicalcolare, kCartellaRicalcolati, kCartellaDaInserire}) {
        const QString p = unisci(unisci(c.programma(), dir), nome);
        if (QFile::exists(p)) {
            QFile::rename(p, unisci(unisci(c.programma(), kCartellaTrofeo), nome));
            return;
        }
    }
}

}  // namespace

// Reads the run's settings from the environment, with each missing value left at its default:
// processes and batch size are kept at least 1, both percentages at most 100.
ImpostazioniCorsa ImpostazioniCorsa::daAmbiente()
{
    ImpostazioniCorsa imp;
    imp.seme = quint32(numeroDa("VELK_FUZZ_SEME", imp.seme));
    imp.primo = numeroDa("VELK_FUZZ_PRIMO", imp.primo);
    imp.casi = numeroDa("VELK_FUZZ_CASI", imp.casi);
    imp.processi = std::max(1, int(numeroDa("VELK_FUZZ_PROCESSI", quint64(imp.processi))));
    imp.lotto = std::max<quint64>(1, numeroDa("VELK_FUZZ_LOTTO", imp.lotto));
    imp.attesaSecondi = int(numeroDa("VELK_FUZZ_ATTESA", quint64(imp.attesaSecondi)));
    imp.dopoPercento = int(std::min<quint64>(100, numeroDa("VELK_FUZZ_DOPO", quint64(imp.dopoPercento))));
    imp.uccisiPercento = int(std::min<quint64>(100, numeroDa("VELK_FUZZ_UCCISI", quint64(imp.uccisiPercento))));
    imp.cartella = qEnvironmentVariable("VELK_FUZZ_CARTELLA", QDir::tempPath());
    imp.rapporto = qEnvironmentVariable("VELK_FUZZ_RAPPORTO");
    imp.traccia = qEnvironmentVariableIsSet("VELK_FUZZ_TRACCIA");
    return imp;
}

void eseguiLotto(const ImpostazioniCorsa& imp, quint64 primo, quint64 casi, QTextStream& out)
{
    // The offscreen platform says at every window what it cannot do; the rest is said.
    static const QtMessageHandler precedente = qInstallMessageHandler(nullptr);
    qInstallMessageHandler([](QtMsgType tipo, const QMessageLogContext& contesto, const QString& testo) {
        if (!testo.startsWith(QLatin1String("This plugin does not support"))) precedente(tipo, contesto, testo);
    });
    // Faults made on purpose ("crash:N,appeso:N,sanitizer:N,fuori_posto:N,uccisione:N"), to show
    // that the run notices them.
    const QStringList guasti =
        qEnvironmentVariable("VELK_FUZZ_GUASTO_DI_PROVA").split(QLatin1Char(','), Qt::SkipEmptyParts);
    // A fault applies only on an exact "type:number" match, for example "crash:7" for case 7.
    const auto guasto = [&](const char* tipo, quint64 n) {
        return guasti.contains(QStringLiteral("%1:%2").arg(QLatin1String(tipo)).arg(n));
    };
    for (quint64 n = primo; n < primo + casi; ++n) {
        out << kPrefisso << "inizio " << n << '\n';
        out.flush();
        const QString cartella = cartellaCaso(imp, n);
        // Removed first, so that files left by an earlier run with the same case number cannot mix
        // in.
        QDir(cartella).removeRecursively();
        const Caso c = preparaCaso(n, imp.seme, cartella, imp.dopoPercento / 100.0, imp.uccisiPercento / 100.0);
        // What the case holds comes first: a crash on the road still tells it.
        for (const QString& riga : descrizione(c)) out << riga << '\n';
        out << kPrefisso << "strada " << n << '\n';
        out.flush();
        if (guasto("fuori_posto", n)) mettiFuoriPosto(c);
        // SIGKILL cannot be caught, so the parent sees a child killed by a signal in the middle of
        // a case.
        if (guasto("crash", n)) std::raise(SIGKILL);
        if (guasto("appeso", n)) QThread::sleep(3600);
        // A line that rapportoSanitizer recognises, so the parent files this case as a sanitizer
        // finding.
        if (guasto("sanitizer", n)) out << "runtime error: guasto di prova\n";
        const EsitoCaso e = percorriStrada(c);
        out << kPrefisso << "ricerca " << n << '\n';
        out.flush();
        const Ritrovamento r = cercaGettoni(c);
        // What the road did comes before the steps after it, in the same order as it happened.
        const bool repertoStrada = !r.persi.isEmpty() || !r.fuoriPosto.isEmpty() || !e.erroreCopione.isEmpty() ||
                                   !e.lasciatiNellInbox.isEmpty();
        if (repertoStrada || imp.traccia)
            for (const QString& riga : e.traccia) out << riga << '\n';
        EsitoDopo d;
        if (c.dopo) {
            out << kPrefisso << "dopo " << n << '\n';
            out.flush();
            d = percorriDopo(c);
        }
        EsitoUccisione u;
        if (c.uccisione) {
            out << kPrefisso << "uccisione " << n << '\n';
            out.flush();
            // The kill mode starts copies of this same test executable, restricted to the fuzz
            // tests; the last argument is false for a case named in an "uccisione" fault.
            u = percorriUccisa(c, imp.seme, imp.dopoPercento, QCoreApplication::applicationFilePath(),
                               {QStringLiteral("--gtest_filter=CorsaDiFuzz.*")}, imp.attesaSecondi,
                               !guasto("uccisione", n));
        }
        // A case that found something keeps its folder, and tells what it did, for whoever looks into it.
        const bool repertoDopo = !d.difetti.isEmpty() || !d.erroreCopione.isEmpty();
        const bool repertoUccisione = !u.differenze.isEmpty() || !u.errore.isEmpty();
        // The folder is removed only when nothing was found and no trace was asked for; otherwise
        // it stays for whoever looks into the case.
        if (!repertoStrada && !repertoDopo && !repertoUccisione && !imp.traccia) QDir(cartella).removeRecursively();
        if (repertoDopo || imp.traccia)
            for (const QString& riga : d.traccia) out << riga << '\n';
        if (repertoUccisione || (imp.traccia && u.eseguita))
            for (const QString& riga : u.traccia) out << riga << '\n';
        // The summary is compact JSON on one line, which the parent reads as the case's end.
        out << kPrefisso << "fine " << n << ' '
            << QString::fromUtf8(QJsonDocument(esitoInJson(c, e, r, d, u)).toJson(QJsonDocument::Compact)) << '\n';
        out.flush();
    }
}

BilancioCorsa corri(ImpostazioniCorsa imp, const QString& programma, const QStringList& argomenti, QTextStream& log)
{
    // The run's own folder: two runs side by side do not share their cases' folders.
    imp.cartella = unisci(imp.cartella, QStringLiteral("velk-fuzz-%1").arg(QCoreApplication::applicationPid()));
    QDir().mkpath(imp.cartella);
    BilancioCorsa b = Genitore(imp, programma, argomenti, log).corri();
    // The folders of the cases that found something stay, and every folder of a traced run; the
    // rest went case by case.
    if (b.reperti.empty() && !imp.traccia) QDir(imp.cartella).removeRecursively();
    else b.cartella = imp.cartella;
    return b;
}

QString BilancioCorsa::rapporto(const ImpostazioniCorsa& imp) const
{
    QString s;
    QTextStream t(&s);
    // The range is printed inclusive, so primo 0 and casi 25 show as "0-24".
    t << "velk-fuzz: seme " << imp.seme << ", casi " << imp.primo << "-" << imp.primo + imp.casi - 1 << ", "
      << imp.processi << " processi\n";
    t << "  casi finiti: " << casi << " in " << QString::number(secondi, 'f', 1) << " s ("
      << QString::number(secondi > 0 ? double(casi) * 3600 / secondi : 0, 'f', 0) << " casi l'ora)\n";
    t << "  log: " << log << " (nomi ostili " << nomiOstili << "); inseriti " << inseriti << ", in revisione "
      << inRevisione << ", rimasti per strada " << perStrada << ", fuori posto " << fuoriPosto << "\n";
    for (const QString& e : esempiFuoriPosto) t << "    fuori posto, " << e << "\n";
    t << "  passi:";
    for (auto it = passi.begin(); it != passi.end(); ++it) t << ' ' << it.key() << ' ' << it.value();
    t << "; letture " << letture << ", dialoghi " << dialoghi << "\n";
    t << "  programma terminato da sé in " << terminati << " casi; inserimento automatico fermo in " << bloccati
      << " casi\n";
    t << "  mutazioni:";
    for (int k = 0; k < kNumeroMutazioni; ++k) t << ' ' << nomeMutazione(Mutazione(k)) << ' ' << mutazioni[size_t(k)];
    t << "\n";
    t << "  strade uccise a metà, riprese e confrontate con quelle mai uccise: " << casiUccisi;
    if (!passiUccisi.isEmpty()) {
        t << "; uccise nel passo:";
        for (auto it = passiUccisi.begin(); it != passiUccisi.end(); ++it) t << ' ' << it.key() << ' ' << it.value();
    }
    t << "\n";
    t << "  dopo la strada: " << casiDopo << " casi, " << fileDanneggiati << " file danneggiati, " << dialoghiDopo
      << " dialoghi\n";
    t << "    danni:";
    for (auto it = danni.begin(); it != danni.end(); ++it) t << ' ' << it.key() << ' ' << it.value();
    t << "\n    passi:";
    for (auto it = passiDopo.begin(); it != passiDopo.end(); ++it) t << ' ' << it.key() << ' ' << it.value();
    t << "\n";
    if (!messaggiDopo.isEmpty()) {
        t << "    messaggi dei passi:\n";
        for (auto it = messaggiDopo.begin(); it != messaggiDopo.end(); ++it)
            t << "      " << it.value() << "x \"" << it.key() << "\"\n";
    }
    if (!imprevistiDopo.isEmpty()) {
        t << "    rifiuti con il messaggio degli errori imprevisti (numero, riga, luogo):\n";
        for (auto it = imprevistiDopo.begin(); it != imprevistiDopo.end(); ++it)
            t << "      " << it.value() << "x \"" << it.key() << "\"\n";
    }
    if (!motiviBlocco.isEmpty()) {
        t << "  ultimo messaggio dei casi fermi:\n";
        for (auto it = motiviBlocco.begin(); it != motiviBlocco.end(); ++it)
            t << "    " << it.value() << "x \"" << it.key() << "\"\n";
    }
    t << "  reperti: " << reperti.size() << "\n";
    if (!cartella.isEmpty())
        t << (imp.traccia ? "  le cartelle dei casi restano in " : "  le cartelle dei casi con un reperto restano in ")
          << cartella << "\n";
    for (const Reperto& r : reperti) {
        t << "  - caso " << r.caso << ": " << r.tipo << "\n";
        // The case's number becomes the first case of a run of one, with the same seed, so the
        // case is rebuilt as it was.
        t << "    per ripeterlo: VELK_FUZZ_SEME=" << imp.seme << " VELK_FUZZ_PRIMO=" << r.caso
          << " VELK_FUZZ_CASI=1 test_fuzz --gtest_filter='CorsaDiFuzz.*'\n";
        // Each line of the detail is indented under its finding, with a bar in front of it.
        for (const QString& riga : r.dettaglio.split(QLatin1Char('\n'))) t << "    | " << riga << "\n";
    }
    return s;
}

}  // namespace velk::fuzz
