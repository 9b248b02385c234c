/*
 * Drives step 2 of the monthly procedure. The user chooses a source folder (02_Log_ricalcolati at
 * load), and its .edi logs go through rinominaLog into the inbox. The window shows counts, problem
 * entries and the names given. On exit it deletes the copied sources and moves the main menu on to
 * insertion. rinomina_Click fills the name tables, the two lists and copiatiUltimoGiro_;
 * torna_menu_Click consumes copiatiUltimoGiro_ and rinomina_eseguita. Clicking a given name in
 * List2 loads that inbox log's lines into List1.
 */
#include "preparation/finestra_rinomina.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "platform/click_lista.h"
#include "platform/errors.h"
#include "platform/eventi.h"
#include "platform/files.h"
#include "platform/giornale.h"
#include "platform/liste_file.h"
#include "platform/nomi.h"
#include "platform/paths.h"
#include "platform/scorrimento_lista.h"
#include "preparation/rinomina.h"
#include "preparation/ricalcolo.h"
#include "programma/costruzione.h"
#include "programma/menu_flusso.h"

namespace velk {


FinestraRinomina::FinestraRinomina(Contesto& ctx, QWidget* parent)
    : QMainWindow(parent, Qt::Window), ctx_(ctx), prg_(ctx.prg)
{
    nomina(this, QStringLiteral("VELK_05_rinomin_ITA"));
    setWindowTitle(QStringLiteral("R I V U R  VELK - Rinomina file"));
    auto* centro = new QWidget(this);
    auto* g = new QGridLayout(centro);

    // Shows r.call_cambiati after a run; it sits in the counts grid without a label.
    call_cambiati = crea<QLineEdit>(centro, QStringLiteral("call_cambiati"), QStringLiteral("0"));
    Frame1 = crea<QGroupBox>(centro, QStringLiteral("Frame1"));
    auto* f = new QVBoxLayout(Frame1);
    f->setContentsMargins(4, 4, 4, 4);
    Command1 = crea<QPushButton>(Frame1, QStringLiteral("Command1"));
    Command1->setText(QStringLiteral("X"));
    Text5 = crea<QPlainTextEdit>(Frame1, QStringLiteral("Text5"));
    Text5->setPlainText(QStringLiteral(
        "Nella routine introduzione log, il programma automaticamente va a cercarli in questa directory."));
    Text4 = crea<QLineEdit>(Frame1, QStringLiteral("Text4"));
    // Wide enough for the inbox of a program folder in a user's home.
    larghezzaPer(Text4, QStringLiteral("  /home/utente/VELK/03_Log_da_inserire"));
    Text3 = crea<QPlainTextEdit>(Frame1, QStringLiteral("Text3"));
    Text3->setPlainText(QStringLiteral("i file sono stati copiati, rinominati e posizionati nella directory : \n"));
    for (QWidget* w : {static_cast<QWidget*>(Command1), static_cast<QWidget*>(Text3), static_cast<QWidget*>(Text4),
                       static_cast<QWidget*>(Text5)})
        f->addWidget(w);
    // Shown only after a completed run; the event filter lets a click on its empty area hide it.
    Frame1->setVisible(false);
    Frame1->installEventFilter(this);

    File_rinom_ati = crea<FileList>(centro, QStringLiteral("File_rinom_ati"));
    File_rinom_ati->setPattern(QStringLiteral("*.edi"));
    // Shown, listing the inbox, only when the inbox already holds files at load.
    File_rinom_ati->setVisible(false);
    Text1 = crea<QLineEdit>(centro, QStringLiteral("Text1"));
    file_doppi = crea<QLineEdit>(centro, QStringLiteral("file_doppi"));
    file_nonvalidi = crea<QLineEdit>(centro, QStringLiteral("file_nonvalidi"));
    file_letti = crea<QLineEdit>(centro, QStringLiteral("file_letti"));
    file_rinominati = crea<QLineEdit>(centro, QStringLiteral("file_rinominati"));
    rinomina = crea<QPushButton>(centro, QStringLiteral("rinomina"));
    rinomina->setText(QStringLiteral("rinomina i file"));
    lista_unita = crea<DriveList>(centro, QStringLiteral("lista_unita"));
    torna_menu = crea<QPushButton>(centro, QStringLiteral("torna_menu"));
    torna_menu->setText(QStringLiteral("esci"));
    num_file = crea<QLineEdit>(centro, QStringLiteral("num_file"), QStringLiteral("0"));
    lista_file = crea<FileList>(centro, QStringLiteral("lista_file"));
    lista_file->setPattern(QStringLiteral("*.edi"));
    lista_cartelle = crea<FolderList>(centro, QStringLiteral("lista_cartelle"));
    List1 = crea<QListWidget>(centro, QStringLiteral("List1"));
    // A fixed-pitch font keeps the columns of log lines aligned when List2_Click loads a log here.
    List1->setFont(QFont(QStringLiteral("Courier New")));
    List2 = crea<QListWidget>(centro, QStringLiteral("List2"));
    Label8 = crea<QLabel>(centro, QStringLiteral("Label8"), QStringLiteral("Nome file corretti"));
    filecontest = crea<QLabel>(centro, QStringLiteral("filecontest"), QStringLiteral("QUESTI SONO I FILE DEL CONTEST. rinomina vietata."));
    // These three warnings are shown by lista_cartelle_Change for refused folders.
    filecontest->setVisible(false);
    fileesteri = crea<QLabel>(centro, QStringLiteral("fileesteri"),
                           QStringLiteral("I file che sono nella directory del programma non sono rinominabili."));
    fileesteri->setVisible(false);
    Label14 = crea<QLabel>(centro, QStringLiteral("Label14"), QStringLiteral("File in directory"));
    Label12 = crea<QLabel>(centro, QStringLiteral("Label12"), QStringLiteral("File con problemi dopo rinomina"));
    Label11 = crea<QLabel>(centro, QStringLiteral("Label11"), QStringLiteral("Directory ....   02_Log_ricalcolati"));
    Label10 = crea<QLabel>(centro, QStringLiteral("Label10"), QStringLiteral("Directory     .....\\03_log_da_inserire"));
    Label5 = crea<QLabel>(centro, QStringLiteral("Label5"), QStringLiteral("doppi"));
    Label3 = crea<QLabel>(centro, QStringLiteral("Label3"),
                       QStringLiteral("Attenzione alcuni file non sono stati convertiti. Controlla ci sono problemi nel file"));
    Label3->setVisible(false);
    // Shown under the problem list, as wide as that list: it wraps rather than widen the window.
    Label3->setWordWrap(true);
    Label15 = crea<QLabel>(centro, QStringLiteral("Label15"), QStringLiteral("Non validi"));
    sestessi = crea<QLabel>(centro, QStringLiteral("sestessi"),
                         QStringLiteral("Questa è la directory dei file rinominati. Non si può rinominare se stessi"));
    sestessi->setVisible(false);
    Label28 = crea<QLabel>(centro, QStringLiteral("Label28"), QStringLiteral("rinominati"));
    Label27 = crea<QLabel>(centro, QStringLiteral("Label27"), QStringLiteral("letti"));

    // The menu-bar Esci leaves without deleting anything or touching the main menu (esci_Click).
    esci = menuBar()->addAction(QStringLiteral("Esci"));
    nomina(esci, QStringLiteral("esci"));

    // Left: the source folder; middle: its logs and the counts; right: the results.
    g->addWidget(Label11, 0, 0);
    g->addWidget(lista_unita, 1, 0);
    g->addWidget(lista_cartelle, 2, 0, 4, 1);
    g->addWidget(Label14, 0, 1);
    g->addWidget(lista_file, 1, 1, 3, 1);
    g->addWidget(num_file, 4, 1);
    g->addWidget(rinomina, 5, 1);
    g->addWidget(filecontest, 6, 0, 1, 3);
    g->addWidget(fileesteri, 7, 0, 1, 3);
    g->addWidget(sestessi, 8, 0, 1, 3);
    auto* conti = new QGridLayout;
    int riga = 0;
    // Each count field sits right of its label, one pair per row.
    for (auto [l, e] : {std::pair{Label27, file_letti}, std::pair{Label28, file_rinominati},
                        std::pair{Label5, file_doppi}, std::pair{Label15, file_nonvalidi}}) {
        conti->addWidget(l, riga, 0);
        conti->addWidget(e, riga++, 1);
    }
    // call_cambiati takes the row after the four pairs, in the field column.
    conti->addWidget(call_cambiati, riga++, 1);
    g->addLayout(conti, 0, 2, 3, 1);
    g->addWidget(Label10, 0, 3);
    g->addWidget(Label8, 1, 3);
    g->addWidget(List2, 2, 3, 2, 1);
    g->addWidget(Text1, 4, 3);
    g->addWidget(Label12, 0, 4);
    g->addWidget(List1, 1, 4, 3, 1);
    g->addWidget(Label3, 4, 4);
    g->addWidget(File_rinom_ati, 5, 4);
    // The result panel takes rows 3 to 5 of the counts column, under the counts grid.
    g->addWidget(Frame1, 3, 2, 3, 1);
    g->addWidget(torna_menu, 9, 0, 1, 5);
    setCentralWidget(centro);
    // The file lists as wide as the names they hold; the problem list names a log set aside
    // by its received name and the reason (the lines of a log it shows on a click are meant
    // to scroll).
    for (QListWidget* l : {static_cast<QListWidget*>(lista_file), List2})
        larghezzaSecondoVoci(l, QStringLiteral("2HB_HB9ABC_P.edi"));
    larghezzaSecondoVoci(List1, QStringLiteral("VELK_211005_HB9ABC_144.edi - log doppio diverso.edi"));
    // As wide as the window needs with its result panel shown, so that a run does not make it grow.
    Frame1->setVisible(true);
    // Measured with the panel shown, at least 1000 pixels wide; the panel is then hidden again.
    const int larghezza = std::max(1000, minimumSizeHint().width());
    Frame1->setVisible(false);
    resize(larghezza, 560);

    connect(lista_cartelle, &FolderList::changed, this, &FinestraRinomina::lista_cartelle_Change);
    connect(lista_unita, &DriveList::changed, this, &FinestraRinomina::lista_unita_Change);
    connect(rinomina, &QPushButton::clicked, this, &FinestraRinomina::rinomina_Click);
    // The model index's row picks the item; a missing item is ignored by List2_Click.
    collegaClickLista(List2, [this](const QModelIndex& i) { List2_Click(List2->item(i.row())); });
    connect(Command1, &QPushButton::clicked, this, &FinestraRinomina::Command1_Click);
    connect(torna_menu, &QPushButton::clicked, this, &FinestraRinomina::torna_menu_Click);
    connect(esci, &QAction::triggered, this, &FinestraRinomina::esci_Click);

    // Called last, when every widget and signal exists.
    Form_Load();
}

QString FinestraRinomina::cartellaInbox() const
{
    return unisci(prg_.percorsi.cartella_programma, kCartellaDaInserire);
}

// Re-enables and shows the rename button and lists the inbox if it already holds files. It then
// opens the source on 02_Log_ricalcolati; with no log there, the button is disabled and nothing is
// selected.
void FinestraRinomina::Form_Load()
{
    rinomina->setEnabled(true);
    rinomina->setVisible(true);
    if (contieneFile(cartellaInbox(), QStringLiteral("*.*"))) {
        File_rinom_ati->setVisible(true);
        File_rinom_ati->setPath(cartellaInbox());
        File_rinom_ati->refresh();
    }
    lista_cartelle->setPath(unisci(prg_.percorsi.cartella_programma, kCartellaRicalcolati));
    if (lista_file->listCount() == 0) rinomina->setEnabled(false);
    // cartella_sorgente is what rinomina_Click reads, so it must follow every folder change.
    cartella_sorgente = lista_cartelle->path();
    numero_file_lista = lista_file->listCount();
    num_file->setText(QString::number(numero_file_lista));
    if (numero_file_lista == 0) return;
    lista_file->setListIndex(0);
}

void FinestraRinomina::lista_cartelle_Change(const QString& percorso)
{
    // Uses the list's count before it is re-pointed; the branches below settle the button.
    rinomina->setEnabled(lista_file->listCount() > 0);
    lista_file->setPath(percorso);
    numero_file_lista = lista_file->listCount();
    // The contest tree, the inbox itself and the folder of foreign files are no source.
    if (percorso.contains(QLatin1String("Trofeo_VELK"))) {
        rinomina->setEnabled(false);
        filecontest->setVisible(true);
        sestessi->setVisible(false);
    } else if (percorso.contains(QLatin1String("03_Log_da_inserire"))) {
        rinomina->setEnabled(false);
        filecontest->setVisible(false);
        sestessi->setVisible(true);
    } else if (percorso.contains(QLatin1String("File_log_esteri"))) {
        rinomina->setEnabled(false);
        filecontest->setVisible(false);
        sestessi->setVisible(false);
        fileesteri->setVisible(true);
    } else {
        // Here the button follows the new folder's log count.
        rinomina->setEnabled(lista_file->listCount() > 0);
        filecontest->setVisible(false);
        sestessi->setVisible(false);
        fileesteri->setVisible(false);
    }
    cartella_sorgente = percorso;
    // rinomina_Click takes exactly this many names from the list.
    numero_file_lista = lista_file->listCount();
    num_file->setText(QString::number(numero_file_lista));
    if (numero_file_lista > 0) lista_file->setListIndex(0);
}

void FinestraRinomina::lista_unita_Change(const QString& unita)
{
    // The chosen drive becomes the folder list's path.
    lista_cartelle->setPath(unita);
}

void FinestraRinomina::rinomina_Click()
{
    // inCorso_ refuses a second click while the callback lets events through, and closeEvent reads
    // it too. rinomina_eseguita is reset, so an interrupted run leaves it at 0 and nothing is
    // deleted at exit.
    if (inCorso_) return;
    inCorso_ = true;
    rinomina_eseguita = 0;
    impostaSfondo(file_nonvalidi, colori::kBianco);
    Label3->setVisible(false);
    // A run starts from empty name tables: nothing of an earlier run is copied again.
    nomi_originali.clear();
    nomi_nuovi.clear();

    QStringList nomi;
    // Names are taken up to numero_file_lista, from the last folder change or load, in list order.
    for (int i = 0; i < numero_file_lista; ++i) nomi << lista_file->name(i);
    const QString sorgente = cartella_sorgente;
    PassoEventi eventi;
    setEnabled(false);
    // The callback highlights the log being handled, records its full path and may let pending
    // events through; the window stays disabled meanwhile.
    const RisultatoRinomina r = rinominaLog(sorgente, nomi, prg_, ctx_.ui, [&](int i) {
        lista_file->setCurrentRow(i);
        percorso_log_corrente = unisci(sorgente, nomi[i]);
        eventi.forse();
    });
    setEnabled(true);
    inCorso_ = false;

    // Tables and lists are filled whatever the outcome, so a stopped run still shows what it did;
    // List1 and List2 are appended to, not cleared.
    nomi_originali = r.nomi_originali;
    nomi_nuovi = r.nomi_nuovi;
    List1->addItems(r.problemi);
    List2->addItems(r.nomi_dati);
    // Ending the program skips the counts and the panel.
    if (r.esito == EsitoRinomina::fineProgramma) {
        ctx_.ui.endProgram();
        return;
    }
    if (r.esito != EsitoRinomina::completato) return;

    file_letti->setText(QString::number(r.letti));
    file_rinominati->setText(QString::number(r.numero_rinominati));
    // For example, numero_non_validi 2, numero_problemi 3 and numero_doppi 1 show 4 here and 1 in
    // file_doppi.
    file_nonvalidi->setText(QString::number(r.numero_non_validi + r.numero_problemi - r.numero_doppi));
    file_doppi->setText(QString::number(r.numero_doppi));
    // Shows the whole count of List2.
    Text1->setText(QString::number(List2->count()));
    // Red, with the warning under the problem list, when any problem or invalid log was found.
    if (r.numero_problemi > 0 || r.numero_non_validi > 0) {
        impostaSfondo(file_nonvalidi, colori::kRosso);
        Label3->setVisible(true);
    }
    Text4->setText(QStringLiteral("  ") + cartellaInbox());
    // With the cursor at 0, the start of a long path stays in view; the tooltip gives the path
    // whole.
    Text4->setCursorPosition(0);
    Text4->setToolTip(cartellaInbox());
    Frame1->setVisible(true);
    // Stays disabled until a folder change or a reload re-enables it.
    rinomina->setEnabled(false);
    rinomina_eseguita = 1;
    call_cambiati->setText(QString::number(r.call_cambiati));
    copiatiUltimoGiro_.clear();
    // Replaces the list of copied sources with full paths. Only a completed run gets here, so the
    // copies of an interrupted run are not deleted at exit.
    for (const QString& nome : r.copiati) copiatiUltimoGiro_ << unisci(sorgente, nome);
}

void FinestraRinomina::List2_Click(QListWidgetItem* item)
{
    if (!item) return;
    // List2 holds the names given in the inbox, so the path is rebuilt there. prg_.log.nome_file
    // is set before reading and stays set even when reading fails.
    prg_.log.nome_file = unisci(cartellaInbox(), item->text());
    QStringList righe;
    const int e = leggiRigheLogRicevuto(prg_.log.nome_file, righe);
    // On failure List1 keeps what it showed and the error code is reported.
    if (e != err::nessuno) {
        ctx_.ui.msgBox(QStringLiteral(" Il file ") + item->text() + QStringLiteral(" non può essere letto (errore ") +
                       QString::number(e) + QStringLiteral(")."));
        return;
    }
    List1->clear();
    // Empty lines are left out.
    for (const QString& r : std::as_const(righe))
        if (!r.isEmpty()) List1->addItem(r);
}

void FinestraRinomina::Command1_Click()
{
    Frame1->setVisible(false);
}

void FinestraRinomina::Frame1_Click()
{
    Frame1->setVisible(false);
}

bool FinestraRinomina::eventFilter(QObject* o, QEvent* e)
{
    // The filter is installed on Frame1 only; the event is passed on in every case, so the click
    // is never consumed.
    if (o == Frame1 && e->type() == QEvent::MouseButtonRelease) Frame1_Click();
    return QMainWindow::eventFilter(o, e);
}

void FinestraRinomina::torna_menu_Click()
{
    // Only after a completed run.
    if (rinomina_eseguita == 1) {
        // Only the recalculated logs that the run copied into the inbox go.
        const QString ricalcolati = unisci(prg_.percorsi.cartella_programma, kCartellaRicalcolati);
        QStringList nonCancellati;
        // Stopped half-way, the deletion is finished by the next start: the copies are whole in
        // the inbox, and a log left behind here would be renamed and inserted twice.
        Modifica modifica(prg_.percorsi.cartella_programma,
                          QStringLiteral("cancellazione dei log ricalcolati già rinominati"), QString(),
                          Modifica::Modo::soloPrevisti);
        std::vector<Previsione> previste;
        // Copies whose source lay outside 02_Log_ricalcolati, such as a log renamed from another
        // folder, are never deleted.
        for (const QString& p : std::as_const(copiatiUltimoGiro_))
            if (stessaCartella(QFileInfo(p).absolutePath(), ricalcolati))
                previste.push_back({Previsione::Tipo::cancellazioneDaCompletare, p, {}});
        // The deletions are recorded before any file is removed; if recording fails, no file is
        // deleted and the user is told.
        if (const int e = modifica.prevedi(previste); e != err::nessuno)
            ctx_.ui.msgBox(messaggioOperazioneFile(QStringLiteral("registrare la cancellazione dei log in"), ricalcolati, e));
        else
            for (const Previsione& v : previste) {
                const int e = cancellaFile(v.file);
                // A missing file counts as deleted; other failures are listed to the user once
                // every file has been tried.
                if (e != err::nessuno && e != err::file_non_trovato) nonCancellati << QFileInfo(v.file).fileName();
            }
        modifica.concludi();
        // Cleared either way, so a second exit deletes nothing.
        copiatiUltimoGiro_.clear();
        if (!nonCancellati.isEmpty()) ctx_.ui.msgBox(messaggioFileNonCancellati(ricalcolati, nonCancellati));
    }
    // After a run, steps 1 and 2 are ticked and locked, and both insertion items are unticked and
    // opened.
    if (rinomina_eseguita != 0) {
        MenuFlusso& menu = *ctx_.menu;
        for (Voce v : {Voce::Rinomina_ita, Voce::Rinomina_ita_5HB, Voce::restore_1KM, Voce::restore_1KM_5HB}) {
            menu.spunta(v, true);
            menu.abilita(v, false);
        }
        for (Voce v : {Voce::Inserire_log, Voce::Inserire_log_5HB}) {
            menu.spunta(v, false);
            menu.abilita(v, true);
        }
    }
    hide();
    ctx_.tornaAlMenu();
    // The insertion panel shows the logs now waiting in the inbox.
    if (contieneFile(cartellaInbox(), QStringLiteral("*.*"))) emit ctx_.avvisi.logDaInserirePronti(false);
}

void FinestraRinomina::esci_Click()
{
    // Leaves without deleting copies or touching the menu; the window is also left disabled.
    setEnabled(false);
    hide();
    ctx_.tornaAlMenu();
}

void FinestraRinomina::closeEvent(QCloseEvent* e)
{
    // The close is always refused. Leaving takes the esci_Click path, not torna_menu_Click, and
    // nothing happens during a run or when the window is hidden.
    e->ignore();
    if (inCorso_ || !isVisible()) return;
    esci_Click();
}

}  // namespace velk
