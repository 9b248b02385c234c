// The hourly QSO graph of the statistics window, and the capture, saving and printing of the
// picture of its canvas.

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include "platform/errors.h"
#include "platform/immagini.h"
#include "platform/stampa.h"
#include "programma/contesto.h"
#include "programma/costruzione.h"
#include "statistics/finestra_statistica.h"
#include "statistics/grafico_orario.h"
#include "maps/tela_mappa.h"

namespace velk {

// Brings the graph panel to the front and asks for a month, which is upper-cased. "*" leaves with
// the panel open, and a cancel or empty answer takes the current month. The month only goes into
// Label29's caption.
void FinestraStatistica::Grafici_Click()
{
    Grafico_orario->show();
    Grafico_orario->raise();
    const std::optional<QString> r = ctx_.ui.inputBox(
        QStringLiteral(" Scrivi il mese   (*) per uscire    (nulla) = mese corrente"), QStringLiteral("MESE VELK"));
    QString mese = r.value_or(QString()).toUpper();
    if (mese == QLatin1String("*")) return;
    if (mese.isEmpty()) mese = prg_.mese.mese_contest;
    Label29->setText(QStringLiteral("Mese : ") + mese);
}

// Resets the bars to 0 of 100, empties every box and hides the grids before reading the band, so a
// run with no band option checked leaves a blank graph. The band is the first checked option in
// the order shown.
void FinestraStatistica::elabora_Click()
{
    for (QProgressBar* b : barre) {
        b->setMaximum(100);
        b->setValue(0);
    }
    for (QLineEdit* c : conteggi) c->clear();
    for (QLineEdit* m : medie) m->clear();
    tot->clear();
    parte_cipanti->clear();
    Label_freq->clear();
    freccia->show();
    Frame_svizzera->hide();
    Frame_estero->hide();
    impostaSfondo(Frame_testo, colori::kBianco);

    std::optional<BandaGrafico> banda;
    if (Option144->isChecked()) banda = BandaGrafico::b144;
    else if (Option432->isChecked()) banda = BandaGrafico::b432;
    else if (Option1k3->isChecked()) banda = BandaGrafico::b1296;
    else if (Option23H->isChecked()) banda = BandaGrafico::b2320EUp;
    else if (Option50m->isChecked()) banda = BandaGrafico::b50;
    if (!banda) return;

    const EsitoGrafico g = contaGraficoOrario(prg_.percorsi.cartella_trofeo, *banda);
    if (g.errore != 0) {
        ctx_.ui.msgBox(conFileFallito(messaggioErroreImprevisto(g.errore, g.passo,
                                                                QStringLiteral(" (grafico orario) Contatta il fornitore del software"),
                                                                QString()),
                                      g.file, g.errore));
        return;
    }
    // Entrants appear as soon as their file was read, even when a message then stops the run.
    if (g.partecipantiLetti) parte_cipanti->setText(QString::number(g.partecipanti));
    if (!g.messaggio.isEmpty()) {
        ctx_.ui.msgBox(g.messaggio);
        return;
    }
    // The counts are shown once, at the end of the count.
    Label31->setText(QString::number(g.scala));
    tot->setText(QString::number(g.totale));
    for (int r = 0; r < 5; ++r) {
        // QProgressBar takes int, so the long long scale and counts are capped at INT_MAX.
        barre[r]->setMaximum(int(std::min<long long>(g.scala, INT_MAX)));
        barre[r]->setValue(int(std::min<long long>(g.fasce[r], INT_MAX)));
        // The last row's box counts the QSOs after 2200 too; its bar and average do not.
        conteggi[r]->setText(QString::number(r == 4 ? g.fasce[4] + g.fasce[5] : g.fasce[r]));
        // Each average divides the row's own counter by the entrants: 45 QSOs over 4 entrants give
        // 11.25.
        medie[r]->setText(mediaGrafico(g.fasce[r], g.partecipanti));
    }
    Label_freq->setText(g.etichettaBanda);
}

void FinestraStatistica::Chiudi_Click()
{
    Grafico_orario->hide();
    Frame_svizzera->show();
    Frame_estero->show();
    // The colour of scroll bars: a solid colour, the map pane stays hidden behind the text view.
    impostaSfondo(Frame_testo, coloreDiSistema(ColoreSistema::BarreScorrimento));
}

// ---- capture, save, print -----------------------------------------------------------------

void FinestraStatistica::cattura_statistica_Click()
{
    // Auto-size is turned on before the whole window is captured; cattura_statistica2_Click takes
    // the client area only and leaves auto-size as it is.
    Picture1->impostaAutoSize(true);
    Picture1->impostaImmagine(catturaFinestra(this));
}

void FinestraStatistica::cattura_statistica2_Click()
{
    Picture1->impostaImmagine(catturaAreaClient(this));
}

// Asks for a bitmap name in the trophy folder, and a cancel or empty name saves nothing. An empty
// Picture1 is passed on as a null image, otherwise the image as shown, and any error text from
// salvaBitmap is shown.
void FinestraStatistica::salvaImmagine()
{
    const QString cartella = prg_.percorsi.cartella_trofeo;
    const std::optional<QString> nome = ctx_.ui.saveFileName(cartella, cartella, QStringLiteral("Bitmap|*.bmp"));
    if (!nome || nome->isEmpty()) return;
    const QImage immagine = Picture1->immagine().isNull() ? QImage() : Picture1->comeMostrata();
    const QString errore = salvaBitmap(immagine, nomeFileBitmap(*nome));
    if (!errore.isEmpty()) ctx_.ui.msgBox(errore);
}

void FinestraStatistica::salva_statistica_Click()
{
    salvaImmagine();
    // Print is enabled after every save attempt, a cancelled one included.
    stampa_statistica->setEnabled(true);
}

void FinestraStatistica::Salva_statistica2_Click()
{
    salvaImmagine();
}

// Prints Picture1's image after a yes; a No answer stops, and any other answer goes on to print.
void FinestraStatistica::stampaImmagine()
{
    if (ctx_.ui.msgBox(QStringLiteral("Vuoi stampare l'immagine catturata?"), Buttons::YesNo, windowTitle(),
                       Icon::Question) == Answer::No)
        return;
    // The velk:: qualifier reaches the free function; unqualified, the name would find this
    // member.
    const EsitoStampa e = velk::stampaImmagine(prg_.percorsi.cartella_programma, Picture1->immagine(), windowTitle());
    if (!e.riuscita()) ctx_.ui.msgBox(e.errore);
}

void FinestraStatistica::stampa_statistica_Click()
{
    stampaImmagine();
}

void FinestraStatistica::Stampa_form_statistica2_Click()
{
    stampaImmagine();
}

}  // namespace velk
