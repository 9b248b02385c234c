/*
 * Builds the texts and the clean-up of a workbook build that has stopped or ended: the time of day
 * made fit for a file name, the save of a half-built workbook under a prefix and that time, the
 * duration line, and the failure messages chosen by error number and build step. Each message is a
 * list of lines joined with a carriage return. motivoFallimento gives a named cause or none, and
 * messaggioDiscoPieno chains the unexpected-error text, the failed file's text from
 * conFileFallito, the unfinished step and where the workbook went. chiudiFoglioCalcolo comes last
 * and lets go of all three handles whatever happened before.
 */
#include "workbooks/fallimenti_cartella.h"

#include "contest/vb.h"
#include "platform/clock.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/spreadsheet/spreadsheet.h"

namespace velk {

namespace {

// Lines are joined with a lone '\r' and no '\n': {"a", "b"} gives "a\rb".
QString unisciRighe(const QStringList& righe)
{
    return righe.join(QLatin1Char('\r'));
}

// The head of " FILE NON SALVATO. " and its first causes, which every build names alike.
QStringList causeNonSalvato()
{
    return {QStringLiteral(" FILE NON SALVATO. "), QStringLiteral(" Possibili cause : "),
            QStringLiteral(" 1) il file è aperto da un alto programma."),
            QStringLiteral(" 2) c'è un' altra istanza di excel aperta. Controlla nel "),
            QStringLiteral("    'task manager', chiudi eventuali istanze aperte. Esci e ripeti.")};
}

}  // namespace

QString oraPerNome()
{
    // ':' cannot stand in a Windows file name, so each one becomes '_'.
    QString ora = oraTesto();
    ora.replace(QLatin1Char(':'), QLatin1Char('_'));
    return ora;
}

QString salvaCartellaInterrotta(xl::Workbook cartella, const QString& dove, const QString& prefisso)
{
    // The name is built before the try; what is returned is the workbook's own name as the
    // spreadsheet reports it after the save, not `nome`.
    const QString nome = prefisso + oraPerNome();
    try {
        // A missing workbook gives the same empty result as a failed save, so callers test only
        // for an empty name.
        if (cartella.isNothing()) return QString();
        cartella.saveAs(unisci(dove, nome));
        return cartella.name();
    } catch (const xl::SpreadsheetError&) {
        // Any spreadsheet error here is swallowed; doveSalvata turns the empty name into "could
        // not be saved".
        return QString();
    }
}

QString testoDurata(double secondi, const QString& formato)
{
    return QStringLiteral(" Elaborazione Effettuata in  ") + Format(secondi, formato) + QStringLiteral("  secondi");
}

QString messaggioNonSalvato(int riga, int numero)
{
    // Causes 3 and 4 are appended to the shared head; the step and the error number are added to
    // the end of the fourth line's text.
    return unisciRighe(causeNonSalvato() << QStringLiteral(" 3) controlla che sia installata una stampante.   riga ")
                                         << QStringLiteral(" 4) probabile che il foglio excel in cui scrivere non esiste.") +
                                                QString::number(riga) + QStringLiteral(" errore ") + QString::number(numero));
}

QString messaggioNonSalvato()
{
    // The same head with only the third cause, and no step or number.
    return unisciRighe(causeNonSalvato() << QStringLiteral(" 3) controlla che sia installata una stampante."));
}

std::optional<QString> motivoFallimento(int numero, int riga, const QString& file)
{
    // The tests run in order and the first match wins.
    const QString r = QString::number(riga);
    if (numero == err::permesso_negato)
        return unisciRighe({QStringLiteral(" Accesso negato al file. ( il file è aperto da altro prog.)"),
                            QStringLiteral(" Chiudi il programma che impegna il file :") + file,
                            QStringLiteral(" Errore 70 ") + QStringLiteral(" riga ") + r});
    if (numero == xl::errors::applicationGone)
        return unisciRighe({QStringLiteral(" Probabilmente excel è stato chiuso e non è "),
                            QStringLiteral(" possibile prelevare informazioni.  err 462 ") + QStringLiteral("riga ") + r});
    if (numero == xl::errors::subscriptOutOfRange)
        return unisciRighe({QStringLiteral(" Probabilmente ci sono delle istanze aperte di excel"),
                            QStringLiteral(" oppure il programma fa riferimento a un foglio che non esiste."),
                            QStringLiteral(" Accertati che excel all' avvio abbia tre fogli di default."),
                            QStringLiteral(" errore numero 9  riga ") + r});
    // This step gets its own text only because it is tested before the general objectNotSet case
    // below; swapping the two would hide it.
    if (numero == xl::errors::objectNotSet && riga == 29)
        return unisciRighe({QStringLiteral(" Il programma excel è stato avviato prima dell' esecuzione di questo"),
                            QStringLiteral(" programma ma non è stato chiuso. Chiudere tutte le istanze di excel."),
                            QStringLiteral(" errore numero 91  riga ") + r});
    if (numero == xl::errors::objectNotSet)
        return unisciRighe({QStringLiteral(" Probabilmente ci sono delle istanze aperte di excel"),
                            QStringLiteral(" oppure il programma fa riferimento a un foglio che non esiste."),
                            QStringLiteral(" errore numero 91  riga ") + r});
    if (numero == 429)
        return unisciRighe(
            {QStringLiteral(" Impossibile proseguire. sono stati cancellati alcuni valori nel registro"),
             QStringLiteral(" di automatizzazione nel registro di windows ,forse a causa di qualche "),
             QStringLiteral(" disinstallazione di qualche programma, non sono reperibili alcunifil e comuni."),
             QStringLiteral(" Assicurati che sia installato e funzionante il programma excel"),
             QStringLiteral(" errore numero 429  riga ") + r});
    // Any other number gives none, so that the caller can choose another message.
    return std::nullopt;
}

QString messaggioErroreImprevisto(int numero, int riga, const QString& versione)
{
    return QStringLiteral(" errore numero: ") + QString::number(numero) + QStringLiteral(" nella linea : ") +
           QString::number(riga) + QStringLiteral(" 10101 excel    ver_") + versione;
}

QString messaggioNonTerminato(int riga, int numero)
{
    // The three single-space lines make blank spacing lines between the heading and the step.
    return unisciRighe({QStringLiteral(" ERRORE. "), QStringLiteral(" file non terminato per errore imprevisto : "),
                        QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" "),
                        QStringLiteral(" Riga ") + QString::number(riga) + QStringLiteral(" Errore ") +
                            QString::number(numero)});
}

void chiudiFoglioCalcolo(xl::Application& app, xl::Workbook& cartella, xl::Worksheet& foglio)
{
    try {
        if (!cartella.isNothing()) cartella.close();
        // The workbook is closed before the application quits; an error from either ends the try,
        // and nothing is retried.
        if (!app.isNothing()) app.quit();
    } catch (const xl::SpreadsheetError&) {
        // Already gone: nothing is left to close.
    }
    // The handles are reset after the try, so they are released even when close or quit threw.
    foglio = xl::Worksheet();
    cartella = xl::Workbook();
    app = xl::Application();
}

QString doveSalvata(const QString& cartella, const QString& salvato)
{
    // An empty `salvato`, as salvaCartellaInterrotta returns on failure, selects the "could not be
    // saved" line; otherwise folder and name go on two lines.
    return salvato.isEmpty() ? QStringLiteral(" La cartella non ha potuto essere salvata.")
                             : QStringLiteral(" File salvato in     : ") + cartella + QLatin1Char('\r') +
                                   QStringLiteral(" Nome File excel : ") + salvato;
}

QString messaggioDiscoPieno(int numero, int riga, const QString& versione, const QString& file, int erroreFile,
                            const QString& cartella, const QString& salvato)
{
    const QChar CR = QLatin1Char('\r');
    // The three parts are joined with '\r', as the lines inside each part are.
    return conFileFallito(messaggioErroreImprevisto(numero, riga, versione), file, erroreFile) + CR +
           messaggioNonTerminato(riga, numero) + CR + doveSalvata(cartella, salvato);
}

}  // namespace velk
