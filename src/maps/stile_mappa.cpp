/*
 * Defines the style buttons of the map windows and how a choice of them becomes drawing settings.
 * gruppiStile lists each group's buttons with the value each one gives, and SceltaStile keeps the
 * chosen button of each group as an index into that list. leggi_opzioni_disegno turns those
 * indices into StileDisegnoMappa fields, while applicaPreset sets a whole choice from a named row
 * of presetStile by button name. The DX functions and no_line set the canvas DrawWidth and
 * FillColor and the window's DX state, returning the caption to show. Colours are 0x00BBGGRR, as
 * coloreQt reads them.
 */
#include "maps/stile_mappa.h"

#include <algorithm>

#include "maps/disegno.h"
#include "maps/griglie.h"

namespace velk {

namespace {

// Low byte red, middle green, high blue, so 0xFF0000 is blue and 0xFF is red.
constexpr quint32 kBlu = 0xFF0000;
constexpr quint32 kRosso = 0xFF;
constexpr quint32 kNero = 0;
constexpr quint32 kGiallo = 0xFFFF;
constexpr quint32 kVerdeVivo = 0xFF00;
constexpr quint32 kVerde = 0xC000;
constexpr quint32 kViola = 0xFF00FF;

// Colour buttons of a group by their suffix.
VoceStile colore(const QString& prefisso, const char* suffisso, quint32 valore)
{
    return {prefisso + QLatin1String(suffisso), valore};
}

// Button n gives value n: misure("Opt_DCP", 2, 5) makes Opt_DCP2 to Opt_DCP5 with values 2 to 5.
// It is empty when `da` exceeds `a`.
std::vector<VoceStile> misure(const QString& prefisso, int da, int a)
{
    std::vector<VoceStile> v;
    for (int n = da; n <= a; ++n) v.push_back({prefisso + QString::number(n), quint32(n)});
    return v;
}

std::vector<VoceStile> colori(const char* prefisso, std::initializer_list<std::pair<const char*, quint32>> voci)
{
    std::vector<VoceStile> v;
    for (const auto& [s, c] : voci) v.push_back(colore(QLatin1String(prefisso), s, c));
    return v;
}

}  // namespace

// Out-of-range numbers are clamped, so -3 gives black and 20 gives white. The bits pick the
// channels at 128 below 8 and at 255 from 8 up: 9 gives 0xFF0000 and 4 gives 0x80. Numbers 7 and 8
// are special-cased because the bit rule would give 0x808080 and 0.
quint32 colorePalette(int n)
{
    n = std::clamp(n, 0, 15);
    if (n == 0) return 0;
    if (n == 7) return 0xC0C0C0;
    if (n == 8) return 0x808080;
    if (n == 15) return 0xFFFFFF;
    const quint32 i = n < 8 ? 128 : 255;
    // Bit 0 blue, bit 1 green, bit 2 red.
    return ((n & 1) ? i << 16 : 0) | ((n & 2) ? i << 8 : 0) | ((n & 4) ? i : 0);
}

// The top byte is ignored, and the colour is always opaque.
QColor coloreQt(quint32 c)
{
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

// Entries are read by GruppoStile value, so their order must follow that enum, as presetStile's
// columns do. The last number is the index of the button chosen at start: 3 in Frame1 is
// "Col_PP_gia", and 1 in Frame_dimCP is Opt_DCP3, radius 3.
const std::array<DescrizioneGruppoStile, kNumeroGruppiStile>& gruppiStile()
{
    // The violet buttons draw in their swatch's colour.
    static const std::array<DescrizioneGruppoStile, kNumeroGruppiStile> g = {{
        {QStringLiteral("Frame1"), QStringLiteral("Colore Pallino di Partenza"), true,
         colori("Col_PP_", {{"blu", kBlu}, {"red", kRosso}, {"ner", kNero}, {"gia", kGiallo}, {"ve2", kVerdeVivo},
                            {"bia", kColoreFacciaPulsante}, {"mar", 0xC0}, {"vio", kViola}}),
         3},
        {QStringLiteral("Frame_dimCP"), QStringLiteral("Dia cerchio Partenza"), false, misure(QStringLiteral("Opt_DCP"), 2, 5), 1},
        {QStringLiteral("Frame_Spes_Linea"), QStringLiteral("Spess. linea cerchio arrivo"), false,
         misure(QStringLiteral("Opt_SC"), 1, 3), 0},
        {QStringLiteral("Frame_dimC"), QStringLiteral("Dia cerchio Arrivo"), false, misure(QStringLiteral("Opt_DC"), 1, 5), 1},
        {QStringLiteral("Frame_dimL"), QStringLiteral("Spessore Linea"), false, misure(QStringLiteral("Opt_DL"), 1, 3), 0},
        {QStringLiteral("Frame_cerchio"), QStringLiteral("Colore Cerchio partenza e arrivo"), true,
         colori("Opt_C_", {{"blu", kBlu}, {"red", kRosso}, {"ner", kNero}, {"gia", kGiallo}, {"ve2", kVerdeVivo},
                           {"ver", kVerde}, {"vio", kViola}, {"bia", kColoreFacciaPulsante}}),
         2},
        {QStringLiteral("Frame_pallino"), QStringLiteral("Pallino del corrispondente"), true,
         colori("Opt_P_", {{"blu", kBlu}, {"red", kRosso}, {"ner", kNero}, {"gia", kGiallo}, {"ve2", kVerdeVivo},
                           {"ver", kVerde}, {"vio", kViola}, {"bia", kColoreFacciaPulsante}}),
         4},
        {QStringLiteral("Frame_linee"), QStringLiteral("Linee"), true,
         colori("Opt_L_", {{"blu", kBlu}, {"red", kRosso}, {"ner", kNero}, {"gia", kGiallo}, {"ve2", kVerdeVivo},
                           {"ver", kVerde}, {"bia", kColoreFacciaPulsante}, {"mar", 0x80}}),
         0},
    }};
    return g;
}

// A position in this array is what SceltaStile::coppia and OpzioniPanoramica::coppia hold.
const std::array<CoppiaAltri, 7>& coppieAltri()
{
    static const std::array<CoppiaAltri, 7> c = {{
        {QStringLiteral("opt_nermag"), QString(), kNero, kViola},
        {QStringLiteral("Opt_bluver"), QString(), kBlu, kVerdeVivo},
        {QStringLiteral("Opt_nerros"), QString(), kNero, kRosso},
        {QStringLiteral("Opt_rosgia"), QString(), kRosso, kGiallo},
        {QStringLiteral("Opt_nergia"), QStringLiteral("Option13"), kNero, kGiallo},
        {QStringLiteral("Opt_rosner"), QStringLiteral("Option14"), kRosso, kNero},
        {QStringLiteral("Opt_rst"), QStringLiteral("rs"), kNero, kVerdeVivo},
    }};
    return c;
}

SceltaStile SceltaStile::iniziale()
{
    SceltaStile s;
    for (int g = 0; g < kNumeroGruppiStile; ++g) s.voce[g] = gruppiStile()[g].iniziale;
    return s;
}

// The first button of that name wins, and an unknown name gives -1, which leggi_opzioni_disegno
// skips.
int SceltaStile::indice(GruppoStile gruppo, const QString& nome)
{
    const auto& voci = gruppiStile()[gruppo].voci;
    for (size_t i = 0; i < voci.size(); ++i)
        if (voci[i].nome == nome) return int(i);
    return -1;
}

// A field is written only when its group's index is in range, so -1 or a stale index keeps what
// `stile` already held. `pieno` 1 gives fill style 0 and 0 gives 1; any other value keeps the fill
// style.
void leggi_opzioni_disegno(const SceltaStile& scelta, StileDisegnoMappa& stile)
{
    const auto valore = [&](GruppoStile g) -> std::optional<quint32> {
        const int i = scelta.voce[g];
        const auto& voci = gruppiStile()[g].voci;
        if (i < 0 || i >= int(voci.size())) return std::nullopt;
        return voci[size_t(i)].valore;
    };
    if (auto v = valore(kPallinoPartenza)) stile.colore_pallino_partenza = *v;
    if (auto v = valore(kColoreLinea)) stile.colore_linea = *v;
    if (auto v = valore(kPallinoCorrispondente)) stile.colore_pallino_corrispondente = *v;
    if (auto v = valore(kColoreCerchio)) stile.colore_cerchio = *v;
    if (auto v = valore(kSpessoreLinea)) stile.spessore_linea = int(*v);
    if (auto v = valore(kRaggioArrivo)) stile.raggio_cerchio_arrivo = int(*v);
    if (auto v = valore(kSpessoreCerchioArrivo)) stile.spessore_cerchio_arrivo = int(*v);
    if (auto v = valore(kRaggioPartenza)) stile.raggio_cerchio_partenza = int(*v);
    if (scelta.pieno == 1) stile.stile_riempimento = 0;
    else if (scelta.pieno == 0) stile.stile_riempimento = 1;
}

// A null name or a 0 leaves that group's entry empty, and applicaPreset then keeps the current
// button. "combi2" is empty in every column, so applying it changes nothing.
const std::vector<PresetStile>& presetStile()
{
    // Columns in the order of GruppoStile: starting point, its radius, end outline width,
    // end radius, line width, circle colour, dot colour, line colour.
    const auto riga = [](const char* nome, const char* didascalia, const char* pp, int rp, int sc, int dc, int dl,
                         const char* c, const char* p, const char* l, const char* coppia) {
        PresetStile r;
        r.nome = QLatin1String(nome);
        r.didascalia = QLatin1String(didascalia);
        if (pp) r.voci[kPallinoPartenza] = QStringLiteral("Col_PP_") + QLatin1String(pp);
        if (rp) r.voci[kRaggioPartenza] = QStringLiteral("Opt_DCP") + QString::number(rp);
        if (sc) r.voci[kSpessoreCerchioArrivo] = QStringLiteral("Opt_SC") + QString::number(sc);
        if (dc) r.voci[kRaggioArrivo] = QStringLiteral("Opt_DC") + QString::number(dc);
        if (dl) r.voci[kSpessoreLinea] = QStringLiteral("Opt_DL") + QString::number(dl);
        if (c) r.voci[kColoreCerchio] = QStringLiteral("Opt_C_") + QLatin1String(c);
        if (p) r.voci[kPallinoCorrispondente] = QStringLiteral("Opt_P_") + QLatin1String(p);
        if (l) r.voci[kColoreLinea] = QStringLiteral("Opt_L_") + QLatin1String(l);
        if (coppia) r.coppia = QLatin1String(coppia);
        return r;
    };
    static const std::vector<PresetStile> p = {
        riga("Combi_default", "map Default", "ve2", 4, 1, 2, 1, "ner", "gia", "blu", "Opt_nerros"),
        riga("combi1", "map 1", nullptr, 4, 1, 3, 1, "ner", "gia", "ner", "Opt_nerros"),
        riga("combi1_opz2", "opz 2", "gia", 5, 1, 3, 1, "ner", "ver", "ner", "Opt_nerros"),
        // "map 2" has no combination of its own.
        riga("combi2", "map 2", nullptr, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr),
        riga("combi3", "map 3", "gia", 5, 1, 2, 1, "red", "ner", "ner", nullptr),
        riga("combi4", "map 4", "gia", 5, 1, 5, 1, "ner", "ver", "ner", "Opt_nerros"),
        riga("combi5", "big line", "gia", 4, 1, 3, 2, "ner", "ver", "blu", "Opt_nerros"),
        riga("combi6", "map 6", "gia", 3, 2, 3, 1, "ner", "gia", "blu", nullptr),
        riga("combi7", "Big", "gia", 4, 1, 4, 1, "ner", "ve2", "ner", "Opt_bluver"),
        riga("Reset_color_line", "Reset Col", "gia", 3, 1, 2, 1, "red", "gia", "blu", nullptr),
    };
    return p;
}

// An unknown preset name changes nothing. A button name not found stores -1 in its group, which
// leggi_opzioni_disegno then ignores. The pair changes only when the preset names one found in
// coppieAltri.
void applicaPreset(const QString& nome, MappaDx finestra, SceltaStile& scelta)
{
    for (const PresetStile& p : presetStile()) {
        if (p.nome != nome) continue;
        for (int g = 0; g < kNumeroGruppiStile; ++g) {
            QString voce = p.voci[g];
            // On the first window, "combi5" takes end radius Opt_DC4 instead of its row's Opt_DC3.
            if (g == kRaggioArrivo && nome == QLatin1String("combi5") && finestra == MappaDx::Dx1)
                voce = QStringLiteral("Opt_DC4");
            if (!voce.isEmpty()) scelta.voce[g] = SceltaStile::indice(GruppoStile(g), voce);
        }
        if (!p.coppia.isEmpty())
            for (size_t i = 0; i < coppieAltri().size(); ++i)
                if (coppieAltri()[i].nome == p.coppia) scelta.coppia = int(i);
        return;
    }
}

// Only the circle colour depends on the window: red on the first, blue on the second.
void caricaStileDx(MappaDx finestra, Disegno& tela, StatoFinestraMappa& stato)
{
    tela.DrawWidth = 1;
    tela.FillColor = kGiallo;
    stato.colore_linea_dx = kBlu;
    stato.colore_cerchio_dx = finestra == MappaDx::Dx1 ? kRosso : kBlu;
    stato.raggio_cerchio_dx = 2;
}

// Width 2 is set before the caption is made, so the caption is always "2". Green here is 0x8000,
// not kVerde.
QString DX_colore(ColoreDx colore, MappaDx finestra, Disegno& tela, StatoFinestraMappa& stato)
{
    tela.DrawWidth = 2;
    tela.FillColor = finestra == MappaDx::Dx1 ? kVerdeVivo : kGiallo;
    stato.colore_linea_dx = colore == ColoreDx::Nero ? kNero : colore == ColoreDx::Verde ? 0x8000 : kRosso;
    stato.colore_cerchio_dx = kBlu;
    stato.raggio_cerchio_dx = 5;
    return QString::number(tela.DrawWidth);
}

// Toggles between width 1 and width 2. Any other width leaves canvas and state alone and gives no
// caption. The width-1 setup uses a red circle like caricaStileDx on the first window, while
// reset_dx uses blue.
std::optional<QString> DX_lin(Disegno& tela, StatoFinestraMappa& stato)
{
    if (tela.DrawWidth == 2) {
        tela.DrawWidth = 1;
        tela.FillColor = kGiallo;
        stato.colore_linea_dx = kBlu;
        stato.colore_cerchio_dx = kRosso;
        stato.raggio_cerchio_dx = 2;
    } else if (tela.DrawWidth == 1) {
        tela.DrawWidth = 2;
        tela.FillColor = kVerdeVivo;
        stato.colore_linea_dx = kRosso;
        stato.colore_cerchio_dx = kBlu;
        stato.raggio_cerchio_dx = 3;
    } else {
        return std::nullopt;
    }
    return QString::number(tela.DrawWidth);
}

// Ticked on the first window gives no caption and touches nothing. Ticked on the second keeps the
// current width and shows it. Unticked, the width drops to 1 and the caption is "1".
std::optional<QString> check_DXonly(bool spuntato, MappaDx finestra, Disegno& tela)
{
    if (spuntato && finestra == MappaDx::Dx1) return std::nullopt;
    if (!spuntato) tela.DrawWidth = 1;
    return QString::number(tela.DrawWidth);
}

QString reset_dx(MappaDx finestra, Disegno& tela, StatoFinestraMappa& stato)
{
    tela.DrawWidth = 1;
    tela.FillColor = kGiallo;
    stato.colore_linea_dx = kBlu;
    stato.colore_cerchio_dx = kBlu;
    stato.raggio_cerchio_dx = 2;
    return finestra == MappaDx::Dx2 ? QStringLiteral("dx = 1") : QString::number(tela.DrawWidth);
}

// Only the captions "NO line" and "SI line" toggle; any other caption returns false with nothing
// changed. The new "SI line" state draws label lines on a light green ground, and "NO line" on a
// light red one.
bool no_line(QString& didascalia, QColor& sfondo, int& traccia_linea_etichetta)
{
    if (didascalia == QLatin1String("NO line")) {
        didascalia = QStringLiteral("SI line");
        traccia_linea_etichetta = 1;
        sfondo = coloreQt(0x80FF80);
        return true;
    }
    if (didascalia == QLatin1String("SI line")) {
        didascalia = QStringLiteral("NO line");
        traccia_linea_etichetta = 0;
        sfondo = coloreQt(0x8080FF);
        return true;
    }
    return false;
}

// Outside Maps 1-3 nothing is drawn: the second window drops the width to 1 for good, and the
// first keeps it. On Maps 1-3 the boundaries are drawn at width 1, and the saved width is put back
// so later drawings keep the user's width.
bool linee_campi(int mappa, MappaDx finestra, Disegno& tela)
{
    const bool europa = mappa >= 1 && mappa <= 3;
    if (!europa) {
        if (finestra == MappaDx::Dx2) tela.DrawWidth = 1;
        return false;
    }
    const int spessore = tela.DrawWidth;
    tela.DrawWidth = 1;
    confini_campi_europa(tela, kBlu);
    tela.DrawWidth = spessore;
    return true;
}

}  // namespace velk
