// The cross-check window's time check, activity time, confirmations of time and report
// errors and the report check.

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>

#include "contest/categorie.h"
#include "contest/lista_errori.h"
#include "contest/nomi_file.h"
#include "contest/righe_categoria.h"
#include "contest/righe_librerie.h"
#include "contest/vb.h"
#include "crosscheck/conferma_orario.h"
#include "crosscheck/controllo_orario.h"
#include "crosscheck/finestra_verifica.h"
#include "platform/click_lista.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "programma/contesto.h"
#include "programma/costruzione.h"

namespace velk {

namespace {

// Runs the time check of the cross-check window for the call under review, and the steps that
// follow it. control_time_Click reads the band sums and lets controllaOrari compare the call's QSO
// times with the other logs. It fills Lista_err_orario with one entry per mismatch, and each entry
// carries its VoceErroreOrario as item data. Selecting an entry shows both logs;
// convalida_qso_time_Click drops the entry, and conferma_errore_orario registers it as a time or
// report error. Once the list is empty, calcola_tempo_attivita records the activity time, and
// counters in controllo decide when the unique-call check and the ranking update are offered.
const QChar kCr(QLatin1Char('\r'));
// Shown instead of the numbered unexpected-error message whenever protetto() matches the failure
// code, both when writing the times file and when reading the sum.
const QString kProtetto = QStringLiteral(" Il file è protetto da scrittura , accesso negato.");

// A category without logs has no sum, nor, in a tree made by hand, a folder.
bool assente(int errore)
{
    return errore == err::file_non_trovato || errore == err::percorso_non_trovato;
}

// Permission failures get the short kProtetto text; every other code other than a missing file
// goes through messaggioErroreImprevisto with a place number.
bool protetto(int errore)
{
    return errore == err::permesso_negato || errore == err::accesso_percorso;
}

// Without a ranking loaded there is no category whose files the check may read or write.
bool senzaCategoria(const VariabiliPrg& prg, Dialogs& ui)
{
    if (trovaCategoria(prg.verifica.categoria)) return false;
    ui.msgBox(QStringLiteral(" è necessario caricare una classifica"));
    return true;
}

// Built from the trophy folder and the current category on each call, so it always follows
// prg.verifica.categoria as it stands at that moment.
QString sommaQso(const VariabiliPrg& prg)
{
    return fileSommaQso(prg.percorsi.cartella_trofeo, prg.verifica.categoria);
}

}  // namespace

// Called once to wire the time controls; the monospaced font keeps the columns of the error rows
// and of the Label11 header aligned, and the TypeWriter hint picks a fixed-pitch face if Courier
// New is missing.
void FinestraVerifica::collegaTempo()
{
    QFont mono(QStringLiteral("Courier New"));
    mono.setStyleHint(QFont::TypeWriter);
    Lista_err_orario->setFont(mono);
    Label11->setFont(mono);
    // A list emptied by any command selects nothing: only a real selection runs the handler;
    // the commands that select an entry themselves hold the list's signals.
    collegaClickLista(
        Lista_err_orario, [this](const QModelIndex&) { Lista_err_orario_Click(); }, ModoClickLista::OgniSelezione);
    connect(control_time, &QPushButton::clicked, this, &FinestraVerifica::control_time_Click);
    connect(check_6_ore, &QPushButton::clicked, this, &FinestraVerifica::check_6_ore_Click);
    connect(convalida_qso_time, &QPushButton::clicked, this, &FinestraVerifica::convalida_qso_time_Click);
    connect(conf_err_time, &QPushButton::clicked, this, &FinestraVerifica::conf_err_time_Click);
    connect(conf_err_RST, &QPushButton::clicked, this, &FinestraVerifica::conf_err_RST_Click);
    connect(check_N_ric, &QPushButton::clicked, this, &FinestraVerifica::check_N_ric_Click);
    connect(cek_rst, &QPushButton::clicked, this, &FinestraVerifica::cek_rst_Click);
    // Worked case: the action is unchecked and the click checks it; the lambda unchecks it again,
    // and the handler computes attivo = !false = true and checks it. The final mark is therefore
    // the one the handler chose.
    connect(no_control_time, &QAction::triggered, this, [this] {
        // The mark follows the handler, not the click.
        no_control_time->setChecked(!no_control_time->isChecked());
        no_control_time_Click();
    });
}

// Reads the entry back from the item data, not from its text. It returns nullopt for a row with no
// item, such as -1 when nothing is selected, and for an item whose data is not a VoceErroreOrario.
std::optional<VoceErroreOrario> FinestraVerifica::voceErroreOrario(int riga) const
{
    const QListWidgetItem* voce = Lista_err_orario->item(riga);
    if (!voce) return std::nullopt;
    const QVariant dati = voce->data(Qt::UserRole);
    if (!dati.canConvert<VoceErroreOrario>()) return std::nullopt;
    return dati.value<VoceErroreOrario>();
}

// The signal is held while the row is set, so Lista_err_orario_Click runs exactly once, from the
// explicit call below, and not also from the selection signal.
void FinestraVerifica::selezionaVoceOrario(int riga)
{
    {
        const QSignalBlocker b(Lista_err_orario);
        Lista_err_orario->setCurrentRow(riga);
    }
    Lista_err_orario_Click();
}

// takeItem hands the item back to the caller, so the delete frees it. The blocker keeps both the
// removal and the cleared selection from running the click handler.
void FinestraVerifica::togliVoceOrario(int riga)
{
    const QSignalBlocker b(Lista_err_orario);
    delete Lista_err_orario->takeItem(riga);
    // What is left stays unselected until a command selects it.
    Lista_err_orario->setCurrentRow(-1);
}

// Makes the unique-call check the next step: the unici button turns green and enabled, and elenco
// is disabled.
void FinestraVerifica::offriUnici()
{
    unici->setEnabled(true);
    impostaSfondo(unici, colori::kVerde);
    elenco->setEnabled(false);
}

// Makes the ranking update the next step: the update button turns green, and the report check
// button goes back to the system colour and is disabled.
void FinestraVerifica::offriAggiornamento()
{
    impostaSfondo(aggiorna_punt_class, colori::kVerde);
    aggiorna_punt_class->setEnabled(true);
    impostaSfondo(cek_rst, colori::kDiSistema);
    cek_rst->setEnabled(false);
}

// One message box per text that messaggiOraErrata returns, shown in order.
void FinestraVerifica::mostraOraErrata(const OraErrata& e)
{
    for (const QString& m : messaggiOraErrata(e)) ctx_.ui.msgBox(m);
}

// ---- the time check --------------------------------------------------------------------------------------

void FinestraVerifica::control_time_Click()
{
    StatoVerifica& v = prg_.verifica;
    StatoControllo& c = controllo;
    if (senzaCategoria(prg_, ctx_.ui)) return;
    // Reset here because calcola_tempo_attivita adds to it, so the count that reaches zero-QSO
    // warnings covers only this run.
    c.numero_qso_esaminato = 0;
    {
        const QSignalBlocker b(Lista_err_orario);
        // Emptied under a blocker so that clearing the list does not run the selection handler on
        // a vanished entry.
        Lista_err_orario->clear();
    }
    for (QWidget* w : std::initializer_list<QWidget*>{convalida_qso_time, vis_log, conf_err_time}) w->setEnabled(true);
    conf_err_RST->setEnabled(false);
    messaggio->clear();
    Frame_Controllo_locatori->show();
    Frame_unici->hide();
    Bar1->show();
    impostaColoreTesto(Lista_err_orario, QColor(Qt::black));
    impostaSfondo(kmerr, colori::kDiSistema);

    // Reads the band sums; on failure the message names the failed file and uses place number 2,
    // and the check stops with the list empty.
    const SommeBanda somme = leggiSommeBanda(prg_.percorsi.cartella_trofeo, v.categoria);
    if (somme.errore != err::nessuno) {
        ctx_.ui.msgBox(conFileFallito(messaggioErroreImprevisto(somme.errore, 2, QStringLiteral("   32 Contatta l' autore del software_"),
                                                                prg_.versione.versione_puntata),
                                      somme.file_errato, somme.errore));
        return;
    }
    // Replaced in place, so from here on prg_.verifica.call_esaminato keeps the '/' form that
    // controllaOrari and the later handlers compare with.
    v.call_esaminato.replace(QLatin1Char('_'), QLatin1Char('/'));
    const ControlloOrario esito = controllaOrari(somme.righe, v.call_esaminato);
    // The bar's range is the number of sum rows examined.
    Bar1->setMaximum(esito.righe);
    if (esito.ora_errata) {
        // The log to correct is named; the check ends here, the program goes on.
        mostraOraErrata(*esito.ora_errata);
        return;
    }
    // The column header is written only when at least one record of the call was examined; its
    // layout depends on the call's length.
    if (esito.record_esaminati > 0)
        if (const auto intestazione = intestazioneErroriOrario(int(v.call_esaminato.size()))) Label11->setText(*intestazione);
    {
        const QSignalBlocker b(Lista_err_orario);
        // The VoceErroreOrario goes into Qt::UserRole next to its text, so voceErroreOrario and
        // the confirmations work on the data and not on the formatted row.
        for (const VoceErroreOrario& voce : esito.voci) {
            auto* riga = new QListWidgetItem(rigaErroreOrario(voce));
            riga->setData(Qt::UserRole, QVariant::fromValue(voce));
            Lista_err_orario->addItem(riga);
        }
        // No entry starts selected: the review and confirm buttons wait for the user's choice.
        Lista_err_orario->setCurrentRow(-1);
    }
    // Set to the last row index, clamped so that zero rows gives 0 and not -1.
    Bar1->setValue(std::max(0, esito.righe - 1));

    const int voci = Lista_err_orario->count();
    n_errori_time->setText(QString::number(voci));
    // indice_rst_conferma mirrors the number of pending time errors. The confirm, validate and
    // report handlers test it for 0 to decide when the unique check and the update are offered.
    c.indice_rst_conferma = voci;
    Bar1->hide();
    // kmerr is green with no pending entries and red otherwise.
    impostaSfondo(kmerr, voci == 0 ? colori::kVerde : colori::kRosso);
    if (voci == 0)
        messaggio->setText(esito.record_corrispondenti == 0 ? QStringLiteral("nessun qso trovato in altri log")
                                                            : QStringLiteral(" gli orari rientrano nella regola 10 m."));
    // The four buttons stay off until an entry is chosen; Lista_err_orario_Click enables them
    // again.
    for (QWidget* w : std::initializer_list<QWidget*>{vis_log, conf_err_time, convalida_qso_time, conf_err_RST})
        w->setEnabled(false);
    // Cleared so that a later check_6_ore_Click may append the activity time again;
    // calcola_tempo_attivita sets it to 1 after a successful write.
    c.tempi_registrati = 0;
    // With entries pending, the activity time waits: convalida_qso_time_Click or the time
    // confirmation calls check_6_ore_Click once the list is empty.
    if (voci == 0) calcola_tempo_attivita(true, somme.righe_categoria);
}

// ---- the activity time -----------------------------------------------------------------------------------

void FinestraVerifica::calcola_tempo_attivita(bool dopoControllo, const QStringList& righe_categoria)
{
    StatoControllo& c = controllo;
    const QString& call = prg_.verifica.call_esaminato;
    const QString& categoria = prg_.verifica.categoria;
    const TempoAttivita t = tempoAttivita(righe_categoria, call);
    // Accumulated into the counter that the caller reset, so the zero-QSO warning below reflects
    // this pass.
    c.numero_qso_esaminato += t.numero_qso;
    // A wrong time stops the pass before anything is written, so tempi_registrati stays 0 and the
    // pass can be run again.
    if (t.ora_errata) {
        mostraOraErrata(*t.ora_errata);
        return;
    }
    // The summary box appears only when the messages option is 1.
    if (prg_.opzioni.visualizza_messaggi == 1)
        ctx_.ui.msgBox(QStringLiteral(" il tempo intercorso fra il primo qso e") + kCr +
                       QStringLiteral(" l'ultimo qso del contest è stato di: ") + kCr + QStringLiteral(" ") + kCr +
                       QStringLiteral("     ") + QString::number(t.ore) + QStringLiteral(" ore  e  ") +
                       QString::number(t.minuti) + QStringLiteral("  minuti") + kCr + QStringLiteral(" ") + kCr +
                       QStringLiteral("      call = ") + call + kCr + QStringLiteral("      primo  qso ore :") +
                       t.ora_prima + kCr + QStringLiteral("      ultimo qso ore :") + t.ora_seconda);

    const QString tempi = fileTempi(prg_.percorsi.cartella_trofeo, categoria);
    // Appends one line with category, call, QSO count and duration; any failure returns before
    // tempi_registrati is set, so a retry appends again.
    const int e = aggiungiRighe(tempi, {rigaTempi(categoria, call, t.numero_qso, t.ore, t.minuti)});
    if (e != err::nessuno) {
        if (protetto(e))
            ctx_.ui.msgBox(kProtetto);
        else
            ctx_.ui.msgBox(conFileFallito(messaggioErroreImprevisto(
                                              e, 7,
                                              dopoControllo ? QStringLiteral("   32 Contatta l' autore del software_")
                                                            : QStringLiteral("  17 Contatta l' autore del software_"),
                                              prg_.versione.versione_puntata),
                                          tempi, e));
        return;
    }
    // The warning does not stop the pass: the line was already written and tempi_registrati is
    // still set to 1.
    if (c.numero_qso_esaminato == 0)
        ctx_.ui.msgBox(
            QStringLiteral("                    OPSSSS   c'è un problema . ") + kCr +
            QStringLiteral("         NON sono stati trovati i qso del call in esame.") + kCr +
            (dopoControllo
                 ? QStringLiteral("  controlla nel file somma_qso.qso o se il nome del file è: categoria-call.EDI e nulla altro")
                 : QStringLiteral("  controlla se il nome del call da cancellare e barrato mentre il nome del file no.")));
    c.tempi_registrati = 1;
}

void FinestraVerifica::check_6_ore_Click()
{
    StatoControllo& c = controllo;
    c.numero_qso_esaminato = 0;
    // The counter is reset even when this returns. tempi_registrati == 1 means this call's line is
    // already in the times file, so a second append is refused.
    if (c.tempi_registrati == 1) return;
    // Entries still pending mean the time check is unfinished; the activity time must wait until
    // the list is empty.
    if (Lista_err_orario->count() > 0) {
        ctx_.ui.msgBox(QStringLiteral(" Esegui il controllo del qso in finestra prima del check"));
        return;
    }
    if (senzaCategoria(prg_, ctx_.ui)) return;
    {
        const QSignalBlocker b(Lista_err_orario);
        Lista_err_orario->clear();
    }
    QStringList righe;
    // The sum is read fresh from disk for this pass rather than taken from the last time check.
    const int e = leggiRighe(sommaQso(prg_), righe);
    // A category without logs has no sum: no QSO of the call is found, and the pass says so.
    if (e != err::nessuno && !assente(e)) {
        ctx_.ui.msgBox(protetto(e) ? kProtetto
                                   : conFileFallito(messaggioErroreImprevisto(e, 3, QStringLiteral("  17 Contatta l' autore del software_"),
                                                                              prg_.versione.versione_puntata),
                                                    sommaQso(prg_), e));
        return;
    }
    calcola_tempo_attivita(false, righe);
}

// ---- the review of the time errors -----------------------------------------------------------------------

void FinestraVerifica::Lista_err_orario_Click()
{
    // Shows the selected time error: resets the review controls, then lists the station's log and
    // the partner's log with the QSO concerned selected in each.
    StatoVerifica& v = prg_.verifica;
    StatoControllo& c = controllo;
    Frame_Classifica_gene_banda->show();
    Frame_Log_errori_tempo->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{cerca_primo_qso, cerca_qso, cerca_qso_rst}) w->hide();
    cerca_qso2->show();
    Label_info1->hide();
    vis_log->setEnabled(true);
    // rst_eseguito decides which confirmation applies: conf_err_time before the report check, and
    // conf_err_RST after cek_rst_Click has set it to 1 (unici_Click sets it back to 0).
    conf_err_time->setEnabled(v.rst_eseguito == 0);
    conf_err_RST->setEnabled(v.rst_eseguito == 1);
    convalida_qso_time->setEnabled(true);
    {
        const QSignalBlocker b(List_log_call_esame);
        List_log_call_esame->clear();
    }

    const QListWidgetItem* scelta = Lista_err_orario->currentItem();
    const std::optional<VoceErroreOrario> voce = voceErroreOrario(Lista_err_orario->currentRow());
    // With nothing selected, the three stored texts and kmerr become empty before the warning, so
    // no stale entry stays in controllo.
    c.voce_errore_orario = scelta ? RTrim(scelta->text()) : QString();
    c.testo_ricerca_qso = voce ? voce->ora : QString();
    c.punti_voce_selezionata = voce ? voce->puntiTesto() : QString();
    kmerr->setText(c.punti_voce_selezionata);
    if (!voce) {
        ctx_.ui.msgBox(QStringLiteral("Devi selezionare il qso da visualizzare"), Buttons::Ok,
                       QStringLiteral("Visualizza LOG"));
        return;
    }

    QString socio = voce->corrispondente;
    Label16->setText(QStringLiteral(" Log del call in esame : ") + v.call_esaminato);
    Label17->setText(QStringLiteral(" log del corrispondente :") + socio);
    messaggio->setText(QStringLiteral(" corrispondente=") + socio);
    // The first three characters of the partner's time; a partner line is chosen only if it
    // contains this prefix and the examined call.
    const QString prefisso = Left(voce->ora_corrispondente, 3);

    // The station's log, with the QSO at the number the partner received selected.
    v.call_esaminato.replace(QLatin1Char('_'), QLatin1Char('/'));
    QStringList righe;
    const int e = leggiRighe(sommaQso(prg_), righe);
    if (e != err::nessuno && !assente(e)) {
        ctx_.ui.msgBox(conFileFallito(messaggioErroreImprevisto(e, 5, QStringLiteral("   34 Contatta l' autore del software_"),
                                                                prg_.versione.versione_puntata),
                                      sommaQso(prg_), e));
        return;
    }
    int propri = 0;
    for (const QString& riga : righe) {
        // Only lines owned by the examined call are listed, and propri counts them for the range
        // test below.
        if (proprietarioSommaQso(riga) != v.call_esaminato) continue;
        List_log_call_esame->addItem(v.call_esaminato + QLatin1Char(' ') + recordConCategoriaSommaQso(riga));
        ++propri;
    }
    // Val turns the received number into the row. For example, "12" selects row 11 if the call
    // owns at least 12 lines; 0, text or a number beyond propri selects nothing.
    const int n = int(Val(voce->numero_ricevuto));
    if (n >= 1 && n <= propri) {
        // Selecting it runs the list's own handler, as a click does.
        selezionaLogEsame(n - 1);
        // Written again after the selection, whose handler runs in between.
        Label17->setText(QStringLiteral(" log del corrispondente :") + socio);
    }

    // The partner's log, with its record of the QSO selected.
    {
        const QSignalBlocker b(List_log_corrispondente);
        List_log_corrispondente->clear();
    }
    socio.replace(QLatin1Char('_'), QLatin1Char('/'));
    // Lists the partner's lines from one file. A later matching line overwrites scelto, so with
    // matches at rows 3 and 7 row 7 is selected.
    const auto elenca = [&](const QStringList& file) {
        int scelto = -1;
        for (const QString& riga : file) {
            if (proprietarioSommaQso(riga) != socio) continue;
            if (riga.contains(prefisso) && riga.contains(v.call_esaminato)) scelto = List_log_corrispondente->count();
            List_log_corrispondente->addItem(socio + QLatin1Char(' ') + recordConCategoriaSommaQso(riga));
        }
        if (scelto >= 0) List_log_corrispondente->setCurrentRow(scelto);
    };
    // The category's own sum is searched first; the band extract is tried only when it holds no
    // line of the partner.
    elenca(righe);
    if (List_log_corrispondente->count() == 0) {
        // A partner of the other category of the band shows from the band extract.
        QStringList estratto;
        const int ee = leggiRighe(fileEstrattoBanda(prg_.percorsi.cartella_trofeo, v.categoria), estratto);
        // A missing extract means the partner's log never arrived, and four explanatory rows
        // replace the listing.
        if (assente(ee)) {
            List_log_corrispondente->addItems({QStringLiteral("  LOG non VISUALIZZABILE in questa finestra"), QString(),
                                               QStringLiteral(" il log di ") + socio + QStringLiteral("  non è arrivato"),
                                               QString()});
            return;
        }
        if (ee != err::nessuno) {
            ctx_.ui.msgBox(conFileFallito(messaggioErroreImprevisto(ee, 9, QStringLiteral("   34 Contatta l' autore del software_"),
                                                                    prg_.versione.versione_puntata),
                                          fileEstrattoBanda(prg_.percorsi.cartella_trofeo, v.categoria), ee));
            return;
        }
        elenca(estratto);
        if (List_log_corrispondente->count() == 0)
            List_log_corrispondente->addItems(
                {QStringLiteral("               LOG non VISUALIZZABILE"), QString(),
                 QStringLiteral(" il log di ") + socio + QStringLiteral("  partecipa in altra categoria"),
                 QStringLiteral("         ( esegui il controllo manualmente)")});
    }
    // The partner call in its '/' form is kept for the QSO search controls.
    c.valore_ricerca_qso = socio;
}

void FinestraVerifica::convalida_qso_time_Click()
{
    StatoControllo& c = controllo;
    Frame_Log_errori_tempo->hide();
    const int riga = Lista_err_orario->currentRow();
    if (riga >= 0) {
        // The QSO keeps its points: the entry only leaves the list.
        togliVoceOrario(riga);
        // Refreshed after the removal, so the counter and the label show the entries still
        // pending.
        c.indice_rst_conferma = Lista_err_orario->count();
        n_errori_time->setText(QString::number(c.indice_rst_conferma));
        impostaSfondo(kmerr, colori::kDiSistema);
        // The update is offered only when the unique check is done, no report errors remain and
        // the time list is empty.
        if (c.unici_pronti == 1 && c.indice_rst == 0 && c.indice_rst_conferma == 0 && Lista_err_orario->count() == 0) {
            offriAggiornamento();
        }
    }
    if (Lista_err_orario->count() > 0) {
        // The first remaining entry is reviewed at once, so a run of validations goes down the
        // list.
        selezionaVoceOrario(0);
    } else {
        for (QWidget* w : std::initializer_list<QWidget*>{conf_err_time, vis_log, convalida_qso_time, conf_err_RST})
            w->setEnabled(false);
        // The last entry validated: the activity time pass runs as if its button had been pressed.
        check_6_ore_Click();
    }
    Frame_Classifica_gene_banda->show();
    // When the unique check has already run this month, the steps below that would start it again
    // are skipped.
    if (prg_.mese.unici_eseguito == 1) return;
    const bool senzaDubbi = Lista_dubbi->count() == 0;
    const bool senzaOrari = Lista_err_orario->count() == 0;
    // Any of the three cases makes the unique check the next step: nothing pending at all, no
    // report errors, or no time errors and no doubts.
    if ((senzaDubbi && senzaOrari) || (c.indice_rst == 0 && c.indice_rst_conferma == 0) ||
        (c.indice_rst_conferma == 0 && senzaDubbi)) {
        offriUnici();
    }
    // With no time errors and no doubts, the unique check starts by itself rather than waiting for
    // the button.
    if (c.indice_rst_conferma == 0 && senzaDubbi) unici_Click();
}

void FinestraVerifica::no_control_time_Click()
{
    Opzioni& o = prg_.opzioni;
    // Inverts the current mark and stores the result both as the 1/0 flag and as the "SI"/"NO"
    // text of the settings.
    const bool attivo = !no_control_time->isChecked();
    no_control_time->setChecked(attivo);
    o.controllo_orario_attivo = attivo ? 1 : 0;
    Label_control_time->setVisible(attivo);
    o.ini_controllo_orario = attivo ? QStringLiteral("SI") : QStringLiteral("NO");
}

// ---- the confirmations -------------------------------------------------------------------------------------

void FinestraVerifica::conf_err_time_Click()
{
    conferma_errore_orario(false);
}

void FinestraVerifica::conf_err_RST_Click()
{
    conferma_errore_orario(true);
}

// rapporto chooses between the time and report confirmations: it sets the ModoConferma, the place
// text of a write failure, and whether the activity time pass follows.
void FinestraVerifica::conferma_errore_orario(bool rapporto)
{
    StatoVerifica& v = prg_.verifica;
    StatoControllo& c = controllo;
    impostaSfondo(kmerr, colori::kDiSistema);
    Frame_Log_errori_tempo->hide();
    Frame_Classifica_gene_banda->show();
    elenco->show();

    const int riga = Lista_err_orario->currentRow();
    // With no valid selection the registration is skipped, and only the list's follow-up steps
    // below run.
    if (const std::optional<VoceErroreOrario> voce = voceErroreOrario(riga)) {
        const QString& trofeo = prg_.percorsi.cartella_trofeo;
        const QString& mese = prg_.mese.mese_contest;
        const ConfermaErrore esito = confermaErroreOrario(
            c, punti_qrb_stazione, fileErrori(trofeo, v.categoria, v.call_esaminato, mese),
            intestazioneListaRigenerata(c, v.call_esaminato, v.categoria, prg_.mese.titolo_contest, mese), *voce,
            rapporto ? ModoConferma::Rapporto : ModoConferma::Tempo);
        switch (esito.esito) {
        // The call is already in the error file: nothing is removed and the counters stay as they
        // were.
        case ConfermaErrore::Esito::Doppia:
            ctx_.ui.msgBox(messaggioCallGiaPresente(esito.call));
            return;
        // A failed write also returns before the entry is removed, so the same entry can be
        // confirmed again.
        case ConfermaErrore::Esito::Fallita:
            ctx_.ui.msgBox(protetto(esito.errore)
                               ? kProtetto
                               : conFileFallito(messaggioErroreImprevisto(esito.errore, 110,
                                                                          rapporto ? QStringLiteral("   19 Contatta l' autore del software_")
                                                                                   : QStringLiteral("   35 Contatta l' autore del software_"),
                                                                          prg_.versione.versione_puntata),
                                                fileErrori(trofeo, v.categoria, v.call_esaminato, mese), esito.errore));
            return;
        case ConfermaErrore::Esito::Registrata:
            break;
        }
        // confermaErroreOrario leaves the new final score, penalty and ranking line in controllo,
        // and they are shown from there.
        QRB_ufficiale_finale->setText(Trim(Str(c.punteggio_finale)));
        evidenzia->setText(c.riga_classifica_aggiornata);
        impostaSfondo(evidenzia, colori::kGrigioChiaro);
        impostaColoreTesto(evidenzia, colori::kRosso);
        aggiorna_punt_class->show();
        // With the error list visible, it is rebuilt and its row indice_dubbi - 1, the last one,
        // is selected.
        if (!List_errori->isHidden()) {
            vis_err_Click();
            List_errori->setCurrentRow(c.indice_dubbi - 1);
        }
        // The entry leaves the list only after the error was registered.
        togliVoceOrario(riga);
        qrb_error->setText(Trim(Str(c.punti_penalita)));
        c.indice_rst_conferma = Lista_err_orario->count();
        n_errori_time->setText(QString::number(c.indice_rst_conferma));
        // niente means no report errors and no time errors pending.
        const bool niente = c.indice_rst == 0 && c.indice_rst_conferma == 0;
        // The unique check is offered when nothing is pending and either unique calls are listed
        // or their check has not run yet.
        if ((Call_unici->count() > 0 && niente) || (c.unici_pronti == 0 && niente)) {
            offriUnici();
            if (rapporto) unici->setFocus();
        }
        if (c.unici_pronti == 1 && niente && Lista_err_orario->count() == 0) {
            offriAggiornamento();
        }
    }

    if (Lista_err_orario->count() > 0) {
        selezionaVoceOrario(0);
    } else {
        impostaSfondo(kmerr, colori::kDiSistema);
        for (QWidget* w : std::initializer_list<QWidget*>{conf_err_time, vis_log, convalida_qso_time, conf_err_RST})
            w->setEnabled(false);
        // Only the time path goes on to the activity time; the report path stops with the list
        // empty.
        if (!rapporto) check_6_ore_Click();
    }
    indice_loc->setText(QString::number(c.numero_conferme));
    indice_cal->setText(QString::number(c.numero_conferme));
    // The report path ends here; only the time path may offer or start the unique check.
    if (rapporto) return;
    const bool senzaDubbi = Lista_dubbi->count() == 0;
    if ((c.unici_pronti == 1 && c.indice_rst == 0 && c.indice_rst_conferma == 0) ||
        (senzaDubbi && Lista_err_orario->count() == 0)) {
        offriUnici();
    }
    // With no doubts and no pending time errors, the unique check starts on its own.
    if (senzaDubbi && c.indice_rst_conferma == 0) unici_Click();
}

// ---- the report check --------------------------------------------------------------------------------------

void FinestraVerifica::cek_rst_Click()
{
    // The report check itself is skipped, but it still closes that phase: it sets buttons and
    // colours, offers the next step and marks rst_eseguito.
    StatoControllo& c = controllo;
    impostaColoreTesto(Lista_err_orario, QColor(Qt::black));
    impostaSfondo(kmerr, colori::kDiSistema);
    vis_log->setEnabled(true);
    convalida_qso_time->setEnabled(true);
    messaggio->clear();
    for (QPushButton* b : {conferma_errore, errore_call}) {
        b->setEnabled(false);
        impostaSfondo(b, colori::kDiSistema);
    }
    QSO_ok->setEnabled(false);
    Label25->setText(QStringLiteral(" Errori di RAPPORTO"));
    // The contest exchanges no serial numbers: there is nothing to compare.
    messaggio->setText(QStringLiteral(" Non si trasmettono i progressivi nello VELK. Procedura saltata"));
    // With no time entry selected, the review and confirm buttons stay off.
    if (Lista_err_orario->currentRow() < 0)
        for (QWidget* w : std::initializer_list<QWidget*>{vis_log, conf_err_time, convalida_qso_time, conf_err_RST})
            w->setEnabled(false);
    // niente means neither report nor time errors are pending, as in the confirmations.
    const bool niente = c.indice_rst == 0 && c.indice_rst_conferma == 0;
    if (Call_unici->count() > 0 && niente) {
        offriUnici();
    }
    // chiusa: nothing pending and the time list empty; the ranking update is offered, and the
    // database and all-calls controls are disabled.
    const bool chiusa = niente && Lista_err_orario->count() == 0;
    if (chiusa) {
        offriAggiornamento();
        for (QWidget* w : std::initializer_list<QWidget*>{database, Tutti_call, Tutti_loc}) w->setEnabled(false);
    }
    if (Lista_err_orario->count() > 0) impostaSfondo(kmerr, colori::kRosso);
    check_N_ric->hide();
    mostra_pulsanti_classifica();
    // When the unique check already ran and nothing is pending, the ranking is updated without
    // waiting for the button.
    if (prg_.mese.unici_eseguito == 1 && chiusa) aggiorna_punt_class_Click();
    // From now on Lista_err_orario_Click enables conf_err_RST instead of conf_err_time.
    prg_.verifica.rst_eseguito = 1;
    semaforoVerde();
}

void FinestraVerifica::check_N_ric_Click()
{
    Frame_Classifica_gene_banda->show();
    // Hides the time-error frame only if it is shown, then runs the report check.
    if (!Frame_Log_errori_tempo->isHidden()) Frame_Log_errori_tempo->hide();
    check_N_ric->hide();
    cek_rst_Click();
}

void FinestraVerifica::mostra_pulsanti_classifica()
{
    for (QWidget* w : std::initializer_list<QWidget*>{elenco, unici, aggiorna_punt_class, torna_menu}) w->show();
}

// Lamp 2 of accendiSemaforo, the green one.
void FinestraVerifica::semaforoVerde()
{
    accendiSemaforo(2);
}

}  // namespace velk
