#pragma once
// The window VELK_14_restore_1km, step 1 of the monthly procedure: shows the logs waiting
// in 01_Log_da_RICALCOLARE and those already recalculated in 02_Log_ricalcolati, starts the
// recalculation, deletes the recalculated logs and returns to the main window.

#include <QStringList>
#include <QWidget>

#include "programma/contesto.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace velk {

class FolderList;
class FileList;
class DriveList;

class FinestraRicalcolo : public QWidget {
    Q_OBJECT
public:
    // Builds the window and runs its load step (the first opening in a program run).
    explicit FinestraRicalcolo(Contesto& ctx, QWidget* parent = nullptr);

    void Form_Load();
    void lista_cartelle_Change(const QString& percorso);
    void rinomina_Click();
    void elimina_file_Click();
    void torna_menu_Click();
    // The step's command found recalculated logs of an earlier run: "Elimina i file" is
    // offered, so that old and new logs are not mixed.
    void offriEliminazione();

    DriveList* lista_unita = nullptr;
    FolderList* lista_cartelle = nullptr;
    FileList* lista_file = nullptr;
    QLabel* Label11 = nullptr;
    QLineEdit* num_file = nullptr;
    FileList* lista_file_destinazione = nullptr;
    QLabel* Label10 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* rinomina = nullptr;
    QPushButton* elimina_file = nullptr;
    QPushButton* torna_menu = nullptr;

    int ricalcolo_eseguito = 0;
    int numero_file_lista = 0;
    QString percorso_log_corrente;

protected:
    // Closing by the title bar leaves like the exit button.
    void closeEvent(QCloseEvent* e) override;

private:
    QString cartellaDaRicalcolare() const;
    QString cartellaRicalcolati() const;
    void pulsanteRicalcola(bool abilitato);

    Contesto& ctx_;
    VariabiliPrg& prg_;
    QString locatore_proprio_;        // not cleared between logs
    QStringList sorgentiRicalcolate_; // received logs whose recalculated copy is complete
    bool inCorso_ = false;
};

}  // namespace velk
