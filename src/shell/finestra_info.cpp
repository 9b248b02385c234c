/*
 * Builds the about window on a grid: two standard style icons, the program title in a bold font
 * four points larger, the dated version, a fixed description and the read-only disclaimer.
 * Form_Load fills the title and version texts and runs at the end of construction. togliTitolo
 * blanks the title and version and recolours the title's background. OK hands the window to
 * ctx_.finestre for unloading.
 */
#include "shell/finestra_info.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>

#include "platform/dialogs.h"
#include "platform/nomi.h"
#include "programma/contesto.h"

namespace velk {

namespace {
// The disclaimer shown read-only in Text4; it is decoded as UTF-8 so that its accented letters are
// kept.
const char* const kAvvertenze =
    "R I V U R - VeLK, programma per il controllo dei log del contest mensile VELK.\n"
    "\n"
    "Il programma è di uso libero per scopi amatoriali, di studio e radioamatoriali.\n"
    "L'autore non si assume alcuna responsabilità per danni diretti o indiretti, "
    "né per un uso improprio del programma o dei risultati che produce.\n"
    "Il programma si usa a proprio rischio e pericolo e viene fornito senza alcuna garanzia.\n"
    "Se non si è d'accordo con queste condizioni non si deve usare il programma.\n"
    "\n"
    "Contatti: il gestore del contest VELK presso la sezione DUNO.";
}  // namespace

FinestraInfo::FinestraInfo(Contesto& ctx) : ctx_(ctx)
{
    nomina(this, QStringLiteral("VELK_17_info"));
    auto* g = new QGridLayout(this);
    auto* picIcon = new QLabel(this);
    nomina(picIcon, QStringLiteral("picIcon"));
    picIcon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    auto* picture1 = new QLabel(this);
    nomina(picture1, QStringLiteral("Picture1"));
    picture1->setPixmap(style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(48, 48));
    lblTitle = new QLabel(this);
    nomina(lblTitle, QStringLiteral("lblTitle"));
    // The filled background lets togliTitolo recolour the title's area through its palette.
    lblTitle->setAutoFillBackground(true);
    QFont f = lblTitle->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 4);
    lblTitle->setFont(f);
    lblVersion = new QLabel(this);
    nomina(lblVersion, QStringLiteral("lblVersion"));
    Label_info = new QLabel(this);
    nomina(Label_info, QStringLiteral("Label_info"));
    auto* lblDescription = new QLabel(QStringLiteral("Only for manager VELK"), this);
    nomina(lblDescription, QStringLiteral("lblDescription"));
    auto* text4 = new QPlainTextEdit(QString::fromUtf8(kAvvertenze), this);
    nomina(text4, QStringLiteral("Text4"));
    text4->setReadOnly(true);
    auto* line1 = new QFrame(this);
    nomina(line1, QStringLiteral("Line1"));
    line1->setFrameShape(QFrame::HLine);
    auto* label2 = new QLabel(QStringLiteral("VELK"), this);
    nomina(label2, QStringLiteral("Label2"));
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    nomina(ok, QStringLiteral("cmdOK"));
    g->addWidget(picIcon, 0, 0);
    g->addWidget(lblTitle, 0, 1);
    g->addWidget(lblVersion, 1, 1);
    g->addWidget(Label_info, 2, 1);
    g->addWidget(lblDescription, 3, 1);
    // Picture1 takes column 0 of rows 1-3, beside the version, info and description; Text4 and the
    // line span both columns.
    g->addWidget(picture1, 1, 0, 3, 1);
    g->addWidget(text4, 4, 0, 1, 2);
    g->addWidget(line1, 5, 0, 1, 2);
    g->addWidget(label2, 6, 0);
    g->addWidget(ok, 6, 1, Qt::AlignRight);
    connect(ok, &QPushButton::clicked, this, &FinestraInfo::cmdOK_Click);
    resize(520, 380);
    // Runs last, so every label it writes already exists.
    Form_Load();
}

void FinestraInfo::Form_Load()
{
    setWindowTitle(QStringLiteral("Informazioni su ") + kTitoloProgramma);
    Label_info->setText(ctx_.prg.versione.etichetta_versione_datata);
    lblTitle->setText(kTitoloProgramma);
}

void FinestraInfo::cmdOK_Click()
{
    // The window asks the registry to unload it by its own object name instead of closing itself.
    ctx_.finestre.scarica(objectName());
}

}  // namespace velk

namespace velk {

void FinestraInfo::togliTitolo()
{
    // Only the texts are cleared; the title comes back when Form_Load runs again.
    lblTitle->setText(QString());
    lblVersion->setText(QString());
    QPalette p = lblTitle->palette();
    // The title's filled area takes the window's Button colour in place of its own.
    p.setColor(QPalette::Window, palette().color(QPalette::Button));
    lblTitle->setPalette(p);
}

}  // namespace velk
