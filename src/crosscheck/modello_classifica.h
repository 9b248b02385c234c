#pragma once
// The items of a loaded band ranking as a list model: item 0 the header, item k the k-th
// station line followed by a blank and k.

#include <QAbstractListModel>
#include <QStringList>

namespace velk {

class ModelloClassifica : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(voci_.size()); }
    QVariant data(const QModelIndex& indice, int ruolo = Qt::DisplayRole) const override;

    const QStringList& voci() const { return voci_; }
    void imposta(QStringList voci);
    void svuota() { imposta({}); }

private:
    QStringList voci_;
};

}  // namespace velk
