/*
 * Reads the binned GSHHG lake and river files through netCDF and turns them into rings and lines
 * in degrees. Each bin stores its points as offsets from its south-west corner, and puntoDelBin
 * lifts them onto one integer grid for the globe. leggiLaghi collects the lake-level pieces,
 * uniscipezzi chains each polygon's pieces end to start, and inGradi unwraps and centres the
 * longitudes. River segments are not chained; each becomes its own line. Without
 * VELK_CARTINE_NETCDF, only a leggiAcque that reports the missing library is built.
 */
#include "acque.h"

#include <cmath>
#include <map>
#include <type_traits>

#ifdef VELK_CARTINE_NETCDF
#include <netcdf.h>
#endif

namespace velk::cartine {

namespace {

// Units of the integer grid in 360 degrees of longitude: the east edge of the last bin is the
// west edge of the first.
constexpr std::int64_t kGiroX = 180 * 65535;
// One unit is 2/65535 of a degree, so 65535 units span a two-degree bin and kGiroX units span 360
// degrees.
constexpr double kGradiPerUnita = 2.0 / 65535.0;

using Punto = std::pair<std::int64_t, std::int64_t>;

// Folds a longitude into 0 to kGiroX-1 so that ends on either side of the seam compare equal. The
// added kGiroX handles negatives: -5 becomes kGiroX - 5, and kGiroX itself becomes 0. Latitude is
// left as it is.
Punto chiave(const Punto& p)
{
    return {((p.first % kGiroX) + kGiroX) % kGiroX, p.second};
}

// A ring on the integer grid in degrees, its longitudes running on across 0° and then moved
// by whole turns into -180 to 180 as far as its middle goes.
Anello inGradi(const std::vector<Punto>& punti)
{
    Anello a;
    a.reserve(punti.size());
    // spostamento is the running whole-turn correction applied to every later point.
    double spostamento = 0;
    double somma = 0;
    for (size_t i = 0; i < punti.size(); ++i) {
        double lon = double(punti[i].first) * kGradiPerUnita;
        if (i > 0) {
            // Compares each corrected point with the previous output point; a step of more than
            // 180 degrees is taken as a seam crossing, so 359.9 followed by 0.1 becomes 359.9 then
            // 360.1.
            const double salto = lon + spostamento - a.back().x();
            if (salto > 180) spostamento -= 360;
            else if (salto < -180) spostamento += 360;
        }
        lon += spostamento;
        // Latitude units count from the south pole, hence the -90.
        a.emplace_back(lon, double(punti[i].second) * kGradiPerUnita - 90.0);
        somma += lon;
    }
    if (!a.empty()) {
        // Shifts the ring by the whole turns that put its mean longitude in -180 to 180. A mean of
        // 190 gives floor(370/360) = 1, so every point moves by -360, to a mean of -170. A mean of
        // -200 gives -1 and a shift of +360.
        const double giri = std::floor((somma / double(a.size()) + 180.0) / 360.0);
        if (giri != 0)
            for (QPointF& p : a) p.rx() -= 360.0 * giri;
    }
    return a;
}

}  // namespace

// Output is grouped by polygon id in ascending order, since perPoligono is a std::map; pieces with
// no points are dropped before grouping.
std::vector<Specchio> uniscipezzi(const std::vector<PezzoCosta>& pezzi, const std::vector<int>& genitori)
{
    // The pieces of each polygon, in the order of the file.
    std::map<int, std::vector<size_t>> perPoligono;
    for (size_t i = 0; i < pezzi.size(); ++i)
        if (!pezzi[i].punti.empty()) perPoligono[pezzi[i].id].push_back(i);

    std::vector<Specchio> out;
    // genitore is looked up only when the id indexes into genitori, else -1. Rings of fewer than
    // three points are discarded.
    auto aggiungi = [&](const PezzoCosta& primo, const std::vector<Punto>& punti) {
        Specchio s;
        s.id = primo.id;
        s.livello = primo.livello;
        s.genitore = primo.id >= 0 && size_t(primo.id) < genitori.size() ? genitori[size_t(primo.id)] : -1;
        s.anello = inGradi(punti);
        if (s.anello.size() >= 3) out.push_back(std::move(s));
    };
    std::vector<bool> usato(pezzi.size(), false);
    for (const auto& [id, indici] : perPoligono) {
        // Keyed by the folded start point. A multimap keeps equal keys in insertion order, so
        // among pieces starting at one point the earliest in the file is taken first.
        std::multimap<Punto, size_t> perInizio;
        for (size_t i : indici) {
            const auto& pt = pezzi[i].punti;
            // A piece counts as closed when its first and last points are equal in raw units,
            // without folding.
            if (pt.size() >= 3 && pt.front() == pt.back()) {
                // A polygon that lies whole inside its bin.
                aggiungi(pezzi[i], pt);
                usato[i] = true;
            } else {
                perInizio.emplace(chiave(pt.front()), i);
            }
        }
        for (size_t i : indici) {
            if (usato[i]) continue;
            // Each still-unused piece starts a new ring; pieces consumed by an earlier walk were
            // marked used and are skipped.
            usato[i] = true;
            std::vector<Punto> anello = pezzi[i].punti;
            const Punto inizio = chiave(anello.front());
            for (;;) {
                const Punto fine = chiave(anello.back());
                // The walk stops when the folded end returns to the folded start; the size check
                // keeps a one-point ring from stopping at once.
                if (anello.size() > 1 && fine == inizio) break;
                size_t prossimo = pezzi.size();
                for (auto [a, b] = perInizio.equal_range(fine); a != b; ++a)
                    if (!usato[a->second]) {
                        prossimo = a->second;
                        break;
                    }
                if (prossimo == pezzi.size()) break;  // does not close: closed as it stands
                usato[prossimo] = true;
                // The next piece starts where this one ends, in its own bin's numbers.
                const Punto& a = pezzi[prossimo].punti.front();
                // dx carries the next piece across the seam along with the ring. If the ring ends
                // at x = kGiroX + 10 and the next piece starts at 10, dx = kGiroX and its points
                // continue past 360 degrees. The loop starts at k = 1 because the piece's first
                // point repeats the ring's end.
                const std::int64_t dx = anello.back().first - a.first;
                for (size_t k = 1; k < pezzi[prossimo].punti.size(); ++k) {
                    const Punto& p = pezzi[prossimo].punti[k];
                    anello.emplace_back(p.first + dx, p.second);
                }
            }
            aggiungi(pezzi[i], anello);
        }
    }
    return out;
}

#ifdef VELK_CARTINE_NETCDF

namespace {

// Owns one netCDF handle opened read-only. Copying is deleted so that nc_close runs once, and only
// after a successful nc_open.
class FileNetcdf {
public:
    explicit FileNetcdf(const QString& percorso) : percorso_(percorso)
    {
        aperto_ = nc_open(percorso.toLocal8Bit().constData(), NC_NOWRITE, &id_) == NC_NOERR;
    }
    ~FileNetcdf()
    {
        if (aperto_) nc_close(id_);
    }
    FileNetcdf(const FileNetcdf&) = delete;
    FileNetcdf& operator=(const FileNetcdf&) = delete;

    bool aperto() const { return aperto_; }

    // The whole variable `nome`; false when the file lacks it.
    template <typename T>
    bool leggi(const char* nome, std::vector<T>& out, QString& errore) const
    {
        int var = 0;
        int dimensioni = 0;
        int dim[NC_MAX_VAR_DIMS];
        // n starts at 1, so a variable with no dimensions reads one value; each dimension's length
        // multiplies in, so 3 by 4 gives 12.
        size_t n = 1;
        if (nc_inq_varid(id_, nome, &var) != NC_NOERR || nc_inq_varndims(id_, var, &dimensioni) != NC_NOERR ||
            nc_inq_vardimid(id_, var, dim) != NC_NOERR) {
            errore = percorso_ + QStringLiteral(": no variable ") + QString::fromLatin1(nome);
            return false;
        }
        for (int k = 0; k < dimensioni; ++k) {
            size_t lungo = 0;
            nc_inq_dimlen(id_, dim[k], &lungo);
            n *= lungo;
        }
        out.resize(n);
        int esito = NC_NOERR;
        // T selects the reader: int and short read as their own type, and any other T reads as
        // double.
        if constexpr (std::is_same_v<T, int>) esito = nc_get_var_int(id_, var, out.data());
        else if constexpr (std::is_same_v<T, short>) esito = nc_get_var_short(id_, var, out.data());
        else esito = nc_get_var_double(id_, var, out.data());
        if (esito != NC_NOERR) {
            errore = percorso_ + QStringLiteral(": ") + QString::fromLatin1(nc_strerror(esito));
            return false;
        }
        return true;
    }

private:
    QString percorso_;
    int id_ = -1;
    bool aperto_ = false;
};

// The position of point `k` of bin `bin` on the integer grid. The bins count from the
// north-west, 180 to a row; the offsets are unsigned numbers stored as signed ones.
Punto puntoDelBin(int bin, const std::vector<short>& dx, const std::vector<short>& dy, size_t k)
{
    // Bins run 180 to a row from the north-west. Bin 181 is column 1 of row 1 from the north,
    // which is row 88 from the south, so its corner is at x = 65535, y = 88 * 65535.
    const std::int64_t colonna = bin % 180;
    const std::int64_t rigaDaSud = 89 - bin / 180;
    // The offsets pass through uint16_t, so a stored short of -1 counts as 65535.
    return {colonna * 65535 + std::uint16_t(dx[k]), rigaDaSud * 65535 + std::uint16_t(dy[k])};
}

bool leggiLaghi(const QString& percorso, Acque& acque, QString& errore)
{
    const FileNetcdf f(percorso);
    if (!f.aperto()) {
        errore = QStringLiteral("cannot read ") + percorso;
        return false;
    }
    std::vector<int> genitori, primoPezzo, info, primoPunto, poligono;
    std::vector<short> pezziNelBin, dx, dy;
    // Stops at the first variable that fails; its message is left in errore.
    if (!f.leggi("Id_of_parent_polygons", genitori, errore) ||
        !f.leggi("Id_of_first_segment_in_a_bin", primoPezzo, errore) ||
        !f.leggi("N_segments_in_a_bin", pezziNelBin, errore) ||
        !f.leggi("Embedded_npts_levels_exit_entry_for_a_segment", info, errore) ||
        !f.leggi("Id_of_first_point_in_a_segment", primoPunto, errore) || !f.leggi("Id_of_GSHHS_ID", poligono, errore) ||
        !f.leggi("Relative_longitude_from_SW_corner_of_bin", dx, errore) ||
        !f.leggi("Relative_latitude_from_SW_corner_of_bin", dy, errore))
        return false;
    std::vector<PezzoCosta> pezzi;
    for (size_t bin = 0; bin < primoPezzo.size() && bin < pezziNelBin.size(); ++bin)
        for (int s = primoPezzo[bin]; s < primoPezzo[bin] + pezziNelBin[bin]; ++s) {
            if (s < 0 || size_t(s) >= info.size()) continue;
            // Points, level, and the bin edges where the piece comes in and goes out.
            const int livello = (info[s] >> 6) & 7;
            // Only levels kLago to kStagnoNellIsola are kept.
            if (livello < kLago || livello > kStagnoNellIsola) continue;
            const size_t n = size_t(info[s] >> 9);
            const size_t p0 = size_t(primoPunto[s]);
            // A piece whose point range would run past the offset arrays is skipped.
            if (p0 + n > dx.size() || p0 + n > dy.size()) continue;
            PezzoCosta pezzo;
            pezzo.id = poligono[s];
            pezzo.livello = livello;
            pezzo.punti.reserve(n);
            for (size_t k = p0; k < p0 + n; ++k) pezzo.punti.push_back(puntoDelBin(int(bin), dx, dy, k));
            pezzi.push_back(std::move(pezzo));
        }
    // Replaces any lakes already in acque.
    acque.specchi = uniscipezzi(pezzi, genitori);
    return true;
}

bool leggiFiumi(const QString& percorso, Acque& acque, QString& errore)
{
    const FileNetcdf f(percorso);
    if (!f.aperto()) {
        errore = QStringLiteral("cannot read ") + percorso;
        return false;
    }
    std::vector<int> primoPezzo, primoPunto;
    std::vector<short> pezziNelBin, punti, livelli, dx, dy;
    if (!f.leggi("Id_of_first_segment_in_a_bin", primoPezzo, errore) ||
        !f.leggi("N_segments_in_a_bin", pezziNelBin, errore) || !f.leggi("N_points_for_a_segment", punti, errore) ||
        !f.leggi("Hierarchial_level_of_a_segment", livelli, errore) ||
        !f.leggi("Id_of_first_point_in_a_segment", primoPunto, errore) ||
        !f.leggi("Relative_longitude_from_SW_corner_of_bin", dx, errore) ||
        !f.leggi("Relative_latitude_from_SW_corner_of_bin", dy, errore))
        return false;
    for (size_t bin = 0; bin < primoPezzo.size() && bin < pezziNelBin.size(); ++bin)
        for (int s = primoPezzo[bin]; s < primoPezzo[bin] + pezziNelBin[bin]; ++s) {
            if (s < 0 || size_t(s) >= punti.size()) continue;
            // The count goes through uint16_t, so values above 32767, stored as negative shorts,
            // read as positive.
            const size_t n = size_t(std::uint16_t(punti[s]));
            const size_t p0 = size_t(primoPunto[s]);
            // Segments of fewer than two points, or that run past the point arrays, are skipped.
            if (n < 2 || p0 + n > dx.size() || p0 + n > dy.size()) continue;
            std::vector<Punto> linea;
            linea.reserve(n);
            for (size_t k = p0; k < p0 + n; ++k) linea.push_back(puntoDelBin(int(bin), dx, dy, k));
            // Appended as stored, one Fiume per segment, with no joining across bins.
            acque.fiumi.push_back({livelli[s], inGradi(linea)});
        }
    return true;
}

}  // namespace

bool leggiAcque(const QString& cartella, Acque& acque, QString& errore)
{
    // The && stops after a failed lakes file, leaving the rivers unread and errore naming the
    // lakes file.
    return leggiLaghi(cartella + QStringLiteral("/binned_GSHHS_h.nc"), acque, errore) &&
           leggiFiumi(cartella + QStringLiteral("/binned_river_h.nc"), acque, errore);
}

#else

// Always fails, so callers reach the build message in errore.
bool leggiAcque(const QString&, Acque&, QString& errore)
{
    errore = QStringLiteral("velk-cartine was built without netCDF: \"./velk.sh cartine\" installs "
                            "libnetcdf-dev and builds it with -DVELK_CARTINE_NETCDF=ON");
    return false;
}

#endif

}  // namespace velk::cartine
