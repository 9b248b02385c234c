#include "platform/indice_nomi.h"

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QMutex>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>

namespace velk {

namespace {

// What can change the names of a folder, or the folder itself.
constexpr uint32_t kEventi = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF;
// Folders watched at once; the least recently searched one goes first. A month touches a
// dozen.
constexpr size_t kCartelleMassime = 64;

bool puntoOPuntoPunto(const char* n)
{
    return n[0] == '.' && (n[1] == '\0' || (n[1] == '.' && n[2] == '\0'));
}

// Reads `folder` for each search: where no watch can be had.
QString cercaLeggendo(const QString& folder, const QString& name)
{
    DIR* d = ::opendir(QFile::encodeName(folder).constData());
    if (!d) return {};
    // Names in plain ASCII (nearly all of them) are compared byte by byte, without decoding.
    const bool nomeAscii = std::all_of(name.begin(), name.end(), [](QChar c) { return c.unicode() < 0x80; });
    const QByteArray nome = nomeAscii ? name.toLatin1() : QByteArray();
    auto minuscola = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; };
    QString scelta;
    while (const dirent* e = ::readdir(d)) {
        const char* n = e->d_name;
        if (puntoOPuntoPunto(n)) continue;
        if (nomeAscii) {
            qsizetype i = 0;
            bool ascii = true;
            bool uguale = true;
            for (; n[i] != '\0'; ++i) {
                const auto c = static_cast<unsigned char>(n[i]);
                if (c >= 0x80) {
                    ascii = false;
                    break;
                }
                if (uguale && (i >= nome.size() || minuscola(c) != minuscola(static_cast<unsigned char>(nome[i]))))
                    uguale = false;
            }
            if (ascii && (!uguale || i != nome.size())) continue;
        }
        const QString voce = QFile::decodeName(n);
        if (voce.compare(name, Qt::CaseInsensitive) == 0 && (scelta.isEmpty() || voce < scelta)) scelta = voce;
    }
    ::closedir(d);
    return scelta;
}

// What an entry is: a folder, a link (which counts as what it leads to when the folder is
// listed, since where it leads changes without a word to the folder), or a file.
enum class Tipo { file, cartella, collegamento };

Tipo tipoDi(const QString& cartella, const QString& nome)
{
    struct stat st {};
    const QByteArray percorso = QFile::encodeName(cartella) + '/' + QFile::encodeName(nome);
    if (::lstat(percorso.constData(), &st) != 0) return Tipo::file;  // gone: its removal follows
    return S_ISLNK(st.st_mode) ? Tipo::collegamento : S_ISDIR(st.st_mode) ? Tipo::cartella : Tipo::file;
}

bool portaACartella(const QString& cartella, const QString& nome)
{
    struct stat st {};
    const QByteArray percorso = QFile::encodeName(cartella) + '/' + QFile::encodeName(nome);
    return ::stat(percorso.constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

struct Cartella {
    dev_t dispositivo = 0;
    ino_t inode = 0;
    QString percorso;                      // the spelling it was indexed under
    QStringList percorsi;                  // the spellings searched that lead to this folder
    QMap<QString, QStringList> perChiave;  // folded name -> the entries, smallest first
    QSet<QString> cartelle;                // the entries that are folders
    QSet<QString> collegamenti;            // the entries that are links
    quint64 usata = 0;

    void aggiungi(const QString& voce, Tipo tipo)
    {
        QStringList& v = perChiave[voce.toCaseFolded()];
        const auto pos = std::lower_bound(v.begin(), v.end(), voce);
        if (pos == v.end() || *pos != voce) v.insert(pos, voce);
        cartelle.remove(voce);
        collegamenti.remove(voce);
        if (tipo == Tipo::cartella) cartelle.insert(voce);
        if (tipo == Tipo::collegamento) collegamenti.insert(voce);
    }
    void togli(const QString& voce)
    {
        cartelle.remove(voce);
        collegamenti.remove(voce);
        const auto it = perChiave.find(voce.toCaseFolded());
        if (it == perChiave.end()) return;
        it->removeOne(voce);
        if (it->isEmpty()) perChiave.erase(it);
    }
    QStringList file() const
    {
        QStringList out;
        for (const QStringList& voci : perChiave)
            for (const QString& v : voci)
                if (collegamenti.contains(v) ? !portaACartella(percorso, v) : !cartelle.contains(v)) out << v;
        return out;
    }
};

class Indice {
public:
    static Indice& istanza()
    {
        static Indice indice;
        return indice;
    }

    QString voce(const QString& folder, const QString& name)
    {
        QMutexLocker lock(&mutex_);
        if (fd_ < 0) return cercaLeggendo(folder, name);
        leggiEventi();
        struct stat st {};
        if (::stat(QFile::encodeName(folder).constData(), &st) != 0 || !S_ISDIR(st.st_mode)) return {};
        Cartella* c = cartella(folder, st);
        if (!c) return cercaLeggendo(folder, name);
        c->usata = ++orologio_;
        const auto it = c->perChiave.constFind(name.toCaseFolded());
        return it == c->perChiave.cend() ? QString() : it->first();
    }

    std::optional<QStringList> file(const QString& folder)
    {
        QMutexLocker lock(&mutex_);
        if (fd_ < 0) return std::nullopt;
        leggiEventi();
        struct stat st {};
        if (::stat(QFile::encodeName(folder).constData(), &st) != 0 || !S_ISDIR(st.st_mode)) return std::nullopt;
        Cartella* c = cartella(folder, st);
        if (!c) return std::nullopt;
        c->usata = ++orologio_;
        return c->file();
    }

private:
    Indice() : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}
    ~Indice()
    {
        if (fd_ >= 0) ::close(fd_);
    }

    // The indexed folder that `folder` names now, indexing it when it is new.
    Cartella* cartella(const QString& folder, const struct stat& st)
    {
        if (const auto p = perPercorso_.constFind(folder); p != perPercorso_.cend()) {
            Cartella& c = perWd_.at(*p);
            // The spelling may now name another folder (one above it renamed or replaced).
            if (c.dispositivo == st.st_dev && c.inode == st.st_ino) return &c;
            c.percorsi.removeOne(folder);
            perPercorso_.erase(p);
        }
        if (perWd_.size() >= kCartelleMassime) dimenticaLaMenoUsata();
        // The watch first, then the reading: a change between the two reaches the index
        // twice, which adding and removing by name allow.
        const int wd = ::inotify_add_watch(fd_, QFile::encodeName(folder).constData(), kEventi | IN_ONLYDIR);
        if (wd < 0) return nullptr;
        auto [it, nuova] = perWd_.try_emplace(wd);
        Cartella& c = it->second;
        if (nuova) {
            struct stat ora {};
            DIR* d = ::opendir(QFile::encodeName(folder).constData());
            if (!d || ::fstat(::dirfd(d), &ora) != 0) {
                if (d) ::closedir(d);
                dimentica(wd);
                return nullptr;
            }
            c.dispositivo = ora.st_dev;
            c.inode = ora.st_ino;
            c.percorso = folder;
            while (const dirent* e = ::readdir(d)) {
                if (puntoOPuntoPunto(e->d_name)) continue;
                const QString voce = QFile::decodeName(e->d_name);
                c.aggiungi(voce, e->d_type == DT_DIR   ? Tipo::cartella
                                 : e->d_type == DT_REG ? Tipo::file
                                 : e->d_type == DT_LNK ? Tipo::collegamento
                                                       : tipoDi(folder, voce));
            }
            ::closedir(d);
        }
        // Between the stat of the caller and the watch, the spelling may have moved on.
        if (c.dispositivo != st.st_dev || c.inode != st.st_ino) return nullptr;
        c.percorsi << folder;
        c.percorso = folder;  // the latest: a folder above may have been renamed
        perPercorso_.insert(folder, wd);
        return &c;
    }

    void leggiEventi()
    {
        alignas(inotify_event) char buffer[16384];
        for (;;) {
            const ssize_t letti = ::read(fd_, buffer, sizeof buffer);
            if (letti <= 0) return;  // EAGAIN: nothing pending
            for (ssize_t pos = 0; pos < letti;) {
                const auto* e = reinterpret_cast<const inotify_event*>(buffer + pos);
                pos += ssize_t(sizeof(inotify_event) + e->len);
                applica(*e);
            }
        }
    }

    void applica(const inotify_event& e)
    {
        if (e.mask & IN_Q_OVERFLOW) {
            // Changes were lost: nothing indexed can be trusted.
            while (!perWd_.empty()) dimentica(perWd_.begin()->first);
            return;
        }
        const auto it = perWd_.find(e.wd);
        if (it == perWd_.end()) return;
        if (e.mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED | IN_UNMOUNT)) {
            dimentica(e.wd);
            return;
        }
        if (e.len == 0) return;
        const QString voce = QFile::decodeName(e.name);
        if (e.mask & (IN_CREATE | IN_MOVED_TO))
            it->second.aggiungi(voce, (e.mask & IN_ISDIR) ? Tipo::cartella : tipoDi(it->second.percorso, voce));
        if (e.mask & (IN_DELETE | IN_MOVED_FROM)) it->second.togli(voce);
    }

    void dimentica(int wd)
    {
        const auto it = perWd_.find(wd);
        if (it == perWd_.end()) return;
        for (const QString& p : it->second.percorsi) perPercorso_.remove(p);
        perWd_.erase(it);
        // Gone already when the folder went; the kernel numbers watches without reuse until
        // it wraps, so a late notice of this one cannot hit a newer folder.
        ::inotify_rm_watch(fd_, wd);
    }

    void dimenticaLaMenoUsata()
    {
        const auto it = std::min_element(perWd_.begin(), perWd_.end(),
                                         [](const auto& a, const auto& b) { return a.second.usata < b.second.usata; });
        if (it != perWd_.end()) dimentica(it->first);
    }

    int fd_;
    quint64 orologio_ = 0;
    QHash<QString, int> perPercorso_;
    std::unordered_map<int, Cartella> perWd_;
    QMutex mutex_;
};

}  // namespace

QString voceIgnorandoMaiuscole(const QString& folder, const QString& name)
{
    return Indice::istanza().voce(folder, name);
}

std::optional<QStringList> fileDellaCartellaIndicizzata(const QString& folder)
{
    return Indice::istanza().file(folder);
}

}  // namespace velk
