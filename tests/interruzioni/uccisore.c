/* The killer: a library preloaded into the program (LD_PRELOAD) that counts its modifying file
 * operations on files under the watched folders and kills the process with SIGKILL just before
 * the Nth one, as a power cut or a crash would stop it there. It can also list them.
 *
 * Set from the environment:
 *   VELK_UCCISORE_CARTELLE  the folders to watch, absolute, separated by ":" (the program folder,
 *                           the annual store)
 *   VELK_UCCISORE_A         N: the process is killed before operation N (unset or 0: never)
 *   VELK_UCCISORE_REGISTRO  a file that receives one line per operation: "N op path", with
 *                           " -> path" for a rename or a link, and "ucciso prima di N" at the kill;
 *                           in a path a backslash is written "\\" and a line break "\n", so that
 *                           a file named with a line break stays on its operation's line
 *   VELK_UCCISORE_SEGNO     a folder outside the watched ones: an operation on a path under it
 *                           counts not, and goes into the list as "- segno path": a test marks
 *                           where a step begins and ends (the scenario's "mkdir" of a folder there)
 *
 * The operations: an open or creat for writing (also creating, truncating, appending), fopen for
 * writing; each write, pwrite, writev, sendfile, copy_file_range into such a file and fwrite into
 * such a stream; ftruncate and truncate; fsync and fdatasync; close and fclose of such a file;
 * rename, link (to or from a watched path), unlink, remove, rmdir, mkdir, chmod, fchmod.
 * The program is single-threaded, so the numbers repeat from run to run as long as the program
 * does the same. An operation that the C library makes inside another (fopen's own open) is not
 * counted again. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <stdarg.h>
#include <stdatomic.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

#define MAX_CARTELLE 8
#define MAX_FD 65536

static char cartelle[MAX_CARTELLE][PATH_MAX];
static int ncartelle = -1;
static char segno[PATH_MAX];
static long uccidi_a = 0;
static int registro = -1;
static atomic_long contatore = 0;
static unsigned char osservato[MAX_FD]; /* descriptor -> a watched file open for writing */
static __thread int dentro = 0;          /* inside an intercepted call: its inner calls count not */

static void togli_barre_finali(char* p)
{
    size_t n = strlen(p);
    while (n > 1 && p[n - 1] == '/') p[--n] = 0;
}

static void prepara(void)
{
    if (ncartelle >= 0) return;
    ncartelle = 0;
    const char* c = getenv("VELK_UCCISORE_CARTELLE");
    if (c) {
        const char* p = c;
        while (*p && ncartelle < MAX_CARTELLE) {
            const char* fine = strchr(p, ':');
            size_t n = fine ? (size_t)(fine - p) : strlen(p);
            if (n > 0 && n < PATH_MAX) {
                memcpy(cartelle[ncartelle], p, n);
                cartelle[ncartelle][n] = 0;
                togli_barre_finali(cartelle[ncartelle]);
                ncartelle++;
            }
            if (!fine) break;
            p = fine + 1;
        }
    }
    const char* s = getenv("VELK_UCCISORE_SEGNO");
    if (s && strlen(s) < PATH_MAX) {
        strcpy(segno, s);
        togli_barre_finali(segno);
    }
    const char* a = getenv("VELK_UCCISORE_A");
    if (a) uccidi_a = atol(a);
    const char* r = getenv("VELK_UCCISORE_REGISTRO");
    if (r) registro = (int)syscall(SYS_openat, AT_FDCWD, r, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
}

/* `p` as an absolute path (not resolved: the program names its files by absolute paths). */
static void assoluto(const char* p, int dirfd, char* out)
{
    if (!p) {
        out[0] = 0;
        return;
    }
    if (p[0] == '/') {
        snprintf(out, PATH_MAX, "%s", p);
        return;
    }
    char base[PATH_MAX];
    base[0] = 0;
    if (dirfd == AT_FDCWD || dirfd < 0) {
        if (!getcwd(base, sizeof base)) base[0] = 0;
    } else {
        char link[64];
        snprintf(link, sizeof link, "/proc/self/fd/%d", dirfd);
        ssize_t n = readlink(link, base, sizeof base - 1);
        base[n > 0 ? n : 0] = 0;
    }
    snprintf(out, PATH_MAX, "%s/%s", base, p);
}

static int sotto(const char* ass, const char* radice)
{
    size_t n = strlen(radice);
    return n > 0 && strncmp(ass, radice, n) == 0 && (ass[n] == '/' || ass[n] == 0);
}

static int osservata(const char* ass)
{
    prepara();
    for (int i = 0; i < ncartelle; i++)
        if (sotto(ass, cartelle[i])) return 1;
    return 0;
}

static void scrivi_registro(const char* riga, size_t n)
{
    if (registro >= 0) syscall(SYS_write, registro, riga, n);
}

static void percorso_di(int fd, char* out)
{
    char link[64];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    ssize_t n = readlink(link, out, PATH_MAX - 1);
    out[n > 0 ? n : 0] = 0;
}

/* `p` as the list writes it (see VELK_UCCISORE_REGISTRO), into `out` of 2 * PATH_MAX bytes. */
static const char* in_riga(const char* p, char* out)
{
    size_t n = 0;
    for (; *p && n + 2 < 2 * PATH_MAX; p++) {
        if (*p == '\\' || *p == '\n') out[n++] = '\\';
        out[n++] = *p == '\n' ? 'n' : *p;
    }
    out[n] = 0;
    return out;
}

/* Before a modifying operation on a watched path: counted, listed, and the process killed when
 * its number has come. */
static void operazione(const char* op, const char* a, const char* b)
{
    prepara();
    long n = atomic_fetch_add(&contatore, 1) + 1;
    char riga[PATH_MAX * 4 + 64], pa[2 * PATH_MAX], pb[2 * PATH_MAX];
    int len = snprintf(riga, sizeof riga, "%ld %s %s%s%s\n", n, op, in_riga(a, pa), b ? " -> " : "",
                       b ? in_riga(b, pb) : "");
    if (len > (int)sizeof riga - 1) len = (int)sizeof riga - 1;
    scrivi_registro(riga, (size_t)len);
    if (uccidi_a > 0 && n == uccidi_a) {
        len = snprintf(riga, sizeof riga, "ucciso prima di %ld\n", n);
        scrivi_registro(riga, (size_t)len);
        syscall(SYS_kill, getpid(), SIGKILL);
        for (;;) pause();
    }
}

/* A mark of the test (a path under VELK_UCCISORE_SEGNO): listed, not counted. True when it is one. */
static int segnato(const char* op, const char* ass)
{
    prepara();
    if (!segno[0] || !sotto(ass, segno)) return 0;
    char riga[PATH_MAX * 2 + 64], p[2 * PATH_MAX];
    int len = snprintf(riga, sizeof riga, "- segno %s %s\n", op, in_riga(ass, p));
    if (len > (int)sizeof riga - 1) len = (int)sizeof riga - 1;
    scrivi_registro(riga, (size_t)len);
    return 1;
}

#define VERA(nome, ritorno, ...)                      \
    static ritorno (*vera_##nome)(__VA_ARGS__) = NULL; \
    if (!vera_##nome) vera_##nome = (ritorno(*)(__VA_ARGS__))dlsym(RTLD_NEXT, #nome)

/* ---- opening ------------------------------------------------------------------------------ */

static int per_scrivere(int flags)
{
    return (flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC | O_APPEND)) != 0;
}

static int apri(int dirfd, const char* path, int flags, mode_t mode)
{
    static int (*vera_openat)(int, const char*, int, ...) = NULL;
    if (!vera_openat) vera_openat = (int (*)(int, const char*, int, ...))dlsym(RTLD_NEXT, "openat");
    int w = 0;
    if (!dentro && per_scrivere(flags)) {
        char ass[PATH_MAX];
        assoluto(path, dirfd, ass);
        w = osservata(ass);
        if (w) operazione("open", ass, NULL);
    }
    dentro++;
    int fd = vera_openat(dirfd, path, flags, mode);
    dentro--;
    if (fd >= 0 && fd < MAX_FD) osservato[fd] = (unsigned char)w;
    return fd;
}

#define MODO(flags)                                       \
    mode_t modo = 0;                                      \
    if ((flags) & (O_CREAT | O_TMPFILE)) {                \
        va_list ap;                                       \
        va_start(ap, flags);                              \
        modo = va_arg(ap, mode_t);                        \
        va_end(ap);                                       \
    }

int open(const char* path, int flags, ...)
{
    MODO(flags);
    return apri(AT_FDCWD, path, flags, modo);
}
int open64(const char* path, int flags, ...)
{
    MODO(flags);
    return apri(AT_FDCWD, path, flags, modo);
}
int __open_2(const char* path, int flags) { return apri(AT_FDCWD, path, flags, 0); }
int __open64_2(const char* path, int flags) { return apri(AT_FDCWD, path, flags, 0); }
int openat(int dirfd, const char* path, int flags, ...)
{
    MODO(flags);
    return apri(dirfd, path, flags, modo);
}
int openat64(int dirfd, const char* path, int flags, ...)
{
    MODO(flags);
    return apri(dirfd, path, flags, modo);
}
int __openat_2(int dirfd, const char* path, int flags) { return apri(dirfd, path, flags, 0); }
int __openat64_2(int dirfd, const char* path, int flags) { return apri(dirfd, path, flags, 0); }
int creat(const char* path, mode_t mode) { return apri(AT_FDCWD, path, O_CREAT | O_WRONLY | O_TRUNC, mode); }
int creat64(const char* path, mode_t mode) { return apri(AT_FDCWD, path, O_CREAT | O_WRONLY | O_TRUNC, mode); }

/* ---- operations on an open file --------------------------------------------------------------- */

static void su_descrittore(const char* op, int fd)
{
    if (dentro || fd < 0 || fd >= MAX_FD || !osservato[fd]) return;
    char p[PATH_MAX];
    percorso_di(fd, p);
    /* A descriptor closed behind the library's back and given again to something else. */
    if (!osservata(p)) {
        osservato[fd] = 0;
        return;
    }
    operazione(op, p, NULL);
}

ssize_t write(int fd, const void* b, size_t n)
{
    VERA(write, ssize_t, int, const void*, size_t);
    su_descrittore("write", fd);
    return vera_write(fd, b, n);
}
ssize_t pwrite(int fd, const void* b, size_t n, off_t o)
{
    VERA(pwrite, ssize_t, int, const void*, size_t, off_t);
    su_descrittore("write", fd);
    return vera_pwrite(fd, b, n, o);
}
ssize_t pwrite64(int fd, const void* b, size_t n, off_t o)
{
    VERA(pwrite64, ssize_t, int, const void*, size_t, off_t);
    su_descrittore("write", fd);
    return vera_pwrite64(fd, b, n, o);
}
ssize_t writev(int fd, const struct iovec* v, int c)
{
    VERA(writev, ssize_t, int, const struct iovec*, int);
    su_descrittore("write", fd);
    return vera_writev(fd, v, c);
}
ssize_t pwritev(int fd, const struct iovec* v, int c, off_t o)
{
    VERA(pwritev, ssize_t, int, const struct iovec*, int, off_t);
    su_descrittore("write", fd);
    return vera_pwritev(fd, v, c, o);
}
ssize_t sendfile(int out, int in, off_t* o, size_t n)
{
    VERA(sendfile, ssize_t, int, int, off_t*, size_t);
    su_descrittore("write", out);
    return vera_sendfile(out, in, o, n);
}
ssize_t sendfile64(int out, int in, off_t* o, size_t n)
{
    VERA(sendfile64, ssize_t, int, int, off_t*, size_t);
    su_descrittore("write", out);
    return vera_sendfile64(out, in, o, n);
}
ssize_t copy_file_range(int in, off_t* oi, int out, off_t* oo, size_t n, unsigned f)
{
    VERA(copy_file_range, ssize_t, int, off_t*, int, off_t*, size_t, unsigned);
    su_descrittore("write", out);
    return vera_copy_file_range(in, oi, out, oo, n, f);
}
int ftruncate(int fd, off_t l)
{
    VERA(ftruncate, int, int, off_t);
    su_descrittore("ftruncate", fd);
    return vera_ftruncate(fd, l);
}
int ftruncate64(int fd, off_t l)
{
    VERA(ftruncate64, int, int, off_t);
    su_descrittore("ftruncate", fd);
    return vera_ftruncate64(fd, l);
}
int fsync(int fd)
{
    VERA(fsync, int, int);
    su_descrittore("fsync", fd);
    return vera_fsync(fd);
}
int fdatasync(int fd)
{
    VERA(fdatasync, int, int);
    su_descrittore("fsync", fd);
    return vera_fdatasync(fd);
}
int fchmod(int fd, mode_t m)
{
    VERA(fchmod, int, int, mode_t);
    su_descrittore("chmod", fd);
    return vera_fchmod(fd, m);
}
int close(int fd)
{
    VERA(close, int, int);
    su_descrittore("close", fd);
    if (fd >= 0 && fd < MAX_FD) osservato[fd] = 0;
    return vera_close(fd);
}

/* ---- operations on paths ---------------------------------------------------------------------- */

/* An operation on `a` (and `b`): counted and listed when one of them is watched. */
static void su_percorsi(const char* op, int da, const char* a, int db, const char* b)
{
    if (dentro) return;
    char pa[PATH_MAX], pb[PATH_MAX];
    assoluto(a, da, pa);
    if (b) assoluto(b, db, pb);
    if (segnato(op, pa) || (b && segnato(op, pb))) return;
    if (osservata(pa) || (b && osservata(pb))) operazione(op, pa, b ? pb : NULL);
}

/* The call itself, whose inner calls count not. */
#define CHIAMA(chiamata)     \
    do {                     \
        dentro++;            \
        int r_ = (chiamata); \
        dentro--;            \
        return r_;           \
    } while (0)

int rename(const char* a, const char* b)
{
    VERA(rename, int, const char*, const char*);
    su_percorsi("rename", AT_FDCWD, a, AT_FDCWD, b);
    CHIAMA(vera_rename(a, b));
}
int renameat(int da, const char* a, int db, const char* b)
{
    VERA(renameat, int, int, const char*, int, const char*);
    su_percorsi("rename", da, a, db, b);
    CHIAMA(vera_renameat(da, a, db, b));
}
int renameat2(int da, const char* a, int db, const char* b, unsigned f)
{
    VERA(renameat2, int, int, const char*, int, const char*, unsigned);
    su_percorsi("rename", da, a, db, b);
    CHIAMA(vera_renameat2(da, a, db, b, f));
}
int link(const char* a, const char* b)
{
    VERA(link, int, const char*, const char*);
    su_percorsi("link", AT_FDCWD, a, AT_FDCWD, b);
    CHIAMA(vera_link(a, b));
}
int linkat(int da, const char* a, int db, const char* b, int f)
{
    VERA(linkat, int, int, const char*, int, const char*, int);
    /* An unnamed file (O_TMPFILE) given its name: the path is its descriptor's. */
    char pa[PATH_MAX];
    if ((f & AT_EMPTY_PATH) && !a[0]) {
        percorso_di(da, pa);
        su_percorsi("link", AT_FDCWD, pa, db, b);
    } else {
        su_percorsi("link", da, a, db, b);
    }
    CHIAMA(vera_linkat(da, a, db, b, f));
}
int unlink(const char* a)
{
    VERA(unlink, int, const char*);
    su_percorsi("unlink", AT_FDCWD, a, 0, NULL);
    CHIAMA(vera_unlink(a));
}
int unlinkat(int d, const char* a, int f)
{
    VERA(unlinkat, int, int, const char*, int);
    su_percorsi((f & AT_REMOVEDIR) ? "rmdir" : "unlink", d, a, 0, NULL);
    CHIAMA(vera_unlinkat(d, a, f));
}
int remove(const char* a)
{
    VERA(remove, int, const char*);
    su_percorsi("unlink", AT_FDCWD, a, 0, NULL);
    CHIAMA(vera_remove(a));
}
int rmdir(const char* a)
{
    VERA(rmdir, int, const char*);
    su_percorsi("rmdir", AT_FDCWD, a, 0, NULL);
    CHIAMA(vera_rmdir(a));
}
int mkdir(const char* a, mode_t m)
{
    VERA(mkdir, int, const char*, mode_t);
    su_percorsi("mkdir", AT_FDCWD, a, 0, NULL);
    CHIAMA(vera_mkdir(a, m));
}
int mkdirat(int d, const char* a, mode_t m)
{
    VERA(mkdirat, int, int, const char*, mode_t);
    su_percorsi("mkdir", d, a, 0, NULL);
    CHIAMA(vera_mkdirat(d, a, m));
}
int chmod(const char* a, mode_t m)
{
    VERA(chmod, int, const char*, mode_t);
    su_percorsi("chmod", AT_FDCWD, a, 0, NULL);
    CHIAMA(vera_chmod(a, m));
}
int fchmodat(int d, const char* a, mode_t m, int f)
{
    VERA(fchmodat, int, int, const char*, mode_t, int);
    su_percorsi("chmod", d, a, 0, NULL);
    CHIAMA(vera_fchmodat(d, a, m, f));
}
int truncate(const char* a, off_t l)
{
    VERA(truncate, int, const char*, off_t);
    su_percorsi("truncate", AT_FDCWD, a, 0, NULL);
    CHIAMA(vera_truncate(a, l));
}
int truncate64(const char* a, off_t l)
{
    VERA(truncate64, int, const char*, off_t);
    su_percorsi("truncate", AT_FDCWD, a, 0, NULL);
    CHIAMA(vera_truncate64(a, l));
}

/* ---- streams ---------------------------------------------------------------------------------- */

#define MAX_FLUSSI 256
static FILE* flussi[MAX_FLUSSI]; /* streams open for writing on a watched file */
static int nflussi = 0;

static int flusso_osservato(FILE* f)
{
    for (int i = 0; i < nflussi; i++)
        if (flussi[i] == f) return 1;
    return 0;
}
static void dimentica_flusso(FILE* f)
{
    for (int i = 0; i < nflussi; i++)
        if (flussi[i] == f) {
            flussi[i] = flussi[--nflussi];
            return;
        }
}

static FILE* apri_flusso(FILE* (*vera)(const char*, const char*), const char* p, const char* m)
{
    int w = 0;
    if (!dentro && m && (strchr(m, 'w') || strchr(m, 'a') || strchr(m, '+'))) {
        char ass[PATH_MAX];
        assoluto(p, AT_FDCWD, ass);
        w = osservata(ass);
        if (w) operazione("fopen", ass, NULL);
    }
    dentro++;
    FILE* f = vera(p, m);
    dentro--;
    if (f && w && nflussi < MAX_FLUSSI) flussi[nflussi++] = f;
    return f;
}
FILE* fopen(const char* p, const char* m)
{
    VERA(fopen, FILE*, const char*, const char*);
    return apri_flusso(vera_fopen, p, m);
}
FILE* fopen64(const char* p, const char* m)
{
    VERA(fopen64, FILE*, const char*, const char*);
    return apri_flusso(vera_fopen64, p, m);
}
size_t fwrite(const void* b, size_t s, size_t n, FILE* f)
{
    VERA(fwrite, size_t, const void*, size_t, size_t, FILE*);
    if (!dentro && flusso_osservato(f)) {
        char p[PATH_MAX];
        percorso_di(fileno(f), p);
        operazione("fwrite", p, NULL);
    }
    return vera_fwrite(b, s, n, f);
}
int fclose(FILE* f)
{
    VERA(fclose, int, FILE*);
    if (!dentro && flusso_osservato(f)) {
        char p[PATH_MAX];
        percorso_di(fileno(f), p);
        operazione("fclose", p, NULL);
        dimentica_flusso(f);
    }
    dentro++;
    int r = vera_fclose(f);
    dentro--;
    return r;
}
