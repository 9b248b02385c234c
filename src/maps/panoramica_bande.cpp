/*
 * Holds the fixed per-band rows of both map windows and the pure functions behind the overview's
 * lists, colours, markers and projections. The band rows are built once per window in static
 * storage, so the pointer trovaBandaPanoramica returns stays valid for the whole run. Category
 * lookup uses a separate table without 47 GHz, so a text can find a band row and still name no
 * entrants category. The DX list is read from the statistics file, reordered by the distance each
 * line carries and reformatted; didascalieDx1 then cuts its captions from those reformatted lines.
 */
#include "maps/panoramica_bande.h"

#include "contest/nomi_file.h"
#include "contest/ordina_classifica.h"
#include "contest/righe_categoria.h"
#include "contest/righe_librerie.h"
#include "contest/vb.h"
#include "maps/proiezioni.h"
#include "platform/files.h"

namespace velk {

namespace {

struct RigaBanda {
    QString testo;
    ValoriBanda valori;
};

// Only the last row's key changes between the windows; every other row is the same for both. Each
// value gives the locators file, the squares file, the band label and the category, in
// ValoriBanda's field order.
std::vector<RigaBanda> righeBande(const QString& testo50)
{
    return {
        {"144", {"144loc_nodoppi.txt", "144sqr_144.txt", "144M", "2HB"}},
        {"432", {"432loc_nodoppi.txt", "432sqr_432.txt", "432M", "3HB"}},
        {"1296", {"1k3loc_nodoppi.txt", "1k3sqr_1k3.txt", "1296", "4HB"}},
        {"2320", {"23Hloc_nodoppi.txt", "23Hsqr_23H.txt", "2320", "23H"}},
        {"5760", {"57Hloc_nodoppi.txt", "57Hsqr_57H.txt", "5760", "57H"}},
        {"10 G", {"10Hloc_nodoppi.txt", "10Hsqr_10H.txt", "10 G", "10H"}},
        {"24 G", {"24Hloc_nodoppi.txt", "24Hsqr_24H.txt", "24 G", "24H"}},
        {"47", {"47Hloc_nodoppi.txt", "47Hsqr_47H.txt", "47 G", "47H"}},
        {testo50, {"50Hloc_nodoppi.txt", "50Hsqr_50M.txt", " 50M", "1HB"}},
    };
}

// Both tables are built on the first call and kept for the program's life; any window other than
// Dx1 gets the second window's table.
const std::vector<RigaBanda>& bande(MappaDx f)
{
    static const std::vector<RigaBanda> dx2 = righeBande(QStringLiteral("50"));
    static const std::vector<RigaBanda> dx1 = righeBande(QStringLiteral("50M"));
    return f == MappaDx::Dx1 ? dx1 : dx2;
}

// The entrants' categories by the text of `frequenza`: the bands of the overview but 47 GHz.
struct RigaCategoria {
    const char* testo;
    const char* categoria;
};
const RigaCategoria kCategorie[] = {{"144", "2HB"},  {"432", "3HB"},  {"1296", "4HB"}, {"2320", "23H"},
                                    {"5760", "57H"}, {"10 G", "10H"}, {"24 G", "24H"}};

// Checks kCategorie first, then the window's own 50 MHz key; "47" and any unknown text give an
// empty string. Example: "50M" gives "1HB" on the first window but an empty string on the second,
// which expects "50".
QString categoriaDiTesto(MappaDx f, const QString& frequenza)
{
    for (const RigaCategoria& r : kCategorie)
        if (frequenza == QLatin1String(r.testo)) return QString::fromLatin1(r.categoria);
    if (frequenza == (f == MappaDx::Dx1 ? QLatin1String("50M") : QLatin1String("50"))) return QStringLiteral("1HB");
    return {};
}

}  // namespace

// The comparison is exact and linear, so "10G" without the blank finds no row and the caller keeps
// its previous band.
const ValoriBanda* trovaBandaPanoramica(MappaDx f, const QString& frequenza)
{
    for (const RigaBanda& r : bande(f))
        if (r.testo == frequenza) return &r.valori;
    return nullptr;
}

QString categoriaPartecipantiDx2(const QString& frequenza)
{
    return categoriaDiTesto(MappaDx::Dx2, frequenza);
}

bool partecipanteInLista(MappaDx f, const QString& frequenza, const QString& categoriaRiga)
{
    // "tutti" is tested first because it has no category row; every other text goes through
    // categoriaDiTesto, and an empty category never matches, so an unknown text lists nobody.
    if (f == MappaDx::Dx1 && frequenza == QLatin1String("tutti")) return true;
    const QString c = categoriaDiTesto(f, frequenza);
    return !c.isEmpty() && c == categoriaRiga;
}

QString rigaListaDx(const QString& r)
{
    return Mid(r, statdx::inizioDistanza, 4) + Mid(r, statdx::inizioCategoria, statdx::larghezzaCategoria) +
           QLatin1Char(' ') + Mid(r, statdx::inizioCall, statdx::larghezzaCall) +
           Trim(Mid(r, statdx::inizioCallDx, statdx::larghezzaCallDx));
}

double distanzaStatisticaDx(const QString& r)
{
    return Val(Mid(r, statdx::inizioDistanza, statdx::larghezzaDistanza));
}

QString vocePartecipante(const QString& rigaPartecipanti)
{
    const CampiPartecipante c = leggiRigaPartecipanti(rigaPartecipanti);
    return c.call + c.categoria;
}

ListaDx leggiListaDx(const QString& cartellaTrofeo, const QString& categoria)
{
    ListaDx out;
    QStringList righe;
    // The insertion writes ".cdx", the original opened ".CDX": the lookup ignores case.
    const int e = leggiRighe(fileStatisticaDx(cartellaTrofeo, categoria), righe);
    // A missing file returns the empty list with errore left at its default.
    if (err::mancante(e)) return out;
    if (e != err::nessuno) {
        out.errore = e;
        return out;
    }
    // A blank line is no log.
    righe.removeAll(QString());
    // Distances are computed after the blank lines are removed, so the indices ordineScambio
    // returns address righe directly.
    std::vector<double> distanze;
    distanze.reserve(size_t(righe.size()));
    for (const QString& r : righe) distanze.push_back(distanzaStatisticaDx(r));
    out.righe.reserve(righe.size());
    for (int i : ordineScambio(distanze)) out.righe << rigaListaDx(righe[i]);
    return out;
}

std::vector<std::pair<int, QString>> didascalieDx1(const QStringList& listaDx)
{
    const qsizetype n = listaDx.size();
    const auto didascalia = [&](qsizetype riga, int inizio) {
        const QString testo = riga < n ? Trim(Mid(listaDx[riga], inizio, 12)) : QString();
        return QLatin1Char(' ') + testo + QLatin1Char(' ');
    };
    std::vector<std::pair<int, QString>> out;
    // Left column, calls at offset 9. Trace with n = 3: elements 0-2 get calls, 3 and 4 get
    // blanks, and the check 4 > 3 ends the loop. With n = 0, elements 0 and 1 are blanked. With 11
    // or more lines, all of elements 0-10 are filled.
    for (int i = 0; i <= 10; ++i) {
        out.emplace_back(i, didascalia(i, 9));
        if (i > n) break;
    }
    // Right column, DX calls at offset 21. With n = 3, elements 12-14 get DX calls, 15 gets a
    // blank, and 15 - 12 >= 3 ends the loop.
    for (int i = 12; i <= 22; ++i) {
        out.emplace_back(i, didascalia(i - 12, 21));
        if (i - 12 >= n) break;
    }
    return out;
}

ColoriLocatori coloriLocatori(MappaDx f, int coppia)
{
    const ColoriLocatori base{coloriMappa::kNero, f == MappaDx::Dx1 ? coloriMappa::kRosso : coloriMappa::kVerde};
    // Out-of-range indices, including -1 for no button, fall back to the window's defaults, as the
    // "Opt_rst" pair does; any other pair supplies its own outline and fill.
    if (coppia < 0 || coppia >= int(coppieAltri().size())) return base;
    const CoppiaAltri& c = coppieAltri()[size_t(coppia)];
    // "rs" puts back the colours of no button.
    if (c.nome == QLatin1String("Opt_rst")) return base;
    return {c.contorno, c.riempimento};
}

MarcaPartecipante marcaPartecipante(MappaDx f, int mappa, int raggioPartecipanti)
{
    using namespace coloriMappa;
    // On the second window the band disc's radius is always 2, and only Maps 6 and 7 change the
    // colours and the entrants-only radii.
    if (f == MappaDx::Dx2) {
        if (mappa == 6) return {kGiallo, kNero, 2, 5, 2};
        if (mappa == 7) return {kGiallo, kNero, 2, 4, 2};
        return {kRosso, kBlu, 2, 4, 2};
    }
    const double r = raggioPartecipanti;
    switch (mappa) {
    case 4: return {kVerde, kBlu, r, 3, 3};
    case 6: return {kGiallo, kNero, r, 5, 4};
    case 7: return {kGiallo, kNero, r, 4, 2};
    case 8:
    // On Maps 8 and 9 the entrants-only discs follow the radius option too: with option 4 the
    // yellow disc has radius 4 and the red one 3.
    case 9: return {kGiallo, kNero, r, r, r - 1};
    default: return {kRosso, kBlu, r, 4, 2};
    }
}

int numeroMappe(MappaDx f)
{
    return f == MappaDx::Dx1 ? 9 : 7;
}

const Proiezione& proiezionePanoramica(MappaDx f, int mappa)
{
    // Unlisted map numbers, including Maps 1-3, fall to the window's Europe projection.
    if (f == MappaDx::Dx2) {
        switch (mappa) {
        case 4: return proiezioni::mappa_mondo();
        case 5: return proiezioni::mappa_italia_nord();
        case 6: return proiezioni::mappa6_dx2();
        case 7: return proiezioni::mappa7_dx2_lista();
        default: return proiezioni::mappe_europa_dx2();
        }
    }
    switch (mappa) {
    case 4: return proiezioni::mappa_svizzera_lista();
    case 5: return proiezioni::mappa_campi_lista();
    case 6: return proiezioni::mappa_svizzera_rilievo();
    case 7: return proiezioni::mappa7_dx1_lista();
    case 8: return proiezioni::mappa_svizzera_8();
    case 9: return proiezioni::mappa_europa_centrale();
    default: return proiezioni::mappe_europa_dx1();
    }
}

const Proiezione* proiezioneSquaresPanoramica(MappaDx f, int mappa)
{
    const bool dx1 = f == MappaDx::Dx1;
    // On the maps mappaEuropa accepts, each window uses its own Europe squares table. On Map 5 the
    // first window uses the fields table and the second the northern Italy one.
    if (mappaEuropa(mappa)) return dx1 ? &proiezioni::quadrati_europa_dx1() : &proiezioni::quadrati_europa_dx2();
    if (mappa == 5) return dx1 ? &proiezioni::quadrati_campi_dx1() : &proiezioni::quadrati_italia_nord();
    return nullptr;
}

}  // namespace velk
