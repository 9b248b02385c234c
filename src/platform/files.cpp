#include "platform/files.h"

#include "platform/giornale.h"
#include "platform/indice_nomi.h"
#include "platform/paths.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QDirIterator>
#include <QMutex>
#include <QRandomGenerator>
#include <QSet>

#include <algorithm>
#include <utility>
#include <vector>
#include <cerrno>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <time.h>
#include <unistd.h>

#include <climits>
#include <cstring>

namespace velk {

// ---- Windows-1252 -------------------------------------------------------------------

namespace {
// Code points of bytes 0x80..0x9F; 0 marks the five bytes that the code page leaves
// undefined, which map to the same C1 control as Latin-1 does.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
}  // namespace

QString decodificaCp1252(const QByteArray& bytes)
{
    QString out;
    out.resize(bytes.size());
    QChar* d = out.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b >= 0x80 && b <= 0x9F && kCp1252High[b - 0x80] != 0)
            d[i] = QChar(kCp1252High[b - 0x80]);
        else
            d[i] = QChar(char16_t(b));
    }
    return out;
}

QByteArray codificaCp1252(const QString& text)
{
    QByteArray out;
    out.resize(text.size());
    char* d = out.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            d[i] = char(c);
            continue;
        }
        char byte = '?';
        for (int k = 0; k < 32; ++k) {
            if (kCp1252High[k] == c && c != 0) {
                byte = char(0x80 + k);
                break;
            }
        }
        if (byte == '?' && c >= 0x80 && c <= 0x9F) byte = char(c);  // undefined bytes round-trip
        d[i] = byte;
    }
    return out;
}

QStringList dividiInRighe(const QString& text)
{
    QStringList lines;
    const qsizetype n = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            lines << text.mid(start, i - start);
            if (c == QLatin1Char('\r') && i + 1 < n && text[i + 1] == QLatin1Char('\n')) ++i;
            start = i + 1;
        }
    }
    if (start < n) lines << text.mid(start);
    return lines;
}

// ---- received logs -------------------------------------------------------------------------

namespace {

// Whether `b` is well-formed UTF-8 (no overlong form, no surrogate, nothing above U+10FFFF)
// holding at least one sequence of more than one byte.
bool utf8ConMultibyte(const QByteArray& b)
{
    const auto* p = reinterpret_cast<const unsigned char*>(b.constData());
    const qsizetype n = b.size();
    bool multibyte = false;
    for (qsizetype i = 0; i < n;) {
        const unsigned c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int seguito;
        unsigned minimo;
        unsigned cp;
        if (c >= 0xC2 && c <= 0xDF) {
            seguito = 1;
            minimo = 0x80;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            seguito = 2;
            minimo = 0x800;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            seguito = 3;
            minimo = 0x10000;
            cp = c & 0x07;
        } else {
            return false;
        }
        if (n - i <= seguito) return false;
        for (int k = 1; k <= seguito; ++k) {
            const unsigned d = p[i + k];
            if ((d & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        if (cp < minimo || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        multibyte = true;
        i += seguito + 1;
    }
    return multibyte;
}

}  // namespace

QString decodificaLogRicevuto(const QByteArray& bytes)
{
    static const QByteArray kBom("\xEF\xBB\xBF", 3);
    const QByteArray testo = bytes.startsWith(kBom) ? bytes.mid(3) : bytes;
    return utf8ConMultibyte(testo) ? QString::fromUtf8(testo) : decodificaCp1252(testo);
}

// ---- for the platform's own writers ------------------------------------------------------

int erroreDiSistema(int numero, int altrimenti)
{
    switch (numero) {
    case ENOSPC:
    case EDQUOT: return err::disco_pieno;
    case EACCES:
    case EPERM:
    case EROFS: return err::permesso_negato;
    default: return altrimenti;
    }
}

bool scriviTutto(int fd, const QByteArray& bytes)
{
    const char* d = bytes.constData();
    qsizetype resto = bytes.size();
    while (resto > 0) {
        const ssize_t n = ::write(fd, d, size_t(resto));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        d += n;
        resto -= n;
    }
    return true;
}

// ---- names -----------------------------------------------------------------------------

namespace {

// Whether an entry answers to `path` exactly (links followed, as QFileInfo::exists does): asked
// for every name of every path the program touches, so asked of the system directly.
bool presente(const QString& path)
{
    return ::access(QFile::encodeName(path).constData(), F_OK) == 0;
}

}  // namespace

QString risolvi(const QString& path)
{
    if (path.isEmpty() || presente(path)) return path;
    const bool absolute = path.startsWith(QLatin1Char('/'));
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString current = absolute ? QStringLiteral("/") : QString();
    qsizetype first = 0;
    // Usually only the last name is new. When the folder that should hold it exists as
    // written, so does every folder above it, and the walk below would keep each of them
    // unchanged: start at the last name.
    if (parts.size() > 1) {
        QString parent = current;
        for (qsizetype i = 0; i + 1 < parts.size(); ++i)
            parent = parent.isEmpty() ? parts[i] : unisci(parent, parts[i]);
        if (presente(parent)) {
            current = parent;
            first = parts.size() - 1;
        }
    }
    bool found = true;
    for (qsizetype i = first; i < parts.size(); ++i) {
        const QString& part = parts[i];
        QString next;
        if (found && part != QLatin1String(".") && part != QLatin1String("..")) {
            const QString exact = current.isEmpty() ? part : unisci(current, part);
            if (presente(exact)) {
                next = exact;
            } else {
                const QString voce = voceIgnorandoMaiuscole(current.isEmpty() ? QStringLiteral(".") : current, part);
                if (!voce.isEmpty())
                    next = current.isEmpty() ? voce : unisci(current, voce);
                else
                    found = false;
            }
        }
        if (next.isEmpty()) next = current.isEmpty() ? part : unisci(current, part);
        current = next;
    }
    return current;
}


bool esisteFile(const QString& path)
{
    const QFileInfo fi(risolvi(path));
    return fi.exists() && fi.isFile();
}

bool esisteFileConQuelNome(const QString& path)
{
    const QFileInfo dato(path);
    const QFileInfo fi(unisci(risolvi(dato.absolutePath()), dato.fileName()));
    return fi.exists() && fi.isFile();
}

bool esisteCartella(const QString& path)
{
    const QFileInfo fi(risolvi(path));
    return fi.exists() && fi.isDir();
}

bool esiste(const QString& path)
{
    return presente(risolvi(path));
}

namespace {

// The read-only test of a path already resolved (resolving again would read its folder
// again when the file is new).
bool solaLetturaRisolto(const QString& p)
{
    const QFileInfo fi(p);
    // Root may write any file; the program still honours the owner's write bit, as the
    // read-only attribute of the original did.
    return fi.exists() && fi.isFile() && !(fi.permissions() & QFileDevice::WriteOwner);
}

}  // namespace

bool solaLettura(const QString& path)
{
    return solaLetturaRisolto(risolvi(path));
}

int impostaSolaLettura(const QString& path, bool readOnly)
{
    const QString p = risolvi(path);
    QFile f(p);
    if (!f.exists()) return err::file_non_trovato;
    if (const int e = registro_modifiche::primaDiCambiarePermessi(p); e != err::nessuno) return e;
    QFileDevice::Permissions perms = f.permissions();
    const QFileDevice::Permissions writeBits =
        QFileDevice::WriteOwner | QFileDevice::WriteUser | QFileDevice::WriteGroup;
    perms = readOnly ? (perms & ~writeBits) : (perms | QFileDevice::WriteOwner | QFileDevice::WriteUser);
    return f.setPermissions(perms) ? err::nessuno : err::permesso_negato;
}

namespace {

// The error number of a failed system call, for what the messages tell apart: a full disk
// above all, which a user must not take for a permission problem. Anything else is reported
// as the caller's usual number.

// Error number for a path whose folder may be missing.
int erroreApertura(const QString& path, bool forWriting)
{
    const int numero = errno;
    const QFileInfo fi(path);
    if (!QFileInfo(fi.absolutePath()).isDir()) return err::percorso_non_trovato;
    if (!forWriting && !fi.exists()) return err::file_non_trovato;
    if (fi.isDir()) return err::accesso_percorso;
    return erroreDiSistema(numero);
}

// The temporary file of a rewrite: the target's name, ".velk~" and six letters or digits.
const QLatin1String kMarcaTemporaneo(".velk~");
constexpr qsizetype kCaratteriTemporaneo = 6;



// What a rewrite does with the read-only attribute.
enum class Protezione {
    comeEra,  // a read-only target is refused; the new file keeps the target's permissions
    // The new file is read-only before it takes the target's name, and a read-only target is
    // replaced: a protected copy is never seen writable, not even by a program stopped between
    // the rename and a later change of its attribute.
    solaLettura,
};

int scriviAtomico(const QString& path, const QByteArray& bytes, Protezione protezione = Protezione::comeEra)
{
    QString p = risolvi(path);
    // A link is written through, not replaced: the new text goes where the link leads.
    for (int livello = 0; livello < 16 && QFileInfo(p).isSymLink(); ++livello) p = QFileInfo(p).symLinkTarget();
    if (protezione == Protezione::comeEra && solaLetturaRisolto(p)) return err::permesso_negato;
    const QFileInfo fi(p);
    if (fi.isDir()) return err::accesso_percorso;
    if (!QFileInfo(fi.absolutePath()).isDir()) return err::percorso_non_trovato;
    if (const int e = registro_modifiche::primaDiRiscrivere(p); e != err::nessuno) return e;
    const QByteArray destinazione = QFile::encodeName(p);
    struct stat vecchio {};
    const bool sostituisce = ::stat(destinazione.constData(), &vecchio) == 0;

    // The new text goes to a file of its own beside the target and takes the target's place
    // by a rename only once it is whole on disk: the old file stays intact until then. A
    // process killed in between leaves the temporary file under a name that start-up and
    // the exit clean-up recognise (temporaneoDiRiscrittura).
    QByteArray temporaneo;
    int fd = -1;
    for (int tentativo = 0; tentativo < 100 && fd < 0; ++tentativo) {
        temporaneo = QFile::encodeName(nomeTemporaneo(p));
        fd = ::open(temporaneo.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) return erroreApertura(p, true);
    // The first failure names the error: a full disk shows at the write, at the sync or
    // only at the close.
    int numero = 0;
    const auto riuscito = [&numero](bool ok) {
        if (!ok && numero == 0) numero = errno;
        return ok;
    };
    bool ok = riuscito(scriviTutto(fd, bytes));
    // A rewritten file keeps the permissions it had; a new one gets the usual ones.
    if (ok && protezione == Protezione::solaLettura) {
        struct stat nuovo {};
        ok = riuscito(::fstat(fd, &nuovo) == 0) &&
             riuscito(::fchmod(fd, (sostituisce ? vecchio.st_mode : nuovo.st_mode) & 07777 & ~mode_t(0222)) == 0);
    } else if (ok && sostituisce) {
        ::fchmod(fd, vecchio.st_mode & 07777);
    }
    // The protection is an attribute, which only a full sync takes to the disk with the bytes.
    ok = ok && riuscito((protezione == Protezione::solaLettura ? ::fsync(fd) : ::fdatasync(fd)) == 0);
    ok = riuscito(::close(fd) == 0) && ok;
    ok = ok && riuscito(::rename(temporaneo.constData(), destinazione.constData()) == 0);
    if (!ok) {
        ::unlink(temporaneo.constData());
        return erroreDiSistema(numero);
    }
    return err::nessuno;
}

QByteArray comeTesto(const QStringList& lines)
{
    QString joined;
    qsizetype total = 0;
    for (const QString& l : lines) total += l.size() + 2;
    joined.reserve(total);
    for (const QString& l : lines) {
        joined += l;
        joined += QLatin1String("\r\n");
    }
    return codificaCp1252(joined);
}

}  // namespace

int leggiByte(const QString& path, QByteArray& bytes)
{
    const QString p = risolvi(path);
    QFile f(p);
    if (!f.open(QIODevice::ReadOnly)) return erroreApertura(p, false);
    bytes = f.readAll();
    return err::nessuno;
}

int scriviByte(const QString& path, const QByteArray& bytes)
{
    return scriviAtomico(path, bytes);
}

namespace {
int leggiRigheCome(const QString& path, QStringList& lines, QString (*decodifica)(const QByteArray&))
{
    QByteArray bytes;
    const int e = leggiByte(path, bytes);
    if (e != err::nessuno) return e;
    lines = dividiInRighe(decodifica(bytes));
    return err::nessuno;
}
}  // namespace

int leggiRighe(const QString& path, QStringList& lines)
{
    return leggiRigheCome(path, lines, decodificaCp1252);
}

int leggiRigheLogRicevuto(const QString& path, QStringList& lines)
{
    return leggiRigheCome(path, lines, decodificaLogRicevuto);
}

namespace {

// The files read lately through leggiRigheRicordate, the most recent last.
struct FileLetto {
    QString percorso;
    FirmaFile firma;
    QByteArray byte;
    QStringList righe;
};
constexpr qsizetype kFileLettiRicordati = 16;
QMutex mutexLetti;
std::vector<FileLetto> lettiDiRecente;

FirmaFile firmaRisolta(const QString& p, bool* scrivibile = nullptr);

}  // namespace

int leggiRigheRicordate(const QString& path, QStringList& lines)
{
    QMutexLocker lock(&mutexLetti);
    const QString p = risolvi(path);
    FileLetto letto{p, {}, {}, {}};
    if (const auto it = std::find_if(lettiDiRecente.begin(), lettiDiRecente.end(),
                                     [&](const FileLetto& f) { return f.percorso == p; });
        it != lettiDiRecente.end()) {
        letto = std::move(*it);
        lettiDiRecente.erase(it);
    }
    const FirmaFile prima = firmaRisolta(p);
    if (!prima.esiste || !prima.stessoStato(letto.firma) || !letto.firma.garantisce()) {
        QByteArray byte;
        if (const int e = leggiByte(p, byte); e != err::nessuno) return e;
        if (!letto.firma.esiste || byte != letto.byte) {
            letto.righe = dividiInRighe(decodificaCp1252(byte));
            letto.byte = std::move(byte);
        }
        // A file that changed while it was read vouches for nothing: the next reading reads it.
        letto.firma = firmaRisolta(p).stessoStato(prima) ? prima : FirmaFile{};
    }
    lines = letto.righe;
    if (qsizetype(lettiDiRecente.size()) >= kFileLettiRicordati) lettiDiRecente.erase(lettiDiRecente.begin());
    lettiDiRecente.push_back(std::move(letto));
    return err::nessuno;
}

int scriviRighe(const QString& path, const QStringList& lines)
{
    return scriviAtomico(path, comeTesto(lines));
}

int aggiungiRighe(const QString& path, const QStringList& lines)
{
    const QString p = risolvi(path);
    if (solaLetturaRisolto(p)) return err::permesso_negato;
    const QFileInfo fi(p);
    if (fi.isDir()) return err::accesso_percorso;
    // Nothing to add to a file that is there: nothing changes.
    if (lines.isEmpty() && fi.isFile()) return err::nessuno;
    if (const int e = registro_modifiche::primaDiAggiungere(p); e != err::nessuno) return e;
    const QByteArray nome = QFile::encodeName(p);
    const bool nuovo = !fi.exists();
    const int fd = ::open(nome.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    if (fd < 0) return erroreApertura(p, true);
    struct stat prima {};
    const bool misurato = ::fstat(fd, &prima) == 0;
    // Written unbuffered, so that a full disk shows here and not in a buffer flushed later
    // where nobody looks; the close is checked too, where some file systems report it.
    int numero = 0;
    bool ok = scriviTutto(fd, comeTesto(lines));
    if (!ok) numero = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        numero = errno;
    }
    if (ok) return err::nessuno;
    // A file cut in the middle of a line, or left empty, would mislead every reader after us:
    // the file is left as it was, and one this append made goes.
    if (nuovo)
        ::unlink(nome.constData());
    else if (misurato)
        [[maybe_unused]] const int r = ::truncate(nome.constData(), prima.st_size);
    return erroreDiSistema(numero);
}

int creaCartella(const QString& path)
{
    const QString p = risolvi(path);
    const QFileInfo fi(p);
    if (fi.exists()) return err::accesso_percorso;
    const QString parent = fi.absolutePath();
    if (!QFileInfo(parent).isDir()) return err::percorso_non_trovato;
    if (const int e = registro_modifiche::primaDiCreareCartella(p); e != err::nessuno) return e;
    if (::mkdir(QFile::encodeName(p).constData(), 0777) != 0) return erroreDiSistema(errno);
    return err::nessuno;
}

int copiaFile(const QString& from, const QString& to)
{
    QByteArray bytes;
    const int e = leggiByte(from, bytes);
    if (e != err::nessuno) return e;
    return scriviAtomico(to, bytes);
}

int copiaFileSolaLettura(const QString& from, const QString& to)
{
    QByteArray bytes;
    const int e = leggiByte(from, bytes);
    if (e != err::nessuno) return e;
    return scriviAtomico(to, bytes, Protezione::solaLettura);
}

int cancellaFile(const QString& path)
{
    const QString p = risolvi(path);
    const QFileInfo fi(p);
    if (!fi.exists() || fi.isDir()) return fi.isDir() ? err::accesso_percorso : err::file_non_trovato;
    // A read-only file is not deleted, as on the original platform.
    if (solaLetturaRisolto(p)) return err::accesso_percorso;
    if (const int e = registro_modifiche::primaDiRiscrivere(p); e != err::nessuno) return e;
    if (::unlink(QFile::encodeName(p).constData()) != 0) return erroreDiSistema(errno);
    return err::nessuno;
}

int cancellaFileDiLavoro(const QString& path)
{
    const QString p = risolvi(path);
    if (!QFileInfo(p).isFile()) return err::file_non_trovato;
    if (::unlink(QFile::encodeName(p).constData()) != 0) return erroreDiSistema(errno);
    return err::nessuno;
}

int rinominaFile(const QString& from, const QString& to)
{
    const QString f = risolvi(from);
    if (!QFileInfo::exists(f)) return err::file_non_trovato;
    const QString t = risolvi(to);
    if (QFileInfo::exists(t) && QFileInfo(t).absoluteFilePath() != QFileInfo(f).absoluteFilePath())
        return err::accesso_percorso;
    if (!QFileInfo(QFileInfo(t).absolutePath()).isDir()) return err::percorso_non_trovato;
    if (const int e = registro_modifiche::primaDiSpostare(f, t); e != err::nessuno) return e;
    if (::rename(QFile::encodeName(f).constData(), QFile::encodeName(t).constData()) == 0) return err::nessuno;
    const int numero = errno;
    // Another file system: Qt copies and deletes.
    if (numero == EXDEV && QFile::rename(f, t)) return err::nessuno;
    return erroreDiSistema(numero);
}

QString nomeLibero(const QString& folder, const QString& name)
{
    const QString dir = risolvi(folder);
    // Names compared folded, as the lookups compare them: a lower case alone leaves apart
    // letters that they take for one ("ς" and "σ"), and a name free by the lower case would
    // be written over the entry that the lookup finds.
    QSet<QString> presenti;
    for (const QString& n : QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                               QDir::Unsorted))
        presenti.insert(n.toCaseFolded());
    if (!presenti.contains(name.toCaseFolded())) return name;
    const qsizetype punto = name.lastIndexOf(QLatin1Char('.'));
    const QString base = punto > 0 ? name.left(punto) : name;
    const QString estensione = punto > 0 ? name.mid(punto) : QString();
    for (int k = 2;; ++k) {
        const QString n = base + QStringLiteral(" (") + QString::number(k) + QLatin1Char(')') + estensione;
        if (!presenti.contains(n.toCaseFolded())) return n;
    }
}

Spostamento spostaFile(const QString& from, const QString& folder, const QString& name)
{
    Spostamento s;
    s.destinazione = unisci(risolvi(folder), nomeLibero(folder, name));
    s.errore = registro_modifiche::primaDiSpostare(risolvi(from), s.destinazione);
    if (s.errore != err::nessuno) return s;
    // The move is recorded whole: its copy and its deletion are its own business.
    const registro_modifiche::Silenzio silenzio;
    s.errore = copiaFile(from, s.destinazione);
    if (s.errore != err::nessuno) return s;
    s.copiato = true;
    s.errore = cancellaFile(from);
    if (s.errore != err::nessuno) QFile::remove(s.destinazione);
    return s;
}

bool corrispondeModello(const QString& name, const QString& pattern)
{
    // "*.*" matched every name on the original platform, also names without a point.
    if (pattern == QLatin1String("*.*") || pattern == QLatin1String("*")) return true;
    // '*' and '?' only, walked by hand: a listing tests every name of a folder, and a
    // compiled expression per test cost more than the reading of the logs it listed.
    const auto uguali = [](QChar a, QChar b) { return a == b || a.toCaseFolded() == b.toCaseFolded(); };
    qsizetype n = 0, p = 0, stella = -1, ripresa = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == QLatin1Char('*')) {
            stella = p++;
            ripresa = n;
        } else if (p < pattern.size() && (pattern[p] == QLatin1Char('?') || uguali(pattern[p], name[n]))) {
            ++p;
            ++n;
        } else if (stella >= 0) {
            p = stella + 1;
            n = ++ripresa;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == QLatin1Char('*')) ++p;
    return p == pattern.size();
}

namespace {

// The files of `folder` (hidden ones and links that lead to no folder included), in the
// folder's own order. Read raw: the reading of a month lists its inbox once per log, and a
// file information object per entry cost more than the listing.
QStringList fileDellaCartella(const QString& folder)
{
    QStringList nomi;
    const QByteArray percorso = QFile::encodeName(folder);
    DIR* d = ::opendir(percorso.constData());
    if (!d) return nomi;
    while (const dirent* e = ::readdir(d)) {
        const char* n = e->d_name;
        if (n[0] == '.' && (n[1] == '\0' || (n[1] == '.' && n[2] == '\0'))) continue;
        bool file = e->d_type == DT_REG;
        if (e->d_type == DT_LNK || e->d_type == DT_UNKNOWN) {
            struct stat st {};
            const QByteArray voce = percorso + '/' + n;
            file = ::stat(voce.constData(), &st) != 0 ? e->d_type == DT_LNK : !S_ISDIR(st.st_mode);
        }
        if (file) nomi << QFile::decodeName(n);
    }
    ::closedir(d);
    return nomi;
}

}  // namespace

QStringList elencaFile(const QString& folder, const QString& pattern)
{
    // The reading of a month lists its inbox for every log: the folder's index, kept current
    // by the system, lists it without reading it.
    const QString cartella = risolvi(folder);
    if (std::optional<QStringList> nomi = fileDellaCartellaIndicizzata(cartella)) {
        if (pattern == QLatin1String("*") || pattern == QLatin1String("*.*")) return std::move(*nomi);
        QStringList out;
        for (const QString& n : std::as_const(*nomi))
            if (corrispondeModello(n, pattern)) out << n;
        return out;
    }
    // Sorted ignoring case, each name folded once rather than at every comparison.
    std::vector<std::pair<QString, QString>> voci;
    for (const QString& n : fileDellaCartella(cartella))
        if (corrispondeModello(n, pattern)) voci.emplace_back(n.toCaseFolded(), n);
    std::sort(voci.begin(), voci.end());
    QStringList out;
    out.reserve(qsizetype(voci.size()));
    for (auto& v : voci) out << std::move(v.second);
    return out;
}

bool contieneFile(const QString& folder, const QString& pattern)
{
    const QString cartella = risolvi(folder);
    std::optional<QStringList> indicizzati = fileDellaCartellaIndicizzata(cartella);
    const QStringList names = indicizzati ? std::move(*indicizzati) : fileDellaCartella(cartella);
    return std::any_of(names.begin(), names.end(), [&](const QString& n) { return corrispondeModello(n, pattern); });
}

int cancellaFileDaModello(const QString& folder, const QString& pattern, QStringList* failed)
{
    const QString dir = risolvi(folder);
    int count = 0;
    for (const QString& n : elencaFile(dir, pattern)) {
        if (cancellaFile(unisci(dir, n)) == err::nessuno)
            ++count;
        else if (failed)
            *failed << n;
    }
    return count;
}

bool stessaCartella(const QString& a, const QString& b)
{
    const QString ca = QFileInfo(risolvi(a)).canonicalFilePath();
    const QString cb = QFileInfo(risolvi(b)).canonicalFilePath();
    return !ca.isEmpty() && ca == cb;
}

int accorciaFile(const QString& path, qint64 dimensione)
{
    QFile f(risolvi(path));
    if (!f.exists()) return err::file_non_trovato;
    if (f.size() == dimensione) return err::nessuno;
    if (const int e = registro_modifiche::primaDiRiscrivere(f.fileName()); e != err::nessuno) return e;
    return f.resize(dimensione) ? err::nessuno : err::permesso_negato;
}

namespace {

// A stamp's grain: the largest power of ten that divides its fraction of a second, or two
// seconds when it holds whole seconds (the coarsest file systems keep even seconds).
qint64 grana(qint64 ns)
{
    const qint64 frazione = ns % 1'000'000'000;
    if (frazione == 0) return 2'000'000'000;
    qint64 g = 1;
    while (frazione % (g * 10) == 0) g *= 10;
    return g;
}

qint64 nanosecondi(const struct timespec& t)
{
    return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

// The signature of the file at `p`; `scrivibile` tells whether its owner may write it (a file
// that is missing may be made).
FirmaFile firmaRisolta(const QString& p, bool* scrivibile)
{
    FirmaFile f;
    // The clock first: a change after this moment can only carry a later stamp.
    struct timespec ora {};
    ::clock_gettime(CLOCK_REALTIME_COARSE, &ora);
    f.presa = nanosecondi(ora);
    struct stat st {};
    const bool c = ::stat(QFile::encodeName(p).constData(), &st) == 0;
    if (scrivibile) *scrivibile = !c || !S_ISREG(st.st_mode) || (st.st_mode & S_IWUSR);
    if (!c || !S_ISREG(st.st_mode)) return f;
    f.esiste = true;
    f.dispositivo = quint64(st.st_dev);
    f.inode = quint64(st.st_ino);
    f.dimensione = qint64(st.st_size);
    f.modificato = nanosecondi(st.st_mtim);
    f.cambiato = nanosecondi(st.st_ctim);
    return f;
}

// The work files written lately, each with the bytes it was given and its signature then:
// what lets a write of the same bytes be left out. A few dozen at most: a month's checks
// write half a dozen per band.
struct FileScritto {
    QString percorso;
    FirmaFile firma;
    PezziDiByte contenuto;
};
constexpr qsizetype kFileRicordati = 32;

QMutex mutexLavoro;
std::vector<FileScritto> scrittiDiRecente;  // the most recent last
ContoFileDiLavoro conto;

// Calls `f(pezzo)` for the stretches of `c` in order, each as a view, until it returns false.
template <class F>
bool perOgniPezzo(const PezziDiByte& c, F&& f)
{
    for (const auto& [da, quanti] : c.pezzi)
        if (!f(QByteArrayView(c.byte.constData() + da, quanti))) return false;
    return true;
}

// Whether `b`, read whole, holds the bytes of `c`.
bool stessiByte(const PezziDiByte& c, QByteArrayView b)
{
    if (c.dimensione() != b.size()) return false;
    qsizetype pos = 0;
    return perOgniPezzo(c, [&](QByteArrayView p) {
        const bool uguale = b.sliced(pos, p.size()) == p;
        pos += p.size();
        return uguale;
    });
}

bool stessiByte(const PezziDiByte& a, const PezziDiByte& b)
{
    if (a.dimensione() != b.dimensione()) return false;
    // Both walked at once; stretches of the same memory (the same buffer cut alike in places)
    // are equal without a look at their bytes.
    size_t ia = 0, ib = 0;
    qsizetype oa = 0, ob = 0;
    while (ia < a.pezzi.size() && ib < b.pezzi.size()) {
        const qsizetype la = a.pezzi[ia].second - oa, lb = b.pezzi[ib].second - ob;
        const qsizetype n = std::min(la, lb);
        const char* pa = a.byte.constData() + a.pezzi[ia].first + oa;
        const char* pb = b.byte.constData() + b.pezzi[ib].first + ob;
        if (n > 0 && pa != pb && std::memcmp(pa, pb, size_t(n)) != 0) return false;
        oa += n;
        ob += n;
        if (oa == a.pezzi[ia].second) ++ia, oa = 0;
        if (ob == b.pezzi[ib].second) ++ib, ob = 0;
    }
    return true;
}

// Whether the file at `p` holds `c` already, as far as its signature or a reading tell.
bool contieneGia(const QString& p, const FirmaFile& ora, const PezziDiByte& c, FileScritto& ricordo)
{
    if (!ora.esiste || ora.dimensione != c.dimensione()) return false;
    if (ricordo.firma.esiste && ora.stessoStato(ricordo.firma)) {
        // Untouched since it was written: it holds other bytes, or these.
        if (!stessiByte(ricordo.contenuto, c)) return false;
        if (ricordo.firma.garantisce()) return true;
    }
    // A stamp of the last few milliseconds cannot vouch for the file, nor can a file this
    // program did not write: a reading can.
    QFile f(p);
    if (!f.open(QIODevice::ReadOnly) || !stessiByte(c, f.readAll())) return false;
    if (!firmaRisolta(p).stessoStato(ora)) return false;
    ricordo.firma = ora;
    ricordo.contenuto = c;
    return true;
}

// Writes the stretches of `c` to `fd` with as few calls as the system allows.
bool scriviPezzi(int fd, const PezziDiByte& c)
{
    std::vector<iovec> v;
    v.reserve(c.pezzi.size());
    for (const auto& [da, quanti] : c.pezzi)
        if (quanti > 0) v.push_back({const_cast<char*>(c.byte.constData() + da), size_t(quanti)});
    size_t i = 0;
    while (i < v.size()) {
        ssize_t scritti = ::writev(fd, v.data() + i, int(std::min<size_t>(v.size() - i, IOV_MAX)));
        if (scritti < 0 && errno == EINTR) continue;
        if (scritti <= 0) return false;
        // What went out, part of a stretch included, is left behind.
        while (scritti > 0) {
            if (size_t(scritti) >= v[i].iov_len) {
                scritti -= ssize_t(v[i].iov_len);
                ++i;
            } else {
                v[i].iov_base = static_cast<char*>(v[i].iov_base) + scritti;
                v[i].iov_len -= size_t(scritti);
                scritti = 0;
            }
        }
    }
    return true;
}

}  // namespace

qsizetype PezziDiByte::dimensione() const
{
    qsizetype n = 0;
    for (const auto& p : pezzi) n += p.second;
    return n;
}

bool FirmaFile::stessoStato(const FirmaFile& altra) const
{
    return esiste == altra.esiste && dispositivo == altra.dispositivo && inode == altra.inode &&
           dimensione == altra.dimensione && modificato == altra.modificato && cambiato == altra.cambiato;
}

bool FirmaFile::garantisce() const
{
    // No file: its creation will show.
    return !esiste || cambiato + grana(cambiato) <= presa;
}

FirmaFile firmaFile(const QString& path)
{
    return firmaRisolta(risolvi(path));
}

int scriviFileDiLavoro(const QString& path, const PezziDiByte& contenuto)
{
    QElapsedTimer tempo;
    tempo.start();
    QMutexLocker lock(&mutexLavoro);
    const auto fine = [&](int esito) {
        conto.nanosecondi += tempo.nsecsElapsed();
        return esito;
    };
    const QString p = risolvi(path);
    bool scrivibile = true;
    const FirmaFile ora = firmaRisolta(p, &scrivibile);
    // Root may write any file; the program still honours the owner's write bit, as the
    // read-only attribute of the original did.
    if (!scrivibile) return fine(err::permesso_negato);
    FileScritto ricordo{p, {}, {}};
    if (const auto it = std::find_if(scrittiDiRecente.begin(), scrittiDiRecente.end(),
                                     [&](const FileScritto& f) { return f.percorso == p; });
        it != scrittiDiRecente.end()) {
        ricordo = std::move(*it);
        scrittiDiRecente.erase(it);
    }
    const auto ricorda = [&] {
        if (qsizetype(scrittiDiRecente.size()) >= kFileRicordati) scrittiDiRecente.erase(scrittiDiRecente.begin());
        scrittiDiRecente.push_back(std::move(ricordo));
    };
    if (contieneGia(p, ora, contenuto, ricordo)) {
        ++conto.lasciati;
        ricorda();
        return fine(err::nessuno);
    }
    // Written over from the start and cut to its new length, not emptied first: a file system
    // may take a file emptied and written again for a replacement that must reach the disk
    // before it is closed, and a work file needs no such care.
    const int fd = ::open(QFile::encodeName(p).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) return fine(erroreApertura(p, true));
    const bool scritto = scriviPezzi(fd, contenuto) && ::ftruncate(fd, off_t(contenuto.dimensione())) == 0;
    const int numero = errno;
    const bool chiuso = ::close(fd) == 0;
    if (!scritto || !chiuso) return fine(erroreDiSistema(scritto ? errno : numero));
    ++conto.scritti;
    conto.byte += contenuto.dimensione();
    ricordo.firma = firmaRisolta(p);
    ricordo.contenuto = contenuto;
    ricorda();
    return fine(err::nessuno);
}

int scriviFileDiLavoro(const QString& path, const QByteArray& bytes)
{
    return scriviFileDiLavoro(path, PezziDiByte{bytes, {{0, bytes.size()}}});
}

int scriviFileDiLavoro(const QString& path, const QStringList& lines)
{
    return scriviFileDiLavoro(path, comeTesto(lines));
}

ContoFileDiLavoro contoFileDiLavoro()
{
    QMutexLocker lock(&mutexLavoro);
    return conto;
}

QString nomeTemporaneo(const QString& target)
{
    static const char kCaratteri[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString nome = target + kMarcaTemporaneo;
    for (qsizetype i = 0; i < kCaratteriTemporaneo; ++i)
        nome += QLatin1Char(kCaratteri[QRandomGenerator::global()->bounded(int(sizeof kCaratteri) - 1)]);
    return nome;
}

bool temporaneoDiRiscrittura(const QString& nome)
{
    const qsizetype marca = nome.size() - kCaratteriTemporaneo - kMarcaTemporaneo.size();
    if (marca < 1 || QStringView(nome).mid(marca, kMarcaTemporaneo.size()) != kMarcaTemporaneo) return false;
    for (qsizetype i = nome.size() - kCaratteriTemporaneo; i < nome.size(); ++i) {
        const char16_t c = nome[i].unicode();
        if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9'))) return false;
    }
    return true;
}

QStringList cancellaTemporaneiDiRiscrittura(const QString& cartella)
{
    QStringList cancellati;
    // Links are not followed: a link to a folder elsewhere is not the program's tree.
    QDirIterator it(risolvi(cartella), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString percorso = it.next();
        if (temporaneoDiRiscrittura(it.fileName()) && QFile::remove(percorso)) cancellati << percorso;
    }
    return cancellati;
}

}  // namespace velk
