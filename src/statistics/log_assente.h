#pragma once
// The log of an absent station rebuilt from the other stations' logs: per band the QSOs that
// the home and the foreign stations logged with it, their kilometres, the theoretical score
// (one point per km, as for an entrant) and the place that score would take in the band's
// monthly ranking.

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace velk {

class Dialogs;

// A band of the rebuilt log. `suffisso` names the band's boxes in the window ("144", "1k3",
// "50M"); the bands of one category only (the microwaves) have no foreign category.
struct BandaAssente {
    QString suffisso;
    QString casa;
    QString estera;
    QString etichettaCasa;    // the band label of the rebuilt lines, 10 characters
    QString etichettaEstera;
    QString fileLavoro;       // the work copy of the home QSO sum, in the contest folder
    QString messaggioNonControllata;
    int passo;                // the first step of the band, as the unexpected-error message names it
};
// The seven bands in the order they are rebuilt: 144, 432, 1296 MHz, 2.3, 5.7, 10 GHz, 50 MHz.
const std::vector<BandaAssente>& tabellaBandeAssenti();

// Where a theoretical score would stand in a band ranking.
enum class ColorePosizione { Sfondo, Giallo, Verde };
struct PosizioneTeorica {
    QString didascalia;  // "3 su 5", "no applic." or empty
    ColorePosizione colore = ColorePosizione::Sfondo;
    // No station of the band is checked yet while the score is not 0: the band's message says so.
    bool nonControllata = false;
};
// `righe`: the ranking file whole, header first. The first station whose points (after the
// deductions) the score beats gives the place; equal points stay ahead. Places 1-3 green,
// 4-5 yellow; a band whose stations are all unchecked (or that has none) has "no applic.";
// a score of 0 shows no place.
PosizioneTeorica posizioneTeorica(const QStringList& righe, double punteggio_teorico);

// The QSOs with `call` among the lines of a QSO sum: each found one becomes a rebuilt line in
// `log`; the number found and the sum of their points.
struct Traccia {
    int qso_trovati = 0;
    double km_trovati = 0;
};
Traccia rintracciaProgressivo(const QStringList& righe, const QString& etichettaBanda, const QString& call,
                              QStringList& log);

struct RisultatoBandaAssente {
    bool letta = false;  // the home QSO sum was there; a band without it is skipped whole
    // The band came to its totals; an error before them (at the foreign QSO sum) leaves the
    // home trace alone shown.
    bool totali = false;
    bool estera = false;  // the band has a foreign category
    int qso_hb = 0;
    double km_hb = 0;
    int qso_est = 0;
    double km_est = 0;
    int progressivo_maggiore = 0;
    // None when the band's ranking file is missing: no place.
    std::optional<PosizioneTeorica> posizione;

    int tot_qso() const { return qso_hb + qso_est; }
    double punteggio_teorico() const { return km_hb + km_est; }
    // The whole part of the kilometres per QSO; 0 without QSOs.
    double media_teorica() const;
};

struct LogAssente {
    QString call;
    // The bands rebuilt, in table order; fewer than seven when an error ended the click,
    // the last one then as far as it came.
    std::vector<RisultatoBandaAssente> bande;
    QStringList righe;  // the rebuilt lines, in list order
    QString file;       // the rebuilt log written in "log Assenti"
    int errore = 0;     // an unexpected error (file error number) ended the click at `passo`
    int passo = 0;
    QString fileErrore;  // the file of that error
};

// Progress of a trace: the number of lines of the file plus 2, and the lines read.
using AvanzamentoTraccia = std::function<void(int massimo, int valore)>;

// Rebuilds the log of `call` for the month `mese` from the QSO sums of the contest folder,
// writes the bands' work copies and the rebuilt log, and tells through `ui` of each band
// whose ranking is not checked yet.
LogAssente ricostruisciLogAssente(const QString& cartellaTrofeo, const QString& mese, const QString& call, Dialogs& ui,
                                  const AvanzamentoTraccia& avanzamento = {});

// A number as the window's boxes show it: plain digits, no grouping.
QString testoNumeroAssenti(double valore);

}  // namespace velk
