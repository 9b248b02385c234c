#pragma once
// The insertion panel of the main window: reads the logs of the inbox one at a time,
// shows their header and inserts them into their category.

#include <QWidget>

#include "shell/contesto.h"

class QLineEdit;

namespace velk {

class ListaCartelle;
class ListaFile;
class ListaUnita;

class PannelloInserimento : public QWidget {
    Q_OBJECT
public:
    PannelloInserimento(Contesto& ctx, QWidget* parent);

    // Commands of the File menu of the main window, which the main window connects here.
public slots:
    void apri_Click();
    void Marcatura_Click();
    void aggiorna_categoria_Click();

public:
    ListaUnita* Drive1 = nullptr;
    ListaCartelle* Dir1 = nullptr;
    ListaFile* File1 = nullptr;
    QLineEdit* num_file2 = nullptr;

private:
    Contesto& ctx_;
};

}  // namespace velk
