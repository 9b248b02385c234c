#pragma once
// Where the program keeps its data.

#include <QString>
#include <QStringList>

namespace velk {

// The program folder: first command-line argument, else $VELK_HOME, else ~/VELK.
// `args` are the arguments after the program name. Returned without a trailing
// separator, except for the root "/".
QString cartellaProgrammaDa(const QStringList& args);

// Folder that holds the annual stores "VELK <year> anno": $VELK_ANNUAL_ROOT, else the
// home folder.
QString radiceArchivioAnnuale();

// The annual store of a year: "<root>/VELK <year> anno".
QString cartellaAnnuale(const QString& anno);

// Joins a folder and a name with one separator.
QString unisci(const QString& cartella, const QString& nome);

}  // namespace velk
