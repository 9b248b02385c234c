// The cross-check window's check run of one station, the evaluation and acceptance of its
// locator doubts, and the option items of the cross-check.

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>

#include "contest/lista_errori.h"
#include "contest/nomi_file.h"
#include "contest/vb.h"
#include "crosscheck/dubbi_locatore.h"
#include "crosscheck/finestra_verifica.h"
#include "crosscheck/libreria_banda.h"
#include "crosscheck/modello_classifica.h"
#include "crosscheck/registro_errori.h"
#include "platform/click_lista.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "programma/contesto.h"
#include "programma/costruzione.h"

namespace velk {

namespace {

// This place text goes into every unexpected-error message raised by the check run.
const QString kLuogoControllo = QStringLiteral("  29 Contatta l' autore del software_");
// Cyan marks the map button, blue the text of the locator list, and black the text of the
// highlighted ranking row.
const QColor kCiano{0, 255, 255};
const QColor kBlu{0, 0, 255};
const QColor kNero{0, 0, 0};

// Passes of the check run that its unexpected-error message names.
constexpr int kPassoLetturaLista = 2;
constexpr int kPassoScritturaLista = 3;
// The step number reported when the participants file cannot be used.
constexpr int kPassoPartecipanti = 5600;

QString numeroTesto(double v)
{
    // The number goes through Str and is then trimmed of spaces.
    return Trim(Str(v));
}

QString siNo(bool attivo)
{
    return attivo ? QStringLiteral("SI") : QStringLiteral("NO");
}

// An option item clicked: its mark turned over, and its working copy and option text (when
// it has one) with it.
void commuta(QAction* voce, int& copia, QString* testo)
{
    // The mark read here is the one from before the click, since the connection in
    // collegaControllo restores it. Unchecked before the click gives attivo true, a copy of 1 and
    // the text "SI".
    const bool attivo = !voce->isChecked();
    voce->setChecked(attivo);
    copia = attivo ? 1 : 0;
    if (testo) *testo = siNo(attivo);
}

// The two items of one switch: the one clicked turned over, the other the opposite.
void scambia(QAction* voce, QAction* altra, int& copia, int& copiaAltra, QString& testo, QString& testoAltra)
{
    // For example, Check7 clicked while unchecked ends with Check7 on and Check8 off, copies 1 and
    // 0, and texts "SI" and "NO". The two items always end opposite.
    const bool attivo = !voce->isChecked();
    voce->setChecked(attivo);
    altra->setChecked(!attivo);
    copia = attivo ? 1 : 0;
    copiaAltra = attivo ? 0 : 1;
    testo = siNo(attivo);
    testoAltra = siNo(!attivo);
}

}  // namespace

int FinestraVerifica::voceScelta(const QListWidget* lista)
{
    // A current item that is not selected counts as no choice, so the callers stop on -1.
    const QListWidgetItem* i = lista->currentItem();
    return i && i->isSelected() ? lista->row(i) : -1;
}

void FinestraVerifica::collegaControllo()
{
    // A fixed-pitch font keeps the list columns aligned. Lista_locatori_Click cuts the locator out
    // of a row by character position.
    QFont mono(QStringLiteral("Courier New"));
    mono.setStyleHint(QFont::TypeWriter);
    for (QListWidget* l : {Lista_dubbi, Lista_locatori, Lista_err_orario}) l->setFont(mono);
    collegaClickLista(Lista_dubbi, [this](const QModelIndex&) { Lista_dubbi_Click(); });
    collegaClickLista(Lista_locatori, [this](const QModelIndex&) { Lista_locatori_Click(); });
    connect(kmerr, &QPushButton::clicked, this, &FinestraVerifica::kmerr_Click);
    connect(QSO_ok, &QPushButton::clicked, this, &FinestraVerifica::QSO_ok_Click);

    // The handlers look at the check mark as it was before the click, and set it themselves.
    const std::pair<QAction*, void (FinestraVerifica::*)()> voci[] = {
        {NOT_IN_LOG, &FinestraVerifica::NOT_IN_LOG_Click},
        {assegna_errore_qso, &FinestraVerifica::assegna_errore_qso_Click},
        {Check5, &FinestraVerifica::Check5_Click},
        {Check6, &FinestraVerifica::Check6_Click},
        {Check7, &FinestraVerifica::Check7_Click},
        {Check8, &FinestraVerifica::Check8_Click},
        {Check9, &FinestraVerifica::Check9_Click},
        {NOT_ERROR, &FinestraVerifica::NOT_ERROR_Click},
    };
    // The pair's members are copied into the lambda by init-captures, since structured bindings
    // cannot be captured directly in C++17.
    for (const auto& [voce, gestore] : voci)
        connect(voce, &QAction::triggered, this, [this, voce = voce, gestore = gestore] {
            voce->setChecked(!voce->isChecked());
            (this->*gestore)();
        });
    // The options dialog of the start-up turns these two on.
    Check9->setChecked(prg_.opzioni.opz5_nascondi_errori_altrui == 1);
    NOT_ERROR->setChecked(prg_.opzioni.non_errore_attivo == 1);
}

// ---- the check run -----------------------------------------------------------------------------------------

void FinestraVerifica::listacall_banda_Click(int indice)
{
    StatoVerifica& v = prg_.verifica;
    StatoControllo& c = controllo;
    // An index outside the model does nothing, not even the window reset below.
    if (indice < 0 || indice >= modello_->rowCount()) return;
    // Every failure of the run is reported through this, with the error number, the step and the
    // file concerned.
    const auto imprevisto = [&](int numero, int passo, const QString& file) {
        ctx_.ui.msgBox(
            conFileFallito(messaggioErroreImprevisto(numero, passo, kLuogoControllo, prg_.versione.versione_puntata), file, numero));
    };

    // The window as a fresh check finds it.
    Labelcall->clear();
    Labellocator->clear();
    List_errori->hide();
    vis_err->setText(QStringLiteral("Visualizza errori"));
    impostaSfondo(vis_err, colori::kDiSistema);
    impostaSfondo(Locatore_in_log_arrivato, colori::kDiSistema);
    err_loc_log->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{vis_log, conf_err_time, convalida_qso_time}) w->setEnabled(false);
    prossimo->hide();
    impostaSfondo(prossimo, colori::kDiSistema);
    sigla_call->clear();
    // While this flag is 1 no station can be checked. Only the ranking list and the reload button
    // are left usable, until caricaFile clears the flag.
    if (prg_.mese.classifica_da_verificare == 1) {
        ctx_.ui.msgBox(QStringLiteral(" E' obbligatorio ricaricare la classifica "));
        elenco->setEnabled(true);
        aggiorna_punt_class->setEnabled(false);
        ordina->setEnabled(false);
        return;
    }
    Label_simili->show();

    // primo_da_controllare at 1 means the run came from the next-station button and starts without
    // asking. A nonzero stazione_scelta asks first, and any answer but Yes stops here with the
    // window already cleared above.
    if (v.primo_da_controllare == 1) {
        v.primo_da_controllare = 0;
    } else if (v.stazione_scelta != 0) {
        if (ctx_.ui.msgBox(QStringLiteral(" Inizio il controllo ?"), Buttons::YesNoCancel, QStringLiteral(" Controllo call")) !=
            Answer::Yes)
            return;
        v.stazione_scelta = 0;
    }

    Frame_fine_controllo->hide();
    impostaSfondo(ordina, colori::kDiSistema);
    ordina->setEnabled(false);
    impostaSfondo(Lista_err_orario, colori::kDiSistema);
    {
        // The signal light turns red for the time of the check.
        QPixmap semaforo(Picture_semaf->size());
        semaforo.fill(Qt::transparent);
        QPainter p(&semaforo);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(colori::kRosso);
        p.setBrush(colori::kRosso);
        // The radius is 9/20 of the shorter side. A 40x30 pixmap gives 30*9/20 = 13, a 26-pixel
        // disc drawn one pixel off centre.
        const int r = std::min(semaforo.width(), semaforo.height()) * 9 / 20;
        p.drawEllipse(semaforo.rect().center() + QPoint(1, 1), r, r);
        p.end();
        Picture_semaf->setPixmap(semaforo);
        Picture_semaf->show();
    }
    // The archive is loaded once, on the first check that finds it missing.
    if (prg_.liste.archivio_caricato == 0) archivio_Click();

    Frame_Controllo_locatori->show();
    Frame_unici->hide();
    c.numero_conferme = 0;
    c.conferme_salvate = 0;
    indice_loc->setText(QStringLiteral("0"));
    c.unici_pronti = 0;
    c.controllo_eseguito_a = 0;
    v.rst_eseguito = 0;
    prg_.mese.unici_eseguito = 0;
    v.primo_da_controllare = 0;
    check_N_ric->hide();
    QSO_ok->setEnabled(true);
    aggiorna_punt_class->setEnabled(false);
    impostaSfondo(aggiorna_punt_class, colori::kDiSistema);
    conf_err_RST->setEnabled(false);
    impostaSfondo(elenco, colori::kDiSistema);
    impostaSfondo(unici, colori::kDiSistema);
    unici->setEnabled(false);
    cek_rst->setEnabled(false);
    impostaSfondo(cek_rst, colori::kDiSistema);
    Lista_dubbi->clear();
    c.qso_dubbi.clear();
    Lista_err_orario->clear();
    Lista_locatori->clear();
    qrb_error->clear();
    kmerr->setText(QString());
    impostaSfondo(kmerr, colori::kDiSistema);
    Label_info010->hide();
    impostaSfondo(infoloc, colori::kDiSistema);
    infoloc->setText(QString());
    impostaColoreTesto(evidenzia, kNero);

    // Row 0 is only shown in evidenzia; no station check runs for it.
    c.riga_selezionata = modello_->voci()[indice];
    evidenzia->setText(c.riga_selezionata);
    c.indice_riga_classifica = indice;
    indice_stazione = indice;
    if (indice == 0) return;

    const StazioneDaControllare s = leggiStazione(c.riga_selezionata);
    c.colonna_controllo = s.colonna_controllo;
    c.marca_potenza = s.marca_potenza;
    c.call_dx_esaminato = s.call_dx;
    v.call_esaminato = s.call;
    // The overall microwave rankings are checked in their single bands.
    if (!categorieDellaBanda(v.categoria)) {
        ctx_.ui.msgBox(QStringLiteral(" La classifica ") + v.categoria +
                       QStringLiteral(" non ha una libreria di banda: i suoi log si controllano nelle classifiche delle "
                                      "singole bande"));
        return;
    }
    const QString listaErrori = fileErrori(prg_.percorsi.cartella_trofeo, v.categoria, v.call_esaminato, prg_.mese.mese_contest);
    // The lambda is true only when tagliaListaErrori returns err::nessuno. A failure is reported
    // with step 3 if the list had been read, or step 2 if it had not.
    const auto taglia = [&] {
        bool letta = true;
        const int e = tagliaListaErrori(listaErrori, &letta);
        if (e != err::nessuno) imprevisto(e, letta ? kPassoScritturaLista : kPassoLetturaLista, listaErrori);
        return e == err::nessuno;
    };
    // A check left unfinished: what it recorded goes without a word.
    if (!s.giaControllata() && !taglia()) return;
    if (s.intestazione()) {
        for (QLabel* l : {Labelcall, Labellocator, QRB_ufficioso, QRB_ufficiale_finale}) l->clear();
        return;
    }
    // The answer is stored in messaggio as "6" (Yes) or "7" (No), and the branch reads that text
    // back. Yes empties the error list and goes on; No disables the check buttons and stops.
    if (s.giaControllata()) {
        const Answer a = ctx_.ui.msgBox(
            QStringLiteral("Questo call è gia stato verificato, vuoi azzerare e ricalcolare ? ") + QLatin1Char('\r') +
                QStringLiteral(" ( se vuoi vuoi ri-verificare il log,  premi SI)           "),
            Buttons::YesNo, QStringLiteral("Verifica errori"));
        messaggio->setText(a == Answer::Yes ? QStringLiteral("6") : QStringLiteral("7"));
        if (messaggio->text() == QLatin1String("6")) {
            if (!taglia()) return;
            ctx_.ui.msgBox(QStringLiteral(" A T T E N Z I O N E  il report degli errori è stato cancellato e ") +
                           QLatin1Char('\r') +
                           QStringLiteral(" non verrà registrato se non si porta a termine il controllo.") +
                           QLatin1Char('\r') +
                           QStringLiteral("I dati in classifica saranno sovrascritti al termine del controllo"));
        } else {
            for (QWidget* w : std::initializer_list<QWidget*>{QSO_ok, Tutti_call, Tutti_loc, conferma_errore, errore_call,
                                                             convalida_qso_time, vis_err, not_inlog})
                w->setEnabled(false);
            return;
        }
    }
    for (QWidget* w : std::initializer_list<QWidget*>{QSO_ok, Tutti_call, Tutti_loc, conferma_errore, errore_call, vis_err,
                                                     not_inlog})
        w->setEnabled(true);

    // The score as the station starts its check.
    c.locatore_call_esaminato = s.locatore;
    call_in_esame->setText(v.call_esaminato);
    loca_in_esame->setText(c.locatore_call_esaminato);
    punti_qrb_stazione = s.punti_qrb;
    conf_err_time->setText(QStringLiteral(" conf. errore Time a : ") + v.call_esaminato);
    conf_err_RST->setText(QStringLiteral(" Conf. errore RST a : ") + v.call_esaminato);
    c.qso_stazione = s.qso;
    // Column 65 of the row gets '*' or a space according to errore_confermato as earlier work left
    // it. The flag is cleared only afterwards. Rows shorter than 65 characters are left as they
    // are.
    if (c.riga_selezionata.size() >= 65) c.riga_selezionata[64] = c.errore_confermato == 1 ? QLatin1Char('*') : QLatin1Char(' ');
    c.errore_confermato = 0;
    // azzeraPunteggio fills the final score and the updated row that the next two lines show.
    azzeraPunteggio(c, punti_qrb_stazione);
    QRB_ufficiale_finale->setText(numeroTesto(c.punteggio_finale));
    evidenzia->setText(c.riga_classifica_aggiornata);
    Labelcall->setText(v.call_esaminato);
    Labellocator->setText(c.locatore_call_esaminato);
    QRB_ufficioso->setText(numeroTesto(punti_qrb_stazione));

    // The band's QSOs, the form of the worked locators, the doubts.
    const EsitoLibreriaBanda libreria = preparaLibreriaBanda(prg_.percorsi.cartella_programma, prg_.percorsi.cartella_trofeo,
                                                             v.categoria, v.call_esaminato, c.esaminati, c.altri);
    if (libreria.errore != err::nessuno) {
        imprevisto(libreria.errore, libreria.passo, libreria.file);
        return;
    }
    c.messaggio_errore = c.esaminati.numero();
    // The numbers are 1-based: QSO 1 reads entry 0 of the locators and calls. One critical message
    // appears per QSO.
    for (const int n : qsoConLocatoreErrato(c.esaminati))
        ctx_.ui.msgBox(messaggioLocatoreErrato(c.esaminati.locatori[n - 1], n, c.esaminati.call[n - 1]), Buttons::Ok,
                       kTitoloLocatoreErrato, Icon::Critical);
    Lista_locatori->clear();

    v.dubbi_da_esaminare = 0;
    c.locatore_partecipante_diverso = 0;
    err_loc_log->hide();
    // The doubts list, qso_dubbi and dubbi_da_esaminare are filled from the same result, so their
    // counts start equal.
    const EsitoDubbi dubbi = cercaDubbi(c.esaminati, c.altri, prg_.liste.partecipanti, v.categoria, v.call_esaminato,
                                        filePartecipanti(prg_.percorsi.cartella_trofeo, v.categoria));
    if (dubbi.errore != err::nessuno) {
        imprevisto(dubbi.errore, kPassoPartecipanti, filePartecipanti(prg_.percorsi.cartella_trofeo, v.categoria));
        return;
    }
    Lista_dubbi->addItems(dubbi.voci);
    c.qso_dubbi = dubbi.qso_dubbi;
    v.dubbi_da_esaminare = int(dubbi.voci.size());
    c.locatore_partecipante_diverso = dubbi.locatore_partecipante_diverso;
    err_loc_log->setVisible(c.locatore_partecipante_diverso == 1);

    errore_call->setEnabled(true);
    conferma_errore->setEnabled(true);
    impostaSfondo(errore_call, colori::kDiSistema);
    impostaSfondo(conferma_errore, colori::kGrigioChiaro);
    check_6_ore->setEnabled(true);
    for (QWidget* w : std::initializer_list<QWidget*>{Lista_err_orario, Label11, Frame_Controllo_locatori, Lista_dubbi})
        w->show();
    Bar2->hide();
    QRB_ufficioso->setText(numeroTesto(punti_qrb_stazione));
    if (prg_.opzioni.visualizza_messaggi == 1 && v.dubbi_da_esaminare == 0)
        ctx_.ui.msgBox(QStringLiteral("   LOG SENZA LOCATORI ERRATI "));
    // Selecting the first doubt runs its evaluation at once. With NOT_ERROR on and a "Locator OK"
    // verdict, that can already accept it through QSO_ok_Click.
    if (Lista_dubbi->count() > 0) selezionaDubbio(0);
    N_dubbi->setText(QString::number(Lista_dubbi->count()));
    // indice_rst mirrors the number of doubts left; QSO_ok_Click keeps it in step.
    c.indice_rst = Lista_dubbi->count();
    if (Lista_dubbi->count() == 0)
        for (QWidget* w : std::initializer_list<QWidget*>{conferma_errore, QSO_ok, errore_call, database, Tutti_call, Tutti_loc,
                                                         internet2})
            w->setEnabled(false);
    Solo_Classifica->setEnabled(false);
    Visualizza_solo_classifica->setEnabled(false);

    if (prg_.opzioni.controllo_orario_attivo == 1) control_time_Click();
    // With no doubts and no RST confirmations pending, the unique-calls step is offered in green.
    if (c.indice_rst == 0 && c.indice_rst_conferma == 0) {
        unici->setEnabled(true);
        impostaSfondo(unici, colori::kVerde);
        impostaSfondo(elenco, colori::kDiSistema);
        elenco->setEnabled(false);
    }
    if (!Lista_dubbi->isHidden()) Lista_dubbi->setFocus();
    // The focus follows the colour the doubt's evaluation gave to infoloc.
    if (Lista_dubbi->count() > 0 && sfondo(infoloc) == colori::kVerde) QSO_ok->setFocus();
    if (sfondo(infoloc) == colori::kRosso && Lista_dubbi->count() > 0) conferma_errore->setFocus();

    // From here the station is under check until the ranking is sorted and saved.
    v.controllo_in_corso = 1;
    // The ranking list and the loading buttons stay disabled while controllo_in_corso is 1.
    listacall_banda->setEnabled(false);
    elenco->setEnabled(false);
    load_cla_banda->setEnabled(false);
    prossimo->hide();
    impostaSfondo(prossimo, colori::kDiSistema);
    // With nothing to confirm, the unique calls start at once, unless attesa_calcolo is 1 as a
    // search typed with Enter leaves it.
    if (c.indice_rst_conferma == 0 && Lista_dubbi->count() == 0) {
        impostaSfondo(database, colori::kDiSistema);
        unici->setFocus();
        if (v.attesa_calcolo == 0) avviaUnici();
    }
}

void FinestraVerifica::avviaUnici()
{
    Attendi_calcolo->show();
    Frame_unici->hide();
    Frame_Controllo_locatori->hide();
    // repaint() paints at once, so the wait label is on screen during unici_Click.
    repaint();
    unici_Click();
    Attendi_calcolo->hide();
}

// ---- the doubts ---------------------------------------------------------------------------------------------

void FinestraVerifica::selezionaDubbio(int indice)
{
    // Moving the current row alone does not evaluate the doubt, so the handler is called here.
    Lista_dubbi->setCurrentRow(indice);
    Lista_dubbi_Click();
}

void FinestraVerifica::Lista_dubbi_Click()
{
    StatoControllo& c = controllo;
    // Both flags start at 0 for every selection; the checks at the end may set them.
    c.accettazione_automatica = 0;
    c.errore_forzato = 0;
    c.locatore_scelto.clear();
    // Each selection first resets the map button, the action colours, the time controls and the
    // locator list. A click with no selected row stops after this reset.
    impostaSfondo(vedi_locator, kCiano);
    vedi_locator->setEnabled(true);
    for (QWidget* w : std::initializer_list<QWidget*>{QSO_ok, conferma_errore, errore_call, database})
        impostaSfondo(w, colori::kDiSistema);
    for (QWidget* w : std::initializer_list<QWidget*>{vis_log, conf_err_time, convalida_qso_time}) w->setEnabled(false);
    Frame_Log_errori_tempo->hide();
    Frame_Classifica_gene_banda->show();
    Locatore_in_log_arrivato->clear();
    Lista_locatori->clear();
    const int scelta = voceScelta(Lista_dubbi);
    if (scelta < 0) return;

    const ValutazioneDubbio d = valutaDubbio(Lista_dubbi->item(scelta)->text(), c.altri, prg_.liste.partecipanti,
                                             prg_.verifica.categoria, c.locatore_partecipante_diverso);
    c.punti_penalita = d.punti_penalita;
    qrb_error->setText(numeroTesto(d.punti_penalita));
    prg_.liste.call_cercato = d.call_cercato;
    c.call_cercato_copia = d.locatore;
    c.locatore_scelto = d.locatore;
    // An invalid locator is reported, and the map button keeps its previous text.
    if (d.locatoreValido)
        vedi_locator->setText(QStringLiteral("Visualizza in mappa il locatore : ") + c.locatore_scelto);
    else
        ctx_.ui.msgBox(messaggioLocatoreErratoDubbio(d.locatore), Buttons::Ok, kTitoloLocatoreErrato, Icon::Critical);
    qrb_error->show();
    infoloc->show();
    conf_err_time->setEnabled(false);
    c.indice_lista = scelta;
    c.locatore_non_confermato = 0;
    impostaSfondo(infoloc, colori::kDiSistema);

    impostaColoreTesto(Lista_locatori, kBlu);
    Lista_locatori->addItems(d.righeLocatori);
    log_uguali->setText(QString::number(d.uguali));
    log_diverso->setText(QString::number(d.diversi));
    const auto cerca = [&] {
        for (QWidget* w : std::initializer_list<QWidget*>{database, internet2, Tutti_call, Tutti_loc}) w->setEnabled(true);
        impostaSfondo(database, colori::kGiallo);
    };
    switch (d.verdetto) {
    case Verdetto::Nessuno:
        infoloc->setText(QString());
        break;
    case Verdetto::LocatoreOk:
        infoloc->setText(QStringLiteral("Locator OK"));
        impostaSfondo(infoloc, colori::kVerde);
        impostaSfondo(QSO_ok, colori::kVerde);
        break;
    case Verdetto::Errato:
        // The text is ten spaces; the red background carries the verdict.
        infoloc->setText(QString(10, QLatin1Char(' ')));
        impostaSfondo(infoloc, colori::kRosso);
        // With this flag at 1, QSO_ok_Click asks before accepting the QSO.
        c.locatore_non_confermato = 1;
        impostaSfondo(conferma_errore, colori::kRossoChiaro);
        break;
    case Verdetto::Dubbio:
    case Verdetto::DoppioDubbio:
        infoloc->setText(d.verdetto == Verdetto::Dubbio ? QStringLiteral(" DUBBIO ") : QStringLiteral(" ho un DUBBIO !! "));
        impostaSfondo(infoloc, colori::kGiallo);
        cerca();
        break;
    }
    if (d.dichiaratoTrovato) {
        impostaSfondo(Locatore_in_log_arrivato, colori::kGiallo);
        Locatore_in_log_arrivato->setText(d.dichiarato);
        c.locatore_cercato = d.locatore_dichiarato;
    } else {
        Locatore_in_log_arrivato->clear();
        impostaSfondo(Locatore_in_log_arrivato, colori::kDiSistema);
    }

    // Nobody may log himself: the QSO goes straight to the call error.
    if (Trim(d.call_cercato) == prg_.verifica.call_esaminato) {
        ctx_.ui.msgBox(messaggioCallUgualeDichiarante(d.call_cercato));
        c.errore_forzato = 1;
        // errore_forzato is set before errore_call_Click runs, so the call error is marked as
        // forced.
        errore_call_Click();
    }
    if (prg_.opzioni.non_errore_attivo == 1 && sfondo(QSO_ok) == colori::kVerde) {
        c.accettazione_automatica = 1;
        QSO_ok_Click();
    }
}

void FinestraVerifica::Lista_locatori_Click()
{
    const int scelta = voceScelta(Lista_locatori);
    if (scelta < 0) return;
    // Six characters from position 25 of the row are taken as the locator, so the row layout must
    // keep the locator at that column.
    controllo.locatore_scelto = Mid(Lista_locatori->item(scelta)->text(), 25, 6);
    vedi_locator->setText(QStringLiteral("Visualizza in mappa il locatore : ") + controllo.locatore_scelto);
}

void FinestraVerifica::kmerr_Click() {}

void FinestraVerifica::QSO_ok_Click()
{
    StatoControllo& c = controllo;
    StatoVerifica& v = prg_.verifica;
    bool accetta = true;
    // An unconfirmed wrong locator needs a Yes. The answer goes through messaggio as "6" or "7",
    // as in the check run.
    if (c.locatore_non_confermato == 1) {
        const Answer a = ctx_.ui.msgBox(QStringLiteral(" Vuoi considerare valido il qso ?"), Buttons::YesNo,
                                        QStringLiteral("Call valutato errato"));
        messaggio->setText(a == Answer::Yes ? QStringLiteral("6") : QStringLiteral("7"));
        accetta = messaggio->text() == QLatin1String("6");
    }
    if (accetta) {
        c.locatore_non_confermato = 0;
        // The row must still be selected and indice_lista in range. The list item and its
        // qso_dubbi entry are removed at the same index, keeping the two lists aligned.
        if (voceScelta(Lista_dubbi) >= 0 && c.indice_lista < Lista_dubbi->count()) {
            conferma_errore->setEnabled(true);
            QSO_ok->setEnabled(true);
            impostaSfondo(infoloc, colori::kDiSistema);
            infoloc->setText(QString());
            impostaSfondo(evidenzia, colori::kGrigioChiaro);
            impostaColoreTesto(evidenzia, colori::kRosso);
            aggiorna_punt_class->show();
            // takeItem hands the item over to the caller, so it is deleted here.
            delete Lista_dubbi->takeItem(c.indice_lista);
            if (c.indice_lista < int(c.qso_dubbi.size())) c.qso_dubbi.erase(c.qso_dubbi.begin() + c.indice_lista);
            // Clearing the current row makes voceScelta return -1 until a doubt is chosen again.
            Lista_dubbi->setCurrentRow(-1);
            v.dubbi_da_esaminare -= 1;
            Lista_locatori->clear();
            // Selecting the next doubt evaluates it. With NOT_ERROR on, a series of "Locator OK"
            // doubts is accepted one after another through nested calls.
            if (v.dubbi_da_esaminare > 0 && Lista_dubbi->count() > 0) selezionaDubbio(0);
        }
    }

    const bool vuota = Lista_dubbi->count() == 0;
    if (vuota) {
        for (QWidget* w : std::initializer_list<QWidget*>{conferma_errore, QSO_ok, database, Tutti_call, Tutti_loc, internet2,
                                                         errore_call})
            w->setEnabled(false);
        Locatore_in_log_arrivato->clear();
    }
    N_dubbi->setText(QString::number(Lista_dubbi->count()));
    c.indice_rst = Lista_dubbi->count();
    // The unique-calls step opens once no doubt is left and either no RST confirmation is pending
    // or the time-error list is empty.
    if ((vuota && c.indice_rst_conferma == 0) || (vuota && Lista_err_orario->count() == 0)) {
        unici->setEnabled(true);
        impostaSfondo(unici, colori::kVerde);
        elenco->setEnabled(false);
    }
    // Both counters show the same number of confirmations.
    indice_loc->setText(QString::number(c.numero_conferme));
    indice_cal->setText(QString::number(c.numero_conferme));
    if (sfondo(infoloc) == colori::kRosso && !vuota) conferma_errore->setFocus();
    if (!vuota && sfondo(infoloc) == colori::kVerde) QSO_ok->setFocus();
    if (vuota && c.indice_rst_conferma == 0) {
        impostaSfondo(database, colori::kDiSistema);
        unici->setFocus();
    }
    // An acceptance made by the evaluation itself leaves the unique calls to the checker.
    if (c.accettazione_automatica == 0 && vuota && !Frame_Controllo_locatori->isHidden() && c.indice_rst_conferma == 0)
        avviaUnici();
}

// ---- the options ----------------------------------------------------------------------------------------------

void FinestraVerifica::NOT_IN_LOG_Click()
{
    // The option's working value and its option text flip together.
    commuta(NOT_IN_LOG, prg_.opzioni.not_in_log_attivo, &prg_.opzioni.ini_not_in_log);
}

void FinestraVerifica::assegna_errore_qso_Click()
{
    commuta(assegna_errore_qso, prg_.opzioni.assegna_errore_qso, &prg_.opzioni.ini_assegna_errore_qso);
}

void FinestraVerifica::Check5_Click()
{
    commuta(Check5, prg_.opzioni.opz1_nascondi_database, &prg_.opzioni.ini_opz1);
}

void FinestraVerifica::Check6_Click()
{
    commuta(Check6, prg_.opzioni.opz2_nascondi_unici_con_log, &prg_.opzioni.ini_opz2);
}

void FinestraVerifica::Check7_Click()
{
    Opzioni& o = prg_.opzioni;
    // Check7 and Check8 are kept opposite, and so are their option values and texts.
    scambia(Check7, Check8, o.opz3_nascondi_due_presenze, o.opz4_nascondi_tre_presenze, o.ini_opz3, o.ini_opz4);
}

void FinestraVerifica::Check8_Click()
{
    Opzioni& o = prg_.opzioni;
    scambia(Check8, Check7, o.opz4_nascondi_tre_presenze, o.opz3_nascondi_due_presenze, o.ini_opz4, o.ini_opz3);
}

void FinestraVerifica::Check9_Click()
{
    // This option and NOT_ERROR keep no option text; their marks are set from the values when the
    // window connects its items.
    commuta(Check9, prg_.opzioni.opz5_nascondi_errori_altrui, nullptr);
}

void FinestraVerifica::NOT_ERROR_Click()
{
    commuta(NOT_ERROR, prg_.opzioni.non_errore_attivo, nullptr);
}

}  // namespace velk
