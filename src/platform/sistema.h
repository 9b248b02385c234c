#pragma once
// What the original read from the operating system and from the installed office
// programs: the product name of the system, the spreadsheet program's version and
// processes, and the presence of the office libraries that the exports use.
//
// The spreadsheet engine of this program runs inside the process, so there is never a
// separate spreadsheet process to find or to end, and its version is always 16.

#include <QString>
#include <QStringList>

namespace velk {

// The product name of the operating system: PRETTY_NAME of os-release (NAME when it has
// none), empty when the file cannot be read.
QString nomeProdottoSistema(const QString& osRelease = QStringLiteral("/etc/os-release"));

// The spreadsheet program as its application object reports itself.
struct InfoFoglioCalcolo {
    bool disponibile = false;
    QString versione;  // "16.0"
    int build = 0;
};
InfoFoglioCalcolo infoFoglioCalcolo();

// Whether a running spreadsheet instance can be attached to; never starts one.
bool IsExcelRunning();
// Names of the running spreadsheet processes (none: the engine is in-process).
QStringList processiFoglioCalcolo();
// Ends the running spreadsheet processes; returns how many were ended (none).
int chiudiProcessiFoglioCalcolo();
// Whether one of the process names is the spreadsheet's: "excel.exe" or "Microsoft Excel",
// letter case and blanks around the name ignored.
bool processoFoglioCalcoloTrovato(const QStringList& nomiProcessi);

// The office shared library and the word-processor component that the exports relied
// on: our engine provides both (workbooks and PDF for every band).
bool libreriaUfficioPresente();
bool componenteTestoPresente();

}  // namespace velk
