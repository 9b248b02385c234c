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

    ListaUnita* Drive1 = nullptr;
    ListaCartelle* Dir1 = nullptr;
    ListaFile* File1 = nullptr;
    QLineEdit* num_file2 = nullptr;

private:
    Contesto& ctx_;
};

}  // namespace velk
