// The map windows' shared controls: how they are built and laid out, and the opening state.

#include "maps/comandi_mappa.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStringListModel>

#include "maps/tela_mappa.h"
#include "platform/click_lista.h"
#include "programma/contesto.h"
#include "programma/costruzione.h"

namespace velk {

namespace {

// The command column: from x 808 to the right edge of the client area.
constexpr int kColonna = 808;
// Width of the command column: 808 + 210 ends at 1018, the right edge of the client area
// (kLarghezzaClient).
constexpr int kLarghezzaColonna = 210;
// Default height of a control row, used by posa and by the row of label commands under the canvas.
constexpr int kRiga = 18;
// The band of the column between the map choices and the list commands: the two lists on top,
// the window's own controls under them.
constexpr int kCimaListe = 108;
constexpr int kFondoListe = 348;
// Height shared by both lists; together with kCimaListe it sets where colonnaLibera begins.
constexpr int kAltezzaListe = 110;

// Light red marks the DX list button, the "N" (hide all labels) button and the "NO line" state
// that carica sets.
const QColor kRossoChiaro(255, 128, 128);
const QColor kVerdeChiaro(128, 255, 128);

// Places a widget at a fixed pixel rectangle and returns it with its own type, so creation and
// placement fit in one assignment; the height defaults to one row.
template <typename T>
T* posa(T* w, int x, int y, int larghezza, int altezza = kRiga)
{
    w->setGeometry(x, y, larghezza, altezza);
    return w;
}

// Field names over the Europe maps, where the window's design puts them.
struct EtichettaCampo {
    // Object name of the label; the field caption shown is this name without its 6-character
    // "Label_" prefix.
    const char* nome;
    // Position on the canvas, in canvas pixels.
    int x;
    int y;
};
// The order here fixes the index in etichetteCampi, so the ninth entry, "Label_JN", is the one
// also kept as Label_JN.
constexpr EtichettaCampo kEtichetteCampi[] = {
    {"Label_KO", 680, 110}, {"Label_JO", 380, 110}, {"Label_IO", 90, 110},
    {"Label_IN", 90, 300},  {"Label_IM", 90, 450},  {"Label_KN", 680, 300},
    {"Label_KM", 680, 450}, {"Label_JM", 380, 450}, {"Label_JN", 380, 300},
};

}  // namespace

ComandiMappa::ComandiMappa(Contesto& ctx, ParametriFinestraMappa parametri, StatoFinestraMappa* statoEsterno)
    : ctx_(ctx),
      par_(std::move(parametri)),
      stato_(statoEsterno ? *statoEsterno : statoProprio_),
      etichette_(par_.finestra),
      call_(par_.finestra)
{
    // The window and its central frame are named, and the other controls are named through crea or
    // nomina, with the same names the handlers and labels use.
    nomina(this, par_.nome);
    Frame_grafica = new QWidget(this);
    nomina(Frame_grafica, QStringLiteral("Frame_grafica"));
    // Set before any child is created, so every control that does not set its own font inherits 7
    // points.
    QFont f = Frame_grafica->font();
    f.setPointSizeF(7);
    Frame_grafica->setFont(f);
    setCentralWidget(Frame_grafica);
    // With the default canvas height of 521, the sum is 7 + 521 + 8 + 18 = 554, which matches the
    // minimum. A taller canvas pushes the bottom row of label commands and the frame down with it.
    const int altezza = std::max(554, 7 + par_.altezzaTela + 8 + kRiga);
    Frame_grafica->setFixedSize(kLarghezzaClient, altezza);

    Picture1 = crea<TelaMappa>(Frame_grafica, QStringLiteral("Picture1"));
    // The canvas starts 7 pixels down, and the row of label commands starts 8 pixels below its
    // bottom edge (see costruisciRigaBassa).
    posa(Picture1, 0, 7, kLarghezzaTela, par_.altezzaTela);

    // The build steps run before collega, because collega connects the widgets they create. The
    // label step also needs Picture1, since the labels are children of the canvas.
    costruisciColonna();
    costruisciPannello();
    costruisciEtichette();
    costruisciRigaBassa();
    costruisciMenu();
    collega();
    // Called last, after the menu bar exists, so the fixed window size includes the menu bar on
    // top of the fixed-size frame.
    setFixedSize(sizeHint());
}

QRect ComandiMappa::colonnaLibera() const
{
    // Under the lists, the whole width of the column.
    constexpr int y = kCimaListe + kAltezzaListe + 4;
    // y = 108 + 110 + 4 = 222, so the free room is 210 × 126 pixels at x 808, and it stops at the
    // first row of list commands (y 348).
    return QRect(kColonna, y, kLarghezzaColonna, kFondoListe - y);
}

void ComandiMappa::costruisciColonna()
{
    QWidget* g = Frame_grafica;
    // Caption of the map choices, at the top left of the column; the option buttons start 40
    // pixels to its right.
    Label24 = posa(crea<QLabel>(g, QStringLiteral("Label24"), QStringLiteral("mappe")), kColonna, 0, 38, 14);
    // One group of their own: the option buttons of the panel and of the frames lie inside
    // the same client area.
    auto* gruppo = new QButtonGroup(this);
    // Three options to a row, each 56 × 16. For example, option 5 (k = 4) lands at x 808 + 40 + 56
    // = 904 on the second row, y 16.
    for (int k = 0; k < int(par_.didascalieMappe.size()); ++k) {
        auto* o = crea<QRadioButton>(g, QStringLiteral("Option%1").arg(k + 1), par_.didascalieMappe[k]);
        posa(o, kColonna + 40 + 56 * (k % 3), 16 * (k / 3), 56, 16);
        gruppo->addButton(o);
        opzioniMappa.push_back(o);
    }
    // Requires at least one map caption in the parameters, since front() of an empty vector has no
    // element.
    opzioniMappa.front()->setChecked(true);

    frequenza = posa(crea<QComboBox>(g, QStringLiteral("frequenza")), kColonna, 50, 54, 20);
    // Editable, so a band not in par_.bande can be typed; the first listed band is shown at the
    // start.
    frequenza->setEditable(true);
    frequenza->addItems(par_.bande);
    frequenza->setCurrentIndex(0);
    illustra = posa(crea<QPushButton>(g, QStringLiteral("illustra"), QStringLiteral("Show")), kColonna + 56, 50, 40);
    esegui = posa(crea<QPushButton>(g, QStringLiteral("esegui"), par_.didascaliaEsegui), kColonna + 98, 50, 112);
    Check_tutti = posa(crea<QCheckBox>(g, QStringLiteral("Check_tutti"), QStringLiteral("tutti i qso")), kColonna, 70, 68);
    Check_part = posa(crea<QCheckBox>(g, QStringLiteral("Check_part"), QStringLiteral("Partecipanti")), kColonna + 68, 70, 80);
    check_squares = posa(crea<QCheckBox>(g, QStringLiteral("check_squares"), QStringLiteral("Squares")), kColonna + 148, 70, 62);
    // Both "tutti i qso" and "Partecipanti" start checked; "Squares" starts unchecked.
    Check_tutti->setChecked(true);
    Check_part->setChecked(true);
    resetta = posa(crea<QPushButton>(g, QStringLiteral("resetta"), QStringLiteral("reset map")), kColonna, 88, 54);
    check_Field = posa(crea<QCheckBox>(g, QStringLiteral("check_Field"), QStringLiteral("Field")), kColonna + 54, 88, 46);
    Nome_FLD = posa(crea<QCheckBox>(g, QStringLiteral("Nome_FLD"), QStringLiteral("Nomi field")), kColonna + 100, 88, 74);
    linee = posa(crea<QPushButton>(g, QStringLiteral("linee"), QStringLiteral("Field")), kColonna + 174, 88, 36);

    // The two lists lie at one place, the column's whole width, so that a DX line shows
    // whole with the call worked; the participants' shows first.
    modello_DX = new QStringListModel(this);
    modello_partecipanti = new QStringListModel(this);
    // Both lists get the same rectangle, so which one is seen depends only on which is shown;
    // Lista_DX is hidden below.
    Lista_DX = posa(crea<QListView>(g, QStringLiteral("Lista_DX")), kColonna, kCimaListe, kLarghezzaColonna, kAltezzaListe);
    Lista_partecipanti = posa(crea<QListView>(g, QStringLiteral("Lista_partecipanti")), kColonna, kCimaListe,
                              kLarghezzaColonna, kAltezzaListe);
    Lista_DX->setModel(modello_DX);
    Lista_partecipanti->setModel(modello_partecipanti);
    // The same fixed-pitch 7.5-point font and read-only, uniform rows for both lists, so their
    // columns line up and rows cannot be edited in place.
    for (QListView* l : {Lista_DX, Lista_partecipanti}) {
        QFont fl = caratterePassoFisso();
        fl.setPointSizeF(7.5);
        l->setFont(fl);
        l->setEditTriggers(QAbstractItemView::NoEditTriggers);
        l->setUniformItemSizes(true);
    }
    Lista_DX->hide();

    // The row of list commands sits at y 352, just under kFondoListe (348). Its four widths, 40 +
    // 34 + 78 + 58, fill the 210-pixel column.
    ListDX = posa(crea<QPushButton>(g, QStringLiteral("ListDX"), par_.didascaliaListDX), kColonna, 352, 40);
    Lista_par = posa(crea<QPushButton>(g, QStringLiteral("Lista_par"), par_.didascaliaListaPar), kColonna + 40, 352, 34);
    Partecipanti = posa(crea<QPushButton>(g, QStringLiteral("Partecipanti"), par_.didascaliaPartecipanti), kColonna + 74, 352, 78);
    Esteri_call = posa(crea<QPushButton>(g, QStringLiteral("Esteri_call"), QStringLiteral("Esteri")), kColonna + 152, 352, 58);
    impostaSfondo(ListDX, kRossoChiaro);
    impostaSfondo(Lista_par, par_.sfondoListaPar);

    check_DXonly = posa(crea<QCheckBox>(g, QStringLiteral("check_DXonly"), QStringLiteral("DX only")), kColonna, 372, 61);
    Check_line = posa(crea<QCheckBox>(g, QStringLiteral("Check_line"), QStringLiteral("Solo Punti")), kColonna + 61, 372, 70);
    // Sits on the row of the call-label colour reset, just right of Reset_col_nomecall (808–864).
    Check1 = posa(crea<QCheckBox>(g, QStringLiteral("Check1"), QStringLiteral("NO reset map")), kColonna + 58, 428, 88);
    // Placed at the same spot as max_DX (808, 390) and hidden at the start, so the text box is the
    // control seen there.
    soloDX = posa(crea<QPushButton>(g, QStringLiteral("soloDX"), QStringLiteral("DX")), kColonna, 390, 30);
    soloDX->hide();

    max_DX = posa(crea<QLineEdit>(g, QStringLiteral("max_DX")), kColonna, 390, 40);
    colori_linee = posa(crea<QPushButton>(g, QStringLiteral("colori_linee"), QStringLiteral("Col")), kColonna + 42, 390, 28);
    DX_nero = posa(crea<QPushButton>(g, QStringLiteral("DX_nero"), QStringLiteral("n")), kColonna + 72, 390, 18);
    DX_verde = posa(crea<QPushButton>(g, QStringLiteral("DX_verde"), QStringLiteral("v")), kColonna + 92, 390, 18);
    DX_rosso = posa(crea<QPushButton>(g, QStringLiteral("DX_rosso"), QStringLiteral("r")), kColonna + 112, 390, 18);
    DX_lin = posa(crea<QPushButton>(g, QStringLiteral("DX_lin"), QStringLiteral("dx = 1")), kColonna + 132, 390, 38);
    // "dx = 1" starts disabled.
    DX_lin->setEnabled(false);
    reset_dx = posa(crea<QPushButton>(g, QStringLiteral("reset_dx"), QStringLiteral("rst dx")), kColonna + 172, 390, 38);

    no_line = posa(crea<QPushButton>(g, QStringLiteral("no_line"), QStringLiteral("line")), kColonna, 410, 48);
    no_label = posa(crea<QPushButton>(g, QStringLiteral("no_label")), kColonna + 48, 410, 50);
    scrivi_label = posa(crea<QPushButton>(g, QStringLiteral("scrivi_label"), QStringLiteral("scrivi label")), kColonna + 98, 410, 58);
    res_pos_label = posa(crea<QPushButton>(g, QStringLiteral("res_pos_label"), QStringLiteral("Reset pos")), kColonna + 156, 410, 54);
    Reset_col_nomecall = posa(crea<QPushButton>(g, QStringLiteral("Reset_col_nomecall"), QStringLiteral("Reset col.")),
                              kColonna, 428, 56);

    // The pair buttons: each the element 1 of an array of its own, beside its two colours.
    Frame2 = posa(crea<QGroupBox>(g, QStringLiteral("Frame2"), par_.didascaliaFrame2), kColonna, 447, kLarghezzaColonna, 37);
    // The loop runs over the seven buttons of coppie and reads the same index of coppieAltri(),
    // which must therefore hold at least seven entries.
    for (size_t i = 0; i < coppie.size(); ++i) {
        const CoppiaAltri& c = coppieAltri()[i];
        auto* r = new QRadioButton(c.didascalia, Frame2);
        // The index 1 names each button as the first element of an array of its own name, as the
        // comment above says.
        nomina(r, c.nome, 1);
        // Four swatch-only buttons on the first row, the three captioned ones on the second.
        constexpr int xs[7] = {2, 54, 106, 158, 2, 80, 158};
        constexpr int larghezze[7] = {18, 18, 18, 18, 67, 67, 34};
        const int x = xs[i];
        // The first four buttons sit on row 9 and the last three on row 22. Each swatch is drawn
        // just past its button: for i = 4 (x 2, width 67) the 10 × 10 swatch is at (69, 24).
        const int y = i < 4 ? 9 : 22;
        posa(r, x, y, larghezze[i], 14);
        coppie[i] = r;
        auto* campione = new QLabel(Frame2);
        posa(campione, x + larghezze[i], y + 2, 10, 10);
        impostaSfondo(campione, coloreQt(c.riempimento));
        campione->setFrameStyle(QFrame::Box);
        campione->setLineWidth(1);
    }

    // The style and label bars, their captions above them: "D" size, "S" background, "C"
    // text colour; the three horizontal bars beside them place the columns and the call label.
    struct Verticale {
        // Where the created bar is stored, paired with the description it is built from.
        QScrollBar** barra;
        const Barra* dati;
    };
    std::vector<Verticale> verticali = {
        {&barreEtichette[EtichetteMappa::VScroll2], &EtichetteMappa::barre()[EtichetteMappa::VScroll2]},
        {&barreEtichette[EtichetteMappa::VScrol_sfo_label_sx], &EtichetteMappa::barre()[EtichetteMappa::VScrol_sfo_label_sx]},
        {&barreEtichette[EtichetteMappa::VScrol_sfo_label_dx], &EtichetteMappa::barre()[EtichetteMappa::VScrol_sfo_label_dx]},
        {&barreEtichette[EtichetteMappa::VScrol_col_car_label_sx], &EtichetteMappa::barre()[EtichetteMappa::VScrol_col_car_label_sx]},
        {&barreEtichette[EtichetteMappa::VScrol_col_car_label_dx], &EtichetteMappa::barre()[EtichetteMappa::VScrol_col_car_label_dx]},
        {&barreCall[EtichettaCall::VScroll1], &call_.barre()[EtichettaCall::VScroll1]},
        {&barreCall[EtichettaCall::VSscol_col_car_nomecall], &call_.barre()[EtichettaCall::VSscol_col_car_nomecall]},
        {&barreCall[EtichettaCall::VScrol_dim_car_nomecall], &call_.barre()[EtichettaCall::VScrol_dim_car_nomecall]},
        {&barreCall[EtichettaCall::VScrol_sfo_nomecall], &call_.barre()[EtichettaCall::VScrol_sfo_nomecall]},
    };
    // Builds one bar from its description: orientation, range and starting value. The page step is
    // 50 for a range wider than 100 and 1 otherwise; a range of 0–255 steps by 50, a range of 0–20
    // by 1.
    const auto barra = [&](const Barra& b) {
        auto* s = crea<QScrollBar>(g, b.nome);
        s->setOrientation(b.orizzontale ? Qt::Horizontal : Qt::Vertical);
        s->setRange(b.minimo, b.massimo);
        s->setValue(b.iniziale);
        s->setPageStep(b.massimo - b.minimo > 100 ? 50 : 1);
        return s;
    };
    for (size_t k = 0; k < verticali.size(); ++k)
        *verticali[k].barra = posa(barra(*verticali[k].dati), kColonna + 14 * int(k), 496, 12, 22);
    const auto didascalia = [&](const char* nome, const char* testo, int k) {
        posa(crea<QLabel>(g, QLatin1String(nome), QLatin1String(testo)), kColonna + 14 * k + 2, 484, 10, 12);
    };
    // The captions sit 2 pixels right of their bar at y 484, above bars 0, 1, 3, 6, 7 and 8; bars
    // 2, 4 and 5 have none.
    didascalia("Label3", "D", 0);
    didascalia("Label6", "S", 1);
    didascalia("Label2", "C", 3);
    didascalia("Label4", "C", 6);
    didascalia("Label5", "D", 7);
    didascalia("Label7", "S", 8);
    // The three horizontal bars fill x 938 to 1018, stacked at y 484, 496 and 508. The first two
    // belong to the map labels and the last to the call label.
    barreEtichette[EtichetteMappa::HScroll3] =
        posa(barra(EtichetteMappa::barre()[EtichetteMappa::HScroll3]), kColonna + 130, 484, 80, 10);
    barreEtichette[EtichetteMappa::HScroll1] =
        posa(barra(EtichetteMappa::barre()[EtichetteMappa::HScroll1]), kColonna + 130, 496, 80, 10);
    barreCall[EtichettaCall::HScroll2] = posa(barra(call_.barre()[EtichettaCall::HScroll2]), kColonna + 130, 508, 80, 10);

    cattura = posa(crea<QPushButton>(g, QStringLiteral("cattura"), QStringLiteral("cattura")), kColonna, 522, 46, 28);
    salva_cattura = posa(crea<QPushButton>(g, QStringLiteral("salva_cattura"), QStringLiteral("salva")), kColonna + 48, 522, 40, 28);
    stampa_picture = posa(crea<QPushButton>(g, QStringLiteral("stampa_picture"), QStringLiteral("Stampa")), kColonna + 90, 522, 50, 28);
    // Placed at a fixed x of 952 rather than from kColonna; 952 + 64 leaves it 2 pixels short of
    // the client edge.
    usci = posa(crea<QPushButton>(g, QStringLiteral("usci"), QStringLiteral("esci")), 952, 522, 64, 28);
}

void ComandiMappa::costruisciPannello()
{
    // The panel lies on the canvas, over the top of the map.
    Frame_colori = crea<QGroupBox>(Picture1, QStringLiteral("Frame_colori"), QStringLiteral("Colori"));
    impostaSfondo(Frame_colori, QColor(236, 236, 236));
    auto* griglia = new QGridLayout(Frame_colori);
    griglia->setContentsMargins(4, 2, 4, 2);
    griglia->setSpacing(2);
    // Two groups a row: the colour groups first, then the sizes.
    constexpr int posto[kNumeroGruppiStile][2] = {{0, 0}, {2, 0}, {3, 0}, {2, 1}, {3, 1}, {0, 1}, {1, 0}, {1, 1}};
    for (int gr = 0; gr < kNumeroGruppiStile; ++gr) {
        const DescrizioneGruppoStile& d = gruppiStile()[gr];
        auto* c = crea<QGroupBox>(Frame_colori, d.cornice, d.didascalia);
        auto* riga = new QHBoxLayout(c);
        riga->setContentsMargins(3, 0, 3, 0);
        riga->setSpacing(2);
        for (const VoceStile& v : d.voci) {
            // Colour groups show a 22-pixel button with no text, coloured by its value. Size
            // groups show the value itself as their caption.
            auto* r = crea<QRadioButton>(c, v.nome, d.colori ? QString() : QString::number(v.valore));
            if (d.colori) {
                impostaSfondo(r, coloreVb(v.valore, palette()));
                r->setFixedWidth(22);
            }
            riga->addWidget(r);
            bottoniStile[gr].push_back(r);
        }
        riga->addStretch();
        // The group's starting choice is checked; d.iniziale has to be an index within d.voci.
        bottoniStile[gr][size_t(d.iniziale)]->setChecked(true);
        cornici[gr] = c;
        griglia->addWidget(c, posto[gr][0], posto[gr][1]);
    }
    auto* comandi = new QHBoxLayout;
    comandi->setSpacing(2);
    pieno = crea<QCheckBox>(Frame_colori, QStringLiteral("pieno"), QStringLiteral("P. Pieno"));
    pieno->setChecked(true);
    comandi->addWidget(pieno);
    for (const PresetStile& p : presetStile()) {
        auto* b = crea<QPushButton>(Frame_colori, p.nome, p.didascalia);
        // Each preset button is just wide enough for its caption, plus 10 pixels.
        b->setFixedWidth(b->fontMetrics().horizontalAdvance(p.didascalia) + 10);
        preset.push_back(b);
        comandi->addWidget(b);
    }
    // A fixed sample of what the panel styles: a station, its QSO line and the worked points.
    QPixmap esempio(64, 20);
    esempio.fill(Qt::white);
    {
        QPainter g(&esempio);
        g.setPen(QPen(Qt::blue, 1));
        // A blue QSO line from x 8 to 56 at mid-height, the yellow station dot (radius 4) at its
        // start, and green worked points (radius 2) at 24, 40 and 56.
        g.drawLine(8, 10, 56, 10);
        g.setPen(Qt::black);
        g.setBrush(Qt::yellow);
        g.drawEllipse(QPoint(8, 10), 4, 4);
        g.setBrush(Qt::green);
        for (int x : {24, 40, 56}) g.drawEllipse(QPoint(x, 10), 2, 2);
    }
    auto* campione = new QLabel(Frame_colori);
    campione->setPixmap(esempio);
    comandi->addWidget(campione);
    OK_chiudi = crea<QPushButton>(Frame_colori, QStringLiteral("OK_chiudi"), QStringLiteral("OK"));
    OK_chiudi->setFixedWidth(30);
    comandi->addWidget(OK_chiudi);
    // The command row spans both grid columns under the four rows of groups.
    griglia->addLayout(comandi, 4, 0, 1, 2);
    // The panel is sized to its layout before being placed at (4, 4) of the canvas; it starts
    // hidden.
    Frame_colori->adjustSize();
    Frame_colori->move(4, 4);
    Frame_colori->hide();
}

void ComandiMappa::costruisciEtichette()
{
    // The 24 map labels share the name dx1 with their index 0–23. Installing this window as their
    // event filter lets its eventFilter see their mouse events, as it does for the call label.
    for (int i = 0; i < 24; ++i) {
        auto* l = new QLabel(Picture1);
        nomina(l, QStringLiteral("dx1"), i);
        l->installEventFilter(this);
        dx1[i] = l;
    }
    nome_call = crea<QLabel>(Picture1, QStringLiteral("nome_call"));
    nome_call->installEventFilter(this);
    for (const EtichettaCampo& c : kEtichetteCampi) {
        // The caption is the name after "Label_", so "Label_KO" shows "KO". Each label is 12-point
        // bold, sized to its text and hidden at the start.
        auto* l = crea<QLabel>(Picture1, QLatin1String(c.nome), QLatin1String(c.nome).mid(6));
        QFont f = l->font();
        f.setPointSize(12);
        f.setBold(true);
        l->setFont(f);
        l->adjustSize();
        l->move(c.x, c.y);
        l->hide();
        // The index comes from the entry's position in kEtichetteCampi, keeping both arrays in the
        // same order.
        etichetteCampi[size_t(&c - kEtichetteCampi)] = l;
    }
    Label_JN = etichetteCampi[8];
}

void ComandiMappa::costruisciRigaBassa()
{
    QWidget* g = Frame_grafica;
    // With the default canvas height this is 7 + 521 + 8 = 536, and the 18-pixel buttons end at
    // 554, the frame's height.
    const int y = 7 + par_.altezzaTela + 8;
    int x = 2;
    for (int n = 1; n <= 24; ++n) {
        // "L 1" to "L 10" carry a space and "L11" to "L24" do not. The widths are 23 for 1–9, 27
        // for 10 and 24 for 11–24, so the 24 buttons run from x 2 to 572.
        const QString testo = n <= 10 ? QStringLiteral("L %1").arg(n) : QStringLiteral("L%1").arg(n);
        const int larghezza = n < 10 ? 23 : n == 10 ? 27 : 24;
        comandiEtichette[n - 1] = posa(crea<QPushButton>(g, QStringLiteral("Command%1").arg(n), testo), x, y, larghezza);
        x += larghezza;
    }
    // The coloured buttons start 2 pixels after the label commands, at x 574.
    x += 2;
    // x is captured by reference, so each call places its button where the last one ended and
    // leaves a 1-pixel gap. An invalid colour, like QColor(), leaves the button's background as it
    // is.
    const auto pulsante = [&](const char* nome, const char* testo, int larghezza, const QColor& colore) {
        auto* b = posa(crea<QPushButton>(g, QLatin1String(nome), QLatin1String(testo)), x, y, larghezza);
        if (colore.isValid()) impostaSfondo(b, colore);
        x += larghezza + 1;
        return b;
    };
    Visualizza_tutte_label = pulsante("Visualizza_tutte_label", "T", 16, QColor(192, 255, 255));
    Nascondi_tutte_label = pulsante("Nascondi_tutte_label", "N", 16, kRossoChiaro);
    Reset_label_SX = pulsante("Reset_label_SX", "rst", 22, QColor(255, 192, 128));
    Reset_label_DX = pulsante("Reset_label_DX", "rst", 22, QColor(255, 192, 128));
    resetta_sfondo_label = pulsante("resetta_sfondo_label", "Reset col label", 74, QColor());
    trasparente_SX = pulsante("trasparente_SX", "T sx", 30, QColor());
    Trasparente_dx = pulsante("Trasparente_dx", "T dx", 30, QColor());
}

void ComandiMappa::costruisciMenu()
{
    QMenuBar* barra = menuBar();
    const auto menu = [&](const char* nome, const char* testo) {
        QMenu* m = barra->addMenu(QString::fromUtf8(testo));
        nomina(m->menuAction(), QLatin1String(nome));
        return m;
    };
    // The optional index is passed on to nomina; -1 is the value used for an entry with no index.
    const auto voce = [](QMenu* m, const char* nome, const char* testo, int indice = -1) {
        QAction* a = m->addAction(QString::fromUtf8(testo));
        nomina(a, QLatin1String(nome), indice);
        return a;
    };
    QMenu* testo = menu("ModoTesto", "&Testo");
    ModoTesto = testo->menuAction();
    calcola = voce(testo, "calcola", "--------");
    menuGrafica = menu("modografica", "&Grafica");
    modografica = menuGrafica->menuAction();
    esegui2 = voce(menuGrafica, "esegui2", "Esegui", 2);
    linee2 = voce(menuGrafica, "linee2", "Field");
    Reset = voce(menuGrafica, "Reset", "Reset");
    // The "&Grafica" menu exists in both windows but is enabled only when the parameters ask for
    // it.
    modografica->setEnabled(par_.graficaAttiva);
    // Only the second window gets the "&transalpino" entry; in the first window the pointer stays
    // null, and collega tests it before connecting.
    if (par_.finestra == MappaDx::Dx2) {
        transalpino = barra->addAction(QStringLiteral("&transalpino"));
        nomina(transalpino, QStringLiteral("transalpino"));
    }
    esci = barra->addAction(QStringLiteral("&esci"));
    nomina(esci, QStringLiteral("esci"));
}

void ComandiMappa::collega()
{
    // Options are numbered from 1, so the first radio button calls Option_Click(1).
    for (size_t k = 0; k < opzioniMappa.size(); ++k)
        connect(opzioniMappa[k], &QRadioButton::clicked, this, [this, k] { Option_Click(int(k) + 1); });
    connect(illustra, &QPushButton::clicked, this, &ComandiMappa::illustra_Click);
    // Connected through a lambda that calls the pure virtual member, so a click runs the override
    // of the window that was built. The same holds for the other pure virtual handlers below.
    connect(esegui, &QPushButton::clicked, this, [this] { esegui_Click(); });
    connect(esegui2, &QAction::triggered, this, &ComandiMappa::esegui2_Click);
    connect(resetta, &QPushButton::clicked, this, &ComandiMappa::resetta_Click);
    connect(Reset, &QAction::triggered, this, &ComandiMappa::Reset_Click);
    connect(linee, &QPushButton::clicked, this, &ComandiMappa::linee_Click);
    connect(linee2, &QAction::triggered, this, &ComandiMappa::linee2_Click);
    connect(OK_chiudi, &QPushButton::clicked, this, &ComandiMappa::OK_chiudi_Click);
    connect(colori_linee, &QPushButton::clicked, this, &ComandiMappa::colori_linee_Click);
    for (QPushButton* b : preset)
        connect(b, &QPushButton::clicked, this, [this, b] { preset_Click(b->objectName()); });
    // A check box's handler runs whenever its value changes, by a click or by the program.
    connect(check_DXonly, &QCheckBox::toggled, this, &ComandiMappa::check_DXonly_Click);
    connect(DX_lin, &QPushButton::clicked, this, &ComandiMappa::DX_lin_Click);
    connect(DX_nero, &QPushButton::clicked, this, &ComandiMappa::DX_nero_Click);
    connect(DX_verde, &QPushButton::clicked, this, &ComandiMappa::DX_verde_Click);
    connect(DX_rosso, &QPushButton::clicked, this, &ComandiMappa::DX_rosso_Click);
    connect(reset_dx, &QPushButton::clicked, this, &ComandiMappa::reset_dx_Click);
    connect(no_line, &QPushButton::clicked, this, &ComandiMappa::no_line_Click);
    connect(cattura, &QPushButton::clicked, this, &ComandiMappa::cattura_Click);
    connect(salva_cattura, &QPushButton::clicked, this, &ComandiMappa::salva_cattura_Click);
    connect(stampa_picture, &QPushButton::clicked, this, &ComandiMappa::stampa_picture_Click);
    connect(usci, &QPushButton::clicked, this, &ComandiMappa::usci_Click);
    connect(esci, &QAction::triggered, this, &ComandiMappa::esci_Click);
    if (transalpino) connect(transalpino, &QAction::triggered, this, &ComandiMappa::transalpino_Click);
    for (int n = 1; n <= 24; ++n)
        connect(comandiEtichette[n - 1], &QPushButton::clicked, this, [this, n] { Command_Click(n); });
    connect(Visualizza_tutte_label, &QPushButton::clicked, this, &ComandiMappa::Visualizza_tutte_label_Click);
    connect(Nascondi_tutte_label, &QPushButton::clicked, this, &ComandiMappa::Nascondi_tutte_label_Click);
    connect(Reset_label_SX, &QPushButton::clicked, this, &ComandiMappa::Reset_label_SX_Click);
    connect(Reset_label_DX, &QPushButton::clicked, this, &ComandiMappa::Reset_label_DX_Click);
    connect(resetta_sfondo_label, &QPushButton::clicked, this, &ComandiMappa::resetta_sfondo_label_Click);
    connect(trasparente_SX, &QPushButton::clicked, this, &ComandiMappa::trasparente_SX_Click);
    connect(Trasparente_dx, &QPushButton::clicked, this, &ComandiMappa::Trasparente_dx_Click);
    // valueChanged also fires when a bar's value is set by the program, not only when it is
    // dragged. Each bar passes its own index as the enum value.
    for (int b = 0; b < EtichetteMappa::kNumeroBarre; ++b)
        connect(barreEtichette[b], &QScrollBar::valueChanged, this,
                [this, b] { barraEtichette_Change(EtichetteMappa::BarraEtichette(b)); });
    for (int b = 0; b < EtichettaCall::kNumeroBarre; ++b)
        connect(barreCall[b], &QScrollBar::valueChanged, this, [this, b] { barraCall_Change(EtichettaCall::BarraCall(b)); });
    connect(no_label, &QPushButton::clicked, this, &ComandiMappa::no_label_Click);
    connect(scrivi_label, &QPushButton::clicked, this, &ComandiMappa::scrivi_label_Click);
    connect(res_pos_label, &QPushButton::clicked, this, &ComandiMappa::res_pos_label_Click);
    connect(Reset_col_nomecall, &QPushButton::clicked, this, &ComandiMappa::Reset_col_nomecall_Click);
    connect(Lista_par, &QPushButton::clicked, this, &ComandiMappa::Lista_par_Click);
    connect(ListDX, &QPushButton::clicked, this, &ComandiMappa::ListDX_Click);
    // A click on a row of either list calls its handler; the row index is not passed on.
    collegaClickLista(Lista_DX, [this](const QModelIndex&) { Lista_DX_Click(); });
    collegaClickLista(Lista_partecipanti, [this](const QModelIndex&) { Lista_partecipanti_Click(); });
    connect(Partecipanti, &QPushButton::clicked, this, [this] { Partecipanti_Click(); });
    connect(soloDX, &QPushButton::clicked, this, [this] { soloDX_Click(); });
    connect(Esteri_call, &QPushButton::clicked, this, &ComandiMappa::Esteri_call_Click);
}

void ComandiMappa::carica()
{
    // The window title is the window's caption followed by the current contest title.
    setWindowTitle(par_.didascalia + ctx_.prg.mese.titolo_contest);
    // The map shown at the start is the picture chosen as opening map in the parameters.
    Picture1->impostaImmagine(immagineCartina(par_.cartinaIniziale));
    caricaStileDx(par_.finestra, Picture1->disegno(), stato_);
    // Each load clears traccia_linea_etichetta in the shared program state and puts the no_line
    // button in its light red "NO line" state.
    ctx_.prg.mappe.traccia_linea_etichetta = 0;
    impostaSfondo(no_line, kRossoChiaro);
    no_line->setText(QStringLiteral("NO line"));
    // The call label starts hidden, with "No label" and light red as the caption and colour its
    // button is given. "Esteri" starts disabled.
    call_.etichetta.visibile = false;
    call_.didascalia_no_label = QStringLiteral("No label");
    call_.sfondo_no_label = kRossoChiaro;
    Esteri_call->setEnabled(false);
    // The labels are shown last, after their models have been set above, so what is shown matches
    // the opening state.
    mostraEtichette();
    mostraEtichettaCall();
}

}  // namespace velk
