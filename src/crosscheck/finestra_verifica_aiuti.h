#pragma once
// Small helpers that the handler files of the cross-check window share.

#include <QListWidget>
#include <QStringList>

#include "platform/files.h"

namespace velk {

// The text of the list's selected line, empty when none is selected.
inline QString rigaScelta(const QListWidget* lista)
{
    const QListWidgetItem* i = lista->currentItem();
    return i ? i->text() : QString();
}

// Every line of the list, in order.
inline QStringList righeDi(const QListWidget* lista)
{
    QStringList out;
    out.reserve(lista->count());
    for (int i = 0; i < lista->count(); ++i) out << lista->item(i)->text();
    return out;
}

// A file error that means the file is not there (its folder missing included).
inline bool fileMancante(int errore)
{
    return errore == err::file_non_trovato || errore == err::percorso_non_trovato;
}

}  // namespace velk
