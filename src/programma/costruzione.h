#pragma once
// What every window is built with: a control created, named and captioned in one call, and
// the colours of the program, defined once.

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

#include "platform/nomi.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace velk {

namespace colori {
inline const QColor kRosso{255, 0, 0};
inline const QColor kVerde{0, 255, 0};
inline const QColor kGiallo{255, 255, 0};
inline const QColor kBianco{255, 255, 255};
inline const QColor kVerdeScuro{0, 128, 0};
inline const QColor kRossoChiaro{255, 128, 128};
inline const QColor kAzzurroChiaro{128, 255, 255};
inline const QColor kVerdeChiaro{128, 255, 128};
inline const QColor kRosa{255, 192, 192};
inline const QColor kGrigioChiaro{224, 224, 224};
inline const QColor kArancione{255, 128, 0};
// The system's own colour: what a control has before the program paints it.
inline const QColor kDiSistema{};
}  // namespace colori

// A colour of the system's palette named by its index, as the running style paints its own
// controls: always a solid colour. 0 scroll bars, 2 the active title bar, 5 a window's
// background (the inside of text boxes and lists), 8 the text of windows, 15 the face of
// buttons (and every other index).
enum class ColoreSistema {
    BarreScorrimento = 0,
    TitoloAttivo = 2,
    SfondoFinestra = 5,
    TestoFinestra = 8,
    FacciaPulsante = 15,
};
QColor coloreDiSistema(int indice, const QPalette& palette);
QColor coloreDiSistema(ColoreSistema c);

// A control of type T, child of `genitore`, named `nome`, with `testo` as its caption or text
// when it has one.
template <typename T>
T* crea(QWidget* genitore, const QString& nome, const QString& testo = {})
{
    auto* w = new T(genitore);
    nomina(w, nome);
    if constexpr (requires { w->setText(testo); }) {
        if (!testo.isEmpty()) w->setText(testo);
    } else if constexpr (requires { w->setTitle(testo); }) {
        if (!testo.isEmpty()) w->setTitle(testo);
    }
    return w;
}

// The fixed-pitch font of the lists whose columns line up ("Courier New", drawn by the
// installed font with its metrics).
QFont caratterePassoFisso();

// Makes a box wide enough to show `campione` whole, the longest text it is meant to hold,
// in its own font; a narrower layout would cut what the user has to read.
void larghezzaPer(QWidget* casella, const QString& campione);

// The height of a multi-line box that shows `righe` lines of its font without scrolling.
int altezzaRighe(const QPlainTextEdit* t, int righe);

// A read-only box whose text, a list of any length, goes on over as many lines as it needs
// (at its blanks) in the width its layout gives it, rather than running off its right edge.
QLabel* casellaACapo(QWidget* genitore, const QString& nome, const QString& testo = {});

// Back and text colour of a control, as the user sees them and as tests read them. A colour
// is applied only when it changes (a reading paints the same boxes for every log).
void impostaSfondo(QWidget* w, const QColor& colore);
void impostaColoreTesto(QWidget* w, const QColor& colore);
// The back colour the program set, kDiSistema when none.
QColor sfondo(const QWidget* w);

// Puts `testo` into a box only when it differs: a box lays its text out again at every
// setText, and a reading fills some fifty boxes for every log of a month.
void impostaTesto(QLineEdit* casella, const QString& testo);

}  // namespace velk
