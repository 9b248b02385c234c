#include "programma/costruzione.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>

#include <QApplication>
#include <QPalette>
#include <QVariant>

namespace velk {

namespace {

const char* const kSfondo = "velkSfondo";
const char* const kTesto = "velkTesto";
// Whether the control filled its background before the program first coloured it.
const char* const kRiempimentoProprio = "velkRiempimentoProprio";

bool stessoColore(const QWidget* w, const char* proprieta, const QColor& c)
{
    const QVariant v = w->property(proprieta);
    return v.isValid() ? v.value<QColor>() == c : !c.isValid();
}

void applicaColori(QWidget* w)
{
    // Through the palette, not a style sheet: the reading paints dozens of boxes for every
    // log of a month, and a style sheet polishes the widget anew at each change.
    if (!w->property(kRiempimentoProprio).isValid()) w->setProperty(kRiempimentoProprio, w->autoFillBackground());
    const QColor s = w->property(kSfondo).value<QColor>();
    const QColor t = w->property(kTesto).value<QColor>();
    QPalette p = QApplication::palette(w);
    // A plain container (a frame holding other controls) takes the colour as its own
    // background only: the boxes and buttons inside keep theirs, as under a frame's back
    // colour they did.
    const bool contenitore = w->metaObject() == &QWidget::staticMetaObject;
    if (s.isValid()) {
        for (QPalette::ColorRole r : {QPalette::Base, QPalette::Button, QPalette::Window})
            if (!contenitore || r == QPalette::Window) p.setColor(r, s);
    }
    if (t.isValid()) {
        for (QPalette::ColorRole r : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
            if (!contenitore || r == QPalette::WindowText) p.setColor(r, t);
    }
    w->setPalette(p);
    // A label or a frame shows its back colour only when it fills its background. Given the
    // system's own colour back, a control that filled its background goes on filling it:
    // one that stands over others (a frame over the map pane) must not turn see-through.
    w->setAutoFillBackground(s.isValid() || w->property(kRiempimentoProprio).toBool());
}

}  // namespace

void impostaSfondo(QWidget* w, const QColor& colore)
{
    if (stessoColore(w, kSfondo, colore)) return;
    w->setProperty(kSfondo, colore);
    applicaColori(w);
}

void impostaColoreTesto(QWidget* w, const QColor& colore)
{
    if (stessoColore(w, kTesto, colore)) return;
    w->setProperty(kTesto, colore);
    applicaColori(w);
}

void impostaTesto(QLineEdit* casella, const QString& testo)
{
    if (casella->text() != testo) casella->setText(testo);
}

QFont caratterePassoFisso()
{
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::TypeWriter);
    return f;
}

void larghezzaPer(QWidget* casella, const QString& campione)
{
    // The frame, the inner margins and the cursor of a text box.
    constexpr int kBordi = 12;
    casella->setMinimumWidth(casella->fontMetrics().horizontalAdvance(campione) + kBordi);
}

QColor coloreDiSistema(int indice, const QPalette& palette)
{
    switch (indice) {
    case int(ColoreSistema::TitoloAttivo):
        return palette.color(QPalette::Active, QPalette::Highlight);
    case int(ColoreSistema::SfondoFinestra):
        return palette.color(QPalette::Base);
    case int(ColoreSistema::TestoFinestra):
        return palette.color(QPalette::WindowText);
    default:
        // The scroll bars are drawn in the face colour of the buttons.
        return palette.color(QPalette::Button);
    }
}

QColor coloreDiSistema(ColoreSistema c)
{
    return coloreDiSistema(int(c), QApplication::palette());
}

int altezzaRighe(const QPlainTextEdit* t, int righe)
{
    return t->fontMetrics().lineSpacing() * righe + 2 * t->frameWidth() + 2 * int(t->document()->documentMargin()) + 2;
}

QLabel* casellaACapo(QWidget* genitore, const QString& nome, const QString& testo)
{
    auto* l = crea<QLabel>(genitore, nome, testo);
    l->setWordWrap(true);
    l->setFrameShape(QFrame::StyledPanel);
    l->setFrameShadow(QFrame::Sunken);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    l->setMargin(2);
    // Painted as a box is, not as a caption on the window.
    l->setBackgroundRole(QPalette::Base);
    l->setAutoFillBackground(true);
    return l;
}

QColor sfondo(const QWidget* w)
{
    return w->property(kSfondo).value<QColor>();
}

}  // namespace velk
