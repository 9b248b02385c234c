/*
 * Computes the monthly bonuses of each station in a loaded category ranking and writes them into
 * that ranking before a sorted save. Choosing an option in Frame2 loads the category's ranking
 * file into listacall. Selecting a row reads the station's QSOs from the category's sum file and,
 * when Check_errore is ticked, its corrected calls from its error report. calcolaBonus turns these
 * into squares, cantons, pairs and countries, which Frame1 shows, and the ranking file is
 * rewritten at once with the row's new text. These rewrites share one pending bonus_ operation:
 * the sorted save concludes it, while a failed write, a new category or leaving without saving
 * annuls it. The QSO and error files are read once per load and kept in maps keyed by call.
 */
#include "scoring/finestra_bonus.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <cmath>

#include "contest/lista_errori.h"
#include "contest/nomi_file.h"
#include "contest/riga_classifica.h"
#include "contest/righe_librerie.h"
#include "contest/vb.h"
#include "platform/click_lista.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/nomi.h"
#include "platform/paths.h"
#include "platform/scorrimento_lista.h"
#include "programma/contesto.h"
#include "programma/costruzione.h"
#include "programma/menu_flusso.h"
#include "scoring/classifica_bonus.h"
#include "scoring/paesi.h"

namespace velk {

namespace {

// Used both as the window's object name and as the key that unloads it from ctx_.finestre on exit.
const QString kNomeFinestra = QStringLiteral("VELK_08_Moltiplicatori");
const QString kCorniceClassifica = QStringLiteral("Classifica generale con bonus");
// Prefix of every title the window sets: at its load, while a ranking loads and once the load has
// ended.
const QString kBanner = QStringLiteral("R I V U R  VELK ");
const QChar CR = QLatin1Char('\r');
// Grouped thousands pattern for points. Where a zero must still read "0", migliaiaOZero writes it
// out directly instead of passing it through this pattern.
const QString kMigliaia = QStringLiteral("#,###");
// The scratch list of a station's squares, in the program folder.
const QString kFileSquaresTemp = QStringLiteral(" squares temp.txt");
// An index beyond a table, or a record that cannot be split: what the original reported.
constexpr int kErroreArgomento = 5;
// The steps named by the unexpected-error messages of the rewrite and of the save.
constexpr int kPassoRiscrittura = 100;
constexpr int kPassoScritturaOrdinata = 120;

// Fixed-pitch font, so that the fixed-column lines of the ranking and of the control lists stay
// aligned. The TypeWriter hint picks another monospaced family when this one is absent.
QFont aPassoFisso(bool grassetto = false)
{
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::TypeWriter);
    f.setBold(grassetto);
    return f;
}

// Every list of the window is monospaced, because its lines are cut and read by column.
QListWidget* lista(QWidget* genitore, const QString& nome)
{
    auto* l = crea<QListWidget>(genitore, nome);
    l->setFont(aPassoFisso());
    return l;
}

// A box whose first text is a caption the computation then replaces.
QLineEdit* casella(QWidget* genitore, const QString& nome, const QString& testo = {})
{
    auto* e = crea<QLineEdit>(genitore, nome, testo);
    e->setReadOnly(true);
    return e;
}

// A caption-like box: read-only like casella and frameless, so it reads as a heading beside its
// value.
QLineEdit* intestazione(QWidget* genitore, const QString& nome, const QString& testo)
{
    auto* e = casella(genitore, nome, testo);
    e->setFrame(false);
    return e;
}

// Worked: 0 gives "0", while 2500 passes through kMigliaia and comes out with its thousands
// grouped.
QString migliaiaOZero(long long v)
{
    return v == 0 ? QStringLiteral("0") : Format(double(v), kMigliaia);
}

QColor coloreOpzione(int indice)
{
    // 1 HB to 4 HB, the microwave HB bands, the four EC bands, the microwave EC bands.
    static const QColor colori[] = {{192, 255, 192}, {255, 255, 192}, {255, 224, 192}, {255, 192, 192}};
    // Worked: indices 0 to 3 take their own colours, 4 to 8 white, 9 to 12 orange (255,192,128),
    // and 13 onward light grey. For example, index 10 is orange.
    if (indice < 4) return colori[indice];
    if (indice < 9) return colori::kBianco;
    if (indice < 13) return {255, 192, 128};
    return colori::kGrigioChiaro;
}

}  // namespace

// Builds the whole window in one pass: the bonus area, the category choice overlaid on it, the
// ranking and the commands. It then connects every command and ends with Form_Load. prg_ refers to
// ctx.prg for the window's lifetime.
FinestraBonus::FinestraBonus(Contesto& ctx) : QMainWindow(nullptr), ctx_(ctx), prg_(ctx.prg)
{
    nomina(this, kNomeFinestra);
    auto* centro = new QWidget(this);
    setCentralWidget(centro);
    auto* v = new QVBoxLayout(centro);

    // The bonus area: options, the station's squares, countries and bonuses, its totals.
    Frame1 = crea<QGroupBox>(centro, QStringLiteral("Frame1"));
    // Frame2 shares Frame1's place and covers it while it is open.
    auto* alto = new QGridLayout;
    // Frame1 takes cell (0,0) of `alto`, and Frame2 is later added to that same cell. Because
    // Frame2 is auto-filled and starts hidden, showing it paints it over the bonus area.
    alto->addWidget(Frame1, 0, 0);
    v->addLayout(alto);
    auto* g = new QGridLayout(Frame1);
    Label5 = crea<QLabel>(
        Frame1, QStringLiteral("Label5"),
        QStringLiteral("1) Carica classifica              2) Clicca sul primo call e scendi con freccia giu "
                       "per effettuare i calcoli                3) clicca su salva la nuova classifica        "
                       "4) uscita o nuova classifica"));
    Label5->setWordWrap(true);
    g->addWidget(Label5, 0, 0, 1, 4);

    Check_errore =
        crea<QCheckBox>(Frame1, QStringLiteral("Check_errore"),
                        QStringLiteral("Elimina dai conteggi i qso considerati e contenuti nella lista errori"));
    Check_errore->setToolTip(
        QStringLiteral("Questa opzione elimina dai conteggi i qso considerati errori di qualsiasi tipo."));
    Check_errore->setChecked(true);
    // Each bonus box is made bold and ticked, so all three bonuses count from the start.
    // caricaClassifica ticks them again on every load.
    const auto grassetto = [](QCheckBox* c) {
        QFont f = c->font();
        f.setBold(true);
        c->setFont(f);
        c->setChecked(true);
        return c;
    };
    Check_Sqr_b250 =
        grassetto(crea<QCheckBox>(Frame1, QStringLiteral("Check_Sqr_b250"), QStringLiteral("Bonus SQR 250 punti")));
    Check_Sqr_b500 =
        grassetto(crea<QCheckBox>(Frame1, QStringLiteral("Check_Sqr_b500"), QStringLiteral("Bonus Canton 250 p.")));
    Check_Sqr_b1000 =
        grassetto(crea<QCheckBox>(Frame1, QStringLiteral("Check_Sqr_b1000"), QStringLiteral("Sqr  bonus 1000 punti")));
    // The three bonuses on a line of their own, under the errors' option: the area stays
    // narrow enough for the station's control lists beside it.
    auto* opzioniConteggio = new QVBoxLayout;
    auto* bonus = new QHBoxLayout;
    for (QCheckBox* b : {Check_Sqr_b250, Check_Sqr_b500, Check_Sqr_b1000}) bonus->addWidget(b);
    bonus->addStretch();
    opzioniConteggio->addWidget(Check_errore);
    opzioniConteggio->addLayout(bonus);
    g->addLayout(opzioniConteggio, 1, 0, 1, 4);

    check_squares = crea<QPushButton>(Frame1, QStringLiteral("check_squares"), QStringLiteral("Squares totali validi"));
    check_squares->setFlat(true);
    squares = casella(Frame1, QStringLiteral("squares"), QStringLiteral("0"));
    Lista_squares = casellaACapo(Frame1, QStringLiteral("Lista_squares"), QStringLiteral("Lista Squares totali"));
    Check_esteri = crea<QLabel>(Frame1, QStringLiteral("Check_esteri"), QStringLiteral("Squares solo esteri"));
    Sqr_est = casella(Frame1, QStringLiteral("Sqr_est"), QStringLiteral("0"));
    lista_sqr_est = casellaACapo(Frame1, QStringLiteral("lista_sqr_est"), QStringLiteral("Lista Squares esteri"));
    auto* Label6 = crea<QLabel>(Frame1, QStringLiteral("Label6"), QStringLiteral("SQR error (solo se unici)"));
    squares_errore = casella(Frame1, QStringLiteral("squares_errore"), QStringLiteral("0"));
    errore_sqr = casellaACapo(Frame1, QStringLiteral("errore_sqr"),
                         QStringLiteral("Lista Squares presenti nel report degli errori solo se unici. (solo ITA)"));
    errore_sqr->setToolTip(
        QStringLiteral("I bonus per squares presenti in questa lista non sono presi in considerazione "
                       "nei conteggi totali se lo squares è unico ."));
    auto* Label9 =
        crea<QLabel>(Frame1, QStringLiteral("Label9"),
                     QStringLiteral("Se uno squares è collegato 2 volte e uno dei due è errore,  lo squares non "
                                    "è visualizzato perchè quello valido annulla quello errato."));
    Label9->setWordWrap(true);
    g->addWidget(check_squares, 2, 0);
    g->addWidget(squares, 2, 1);
    g->addWidget(Lista_squares, 2, 2, 1, 2);
    g->addWidget(Check_esteri, 3, 0);
    g->addWidget(Sqr_est, 3, 1);
    g->addWidget(lista_sqr_est, 3, 2, 1, 2);
    g->addWidget(Label6, 4, 0);
    g->addWidget(squares_errore, 4, 1);
    g->addWidget(errore_sqr, 4, 2, 1, 2);
    g->addWidget(Label9, 5, 0, 1, 4);

    // One row per bonus: heading, count, list, points; then the points summed.
    Text9 = intestazione(Frame1, QStringLiteral("Text9"), QStringLiteral("Bonus da 250 SQR"));
    Sqr_b250 = casella(Frame1, QStringLiteral("Sqr_b250"), QStringLiteral("0"));
    Lista_sqr_bonus250 = casellaACapo(Frame1, QStringLiteral("Lista_sqr_bonus250"),
                                 QStringLiteral("Lista bonus da 250 punti per il primo squares."));
    punti_bonus250 = casella(Frame1, QStringLiteral("punti_bonus250"), QStringLiteral("0"));
    Text10 = intestazione(Frame1, QStringLiteral("Text10"), QStringLiteral("Bonus da 250 Kanton"));
    Sqr_b500 = casella(Frame1, QStringLiteral("Sqr_b500"), QStringLiteral("0"));
    Lista_sqr_bonus500 = casellaACapo(Frame1, QStringLiteral("Lista_sqr_bonus500"),
                                 QStringLiteral("Lista bonus da 250 punti per il primo Kanton"));
    punti_bonus500 = casella(Frame1, QStringLiteral("punti_bonus500"), QStringLiteral("0"));
    Text11 = intestazione(Frame1, QStringLiteral("Text11"), QStringLiteral("Punti Bonus da 1000"));
    Sqr_b1000 = casella(Frame1, QStringLiteral("Sqr_b1000"), QStringLiteral("0"));
    Lista_Sqr_bonus1000 =
        casellaACapo(Frame1, QStringLiteral("Lista_Sqr_bonus1000"), QStringLiteral("Lista Squares bonus 1000 punti."));
    punti_bonus1000 = casella(Frame1, QStringLiteral("punti_bonus1000"), QStringLiteral("0"));
    // Row r of this table goes to grid row 6+r, in columns 0 to 3. For example, the Kanton row
    // lands on grid row 7.
    QWidget* righe[3][4] = {{Text9, Sqr_b250, Lista_sqr_bonus250, punti_bonus250},
                            {Text10, Sqr_b500, Lista_sqr_bonus500, punti_bonus500},
                            {Text11, Sqr_b1000, Lista_Sqr_bonus1000, punti_bonus1000}};
    for (int r = 0; r < 3; ++r) {
        g->addWidget(righe[r][0], 6 + r, 0);
        g->addWidget(righe[r][1], 6 + r, 1);
        g->addWidget(righe[r][2], 6 + r, 2);
        g->addWidget(righe[r][3], 6 + r, 3);
    }
    Text12 = intestazione(Frame1, QStringLiteral("Text12"), QStringLiteral("Country"));
    country = casella(Frame1, QStringLiteral("country"), QStringLiteral("0"));
    List_country = casellaACapo(Frame1, QStringLiteral("List_country"), QStringLiteral("Lista Country"));
    pref_scon = casellaACapo(Frame1, QStringLiteral("pref_scon"), QStringLiteral("prefix sconosciuto"));
    impostaSfondo(pref_scon, colori::kGiallo);
    g->addWidget(Text12, 9, 0);
    g->addWidget(country, 9, 1);
    g->addWidget(List_country, 9, 2, 1, 2);
    g->addWidget(pref_scon, 10, 0, 1, 4);

    // The totals: valid points + the three bonuses = month total.
    Text8 = intestazione(Frame1, QStringLiteral("Text8"), QStringLiteral("Qrb Valido"));
    qrb_valido = casella(Frame1, QStringLiteral("qrb_valido"));
    b_250 = casella(Frame1, QStringLiteral("b_250"));
    b_500 = casella(Frame1, QStringLiteral("b_500"));
    b_1000 = casella(Frame1, QStringLiteral("b_1000"));
    extra_totale = casella(Frame1, QStringLiteral("extra_totale"));
    auto* totali = new QGridLayout;
    // Layout of the sum: "+" signs in columns 1, 3 and 5, each bonus caption and value in columns
    // 2, 4 and 6, "=" in column 7 and the total in column 8. For example, i=1 puts its "+" in
    // column 3 and b_500 in column 4.
    const char* titoli[] = {"Punti bonus", "Punti bonus", "Punti bonus"};
    QLabel* piu[3] = {crea<QLabel>(Frame1, QStringLiteral("Label4"), QStringLiteral("+")),
                      crea<QLabel>(Frame1, QStringLiteral("Label7"), QStringLiteral("+")),
                      crea<QLabel>(Frame1, QStringLiteral("Label10"), QStringLiteral("+"))};
    const QString nomiTitoli[] = {QStringLiteral("Label2"), QStringLiteral("Label3"), QStringLiteral("Label12")};
    QLineEdit* punti[3] = {b_250, b_500, b_1000};
    totali->addWidget(Text8, 0, 0);
    totali->addWidget(qrb_valido, 1, 0);
    for (int i = 0; i < 3; ++i) {
        totali->addWidget(piu[i], 1, 1 + 2 * i);
        totali->addWidget(crea<QLabel>(Frame1, nomiTitoli[i], QLatin1String(titoli[i])), 0, 2 + 2 * i);
        totali->addWidget(punti[i], 1, 2 + 2 * i);
    }
    totali->addWidget(crea<QLabel>(Frame1, QStringLiteral("Label11"), QStringLiteral("=")), 1, 7);
    totali->addWidget(crea<QLabel>(Frame1, QStringLiteral("Label13"), QStringLiteral("TOT bonus")), 0, 8);
    totali->addWidget(extra_totale, 1, 8);
    TOT_MOLT = casella(Frame1, QStringLiteral("TOT_MOLT"), QStringLiteral("0"));
    Totale_Pbonus = casella(Frame1, QStringLiteral("Totale_Pbonus"), QStringLiteral("0"));
    totali->addWidget(crea<QLabel>(Frame1, QStringLiteral("Label1"), QStringLiteral("Totale n°bonus")), 2, 0);
    totali->addWidget(TOT_MOLT, 2, 1, 1, 2);
    totali->addWidget(Totale_Pbonus, 2, 3, 1, 2);
    g->addLayout(totali, 11, 0, 1, 4);

    // The control lines of the station's QSOs, at the right edge.
    List1 = lista(Frame1, QStringLiteral("List1"));
    List2 = lista(Frame1, QStringLiteral("List2"));
    List3 = lista(Frame1, QStringLiteral("List3"));
    // Each as wide as its lines: the square, the call, its flags.
    for (QListWidget* l : {List1, List2, List3}) larghezzaSecondoVoci(l, QStringLiteral("JN36LT HB9ABC/P-1-no-10- 1"));
    g->addWidget(List1, 0, 4, 12, 1);
    g->addWidget(List2, 0, 5, 12, 1);
    g->addWidget(List3, 0, 6, 12, 1);
    // The lists of squares and bonuses take the spare width, over as many lines as they need.
    g->setColumnStretch(2, 1);

    // The category choice, opened over the bonus area.
    Frame2 = crea<QGroupBox>(centro, QStringLiteral("Frame2"), QStringLiteral("Load category"));
    auto* scelta = new QGridLayout(Frame2);
    const auto& tabella = opzioniBonus();
    // One radio per entry of opzioniBonus, filled column by column in groups of nine rows. For
    // example, entry 10 sits at row 1, column 1. The captured index is the entry's position in the
    // table, which Option_Click checks again.
    for (int i = 0; i < int(tabella.size()); ++i) {
        auto* o = crea<QRadioButton>(Frame2, tabella[i].nome, tabella[i].didascalia);
        impostaSfondo(o, coloreOpzione(i));
        o->setAutoFillBackground(true);
        opzioni.push_back(o);
        scelta->addWidget(o, i % 9, i / 9);
        connect(o, &QRadioButton::clicked, this, [this, i] { Option_Click(i); });
    }
    exit_frame_caricacla = crea<QPushButton>(Frame2, QStringLiteral("exit_frame_caricacla"), QStringLiteral("exit"));
    scelta->addWidget(exit_frame_caricacla, 9, 0, 1, 2);
    Frame2->setAutoFillBackground(true);
    // Stays hidden until Carica_classold opens it. A successful load or the exit button hides it
    // again.
    Frame2->hide();
    alto->addWidget(Frame2, 0, 0);

    // The ranking.
    Frame_Classifica_gene_banda = crea<QGroupBox>(centro, QStringLiteral("Frame_Classifica_gene_banda"),
                                                  kCorniceClassifica);
    QFont fc = Frame_Classifica_gene_banda->font();
    fc.setBold(true);
    fc.setPointSize(12);
    Frame_Classifica_gene_banda->setFont(fc);
    v->addWidget(Frame_Classifica_gene_banda, 1);
    auto* c = new QGridLayout(Frame_Classifica_gene_banda);
    Label8 =
        crea<QLabel>(Frame_Classifica_gene_banda, QStringLiteral("Label8"), QStringLiteral("posizione in classifica"));
    posiz_ione = casella(Frame_Classifica_gene_banda, QStringLiteral("posiz_ione"));
    nome_call = casella(Frame_Classifica_gene_banda, QStringLiteral("nome_call"));
    Text3 = intestazione(Frame_Classifica_gene_banda, QStringLiteral("Text3"), QStringLiteral("Partecipanti "));
    Text1 = casella(Frame_Classifica_gene_banda, QStringLiteral("Text1"), QStringLiteral("0"));
    sigla_call = crea<QLineEdit>(Frame_Classifica_gene_banda, QStringLiteral("sigla_call"));
    vai_a_un_call = crea<QPushButton>(Frame_Classifica_gene_banda, QStringLiteral("vai_a_un_call"),
                                      QStringLiteral("Vai a un call in class.  -->"));
    // Only the frame's caption is large and bold.
    QFont normale = font();
    normale.setBold(false);
    // Copies the window's own point size, so the controls of the ranking frame keep the normal
    // size even though the frame's font was enlarged.
    normale.setPointSize(font().pointSize());
    for (QWidget* w :
         std::initializer_list<QWidget*>{Label8, posiz_ione, nome_call, Text3, Text1, vai_a_un_call, sigla_call})
        w->setFont(normale);
    evidenzia = crea<QLabel>(Frame_Classifica_gene_banda, QStringLiteral("evidenzia"));
    evidenzia->setFont(aPassoFisso(true));
    listacall = lista(Frame_Classifica_gene_banda, QStringLiteral("listacall"));
    // The ranking's lines in the window's own size, not the frame caption's: as wide as
    // they are, beside the station's details.
    QFont passo = aPassoFisso();
    passo.setPointSizeF(normale.pointSizeF());
    listacall->setFont(passo);
    passo.setBold(true);
    evidenzia->setFont(passo);
    // The ranking list is made as wide as the ranking's heading line.
    larghezzaSecondoVoci(listacall, intestazioneCla());
    c->addWidget(Label8, 0, 0);
    c->addWidget(posiz_ione, 0, 1);
    c->addWidget(nome_call, 0, 2);
    c->addWidget(Text3, 0, 3);
    c->addWidget(Text1, 0, 4);
    c->addWidget(vai_a_un_call, 0, 5);
    c->addWidget(sigla_call, 0, 6);
    c->addWidget(evidenzia, 1, 0, 1, 7);
    c->addWidget(listacall, 2, 0, 1, 7);
    // Kept from the original layout, with no use.
    for (QWidget* w :
         std::initializer_list<QWidget*>{crea<QListWidget>(Frame_Classifica_gene_banda, QStringLiteral("List_errori")),
                                         crea<QLabel>(Frame_Classifica_gene_banda, QStringLiteral("n_cla")),
                                         crea<QLabel>(Frame_Classifica_gene_banda, QStringLiteral("titoli"))})
        w->hide();

    // The commands along the bottom.
    Carica_classold = crea<QPushButton>(centro, QStringLiteral("Carica_classold"), QStringLiteral("Carica Classifica"));
    Ordina_salva_cla =
        crea<QPushButton>(centro, QStringLiteral("Ordina_salva_cla"), QStringLiteral("Ordina e salva classifica"));
    info_bonus = crea<QPushButton>(centro, QStringLiteral("info_bonus"), QStringLiteral("Info"));
    ESCi_moltiplicatori = crea<QPushButton>(centro, QStringLiteral("ESCi_moltiplicatori"), QStringLiteral("ESCI"));
    impostaSfondo(Carica_classold, colori::kVerdeChiaro);
    impostaSfondo(Ordina_salva_cla, colori::kGrigioChiaro);
    impostaSfondo(ESCi_moltiplicatori, colori::kRossoChiaro);
    auto* comandi = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{Carica_classold, Ordina_salva_cla, info_bonus})
        comandi->addWidget(w);
    comandi->addStretch();
    comandi->addWidget(ESCi_moltiplicatori);
    v->addLayout(comandi);
    resize(1500, 820);

    connect(Carica_classold, &QPushButton::clicked, this, &FinestraBonus::Carica_classold_Click);
    connect(exit_frame_caricacla, &QPushButton::clicked, this, &FinestraBonus::exit_frame_caricacla_Click);
    // Choosing a row by its call computes it: the program's selection clicks too.
    collegaClickLista(listacall, [this](const QModelIndex&) { listacall_Click(); }, ModoClickLista::OgniSelezione);
    connect(Check_errore, &QCheckBox::clicked, this, &FinestraBonus::Check_errore_Click);
    connect(check_squares, &QPushButton::clicked, this, &FinestraBonus::check_squares_Click);
    connect(Check_Sqr_b250, &QCheckBox::clicked, this, &FinestraBonus::Check_Sqr_b250_Click);
    connect(Check_Sqr_b500, &QCheckBox::clicked, this, &FinestraBonus::Check_Sqr_b500_Click);
    connect(Check_Sqr_b1000, &QCheckBox::clicked, this, &FinestraBonus::Check_Sqr_b1000_Click);
    connect(Ordina_salva_cla, &QPushButton::clicked, this, &FinestraBonus::Ordina_salva_cla_Click);
    connect(vai_a_un_call, &QPushButton::clicked, this, &FinestraBonus::vai_a_un_call_Click);
    connect(info_bonus, &QPushButton::clicked, this, &FinestraBonus::info_bonus_Click);
    connect(ESCi_moltiplicatori, &QPushButton::clicked, this, &FinestraBonus::ESCi_moltiplicatori_Click);
    // Every key typed into sigla_call passes through eventFilter and sigla_call_KeyPress: letters
    // are uppercased and Enter starts a search.
    sigla_call->installEventFilter(this);

    // Sets the initial title. Loading a ranking later replaces it.
    Form_Load();
}

FinestraBonus::~FinestraBonus()
{
    // A rewrite of the ranking that was never saved is annulled when the window is destroyed. The
    // list of files it could not put back is dropped here without a message.
    if (bonus_) bonus_->annulla();
}

void FinestraBonus::Form_Load()
{
    setWindowTitle(kBanner + prg_.versione.etichetta_versione + QStringLiteral("    calcolo BONUS"));
}

QStringList FinestraBonus::voci() const
{
    // Every row as it is now shown. A row rewritten by a computation is therefore returned in its
    // new text, and the result feeds both the rewrite and the sorted save.
    QStringList v;
    v.reserve(listacall->count());
    for (int i = 0; i < listacall->count(); ++i) v << listacall->item(i)->text();
    return v;
}

void FinestraBonus::riempiLista(const QStringList& voci)
{
    // Filling the list selects nothing: no station is computed.
    const QSignalBlocker blocco(listacall);
    // With listacall's signals blocked, clearing and refilling the list emits no selection change.
    // This keeps listacall_Click, connected through collegaClickLista on every selection, from
    // computing a station during the fill.
    listacall->clear();
    listacall->addItems(voci);
}

// ---- the category and its ranking -----------------------------------------------------------------

void FinestraBonus::Carica_classold_Click()
{
    // Shows the category choice over the bonus area. Nothing loads until an option is clicked.
    Frame2->show();
}

void FinestraBonus::exit_frame_caricacla_Click()
{
    Frame2->hide();
}

void FinestraBonus::Option_Click(int indice)
{
    const auto& tabella = opzioniBonus();
    // An index outside the option table is ignored.
    if (indice < 0 || indice >= int(tabella.size())) return;
    // A pending rewrite of the previous ranking is annulled before anything of the new category is
    // touched.
    lasciaBonusNonSalvati();
    // The frame, the count and the state of the ranking in the list go with it, so that a
    // ranking that cannot be loaded leaves nothing of an earlier band over an empty list.
    riempiLista({});
    Frame_Classifica_gene_banda->setTitle(kCorniceClassifica);
    Text1->setText(QStringLiteral("0"));
    controllo_non_terminato = 0;
    bonus_non_calcolati = 0;
    // The ranking name comes from the option's prefix and the contest month. The category comes
    // from that name, and the file lies in the category's folder under the trophy folder.
    nome_classifica_bonus = nomeClassificaBonus(tabella[indice].prefisso, prg_.mese.mese_contest);
    categoria = categoriaClassifica(nome_classifica_bonus);
    file_classifica_caricata =
        unisci(cartellaCategoria(prg_.percorsi.cartella_trofeo, categoria), nome_classifica_bonus);
    // When the file is missing, the message is shown and Frame2 stays open over an empty list with
    // the generic frame caption.
    if (!esisteFile(file_classifica_caricata)) {
        ctx_.ui.msgBox(messaggioClassificaMancante(categoria));
        return;
    }
    // The option's caption replaces the generic one once caricaClassifica returns, whatever the
    // load reported.
    caricaClassifica();
    Frame_Classifica_gene_banda->setTitle(tabella[indice].cornice);
}

void FinestraBonus::caricaClassifica()
{
    // Loading clears the stop left by a failed write. It also clears the QSO and error caches,
    // since they were read from the previous category's files.
    calcolo_fermato_ = false;
    controllo_non_terminato = 0;
    bonus_non_calcolati = 0;
    somma_qso_.reset();
    liste_errori_.clear();
    const ClassificaBonus c = caricaClassificaBonus(prg_.percorsi.cartella_trofeo, nome_classifica_bonus);
    if (c.esito == ClassificaBonus::Esito::FileMancante) {
        // Gone between the choice and the load.
        ctx_.ui.msgBox(messaggioClassificaMancante(categoria));
        return;
    }
    // Reports an unexpected failure. A failure at the copy step names the copy file; any other
    // failure names the loaded ranking.
    const auto imprevisto = [&] {
        const QString copia = percorsoCopiaOrg(prg_.percorsi.cartella_trofeo, nome_classifica_bonus);
        ctx_.ui.msgBox(conFile(
            messaggioErroreImprevisto(c.errore, c.passo,
                                      QStringLiteral("  576 new carico bonus.  Contatta il fornitore del software"), {}),
            c.passo == passo_carico::copia ? fileDellaCopia(file_classifica_caricata, copia) : file_classifica_caricata));
    };
    // A copy-step failure stops before the title or the list change, so the list stays as empty as
    // Option_Click left it.
    if (c.esito == ClassificaBonus::Esito::Errore && c.passo == passo_carico::copia) return imprevisto();
    setWindowTitle(kBanner + prg_.versione.etichetta_versione + prg_.mese.titolo_contest +
                   QStringLiteral("       categoria : ") + categoria + QLatin1Char(' ') +
                   prg_.mese.mese_contest.toLower());
    // The loaded lines are kept so that bonusNonScritti can put the list back exactly as loaded
    // after a failed write.
    riempiLista(c.voci);
    voci_caricate_ = c.voci;
    // Errors at other steps are reported after the list is filled. An invalid heading or row is
    // reported and the load then goes on to reset the window.
    switch (c.esito) {
    case ClassificaBonus::Esito::Errore:
        return imprevisto();
    case ClassificaBonus::Esito::IntestazioneNonValida:
        ctx_.ui.msgBox(QStringLiteral(" file clssifica corrotto o non valido "));
        break;
    case ClassificaBonus::Esito::RigaNonValida:
        ctx_.ui.msgBox(messaggioRigaClassificaNonValida(file_classifica_caricata, c.rigaNonValida, c.difetto));
        break;
    case ClassificaBonus::Esito::ControlloNonTerminato:
        // The participant count is the number of lines minus one. For example, 41 lines show 40.
        Text1->setText(QString::number(c.voci.size() - 1));
        controllo_non_terminato = 1;
        ctx_.ui.msgBox(QStringLiteral(" Il controllo di questa classifica non è terminato.") + CR +
                           QStringLiteral(" Il punteggio finale risulterebbe alterato.") + CR +
                           QStringLiteral(" Esci e termina i controlli."),
                       Buttons::Ok, {}, Icon::Critical);
        // Returns before the reset below. Frame2 stays open and controllo_non_terminato stays 1,
        // so rifiutoSalvataggioBonus is told that this ranking's check has not ended.
        return;
    default:
        Text1->setText(QString::number(c.voci.size() - 1));
        break;
    }

    // The window starts again on the new ranking.
    cambiamenti_non_salvati = 0;
    evidenzia->clear();
    for (QLineEdit* e : {nome_call, extra_totale, b_250, b_500, b_1000}) e->clear();
    for (QLabel* e : {Lista_sqr_bonus500, Lista_sqr_bonus250, Lista_Sqr_bonus1000, lista_sqr_est, Lista_squares,
                      errore_sqr, List_country})
        e->clear();
    for (QLineEdit* e : {Sqr_b500, Sqr_b250, Sqr_b1000, TOT_MOLT, qrb_valido, punti_bonus250, punti_bonus500,
                         punti_bonus1000, Totale_Pbonus, squares_errore, squares, Sqr_est, country})
        e->setText(QStringLiteral("0"));
    for (QCheckBox* b : {Check_Sqr_b250, Check_Sqr_b500, Check_Sqr_b1000}) b->setChecked(true);
    // The title now ends with the ranking name after 13 spaces, replacing the category form set
    // above.
    setWindowTitle(kBanner + prg_.versione.etichetta_versione + prg_.mese.titolo_contest +
                   QString(13, QLatin1Char(' ')) + nome_classifica_bonus);
    // The save command turns green and the load command grey.
    impostaSfondo(Ordina_salva_cla, colori::kVerdeChiaro);
    impostaSfondo(Carica_classold, colori::kGrigioChiaro);
    posiz_ione->clear();
    pref_scon->hide();
    // Stays 1, and is passed to the save's refusal check, until a station is computed and its
    // rewrite succeeds.
    bonus_non_calcolati = 1;
    Frame2->hide();
}

// ---- the bonus of one station --------------------------------------------------------------------

void FinestraBonus::azzeraStazione()
{
    // Empties every per-station output. Unlike the load reset, it leaves the ranking, the position
    // box and the bonus ticks as they are.
    for (QLineEdit* e : {nome_call, extra_totale, b_250, b_500, b_1000}) e->clear();
    for (QLabel* e : {Lista_squares, errore_sqr, lista_sqr_est, List_country, Lista_sqr_bonus250, Lista_sqr_bonus500,
                      Lista_Sqr_bonus1000})
        e->clear();
    evidenzia->clear();
    for (QLineEdit* e : {Sqr_b250, Sqr_b500, Sqr_b1000, punti_bonus250, punti_bonus500, punti_bonus1000, Totale_Pbonus,
                         TOT_MOLT, qrb_valido, squares, squares_errore, Sqr_est, country})
        e->setText(QStringLiteral("0"));
}

void FinestraBonus::listacall_Click()
{
    // After a failed write, no station is computed until a new load clears this stop.
    if (calcolo_fermato_) return;
    const int indice = listacall->currentRow();
    // With no current row the index is -1 and the text is empty.
    const QString testo = indice >= 0 && indice < listacall->count() ? listacall->item(indice)->text() : QString();
    pref_scon->hide();
    // The heading row shows no station: its outputs are emptied.
    if (testo.contains(kTestoIntestazione)) {
        azzeraStazione();
        return;
    }
    // The squares caption follows the errors option, naming the count as "valid" only when errors
    // are removed.
    check_squares->setText(Check_errore->isChecked() ? QStringLiteral("Squares totali validi")
                                                     : QStringLiteral("Squares totali"));
    // evidenzia first shows the row cut to cla::lunghezzaInserimento characters; the computed row
    // replaces it later.
    evidenzia->setText(testo.left(cla::lunghezzaInserimento));
    // The call is the first 12 characters with trailing spaces removed. For example, "HB9ABC"
    // followed by six spaces gives "HB9ABC".
    const QString call = RTrim(Left(testo, 12));
    riga_selezionata = call;
    country->setEnabled(true);
    // The valid points are read from the fixed columns of cla::punteggio_finale and rounded to the
    // nearest integer.
    punti_validi = std::llround(Val(Mid(testo, cla::punteggio_finale.inizio, cla::punteggio_finale.larghezza)));
    qrb_valido->setText(Format(double(punti_validi), kMigliaia));
    indice_riga_selezionata = indice;
    // Row 0 and no selection stop after the points are shown. Any other row shows its index as the
    // position, so row 5 shows "5".
    if (indice <= 0) return;
    nome_call->setText(call);
    posiz_ione->setText(QString::number(indice));

    std::vector<QsoBonus> qso;
    // A failure to read the sum file is reported against that file, and nothing of the station is
    // computed.
    int e = qsoStazione(call, qso);
    if (e != err::nessuno) return erroreStazione(e, fileSommaQso(prg_.percorsi.cartella_trofeo, categoria));

    QStringList calls;
    calls.reserve(int(qso.size()));
    for (const QsoBonus& q : qso) calls << q.call;
    // Countries are counted from the calls of every QSO found, before any errored call is removed.
    mostraPaesi(classificaPaesi(calls));

    QSet<QString> errati;
    // The error report is read only when errors are to be removed and the station has QSOs;
    // otherwise errati stays empty.
    if (Check_errore->isChecked() && !qso.empty()) {
        e = callErrati(call, errati);
        if (e != err::nessuno)
            return erroreStazione(e, fileErrori(prg_.percorsi.cartella_trofeo, categoria, call, prg_.mese.mese_contest));
    }
    OpzioniBonus opzioni;
    opzioni.errori = Check_errore->isChecked();
    opzioni.quadrati = Check_Sqr_b250->isChecked();
    opzioni.cantoni = Check_Sqr_b500->isChecked();
    opzioni.coppie = Check_Sqr_b1000->isChecked();
    // The four options mirror the tick boxes. calcolaBonus returns the counts, the lists, the
    // control lines and the new text of the row.
    const EsitoBonus b = calcolaBonus(testo, qso, errati, opzioni);
    const QString squaresTemp = unisci(prg_.percorsi.cartella_programma, kFileSquaresTemp);
    // The scratch list of squares is rewritten at each computation. If the write fails, the
    // pending operation is annulled and computing stops.
    e = scriviRighe(squaresTemp, b.squares_temp);
    if (e != err::nessuno)
        return bonusNonScritti(messaggioErroreImprevisto(e, 0, QStringLiteral("     MLT. Contatta l' autore del software_"),
                                                         prg_.versione.versione_puntata),
                               e, squaresTemp);
    mostraBonus(b);

    // The computed row replaces the shown one; riscrivi_classifica_caricata copies it into the
    // selected list row.
    evidenzia->setText(b.riga);
    // On failure, bonusNonScritti has already restored the list and reset the flags.
    if (!riscrivi_classifica_caricata()) return;
    cambiamenti_non_salvati = 1;
    // mostraBonus wrote a plain number here; after a successful rewrite it is grouped in
    // thousands.
    extra_totale->setText(Format(double(b.totale_mese), kMigliaia));
    bonus_non_calcolati = 0;
}

void FinestraBonus::mostraPaesi(const PaesiStazione& p)
{
    // avvisoPrefissi returns a warning when some calls were not recognised. An empty result leaves
    // pref_scon hidden, as listacall_Click left it.
    const QString avviso = avvisoPrefissi(p.call_non_riconosciuti, riga_selezionata, posiz_ione->text());
    if (!avviso.isEmpty()) {
        pref_scon->setText(avviso);
        pref_scon->show();
    }
    country->setText(QString::number(p.numero_paesi));
    List_country->setText(p.lista_paesi);
}

void FinestraBonus::mostraBonus(const EsitoBonus& b)
{
    squares->setText(QString::number(b.numero_squares_validi));
    Lista_squares->setText(b.lista_squares_validi);
    errore_sqr->setText(b.errore_sqr);
    squares_errore->setText(QString::number(b.numero_squares_errore));
    // The three control lists are refilled with the station's lines.
    for (auto [l, righe] : {std::pair{List1, &b.list1}, std::pair{List2, &b.list2}, std::pair{List3, &b.list3}}) {
        l->clear();
        l->addItems(*righe);
    }
    // An option not ticked shows its bonus as none.
    Sqr_b250->setText(QString::number(b.numero_bonus_squares));
    Lista_sqr_bonus250->setText(b.lista_bonus_squares);
    // Each bonus's points are its count times its kPunti constant, with no thousands grouping in
    // this box.
    punti_bonus250->setText(QString::number(kPuntiQuadratoBonus * b.numero_bonus_squares));
    Sqr_b500->setText(QString::number(b.numero_bonus_cantoni));
    Lista_sqr_bonus500->setText(b.lista_bonus_cantoni);
    punti_bonus500->setText(QString::number(kPuntiCantoneBonus * b.numero_bonus_cantoni));
    Sqr_b1000->setText(QString::number(b.numero_bonus_1000));
    Lista_Sqr_bonus1000->setText(b.lista_bonus_1000);
    punti_bonus1000->setText(QString::number(kPuntiCoppiaBonus * b.numero_bonus_1000));
    Sqr_est->setText(QString::number(b.numero_squares_esteri));
    lista_sqr_est->setText(b.lista_squares_esteri);

    TOT_MOLT->setText(QString::number(b.numero_bonus));
    // migliaiaOZero makes an unticked or empty bonus read "0" rather than come out blank.
    b_250->setText(migliaiaOZero(kPuntiQuadratoBonus * b.numero_bonus_squares));
    b_500->setText(migliaiaOZero(kPuntiCantoneBonus * b.numero_bonus_cantoni));
    b_1000->setText(migliaiaOZero(kPuntiCoppiaBonus * b.numero_bonus_1000));
    extra_totale->setText(QString::number(b.totale_mese));
    Totale_Pbonus->setText(QString::number(b.punti_bonus));
}

bool FinestraBonus::riscrivi_classifica_caricata()
{
    // With no ranking loaded, there is nothing to write and the computation stops.
    if (listacall->count() == 0) {
        ctx_.ui.msgBox(QStringLiteral(" è necessario caricare una classifica"));
        return false;
    }
    int e = err::nessuno;
    // The operation is created at the first write after a load or a save. It declares a single
    // expected rewrite of the ranking file; if that declaration fails, the object is discarded and
    // e carries the error.
    if (!bonus_) {
        bonus_.emplace(prg_.percorsi.cartella_programma,
                       QStringLiteral("calcolo dei bonus della classifica ") + nome_classifica_bonus,
                       daFareBonusInterrotti(), Modifica::Modo::soloPrevisti);
        e = bonus_->prevedi({{Previsione::Tipo::riscrittura, file_classifica_caricata, {}}});
        if (e != err::nessuno) bonus_.reset();
    }
    // The row takes its new text before the write, so voci() includes it. If the write fails,
    // bonusNonScritti refills the list from voci_caricate_.
    listacall->item(indice_riga_selezionata)->setText(evidenzia->text());
    // The whole list is written each time, not only the row that changed.
    if (e == err::nessuno) e = riscriviClassificaCaricata(file_classifica_caricata, voci());
    if (e != err::nessuno) {
        bonusNonScritti(messaggioErroreImprevisto(e, kPassoRiscrittura, QStringLiteral("     Contatta l' autore del software_"),
                                                  prg_.versione.versione_puntata),
                        e, file_classifica_caricata);
        return false;
    }
    // The list's scroll is adjusted again now that the row's text has changed.
    adatta_scorrimento_lista(listacall);
    return true;
}

void FinestraBonus::erroreStazione(int numero, const QString& file)
{
    // A missing log gets a plain instruction to the user. Any other error shows its number and the
    // file involved.
    if (numero == err::file_non_trovato || numero == err::percorso_non_trovato) {
        ctx_.ui.msgBox(QStringLiteral(" Il log del call selezionato NON è stato trovato. ") + CR +
                       QStringLiteral(" Eliminalo dalla lista in formato testo se vuoi portare a termine  i bonus.") +
                       CR + QStringLiteral(" Tutti log dei call in classifica devono essere presenti per ") + CR +
                       QStringLiteral(" poter calcolare gli squares."));
        return;
    }
    ctx_.ui.msgBox(conFileFallito(messaggioErroreImprevisto(numero, 0, QStringLiteral("     MLT. Contatta l' autore del software_"),
                                                            prg_.versione.versione_puntata),
                                  file, numero));
}

int FinestraBonus::qsoStazione(const QString& call, std::vector<QsoBonus>& qso)
{
    // The sum file is read only at the first station after a load. Lines shorter than 12
    // characters are skipped, and the rest are grouped by the call that owns them.
    if (!somma_qso_) {
        QStringList righe;
        errore_somma_qso_ = leggiRighe(fileSommaQso(prg_.percorsi.cartella_trofeo, categoria), righe);
        somma_qso_.emplace();
        for (const QString& r : std::as_const(righe))
            if (r.size() >= 12) (*somma_qso_)[proprietarioSommaQso(r)] << r;
    }
    // A read error is kept, so every station reports it until the next load clears somma_qso_.
    if (errore_somma_qso_ != err::nessuno) return errore_somma_qso_;
    const auto righe = somma_qso_->constFind(call);
    // A call with no lines returns no QSOs and no error, so its bonuses come out as zero.
    if (righe == somma_qso_->cend()) return err::nessuno;
    qso.reserve(righe->size());
    for (const QString& r : *righe) {
        const std::optional<QsoBonus> q = qsoDaSommaQso(r);
        // One line that cannot be split stops the whole station with kErroreArgomento.
        if (!q) return kErroreArgomento;
        qso.push_back(*q);
    }
    return err::nessuno;
}

int FinestraBonus::callErrati(const QString& call, QSet<QString>& calls)
{
    // Results are cached per call, failures included, so a missing error report is reported at
    // each selection without being read again.
    auto l = liste_errori_.constFind(call);
    if (l == liste_errori_.cend()) {
        QStringList righe;
        ListaErrori nuova;
        nuova.errore =
            leggiRighe(fileErrori(prg_.percorsi.cartella_trofeo, categoria, call, prg_.mese.mese_contest), righe);
        // Only the calls that the error report lists as corrected go into the set.
        if (nuova.errore == err::nessuno) nuova.calls = callConCorrezione(righe);
        l = liste_errori_.insert(call, nuova);
    }
    calls = l->calls;
    return l->errore;
}

void FinestraBonus::Check_errore_Click()
{
    // Recomputes the selected station under the new option.
    listacall_Click();
}

void FinestraBonus::check_squares_Click()
{
    listacall_Click();
}

void FinestraBonus::Check_Sqr_b250_Click()
{
    listacall_Click();
    // When the list has come out empty, for example because the computation stopped early on the
    // heading row, the count and the points are forced to 0.
    azzeraSeVuota(Lista_sqr_bonus250, Sqr_b250, punti_bonus250);
}

void FinestraBonus::Check_Sqr_b500_Click()
{
    listacall_Click();
    azzeraSeVuota(Lista_sqr_bonus500, Sqr_b500, punti_bonus500);
}

void FinestraBonus::Check_Sqr_b1000_Click()
{
    listacall_Click();
    azzeraSeVuota(Lista_Sqr_bonus1000, Sqr_b1000, punti_bonus1000);
}

void FinestraBonus::azzeraSeVuota(const QLabel* lista, QLineEdit* numero, QLineEdit* punti)
{
    if (!lista->text().isEmpty()) return;
    numero->setText(QStringLiteral("0"));
    punti->setText(QStringLiteral("0"));
}

// ---- sort and save --------------------------------------------------------------------------------

void FinestraBonus::Ordina_salva_cla_Click()
{
    // The lines as shown, including every computed row, are both checked and saved.
    const QStringList righe = voci();
    // A non-empty refusal explains why nothing is written.
    const QString rifiuto =
        rifiutoSalvataggioBonus(righe, categoria, controllo_non_terminato == 1, bonus_non_calcolati == 1);
    if (!rifiuto.isEmpty()) {
        ctx_.ui.msgBox(rifiuto);
        return;
    }
    // On a failed sorted save, the pending operation is annulled and the list goes back to its
    // loaded lines.
    const SalvataggioBonus s = ordinaSalvaClassificaBonus(righe, categoria, file_classifica_caricata);
    if (s.errore != err::nessuno) {
        bonusNonScritti(messaggioErroreImprevisto(s.errore, kPassoScritturaOrdinata,
                                                  QStringLiteral("  salva bonus 076  Contatta l' autore del software_"),
                                                  prg_.versione.versione_puntata),
                        s.errore, file_classifica_caricata);
        return;
    }
    // The pending rewrites are concluded only after the sorted file is written. If concluding
    // fails, the window keeps its unsorted list and its unsaved state.
    if (bonus_) {
        const int fine = bonus_->concludi();
        bonus_.reset();
        if (fine != err::nessuno) {
            ctx_.ui.msgBox(messaggioOperazioneFile(QStringLiteral("rendere durevole la classifica"),
                                                   file_classifica_caricata, fine));
            return;
        }
    }
    // The sorted lines become both the shown list and the new restore point.
    riempiLista(s.voci);
    voci_caricate_ = s.voci;
    adatta_scorrimento_lista(listacall);
    cambiamenti_non_salvati = 0;
    const QString flag = flagBonusClassifica(nome_classifica_bonus, prg_.mese.mese_contest);
    // The month's flag for this ranking is cleared, and the monthly workbook command of the menu
    // is enabled.
    if (!flag.isEmpty()) prg_.mese.bonus_da_eseguire[flag] = 0;
    if (ctx_.menu) ctx_.menu->abilita(Voce::CLA_mese_excel, true);
}

// ---- station search -----------------------------------------------------------------------------------

QChar FinestraBonus::sigla_call_KeyPress(QChar tasto)
{
    // Keys arrive uppercased. Enter, code 13, stores the typed call, moves focus to the search
    // button and searches; returning a null character inserts nothing.
    tasto = tasto.toUpper();
    if (tasto == QChar(13)) {
        prg_.log.call_da_trovare = sigla_call->text();
        vai_a_un_call->setFocus();
        if (!sigla_call->text().isEmpty()) cerca(true);
        return {};
    }
    // Escape, code 27, is swallowed and inserts nothing.
    if (tasto == QChar(27)) return {};
    // The stored call is the text as it was before this key. The character returned here is
    // inserted by eventFilter.
    prg_.log.call_da_trovare = sigla_call->text();
    return tasto;
}

void FinestraBonus::vai_a_un_call_Click()
{
    // The button searches only when a call has been typed.
    if (!sigla_call->text().isEmpty()) cerca(false);
}

void FinestraBonus::cerca(bool daInvio)
{
    // stazione_scelta is raised only while the row is chosen, and is lowered again whether the
    // call was found or not.
    StatoVerifica& v = prg_.verifica;
    // The uppercased call is looked up among the rows as now shown.
    const std::optional<int> riga = rigaDelCall(voci(), sigla_call->text().toUpper());
    if (riga) {
        v.stazione_scelta = 1;
        // Choosing the row already selected computes it again, as a click on it would.
        if (listacall->currentRow() == *riga)
            listacall_Click();
        else
            listacall->setCurrentRow(*riga);
    } else {
        ctx_.ui.msgBox(QStringLiteral(" il call  <") + sigla_call->text() +
                       (daInvio ? QStringLiteral("> non è in classifica ") : QStringLiteral("> non è in classiifca ")));
        // After a failed search from Enter, focus returns to the box so the call can be corrected.
        if (daInvio) sigla_call->setFocus();
    }
    v.stazione_scelta = 0;
}

// ---- information and exit --------------------------------------------------------------------------------

void FinestraBonus::info_bonus_Click()
{
    // The message describes the procedure: start at the first row and move down with the arrow
    // key, then save.
    ctx_.ui.msgBox(QStringLiteral(" Procedura :  ") + CR + QStringLiteral(" Posizionati sul primo della lista. ") + CR +
                   QStringLiteral(" con il tasto 'freccia giù' fai scorrere tutta la classifica.") + CR +
                   QStringLiteral(" Alla fine salva la nuova classifica."));
}

void FinestraBonus::ESCi_moltiplicatori_Click()
{
    // The question is asked only when a computed row is unsaved. Cancel keeps the window open; Yes
    // attempts the save, which may refuse.
    if (cambiamenti_non_salvati == 1) {
        const Answer a = ctx_.ui.msgBox(
            QStringLiteral(" VUOI SALVARE ? "), Buttons::YesNoCancel,
            QStringLiteral(" ATTENZIONE sono stati eseguiti dei cambiamenti ma non sono stati salvati."));
        if (a == Answer::Cancel) return;
        // The window closes whatever the save did; a refused save has said why.
        if (a == Answer::Yes) Ordina_salva_cla_Click();
    }
    // Whatever is still pending, after a refused save or a No, is annulled before leaving.
    lasciaBonusNonSalvati();
    // The window hides and disables itself, is unloaded by name, and control returns to the menu.
    hide();
    setEnabled(false);
    ctx_.finestre.scarica(kNomeFinestra);
    ctx_.tornaAlMenu();
}

void FinestraBonus::bonusNonScritti(const QString& testo, int numero, const QString& file)
{
    // The pending operation is annulled, and the files it could not put back are listed to the
    // user.
    QStringList nonRipristinati;
    if (bonus_) {
        nonRipristinati = bonus_->annulla();
        bonus_.reset();
    }
    // The list returns to its loaded lines, and computing is stopped until the next load.
    riempiLista(voci_caricate_);
    cambiamenti_non_salvati = 0;
    bonus_non_calcolati = 1;
    calcolo_fermato_ = true;
    QString m = conFileFallito(testo, file, numero) + CR;
    if (nonRipristinati.isEmpty())
        m += QStringLiteral(" Calcolo dei bonus annullato: la classifica è rimasta com'era caricata.") + CR +
             QStringLiteral(" Rimuovi la causa, carica di nuovo la classifica e calcola di nuovo i bonus.");
    else
        m += QStringLiteral(" Calcolo dei bonus annullato, ma questi file non sono stati riportati come prima:") + CR +
             QStringLiteral(" ") + nonRipristinati.join(CR + QStringLiteral(" "));
    ctx_.ui.msgBox(m);
}

void FinestraBonus::lasciaBonusNonSalvati()
{
    // When nothing is pending, nothing is annulled and no message is shown.
    if (!bonus_) return;
    const QStringList nonRipristinati = bonus_->annulla();
    bonus_.reset();
    cambiamenti_non_salvati = 0;
    if (!nonRipristinati.isEmpty())
        ctx_.ui.msgBox(QStringLiteral(" I bonus non salvati non è stato possibile toglierli da:") + CR +
                       QStringLiteral(" ") + nonRipristinati.join(CR + QStringLiteral(" ")));
}

void FinestraBonus::closeEvent(QCloseEvent* e)
{
    // The close itself is ignored. ESCi_moltiplicatori_Click hides the window on leaving, or keeps
    // it open on Cancel.
    e->ignore();
    ESCi_moltiplicatori_Click();
}

bool FinestraBonus::eventFilter(QObject* o, QEvent* e)
{
    // Only key presses in sigla_call are handled here; all other events take the default path.
    if (o == sigla_call && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        QChar c;
        // Enter and Return become 13, Escape becomes 27, and a printable key becomes its first
        // character. Other keys, such as arrows or Backspace, carry no printable text and keep
        // their default editing.
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
            c = QChar(13);
        else if (k->key() == Qt::Key_Escape)
            c = QChar(27);
        else if (!k->text().isEmpty() && k->text().at(0).isPrint())
            c = k->text().at(0);
        if (c.isNull()) return QMainWindow::eventFilter(o, e);
        const QChar resta = sigla_call_KeyPress(c);
        // The character is inserted already uppercased, so typing "k" puts "K". The event is
        // consumed either way.
        if (resta.isPrint()) sigla_call->insert(QString(resta));
        return true;
    }
    return QMainWindow::eventFilter(o, e);
}

}  // namespace velk
