#include "workbooks/classifica_mensile.h"

#include <QHash>
#include <array>

#include "contest/nomi_file.h"
#include "contest/vb.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/spreadsheet/spreadsheet.h"
#include "workbooks/fallimenti_cartella.h"
#include "workbooks/foglio_statistica.h"
#include "workbooks/layout_foglio.h"
#include "workbooks/righe_foglio.h"

namespace velk {

using namespace xl;

namespace {

QString t(const char* s)
{
    return QString::fromUtf8(s);
}

const QString kNessunPartecipante = QStringLiteral("Nessun partecipante.");
const QString kContestNonCaricato = QStringLiteral("scegli nome contest");

// ---- the sheet tables ------------------------------------------------------------------------------

// When the home categories write their error legend.
enum class Legenda { Nessuna, Dopo, PrimaEDopo };

// The eight single-band categories. A sheet number of 0: the sheet comes with the new
// workbook. `passo` is the step of the existence test; the category completes at passo + 25.
struct CategoriaSingola {
    const char* codice;
    int passo;
    const char* foglio;
    int numeroFoglio;
    const char* titolo;
    int progresso;
    const char* fatto;
    bool estera;
    const char* avviso;
    const char* titoloIncompleto;  // null: the title stays
    Legenda legenda;
    int scartoPaginazione;  // added to the last data row before the page blocks
};

const char* const kAvvisoCategoria = " Classifica non valida al fine del trofeo VELK ";

const CategoriaSingola kCategorie[] = {
    {"1EC", 120, "1EC-50M", 0, "Category  1EC - 50  MHz - ", 1, " 1EC Fatto.", true, kAvvisoCategoria,
     "Category  EC - 50  MHz - ", Legenda::Nessuna, 2},
    {"1HB", 170, "1HB-50M", 0, "Category  1HB - 50  MHz - ", 2, " 1HB Fatto", false, kAvvisoCategoria, nullptr,
     Legenda::Dopo, 2},
    {"2EC", 220, "2EC-144", 0, "Category  2EC - 144 MHz - ", 3, " 2EC Fatto", true, kAvvisoCategoria,
     "Category  EC - 144  MHz - ", Legenda::Nessuna, 2},
    {"2HB", 270, "2HB-144", 4, "Category  2HB - 144 MHz - ", 4, " 2HB Fatto", false, kAvvisoCategoria, nullptr,
     Legenda::Dopo, 0},
    {"3EC", 320, "3EC-432", 5, "Category  3EC - 432 MHz - ", 5, " 3EC Fatto", true, kAvvisoCategoria,
     "Category  EC - 432  MHz - ", Legenda::Nessuna, 2},
    {"3HB", 370, "3HB-432", 6, "Category  3HB - 432 MHz - ", 6, " 3HB Fatto", false,
     " classifica non valida al fine del trofeo VELK ", nullptr, Legenda::Dopo, 0},
    {"4EC", 420, "4EC-1K3", 7, "Category  4EC - 1,3 GHz - ", 7, " 4EC Fatto", true, kAvvisoCategoria,
     "Category  EC - 1296  MHz - ", Legenda::Nessuna, 2},
    {"4HB", 470, "4HB-1K3", 8, "Category  4HB - 1,3 GHz - ", 8, " 4HB Fatto", false, kAvvisoCategoria, nullptr,
     Legenda::PrimaEDopo, 0},
};

// The six microwave bands of 5HB; the first has its title in row 2, the others in row 3.
struct BandaMicroonde {
    const char* codice;
    int passo;
    const char* foglio;
    int numeroFoglio;
    const char* titolo;
    const char* inCorso;
    const char* fatto;
    bool titoloInRiga2;
};

const BandaMicroonde kBande[] = {
    {"23H", 520, "5HB-23H", 11, "Category  5HB - 2,3 GHz - ", " 5HB-23H in corso.....", " 5HB-23H  fatto", true},
    {"57H", 570, "5HB-57H", 12, "Category  5HB - 5,7 GHz - ", " 5HB-57H in corso.....", " 5HB-57H  Fatto", false},
    {"10H", 620, "5HB-10H", 13, "Category  5HB - 10  GHz - ", " 5HB-10H in corso.....", " 5HB-10H  Fatto", false},
    {"24H", 670, "5HB-24H", 14, "Category  5HB - 24  GHz - ", " 5HB-24H in corso.....", " 5HB-24H  Fatto", false},
    {"47H", 720, "5HB-47H", 15, "Category  5HB - 47  GHz - ", " 5HB-47H in corso.....", " 5HB-47H  Fatto", false},
    {"76H", 770, "5HB-76H", 16, "Category  5HB - 76  GHz - ", " 5HB-76H in corso.....", " 5HB Fatto", false},
};

// The power-class pairs: a high-power sheet ("-HL", which also receives the low-power
// stations) and a low-power work sheet ("-L").
struct CoppiaPotenza {
    const char* codice;
    const char* banda;
    int passo;  // the existence test; the pair completes at passo + 70
    int foglioAlto;
    bool nazionale;
    const char* titoloAlto;
    const char* titoloBasso;
    const char* inizioAlto;
    const char* inizioBasso;  // null: the label keeps its text
    const char* fineAlto;
    const char* fineBasso;
};

const CoppiaPotenza kCoppie[] = {
    {"2HB", "144 ", 1010, 17, true, " 144 MHz High Power  - ", " 144 MHz Low Power  - ", " HI power ... in corso",
     " LO power in corso....", " HI power Fatto", " LO power Fatto"},
    {"3HB", "432 ", 1110, 19, true, " 432 MHz High Power  - ", " 432 MHz Low Power  - ", " HI power ... in corso",
     nullptr, " HI power Fatto", " LO power Fatto"},
    {"2EC", "144 ", 1210, 21, false, " 144 MHz High Power  - ", " 144 MHz Low Power  - ", "  in corso", nullptr,
     " Fatto", " Fatto"},
    {"3EC", "432 ", 1310, 23, false, " 432 MHz High Power  - ", " 432 MHz Low Power  - ", " HI power ... in corso",
     nullptr, " HI power Fatto", " Fatto"},
};

// The combined sheets, in the order the run makes them.
struct FoglioTutto {
    const char* foglio;
    int numeroFoglio;
    int passo;
    const char* nazionale;
    const char* estera;
    const char* bloccoNazionale;
    const char* bloccoEstero;
    const char* potenzaNazionale;  // null: the band has no power classes
    const char* potenzaEstera;
    bool potenzaDallaRiga2;  // the power-class blocks leave out their first row when the EC ranking exists
    const char* inCorso;
    const char* fatto;
    bool OpzioniClassificaMensile::*pdf;
    const char* prefissoPdf;
    bool erroriPropri;  // reports its own failures and lets the run go on
};

const FoglioTutto kTutti[] = {
    {"3HB-TUTTO", 25, 19430, "3HB", "3EC", "3HB-432", "3EC-432", "3HB-HL", "3EC-HL", false,
     " 3HB Tutti in corso.....", " 3HB TUTTO Fatto", &OpzioniClassificaMensile::pdf432, "3HB Classifica Mese di ",
     true},
    {"2HB-TUTTO", 26, 19455, "2HB", "2EC", "2HB-144", "2EC-144", "2HB-HL", "2EC-HL", true,
     " 2HB Tutti in corso.....", " 2HB TUTTO Fatto", &OpzioniClassificaMensile::pdf144, "2HB Classifica Mese di ",
     false},
    {"1HB-TUTTO", 27, 19955, "1HB", "1EC", "1HB-50M", "1EC-50M", nullptr, nullptr, false,
     " 1HB Tutti in corso.....", " 1HB TUTTO Fatto", &OpzioniClassificaMensile::pdf50, "1HB Classifica Mese di ",
     false},
    {"4HB-TUTTO", 28, 19960, "4HB", "4EC", "4HB-1K3", "4EC-1K3", nullptr, nullptr, false,
     " 4HB Tutti in corso.....", " 4HB TUTTO Fatto", &OpzioniClassificaMensile::pdf1k3, "4HB Classifica Mese di ",
     false},
};

const char* const kMicroonde[] = {"23H", "57H", "10H", "24H", "47H", "76H"};

// ---- the run ---------------------------------------------------------------------------------------------

class Costruzione {
public:
    Costruzione(VariabiliPrg& prg, Dialogs& ui, OpzioniClassificaMensile& opz, AvanzamentoClassifica& av)
        : prg_(prg), ui_(ui), opz_(opz), av_(av), trofeo_(prg.percorsi.cartella_trofeo),
          programma_(prg.percorsi.cartella_programma), mese_(prg.mese.mese_contest),
          contatto_(rigaContatto(programma_))
    {
    }

    EsitoClassificaMensile esegui();

private:
    void passo(int n) { passo_ = n; }
    Worksheet foglio(const QString& nome) const { return cartella_.sheets().item(nome); }
    // Sheet `numero` added after the last one, found under its default name and renamed.
    Worksheet aggiungiFoglio(int numero, const QString& nome);
    // `foglio_` becomes the sheet, selected, without gridlines.
    void attiva(const QString& nome);
    // The lines of a category's monthly ranking; false when the file is missing.
    bool leggiClassifica(const QString& codice, QStringList& righe) const;
    void dataContest(const QString& categoria);
    PiedePagina piede() const { return {prg_.mese.anno_contest, prg_.versione.versione_puntata, dataContest_}; }
    void impostaPagina(const TipoFoglio& tipo);
    void impostaPagina(const TipoFoglio& tipo, const PiedePagina& piede);
    void esporta(const QString& nome);

    void avvio();
    void categoria(const CategoriaSingola& c);
    void microonde();
    void banda(const BandaMicroonde& b, bool primaBanda);
    void potenza(const CoppiaPotenza& c);
    void sottoclassifica(const CoppiaPotenza& c, const QStringList& righe, bool alta);
    void overall();
    void combinati();
    void tutto(const FoglioTutto& f);
    void statistiche();
    void rimozione();
    void salvataggio();

    // The failure of a step: the workbook saved under a failure name and the reason shown.
    // `erroreFile`: the file error number when `file` could not be written.
    void fallimento(int numero, const QString& file, int erroreFile);
    QString salvaDopoErrore(const QString& prefisso);

    VariabiliPrg& prg_;
    Dialogs& ui_;
    OpzioniClassificaMensile& opz_;
    AvanzamentoClassifica& av_;
    const QString trofeo_, programma_, mese_;
    const QString contatto_;  // the contact row of every ranking sheet

    EsitoClassificaMensile esito_;
    Application app_;
    Workbook cartella_;
    Worksheet foglio_;
    int passo_ = 0;
    double oraInizio_ = 0;
    std::array<QString, 33> nomePredefinito_;
    bool nomiInglesi_ = false;
    bool nonValida_ = false;  // the ranking on the sheet being built is not valid for the trophy
    QString dataContest_;
    // The date each category's own sheet printed: its power-class sheets print the same.
    QHash<QString, QString> dataDellaCategoria_;
    std::vector<SottoclassificaNonScritta> nonScritte_;
    QStringList gruppi_;  // the home groups whose rankings the workbook holds: they name it
    QString nomeCartellaMese_;
    bool salvata_ = false;  // the workbook is saved under its own name; only its copies may follow
};

EsitoClassificaMensile Costruzione::esegui()
{
    oraInizio_ = secondiDallaMezzanotte();
    if (prg_.mese.titolo_contest == kContestNonCaricato) {
        passo(11);
        ui_.msgBox(QStringLiteral(" Devi caricare o offettuare i controlli di un contest,") + QLatin1Char('\r') +
                   QStringLiteral(" prima di eseguire questa procedura"));
        return esito_;
    }
    if (prg_.versione.numero_versione_excel < 14) {
        passo(1111);
        ui_.msgBox(QStringLiteral(" versione excel non compatibile"));
        return esito_;
    }
    try {
        avvio();
        for (const CategoriaSingola& c : kCategorie) categoria(c);
        microonde();
        for (const CoppiaPotenza& c : kCoppie) potenza(c);
        // The collecting sheet of the microwave bands is finished: its legend and page.
        passo(1390);
        attiva(QStringLiteral("5HB-Single"));
        scriviLegendaErrori(app_, foglio_, *kFoglio5hbSingle.paginazione);
        app_.range(QStringLiteral("A1")).select();
        impostaPagina(kFoglio5hbSingle);
        overall();
        combinati();
        statistiche();
        rimozione();
        salvataggio();
    } catch (const SpreadsheetError& e) {
        fallimento(e.number(), e.file(), e.fileError());
    } catch (const ErroreFile& e) {
        fallimento(e.numero, e.percorso, e.numero);
    }
    if (!nonScritte_.empty()) ui_.msgBox(messaggioSottoclassificheNonScritte(nonScritte_));
    return esito_;
}

void Costruzione::avvio()
{
    passo(1114);
    av_.stato(QStringLiteral(" inizio conversione ...... "));
    // The spreadsheet lives in this program: there is never a running instance to attach
    // to, and the run works in a new one of its own.
    passo(2023);
    app_ = Application::create();
    passo(25);
    cartella_ = app_.workbooks().add();
    passo(26);
    app_.setStandardFontSize(8);
    passo(27);
    app_.setSheetsInNewWorkbook(3);
    passo(28);
    app_.setStandardFont(QStringLiteral("Arial"));
    passo(29);
    app_.activeWindow().setDisplayGridlines(false);
    passo(30);
    for (int n = 1; n <= 3; ++n) {
        const QString nome = cartella_.sheets().item(n).name();
        if (nome == QStringLiteral("Sheet") + QString::number(n)) {
            nomePredefinito_[size_t(n)] = nome;
            nomiInglesi_ = true;
        }
        if (nome == QStringLiteral("Foglio") + QString::number(n)) nomePredefinito_[size_t(n)] = nome;
    }
    passo(50);
    foglio_ = foglio(nomePredefinito_[1]);
    passo(60);
    foglio(nomePredefinito_[1]).setName(QStringLiteral("1EC-50M"));
    passo(62);
    foglio(nomePredefinito_[2]).setName(QStringLiteral("1HB-50M"));
    passo(64);
    foglio(nomePredefinito_[3]).setName(QStringLiteral("2EC-144"));
}

Worksheet Costruzione::aggiungiFoglio(int numero, const QString& nome)
{
    Sheets fogli = cartella_.sheets();
    fogli.add(fogli.item(fogli.count()));
    const QString ultimo = fogli.item(fogli.count()).name();
    // A sheet under neither default name keeps the name noted before, which no sheet bears.
    if (ultimo == QStringLiteral("Sheet") + QString::number(numero)) {
        nomePredefinito_[size_t(numero)] = ultimo;
        nomiInglesi_ = true;
    }
    if (ultimo == QStringLiteral("Foglio") + QString::number(numero)) nomePredefinito_[size_t(numero)] = ultimo;
    Worksheet f = foglio(nomePredefinito_[size_t(numero)]);
    f.setName(nome);
    return f;
}

void Costruzione::attiva(const QString& nome)
{
    foglio_ = foglio(nome);
    foglio_.select();
    app_.activeWindow().setDisplayGridlines(false);
}

bool Costruzione::leggiClassifica(const QString& codice, QStringList& righe) const
{
    const QString percorso = fileClassificaMensile(trofeo_, codice, mese_);
    const int e = leggiRighe(percorso, righe);
    if (e == err::file_non_trovato) return false;
    if (e != err::nessuno) throw ErroreFile{e, percorso};
    return true;
}

void Costruzione::dataContest(const QString& categoria)
{
    const DataContest d = leggiDataContest(trofeo_, categoria, prg_.mese.anno_contest);
    if (d.errore == 0) dataContest_ = d.testo;
    else ui_.msgBox(messaggioDataContest(d.errore, categoria));
    dataDellaCategoria_[categoria] = dataContest_;
}

void Costruzione::impostaPagina(const TipoFoglio& tipo)
{
    impostaPagina(tipo, piede());
}

void Costruzione::impostaPagina(const TipoFoglio& tipo, const PiedePagina& piede)
{
    if (opz_.stampanteDisponibile) velk::impostaPagina(app_, *tipo.pagina, piede);
}

void Costruzione::esporta(const QString& nome)
{
    app_.activeSheet().exportAsFixedFormat(xlTypePDF, unisci(programma_, nome + mese_.toLower()));
}

// ---- the single-band categories ----------------------------------------------------------------------------

void Costruzione::categoria(const CategoriaSingola& c)
{
    const QString codice = t(c.codice);
    av_.stato(QLatin1Char(' ') + codice + QStringLiteral(" in corso....."));
    nonValida_ = false;
    prg_.mese.classifica_incompleta[codice] = 0;
    esito_.mancanti[codice] = 0;

    passo(c.passo);
    QStringList righe;
    if (!leggiClassifica(codice, righe)) {
        // The category stays out of the month: an empty sheet, removed at the end.
        esito_.mancanti[codice] = 1;
        if (c.numeroFoglio) aggiungiFoglio(c.numeroFoglio, t(c.foglio));
    } else {
        passo(c.passo + 3);
        dataContest(codice);
        passo(c.passo + 6);
        if (c.numeroFoglio) aggiungiFoglio(c.numeroFoglio, t(c.foglio));
        attiva(t(c.foglio));
        passo(c.passo + 9);
        const TipoFoglio& tipo = kFoglioClassifica;
        formattaColonne(app_, foglio_, *tipo.colonne);
        foglio_.cells(3, 1).setValue(contatto_);
        foglio_.cells(2, 1).setValue(t(c.titolo) + prg_.mese.mese_inglese);
        formattaRigheTitolo(app_, foglio_, *tipo.titolo, true, false);
        scriviIntestazioni(foglio_, *tipo.intestazioni);

        // The header (line 1) would stand in row 4, under the headings: the stations start
        // in row 5, numbered from 1 in file order.
        passo(c.passo + 12);
        for (qsizetype i = 1; i < righe.size(); ++i)
            if (c.estera ? rigaEsteraNonControllata(righe[i]) : rigaNazionaleIncompleta(righe[i])) nonValida_ = true;
        const std::vector<QVariantList> stazioni = celleStazioniClassifica(righe, 1);
        const int ultimaRiga = 3 + int(righe.size());
        const int numeroRigheDati = ultimaRiga - 4;

        passo(c.passo + 15);
        titoloFoglio(app_, foglio_, tipo, nonValida_, prg_.mese.anno_contest);
        if (nonValida_) {
            foglio_.cells(3, 1).setValue(t(c.avviso));
            foglio_.cells(2, 1).setValue(t(c.titoloIncompleto ? c.titoloIncompleto : c.titolo) +
                                         prg_.mese.mese_inglese);
            prg_.mese.classifica_incompleta[codice] = 1;
        }
        scriviRighe(foglio_, 5, stazioni);
        foglio_.cells(5, 1).setValue(QStringLiteral("1"));

        passo(c.passo + 18);
        formattaCorpo(app_, *tipo.corpo);
        int indiceRiga = ultimaRiga + c.scartoPaginazione;
        if (c.legenda == Legenda::PrimaEDopo) indiceRiga = scriviLegendaErrori(app_, foglio_, *tipo.paginazione);
        passo(c.passo + 21);
        foglio_.select();
        if (opz_.valoreImpaginazione == 60)
            impaginaClassifica(app_, foglio_, *tipo.paginazione, indiceRiga, numeroRigheDati);
        if (c.legenda != Legenda::Nessuna) scriviLegendaErrori(app_, foglio_, *tipo.paginazione);
        impostaPagina(tipo);
        app_.range(QStringLiteral("A1")).select();
    }
    passo(c.passo + 25);
    av_.barra(c.progresso);
    av_.stato(t(c.fatto));
}

// ---- the microwave bands -----------------------------------------------------------------------------------

void Costruzione::microonde()
{
    passo(992);
    aggiungiFoglio(9, QStringLiteral("5HB-Single"));
    attiva(QStringLiteral("5HB-Single"));
    formattaColonne(app_, foglio_, *kFoglio5hbSingle.colonne);
    av_.barra(9);
    passo(993);
    aggiungiFoglio(10, QStringLiteral("5HB-MESE"));
    attiva(QStringLiteral("5HB-MESE"));
    av_.barra(10);
    bool primaBanda = true;
    for (const BandaMicroonde& b : kBande) {
        banda(b, primaBanda);
        if (esito_.mancanti[t(b.codice)] == 0) primaBanda = false;
    }
}

void Costruzione::banda(const BandaMicroonde& b, bool primaBanda)
{
    const QString codice = t(b.codice);
    av_.stato(t(b.inCorso));
    nonValida_ = false;
    esito_.mancanti[codice] = 0;

    passo(b.passo);
    QStringList righe;
    if (!leggiClassifica(codice, righe)) {
        esito_.mancanti[codice] = 1;
        aggiungiFoglio(b.numeroFoglio, t(b.foglio));
    } else {
        passo(b.passo + 3);
        dataContest(codice);
        passo(b.passo + 6);
        aggiungiFoglio(b.numeroFoglio, t(b.foglio));
        attiva(t(b.foglio));
        passo(b.passo + 9);
        const TipoFoglio& tipo = b.titoloInRiga2 ? kFoglioClassifica : kFoglioMicroonde;
        formattaColonne(app_, foglio_, *tipo.colonne);
        const int rigaTitolo = b.titoloInRiga2 ? 2 : 3;
        foglio_.cells(5 - rigaTitolo, 1).setValue(contatto_);
        foglio_.cells(rigaTitolo, 1).setValue(t(b.titolo) + prg_.mese.mese_inglese);
        if (b.titoloInRiga2) {
            formattaRigheTitolo(app_, foglio_, *tipo.titolo, false, false);
            formattaCaratteriTitolo(app_, *tipo.titolo->caratteri);
        } else {
            formattaRigheTitoloMw(app_, foglio_, *tipo.titolo);
        }
        scriviIntestazioni(foglio_, *tipo.intestazioni);

        passo(b.passo + 12);
        for (qsizetype i = 1; i < righe.size(); ++i)
            if (rigaNazionaleIncompleta(righe[i])) nonValida_ = true;
        const std::vector<QVariantList> stazioni = celleStazioniClassifica(righe, 1);

        passo(b.passo + 15);
        titoloFoglio(app_, foglio_, tipo, nonValida_, prg_.mese.anno_contest);
        // The notice takes the contact row and the title is written again in its own row,
        // so that on the bands from 5,7 GHz the block copied from row 3 still opens with it.
        if (nonValida_) {
            foglio_.cells(5 - rigaTitolo, 1).setValue(t(kAvvisoCategoria));
            foglio_.cells(rigaTitolo, 1).setValue(t(b.titolo) + prg_.mese.mese_inglese);
        }
        scriviRighe(foglio_, 5, stazioni);
        foglio_.cells(5, 1).setValue(QStringLiteral("1"));

        passo(b.passo + 18);
        formattaCorpo(app_, *tipo.corpo);
        impostaPagina(tipo);
        passo(b.passo + 21);
        accodaBlocco(app_, foglio(QStringLiteral("5HB-Single")), primaBanda ? 1 : 3);
        foglio(t(b.foglio)).select();
        app_.range(QStringLiteral("A1")).select();
    }
    passo(b.passo + 25);
    av_.barra(b.numeroFoglio);
    av_.stato(t(b.fatto));
}

// ---- the power classes ---------------------------------------------------------------------------------------

void Costruzione::potenza(const CoppiaPotenza& c)
{
    const QString codice = t(c.codice);
    const QString alto = codice + QStringLiteral("-HL"), basso = codice + QStringLiteral("-L");
    esito_.fogliPotenzaVuoti[codice + QLatin1Char('H')] = 0;
    esito_.fogliPotenzaVuoti[codice + QLatin1Char('L')] = 0;
    av_.stato(codice + t(c.inizioAlto));

    passo(c.passo);
    QStringList righe;
    if (!leggiClassifica(codice, righe)) {
        esito_.fogliPotenzaVuoti[codice + QLatin1Char('H')] = 1;
        aggiungiFoglio(c.foglioAlto, alto);
        esito_.fogliPotenzaVuoti[codice + QLatin1Char('L')] = 1;
        aggiungiFoglio(c.foglioAlto + 1, basso);
    } else {
        // The category's own contest date, read for its sheet, not the last one read; the
        // sheets after these (the microwave collection) keep the last one read.
        PiedePagina piedePotenza = piede();
        piedePotenza.dataContest = dataDellaCategoria_.value(codice, dataContest_);
        for (const bool altaPotenza : {true, false}) {
            passo(c.passo + (altaPotenza ? 5 : 40));
            if (!altaPotenza && c.inizioBasso) av_.stato(codice + t(c.inizioBasso));
            const int numero = c.foglioAlto + (altaPotenza ? 0 : 1);
            const QString nome = altaPotenza ? alto : basso;
            aggiungiFoglio(numero, nome);
            attiva(nome);
            // prepara_foglio_classifica: the warning follows this category's own ranking.
            const TipoFoglio& tipo = kFoglioClassifica;
            formattaColonne(app_, foglio_, *tipo.colonne);
            titoloFoglio(app_, foglio_, tipo, prg_.mese.classifica_incompleta[codice] == 1, prg_.mese.anno_contest);
            foglio_.cells(3, 1).setValue(contatto_);
            formattaRigheTitolo(app_, foglio_, *tipo.titolo, false, true);
            scriviIntestazioni(foglio_, *tipo.intestazioni);
            foglio_.cells(2, 1).setValue(QStringLiteral("Category    - ") + codice +
                                         t(altaPotenza ? c.titoloAlto : c.titoloBasso) + prg_.mese.mese_inglese);
            if (c.nazionale) formattaCaratteriTitolo(app_, *tipo.titolo->caratteri);
            passo(c.passo + (altaPotenza ? 20 : 55));
            sottoclassifica(c, righe, altaPotenza);
            impostaPagina(tipo, piedePotenza);
            if (!altaPotenza) {
                foglio(alto).select();
                app_.range(QStringLiteral("A1")).select();
            } else {
                av_.barra(numero);
                av_.stato(codice + t(c.fineAlto));
            }
        }
    }
    passo(c.passo + 70);
    av_.barra(c.foglioAlto + 1);
    av_.stato(codice + t(c.fineBasso));
}

void Costruzione::sottoclassifica(const CoppiaPotenza& c, const QStringList& righe, bool alta)
{
    const QString codice = t(c.codice);
    // The header's column 122 is the "/" of "H/L": only station lines belong to a class.
    const QStringList classe = righeClassePotenza(righe, alta ? QLatin1Char('H') : QLatin1Char('L'));
    const QString file =
        fileSottoclassifica(trofeo_, codice, alta ? QStringLiteral("HI-Power") : QStringLiteral("LO-Power"), mese_);
    const int e = scriviRighe(file, classe);
    // On a full disk every later write fails alike: the run stops at this one.
    if (e == err::disco_pieno) throw ErroreFile{e, file};
    if (e != err::nessuno) nonScritte_.push_back({file, e});
    velk::scriviRighe(foglio_, 5, celleStazioniClassifica(classe, 0));
    if (alta) {
        foglio_.cells(5, 1).setValue(QStringLiteral("1"));
        formattaCorpo(app_, *kFoglioClassifica.corpo);
    } else {
        formattaCorpo(app_, *kFoglioClassifica.corpo);
        foglio_.cells(5, 1).setValue(QStringLiteral("1"));
        // The low-power stations follow the high-power ones on the "-HL" sheet.
        accodaBlocco(app_, foglio(codice + QStringLiteral("-HL")), 2, 5);
    }
}

// ---- the 5HB overall ranking -----------------------------------------------------------------------------------

void Costruzione::overall()
{
    passo(2195);
    attiva(QStringLiteral("5HB-MESE"));
    passo(2200);
    const QString percorso = fileOverallMese(trofeo_, mese_);
    QStringList righe;
    const int e = leggiRighe(percorso, righe);
    if (e == err::file_non_trovato) {
        foglio_.cells(5, 5).setValue(kNessunPartecipante);
        app_.range(QStringLiteral("A5")).select();
        return;
    }
    if (e != err::nessuno) throw ErroreFile{e, percorso};
    passo(2205);
    const QStringList stazioni = righeStazioniOverall(righe);
    const QString copia = fileOvernew(trofeo_);
    const int s = scriviRighe(copia, stazioni);
    if (s != err::nessuno) throw ErroreFile{s, copia};

    passo(2210);
    titoloFoglioOverall(app_, foglio_, prg_.mese.anno_contest);
    foglio_.cells(3, 1).setValue(contatto_);
    foglio_.cells(2, 1).setValue(QStringLiteral("Category  5HB - Classifica Generale ") + prg_.mese.mese_inglese);
    formattaRigheTitoloOverall(foglio_);
    velk::scriviRighe(foglio_, 5, celleRigheOverall(stazioni));
    foglio_.cells(5, 1).setValue(QStringLiteral("1"));
    passo(2215);
    scriviIntestazioni(foglio_, *kFoglioOverall.intestazioni);
    const int legenda = formattaCorpoOverall(app_);
    // A blank merged row closes the table at row 35 or, for a longer ranking, right under
    // its legend: no station and no legend is ever written over.
    const int chiusura = std::max(35, legenda + 1);
    const QString r = QString::number(chiusura);
    app_.range(QStringLiteral("A") + r + QStringLiteral(":R") + r).select();
    app_.selection().merge();
    foglio_.cells(chiusura, 1).setValue(QString(19, QLatin1Char(' ')));
    app_.selection().setHorizontalAlignment(xlCenter);
    app_.selection().setVerticalAlignment(xlCenter);
    app_.range(QStringLiteral("A1:A1")).select();
    const int righeOverall = foglio_.lastRow(1);

    passo(2220);
    Worksheet single = foglio(QStringLiteral("5HB-Single"));
    single.select();
    // The error legend stands under the band rankings in its own column: the table goes
    // below it, not over it.
    const int ultimaSingle =
        std::max(single.lastRow(1), single.lastRow(kFoglio5hbSingle.paginazione->colonnaLegenda));
    foglio_.select();
    // The table moves 18 columns right, so that it stands in S:AC beside the band rankings.
    app_.columns(QStringLiteral("A:R")).select();
    app_.range(QStringLiteral("A4")).activate();
    app_.selection().insert(xlShiftToRight, xlFormatFromLeftOrAbove);
    inserisciBloccoConInterruzione(app_, single, righeOverall, ultimaSingle);
    passo(2225);
    single.select();
    const QString u = QString::number(ultimaSingle), u1 = QString::number(ultimaSingle + 1),
                  fine = QString::number(ultimaSingle + 1 + righeOverall);
    single.range(single.range(QStringLiteral("A1:R") + u), single.range(QStringLiteral("S") + u1 + QStringLiteral(":AC") + fine))
        .select();
    single.pageSetup().setPrintArea(QStringLiteral("$A$1:$R$") + u + QStringLiteral(",$S$") + u1 +
                                    QStringLiteral(":$AC$") + fine);
    app_.range(QStringLiteral("S") + QString::number(ultimaSingle + righeOverall)).select();
    foglio_ = single;
    impostaPagina(kFoglio5hbSingle);
    // The rows an office suite repeats at the top of the pages are the bands' headings (row
    // 4, A:R); beside them, in the columns of the overall table, stand the table's own, so
    // that its pages open with them too.
    if (opz_.stampanteDisponibile) {
        const QString intestazioni = QString::number(ultimaSingle + 4);
        single.range(QStringLiteral("S") + intestazioni + QStringLiteral(":AC") + intestazioni)
            .copy(single.range(QStringLiteral("S4")));
    }
    passo(2230);
    bool tutteMancanti = true;
    for (const char* b : kMicroonde) tutteMancanti = tutteMancanti && esito_.mancanti[t(b)] == 1;
    if (tutteMancanti) opz_.pdf5hb = false;
    else if (opz_.pdf5hb && !opz_.pdfNonPossibile) esporta(QStringLiteral("5HB Classifica Mese di "));
    app_.range(QStringLiteral("A1")).select();
    av_.barra(25);
    av_.stato(QStringLiteral(" 5HB mensile fatto"));
}

// ---- the combined and statistics sheets ---------------------------------------------------------------------

void Costruzione::combinati()
{
    passo(3195);
    esito_.pdfCreato = false;
    passo(14120);
    const QString nome = QStringLiteral("Temporaneo_senza_tutto_") + oraPerNome();
    passo(14125);
    cartella_.saveAs(unisci(programma_, nome));
    for (const FoglioTutto& f : kTutti) {
        passo(f.passo);
        if (!f.erroriPropri) {
            tutto(f);
            continue;
        }
        try {
            tutto(f);
        } catch (const SpreadsheetError& e) {
            // A full disk ends the run, as it would at the next write.
            if (e.fileError() == err::disco_pieno) throw;
            ui_.msgBox(QStringLiteral(" errore imprevisto numero: ") + QString::number(e.number()) +
                       QStringLiteral(" nella linea : ") + QString::number(passo_) +
                       QStringLiteral(" excel Tutto_432 ") + prg_.versione.versione_puntata);
        }
    }
}

void Costruzione::tutto(const FoglioTutto& f)
{
    const bool senzaNazionale = esito_.mancanti[t(f.nazionale)] == 1;
    const bool senzaEstera = esito_.mancanti[t(f.estera)] == 1;
    av_.stato(t(f.inCorso));
    const QString nome = t(f.foglio);
    Worksheet combinato = aggiungiFoglio(f.numeroFoglio, nome);
    attiva(nome);
    formattaColonne(app_, foglio_, *kFoglioTutto.colonne);

    const int primaPotenza = f.potenzaDallaRiga2 && !senzaEstera ? 2 : 1;
    struct Blocco {
        const char* foglio;
        bool salta;
        int primaRiga;
    };
    const Blocco blocchi[] = {{f.bloccoNazionale, senzaNazionale, 1},
                              {f.bloccoEstero, senzaEstera, 1},
                              {f.potenzaNazionale, senzaNazionale || !f.potenzaNazionale, primaPotenza},
                              {f.potenzaEstera, senzaEstera || !f.potenzaEstera, primaPotenza}};
    int usate = 0;
    for (const Blocco& b : blocchi) {
        if (b.salta) continue;
        // Three rows past the last numbered row take in the error legend under the table.
        foglio_ = foglio(t(b.foglio));
        foglio_.select();
        const int ultima = foglio_.lastRow(1) + 3;
        app_.rows(QString::number(b.primaRiga) + QLatin1Char(':') + QString::number(ultima)).select();
        app_.selection().copy();
        combinato.select();
        app_.rows(QString::number(usate + 1) + QLatin1Char(':') + QString::number(usate + ultima)).select();
        if (usate > 0) app_.activeWindow().selectedSheets().hPageBreaks().add(app_.activeCell());
        combinato.paste();
        foglio_.select();
        app_.range(QStringLiteral("A1")).select();
        usate = combinato.lastRow(1) + 3;
    }
    combinato.select();
    app_.range(QStringLiteral("A1")).select();
    if (opz_.stampanteDisponibile) {
        dataContest(t(f.nazionale));
        velk::impostaPagina(app_, *kFoglioTutto.pagina, piede());
    }
    av_.barra(f.numeroFoglio);
    av_.stato(t(f.fatto));
    if (senzaNazionale && senzaEstera) {
        opz_.*(f.pdf) = false;
    } else if (opz_.*(f.pdf) && !opz_.pdfNonPossibile) {
        esporta(t(f.prefissoPdf));
        esito_.pdfCreato = true;
    }
}

void Costruzione::statistiche()
{
    if (!opz_.statistiche) return;
    passo(14320);
    const QString nome = QStringLiteral("Temporaneo_senza_statistica_") + oraPerNome();
    passo(14325);
    cartella_.saveAs(unisci(programma_, nome));
    passo(14330);
    if (!opz_.msoPresente) return;
    AmbienteStatistica ambiente{app_, cartella_, ui_, av_, opz_, trofeo_, programma_, mese_,
                                prg_.mese.mese_inglese, prg_.versione.versione_puntata};
    ambiente.classificaIncompleta = prg_.mese.classifica_incompleta;
    ambiente.grafico = opz_.grafico;
    ambiente.testo = opz_.testo;
    ambiente.nomiInglesi = nomiInglesi_;
    ambiente.pdfCreato = esito_.pdfCreato;
    for (const MembroStatistica& m : membriStatistica()) {
        if (esito_.mancanti[t(m.categoria)] == 1) {
            // A placeholder under its default name, so that the next band's sheet gets its
            // number: the removal deletes it.
            Sheets fogli = cartella_.sheets();
            fogli.add(fogli.item(fogli.count()));
            continue;
        }
        crea_foglio_stat(ambiente, m);
    }
    nomiInglesi_ = ambiente.nomiInglesi;
    esito_.pdfCreato = ambiente.pdfCreato;
}

// ---- the removal of the empty and work sheets -------------------------------------------------------------------

void Costruzione::rimozione()
{
    passo(3300);
    foglio(QStringLiteral("5HB-Single")).select();
    bool singleVuoto = true;
    for (const char* b : kMicroonde) singleVuoto = singleVuoto && esito_.mancanti[t(b)] == 1;
    Worksheet meseFoglio = foglio(QStringLiteral("5HB-MESE"));
    meseFoglio.select();
    app_.range(QStringLiteral("Q5")).select();
    const bool meseVuoto = app_.range(QStringLiteral("Q5")).value().toString().isEmpty();
    av_.barra(54);
    av_.stato(QStringLiteral(" Eliminazione fogli vuoti in corso...."));

    int riga = 0;
    const auto elimina = [&](const QString& nome, bool condizione) {
        passo(3300 + ++riga);
        if (!condizione) return;
        app_.setDisplayAlerts(false);
        foglio(nome).deleteSheet();
        app_.setDisplayAlerts(true);
    };
    const auto manca = [&](const char* codice) { return esito_.mancanti[t(codice)] == 1; };
    for (const char* nome : {"2EC-L", "2HB-L", "3HB-L", "3EC-L"}) elimina(t(nome), true);
    gruppi_.clear();
    for (const CategoriaSingola& c : kCategorie) {
        elimina(t(c.foglio), manca(c.codice));
        if (!c.estera && !manca(c.codice)) gruppi_ << t(c.codice);
    }
    for (const BandaMicroonde& b : kBande) elimina(t(b.foglio), manca(b.codice));
    // The 76 GHz band alone does not name the group.
    if (!(manca("23H") && manca("57H") && manca("10H") && manca("24H") && manca("47H")))
        gruppi_ << QStringLiteral("5HB");
    const auto vuoti = [&](const char* codice) {
        const QString c = t(codice);
        return esito_.fogliPotenzaVuoti[c + QLatin1Char('H')] == 1 && esito_.fogliPotenzaVuoti[c + QLatin1Char('L')] == 1;
    };
    for (const char* c : {"2EC", "2HB", "3HB", "3EC"}) elimina(t(c) + QStringLiteral("-HL"), vuoti(c));
    elimina(QStringLiteral("5HB-MESE"), meseVuoto);
    elimina(QStringLiteral("5HB-Single"), singleVuoto);
    for (const FoglioTutto& f : kTutti) elimina(t(f.foglio), manca(f.nazionale) && manca(f.estera));
    if (opz_.statistiche && opz_.msoPresente) {
        const QString radice = nomiInglesi_ ? QStringLiteral("Sheet") : QStringLiteral("Foglio");
        for (const MembroStatistica& m : membriStatistica())
            elimina(radice + QString::number(m.numeroFoglio), manca(m.categoria));
    }
    cartella_.sheets().item(1).select();
    app_.range(QStringLiteral("A1")).select();
}

// ---- the save -------------------------------------------------------------------------------------------------

void Costruzione::salvataggio()
{
    passo(4000);
    nomeCartellaMese_ = nomeCartellaClassificaMese(gruppi_, mese_);
    const QString sorgente = unisci(programma_, nomeCartellaMese_);
    // Older copies of the month's workbook give way only to the new one, once it is saved:
    // the save and the copies replace them through a temporary file, and an older copy that
    // this month's groups no longer reach goes after the save. One that may not be written
    // stops the run before anything changes, and is named.
    const QString vecchi[] = {sorgente, unisci(cartellaCategoria(trofeo_, QStringLiteral("1HB")), nomeCartellaMese_),
                              unisci(cartellaCategoria(trofeo_, QStringLiteral("2HB")), nomeCartellaMese_),
                              unisci(cartellaCategoria(trofeo_, QStringLiteral("3HB")), nomeCartellaMese_)};
    for (int i = 0; i < 4; ++i) {
        passo(4005 + 2 * i);
        if (esisteFile(vecchi[i]) && solaLettura(vecchi[i])) throw ErroreFile{err::permesso_negato, vecchi[i]};
    }
    passo(4020);
    esito_.nomeFile = nomeCartellaMese_;
    passo(4030);
    if (opz_.stampanteDisponibile) areeDiStampa(cartella_);
    cartella_.saveAs(sorgente);
    salvata_ = true;
    cartella_.close();
    app_.quit();
    foglio_ = Worksheet();
    cartella_ = Workbook();
    app_ = Application();
    av_.tempo(testoDurata(secondiDallaMezzanotte() - oraInizio_));
    av_.stato(QStringLiteral(" "));
    passo(3120);
    const int passiCopia[] = {0, 3120, 3125, 3135};
    for (int i = 1; i < 4; ++i) {
        if (gruppi_.contains(QStringLiteral("%1HB").arg(i))) {
            passo(passiCopia[i]);
            const int e = copiaFile(sorgente, vecchi[i]);
            if (e != err::nessuno) throw ErroreFile{e, vecchi[i]};
        } else {
            passo(4005 + 2 * i + 1);
            const int e = cancellaFile(vecchi[i]);
            if (e != err::nessuno && e != err::file_non_trovato) throw ErroreFile{e, vecchi[i]};
        }
    }
    passo(3145);
    if (!opz_.pdfNonPossibile && esito_.pdfCreato) av_.avvisoPdf();
    passo(186);
    ui_.msgBox(QStringLiteral(" Procedura terminata correttamente.") + QLatin1Char('\r') +
               QStringLiteral(" File salvato in     : ") + programma_ + QLatin1Char('\r') +
               QStringLiteral(" Nome File excel : ") + esito_.nomeFile);
    esito_.terminata = true;
}

// ---- failures -------------------------------------------------------------------------------------------------

QString Costruzione::salvaDopoErrore(const QString& prefisso)
{
    if (salvata_) return esito_.nomeFile;
    QString salvato = salvaCartellaInterrotta(cartella_, programma_, prefisso);
    try {
        if (!salvato.isEmpty()) cartella_.close();
    } catch (const SpreadsheetError&) {
        salvato.clear();
    }
    if (!app_.isNothing()) app_.quit();
    foglio_ = Worksheet();
    cartella_ = Workbook();
    app_ = Application();
    esito_.nomeFile = salvato;
    return salvato;
}

void Costruzione::fallimento(int numero, const QString& file, int erroreFile)
{
    if (numero == errors::spreadsheetFailure) {
        const QString salvato = salvaDopoErrore(QStringLiteral("Non_salvato_"));
        ui_.msgBox(conFileFallito(messaggioNonSalvato(passo_, numero), file, erroreFile) + QLatin1Char('\r') +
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
    // The failures after which the program used to end: the run ends after the message,
    // and the workbook as far as it got is kept like after any other failure.
    const std::optional<QString> motivo =
        motivoFallimento(numero, passo_, file.isEmpty() ? nomeCartellaMese_ : file);
    const QString m9 = conFileFallito(messaggioErroreImprevisto(numero, passo_, prg_.versione.versione_puntata), file, numero);
    ui_.msgBox(motivo ? *motivo : m9);
    const QString salvato = salvaDopoErrore(QStringLiteral("FILE_ ERRORE_Non_terminato_"));
    ui_.msgBox(messaggioNonTerminato(passo_, numero) + QLatin1Char('\r') + doveSalvata(programma_, salvato));
    if (!motivo) ui_.msgBox(m9);
}

}  // namespace

EsitoClassificaMensile creaClassificaMensile(VariabiliPrg& prg, Dialogs& ui, OpzioniClassificaMensile& opzioni,
                                             AvanzamentoClassifica& avanzamento)
{
    Costruzione c(prg, ui, opzioni, avanzamento);
    return c.esegui();
}

}  // namespace velk
