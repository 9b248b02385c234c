/*
 * Draws the statistics maps of a contest folder onto a `Disegno` canvas and reports what each
 * drawing counted. `disegnaBandaMappa` looks the band text up in the band table and runs the
 * chosen passes (locators, entrants, squares, field lines) in that fixed order through a
 * `BandaMappaInCorso` that writes into one result. Inside the passes a `Fine` thrown on a file
 * error ends the command, and its message becomes the result's message. The Map 7 squares pass
 * also keeps a year store of squares: it copies the store aside before the month, appends the
 * month, sorts it and writes it back without repeats. `disegnaSquaresPrecedenti` draws that copied
 * store over the month, and `disegnaPartecipante` draws one entrant and the QSOs of his category.
 */
#include "statistics/mappa_statistica.h"

#include <QHash>
#include <algorithm>

#include "contest/nomi_file.h"
#include "contest/statistica_banda.h"
#include "contest/vb.h"
#include "maps/disegno.h"
#include "maps/griglie.h"
#include "maps/proiezioni.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "statistics/ordinamento.h"

namespace velk {

namespace {

// Separates the missing-file line from the line saying which command writes the file.
const QChar CR = QLatin1Char('\r');
// The closing line of every unexpected-error message built here.
const QString kFornitore = QStringLiteral("     Contatta il fornitore del software");

// Colours as the canvas takes them: 0x00BBGGRR.
constexpr quint32 kRosso = 0x0000FF;
constexpr quint32 kVerde = 0x00FF00;
constexpr quint32 kBlu = 0xFF0000;
constexpr quint32 kGiallo = 0x00FFFF;
constexpr quint32 kNero = 0;
// The active window's title bar.
constexpr quint32 kBarraTitolo = 0x80000002;

// A failure that ends a command, with the message the user sees.
struct Fine {
    QString messaggio;
};

// Builds the unexpected-error text with the step number, then lets `conFileFallito` add the
// failing file and its error number.
QString imprevisto(int errore, int passo, const QString& file)
{
    return conFileFallito(messaggioErroreImprevisto(errore, passo, kFornitore, QString()), file, errore);
}

// Reads a file the command needs: a missing one ends it saying which file and who writes it.
QStringList leggiNecessario(const QString& percorso, const QString& chiScrive, int passo)
{
    QStringList righe;
    // A missing file and any other read error get different messages, so the read's error code is
    // checked twice.
    const int e = leggiRighe(percorso, righe);
    // A missing file ends the command with its path, a line break and the hint passed as
    // `chiScrive`.
    if (err::mancante(e)) throw Fine{QStringLiteral(" Manca il file ") + percorso + CR + chiScrive};
    // Any other nonzero code is unexpected and is reported with `passo`, the step number each
    // caller passes.
    if (e != err::nessuno) throw Fine{imprevisto(e, passo, percorso)};
    return righe;
}

QString daStatistica()
{
    return QStringLiteral(" Lo scrive la statistica del mese: premi prima 'Calcola'.");
}

QString dallInserimento(const QString& categoria)
{
    return QStringLiteral(" Lo scrive l'inserimento dei log della categoria ") + categoria + QLatin1Char('.');
}

// A circle filled solid with `riempimento`.
void cerchio(Disegno& d, QPointF p, double raggio, quint32 riempimento, quint32 contorno, double aspetto = 1.0)
{
    // The fill style and colour stay set on the canvas after the call, so later shapes inherit
    // them unless reset.
    d.FillStyle = 0;
    d.FillColor = riempimento;
    // `aspetto` 1.0 gives a round circle; the Map 7 month squares pass 0.5.
    d.Circle(p, raggio, contorno, aspetto);
}

// Maps 1-3: the centre of a square on the Europe grid.
const Proiezione& centroSquareEuropa()
{
    // Only the first call's `s` matters: the static projection below is built once and later calls
    // just return it.
    Scarto s;
    s.tipo = Scarto::Tipo::Centro;
    s.larghezza = 19;
    s.altezza = 9;
    // Field origins lie 390 apart horizontally, ten times the 39 that follows; rows lie 190 apart,
    // ten times 19.
    static const Proiezione p{"centro_square_mappe_europa", Cartina::EuropaPolitica,
                              OriginiCampi("IJK", {-195, 195, 585}), 39,
                              OriginiCampi("PONMLKJIHGF", {19, 209, 399, 589, 779, 969, 1159, 1349, 1539, 1729, 1879}),
                              19, s};
    return p;
}

// Map 7 of a participant's drawing: its field list reaches further west (F, G) and starts at P.
const Proiezione& partecipanteMappa7()
{
    Scarto s;
    s.tipo = Scarto::Tipo::Tabella;
    // This projection places points through the Map 7 subsquare table instead of a centre offset.
    s.tabella = &sottoquadrati::mappa7();
    static const Proiezione p{"partecipante_mappa7", Cartina::EuropaCampiQuadrati,
                              OriginiCampi("FGHIJKL", {-540, -340, -140, 60, 260, 460, 660}), 20,
                              OriginiCampi("PONMLKJIHGF", {132, 242, 352, 462, 572, 682, 792, 902, 1012, 1122, 1232}),
                              11, s};
    return p;
}

}  // namespace

// ---- bands -------------------------------------------------------------------------------

const BandaMappa* trovaBandaMappa(const QString& testo)
{
    // The 1EC row is the only one whose last field is empty, and it shares "1HB" with the 50 row.
    static const BandaMappa bande[] = {
        {"144", "2HB", "144M", "XA  144 ", "2HB"},  {"432", "3HB", "432M", "XB  432 ", "3HB"},
        {"1296", "4HB", "1296", "XC  1K3 ", "4HB"}, {"2320", "23H", "2320", "XD  23H ", "23H"},
        {"5760", "57H", "5760", "XE  57H ", "57H"}, {"10 G", "10H", "10 G", "XF  10H ", "10H"},
        {"24 G", "24H", "24 G", "XG  24H ", "24H"}, {"50", "1HB", " 50M", "XH  50M ", "1HB"},
        {"1EC", "1HB", " 1EC", "XI  1EC ", ""},
    };
    // Matches the whole text exactly, so " 50" finds nothing and the caller gets nullptr.
    for (const BandaMappa& b : bande)
        if (b.testo == testo) return &b;
    return nullptr;
}

QString fileSquaresAnno(const QString& trofeo, const QString& etichetta, const QString& mese)
{
    // The year store is named by the label and only the last four characters of `mese`, so every
    // month ending in the same four characters shares one store. The copy and month file below use
    // the whole month text, lowercased.
    return unisci(trofeo, etichetta + QStringLiteral(" Squares_anno_") + mese.right(4) + QStringLiteral(".ann"));
}

QString fileSquaresAnnoPrima(const QString& trofeo, const QString& etichetta, const QString& mese)
{
    return unisci(trofeo, etichetta + QStringLiteral(" Squares_anno_prima_di_") + mese.toLower() + QStringLiteral(".ann"));
}

QString fileSquaresMese(const QString& trofeo, const QString& etichetta, const QString& mese)
{
    return unisci(trofeo, etichetta + QStringLiteral(" Squares_") + mese.toLower() + QStringLiteral(".sqr"));
}

// ---- maps --------------------------------------------------------------------------------

Cartina cartinaMappa(int mappa)
{
    static const Cartina cartine[] = {Cartina::EuropaDefault,    Cartina::EuropaPoliticaNomi, Cartina::EuropaCampiRossi,
                                      Cartina::EuropaItalia,     Cartina::SvizzeraQuadrati,   Cartina::EuropaCampi,
                                      Cartina::ItaliaPrefissi,   Cartina::EuropaCampiQuadrati};
    // Out-of-range numbers are clamped: -1 gives the default Europe map, 9 gives the
    // fields-and-squares map.
    return cartine[std::clamp(mappa, 0, 7)];
}

const Proiezione& proiezioneLocatori(int mappa)
{
    switch (mappa) {
    case 4: return proiezioni::coordinate_lista_mappa4();
    case 5: return proiezioni::coordinate_lista_mappa5();
    case 6: return proiezioni::coordinate_lista_mappa6();
    case 7: return proiezioni::coordinate_lista_mappa7();
    // Maps 1-3 and any number not listed share one locator projection.
    default: return proiezioni::coordinate_lista_mappe_1_3();
    }
}

const Proiezione* proiezioneSquares(int mappa)
{
    // Maps other than the Europe ones, 5 and 7 get nullptr, and their squares pass draws nothing.
    if (mappaEuropa(mappa)) return &centroSquareEuropa();
    if (mappa == 5) return &proiezioni::coordinate_square_mappa5();
    if (mappa == 7) return &proiezioni::coordinate_square_mappa7();
    return nullptr;
}

const Proiezione& proiezionePartecipante(int mappa)
{
    // Only Map 7 places an entrant's QSOs differently from its locators.
    return mappa == 7 ? partecipanteMappa7() : proiezioneLocatori(mappa);
}

std::optional<QPointF> puntoSuMappa(const Proiezione& p, const QString& riga)
{
    // Only a line's first six characters locate it; an empty result means the map has no place for
    // it.
    return punto(p, QStringView(riga).left(6));
}

// ---- field counts -------------------------------------------------------------------------

const QStringList& campiGriglia()
{
    static const QStringList campi = {"KP", "JP", "IP", "IO", "JO", "KO", "IN", "JN", "KN", "IM", "JM", "KM", "Totali"};
    return campi;
}

QString didascaliaSquares(const ConteggioCampi& c)
{
    return QStringLiteral("Squares collegati = ") + QString::number(c.totale());
}

// ---- field lines ---------------------------------------------------------------------------

namespace {

// The meridians 0, 20 and 40 degrees east and the parallels 60 to 30 degrees north of the
// fields map (the parallels run past the picture's edge).
void confiniCampi(Disegno& d, quint32 colore)
{
    // Pixel columns of the three meridians on an 840×513 picture.
    for (double x : {211, 422, 633}) d.Line({x, 0}, {x, 513}, colore);
    for (double y : {106, 211, 316, 421}) d.Line({0, y}, {840, y}, colore);
}

}  // namespace

void lineeCampiRiquadro(int mappa, Disegno& d)
{
    // Only the Europe maps and Map 5 get field lines; other maps are left untouched.
    if (mappaEuropa(mappa)) confini_campi_europa(d, kBlu);
    if (mappa == 5) confiniCampi(d, kBlu);
}

void lineeCampiBanda(int mappa, Disegno& d)
{
    if (mappaEuropa(mappa)) confini_campi_europa(d, kRosso);
    if (mappa == 5) {
        // Map 5 draws green lines every 21 pixels in three runs: 0 to 189 (10 lines), 233 to 422
        // (10) and 443 to 611 (9). The blue field lines are drawn after them, so they lie on top.
        for (const auto& [da, a] : {std::pair{0, 191}, std::pair{233, 423}, std::pair{443, 612}})
            for (int x = da; x <= a; x += 21) d.Line({double(x), 0}, {double(x), 513}, kVerde);
        confiniCampi(d, kBlu);
    }
}

void lineeCampiPartecipante(Disegno& d)
{
    // The width stays 1 on the canvas after the call.
    d.DrawWidth = 1;
    confini_campi_europa(d, kBlu);
}

// ---- the band map ---------------------------------------------------------------------------

namespace {

// The style of the locators pass on each map: fill, radius, outline.
struct Stile {
    quint32 riempimento;
    double raggio;
    quint32 contorno;
};

Stile stileLocatori(int mappa)
{
    // Maps 6 and 7 draw green dots with black outlines, 6 larger; every other map yellow with red.
    if (mappa == 6) return {kVerde, 3, kNero};
    if (mappa == 7) return {kVerde, 2, kNero};
    return {kGiallo, 2, kRosso};
}

// Holds references to the command's arguments and result, so it must not outlive
// `disegnaBandaMappa`. Each pass replaces the title and counts, so the last pass to run decides
// what the result shows.
class BandaMappaInCorso {
public:
    BandaMappaInCorso(const QString& trofeo, const QString& mese, const BandaMappa& b, const OpzioniBandaMappa& o,
                      Disegno& d, EsitoBandaMappa& e)
        : trofeo_(trofeo), mese_(mese), b_(b), o_(o), d_(d), e_(e)
    {
    }

    void locatori()
    {
        e_.titolo = QStringLiteral("Locator on air");
        // Step 400; a missing locator file ends every later pass too.
        const QStringList righe = leggiNecessario(fileLocNodoppi(trofeo_, b_.codice), daStatistica(), 400);
        const Proiezione& p = proiezioneLocatori(o_.mappa);
        const Stile s = stileLocatori(o_.mappa);
        ConteggioCampi c;
        for (const QString& r : righe) {
            // A locator the map cannot place is not drawn; it counts by its field all the same.
            if (const auto pt = puntoSuMappa(p, r)) cerchio(d_, *pt, s.raggio, s.riempimento, s.contorno);
            c.conta(r);
        }
        e_.conteggi = c;
    }

    void partecipanti()
    {
        e_.titolo = QStringLiteral("Partecip. in");
        // Counts are cleared before the read, so a missing entrants file leaves this title with no
        // counts.
        e_.conteggi = {};
        const QString file = filePartecipanti(trofeo_, b_.categoria);
        const QStringList righe = leggiNecessario(file, dallInserimento(b_.categoria), 410);
        const Proiezione& p = proiezioneLocatori(o_.mappa);
        QStringList voci;
        ConteggioCampi c;
        for (const QString& r : righe) {
            const QString categoria = Mid(r, 20, 3);
            // The list takes every entrant of the band's category, and for band 50 also the 1EC
            // ones, even those the check below does not draw.
            if (categoria == b_.categoria || (b_.testo == QLatin1String("50") && categoria == QLatin1String("1EC")))
                voci << colonna(Left(r, 12), 12) + categoria;
            // Only lines whose band code matches are drawn and counted.
            if (Mid(r, 24, 4) != b_.siglaPartecipanti) continue;
            const QString locatore = Mid(r, 13, 6);
            if (const auto pt = puntoSuMappa(p, locatore)) cerchio(d_, *pt, 2, kRosso, kBlu);
            c.conta(locatore);
        }
        // The entrants list keeps its items in order, letter case aside.
        std::stable_sort(voci.begin(), voci.end(),
                         [](const QString& a, const QString& x) { return a.compare(x, Qt::CaseInsensitive) < 0; });
        e_.partecipanti = voci;
        e_.conteggi = c;
    }

    void squares()
    {
        // The store with the squares of a Map 7 pass appended, merged below.
        std::optional<QStringList> anno;
        if (const Proiezione* p = proiezioneSquares(o_.mappa)) {
            const bool mappa7 = o_.mappa == 7;
            // The unexpected-error step depends on the map: 4431 for Map 7, 431 for Map 5, 430
            // otherwise.
            const int passo = mappa7 ? 4431 : o_.mappa == 5 ? 431 : 430;
            if (mappa7) {
                e_.abilitaSquaresOld = true;
                // The store is read and copied aside before this month's squares are added to it.
                anno = preparaAnno();
            }
            e_.titolo = QStringLiteral("Square in");
            e_.conteggi = {};
            const QStringList righe = leggiNecessario(fileSqr(trofeo_, b_.codice), daStatistica(), passo);
            // Europe maps draw larger squares, radius 7 against 5.
            const double raggio = mappaEuropa(o_.mappa) ? 7 : 5;
            ConteggioCampi c;
            for (const QString& r : righe) {
                if (const auto pt = puntoSuMappa(*p, r)) cerchio(d_, *pt, raggio, kGiallo, kRosso);
                c.conta(r);
            }
            e_.conteggi = c;
            if (mappa7) {
                *anno << righe;
                QStringList mese = righe;
                // The month's squares are written sorted to their own file; a failure there is
                // reported at step 4431.
                ordinaTesti(mese);
                const QString squares = fileSquaresMese(trofeo_, b_.etichetta, mese_);
                if (const int er = scriviRighe(squares, mese)) throw Fine{imprevisto(er, 4431, squares)};
            }
        }
        // Runs even with no projection: then `anno` is empty and the store is read from disk.
        unisciAnno(anno);
    }

    void campi()
    {
        lineeCampiBanda(o_.mappa, d_);
        // Field names are only flagged for the Europe maps; the lines themselves are drawn on Map
        // 5 as well.
        if (mappaEuropa(o_.mappa) && o_.nomiCampi) e_.etichetteCampi = true;
    }

private:
    // Before the month's first Map 7 pass that finds a store, the store is copied aside;
    // no store yet: it starts empty. The store's lines as they stand.
    QStringList preparaAnno()
    {
        const QString anno = fileSquaresAnno(trofeo_, b_.etichetta, mese_);
        const QString prima = fileSquaresAnnoPrima(trofeo_, b_.etichetta, mese_);
        QStringList righe;
        const int e = leggiRighe(anno, righe);
        // No store yet: nothing is copied, and the month's squares start a new one.
        if (err::mancante(e)) return {};
        if (e != err::nessuno) throw Fine{imprevisto(e, 3000, anno)};
        // The copy is made only once, so later passes in the same month keep the store as it was
        // before the first.
        if (!esisteFile(prima))
            if (const int ec = copiaFile(anno, prima)) throw Fine{imprevisto(ec, 2900, fileDellaCopia(anno, prima))};
        return righe;
    }

    // The store sorted, each square once; its count names the earlier squares button. The
    // store is read unless a Map 7 pass holds it already; none yet (no Map 7 pass has run for
    // the band): nothing to merge.
    void unisciAnno(std::optional<QStringList> righe)
    {
        const QString anno = fileSquaresAnno(trofeo_, b_.etichetta, mese_);
        if (!righe) {
            // No Map 7 pass this time: the store on disk is merged instead.
            righe.emplace();
            const int e = leggiRighe(anno, *righe);
            // No store at all: nothing is written and the earlier squares button keeps its
            // caption.
            if (err::mancante(e)) return;
            if (e != err::nessuno) throw Fine{imprevisto(e, 3100, anno)};
        }
        ordinaTesti(*righe);
        // After sorting, repeats are removed: a store A,B plus month B,C becomes A,B,B,C, then
        // A,B,C, and the button shows "3".
        const QStringList d = distinti(*righe);
        if (const int ew = scriviRighe(anno, d)) throw Fine{imprevisto(ew, 3100, anno)};
        // An empty store gives an empty caption, not "0".
        e_.squaresAnno = d.isEmpty() ? QString() : QString::number(d.size());
    }

    const QString& trofeo_;
    const QString& mese_;
    const BandaMappa& b_;
    const OpzioniBandaMappa& o_;
    Disegno& d_;
    EsitoBandaMappa& e_;
};

}  // namespace

EsitoBandaMappa disegnaBandaMappa(const QString& trofeo, const QString& mese, const QString& frequenza,
                                  const OpzioniBandaMappa& o, Disegno& d)
{
    EsitoBandaMappa e;
    const BandaMappa* b = trovaBandaMappa(frequenza);
    // An unknown band draws nothing and only returns this message.
    if (!b) {
        e.messaggio = QStringLiteral(" La banda '") + frequenza +
                      QStringLiteral("' non è tra quelle delle mappe: 144, 432, 1296, 2320, 5760, 10 G, 24 G, 50, 1EC.");
        return e;
    }
    BandaMappaInCorso c(trofeo, mese, *b, o, d, e);
    // A `Fine` stops the remaining passes; shapes already drawn stay on the canvas, e.g. a missing
    // squares file leaves the locators drawn and no field lines.
    try {
        if (o.locatori) c.locatori();
        // No entrant carries "1EC" as his band: its map has no participants pass.
        if (o.partecipanti && !b->categoria.isEmpty()) c.partecipanti();
        if (o.squares) c.squares();
        if (o.campi) c.campi();
    } catch (const Fine& f) {
        e.messaggio = f.messaggio;
    }
    return e;
}

// ---- the earlier squares command -------------------------------------------------------------

EsitoSquaresPrecedenti disegnaSquaresPrecedenti(const QString& trofeo, const QString& mese, const QString& frequenza,
                                                int mappa, Disegno& d)
{
    EsitoSquaresPrecedenti e;
    const BandaMappa* b = trovaBandaMappa(frequenza);
    // The 1EC row, with its empty category, is refused like an unknown band.
    if (!b || b->categoria.isEmpty()) {
        e.messaggio = QStringLiteral(" La banda '") + frequenza +
                      QStringLiteral("' non è tra quelle degli squares: 144, 432, 1296, 2320, 5760, 10 G, 24 G, 50.");
        return e;
    }
    // For other maps `p` is null and the command ends at once with empty counts, still marked
    // complete.
    const Proiezione* p = mappaEuropa(mappa) || mappa == 5 || mappa == 7 ? proiezioneSquares(mappa) : nullptr;
    if (p) {
        struct Membro {
            double raggioMese, aspettoMese;
            QString didascaliaMese;
            quint32 riempimentoAnno;
            double raggioAnno;
        };
        // Per map: month radius, aspect and caption, then the earlier squares' fill and radius.
        const Membro m = mappa == 5   ? Membro{5, 1, QStringLiteral("squares collegati = "), kBlu, 2}
                         : mappa == 7 ? Membro{10, 0.5, QStringLiteral("squares collegati  = "), kBarraTitolo, 3}
                                      : Membro{7, 1, QStringLiteral("squares collegati  = "), kBlu, 4};
        QStringList meseRighe;
        const int em = leggiRighe(fileSqr(trofeo, b->codice), meseRighe);
        // Read errors return before `completo` is set, so the result shows an incomplete command.
        if (err::mancante(em)) {
            e.messaggio = QStringLiteral(" Manca il file ") + fileSqr(trofeo, b->codice) + CR + daStatistica();
            return e;
        }
        if (em != err::nessuno) {
            e.messaggio = imprevisto(em, 0, fileSqr(trofeo, b->codice));
            return e;
        }
        for (const QString& r : meseRighe) {
            if (const auto pt = puntoSuMappa(*p, r)) cerchio(d, *pt, m.raggioMese, kGiallo, kRosso, m.aspettoMese);
            e.conteggi.conta(r);
        }
        e.didascalia = m.didascaliaMese + QString::number(e.conteggi.totale());
        // The squares worked before the month, over the month's; no copy yet is an empty year.
        QStringList anno;
        const QString annoPrima = fileSquaresAnnoPrima(trofeo, b->etichetta, mese);
        const int ea = leggiRighe(annoPrima, anno);
        // A missing copy is an empty year: no earlier squares are drawn.
        if (ea != err::nessuno && !err::mancante(ea)) {
            e.messaggio = imprevisto(ea, 0, annoPrima);
            return e;
        }
        // The counts kept are those of the earlier squares only.
        e.conteggi = {};
        for (const QString& r : anno) {
            if (const auto pt = puntoSuMappa(*p, r)) cerchio(d, *pt, m.raggioAnno, m.riempimentoAnno, kRosso);
            // Resets the fill the earlier circle set, so later shapes fill yellow.
            d.FillColor = kGiallo;
            e.conteggi.conta(r);
        }
        // A key at the left edge: at y 30 a month circle with an earlier one inside, at 48 a month
        // circle, at 66 an earlier one.
        if (mappaEuropa(mappa)) {
            cerchio(d, {11, 30}, 7, kGiallo, kRosso);
            cerchio(d, {11, 30}, 4, kBlu, kRosso);
            cerchio(d, {11, 48}, 7, kGiallo, kRosso);
            cerchio(d, {11, 66}, 4, kBlu, kRosso);
            d.FillColor = kGiallo;
        }
    }
    e.didascalia = QStringLiteral("squares collegati = ") + QString::number(e.conteggi.totale());
    e.completo = true;
    return e;
}

// ---- a participant's QSOs ----------------------------------------------------------------------

namespace {

struct StilePartecipante {
    quint32 stazionePrima;
    quint32 qsoRiempimento;
    double qsoRaggio;
    quint32 qsoContorno;
    quint32 linea;
    // Empty for Map 5, which does not redraw the station at the end.
    std::optional<std::pair<quint32, double>> stazioneUltima;  // fill and radius
};

StilePartecipante stilePartecipante(int mappa)
{
    switch (mappa) {
    case 4: return {kGiallo, kGiallo, 2, kRosso, kBlu, std::pair{kGiallo, 3.0}};
    case 5: return {kGiallo, kGiallo, 2, kRosso, kBlu, std::nullopt};
    case 6: return {kBlu, kBlu, 4, kVerde, kBlu, std::pair{kGiallo, 5.0}};
    case 7: return {kBlu, kGiallo, 2, kRosso, kBlu, std::pair{kGiallo, 2.0}};
    // Maps 1-3 and any unlisted map: blue station, black QSO dots and lines.
    default: return {kBlu, kNero, 2, kRosso, kNero, std::pair{kVerde, 3.0}};
    }
}

}  // namespace

// Starts at the top-left corner and moves it by four checks run in order, each seeing the last
// one's result. With a rectangle at left 100, top 50, 80×20, a station at (300,200) gives (180,70)
// and one at (50,10) gives (100,50).
QPointF angoloEtichetta(QPointF stazione, const QRectF& r)
{
    const double px = stazione.x(), py = stazione.y();
    const double l = r.left(), t = r.top(), w = r.width(), h = r.height();
    double lx = l, ly = t;
    if (ly > py && px > lx) lx = l + w, ly = t;
    if (ly < py && px > lx) lx = l + w, ly = t + h;
    if (ly > py && px < lx) lx = l, ly = t;
    if (ly < py && px < lx) lx = l, ly = t + h;
    return {lx, ly};
}

EsitoPartecipante disegnaPartecipante(const QString& trofeo, const QString& voce, const OpzioniPartecipante& o,
                                      Disegno& d)
{
    EsitoPartecipante e;
    // `voce` is laid out as the entrants list builds it: a 12-character call column, then the
    // category.
    e.call = RTrim(Left(voce, 12));
    const QString categoria = Mid(voce, 13, 3);
    const Proiezione& p = proiezionePartecipante(o.mappa);
    const StilePartecipante s = stilePartecipante(o.mappa);

    QStringList partecipanti, libreria;
    const QString filePart = filePartecipanti(trofeo, categoria);
    const QString fileLib = fileLibreriaTotale(trofeo, categoria);
    // Both files must be read; the first failure returns its message and draws nothing.
    for (auto [file, righe] : {std::pair{&filePart, &partecipanti}, std::pair{&fileLib, &libreria}}) {
        const int er = leggiRighe(*file, *righe);
        if (er != err::nessuno) {
            e.messaggio = err::mancante(er) ? QStringLiteral(" Manca il file ") + *file + CR + dallInserimento(categoria)
                                       : messaggioOperazioneFile(QStringLiteral("leggere il file"), *file, er);
            return e;
        }
    }
    // The entrant's own locator: his last line in the category.
    std::optional<QString> locatore;
    // A call listed more than once keeps the locator of its last line.
    for (const QString& r : partecipanti)
        if (Trim(Left(r, 12)) == e.call && Mid(r, 20, 3) == categoria) locatore = Mid(r, 13, 6);
    if (!locatore) {
        e.messaggio = QStringLiteral(" Il partecipante ") + e.call + QStringLiteral(" della categoria ") + categoria +
                      QStringLiteral(" non è nel file ") + filePart + QStringLiteral(": non è disegnato.");
        return e;
    }
    // A station the map cannot place still gets its QSO dots, but no lines.
    e.stazione = puntoSuMappa(p, *locatore);
    // Drawn first so the QSO lines start over it; maps with a last style draw it again on top at
    // the end.
    if (e.stazione) cerchio(d, *e.stazione, 2, s.stazionePrima, kRosso);
    if (mappaEuropa(o.mappa)) d.DrawWidth = 1;
    for (const QString& r : libreria) {
        // Only library lines with this call and category are drawn; the QSO's locator is read from
        // its own column.
        if (Trim(Left(r, 12)) != e.call || Mid(r, 32, 3) != categoria) continue;
        const auto q = puntoSuMappa(p, Mid(r, 25, 6));
        if (!q) continue;
        cerchio(d, *q, s.qsoRaggio, s.qsoRiempimento, s.qsoContorno);
        if (!e.stazione) continue;
        // Map 5 draws the leader line before each QSO's line.
        if (o.mappa == 5 && o.lineaEtichetta) d.Line(*e.stazione, angoloEtichetta(*e.stazione, o.etichetta), kNero);
        // With `soloPunti` only the QSO dots are drawn.
        if (!o.soloPunti) d.Line(*e.stazione, *q, s.linea);
    }
    if (e.stazione && s.stazioneUltima) cerchio(d, *e.stazione, s.stazioneUltima->second, s.stazioneUltima->first, kRosso);
    if (e.stazione && o.mappa != 5 && o.lineaEtichetta)
        d.Line(*e.stazione, angoloEtichetta(*e.stazione, o.etichetta), kNero);
    // The width is left at 1 after Map 4 and after any Europe map, whether or not field lines were
    // drawn.
    if (o.mappa == 4) d.DrawWidth = 1;
    if (mappaEuropa(o.mappa)) {
        if (o.campi) {
            lineeCampiPartecipante(d);
            e.etichetteCampi = o.nomiCampi;
        }
        d.DrawWidth = 1;
    }
    return e;
}

}  // namespace velk
