/*
 * Builds the first map window on ComandiMappa, handing it this window's parameters and the
 * program's Dx1 map state. Beneath the lists it adds the "Dim Part" radio group, the "Locator"
 * check box and the "part." and "stampa" buttons, connects them and runs Form_Load. The three
 * radio buttons set stato_.raggio_partecipanti_dx1 to 3, 4 or 5, and Form_Load sets it back to 4
 * after carica at each load. The overridden drawing commands pass the Locator box's state to the
 * shared base methods, and the print captures the whole window as one image.
 */
#include "maps/finestra_mappa_dx1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "platform/errors.h"
#include "platform/immagini.h"
#include "platform/stampa.h"
#include "programma/contesto.h"
#include "programma/costruzione.h"

namespace velk {

namespace {

// didascalieMappe and cartine pair by position, nine of each; bande holds the eight bands of this
// window.
ParametriFinestraMappa parametri()
{
    ParametriFinestraMappa p;
    p.finestra = MappaDx::Dx1;
    p.nome = FinestraMappaDx1::kNome;
    p.didascalia = QStringLiteral("R I V U R - VELK  mappe di Statistiche DX  -     contest ");
    p.didascalieMappe = {"Map 1", "Map 2", "map 3", "Map 4", "Map 5", "Map 6", "Map 7", "Map 8", "map 9"};
    p.cartine = {Cartina::EuropaPolitica,   Cartina::EuropaCampiRossi, Cartina::EuropaItalia,
                 Cartina::SvizzeraStradale, Cartina::EuropaCampi,      Cartina::SvizzeraRilievo,
                 Cartina::EuropaOvest,      Cartina::Svizzera,         Cartina::EuropaCentrale};
    p.cartinaIniziale = Cartina::EuropaDefault;
    p.bande = {"144", "432", "1296", "2320", "5760", "10 G", "24 G", "50M"};
    p.didascaliaEsegui = QStringLiteral("Show no reset");
    p.didascaliaListaPar = QStringLiteral("QSO");
    p.didascaliaListDX = QStringLiteral("solo dx");
    p.didascaliaPartecipanti = QStringLiteral("Solo Partecip.");
    p.sfondoListaPar = QColor(255, 255, 192);
    p.didascaliaFrame2 = QStringLiteral("Altri");
    // Taller than the second window's: the Swiss maps and the column headings lie lower.
    p.altezzaTela = 600;
    p.graficaAttiva = true;
    return p;
}

}  // namespace

FinestraMappaDx1::FinestraMappaDx1(Contesto& ctx) : ComandiMappa(ctx, parametri(), &ctx.prg.mappe.dx1)
{
    // Under the lists: the size of the participants' dots in a row, then the other commands.
    const QRect r = colonnaLibera();
    Frame_dim_part = crea<QGroupBox>(Frame_grafica, QStringLiteral("Frame_dim_part"), QStringLiteral("Dim Part"));
    // The group box is 36 pixels tall at the top of the free column. Its buttons sit 16 pixels
    // down, 40 wide, every 44 pixels (x = 4, 48, 92).
    Frame_dim_part->setGeometry(r.x(), r.y(), r.width(), 36);
    Option14 = crea<QRadioButton>(Frame_dim_part, QStringLiteral("Option14"), QStringLiteral("3"));
    Option10 = crea<QRadioButton>(Frame_dim_part, QStringLiteral("Option10"), QStringLiteral("4"));
    Option11 = crea<QRadioButton>(Frame_dim_part, QStringLiteral("Option11"), QStringLiteral("5"));
    int x = 4;
    for (QRadioButton* o : {Option14, Option10, Option11}) {
        o->setGeometry(x, 16, 40, 16);
        x += 44;
    }
    // The row below, 40 pixels down, splits the width in thirds and the last button takes the
    // remainder, so a width of 200 gives 66, 66 and 68.
    const int terzo = r.width() / 3;
    Locator_all = crea<QCheckBox>(Frame_grafica, QStringLiteral("Locator_all"), QStringLiteral("Locator"));
    Locator_all->setGeometry(r.x(), r.y() + 40, terzo, 18);
    scrivi_part = crea<QPushButton>(Frame_grafica, QStringLiteral("scrivi_part"), QStringLiteral("part."));
    scrivi_part->setGeometry(r.x() + terzo, r.y() + 40, terzo, 18);
    stampa_qso = crea<QPushButton>(Frame_grafica, QStringLiteral("stampa_qso"), QStringLiteral("stampa"));
    stampa_qso->setGeometry(r.x() + 2 * terzo, r.y() + 40, r.width() - 2 * terzo, 18);
    connect(Option14, &QRadioButton::clicked, this, &FinestraMappaDx1::Option14_Click);
    connect(Option10, &QRadioButton::clicked, this, &FinestraMappaDx1::Option10_Click);
    connect(Option11, &QRadioButton::clicked, this, &FinestraMappaDx1::Option11_Click);
    connect(scrivi_part, &QPushButton::clicked, this, &FinestraMappaDx1::scrivi_part_Click);
    connect(stampa_qso, &QPushButton::clicked, this, &FinestraMappaDx1::stampa_qso_Click);
    // Runs last, once the widgets exist and are connected.
    Form_Load();
}

void FinestraMappaDx1::Form_Load()
{
    carica();
    // Resets the dot radius to 4 at each load, whatever was chosen before.
    stato_.raggio_partecipanti_dx1 = 4;
}

void FinestraMappaDx1::leggi_opzioni_disegno_dx1()
{
    leggiOpzioniDisegno();
}

void FinestraMappaDx1::Option14_Click()
{
    stato_.raggio_partecipanti_dx1 = 3;
}

void FinestraMappaDx1::Option10_Click()
{
    stato_.raggio_partecipanti_dx1 = 4;
}

void FinestraMappaDx1::Option11_Click()
{
    stato_.raggio_partecipanti_dx1 = 5;
}

void FinestraMappaDx1::scrivi_part_Click()
{
    const ListeMese& l = ctx_.prg.liste;
    // Only the first numero_partecipanti lines are passed, with the band shown in frequenza. The
    // count returned is not used, and mostraEtichette puts the new texts on the widgets.
    etichette_.scriviPartecipanti(l.partecipanti.mid(0, l.numero_partecipanti), frequenza->currentText());
    mostraEtichette();
}

void FinestraMappaDx1::stampa_qso_Click()
{
    const QImage finestra = catturaFinestra(this);
    LavoroStampa lavoro(ctx_.prg.percorsi.cartella_programma, windowTitle());
    lavoro.impostaOrientamento(Orientamento::Orizzontale);
    QString errore;
    // A null capture skips printing and reports a message. Otherwise the image is printed on one
    // landscape page and any error comes from termina; an empty error string shows nothing.
    if (finestra.isNull()) {
        errore = QStringLiteral("La finestra non ha un'immagine da stampare.");
    } else {
        lavoro.stampaImmagineInPagina(finestra);
        errore = lavoro.termina().errore;
    }
    if (errore.isEmpty()) return;
    ctx_.ui.msgBox(QStringLiteral(" errore imprevisto numero: 482 nella linea : 0     Contatta il fornitore del software\r") +
                   errore);
}

void FinestraMappaDx1::esegui_Click()
{
    // The three drawing commands differ from the second window's only in passing Locator_all's
    // state.
    panoramicaBanda(Locator_all->isChecked());
}

void FinestraMappaDx1::Partecipanti_Click()
{
    partecipantiBanda();
}

void FinestraMappaDx1::Lista_partecipanti_Click()
{
    disegnaQsoStazione(Locator_all->isChecked());
}

void FinestraMappaDx1::soloDX_Click()
{
    disegnaMiglioreDxStazione(Locator_all->isChecked());
}

void FinestraMappaDx1::linea_etichetta_call()
{
    lineaEtichettaStazione();
}

}  // namespace velk
