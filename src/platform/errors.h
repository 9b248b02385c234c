#pragma once
// Texts of the messages that report failures.

#include <QString>

namespace velk {

// " errore imprevisto numero: " & number & " nella linea : " & line & place & version.
// `luogo` is the text naming the place, e.g. " menu principale Contatta l' autore del software_"
// already joined with what follows it; `versionePuntata` closes the message.
QString messaggioErroreImprevisto(int numero, int linea, const QString& luogo,
                                  const QString& versionePuntata);

// The common form: place text, then " Contatta l' autore del software_" and the version.
QString messaggioErroreImprevistoContatta(int numero, int linea, const QString& luogo,
                                          const QString& versionePuntata);

}  // namespace velk
