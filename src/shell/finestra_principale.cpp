/*
 * Builds and drives the main window: a header with system name, spreadsheet version and exit, the
 * insertion panel, one tab of section lines per home category, and a workflow menu whose items run
 * the handlers here or the panel's. Form_Load runs the numbered start-up steps in order. A refusal
 * shows its message and ends the program; a file error that erroreAvvio judges fatal stops the
 * steps and leaves the window shown. The steps fill prg_ and switch menu items from the month's
 * files and work folders, then show the month dialog over the disabled window. Most handlers open
 * a window and hide this one.
 */
#include "shell/finestra_principale.h"
#include "contest/nomi_file.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "contest/categorie.h"
#include "contest/vb.h"
#include "insertion/lettura_log.h"
#include "insertion/pannello_inserimento.h"
#include "insertion/tabelle_sezioni.h"
#include "platform/blocco_cartella.h"
#include "platform/clock.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/giornale.h"
#include "platform/impostazioni.h"
#include "platform/liste_file.h"
#include "platform/nomi.h"
#include "platform/paths.h"
#include "platform/sistema.h"
#include "shell/aggiornamento.h"
#include "shell/albero_cartelle.h"
#include "shell/cartelle_lavoro.h"
#include "shell/controlli_avvio.h"
#include "shell/controllo_cla.h"
#include "shell/copia_annuale.h"
#include "shell/finestra_info.h"
#include "crosscheck/finestra_verifica.h"
#include "preparation/finestra_ricalcolo.h"
#include "scoring/finestra_annuale.h"
#include "platform/scorrimento_lista.h"
#include "programma/costruzione.h"
#include "programma/menu_flusso.h"
#include "shell/finestre.h"
#include "workbooks/finestra_classifica_banda.h"
#include "workbooks/finestra_classifica_sezioni.h"
#include "shell/guardie_menu.h"
#include "shell/mese.h"
#include "programma/opzioni.h"
#include "shell/stato_mese.h"
#include "shell/uscita.h"
#include "statistics/finestra_assenti.h"

namespace velk {

namespace {
// Line break placed between the parts of several messages below.
const QChar CR = QLatin1Char('\r');
// The sections a category's list shows at once, under the insertion panel.
constexpr int kRigheSezioniInVista = 5;

// A category's section lines in its list, without the blanks that pad them to the file's width.
void mostraSezioni(QListWidget* lista, const QStringList& righe)
{
    // Clearing first makes a reload replace the lines instead of adding to them; RTrim drops only
    // trailing blanks.
    lista->clear();
    for (const QString& r : righe) lista->addItem(RTrim(r));
}
}

FinestraPrincipale::FinestraPrincipale(Contesto& ctx, const QString& cartellaProgramma)
    : ctx_(ctx), prg_(ctx.prg), cartellaProgramma_(cartellaProgramma)
{
    nomina(this, QStringLiteral("VELK_01_input_log"));
    // The window is published in the context before the windows are registered.
    ctx_.principale = this;
    registraFinestre(ctx_.finestre);
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);

    // The system, the spreadsheet version and the exit.
    auto* testata = new QHBoxLayout;
    OS_versione_ = new QLabel(QStringLiteral("S.O."), central);
    nomina(OS_versione_, QStringLiteral("OS_versione"));
    auto* labelTotale = new QLabel(QStringLiteral("Versione"), central);
    nomina(labelTotale, QStringLiteral("Label_totale"));
    Text_totale_ = new QLineEdit(central);
    nomina(Text_totale_, QStringLiteral("Text_totale"));
    Text_totale_->setReadOnly(true);
    auto* label56 = new QLabel(QStringLiteral("Build"), central);
    nomina(label56, QStringLiteral("Label56"));
    Text_numero_ = new QLineEdit(central);
    nomina(Text_numero_, QStringLiteral("Text_numero"));
    Text_numero_->setReadOnly(true);
    Label_excel_ = new QLabel(central);
    nomina(Label_excel_, QStringLiteral("Label_excel"));
    esci_ = new QPushButton(QStringLiteral("E&SCI"), central);
    nomina(esci_, QStringLiteral("esci"));
    esci_->setToolTip(QStringLiteral("FINE programma"));
    testata->addWidget(OS_versione_);
    testata->addStretch();
    testata->addWidget(labelTotale);
    testata->addWidget(Text_totale_);
    testata->addWidget(label56);
    testata->addWidget(Text_numero_);
    testata->addWidget(Label_excel_);
    testata->addWidget(esci_);
    layout->addLayout(testata);

    // Stretch factor 1 gives the panel the height that the header and the sections leave.
    pannello_ = new PannelloInserimento(ctx_, central);
    layout->addWidget(pannello_, 1);
    // The entrants' sections of each home category, under the insertion panel: one list at a
    // time, on its own page, each with the window's width for its lines.
    auto* sezioni = new QGroupBox(QStringLiteral("Sezioni dei partecipanti"), central);
    nomina(sezioni, QStringLiteral("Frame_sezioni"));
    auto* pagine = new QTabWidget(sezioni);
    pagine->setUsesScrollButtons(true);
    (new QVBoxLayout(sezioni))->addWidget(pagine);
    // Each category gets a list keyed by its code in listeSezioni_, which caricaListaSezioni and
    // passiMese use to find it again. The list is sized to its entries' width and to five rows.
    for (const ListaSezioniCategoria& c : listeSezioni()) {
        auto* lista = crea<QListWidget>(pagine, c.lista);
        listeSezioni_.insert(c.codice, lista);
        lista->setFont(caratterePassoFisso());
        pagine->addTab(lista, c.codice);
        larghezzaSecondoVoci(lista);
        altezzaPerRighe(lista, kRigheSezioniInVista);
    }
    layout->addWidget(sezioni);
    setCentralWidget(central);

    creaMenu();
    connect(esci_, &QPushButton::clicked, this, &FinestraPrincipale::esci_Click);
    connect(pannello_->Command1, &QAbstractButton::clicked, this, &FinestraPrincipale::Command1_Click);
    // The panel asks for one category's list to be reloaded by emitting its code.
    connect(pannello_, &PannelloInserimento::sezioniCambiate, this, &FinestraPrincipale::caricaListaSezioni);
    connect(&ctx_.avvisi, &Avvisi::logDaInserirePronti, pannello_, &PannelloInserimento::preparaInserimento);
    resize(1440, 820);
}

FinestraPrincipale::~FinestraPrincipale()
{
    // Each pointer is cleared only when it still names this window or its menu, so one set by a
    // newer window is kept.
    if (ctx_.principale == this) ctx_.principale = nullptr;
    if (ctx_.menu == menu_) ctx_.menu = nullptr;
}

// ---- menu ------------------------------------------------------------------------------------------

void FinestraPrincipale::creaMenu()
{
    using F = FinestraPrincipale;
    menu_ = new MenuFlusso(menuBar());
    // Published in the context so that the month dialog can retitle the annual-copy item.
    ctx_.menu = menu_;
    // The command of each item; the File menu runs the insertion panel's commands.
    static const std::pair<Voce, void (F::*)()> comandi[] = {
        {Voce::Exit, &F::exit_Click},
        {Voce::ass_mese, &F::ass_mese_Click},
        {Voce::restore_1KM, &F::restore_1KM_Click},
        {Voce::Rinomina_ita, &F::Rinomina_ita_Click},
        {Voce::Inserire_log, &F::Inserire_log_Click},
        {Voce::controlla_locatori, &F::controlla_locatori_Click},
        {Voce::Moltiplicatori, &F::Moltiplicatori_Click},
        {Voce::CLA_mese_excel, &F::CLA_mese_excel_Click},
        {Voce::Carica_classifica, &F::Carica_classifica_Click},
        {Voce::cla_singoli_anno, &F::cla_singoli_anno_Click},
        {Voce::unisci_excel, &F::unisci_excel_Click},
        {Voce::Elimina_log, &F::Elimina_log_Click},
        {Voce::assenti, &F::assenti_Click},
        {Voce::statistiche, &F::statistiche_Click},
        {Voce::classifica_sezioni, &F::classifica_sezioni_Click},
        {Voce::esp_sez, &F::esp_sez_Click},
        {Voce::Cla_sezioni_anno, &F::Cla_sezioni_anno_Click},
        {Voce::Info, &F::Info_Click},
        {Voce::restore_1KM_5HB, &F::restore_1KM_Click},
        {Voce::Rinomina_ita_5HB, &F::Rinomina_ita_Click},
        {Voce::Inserire_log_5HB, &F::Inserire_log_Click},
        {Voce::controlla_locatori_5HB, &F::controlla_locatori_5HB_Click},
        {Voce::Moltiplicatori_5HB, &F::Moltiplicatori_5HB_Click},
        {Voce::overall, &F::overall_Click},
        {Voce::cla_excelle, &F::cla_excelle_Click},
        {Voce::cla_singoli_anno_5HB, &F::cla_singoli_anno_5HB_Click},
    };
    // The three File items go straight to the panel. Every other Voce is looked up in the table,
    // which names each Voce once, so at most one handler runs; an item in neither place does
    // nothing.
    connect(menu_, &MenuFlusso::scelta, this, [this](Voce v) {
        switch (v) {
        case Voce::apri: pannello_->apri_Click(); return;
        case Voce::Marcatura: pannello_->Marcatura_Click(); return;
        case Voce::aggiorna_categoria: pannello_->aggiorna_categoria_Click(); return;
        default: break;
        }
        for (const auto& [voce, gestore] : comandi)
            if (voce == v) (this->*gestore)();
    });
}

QListWidget* FinestraPrincipale::listaSezioni(const QString& codice) const
{
    // Returns null for a code that has no list; the codes used in this file come from
    // listeSezioni(), the same source the constructor keyed the lists with.
    const auto it = listeSezioni_.constFind(codice);
    return it == listeSezioni_.cend() ? nullptr : *it;
}

void FinestraPrincipale::caricaListaSezioni(const QString& codice)
{
    // A file that cannot be read leaves the list empty; the start-up reports its own.
    for (const ListaSezioniCategoria& c : listeSezioni()) {
        if (c.codice != codice) continue;
        QStringList righe;
        // Any read error empties the list instead of keeping old lines.
        if (leggiRighe(fileSezioni001(prg_.percorsi.cartella_trofeo, c.codice), righe) != err::nessuno) righe.clear();
        mostraSezioni(listaSezioni(codice), righe);
    }
}

// ---- start-up ----------------------------------------------------------------------------------------

bool FinestraPrincipale::erroreAvvio(int numero, int etichetta, const QString& file)
{
    // Returns true when the start-up may go on. Access and path-not-found errors pass silently,
    // and permission denied is shown and passed. Any other error is shown, marks the start-up as
    // interrupted and returns false.
    if (numero == err::accesso_percorso || numero == err::percorso_non_trovato) return true;
    if (numero == err::permesso_negato) {
        ctx_.ui.msgBox(messaggioFileInaccessibile(numero, etichetta, file));
        return true;
    }
    ctx_.ui.msgBox(messaggioErroreAvvio(numero, etichetta, prg_.versione.versione_puntata, file));
    avvioInterrotto_ = true;
    return false;
}

void FinestraPrincipale::interrompiAvvio()
{
    // The window stays as far as the steps before the failure set it up; no month dialog.
    show();
}

void FinestraPrincipale::controlla_versione_windows()
{
    const QString nome = nomeProdottoSistema();
    // An empty refusal means the system is accepted, and its name goes into the header.
    const QString rifiuto = rifiutoSistemaOperativo(nome);
    if (!rifiuto.isEmpty()) {
        ctx_.ui.msgBox(rifiuto);
        ctx_.ui.endProgram();
        return;
    }
    OS_versione_->setText(nome);
}

void FinestraPrincipale::cerca_excel_processo()
{
    // 1 when at least one spreadsheet process is found, 0 otherwise.
    excel_in_esecuzione = processiFoglioCalcolo().isEmpty() ? 0 : 1;
}

void FinestraPrincipale::chiudi_excel_processo()
{
    // 1 when the close reports a count above zero, else 0.
    excel_in_esecuzione = chiudiProcessiFoglioCalcolo() > 0 ? 1 : 0;
}

int FinestraPrincipale::num_ver_exc()
{
    // Returns the major version, or 0 in two cases. If no spreadsheet is available, a message is
    // shown and both boxes are cleared. If the version text has no major number, " no function" is
    // shown and the build box is left as it was.
    const InfoFoglioCalcolo info = infoFoglioCalcolo();
    if (!info.disponibile) {
        ctx_.ui.msgBox(messaggioExcelAssente(429, 10));
        Text_totale_->setText(QString());
        Text_numero_->setText(QString());
        return 0;
    }
    testo_versione_excel = info.versione;
    build_excel = info.build;
    int versione = 0;
    if (!versionePrincipale(testo_versione_excel, versione)) {
        Text_totale_->setText(QStringLiteral(" no function"));
        return 0;
    }
    // Only a readable major version reaches the program variables and the two boxes.
    prg_.versione.numero_versione_excel = versione;
    Text_totale_->setText(testo_versione_excel);
    Text_numero_->setText(QString::number(build_excel));
    return versione;
}

void FinestraPrincipale::versione_excel()
{
    const NomeVersioneExcel n = nomeVersioneExcel(num_ver_exc());
    Label_excel_->setText(n.nome);
    // An incompatible version replaces the version box's text with kExcelIncompatibile after the
    // name is shown.
    if (n.incompatibile) Text_totale_->setText(kExcelIncompatibile);
}

void FinestraPrincipale::Check_vers_Click()
{
    // The update address is read from the settings in the program folder and checked against the
    // current build number.
    const RisultatoAggiornamento r =
        controllaAggiornamento(impostazione(prg_.percorsi.cartella_programma, chiave::urlAggiornamento), prg_.versione.numero_build);
    // A failed check is silent and the start-up goes on.
    if (r.esito == EsitoAggiornamento::Errore) return;
    if (r.esito == EsitoAggiornamento::NuovaVersione) {
        ctx_.ui.msgBox(messaggioNuovaVersione(prg_.versione.versione_puntata, r.testo));
        ctx_.ui.msgBox(kProgrammaTerminatoVersione, Buttons::Ok, {}, Icon::Critical);
        ctx_.ui.endProgram();
        return;
    }
    // The info window is loaded (not shown) and loses its title until it is loaded again.
    ctx_.finestre.carica<FinestraInfo>(QStringLiteral("VELK_17_info"))->togliTitolo();
}

void FinestraPrincipale::Form_Load()
{
    // 1-4: the machine.
    controlla_versione_windows();
    // A refused system ends the program, and nothing after it may run.
    if (ctx_.ui.ended()) return;
    cerca_excel_processo();
    // Running spreadsheet processes are closed before the version is read.
    if (excel_in_esecuzione == 1) chiudi_excel_processo();
    versione_excel();

    // 5: the date must end with a year the rules know.
    const QString data = dataTesto();
    // The contest year is the date text's last four characters, e.g. a date ending in "2023" gives
    // "2023"; the month dialog sets it again after OK.
    prg_.mese.anno_contest = Right(data, 4);
    if (!annoAmmesso(prg_.mese.anno_contest)) {
        ctx_.ui.msgBox(messaggioFormatoData(data));
        ctx_.ui.endProgram();
        return;
    }

    // 6-7: the program folder.
    const QString rifiuto = rifiutoRadice(cartellaProgramma_);
    if (!rifiuto.isEmpty()) {
        ctx_.ui.msgBox(rifiuto);
        ctx_.ui.endProgram();
        return;
    }
    // A fresh install may name a program folder that does not exist yet; it is made only
    // once the start-up's refusals are behind, so that a refused start leaves nothing.
    if (!QFileInfo(cartellaProgramma_).isDir() && !QDir().mkpath(cartellaProgramma_)) {
        ctx_.ui.msgBox(messaggioOperazioneFile(QStringLiteral("creare la cartella del programma"), cartellaProgramma_,
                                               err::permesso_negato));
        ctx_.ui.endProgram();
        return;
    }
    // One program at a time, and only in folders it can write: before any file is read or
    // written (the folder tree of a first start too).
    blocco_ = std::make_unique<BloccoCartella>(cartellaProgramma_);
    // The guard checks the lock, the program folder and the annual store of the date's year; any
    // message ends the program.
    const QString guardia = guardiaCartelle(*blocco_, cartellaProgramma_, cartellaAnnuale(prg_.mese.anno_contest));
    if (!guardia.isEmpty()) {
        ctx_.ui.msgBox(guardia, Buttons::Ok, {}, Icon::Critical);
        ctx_.ui.endProgram();
        return;
    }
    impostaPercorsi(prg_, cartellaProgramma_);
    // With the working directory set to the program folder, relative paths used later resolve
    // there.
    QDir::setCurrent(prg_.percorsi.cartella_programma);
    // A change of several files that a program stopped in the middle of is put back whole
    // before anything reads the month.
    const Ripristino ripristino = ripristinaGiornali(prg_.percorsi.cartella_programma);
    if (const QString m = messaggioModificheInterrotte(ripristino); !m.isEmpty()) {
        // If every change was restored, the message has an information icon and the start-up goes
        // on; if any change was not restored, it has a critical icon and the program ends.
        ctx_.ui.msgBox(m, Buttons::Ok, {}, ripristino.nonRipristinati.isEmpty() ? Icon::Information : Icon::Critical);
        if (!ripristino.nonRipristinati.isEmpty()) {
            ctx_.ui.endProgram();
            return;
        }
    }
    // A run killed in the middle of a rewrite left its temporary file beside the file, which
    // is whole as it was before.
    cancellaRiscrittureInterrotte(prg_.percorsi.cartella_programma);
    // A run that ended without its exit left the work copies of its last reading in the inbox,
    // where they would stand for logs waiting (step 2 of the next month refuses to begin).
    cancellaCopieDiLavoro(prg_.percorsi.cartella_log_da_inserire);

    // 8: tables and start values; the steps that need the month's files wait for them.
    carica_tabella_sezioni(prg_.liste);
    prg_.mese.titolo_contest = titoloContest();
    // The month's progress flags start from zero on each start, while numero_not_in_log starts
    // from 1.
    prg_.mese.intestazione_scritta = 0;
    prg_.mese.classifica_caricata = 0;
    prg_.mese.unici_eseguito = 0;
    prg_.mese.numero_not_in_log = 1;
    // These items wait for the month's rankings and work folders; passiMese and testCartelleLavoro
    // enable them when their files are there.
    menu_->abilita(Voce::controlla_locatori, false);
    menu_->abilita(Voce::controlla_locatori_5HB, false);
    menu_->abilita(Voce::classifica_sezioni, false);
    menu_->abilita(Voce::CLA_mese_excel, false);
    menu_->abilita(Voce::esp_sez, false);
    menu_->abilita(Voce::Moltiplicatori, false);
    menu_->abilita(Voce::Carica_classifica, false);
    menu_->abilita(Voce::cla_singoli_anno, false);

    // 9-10: the folder tree.
    cartella_trofeo_esistente = trofeoEsistente(prg_.percorsi.cartella_programma) ? 1 : 0;
    for (const ErroreCartella& e : creaAlberoCartelle(prg_.percorsi.cartella_programma, prg_.mese.anno_contest))
        if (!erroreAvvio(e.errore, e.etichetta, e.percorso)) return interrompiAvvio();

    // 11: the inbox.
    pannello_->Dir1->setPath(prg_.percorsi.cartella_log_da_inserire);
    // The number of logs waiting is the inbox's file count as the panel lists it.
    prg_.mese.numero_log_da_inserire = pannello_->File1->listCount();
    pannello_->num_file2->setText(QString::number(prg_.mese.numero_log_da_inserire));

    // 12: the options file; without it a first run ends here.
    const QString fileOpzioni = percorsoOpzioni(prg_.percorsi.cartella_programma);
    const int opzioni = provaApertura(fileOpzioni);
    // A first run without the options file ends here; a missing options file on a later run is
    // accepted.
    if (opzioni == err::file_non_trovato && cartella_trofeo_esistente == 0) {
        ctx_.ui.msgBox(messaggioPrimaEsecuzione());
        ctx_.ui.msgBox(kProgrammaTerminato, Buttons::Ok, {}, Icon::Critical);
        ctx_.ui.endProgram();
        return;
    }
    // Other open errors go through erroreAvvio, with label 13240, and may stop the start-up.
    if (opzioni != err::nessuno && opzioni != err::file_non_trovato && !erroreAvvio(opzioni, 13240, fileOpzioni))
        return interrompiAvvio();

    if (cartella_trofeo_esistente == 0) {
        // 13: a first run with the options file: nothing to load yet.
        menu_->abilita(Voce::restore_1KM, false);
        menu_->abilita(Voce::Rinomina_ita, false);
        menu_->abilita(Voce::restore_1KM_5HB, false);
        menu_->abilita(Voce::Rinomina_ita_5HB, false);
    } else {
        // 14-18.
        if (!passiMese()) return;
        // 19: a category month that differs ends the program.
        if (prg_.mese.mese_non_coincide == 1) {
            ctx_.ui.msgBox(messaggioMeseNonCoincide(prg_), Buttons::Ok, {}, Icon::Critical);
            ctx_.ui.msgBox(kCorreggiData);
            // The user is asked for the month to check before the program ends.
            chiedi_mese_verifica(prg_, ctx_.ui);
            ctx_.ui.endProgram();
            return;
        }
        // 20.
        testCartelleLavoro();
    }

    // 21: version texts and caption; the annual step names the store of the year.
    impostaTestiVersione(prg_);
    setWindowTitle(captionPrincipale(prg_));
    // The annual-copy item names the store of the year found at start-up; the month dialog
    // retitles it after its OK.
    menu_->intitola(Voce::Carica_classifica, testoVoceCopiaAnnuale(prg_.mese.anno_contest));

    // 22: the update check.
    Check_vers_Click();
    // A newer version ends the program here.
    if (ctx_.ui.ended()) return;

    // 23: the month dialog over the disabled main window.
    QWidget* mese = ctx_.finestre.carica(QStringLiteral("VELK_00_Mese"));
    show();
    mostraFinestra(mese);
    setEnabled(false);

    // 24: the office components that the exports use.
    prg_.versione.mso_presente = libreriaUfficioPresente() ? 1 : 0;
    prg_.versione.msword14_presente = componenteTestoPresente() ? 1 : 0;
}

bool FinestraPrincipale::passiMese()
{
    // Adapter through which the loaders report file errors to erroreAvvio; when it returns false
    // they stop.
    const SegnalaErrore segnala = [this](int n, int e, const QString& file) { return erroreAvvio(n, e, file); };
    // 14: the month to check.
    const int e = leggiMeseVerifica(prg_.percorsi.cartella_trofeo, prg_.mese.mese_verifica);
    // A missing month file is not an error here; the month dialog's OK writes it.
    if (e != err::nessuno && e != err::file_non_trovato && !erroreAvvio(e, 1105, fileMeseVerifica(prg_.percorsi.cartella_trofeo))) {
        interrompiAvvio();
        return false;
    }
    // 15: every category's month.
    const EsitoTestMese mese = testMeseCategorie(prg_, segnala);
    if (mese.fermato) {
        interrompiAvvio();
        return false;
    }
    // A month that does not match returns early without loading the lists, and Form_Load then ends
    // the program.
    if (prg_.mese.mese_non_coincide == 1) {
        ctx_.ui.msgBox(mese.messaggio);
        return true;
    }
    // Only when the month test reports completo is the month marked assigned, the caption updated
    // and the participant count reset.
    if (mese.completo) {
        prg_.mese.mese_assegnato = 1;
        setWindowTitle(captionPrincipale(prg_));
        prg_.liste.numero_partecipanti = 0;
    }
    // 16: the lists held in memory.
    if (!caricaPartecipanti(prg_, segnala) || !caricaLibreriaEstera(prg_, segnala) ||
        !caricaLibrerieTotali(prg_, segnala)) {
        interrompiAvvio();
        return false;
    }
    // 17: archive, rankings of the month, section lists.
    if (!testArchivioCall(prg_, segnala)) {
        interrompiAvvio();
        return false;
    }
    // The items are enabled before the stop is checked, so a stopped start-up still leaves them as
    // the rankings found allow.
    const EsitoClassifiche cla = testClassificheMensili(prg_, segnala);
    if (cla.quattro) {
        menu_->abilita(Voce::controlla_locatori, true);
        menu_->abilita(Voce::controlla_locatori_5HB, true);
        menu_->abilita(Voce::classifica_sezioni, true);
        menu_->abilita(Voce::CLA_mese_excel, true);
    }
    if (cla.sei) {
        menu_->abilita(Voce::esp_sez, true);
        menu_->abilita(Voce::Moltiplicatori, true);
    }
    if (cla.fermato) {
        interrompiAvvio();
        return false;
    }
    // Each category's lines are read in turn; the first failure stops the start-up.
    for (const ListaSezioniCategoria& c : listeSezioni()) {
        QStringList righe;
        if (!leggiSezioniCategoria(prg_.percorsi.cartella_trofeo, c, segnala, righe)) {
            interrompiAvvio();
            return false;
        }
        mostraSezioni(listaSezioni(c.codice), righe);
    }
    // 18: the review folders.
    if (cartellaContieneFile(unisci(prg_.percorsi.cartella_trofeo, kCartellaRicontrollare))) {
        ctx_.ui.msgBox(messaggioLogDaRicontrollare());
        ctx_.ui.endProgram();
        return false;
    }
    if (cartellaContieneFile(unisci(prg_.percorsi.cartella_trofeo, kCartellaLogErrati)))
        ctx_.ui.msgBox(kMessaggioLogErrati);
    return true;
}

void FinestraPrincipale::testCartelleLavoro()
{
    // The qualified name calls the free function, not this method of the same name.
    const StatoCartelleLavoro s = velk::testCartelleLavoro(prg_.percorsi.cartella_programma);
    log_da_ricalcolare_presenti = s.log_da_ricalcolare_presenti;
    log_ricalcolati_presenti = s.log_ricalcolati_presenti;
    log_da_inserire_presenti = s.log_da_inserire_presenti;
    // With no logs to recalculate, the restore items are ticked and disabled.
    if (log_da_ricalcolare_presenti == 0) {
        for (Voce v : {Voce::restore_1KM, Voce::restore_1KM_5HB}) {
            menu_->spunta(v, true);
            menu_->abilita(v, false);
        }
    }
    if (log_ricalcolati_presenti == 0) {
        menu_->abilita(Voce::Rinomina_ita, false);
        menu_->abilita(Voce::Rinomina_ita_5HB, false);
    }
    // Both work folders holding logs at once is only reported.
    if (log_da_ricalcolare_presenti == 1 && log_ricalcolati_presenti == 1)
        ctx_.ui.msgBox(messaggioCartelleLavoroEntrambe());
    // The panel's inbox commands are shown only when logs are waiting.
    pannello_->mostraComandiInbox(log_da_inserire_presenti == 1);
    if (log_da_inserire_presenti == 0) {
        for (Voce v : {Voce::Inserire_log, Voce::Inserire_log_5HB}) {
            menu_->abilita(v, false);
            menu_->spunta(v, true);
        }
    }
    // With all three folders empty, both rename items are ticked.
    if (log_da_ricalcolare_presenti == 0 && log_ricalcolati_presenti == 0 && log_da_inserire_presenti == 0) {
        menu_->spunta(Voce::Rinomina_ita, true);
        menu_->spunta(Voce::Rinomina_ita_5HB, true);
    }
    // The annual copy is enabled when the month's workbook is present, and the annual ranking when
    // the month's copies are in the store.
    if (workbookMensilePresente(prg_.percorsi.cartella_programma, prg_.mese.mese_contest)) menu_->abilita(Voce::Carica_classifica, true);
    if (copieAnnualiPresenti(prg_.mese.anno_contest, prg_.mese.mese_contest)) menu_->abilita(Voce::cla_singoli_anno, true);
}

// ---- routines that other windows call ---------------------------------------------------------------

void FinestraPrincipale::controlla_cla()
{
    velk::controlla_cla(prg_);
}

void FinestraPrincipale::controlla_partecipanti()
{
    velk::controlla_partecipanti(prg_);
}

// ---- exit ---------------------------------------------------------------------------------------------

void FinestraPrincipale::esci_Click()
{
    // Only Yes goes on; No and Cancel keep the program running.
    if (ctx_.ui.msgBox(kDomandaUscita, Buttons::YesNoCancel, kTitoloUscita) != Answer::Yes) return;
    const ErroreCancellazione e = eseguiCancellazioni(cancellazioniEsci(prg_));
    // An access error on the last deletion gets the read-only message, and any other error names
    // its step and file; after Yes the program ends in every case.
    if (e.errore == err::accesso_percorso && e.ultima)
        ctx_.ui.msgBox(messaggioTxtSolaLettura());
    else if (e.errore != 0)
        ctx_.ui.msgBox(messaggioErroreUscita(e.errore, e.passo, prg_.versione.versione_puntata, e.file));
    cancellaRiscrittureInterrotte(prg_.percorsi.cartella_programma);
    ctx_.ui.endProgram();
}

void FinestraPrincipale::closeEvent(QCloseEvent* e)
{
    // The program ends only through esci_Click, so that its work files are deleted; a
    // "no" keeps it running.
    e->ignore();
    esci_Click();
}

void FinestraPrincipale::exit_Click()
{
    // Unlike esci_Click, it asks no question and reports no deletion error.
    eseguiCancellazioni(cancellazioniExit(prg_));
    cancellaRiscrittureInterrotte(prg_.percorsi.cartella_programma);
    ctx_.ui.endProgram();
}

// ---- workflow menu ---------------------------------------------------------------------------------------

QWidget* FinestraPrincipale::apriFinestra(const QString& nome)
{
    // Loads the window by name and shows it; the callers hide the main window after it.
    QWidget* w = ctx_.finestre.carica(nome);
    mostraFinestra(w);
    return w;
}

bool FinestraPrincipale::inboxContieneFile()
{
    // Side effect: filtro_log_da_inserire is set to the inbox pattern before the folder is tested.
    filtro_log_da_inserire = unisci(prg_.percorsi.cartella_programma, QStringLiteral("03_Log_da_inserire/*.*"));
    return cartellaContieneFile(unisci(prg_.percorsi.cartella_programma, kCartellaDaInserire));
}

void FinestraPrincipale::ass_mese_Click()
{
    // A month already assigned is only reported; the handler does not change it.
    if (prg_.mese.mese_assegnato == 1) {
        ctx_.ui.msgBox(messaggioMeseGiaAssegnato(prg_.mese.mese_attuale));
        return;
    }
    prg_.mese.mese_assegnato = 0;
    // The caption changes only when the question sets a month.
    if (chiedi_mese_contest(prg_, ctx_.ui)) setWindowTitle(captionPrincipale(prg_));
}

void FinestraPrincipale::restore_1KM_Click()
{
    auto* w = qobject_cast<FinestraRicalcolo*>(apriFinestra(QStringLiteral("VELK_14_restore_1km")));
    hide();
    // The restore window is opened first, so that it can offer to delete the old recalculated
    // logs.
    if (cartellaContieneFile(unisci(prg_.percorsi.cartella_programma, kCartellaRicalcolati))) {
        ctx_.ui.msgBox(QStringLiteral("La cartella ' Log ricalcolati', NON è vuota. ") + CR +
                       QStringLiteral(" elimina i file, altrimenti si mischiano i file nuovi con i vecchi."));
        w->offriEliminazione();
    }
}

void FinestraPrincipale::Rinomina_ita_Click()
{
    // The flags the rename step reads are set before its window opens.
    prg_.mese.rinomina_richiesta = 0;
    prg_.mese.rinomina_log_italiani = 1;
    apriFinestra(QStringLiteral("VELK_05_rinomin_ITA"));
    hide();
    // Files still in the inbox would mix with the renamed ones, so the program ends.
    if (inboxContieneFile()) {
        ctx_.ui.msgBox(QStringLiteral(" La cartella ' 03_Log_da_inserire', NON è vuota. ") + CR +
                       QStringLiteral(" Esci ed elimina i file, altrimenti si mischiano i file nuovi con i vecchi."));
        ctx_.ui.msgBox(QStringLiteral(" Programma terminato "), Buttons::Ok, {}, Icon::Critical);
        ctx_.ui.endProgram();
    }
}

void FinestraPrincipale::Inserire_log_Click()
{
    pannello_->caricaedi_Click();
}

void FinestraPrincipale::controlla_locatori_Click()
{
    // The participants are checked and the ranking is read before the verify window is shown.
    controlla_partecipanti();
    auto* w = ctx_.finestre.carica<FinestraVerifica>(QStringLiteral("VELK_02_Locator"));
    w->LeggiclassificA();
    mostraFinestra(w);
    hide();
    // When a log was inserted and the flow came back from verification, the ranking is marked for
    // checking again and the insert flag is reset.
    if (prg_.mese.ritorno_da_verifica == 1 && prg_.mese.log_inserito == 1) {
        ctx_.ui.msgBox(QStringLiteral(" è stato inserito un log, è necessario ricaricare la classifica"));
        prg_.mese.log_inserito = 0;
        prg_.mese.classifica_da_verificare = 1;
    }
}

void FinestraPrincipale::controlla_locatori_5HB_Click()
{
    controlla_locatori_Click();
    // After the 5HB check, the four later steps are disabled.
    for (Voce v : {Voce::Moltiplicatori, Voce::CLA_mese_excel, Voce::Carica_classifica, Voce::cla_singoli_anno})
        menu_->abilita(v, false);
}

void FinestraPrincipale::Moltiplicatori_Click()
{
    if (prg_.mese.mese_contest.isEmpty()) {
        ctx_.ui.msgBox(kMeseMancanteBonus);
        return;
    }
    menu_->spunta(Voce::Moltiplicatori, true);
    // The verify window is unloaded before the multipliers window is opened.
    ctx_.finestre.scarica(QStringLiteral("VELK_02_Locator"));
    apriFinestra(QStringLiteral("VELK_08_Moltiplicatori"));
    hide();
}

void FinestraPrincipale::Moltiplicatori_5HB_Click()
{
    if (prg_.mese.mese_contest.isEmpty()) {
        ctx_.ui.msgBox(kMeseMancanteBonus);
        return;
    }
    Moltiplicatori_Click();
}

void FinestraPrincipale::CLA_mese_excel_Click()
{
    Icon icona = Icon::None;
    // icona is filled by the refusal check, so the message shows the icon that check chose.
    const QString rifiuto = rifiutoWorkbookMensile(prg_, icona);
    if (!rifiuto.isEmpty()) {
        ctx_.ui.msgBox(rifiuto, Buttons::Ok, {}, icona);
        return;
    }
    auto* w = ctx_.finestre.carica<FinestraClassificaBanda>(QStringLiteral("VELK_15_class_banda"));
    // The export window is told whether the office library and the text component were found.
    w->preparaApertura(prg_.versione.mso_presente != 0, prg_.versione.msword14_presente == 1);
    hide();
    mostraFinestra(w);
    menu_->spunta(Voce::CLA_mese_excel, true);
}

void FinestraPrincipale::cla_excelle_Click()
{
    CLA_mese_excel_Click();
    // Runs the monthly export, then ticks its own item and enables the 5HB annual ranking.
    menu_->spunta(Voce::cla_excelle, true);
    menu_->abilita(Voce::cla_singoli_anno_5HB, true);
}

void FinestraPrincipale::Carica_classifica_Click()
{
    // The menu changes only on a completed copy; a refused, cancelled or stopped copy leaves it as
    // it was.
    if (copiaRisultatiAnnuali(prg_, ctx_.ui) == EsitoCopiaAnnuale::Completato) {
        menu_->abilita(Voce::cla_singoli_anno, true);
        menu_->spunta(Voce::Carica_classifica, true);
    }
}

bool FinestraPrincipale::logDaInserireBloccanoAnnuale()
{
    // The flag is refreshed from the inbox on each call; waiting logs block the annual ranking and
    // disable its item.
    log_da_inserire_presenti = inboxContieneFile() ? 1 : 0;
    if (log_da_inserire_presenti == 0) return false;
    ctx_.ui.msgBox(messaggioLogDaInserireAnnuale());
    menu_->abilita(Voce::cla_singoli_anno, false);
    return true;
}

void FinestraPrincipale::cla_singoli_anno_Click()
{
    // Guards in order: the refusal rules, then waiting logs, then a missing contest month.
    const QString rifiuto = rifiutoAnnuale(prg_);
    if (!rifiuto.isEmpty()) {
        ctx_.ui.msgBox(rifiuto);
        return;
    }
    if (logDaInserireBloccanoAnnuale()) return;
    if (prg_.mese.mese_contest.isEmpty()) {
        ctx_.ui.msgBox(kMeseMancanteClassifica);
        return;
    }
    // The flags tell the annual window which ranking to build: single entrants, not 5HB, not
    // sections.
    prg_.mese.annuale_5HB = 0;
    prg_.mese.annuale_singoli = 1;
    prg_.mese.annuale_sezioni = 0;
    if (auto* w = qobject_cast<FinestraAnnuale*>(apriFinestra(QStringLiteral("VELK_07_ann_singoli")))) w->spuntaPdf();
    menu_->spunta(Voce::cla_singoli_anno, true);
    hide();
}

void FinestraPrincipale::cla_singoli_anno_5HB_Click()
{
    if (logDaInserireBloccanoAnnuale()) return;
    // This variant skips the refusal and month checks of cla_singoli_anno_Click.
    prg_.mese.annuale_5HB = 1;
    prg_.mese.annuale_singoli = 1;
    prg_.mese.annuale_sezioni = 0;
    apriFinestra(QStringLiteral("VELK_07_ann_singoli"));
    menu_->spunta(Voce::cla_singoli_anno_5HB, true);
    hide();
}

void FinestraPrincipale::unisci_excel_Click()
{
    apriFinestra(QStringLiteral("VELK_18_unisci_excel"));
    hide();
}

void FinestraPrincipale::Elimina_log_Click()
{
    ctx_.ui.msgBox(
        QStringLiteral("Per cancellare un log seleziona da menù la voce 'CONTROLLO' ---> 'VERIFICA  E CONTROLLO LOG'.") +
        CR + QStringLiteral("carica la categoria dove si trova il log da eliminare e clicca sul pulsante") + CR +
        QStringLiteral("'SOLO CLASSIFICA' in basso a destra.") + CR +
        QStringLiteral("In questa finestra da menù attiva la procedura 'Cancella log ."));
}

void FinestraPrincipale::assenti_Click()
{
    hide();
    FinestraAssenti::apri(ctx_);
}

void FinestraPrincipale::statistiche_Click()
{
    QWidget* w = apriFinestra(QStringLiteral("VELK_09_statistica"));
    w->setWindowTitle(QStringLiteral("R I V U R  VELK - Statistiche  - contest ") + prg_.mese.titolo_contest);
    hide();
}

void FinestraPrincipale::classifica_sezioni_Click()
{
    menu_->spunta(Voce::classifica_sezioni, true);
    apriFinestra(QStringLiteral("VELK_10_sezioni_testo"));
    hide();
}

void FinestraPrincipale::esp_sez_Click()
{
    auto* w = qobject_cast<FinestraClassificaSezioni*>(apriFinestra(QStringLiteral("VELK_16_class_sezioni")));
    if (w) w->mostraEsportazione();
    hide();
}

void FinestraPrincipale::Cla_sezioni_anno_Click()
{
    prg_.mese.annuale_sezioni = 1;
    prg_.mese.annuale_singoli = 0;
    QWidget* w = ctx_.finestre.carica(QStringLiteral("VELK_07_ann_singoli"));
    // For the sections ranking the category choices are hidden before the window is shown;
    // annuale_5HB keeps its value.
    if (auto* annuale = qobject_cast<FinestraAnnuale*>(w)) annuale->nascondiCategorie();
    mostraFinestra(w);
    menu_->spunta(Voce::Cla_sezioni_anno, true);
    hide();
}

void FinestraPrincipale::Info_Click()
{
    // The info window is shown without hiding this one.
    ctx_.finestre.carica(QStringLiteral("VELK_17_info"))->show();
}

void FinestraPrincipale::overall_Click()
{
    if (prg_.mese.mese_contest.isEmpty()) {
        ctx_.ui.msgBox(kMeseMancanteOverall);
        return;
    }
    QWidget* w = apriFinestra(QStringLiteral("VELK_04_Overall"));
    // The title joins the version label, the contest title and the month in lower case.
    w->setWindowTitle(QStringLiteral("Orvan VELK ") + prg_.versione.etichetta_versione + prg_.mese.titolo_contest +
                      QStringLiteral("   ") + prg_.mese.mese_contest.toLower());
    hide();
}

void FinestraPrincipale::Command1_Click()
{
    // The panel's Command1 only clears the panel's power class.
    pannello_->azzeraClassePotenza();
}

}  // namespace velk
