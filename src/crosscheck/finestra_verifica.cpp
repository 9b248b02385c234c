// The controls and menus of the cross-check window, and its load, exits and options.

#include "crosscheck/finestra_verifica.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "contest/nomi_file.h"
#include "contest/riga_classifica.h"
#include "crosscheck/classifica_banda.h"
#include "crosscheck/modello_classifica.h"
#include "platform/click_lista.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/scorrimento_lista.h"
#include "programma/area_scorrevole.h"
#include "programma/contesto.h"
#include "programma/costruzione.h"
#include "programma/opzioni.h"

namespace velk {

namespace {

// The start of every window title that titolo and didascalia set.
const QString kBanner = QStringLiteral("R I V U R  VELK - by NOVRAL  ");
// The rows of the band's ranking that stay in view above a station's check.
constexpr int kRigheClassificaInVista = 6;
// The frames of a station's check have the window's width: their controls stand in rows of
// eight, so that the frames ask for little height.
constexpr int kColonneControllo = 8;

// Controls laid out in rows of `colonne` inside a frame.
class Griglia {
public:
    // Places controls left to right in a grid of `colonne` columns, moving to a new row whenever
    // the next control would not fit in the current one.
    Griglia(QWidget* cornice, int colonne) : g_(new QGridLayout(cornice)), colonne_(colonne) {}
    template <typename T>
    T* operator()(T* w, int larghezza = 1)
    {
        // Wraps only when the span would pass the last column: with 8 columns, a 4-wide control at
        // column 6 goes to column 0 of the next row and leaves the column at 4. A span wider than
        // the grid starts a row of its own.
        if (c_ + larghezza > colonne_) aCapo();
        g_->addWidget(w, r_, c_, 1, larghezza);
        c_ += larghezza;
        return w;
    }
    // `n` cells left empty.
    void salta(int n)
    {
        // Skipped cells wrap the same way, so a skip never runs past a row's end.
        if (c_ + n > colonne_) aCapo();
        c_ += n;
    }
    void aCapo()
    {
        // At column 0 the row is still empty, so a second aCapo adds no blank row.
        if (c_ == 0) return;
        c_ = 0;
        ++r_;
    }

private:
    QGridLayout* g_;
    int colonne_;
    int r_ = 0;
    int c_ = 0;
};

QFrame* linea(QWidget* genitore, const QString& nome)
{
    // A horizontal rule as a named child of genitore.
    auto* f = crea<QFrame>(genitore, nome);
    f->setFrameShape(QFrame::HLine);
    return f;
}

}  // namespace

// No parent and Qt::Window make this a top-level window. The widgets come first, the menu next and
// the widths after both, since each step uses members the one before creates. Form_Load runs last
// because it sets marks on menu items and shows frames built here.
FinestraVerifica::FinestraVerifica(Contesto& ctx) : QMainWindow(nullptr, Qt::Window), ctx_(ctx), prg_(ctx.prg)
{
    nomina(this, QStringLiteral("VELK_02_Locator"));
    costruisci();
    costruisciMenu();
    // The lists of the check hold fixed-pitch lines of known widths: each is made wide enough
    // for its longest line (the ranking lists scroll instead).
    const std::pair<QListWidget*, int> larghezze[] = {
        {Call_unici, 80}, {Lista_simili, 52}, {lista_call_unici, 36}, {List2_unici, 36},
        {Lista_dubbi, 40}, {Lista_locatori, 40}};
    // Each width is measured on a string of zeros three longer than the stated line length, for
    // example 83 for Call_unici, so a line of that length fits with a small margin.
    for (const auto& [lista, caratteri] : larghezze) larghezzaPer(lista, QString(caratteri + 3, QLatin1Char('0')));
    // The ranking lists as wide as their lines, whose widest is the heading; the band's list
    // keeps a few of its rows in view while a station's check takes the room below it.
    for (QAbstractItemView* l : std::initializer_list<QAbstractItemView*>{listacall_banda, visualizza_classifica})
        larghezzaSecondoVoci(l, intestazioneCla());
    // The NOT-in-log explanations are sentences: their list has a row of the frame to itself.
    larghezzaSecondoVoci(lista_notlog);
    altezzaPerRighe(listacall_banda, kRigheClassificaInVista);
    // The starting size; when the check frames need more height, they scroll inside their area.
    resize(1500, 820);
    Form_Load();
}

FinestraVerifica::~FinestraVerifica() = default;

const QStringList& FinestraVerifica::vociClassifica() const
{
    // The ranking lines live in the model, not in the list view.
    return modello_->voci();
}

void FinestraVerifica::costruisci()
{
    // The content is one vertical stack: commands, rankings, notices, the scrolling check area and
    // the status line, in that order.
    auto* centro = new QWidget(this);
    setCentralWidget(centro);
    auto* principale = new QVBoxLayout(centro);

    // The workbench commands.
    auto* comandi = new QHBoxLayout;
    principale->addLayout(comandi);
    elenco = crea<QPushButton>(centro, QStringLiteral("elenco"), QStringLiteral("Carica classifica"));
    Solo_Classifica = crea<QPushButton>(centro, QStringLiteral("Solo_Classifica"), QStringLiteral("Solo Classifica"));
    ordina = crea<QPushButton>(centro, QStringLiteral("ordina"), QStringLiteral("ordina/save"));
    aggiorna_punt_class =
        crea<QPushButton>(centro, QStringLiteral("aggiorna_punt_class"), QStringLiteral("Aggiorna classifica"));
    unici = crea<QPushButton>(centro, QStringLiteral("unici"), QStringLiteral("verifica UNICI"));
    Unici_in_attesa_conf = crea<QPushButton>(centro, QStringLiteral("Unici_in_attesa_conf"),
                                             QStringLiteral("Errori unici in attesa di conferma"));
    check_N_ric = crea<QPushButton>(centro, QStringLiteral("check_N_ric"), QStringLiteral("AGGIORNA LA CLASSIFICA"));
    archivio = crea<QPushButton>(centro, QStringLiteral("archivio"), QStringLiteral("Carica Archivi&o"));
    prossimo = crea<QPushButton>(centro, QStringLiteral("prossimo"), QStringLiteral("prossimo"));
    sigla_call = crea<QLineEdit>(centro, QStringLiteral("sigla_call"));
    vai_a_un_call =
        crea<QPushButton>(centro, QStringLiteral("vai_a_un_call"), QStringLiteral("Vai a un call in class. -->"));
    torna_menu = crea<QPushButton>(centro, QStringLiteral("torna_menu"), QStringLiteral("Exit - torna menu "));
    // Left to right in this order, with sigla_call right after its button; torna_menu stands alone
    // at the far end, after the stretch.
    for (QWidget* w : std::initializer_list<QWidget*>{elenco, Solo_Classifica, ordina, aggiorna_punt_class, unici,
                                                      Unici_in_attesa_conf, check_N_ric, archivio, prossimo,
                                                      vai_a_un_call, sigla_call})
        comandi->addWidget(w);
    comandi->addStretch();
    comandi->addWidget(torna_menu);

    // Above, the rankings (or the log extract, in the ranking's place); under them, the
    // notices in a row of their own (beside the ranking, whose lines are as wide as the
    // window allows, they would push the window past the screen); below, the frames of a
    // station's check, scrolling up and down when they need more height than the window has.
    auto* sopra = new QVBoxLayout;
    principale->addLayout(sopra);
    auto* avvisi = new QHBoxLayout;
    principale->addLayout(avvisi);
    // Stretch 1: the scrolling area takes all the height that the rankings, notices and status
    // line leave.
    auto* controllo = new AreaScorrevole(Qt::Vertical, centro);
    principale->addWidget(controllo, 1);

    // Category frame.
    Frame1 = crea<QGroupBox>(centro, QStringLiteral("Frame1"));
    {
        // Six columns: the 6-wide caption fills row 0, and the 18 options wrap beneath it into
        // three rows of six.
        Griglia g(Frame1, 6);
        Label32 = g(crea<QLabel>(Frame1, QStringLiteral("Label32"), QStringLiteral("Carico veloce")), 6);
        auto* gruppo = new QButtonGroup(Frame1);
        // Each button is stored at the index its category's opzione gives, and the single
        // QButtonGroup makes them exclusive.
        for (const CategoriaVerifica& c : categorieVerifica()) {
            QRadioButton* o = crea<QRadioButton>(Frame1, QStringLiteral("Option%1").arg(c.opzione), c.didascalia);
            Option[c.opzione] = o;
            gruppo->addButton(o);
        }
        // Placed by index from 1 to 18, not in the order categorieVerifica returns them.
        for (int i = 1; i <= 18; ++i) g(Option[i]);
        // Closes the third row of options: the 2-, 3- and 1-wide controls after it fill row 4, and
        // La_info takes row 5.
        g.aCapo();
        Label31 = g(crea<QLabel>(Frame1, QStringLiteral("Label31"), QStringLiteral("Classico")), 2);
        primo_carico = g(crea<QPushButton>(Frame1, QStringLiteral("primo_carico"),
                                           QStringLiteral("Carica classifica da controllare")),
                         3);
        exit_frame_caricacla = g(crea<QPushButton>(Frame1, QStringLiteral("exit_frame_caricacla"), QStringLiteral("exit")));
        La_info = g(crea<QLabel>(Frame1, QStringLiteral("La_info"),
                                 QStringLiteral("In rosso sono le categorie in cui non sono terminati i controlli.")),
                    6);
    }
    sopra->addWidget(Frame1);

    // Band-ranking frame.
    Frame_Classifica_gene_banda = crea<QGroupBox>(centro, QStringLiteral("Frame_Classifica_gene_banda"),
                                                  QStringLiteral("Classifica generale di banda"));
    {
        auto* l = new QGridLayout(Frame_Classifica_gene_banda);
        // The heading's spacing lines up with the ranking lines only in the fixed-pitch font set
        // just below.
        titoli = crea<QLabel>(Frame_Classifica_gene_banda, QStringLiteral("titoli"),
                              QStringLiteral("Call         Locatore Aslm Antenna             Power Qso  Declared odx"
                                             "        DX    Qrb       err  errQRB  Finale    %      pos."));
        QFont mono(QStringLiteral("Courier New"));
        // The style hint asks for a fixed-pitch fallback face where Courier New is missing.
        mono.setStyleHint(QFont::TypeWriter);
        titoli->setFont(mono);
        listacall_banda = crea<QListView>(Frame_Classifica_gene_banda, QStringLiteral("listacall_banda"));
        listacall_banda->setFont(mono);
        listacall_banda->setUniformItemSizes(true);
        // The model holds the ranking's lines, and vociClassifica reads them from it.
        modello_ = new ModelloClassifica(this);
        listacall_banda->setModel(modello_);
        primo_dacontrollare =
            crea<QPushButton>(Frame_Classifica_gene_banda, QStringLiteral("primo_dacontrollare"), QStringLiteral("1°Vuoto"));
        List_errori = crea<QListWidget>(Frame_Classifica_gene_banda, QStringLiteral("List_errori"));
        n_cla = crea<QLabel>(Frame_Classifica_gene_banda, QStringLiteral("n_cla"));
        Label15 = crea<QLabel>(Frame_Classifica_gene_banda, QStringLiteral("Label15"), QStringLiteral("in classifica"));
        evidenzia = crea<QLabel>(Frame_Classifica_gene_banda, QStringLiteral("evidenzia"));
        evidenzia->setFont(mono);
        l->addWidget(titoli, 0, 0, 1, 4);
        l->addWidget(listacall_banda, 1, 0, 1, 4);
        l->addWidget(List_errori, 2, 0, 1, 4);
        l->addWidget(primo_dacontrollare, 3, 0);
        l->addWidget(n_cla, 3, 1);
        l->addWidget(Label15, 3, 2);
        // evidenzia spans the four columns under the counter row, in the same fixed-pitch font as
        // the list.
        l->addWidget(evidenzia, 4, 0, 1, 4);
        // Only the list's row grows with the frame.
        l->setRowStretch(1, 1);
    }
    sopra->addWidget(Frame_Classifica_gene_banda, 1);

    // Category-ranking frame.
    Frame_Class_banda_espansa = crea<QGroupBox>(centro, QStringLiteral("Frame_Class_banda_espansa"),
                                                QStringLiteral("Classifica generale di categoria"));
    {
        auto* l = new QVBoxLayout(Frame_Class_banda_espansa);
        Text1 = crea<QLineEdit>(Frame_Class_banda_espansa, QStringLiteral("Text1"), QStringLiteral("Categoria"));
        visualizza_classifica = crea<QListWidget>(Frame_Class_banda_espansa, QStringLiteral("visualizza_classifica"));
        // The ranking's fixed columns line up only in the fixed-pitch font of the check list.
        visualizza_classifica->setFont(listacall_banda->font());
        esci_da_cla = crea<QPushButton>(Frame_Class_banda_espansa, QStringLiteral("esci_da_cla"), QStringLiteral("exit"));
        auto* stampa = new QGroupBox(QStringLiteral("Orientamento stampa"), Frame_Class_banda_espansa);
        auto* so = new QHBoxLayout(stampa);
        orizzontale = crea<QRadioButton>(stampa, QStringLiteral("orizzontale"), QStringLiteral("orizzontale"));
        verticale = crea<QRadioButton>(stampa, QStringLiteral("verticale"), QStringLiteral("verticale"));
        // Horizontal is the print orientation until another is chosen.
        orizzontale->setChecked(true);
        so->addWidget(orizzontale);
        so->addWidget(verticale);
        l->addWidget(Text1);
        l->addWidget(visualizza_classifica, 1);
        l->addWidget(stampa);
        l->addWidget(esci_da_cla);
    }
    sopra->addWidget(Frame_Class_banda_espansa, 1);

    // Check-results frame.
    Frame_Controllo_locatori = crea<QGroupBox>(centro, QStringLiteral("Frame_Controllo_locatori"),
                                               QStringLiteral("    Controllo Locatori    "));
    {
        QWidget* f = Frame_Controllo_locatori;
        Griglia g(f, kColonneControllo);
        // Three makers of named children of this frame, so each control's line names only its
        // kind, object name and caption.
        const auto etichetta = [&](const char* nome, const QString& testo = {}) {
            return crea<QLabel>(f, QLatin1String(nome), testo);
        };
        const auto pulsante = [&](const char* nome, const QString& testo = {}) {
            return crea<QPushButton>(f, QLatin1String(nome), testo);
        };
        const auto casella = [&](const char* nome) { return crea<QLineEdit>(f, QLatin1String(nome)); };
        g(etichetta("Label9", QStringLiteral("Call")));
        // Row 0 takes the eight call, locator and QRB cells. Label5 then wraps to row 1, where
        // qrb_error, kmerr and the 3-wide locator caption stop at column 6.
        Labelcall = g(etichetta("Labelcall"));
        g(etichetta("Label8", QStringLiteral("Locator")));
        Labellocator = g(etichetta("Labellocator"));
        Label1 = g(etichetta("Label1", QStringLiteral("Qrb declared")));
        QRB_ufficioso = g(etichetta("QRB_ufficioso"));
        g(etichetta("Label2", QStringLiteral("Qrb Correct")));
        QRB_ufficiale_finale = g(etichetta("QRB_ufficiale_finale"));
        g(etichetta("Label5", QStringLiteral("Qrb error")));
        qrb_error = g(etichetta("qrb_error"));
        kmerr = g(pulsante("kmerr"));
        Locatore_in_log_arrivato = g(etichetta("Locatore_in_log_arrivato", QStringLiteral("Locator in log :")), 3);
        g.aCapo();
        // After the wrap, row 2 holds Label3 and Label6, four columns each, over Lista_locatori
        // and Lista_dubbi on row 3.
        g(etichetta("Label3"), 4);
        g(etichetta("Label6"), 4);
        Lista_locatori = g(crea<QListWidget>(f, QStringLiteral("Lista_locatori")), 4);
        Lista_dubbi = g(crea<QListWidget>(f, QStringLiteral("Lista_dubbi")), 4);
        // The eight controls from Label10 to vis_err fill row 4 exactly.
        g(etichetta("Label10", QStringLiteral("Errori di Locatore")));
        N_dubbi = g(etichetta("N_dubbi"));
        g(etichetta("Label21", QStringLiteral("Locatore corretto")));
        err_loc_log = g(casella("err_loc_log"));
        conferma_errore = g(pulsante("conferma_errore", QStringLiteral("Error Locator")));
        QSO_ok = g(pulsante("QSO_ok", QStringLiteral("NON è un errore")));
        errore_call = g(pulsante("errore_call", QStringLiteral("Errore Call")));
        vis_err = g(pulsante("vis_err", QStringLiteral("Vis. err")));
        // The time errors' heading stands over their list, in the list's own font.
        g.aCapo();
        // The four skipped cells put Label11 in columns 4-7, the same columns Lista_err_orario
        // takes on the next row.
        g.salta(4);
        Label11 = g(etichetta("Label11"), 4);
        Label25 = g(etichetta("Label25", QStringLiteral("Errori di orario")));
        n_errori_time = g(etichetta("n_errori_time"));
        Label_control_time = g(etichetta("Label_control_time", QStringLiteral("Controllo orario ATTIVO")), 2);
        Lista_err_orario = g(crea<QListWidget>(f, QStringLiteral("Lista_err_orario")), 4);
        conf_err_time = g(pulsante("conf_err_time", QStringLiteral("conf.  error Time a :")));
        conf_err_RST = g(pulsante("conf_err_RST", QStringLiteral("conf. error RST a:")));
        // Shown but not clickable from the start.
        conf_err_RST->setEnabled(false);
        convalida_qso_time = g(pulsante("convalida_qso_time", QStringLiteral("convalida il qso")));
        check_6_ore = g(pulsante("check_6_ore", QStringLiteral("Check Time")));
        Bar1 = g(crea<QProgressBar>(f, QStringLiteral("Bar1")));
        vis_log = g(pulsante("vis_log", QStringLiteral("visualizza log")));
        database = g(pulsante("database", QStringLiteral("Cerca nel DB")));
        Tutti_call = g(pulsante("Tutti_call", QStringLiteral("ric Call")));
        Tutti_loc = g(pulsante("Tutti_loc", QStringLiteral("ric Loc")));
        infoloc = g(pulsante("infoloc", QStringLiteral("indica una possibile condizione")), 2);
        vedi_locator = g(pulsante("vedi_locator", QStringLiteral("Visualizza sulla mappa il locatore : ")), 2);
        internet2 = g(pulsante("internet2", QStringLiteral("QRZ.com")));
        g(etichetta("Label19", QStringLiteral("Errori")));
        log_uguali = g(casella("log_uguali"));
        log_diverso = g(casella("log_diverso"));
        totlogesteri = g(casella("totlogesteri"));
        indice_loc = g(casella("indice_loc"));
        messaggio = g(casella("messaggio"), 2);
        // Made outside the grid and hidden, so they take no cell.
        call_in_esame = casella("call_in_esame");
        loca_in_esame = casella("loca_in_esame");
        call_in_esame->hide();
        loca_in_esame->hide();
    }
    controllo->aggiungi(Frame_Controllo_locatori, 1);

    // Unique-calls frame.
    Frame_unici = crea<QGroupBox>(centro, QStringLiteral("Frame_unici"));
    {
        QWidget* f = Frame_unici;
        // The same eight-column grid. Row 0 takes the eight cells from Label23 to Label18;
        // Label22, Label_unici and Label_simili fill row 1, which puts Label_simili over
        // Lista_simili.
        Griglia g(f, kColonneControllo);
        const auto etichetta = [&](const char* nome, const QString& testo = {}) {
            return crea<QLabel>(f, QLatin1String(nome), testo);
        };
        const auto pulsante = [&](const char* nome, const QString& testo = {}) {
            return crea<QPushButton>(f, QLatin1String(nome), testo);
        };
        const auto casella = [&](const char* nome, const QString& testo = {}) {
            return crea<QLineEdit>(f, QLatin1String(nome), testo);
        };
        const auto lista = [&](const char* nome) { return crea<QListWidget>(f, QLatin1String(nome)); };
        g(etichetta("Label23", QStringLiteral("Log di :")));
        nome_del_log = g(etichetta("nome_del_log", QStringLiteral("call")));
        Label7 = g(etichetta("Label7", QStringLiteral("Cat. :")));
        Label_cate = g(etichetta("Label_cate", QStringLiteral("cate")));
        Label_loc = g(etichetta("Label_loc", QStringLiteral("Loc")));
        Label14 = g(etichetta("Label14", QStringLiteral("unici")));
        num_unici = g(casella("num_unici"));
        Label18 = g(etichetta("Label18", QStringLiteral("Errori")));
        Label22 = g(etichetta("Label22", QStringLiteral("UNICI / ERRATI")), 2);
        Label_unici = g(etichetta("Label_unici"), 2);
        // The lists of the review side by side, each as wide as its lines.
        Label_simili = g(etichetta("Label_simili"), 4);
        Call_unici = g(lista("Call_unici"), 4);
        Lista_simili = g(lista("Lista_simili"), 4);
        // The two 2-wide lists and Label_info_not reach column 6, so the 8-wide lista_notlog wraps
        // to the next row.
        lista_call_unici = g(lista("lista_call_unici"), 2);
        List2_unici = g(lista("List2_unici"), 2);
        Label_info_not = g(etichetta("Label_info_not"), 2);
        lista_notlog = g(lista("lista_notlog"), kColonneControllo);
        Avviso = g(etichetta("Avviso", QStringLiteral(" Presenze")));
        pre_senze = g(casella("pre_senze"));
        indice_cal = g(casella("indice_cal"));
        nome_call = g(casella("nome_call"));
        troppi_numeri = g(casella("troppi_numeri", QStringLiteral("MANCA IL NUMERO NEL CALL")), 2);
        Testo_nolog = g(casella("Testo_nolog"), 2);
        messaggio_locatore = g(casella("messaggio_locatore"), 4);
        call_scorretto = g(etichetta("call_scorretto"));
        Label13 = g(etichetta("Label13"));
        // Its sentences would make their column, and the frame, too wide for the screen.
        Label12 = g(etichetta("Label12"));
        Label12->setWordWrap(true);
        Label4 = g(etichetta("Label4", QStringLiteral("Probabile Call errato")));
        // Greyed out from the start, as OM_UN_ok is below.
        Label4->setEnabled(false);
        Prob_call_corretto = g(pulsante("Prob_call_corretto"));
        messaggio_unici = g(pulsante("messaggio_unici"));
        stato = g(pulsante("stato", QStringLiteral("READY")));
        OM_UN_ok = g(pulsante("OM_UN_ok"));
        OM_UN_ok->setEnabled(false);
        error_call_unici = g(pulsante("error_call_unici", QStringLiteral("Error Call")));
        ok_call_unici = g(pulsante("ok_call_unici", QStringLiteral("NON è errore")));
        Errore_locatore = g(pulsante("Errore_locatore", QStringLiteral("Error locator")));
        marca_unico = g(pulsante("marca_unico", QStringLiteral("Call unico")));
        no_errore = g(pulsante("no_errore", QStringLiteral("NO error")));
        NO_in_log = g(pulsante("NO_in_log", QStringLiteral("NOT in log")));
        cerca_probabile = g(pulsante("cerca_probabile", QStringLiteral("Probabile call corretto")));
        vedi_log2 = g(pulsante("vedi_log2", QStringLiteral("visualizza log")));
        nasondi = g(pulsante("nasondi", QStringLiteral("SALTA")));
        vis_err2 = g(pulsante("vis_err2", QStringLiteral("Vis.Errori")));
        Controlla_DB_estero = g(pulsante("Controlla_DB_estero", QStringLiteral("Controlla un call nel DB estero")), 2);
        cerca_su_tutto = g(pulsante("cerca_su_tutto", QStringLiteral("Cerca Dappertutto")));
        ric_in_quel_locatore = g(pulsante("ric_in_quel_locatore", QStringLiteral("Cerca in")));
        log_callda_cercare = g(pulsante("log_callda_cercare", QStringLiteral("cerca su log di")));
        log_call = g(pulsante("log_call", QStringLiteral("Vis. Log")));
        internet = g(pulsante("internet", QStringLiteral("QRZ.com")));
        Check1 = g(crea<QCheckBox>(f, QStringLiteral("Check1"), QStringLiteral("Disabilita lettura archivio int.")), 2);
        bar_est = g(crea<QProgressBar>(f, QStringLiteral("bar_est")), 2);
        // Nine rules, Line[2] to Line[10], each taking one cell of the grid.
        for (int i = 2; i <= 10; ++i) Line[i] = g(linea(f, QStringLiteral("Line%1").arg(i)));
        casella_rossa = casella("casella_rossa");
        Indica_unico = casella("Indica_unico");
        List2_unici_ordinati = lista("List2_unici_ordinati");
        // Made outside the grid and hidden, so they take no cell.
        for (QWidget* w : {static_cast<QWidget*>(casella_rossa), static_cast<QWidget*>(Indica_unico),
                           static_cast<QWidget*>(List2_unici_ordinati)})
            w->hide();
    }
    controllo->aggiungi(Frame_unici, 1);

    // Log-extract frame.
    Frame_Log_errori_tempo = crea<QGroupBox>(centro, QStringLiteral("Frame_Log_errori_tempo"),
                                             QStringLiteral("Estratto log dei call in errore"));
    {
        QWidget* f = Frame_Log_errori_tempo;
        // Four columns: the two 2-wide captions stand over the two logs' lists.
        Griglia g(f, 4);
        Label16 = g(crea<QLabel>(f, QStringLiteral("Label16"), QStringLiteral("Log del call in esame :")), 2);
        Label17 = g(crea<QLabel>(f, QStringLiteral("Label17"), QStringLiteral("Log del corrispondente : ")), 2);
        List_log_call_esame = g(crea<QListWidget>(f, QStringLiteral("List_log_call_esame")), 2);
        List_log_corrispondente = g(crea<QListWidget>(f, QStringLiteral("List_log_corrispondente")), 2);
        cerca_primo_qso = g(crea<QPushButton>(f, QStringLiteral("cerca_primo_qso"),
                                              QStringLiteral("cerca solo qso con il corrispondente")));
        cerca_qso = g(crea<QPushButton>(f, QStringLiteral("cerca_qso"), QStringLiteral("cerca qso")));
        cerca_qso2 = g(crea<QPushButton>(f, QStringLiteral("cerca_qso2"), QStringLiteral("cerca qso 2")));
        cerca_qso_rst = g(crea<QPushButton>(f, QStringLiteral("cerca_qso_rst"), QStringLiteral("cerca qso in rst")));
        Label_simile = g(crea<QLabel>(f, QStringLiteral("Label_simile"), QStringLiteral("             Call più simile")), 2);
        Label_info_errati = g(crea<QLabel>(f, QStringLiteral("Label_info_errati")), 2);
        Label_info1 = g(crea<QLabel>(f, QStringLiteral("Label_info1")));
        Label26 = g(crea<QLabel>(f, QStringLiteral("Label26")));
        Label24 = g(crea<QLabel>(f, QStringLiteral("Label24")));
        Chiudi = g(crea<QPushButton>(f, QStringLiteral("Chiudi"), QStringLiteral("chiudi")));
        // The rule spans all four columns, so it takes a row of its own.
        Line1 = g(linea(f, QStringLiteral("Line1")), 4);
    }
    sopra->addWidget(Frame_Log_errori_tempo, 1);

    // Check-finished frame and the please-wait panels.
    Frame_fine_controllo = crea<QGroupBox>(centro, QStringLiteral("Frame_fine_controllo"));
    {
        auto* l = new QVBoxLayout(Frame_fine_controllo);
        // Three fixed lines of text, one label each.
        for (const char* t : {"CONTROLLO LOG TERMINATO", "Seleziona un altro log da controllare, oppure  clicca su ORDINA.",
                              "Se non ordini/salvi la classifica, non si puo' uscire dal programma"})
            l->addWidget(new QLabel(QString::fromUtf8(t), Frame_fine_controllo));
    }
    avvisi->addWidget(Frame_fine_controllo);
    Attendi_calcolo = crea<QGroupBox>(centro, QStringLiteral("Attendi_calcolo"));
    {
        auto* l = new QVBoxLayout(Attendi_calcolo);
        l->addWidget(new QLabel(QStringLiteral("Calcolo in corso....."), Attendi_calcolo));
        l->addWidget(new QLabel(QStringLiteral("ATTENDI...."), Attendi_calcolo));
    }
    avvisi->addWidget(Attendi_calcolo);
    ric_notinlog = crea<QGroupBox>(centro, QStringLiteral("ric_notinlog"));
    (new QVBoxLayout(ric_notinlog))->addWidget(new QLabel(QStringLiteral("NOT in LOG ricerca in corso...."), ric_notinlog));
    avvisi->addWidget(ric_notinlog);
    // The stretch keeps the notices at the left.
    avvisi->addStretch();

    // Status line.
    auto* piede = new QHBoxLayout;
    principale->addLayout(piede);
    Label_info010 = crea<QLabel>(centro, QStringLiteral("Label_info010"),
                                 QStringLiteral("Clicca sul call che vuoi controllare e verificare"));
    Picture_semaf = crea<QLabel>(centro, QStringLiteral("Picture_semaf"));
    // A fixed 24 by 24 cell for the status light.
    Picture_semaf->setFixedSize(24, 24);
    Bar2 = crea<QProgressBar>(centro, QStringLiteral("Bar2"));
    bandaesame = crea<QLabel>(centro, QStringLiteral("bandaesame"), QStringLiteral("Banda in esame"));
    piede->addWidget(Label_info010);
    piede->addWidget(Picture_semaf);
    piede->addWidget(Bar2);
    piede->addWidget(bandaesame);
    piede->addStretch();

    // Commands that other commands run; never shown.
    not_ = crea<QPushButton>(centro, QStringLiteral("not"), QStringLiteral("not in log"));
    control_time = crea<QPushButton>(centro, QStringLiteral("control_time"), QStringLiteral("Cnt time"));
    cek_rst = crea<QPushButton>(centro, QStringLiteral("cek_rst"), QStringLiteral("check n°"));
    Avanzato = crea<QPushButton>(centro, QStringLiteral("Avanzato"), QStringLiteral("Ricerca approfondita"));
    Controlla_estero =
        crea<QPushButton>(centro, QStringLiteral("Controlla_estero"), QStringLiteral("Controlla nel DBase estero"));
    // Commands the window has and never shows.
    for (const char* nome : {"riordina", "Cerca_Velk_13", "stampa_cla"})
        crea<QPushButton>(centro, QLatin1String(nome))->hide();
    Text3 = crea<QPushButton>(centro, QStringLiteral("Text3"));
    Text3->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{not_, control_time, cek_rst, Avanzato, Controlla_estero}) w->hide();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // A one-second interval; the timer is set up but not started here.
    Timer1->setInterval(1000);

    // What shows when the window is created: the category frame without its legend, the
    // ranking frame and the exit.
    for (QWidget* w : std::initializer_list<QWidget*>{
             elenco, Solo_Classifica, ordina, aggiorna_punt_class, unici, Unici_in_attesa_conf, check_N_ric, archivio,
             prossimo, sigla_call, vai_a_un_call, bandaesame, Label_info010, Picture_semaf, Attendi_calcolo,
             ric_notinlog, Bar2, La_info, List_errori, Frame_fine_controllo, Frame_Log_errori_tempo,
             Frame_Controllo_locatori, Frame_unici, Frame_Class_banda_espansa})
        w->hide();
    // Disabled as well as hidden, so showing them does not by itself make them usable.
    for (QWidget* w : std::initializer_list<QWidget*>{aggiorna_punt_class, unici, ordina}) w->setEnabled(false);

    connect(torna_menu, &QPushButton::clicked, this, &FinestraVerifica::torna_menu_Click);
    connect(exit_frame_caricacla, &QPushButton::clicked, this, &FinestraVerifica::exit_frame_caricacla_Click);
    connect(Chiudi, &QPushButton::clicked, this, &FinestraVerifica::Chiudi_Click);
    connect(elenco, &QPushButton::clicked, this, &FinestraVerifica::elenco_Click);
    connect(primo_carico, &QPushButton::clicked, this, &FinestraVerifica::primo_carico_Click);
    // toggled fires both for the button left and for the one chosen; only the one turned on calls
    // OptionN_Click, with its index.
    for (int i = 1; i <= 18; ++i)
        connect(Option[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) OptionN_Click(i);
        });
    connect(primo_dacontrollare, &QPushButton::clicked, this, &FinestraVerifica::primo_dacontrollare_Click);
    connect(prossimo, &QPushButton::clicked, this, &FinestraVerifica::prossimo_Click);
    connect(vai_a_un_call, &QPushButton::clicked, this, &FinestraVerifica::vai_a_un_call_Click);
    connect(ordina, &QPushButton::clicked, this, &FinestraVerifica::ordina_Click);
    connect(aggiorna_punt_class, &QPushButton::clicked, this, &FinestraVerifica::aggiorna_punt_class_Click);
    connect(Solo_Classifica, &QPushButton::clicked, this, &FinestraVerifica::Solo_Classifica_Click);
    connect(esci_da_cla, &QPushButton::clicked, this, &FinestraVerifica::esci_da_cla_Click);
    // Both ranking lists pass the clicked row number to their handler, whatever kind of view each
    // is.
    collegaClickLista(visualizza_classifica, [this](const QModelIndex& i) { visualizza_classifica_Click(i.row()); });
    collegaClickLista(listacall_banda, [this](const QModelIndex& i) { listacall_banda_Click(i.row()); });
    // Key presses in sigla_call and mouse releases on Label7 reach eventFilter below.
    sigla_call->installEventFilter(this);
    Label7->installEventFilter(this);
    collegaLog();
    collegaUnici();
}

void FinestraVerifica::costruisciMenu()
{
    QMenuBar* barra = menuBar();
    // Adds a named item to a menu; indice is passed on to nomina, and it is -1 when none is given.
    const auto voce = [](QMenu* m, const char* nome, const char* testo, int indice = -1) {
        QAction* a = m->addAction(QString::fromUtf8(testo));
        nomina(a, QLatin1String(nome), indice);
        return a;
    };
    const auto menu = [&](const char* nome, const char* testo, int indice = -1) {
        QMenu* m = barra->addMenu(QString::fromUtf8(testo));
        nomina(m->menuAction(), QLatin1String(nome), indice);
        return m;
    };
    // A command placed on the menu bar itself, outside any menu.
    const auto comando = [&](const char* nome, const char* testo, int indice = -1) {
        QAction* a = barra->addAction(QString::fromUtf8(testo));
        nomina(a, QLatin1String(nome), indice);
        return a;
    };

    QMenu* file = menu("File", "&File", 1);
    // The File menu's own action, kept so that the whole menu can be enabled or disabled;
    // uscita2_Click enables it.
    File = file->menuAction();
    load_cla_banda = voce(file, "load_cla_banda", "Carica classifica di banda", 2);
    exit = voce(file, "exit", "uscita ( senza salvare dati)", 4);
    QMenu* vis = menu("Visualizza", "Visualizza");
    Visualizza_solo_classifica = voce(vis, "Visualizza_solo_classifica", "Visualizza solo Classifica", 2);
    Vis_archivio = voce(vis, "Vis_archivio", "Visualizza Archivio Call", 2);
    chiudi_archivio = voce(vis, "chiudi_archivio", "Chiudi archivio Call", 2);
    // Hidden from the start.
    chiudi_archivio->setVisible(false);
    Visualizza_pulsante_aggiorna =
        voce(vis, "Visualizza_pulsante_aggiorna", "Visualizza pulsante Aggiorna classifica", 3);
    Cancella_log = comando("Cancella_log", "&Cancella un Log");
    elimina_L = comando("elimina_L", "&Elimina un log");
    uscita2 = comando("uscita2", "&Esci", 4);
    // Hidden bar commands; uscita2_Click also hides uscita2 again once the check view is back.
    for (QAction* a : {Cancella_log, elimina_L, uscita2}) a->setVisible(false);
    espandi_archivio = comando("espandi_archivio", "Visualizza &Archivio");
    QMenu* opz = menu("opzioni", "option");
    no_control_time = voce(opz, "no_control_time", "attiva controllo orario");
    NOT_IN_LOG = voce(opz, "NOT_IN_LOG", "Attiva NOT in LOG");
    vis_mess = voce(opz, "vis_mess", "Visualizzare messaggi ");
    assegna_errore_qso = voce(opz, "assegna_errore_qso", "Assegna errore a qso");
    QMenu* unique = menu("Unique", "UNICI");
    Check5 = voce(unique, "Check5", "Opz1 - NON visualizzare i call sesono nel DataBase.");
    Check6 = voce(unique, "Check6", "Opz2 - NON visualizzare i call unici se hanno inviato il log. ");
    Check7 = voce(unique, "Check7", "Opz3 - NON Visualizzare i call con più di 2 presenze.");
    Check8 = voce(unique, "Check8", "Opz4 - NON Visualizzare i call con più di 3 presenze.");
    Check9 = voce(unique, "Check9", "Opz5 - NON visualizzare errori altrui in \"not in log\"");
    NOT_ERROR = voce(unique, "NOT_ERROR", "Opz15 - Attivare in automatico 'Non è errore' su check locatori");
    // Checkable, so each holds a mark that Form_Load and the handlers set and read.
    for (QAction* a : {no_control_time, NOT_IN_LOG, vis_mess, assegna_errore_qso, Check5, Check6, Check7, Check8,
                       Check9, NOT_ERROR})
        a->setCheckable(true);
    // Checked by default; Form_Load replaces the mark when the options file says "SI" or "NO".
    NOT_IN_LOG->setChecked(true);
    // Items the window has and never shows.
    for (const char* nome :
         {"Azzera_punteggio", "Reset_cla_1IT", "Reset_cla_2IT", "Reset_cla_3IT", "Cerca_nel_log", "Test_velocita", "Pass_next"})
        voce(file, nome, nome)->setVisible(false);
    QMenu* stampa = menu("stampa_classifica", "Stampa");
    // The whole Stampa menu is hidden, together with its three items.
    stampa->menuAction()->setVisible(false);
    for (const char* nome : {"stampa_classifica_di_banda", "stampa_errori", "stampa_log"}) voce(stampa, nome, nome);

    connect(exit, &QAction::triggered, this, &FinestraVerifica::exit_Click);
    connect(uscita2, &QAction::triggered, this, &FinestraVerifica::uscita2_Click);
    connect(load_cla_banda, &QAction::triggered, this, &FinestraVerifica::load_cla_banda_Click);
    connect(Visualizza_pulsante_aggiorna, &QAction::triggered, this, &FinestraVerifica::Visualizza_pulsante_aggiorna_Click);
    connect(Visualizza_solo_classifica, &QAction::triggered, this, &FinestraVerifica::Visualizza_solo_classifica_Click);
    connect(elimina_L, &QAction::triggered, this, &FinestraVerifica::elimina_L_Click);
    connect(Cancella_log, &QAction::triggered, this, &FinestraVerifica::Cancella_log_Click);
    connect(vis_mess, &QAction::triggered, this, [this] {
        // The mark follows the handler, not the click.
        vis_mess->setChecked(!vis_mess->isChecked());
        vis_mess_Click();
    });
    collegaArchivi();
    collegaTempo();
    collegaControllo();
    collegaErrori();
    collegaNotInLog();
}

// ---- load, exits, options ----------------------------------------------------------------------------

void FinestraVerifica::titolo()
{
    // Banner, version label, contest title, ten blanks, then the path of the ranking in view.
    setWindowTitle(kBanner + prg_.versione.etichetta_versione + prg_.mese.titolo_contest + QString(10, QLatin1Char(' ')) +
                   percorso_classifica_vista);
}

void FinestraVerifica::didascalia(const QString& percorso)
{
    // The same banner and version, then 61 blanks and the given path; the contest title is left
    // out.
    setWindowTitle(kBanner + prg_.versione.etichetta_versione + QString(61, QLatin1Char(' ')) + percorso);
}

void FinestraVerifica::Form_Load()
{
    // The title is set first, from the contest in the program state.
    titolo();
    const Opzioni& o = prg_.opzioni;
    // An unset entry of s leaves that filter item's mark as the menu built it.
    const SpunteFiltri s = applicaCopieOpzioni(prg_.opzioni);
    // The items of options 1 to 4 show what the options file says, as the filters do: each
    // click inverts the mark, so a mark that disagreed with its option would invert it wrong.
    const auto daTesto = [](const QString& testo) -> std::optional<bool> {
        if (testo == QLatin1String("SI")) return true;
        if (testo == QLatin1String("NO")) return false;
        return std::nullopt;
    };
    const std::pair<QAction*, std::optional<bool>> spunte[] = {
        {no_control_time, daTesto(o.ini_controllo_orario)}, {NOT_IN_LOG, daTesto(o.ini_not_in_log)},
        {vis_mess, daTesto(o.ini_visualizza_messaggi)},     {assegna_errore_qso, daTesto(o.ini_assegna_errore_qso)},
        {Check5, s.Check5}, {Check6, s.Check6}, {Check7, s.Check7}, {Check8, s.Check8}};
    for (const auto& [voce, spunta] : spunte)
        if (spunta) voce->setChecked(*spunta);
    // The time-check notice shows only when controllo_orario_attivo is exactly 1.
    Label_control_time->setVisible(o.controllo_orario_attivo == 1);
    Frame1->show();
    La_info->hide();
    // The ranking is read only after the category frame is shown.
    LeggiclassificA();
}

void FinestraVerifica::torna_menu_Click()
{
    // Two guards, tried in this order; each shows its message and leaves the window as it is.
    if (classifica_da_ordinare == 1) {
        ctx_.ui.msgBox(QStringLiteral(" DEVI SALVARE E ORDINARE LA CLASSIFICA PRIMA DI USCIRE"));
        return;
    }
    if (prg_.verifica.controllo_in_corso == 1) {
        ctx_.ui.msgBox(QStringLiteral(" Devi finire il controllo in atto prima di uscire "));
        return;
    }
    // The next-station button is hidden and gets the system background back.
    prossimo->hide();
    impostaSfondo(prossimo, colori::kDiSistema);
    // Hides the archive window only if it has been created; the name is the one FinestraArchivio
    // gives itself.
    if (QWidget* archivio = ctx_.finestre.caricata(QStringLiteral("VELK_19_lista_Unici"))) archivio->hide();
    // Empty options take their defaults; the filter of more than 2 presences off means the
    // filter of more than 3 on.
    if (scriviOpzioni(prg_.percorsi.cartella_programma, prg_) != err::nessuno)
        // The options stay as they are for this run; the file keeps what it held.
        ctx_.ui.msgBox(QStringLiteral(" Non è stato possibile scrivere il file delle opzioni ") + kNomeFileOpzioni);
    if (prg_.opzioni.ini_opz3 == QLatin1String("NO")) Check8->setChecked(true);
    // The ranking is emptied before the window hides.
    svuotaClassifica();
    Frame_Classifica_gene_banda->setTitle(QStringLiteral("Classifica generale di banda"));
    hide();
    // Disabled as well as hidden, as exit_Click also does.
    setEnabled(false);
    ctx_.tornaAlMenu();
    // Set after control is back with the menu, marking the return from this window.
    prg_.mese.ritorno_da_verifica = 1;
    Frame_fine_controllo->hide();
    // Any file in the to-insert folder raises the notice that logs are ready to be inserted.
    if (contieneFile(unisci(prg_.percorsi.cartella_programma, kCartellaDaInserire), QStringLiteral("*.*")))
        emit ctx_.avvisi.logDaInserirePronti(true);
}

void FinestraVerifica::exit_Click()
{
    // Unlike torna_menu_Click, no guard is checked, no options are written and the ranking is not
    // emptied.
    hide();
    setEnabled(false);
    ctx_.tornaAlMenu();
}

void FinestraVerifica::closeEvent(QCloseEvent* e)
{
    // The close is refused: the window only hides and is disabled through exit_Click, so the same
    // object comes back next time.
    e->ignore();
    exit_Click();
}

void FinestraVerifica::uscita2_Click()
{
    // Brings back the check view after the ranking-only view: its frames, the commands and the
    // menu.
    Frame_Controllo_locatori->show();
    Frame_Classifica_gene_banda->show();
    Frame_Class_banda_espansa->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{elenco, torna_menu, Solo_Classifica}) w->show();
    // What the view saved as it opened.
    aggiorna_punt_class->setVisible(aggiorna_visibile_salvato);
    unici->setEnabled(unici_abilitato_salvato);
    unici->show();
    ordina->show();
    Vis_archivio->setEnabled(true);
    File->setEnabled(true);
    // With the archive loaded, its load button stays hidden.
    if (prg_.liste.archivio_caricato == 1) archivio->hide();
    // The check view gets back the call box that the view took away, and after a deletion
    // the ranking must be read again, as the view's own exit does: a stale list saved later
    // would bring the deleted station back.
    sigla_call->show();
    vai_a_un_call->show();
    rileggiDopoCancellazione();
    Picture_semaf->show();
    // Its own command hides itself once the check view is back.
    uscita2->setVisible(false);
}

void FinestraVerifica::exit_frame_caricacla_Click()
{
    // Closing the category frame brings back the button that loads a ranking.
    Frame1->hide();
    elenco->show();
}

void FinestraVerifica::Chiudi_Click()
{
    // Closing the log extract brings back the ranking frame and its commands, hides cerca_qso,
    // resets cerca_qso2's caption and clears the similar-call label.
    vis_err2->show();
    cerca_qso->hide();
    cerca_qso2->setText(QStringLiteral("Clicca per vedere eventuale errore nel call"));
    Frame_Log_errori_tempo->hide();
    Frame_Classifica_gene_banda->show();
    elenco->show();
    Solo_Classifica->show();
    Label_info_errati->hide();
    Label_simile->clear();
}

void FinestraVerifica::Label7_Click()
{
    // Two beeps for each release on Label7; that is its only effect.
    QApplication::beep();
    QApplication::beep();
}

void FinestraVerifica::vis_mess_Click()
{
    // Inverts the mark and stores the new state twice: as the number 1 or 0, and as the options
    // file's "SI" or "NO".
    const bool attivo = !vis_mess->isChecked();
    vis_mess->setChecked(attivo);
    prg_.opzioni.visualizza_messaggi = attivo ? 1 : 0;
    prg_.opzioni.ini_visualizza_messaggi = attivo ? QStringLiteral("SI") : QStringLiteral("NO");
}

bool FinestraVerifica::eventFilter(QObject* o, QEvent* e)
{
    if (o == sigla_call && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        QChar c;
        // Return and Enter become character 13 and Escape becomes 27, as sigla_call_KeyPress takes
        // them; any other key gives the first character of its text.
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
            c = QChar(13);
        else if (k->key() == Qt::Key_Escape)
            c = QChar(27);
        else if (!k->text().isEmpty())
            c = k->text().at(0);
        // Keys with no text and no mapping, such as the arrows, keep the line edit's own handling.
        if (c.isNull()) return QMainWindow::eventFilter(o, e);
        // The handler returns the character to keep, and only a printable one is inserted. The
        // event is consumed in every case, so the line edit never inserts the key itself.
        const QChar resta = sigla_call_KeyPress(c);
        if (resta.isPrint()) sigla_call->insert(QString(resta));
        return true;
    }
    // After the beeps, the release still goes on to the default handling.
    if (o == Label7 && e->type() == QEvent::MouseButtonRelease) Label7_Click();
    return QMainWindow::eventFilter(o, e);
}

}  // namespace velk
