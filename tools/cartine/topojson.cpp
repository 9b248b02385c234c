/*
 * Reads country outlines from a TopoJSON topology into Paese records, each holding its polygons
 * and the countries it shares a border arc with. The arcs are decoded first, with their delta
 * quantization undone when the topology has a transform. Then each geometry of the named object is
 * rebuilt by joining its arcs ring by ring, and every use of an arc is recorded along the way so
 * that neighbours can be derived at the end. Any failure returns an empty vector and leaves a
 * message in errore.
 */
#include "topojson.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <map>

namespace velk::cartine {

namespace {

// An arc index of a ring: ~i (that is -i - 1) is arc i walked backwards.
int arcoDi(int indice)
{
    // The bitwise complement gives arc 0 for index -1 and arc 2 for index -3.
    return indice < 0 ? ~indice : indice;
}

}  // namespace

std::vector<Paese> leggiPaesi(const QString& percorso, const QString& oggetto, QString& errore)
{
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly)) {
        errore = QStringLiteral("cannot read ") + percorso;
        return {};
    }
    QJsonParseError pe;
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &pe);
    const QJsonObject topo = doc.object();
    // A document that is not a JSON object yields an empty object here, so it also fails the type
    // check.
    if (doc.isNull() || topo.value(QStringLiteral("type")).toString() != QStringLiteral("Topology")) {
        errore = percorso + QStringLiteral(": not a TopoJSON topology ") + pe.errorString();
        return {};
    }

    // Quantized topologies store each arc as deltas on an integer grid.
    const QJsonObject trasformazione = topo.value(QStringLiteral("transform")).toObject();
    const bool quantizzata = !trasformazione.isEmpty();
    const QJsonArray scala = trasformazione.value(QStringLiteral("scale")).toArray();
    const QJsonArray traslazione = trasformazione.value(QStringLiteral("translate")).toArray();
    // Without a transform, the scale is 1 and the offset is 0, so coordinates pass through
    // unchanged.
    const double sx = quantizzata ? scala.at(0).toDouble() : 1;
    const double sy = quantizzata ? scala.at(1).toDouble() : 1;
    const double tx = quantizzata ? traslazione.at(0).toDouble() : 0;
    const double ty = quantizzata ? traslazione.at(1).toDouble() : 0;

    std::vector<Anello> archi;
    for (const QJsonValue& a : topo.value(QStringLiteral("arcs")).toArray()) {
        Anello punti;
        double x = 0;
        double y = 0;
        for (const QJsonValue& p : a.toArray()) {
            const QJsonArray c = p.toArray();
            if (quantizzata) {
                x += c.at(0).toDouble();
                y += c.at(1).toDouble();
                // Positions are running sums of the deltas, then scaled and shifted. With scale
                // 0.5 and translate 10, deltas of 4 and then 2 give x values of 12 and then 13.
                punti.emplace_back(x * sx + tx, y * sy + ty);
            } else {
                punti.emplace_back(c.at(0).toDouble(), c.at(1).toDouble());
            }
        }
        archi.push_back(std::move(punti));
    }

    const QJsonArray geometrie =
        topo.value(QStringLiteral("objects")).toObject().value(oggetto).toObject().value(QStringLiteral("geometries")).toArray();
    if (geometrie.isEmpty()) {
        errore = percorso + QStringLiteral(": no object ") + oggetto;
        return {};
    }

    std::vector<Paese> paesi;
    std::map<int, std::vector<int>> proprietari;  // arc -> countries that use it
    auto anello = [&](const QJsonArray& indici, int paese) {
        Anello out;
        for (const QJsonValue& v : indici) {
            const int i = v.toInt();
            const int arco = arcoDi(i);
            // Indices past the last arc are skipped; the rest of the ring is still built.
            if (arco >= int(archi.size())) continue;
            proprietari[arco].push_back(paese);
            const Anello& a = archi[arco];
            // Consecutive arcs share their joining point: it is taken once.
            if (i >= 0) {
                // Walking forward, every arc after the first skips its first point, because that
                // point repeats the last one written.
                for (size_t k = out.empty() ? 0 : 1; k < a.size(); ++k) out.push_back(a[k]);
            } else {
                // Walking backward, the loop runs from the arc's end down to index 0. When the
                // ring is not empty it starts one point earlier, skipping the joint. For a 3-point
                // arc appended after others, k takes 1 and then 0.
                for (size_t k = out.empty() ? a.size() : a.size() - 1; k-- > 0;) out.push_back(a[k]);
            }
        }
        return out;
    };
    for (const QJsonValue& gv : geometrie) {
        const QJsonObject g = gv.toObject();
        Paese p;
        p.nome = g.value(QStringLiteral("properties")).toObject().value(QStringLiteral("name")).toString();
        // The id is read as a string and converted, so a numeric JSON id or a non-numeric string
        // becomes 0.
        p.codice = g.value(QStringLiteral("id")).toString().toInt();
        // This is the position the country will take in paesi, and it is what the arc owners
        // record.
        const int indice = int(paesi.size());
        const QString tipo = g.value(QStringLiteral("type")).toString();
        const QJsonArray arcs = g.value(QStringLiteral("arcs")).toArray();
        auto poligono = [&](const QJsonArray& anelli) {
            Poligono pol;
            for (const QJsonValue& r : anelli) pol.push_back(anello(r.toArray(), indice));
            return pol;
        };
        if (tipo == QStringLiteral("Polygon")) {
            p.poligoni.push_back(poligono(arcs));
        } else if (tipo == QStringLiteral("MultiPolygon")) {
            for (const QJsonValue& pv : arcs) p.poligoni.push_back(poligono(pv.toArray()));
        }
        paesi.push_back(std::move(p));
    }
    // Any two different countries listed on the same arc become neighbours of each other. A
    // country listed twice on one arc is not its own neighbour, and the set drops repeats.
    for (const auto& [arco, chi] : proprietari)
        for (int a : chi)
            for (int b : chi)
                if (a != b) paesi[a].vicini.insert(b);
    return paesi;
}

}  // namespace velk::cartine
