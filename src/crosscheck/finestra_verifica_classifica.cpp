// The cross-check window's band ranking: the markers of the categories still to check, the
// loading of a ranking by category or by dialog, and the moves between its stations.

#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "contest/nomi_file.h"
#include "contest/riga_classifica.h"
#include "contest/vb.h"
#include "crosscheck/classifica_banda.h"
#include "crosscheck/finestra_verifica.h"
#include "crosscheck/modello_classifica.h"
#include "platform/errors.h"
#include "platform/paths.h"
#include "platform/scorrimento_lista.h"
#include "programma/contesto.h"
#include "programma/costruzione.h"
#include "programma/menu_flusso.h"

namespace velk {

// ---- markers -------------------------------------------------------------------------------------------

void FinestraVerifica::LeggiclassificA()
{
    // Each category's ranking for the contest month is looked up in that category's folder under
    // the trophy folder, and its check state decides the background of the option button numbered
    // by the category's opzione.
    for (const CategoriaVerifica& c : categorieVerifica()) {
        const QString percorso = unisci(cartellaCategoria(prg_.percorsi.cartella_trofeo, c.codice),
                                        nomeClassificaDelMese(c.nomeClassifica, prg_.mese.mese_contest));
        // A ranking that is missing or cannot be read keeps its colour; the others are marked
        // all the same.
        switch (statoControllo(percorso)) {
        // A red option marks a category still to be checked, and La_info is shown. When this runs
        // from elenco_Click, which hides La_info first, the label ends visible only if at least
        // one category is still to check.
        case ControlloCategoria::DaControllare:
            impostaSfondo(Option[c.opzione], colori::kRosso);
            La_info->show();
            break;
        case ControlloCategoria::Completa:
            impostaSfondo(Option[c.opzione], colori::kBianco);
            break;
        // An unknown state leaves both the option's colour and La_info as they are.
        case ControlloCategoria::Sconosciuto:
            break;
        }
    }
}

// ---- the category frame ---------------------------------------------------------------------------------

void FinestraVerifica::elenco_Click()
{
    // The category frame opens with no option checked, and the markers are read again, so every
    // colour reflects the files as they are now.
    Frame1->show();
    La_info->hide();
    // The option buttons are used from index 1 to 13 here.
    for (int i = 1; i <= 13; ++i) {
        // Cleared by the program, not chosen: no loading.
        const QSignalBlocker b(Option[i]);
        // While a radio button is auto-exclusive, setChecked(false) cannot uncheck the checked
        // one. Exclusivity is switched off for the clear and restored right after it.
        Option[i]->setAutoExclusive(false);
        Option[i]->setChecked(false);
        Option[i]->setAutoExclusive(true);
    }
    LeggiclassificA();
}

// The next-station button is hidden and returned to the system colour, and the first-load button
// is hidden, before the category frame opens.
void FinestraVerifica::load_cla_banda_Click()
{
    prossimo->hide();
    impostaSfondo(prossimo, colori::kDiSistema);
    primo_carico->hide();
    elenco_Click();
}

// Only an option matching some category's opzione does anything; any other n returns at once.
// nome_classifica_scelta must be set before carica_classifica_scelta, which reads it.
void FinestraVerifica::OptionN_Click(int n)
{
    const auto& t = categorieVerifica();
    const auto c = std::find_if(t.begin(), t.end(), [n](const CategoriaVerifica& v) { return v.opzione == n; });
    if (c == t.end()) return;
    nome_classifica_scelta = nomeClassificaDelMese(c->nomeClassifica, prg_.mese.mese_contest);
    carica_classifica_scelta();
    // The frame title and the menu lock are applied whatever the loading returned.
    Frame_Classifica_gene_banda->setTitle(c->titoloCornice);
    if (c->bloccaPassi)
        for (Voce v : {Voce::CLA_mese_excel, Voce::Carica_classifica, Voce::cla_singoli_anno}) ctx_.menu->abilita(v, false);
}

// ---- loading ---------------------------------------------------------------------------------------------

void FinestraVerifica::azzeraFinestra(bool daDialogo)
{
    prossimo->hide();
    impostaSfondo(prossimo, colori::kDiSistema);
    if (daDialogo) {
        Frame_Classifica_gene_banda->setTitle(QStringLiteral("Classifica generale di banda"));
        for (int i = 1; i <= 13; ++i) {
            const QSignalBlocker b(Option[i]);
            Option[i]->setAutoExclusive(false);
            Option[i]->setChecked(false);
            Option[i]->setAutoExclusive(true);
        }
    }
    Frame_fine_controllo->hide();
    prg_.verifica.rst_eseguito = 0;
    cek_rst->setEnabled(false);
    Frame_unici->hide();
    Frame_Controllo_locatori->hide();
    // The unique-calls list window is hidden only when ctx_.finestre returns it as loaded.
    if (QWidget* archivio = ctx_.finestre.caricata(QStringLiteral("VELK_19_lista_Unici"))) archivio->hide();
    modello_->svuota();
    classificaIntegra_ = false;
    Lista_locatori->clear();
    Lista_err_orario->clear();
    call_in_esame->clear();
    loca_in_esame->clear();
    QRB_ufficioso->clear();
    QRB_ufficiale_finale->clear();
    qrb_error->clear();
    conf_err_time->setText(QStringLiteral("conf. errore Time a :"));
    if (!daDialogo) impostaSfondo(unici, colori::kDiSistema);
}

bool FinestraVerifica::caricaFile(const QString& percorso, bool daDialogo)
{
    StatoVerifica& v = prg_.verifica;
    // The paths and the category are recorded before the load, so even a failed load leaves them
    // pointing at the attempted file. The category is the first three characters of the file name:
    // "ABC_x.cla" gives "ABC".
    v.percorso_log = v.percorso_log_base = percorso;
    v.categoria = Left(QFileInfo(percorso).fileName(), 3);
    didascalia(percorso);
    v.nome_file = v.file_classifica = v.file_classifica_caricata = percorso;

    const ClassificaCaricata c = caricaClassifica(percorso);
    switch (c.esito) {
    // A missing file or an unexpected error is reported only for a file opened from a category
    // option; a file opened by dialog fails silently in both cases.
    case ClassificaCaricata::Esito::FileMancante:
        if (!daDialogo) ctx_.ui.msgBox(QStringLiteral(" Classifica ") + v.categoria + QStringLiteral(" non presente"));
        return false;
    case ClassificaCaricata::Esito::Errore:
        if (!daDialogo)
            ctx_.ui.msgBox(conFile(QStringLiteral(" errore imprevisto numero: ") + QString::number(c.errore) +
                                       QStringLiteral(" nella linea : 200  567 new carico.  Contatta il fornitore del software"),
                                   percorso));
        return false;
    // A bad header or a bad row is reported on both paths.
    case ClassificaCaricata::Esito::IntestazioneNonValida:
        // Nothing is listed: no ranking file is ever rewritten from this window's list.
        ctx_.ui.msgBox(QStringLiteral(" file clssifica corrotto o non valido "));
        return false;
    case ClassificaCaricata::Esito::RigaNonValida:
        ctx_.ui.msgBox(messaggioRigaClassificaNonValida(percorso, c.rigaNonValida, c.difetto));
        return false;
    case ClassificaCaricata::Esito::Caricata:
        break;
    }
    // classificaIntegra_ becomes true only here, after a load whose result is Caricata.
    modello_->imposta(c.voci);
    classificaIntegra_ = true;

    // Completion.
    adatta_scorrimento_lista(listacall_banda, c.voci);
    Label_info010->show();
    bandaesame->setText(v.percorso_log);
    Lista_locatori->clear();
    Lista_dubbi->clear();
    qrb_error->clear();
    evidenzia->clear();
    // The count shown is one fewer than the lines read: 41 lines show 40.
    n_cla->setText(QString::number(c.righe - 1));
    for (QWidget* w : std::initializer_list<QWidget*>{elenco, unici, Solo_Classifica, aggiorna_punt_class, ordina})
        w->show();
    Solo_Classifica->setEnabled(true);
    // This clears the flag that makes listacall_banda_Click refuse to check and demand a reload.
    prg_.mese.classifica_da_verificare = 0;
    sigla_call->show();
    vai_a_un_call->show();
    v.attesa_calcolo = 0;
    Frame1->hide();
    if (daDialogo) {
        elenco->show();
        impostaSfondo(elenco, colori::kDiSistema);
        elimina_L->setVisible(true);
        // The reminder appears only when both options are exactly 1.
        if (prg_.opzioni.controllo_orario_attivo == 1 && prg_.opzioni.visualizza_messaggi == 1)
            ctx_.ui.msgBox(QStringLiteral(" IL CONTROLLO ORARIO E LA VISUALIZZAZIONE DEI MESSAGGI SONO ATTIVI") +
                           QLatin1Char('\r') + QStringLiteral("       (per disattivarli : menu --> option --> togli il check)"));
    }
    return true;
}

void FinestraVerifica::carica_classifica_scelta()
{
    // The window is cleared as for an option choice: the frame title and the option marks stay,
    // and loading errors are reported.
    azzeraFinestra(false);
    // The category folder comes from the first three characters of the chosen name, the same rule
    // caricaFile uses for v.categoria.
    const QString categoria = Left(nome_classifica_scelta, 3);
    caricaFile(unisci(cartellaCategoria(prg_.percorsi.cartella_trofeo, categoria), nome_classifica_scelta), false);
}

void FinestraVerifica::primo_carico_Click()
{
    // The window is cleared before the dialog opens, so a cancelled dialog still leaves it empty.
    azzeraFinestra(true);
    const QString trofeo = prg_.percorsi.cartella_trofeo;
    // This changes the process's current directory, not only the dialog's start folder.
    QDir::setCurrent(trofeo);
    const auto scelto = ctx_.ui.openFileName(QDir::currentPath(), trofeo, QStringLiteral("file_cla (*.cla)"));
    if (!scelto || scelto->isEmpty()) return;
    impostaSfondo(unici, colori::kDiSistema);
    // A rejected name is only recorded in percorso_log and reported; nothing is loaded.
    if (!nomeClassificaAccettato(QFileInfo(*scelto).fileName(), prg_.mese.mese_contest)) {
        prg_.verifica.percorso_log = *scelto;
        ctx_.ui.msgBox(QStringLiteral("Classifica corrotta o non valida, controlla"));
        return;
    }
    caricaFile(*scelto, true);
}

// ---- moves between stations ------------------------------------------------------------------------------

void FinestraVerifica::selezionaStazione(int indice)
{
    // The view's current row moves, and the same check as a click on that row runs.
    listacall_banda->setCurrentIndex(modello_->index(indice));
    listacall_banda_Click(indice);
}

void FinestraVerifica::primo_dacontrollare_Click()
{
    // Both callers pass a flag that primoDaControllare does not read.
    primoDaControllare(false);
}

void FinestraVerifica::primoDaControllare(bool)
{
    StatoVerifica& v = prg_.verifica;
    v.attesa_calcolo = 0;
    if (modello_->rowCount() == 0) {
        ctx_.ui.msgBox(QStringLiteral(" è necessario caricare una classifica"));
        return;
    }
    // With stazione_scelta at 1, listacall_banda_Click asks before starting, unless
    // primo_da_controllare is 1, as prossimo_Click sets it.
    v.stazione_scelta = 1;
    // The run may change the list: the position is kept before it starts.
    const std::optional<int> trovata = primaDaControllare(modello_->voci());
    if (trovata) selezionaStazione(*trovata);
    // With no station left, the category counts as done: both locator checks are ticked and
    // Moltiplicatori is enabled.
    if (!trovata) {
        ctx_.ui.msgBox(QStringLiteral(" Il controllo di questa categoria è completato "));
        ctx_.menu->spunta(Voce::controlla_locatori);
        ctx_.menu->spunta(Voce::controlla_locatori_5HB);
        ctx_.menu->abilita(Voce::Moltiplicatori, true);
    }
}

void FinestraVerifica::prossimo_Click()
{
    prossimo->hide();
    impostaSfondo(prossimo, colori::kDiSistema);
    sigla_call->clear();
    prg_.verifica.attesa_calcolo = 0;
    // This makes the next station's check start without the confirmation question;
    // listacall_banda_Click sets it back to 0.
    prg_.verifica.primo_da_controllare = 1;
    primoDaControllare(true);
}

QChar FinestraVerifica::sigla_call_KeyPress(QChar tasto)
{
    StatoVerifica& v = prg_.verifica;
    sigla_call->setFocus();
    // Keys are upper-cased, so any letter typed is returned in capitals.
    tasto = tasto.toUpper();
    // Enter (13) searches the typed call and returns a null character, so the key itself is
    // swallowed.
    if (tasto == QChar(13)) {
        prg_.log.call_da_trovare = sigla_call->text();
        vai_a_un_call->setFocus();
        const std::optional<int> i = voceDelCall(modello_->voci(), sigla_call->text());
        if (i) {
            // Setting stazione_scelta makes the selected station's check ask for confirmation. It
            // is cleared afterwards whatever the answer.
            v.stazione_scelta = 1;
            selezionaStazione(*i);
        } else {
            ctx_.ui.msgBox(QStringLiteral(" il call  <") + sigla_call->text() + QStringLiteral("> non è in classifica "));
            sigla_call->setFocus();
        }
        v.stazione_scelta = 0;
        // attesa_calcolo is set after the selection, so the check just started still saw its
        // earlier value. It keeps a later automatic start of the unique calls from running until
        // it is cleared.
        v.attesa_calcolo = 1;
        return {};
    }
    // Escape (27) is swallowed too.
    if (tasto == QChar(27)) return {};
    prg_.log.call_da_trovare = sigla_call->text();
    return tasto;
}

void FinestraVerifica::vai_a_un_call_Click()
{
    StatoVerifica& v = prg_.verifica;
    // An empty call does nothing.
    if (sigla_call->text().isEmpty()) return;
    const std::optional<int> i = voceDelCall(modello_->voci(), sigla_call->text());
    // This is the same search as Enter in sigla_call, but it leaves attesa_calcolo and the focus
    // unchanged.
    if (i) {
        v.stazione_scelta = 1;
        selezionaStazione(*i);
    } else {
        ctx_.ui.msgBox(QStringLiteral(" il call  <") + sigla_call->text() + QStringLiteral("> non è in classiifca "));
    }
    v.stazione_scelta = 0;
}

}  // namespace velk
