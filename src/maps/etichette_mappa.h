#pragma once
// The labels over the map of the two map windows, as plain data: the 24 labels `dx1` (two
// columns of eleven call labels, each with a heading below), the buttons "L 1" to "L24" that
// show and hide them, the group commands, the bars that place, size and colour them, and the
// call label `nome_call` with its own buttons and bars. A window shows this state on its
// widgets after each command; the rules are here.
//
// Positions are pixels of the canvas, fractions and negative values allowed. A bar's change
// rule runs only when its value changes, also when a command sets it.

#include <QColor>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "maps/stile_mappa.h"

namespace velk {

struct EtichettaMappa {
    QString testo;
    bool visibile = false;
    double left = 0;
    double top = 0;
    QString famiglia;
    bool grassetto = true;
    double punti = 6.75;
    QColor colore_testo;
    QColor sfondo;
    bool trasparente = false;
};

// Where a label dropped with the pointer at `puntatore` goes: centred on it.
QPointF centroAlPuntatore(QPointF puntatore, QSizeF dimensione);

// Characters 9 to 20 of a line of the DX list, as they stand (the DX call field).
QString campoCallDx(const QString& rigaListaDx);

// The calls of a foreign-calls file to show: the first 12 characters of each line, trimmed;
// a call that repeats the line before it is dropped.
QStringList callEsteriDistinti(const QStringList& righe);

// A scroll bar: its range and the value it has when the window opens.
struct Barra {
    QString nome;
    bool orizzontale;
    int minimo;
    int massimo;
    int iniziale;
};

// The 24 labels and their buttons and bars.
class EtichetteMappa {
public:
    enum BarraEtichette {
        HScroll3,  // left edge of labels 0-11
        HScroll1,  // left edge of labels 12-23
        VScroll2,  // font size of all 24
        VScrol_sfo_label_sx,
        VScrol_sfo_label_dx,
        VScrol_col_car_label_sx,
        VScrol_col_car_label_dx,
        kNumeroBarre
    };
    static const std::array<Barra, kNumeroBarre>& barre();

    explicit EtichetteMappa(MappaDx finestra);

    std::array<EtichettaMappa, 24> dx1;
    // The buttons "L 1" to "L24"; an invalid colour is the system button colour.
    std::array<QColor, 24> pulsanti;
    std::array<int, kNumeroBarre> valori{};

    // "L n" (n = 1 to 24), `campoDx` the DX call field of the DX list's current line.
    void Command_Click(int n, const QString& campoDx);
    void Visualizza_tutte_label_Click();
    void Nascondi_tutte_label_Click();
    void Reset_label_SX_Click();
    void Reset_label_DX_Click();
    void resetta_sfondo_label_Click();
    void trasparente_SX_Click();
    void Trasparente_dx_Click();
    // The bar takes `valore` (kept inside its range); its change rule runs when it changed.
    // Returns whether it changed.
    bool impostaBarra(BarraEtichette barra, int valore);
    // Label `i` dropped over the canvas with the pointer at `puntatore`.
    void rilascia(int i, QPointF puntatore, QSizeF dimensione);
    // "Esteri": the calls on labels 0-10, then 12-22 (the left heading skipped); labels 0-10
    // white on red whatever was written.
    void scriviEsteri(const QStringList& calls);
    // "part.": the participants whose band field (from character 24) holds `banda`, their
    // calls on labels 0 to 23 in order, headings included. Returns how many were written.
    int scriviPartecipanti(const QStringList& partecipanti, const QString& banda);

private:
    void cambiata(BarraEtichette barra);
};

// The call label `nome_call` and its buttons and bars.
class EtichettaCall {
public:
    enum BarraCall {
        HScroll2,  // Left
        VScroll1,  // Top
        VSscol_col_car_nomecall,
        VScrol_dim_car_nomecall,
        VScrol_sfo_nomecall,
        kNumeroBarre
    };
    const std::array<Barra, kNumeroBarre>& barre() const { return barre_; }

    explicit EtichettaCall(MappaDx finestra);

    EtichettaMappa etichetta;
    QString didascalia_no_label = QStringLiteral("No label");
    QColor sfondo_no_label;
    std::array<int, kNumeroBarre> valori{};

    // Shows or hides the label; true when the leader line is to be drawn now.
    bool no_label_Click(int scrivi_etichette);
    // "scrivi label" answered with `testo` (none: cancelled). Cancel and "*" leave the label
    // and `scrivi_etichette` as they are.
    void scrivi_label(const std::optional<QString>& testo, int& scrivi_etichette);
    void res_pos_label_Click(int& scrivi_etichette);
    void Reset_col_nomecall_Click();
    bool impostaBarra(BarraCall barra, int valore);
    void rilascia(QPointF puntatore, QSizeF dimensione);

    // The default text of the prompt of "scrivi label".
    static QString testoProposto(const QString& titoloContest, const QString& meseContest);

private:
    void cambiata(BarraCall barra);
    std::array<Barra, kNumeroBarre> barre_;
    QPointF inizio_;
};

}  // namespace velk
