#pragma once
// The insertion of a log that the reading has accepted into every file of its category:
// the QSO record lists and libraries, the monthly ranking line, the section, mode and DX
// lines, the entrants line, and the move of the log into the category folder. All or
// nothing: every line is built first, and a write that fails takes back what the insertion
// had written, so that the log can be inserted again once the cause is removed; a program
// stopped in the middle leaves a journal from which the next start takes it all back.
//
// Also the header update of a read log (category, band and club written into its header).

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace velk {

class Dialogs;
class IndiceLibreria;
struct EsitoControlloQso;
struct LogInLettura;
struct VariabiliPrg;

// The QSOs and mode counts of the QSO check kept in the log's state for the insertion.
void conservaQsoControllati(const EsitoControlloQso& q, LogInLettura& log);

// The station line of the log just read.
QString rigaClassifica(const LogInLettura& l);

// The log's club section as the insertion panel shows it (boxes cod_sez, nome_sez, club).
struct SezioneLog {
    QString cod_sez;
    QString nome_sez;
    QString club;
};

struct AmbienteInserimento {
    QString cartella_programma;  // where the journal of the insertion lies
    QString cartella_trofeo;
    QString mese_contest;
    QString versione_puntata;
    IndiceLibreria* libreria = nullptr;  // the stations already inserted, by category
};
AmbienteInserimento ambienteInserimento(const VariabiliPrg& prg, IndiceLibreria& libreria);

enum class FineInserimento {
    Inserito,               // every file of the category holds the log
    CategoriaNomeDiversa,   // the category of the file name is not the log's: nothing written
    CategoriaDaAggiornare,  // the reading asked for the category update first: nothing written
    GiaInserito,            // the station is in the category already: nothing written
    Fallito,                // a file could not be written: nothing changed, the log stays
};

struct EsitoInserimento {
    FineInserimento fine = FineInserimento::Fallito;
    // Inserito: the log now lies in the category folder (false when it was read from there).
    bool spostato = false;
    // The section code written for a home category with section files ("------" for an
    // empty box); empty for any other category.
    QString codice_sezione;
    // Fallito: the error number, the step and the file that failed.
    int errore = 0;
    int passo = 0;
    QString file;
};

// Every file that the insertion of a log of category `cat` may change, with the move of the
// log from `percorso_log` into the category folder: said to its change at once, they take one
// durable record instead of one each.
struct Previsione;
std::vector<Previsione> previsteInserimento(const QString& cartella_trofeo, const QString& cat,
                                            const QString& mese_contest, const QString& percorso_log,
                                            const QString& nome_log);

// What the manager does after the reading or insertion of a log was stopped in the middle
// and taken back at the next start.
QString daFareLogInterrotto();

// Inserts the log described by `log` (as the reading left it) and shows its messages.
EsitoInserimento inserisciLog(const LogInLettura& log, const SezioneLog& sezione, const AmbienteInserimento& amb,
                              Dialogs& ui);

// ---- header update of a read log ---------------------------------------------------------------
// The band of a chosen category: the description of its ranking (" Classifica Mensile 144 "
// followed by the month in lower case) and the "PBand=" value. None for a code without a
// band of its own ("5HB", "5EC", "1K3"): such a code is not written into a log.
struct BandaCategoria {
    QString descrizione_categoria;
    QString banda_log;
};
std::optional<BandaCategoria> bandaDellaCategoria(const QString& categoria, const QString& mese_contest);
QString messaggioCategoriaSenzaBanda(const QString& categoria);

// The log's lines with "PSect=", "PBand=" and "PClub=" rewritten (keys found in any letter
// case, anywhere in a line) and empty lines left out. The first "PClub=" line takes
// `clubScelto` when given, every other one `club_log`.
QStringList intestazioneAggiornata(const QStringList& righe, const QString& categoria, const QString& banda_log,
                                   const QString& club_log, const std::optional<QString>& clubScelto);

}  // namespace velk
