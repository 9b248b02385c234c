/*
 * Keeps the 24 map labels and the call label as plain values, together with the rules each button,
 * bar and drop applies to them. Each bar setter clamps a value into its table's range, stores it
 * only when it differs, and then runs cambiata, which copies the value into every label that bar
 * governs. Reset commands set the labels directly and also set the matching bars. In the 24-label
 * array, 0-10 are the left column, 11 its heading, 12-22 the right column and 23 its heading.
 * Colour bars pass their value through colorePalette and coloreQt.
 */
#include "maps/etichette_mappa.h"

#include <algorithm>
#include <cmath>

#include "contest/vb.h"

namespace velk {

namespace {

// Button colours for a hidden label, for a shown label, and for every button after show-all or
// after hide-all.
const QColor kPulsanteNascosta(255, 128, 128);
const QColor kPulsanteMostrata(0, 255, 0);
const QColor kPulsanteTutte(0, 128, 0);
const QColor kPulsanteNessuna(255, 0, 0);
const QColor kBlu(0, 0, 255);
const QColor kVerdeChiaro(128, 255, 128);
const QColor kBianco(255, 255, 255);
const QColor kRosso(255, 0, 0);
const QColor kNero(0, 0, 0);
const QColor kCrema(255, 255, 192);

// The placeholder call of a label that nothing has written yet.
const QString kCallEsempio = QStringLiteral("HB9XXX");

// Index bounds within dx1: last left call label, left heading, first and last right call label,
// right heading.
constexpr int kUltimaSinistra = 10;
constexpr int kTestaSinistra = 11;
constexpr int kPrimaDestra = 12;
constexpr int kUltimaDestra = 22;
constexpr int kTestaDestra = 23;

// To the nearest integer, a half to the even one.
int arrotonda(double v)
{
    // std::nearbyint follows the current floating-point rounding mode; under the default mode 2.5
    // gives 2 and 3.5 gives 4.
    return int(std::nearbyint(v));
}

// A hidden call label (visibile keeps its default false) with the placeholder text, in Tahoma at
// 6.75 points, bold by the struct's default.
EtichettaMappa chiamata(double left, double top, const QColor& testo, const QColor& sfondo)
{
    EtichettaMappa e;
    e.testo = kCallEsempio;
    e.left = left;
    e.top = top;
    e.famiglia = QStringLiteral("Tahoma");
    e.punti = 6.75;
    e.colore_testo = testo;
    e.sfondo = sfondo;
    return e;
}

// A heading: a call label with its own text and family and the larger size of 8.25 points.
EtichettaMappa testata(const char* testo, const char* famiglia, double left, double top, const QColor& colore,
                       const QColor& sfondo)
{
    EtichettaMappa e = chiamata(left, top, colore, sfondo);
    e.testo = QLatin1String(testo);
    e.famiglia = QLatin1String(famiglia);
    e.punti = 8.25;
    return e;
}

}  // namespace

QPointF centroAlPuntatore(QPointF puntatore, QSizeF dimensione)
{
    // Subtracts half the size from the pointer: pointer (100, 50) and size (40, 16) give the
    // top-left corner (80, 42).
    return {puntatore.x() - dimensione.width() / 2, puntatore.y() - dimensione.height() / 2};
}

QString campoCallDx(const QString& riga)
{
    return Mid(riga, 9, 12);
}

QStringList callEsteriDistinti(const QStringList& righe)
{
    QStringList out;
    QString precedente;
    // primo keeps the first line whatever its prefix. After that, each 12-character prefix is
    // compared untrimmed with the previous line's prefix only, so "A", "B", "A" keeps all three.
    // Prefixes "AB" and "AB  " also differ, so both lines stay and both give "AB".
    bool primo = true;
    for (const QString& r : righe) {
        const QString call = Left(r, 12);
        if (!primo && call == precedente) continue;
        primo = false;
        precedente = call;
        out << call.trimmed();
    }
    return out;
}

// ---- the 24 labels ---------------------------------------------------------------------------

const std::array<Barra, EtichetteMappa::kNumeroBarre>& EtichetteMappa::barre()
{
    // Built once, on the first call. The rows must stay in BarraEtichette order because
    // barre()[barra] indexes them by the enum; each row is name, horizontal flag, minimum, maximum
    // and starting value.
    static const std::array<Barra, kNumeroBarre> b = {{
        {QStringLiteral("HScroll3"), true, 0, 820, 5},
        {QStringLiteral("HScroll1"), true, 0, 820, 735},
        {QStringLiteral("VScroll2"), false, 6, 36, 10},
        {QStringLiteral("VScrol_sfo_label_sx"), false, 0, 15, 7},
        {QStringLiteral("VScrol_sfo_label_dx"), false, 0, 15, 7},
        {QStringLiteral("VScrol_col_car_label_sx"), false, 0, 15, 0},
        {QStringLiteral("VScrol_col_car_label_dx"), false, 0, 15, 0},
    }};
    return b;
}

EtichetteMappa::EtichetteMappa(MappaDx finestra)
{
    const bool prima = finestra == MappaDx::Dx1;
    for (int k = 0; k <= kUltimaSinistra; ++k)
        dx1[k] = chiamata(5, 16.0 * k, kBlu, prima ? kVerdeChiaro : QColor(0, 255, 0));
    for (int k = 0; k <= kUltimaDestra - kPrimaDestra; ++k) {
        const int i = kPrimaDestra + k;
        double left;
        // Dx1 puts the right labels at 753, except 17 and 22 at 752, and starts them 4 pixels
        // lower; the other window uses 735, with 15 and 18-22 at 736. Example: Dx1, i = 17 is k =
        // 5, so left 752 and top 4 + 80 = 84.
        if (prima) left = (i == 17 || i == 22) ? 752 : 753;
        else left = (i == 15 || i >= 18) ? 736 : 735;
        dx1[i] = chiamata(left, (prima ? 4 : 0) + 16.0 * k, kBianco, kRosso);
    }
    if (prima) {
        dx1[kTestaSinistra] = testata("Call HB", "Verdana", 9, 563, QColor(255, 255, 0), QColor(0, 0, 192));
        dx1[kTestaDestra] = testata("Call Dx", "Tahoma", 730, 564, kNero, QColor(255, 255, 0));
    } else {
        dx1[kTestaSinistra] = testata("Call ita", "Tahoma", 5, 500, QColor(255, 255, 0), QColor(0, 0, 192));
        dx1[kTestaDestra] = testata("Call dx", "Tahoma", 736, 500, kNero, QColor(255, 255, 128));
    }
    // Buttons L21-L24 get an invalid QColor, which is the system button colour; the first twenty
    // start as hidden.
    for (int n = 0; n < 24; ++n) pulsanti[n] = n < 20 ? kPulsanteNascosta : QColor();
    // Bar values are stored without running cambiata, so the positions and sizes set above stay as
    // they are instead of taking the bars' starting values.
    for (int b = 0; b < kNumeroBarre; ++b) valori[b] = barre()[b].iniziale;
}

void EtichetteMappa::Command_Click(int n, const QString& campoDx)
{
    // n counts from 1, so button n drives dx1[n - 1]; values outside 1-24 do nothing.
    if (n < 1 || n > 24) return;
    EtichettaMappa& e = dx1[n - 1];
    // Toggles the label. Hiding writes campoDx into labels 1-20 by button number, while showing
    // writes it only into 1-9; the other labels keep their text.
    if (e.visibile) {
        e.visibile = false;
        pulsanti[n - 1] = kPulsanteNascosta;
        if (n <= 20) e.testo = campoDx;
    } else {
        e.visibile = true;
        pulsanti[n - 1] = kPulsanteMostrata;
        if (n <= 9) e.testo = campoDx;
    }
}

void EtichetteMappa::Visualizza_tutte_label_Click()
{
    for (EtichettaMappa& e : dx1) e.visibile = true;
    // fill also covers buttons 21-24, replacing their system colour.
    pulsanti.fill(kPulsanteTutte);
}

void EtichetteMappa::Nascondi_tutte_label_Click()
{
    for (EtichettaMappa& e : dx1) e.visibile = false;
    pulsanti.fill(kPulsanteNessuna);
}

void EtichetteMappa::Reset_label_SX_Click()
{
    // The heading (11) shares the column's left edge and size. Left and size are set directly
    // because impostaBarra runs cambiata only when the value changes.
    for (int i = 0; i <= kTestaSinistra; ++i) {
        dx1[i].left = 5;
        dx1[i].punti = 7;
    }
    impostaBarra(HScroll3, 5);
    // VScroll2 sizes all 24 labels, so when its value changes here the right column also becomes
    // size 7.
    impostaBarra(VScroll2, 7);
    for (int k = 0; k <= kUltimaSinistra; ++k) dx1[k].top = 16.0 * k;
    // The heading goes to 500 in either window, while the constructor put the Dx1 heading at 563.
    dx1[kTestaSinistra].top = 500;
}

void EtichetteMappa::Reset_label_DX_Click()
{
    for (int i = kPrimaDestra; i <= kTestaDestra; ++i) {
        dx1[i].left = 735;
        dx1[i].punti = 7;
    }
    impostaBarra(HScroll1, 735);
    impostaBarra(VScroll2, 7);
    // Tops restart at 0 in steps of 16, without the 4-pixel offset the constructor gives Dx1.
    for (int k = 0; k <= kUltimaDestra - kPrimaDestra; ++k) dx1[kPrimaDestra + k].top = 16.0 * k;
    dx1[kTestaDestra].top = 500;
}

void EtichetteMappa::resetta_sfondo_label_Click()
{
    // Sets the left column to blue on light green and the right column to white on red. The
    // headings keep their colours and only lose transparency, and the colour bar values stay as
    // they were.
    for (int i = 0; i <= kUltimaSinistra; ++i) {
        dx1[i].colore_testo = kBlu;
        dx1[i].sfondo = kVerdeChiaro;
        dx1[i].trasparente = false;
    }
    for (int i = kPrimaDestra; i <= kUltimaDestra; ++i) {
        dx1[i].colore_testo = kBianco;
        dx1[i].sfondo = kRosso;
        dx1[i].trasparente = false;
    }
    dx1[kTestaSinistra].trasparente = false;
    dx1[kTestaDestra].trasparente = false;
}

void EtichetteMappa::trasparente_SX_Click()
{
    // Only the left column changes: black text on a transparent background, with sfondo left
    // unchanged.
    for (int i = 0; i <= kUltimaSinistra; ++i) {
        dx1[i].colore_testo = kNero;
        dx1[i].trasparente = true;
    }
}

void EtichetteMappa::Trasparente_dx_Click()
{
    for (int i = kPrimaDestra; i <= kUltimaDestra; ++i) {
        dx1[i].colore_testo = kNero;
        dx1[i].trasparente = true;
    }
}

bool EtichetteMappa::impostaBarra(BarraEtichette barra, int valore)
{
    const Barra& b = barre()[barra];
    // Example: HScroll3 spans 0-820, so 900 is stored as 820 and 5 stays 5. An equal value returns
    // false and leaves the labels untouched.
    valore = std::clamp(valore, b.minimo, b.massimo);
    if (valori[barra] == valore) return false;
    valori[barra] = valore;
    cambiata(barra);
    return true;
}

void EtichetteMappa::cambiata(BarraEtichette barra)
{
    const int v = valori[barra];
    // The palette colour is worked out for every bar, though only the four colour bars use it.
    const QColor colore = coloreQt(colorePalette(v));
    switch (barra) {
    // Position bars move the column together with its heading (0-11 or 12-23); colour bars reach
    // only the call labels (0-10 or 12-22).
    case HScroll3:
        for (int i = 0; i <= kTestaSinistra; ++i) dx1[i].left = v;
        break;
    case HScroll1:
        for (int i = kPrimaDestra; i <= kTestaDestra; ++i) dx1[i].left = v;
        break;
    case VScroll2:
        for (EtichettaMappa& e : dx1) e.punti = v;
        break;
    case VScrol_sfo_label_sx:
        for (int i = 0; i <= kUltimaSinistra; ++i) dx1[i].sfondo = colore;
        break;
    case VScrol_sfo_label_dx:
        for (int i = kPrimaDestra; i <= kUltimaDestra; ++i) dx1[i].sfondo = colore;
        break;
    case VScrol_col_car_label_sx:
        for (int i = 0; i <= kUltimaSinistra; ++i) dx1[i].colore_testo = colore;
        break;
    case VScrol_col_car_label_dx:
        for (int i = kPrimaDestra; i <= kUltimaDestra; ++i) dx1[i].colore_testo = colore;
        break;
    // Not a bar; it is listed so the switch covers every enumerator.
    case kNumeroBarre:
        break;
    }
}

void EtichetteMappa::rilascia(int i, QPointF puntatore, QSizeF dimensione)
{
    // Out-of-range indices are ignored, and a drop also shows the label. The bars are not updated,
    // so HScroll3 and HScroll1 keep their values.
    if (i < 0 || i >= 24) return;
    const QPointF p = centroAlPuntatore(puntatore, dimensione);
    dx1[i].visibile = true;
    dx1[i].left = p.x();
    dx1[i].top = p.y();
}

void EtichetteMappa::scriviEsteri(const QStringList& calls)
{
    // Eleven calls on the left column, eleven on the right; the rest are not shown.
    const int n = std::min<int>(int(calls.size()), 22);
    // Call k goes to label k for k up to 10 and to label k + 1 after that, skipping heading 11:
    // call 11 lands on label 12 and call 21 on label 22. With fewer calls, the remaining labels
    // keep their text.
    for (int k = 0; k < n; ++k) dx1[k <= kUltimaSinistra ? k : k + 1].testo = calls[k];
    // Only the left column's colours are reset; the right column keeps whatever colours it had.
    for (int i = 0; i <= kUltimaSinistra; ++i) {
        dx1[i].colore_testo = kBianco;
        dx1[i].sfondo = kRosso;
    }
}

int EtichetteMappa::scriviPartecipanti(const QStringList& partecipanti, const QString& banda)
{
    int k = 0;
    // An empty band writes nothing and returns 0.
    if (banda.isEmpty()) return 0;
    for (const QString& riga : partecipanti) {
        // A line counts when the text from position 24 on contains banda anywhere as a substring.
        if (!Mid(riga, 24).contains(banda)) continue;
        dx1[k].testo = Left(riga, 12).trimmed();
        // k counts the written labels; after label 23 it reaches 24 and the loop stops, so at most
        // 24 are written and k is the count returned.
        if (++k > kTestaDestra) break;
    }
    return k;
}

// ---- the call label --------------------------------------------------------------------------

EtichettaCall::EtichettaCall(MappaDx finestra)
{
    // The table is per object, unlike the one for the 24 labels, because VScroll1's range and
    // start depend on the window: 0-661 starting at 480 on Dx1, and 0-500 starting at 448
    // otherwise.
    const bool prima = finestra == MappaDx::Dx1;
    barre_ = {{
        {QStringLiteral("HScroll2"), true, 0, 800, 200},
        {QStringLiteral("VScroll1"), false, 0, prima ? 661 : 500, prima ? 480 : 448},
        {QStringLiteral("VSscol_col_car_nomecall"), false, 0, 15, 10},
        {QStringLiteral("VScrol_dim_car_nomecall"), false, 6, 36, 10},
        {QStringLiteral("VScrol_sfo_nomecall"), false, 0, 15, 7},
    }};
    // Stored without cambiata, so the label's own left and top set below are not overwritten by
    // the bars' starting values.
    for (int b = 0; b < kNumeroBarre; ++b) valori[b] = barre_[b].iniziale;
    // The position that res_pos_label_Click restores, which differs from the label's starting
    // position.
    inizio_ = prima ? QPointF(376, 480) : QPointF(200, 448);
    etichetta.testo = kCallEsempio;
    etichetta.left = prima ? 338 : 382;
    etichetta.top = 480;
    etichetta.famiglia = QStringLiteral("Comic Sans MS");
    etichetta.punti = 14.25;
    etichetta.colore_testo = kBlu;
    etichetta.sfondo = kCrema;
    // The label starts hidden (visibile's default), so the button gets the hidden colour.
    sfondo_no_label = kPulsanteNascosta;
}

QString EtichettaCall::testoProposto(const QString& titoloContest, const QString& meseContest)
{
    // Example: title "ABCDEFG" and month "05" give "ABCDE  05".
    return Left(titoloContest, 5) + QStringLiteral("  ") + meseContest;
}

bool EtichettaCall::no_label_Click(int scrivi_etichette)
{
    // Showing returns true unless scrivi_etichette is 1; hiding always returns false.
    if (!etichetta.visibile) {
        etichetta.visibile = true;
        didascalia_no_label = QStringLiteral("SI label");
        sfondo_no_label = kVerdeChiaro;
        return scrivi_etichette != 1;
    }
    etichetta.visibile = false;
    didascalia_no_label = QStringLiteral("NO label");
    sfondo_no_label = kPulsanteNascosta;
    return false;
}

void EtichettaCall::scrivi_label(const std::optional<QString>& testo, int& scrivi_etichette)
{
    // The prompt offers "*" to leave: neither it nor Cancel writes the label.
    if (!testo || *testo == QLatin1String("*")) return;
    // The label is shown with the new text, then the bars take its rounded position. Example: left
    // 337.5 rounds to 338, and if HScroll2 was not already 338, cambiata moves the label to 338. A
    // position beyond the range is clamped, so the label jumps to the bar's end whenever the bar
    // value changes.
    etichetta.testo = *testo;
    etichetta.visibile = true;
    impostaBarra(HScroll2, arrotonda(etichetta.left));
    impostaBarra(VScroll1, arrotonda(etichetta.top));
    // Marks the label as written; from then on, no_label_Click returns false when showing it.
    scrivi_etichette = 1;
}

void EtichettaCall::res_pos_label_Click(int& scrivi_etichette)
{
    // Left and top are set directly because the bars move the label only when their values change.
    etichetta.left = inizio_.x();
    etichetta.top = inizio_.y();
    impostaBarra(HScroll2, int(inizio_.x()));
    impostaBarra(VScroll1, int(inizio_.y()));
    // Size and colours are set directly first. If the colour bar moves to 9 or the size bar to 14,
    // cambiata then overwrites them with the bar's result, which for the size is the same 14; the
    // background bar is not touched.
    etichetta.punti = 14;
    etichetta.colore_testo = kBlu;
    etichetta.sfondo = kCrema;
    impostaBarra(VSscol_col_car_nomecall, 9);
    impostaBarra(VScrol_dim_car_nomecall, 14);
    scrivi_etichette = 0;
}

void EtichettaCall::Reset_col_nomecall_Click()
{
    // The text colour comes only from the colour bar, and only when that bar's value changes; the
    // background bar is left alone while the background goes back to cream.
    impostaBarra(VSscol_col_car_nomecall, 9);
    impostaBarra(VScrol_dim_car_nomecall, 14);
    etichetta.sfondo = kCrema;
}

bool EtichettaCall::impostaBarra(BarraCall barra, int valore)
{
    const Barra& b = barre_[barra];
    // A position beyond the bar's range sets the bar to its nearest end.
    valore = std::clamp(valore, b.minimo, b.massimo);
    if (valori[barra] == valore) return false;
    valori[barra] = valore;
    cambiata(barra);
    return true;
}

void EtichettaCall::cambiata(BarraCall barra)
{
    // Left and top take the whole-number bar value, dropping any fraction left by a drop.
    const int v = valori[barra];
    switch (barra) {
    case HScroll2:
        etichetta.left = v;
        break;
    case VScroll1:
        etichetta.top = v;
        break;
    case VSscol_col_car_nomecall:
        etichetta.colore_testo = coloreQt(colorePalette(v));
        break;
    case VScrol_dim_car_nomecall:
        etichetta.punti = v;
        break;
    case VScrol_sfo_nomecall:
        etichetta.sfondo = coloreQt(colorePalette(v));
        break;
    case kNumeroBarre:
        break;
    }
}

void EtichettaCall::rilascia(QPointF puntatore, QSizeF dimensione)
{
    // Like the drop of the 24 labels, this shows the label without updating HScroll2 or VScroll1.
    const QPointF p = centroAlPuntatore(puntatore, dimensione);
    etichetta.visibile = true;
    etichetta.left = p.x();
    etichetta.top = p.y();
}

}  // namespace velk
