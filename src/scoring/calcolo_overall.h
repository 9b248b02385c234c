#pragma once
// The monthly overall microwave ranking of 5HB or 5EC: every station's month total on each
// microwave band weighted by the band's factor, one entry per station and band, the entries
// merged by call into one line per station, and the work lists of the month.

#include <QString>
#include <QStringList>
#include <array>

#include "contest/file_overall.h"

namespace velk {

// The closing text of the overall window's unexpected-error messages.
inline const QString kContattaAutoreOverall = QStringLiteral("     Contatta l' autore del software_");

// The station boxes of the overall window: call, the eight score fields and the total. The
// merge builds each station line in them, so they show what it put there last.
struct CaselleOverall {
    QString call;
    std::array<QString, ovr::numeroCampi> campi;
    QString totale;
};

// What a run of one category shows and reports besides its files.
struct ParametriCalcoloOverall {
    QString titolo;  // caption of the category title
    // How the "bonus not computed" message names each band, in reading order.
    std::array<QString, 6> nomiBande;
    // Steps named by the unexpected-error message.
    int passoLista03;
    int passoUnione;
};
const ParametriCalcoloOverall& parametriCalcoloOverall(bool estera);
// The first band step; each later band adds 10.
constexpr int kPassoPrimaBanda = 120;
constexpr int kPassoListe = 180;

QString messaggioBonusMancante(const QString& nomeBanda);
inline const QString kNessunaClassificaOverall = QStringLiteral(" NON c'è nemmeno una classifica !!. esci");

enum class FineCalcolo { Completato, BonusMancante, Errore };
struct EsitoCalcoloOverall {
    FineCalcolo fine = FineCalcolo::Completato;
    QString messaggio;  // BonusMancante: the band's message
    int errore = 0;     // Errore: the error number, its step and its file
    int passo = 0;
    QString file;
    // The entries of the bands read, in the merge list's order; after a stop, those read so far.
    QStringList voci;
    // The station lines as written: stations on two or more bands first, then the others.
    QStringList righe;
    // How many of the first five band rankings are missing (the 76 GHz one is not counted).
    int classificheMancanti = 0;
};

// The month's run of one category: reads the six band rankings, writes the three work lists
// and the station lines (`fileOverallClassifica`). A band ranking not there adds nothing; a
// station line without its month total stops the run before any list is written.
EsitoCalcoloOverall calcolaOverall(const QString& cartellaTrofeo, const QString& mese, bool estera,
                                   CaselleOverall& caselle);

// The merge list's order: the whole text, letters compared without regard to case; equal
// entries keep their order.
void ordinaVociOverall(QStringList& voci);
// The station lines of the sorted entries: first one line per run of adjacent entries of one
// call (compared exactly), then one per entry whose call stands alone. Entries of one station
// for the same band fill the same field, and the later one stays.
QStringList unisciVociOverall(const QStringList& voci, CaselleOverall& caselle);

// A weighted field of a station line brought back to the station's own points: the field's
// whole part divided by `fattore`, as text with its sign place (" 201.5", " 0").
QString punteggioOriginale(const QString& campo, int fattore);
// The factor of each field of the station line (1 for the two fields that are never fed).
int fattoreCampo(int indiceCampo);

}  // namespace velk
