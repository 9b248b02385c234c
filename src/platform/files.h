#pragma once
// Text files and file operations as the program's data formats need them.
//
// Text is Windows-1252; written lines end in CR LF; reading accepts CR LF, CR or LF.
// Names of existing files and folders are looked up without regard to letter case,
// as the original file system did: a file created as "1HB-Sezioni" is found again as
// "1HB-sezioni". Failures carry the error numbers that the program's messages use.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace velk {

// Error numbers of file operations.
namespace err {
constexpr int nessuno = 0;
constexpr int file_non_trovato = 53;       // file not found
constexpr int permesso_negato = 70;        // permission denied, also a read-only file
constexpr int accesso_percorso = 75;       // path/file access error, also "folder exists"
constexpr int percorso_non_trovato = 76;   // path not found
constexpr int disco_pieno = 61;            // no room left on the disk (or the user's quota)
// The file, or a folder on its path, is not there.
constexpr bool mancante(int e)
{
    return e == file_non_trovato || e == percorso_non_trovato;
}
}  // namespace err

// ---- for the platform's own writers ---------------------------------------------------
// The error number above for a system error (errno): a full disk as such, else `altrimenti`.
int erroreDiSistema(int numero, int altrimenti = err::permesso_negato);
// Writes all of `bytes` to `fd`, through interrupted and partial writes.
bool scriviTutto(int fd, const QByteArray& bytes);

// ---- Windows-1252 -------------------------------------------------------------------
QString decodificaCp1252(const QByteArray& bytes);
// Characters that Windows-1252 cannot hold become '?'.
QByteArray codificaCp1252(const QString& text);

// Splits text into lines at CR LF, CR or LF. A final line terminator adds no empty line.
QStringList dividiInRighe(const QString& text);

// ---- received logs -------------------------------------------------------------------------
// A log as a station sent it. Loggers save their files in more than one way: a byte-order
// mark before the text is no part of the log and is dropped; bytes that are valid UTF-8 and
// hold at least one multi-byte sequence are decoded as UTF-8; anything else is Windows-1252,
// as before. What the program writes from such a log is Windows-1252 all the same (a
// character that it cannot hold becomes "?").
QString decodificaLogRicevuto(const QByteArray& bytes);

// ---- names -----------------------------------------------------------------------------
// The existing path that `path` names when letter case is ignored, component by
// component; components that do not exist are kept as given. An exact match wins.
QString risolvi(const QString& path);
bool esisteFile(const QString& path);
// Whether a file is there under the last name of `path` exactly as written (its folders found
// ignoring case, as always): where two files' names differ only in letter case, the one asked
// for, not the other.
bool esisteFileConQuelNome(const QString& path);
bool esisteCartella(const QString& path);
bool esiste(const QString& path);
// Writes a work file that the program makes again whenever it needs it (the work copy of a
// log's records, the cross-check's band files): in place, in one write, without the
// temporary file and the sync to disk that a data file gets. A file that already holds these
// very bytes is left alone: one that this program wrote with them and that nothing touched
// since (its signature, below, says so), or one that a reading shows to hold them. Returns 0
// or an error number.
int scriviFileDiLavoro(const QString& path, const QByteArray& bytes);
int scriviFileDiLavoro(const QString& path, const QStringList& lines);
// A work file's bytes as stretches (start, length) of one buffer, in order: written as they
// lie there, not first copied together.
struct PezziDiByte {
    QByteArray byte;
    std::vector<std::pair<qsizetype, qsizetype>> pezzi;
    qsizetype dimensione() const;
};
int scriviFileDiLavoro(const QString& path, const PezziDiByte& contenuto);
// What the work files cost so far in this process: files written and left alone, the bytes
// written, the time spent.
struct ContoFileDiLavoro {
    qint64 scritti = 0;
    qint64 lasciati = 0;
    qint64 byte = 0;
    qint64 nanosecondi = 0;
};
ContoFileDiLavoro contoFileDiLavoro();
// Cuts a file back to its first `dimensione` bytes (what an append added goes). Returns 0
// or an error number.
int accorciaFile(const QString& path, qint64 dimensione);
// Whether two paths name the same existing folder (letter case and links ignored).
bool stessaCartella(const QString& a, const QString& b);

// ---- text files --------------------------------------------------------------------------
// Reads a whole text file into `lines`. Returns 0 or an error number.
int leggiRighe(const QString& path, QStringList& lines);
// The same for a received log (decodificaLogRicevuto): every step that reads a log the
// stations sent, or the copy of it that the road moves along, reads it through this.
int leggiRigheLogRicevuto(const QString& path, QStringList& lines);
// The same for a file that is read again and again (a check reads the same files for every
// station): a file read lately whose signature (below) vouches that it still holds the bytes
// read then is not read again, and its lines are handed over as they were (shared, not
// copied). Returns 0 or an error number.
int leggiRigheRicordate(const QString& path, QStringList& lines);
// Writes `lines`, each followed by CR LF, through a temporary file in the same folder that
// then replaces the target by a rename; the old file stays intact until the new one is
// complete. The temporary file is named after the target, ".velk~" and six letters or digits
// ("2HB Classifica Mensile 144 marzo 2024.cla.velk~Q3xk9A"). Returns 0 or an error number.
int scriviRighe(const QString& path, const QStringList& lines);
// Appends `lines`, each followed by CR LF, creating the file when missing.
int aggiungiRighe(const QString& path, const QStringList& lines);

// Raw bytes, for copies that must stay byte for byte.
int leggiByte(const QString& path, QByteArray& bytes);
int scriviByte(const QString& path, const QByteArray& bytes);

// ---- a file known without reading it ---------------------------------------------------------
// What the file system says of a file: which file it is, its size and the stamps of its last
// change. Whoever read (or wrote) a file and kept its signature knows, from a later equal
// signature, that the file still holds those bytes, without reading it again, provided the
// signature vouches for itself (`garantisce`).
struct FirmaFile {
    bool esiste = false;
    quint64 dispositivo = 0;
    quint64 inode = 0;
    qint64 dimensione = 0;
    qint64 modificato = 0;  // ns since 1970, contents
    qint64 cambiato = 0;    // ns since 1970, contents or attributes, set by the system alone
    // When it was taken, on the coarse clock that the file system stamps changes with.
    qint64 presa = 0;

    // The same file in the same state (when each was taken aside).
    bool stessoStato(const FirmaFile& altra) const;
    // Whether any later change of the file must show in its signature. A change within the
    // tick of the clock (or the whole second a coarse file system keeps) of the last one,
    // keeping the size, would leave every stamp as it is: so a signature vouches only once
    // its last change is older than the moment it was taken by the stamps' own grain.
    bool garantisce() const;
};
FirmaFile firmaFile(const QString& path);

// ---- file operations -----------------------------------------------------------------------
// Creates one folder; its parent must exist. 75 when it exists already, 76 when the parent
// is missing, 70 when it may not be created.
int creaCartella(const QString& path);
// Copies `from` over `to` (replacing an existing `to` through a temporary file). 53 when
// `from` is missing, 70 when `to` is read-only or cannot be written, 76 for a missing folder.
int copiaFile(const QString& from, const QString& to);
// The same for a protected copy: the copy is read-only before it takes its name, and a
// read-only `to` is replaced too (the caller was told to replace it), so that no moment leaves
// the copy writable.
int copiaFileSolaLettura(const QString& from, const QString& to);
// Deletes one file: 53 when missing, 70 when it cannot be deleted.
int cancellaFile(const QString& path);
// Deletes a work file (scriviFileDiLavoro), which no change of the month's files records.
int cancellaFileDiLavoro(const QString& path);
// Renames a file within the file system; 53 when missing, 58-like clashes give 75.
int rinominaFile(const QString& from, const QString& to);

// A name for a new file in `folder`: `name` itself when no entry of the folder has that name
// in any letter case, else `name` with " (2)", " (3)"... before its last extension. Writing a
// new file through the case-insensitive lookup would replace the entry it finds, which on
// this platform may be another file ("HB9AAA.edi" for "hb9aaa.edi").
QString nomeLibero(const QString& folder, const QString& name);
// Moves `from` into `folder` as `name`, or as a free variant of it (nomeLibero): the copy is
// written first and the source deleted only then; when the source cannot be deleted the copy
// goes again, so that the file stays where it was and nowhere else.
struct Spostamento {
    int errore = err::nessuno;
    bool copiato = false;  // the copy was written: a failure came from deleting the source
    QString destinazione;  // the path of the copy (or of the copy that was attempted)
};
Spostamento spostaFile(const QString& from, const QString& folder, const QString& name);
// Files (not folders) of `folder` whose names match the wildcard `pattern` ("*.edi",
// "*.*", "1hb*.cla"), ignoring case, sorted by name ignoring case. Names only.
QStringList elencaFile(const QString& folder, const QString& pattern = QStringLiteral("*"));
// Whether `folder` holds at least one file matching `pattern`.
bool contieneFile(const QString& folder, const QString& pattern);
// Deletes every file of `folder` matching `pattern`; returns how many were deleted.
// Files that cannot be deleted are left and listed in `failed` when given.
int cancellaFileDaModello(const QString& folder, const QString& pattern,
                          QStringList* failed = nullptr);
// Whether the wildcard `pattern` ('*' and '?') matches `name`, ignoring case.
bool corrispondeModello(const QString& name, const QString& pattern);

// A fresh name for the temporary file of a rewrite of `target`, beside it: what start-up
// recognises and removes when a process ended before it went (temporaneoDiRiscrittura).
QString nomeTemporaneo(const QString& target);
// Whether `nome` (a file name without folder) is the temporary file of a rewrite, which a
// process ended before its rename leaves beside the target.
bool temporaneoDiRiscrittura(const QString& nome);
// Deletes the temporary files of rewrites in `cartella` and every folder below it (links to
// folders are not followed); no other file is touched. Returns the paths deleted.
QStringList cancellaTemporaneiDiRiscrittura(const QString& cartella);

// Read-only attribute: a read-only file refuses writes (error 70) through these functions.
bool solaLettura(const QString& path);
int impostaSolaLettura(const QString& path, bool readOnly);

}  // namespace velk
