#include "platform/giornale.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <ctime>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files.h"
#include "platform/paths.h"

namespace velk {

class GiornaleDiModifica;

namespace {

// ---- the records ------------------------------------------------------------------------------
//
// A journal is a header and records, each a length, a checksum and its payload. A program
// stopped while it wrote a record leaves it cut or unchecked: that record, and what follows,
// is no part of the journal, and rightly so, since nothing it announced had been done yet.

constexpr char kIntestazione[] = "VELK giornale 1\n";
constexpr qsizetype kLunghezzaIntestazione = sizeof kIntestazione - 1;
const QLatin1String kPrefisso("velk.giornale.");

enum class Tipo : char {
    inizio = 'B',      // a change begins: what it does, what to do when it is put back
    aggiunta = 'A',    // a file's size before appends (-1: it did not exist)
    copia = 'C',       // a file's bytes and permissions before a rewrite (or: it did not exist)
    spostamento = 'M', // a file moved from one path to another
    cartella = 'K',    // a folder created
    permessi = 'P',    // a file's permissions before they change
    fine = 'E',        // the change is complete (its files may not be on disk yet)
    daCancellare = 'R', // a file the change deletes, which a start completes
};

struct Record {
    Tipo tipo = Tipo::fine;
    QString percorso;
    QString secondo;
    QString testo;
    QString daFare;
    qint64 dimensione = -1;
    bool presente = false;
    quint32 permessi = 0;
    QByteArray byte;
};

quint32 crc32(const QByteArray& dati)
{
    static const auto tabella = [] {
        std::array<quint32, 256> t{};
        for (quint32 i = 0; i < 256; ++i) {
            quint32 c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    quint32 c = 0xFFFFFFFFu;
    for (const char b : dati) c = tabella[(c ^ quint8(b)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

void metti32(QByteArray& b, quint32 v)
{
    for (int i = 0; i < 4; ++i) b.append(char((v >> (8 * i)) & 0xFF));
}

void metti64(QByteArray& b, quint64 v)
{
    for (int i = 0; i < 8; ++i) b.append(char((v >> (8 * i)) & 0xFF));
}

void mettiTesto(QByteArray& b, const QString& s)
{
    const QByteArray u = s.toUtf8();
    metti32(b, quint32(u.size()));
    b.append(u);
}

// Reads what metti… wrote; every read past the end leaves `ok` false.
struct Lettore {
    const QByteArray& b;
    qsizetype pos = 0;
    bool ok = true;

    quint64 intero(int byte)
    {
        if (pos + byte > b.size()) {
            ok = false;
            return 0;
        }
        quint64 v = 0;
        for (int i = 0; i < byte; ++i) v |= quint64(quint8(b[pos + i])) << (8 * i);
        pos += byte;
        return v;
    }
    QByteArray blocco(quint64 n)
    {
        if (!ok || n > quint64(b.size() - pos)) {
            ok = false;
            return {};
        }
        const QByteArray r = b.mid(pos, qsizetype(n));
        pos += qsizetype(n);
        return r;
    }
    QString testo() { return QString::fromUtf8(blocco(intero(4))); }
};

// A path inside the journal's folder is kept relative to it, so that a folder moved or copied
// whole keeps its journal.
QString percorsoNelGiornale(const QString& cartella, const QString& percorso)
{
    const QString rel = QDir(cartella).relativeFilePath(percorso);
    return rel.startsWith(QLatin1String("../")) || rel == QLatin1String("..") ? percorso : rel;
}

QString percorsoDalGiornale(const QString& cartella, const QString& salvato)
{
    return QDir::isAbsolutePath(salvato) ? salvato : unisci(cartella, salvato);
}

QByteArray codificaRecord(const QString& cartella, const Record& r)
{
    QByteArray p;
    p.append(char(r.tipo));
    switch (r.tipo) {
    case Tipo::inizio:
        mettiTesto(p, r.testo);
        mettiTesto(p, r.daFare);
        break;
    case Tipo::aggiunta:
        mettiTesto(p, percorsoNelGiornale(cartella, r.percorso));
        metti64(p, quint64(r.dimensione));
        break;
    case Tipo::copia:
        mettiTesto(p, percorsoNelGiornale(cartella, r.percorso));
        p.append(char(r.presente ? 1 : 0));
        metti32(p, r.permessi);
        metti64(p, quint64(r.byte.size()));
        p.append(r.byte);
        break;
    case Tipo::spostamento:
        mettiTesto(p, percorsoNelGiornale(cartella, r.percorso));
        mettiTesto(p, percorsoNelGiornale(cartella, r.secondo));
        break;
    case Tipo::cartella:
    case Tipo::daCancellare: mettiTesto(p, percorsoNelGiornale(cartella, r.percorso)); break;
    case Tipo::permessi:
        mettiTesto(p, percorsoNelGiornale(cartella, r.percorso));
        metti32(p, r.permessi);
        break;
    case Tipo::fine: break;
    }
    QByteArray out;
    metti32(out, quint32(p.size()));
    metti32(out, crc32(p));
    out.append(p);
    return out;
}

// The records of a journal's bytes, up to the first one that is not whole. False when the
// bytes are no journal of this program.
bool decodificaGiornale(const QString& cartella, const QByteArray& dati, std::vector<Record>& records)
{
    // Stopped before its header was whole, a journal had recorded nothing.
    const QByteArray intestazione(kIntestazione, kLunghezzaIntestazione);
    if (dati.size() < intestazione.size() && intestazione.startsWith(dati)) return true;
    if (!dati.startsWith(intestazione)) return false;
    qsizetype pos = kLunghezzaIntestazione;
    while (dati.size() - pos >= 8) {
        Lettore testa{dati, pos};
        const quint64 lunghezza = testa.intero(4);
        const quint32 somma = quint32(testa.intero(4));
        if (lunghezza == 0 || lunghezza > quint64(dati.size() - testa.pos)) break;
        const QByteArray payload = dati.mid(testa.pos, qsizetype(lunghezza));
        if (crc32(payload) != somma) break;
        Lettore l{payload, 1};
        Record r;
        r.tipo = Tipo(payload[0]);
        switch (r.tipo) {
        case Tipo::inizio:
            r.testo = l.testo();
            r.daFare = l.testo();
            break;
        case Tipo::aggiunta:
            r.percorso = percorsoDalGiornale(cartella, l.testo());
            r.dimensione = qint64(l.intero(8));
            break;
        case Tipo::copia:
            r.percorso = percorsoDalGiornale(cartella, l.testo());
            r.presente = l.intero(1) != 0;
            r.permessi = quint32(l.intero(4));
            r.byte = l.blocco(l.intero(8));
            break;
        case Tipo::spostamento:
            r.percorso = percorsoDalGiornale(cartella, l.testo());
            r.secondo = percorsoDalGiornale(cartella, l.testo());
            break;
        case Tipo::cartella:
        case Tipo::daCancellare: r.percorso = percorsoDalGiornale(cartella, l.testo()); break;
        case Tipo::permessi:
            r.percorso = percorsoDalGiornale(cartella, l.testo());
            r.permessi = quint32(l.intero(4));
            break;
        case Tipo::fine: break;
        default: l.ok = false;
        }
        if (!l.ok) break;
        records.push_back(std::move(r));
        pos = testa.pos + qsizetype(lunghezza);
    }
    return true;
}

// ---- the file system, plainly ------------------------------------------------------------------

QByteArray nativo(const QString& p)
{
    return QFile::encodeName(p);
}

bool stato(const QString& p, struct stat& st)
{
    return ::stat(nativo(p).constData(), &st) == 0;
}

bool esisteVoce(const QString& p)
{
    struct stat st {};
    return ::lstat(nativo(p).constData(), &st) == 0;
}

bool sincronizza(const QString& p, bool cartella)
{
    const int fd = ::open(nativo(p).constData(), O_RDONLY | O_CLOEXEC | (cartella ? O_DIRECTORY : 0));
    if (fd < 0) return false;
    const bool ok = (cartella ? ::fsync(fd) : ::fdatasync(fd)) == 0;
    const int numero = errno;
    ::close(fd);
    errno = numero;
    return ok;
}

// `byte` written over the file `p` in place, the rest of it cut: on a full disk the room of the
// file itself is all there is. Not a rewrite through a temporary file, so a stop in the middle
// leaves the file cut; the journal that puts it back stays until it is whole, and the next
// start puts it back again.
bool sovrascriviSulPosto(const QString& p, const QByteArray& byte)
{
    const int fd = ::open(nativo(p).constData(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = scriviTutto(fd, byte) && ::ftruncate(fd, off_t(byte.size())) == 0 && ::fdatasync(fd) == 0;
    if (::close(fd) != 0) ok = false;
    return ok;
}

// Puts one file back as the record says; false when it could not.
bool rimetti(const Record& r)
{
    const registro_modifiche::Silenzio silenzio;
    struct stat st {};
    const bool c = stato(r.percorso, st);
    switch (r.tipo) {
    case Tipo::aggiunta:
        if (r.dimensione < 0) return !c || ::unlink(nativo(r.percorso).constData()) == 0;
        if (!c || st.st_size <= r.dimensione) return true;
        return ::truncate(nativo(r.percorso).constData(), off_t(r.dimensione)) == 0;
    case Tipo::copia: {
        if (!r.presente) return !c || S_ISDIR(st.st_mode) || ::unlink(nativo(r.percorso).constData()) == 0;
        QByteArray ora;
        if (c && S_ISREG(st.st_mode) && (st.st_mode & 07777) == r.permessi && leggiByte(r.percorso, ora) == 0 &&
            ora == r.byte)
            return true;
        // A file that is read-only now takes its bytes back all the same: it is put back with
        // the permissions it had.
        if (c) ::chmod(nativo(r.percorso).constData(), (st.st_mode & 07777) | S_IWUSR);
        if (const int e = scriviByte(r.percorso, r.byte); e != err::nessuno) {
            // A change stopped by a full disk is taken back on that disk: bytes no longer than
            // the file's own go back over it.
            if (e != err::disco_pieno || !c || !S_ISREG(st.st_mode) || st.st_size < r.byte.size() ||
                !sovrascriviSulPosto(r.percorso, r.byte))
                return false;
        }
        return ::chmod(nativo(r.percorso).constData(), mode_t(r.permessi)) == 0;
    }
    case Tipo::spostamento: {
        if (!esisteVoce(r.secondo)) return true;  // not moved yet, or already moved back
        // Both there: the move was a copy whose source was not deleted yet.
        if (esisteVoce(r.percorso)) return ::unlink(nativo(r.secondo).constData()) == 0;
        if (::rename(nativo(r.secondo).constData(), nativo(r.percorso).constData()) == 0) return true;
        if (errno != EXDEV) return false;
        QByteArray byte;
        return leggiByte(r.secondo, byte) == 0 && scriviByte(r.percorso, byte) == 0 &&
               ::unlink(nativo(r.secondo).constData()) == 0;
    }
    case Tipo::cartella:
        ::rmdir(nativo(r.percorso).constData());
        return true;  // a folder that holds something stays
    case Tipo::permessi: return !c || ::chmod(nativo(r.percorso).constData(), mode_t(r.permessi)) == 0;
    case Tipo::daCancellare:
        // Forward: the file goes, unless it is read-only (the deletion would have left it too).
        if (c) cancellaFile(r.percorso);
        return true;
    case Tipo::inizio:
    case Tipo::fine: return true;
    }
    return true;
}

// The files and folders whose changes must be on disk before the journal may go.
struct DaSincronizzare {
    QSet<QString> file;
    QSet<QString> cartelle;

    void aggiungi(const Record& r)
    {
        const auto cartellaDi = [](const QString& p) { return QFileInfo(p).absolutePath(); };
        switch (r.tipo) {
        case Tipo::aggiunta:
            file.insert(r.percorso);
            if (r.dimensione < 0) cartelle.insert(cartellaDi(r.percorso));
            break;
        case Tipo::copia:
        case Tipo::permessi:
            // A rewrite replaces the file by a rename: the folder changes with it.
            file.insert(r.percorso);
            cartelle.insert(cartellaDi(r.percorso));
            break;
        case Tipo::spostamento:
            file.insert(r.secondo);
            cartelle.insert(cartellaDi(r.percorso));
            cartelle.insert(cartellaDi(r.secondo));
            break;
        case Tipo::cartella:
        case Tipo::daCancellare: cartelle.insert(cartellaDi(r.percorso)); break;
        case Tipo::inizio:
        case Tipo::fine: break;
        }
    }
    void esegui() const
    {
        // Every file's writing is started before the first is waited for: the disk then takes
        // them together, and each wait that follows finds its file mostly written.
        // (A few hundred at a time, well inside the files a process may hold open.)
        constexpr size_t kInsieme = 256;
        std::vector<int> aperti;
        const auto attendi = [&aperti] {
            for (const int fd : aperti) {
                ::fdatasync(fd);
                ::close(fd);
            }
            aperti.clear();
        };
        for (const QString& f : file) {
            const int fd = ::open(nativo(f).constData(), O_RDONLY | O_CLOEXEC);
            if (fd < 0) continue;
            ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
            aperti.push_back(fd);
            if (aperti.size() == kInsieme) attendi();
        }
        attendi();
        for (const QString& c : cartelle) sincronizza(c, true);
    }
};

// Puts back every record, the last first; returns the files not put back.
QStringList rimettiTutti(const std::vector<Record>& records, DaSincronizzare& sinc)
{
    QStringList falliti;
    for (auto it = records.rbegin(); it != records.rend(); ++it) {
        if (!rimetti(*it)) falliti << it->percorso;
        sinc.aggiungi(*it);
    }
    return falliti;
}

// What a record covers of its file: a recorded size covers the appends, a recorded copy every
// change.
enum Copertura : int { copreAggiunte = 1, copreTutto = 2, coprePermessi = 4 };

struct StatoThread {
    Modifica* corrente = nullptr;
    std::shared_ptr<GiornaleDiModifica> giornale;  // the open change's, when in the mode ogniFile
    int silenzio = 0;
    // The series of this thread: the journal of its concluded changes waits to be synced.
    bool inSerie = false;
    int intervalloSerie = 0;
    std::shared_ptr<GiornaleDiModifica> inSospeso;
};
thread_local StatoThread statoThread;

}  // namespace

// ---- one journal -----------------------------------------------------------------------------------

class GiornaleDiModifica {
public:
    GiornaleDiModifica(QString cartella, Modifica::Modo modo) : cartella_(std::move(cartella)), modo_(modo) {}
    ~GiornaleDiModifica() { chiudiFile(); }

    const QString& cartella() const { return cartella_; }
    Modifica::Modo modo() const { return modo_; }
    bool inSospeso() const { return sospeso_; }

    void inizia(const QString& cosa, const QString& daFare)
    {
        descrizione_ = cosa;
        daFare_ = daFare;
        inizioScritto_ = false;
        inizio_ = lunghezza_;
        fatti_.clear();
        coperti_.clear();
        spostamentiPrevisti_.clear();
    }
    void descrivi(const QString& cosa)
    {
        if (!inizioScritto_) descrizione_ = cosa;
    }

    int primaDiAggiungere(const QString& p)
    {
        if (coperti_.value(p) & (copreAggiunte | copreTutto)) return err::nessuno;
        Record r;
        r.tipo = Tipo::aggiunta;
        r.percorso = p;
        struct stat st {};
        r.dimensione = stato(p, st) ? qint64(st.st_size) : -1;
        return registra({std::move(r)});
    }
    int primaDiRiscrivere(const QString& p)
    {
        if (coperti_.value(p) & copreTutto) return err::nessuno;
        Record r;
        if (const int e = copiaDi(p, r); e != err::nessuno) return e;
        return registra({std::move(r)});
    }
    int primaDiSpostare(const QString& da, const QString& a)
    {
        if (spostamentoPrevisto(da, a)) return err::nessuno;
        std::vector<Record> rr;
        if (const int e = recordSpostamento(da, a, rr); e != err::nessuno) return e;
        return registra(std::move(rr));
    }
    int primaDiCreareCartella(const QString& p)
    {
        Record r;
        r.tipo = Tipo::cartella;
        r.percorso = p;
        return registra({std::move(r)});
    }
    int primaDiCambiarePermessi(const QString& p)
    {
        if (coperti_.value(p) & (coprePermessi | copreTutto)) return err::nessuno;
        struct stat st {};
        if (!stato(p, st)) return err::nessuno;
        Record r;
        r.tipo = Tipo::permessi;
        r.percorso = p;
        r.permessi = quint32(st.st_mode & 07777);
        return registra({std::move(r)});
    }

    int prevedi(const std::vector<Previsione>& previste)
    {
        std::vector<Record> rr;
        QSet<QString> nuovi;
        for (const Previsione& v : previste) {
            const QString p = risolvi(v.file);
            if (v.tipo == Previsione::Tipo::spostamento) {
                const QString a = risolvi(v.destinazione);
                if (spostamentoPrevisto(p, a)) continue;
                if (const int e = recordSpostamento(p, a, rr); e != err::nessuno) return e;
                continue;
            }
            if (v.tipo == Previsione::Tipo::cancellazioneDaCompletare) {
                Record r;
                r.tipo = Tipo::daCancellare;
                r.percorso = p;
                rr.push_back(std::move(r));
                continue;
            }
            if (nuovi.contains(p)) continue;
            nuovi.insert(p);
            if (v.tipo == Previsione::Tipo::riscrittura) {
                if (coperti_.value(p) & copreTutto) continue;
                Record c;
                if (const int e = copiaDi(p, c); e != err::nessuno) return e;
                rr.push_back(std::move(c));
            } else {
                if (coperti_.value(p) & (copreAggiunte | copreTutto)) continue;
                Record a;
                a.tipo = Tipo::aggiunta;
                a.percorso = p;
                struct stat st {};
                a.dimensione = stato(p, st) ? qint64(st.st_size) : -1;
                rr.push_back(std::move(a));
            }
        }
        return registra(std::move(rr));
    }

    // Puts back what the open change did; it stays open, with nothing recorded.
    QStringList annulla()
    {
        DaSincronizzare sinc;
        // A deletion that goes forward is no part of what a failure takes back.
        std::vector<Record> indietro;
        for (const Record& r : fatti_)
            if (r.tipo != Tipo::daCancellare) indietro.push_back(r);
        const QStringList falliti = rimettiTutti(indietro, sinc);
        sinc.esegui();
        for (const QString& f : sinc.file) daSincronizzare_.file.insert(f);
        for (const QString& c : sinc.cartelle) daSincronizzare_.cartelle.insert(c);
        // Its records go from the journal: put back once, they are not put back again over
        // what comes after.
        if (fd_ >= 0 && falliti.isEmpty()) {
            if (::ftruncate(fd_, off_t(inizio_)) == 0) lunghezza_ = inizio_;
            ::fdatasync(fd_);
        }
        // A file that resisted keeps the journal for the next start, which tries again.
        if (!falliti.isEmpty()) daRiprovare_ = true;
        fatti_.clear();
        coperti_.clear();
        spostamentiPrevisti_.clear();
        inizioScritto_ = false;
        return falliti;
    }

    // The open change is complete. Its files wait in the journal to be synced when `attendi`
    // (a series) says so; else they are synced now and the journal goes.
    int concludi(bool attendi)
    {
        const bool scritto = inizioScritto_;
        fatti_.clear();
        coperti_.clear();
        spostamentiPrevisti_.clear();
        inizioScritto_ = false;
        if (fd_ < 0) return chiudi();
        if (daRiprovare_) {
            // Synced and left in place: the next start puts back what this one could not.
            daSincronizzare_.esegui();
            chiudiFile();
            daSincronizzare_ = {};
            sospeso_ = false;
            return err::permesso_negato;
        }
        if (attendi) {
            if (scritto) {
                // Only a mark for whoever reads the journal: a change is put back whole, with
                // it or without it.
                Record fine;
                fine.tipo = Tipo::fine;
                const QByteArray dati = codificaRecord(cartella_, fine);
                if (scriviTutto(fd_, dati))
                    lunghezza_ += dati.size();
                else if (::ftruncate(fd_, off_t(lunghezza_)) != 0)
                    return erroreDiSistema(errno);  // a cut record would hide the changes after it
            }
            if (!sospeso_) {
                sospeso_ = true;
                daQuando_.start();
            }
            return err::nessuno;
        }
        return chiudi();
    }

    // The files of every concluded change are synced, then the journal goes.
    int chiudi()
    {
        if (fd_ < 0) {
            // Nothing recorded, yet folders may wait for their sync (sincronizzaCartella).
            daSincronizzare_.esegui();
            daSincronizzare_ = {};
            sospeso_ = false;
            return err::nessuno;
        }
        daSincronizzare_.esegui();
        chiudiFile();
        const int tolto = ::unlink(nativo(percorso_).constData());
        sincronizza(cartella_, true);
        daSincronizzare_ = {};
        sospeso_ = false;
        return tolto == 0 ? err::nessuno : err::permesso_negato;
    }

    void sincronizzaAllaFine(const QString& cartella) { daSincronizzare_.cartelle.insert(cartella); }

    qint64 millisecondiInSospeso() const { return sospeso_ ? daQuando_.elapsed() : 0; }

private:
    // The records of a move: the file it replaces, which comes back after it, and the move.
    int recordSpostamento(const QString& da, const QString& a, std::vector<Record>& rr)
    {
        if (esisteVoce(a) && !(coperti_.value(a) & copreTutto)) {
            Record c;
            if (const int e = copiaDi(a, c); e != err::nessuno) return e;
            rr.push_back(std::move(c));
        }
        Record m;
        m.tipo = Tipo::spostamento;
        m.percorso = da;
        m.secondo = a;
        rr.push_back(std::move(m));
        return err::nessuno;
    }
    // A move recorded already in this change and not done since.
    bool spostamentoPrevisto(const QString& da, const QString& a) const
    {
        return spostamentiPrevisti_.contains(da + QLatin1Char('\n') + a) && esisteVoce(da) && !esisteVoce(a);
    }

    int copiaDi(const QString& p, Record& r)
    {
        r.tipo = Tipo::copia;
        r.percorso = p;
        struct stat st {};
        r.presente = stato(p, st) && S_ISREG(st.st_mode);
        if (!r.presente) return err::nessuno;
        r.permessi = quint32(st.st_mode & 07777);
        QFile f(p);
        if (!f.open(QIODevice::ReadOnly)) return err::permesso_negato;
        r.byte = f.readAll();
        return err::nessuno;
    }

    // Writes the records, durably, before anything they announce is done.
    int registra(std::vector<Record> rr)
    {
        if (rr.empty()) return err::nessuno;
        QByteArray dati;
        if (fd_ < 0) {
            if (const int e = apriFile(); e != err::nessuno) return e;
            dati.append(kIntestazione, kLunghezzaIntestazione);
        }
        qint64 inizio = inizio_;
        if (!inizioScritto_) {
            Record b;
            b.tipo = Tipo::inizio;
            b.testo = descrizione_;
            b.daFare = daFare_;
            inizio = lunghezza_ + dati.size();
            dati += codificaRecord(cartella_, b);
        }
        for (const Record& r : rr) dati += codificaRecord(cartella_, r);
        if (!scriviTutto(fd_, dati) || ::fdatasync(fd_) != 0) {
            const int e = erroreDiSistema(errno);
            // A record cut by a full disk is no record (its checksum says so at the start);
            // cut here, it leaves no trace either.
            [[maybe_unused]] const int cut = ::ftruncate(fd_, off_t(lunghezza_));
            if (lunghezza_ == 0) {
                chiudiFile();
                ::unlink(nativo(percorso_).constData());
            }
            return e;
        }
        inizio_ = inizio;
        if (lunghezza_ == 0) sincronizza(cartella_, true);  // the journal's own name
        lunghezza_ += dati.size();
        inizioScritto_ = true;
        for (Record& r : rr) {
            int& c = coperti_[r.percorso];
            switch (r.tipo) {
            case Tipo::aggiunta: c |= copreAggiunte; break;
            case Tipo::copia: c |= copreTutto | copreAggiunte | coprePermessi; break;
            case Tipo::permessi: c |= coprePermessi; break;
            case Tipo::spostamento:
                // What comes to either place afterwards is another file: it is recorded anew.
                coperti_.remove(r.percorso);
                coperti_.remove(r.secondo);
                spostamentiPrevisti_.insert(r.percorso + QLatin1Char('\n') + r.secondo);
                break;
            default: break;
            }
            daSincronizzare_.aggiungi(r);
            fatti_.push_back(std::move(r));
        }
        return err::nessuno;
    }

    int apriFile()
    {
        struct timespec t {};
        ::clock_gettime(CLOCK_REALTIME, &t);
        const quint64 stampo = quint64(t.tv_sec) * 1000000000ull + quint64(t.tv_nsec);
        for (quint64 k = 0; k < 1000; ++k) {
            percorso_ = unisci(cartella_, kPrefisso + QStringLiteral("%1").arg(stampo + k, 16, 16, QLatin1Char('0')));
            fd_ = ::open(nativo(percorso_).constData(), O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC, 0644);
            if (fd_ >= 0) break;
            if (errno != EEXIST) return erroreDiSistema(errno);
        }
        if (fd_ < 0) return err::accesso_percorso;
        lunghezza_ = 0;
        inizio_ = 0;
        return err::nessuno;
    }

    void chiudiFile()
    {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

    QString cartella_;
    Modifica::Modo modo_;
    QString percorso_;
    int fd_ = -1;
    qint64 lunghezza_ = 0;
    QString descrizione_;
    QString daFare_;
    bool inizioScritto_ = false;
    qint64 inizio_ = 0;  // where the open change's records begin
    std::vector<Record> fatti_;
    QHash<QString, int> coperti_;
    QSet<QString> spostamentiPrevisti_;  // "from\nto" of the moves recorded in the open change
    DaSincronizzare daSincronizzare_;
    bool sospeso_ = false;  // holds concluded changes whose files are not synced yet
    bool daRiprovare_ = false;  // a file could not be put back: the journal stays for the start
    QElapsedTimer daQuando_;
};

namespace {

// A series' journal that waits is synced before anything else changes a file.
void chiudiSospeso()
{
    if (statoThread.inSospeso && !statoThread.corrente) {
        statoThread.inSospeso->chiudi();
        statoThread.inSospeso.reset();
    }
}

GiornaleDiModifica* giornaleCorrente()
{
    if (statoThread.silenzio > 0) return nullptr;
    if (!statoThread.corrente) {
        chiudiSospeso();
        return nullptr;
    }
    return statoThread.giornale.get();
}

}  // namespace

// ---- a change ------------------------------------------------------------------------------------------

Modifica::Modifica(const QString& cartella, const QString& cosa, const QString& daFare, Modo modo)
{
    const QString c = QFileInfo(risolvi(cartella)).absoluteFilePath();
    if (modo == Modo::ogniFile && statoThread.corrente && statoThread.giornale &&
        statoThread.giornale->cartella() == c) {
        esterna_ = statoThread.corrente;
        giornale_ = statoThread.giornale;
        return;
    }
    // A series' journal of another folder, or a change of another kind, does not wait for it.
    if (statoThread.inSospeso && (modo != Modo::ogniFile || statoThread.inSospeso->cartella() != c)) chiudiSospeso();
    if (modo == Modo::ogniFile && statoThread.inSospeso) {
        giornale_ = std::move(statoThread.inSospeso);
    } else {
        giornale_ = std::make_shared<GiornaleDiModifica>(c, modo);
    }
    giornale_->inizia(cosa, daFare);
    if (modo == Modo::ogniFile && !statoThread.corrente) {
        statoThread.corrente = this;
        statoThread.giornale = giornale_;
    }
}

Modifica::~Modifica()
{
    if (!chiusa_) concludi();
}

void Modifica::descrivi(const QString& cosa)
{
    if (!esterna_) giornale_->descrivi(cosa);
}

int Modifica::prevedi(const std::vector<Previsione>& previste)
{
    return giornale_->prevedi(previste);
}

QStringList Modifica::annulla()
{
    return giornale_->annulla();
}

int Modifica::concludi()
{
    if (chiusa_) return err::nessuno;
    chiusa_ = true;
    if (esterna_) return err::nessuno;
    if (statoThread.corrente == this) {
        statoThread.corrente = nullptr;
        statoThread.giornale.reset();
    }
    const bool inSerie = statoThread.inSerie && giornale_->modo() == Modo::ogniFile;
    const int e = giornale_->concludi(inSerie);
    if (inSerie && giornale_->inSospeso()) {
        if (giornale_->millisecondiInSospeso() >= statoThread.intervalloSerie) {
            giornale_->chiudi();
        } else {
            statoThread.inSospeso = giornale_;
        }
    }
    giornale_.reset();
    return e;
}

SerieDiModifiche::SerieDiModifiche(int intervalloMs)
{
    statoThread.inSerie = true;
    statoThread.intervalloSerie = intervalloMs;
}

SerieDiModifiche::~SerieDiModifiche()
{
    statoThread.inSerie = false;
    chiudiSospeso();
}

// ---- start-up ----------------------------------------------------------------------------------------

bool fileDiGiornale(const QString& nome)
{
    return nome.startsWith(kPrefisso) && nome.size() > kPrefisso.size();
}

Ripristino ripristinaGiornali(const QString& cartella)
{
    Ripristino esito;
    const QString c = risolvi(cartella);
    QStringList giornali;
    for (const QString& n : QDir(c).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name))
        if (fileDiGiornale(n)) giornali << n;
    // The newest first: a file that two changes touched gets back what it was before both.
    std::vector<std::vector<ModificaInterrotta>> descrizioni;
    for (auto it = giornali.crbegin(); it != giornali.crend(); ++it) {
        const QString p = unisci(c, *it);
        QByteArray dati;
        if (leggiByte(p, dati) != err::nessuno) {
            esito.giornaliIllegibili << p;
            continue;
        }
        std::vector<Record> records;
        if (!decodificaGiornale(c, dati, records)) {
            esito.giornaliIllegibili << p;
            continue;
        }
        DaSincronizzare sinc;
        const QStringList falliti = rimettiTutti(records, sinc);
        sinc.esegui();
        esito.nonRipristinati << falliti;
        std::vector<ModificaInterrotta> questo;
        for (const Record& r : records) {
            if (r.tipo == Tipo::inizio) questo.push_back({r.testo, r.daFare, true});
            // A change that put back any file was not completed.
            else if (r.tipo != Tipo::daCancellare && r.tipo != Tipo::fine && !questo.empty())
                questo.back().completata = false;
        }
        descrizioni.push_back(questo);
        // A journal whose every file is back goes; one with a file that resisted stays, to be
        // tried again at the next start.
        if (falliti.isEmpty()) {
            ::unlink(nativo(p).constData());
            sincronizza(c, true);
        }
    }
    for (auto it = descrizioni.rbegin(); it != descrizioni.rend(); ++it)
        esito.modifiche.insert(esito.modifiche.end(), it->begin(), it->end());
    return esito;
}

// ---- for platform/files ------------------------------------------------------------------------

namespace registro_modifiche {

int primaDiAggiungere(const QString& file)
{
    GiornaleDiModifica* g = giornaleCorrente();
    return g ? g->primaDiAggiungere(file) : err::nessuno;
}

int primaDiRiscrivere(const QString& file)
{
    GiornaleDiModifica* g = giornaleCorrente();
    return g ? g->primaDiRiscrivere(file) : err::nessuno;
}

int primaDiSpostare(const QString& da, const QString& a)
{
    GiornaleDiModifica* g = giornaleCorrente();
    return g ? g->primaDiSpostare(da, a) : err::nessuno;
}

int primaDiCreareCartella(const QString& cartella)
{
    GiornaleDiModifica* g = giornaleCorrente();
    return g ? g->primaDiCreareCartella(cartella) : err::nessuno;
}

int primaDiCambiarePermessi(const QString& file)
{
    GiornaleDiModifica* g = giornaleCorrente();
    return g ? g->primaDiCambiarePermessi(file) : err::nessuno;
}

int sincronizzaCartella(const QString& cartella)
{
    if (GiornaleDiModifica* g = giornaleCorrente()) {
        g->sincronizzaAllaFine(cartella);
        return err::nessuno;
    }
    return sincronizza(cartella, true) ? err::nessuno : erroreDiSistema(errno);
}

int prevedi(const std::vector<Previsione>& previste)
{
    GiornaleDiModifica* g = giornaleCorrente();
    return g ? g->prevedi(previste) : err::nessuno;
}

Silenzio::Silenzio()
{
    ++statoThread.silenzio;
}

Silenzio::~Silenzio()
{
    --statoThread.silenzio;
}

}  // namespace registro_modifiche

}  // namespace velk
