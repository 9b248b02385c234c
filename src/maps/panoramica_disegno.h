#pragma once
// The drawings of the band overview of the two map windows, made on the plain drawing that
// the canvas `Picture1` then shows: the locators on air of a band, its entrants, its worked
// squares, the field lines. Each reads its file once through the file layer and appends one
// item per line; none clears the drawing.
//
// A locator, entrant or square that the map cannot place (a field letter outside the map's
// tables, a lower-case locator) is not drawn: it has no point of its own, and the point of the
// line before it would be a false mark. It is counted all the same where the window counts.

#include <QPoint>
#include <QString>
#include <QStringList>
#include <optional>

#include "maps/conteggio_campi.h"
#include "maps/panoramica_bande.h"

namespace velk {

class Disegno;

// What the window's check boxes, map option and buttons ask of a drawing.
struct OpzioniPanoramica {
    MappaDx finestra = MappaDx::Dx2;
    int mappa = 1;
    bool tutti = true;          // `Check_tutti` ("tutti i qso")
    bool partecipanti = true;   // `Check_part` ("Partecipanti")
    bool squares = false;       // `check_squares` ("Squares")
    bool field = false;         // `check_Field` ("Field")
    bool nomiField = false;     // `Nome_FLD` ("Nomi field")
    bool locatorAll = false;    // `Locator_all` ("Locator"), first window
    int coppia = -1;  // the pair button of Frame2 ("Altri"), an index of coppieAltri()
    int raggioPartecipanti = 4;  // first window's "3", "4", "5"
};

// ---- locators on air -------------------------------------------------------------------------

struct EsitoLocatori {
    // The message the drawing showed (it goes on with the command afterwards); empty when none.
    QString messaggio;
    // Every line read, by field (the second window shows them).
    ConteggioCampi conteggio;
    qsizetype righe = 0;
    qsizetype disegnati = 0;
};
// Every line of the band's work file `fileLocatori` (a name in the contest folder) as a small
// disc in the colours of `o.coppia`; on the first window's Swiss road map with "Locator"
// ticked, its grid once after the last locator.
EsitoLocatori disegnaLocatoriBanda(const QString& cartellaTrofeo, const QString& fileLocatori,
                                   const OpzioniPanoramica& o, Disegno& d);

// ---- entrants ------------------------------------------------------------------------------

struct EsitoPartecipanti {
    // The file error that ended the reading (0: read to its end). A category with no entrants
    // file (or no category at all) gives err::file_non_trovato.
    int errore = 0;
    // The list items, sorted as the list shows them.
    QStringList lista;
    // The entrants of the band by field.
    ConteggioCampi conteggio;
    qsizetype disegnati = 0;
};
// The entrants file of `categoria`: a line is listed when the window's filter for
// `frequenza` takes it, drawn and counted when its band label is `etichettaBanda` (on the
// first window's Maps 8 and 9 drawn whatever its label). `soloPartecipanti`: the entrants-only
// marker.
EsitoPartecipanti disegnaPartecipantiBanda(const QString& cartellaTrofeo, const QString& categoria,
                                           const QString& etichettaBanda, const QString& frequenza,
                                           const OpzioniPanoramica& o, bool soloPartecipanti, Disegno& d);

// ---- squares -------------------------------------------------------------------------------

struct EsitoSquares {
    bool letto = false;  // the map takes squares and the file was read
    int errore = 0;
    ConteggioCampi conteggio;
    qsizetype disegnati = 0;
};
// The squares of the band's work file `fileSquares` on Maps 1-3 and 5 (other maps: nothing,
// the file not opened): ellipses 36 x 12 on the Europe maps, circles on Map 5.
EsitoSquares disegnaSquaresBanda(const QString& cartellaTrofeo, const QString& fileSquares,
                                 const OpzioniPanoramica& o, Disegno& d);

// ---- field lines ---------------------------------------------------------------------------

// The field lines of the overview's "Field" on the chosen map, then (first window) the grids
// of Map 8 and the boundaries of map 9, which are drawn with or without "Field". Returns where
// `Label_JN` goes when the nine field labels are to be shown.
std::optional<QPoint> lineeCampiPanoramica(const OpzioniPanoramica& o, Disegno& d);

}  // namespace velk
