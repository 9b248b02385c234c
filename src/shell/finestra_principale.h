#pragma once
// The main window VELK_01_input_log: start-up, the monthly workflow menu and the
// insertion panel.

#include <QMainWindow>

#include "shell/contesto.h"

class QLabel;

namespace velk {

class PannelloInserimento;

class FinestraPrincipale : public QMainWindow {
    Q_OBJECT
public:
    FinestraPrincipale(Contesto& ctx, const QString& cartellaProgramma);

    // The start-up, run once when the program starts.
    void Form_Load();

    PannelloInserimento* pannello() { return pannello_; }

    // Window variables of the start-up.
    int cartella_trofeo_esistente = 0;

private:
    Contesto& ctx_;
    VariabiliPrg& prg_;
    QString cartellaProgramma_;
    QLabel* OS_versione_ = nullptr;
    PannelloInserimento* pannello_ = nullptr;
};

}  // namespace velk
