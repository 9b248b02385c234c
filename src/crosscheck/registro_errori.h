#pragma once
// The examined station's error list and score during its check: the station taken from its
// ranking line, the list cut back for a new check, the test that refuses a second penalty
// for the same worked call (with a lost list written again), and the score and ranking line
// that every recorded error rebuilds.

#include <QString>
#include <QStringList>

#include "contest/lista_errori.h"
#include "crosscheck/stato_controllo.h"

namespace velk {

// ---- the examined station -----------------------------------------------------------------------------

// What the check takes from the selected ranking line.
struct StazioneDaControllare {
    QString call;               // columns 1-12 without trailing blanks
    QString locatore;           // 14-19 without trailing blanks
    QString call_dx;            // 66-76 without outer blanks
    double qso = 0;             // 53-56
    double punti_qrb = 0;       // 82-89
    QString colonne_controllo;  // 92-104: what an earlier check wrote
    QString marca_potenza;      // 122
    QString colonna_controllo;  // 123-132, carried over unchanged
    QString punteggio_dichiarato;  // 58-65
    // An earlier check wrote its results (columns 92-101 are not all blank).
    bool giaControllata() const;
    // The column-heading line of the ranking.
    bool intestazione() const;
};
StazioneDaControllare leggiStazione(const QString& riga);

// ---- the error list -------------------------------------------------------------------------------------

// Cuts the list back for a new check (the header and the insertion's undeclared
// duplicates stay), through one rewrite when something goes. A missing list is left so:
// the first recorded error writes it again. Returns 0 or the error number; `letta` tells
// whether the reading (not the rewrite) failed.
int tagliaListaErrori(const QString& percorso, bool* letta = nullptr);

// The header of a list written again over a lost one, naming the examined station.
DatiIntestazioneErrori intestazioneRigenerata(const QString& titolo_contest, const QString& mese_contest,
                                              const QString& categoria, const StazioneDaControllare& s);

// The duplicate test before an error is recorded.
struct VerificaDoppione {
    enum class Esito { Libero, Doppione, Errore };
    Esito esito = Esito::Libero;
    int errore = 0;
    bool rigenerata = false;  // the list was missing and has been written again
};
VerificaDoppione verificaDoppione(const QString& percorso, const QString& call, bool ignoraUnico,
                                  const DatiIntestazioneErrori& intestazione);

QString messaggioDoppione(const QString& call);
// The same refusal as the call-error confirmation words it.
QString messaggioDoppioneErroreCall(const QString& call);
// A failure to write the list because it is write-protected (error 70 or 75).
bool listaProtetta(int errore);
inline const QString kMessaggioListaProtetta = QStringLiteral(" Il file è protetto da scrittura , accesso negato.");

// ---- the score ----------------------------------------------------------------------------------------

// The error percentage of the ranking line: 100 times the errors per QSO, as the single
// precision of the files keeps it (the first six characters of the ratio's text).
float percentualeErrori(int numero_errori, double qso_stazione);

// The check run's start: no error, no deducted point, the QRB points as final score.
void azzeraPunteggio(StatoControllo& c, double punti_qrb_stazione);
// A recorded error: `penalita` off the score, one more error; the ODX mark when the worked
// call is the station's ODX call. Then the ranking line is rebuilt.
void applicaPenalita(StatoControllo& c, double punti_qrb_stazione, double penalita, const QString& call_lavorato);
// The columns of the score and the rebuilt ranking line from the current counts.
void ricostruisciRiga(StatoControllo& c);

}  // namespace velk
