/*
 * Chooses which candidate towns a map picture shows and where each name is written, in two passes
 * over the candidates sorted by weight. The first pass keeps the dots that lie inside the picture,
 * miss the obstacle boxes and stay at least the set distance from dots already kept. The second
 * tries eight spots around each kept dot, in a fixed order, and takes the first that stays on the
 * picture and misses every obstacle, every earlier name and every other kept dot. A town whose
 * name finds no spot is dropped from the result and stops blocking later names.
 */
#include "etichette_citta.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace velk::cartine {

std::vector<CittaCollocata> collocaCitta(std::vector<CittaCandidata> candidate, const std::vector<QRectF>& ostacoli,
                                         const RegoleCitta& regole)
{
    // The stable sort keeps towns of equal weight in their input order, so the same input always
    // gives the same choice.
    std::stable_sort(candidate.begin(), candidate.end(),
                     [](const CittaCandidata& a, const CittaCandidata& b) { return a.peso > b.peso; });
    const QRectF quadro(QPointF(0, 0), regole.quadro);
    auto raggio = [&](const CittaCandidata& c) { return c.maggiore ? regole.raggio_maggiore : regole.raggio; };
    auto ingombroPunto = [&](const CittaCandidata& c) {
        const double r = raggio(c);
        // A dot's box is its radius plus one pixel on each side: with raggio 2.5 at (100, 50), it
        // spans 96.5 to 103.5 across and 46.5 to 53.5 down.
        return QRectF(c.punto.x() - r - 1, c.punto.y() - r - 1, 2 * r + 2, 2 * r + 2);
    };
    auto copre = [](const std::vector<QRectF>& boxes, const QRectF& box) {
        return std::any_of(boxes.begin(), boxes.end(), [&](const QRectF& o) { return o.intersects(box); });
    };

    // First the dots, so that a name written early does not shut out a heavier town's dot
    // that comes later in the same place.
    std::vector<const CittaCandidata*> scelte;
    for (const CittaCandidata& c : candidate) {
        const QRectF punto = ingombroPunto(c);
        if (!quadro.contains(punto) || copre(ostacoli, punto)) continue;
        const bool vicina = std::any_of(scelte.begin(), scelte.end(), [&](const CittaCandidata* o) {
            return std::hypot(o->punto.x() - c.punto.x(), o->punto.y() - c.punto.y()) < regole.distanza;
        });
        // Distance is checked only against dots already kept, and those are at least as heavy.
        // With distanza 30, a town 20 pixels from a kept one is dropped here for good, even if the
        // kept town later loses its name.
        if (!vicina) scelte.push_back(&c);
    }
    std::vector<QRectF> punti;
    for (const CittaCandidata* c : scelte) punti.push_back(ingombroPunto(*c));

    // Then the names, heaviest first, clear of every dot but their own; a town whose name
    // finds no place is left out, dot and all.
    const QFontMetricsF fm(regole.font);
    const QFontMetricsF fmMaggiore(regole.font_maggiore);
    std::vector<QRectF> nomi = ostacoli;
    std::vector<CittaCollocata> out;
    for (size_t i = 0; i < scelte.size(); ++i) {
        const CittaCandidata& c = *scelte[i];
        const QFontMetricsF& m = c.maggiore ? fmMaggiore : fm;
        // The name box has a pixel of room on each side, so its width is the text advance plus 2
        // and its height is ascent plus descent plus 2.
        const double w = m.horizontalAdvance(c.nome) + 2;
        const double h = m.ascent() + m.descent() + 2;
        const double g = raggio(c) + 2;
        const double x = c.punto.x();
        const double y = c.punto.y();
        // Right of the dot first, as maps write, then left, then over and under it.
        const QPointF angoli[] = {
            {x + g, y - h / 2},         {x - g - w, y - h / 2},     {x + g * 0.7, y - g * 0.7 - h},
            {x + g * 0.7, y + g * 0.7}, {x - w / 2, y - g - h},     {x - w / 2, y + g},
            {x - g * 0.7 - w, y - g * 0.7 - h}, {x - g * 0.7 - w, y + g * 0.7},
        };
        bool collocata = false;
        for (const QPointF& a : angoli) {
            const QRectF testo(a, QSizeF(w, h));
            if (!quadro.contains(testo) || copre(nomi, testo)) continue;
            bool suUnPunto = false;
            for (size_t k = 0; k < punti.size() && !suUnPunto; ++k)
                suUnPunto = k != i && !punti[k].isNull() && punti[k].intersects(testo);
            if (suUnPunto) continue;
            CittaCollocata cc;
            cc.nome = c.nome;
            cc.punto = c.punto;
            cc.raggio = raggio(c);
            cc.maggiore = c.maggiore;
            cc.font = c.maggiore ? regole.font_maggiore : regole.font;
            cc.testo = testo;
            // The baseline starts one pixel inside the box's left and top edges, plus the font's
            // ascent.
            cc.base = QPointF(testo.left() + 1, testo.top() + 1 + m.ascent());
            nomi.push_back(testo);
            nomi.push_back(punti[i]);
            out.push_back(std::move(cc));
            collocata = true;
            break;
        }
        // Clearing the dot frees its area for later names. Earlier names were already placed clear
        // of it.
        if (!collocata) punti[i] = QRectF();
    }
    return out;
}

}  // namespace velk::cartine
