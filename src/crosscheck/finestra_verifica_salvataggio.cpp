// The cross-check window's save of the ranking, the score update that closes a station, the
// ranking-only view and the commands of the deletion of a log.

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "contest/lista_errori.h"
#include "contest/nomi_file.h"
#include "contest/vb.h"
#include "crosscheck/cancellazione_log.h"
#include "crosscheck/finestra_verifica.h"
#include "crosscheck/modello_classifica.h"
#include "crosscheck/salvataggio_classifica.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "programma/contesto.h"
#include "programma/costruzione.h"
#include "programma/menu_flusso.h"

namespace velk {

namespace {

QString erroreImprevisto(int numero, int passo, const QString& luogo, const QString& versione, const QString& file)
{
    // Adds the failed file and the error number to the unexpected-error message.
    return conFileFallito(messaggioErroreImprevisto(numero, passo, luogo, versione), file, numero);
}

}  // namespace

// ---- save ------------------------------------------------------------------------------------------------

void FinestraVerifica::ordina_Click()
{
    StatoVerifica& v = prg_.verifica;
    // This runs before the test below, so the counters are zeroed and the panels closed even when
    // nothing gets saved.
    chiudiPannelliControllo();
    // Only the whole ranking of this file, as it was loaded, goes back into it.
    if (!classificaIntegra_ || modello_->rowCount() == 0) {
        ctx_.ui.msgBox(QStringLiteral(" è necessario caricare una classifica"));
        return;
    }
    // Writes the model's lines back to the file they were loaded from. The result carries an error
    // code and the lines as saved.
    const ClassificaSalvata s = salvaClassifica(modello_->voci(), v.file_classifica_caricata);
    if (s.errore != err::nessuno) {
        // 100 is passed as the step number of the message.
        ctx_.ui.msgBox(erroreImprevisto(s.errore, 100, QStringLiteral("  14 Contatta l' autore del software_"),
                                        prg_.versione.versione_puntata, v.file_classifica_caricata));
        return;
    }
    classificaSalvata(s);
}

// Shared by the save and by the station update: both decision counters go to zero and the
// unique-calls frame closes.
void FinestraVerifica::chiudiPannelliControllo()
{
    StatoVerifica& v = prg_.verifica;
    impostaSfondo(infoloc, colori::kDiSistema);
    infoloc->setText(QString());
    v.errori_da_confermare = 0;
    v.dubbi_da_esaminare = 0;
    impostaSfondo(kmerr, colori::kDiSistema);
    unici->setEnabled(false);
    Frame_unici->hide();
    elenco->show();
}

void FinestraVerifica::classificaSalvata(const ClassificaSalvata& s)
{
    StatoVerifica& v = prg_.verifica;
    // The model takes the lines as saved, so the list matches the file.
    modello_->imposta(s.voci);

    aggiorna_punt_class->setEnabled(false);
    impostaSfondo(aggiorna_punt_class, colori::kDiSistema);
    impostaSfondo(elenco, colori::kDiSistema);
    Solo_Classifica->setEnabled(true);
    Visualizza_solo_classifica->setEnabled(true);
    // The difference between the station's QRB points and the official final QRB. For example,
    // 1200 and 1150 give "50"; Trim drops the padding Str may add.
    qrb_error->setText(Trim(Str(punti_qrb_stazione - Val(QRB_ufficiale_finale->text()))));
    Text3->setText(QString());
    load_cla_banda->setEnabled(true);
    elenco->setEnabled(true);
    List_errori->hide();
    Frame_fine_controllo->hide();
    impostaSfondo(ordina, colori::kDiSistema);
    ordina->setEnabled(false);
    // Both flags at 0 mark that no station check is in progress and nothing is waiting to be
    // sorted.
    classifica_da_ordinare = 0;
    v.controllo_in_corso = 0;
    primo_dacontrollare->setFocus();
    prossimo->show();
    impostaSfondo(prossimo, colori::kVerdeChiaro);
    Unici_in_attesa_conf->hide();
    listacall_banda->setEnabled(true);
    Picture_semaf->hide();

    // The bonus to mark is derived from the ranking's file name, without its folder, and the
    // contest month. An empty result marks nothing.
    const QString bonus = bonusDaEseguireDopo(QFileInfo(v.file_classifica_caricata).fileName(), prg_.mese.mese_contest);
    if (!bonus.isEmpty()) prg_.mese.bonus_da_eseguire[bonus] = 1;
    // The bonus step waits until every station of the ranking has been checked.
    ctx_.menu->abilita(Voce::Moltiplicatori, s.tuttiControllati);
    // Clears the ticks of these four menu items, Moltiplicatori included, whatever its enabled
    // state.
    for (Voce x : {Voce::Moltiplicatori, Voce::CLA_mese_excel, Voce::Carica_classifica, Voce::cla_singoli_anno})
        ctx_.menu->spunta(x, false);
}

// ---- score update of a station ------------------------------------------------------------------------------

void FinestraVerifica::aggiorna_punt_class_Click()
{
    StatoVerifica& v = prg_.verifica;
    // A NOT-in-log confirmation waits for its answer.
    if (!NO_in_log->isHidden() && Lista_simili->count() > 0) return;
    // Restores the UNICI / ERRATI layout that not_Click hid. This happens before the guards below,
    // so it is done even when the update is refused.
    messaggio_locatore->show();
    List2_unici->show();
    for (QWidget* w : std::initializer_list<QWidget*>{lista_notlog, Testo_nolog, Label_info_not}) w->hide();
    List2_unici->show();
    Call_unici->show();
    troppi_numeri->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{cerca_probabile, Prob_call_corretto, Check1, stato, num_unici,
                                                     Avviso, indice_cal})
        w->show();
    Label1->show();
    Label14->show();
    Label22->setText(QStringLiteral(" UNICI / ERRATI"));
    for (QWidget* w : std::initializer_list<QWidget*>{Label18, lista_call_unici, pre_senze, nome_call, Label4, Label13,
                                                     call_scorretto})
        w->show();
    impostaSfondo(messaggio_unici, colori::kDiSistema);
    impostaSfondo(messaggio_locatore, colori::kRossoChiaro);
    // rst_eseguito is cleared on every call that gets past the pending-confirmation test.
    v.rst_eseguito = 0;
    if (modello_->rowCount() == 0) {
        ctx_.ui.msgBox(QStringLiteral(" è necessario caricare una classifica"));
        return;
    }
    // unici_eseguito is set by Visualizza_pulsante_aggiorna_Click.
    if (prg_.mese.unici_eseguito == 0) {
        ctx_.ui.msgBox(QStringLiteral(" devi controllare i qso UNICI prima di aggiornare i dati"));
        return;
    }
    Frame_Log_errori_tempo->hide();
    impostaSfondo(infoloc, colori::kDiSistema);
    infoloc->setText(QString());
    Lista_dubbi->clear();
    Lista_err_orario->clear();
    Lista_locatori->clear();
    v.errori_da_confermare = 0;
    v.dubbi_da_esaminare = 0;
    impostaSfondo(kmerr, colori::kDiSistema);
    unici->setEnabled(false);
    Frame_unici->hide();

    // The station's line as its check left it takes its place in the list.
    const QStringList prima = modello_->voci();
    QStringList voci = prima;
    // The row is replaced only for an index in range. With five lines, an indice_stazione of 5 or
    // -1 leaves the list unchanged.
    if (indice_stazione >= 0 && indice_stazione < voci.size()) voci[indice_stazione] = evidenzia->text();
    // The model shows the new line from here on, also when the test below then refuses to write.
    modello_->imposta(voci);
    // Only the whole ranking of this file goes back into it: else nothing is written.
    if (!classificaIntegra_) {
        ctx_.ui.msgBox(QStringLiteral(" è necessario caricare una classifica"));
        return;
    }

    const double finale = Val(QRB_ufficiale_finale->text());
    DatiChiusuraStazione d;
    d.cartellaProgramma = prg_.percorsi.cartella_programma;
    d.call = v.call_esaminato;
    d.categoria = v.categoria;
    // The error file is named from the trophy folder, the category, the examined call and the
    // contest month.
    d.fileErrori = fileErrori(prg_.percorsi.cartella_trofeo, v.categoria, v.call_esaminato, prg_.mese.mese_contest);
    d.righeErrori = riepilogoPunteggio(punti_qrb_stazione, finale);
    d.voci = voci;
    d.classifica = v.file_classifica_caricata;
    // Writes the closing lines and the ranking. The result tells the error, the phase reached and
    // the ranking as saved.
    const ChiusuraStazione c = chiudiStazione(d);
    if (c.errore != err::nessuno) {
        ctx_.ui.msgBox(messaggioChiusuraFallita(c, prg_.versione.versione_puntata));
        // Both files as they were, and the list as its file: no later save may carry the
        // station's line without its closing lines. The check stays open, for the update to be
        // pressed again once the cause is gone.
        if (c.fase != ChiusuraStazione::Fase::conclusione) {
            modello_->imposta(prima);
            return;
        }
    }
    ordina->show();
    chiudiPannelliControllo();
    classificaSalvata(c.classifica);
    // The unique-calls window is hidden only if it has been loaded.
    if (QWidget* archivio = ctx_.finestre.caricata(QStringLiteral("VELK_19_lista_Unici"))) archivio->hide();
}

void FinestraVerifica::Visualizza_pulsante_aggiorna_Click()
{
    aggiorna_punt_class->show();
    // Sets the flag that aggiorna_punt_class_Click requires before it updates the scores.
    prg_.mese.unici_eseguito = 1;
}

// ---- ranking-only view -----------------------------------------------------------------------------------

void FinestraVerifica::Solo_Classifica_Click()
{
    // The ranking as it stands in its file. A file gone or unreadable since the load is said
    // so before anything changes, so that the check view stays whole.
    QStringList righe;
    const QString percorso = bandaesame->text();
    // The file is read only when a ranking is loaded. With an empty model righe stays empty and
    // the guard below reports it.
    if (modello_->rowCount() > 0) {
        const int e = leggiRighe(percorso, righe);
        if (e != err::nessuno) {
            ctx_.ui.msgBox(QStringLiteral(" La classifica non si può leggere : ") + percorso);
            return;
        }
    }
    prossimo->hide();
    impostaSfondo(prossimo, colori::kDiSistema);
    sigla_call->hide();
    vai_a_un_call->hide();
    Frame_fine_controllo->hide();
    Cancella_log->setVisible(true);
    elimina_L->setVisible(false);
    uscita2->setVisible(true);
    File->setEnabled(false);
    Vis_archivio->setEnabled(false);
    Picture_semaf->hide();
    if (QWidget* archivio = ctx_.finestre.caricata(QStringLiteral("VELK_19_lista_Unici"))) archivio->hide();
    if (modello_->rowCount() == 0) {
        ctx_.ui.msgBox(QStringLiteral(" è necessario caricare una classifica"));
        return;
    }
    load_cla_banda->setEnabled(false);
    Frame_Controllo_locatori->hide();
    Frame_unici->hide();
    Frame_Classifica_gene_banda->hide();
    Frame_Class_banda_espansa->show();
    for (QWidget* w : std::initializer_list<QWidget*>{elenco, torna_menu, Solo_Classifica}) w->hide();
    // The visibility of the update button and the enabled state of unici are saved for
    // esci_da_cla_Click to restore.
    aggiorna_visibile_salvato = !aggiorna_punt_class->isHidden();
    for (QWidget* w : std::initializer_list<QWidget*>{aggiorna_punt_class, ordina, unici, prossimo}) w->hide();
    impostaSfondo(prossimo, colori::kDiSistema);
    unici_abilitato_salvato = unici->isEnabled();
    visualizza_classifica->clear();
    percorso_classifica_vista = percorso;
    nome_classifica_vista = QFileInfo(percorso).fileName();
    // Drops the last four characters of the file name, such as a dot and a three-letter extension:
    // "abc.txt" becomes "abc".
    nome_classifica_vista.chop(4);
    QStringList voci;
    // Empty lines are skipped. The first kept line stays as it is, and each later one gets " ("
    // and its row number, so the third kept line ends in " (2". The row index therefore matches
    // the number shown.
    for (const QString& r : std::as_const(righe)) {
        if (r.isEmpty()) continue;
        voci << (voci.isEmpty() ? r : r + QStringLiteral(" (") + QString::number(voci.size()));
    }
    visualizza_classifica->addItems(voci);
    Text1->setText(nome_classifica_vista);
}

void FinestraVerifica::Visualizza_solo_classifica_Click()
{
    // Checked here first so that an empty ranking leaves the check view's controls untouched.
    if (modello_->rowCount() == 0) {
        ctx_.ui.msgBox(QStringLiteral(" è necessario caricare una classifica"));
        return;
    }
    Solo_Classifica_Click();
}

void FinestraVerifica::esci_da_cla_Click()
{
    // If the folder of logs to insert holds any file, the insert command is enabled and the
    // listeners are told.
    if (contieneFile(unisci(prg_.percorsi.cartella_programma, kCartellaDaInserire), QStringLiteral("*.*"))) {
        ctx_.menu->abilita(Voce::Inserire_log, true);
        ctx_.menu->spunta(Voce::Inserire_log, false);
        emit ctx_.avvisi.logDaInserirePronti(false);
    }
    Cancella_log->setVisible(false);
    elimina_L->setVisible(true);
    Frame_Controllo_locatori->show();
    Frame_Classifica_gene_banda->show();
    Frame_Class_banda_espansa->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{elenco, torna_menu, Solo_Classifica}) w->show();
    // Restores the states Solo_Classifica_Click saved.
    aggiorna_punt_class->setVisible(aggiorna_visibile_salvato);
    unici->setEnabled(unici_abilitato_salvato);
    orizzontale->setChecked(true);
    verticale->setChecked(false);
    unici->show();
    ordina->show();
    Vis_archivio->setEnabled(true);
    Picture_semaf->show();
    File->setEnabled(true);
    sigla_call->show();
    vai_a_un_call->show();
    // Runs only after a deletion, while uscita2 is still visible.
    rileggiDopoCancellazione();
    uscita2->setVisible(false);
}

void FinestraVerifica::rileggiDopoCancellazione()
{
    StatoVerifica& v = prg_.verifica;
    // A ranking is re-read only after a completed deletion.
    if (v.log_cancellato != 1) return;
    // The list no longer matches its file, so it is emptied. Saves stay refused until the ranking
    // is loaded again.
    svuotaClassifica();
    ctx_.ui.msgBox(QStringLiteral(" è necessario rileggere la classifica aggiornata dopo una cancellazione"));
    elenco_Click();
    v.log_cancellato = 0;
    v.cancellazione_richiesta = 0;
}

void FinestraVerifica::svuotaClassifica()
{
    modello_->svuota();
    // Clearing this flag makes both ordina_Click and aggiorna_punt_class_Click refuse to write
    // until a whole ranking is loaded.
    classificaIntegra_ = false;
    n_cla->clear();
}

void FinestraVerifica::elimina_L_Click()
{
    // Deletion is offered only from the ranking-only view.
    ctx_.ui.msgBox(QStringLiteral(" Clicca sul pulsante in basso a destra 'SOLO CLASSIFICA'"));
}

// ---- deletion of a log --------------------------------------------------------------------------------

void FinestraVerifica::Cancella_log_Click()
{
    const QChar CR = QLatin1Char('\r');
    ctx_.ui.msgBox(QStringLiteral(" Cancellazione abilitata. Seleziona il log in classifica che vuoi cancellare") + CR +
                   QStringLiteral("  ") + CR + QStringLiteral(" Il call sarà eliminato dalla classifica e il suo log,") + CR +
                   QStringLiteral(" verrà spostato nella directory di lettura log. (03_Log_da_inserire).") + CR +
                   QStringLiteral(" Se vorrai puoi reinserirlo con l' apposita procedura di carico.") + CR +
                   QStringLiteral(" Prima della reimmissone potrai editare il log se necessario ") + CR +
                   QStringLiteral(" per correggere eventuali errori."));
    // Enables the row clicks that visualize_classifica_Click acts on.
    prg_.verifica.cancellazione_richiesta = 1;
}

void FinestraVerifica::visualizza_classifica_Click(int indice)
{
    StatoVerifica& v = prg_.verifica;
    // Row 0 is the unnumbered first line and is never deleted. Indices outside the list are
    // ignored as well.
    if (v.cancellazione_richiesta == 0 || indice <= 0 || indice >= visualizza_classifica->count()) return;
    const QString riga = visualizza_classifica->item(indice)->text();
    // Three confirmations in a row. Any answer other than Yes, Cancel included, stops before
    // anything is touched.
    if (ctx_.ui.msgBox(QStringLiteral(" ATTENZIONE sei sicuro di questa operazione ? "), Buttons::YesNoCancel,
                       QStringLiteral(" Cancellazione LOG selezionato")) != Answer::Yes)
        return;
    if (ctx_.ui.msgBox(QStringLiteral(" PROCEDO ?"), Buttons::YesNo, QStringLiteral(" Il LOG sarà cancellato dalla classifica")) !=
        Answer::Yes)
        return;
    if (ctx_.ui.msgBox(QStringLiteral(" Cancello il LOG ?"), Buttons::YesNo, QStringLiteral(" R I V U R  VELK")) != Answer::Yes)
        return;
    // Cleared first and set only when the deletion completes, so esci_da_cla_Click re-reads the
    // ranking only after a real deletion.
    v.log_cancellato = 0;
    DatiCancellazione d;
    d.riga = riga;
    d.nome_classifica_vista = nome_classifica_vista;
    d.cartella_programma = prg_.percorsi.cartella_programma;
    d.cartella_trofeo = prg_.percorsi.cartella_trofeo;
    d.mese_contest = prg_.mese.mese_contest;
    d.versione_puntata = prg_.versione.versione_puntata;
    // eliminaLog gets the UI to show its own messages. Any outcome other than Completata returns
    // with the view unchanged.
    if (eliminaLog(d, ctx_.ui) != EsitoCancellazione::Completata) return;
    // Re-reads the file, so the deleted line is gone from the list. cancellazione_richiesta stays
    // 1, so further rows can still be deleted.
    Solo_Classifica_Click();
    v.log_cancellato = 1;
}

}  // namespace velk
