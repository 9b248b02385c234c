#include "shell/finestra_principale.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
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
#include <QVBoxLayout>

#include "contest/categorie.h"
#include "contest/vb.h"
#include "insertion/pannello_inserimento.h"
#include "insertion/tabelle_sezioni.h"
#include "platform/clock.h"
#include "platform/files.h"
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
#include "shell/finestre_lavoro.h"
#include "shell/guardie_menu.h"
#include "shell/mese.h"
#include "programma/opzioni.h"
#include "shell/stato_mese.h"
#include "shell/uscita.h"

namespace velk {

namespace {
const QChar CR = QLatin1Char('\r');
}

FinestraPrincipale::FinestraPrincipale(Contesto& ctx, const QString& cartellaProgramma)
    : ctx_(ctx), prg_(ctx.prg), cartellaProgramma_(cartellaProgramma)
{
    nomina(this, QStringLiteral("VELK_01_input_log"));
    ctx_.principale = this;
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

    auto* corpo = new QHBoxLayout;
    pannello_ = new PannelloInserimento(ctx_, central);
    corpo->addWidget(pannello_, 3);
    // The entrants' sections of each home category.
    auto* sezioni = new QGroupBox(QStringLiteral("Sezioni dei partecipanti"), central);
    nomina(sezioni, QStringLiteral("Frame_sezioni"));
    auto* gs = new QGridLayout(sezioni);
    int n = 0;
    for (const ListaSezioniCategoria& c : listeSezioni()) {
        auto* titolo = new QLabel(c.codice, sezioni);
        auto* lista = new QListWidget(sezioni);
        nomina(lista, c.lista);
        lista->setFont(QFont(QStringLiteral("Courier New")));
        gs->addWidget(titolo, 2 * (n / 3), n % 3);
        gs->addWidget(lista, 2 * (n / 3) + 1, n % 3);
        ++n;
    }
    corpo->addWidget(sezioni, 2);
    layout->addLayout(corpo, 1);
    setCentralWidget(central);

    creaMenu();
    connect(esci_, &QPushButton::clicked, this, &FinestraPrincipale::esci_Click);
    if (auto* reset = qobject_cast<QAbstractButton*>(trovaOggetto(pannello_, QStringLiteral("Command1"))))
        connect(reset, &QAbstractButton::clicked, this, &FinestraPrincipale::Command1_Click);
    resize(1400, 760);
}

FinestraPrincipale::~FinestraPrincipale()
{
    if (ctx_.principale == this) ctx_.principale = nullptr;
}

// ---- menu ------------------------------------------------------------------------------------------

void FinestraPrincipale::collegaVoce(QAction* a, void (FinestraPrincipale::*gestore)())
{
    // Every item can carry a check mark; only the program sets it, a choice does not.
    a->setCheckable(true);
    connect(a, &QAction::triggered, this, [this, a, gestore](bool) {
        a->setChecked(!a->isChecked());
        if (gestore) (this->*gestore)();
    });
}

void FinestraPrincipale::creaMenu()
{
    using F = FinestraPrincipale;
    // The menus of the bar (a row with a title and no item name opens a menu) and their
    // items in display order; "-" is a separator.
    struct Riga {
        const char* menu;  // name of a new menu of the bar, else nullptr
        const char* nome;
        const char* testo;
        int indice;
        bool abilitata;
        void (F::*gestore)();
    };
    static const Riga righe[] = {
        {"Menu", nullptr, "&File", -1, true, nullptr},
        {nullptr, "apri", "Apri file log EDI", 1, true, nullptr},
        {nullptr, "linea3", "-", -1, true, nullptr},
        {nullptr, "Marcatura", "&Inserisci file", 2, false, nullptr},
        {nullptr, "linea4", "-", -1, true, nullptr},
        {nullptr, "aggiorna_categoria", "aggiorna categoria", 3, false, nullptr},
        {nullptr, "linea6", "-", -1, true, nullptr},
        {nullptr, "Exit", "&Exit", 4, true, &F::exit_Click},
        {"controllo", nullptr, "&PROCEDURA di controllo", -1, true, nullptr},
        {nullptr, "ass_mese", "Assegna &nome mese allo VELK", -1, true, &F::ass_mese_Click},
        {nullptr, "lineaaa6", "-", -1, true, nullptr},
        {nullptr, "prassi", "[ segui la prassi numerata per le categorie 1hb-2hb-3hb-4hb]", -1, false, nullptr},
        {nullptr, "restore_1KM", "1) Ricalcola log a 1 punto a KM", -1, true, &F::restore_1KM_Click},
        {nullptr, "line21", "-", -1, true, nullptr},
        {nullptr, "Rinomina_ita", "2) &Rinomina i file dei log ", -1, true, &F::Rinomina_ita_Click},
        {nullptr, "line22", "-", -1, true, nullptr},
        {nullptr, "Inserire_log", "3) &Leggere e Inserire i log", -1, true, &F::Inserire_log_Click},
        {nullptr, "line678", "-", -1, true, nullptr},
        {nullptr, "controlla_locatori", "4) &CONTROLLO e VERIFICA LOG ", 1, true, &F::controlla_locatori_Click},
        {nullptr, "linea1", "-", -1, true, nullptr},
        {nullptr, "Moltiplicatori", "5) Calcolo &bonus", -1, true, &F::Moltiplicatori_Click},
        {nullptr, "linea5", "-", -1, true, nullptr},
        {nullptr, "CLA_mese_excel", "6) Genera &classifica mensile in Excel", -1, true, &F::CLA_mese_excel_Click},
        {nullptr, "linea2", "-", -1, true, nullptr},
        {nullptr, "Carica_classifica", "7) Copia i file mensili in C:\\VELK 2020 annuale ", -1, true,
         &F::Carica_classifica_Click},
        {nullptr, "linea8", "-", -1, true, nullptr},
        {nullptr, "cla_singoli_anno", "8) Crea classifica Annuale", -1, true, &F::cla_singoli_anno_Click},
        {nullptr, "line32", "-", -1, true, nullptr},
        {nullptr, "unisci_excel", "   Unisci risultati in excel", -1, true, &F::unisci_excel_Click},
        {"Utility", nullptr, "&Utility", -1, true, nullptr},
        {nullptr, "Elimina_log", "&Elimina Log", -1, true, &F::Elimina_log_Click},
        {nullptr, "assenti", "&Assenti", -1, true, &F::assenti_Click},
        {nullptr, "statistiche", "&Statistiche", 3, true, &F::statistiche_Click},
        {"report", nullptr, "&Sezioni", -1, true, nullptr},
        {nullptr, "classifica_sezioni", "1) Genera classifica mensile &Sezioni testo", 1, true,
         &F::classifica_sezioni_Click},
        {nullptr, "linear1", "-", -1, true, nullptr},
        {nullptr, "esp_sez", "2) Esporta Classifica mensile &sezioni in Excel", -1, true, &F::esp_sez_Click},
        {nullptr, "line33", "-", -1, true, nullptr},
        {nullptr, "Cla_sezioni_anno", "3) Crea classifica annuale Sezioni", -1, true, &F::Cla_sezioni_anno_Click},
        // "Info" is a command on the bar itself.
        {"Info", "Info", "Inf&o", -1, true, &F::Info_Click},
        {"cla_anno", nullptr, "    Controllo Solo &Microonde (cat 5HB)", -1, true, nullptr},
        {nullptr, "prassi2", "[ segui questa prassi numerata SOLO per la categoria 5IT]", -1, false, nullptr},
        {nullptr, "restore_1KM_5HB", "1) Ricalcola log a 1 punto a KM", -1, true, &F::restore_1KM_Click},
        {nullptr, "Rinomina_ita_5HB", "2) &Rinomina i file dei log ", -1, true, &F::Rinomina_ita_Click},
        {nullptr, "Inserire_log_5HB", "3) &Leggere e Inserire i log", -1, true, &F::Inserire_log_Click},
        {nullptr, "controlla_locatori_5HB", "4) &CONTROLLO e VERIFICA LOG ", -1, true, &F::controlla_locatori_5HB_Click},
        {nullptr, "Moltiplicatori_5HB", "5) Calcolo &bonus", -1, true, &F::Moltiplicatori_5HB_Click},
        {nullptr, "overall", "6) Classifica 5HB- EC &Testo", 2, true, &F::overall_Click},
        {nullptr, "cla_excelle", "7) Classifica 5HB -EC &excel", -1, true, &F::cla_excelle_Click},
        {nullptr, "cla_singoli_anno_5HB", "8) Crea classifica Annuale", -1, true, &F::cla_singoli_anno_5HB_Click},
    };
    QMenu* menu = nullptr;
    for (const Riga& r : righe) {
        const QString testo = QString::fromUtf8(r.testo);
        if (r.menu && r.nome) {
            QAction* a = menuBar()->addAction(testo);
            nomina(a, QLatin1String(r.nome));
            collegaVoce(a, r.gestore);
        } else if (r.menu) {
            menu = menuBar()->addMenu(testo);
            nomina(menu->menuAction(), QLatin1String(r.menu));
        } else if (testo == QLatin1String("-")) {
            nomina(menu->addSeparator(), QLatin1String(r.nome));
        } else {
            QAction* a = menu->addAction(testo);
            nomina(a, QLatin1String(r.nome), r.indice);
            a->setEnabled(r.abilitata);
            collegaVoce(a, r.gestore);
        }
    }
    // The File menu runs the insertion panel's commands.
    connect(voce(QStringLiteral("apri")), &QAction::triggered, pannello_, &PannelloInserimento::apri_Click);
    connect(voce(QStringLiteral("Marcatura")), &QAction::triggered, pannello_, &PannelloInserimento::Marcatura_Click);
    connect(voce(QStringLiteral("aggiorna_categoria")), &QAction::triggered, pannello_,
            &PannelloInserimento::aggiorna_categoria_Click);
}

QAction* FinestraPrincipale::voce(const QString& nome, int indice) const
{
    return trovaAzione(const_cast<FinestraPrincipale*>(this), nome, indice);
}

void FinestraPrincipale::abilita(const QString& nome, bool si, int indice)
{
    if (QAction* a = voce(nome, indice)) a->setEnabled(si);
}

void FinestraPrincipale::spunta(const QString& nome, bool si, int indice)
{
    if (QAction* a = voce(nome, indice)) a->setChecked(si);
}

void FinestraPrincipale::mostraControllo(const QString& nome, bool visibile)
{
    // Controls of the insertion panel; one that the panel does not have is left alone.
    if (auto* w = qobject_cast<QWidget*>(trovaOggetto(pannello_, nome))) w->setVisible(visibile);
}

QListWidget* FinestraPrincipale::listaSezioni(const QString& codice) const
{
    for (const ListaSezioniCategoria& c : listeSezioni())
        if (c.codice == codice) return findChild<QListWidget*>(c.lista);
    return nullptr;
}

// ---- start-up ----------------------------------------------------------------------------------------

bool FinestraPrincipale::erroreAvvio(int numero, int etichetta)
{
    if (numero == err::accesso_percorso || numero == err::percorso_non_trovato) return true;
    if (numero == err::permesso_negato) {
        ctx_.ui.msgBox(messaggioFileInaccessibile(numero, etichetta));
        return true;
    }
    ctx_.ui.msgBox(messaggioErroreAvvio(numero, etichetta, prg_.versione_puntata));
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
    excel_in_esecuzione = processiFoglioCalcolo().isEmpty() ? 0 : 1;
}

void FinestraPrincipale::chiudi_excel_processo()
{
    excel_in_esecuzione = chiudiProcessiFoglioCalcolo() > 0 ? 1 : 0;
}

int FinestraPrincipale::num_ver_exc()
{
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
    prg_.numero_versione_excel = versione;
    Text_totale_->setText(testo_versione_excel);
    Text_numero_->setText(QString::number(build_excel));
    return versione;
}

void FinestraPrincipale::versione_excel()
{
    const NomeVersioneExcel n = nomeVersioneExcel(num_ver_exc());
    Label_excel_->setText(n.nome);
    if (n.incompatibile) Text_totale_->setText(kExcelIncompatibile);
}

void FinestraPrincipale::Check_vers_Click()
{
    const RisultatoAggiornamento r =
        controllaAggiornamento(impostazione(prg_.cartella_programma, chiave::urlAggiornamento), prg_.numero_build);
    if (r.esito == EsitoAggiornamento::Errore) return;
    if (r.esito == EsitoAggiornamento::NuovaVersione) {
        ctx_.ui.msgBox(messaggioNuovaVersione(prg_.versione_puntata, r.testo));
        ctx_.ui.msgBox(kProgrammaTerminatoVersione, Buttons::Ok, {}, Icon::Critical);
        ctx_.ui.endProgram();
        return;
    }
    // The info window is loaded (not shown) and loses its title until it is loaded again.
    auto* info = static_cast<FinestraInfo*>(finestraLavoro(ctx_, QStringLiteral("VELK_17_info")));
    info->lblTitle->setText(QString());
    info->lblVersion->setText(QString());
    QPalette p = info->lblTitle->palette();
    p.setColor(QPalette::Window, info->palette().color(QPalette::Button));
    info->lblTitle->setPalette(p);
}

void FinestraPrincipale::Form_Load()
{
    // 1-4: the machine.
    controlla_versione_windows();
    if (ctx_.ui.ended()) return;
    cerca_excel_processo();
    if (excel_in_esecuzione == 1) chiudi_excel_processo();
    versione_excel();

    // 5: the date must end with a year the rules know.
    const QString data = dataTesto();
    prg_.anno_contest = Right(data, 4);
    if (!annoAmmesso(prg_.anno_contest)) {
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
    impostaPercorsi(prg_, cartellaProgramma_);
    QDir::setCurrent(prg_.cartella_programma);

    // 8: tables and start values; the steps that need the month's files wait for them.
    carica_tabella_sezioni(prg_);
    prg_.titolo_contest = titoloContest();
    prg_.intestazione_scritta = 0;
    prg_.classifica_caricata = 0;
    prg_.unici_eseguito = 0;
    prg_.numero_not_in_log = 1;
    abilita(QStringLiteral("controlla_locatori"), false, 1);
    abilita(QStringLiteral("controlla_locatori_5HB"), false);
    abilita(QStringLiteral("classifica_sezioni"), false, 1);
    abilita(QStringLiteral("CLA_mese_excel"), false);
    abilita(QStringLiteral("esp_sez"), false);
    abilita(QStringLiteral("Moltiplicatori"), false);
    abilita(QStringLiteral("Carica_classifica"), false);
    abilita(QStringLiteral("cla_singoli_anno"), false);

    // 9-10: the folder tree.
    cartella_trofeo_esistente = trofeoEsistente(prg_.cartella_programma) ? 1 : 0;
    for (const ErroreCartella& e : creaAlberoCartelle(prg_.cartella_programma, prg_.anno_contest))
        if (!erroreAvvio(e.errore, e.etichetta)) return interrompiAvvio();

    // 11: the inbox.
    pannello_->Dir1->setPath(prg_.cartella_log_da_inserire);
    prg_.numero_log_da_inserire = pannello_->File1->listCount();
    pannello_->num_file2->setText(QString::number(prg_.numero_log_da_inserire));

    // 12: the options file; without it a first run ends here.
    const int opzioni = provaApertura(percorsoOpzioni(prg_.cartella_programma));
    if (opzioni == err::file_non_trovato && cartella_trofeo_esistente == 0) {
        ctx_.ui.msgBox(messaggioPrimaEsecuzione());
        ctx_.ui.msgBox(kProgrammaTerminato, Buttons::Ok, {}, Icon::Critical);
        ctx_.ui.endProgram();
        return;
    }
    if (opzioni != err::nessuno && opzioni != err::file_non_trovato && !erroreAvvio(opzioni, 13240))
        return interrompiAvvio();

    if (cartella_trofeo_esistente == 0) {
        // 13: a first run with the options file: nothing to load yet.
        abilita(QStringLiteral("restore_1KM"), false);
        abilita(QStringLiteral("Rinomina_ita"), false);
        abilita(QStringLiteral("restore_1KM_5HB"), false);
        abilita(QStringLiteral("Rinomina_ita_5HB"), false);
    } else {
        // 14-18.
        if (!passiMese()) return;
        // 19: a category month that differs ends the program.
        if (prg_.mese_non_coincide == 1) {
            ctx_.ui.msgBox(messaggioMeseNonCoincide(prg_), Buttons::Ok, {}, Icon::Critical);
            ctx_.ui.msgBox(kCorreggiData);
            chiedi_mese_verifica(prg_, ctx_.ui);
            ctx_.ui.endProgram();
            return;
        }
        // 20.
        testCartelleLavoro();
    }

    // 21: version texts and caption.
    impostaTestiVersione(prg_);
    setWindowTitle(captionPrincipale(prg_));

    // 22: the update check.
    Check_vers_Click();
    if (ctx_.ui.ended()) return;

    // 23: the month dialog over the disabled main window.
    QWidget* mese = finestraLavoro(ctx_, QStringLiteral("VELK_00_Mese"));
    show();
    mostraFinestra(mese);
    setEnabled(false);

    // 24: the office components that the exports use.
    prg_.mso_presente = libreriaUfficioPresente() ? 1 : 0;
    prg_.msword14_presente = componenteTestoPresente() ? 1 : 0;
}

bool FinestraPrincipale::passiMese()
{
    const SegnalaErrore segnala = [this](int n, int e) { return erroreAvvio(n, e); };
    // 14: the month to check.
    const int e = leggiMeseVerifica(prg_.cartella_trofeo, prg_.mese_verifica);
    if (e != err::nessuno && e != err::file_non_trovato && !erroreAvvio(e, 1105)) {
        interrompiAvvio();
        return false;
    }
    // 15: every category's month.
    const EsitoTestMese mese = testMeseCategorie(prg_, segnala);
    if (mese.fermato) {
        interrompiAvvio();
        return false;
    }
    if (prg_.mese_non_coincide == 1) {
        ctx_.ui.msgBox(mese.messaggio);
        return true;
    }
    if (mese.completo) {
        prg_.mese_assegnato = 1;
        setWindowTitle(captionPrincipale(prg_));
        prg_.numero_partecipanti = 0;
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
    const EsitoClassifiche cla = testClassificheMensili(prg_, segnala);
    if (cla.quattro) {
        abilita(QStringLiteral("controlla_locatori"), true, 1);
        abilita(QStringLiteral("controlla_locatori_5HB"), true);
        abilita(QStringLiteral("classifica_sezioni"), true, 1);
        abilita(QStringLiteral("CLA_mese_excel"), true);
    }
    if (cla.sei) {
        abilita(QStringLiteral("esp_sez"), true);
        abilita(QStringLiteral("Moltiplicatori"), true);
    }
    if (cla.fermato) {
        interrompiAvvio();
        return false;
    }
    for (const ListaSezioniCategoria& c : listeSezioni()) {
        QListWidget* lista = listaSezioni(c.codice);
        lista->clear();
        QStringList righe;
        if (!leggiSezioniCategoria(prg_.cartella_trofeo, c, segnala, righe)) {
            interrompiAvvio();
            return false;
        }
        lista->addItems(righe);
    }
    // 18: the review folders.
    if (cartellaContieneFile(unisci(prg_.cartella_trofeo, QStringLiteral("Log da ricontrollare")))) {
        ctx_.ui.msgBox(messaggioLogDaRicontrollare());
        ctx_.ui.endProgram();
        return false;
    }
    if (cartellaContieneFile(unisci(prg_.cartella_trofeo, QStringLiteral("log errati"))))
        ctx_.ui.msgBox(kMessaggioLogErrati);
    return true;
}

void FinestraPrincipale::testCartelleLavoro()
{
    const StatoCartelleLavoro s = velk::testCartelleLavoro(prg_.cartella_programma);
    log_da_ricalcolare_presenti = s.log_da_ricalcolare_presenti;
    log_ricalcolati_presenti = s.log_ricalcolati_presenti;
    log_da_inserire_presenti = s.log_da_inserire_presenti;
    if (log_da_ricalcolare_presenti == 0) {
        for (const char* n : {"restore_1KM", "restore_1KM_5HB"}) {
            spunta(QLatin1String(n), true);
            abilita(QLatin1String(n), false);
        }
    }
    if (log_ricalcolati_presenti == 0) {
        abilita(QStringLiteral("Rinomina_ita"), false);
        abilita(QStringLiteral("Rinomina_ita_5HB"), false);
    }
    if (log_da_ricalcolare_presenti == 1 && log_ricalcolati_presenti == 1)
        ctx_.ui.msgBox(messaggioCartelleLavoroEntrambe());
    if (log_da_inserire_presenti == 1) {
        // A batch insertion always starts with "Turbo" off.
        if (auto* turbo = qobject_cast<QAbstractButton*>(trovaOggetto(pannello_, QStringLiteral("turbo"))))
            turbo->setChecked(false);
        mostraControllo(QStringLiteral("info_turbo"), false);
        for (const char* n : {"Ins_auto", "Check_AUT_entry", "turbo"}) mostraControllo(QLatin1String(n), true);
        mostraControllo(QStringLiteral("info_turbo"), false);
        mostraControllo(QStringLiteral("File1"), true);
        mostraControllo(QStringLiteral("Inserimento_OK"), false);
        for (const char* n : {"caricaedi", "Text3", "num_file2"}) mostraControllo(QLatin1String(n), true);
    } else {
        for (const char* n : {"Ins_auto", "Check_AUT_entry", "turbo", "info_turbo", "File1", "Inserimento_OK",
                              "caricaedi", "Text3", "num_file2"})
            mostraControllo(QLatin1String(n), false);
        for (const char* n : {"Inserire_log", "Inserire_log_5HB"}) {
            abilita(QLatin1String(n), false);
            spunta(QLatin1String(n), true);
        }
    }
    if (log_da_ricalcolare_presenti == 0 && log_ricalcolati_presenti == 0 && log_da_inserire_presenti == 0) {
        spunta(QStringLiteral("Rinomina_ita"), true);
        spunta(QStringLiteral("Rinomina_ita_5HB"), true);
    }
    if (workbookMensilePresente(prg_.cartella_programma)) abilita(QStringLiteral("Carica_classifica"), true);
    if (copieAnnualiPresenti(prg_.anno_contest, prg_.mese_contest)) abilita(QStringLiteral("cla_singoli_anno"), true);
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
    if (ctx_.ui.msgBox(kDomandaUscita, Buttons::YesNoCancel, kTitoloUscita) != Answer::Yes) return;
    const ErroreCancellazione e = eseguiCancellazioni(cancellazioniEsci(prg_));
    if (e.errore == err::accesso_percorso && e.ultima)
        ctx_.ui.msgBox(messaggioTxtSolaLettura());
    else if (e.errore != 0)
        ctx_.ui.msgBox(messaggioErroreUscita(e.errore, e.passo, prg_.versione_puntata));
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
    eseguiCancellazioni(cancellazioniExit(prg_));
    ctx_.ui.endProgram();
}

// ---- workflow menu ---------------------------------------------------------------------------------------

QWidget* FinestraPrincipale::apriFinestra(const QString& nome)
{
    QWidget* w = finestraLavoro(ctx_, nome);
    mostraFinestra(w);
    return w;
}

bool FinestraPrincipale::inboxContieneFile()
{
    filtro_log_da_inserire = unisci(prg_.cartella_programma, QStringLiteral("03_Log_da_inserire/*.*"));
    return cartellaContieneFile(unisci(prg_.cartella_programma, QStringLiteral("03_Log_da_inserire")));
}

void FinestraPrincipale::ass_mese_Click()
{
    if (prg_.mese_assegnato == 1) {
        ctx_.ui.msgBox(messaggioMeseGiaAssegnato(prg_.mese_attuale));
        return;
    }
    prg_.mese_assegnato = 0;
    if (chiedi_mese_contest(prg_, ctx_.ui)) setWindowTitle(captionPrincipale(prg_));
}

void FinestraPrincipale::restore_1KM_Click()
{
    QWidget* w = apriFinestra(QStringLiteral("VELK_14_restore_1km"));
    hide();
    if (cartellaContieneFile(unisci(prg_.cartella_programma, QStringLiteral("02_Log_ricalcolati")))) {
        ctx_.ui.msgBox(QStringLiteral("La cartella ' Log ricalcolati', NON è vuota. ") + CR +
                       QStringLiteral(" elimina i file, altrimenti si mischiano i file nuovi con i vecchi."));
        prg_.ricalcolo_da_menu = 1;
        impostaVisibile(w, QStringLiteral("elimina_file"), true);
    }
}

void FinestraPrincipale::Rinomina_ita_Click()
{
    prg_.rinomina_richiesta = 0;
    prg_.rinomina_log_italiani = 1;
    apriFinestra(QStringLiteral("VELK_05_rinomin_ITA"));
    hide();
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
    controlla_partecipanti();
    QWidget* w = finestraLavoro(ctx_, QStringLiteral("VELK_02_Locator"));
    QMetaObject::invokeMethod(w, "LeggiclassificA");
    mostraFinestra(w);
    hide();
    if (prg_.ritorno_da_verifica == 1 && prg_.log_inserito == 1) {
        ctx_.ui.msgBox(QStringLiteral(" è stato inserito un log, è necessario ricaricare la classifica"));
        prg_.log_inserito = 0;
        prg_.classifica_da_verificare = 1;
    }
}

void FinestraPrincipale::controlla_locatori_5HB_Click()
{
    controlla_locatori_Click();
    for (const char* n : {"Moltiplicatori", "CLA_mese_excel", "Carica_classifica", "cla_singoli_anno"})
        abilita(QLatin1String(n), false);
}

void FinestraPrincipale::Moltiplicatori_Click()
{
    if (prg_.mese_contest.isEmpty()) {
        ctx_.ui.msgBox(kMeseMancanteBonus);
        return;
    }
    spunta(QStringLiteral("Moltiplicatori"), true);
    scaricaFinestra(QStringLiteral("VELK_02_Locator"));
    apriFinestra(QStringLiteral("VELK_08_Moltiplicatori"));
    hide();
}

void FinestraPrincipale::Moltiplicatori_5HB_Click()
{
    if (prg_.mese_contest.isEmpty()) {
        ctx_.ui.msgBox(kMeseMancanteBonus);
        return;
    }
    Moltiplicatori_Click();
}

void FinestraPrincipale::CLA_mese_excel_Click()
{
    Icon icona = Icon::None;
    const QString rifiuto = rifiutoWorkbookMensile(prg_, icona);
    if (!rifiuto.isEmpty()) {
        ctx_.ui.msgBox(rifiuto, Buttons::Ok, {}, icona);
        return;
    }
    QWidget* w = finestraLavoro(ctx_, QStringLiteral("VELK_15_class_banda"));
    if (prg_.mso_presente != 0) {
        if (prg_.msword14_presente != 1) impostaSpunta(w, QStringLiteral("Check5"), false);
        impostaSpunta(w, QStringLiteral("NO_stat"), true);
        impostaSpunta(w, QStringLiteral("SI_stat"), false);
        impostaVisibile(w, QStringLiteral("Frame_graf_txt"), true);
        impostaSpunta(w, QStringLiteral("SI_testo"), true);
        impostaVisibile(w, QStringLiteral("LBL_stato"), false);
        impostaVisibile(w, QStringLiteral("Bar1"), false);
        impostaVisibile(w, QStringLiteral("Crea_PDF"), false);
        impostaSpunta(w, QStringLiteral("Check8"), false);
    }
    hide();
    mostraFinestra(w);
    impostaVisibile(w, QStringLiteral("crea_cla_band_xls_01"), true);
    for (const char* n : {"Check1", "Check2", "Check3", "Check4"}) impostaSpunta(w, QLatin1String(n), true);
    impostaTesto(w, QStringLiteral("LBL_tempo"), QString());
    impostaVisibile(w, QStringLiteral("avviso_PDF"), false);
    spunta(QStringLiteral("CLA_mese_excel"), true);
}

void FinestraPrincipale::cla_excelle_Click()
{
    CLA_mese_excel_Click();
    spunta(QStringLiteral("cla_excelle"), true);
    abilita(QStringLiteral("cla_singoli_anno_5HB"), true);
}

void FinestraPrincipale::Carica_classifica_Click()
{
    if (copiaRisultatiAnnuali(prg_, ctx_.ui) == EsitoCopiaAnnuale::Completato) {
        abilita(QStringLiteral("cla_singoli_anno"), true);
        spunta(QStringLiteral("Carica_classifica"), true);
    }
}

bool FinestraPrincipale::logDaInserireBloccanoAnnuale()
{
    log_da_inserire_presenti = inboxContieneFile() ? 1 : 0;
    if (log_da_inserire_presenti == 0) return false;
    ctx_.ui.msgBox(messaggioLogDaInserireAnnuale());
    abilita(QStringLiteral("cla_singoli_anno"), false);
    return true;
}

void FinestraPrincipale::cla_singoli_anno_Click()
{
    const QString rifiuto = rifiutoAnnuale(prg_);
    if (!rifiuto.isEmpty()) {
        ctx_.ui.msgBox(rifiuto);
        return;
    }
    if (logDaInserireBloccanoAnnuale()) return;
    if (prg_.mese_contest.isEmpty()) {
        ctx_.ui.msgBox(kMeseMancanteClassifica);
        return;
    }
    prg_.annuale_5HB = 0;
    prg_.annuale_singoli = 1;
    prg_.annuale_sezioni = 0;
    QWidget* w = apriFinestra(QStringLiteral("VELK_07_ann_singoli"));
    for (const char* n : {"Check1", "Check2", "Check3", "Check4"}) impostaSpunta(w, QLatin1String(n), true);
    spunta(QStringLiteral("cla_singoli_anno"), true);
    hide();
}

void FinestraPrincipale::cla_singoli_anno_5HB_Click()
{
    if (logDaInserireBloccanoAnnuale()) return;
    prg_.annuale_5HB = 1;
    prg_.annuale_singoli = 1;
    prg_.annuale_sezioni = 0;
    apriFinestra(QStringLiteral("VELK_07_ann_singoli"));
    spunta(QStringLiteral("cla_singoli_anno_5HB"), true);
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
    QWidget* w = finestraLavoro(ctx_, QStringLiteral("VELK_10_assenti"));
    w->show();
    hide();
}

void FinestraPrincipale::statistiche_Click()
{
    QWidget* w = apriFinestra(QStringLiteral("VELK_09_statistica"));
    w->setWindowTitle(QStringLiteral("R I V U R  VELK - Statistiche  - contest ") + prg_.titolo_contest);
    hide();
}

void FinestraPrincipale::classifica_sezioni_Click()
{
    spunta(QStringLiteral("classifica_sezioni"), true, 1);
    apriFinestra(QStringLiteral("VELK_10_sezioni_testo"));
    hide();
}

void FinestraPrincipale::esp_sez_Click()
{
    QWidget* w = apriFinestra(QStringLiteral("VELK_16_class_sezioni"));
    hide();
    impostaVisibile(w, QStringLiteral("crea_cla_sez_xls_02"), true);
}

void FinestraPrincipale::Cla_sezioni_anno_Click()
{
    prg_.annuale_sezioni = 1;
    prg_.annuale_singoli = 0;
    QWidget* w = finestraLavoro(ctx_, QStringLiteral("VELK_07_ann_singoli"));
    impostaVisibile(w, QStringLiteral("cat_annuale"), false);
    mostraFinestra(w);
    spunta(QStringLiteral("Cla_sezioni_anno"), true);
    hide();
}

void FinestraPrincipale::Info_Click()
{
    finestraLavoro(ctx_, QStringLiteral("VELK_17_info"))->show();
}

void FinestraPrincipale::overall_Click()
{
    if (prg_.mese_contest.isEmpty()) {
        ctx_.ui.msgBox(kMeseMancanteOverall);
        return;
    }
    QWidget* w = apriFinestra(QStringLiteral("VELK_04_Overall"));
    w->setWindowTitle(QStringLiteral("Orvan VELK ") + prg_.etichetta_versione + prg_.titolo_contest +
                      QStringLiteral("   ") + prg_.mese_contest.toLower());
    hide();
}

void FinestraPrincipale::Command1_Click()
{
    for (const char* n : {"OPT_HP", "OPT_LP"}) {
        if (auto* b = qobject_cast<QAbstractButton*>(trovaOggetto(pannello_, QLatin1String(n)))) {
            // Both options cleared at once: the group must let go of its choice.
            const bool esclusivo = b->autoExclusive();
            b->setAutoExclusive(false);
            b->setChecked(false);
            b->setAutoExclusive(esclusivo);
        }
    }
    prg_.marca_potenza = QStringLiteral(" ");
}

}  // namespace velk
