#pragma once
// The reading of one EDI log, in the fixed order of its checks: the name and category, the
// contest date, the lines with the checks made on each, the header keys and values, the own
// call, locator, canton and section, the declared values and the band, the QSO check, the
// home-station QSOs, the recalculation marker, a station already inserted and the record
// count. Plain code: it asks and tells through `Dialogs`, fills the log's part of the state
// and says how the reading ended; the panel shows the result and moves a refused log.

#include <QString>
#include <QStringList>
#include <optional>

#include "insertion/controllo_qso.h"

namespace velk {

class Dialogs;
class IndiceLibreria;
struct ListeMese;
struct LogInLettura;
struct VariabiliPrg;

// The texts of the insertion panel's header boxes, as the reading fills them (a box the
// reading did not reach stays empty).
struct CaselleLog {
    QString Nomedelfile, ultimo_call, NomeContest, datainizio, Datafine, Callusato, locusato, codscambiato,
        Nome_cantone, qthcontest, categoria, frequenza, sez_a_log, club, cod_sez, nome_sez;
    QString nomecognome, callmio, indirizzo, codicepostale, citta, nazione, telefono, BBS, altriop, altriop2,
        trasmettitore, potenza, ricevitore, antenna, altezzadaterra, asl = QStringLiteral("0");
    QString qsovalidi, moltdiband, puntiqrb, squares, bonuswwl, moltwwl, Puntibonus, numscambi, bonuscambi,
        moltscambi, pbscambi, paesiDXCC, BonusDXCC, moltDXCC, PuntiDXCC, QRB, calldx, locdx, qrbdx, Rem1;
    QString codicecategoria, descrizione;
    std::optional<QString> newcate;  // the category proposed in the update box
};

// What the panel shows in colour, besides the colours of the QSO check.
struct EvidenzeLettura {
    bool nomeSenzaNumero = false;     // Nomedelfile
    bool callSenzaNumero = false;     // Callusato
    bool locatoreErrato = false;      // locusato: missing or wrong
    bool cantoneNonValido = false;    // codscambiato
    bool sezioneTrovata = false;      // cod_sez
    bool sezioneSconosciuta = false;  // nome_sez and club
    bool altezzaZero = false;         // asl
    bool valoriLetti = false;         // the declared values were read: caricaedi, power option
    bool categoriaNonAdatta = false;  // categoria
    bool conteggioErrato = false;     // qsovalidi
};

// How a reading ended.
enum class FineLettura {
    Letto,                  // every check passed: the log may be inserted
    Rifiutato,              // the log goes to a review folder (`rifiuto`)
    Fermato,                // the reading ended; the log stays where it is
    FallimentoGenerale,     // the general failure: message shown by the panel, the log stays
    FrequenzaMancante,      // no band in the log: the user chooses the category
    CategoriaDaAggiornare,  // the band does not fit: the user updates the category and reads again
};

// The step whose test ended the reading, for what the panel does besides showing.
enum class PassoLettura {
    Nessuno,
    NomeLog,           // the name's category prefix
    DataContest,       // the contest date was not given or could not be written
    DataQso,
    QsoZero,
    RecordTroppoLungo,  // a QSO record far longer than any logger writes
    PrimaRiga,         // the first line or a header key
    NomeSenzaNumero,
    CallSenzaNumero,
    LocatoreErrato,
    LocatoreNonSvizzero,
    Cantone,
    ZeroQsoDichiarati,
    MancaPunteggio,
    NoTotalePunti,
    RigaDx,
    Categoria,
    QsoValidiMaggiori,
    ControlloQso,      // the QSO check ended it (see `esitoQso.fine`)
    NessunQsoNazionale,
    NoRicalcolo,
    GiaInserito,
    NomeNonConservabile,  // the category folder could not keep it under its name
    ConteggioQso,      // the records do not add up: refused, and the reading goes on to its end
};

struct Rifiuto {
    QString cartella;
    QString nome;
    // A missing source (76) has its own message instead of the general failure.
    bool fileNonTrovatoAParte = false;
};

struct EsitoLettura {
    FineLettura fine = FineLettura::Fermato;
    PassoLettura passo = PassoLettura::Nessuno;
    std::optional<Rifiuto> rifiuto;
    CaselleLog caselle;
    EvidenzeLettura evidenze;
    std::optional<EsitoControlloQso> esitoQso;  // when the QSO check ran
    // The line of the 2HB contest-team file, appended at the end of a reading that got there.
    std::optional<QString> rigaContestTeam;
    // With the general failure: the file or folder that could not be used and what failed.
    QString causa;
};

// What the reading needs besides the log itself.
struct AmbienteLettura {
    QString cartella_trofeo;
    QString mese_contest;
    QString anno_contest;
    QString titolo_contest;
    const ListeMese* liste = nullptr;       // section and canton tables
    IndiceLibreria* libreria = nullptr;     // stations already inserted, by category
};

// The environment of a reading from the program-wide state.
AmbienteLettura ambienteLettura(const VariabiliPrg& prg, IndiceLibreria& libreria);

// Reads the log at `percorso` into `log` (cleared first).
EsitoLettura leggiLog(const QString& percorso, const AmbienteLettura& amb, LogInLettura& log, Dialogs& ui);

// Deletes the work copies that readings left in the inbox `cartella`: its files named "*.ED2" or
// "*.ED3" in any letter case, as every reading takes them for its own; no other file, and
// nothing below the folder. Returns the names of the files that stay, in the listing's order,
// a copy that could not be deleted among them.
QStringList cancellaCopieDiLavoro(const QString& cartella);

}  // namespace velk
