#include "platform/click_lista.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QItemSelectionModel>
#include <QListWidget>
#include <QPointer>

namespace velk {

namespace {

// Watches the key presses that reach the list: a current entry that changes while one is
// being handled was moved by the user.
class ClickDaTastiera : public QObject {
public:
    ClickDaTastiera(QAbstractItemView* lista, std::function<void(const QModelIndex&)> click)
        : QObject(lista), lista_(lista), click_(std::move(click))
    {
        lista->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o != lista_) return false;
        switch (e->type()) {
        case QEvent::KeyPress:
            aggancia();
            tasto_ = true;
            break;
        // A press that moved nothing leaves no mark for a later change by the program.
        case QEvent::KeyRelease:
        case QEvent::FocusOut:
            tasto_ = false;
            break;
        default:
            break;
        }
        return false;
    }

private:
    // The list's selection model of the moment: a list given a new model has a new one.
    void aggancia()
    {
        QItemSelectionModel* m = lista_->selectionModel();
        if (m == modello_) return;
        if (modello_) disconnect(connessione_);
        modello_ = m;
        if (!m) return;
        connessione_ = connect(m, &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& ora) {
            if (!tasto_ || !ora.isValid()) return;
            // What the handler then selects itself is the program's doing.
            tasto_ = false;
            click_(ora);
        });
    }

    QAbstractItemView* lista_;
    std::function<void(const QModelIndex&)> click_;
    QPointer<QItemSelectionModel> modello_;
    QMetaObject::Connection connessione_;
    bool tasto_ = false;
};

}  // namespace

void collegaClickLista(QAbstractItemView* lista, std::function<void(const QModelIndex&)> click, ModoClickLista modo)
{
    if (modo == ModoClickLista::OgniSelezione) {
        // The keys, the mouse and the program all move the current entry: one signal for all.
        QObject::connect(lista->selectionModel(), &QItemSelectionModel::currentChanged, lista,
                         [click](const QModelIndex& ora) {
                             if (ora.isValid()) click(ora);
                         });
        return;
    }
    // A list of items clicks through its item signal, which comes with every mouse click.
    if (auto* voci = qobject_cast<QListWidget*>(lista))
        QObject::connect(voci, &QListWidget::itemClicked, voci,
                         [voci, click](QListWidgetItem* i) { click(voci->model()->index(voci->row(i), 0)); });
    else
        QObject::connect(lista, &QAbstractItemView::clicked, lista, click);
    new ClickDaTastiera(lista, std::move(click));
}

}  // namespace velk
