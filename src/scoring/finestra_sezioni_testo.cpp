/*
 * Runs the section ranking from a window and shows its messages and results. The constructor
 * builds a frame holding a notice, the visible list LC_sez, the "Start calcolo" and "chiudi"
 * buttons, and print controls that stay hidden. It also builds a hidden list, Lista_sez, outside
 * the frame, and then calls Form_Load to set the title. start_calcolo_Click wraps LC_sez in a
 * Lista adapter so that calcolaSezioni writes straight into it, then keeps the result in esito and
 * copies its sections into Lista_sez. Both the button and the title-bar close end in Chiudi_Click,
 * which hides the window and unloads it by the name in kNomeFinestra.
 */
#include "scoring/finestra_sezioni_testo.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/nomi.h"
#include "platform/scorrimento_lista.h"
#include "programma/contesto.h"
#include "programma/costruzione.h"
#include "scoring/lista_sezioni.h"

namespace velk {

namespace {

// The same string names the window through nomina and unloads it through finestre.scarica, so the
// two stay tied to this one constant.
const QString kNomeFinestra = QStringLiteral("VELK_10_sezioni_testo");

// A fixed-pitch font keeps the column-aligned lines of both lists lined up. The TypeWriter hint
// lets Qt's font matching pick another monospaced face when Courier New is not installed.
QFont courierNew(double punti)
{
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::TypeWriter);
    f.setPointSizeF(punti);
    return f;
}

}  // namespace

// The run writes into LC_sez as it goes, so that each message finds the list as it stands.
class FinestraSezioniTesto::Lista : public ListaSezioni {
public:
    // The adapter only borrows the widget. It is made on the stack for one run in
    // start_calcolo_Click, while the window keeps the list.
    explicit Lista(QListWidget* l) : l_(l) {}
    void aggiungi(const QString& riga) override { l_->addItem(riga); }
    void pulisci() override { l_->clear(); }
    QStringList righe() const override
    {
        QStringList r;
        r.reserve(l_->count());
        // Reads the items back in display order, which is the order the run added them with
        // aggiungi.
        for (int i = 0; i < l_->count(); ++i) r << l_->item(i)->text();
        return r;
    }
    void adattaScorrimento() override { adatta_scorrimento_lista(l_); }

private:
    QListWidget* l_;
};

// With no parent the widget is a top-level window. Its lifetime is then handled through
// ctx_.finestre, not through a parent.
FinestraSezioniTesto::FinestraSezioniTesto(Contesto& ctx) : QWidget(nullptr), ctx_(ctx)
{
    nomina(this, kNomeFinestra);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);

    Frame_err_cla = crea<QGroupBox>(this, QStringLiteral("Frame_err_cla"));
    v->addWidget(Frame_err_cla);
    auto* f = new QVBoxLayout(Frame_err_cla);
    Label33 =
        crea<QLabel>(Frame_err_cla, QStringLiteral("Label33"),
                     QStringLiteral("Gli avvisi di mancanza classifica di banda NON precludono l' esecuzione , ma "
                                    "accertati che effettivamente non ci siano log di quella banda."));
    f->addWidget(Label33);
    LC_sez = crea<QListWidget>(Frame_err_cla, QStringLiteral("LC_sez"));
    LC_sez->setFont(courierNew(8.25));
    // A stretch factor of 1 gives the message list all the spare height between the notice and the
    // buttons.
    f->addWidget(LC_sez, 1);

    // Never shown: the print button and its orientation.
    stampa_sez = crea<QPushButton>(Frame_err_cla, QStringLiteral("stampa_sez"), QStringLiteral("Stampa"));
    orizzontale = crea<QRadioButton>(Frame_err_cla, QStringLiteral("orizzontale"), QStringLiteral("orizzontale"));
    verticale = crea<QRadioButton>(Frame_err_cla, QStringLiteral("verticale"), QStringLiteral("Verticale"));
    // The horizontal orientation is the default choice, even though the control stays hidden.
    orizzontale->setChecked(true);
    for (QWidget* w : std::initializer_list<QWidget*>{stampa_sez, orizzontale, verticale}) w->hide();

    start_calcolo = crea<QPushButton>(Frame_err_cla, QStringLiteral("start_calcolo"), QStringLiteral("Start calcolo"));
    Chiudi = crea<QPushButton>(Frame_err_cla, QStringLiteral("Chiudi"), QStringLiteral("chiudi"));
    auto* comandi = new QHBoxLayout;
    comandi->addStretch();
    comandi->addWidget(start_calcolo);
    comandi->addStretch();
    comandi->addWidget(Chiudi);
    f->addLayout(comandi);

    // The run's sorting list, outside the frame and never shown.
    Lista_sez = crea<QListWidget>(this, QStringLiteral("Lista_sez"));
    Lista_sez->setFont(courierNew(9.75));
    Lista_sez->hide();
    resize(1000, 620);

    connect(start_calcolo, &QPushButton::clicked, this, &FinestraSezioniTesto::start_calcolo_Click);
    connect(Chiudi, &QPushButton::clicked, this, &FinestraSezioniTesto::Chiudi_Click);

    // Form_Load runs last so that the title is set on a fully built window.
    Form_Load();
}

FinestraSezioniTesto::~FinestraSezioniTesto() = default;

void FinestraSezioniTesto::Form_Load()
{
    const VariabiliPrg& prg = ctx_.prg;
    // The month is lower-cased for the title; for example, mese_contest "MARZO" ends the title
    // with "Classifica Sezioni marzo".
    setWindowTitle(QStringLiteral("R I V U R  ") + prg.versione.etichetta_versione +
                   QStringLiteral("  Classifica Sezioni ") + prg.mese.mese_contest.toLower());
}

void FinestraSezioniTesto::start_calcolo_Click()
{
    // The frame is made visible before the run so that the lines it writes into LC_sez can be
    // seen.
    Frame_err_cla->setVisible(true);
    // The adapter lives only for this call, so calcolaSezioni must not keep it after it returns.
    Lista lista(LC_sez);
    esito = calcolaSezioni(ctx_.prg, ctx_.ui, lista);
    // Clearing first keeps a second run from adding its sections after those of the last run.
    Lista_sez->clear();
    Lista_sez->addItems(esito.sezioni);
    // Focus moves to "chiudi" only after a completed run. Any other ending leaves focus where it
    // was.
    if (esito.fine == FineCalcoloSezioni::Completato) Chiudi->setFocus();
}

void FinestraSezioniTesto::Chiudi_Click()
{
    // The window is hidden and disabled before it is unloaded, so no further clicks reach it while
    // it is being released.
    hide();
    setEnabled(false);
    ctx_.finestre.scarica(kNomeFinestra);
    ctx_.tornaAlMenu();
}

void FinestraSezioniTesto::closeEvent(QCloseEvent* e)
{
    // Ignoring the event stops Qt's own close, so leaving always goes through the unload and the
    // return to the menu.
    e->ignore();
    Chiudi_Click();
}

}  // namespace velk
