#pragma once
// The steps after the insertion, on a month whose category files were damaged: the files
// that the insertion and the contest manager leave in the category folders are cut, edited
// by hand, copied twice, emptied, replaced by a folder or made read-only; then the program,
// started again, is driven through the cross-check of a few stations, the bonus, the overall
// and section rankings, the workbooks, the annual copy and rankings, the statistics and the
// absent stations, with the dialogs answered from a seed. Afterwards every file under the
// program folder and the annual store is either as it was or whole.

#include <QByteArray>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <vector>

#include "caso.h"
#include "casuale.h"

namespace velk::fuzz {

// What is done to a category file, beyond the mutations of a log.
enum class Danno {
    mutazione,             // one of the log mutations (`Mutazione`)
    rigaTagliata,          // a line cut at a column
    rigaCortaLunga,        // a line one character shorter or longer (a ranking line of 121 or 123)
    fileMancante,          // the file deleted
    fileVuoto,             // the file emptied
    punteggioNonNumerico,  // a digit of a line replaced by a letter or a sign
    stazioneDoppia,        // a line (a station) twice
    cartella,              // the file replaced by a folder of the same name
    solaLettura,           // the file made read-only
};
inline constexpr int kNumeroDanni = int(Danno::solaLettura) + 1;
QString nomeDanno(Danno d);

// One damage done: the file (relative to the program folder) and what was done to it
// ("riga_tagliata", or the mutation's name).
struct FileDanneggiato {
    QString file;
    QString danno;
};

// The damage of a category file's bytes `b` (a ranking when `classifica`), from `caso`.
// `d` is neither fileMancante, nor cartella, nor solaLettura, which act on the file itself.
// For a mutation, `usata` receives which one.
QByteArray danneggia(const QByteArray& b, Danno d, bool classifica, generatore::Casuale& caso,
                     Mutazione* usata = nullptr);

// Damages one to four files of the category folders of the case's contest folder (their
// section folders too), each once or twice. Nothing when the insertion left no category file.
std::vector<FileDanneggiato> danneggiaCategorie(const Caso& c, generatore::Casuale& caso);

// Every file and folder under the program folder and the annual store, with its bytes.
struct Istantanea {
    QMap<QString, QByteArray> file;  // absolute path -> bytes
    QSet<QString> soloLettura;
    QSet<QString> cartelle;
};
Istantanea fotografa(const Caso& c);

// What the steps left that they should not: a temporary file of a rewrite, a file written
// half, a read-only file changed. One line each, the path relative to the case's folder.
QStringList fileNonInteri(const Caso& c, const Istantanea& prima, const Istantanea& dopo);

// What the run of the steps after the insertion did.
struct EsitoDopo {
    bool eseguito = false;
    std::vector<FileDanneggiato> danni;
    QStringList passi;     // the steps taken, by name
    QStringList messaggi;  // the messages shown, their first line
    QStringList difetti;   // files not whole, rankings rewritten askew: findings
    // The messages of the handlers of unexpected errors: a refusal that names a line of the
    // program and an error number, not the file.
    QStringList imprevisti;
    int dialoghi = 0;
    QString erroreCopione;
    QStringList traccia;
};

// Damages the category files and takes the steps after the insertion, in one start of the
// program on the case's folder as the road left it.
EsitoDopo percorriDopo(const Caso& c);

}  // namespace velk::fuzz
