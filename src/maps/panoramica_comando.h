#pragma once
// The band overview command of the two map windows ("Show", "Esegui", "no cls map" and the
// first window's "Show no reset") and their entrants-only buttons ("Partecip.", "Solo
// Partecip."), as plain code: they draw on the window's drawing and return what the window
// then shows (lists, title, counters, field labels, the `dx1` captions, the messages in the
// order they came). The window applies it; the drawing is painted once afterwards.

#include <QPoint>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

#include "maps/conteggio_campi.h"
#include "maps/panoramica_bande.h"
#include "maps/panoramica_disegno.h"

namespace velk {

class Disegno;

// The missing squares work file (and, on the second window, the missing entrants file).
inline const QString kNessunLogFrequenza =
    QStringLiteral(" Nessun log su questa frequenza ( mancano i file della statistica   (cat_statistica_DX.CDX)");
// The first window's entrants with no band chosen, or no entrants file of its category.
inline const QString kScegliBandaPartecipanti =
    QStringLiteral(" devi scegliere prima la banda di cui vedere i partecipanti");

// The band values as a window keeps them (its category is the one the QSO maps and "Esteri"
// read), and back.
ValoriBanda valoriBanda(const StatoFinestraMappa& stato);
void conservaValoriBanda(const ValoriBanda& banda, StatoFinestraMappa& stato);

struct EsitoPanoramica {
    // `Lista_DX` as the command leaves it (it always empties it).
    QStringList listaDx;
    // `Lista_partecipanti`, when the command emptied it (and filled it again).
    std::optional<QStringList> listaPartecipanti;
    // Second window: the caption of `titolo` and the counts shown in `callIO` ... `callKP` and
    // `totali_qso` (the total of the twelve), when the command set them.
    std::optional<QString> titolo;
    std::optional<ConteggioCampi> contatori;
    // The nine field labels made visible, `Label_JN` placed at (left, top).
    std::optional<QPoint> etichetteCampi;
    // New captions of the `dx1` labels, by index, in the order set.
    std::vector<std::pair<int, QString>> dx1;
    // `Esteri_call` enabled: the command ran to its end.
    bool abilitaEsteri = false;
    // The messages shown, each in a box with an OK button.
    QStringList messaggi;
};

// The overview of the band of `frequenza` (a text that names none keeps the band of `banda`,
// which the command updates) on the map and with the boxes of `o`.
EsitoPanoramica eseguiPanoramica(const QString& cartellaTrofeo, const QString& frequenza, const OpzioniPanoramica& o,
                                 ValoriBanda& banda, Disegno& d);

struct EsitoSoloPartecipanti {
    QStringList listaPartecipanti;
    std::optional<QString> titolo;             // second window
    std::optional<ConteggioCampi> contatori;   // second window
    QString messaggio;                         // empty when none
};

// The entrants of the band of the last overview alone, in the entrants-only marker; the list
// follows `frequenza` (on the second window so does the entrants file read).
EsitoSoloPartecipanti soloPartecipanti(const QString& cartellaTrofeo, const QString& frequenza,
                                       const OpzioniPanoramica& o, const ValoriBanda& banda, Disegno& d);

}  // namespace velk
