#pragma once
// The journal of a change that writes several files of the month one after the other: the
// reading and insertion of one log, the deletion of a log from the month, the bonus save of a
// ranking. A program stopped in the middle of such a change (killed, crashed, the power gone)
// would leave the month half changed, and every later step would take the half for the whole.
// So, before a file of the change is first touched, the journal records how to put it back
// (the size of a file to be appended to, the bytes of a file to be rewritten, cut or deleted,
// the old place of a file to be moved) and makes that record durable; once the change is
// complete, its files are synced to disk and only then does the journal go. The next start
// finds a journal left behind and puts every file back as it was before the change
// (ripristinaGiornali), before anything reads the month.
//
// While a change is open on a thread, the file functions of platform/files.h record every file
// in its journal before they first change it: nothing a change writes can escape it. Work files
// that the program makes again whenever it needs them are not recorded. A change that knows
// beforehand which files it will touch says so (prevedi): they are then recorded in one durable
// write instead of one each.
//
// The journals lie in the program folder, one file per change, named "velk.giornale." and a
// stamp of the time it was begun.

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace velk {

// What a change is about to do to a file.
struct Previsione {
    enum class Tipo {
        aggiunta,     // lines appended (or the file created)
        riscrittura,  // rewritten, cut, copied over or deleted
        spostamento,  // moved (renamed) to `destinazione`
        // Deleted, and deleted all the same by the next start if the change is stopped before:
        // a change made only of these goes forward, not back (the deletion of files whose
        // work another step has finished and made safe elsewhere).
        cancellazioneDaCompletare,
    };
    Tipo tipo = Tipo::aggiunta;
    QString file;
    QString destinazione;
};

class GiornaleDiModifica;

class Modifica {
public:
    enum class Modo {
        // Every file that the file functions change on this thread while the change is open
        // is recorded first.
        ogniFile,
        // Only what the change says beforehand (prevedi) is recorded: for a change that stays
        // open while the user works in a window, whose other writes belong to no change.
        soloPrevisti,
    };
    // Opens a change whose journal lies in `cartella` (the program folder). After an
    // interruption the manager is told what was being done (`cosa`) and what to do now
    // (`daFare`). A change opened while another is open on this thread (in the mode ogniFile)
    // is part of that one: the outer change decides the end of both.
    Modifica(const QString& cartella, const QString& cosa, const QString& daFare, Modo modo = Modo::ogniFile);
    // A change left without a word on its end keeps what it wrote, as concludi() does.
    ~Modifica();
    Modifica(const Modifica&) = delete;
    Modifica& operator=(const Modifica&) = delete;

    // A better description, once the change knows what it is about (the log's name).
    void descrivi(const QString& cosa);
    // Records what the change is about to do to these files, in one durable write. 0 or an
    // error number (then nothing may be written).
    int prevedi(const std::vector<Previsione>& previste);
    // Puts every file that the change (the outermost one) touched so far back as it was
    // before; returns the files that could not be put back. The change stays open. When a file
    // could not be put back, the change's end leaves its journal for the next start, which
    // tries again.
    QStringList annulla();
    // The change is complete: its files are synced to disk and its journal goes (within a
    // SerieDiModifiche, at the latest when the series ends). 0 or an error number.
    int concludi();

private:
    std::shared_ptr<GiornaleDiModifica> giornale_;
    Modifica* esterna_ = nullptr;  // the change this one is part of
    bool chiusa_ = false;
};

// Changes in a row on one thread (an automatic run that reads and inserts log after log) that
// may share the syncing of their files: while a series lives, a concluded change leaves its
// journal in place, and the changes that follow record into the same journal; their files are
// synced and the journal removed every `intervalloMs`, when a file is changed outside any
// change, and when the series ends. A program stopped meanwhile puts back every change since
// the last syncing, the complete ones too: each is whole either way.
class SerieDiModifiche {
public:
    explicit SerieDiModifiche(int intervalloMs = 1000);
    ~SerieDiModifiche();
    SerieDiModifiche(const SerieDiModifiche&) = delete;
    SerieDiModifiche& operator=(const SerieDiModifiche&) = delete;
};

// A change put back: what was being done, and what the manager does now.
struct ModificaInterrotta {
    QString cosa;
    QString daFare;
    bool completata = false;  // finished by the start (its deletions), not put back
    bool operator==(const ModificaInterrotta&) const = default;
};
// What the start found of changes that did not end.
struct Ripristino {
    std::vector<ModificaInterrotta> modifiche;  // the changes put back, oldest first
    QStringList nonRipristinati;   // files that could not be put back as they were
    QStringList giornaliIllegibili;  // journals that are no journal of this program: left alone
};
// Puts back every change whose journal lies in `cartella`, the newest first, and removes the
// journals. Nothing found: an empty answer.
Ripristino ripristinaGiornali(const QString& cartella);

// Whether `nome` (a file name without folder) is a journal's.
bool fileDiGiornale(const QString& nome);

// ---- for platform/files, and for code deep inside a change -------------------------------------------
// Called by the file functions with the resolved path, before they change a file: the open
// change of this thread, if any, records the file first. 0, or the error number of a record
// that could not be made durable: the file must then not be changed.
namespace registro_modifiche {
int primaDiAggiungere(const QString& file);
int primaDiRiscrivere(const QString& file);
int primaDiSpostare(const QString& da, const QString& a);
int primaDiCreareCartella(const QString& cartella);
int primaDiCambiarePermessi(const QString& file);
// What the open change of this thread, if any, is about to do, said by code that does not
// hold the change (Modifica::prevedi). 0 or an error number.
int prevedi(const std::vector<Previsione>& previste);
// Makes what was done to the names of `cartella` (a file created, renamed or deleted) survive
// a power cut: within an open change, with the change's other folders before its journal goes;
// else at once. 0 or an error number.
int sincronizzaCartella(const QString& cartella);
// While one lives, the file functions record nothing: a function that has recorded its whole
// operation (a move made of a copy and a deletion) calls others.
class Silenzio {
public:
    Silenzio();
    ~Silenzio();
    Silenzio(const Silenzio&) = delete;
    Silenzio& operator=(const Silenzio&) = delete;
};
}  // namespace registro_modifiche

}  // namespace velk
