/*
 * Builds the window that exports the month's section ranking to a spreadsheet file and runs that
 * export. The constructor lays out the help texts, the export button with its indicator, status,
 * progress and time, and the printer list, then Form_Load fills in the title and the printer and
 * version findings. A click checks for a running spreadsheet process, colours the indicator and
 * calls esportaClassificaSezioni with an Avanzamento that reports back into the widgets. The
 * inCorso_ flag is set for the length of the export, because the progress callbacks let pending
 * events run; while it is set, a second click or any attempt to leave returns at once.
 */
#include "workbooks/finestra_classifica_sezioni.h"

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
#include <QVBoxLayout>

#include "platform/impostazioni.h"
#include "platform/rete.h"
#include "platform/sistema.h"
#include "platform/stampa.h"
#include "programma/contesto.h"
#include "programma/costruzione.h"
#include "programma/menu_flusso.h"
#include "workbooks/testi_finestre.h"
#include "workbooks/classifica_sezioni.h"

namespace velk {

namespace {

// The width of the workbook windows, and the lines of the help text at that width.
constexpr int kLarghezza = 720;
constexpr int kRigheAiuto = 15;

// Builds the help text of Text2: its lines are joined with CR LF, and each empty QString gives a
// blank line between paragraphs.
QString testoText2()
{
    const QStringList righe = {
        QStringLiteral("Questa procedura copia la classifica delle sezioni in un file di excel, senza effettuare "
                       "alcun calcolo."),
        QStringLiteral("Resta a carico del manager ottimizzare e formattare in maniera personale i fogli creati."),
        QString(),
        QStringLiteral("Il file creato avrà il nome VELK - Classifica Sezioni seguito dal nome del mese del contest."),
        QString(),
        QStringLiteral("Eseguire la procedura dopo aver verificato tutte le bande del mese: altrimenti la "
                       "classifica conterrà solo le bande disponibili."),
        QStringLiteral("Saranno create una classifica mensile generale e una dettagliata."),
        QStringLiteral("Ogni file precedentemente creato, verrà sovrascritto con la nuova esecuzione effettuata."),
        QString(),
        QStringLiteral("La procedura funziona con excel di Office 2010 e successivi e crea file con estensione XLSX.")};
    return righe.join(QStringLiteral("\r\n"));
}

// The colours of the indicator Shape1 before an export: red when a spreadsheet process was found,
// green when none was.
const QColor kIndicatoreRosso{255, 0, 0};
const QColor kIndicatoreVerde{0, 255, 0};

}  // namespace

// What the export shows: each change is a moment at which the window takes its pending events.
class FinestraClassificaSezioni::Avanzamento : public AvanzamentoSezioni {
public:
    // Holds the window by reference; an instance lives only on the stack of
    // crea_cla_sez_xls_02_Click for one export, so the window always outlives it.
    explicit Avanzamento(FinestraClassificaSezioni& w) : w_(w) {}
    void stato(const QString& testo) override
    {
        w_.LBL_stato->setText(testo);
        // Processing events lets the new text and value paint during the export, but it also lets
        // clicks and close requests reach the window, which is why the handlers check inCorso_.
        QCoreApplication::processEvents();
    }
    void mostraStato(bool visibile) override { w_.LBL_stato->setVisible(visibile); }
    void barra(int valore) override
    {
        w_.Bar1->setValue(valore);
        QCoreApplication::processEvents();
    }
    void tempo(const QString& testo) override { w_.LBL_tempo->setText(testo); }
    // The export can hide its own button; mostraEsportazione shows it again.
    void nascondiEsportazione() override { w_.crea_cla_sez_xls_02->setVisible(false); }

private:
    FinestraClassificaSezioni& w_;
};

// The window is a vertical stack of the title, a group box holding a grid of four columns, and the
// exit button.
FinestraClassificaSezioni::FinestraClassificaSezioni(Contesto& ctx) : ctx_(ctx)
{
    nomina(this, QStringLiteral("VELK_16_class_sezioni"));
    auto* l = new QVBoxLayout(this);
    LBL_titolo = crea<QLabel>(this, QStringLiteral("LBL_titolo"));
    Frame1 = crea<QGroupBox>(this, QStringLiteral("Frame1"), QStringLiteral("Esporta classifica Sezioni"));
    torna_casa = crea<QPushButton>(this, QStringLiteral("torna_casa"), QStringLiteral("esci"));
    l->addWidget(LBL_titolo);
    l->addWidget(Frame1);
    l->addWidget(torna_casa);
    auto* f = new QGridLayout(Frame1);

    crea_cla_sez_xls_02 = crea<QPushButton>(Frame1, QStringLiteral("crea_cla_sez_xls_02"), QStringLiteral("XLS"));
    crea_cla_sez_xls_02->setMinimumSize(120, 36);
    impostaSfondo(crea_cla_sez_xls_02, colori::kVerde);
    Shape1 = crea<QFrame>(Frame1, QStringLiteral("Shape1"));
    Shape1->setFixedSize(16, 16);
    LBL_stato = crea<QLabel>(Frame1, QStringLiteral("LBL_stato"), QStringLiteral("Avanzamento stato"));
    LBL_stato->hide();
    Bar1 = crea<QProgressBar>(Frame1, QStringLiteral("Bar1"));
    Bar1->setMaximum(13);
    LBL_tempo = crea<QLabel>(Frame1, QStringLiteral("LBL_tempo"));
    Text2 = crea<QPlainTextEdit>(Frame1, QStringLiteral("Text2"));
    Text2->setPlainText(testoText2());
    Text1 = crea<QPlainTextEdit>(Frame1, QStringLiteral("Text1"));
    Text1->setPlainText(kAvvisoTreFogli);
    Text3 = crea<QPlainTextEdit>(Frame1, QStringLiteral("Text3"));
    Text3->setPlainText(kAvvisoLingua);
    for (QPlainTextEdit* t : {Text3, Text1, Text2}) t->setReadOnly(true);
    // As the band-ranking workbook's window: the short texts take the room of their lines,
    // the help text the rest, and at the window's size every text shows whole.
    for (QPlainTextEdit* t : {Text1, Text3}) t->setFixedHeight(altezzaRighe(t, 3));
    Text2->setMinimumHeight(altezzaRighe(Text2, kRigheAiuto));
    // The two printer labels share the name Label4 and differ only by the index, 0 or 1, passed to
    // nomina.
    Label4_0 = new QLabel(QStringLiteral("LIsta Stampanti installate"), Frame1);
    nomina(Label4_0, QStringLiteral("Label4"), 0);
    List1 = crea<QListWidget>(Frame1, QStringLiteral("List1"));
    List1->setMaximumHeight(60);
    Label4_1 = new QLabel(QStringLiteral("Stampante default "), Frame1);
    nomina(Label4_1, QStringLiteral("Label4"), 1);
    default_prn = crea<QLineEdit>(Frame1, QStringLiteral("default_prn"));
    default_prn->setReadOnly(true);

    // The three texts take all four columns in rows 0 to 2; row 3 holds the button, indicator and
    // status, rows 4 and 5 the bar and the time, and rows 6 and 7 the printer labels over the list
    // and the default printer.
    f->addWidget(Text2, 0, 0, 1, 4);
    f->addWidget(Text1, 1, 0, 1, 4);
    f->addWidget(Text3, 2, 0, 1, 4);
    f->addWidget(crea_cla_sez_xls_02, 3, 0);
    f->addWidget(Shape1, 3, 1);
    f->addWidget(LBL_stato, 3, 2, 1, 2);
    f->addWidget(Bar1, 4, 0, 1, 4);
    f->addWidget(LBL_tempo, 5, 0, 1, 4);
    f->addWidget(Label4_0, 6, 0, 1, 2);
    f->addWidget(Label4_1, 6, 2, 1, 2);
    f->addWidget(List1, 7, 0, 1, 2);
    f->addWidget(default_prn, 7, 2, 1, 2);

    connect(crea_cla_sez_xls_02, &QPushButton::clicked, this, &FinestraClassificaSezioni::crea_cla_sez_xls_02_Click);
    connect(torna_casa, &QPushButton::clicked, this, &FinestraClassificaSezioni::torna_casa_Click);
    // The height comes from the size hint after every widget is in the grid, so this must follow
    // the layout; Form_Load runs last because it fills widgets built above.
    resize(kLarghezza, sizeHint().height());
    Form_Load();
}

void FinestraClassificaSezioni::Form_Load()
{
    const StatoMese& m = ctx_.prg.mese;
    LBL_titolo->setText(QStringLiteral("Esportazione classifica SEZIONI in formato Excel"));
    setWindowTitle(QStringLiteral("R I V U R  VELK - by NOVRAL ") + ctx_.prg.versione.etichetta_versione +
                   QStringLiteral("   Esportazione Classifiche delle Sezioni   ") + m.mese_contest);
    // Reset first, so that lista_stampanti alone decides it from the default printer.
    stampante_disponibile = 0;
    lista_stampanti();
    // The flag follows the recorded version number: 12 gives 1, 14 gives 0. An export that reports
    // pdfNonPossibile also sets it to 1.
    pdf_non_possibile = ctx_.prg.versione.numero_versione_excel < 14 ? 1 : 0;
}

void FinestraClassificaSezioni::mostraEsportazione()
{
    crea_cla_sez_xls_02->setVisible(true);
}

bool FinestraClassificaSezioni::IsExcelRunning() const
{
    return ::velk::IsExcelRunning();
}

bool FinestraClassificaSezioni::IsOnline() const
{
    return ::velk::IsOnline(impostazione(ctx_.prg.percorsi.cartella_programma, chiave::urlAggiornamento));
}

void FinestraClassificaSezioni::cerca_excel_processo()
{
    // Scans the running processes for a spreadsheet application and stores 1 when one is found, 0
    // otherwise.
    excel_in_esecuzione = processoFoglioCalcoloTrovato(processiFoglioCalcolo()) ? 1 : 0;
}

void FinestraClassificaSezioni::lista_stampanti()
{
    // Adds to the list without clearing it; in this file it runs only from Form_Load, once per
    // window.
    List1->addItems(elencoStampanti());
    default_prn->setText(stampantePredefinita());
    // A printer counts as available only when a default name comes back: an empty name gives 0,
    // and the export is then told no printer is there.
    stampante_disponibile = default_prn->text().isEmpty() ? 0 : 1;
}

void FinestraClassificaSezioni::crea_cla_sez_xls_02_Click()
{
    // A click that arrives while an export runs, through the events the progress callbacks let in,
    // is ignored.
    if (inCorso_) return;
    crea_cla_sez_xls_02->setVisible(true);
    cerca_excel_processo();
    impostaSfondo(Shape1, excel_in_esecuzione == 1 ? kIndicatoreRosso : kIndicatoreVerde);

    OpzioniClassificaSezioni opz;
    opz.stampanteDisponibile = stampante_disponibile != 0;
    // Set before the Avanzamento exists, since its first callback can already let a click through.
    inCorso_ = true;
    Avanzamento avanzamento(*this);
    const EsitoClassificaSezioni esito = esportaClassificaSezioni(ctx_.prg, ctx_.ui, opz, avanzamento);
    inCorso_ = false;
    if (esito.pdfNonPossibile) pdf_non_possibile = 1;
    // Only a finished export turns the exit button red and ticks the menu's section-export item;
    // an export that stops early leaves both as they were.
    if (!esito.terminata) return;
    impostaSfondo(torna_casa, colori::kRosso);
    if (ctx_.menu) ctx_.menu->spunta(Voce::esp_sez, true);
}

void FinestraClassificaSezioni::torna_casa_Click()
{
    // An export lets pending events through: the window stays until it has finished.
    if (inCorso_) return;
    hide();
    ctx_.tornaAlMenu();
}

void FinestraClassificaSezioni::closeEvent(QCloseEvent* e)
{
    // The close request is refused and sent through the exit handler instead, so the window is
    // only hidden and cannot go while an export runs.
    e->ignore();
    torna_casa_Click();
}

}  // namespace velk
