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

bool stessoColore(const QWidget* w, const char* proprieta, const QColor& c)
{
    const QVariant v = w->property(proprieta);
    return v.isValid() ? v.value<QColor>() == c : !c.isValid();
}

void applicaColori(QWidget* w)
{
    // Through the palette, not a style sheet: the reading paints dozens of boxes for every
    // log of a month, and a style sheet polishes the widget anew at each change.
    const QColor s = w->property(kSfondo).value<QColor>();
    const QColor t = w->property(kTesto).value<QColor>();
    QPalette p = QApplication::palette(w);
    if (s.isValid()) {
        for (QPalette::ColorRole r : {QPalette::Base, QPalette::Button, QPalette::Window}) p.setColor(r, s);
    }
    if (t.isValid()) {
        for (QPalette::ColorRole r : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText}) p.setColor(r, t);
    }
    w->setPalette(p);
    // A label or a frame shows its back colour only when it fills its background.
    w->setAutoFillBackground(s.isValid());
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
