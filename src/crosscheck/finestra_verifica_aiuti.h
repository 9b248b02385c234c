#pragma once
// Small helpers that the handler files of the cross-check window share.

#include <QAbstractButton>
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

// A message of several lines (a CR between two) on a button: one line under the other, so
// that the button is as wide as its longest line.
inline void testoSuRighe(QAbstractButton* pulsante, QString testo)
{
    pulsante->setText(testo.replace(QLatin1Char('\r'), QLatin1Char('\n')));
}

// A file error that means the file is not there (its folder missing included).
inline bool fileMancante(int errore)
{
    return errore == err::file_non_trovato || errore == err::percorso_non_trovato;
}

}  // namespace velk
