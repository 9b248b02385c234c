#include <gtest/gtest.h>

#include <QHash>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "maps/cartine.h"
#include "maps/proiezioni.h"

namespace velk {
namespace {

bool stessaGeometria(const RigaCartina& a, const RigaCartina& b)
{
    return a.x_greenwich == b.x_greenwich && a.px_lon == b.px_lon && a.y_40nord == b.y_40nord &&
           a.px_lat == b.px_lat && a.larghezza == b.larghezza && a.altezza == b.altezza;
}

// Every picture is built in, at the size of its row.
TEST(Cartine, ImmaginiDelleRighe)
{
    const auto& righe = righeCartine();
    for (size_t i = 0; i < righe.size(); ++i) {
        const RigaCartina& r = righe[i];
        EXPECT_EQ(static_cast<size_t>(r.id), i) << r.file.toStdString();
        const QImage im = immagineCartina(r.id);
        ASSERT_FALSE(im.isNull()) << r.file.toStdString();
        EXPECT_EQ(im.size(), QSize(r.larghezza, r.altezza)) << r.file.toStdString();
    }
}

// The field and square sizes of every table are its picture's scale, and every field edge
// that lies on the picture is where the picture's row puts it; the exceptions are the values
// the tables hold off their regular step, each a pixel or two from the edge.
TEST(Cartine, OriginiDelleTabelleSulleImmagini)
{
    // (table, axis, letter) of the values off the row's step that lie on the picture.
    const std::set<std::string> fuoriPasso = {
        // The fields map: fields 211 apart where ten squares of 21 make 210, and latitude
        // steps of 106 and 105 for squares of 10.5.
        "coordinate_square_mappa5 X I", "coordinate_square_mappa5 X K", "coordinate_square_mappa5 X L", "coordinate_square_mappa5 Y P",
        "coordinate_square_mappa5 Y M", "coordinate_square_mappa5 Y L", "coordinate_square_mappa5 Y K",
        "coordinate_lista_mappa5 X I", "coordinate_lista_mappa5 X K", "coordinate_lista_mappa5 X L", "coordinate_lista_mappa5 Y P",
        "coordinate_lista_mappa5 Y M", "coordinate_lista_mappa5 Y L", "coordinate_lista_mappa5 Y K",
        "coordinate_qso_mappa_campi X I", "coordinate_qso_mappa_campi X K", "coordinate_qso_mappa_campi X L",
        "coordinate_qso_mappa_campi Y P", "coordinate_qso_mappa_campi Y M", "coordinate_qso_mappa_campi Y L",
        "coordinate_qso_mappa_campi Y K", "disegna_locatori_banda_dx1 Map 5 X I", "disegna_locatori_banda_dx1 Map 5 X K",
        "disegna_locatori_banda_dx1 Map 5 X L", "disegna_locatori_banda_dx1 Map 5 Y P",
        "disegna_locatori_banda_dx1 Map 5 Y M", "disegna_locatori_banda_dx1 Map 5 Y L",
        "disegna_locatori_banda_dx1 Map 5 Y K", "esegui_Click squares (fields map) X I",
        "esegui_Click squares (fields map) X K", "esegui_Click squares (fields map) X L",
        "esegui_Click squares (fields map) Y P", "esegui_Click squares (fields map) Y M",
        "esegui_Click squares (fields map) Y L", "esegui_Click squares (fields map) Y K",
        // Central Europe: the latitude field O one pixel from where 54.2 a degree puts it.
        "disegna_locatori_banda_dx1 map 9 Y O",
    };
    const auto& righe = righeCartine();
    for (const Proiezione* p : proiezioni::tutte()) {
        const RigaCartina& r = rigaCartina(p->cartina);
        SCOPED_TRACE(p->nome);
        EXPECT_DOUBLE_EQ(p->kx, 2 * r.px_lon);
        EXPECT_DOUBLE_EQ(p->ky, r.px_lat);
        for (const auto& [lettera, origine] : p->origini_x.voci()) {
            const double atteso = r.punto((lettera - 'A') * 20 - 180, 40).x();
            if (atteso < 0 || atteso > r.larghezza) continue;
            const std::string chiave = std::string(p->nome) + " X " + lettera;
            if (fuoriPasso.count(chiave)) EXPECT_NEAR(origine, atteso, 2) << chiave;
            else EXPECT_EQ(origine, atteso) << chiave;
        }
        for (const auto& [lettera, origine] : p->origini_y.voci()) {
            const double atteso = r.punto(0, (lettera - 'A') * 10 - 90).y();
            if (atteso < 0 || atteso > r.altezza) continue;
            const std::string chiave = std::string(p->nome) + " Y " + lettera;
            if (fuoriPasso.count(chiave)) EXPECT_NEAR(origine, atteso, 2) << chiave;
            else EXPECT_EQ(origine, atteso) << chiave;
        }
    }
    (void)righe;
}

struct Citta {
    const char* nome;
    const char* locatore;
    double lon;
    double lat;
    int paese;  // ISO 3166 numeric
};

const Citta kCitta[] = {
    {"Bern", "JN36RW", 7.4474, 46.9480, 756},     {"Zurich", "JN47GI", 8.5417, 47.3769, 756},
    {"Lugano", "JN46LA", 8.9511, 46.0037, 756},   {"Milan", "JN45OL", 9.1900, 45.4642, 380},
    {"Rome", "JN61GV", 12.4964, 41.9028, 380},    {"Paris", "JN18EU", 2.3522, 48.8566, 250},
    {"Madrid", "IN80DK", -3.7038, 40.4168, 724},  {"Vienna", "JN88EF", 16.3738, 48.2082, 40},
    {"Berlin", "JO62QM", 13.4050, 52.5200, 276},  {"Moscow", "KO85TS", 37.6173, 55.7558, 643},
    {"Denver", "DM79MR", -104.9903, 39.7392, 840},
};

// The colour of the ground (sea, land, a country) that most of the 5 x 5 pixels around a
// point have; the lines and names drawn over the ground (borders, grid, labels) do not count.
QRgb dominante(const QImage& im, QPointF p, const RigaCartina& r)
{
    std::set<QRgb> fondi = {r.mare | 0xFF000000, r.terra | 0xFF000000};
    if (r.paese_evidenziato) fondi.insert(r.evidenziato | 0xFF000000);
    for (QRgb c : r.politica) fondi.insert(c | 0xFF000000);
    std::map<QRgb, int> conta;
    const int cx = int(std::floor(p.x()));
    const int cy = int(std::floor(p.y()));
    for (int y = cy - 2; y <= cy + 2; ++y)
        for (int x = cx - 2; x <= cx + 2; ++x)
            if (im.valid(x, y) && fondi.count(im.pixel(x, y) | 0xFF000000)) ++conta[im.pixel(x, y) | 0xFF000000];
    QRgb migliore = 0;
    int massimo = 0;
    for (const auto& [c, n] : conta)
        if (n > massimo) {
            massimo = n;
            migliore = c;
        }
    return migliore;
}

// A city placed by its locator on every picture that shows it: within one subsquare (and 3
// pixels) of where the picture's own scale puts the city, on land, and in the highlight
// colour where its country is the one highlighted.
TEST(Cartine, CittaSulleImmagini)
{
    int verificate = 0;
    for (const RigaCartina& r : righeCartine()) {
        const QImage im = immagineCartina(r.id);
        for (const Proiezione* p : proiezioni::tutte()) {
            if (!stessaGeometria(rigaCartina(p->cartina), r) || p->scarto.tipo == Scarto::Tipo::Centro) continue;
            for (const Citta& c : kCitta) {
                const QPointF vera = r.punto(c.lon, c.lat);
                if (vera.x() < 3 || vera.y() < 3 || vera.x() > r.larghezza - 3 || vera.y() > r.altezza - 3) continue;
                const auto q = punto(*p, QString::fromLatin1(c.locatore));
                if (!q) continue;  // a table that does not reach the city's field
                SCOPED_TRACE(r.file.toStdString() + " " + p->nome + " " + c.nome);
                EXPECT_LE(std::abs(q->x() - vera.x()), p->kx / 24 + 3);
                EXPECT_LE(std::abs(q->y() - vera.y()), p->ky / 24 + 3);
                const QRgb colore = dominante(im, *q, r);
                EXPECT_NE(colore, r.mare | 0xFF000000) << "sea at the city";
                EXPECT_NE(colore, 0u) << "no ground at the city";
                if (r.paese_evidenziato == c.paese) {
                    EXPECT_EQ(colore, r.evidenziato | 0xFF000000) << std::hex << colore;
                }
                ++verificate;
            }
        }
    }
    EXPECT_GT(verificate, 0);
}

struct Luogo {
    const char* nome;
    double lon;
    double lat;
};

// The lakes a Swiss contest manager finds his way by, at the point of each farthest from its
// shores (some 6 km from the nearest), and the middle of Zürich where the town list puts it.
const Luogo kLaghi[] = {{"Lake Geneva", 6.547, 46.461}, {"Lake Constance", 9.441, 47.602}};
const Luogo kZurigo = {"Zurich", 8.55, 47.36667};

// The lakes in their colour on every picture that shows them, where the picture's own row
// puts them: the ground colour of most pixels within a lake's half width of its middle (at
// most two pixels) is the lake's, names and lines drawn over it aside. On the world map, at
// 3.5 pixels a degree, these lakes are smaller than a pixel. Zürich's dot, in its own
// colour, on every picture that names towns; the Swiss maps show both lakes and Zürich.
TEST(Cartine, LaghiECittaSulleImmagini)
{
    const std::set<Cartina> svizzere = {Cartina::SvizzeraStradale, Cartina::SvizzeraRilievo, Cartina::Svizzera,
                                        Cartina::SvizzeraQuadrati};
    for (const RigaCartina& r : righeCartine()) {
        const QImage im = immagineCartina(r.id);
        SCOPED_TRACE(r.file.toStdString());
        auto sulQuadro = [&](QPointF p) {
            return p.x() >= 3 && p.y() >= 3 && p.x() <= r.larghezza - 3 && p.y() <= r.altezza - 3;
        };
        std::set<QRgb> fondi = {r.mare | 0xFF000000, r.terra | 0xFF000000, r.lago | 0xFF000000};
        if (r.paese_evidenziato) fondi.insert(r.evidenziato | 0xFF000000);
        for (QRgb c : r.politica) fondi.insert(c | 0xFF000000);
        const int raggio = std::clamp(int(6.0 / 111.2 * r.px_lat), 0, 2);
        int laghi = 0;
        for (const Luogo& lago : kLaghi) {
            const QPointF p = r.punto(lago.lon, lago.lat);
            if (!sulQuadro(p) || r.px_lat < 5) continue;
            std::map<QRgb, int> conta;
            for (int y = int(p.y()) - raggio; y <= int(p.y()) + raggio; ++y)
                for (int x = int(p.x()) - raggio; x <= int(p.x()) + raggio; ++x)
                    if (fondi.count(im.pixel(x, y))) ++conta[im.pixel(x, y)];
            const auto piu = std::max_element(conta.begin(), conta.end(),
                                              [](const auto& a, const auto& b) { return a.second < b.second; });
            ASSERT_NE(piu, conta.end()) << lago.nome << ": no ground";
            EXPECT_EQ(piu->first, r.lago | 0xFF000000) << lago.nome << std::hex << " " << piu->first;
            ++laghi;
        }
        const QPointF z = r.punto(kZurigo.lon, kZurigo.lat);
        const bool zurigo = r.citta && sulQuadro(z);
        if (zurigo) {
            EXPECT_EQ(im.pixel(int(z.x()), int(z.y())), r.citta | 0xFF000000) << std::hex;
        }
        if (svizzere.count(r.id)) {
            EXPECT_EQ(laghi, 2);
            EXPECT_TRUE(zurigo);
        }
    }
}

}  // namespace
}  // namespace velk
