// The printed pages of a sheet: what the PDF renderer draws and, for a sheet that keeps its
// blocks whole, the scale and page breaks that the saved workbook carries, so that an office
// suite opening it prints the very same pages.

#include <algorithm>
#include <cmath>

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

class Geometria {
public:
    Geometria(const SheetData& s, int maxRow, int maxCol) : s_(s)
    {
        const FontSpec& standard = s.styles().fontAt(0);
        left_.assign(size_t(maxCol) + 2, 0);
        for (int c = 1; c <= maxCol; ++c)
            left_[size_t(c + 1)] = left_[size_t(c)] + columnPixels(s.columnWidth(c), standard) * 0.75;
        top_.assign(size_t(maxRow) + 2, 0);
        for (int r = 1; r <= maxRow; ++r) top_[size_t(r + 1)] = top_[size_t(r)] + effectiveRowHeight(s, r);
    }
    double larghezza(int c1, int c2) const { return left_[size_t(c2 + 1)] - left_[size_t(c1)]; }
    double altezza(int r1, int r2) const { return top_[size_t(r2 + 1)] - top_[size_t(r1)]; }

private:
    const SheetData& s_;
    std::vector<double> left_, top_;
};

bool rango(const SheetData& s, int r)
{
    const Cell* c = s.cell(r, 1);
    return c && c->kind == Cell::Number;
}

bool conValori(const SheetData& s, int r)
{
    const auto it = s.rows.find(r);
    if (it == s.rows.end()) return false;
    return std::any_of(it->second.cells.begin(), it->second.cells.end(), [](const auto& p) { return p.second.hasValue(); });
}

// A page may start at row r of a block when r lies among ranked rows, two of them on each
// side (no row stands alone, the block's title and its closing legend stay with rows), or
// when r is the first row with values after an empty row: a new block begins there.
bool taglioAmmesso(const SheetData& s, int r, int primaRiga)
{
    if (r <= primaRiga) return false;
    if (conValori(s, r) && !conValori(s, r - 1)) return true;
    return r - 2 >= primaRiga && rango(s, r - 2) && rango(s, r - 1) && rango(s, r) && rango(s, r + 1);
}

// The rows r1 to r2 cut into pages of at most `altezza` sheet points: each page as long as
// it can be, ending before a row where a page may start; where no such row is found, where
// the room ends. Rows without ink at the end of a piece are not measured: they print nothing.
void tagliaBlocco(const SheetData& s, const Geometria& g, int r1, int r2, double altezza,
                  std::vector<std::pair<int, int>>& fette, std::set<int>& aggiunte)
{
    int ultimaConInchiostro = r2;
    while (ultimaConInchiostro > r1 && !rowHasInk(s, ultimaConInchiostro)) --ultimaConInchiostro;
    int cur = r1;
    while (cur <= r2) {
        if (cur > ultimaConInchiostro || g.altezza(cur, ultimaConInchiostro) <= altezza + 1e-6) {
            fette.emplace_back(cur, r2);
            return;
        }
        int fine = cur;  // the last row that fits
        while (fine + 1 <= r2 && g.altezza(cur, fine + 1) <= altezza + 1e-6) ++fine;
        int inizio = fine + 1;
        while (inizio > cur + 1 && !taglioAmmesso(s, inizio, cur)) --inizio;
        if (inizio <= cur + 1 && !taglioAmmesso(s, inizio, cur)) inizio = fine + 1;
        fette.emplace_back(cur, inizio - 1);
        aggiunte.insert(inizio);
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

PrintPlan planPrint(const SheetData& s, bool ignorePrintAreas)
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
    if (!ignorePrintAreas && !ps.printArea.empty()) {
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
    const bool landscape = ps.orientation == 2;
    plan.paperWidth = landscape ? paper.h : paper.w;
    plan.paperHeight = landscape ? paper.w : paper.h;
    plan.printWidth = plan.paperWidth - ps.leftMargin - ps.rightMargin;
    plan.printHeight = plan.paperHeight - ps.topMargin - ps.bottomMargin;
    if (plan.printWidth <= 10 || plan.printHeight <= 10) {
        plan.problem = QStringLiteral("the margins of \"%1\" leave no room").arg(s.name);
        return plan;
    }
    int maxRow = 1, maxCol = 1;
    for (const Rect& a : areas) {
        maxRow = std::max(maxRow, a.r2 + 1);
        maxCol = std::max(maxCol, a.c2 + 1);
    }
    const Geometria g(s, maxRow, maxCol);

    // The blocks: each area, cut at its manual breaks.
    std::vector<std::pair<Rect, std::vector<std::pair<int, int>>>> blocchi;
    for (const Rect& a : areas) {
        std::vector<std::pair<int, int>> parti;
        int inizio = a.r1;
        for (auto it = s.pageBreaks.upper_bound(a.r1); it != s.pageBreaks.end() && *it <= a.r2; ++it) {
            parti.emplace_back(inizio, *it - 1);
            inizio = *it;
        }
        parti.emplace_back(inizio, a.r2);
        blocchi.emplace_back(a, std::move(parti));
    }

    plan.zoom = ps.zoom;
    if (ps.keepBlocks) {
        double scala = ps.zoom / 100.0;
        const double minima = ps.minimumZoom / 100.0;
        for (const auto& [a, parti] : blocchi) {
            // Columns too wide for a page even at the smallest scale print in bands of
            // columns, each on pages of its own, as they would without the plan.
            const double w = g.larghezza(a.c1, a.c2);
            const double serveLarghezza = w > 0 ? plan.printWidth * kRiservaLarghezza / w : scala;
            if (serveLarghezza >= minima) scala = std::min(scala, serveLarghezza);
            for (const auto& [r1, r2] : parti) {
                int fine = r2;
                while (fine > r1 && !rowHasInk(s, fine)) --fine;
                const double h = g.altezza(r1, fine);
                if (h <= 0) continue;
                const double serve = plan.printHeight * kRiserva / h;
                if (serve >= minima) scala = std::min(scala, serve);
            }
        }
        plan.zoom = std::clamp(int(std::floor(scala * 100 + 1e-9)), 10, 400);
    }
    const double scala = plan.zoom / 100.0;
    const double availW = plan.printWidth / scala, availH = plan.printHeight / scala;

    for (const auto& [a, parti] : blocchi) {
        std::vector<std::pair<int, int>> bands, slices;
        for (int cur = a.c1; cur <= a.c2;) {
            double w = 0;
            int end = cur - 1;
            while (end < a.c2 && (end < cur || w + g.larghezza(end + 1, end + 1) <= availW + 1e-6))
                w += g.larghezza(end + 1, end + 1), ++end;
            bands.emplace_back(cur, end);
            cur = end + 1;
        }
        for (const auto& [r1, r2] : parti) {
            if (ps.keepBlocks) {
                tagliaBlocco(s, g, r1, r2, availH * kRiserva, slices, plan.addedBreaks);
                continue;
            }
            for (int cur = r1; cur <= r2;) {
                double h = 0;
                int end = cur - 1;
                while (end < r2) {
                    const double rh = g.altezza(end + 1, end + 1);
                    if (end >= cur && h + rh > availH + 1e-6) break;
                    h += rh;
                    ++end;
                }
                slices.emplace_back(cur, end);
                cur = end + 1;
            }
        }
        for (const auto& [c1, c2] : bands)
            for (const auto& [r1, r2] : slices) {
                const Rect p{r1, c1, r2, c2};
                // Nothing printed on it: no page (an office suite leaves such pages out too).
                if (ps.keepBlocks && paginaVuota(s, p, disegni, g)) continue;
                plan.pages.push_back(p);
            }
    }
    // Every page left out as blank: the sheet's one blank page, as for a sheet with nothing on it.
    if (plan.pages.empty()) plan.pages.push_back({areas.front().r1, areas.front().c1, areas.front().r1, areas.front().c1});
    return plan;
}

}  // namespace velk::xl::detail
