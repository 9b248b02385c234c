// The insertion of the log just read into the files of its category, as far as the reader
// and the panel rely on it.

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>

#include "contest/nomi_file.h"
#include "contest/vb.h"
#include "insertion/inserimento_categoria.h"
#include "insertion/lettura_edi.h"
#include "insertion/pannello_inserimento.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/liste_file.h"
#include "platform/nomi.h"
#include "platform/paths.h"
#include "programma/menu_flusso.h"

namespace velk {

void PannelloInserimento::Marcafile_Click()
{
    VariabiliPrg& p = prg_;
    Aggiorna->show();
    List1_trovato->show();
    Label_list1->show();
    salva_sez->show();
    if (p.log.categoria_da_aggiornare == 1) {
        ctx_.ui.msgBox(QStringLiteral(" devi aggiornare la categoria prima di inserire il file"));
        return;
    }
    const QString categoriaNome = Left(p.log.nome_log, 3);
    if (categoriaNome != p.log.categoria) {
        const QString CR = QStringLiteral("\r");
        ctx_.ui.msgBox(QStringLiteral(" Attenzione , la categoria sul nome del file non corrisponde ") + CR +
                       QStringLiteral(" alla categoria e frequenza inserita nel log") + CR + QStringLiteral(" ") + CR +
                       QStringLiteral(" Categoria nel log: ") + p.log.categoria + QStringLiteral("  Categoria sul nome file: ") +
                       categoriaNome + CR + QStringLiteral(" ") + CR +
                       QStringLiteral(" Correggi il nome del file o la categoria del log. Inserimento annullato"));
        Marcafile->hide();
        caricaedi->show();
        caricaedi->setFocus();
        if (!File1->isHidden()) File1->refresh();
        num_file2->setText(QString::number(File1->listCount()));
        turbo->setChecked(false);
        return;
    }

    QStringList records;
    int e = leggiRighe(conEstensione(p.log.percorso_log, QStringLiteral(".ED3")), records);
    if (e == err::nessuno) e = scriviLogNellaCategoria(p, records);
    if (e != err::nessuno) {
        ctx_.ui.msgBox(messaggioErroreImprevistoContatta(e, 12, QStringLiteral(" Marca file  03"), p.versione.versione_puntata));
        turbo->setChecked(false);
        return;
    }
    Marcafile->hide();
    ctx_.menu->abilita(Voce::Marcatura, false);
    // The work copy of the records (this insertion writes no ".ED2" copy).
    cancellaFile(conEstensione(p.log.percorso_log, QStringLiteral(".ED3")));
    Aggiorna->setEnabled(false);
    ctx_.menu->abilita(Voce::aggiorna_categoria, false);
    caricaedi->show();
    ctx_.menu->abilita(Voce::apri, true);

    // The log moves from the inbox into its category folder.
    const QString destinazione = unisci(unisci(p.percorsi.cartella_trofeo, p.log.categoria), p.log.nome_log);
    if (destinazione == p.log.percorso_log) {
        ctx_.ui.msgBox(QStringLiteral(" Hai manipolato un file che era nella directory di destinazione. Azione annullata.(4)"));
    } else {
        e = copiaFile(p.log.percorso_log, destinazione);
        if (e == err::nessuno) e = cancellaFile(p.log.percorso_log);
        if (e != err::nessuno) {
            ctx_.ui.msgBox(messaggioErroreImprevistoContatta(e, 19, QStringLiteral(" Marca file  03"), p.versione.versione_puntata));
            turbo->setChecked(false);
            return;
        }
    }

    for (Voce v : {Voce::controlla_locatori, Voce::controlla_locatori_5HB, Voce::overall, Voce::statistiche,
                   Voce::classifica_sezioni, Voce::CLA_mese_excel, Voce::controllo, Voce::report, Voce::ass_mese})
        ctx_.menu->abilita(v, true);

    // The main window shows the category's section file again.
    emit sezioniCambiate(p.log.categoria);

    if (!Ins_auto->isChecked()) azzera_pannello_inserimento();
    aggiornaConteggio();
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
