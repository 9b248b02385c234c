/*
 * The absent-stations window. "Start controllo" runs `cercaAssenti` and shows every phase it
 * reached in the three lists and the count boxes. A click on an entry of the third list rebuilds
 * that call's log and fills the band table. Both ordered lists are kept so the toggle button can
 * swap them. The two print buttons print what the lists show, and both ways out hide the window
 * rather than close it.
 */
#include "statistics/finestra_assenti.h"

#include <QCloseEvent>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QStringListModel>
#include <QVBoxLayout>

#include "contest/righe_assenti.h"
#include "platform/click_lista.h"
#include "platform/errors.h"
#include "programma/contesto.h"
#include "platform/scorrimento_lista.h"
#include "programma/costruzione.h"
#include "statistics/assenti.h"
#include "statistics/log_assente.h"
#include "statistics/stampa_assenti.h"

namespace velk {

namespace {

// The places that the unexpected-error messages of the search and of the rebuild name.
const QString kLuogoRicerca = QStringLiteral("  134 modulo assenti.  Contatta l' autore del software_");
// Used in place of `kLuogoRicerca` when the log rebuild fails.
const QString kLuogoRicostruzione = QStringLiteral(" modulo statistica assenti.  Contatta l' autore del software_");
// Shown by `erroreStampa` for a failure of either print.
const QString kErroreStampa = QStringLiteral(" si è verificato un errorenel modulo stampa, controlla");
// Shown when the search found no library line at all.
const QString kNessunaClassifica = QStringLiteral(" Non c'è nessuna classifica inserita.");
// The toggle button's text is its state: `inverti_ordine_lista_Click` compares it with these two
// strings, so any other text makes the click do nothing.
const QString kDalMinAlMax = QStringLiteral("Inverti dal Min al Max");
const QString kDalMaxAlMin = QStringLiteral("Inverti dal Max al Min");

// The band boxes: one row per quantity, named by the quantity and the band's suffix.
enum Quantita { n_qsohb, km_qrbita, n_qso_est, km_qrbest, tot_qso, tot_qrb, media, pos_teo, progr_magg, punt_teorico };
// Object-name prefixes, one per row of the band table, in `Quantita` order. A label's name is its
// prefix plus the band's suffix, and `casellaBanda` finds labels by that pair. This array,
// `kTitoliQuantita` and the enum must keep the same order.
constexpr const char* kQuantita[10] = {"n_qsohb_", "km_qrbita", "n_qso_est", "km_qrbest",  "tot_qso",
                                       "tot_qrb",  "media_",    "pos_teo",   "progr_magg", "punt_teorico"};
// The row captions, in the same order as `kQuantita`.
constexpr const char* kTitoliQuantita[10] = {"N° qso svizzera", "QRB Svizzera",      "N° qso su log esteri",
                                             "QRB esteri",      "Totale qso",        "Totale QRB",
                                             "media teorica",   "Posizione Teorica", "Progressivo. magg.",
                                             "Punteggio teorico"};
// The columns from left to right: 50 MHz first, then 144 MHz up to 10 GHz; the numbers are
// the bands' places in the order they are rebuilt.
constexpr int kColonne[7] = {6, 0, 1, 2, 3, 4, 5};
// Column c is headed by `kTitoliBande[c]` and shows band `kColonne[c]`. For example, column 0, "
// 50 MHz", is band place 6.
constexpr const char* kTitoliBande[7] = {" 50 MHz", "144", "432", "1296", "2.3 G", " 5.7  G", " 10 G"};
// The bands whose score and place the printed log shows.
constexpr int kBandeStampate[5] = {0, 1, 2, 4, 5};

// A read-only list in a fixed-pitch font. Its model is parented to the view and handed back
// through `modello`, so the window reaches the contents only through that model.
QListView* elenco(QWidget* genitore, const QString& nome, QStringListModel*& modello)
{
    auto* v = crea<QListView>(genitore, nome);
    v->setFont(caratterePassoFisso());
    v->setUniformItemSizes(true);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    modello = new QStringListModel(v);
    v->setModel(modello);
    return v;
}

// A read-only box for a count or a share.
QLineEdit* casella(QWidget* genitore, const QString& nome, const QString& testo = {})
{
    auto* e = crea<QLineEdit>(genitore, nome, testo);
    e->setReadOnly(true);
    // Counts and shares: as wide as "100,0%" and no wider.
    larghezzaPer(e, QStringLiteral("100,0%"));
    // With its maximum width set to its minimum width, the box keeps one width however the window
    // is resized.
    e->setMaximumWidth(e->minimumWidth());
    return e;
}

// `Sfondo` falls through to the system window background.
QColor colore(ColorePosizione c)
{
    switch (c) {
    case ColorePosizione::Verde: return colori::kVerde;
    case ColorePosizione::Giallo: return colori::kGiallo;
    case ColorePosizione::Sfondo: break;
    }
    return coloreDiSistema(ColoreSistema::SfondoFinestra);
}

}  // namespace

// A top-level window with no parent; `apri` loads it under the same `kNome`.
FinestraAssenti::FinestraAssenti(Contesto& ctx) : QMainWindow(nullptr), ctx_(ctx)
{
    nomina(this, kNome);
    setWindowTitle(QStringLiteral("Assenti"));
    con_trolla = menuBar()->addAction(QStringLiteral("Controlla"));
    nomina(con_trolla, QStringLiteral("con_trolla"));
    Es_sci = menuBar()->addAction(QStringLiteral("Esci"));
    nomina(Es_sci, QStringLiteral("Es_sci"));

    auto* centro = new QWidget(this);
    setCentralWidget(centro);
    auto* h = new QHBoxLayout(centro);
    // Both frames must exist before they are added to the layout below.
    costruisciElenchi(centro);
    costruisciLog(centro);
    // The rebuilt log no wider than its band table needs; the counts and their captions take
    // the rest.
    h->addWidget(Frame_assenti, 1);
    h->addWidget(Frame_log);
    // The cap comes from the size hint after the band table is built, so the log frame never grows
    // wider than its table needs.
    Frame_log->setMaximumWidth(Frame_log->minimumSizeHint().width());

    connect(con_trolla, &QAction::triggered, this, &FinestraAssenti::con_trolla_Click);
    connect(Es_sci, &QAction::triggered, this, &FinestraAssenti::Es_sci_Click);
    connect(Verifica_assenti, &QPushButton::clicked, this, &FinestraAssenti::Verifica_assenti_Click);
    connect(inverti_ordine_lista, &QPushButton::clicked, this, &FinestraAssenti::inverti_ordine_lista_Click);
    connect(stampa_assenti, &QPushButton::clicked, this, &FinestraAssenti::stampa_assenti_Click);
    connect(stampa_log_assente, &QPushButton::clicked, this, &FinestraAssenti::stampa_log_assente_Click);
    connect(usci, &QPushButton::clicked, this, &FinestraAssenti::usci_Click);
    // The click gives the row of `Lista`; `Lista_Click` checks the row against the list.
    collegaClickLista(Lista, [this](const QModelIndex& i) { Lista_Click(i.row()); });
    resize(1530, 820);
}

void FinestraAssenti::costruisciElenchi(QWidget* genitore)
{
    Frame_assenti = crea<QGroupBox>(genitore, QStringLiteral("Frame_assenti"));
    auto* g = new QGridLayout(Frame_assenti);
    // The frame's long caption as its first line, going on over a second where the frame is
    // narrower than the sentence: a frame's own caption would widen the window to its length.
    auto* didascalia =
        crea<QLabel>(Frame_assenti, QStringLiteral("didascalia_assenti"),
                     QStringLiteral("IL CONTEST DI CHI NON C'ERA.   Qui possiamo vedere chi sono i call che "
                                    "hanno fatto qso con gli OM in contest ma non hanno inviato il log."));
    didascalia->setWordWrap(true);
    QFont grassetto = didascalia->font();
    grassetto.setBold(true);
    didascalia->setFont(grassetto);
    // Row 0 spans all three list columns.
    g->addWidget(didascalia, 0, 0, 1, 3);

    auto* spiegazione = crea<QGroupBox>(Frame_assenti, QStringLiteral("Frame_spiegazione"));
    auto* s = new QVBoxLayout(spiegazione);
    Label11 = crea<QLabel>(spiegazione, QStringLiteral("Label11"),
                           QStringLiteral("Nella finestra a sx sono elencati tutti i call trovati nei log arrivati e, in "
                                          "quanti log il call è presente."));
    Label9 = crea<QLabel>(spiegazione, QStringLiteral("Label9"),
                          QStringLiteral("In centro c'è l'elenco dei call che non hanno inviato il log e il numero di qso "
                                         "trovati negli altri log"));
    Label10 = crea<QLabel>(spiegazione, QStringLiteral("Label10"),
                           QStringLiteral("Nella finestra a dx lo stesso elenco in ordine di qso del quale è possibile "
                                          "ricostruire il log teorico."));
    for (QLabel* l : {Label11, Label9, Label10}) {
        l->setWordWrap(true);
        s->addWidget(l);
    }
    g->addWidget(spiegazione, 1, 0, 1, 3);

    auto* label4 = crea<QLabel>(Frame_assenti, QStringLiteral("Label4"), QStringLiteral("HB1/9 in aria         loggato"));
    auto* label5 = crea<QLabel>(Frame_assenti, QStringLiteral("Label5"), QStringLiteral("NO log            su altri log"));
    auto* label22 = crea<QLabel>(Frame_assenti, QStringLiteral("Label22"), QStringLiteral("QSO con HB       CALL"));
    List_libreria = elenco(Frame_assenti, QStringLiteral("List_libreria"), modelloLibreria_);
    Call_assenti = elenco(Frame_assenti, QStringLiteral("Call_assenti"), modelloAssenti_);
    Lista = elenco(Frame_assenti, QStringLiteral("Lista"), modelloLista_);
    // `Lista` is the only clickable list, and its grey background and tooltip mark it.
    impostaSfondo(Lista, colori::kGrigioChiaro);
    Lista->setToolTip(QStringLiteral("Clicca su un call per ricostruire il suo log"));
    QListView* liste[] = {List_libreria, Call_assenti, Lista};
    QLabel* titoli[] = {label4, label5, label22};
    // Captions go on row 2 and lists on row 3, one column each; the width fits a call with its
    // count.
    for (int c = 0; c < 3; ++c) {
        g->addWidget(titoli[c], 2, c);
        g->addWidget(liste[c], 3, c);
        // A call and its count.
        larghezzaSecondoVoci(liste[c], QStringLiteral("HB9WWW/WWWW   000"));
    }

    // A box with its caption before or after it, on one row of the frame.
    const auto riga = [&](int r, int c, std::initializer_list<QWidget*> w, int colonne = 1) {
        auto* l = new QHBoxLayout;
        for (QWidget* x : w) l->addWidget(x);
        l->addStretch();
        g->addLayout(l, r, c, 1, colonne);
    };
    const auto etichetta = [&](const char* nome, const char* testo) {
        return crea<QLabel>(Frame_assenti, QLatin1String(nome), QString::fromUtf8(testo));
    };
    // The captions of the totals under the lists go on over a second line: each list's column
    // stays as narrow as the list, and the window leaves the room for the rebuilt log.
    const auto totale = [&](const char* nome, const char* testo) {
        QLabel* l = etichetta(nome, testo);
        l->setWordWrap(true);
        return l;
    };
    LB_list_libreria = casella(Frame_assenti, QStringLiteral("LB_list_libreria"));
    LB_call_ass = casella(Frame_assenti, QStringLiteral("LB_call_ass"));
    LB_lista = casella(Frame_assenti, QStringLiteral("LB_lista"), QStringLiteral("0"));
    riga(4, 0, {totale("Label31", "Totale HB trovati in tutti i log"), LB_list_libreria});
    riga(4, 1, {totale("Label35", "Totale HB che NON hanno inviato il lg"), LB_call_ass});
    riga(4, 2, {totale("Label12", "Call in elenco"), LB_lista});

    call_T = casella(Frame_assenti, QStringLiteral("call_T"), QStringLiteral("0"));
    call_effettivi = casella(Frame_assenti, QStringLiteral("call_effettivi"), QStringLiteral("0"));
    Log_inviati = casella(Frame_assenti, QStringLiteral("Log_inviati"), QStringLiteral("0"));
    call_effettivi_est = casella(Frame_assenti, QStringLiteral("call_effettivi_est"), QStringLiteral("0"));
    Log_inviati_est = casella(Frame_assenti, QStringLiteral("Log_inviati_est"), QStringLiteral("0"));
    Call_mancanti = casella(Frame_assenti, QStringLiteral("Call_mancanti"), QStringLiteral("0"));
    Text2 = casella(Frame_assenti, QStringLiteral("Text2"), QStringLiteral("0"));
    call_log = casella(Frame_assenti, QStringLiteral("call_log"), QStringLiteral("log"));
    perc_log_inv = casella(Frame_assenti, QStringLiteral("perc_log_inv"));
    no_log = casella(Frame_assenti, QStringLiteral("no_log"), QStringLiteral("no log"));
    perc_assenti = casella(Frame_assenti, QStringLiteral("perc_assenti"));
    qsofraHB = casella(Frame_assenti, QStringLiteral("qsofraHB"));
    qso_con_esteri = casella(Frame_assenti, QStringLiteral("qso_con_esteri"));
    qso_con_HB = casella(Frame_assenti, QStringLiteral("qso_con_HB"));
    // The counts of the calls under the first two lists, those of the QSOs beside them under
    // the third, over the commands.
    riga(5, 0, {call_T, etichetta("Label2", "Totali call HB in aria")}, 2);
    riga(6, 0, {call_effettivi, etichetta("Label13", "Call HB hanno partecipato inviando"), Log_inviati,
                etichetta("Label15", "log")}, 2);
    riga(7, 0, {call_effettivi_est, etichetta("Label39", "Call est hanno partecipato inviando"), Log_inviati_est,
                etichetta("Label37", "log")}, 2);
    riga(8, 0, {Call_mancanti, etichetta("Label25", "Call HB hanno partecipato  inviando"), Text2,
                etichetta("Label26", "log")}, 2);
    riga(9, 0, {call_log, etichetta("call_con_log", "Log HB pervenuti sono il"), perc_log_inv,
                etichetta("Label27", "dei partecipanti")}, 2);
    riga(10, 0, {no_log, etichetta("Label3", "Log HB non inviati sono il"), perc_assenti,
                etichetta("Label29", "dei partecipanti")}, 2);
    riga(5, 2, {qsofraHB, etichetta("Label1", "QSO totali di cui  ")});
    riga(6, 2, {qso_con_esteri, etichetta("Label24", "Qso fatti con esteri")});
    riga(7, 2, {qso_con_HB, etichetta("Label40", "Qso fatti fra om HB")});

    Verifica_assenti = crea<QPushButton>(Frame_assenti, QStringLiteral("Verifica_assenti"), QStringLiteral("Start controllo"));
    impostaSfondo(Verifica_assenti, colori::kVerde);
    inverti_ordine_lista = crea<QPushButton>(Frame_assenti, QStringLiteral("inverti_ordine_lista"), kDalMinAlMax);
    impostaSfondo(inverti_ordine_lista, colori::kVerdeChiaro);
    // Stays hidden until a search succeeds. Printing stays disabled until then too.
    inverti_ordine_lista->hide();
    stampa_assenti = crea<QPushButton>(Frame_assenti, QStringLiteral("stampa_assenti"), QStringLiteral("Stampa lista"));
    stampa_assenti->setEnabled(false);
    stampa_log_assente = crea<QPushButton>(Frame_assenti, QStringLiteral("stampa_log_assente"), QStringLiteral("Stampa Log"));
    stampa_log_assente->setEnabled(false);
    usci = crea<QPushButton>(Frame_assenti, QStringLiteral("usci"), QStringLiteral("&Esci"));
    impostaSfondo(usci, colori::kArancione);
    auto* comandi = new QVBoxLayout;
    for (QPushButton* b : {Verifica_assenti, inverti_ordine_lista, stampa_assenti, stampa_log_assente, usci})
        comandi->addWidget(b);
    comandi->addStretch();
    // The commands take rows 8 to 10 of the third column.
    g->addLayout(comandi, 8, 2, 3, 1);

    Label6 = crea<QLabel>(Frame_assenti, QStringLiteral("Label6"),
                          QStringLiteral("Clicca su un call per ricostruire il suo log teorico"));
    impostaColoreTesto(Label6, QColor(0, 0, 255));
    // Shown after a search only when the ordered list has entries.
    Label6->hide();
    g->addWidget(Label6, 11, 0, 1, 3);
    Bar2 = crea<QProgressBar>(Frame_assenti, QStringLiteral("Bar2"));
    // The ranges match the values the search reports: bar 2 runs from 0 to 8 and bar 3 from 0 to
    // 6.
    Bar2->setRange(0, 8);
    bar3 = crea<QProgressBar>(Frame_assenti, QStringLiteral("bar3"));
    bar3->setRange(0, 6);
    for (QProgressBar* b : {Bar2, bar3}) b->hide();
    g->addWidget(Bar2, 12, 0, 1, 3);
    g->addWidget(bar3, 13, 0, 1, 3);
    // Only the row of the lists stretches, so extra height goes to them.
    g->setRowStretch(3, 1);
}

void FinestraAssenti::costruisciLog(QWidget* genitore)
{
    Frame_log = crea<QGroupBox>(genitore, QStringLiteral("Frame_log"),
                                QStringLiteral("Ricostruzione LOG tramite i dati dei log pervenuti"));
    auto* v = new QVBoxLayout(Frame_log);
    auto* chiamata = new QHBoxLayout;
    Label14 = crea<QLabel>(Frame_log, QStringLiteral("Label14"), QStringLiteral("CALL in esame"));
    Label_call = crea<QLabel>(Frame_log, QStringLiteral("Label_call"));
    larghezzaPer(Label_call, QStringLiteral("HB9WWW/WWWW"));
    chiamata->addWidget(Label14);
    chiamata->addWidget(Label_call);
    chiamata->addStretch();
    v->addLayout(chiamata);
    Label8 = crea<QLabel>(Frame_log, QStringLiteral("Label8"),
                          QStringLiteral("Prog      banda         call collegato        call missing            locator   "
                                         "          qrb"));
    v->addWidget(Label8);
    Log_assente = elenco(Frame_log, QStringLiteral("Log_assente"), modelloLog_);
    v->addWidget(Log_assente, 1);

    auto* griglia = new QGridLayout;
    griglia->addWidget(crea<QLabel>(Frame_log, QStringLiteral("Label_frequenza"), QStringLiteral("Frequenza")), 0, 0);
    for (int c = 0; c < 7; ++c) {
        auto* t = crea<QLabel>(Frame_log, QStringLiteral("titolo_banda"), QLatin1String(kTitoliBande[c]));
        nomina(t, QStringLiteral("titolo_banda"), c);
        griglia->addWidget(t, 0, c + 1);
    }
    const auto& tabella = tabellaBandeAssenti();
    for (int q = 0; q < 10; ++q) {
        auto* t = crea<QLabel>(Frame_log, QStringLiteral("titolo_quantita"), QString::fromUtf8(kTitoliQuantita[q]));
        nomina(t, QStringLiteral("titolo_quantita"), q);
        griglia->addWidget(t, q + 1, 0);
        for (int c = 0; c < 7; ++c) {
            const int b = kColonne[c];
            // The label is stored at the band's rebuild place, not at its column. For example, q 0
            // and column 0 land in `bande_[0][6]`, named "n_qsohb_" plus band 6's suffix.
            QLabel*& l = bande_[size_t(q)][size_t(b)];
            l = crea<QLabel>(Frame_log, QLatin1String(kQuantita[q]) + tabella[size_t(b)].suffisso, QStringLiteral("0"));
            // A QLabel paints its own background only with this set; the colours of the position
            // row depend on it.
            l->setAutoFillBackground(true);
            larghezzaPer(l, QStringLiteral("000 su 000"));
            griglia->addWidget(l, q + 1, c + 1);
        }
    }
    v->addLayout(griglia);

    Bar1 = crea<QProgressBar>(Frame_log, QStringLiteral("Bar1"));
    tempo = crea<QLabel>(Frame_log, QStringLiteral("tempo"));
    label_secondi = crea<QLabel>(Frame_log, QStringLiteral("label_secondi"), QStringLiteral("secondi"));
    auto* fondo = new QHBoxLayout;
    fondo->addWidget(Bar1, 1);
    fondo->addWidget(tempo);
    fondo->addWidget(label_secondi);
    v->addLayout(fondo);
}

FinestraAssenti* FinestraAssenti::apri(Contesto& ctx)
{
    // `carica` may give null; nothing is shown then, and null is returned.
    auto* w = ctx.finestre.carica<FinestraAssenti>(kNome);
    if (w) w->show();
    return w;
}

// Returns null when the quantity or the suffix is unknown. The band index follows the order of
// `tabellaBandeAssenti`, the same index `bande_` uses.
QLabel* FinestraAssenti::casellaBanda(const QString& quantita, const QString& suffisso) const
{
    const auto& tabella = tabellaBandeAssenti();
    for (int q = 0; q < 10; ++q) {
        if (quantita != QLatin1String(kQuantita[q])) continue;
        for (size_t b = 0; b < tabella.size(); ++b)
            if (tabella[b].suffisso == suffisso) return bande_[size_t(q)][b];
    }
    return nullptr;
}

QStringList FinestraAssenti::voci(const QListView* lista) const
{
    // Every list built by `elenco` has a `QStringListModel`, so the cast holds for those views.
    return static_cast<const QStringListModel*>(lista->model())->stringList();
}

// ---- the search -----------------------------------------------------------------------------------

void FinestraAssenti::con_trolla_Click()
{
    // The menu item runs the same search as the button.
    Verifica_assenti_Click();
}

void FinestraAssenti::Verifica_assenti_Click()
{
    // The lists and both stored orders are cleared first, so a search that stops early leaves
    // nothing from the previous one.
    for (QStringListModel* m : {modelloLibreria_, modelloAssenti_, modelloLista_}) m->setStringList({});
    lista_ord_assenti_.clear();
    lista_inversa_.clear();
    Bar2->setValue(0);
    bar3->setValue(0);
    Bar2->show();
    bar3->show();
    // The callback sends bar 2 to `Bar2` and any other bar to `bar3`.
    const RicercaAssenti r = cercaAssenti(ctx_.prg.percorsi.cartella_trofeo, [this](int barra, int valore) {
        (barra == 2 ? Bar2 : bar3)->setValue(valore);
    });
    // Shown before the checks below, so a search ended by an error still displays what it reached.
    mostraRicerca(r);
    // Both early returns leave the progress bars visible and the print buttons as they were.
    if (r.nessunaClassifica) {
        ctx_.ui.msgBox(kNessunaClassifica);
        return;
    }
    if (r.errore != 0) {
        ctx_.ui.msgBox(conFileFallito(messaggioErroreImprevisto(r.errore, r.passo, kLuogoRicerca, ctx_.prg.versione.versione_puntata),
                                      r.fileErrore, r.errore));
        return;
    }
    stampa_assenti->setEnabled(true);
    stampa_log_assente->setEnabled(true);
    inverti_ordine_lista->show();
    Label6->setVisible(!lista_ord_assenti_.isEmpty());
    Bar2->hide();
    bar3->hide();
}

// What the search reached, as far as it went.
void FinestraAssenti::mostraRicerca(const RicercaAssenti& r)
{
    const auto numero = [](qsizetype n) { return QString::number(n); };
    // Each group appears only once its phase was reached, which relies on the declaration order of
    // `FaseAssenti`. For example, a failed write of the absent list leaves the phase at `Loggati`:
    // the entrants, the QSO counts and the worked calls show, and the absent list stays empty.
    if (r.fase >= FaseAssenti::Partecipanti) {
        call_effettivi->setText(numero(r.call_partecipanti_hb));
        Log_inviati->setText(numero(r.righe_partecipanti_hb));
        call_effettivi_est->setText(numero(r.call_partecipanti_esteri));
        Log_inviati_est->setText(numero(r.righe_partecipanti_esteri));
    }
    if (r.fase >= FaseAssenti::Librerie) {
        qsofraHB->setText(numero(r.righe_libreria));
        qso_con_HB->setText(numero(r.qso_fra_hb));
        qso_con_esteri->setText(numero(r.qso_con_esteri));
    }
    if (r.fase >= FaseAssenti::Loggati) {
        modelloLibreria_->setStringList(r.call_loggati);
        LB_list_libreria->setText(numero(r.call_loggati.size()));
    }
    if (r.fase >= FaseAssenti::Assenti) {
        modelloAssenti_->setStringList(r.call_assenti);
        LB_call_ass->setText(numero(r.call_assenti.size()));
    }
    if (r.fase >= FaseAssenti::Conteggi) {
        // "log" gets the count of distinct home entrant calls, "call_T" the worked home calls, and
        // "no log" the absent ones.
        call_log->setText(numero(r.call_partecipanti_hb));
        call_T->setText(numero(r.call_loggati.size()));
        no_log->setText(numero(r.call_assenti.size()));
        perc_log_inv->setText(r.percentuale_log);
        perc_assenti->setText(r.percentuale_assenti);
    }
    if (r.fase >= FaseAssenti::Ordinati) {
        // Both orders are kept for the toggle; the window first shows the decreasing one.
        lista_ord_assenti_ = r.crescente;
        lista_inversa_ = r.decrescente;
        modelloLista_->setStringList(r.decrescente);
        LB_lista->setText(numero(r.decrescente.size()));
        Call_mancanti->setText(numero(r.decrescente.size()));
    }
}

void FinestraAssenti::inverti_ordine_lista_Click()
{
    const QString testo = inverti_ordine_lista->text();
    // Showing the increasing list turns the button yellow and changes its text to offer the
    // decreasing one; the other branch does the reverse in green.
    if (testo == kDalMinAlMax) {
        impostaSfondo(inverti_ordine_lista, colori::kGiallo);
        modelloLista_->setStringList(lista_ord_assenti_);
        inverti_ordine_lista->setText(kDalMaxAlMin);
    } else if (testo == kDalMaxAlMin) {
        impostaSfondo(inverti_ordine_lista, colori::kVerde);
        modelloLista_->setStringList(lista_inversa_);
        inverti_ordine_lista->setText(kDalMinAlMax);
    } else {
        return;
    }
    // The count is read from what the list now shows.
    LB_lista->setText(QString::number(modelloLista_->rowCount()));
}

// ---- the rebuilt log --------------------------------------------------------------------------

void FinestraAssenti::azzeraBande()
{
    for (size_t q = 0; q < bande_.size(); ++q) {
        for (QLabel* l : bande_[q]) {
            // The position row is emptied and its colour reset, because `mostraLog` sets its text
            // and colour only for bands that have a position; every other row goes back to "0".
            if (q == pos_teo) {
                impostaSfondo(l, coloreDiSistema(ColoreSistema::SfondoFinestra));
                l->clear();
            } else {
                l->setText(QStringLiteral("0"));
            }
        }
    }
}

void FinestraAssenti::Lista_Click(int riga)
{
    const QStringList elenco = voci(Lista);
    // Ignores a row outside the list's entries.
    if (riga < 0 || riga >= elenco.size()) return;
    QElapsedTimer cronometro;
    cronometro.start();
    tempo->clear();
    label_secondi->hide();
    modelloLog_->setStringList({});
    azzeraBande();
    // The call is taken from the entry the user clicked.
    call_esaminato_ = callDaAssenteOrdinato(elenco[riga]);
    Label_call->setText(call_esaminato_);

    const LogAssente log = ricostruisciLogAssente(ctx_.prg.percorsi.cartella_trofeo, ctx_.prg.mese.mese_contest,
                                                  call_esaminato_, ctx_.ui, [this](int massimo, int valore) {
                                                      // The range is set on every report, so the rebuild
                                                      // decides the bar's maximum.
                                                      Bar1->setRange(0, massimo);
                                                      Bar1->setValue(valore);
                                                  });
    // Shown before the error check, so the bands read before a failure are still displayed.
    mostraLog(log);
    if (log.errore != 0) {
        ctx_.ui.msgBox(conFileFallito(messaggioErroreImprevisto(log.errore, log.passo, kLuogoRicostruzione,
                                                                ctx_.prg.versione.versione_puntata),
                                      log.fileErrore, log.errore));
        return;
    }
    // Whole seconds, truncated: 2750 ms shows "2". Both the time and its caption appear only after
    // a successful rebuild.
    tempo->setText(QString::number(cronometro.elapsed() / 1000));
    label_secondi->show();
    // Printing the log needs at least one rebuilt line.
    stampa_log_assente->setEnabled(!log.righe.isEmpty());
}

void FinestraAssenti::mostraLog(const LogAssente& log)
{
    for (size_t b = 0; b < log.bande.size(); ++b) {
        const RisultatoBandaAssente& r = log.bande[b];
        // A band that was not read keeps the zeros from `azzeraBande`.
        if (!r.letta) continue;
        // `b` is the band's place in `log.bande`, the same index `bande_` uses for that band.
        const auto mostra = [&](Quantita q, const QString& testo) { bande_[q][b]->setText(testo); };
        mostra(n_qsohb, QString::number(r.qso_hb));
        mostra(km_qrbita, testoNumeroAssenti(r.km_hb));
        mostra(progr_magg, QString::number(r.progressivo_maggiore));
        // Without totals, only the home QSOs, their distance and the highest progressive are
        // shown.
        if (!r.totali) continue;
        mostra(n_qso_est, QString::number(r.qso_est));
        mostra(km_qrbest, r.estera ? testoNumeroAssenti(r.km_est) : QString());
        mostra(tot_qso, QString::number(r.tot_qso()));
        // The total QRB and the theoretical score show the same value, `punteggio_teorico()`.
        mostra(tot_qrb, testoNumeroAssenti(r.punteggio_teorico()));
        mostra(media, testoNumeroAssenti(r.media_teorica()));
        mostra(punt_teorico, testoNumeroAssenti(r.punteggio_teorico()));
        // The position keeps the cleared text and system background when the band has none.
        if (r.posizione) {
            mostra(pos_teo, r.posizione->didascalia);
            impostaSfondo(bande_[pos_teo][b], colore(r.posizione->colore));
        }
    }
    modelloLog_->setStringList(log.righe);
}

// ---- printing ----------------------------------------------------------------------------------

void FinestraAssenti::erroreStampa()
{
    ctx_.ui.msgBox(kErroreStampa);
}

void FinestraAssenti::stampa_assenti_Click()
{
    const VariabiliPrg& p = ctx_.prg;
    // Prints `Lista` as shown, so in the order the toggle last chose.
    const EsitoStampa e = stampaListaAssenti(p.percorsi.cartella_programma, p.percorsi.cartella_trofeo, voci(Lista),
                                             p.mese.mese_contest);
    if (!e.riuscita()) erroreStampa();
}

void FinestraAssenti::stampa_log_assente_Click()
{
    const QStringList righe = voci(Log_assente);
    // An empty log also disables the button, so it cannot be pressed again for nothing.
    if (righe.isEmpty()) {
        stampa_log_assente->setEnabled(false);
        return;
    }
    const VariabiliPrg& p = ctx_.prg;
    const auto& tabella = tabellaBandeAssenti();
    std::vector<PunteggioBandaStampato> punteggi;
    // The score and position are taken as the band table shows them, for the five printed bands
    // only.
    for (const int b : kBandeStampate)
        punteggi.push_back({tabella[size_t(b)].suffisso, bande_[punt_teorico][size_t(b)]->text(),
                            bande_[pos_teo][size_t(b)]->text()});
    const StampaLogAssente s =
        righeStampaLogAssente(Label_call->text(), p.mese.titolo_contest, p.mese.mese_contest, righe, punteggi);
    const EsitoStampa e = stampaLogAssente(p.percorsi.cartella_programma, p.percorsi.cartella_trofeo, call_esaminato_,
                                           p.mese.mese_contest, righe, s);
    if (!e.riuscita()) erroreStampa();
}

// ---- exits -------------------------------------------------------------------------------------------

void FinestraAssenti::usci_Click()
{
    hide();
    // Sets the flag for the menu window before control returns to it.
    ctx_.prg.mese.ritorno_da_verifica = 1;
    ctx_.tornaAlMenu();
}

void FinestraAssenti::Es_sci_Click()
{
    hide();
    // "Esci" goes back to the statistics window instead of the menu.
    mostraFinestra(ctx_.finestre.carica(QStringLiteral("VELK_09_statistica")));
}

void FinestraAssenti::closeEvent(QCloseEvent* e)
{
    // The close is refused so the window is only hidden, and it then takes the same path back to
    // the menu as the "Esci" button.
    e->ignore();
    usci_Click();
}

}  // namespace velk
