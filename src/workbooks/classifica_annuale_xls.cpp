/*
 * Builds one band's annual ranking workbook through the spreadsheet layer, driven by a table that
 * gives each band its sheets, combined-sheet blocks, step numbers and messages.
 * esportaClassificaAnnuale picks the band's entry and runs a Costruzione. Its esegui creates the
 * workbook, fills or tests each sheet from its annual file, copies the sheets into the combined
 * one, deletes the sheets whose file was missing, then saves and copies the result. passo_ records
 * the current step number for the failure message. Any spreadsheet or file exception ends the
 * build in fallimento, which keeps the partial workbook under a separate name.
 */
#include "workbooks/classifica_annuale_xls.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <optional>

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
#include "workbooks/sezioni_annuale_xls.h"

namespace velk {

using namespace xl;

namespace {

// Every char* text of the tables is converted through this as UTF-8.
QString t(const char* s)
{
    return QString::fromUtf8(s);
}

// Separates the lines of a message-box text.
const QChar CR = QLatin1Char('\r');

// ---- the members' tables ----------------------------------------------------------------------------

// How a sheet is made. The filled kinds differ in the order of their procedures: when the
// title block is drawn, whether the title rows turn grey, whether the page counter takes the
// two rows after the ranking. The tested kinds only test their file: the power classes of
// bands that have none.
enum class Tipo { A, B, C, D, E, F, ProvatoAttivo, ProvatoCorrente, SoloProvato };

// passo is the sheet's base step: foglioAnnuale uses it, +20, +25 and +45, while riempi uses +30,
// +35 and +40. For a base of 150 the steps run 150, 170, 175, 180, 185, 190, 195. progresso is the
// bar value once the sheet is done.
struct Foglio {
    const char* nome;
    const char* categoria;
    const char* variante;  // of the annual file's name
    Tipo tipo;
    const char* titolo;
    const char* inCorso;
    const char* inCorsoPreparazione;  // a second status text while the sheet is set up; null: none
    const char* fatto;
    int passo;
    int progresso;
};

// A block of the combined sheet: a sheet copied from its row 1 (or from `primaRigaCorta` when
// the rule of its kind holds), pasted `scarto` rows below the last block, with a page break
// above it by its rule. A block that belongs to another is copied only with it.
enum class Interruzione { Mai, Sempre, SeSopra, SeLungo };
// Prima always copies from row 1. SeBloccoPrecedenteCorto uses primaRigaCorta when the previous
// block's last row is 19 or less. SeCoppiaCorta uses it when the head block's last row plus its
// own is under 20.
enum class RegolaRiga { Prima, SeBloccoPrecedenteCorto, SeCoppiaCorta };
// capo is an index into the same block vector and must point to an earlier block, since tutto
// checks the head's copied flag before the block itself.
struct Blocco {
    QString foglio;
    int capo;                // the block it belongs to; -1: none
    bool bandieraPropria;    // left out when its own sheet's file was missing
    int primaRigaCorta;
    RegolaRiga regola;
    int scarto;
    Interruzione interruzione;
};

// massimo is the progress bar's maximum. The first three sheets take the names of the new
// workbook's default sheets. foglioSelezionato is the 1-based sheet the workbook opens on.
// formaFine picks the completion text: 1 names the program folder, and other values name the
// category folder.
struct Membro {
    EsportazioneAnnuale cosa;
    const char* casa;  // the home category: the workbook's folder and name
    const char* banda;  // as the messages name it
    int massimo;
    std::vector<Foglio> fogli;
    const char* tutto;  // the combined sheet; null: none
    int passoTutto;
    const char* tuttoInCorso;
    std::vector<Blocco> blocchi;
    const char* fatto300;  // null: no such step
    int barraEliminazione;
    bool dueTestiEliminazione;
    int foglioSelezionato;
    int formaFine;     // of the completion message
    bool istanzeAperte;  // the 462 message speaks of open instances
    const char* luogo;
};

// The home and the foreign category of 50 and 1296 MHz.
std::vector<Blocco> dueBlocchi(const char* hb, const char* ec)
{
    // The foreign block breaks the page only when something was pasted above it.
    return {{t(hb), -1, true, 1, RegolaRiga::Prima, 1, Interruzione::Mai},
            {t(ec), -1, true, 1, RegolaRiga::Prima, 1, Interruzione::SeSopra}};
}

// 144 and 432 MHz: the home category with its power classes, then the foreign one with its
// own; the foreign low power leaves out its first rows (`ecBassoCorto`) when it and the
// foreign category are short together.
std::vector<Blocco> seiBlocchi(const char* banda, int ecBassoCorto)
{
    const QString b = t(banda);
    // Indices 0-5: HBH and HBL belong to HB (0), and ECH and ECL to EC (3). HBH and HBL ignore
    // their own missing-file flag, so only their head's absence or an empty sheet leaves them out.
    // Example on 144 MHz: EC ending at row 8 and ECL at row 9 give 17, which is under 20, so ECL
    // is copied from row 2 and pasted from two rows below the last block.
    return {{b + QStringLiteral("HB-Annuale"), -1, true, 1, RegolaRiga::Prima, 1, Interruzione::Mai},
            {b + QStringLiteral("HBH-Annuale"), 0, false, 1, RegolaRiga::Prima, 1, Interruzione::Sempre},
            {b + QStringLiteral("HBL-Annuale"), 0, false, 2, RegolaRiga::SeBloccoPrecedenteCorto, 1, Interruzione::SeLungo},
            {b + QStringLiteral("EC-Annuale"), -1, true, 1, RegolaRiga::Prima, 1, Interruzione::SeSopra},
            {b + QStringLiteral("ECH-Annuale"), 3, true, 1, RegolaRiga::Prima, 1, Interruzione::Sempre},
            {b + QStringLiteral("ECL-Annuale"), 3, true, ecBassoCorto, RegolaRiga::SeCoppiaCorta, 2, Interruzione::SeLungo}};
}

const std::vector<Membro>& membri()
{
    // Built once on first call. The microwave entry has no combined sheet, so esegui skips tutto,
    // step 300 and fatto300 for it.
    static const std::vector<Membro> m = {
        {EsportazioneAnnuale::Banda50, "1HB", "50 MHz", 6,
         {{"1EC-Annuale", "1EC", "", Tipo::A, "Category 1EC -   50 MHz   - Annual ranking", " 1EC in corso.....", nullptr,
           " 1EC Fatto.", 100, 1},
          {"1HB-Annuale", "1HB", "", Tipo::B, "Category 1HB -   50 MHz   - Annual ranking", " 1HB in corso.....", nullptr,
           " 1HB Fatto", 150, 2},
          {"1HBL-Annuale", "1HB", " LP", Tipo::ProvatoAttivo, "", " 1HB L in corso.....", nullptr, " ----", 200, 3},
          {"1HBH-Annuale", "1HB", " HI-Power", Tipo::ProvatoAttivo, "", " 1HB H in corso.....", nullptr, " ----", 250, 4}},
         "1HB-TUTTO", 299, " 50 MHz  ANNUALE in corso.....", dueBlocchi("1HB-Annuale", "1EC-Annuale"),
         " 50 ANNUALE Fatto", 6, true, 3, 1, false, " 101 excel  50 mhz Contatta l' autore_"},
        {EsportazioneAnnuale::Banda144, "2HB", "144 MHz", 6,
         {{"2EC-Annuale", "2EC", "", Tipo::A, "Category 2EC -  144 MHz   - Total annual ranking", " 2EC in corso.....",
           nullptr, " 2EC Fatto.", 100, 1},
          {"2HB-Annuale", "2HB", "", Tipo::B, "Category 2HB -  144 MHz   - Total annual ranking", " 2HB in corso.....",
           nullptr, " 2HB Fatto", 150, 2},
          {"2HBL-Annuale", "2HB", " LO-Power", Tipo::C, "Category 2HB - Low Power  - Annual ranking",
           " 2HB Lo pwr in corso....", " 2HB Lo pwr in corso.....", " 2HB Lo pwr Fatto", 200, 3},
          {"2HBH-Annuale", "2HB", " HI-Power", Tipo::D, "Category 2HB -  HI Power  - HP Annual ranking",
           " 2HB HI Pwr in corso...", nullptr, " 2HB HI Pwr Fatto", 250, 4},
          {"2ECH-Annuale", "2EC", " HI-Power", Tipo::E, "Category 2EC -  HI Power  - HP Annual ranking",
           " 2EC HI pwr in corso...", nullptr, " 2EC HI pwr  Fatto", 2150, 5},
          {"2ECL-Annuale", "2EC", " LO-Power", Tipo::F, "Category 2EC - Low Power  - LP Annual ranking",
           " 2EC L in corso.....", nullptr, " 2ECL Fatto", 2250, 5}},
         "2HB-TUTTO", 2100, " 144 ANNUALE in corso.....", seiBlocchi("2", 2), " 144 ANNUALE Fatto", 5, false, 2, 2, true,
         " 101 excel  144 mhz Contatta l' autore del software_"},
        {EsportazioneAnnuale::Banda432, "3HB", "432 MHz", 5,
         {{"3EC-Annuale", "3EC", "", Tipo::A, "Category 3EC -   432 MHz  - Total Annual ranking", " 3EC in corso.....",
           nullptr, " 3EC Fatto.", 100, 1},
          {"3HB-Annuale", "3HB", "", Tipo::B, "Category 3HB -   432 MHz  - Total Annual ranking", " 3HB in corso.....",
           nullptr, " 3HB Fatto", 150, 2},
          {"3HBL-Annuale", "3HB", " LO-Power", Tipo::C, "Category 3HB - Low Power  - Annual ranking",
           " 3HB Lo in corso.....", " 3HB Lo pwr in corso.....", " 3HB Lo pwr Fatto", 200, 3},
          {"3HBH-Annuale", "3HB", " HI-Power", Tipo::D, "Category 3HB -  HI Power  - HP Annual ranking",
           " 3HB HI Pwr in corso.....", nullptr, " 3 H Fatto", 250, 4},
          {"3ECH-Annuale", "3EC", " HI-Power", Tipo::E, "Category 3EC -  HI Power  - HP Annual ranking",
           " 3EC HI pwr in corso...", nullptr, " 3EC HI pwr  Fatto", 2150, 5},
          {"3ECL-Annuale", "3EC", " LO-Power", Tipo::F, "Category 3EC - Low Power  - LP Annual ranking",
           " 3EC L in corso.....", nullptr, " 3ECL Fatto", 2250, 5}},
         "3HB-TUTTO", 2295, " 432 ANNUALE in corso.....", seiBlocchi("3", 3), " 432 ANNUALE Fatto", 5, false, 2, 2, true,
         " 101 excel  432 mhz Contatta l' autore del software_"},
        {EsportazioneAnnuale::Banda1k3, "4HB", "1296 MHz", 6,
         {{"4EC-Annuale", "4EC", "", Tipo::A, "Category 4EC -  1296 MHz  - Annual ranking", " 4EC in corso.....", nullptr,
           " 4EC Fatto.", 100, 1},
          {"4HB-Annuale", "4HB", "", Tipo::B, "Category 4HB -  1296 MHz  - Annual ranking", " 4HB in corso.....", nullptr,
           " 4HB Fatto", 150, 2},
          {"4HBL-Annuale", "4HB", " LO-Power", Tipo::ProvatoAttivo, "", " 4HB Low in corso.....", nullptr, " ---", 200, 3},
          {"4HBH-Annuale", "4HB", " HI-Power", Tipo::ProvatoCorrente, "", " 4HB H in corso.....", nullptr, " 4HB H Fatto",
           250, 4}},
         "4HB-TUTTO", 295, " 1296 MHz  ANNUALE in corso.....", dueBlocchi("4HB-Annuale", "4EC-Annuale"),
         " 1296 MHz ANNUALE Fatto", 6, true, 3, 3, false, " 101 excel   1k3 mhz Contatta l' autore del software_"},
        {EsportazioneAnnuale::Microonde, "5HB", "2,3 GHz & Up", 4,
         {{"5EC-Annuale", "5EC", "", Tipo::A, "Category 5EC 2,3 GHz & Up - Annual ranking", " 5EC in corso.....", nullptr,
           " 5EC Fatto.", 100, 1},
          {"5HB-Annuale", "5HB", "", Tipo::B, "Category 5HB 2,3 GHz & Up - Annual ranking", " 5HB in corso.....", nullptr,
           " 5HB Fatto", 150, 2},
          {"5HBL-Annuale", "5HB", " LO-Power", Tipo::SoloProvato, "", " 5 L in corso.....", nullptr, " 5HB L Fatto", 200, 3},
          {"5HBH-Annuale", "5HB", " HI-Power", Tipo::ProvatoCorrente, "", " 5 H in corso.....", nullptr, " 5 H Fatto", 250,
           4}},
         nullptr, 0, nullptr, {}, nullptr, 4, true, 1, 3, false, " 101 excel  23H mhz Contatta l' autore del software_"},
    };
    return m;
}

// Only kinds A to F are filled; the tested kinds read their file and at most select their sheet.
bool riempito(Tipo t)
{
    return t == Tipo::A || t == Tipo::B || t == Tipo::C || t == Tipo::D || t == Tipo::E || t == Tipo::F;
}

// ---- the build ---------------------------------------------------------------------------------------

class Costruzione {
public:
    // The contact row is read once from the program folder and written on every filled sheet.
    Costruzione(const VariabiliPrg& prg, Dialogs& ui, const RichiestaEsportazioneAnnuale& r, AvanzamentoAnnuale& av,
                const Membro& m)
        : prg_(prg), ui_(ui), r_(r), av_(av), m_(m), trofeo_(prg.percorsi.cartella_trofeo),
          programma_(prg.percorsi.cartella_programma), contatto_(rigaContatto(programma_))
    {
    }

    bool esegui();

private:
    void passo(int n) { passo_ = n; }
    Worksheet foglio(const QString& nome) const { return cartella_.sheets().item(nome); }
    void attiva(const QString& nome);
    Worksheet aggiungiFoglio(int numero, const QString& nome);
    void avvio();
    void foglioAnnuale(const Foglio& f, int numero);
    void riempi(const Foglio& f, const QStringList& righe);
    void tutto();
    bool eliminazione();
    bool salvataggio();
    // `erroreFile`: the file error number of a save or an export that could not write `file`.
    void fallimento(int numero, const QString& file, int erroreFile = 0);
    PiedeAnnuale piede() const
    {
        return {prg_.mese.anno_contest, prg_.versione.versione_puntata, prg_.mese.mese_inglese};
    }

    const VariabiliPrg& prg_;
    Dialogs& ui_;
    const RichiestaEsportazioneAnnuale& r_;
    AvanzamentoAnnuale& av_;
    const Membro& m_;
    const QString trofeo_, programma_;
    const QString contatto_;  // the contact row of every ranking sheet

    Application app_;
    Workbook cartella_;
    Worksheet foglio_;
    int passo_ = 0;
    double oraInizio_ = 0;
    QHash<int, QString> nomePredefinito_;
    // The sheets whose annual file was missing in this build.
    QHash<QString, int> vuoti_;
    // The sheets that hold no station, their file missing or without a line: no page of
    // the combined sheet shows them.
    QSet<QString> senzaStazioni_;
    bool tuttoSenzaBlocchi_ = false;
    QString nomeFile_;
};

// Runs the steps in a fixed order: start, each sheet in table order, combined sheet, deletion,
// save. It returns true only when the save and the copy both succeed. Exceptions from any step are
// caught below. A false from eliminazione or salvataggio has already shown its own message.
bool Costruzione::esegui()
{
    try {
        avvio();
        for (size_t i = 0; i < m_.fogli.size(); ++i) foglioAnnuale(m_.fogli[i], int(i) + 1);
        if (m_.tutto) {
            passo(m_.passoTutto);
            tutto();
            // Step 300 marks the end of the combined sheet, and the bar goes to 5.
            passo(300);
            av_.barra(5);
            av_.stato(t(m_.fatto300));
        }
        if (!eliminazione()) return false;
        return salvataggio();
    } catch (const SpreadsheetError& e) {
        fallimento(e.number(), e.file(), e.fileError());
    } catch (const ErroreFile& e) {
        fallimento(e.numero, e.percorso);
    }
    return false;
}

void Costruzione::avvio()
{
    passo(11);
    // The start time, from which salvataggio computes the duration shown at the end.
    oraInizio_ = secondiDallaMezzanotte();
    av_.massimo(m_.massimo);
    av_.barra(0);
    av_.stato(QStringLiteral(" inizio conversione ...... "));
    av_.sfondoStato(QColor(0, 192, 192));
    // The step callback lets a failure while the workbook is being created report the step it
    // reached. The result holds the application, the workbook and the default sheet names by
    // number.
    NuovaCartellaAnnuale n = nuovaCartellaAnnuale([this](int p) { passo(p); });
    app_ = n.app;
    cartella_ = n.cartella;
    nomePredefinito_ = n.nomi;
    passo(50);
    foglio_ = foglio(nomePredefinito_.value(1));
    // The first three table sheets rename the workbook's default sheets 1-3 at steps 60, 62 and
    // 64, so each band's table must list at least three sheets; each lists four or six.
    for (int n = 1; n <= 3; ++n) {
        passo(58 + 2 * n);
        foglio(nomePredefinito_.value(n)).setName(t(m_.fogli[size_t(n - 1)].nome));
    }
}

Worksheet Costruzione::aggiungiFoglio(int numero, const QString& nome)
{
    Sheets fogli = cartella_.sheets();
    fogli.add(fogli.item(fogli.count()));
    // Stores the new sheet's default name under its number; the sheet is then found by that name
    // and renamed.
    nomeDelFoglioAggiunto(cartella_, numero, nomePredefinito_[numero]);
    Worksheet f = foglio(nomePredefinito_.value(numero));
    f.setName(nome);
    return f;
}

void Costruzione::attiva(const QString& nome)
{
    foglio_ = foglio(nome);
    foglio_.select();
    // Gridlines are hidden for every sheet made current through attiva.
    app_.activeWindow().setDisplayGridlines(false);
}

void Costruzione::foglioAnnuale(const Foglio& f, int numero)
{
    const QString nome = t(f.nome);
    passo(f.passo);
    av_.stato(t(f.inCorso));
    // Reset to 0 for each sheet and set to 1 below only on a missing file. eliminazione and tutto
    // read this flag.
    vuoti_[nome] = 0;
    const QString percorso = annuale::fileClassificaAnnuale(trofeo_, t(f.categoria), t(f.variante));
    passo(f.passo + 20);
    QStringList righe;
    const int errore = leggiRighe(percorso, righe);
    // Any read error other than file-not-found throws. esegui catches it at step passo+20 and
    // reports it with the path.
    if (errore != err::nessuno && errore != err::file_non_trovato) throw ErroreFile{errore, percorso};
    // The sheets after the third are added after the last one, also for a missing file.
    if (numero > 3) aggiungiFoglio(numero, nome);
    // all_of is true on an empty list, so a missing file and a file of blank lines both mark the
    // sheet as having no stations.
    if (std::all_of(righe.cbegin(), righe.cend(), [](const QString& r) { return r.trimmed().isEmpty(); }))
        senzaStazioni_.insert(nome);
    if (errore == err::file_non_trovato) {
        vuoti_[nome] = 1;
    } else {
        passo(f.passo + 25);
        // ProvatoAttivo selects the sheet and hides its gridlines. ProvatoCorrente only makes it
        // the current sheet. SoloProvato leaves the sheet untouched.
        if (riempito(f.tipo)) riempi(f, righe);
        else if (f.tipo == Tipo::ProvatoAttivo) attiva(nome);
        else if (f.tipo == Tipo::ProvatoCorrente) foglio_ = foglio(nome);
    }
    passo(f.passo + 45);
    av_.barra(f.progresso);
    av_.stato(t(f.fatto));
}

void Costruzione::riempi(const Foglio& f, const QStringList& righe)
{
    const QString nome = t(f.nome);
    // A draws the title first, greys it and adds two rows; B adds two rows; C draws the title
    // first and adds two rows; D uses none of the three; E and F grey the title.
    const bool titoloPrima = f.tipo == Tipo::A || f.tipo == Tipo::C;
    const bool grigio = f.tipo == Tipo::A || f.tipo == Tipo::E || f.tipo == Tipo::F;
    const bool piuDue = f.tipo == Tipo::A || f.tipo == Tipo::B || f.tipo == Tipo::C;
    attiva(nome);
    // Columns are formatted down to the row the last input line would occupy if every line gave
    // one row.
    formatta_colonne_classifica_annuale(app_, foglio_, kPrimaRigaAnnuale - 1 + int(righe.size()));
    if (titoloPrima) titolo_foglio_annuale(app_, prg_.mese.anno_contest);
    // Both branches fill rows 2 and 3 of column 1; only F writes the title before the contact row.
    if (f.tipo == Tipo::F) {
        foglio_.cells(2, 1).setValue(t(f.titolo));
        foglio_.cells(3, 1).setValue(contatto_);
    } else {
        foglio_.cells(3, 1).setValue(contatto_);
        foglio_.cells(2, 1).setValue(t(f.titolo));
    }
    if (f.inCorsoPreparazione) av_.stato(t(f.inCorsoPreparazione));
    formatta_righe_titolo_annuale(app_, foglio_);
    intestazioni_colonne_annuale(foglio_);

    passo(f.passo + 30);
    GrigliaAnnuale griglia;
    // Each line is parsed at the row after the grid's current last row, so the ranking rows follow
    // one another.
    for (const QString& r : righe) griglia.aggiungi(scomponi_riga_annuale(r, griglia.ultimaRiga() + 1));
    const int numeroClassificati = griglia.numeroRighe();
    if (!titoloPrima) titolo_foglio_annuale(app_, prg_.mese.anno_contest);
    griglia.scrivi(foglio_);
    if (grigio) colora_grigio_titolo_annuale(foglio_);

    passo(f.passo + 35);
    formatta_righe_classifica_annuale(app_);
    // Kinds A, B and C leave two rows after the ranking for the page counter. For example, a
    // ranking ending at row 40 gives 42.
    const int rigaCorrente = griglia.ultimaRiga() + (piuDue ? 2 : 0);

    passo(f.passo + 40);
    foglio_.select();
    // Pagination runs only when the request's value is 35; the page setup and footer are always
    // applied.
    if (r_.valoreImpaginazione == 35) impagina_classifica_annuale(app_, rigaCorrente, numeroClassificati);
    imposta_pagina_classifica(app_, r_.stampanteDisponibile, piede());
    app_.range(QStringLiteral("A1")).select();
    griglia.azzera();
}

// ---- the combined sheet --------------------------------------------------------------------------

void Costruzione::tutto()
{
    av_.stato(t(m_.tuttoInCorso));
    const QString nome = t(m_.tutto);
    // The combined sheet is numbered after the table's sheets, for example 7 on 144 MHz.
    Worksheet combinato = aggiungiFoglio(int(m_.fogli.size()) + 1, nome);
    attiva(nome);
    formatta_colonne_classifica_annuale(app_, foglio_, 0);

    // d is the row below which the next block is pasted, and n[i] is the last source row copied. A
    // skipped block keeps n at 0, so on 144 MHz an HBL that follows a skipped HBH is copied from
    // row 2.
    int d = 0;
    std::vector<int> n(m_.blocchi.size(), 0);
    std::vector<bool> copiato(m_.blocchi.size(), false);
    for (size_t i = 0; i < m_.blocchi.size(); ++i) {
        const Blocco& b = m_.blocchi[i];
        const QString& sorgente = b.foglio;
        // A block is left out when its head was not copied, when its own missing-file flag
        // applies, or when its sheet holds no station.
        if (b.capo >= 0 && !copiato[size_t(b.capo)]) continue;
        if (b.bandieraPropria && vuoti_.value(sorgente) == 1) continue;
        if (senzaStazioni_.contains(sorgente)) continue;
        foglio_ = foglio(sorgente);
        foglio_.select();
        // The last used row in column 1 plus 3: a sheet ending at row 17 has rows up to 20 copied.
        n[i] = foglio_.lastRow(1) + 3;
        int primaRiga = 1;
        if (b.regola == RegolaRiga::SeBloccoPrecedenteCorto && n[i - 1] <= 19) primaRiga = b.primaRigaCorta;
        if (b.regola == RegolaRiga::SeCoppiaCorta && n[size_t(b.capo)] + n[i] < 20) primaRiga = b.primaRigaCorta;
        foglio_.select();
        app_.rows(QString::number(primaRiga) + QLatin1Char(':') + QString::number(n[i])).select();
        app_.selection().copy();
        combinato.select();
        // Rows d+scarto to d+n[i] are selected in the combined sheet. On the first block d is 0,
        // so with a scarto of 1 the range starts at row 1.
        app_.rows(QString::number(d + b.scarto) + QLatin1Char(':') + QString::number(d + n[i])).select();
        const bool interruzione = b.interruzione == Interruzione::Sempre ||
                                  (b.interruzione == Interruzione::SeSopra && d > 0) ||
                                  (b.interruzione == Interruzione::SeLungo && n[i] > 19);
        // The break is added at the active cell of the selected destination, before the paste.
        // SeSopra needs a block already pasted, and SeLungo a block longer than 19 rows.
        if (interruzione) app_.activeWindow().selectedSheets().hPageBreaks().add(app_.activeCell());
        combinato.paste();
        foglio_.select();
        app_.range(QStringLiteral("A1")).select();
        combinato.select();
        // The next block starts three rows below the combined sheet's last used row.
        d = combinato.lastRow(1) + 3;
        app_.cells(d, 1).select();
        copiato[i] = true;
    }

    // A combined sheet that took no block is deleted with the empty sheets: it gets no copy.
    tuttoSenzaBlocchi_ = std::none_of(copiato.begin(), copiato.end(), [](bool c) { return c; });
    // Without a printer there is neither page setup nor PDF.
    if (!r_.stampanteDisponibile) return;
    imposta_pagina_classifica(app_, true, piede());
    if (!r_.pdf || r_.pdfNonPossibile || tuttoSenzaBlocchi_) return;
    const QString nomePdf = t(m_.casa) + QStringLiteral(" Classifica Annuale a ") + prg_.mese.mese_contest.toLower() +
                            QStringLiteral(".pdf");
    // The same PDF is exported to the category folder and then to the program folder. It is named
    // like "2HB Classifica Annuale a " plus the month in lower case plus ".pdf".
    for (const QString& cartella : {cartellaCategoria(trofeo_, t(m_.casa)), programma_}) {
        const QString pdf = unisci(cartella, nomePdf);
        try {
            app_.activeSheet().exportAsFixedFormat(xlTypePDF, pdf, xlQualityStandard, true, false, false);
        } catch (const SpreadsheetError& e) {
            // A full disk ends the build here, as it would at the save; another failure lets the
            // workbook go on and be saved, and the copy that failed is named.
            if (e.fileError() == err::disco_pieno) throw;
            ui_.msgBox(messaggioOperazioneFile(QStringLiteral("scrivere la copia PDF della classifica annuale"), pdf,
                                               e.fileError() != err::nessuno ? e.fileError() : e.number()));
        }
    }
}

// ---- the end ------------------------------------------------------------------------------------------

bool Costruzione::eliminazione()
{
    passo(3195);
    av_.barra(m_.barraEliminazione);
    if (m_.dueTestiEliminazione) av_.stato(QStringLiteral(" Eliminazione fogli vuoti in corso...."));
    av_.stato(QStringLiteral(" Eliminazione fogli vuoti"));
    bool nessuno = true;
    // True only when every table sheet's file was missing; a sheet absent from vuoti_ reads as 0.
    for (const Foglio& f : m_.fogli) nessuno = nessuno && vuoti_.value(t(f.nome)) == 1;
    if (nessuno) {
        // Nothing to put into a workbook: none is saved.
        cartella_.close();
        app_.quit();
        ui_.msgBox(QStringLiteral(" Non c'è nessuna classifica annuale della banda ") + t(m_.banda) + QStringLiteral(".") +
                   CR + QStringLiteral(" Esegui e ordina prima le classifiche annuali: nessun file è stato salvato."));
        return false;
    }
    for (const Foglio& f : m_.fogli) {
        if (vuoti_.value(t(f.nome)) != 1) continue;
        // Alerts are turned off so the sheet deletion does not wait for the spreadsheet's
        // confirmation prompt.
        app_.setDisplayAlerts(false);
        foglio(t(f.nome)).deleteSheet();
        app_.setDisplayAlerts(true);
    }
    if (m_.tutto && tuttoSenzaBlocchi_) {
        app_.setDisplayAlerts(false);
        foglio(t(m_.tutto)).deleteSheet();
        app_.setDisplayAlerts(true);
    }
    // The sheet the workbook opens on, when it is still there; else the first.
    Sheets fogli = cartella_.sheets();
    // For example, 50 MHz opens on sheet 3; if deletions leave only two sheets, sheet 1 is
    // selected instead.
    fogli.item(m_.foglioSelezionato <= fogli.count() ? m_.foglioSelezionato : 1).select();
    app_.range(QStringLiteral("A1")).select();
    return true;
}

bool Costruzione::salvataggio()
{
    passo(4000);
    // For example, "2HB Classifica Annuale a " plus the month in lower case plus ".xlsx".
    nomeFile_ = t(m_.casa) + QStringLiteral(" Classifica Annuale a ") + prg_.mese.mese_contest.toLower() +
                QStringLiteral(".xlsx");
    passo(5005);
    // The save replaces an earlier workbook of the same name itself, through a temporary
    // file: the earlier one stays until the new one is complete.
    const QString salvato = unisci(cartellaCategoria(trofeo_, t(m_.casa)), nomeFile_);
    // One that may not be written stays as it is, and is named.
    if (esisteFile(salvato) && solaLettura(salvato)) throw ErroreFile{err::permesso_negato, salvato};
    // Print areas are set only when a printer is available, matching the page setup done earlier.
    if (r_.stampanteDisponibile) areeDiStampa(cartella_);
    cartella_.saveAs(salvato);
    cartella_.close();
    app_.quit();
    // The handles are cleared after quitting, so nothing later refers to the closed workbook or
    // the ended application.
    foglio_ = Worksheet();
    cartella_ = Workbook();
    app_ = Application();
    av_.tempo(testoDurata(secondiDallaMezzanotte() - oraInizio_));
    av_.stato(QStringLiteral(" "));
    passo(3120);
    const QString copia = unisci(programma_, nomeFile_);
    // A failed copy still leaves the saved workbook. The message names it and the copy that
    // failed, and the build returns false.
    if (const int e = copiaFile(salvato, copia); e != err::nessuno) {
        ui_.msgBox(QStringLiteral(" La cartella è salvata in : ") + salvato + CR +
                   messaggioOperazioneFile(QStringLiteral("copiarla nella cartella del programma"), copia, e));
        return false;
    }
    passo(186);
    const QString cartella = m_.formaFine == 1 ? programma_ : cartellaCategoria(trofeo_, t(m_.casa));
    if (m_.formaFine == 1) {
        ui_.msgBox(QStringLiteral(" Procedura terminata correttamente.") + CR + QStringLiteral(" ") + CR +
                   QStringLiteral(" File salvato in  :") + cartella + CR + QStringLiteral(" Nome file : ") + nomeFile_);
    } else {
        ui_.msgBox(QStringLiteral(" Procedura terminata correttamente") + CR +
                   (m_.formaFine == 2 ? QStringLiteral(" File salvato in  :") : QStringLiteral(" File salvato in : ")) +
                   cartella + CR + QStringLiteral(" Nome file : ") + nomeFile_);
    }
    return true;
}

void Costruzione::fallimento(int numero, const QString& file, int erroreFile)
{
    // The step is read before the cleanup below.
    const QString riga = QString::number(passo_);
    QString messaggio =
        messaggioGuastoAnnuale(numero, passo_, m_.istanzeAperte, t(m_.luogo), prg_.versione.versione_puntata);
    // A file error gets its own explanation of the file. Otherwise a named file is only appended.
    if (erroreFile != err::nessuno) messaggio = conFileFallito(messaggio, file, erroreFile);
    else if (!file.isEmpty()) messaggio += CR + QStringLiteral(" File : ") + file;

    // What was built is kept under a name of its own, in the program folder.
    const QString salvato = salvaCartellaInterrotta(cartella_, programma_, QStringLiteral("Non_salvato_"));
    // The application may be unset when the failure came before avvio created it.
    if (!app_.isNothing()) app_.quit();
    foglio_ = Worksheet();
    cartella_ = Workbook();
    app_ = Application();
    messaggio += CR + QStringLiteral(" Interrotto alla riga ") + riga + QLatin1Char('.');
    messaggio += salvato.isEmpty() ? CR + QStringLiteral(" Nessun file è stato salvato.")
                                   : CR + QStringLiteral(" Il lavoro fatto è salvato in : ") + programma_ + CR +
                                         QStringLiteral(" Nome file : ") + salvato;
    ui_.msgBox(messaggio);
}

}  // namespace

bool esportaClassificaAnnuale(const VariabiliPrg& prg, Dialogs& ui, const RichiestaEsportazioneAnnuale& richiesta,
                              AvanzamentoAnnuale& avanzamento)
{
    // The sections export is handled by its own function with the same arguments.
    if (richiesta.cosa == EsportazioneAnnuale::Sezioni) return esportaSezioniAnnuale(prg, ui, richiesta, avanzamento);
    // The first table entry matching the request is built; a request with no matching entry
    // returns false.
    for (const Membro& m : membri()) {
        if (m.cosa != richiesta.cosa) continue;
        Costruzione c(prg, ui, richiesta, avanzamento, m);
        return c.esegui();
    }
    return false;
}

}  // namespace velk
