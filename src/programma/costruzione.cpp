#include "programma/costruzione.h"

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
    const QColor s = w->property(kSfondo).value<QColor>();
    const QColor t = w->property(kTesto).value<QColor>();
    QString css;
    if (s.isValid()) css += QStringLiteral("background-color: %1;").arg(s.name());
    if (t.isValid()) css += QStringLiteral("color: %1;").arg(t.name());
    w->setStyleSheet(css);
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

void larghezzaPer(QWidget* casella, const QString& campione)
{
    // The frame, the inner margins and the cursor of a text box.
    constexpr int kBordi = 12;
    casella->setMinimumWidth(casella->fontMetrics().horizontalAdvance(campione) + kBordi);
}

QColor sfondo(const QWidget* w)
{
    return w->property(kSfondo).value<QColor>();
}

}  // namespace velk
