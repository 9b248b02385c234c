#include "maps/mappa_qso_disegno.h"

#include "contest/nomi_file.h"
#include "contest/righe_librerie.h"
#include "maps/disegno.h"
#include "maps/griglie.h"
#include "maps/proiezioni.h"
#include "platform/dialogs.h"
#include "platform/files.h"

namespace velk {

namespace {

constexpr quint32 kRosso = 0xFF;

// The field edges of the Europe maps (longitude 0 and 20 east, latitude 60, 50 and 40 north),
// each two pixels wide, at width 1 whatever the drawing's width.
void grigliaCampiEuropa(Disegno& d)
{
    const int salvato = d.DrawWidth;
    d.DrawWidth = 1;
    for (int x : {194, 195, 584, 585}) d.Line({double(x), 0}, {double(x), 513}, kRosso);
    for (int y : {19, 20, 209, 210, 399, 400}) d.Line({0, double(y)}, {820, double(y)}, kRosso);
    d.DrawWidth = salvato;
}

// Appends the click's trans-alpine lines (none creates the file all the same); a file that
// cannot be written is named, the map being drawn whole.
void scriviTransalpino(const QString& cartella_trofeo, const QStringList& righe, Dialogs& dialogs)
{
    const QString file = fileTransalpino(cartella_trofeo);
    if (const int e = aggiungiRighe(file, righe); e != err::nessuno)
        dialogs.msgBox(QStringLiteral(" Impossibile scrivere il file dei QSO transalpini :") + QLatin1Char('\r') + file +
                       QStringLiteral(" (errore %1)").arg(e));
}

}  // namespace

void MappaQso::apertura(const ComandiMappaQso& c, Disegno& d, ControlliMappaQso& w) const
{
    w.nascondiEtichetteCampi();
    if (!c.no_reset_map) {
        d.Cls();
        w.scriviDxLin(QString::number(d.DrawWidth));
    }
}

void MappaQso::etichettaCall(Disegno& d, QPointF stazione, const ContestoMappaQso& ctx, ControlliMappaQso& w) const
{
    if (w.nomeCallVisibile() && !ctx.scrivi_etichette)
        linea_etichetta_call(d, w.nomeCall(), stazione, letto_.colore_linea, ctx.linea_etichetta_attiva);
}

void MappaQso::lineaEtichetta(Disegno& d, const QRectF& etichetta, bool linea_attiva) const
{
    if (stazione_) linea_etichetta_call(d, etichetta, *stazione_, letto_.colore_linea, linea_attiva);
}

std::optional<MappaQso::StazioneScelta> MappaQso::prendiStazione(const ComandiMappaQso& c, const Proiezione& p,
                                                                const ContestoMappaQso& ctx, ControlliMappaQso& w)
{
    w.scriviSelezione(leggi_selezione_partecipante(selezione_, c.lista_partecipanti, c.lista_dx, ctx.scrivi_etichette));
    StazioneScelta s{selezione_.call_selezionato, selezione_.categoria_selezionata, {}, {}};
    // A category file that cannot be read ends the click where it stands, without a word.
    QStringList partecipanti;
    if (leggiPartecipantiMappa(ctx.cartella_trofeo, s.categoria, partecipanti) != err::nessuno) return std::nullopt;
    s.locatore = locatoreStazione(partecipanti, s.call, s.categoria);
    // An entrant the map cannot place (not in the entrants file, or off the map's tables)
    // is not drawn, nor are his QSOs: there is no point to draw them from.
    if (s.locatore) s.punto = punto(p, *s.locatore);
    if (s.punto) stazione_ = s.punto;
    return s;
}

void MappaQso::disegnaQso(const ComandiMappaQso& c, const StileDisegnoMappa& stile, const StileDx& stile_dx,
                          const ContestoMappaQso& ctx, Disegno& d, ControlliMappaQso& w, Dialogs& dialogs)
{
    apertura(c, d, w);
    letto_ = stile;
    const RegoleMappaQso* r = regoleMappaQso(finestra_, c.mappa);
    if (!r) return;
    if (c.dx_only) {
        disegnaMiglioreDx(c, stile_dx, ctx, d, w);
        return;
    }
    const std::optional<StazioneScelta> scelta = prendiStazione(c, *r->stazione, ctx, w);
    if (!scelta) return;
    const QString& call = scelta->call;
    const QString& categoria = scelta->categoria;
    const std::optional<QString>& locatore = scelta->locatore;
    const std::optional<QPointF>& st = scelta->punto;
    const auto cerchioStazione = [&] {
        d.DrawWidth = 1;
        d.FillStyle = 0;
        d.FillColor = stile.colore_pallino_partenza;
        d.Circle(*st, stile.raggio_cerchio_partenza, stile.colore_cerchio);
    };
    if (st) cerchioStazione();

    std::shared_ptr<const LibreriaTotaleIndicizzata> libreria;
    if (leggiLibreriaMappa(ctx.cartella_trofeo, categoria, libreria) != err::nessuno) {
        if (r->transalpino) scriviTransalpino(ctx.cartella_trofeo, {}, dialogs);
        return;
    }
    QStringList transalpini;
    int disegnati = 0;
    for (QStringView q : libreria->qso(call, categoria)) {
        if (r->transalpino && qsoTransalpino(q, call, categoria))
            transalpini << rigaTransalpino(locatore.value_or(QString()), q.toString());
        if (!st) continue;
        // A worked locator the map cannot place draws nothing, rather than a line to the
        // point placed before it.
        const std::optional<QPointF> p = punto(*r->qso, locatoreLibreria(q));
        if (!p) continue;
        d.FillStyle = stile.stile_riempimento;
        d.DrawWidth = stile.spessore_linea;
        d.FillColor = stile.colore_pallino_corrispondente;
        if (!c.solo_punti) d.Line(*st, *p, stile.colore_linea);
        d.DrawWidth = stile.spessore_cerchio_arrivo;
        d.Circle(*p, stile.raggio_cerchio_arrivo, stile.colore_cerchio);
        if (r->stazione_dopo_ogni_qso) {
            d.Circle(*st, stile.raggio_cerchio_partenza, stile.colore_cerchio);
            etichettaCall(d, *st, ctx, w);
        }
        ++disegnati;
    }
    if (st) {
        // The grid once over every QSO, where a grid per QSO would lie again and again on
        // the same place.
        if (r->griglia == GrigliaSvizzera::Mappa8 && disegnati > 0)
            griglia_locatori_mappa8(d, true, c.locator_all, false);
        cerchioStazione();
        if (!r->stazione_dopo_ogni_qso) etichettaCall(d, *st, ctx, w);
    }
    d.DrawWidth = 1;
    if (r->griglia == GrigliaSvizzera::Mappa4) griglia_locatori_mappa4(d, true, c.locator_all, false);
    if (r->griglia_campi && c.field) grigliaCampiEuropa(d);
    if (r->label_jn && c.field && c.nomi_field) w.mostraEtichetteCampi(*r->label_jn);
    if (r->transalpino) scriviTransalpino(ctx.cartella_trofeo, transalpini, dialogs);
}

void MappaQso::disegnaMiglioreDx(const ComandiMappaQso& c, const StileDx& stile_dx, const ContestoMappaQso& ctx,
                                 Disegno& d, ControlliMappaQso& w)
{
    apertura(c, d, w);
    const RegoleMappaDx* r = regoleMappaDx(finestra_, c.mappa);
    if (!r) return;
    const std::optional<StazioneScelta> scelta = prendiStazione(c, *r->stazione, ctx, w);
    if (!scelta) return;
    const QString& call = scelta->call;
    const QString& categoria = scelta->categoria;
    const std::optional<QString>& locatore = scelta->locatore;
    const std::optional<QPointF>& st = scelta->punto;
    const double raggio = stile_dx.raggio_cerchio_dx;
    const quint32 contorno = stile_dx.colore_cerchio_dx;
    // The fill style is the panel's as the QSO map read it last; width and fill colour are
    // the canvas's as they were left.
    if (st) {
        d.FillStyle = letto_.stile_riempimento;
        d.Circle(*st, raggio, r->primo_cerchio_colore_partecipante ? letto_.colore_pallino_partenza : contorno);
    }

    std::shared_ptr<const LibreriaTotaleIndicizzata> libreria;
    if (leggiLibreriaMappa(ctx.cartella_trofeo, categoria, libreria) != err::nessuno) return;
    const std::vector<QStringView> qso = libreria->qso(call, categoria);
    const std::optional<MiglioreQso> migliore = miglioreQso(qso);
    if (migliore && locatore) w.scriviMaxDx(testoPunti(migliore->punti));
    if (st) {
        // Without a QSO the worked point is the station's own.
        const std::optional<QPointF> p =
            punto(*r->qso, migliore ? locatoreLibreria(qso[size_t(migliore->indice)]).toString() : *locatore);
        d.FillStyle = letto_.stile_riempimento;
        if (p && !c.solo_punti) d.Line(*st, *p, stile_dx.colore_linea_dx);
        if (r->lavorato_prima) {
            if (p) d.Circle(*p, raggio, contorno);
            d.Circle(*st, raggio, r->colore_stazione_finale.value_or(contorno));
        } else {
            d.Circle(*st, raggio, contorno);
            if (p) d.Circle(*p, raggio, contorno);
        }
        etichettaCall(d, *st, ctx, w);
    }
    if (r->griglia_campi && c.field) grigliaCampiEuropa(d);
    if (r->label_jn && c.field && c.nomi_field) w.mostraEtichetteCampi(*r->label_jn);
}

}  // namespace velk
