#include "insertion/lettura_edi.h"

#include "contest/qso_record.h"
#include "contest/vb.h"

namespace velk {

namespace {

const QString CR = QStringLiteral("\r");

bool cifra(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Whether `testo` holds a digit before the first of `fine`.
bool cifraPrimaDi(const QString& testo, const QString& fine)
{
    // Characters are scanned in order and the first one that decides wins. With `fine` "/", "AB3/"
    // gives true and "AB/3" gives false. Empty text gives false.
    for (const QChar c : testo) {
        if (fine.contains(c)) return false;
        if (cifra(c)) return true;
    }
    return false;
}

// "20" + the three pairs of a six-character date, as the date message writes them.
QString dataEstesa(const QString& d)
{
    // The year pair is always read as a year of the 2000s.
    return QStringLiteral("20") + Left(d, 2) + QStringLiteral("-") + Mid(d, 3, 2) + QStringLiteral("-") + Right(d, 2);
}

// Ties a 1-based line number to the key its line must begin with. The comparison is
// case-insensitive and runs over the key's length.
struct ChiaveIntestazione {
    int riga;
    const char* chiave;
    bool ferma;  // a wrong key ends the check
    const char* messaggio;
};

// Entries are tried in table order. A wrong line whose entry has `ferma` set ends the check, so
// the lines after it are not reported. The "PClub=" entry also requires the equals sign.
const ChiaveIntestazione kChiavi[] = {
    {2, "TName", false, " problemi : alla riga 2 ci deve essere il nome contest  < TName >   "},
    {3, "TDate", false, " problemi : alla riga 3 ci deve essere la data contest < TDate >   "},
    {4, "PCall", true, " problemi : alla riga 4 ci deve essere il Call  < PCall >   "},
    {5, "PWWLo", true, " problemi : alla riga 5 ci deve essere il Locatore < PWWLo >  "},
    {6, "PExch", true, " problemi : alla riga 6 ci deve essere il codice scambiato   < PExch >  "},
    {9, "PSect", false, " problemi : alla riga 9 ci deve essere la categoria di partecipazione < PSect >  "},
    {10, "PBand", true, " problemi : alla riga 10 ci deve essere la frequenza di partecipazione < PBand >  "},
    {11, "PClub=", false, " problemi : alla riga 11 ci deve essere il club di appartenenza < PClub= >  "},
    {13, "RCall", false, " problemi : alla riga 13 ci deve essere il call responsabile < RCall >  "},
    {23, "STXEq", false, " problemi : alla riga 23 ci deve essere il trasmettitore < STXEq >  "},
    {24, "SPowe", true, " problemi : alla riga 24 ci deve essere potenza utilizzata < SPowe >  "},
    {28, "CQSOs", true, " problemi : alla riga 28 ci deve essere numero qso < CQSOs >  "},
    {29, "CQSOP", false, " problemi : alla riga 29 ci deve essere punti dichiarati < CQSOP >  "},
    {30, "CWWLs", true, " problemi : alla riga 30 ci deve essere squares < CWWLs >  "},
    {31, "CWWLB", false, " problemi : alla riga 31 ci deve essere punti bonus < CWWLB >  "},
    {32, "CExcs", true, " problemi : alla riga 32 ci deve essere numero di scambi e bonus < CExcs >  "},
    {33, "CExcB", false, " problemi : alla riga 33 ci deve essere punteggio bonus su scambi < CExcB >  "},
    {34, "CDXCs", true, " problemi : alla riga 34 ci deve essere numero di country dxcc < CDXCs >  "},
    {35, "CDXCB", false, " problemi : alla riga 35 ci deve essere bonus su dxcc < CDXCB >  "},
    {36, "CToSc", true, " problemi : alla riga 36 ci deve essere Punteggio totale < CToSc >  "},
    {37, "CODXC", true, " problemi : alla riga 37 ci deve essere call e locator DX < CODXC >  "},
};

// The category codes in the order the name test tries them.
const char* const kCodiciNome[] = {"2HB", "3HB", "4HB", "5HB", "23H", "57H", "10H", "24H", "47H", "76H", "1HB",
                                   "1EC", "2EC", "3EC", "4EC", "5EC", "23E", "57E", "10E", "24E", "47E", "76E"};

}  // namespace

// ---- names ------------------------------------------------------------------------------

QString nomeLogDa(const QString& percorso)
{
    // lastIndexOf gives -1 when there is no separator, so `barra + 1` is 0 and the whole text is
    // kept. At most 35 characters of the name remain.
    const qsizetype barra = std::max(percorso.lastIndexOf(QLatin1Char('/')), percorso.lastIndexOf(QLatin1Char('\\')));
    return Trim(Left(percorso.mid(barra + 1), 35));
}

bool prefissoCategoriaValido(const QString& nome_log)
{
    // The first four characters, in upper case, must be a code followed by '_', '-' or ' '. For
    // example, "2hb_…" matches "2HB_". A name shorter than four characters never matches.
    const QString inizio = UCase(Left(nome_log, 4));
    for (const char* codice : kCodiciNome) {
        const QString c = QString::fromLatin1(codice);
        if (inizio == c + QLatin1Char('_') || inizio == c + QLatin1Char('-') || inizio == c + QLatin1Char(' '))
            return true;
    }
    return false;
}

QString conEstensione(const QString& percorso, const QString& estensione)
{
    // Replaces the last four characters, so "log.EDI" with ".ED3" gives "log.ED3".
    return Left(percorso, percorso.size() - 4) + estensione;
}

bool numeroNelNomeLog(const QString& nome_log)
{
    // The search starts at the fifth character, after the category prefix. For example,
    // "2HB_IK2ABC.EDI" is searched from "IK2ABC.EDI", and its '2' comes before the '.', so the
    // result is true.
    return cifraPrimaDi(Mid(nome_log, 5), QStringLiteral(".-_"));
}

// ---- own call -------------------------------------------------------------------------------

QString callDaRiga4(const QString& riga4)
{
    // Skips the six characters of "PCall=". The padding makes the result always exactly 12
    // characters, and a longer call is cut.
    return UCase(Left(Mid(riga4, 7) + QString(15, QLatin1Char(' ')), 12));
}

bool numeroNelCall(const QString& call)
{
    // A digit after the first '/', '-' or '_' does not count, so "ABC/3" gives false.
    return cifraPrimaDi(call, QStringLiteral("/-_"));
}

QString callNormalizzato(const QString& call)
{
    QString c = call;
    // Both separators become '/' before the call is padded or cut to 12 characters.
    c.replace(QLatin1Char('-'), QLatin1Char('/')).replace(QLatin1Char('_'), QLatin1Char('/'));
    return Left(c + QString(12, QLatin1Char(' ')), 12);
}

// ---- header lines ---------------------------------------------------------------------------

std::optional<QString> valoreRiga(const QString& riga)
{
    // A line of exactly six characters gives an empty value, not none.
    if (riga.size() < 6) return std::nullopt;
    return riga.mid(6);
}

QString rigaN(const QStringList& righe, int n)
{
    // Out-of-range numbers give an empty string, so a missing header line fails any key
    // comparison.
    return n >= 1 && n <= righe.size() ? righe[n - 1] : QString();
}

// ---- loading ---------------------------------------------------------------------------------

CaricamentoEdi caricaRigheEdi(const QStringList& righeFile, const QString& data_contest)
{
    using Esito = CaricamentoEdi::Esito;
    CaricamentoEdi c;
    // Set once "[END" is read. Lines after it are no longer checked as records.
    int fineLetta = 0;
    for (int n = 1; n <= righeFile.size(); ++n) {
        QString riga = righeFile[n - 1];
        // The line is kept only up to the tab. Its 1-based number is recorded so that messaggioTab
        // can be shown later.
        const qsizetype tab = riga.indexOf(QLatin1Char('\t'));
        if (tab >= 0) {
            riga = riga.left(tab);
            c.righeConTab << n;
        }
        c.riga_corrente = riga;
        // This holds the declared count until "[END" replaces it. The count is used below to tell
        // the single empty line allowed after the last declared record.
        if (riga.contains(QLatin1String("QSORecords"))) {
            c.qsorecords_trovata = 1;
            c.ultima_riga_qso = Val(Mid(riga, 13, 4));
        }
        if (riga.startsWith(QLatin1String("[END"))) {
            fineLetta = 1;
        } else if (c.prima_riga_qso > 1 && fineLetta == 0 &&
                   !(riga.isEmpty() && double(n - c.prima_riga_qso) == c.ultima_riga_qso)) {
            // The faulty line is still appended to `righe` before the return, so the caller has it
            // as the last line.
            c.data_qso = Left(riga, 6);
            if (c.data_qso != data_contest) {
                c.righe << riga;
                c.data_qso_mostrata = riga.isEmpty() ? QStringLiteral(" riga vuota ") : c.data_qso;
                c.esito = Esito::DataQsoErrata;
                return c;
            }
            if (recordTroppoLungo(riga)) {
                c.righe << riga;
                c.qso_troppo_lungo = n - c.prima_riga_qso + 1;
                c.esito = Esito::RecordTroppoLungo;
                return c;
            }
        }
        c.righe << riga;
        if (n == 1 && riga != kPrimaRigaEdi) {
            c.esito = Esito::PrimaRigaErrata;
            return c;
        }
        if (riga.startsWith(QLatin1String("[QSORecords"))) {
            // A line shorter than 13 characters has no room for the count. The count is taken from
            // the 13th character with the final character dropped, so "[QSORecords;57]" gives
            // "57". Text that Val reads as 0 ends the loading as QsoZero.
            if (riga.size() < 13) {
                c.esito = Esito::RigaQsoRecordsCorta;
                return c;
            }
            c.prima_riga_qso = n + 1;
            c.testo_qso_dichiarati = riga.mid(12, riga.size() - 13);
            c.numero_qso_dichiarati = Val(c.testo_qso_dichiarati);
            if (*c.numero_qso_dichiarati == 0) {
                c.esito = Esito::QsoZero;
                return c;
            }
        }
        // The end marker overrides the declared count: the records end on the line before it.
        if (riga.startsWith(QLatin1String("[END"))) {
            c.ultima_riga_qso = n - 1;
            c.fine_log_trovata = 1;
        }
        if (n == 10) c.righe[9].replace(QLatin1Char('.'), QLatin1Char(','));
    }
    const int numero_righe = int(c.righe.size());
    if (c.ultima_riga_qso == 0) c.ultima_riga_qso = numero_righe - 1;
    // Without "[END", the records run to the last line read, whatever count was declared.
    if (c.fine_log_trovata == 0) c.ultima_riga_qso = numero_righe;
    c.righe_qso = int(c.ultima_riga_qso) - c.prima_riga_qso;
    return c;
}

QString messaggioRecordTroppoLungo(const QString& nome_log, int numeroQso, const QString& riga)
{
    return QStringLiteral(" Attenzione nel log ") + nome_log + CR + descrizioneRecordTroppoLungo(numeroQso, riga) + CR +
           QStringLiteral(" Il log è danneggiato: non è possibile inserirlo.") + CR +
           QStringLiteral(" Il file sarà spostato nella directory 'log da ricontrollare': correggilo manualmente.");
}

QString messaggioTab()
{
    return QStringLiteral(" Questo log è stato manipolato e modificato manualmente");
}

QString messaggioDataQso(const QString& nome_log, const QString& data_contest, const QString& data_mostrata)
{
    return QStringLiteral("                                 ATTENZIONE                 ") + CR +
           QStringLiteral("     nel log di  ") + nome_log + QStringLiteral(" le date dei qso       ") + CR +
           QStringLiteral("     non corrispondono ai giorni del contest.               ") + CR +
           QStringLiteral("     ") + CR +
           QStringLiteral("     La data del contest è :  ") + dataEstesa(data_contest) + CR +
           QStringLiteral("     sul log risulta che la data del qso è : <") + dataEstesa(data_mostrata) +
           QStringLiteral(" >     ") + CR +
           QStringLiteral("  ") + CR +
           QStringLiteral("     Il file sarà spostato nella directory 'log da ricontrollare'") + CR +
           QStringLiteral("     è sarà necessario uscire e correggere il log manualmente.   ");
}

QString messaggioPrimaRiga(const QString& nome_log, const QString& riga1)
{
    return QStringLiteral("                      Problemi con log di:  ") + nome_log + QStringLiteral("   ") + CR +
           QStringLiteral(" Controlla che l'intestazione sia conforme alle direttive IARU REG 1  ") + CR +
           QStringLiteral(" riga 1 non conforme = ") + QStringLiteral("-") + riga1 + QStringLiteral("- ci sono ") +
           QString::number(riga1.size()) + QStringLiteral(" e non 12 caratteri. Controlla il log");
}

QString messaggioQsoZero(const QString& riga, const QString& nome_log)
{
    return QStringLiteral(" Attenzione  ") + CR +
           QStringLiteral(" In questo log è stato dichiarato che i qso sono ZERO ") + CR +
           QStringLiteral(" controlla la riga  ") + riga + QStringLiteral(" del log") + CR +
           QStringLiteral("  ") + CR +
           QStringLiteral(" NON è possibile inserire un log con ZERO qso.") + CR +
           QStringLiteral(" propritario = ") + nome_log;
}

QString messaggioNomeSenzaNumero()
{
    return QStringLiteral(" ATTENZIONE,  nel nome di questo log non c'è il numero.") + CR +
           QStringLiteral(" Esci dal programma e correggi il nome del log manualmente.") + CR +
           QStringLiteral(" Inserimento annullato.");
}

QString messaggioCallSenzaNumero()
{
    return QStringLiteral(" ATTENZIONE il call non ha il numero.") + CR +
           QStringLiteral(" Esci dal programma e correggi il log manualmente.") + CR +
           QStringLiteral(" Inserimento annullato,") + CR +
           QStringLiteral(" File spostato in ...\\Log da ricontrollare");
}

QString messaggioNomeNonCorretto(const QString& nome_log)
{
    return QStringLiteral(" il nome del file : ''") + nome_log +
           QStringLiteral("'' , non è corretto. Inserimento annullato.");
}

QString messaggioLogDaRicontrollare(const QString& nome)
{
    return QStringLiteral(" Il log va nella cartella 'Log da ricontrollare' come : ''") + nome + QStringLiteral("''.");
}

// ---- header keys -----------------------------------------------------------------------------

ControlloIntestazione controllaIntestazione(const QStringList& righe)
{
    ControlloIntestazione r;
    // A file not starting with "[REG1T" gets a single message and no key check.
    if (!rigaN(righe, 1).startsWith(QLatin1String("[REG1T"))) {
        r.messaggi << QStringLiteral(" problemi con intestazione  assicurati che sia un file .EDI");
        r.errore = true;
        return r;
    }
    for (const ChiaveIntestazione& k : kChiavi) {
        const QString chiave = QString::fromLatin1(k.chiave);
        const QString riga = rigaN(righe, k.riga);
        if (UCase(Left(riga, chiave.size())) == UCase(chiave)) continue;
        // The message adds what was found; a missing line shows nothing after it.
        r.messaggi << QString::fromUtf8(k.messaggio) + QStringLiteral(" invece ho trovato : ") + riga;
        r.errore = true;
        if (k.ferma) break;
    }
    return r;
}

QString messaggioLetturaInterrotta()
{
    return QStringLiteral(" lettura  interrotta, controlla il file EDI esterno a questo programma") + CR +
           QStringLiteral(" il file è stato spostato nella dir 'Log da ricontrollare'");
}

DateContestLog dateDaRiga3(const QString& riga3)
{
    // Short lines are widened to 17 characters before the value after "TDate=" is taken. InStr
    // gives 0 when there is no ';', and position 9 is then assumed. Either way,
    // "AAAAAAAA;BBBBBBBB" splits into "AAAAAAAA" and "BBBBBBBB" with position 9. Without a ';',
    // the ninth character is dropped.
    const QString riga = riga3.size() < 17 ? colonna(riga3, 17) : riga3;
    const QString valore = Mid(riga, 7);
    qsizetype pos = InStr(valore, QStringLiteral(";"));
    if (pos == 0) pos = 9;
    return {Left(valore, pos - 1), Mid(valore, pos + 1), int(pos)};
}

}  // namespace velk
