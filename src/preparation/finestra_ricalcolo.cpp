/*
 * Drives step 1 of the monthly procedure. The folder list chooses the source folder, and the
 * recalculate button hands its .edi logs to ricalcolaLog. The exit button deletes the sources
 * whose copies were completed and sets the main menu's items. The recalculate button stays
 * disabled while 02_Log_ricalcolati holds logs, so old and new copies are not mixed. State between
 * clicks lives in sorgentiRicalcolate_, ricalcolo_eseguito and the shared prg_.mese flag that
 * offriEliminazione sets.
 */
#include "preparation/finestra_ricalcolo.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/errors.h"
#include "platform/eventi.h"
#include "platform/files.h"
#include "platform/giornale.h"
#include "platform/liste_file.h"
#include "platform/nomi.h"
#include "platform/paths.h"
#include "preparation/ricalcolo.h"
#include "programma/costruzione.h"
#include "programma/menu_flusso.h"

namespace velk {

namespace {

// Builds a horizontal rule spanning the grid; it is used twice to set the buttons apart.
QFrame* linea(QWidget* parent)
{
    auto* f = new QFrame(parent);
    f->setFrameShape(QFrame::HLine);
    return f;
}

}  // namespace

FinestraRicalcolo::FinestraRicalcolo(Contesto& ctx, QWidget* parent)
    : QWidget(parent, Qt::Window), ctx_(ctx), prg_(ctx.prg)
{
    nomina(this, QStringLiteral("VELK_14_restore_1km"));
    auto* g = new QGridLayout(this);

    lista_unita = crea<DriveList>(this, QStringLiteral("lista_unita"));
    lista_cartelle = crea<FolderList>(this, QStringLiteral("lista_cartelle"));
    Label11 = crea<QLabel>(this, QStringLiteral("Label11"), QStringLiteral("File della Directory selezionata "));
    lista_file = crea<FileList>(this, QStringLiteral("lista_file"));
    // Both sides list only .edi files.
    lista_file->setPattern(QStringLiteral("*.edi"));
    num_file = crea<QLineEdit>(this, QStringLiteral("num_file"), QStringLiteral("0"));
    Label10 = crea<QLabel>(this, QStringLiteral("Label10"), QStringLiteral("Log_ricalcolati"));
    lista_file_destinazione = crea<FileList>(this, QStringLiteral("lista_file_destinazione"));
    lista_file_destinazione->setPattern(QStringLiteral("*.edi"));
    Text1 = crea<QLineEdit>(this, QStringLiteral("Text1"), QStringLiteral("0"));

    rinomina = crea<QPushButton>(this, QStringLiteral("rinomina"), QStringLiteral("Ricalcola i log"));
    impostaSfondo(rinomina, colori::kGrigioChiaro);
    elimina_file = crea<QPushButton>(this, QStringLiteral("elimina_file"), QStringLiteral("Elimina i file"));
    impostaSfondo(elimina_file, colori::kGrigioChiaro);
    // Hidden until offriEliminazione shows it.
    elimina_file->setVisible(false);
    torna_menu = crea<QPushButton>(this, QStringLiteral("torna_menu"),
                                   QStringLiteral("&Esci   ed esegui opzione 2  del menù 'Procedura di controllo'"));
    QFont grassetto = torna_menu->font();
    grassetto.setBold(true);
    torna_menu->setFont(grassetto);
    impostaSfondo(torna_menu, colori::kAzzurroChiaro);

    g->addWidget(lista_unita, 0, 0);
    g->addWidget(lista_cartelle, 1, 0, 3, 1);
    g->addWidget(Label11, 0, 1);
    g->addWidget(lista_file, 1, 1);
    g->addWidget(num_file, 2, 1);
    g->addWidget(Label10, 0, 2);
    g->addWidget(lista_file_destinazione, 1, 2);
    g->addWidget(Text1, 2, 2);
    g->addWidget(linea(this), 4, 0, 1, 3);
    g->addWidget(rinomina, 5, 0);
    g->addWidget(elimina_file, 5, 1);
    g->addWidget(linea(this), 6, 0, 1, 3);
    g->addWidget(torna_menu, 7, 0, 1, 3);
    resize(820, 480);

    connect(lista_cartelle, &FolderList::changed, this, &FinestraRicalcolo::lista_cartelle_Change);
    connect(rinomina, &QPushButton::clicked, this, &FinestraRicalcolo::rinomina_Click);
    connect(elimina_file, &QPushButton::clicked, this, &FinestraRicalcolo::elimina_file_Click);
    connect(torna_menu, &QPushButton::clicked, this, &FinestraRicalcolo::torna_menu_Click);

    // Called last, when every widget it touches exists and the signals are connected.
    Form_Load();
}

QString FinestraRicalcolo::cartellaDaRicalcolare() const
{
    return unisci(prg_.percorsi.cartella_programma, kCartellaDaRicalcolare);
}

QString FinestraRicalcolo::cartellaRicalcolati() const
{
    return unisci(prg_.percorsi.cartella_programma, kCartellaRicalcolati);
}

// Green when recalculation may start, white when not; every decision on the button goes through
// here, so its colour and its state agree.
void FinestraRicalcolo::pulsanteRicalcola(bool abilitato)
{
    rinomina->setEnabled(abilitato);
    impostaSfondo(rinomina, abilitato ? colori::kVerde : colori::kBianco);
}

void FinestraRicalcolo::Form_Load()
{
    lista_cartelle->setPath(cartellaDaRicalcolare());
    // The menu found recalculated logs at an earlier opening: they must go first.
    if (prg_.mese.ricalcolo_da_menu == 1 || lista_file->listCount() == 0) pulsanteRicalcola(false);
    // Any recalculated log already waiting disables recalculation; elimina_file_Click re-enables
    // it once that folder is empty.
    lista_file_destinazione->setPath(cartellaRicalcolati());
    if (lista_file_destinazione->listCount() > 0) pulsanteRicalcola(false);
    setWindowTitle(QStringLiteral("R I V U R  VELK  by novral   ") + prg_.versione.etichetta_versione +
                   QStringLiteral("   Ripristina 1 punto a KM   "));
}

// Order matters: the button is first enabled for a folder with logs, then each blocking condition
// may only disable it, so any single one wins. For example, a folder under Trofeo_VELK holding 3
// logs ends disabled. An empty folder does not enable the button.
void FinestraRicalcolo::lista_cartelle_Change(const QString& percorso)
{
    lista_file->setPath(percorso);
    if (lista_file->listCount() > 0) pulsanteRicalcola(true);
    lista_file_destinazione->setPath(cartellaRicalcolati());
    if (lista_file_destinazione->listCount() > 0) pulsanteRicalcola(false);
    numero_file_lista = lista_file->listCount();
    // The contest tree, the inbox and the recalculated logs are no source of received logs.
    for (const char* vietata : {"Trofeo_VELK", "03_Log_da_inserire", "File_log_esteri", "02_Log_ricalcolati"}) {
        // This is a plain case-sensitive substring test, so any path containing one of these
        // names, at any depth, is refused.
        if (percorso.contains(QLatin1String(vietata))) {
            pulsanteRicalcola(false);
            break;
        }
    }
    numero_file_lista = lista_file->listCount();
    num_file->setText(QString::number(numero_file_lista));
    // Highlights the first log when there is one.
    if (numero_file_lista > 0) lista_file->setListIndex(0);
}

void FinestraRicalcolo::rinomina_Click()
{
    // inCorso_ refuses a second click during a run, since the callback lets pending events through
    // via eventi.forse(); closeEvent also reads the flag.
    if (inCorso_) return;
    inCorso_ = true;
    // The whole window is disabled for the run, so its lists and buttons cannot change the source
    // under it.
    setEnabled(false);

    const QString sorgente = lista_cartelle->path();
    PassoEventi eventi;
    QStringList nomi;
    // Names are taken up to numero_file_lista, the count from the last folder change, in list
    // order; the callback's index i refers to this list.
    for (int i = 0; i < numero_file_lista; ++i) nomi << lista_file->name(i);
    const AmbienteRicalcolo amb{prg_.percorsi.cartella_programma, prg_.percorsi.cartella_trofeo, prg_.versione.versione_puntata};
    const RisultatoRicalcolo ris =
        ricalcolaLog(sorgente, nomi, locatore_proprio_, ctx_.ui, amb, [&](int i) {
            // For each log: highlight its row, keep its full path in percorso_log_corrente, and
            // maybe let events through so the window repaints.
            lista_file->setCurrentRow(i);
            percorso_log_corrente = unisci(sorgente, nomi[i]);
            eventi.forse();
        });

    setEnabled(true);
    inCorso_ = false;
    // Ending the program skips every refresh below; every other outcome still records what was
    // recalculated.
    if (ris.esito == EsitoRicalcolo::fineProgramma) {
        ctx_.ui.endProgram();
        return;
    }
    // Sources are kept as full paths, even from an interrupted run; they are deleted only at exit,
    // and only once some run in this window has completed.
    for (const QString& nome : ris.ricalcolati) sorgentiRicalcolate_ << unisci(sorgente, nome);
    lista_file->refresh();
    lista_file_destinazione->setPath(cartellaRicalcolati());
    // Only a completed run updates the count, disables further recalculation and allows deletion
    // at exit.
    if (ris.esito != EsitoRicalcolo::completato) return;

    Text1->setText(QString::number(lista_file_destinazione->listCount()));
    pulsanteRicalcola(false);
    ctx_.ui.msgBox(QStringLiteral(" finito"));
    ricalcolo_eseguito = 1;
}

// Deletes every .edi file in 02_Log_ricalcolati. With logs still in the source folder it asks
// nothing. With the source empty it asks twice, and only Yes both times deletes; No at the first
// question explains how to leave, and Cancel returns silently.
void FinestraRicalcolo::elimina_file_Click()
{
    lista_file_destinazione->refresh();
    if (lista_file_destinazione->listCount() == 0) return;
    if (lista_file->listCount() == 0) {
        const QString titolo = QStringLiteral(" Conferma cancellazione");
        const Answer a = ctx_.ui.msgBox(QStringLiteral(" la cartella contenente i file da ricalcolare è vuota") +
                                            QStringLiteral("\r sei sicuro di voler cancellare questi file?"),
                                        Buttons::YesNoCancel, titolo);
        if (a == Answer::No) {
            ctx_.ui.msgBox(QStringLiteral(" Hai premuto NO, clicca su ESCI per uscire senza cancellare i file"));
            return;
        }
        if (a != Answer::Yes) return;
        if (ctx_.ui.msgBox(QStringLiteral(" Hai premuto SI, confermi l' eliminazione dei file ?"),
                           Buttons::YesNoCancel, titolo) != Answer::Yes)
            return;
    }
    QStringList nonCancellati;
    cancellaFileDaModello(cartellaRicalcolati(), QStringLiteral("*.edi"), &nonCancellati);
    // A log in use or read-only stays; the user is told which and the others go.
    for (const QString& nome : nonCancellati)
        ctx_.ui.msgBox(QStringLiteral(" Il file ") + nome +
                       QStringLiteral(" non può essere cancellato (in uso o di sola lettura).") +
                       QStringLiteral("\r Chiudilo o rendilo scrivibile e riprova."));
    // The list is re-pointed and refreshed; once it is empty, recalculation may start again.
    lista_file_destinazione->setPath(cartellaRicalcolati());
    lista_file_destinazione->refresh();
    if (lista_file_destinazione->listCount() == 0) pulsanteRicalcola(true);
}

void FinestraRicalcolo::offriEliminazione()
{
    // Sets the shared flag that Form_Load reads to keep recalculation disabled.
    prg_.mese.ricalcolo_da_menu = 1;
    elimina_file->setVisible(true);
}

void FinestraRicalcolo::torna_menu_Click()
{
    // Nothing is deleted unless some run in this window has completed.
    if (ricalcolo_eseguito == 1) {
        // Only the received logs whose recalculated copy was completely written, and is
        // still there ("Elimina i file" may have removed it since), go, and only from the
        // folder of received logs.
        QStringList nonCancellati;
        QStringList daCancellare;
        // For example, with sources a.edi and b.edi in the source folder and only a.edi present in
        // 02_Log_ricalcolati, only a.edi is deleted.
        for (const QString& p : std::as_const(sorgentiRicalcolate_)) {
            const QFileInfo fi(p);
            if (stessaCartella(fi.absolutePath(), cartellaDaRicalcolare()) &&
                esisteFile(unisci(cartellaRicalcolati(), fi.fileName())))
                daCancellare << p;
        }
        // Stopped half-way, the deletion is finished by the next start: the recalculated copies
        // are whole, and a received log left beside its copy would stop step 1 and step 2 alike.
        Modifica modifica(prg_.percorsi.cartella_programma,
                          QStringLiteral("cancellazione dei log ricevuti già ricalcolati"), QString(),
                          Modifica::Modo::soloPrevisti);
        std::vector<Previsione> previste;
        for (const QString& p : std::as_const(daCancellare))
            previste.push_back({Previsione::Tipo::cancellazioneDaCompletare, p, {}});
        // The planned deletions are recorded before any file is touched; if recording fails,
        // nothing is deleted and the user is told why.
        if (const int e = modifica.prevedi(previste); e != err::nessuno)
            ctx_.ui.msgBox(messaggioOperazioneFile(QStringLiteral("registrare la cancellazione dei log in"),
                                                   cartellaDaRicalcolare(), e));
        else
            for (const QString& p : std::as_const(daCancellare)) {
                const int e = cancellaFile(p);
                // A file already gone counts as deleted; any other failure is named to the user
                // afterwards.
                if (e != err::nessuno && e != err::file_non_trovato) nonCancellati << QFileInfo(p).fileName();
            }
        // concludi runs on both paths, after the deletions or after the failed recording.
        modifica.concludi();
        // Cleared either way, so a failed deletion is not retried at the next exit.
        sorgentiRicalcolate_.clear();
        if (!nonCancellati.isEmpty()) ctx_.ui.msgBox(messaggioFileNonCancellati(cartellaDaRicalcolare(), nonCancellati));
    }
    hide();
    ctx_.tornaAlMenu();
    MenuFlusso& menu = *ctx_.menu;
    // Step 1 is marked done and locked. The checks below reopen step 2 when recalculated files
    // exist, and reopen step 1 when files still wait in the source folder, for example after a run
    // stopped with two logs left.
    for (Voce v : {Voce::restore_1KM, Voce::restore_1KM_5HB}) {
        menu.spunta(v, true);
        menu.abilita(v, false);
    }
    if (contieneFile(cartellaRicalcolati(), QStringLiteral("*.*"))) {
        menu.abilita(Voce::Rinomina_ita, true);
        menu.abilita(Voce::Rinomina_ita_5HB, true);
    }
    if (contieneFile(cartellaDaRicalcolare(), QStringLiteral("*.*"))) {
        for (Voce v : {Voce::restore_1KM, Voce::restore_1KM_5HB}) {
            menu.spunta(v, false);
            menu.abilita(v, true);
        }
    }
}

void FinestraRicalcolo::closeEvent(QCloseEvent* e)
{
    // The close is always refused, so Qt never hides or destroys the window. Leaving goes through
    // torna_menu_Click, and nothing happens during a run or when the window is already hidden.
    e->ignore();
    if (inCorso_ || !isVisible()) return;
    torna_menu_Click();
}

}  // namespace velk
