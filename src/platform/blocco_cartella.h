#pragma once
// A folder that one program at a time may work in: the holder keeps a lock file in it
// ("velk.lock") as long as it works there. A lock left behind by a process that no longer
// runs (a program killed, a machine switched off) is taken over.

#include <QString>
#include <memory>

class QLockFile;

namespace velk {

// Whether a new file can be written in `cartella`: a few bytes go into a file of its own
// there, synced and closed, and the file is removed at once. 0, or the error number: 76 for
// a folder that is missing, 61 for a full disk (where an empty file can still be made),
// 70 for a folder that may not be written.
int provaScritturaCartella(const QString& cartella);
bool cartellaScrivibile(const QString& cartella);

class BloccoCartella {
public:
    enum class Esito {
        preso,         // the lock is ours until rilascia() or the end of this object
        inUso,         // another running program holds it
        nonScrivibile  // the lock file cannot be written in the folder
    };
    // `scadenzaMs`: a lock older than this counts as left behind even when its process still
    // seems to run (0: only the end of its process frees it).
    explicit BloccoCartella(const QString& cartella, int scadenzaMs = 0);
    ~BloccoCartella();
    BloccoCartella(const BloccoCartella&) = delete;
    BloccoCartella& operator=(const BloccoCartella&) = delete;

    // Takes the lock, waiting at most `attesaMs` for another holder to let it go. A lock file
    // that names no process is waited for in any case, a few seconds at most (below).
    Esito prendi(int attesaMs = 0);
    void rilascia();
    // The lock file's path.
    QString percorso() const { return percorso_; }

private:
    // Removes a lock file that names no process and is older than kScadenzaBloccoVuotoMs.
    void togliBloccoVuoto();

    QString percorso_;
    std::unique_ptr<QLockFile> lock_;
};

inline const QString kNomeFileBlocco = QStringLiteral("velk.lock");
// A program writes its process id into its lock file the moment it creates it: a lock file
// still empty (or holding no id) after this long belongs to a program killed in between, and
// is taken over.
constexpr int kScadenzaBloccoVuotoMs = 5000;

}  // namespace velk
