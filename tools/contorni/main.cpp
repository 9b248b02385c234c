// velk-contorni COUNTRIES_TOPOJSON OUTPUT_FILE
//
// Writes the node table of the outline of the Italian mainland with Sicily that the
// statistics sheets draw over their squares map (src/workbooks/contorni_mappa_dati.cpp),
// from the Natural Earth country outlines (countries-10m.json of the npm package
// world-atlas). Run through "./velk.sh cartine"; the build and the tests use the committed
// table.
//
// The outline is one closed path of 154 segments in sheet points (x to the right, y down,
// the map's columns 40.5 points wide), clockwise: from the Ligurian coast westwards to the
// western Alps, north-east to the northernmost point, along the Adriatic to Otranto, around
// the heel and the toe, around Sicily from Messina southwards, back over the strait and up
// the Tyrrhenian coast. Fifteen nodes are fixed (the anchors below, which every drawing of
// the outline has carried); the nodes between two anchors follow the coast of Natural Earth,
// fitted to the box of the anchors' end points, at equal steps along it, as cubic curves
// through their neighbours.

#include <QCoreApplication>
#include <QPointF>
#include <QSaveFile>
#include <QTextStream>
#include <algorithm>
#include <cmath>
#include <vector>

#include "../cartine/topojson.h"

namespace {

using velk::cartine::Anello;

struct Nodo {
    bool curva = true;
    QPointF c1, c2, fine;
};

// Index in the path (1 to 154), and the node. Index 0 is the start point.
struct Ancora {
    int indice;
    Nodo nodo;
};

const QPointF kInizio(243, 472.5);

const Ancora kAncore[] = {
    {1, {true, {241.3333070866, 465.8333070866}, {243.4583464567, 465.8333070866}, {238.5, 467.25}}},
    {2, {true, {237.7398425197, 467.4671653543}, {237, 467.75}, {236.25, 468}}},
    {3, {true, {234.25, 467.75}, {232.1442519685, 467.9388188976}, {230.25, 467.25}}},
    {9, {true, {223.8054330709, 452.4696850394}, {221.75, 452.5}, {219.75, 452.25}}},
    {10, {true, {226.1008661417, 448.0160629921}, {215.5780314961, 454.5144094488}, {230.25, 450}}},
    {31, {true, {310.6502362205, 420.8642519685}, {301.9413385827, 422.1011023622}, {312.75, 420.75}}},
    {70, {true, {430.0852755906, 530.1201574803}, {431, 531}, {432, 531.75}}},
    {71, {true, {431.75, 534}, {433.0808661417, 537.168503937}, {431.25, 538.5}}},
    {96, {true, {368.3051181102, 593.1421259843}, {365.25, 594}, {365.25, 594}}},
    {137, {true, {305.25, 493.5}, {304.7562204724, 492.3354330709}, {303.75, 492}}},
    {138, {false, {}, {}, {299.25, 490.5}}},
    {139, {true, {298.25, 489.75}, {297.3352755906, 488.8701574803}, {296.25, 488.25}}},
    {152, {true, {251.2819685039, 469.3372440945}, {249.75, 469.75}, {248.25, 470.25}}},
    {153, {true, {247.5, 470.5}, {246.7669291339, 470.8082677165}, {246, 471}}},
    {154, {false, {}, {}, {243, 472.5}}},
};
constexpr int kNodi = 154;
// The box of the start and end points, and of every point.
constexpr double kX1 = 219.75, kX2 = 432, kY1 = 420.75, kY2 = 594;
constexpr double kTuttiX1 = 215.5780314961, kTuttiX2 = 433.0808661417;

double area(const Anello& a)
{
    double s = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        const QPointF& p = a[i];
        const QPointF& q = a[(i + 1) % a.size()];
        s += p.x() * q.y() - q.x() * p.y();
    }
    return s / 2;
}

// Clockwise as a map with north up shows it: negative area with latitude up.
Anello orario(Anello a)
{
    if (!a.empty() && a.front() == a.back()) a.pop_back();
    if (area(a) > 0) std::reverse(a.begin(), a.end());
    return a;
}

double distanza(QPointF a, QPointF b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

double arrotonda(double v, double passo)
{
    return std::round(v / passo) * passo;
}

QString numero(double v)
{
    QString t = QString::number(v, 'f', 10);
    while (t.contains(QLatin1Char('.')) && (t.endsWith(QLatin1Char('0')) || t.endsWith(QLatin1Char('.')))) t.chop(1);
    return t;
}

QString punto(QPointF p)
{
    return QStringLiteral("{%1, %2}").arg(numero(p.x()), numero(p.y()));
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        err << "usage: velk-contorni COUNTRIES_TOPOJSON OUTPUT_FILE\n";
        return 2;
    }
    QString errore;
    const auto paesi = velk::cartine::leggiPaesi(args[1], QStringLiteral("countries"), errore);
    const auto italia = std::find_if(paesi.begin(), paesi.end(), [](const auto& p) { return p.codice == 380; });
    if (italia == paesi.end()) {
        err << (errore.isEmpty() ? QStringLiteral("no Italy in ") + args[1] : errore) << '\n';
        return 1;
    }
    // The mainland is the largest ring; Sicily the one around 14 E, 37.5 N.
    Anello terraferma, sicilia;
    for (const auto& poligono : italia->poligoni) {
        if (poligono.empty()) continue;
        const Anello& r = poligono.front();
        if (std::abs(area(r)) > std::abs(area(terraferma))) terraferma = r;
        double x1 = 1e9, x2 = -1e9, y1 = 1e9, y2 = -1e9;
        for (const QPointF& p : r) {
            x1 = std::min(x1, p.x());
            x2 = std::max(x2, p.x());
            y1 = std::min(y1, p.y());
            y2 = std::max(y2, p.y());
        }
        if (x1 < 14 && x2 > 14 && y1 < 37.5 && y2 > 37.5) sicilia = r;
    }
    if (terraferma.empty() || sicilia.empty()) {
        err << "no mainland or no Sicily among the outlines of Italy\n";
        return 1;
    }
    terraferma = orario(terraferma);
    sicilia = orario(sicilia);

    // Sicily joins the mainland across the strait: around the island from its point
    // nearest the mainland, then back to the mainland.
    size_t mi = 0, si = 0;
    double migliore = 1e9;
    for (size_t i = 0; i < terraferma.size(); ++i)
        for (size_t j = 0; j < sicilia.size(); ++j)
            if (const double d = distanza(terraferma[i], sicilia[j]); d < migliore) {
                migliore = d;
                mi = i;
                si = j;
            }
    Anello anello(terraferma.begin(), terraferma.begin() + long(mi) + 1);
    for (size_t k = 0; k <= sicilia.size(); ++k) anello.push_back(sicilia[(si + k) % sicilia.size()]);
    anello.insert(anello.end(), terraferma.begin() + long(mi), terraferma.end());

    // Fitted to the box of the anchors' end points.
    double lon1 = 1e9, lon2 = -1e9, lat1 = 1e9, lat2 = -1e9;
    for (const QPointF& p : anello) {
        lon1 = std::min(lon1, p.x());
        lon2 = std::max(lon2, p.x());
        lat1 = std::min(lat1, p.y());
        lat2 = std::max(lat2, p.y());
    }
    Anello foglio;
    for (const QPointF& p : anello)
        foglio.emplace_back(kX1 + (p.x() - lon1) / (lon2 - lon1) * (kX2 - kX1),
                            kY1 + (lat2 - p.y()) / (lat2 - lat1) * (kY2 - kY1));
    // From the point nearest the start.
    const auto primo = std::min_element(foglio.begin(), foglio.end(), [](QPointF a, QPointF b) {
        return distanza(a, kInizio) < distanza(b, kInizio);
    });
    std::rotate(foglio.begin(), primo, foglio.end());
    foglio.push_back(foglio.front());

    // Arc length along the ring, and the ring index of each anchor (in order along it).
    std::vector<double> lunghezza(foglio.size(), 0);
    for (size_t i = 1; i < foglio.size(); ++i) lunghezza[i] = lunghezza[i - 1] + distanza(foglio[i - 1], foglio[i]);
    auto puntoA = [&](double s) {
        const auto it = std::upper_bound(lunghezza.begin(), lunghezza.end(), s);
        if (it == lunghezza.end()) return foglio.back();
        const size_t i = size_t(it - lunghezza.begin());
        const double t = (s - lunghezza[i - 1]) / std::max(1e-12, lunghezza[i] - lunghezza[i - 1]);
        return foglio[i - 1] + (foglio[i] - foglio[i - 1]) * t;
    };

    std::vector<Nodo> nodi(kNodi + 1);
    std::vector<bool> fisso(kNodi + 1, false);
    nodi[0].fine = kInizio;
    fisso[0] = true;
    std::vector<std::pair<int, double>> posizioni = {{0, 0.0}};  // node, arc length of its end
    size_t da = 0;
    for (const Ancora& a : kAncore) {
        nodi[size_t(a.indice)] = a.nodo;
        fisso[size_t(a.indice)] = true;
        size_t vicino = da;
        for (size_t i = da; i < foglio.size(); ++i)
            if (distanza(foglio[i], a.nodo.fine) < distanza(foglio[vicino], a.nodo.fine)) vicino = i;
        if (a.indice == kNodi) vicino = foglio.size() - 1;
        posizioni.emplace_back(a.indice, lunghezza[vicino]);
        da = vicino;
    }
    // The nodes between two anchors: end points at equal steps along the coast between them.
    for (size_t k = 1; k < posizioni.size(); ++k) {
        const auto [n1, s1] = posizioni[k - 1];
        const auto [n2, s2] = posizioni[k];
        for (int n = n1 + 1; n < n2; ++n) {
            const QPointF p = puntoA(s1 + (s2 - s1) * (n - n1) / (n2 - n1));
            nodi[size_t(n)].fine = QPointF(std::clamp(arrotonda(p.x(), 0.75), kX1, kX2),
                                           std::clamp(arrotonda(p.y(), 0.75), kY1, kY2));
        }
    }
    // Their control points through the neighbours' end points (a Catmull-Rom spline).
    auto fine = [&](int n) { return nodi[size_t((n + kNodi) % kNodi)].fine; };
    for (int n = 1; n < kNodi; ++n) {
        if (fisso[size_t(n)]) continue;
        const QPointF c1 = fine(n - 1) + (fine(n) - fine(n - 2)) / 6;
        const QPointF c2 = fine(n) - (fine(n + 1) - fine(n - 1)) / 6;
        auto dentro = [](QPointF c) {
            return QPointF(arrotonda(std::clamp(c.x(), kTuttiX1, kTuttiX2), 1.0 / 12700),
                           arrotonda(std::clamp(c.y(), kY1, kY2), 1.0 / 12700));
        };
        nodi[size_t(n)].c1 = dentro(c1);
        nodi[size_t(n)].c2 = dentro(c2);
    }

    QString testo;
    QTextStream out(&testo);
    out << "// The outline of the Italian mainland with Sicily over the statistics sheets' squares map,\n"
           "// written by tools/contorni (\"./velk.sh cartine\") from the Natural Earth country outlines of\n"
           "// the npm package world-atlas 2.0.2 (public domain). Not to be edited by hand.\n\n"
           "#include \"workbooks/contorni_mappa.h\"\n\n"
           "namespace velk {\n\n"
           "const Contorno& contornoTerraferma()\n{\n"
           "    static const Contorno c{"
        << punto(kInizio) << ", 1.25, {\n";
    for (int n = 1; n <= kNodi; ++n) {
        const Nodo& d = nodi[size_t(n)];
        out << "        {" << (d.curva ? "true, " : "false, ") << punto(d.c1) << ", " << punto(d.c2) << ", "
            << punto(d.fine) << "},  // " << n << '\n';
    }
    out << "    }};\n    return c;\n}\n\n}  // namespace velk\n";
    out.flush();
    QSaveFile f(args[2]);
    if (!f.open(QIODevice::WriteOnly) || f.write(testo.toUtf8()) < 0 || !f.commit()) {
        err << "cannot write " << args[2] << '\n';
        return 1;
    }
    return 0;
}
