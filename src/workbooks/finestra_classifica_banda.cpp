/*
 * A window that exports the month's band rankings to a spreadsheet workbook: it gathers the user's
 * choices (a statistics sheet or not, chart or table under its map, automatic PDFs per band, rows
 * per page) and hands them to creaClassificaMensile, showing the run's progress through the nested
 * Avanzamento. The constructor builds the widgets and calls Form_Load, which sets the titles, the
 * printer list and whether PDFs can be made; preparaApertura resets the choices at each opening
 * and mostraScelte shows their panels. The radio handlers keep the disabled summary boxes Check6
 * to Check9 in step, and Conferma_stat folds the choices into statistica_no and the PDF ticks. The
 * flag inCorso_ blocks a second run and the exit while a run lets events through.
 */
#include "workbooks/finestra_classifica_banda.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/sistema.h"
#include "platform/stampa.h"
#include "programma/contesto.h"
#include "programma/costruzione.h"
#include "programma/menu_flusso.h"
#include "workbooks/testi_finestre.h"

namespace velk {

namespace {

QString testoText2()
{
    // The empty strings become blank lines once the list is joined.
    const QStringList righe = {
        QStringLiteral("Questa procedura permette di esportare le singole classifiche in altrettanti fogli di excel."),
        QStringLiteral("Sarà creato un File di excel contenente un foglio per ogni categoria . "),
        QStringLiteral("Resta a carico del manager ottimizzare e formattare in maniera personale i fogli creati. "),
        QString(),
        QStringLiteral("Il file creato avrà il nome VELK - seguito dal nome del mese del contest."),
        QString(),
        QStringLiteral("In questa fase non si effettuano calcoli o controlli ma riporta semplicemente le classifiche "
                       "dal formato testo in formato di excel"),
        QStringLiteral("cosi come sono allo stato attuale del lancio della procedura."),
        QStringLiteral("Ogni file precedentemente creato, verrà sovrascritto con la nuova esecuzione effettuata."),
        QString(),
        QStringLiteral("La procedura funziona con excel di Office 2010 e successivi e crea file con estensione XLSX.")};
    // Lines are separated by CR LF.
    return righe.join(QStringLiteral("\r\n"));
}

// The spreadsheet's own colour numbers of the indicator.
const QColor kIndicatoreRosso{255, 0, 0};
const QColor kIndicatoreVerde{0, 255, 0};

// Selecting an option from code runs its handler, as a click does, also when it was
// selected already.
void seleziona(QRadioButton* b, void (FinestraClassificaBanda::*gestore)(), FinestraClassificaBanda* w)
{
    // An option already checked emits no toggled signal when set again, so its handler is called
    // directly; otherwise setChecked emits toggled and the connection made at the end of the
    // constructor runs the handler.
    if (b->isChecked()) (w->*gestore)();
    else b->setChecked(true);
}

}  // namespace

// What the run shows: each change is a moment at which the window takes its pending events.
class FinestraClassificaBanda::Avanzamento : public AvanzamentoClassifica {
public:
    // Holds a reference to the window: it is built on the stack of crea_cla_band_xls_01_Click and
    // lives only for the run.
    explicit Avanzamento(FinestraClassificaBanda& w) : w_(w) {}
    void stato(const QString& testo) override
    {
        w_.LBL_stato->setText(testo);
        // processEvents repaints the label and also delivers any pending clicks, which is why the
        // click handlers check inCorso_.
        QCoreApplication::processEvents();
    }
    void barra(int valore) override
    {
        w_.Bar1->setValue(valore);
        QCoreApplication::processEvents();
    }
    // The time label does not process events; it shows at the next stato or barra call.
    void tempo(const QString& testo) override { w_.LBL_tempo->setText(testo); }
    // Once a PDF has been made, the notice replaces the PDF panel.
    void avvisoPdf() override
    {
        w_.avviso_PDF->setVisible(true);
        w_.Crea_PDF->setVisible(false);
    }

private:
    FinestraClassificaBanda& w_;
};

// Lays out Frame1 as a grid with the help, the run and its progress, plus a column of choices
// whose panels stay hidden until mostraScelte shows them; then wires the handlers, sizes the
// window and calls Form_Load last, so its settings act on finished widgets.
FinestraClassificaBanda::FinestraClassificaBanda(Contesto& ctx) : ctx_(ctx)
{
    nomina(this, QStringLiteral("VELK_15_class_banda"));
    auto* l = new QVBoxLayout(this);
    Frame1 = crea<QGroupBox>(this, QStringLiteral("Frame1"), QStringLiteral("Esporta classifica"));
    torna_casa = crea<QPushButton>(this, QStringLiteral("torna_casa"), QStringLiteral("esci"));
    l->addWidget(Frame1);
    l->addWidget(torna_casa);
    auto* f = new QGridLayout(Frame1);

    Frame3 = crea<QGroupBox>(Frame1, QStringLiteral("Frame3"), QStringLiteral("Settaggio"));
    auto* f3 = new QHBoxLayout(Frame3);
    Check9 = crea<QCheckBox>(Frame3, QStringLiteral("Check9"), QStringLiteral("PDF"));
    Check8 = crea<QCheckBox>(Frame3, QStringLiteral("Check8"), QStringLiteral("Testo"));
    Check7 = crea<QCheckBox>(Frame3, QStringLiteral("Check7"), QStringLiteral("Grafico"));
    Check6 = crea<QCheckBox>(Frame3, QStringLiteral("Check6"), QStringLiteral("Statistica"));
    for (QCheckBox* c : {Check9, Check8, Check7, Check6}) {
        c->setEnabled(false);  // they only show the choices
        f3->addWidget(c);
    }
    Frame3->hide();

    avviso_PDF = crea<QPlainTextEdit>(Frame1, QStringLiteral("avviso_PDF"));
    avviso_PDF->setPlainText(QStringLiteral("Il file PDF è stato creato e posto nella directory principale, "
                                            "dove c'è il programma ORVAN QEM"));
    avviso_PDF->setReadOnly(true);
    avviso_PDF->hide();

    Frame2 = crea<QGroupBox>(Frame1, QStringLiteral("Frame2"), QStringLiteral("N° di righe per pagina"));
    auto* f2 = new QHBoxLayout(Frame2);
    reset_pagina = crea<QPushButton>(Frame2, QStringLiteral("reset_pagina"), QStringLiteral("reset"));
    div_pag = crea<QLineEdit>(Frame2, QStringLiteral("div_pag"), QStringLiteral("60"));
    // Wide enough for five digits plus a small margin.
    div_pag->setMaximumWidth(div_pag->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
    HScroll1 = crea<QScrollBar>(Frame2, QStringLiteral("HScroll1"));
    HScroll1->setOrientation(Qt::Horizontal);
    // Between 10 and 200 rows per page, starting at 60 like the text in div_pag and
    // valore_impaginazione.
    HScroll1->setRange(10, 200);
    HScroll1->setValue(60);
    f2->addWidget(reset_pagina);
    f2->addWidget(div_pag);
    f2->addWidget(HScroll1, 1);
    Frame2->hide();

    Picture4 = crea<QLabel>(Frame1, QStringLiteral("Picture4"), QStringLiteral("VELK"));
    default_prn = crea<QLineEdit>(Frame1, QStringLiteral("default_prn"));
    // Holds the default printer's name; its being empty decides stampante_disponibile in
    // lista_stampanti.
    default_prn->hide();

    Crea_PDF = crea<QGroupBox>(Frame1, QStringLiteral("Crea_PDF"), QStringLiteral(" Automatic PDF creator"));
    auto* pdf = new QVBoxLayout(Crea_PDF);
    Check5 = crea<QCheckBox>(Crea_PDF, QStringLiteral("Check5"), QStringLiteral("2K3 e UP Crea PDF"));
    Check4 = crea<QCheckBox>(Crea_PDF, QStringLiteral("Check4"), QStringLiteral("1K3 Mhz Crea PDF"));
    Check3 = crea<QCheckBox>(Crea_PDF, QStringLiteral("Check3"), QStringLiteral("432 MHz Crea PDF"));
    Check2 = crea<QCheckBox>(Crea_PDF, QStringLiteral("Check2"), QStringLiteral("144 MHz Crea PDF"));
    Check1 = crea<QCheckBox>(Crea_PDF, QStringLiteral("Check1"), QStringLiteral("50  MHz Crea PDF "));
    // Every PDF is asked for until the user or the step says otherwise.
    for (QCheckBox* c : {Check5, Check4, Check3, Check2, Check1}) {
        c->setChecked(true);
        pdf->addWidget(c);
    }
    // mostraScelte shows it again when PDFs can be made.
    Crea_PDF->hide();

    Picture3 = crea<QLabel>(Frame1, QStringLiteral("Picture3"), QStringLiteral("[Foglio1][Foglio2][Foglio3]"));
    Picture1 = crea<QLabel>(Frame1, QStringLiteral("Picture1"), QStringLiteral("XLS"));
    Picture2 = crea<QLabel>(Frame1, QStringLiteral("Picture2"), QStringLiteral("XLS"));
    crea_cla_band_xls_01 = crea<QPushButton>(Frame1, QStringLiteral("crea_cla_band_xls_01"));
    crea_cla_band_xls_01->setMinimumSize(120, 36);
    impostaSfondo(crea_cla_band_xls_01, colori::kRosso);
    Text3 = crea<QPlainTextEdit>(Frame1, QStringLiteral("Text3"));
    Text3->setPlainText(kAvvisoLingua);
    Text1 = crea<QPlainTextEdit>(Frame1, QStringLiteral("Text1"));
    Text1->setPlainText(kAvvisoTreFogli);
    Text2 = crea<QPlainTextEdit>(Frame1, QStringLiteral("Text2"));
    Text2->setPlainText(testoText2());
    for (QPlainTextEdit* t : {Text3, Text1, Text2}) t->setReadOnly(true);
    // The short texts take the room of their lines, the help text the rest: at the window's
    // size every text shows whole.
    for (const auto& [t, righe] : {std::pair{Text1, 3}, std::pair{Text3, 3}, std::pair{avviso_PDF, 2}})
        t->setFixedHeight(altezzaRighe(t, righe));
    // The help text takes at least fifteen lines and grows with the window.
    Text2->setMinimumHeight(altezzaRighe(Text2, 15));

    Bar1 = crea<QProgressBar>(Frame1, QStringLiteral("Bar1"));
    // 54 steps; each run sets the maximum again and starts from zero.
    Bar1->setMaximum(54);
    List1 = crea<QListWidget>(Frame1, QStringLiteral("List1"));
    // Filled with the installed printers by lista_stampanti and shown by mostraScelte.
    List1->hide();

    Frame_statistica = crea<QGroupBox>(Frame1, QStringLiteral("Frame_statistica"));
    auto* fs = new QGridLayout(Frame_statistica);
    PDF_auto = crea<QGroupBox>(Frame_statistica, QStringLiteral("PDF_auto"));
    auto* pa = new QVBoxLayout(PDF_auto);
    Label8 = crea<QLabel>(PDF_auto, QStringLiteral("Label8"),
                          QStringLiteral("Vuoi creare il pdf delle classifiche ,automaticamente ?"));
    NO_PDF_auto = crea<QRadioButton>(PDF_auto, QStringLiteral("NO_PDF_auto"), QStringLiteral("NO PDF"));
    SI_PDF_auto = crea<QRadioButton>(PDF_auto, QStringLiteral("SI_PDF_auto"), QStringLiteral("SI PDF Automatico"));
    // No toggled connection exists yet, so checking it here runs no handler; mostraScelte later
    // selects SI_PDF_auto.
    NO_PDF_auto->setChecked(true);
    for (QWidget* w : {static_cast<QWidget*>(Label8), static_cast<QWidget*>(NO_PDF_auto),
                       static_cast<QWidget*>(SI_PDF_auto)})
        pa->addWidget(w);
    Frame_graf_txt = crea<QGroupBox>(Frame_statistica, QStringLiteral("Frame_graf_txt"));
    auto* g = new QGridLayout(Frame_graf_txt);
    Picture6 = crea<QToolButton>(Frame_graf_txt, QStringLiteral("Picture6"), QStringLiteral("Tabella"));
    Picture5 = crea<QToolButton>(Frame_graf_txt, QStringLiteral("Picture5"), QStringLiteral("Grafico"));
    SI_testo = crea<QRadioButton>(Frame_graf_txt, QStringLiteral("SI_testo"), QStringLiteral("TESTO"));
    SI_graf = crea<QRadioButton>(Frame_graf_txt, QStringLiteral("SI_graf"), QStringLiteral("GRAFICO"));
    g->addWidget(Picture6, 0, 0);
    g->addWidget(Picture5, 0, 1);
    g->addWidget(SI_testo, 1, 0);
    g->addWidget(SI_graf, 1, 1);
    Conferma_stat = crea<QPushButton>(Frame_statistica, QStringLiteral("Conferma_stat"), QStringLiteral("Continua"));
    NO_stat = crea<QRadioButton>(Frame_statistica, QStringLiteral("NO_stat"), QStringLiteral("NO statistica"));
    SI_stat = crea<QRadioButton>(Frame_statistica, QStringLiteral("SI_stat"), QStringLiteral("SI statistica"));
    // As with NO_PDF_auto, this initial choice runs no handler, since the connections come later.
    NO_stat->setChecked(true);
    Label6 = crea<QLabel>(Frame_statistica, QStringLiteral("Label6"),
                          QStringLiteral("VUOI CREARE ANCHE IL FOGLIO DI STATISTICA ?"));
    fs->addWidget(Label6, 0, 0, 1, 2);
    fs->addWidget(NO_stat, 1, 0);
    fs->addWidget(SI_stat, 1, 1);
    fs->addWidget(Frame_graf_txt, 2, 0, 1, 2);
    fs->addWidget(PDF_auto, 3, 0, 1, 2);
    fs->addWidget(Conferma_stat, 4, 1);
    Frame_statistica->hide();

    Label4_0 = new QLabel(QStringLiteral("LIsta Stampanti installate"), Frame1);
    nomina(Label4_0, QStringLiteral("Label4"), 0);
    Label4_0->hide();
    Shape1 = crea<QFrame>(Frame1, QStringLiteral("Shape1"));
    // The indicator square, coloured by cerca_excel_processo.
    Shape1->setFixedSize(16, 16);
    Label4_1 = new QLabel(QStringLiteral("Stampante default "), Frame1);
    nomina(Label4_1, QStringLiteral("Label4"), 1);
    Label4_1->hide();
    Label3 = crea<QLabel>(Frame1, QStringLiteral("Label3"), QStringLiteral("100%"));
    Label2 = crea<QLabel>(Frame1, QStringLiteral("Label2"), QStringLiteral("50%"));
    Label1 = crea<QLabel>(Frame1, QStringLiteral("Label1"), QStringLiteral("0%"));
    LBL_tempo = crea<QLabel>(Frame1, QStringLiteral("LBL_tempo"));
    LBL_titolo = crea<QLabel>(Frame1, QStringLiteral("LBL_titolo"), QStringLiteral("Esportazione classifiche  in formato Excel"));
    LBL_stato = crea<QLabel>(Frame1, QStringLiteral("LBL_stato"), QStringLiteral("Avanzamento stato"));
    LBL_stato->hide();

    f->addWidget(LBL_titolo, 0, 0, 1, 4);
    f->addWidget(Picture4, 1, 0);
    f->addWidget(Shape1, 1, 1);
    f->addWidget(Picture1, 1, 2);
    f->addWidget(Picture2, 1, 3);
    f->addWidget(Text2, 2, 0, 1, 4);
    f->addWidget(Text1, 3, 0, 1, 3);
    f->addWidget(Picture3, 3, 3);
    f->addWidget(Text3, 4, 0, 1, 4);
    f->addWidget(crea_cla_band_xls_01, 5, 0);
    f->addWidget(LBL_stato, 5, 1, 1, 3);
    f->addWidget(Bar1, 6, 0, 1, 4);
    auto* scala = new QHBoxLayout;
    scala->addWidget(Label1);
    scala->addStretch();
    scala->addWidget(Label2);
    scala->addStretch();
    scala->addWidget(Label3);
    f->addLayout(scala, 7, 0, 1, 4);
    f->addWidget(LBL_tempo, 8, 0, 1, 4);
    f->addWidget(avviso_PDF, 9, 0, 1, 4);
    // The choices stand in a column of their own beside the help and the run, so that the
    // window keeps within the screen with every panel shown.
    auto* scelte = new QVBoxLayout;
    auto* pdfEStatistica = new QHBoxLayout;
    pdfEStatistica->addWidget(Frame_statistica);
    pdfEStatistica->addWidget(Crea_PDF, 0, Qt::AlignTop);
    scelte->addLayout(pdfEStatistica);
    scelte->addWidget(Frame3);
    scelte->addWidget(Frame2);
    scelte->addWidget(Label4_0);
    scelte->addWidget(List1);
    scelte->addWidget(Label4_1);
    scelte->addWidget(default_prn);
    scelte->addStretch();
    // The choices column sits at column 4 across rows 0 to 9, beside everything else.
    f->addLayout(scelte, 0, 4, 10, 1);
    // The four grid columns share the width equally; column 4 keeps no stretch and takes only what
    // its panels need.
    for (int colonna = 0; colonna < 4; ++colonna) f->setColumnStretch(colonna, 1);

    connect(torna_casa, &QPushButton::clicked, this, &FinestraClassificaBanda::torna_casa_Click);
    connect(crea_cla_band_xls_01, &QPushButton::clicked, this, &FinestraClassificaBanda::crea_cla_band_xls_01_Click);
    connect(Conferma_stat, &QPushButton::clicked, this, &FinestraClassificaBanda::Conferma_stat_Click);
    connect(reset_pagina, &QPushButton::clicked, this, &FinestraClassificaBanda::reset_pagina_Click);
    connect(Picture5, &QToolButton::clicked, this, &FinestraClassificaBanda::Picture5_Click);
    connect(Picture6, &QToolButton::clicked, this, &FinestraClassificaBanda::Picture6_Click);
    connect(HScroll1, &QScrollBar::valueChanged, this, &FinestraClassificaBanda::HScroll1_Change);
    // Each option paired with the handler its selection runs.
    const struct {
        QRadioButton* b;
        void (FinestraClassificaBanda::*gestore)();
    } opzioni[] = {{SI_stat, &FinestraClassificaBanda::SI_stat_Click},
                   {NO_stat, &FinestraClassificaBanda::NO_stat_Click},
                   {SI_graf, &FinestraClassificaBanda::SI_graf_Click},
                   {SI_testo, &FinestraClassificaBanda::SI_testo_Click},
                   {SI_PDF_auto, &FinestraClassificaBanda::SI_PDF_auto_Click},
                   {NO_PDF_auto, &FinestraClassificaBanda::NO_PDF_auto_Click}};
    // Each pair of options is a group of its own: a frame's options would otherwise also
    // clear those of the frames inside it.
    for (auto [a, b] : {std::pair{NO_stat, SI_stat}, std::pair{SI_testo, SI_graf}, std::pair{NO_PDF_auto, SI_PDF_auto}}) {
        // A QButtonGroup is exclusive by default: checking one button of the pair unchecks the
        // other, which sends toggled(false).
        auto* gruppo = new QButtonGroup(this);
        gruppo->addButton(a);
        gruppo->addButton(b);
    }
    for (const auto& o : opzioni) {
        const auto gestore = o.gestore;
        connect(o.b, &QRadioButton::toggled, this, [this, gestore](bool selezionata) {
            // Only the newly selected option runs its handler; the one losing its check is
            // ignored.
            if (selezionata) (this->*gestore)();
        });
    }
    // The help and the run keep the width at which their texts show whole; the choices, shown
    // at each opening, take what they need beside them.
    resize(720 + Frame_statistica->sizeHint().width() + Crea_PDF->sizeHint().width() + 3 * f->horizontalSpacing(),
           sizeHint().height());
    // Called last, so that the titles and the PDF and printer settings apply to widgets already
    // built and connected.
    Form_Load();
}

void FinestraClassificaBanda::Form_Load()
{
    const StatoMese& m = ctx_.prg.mese;
    LBL_titolo->setText(QStringLiteral("Esportazione classifiche '") + m.titolo_contest + QLatin1Char(' ') +
                        m.anno_contest + QStringLiteral("' in formato Excel"));
    setWindowTitle(QStringLiteral("R I V U R  VELK - by NOVRAL ") + ctx_.prg.versione.etichetta_versione +
                   QStringLiteral("   Esportazione Classifiche di banda  ") + m.mese_contest);
    // The page size goes back to 60 rows, matching the scroll bar and text set above.
    valore_impaginazione = 60;
    stampante_disponibile = 0;
    lista_stampanti();
    crea_cla_band_xls_01->setVisible(true);
    statistica_no = 1;
    pdf_non_possibile = 0;
    // Below version 14 of the spreadsheet no PDF can be exported automatically: the user is told
    // once, and both PDF panels are hidden.
    if (ctx_.prg.versione.numero_versione_excel < 14) pdf_non_possibile = 1;
    if (pdf_non_possibile == 1) {
        ctx_.ui.msgBox(QStringLiteral(" Attenzione, con questa versione di excel non è possibile ") +
                       QLatin1Char('\r') + QStringLiteral(" esportare in automatico i file PDF delle classiifche."));
        Crea_PDF->setVisible(false);
        PDF_auto->setVisible(false);
    }
    // Colours the indicator at load; each run checks again.
    cerca_excel_processo();
}

void FinestraClassificaBanda::cerca_excel_processo()
{
    // Red when a spreadsheet process is already running, green when none is.
    processo_excel_trovato = processoFoglioCalcoloTrovato(processiFoglioCalcolo()) ? 1 : 0;
    impostaSfondo(Shape1, processo_excel_trovato == 1 ? kIndicatoreRosso : kIndicatoreVerde);
}

void FinestraClassificaBanda::lista_stampanti()
{
    List1->addItems(elencoStampanti());
    stampante_predefinita = stampantePredefinita();
    default_prn->setText(stampante_predefinita);
    // 1 only when a default printer name was found; the run receives it as stampanteDisponibile.
    stampante_disponibile = default_prn->text().isEmpty() ? 0 : 1;
}

// With the office library present, the statistics choice goes back to none and text, and Check5 is
// unticked when the Word library of that version is missing. Check1 to Check4 are ticked again at
// each opening, but Check5 is not ticked here.
void FinestraClassificaBanda::preparaApertura(bool officePresente, bool word14Presente)
{
    if (officePresente) {
        if (!word14Presente) Check5->setChecked(false);
        seleziona(NO_stat, &FinestraClassificaBanda::NO_stat_Click, this);
        SI_stat->setChecked(false);
        Frame_graf_txt->setVisible(true);
        seleziona(SI_testo, &FinestraClassificaBanda::SI_testo_Click, this);
        LBL_stato->setVisible(false);
        Bar1->setVisible(false);
        Crea_PDF->setVisible(false);
        Check8->setChecked(false);
    }
    crea_cla_band_xls_01->setVisible(true);
    for (QCheckBox* c : {Check1, Check2, Check3, Check4}) c->setChecked(true);
    LBL_tempo->clear();
    avviso_PDF->setVisible(false);
    mostraScelte(officePresente);
}

void FinestraClassificaBanda::mostraScelte(bool officePresente)
{
    // Every showing offers the choices once more, each as a run from the untouched window
    // builds: no statistics, the PDF of the bands ticked (so "SI PDF Automatico", which keeps
    // them when "Continua" confirms), 60 rows a page. Without the office library no
    // statistics sheet can be made: their panel stays hidden. "Continua" hides it again.
    Frame_statistica->setVisible(officePresente);
    // Selecting it ticks Check9 through SI_PDF_auto_Click, even when it was already selected.
    seleziona(SI_PDF_auto, &FinestraClassificaBanda::SI_PDF_auto_Click, this);
    // The PDF panel only when PDFs can be made.
    Crea_PDF->setVisible(pdf_non_possibile == 0);
    Frame2->setVisible(true);
    for (QWidget* w : std::initializer_list<QWidget*>{Label4_0, List1, Label4_1, default_prn}) w->setVisible(true);
}

void FinestraClassificaBanda::crea_cla_band_xls_01_Click()
{
    // A click delivered by processEvents during a run would start a second run inside the first;
    // it is ignored.
    if (inCorso_) return;
    LBL_stato->setVisible(true);
    Bar1->setVisible(true);
    // The indicator is refreshed before each run, since the spreadsheet may have been opened or
    // closed meanwhile.
    cerca_excel_processo();
    crea_cla_band_xls_01->setVisible(false);
    Bar1->setMaximum(54);
    Bar1->setValue(0);

    OpzioniClassificaMensile opz;
    opz.pdf50 = Check1->isChecked();
    opz.pdf144 = Check2->isChecked();
    opz.pdf432 = Check3->isChecked();
    opz.pdf1k3 = Check4->isChecked();
    opz.pdf5hb = Check5->isChecked();
    // statistica_no is 1 for no statistics; Conferma_stat and SI_stat_Click set it to 0.
    opz.statistiche = statistica_no != 1;
    // Chart and text are read from the radio pair even when no statistics sheet is asked for.
    opz.grafico = SI_graf->isChecked();
    opz.testo = SI_testo->isChecked();
    opz.msoPresente = ctx_.prg.versione.mso_presente != 0;
    opz.pdfNonPossibile = pdf_non_possibile == 1;
    opz.valoreImpaginazione = valore_impaginazione;
    opz.stampanteDisponibile = stampante_disponibile != 0;

    // The flag stays set for the whole run, while Avanzamento lets events through.
    inCorso_ = true;
    Avanzamento avanzamento(*this);
    ultima_ = creaClassificaMensile(ctx_.prg, ctx_.ui, opz, avanzamento);
    inCorso_ = false;

    // A band whose rankings were all missing had its PDF unticked.
    Check1->setChecked(opz.pdf50);
    Check2->setChecked(opz.pdf144);
    Check3->setChecked(opz.pdf432);
    Check4->setChecked(opz.pdf1k3);
    Check5->setChecked(opz.pdf5hb);
    // Only a run that reached its end turns the exit button red and enables the menu entry for
    // loading rankings.
    if (!ultima_.terminata) return;
    impostaSfondo(torna_casa, colori::kRosso);
    // The menu may be absent; then only the button changes.
    if (ctx_.menu) ctx_.menu->abilita(Voce::Carica_classifica, true);
}

void FinestraClassificaBanda::torna_casa_Click()
{
    // A run lets pending events through: the window stays until it has finished.
    if (inCorso_) return;
    hide();
    // The window is hidden, not destroyed, and control goes back to the menu.
    ctx_.tornaAlMenu();
}

void FinestraClassificaBanda::Conferma_stat_Click()
{
    // With statistics asked for and no PDF possible, the PDF panel is hidden and the automatic PDF
    // choice disabled.
    if (SI_stat->isChecked() && pdf_non_possibile == 1) {
        Crea_PDF->setVisible(false);
        PDF_auto->setEnabled(false);
    }
    if (SI_stat->isChecked()) statistica_no = 0;
    if (NO_stat->isChecked()) statistica_no = 1;
    // "NO PDF" unticks all five bands, so that the run makes no PDF, and hides their panel.
    if (NO_PDF_auto->isChecked()) {
        Crea_PDF->setVisible(false);
        for (QCheckBox* c : {Check1, Check2, Check3, Check4, Check5}) c->setChecked(false);
    }
    // Without statistics, the chart and text summary boxes are cleared.
    if (NO_stat->isChecked()) {
        Check8->setChecked(false);
        Check7->setChecked(false);
    }
    // The statistics panel is hidden until mostraScelte shows it at the next opening.
    Frame_statistica->setVisible(false);
}

void FinestraClassificaBanda::SI_stat_Click()
{
    // statistica_no changes at once, without waiting for "Continua".
    statistica_no = 0;
    Frame_graf_txt->setVisible(true);
    Check6->setChecked(true);
    if (SI_graf->isChecked()) Check7->setChecked(true);
    if (SI_testo->isChecked()) Check8->setChecked(true);
}

void FinestraClassificaBanda::NO_stat_Click()
{
    // Each summary box is cleared only when its option is the one selected; the chart or table
    // choice is hidden with "NO statistica".
    if (NO_stat->isChecked()) Check6->setChecked(false);
    if (SI_graf->isChecked()) Check7->setChecked(false);
    if (SI_testo->isChecked()) Check8->setChecked(false);
    if (NO_stat->isChecked()) Frame_graf_txt->setVisible(false);
}

void FinestraClassificaBanda::SI_graf_Click()
{
    // Also called directly by seleziona, so it returns when the option is not selected.
    if (!SI_graf->isChecked()) return;
    Check7->setChecked(true);
    Check8->setChecked(false);
}

void FinestraClassificaBanda::SI_testo_Click()
{
    // The same guard as in SI_graf_Click, for the text option.
    if (!SI_testo->isChecked()) return;
    Check7->setChecked(false);
    Check8->setChecked(true);
}

void FinestraClassificaBanda::Picture5_Click()
{
    seleziona(SI_graf, &FinestraClassificaBanda::SI_graf_Click, this);
}

void FinestraClassificaBanda::Picture6_Click()
{
    seleziona(SI_testo, &FinestraClassificaBanda::SI_testo_Click, this);
}

void FinestraClassificaBanda::SI_PDF_auto_Click()
{
    // Check9 mirrors the automatic PDF choice.
    Check9->setChecked(SI_PDF_auto->isChecked());
}

void FinestraClassificaBanda::NO_PDF_auto_Click()
{
    // NO_PDF_auto checked clears Check9, unchecked ticks it.
    Check9->setChecked(!NO_PDF_auto->isChecked());
}

void FinestraClassificaBanda::HScroll1_Change()
{
    div_pag->setText(QString::number(HScroll1->value()));
    // The scroll bar's value is the rows per page passed to the run.
    valore_impaginazione = HScroll1->value();
}

void FinestraClassificaBanda::reset_pagina_Click()
{
    valore_impaginazione = 60;
    // setValue emits valueChanged only when the value differs, so the text and
    // valore_impaginazione are set here directly as well.
    HScroll1->setValue(60);
    div_pag->setText(QStringLiteral("60"));
}

void FinestraClassificaBanda::closeEvent(QCloseEvent* e)
{
    // The close is refused; torna_casa_Click hides the window instead, and during a run it does
    // nothing, so the window stays open until the run ends.
    e->ignore();
    torna_casa_Click();
}

}  // namespace velk
