#pragma once
// What the workbook builds share when they end: the time they took; and when they end early,
// the name of the copy they keep of a half-built workbook (a prefix and the time of day, ":" made "_") and the messages that
// tell why, by the error number and the step of the build where it failed.
//
// A failure ends the build, never the program: where the original ended the program after
// its message, the build keeps what it made and the messages leave out the end.

#include <QString>
#include <QStringList>
#include <optional>

#include "platform/spreadsheet/spreadsheet.h"

namespace velk {

// A file that a build could not read or write, with the platform's error number: it ends the
// build, and its messages name the file.
struct ErroreFile {
    int numero;
    QString percorso;
};

// The time of day as a file name takes it: "14:05:33" gives "14_05_33".
QString oraPerNome();
// The half-built workbook saved in the folder `dove` as `prefisso` and the time of day;
// the name it got, or empty when there is no workbook or the save failed.
QString salvaCartellaInterrotta(xl::Workbook cartella, const QString& dove, const QString& prefisso);
// The status line of a build that has ended: how long it took, `secondi` in `formato`.
QString testoDurata(double secondi, const QString& formato = QStringLiteral("0.00"));

// " FILE NON SALVATO. " and its causes: the spreadsheet refused an operation or a save.
QString messaggioNonSalvato(int riga, int numero);
// The same without the step, for the builds whose failure message names it apart.
QString messaggioNonSalvato();
// Why the build stopped, for the failures that name their cause (a file in use or
// protected, the spreadsheet gone or missing, a sheet or an object that does not exist);
// none for the others. `file`: the file that failed.
std::optional<QString> motivoFallimento(int numero, int riga, const QString& file);
// " errore numero: ..." of an unexpected failure.
QString messaggioErroreImprevisto(int numero, int riga, const QString& versione);
// " ERRORE. " and the step of a build left unfinished.
QString messaggioNonTerminato(int riga, int numero);
// The workbook closed without saving and the spreadsheet the build started ended, whatever
// is left of them; the three handles let go.
void chiudiFoglioCalcolo(xl::Application& app, xl::Workbook& cartella, xl::Worksheet& foglio);

// Where the half-built workbook went (empty name: it could not be saved).
QString doveSalvata(const QString& cartella, const QString& salvato);
// The one message of a build stopped by a full disk at step `riga`: the unexpected-error text
// of `numero`, the file `file` that could not be written and why, the step left unfinished,
// and where the half-built workbook went.
QString messaggioDiscoPieno(int numero, int riga, const QString& versione, const QString& file, int erroreFile,
                            const QString& cartella, const QString& salvato);

}  // namespace velk
