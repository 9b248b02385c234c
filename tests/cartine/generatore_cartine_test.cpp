#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <cmath>

#include "acque.h"
#include "citta.h"
#include "etichette_citta.h"

namespace velk::cartine {
namespace {

// ---- towns ------------------------------------------------------------------------------

// The bytes of the town file, written as the package writes them.
struct Scrittore {
    QByteArray b;
    void varint(std::uint64_t v)
    {
        while (v >= 0x80) {
            b += char((v & 0x7F) | 0x80);
            v >>= 7;
        }
        b += char(v);
    }
    void svarint(std::int64_t v) { varint((std::uint64_t(v) << 1) ^ std::uint64_t(v >> 63)); }
    void testo(int campo, const QByteArray& t)
    {
        varint(std::uint64_t(campo) << 3 | 2);
        varint(std::uint64_t(t.size()));
        b += t;
    }
    void numero(int campo, std::uint64_t v)
    {
        varint(std::uint64_t(campo) << 3);
        varint(v);
    }
    void numeroConSegno(int campo, std::int64_t v)
    {
        varint(std::uint64_t(campo) << 3);
        svarint(v);
    }
};

QByteArray citta(std::int64_t id, const QByteArray& nome, const QByteArray& paese, const QByteArray& codice,
                 std::uint64_t popolazione, std::int64_t dlon, std::int64_t dlat)
{
    Scrittore m;
    m.numeroConSegno(1, id);
    m.testo(2, nome);
    m.testo(3, paese);
    m.testo(5, "015146");  // the municipality, not read
    m.testo(7, codice);
    m.numero(9, popolazione);
    m.numeroConSegno(10, dlon);
    m.numeroConSegno(11, dlat);
    Scrittore f;
    f.varint(std::uint64_t(m.b.size()));
    f.b += m.b;
    return f.b;
}

// Each town's coordinates are differences from the town before, in hundred-thousandths of a
// degree; the names GeoNames gives in English or in the other half's language become the
// local ones; a file cut short is refused whole.
TEST(GeneratoreCartine, CittaDelFile)
{
    const QByteArray dati = citta(3173435, "Milan", "IT", "PPLA", 1236837, 918951, 4546427) +
                            citta(2661552, "Bern", "CH", "PPLC", 121631, -174207, 148382) +
                            citta(2658679, "Sitten", "CH", "PPLA", 28045, -611, -56780) +
                            citta(-7, "Quartiere", "US", "PPLX", 0, -20000000, -4000000);
    QString errore;
    const auto cc = leggiCitta(dati, errore);
    ASSERT_TRUE(errore.isEmpty()) << errore.toStdString();
    ASSERT_EQ(cc.size(), 4u);
    struct Attesa {
        std::int64_t id;
        const char* nome;
        const char* paese;
        std::int64_t popolazione;
        double lon;
        double lat;
        bool propria;
    };
    const Attesa attese[] = {
        {3173435, "Milano", "IT", 1236837, 9.18951, 45.46427, true},
        {2661552, "Bern", "CH", 121631, 7.44744, 46.94809, true},
        {2658679, "Sion", "CH", 28045, 7.44133, 46.38029, true},
        {-7, "Quartiere", "US", 0, -192.55867, 6.38029, false},
    };
    for (size_t i = 0; i < cc.size(); ++i) {
        SCOPED_TRACE(attese[i].nome);
        EXPECT_EQ(cc[i].id, attese[i].id);
        EXPECT_EQ(cc[i].nome, QString::fromUtf8(attese[i].nome));
        EXPECT_EQ(cc[i].paese, QString::fromLatin1(attese[i].paese));
        EXPECT_EQ(cc[i].popolazione, attese[i].popolazione);
        EXPECT_NEAR(cc[i].lon, attese[i].lon, 1e-9);
        EXPECT_NEAR(cc[i].lat, attese[i].lat, 1e-9);
        EXPECT_EQ(cittaPropria(cc[i]), attese[i].propria);
    }

    EXPECT_TRUE(leggiCitta(dati.left(dati.size() - 3), errore).empty());
    EXPECT_EQ(errore, QStringLiteral("town 4: message cut short"));
    errore.clear();
    Scrittore strano;
    strano.varint(2);
    strano.varint(2 << 3 | 3);  // a group: no kind the file uses
    strano.varint(0);
    EXPECT_TRUE(leggiCitta(strano.b, errore).empty());
    EXPECT_EQ(errore, QStringLiteral("town 1: field 2 of unknown kind 3"));
}

// ---- lakes ------------------------------------------------------------------------------

constexpr std::int64_t kUnita = 65535;  // two degrees

// The grid position of a longitude and latitude.
std::pair<std::int64_t, std::int64_t> g(double lon, double lat)
{
    return {std::llround(lon / 2 * kUnita), std::llround((lat + 90) / 2 * kUnita)};
}

// A lake that lies whole in its bin is its own ring; one that spans two bins (the pieces in
// any order) is walked round across the edge; one across the meridian of 0° (where the east
// edge of the last bin is the west edge of the first) comes back in -180 to 180; an island
// keeps the lake it lies in; a ring that does not close is closed as it stands.
TEST(GeneratoreCartine, LaghiRicompostiDaiPezzi)
{
    const std::vector<PezzoCosta> pezzi = {
        // Lake 5, across the edge at 8° E: the eastern piece first.
        {5, kLago, {g(8, 46.6), g(8.5, 46.6), g(8.5, 46.8), g(8, 46.8)}},
        {7, kIsolaNelLago, {g(7.9, 46.7), g(7.95, 46.7), g(7.95, 46.75), g(7.9, 46.7)}},
        {5, kLago, {g(8, 46.8), g(7.5, 46.8), g(7.5, 46.6), g(8, 46.6)}},
        // Lake 6 across 0°: its western piece in the last bin, east edge at 360°.
        {6, kLago, {g(360, 51.0), g(359.5, 51.0), g(359.5, 51.5), g(360, 51.5)}},
        {6, kLago, {g(0, 51.5), g(0.25, 51.5), g(0.25, 51.0), g(0, 51.0)}},
        // Lake 9 whose second piece is missing.
        {9, kLago, {g(10, 45.0), g(10.5, 45.0), g(10.5, 45.5)}},
    };
    const std::vector<int> genitori = {-1, -1, -1, -1, -1, 0, 0, 5, -1, 0};
    const auto anelli = uniscipezzi(pezzi, genitori);
    ASSERT_EQ(anelli.size(), 4u);
    auto punti = [](const Specchio& s) {
        std::vector<std::pair<double, double>> out;
        for (const QPointF& p : s.anello) out.emplace_back(std::round(p.x() * 1e4) / 1e4, std::round(p.y() * 1e4) / 1e4);
        return out;
    };
    using V = std::vector<std::pair<double, double>>;
    EXPECT_EQ(anelli[0].id, 5);
    EXPECT_EQ(anelli[0].genitore, 0);
    EXPECT_EQ(punti(anelli[0]), (V{{8, 46.6}, {8.5, 46.6}, {8.5, 46.8}, {8, 46.8}, {7.5, 46.8}, {7.5, 46.6}, {8, 46.6}}));
    EXPECT_EQ(anelli[1].id, 6);
    EXPECT_EQ(punti(anelli[1]),
              (V{{0, 51.0}, {-0.5, 51.0}, {-0.5, 51.5}, {0, 51.5}, {0.25, 51.5}, {0.25, 51.0}, {0, 51.0}}));
    EXPECT_EQ(anelli[2].id, 7);
    EXPECT_EQ(anelli[2].livello, kIsolaNelLago);
    EXPECT_EQ(anelli[2].genitore, 5);
    EXPECT_EQ(punti(anelli[2]), (V{{7.9, 46.7}, {7.95, 46.7}, {7.95, 46.75}, {7.9, 46.7}}));
    EXPECT_EQ(anelli[3].id, 9);
    EXPECT_EQ(punti(anelli[3]), (V{{10, 45.0}, {10.5, 45.0}, {10.5, 45.5}}));
}

// ---- names of towns ---------------------------------------------------------------------

RegoleCitta regole()
{
    RegoleCitta r;
    r.quadro = QSizeF(400, 300);
    r.raggio = 1.8;
    r.raggio_maggiore = 2.2;
    r.distanza = 28;
    r.font = QFont(QStringLiteral("DejaVu Sans"));
    r.font.setPixelSize(11);
    r.font_maggiore = r.font;
    r.font_maggiore.setBold(true);
    r.font_maggiore.setPixelSize(12);
    return r;
}

// The heaviest town first; a name right of its dot where it has room, else on the left; a
// lighter town too near a heavier one left out; no name over another name, over a dot, over
// the grid's names, or off the picture.
TEST(GeneratoreCartine, NomiDelleCitta)
{
    const RegoleCitta r = regole();
    const std::vector<QRectF> griglia = {QRectF(2, 1, 30, 14), QRectF(202, 1, 30, 14)};
    const std::vector<CittaCandidata> candidate = {
        // Listed lightest first: the order of choice is by weight.
        {"Vicina", {105, 104}, 10, false},       // 6 pixels from Grande: left out
        {"Est", {140, 100}, 50, false},          // Grande's name would cover it: Grande writes left
        {"Grande", {100, 100}, 100, true},
        {"Angolo", {20, 20}, 40, false},         // its dot clear of the grid's name, its name under it
        {"Bordo", {399, 200}, 30, false},        // its dot too near the edge for a dot
        {"Margine", {385, 250}, 20, false},      // no room on the right: written on the left
    };
    const auto out = collocaCitta(candidate, griglia, r);
    std::vector<QString> nomi;
    for (const auto& c : out) nomi.push_back(c.nome);
    EXPECT_EQ(nomi, (std::vector<QString>{"Grande", "Est", "Angolo", "Margine"}));

    const QFontMetricsF fm(r.font);
    const QFontMetricsF fmg(r.font_maggiore);
    const double hg = fmg.ascent() + fmg.descent() + 2;
    const double wg = fmg.horizontalAdvance(QStringLiteral("Grande")) + 2;
    EXPECT_EQ(out[0].testo, QRectF(100 - 4.2 - wg, 100 - hg / 2, wg, hg));  // left of its dot
    EXPECT_TRUE(out[0].font.bold());
    const double h = fm.ascent() + fm.descent() + 2;
    EXPECT_EQ(out[1].testo, QRectF(143.8, 100 - h / 2, fm.horizontalAdvance(QStringLiteral("Est")) + 2, h));
    EXPECT_EQ(out[1].base, QPointF(144.8, 100 - h / 2 + 1 + fm.ascent()));
    EXPECT_LT(out[3].testo.right(), 385);

    const QRectF quadro(QPointF(0, 0), r.quadro);
    for (size_t i = 0; i < out.size(); ++i) {
        SCOPED_TRACE(out[i].nome.toStdString());
        EXPECT_TRUE(quadro.contains(out[i].testo));
        for (const QRectF& n : griglia) EXPECT_FALSE(n.intersects(out[i].testo));
        for (size_t k = 0; k < out.size(); ++k) {
            if (k == i) continue;
            const QRectF punto(out[k].punto - QPointF(out[k].raggio + 1, out[k].raggio + 1),
                               QSizeF(2 * out[k].raggio + 2, 2 * out[k].raggio + 2));
            EXPECT_FALSE(out[k].testo.intersects(out[i].testo)) << out[k].nome.toStdString();
            EXPECT_FALSE(punto.intersects(out[i].testo)) << out[k].nome.toStdString();
        }
    }
}

}  // namespace
}  // namespace velk::cartine
