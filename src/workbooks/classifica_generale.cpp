/*
 * Builds the month's general ranking workbook in a new spreadsheet of its own. It fills the
 * category sheets of 50 to 1296 MHz and the microwave band sheets, stacking those bands on
 * "5HB-Single" with the month's overall microwave table, then the high and low power-class sheets.
 * It then builds the combined "Velk Generale" and "-TUTTO" sheets, exports a PDF, deletes the work
 * sheets and saves. Costruzione holds the spreadsheet, the workbook, the current sheet and the
 * step number that every failure message reports. `esegui` calls the parts in a fixed order,
 * because later parts read the sheets, the `mancanti` flags and the contest dates that earlier
 * parts left. Failures are caught in `esegui`, which keeps a copy of what was built and closes the
 * spreadsheet; the free functions at the end list the monthly files shown in the window and check
 * which exist.
 */
#include "workbooks/classifica_generale.h"

#include <QElapsedTimer>
#include <QHash>
#include <array>
#include <exception>

#include "contest/nomi_file.h"
#include "contest/vb.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/spreadsheet/spreadsheet.h"
#include "workbooks/fallimenti_cartella.h"
#include "workbooks/layout_generale.h"
#include "workbooks/righe_foglio.h"

namespace velk {

using namespace xl;

namespace {

// Turns a UTF-8 literal of the tables below into a QString; every `const char*` field goes through
// it before use.
QString t(const char* s)
{
    return QString::fromUtf8(s);
}

// Separates the lines of a message box text.
const QChar CR = QLatin1Char('\r');
// The contest title while no contest is loaded: `esegui` refuses to start on it.
const QString kContestNonCaricato = QStringLiteral("scegli nome contest");
const QString kNessunPartecipante = QStringLiteral("Nessun partecipante.");
// The combined sheet that every `blocco` pastes into and that the PDF is exported from.
const QString kVelkGenerale = QStringLiteral("Velk Generale");

// ---- the sheet tables -----------------------------------------------------------------------------

// How a category tells a ranking not valid for the trophy: by its cross-check columns still
// blank (the home categories), or by a station line without the bonus columns.
enum class Validita { Controlli, Bonus };
// What follows the row formats of a category sheet, in the order of its block.
enum class Seguito { Classica, LegendaDopo, SoloPagina, LegendaPrima };

// The eight categories of 50 to 1296 MHz. A sheet number of 0: the sheet comes with the
// new workbook. `riga` is the step of the existence test; the category closes at riga + 25.
struct CategoriaGenerale {
    // The category code: it keys `classifica_incompleta` and `mancanti` and names the monthly
    // ranking file read for the sheet.
    const char* codice;
    // The steps in between go by three: +3 after the read, +6 before the sheet is added, then +9,
    // +12, +15, +18 and +21 through the title, validity, rows and page.
    int riga;
    const char* foglio;
    // Index into `nomeFoglio_` for `aggiungiFoglio`; the three zero entries are exactly the three
    // sheets `avvio` renames from the new workbook's defaults.
    int numeroFoglio;
    const char* titolo;
    // The progress bar value set when the category is done, whether its file was found or not.
    int progresso;
    const char* fatto;
    // Shows the "in corso" status a second time, after the title rows are written.
    bool secondoStato;
    // The window entries marked copied once the ranking file has been read.
    std::vector<const char*> forme;
    Validita validita;
    const char* avviso;
    Seguito seguito;
};

const char* const kAvviso = " Classifica non valida al fine del trofeo VELK ";

// Processed in this order by `esegui`, so the sheets that `aggiungiFoglio` appends after the last
// one stand in this order, numbered 4 to 8 after the three renamed ones.
const CategoriaGenerale kCategorie[] = {
    {"1HB", 120, "1HB-50M", 0, "Category  1HB - 50  MHz - ", 1, " 1HB Fatto.", false, {"1HB"}, Validita::Controlli,
     kAvviso, Seguito::Classica},
    {"1EC", 170, "1EC-50M", 0, "Category  1EC - 50  MHz - ", 2, " 1EC Fatto", false, {"1EC"}, Validita::Bonus, kAvviso,
     Seguito::LegendaDopo},
    {"2HB", 220, "2HB-144", 0, "Category  2HB - 144 MHz - ", 3, " 2HB Fatto", true, {"2HB_HP", "2HB_LP"},
     Validita::Controlli, kAvviso, Seguito::Classica},
    {"2EC", 270, "2EC-144", 4, "Category  2EC - 144 MHz - ", 4, " 2EC Fatto", false, {"2EC_HP", "2EC_LP"},
     Validita::Bonus, kAvviso, Seguito::SoloPagina},
    {"3HB", 320, "3HB-432", 5, "Category  3HB - 432 MHz - ", 5, " 3HB Fatto", false, {"3HB_HP", "3HB_LP"},
     Validita::Controlli, kAvviso, Seguito::Classica},
    {"3EC", 370, "3EC-432", 6, "Category  3EC - 432 MHz - ", 6, " 3EC Fatto", false, {"3EC_HP", "3EC_LP"},
     Validita::Bonus, " classifica non valida al fine del trofeo VELK ", Seguito::SoloPagina},
    {"4HB", 420, "4HB-1K3", 7, "Category  4HB - 1,3 GHz - ", 7, " 4HB Fatto", true, {"4HB"}, Validita::Controlli,
     kAvviso, Seguito::Classica},
    {"4EC", 470, "4EC-1K3", 8, "Category  4EC - 1,3 GHz - ", 8, " 4EC Fatto", false, {"4EC"}, Validita::Bonus, kAvviso,
     Seguito::LegendaPrima},
};

// The six microwave bands of 5HB, stacked on "5HB-Single".
struct BandaGenerale {
    const char* codice;
    int riga;
    const char* foglio;
    // Also used as the progress bar value for the band, and it follows 9 and 10 of the two
    // collecting sheets.
    int numeroFoglio;
    const char* titolo;
    const char* forma;  // null: the window has no row for it
    bool titoloComeCategorie;  // the title rows of the category sheets, not the microwave ones
    bool coloriTitolo;         // A3:R3 yellow and A4:R4 white after the title rows
    const char* fatto;
};

// The order decides which present band counts as first in `banda`: that band is copied whole onto
// "5HB-Single", and later ones are appended below it.
const BandaGenerale kBande[] = {
    {"23H", 520, "5HB-23H", 11, "Category  5HB - 2,3 GHz - ", "23H", true, true, " 5HB-23H  fatto"},
    {"57H", 570, "5HB-57H", 12, "Category  5HB - 5,7 GHz - ", "57H", false, true, " 5HB-57H  Fatto"},
    {"10H", 620, "5HB-10H", 13, "Category  5HB - 10  GHz - ", "10H", false, true, " 5HB-10H  Fatto"},
    {"24H", 670, "5HB-24H", 14, "Category  5HB - 24  GHz - ", "24H", false, true, " 5HB-24H  Fatto"},
    {"47H", 720, "5HB-47H", 15, "Category  5HB - 47  GHz - ", nullptr, false, false, " 5HB-47H  Fatto"},
    {"76H", 770, "5HB-76H", 16, "Category  5HB - 76  GHz - ", nullptr, false, false, " 5HB Fatto"},
};

// The power-class pairs, in the order of the build: the high-power sheet "-HL" (which also
// receives the low-power stations) and the low-power work sheet "-L".
struct CoppiaGenerale {
    const char* codice;
    // The band text placed in the title of row 3, followed by "MHz High Power" or "MHz Low Power".
    const char* banda;
    // The base step: -10 before the read, 0 to +40 for the high-power sheet, +50 to +64 for the
    // low-power one, +70 at the end.
    int riga;
    // Sheet number of the "-HL" sheet; the "-L" sheet takes the next number.
    int foglioAlto;
    // True for the HB pairs, whose title is marked through `potenza_foglio_hb`; the EC pairs set
    // the shared `suffisso_hl` instead.
    bool nazionale;
    const char* inizioAlto;
    const char* fineAlto;
    const char* inizioBasso;  // null: no status before the low-power sheet
    const char* fineBasso;
    int progressoAlto;
    int progressoBasso;
};

// The "-HL" sheets are numbered 17, 19, 21 and 23 and the "-L" sheets 18, 20, 22 and 24, all
// inside the 29 entries of `nomeFoglio_`.
const CoppiaGenerale kCoppie[] = {
    {"2HB", "144 ", 1010, 17, true, " HI power ... in corso", " HI power Fatto", " LO power in corso....",
     " LO power Fatto", 17, 18},
    {"3HB", "432 ", 1110, 19, true, " HI power ... in corso", " HI power Fatto", nullptr, " LO power Fatto", 19, 20},
    {"2EC", "144 ", 1210, 21, false, "  in corso", " HL-Fatto", nullptr, " -L Fatto", 21, 22},
    {"3EC", "432 ", 1310, 23, false, " HI power ... in corso", " HI power Fatto", nullptr, " -L Fatto", 22, 23},
};

// The sheets the clean-up removes, in its order; the two bands are kept when present.
const char* const kDaRimuovere[] = {"2EC-L",   "2HB-L",   "3HB-L",   "3EC-L",   "1EC-50M",  "1HB-50M",   "2EC-144",
                                    "2HB-144", "3EC-432", "3HB-432", "4EC-1K3", "4HB-1K3",  "5HB-23H",   "5HB-57H",
                                    "5HB-10H", "5HB-24H", "5HB-47H", "5HB-76H", "2EC-HL",   "2HB-HL",    "3HB-HL",
                                    "3EC-HL",  "5HB-MESE", "5HB-Single", "3HB-TUTTO", "2HB-TUTTO", "4HB-TUTTO"};

// A failure inside the combined sheets, already reported by their own message: the build
// then ends as after an unforeseen failure, whatever its number.
struct ErroreUnione {
    // The spreadsheet error number that was shown; `esegui` passes it on to
    // `fallimentoImprevisto`.
    int numero;
};

// ---- the build ----------------------------------------------------------------------------------------

class Costruzione {
public:
    // The contact row is built once from the program folder and written into row 2 of every
    // ranking sheet.
    Costruzione(VariabiliPrg& prg, Dialogs& ui, const OpzioniClassificaGenerale& opz, AvanzamentoGenerale& av)
        : prg_(prg), ui_(ui), opz_(opz), av_(av), trofeo_(prg.percorsi.cartella_trofeo),
          programma_(prg.percorsi.cartella_programma), mese_(prg.mese.mese_contest),
          contatto_(rigaContatto(programma_))
    {
    }

    EsitoClassificaGenerale esegui();

private:
    // `passo_` is the number that every failure message names, so each part sets it before the
    // work it covers.
    void passo(int n) { passo_ = n; }
    // Looks the sheet up by name in this build's workbook, whichever sheet is active.
    Worksheet foglio(const QString& nome) const { return cartella_.sheets().item(nome); }
    // Sheet `numero` of the plan added after the last one and named: found under its
    // default name, or as the sheet the addition returned when it bears neither.
    Worksheet aggiungiFoglio(int numero, const QString& nome);
    // `foglio_` becomes the sheet, selected, without gridlines.
    void attiva(const QString& nome);
    // The lines of a file; false when it is missing. Any other failure ends the build.
    bool leggi(const QString& percorso, QStringList& righe) const;
    void dataContest(const QString& categoria);
    // The footer takes the current `dataContest_`, that is, the date of the last category read,
    // unless a caller passes its own footer.
    PiedePagina piede() const { return {prg_.mese.anno_contest, prg_.versione.versione_puntata, dataContest_}; }
    void impostaPagina() { impostaPagina(piede()); }
    void impostaPagina(const PiedePagina& piede);
    QString mese() const { return prg_.mese.mese_inglese; }
    QString anno() const { return prg_.mese.anno_contest; }
    void progresso(int valore, const QString& testo);

    void avvio();
    void categoria(const CategoriaGenerale& c);
    void microonde();
    void banda(const BandaGenerale& b);
    void potenza(const CoppiaGenerale& c);
    void sottoclassifica(const CoppiaGenerale& c, const QStringList& righe, bool alta);
    void overall();
    void unisci_fogli_50m();
    void unisci_fogli_144();
    void unisci_fogli_432();
    void unisci_fogli_1k3();
    // One block of "Velk Generale": rows 3 to the end row of `sorgente`, `oltre` rows past
    // its last used row of `colonna`, pasted two rows below its last used row of column A.
    // Returns the row the block starts at.
    int blocco(const QString& sorgente, int colonna, int oltre);
    void pulizia_fogli();
    void salvataggio();

    // `erroreFile`: the file error number when `file` could not be written.
    void fallimento(int numero, const QString& file, int erroreFile);
    // The failure nothing else names: its number and step, the copy kept, its end.
    void fallimentoImprevisto(int numero, bool ripeti = false, const QString& file = {});
    QString salvaDopoErrore(const QString& prefisso);
    void chiudi();

    VariabiliPrg& prg_;
    Dialogs& ui_;
    const OpzioniClassificaGenerale& opz_;
    AvanzamentoGenerale& av_;
    // `trofeo_` holds the ranking files, `programma_` receives the temporary copy, the PDF, the
    // saved workbook and any interrupted copy, and `mese_` names the month's files.
    const QString trofeo_, programma_, mese_;
    const QString contatto_;  // the contact row of every ranking sheet

    EsitoClassificaGenerale esito_;
    Application app_;
    Workbook cartella_;
    Worksheet foglio_;
    int passo_ = 0;
    QElapsedTimer orologio_;
    // Indexed by the plan's sheet number, 1 to 28. Each entry holds the spreadsheet's default name
    // found for that number ("SheetN" or "FoglioN"), or stays empty.
    std::array<QString, 29> nomeFoglio_;
    QString dataContest_;
    // The date each category's own sheet printed: its power-class sheets print the same.
    QHash<QString, QString> dataDellaCategoria_;
    // Power-class files that could not be written for a reason other than a full disk; the build
    // goes on and lists them in one message at the end.
    std::vector<SottoclassificaNonScritta> nonScritte_;
    // The overall table's rows on "5HB-Single", title to legend; 0 without one.
    int primaRigaOverall_ = 0, ultimaRigaOverall_ = 0;
    // The foreign power class being laid out; none outside the EC power-class sheets.
    QString suffisso_hl;
};

EsitoClassificaGenerale Costruzione::esegui()
{
    // Times the whole build; `salvataggio` reports the elapsed seconds.
    orologio_.start();
    passo(11);
    // With no contest loaded there is nothing to build: `esito_` returns as constructed, with
    // `terminata` false.
    if (prg_.mese.titolo_contest == kContestNonCaricato) {
        ui_.msgBox(QStringLiteral(" Devi caricare o offettuare i controlli di un contest,") + CR +
                   QStringLiteral(" prima di eseguire questa procedura"));
        return esito_;
    }
    passo(1111);
    // Checked before any spreadsheet is created, so this refusal leaves nothing to close.
    if (prg_.versione.numero_versione_excel < 14) {
        ui_.msgBox(QStringLiteral(" versione excel non compatibile"));
        return esito_;
    }
    // The inner handlers turn a known failure into a saved copy and its messages. The outer one
    // catches any other std::exception, including one thrown by those handlers, and only closes
    // the spreadsheet.
    try {
        try {
            avvio();
            for (const CategoriaGenerale& c : kCategorie) categoria(c);
            microonde();
            // The power classes run after the categories because they read `classifica_incompleta`
            // and the dates that the category sheets recorded.
            for (const CoppiaGenerale& c : kCoppie) potenza(c);
            // The collecting sheet of the microwave bands gets its page setup.
            passo(1380);
            attiva(QStringLiteral("5HB-Single"));
            app_.range(QStringLiteral("A1")).select();
            passo(1382);
            impostaPagina();
            overall();

            passo(14120);
            // A copy under a timed name is saved before the combined sheets are built;
            // `esito_.temporaneo` takes the workbook's name after the save.
            const QString temporaneo = QStringLiteral("Temporaneo_senza_tutto_") + oraPerNome();
            cartella_.saveAs(unisci(programma_, temporaneo));
            esito_.temporaneo = cartella_.name();

            passo(19955);
            // Builds "Velk Generale" and calls the 144, 432 and 1296 MHz merges in turn; each of
            // their failures arrives here as ErroreUnione.
            unisci_fogli_50m();
            passo(19955);
            foglio(kVelkGenerale).select();
            esito_.pdf = nomeCartellaClassificaGenerale(mese_, QStringLiteral(".pdf"));
            // Exported from the active sheet, which is why "Velk Generale" is selected just above.
            app_.activeSheet().exportAsFixedFormat(xlTypePDF, unisci(programma_, esito_.pdf));
            progresso(35, QStringLiteral(" File pdf creato"));

            passo(3200);
            foglio(QStringLiteral("5HB-Single")).select();
            foglio(QStringLiteral("5HB-MESE")).select();
            app_.range(QStringLiteral("Q5")).select();
            progresso(36, QStringLiteral(" Eliminazione fogli vuoti in corso...."));
            pulizia_fogli();
            salvataggio();
        } catch (const SpreadsheetError& e) {
            fallimento(e.number(), e.file(), e.fileError());
        } catch (const ErroreFile& e) {
            // The file error number is passed both as the failure number and as the file error, so
            // a full disk met while reading or writing reaches the full-disk branch of
            // `fallimento`.
            fallimento(e.numero, e.percorso, e.numero);
        } catch (const ErroreUnione& e) {
            fallimentoImprevisto(e.numero);
        }
    } catch (const std::exception& e) {
        // A failure while the failure was being handled: reported, and the spreadsheet goes.
        chiudi();
        ui_.msgBox(QStringLiteral(" errore imprevisto : ") + QString::fromUtf8(e.what()) + QStringLiteral(" nella linea : ") +
                   QString::number(passo_));
    }
    // Shown after a failure too, since the power-class files listed were already attempted before
    // it.
    if (!nonScritte_.empty()) ui_.msgBox(messaggioSottoclassificheNonScritte(nonScritte_));
    return esito_;
}

void Costruzione::progresso(int valore, const QString& testo)
{
    av_.barra(valore);
    av_.stato(testo);
}

void Costruzione::avvio()
{
    passo(1114);
    av_.stato(QStringLiteral(" inizio conversione ...... "));
    // The spreadsheet lives in this program: there is never a running instance to attach
    // to, and the build works in a new one of its own.
    passo(2023);
    // Each call builds a fresh spreadsheet instance; `chiudi` is what releases it.
    app_ = Application::create();
    // Applies the spreadsheet naming option chosen in the window.
    app_.setItalianNames(opz_.nomiItaliani);
    passo(25);
    cartella_ = app_.workbooks().add();
    passo(26);
    app_.setStandardFontSize(8);
    app_.setSheetsInNewWorkbook(3);
    passo(28);
    app_.setStandardFont(QStringLiteral("Arial"));
    passo(29);
    app_.activeWindow().setDisplayGridlines(false);
    // The default sheet names depend on the spreadsheet's language. This pass records the English
    // form and the next the Italian form, so each of the three entries holds whichever matched.
    for (int n = 1; n <= 3; ++n) {
        passo(29 + n);
        const QString nome = cartella_.sheets().item(n).name();
        if (nome == QStringLiteral("Sheet") + QString::number(n)) nomeFoglio_[size_t(n)] = nome;
    }
    passo(35);
    for (int n = 1; n <= 3; ++n) {
        const QString nome = cartella_.sheets().item(n).name();
        if (nome == QStringLiteral("Foglio") + QString::number(n)) nomeFoglio_[size_t(n)] = nome;
    }
    passo(50);
    foglio_ = foglio(nomeFoglio_[1]);
    passo(60);
    // Renames the three default sheets to the sheets of the first three categories, which is why
    // those table entries carry sheet number 0.
    foglio(nomeFoglio_[1]).setName(QStringLiteral("1HB-50M"));
    passo(62);
    foglio(nomeFoglio_[2]).setName(QStringLiteral("1EC-50M"));
    passo(64);
    foglio(nomeFoglio_[3]).setName(QStringLiteral("2HB-144"));
}

Worksheet Costruzione::aggiungiFoglio(int numero, const QString& nome)
{
    Sheets fogli = cartella_.sheets();
    // Adds a sheet relative to the last one and then reads the name of the sheet now standing
    // last.
    Worksheet aggiunto = fogli.add(fogli.item(fogli.count()));
    const QString ultimo = fogli.item(fogli.count()).name();
    QString& predefinito = nomeFoglio_[size_t(numero)];
    // Cleared first, so that a name recorded earlier for this number never survives a check that
    // fails now.
    predefinito.clear();
    // For example, numero 17 with the last sheet named "Sheet17" records "Sheet17", and that sheet
    // is the one renamed. A name of neither form falls back to the sheet that `add` returned.
    if (ultimo == QStringLiteral("Sheet") + QString::number(numero)) predefinito = ultimo;
    if (ultimo == QStringLiteral("Foglio") + QString::number(numero)) predefinito = ultimo;
    Worksheet f = predefinito.isEmpty() ? aggiunto : foglio(predefinito);
    f.setName(nome);
    return f;
}

void Costruzione::attiva(const QString& nome)
{
    foglio_ = foglio(nome);
    foglio_.select();
    app_.activeWindow().setDisplayGridlines(false);
}

bool Costruzione::leggi(const QString& percorso, QStringList& righe) const
{
    // A missing file returns false so that the caller can add an empty sheet. Any other error
    // number is thrown as ErroreFile, which `esegui` hands to `fallimento`.
    const int e = leggiRighe(percorso, righe);
    if (e == err::file_non_trovato) return false;
    if (e != err::nessuno) throw ErroreFile{e, percorso};
    return true;
}

void Costruzione::dataContest(const QString& categoria)
{
    // On an error the previous `dataContest_` stays in force and the error message is shown.
    // Either way the date in force is recorded for the category, so its power-class sheets print
    // the same one.
    const DataContest d = leggiDataContest(trofeo_, categoria, anno());
    if (d.errore == 0) dataContest_ = d.testo;
    else ui_.msgBox(messaggioDataContest(d.errore, categoria));
    dataDellaCategoria_[categoria] = dataContest_;
}

void Costruzione::impostaPagina(const PiedePagina& piede)
{
    // Page setup is done only when a printer is available; otherwise the sheet keeps the
    // spreadsheet's defaults.
    if (opz_.stampanteDisponibile) imposta_pagina_classifica(app_, piede);
}

// ---- the category sheets --------------------------------------------------------------------------

void Costruzione::categoria(const CategoriaGenerale& c)
{
    const QString codice = t(c.codice);
    const QString inCorso = QLatin1Char(' ') + codice + QStringLiteral(" in corso.....");
    av_.stato(inCorso);
    bool nonValida = false;
    // Both flags are reset before the read, so they reflect this build even when the file turns
    // out to be missing.
    prg_.mese.classifica_incompleta[codice] = 0;
    esito_.mancanti[codice] = 0;

    passo(c.riga);
    QStringList righe;
    // A missing file still adds the sheet, so that later sheet numbers and the clean-up list stay
    // in step.
    if (!leggi(fileClassificaMensile(trofeo_, codice, mese_), righe)) {
        // The category stays out of the month: its sheet stands empty.
        esito_.mancanti[codice] = 1;
        if (c.numeroFoglio) aggiungiFoglio(c.numeroFoglio, t(c.foglio));
        passo(c.riga + 25);
        progresso(c.progresso, t(c.fatto));
        return;
    }
    passo(c.riga + 3);
    // Marks in the window each monthly entry that belongs to the category, such as 2HB_HP and
    // 2HB_LP for 2HB.
    for (const char* f : c.forme) av_.copiata(t(f));
    // The date is read before the sheet's page setup so that its footer carries this category's
    // date.
    dataContest(codice);
    passo(c.riga + 6);
    if (c.numeroFoglio) aggiungiFoglio(c.numeroFoglio, t(c.foglio));
    attiva(t(c.foglio));
    passo(c.riga + 9);
    formatta_colonne_classifica(app_, foglio_);
    foglio_.cells(2, 1).setValue(contatto_);
    foglio_.cells(3, 1).setValue(t(c.titolo) + mese());
    if (c.secondoStato) av_.stato(inCorso);
    formatta_righe_titolo(foglio_, {codice, {}, suffisso_hl});
    intestazioni_colonne(foglio_);

    // The header (line 1) would stand in row 4, under the headings: the stations start in
    // row 5, numbered from 1 in file order.
    passo(c.riga + 12);
    for (qsizetype i = 1; i < righe.size(); ++i)
        if (c.validita == Validita::Controlli ? rigaEsteraNonControllata(righe[i]) : rigaClaSenzaBonus(righe[i]))
            nonValida = true;
    // For example, a header and 10 stations give 11 lines, so `riga` becomes 14, the last station
    // row (rows 5 to 14), and `numeroRigheDati` becomes 10.
    int riga = 3 + int(righe.size());
    const int numeroRigheDati = riga - 4;

    passo(c.riga + 15);
    // The title block is written once validity is known. An invalid ranking then has its warning
    // in row 2 in place of the contact row, and row 3 rewritten with the title.
    titolo_foglio_classifica(app_, foglio_, nonValida, anno());
    if (nonValida) {
        foglio_.cells(2, 1).setValue(t(c.avviso));
        foglio_.cells(3, 1).setValue(t(c.titolo) + mese());
        // Read back by `potenza`, so the power-class sheets of this category carry the same
        // warning.
        prg_.mese.classifica_incompleta[codice] = 1;
    }
    passo(c.riga + 18);
    scriviRighe(foglio_, 5, celleStazioniClassifica(righe, 1));
    foglio_.cells(5, 1).setValue(QStringLiteral("1"));
    formatta_righe_classifica(app_);

    passo(c.riga + 21);
    // Page breaks are placed only when the pagination value is 60.
    const bool impagina = opz_.valoreImpaginazione == 60;
    // Each category keeps its own order of page breaks, legend and page setup. Classica and
    // LegendaDopo paginate from two rows past the last station, and LegendaPrima from the row that
    // the legend returns.
    switch (c.seguito) {
    case Seguito::Classica:
        riga += 2;
        impostaPagina();
        foglio_.select();
        if (impagina) impagina_classifica(app_, foglio_, riga, numeroRigheDati);
        break;
    case Seguito::LegendaDopo:
        riga += 2;
        foglio_.select();
        if (impagina) impagina_classifica(app_, foglio_, riga, numeroRigheDati);
        scrivi_legenda_errori(app_, foglio_);
        impostaPagina();
        break;
    case Seguito::SoloPagina:
        foglio_.select();
        if (impagina) impagina_classifica(app_, foglio_, riga, numeroRigheDati);
        impostaPagina();
        break;
    case Seguito::LegendaPrima:
        riga = scrivi_legenda_errori(app_, foglio_);
        foglio_.select();
        if (impagina) impagina_classifica(app_, foglio_, riga, numeroRigheDati);
        impostaPagina();
        foglio_.select();
        break;
    }
    app_.range(QStringLiteral("A1")).select();
    passo(c.riga + 25);
    progresso(c.progresso, t(c.fatto));
}

// ---- the microwave sheets --------------------------------------------------------------------------

void Costruzione::microonde()
{
    passo(495);
    // The two collecting sheets, numbers 9 and 10, are added before the band sheets, numbers 11 to
    // 16, which follow them.
    aggiungiFoglio(9, QStringLiteral("5HB-Single"));
    passo(992);
    attiva(QStringLiteral("5HB-Single"));
    larghezze_colonne_5hb_single(app_, foglio_);
    progresso(9, QStringLiteral(" 5HB single"));
    passo(993);
    aggiungiFoglio(10, QStringLiteral("5HB-MESE"));
    attiva(QStringLiteral("5HB-MESE"));
    progresso(10, QStringLiteral(" 5HB mese"));
    for (const BandaGenerale& b : kBande) banda(b);
}

void Costruzione::banda(const BandaGenerale& b)
{
    const QString codice = t(b.codice);
    const QString nome = t(b.foglio);
    av_.stato(QLatin1Char(' ') + nome + QStringLiteral(" in corso....."));
    bool nonValida = false;
    // The first band found in this build goes onto "5HB-Single" whole, every later one
    // from its title row.
    bool primaPresente = true;
    for (const BandaGenerale& prima : kBande) {
        if (&prima == &b) break;
        if (esito_.mancanti[t(prima.codice)] == 0) primaPresente = false;
    }
    esito_.mancanti[codice] = 0;

    passo(b.riga);
    QStringList righe;
    // As with the categories, a missing file still adds the empty band sheet, so the numbering and
    // the clean-up stay in step.
    if (!leggi(fileClassificaMensile(trofeo_, codice, mese_), righe)) {
        esito_.mancanti[codice] = 1;
        aggiungiFoglio(b.numeroFoglio, nome);
        passo(b.riga + 25);
        progresso(b.numeroFoglio, t(b.fatto));
        return;
    }
    passo(b.riga + 3);
    if (b.forma) av_.copiata(t(b.forma));
    dataContest(codice);
    passo(b.riga + 6);
    aggiungiFoglio(b.numeroFoglio, nome);
    attiva(nome);
    passo(b.riga + 9);
    formatta_colonne_classifica(app_, foglio_);
    foglio_.cells(2, 1).setValue(contatto_);
    foglio_.cells(3, 1).setValue(t(b.titolo) + mese());
    if (b.titoloComeCategorie) formatta_righe_titolo(foglio_, {codice, {}, suffisso_hl});
    else formatta_righe_titolo_mw(app_, foglio_);
    intestazioni_colonne(foglio_);
    if (b.coloriTitolo) {
        foglio_.range(QStringLiteral("A3:R3")).interior().setColor(rgb(255, 255, 102));
        foglio_.range(QStringLiteral("A4:R4")).interior().setColor(rgb(255, 255, 255));
    }

    passo(b.riga + 12);
    // The band sheets use only the bonus check, whatever their title style.
    for (qsizetype i = 1; i < righe.size(); ++i)
        if (rigaClaSenzaBonus(righe[i])) nonValida = true;
    passo(b.riga + 15);
    titolo_foglio_classifica(app_, foglio_, nonValida, anno());
    if (nonValida) {
        foglio_.cells(2, 1).setValue(t(kAvviso));
        foglio_.cells(3, 1).setValue(t(b.titolo) + mese());
    }
    passo(b.riga + 18);
    scriviRighe(foglio_, 5, celleStazioniClassifica(righe, 1));
    foglio_.cells(5, 1).setValue(QStringLiteral("1"));
    formatta_righe_classifica(app_);
    impostaPagina();
    passo(b.riga + 21);
    // The finished band sheet goes onto "5HB-Single" before the next band is read; `overall` later
    // places its table below the last of them.
    Worksheet single = foglio(QStringLiteral("5HB-Single"));
    if (primaPresente) copia_foglio_in_5hb_single(app_, single);
    else accoda_foglio_in_5hb_single(app_, single);
    foglio(nome).select();
    app_.range(QStringLiteral("A1")).select();
    passo(b.riga + 25);
    progresso(b.numeroFoglio, t(b.fatto));
}

// ---- the power classes ---------------------------------------------------------------------------------

void Costruzione::potenza(const CoppiaGenerale& c)
{
    const QString codice = t(c.codice);
    const QString alto = codice + QStringLiteral("-HL"), basso = codice + QStringLiteral("-L");
    const QString chiaveAlta = codice + QStringLiteral("_HP"), chiaveBassa = codice + QStringLiteral("_LP");
    // The status line and the two flags are set before the read, so a missing file leaves both
    // classes marked missing.
    passo(c.riga - 10);
    av_.stato(codice + t(c.inizioAlto));
    esito_.mancanti[chiaveAlta] = 0;
    esito_.mancanti[chiaveBassa] = 0;

    passo(c.riga);
    QStringList righe;
    // A missing file adds the two empty sheets and jumps the progress bar straight to the
    // low-power value.
    if (!leggi(fileClassificaMensile(trofeo_, codice, mese_), righe)) {
        // Both sheets of the category stand empty.
        esito_.mancanti[chiaveAlta] = 1;
        aggiungiFoglio(c.foglioAlto, alto);
        esito_.mancanti[chiaveBassa] = 1;
        aggiungiFoglio(c.foglioAlto + 1, basso);
        passo(c.riga + 70);
        progresso(c.progressoBasso, codice + t(c.fineBasso));
        return;
    }
    // Each pair carries its own category's validity and the contest date its category's
    // sheet printed; the sheets after them (the microwave collection) keep the last one read.
    const bool nonValida = prg_.mese.classifica_incompleta[codice] == 1;
    PiedePagina piedePotenza = piede();
    // Falls back to the date in force when the category never recorded one.
    piedePotenza.dataContest = dataDellaCategoria_.value(codice, dataContest_);
    // The high-power pass runs first, because the low-power pass appends its sheet onto the "-HL"
    // sheet.
    for (const bool altaPotenza : {true, false}) {
        passo(c.riga + (altaPotenza ? 0 : 50));
        if (!altaPotenza && c.inizioBasso) av_.stato(codice + t(c.inizioBasso));
        const QString nome = altaPotenza ? alto : basso;
        aggiungiFoglio(c.foglioAlto + (altaPotenza ? 0 : 1), nome);
        attiva(nome);
        // The first field is always the "-HL" name, in the low-power pass as well.
        MarcheTitolo marche{alto, {}, {}};
        if (c.nazionale) marche.potenza_foglio_hb = altaPotenza ? QStringLiteral("HB-H") : QStringLiteral("HB-L");
        else suffisso_hl = altaPotenza ? QStringLiteral("EC-H") : QStringLiteral("EC-L");
        marche.suffisso_hl = suffisso_hl;
        prepara_foglio_classifica(app_, foglio_, marche, nonValida, anno(), contatto_);
        // For example, "Category    - 2HB 144 MHz High Power  - " followed by the month in
        // English.
        foglio_.cells(3, 1).setValue(QStringLiteral("Category    - ") + codice + QLatin1Char(' ') + t(c.banda) +
                                     (altaPotenza ? QStringLiteral("MHz High Power  - ") : QStringLiteral("MHz Low Power  - ")) +
                                     mese());
        passo(c.riga + (altaPotenza ? 10 : 60));
        sottoclassifica(c, righe, altaPotenza);
        passo(c.riga + (altaPotenza ? 12 : 62));
        impostaPagina(piedePotenza);
        if (altaPotenza) {
            passo(c.riga + 40);
            progresso(c.progressoAlto, codice + t(c.fineAlto));
        } else {
            passo(c.riga + 64);
            app_.range(QStringLiteral("A1")).select();
        }
    }
    passo(c.riga + 70);
    progresso(c.progressoBasso, codice + t(c.fineBasso));
    // No foreign power class is in force once the last EC pair is laid out.
    if (codice == QLatin1String("3EC")) suffisso_hl.clear();
}

void Costruzione::sottoclassifica(const CoppiaGenerale& c, const QStringList& righe, bool alta)
{
    const QString codice = t(c.codice);
    // The header's column 122 is the "/" of "H/L": only station lines belong to a class.
    const QStringList classe = righeClassePotenza(righe, alta ? QLatin1Char('H') : QLatin1Char('L'));
    const QString file =
        fileSottoclassifica(trofeo_, codice, alta ? QStringLiteral("HI-Power") : QStringLiteral("LO-Power"), mese_);
    // Writes the class file, such as the month's 2HB "HI-Power" file; `controlla_file_mensili`
    // later checks these same paths.
    const int e = scriviRighe(file, classe);
    // On a full disk every later write fails alike: the run stops at this one.
    if (e == err::disco_pieno) throw ErroreFile{e, file};
    if (e != err::nessuno) nonScritte_.push_back({file, e});
    // The list holds only station lines, so it is written from index 0, unlike the category
    // sheets, which skip the header.
    scriviRighe(foglio_, 5, celleStazioniClassifica(classe, 0));
    if (alta) {
        foglio_.cells(5, 1).setValue(QStringLiteral("1"));
        formatta_righe_classifica(app_);
    } else {
        formatta_righe_classifica(app_);
        foglio_.cells(5, 1).setValue(QStringLiteral("1"));
        // The low-power rows are appended below the high-power ones on "-HL", which then holds
        // both classes; the "-L" sheet is deleted in the clean-up.
        accoda_foglio_in_hl(app_, foglio(codice + QStringLiteral("-HL")));
    }
}

// ---- the month's overall microwave ranking -------------------------------------------------------------

void Costruzione::overall()
{
    passo(2195);
    attiva(QStringLiteral("5HB-MESE"));
    passo(2200);
    QStringList righe;
    // Without the overall file the sheet gets "Nessun partecipante." in E5, and
    // `primaRigaOverall_` stays 0, so the general sheet gets no separate overall part.
    if (!leggi(fileOverallMese(trofeo_, mese_), righe)) {
        foglio_.cells(5, 5).setValue(kNessunPartecipante);
        app_.range(QStringLiteral("A5")).select();
        passo(3195);
        return;
    }
    const QStringList stazioni = righeStazioniOverall(righe);
    const QString copia = fileOvernew(trofeo_);
    // The station lines are also written to their own file, and any write error stops the build
    // through `fallimento`.
    const int e = scriviRighe(copia, stazioni);
    if (e != err::nessuno) throw ErroreFile{e, copia};

    passo(2236);
    foglio_.cells(2, 1).setValue(contatto_);
    passo(2235);
    foglio_.cells(3, 1).setValue(QStringLiteral("Category  5HB - General Classification ") + mese());
    formatta_righe_titolo_overall(app_, foglio_);
    passo(2245);
    scriviRighe(foglio_, 5, celleRigheOverall(stazioni));
    foglio_.cells(5, 1).setValue(QStringLiteral("1"));
    const int numeroRigheOverall = int(stazioni.size());

    passo(2250);
    intestazioni_colonne_overall(foglio_);
    // `x` is the number of rows the table moves down.
    const int x = formatta_corpo_overall(app_, numeroRigheOverall);
    app_.range(QStringLiteral("A1:A1")).select();
    // The depth of the move's destination: the last used row of column A plus 3.
    const int ultimaMese = app_.activeSheet().lastRow(1) + 3;
    Worksheet single = foglio(QStringLiteral("5HB-Single"));
    single.select();
    // Read before the insertion, so it is the last row of the band sheets copied on "5HB-Single".
    const int ultimaSingle = single.lastRow(1);
    foglio_.select();

    // The table moves down by X rows and three columns right: its title lands on D(X+3).
    app_.range(QStringLiteral("A3:K") + QString::number(x)).select();
    // For example, with x = 10 the title lands on D13, the headings row 14 takes height 20, and
    // the stations start at row 15.
    const Range destinazione = app_.range(QStringLiteral("D%1:N%2").arg(x + 3).arg(x + ultimaMese));
    app_.selection().cut(destinazione);
    destinazione.select();
    app_.rows(QStringLiteral("%1:%1").arg(x + 3)).setRowHeight(25);
    app_.rows(QStringLiteral("%1:%1").arg(x + 4)).setRowHeight(20);
    // Clears the alignment settings on the station rows and sets their height to 18.
    app_.range(QStringLiteral("D%1:N%2").arg(x + 5).arg(x + 5 + numeroRigheOverall)).select();
    Range s = app_.selection();
    s.setVerticalAlignment(xlCenter);
    s.setWrapText(false);
    s.setOrientation(0);
    s.setAddIndent(false);
    s.setIndentLevel(0);
    s.setShrinkToFit(false);
    s.setReadingOrder(xlContext);
    s.setMergeCells(false);
    s.setRowHeight(18);
    // The scores, now in H:N, and the calls in E shrink to fit again: the alignment above
    // cleared it. So do the headings over columns narrower than their bands' names.
    app_.range(QStringLiteral("H%1:N%2").arg(x + 5).arg(x + 4 + numeroRigheOverall)).setShrinkToFit(true);
    app_.range(QStringLiteral("E%1:E%2").arg(x + 5).arg(x + 4 + numeroRigheOverall)).setShrinkToFit(true);
    app_.range(QStringLiteral("D%1:N%1").arg(x + 4)).setShrinkToFit(true);
    // Only the title row, D to K, gets the yellow fill.
    app_.range(QStringLiteral("D%1:K%1").arg(x + 3)).select();
    Interior in = app_.selection().interior();
    in.setPattern(xlSolid);
    in.setPatternColorIndex(xlAutomatic);
    in.setColor(rgb(255, 255, 153));
    in.setTintAndShade(0);
    in.setPatternTintAndShade(0);
    // The last used row of column D, the end of the legend after the move.
    const int legenda = app_.activeSheet().lastRow(4);

    // The title, the headings, the stations and the legend go two empty rows under the last
    // band: the empty rows the move left above them stay behind.
    passo(2255);
    // Rows x+3 to `legenda` of "5HB-MESE" go onto "5HB-Single" after its last band row.
    inserisci_righe_in_5hb_single(app_, single, x + 3, legenda, ultimaSingle);
    // For example, with `ultimaSingle` 200, x = 10 and `legenda` 45, the overall table spans rows
    // 203 to 235 of "5HB-Single".
    primaRigaOverall_ = ultimaSingle + 3;
    ultimaRigaOverall_ = ultimaSingle + 3 + legenda - (x + 3);
    passo(2252);
    impostaPagina();
    passo(2260);
    app_.range(QStringLiteral("A1")).select();
    progresso(24, QStringLiteral(" 5HB mensile fatto"));
}

// ---- the combined sheets ----------------------------------------------------------------------------------

int Costruzione::blocco(const QString& sorgente, int colonna, int oltre)
{
    foglio_ = foglio(sorgente);
    foglio_.select();
    // For example, a last row of 40 with `oltre` 3 copies rows 3 to 43 of the source.
    const int fine = foglio_.lastRow(colonna) + oltre;
    app_.rows(QStringLiteral("3:%1").arg(fine)).select();
    app_.selection().copy();
    Worksheet generale = foglio(kVelkGenerale);
    generale.select();
    // The paste starts two rows below the general sheet's last used row of column A, so
    // consecutive blocks stay apart.
    const int inizio = generale.lastRow(1) + 2;
    app_.rows(QStringLiteral("%1:%2").arg(inizio).arg(inizio + fine)).select();
    generale.paste();
    foglio_.select();
    app_.range(QStringLiteral("A1")).select();
    // Callers use the start row to locate parts of the block on the general sheet, as done for the
    // overall table.
    return inizio;
}

void Costruzione::unisci_fogli_50m()
{
    // True only when the category's monthly file was found missing; a category with no flag counts
    // as present.
    const auto manca = [&](const char* c) { return esito_.mancanti[t(c)] == 1; };
    try {
        passo(9850);
        av_.stato(QStringLiteral(" 1HB in corso....."));
        // "Velk Generale" is sheet number 25; it is added only now, after the temporary save.
        aggiungiFoglio(25, kVelkGenerale);
        passo(9855);
        attiva(kVelkGenerale);
        Worksheet generale = foglio_;
        formatta_colonne_generale(app_, generale);
        generale.cells(2, 1).setValue(contatto_);
        titolo_foglio_unito(app_, generale, anno());

        int inizio = 0;
        // The sheet is new, so 1HB's rows 3 onward go to the same rows, and 1EC then starts three
        // rows below 1HB's last row.
        if (!manca("1HB")) {
            passo(9860);
            Worksheet q = foglio(QStringLiteral("1HB-50M"));
            q.select();
            av_.pronta(QStringLiteral("1HB"), QStringLiteral(" 1HB  Ready"));
            passo(9865);
            const int fine = q.lastRow(1);
            app_.rows(QStringLiteral("3:%1").arg(fine)).select();
            app_.selection().copy();
            passo(9870);
            generale.select();
            app_.rows(QStringLiteral("3:%1").arg(fine)).select();
            generale.paste();
            passo(9875);
            q.select();
            app_.range(QStringLiteral("A1")).select();
            inizio = q.lastRow(1) + 3;
        }
        if (!manca("1EC")) {
            passo(9880);
            Worksheet q = foglio(QStringLiteral("1EC-50M"));
            q.select();
            av_.pronta(QStringLiteral("1EC"), QStringLiteral(" 1EC  Ready"));
            passo(9885);
            const int fine = q.lastRow(1);
            app_.rows(QStringLiteral("3:%1").arg(fine)).select();
            app_.selection().copy();
            passo(9890);
            generale.select();
            // With 1HB missing, 1EC takes the rows that 1HB would have had.
            if (inizio == 0) inizio = 3;
            app_.rows(QStringLiteral("%1:%2").arg(inizio).arg(inizio + fine)).select();
            generale.paste();
            passo(9895);
            q.select();
            app_.range(QStringLiteral("A1")).select();
            generale.select();
            app_.range(QStringLiteral("A1")).select();
        }
        passo(9925);
        generale.select();
        app_.range(QStringLiteral("A1")).select();
        if (opz_.stampanteDisponibile) {
            passo(9930);
            // The date is read again, so the general sheet's footer carries the 1HB date.
            dataContest(QStringLiteral("1HB"));
            passo(9950);
            imposta_pagina_classifica(app_, piede());
        }
        passo(9950);
        progresso(25, QStringLiteral(" Generale 1HB Fatto"));
        // Called inside this try, so a spreadsheet failure of the 144 MHz merge gets this message
        // and the ErroreUnione.
        unisci_fogli_144();
    } catch (const SpreadsheetError& e) {
        ui_.msgBox(QStringLiteral(" errore in modulo generale unito in riga") + QString::number(passo_) +
                   QStringLiteral("  tipo errore ") + QString::number(e.number()));
        throw ErroreUnione{e.number()};
    }
    // The 432 and 1296 MHz members report their own failures.
    unisci_fogli_432();
    unisci_fogli_1k3();
    try {
        passo(29860);
        Worksheet single = foglio(QStringLiteral("5HB-single"));
        single.select();
        single.range(QStringLiteral("A3:R3")).interior().setColor(rgb(255, 255, 102));
        single.range(QStringLiteral("A4:R4")).interior().setColor(rgb(255, 255, 255));
        passo(29865);
        // The block's end is taken from column D, where the overall table was placed, and runs
        // three rows beyond it.
        const int inizio = blocco(QStringLiteral("5HB-Single"), 4, 3);
        passo(29875);
        foglio(kVelkGenerale).select();
        // Rows 3 on of "5HB-Single" came from `inizio` on.
        if (primaRigaOverall_ > 0)
            overall_a_parte(foglio(kVelkGenerale), inizio + primaRigaOverall_ - 3, inizio + ultimaRigaOverall_ - 3,
                            opz_.stampanteDisponibile);
        app_.range(QStringLiteral("A1")).select();
        const struct {
            const char* codice;
            const char* testo;
        } bande[] = {{"23H", " 2,3G Ready"}, {"57H", " 5,7G Ready"}, {"10H", " 10G Ready"}, {"24H", " 24G Ready"}};
        // Each of the four bands is marked ready or not according to whether its file was found.
        for (const auto& b : bande) av_.banda(t(b.codice), !manca(b.codice), t(b.testo));
        progresso(30, QStringLiteral(" Generale 5HB Fatto"));
    } catch (const SpreadsheetError& e) {
        ui_.msgBox(QStringLiteral(" errore in modulo generale unito in riga") + QString::number(passo_) +
                   QStringLiteral("  tipo errore ") + QString::number(e.number()));
        // The message names the step, and `esegui` then ends the build as an unforeseen failure.
        throw ErroreUnione{e.number()};
    }
}

void Costruzione::unisci_fogli_144()
{
    // Its failures reach the driver, which names its own step.
    const bool hb = esito_.mancanti[QStringLiteral("2HB")] == 0, ec = esito_.mancanti[QStringLiteral("2EC")] == 0;
    av_.stato(QStringLiteral(" Generale 2HB in corso....."));
    // Sheet number 26. The blocks below are pasted by `blocco` onto "Velk Generale", not onto this
    // sheet.
    aggiungiFoglio(26, QStringLiteral("2HB-TUTTO"));
    attiva(QStringLiteral("2HB-TUTTO"));
    // A power class whose category's ranking was missing has no block to give.
    if (hb) av_.pronta(QStringLiteral("2HB_HP"), QStringLiteral(" 2HB HP Ready"));
    progresso(26, QStringLiteral(" Generale 2HB HP Fatto"));
    if (hb) blocco(QStringLiteral("2HB-HL"), 1, 3);
    foglio(QStringLiteral("2HB-TUTTO")).select();
    if (hb) av_.pronta(QStringLiteral("2HB_LP"), QStringLiteral(" 2HB LP Ready"));
    app_.range(QStringLiteral("A1")).select();
    progresso(27, QStringLiteral(" Generale 2HB LP Fatto"));
    if (ec) av_.pronta(QStringLiteral("2EC_HP"), QStringLiteral(" 2EC HP Ready"));
    progresso(28, QStringLiteral(" Generale 2EC HP Fatto"));
    if (ec) blocco(QStringLiteral("2EC-HL"), 1, 3);
    foglio(QStringLiteral("2HB-TUTTO")).select();
    app_.range(QStringLiteral("A1")).select();
    if (ec) av_.pronta(QStringLiteral("2EC_LP"), QStringLiteral(" 2EC LP Ready"));
    if (opz_.stampanteDisponibile) {
        // The date is read again, so the footer set next carries the 2HB date.
        dataContest(QStringLiteral("2HB"));
        imposta_pagina_classifica(app_, piede());
    }
    progresso(29, QStringLiteral(" Generale 2EC Fatto"));
}

void Costruzione::unisci_fogli_432()
{
    const bool hb = esito_.mancanti[QStringLiteral("3HB")] == 0, ec = esito_.mancanti[QStringLiteral("3EC")] == 0;
    try {
        passo(9350);
        av_.stato(QStringLiteral(" Generale 3HB in corso....."));
        // Sheet number 27. As with 144 MHz, `blocco` pastes the HL blocks onto "Velk Generale".
        aggiungiFoglio(27, QStringLiteral("3HB-TUTTO"));
        passo(9355);
        attiva(QStringLiteral("3HB-TUTTO"));
        passo(9410);
        if (hb) av_.pronta(QStringLiteral("3HB_HP"), QStringLiteral(" 3HB HP Ready"));
        progresso(30, QStringLiteral(" Generale 3HB HP Fatto"));
        passo(1380);
        if (hb) blocco(QStringLiteral("3HB-HL"), 1, 3);
        passo(9425);
        foglio(kVelkGenerale).select();
        passo(1470);
        if (hb) av_.pronta(QStringLiteral("3HB_LP"), QStringLiteral(" 3HB LP Ready"));
        progresso(31, QStringLiteral(" Generale 3HB LP Fatto"));
        passo(19410);
        if (ec) av_.pronta(QStringLiteral("3EC_HP"), QStringLiteral(" 3EC HP Ready"));
        passo(1500);
        if (ec) blocco(QStringLiteral("3EC-HL"), 1, 3);
        passo(19425);
        foglio(kVelkGenerale).select();
        passo(1590);
        if (ec) av_.pronta(QStringLiteral("3EC_LP"), QStringLiteral(" 3EC LP Ready"));
        passo(9431);
        // The general sheet's footer carries the 3HB contest date, over the 1HB one.
        if (opz_.stampanteDisponibile) {
            dataContest(QStringLiteral("3HB"));
            passo(9450);
            imposta_pagina_classifica(app_, piede());
        }
        passo(9450);
        progresso(32, QStringLiteral(" 3HB generale Fatto"));
    } catch (const SpreadsheetError& e) {
        ui_.msgBox(QStringLiteral(" errore imprevisto numero: ") + QString::number(e.number()) +
                   QStringLiteral(" nella linea : ") + QString::number(passo_) + QStringLiteral(" excel generale 432 ") +
                   prg_.versione.versione_puntata);
        throw ErroreUnione{e.number()};
    }
}

void Costruzione::unisci_fogli_1k3()
{
    try {
        passo(9550);
        av_.stato(QStringLiteral(" 4HB Tutti in corso....."));
        // Sheet number 28, the last entry of `nomeFoglio_` in use.
        aggiungiFoglio(28, QStringLiteral("4HB-TUTTO"));
        passo(9555);
        attiva(QStringLiteral("4HB-TUTTO"));
        larghezze_colonne_tutto(app_, foglio_);
        // A flag other than 1 counts as present, so a category never flagged is also merged.
        if (esito_.mancanti[QStringLiteral("4HB")] != 1) {
            av_.pronta(QStringLiteral("4HB"), QStringLiteral(" 4HB Ready"));
            progresso(33, QStringLiteral(" 4HB Fatto"));
            passo(9860);
            blocco(QStringLiteral("4HB-1K3"), 1, 3);
        }
        if (esito_.mancanti[QStringLiteral("4EC")] != 1) {
            passo(9880);
            blocco(QStringLiteral("4EC-1K3"), 1, 3);
            passo(9895);
            foglio(kVelkGenerale).select();
            app_.range(QStringLiteral("A1")).select();
            av_.pronta(QStringLiteral("4EC"), QStringLiteral(" 4EC Ready"));
            progresso(34, QStringLiteral(" Generale 4EC Fatto"));
        }
    } catch (const SpreadsheetError& e) {
        ui_.msgBox(QStringLiteral(" errore imprevisto n°: ") + QString::number(e.number()) +
                   QStringLiteral(" nella linea : ") + QString::number(passo_) + QStringLiteral(" stat excel 3HB tutti ") +
                   prg_.versione.versione_puntata);
        throw ErroreUnione{e.number()};
    }
}

// ---- the clean-up and the save ---------------------------------------------------------------------------

void Costruzione::pulizia_fogli()
{
    passo(3205);
    av_.stato(QStringLiteral(" Eliminazione fogli vuoti in corso...."));
    // Each name gets its own step, from 3206 for "2EC-L" to 3232 for "4HB-TUTTO".
    int riga = 3205;
    for (const char* nome : kDaRimuovere) {
        passo(++riga);
        const QString n = t(nome);
        // The two bands of 47 and 76 GHz stay in the workbook when this build found them.
        if (n == QLatin1String("5HB-47H") && esito_.mancanti[QStringLiteral("47H")] != 1) continue;
        if (n == QLatin1String("5HB-76H") && esito_.mancanti[QStringLiteral("76H")] != 1) continue;
        // Alerts are turned off around each deletion, so the spreadsheet asks for no confirmation.
        app_.setDisplayAlerts(false);
        foglio(n).deleteSheet();
        app_.setDisplayAlerts(true);
    }
    passo(3250);
    // The first sheet left is selected, so the workbook opens on it.
    cartella_.sheets().item(1).select();
    app_.range(QStringLiteral("A1")).select();
}

void Costruzione::salvataggio()
{
    passo(4000);
    const QString nome = nomeCartellaClassificaGenerale(mese_, QStringLiteral(".xlsx"));
    const QString percorso = unisci(programma_, nome);
    // An earlier workbook of the month is replaced through a temporary file, never deleted
    // first. Copies of that name in the category folders are old leftovers: they go, but only
    // once the new workbook is saved. One of them that may not be written stops the build
    // before anything changes, and is named.
    const QString vecchi[] = {percorso, unisci(cartellaCategoria(trofeo_, QStringLiteral("1HB")), nome),
                              unisci(cartellaCategoria(trofeo_, QStringLiteral("2HB")), nome),
                              unisci(cartellaCategoria(trofeo_, QStringLiteral("3HB")), nome)};
    // The checks run as steps 4005, 4007, 4009 and 4011, all before the save, so a read-only copy
    // stops the build with nothing changed.
    for (int i = 0; i < 4; ++i) {
        passo(4005 + 2 * i);
        if (esisteFile(vecchi[i]) && solaLettura(vecchi[i])) throw ErroreFile{err::permesso_negato, vecchi[i]};
    }
    passo(4020);
    // Print areas are set only when a printer is available.
    if (opz_.stampanteDisponibile) areeDiStampa(cartella_);
    cartella_.saveAs(percorso);
    passo(4030);
    esito_.nomeFile = nome;
    // The name is recorded and the spreadsheet closed before the old copies are deleted.
    chiudi();
    // Starts at 1: the program-folder copy at index 0 was just replaced by the save. These
    // deletions run as steps 4008, 4010 and 4012.
    for (int i = 1; i < 4; ++i) {
        passo(4005 + 2 * i + 1);
        const int e = cancellaFile(vecchi[i]);
        // A copy that is already gone counts as done; any other error is thrown to `fallimento`.
        if (e != err::nessuno && e != err::file_non_trovato) throw ErroreFile{e, vecchi[i]};
    }
    av_.tempo(testoDurata(double(orologio_.elapsed()) / 1000.0));
    av_.stato(QStringLiteral(" "));
    passo(3120);
    progresso(36, QStringLiteral(" E N D"));
    passo(186);
    ui_.msgBox(QStringLiteral(" Procedure completed successfully.  ") + CR + QStringLiteral(" File saved in       : ") +
               programma_ + CR + QStringLiteral(" Name File excel : ") + nome);
    // The only place where the build is marked as having reached its normal end.
    esito_.terminata = true;
}

// ---- failures -------------------------------------------------------------------------------------------

void Costruzione::chiudi()
{
    chiudiFoglioCalcolo(app_, cartella_, foglio_);
}

QString Costruzione::salvaDopoErrore(const QString& prefisso)
{
    // Saves what was built under the prefix and a time in the program folder, closes the
    // spreadsheet, and records the saved name as the result file.
    const QString salvato = salvaCartellaInterrotta(cartella_, programma_, prefisso);
    chiudi();
    esito_.nomeFile = salvato;
    return salvato;
}

void Costruzione::fallimento(int numero, const QString& file, int erroreFile)
{
    // A spreadsheet failure keeps its copy under "Non_salvato_" and gets a single message naming
    // the step, the file and where the copy went.
    if (numero == errors::spreadsheetFailure) {
        const QString salvato = salvaDopoErrore(QStringLiteral("Non_salvato_"));
        ui_.msgBox(conFileFallito(messaggioNonSalvato(passo_, numero), file, erroreFile) + CR +
                   doveSalvata(programma_, salvato));
        return;
    }
    if (erroreFile == err::disco_pieno) {
        // One message for a full disk: what failed, the file, and what is left of the run.
        const QString salvato = salvaDopoErrore(QStringLiteral("FILE_ ERRORE_Non_terminato_"));
        ui_.msgBox(messaggioDiscoPieno(numero, passo_, prg_.versione.versione_puntata, file, erroreFile, programma_,
                                       salvato));
        return;
    }
    // A known number gets its own reason first, then the saved copy and where it is; an unknown
    // one goes to `fallimentoImprevisto` with the repeat flag set.
    const std::optional<QString> motivo = motivoFallimento(numero, passo_, file);
    if (!motivo) {
        fallimentoImprevisto(numero, true, file);
        return;
    }
    ui_.msgBox(*motivo);
    const QString salvato = salvaDopoErrore(QStringLiteral("FILE_ ERRORE_Non_terminato_"));
    ui_.msgBox(messaggioNonTerminato(passo_, numero) + CR + doveSalvata(programma_, salvato));
}

void Costruzione::fallimentoImprevisto(int numero, bool ripeti, const QString& file)
{
    // The failed file is added to the message only when one was given.
    const QString imprevisto = conFileFallito(messaggioErroreImprevisto(numero, passo_, prg_.versione.versione_puntata), file, numero);
    ui_.msgBox(imprevisto);
    const QString salvato = salvaDopoErrore(QStringLiteral("FILE_ ERRORE_Non_terminato_"));
    ui_.msgBox(messaggioNonTerminato(passo_, numero) + CR + doveSalvata(programma_, salvato));
    // On request the unforeseen message is shown again after the message about the saved copy.
    if (ripeti) ui_.msgBox(imprevisto);
}

}  // namespace

// ---- the monthly files of the window -----------------------------------------------------------------------

const std::vector<FileMensileGenerale>& fileMensiliGenerale()
{
    // Built once on first call; `controlla_file_mensili` returns its flags in this order. Entries
    // with a null class name the category's monthly ranking, and the others the power-class file
    // that `sottoclassifica` writes.
    static const std::vector<FileMensileGenerale> f = {
        {"1EC", "1EC", nullptr},         {"1HB", "1HB", nullptr},         {"2EC_HP", "2EC", "HI-Power"},
        {"2HB_HP", "2HB", "HI-Power"},   {"2EC_LP", "2EC", "LO-Power"},   {"2HB_LP", "2HB", "LO-Power"},
        {"3EC_HP", "3EC", "HI-Power"},   {"3HB_HP", "3HB", "HI-Power"},   {"3EC_LP", "3EC", "LO-Power"},
        {"3HB_LP", "3HB", "LO-Power"},   {"4EC", "4EC", nullptr},         {"4HB", "4HB", nullptr},
        {"23E", "23E", nullptr},         {"23H", "23H", nullptr},         {"57E", "57E", nullptr},
        {"57H", "57H", nullptr},         {"10E", "10E", nullptr},         {"10H", "10H", nullptr},
        {"24E", "24E", nullptr},         {"24H", "24H", nullptr},
    };
    return f;
}

QString percorsoFileMensile(const FileMensileGenerale& f, const QString& cartellaTrofeo, const QString& mese)
{
    const QString categoria = QString::fromLatin1(f.categoria);
    // For example, {"2HB_HP", "2HB", "HI-Power"} gives the month's 2HB high-power file, and
    // {"1HB", "1HB", nullptr} gives the 1HB monthly ranking.
    return f.classe ? fileSottoclassifica(cartellaTrofeo, categoria, QString::fromLatin1(f.classe), mese)
                    : fileClassificaMensile(cartellaTrofeo, categoria, mese);
}

std::vector<bool> controlla_file_mensili(const QString& cartellaTrofeo, const QString& mese)
{
    std::vector<bool> presenti;
    for (const FileMensileGenerale& f : fileMensiliGenerale()) {
        QByteArray byte;
        // A file counts as present only when its bytes can be read; any error, missing file
        // included, marks it absent.
        presenti.push_back(leggiByte(percorsoFileMensile(f, cartellaTrofeo, mese), byte) == err::nessuno);
    }
    return presenti;
}

EsitoClassificaGenerale creaClassificaGenerale(VariabiliPrg& prg, Dialogs& ui, const OpzioniClassificaGenerale& opzioni,
                                               AvanzamentoGenerale& avanzamento)
{
    // Each call makes its own Costruzione, so the spreadsheet, the workbook and the flags belong
    // to this one build.
    Costruzione c(prg, ui, opzioni, avanzamento);
    return c.esegui();
}

}  // namespace velk
