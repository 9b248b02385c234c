#include "maps/cartine.h"


// Resources of a static library are registered by hand, once, outside any namespace.
static void registraRisorseCartine()
{
    static const bool fatto = [] {
        Q_INIT_RESOURCE(cartine);
        return true;
    }();
    (void)fatto;
}

namespace velk {

namespace {

// Colours shared by several pictures.
constexpr QRgb kMare = 0xFFB9D9F2;
constexpr QRgb kMareScuro = 0xFF9CC6EA;
// Lakes a shade deeper than the sea: a station on a lake's shore (the middle of Zürich's
// square lies in its lake) is at home on land, not out at sea.
constexpr QRgb kLago = 0xFFA3CCEE;
constexpr QRgb kLagoScuro = 0xFF88B9E4;
constexpr QRgb kTerraVerde = 0xFFA3CB84;
constexpr QRgb kTerraChiara = 0xFFEFE8D2;
constexpr QRgb kConfini = 0xFF6A6A6A;
constexpr QRgb kGriglia = 0xFF7D8C99;
constexpr QRgb kCampiScuri = 0xFF2F3F4F;
constexpr QRgb kItalia = 0xFFEC8A3A;
constexpr QRgb kSvizzera = 0xFFE9786B;
constexpr QRgb kSvizzeraVerde = 0xFF6FB35A;
constexpr QRgb kCitta = 0xFF2B2B2B;
constexpr int kCodiceItalia = 380;
constexpr int kCodiceSvizzera = 756;

// Five soft colours for the countries of a political picture, no two neighbours alike.
const std::vector<QRgb> kPolitica = {0xFFF5E3A0, 0xFFF0B99C, 0xFFC6DE9C, 0xFFD0C3EB, 0xFFE4E4E4};

RigaCartina europa(Cartina id, const QString& file)
{
    // Europe by squares: longitude 0 at X 195 with 19.5 pixels per degree (a square of two
    // degrees is 39 wide), 40° N at Y 399 with 19 per degree; 10° W to 32° E, 34° N to 61° N.
    RigaCartina r{};
    r.id = id;
    r.file = file;
    r.larghezza = 820;
    r.altezza = 514;
    r.x_greenwich = 195;
    r.px_lon = 19.5;
    r.y_40nord = 399;
    r.px_lat = 19;
    r.mare = kMare;
    r.lago = kLago;
    r.confini = kConfini;
    r.griglia = Griglia::Quadrati;
    r.colore_griglia = kGriglia;
    return r;
}

std::vector<RigaCartina> costruisci()
{
    std::vector<RigaCartina> v;

    // The default picture: every square named, the land in green.
    RigaCartina d = europa(Cartina::EuropaDefault, QStringLiteral("europa_default.png"));
    d.terra = kTerraVerde;
    d.confini = 0xFF557A40;
    d.colore_campi = kCampiScuri;
    d.nomi_celle = true;
    v.push_back(d);

    // Map 1: political, Italy highlighted, the squares grid with the field edges in green.
    RigaCartina m1 = europa(Cartina::EuropaPolitica, QStringLiteral("europa_1.png"));
    m1.terra = kPolitica.front();
    m1.politica = kPolitica;
    m1.paese_evidenziato = kCodiceItalia;
    m1.evidenziato = kItalia;
    m1.colore_campi = 0xFF00A000;
    v.push_back(m1);

    // Map 2: every square named, the field edges in red.
    RigaCartina m2 = europa(Cartina::EuropaCampiRossi, QStringLiteral("europa_2.png"));
    m2.terra = kTerraChiara;
    m2.colore_campi = 0xFFD01010;
    m2.nomi_celle = true;
    v.push_back(m2);

    // Map 3: every square named, Italy highlighted.
    RigaCartina m3 = europa(Cartina::EuropaItalia, QStringLiteral("europa_3.png"));
    m3.mare = kMareScuro;
    m3.lago = kLagoScuro;
    m3.terra = 0xFFE3E3D8;
    m3.paese_evidenziato = kCodiceItalia;
    m3.evidenziato = 0xFF8CC878;
    m3.colore_campi = 0xFF1A3FA0;
    m3.nomi_celle = true;
    v.push_back(m3);

    // Statistics Map 4: the squares JN11 to JO70, 120 x 60 each (60 pixels per degree both
    // ways), Switzerland highlighted; the Alps' major rivers and largest towns.
    RigaCartina s4{};
    s4.id = Cartina::SvizzeraQuadrati;
    s4.file = QStringLiteral("svizzera_quadrati.png");
    s4.larghezza = 820;
    s4.altezza = 611;
    s4.x_greenwich = -120;
    s4.px_lon = 60;
    s4.y_40nord = 660;
    s4.px_lat = 60;
    s4.mare = kMare;
    s4.lago = kLago;
    s4.terra = kTerraChiara;
    s4.confini = kConfini;
    s4.paese_evidenziato = kCodiceSvizzera;
    s4.evidenziato = kSvizzera;
    s4.griglia = Griglia::Quadrati;
    s4.colore_griglia = kGriglia;
    s4.colore_campi = kCampiScuri;
    s4.nomi_celle = true;
    s4.fiumi = 2;
    s4.citta = kCitta;
    v.push_back(s4);

    // Europe and the Mediterranean by fields of 210 x 105 (10.5 pixels per degree).
    RigaCartina c5{};
    c5.id = Cartina::EuropaCampi;
    c5.file = QStringLiteral("europa_campi.png");
    c5.larghezza = 820;
    c5.altezza = 513;
    c5.x_greenwich = 211;
    c5.px_lon = 10.5;
    c5.y_40nord = 316;
    c5.px_lat = 10.5;
    c5.mare = kMare;
    c5.lago = kLago;
    c5.terra = kPolitica.front();
    c5.politica = kPolitica;
    c5.confini = kConfini;
    c5.griglia = Griglia::Campi;
    c5.colore_griglia = 0xFFB03030;
    c5.nomi_celle = true;
    v.push_back(c5);

    // Italy and its neighbours by squares of 70 x 35, with the call prefixes.
    RigaCartina i6{};
    i6.id = Cartina::ItaliaPrefissi;
    i6.file = QStringLiteral("italia_prefissi.png");
    i6.larghezza = 820;
    i6.altezza = 524;
    i6.x_greenwich = 0;
    i6.px_lon = 35;
    i6.y_40nord = 385;
    i6.px_lat = 35;
    i6.mare = kMare;
    i6.lago = kLago;
    i6.terra = kPolitica.front();
    i6.politica = kPolitica;
    i6.confini = kConfini;
    i6.paese_evidenziato = kCodiceItalia;
    i6.evidenziato = kItalia;
    i6.griglia = Griglia::Quadrati;
    i6.colore_griglia = kGriglia;
    i6.colore_campi = kCampiScuri;
    i6.prefissi = true;
    v.push_back(i6);

    // Statistics Map 7: fields IP to LM of 200 x 110, with their squares of 20 x 11.
    RigaCartina s7{};
    s7.id = Cartina::EuropaCampiQuadrati;
    s7.file = QStringLiteral("europa_campi_quadrati.png");
    s7.larghezza = 762;
    s7.altezza = 495;
    s7.x_greenwich = 260;
    s7.px_lon = 10;
    s7.y_40nord = 352;
    s7.px_lat = 11;
    s7.mare = kMare;
    s7.lago = kLago;
    s7.terra = kTerraVerde;
    s7.confini = 0xFF557A40;
    s7.griglia = Griglia::Quadrati;
    s7.colore_griglia = 0xFF93A6B5;
    s7.colore_campi = kCampiScuri;
    s7.nomi_campi = true;
    v.push_back(s7);

    // The world by fields of 71 x 35 (3.55 and 3.5 pixels per degree), with prefixes.
    RigaCartina w{};
    w.id = Cartina::Mondo;
    w.file = QStringLiteral("mondo.png");
    w.larghezza = 819;
    w.altezza = 526;
    w.x_greenwich = 426;
    w.px_lon = 3.55;
    w.y_40nord = 140;
    w.px_lat = 3.5;
    w.mare = kMare;
    w.lago = kLago;
    w.terra = kPolitica.front();
    w.politica = kPolitica;
    w.confini = 0xFF8A8A8A;
    w.griglia = Griglia::Campi;
    w.colore_griglia = kGriglia;
    w.prefissi = true;
    v.push_back(w);

    // Northern Italy by squares of 213 x 150 (106.5 and 150 pixels per degree), with rivers
    // and towns.
    RigaCartina n{};
    n.id = Cartina::ItaliaNord;
    n.file = QStringLiteral("italia_nord.png");
    n.larghezza = 820;
    n.altezza = 519;
    n.x_greenwich = -677;
    n.px_lon = 106.5;
    n.y_40nord = 1041;
    n.px_lat = 150;
    n.mare = kMare;
    n.lago = kLago;
    n.terra = 0xFFDCE6C0;
    n.confini = kConfini;
    n.paese_evidenziato = kCodiceItalia;
    n.evidenziato = 0xFFB5D98E;
    n.griglia = Griglia::Quadrati;
    n.colore_griglia = kCampiScuri;
    n.colore_campi = kCampiScuri;
    n.nomi_celle = true;
    n.fiumi = 3;
    n.citta = kCitta;
    v.push_back(n);

    // Central and south-western Europe by squares of 58 x 29, with prefixes.
    RigaCartina o{};
    o.id = Cartina::EuropaOvest;
    o.file = QStringLiteral("europa_ovest.png");
    o.larghezza = 820;
    o.altezza = 514;
    o.x_greenwich = 116;
    o.px_lon = 29;
    o.y_40nord = 377;
    o.px_lat = 29;
    o.mare = kMare;
    o.lago = kLago;
    o.terra = kPolitica.front();
    o.politica = kPolitica;
    o.confini = kConfini;
    o.griglia = Griglia::Quadrati;
    o.colore_griglia = kGriglia;
    o.colore_campi = kCampiScuri;
    o.prefissi = true;
    v.push_back(o);

    // The Swiss road map: squares of 363 x 265 (181.5 and 265 pixels per degree), with the
    // rivers down to the minor ones and the towns.
    RigaCartina sr{};
    sr.id = Cartina::SvizzeraStradale;
    sr.file = QStringLiteral("svizzera_stradale.png");
    sr.larghezza = 850;
    sr.altezza = 675;
    sr.x_greenwich = -1074;
    sr.px_lon = 181.5;
    sr.y_40nord = 2122;
    sr.px_lat = 265;
    sr.mare = kMare;
    sr.lago = kLago;
    sr.terra = kTerraChiara;
    sr.confini = 0xFF505050;
    sr.paese_evidenziato = kCodiceSvizzera;
    sr.evidenziato = 0xFFF7D9B5;
    sr.contorno_evidenziato = 0xFFC03020;
    sr.griglia = Griglia::Quadrati;
    sr.colore_griglia = kGriglia;
    sr.colore_campi = kGriglia;
    sr.nomi_celle = true;
    sr.fiumi = 4;
    sr.citta = kCitta;
    v.push_back(sr);

    // The Swiss relief map: squares of 354 x 258, with rivers and towns.
    RigaCartina sv{};
    sv.id = Cartina::SvizzeraRilievo;
    sv.file = QStringLiteral("svizzera_rilievo.png");
    sv.larghezza = 843;
    sv.altezza = 539;
    sv.x_greenwich = -1052;
    sv.px_lon = 177;
    sv.y_40nord = 2027;
    sv.px_lat = 258;
    sv.mare = kMare;
    sv.lago = kLago;
    sv.terra = 0xFFE6E2C8;
    sv.confini = kConfini;
    sv.paese_evidenziato = kCodiceSvizzera;
    sv.evidenziato = kSvizzeraVerde;
    sv.griglia = Griglia::Nessuna;
    sv.fiumi = 3;
    sv.citta = kCitta;
    v.push_back(sv);

    // Switzerland: squares of 244 x 181, the country in green, with rivers and towns.
    RigaCartina s8{};
    s8.id = Cartina::Svizzera;
    s8.file = QStringLiteral("svizzera.png");
    s8.larghezza = 982;
    s8.altezza = 655;
    s8.x_greenwich = -494;
    s8.px_lon = 122;
    s8.y_40nord = 1546;
    s8.px_lat = 181;
    s8.mare = kMare;
    s8.lago = kLago;
    s8.terra = 0xFFEDE9D9;
    s8.confini = kConfini;
    s8.paese_evidenziato = kCodiceSvizzera;
    s8.evidenziato = kSvizzeraVerde;
    s8.contorno_evidenziato = 0xFF2E6B22;
    s8.griglia = Griglia::Nessuna;
    s8.fiumi = 3;
    s8.citta = kCitta;
    v.push_back(s8);

    // Central Europe, political, squares of 76 x 54.2 with the field edges; the home
    // country outlined in white and marked "HB".
    RigaCartina c9{};
    c9.id = Cartina::EuropaCentrale;
    c9.file = QStringLiteral("europa_centrale.png");
    c9.larghezza = 829;
    c9.altezza = 561;
    c9.x_greenwich = 0;
    c9.px_lon = 38;
    c9.y_40nord = 598;
    c9.px_lat = 54.2;
    c9.mare = kMare;
    c9.lago = kLago;
    c9.terra = kPolitica.front();
    c9.politica = kPolitica;
    c9.confini = kConfini;
    c9.paese_evidenziato = kCodiceSvizzera;
    c9.evidenziato = kSvizzera;
    c9.contorno_evidenziato = 0xFFFFFFFF;
    c9.griglia = Griglia::Quadrati;
    c9.colore_griglia = kGriglia;
    c9.colore_campi = kCampiScuri;
    c9.marca = QStringLiteral("HB");
    v.push_back(c9);

    // Map 1 of the statistics window: the political Map 1 with every square named.
    RigaCartina n1 = m1;
    n1.id = Cartina::EuropaPoliticaNomi;
    n1.file = QStringLiteral("europa_1_nomi.png");
    n1.nomi_celle = true;
    v.push_back(n1);

    return v;
}

}  // namespace

const std::vector<RigaCartina>& righeCartine()
{
    static const std::vector<RigaCartina> righe = costruisci();
    return righe;
}

const RigaCartina& rigaCartina(Cartina c)
{
    const auto& righe = righeCartine();
    return righe[static_cast<size_t>(c)];
}

QImage immagineCartina(Cartina c)
{
    // Decoded once: a map choice puts the same picture back many times in a session.
    static std::vector<QImage> decodificate(righeCartine().size());
    QImage& im = decodificate[static_cast<size_t>(c)];
    if (im.isNull()) {
        registraRisorseCartine();
        im = QImage(QStringLiteral(":/cartine/") + rigaCartina(c).file).convertToFormat(QImage::Format_RGB32);
    }
    return im;
}

}  // namespace velk
