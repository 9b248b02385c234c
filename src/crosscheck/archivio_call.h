#pragma once
// The reference collections that help decide whether a doubtful call or locator is real,
// prepared outside the program and only read here: the call archive beside the program
// and the library of earlier months in the contest folder.
//
// The archive is a plain sequence of records, no header: a signed 16-bit little-endian
// length N, then N bytes of Windows-1252 text whose first 18 characters (call 1-12,
// locator 13-18) are stored with their codes raised by kSpostamentoArchivio. The library is
// a text file, one entry per line: call 1-12, locator 13-18, further data to column 36.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace velk {

struct ListeMese;

// The amount by which the archive's call and locator characters are stored raised; the
// tool that prepares the archive uses the same.
constexpr int kSpostamentoArchivio = 7;
// Call and locator: a record holds at least these characters.
constexpr int kCaratteriVoceArchivio = 18;
// The further characters that the archive view keeps as they are stored.
constexpr int kCaratteriVoceArchivioVista = 22;
// A library line shorter than this is not an entry (it keeps its number, with no entry).
constexpr int kLunghezzaMinimaVoceBiblioteca = 27;

// What the loader keeps of a record: the restored call and locator (the searches), or
// those followed by the next four characters as stored (the archive view).
enum class FormaVoceArchivio { Ricerca, Vista };

struct LetturaArchivio {
    int errore = 0;    // 0, or the number of the file error (53: the file is missing)
    QString difetto;   // not empty when the file is damaged: which record, and what is wrong
    QStringList voci;  // the restored entries in file order; empty unless all went well
    bool riuscita() const { return errore == 0 && difetto.isEmpty(); }
};

// The entries of an archive's bytes. A negative length, a record shorter than call and
// locator, a record or a length cut off by the end of the file, or a character stored
// below the shift make the whole archive damaged: nothing is kept.
LetturaArchivio decodificaArchivio(const QByteArray& dati, FormaVoceArchivio forma);
LetturaArchivio leggiArchivioCall(const QString& percorso, FormaVoceArchivio forma);

// The archive's entries in the order the unique-call check's filter looks them up: by their
// call without outer blanks (columns 1-12), then their locator (columns 13-18). Made once for
// the archive the program holds.
class IndiceArchivio {
public:
    explicit IndiceArchivio(const QStringList& voci);
    // Whether some entry has this call (without outer blanks) with this locator.
    bool contiene(QStringView call, QStringView locatore) const;
    // The entries (their places, in file order) whose call without trailing blanks is `call`.
    std::vector<int> conCall(QStringView call) const;

private:
    QStringList voci_;
    std::vector<int> ordine_;        // by call without outer blanks, then locator
    std::vector<int> perCallFinale_;  // by call without trailing blanks, then place
};
std::shared_ptr<const IndiceArchivio> indiceArchivio(const QStringList& archivio);

// Reads the library of earlier months into `liste` (libreria_estera and its copy, call_esteri,
// locatori_esteri, one entry per line of the file, empty for a line that is no entry; the
// counts and the loaded flags). Returns 0, or the file error; on an error `liste` keeps
// what it held.
int carica_biblioteca_estera(ListeMese& liste, const QString& percorso);
// The same from the file's lines, already read.
void riempiBibliotecaEstera(ListeMese& liste, const QStringList& righe);

}  // namespace velk
