/*
 * Builds the insertion panel and handles its controls: an inbox column with the folder and log
 * lists, the read and insert commands, the automatic-run boxes and the LP/HP power options; a grid
 * of read-only header boxes; and a column for the category update and the section search. The
 * handlers read and write the program-wide state held in `prg_`, chiefly the month's log count,
 * the log's power mark, its call and the search text. Check boxes and option buttons are wired to
 * `toggled`, so setting them from code runs the same cascades a click does. Other windows call the
 * reset and preparation methods to choose which commands show.
 */
#include "insertion/pannello_inserimento.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "contest/stazione.h"
#include "contest/vb.h"
#include "platform/click_lista.h"
#include "platform/liste_file.h"
#include "platform/nomi.h"
#include "platform/tasto_esc.h"
#include "programma/costruzione.h"
#include "programma/menu_flusso.h"

namespace velk {

// An option button that a click can only switch on. With auto-exclusion off, code can clear both
// buttons of the pair, and `nextCheckState` keeps them exclusive through `compagno`.
BottoneOpzione::BottoneOpzione(const QString& testo, QWidget* parent) : QRadioButton(testo, parent)
{
    setAutoExclusive(false);
}

void BottoneOpzione::nextCheckState()
{
    // Clicking the button that is already checked changes nothing, so a click never leaves the
    // pair empty; only code clears both, as azzeraClassePotenza does.
    if (isChecked()) return;
    // Unchecking the companion first emits its `toggled(false)`, which the panel's handlers
    // ignore; checking this one then emits `toggled(true)` and runs its handler.
    if (compagno) compagno->setChecked(false);
    setChecked(true);
}

namespace {

// The design list of the category box.
const char* const kNewcate[] = {"1HB", "2HB", "3HB", "4HB", "1K3", "23H", "57H", "10H", "24H", "47H", "76H",
                                "1EC", "2EC", "3EC", "4EC", "5EC", "23E", "57E", "10E", "24E", "47E", "76E"};

}  // namespace

// Lays out three columns side by side: the inbox column, the header grid with stretch 3, and the
// category and section column with stretch 1. Each widget is created with the panel or the group
// box as its Qt parent, which deletes it.
PannelloInserimento::PannelloInserimento(Contesto& ctx, QWidget* parent)
    : QWidget(parent), ctx_(ctx), prg_(ctx.prg)
{
    nomina(this, QStringLiteral("pannello_inserimento"));
    tastoEsc_ = new TastoEsc(this);

    auto* principale = new QHBoxLayout(this);

    // ---- inbox, commands and automatic run ---------------------------------------------------
    auto* colonnaFile = new QVBoxLayout;
    principale->addLayout(colonnaFile);
    // Drive, folder and file lists are chained by the handlers below: a drive change sets the
    // folder, and a folder change sets the file list and the count.
    Drive1 = new DriveList(this);
    nomina(Drive1, QStringLiteral("Drive1"));
    Dir1 = new FolderList(this);
    nomina(Dir1, QStringLiteral("Dir1"));
    File1 = new FileList(this);
    nomina(File1, QStringLiteral("File1"));
    // Only logs with the ".edi" extension are listed.
    File1->setPattern(QStringLiteral("*.edi"));
    // A month's inbox holds hundreds of logs and the list is read again after each one.
    File1->setUniformItemSizes(true);
    colonnaFile->addWidget(Drive1);
    colonnaFile->addWidget(Dir1, 1);
    colonnaFile->addWidget(File1, 2);
    // The inbox shows by name, a few steps down its path, and so does each log of it.
    Dir1->setMinimumWidth(Dir1->fontMetrics().horizontalAdvance(QStringLiteral("03_Log_da_inserire")) + 90);
    // Sized to show a typical log name in full.
    larghezzaPer(File1, QStringLiteral("2HB_HB9ABC_P.edi"));

    auto* riga = new QHBoxLayout;
    // Both boxes are read-only; num_file2 shows the number of logs listed, written by the folder
    // change, by aggiornaConteggio and by preparaInserimento.
    Text3 = new QLineEdit(QStringLiteral("log da leggere"), this);
    nomina(Text3, QStringLiteral("Text3"));
    Text3->setReadOnly(true);
    num_file2 = new QLineEdit(this);
    nomina(num_file2, QStringLiteral("num_file2"));
    num_file2->setReadOnly(true);
    larghezzaPer(Text3, Text3->text());
    riga->addWidget(Text3);
    riga->addWidget(num_file2);
    colonnaFile->addLayout(riga);

    caricaedi = new QPushButton(QStringLiteral("Leggi file .EDI"), this);
    nomina(caricaedi, QStringLiteral("caricaedi"));
    caricaedi->setToolTip(QStringLiteral("Legge il file EDI del contest"));
    Marcafile = new QPushButton(QStringLiteral("Inserisci File"), this);
    nomina(Marcafile, QStringLiteral("Marcafile"));
    Marcafile->setToolTip(QStringLiteral("Puoi usare anche i tasti : F5, A, invio, barra spazio. "));
    // Hidden at start; the category update hides it again, so a corrected log is read before it
    // can be inserted.
    Marcafile->hide();
    colonnaFile->addWidget(caricaedi);
    colonnaFile->addWidget(Marcafile);

    Check_AUT_entry = new QCheckBox(QStringLiteral("Automatic entry"), this);
    nomina(Check_AUT_entry, QStringLiteral("Check_AUT_entry"));
    // Both automatic boxes start ticked and Turbo starts clear. Their handlers are connected
    // later, so these initial settings run no handler.
    Check_AUT_entry->setChecked(true);
    Ins_auto = new QCheckBox(QStringLiteral("Inserimento log auto"), this);
    nomina(Ins_auto, QStringLiteral("Ins_auto"));
    Ins_auto->setChecked(true);
    turbo = new QCheckBox(QStringLiteral("Turbo"), this);
    nomina(turbo, QStringLiteral("turbo"));
    info_turbo = new QLineEdit(QStringLiteral("tasto ESC per fermare"), this);
    nomina(info_turbo, QStringLiteral("info_turbo"));
    info_turbo->setReadOnly(true);
    // Shown only while Turbo is ticked, through turbo_Click.
    info_turbo->hide();
    colonnaFile->addWidget(Check_AUT_entry);
    colonnaFile->addWidget(Ins_auto);
    colonnaFile->addWidget(turbo);
    colonnaFile->addWidget(info_turbo);

    auto* rigaOpzioni = new QHBoxLayout;
    OPT_LP = new BottoneOpzione(QStringLiteral("LP"), this);
    nomina(OPT_LP, QStringLiteral("OPT_LP"));
    OPT_HP = new BottoneOpzione(QStringLiteral("HP"), this);
    nomina(OPT_HP, QStringLiteral("OPT_HP"));
    // Each option points at the other, so that a click on one clears its companion.
    OPT_LP->compagno = OPT_HP;
    OPT_HP->compagno = OPT_LP;
    // Its handler belongs to the main window.
    Command1 = new QPushButton(QStringLiteral("reset"), this);
    nomina(Command1, QStringLiteral("Command1"));
    rigaOpzioni->addWidget(OPT_LP);
    rigaOpzioni->addWidget(OPT_HP);
    rigaOpzioni->addWidget(Command1);
    colonnaFile->addLayout(rigaOpzioni);

    // Hidden at start, by mostraComandiInbox and by the panel reset.
    Inserimento_OK = new QLabel(QStringLiteral("LOG inserito"), this);
    nomina(Inserimento_OK, QStringLiteral("Inserimento_OK"));
    Inserimento_OK->hide();
    colonnaFile->addWidget(Inserimento_OK);
    // The two commands and the "LOG inserito" label come and go with every log: they keep
    // their place, so that the panel is not laid out again each time.
    for (QWidget* w : {static_cast<QWidget*>(caricaedi), static_cast<QWidget*>(Marcafile),
                       static_cast<QWidget*>(Inserimento_OK)}) {
        QSizePolicy sp = w->sizePolicy();
        sp.setRetainSizeWhenHidden(true);
        w->setSizePolicy(sp);
    }

    // ---- header display ---------------------------------------------------------------------------
    auto* intestazione = new QGroupBox(this);
    auto* g = new QGridLayout(intestazione);
    g->setHorizontalSpacing(4);
    principale->addWidget(intestazione, 3);
    // `r` and `c` are the grid row and column where the next box goes; casella and aCapo advance
    // them.
    int r = 0;
    int c = 0;
    // `campione`: the longest text the box is meant to show, when a call or locator is not.
    auto casella = [&](QLineEdit*& e, const char* nome, const char* etichetta, int larghezza = 1,
                       const char* campione = "HB9ABC/P") {
        // Each box takes one label column plus `larghezza` box columns, and the next box starts
        // after them; at column 8 or beyond, placement wraps to the next row. For example,
        // Nomedelfile (7) fills row 0, columns 0 to 7, then wraps; ultimo_call (3) moves c from 0
        // to 4, datainizio from 4 to 6 and Datafine from 6 to 8, which wraps again.
        auto* l = new QLabel(QString::fromUtf8(etichetta), intestazione);
        e = new QLineEdit(intestazione);
        nomina(e, QString::fromLatin1(nome));
        // The box width follows the sample text, so a typical call or locator fits without
        // scrolling.
        larghezzaPer(e, QString::fromLatin1(campione));
        // A value set by the reading shows from its first character, not scrolled to its end.
        QObject::connect(e, &QLineEdit::textChanged, e, [e] {
            if (!e->hasFocus()) e->setCursorPosition(0);
        });
        g->addWidget(l, r, c);
        g->addWidget(e, r, c + 1, 1, larghezza);
        c += 1 + larghezza;
        if (c >= 8) {
            c = 0;
            ++r;
        }
    };
    auto aCapo = [&]() {
        // Starts a new row only when the current row is partly filled, so calling it right after a
        // wrap adds no empty row.
        if (c != 0) {
            c = 0;
            ++r;
        }
    };
    // The path of the log takes the whole width; the name of the log and the contest take
    // three columns each.
    casella(Nomedelfile, "Nomedelfile", "File", 7);
    casella(ultimo_call, "ultimo_call", "Nome log", 3);
    casella(datainizio, "datainizio", "Inizio", 1, "20241001");
    casella(Datafine, "Datafine", "Fine", 1, "20241001");
    casella(NomeContest, "NomeContest", "Contest", 3);
    casella(Callusato, "Callusato", "Call");
    // The box starts with the words "Call usato"; the panel reset empties it.
    Callusato->setText(QStringLiteral("Call usato"));
    casella(locusato, "locusato", "Locatore");
    casella(codscambiato, "codscambiato", "Cantone");
    casella(Nome_cantone, "Nome_cantone", "");
    casella(qthcontest, "qthcontest", "QTH", 1, "Liechtenstein");
    casella(qthcontest2, "qthcontest2", "");
    casella(categoria, "categoria", "Categoria");
    casella(frequenza, "frequenza", "Banda");
    casella(sez_a_log, "sez_a_log", "Club");
    casella(club, "club", "Club call");
    casella(cod_sez, "cod_sez", "sezione");
    casella(nome_sez, "nome_sez", "nome sezione", 1, "LIECHTENSTEIN");
    aCapo();
    casella(nomecognome, "nomecognome", "Nome", 3);
    casella(callmio, "callmio", "Resp.");
    casella(indirizzo, "indirizzo", "Indirizzo", 1, "Bahnhofstrasse 164");
    casella(codicepostale, "codicepostale", "CAP");
    casella(citta, "citta", "Città");
    casella(nazione, "nazione", "Nazione", 1, "Liechtenstein");
    casella(telefono, "telefono", "Telefono");
    casella(BBS, "BBS", "BBS");
    casella(altriop, "altriop", "Altri op.");
    casella(altriop2, "altriop2", "");
    aCapo();
    casella(trasmettitore, "trasmettitore", "TX");
    casella(potenza, "potenza", "Potenza");
    casella(ricevitore, "ricevitore", "RX");
    casella(antenna, "antenna", "Antenna");
    casella(altezzadaterra, "altezzadaterra", "H terra");
    casella(asl, "asl", "H slm");
    aCapo();
    casella(qsovalidi, "qsovalidi", "QSO validi");
    casella(moltdiband, "moltdiband", "Molt.");
    casella(puntiqrb, "puntiqrb", "Punti");
    casella(QRB, "QRB", "Totale");
    casella(squares, "squares", "Squares");
    casella(bonuswwl, "bonuswwl", "Bonus");
    casella(moltwwl, "moltwwl", "Molt.");
    casella(Puntibonus, "Puntibonus", "Punti bonus");
    casella(numscambi, "numscambi", "Scambi");
    casella(bonuscambi, "bonuscambi", "Bonus");
    casella(moltscambi, "moltscambi", "Molt.");
    casella(pbscambi, "pbscambi", "Punti bonus");
    casella(paesiDXCC, "paesiDXCC", "DXCC");
    casella(BonusDXCC, "BonusDXCC", "Bonus");
    casella(moltDXCC, "moltDXCC", "Molt.");
    casella(PuntiDXCC, "PuntiDXCC", "Punti bonus");
    casella(calldx, "calldx", "ODX");
    casella(locdx, "locdx", "Loc. ODX");
    casella(qrbdx, "qrbdx", "km ODX");
    aCapo();
    casella(doppi, "doppi", "Doppi");
    casella(doppi_rilevati, "doppi_rilevati", "Doppi rilevati");
    casella(qsoerr, "qsoerr", "QSO error");
    casella(sommaqrb, "sommaqrb", "Somma QRB");
    casella(differenza, "differenza", "Diff ");
    casella(percentuale, "percentuale", "%");
    casella(finale, "finale", "Finale");
    aCapo();
    casella(Rem1, "Rem1", "Remarks", 7);
    aCapo();
    Label64 = new QLabel(QStringLiteral("Diff "), intestazione);
    nomina(Label64, QStringLiteral("Label64"));
    Label64->hide();
    // Runs after every box exists, so each line edit created inside the group box becomes
    // read-only: the header only shows what the reading found.
    for (QLineEdit* e : intestazione->findChildren<QLineEdit*>()) e->setReadOnly(true);

    // ---- category panel and section search --------------------------------------------------------
    auto* colonnaSezioni = new QVBoxLayout;
    principale->addLayout(colonnaSezioni, 1);
    Picture3 = new QWidget(this);
    nomina(Picture3, QStringLiteral("Picture3"));
    {
        auto* l = new QVBoxLayout(Picture3);
        Label60 = new QLabel(QStringLiteral("Categoria"), Picture3);
        nomina(Label60, QStringLiteral("Label60"));
        codicecategoria = new QLineEdit(Picture3);
        nomina(codicecategoria, QStringLiteral("codicecategoria"));
        codicecategoria->setReadOnly(true);
        descrizione = new QLineEdit(Picture3);
        nomina(descrizione, QStringLiteral("descrizione"));
        descrizione->setReadOnly(true);
        // The name of the category's monthly ranking, shown from its start.
        larghezzaPer(descrizione, QStringLiteral(" Classifica Mensile 1K3 settembre 2024"));
        // Unlike the header boxes, this one returns to its first character even while it has
        // focus.
        QObject::connect(descrizione, &QLineEdit::textChanged, descrizione, [this] { descrizione->setCursorPosition(0); });
        l->addWidget(Label60);
        l->addWidget(codicecategoria);
        l->addWidget(descrizione);
    }
    Picture_categoria = new QWidget(this);
    nomina(Picture_categoria, QStringLiteral("Picture_categoria"));
    {
        auto* l = new QVBoxLayout(Picture_categoria);
        newcate = new QComboBox(Picture_categoria);
        nomina(newcate, QStringLiteral("newcate"));
        // Editable, so a code not in the list can be typed; the category update refuses a code
        // that has no band of its own.
        newcate->setEditable(true);
        for (const char* codice : kNewcate) newcate->addItem(QString::fromLatin1(codice));
        // 2HB is the preselected proposal.
        newcate->setCurrentText(QStringLiteral("2HB"));
        l->addWidget(newcate);
    }
    // Hidden at start and by the panel reset; the category update hides it again once the category
    // is written.
    Picture_categoria->hide();
    Aggiorna = new QPushButton(QStringLiteral("Aggio&rna Categoria"), this);
    nomina(Aggiorna, QStringLiteral("Aggiorna"));
    Aggiorna->setToolTip(QStringLiteral("Scegli la categoria e conferma"));
    colonnaSezioni->addWidget(Picture3);
    colonnaSezioni->addWidget(Picture_categoria);
    colonnaSezioni->addWidget(Aggiorna);

    Label32 = new QLabel(QStringLiteral("Ricerca Call, nome, cantone"), this);
    nomina(Label32, QStringLiteral("Label32"));
    datrovare = new QLineEdit(this);
    nomina(datrovare, QStringLiteral("datrovare"));
    Trova_sezione = new QPushButton(QStringLiteral("clicca QUI"), this);
    nomina(Trova_sezione, QStringLiteral("Trova_sezione"));
    Label_sezione = new QLabel(QStringLiteral("SELEZIONA un club"), this);
    nomina(Label_sezione, QStringLiteral("Label_sezione"));
    Label_sezione->hide();
    Label_list1 = new QLabel(QStringLiteral("Seleziona casella/call e salva"), this);
    nomina(Label_list1, QStringLiteral("Label_list1"));
    auto* liste = new QHBoxLayout;
    List1_trovato = new QListWidget(this);
    nomina(List1_trovato, QStringLiteral("List1_trovato"));
    List1_cantone = new QListWidget(this);
    nomina(List1_cantone, QStringLiteral("List1_cantone"));
    liste->addWidget(List1_trovato, 3);
    liste->addWidget(List1_cantone, 1);
    salva_sez = new QPushButton(QStringLiteral("salva su log"), this);
    nomina(salva_sez, QStringLiteral("salva_sez"));
    // Starts disabled, and the panel reset disables it again.
    salva_sez->setEnabled(false);
    colonnaSezioni->addWidget(Label32);
    colonnaSezioni->addWidget(datrovare);
    colonnaSezioni->addWidget(Trova_sezione);
    colonnaSezioni->addWidget(Label_sezione);
    colonnaSezioni->addWidget(Label_list1);
    colonnaSezioni->addLayout(liste, 1);
    colonnaSezioni->addWidget(salva_sez);

    // ---- handlers ------------------------------------------------------------------------------------
    // A folder chosen moves the file list; the check boxes and option buttons run their
    // handlers also when program code sets them, as a user's click does.
    connect(Drive1, &DriveList::changed, this, &PannelloInserimento::Drive1_Change);
    // A folder change lists that folder's logs and recounts them.
    connect(Dir1, &FolderList::changed, this, &PannelloInserimento::Dir1_Change);
    connect(Check_AUT_entry, &QCheckBox::toggled, this, &PannelloInserimento::Check_AUT_entry_Click);
    connect(Ins_auto, &QCheckBox::toggled, this, &PannelloInserimento::Ins_auto_Click);
    connect(turbo, &QCheckBox::toggled, this, &PannelloInserimento::turbo_Click);
    // The option handlers run only when a button switches on. The `toggled(false)` from clearing a
    // companion or from a reset is ignored.
    connect(OPT_HP, &QRadioButton::toggled, this, [this](bool on) {
        if (on) OPT_HP_Click();
    });
    connect(OPT_LP, &QRadioButton::toggled, this, [this](bool on) {
        if (on) OPT_LP_Click();
    });
    connect(caricaedi, &QPushButton::clicked, this, &PannelloInserimento::caricaedi_Click);
    connect(Marcafile, &QPushButton::clicked, this, &PannelloInserimento::Marcafile_Click);
    connect(Aggiorna, &QPushButton::clicked, this, &PannelloInserimento::Aggiorna_Click);
    connect(Trova_sezione, &QPushButton::clicked, this, &PannelloInserimento::Trova_sezione_Click);
    // A click on a found entry runs List1_trovato_Click.
    collegaClickLista(List1_trovato, [this](const QModelIndex&) { List1_trovato_Click(); });
    connect(salva_sez, &QPushButton::clicked, this, &PannelloInserimento::salva_sez_Click);
    // Keys on the two commands and in the search box pass through eventFilter first.
    caricaedi->installEventFilter(this);
    Marcafile->installEventFilter(this);
    datrovare->installEventFilter(this);
}

PannelloInserimento::~PannelloInserimento() = default;

// ---- File menu ------------------------------------------------------------------------------------

void PannelloInserimento::apri_Click()
{
    // Each File menu entry runs the same handler as its button.
    caricaedi_Click();
}

void PannelloInserimento::Marcatura_Click()
{
    Marcafile_Click();
}

void PannelloInserimento::aggiorna_categoria_Click()
{
    Aggiorna_Click();
}

// ---- folder and file lists ---------------------------------------------------------------------------

void PannelloInserimento::Drive1_Change()
{
    // Moving to a drive points the folder list at that drive.
    Dir1->setPath(Drive1->drive());
}

void PannelloInserimento::Dir1_Change()
{
    File1->setPath(Dir1->path());
    // The count is stored in the program state, and only when it is not zero is it also written to
    // num_file2.
    prg_.mese.numero_log_da_inserire = File1->listCount();
    // With no logs, the count box keeps its previous text and no row is selected.
    if (prg_.mese.numero_log_da_inserire == 0) return;
    prg_.mese.numero_log_da_inserire = File1->listCount();
    num_file2->setText(QString::number(prg_.mese.numero_log_da_inserire));
    // The first log is selected, so a reading starts from the top of the list.
    File1->setListIndex(0);
}

void PannelloInserimento::aggiornaConteggio()
{
    // The count is taken from the list after its refresh and written both to the program state and
    // to num_file2.
    File1->refresh();
    prg_.mese.numero_log_da_inserire = File1->listCount();
    num_file2->setText(QString::number(prg_.mese.numero_log_da_inserire));
}

// ---- automatic run check boxes -----------------------------------------------------------------------

void PannelloInserimento::Check_AUT_entry_Click()
{
    // Works as a toggle on the list's visibility. A shown list is hidden only when the box is
    // cleared; a hidden list is shown, pointed again at the folder and recounted.
    if (!File1->isHidden()) {
        if (!Check_AUT_entry->isChecked()) File1->hide();
        return;
    }
    File1->show();
    Dir1_Change();
    File1->refresh();
}

void PannelloInserimento::Ins_auto_Click()
{
    // Turbo needs automatic insertion: clearing Ins_auto clears Turbo, whose own handler then
    // hides info_turbo.
    if (!Ins_auto->isChecked()) turbo->setChecked(false);
}

void PannelloInserimento::turbo_Click()
{
    if (turbo->isChecked()) {
        // The converse: ticking Turbo ticks Ins_auto. Setting a box that is already ticked emits
        // nothing, so the two handlers do not loop.
        Ins_auto->setChecked(true);
        info_turbo->show();
    } else {
        info_turbo->hide();
    }
}

// ---- power option -----------------------------------------------------------------------------------------

void PannelloInserimento::OPT_HP_Click()
{
    // The power class is recorded only for calls that start with "HB". For other calls the click
    // still checks the button through nextCheckState, but marca_potenza keeps its value.
    if (Left(prg_.log.call_stazione, 2) != QLatin1String("HB")) return;
    // Setting the pair here also covers calls from code. setChecked on a button already in that
    // state emits nothing, and clearing LP emits only `toggled(false)`, which is ignored.
    OPT_HP->setChecked(true);
    OPT_LP->setChecked(false);
    // marca_potenza holds "H" or "L", or a single space after azzeraClassePotenza.
    prg_.log.marca_potenza = QStringLiteral("H");
}

void PannelloInserimento::OPT_LP_Click()
{
    if (Left(prg_.log.call_stazione, 2) != QLatin1String("HB")) return;
    OPT_LP->setChecked(true);
    OPT_HP->setChecked(false);
    prg_.log.marca_potenza = QStringLiteral("L");
}

// ---- keys of the two buttons and of the search box ------------------------------------------------------

bool PannelloInserimento::eventFilter(QObject* o, QEvent* e)
{
    // Three keys run the focused command. A, in either case, and F5 move the focus and call the
    // handler directly; Enter or Return clicks the button, so it behaves as a press.
    if (o == caricaedi || o == Marcafile) {
        auto* b = static_cast<QPushButton*>(o);
        auto comando = [&]() {
            b->setFocus();
            if (b == caricaedi)
                caricaedi_Click();
            else
                Marcafile_Click();
        };
        if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            if (UCase(k->text()) == QLatin1String("A")) {
                comando();
                // Returning true consumes the key, so the button does not also see it.
                return true;
            }
            // Enter presses the focused button, as the space bar does.
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                b->click();
                return true;
            }
        } else if (e->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F5) {
            comando();
            return true;
        }
        return QWidget::eventFilter(o, e);
    }
    if (o == datrovare && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Any key typed into the search box hides the category update button.
        Aggiorna->hide();
        datrovare->setFocus();
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // On Enter, the box text becomes the call to search for, the box is locked and the
            // search runs. The found list is then shown, and List1_trovato_Click runs at once, as
            // if an entry had been clicked.
            prg_.log.call_da_trovare = datrovare->text();
            Label32->hide();
            datrovare->setEnabled(false);
            Trova_sezione_Click();
            List1_trovato->show();
            Label_list1->show();
            salva_sez->show();
            Label32->setText(QStringLiteral("Call sez., nome sez, cantone  enter"));
            impostaSfondo(Label_list1, colori::kDiSistema);
            List1_trovato_Click();
            return true;
        }
        if (k->key() == Qt::Key_Escape) {
            // Escape leaves the search and returns focus to the read command, keeping the box's
            // text.
            caricaedi->setFocus();
            return true;
        }
        // The key has not reached the box yet, so this stores the text as it was before the key;
        // the Enter path stores the complete text.
        prg_.log.call_da_trovare = datrovare->text();
        const QString t = k->text();
        // A printable lowercase character is inserted in upper case and consumed. For example, "b"
        // inserts "B", while "B" or a digit passes on to the box unchanged.
        if (!t.isEmpty() && t[0].isPrint() && t != UCase(t)) {
            datrovare->insert(UCase(t));
            return true;
        }
        return QWidget::eventFilter(o, e);
    }
    return QWidget::eventFilter(o, e);
}

// ---- what the other windows ask of the panel ----------------------------------------------------------

void PannelloInserimento::preparaInserimento(bool automatico)
{
    // Clearing Ins_auto first also clears Turbo through its handler. The explicit clear of Turbo
    // covers the case where Ins_auto was already clear, and turbo's handler hides info_turbo.
    for (QCheckBox* b : {Ins_auto, turbo}) b->setChecked(false);
    if (automatico) {
        // If the box was clear, ticking it runs its handler, which shows and reloads a hidden
        // list.
        Check_AUT_entry->setChecked(true);
        info_turbo->hide();
    }
    File1->refresh();
    prg_.mese.numero_log_da_inserire = File1->listCount();
    num_file2->setText(QString::number(prg_.mese.numero_log_da_inserire));
    File1->setVisible(true);
    // Clearing "Automatic entry" runs its handler, which hides the list again: the user
    // ticks it to read from the list.
    if (!automatico) Check_AUT_entry->setChecked(false);
    // The turbo hint and "LOG inserito" are hidden and the inbox commands are shown, whichever
    // mode was asked for.
    for (QWidget* w : {static_cast<QWidget*>(info_turbo), static_cast<QWidget*>(Inserimento_OK)}) w->setVisible(false);
    for (QWidget* w : {static_cast<QWidget*>(Ins_auto), static_cast<QWidget*>(Check_AUT_entry),
                       static_cast<QWidget*>(turbo), static_cast<QWidget*>(Text3), static_cast<QWidget*>(num_file2),
                       static_cast<QWidget*>(caricaedi)})
        w->setVisible(true);
}

void PannelloInserimento::mostraComandiInbox(bool logPresenti)
{
    // With logs present, Turbo is cleared each time the commands are shown. Without logs, every
    // inbox command is hidden, the log list included.
    if (logPresenti) {
        turbo->setChecked(false);
        for (QWidget* w : {static_cast<QWidget*>(Ins_auto), static_cast<QWidget*>(Check_AUT_entry),
                           static_cast<QWidget*>(turbo), static_cast<QWidget*>(File1), static_cast<QWidget*>(caricaedi),
                           static_cast<QWidget*>(Text3), static_cast<QWidget*>(num_file2)})
            w->show();
        info_turbo->hide();
        Inserimento_OK->hide();
        return;
    }
    for (QWidget* w : {static_cast<QWidget*>(Ins_auto), static_cast<QWidget*>(Check_AUT_entry),
                       static_cast<QWidget*>(turbo), static_cast<QWidget*>(info_turbo), static_cast<QWidget*>(File1),
                       static_cast<QWidget*>(Inserimento_OK), static_cast<QWidget*>(caricaedi),
                       static_cast<QWidget*>(Text3), static_cast<QWidget*>(num_file2)})
        w->hide();
}

void PannelloInserimento::azzeraClassePotenza()
{
    // Clearing both buttons from code leaves the pair empty, which a click can never do; their
    // handlers ignore the clear.
    OPT_HP->setChecked(false);
    OPT_LP->setChecked(false);
    // A single space marks "no power class", not an empty string.
    prg_.log.marca_potenza = QStringLiteral(" ");
}

// ---- home-station test and panel reset ---------------------------------------------------------------------

void PannelloInserimento::stazione_svizzera()
{
    // The flag is 1 when stazioneSvizzera accepts the log's station call, and 0 otherwise.
    prg_.log.stazione_nazionale = stazioneSvizzera(prg_.log.call_stazione) ? 1 : 0;
}

void PannelloInserimento::azzera_pannello_inserimento()
{
    // Empties the header boxes and the search, restores the system background on the coloured
    // boxes, and shows the category display in place of the category box. The file name, log name
    // and category display keep their text.
    for (QLineEdit* e : {NomeContest, datainizio, Datafine, Callusato, locusato, codscambiato}) impostaTesto(e, {});
    // The transmitted canton is cleared together with its box, so the state keeps no value that
    // the panel no longer shows.
    prg_.log.cantone_trasmesso.clear();
    for (QLineEdit* e :
         {qthcontest, qthcontest2, categoria, frequenza, club, nomecognome, callmio, indirizzo, codicepostale, nazione,
          citta, telefono, BBS, altriop, altriop2, trasmettitore, potenza, ricevitore, antenna, altezzadaterra, asl,
          qsovalidi, doppi, moltdiband, puntiqrb, doppi_rilevati, qsoerr, squares, bonuswwl, moltwwl, Puntibonus,
          pbscambi, PuntiDXCC, numscambi, bonuscambi, moltscambi, paesiDXCC, BonusDXCC, moltDXCC, calldx, locdx, qrbdx,
          QRB, sommaqrb, differenza, percentuale, finale, nome_sez, cod_sez, sez_a_log, Rem1})
        impostaTesto(e, {});
    // Clearing the options does not change marca_potenza; azzeraClassePotenza resets it as well.
    OPT_LP->setChecked(false);
    OPT_HP->setChecked(false);
    datrovare->clear();
    impostaSfondo(qsovalidi, colori::kDiSistema);
    List1_trovato->clear();
    List1_cantone->clear();
    // The stored search results are cleared together with the two lists that showed them.
    righeTrovate_.clear();
    impostaSfondo(List1_trovato, colori::kDiSistema);
    impostaSfondo(List1_cantone, colori::kDiSistema);
    salva_sez->setEnabled(false);
    Label32->show();
    impostaSfondo(Label32, colori::kDiSistema);
    // The search box is enabled again after an Enter search locked it.
    datrovare->setEnabled(true);
    Label_list1->show();
    for (QWidget* w : {static_cast<QWidget*>(nome_sez), static_cast<QWidget*>(cod_sez), static_cast<QWidget*>(club)})
        impostaSfondo(w, colori::kDiSistema);
    Inserimento_OK->hide();
    for (QWidget* w : {QRB, sommaqrb, differenza, percentuale}) impostaSfondo(w, colori::kDiSistema);
    Nome_cantone->clear();
    impostaSfondo(codscambiato, colori::kDiSistema);
    impostaSfondo(OPT_HP, colori::kDiSistema);
    impostaSfondo(OPT_LP, colori::kDiSistema);
    // Category box hidden and category display shown, as at start.
    Picture_categoria->hide();
    impostaSfondo(categoria, colori::kDiSistema);
    Picture3->show();
    impostaSfondo(Aggiorna, colori::kDiSistema);
    impostaSfondo(newcate, colori::kDiSistema);
}

}  // namespace velk
