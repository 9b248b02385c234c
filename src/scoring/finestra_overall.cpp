/*
 * Computes, sorts and shows the overall microwave ranking of 5HB or 5EC from the trophy folder.
 * The constructor builds the widgets, connects them and calls Form_Load last. The create buttons
 * pass through creaOverall, which sends the score boxes to calcolaOverall and fills both lists.
 * The sort-and-save button is enabled only after a computation ends normally, and the mode flags
 * set there tell ordinaSalvaOverall which category to save. A ranking click stores its line for
 * punteggi_orig_Click, an entrants click loads that entrant's log over the ranking, and leaving
 * deletes the overall work lists before the window is unloaded.
 */
#include "scoring/finestra_overall.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "contest/vb.h"
#include "platform/click_lista.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/nomi.h"
#include "programma/contesto.h"
#include "programma/costruzione.h"
#include "programma/menu_flusso.h"
#include "scoring/calcolo_overall.h"
#include "scoring/lista_overall.h"
#include "scoring/salvataggio_overall.h"

namespace velk {

namespace {

// Used both as the window's object name and as the key that esci passes to ctx_.finestre.scarica,
// so the two must stay the same.
const QString kNomeFinestra = QStringLiteral("VELK_04_Overall");
// The step of the log view named by its unexpected-error message: the reading of the log.
constexpr int kPassoLetturaLog = 6;

// The lists' text is laid out in columns under the heading in Text1, and those columns line up
// only in a fixed-pitch font. The TypeWriter hint lets Qt choose another monospace font when
// Courier New is not installed.
QFont aPassoFisso()
{
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::TypeWriter);
    return f;
}

// Every list in the window is made here, so all of them share the fixed-pitch font.
QListWidget* lista(QWidget* genitore, const QString& nome)
{
    auto* l = crea<QListWidget>(genitore, nome);
    l->setFont(aPassoFisso());
    return l;
}

}  // namespace

// Form_Load runs after every widget exists, because it writes into labels and disables buttons
// built here.
FinestraOverall::FinestraOverall(Contesto& ctx) : QMainWindow(nullptr), ctx_(ctx), prg_(ctx.prg)
{
    nomina(this, kNomeFinestra);
    uscita = menuBar()->addAction(QStringLiteral("&esci"));
    nomina(uscita, QStringLiteral("uscita"));

    auto* centro = new QWidget(this);
    setCentralWidget(centro);
    auto* v = new QVBoxLayout(centro);

    // Placeholder caption only: Form_Load overwrites it, and so does each computation with its
    // category title.
    titolo_categoria = crea<QLabel>(centro, QStringLiteral("titolo_categoria"), QStringLiteral("Classifica  5 IT"));
    Label3 = crea<QLabel>(centro, QStringLiteral("Label3"));
    Label_nomecontest = crea<QLabel>(centro, QStringLiteral("Label_nomecontest"));
    auto* titoli = new QHBoxLayout;
    titoli->addWidget(titolo_categoria);
    titoli->addWidget(Label3);
    titoli->addWidget(Label_nomecontest);
    v->addLayout(titoli);

    Frame_overall = crea<QGroupBox>(centro, QStringLiteral("Frame_overall"));
    impostaSfondo(Frame_overall, colori::kGrigioChiaro);
    v->addWidget(Frame_overall);
    auto* g = new QGridLayout(Frame_overall);

    // Left: the ranking list with the log view over it, and the station row.
    Text1 = crea<QLineEdit>(Frame_overall, QStringLiteral("Text1"),
                            QStringLiteral("   Call      432     1K3      2K3     5K7     10G    24G     47G      76G   totale"));
    Text1->setFont(aPassoFisso());
    class_over = lista(Frame_overall, QStringLiteral("class_over"));
    log_over = lista(Frame_overall, QStringLiteral("log_over"));
    impostaSfondo(log_over, QPalette().color(QPalette::ToolTipBase));
    // The log list takes the same grid cell as the ranking (row 1, columns 0 to 9). It stays
    // hidden so the ranking shows, and showing it covers the ranking until log_over_Click or
    // no_log_Click hides it again.
    log_over->hide();
    g->addWidget(Text1, 0, 0, 1, 10);
    g->addWidget(class_over, 1, 0, 1, 10);
    g->addWidget(log_over, 1, 0, 1, 10);

    punteggi_orig = crea<QPushButton>(Frame_overall, QStringLiteral("punteggi_orig"), QStringLiteral("punteggi orig."));
    g->addWidget(punteggi_orig, 2, 0, 1, 2);
    const char* intestazioni[] = {"2,3 Ghz", "5,7 Ghz", "10 Ghz", "24 Ghz", "47 Ghz", "76 Ghz", "Totale"};
    for (int i = 0; i < 7; ++i) {
        Label6[i] = crea<QLabel>(Frame_overall, QStringLiteral("Label6"), QLatin1String(intestazioni[i]));
        nomina(Label6[i], QStringLiteral("Label6"), i);
        g->addWidget(Label6[i], 2, 3 + i);
    }
    Pcall = crea<QLineEdit>(Frame_overall, QStringLiteral("Pcall"));
    P432 = crea<QLineEdit>(Frame_overall, QStringLiteral("P432"));
    P1k3 = crea<QLineEdit>(Frame_overall, QStringLiteral("P1k3"));
    P23H = crea<QLineEdit>(Frame_overall, QStringLiteral("P23H"));
    P57H = crea<QLineEdit>(Frame_overall, QStringLiteral("P57H"));
    P10H = crea<QLineEdit>(Frame_overall, QStringLiteral("P10H"));
    P24H = crea<QLineEdit>(Frame_overall, QStringLiteral("P24H"));
    P47H = crea<QLineEdit>(Frame_overall, QStringLiteral("P47H"));
    P76H = crea<QLineEdit>(Frame_overall, QStringLiteral("P76H"));
    Ptotale = crea<QLineEdit>(Frame_overall, QStringLiteral("Ptotale"));
    // The user cannot edit these two boxes, but leggiCaselle still reads them, so their text still
    // reaches the computation.
    P432->setEnabled(false);
    P1k3->setEnabled(false);
    // The call box is at least as wide as thirteen 'W' characters in its own font.
    Pcall->setMinimumWidth(Pcall->fontMetrics().horizontalAdvance(QString(13, QLatin1Char('W'))));
    g->addWidget(Pcall, 3, 0);
    const auto campi = caselleCampi();
    // The boxes go in caselleCampi order, so P432 lands in column 1 and P76H in column 8.
    for (int i = 0; i < int(campi.size()); ++i) g->addWidget(campi[i], 3, 1 + i);
    g->addWidget(Ptotale, 3, 9);
    const char* fattori[] = {"x 2", "x 3", "x 4", "x 5", "x 6", "x 10"};
    for (int i = 0; i < 6; ++i) {
        Label7[i] = crea<QLabel>(Frame_overall, QStringLiteral("Label7"), QLatin1String(fattori[i]));
        nomina(Label7[i], QStringLiteral("Label7"), i);
        g->addWidget(Label7[i], 4, 3 + i);
    }
    // Shown only by punteggi_orig_Click. Clicking a ranking row, running the sort and save, or
    // clicking the log button hides it again.
    Label_info_punti = crea<QLabel>(
        Frame_overall, QStringLiteral("Label_info_punti"),
        QStringLiteral("I punteggi originali sono comprensivi dei punti bonus. Se si fa 153 di qrb e 1 bonus da 250 il "
                       "punteggio originale  sarà 403, che poi qui sarà moltiplicato per il suo fattore di "
                       "moltiplicazione."));
    Label_info_punti->setWordWrap(true);
    Label_info_punti->hide();
    g->addWidget(Label_info_punti, 5, 0, 1, 10);

    // Right: the entrants list.
    Text3 = crea<QLineEdit>(Frame_overall, QStringLiteral("Text3"), QStringLiteral("Elenco partecipanti"));
    Label4 = crea<QLabel>(Frame_overall, QStringLiteral("Label4"), QStringLiteral("CALL                     Categ.   punteggio"));
    Label4->setFont(aPassoFisso());
    Lista_over = lista(Frame_overall, QStringLiteral("Lista_over"));
    Label1 = crea<QLabel>(Frame_overall, QStringLiteral("Label1"), QStringLiteral("Se clikki sul call ,visualizzi il suo log"));
    no_log = crea<QPushButton>(Frame_overall, QStringLiteral("no_log"), QStringLiteral("no log"));
    Text2 = crea<QLineEdit>(Frame_overall, QStringLiteral("Text2"));
    auto* destra = new QVBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{Text3, Label4, Lista_over, Label1, no_log, Text2})
        destra->addWidget(w);
    // The entrants column spans all six grid rows at column 10, to the right of the ranking.
    g->addLayout(destra, 0, 10, 6, 1);

    // Never shown: the entrants' buttons and the print frame.
    partecip = crea<QPushButton>(Frame_overall, QStringLiteral("partecip"), QStringLiteral("partecipanti"));
    tutti = crea<QPushButton>(Frame_overall, QStringLiteral("tutti"), QStringLiteral("tutti"));
    Label_partecipanti = crea<QLabel>(Frame_overall, QStringLiteral("Label_partecipanti"));
    Frame_over_stampa = crea<QGroupBox>(Frame_overall, QStringLiteral("Frame_over_stampa"));
    stampa = crea<QPushButton>(Frame_over_stampa, QStringLiteral("stampa"), QStringLiteral("stampa"));
    orizzontal = crea<QRadioButton>(Frame_over_stampa, QStringLiteral("orizzontal"));
    Label8 = crea<QLabel>(Frame_over_stampa, QStringLiteral("Label8"), QStringLiteral("H"));
    vertical = crea<QRadioButton>(Frame_over_stampa, QStringLiteral("vertical"));
    Label9 = crea<QLabel>(Frame_over_stampa, QStringLiteral("Label9"), QStringLiteral("V"));
    orizzontal->setChecked(true);
    stampa->setEnabled(false);
    auto* s = new QHBoxLayout(Frame_over_stampa);
    for (QWidget* w : std::initializer_list<QWidget*>{stampa, orizzontal, Label8, vertical, Label9}) s->addWidget(w);
    // These widgets are never shown, yet creaOverall still enables and disables them, and it
    // enables stampa inside the hidden frame.
    for (QWidget* w : std::initializer_list<QWidget*>{partecip, tutti, Label_partecipanti, Frame_over_stampa}) w->hide();
    partecip->setEnabled(false);
    tutti->setEnabled(false);

    // The commands along the bottom.
    Classifica_over_5HB =
        crea<QPushButton>(centro, QStringLiteral("Classifica_over_5HB"), QStringLiteral("CREA classifica 5HB"));
    Classifica_over_5HB->setToolTip(
        QStringLiteral("I Call sono in ordine di inserimento. Per ordinarli per qrb ,premi ordina e salva. Il "
                       "cambiamento di colore ti avverte dell'avvenuta azione"));
    Classifica_over_5EC =
        crea<QPushButton>(centro, QStringLiteral("Classifica_over_5EC"), QStringLiteral("CREA classifica 5 EC"));
    impostaSfondo(Classifica_over_5HB, colori::kVerdeChiaro);
    impostaSfondo(Classifica_over_5EC, colori::kVerdeChiaro);
    ordina_pun_cla = crea<QPushButton>(centro, QStringLiteral("ordina_pun_cla"), QStringLiteral("Ordina e salva su file"));
    esc = crea<QPushButton>(centro, QStringLiteral("esc"), QStringLiteral("esci"));
    impostaSfondo(esc, colori::kRossoChiaro);
    Picture1 = crea<QLabel>(centro, QStringLiteral("Picture1"));
    Picture1->setFixedSize(32, 22);
    auto* comandi = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{Classifica_over_5HB, Classifica_over_5EC, ordina_pun_cla})
        comandi->addWidget(w);
    comandi->addStretch();
    comandi->addWidget(Picture1);
    comandi->addWidget(esc);
    v->addLayout(comandi);
    resize(1100, 640);

    connect(Classifica_over_5HB, &QPushButton::clicked, this, &FinestraOverall::Classifica_over_5HB_Click);
    connect(Classifica_over_5EC, &QPushButton::clicked, this, &FinestraOverall::Classifica_over_5EC_Click);
    connect(ordina_pun_cla, &QPushButton::clicked, this, &FinestraOverall::ordina_pun_cla_Click);
    connect(punteggi_orig, &QPushButton::clicked, this, &FinestraOverall::punteggi_orig_Click);
    connect(no_log, &QPushButton::clicked, this, &FinestraOverall::no_log_Click);
    connect(esc, &QPushButton::clicked, this, &FinestraOverall::esc_Click);
    connect(uscita, &QAction::triggered, this, &FinestraOverall::uscita_Click);
    // The ranking and entrants handlers get the clicked row, while a click anywhere on the log
    // only closes it.
    collegaClickLista(class_over, [this](const QModelIndex& i) { class_over_Click(i.row()); });
    collegaClickLista(Lista_over, [this](const QModelIndex& i) { Lista_over_Click(i.row()); });
    collegaClickLista(log_over, [this](const QModelIndex&) { log_over_Click(); });

    Form_Load();
}

// The order must match the indices of CaselleOverall::campi and of fattoreCampo(i) in
// punteggi_orig_Click. Index 0 is 432 MHz and index 7 is 76 GHz.
std::array<QLineEdit*, 8> FinestraOverall::caselleCampi() const
{
    return {P432, P1k3, P23H, P57H, P10H, P24H, P47H, P76H};
}

// Reads the text of the call box, the eight score boxes and the total into one value, so it can go
// through the computation and be shown back with mostraCaselle.
CaselleOverall FinestraOverall::leggiCaselle() const
{
    CaselleOverall c;
    c.call = Pcall->text();
    const auto campi = caselleCampi();
    for (std::size_t i = 0; i < campi.size(); ++i) c.campi[i] = campi[i]->text();
    c.totale = Ptotale->text();
    return c;
}

void FinestraOverall::mostraCaselle(const CaselleOverall& c)
{
    Pcall->setText(c.call);
    const auto campi = caselleCampi();
    for (std::size_t i = 0; i < campi.size(); ++i) campi[i]->setText(c.campi[i]);
    Ptotale->setText(c.totale);
}

// Builds the unexpected-error text from the error number, the step, the contact text and the
// version, then adds the name of the file that failed.
void FinestraOverall::erroreImprevisto(int numero, int passo, const QString& file)
{
    ctx_.ui.msgBox(
        conFileFallito(messaggioErroreImprevisto(numero, passo, kContattaAutoreOverall, prg_.versione.versione_puntata), file, numero));
}

// Sort-and-save stays disabled until a computation succeeds, and original scores stays disabled
// until a ranking row is clicked.
void FinestraOverall::Form_Load()
{
    Label3->setText(prg_.mese.anno_contest);
    ordina_pun_cla->setEnabled(false);
    titolo_categoria->setText(QStringLiteral(" Classifica 5 IT"));
    punteggi_orig->setEnabled(false);
    Label_nomecontest->setText(prg_.mese.titolo_contest);
    setWindowTitle(QStringLiteral("Orvan VELK ") + prg_.versione.etichetta_versione +
                   QStringLiteral("     Classifica 23H & UP categoria 5HB -  ") + prg_.mese.titolo_contest +
                   QStringLiteral("   ") + prg_.mese.mese_contest.toLower());
}

// ---- computation ------------------------------------------------------------------------------

void FinestraOverall::Classifica_over_5HB_Click()
{
    creaOverall(false);
}

void FinestraOverall::Classifica_over_5EC_Click()
{
    creaOverall(true);
}

// Resets the created flags of both categories, so after a 5EC run the 5HB flag is 0 as well. Only
// this category's missing count is cleared. The mode flags become exclusive: estera=true gives
// modo_overall_5HB=0 and modo_overall_5EC=1.
void FinestraOverall::creaOverall(bool estera)
{
    int& mancanti = estera ? classifiche_mancanti_5EC : classifiche_mancanti_5HB;
    mancanti = 0;
    numero_voci_overall = 0;
    classifica_5HB_creata = 0;
    classifica_5EC_creata = 0;
    modo_overall_5HB = estera ? 0 : 1;
    modo_overall_5EC = estera ? 1 : 0;
    partecip->setEnabled(false);
    tutti->setEnabled(false);
    ordina_pun_cla->setEnabled(false);
    Frame_over_stampa->hide();
    log_over->hide();
    const ParametriCalcoloOverall& par = parametriCalcoloOverall(estera);
    titolo_categoria->setText(par.titolo);
    class_over->clear();
    Lista_over->clear();
    Label3->setText(prg_.mese.anno_contest);

    // The boxes are read before the computation and shown again after it, from the same object
    // handed to calcolaOverall.
    CaselleOverall caselle = leggiCaselle();
    const EsitoCalcoloOverall e = calcolaOverall(prg_.percorsi.cartella_trofeo, prg_.mese.mese_contest, estera, caselle);
    mostraCaselle(caselle);
    Lista_over->addItems(e.voci);
    mancanti = e.classificheMancanti;
    // The entrants count is taken over only when the computation completed, or when it failed at
    // this category's merge step. A failure at any other step leaves Text2 as it was and
    // numero_voci_overall at 0.
    const bool listeScritte = e.fine == FineCalcolo::Completato ||
                              (e.fine == FineCalcolo::Errore && e.passo == par.passoUnione);
    if (listeScritte) {
        numero_voci_overall = int(e.voci.size());
        numero_partecipanti_overall = numero_voci_overall;
        Text2->setText(QString::number(numero_voci_overall));
    }
    // A missing bonus shows the computation's own message and leaves the created flag at 0, so
    // sort-and-save stays disabled.
    if (e.fine == FineCalcolo::BonusMancante) {
        ctx_.ui.msgBox(e.messaggio);
        return;
    }
    if (e.fine == FineCalcolo::Errore) {
        erroreImprevisto(e.errore, e.passo, e.file);
        return;
    }
    // Ranking rows are added only after a normal end, so a failed run leaves the ranking list
    // empty.
    class_over->addItems(e.righe);

    (estera ? classifica_5EC_creata : classifica_5HB_creata) = 1;
    // A run of the other category may have hidden the save command; this one shows it again.
    ordina_pun_cla->show();
    ordina_pun_cla->setEnabled(true);
    punteggi_orig->setEnabled(false);
    partecip->setEnabled(true);
    tutti->setEnabled(true);
    stampa->setEnabled(true);
    // When the computation reports five missing rankings, this category's create button and the
    // save button are hidden. The next run of either category shows the save button again.
    if (mancanti == 5) {
        ctx_.ui.msgBox(kNessunaClassificaOverall);
        (estera ? Classifica_over_5EC : Classifica_over_5HB)->hide();
        ordina_pun_cla->hide();
    }
}

// ---- sort and save ------------------------------------------------------------------------------

void FinestraOverall::ordina_pun_cla_Click()
{
    // The tooltip promises a colour change once the save is done. Since creaOverall clears both
    // flags, only the category computed last turns green.
    Label_info_punti->hide();
    log_over->hide();
    if (classifica_5EC_creata == 1) impostaSfondo(Classifica_over_5EC, colori::kVerde);
    if (classifica_5HB_creata == 1) impostaSfondo(Classifica_over_5HB, colori::kVerde);
    // The 5EC names win when both modes are set.
    const bool estera = modo_overall_5EC == 1;

    const EsitoSalvataggioOverall e = ordinaSalvaOverall(prg_.percorsi, prg_.mese, estera, ctx_.ui);
    // The list is replaced whenever the save returns lines, whatever its outcome. The row stored
    // in riga_selezionata may no longer match the list, so original scores stays disabled until a
    // row is clicked again.
    if (e.voci) {
        class_over->clear();
        class_over->addItems(*e.voci);
        // The selected line is gone.
        punteggi_orig->setEnabled(false);
    }
    switch (e.fine) {
    case FineSalvataggio::Completato:
        // After a completed save the menu ticks the overall entry and enables the spreadsheet
        // ranking, but only if a menu exists. A cancelled save changes nothing further.
        if (ctx_.menu) {
            ctx_.menu->spunta(Voce::overall, true);
            ctx_.menu->abilita(Voce::cla_excelle, true);
        }
        break;
    case FineSalvataggio::Annullato:
        break;
    case FineSalvataggio::NessunaClassifica:
        ctx_.ui.msgBox(kNessunaClassificaDaStampare);
        break;
    case FineSalvataggio::Errore:
        erroreImprevisto(e.errore, e.passo, e.file);
        break;
    }
}

// ---- a station's scores -------------------------------------------------------------------------

void FinestraOverall::class_over_Click(int indice)
{
    Label_info_punti->hide();
    indice_lista = indice;
    // A row outside the list, for example -1, stores an empty line, which leggiRigaOverall then
    // parses as it does any other line.
    riga_selezionata = indice >= 0 && indice < class_over->count() ? class_over->item(indice)->text() : QString();
    const RigaOverall r = leggiRigaOverall(riga_selezionata);
    // Shows the weighted scores exactly as stored in the ranking line, total included.
    CaselleOverall c{r.call, r.campi, r.totale};
    mostraCaselle(c);
    punteggi_orig->setEnabled(true);
}

void FinestraOverall::punteggi_orig_Click()
{
    Label_info_punti->show();
    log_over->hide();
    // Parses the stored line again rather than reading the boxes, so the original scores come from
    // the ranking even after the boxes have changed. The total is cleared because only the
    // per-band originals are computed.
    const RigaOverall r = leggiRigaOverall(riga_selezionata);
    Pcall->setText(r.call);
    const auto campi = caselleCampi();
    for (int i = 0; i < int(campi.size()); ++i) campi[i]->setText(punteggioOriginale(r.campi[i], fattoreCampo(i)));
    Ptotale->clear();
}

// ---- an entrant's log -----------------------------------------------------------------------------

void FinestraOverall::Lista_over_Click(int indice)
{
    // The original-scores button stays disabled while a log is shown. A row out of range leaves
    // the log cleared, with its visibility unchanged.
    punteggi_orig->setEnabled(false);
    log_over->clear();
    if (indice < 0 || indice >= Lista_over->count()) return;
    QStringList righe;
    // The log file's path comes from the trophy folder and the text of the clicked entrant line.
    const QString log = fileLogVoce(prg_.percorsi.cartella_trofeo, Lista_over->item(indice)->text());
    const int errore = leggiRigheLogRicevuto(log, righe);
    // A missing log is the one expected failure: it gets its own message and hides the log. Any
    // other read error goes through the unexpected-error message, with the log step.
    if (errore == err::file_non_trovato) {
        ctx_.ui.msgBox(kLogNonPresente);
        log_over->hide();
        return;
    }
    if (errore != err::nessuno) {
        erroreImprevisto(errore, kPassoLetturaLog, log);
        return;
    }
    log_over->addItems(righe);
    log_over->show();
}

void FinestraOverall::log_over_Click()
{
    // Gives the focus back to the ranking, so the selected row can be used again for its original
    // scores.
    log_over->hide();
    class_over->setFocus();
    punteggi_orig->setEnabled(true);
}

void FinestraOverall::no_log_Click()
{
    log_over->hide();
    punteggi_orig->setEnabled(true);
}

// ---- exit ------------------------------------------------------------------------------------------

void FinestraOverall::esc_Click()
{
    esci();
}

void FinestraOverall::uscita_Click()
{
    esci();
}

// The lists and boxes are cleared first. If deleting the overall work lists fails, the error is
// shown and the method returns before hide, so the window stays open and is not unloaded.
void FinestraOverall::esci()
{
    class_over->clear();
    Lista_over->clear();
    for (QLineEdit* e : {P432, P1k3, P23H, P57H, P10H, P24H, P47H, P76H, Text2, Ptotale, Pcall}) e->clear();
    const EsitoPuliziaOverall p = cancellaListeOverall(prg_.percorsi.cartella_trofeo);
    if (p.errore != err::nessuno) {
        erroreImprevisto(p.errore, p.passo, p.file);
        return;
    }
    hide();
    ctx_.finestre.scarica(kNomeFinestra);
    ctx_.tornaAlMenu();
}

void FinestraOverall::closeEvent(QCloseEvent* e)
{
    // The close is ignored so that esci decides. On a failed deletion the window therefore stays
    // open instead of closing without going back to the menu.
    e->ignore();
    esc_Click();
}

}  // namespace velk
