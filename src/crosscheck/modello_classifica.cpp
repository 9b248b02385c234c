/*
 * Serves the ranking items as display text of a flat list; imposta replaces them all inside a
 * model reset, so attached views reload.
 */
#include "crosscheck/modello_classifica.h"

namespace velk {

QVariant ModelloClassifica::data(const QModelIndex& indice, int ruolo) const
{
    if (!indice.isValid() || indice.row() >= voci_.size()) return {};
    if (ruolo == Qt::DisplayRole) return voci_[indice.row()];
    return {};
}

void ModelloClassifica::imposta(QStringList voci)
{
    beginResetModel();
    voci_ = std::move(voci);
    endResetModel();
}

}  // namespace velk
