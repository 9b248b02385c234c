#pragma once
// The section scores of one band (punteggi_sezioni_banda): the band's checked ranking, with
// its bonus, joined with the section of each station that sent a log; the lines of a known
// section are what the section run sums.

#include <QString>
#include <QStringList>
#include <array>

namespace velk {

class Dialogs;
class ListaSezioni;

// What sets the nine bands of the section run apart.
struct ProfiloBandaSezioni {
    QString codice;            // category code of the folders and files
    bool microonde;            // its section lines count as category "5HB"
    bool primaCorrispondenza;  // a call ranked twice: its first station line, not its last
    int mancante;              // 0-3: the band among 50, 144, 432, 1296 MHz; -1 for the others
    QString testoControlli;    // message when a log's checks are not finished
    QString avvisoControlli;   // and its line in the list
    QString testoBonus;        // first line of the message when the bonus is missing
    QString avvisoBonus;
    QString mancantePrima;  // line for a missing ranking: before the month,
    QString mancanteDopo;   // after it
    QString luogoErrore;    // the place named by an unexpected error
};
// 1HB, 2HB, 3HB, 4HB, 23H, 57H, 10H, 24H, 47H: the order of the run.
const std::array<ProfiloBandaSezioni, 9>& bandeSezioni();

// What a ranking's lines say of its band.
enum class StatoClassificaBanda {
    Completa,
    Corrotta,               // line 1 is no ranking header: no station counts
    ControlliNonTerminati,  // a station line has columns 90-101 blank
    BonusMancanti,          // a station line is shorter than 129 characters
};
// The first offending line in file order decides; empty lines are passed over.
StatoClassificaBanda statoClassificaBanda(const QStringList& righe);

// The band files of a complete ranking.
struct RigheBandaSezioni {
    QStringList partecipanti;    // 002: call and month total of each station line
    QStringList callConSezione;  // 003: one line per section line, empty when its call is not ranked
    QStringList soloCodice;      // 004 and 005: those not of an unknown section
};
// `stazioni`: the station lines of the ranking (no header, no empty line); `sezioni`: the
// band's section file. A section line belongs to the station whose call (columns 1-12)
// equals its columns 33-44 exactly.
RigheBandaSezioni righeBandaSezioni(const ProfiloBandaSezioni& p, const QStringList& stazioni,
                                    const QStringList& sezioni);

enum class StatoBanda {
    Pronta,  // the band's lines are in `punteggi`
    ControlliNonTerminati,
    BonusMancanti,
    ClassificaMancante,
    SezioniMancanti,  // the band's section file does not exist
    Errore,           // an unexpected error, already reported
};
struct EsitoBanda {
    StatoBanda stato = StatoBanda::Pronta;
    QStringList punteggi;  // the band's lines for the run (its 005 file)
};

// punteggi_sezioni_banda: checks the band's ranking of `mese`, writes its four band files
// and shows what stops the band. A band whose ranking or section file is missing has its
// earlier files removed, so that nothing of an earlier month is taken for this one.
EsitoBanda punteggi_sezioni_banda(const ProfiloBandaSezioni& p, const QString& cartellaTrofeo, const QString& mese,
                                  const QString& versionePuntata, Dialogs& ui, ListaSezioni& lista);

}  // namespace velk
