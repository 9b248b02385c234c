// The cross-check window's call archive, library of earlier months, searches of a call and
// web look-ups.

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>

#include "contest/nomi_file.h"
#include "contest/vb.h"
#include "crosscheck/archivio_call.h"
#include "crosscheck/finestra_verifica.h"
#include "crosscheck/finestra_verifica_aiuti.h"
#include "crosscheck/ricerca_web.h"
#include "crosscheck/ricerche_archivi.h"
#include "crosscheck/ricerche_mese.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/rete.h"
#include "programma/contesto.h"
#include "programma/costruzione.h"

namespace velk {

namespace {

// The key under which ctx_.finestre opens the archive window; carica brings it up whenever it is
// needed, while caricata may return none, so the closing commands test it before hiding it.
const QString kFinestraArchivio = QStringLiteral("VELK_19_lista_Unici");

}  // namespace

// Sets the fonts, tooltips and connections of the archive, search and web commands. The two menu
// actions pass 2 as their index, which both handlers ignore.
void FinestraVerifica::collegaArchivi()
{
    QFont fisso(QStringLiteral("Courier New"));
    fisso.setStyleHint(QFont::TypeWriter);
    // Fields of these lines are read by character position (for example Mid(riga, 13, 12)), and a
    // fixed-width font keeps those columns aligned on screen.
    for (QListWidget* l : {Lista_simili, Lista_locatori, lista_call_unici, List2_unici, List2_unici_ordinati})
        l->setFont(fisso);
    // The QSOs of one locator stay in alphabetical order, so that a call's QSOs stand together.
    lista_call_unici->setSortingEnabled(true);
    // The tooltip is built from the button's text at connect time; a later change of that text
    // does not reach it.
    internet2->setToolTip(QStringLiteral("Cerca il call su ") + internet2->text());
    infoloc->setToolTip(QStringLiteral("indica una possibile condizione"));

    connect(archivio, &QPushButton::clicked, this, &FinestraVerifica::archivio_Click);
    connect(Vis_archivio, &QAction::triggered, this, [this] { Vis_archivio_Click(2); });
    connect(chiudi_archivio, &QAction::triggered, this, [this] { chiudi_archivio_Click(2); });
    connect(espandi_archivio, &QAction::triggered, this, &FinestraVerifica::espandi_archivio_Click);
    connect(Controlla_estero, &QPushButton::clicked, this, &FinestraVerifica::Controlla_estero_Click);
    connect(Controlla_DB_estero, &QPushButton::clicked, this, &FinestraVerifica::Controlla_DB_estero_Click);
    connect(database, &QPushButton::clicked, this, &FinestraVerifica::database_Click);
    connect(Avanzato, &QPushButton::clicked, this, &FinestraVerifica::Avanzato_Click);
    connect(cerca_su_tutto, &QPushButton::clicked, this, &FinestraVerifica::cerca_su_tutto_Click);
    connect(ric_in_quel_locatore, &QPushButton::clicked, this, &FinestraVerifica::ric_in_quel_locatore_Click);
    connect(Tutti_call, &QPushButton::clicked, this, &FinestraVerifica::Tutti_call_Click);
    connect(Tutti_loc, &QPushButton::clicked, this, &FinestraVerifica::Tutti_loc_Click);
    connect(Text3, &QPushButton::clicked, this, &FinestraVerifica::Text3_Click);
    connect(vedi_locator, &QPushButton::clicked, this, &FinestraVerifica::vedi_locator_Click);
    connect(internet, &QPushButton::clicked, this, &FinestraVerifica::internet_Click);
    connect(internet2, &QPushButton::clicked, this, &FinestraVerifica::internet2_Click);
    connect(infoloc, &QPushButton::clicked, this, &FinestraVerifica::infoloc_Click);
}

// Shows the unexpected-error message for `numero` with the place text and the program version, and
// conFileFallito adds the file that failed.
void FinestraVerifica::avvisoErroreImprevisto(int numero, const QString& luogo, const QString& file)
{
    ctx_.ui.msgBox(conFileFallito(messaggioErroreImprevisto(numero, 0, luogo, prg_.versione.versione_puntata), file, numero));
}

// ---- the archive and the library ------------------------------------------------------------------------------

namespace {

// Letto: the lists were replaced; Mancante: the file or its folder is absent and nothing changed;
// Fallito: a message has already been shown and nothing changed.
enum class Archivio { Letto, Mancante, Fallito };

// Reads the archive into the lists; a damaged or unreadable file changes nothing.
Archivio leggiArchivio(Contesto& ctx, FormaVoceArchivio forma, const QString& luogo)
{
    ListeMese& l = ctx.prg.liste;
    const QString percorso = fileArchivioCall(ctx.prg.percorsi.cartella_programma);
    // The form of the entries depends on the caller: archivio_Click reads for searching (Ricerca),
    // Vis_archivio_Click for the archive window (Vista).
    LetturaArchivio a = leggiArchivioCall(percorso, forma);
    // Absence is tested before any other error, so it never raises the unexpected-error message;
    // each caller decides what a missing archive means.
    if (fileMancante(a.errore)) return Archivio::Mancante;
    if (a.errore != err::nessuno) {
        ctx.ui.msgBox(conFileFallito(messaggioErroreImprevisto(a.errore, 0, luogo, ctx.prg.versione.versione_puntata), percorso, a.errore));
        return Archivio::Fallito;
    }
    // A read without a file error can still find a damaged file; `difetto` names the damage, and
    // the lists in memory stay as they were.
    if (!a.difetto.isEmpty()) {
        ctx.ui.msgBox(QStringLiteral(" L'archivio call ") + percorso + QStringLiteral(" è danneggiato: ") + a.difetto +
                      QLatin1Char('\r') + QStringLiteral(" L'archivio non è stato caricato."));
        return Archivio::Fallito;
    }
    // The count is taken from the moved entries, so after a successful read contatore_archivio
    // always equals the size of archivio_call.
    l.archivio_call = std::move(a.voci);
    l.contatore_archivio = int(l.archivio_call.size());
    return Archivio::Letto;
}

}  // namespace

// Returns true at once when libreria_estera_caricata is 1, without reading anything. A missing
// file stops the command only when mancanteFerma is true (cerca_call_in_archivi), and
// database_Click passes false to go on without it. Any other error is reported and stops the
// command.
bool FinestraVerifica::bibliotecaInMemoria(bool mancanteFerma, const QString& luogo)
{
    ListeMese& l = prg_.liste;
    if (l.libreria_estera_caricata == 1) return true;
    const int e = carica_biblioteca_estera(l, fileBibliotecaEstera(prg_.percorsi.cartella_trofeo));
    if (e == err::nessuno) return true;
    if (fileMancante(e)) return !mancanteFerma;
    avvisoErroreImprevisto(e, luogo, fileBibliotecaEstera(prg_.percorsi.cartella_trofeo));
    return false;
}

// Reads the archive and the library only while archivio_caricato is not 1; afterwards it only
// hides the button and sets the focus.
void FinestraVerifica::archivio_Click()
{
    static const QString luogo = QStringLiteral("  mod. Archivio 36 Contatta l' autore del software_");
    ListeMese& l = prg_.liste;
    // The earlier absence is only announced: the read below is still attempted.
    if (l.archivio_non_disponibile == 1) ctx_.ui.msgBox(QStringLiteral(" Archivio interno assente"));
    if (l.archivio_caricato != 1) {
        Frame_fine_controllo->hide();
        // Copies of the archive lists taken before the read, so that a failure of the library can
        // put them back.
        const QStringList prima = l.archivio_call;
        const int contatorePrima = l.contatore_archivio;
        const Archivio a = leggiArchivio(ctx_, FormaVoceArchivio::Ricerca, luogo);
        // Leaves archivio_caricato unset after a failed read, so the next command tries again.
        if (a == Archivio::Fallito) return;
        // A missing archive becomes an empty one: the lists are cleared and the load still
        // completes, so the file is not looked for again this run.
        if (a == Archivio::Mancante) {
            ctx_.ui.msgBox(QStringLiteral(" ARCHIVIO ASSENTE "));
            l.archivio_call.clear();
            l.contatore_archivio = 0;
        }
        // The bar is set full at once. With an empty archive both range and value are 0.
        Bar2->setRange(0, l.contatore_archivio);
        Bar2->setValue(l.contatore_archivio);
        Bar2->show();
        // The library is read again with the archive; a missing one keeps what is in memory.
        const int e = carica_biblioteca_estera(l, fileBibliotecaEstera(prg_.percorsi.cartella_trofeo));
        // Any library error other than absence restores the archive to its state before this
        // command and leaves archivio_caricato unset.
        if (e != err::nessuno && !fileMancante(e)) {
            l.archivio_call = prima;
            l.contatore_archivio = contatorePrima;
            avvisoErroreImprevisto(e, luogo, fileBibliotecaEstera(prg_.percorsi.cartella_trofeo));
            return;
        }
        // The flags are set only here, once both the archive and the library have been read (or
        // are missing).
        l.archivio_non_disponibile = 0;
        l.archivio_caricato = 1;
        Bar2->hide();
    }
    archivio->hide();
    Vis_archivio->setEnabled(false);
    // When both check panels are shown, Call_unici, focused last, keeps the focus.
    if (!Frame_Controllo_locatori->isHidden()) Lista_dubbi->setFocus();
    if (!Frame_unici->isHidden()) Call_unici->setFocus();
    cerca_su_tutto->setEnabled(true);
    ric_in_quel_locatore->setEnabled(true);
}

// Reads the archive in view form only when it is not in memory. A missing file marks the archive
// as unavailable and does not open the window.
void FinestraVerifica::Vis_archivio_Click(int)
{
    ListeMese& l = prg_.liste;
    if (l.archivio_caricato != 1) {
        switch (leggiArchivio(ctx_, FormaVoceArchivio::Vista, QStringLiteral("   39 Contatta l' autore del software_"))) {
        case Archivio::Fallito: return;
        case Archivio::Mancante:
            ctx_.ui.msgBox(QStringLiteral(" ARCHIVIO ASSENTE "));
            l.archivio_caricato = 0;
            // With this flag set, the next archivio_Click warns that the archive is absent before
            // trying to read it.
            l.archivio_non_disponibile = 1;
            return;
        case Archivio::Letto: break;
        }
    }
    Bar2->hide();
    // Set even when the archive was already in memory.
    l.archivio_caricato = 1;
    if (!primo_carico->isHidden()) primo_carico->setFocus();
    // The archive window lists the entries in memory when it shows.
    ctx_.finestre.carica(kFinestraArchivio)->show();
    // The menu now offers closing in place of viewing, the reverse of chiudi_archivio_Click.
    chiudi_archivio->setVisible(true);
    Vis_archivio->setVisible(false);
    espandi_archivio->setText(QStringLiteral(" chiudi"));
}

// Toggles the archive window: a loaded, visible window is hidden and the menu goes back to
// viewing; otherwise it is opened through Vis_archivio_Click and the menu offers closing.
void FinestraVerifica::espandi_archivio_Click()
{
    Frame_fine_controllo->hide();
    QWidget* finestra = ctx_.finestre.caricata(kFinestraArchivio);
    if (finestra && finestra->isVisible()) {
        finestra->hide();
        espandi_archivio->setText(QStringLiteral("visualizza Archivio"));
        chiudi_archivio->setVisible(false);
        Vis_archivio->setVisible(true);
    } else {
        Vis_archivio_Click(2);
        ctx_.finestre.carica(kFinestraArchivio)->show();
        espandi_archivio->setText(QStringLiteral("Chiudi Archivio"));
        chiudi_archivio->setVisible(true);
        Vis_archivio->setVisible(false);
    }
    prg_.liste.archivio_caricato = 1;
}

// Hides the window only when it is loaded; the menu items are reset in either case.
void FinestraVerifica::chiudi_archivio_Click(int)
{
    if (QWidget* finestra = ctx_.finestre.caricata(kFinestraArchivio)) finestra->hide();
    chiudi_archivio->setVisible(false);
    Vis_archivio->setVisible(true);
    espandi_archivio->setText(QStringLiteral(" espandi"));
}

// ---- searches of a call in the archives ----------------------------------------------------------------------

void FinestraVerifica::cerca_call_in_archivi()
{
    static const QString luogo = QStringLiteral("  archivio velk  06 Contatta l' autore del software_");
    ListeMese& l = prg_.liste;
    // An archive never loaded is loaded through archivio_Click, which also reads the library
    // again.
    if (l.archivio_caricato == 0) {
        Bar2->show();
        archivio_Click();
        Bar2->hide();
    }
    // Passing true makes a missing library end the search before any line is listed.
    if (!bibliotecaInMemoria(true, luogo)) return;
    std::optional<QStringList> precedenti;
    QStringList righe;
    // The file of earlier participants is optional: on any read error `precedenti` stays empty and
    // the search runs without it.
    const int e = leggiRighe(filePartecipantiPrecedenti(prg_.percorsi.cartella_trofeo), righe);
    if (e == err::nessuno) precedenti = std::move(righe);
    const RicercaCallInArchivi r = cercaCallInArchivi(l, l.call_cercato, prg_.verifica.categoria, precedenti);
    Lista_simili->addItems(r.righe);
    // The button text changes only when the search returns a message.
    if (r.messaggio_unici) testoSuRighe(messaggio_unici, *r.messaggio_unici);
    // A missing file passes silently; any other error is reported after the results have already
    // been listed.
    if (e != err::nessuno && !fileMancante(e))
        avvisoErroreImprevisto(e, luogo, filePartecipantiPrecedenti(prg_.percorsi.cartella_trofeo));
}

void FinestraVerifica::Controlla_DB_estero_Click()
{
    ListeMese& l = prg_.liste;
    // The last call searched is offered as the default answer.
    const auto risposta = ctx_.ui.inputBox(QStringLiteral(" Scrivi il CALL da cercare o LOCATOR "),
                                           QStringLiteral("Ricerca call"), l.call_cercato);
    // Nothing typed is nothing to look for: an empty text would match the whole library.
    if (!risposta || risposta->trimmed().isEmpty()) return;
    // The upper-case text is both searched for and stored as the call searched.
    const QString testo = risposta->toUpper();
    // Only this command gives a missing library its own message and stops; a loaded library is not
    // read again.
    if (l.libreria_estera_caricata != 1) {
        const int e = carica_biblioteca_estera(l, fileBibliotecaEstera(prg_.percorsi.cartella_trofeo));
        if (fileMancante(e)) {
            ctx_.ui.msgBox(QStringLiteral(" Biblioteca estero assente"));
            return;
        }
        if (e != err::nessuno) {
            avvisoErroreImprevisto(e, QStringLiteral(" Modulo controll db estero.   10 Contatta l' autore del software_"),
                                   fileBibliotecaEstera(prg_.percorsi.cartella_trofeo));
            return;
        }
    }
    // The bar spans the library's lines but moves only before and after the search: it is set to
    // 1, then to the end.
    bar_est->setRange(0, l.numero_righe_estere);
    bar_est->setValue(1);
    bar_est->show();
    l.call_cercato = testo;
    // The typed text becomes both call_cercato and call_cercato_copia, so later commands such as
    // cerca_su_tutto_Click and internet_Click use it.
    controllo.call_cercato_copia = testo;
    // This search empties Lista_simili first, while Controlla_estero_Click adds its lines to what
    // is already there.
    Lista_simili->clear();
    Indica_unico->setText(QStringLiteral(" ") + testo);
    const RicercaEstera r = controllaDbEstero(l, testo);
    // The box turns green on a find; nothing here resets it when the call is not found.
    if (r.trovato) impostaSfondo(casella_rossa, colori::kVerde);
    Lista_simili->addItems(r.righe);
    bar_est->setValue(l.numero_righe_estere);
    bar_est->hide();
}

void FinestraVerifica::Controlla_estero_Click()
{
    // With no unique call chosen there is no call to look for.
    if (Call_unici->currentRow() < 0) return;
    ListeMese& l = prg_.liste;
    const QString riga = rigaScelta(Call_unici);
    // A Call_unici line holds its fields at fixed positions: the call in the 12 characters from
    // position 13, the locator in the 6 from 25, the points in the 5 from 31. Indica_unico shows
    // the 18 characters from 13, that is the call and the locator.
    l.call_cercato = RTrim(Mid(riga, 13, 12));
    controllo.call_cercato_copia = Mid(riga, 25, 6);
    controllo.indice_estero = Call_unici->currentRow();
    Indica_unico->setText(QStringLiteral(" ") + Mid(riga, 13, 18));
    controllo.punti_qso_estero = Val(Mid(riga, 31, 5));
    const RicercaEstera r = controllaEstero(l, l.call_cercato);
    if (r.trovato) impostaSfondo(casella_rossa, colori::kVerde);
    Lista_simili->addItems(r.righe);
}

// Loads the archive when needed. A missing library lets the database search go on (false).
void FinestraVerifica::database_Click()
{
    ListeMese& l = prg_.liste;
    if (l.archivio_caricato == 0) {
        Bar2->show();
        archivio_Click();
        Bar2->hide();
    }
    if (!bibliotecaInMemoria(false, QStringLiteral("  28 Contatta l' autore del software_"))) return;
    const RicercaDatabase r = cercaNelDatabase(l, l.call_cercato, prg_.verifica.categoria);
    Lista_locatori->addItems(r.righe);
    // Each value changes only when the search returns it; otherwise the earlier text and
    // locatore_cercato stay.
    if (r.locatore_in_log) Locatore_in_log_arrivato->setText(*r.locatore_in_log);
    if (r.locatore_cercato) controllo.locatore_cercato = *r.locatore_cercato;
}

void FinestraVerifica::Avanzato_Click()
{
    ListeMese& l = prg_.liste;
    // The archive is loaded even when no unique call is chosen and the command then ends.
    if (l.archivio_caricato == 0) archivio_Click();
    if (Call_unici->currentRow() < 0) return;
    // An empty call is part of every call: there is nothing to compare.
    if (l.call_cercato.isEmpty()) return;
    const RicercaAvanzata r = ricercaAvanzata(l, l.call_cercato, prg_.verifica.categoria);
    // The heading and the similar calls go into Lista_simili; the similar calls also go into
    // Lista_locatori.
    Lista_simili->addItems(r.intestazione);
    Lista_simili->addItems(r.simili);
    Lista_locatori->addItems(r.simili);
    testoSuRighe(messaggio_unici, r.messaggio_unici);
}

// ---- searches in the month's logs ----------------------------------------------------------------------------

void FinestraVerifica::cerca_su_tutto_Click()
{
    const ListeMese& l = prg_.liste;
    // Both lists are emptied first, so they stay empty when the command ends early.
    lista_call_unici->clear();
    Lista_simili->clear();
    // With no unique QSO under review there is no locator: every QSO of the month would match.
    if (controllo.call_cercato_copia.trimmed().isEmpty()) return;
    lista_call_unici->addItems(qsoNelLocatore(l, prg_.verifica.call_esaminato, controllo.call_cercato_copia));
    // The presence counts are rebuilt from the lines just listed.
    conta_presenze_call();
    // Without a call searched there is nothing to compare with the category's participants.
    if (l.call_cercato.isEmpty()) return;
    QStringList partecipanti;
    const int e = leggiRighe(filePartecipanti(prg_.percorsi.cartella_trofeo, prg_.verifica.categoria), partecipanti);
    // A missing participants file ends the command silently, and the locator results stay listed.
    if (fileMancante(e)) return;
    if (e != err::nessuno) {
        avvisoErroreImprevisto(e, QStringLiteral("  cerca  107    Contatta l' autore del software_"),
                               filePartecipanti(prg_.percorsi.cartella_trofeo, prg_.verifica.categoria));
        return;
    }
    Lista_simili->addItems(partecipantiSimili(partecipanti, l.call_cercato));
}

void FinestraVerifica::conta_presenze_call()
{
    // List2_unici_ordinati receives the counts as presenzeCall returns them, and List2_unici
    // receives them in the order ordinaPresenze gives.
    const QStringList presenze = presenzeCall(righeDi(lista_call_unici));
    List2_unici_ordinati->clear();
    List2_unici_ordinati->addItems(presenze);
    List2_unici->clear();
    List2_unici->addItems(ordinaPresenze(presenze));
}

void FinestraVerifica::ric_in_quel_locatore_Click()
{
    // The square is the first four characters of the locator under review, for instance JN45 from
    // JN45AB.
    const QString quadrato = Left(controllo.call_cercato_copia, 4);
    if (quadrato.trimmed().isEmpty()) return;
    // Searches by the first two characters of the call column of the chosen unique call, and adds
    // to lista_call_unici without clearing it.
    lista_call_unici->addItems(qsoConCallEQuadrato(prg_.liste, Mid(rigaScelta(Call_unici), 13, 2), quadrato));
}

void FinestraVerifica::Tutti_call_Click()
{
    ListeMese& l = prg_.liste;
    if (l.archivio_caricato == 0) archivio_Click();
    // With no doubt chosen the call would be empty and every archive entry would be listed.
    if (Lista_dubbi->currentRow() < 0) return;
    // A Lista_dubbi line uses the same columns as Call_unici: the call from position 13, the
    // locator from 25.
    l.call_cercato = RTrim(Mid(rigaScelta(Lista_dubbi), 13, 12));
    if (l.call_cercato.isEmpty()) return;
    Lista_locatori->addItems(archivioCallSimili(l.archivio_call, l.call_cercato));
    if (const auto p = partecipanteDellaCategoria(l.partecipanti, l.numero_partecipanti, l.call_cercato,
                                                  prg_.verifica.categoria, true)) {
        // The first 18 characters of the participant's line are shown, and its 6 characters from
        // position 13 become locatore_cercato.
        Locatore_in_log_arrivato->setText(QStringLiteral("nel log si è dichiarato: ") + Left(*p, 18));
        controllo.locatore_cercato = Mid(*p, 13, 6);
    } else {
        // Cleared when the call is not a participant, so no earlier locator stays on screen.
        Locatore_in_log_arrivato->clear();
    }
    // Avanzato_Click adds the advanced search only when a unique call is chosen in Call_unici.
    Avanzato_Click();
    database->setEnabled(true);
}

void FinestraVerifica::Tutti_loc_Click()
{
    // Called every time; with the archive already loaded it only hides the button and resets focus
    // and commands.
    archivio_Click();
    // With no doubt chosen the square would be empty and every station would be listed.
    if (Lista_dubbi->currentRow() < 0) return;
    controllo.call_cercato_copia = RTrim(Mid(rigaScelta(Lista_dubbi), 25, 6));
    const QString quadrato = Left(controllo.call_cercato_copia, 4);
    if (quadrato.isEmpty()) return;
    Lista_locatori->addItems(stazioniNelQuadrato(prg_.liste, quadrato));
    database->setEnabled(true);
}

void FinestraVerifica::Text3_Click()
{
    QApplication::beep();
}

// ---- web look-ups ---------------------------------------------------------------------------------------------

bool FinestraVerifica::IsOnline()
{
    // The explicit namespace calls the free function, not this member of the same name.
    return ::velk::IsOnline(sitoMappaLocatore(prg_.percorsi.cartella_programma));
}

void FinestraVerifica::vedi_locator_Click()
{
    const QString sito = sitoMappaLocatore(prg_.percorsi.cartella_programma);
    // An empty site address means the lookup is turned off in the configuration.
    if (sito.isEmpty()) {
        ctx_.ui.msgBox(QStringLiteral(" La mappa dei locatori su internet è disattivata (lookup_locator_url in velk.conf)"));
        return;
    }
    // The connection is checked only for the locator map; internet_Click opens its address without
    // this check.
    if (!IsOnline()) {
        ctx_.ui.msgBox(QStringLiteral(" Spiacente ma non c'è un collegamento a internet attivo."));
        return;
    }
    ctx_.ui.openUrl(indirizzoMappaLocatore(sito, controllo.locatore_scelto));
}

void FinestraVerifica::internet_Click()
{
    const QString sito = sitoRicercaCall(prg_.percorsi.cartella_programma);
    if (sito.isEmpty()) {
        ctx_.ui.msgBox(QStringLiteral(" La ricerca dei call su internet è disattivata (lookup_call_url in velk.conf)"));
        return;
    }
    ctx_.ui.openUrl(indirizzoRicercaCall(sito, prg_.liste.call_cercato));
}

void FinestraVerifica::internet2_Click()
{
    internet_Click();
    // The button works once; it is disabled after its first look-up.
    internet2->setEnabled(false);
}

void FinestraVerifica::infoloc_Click()
{
    // The explanation appears only while infoloc is painted yellow and Lista_locatori holds
    // exactly one line; otherwise the click does nothing.
    if (sfondo(infoloc) != colori::kGiallo || Lista_locatori->count() != 1) return;
    const QChar CR = QLatin1Char('\r');
    ctx_.ui.msgBox(QStringLiteral(" Questo call è stato collegato solo da due persone,") + CR +
                   QStringLiteral(" dal call in esame e dal call nella finestra centrale") + CR +
                   QStringLiteral(" Il problema è che hanno il locatore diverso. ") + CR +
                   QStringLiteral(" Con i pulsanti a disposizione cerca di stabilire ") + CR +
                   QStringLiteral(" il locatore corretto.") + CR + QStringLiteral("  ") + internet2->text() +
                   QStringLiteral(" o mappa locator"));
}

}  // namespace velk
