// The cross-check window's log views and the QSO search in the partner's log.

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include "contest/nomi_file.h"
#include "contest/qso_record.h"
#include "contest/righe_librerie.h"
#include "contest/vb.h"
#include "crosscheck/finestra_verifica.h"
#include "crosscheck/finestra_verifica_aiuti.h"
#include "crosscheck/ricerca_qso.h"
#include "crosscheck/viste_log.h"
#include "platform/click_lista.h"
#include "platform/files.h"
#include "programma/contesto.h"

namespace velk {

namespace {

// Shows the examined call's log beside the partner's log, and searches the partner's records for a
// QSO with the examined call. Each view reads the category's QSO sum file through leggiSommaQso
// and splits it into list rows with passataLog or qsoCheContengono. A selected row of the examined
// log drives List_log_call_esame_Click, which loads the partner named in the row's fourth field.
// Several handlers overwrite prg_.verifica.call_esaminato with its callConBarra form, so later
// handlers see the converted call. controllo.valore_ricerca_qso and controllo.testo_ricerca_qso
// carry the search text into the search handlers, and the simile_* flags carry the search's
// similarity result out of them.
const QString kTitoloLog = QStringLiteral(" Log del call in esame : ");

}  // namespace

// Sets fixed-pitch fonts on both log lists, fills the help labels and wires the log and search
// buttons.
void FinestraVerifica::collegaLog()
{
    QFont fisso(QStringLiteral("Courier New"));
    fisso.setStyleHint(QFont::TypeWriter);
    List_log_call_esame->setFont(fisso);
    List_log_corrispondente->setFont(fisso);
    Label_info1->setText(QStringLiteral("Se nella finestra ci sono qso con call diversi ciò significa che nel qso è "
                                        "presente \" l' anagramma \" del calll."));
    Label_info_errati->setText(QStringLiteral("(0)= OK o anagramma        (1) UN carattere errato nel call         "
                                              "(2) DUE o più caratteri errati nel call"));
    connect(log_call, &QPushButton::clicked, this, &FinestraVerifica::log_call_Click);
    connect(vis_log, &QPushButton::clicked, this, &FinestraVerifica::vis_log_Click);
    connect(log_callda_cercare, &QPushButton::clicked, this, &FinestraVerifica::log_callda_cercare_Click);
    connect(cerca_qso2, &QPushButton::clicked, this, &FinestraVerifica::cerca_qso2_Click);
    connect(cerca_qso, &QPushButton::clicked, this, &FinestraVerifica::cerca_qso_Click);
    connect(cerca_qso_rst, &QPushButton::clicked, this, &FinestraVerifica::cerca_qso_rst_Click);
    connect(cerca_primo_qso, &QPushButton::clicked, this, &FinestraVerifica::cerca_primo_qso_Click);
    collegaClickLista(List_log_call_esame, [this](const QModelIndex&) { List_log_call_esame_Click(); });
}

// Reads the category's QSO sum into righe. A missing file gets a short message; any other failure
// is reported as unexpected, with the caller's place label. Either way it returns false.
bool FinestraVerifica::leggiSommaQso(QStringList& righe, const QString& luogo)
{
    const QString categoria = prg_.verifica.categoria;
    const int e = leggiRighe(fileSommaQso(prg_.percorsi.cartella_trofeo, categoria), righe);
    if (e == err::nessuno) return true;
    if (fileMancante(e))
        ctx_.ui.msgBox(QStringLiteral(" manca il file") + categoria + QStringLiteral("somma_qso.qso"));
    else
        avvisoErroreImprevisto(e, luogo, fileSommaQso(prg_.percorsi.cartella_trofeo, categoria));
    return false;
}

// ---- the two whole-log views -----------------------------------------------------------------------------

void FinestraVerifica::log_call_Click()
{
    if (!List_errori->isHidden()) List_errori->hide();
    List_log_corrispondente->clear();
    List_log_call_esame->clear();
    // With no unique calls left, the window goes back to the check of the received numbers instead
    // of showing a log.
    if (Call_unici->count() == 0) {
        check_N_ric->show();
        check_N_ric->setFocus();
        Frame_unici->hide();
        cek_rst->setEnabled(true);
        return;
    }
    if (Call_unici->currentRow() < 0) {
        ctx_.ui.msgBox(QStringLiteral(" Seleziona un qso "), Buttons::Ok, QStringLiteral("Visualizza LOG"));
        Frame_Log_errori_tempo->show();
        Frame_Classifica_gene_banda->hide();
        return;
    }
    // The frame shows before the QSO is selected, so that the partner's log follows at once.
    Frame_Log_errori_tempo->show();
    Frame_Classifica_gene_banda->hide();
    // The worked call is taken from the 12-character field at column 13 of the selected
    // unique-call row, with trailing blanks removed.
    logDelCallInEsame(RTrim(Mid(rigaScelta(Call_unici), 13, 12)));
}

void FinestraVerifica::vis_log_Click()
{
    List_log_corrispondente->clear();
    List_log_call_esame->clear();
    if (!List_errori->isHidden()) List_errori->hide();
    Frame_Classifica_gene_banda->hide();
    Frame_Log_errori_tempo->show();
    cerca_qso2->hide();
    // The time-error line holds the worked call in the 12 characters that follow the
    // station's call, its two times and their blanks.
    const int dopoLeOre = int(prg_.verifica.call_esaminato.size()) + 16;
    logDelCallInEsame(Trim(Mid(rigaScelta(Lista_err_orario), dopoLeOre, 12)));
}

// Fills the examined call's log and selects the first QSO containing the given partner. The
// selection also loads the partner's log.
void FinestraVerifica::logDelCallInEsame(const QString& corrispondente)
{
    QString& call = prg_.verifica.call_esaminato;
    // The title uses the call before the conversion below, which is written back into the shared
    // state.
    Label16->setText(kTitoloLog + call);
    Label17->clear();
    call = callConBarra(call);
    QStringList righe;
    if (!leggiSommaQso(righe, QStringLiteral("   41 Contatta l' autore del software_"))) return;
    const PassataLog p = passataLog(righe, call, SceltaQso::PrimaCheContiene, corrispondente);
    List_log_call_esame->addItems(p.righe);
    if (p.scelta >= 0) selezionaLogEsame(p.scelta);
}

// ---- the partner's log -----------------------------------------------------------------------------------

void FinestraVerifica::selezionaLogEsame(int riga)
{
    {
        // Signals of the list are blocked while the row changes, and the click handler is then
        // called directly, exactly once.
        const QSignalBlocker b(List_log_call_esame);
        List_log_call_esame->setCurrentRow(riga);
    }
    List_log_call_esame_Click();
}

void FinestraVerifica::List_log_call_esame_Click()
{
    Label_info1->hide();
    Label_info_errati->hide();
    Label_simile->clear();
    controllo.qso_assente_nel_log = 0;
    // The labels are reset even when the log frame is hidden, but nothing is loaded then.
    if (Frame_Log_errori_tempo->isHidden()) return;
    List_log_corrispondente->clear();
    const QString scelta = rigaScelta(List_log_call_esame);
    // A QSO row has at least three ';' separators, and its fourth field holds the partner's call.
    if (scelta.count(QLatin1Char(';')) < 3) {
        // A heading or a verdict line of the list: no QSO to look for.
        ctx_.ui.msgBox(QStringLiteral(" La riga scelta non è un qso: scegli un qso del log"));
        return;
    }
    const QString& call = prg_.verifica.call_esaminato;
    QString corrispondente = Trim(campoGrezzo(scelta, 3));
    Label16->setText(kTitoloLog + call);
    Label17->setText(QStringLiteral(" log di:") + corrispondente);
    cerca_qso2->setText(QStringLiteral("Visualizza solo i qso di ") + call + QStringLiteral(" nel log di ") +
                        corrispondente);
    corrispondente = callConBarra(corrispondente);
    const QString categoria = prg_.verifica.categoria;
    QStringList righe;
    if (!leggiSommaQso(righe, QStringLiteral("  18 Contatta l' autore del software_"))) return;
    // The partner's own log is searched with the last row that holds the examined call selected.
    PassataLog p = passataLog(righe, corrispondente, SceltaQso::UltimaConCallLavorato, callConBarra(call));
    if (p.vuota()) {
        // A partner of another category: its records may stand in the band's extract.
        const int e = leggiRighe(fileEstrattoBanda(prg_.percorsi.cartella_trofeo, categoria), righe);
        if (e != err::nessuno) {
            // The boolean tells logNonVisualizzabile whether the extract could not be read (true)
            // or held no rows for the partner (false).
            List_log_corrispondente->addItems(logNonVisualizzabile(corrispondente, true));
            return;
        }
        p = passataLog(righe, corrispondente, SceltaQso::UltimaCheContiene, callConBarra(call));
        if (p.vuota()) {
            List_log_corrispondente->addItems(logNonVisualizzabile(corrispondente, false));
            return;
        }
    }
    List_log_corrispondente->addItems(p.righe);
    if (p.scelta >= 0) List_log_corrispondente->setCurrentRow(p.scelta);
}

// ---- the unique call in the log of its probable station --------------------------------------------------

void FinestraVerifica::log_callda_cercare_Click()
{
    static const QString kPrefisso = QStringLiteral("cerca  sul log di ");
    const QString didascalia = log_callda_cercare->text();
    // Before the review names a probable call the button has nobody to look for.
    if (!didascalia.startsWith(kPrefisso) || didascalia.size() == kPrefisso.size()) return;
    QString& probabile = controllo.call_probabile;
    probabile = didascalia.mid(kPrefisso.size());
    Frame_Log_errori_tempo->show();
    Frame_Classifica_gene_banda->hide();
    List_log_corrispondente->clear();
    List_log_call_esame->clear();
    const QString unico = RTrim(Mid(rigaScelta(Call_unici), 13, 12));
    QString& call = prg_.verifica.call_esaminato;
    Label16->setText(kTitoloLog + call);
    Label17->clear();
    const QString categoria = prg_.verifica.categoria;
    call = callConBarra(call);
    QStringList righe;
    if (!leggiSommaQso(righe, QStringLiteral(" log calldacercare  25 Contatta l' autore del software_"))) return;
    List_log_call_esame->addItems(qsoCheContengono(righe, call, unico, QStringLiteral("   ")));
    // When the probable call is the examined call itself, its own log is all there is to show.
    if (call == callConBarra(probabile)) return;

    probabile = callConBarra(probabile);
    int posseduti = 0;
    QStringList trovati;
    // The probable station may have sent its log in the other category of the band; a
    // category that received no log has no QSO sum.
    const QString gemella = categoriaGemella(categoria);
    if (!gemella.isEmpty()) {
        QStringList altre;
        const int e = leggiRighe(fileSommaQso(prg_.percorsi.cartella_trofeo, gemella), altre);
        // A missing sum file in the twin category is accepted and leaves it with no rows. Any
        // other failure stops the handler.
        if (e != err::nessuno && !fileMancante(e)) {
            avvisoErroreImprevisto(e, QStringLiteral(" log calldacercare  25 Contatta l' autore del software_"),
                                   fileSommaQso(prg_.percorsi.cartella_trofeo, gemella));
            return;
        }
        // posseduti is shared by both searches, so the verdict counts matches from the twin
        // category and from this one.
        trovati << qsoCheContengono(altre, probabile, call, QStringLiteral(" "), &posseduti);
    }
    trovati << qsoCheContengono(righe, probabile, call, QStringLiteral(" "), &posseduti);
    List_log_corrispondente->addItems(trovati);
    // The '/' of a portable call becomes '_' in the call passed to the verdict.
    probabile.replace(QLatin1Char('/'), QLatin1Char('_'));
    const VerdettoCallProbabile v = verdettoCallProbabile(!trovati.isEmpty(), posseduti > 0, call, probabile);
    List_log_corrispondente->addItems(v.corrispondente);
    List_log_call_esame->addItems(v.esame);
}

// ---- the QSO search in the partner's log -------------------------------------------------------------------

void FinestraVerifica::cerca_qso2_Click()
{
    const QString& call = prg_.verifica.call_esaminato;
    // When the QSO is known to be absent, the not-in-log rows are appended to what is already
    // shown.
    if (controllo.qso_assente_nel_log == 1) {
        List_log_corrispondente->addItems(qsoNonNelLog(call));
        return;
    }
    controllo.simile_un_errore = 0;
    controllo.simile_due_errori = 0;
    controllo.simile_lettere_invertite = 0;
    List_log_corrispondente->clear();
    Label_info1->hide();
    QString riga = rigaScelta(List_log_call_esame);
    // With no row selected, the first row of the examined log supplies the partner.
    if (riga.isEmpty() && List_log_call_esame->count() > 0) riga = List_log_call_esame->item(0)->text();
    const QString corrispondente = callConBarra(Trim(campoGrezzo(riga, 3)));
    Label16->setText(kTitoloLog + call);
    Label17->setText(QStringLiteral(" log di:") + corrispondente + QStringLiteral("   non c'è ") + call);
    const QString categoria = prg_.verifica.categoria;
    QStringList righe;
    if (const int e = leggiRighe(fileSommaQso(prg_.percorsi.cartella_trofeo, categoria), righe); e != err::nessuno) {
        if (fileMancante(e))
            ctx_.ui.msgBox(QStringLiteral("manca il file") + categoria + QStringLiteral("somma_qso.qso (codice 08)"));
        avvisoErroreImprevisto(e, QStringLiteral("  08 Contatta l' autore del software_"),
                               fileSommaQso(prg_.percorsi.cartella_trofeo, categoria));
        return;
    }
    // The search result gives the rows to show, an optional caption and three similarity flags.
    // The flags are saved as 0 or 1 for the steps that follow.
    const EsitoRicercaQso esito = cercaQsoNelLogDelCorrispondente(righe, corrispondente, call);
    List_log_corrispondente->addItems(esito.righe);
    if (!esito.righe.isEmpty()) Label_info_errati->show();
    if (esito.didascalia) Label_simile->setText(*esito.didascalia);
    controllo.simile_un_errore = esito.un_errore ? 1 : 0;
    controllo.simile_due_errori = esito.due_errori ? 1 : 0;
    controllo.simile_lettere_invertite = esito.lettere_invertite ? 1 : 0;
}

void FinestraVerifica::cerca_qso_Click()
{
    List_log_call_esame->clear();
    QString& call = prg_.verifica.call_esaminato;
    call = callConBarra(call);
    QStringList righe;
    if (!leggiSommaQso(righe, QStringLiteral(" cerca qso Contatta l' autore del software_"))) return;
    // The examined log is searched for testo_ricerca_qso, and the partner search is then run on
    // the QSO that gets selected.
    const PassataLog p = passataLog(righe, call, SceltaQso::PrimaCheContiene, controllo.testo_ricerca_qso);
    List_log_call_esame->addItems(p.righe);
    if (p.scelta >= 0) selezionaLogEsame(p.scelta);
    cerca_qso2_Click();
    cerca_primo_qso->show();
    cerca_qso2->show();
}

void FinestraVerifica::cerca_qso_rst_Click()
{
    List_log_call_esame->clear();
    QString& call = prg_.verifica.call_esaminato;
    call = callConBarra(call);
    QStringList righe;
    // Unlike the other readers, a failed read ends this search silently.
    if (leggiRighe(fileSommaQso(prg_.percorsi.cartella_trofeo, prg_.verifica.categoria), righe) != err::nessuno) return;
    // Same pass as cerca_qso_Click but with valore_ricerca_qso and passataLog's extra flag set.
    const PassataLog p = passataLog(righe, call, SceltaQso::PrimaCheContiene, controllo.valore_ricerca_qso, true);
    List_log_call_esame->addItems(p.righe);
    if (p.scelta >= 0) selezionaLogEsame(p.scelta);
    cerca_qso2_Click();
    cerca_qso2->show();
}

void FinestraVerifica::cerca_primo_qso_Click()
{
    QStringList tenute;
    for (int i = 0; i < List_log_call_esame->count(); ++i) {
        const QString riga = List_log_call_esame->item(i)->text();
        // The match is case-sensitive, while the message below shows the search text in upper
        // case.
        if (riga.contains(controllo.valore_ricerca_qso)) tenute << riga;
    }
    List_log_call_esame->clear();
    List_log_call_esame->addItems(tenute);
    if (tenute.isEmpty())
        ctx_.ui.msgBox(QStringLiteral(" NON risultano altri qso in log con ") + controllo.valore_ricerca_qso.toUpper());
}

// Same filter as the cerca_primo_qso button.
void FinestraVerifica::Cerca_nel_log_Click()
{
    cerca_primo_qso_Click();
}

}  // namespace velk
