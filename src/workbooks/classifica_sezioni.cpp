#include "workbooks/classifica_sezioni.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cmath>

#include "contest/nomi_file.h"
#include "contest/righe_sezioni.h"
#include "contest/vb.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/spreadsheet/spreadsheet.h"
#include "workbooks/fallimenti_cartella.h"
#include "workbooks/layout_foglio.h"
#include "workbooks/layout_sezioni.h"

namespace velk {

using namespace xl;

namespace {

const QChar CR = QLatin1Char('\r');
const QString kContestNonCaricato = QStringLiteral("scegli nome contest");
const QString kChiusura = QStringLiteral("----------");
// A page of "Dettagli" is closed after the first block whose total row comes past this
// many rows since the top of the sheet or the last break.
constexpr int kRighePagina = 50;
// The title rows repeated at the head of a page of details.
constexpr int kRigheTitoloDettagli = 4;

QString fileMancante(const QString& nome)
{
    return QStringLiteral(" Un file generato dal programma è assente.") + CR +
           QStringLiteral(" il file potrebbe essere stato cancellato oppure ") + CR +
           QStringLiteral(" non hai eseguito il calcolo delle sezioni. ") + CR +
           QStringLiteral(" da menu [controllo] ---> [classifica Sezioni] ") + CR + QString(47, QLatin1Char(' ')) + CR +
           QStringLiteral(" il file si chiama [") + nome + QStringLiteral("]") + CR + QString(53, QLatin1Char(' ')) + CR +
           QStringLiteral(" I M P O S S I B I L E      P R O S E G U I R E");
}

class Esportazione {
public:
    Esportazione(const VariabiliPrg& prg, Dialogs& ui, const OpzioniClassificaSezioni& opz, AvanzamentoSezioni& av)
        : prg_(prg), ui_(ui), opz_(opz), av_(av), sezioni_(cartellaSezioniDuno(prg.percorsi.cartella_trofeo)),
          mese_(prg.mese.mese_contest)
    {
    }

    EsitoClassificaSezioni esegui();

private:
    void passo(int n) { passo_ = n; }
    Worksheet foglio(const QString& nome) const { return cartella_.sheets().item(nome); }
    void attiva(const QString& nome);
    void impostaPagina();

    bool leggiFile(const QString& nome, int passoTest, QStringList& righe);
    void avvio();
    void mensile();
    void dettagli();
    void paginaDettagli();
    void combinato();
    void copia_dettagli_in_sezioni_duno();
    void salvataggio();

    void chiudiFoglioCalcolo();
    // `erroreFile`: the file error number of a save or an export that could not write `file`.
    void fallimento(int numero, const QString& file, int erroreFile = 0);

    const VariabiliPrg& prg_;
    Dialogs& ui_;
    const OpzioniClassificaSezioni& opz_;
    AvanzamentoSezioni& av_;
    const QString sezioni_, mese_;

    EsitoClassificaSezioni esito_;
    QStringList righeMensile_, righeDettaglio_;
    Application app_;
    Workbook cartella_;
    Worksheet foglio_;
    int passo_ = 0;
    QElapsedTimer orologio_;  // a run across midnight still counts its seconds
    QString nomeFoglio_[4];
};

EsitoClassificaSezioni Esportazione::esegui()
{
    // Both files are read whole before anything else: nothing can vanish half-way.
    passo(11000);
    if (!leggiFile(kFileSezioniMensile, 11000, righeMensile_)) return esito_;
    passo(11040);
    if (!leggiFile(kFileSezioniDettaglio, 11040, righeDettaglio_)) return esito_;
    av_.mostraStato(true);
    passo(13);
    if (prg_.versione.numero_versione_excel < 14) {
        esito_.pdfNonPossibile = true;
        ui_.msgBox(QStringLiteral(" Spiacente ma è necessario versione excel dal 2010 in poi,") + CR +
                   QStringLiteral(" per esportare la classiifca in excel"));
        av_.nascondiEsportazione();
        return esito_;
    }
    passo(11);
    av_.nascondiEsportazione();
    orologio_.start();
    av_.barra(1);
    if (prg_.mese.titolo_contest == kContestNonCaricato) {
        ui_.msgBox(QStringLiteral(" Devi caricare o offettuare i controlli di un contest,") + CR +
                   QStringLiteral(" prima di eseguire questa procedura"));
        return esito_;
    }
    try {
        avvio();
        mensile();
        dettagli();
        paginaDettagli();
        combinato();
        salvataggio();
    } catch (const SpreadsheetError& e) {
        fallimento(e.number(), e.file(), e.fileError());
    } catch (const ErroreFile& e) {
        fallimento(e.numero, e.percorso);
    }
    return esito_;
}

bool Esportazione::leggiFile(const QString& nome, int passoTest, QStringList& righe)
{
    const QString percorso = unisci(sezioni_, nome);
    const int e = leggiRighe(percorso, righe);
    if (e == err::nessuno) return true;
    if (e == err::file_non_trovato) {
        ui_.msgBox(fileMancante(nome), Buttons::Ok, {}, Icon::Critical);
        return false;
    }
    passo(passoTest);
    fallimento(e, percorso);
    return false;
}

void Esportazione::attiva(const QString& nome)
{
    foglio_ = foglio(nome);
    foglio_.select();
    app_.activeWindow().setDisplayGridlines(false);
}

void Esportazione::impostaPagina()
{
    if (opz_.stampanteDisponibile)
        imposta_pagina_sezioni(app_, prg_.mese.anno_contest, prg_.versione.versione_puntata, prg_.mese.mese_inglese);
}

void Esportazione::avvio()
{
    av_.stato(QStringLiteral(" inizio conversione ...... "));
    // The spreadsheet lives in this program: the export works in a new one of its own.
    app_ = Application::create();
    passo(25);
    cartella_ = app_.workbooks().add();
    passo(26);
    app_.setStandardFontSize(8);
    app_.setSheetsInNewWorkbook(3);
    passo(28);
    app_.setStandardFont(QStringLiteral("Arial"));
    app_.activeWindow().setDisplayGridlines(false);
    for (int k = 1; k <= 3; ++k) {
        passo(29 + k);
        const QString nome = cartella_.sheets().item(k).name();
        if (nome == QStringLiteral("Sheet") + QString::number(k)) nomeFoglio_[k] = nome;
    }
    passo(35);
    for (int k = 1; k <= 3; ++k) {
        const QString nome = cartella_.sheets().item(k).name();
        if (nome == QStringLiteral("Foglio") + QString::number(k)) nomeFoglio_[k] = nome;
    }
    passo(50);
    foglio_ = foglio(nomeFoglio_[1]);
    passo(60);
    foglio(nomeFoglio_[2]).setName(QStringLiteral("Mensile"));
    passo(62);
    foglio(nomeFoglio_[3]).setName(QStringLiteral("Dettagli"));
    foglio(nomeFoglio_[1]).setName(QStringLiteral("Sezioni DUNO"));

    attiva(QStringLiteral("Sezioni DUNO"));
    formatta_colonne_sezioni(app_, foglio_);
    impostaPagina();
    av_.barra(2);
}

void Esportazione::mensile()
{
    passo(95);
    av_.stato(QStringLiteral(" Creazione dati generali in corso....."));
    attiva(QStringLiteral("Mensile"));
    passo(97);
    formatta_colonne_sezioni(app_, foglio_);
    formatta_righe_titolo_mensile(app_, foglio_);
    Range r2 = app_.rows(QStringLiteral("2:2"));
    r2.setRowHeight(25);
    r2.font().setSize(12);
    r2.font().setItalic(false);
    r2.setVerticalAlignment(xlBottom);
    foglio_.range(QStringLiteral("A2")).setValue(QStringLiteral("Monthly Results of  ") + prg_.mese.mese_inglese +
                                                 QStringLiteral(" - DUNO sections - Sorted by score"));
    app_.range(QStringLiteral("A3:O3")).setRowHeight(10);

    // Lines 1 to 4 are the heading; the dashed line closing the file is left out.
    passo(110);
    int ultimaRiga = int(righeMensile_.size());
    if (ultimaRiga > 4 && righeMensile_.last().contains(kChiusura)) --ultimaRiga;
    passo(115);
    av_.barra(3);
    app_.range(QStringLiteral("A1:O1")).select();
    titolo_foglio_mensile(app_, foglio_, ultimaRiga);

    passo(145);
    for (int i = 5; i <= ultimaRiga; ++i) {
        const QString& riga = righeMensile_[i - 1];
        QVariantList celle{double(i - 4)};
        if (!(i > 5 && riga.contains(kChiusura)))
            for (const QString& campo : campiRigaSezioniMensile(riga)) celle << campo;
        foglio_.range(QStringLiteral("G%1:O%1").arg(i)).setMergeCells(true);
        const QString partecipanti = QStringLiteral("F%1").arg(i);
        for (int j = 1; j <= 7; ++j) {
            if (j <= celle.size()) foglio_.cells(i, j).setValue(celle[j - 1]);
            // A section of many participants gets a taller row with its calls wrapped.
            const double numero = foglio_.range(partecipanti).value().toDouble();
            if (numero > 10) {
                app_.range(QStringLiteral("G%1:O%1").arg(i)).select();
                Range s = app_.selection();
                s.setHorizontalAlignment(xlGeneral);
                s.setVerticalAlignment(xlCenter);
                s.setWrapText(true);
                s.setOrientation(0);
                s.setAddIndent(false);
                s.setIndentLevel(0);
                s.setShrinkToFit(true);
                s.setReadingOrder(xlContext);
                s.setMergeCells(true);
                s.setRowHeight(25);
            }
            if (numero > 20) app_.selection().setRowHeight(36);
        }
        // Every participant prints: a row too short for the lines of its calls grows to hold
        // them, and calls that do not fit one line wrap onto more.
        Range partecipantiRiga = foglio_.range(QStringLiteral("G%1").arg(i));
        const bool aCapo = partecipantiRiga.wrapText();
        if (!aCapo) partecipantiRiga.setWrapText(true);
        const double serve = partecipantiRiga.textHeight();
        if (serve > partecipantiRiga.rowHeight() + 0.01) {
            if (!aCapo) partecipantiRiga.setVerticalAlignment(xlCenter);
            foglio_.rows(QStringLiteral("%1:%1").arg(i)).setRowHeight(std::ceil(serve * 4) / 4);
        } else if (!aCapo) {
            partecipantiRiga.setWrapText(false);
        }
    }

    // A section's name, or its club's call, longer than its column prints whole, smaller.
    if (ultimaRiga >= 5) {
        foglio_.range(QStringLiteral("B5:B%1").arg(ultimaRiga)).setShrinkToFit(true);
        foglio_.range(QStringLiteral("D5:D%1").arg(ultimaRiga)).setShrinkToFit(true);
    }

    passo(150);
    intestazioni_colonne_mensile(foglio_);
    impostaPagina();
    foglio_.select();
    copia_mensile_in_sezioni_duno(app_, foglio(QStringLiteral("Sezioni DUNO")));
    foglio(QStringLiteral("Mensile")).select();
    app_.range(QStringLiteral("A1")).select();
    av_.stato(QStringLiteral(" Creazione dati generali fatto....."));
    av_.barra(4);
    av_.barra(10);
}

void Esportazione::dettagli()
{
    passo(195);
    av_.stato(QStringLiteral(" Foglio dettaglio in corso ....."));
    attiva(QStringLiteral("Dettagli"));
    passo(200);
    formatta_colonne_dettagli(app_, foglio_);
    passo(210);
    titolo_foglio_dettagli(app_, foglio_);
    av_.barra(11);

    passo(230);
    foglio_.range(QStringLiteral("A2")).setValue(QStringLiteral(" "));
    foglio_.range(QStringLiteral("A3")).setValue(QStringLiteral(" Rank sections in detail ") + prg_.mese.mese_inglese);
    app_.rows(QStringLiteral("4:4")).setRowHeight(6);
    formatta_righe_titolo_dettagli(foglio_);

    // A block opens with its title line (the file's first line and the line after each
    // total), has its headings line and closes with its total line.
    passo(245);
    bool inizioBlocco = true;
    for (qsizetype i = 1; i <= righeDettaglio_.size(); ++i) {
        const int r = int(i) + 4;
        const QStringList campi = campiRigaDettaglio(righeDettaglio_[i - 1]);
        // A band's calls fill their field up to its last column, which in a proportional type
        // is wider than the cell: its calls and points shrink rather than be cut at the edge.
        const QString& testoRiga = righeDettaglio_[i - 1];
        if (!inizioBlocco && !testoRiga.contains(QLatin1String("Partecipanti")) &&
            !testoRiga.contains(QLatin1String("Totale")))
            foglio_.range(QStringLiteral("D%1:E%1").arg(r)).setShrinkToFit(true);
        for (int j = 1; j <= 6; ++j) {
            passo(245);
            foglio_.cells(r, j).setValue(campi[j - 1]);
            if (inizioBlocco && j == 4) {
                const QString a = QStringLiteral("A%1").arg(r), d = QStringLiteral("D%1").arg(r);
                for (const QString& c : {d, a}) foglio_.range(c).font().setSize(14);
                app_.rows(QStringLiteral("%1:%1").arg(r)).setRowHeight(28);
                for (const QString& c : {d, a}) foglio_.range(c).font().setColor(-65536);
                passo(246);
                foglio_.range(QStringLiteral("B%1:C%1").arg(r)).setValue(QString());
                app_.range(QStringLiteral("A%1:C%1").arg(r)).select();
                passo(247);
                app_.selection().merge();
                passo(249);
                foglio_.range(a).setHorizontalAlignment(xlLeft);
                foglio_.range(a).setValue(Right(campi[3], 6));
                foglio_.range(d).setValue(Left(campi[3], 20));
                inizioBlocco = false;
            }
            const QString valore = foglio_.cells(r, j).value().toString();
            if (valore.contains(QLatin1String("Partecipanti"))) riquadra_blocco_dettagli(app_, r);
            if (valore.contains(QLatin1String("Totale"))) {
                foglio_.cells(r, j).setHorizontalAlignment(xlRight);
                sottolinea_blocco_dettagli(app_, r);
                inizioBlocco = true;
            }
        }
    }
    passo(248);
    impostaPagina();
    // The first block's headings open every page that goes on with a block, also where an
    // office suite prints the sheet.
    if (opz_.stampanteDisponibile)
        for (int r = 5; r <= foglio_.lastUsedRow(); ++r)
            if (foglio_.cells(r, 4).value().toString().contains(QLatin1String("Partecipanti"))) {
                foglio_.pageSetup().setPrintTitleRows(QStringLiteral("$%1:$%1").arg(r));
                break;
            }
}

void Esportazione::paginaDettagli()
{
    // A page break after the total row of the block that ends a page of more than 50
    // rows, the title rows repeated on the new page. The scan runs to the sheet's real last
    // row, which grows by four rows with every break.
    foglio_ = foglio(QStringLiteral("Dettagli"));
    foglio_.select();
    int ultima = app_.activeSheet().lastRow(1);
    int righePagina = 0;
    bool salto = false;
    int rigaSalto = 0;
    for (int h = 1; h <= ultima; ++h) {
        passo(248);
        ++righePagina;
        if (foglio_.range(QStringLiteral("E%1").arg(h)).value().toString().contains(QLatin1String("Totale"))) {
            if (righePagina < kRighePagina + 2) salto = false;
            if (righePagina > kRighePagina) {
                salto = true;
                rigaSalto = h + 1;
            }
        }
        if (righePagina > kRighePagina && salto) {
            passo(250);
            const QString blocco = QStringLiteral("%1:%2").arg(rigaSalto).arg(rigaSalto + kRigheTitoloDettagli - 1);
            app_.rows(blocco).select();
            app_.selection().insert(xlShiftDown, xlFormatFromLeftOrAbove);
            app_.rows(QStringLiteral("1:3")).copy();
            passo(252);
            app_.rows(blocco).select();
            foglio_.paste();
            passo(255);
            app_.rows(QStringLiteral("%1:%1").arg(rigaSalto)).select();
            app_.setCutCopyMode(false);
            app_.activeWindow().selectedSheets().hPageBreaks().add(app_.activeCell());
            ultima += kRigheTitoloDettagli;
            salto = false;
            righePagina = 0;
            rigaSalto = 0;
        }
    }
}

void Esportazione::combinato()
{
    passo(255);
    // The details move to columns P-U, below the monthly block of "Sezioni DUNO".
    attiva(QStringLiteral("Dettagli"));
    app_.columns(QStringLiteral("A:O")).select();
    app_.range(QStringLiteral("A4")).activate();
    app_.selection().insert(xlShiftToRight, xlFormatFromLeftOrAbove);
    copia_dettagli_in_sezioni_duno();

    passo(255);
    foglio_ = foglio(QStringLiteral("Sezioni DUNO"));
    foglio_.select();
    const int inizioDettagli = app_.activeSheet().lastRow(1) + 3;
    const int ultimaDettagli = app_.activeSheet().lastRow(21);
    // The rows an office suite repeats at the top of the pages are the monthly table's
    // headings (row 4, A:O); beside them, in the columns of the details, stand the details'
    // own, so that their pages open with them too.
    if (opz_.stampanteDisponibile)
        for (int r = inizioDettagli; r <= ultimaDettagli; ++r)
            if (foglio_.cells(r, 19).value().toString().contains(QLatin1String("Partecipanti"))) {
                foglio_.range(QStringLiteral("P%1:U%1").arg(r)).copy(foglio_.range(QStringLiteral("P4")));
                break;
            }
    // The details' pages came with their rows, each opening with the title rows repeated:
    // where such a page starts right above "Q.E.M.", the section opens that page already,
    // and a break of its own would leave the titles alone on a page.
    const std::vector<int> pagine = foglio_.hPageBreaks().rows();
    const auto apreLaPagina = [&](int riga) {
        return std::any_of(pagine.begin(), pagine.end(),
                           [&](int p) { return p >= riga - kRigheTitoloDettagli && p <= riga; });
    };
    for (int i = inizioDettagli; i <= ultimaDettagli; ++i) {
        if (!foglio_.cells(i, 16).value().toString().contains(QLatin1String("Q.E.M."))) continue;
        if (apreLaPagina(i)) continue;
        app_.rows(QStringLiteral("%1:%1").arg(i)).select();
        app_.activeWindow().selectedSheets().hPageBreaks().add(app_.activeCell());
    }
    foglio(QStringLiteral("Dettagli")).select();
    app_.range(QStringLiteral("S1")).select();
    av_.stato(QStringLiteral(" Fogli dettaglio fatto ....."));
    av_.barra(12);

    // Two print areas: the monthly block and the details block.
    foglio_ = foglio(QStringLiteral("Sezioni DUNO"));
    foglio_.select();
    const int fineMensile = app_.activeSheet().lastRow(1) + 2;
    const int b = fineMensile + 1;
    const int c = app_.activeSheet().lastRow(21);
    app_.range(app_.range(QStringLiteral("A1:O%1").arg(fineMensile)), app_.range(QStringLiteral("P%1:U%2").arg(b).arg(c)))
        .select();
    app_.range(QStringLiteral("P%1").arg(b)).activate();
    app_.activeSheet().pageSetup().setPrintArea(QStringLiteral("$A$1:$O$%1,$P$%2:$U$%3").arg(fineMensile).arg(b).arg(c));

    const QString pdf = nomeClassificaSezioni(mese_, QStringLiteral(".pdf"));
    app_.activeSheet().exportAsFixedFormat(xlTypePDF, unisci(sezioni_, pdf));
    app_.activeSheet().exportAsFixedFormat(xlTypePDF, unisci(prg_.percorsi.cartella_programma, pdf));
}

void Esportazione::copia_dettagli_in_sezioni_duno()
{
    // Its failures are its own: reported, and the export goes on without the details.
    try {
        passo(0);
        foglio_ = foglio(QStringLiteral("Sezioni DUNO"));
        foglio_.select();
        const int a = app_.activeSheet().lastRow(1);
        passo(7000);
        foglio_ = foglio(QStringLiteral("Dettagli"));
        foglio_.select();
        const int p = app_.activeSheet().lastRow(16);
        app_.rows(QStringLiteral("1:%1").arg(p)).select();
        passo(7010);
        app_.selection().copy();
        passo(7020);
        foglio(QStringLiteral("Sezioni DUNO")).select();
        // The block lands from row a + 3, right under the break left by the monthly copy.
        passo(7030);
        app_.rows(QStringLiteral("%1:%2").arg(a + 3).arg(a + p)).select();
        passo(7040);
        app_.activeSheet().paste();
        passo(7050);
        const int b = app_.activeSheet().lastRow(1) + 2;
        passo(7060);
        app_.range(QStringLiteral("P%1").arg(b)).select();
    } catch (const SpreadsheetError& e) {
        ui_.msgBox(QStringLiteral(" errore imprevisto numero: ") + QString::number(e.number()) +
                   QStringLiteral(" nella linea : ") + QString::number(passo_) +
                   QStringLiteral(" 1101 copia sezioni.  Contatta l' autore del software_") +
                   prg_.versione.versione_puntata);
    }
}

void Esportazione::salvataggio()
{
    passo(3195);
    foglio_ = foglio(QStringLiteral("Sezioni DUNO"));
    foglio_.select();
    app_.range(QStringLiteral("A1")).select();
    passo(4000);
    const QString nome = nomeClassificaSezioni(mese_, QStringLiteral(".xlsx"));
    const QString percorso = unisci(sezioni_, nome);
    // The earlier workbook is replaced through a temporary file, never deleted first; one
    // that may not be written stays and is named.
    passo(4005);
    if (esisteFile(percorso) && solaLettura(percorso)) throw ErroreFile{err::permesso_negato, percorso};
    passo(5005);
    if (opz_.stampanteDisponibile) areeDiStampa(cartella_);
    cartella_.saveAs(percorso);
    chiudiFoglioCalcolo();
    esito_.nomeFile = nome;
    av_.tempo(testoDurata(double(orologio_.elapsed()) / 1000.0, QStringLiteral("0.000")));
    av_.mostraStato(false);
    av_.barra(13);
    passo(186);
    ui_.msgBox(QStringLiteral(" Procedura terminata correttamente") + CR + QStringLiteral(" File salvato in : ") +
               sezioni_ + QLatin1Char('/') + CR +
               QStringLiteral(" il nome del file è : ") + nome);
    esito_.terminata = true;
}

void Esportazione::chiudiFoglioCalcolo()
{
    velk::chiudiFoglioCalcolo(app_, cartella_, foglio_);
}

void Esportazione::fallimento(int numero, const QString& file, int erroreFile)
{
    const QString riga = QString::number(passo_);
    QString messaggio;
    if (numero == errors::spreadsheetFailure) {
        // The workbook as far as it got is kept under a failure name.
        if (!cartella_.isNothing())
            esito_.nomeFile =
                salvaCartellaInterrotta(cartella_, prg_.percorsi.cartella_programma, QStringLiteral("Non_salvato_"));
        messaggio = conFileFallito(messaggioNonSalvato(), file, erroreFile);
    } else if (numero == err::permesso_negato) {
        messaggio = QStringLiteral("Accesso negato al file. (forse è aperto da altro prog.)");
        if (!file.isEmpty()) messaggio += CR + file;
    } else if (numero == errors::applicationGone) {
        messaggio = QStringLiteral(" probabilmente excel è stato chiuso e non è ") + CR +
                    QStringLiteral(" possibile prelevare informazioni.  err 462 ") + QStringLiteral("riga ") + riga;
    } else if (numero == errors::subscriptOutOfRange || numero == errors::objectNotSet) {
        messaggio = QStringLiteral(" Probabilmente ci sono delle istanze aperte di excel") + CR +
                    QStringLiteral(" oppure il programma fa riferimento a un foglio che non esiste.") + CR +
                    QStringLiteral(" errore numero ") + QString::number(numero) + QStringLiteral("  riga ") + riga;
    } else {
        messaggio = conFile(QStringLiteral(" errore imprevisto numero: ") + QString::number(numero) +
                                QStringLiteral(" nella linea : ") + riga +
                                QStringLiteral(" 102 excel  Contatta l' autore del software_") + prg_.versione.versione_puntata,
                            file);
    }
    // Whatever the failure, the spreadsheet the export started goes with it.
    chiudiFoglioCalcolo();
    ui_.msgBox(messaggio);
}

}  // namespace

QString nomeClassificaSezioni(const QString& mese, const QString& estensione)
{
    return QStringLiteral("VELK - Classifica Sezioni ") + mese.toLower() + estensione;
}

EsitoClassificaSezioni esportaClassificaSezioni(const VariabiliPrg& prg, Dialogs& ui,
                                               const OpzioniClassificaSezioni& opzioni,
                                               AvanzamentoSezioni& avanzamento)
{
    Esportazione e(prg, ui, opzioni, avanzamento);
    return e.esegui();
}

}  // namespace velk
