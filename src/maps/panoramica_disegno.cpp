/*
 * Draws the band overview's layers onto a Disegno: the locators on air, the entrants and the
 * worked squares, then the field lines and the grids of Maps 4, 8 and 9. Each layer reads its work
 * file and places every line through the projection chosen for the window and map. It draws what
 * it can place and counts lines in a ConteggioCampi. Failures come back in the result instead of
 * stopping anything, so the caller picks the message and decides whether to go on. Fill style,
 * fill colour and draw width are settings that persist on the Disegno, so the helpers set them
 * before each circle and restore any width they change.
 */
#include "maps/panoramica_disegno.h"

#include "contest/nomi_file.h"
#include "contest/righe_librerie.h"
#include "contest/vb.h"
#include "maps/disegno.h"
#include "maps/griglie.h"
#include "maps/proiezioni.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace velk {

using namespace coloriMappa;

namespace {

const QString kFornitore = QStringLiteral("     Contatta il fornitore del software");
// Locator read errors use this text on the second window and kFornitore on the first.
const QString kFornitoreTutti = QStringLiteral("  (esegui tutti)  Contatta il fornitore del software");
// The line the messages of the locators drawing name from the opening of the work file on.
constexpr int kLineaLocatori = 400;

bool primaFinestra(const OpzioniPanoramica& o)
{
    return o.finestra == MappaDx::Dx1;
}

// The disc of a locator on air.
double raggioLocatori(const OpzioniPanoramica& o)
{
    // First window: 4 on Map 4, 3 on Maps 8 and 9, 2 elsewhere. Second window: 4 on Map 5, 2
    // elsewhere.
    if (primaFinestra(o)) {
        if (o.mappa == 4) return 4;
        if (o.mappa >= 8) return 3;
        return 2;
    }
    return o.mappa == 5 ? 4 : 2;
}

void cerchioPieno(Disegno& d, QPointF p, double raggio, quint32 riempimento, quint32 contorno)
{
    // Set before every circle because these settings stay on the Disegno, and the squares pass
    // leaves FillStyle at 1.
    d.FillStyle = 0;
    d.FillColor = riempimento;
    d.Circle(p, raggio, contorno);
}

void disegnaMarca(Disegno& d, QPointF p, const MarcaPartecipante& m, bool soloPartecipanti)
{
    // The band overview draws one disc. The entrants-only marker draws the yellow outer disc first
    // so that the red inner disc lies on top, both at width 1, and then puts the caller's width
    // back.
    if (!soloPartecipanti) {
        cerchioPieno(d, p, m.raggio, m.riempimento, m.contorno);
        return;
    }
    const int spessore_salvato = d.DrawWidth;
    d.DrawWidth = 1;
    cerchioPieno(d, p, m.esterno, kGiallo, kNero);
    cerchioPieno(d, p, m.interno, kRosso, kNero);
    d.DrawWidth = spessore_salvato;
}

void linee(Disegno& d, std::initializer_list<double> xs, double y1, double y2, quint32 colore)
{
    for (double x : xs) d.Line({x, y1}, {x, y2}, colore);
}

void righe(Disegno& d, std::initializer_list<double> ys, double x1, double x2, quint32 colore)
{
    for (double y : ys) d.Line({x1, y}, {x2, y}, colore);
}

// The six boundary lines of map 9; the second starts one pixel further left when the square
// lines are drawn too.
void confiniMappa9(Disegno& d, double inizioSeconda)
{
    d.Line({0, 55}, {865, 55}, kBlu);
    d.Line({inizioSeconda, 56}, {865, 56}, kBlu);
    d.Line({0, 0}, {0, 637}, kBlu);
    d.Line({1, 0}, {1, 637}, kBlu);
    d.Line({763, 0}, {763, 637}, kBlu);
    d.Line({764, 0}, {764, 637}, kBlu);
}

}  // namespace

EsitoLocatori disegnaLocatoriBanda(const QString& cartellaTrofeo, const QString& fileLocatori,
                                   const OpzioniPanoramica& o, Disegno& d)
{
    EsitoLocatori e;
    const ColoriLocatori c = coloriLocatori(o.finestra, o.coppia);
    QStringList righeFile;
    const QString file = unisci(cartellaTrofeo, fileLocatori);
    const int errore = leggiRighe(file, righeFile);
    // Any read failure, a missing file included, returns only the message and draws nothing.
    if (errore != err::nessuno) {
        e.messaggio = conFileFallito(messaggioErroreImprevisto(errore, kLineaLocatori,
                                                               primaFinestra(o) ? kFornitore : kFornitoreTutti, QString()),
                                     file, errore);
        return e;
    }
    const Proiezione& p = proiezionePanoramica(o.finestra, o.mappa);
    const double raggio = raggioLocatori(o);
    // Every line adds to righe and to conteggio even when it cannot be placed; only placed lines
    // add to disegnati. The Map 4 grid is skipped when the file has no lines.
    for (const QString& riga : righeFile) {
        ++e.righe;
        if (const std::optional<QPointF> punto_xy = punto(p, riga)) {
            cerchioPieno(d, *punto_xy, raggio, c.interno, c.bordo);
            ++e.disegnati;
        }
        e.conteggio.conta(riga);
    }
    // Each grid covers the one before: once after the last locator draws the same picture.
    if (primaFinestra(o) && o.mappa == 4 && e.righe > 0) griglia_locatori_mappa4(d, true, o.locatorAll, o.field);
    return e;
}

EsitoPartecipanti disegnaPartecipantiBanda(const QString& cartellaTrofeo, const QString& categoria,
                                           const QString& etichettaBanda, const QString& frequenza,
                                           const OpzioniPanoramica& o, bool soloPartecipanti, Disegno& d)
{
    EsitoPartecipanti e;
    // An empty category is reported as file not found, so callers treat a text with no category
    // like a missing file.
    if (categoria.isEmpty()) {
        e.errore = err::file_non_trovato;
        return e;
    }
    QStringList righeFile;
    e.errore = leggiRighe(filePartecipanti(cartellaTrofeo, categoria), righeFile);
    if (e.errore != err::nessuno) return e;
    const Proiezione& p = proiezionePanoramica(o.finestra, o.mappa);
    const MarcaPartecipante marca = marcaPartecipante(o.finestra, o.mappa, o.raggioPartecipanti);
    // The first window's Swiss map and central Europe show every entrant of the file.
    const bool ogniBanda = primaFinestra(o) && o.mappa >= 8;
    // Listing, drawing and counting are separate decisions. A line is listed by its category,
    // drawn by its band label or on the first window's Maps 8-9 whatever its band, and counted
    // only when its band label matches.
    for (const QString& riga : righeFile) {
        if (riga.isEmpty()) continue;
        const CampiPartecipante c = leggiRigaPartecipanti(riga);
        if (partecipanteInLista(o.finestra, frequenza, c.categoria)) e.lista << c.call + c.categoria;
        // No band chosen yet: no entrant is of it.
        const bool dellaBanda = !etichettaBanda.isEmpty() && c.banda == etichettaBanda;
        if (dellaBanda || ogniBanda) {
            if (const std::optional<QPointF> punto_xy = punto(p, c.locatore)) {
                disegnaMarca(d, *punto_xy, marca, soloPartecipanti);
                ++e.disegnati;
            }
        }
        if (dellaBanda) e.conteggio.conta(c.locatore);
    }
    // Ordered only once every line is in, after the loop.
    ordinaComeLista(e.lista);
    return e;
}

EsitoSquares disegnaSquaresBanda(const QString& cartellaTrofeo, const QString& fileSquares, const OpzioniPanoramica& o,
                                 Disegno& d)
{
    EsitoSquares e;
    const Proiezione* p = proiezioneSquaresPanoramica(o.finestra, o.mappa);
    // Maps without a squares projection return at once: errore keeps its default, letto stays
    // false and no file is read.
    if (!p) return e;
    QStringList righeFile;
    e.errore = leggiRighe(unisci(cartellaTrofeo, fileSquares), righeFile);
    if (e.errore != err::nessuno) return e;
    e.letto = true;
    for (const QString& riga : righeFile) {
        if (const std::optional<QPointF> punto_xy = punto(*p, riga)) {
            // This fill style differs from cerchioPieno's 0 and stays set for whatever draws next.
            d.FillStyle = 1;
            d.FillColor = kGiallo;
            // Europe maps get a radius-18 red outline with an extra 1/3 argument and first-window
            // Map 5 a radius-5 red one. The else branch can only be the second window's Map 5,
            // drawn as a radius-75 yellow outline.
            if (mappaEuropa(o.mappa))
                d.Circle(*punto_xy, 18, kRosso, 1.0 / 3.0);
            else if (primaFinestra(o))
                d.Circle(*punto_xy, 5, kRosso);
            else
                d.Circle(*punto_xy, 75, kGiallo);
            ++e.disegnati;
        }
        e.conteggio.conta(riga);
    }
    return e;
}

std::optional<QPoint> lineeCampiPanoramica(const OpzioniPanoramica& o, Disegno& d)
{
    std::optional<QPoint> etichette;
    const bool dx1 = primaFinestra(o);
    // Returns where Label_JN goes when the field names are shown: (216, 216) on Europe maps, (159,
    // 130) on Map 7, otherwise nothing. The first window's Map 8 grid and Map 9 boundaries are
    // drawn whatever o.field says.
    if (o.field) {
        if (mappaEuropa(o.mappa)) {
            // Width 1 is forced for the field edges, and the caller's width is restored right
            // after.
            const int spessore_salvato = d.DrawWidth;
            d.DrawWidth = 1;
            confini_campi_europa(d, kRosso);
            d.DrawWidth = spessore_salvato;
            if (o.nomiField) etichette = QPoint(216, 216);
        }
        if (o.mappa == 5) {
            if (dx1) {
                // The first window's Map 5 gets single lines; the second window's gets pairs of
                // lines one pixel apart.
                linee(d, {211, 422, 633}, 0, 513, kRosso);
                righe(d, {105, 211, 316, 422}, 0, 840, kRosso);
            } else {
                linee(d, {179, 180, 392, 393, 605, 606}, 0, 520, kRosso);
                righe(d, {138, 139, 288, 289, 437, 438}, 0, 820, kRosso);
            }
        }
        // Map 4's grid is drawn again with every layer on, over whatever the locators pass drew.
        if (dx1 && o.mappa == 4 && o.locatorAll) griglia_locatori_mappa4(d, true, true, true);
        if (o.mappa == 7) {
            d.Line({116, 0}, {116, 524}, kVerdeAcqua);
            d.Line({696, 0}, {696, 524}, kNero);
            d.Line({0, 87}, {820, 87}, kNero);
            d.Line({0, 377}, {820, 377}, kVerdeAcqua);
            if (o.nomiField) etichette = QPoint(159, 130);
        }
    }
    if (dx1 && o.mappa == 8) griglia_locatori_mappa8(d, true, o.locatorAll, o.field);
    if (dx1 && o.mappa == 9) {
        // With locatorAll the square lines are drawn first and the boundaries over them.
        if (o.locatorAll) {
            linee(d, {230, 305, 382, 458}, 55, 500, kGiallo);
            righe(d, {164, 218, 272}, 230, 460, kBlu);
            confiniMappa9(d, 0);
        } else {
            confiniMappa9(d, 1);
        }
    }
    return etichette;
}

}  // namespace velk
