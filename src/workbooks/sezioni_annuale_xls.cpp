/*
 * Builds the annual section-ranking workbook and saves it to the section folder. `esegui` opens a
 * new three-sheet workbook, renames the first sheet to the section sheet and the other two to
 * placeholders, and lets `foglio()` fill and format that sheet from the annual section file. It
 * then exports the PDFs when asked, deletes the placeholders, saves, and quits the spreadsheet.
 * `passo_` holds the last step reached, so a SpreadsheetError or ErroreFile caught in `esegui` is
 * reported by `fallimento` together with that step. `esportaSezioniAnnuale` builds one
 * Esportazione per call and runs it.
 */
#include "workbooks/sezioni_annuale_xls.h"


#include "contest/nomi_file.h"
#include "contest/riga_annuale.h"
#include "contest/vb.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/spreadsheet/spreadsheet.h"
#include "workbooks/fallimenti_cartella.h"
#include "workbooks/fogli_annuali.h"
#include "workbooks/layout_foglio.h"

namespace velk {

using namespace xl;

namespace {

// Separates the lines of the message-box texts.
const QChar CR = QLatin1Char('\r');
const QString kFoglio = QStringLiteral("Sezioni - DUNO");
const QString kNotaSezioni = QStringLiteral("DUNO sections and amateur radio clubs");
// The footnote's row while the table ends above it.
constexpr int kRigaNota = 38;

// The section sheet's columns: a wider name, the months and the total as on the station
// sheets; the rows of its larger title.
const LayoutColonne kColonneSezioni{
    {{"S:Z", 6}},
    {4, 22, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 3, 7, 3, 12},
    "A1:Q200",
    8,
    "Arial",
    {"A", "O", "P"},
    {"C:N", "Q", "R"},
    {{"1:1", 50}, {"2:2", 25}, {"3:3", 25}, {"4:4", 15}},
    nullptr};
// Row heights reach at least this row, even when the table is short.
constexpr int kUltimaRigaAltezze = 150;

// `app.columns` and `app.rows` act on the active sheet, so `foglio` must already be selected. For
// example, data ending at row 44 still gets height 13 on rows 5:150, and data ending at row 180
// gets it on rows 5:180.
void formatta_colonne_sezioni_annuale(Application& app, Worksheet foglio, int ultimaRiga)
{
    formattaColonne(app, foglio, kColonneSezioni);
    foglio.range(QStringLiteral("A1:QP200")).font().setName(QStringLiteral("Arial"));
    app.columns(QStringLiteral("B")).setHorizontalAlignment(xlLeft);
    app.rows(QStringLiteral("5:") + QString::number(std::max(kUltimaRigaAltezze, ultimaRiga))).setRowHeight(13);
}

// Row 2 is the large merged title, row 3 a merged coloured band only 10 high, and row 4 the shaded
// column heads.
void formatta_righe_titolo_sezioni_annuale(Application& app, Worksheet foglio)
{
    Range titolo = foglio.range(QStringLiteral("A2:R2"));
    titolo.setMergeCells(true);
    titolo.font().setSize(18);
    titolo.font().setName(QStringLiteral("Rockwell"));
    titolo.font().setColor(rgb(0, 176, 80));
    titolo.setHorizontalAlignment(xlCenter);
    titolo.setVerticalAlignment(xlCenter);
    foglio.rows(2).setRowHeight(30);
    Range riga3 = foglio.range(QStringLiteral("A3:R3"));
    riga3.setMergeCells(true);
    riga3.font().setSize(18);
    riga3.font().setName(QStringLiteral("Comic Sans MS"));
    riga3.font().setColor(rgb(0, 0, 255));
    riga3.font().setBold(true);
    riga3.setHorizontalAlignment(xlCenter);
    riga3.setVerticalAlignment(xlCenter);
    foglio.rows(3).setRowHeight(10);
    // The fill of row 3 goes through the selection, so A3:R3 on the active sheet must be the
    // section sheet.
    app.range(QStringLiteral("A3:R3")).select();
    app.selection().setMergeCells(true);
    app.selection().interior().setColor(rgb(255, 255, 153));
    Range intestazioni = foglio.range(QStringLiteral("A4:R4"));
    intestazioni.setHorizontalAlignment(xlCenter);
    intestazioni.setVerticalAlignment(xlCenter);
    intestazioni.interior().setColor(rgb(252, 213, 180));
}

// The footnote under the table: row 38 while the sections end above it, else two rows
// below the last, so that it never merges a section's row.
void notaSezioni(Application& app, int ultimaRigaDati)
{
    // Last data row 30 gives row 38, 37 gives 38, 38 gives 40, and 45 gives 47.
    const int riga = ultimaRigaDati < kRigaNota ? kRigaNota : ultimaRigaDati + 2;
    const QString r = QString::number(riga);
    // Selecting the range makes its first cell, column A of that row, the active cell that
    // receives the text at the end.
    app.range(QStringLiteral("A") + r + QStringLiteral(":R") + r).select();
    Range s = app.selection();
    s.merge();
    s.setHorizontalAlignment(xlCenter);
    s.setVerticalAlignment(xlCenter);
    s.setWrapText(false);
    s.setOrientation(0);
    s.setAddIndent(false);
    s.setIndentLevel(0);
    s.setShrinkToFit(false);
    s.setReadingOrder(xlContext);
    // Only the bottom edge of the merged cell gets a thin line.
    Border b = s.borders(xlEdgeBottom);
    b.setLineStyle(xlContinuous);
    b.setColorIndex(0);
    b.setTintAndShade(0);
    b.setWeight(xlThin);
    app.activeCell().setFormulaR1C1(kNotaSezioni);
}

struct FileMancante {};

// Holds references to the caller's program variables, dialogs, request and progress display, which
// must outlive it. The spreadsheet handles are filled during `esegui` and emptied after the save
// or a failure.
class Esportazione {
public:
    Esportazione(const VariabiliPrg& prg, Dialogs& ui, const RichiestaEsportazioneAnnuale& r, AvanzamentoAnnuale& av)
        : prg_(prg), ui_(ui), r_(r), av_(av), trofeo_(prg.percorsi.cartella_trofeo),
          sezioni_(cartellaSezioniDuno(prg.percorsi.cartella_trofeo))
    {
    }
    bool esegui();

private:
    // Each call marks the point that a following error is reported at.
    void passo(int n) { passo_ = n; }
    void foglio();
    // `erroreFile`: the file error number of a save or an export that could not write `file`.
    void fallimento(int numero, const QString& file = {}, int erroreFile = 0);

    const VariabiliPrg& prg_;
    Dialogs& ui_;
    const RichiestaEsportazioneAnnuale& r_;
    AvanzamentoAnnuale& av_;
    // `sezioni_`, derived from the trophy folder, receives the workbook, the first PDF and any
    // partial save.
    const QString trofeo_, sezioni_;
    Application app_;
    Workbook cartella_;
    Worksheet foglio_;
    // Filled from index 1 to 3 to match the sheet numbers; index 0 stays empty.
    QString nomi_[4];
    int passo_ = 0;
};

bool Esportazione::esegui()
{
    try {
        av_.sfondoStato(QColor());
        passo(11);
        // The start time, in seconds since midnight, from which the duration shown at the end is
        // taken.
        const double inizio = secondiDallaMezzanotte();
        // The bar runs from 0 to 4. It is set to 1 after the sheet and to 4 before the deletions.
        av_.massimo(4);
        av_.barra(0);
        passo(14);
        av_.stato(QStringLiteral(" inizio conversione ...... "));
        av_.sfondoStato(QColor(0, 192, 192));
        passo(20);
        // The callback lets the workbook creation record its own steps in `passo_`.
        NuovaCartellaAnnuale n = nuovaCartellaAnnuale([this](int p) { passo(p); });
        app_ = n.app;
        cartella_ = n.cartella;
        for (int k = 1; k <= 3; ++k) nomi_[k] = n.nomi.value(k);
        passo(50);
        foglio_ = cartella_.sheets().item(nomi_[1]);
        passo(60);
        // The sheet is renamed after its handle is taken; later lookups use `kFoglio`.
        cartella_.sheets().item(nomi_[1]).setName(kFoglio);
        passo(62);
        // The placeholder names let the two spare sheets be deleted by name at the end.
        cartella_.sheets().item(nomi_[2]).setName(QStringLiteral("Nullo2"));
        passo(64);
        cartella_.sheets().item(nomi_[3]).setName(QStringLiteral("Nullo3"));

        foglio();

        passo(145);
        av_.barra(1);
        av_.stato(QStringLiteral(" Sezioni DUNO fatto."));
        const QString nomePdf =
            QStringLiteral("Sezioni DUNO annuale a ") + prg_.mese.mese_contest.toLower() + QStringLiteral(".pdf");
        if (r_.pdf) {
            foglio_ = cartella_.sheets().item(kFoglio);
            foglio_.select();
            // Both copies are exported from the active sheet, which is why the section sheet is
            // selected first: one copy goes to the section folder, one to the program folder.
            if (!r_.pdfNonPossibile) {
                passo(9450);
                for (const QString& cartella : {sezioni_, prg_.percorsi.cartella_programma})
                    app_.activeSheet().exportAsFixedFormat(xlTypePDF, unisci(cartella, nomePdf), xlQualityStandard, true,
                                                           false, false);
            }
        }

        passo(3195);
        av_.barra(4);
        av_.stato(QStringLiteral(" Eliminazione fogli vuoti in corso...."));
        av_.stato(QStringLiteral(" Eliminazione fogli vuoti"));
        for (const QString& nullo : {QStringLiteral("Nullo2"), QStringLiteral("Nullo3")}) {
            // Alerts are off only around each deletion, so the spreadsheet's confirmation does not
            // stop the run.
            app_.setDisplayAlerts(false);
            cartella_.sheets().item(nullo).deleteSheet();
            app_.setDisplayAlerts(true);
        }
        // Selects whichever sheet is now first, by its own name.
        cartella_.sheets().item(cartella_.sheets().item(1).name()).select();
        app_.range(QStringLiteral("A1")).select();

        passo(5000);
        const QString nomeFile =
            QStringLiteral("Sezioni DUNO annuale a ") + prg_.mese.mese_contest.toLower() + QStringLiteral(".xlsx");
        passo(5005);
        // The save replaces an earlier workbook of the month through a temporary file; one
        // that may not be written stays as it is, and is named.
        const QString salvato = unisci(sezioni_, nomeFile);
        // An existing read-only file stops the run before any save; `fallimento` then names it
        // with a permission error.
        if (esisteFile(salvato) && solaLettura(salvato)) throw ErroreFile{err::permesso_negato, salvato};
        // Print areas are set only when a printer is available.
        if (r_.stampanteDisponibile) areeDiStampa(cartella_);
        cartella_.saveAs(salvato);
        cartella_.close();
        app_.quit();
        // The handles are emptied once the application has quit.
        foglio_ = Worksheet();
        cartella_ = Workbook();
        app_ = Application();
        av_.tempo(testoDurata(secondiDallaMezzanotte() - inizio));
        av_.stato(QStringLiteral(" "));
        passo(186);
        ui_.msgBox(QStringLiteral(" Procedura terminata correttamente") + CR + QStringLiteral(" File salvato in  :") +
                   sezioni_ + CR + QStringLiteral(" Nome del file    : ") + nomeFile);
        return true;
    } catch (const SpreadsheetError& e) {
        // A nonzero file error makes `fallimento` report the file that could not be written.
        fallimento(e.number(), e.file(), e.fileError());
    } catch (const ErroreFile& e) {
        fallimento(e.numero, e.percorso);
    }
    // Reached only after one of the two caught failures has been reported.
    return false;
}

// The sheet; without an annual file it keeps only its name and stays empty.
void Esportazione::foglio()
{
    passo(100);
    av_.stato(QStringLiteral(" calcolo in corso....."));
    const QString percorso = annuale::fileSezioniAnnuale(trofeo_);
    passo(120);
    QStringList righe;
    // A missing annual file leaves the sheet named but empty. Any other read error throws with the
    // file's path.
    const int errore = leggiRighe(percorso, righe);
    if (errore == err::file_non_trovato) return;
    if (errore != err::nessuno) throw ErroreFile{errore, percorso};

    passo(125);
    foglio_ = cartella_.sheets().item(kFoglio);
    foglio_.select();
    app_.activeWindow().setDisplayGridlines(false);
    // The last data row is the first annual data row plus the line count minus one. For example,
    // 20 lines starting at row R end at row R+19.
    formatta_colonne_sezioni_annuale(app_, foglio_, kPrimaRigaAnnuale - 1 + int(righe.size()));
    titolo_foglio_annuale(app_, prg_.mese.anno_contest);
    foglio_.range(QStringLiteral("A2")).setValue(QStringLiteral("Annual Ranking of DUNO Sections"));
    foglio_.range(QStringLiteral("A3")).setValue(QStringLiteral(" "));
    formatta_righe_titolo_sezioni_annuale(app_, foglio_);
    intestazioni_colonne_annuale_sezioni(foglio_);

    passo(130);
    GrigliaAnnuale griglia;
    // Each line is parsed for the row after the grid's current last one, so the rows follow the
    // file's order without gaps.
    for (const QString& r : righe) griglia.aggiungi(scomponi_riga_sezioni_annuale(r, griglia.ultimaRiga() + 1));
    const int numeroRigheDati = griglia.numeroRighe();
    griglia.scrivi(foglio_);

    passo(135);
    formatta_righe_classifica_annuale(app_);
    // Two rows below the table. This matches the footnote's row once the table reaches row 38.
    const int rigaGriglia = griglia.ultimaRiga() + 2;
    notaSezioni(app_, griglia.ultimaRiga());

    passo(140);
    foglio_.select();
    // Paging of the ranking is set only for this layout value.
    if (r_.valoreImpaginazione == 35) impagina_classifica_annuale(app_, rigaGriglia, numeroRigheDati);
    imposta_pagina_classifica(app_, r_.stampanteDisponibile,
                              {prg_.mese.anno_contest, prg_.versione.versione_puntata, prg_.mese.mese_inglese});
    foglio_.select();
    app_.range(QStringLiteral("A1")).select();
    griglia.azzera();
}

void Esportazione::fallimento(int numero, const QString& file, int erroreFile)
{
    const QString luogo = QStringLiteral(" 101 excel sez  Contatta l' autore del software_");
    QString messaggio = messaggioGuastoAnnuale(numero, passo_, true, luogo, prg_.versione.versione_puntata);
    // A file error is worded by `conFileFallito`; otherwise a non-empty path is simply appended.
    if (erroreFile != err::nessuno) messaggio = conFileFallito(messaggio, file, erroreFile);
    else if (!file.isEmpty()) messaggio += CR + QStringLiteral(" File : ") + file;
    // Only spreadsheet failures keep the partial workbook, under the prefix "Non_salvato_". An
    // empty returned name means nothing could be saved.
    if (numero == errors::spreadsheetFailure) {
        // What was built is kept under a name of its own, in the section folder.
        const QString salvato = salvaCartellaInterrotta(cartella_, sezioni_, QStringLiteral("Non_salvato_"));
        messaggio += salvato.isEmpty() ? CR + QStringLiteral(" Nessun file è stato salvato.")
                                       : CR + QStringLiteral(" Il lavoro fatto è salvato in : ") + sezioni_ + CR +
                                             QStringLiteral(" Nome file : ") + salvato;
    }
    // The export's own spreadsheet goes with it: nothing of it would outlive the message.
    if (!app_.isNothing()) app_.quit();
    // `app_` is emptied whether or not an application was running.
    app_ = Application();
    ui_.msgBox(messaggio);
}

}  // namespace

// Returns true only when the workbook was saved and the final message was shown.
bool esportaSezioniAnnuale(const VariabiliPrg& prg, Dialogs& ui, const RichiestaEsportazioneAnnuale& richiesta,
                           AvanzamentoAnnuale& avanzamento)
{
    Esportazione e(prg, ui, richiesta, avanzamento);
    return e.esegui();
}

}  // namespace velk
