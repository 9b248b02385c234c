// The cross-check window's NOT-in-log review: the search of the station's QSOs missing
// from the partners' logs, the verdicts on each finding and the partner log view.

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include "contest/lista_errori.h"
#include "contest/nomi_file.h"
#include "contest/righe_librerie.h"
#include "contest/vb.h"
#include "crosscheck/finestra_verifica.h"
#include "crosscheck/finestra_verifica_aiuti.h"
#include "crosscheck/ricerca_notinlog.h"
#include "crosscheck/viste_log.h"
#include "platform/click_lista.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/scorrimento_lista.h"
#include "programma/contesto.h"
#include "programma/costruzione.h"

namespace velk {

namespace {

const QString kLuogoNotInLog = QStringLiteral("  12 Contatta l' autore del software_");
const QString kLuogoVediLog = QStringLiteral(" visualizza log Contatta l' autore del software_");
const QString kDidascaliaCercaQso = QStringLiteral("Clicca per vedere eventuale errore nel call");
const QString kNoErrore = QStringLiteral("NO error");

}  // namespace

// Wires the NOT-in-log buttons and the findings list. Run it once: each Qt connect adds one more
// handler, so a second call would run every handler twice.
void FinestraVerifica::collegaNotInLog()
{
    // The fixed-width font lines up the fixed-position fields of each finding: the call in the
    // first 12 characters, then the points, which NO_in_log_Click cuts out by position.
    QFont mono(QStringLiteral("Courier New"));
    mono.setStyleHint(QFont::TypeWriter);
    Lista_simili->setFont(mono);
    // A file the search could not read is reported here, whoever pressed the button.
    connect(not_, &QPushButton::clicked, this, [this] {
        // not_Click returns 0 when it ends normally and an error code only when the total library
        // could not be read.
        if (const int e = not_Click()) segnalaErroreNotInLog(e);
    });
    connect(NO_in_log, &QPushButton::clicked, this, &FinestraVerifica::NO_in_log_Click);
    connect(no_errore, &QPushButton::clicked, this, &FinestraVerifica::no_errore_Click);
    connect(vedi_log2, &QPushButton::clicked, this, &FinestraVerifica::vedi_log2_Click);
    // The clicked index is ignored. Lista_simili_Click works from the list's current row.
    collegaClickLista(Lista_simili, [this](const QModelIndex&) { Lista_simili_Click(); });
}

void FinestraVerifica::segnalaErroreNotInLog(int errore)
{
    // libreriaNonLetta_ is set by not_Click just before it returns the error, so the message names
    // the file that failed.
    ctx_.ui.msgBox(messaggioOperazioneFile(QStringLiteral("leggere la libreria totale"), libreriaNonLetta_, errore));
}

// ---- the search ---------------------------------------------------------------------------------------------

int FinestraVerifica::not_Click()
{
    StatoVerifica& v = prg_.verifica;
    // The search runs only when not_in_log_attivo is 1. Otherwise only the closing lines run:
    // unici is disabled and Frame_unici follows the row count.
    if (prg_.opzioni.not_in_log_attivo == 1) {
        // Hides the UNICI / ERRATI controls. aggiorna_punt_class_Click shows them again when the
        // station is closed.
        for (QWidget* w : std::initializer_list<QWidget*>{List2_unici, Call_unici, lista_call_unici, messaggio_locatore,
                                                          troppi_numeri, cerca_probabile, Prob_call_corretto, Check1,
                                                          stato, Avviso, indice_cal, Label1, Label14, Label18,
                                                          pre_senze, nome_call, Label4, Label12, Label13,
                                                          call_scorretto})
            w->hide();
        for (int i = 2; i <= 7; ++i) Line[i]->hide();
        Label22->setText(QStringLiteral(" NOT in LOG"));
        lista_notlog->clear();

        // The partners' own QSOs of the category, read once for every QSO of the station.
        const LibreriaTotale totale = leggiLibreriaTotale(prg_.percorsi.cartella_trofeo, v.categoria);
        if (totale.errore != err::nessuno) {
            libreriaNonLetta_ = totale.fileNonLetto;
            // Returning here also skips the final unici and Frame_unici updates. The lambda in
            // collegaNotInLog turns the code into a message.
            return totale.errore;
        }
        DatiNotInLog d;
        d.categoria = v.categoria;
        const StatoControllo& c = controllo;
        d.call_esaminato = v.call_esaminato;
        d.call_in_esame = call_in_esame->text();
        d.locatore_call_esaminato = c.locatore_call_esaminato;
        // Opz5 counts as on only when its option value is exactly 1.
        d.nascondiErroriAltrui = prg_.opzioni.opz5_nascondi_errori_altrui == 1;
        // The search uses the examined QSOs, the other stations' data, the partners' library and
        // the participant list. It returns the findings to list and the count of findings made.
        const EsitoNotInLog esito =
            cercaNotInLog(c.esaminati.righe, c.altri, totale.righe, prg_.liste.partecipanti, d);

        // Each finding adds one row to both lists, so row i of Lista_simili and row i of
        // lista_notlog describe the same QSO. The verdicts remove both at the same index to keep
        // the pairs aligned, and Lista_simili_Click mirrors the selection onto lista_notlog.
        for (const VoceNotInLog& voce : esito.voci) {
            Lista_simili->addItem(voce.simile);
            lista_notlog->addItem(voce.spiegazione);
        }
        if (esito.trovati > 0) {
            // What every finding shows, listed or kept off the list by Opz5.
            Label_info_not->show();
            lista_notlog->show();
            for (QWidget* w : std::initializer_list<QWidget*>{Label_simili, Label_unici}) w->hide();
            adatta_scorrimento_lista(lista_notlog);
            NO_in_log->show();
            // NO_in_log was shown just above, so selecting row 0 through Lista_simili_Click also
            // colours the verdict buttons.
            if (Lista_simili->count() > 0) selezionaSimile(0);
            vedi_log2->show();
            no_errore->show();
            coloraVerdettiSimili();
            for (QWidget* w : std::initializer_list<QWidget*>{
                     internet, cerca_su_tutto, ric_in_quel_locatore, Errore_locatore, messaggio_unici, marca_unico,
                     error_call_unici, ok_call_unici, log_call, OM_UN_ok, log_callda_cercare})
                w->hide();
        }
        // Shows the count of findings still to judge. Each verdict lowers it and chiusuraSimili
        // shows it again.
        num_unici->setText(QString::number(v.errori_da_confermare));
    }
    unici->setEnabled(false);
    impostaSfondo(unici, colori::kDiSistema);
    // The frame with the verdict buttons appears only when at least one finding is listed.
    Frame_unici->setVisible(Lista_simili->count() > 0);
    return 0;
}

// ---- the findings -------------------------------------------------------------------------------------------

void FinestraVerifica::coloraVerdettiSimili()
{
    // Colours follow the text of the chosen row. "NOT in log" marks NO_in_log red and "NO errore"
    // marks no_errore green. A row with neither leaves the colours as they were, and a row with
    // both ends green.
    const QString scelta = rigaScelta(Lista_simili);
    if (scelta.contains(QLatin1String("NOT in log"))) {
        impostaSfondo(no_errore, colori::kDiSistema);
        impostaSfondo(NO_in_log, colori::kRossoChiaro);
    }
    if (scelta.contains(QLatin1String("NO errore"))) {
        impostaSfondo(no_errore, colori::kVerdeChiaro);
        impostaSfondo(NO_in_log, colori::kDiSistema);
    }
}

void FinestraVerifica::selezionaSimile(int indice)
{
    // Selecting by code calls the click handler directly, so colours and the mirrored row follow
    // as they do on a user click.
    Lista_simili->setCurrentRow(indice);
    Lista_simili_Click();
}

void FinestraVerifica::Lista_simili_Click()
{
    // The colours are refreshed only while the verdict buttons are on screen. The flag set by
    // vedi_log2_Click is also cleared, since it belonged to the previous finding.
    if (!NO_in_log->isHidden()) {
        coloraVerdettiSimili();
        controllo.qso_assente_nel_log = 0;
    }
    if (Lista_simili->count() > 0) Frame_unici->show();
    // The explanation row tracks the finding row. A current row of -1 clears the selection in
    // lista_notlog too.
    if (!lista_notlog->isHidden()) lista_notlog->setCurrentRow(Lista_simili->currentRow());
}

void FinestraVerifica::NO_in_log_Click()
{
    StatoControllo& c = controllo;
    StatoVerifica& v = prg_.verifica;
    no_errore->setText(kNoErrore);
    // Stops the flashing that vedi_log2_Click starts for a call similar by two errors.
    c.modo_lampeggio = 0;
    Timer1->stop();
    vis_err2->show();
    indice_loc->setText(QString::number(c.numero_conferme));
    indice_cal->setText(QString::number(c.numero_conferme));

    const int scelta = voceScelta(Lista_simili);
    // With no finding chosen the user hears two beeps, and the panel is still closed through
    // chiusuraSimili.
    if (scelta < 0) {
        QApplication::beep();
        QApplication::beep();
    } else {
        const QString voce = Lista_simili->item(scelta)->text();
        // The call keeps any trailing blanks of its 12-character field. vedi_log2_Click trims them
        // instead.
        const QString call = Left(voce, 12);
        const QString punti = Mid(voce, 13, 4);
        // The four-character points field is converted with Val and used as the penalty both here
        // and in the error request.
        c.punti_penalita = Val(punti);
        RichiestaErrore r;
        r.call = call;
        r.luogo = kLuogoNotInLog;
        r.penalita = c.punti_penalita;
        // An empty corrected call: a NOT-in-log confirmation offers no replacement call.
        r.corretto = [] { return std::optional<QString>(QString()); };
        // The callback captures call and points by value, so it still holds them after this method
        // returns.
        r.riga = [call, punti](int numero, const QString&) {
            return rigaMancanteNelLogCorrispondente(numero, call, punti);
        };
        // A refusal leaves the finding where it is, for the other verdict.
        if (!registra_errore(r)) return;
        aggiorna_punt_class->show();
        // takeItem hands ownership of the item back to the caller, so it is deleted here. The
        // matching explanation row at the same index is removed below.
        delete Lista_simili->takeItem(scelta);
        Lista_simili->setCurrentRow(-1);
        v.errori_da_confermare -= 1;
        delete lista_notlog->takeItem(scelta);
        if (Lista_simili->count() > 0) {
            selezionaSimile(0);
            coloraVerdettiSimili();
        }
    }
    chiusuraSimili(true);
}

void FinestraVerifica::no_errore_Click()
{
    StatoControllo& c = controllo;
    StatoVerifica& v = prg_.verifica;
    c.modo_lampeggio = 0;
    Timer1->stop();
    vis_err2->show();
    no_errore->setText(kNoErrore);
    const int scelta = voceScelta(Lista_simili);
    // Declaring no error removes the finding from both lists without recording anything, yet still
    // counts it as decided.
    if (scelta >= 0) {
        impostaSfondo(messaggio_unici, colori::kDiSistema);
        aggiorna_punt_class->show();
        delete Lista_simili->takeItem(scelta);
        delete lista_notlog->takeItem(scelta);
        Lista_simili->setCurrentRow(-1);
        v.errori_da_confermare -= 1;
        // The next finding is selected only while decisions remain.
        if (v.errori_da_confermare > 0 && Lista_simili->count() > 0) selezionaSimile(0);
        coloraVerdettiSimili();
        // Emptying lista_call_unici lets the closing test in chiusuraSimili pass. With daConferma
        // false it is never shown again anyway.
        lista_call_unici->clear();
    }
    // Once the count reaches zero, any rows still listed are dropped. For example, a count of 1
    // with three rows leaves 0 and clears the two remaining rows.
    if (v.errori_da_confermare == 0) {
        lista_notlog->clear();
        Lista_simili->clear();
    }
    // With nothing left, the verdict controls hide. A hidden NO_in_log also lifts the early return
    // in aggiorna_punt_class_Click.
    if (Lista_simili->count() == 0)
        for (QWidget* w : std::initializer_list<QWidget*>{lista_notlog, Testo_nolog, NO_in_log, no_errore, vedi_log2})
            w->hide();
    chiusuraSimili(false);
}

// Common tail of both verdicts. daConferma is true only after a NOT-in-log confirmation.
void FinestraVerifica::chiusuraSimili(bool daConferma)
{
    StatoControllo& c = controllo;
    const StatoVerifica& v = prg_.verifica;
    num_unici->setText(QString::number(v.errori_da_confermare));
    // Puts back the ranking view and the caption that vedi_log2_Click swapped out.
    Frame_Log_errori_tempo->hide();
    Frame_Classifica_gene_banda->show();
    cerca_qso2->setText(kDidascaliaCercaQso);
    elenco->show();
    Solo_Classifica->show();
    // Pending unique calls come back on screen only after a confirmation.
    if (daConferma && lista_call_unici->count() > 0) {
        lista_call_unici->show();
        Call_unici->show();
    }
    // Nothing of the station is left to decide: on to the report check.
    if (v.errori_da_confermare <= 0 && lista_call_unici->count() == 0 && Lista_simili->count() == 0) {
        Locatore_in_log_arrivato->clear();
        // Only a confirmation re-enables the report check button. check_N_ric_Click runs after
        // either verdict.
        if (daConferma) cek_rst->setEnabled(true);
        Frame_Controllo_locatori->hide();
        Frame_unici->hide();
        repaint();
        check_N_ric_Click();
    }
    indice_loc->setText(QString::number(c.numero_conferme));
    indice_cal->setText(QString::number(c.numero_conferme));
    c.qso_assente_nel_log = 0;
}

// ---- the partner log view -------------------------------------------------------------------------------------

void FinestraVerifica::vedi_log2_Click()
{
    StatoControllo& c = controllo;
    vis_err2->hide();
    List_log_corrispondente->clear();
    List_log_call_esame->clear();
    // With no findings left, this button leads on to the report check instead of the log view.
    if (Lista_simili->count() == 0) {
        check_N_ric->show();
        check_N_ric->setFocus();
        Frame_unici->hide();
        cek_rst->setEnabled(true);
        return;
    }
    if (voceScelta(Lista_simili) < 0) {
        ctx_.ui.msgBox(QStringLiteral(" Seleziona un qso "), Buttons::Ok, QStringLiteral("Visualizza LOG"));
        return;
    }
    // The partner's call is the first 12 characters of the chosen row, with trailing blanks
    // removed.
    const QString corrispondente = RTrim(Left(rigaScelta(Lista_simili), 12));
    // A reference, so the barred form from callConBarra replaces the stored call for every later
    // step. The label above still shows the call as it was.
    QString& call = prg_.verifica.call_esaminato;
    Label16->setText(QStringLiteral(" Log del call in esame : ") + call);
    Label17->clear();
    call = callConBarra(call);

    QStringList righe;
    // If the QSO file cannot be read, the method stops here with both log lists empty and vis_err2
    // hidden.
    if (!leggiSommaQso(righe, kLuogoVediLog)) return;
    // Lists the station's log and picks its first QSO line that contains the partner's call.
    // scelta is negative when there is none.
    const PassataLog p = passataLog(righe, call, SceltaQso::PrimaCheContiene, corrispondente);
    List_log_call_esame->addItems(p.righe);
    if (p.scelta >= 0) selezionaLogEsame(p.scelta);
    Frame_Log_errori_tempo->show();
    Frame_Classifica_gene_banda->hide();
    cerca_qso2->setText(QStringLiteral("Cerca il qso di ") + call + QStringLiteral(" nel log di ") + corrispondente);
    // Without the QSO in the station's own records the search only says so.
    c.qso_assente_nel_log = p.scelta < 0 ? 1 : 0;
    // cerca_qso2_Click reads qso_assente_nel_log, so the flag is set before the call.
    cerca_qso2_Click();

    // A call one error away points the user to no_errore: it turns green and takes the station's
    // call in its caption.
    if (List_log_corrispondente->count() > 0 && c.simile_un_errore == 1) {
        const QString errore = QStringLiteral("Probabile errore di  ") + corrispondente;
        List_log_corrispondente->addItems({QStringLiteral(" "), errore + QStringLiteral("  premi  NO ERROR DI ") + call});
        impostaSfondo(no_errore, colori::kVerdeChiaro);
        impostaSfondo(NO_in_log, colori::kDiSistema);
        no_errore->setText(QStringLiteral("NO ERROR di ") + call);
    }
    // A call two errors away shows Line[8] to Line[10] and starts Timer1. Either verdict stops it.
    if (List_log_corrispondente->count() > 0 && c.simile_due_errori == 1) {
        List_log_corrispondente->addItems(
            {QStringLiteral(" "),
             QStringLiteral("Attenzione, il call qui elencato questo potrebbe essere un call valido."),
             QStringLiteral(" "),
             QStringLiteral("Il call ") + corrispondente +
                 QStringLiteral(" sopra evidenziato è un probabile NOT IN LOG.")});
        for (int i = 8; i <= 10; ++i) Line[i]->show();
        c.modo_lampeggio = 1;
        Timer1->start();
    }
    // For swapped letters only the caption changes. The button colours stay as they were.
    if (List_log_corrispondente->count() > 0 && c.simile_lettere_invertite == 1) {
        List_log_corrispondente->addItems(
            {QStringLiteral(" "), QStringLiteral("Attenzione, il call qui elencato potrebbe essere un call valido,"),
             QStringLiteral("se non sono state invertire le lettere del call. "),
             QStringLiteral("Verifica con l' orario se potrebbe essere lo stesso qso.")});
        no_errore->setText(QStringLiteral("NO ERROR di ") + call);
    }
    // The similarity flags are cleared so they do not carry over to the next finding viewed.
    c.simile_un_errore = 0;
    c.simile_due_errori = 0;
    c.simile_lettere_invertite = 0;
}

}  // namespace velk
