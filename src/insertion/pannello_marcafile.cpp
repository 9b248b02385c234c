// The insertion command of the panel: the log just read goes into the files of its
// category (inserimento_categoria), and the panel and the menus get ready for the next log.

#include <QFileInfo>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "contest/vb.h"
#include "insertion/inserimento_categoria.h"
#include "insertion/pannello_inserimento.h"
#include "platform/files.h"
#include "platform/liste_file.h"
#include "platform/paths.h"
#include "programma/costruzione.h"
#include "programma/menu_flusso.h"

namespace velk {

void PannelloInserimento::Marcafile_Click()
{
    VariabiliPrg& p = prg_;
    if (!Label_sezione->isHidden()) {
        ctx_.ui.msgBox(QStringLiteral(" Devi selezionare una sezione prima di inserire il log,") + QLatin1Char('\r') +
                       QStringLiteral(" poi salva la sezione sul log e rileggi il log."));
        return;
    }
    Aggiorna->show();
    Label_sezione->hide();
    impostaSfondo(Rem1, colori::kDiSistema);
    List1_trovato->show();
    Label_list1->show();
    salva_sez->show();
    Label32->setText(QStringLiteral("Cod. sez., città  o cod IQ. enter"));
    impostaSfondo(Label32, colori::kDiSistema);

    const EsitoInserimento r = inserisciLog(p.log, SezioneLog{cod_sez->text(), nome_sez->text(), club->text()},
                                            ambienteInserimento(p, libreria_), ctx_.ui);
    switch (r.fine) {
    case FineInserimento::CategoriaNomeDiversa:
        Marcafile->hide();
        caricaedi->show();
        caricaedi->setFocus();
        if (!File1->isHidden()) File1->refresh();
        num_file2->setText(QString::number(File1->listCount()));
        turbo->setChecked(false);
        return;
    case FineInserimento::CategoriaDaAggiornare:
        return;
    case FineInserimento::Fallito:
        // The log waits in the inbox, unchanged; a batch run would only meet it again. Within
        // the automatic run the reading was taken back with the insertion: the log is read
        // again from the start; a log read by hand may be inserted again as it was read.
        turbo->setChecked(false);
        caricaedi->show();
        if (modifica_) {
            Marcafile->hide();
            ctx_.menu->abilita(Voce::Marcatura, false);
        }
        return;
    case FineInserimento::GiaInserito:
        Marcafile->hide();
        ctx_.menu->abilita(Voce::Marcatura, false);
        caricaedi->show();
        Aggiorna->setEnabled(false);
        aggiornaConteggio();
        break;
    case FineInserimento::Inserito:
        impostaSfondo(Marcafile, colori::kAzzurroChiaro);
        Marcafile->hide();
        ctx_.menu->abilita(Voce::Marcatura, false);
        impostaSfondo(Aggiorna, colori::kArancione);
        Aggiorna->setEnabled(false);
        ctx_.menu->abilita(Voce::aggiorna_categoria, false);
        caricaedi->show();
        ctx_.menu->abilita(Voce::apri, true);
        if (!r.codice_sezione.isEmpty()) {
            cod_sez->setText(r.codice_sezione);
            // The main window shows the category's section file again.
            emit sezioniCambiate(p.log.categoria);
        }
        break;
    }

    for (Voce v : {Voce::controlla_locatori, Voce::controlla_locatori_5HB, Voce::overall, Voce::statistiche,
                   Voce::classifica_sezioni, Voce::CLA_mese_excel, Voce::controllo, Voce::report, Voce::ass_mese})
        ctx_.menu->abilita(v, true);
    if (Left(p.log.call_stazione, 1) == QLatin1String("I")) ctx_.menu->abilita(Voce::esp_sez, true);

    if (!Ins_auto->isChecked()) azzera_pannello_inserimento();
    // The log has left the inbox: the list loses it without another look at the folder.
    File1->togli(QFileInfo(p.log.percorso_log).fileName());
    prg_.mese.numero_log_da_inserire = File1->listCount();
    num_file2->setText(QString::number(prg_.mese.numero_log_da_inserire));
    if (File1->listCount() == 0) File1->hide();
    Inserimento_OK->show();
    caricaedi->setFocus();
    p.mese.log_inserito = 1;
    Label_list1->show();
    ctx_.menu->abilita(Voce::Utility, true);

    // A file list of the inbox that still shows logs answers without another look.
    const bool logInLista = File1->listCount() > 0 && File1->path() == QDir::cleanPath(risolvi(p.percorsi.cartella_log_da_inserire));
    if (!logInLista && !contieneFile(p.percorsi.cartella_log_da_inserire, QStringLiteral("*.*"))) {
        for (QCheckBox* b : {Ins_auto, Check_AUT_entry, turbo}) {
            b->setChecked(false);
            b->hide();
        }
        for (QWidget* w : {static_cast<QWidget*>(info_turbo), static_cast<QWidget*>(File1),
                           static_cast<QWidget*>(Inserimento_OK), static_cast<QWidget*>(caricaedi),
                           static_cast<QWidget*>(Marcafile)})
            w->hide();
    }
}

}  // namespace velk
