// The band statistics, the DX display, the listings of what is on air and the QSO statistics
// of a category, on the statistics window.

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>

#include "contest/statistica_banda.h"
#include "programma/contesto.h"
#include "programma/costruzione.h"
#include "programma/etichetta_cliccabile.h"
#include "statistics/dx_banda.h"
#include "statistics/finestra_statistica.h"
#include "statistics/statistica_qso.h"

namespace velk {

namespace {

// Plain decimal text of a count, with no grouping or padding: 12345 gives "12345".
QString cifre(long long n)
{
    return QString::number(n);
}

}  // namespace

// Writes centred text into a cell that must already hold an item, because QTableWidget::item gives
// null for an empty cell and the item is used at once.
void FinestraStatistica::cella(QTableWidget* g, int riga, int colonna, const QString& testo)
{
    QTableWidgetItem* it = g->item(riga, colonna);
    it->setTextAlignment(Qt::AlignCenter);
    it->setText(testo);
}

// Fills column c of both grids with one band's counts. The Swiss grid takes areas 1 to 9 and their
// HB total in row 10. The foreign grid takes the foreign, HB and grand totals and the portables in
// rows 1 to 4, one country per row from row 6, and the others in row 55. Row 5 is blanked, which
// wipes the "QSO" mark that trova_Click may leave in column 8.
void FinestraStatistica::mostraColonnaGriglie(int c, const ConteggiPaesi& k)
{
    for (int a = 1; a <= 9; ++a) cella(Grid_svizzera, a, c, cifre(k.aree[a]));
    cella(Grid_svizzera, 10, c, cifre(k.totaleHb()));
    cella(Grid_estero, 1, c, cifre(k.totaleEsteri()));
    cella(Grid_estero, 2, c, cifre(k.totaleHb()));
    cella(Grid_estero, 3, c, QLatin1Char(' ') + cifre(k.totaleHb() + k.totaleEsteri()));
    cella(Grid_estero, 4, c, cifre(k.portatili));
    cella(Grid_estero, 5, c, QString());
    for (int i = 0; i < kNumeroPaesi; ++i) cella(Grid_estero, 6 + i, c, cifre(k.paesi[i]));
    cella(Grid_estero, 55, c, cifre(k.altri));
}

// Writes only the parts of each band whose step was done, so a partial result fills what was
// computed and leaves the other labels with their earlier text. Microwave totals appear only when
// their pass ran.
void FinestraStatistica::mostraStatistica(const EsitoStatistica& e)
{
    for (const FigureBanda& f : e.bande) {
        const RigaBanda& rb = righe[f.codice];
        if (f.qsoTotali) rb.qso->setText(cifre(*f.qsoTotali));
        if (f.passoLibreria) {
            // Text1 is shared by all bands, so it ends with the lines read by the last band that
            // passed the library step.
            Text1->setText(cifre(f.righeLette));
            rb.dx->setText(cifre(f.qrbDx));
            rb.qrb->setText(testoMigliaia(f.qrbTotale));
        }
        if (f.passoCall) {
            rb.onair->setText(cifre(f.callInAria));
            rb.paesi->setText(cifre(f.paesi));
            // The band's grid column comes from the band table, and the pointer is used unchecked,
            // so the code must be in that table.
            mostraColonnaGriglie(trovaBandaStatistica(f.codice)->colonnaGriglia, f.conteggi);
        }
        if (f.passoLocatori) {
            rb.loc->setText(cifre(f.locatori));
            rb.sqr->setText(cifre(f.squares));
            rb.field->setText(cifre(f.field));
        }
        if (f.passoClassi)
            for (int c = 0; c < kNumeroClassi; ++c)
                if (rb.classi[c]) rb.classi[c]->setText(didascaliaClasse(f.codice, c, f.classi[c]));
    }
    const FigureMicroonde& m = e.microonde;
    if (m.fatto) {
        Tot_qso_5hb->setText(cifre(m.qso));
        Tot_onair_5hb->setText(cifre(m.callInAria));
        Tot_qrb_5hb->setText(testoMigliaia(m.qrbTotale));
        loc_onair_5hb_tot->setText(cifre(m.locatori));
        sqr_onair_5hb_tot->setText(cifre(m.squares));
    }
    QStringList sfondo;
    // Each label gets nine trailing blanks and the labels are joined by one more: "2HB" and "3HB"
    // give "2HB", ten blanks, then "3HB" and nine blanks.
    for (const QString& s : e.etichette) sfondo << s + QString(9, QLatin1Char(' '));
    testo_sfondo->setText(sfondo.join(QLatin1Char(' ')));
}

void FinestraStatistica::calcola_qso_Click()
{
    Frame_svizzera->show();
    Frame_estero->show();
    Grafico_orario->hide();
    // The busy sign: a filled red circle.
    QPixmap segno(Picture2->size());
    segno.fill(colori::kBianco);
    {
        QPainter p(&segno);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(colori::kRosso);
        p.setBrush(colori::kRosso);
        p.drawEllipse(QPointF(10, 10), 7, 7);
    }
    Picture2->setPixmap(segno);

    const EsitoStatistica e = calcolaStatisticaMese(
        {prg_.percorsi.cartella_trofeo, prg_.mese.mese_contest, prg_.versione.versione_puntata});
    // Figures are shown before the completeness check, so an incomplete run still displays what it
    // counted, while buttons and the done mark stay as they were.
    mostraStatistica(e);
    if (!e.completa) {
        ctx_.ui.msgBox(e.messaggio);
        return;
    }
    for (QPushButton* b : {cattura_statistica, salva_statistica, mappa, trova}) {
        b->show();
        b->setEnabled(true);
    }
    // Print is only shown here; salva_statistica_Click enables it.
    stampa_statistica->show();
    for (QWidget* w : {static_cast<QWidget*>(banda_qso), static_cast<QWidget*>(vai_al_dx),
                       static_cast<QWidget*>(vai_al_dx2)})
        w->show();
    prg_.mese.statistica_fatta = 1;
}

// An empty DX label means there is nothing to look up, so the click does nothing. The label turns
// yellow during the look-up, and the result message is always shown.
void FinestraStatistica::dx_Click(const QString& codice)
{
    EtichettaCliccabile* l = righe[codice].dx;
    if (l->text().isEmpty()) return;
    impostaSfondo(l, colori::kGiallo);
    const EsitoDxBanda e = cercaDxBanda(prg_.percorsi.cartella_trofeo, prg_.mese.mese_contest, codice);
    ctx_.ui.msgBox(e.messaggio);
    // A failed look-up leaves the label yellow.
    if (e.errore == 0) impostaSfondo(l, colori::kBianco);
}

// Undoes the highlight that onair_Click puts on a band row, turning its field, squares, locator
// and caption back to white.
void FinestraStatistica::azzeraRiga(const QString& codice)
{
    const RigaBanda& rb = righe[codice];
    for (QWidget* w : {static_cast<QWidget*>(rb.field), static_cast<QWidget*>(rb.sqr), static_cast<QWidget*>(rb.loc),
                       static_cast<QWidget*>(rb.didascalia)})
        impostaSfondo(w, colori::kBianco);
}

// Lists what is on air for a band and type in the overlay list. An unknown pair does nothing, and
// a missing library closes the list and clears only this band's row.
void FinestraStatistica::onair_Click(const QString& codice, TipoOnAir tipo)
{
    const ElencoOnAir* elenco = trovaElencoOnAir(codice, tipo);
    if (!elenco) return;
    const EsitoOnAir e = elencaOnAir(prg_.percorsi.cartella_trofeo, *elenco);
    if (e.libreriaMancante) {
        Lista_sqr_fld_loc->hide();
        azzeraRiga(codice);
        return;
    }
    // Any other failure leaves the list and the colours as they were.
    if (!e.libreriaLetta) return;
    const RigaBanda& rb = righe[codice];
    azzeraRiga(codice);
    // Field and Squares pick their own labels; any other type picks the locator label.
    EtichettaCliccabile* cliccato = tipo == TipoOnAir::Field ? rb.field : tipo == TipoOnAir::Squares ? rb.sqr : rb.loc;
    impostaSfondo(cliccato, colori::kGiallo);
    impostaSfondo(rb.didascalia, colori::kRosso);
    Lista_sqr_fld_loc->show();
    Lista_sqr_fld_loc->raise();
    Lista_sqr_fld_loc->clear();
    Text1->setText(cifre(e.righe));
    Lista_sqr_fld_loc->addItems(e.voci);
}

void FinestraStatistica::etichettaBanda_Click(const QString& codice)
{
    Lista_sqr_fld_loc->hide();
    azzeraRiga(codice);
}

// Clicking the list closes it and resets the 4HB row only, whichever band opened it.
void FinestraStatistica::Lista_sqr_fld_loc_Click()
{
    Lista_sqr_fld_loc->hide();
    azzeraRiga(QStringLiteral("4HB"));
}

// Each part of the result applies only when its flag or optional is set, so the message, the four
// boxes, the grid colours and column 8 can change in any mix. The boxes are emptied before they
// are filled.
void FinestraStatistica::trova_Click()
{
    const QString cat = banda_qso->currentText();
    const EsitoStatisticaQso e = statisticaQsoCategoria(prg_.percorsi.cartella_trofeo, prg_.mese.mese_contest, cat);
    if (!e.messaggio.isEmpty()) ctx_.ui.msgBox(e.messaggio);
    if (e.svuotaCaselle)
        for (QLineEdit* c : {qso_svizzera, qso_estero, totale_qso, dopi}) c->clear();
    if (e.caselle) {
        qso_svizzera->setText(cifre(e.caselle->svizzera));
        qso_estero->setText(cifre(e.caselle->estero));
        totale_qso->setText(cifre(e.caselle->totale));
        dopi->setText(cifre(e.caselle->doppi));
    }
    if (e.coloriGriglia) {
        for (int c = 1; c <= 9; ++c) {
            Grid_estero->item(0, c)->setBackground(palette().button());
            for (int r = 6; r <= 55; ++r) Grid_estero->item(r, c)->setBackground(colori::kBianco);
        }
        // Unless e.tutti is set, column 8 is marked "QSO" in red. A band column above 0 also gets
        // a red header and yellow country rows.
        if (!e.tutti) {
            cella(Grid_estero, 5, 8, QStringLiteral("QSO"));
            Grid_estero->item(5, 8)->setBackground(colori::kRosso);
            if (e.colonnaBanda > 0) {
                Grid_estero->item(0, e.colonnaBanda)->setBackground(colori::kRosso);
                for (int r = 6; r <= 55; ++r) Grid_estero->item(r, e.colonnaBanda)->setBackground(colori::kGiallo);
            }
        }
    }
    // Column 8 takes the category's per-country counts over what mostraColonnaGriglie wrote there,
    // and row 55 takes their sum: counts 3, 0 and 5 give 8.
    if (e.paesi) {
        long long somma = 0;
        for (int i = 0; i < kNumeroPaesi; ++i) {
            cella(Grid_estero, 6 + i, 8, cifre((*e.paesi)[i]));
            somma += (*e.paesi)[i];
        }
        cella(Grid_estero, 55, 8, cifre(somma));
    }
}

}  // namespace velk
