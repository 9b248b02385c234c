/*
 * Builds and drives the statistics window VELK_09_statistica, which lays two panes over one
 * fixed-size central widget: a text pane with the Swiss and foreign grids, the per-band totals,
 * the distance classes and a column of commands, and a map pane with the canvas, the map choices,
 * check boxes and buttons. An hourly-chart box floats above both panes. The constructor builds the
 * map pane, then the text pane, the chart, the menu and the connections, and calls Form_Load last,
 * which fills the headings into the grids' prebuilt items. The band rows in `righe` are created by
 * costruisciTabellaBande, completed by costruisciClassi and read by collega, so these three must
 * run in that order. The navigation handlers switch panes or open other windows by name through
 * ctx_.finestre, and every way out goes through usci_Click.
 */
#include "statistics/finestra_statistica.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "contest/statistica_banda.h"
#include "platform/click_lista.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/nomi.h"
#include "platform/paths.h"
#include "programma/contesto.h"
#include "platform/scorrimento_lista.h"
#include "programma/costruzione.h"
#include "programma/etichetta_cliccabile.h"
#include "statistics/paesi_prefissi.h"
#include "maps/tela_mappa.h"
#include "statistics/mappa_statistica.h"

namespace velk {

namespace {
// The entrants that the map pane's list shows at once.
constexpr int kRighePartecipanti = 4;

// The name under which the window is registered; usci_Click unloads it by this name.
const QString kNomeFinestra = QStringLiteral("VELK_09_statistica");
// Background of the "Svizzera" and "Estero" group boxes.
const QColor kVerdeChiaroFrame{192, 255, 192};

// Twips of the window's design, as pixels at 96 dots per inch.
constexpr int px(int twips)
{
    // Integer division truncates toward zero: px(15240) = 1016, px(8310) = 554, px(650) = 43, and
    // px(-15) = -1.
    return twips / 15;
}

// The family stays the application default unless one is given; the size is in points, not pixels.
QFont carattere(int punti, bool grassetto = false, const QString& famiglia = {})
{
    QFont f;
    if (!famiglia.isEmpty()) f.setFamily(famiglia);
    f.setPointSize(punti);
    f.setBold(grassetto);
    return f;
}

// Every cell gets an empty item up front, so later code such as Form_Load's headings can call
// item(r, c)->setText directly without creating items first.
QTableWidget* griglia(QWidget* genitore, const QString& nome, int righe, int colonne)
{
    auto* g = crea<QTableWidget>(genitore, nome);
    g->setRowCount(righe);
    g->setColumnCount(colonne);
    // The fixed row and column of a flex grid are its cells 0: the indexes stay those of the
    // grid's design.
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionMode(QAbstractItemView::NoSelection);
    g->verticalHeader()->setDefaultSectionSize(18);
    for (int r = 0; r < righe; ++r)
        for (int c = 0; c < colonne; ++c) g->setItem(r, c, new QTableWidgetItem);
    return g;
}

// A centred label; the heading labels of the tables pass an empty name.
QLabel* etichetta(QWidget* genitore, const QString& nome, const QString& testo = {})
{
    auto* l = crea<QLabel>(genitore, nome, testo);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

// `indice` is handed to nomina together with the name: the band labels pass the element of their
// label array (DatiRiga::elemento), and single labels keep -1.
EtichettaCliccabile* cliccabile(QWidget* genitore, const QString& nome, int indice = -1)
{
    auto* l = new EtichettaCliccabile(genitore);
    nomina(l, nome, indice);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

// Like cliccabile, but a plain QLabel that emits no click.
QLabel* figura(QWidget* genitore, const QString& nome, int indice = -1)
{
    auto* l = new QLabel(genitore);
    nomina(l, nome, indice);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

// Every box made here is read-only: the window only displays results in them.
QLineEdit* casella(QWidget* genitore, const QString& nome, const QString& testo = {})
{
    auto* e = crea<QLineEdit>(genitore, nome, testo);
    e->setReadOnly(true);
    return e;
}

// The band rows of the table: the category, the name part of its labels (or the element of
// the label arrays), the caption label and its text.
struct DatiRiga {
    // Key of the row in `righe`, and the band code that the click handlers receive from collega.
    const char* codice;
    const char* suffisso;  // "144": qso_144_tot ...; empty: element `elemento` of the arrays
    // Used only when `suffisso` is empty; -1 otherwise.
    int elemento;
    const char* didascalia;
    const char* testoDidascalia;
    const char* classi;  // "": the arrays' element `elementoClassi`
    // Used only when `classi` is empty.
    int elementoClassi;
};
// Eight band rows, in the order of righeGriglia in both table builders. For example, "10H" has no
// suffix and element 0, so its labels are qso___tot, onair___tot ... with index 0 and its classes
// are menocento ... piunov with index 1. "1HB" (50 MHz) uses element 3 for its totals, element 4
// for its classes, and dx___50M without an index.
const DatiRiga kRighe[] = {
    {"2HB", "144", -1, "Label1", "144 Mhz", "", 0},  {"3HB", "432", -1, "Label2", "432 Mhz", "432", -1},
    {"4HB", "1k3", -1, "Label3", "1296", "1k3", -1}, {"23H", "23H", -1, "Label4", "2320", "23H", -1},
    {"57H", "57H", -1, "Label5", "5760", "57H", -1}, {"10H", "", 0, "Label6", "10 G", "", 1},
    {"24H", "", 1, "Label33", "24 G", "", 2},        {"1HB", "", 3, "Label9", "50 Mhz", "", 4},
};
// Name stems of the six distance-class labels; costruisciClassi appends DatiRiga::classi, so the
// 432 row gets "menocento432", "centre432" and so on.
const char* const kClassi[] = {"menocento", "centre", "trecin", "cinset", "setnov", "piunov"};

}  // namespace

FinestraStatistica::FinestraStatistica(Contesto& ctx) : QMainWindow(nullptr), ctx_(ctx), prg_(ctx.prg)
{
    nomina(this, kNomeFinestra);
    setFont(carattere(8));
    auto* centro = new QWidget(this);
    setCentralWidget(centro);
    // 1016 × 554 pixels; the panes and the chart are placed inside it by absolute geometry.
    centro->setFixedSize(px(15240), px(8310));
    costruisciGrafica(centro);
    // Both panes are siblings at nearly the same place. Frame_testo is created second, so it
    // stacks above Frame_grafica, and the text pane shows first without the map pane being hidden.
    costruisciTesto(centro);
    costruisciGrafico();
    // The chart is built with the window as parent and then moved into the central widget, so that
    // its geometry is measured from the same origin as the panes.
    Grafico_orario->setParent(centro);
    // Wider than designed, so that the band options and the totals show whole.
    Grafico_orario->setGeometry(px(5685) - 40, px(1035), px(5175) + 94, px(2775) + 40);
    Grafico_orario->hide();
    // Above both panes, so that it covers whichever one is showing when it is opened.
    Grafico_orario->raise();
    costruisciMenu();
    // After costruisciMenu, because it connects the menu's actions, and after the table builders,
    // because it walks `righe`.
    collega();
    // Last: it writes into the grid items and Grid_field rows created above.
    Form_Load();
}

void FinestraStatistica::costruisciTesto(QWidget* centro)
{
    Frame_testo = crea<QWidget>(centro, QStringLiteral("Frame_testo"));
    // px(-15) is -1, so the pane starts one pixel above the central widget.
    Frame_testo->setGeometry(px(30), px(-15), px(15225), px(8295));
    Frame_testo->setAutoFillBackground(true);

    Frame_svizzera = crea<QGroupBox>(Frame_testo, QStringLiteral("Frame_svizzera"), QStringLiteral("Svizzera"));
    Frame_svizzera->setGeometry(px(240), px(120), px(7095), px(4095));
    Frame_estero = crea<QGroupBox>(Frame_testo, QStringLiteral("Frame_estero"), QStringLiteral("Estero"));
    Frame_estero->setGeometry(px(7320), px(120), px(7695), px(4095));
    for (QGroupBox* f : {Frame_svizzera, Frame_estero}) impostaSfondo(f, kVerdeChiaroFrame);
    // Eleven rows: the heading, HB1 to HB9 and "Totale"; ten columns: "ON AIR" and nine band
    // columns.
    Grid_svizzera = griglia(Frame_svizzera, QStringLiteral("Grid_svizzera"), 11, 10);
    // Fifty-eight rows: the heading, four total rows (1-4), row 5 with no text, 48 country rows
    // (6-53), row 54 with no text, "altri" (55) and rows 56-57 with no text, as Form_Load fills
    // them.
    Grid_estero = griglia(Frame_estero, QStringLiteral("Grid_estero"), 58, 10);
    for (auto [frame, g] : {std::pair{Frame_svizzera, Grid_svizzera}, std::pair{Frame_estero, Grid_estero}}) {
        auto* l = new QVBoxLayout(frame);
        l->setContentsMargins(2, 0, 2, 2);
        l->addWidget(g);
    }

    Frame_qso = crea<QGroupBox>(Frame_testo, QStringLiteral("Frame_qso"), QStringLiteral("QSO totali"));
    Frame_qso->setGeometry(px(240), px(4440), px(7095), px(3855));
    Frame_qrb = crea<QGroupBox>(Frame_testo, QStringLiteral("Frame_qrb"), QStringLiteral("QRB"));
    Frame_qrb->setGeometry(px(7320), px(4440), px(5295), px(3855));
    costruisciTabellaBande();
    // costruisciClassi reaches the rows through righe[codice]; because costruisciTabellaBande has
    // already inserted all eight, it completes existing entries instead of creating new ones.
    costruisciClassi();

    // The commands, on the right-hand side.
    auto* destra = new QWidget(Frame_testo);
    // px(15225) - px(12660) - 4 = 1015 - 844 - 4 = 167 pixels wide, the room to the right of the
    // QRB frame.
    destra->setGeometry(px(12660), px(4440), px(15225) - px(12660) - 4, px(3855));
    auto* d = new QGridLayout(destra);
    d->setContentsMargins(0, 0, 0, 0);
    d->setSpacing(2);
    trova = crea<QPushButton>(destra, QStringLiteral("trova"), QStringLiteral("QSO"));
    banda_qso = crea<QComboBox>(destra, QStringLiteral("banda_qso"));
    banda_qso->setEditable(true);
    // Band codes as in kRighe, plus "47H", which has no row in the totals table.
    banda_qso->addItems({"1HB", "2HB", "3HB", "4HB", "23H", "57H", "10H", "24H", "47H"});
    banda_qso->setCurrentIndex(0);
    d->addWidget(trova, 0, 0);
    d->addWidget(banda_qso, 0, 1);
    // The reference parameter stores the new box into the member passed in, so each call both lays
    // out and assigns one field; the label goes in column 0 and the box in column 1.
    const auto riga = [&](int r, const QString& testo, QLineEdit*& e, const QString& nome, const QString& valore = {}) {
        d->addWidget(new QLabel(testo, destra), r, 0);
        e = casella(destra, nome, valore);
        d->addWidget(e, r, 1);
    };
    riga(1, QStringLiteral("Qso HB"), qso_svizzera, QStringLiteral("qso_svizzera"));
    riga(2, QStringLiteral("QSO estero"), qso_estero, QStringLiteral("qso_estero"));
    riga(3, QStringLiteral("totale"), totale_qso, QStringLiteral("totale_qso"), QStringLiteral("0"));
    riga(4, QStringLiteral("Doppi"), dopi, QStringLiteral("dopi"));
    Picture2 = crea<QLabel>(destra, QStringLiteral("Picture2"));
    // px(375) × px(280) = 25 × 18 pixels.
    Picture2->setFixedSize(px(375), px(280));
    impostaSfondo(Picture2, colori::kBianco);
    calcola_qso = crea<QPushButton>(destra, QStringLiteral("calcola_qso"), QStringLiteral("Calcola"));
    impostaSfondo(calcola_qso, colori::kVerde);
    d->addWidget(Picture2, 5, 0, Qt::AlignCenter);
    d->addWidget(calcola_qso, 5, 1);
    cattura_statistica = crea<QPushButton>(destra, QStringLiteral("cattura_statistica"), QStringLiteral("cattura video"));
    salva_statistica = crea<QPushButton>(destra, QStringLiteral("salva_statistica"), QStringLiteral("salva video"));
    stampa_statistica = crea<QPushButton>(destra, QStringLiteral("stampa_statistica"), QStringLiteral("stampa video"));
    mappa = crea<QPushButton>(destra, QStringLiteral("mappa"), QStringLiteral("mappa"));
    vai_al_dx = crea<QPushButton>(destra, QStringLiteral("vai_al_dx"), QStringLiteral("DX"));
    vai_al_dx2 = crea<QPushButton>(destra, QStringLiteral("vai_al_dx2"), QStringLiteral("DX2"));
    Usci = crea<QPushButton>(destra, QStringLiteral("Usci"), QStringLiteral("esci"));
    d->addWidget(cattura_statistica, 6, 0);
    d->addWidget(salva_statistica, 6, 1);
    d->addWidget(stampa_statistica, 7, 0);
    d->addWidget(mappa, 7, 1);
    d->addWidget(vai_al_dx, 8, 0);
    d->addWidget(vai_al_dx2, 8, 1);
    d->addWidget(Usci, 9, 0, 1, 2);
    d->setRowStretch(10, 1);
    // What the band statistics wrote on the window's background, below the distance classes.
    testo_sfondo = crea<QLabel>(Frame_testo, QStringLiteral("testo_sfondo"));
    testo_sfondo->setFont(carattere(7, false, QStringLiteral("Courier New")));
    testo_sfondo->setWordWrap(true);
    // x = 488 + 6, y = 296 + 257 - 30 = 523: a strip 26 pixels high along the bottom edge of the
    // QRB frame's area, 341 pixels wide.
    testo_sfondo->setGeometry(px(7320) + 6, px(4440) + px(3855) - 30, px(5295) - 12, 26);
    // Shown and made available by a complete band statistics run.
    for (QPushButton* b : {trova, cattura_statistica, salva_statistica, stampa_statistica, mappa}) {
        b->hide();
        b->setEnabled(false);
    }
    // The casts give the braced list a single element type, QWidget*, which std::initializer_list
    // needs.
    for (QWidget* w : {static_cast<QWidget*>(banda_qso), static_cast<QWidget*>(vai_al_dx),
                       static_cast<QWidget*>(vai_al_dx2)})
        w->hide();

    // Work lists and the count box, hidden; the list of what is on air shows on demand.
    List1 = crea<QListWidget>(Frame_testo, QStringLiteral("List1"));
    List2 = crea<QListWidget>(Frame_testo, QStringLiteral("List2"));
    Text1 = casella(Frame_testo, QStringLiteral("Text1"));
    for (QWidget* w : {static_cast<QWidget*>(List1), static_cast<QWidget*>(List2), static_cast<QWidget*>(Text1)})
        w->hide();
    Lista_sqr_fld_loc = crea<QListWidget>(Frame_testo, QStringLiteral("Lista_sqr_fld_loc"));
    Lista_sqr_fld_loc->setFont(carattere(9, false, QStringLiteral("Courier New")));
    // Over the QRB frame: x 498, y 316, 140 pixels wide and 227 high; it stays hidden until shown
    // on demand.
    Lista_sqr_fld_loc->setGeometry(px(7320) + 10, px(4440) + 20, 140, px(3855) - 30);
    Lista_sqr_fld_loc->hide();
}

// Grid rows: headings at 0, 4 and 11; 144, 432 and 1296 at 1-3; 2320, 5760, 10 G and 24 G at 5-8;
// "Totale 5 HB" at 9; 50 MHz at 12. Column 0 holds the caption and columns 1-8 hold the eight
// figures.
void FinestraStatistica::costruisciTabellaBande()
{
    auto* g = new QGridLayout(Frame_qso);
    g->setContentsMargins(4, 2, 4, 2);
    g->setHorizontalSpacing(2);
    g->setVerticalSpacing(1);
    // Headings above the rows of 144, of 2320 and of 50 MHz.
    const auto intestazioni = [&](int r, const QStringList& testi, bool perColonna) {
        if (perColonna) {
            for (int c = 0; c < testi.size(); ++c) g->addWidget(etichetta(Frame_qso, {}, testi[c]), r, c + 1);
            return;
        }
        g->addWidget(etichetta(Frame_qso, {}, testi[0]), r, 1, 1, 2);
        g->addWidget(etichetta(Frame_qso, {}, testi[1]), r, 3);
        g->addWidget(etichetta(Frame_qso, {}, testi[2]), r, 4, 1, 2);
        g->addWidget(etichetta(Frame_qso, {}, testi[3]), r, 6);
        g->addWidget(etichetta(Frame_qso, {}, testi[4]), r, 7, 1, 2);
    };
    intestazioni(0, {"Qso Tot.    ON air", "DX", "Qrb Tot.    Country", "Field", "Squares   Locator"}, false);
    intestazioni(4, {"  Qso Tot.   ON air", "DX", "Qrb Tot.     Country", "Field", "Squares   Locator"}, false);
    intestazioni(11, {"Qso Tot.", "ON air", "DX", "Qrb Tot.", "Country", "Field", "Squares", "Locator"}, true);
    const int righeGriglia[] = {1, 2, 3, 5, 6, 7, 8, 12};
    int i = 0;
    for (const DatiRiga& d : kRighe) {
        RigaBanda rb;
        const QString s = QString::fromLatin1(d.suffisso);
        // "144" gives "qso_144_tot"; an empty suffix gives "qso___tot", and the row's element
        // index then tells the labels apart.
        const auto nome = [&](const char* base) {
            return s.isEmpty() ? QString::fromLatin1(base) + QStringLiteral("___tot")
                               : QString::fromLatin1(base) + QLatin1Char('_') + s + QStringLiteral("_tot");
        };
        rb.didascalia = cliccabile(Frame_qso, QString::fromLatin1(d.didascalia));
        rb.didascalia->setText(QString::fromLatin1(d.testoDidascalia));
        rb.didascalia->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        rb.qso = figura(Frame_qso, nome("qso"), d.elemento);
        rb.onair = figura(Frame_qso, nome("onair"), d.elemento);
        // With a suffix the name is "dx_144_tot" and so on; without one, element 3 (50 MHz) gets
        // "dx___50M" with no index, and the others get "dx___tot" with their element (0 for 10 G,
        // 1 for 24 G).
        rb.dx = cliccabile(Frame_qso, s.isEmpty() ? (d.elemento == 3 ? QStringLiteral("dx___50M") : QStringLiteral("dx___tot"))
                                                  : QStringLiteral("dx_") + s + QStringLiteral("_tot"),
                           s.isEmpty() && d.elemento != 3 ? d.elemento : -1);
        rb.qrb = figura(Frame_qso, nome("qrb"), d.elemento);
        rb.paesi = figura(Frame_qso, nome("paesi"), d.elemento);
        rb.field = cliccabile(Frame_qso, nome("field_onair"), d.elemento);
        rb.sqr = cliccabile(Frame_qso, nome("sqr_onair"), d.elemento);
        rb.loc = cliccabile(Frame_qso, nome("loc_onair"), d.elemento);
        // The i-th entry of kRighe goes to the i-th grid row, so the two arrays must keep the same
        // order and length.
        const int r = righeGriglia[i++];
        g->addWidget(rb.didascalia, r, 0);
        QWidget* figure[] = {rb.qso, rb.onair, rb.dx, rb.qrb, rb.paesi, rb.field, rb.sqr, rb.loc};
        for (int c = 0; c < 8; ++c) {
            figure[c]->setMinimumWidth(40);
            g->addWidget(figure[c], r, c + 1);
        }
        // The whole row is stored by value under its band code; costruisciClassi and collega find
        // it again by that key.
        righe.insert(QString::fromLatin1(d.codice), rb);
    }
    // The DX labels start in the system's window colours.
    auto* l7 = cliccabile(Frame_qso, QStringLiteral("Label7"));
    l7->setText(QStringLiteral("Totale 5 HB"));
    l7->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The total row has figures only in columns 1, 2, 4, 7 and 8: no DX, country or field column.
    g->addWidget(l7, 9, 0);
    Tot_qso_5hb = figura(Frame_qso, QStringLiteral("Tot_qso_5hb"));
    Tot_onair_5hb = figura(Frame_qso, QStringLiteral("Tot_onair_5hb"));
    Tot_qrb_5hb = figura(Frame_qso, QStringLiteral("Tot_qrb_5hb"));
    sqr_onair_5hb_tot = figura(Frame_qso, QStringLiteral("sqr_onair_5hb_tot"));
    loc_onair_5hb_tot = figura(Frame_qso, QStringLiteral("loc_onair_5hb_tot"));
    g->addWidget(Tot_qso_5hb, 9, 1);
    g->addWidget(Tot_onair_5hb, 9, 2);
    g->addWidget(Tot_qrb_5hb, 9, 4);
    g->addWidget(sqr_onair_5hb_tot, 9, 7);
    g->addWidget(loc_onair_5hb_tot, 9, 8);
    // The empty row 13 takes the spare height, so that the rows above stay packed at the top.
    g->setRowStretch(13, 1);
}

// The class labels fill columns 0-5 of the same grid rows as the totals table; column 6 is used
// only by the 144 row (piu1200, element 5) and the 50 MHz row (piutremila), matching the seven
// ranges in the headings of rows 0 and 11.
void FinestraStatistica::costruisciClassi()
{
    auto* g = new QGridLayout(Frame_qrb);
    g->setContentsMargins(4, 2, 4, 2);
    g->setHorizontalSpacing(2);
    g->setVerticalSpacing(1);
    const auto intestazione = [&](int r, const QString& nome, const QString& testo) {
        auto* l = crea<QLabel>(Frame_qrb, nome, testo);
        l->setFont(carattere(6));
        g->addWidget(l, r, 0, 1, 7);
    };
    intestazione(0, QStringLiteral("Label46"),
                 QStringLiteral("   < 100        101-300     301-500      501-700    701-900     >  900        > 1000"));
    intestazione(4, QStringLiteral("Label49"),
                 QStringLiteral("   < 100     100-300   300-500   500-700   700-900     >900"));
    intestazione(11, QStringLiteral("Label32"),
                 QStringLiteral("    <100     100-400   401-800   801-1200  1k2-2K      2k-3K      >3000"));
    auto* qrb = etichetta(Frame_qrb, QStringLiteral("Label_qrb"), QStringLiteral("QRB"));
    // In the seventh column of the 1296 row, which has no class label of its own.
    g->addWidget(qrb, 3, 6);
    const int righeGriglia[] = {1, 2, 3, 5, 6, 7, 8, 12};
    int i = 0;
    for (const DatiRiga& d : kRighe) {
        RigaBanda& rb = righe[QString::fromLatin1(d.codice)];
        const QString s = QString::fromLatin1(d.classi);
        for (int c = 0; c < 6; ++c)
            rb.classi[c] = figura(Frame_qrb, QString::fromLatin1(kClassi[c]) + s, s.isEmpty() ? d.elementoClassi : -1);
        if (QLatin1String(d.codice) == QLatin1String("2HB")) rb.classi[6] = figura(Frame_qrb, QStringLiteral("piu1200"), 5);
        if (QLatin1String(d.codice) == QLatin1String("1HB")) rb.classi[6] = figura(Frame_qrb, QStringLiteral("piutremila"));
        const int r = righeGriglia[i++];
        for (int c = 0; c < kNumeroClassi; ++c)
            if (rb.classi[c]) {
                rb.classi[c]->setMinimumWidth(36);
                g->addWidget(rb.classi[c], r, c);
            }
    }
    g->setRowStretch(13, 1);
}

void FinestraStatistica::costruisciGrafico()
{
    // The title is padded with 39 dashes before and 48 after, drawing a rule across the box's top
    // edge.
    Grafico_orario = crea<QGroupBox>(
        this, QStringLiteral("Grafico_orario"),
        QString(39, QLatin1Char('-')) + QStringLiteral("Grafico orario") + QString(48, QLatin1Char('-')));
    Grafico_orario->setAutoFillBackground(true);
    auto* g = new QGridLayout(Grafico_orario);
    g->setContentsMargins(4, 2, 4, 2);
    g->setHorizontalSpacing(3);
    g->setVerticalSpacing(1);
    g->addWidget(new QLabel(QStringLiteral("Ora GMT"), Grafico_orario), 0, 0);
    auto* zero = new QLabel(QStringLiteral("0"), Grafico_orario);
    freccia = crea<QLabel>(Grafico_orario, QStringLiteral("freccia"), QStringLiteral("------------------------------>"));
    freccia->hide();
    Label31 = crea<QLabel>(Grafico_orario, QStringLiteral("Label31"));
    auto* scala = new QHBoxLayout;
    scala->addWidget(zero);
    scala->addWidget(freccia, 1);
    scala->addWidget(Label31);
    g->addLayout(scala, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("QSO"), Grafico_orario), 0, 2);
    g->addWidget(new QLabel(QStringLiteral("QSO/ora"), Grafico_orario), 0, 3);
    const char* const didascalie[] = {"Dalle 17 alle 18", "Dalle 18 alle 19", "Dalle 19 alle 20", "Dalle 20 alle 21",
                                      "Dalle 21 alle 22"};
    const char* const nomiBarre[] = {"Bar17ES", "Bar1718", "Bar1819", "Bar1920", "Bar2021"};
    const char* const nomiConteggi[] = {"qso17ES", "qso1718", "qso1819", "qso1920", "qso2021"};
    const char* const nomiMedie[] = {"media17ES", "media17", "media18", "media19", "media20"};
    // Five hour rows, each with its caption, a bar scaled 0-100, a count box and an average box,
    // in columns 0-3.
    for (int r = 0; r < 5; ++r) {
        auto* ora = casella(Grafico_orario, QStringLiteral("ora_grafico"), QString::fromLatin1(didascalie[r]));
        // Renames the box that crea just named, adding its row index: the five captions share the
        // name "ora_grafico" with indexes 0-4.
        nomina(ora, QStringLiteral("ora_grafico"), r);
        larghezzaPer(ora, ora->text());
        barre[r] = crea<QProgressBar>(Grafico_orario, QString::fromLatin1(nomiBarre[r]));
        barre[r]->setRange(0, 100);
        barre[r]->setValue(0);
        barre[r]->setTextVisible(false);
        barre[r]->setMaximumHeight(14);
        conteggi[r] = casella(Grafico_orario, QString::fromLatin1(nomiConteggi[r]));
        medie[r] = casella(Grafico_orario, QString::fromLatin1(nomiMedie[r]));
        conteggi[r]->setMaximumWidth(50);
        medie[r]->setMaximumWidth(50);
        g->addWidget(ora, r + 1, 0);
        g->addWidget(barre[r], r + 1, 1);
        g->addWidget(conteggi[r], r + 1, 2);
        g->addWidget(medie[r], r + 1, 3);
    }
    auto* basso = new QGridLayout;
    basso->setSpacing(2);
    tot = casella(Grafico_orario, QStringLiteral("tot"));
    parte_cipanti = casella(Grafico_orario, QStringLiteral("parte_cipanti"));
    tot->setMaximumWidth(50);
    parte_cipanti->setMaximumWidth(50);
    Label_freq = crea<QLabel>(Grafico_orario, QStringLiteral("Label_freq"), QStringLiteral("Freq."));
    Label29 = crea<QLabel>(Grafico_orario, QStringLiteral("Label29"), QStringLiteral("Mese : "));
    Option144 = crea<QRadioButton>(Grafico_orario, QStringLiteral("Option144"), QStringLiteral("144"));
    Option432 = crea<QRadioButton>(Grafico_orario, QStringLiteral("Option432"), QStringLiteral("432"));
    Option1k3 = crea<QRadioButton>(Grafico_orario, QStringLiteral("Option1k3"), QStringLiteral("1296"));
    Option23H = crea<QRadioButton>(Grafico_orario, QStringLiteral("Option23H"), QStringLiteral("2k3 e UP"));
    Option50m = crea<QRadioButton>(Grafico_orario, QStringLiteral("Option50m"), QStringLiteral("50 Mhz"));
    elabora = crea<QPushButton>(Grafico_orario, QStringLiteral("elabora"));
    chiudi = crea<QPushButton>(Grafico_orario, QStringLiteral("chiudi"));
    impostaSfondo(elabora, colori::kVerdeChiaro);
    impostaSfondo(chiudi, colori::kRossoChiaro);
    for (QPushButton* b : {elabora, chiudi}) b->setFixedSize(18, 18);
    int c = 0;
    // The five band options take columns 0-4, then elabora goes in column 5 and chiudi in column
    // 6.
    for (QRadioButton* o : {Option144, Option432, Option1k3, Option23H, Option50m}) basso->addWidget(o, 0, c++);
    basso->addWidget(elabora, 0, c++);
    basso->addWidget(chiudi, 0, c);
    basso->addWidget(new QLabel(QStringLiteral("Tot.qso"), Grafico_orario), 1, 0);
    basso->addWidget(tot, 1, 1);
    basso->addWidget(new QLabel(QStringLiteral("Partecipanti"), Grafico_orario), 1, 2, 1, 2);
    basso->addWidget(parte_cipanti, 1, 4);
    basso->addWidget(Label_freq, 2, 0, 1, 2);
    basso->addWidget(Label29, 2, 2, 1, 5);
    g->addLayout(basso, 6, 0, 1, 4);
}

void FinestraStatistica::costruisciGrafica(QWidget* centro)
{
    Frame_grafica = crea<QWidget>(centro, QStringLiteral("Frame_grafica"));
    Frame_grafica->setGeometry(0, 0, px(15255), px(8295));
    Frame_grafica->setAutoFillBackground(true);

    Picture1 = new TelaMappa(Frame_grafica);
    nomina(Picture1, QStringLiteral("Picture1"));
    // A canvas 825 × 529 pixels at (2, 8), leaving the strip to its right for the commands.
    Picture1->setGeometry(px(30), px(120), px(12375), px(7935));
    const struct {
        const char* nome;
        int x, y;
    } campi[] = {{"Label_IO", 8, 24},  {"Label_JO", 200, 24},  {"Label_KO", 744, 32},
                 {"Label_IN", 8, 216}, {"Label_JN", 208, 216}, {"Label_KN", 744, 224},
                 {"Label_IM", 8, 480}, {"Label_JM", 200, 480}, {"Label_KM", 744, 480}};
    for (const auto& c : campi) {
        // The caption is the last two letters of the name: "Label_IO" shows "IO"; the nine labels
        // are stored in etichetteCampi in the order of this table.
        auto* l = crea<QLabel>(Picture1, QString::fromLatin1(c.nome), QString::fromLatin1(c.nome).right(2));
        l->setFont(carattere(18, true, QStringLiteral("Tahoma")));
        impostaColoreTesto(l, colori::kRosso);
        l->adjustSize();
        l->move(c.x, c.y);
        l->hide();
        etichetteCampi.push_back(l);
    }
    nome_call = cliccabile(Picture1, QStringLiteral("nome_call"));
    // Shown text only until the label is given a call; it starts hidden.
    nome_call->setText(QStringLiteral("HB9XYZ"));
    nome_call->setFont(carattere(14, true, QStringLiteral("Verdana")));
    impostaColoreTesto(nome_call, QColor(0, 0, 255));
    nome_call->setAutoFillBackground(true);
    nome_call->setGeometry(199, 448, 109, 25);
    nome_call->hide();
    squares_collegati = cliccabile(Picture1, QStringLiteral("squares_collegati"));
    squares_collegati->setText(QStringLiteral("0"));
    squares_collegati->setFont(carattere(12, true, QStringLiteral("Verdana")));
    impostaColoreTesto(squares_collegati, QColor(128, 0, 0));
    impostaSfondo(squares_collegati, colori::kGiallo);
    squares_collegati->setGeometry(40, 488, 103, 22);
    squares_collegati->hide();

    // The commands of the pane, on the right of the canvas.
    auto* destra = new QWidget(Frame_grafica);
    // x = 825 + 2 + 4 = 831 and width 1017 - 825 - 2 - 6 = 184: the column right of the canvas,
    // nearly the pane's full height.
    destra->setGeometry(px(12375) + px(30) + 4, 2, px(15255) - px(12375) - px(30) - 6, px(8295) - 4);
    auto* v = new QVBoxLayout(destra);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(1);
    v->addWidget(new QLabel(QStringLiteral("mappe singole"), destra));
    auto* mappe = new QGridLayout;
    mappe->setSpacing(0);
    const char* const didascalieMappe[] = {"Map 1", "Map 2", "map 3", "Map 4", "Map 5", "Map 6", "Map 7"};
    // Named Option1 to Option7; k / 3 and k % 3 place them in rows of three, so Map 7 is alone on
    // the third row.
    for (int k = 0; k < 7; ++k) {
        opzioniMappa[k] = crea<QRadioButton>(destra, QStringLiteral("Option%1").arg(k + 1),
                                             QString::fromLatin1(didascalieMappe[k]));
        mappe->addWidget(opzioniMappa[k], k / 3, k % 3);
    }
    // Map 4 starts selected; Form_Load loads the picture of whichever map mappaScelta reports.
    opzioniMappa[3]->setChecked(true);
    v->addLayout(mappe);
    frequenza = crea<QComboBox>(destra, QStringLiteral("frequenza"));
    frequenza->setEditable(true);
    // The same bands, in the same order, as the rows of kRighe.
    frequenza->addItems({"144", "432", "1296", "2320", "5760", "10 G", "24 G", "50"});
    frequenza->setCurrentIndex(0);
    v->addWidget(frequenza);
    auto* spunte = new QGridLayout;
    spunte->setSpacing(0);
    Check_tutti = crea<QCheckBox>(destra, QStringLiteral("Check_tutti"), QStringLiteral("tutti i qso"));
    Check_part = crea<QCheckBox>(destra, QStringLiteral("Check_part"), QStringLiteral("Partecipanti"));
    Check_part->setChecked(true);
    check_squares = crea<QCheckBox>(destra, QStringLiteral("check_squares"), QStringLiteral("Squares"));
    check_Field = crea<QCheckBox>(destra, QStringLiteral("check_Field"), QStringLiteral("Field"));
    Check_line = crea<QCheckBox>(destra, QStringLiteral("Check_line"), QStringLiteral("Solo Punti"));
    Check1 = crea<QCheckBox>(destra, QStringLiteral("Check1"), QStringLiteral("NO reset map"));
    Nome_FLD = crea<QCheckBox>(destra, QStringLiteral("Nome_FLD"), QStringLiteral("Nomi fld"));
    int k = 0;
    for (QCheckBox* c : {Check_tutti, Check_part, check_squares, check_Field, Check_line, Check1, Nome_FLD})
        spunte->addWidget(c, k / 2, k % 2), ++k;
    v->addLayout(spunte);
    // The entrants in the small fixed-pitch font of the map windows' lists: with the map
    // choices in rows of three, the column leaves the list room for a few of them.
    Lista_partecipanti = crea<QListWidget>(destra, QStringLiteral("Lista_partecipanti"));
    QFont piccolo = caratterePassoFisso();
    piccolo.setPointSizeF(7.5);
    Lista_partecipanti->setFont(piccolo);
    // A call and its category: no line is wider than the column.
    Lista_partecipanti->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    altezzaPerRighe(Lista_partecipanti, kRighePartecipanti);
    v->addWidget(Lista_partecipanti, 1);
    auto* pulsanti = new QGridLayout;
    pulsanti->setSpacing(1);
    illustra = crea<QPushButton>(destra, QStringLiteral("illustra"), QStringLiteral("Show"));
    esegui = crea<QPushButton>(destra, QStringLiteral("esegui"), QStringLiteral("no cls map"));
    linee = crea<QPushButton>(destra, QStringLiteral("linee"), QStringLiteral("Field"));
    resetta = crea<QPushButton>(destra, QStringLiteral("resetta"), QStringLiteral("reset"));
    squares_old = crea<QPushButton>(destra, QStringLiteral("squares_old"), QStringLiteral("squares"));
    impostaSfondo(squares_old, QColor(192, 255, 192));
    no_label = crea<QPushButton>(destra, QStringLiteral("no_label"), QStringLiteral("NO label"));
    res_pos_label = crea<QPushButton>(destra, QStringLiteral("res_pos_label"), QStringLiteral("Reset pos"));
    scrivi_label = crea<QPushButton>(destra, QStringLiteral("scrivi_label"), QStringLiteral("scrivi label"));
    k = 0;
    for (QPushButton* b : {illustra, esegui, linee, resetta, squares_old, no_label, res_pos_label, scrivi_label})
        pulsanti->addWidget(b, k / 2, k % 2), ++k;
    v->addLayout(pulsanti);
    HScroll2 = crea<QScrollBar>(destra, QStringLiteral("HScroll2"));
    HScroll2->setOrientation(Qt::Horizontal);
    HScroll2->setRange(0, 800);
    HScroll2->setValue(200);
    // Parented to the pane, not the command column, so that it runs along the canvas's right edge.
    VScroll1 = crea<QScrollBar>(Frame_grafica, QStringLiteral("VScroll1"));
    VScroll1->setOrientation(Qt::Vertical);
    VScroll1->setRange(0, 500);
    VScroll1->setValue(448);
    // x = 825 + 2 - 14: the bar lies over the last 14 pixels of the canvas, and raise keeps it
    // above the canvas, which was created earlier.
    VScroll1->setGeometry(px(12375) + px(30) - 14, px(120), 14, px(7935));
    VScroll1->raise();
    v->addWidget(HScroll2);
    Frame1 = crea<QGroupBox>(destra, QStringLiteral("Frame1"));
    auto* f1 = new QVBoxLayout(Frame1);
    f1->setContentsMargins(2, 2, 2, 2);
    f1->setSpacing(0);
    titolo = crea<QLabel>(Frame1, QStringLiteral("titolo"));
    Grid_field = griglia(Frame1, QStringLiteral("Grid_field"), 13, 2);
    Grid_field->setFont(carattere(7));
    Grid_field->verticalHeader()->setMinimumSectionSize(11);
    // Rows of 11 pixels: the thirteen rows show whole in the room the column leaves the grid.
    Grid_field->verticalHeader()->setDefaultSectionSize(11);
    // 13 × 11 + 4 = 147 pixels: the thirteen rows plus the frame, with no room left for a scroll
    // bar.
    Grid_field->setFixedHeight(13 * 11 + 4);
    Grid_field->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Grid_field->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    f1->addWidget(titolo);
    f1->addWidget(Grid_field);
    v->addWidget(Frame1);
    auto* cattura = new QHBoxLayout;
    cattura->setSpacing(1);
    cattura_statistica2 = crea<QPushButton>(destra, QStringLiteral("cattura_statistica2"), QStringLiteral("cattura"));
    Salva_statistica2 = crea<QPushButton>(destra, QStringLiteral("Salva_statistica2"), QStringLiteral("salva"));
    Stampa_form_statistica2 =
        crea<QPushButton>(destra, QStringLiteral("Stampa_form_statistica2"), QStringLiteral("stampa"));
    for (QPushButton* b : {cattura_statistica2, Salva_statistica2, Stampa_form_statistica2}) cattura->addWidget(b);
    v->addLayout(cattura);
    testo = crea<QPushButton>(destra, QStringLiteral("testo"), QStringLiteral("ESCI"));
    v->addWidget(testo);
}

// Three builders: voce adds an entry to a menu, menu adds a drop-down and names its title action,
// and comando puts a bare action straight on the menu bar. The title actions are kept in Modo,
// ModoTesto and modografica so that the mode switches can enable or disable whole menus.
void FinestraStatistica::costruisciMenu()
{
    QMenuBar* barra = menuBar();
    const auto voce = [](QMenu* m, const char* nome, const char* testo, int indice = -1) {
        QAction* a = m->addAction(QString::fromUtf8(testo));
        nomina(a, QLatin1String(nome), indice);
        return a;
    };
    const auto menu = [&](const char* nome, const char* testo) {
        QMenu* m = barra->addMenu(QString::fromUtf8(testo));
        nomina(m->menuAction(), QLatin1String(nome));
        return m;
    };
    const auto comando = [&](const char* nome, const char* testo) {
        QAction* a = barra->addAction(QString::fromUtf8(testo));
        nomina(a, QLatin1String(nome));
        return a;
    };
    QMenu* modo = menu("Modo", "&Modo");
    Modo = modo->menuAction();
    modalita_testo = voce(modo, "modalita_testo", "Testo");
    Modalita_grafica = voce(modo, "Modalita_grafica", "Grafica");
    Modalita_grafica->setEnabled(false);
    QMenu* mt = menu("ModoTesto", "&Testo");
    ModoTesto = mt->menuAction();
    calcola = voce(mt, "calcola", "Calcola");
    QMenu* mg = menu("modografica", "&Grafica");
    modografica = mg->menuAction();
    esegui2 = voce(mg, "esegui2", "Esegui", 2);
    linee2 = voce(mg, "linee2", "Field");
    Reset = voce(mg, "Reset", "Reset");
    // The text pane shows first, so the graphics menu starts disabled; mappa_Click enables it.
    modografica->setEnabled(false);
    Assenti = comando("Assenti", "&Assenti");
    Grafici = comando("Grafici", "&Grafici qso");
    esci = comando("esci", "&esci");
}

void FinestraStatistica::collega()
{
    connect(calcola_qso, &QPushButton::clicked, this, &FinestraStatistica::calcola_qso_Click);
    connect(calcola, &QAction::triggered, this, &FinestraStatistica::calcola_Click);
    connect(banda_qso, &QComboBox::editTextChanged, this, &FinestraStatistica::banda_qso_Change);
    // Both a typed band and a picked one reach the same slot.
    connect(banda_qso, &QComboBox::currentIndexChanged, this, &FinestraStatistica::banda_qso_Change);
    connect(vai_al_dx, &QPushButton::clicked, this, &FinestraStatistica::vai_al_dx_Click);
    connect(vai_al_dx2, &QPushButton::clicked, this, &FinestraStatistica::vai_al_dx2_Click);
    connect(Assenti, &QAction::triggered, this, &FinestraStatistica::Assenti_Click);
    connect(modalita_testo, &QAction::triggered, this, &FinestraStatistica::modalita_testo_Click);
    connect(testo, &QPushButton::clicked, this, &FinestraStatistica::testo_Click);
    connect(mappa, &QPushButton::clicked, this, &FinestraStatistica::mappa_Click);
    connect(Usci, &QPushButton::clicked, this, &FinestraStatistica::usci_Click);
    connect(esci, &QAction::triggered, this, &FinestraStatistica::esci_Click);
    connect(trova, &QPushButton::clicked, this, &FinestraStatistica::trova_Click);
    connect(Grafici, &QAction::triggered, this, &FinestraStatistica::Grafici_Click);
    connect(elabora, &QPushButton::clicked, this, &FinestraStatistica::elabora_Click);
    connect(chiudi, &QPushButton::clicked, this, &FinestraStatistica::Chiudi_Click);
    connect(cattura_statistica, &QPushButton::clicked, this, &FinestraStatistica::cattura_statistica_Click);
    connect(cattura_statistica2, &QPushButton::clicked, this, &FinestraStatistica::cattura_statistica2_Click);
    connect(salva_statistica, &QPushButton::clicked, this, &FinestraStatistica::salva_statistica_Click);
    connect(Salva_statistica2, &QPushButton::clicked, this, &FinestraStatistica::Salva_statistica2_Click);
    connect(stampa_statistica, &QPushButton::clicked, this, &FinestraStatistica::stampa_statistica_Click);
    connect(Stampa_form_statistica2, &QPushButton::clicked, this, &FinestraStatistica::Stampa_form_statistica2_Click);
    collegaClickLista(Lista_sqr_fld_loc, [this](const QModelIndex&) { Lista_sqr_fld_loc_Click(); });
    // The map pane.
    for (int k = 0; k < 7; ++k)
        connect(opzioniMappa[k], &QRadioButton::clicked, this, [this, k] { Option_Click(k + 1); });
    connect(linee, &QPushButton::clicked, this, &FinestraStatistica::linee_Click);
    connect(linee2, &QAction::triggered, this, &FinestraStatistica::linee2_Click);
    connect(no_label, &QPushButton::clicked, this, &FinestraStatistica::no_label_Click);
    connect(nome_call, &EtichettaCliccabile::clicked, this, &FinestraStatistica::nome_call_Click);
    connect(squares_collegati, &EtichettaCliccabile::clicked, this, &FinestraStatistica::squares_collegati_Click);
    connect(resetta, &QPushButton::clicked, this, &FinestraStatistica::resetta_Click);
    connect(Reset, &QAction::triggered, this, &FinestraStatistica::Reset_Click);
    connect(esegui, &QPushButton::clicked, this, &FinestraStatistica::esegui_Click);
    connect(esegui2, &QAction::triggered, this, &FinestraStatistica::esegui2_Click);
    connect(illustra, &QPushButton::clicked, this, &FinestraStatistica::illustra_Click);
    connect(squares_old, &QPushButton::clicked, this, &FinestraStatistica::squares_old_Click);
    collegaClickLista(Lista_partecipanti, [this](const QModelIndex&) { Lista_partecipanti_Click(); });
    connect(HScroll2, &QScrollBar::valueChanged, this, &FinestraStatistica::HScroll2_Change);
    connect(VScroll1, &QScrollBar::valueChanged, this, &FinestraStatistica::VScroll1_Change);
    connect(res_pos_label, &QPushButton::clicked, this, &FinestraStatistica::res_pos_label_Click);
    connect(scrivi_label, &QPushButton::clicked, this, &FinestraStatistica::scrivi_label_Click);
    // Each band's DX label and caption report the band code they were built for, copied into the
    // lambda.
    for (auto it = righe.cbegin(); it != righe.cend(); ++it) {
        const QString codice = it.key();
        const RigaBanda& rb = it.value();
        connect(rb.dx, &EtichettaCliccabile::clicked, this, [this, codice] { dx_Click(codice); });
        connect(rb.didascalia, &EtichettaCliccabile::clicked, this, [this, codice] { etichettaBanda_Click(codice); });
        for (auto [l, tipo] : {std::pair{rb.field, TipoOnAir::Field}, std::pair{rb.sqr, TipoOnAir::Squares},
                               std::pair{rb.loc, TipoOnAir::Locatori}})
            if (trovaElencoOnAir(codice, tipo))
                connect(l, &EtichettaCliccabile::clicked, this, [this, codice, tipo = tipo] { onair_Click(codice, tipo); });
    }
}

void FinestraStatistica::Form_Load()
{
    // Writes into the item that griglia created, so it depends on every cell already having one;
    // the button colour marks the cell as a heading.
    const auto intestazione = [&](QTableWidget* g, int r, int c, const QString& testo,
                                  Qt::Alignment a = Qt::AlignCenter) {
        QTableWidgetItem* it = g->item(r, c);
        it->setText(testo);
        it->setTextAlignment(a);
        it->setBackground(palette().button());
    };
    // Ten headings for the ten columns; column 8 is headed with blanks.
    const QStringList colonne = {"ON AIR", "144", "432", "1296", "2320", "5,7G", "10 G", "24 G", "   ", "50 M"};
    for (QTableWidget* g : {Grid_svizzera, Grid_estero})
        for (int c = 0; c < colonne.size(); ++c) intestazione(g, 0, c, colonne[c]);
    for (int r = 1; r <= 9; ++r) intestazione(Grid_svizzera, r, 0, QStringLiteral("HB%1").arg(r));
    intestazione(Grid_svizzera, 10, 0, QStringLiteral("Totale"));
    const QStringList paesi = {"EA",  "F",  "ITA", "DL", "OE", "SP", "OK", "OM", "HG", "S 5", "9 A", "T 9",
                               "Z 3", "YU", "LX",  "PA", "ON", "YO", "LZ", "SV", "UT", "G",   "UA",  "LY",
                               "YL",  "ER", "SM",  "EU", "OZ", "E7", "T7", "ZA", "3A", "HB0", "GM",  "CT",
                               "EI",  "ES", "LA",  "OH", "GW", "EA8", "9H", "TA", "5B", "ZB", "GI", "EA9"};
    // The 48 countries fill rows 6 to 53.
    for (int i = 0; i < paesi.size(); ++i) intestazione(Grid_estero, 6 + i, 0, paesi[i]);
    intestazione(Grid_estero, 55, 0, QStringLiteral("altri"));
    const QStringList totali = {"Tot. Estero", "Tot. HB", "Totali", "Portatili"};
    for (int i = 0; i < totali.size(); ++i)
        intestazione(Grid_estero, 1 + i, 0, totali[i], Qt::AlignLeft | Qt::AlignVCenter);
    // Rows with no text, coloured like headings to separate the blocks.
    for (int r : {5, 54, 56, 57}) Grid_estero->item(r, 0)->setBackground(palette().button());
    setWindowTitle(QStringLiteral("Statistica contest ") + prg_.mese.titolo_contest + QStringLiteral("   ") +
                   prg_.mese.mese_contest);
    Grid_svizzera->setColumnWidth(0, 52);
    // Nine band columns of 43 pixels.
    for (int c = 1; c <= 9; ++c) Grid_svizzera->setColumnWidth(c, px(650));
    // Rows of 22 pixels: the ten rows under the heading show whole in the frame, with no scroll bar.
    for (int r = 1; r <= 10; ++r) Grid_svizzera->setRowHeight(r, px(330));
    Grid_estero->setColumnWidth(0, 70);
    const int larghezze[] = {0, 650, 650, 650, 650, 700, 700, 700, 750, 700};
    // Index 0 is not used; the widths are px(650) = 43, px(700) = 46 and px(750) = 50 pixels.
    for (int c = 1; c <= 9; ++c) Grid_estero->setColumnWidth(c, px(larghezze[c]));
    const QStringList& campi = campiGriglia();
    // One field name per row of column 0, each row kept 11 pixels high.
    for (int r = 0; r < campi.size(); ++r) {
        Grid_field->item(r, 0)->setText(campi[r]);
        Grid_field->item(r, 0)->setTextAlignment(Qt::AlignCenter);
        Grid_field->setRowHeight(r, 11);
    }
    // Both columns are px(600) = 40 pixels wide.
    Grid_field->setColumnWidth(0, px(600));
    Grid_field->setColumnWidth(1, px(600));
    // The picture of the option selected, Map 4, so that what is drawn lands on its own map.
    Picture1->impostaImmagine(immagineCartina(cartinaMappa(mappaScelta())));
    // nome_call is built hidden, and this starts its visibility counter at 0.
    nome_call_visibile = 0;
}

// ---- navigation ---------------------------------------------------------------------------

void FinestraStatistica::banda_qso_Change()
{
    // Only enables the button; it stays hidden until a band statistics run shows it.
    trova->setEnabled(true);
}

// The "Testo > Calcola" menu entry and the "Calcola" button run the same code.
void FinestraStatistica::calcola_Click()
{
    calcola_qso_Click();
}

// Refuses with `messaggio` while prg_.mese.statistica_fatta is 0; otherwise it loads the named
// window, shows it, titles it with the caption followed by the contest title, and hides both this
// window and the main window, if there is one.
void FinestraStatistica::apriMappaDx(const QString& nome, const QString& didascalia, const QString& messaggio)
{
    if (prg_.mese.statistica_fatta == 0) {
        ctx_.ui.msgBox(messaggio);
        return;
    }
    QWidget* w = ctx_.finestre.carica(nome);
    mostraFinestra(w);
    w->setWindowTitle(didascalia + prg_.mese.titolo_contest);
    hide();
    if (ctx_.principale) ctx_.principale->hide();
}

void FinestraStatistica::vai_al_dx_Click()
{
    apriMappaDx(QStringLiteral("VELK_11_mappa_dx1"), QStringLiteral("R I V U R - VELK  mappe di Statistiche DX  -     contest "),
                QStringLiteral(" Devi eseguire la statistica prima di 'DX'"));
}

void FinestraStatistica::vai_al_dx2_Click()
{
    apriMappaDx(QStringLiteral("VELK_12_mappa_dx2"), QStringLiteral("R I V U R - VELK  mappe di modulo DX 2  -     contest "),
                QStringLiteral(" Devi eseguire la statistica prima di 'DX2'"));
}

void FinestraStatistica::Assenti_Click()
{
    // Hidden before the absentees window appears; that window's menu "Esci" is the way back here.
    hide();
    mostraFinestra(ctx_.finestre.carica(QStringLiteral("VELK_10_assenti")));
}

// Shows the text pane and gives the menu bar's "Testo" menu its turn; mappa_Click does the
// reverse.
void FinestraStatistica::modalita_testo_Click()
{
    Frame_grafica->hide();
    Frame_testo->show();
    modografica->setEnabled(false);
    ModoTesto->setEnabled(true);
}

void FinestraStatistica::testo_Click()
{
    // The map pane's "ESCI" button goes back to the text pane; it does not leave the window.
    modalita_testo_Click();
}

void FinestraStatistica::mappa_Click()
{
    // The chart floats above both panes, so it is closed too when the map pane comes up.
    Grafico_orario->hide();
    Frame_testo->hide();
    Frame_grafica->show();
    modografica->setEnabled(true);
    ModoTesto->setEnabled(false);
    Picture1->impostaAutoSize(false);
    // Clears the canvas before the selected map's picture is set again.
    Picture1->Cls();
    // The selected map's picture: a drawing uses the selected map's places.
    Picture1->impostaImmagine(immagineCartina(cartinaMappa(mappaScelta())));
    Picture1->impostaAutoSize(false);
}

void FinestraStatistica::usci_Click()
{
    // Set before the files are deleted, so it stays at 1 even when the deletion fails and the
    // window stays open.
    prg_.mese.statistica_fatta = 1;
    // Only the ".mes" files directly in the contest folder; a file that cannot go keeps the
    // window open, so that the user can try again.
    QStringList nonCancellati;
    cancellaFileDaModello(prg_.percorsi.cartella_trofeo, QStringLiteral("*.mes"), &nonCancellati);
    if (!nonCancellati.isEmpty()) {
        // Names only the first file that could not be deleted, joined to the contest folder path.
        ctx_.ui.msgBox(conFile(QStringLiteral(" errore imprevisto numero: %1 nella linea : 4     Contatta il fornitore del software")
                                   .arg(err::permesso_negato),
                               unisci(prg_.percorsi.cartella_trofeo, nonCancellati.front())));
        return;
    }
    hide();
    // Unloaded under kNomeFinestra, after which tornaAlMenu returns to the menu.
    ctx_.finestre.scarica(kNomeFinestra);
    ctx_.tornaAlMenu();
}

void FinestraStatistica::esci_Click()
{
    usci_Click();
}

void FinestraStatistica::closeEvent(QCloseEvent* e)
{
    // Qt is told not to close the window; usci_Click hides and unloads it itself, or keeps it open
    // when a file could not be deleted.
    e->ignore();
    usci_Click();
}

}  // namespace velk
