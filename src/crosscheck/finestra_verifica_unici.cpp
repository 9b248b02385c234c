// The cross-check window's unique calls: their check and review, the verdicts and the
// probable correct call, the QSOs noted for a check by hand, and the blinking of Timer1.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include "contest/lista_errori.h"
#include "contest/locatore.h"
#include "contest/nomi_file.h"
#include "contest/qso_da_verificare.h"
#include "contest/vb.h"
#include "crosscheck/call_probabile.h"
#include "crosscheck/finestra_verifica.h"
#include "crosscheck/finestra_verifica_aiuti.h"
#include "crosscheck/revisione_unici.h"
#include "crosscheck/ricerche_archivi.h"
#include "crosscheck/unici.h"
#include "platform/click_lista.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/scorrimento_lista.h"
#include "programma/contesto.h"
#include "programma/costruzione.h"

namespace velk {

namespace {

// Place texts of the unexpected-error messages of these handlers.
const QString kLuogoErroreLocatore = QStringLiteral("  21 Contatta l' autore del software_");
// Runs the unique-call phase of the cross-check window: finding calls worked by the station under
// review that no other log confirms, and deciding each one. unici_Click prepares the band library
// into c.esaminati and c.altri, lets cercaUnici list the doubts in Call_unici and selects the
// first. Call_unici_Click then runs revisioneUnico, which gathers evidence and ends in
// cercaProbabile. Each verdict handler registers through registra_errore or accepts, then
// togliUnico and chiusuraUnici. v.errori_da_confermare counts pending verdicts; at zero the
// NOT-in-log search and the ranking update follow.
const QString kLuogoRevisione = QStringLiteral("  25 Contatta l' autore del software_");
const QString kLuogoMarcaUnico = QStringLiteral("   26 Contatta l' autore del software_");
const QString kLuogoErroreCallUnici = QStringLiteral("  27 Contatta l' autore del software_");
const QString kLuogoProbabile = QStringLiteral("  32 Contatta l' autore del software_");
// The step of the unique-call check that runs the probable-call search.
constexpr int kPassoFinaleUnici = 2010;

const QString kCercaSulLog = QStringLiteral("cerca  sul log di ");
const QString kDidascaliaSimili = QStringLiteral("Il call ' UNICO ' è molto simile a quello/i  elencati  sotto.");
// A row of 43 dashes that closes each archive block in Lista_simili.
const QString kRigaChiusa = QString(43, QLatin1Char('-'));
const QChar CR = QLatin1Char('\r');

// Str followed by Trim, so the number is shown without the padding Str may add.
QString numeroTesto(double v)
{
    return Trim(Str(v));
}

// Keeps the rest of the widget's font and changes only its point size.
void dimensioneCarattere(QWidget* w, int punti)
{
    QFont f = w->font();
    f.setPointSize(punti);
    w->setFont(f);
}

}  // namespace

// Besides the connections, it creates the registra_lista_cu button at run time, hidden, in the
// central widget.
void FinestraVerifica::collegaUnici()
{
    QFont mono(QStringLiteral("Courier New"));
    mono.setStyleHint(QFont::TypeWriter);
    Call_unici->setFont(mono);
    Prob_call_corretto->setFont(mono);
    registra_lista_cu = crea<QPushButton>(centralWidget(), QStringLiteral("registra_lista_cu"), QStringLiteral("S"));
    registra_lista_cu->hide();

    connect(unici, &QPushButton::clicked, this, &FinestraVerifica::unici_Click);
    collegaClickLista(Call_unici, [this](const QModelIndex&) { Call_unici_Click(); });
    collegaClickLista(lista_call_unici, [this](const QModelIndex&) { lista_call_unici_Click(); });
    collegaClickLista(List2_unici, [this](const QModelIndex&) { List2_unici_Click(); });
    connect(Unici_in_attesa_conf, &QPushButton::clicked, this, &FinestraVerifica::Unici_in_attesa_conf_Click);
    connect(cerca_probabile, &QPushButton::clicked, this, &FinestraVerifica::cerca_probabile_Click);
    connect(marca_unico, &QPushButton::clicked, this, &FinestraVerifica::marca_unico_Click);
    connect(error_call_unici, &QPushButton::clicked, this, &FinestraVerifica::error_call_unici_Click);
    connect(Errore_locatore, &QPushButton::clicked, this, &FinestraVerifica::Errore_locatore_Click);
    connect(ok_call_unici, &QPushButton::clicked, this, &FinestraVerifica::ok_call_unici_Click);
    connect(registra_lista_cu, &QPushButton::clicked, this, &FinestraVerifica::registra_lista_cu_Click);
    // Each timeout flips the visibility of the warning controls; revisioneUnico starts the timer
    // and fermaAvviso stops it.
    connect(Timer1, &QTimer::timeout, this, &FinestraVerifica::Timer1_Timer);
}

// lampada indexes the table: 0 red, 1 yellow, 2 green. Each call paints a fresh transparent 60×20
// pixmap holding only the chosen lamp, a circle of radius 9.
void FinestraVerifica::accendiSemaforo(int lampada)
{
    // Red on the left, yellow in the middle, green on the right, as the lamps of a check
    // follow each other.
    static const struct {
        QColor colore;
        QPointF centro;
    } lampade[] = {{colori::kRosso, {10, 10}}, {colori::kGiallo, {30, 9}}, {colori::kVerde, {50, 10}}};
    const auto& l = lampade[lampada];
    QPixmap figura(60, 20);
    figura.fill(Qt::transparent);
    QPainter p(&figura);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(l.colore);
    p.setBrush(l.colore);
    p.drawEllipse(l.centro, 9, 9);
    p.end();
    // The label is sized to the pixmap, so the lamp is shown at its exact size.
    Picture_semaf->setFixedSize(figura.size());
    Picture_semaf->setPixmap(figura);
}

void FinestraVerifica::ricercaNotInLog()
{
    // The NOT-in-log search is the command of the hidden button "not".
    not_->click();
}

// ---- the check --------------------------------------------------------------------------------------

void FinestraVerifica::unici_Click()
{
    StatoVerifica& v = prg_.verifica;
    StatoControllo& c = controllo;
    Opzioni& o = prg_.opzioni;
    ListeMese& l = prg_.liste;

    // Line[2] to Line[7] are the marks that cercaProbabile shows around a proposal, so they start
    // hidden.
    for (int i = 2; i <= 7; ++i) Line[i]->hide();
    call_scorretto->clear();
    Prob_call_corretto->setText(QString());
    if (Call_unici->count() > 0) Unici_in_attesa_conf->show();
    c.locatore_scelto.clear();
    vedi_locator->setText(QStringLiteral("Trova Locatore :") + c.locatore_scelto);
    impostaSfondo(vedi_locator, colori::kDiSistema);
    vedi_locator->setEnabled(false);

    // The checker may name one call as wrong: its first QSO is listed whatever the others say.
    if (o.assegna_errore_qso == 1) {
        const std::optional<QString> a =
            ctx_.ui.inputBox(QStringLiteral(" Scrivi il call che vuoi considerare errato "), QStringLiteral("Error call"));
        // A cancelled or empty answer turns the option off for this run; otherwise the call is
        // kept uppercased and trimmed.
        c.call_errore_forzato = a ? a->toUpper() : QString();
        if (c.call_errore_forzato.isEmpty())
            o.assegna_errore_qso = 0;
        else
            c.call_errore_forzato = Trim(c.call_errore_forzato);
    }

    // The lamp shows progress: red while the library is prepared, yellow before the list is
    // filled, green once it is done.
    accendiSemaforo(0);
    Picture_semaf->show();
    for (QWidget* w : std::initializer_list<QWidget*>{Frame_Controllo_locatori, check_N_ric, messaggio_locatore,
                                                     Frame_Log_errori_tempo, NO_in_log, no_errore, vedi_log2})
        w->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{internet, cerca_su_tutto, ric_in_quel_locatore, Errore_locatore,
                                                     messaggio_unici, marca_unico, error_call_unici, OM_UN_ok,
                                                     log_callda_cercare, log_call, ok_call_unici,
                                                     Frame_Classifica_gene_banda, lista_call_unici, Call_unici,
                                                     Label_unici})
        w->show();
    Label_simili->setText(kDidascaliaSimili);
    // A new unique check makes the time-error review offer conf_err_time again until cek_rst_Click
    // runs.
    v.rst_eseguito = 0;
    indice_cal->setText(QString::number(c.conferme_salvate));
    if (l.db_estero_caricato == 0) Controlla_estero->setEnabled(false);
    load_cla_banda->setEnabled(false);
    elenco->setEnabled(false);
    Locatore_in_log_arrivato->clear();
    v.call_esaminato.replace(QLatin1Char('_'), QLatin1Char('/'));
    impostaSfondo(casella_rossa, colori::kDiSistema);
    Lista_simili->clear();
    Indica_unico->clear();
    nome_del_log->setText(v.call_esaminato);
    v.errori_da_confermare = 0;
    Call_unici->clear();
    lista_call_unici->clear();
    num_unici->setText(QStringLiteral("0"));
    Label_cate->setText(v.categoria);
    Label_loc->setText(c.locatore_call_esaminato);
    call_in_esame->setText(v.call_esaminato);
    loca_in_esame->setText(c.locatore_call_esaminato);

    // The library is prepared from the program and trophy folders into c.esaminati and c.altri,
    // which cercaUnici, revisioneUnico and cercaProbabile read afterwards.
    const EsitoLibreriaBanda libreria = preparaLibreriaUnici(prg_.percorsi.cartella_programma,
                                                             prg_.percorsi.cartella_trofeo, v.categoria,
                                                             v.call_esaminato, c.esaminati, c.altri);
    // The overall microwave rankings have no band of their own: the check run refused them.
    if (libreria.senzaLibreria) return;
    if (libreria.errore != err::nessuno) {
        ctx_.ui.msgBox(
            messaggioErroreUnici(libreria.errore, libreria.passo, prg_.versione.versione_puntata, libreria.file));
        return;
    }
    v.dubbi_da_esaminare = 0;
    lista_call_unici->clear();
    Frame_unici->show();

    // Each filter is on when its option is 1.
    const FiltriUnici filtri{o.opz1_nascondi_database == 1, o.opz2_nascondi_unici_con_log == 1,
                             o.opz3_nascondi_due_presenze == 1};
    // The forced call reaches cercaUnici only when the option is still on after the prompt above.
    const std::optional<QString> forzato =
        o.assegna_errore_qso == 1 ? std::optional<QString>(c.call_errore_forzato) : std::nullopt;
    // Only the first numero_partecipanti entrants are passed on.
    const EsitoUnici unici = cercaUnici(c.esaminati, c.altri, filtri, l.partecipanti.mid(0, l.numero_partecipanti),
                                        l.archivio_call, forzato);
    accendiSemaforo(1);
    Call_unici->addItems(unici.voci);
    v.dubbi_da_esaminare = int(unici.voci.size());
    // The call named as wrong is used once.
    if (unici.qsoForzato > 0) {
        o.assegna_errore_qso = 0;
        // errore_forzato_pendente makes the call and locator verdicts ask for the correct value
        // when they meet that call.
        c.errore_forzato_pendente = 1;
        assegna_errore_qso->setChecked(false);
    }
    accendiSemaforo(2);

    if (v.dubbi_da_esaminare == 0) {
        if (o.visualizza_messaggi == 1) ctx_.ui.msgBox(QStringLiteral(" LOG SENZA QSO UNICI "));
        aggiorna_punt_class->show();
        messaggio_unici->setText(QString());
    }
    // The pending count starts at the number of unique calls; togliUnico lowers it by one per
    // verdict, and NOT-in-log findings raise it.
    v.errori_da_confermare = v.dubbi_da_esaminare;
    num_unici->setText(QString::number(v.errori_da_confermare));
    if (v.dubbi_da_esaminare > 0) selezionaUnico(0);
    prg_.mese.unici_eseguito = 1;
    if (v.dubbi_da_esaminare != 0) {
        // When unique calls exist, the entrant found under l.call_cercato gives the declared
        // locator: Left 12 is the call and Mid 13,6 the locator, kept in c.locatore_cercato.
        if (const auto p = partecipanteDellaCategoria(l.partecipanti, l.numero_partecipanti, l.call_cercato,
                                                      v.categoria, false)) {
            messaggio_locatore->show();
            messaggio_locatore->setText(QStringLiteral(" Nel log inviato ") + Left(*p, 12) +
                                        QStringLiteral(" ha dichiarato: ") + Mid(*p, 13, 6));
            c.locatore_cercato = Mid(*p, 13, 6);
        }
    }
    // unici_pronti = 1 tells the time handlers that the unique check has run.
    c.unici_pronti = 1;
    Frame_unici->show();

    // Nothing to decide: the QSOs missing from the partners' logs come next.
    if (v.errori_da_confermare == 0 && lista_call_unici->count() == 0 && Lista_simili->count() == 0) {
        ricercaNotInLog();
        // Findings of the NOT-in-log search land in Lista_simili and count as pending verdicts.
        v.errori_da_confermare += Lista_simili->count();
        num_unici->setText(QString::number(v.errori_da_confermare));
        Locatore_in_log_arrivato->clear();
    }
    Unici_in_attesa_conf->setVisible(Call_unici->count() > 0);
    if (Call_unici->count() > 0) error_call_unici->setFocus();
    if (!List_errori->isHidden()) vis_err_Click();
    adatta_scorrimento_lista(Call_unici);
    // No unique call at all: the ranking is updated straight away.
    if (Call_unici->count() == 0) aggiorna_punt_class_Click();
    // A probable call is looked for only when neither candidate list has a selection.
    if (rigaScelta(lista_call_unici).isEmpty() && rigaScelta(List2_unici).isEmpty()) {
        QString file;
        if (const int e = cercaProbabile(file); e != err::nessuno)
            ctx_.ui.msgBox(messaggioErroreUnici(e, kPassoFinaleUnici, prg_.versione.versione_puntata, file));
    }
}

void FinestraVerifica::lista_call_unici_Click()
{
    StatoControllo& c = controllo;
    c.riga_lista_unici = rigaScelta(lista_call_unici);
    // The candidate call is Mid(row, 11, 12) of the chosen row, right-trimmed, and the search
    // caption follows it.
    c.call_probabile = RTrim(Mid(c.riga_lista_unici, 11, 12));
    log_callda_cercare->setText(kCercaSulLog + c.call_probabile);
}

void FinestraVerifica::List2_unici_Click()
{
    StatoControllo& c = controllo;
    c.riga_lista_unici = rigaScelta(List2_unici);
    c.call_probabile = RTrim(Mid(c.riga_lista_unici, 11, 12));
    log_callda_cercare->setText(kCercaSulLog + c.call_probabile);
    // Unlike the locator list, this choice also fills the proposal box, from the ten characters at
    // the same position.
    Prob_call_corretto->setText(Trim(Mid(c.riga_lista_unici, 11, 10)));
}

void FinestraVerifica::Unici_in_attesa_conf_Click()
{
    // Only a reminder: the unique calls in Call_unici still wait for a verdict.
    ctx_.ui.msgBox(QStringLiteral(" C'è un elenco che devi classificare come errore, ") + CR +
                   QStringLiteral(" oppure ignorare la segnalazione "));
}

// ---- the review of one unique call ----------------------------------------------------------------

void FinestraVerifica::selezionaUnico(int indice)
{
    // The row is set and then the handler is called explicitly, so the review runs for the new
    // row.
    Call_unici->setCurrentRow(indice);
    Call_unici_Click();
}

void FinestraVerifica::Call_unici_Click()
{
    // With no unique call selected there is nothing to review.
    if (Call_unici->currentRow() < 0) return;
    QString file;
    if (const int e = revisioneUnico(file); e != err::nessuno)
        ctx_.ui.msgBox(conFileFallito(messaggioErroreImprevisto(e, 0, kLuogoRevisione, prg_.versione.versione_puntata), file, e));
}

// Rebuilds the evidence for the selected unique call and returns an error code, 0 when all went
// well, with file set to the path that failed. Later steps depend on earlier ones: the locator
// list decides which fallbacks and archive checks run.
int FinestraVerifica::revisioneUnico(QString& file)
{
    StatoControllo& c = controllo;
    const StatoVerifica& v = prg_.verifica;
    ListeMese& l = prg_.liste;
    const QString riga = rigaScelta(Call_unici);

    // The window as a new review finds it.
    impostaSfondo(messaggio_unici, colori::kDiSistema);
    messaggio_unici->setText(QString());
    Prob_call_corretto->setText(QString());
    call_scorretto->clear();
    // stato stays red while reading and turns green with "READY" at the end; an early error return
    // leaves it red.
    impostaSfondo(stato, colori::kRosso);
    troppi_numeri->hide();
    dimensioneCarattere(troppi_numeri, 10);
    // Any blinking left from the previous call is stopped; the missing-digit test below may start
    // it again.
    Timer1->stop();
    impostaSfondo(Label_simili, colori::kDiSistema);
    Label_simili->setText(kDidascaliaSimili);
    for (QWidget* w : std::initializer_list<QWidget*>{error_call_unici, ok_call_unici, Errore_locatore, marca_unico})
        impostaSfondo(w, colori::kDiSistema);
    bar_est->setValue(1);
    Label12->setText(QStringLiteral(" nel locator     era presente       collegato da N° call:"));
    messaggio_locatore->hide();
    messaggio_locatore->clear();
    impostaSfondo(OM_UN_ok, colori::kDiSistema);
    if (!Frame_Log_errori_tempo->isHidden()) log_call_Click();
    // Cleared for the new call and set to 1 only by the archive checks below; ok_call_unici asks
    // for confirmation when it is 1.
    c.call_non_in_archivio = 0;
    impostaSfondo(casella_rossa, colori::kDiSistema);
    casella_rossa->clear();
    lista_call_unici->clear();

    const VoceUnico u = leggiVoceUnico(riga);
    const QString call = RTrim(u.call);
    l.call_cercato = call;
    internet->setText(QStringLiteral("cerca ") + call + QStringLiteral(" su QRZ"));
    c.call_cercato_copia = u.locatore;
    log_callda_cercare->setText(kCercaSulLog + call);
    // An invalid locator only brings a warning; the review still goes on with it.
    if (!locatoreValido(u.locatore.toUpper()))
        ctx_.ui.msgBox(messaggioLocatoreErratoUnico(u.locatore), Buttons::Ok, QStringLiteral(" LOCATORE ERRATO"),
                       Icon::Critical);
    ric_in_quel_locatore->setText(QStringLiteral("cerca in ") + Left(u.locatore, 4));
    stato->setText(QStringLiteral(" --> lettura in corso <--"));
    Lista_simili->clear();
    Indica_unico->setText(QLatin1Char(' ') + Mid(riga, 13, 18));
    // The QSO's points become the penalty that error_call_unici and Errore_locatore pass to
    // registra_errore.
    c.punti_qso_estero = u.valorePunti;
    OM_UN_ok->setText(numeroTesto(c.punti_qso_estero));

    // Whether the call (or the call its "/" form stands for) sent a log in the category.
    const NotaPartecipante partecipante = notaPartecipante(l.partecipanti, l.numero_partecipanti, call, v.categoria);
    if (partecipante.trovato) impostaSfondo(messaggio_unici, colori::kGiallo);
    messaggio_unici->setText(partecipante.testo);

    // The calls of the other logs that look like it.
    const CascataSimili simili = cascataSimili(c.altri, call, u.locatore);
    // passata > 0 means one of the passes of the similarity search found something; rossa picks
    // red over yellow for the box.
    if (simili.passata > 0) {
        Lista_simili->addItems(simili.righe);
        impostaSfondo(casella_rossa, simili.rossa ? colori::kRosso : colori::kGiallo);
        casella_rossa->setText(simili.testo);
    }

    // The other stations' QSOs in its locator, with the calls ranked by presences.
    const QStringList nelLocatore = qsoNelLocatoreUnico(c.altri, u.locatore);
    lista_call_unici->addItems(nelLocatore);
    // When others worked the locator, the unique call itself becomes the default call to look up.
    if (!nelLocatore.isEmpty()) {
        log_callda_cercare->setEnabled(true);
        c.call_probabile = call;
        log_callda_cercare->setText(kCercaSulLog + call);
    }
    conta_presenze_call();
    const auto dichiarato = [&] {
        return partecipanteDellaCategoria(l.partecipanti, l.numero_partecipanti, call, v.categoria, false);
    };
    // No QSO in the locator: the search caption falls back to the call under which the entrant
    // declared itself.
    if (lista_call_unici->count() == 0) {
        if (const auto p = dichiarato()) {
            log_callda_cercare->setText(kCercaSulLog + Trim(Left(*p, 12)));
            log_callda_cercare->setEnabled(true);
        }
    }
    // Several candidates: the checker has to pick the likely one.
    if (lista_call_unici->count() > 1) {
        messaggio_locatore->show();
        messaggio_locatore->setText(QStringLiteral("Seleziona il probabile call corretto dall'elenco"));
    }

    // Nobody else worked the locator: the call in other bands, its declared data, the archive.
    if (nelLocatore.isEmpty()) {
        messaggio_unici->setText(QStringLiteral("Nessun altro ha collegato ") + call + QStringLiteral(" in questa cat."));
        impostaSfondo(messaggio_unici, colori::kGiallo);
        const AltreBande altreBande = presenzeInAltreBande(l.libreria_totale, l.numero_righe_libreria, call, v.categoria);
        // The caption changes only when the call shows up in at least two other bands.
        if (altreBande.volte >= 2) Label12->setText(QStringLiteral(" Questo call era presente anche in altre bande."));
        lista_call_unici->addItems(altreBande.righe);
        if (const auto p = dichiarato()) {
            messaggio_locatore->show();
            messaggio_locatore->setText(QStringLiteral(" Nel log inviato ") + Left(*p, 12) +
                                        QStringLiteral(" ha dichiarato: ") + Mid(*p, 13, 6));
            c.locatore_cercato = Mid(*p, 13, 6);
        } else if (lista_call_unici->count() == 0) {
            Label12->setText(QStringLiteral("   "));
        }
        // The exact archive lookup runs only when the archive is loaded and Check1 is unchecked.
        if (l.archivio_caricato == 1 && !Check1->isChecked()) {
            const QStringList trovate = archivioEsatto(l.archivio_call, call);
            Lista_simili->addItems(trovate);
            // The colour and the flag are set only for a non-empty archive; an empty one leaves
            // call_non_in_archivio at 0.
            if (!l.archivio_call.isEmpty()) {
                impostaSfondo(OM_UN_ok, trovate.isEmpty() ? colori::kRosso : colori::kVerde);
                c.call_non_in_archivio = trovate.isEmpty() ? 1 : 0;
            }
            if (trovate.isEmpty()) Lista_simili->addItem(QStringLiteral("  nessun risultato nel data base interno"));
            Lista_simili->addItem(kRigaChiusa);
        }
        aggiorna_punt_class->show();
    }

    // The entrants of the band, as their files stand: the last one that holds the call wins.
    const auto partecipantiBanda = [&](const QString& codice) {
        QStringList righe;
        const QString partecipanti = filePartecipanti(prg_.percorsi.cartella_trofeo, codice);
        const int e = leggiRighe(partecipanti, righe);
        if (fileMancante(e)) return int(err::nessuno);
        if (e != err::nessuno) {
            file = partecipanti;
            return e;
        }
        if (const auto nota = notaPartecipanteBanda(righe, codice, call)) {
            testoSuRighe(messaggio_unici, *nota);
            impostaSfondo(messaggio_unici, colori::kGiallo);
        }
        return int(err::nessuno);
    };
    // The companion category is read first and the call's own category second, so a note from its
    // own band overrides one from the companion band.
    if (const auto compagna = categoriaCompagna(v.categoria))
        if (const int e = partecipantiBanda(*compagna); e != err::nessuno) return e;
    if (const int e = partecipantiBanda(v.categoria); e != err::nessuno) return e;

    // Nothing looks like it but the locator was worked: is the call in the archive at all?
    if (simili.passata == 0 && !nelLocatore.isEmpty() && l.archivio_caricato == 1 && !Check1->isChecked()) {
        Lista_simili->addItems({kRigaChiusa, QStringLiteral("      Il call risulta in archivio ")});
        const QStringList trovate = archivioSimili(l.archivio_call, call);
        // No similar archive call: the list is emptied, the two rows just added included, and the
        // call is flagged as not in the archive.
        if (trovate.isEmpty()) {
            Lista_simili->clear();
            impostaSfondo(OM_UN_ok, colori::kRosso);
            c.call_non_in_archivio = 1;
        } else {
            Lista_simili->addItems(trovate);
            impostaSfondo(OM_UN_ok, colori::kVerde);
            c.call_non_in_archivio = 0;
            Lista_simili->addItem(kRigaChiusa);
        }
    }

    // When the locator list is still empty, the foreign database, the other archives and the
    // advanced search are each tried if their condition holds.
    if (l.db_estero_caricato == 1 && lista_call_unici->count() == 0) Controlla_estero_Click();
    if (lista_call_unici->count() == 0 && Lista_simili->count() == 0) cerca_call_in_archivi();
    if (simili.passata == 0) Avanzato_Click();

    impostaSfondo(stato, colori::kVerde);
    stato->setText(QStringLiteral(" -->  READY  <--"));
    Call_unici->setFocus();

    // A home call without its digit: most often a zero read as the letter O.
    if (mancaNumero(call)) {
        troppi_numeri->show();
        dimensioneCarattere(troppi_numeri, 14);
        troppi_numeri->setText(QStringLiteral("! ATTENZIONE ! MANCA IL NUMERO NEL CALL"));
        // modo_lampeggio 0 makes Timer1_Timer blink troppi_numeri rather than the lines.
        c.modo_lampeggio = 0;
        Timer1->start();
        messaggio_unici->setText(QStringLiteral("  controlla lo ZERO(0) con lettera 'O'"));
        impostaSfondo(messaggio_unici, colori::kGiallo);
    }
    if (nelLocatore.isEmpty() && messaggio_unici->text().isEmpty())
        messaggio_unici->setText(QStringLiteral("Nessun altro ha collegato ") + call + QStringLiteral(" in questa cat."));
    // The wide search runs when almost nothing was found: no similar call and at most one locator
    // row.
    if (Lista_simili->count() == 0 && lista_call_unici->count() <= 1) cerca_su_tutto_Click();

    // The presences of the call in the other logs.
    c.presenze_call_unico = presenzeCallUnico(c.altri, u.call);
    pre_senze->setText(QString::number(c.presenze_call_unico));
    // A single presence sets a flag that cercaProbabile turns into a message and then clears.
    if (c.presenze_call_unico == 1) c.avviso_una_presenza = 1;
    nome_call->setText(call);
    // The presence warning shows only for calls with fewer than three presences.
    for (QWidget* w : std::initializer_list<QWidget*>{Avviso, pre_senze, nome_call})
        w->setVisible(c.presenze_call_unico < 3);

    // Confirmed once: its one other QSO stands in the locator's list.
    bool confermatoUnaVolta = false;
    for (int i = 0; i < lista_call_unici->count(); ++i) {
        // The call of each locator row is also left in c.call_lista_unici_esaminato, the matching
        // one or else the last row, and cercaProbabile reads it.
        c.call_lista_unici_esaminato = Trim(Mid(lista_call_unici->item(i)->text(), 10, 12));
        if (c.call_lista_unici_esaminato == call && c.presenze_call_unico == 1) {
            confermatoUnaVolta = true;
            break;
        }
    }
    Attendi_calcolo->hide();

    // Which verdict the evidence points at.
    if (!confermatoUnaVolta) {
        impostaSfondo(marca_unico, colori::kGiallo);
        (lista_call_unici->count() > 0 ? error_call_unici : marca_unico)->setFocus();
    }
    // The four verdict buttons still in the system colour mean no verdict is suggested, so the
    // wide search is highlighted instead.
    bool nessunVerdetto = true;
    for (QWidget* w : std::initializer_list<QWidget*>{ok_call_unici, Errore_locatore, error_call_unici, marca_unico})
        nessunVerdetto = nessunVerdetto && sfondo(w) == colori::kDiSistema;
    if (nessunVerdetto) impostaSfondo(cerca_su_tutto, colori::kGiallo);
    return cercaProbabile(file);
}

// ---- the probable correct call ------------------------------------------------------------------------

void FinestraVerifica::cerca_probabile_Click()
{
    QString file;
    if (const int e = cercaProbabile(file); e != err::nessuno)
        ctx_.ui.msgBox(conFileFallito(messaggioErroreImprevisto(e, 0, kLuogoProbabile, prg_.versione.versione_puntata), file, e));
}

// Looks for a likely correct call for the selected unique call: Mid 13,12 of the row is the call
// and Mid 25,6 the locator passed to cercaCallProbabile. It returns the library error code with
// file set, or 0.
int FinestraVerifica::cercaProbabile(QString& file)
{
    StatoControllo& c = controllo;
    Prob_call_corretto->setText(QString());
    call_scorretto->clear();
    const QString riga = rigaScelta(Call_unici);
    const QString call = Trim(Mid(riga, 13, 12));
    const EsitoCallProbabile e = cercaCallProbabile(prg_.percorsi.cartella_programma, prg_.verifica.categoria, call,
                                                    Trim(Mid(riga, 25, 6)), c.altri);
    if (e.errore != err::nessuno) {
        file = e.file;
        return e.errore;
    }
    // Shows or hides Line[da] to Line[a], both ends included.
    const auto linee = [&](int da, int a, bool visibili) {
        for (int i = da; i <= a; ++i) Line[i]->setVisible(visibili);
    };
    // A candidate shows the proposal marks 2 to 4 and hides the alternative marks 5 to 7.
    if (!e.candidato.isEmpty()) {
        Prob_call_corretto->setText(e.candidato);
        call_scorretto->setText(call);
        linee(2, 4, true);
        linee(5, 7, false);
    }
    if (c.avviso_una_presenza == 1) {
        c.avviso_una_presenza = 0;
        messaggio_unici->setText(QStringLiteral("I call con UNA presenza, sono SEMPRE visualizzati"));
        impostaSfondo(messaggio_unici, colori::kGiallo);
    }
    // The first call of the locator that fits is the unique call itself: nothing to propose.
    if (Prob_call_corretto->text() == call_scorretto->text()) {
        Prob_call_corretto->setText(QString());
        call_scorretto->clear();
        linee(2, 7, false);
    }
    // Only a message and no proposal: the alternative marks 5 to 7 are shown instead.
    if (!messaggio_unici->text().isEmpty() && Prob_call_corretto->text().isEmpty() && call_scorretto->text().isEmpty()) {
        linee(2, 4, false);
        linee(5, 7, true);
    }

    // The proposal among the calls ranked by presences (of two, only the first is looked at).
    int n = List2_unici->count();
    // With three rows all three are compared; with two, only row 0.
    if (n == 2) n = 1;
    // A row matching the proposal is selected through List2_unici_Click, and the call-error
    // verdict is highlighted in red in place of the unique verdict.
    for (int i = 0; i < n; ++i) {
        if (Trim(Mid(List2_unici->item(i)->text(), 10, 10)) != Trim(Prob_call_corretto->text())) continue;
        List2_unici->setCurrentRow(i);
        List2_unici_Click();
        impostaSfondo(marca_unico, colori::kDiSistema);
        impostaSfondo(error_call_unici, colori::kRosso);
        break;
    }
    if (call_scorretto->text() != Prob_call_corretto->text()) impostaSfondo(ok_call_unici, colori::kDiSistema);

    // lista_call_unici keeps the chosen call and the line of the call under review.
    QString seconda;
    const QString esaminato = Trim(Mid(riga, 10, 12));
    for (int i = 0; i < n; ++i) {
        const QString r = List2_unici->item(i)->text();
        // seconda ends as the last row that holds the examined call, and only when that call
        // equals the one at Mid(riga, 10, 12).
        if (r.contains(c.call_lista_unici_esaminato) && c.call_lista_unici_esaminato == esaminato) seconda = r;
    }
    const QString prima = rigaScelta(List2_unici);
    // The locator list is rebuilt from these rows: the chosen row is selected, which sets
    // call_probabile, and the second row is added unselected.
    if (!prima.isEmpty() || !seconda.isEmpty()) {
        lista_call_unici->clear();
        lista_call_unici->addItem(prima);
        lista_call_unici->setCurrentRow(0);
        lista_call_unici_Click();
        lista_call_unici->addItem(seconda);
    }
    return err::nessuno;
}

// ---- the verdicts -----------------------------------------------------------------------------------

void FinestraVerifica::fermaAvviso()
{
    // Stops and hides the missing-digit warning before any verdict.
    troppi_numeri->hide();
    Timer1->stop();
}

// Removes one decided unique call and lowers the pending count. While verdicts remain, the first
// remaining row is reviewed; at zero, svuotaListe empties the evidence lists.
void FinestraVerifica::togliUnico(int riga, bool svuotaListe)
{
    StatoVerifica& v = prg_.verifica;
    delete Call_unici->takeItem(riga);
    Call_unici->setCurrentRow(-1);
    v.errori_da_confermare -= 1;
    if (v.errori_da_confermare > 0) {
        if (Call_unici->count() > 0) selezionaUnico(0);
    } else if (svuotaListe) {
        lista_call_unici->clear();
        Lista_simili->clear();
    }
}

// Shared closing step of the verdicts: da tells which one ran, and it decides the count shown, the
// focus and whether the ranking update is enabled or started.
void FinestraVerifica::chiusuraUnici(ChiusuraUnici da)
{
    StatoVerifica& v = prg_.verifica;
    StatoControllo& c = controllo;
    if (da == ChiusuraUnici::NonErrore && v.errori_da_confermare == 0) {
        lista_call_unici->clear();
        Lista_simili->clear();
    }
    // The "not an error" path shows the rows left in Call_unici; the others show
    // errori_da_confermare, which may also count NOT-in-log findings.
    num_unici->setText(QString::number(da == ChiusuraUnici::NonErrore ? Call_unici->count() : v.errori_da_confermare));
    Frame_Log_errori_tempo->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{Frame_Classifica_gene_banda, elenco, Solo_Classifica}) w->show();

    // Every unique call decided and nothing else listed: the NOT-in-log search follows.
    const auto finiti = [&] {
        return v.errori_da_confermare == 0 && lista_call_unici->count() == 0 && Lista_simili->count() == 0;
    };
    // The NOT-in-log search runs once no verdict or evidence is left, and its findings raise the
    // pending count again.
    if (finiti()) {
        Frame_unici->hide();
        ric_notinlog->show();
        Locatore_in_log_arrivato->clear();
        repaint();
        ricercaNotInLog();
        v.errori_da_confermare += Lista_simili->count();
        num_unici->setText(QString::number(v.errori_da_confermare));
        ric_notinlog->hide();
    }
    // After a call error has closed everything, the report check is enabled.
    if (da == ChiusuraUnici::ErroreCall && finiti()) {
        Locatore_in_log_arrivato->clear();
        Frame_unici->hide();
        cek_rst->setEnabled(true);
    }
    indice_loc->setText(QString::number(c.numero_conferme));
    indice_cal->setText(QString::number(c.numero_conferme));

    const bool vuota = Call_unici->count() == 0;
    const bool senzaLocatore = lista_call_unici->count() == 0;
    if (vuota && da != ChiusuraUnici::ErroreCall) Unici_in_attesa_conf->hide();
    // Focus moves to accepting the call when no locator row is left, and to the call-error verdict
    // otherwise.
    if (da != ChiusuraUnici::CallUnico && !vuota) (senzaLocatore ? ok_call_unici : error_call_unici)->setFocus();
    if (da == ChiusuraUnici::NonErrore) {
        aggiorna_punt_class->setEnabled(true);
        if (vuota) aggiorna_punt_class->setFocus();
        // Accepting a call also clears any pending forced-error request.
        if (c.errore_forzato_pendente == 1) c.errore_forzato_pendente = 0;
        // NOT-in-log findings wait for their own verdicts.
        if (vuota && Lista_simili->count() == 0) aggiorna_punt_class_Click();
        return;
    }
    if (vuota && da != ChiusuraUnici::CallUnico) {
        aggiorna_punt_class->setEnabled(true);
        aggiorna_punt_class->setFocus();
    }
    // On the error paths an empty unique list starts the ranking update.
    if (vuota) aggiorna_punt_class_Click();
}

// Returns the selected row, or -1 after two beeps and the closing step, so a verdict with no
// selection still refreshes the window.
int FinestraVerifica::unicoDaRegistrare(ChiusuraUnici da)
{
    fermaAvviso();
    const int scelta = Call_unici->currentRow();
    if (scelta < 0) {
        QApplication::beep();
        QApplication::beep();
        chiusuraUnici(da);
    }
    return scelta;
}

void FinestraVerifica::registraUnico(int riga, const RichiestaErrore& r, ChiusuraUnici da)
{
    // When registra_errore refuses or fails, the unique call stays listed and nothing closes.
    if (!registra_errore(r)) return;
    aggiorna_punt_class->show();
    togliUnico(riga, true);
    chiusuraUnici(da);
}

void FinestraVerifica::marca_unico_Click()
{
    // Marks the QSO as a unique call with no penalty; the correction callback yields an empty
    // call, not nullopt, so the registration goes ahead.
    const int scelta = unicoDaRegistrare(ChiusuraUnici::CallUnico);
    if (scelta < 0) return;
    const VoceUnico u = leggiVoceUnico(Call_unici->item(scelta)->text());
    RichiestaErrore r;
    r.call = u.call;
    r.ignoraUnico = false;
    r.luogo = kLuogoMarcaUnico;
    r.conPenalita = false;
    r.corretto = [this]() -> std::optional<QString> {
        messaggio_locatore->hide();
        messaggio_locatore->clear();
        return QString();
    };
    // u is captured by value, so the line is built from this entry even after the row is removed.
    r.riga = [u](int numero, const QString&) { return rigaCallUnico(numero, u.call, u.numero_qso); };
    registraUnico(scelta, r, ChiusuraUnici::CallUnico);
}

void FinestraVerifica::error_call_unici_Click()
{
    StatoControllo& c = controllo;
    indice_loc->setText(QString::number(c.numero_conferme));
    indice_cal->setText(QString::number(c.numero_conferme));
    const int scelta = unicoDaRegistrare(ChiusuraUnici::ErroreCall);
    if (scelta < 0) return;
    const VoceUnico u = leggiVoceUnico(Call_unici->item(scelta)->text());
    RichiestaErrore r;
    r.call = u.call;
    // The duplicate test is skipped when errore_forzato is 1.
    r.controllaDoppione = c.errore_forzato != 1;
    r.luogo = kLuogoErroreCallUnici;
    r.penalita = c.punti_qso_estero;
    r.corretto = [this, &c]() -> std::optional<QString> {
        const QString dalLocatore = Mid(rigaScelta(lista_call_unici), 11, 12);
        const QString dallePresenze = Mid(rigaScelta(List2_unici), 11, 12);
        // The call from the locator list is preferred; the presences list is used only when that
        // is empty.
        const QString proposta = dalLocatore.isEmpty() ? dallePresenze : dalLocatore;
        // The proposal is taken as it stands unless it is doubtful: the call named as wrong,
        // or the two lists pointing at different calls.
        bool chiedi = proposta.isEmpty();
        if (c.errore_forzato_pendente == 1 && Trim(proposta) == c.call_errore_forzato) {
            c.errore_forzato_pendente = 0;
            chiedi = true;
        } else if (c.presenze_call_unico != 0 && dalLocatore != dallePresenze) {
            chiedi = true;
        }
        // An undoubted proposal goes back unasked, shaped by colonna to width 12.
        if (!chiedi) return colonna(proposta, 12);
        const std::optional<QString> a =
            ctx_.ui.inputBox(QStringLiteral(" Scrivi il CALL esatto    (*) per uscire"), QStringLiteral("Error call"));
        // Cancel, an empty answer or "*" yields nullopt; any other answer is uppercased and shaped
        // to width 12.
        if (!a) return std::nullopt;
        const QString risposta = a->toUpper();
        if (risposta.isEmpty() || risposta == QLatin1String("*")) return std::nullopt;
        return colonna(risposta, 12);
    };
    r.riga = [u](int numero, const QString& corretto) {
        return rigaErroreCall(numero, u.call, u.numero_qso, corretto, u.punti);
    };
    registraUnico(scelta, r, ChiusuraUnici::ErroreCall);
}

void FinestraVerifica::Errore_locatore_Click()
{
    StatoControllo& c = controllo;
    const int scelta = unicoDaRegistrare(ChiusuraUnici::ErroreLocatore);
    if (scelta < 0) return;
    const VoceUnico u = leggiVoceUnico(Call_unici->item(scelta)->text());
    RichiestaErrore r;
    r.call = u.call;
    r.luogo = kLuogoErroreLocatore;
    r.penalita = c.punti_qso_estero;
    r.corretto = [this, &c, u]() -> std::optional<QString> {
        // The first six characters of the chosen locator row are the proposed locator.
        const QString proposta = Left(rigaScelta(lista_call_unici), 6);
        bool chiedi = proposta.isEmpty();
        // The QSO of the call named as wrong: its locator is asked for, whatever the list says.
        if (c.errore_forzato_pendente == 1 && Trim(u.call) == c.call_errore_forzato) {
            c.errore_forzato_pendente = 0;
            chiedi = true;
        }
        if (!chiedi) return proposta;
        // It asks again until the answer has exactly six characters: a four-character answer
        // repeats the prompt, while cancel or "*" yields nullopt.
        for (;;) {
            const std::optional<QString> a = ctx_.ui.inputBox(
                QStringLiteral(" Scrivi il LOCATORE esatto  (*) per uscire e non proseguire"), QStringLiteral("Error Locator"));
            if (!a) return std::nullopt;
            const QString risposta = a->toUpper();
            if (risposta == QLatin1String("*")) return std::nullopt;
            if (risposta.size() == 6) return colonna(LTrim(risposta), 6);
        }
    };
    r.riga = [u](int numero, const QString& corretto) {
        return rigaErroreLocatore(numero, u.call, u.numero_qso, u.locatore, corretto, u.punti);
    };
    registraUnico(scelta, r, ChiusuraUnici::ErroreLocatore);
}

void FinestraVerifica::ok_call_unici_Click()
{
    StatoControllo& c = controllo;
    fermaAvviso();
    impostaSfondo(messaggio_unici, colori::kDiSistema);
    const int scelta = Call_unici->currentRow();
    if (scelta >= 0) {
        bool accetta = true;
        // The archive does not know the call: accepting it is asked for.
        if (c.call_non_in_archivio == 1) {
            const Answer a = ctx_.ui.msgBox(QStringLiteral(" Vuoi considerare valido il qso ?"), Buttons::YesNo,
                                            QStringLiteral("Call valutato errato"));
            // The answer is stored in messaggio as "6" for Yes and "7" for No, and acceptance is
            // read back from that text.
            messaggio->setText(a == Answer::Yes ? QStringLiteral("6") : QStringLiteral("7"));
            accetta = messaggio->text() == QLatin1String("6");
        }
        if (accetta) {
            c.call_non_in_archivio = 0;
            c.locatore_non_confermato = 0;
            impostaSfondo(evidenzia, colori::kGrigioChiaro);
            impostaColoreTesto(evidenzia, colori::kRosso);
            aggiorna_punt_class->show();
            // An accepted call leaves without a record; the lists stay, since chiusuraUnici
            // empties them only when nothing is pending.
            togliUnico(scelta, false);
        }
    }
    chiusuraUnici(ChiusuraUnici::NonErrore);
}

// ---- the QSOs to verify by hand ----------------------------------------------------------------------------

void FinestraVerifica::registra_lista_cu_Click()
{
    // Appends the chosen locator row to the file of QSOs to verify, tagged with the category; with
    // an empty list only the focus and selection change.
    if (lista_call_unici->count() > 0) {
        const QString percorso = fileQsoDaVerificare(prg_.percorsi.cartella_trofeo);
        const int e =
            aggiungiRighe(percorso, {rigaQsoDaVerificare(prg_.verifica.categoria, rigaScelta(lista_call_unici))});
        if (e != err::nessuno) {
            ctx_.ui.msgBox(messaggioOperazioneFile(QStringLiteral("annotare il qso da verificare"), percorso, e));
            return;
        }
    }
    Call_unici->setFocus();
    lista_call_unici->setCurrentRow(-1);
}

// ---- the blinking ---------------------------------------------------------------------------------------

void FinestraVerifica::Timer1_Timer()
{
    // Each control is turned over from its own state, so controls out of step stay so.
    if (controllo.modo_lampeggio == 1) {
        // Line[8] to Line[10] blink when modo_lampeggio is 1; otherwise the missing-digit warning
        // does.
        for (int i = 8; i <= 10; ++i) Line[i]->setVisible(Line[i]->isHidden());
    } else {
        troppi_numeri->setVisible(troppi_numeri->isHidden());
    }
}

}  // namespace velk
