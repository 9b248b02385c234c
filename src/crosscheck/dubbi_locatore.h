#pragma once
// The worked locators of the examined station judged against the other logs of the band:
// the locators of a wrong form, the locator doubts that the checker must look at, and the
// evaluation of one doubt with the other logs' evidence.

#include <QString>
#include <QStringList>
#include <vector>

#include "crosscheck/stato_controllo.h"

namespace velk {

// ---- the form of the worked locators ---------------------------------------------------------------

// The QSOs (numbered from 1 in library order) whose worked locator, in capitals, is not a
// valid six-character locator.
std::vector<int> qsoConLocatoreErrato(const QsoBanda& esaminati);
// The message of a wrong locator of QSO `n` found while the band is loaded.
QString messaggioLocatoreErrato(const QString& locatore, int n, const QString& call);
inline const QString kTitoloLocatoreErrato = QStringLiteral(" LOCATORE ERRATO");

// ---- the doubts --------------------------------------------------------------------------------------

// An entry of Lista_dubbi: the first 35 characters of the QSO's library line (owner 1-12,
// worked call 13-24, locator 25-30, points 32-35), then the QSO's number after a blank.
struct VoceDubbio {
    QString call;      // columns 13-24
    QString locatore;  // columns 25-30
    QString punti;     // columns 32-35
    QString numero_qso;  // from column 37
};
VoceDubbio leggiVoceDubbio(const QString& voce);

struct EsitoDubbi {
    QStringList voci;              // the entries, in the order the passes find them
    std::vector<int> qso_dubbi;    // per entry, the QSO's number (from 1)
    int locatore_partecipante_diverso = 0;  // the third pass listed something
    int errore = 0;                // 53: the category's entrants file is missing
};

// The three passes over the examined QSOs:
// 1. a worked call that another log gives with another locator, unless the worked station
//    is an entrant of `categoria` with the examined locator, or at least four other QSOs
//    confirm that locator;
// 2. a QSO with the station's own call (listed again when the first pass listed it);
// 3. only when the first two found nothing: a worked call that the category's entrants file
//    lists with another locator.
// Every QSO listed gets five blanks appended to its line in `esaminati.righe`.
EsitoDubbi cercaDubbi(QsoBanda& esaminati, const QsoAltri& altri, const QStringList& partecipanti,
                      const QString& categoria, const QString& call_esaminato, const QString& filePartecipanti);

// ---- the evaluation of one doubt ------------------------------------------------------------------------

enum class Verdetto {
    Nessuno,       // nothing confirms the locator
    LocatoreOk,    // more confirmations than contradictions
    Errato,        // more contradictions than confirmations
    Dubbio,        // one contradiction by the worked station's own entry, no confirmation
    DoppioDubbio,  // as many confirmations as contradictions
};

struct ValutazioneDubbio {
    double punti_penalita = 0;
    QString call_cercato;  // the worked call without trailing blanks
    QString locatore;      // the worked locator as it stands
    bool locatoreValido = true;
    QStringList righeLocatori;  // the other logs' QSOs of the call, each marked " <---" or " *"
    int uguali = 0;             // U, after the examined QSO itself is counted
    int diversi = 0;            // D
    Verdetto verdetto = Verdetto::Nessuno;
    // The worked station as an entrant of the category: the caption, and its locator.
    QString dichiarato;
    bool dichiaratoTrovato = false;
    QString locatore_dichiarato;
};
ValutazioneDubbio valutaDubbio(const QString& voce, const QsoAltri& altri, const QStringList& partecipanti,
                               const QString& categoria, int locatore_partecipante_diverso);

// The message of a wrong locator found when a doubt is evaluated.
QString messaggioLocatoreErratoDubbio(const QString& locatore);
// The message of a QSO with the station's own call.
QString messaggioCallUgualeDichiarante(const QString& call);

}  // namespace velk
