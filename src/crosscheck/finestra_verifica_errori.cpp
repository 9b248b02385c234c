// The cross-check window's recording of errors, the confirmations of doubts and the error
// list view.

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "contest/lista_errori.h"
#include "contest/vb.h"
#include "crosscheck/dubbi_locatore.h"
#include "crosscheck/finestra_verifica.h"
#include "crosscheck/registro_errori.h"
#include "platform/click_lista.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "programma/contesto.h"
#include "programma/costruzione.h"

namespace velk {

namespace {

// Records a confirmed doubt as an error line in the examined call's error file, and shows or hides
// that file in the error list. Each confirm handler has confermaDubbio fill a RichiestaErrore with
// the error's kind, its place label, how to ask for the corrected value and how to format the
// line. registra_errore then checks for a duplicate, appends the line, counts it in
// controllo.numero_conferme and may apply a penalty. Only after a successful record is the doubt
// removed from Lista_dubbi and its parallel qso_dubbi vector. The closing steps then move the
// window on to the unique calls once no doubt is left. These four strings are the place labels
// that the unexpected-error message names for each caller.
const QString kLuogoNotInLog = QStringLiteral("    13 Contatta l' autore del software_");
const QString kLuogoErroreCall = QStringLiteral("  20 Contatta l' autore del software_");
const QString kLuogoConfermaErrore = QStringLiteral("  24 Contatta l' autore del software_");
const QString kLuogoListaErrori = QStringLiteral("    30 Contatta l' autore del software_");

// Labels of the recording that the unexpected-error message names.
constexpr int kPassoDoppione = 100;
// Step label passed to the unexpected-error message when appending the line fails, as opposed to
// kPassoDoppione for the duplicate check or a failed read.
constexpr int kPassoScrittura = 110;

}  // namespace

// Wires the error buttons and the error list click. It also sets a fixed-pitch font on
// List_errori, presumably so the list's fixed-width columns line up.
void FinestraVerifica::collegaErrori()
{
    // The doubt panel's "not in Log" is created hidden and never shown: a doubt on a locator
    // is decided as a locator or a call error, or as no error.
    not_inlog = crea<QPushButton>(Frame_Controllo_locatori, QStringLiteral("not_inlog"), QStringLiteral("not in Log"));
    // The button takes a new row below the grid's existing rows, and only when the panel's layout
    // is a grid.
    if (auto* g = qobject_cast<QGridLayout*>(Frame_Controllo_locatori->layout())) g->addWidget(not_inlog, g->rowCount(), 0);
    not_inlog->hide();
    QFont mono(QStringLiteral("Courier New"));
    mono.setStyleHint(QFont::TypeWriter);
    List_errori->setFont(mono);
    connect(errore_call, &QPushButton::clicked, this, &FinestraVerifica::errore_call_Click);
    connect(conferma_errore, &QPushButton::clicked, this, &FinestraVerifica::conferma_errore_Click);
    connect(not_inlog, &QPushButton::clicked, this, &FinestraVerifica::not_inlog_Click);
    connect(vis_err, &QPushButton::clicked, this, &FinestraVerifica::vis_err_Click);
    connect(vis_err2, &QPushButton::clicked, this, &FinestraVerifica::vis_err2_Click);
    collegaClickLista(List_errori, [this](const QModelIndex&) { List_errori_Click(); });
    connect(nasondi, &QPushButton::clicked, this, &FinestraVerifica::nasondi_Click);
}

// ---- recording ---------------------------------------------------------------------------------------------

bool FinestraVerifica::registra_errore(const RichiestaErrore& r)
{
    // Every step works on one error file, chosen by the trophy folder, the category, the examined
    // call and the contest month.
    StatoControllo& c = controllo;
    const StatoVerifica& v = prg_.verifica;
    const QString percorso = fileErrori(prg_.percorsi.cartella_trofeo, v.categoria, v.call_esaminato, prg_.mese.mese_contest);
    // A failure is reported in one of two ways: as a protected list when listaProtetta accepts the
    // code, otherwise as an unexpected error naming the step, the caller's place label and the
    // file.
    const auto fallita = [&](int errore, int passo) {
        if (listaProtetta(errore))
            ctx_.ui.msgBox(kMessaggioListaProtetta);
        else
            ctx_.ui.msgBox(
                conFileFallito(messaggioErroreImprevisto(errore, passo, r.luogo, prg_.versione.versione_puntata), percorso, errore));
    };

    // A lost list is written again even when the call is not looked for.
    const VerificaDoppione d =
        verificaDoppione(percorso, r.call, r.ignoraUnico,
                         intestazioneRigenerata(prg_.mese.titolo_contest, prg_.mese.mese_contest, v.categoria,
                                                leggiStazione(c.riga_selezionata)));
    // A failed check stops the record before anything is asked or written.
    if (d.esito == VerificaDoppione::Esito::Errore) {
        fallita(d.errore, kPassoDoppione);
        return false;
    }
    // A duplicate is refused only when the request asks for the check. rifiutoErroreCall chooses
    // the call-error wording of the message.
    if (d.esito == VerificaDoppione::Esito::Doppione && r.controllaDoppione) {
        ctx_.ui.msgBox(r.rifiutoErroreCall ? messaggioDoppioneErroreCall(r.call) : messaggioDoppione(r.call));
        return false;
    }
    // Without a corretto callback the corrected value is an empty string. A nullopt from the
    // callback means the user gave up, and nothing is written.
    const std::optional<QString> corretto = r.corretto ? r.corretto() : QString();
    if (!corretto) return false;
    // The new line is numbered one past the confirmations so far, so the third error recorded gets
    // number 3. The counter is raised only after the append succeeds.
    if (const int e = aggiungiRighe(percorso, {r.riga(c.numero_conferme + 1, *corretto)}); e != err::nessuno) {
        fallita(e, kPassoScrittura);
        return false;
    }
    c.numero_conferme += 1;
    if (!List_errori->isHidden()) {
        vis_err_Click();
        // indice_dubbi holds the line count from the last mostra_lista_errori, so this points at
        // the last row that was loaded.
        List_errori->setCurrentRow(c.indice_dubbi - 1);
    }
    if (!r.conPenalita) return true;
    // The final score and the updated ranking line shown next are read back from the state that
    // applicaPenalita has just updated.
    applicaPenalita(c, punti_qrb_stazione, r.penalita, r.call);
    QRB_ufficiale_finale->setText(Trim(Str(c.punteggio_finale)));
    evidenzia->setText(c.riga_classifica_aggiornata);
    impostaSfondo(evidenzia, colori::kGrigioChiaro);
    impostaColoreTesto(evidenzia, colori::kRosso);
    return true;
}

// ---- the confirmations of a doubt ----------------------------------------------------------------------------

namespace {

// The doubt confirmed or dismissed leaves the list; the next one, if any, is shown.
void togliDubbio(FinestraVerifica& w, StatoControllo& c, StatoVerifica& v)
{
    // The list row and the qso_dubbi entry share an index, and both are removed together to keep
    // them parallel. Each is removed only when the index is in range.
    if (c.indice_lista >= 0 && c.indice_lista < w.Lista_dubbi->count()) {
        delete w.Lista_dubbi->takeItem(c.indice_lista);
        if (c.indice_lista < int(c.qso_dubbi.size())) c.qso_dubbi.erase(c.qso_dubbi.begin() + c.indice_lista);
    }
    w.Lista_dubbi->setCurrentRow(-1);
    // The count of doubts still to examine drops by one even when no row was removed.
    v.dubbi_da_esaminare -= 1;
    w.Lista_locatori->clear();
    w.qrb_error->clear();
    impostaSfondo(w.infoloc, colori::kDiSistema);
    w.infoloc->setText(QString());
    if (v.dubbi_da_esaminare > 0 && w.Lista_dubbi->count() > 0) w.selezionaDubbio(0);
}

// The selected doubt recorded as an error of the kind `prepara` describes: false when the
// record was refused or given up (the handler then stops), true when it was made or no
// doubt was selected (the closing steps follow).
bool confermaDubbio(FinestraVerifica& w, StatoVerifica& v,
                    const std::function<void(FinestraVerifica::RichiestaErrore&, const VoceDubbio&)>& prepara)
{
    // With no doubt selected the handler does nothing but still returns true, so the caller's
    // closing steps run anyway.
    const int scelta = FinestraVerifica::voceScelta(w.Lista_dubbi);
    if (scelta < 0) return true;
    for (QWidget* b : std::initializer_list<QWidget*>{w.conferma_errore, w.QSO_ok, w.errore_call}) b->setEnabled(true);
    const VoceDubbio d = leggiVoceDubbio(w.Lista_dubbi->item(scelta)->text());
    FinestraVerifica::RichiestaErrore r;
    r.call = d.call;
    r.penalita = w.controllo.punti_penalita;
    // The fields not set here (duplicate check, penalty use, ignoraUnico) keep RichiestaErrore's
    // defaults unless prepara changes them.
    prepara(r, d);
    // A refused or abandoned record leaves the doubt in place and stops the handler.
    if (!w.registra_errore(r)) return false;
    togliDubbio(w, w.controllo, v);
    return true;
}

}  // namespace

// Confirms the selected doubt as a wrong call. The corrected call comes from the proposal selected
// in Lista_locatori, then from the doubt itself when errore_forzato is 1, and otherwise from the
// user.
void FinestraVerifica::errore_call_Click()
{
    StatoControllo& c = controllo;
    const bool avanti = confermaDubbio(*this, prg_.verifica, [&](RichiestaErrore& r, const VoceDubbio& d) {
        r.rifiutoErroreCall = true;
        r.luogo = kLuogoErroreCall;
        r.corretto = [this, &c, d]() -> std::optional<QString> {
            const int proposta = voceScelta(Lista_locatori);
            // The proposal's call sits in the 12-character field that starts at column 13 of the
            // Lista_locatori row.
            QString call = proposta >= 0 ? Mid(Lista_locatori->item(proposta)->text(), 13, 12) : QString();
            if (call.isEmpty() && c.errore_forzato == 1) call = Trim(d.call);
            if (call.isEmpty()) {
                const std::optional<QString> a =
                    ctx_.ui.inputBox(QStringLiteral(" Scrivi il CALL esatto / Corretto "), QStringLiteral("Error call"), Trim(d.call));
                if (!a) return std::nullopt;
                call = a->toUpper();
                // Cancel, an empty answer or "*" all abandon the record.
                if (call.isEmpty() || call == QLatin1String("*")) return std::nullopt;
            }
            call = colonna(call, 12);
            // The value is fitted to 12 columns and its twelfth character becomes '-'. For
            // example, "IK2ABC" is padded to 12 characters and ends with the dash.
            call[11] = QLatin1Char('-');
            return call;
        };
        r.riga = [d](int numero, const QString& corretto) {
            return rigaErroreCall(numero, d.call, d.numero_qso, corretto, d.punti);
        };
    });
    if (avanti) chiusuraDubbi(true);
}

// Confirms the selected doubt as a wrong locator. The user must type the correct 6-character
// locator, or confirm the one offered.
void FinestraVerifica::conferma_errore_Click()
{
    StatoControllo& c = controllo;
    if (c.locatore_non_confermato == 1) c.locatore_non_confermato = 0;
    const bool avanti = confermaDubbio(*this, prg_.verifica, [&](RichiestaErrore& r, const VoceDubbio& d) {
        r.luogo = kLuogoConfermaErrore;
        r.corretto = [this, &c]() -> std::optional<QString> {
            // Another log's locator of the call is the first thing to offer.
            for (int i = 0; i < Lista_locatori->count(); ++i) {
                const QString riga = Lista_locatori->item(i)->text();
                if (riga.endsWith(QLatin1Char('*'))) {
                    // The first Lista_locatori row ending in '*' supplies the offered locator,
                    // taken from six characters at column 25. With no such row, locatore_cercato
                    // keeps whatever it held before.
                    c.locatore_cercato = Mid(riga, 25, 6);
                    break;
                }
            }
            for (;;) {
                const std::optional<QString> a = ctx_.ui.inputBox(QStringLiteral(" Scrivi il locatore esatto o conferma locatore"),
                                                                  QStringLiteral("Error locator"), c.locatore_cercato);
                if (!a) return std::nullopt;
                const QString locatore = a->toUpper();
                if (locatore.isEmpty() || locatore == QLatin1String("*")) return std::nullopt;
                // Any answer whose length is not 6 asks again. Only cancel, an empty answer or "*"
                // leave the loop without a locator.
                if (locatore.size() == 6) return locatore;
            }
        };
        r.riga = [d](int numero, const QString& corretto) {
            return rigaErroreLocatore(numero, d.call, d.numero_qso, d.locatore, corretto, d.punti);
        };
    });
    if (avanti) chiusuraDubbi(false);
}

// Records the selected doubt as not in log, with no duplicate exemption for unique calls and no
// corrected value. It then runs its own closing steps, which match chiusuraDubbi but change no
// focus and no backgrounds.
void FinestraVerifica::not_inlog_Click()
{
    StatoControllo& c = controllo;
    if (c.locatore_non_confermato == 1) c.locatore_non_confermato = 0;
    const bool avanti = confermaDubbio(*this, prg_.verifica, [](RichiestaErrore& r, const VoceDubbio& d) {
        r.ignoraUnico = false;
        r.luogo = kLuogoNotInLog;
        // A present but empty value, so registra_errore goes on to write instead of treating it as
        // giving up.
        r.corretto = [] { return std::optional<QString>(QString()); };
        r.riga = [d](int numero, const QString&) { return rigaNotInLog(numero, d.call, d.numero_qso, d.punti); };
    });
    if (!avanti) return;
    const bool vuota = Lista_dubbi->count() == 0;
    if (vuota) {
        for (QWidget* w : std::initializer_list<QWidget*>{conferma_errore, errore_call, QSO_ok}) w->setEnabled(false);
        Locatore_in_log_arrivato->clear();
        for (QWidget* w : std::initializer_list<QWidget*>{database, internet2, Tutti_call, Tutti_loc, not_inlog})
            w->setEnabled(false);
    }
    N_dubbi->setText(QString::number(Lista_dubbi->count()));
    c.indice_rst = Lista_dubbi->count();
    // The unique-call step is enabled only once the doubts are exhausted and either no RST
    // confirmation is pending or no time error is listed.
    if (vuota && (c.indice_rst_conferma == 0 || Lista_err_orario->count() == 0)) {
        unici->setEnabled(true);
        impostaSfondo(unici, colori::kVerde);
        elenco->setEnabled(false);
    }
    indice_loc->setText(QString::number(c.numero_conferme));
    indice_cal->setText(QString::number(c.numero_conferme));
    // Saving the count marks these confirmations as already shown in both index labels.
    c.conferme_salvate = c.numero_conferme;
}

// Shared ending after a call or locator error. daErroreCall selects which background is reset, and
// whether focus jumps to the unique calls at once.
void FinestraVerifica::chiusuraDubbi(bool daErroreCall)
{
    StatoControllo& c = controllo;
    const bool vuota = Lista_dubbi->count() == 0;
    if (vuota) {
        conferma_errore->setEnabled(false);
        errore_call->setEnabled(false);
        QSO_ok->setEnabled(false);
        impostaSfondo(daErroreCall ? static_cast<QWidget*>(conferma_errore) : Locatore_in_log_arrivato, colori::kDiSistema);
        Locatore_in_log_arrivato->clear();
        for (QWidget* w : std::initializer_list<QWidget*>{database, internet2, Tutti_call, Tutti_loc, not_inlog})
            w->setEnabled(false);
    }
    N_dubbi->setText(QString::number(Lista_dubbi->count()));
    c.indice_rst = Lista_dubbi->count();
    // With no doubt left and no time error waiting, the unique calls come next.
    if ((vuota && Lista_err_orario->count() == 0) || (vuota && c.indice_rst_conferma == 0)) {
        unici->setEnabled(true);
        impostaSfondo(unici, colori::kVerde);
        if (daErroreCall) unici->setFocus();
        elenco->setEnabled(false);
    }
    indice_loc->setText(QString::number(c.numero_conferme));
    indice_cal->setText(QString::number(c.numero_conferme));
    c.conferme_salvate = c.numero_conferme;
    // The infoloc colour, green or red, left by the last doubt shown decides whether the next
    // action is QSO_ok or conferma_errore.
    if (!vuota && sfondo(infoloc) == colori::kVerde) QSO_ok->setFocus();
    if (!vuota && sfondo(infoloc) == colori::kRosso) conferma_errore->setFocus();
    if (vuota && c.indice_rst_conferma == 0) {
        impostaSfondo(database, colori::kDiSistema);
        unici->setFocus();
        if (!daErroreCall) {
            impostaSfondo(conferma_errore, colori::kDiSistema);
            impostaSfondo(Locatore_in_log_arrivato, colori::kDiSistema);
        }
    }
    if (!daErroreCall && vuota) impostaSfondo(conferma_errore, colori::kDiSistema);
    // The unique-call check starts automatically only when no doubt and no RST confirmation are
    // left.
    if (vuota && c.indice_rst_conferma == 0) avviaUnici();
}

// ---- the error list view ------------------------------------------------------------------------------------

void FinestraVerifica::mostra_lista_errori()
{
    // The list is shown before reading so that a failed read can hide it again. On success
    // indice_dubbi records how many lines were loaded.
    List_errori->show();
    List_errori->clear();
    const StatoVerifica& v = prg_.verifica;
    const QString percorso = fileErrori(prg_.percorsi.cartella_trofeo, v.categoria, v.call_esaminato, prg_.mese.mese_contest);
    QStringList righe;
    const int e = leggiRighe(percorso, righe);
    // A missing file means no error has been recorded yet, so it is reported as an empty list
    // rather than a failure.
    if (e == err::file_non_trovato) {
        List_errori->hide();
        ctx_.ui.msgBox(QStringLiteral(" NON ci sono errori da visualizzare"));
        return;
    }
    if (e != err::nessuno) {
        ctx_.ui.msgBox(conFile(
            messaggioErroreImprevisto(e, kPassoDoppione, kLuogoListaErrori, prg_.versione.versione_puntata), percorso));
        return;
    }
    controllo.indice_dubbi = int(righe.size());
    List_errori->addItems(righe);
}

namespace {

// Toggles the error list from the given button. The button's caption and colour follow the list's
// new state, and only that button's state is changed.
void commutaLista(FinestraVerifica& w, QPushButton* pulsante, const QString& mostrata, const QString& nascosta)
{
    if (w.List_errori->isHidden()) {
        w.mostra_lista_errori();
        pulsante->setText(mostrata);
        impostaSfondo(pulsante, colori::kGiallo);
    } else {
        w.List_errori->hide();
        pulsante->setText(nascosta);
        impostaSfondo(pulsante, colori::kDiSistema);
    }
}

}  // namespace

void FinestraVerifica::vis_err_Click()
{
    commutaLista(*this, vis_err, QStringLiteral("Nascondi lista errori"), QStringLiteral("Visualizza errori"));
}

void FinestraVerifica::vis_err2_Click()
{
    commutaLista(*this, vis_err2, QStringLiteral("Nasc. errori"), QStringLiteral("Vis. errori"));
}

// A click on a row closes the list and resets vis_err2 only; vis_err keeps its caption and colour.
void FinestraVerifica::List_errori_Click()
{
    List_errori->hide();
    vis_err2->setText(QStringLiteral("Vis. errori"));
    impostaSfondo(vis_err2, colori::kDiSistema);
}

// Puts the window back in the locator-check layout. It stops the blinking timer, empties the
// doubt, locator and time-error lists and their parallel qso_dubbi, and re-enables the RST check
// while disabling the unique-call step.
void FinestraVerifica::nasondi_Click()
{
    controllo.modo_lampeggio = 0;
    Timer1->stop();
    Frame_unici->hide();
    Frame_Controllo_locatori->show();
    Lista_err_orario->clear();
    kmerr->setText(QString());
    impostaSfondo(kmerr, colori::kDiSistema);
    Lista_dubbi->clear();
    controllo.qso_dubbi.clear();
    Lista_locatori->clear();
    elenco->show();
    cek_rst->setEnabled(true);
    impostaSfondo(cek_rst, colori::kVerde);
    impostaSfondo(unici, colori::kDiSistema);
    unici->setEnabled(false);
    Frame_Log_errori_tempo->hide();
    Frame_Classifica_gene_banda->show();
    impostaSfondo(aggiorna_punt_class, colori::kVerde);
    aggiorna_punt_class->setEnabled(true);
    aggiorna_punt_class->show();
    for (QWidget* w : std::initializer_list<QWidget*>{unici, ordina, torna_menu, Picture_semaf, sigla_call, vai_a_un_call,
                                                     Solo_Classifica})
        w->show();
    Unici_in_attesa_conf->hide();
}

}  // namespace velk
