#pragma once
// Reading an EDI log as the insertion panel does: the log's name and category prefix, the
// loading of its lines with the checks made while each line arrives, the header keys that
// must stand at their fixed lines, and the values kept from the first header lines.

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace velk {

// The exact first line of a log.
inline const QString kPrimaRigaEdi = QStringLiteral("[REG1TEST;1]");

// ---- names ------------------------------------------------------------------------------
// The file name of a log: the text after the last separator, at most 35 characters, trimmed.
QString nomeLogDa(const QString& percorso);
// Whether the first four characters of the name, in upper case, are a category code
// followed by "_", "-" or a blank.
bool prefissoCategoriaValido(const QString& nome_log);
// The path with its last four characters replaced by `estensione` (".ED2", ".ED3").
QString conEstensione(const QString& percorso, const QString& estensione);
// Whether the call part of the name (from the 5th character up to the first ".", "-" or
// "_") holds a digit.
bool numeroNelNomeLog(const QString& nome_log);

// ---- own call -------------------------------------------------------------------------------
// The call of header line 4: its value followed by blanks, cut to 12, upper case.
QString callDaRiga4(const QString& riga4);
// Whether the call holds a digit before its first "/", "-" or "_".
bool numeroNelCall(const QString& call);
// "-" and "_" become "/", and the call is padded and cut to 12 characters.
QString callNormalizzato(const QString& call);

// ---- header lines ---------------------------------------------------------------------------
// The value of a header line, its text from the 7th character; none when the line is too
// short to hold its key and "=" (a malformed line).
std::optional<QString> valoreRiga(const QString& riga);
// Line n (1-based) of a log, empty when the log has fewer lines.
QString rigaN(const QStringList& righe, int n);

// ---- loading ---------------------------------------------------------------------------------
struct CaricamentoEdi {
    enum class Esito {
        Completo,             // every line read
        PrimaRigaErrata,      // line 1 is not exactly "[REG1TEST;1]": loading stopped after it
        DataQsoErrata,        // a QSO record is not dated on the contest day
        QsoZero,              // the "[QSORecords" line declares no record
        RigaQsoRecordsCorta,  // a "[QSORecords" line too short to hold its count
        RecordTroppoLungo,    // a QSO record far longer than any logger writes (recordTroppoLungo)
    };
    Esito esito = Esito::Completo;
    QStringList righe;        // line n at index n-1, as read up to the stop
    QList<int> righeConTab;   // numbers of the lines cut at a tab character
    int prima_riga_qso = 0;   // 1-based number of the first record line
    double ultima_riga_qso = 0;
    int fine_log_trovata = 0;
    int righe_qso = 0;
    int qsorecords_trovata = 0;
    QString testo_qso_dichiarati = QStringLiteral("0");
    std::optional<double> numero_qso_dichiarati;  // set only by a "[QSORecords" line
    QString data_qso;           // first six characters of the record that failed the date
    QString data_qso_mostrata;  // what the date message shows for it
    QString riga_corrente;      // the line that stopped the loading
    int qso_troppo_lungo = 0;   // the number of the record too long, from 1
};

// Loads the lines of a log (already split into lines), running on each line as it arrives:
// the tab cut, the "QSORecords" values, the end line, the date of every QSO record against
// `data_contest`, the exact first line and a declared count of zero. Line 10 (the band)
// gets a comma in place of every point.
CaricamentoEdi caricaRigheEdi(const QStringList& righeFile, const QString& data_contest);

QString messaggioTab();
QString messaggioDataQso(const QString& nome_log, const QString& data_contest, const QString& data_mostrata);
QString messaggioPrimaRiga(const QString& nome_log, const QString& riga1);
QString messaggioQsoZero(const QString& riga, const QString& nome_log);
QString messaggioRecordTroppoLungo(const QString& nome_log, int numeroQso, const QString& riga);
QString messaggioNomeSenzaNumero();
QString messaggioCallSenzaNumero();
QString messaggioNomeNonCorretto(const QString& nome_log);
// The reason in the name of a log refused for its name, and the line that says where it went.
inline const QString kMotivoNomeNonCorretto = QStringLiteral(" - nome non corretto.edi");
QString messaggioLogDaRicontrollare(const QString& nome);

// ---- header keys -----------------------------------------------------------------------------
struct ControlloIntestazione {
    QStringList messaggi;  // in the order they are shown
    bool errore = false;
};
// Checks that line 1 begins "[REG1T" and that each key stands at its line; a wrong key that
// stops the check ends it there.
ControlloIntestazione controllaIntestazione(const QStringList& righe);
QString messaggioLetturaInterrotta();

// First and second date of the TDate line (line 3).
struct DateContestLog {
    QString datainizio;
    QString Datafine;
    int posizione_separatore = 0;  // position of the ";" in the value, 9 when none
};
DateContestLog dateDaRiga3(const QString& riga3);

}  // namespace velk
