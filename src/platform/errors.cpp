/*
 * Builds the Italian texts of failure messages by concatenation, using a single CR as the line
 * break that the dialog layer turns into a new line. File error numbers map to fixed descriptions.
 * conFileFallito decides whether the file line carries that description or only the path.
 * fileDellaCopia picks which path a failed copy names by testing whether the source can be read.
 */
#include "platform/errors.h"

#include <QFileInfo>

#include "platform/files.h"

namespace velk {

QString messaggioErroreImprevisto(int numero, int linea, const QString& luogo,
                                  const QString& versionePuntata)
{
    return QStringLiteral(" errore imprevisto numero: ") + QString::number(numero) +
           QStringLiteral(" nella linea : ") + QString::number(linea) + luogo + versionePuntata;
}

QString messaggioErroreImprevistoContatta(int numero, int linea, const QString& luogo,
                                          const QString& versionePuntata)
{
    return messaggioErroreImprevisto(numero, linea,
                                     luogo + QStringLiteral(" Contatta l' autore del software_"),
                                     versionePuntata);
}

QString conFile(const QString& messaggio, const QString& percorso)
{
    return percorso.isEmpty() ? messaggio : messaggio + QStringLiteral("\r ") + percorso;
}

QString fileDellaCopia(const QString& da, const QString& a)
{
    // The source goes through risolvi, so a name that differs only in letter case still counts as
    // readable; a missing or unreadable source is the one named.
    const QFileInfo sorgente(risolvi(da));
    return sorgente.isFile() && sorgente.isReadable() ? a : da;
}

QString descrizioneErrore(int numero)
{
    switch (numero) {
    case err::file_non_trovato: return QStringLiteral("file non trovato");
    case err::permesso_negato: return QStringLiteral("permesso negato o file di sola lettura");
    case err::accesso_percorso: return QStringLiteral("accesso al percorso non riuscito");
    case err::percorso_non_trovato: return QStringLiteral("percorso non trovato");
    case err::disco_pieno: return QStringLiteral("disco pieno");
    // Any other number, zero included, gets the generic disk-access text.
    default: return QStringLiteral("errore di accesso al disco");
    }
}

QString rigaFileFallito(const QString& percorso, int numero)
{
    return QStringLiteral(" File: ") + percorso + QStringLiteral(" (") + descrizioneErrore(numero) + QLatin1Char(')');
}

QString conFileFallito(const QString& messaggio, const QString& percorso, int numero)
{
    if (numero == err::nessuno || percorso.isEmpty()) return messaggio;
    // Example: disco_pieno on "/x/a.log" appends CR " File: /x/a.log (disco pieno)", while a
    // number outside the five file errors appends CR " File: /x/a.log" only.
    const bool diFile = numero == err::file_non_trovato || numero == err::permesso_negato ||
                        numero == err::accesso_percorso || numero == err::percorso_non_trovato ||
                        numero == err::disco_pieno;
    return messaggio + QLatin1Char('\r') +
           (diFile ? rigaFileFallito(percorso, numero) : QStringLiteral(" File: ") + percorso);
}

QString messaggioOperazioneFile(const QString& azione, const QString& percorso, int numero)
{
    return QStringLiteral(" Non è stato possibile ") + azione + QStringLiteral(":\r ") + percorso +
           QStringLiteral("\r (errore ") + QString::number(numero) + QStringLiteral(": ") + descrizioneErrore(numero) +
           QStringLiteral(")");
}

QString messaggioFileNonCancellati(const QString& cartella, const QStringList& nomi)
{
    return QStringLiteral(" Attenzione: questi file sono stati elaborati ma non è stato possibile cancellarli") +
           QStringLiteral("\r dalla cartella ") + cartella + QStringLiteral(" :\r     ") +
           nomi.join(QStringLiteral("\r     ")) +
           QStringLiteral("\r Controlla i permessi della cartella e cancellali a mano, perché non siano elaborati di nuovo.");
}

}  // namespace velk
