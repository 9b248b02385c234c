/*
 * Chooses, for each map window and map option, how an entrant's QSO map and best-DX map are drawn:
 * which projection places the station, which places the worked locators, and which extras apply.
 * The extras are the field grid, the JN label position, the trans-alpine file, a Swiss grid and
 * the station redrawn after each QSO. Two static tables, one per window, are filled on first use
 * by small builders that start from a plain station/worked pair and switch one rule on.
 * regoleMappaQso and regoleMappaDx index them through riga() and return null for an empty row.
 */
#include "maps/mappa_qso_mappe.h"

#include "maps/proiezioni.h"

namespace velk {

namespace {

constexpr quint32 kBlu = 0xFF0000;
const QPointF kLabelJnEuropa(216, 216);
const QPointF kLabelJnMappa7(159, 130);

// The first window's best DX on Map 7: its longitude fields F-L with the unrounded subsquares
// of the second window's best DX.
const Proiezione& mappa7_dx1_best_dx()
{
    // Built once on first call: a copy of the first window's list projection with its name changed
    // and its scarto taken from the second window's best-DX projection.
    static const Proiezione p = [] {
        Proiezione q = proiezioni::mappa7_dx1_lista();
        q.nome = "mappa7_dx1_best_dx";
        q.scarto = proiezioni::mappa7_dx2_best_dx().scarto;
        return q;
    }();
    return p;
}

RegoleMappaQso qso(const Proiezione& stazione, const Proiezione& lavorato)
{
    RegoleMappaQso r;
    // The rules keep pointers, so the projections given here must outlive the static tables.
    r.stazione = &stazione;
    r.qso = &lavorato;
    return r;
}

RegoleMappaDx dx(const Proiezione& stazione, const Proiezione& lavorato)
{
    RegoleMappaDx r;
    r.stazione = &stazione;
    r.qso = &lavorato;
    return r;
}

RegoleMappaQso qsoEuropa(const Proiezione& p, bool transalpino)
{
    RegoleMappaQso r = qso(p, p);
    r.transalpino = transalpino;
    r.griglia_campi = true;
    r.label_jn = kLabelJnEuropa;
    return r;
}

RegoleMappaDx dxEuropa(const Proiezione& p)
{
    RegoleMappaDx r = dx(p, p);
    r.griglia_campi = true;
    r.label_jn = kLabelJnEuropa;
    return r;
}

RegoleMappaQso qsoStazioneOgniQso(const Proiezione& stazione, const Proiezione& lavorato)
{
    RegoleMappaQso r = qso(stazione, lavorato);
    r.stazione_dopo_ogni_qso = true;
    return r;
}

RegoleMappaQso qsoMappa7(const Proiezione& p)
{
    RegoleMappaQso r = qso(p, p);
    r.label_jn = kLabelJnMappa7;
    return r;
}

RegoleMappaQso qsoGriglia(const Proiezione& p, GrigliaSvizzera g)
{
    RegoleMappaQso r = qso(p, p);
    r.griglia = g;
    return r;
}

RegoleMappaDx dxLavoratoPrima(const Proiezione& stazione, const Proiezione& lavorato,
                              std::optional<quint32> colore_stazione = std::nullopt)
{
    RegoleMappaDx r = dx(stazione, lavorato);
    r.lavorato_prima = true;
    r.colore_stazione_finale = colore_stazione;
    return r;
}

RegoleMappaDx dxMondo()
{
    RegoleMappaDx r = dx(proiezioni::mappa_mondo(), proiezioni::mappa_mondo());
    r.primo_cerchio_colore_partecipante = true;
    return r;
}

// Maps 1-3 share one row; row 0 is no map selected.
int riga(int mappa)
{
    // Example: riga(2) gives 1, riga(8) gives 8, and riga(12) or riga(-1) gives 0. Row 0 is never
    // filled, so both lookups return null for it.
    if (mappa < 0 || mappa > 9) return 0;
    return mappa >= 1 && mappa <= 3 ? 1 : mappa;
}

struct Tavola {
    // Ten rows, matching the range 0-9 that riga() returns.
    std::optional<RegoleMappaQso> qso[10];
    std::optional<RegoleMappaDx> dx[10];
};

const Tavola& tavola(MappaDx f)
{
    using namespace proiezioni;
    // Rows 1 and 4-7 are filled; maps 8 and 9 give no rules in this window. Only the Europe QSO
    // map of this window writes the trans-alpine file.
    static const Tavola dx2 = [] {
        Tavola t;
        t.qso[1] = qsoEuropa(mappe_europa_dx2(), true);
        t.dx[1] = dxEuropa(mappe_europa_dx2());
        t.qso[4] = qso(mappa_mondo(), mappa_mondo());
        t.dx[4] = dxMondo();
        t.qso[5] = qsoStazioneOgniQso(mappa_italia_nord_stazione(), mappa_italia_nord());
        t.dx[5] = dxLavoratoPrima(mappa_italia_nord_stazione(), mappa_italia_nord());
        t.qso[6] = qso(mappa6_dx2(), mappa6_dx2());
        // Maps whose best DX ends with the station circle in blue rather than the DX outline
        // colour.
        t.dx[6] = dxLavoratoPrima(mappa6_dx2(), mappa6_dx2(), kBlu);
        t.qso[7] = qsoMappa7(mappa7_dx2());
        t.dx[7] = dxLavoratoPrima(mappa7_dx2_best_dx(), mappa7_dx2_best_dx());
        return t;
    }();
    // Rows 1 and 4-9 are filled; only this window has the Swiss grids of maps 4 and 8.
    static const Tavola dx1 = [] {
        Tavola t;
        t.qso[1] = qsoEuropa(mappe_europa_dx1(), false);
        t.dx[1] = dxEuropa(mappe_europa_dx1());
        t.qso[4] = qsoGriglia(mappa_svizzera(), GrigliaSvizzera::Mappa4);
        t.dx[4] = dx(mappa_svizzera(), mappa_svizzera());
        t.qso[5] = qsoStazioneOgniQso(mappa_campi(), mappa_campi());
        t.dx[5] = dxLavoratoPrima(mappa_campi(), mappa_campi());
        t.qso[6] = qso(mappa_svizzera_rilievo(), mappa_svizzera_rilievo());
        t.dx[6] = dxLavoratoPrima(mappa_svizzera_rilievo(), mappa_svizzera_rilievo(), kBlu);
        t.qso[7] = qsoMappa7(mappa7_dx1_lista());
        t.dx[7] = dxLavoratoPrima(mappa7_dx1_best_dx(), mappa7_dx1_best_dx());
        t.qso[8] = qsoGriglia(mappa_svizzera_8(), GrigliaSvizzera::Mappa8);
        t.dx[8] = dxLavoratoPrima(mappa_svizzera_8(), mappa_svizzera_8(), kBlu);
        t.qso[9] = qso(mappa_europa_centrale(), mappa_europa_centrale());
        t.dx[9] = dxLavoratoPrima(mappa_europa_centrale(), mappa_europa_centrale(), kBlu);
        return t;
    }();
    // Any window other than Dx2 uses the first window's table.
    return f == MappaDx::Dx2 ? dx2 : dx1;
}

}  // namespace

const RegoleMappaQso* regoleMappaQso(MappaDx finestra, int mappa)
{
    const auto& r = tavola(finestra).qso[riga(mappa)];
    // The pointer refers into a static table, so it stays valid for the rest of the program.
    return r ? &*r : nullptr;
}

const RegoleMappaDx* regoleMappaDx(MappaDx finestra, int mappa)
{
    const auto& r = tavola(finestra).dx[riga(mappa)];
    return r ? &*r : nullptr;
}

}  // namespace velk
