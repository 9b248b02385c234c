// The printed pages of a sheet: what the PDF renderer draws and, for a sheet that keeps its
// blocks whole, the scale and page breaks that the saved workbook carries, so that an office
// suite opening it prints the very same pages.

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/spreadsheet/model.h"

namespace velk::xl::detail {

namespace {

struct Paper {
    double w, h;  // points, portrait
};

Paper paperFor(int xlPaper)
{
    switch (xlPaper) {
    case 1: return {612, 792};
    case 5: return {612, 1008};
    case 8: return {841.89, 1190.55};
    case 11: return {419.53, 595.28};
    default: return {595.28, 841.89};
    }
}

// Another program measures rows and fonts a little otherwise than this one: the pages are
// filled only to this share of their height, so that its pages hold what ours hold. Columns
// it measures as this one does (LibreOffice fits a row of columns to the point): their
// share only covers the rounding of the scale.
constexpr double kRiserva = 0.97;
constexpr double kRiservaLarghezza = 0.99;
// The station rows that go on to the next page with the end of their block: fewer would
// leave a page holding a sliver of a table, or its legend alone.
constexpr int kRigheCoda = 4;

class Geometria {
public:
    Geometria(const SheetData& s, int maxRow, int maxCol)
    {
        const FontSpec& standard = s.styles().fontAt(0);
        left_.assign(size_t(maxCol) + 2, 0);
        for (int c = 1; c <= maxCol; ++c)
            left_[size_t(c + 1)] = left_[size_t(c)] + columnPixels(s.columnWidth(c), standard) * 0.75;
        top_.assign(size_t(maxRow) + 2, 0);
        for (int r = 1; r <= maxRow; ++r) top_[size_t(r + 1)] = top_[size_t(r)] + effectiveRowHeight(s, r);
    }
    double larghezza(int c1, int c2) const { return left_[size_t(c2 + 1)] - left_[size_t(c1)]; }
    double altezza(int r1, int r2) const { return r2 < r1 ? 0 : top_[size_t(r2 + 1)] - top_[size_t(r1)]; }

private:
    std::vector<double> left_, top_;
};

bool conValori(const SheetData& s, int r)
{
    const auto it = s.rows.find(r);
    if (it == s.rows.end()) return false;
    return std::any_of(it->second.cells.begin(), it->second.cells.end(), [](const auto& p) { return p.second.hasValue(); });
}

// The blocks of a print area: its ranked rows (a number in the first cell of the area's row
// that holds a value: a rank, a running number, a band) stand under the block's title and
// headings, and a page may break between them; a row with values after an empty one starts a
// new block.
class Blocchi {
public:
    // `disegni`: the tops and bottoms of the drawings over the area, in sheet points.
    Blocchi(const SheetData& s, const Geometria& g, int c1, int c2, std::vector<std::pair<double, double>> disegni)
        : s_(s), g_(g), c1_(c1), c2_(c2), disegni_(std::move(disegni))
    {
    }

    bool rango(int r) const
    {
        const auto it = s_.rows.find(r);
        if (it == s_.rows.end()) return false;
        for (const auto& [c, cl] : it->second.cells)
            if (c >= c1_ && c <= c2_ && cl.hasValue()) return cl.kind == Cell::Number;
        return false;
    }
    bool nuovoBlocco(int r) const { return conValori(s_, r) && !conValori(s_, r - 1); }

    // A page may start at row r of a piece that began at `inizio` when a new block starts
    // there, or between ranked rows: two of them above the cut on the page (the block's title
    // never stands alone at a page's foot), and enough of them below it that the next page
    // holds more than the tail of the table or its legend.
    bool taglioAmmesso(int r, int inizio) const
    {
        if (r <= inizio || attraversaDisegno(r)) return false;
        if (nuovoBlocco(r)) return true;
        if (!(r - 2 >= inizio && rango(r - 2) && rango(r - 1))) return false;
        for (int k = 0; k < kRigheCoda; ++k)
            if (!rango(r + k)) return false;
        return true;
    }

    // The headings of the block that a page starting at ranked row r goes on with: the row
    // with values right above the block's ranked rows; 0 when there is none.
    int intestazione(int r) const
    {
        if (!rango(r)) return 0;
        int h = r - 1;
        while (h >= 1 && rango(h)) --h;
        return h >= 1 && conValori(s_, h) ? h : 0;
    }

    // A page starting at row r would cut a drawing (a chart, a map's outline) in two.
    bool attraversaDisegno(int r) const
    {
        const double y = g_.altezza(1, r - 1);
        return std::any_of(disegni_.begin(), disegni_.end(),
                           [&](const auto& d) { return d.first < y - 0.5 && d.second > y + 0.5; });
    }

private:
    const SheetData& s_;
    const Geometria& g_;
    int c1_, c2_;
    std::vector<std::pair<double, double>> disegni_;
};

// What a piece of rows prints with: the rows above it on its page (none when first = 0).
struct Fetta {
    int r1, r2;
    int testa1 = 0, testa2 = 0;
};

// The rows r1 to r2 cut into pages of at most `altezza` sheet points: each page as long as
// it can be, ending before a row where a page may start; where no such row is found, where
// the room ends. A page that goes on with a block prints the block's headings above its
// rows, and room is kept on every page for the rows that another program repeats at the
// top of it (`titoli`). Rows without ink at the end of a piece are not measured: they print
// nothing.
template <typename Titoli>
void tagliaBlocco(const SheetData& s, const Geometria& g, const Blocchi& b, int r1, int r2, double altezza,
                  const Titoli& titoli, std::vector<Fetta>& fette, std::set<int>& aggiunte)
{
    int ultimaConInchiostro = r2;
    while (ultimaConInchiostro > r1 && !rowHasInk(s, ultimaConInchiostro)) --ultimaConInchiostro;
    int cur = r1, testa = 0;
    while (cur <= r2) {
        const double spazio = altezza - std::max(titoli(cur), testa > 0 ? g.altezza(testa, testa) : 0.0);
        if (cur > ultimaConInchiostro || g.altezza(cur, ultimaConInchiostro) <= spazio + 1e-6) {
            fette.push_back({cur, r2, testa, testa});
            return;
        }
        int fine = cur;  // the last row that fits
        while (fine + 1 <= r2 && g.altezza(cur, fine + 1) <= spazio + 1e-6) ++fine;
        int inizio = fine + 1;
        while (inizio > cur + 1 && !b.taglioAmmesso(inizio, cur)) --inizio;
        if (!b.taglioAmmesso(inizio, cur)) {
            // No row where a page may start: where the room ends, or above, where no
            // drawing is cut.
            inizio = fine + 1;
            while (inizio > cur + 1 && b.attraversaDisegno(inizio)) --inizio;
            if (b.attraversaDisegno(inizio)) inizio = fine + 1;
        }
        fette.push_back({cur, inizio - 1, testa, testa});
        aggiunte.insert(inizio);
        testa = b.nuovoBlocco(inizio) ? 0 : b.intestazione(inizio);
        cur = inizio;
    }
}

bool paginaVuota(const SheetData& s, const Rect& p, const std::vector<QRectF>& disegni, const Geometria& g)
{
    for (auto it = s.rows.lower_bound(p.r1); it != s.rows.end() && it->first <= p.r2; ++it)
        for (const auto& [c, cl] : it->second.cells)
            if (c >= p.c1 && c <= p.c2 && cellHasInk(s, cl)) return false;
    const QRectF area(g.larghezza(1, p.c1 - 1), g.altezza(1, p.r1 - 1), g.larghezza(p.c1, p.c2), g.altezza(p.r1, p.r2));
    return std::none_of(disegni.begin(), disegni.end(), [&](const QRectF& d) { return d.intersects(area); });
}

}  // namespace

PrintPlan planPrint(const SheetData& s, bool ignorePrintAreas, bool oneScale)
{
    PrintPlan plan;
    const PageSetupData& ps = s.page;
    int lastRow = s.lastUsedRow(), lastCol = s.lastUsedCol();
    std::vector<QRectF> disegni;
    // Without a print area the drawings print too, wherever they lie.
    if (!s.drawings.empty()) {
        const SheetGrid grid(s);
        for (const Drawing& d : s.drawings) {
            const QRectF r = grid.rect(d);
            disegni.push_back(r);
            lastRow = std::max(lastRow, grid.rowAt(std::max(r.top(), r.bottom() - 0.01)).first);
            lastCol = std::max(lastCol, grid.columnAt(std::max(r.left(), r.right() - 0.01)).first);
        }
    }
    std::vector<Rect> areas;
    const bool conAree = !ignorePrintAreas && !ps.printArea.empty();
    if (conAree) {
        for (Rect a : ps.printArea) {
            if (a.wholeColumns()) a.r2 = std::max(1, lastRow);
            if (a.wholeRows()) a.c2 = std::max(1, lastCol);
            areas.push_back(a);
        }
    } else if (lastRow > 0 && lastCol > 0) {
        areas.push_back({1, 1, lastRow, lastCol});
    }
    // A sheet with nothing on it prints as one blank page, with its headers and footers: the
    // copy of an empty ranking is still made and named as the user asked.
    if (areas.empty()) areas.push_back({1, 1, 1, 1});

    const Paper paper = paperFor(ps.paperSize);
    // The room inside the margins of a page turned one way or the other.
    struct Foglio {
        bool landscape;
        double printWidth, printHeight;
    };
    const auto foglio = [&](bool landscape) {
        return Foglio{landscape, (landscape ? paper.h : paper.w) - ps.leftMargin - ps.rightMargin,
                      (landscape ? paper.w : paper.h) - ps.topMargin - ps.bottomMargin};
    };
    const Foglio delFoglio = foglio(ps.orientation == 2);
    plan.paperWidth = delFoglio.landscape ? paper.h : paper.w;
    plan.paperHeight = delFoglio.landscape ? paper.w : paper.h;
    plan.printWidth = delFoglio.printWidth;
    plan.printHeight = delFoglio.printHeight;
    for (const Foglio& f : {foglio(false), foglio(true)})
        if (f.printWidth <= 10 || f.printHeight <= 10) {
            plan.problem = QStringLiteral("the margins of \"%1\" leave no room").arg(s.name);
            return plan;
        }
    int maxRow = std::max(1, ps.titleRow2 + 1), maxCol = 1;
    for (const Rect& a : areas) {
        maxRow = std::max(maxRow, a.r2 + 1);
        maxCol = std::max(maxCol, a.c2 + 1);
    }
    const Geometria g(s, maxRow, maxCol);

    // The blocks: each area, cut at its manual breaks.
    struct Area {
        Rect rect;
        std::vector<std::pair<int, int>> parti;
        int gruppo = 0;  // 0: at the sheet's scale; else its own
        int minima = 0;
        Foglio pagina;
    };
    std::vector<Area> aree;
    for (size_t i = 0; i < areas.size(); ++i) {
        const Rect& a = areas[i];
        Area area{a, {}, 0, ps.minimumZoom, delFoglio};
        int inizio = a.r1;
        for (auto it = s.pageBreaks.upper_bound(a.r1); it != s.pageBreaks.end() && *it <= a.r2; ++it) {
            area.parti.emplace_back(inizio, *it - 1);
            inizio = *it;
        }
        area.parti.emplace_back(inizio, a.r2);
        // The office suite that opens the saved workbook prints every area at one scale.
        if (const auto it = ps.ownScale.find(int(i)); conAree && !oneScale && it != ps.ownScale.end()) {
            area.gruppo = int(i) + 1;
            area.minima = it->second.minimumZoom;
            if (it->second.orientation != 0) area.pagina = foglio(it->second.orientation == 2);
        }
        aree.push_back(std::move(area));
    }

    // The rows another program repeats at the top of every page that starts below them; the
    // pages of an area of its own scale are this program's alone.
    const double altezzaTitoli = ps.titleRow1 > 0 ? g.altezza(ps.titleRow1, ps.titleRow2) : 0;
    const auto titoli = [&](const Area& a, int r) {
        return a.gruppo == 0 && ps.titleRow1 > 0 && r > ps.titleRow2 ? altezzaTitoli : 0.0;
    };

    // The scale of each group of areas: at most the sheet's zoom, the largest at which the
    // columns fit the page's width and every block between two manual breaks stands whole on
    // a page; a block too tall even at the smallest scale does not count (it is cut).
    std::map<int, int> zoom;
    for (const Area& a : aree) {
        if (zoom.count(a.gruppo)) continue;
        double scala = ps.zoom / 100.0;
        if (ps.keepBlocks) {
            for (const Area& b : aree) {
                if (b.gruppo != a.gruppo) continue;
                const double minima = b.minima / 100.0;
                // Columns too wide for a page even at the smallest scale print in bands of
                // columns, each on pages of its own, as they would without the plan.
                const double w = g.larghezza(b.rect.c1, b.rect.c2);
                const double serveLarghezza = w > 0 ? b.pagina.printWidth * kRiservaLarghezza / w : scala;
                if (serveLarghezza >= minima) scala = std::min(scala, serveLarghezza);
                for (const auto& [r1, r2] : b.parti) {
                    int fine = r2;
                    while (fine > r1 && !rowHasInk(s, fine)) --fine;
                    const double h = g.altezza(r1, fine);
                    if (h <= 0) continue;
                    const double serve = b.pagina.printHeight * kRiserva / (h + titoli(b, r1));
                    if (serve >= minima) scala = std::min(scala, serve);
                }
            }
        }
        zoom[a.gruppo] = ps.keepBlocks ? std::clamp(int(std::floor(scala * 100 + 1e-9)), 10, 400) : ps.zoom;
    }
    plan.zoom = zoom.count(0) ? zoom[0] : zoom.begin()->second;

    for (const Area& area : aree) {
        const Rect& a = area.rect;
        const int z = zoom[area.gruppo];
        const double scala = z / 100.0;
        const double availW = area.pagina.printWidth / scala, availH = area.pagina.printHeight / scala;
        std::vector<std::pair<int, int>> bands;
        std::vector<Fetta> slices;
        for (int cur = a.c1; cur <= a.c2;) {
            double w = 0;
            int end = cur - 1;
            while (end < a.c2 && (end < cur || w + g.larghezza(end + 1, end + 1) <= availW + 1e-6))
                w += g.larghezza(end + 1, end + 1), ++end;
            bands.emplace_back(cur, end);
            cur = end + 1;
        }
        std::vector<std::pair<double, double>> sopra;
        const double sinistra = g.larghezza(1, a.c1 - 1), destra = g.larghezza(1, a.c2);
        for (const QRectF& d : disegni)
            if (d.right() > sinistra && d.left() < destra) sopra.emplace_back(d.top(), d.bottom());
        const Blocchi blocchi(s, g, a.c1, a.c2, std::move(sopra));
        const auto titoliArea = [&](int r) { return titoli(area, r); };
        for (const auto& [r1, r2] : area.parti) {
            if (ps.keepBlocks) {
                // An area of its own scale keeps its pages to itself: the saved workbook's
                // breaks are those of the pages it prints.
                std::set<int> aggiunte;
                tagliaBlocco(s, g, blocchi, r1, r2, availH * kRiserva, titoliArea, slices, aggiunte);
                if (area.gruppo == 0) plan.addedBreaks.insert(aggiunte.begin(), aggiunte.end());
                continue;
            }
            // Without the plan, the rows repeated at the top of a page come over every page
            // that starts below them, as the spreadsheet prints them.
            for (int cur = r1; cur <= r2;) {
                const bool conTitoli = ps.titleRow1 > 0 && cur > ps.titleRow2;
                double h = conTitoli ? altezzaTitoli : 0;
                int end = cur - 1;
                while (end < r2) {
                    const double rh = g.altezza(end + 1, end + 1);
                    if (end >= cur && h + rh > availH + 1e-6) break;
                    h += rh;
                    ++end;
                }
                slices.push_back({cur, end, conTitoli ? ps.titleRow1 : 0, conTitoli ? ps.titleRow2 : 0});
                cur = end + 1;
            }
        }
        for (const auto& [c1, c2] : bands)
            for (const Fetta& f : slices) {
                const Rect p{f.r1, c1, f.r2, c2};
                // Nothing printed on it: no page (an office suite leaves such pages out too).
                if (ps.keepBlocks && paginaVuota(s, p, disegni, g)) continue;
                plan.pages.push_back({p, z, area.pagina.landscape, f.testa1, f.testa2});
            }
    }
    // Every page left out as blank: the sheet's one blank page, as for a sheet with nothing on it.
    if (plan.pages.empty())
        plan.pages.push_back({{areas.front().r1, areas.front().c1, areas.front().r1, areas.front().c1}, plan.zoom,
                              delFoglio.landscape, 0, 0});
    return plan;
}

}  // namespace velk::xl::detail
