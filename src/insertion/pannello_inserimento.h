#pragma once
// The insertion panel of the main window: reads the logs of the inbox one at a time,
// shows their header and inserts them into their category. The rules it applies live in
// lettura_edi, calendario_contest, controlli_intestazione, controlli_log and
// ricerca_sezione; the panel holds the controls and the order of the steps.

#include <QColor>
#include <QList>
#include <QRadioButton>
#include <QWidget>

#include "insertion/controlli_log.h"
#include "insertion/lettura_log.h"
#include "programma/contesto.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace velk {

class FolderList;
class Modifica;
class FileList;
class DriveList;
class TastoEsc;

// An option button of a pair: a click chooses it and clears its partner, never clears it;
// program code may clear both.
class BottoneOpzione : public QRadioButton {
    Q_OBJECT
public:
    BottoneOpzione(const QString& testo, QWidget* parent);
    BottoneOpzione* compagno = nullptr;

protected:
    void nextCheckState() override;
};

class PannelloInserimento : public QWidget {
    Q_OBJECT
signals:
    // The section file of a category changed (a log was inserted into it).
    void sezioniCambiate(const QString& codice);

public:
    PannelloInserimento(Contesto& ctx, QWidget* parent);
    ~PannelloInserimento() override;

public slots:
    // Commands of the File menu of the main window, which the main window connects here.
    void apri_Click();
    void Marcatura_Click();
    void aggiorna_categoria_Click();

    // Reading one log (and, in the automatic run, the whole inbox).
    void caricaedi_Click();
    // Insertion of the log just read into its category.
    void Marcafile_Click();
    // Category update of the log on the panel.
    void Aggiorna_Click();

    void Drive1_Change();
    void Dir1_Change();
    void Check_AUT_entry_Click();
    void Ins_auto_Click();
    void turbo_Click();
    void OPT_HP_Click();
    void OPT_LP_Click();

    // Section search.
    void Trova_sezione_Click();
    void List1_trovato_Click();
    void salva_sez_Click();

public:
    // What the main window and the other windows ask of the panel.
    // The logs of the inbox wait for the insertion: the inbox list and its commands show,
    // with the automatic insertion off; `automatico` ticks "Automatic entry" (read from the
    // list), else it is cleared and the user ticks it.
    void preparaInserimento(bool automatico);
    // Whether logs wait in the inbox at start-up: the inbox list and its commands show or
    // hide, and a batch insertion starts with "Turbo" off.
    void mostraComandiInbox(bool logPresenti);
    // Both power-class options cleared (the main window's "reset").
    void azzeraClassePotenza();

    // Empties the header display and puts the panel's controls back to their start state.
    void azzera_pannello_inserimento();
    // stazione_nazionale = whether call_stazione carries a national prefix.
    void stazione_svizzera();

    // ---- controls ----------------------------------------------------------------------------
    DriveList* Drive1 = nullptr;
    FolderList* Dir1 = nullptr;
    FileList* File1 = nullptr;
    QLineEdit* num_file2 = nullptr;
    QLineEdit* Text3 = nullptr;
    QPushButton* caricaedi = nullptr;
    QPushButton* Marcafile = nullptr;
    QCheckBox* Check_AUT_entry = nullptr;
    QCheckBox* Ins_auto = nullptr;
    QCheckBox* turbo = nullptr;
    QLineEdit* info_turbo = nullptr;
    BottoneOpzione* OPT_LP = nullptr;
    BottoneOpzione* OPT_HP = nullptr;
    QPushButton* Command1 = nullptr;
    QLabel* Inserimento_OK = nullptr;

    // Header display.
    QLineEdit* Nomedelfile = nullptr;
    QLineEdit* ultimo_call = nullptr;
    QLineEdit* NomeContest = nullptr;
    QLineEdit* datainizio = nullptr;
    QLineEdit* Datafine = nullptr;
    QLineEdit* Callusato = nullptr;
    QLineEdit* locusato = nullptr;
    QLineEdit* codscambiato = nullptr;
    QLineEdit* Nome_cantone = nullptr;
    QLineEdit* qthcontest = nullptr;
    QLineEdit* qthcontest2 = nullptr;
    QLineEdit* categoria = nullptr;
    QLineEdit* frequenza = nullptr;
    QLineEdit* sez_a_log = nullptr;
    QLineEdit* club = nullptr;
    QLineEdit* cod_sez = nullptr;
    QLineEdit* nome_sez = nullptr;
    QLineEdit* nomecognome = nullptr;
    QLineEdit* callmio = nullptr;
    QLineEdit* indirizzo = nullptr;
    QLineEdit* codicepostale = nullptr;
    QLineEdit* citta = nullptr;
    QLineEdit* nazione = nullptr;
    QLineEdit* telefono = nullptr;
    QLineEdit* BBS = nullptr;
    QLineEdit* altriop = nullptr;
    QLineEdit* altriop2 = nullptr;
    QLineEdit* trasmettitore = nullptr;
    QLineEdit* potenza = nullptr;
    QLineEdit* ricevitore = nullptr;
    QLineEdit* antenna = nullptr;
    QLineEdit* altezzadaterra = nullptr;
    QLineEdit* asl = nullptr;
    QLineEdit* qsovalidi = nullptr;
    QLineEdit* moltdiband = nullptr;
    QLineEdit* puntiqrb = nullptr;
    QLineEdit* squares = nullptr;
    QLineEdit* bonuswwl = nullptr;
    QLineEdit* moltwwl = nullptr;
    QLineEdit* Puntibonus = nullptr;
    QLineEdit* numscambi = nullptr;
    QLineEdit* bonuscambi = nullptr;
    QLineEdit* moltscambi = nullptr;
    QLineEdit* pbscambi = nullptr;
    QLineEdit* paesiDXCC = nullptr;
    QLineEdit* BonusDXCC = nullptr;
    QLineEdit* moltDXCC = nullptr;
    QLineEdit* PuntiDXCC = nullptr;
    QLineEdit* QRB = nullptr;
    QLineEdit* calldx = nullptr;
    QLineEdit* locdx = nullptr;
    QLineEdit* qrbdx = nullptr;
    QLineEdit* doppi = nullptr;
    QLineEdit* doppi_rilevati = nullptr;
    QLineEdit* qsoerr = nullptr;
    QLineEdit* sommaqrb = nullptr;
    QLineEdit* differenza = nullptr;
    QLineEdit* percentuale = nullptr;
    QLineEdit* finale = nullptr;
    QLineEdit* Rem1 = nullptr;
    QLabel* Label64 = nullptr;

    // Category panel and update.
    QWidget* Picture3 = nullptr;
    QLabel* Label60 = nullptr;
    QLineEdit* codicecategoria = nullptr;
    QLineEdit* descrizione = nullptr;
    QWidget* Picture_categoria = nullptr;
    QComboBox* newcate = nullptr;
    QPushButton* Aggiorna = nullptr;

    // Section search.
    QLabel* Label32 = nullptr;
    QLineEdit* datrovare = nullptr;
    QPushButton* Trova_sezione = nullptr;
    QLabel* Label_list1 = nullptr;
    QLabel* Label_sezione = nullptr;
    QListWidget* List1_trovato = nullptr;
    QListWidget* List1_cantone = nullptr;
    QPushButton* salva_sez = nullptr;

    // ---- window variables ----------------------------------------------------------------------
    int salva_sezione_richiesta = 0;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // One reading; true when it reached its end (the automatic run may go on).
    bool leggiLog();
    void mostraLettura(const EsitoLettura& r);
    bool concludiLettura(const EsitoLettura& r);
    // A refused log moved; false when the copy or the deletion failed (then reported).
    bool rifiuta(const Rifiuto& r);
    // The general failure of a reading; `causa` names the file and what failed, when known.
    void fallimentoGenerale(const QString& causa = {});
    void aggiornaConteggio();

    Contesto& ctx_;
    VariabiliPrg& prg_;
    TastoEsc* tastoEsc_ = nullptr;
    bool inCorso_ = false;
    // The change of the month's files that the reading in course makes, while it runs.
    Modifica* modifica_ = nullptr;
    IndiceLibreria libreria_;
    QList<int> righeTrovate_;  // table row of each line of List1_trovato
};

}  // namespace velk
