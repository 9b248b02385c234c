#pragma once
// The program killed in the middle of a step, as a crash or a power cut stops it: the killer
// (tests/interruzioni/uccisore.c, preloaded into a process of the program) counts the modifying
// file operations under the folders it watches, kills the process (SIGKILL) just before the
// Nth, and lists them. A run never killed lists the operations of a step; a run killed before
// each of them in turn, then the program started again, shows what the step leaves when it is
// cut there.

#include <QByteArray>
#include <QMap>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <vector>

namespace velk::test {

// The killer's library.
QString libreriaUccisore();

struct Uccisione {
    QStringList cartelle;  // the folders watched (absolute)
    long prima = 0;        // killed before this operation; 0: never
    QString registro;      // the list of the operations goes there; empty: no list
    QString segni;         // a folder (outside those watched) whose entries mark the steps
};

// `env` with the killer preloaded as `u` says. A sanitized program is told to accept a
// library before its run-time.
QProcessEnvironment conUccisore(QProcessEnvironment env, const Uccisione& u);

// One modifying file operation, as the killer lists it.
struct OperazioneFile {
    long numero = 0;
    QString op;        // open, write, close, fsync, rename, link, unlink, mkdir, rmdir, ...
    QString percorso;  // absolute
    QString verso;     // where a rename or a link goes
    // "write Trofeo_VELK/2HB/2HB libreria.txt", the paths relative to `radice`.
    QString descrizione(const QString& radice = {}) const;
    // The same operation on the same file in another run: the six random characters of a
    // rewrite's temporary file (".velk~Q3xk9A") and the folder `radice` of either run left out.
    bool stessa(const OperazioneFile& altra, const QString& radice, const QString& radiceAltra) const;
};

struct RegistroOperazioni {
    std::vector<OperazioneFile> operazioni;
    // The marks in order: the name of the entry made under the folder of the marks, and the
    // number of the last operation before it.
    std::vector<std::pair<QString, long>> segni;
    long uccisoPrima = 0;  // 0: the process was not killed

    // The operations after the first mark `da` and before the first mark `a` after it.
    std::vector<OperazioneFile> tra(const QString& da, const QString& a) const;
    const OperazioneFile* numero(long n) const;
};
RegistroOperazioni leggiRegistro(const QString& percorso);

// ---- what a run left --------------------------------------------------------------------------

// Every file under a program folder with its bytes, by its path relative to the folder; left
// out are what may stand there after any run: the temporary file of a rewrite (".velk~" and six
// letters), the lock "velk.lock", the spare copies of a ranking (".cla_scorta", ".org") and the
// bonus window's scratch list of a station's squares (" squares temp.txt"), which nothing reads.
using Contenuto = QMap<QString, QByteArray>;
Contenuto contenuto(const QString& cartella);
bool fileIgnorato(const QString& relativo);

// What differs from `atteso` in `trovato`, a line for each of the first `quanti` files: a file
// missing, one more, or one whose bytes differ (its lines, and where it differs first).
QStringList differenze(const Contenuto& atteso, const Contenuto& trovato, int quanti = 6);

}  // namespace velk::test
