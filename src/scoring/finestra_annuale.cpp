/*
 * Runs the annual-ranking window: builds its controls from design coordinates in twips and drives
 * each category through a chain of commands. Choosing a category deletes the earlier annual files
 * and arms its first run. A run builds the ranking, shows it, paints the missing months and arms
 * its sort. A sort orders the file and arms the next run, or at the end of a chain the export or
 * the reset. The category, run, sort and export tables built in `collega` decide this flow. The
 * window keeps shared state: `percorso_annuale` (set by a choice and by each run, read by the
 * sorts), `mese_mancante`, and `inCorso_`, which blocks every command and the close while an
 * export runs. `Form_Load` chooses the sections shown from the mode flags of `ctx_.prg.mese`.
 */
#include "scoring/finestra_annuale.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStringListModel>

#include "contest/mesi.h"
#include "platform/errors.h"
#include "platform/impostazioni.h"
#include "platform/rete.h"
#include "platform/sistema.h"
#include "platform/stampa.h"
#include "programma/contesto.h"
#include "programma/costruzione.h"
#include "programma/menu_flusso.h"

namespace velk {

namespace {

// Serves both as the window's object name and as the key `esco_Click` unloads it by.
const QString kNomeFinestra = QStringLiteral("VELK_07_ann_singoli");
const QChar CR = QLatin1Char('\r');

// A colour as the window's design gives it: 0xBBGGRR.
QColor vb(unsigned v)
{
    // Unpacks a blue-green-red value: 0x0080FF gives red 0xFF, green 0x80 and blue 0, the orange
    // of `kArancio`.
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

const QColor kFacciaPulsante = colori::kDiSistema;  // 0x8000000F
const QColor kVerdeChiaro = vb(0xC0FFC0);
const QColor kGialloChiaro = vb(0xC0FFFF);
const QColor kArancioChiaro = vb(0xC0E0FF);
const QColor kRossoChiaro = vb(0xC0C0FF);
const QColor kMagentaChiaro = vb(0xFFC0FF);
const QColor kCiano = vb(0xFFFF00);
const QColor kOliva = vb(0x00C0C0);
const QColor kCianoChiaro = vb(0xFFFFC0);
const QColor kGialloInizio = vb(0x80FFFF);
const QColor kArancio = vb(0x0080FF);
const QColor kRosso = vb(0x0000FF);
const QColor kVerde = vb(0x00FF00);
const QColor kBianco = vb(0xFFFFFF);

// Lengths of the design are in twips, 15 to a pixel.
void posiziona(QWidget* w, int sinistra, int alto, int larghezza, int altezza)
{
    // Integer division truncates. Example: (120, 315, 1935, 340) becomes (8, 21, 129, 22) pixels.
    w->setGeometry(sinistra / 15, alto / 15, larghezza / 15, altezza / 15);
}

// A one-line heading whose words stand at the given 1-based columns.
QString intestazione(std::initializer_list<std::pair<int, const char*>> parole)
{
    QString s;
    for (const auto& [colonna, parola] : parole) {
        // Pads to one before the column, then appends the word. Example: {2,"N"},{6,"call"} gives
        // " N", padded to " N   ", then "call" starting at column 6. `leftJustified` never
        // truncates, so a word that overruns the next column just pushes the next word along.
        s = s.leftJustified(colonna - 1, QLatin1Char(' '));
        s += QString::fromUtf8(parola);
    }
    return s;
}

QFont caratteriFissi(double punti)
{
    QFont f(QStringLiteral("Courier New"));
    // The TypeWriter hint steers the match to a fixed-pitch face when the named family is absent.
    f.setStyleHint(QFont::TypeWriter);
    f.setPointSizeF(punti);
    return f;
}

// A frame of the window: its back colour painted behind its controls and its caption in
// its own colour, so that neither reaches the controls it holds.
class Riquadro : public QGroupBox {
public:
    Riquadro(QWidget* genitore, const QString& nome, const QString& titolo, const QColor& fondo)
        : QGroupBox(genitore), fondo_(fondo)
    {
        nomina(this, nome);
        // An empty title leaves the box without a caption, as the section frame uses.
        if (!titolo.isEmpty()) setTitle(titolo);
    }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        // The fill comes first, so the base paint draws the border and title on top. Child
        // controls paint themselves afterwards.
        QPainter(this).fillRect(rect(), fondo_);
        QGroupBox::paintEvent(e);
    }

private:
    QColor fondo_;
};

// The three lines of the arrow that points the user from "CLICCA LI PER INIZIARE" down to
// the section option: each a widget over its bounding box.
class Linea : public QWidget {
public:
    Linea(QWidget* genitore, const QString& nome, int x1, int y1, int x2, int y2) : QWidget(genitore)
    {
        nomina(this, nome);
        // The widget spans the segment's bounding box with a 2-pixel margin on each side, and the
        // endpoints move into local coordinates. Example: Line1, from (1095,1590) to (1035,2340),
        // gets geometry (67,104,9,55) and draws from (6,2) to (2,52).
        const int sx = std::min(x1, x2) / 15, sy = std::min(y1, y2) / 15;
        setGeometry(sx - 2, sy - 2, std::abs(x2 - x1) / 15 + 5, std::abs(y2 - y1) / 15 + 5);
        da_ = QPoint(x1 / 15 - sx + 2, y1 / 15 - sy + 2);
        a_ = QPoint(x2 / 15 - sx + 2, y2 / 15 - sy + 2);
        // Clicks pass through the arrow to the controls beneath it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setPen(QPen(palette().windowText().color(), 3));
        p.drawLine(da_, a_);
    }

private:
    QPoint da_, a_;
};

// Enabling, colouring and focusing go together, so the armed step is the one the keyboard lands
// on.
void arma(QPushButton* b, const QColor& colore)
{
    b->setEnabled(true);
    impostaSfondo(b, colore);
    b->setFocus();
}

void disarma(QPushButton* b)
{
    // The colour is reset before disabling, so a spent command goes back to the plain face.
    impostaSfondo(b, kFacciaPulsante);
    b->setEnabled(false);
}

}  // namespace

// A home category and its band row, as the category choice works on it.
struct FinestraAnnuale::Categoria {
    // `corsa` is the run armed on choice, `estera` is the foreign code used to find the old annual
    // files, and `controlli` are hidden when another category is chosen.
    QRadioButton* opzione;
    QString codice;
    QString estera;
    QPushButton* corsa;
    QColor colore;
    QCheckBox* pdf;  // none for the microwaves
    QString messaggioPdf;
    std::vector<QWidget*> controlli;
};

// A run command: the ranking it makes and the sort it hands over to.
struct FinestraAnnuale::Corsa {
    // `ordina` is the sort armed after a successful run, painted in `colore`.
    QPushButton* comando;
    CorsaAnnuale corsa;
    QPushButton* ordina;
    QColor colore;
};

// A sort command: the commands of the chain it turns off, and the next run it turns on; at
// the end of a chain (no next run) the export command, or the reset when that is hidden.
struct FinestraAnnuale::Ordinamento {
    // `esportazione` is read only when `poi` is null.
    QPushButton* comando;
    std::vector<QPushButton*> spegne;
    QPushButton* poi;
    QPushButton* esportazione;
    QColor colore;
};

// `pdf` is null for the microwaves, which then never ask for a PDF.
struct FinestraAnnuale::Esportazione {
    QPushButton* comando;
    EsportazioneAnnuale cosa;
    QCheckBox* pdf;
};

// What a build shows: each change lets the window's pending events through.
class FinestraAnnuale::Avanzamento : public AvanzamentoAnnuale {
public:
    // `stato` and `barra` call `processEvents`, so the window repaints and clicks arrive while an
    // export works, which is why `collega` guards every command with `inCorso_`.
    explicit Avanzamento(FinestraAnnuale& w) : w_(w) {}
    void stato(const QString& testo) override
    {
        w_.LBL_stato->setText(testo);
        QCoreApplication::processEvents();
    }
    void sfondoStato(const QColor& colore) override { impostaSfondo(w_.LBL_stato, colore); }
    void massimo(int valore) override { w_.Bar1->setMaximum(valore); }
    void barra(int valore) override
    {
        w_.Bar1->setValue(valore);
        QCoreApplication::processEvents();
    }
    void tempo(const QString& testo) override { w_.LBL_tempo->setText(testo); }

private:
    FinestraAnnuale& w_;
};

// The order matters: `collega` needs the widgets `costruisci` makes, and `Form_Load` shows and
// hides those same widgets.
FinestraAnnuale::FinestraAnnuale(Contesto& ctx) : QWidget(nullptr), ctx_(ctx)
{
    nomina(this, kNomeFinestra);
    costruisci();
    collega();
    Form_Load();
}

FinestraAnnuale::~FinestraAnnuale() = default;

void FinestraAnnuale::costruisci()
{
    // 15540 by 8610 twips gives a fixed size of 1036 by 574 pixels, centred on the primary screen
    // when there is one.
    setFixedSize(15540 / 15, 8610 / 15);
    if (const QScreen* schermo = QGuiApplication::primaryScreen())
        move(schermo->availableGeometry().center() - rect().center());
    // The design's MS Sans Serif of 8 points: Arial's metrics at the same height.
    QFont piccolo(QStringLiteral("Arial"));
    piccolo.setPointSizeF(7.5);
    piccolo.setBold(false);
    piccolo.setItalic(false);
    setFont(piccolo);

    cat_annuale = new Riquadro(this, QStringLiteral("cat_annuale"), QStringLiteral("Scegli la categoria da attivare"),
                               kCianoChiaro);
    posiziona(cat_annuale, 15, 15, 15495, 2415);
    impostaColoreTesto(cat_annuale, vb(0x0000FF));
    QFont titoloFrame = piccolo;
    titoloFrame.setPointSizeF(9.75);
    titoloFrame.setBold(true);
    cat_annuale->setFont(titoloFrame);
    const QColor nero(0, 0, 0);

    // Every command starts disabled and every PDF box starts checked, and only the chain's `arma`
    // turns a command on.
    auto opzione = [&](const char* nome, const char* testo, int alto, unsigned colore) {
        auto* o = crea<QRadioButton>(cat_annuale, QString::fromUtf8(nome), QString::fromUtf8(testo));
        o->setFont(piccolo);
        impostaColoreTesto(o, nero);
        posiziona(o, 120, alto, 1935, 340);
        impostaSfondo(o, vb(colore));
        return o;
    };
    auto comando = [&](QWidget* genitore, const char* nome, const char* testo, int sinistra, int alto, int larghezza) {
        auto* b = crea<QPushButton>(genitore, QString::fromUtf8(nome), QString::fromUtf8(testo));
        b->setFont(piccolo);
        impostaColoreTesto(b, nero);
        posiziona(b, sinistra, alto, larghezza, 360);
        b->setEnabled(false);
        return b;
    };
    auto casella = [&](QWidget* genitore, const char* nome, int sinistra, int alto, int larghezza) {
        auto* c = crea<QCheckBox>(genitore, QString::fromUtf8(nome), QStringLiteral("PDF"));
        c->setFont(piccolo);
        impostaColoreTesto(c, nero);
        posiziona(c, sinistra, alto, larghezza, 360);
        impostaSfondo(c, kCianoChiaro);
        c->setChecked(true);
        return c;
    };

    QWidget* f = cat_annuale;
    // Each band row shares one top value in twips: 315, 720, 1140, 1560 and 1965.
    int t = 315;
    Opt_1HB = opzione("Opt_1HB", "1HB  Anno 50 MHz", t, 0xC0FFC0);
    Esegui_1HB = comando(f, "Esegui_1HB", "Esegui   Annuale 1HB", 2100, t, 2865);
    ordina1HB = comando(f, "ordina1HB", "Ordina per punteggio 1HB", 4995, t, 2680);
    annuale1EC = comando(f, "annuale1EC", "Esegui Annuale 1EC ", 7730, t, 2700);
    Ordina1ec = comando(f, "Ordina1ec", "Ordina per punteggio 1EC", 10470, t, 2680);
    Esp_excel1HB = comando(f, "Esp_excel1HB", "Esport excel 1HB", 13200, t, 1400);
    Check1 = casella(f, "Check1", 14655, t, 735);

    t = 720;
    Opt_2HB = opzione("Opt_2HB", "2HB  Anno 144 MHz", t, 0xC0FFFF);
    Esegui_2HB = comando(f, "Esegui_2HB", "Annuale 2HB", 2100, t, 1080);
    ordina2HB = comando(f, "ordina2HB", "Ordina", 3225, t, 600);
    Annuale2EC = comando(f, "Annuale2EC", "annuale 2EC", 3840, t, 1110);
    Ordina2ec = comando(f, "Ordina2ec", "Ordina", 4995, t, 880);
    Annuale2HBLP = comando(f, "Annuale2HBLP", "2 HB LP", 5880, t, 880);
    ordina2HBL = comando(f, "ordina2HBL", "Ordina", 6800, t, 880);
    Annuale2HBHP = comando(f, "Annuale2HBHP", "2 HB HP", 7740, t, 880);
    Ordina2HBH = comando(f, "Ordina2HBH", "Ordina", 8625, t, 880);
    Annuale2ECLP = comando(f, "Annuale2ECLP", "2 EC LP", 9540, t, 880);
    Ordina2ECL = comando(f, "Ordina2ECL", "Ordina", 10485, t, 880);
    Annuale2ECHP = comando(f, "Annuale2ECHP", "2 EC HP", 11370, t, 880);
    Ordina2ECH = comando(f, "Ordina2ECH", "Ordina", 12255, t, 880);
    Esp_excel2HB = comando(f, "Esp_excel2HB", "Esport excel 2HB", 13200, t, 1400);
    Check2 = casella(f, "Check2", 14655, t, 735);

    t = 1140;
    Opt_3HB = opzione("Opt_3HB", "3HB  Anno 432 MHz", t, 0xC0E0FF);
    Esegui_3HB = comando(f, "Esegui_3HB", "Annuale 3HB", 2100, t, 1065);
    ordina3HB = comando(f, "ordina3HB", "ordina", 3225, t, 600);
    Annuale3EC = comando(f, "Annuale3EC", "annuale 3EC", 3840, t, 1110);
    Ordina3ec = comando(f, "Ordina3ec", "Ordina", 4995, t, 880);
    Annuale3HBLP = comando(f, "Annuale3HBLP", "3 HB LP", 5895, t, 880);
    ordina3HBL = comando(f, "ordina3HBL", "Ordina", 6800, t, 870);
    Annuale3HBHP = comando(f, "Annuale3HBHP", "3 HB HP", 7740, t, 880);
    Ordina3HBH = comando(f, "Ordina3HBH", "Ordina", 8640, t, 880);
    Annuale3ECLP = comando(f, "Annuale3ECLP", "3 EC LP", 9540, t, 880);
    Ordina3ECL = comando(f, "Ordina3ECL", "Ordina", 10485, t, 880);
    Annuale3ECHP = comando(f, "Annuale3ECHP", "3 EC HP", 11370, t, 880);
    Ordina3ECH = comando(f, "Ordina3ECH", "Ordina", 12255, t, 880);
    Esp_excel3HB = comando(f, "Esp_excel3HB", "Esport excel 3HB", 13200, t, 1400);
    Check3 = casella(f, "Check3", 14655, t, 735);

    t = 1560;
    Opt_4HB = opzione("Opt_4HB", "4HB  Anno 1k3 MHz", t, 0xC0C0FF);
    Esegui_4HB = comando(f, "Esegui_4HB", "Esegui annuale 4HB", 2100, t, 2865);
    ordina4HB = comando(f, "ordina4HB", "ordina per punteggio 4HB", 4995, t, 2680);
    Annuale4EC = comando(f, "Annuale4EC", "Esegui annuale 4EC", 7730, t, 2700);
    Ordina4ec = comando(f, "Ordina4ec", "Ordina per punteggio 4EC", 10470, t, 2680);
    Esp_excel4HB = comando(f, "Esp_excel4HB", "Esport excel 4HB", 13200, t, 1400);
    Check4 = casella(f, "Check4", 14655, t, 735);

    t = 1965;
    Opt_5HB = opzione("Opt_5HB", "5HB  Anno 2k3 MHz", t, 0xFFC0FF);
    Esegui_5HB = comando(f, "Esegui_5HB", "Esegui annuale 5HB", 2100, t, 2865);
    ordina5HB = comando(f, "ordina5HB", "ordina per punteggio 5HB", 4995, t, 2680);
    Annuale5EC = comando(f, "Annuale5EC", "Esegui annuale 5EC", 7710, t, 2700);
    Ordina5ec = comando(f, "Ordina5ec", "Ordina per punteggio 5EC", 10470, t, 2680);
    // The microwave row has no PDF box.
    Esp_excel5HB = comando(f, "Esp_excel5HB", "Esport excel 5HB", 13200, t, 1400);

    Frame_inizio = crea<QFrame>(this, QStringLiteral("Frame_inizio"));
    posiziona(Frame_inizio, 90, 1005, 2220, 585);
    impostaSfondo(Frame_inizio, kGialloInizio);
    Label2 = crea<QLabel>(Frame_inizio, QStringLiteral("Label2"), QStringLiteral("CLICCA LI PER INIZIARE"));
    posiziona(Label2, 120, 225, 1935, 300);
    impostaSfondo(Label2, kGialloInizio);
    Line1 = new Linea(this, QStringLiteral("Line1"), 1095, 1590, 1035, 2340);
    Line2 = new Linea(this, QStringLiteral("Line2"), 930, 2010, 1035, 2355);
    Line3 = new Linea(this, QStringLiteral("Line3"), 1245, 2010, 1035, 2370);
    // The starting hint and its arrow stay hidden until `Form_Load` enters the section mode.
    for (QWidget* w : std::initializer_list<QWidget*>{Frame_inizio, Line1, Line2, Line3}) w->hide();

    sez_annuale = new Riquadro(this, QStringLiteral("sez_annuale"), QString(), kCianoChiaro);
    posiziona(sez_annuale, 45, 2490, 15495, 735);
    Opt_SEZ = crea<QRadioButton>(sez_annuale, QStringLiteral("Opt_SEZ"), QStringLiteral("  Annuale Sezioni"));
    posiziona(Opt_SEZ, 105, 240, 1935, 340);
    Opt_SEZ->setFont(piccolo);
    impostaSfondo(Opt_SEZ, kOliva);
    Esegui_sez_A = comando(sez_annuale, "Esegui_sez_A", "Esegui calcolo Annuale sezioni", 2100, 240, 2865);
    Esegui_sez_A->setToolTip(QStringLiteral("clicca qui"));
    ordina_A = comando(sez_annuale, "ordina_A", "Ordina  punteggeggio sezioni", 4995, 240, 2685);
    Esp_excelSEZ = comando(sez_annuale, "Esp_excelSEZ", "Esport in excel SEZ.", 12975, 255, 1575);
    Check_SZ = casella(sez_annuale, "Check_SZ", 14655, 225, 675);

    LBL_stato = crea<QLabel>(this, QStringLiteral("LBL_stato"));
    posiziona(LBL_stato, 5160, 3255, 3855, 345);
    impostaColoreTesto(LBL_stato, kBianco);
    QFont stato = piccolo;
    stato.setPointSizeF(12);
    LBL_stato->setFont(stato);
    LBL_tempo = crea<QLabel>(this, QStringLiteral("LBL_tempo"));
    posiziona(LBL_tempo, 9285, 3255, 4350, 330);
    // The range is 0 to 100 until a build's `massimo` sets another maximum.
    Bar1 = crea<QProgressBar>(this, QStringLiteral("Bar1"));
    posiziona(Bar1, 0, 3360, 4815, 135);
    Bar1->setRange(0, 100);
    Bar1->setValue(0);
    Bar1->setTextVisible(false);
    Shape1 = crea<QFrame>(this, QStringLiteral("Shape1"));
    posiziona(Shape1, 15240, 3360, 135, 135);
    // Green here, and `cerca_excel_processo` repaints it red when a spreadsheet process is found.
    impostaSfondo(Shape1, kVerde);

    // Both headings are built, and `Form_Load` shows the one for the current mode.
    Lbl_singoli = crea<QLabel>(this, QStringLiteral("Lbl_singoli"),
                               intestazione({{2, "N"}, {6, "call"}, {19, "Gen"}, {27, "Feb"}, {35, "Mar"},
                                             {43, "Apr"}, {51, "Mag"}, {59, "Giu"}, {67, "Lug"}, {75, "Ago"},
                                             {83, "Set"}, {91, "Ott"}, {99, "Nov"}, {106, "Dic"}, {113, "Mesi"},
                                             {119, "Punti"}, {128, "Totale"}}));
    // The list's fixed pitch, so that the heading's words stand over their columns.
    Lbl_singoli->setFont(caratteriFissi(8));
    posiziona(Lbl_singoli, 15, 3660, 15375, 255);
    Lbl_sezioni = crea<QLabel>(this, QStringLiteral("Lbl_sezioni"),
                               intestazione({{1, "N"}, {6, "Sezione"}, {26, "Gen"}, {34, "Feb"}, {43, "Mar"},
                                             {51, "Apr"}, {59, "Mag"}, {67, "Giu"}, {75, "Lug"}, {83, "Ago"},
                                             {91, "Set"}, {99, "Ott"}, {107, "Nov"}, {115, "dic"}, {121, "Mesi"},
                                             {127, "Punti"}, {136, "Totale"}}));
    Lbl_sezioni->setFont(caratteriFissi(8));
    posiziona(Lbl_sezioni, 75, 3690, 15375, 255);

    LB_cla_anno = crea<QListView>(this, QStringLiteral("LB_cla_anno"));
    posiziona(LB_cla_anno, 0, 3960, 15495, 3840);
    LB_cla_anno->setFont(caratteriFissi(8.25));
    LB_cla_anno->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Uniform sizes let the view size rows without measuring each one, and every row uses the same
    // fixed font.
    LB_cla_anno->setUniformItemSizes(true);
    // The model is owned by the window, and `mostraRighe` replaces its whole list.
    righe_ = new QStringListModel(this);
    LB_cla_anno->setModel(righe_);

    esco = crea<QPushButton>(this, QStringLiteral("esco"), QStringLiteral("ESCI"));
    posiziona(esco, 14160, 8040, 975, 375);
    esco->setFont(piccolo);
    impostaSfondo(esco, kArancio);
    Label1 = crea<QLabel>(this, QStringLiteral("Label1"), QStringLiteral("Mesi mancanti"));
    posiziona(Label1, 615, 8220, 1155, 300);

    struct Mese {
        const char* nome;
        const char* testo;
        int sinistra;
    };
    const Mese caselle[annuale::kMesi] = {
        {"Gennaio", "Gen", 1845},    {"Febbraio", "Febb", 2670},  {"Marzo", "Mar", 3555},   {"Aprile", "Apr", 4320},
        {"Maggio", "May", 5235},     {"Giugno", "Giu", 6060},     {"Luglio", "Lug", 6990},  {"Agosto", "Ago", 7830},
        {"Settembre", "Sett", 8760}, {"Ottobre", "Ott", 9510},    {"Novembre", "Nov.", 10335},
        {"Dicembre", "Dic.", 11055}};
    // `mesi[k]` is the box of month k+1, the same index that `mese_mancante` and
    // `colora_mesi_mancanti` use.
    for (int k = 0; k < annuale::kMesi; ++k) {
        auto* e = crea<QLineEdit>(this, QString::fromUtf8(caselle[k].nome), QString::fromUtf8(caselle[k].testo));
        posiziona(e, caselle[k].sinistra, 8200, 500, 285);
        e->setReadOnly(true);
        e->setFont(piccolo);
        e->setTextMargins(0, 0, 0, 0);
        impostaSfondo(e, kBianco);
        mesi[size_t(k)] = e;
    }
    // The exit comes first in the tab order.
    esco->setFocus();
    setTabOrder(esco, cat_annuale);
}

void FinestraAnnuale::collega()
{
    const auto riga = [](std::initializer_list<QWidget*> l) { return std::vector<QWidget*>(l); };
    // The order 1HB to 5HB matters, because `resetta_pulsanti_annuale` takes the first four
    // entries by index.
    categorie_ = {
        {Opt_1HB, QStringLiteral("1HB"), QStringLiteral("1EC"), Esegui_1HB, kVerdeChiaro, Check1,
         QStringLiteral(" Spiacente ma i PDF, automatici, non sono disposnibili con questa versione di excel"),
         riga({Opt_1HB, Esegui_1HB, ordina1HB, Esp_excel1HB, Check1, annuale1EC, Ordina1ec})},
        {Opt_2HB, QStringLiteral("2HB"), QStringLiteral("2EC"), Esegui_2HB, kGialloChiaro, Check2,
         QStringLiteral(" spiacente ma i PDF automatici non sono disposnibili con questa versione di excel"),
         riga({Opt_2HB, Esegui_2HB, ordina2HB, Esp_excel2HB, Check2, Annuale2EC, Ordina2ec, Annuale2HBLP, ordina2HBL,
               Annuale2HBHP, Ordina2HBH, Annuale2ECLP, Ordina2ECL, Annuale2ECHP, Ordina2ECH})},
        {Opt_3HB, QStringLiteral("3HB"), QStringLiteral("3EC"), Esegui_3HB, kArancioChiaro, Check3,
         QStringLiteral(" spiacente ma i PDF non sono disposnibili con questa versione di excel"),
         riga({Opt_3HB, Esegui_3HB, ordina3HB, Esp_excel3HB, Check3, Annuale3EC, Ordina3ec, Annuale3HBLP, ordina3HBL,
               Annuale3HBHP, Ordina3HBH, Annuale3ECLP, Ordina3ECL, Annuale3ECHP, Ordina3ECH})},
        {Opt_4HB, QStringLiteral("4HB"), QStringLiteral("4EC"), Esegui_4HB, kRossoChiaro, Check4,
         QStringLiteral(" spiacente ma i PDF non sono disposnibili con questa versione di excel"),
         riga({Opt_4HB, Esegui_4HB, ordina4HB, Esp_excel4HB, Check4, Annuale4EC, Ordina4ec})},
        {Opt_5HB, QStringLiteral("5HB"), QStringLiteral("5EC"), Esegui_5HB, kMagentaChiaro, nullptr, QString(),
         riga({Opt_5HB, Esegui_5HB, ordina5HB, Esp_excel5HB, Annuale5EC, Ordina5ec})},
    };
    corse_ = {
        {Esegui_1HB, corsaNazionale("1HB"), ordina1HB, kVerdeChiaro},
        {annuale1EC, corsaEstera("1EC"), Ordina1ec, kVerdeChiaro},
        {Esegui_2HB, corsaNazionale("2HB"), ordina2HB, kGialloChiaro},
        {Annuale2EC, corsaEstera("2EC"), Ordina2ec, kGialloChiaro},
        {Annuale2HBLP, corsaPotenza("2HB", false), ordina2HBL, kGialloChiaro},
        {Annuale2HBHP, corsaPotenza("2HB", true), Ordina2HBH, kGialloChiaro},
        {Annuale2ECLP, corsaPotenza("2EC", false), Ordina2ECL, kGialloChiaro},
        {Annuale2ECHP, corsaPotenza("2EC", true), Ordina2ECH, kGialloChiaro},
        {Esegui_3HB, corsaNazionale("3HB"), ordina3HB, kArancioChiaro},
        {Annuale3EC, corsaEstera("3EC"), Ordina3ec, kArancioChiaro},
        {Annuale3HBLP, corsaPotenza("3HB", false), ordina3HBL, kArancioChiaro},
        {Annuale3HBHP, corsaPotenza("3HB", true), Ordina3HBH, kArancioChiaro},
        {Annuale3ECLP, corsaPotenza("3EC", false), Ordina3ECL, kArancioChiaro},
        {Annuale3ECHP, corsaPotenza("3EC", true), Ordina3ECH, kArancioChiaro},
        {Esegui_4HB, corsaNazionale("4HB"), ordina4HB, kRossoChiaro},
        {Annuale4EC, corsaEstera("4EC"), Ordina4ec, kRossoChiaro},
        {Esegui_5HB, corsaMicroonde(false), ordina5HB, kMagentaChiaro},
        {Annuale5EC, corsaMicroonde(true), Ordina5ec, kMagentaChiaro},
        {Esegui_sez_A, corsaSezioni(), ordina_A, kCiano},
    };
    // Example chain for 144 MHz: Esegui_2HB, ordina2HB, Annuale2EC, Ordina2ec, Annuale2HBLP, then
    // on through the LP and HP runs, ending with Ordina2ECH arming Esp_excel2HB.
    ordinamenti_ = {
        {ordina1HB, {ordina1HB, Esegui_1HB}, annuale1EC, nullptr, kVerdeChiaro},
        {Ordina1ec, {ordina1HB, Esegui_1HB, annuale1EC, Ordina1ec}, nullptr, Esp_excel1HB, kVerdeChiaro},
        {ordina2HB, {ordina2HB, Esegui_2HB}, Annuale2EC, nullptr, kGialloChiaro},
        {Ordina2ec, {ordina2HB, Esegui_2HB, Annuale2EC, Ordina2ec}, Annuale2HBLP, nullptr, kGialloChiaro},
        {ordina2HBL, {ordina2HBL}, Annuale2HBHP, nullptr, kGialloChiaro},
        {Ordina2HBH, {Ordina2HBH}, Annuale2ECLP, nullptr, kGialloChiaro},
        {Ordina2ECL, {Ordina2ECL}, Annuale2ECHP, nullptr, kGialloChiaro},
        {Ordina2ECH, {Ordina2ECH}, nullptr, Esp_excel2HB, kGialloChiaro},
        {ordina3HB, {ordina3HB, Esegui_3HB}, Annuale3EC, nullptr, kArancioChiaro},
        {Ordina3ec, {ordina3HB, Esegui_3HB, Annuale3EC, Ordina3ec}, Annuale3HBLP, nullptr, kArancioChiaro},
        {ordina3HBL, {ordina3HBL}, Annuale3HBHP, nullptr, kArancioChiaro},
        {Ordina3HBH, {Ordina3HBH}, Annuale3ECLP, nullptr, kArancioChiaro},
        {Ordina3ECL, {Ordina3ECL}, Annuale3ECHP, nullptr, kArancioChiaro},
        {Ordina3ECH, {Ordina3ECH}, nullptr, Esp_excel3HB, kArancioChiaro},
        {ordina4HB, {ordina4HB, Esegui_4HB}, Annuale4EC, nullptr, kRossoChiaro},
        {Ordina4ec, {ordina4HB, Esegui_4HB, Annuale4EC, Ordina4ec}, nullptr, Esp_excel4HB, kRossoChiaro},
        {ordina5HB, {ordina5HB, Esegui_5HB}, Annuale5EC, nullptr, kMagentaChiaro},
        {Ordina5ec, {ordina5HB, Esegui_5HB, Annuale5EC, Ordina5ec}, nullptr, Esp_excel5HB, kMagentaChiaro},
        {ordina_A, {ordina_A, Esegui_sez_A}, nullptr, Esp_excelSEZ, kCiano},
    };
    esportazioni_ = {
        {Esp_excel1HB, EsportazioneAnnuale::Banda50, Check1},
        {Esp_excel2HB, EsportazioneAnnuale::Banda144, Check2},
        {Esp_excel3HB, EsportazioneAnnuale::Banda432, Check3},
        {Esp_excel4HB, EsportazioneAnnuale::Banda1k3, Check4},
        {Esp_excel5HB, EsportazioneAnnuale::Microonde, nullptr},
        {Esp_excelSEZ, EsportazioneAnnuale::Sezioni, Check_SZ},
    };

    // An export lets the window paint while it works: no command starts meanwhile.
    const auto libero = [this](auto gestore) {
        return [this, gestore] {
            if (!inCorso_) gestore();
        };
    };
    // The slots capture table entries by reference, so these four vectors must not be resized or
    // reassigned after this point.
    for (const Categoria& c : categorie_)
        connect(c.opzione, &QRadioButton::clicked, this, libero([this, &c] { scegliCategoria(c); }));
    for (const Corsa& c : corse_) connect(c.comando, &QPushButton::clicked, this, libero([this, &c] { eseguiCorsa(c); }));
    for (const Ordinamento& o : ordinamenti_)
        connect(o.comando, &QPushButton::clicked, this, libero([this, &o] { ordina(o); }));
    for (const Esportazione& e : esportazioni_)
        connect(e.comando, &QPushButton::clicked, this, libero([this, &e] { esporta(e); }));
    connect(Opt_SEZ, &QRadioButton::clicked, this, libero([this] { Opt_SEZ_Click(); }));
    connect(esco, &QPushButton::clicked, this, libero([this] { esco_Click(); }));
}

void FinestraAnnuale::Form_Load()
{
    const VariabiliPrg& prg = ctx_.prg;
    // The title joins the version label and the contest month.
    setWindowTitle(QStringLiteral("R I V U R  VELK - by NOVRAL ") + prg.versione.etichetta_versione +
                   QStringLiteral("   Classifiche Annuali  ") + prg.mese.mese_contest);
    // No month is flagged missing until a run reports one.
    mese_mancante.fill(0);
    valore_impaginazione = 35;
    stampante_disponibile = 0;
    // The printer list of the band-ranking workbook window, asked without opening that
    // window, so that the page-layout value of the annual workbooks stays 35.
    stampante_disponibile = stampantePredefinita().isEmpty() ? 0 : 1;
    impostaSfondo(LBL_stato, kFacciaPulsante);
    cat_annuale->setVisible(true);
    cerca_excel_processo();
    // Below version 14, PDFs are refused when a category is chosen and in each export request.
    pdf_non_possibile = prg.versione.numero_versione_excel < 14 ? 1 : 0;

    const std::vector<QWidget*> comandiBande = {
        Esegui_1HB, ordina1HB, annuale1EC, Ordina1ec, Esp_excel1HB, Esegui_2HB, ordina2HB, Annuale2EC, Ordina2ec,
        Annuale2HBLP, ordina2HBL, Annuale2HBHP, Ordina2HBH, Annuale2ECLP, Ordina2ECL, Annuale2ECHP, Ordina2ECH,
        Esp_excel2HB, Esegui_3HB, ordina3HB, Annuale3EC, Ordina3ec, Annuale3HBLP, ordina3HBL, Annuale3HBHP, Ordina3HBH,
        Annuale3ECLP, Ordina3ECL, Annuale3ECHP, Ordina3ECH, Esp_excel3HB, Esegui_4HB, ordina4HB, Annuale4EC, Ordina4ec,
        Esp_excel4HB};
    const std::vector<QWidget*> comandi5hb = {Esegui_5HB, ordina5HB, Esp_excel5HB, Annuale5EC, Ordina5ec};
    const std::vector<QWidget*> caselle = {Check1, Check3, Check2, Check4};
    const auto mostra = [](const std::vector<QWidget*>& l, bool si) {
        for (QWidget* w : l) w->setVisible(si);
    };

    // The section test runs first and the single-band test second. When both flags are 1, the
    // second one's show and hide calls win for the shared widgets.
    if (prg.mese.annuale_sezioni == 1) {
        mostra({Opt_1HB, Opt_2HB, Opt_3HB, Opt_4HB, Opt_5HB}, false);
        Lbl_singoli->hide();
        Lbl_sezioni->show();
        QFont f = LB_cla_anno->font();
        f.setPointSizeF(8);
        LB_cla_anno->setFont(f);
        f = Lbl_sezioni->font();
        f.setPointSizeF(8);
        Lbl_sezioni->setFont(f);
        cat_annuale->setTitle(QStringLiteral("Scegli la categoria da attivare") + QString(23, QLatin1Char(' ')) +
                              QStringLiteral("Opzione attiva:   Annuale SEZIONI"));
        mostra(comandiBande, false);
        mostra(comandi5hb, false);
        mostra(caselle, false);
        mostra({Frame_inizio, Line1, Line2, Line3}, true);
    }
    if (prg.mese.annuale_singoli == 1) {
        Lbl_singoli->show();
        QFont f = LB_cla_anno->font();
        f.setPointSizeF(8);
        LB_cla_anno->setFont(f);
        mostra({Opt_SEZ, Lbl_sezioni, Esegui_sez_A, ordina_A, Esp_excelSEZ, Check_SZ}, false);
        cat_annuale->setTitle(QStringLiteral("Scegli la categoria da attivare") + QString(23, QLatin1Char(' ')) +
                              QStringLiteral("Opzione attiva:   Annuale BANDE Singole"));
        mostra(comandiBande, true);
        mostra(caselle, true);
        // In microwave mode only the 5HB row stays, and the other band rows and PDF boxes are
        // hidden.
        if (prg.mese.annuale_5HB == 0) {
            mostra(comandi5hb, false);
        } else {
            mostra({Opt_1HB, Opt_2HB, Opt_3HB, Opt_4HB}, false);
            mostra(comandiBande, false);
            mostra(caselle, false);
            mostra(comandi5hb, true);
        }
    }
}

void FinestraAnnuale::spuntaPdf()
{
    // The section box `Check_SZ` is left as it is.
    for (QCheckBox* c : {Check1, Check2, Check3, Check4}) c->setChecked(true);
}

void FinestraAnnuale::nascondiCategorie()
{
    cat_annuale->hide();
}

void FinestraAnnuale::esco_Click()
{
    // The window is hidden and unloaded by name before control goes back to the menu.
    hide();
    ctx_.finestre.scarica(kNomeFinestra);
    ctx_.tornaAlMenu();
}

void FinestraAnnuale::closeEvent(QCloseEvent* e)
{
    // The close is always refused: leaving goes through `esco_Click`, and during an export nothing
    // happens.
    e->ignore();
    if (!inCorso_) esco_Click();
}

bool FinestraAnnuale::IsExcelRunning() const
{
    return ::velk::IsExcelRunning();
}

bool FinestraAnnuale::IsOnline() const
{
    // The address tested is read from the settings in the program folder.
    return ::velk::IsOnline(impostazione(ctx_.prg.percorsi.cartella_programma, chiave::urlAggiornamento));
}

void FinestraAnnuale::cerca_excel_processo()
{
    excel_in_esecuzione = 0;
    for (const QString& p : processiFoglioCalcolo()) {
        // Names are trimmed and lowered first, so either of the two accepted spellings matches in
        // any case.
        const QString nome = p.trimmed().toLower();
        if (nome == QLatin1String("excel.exe") || nome == QLatin1String("microsoft excel")) excel_in_esecuzione = 1;
    }
    if (excel_in_esecuzione == 1) impostaSfondo(Shape1, kRosso);
    if (excel_in_esecuzione == 0) impostaSfondo(Shape1, kVerde);
}

// ---- month indicators ------------------------------------------------------------------------------

void FinestraAnnuale::azzera_colori_mesi()
{
    for (QLineEdit* e : mesi) impostaSfondo(e, kBianco);
}

void FinestraAnnuale::colora_mesi_mancanti()
{
    const StatoMese& m = ctx_.prg.mese;
    // Up to the contest month: a later month's copy cannot exist yet.
    for (int mese = 1; mese <= annuale::kMesi; ++mese) {
        if (etichettaMese(mese, m.anno_contest) != m.mese_contest) continue;
        // Example: a contest month of 4 with flags on February and June paints only February red.
        for (int k = 1; k <= mese; ++k)
            if (mese_mancante[size_t(k - 1)] == 1) impostaSfondo(mesi[size_t(k - 1)], kRosso);
    }
}

// ---- the list ----------------------------------------------------------------------------------------

void FinestraAnnuale::mostraRighe(const QStringList& righe)
{
    righe_->setStringList(righe);
}

const annuale::Formato& FinestraAnnuale::formatoDelModo() const
{
    // Section mode selects the section layout, and every other mode selects the single-band one.
    return ctx_.prg.mese.annuale_sezioni == 1 ? annuale::kSezioni : annuale::kSingoli;
}

// ---- the category choice --------------------------------------------------------------------------

void FinestraAnnuale::scegliCategoria(const Categoria& c)
{
    const VariabiliPrg& prg = ctx_.prg;
    // The microwave category is refused unless the microwave-only mode was chosen from the menu.
    if (c.codice == QLatin1String("5HB") && prg.mese.annuale_5HB == 0) {
        ctx_.ui.msgBox(QStringLiteral(" Per effettuare l' annuale delle microonde devi selezionare da menù") + CR +
                       QStringLiteral(" la voce '' solo microonde '' e eseguire i passi elencati. "));
        return;
    }
    // A value of 1 means the monthly checks of this category are still pending, and the choice
    // stops here.
    if (prg.mese.bonus_da_eseguire[c.codice] == 1) {
        ctx_.ui.msgBox(c.codice == QLatin1String("1HB")
                           ? QStringLiteral(" NON sono stati terminati i controlli. ( esegui Bonus). Opzione non eseguibile")
                           : QStringLiteral(" NON sono stati terminati i controlli. Opzione non eseguibile"));
        return;
    }
    // Only categories with a PDF box are checked here. The box is unchecked and hidden for the
    // rest of the session.
    if (c.pdf && pdf_non_possibile == 1) {
        ctx_.ui.msgBox(c.messaggioPdf);
        c.pdf->setChecked(false);
        c.pdf->hide();
    }
    impostaSfondo(c.opzione, kFacciaPulsante);
    // Only the first run of the category is armed, and the rest of the chain follows from
    // `ordinamenti_`.
    arma(c.corsa, c.colore);
    for (const Categoria& altra : categorie_)
        if (&altra != &c)
            for (QWidget* w : altra.controlli) w->hide();
    sez_annuale->hide();
    // The runs that follow start from nothing: the rankings an earlier chain left go.
    const QStringList vecchi = fileAnnualiDellaScelta(prg.percorsi.cartella_trofeo, c.codice, c.estera);
    percorso_annuale = vecchi.last();
    const EsitoCancellazione e = cancellaFileAnnuali(vecchi);
    // A failed deletion is reported, but the choice still stands.
    if (e.errore != 0) {
        ctx_.ui.msgBox(messaggioOperazioneFile(QStringLiteral("cancellare la classifica annuale precedente"), e.file,
                                               e.errore));
    }
}

// ---- the runs -----------------------------------------------------------------------------------------

void FinestraAnnuale::eseguiCorsa(const Corsa& c)
{
    const VariabiliPrg& prg = ctx_.prg;
    mese_mancante.fill(0);
    // The section ranking only paints: boxes that an earlier run painted stay red.
    if (c.corsa.copia != TipoCopia::Sezioni) azzera_colori_mesi();
    // The path is set before the build, so it names this run's file even when the build fails.
    percorso_annuale = fileAnnuale(c.corsa, prg.percorsi.cartella_trofeo);
    const EsitoAnnuale e = classificaAnnuale(c.corsa, prg.percorsi.cartella_trofeo, prg.mese.anno_contest);
    if (!e.completata) {
        // The earlier annual file stays and the chain waits at this run.
        ctx_.ui.msgBox(messaggioErroreImprevisto(e.errore, e.passo, c.corsa.luogo, prg.versione.versione_puntata) + CR +
                       QStringLiteral(" File: ") + e.file);
        return;
    }
    // On success the list shows the numbered rows, the missing months are painted, and the chain
    // moves from this run to its sort.
    mostraRighe(righeNumerate(e.righe));
    mese_mancante = e.meseMancante;
    colora_mesi_mancanti();
    arma(c.ordina, c.colore);
    disarma(c.comando);
}

// ---- the sorts ----------------------------------------------------------------------------------------

void FinestraAnnuale::ordina(const Ordinamento& o)
{
    // The rows returned are shown even when the sort reports an error.
    const EsitoOrdinamento e = ordinaClassificaAnnuale(percorso_annuale, formatoDelModo());
    mostraRighe(e.righe);
    if (e.errore != 0) {
        ctx_.ui.msgBox(conFileFallito(messaggioErroreImprevisto(e.errore, e.passo,
                                                                QStringLiteral("  mod ORD generale  1039 Contatta l' autore del software_"),
                                                                ctx_.prg.versione.versione_puntata),
                                      percorso_annuale, e.errore));
    }
    // The sort switches off its spent commands, then arms the next run, the export, or the reset.
    for (QPushButton* b : o.spegne) disarma(b);
    if (o.poi) {
        arma(o.poi, o.colore);
        return;
    }
    // Example: `Opt_SEZ_Click` hides `Esp_excelSEZ` below version 14, so `ordina_A` ends in the
    // reset instead.
    if (o.esportazione->isHidden()) {
        resetta_pulsanti_annuale();
        return;
    }
    arma(o.esportazione, o.colore);
}

// ---- the exports --------------------------------------------------------------------------------------

void FinestraAnnuale::esporta(const Esportazione& e)
{
    const bool sezioni = e.cosa == EsportazioneAnnuale::Sezioni;
    if (!sezioni) azzera_colori_mesi();
    bool terminata = false;
    // With no export handler set, nothing is exported and `terminata` stays false, but the reset
    // below still runs.
    if (esporta_) {
        RichiestaEsportazioneAnnuale r;
        r.cosa = e.cosa;
        // A PDF is asked only when the export has a box and that box is checked.
        r.pdf = e.pdf && e.pdf->isChecked();
        r.pdfNonPossibile = pdf_non_possibile == 1 || ctx_.prg.versione.numero_versione_excel < 14;
        r.valoreImpaginazione = valore_impaginazione;
        r.stampanteDisponibile = stampante_disponibile != 0;
        Avanzamento avanzamento(*this);
        // The flag stays set for the whole handler, so every command and the close are ignored
        // until it returns.
        inCorso_ = true;
        terminata = esporta_(r, avanzamento);
        inCorso_ = false;
    }
    // The section menu item is ticked only after a completed section export.
    if (sezioni && terminata && ctx_.menu) ctx_.menu->spunta(Voce::Cla_sezioni_anno, true);
    resetta_pulsanti_annuale();
    // After a microwave export, these three menu items are enabled whether or not the export
    // completed.
    if (e.cosa == EsportazioneAnnuale::Microonde && ctx_.menu) {
        for (Voce v : {Voce::Moltiplicatori, Voce::CLA_mese_excel, Voce::cla_singoli_anno}) ctx_.menu->abilita(v, true);
    }
}

// ---- the section mode ---------------------------------------------------------------------------------

void FinestraAnnuale::Opt_SEZ_Click()
{
    const VariabiliPrg& prg = ctx_.prg;
    cat_annuale->hide();
    // Below version 14 the section export is hidden and its PDF box unchecked. `ordina_A` then
    // ends the chain with the reset.
    if (prg.versione.numero_versione_excel < 14) {
        ctx_.ui.msgBox(QStringLiteral(" Spiacente ma è necessario versione excel dal 2010 in poi,") + CR +
                       QStringLiteral(" per esportare la classiifca in excel"));
        Esp_excelSEZ->hide();
        Check_SZ->setChecked(false);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{Frame_inizio, Line1, Line2, Line3}) w->hide();
    impostaSfondo(Opt_SEZ, kFacciaPulsante);
    arma(Esegui_sez_A, kCiano);
    mostraRighe({});
    const QStringList vecchi = fileAnnualiSezioni(prg.percorsi.cartella_trofeo);
    percorso_annuale = vecchi.last();
    // As with a category, the old section files are deleted now, and an error is reported without
    // stopping the choice.
    const EsitoCancellazione e = cancellaFileAnnuali(vecchi);
    if (e.errore != 0) {
        ctx_.ui.msgBox(messaggioOperazioneFile(QStringLiteral("cancellare la classifica annuale precedente"), e.file,
                                               e.errore));
    }
}

// ---- the reset ----------------------------------------------------------------------------------------

void FinestraAnnuale::resetta_pulsanti_annuale()
{
    const StatoMese& m = ctx_.prg.mese;
    // In microwave mode only the 5HB row comes back, and the early return leaves the list, status
    // and bar as they are.
    if (m.annuale_singoli == 1 && m.annuale_5HB == 1) {
        // An auto-exclusive radio button cannot be unchecked directly, so exclusivity is lifted
        // around the uncheck.
        Opt_5HB->setAutoExclusive(false);
        Opt_5HB->setChecked(false);
        Opt_5HB->setAutoExclusive(true);
        impostaSfondo(Opt_5HB, kMagentaChiaro);
        Opt_5HB->show();
        for (QWidget* w : {Esegui_5HB, ordina5HB, Esp_excel5HB}) w->show();
        disarma(Esp_excel5HB);
        Annuale5EC->show();
        Ordina5ec->show();
        return;
    }
    const auto togli = [](QRadioButton* o) {
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    };
    if (m.annuale_sezioni == 1) {
        togli(Opt_SEZ);
        for (QWidget* w : std::initializer_list<QWidget*>{sez_annuale, cat_annuale, Check_SZ}) w->show();
    }
    if (m.annuale_singoli == 1 && m.annuale_5HB == 0) {
        // These are the first four categories, 1HB to 4HB, each given back its own colour.
        for (int i = 0; i < 4; ++i) {
            const Categoria& c = categorie_[size_t(i)];
            togli(c.opzione);
            impostaSfondo(c.opzione, c.colore);
        }
        const std::pair<QWidget*, std::vector<QWidget*>> righe[] = {
            {Esp_excel1HB, {Opt_1HB, Esegui_1HB, ordina1HB, Esp_excel1HB}},
            {Esp_excel2HB, {Opt_2HB, Esegui_2HB, ordina2HB, Esp_excel2HB}},
            {Esp_excel3HB, {Opt_3HB, Esegui_3HB, ordina3HB, Esp_excel3HB}},
            {Esp_excel4HB, {Opt_4HB, Esegui_4HB, ordina4HB, Esp_excel4HB}}};
        for (const auto& [esportazione, controlli] : righe) {
            for (QWidget* w : controlli) w->show();
            disarma(static_cast<QPushButton*>(esportazione));
        }
        for (QWidget* w : std::initializer_list<QWidget*>{annuale1EC, Ordina1ec, Annuale2EC, Ordina2ec, Annuale2HBLP, ordina2HBL,
                           Annuale2HBHP, Ordina2HBH, Annuale3EC, Ordina3ec, Annuale3HBLP, ordina3HBL, Annuale3HBHP,
                           Ordina3HBH, Annuale4EC, Ordina4ec, Check1, Check2, Check3, Check4, Annuale2ECLP, Ordina2ECL,
                           Annuale2ECHP, Ordina2ECH, Annuale3ECLP, Ordina3ECL, Annuale3ECHP, Ordina3ECH})
            w->show();
    }
    // The list, status, bar and time are cleared, and the process light is tested again.
    mostraRighe({});
    impostaSfondo(LBL_stato, kFacciaPulsante);
    Bar1->setValue(0);
    LBL_tempo->setText(QString());
    cerca_excel_processo();
    impostaSfondo(Opt_SEZ, kCiano);
    // The section export starts disabled again until `ordina_A` arms it.
    disarma(Esp_excelSEZ);
    update();
}

}  // namespace velk
