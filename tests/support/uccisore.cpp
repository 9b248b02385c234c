/*
 * Sets up a child process's environment for the preloaded killer, reads back the list it writes,
 * and compares what runs leave on disk. conUccisore fills LD_PRELOAD and the killer's variables
 * from an Uccisione. leggiRegistro turns the list into numbered OperazioneFile entries and marks,
 * each mark holding the number of the last operation read before it; tra then picks the operations
 * between two marks. Paths of two runs are matched through relativoA and senzaCaso. contenuto
 * snapshots a folder, and differenze reports how two snapshots differ.
 */
#include "uccisore.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

namespace velk::test {

QString libreriaUccisore()
{
    return QStringLiteral(VELK_UCCISORE);
}

// env is taken by value, and the changed copy is returned; the caller's environment is left as it
// was.
QProcessEnvironment conUccisore(QProcessEnvironment env, const Uccisione& u)
{
    // The killer goes first in LD_PRELOAD, and any libraries already preloaded follow it after a
    // ':'.
    QString precaricate = libreriaUccisore();
    if (env.contains(QStringLiteral("LD_PRELOAD")))
        precaricate += QLatin1Char(':') + env.value(QStringLiteral("LD_PRELOAD"));
    env.insert(QStringLiteral("LD_PRELOAD"), precaricate);
    // An empty cartelle list still sets the variable, to an empty text.
    env.insert(QStringLiteral("VELK_UCCISORE_CARTELLE"), u.cartelle.join(QLatin1Char(':')));
    // Each optional variable is removed when it is not wanted, so a value inherited through env
    // cannot carry into this run.
    if (u.prima > 0) env.insert(QStringLiteral("VELK_UCCISORE_A"), QString::number(u.prima));
    else env.remove(QStringLiteral("VELK_UCCISORE_A"));
    if (!u.registro.isEmpty()) env.insert(QStringLiteral("VELK_UCCISORE_REGISTRO"), u.registro);
    else env.remove(QStringLiteral("VELK_UCCISORE_REGISTRO"));
    if (!u.segni.isEmpty()) env.insert(QStringLiteral("VELK_UCCISORE_SEGNO"), u.segni);
    else env.remove(QStringLiteral("VELK_UCCISORE_SEGNO"));
    // AddressSanitizer's run-time wants to be the first library; the killer comes before it.
    QString asan = env.value(QStringLiteral("ASAN_OPTIONS"));
    // An existing verify_asan_link_order setting, whatever its value, is kept; otherwise the
    // option is appended after any others with ':'. For example, "" becomes
    // "verify_asan_link_order=0", and "detect_leaks=0" becomes
    // "detect_leaks=0:verify_asan_link_order=0".
    if (!asan.contains(QLatin1String("verify_asan_link_order")))
        env.insert(QStringLiteral("ASAN_OPTIONS"),
                   (asan.isEmpty() ? QString() : asan + QLatin1Char(':')) + QStringLiteral("verify_asan_link_order=0"));
    return env;
}

namespace {

// Strips radice only at a component boundary: with radice "/t/a", "/t/a/x" gives "x", "/t/a" gives
// ".", and "/t/ab" comes back whole. An empty radice, or any path outside it, is returned
// unchanged.
QString relativoA(const QString& percorso, const QString& radice)
{
    if (radice.isEmpty()) return percorso;
    if (percorso == radice) return QStringLiteral(".");
    if (percorso.startsWith(radice + QLatin1Char('/'))) return percorso.mid(radice.size() + 1);
    return percorso;
}

// A path without what chance puts into it: the random letters of a rewrite's temporary file,
// the number of an unnamed file (a probe of whether a folder can be written), and numbers of
// three digits or more in a name (a process id).
QString senzaCaso(const QString& p)
{
    // The expressions are compiled once, on the first call, and shared by every later call.
    static const QRegularExpression temporaneo(QStringLiteral("\\.velk~[A-Za-z0-9]{6}"));
    // A change's journal is named by the moment it began.
    static const QRegularExpression giornale(QStringLiteral("velk\\.giornale\\.[0-9a-f]+$"));
    // A trailing "/#<digits> (deleted)" is cut down to "/#".
    static const QRegularExpression senzaNome(QStringLiteral("/#\\d+ \\(deleted\\)$"));
    // Only runs of three or more digits are masked, so "log 42" stays as it is while "log 4567"
    // becomes "log N".
    static const QRegularExpression numeri(QStringLiteral("\\d{3,}"));
    QString s = p;
    // The temporary suffix and the journal stamp are masked before the digit rule, so their own
    // digits cannot be turned into N first. The suffix keeps its length as six X, and these three
    // rules act on the whole path.
    s.replace(temporaneo, QStringLiteral(".velk~XXXXXX"))
        .replace(senzaNome, QStringLiteral("/#"))
        .replace(giornale, QStringLiteral("velk.giornale.X"));
    // The digit rule touches the last component only, so numbers in folder names stay: "/t/123/log
    // 4567.txt" becomes "/t/123/log N.txt". With no slash, barra is -1 and the whole text counts
    // as the name.
    const qsizetype barra = s.lastIndexOf(QLatin1Char('/'));
    return s.left(barra + 1) + s.mid(barra + 1).replace(numeri, QStringLiteral("N"));
}

// A path as the killer lists it: "\\" a backslash, "\n" a line break.
QString percorsoDelRegistro(const QString& scritto)
{
    // A backslash followed by n becomes a line break, and a backslash followed by anything else
    // becomes that character; a lone backslash at the very end is kept. For example, a\\b\nc as
    // written reads back as a, one backslash, b, a line break, c.
    QString p;
    p.reserve(scritto.size());
    for (qsizetype i = 0; i < scritto.size(); ++i) {
        if (scritto[i] == QLatin1Char('\\') && i + 1 < scritto.size()) {
            ++i;
            p += scritto[i] == QLatin1Char('n') ? QChar(QLatin1Char('\n')) : scritto[i];
        } else {
            p += scritto[i];
        }
    }
    return p;
}

}  // namespace

QString OperazioneFile::descrizione(const QString& radice) const
{
    // Both paths are made relative to the same radice, and the arrow part appears only when the
    // operation has a target.
    QString s = op + QLatin1Char(' ') + relativoA(percorso, radice);
    if (!verso.isEmpty()) s += QStringLiteral(" -> ") + relativoA(verso, radice);
    return s;
}

bool OperazioneFile::stessa(const OperazioneFile& altra, const QString& radice, const QString& radiceAltra) const
{
    // Operation names must match exactly. Each path is made relative to its own run's root, then
    // masked, so temporary letters, journal stamps and process numbers do not count. An empty
    // verso matches only another empty one.
    return op == altra.op && senzaCaso(relativoA(percorso, radice)) == senzaCaso(relativoA(altra.percorso, radiceAltra)) &&
           senzaCaso(relativoA(verso, radice)) == senzaCaso(relativoA(altra.verso, radiceAltra));
}

std::vector<OperazioneFile> RegistroOperazioni::tra(const QString& da, const QString& a) const
{
    std::vector<OperazioneFile> out;
    // inizio takes the first mark named da, and fine takes the first mark named a that comes after
    // it, so a mark named a listed before da is passed over. If either is missing, the result is
    // empty.
    long inizio = -1, fine = -1;
    for (const auto& [n, prima] : segni) {
        if (inizio < 0 && n == da) inizio = prima;
        else if (inizio >= 0 && fine < 0 && n == a) fine = prima;
    }
    if (inizio < 0 || fine < 0) return out;
    // Marks hold the number of the last operation before them, so the range is open at inizio and
    // closed at fine. For example, marks at 4 and 9 give operations 5 to 9.
    for (const OperazioneFile& o : operazioni)
        if (o.numero > inizio && o.numero <= fine) out.push_back(o);
    return out;
}

// A linear search returns the first entry with that number, or nullptr. The pointer stays valid
// only while operazioni is not changed.
const OperazioneFile* RegistroOperazioni::numero(long n) const
{
    for (const OperazioneFile& o : operazioni)
        if (o.numero == n) return &o;
    return nullptr;
}

RegistroOperazioni leggiRegistro(const QString& percorso)
{
    RegistroOperazioni r;
    QFile f(percorso);
    // A list that cannot be opened gives an empty record: no operations, no marks, and uccisoPrima
    // 0.
    if (!f.open(QIODevice::ReadOnly)) return r;
    long ultima = 0;
    // The paths are the program's own, in the file system's encoding.
    for (const QByteArray& b : f.readAll().split('\n')) {
        // Each line is decoded on its own after the split at '\n'. A line break inside a path
        // stays written as backslash-n until percorsoDelRegistro undoes it.
        const QString riga = QFile::decodeName(b);
        if (riga.isEmpty()) continue;
        if (riga.startsWith(QLatin1String("- segno "))) {
            // "- segno mkdir /path/name"
            const QString resto = riga.mid(8);
            // After "- segno " the operation word is dropped, and the rest is kept whole, spaces
            // included.
            const QString p = resto.section(QLatin1Char(' '), 1);
            // Only the last component of the cleaned path names the mark. It is paired with the
            // number of the last operation read so far, which is 0 before any operation.
            r.segni.push_back({QDir::cleanPath(percorsoDelRegistro(p)).section(QLatin1Char('/'), -1), ultima});
            continue;
        }
        if (riga.startsWith(QLatin1String("ucciso prima di "))) {
            // A text that is not a number gives 0, which reads the same as not killed.
            r.uccisoPrima = riga.mid(16).toLong();
            continue;
        }
        OperazioneFile o;
        // An operation line is "<number> <op> <paths>"; a line with fewer than two spaces is
        // skipped.
        const qsizetype s1 = riga.indexOf(QLatin1Char(' '));
        const qsizetype s2 = riga.indexOf(QLatin1Char(' '), s1 + 1);
        if (s1 < 0 || s2 < 0) continue;
        // A number that does not parse gives 0.
        o.numero = riga.left(s1).toLong();
        o.op = riga.mid(s1 + 1, s2 - s1 - 1);
        const QString percorsi = riga.mid(s2 + 1);
        // The first " -> " separates the target, which a rename or a link carries.
        const qsizetype freccia = percorsi.indexOf(QLatin1String(" -> "));
        o.percorso = percorsoDelRegistro(freccia < 0 ? percorsi : percorsi.left(freccia));
        if (freccia >= 0) o.verso = percorsoDelRegistro(percorsi.mid(freccia + 4));
        // ultima moves only on operation lines, and it gives the marks read after them their
        // place.
        ultima = o.numero;
        r.operazioni.push_back(o);
    }
    return r;
}

// ---- what a run left --------------------------------------------------------------------------

bool fileIgnorato(const QString& relativo)
{
    // The lock name and the two extensions are matched on the last component, ignoring case, and
    // ".velk~" anywhere in it. The squares list is matched on the whole relative path, so it is
    // ignored only at the folder's top.
    const QString nome = relativo.section(QLatin1Char('/'), -1);
    return nome.contains(QLatin1String(".velk~")) || nome.compare(QLatin1String("velk.lock"), Qt::CaseInsensitive) == 0 ||
           nome.endsWith(QLatin1String(".cla_scorta"), Qt::CaseInsensitive) ||
           nome.endsWith(QLatin1String(".org"), Qt::CaseInsensitive) || relativo == QLatin1String(" squares temp.txt");
}

Contenuto contenuto(const QString& cartella)
{
    Contenuto c;
    const QDir radice(cartella);
    // Hidden and system files are included, and folders are not listed, so an empty folder leaves
    // no entry.
    QDirIterator it(cartella, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        const QString r = radice.relativeFilePath(p);
        if (fileIgnorato(r)) continue;
        QFile f(p);
        // A file that cannot be opened is kept with placeholder bytes, so it still appears and
        // differs from any real content.
        c.insert(r, f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(illeggibile)"));
    }
    return c;
}

namespace {

// Where `trovato` first differs from `atteso`: the line and column, and a piece of each from
// a little before there.
QString primaDifferenza(const QByteArray& atteso, const QByteArray& trovato)
{
    // Lines are split on '\n' only, so a '\r' stays at the end of each line and shows as \r in the
    // pieces.
    const QList<QByteArray> ra = atteso.split('\n'), rt = trovato.split('\n');
    for (qsizetype i = 0; i < std::max(ra.size(), rt.size()); ++i) {
        if (i < ra.size() && i < rt.size() && ra[i] == rt[i]) continue;
        // When trovato has fewer lines, the first absent one is reported; when it has more, the
        // first extra one is.
        if (i >= rt.size()) return QStringLiteral("line %1 missing").arg(i + 1);
        if (i >= ra.size()) return QStringLiteral("line %1 more").arg(i + 1);
        qsizetype k = 0;
        while (k < ra[i].size() && k < rt[i].size() && ra[i][k] == rt[i][k]) ++k;
        // The pieces start up to 12 bytes before the first differing byte k and run for 60 bytes,
        // and the column reported is that start counted from 1. For example, k = 30 gives da = 18,
        // reported as col 19.
        const qsizetype da = std::max<qsizetype>(0, k - 12);
        const auto pezzo = [&](const QByteArray& r) {
            return QLatin1Char('"') + QString::fromLatin1(r.mid(da, 60)).replace(QLatin1Char('\r'), QStringLiteral("\\r")) +
                   QLatin1Char('"');
        };
        return QStringLiteral("line %1 col %2: %3, expected %4").arg(i + 1).arg(da + 1).arg(pezzo(rt[i]), pezzo(ra[i]));
    }
    // Contents that are equal line by line give an empty text.
    return {};
}

}  // namespace

QStringList differenze(const Contenuto& atteso, const Contenuto& trovato, int quanti)
{
    QStringList out;
    int altre = 0;
    // Both key sets are joined, sorted and deduplicated, so files are reported in path order
    // whichever side holds them.
    QStringList tutti = atteso.keys() + trovato.keys();
    tutti.sort();
    tutti.removeDuplicates();
    for (const QString& f : tutti) {
        const auto a = atteso.constFind(f), t = trovato.constFind(f);
        QString d;
        // A missing file shows its expected size and an extra file its found size. Line counts are
        // counts of '\n', so a last line without a break is not counted.
        if (t == trovato.constEnd()) d = QStringLiteral("missing  %1 (%2 bytes)").arg(f).arg(a->size());
        else if (a == atteso.constEnd()) d = QStringLiteral("extra    %1 (%2 bytes)").arg(f).arg(t->size());
        else if (*a != *t)
            d = QStringLiteral("differs  %1 (%2 lines, expected %3; %4)")
                    .arg(f)
                    .arg(t->count('\n'))
                    .arg(a->count('\n'))
                    .arg(primaDifferenza(*a, *t));
        if (d.isEmpty()) continue;
        // Only the first quanti differences are written out, and the rest are counted into one
        // closing line. With quanti 0, only that count line appears.
        if (out.size() < quanti) out << d;
        else ++altre;
    }
    if (altre > 0) out << QStringLiteral("... and %1 more files").arg(altre);
    return out;
}

}  // namespace velk::test
