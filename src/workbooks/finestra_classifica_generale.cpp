/*
 * Builds the window that assembles the month's general workbook. The constructor lays out a
 * two-column table of monthly-file rows from kControlli and stores each row's check box, shape and
 * caption in righe_ by key. It ends with Form_Load, which reads the month, the printers, the PDF
 * capability, any running spreadsheet process and which monthly files exist. The run command
 * passes the page and printer options to creaClassificaGenerale along with an Avanzamento, through
 * which the build recolours rows, sets the status, bar and time, and lets pending events through.
 * inCorso_ is set for the length of the build, and every command checks it, so a click taken
 * during those events does nothing.
 */
#include "workbooks/finestra_classifica_generale.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "platform/sistema.h"
#include "platform/stampa.h"
#include "programma/contesto.h"
#include "programma/costruzione.h"
#include "programma/menu_flusso.h"

namespace velk {

namespace {

const QString kCategoriePresenti = QStringLiteral(
    "--------------------------------------- Categorie presenti -------------------------------------------");
// Frame2's title while a build runs: 40 dashes, the caption, then 43 dashes.
const QString kInCorso = QString(40, QLatin1Char('-')) + QStringLiteral("  Working progress  ") + QString(43, QLatin1Char('-'));

// The spreadsheet's colour numbers of the shapes and captions.
const QColor kVerde{0, 255, 0};        // 65280: the file is there
const QColor kRosso{255, 0, 0};        // 255: missing
const QColor kGiallo{255, 255, 0};     // 65535: the build found it
const QColor kVerdino{192, 255, 192};  // &HC0FFC0: "Velk Generale" took it

// The rows of the table of monthly files: the key of the plain code's table, the names of
// the row's controls, its caption and whether it stands in the home column.
struct ControlliRiga {
    const char* chiave;
    const char* check;
    const char* forma;
    const char* etichetta;
    const char* testo;
    // True puts the row in column 0 under "Category Switzerland", false in column 4 under
    // "Category rest of the world"; each side gets ten rows.
    bool nazionale;
};
// These keys are the only ones righe_ holds, so every key the build or fileMensiliGenerale reports
// must be among them: righe_.value on an unknown key gives a row of null pointers.
const ControlliRiga kControlli[] = {
    {"1EC", "Check_1ec", "Shape1ec", "Label50ec", "1 EC - 50 MHz", false},
    {"1HB", "Check_1hb", "Shape1hb", "Label50hb", "1 HB - 50 MHz", true},
    {"2EC_HP", "Check_2ecHP", "Shape2ecHP", "Label2echp", "2EC - 144 HP", false},
    {"2HB_HP", "Check_2hbHP", "Shape2hbHP", "Label2HbhP", "2HB - 144 HP", true},
    {"2EC_LP", "Check_2ecLP", "Shape2ecLP", "Label2eclp", "2EC - 144 LP", false},
    {"2HB_LP", "Check_2hbLP", "Shape2hbLP", "Label2hblp", "2HB - 144 LP", true},
    {"3EC_HP", "Check_3ecHP", "Shape3ecHP", "Label3echp", "3EC - 432 HP", false},
    {"3HB_HP", "Check_3hbHP", "Shape3hbHP", "Label3hbhp", "3HB - 432 HP", true},
    {"3EC_LP", "Check_3ecLP", "Shape3ecLP", "Label3eclp", "3EC - 432 LP", false},
    {"3HB_LP", "Check_3HBLP", "Shape3hbLP", "Label3hblp", "3HB - 432 LP", true},
    {"4EC", "Check_4ec", "Shape4ec", "Label4ec", "4EC - 1296 Mhz", false},
    {"4HB", "Check_4hb", "Shape4hb", "Label4hb", "4HB - 1296 Mhz", true},
    {"23E", "Check_23e", "Shape23e", "Label5", "5EC - 2,3 Ghz", false},
    {"23H", "Check_23h", "Shape23h", "Label23hb", "5HB - 2,3 Ghz", true},
    {"57E", "Check_57e", "Shape57e", "Label16", "5EC - 5,7 Ghz", false},
    {"57H", "Check_57h", "Shape57h", "Label57hb", "5HB - 5,7 Ghz", true},
    {"10E", "Check_10e", "Shape10e", "Label18", "5EC - 10 Ghz", false},
    {"10H", "Check_10h", "Shape10h", "Label10hb", "5HB - 10 Ghz", true},
    {"24E", "Check_24e", "Shape24e", "Label20", "5EC - 24 Ghz", false},
    {"24H", "Check_24H", "Shape24h", "Label24hb", "5HB - 24 Ghz", true},
};

}  // namespace

// What the build shows: each change is a moment at which the window takes its pending events.
class FinestraClassificaGenerale::Avanzamento : public AvanzamentoGenerale {
public:
    // Holds the window by reference; it is made on the stack of crea_foglio_generale_Click and
    // lives for that one build only.
    explicit Avanzamento(FinestraClassificaGenerale& w) : w_(w) {}
    void stato(const QString& testo) override
    {
        w_.LBL_stato->setText(testo);
        // Letting pending events through repaints the status during the long build; it is also why
        // each command checks inCorso_ before acting.
        QCoreApplication::processEvents();
    }
    void barra(int valore) override
    {
        w_.barra(valore);
        QCoreApplication::processEvents();
    }
    // Unlike status and bar, the time takes no pending events; its label stays hidden until a
    // build ends with terminata set.
    void tempo(const QString& testo) override { w_.LBL_tempo->setText(testo); }
    // The shape turns yellow: the build has found the row's file.
    void copiata(const QString& chiave) override { impostaSfondo(w_.riga(chiave).forma, kGiallo); }
    // A category the build has taken gets a green shape, the build's caption text, and light green
    // behind its caption and check box.
    void pronta(const QString& chiave, const QString& testo) override
    {
        const RigaCategoria r = w_.riga(chiave);
        impostaSfondo(r.forma, kVerde);
        r.etichetta->setText(testo);
        impostaSfondo(r.etichetta, kVerdino);
        impostaSfondo(r.check, kVerdino);
    }
    // Sets the check box and shape from presente, as controlla_file_mensili does; a missing file
    // stops there with a red shape and keeps its caption and background.
    void banda(const QString& chiave, bool presente, const QString& testo) override
    {
        const RigaCategoria r = w_.riga(chiave);
        r.check->setChecked(presente);
        impostaSfondo(r.forma, presente ? kVerde : kRosso);
        if (!presente) return;
        r.etichetta->setText(testo);
        impostaSfondo(r.etichetta, kVerdino);
        impostaSfondo(r.check, kVerdino);
    }

private:
    FinestraClassificaGenerale& w_;
};

FinestraClassificaGenerale::FinestraClassificaGenerale(Contesto& ctx) : ctx_(ctx)
{
    nomina(this, QStringLiteral("VELK_18_unisci_excel"));
    auto* l = new QVBoxLayout(this);
    barraMenu = new QMenuBar(this);
    esciexcel = barraMenu->addAction(QStringLiteral("Exit"));
    nomina(esciexcel, QStringLiteral("esciexcel"));
    l->setMenuBar(barraMenu);

    LBL_titolo = crea<QLabel>(this, QStringLiteral("LBL_titolo"), QStringLiteral("VELK Classifica generale excel"));
    l->addWidget(LBL_titolo);

    Frame2 = crea<QGroupBox>(this, QStringLiteral("Frame2"), kCategoriePresenti);
    auto* f2 = new QGridLayout(Frame2);
    Label21 = crea<QLabel>(Frame2, QStringLiteral("Label21"), QStringLiteral("Category Switzerland"));
    Label22 = crea<QLabel>(Frame2, QStringLiteral("Label22"), QStringLiteral("Category rest of the world"));
    Line1 = crea<QFrame>(Frame2, QStringLiteral("Line1"));
    Line1->setFrameShape(QFrame::VLine);
    f2->addWidget(Label21, 0, 0, 1, 3);
    // The divider spans rows 0 to 10: the header row plus the ten rows each side gets from
    // kControlli.
    f2->addWidget(Line1, 0, 3, 11, 1);
    f2->addWidget(Label22, 0, 4, 1, 3);
    // Each side counts its own rows from 1, below header row 0. riga is a reference to one of
    // these counters, so the increment advances only that side. For example, 1EC lands at row 1
    // column 4, 1HB at row 1 column 0, and 2EC_HP at row 2 column 4.
    int rigaNazionale = 1, rigaEstera = 1;
    for (const ControlliRiga& c : kControlli) {
        RigaCategoria r;
        r.check = crea<QCheckBox>(Frame2, QString::fromLatin1(c.check));
        r.forma = crea<QFrame>(Frame2, QString::fromLatin1(c.forma));
        r.forma->setFixedSize(14, 14);
        r.etichetta = crea<QLabel>(Frame2, QString::fromLatin1(c.etichetta), QString::fromUtf8(c.testo));
        int& riga = c.nazionale ? rigaNazionale : rigaEstera;
        const int colonna = c.nazionale ? 0 : 4;
        f2->addWidget(r.check, riga, colonna);
        f2->addWidget(r.forma, riga, colonna + 1);
        f2->addWidget(r.etichetta, riga, colonna + 2);
        ++riga;
        righe_.insert(QString::fromLatin1(c.chiave), r);
    }
    // The captions take the spare width, so that each check box keeps its shape beside it.
    f2->setColumnStretch(2, 1);
    f2->setColumnStretch(6, 1);
    l->addWidget(Frame2);

    auto* comandi = new QGridLayout;
    crea_foglio_generale =
        crea<QPushButton>(this, QStringLiteral("crea_foglio_generale"), QStringLiteral("run single ranking"));
    Shape1 = crea<QFrame>(this, QStringLiteral("Shape1"));
    Shape1->setFixedSize(16, 16);
    LBL_stato = crea<QLabel>(this, QStringLiteral("LBL_stato"), QStringLiteral("Avanzamento stato"));
    LBL_stato->hide();
    Bar1 = crea<QProgressBar>(this, QStringLiteral("Bar1"));
    Bar1->setMaximum(36);
    Bar1->hide();
    valorebar1 = crea<QLineEdit>(this, QStringLiteral("valorebar1"), QStringLiteral("Text1"));
    valorebar1->setReadOnly(true);
    valorebar1->setMaximumWidth(60);
    LBL_tempo = crea<QLabel>(this, QStringLiteral("LBL_tempo"));
    // The elapsed time shows once a build has succeeded.
    LBL_tempo->hide();
    esci = crea<QPushButton>(this, QStringLiteral("esci"), QStringLiteral("exit"));
    comandi->addWidget(crea_foglio_generale, 0, 0);
    comandi->addWidget(Shape1, 0, 1);
    comandi->addWidget(LBL_stato, 0, 2, 1, 2);
    comandi->addWidget(Bar1, 1, 0, 1, 3);
    comandi->addWidget(valorebar1, 1, 3);
    comandi->addWidget(LBL_tempo, 2, 0, 1, 4);
    l->addLayout(comandi);

    auto* stampanti = new QGridLayout;
    // Both labels pass the shared name Label4 to nomina, told apart by the indexes 1 and 2.
    Label4_1 = new QLabel(QStringLiteral("Stampante default "), this);
    nomina(Label4_1, QStringLiteral("Label4"), 1);
    Label4_2 = new QLabel(QStringLiteral("LIsta Stampanti installate"), this);
    nomina(Label4_2, QStringLiteral("Label4"), 2);
    default_prn = crea<QLineEdit>(this, QStringLiteral("default_prn"));
    default_prn->setReadOnly(true);
    List1 = crea<QListWidget>(this, QStringLiteral("List1"));
    List1->setMaximumHeight(50);
    stampanti->addWidget(Label4_1, 0, 0);
    stampanti->addWidget(default_prn, 1, 0);
    stampanti->addWidget(Label4_2, 0, 1);
    stampanti->addWidget(List1, 1, 1);
    l->addLayout(stampanti);

    // The page-rows and settings frames carry no behaviour in this window.
    Frame1 = crea<QGroupBox>(this, QStringLiteral("Frame1"), QStringLiteral("N° di righe per pagina"));
    auto* f1 = new QHBoxLayout(Frame1);
    HScroll1 = crea<QScrollBar>(Frame1, QStringLiteral("HScroll1"));
    HScroll1->setOrientation(Qt::Horizontal);
    div_pag = crea<QLineEdit>(Frame1, QStringLiteral("div_pag"), QStringLiteral("60"));
    reset_pagina = crea<QPushButton>(Frame1, QStringLiteral("reset_pagina"), QStringLiteral("reset"));
    f1->addWidget(HScroll1);
    f1->addWidget(div_pag);
    f1->addWidget(reset_pagina);
    Frame1->hide();
    Frame3 = crea<QGroupBox>(this, QStringLiteral("Frame3"), QStringLiteral("Settaggio"));
    auto* f3 = new QHBoxLayout(Frame3);
    Check6 = crea<QCheckBox>(Frame3, QStringLiteral("Check6"), QStringLiteral("Statistica"));
    Check7 = crea<QCheckBox>(Frame3, QStringLiteral("Check7"), QStringLiteral("Grafico"));
    Check8 = crea<QCheckBox>(Frame3, QStringLiteral("Check8"), QStringLiteral("Testo"));
    Check9 = crea<QCheckBox>(Frame3, QStringLiteral("Check9"), QStringLiteral("PDF"));
    for (QCheckBox* c : {Check6, Check7, Check8, Check9}) f3->addWidget(c);
    Frame3->hide();
    l->addWidget(Frame1);
    l->addWidget(Frame3);
    l->addWidget(esci);

    connect(crea_foglio_generale, &QPushButton::clicked, this, &FinestraClassificaGenerale::crea_foglio_generale_Click);
    connect(esci, &QPushButton::clicked, this, &FinestraClassificaGenerale::esci_Click);
    connect(esciexcel, &QAction::triggered, this, &FinestraClassificaGenerale::esciexcel_Click);
    // Form_Load runs last, once every control it fills exists.
    Form_Load();
}

void FinestraClassificaGenerale::Form_Load()
{
    const StatoMese& m = ctx_.prg.mese;
    LBL_titolo->setText(QStringLiteral("VELK classifica generale ") + m.mese_contest);
    setWindowTitle(QStringLiteral("O R V A N  VELK - by NOVRAL ") + ctx_.prg.versione.etichetta_versione +
                   QStringLiteral("   Classifiche Generali di banda  ") + m.mese_contest);
    // Each loading starts again from 60 rows per page and no printer; lista_stampanti then sets
    // the printer flag.
    valore_impaginazione = 60;
    stampante_disponibile = 0;
    lista_stampanti();
    crea_foglio_generale->setVisible(true);
    // Versions below 14 set pdf_non_possibile and show the warning: 12 gives 1 and the message, 14
    // gives 0 and none.
    pdf_non_possibile = ctx_.prg.versione.numero_versione_excel < 14 ? 1 : 0;
    if (pdf_non_possibile == 1)
        ctx_.ui.msgBox(QStringLiteral(" Attenzione, con questa versione di excel non è possibile ") + QLatin1Char('\r') +
                       QStringLiteral(" esportare in automatico i file PDF delle classiifche."));
    cerca_excel_processo();
    controlla_file_mensili();
}

bool FinestraClassificaGenerale::IsExcelRunning() const
{
    // The global qualifier reaches the namespace function of the same name; unqualified, the call
    // would find this member and call itself.
    return ::velk::IsExcelRunning();
}

void FinestraClassificaGenerale::cerca_excel_processo()
{
    processo_excel_trovato = processoFoglioCalcoloTrovato(processiFoglioCalcolo()) ? 1 : 0;
    // Red shows that a spreadsheet process was found, green that none was.
    impostaSfondo(Shape1, processo_excel_trovato == 1 ? kRosso : kVerde);
}

void FinestraClassificaGenerale::lista_stampanti()
{
    stampante_predefinita = stampantePredefinita();
    // Each call appends to the list rather than replacing it.
    List1->addItems(elencoStampanti());
    default_prn->setText(stampante_predefinita);
    // A printer counts as available only when the default printer's name is not empty; the build
    // receives this as stampanteDisponibile.
    stampante_disponibile = default_prn->text().isEmpty() ? 0 : 1;
}

void FinestraClassificaGenerale::controlla_file_mensili()
{
    const std::vector<FileMensileGenerale>& file = fileMensiliGenerale();
    const std::vector<bool> presenti =
        ::velk::controlla_file_mensili(ctx_.prg.percorsi.cartella_trofeo, ctx_.prg.mese.mese_contest);
    // presenti is read by the same index as file, so it must have at least as many entries, and
    // each file's key must be a row of kControlli.
    for (size_t i = 0; i < file.size(); ++i) {
        const RigaCategoria r = riga(QString::fromLatin1(file[i].chiave));
        r.check->setChecked(presenti[i]);
        impostaSfondo(r.forma, presenti[i] ? kVerde : kRosso);
    }
}

void FinestraClassificaGenerale::barra(int valore)
{
    Bar1->setValue(valore);
    // The text shows the bar's own value rather than the argument, so the two agree even when
    // QProgressBar ignores a value outside its range.
    valorebar1->setText(QString::number(Bar1->value()));
}

void FinestraClassificaGenerale::crea_foglio_generale_Click()
{
    // A click that arrives through the events the build lets through finds inCorso_ set and does
    // nothing.
    if (inCorso_) return;
    LBL_stato->setVisible(true);
    Bar1->setVisible(true);
    cerca_excel_processo();
    Frame2->setTitle(kInCorso);
    impostaColoreTesto(Frame2, kRosso);
    // One build per loading of the window: the button comes back only with a new loading.
    crea_foglio_generale->setVisible(false);
    // The bar starts again from 0, with its maximum of 36, before each build.
    Bar1->setMaximum(36);
    barra(0);

    OpzioniClassificaGenerale opz;
    opz.stampanteDisponibile = stampante_disponibile != 0;
    opz.valoreImpaginazione = valore_impaginazione;
    inCorso_ = true;
    Avanzamento avanzamento(*this);
    // inCorso_ is set just before the build and cleared just after, so every other command is
    // blocked exactly while it runs; the Avanzamento on the stack ends with this call.
    ultima_ = creaClassificaGenerale(ctx_.prg, ctx_.ui, opz, avanzamento);
    inCorso_ = false;
    // A build that did not finish leaves the exit button's colour, the hidden time and the menu
    // unchanged.
    if (!ultima_.terminata) return;
    // On success the exit button turns red, the elapsed time shows and, when a menu exists, its
    // Carica_classifica item is enabled.
    impostaSfondo(esci, kRosso);
    LBL_tempo->setVisible(true);
    if (ctx_.menu) ctx_.menu->abilita(Voce::Carica_classifica, true);
}

void FinestraClassificaGenerale::esci_Click()
{
    // A build lets pending events through: the window stays until it has finished.
    if (inCorso_) return;
    hide();
    ctx_.tornaAlMenu();
    // Unlike the menu bar's Exit, the button also asks finestre to unload the window by the name
    // set in the constructor, after going back to the menu.
    ctx_.finestre.scarica(QStringLiteral("VELK_18_unisci_excel"));
}

void FinestraClassificaGenerale::esciexcel_Click()
{
    if (inCorso_) return;
    hide();
    // Exit from the menu bar only hides the window; it stays loaded, keeping its last build and
    // its hidden run button.
    ctx_.tornaAlMenu();
}

void FinestraClassificaGenerale::closeEvent(QCloseEvent* e)
{
    // The close is refused and handled as the menu bar's Exit, so closing hides the window and,
    // during a build, leaves it open.
    e->ignore();
    esciexcel_Click();
}

}  // namespace velk
