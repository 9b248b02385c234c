#pragma once
// Texts of the messages that report failures.

#include <QString>
#include <QStringList>

namespace velk {

// " errore imprevisto numero: " & number & " nella linea : " & line & place & version.
// `luogo` is the text naming the place, e.g. " menu principale Contatta l' autore del software_"
// already joined with what follows it; `versionePuntata` closes the message.
QString messaggioErroreImprevisto(int numero, int linea, const QString& luogo,
                                  const QString& versionePuntata);

// The common form: place text, then " Contatta l' autore del software_" and the version.
QString messaggioErroreImprevistoContatta(int numero, int linea, const QString& luogo,
                                          const QString& versionePuntata);

// A failure that came from a file names the file, so that the user can act on it: `messaggio`
// and, on a line of its own, " " & `percorso`. The message alone when no file is known.
QString conFile(const QString& messaggio, const QString& percorso);
// The file that a failed copy from `da` to `a` names: the source when it cannot be read,
// else the copy.
QString fileDellaCopia(const QString& da, const QString& a);

// What a file error number means, in the words of the messages.
QString descrizioneErrore(int numero);
// The line that names a file that could not be written and why, so that a full disk is named
// as such: " File: " & path & " (" & its meaning & ")".
QString rigaFileFallito(const QString& percorso, int numero);
// `messaggio` and, on a line of its own, that line; the message alone when no file failed
// (`numero` 0 or no file known). A number that is no file error (a spreadsheet's, a
// computation's) names the file alone: its meaning is the message's.
QString conFileFallito(const QString& messaggio, const QString& percorso, int numero);

// A file operation that failed, named with its file or folder so that the user can act:
// " Non è stato possibile " & what & ":" CR " " & path CR " (errore " & number & ": " &
// its meaning & ")".
QString messaggioOperazioneFile(const QString& azione, const QString& percorso, int numero);

// A step that had to delete its sources and could not delete some of them says which, so
// that they are not taken for files still to be processed.
QString messaggioFileNonCancellati(const QString& cartella, const QStringList& nomi);

}  // namespace velk
