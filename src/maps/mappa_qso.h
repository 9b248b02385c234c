#pragma once
// The pieces of an entrant's QSO map and best-DX map that are not drawing: the station taken
// from a list line of a map window, the call label's leader line, the category files the
// drawings read (an entrant's locator, his QSOs in the total library), his longest QSO and
// the trans-alpine 432 MHz QSOs.

#include <QHash>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <memory>
#include <optional>
#include <vector>

namespace velk {

class Disegno;

// ---- the selection -------------------------------------------------------------------------

// The station the drawings of a window work on, kept from one click to the next.
struct SelezioneMappa {
    QString riga_lista_selezionata;
    QString call_selezionato;
    QString categoria_selezionata;
};

// What taking the selection writes on the window: the call label's caption (only while the
// label is not the user's own text) and the headings of the two label columns, labels 11
// and 23 of `dx1`. Nothing given: left as it is.
struct CaptionSelezione {
    std::optional<QString> nome_call;
    std::optional<QString> dx1_11;
    std::optional<QString> dx1_23;
};

// Takes the selected line of the visible list: `lista_partecipanti` and `lista_dx` hold the
// selected line (empty when none) of each list that is visible, nothing for a hidden one.
// A participants line gives the call with its trailing blanks removed (leading ones stay)
// and the category of characters 13-15; a DX line the call of characters 9-20 without its
// outer blanks and the category of characters 5-7. With both visible the call comes from
// the DX line and the headings from the participants line; with neither nothing changes.
CaptionSelezione leggi_selezione_partecipante(SelezioneMappa& s, const std::optional<QString>& lista_partecipanti,
                                              const std::optional<QString>& lista_dx, bool scrivi_etichette);

// ---- the call label's leader line ------------------------------------------------------------

// Where the line from `stazione` meets the call label `etichetta` (its Left, Top, Width and
// Height on the canvas): the label's corner nearest to the point when the label lies wholly
// to one side of it and above or below it.
QPointF fineLineaEtichetta(const QRectF& etichetta, QPointF stazione);
// Draws the leader line when it is switched on: black when the QSO lines are blue
// (0xFF0000), blue otherwise, in the canvas's current width.
void linea_etichetta_call(Disegno& d, const QRectF& etichetta, QPointF stazione, quint32 colore_linea,
                          bool linea_attiva);

// ---- the category files ------------------------------------------------------------------

// An entrant's locator in the entrants file: characters 13-18 of the last line whose call
// (columns 1-12 without their blanks) and category (columns 20-22) are his; none without one.
std::optional<QString> locatoreStazione(const QStringList& righe_partecipanti, const QString& call,
                                        const QString& categoria);

// A total QSO library, its lines indexed by their owner (columns 1-12 without their blanks).
class LibreriaTotaleIndicizzata {
public:
    explicit LibreriaTotaleIndicizzata(QStringList righe);
    const QStringList& righe() const { return righe_; }
    // The lines of `call` in `categoria` (columns 32-34), in file order.
    std::vector<QStringView> qso(const QString& call, const QString& categoria) const;

private:
    QStringList righe_;
    QHash<QString, std::vector<qsizetype>> per_proprietario_;
};

// The two files of a category as the drawings need them. The library is read and indexed
// once and kept while the file stays as it was read. 0 or the error number of the file.
int leggiPartecipantiMappa(const QString& cartella_trofeo, const QString& categoria, QStringList& righe);
int leggiLibreriaMappa(const QString& cartella_trofeo, const QString& categoria,
                       std::shared_ptr<const LibreriaTotaleIndicizzata>& libreria);

// ---- the longest QSO ---------------------------------------------------------------------------

struct MiglioreQso {
    qsizetype indice = 0;  // among the lines given
    double punti = 0;
};
// The QSO with strictly the most points, from 0: the first among equals; none when no line
// has more than 0 points.
std::optional<MiglioreQso> miglioreQso(const std::vector<QStringView>& righe);
// The points as `max_DX` shows them: "734".
QString testoPunti(double punti);

// ---- trans-alpine QSOs ----------------------------------------------------------------------

// Whether a total-library line is a trans-alpine 432 MHz QSO of `call` in `categoria`: only
// in "3HB" and for the call's own lines; an "I" call with a JO locator or a JN locator
// north of latitude 46 (character 28 above 6); any other call with a JN locator and a
// worked call beginning with "I".
bool qsoTransalpino(QStringView riga, const QString& call, const QString& categoria);

}  // namespace velk
