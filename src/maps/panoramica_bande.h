#pragma once
// The tables of the band overview of the two map windows (`VELK_12_mappa_dx2`, the second,
// and `VELK_11_mappa_dx1`, the first): the band chosen by the text of `frequenza` with its
// work files, band label and category; which entrants lines each window lists; the lines of
// the DX list and of the entrants list; the captions that the DX list gives the label columns
// `dx1`; the colours of the locators on air and the entrants' markers; and on which table each
// map places a locator, an entrant and a square.

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

#include "maps/cartine.h"
#include "maps/stile_mappa.h"

namespace velk {

struct Proiezione;

// ---- bands ---------------------------------------------------------------------------------

// The band values of a map window, set by its band overview and kept until an overview
// matches another band: the work files of the locators on air and of the squares (names in
// the contest folder), the band label of the entrants lines (columns 24-27) and the category.
struct ValoriBanda {
    QString file_locatori_banda;
    QString file_squares_banda;
    QString etichetta_banda;
    QString categoria_banda;
};

// The row of `frequenza`, compared exactly; nullptr when the text names no band of the
// window (the second window keys 50 MHz "50", the first "50M"; both know "47", which the
// band statistics never write files for).
const ValoriBanda* trovaBandaPanoramica(MappaDx f, const QString& frequenza);

// The category whose entrants file the second window reads for `frequenza` ("144" to "24 G"
// and "50"; no "47"); empty when the text names none.
QString categoriaPartecipantiDx2(const QString& frequenza);

// Whether the entrants list takes a line of category `categoriaRiga` (its columns 20-22)
// while `frequenza` shows that text: when the text's row names that category, or on the first
// window for the text "tutti", whatever the category.
bool partecipanteInLista(MappaDx f, const QString& frequenza, const QString& categoriaRiga);

// ---- lines ---------------------------------------------------------------------------------

// A DX list line from a line of the DX statistics file: the distance's first four characters,
// the category, a blank, the call in 12 and the DX call without its blanks.
QString rigaListaDx(const QString& rigaStatisticaDx);
// The distance a DX statistics line sorts by (all five characters).
double distanzaStatisticaDx(const QString& rigaStatisticaDx);
// An entrants list item: the call in 12 and the category (columns 1-12 and 20-22 of the line).
QString vocePartecipante(const QString& rigaPartecipanti);

// The DX list of a category: its DX statistics file, longest distance first in the exchange
// order (equal distances as that sort leaves them). A missing file gives an empty list and no
// error; another failure its error number.
struct ListaDx {
    QStringList righe;
    int errore = 0;
};
ListaDx leggiListaDx(const QString& cartellaTrofeo, const QString& categoria);

// The captions that a DX list of n lines gives the label columns `dx1`, in the order set: the
// calls of lines 0-10 to elements 0-10 and the DX calls to elements 12-22, each with one blank
// before and after; the left column blanks the two elements after the last line, the right
// column one. The other elements keep their captions; 11 and 23 are the headers.
std::vector<std::pair<int, QString>> didascalieDx1(const QStringList& listaDx);

// ---- colours and markers -------------------------------------------------------------------

// Colours are 0x00BBGGRR, red in the low byte.
namespace coloriMappa {
constexpr quint32 kNero = 0;
constexpr quint32 kRosso = 0xFF;
constexpr quint32 kVerde = 0xFF00;
constexpr quint32 kGiallo = 0xFFFF;
constexpr quint32 kBlu = 0xFF0000;
constexpr quint32 kMagenta = 0xFF00FF;
constexpr quint32 kVerdeAcqua = 0x808000;
}  // namespace coloriMappa

// The colours of the locators on air by the pair button of Frame2 selected (`coppia`, an index
// of coppieAltri(), -1 for none): black and green on the second window, black and red on the
// first, when no button (or "rs") is selected.
struct ColoriLocatori {
    quint32 bordo;
    quint32 interno;
};
ColoriLocatori coloriLocatori(MappaDx f, int coppia);

// An entrant's marker on a map: the band overview's disc (fill, outline, radius), and the
// entrants-only marker, a yellow disc with a red one over it (radii), outlined in black.
struct MarcaPartecipante {
    quint32 riempimento;
    quint32 contorno;
    double raggio;
    double esterno;
    double interno;
};
// `raggioPartecipanti` is the first window's radius option ("3", "4", "5").
MarcaPartecipante marcaPartecipante(MappaDx f, int mappa, int raggioPartecipanti);

// ---- maps ----------------------------------------------------------------------------------

// The maps of the window: 1 to 7 on the second, 1 to 9 on the first.
int numeroMappe(MappaDx f);
// Where a locator on air and an entrant stand on a map of the window.
const Proiezione& proiezionePanoramica(MappaDx f, int mappa);
// Where a worked square's mark stands; nullptr on the maps that get no squares (all but
// Maps 1-3 and 5).
const Proiezione* proiezioneSquaresPanoramica(MappaDx f, int mappa);

}  // namespace velk
