#include "programma/finestra_segnaposto.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/nomi.h"
#include "programma/contesto.h"

namespace velk {

FinestraSegnaposto::FinestraSegnaposto(Contesto& ctx, const QString& nome) : ctx_(ctx)
{
    nomina(this, nome);
    setWindowTitle(nome);
    auto* l = new QVBoxLayout(this);
    l->addWidget(new QLabel(nome, this));
    auto* esci = new QPushButton(QStringLiteral("Exit - torna menu "), this);
    nomina(esci, QStringLiteral("torna_menu"));
    l->addWidget(esci);
    connect(esci, &QPushButton::clicked, this, &FinestraSegnaposto::torna_menu_Click);
    resize(360, 120);
}

void FinestraSegnaposto::torna_menu_Click()
{
    hide();
    ctx_.tornaAlMenu();
}

void FinestraSegnaposto::closeEvent(QCloseEvent* e)
{
    // Ignored, so the window is only hidden and can be shown again.
    e->ignore();
    torna_menu_Click();
}

}  // namespace velk
