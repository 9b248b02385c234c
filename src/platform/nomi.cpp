/*
 * Stores a program name as objectName and an optional array index as a dynamic property, which
 * indiceDi reads back.
 */
#include "platform/nomi.h"

#include <QVariant>

namespace velk {

void nomina(QObject* o, const QString& nome, int indice)
{
    o->setObjectName(nome);
    if (indice >= 0) o->setProperty(kIndiceProprieta, indice);
}

int indiceDi(const QObject* o)
{
    const QVariant v = o->property(kIndiceProprieta);
    return v.isValid() ? v.toInt() : -1;
}

}  // namespace velk
