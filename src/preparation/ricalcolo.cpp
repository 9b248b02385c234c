/*
 * Checks and recalculates the received contest logs. ricalcolaLog reads every named log from the
 * source folder into memory, runs controllaLogDaRicalcolare over all of them, and only if each
 * passes runs ricalcolaUnLog on each log in turn. It then writes the result into the recalculated
 * folder, or moves the log to the review folder. The pre-check and the recalculation stop at the
 * first problem, after a message through Dialogs. The own locator is passed by reference through
 * every step and is replaced by each PWWLo line met. The files to be written are registered with a
 * Modifica first, so an interrupted run undoes them.
 */
#include "preparation/ricalcolo.h"
#include "contest/nomi_file.h"

#include <QHash>
#include <QSet>

#include "contest/locatore.h"
#include "contest/qso_record.h"
#include "contest/vb.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/giornale.h"
#include "platform/paths.h"

namespace velk {

namespace {

// Line break used inside every message text of this file.
const QString CR = QStringLiteral("\r");

// Error number of a value that cannot be taken (an own locator of fewer than six
// characters, a record that cannot be split).
constexpr int kErroreArgomento = 5;

// Step numbers named by the unexpected-error messages.
namespace linea {
constexpr int lettura = 10;         // opening and reading a log
constexpr int locatore_proprio = 38; // test of the own locator at a record
constexpr int scomposizione = 60;   // split of a record
constexpr int scrittura = 90;       // writing the recalculated log
constexpr int spostamento = 95;     // moving a refused log to the review folder
}  // namespace linea

// Decimal text of a count or position, for the messages.
QString n(qsizetype v)
{
    return QString::number(v);
}

// Message of an unexpected error in the pre-check: it names the error number, the step from linea,
// the call of the last record split and the log's path.
QString erroreControllo(int numero, int riga, const QString& call, const QString& percorso)
{
    return QStringLiteral(" Errore imprevisto numero: ") + n(numero) + QStringLiteral(" nella linea : ") +
           n(riga) + QStringLiteral(" Modulo controllo log   call= ") + call +
           QStringLiteral("  selezionato ") + percorso;
}

// Message of an unexpected error in the recalculation: it names the error number, the step from
// linea and the program version.
QString erroreRicalcolo(int numero, int riga, const QString& versione)
{
    return QStringLiteral(" Errore imprevisto numero: ") + n(numero) + QStringLiteral(" nella linea : ") +
           n(riga) + QStringLiteral(" Modulo ricalcolo log   Contatta l' autore del software_") + versione;
}

QString messaggioLocatoreProprio(const QString& call, const QString& locatore)
{
    return QStringLiteral(" Il Locatore di ") + call + QStringLiteral(" è errato ") + locatore + CR +
           QStringLiteral(" programma terminato - controlla log e ripeti procedura");
}

// Common tail of the wrong-locator messages, listing which characters a locator may hold.
QString coda21()
{
    return CR + QString(21, QLatin1Char(' ')) + CR +
           QStringLiteral(" Controlla numeri e lettere. Non ci possono essere numeri oltre ai due centrali,") +
           CR + QStringLiteral(" verifica la lettera O con lo zero 0, ") + CR +
           QStringLiteral(" le lettere valide sono: da AA a XX. Non sono validi le lettere Y e Z.") + CR +
           QStringLiteral(" PROGRAMMA TERMINATO. Correggi e ripeti.") + CR + QStringLiteral("  ");
}

const QString kTitoloLocatoreErrato = QStringLiteral(" LOCATORE ERRATO");

// Deletes every *.edi file in the recalculated folder under the program folder. It is called when
// a wrong own or worked locator ends the program.
void cancellaRicalcolati(const AmbienteRicalcolo& amb)
{
    cancellaFileDaModello(unisci(amb.cartellaProgramma, kCartellaRicalcolati), QStringLiteral("*.edi"));
}

// The ';'-separated fields 1 to 11 of a record and what follows the ';' that ends field 11.
struct Campi {
    // f[0] to f[10] hold fields 1 to 11, without their separators.
    QString f[11];
    QString resto;
};

// Cuts the record at its first 11 separators. Example: "a;b;c;d;e;f;g;h;i;j;k;x;y;" gives f[0]="a"
// … f[10]="k" and resto="x;y;". With fewer than 11 separators it returns false, and c may then be
// partly filled.
bool scomponi(const QString& record, Campi& c)
{
    qsizetype start = 0;
    for (int k = 0; k < 11; ++k) {
        const qsizetype sep = record.indexOf(QLatin1Char(';'), start);
        if (sep < 0) return false;
        c.f[k] = record.mid(start, sep - start);
        start = sep + 1;
    }
    c.resto = record.mid(start);
    return true;
}

// Whether the worked call of a record is the station's own call. Only the call field is
// compared, whole and ignoring case: a worked call that merely begins with the own call
// (HB9AB working HB9ABC) is a valid QSO.
bool qsoConSeStesso(const QString& record, const QString& callProprio)
{
    // An empty own call matches nothing, so no record counts as a QSO with itself.
    const QString proprio = Trim(callProprio);
    if (proprio.isEmpty()) return false;
    return Trim(campoGrezzo(record, 3)).compare(proprio, Qt::CaseInsensitive) == 0;
}

// ---- pre-check ------------------------------------------------------------------------

struct ChiaveIntestazione {
    // Key text searched for, case-sensitive, in any line that holds '='.
    const char* chiave;
    // Message text put after the log's name; resto is its second line.
    const char* testo;
    const char* resto;
};

// In the order in which missing keys are reported.
const ChiaveIntestazione kChiavi[] = {
    {"PCall=", " manca la riga numero 4  PCall=",
     " Nel log manca il nominativo del log. Programma terminato \r Esci e correggi"},
    {"PWWLo=", " manca la riga numero 5  PWWLo=",
     " Nel log manca il Locatore. Programma terminato \r Esci e correggi"},
    {"PExch=", " manca la riga numero 6  PExch=", " Programma terminato. Esci e correggi"},
    {"PSect=", " manca la riga numero 9  PSect=",
     " Nel log manca la categoria di partecipazione. Programma terminato \r Esci e correggi"},
    {"PBand=", " manca la riga numero 10  PBand=",
     " Nel log manca la Frequenza di partecipazione. Programma terminato \r Esci e correggi"},
};

// The separator count of a record as the pre-check judges it: a surplus last character is
// forgiven, and so is one missing separator. Returns the final count; `copia` is the
// working copy as counted.
int contaSeparatori(const QString& riga, QString& copia)
{
    // Example: 15 separators ending in ';' become 14 after the chop and pass. 13 separators become
    // 14 with the added ';'. 12 give 13 and are refused. If the last character is not ';',
    // chopping it leaves 15, which is refused.
    copia = riga;
    int conta = int(copia.count(QLatin1Char(';')));
    if (conta > 14) {
        copia.chop(1);
        conta = int(copia.count(QLatin1Char(';')));
    }
    if (conta < 14) {
        copia += QLatin1Char(';');
        conta = int(copia.count(QLatin1Char(';')));
    }
    return conta;
}

// The end of a log: a line that begins with "[END;". The same text inside a line (a header
// value, a remark) ends nothing.
bool rigaFineLog(const QString& riga)
{
    // Case-sensitive, and only at the start of the line.
    return riga.startsWith(QLatin1String("[END;"));
}

// Two received logs whose names differ only in letter case would be written to one
// recalculated file, and the exit would then delete both: the pair is refused by name.
bool nomiDistinti(const std::vector<LogDaRicalcolare>& logs, Dialogs& ui)
{
    // Folded name mapped to the first name seen with it, so the message can show both spellings.
    QHash<QString, QString> visti;
    visti.reserve(qsizetype(logs.size()));
    for (const LogDaRicalcolare& log : logs) {
        const QString chiave = log.nome.toCaseFolded();  // as the lookups of names fold them
        const auto it = visti.constFind(chiave);
        if (it == visti.cend()) {
            visti.insert(chiave, log.nome);
            continue;
        }
        ui.msgBox(QStringLiteral(" Attenzione nella cartella dei log da ricalcolare ci sono due log") + CR +
                  QStringLiteral(" con lo stesso nome a meno di maiuscole e minuscole:") + CR +
                  QStringLiteral("     ") + *it + CR + QStringLiteral("     ") + log.nome + CR +
                  QStringLiteral(" Ricalcolati finirebbero in un unico file e uno dei due andrebbe perso.") + CR +
                  QStringLiteral(" Rinomina uno dei due e ripeti procedura. Programma terminato"));
        // Only the first clashing pair is reported.
        return false;
    }
    return true;
}

// Shows at most the first 60 characters of the line that ends the log.
QString messaggioFinePrimaDeiQso(const QString& nome, int riga, const QString& testo)
{
    return QStringLiteral(" Attenzione nel log di ") + nome + CR + QStringLiteral(" la riga ") + n(riga) +
           QStringLiteral("  \"") + Left(testo, 60) + QStringLiteral("\"") + CR +
           QStringLiteral(" chiude il log prima della riga [QSORecords: i qso che seguono") + CR +
           QStringLiteral(" non sarebbero ricalcolati e andrebbero persi.") + CR +
           QStringLiteral(" Programma terminato. Esci e correggi");
}

QString messaggioRecordTroppoLungo(const QString& nome, int numeroQso, const QString& riga)
{
    return QStringLiteral(" Attenzione nel log di ") + nome + CR + descrizioneRecordTroppoLungo(numeroQso, riga) + CR +
           QStringLiteral(" Il log è danneggiato: non è possibile ricalcolarlo.") + CR +
           QStringLiteral(" Programma terminato. Esci e correggi il log manualmente.");
}

}  // namespace

// Value of the first line whose first five characters are "PCALL" in any case, taken from the
// seventh character on, past "PCall=". It is empty when no such line exists.
QString callProprioDi(const QStringList& righe)
{
    for (const QString& r : righe)
        if (Left(r, 5).toUpper() == QLatin1String("PCALL")) return Mid(r, 7);
    return {};
}

// Goes through each log line by line and returns at the first problem, after its message. It
// returns completato only when every log passes. locatoreProprio is left holding the last PWWLo
// value read.
EsitoRicalcolo controllaLogDaRicalcolare(const std::vector<LogDaRicalcolare>& logs,
                                         QString& locatoreProprio, Dialogs& ui,
                                         const AmbienteRicalcolo& amb)
{
    QString ultimoCall;  // call field of the last record split, named by the unexpected error
    // Names are checked across all logs before any content.
    if (!nomiDistinti(logs, ui)) return EsitoRicalcolo::fineProgramma;
    for (const LogDaRicalcolare& log : logs) {
        const QString callProprio = callProprioDi(log.righe);
        // Counts every line, empty ones too, so the numbers in messages match the file's lines.
        int contatore = 0;
        int qso = 0;
        // Both flags turn on at the first line holding "QSORecords". From the next line on, each
        // non-empty line not beginning with "[END" is checked as a record.
        bool sezioneSeparatori = false;
        bool sezioneRecord = false;
        // One flag per kChiavi entry, in the same order.
        bool chiavi[5] = {false, false, false, false, false};
        // prime[1] to prime[5] hold the first five lines by line number. Index 0 is unused, and an
        // empty line leaves its slot empty.
        QString prime[6];

        for (const QString& riga : log.righe) {
            ++contatore;
            if (riga.isEmpty()) continue;
            if (contatore <= 5) prime[contatore] = riga;
            if (riga.contains(QLatin1Char('=')))
                for (int k = 0; k < 5; ++k)
                    if (riga.contains(QLatin1String(kChiavi[k].chiave))) chiavi[k] = true;

            // A known logger wrote a spurious third header line.
            if (contatore == 5 && prime[3] == QLatin1String("-SUP")) {
                ui.msgBox(QStringLiteral(" ATTENZIONE ") + CR + QStringLiteral(" il log di \"") + log.nome +
                          QStringLiteral("\" è stato scritto con un programma obsoleto,") + CR +
                          QStringLiteral(" del quale si è a conoscenza dell' errore prodotto. ") + CR +
                          QStringLiteral(" Il programma crea sulla terza riga un scritta supplementare che non deve esserci") +
                          CR + QStringLiteral(" esci ed elimina la terza riga con la scritta '-SUP' dell' intestazione") +
                          CR + QStringLiteral("  ") + CR + QStringLiteral(" riga 1    ") + prime[1] + CR +
                          QStringLiteral(" riga 2    ") + prime[2] + CR + QStringLiteral(" riga 3    ") + prime[3] +
                          CR + QStringLiteral(" riga 4    ") + prime[4] + CR + QStringLiteral(" riga 5    ") +
                          prime[5] + CR + QStringLiteral("  ") + CR +
                          QStringLiteral(" Elimina la riga 3, salva e ripeti procedura"));
                return EsitoRicalcolo::fineProgramma;
            }
            // The recalculation copies a log up to its end line: an end before the records
            // would leave them out of the recalculated log.
            if (rigaFineLog(riga) && !sezioneRecord) {
                ui.msgBox(messaggioFinePrimaDeiQso(log.nome, contatore, riga));
                return EsitoRicalcolo::fineProgramma;
            }
            // An end line met after the records, or any other line beginning with "[END", is not
            // checked further.
            if (riga.startsWith(QLatin1String("[END"))) continue;

            // The opening line is any line holding "QSORecords" anywhere, and it is not checked as
            // a record.
            const bool aperturaQso = riga.contains(QLatin1String("QSORecords"));
            if (aperturaQso) {
                sezioneSeparatori = true;
            } else if (sezioneSeparatori) {
                // qso + 1 because qso counts only the records already passed.
                if (recordTroppoLungo(riga)) {
                    ui.msgBox(messaggioRecordTroppoLungo(log.nome, qso + 1, riga));
                    return EsitoRicalcolo::fineProgramma;
                }
                QString copia;
                const int conta = contaSeparatori(riga, copia);
                if (conta != 14) {
                    ui.msgBox(QStringLiteral(" il log di ") + log.percorso +
                              QStringLiteral(" è errato non è possibile elaborarlo") + CR + QStringLiteral("   ") +
                              CR + QStringLiteral(" in questo log mancano alcuni delimitatori dei campi dati (;)") +
                              CR + QStringLiteral(" controlla se ogni qso abbia 14 punti e virgola.") + CR +
                              QStringLiteral("  ") + CR + QStringLiteral(" Nel qso ") + n(qso + 1) +
                              QStringLiteral(" sotto elencato ci sono ") + n(conta) +
                              QStringLiteral(" punti e virgola al posto di 14.") + CR +
                              QStringLiteral(" Aggiungili e correggi manualmente il log.") + CR +
                              QStringLiteral("  ") + CR + QStringLiteral(" il qso che crea problemi è:") + CR +
                              QStringLiteral("  ") + copia + CR + QStringLiteral(" ") + CR +
                              QStringLiteral(" Programma terminato"));
                    return EsitoRicalcolo::fineProgramma;
                }
            }

            // Any line holding "PWWLO" in any case replaces the own locator with its text from the
            // seventh character on, trimmed.
            if (riga.contains(QLatin1String("PWWLO"), Qt::CaseInsensitive)) locatoreProprio = Trim(Mid(riga, 7));

            if (aperturaQso) {
                sezioneRecord = true;
                continue;
            }
            if (!sezioneRecord) continue;

            // A QSO record.
            ++qso;
            // Upper-cased at each record, since the header value may be in lower case.
            locatoreProprio = locatoreProprio.toUpper();
            if (locatoreProprio.size() < 6) {
                // Too short to be judged: the log cannot be recalculated, and neither can
                // the logs after it, so the step stops here.
                ui.msgBox(erroreControllo(kErroreArgomento, linea::locatore_proprio, ultimoCall, log.percorso));
                return EsitoRicalcolo::interrotto;
            }
            // An invalid own locator also deletes the .edi files already in the recalculated
            // folder.
            if (!locatoreValido(locatoreProprio, true)) {
                ui.msgBox(messaggioLocatoreProprio(callProprio, locatoreProprio));
                cancellaRicalcolati(amb);
                return EsitoRicalcolo::fineProgramma;
            }
            // Records shorter than six characters get no further check.
            if (riga.size() < 6) continue;
            // Updated before the ERROR test, so an unexpected error names the last record split.
            ultimoCall = Trim(campoGrezzo(riga, 3));
            // Records holding "ERROR" anywhere skip the worked-locator check.
            if (riga.contains(QLatin1String("ERROR"))) continue;
            const QString lavorato = Trim(campoGrezzo(riga, 10)).toUpper();
            // A worked locator equal to the own one is accepted without validation.
            if (lavorato == locatoreProprio) continue;
            if (lavorato.size() == 6 && locatoreValido(lavorato)) {
                // The HB and JN tests are case-sensitive. They run only on a record with a valid
                // worked locator that differs from the own one.
                if (callProprio.startsWith(QLatin1String("HB")) &&
                    !locatoreProprio.startsWith(QLatin1String("JN"))) {
                    ui.msgBox(QStringLiteral(" A T T E N Z I O N E !!!!") + CR +
                              QStringLiteral(" Il nominativo del log è HB ma il locatore dichiarato NON è in svizzera.") +
                              CR + QStringLiteral(" Il locatore dichiarato è : ") + locatoreProprio +
                              QStringLiteral("   Lo squares svizzero è sono solo JN.") + CR + QStringLiteral("  ") +
                              CR + QStringLiteral(" programma terminato controlla manualmente e riprova"));
                    return EsitoRicalcolo::fineProgramma;
                }
            } else {
                ui.msgBox(QStringLiteral("Il locatore del QSO n° ") + n(qso) + QStringLiteral(" nel log di ") +
                              log.nome + CR + QStringLiteral(" risulta essere \"") + lavorato +
                              QStringLiteral("\"   probabilmente è SBAGLIATO.") + coda21(),
                          Buttons::Ok, kTitoloLocatoreErrato, Icon::Critical);
                return EsitoRicalcolo::fineProgramma;
            }
        }

        // Checked only after the whole log, so a record problem is reported before a missing key.
        // Only the first missing key in kChiavi order is reported.
        for (const ChiaveIntestazione& k : kChiavi) {
            // Index of the entry, from its place in the array.
            const int i = int(&k - kChiavi);
            if (!chiavi[i]) {
                ui.msgBox(QStringLiteral(" Attenzione nel log di ") + log.nome + QString::fromUtf8(k.testo) + CR +
                          QString::fromUtf8(k.resto));
                return EsitoRicalcolo::fineProgramma;
            }
        }
    }
    return EsitoRicalcolo::completato;
}

// ---- recalculation ------------------------------------------------------------------------

namespace {

// posizione is the 1-based position of the first wrong character. duePunti picks the text for ':'
// over the one for '.'.
QString messaggioRiparazione(bool duePunti, qsizetype rigaQso, const QString& nome, qsizetype posizione,
                             const QString& prima, const QString& dopo)
{
    if (duePunti)
        return QStringLiteral(" attenzione carattere non valido del qso alla riga ") + n(rigaQso) + CR +
               QStringLiteral(" del log di   ") + nome + CR + QStringLiteral("   ") + CR +
               QStringLiteral(" C'è un due punti (:)  al posto del (;) punto e virgola") + CR +
               QStringLiteral(" nella posizione del carattere numero ") + n(posizione) + CR +
               QStringLiteral(" il programma corregge automaticamente l' errore.") + CR + QStringLiteral("  ") +
               CR + QStringLiteral(" qso originale = ") + prima + CR + QStringLiteral("  ") + CR +
               QStringLiteral(" qso corretto  = ") + dopo;
    return QStringLiteral(" attenzione carattere non valido del qso alla riga ") + n(rigaQso) + CR +
           QStringLiteral(" del log di   ") + nome + CR + QStringLiteral(" ") + CR +
           QStringLiteral(" C'è un punto (.)  al posto del (;) punto e virgola ") + CR +
           QStringLiteral(" nella posizione del carattere numero ") + n(posizione) + CR +
           QStringLiteral(" il programma corregge automaticamente l' errore.") + CR + QStringLiteral("  ") + CR +
           QStringLiteral(" qso  originale  = ") + prima + CR + QStringLiteral("  ") + CR +
           QStringLiteral(" qso  corretto   = ") + dopo;
}

}  // namespace

// Builds into uscita the header lines up to the QSORecords line, each record rewritten with new
// points, then the end line with kMarcatoreRicalcolo in front. It returns scritto only then. Any
// other outcome leaves uscita partial, and it is not written.
EsitoLog ricalcolaUnLog(const LogDaRicalcolare& log, QString& locatoreProprio, Dialogs& ui,
                        const AmbienteRicalcolo& amb, QStringList& uscita)
{
    const QString callProprio = callProprioDi(log.righe);
    int contatore = 0;
    // Line number of the last QSORecords line. The record numbers in repair messages count from
    // it.
    int rigaApertura = 0;
    int qso = 0;
    bool riparazione = false;
    bool sezioneRecord = false;
    bool fineTrovata = false;
    int scritti = 0;
    int nonValidi = 0;  // duplicates, void records and QSOs with the own call, each once
    QSet<QString> lavorati;  // trimmed call and mode of the records met so far
    // Own locator that rif was built from. rif is rebuilt only when the own locator changes.
    QString riferimentoDi;
    Riferimento rif;

    // The caller reuses one list for every log.
    uscita.clear();
    uscita.reserve(log.righe.size() + 1);
    // Taken by value, since the repairs change the line.
    for (QString riga : log.righe) {
        ++contatore;
        if (riga.contains(QLatin1String("QSORecords"))) {
            riparazione = true;
            rigaApertura = contatore;
        }
        // Repair runs from the QSORecords line up to the first line beginning with "[END".
        if (riga.startsWith(QLatin1String("[END"))) riparazione = false;
        if (riparazione) {
            // Some loggers write ':' or '.' where a separator belongs.
            for (const QChar c : {QLatin1Char(':'), QLatin1Char('.')}) {
                const qsizetype pos = riga.indexOf(c);
                if (pos < 0) continue;
                const QString prima = riga;
                // Every ':' or '.' in the line becomes ';'. Example: "a;b:c;d:e" becomes
                // "a;b;c;d;e", with one message naming position 4.
                riga.replace(c, QLatin1Char(';'));
                ui.msgBox(messaggioRiparazione(c == QLatin1Char(':'), contatore - rigaApertura, log.nome, pos + 1,
                                               prima, riga));
            }
        }
        // Any line holding PWWLO replaces the own locator, already upper-cased.
        if (riga.contains(QLatin1String("PWWLO"), Qt::CaseInsensitive)) locatoreProprio = Trim(Mid(riga, 7)).toUpper();
        if (rigaFineLog(riga)) {
            // Lines after the end line are dropped.
            uscita << kMarcatoreRicalcolo + riga;
            fineTrovata = true;
            break;
        }
        // Empty lines are left out of the output.
        if (riga.isEmpty()) continue;
        if (!sezioneRecord) {
            uscita << riga;
            // The QSORecords line itself is copied, and records begin on the next line.
            if (riga.contains(QLatin1String("QSORecords"))) sezioneRecord = true;
            continue;
        }

        // A QSO record.
        ++qso;
        locatoreProprio = locatoreProprio.toUpper();
        if (locatoreProprio.size() < 6) {
            ui.msgBox(erroreRicalcolo(kErroreArgomento, linea::locatore_proprio, amb.versionePuntata));
            return EsitoLog::interrotto;
        }
        if (!locatoreValido(locatoreProprio, true)) {
            ui.msgBox(messaggioLocatoreProprio(callProprio, locatoreProprio));
            cancellaRicalcolati(amb);
            return EsitoLog::fineProgramma;
        }
        if (riferimentoDi != locatoreProprio) {
            rif = riferimentoDa(locatoreProprio);
            riferimentoDi = locatoreProprio;
        }

        // Lines holding DELETED are counted as not valid. Only a line holding "ERROR" is forced to
        // 0 points below.
        const bool annullato = riga.contains(QLatin1String("ERROR")) || riga.contains(QLatin1String("DELETED"));
        const bool seStesso = qsoConSeStesso(riga, callProprio);
        // The duplicates are decided here, whatever the logger marked.
        if (riga.endsWith(QLatin1String(";D")) && !seStesso) riga.chop(1);
        // Such a short record is neither written nor counted.
        if (riga.size() < 6) continue;

        Campi c;
        if (!scomponi(riga, c)) {
            ui.msgBox(erroreRicalcolo(kErroreArgomento, linea::scomposizione, amb.versionePuntata));
            return EsitoLog::interrotto;
        }
        // A QSO with the own call is written with ERROR as its call and stays out of the duplicate
        // set.
        if (seStesso) c.f[2] = QStringLiteral("ERROR");

        const QString callPulito = Trim(c.f[2]);
        bool doppio = false;
        if (callPulito != QLatin1String("ERROR")) {
            // The first record with a given call and mode counts. Later ones, with the same text
            // and case, are duplicates. Example: two records "IK2ABC;1" make the second a
            // duplicate.
            const QString chiave = callPulito + QLatin1Char(';') + Trim(c.f[3]);
            doppio = lavorati.contains(chiave);
            if (!doppio) lavorati.insert(chiave);
        }

        // Field 10 is the worked locator.
        const QString lavorato = Trim(c.f[9]).toUpper();
        int punti = 0;
        // The order decides the points. A line holding ERROR scores 0. A duplicate gets 'D'
        // appended and keeps 0. A QSO with itself or a duplicate already ending in D scores 0. A
        // worked locator equal to the own one scores 1. A valid six-character locator is scored by
        // calcolaQrb. Anything else ends the program.
        if (riga.contains(QLatin1String("ERROR"))) {
            punti = 0;
        } else if (doppio && !c.resto.endsWith(QLatin1Char('D'))) {
            c.resto += QLatin1Char('D');
        } else if (seStesso || doppio) {
            punti = 0;
        } else if (lavorato == locatoreProprio) {
            punti = 1;
        } else if (lavorato.size() == 6 && locatoreValido(lavorato)) {
            if (callProprio.startsWith(QLatin1String("HB")) && !locatoreProprio.startsWith(QLatin1String("JN"))) {
                // Asked for each record that reaches this branch. The default answer is No.
                const Answer a = ui.msgBox(
                    QStringLiteral(" A T T E N Z I O N E !!!!") + CR +
                        QStringLiteral(" Il nominativo del log è HB ma il locatore dichiarato NON è in JN.") + CR +
                        QStringLiteral(" Il locatore dichiarato è : ") + locatoreProprio +
                        QStringLiteral("   Lo squares HB è solo JN.") + CR + QStringLiteral("  ") + CR +
                        QStringLiteral(" Vuoi confermare questo locatore ?") + CR + QStringLiteral("    ") + CR +
                        QStringLiteral(" SI= avanti         NO= sposta file e prosegui   "),
                    Buttons::YesNo, QStringLiteral(" Conferma Locatore "), Icon::Critical, Answer::No);
                if (a != Answer::Yes) {
                    ui.msgBox(QString(33, QLatin1Char(' ')) + QStringLiteral("ATTENZIONE") +
                                  QString(17, QLatin1Char(' ')) + CR +
                                  QStringLiteral("     Il file è stato spostato nella directory 'log da ricontrollare'") +
                                  CR + QStringLiteral("     è necessario uscire e correggere il log manualmente.   "),
                              Buttons::Ok, {}, Icon::Critical);
                    // The caller moves the received log to the review folder.
                    return EsitoLog::spostato;
                }
            }
            punti = calcolaQrb(rif, lavorato);
        } else {
            ui.msgBox(QStringLiteral("Il locatore del QSO n° ") + n(qso) + QStringLiteral(" nel log di ") + log.nome +
                          CR + QStringLiteral(" risulta essere '") + lavorato +
                          QStringLiteral(" '  probabilmente è SBAGLIATO.") + coda21(),
                      Buttons::Ok, kTitoloLocatoreErrato, Icon::Critical);
            cancellaRicalcolati(amb);
            return EsitoLog::fineProgramma;
        }

        QString scambio = c.f[8];
        // An empty field 9 is written as "--". Otherwise it becomes what colonna returns for it
        // with 2.
        scambio = scambio.isEmpty() ? QStringLiteral("--") : colonna(scambio, 2);
        QString nuovo;
        nuovo.reserve(riga.size() + 8);
        // The call field is kept untrimmed, or set to ERROR. Field 11 is replaced by the new
        // points, and what follows it is kept as it was.
        nuovo += Trim(c.f[0]) + QLatin1Char(';') + Trim(c.f[1]) + QLatin1Char(';') + c.f[2] + QLatin1Char(';');
        for (int k = 3; k <= 7; ++k) nuovo += Trim(c.f[k]) + QLatin1Char(';');
        nuovo += scambio + QLatin1Char(';') + Trim(c.f[9]) + QLatin1Char(';') + n(punti) + QLatin1Char(';') +
                 c.resto;
        uscita << nuovo;
        ++scritti;
        // A record that is, for instance, both a duplicate and void is counted once.
        if (annullato || seStesso || doppio) ++nonValidi;
    }
    // Without an end line, the marker alone closes the output.
    if (!fineTrovata) uscita << kMarcatoreRicalcolo;

    // The declared QSO count becomes the count of valid records.
    const QString cqsos = QStringLiteral("CQSOs=") + n(scritti - nonValidi) + QStringLiteral(";1");
    for (QString& r : uscita)
        if (r.contains(QLatin1String("CQSOS="), Qt::CaseInsensitive)) r = cqsos;
    return EsitoLog::scritto;
}

// Moves the received log into the review folder under the trophy folder, named "<name> - locatore
// errato.edi". It returns spostaFile's error code.
int spostaInRevisione(const LogDaRicalcolare& log, const AmbienteRicalcolo& amb)
{
    // A copy refused earlier under the same name (in any letter case) stays: this one gets
    // a name of its own.
    return spostaFile(log.percorso, unisci(amb.cartellaTrofeo, kCartellaRicontrollare),
                      log.nome + QStringLiteral(" - locatore errato.edi"))
        .errore;
}

RisultatoRicalcolo ricalcolaLog(const QString& cartellaSorgente, const QStringList& nomi,
                                QString& locatoreProprio, Dialogs& ui, const AmbienteRicalcolo& amb,
                                const std::function<void(int)>& avanzamento)
{
    // esito starts as whatever RisultatoRicalcolo sets.
    RisultatoRicalcolo ris;

    // Every log is read once, before anything is checked or written.
    std::vector<LogDaRicalcolare> logs;
    logs.reserve(size_t(nomi.size()));
    for (const QString& nome : nomi) {
        LogDaRicalcolare log;
        log.nome = nome;
        log.percorso = unisci(cartellaSorgente, nome);
        // A read error stops the step before anything is checked or written.
        const int e = leggiRigheLogRicevuto(log.percorso, log.righe);
        if (e != err::nessuno) {
            ui.msgBox(erroreControllo(e, linea::lettura, QString(), log.percorso) + CR +
                      messaggioOperazioneFile(QStringLiteral("leggere il log"), log.percorso, e));
            ris.esito = EsitoRicalcolo::interrotto;
            return ris;
        }
        logs.push_back(std::move(log));
    }

    // The pre-check covers all logs before any is recalculated.
    ris.esito = controllaLogDaRicalcolare(logs, locatoreProprio, ui, amb);
    if (ris.esito != EsitoRicalcolo::completato) return ris;

    const QString cartellaRicalcolati = unisci(amb.cartellaProgramma, kCartellaRicalcolati);
    // The logs written into the recalculated folder are one change: stopped or failed half-way,
    // none of them stays, so that the step finds its folders as before and can run again.
    Modifica modifica(amb.cartellaProgramma, QStringLiteral("ricalcolo dei log a 1 punto a km"),
                      QStringLiteral("i log ricevuti sono ancora in 01_Log_da_RICALCOLARE: esegui di nuovo il passo 1"));
    // Each destination is registered as a rewrite before the first write.
    std::vector<Previsione> previste;
    for (const LogDaRicalcolare& log : logs)
        previste.push_back({Previsione::Tipo::riscrittura, unisci(cartellaRicalcolati, log.nome), {}});
    if (const int e = modifica.prevedi(previste); e != err::nessuno) {
        ui.msgBox(erroreRicalcolo(e, linea::scrittura, amb.versionePuntata) + CR +
                  messaggioOperazioneFile(QStringLiteral("registrare i log da scrivere in"), cartellaRicalcolati, e));
        ris.esito = EsitoRicalcolo::interrotto;
        return ris;
    }
    // Undoes what the Modifica registered and returns the result marked interrotto.
    const auto interrotto = [&] {
        modifica.annulla();
        ris.esito = EsitoRicalcolo::interrotto;
        return ris;
    };
    QStringList uscita;
    // avanzamento gets the zero-based index of each log before it is processed.
    for (int i = 0; i < int(logs.size()); ++i) {
        const LogDaRicalcolare& log = logs[size_t(i)];
        if (avanzamento) avanzamento(i);
        switch (ricalcolaUnLog(log, locatoreProprio, ui, amb, uscita)) {
        case EsitoLog::scritto: {
            const QString destinazione = unisci(cartellaRicalcolati, log.nome);
            const int e = scriviRighe(destinazione, uscita);
            if (e != err::nessuno) {
                ui.msgBox(erroreRicalcolo(e, linea::scrittura, amb.versionePuntata) + CR +
                          messaggioOperazioneFile(QStringLiteral("scrivere il log ricalcolato"), destinazione, e));
                return interrotto();
            }
            ris.ricalcolati << log.nome;
            break;
        }
        // A moved log is not written, and the loop goes on with the next log.
        case EsitoLog::spostato: {
            const int e = spostaInRevisione(log, amb);
            if (e != err::nessuno) {
                ui.msgBox(erroreRicalcolo(e, linea::spostamento, amb.versionePuntata) + CR +
                          messaggioOperazioneFile(QStringLiteral("spostare il log ") + log.nome +
                                                      QStringLiteral(" nella cartella"),
                                                  unisci(amb.cartellaTrofeo, kCartellaRicontrollare), e));
                return interrotto();
            }
            ris.spostati << log.nome;
            break;
        }
        // In both of its fineProgramma cases, ricalcolaUnLog has already deleted the .edi files of
        // the recalculated folder. The list of recalculated names is cleared.
        case EsitoLog::fineProgramma:
            ris.ricalcolati.clear();
            ris.esito = EsitoRicalcolo::fineProgramma;
            return ris;
        case EsitoLog::interrotto:
            return interrotto();
        }
    }
    // Reached only when each log was either written or moved. ris then lists the names of both
    // kinds.
    return ris;
}

}  // namespace velk
