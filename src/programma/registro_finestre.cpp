#include "programma/registro_finestre.h"

#include "programma/contesto.h"
#include "programma/finestra_segnaposto.h"

namespace velk {

RegistroFinestre::~RegistroFinestre()
{
    for (auto& w : caricate_) delete w.data();
}

void RegistroFinestre::registra(const QString& nome, Fabbrica fabbrica)
{
    fabbriche_.insert(nome, std::move(fabbrica));
}

QWidget* RegistroFinestre::carica(const QString& nome)
{
    if (QWidget* w = caricata(nome)) return w;
    const auto f = fabbriche_.constFind(nome);
    QWidget* w = f != fabbriche_.cend() ? (*f)(ctx_) : new FinestraSegnaposto(ctx_, nome);
    caricate_.insert(nome, w);
    return w;
}

QWidget* RegistroFinestre::caricata(const QString& nome) const
{
    return caricate_.value(nome).data();
}

void RegistroFinestre::scarica(const QString& nome)
{
    QPointer<QWidget> w = caricate_.take(nome);
    if (!w) return;
    w->hide();
    // Out of reach by its name at once (the scenario runner looks windows up by name);
    // deleted when the event loop comes round.
    w->setObjectName(QString());
    w->deleteLater();
}

void mostraFinestra(QWidget* finestra)
{
    if (!finestra) return;
    finestra->setEnabled(true);
    finestra->show();
    finestra->raise();
    finestra->activateWindow();
}

}  // namespace velk
