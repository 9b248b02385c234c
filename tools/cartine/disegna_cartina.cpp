#include "disegna_cartina.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <set>

namespace velk::cartine {

namespace {

// The amateur-radio call prefix written on a country, by its Natural Earth name.
const QHash<QString, QString>& prefissi()
{
    static const QHash<QString, QString> t = {
        {"Italy", "I"}, {"Switzerland", "HB"}, {"Liechtenstein", "HB0"}, {"Austria", "OE"}, {"France", "F"},
        {"Germany", "DL"}, {"Spain", "EA"}, {"Portugal", "CT"}, {"United Kingdom", "G"}, {"Ireland", "EI"},
        {"Belgium", "ON"}, {"Netherlands", "PA"}, {"Luxembourg", "LX"}, {"Denmark", "OZ"}, {"Norway", "LA"},
        {"Sweden", "SM"}, {"Finland", "OH"}, {"Iceland", "TF"}, {"Poland", "SP"}, {"Czechia", "OK"},
        {"Slovakia", "OM"}, {"Hungary", "HA"}, {"Slovenia", "S5"}, {"Croatia", "9A"}, {"Bosnia and Herz.", "E7"},
        {"Serbia", "YU"}, {"Montenegro", "4O"}, {"Kosovo", "Z6"}, {"Albania", "ZA"}, {"Macedonia", "Z3"},
        {"Greece", "SV"}, {"Bulgaria", "LZ"}, {"Romania", "YO"}, {"Moldova", "ER"}, {"Ukraine", "UR"},
        {"Belarus", "EW"}, {"Lithuania", "LY"}, {"Latvia", "YL"}, {"Estonia", "ES"}, {"Russia", "UA"},
        {"Turkey", "TA"}, {"Cyprus", "5B"}, {"Malta", "9H"}, {"Tunisia", "3V"}, {"Algeria", "7X"},
        {"Morocco", "CN"}, {"Libya", "5A"}, {"Egypt", "SU"}, {"Andorra", "C3"}, {"Monaco", "3A"},
        {"San Marino", "T7"}, {"Israel", "4X"}, {"Lebanon", "OD"}, {"Syria", "YK"}, {"Jordan", "JY"},
        {"Georgia", "4L"}, {"Armenia", "EK"}, {"Azerbaijan", "4J"}, {"Faeroe Is.", "OY"}, {"Greenland", "OX"},
        {"United States of America", "W"}, {"Canada", "VE"}, {"Mexico", "XE"}, {"Brazil", "PY"},
        {"Argentina", "LU"}, {"Chile", "CE"}, {"Peru", "OA"}, {"Colombia", "HK"}, {"Venezuela", "YV"},
        {"Bolivia", "CP"}, {"Paraguay", "ZP"}, {"Uruguay", "CX"}, {"Ecuador", "HC"}, {"Cuba", "CM"},
        {"China", "BY"}, {"Japan", "JA"}, {"India", "VU"}, {"Australia", "VK"}, {"New Zealand", "ZL"},
        {"South Africa", "ZS"}, {"Kazakhstan", "UN"}, {"Mongolia", "JT"}, {"Iran", "EP"}, {"Iraq", "YI"},
        {"Saudi Arabia", "HZ"}, {"Yemen", "7O"}, {"Oman", "A4"}, {"Indonesia", "YB"}, {"Malaysia", "9M"},
        {"Philippines", "DU"}, {"Thailand", "HS"}, {"Myanmar", "XZ"}, {"Vietnam", "3W"}, {"Laos", "XW"},
        {"Cambodia", "XU"}, {"Nepal", "9N"}, {"Pakistan", "AP"}, {"Afghanistan", "YA"}, {"Turkmenistan", "EZ"},
        {"Uzbekistan", "UK"}, {"North Korea", "P5"}, {"South Korea", "HL"}, {"Taiwan", "BV"},
        {"Papua New Guinea", "P2"}, {"Nigeria", "5N"}, {"Dem. Rep. Congo", "9Q"}, {"Ethiopia", "ET"},
        {"Sudan", "ST"}, {"Angola", "D2"}, {"Namibia", "V5"}, {"Madagascar", "5R"}, {"Kenya", "5Z"},
        {"Tanzania", "5H"}, {"Mali", "TZ"}, {"Niger", "5U"}, {"Chad", "TT"}, {"Mauritania", "5T"},
        {"Zambia", "9J"}, {"Mozambique", "C9"}, {"Botswana", "A2"}, {"Zimbabwe", "Z2"}, {"Cameroon", "TJ"},
        {"Somalia", "T5"},
    };
    return t;
}

QColor colore(QRgb c)
{
    return QColor::fromRgba(c);
}

// A ring in pixels of the picture.
QPolygonF inPixel(const RigaCartina& r, const Anello& a)
{
    QPolygonF p;
    p.reserve(qsizetype(a.size()));
    for (const QPointF& g : a) p << r.punto(g.x(), g.y());
    return p;
}

// The part of a ring inside `rett` (Sutherland-Hodgman, one edge of the rectangle at a time).
QPolygonF ritaglia(const QPolygonF& anello, const QRectF& rett)
{
    QPolygonF out = anello;
    auto taglia = [&](auto dentro, auto incrocio) {
        QPolygonF in = out;
        out.clear();
        for (qsizetype i = 0; i < in.size(); ++i) {
            const QPointF a = in[i];
            const QPointF b = in[(i + 1) % in.size()];
            if (dentro(b)) {
                if (!dentro(a)) out << incrocio(a, b);
                out << b;
            } else if (dentro(a)) {
                out << incrocio(a, b);
            }
        }
    };
    auto suX = [](QPointF a, QPointF b, double x) { return QPointF(x, a.y() + (b.y() - a.y()) * (x - a.x()) / (b.x() - a.x())); };
    auto suY = [](QPointF a, QPointF b, double y) { return QPointF(a.x() + (b.x() - a.x()) * (y - a.y()) / (b.y() - a.y()), y); };
    taglia([&](QPointF p) { return p.x() >= rett.left(); }, [&](QPointF a, QPointF b) { return suX(a, b, rett.left()); });
    taglia([&](QPointF p) { return p.x() <= rett.right(); }, [&](QPointF a, QPointF b) { return suX(a, b, rett.right()); });
    taglia([&](QPointF p) { return p.y() >= rett.top(); }, [&](QPointF a, QPointF b) { return suY(a, b, rett.top()); });
    taglia([&](QPointF p) { return p.y() <= rett.bottom(); }, [&](QPointF a, QPointF b) { return suY(a, b, rett.bottom()); });
    return out;
}

double area(const QPolygonF& p)
{
    double a = 0;
    for (qsizetype i = 0; i < p.size(); ++i) {
        const QPointF& u = p[i];
        const QPointF& v = p[(i + 1) % p.size()];
        a += u.x() * v.y() - v.x() * u.y();
    }
    return a / 2;
}

// A point well inside a polygon: its centroid when that lies inside, else the middle of
// the widest stretch of the horizontal line through the centroid.
QPointF puntoInterno(const QPolygonF& p)
{
    const double a = area(p);
    double cx = 0;
    double cy = 0;
    for (qsizetype i = 0; i < p.size(); ++i) {
        const QPointF& u = p[i];
        const QPointF& v = p[(i + 1) % p.size()];
        const double f = u.x() * v.y() - v.x() * u.y();
        cx += (u.x() + v.x()) * f;
        cy += (u.y() + v.y()) * f;
    }
    const QPointF c(cx / (6 * a), cy / (6 * a));
    if (p.containsPoint(c, Qt::OddEvenFill)) return c;
    std::vector<double> xs;
    for (qsizetype i = 0; i < p.size(); ++i) {
        const QPointF& u = p[i];
        const QPointF& v = p[(i + 1) % p.size()];
        if ((u.y() <= c.y()) != (v.y() <= c.y())) xs.push_back(u.x() + (v.x() - u.x()) * (c.y() - u.y()) / (v.y() - u.y()));
    }
    std::sort(xs.begin(), xs.end());
    QPointF migliore = p.boundingRect().center();
    double largo = -1;
    for (size_t i = 0; i + 1 < xs.size(); i += 2)
        if (xs[i + 1] - xs[i] > largo) {
            largo = xs[i + 1] - xs[i];
            migliore = QPointF((xs[i] + xs[i + 1]) / 2, c.y());
        }
    return migliore;
}

// The largest piece of a country that shows on the picture, in pixels; empty when none.
QPolygonF pezzoMaggiore(const RigaCartina& r, const Paese& paese)
{
    const QRectF quadro(0, 0, r.larghezza, r.altezza);
    QPolygonF migliore;
    double maggiore = 0;
    for (const Poligono& pol : paese.poligoni) {
        if (pol.empty()) continue;
        const QPolygonF esterno = inPixel(r, pol.front());
        if (!esterno.boundingRect().intersects(quadro)) continue;
        const QPolygonF pezzo = ritaglia(esterno, quadro);
        const double a = std::abs(area(pezzo));
        if (pezzo.size() >= 3 && a > maggiore) {
            maggiore = a;
            migliore = pezzo;
        }
    }
    return migliore;
}

// Writes `testo` centred on the largest piece of the country, when it fits inside it.
void scriviSuPaese(QPainter& p, const RigaCartina& r, const Paese& paese, const QString& testo, const QFont& font,
                   const QColor& colore, const QColor& alone)
{
    const QPolygonF pezzo = pezzoMaggiore(r, paese);
    if (pezzo.isEmpty()) return;
    const QPointF c = puntoInterno(pezzo);
    const QFontMetricsF fm(font);
    QRectF box(0, 0, fm.horizontalAdvance(testo) + 2, fm.ascent());
    box.moveCenter(c);
    for (const QPointF& angolo : {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()})
        if (!pezzo.containsPoint(angolo, Qt::OddEvenFill)) return;
    QPainterPath testo_path;
    testo_path.addText(QPointF(box.left() + 1, box.bottom()), font, testo);
    p.setRenderHint(QPainter::Antialiasing, true);
    if (alone.isValid()) p.strokePath(testo_path, QPen(alone, 2.5));
    p.fillPath(testo_path, colore);
}

// The colour of each country on a political picture: no two neighbours alike.
std::vector<QRgb> coloriPolitici(const RigaCartina& r, const std::vector<Paese>& paesi)
{
    std::vector<QRgb> out(paesi.size(), r.terra);
    if (r.politica.empty()) return out;
    std::vector<int> indice(paesi.size(), -1);
    std::vector<size_t> ordine(paesi.size());
    for (size_t i = 0; i < ordine.size(); ++i) ordine[i] = i;
    std::stable_sort(ordine.begin(), ordine.end(),
                     [&](size_t a, size_t b) { return paesi[a].vicini.size() > paesi[b].vicini.size(); });
    const int n = int(r.politica.size());
    for (size_t i : ordine) {
        std::vector<int> usati(n, 0);
        for (int v : paesi[i].vicini)
            if (indice[v] >= 0) ++usati[indice[v]];
        indice[i] = int(std::min_element(usati.begin(), usati.end()) - usati.begin());
        out[i] = r.politica[indice[i]];
    }
    return out;
}

// A ring whose longitudes run on without the jump at the antimeridian (a polygon across
// 180° would otherwise be drawn the whole way round), moved by `giri` turns of 360°.
Anello continuo(const Anello& a, int giri)
{
    Anello out;
    out.reserve(a.size());
    double spostamento = 360.0 * giri;
    for (size_t i = 0; i < a.size(); ++i) {
        if (i > 0) {
            const double salto = a[i].x() - a[i - 1].x();
            if (salto > 180) spostamento -= 360;
            else if (salto < -180) spostamento += 360;
        }
        out.emplace_back(a[i].x() + spostamento, a[i].y());
    }
    return out;
}

QPainterPath percorso(const RigaCartina& r, const Paese& paese, const QRectF& vista)
{
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    for (const Poligono& pol : paese.poligoni) {
        if (pol.empty()) continue;
        // Where a polygon crosses the antimeridian it is drawn on both sides of it.
        for (int giri : {0, -1, 1}) {
            const QPolygonF esterno = inPixel(r, continuo(pol.front(), giri));
            if (!esterno.boundingRect().intersects(vista)) continue;
            path.addPolygon(esterno);
            path.closeSubpath();
            for (size_t k = 1; k < pol.size(); ++k) {
                path.addPolygon(inPixel(r, continuo(pol[k], giri)));
                path.closeSubpath();
            }
        }
    }
    return path;
}

QString lettera(int indice)
{
    return QString(QChar(u'A' + indice));
}

// The grid: lines one pixel wide on whole pixels, squares first, then the field edges.
void griglia(QPainter& p, const RigaCartina& r)
{
    if (r.griglia == Griglia::Nessuna) return;
    p.setRenderHint(QPainter::Antialiasing, false);
    const int w = r.larghezza;
    const int h = r.altezza;
    auto verticale = [&](double lon, QRgb c) {
        const int x = int(std::floor(r.punto(lon, 0).x() + 1e-9));
        if (x >= 0 && x < w) p.fillRect(QRect(x, 0, 1, h), colore(c));
    };
    auto orizzontale = [&](double lat, QRgb c) {
        const int y = int(std::floor(r.punto(0, lat).y() + 1e-9));
        if (y >= 0 && y < h) p.fillRect(QRect(0, y, w, 1), colore(c));
    };
    const bool quadrati = r.griglia == Griglia::Quadrati;
    const QRgb campi = quadrati ? r.colore_campi : r.colore_griglia;
    if (quadrati) {
        for (int lon = -180; lon <= 180; lon += 2) verticale(lon, r.colore_griglia);
        for (int lat = -90; lat <= 90; ++lat) orizzontale(lat, r.colore_griglia);
    }
    for (int lon = -180; lon <= 180; lon += 20) verticale(lon, campi);
    for (int lat = -90; lat <= 90; lat += 10) orizzontale(lat, campi);
}

// A name of the grid: the cell it belongs to, how it sits there, and the box of its letters.
struct NomeGriglia {
    QRectF area;
    Qt::Alignment dove;
    QString testo;
    QFont font;
    QColor colore;
    QRectF ingombro;
};

// The name of each cell of the grid, and of each field where the rows asks for them.
std::vector<NomeGriglia> nomiGriglia(const RigaCartina& r)
{
    std::vector<NomeGriglia> out;
    const QRectF quadro(0, 0, r.larghezza, r.altezza);
    auto scrivi = [&](QRectF cella, const QString& testo, double altezza_font, Qt::Alignment dove, QColor c) {
        if (!cella.intersects(quadro)) return;
        // A name in the corner goes in the corner of the part that shows.
        if (dove & Qt::AlignTop) cella = cella.intersected(quadro);
        if (cella.height() < altezza_font + 2) return;
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(std::max(7, int(altezza_font)));
        const QFontMetricsF fm(f);
        if (fm.horizontalAdvance(testo) > cella.width() - 2) return;
        const QRectF area = cella.adjusted(2, 1, -2, -1);
        out.push_back({area, dove, testo, f, c, fm.boundingRect(area, int(dove), testo)});
    };
    if (r.nomi_celle) {
        const bool quadrati = r.griglia == Griglia::Quadrati;
        const int passo_lon = quadrati ? 2 : 20;
        const int passo_lat = quadrati ? 1 : 10;
        for (int lon = -180; lon < 180; lon += passo_lon)
            for (int lat = -90; lat < 90; lat += passo_lat) {
                const QRectF cella(r.punto(lon, lat + passo_lat), r.punto(lon + passo_lon, lat));
                QString nome = lettera((lon + 180) / 20) + lettera((lat + 90) / 10);
                if (quadrati) nome += QString::number(((lon + 180) % 20) / 2) + QString::number((lat + 90) % 10);
                QColor c = colore(r.colore_campi ? r.colore_campi : r.colore_griglia);
                c.setAlpha(170);
                // A large cell is named in its corner, where the name hides no place.
                if (cella.width() > 100) {
                    scrivi(cella, nome, 15, Qt::AlignLeft | Qt::AlignTop, c);
                } else {
                    const double alto = std::min(cella.height() * 0.42, cella.width() / (nome.size() * 0.75));
                    scrivi(cella, nome, alto, Qt::AlignCenter, c);
                }
            }
    }
    if (r.nomi_campi) {
        for (int lon = -180; lon < 180; lon += 20)
            for (int lat = -90; lat < 90; lat += 10) {
                const QRectF cella(r.punto(lon, lat + 10), r.punto(lon + 20, lat));
                scrivi(cella, lettera((lon + 180) / 20) + lettera((lat + 90) / 10), 14, Qt::AlignLeft | Qt::AlignTop,
                       colore(r.colore_campi));
            }
    }
    return out;
}

void nomi(QPainter& p, const std::vector<NomeGriglia>& nomi)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    for (const NomeGriglia& n : nomi) {
        p.setFont(n.font);
        p.setPen(n.colore);
        p.drawText(n.area, int(n.dove), n.testo);
    }
}

// The least area, in square pixels, of a lake the picture shows: a smaller one would be a
// speck of blue that no one reads as a lake.
constexpr double kAreaMinimaLago = 3.0;
constexpr QRgb kFiume = 0xFF5A93C8;

// The lakes the picture can hold, with their islands and the ponds on those: one path whose
// rings alternate water and land.
QPainterPath percorsoLaghi(const RigaCartina& r, const Acque& acque, const QRectF& vista)
{
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    std::set<int> presi;  // the polygons drawn, so that an island goes only in its drawn lake
    for (int livello : {kLago, kIsolaNelLago, kStagnoNellIsola})
        for (const Specchio& s : acque.specchi) {
            if (s.livello != livello || (livello != kLago && !presi.count(s.genitore))) continue;
            const QPolygonF anello = inPixel(r, s.anello);
            if (!anello.boundingRect().intersects(vista) || std::abs(area(anello)) < kAreaMinimaLago) continue;
            presi.insert(s.id);
            path.addPolygon(anello);
            path.closeSubpath();
        }
    return path;
}

void laghi(QPainter& p, const RigaCartina& r, const QPainterPath& path)
{
    if (path.isEmpty()) return;
    p.setPen(Qt::NoPen);
    // Every pixel whose middle lies in the water takes the lake's own colour, however narrow
    // the lake is at the picture's scale; the smooth edge goes round it.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillPath(path, colore(r.lago));
    p.setRenderHint(QPainter::Antialiasing, true);
    p.fillPath(path, colore(r.lago));
}

void fiumi(QPainter& p, const RigaCartina& r, const Acque& acque, const QRectF& vista)
{
    if (r.fiumi <= 0) return;
    p.setRenderHint(QPainter::Antialiasing, true);
    // The wider classes first, so that a small river ends under the large one it joins.
    for (int livello = r.fiumi; livello >= 1; --livello) {
        const double larghezze[] = {0, 1.6, 1.25, 0.95, 0.75};
        const double larghezza = larghezze[std::min(livello, 4)] * (r.px_lat >= 150 ? 1.0 : 0.8);
        QPen penna(colore(kFiume), larghezza, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        QPainterPath path;
        for (const Fiume& f : acque.fiumi) {
            if (f.livello != livello) continue;
            const QPolygonF linea = inPixel(r, f.linea);
            if (!linea.boundingRect().intersects(vista)) continue;
            path.addPolygon(linea);
        }
        p.strokePath(path, penna);
    }
}

void citta(QPainter& p, const RigaCartina& r, const std::vector<CittaCollocata>& citta)
{
    // No halo round the names nor the dots: the ground shows between the letters and next to
    // the dot, where the program draws the stations of the town's squares.
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    for (const CittaCollocata& c : citta) {
        QPainterPath testo;
        testo.addText(c.base, c.font, c.nome);
        p.fillPath(testo, QColor(0x1E, 0x1E, 0x1E));
        p.setBrush(colore(r.citta));
        p.drawEllipse(c.punto, c.raggio, c.raggio);
    }
}

}  // namespace

// The towns of a row: a town weighs its population, three times that where it is the seat of
// a country's or a region's government, and twice again in the highlighted country (the home
// country of the picture comes first); a picture names the towns that weigh at least 50,000
// for each kilometre a pixel spans.
std::vector<CittaCollocata> cittaDellaCartina(const RigaCartina& r, const DatiCartine& dati)
{
    if (!r.citta) return {};
    const QRectF vista(-10, -10, r.larghezza + 20, r.altezza + 20);
    QPainterPath evidenziato;
    for (const Paese& paese : dati.paesi)
        if (r.paese_evidenziato && paese.codice == r.paese_evidenziato) evidenziato = percorso(r, paese, vista);
    // A town of the highlighted country by its country code; by its place where the code is
    // not known here (Venezia lies in its lagoon, off the country's outline).
    static const QHash<int, QString> alfa2 = {{380, QStringLiteral("IT")}, {756, QStringLiteral("CH")}};
    const QString casa = alfa2.value(r.paese_evidenziato);
    const double kmPerPixel = 111.2 / r.px_lat;
    const double pesoMinimo = 50000.0 * kmPerPixel;
    std::vector<CittaCandidata> candidate;
    for (const Citta& c : dati.citta) {
        const double capitale = c.codice == QStringLiteral("PPLC") || c.codice == QStringLiteral("PPLA") ? 3.0 : 1.0;
        if (!cittaPropria(c) || double(c.popolazione) * capitale * 2 < pesoMinimo) continue;
        const QPointF punto = r.punto(c.lon, c.lat);
        if (punto.x() < 0 || punto.y() < 0 || punto.x() > r.larghezza || punto.y() > r.altezza) continue;
        const bool aCasa = (c.paese.isEmpty() || casa.isEmpty()) ? evidenziato.contains(punto) : c.paese == casa;
        const double peso = double(c.popolazione) * capitale * (aCasa ? 2.0 : 1.0);
        if (peso < pesoMinimo) continue;
        candidate.push_back({c.nome, punto, peso, c.popolazione >= 100000});
    }
    RegoleCitta regole;
    regole.quadro = QSizeF(r.larghezza, r.altezza);
    regole.font = QFont(QStringLiteral("DejaVu Sans"));
    regole.font.setPixelSize(11);
    regole.font_maggiore = QFont(QStringLiteral("DejaVu Sans"));
    regole.font_maggiore.setPixelSize(12);
    regole.font_maggiore.setBold(true);
    regole.raggio = 1.8;
    regole.raggio_maggiore = 2.2;
    regole.distanza = 28;
    std::vector<QRectF> ostacoli;
    for (const NomeGriglia& n : nomiGriglia(r)) ostacoli.push_back(n.ingombro);
    return collocaCitta(std::move(candidate), ostacoli, regole);
}

QImage disegnaCartina(const RigaCartina& r, const DatiCartine& dati)
{
    const std::vector<Paese>& paesi = dati.paesi;
    QImage im(r.larghezza, r.altezza, QImage::Format_RGB32);
    im.fill(colore(r.mare));
    QPainter p(&im);
    const QRectF vista(-10, -10, r.larghezza + 20, r.altezza + 20);
    const std::vector<QRgb> colori = coloriPolitici(r, paesi);

    // Land, country by country, then the borders over it.
    std::vector<QPainterPath> percorsi;
    percorsi.reserve(paesi.size());
    for (const Paese& paese : paesi) percorsi.push_back(percorso(r, paese, vista));
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    for (size_t i = 0; i < paesi.size(); ++i) {
        if (percorsi[i].isEmpty()) continue;
        const bool evidenziato = r.paese_evidenziato && paesi[i].codice == r.paese_evidenziato;
        p.fillPath(percorsi[i], colore(evidenziato ? r.evidenziato : colori[i]));
    }
    // Rivers under the borders, and the lakes over both: a border that runs through a lake
    // stops at its shores, as a river that flows through it does.
    fiumi(p, r, dati.acque, vista);
    QPen confine(colore(r.confini), 0.8);
    confine.setCosmetic(true);
    for (const QPainterPath& pp : percorsi)
        if (!pp.isEmpty()) p.strokePath(pp, confine);
    if (r.paese_evidenziato && r.contorno_evidenziato)
        for (size_t i = 0; i < paesi.size(); ++i)
            if (paesi[i].codice == r.paese_evidenziato) p.strokePath(percorsi[i], QPen(colore(r.contorno_evidenziato), 2.0));

    laghi(p, r, percorsoLaghi(r, dati.acque, vista));

    griglia(p, r);
    nomi(p, nomiGriglia(r));

    if (r.prefissi) {
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setBold(true);
        f.setPixelSize(r.px_lon < 10 ? 9 : 12);
        for (const Paese& paese : paesi) {
            const auto pr = prefissi().constFind(paese.nome);
            if (pr != prefissi().cend()) scriviSuPaese(p, r, paese, *pr, f, QColor(70, 50, 40), QColor());
        }
    }
    if (!r.marca.isEmpty()) {
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setBold(true);
        f.setPixelSize(22);
        for (const Paese& paese : paesi)
            if (paese.codice == r.paese_evidenziato) scriviSuPaese(p, r, paese, r.marca, f, Qt::white, QColor(120, 30, 20));
    }
    citta(p, r, cittaDellaCartina(r, dati));
    p.end();
    return im;
}

}  // namespace velk::cartine
