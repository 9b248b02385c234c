#pragma once
// The map pane of the statistics window as plain code: the bands it draws, the map pictures
// of its seven options with the placing of a locator on each, the field counts of what a pass
// drew, the annual squares store, and the drawings themselves (the band map, the earlier
// squares command, a participant's QSOs), made on a drawing that the canvas then shows.

#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "maps/cartine.h"
#include "maps/conteggio_campi.h"

namespace velk {

class Disegno;
struct Proiezione;

// ---- bands -------------------------------------------------------------------------------

// A band of the map pane, by the text of its band list ("144" ... "50", and a typed "1EC").
struct BandaMappa {
    QString testo;
    QString codice;            // the band statistics' band whose work files are read ("2HB" ... "1HB")
    QString siglaPartecipanti;  // the band text of the entrants lines, columns 24-27
    QString etichetta;          // 8 characters: names the annual squares files
    QString categoria;          // the entrants' category; empty for "1EC"
};
// nullptr when the text is no band of the pane.
const BandaMappa* trovaBandaMappa(const QString& testo);

// The annual squares store of a band label, of the contest year; the copy of it taken before
// the month's first Map 7 squares pass; the squares of the month. In the contest folder.
QString fileSquaresAnno(const QString& cartellaTrofeo, const QString& etichetta, const QString& mese);
QString fileSquaresAnnoPrima(const QString& cartellaTrofeo, const QString& etichetta, const QString& mese);
QString fileSquaresMese(const QString& cartellaTrofeo, const QString& etichetta, const QString& mese);

// ---- maps --------------------------------------------------------------------------------

// The options are Map 1 to Map 7; 0 is the window's default picture.
Cartina cartinaMappa(int mappa);
// Where a pass places its lines on each map: the locators and participants, the centres of
// the squares (none on Maps 4 and 6), and a participant's own station and QSOs.
const Proiezione& proiezioneLocatori(int mappa);
const Proiezione* proiezioneSquares(int mappa);
const Proiezione& proiezionePartecipante(int mappa);

// The point of the line's locator (its first characters) on the map, none when the map cannot
// place it.
std::optional<QPointF> puntoSuMappa(const Proiezione& p, const QString& riga);

// ---- field counts -------------------------------------------------------------------------

// The fields grid's headings, in the order of ConteggioCampi::righeGriglia().
const QStringList& campiGriglia();

// ---- field lines ---------------------------------------------------------------------------

// The field boundaries of the pane's "Field" button: blue, on Maps 1-3 and 5.
void lineeCampiRiquadro(int mappa, Disegno& d);
// Those of the band map's field pass: red on Maps 1-3; green meridians and blue boundaries on
// Map 5.
void lineeCampiBanda(int mappa, Disegno& d);
// The boundaries a participant's drawing adds on Maps 1-3: blue, one pixel.
void lineeCampiPartecipante(Disegno& d);

// ---- the band map ---------------------------------------------------------------------------

struct OpzioniBandaMappa {
    int mappa = 4;
    bool locatori = false;      // "tutti i qso"
    bool partecipanti = false;  // "Partecipanti"
    bool squares = false;       // "Squares"
    bool campi = false;         // "Field"
    bool nomiCampi = false;     // "Nomi fld"
};

struct EsitoBandaMappa {
    // Why the command ended early; empty when it ran to its end.
    QString messaggio;
    // The title and counts shown last (after the first reset: every field 0).
    QString titolo;
    ConteggioCampi conteggi;
    // The entrants of the band, as the list shows them, when the participants pass ran.
    std::optional<QStringList> partecipanti;
    bool etichetteCampi = false;
    // The squares of the annual store after its merge: the caption of the earlier squares
    // command's button (empty when none).
    std::optional<QString> squaresAnno;
    bool abilitaSquaresOld = false;
};

EsitoBandaMappa disegnaBandaMappa(const QString& cartellaTrofeo, const QString& meseContest, const QString& frequenza,
                                  const OpzioniBandaMappa& o, Disegno& d);

// "Squares collegati = " and the total: the caption of the squares label.
QString didascaliaSquares(const ConteggioCampi& c);

// ---- the earlier squares command -------------------------------------------------------------

struct EsitoSquaresPrecedenti {
    QString messaggio;
    ConteggioCampi conteggi;
    QString didascalia;  // the squares label's caption
    bool completo = false;  // ran to its end: the button turns green
};

EsitoSquaresPrecedenti disegnaSquaresPrecedenti(const QString& cartellaTrofeo, const QString& meseContest,
                                                const QString& frequenza, int mappa, Disegno& d);

// ---- a participant's QSOs ----------------------------------------------------------------------

struct OpzioniPartecipante {
    int mappa = 4;
    bool soloPunti = false;   // "Solo Punti"
    bool campi = false;       // "Field"
    bool nomiCampi = false;   // "Nomi fld"
    // The call label is shown and its text is the program's (not written by hand): the
    // leader line is drawn to it.
    bool lineaEtichetta = false;
    QRectF etichetta;         // the call label's place on the canvas
};

struct EsitoPartecipante {
    QString messaggio;  // the entrant could not be drawn
    QString call;       // the entrant's call, for the label
    std::optional<QPointF> stazione;
    bool etichetteCampi = false;
};

// `voce` is an item of the entrants list: the call in 12 characters, the category in 3.
EsitoPartecipante disegnaPartecipante(const QString& cartellaTrofeo, const QString& voce, const OpzioniPartecipante& o,
                                      Disegno& d);

// The corner of the label that the leader line from the station reaches.
QPointF angoloEtichetta(QPointF stazione, const QRectF& etichetta);

}  // namespace velk
