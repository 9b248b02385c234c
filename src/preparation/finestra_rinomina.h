#pragma once
// The window VELK_05_rinomin_ITA, step 2 of the monthly procedure: renames the
// recalculated logs to category and call into the inbox, shows the names given and the
// problems met, shows any copied log, and returns to the main window.

#include <QMainWindow>
#include <QStringList>

#include "programma/contesto.h"

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;

namespace velk {

class FolderList;
class FileList;
class DriveList;

class FinestraRinomina : public QMainWindow {
    Q_OBJECT
public:
    // Builds the window and runs its load step (the first opening in a program run).
    explicit FinestraRinomina(Contesto& ctx, QWidget* parent = nullptr);

    void Form_Load();
    void lista_cartelle_Change(const QString& percorso);
    void lista_unita_Change(const QString& unita);
    void rinomina_Click();
    void List2_Click(QListWidgetItem* item);
    void Command1_Click();
    void Frame1_Click();
    void torna_menu_Click();
    void esci_Click();

    QLineEdit* call_cambiati = nullptr;
    QGroupBox* Frame1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPlainTextEdit* Text5 = nullptr;
    QLineEdit* Text4 = nullptr;
    QPlainTextEdit* Text3 = nullptr;
    FileList* File_rinom_ati = nullptr;
    QLineEdit* Text1 = nullptr;
    QLineEdit* file_doppi = nullptr;
    QLineEdit* file_nonvalidi = nullptr;
    QLineEdit* file_letti = nullptr;
    QLineEdit* file_rinominati = nullptr;
    QPushButton* rinomina = nullptr;
    DriveList* lista_unita = nullptr;
    QPushButton* torna_menu = nullptr;
    QLineEdit* num_file = nullptr;
    FileList* lista_file = nullptr;
    FolderList* lista_cartelle = nullptr;
    QListWidget* List1 = nullptr;
    QListWidget* List2 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* filecontest = nullptr;
    QLabel* fileesteri = nullptr;
    QLabel* Label14 = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label15 = nullptr;
    QLabel* sestessi = nullptr;
    QLabel* Label28 = nullptr;
    QLabel* Label27 = nullptr;
    QAction* esci = nullptr;

    QString cartella_sorgente;
    int numero_file_lista = 0;
    int rinomina_eseguita = 0;
    QString percorso_log_corrente;
    // The received and the new name of each log of the last run, by position.
    QStringList nomi_originali;
    QStringList nomi_nuovi;

protected:
    // Closing by the title bar leaves like the menu item "Esci".
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QString cartellaInbox() const;

    Contesto& ctx_;
    VariabiliPrg& prg_;
    QStringList copiatiUltimoGiro_;  // received logs (full paths) the last completed run copied
    bool inCorso_ = false;
};

}  // namespace velk
