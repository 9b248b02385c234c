/*
 * Builds a read-only view of the eight options. Each row is a coloured square, a check box the
 * mouse cannot change, and a label: the first four rows sit under the current configuration and
 * the last four under the unique-call display. The constructor shows fixed starting states, which
 * applicaOpzioni later replaces with the values read into the program variables. Each row is
 * addressed by a 1-based index through imposta and colora, which keep its text, box and colour
 * together. OK writes a missing options file with the defaults, sets two option flags and returns
 * to the menu; the title bar's close takes the same path.
 */
#include "shell/finestra_config.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/files.h"
#include "platform/nomi.h"
#include "programma/contesto.h"
#include "programma/opzioni.h"

namespace velk {

namespace {
// Green marks an option that is on and red one that is off; coloreForma reads these colours back
// from the square.
const QColor kVerde(0, 255, 0);
const QColor kRosso(255, 0, 0);
}  // namespace

FinestraConfig::FinestraConfig(Contesto& ctx) : ctx_(ctx)
{
    nomina(this, QStringLiteral("VELK_00_Config"));
    setWindowTitle(QStringLiteral("R I V U R  VELK - Configurazione"));
    auto* layout = new QVBoxLayout(this);

    // The starting state of each row: its object name, its text and whether it is shown as on.
    struct Riga {
        const char* etichetta;
        const char* testo;
        bool attivo;
    };
    const Riga righe[8] = {
        {"Label_orario", "Controllo orario sui qso ( 10 minuti tolleranza), DISATTIVATO", false},
        {"Label_notlog", "Controllo NOT IN LOG, ATTIVATO", true},
        {"Label_messaggi", "Visualizzazione messaggi, DISATTIVATO", false},
        {"Label_forz_err", "Assegnazione forzata di errore a un qso non evidenziato dal programma, DISATTIVATO", false},
        {"Label1", "NON visualizzare i call unici contenuti nel data base dello qem. ATTIVATO", true},
        {"Label2", "NON visualizzare i call unici che hanno inviato il log. ATTIVATO", true},
        {"Label3", "NON Visualizzare i call con più di 2 presenze. ATTIVATO", true},
        {"Label4", "NON Visualizzare i call con più di 3 presenze. DISATTIVATO", false},
    };
    auto* configurazione = new QGroupBox(QStringLiteral("Configurazione attuale"), this);
    nomina(configurazione, QStringLiteral("configurazione"));
    auto* frame1 = new QGroupBox(QStringLiteral("--------------------- VISUALIZZAZIONE CALL UNICI ---------------------"),
                                 this);
    nomina(frame1, QStringLiteral("Frame1"));
    auto* g1 = new QGridLayout(configurazione);
    auto* g2 = new QGridLayout(frame1);
    // Rows 0-3 go into the configuration group and rows 4-7 into Frame1, each at grid row i % 4,
    // so both groups use rows 0 to 3; imposta gets i + 1 because its index is 1-based.
    for (int i = 0; i < 8; ++i) {
        QWidget* box = i < 4 ? static_cast<QWidget*>(configurazione) : frame1;
        QGridLayout* g = i < 4 ? g1 : g2;
        forma_[i] = new QFrame(box);
        nomina(forma_[i], QStringLiteral("Shape%1").arg(i + 1));
        forma_[i]->setFixedSize(16, 16);
        // Without an automatically filled background the frame would not paint the palette's
        // Window colour that colora sets.
        forma_[i]->setAutoFillBackground(true);
        check_[i] = new QCheckBox(box);
        nomina(check_[i], QStringLiteral("Check%1").arg(i + 1));
        // The boxes only show the state; the options change in the cross-check window.
        check_[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
        check_[i]->setFocusPolicy(Qt::NoFocus);
        etichetta_[i] = new QLabel(box);
        nomina(etichetta_[i], QLatin1String(righe[i].etichetta));
        g->addWidget(forma_[i], i % 4, 0);
        g->addWidget(check_[i], i % 4, 1);
        g->addWidget(etichetta_[i], i % 4, 2);
        imposta(i + 1, righe[i].attivo, QString::fromUtf8(righe[i].testo));
    }
    layout->addWidget(configurazione);
    layout->addWidget(frame1);
    auto* label5 = new QLabel(QStringLiteral("Attenzione , attualmente il programma è configurato in questo modo."), this);
    nomina(label5, QStringLiteral("Label5"));
    layout->addWidget(label5);
    auto* label6 = new QLabel(QStringLiteral("Le opzioni si attivano e disattivano dalla finestra di controllo e verifica "
                                             "dei log, nei menu 'option' e 'UNICI'."),
                              this);
    nomina(label6, QStringLiteral("Label6"));
    label6->setWordWrap(true);
    layout->addWidget(label6);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    nomina(ok, QStringLiteral("Command2"));
    layout->addWidget(ok);
    connect(ok, &QPushButton::clicked, this, &FinestraConfig::Command2_Click);
    resize(620, 360);
}

void FinestraConfig::colora(int i, bool attivo)
{
    // i runs from 1 to 8 and maps to array slot i - 1; the colour lives in the frame's palette, so
    // it stays until the next call.
    QPalette p = forma_[i - 1]->palette();
    p.setColor(QPalette::Window, attivo ? kVerde : kRosso);
    forma_[i - 1]->setPalette(p);
}

void FinestraConfig::imposta(int i, bool attivo, const QString& testo)
{
    // Text, box and colour are set together, so a row does not show a label that disagrees with
    // its square.
    etichetta_[i - 1]->setText(testo);
    check_[i - 1]->setChecked(attivo);
    colora(i, attivo);
}

QColor FinestraConfig::coloreForma(int i) const
{
    return forma_[i - 1]->palette().color(QPalette::Window);
}

void FinestraConfig::applicaOpzioni()
{
    const VariabiliPrg& p = ctx_.prg;
    // v is indexed from 0 to 7 below, so valoriOpzioni must return at least eight values; v[i]
    // belongs to row i + 1.
    const QStringList v = valoriOpzioni(p);
    const char* const si[6] = {
        "Controllo orario sui qso ( 10 minuti tolleranza), ATTIVO",
        "controllo NOT IN LOG, ATTIVATO",
        "Visualizzazione messaggi, ATTIVATO",
        "Assegnazione forzata di errore a un qso non evidenziato dal programma, ATTIVATO",
        "NON visualizzare i call unici contenuti nel data base dello velk. ATTIVO ",
        " NON visualizzare i call unici che hanno inviato il log. ATTIVO",
    };
    const char* const no[6] = {
        "Controllo orario sui qso ( 10 minuti tolleranza), DISATTIVO",
        "controllo NOT IN LOG, DISATTIVATO",
        "Visualizzazione messaggi, DISATTIVATO",
        "Assegnazione forzata di errore a un qso non evidenziato dal programma, DISATTIVATO",
        "NON visualizzare i call unici contenuti nel data base dello velk. DISATTIVO ",
        " NON visualizzare i call unici che hanno inviato il log. DISATTIVO",
    };
    // The first six rows take their label from si or no at the same index. For example, v[1] on
    // gives row 2 the text "controllo NOT IN LOG, ATTIVATO", a ticked box and a green square.
    for (int i = 0; i < 6; ++i) {
        const bool attivo = opzioneAttiva(v[i]);
        imposta(i + 1, attivo, QString::fromUtf8(attivo ? si[i] : no[i]));
    }
    // Options 7 and 8 are alternatives: the one that is on shows the other as off.
    if (opzioneAttiva(v[6])) {
        etichetta_[6]->setText(QStringLiteral(" NON Visualizzare i call con più di 2 presenze. ATTIVO"));
        check_[6]->setChecked(true);
        check_[7]->setChecked(false);
        colora(7, true);
        colora(8, false);
    }
    // When both values are on, this block runs last and leaves row 8 on and row 7 off. When
    // neither is on, rows 7 and 8 keep the state that the constructor or an earlier call gave
    // them.
    if (opzioneAttiva(v[7])) {
        etichetta_[7]->setText(QStringLiteral(" NON Visualizzare i call con più di 3 presenze. ATTIVO"));
        check_[6]->setChecked(false);
        check_[7]->setChecked(true);
        colora(7, false);
        colora(8, true);
    }
}

void FinestraConfig::Command2_Click()
{
    VariabiliPrg& p = ctx_.prg;
    const QString file = percorsoOpzioni(p.percorsi.cartella_programma);
    // Only a missing file is written; an existing one is left as it is.
    if (!esisteFile(file)) {
        // A file that cannot be written is reported; the main window is given back all
        // the same, so that the program stays usable.
        const int e = scriviOpzioniPredefinite(p.percorsi.cartella_programma);
        // The in-memory flags take the defaults only when the file was written, so memory and file
        // agree.
        if (e == err::nessuno)
            impostaFlagPredefiniti(p);
        else
            ctx_.ui.msgBox(QStringLiteral(" Non è stato possibile scrivere il file delle opzioni ") + kNomeFileOpzioni +
                           QStringLiteral(" (errore ") + QString::number(e) + QStringLiteral(")"));
    }
    // These two flags are set on every OK, whether or not the file had to be written.
    p.opzioni.non_errore_attivo = 1;
    hide();
    ctx_.tornaAlMenu();
    p.opzioni.opz5_nascondi_errori_altrui = 1;
}

void FinestraConfig::closeEvent(QCloseEvent* e)
{
    // The close itself is ignored every time. A hidden window does not run OK again, so a close
    // arriving after OK has no effect.
    e->ignore();
    if (isVisible()) Command2_Click();
}

}  // namespace velk
