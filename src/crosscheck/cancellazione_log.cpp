/*
 * Removes one station's log from its category's files of the month, in a fixed order. It first
 * refuses an unknown or microwave-total category, a missing QSO sum, or a sum in the old layout.
 * It then checks that every existing file and every folder it must write is writable, and only
 * after that opens a Modifica. Next the sent log is copied back to the inbox and removed, the
 * error list is deleted, and each step file is read, filtered through its predicate and rewritten
 * if lines went. An unexpected error runs imprevisto, which takes changes back through the
 * Modifica; concludi closes it at the end.
 */
#include "crosscheck/cancellazione_log.h"

#include <QFileInfo>
#include <functional>
#include <optional>

#include "contest/categorie.h"
#include "contest/lista_errori.h"
#include "contest/nomi_file.h"
#include "contest/vb.h"
#include "platform/blocco_cartella.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/giornale.h"
#include "platform/paths.h"

namespace velk {

namespace {

const QChar CR = QLatin1Char('\r');
const QString kSpostato =
    QStringLiteral(" il file è stato spostato o rinominato, il proseguo del controllo può risultare falsato");
const QString kSpostatoControlla = QStringLiteral(" il file è stato spostato o rinominato, è opportuno controllare.");
const QString kImportante = QStringLiteral(" è opportuno controllare. il file è importante per il programma");
const QString kSezioni = QStringLiteral(" il file NON è fondamentale per il programma ma serve per la classifica sezioni ");

// The three message lines and the path are joined with carriage returns, the separator every
// message of this file uses.
QString messaggioMancante(const QString& primo, const QString& secondo, const QString& terzo, const QString& file)
{
    return primo + CR + secondo + CR + terzo + CR + QStringLiteral(" il file mancante era in :") + file;
}

// The nine home categories whose section files hold their stations.
bool conSezioni(const QString& codice)
{
    static const QStringList t = {"1HB", "2HB", "3HB", "4HB", "23H", "57H", "10H", "24H", "47H"};
    return t.contains(codice);
}

// A file or folder that the deletion would have to write and cannot: nothing has changed.
EsitoCancellazione rifiutoNonScrivibile(const QString& call, const QString& percorso, Dialogs& ui)
{
    ui.msgBox(messaggioOperazioneFile(QStringLiteral("cancellare il log di ") + call +
                                          QStringLiteral(", perché non si può scrivere"),
                                      percorso, err::permesso_negato) +
              CR + QStringLiteral(" Nessun file è stato cambiato: rendilo scrivibile e cancella di nuovo il log."));
    return EsitoCancellazione::Rifiutata;
}

}  // namespace

QString callNelNomeLog(const QString& call)
{
    // A call with no "/" comes back whole; with more than one, only the last part goes:
    // "I/IK2ABC/P" gives "I/IK2ABC".
    const qsizetype barra = call.lastIndexOf(QLatin1Char('/'));
    return barra < 0 ? call : call.left(barra);
}

// Handed to the Modifica when it is opened, as the text shown if an interrupted deletion is taken
// back.
QString daFareCancellazioneInterrotta()
{
    return QStringLiteral("la stazione è ancora nei file del mese: cancella di nuovo il suo log, se serve");
}

EsitoCancellazione eliminaLog(const DatiCancellazione& d, Dialogs& ui)
{
    // The call is the first 12 characters of the list line without outer blanks; the " (" and
    // place that follow are not part of it.
    const QString call = Trim(Left(d.riga, 12));
    // The category code is the first three characters of the ranking name, e.g. "2HB" from "2HB
    // Classifica Mensile 144 ".
    const QString codice = Left(d.nome_classifica_vista, 3);
    const QString trofeo = d.cartella_trofeo;
    // Opened once every file is known to be writable; a failure after that takes it all back.
    std::optional<Modifica> modifica;
    // Before the Modifica is opened there is nothing to undo, so the list of files not restored is
    // empty and the message says every file stayed as it was. `passo` is the step number shown as
    // the "line" of the error.
    const auto imprevisto = [&](int errore, int passo, const QString& file) {
        const QStringList nonRipristinati = modifica ? modifica->annulla() : QStringList();
        QString m = QStringLiteral(" errore imprevisto numero: ") + QString::number(errore) +
                    QStringLiteral(" nella linea : ") + QString::number(passo) +
                    QStringLiteral("   11 Contatta l' autore del software_") + d.versione_puntata + CR +
                    rigaFileInErrore(file, errore) + CR;
        if (nonRipristinati.isEmpty())
            m += QStringLiteral(" Cancellazione annullata: ogni file del mese è rimasto come prima.");
        else
            m += QStringLiteral(" Cancellazione annullata, ma questi file non sono stati riportati come prima:") + CR +
                 QStringLiteral(" ") + nonRipristinati.join(CR + QStringLiteral(" "));
        ui.msgBox(m);
        return EsitoCancellazione::Interrotta;
    };

    // The category is known before anything moves.
    if (!trovaCategoria(codice) || trovaCategoria(codice)->totaleMicroonde) {
        // A code missing from the category table, or one marked as a microwave total, has no files
        // this deletion knows how to clean.
        ui.msgBox(QStringLiteral(" la classifica non esiste oppure è corrotta"));
        return EsitoCancellazione::Rifiutata;
    }

    // A QSO sum written in the old layout cannot be cleaned line by line: any line of the
    // station in it, not only its first, refuses the deletion.
    const QString somma = fileSommaQso(trofeo, codice);
    QStringList righe;
    int e = leggiRighe(somma, righe);
    if (e == err::file_non_trovato || e == err::percorso_non_trovato) {
        ui.msgBox(messaggioMancante(QStringLiteral(" Il file ''somma qso'' di categoria è assente. Attenzione "), kSpostato,
                                    QStringLiteral(" è opportuno controllare. il file è importante per il programma"),
                                    somma));
        return EsitoCancellazione::Rifiutata;
    }
    // This read failure comes before anything changed, so imprevisto only reports it.
    if (e != err::nessuno) return imprevisto(e, 2, somma);
    for (const QString& r : std::as_const(righe)) {
        // In the QSO sum the owner of a line is its last 12 characters, right-trimmed.
        if (RTrim(Right(r, 12)) != call) continue;
        // A ';' among the three characters that start 20 from the end of the line marks the old
        // layout.
        if (Mid(r, r.size() - 20, 3).contains(QLatin1Char(';'))) {
            ui.msgBox(QStringLiteral("La cancellazione del log è negata perchè questi file sono incompatibili con "
                                     "questa versione"),
                      Buttons::Ok,
                      QStringLiteral(" Si deve introdurre i log con la versione 3.0.0 o superiore, per poter cancellare un log."),
                      Icon::Critical);
            return EsitoCancellazione::Rifiutata;
        }
    }

    // Each file of the category loses the station's lines; the others stay in their place.
    using Condizione = std::function<bool(const QString&)>;
    // One file to clean. `numero` names the step in error messages, `togli` picks the lines to
    // remove, and the three texts form the message for a missing file.
    struct Passo {
        int numero;
        QString file;
        Condizione togli;
        QString primo, secondo, terzo;
    };
    // Most files start each line with the station's call in the first 12 characters.
    const auto inizio = [&](const QString& r) { return RTrim(Left(r, 12)) == call; };
    // Each predicate follows its file's layout. Several also require the category code at a fixed
    // place, so a line of the same call in another category stays.
    std::vector<Passo> passi = {
        {5, fileClassificaMensile(trofeo, codice, d.mese_contest), inizio,
         QStringLiteral(" Il file della classifica è assente. Attenzione "), kSpostato,
         QStringLiteral(" è opportuno controllare. il file è fondamentale per il programma")},
        {6, filePartecipanti(trofeo, codice), [&](const QString& r) { return inizio(r) && Mid(r, 20, 3) == codice; },
         QStringLiteral(" Il file dei partecipanti è assente. Attenzione "), kSpostato, kImportante},
        {7, fileLibreria(trofeo, codice), inizio, QStringLiteral(" Il file della libreria di categoria è assente. Attenzione "),
         kSpostato, QStringLiteral(" è opportuno controllare.  il file è importante per il programma")},
        {8, somma, [&](const QString& r) { return RTrim(Right(r, 12)) == call; },
         QStringLiteral(" Il file della somma qso di categoria è assente. Attenzione "), kSpostato, kImportante},
        {9, fileSommaSlx(trofeo, codice), inizio, QStringLiteral(" Un file necessario al programma è assente. Attenzione "),
         kSpostato, QStringLiteral(" è opportuno controllare. ")},
        {10, fileStatisticaDx(trofeo, codice), [&](const QString& r) { return Trim(Mid(r, 7, 12)) == call; },
         QStringLiteral(" Un file necessario al programma è assente. Attenzione "), kSpostato, kImportante},
        {12, fileLibreriaTotale(trofeo, codice), [&](const QString& r) { return inizio(r) && Mid(r, 32, 3) == codice; },
         QStringLiteral(" il file 'libreria_totale.tot' di categoria è assente. Attenzione "), kSpostato,
         QStringLiteral(" è opportuno controllare. il file è fondamentale per il programma")},
        {13, fileTempi(trofeo, codice),
         [&](const QString& r) { return RTrim(Mid(r, 6, 12)) == call && Left(r, 3) == codice; },
         QStringLiteral(" il file dei tempi contest è assente. Attenzione "), kSpostatoControlla,
         QStringLiteral(" il file NON è fondamentale per il programma è viene creato durante i controlli.")},
    };
    // Only the nine categories with section files get steps 14 and 15.
    if (conSezioni(codice)) {
        passi.push_back({14, fileSezioni001(trofeo, codice),
                         [&](const QString& r) { return RTrim(Mid(r, 33, 12)) == call && Mid(r, 52, 3) == codice; },
                         QStringLiteral(" il file delle sezioni 001 sez..... ordinati, è assente. Attenzione "),
                         kSpostatoControlla, kSezioni});
        passi.push_back({15, fileSezioniPartecipanti(trofeo, codice),
                         [&](const QString& r) { return Trim(Left(r, 12)) == call && Mid(r, 20, 3) == codice; },
                         QStringLiteral(" il file delle sezioni dei partecipanti è assente. Attenzione "),
                         kSpostatoControlla, kSezioni});
    }
    // E.g. code "2HB" and call "IK2ABC/P" give "2HB_IK2ABC.edi".
    const QString nomeLog = codice + QLatin1Char('_') + callNelNomeLog(call) + QStringLiteral(".edi");
    const QString conservato = unisci(cartellaCategoria(trofeo, codice), nomeLog);
    const QString inbox = unisci(d.cartella_programma, kCartellaDaInserire);
    const QString errori = fileErrori(trofeo, codice, call, d.mese_contest);

    // Every file that the deletion will change, and every folder it writes in, can be written:
    // else nothing starts, since a deletion stopped half-way leaves a station that is neither
    // in the month nor out of it.
    QStringList daCambiare = {conservato, errori};
    // The sent log and the error list are changed as well, so they are checked with the step
    // files.
    for (const Passo& p : passi) daCambiare << p.file;
    QStringList cartelle = {inbox};
    for (const QString& f : std::as_const(daCambiare)) {
        // A missing file needs no writing; it is reported later, or skipped.
        if (!esisteFile(f)) continue;
        if (solaLettura(f)) return rifiutoNonScrivibile(call, f, ui);
        // The folder of each existing file is collected once. The inbox is always in the list,
        // since the log is copied into it.
        const QString c = QFileInfo(risolvi(f)).absolutePath();
        if (!cartelle.contains(c)) cartelle << c;
    }
    for (const QString& c : std::as_const(cartelle))
        if (!cartellaScrivibile(c)) return rifiutoNonScrivibile(call, c, ui);
    // Only from here can a failure take changes back; every check before this point has changed
    // nothing.
    modifica.emplace(d.cartella_programma, QStringLiteral("cancellazione del log di ") + call + QStringLiteral(" (") +
                                               codice + QStringLiteral(")"),
                     daFareCancellazioneInterrotta());

    // The log the station sent goes back to the inbox.
    if (!esisteFile(conservato)) {
        // A missing sent log is only a warning; the step files are still cleaned.
        ui.msgBox(QStringLiteral("              attenzione il file NON esiste.") + CR +
                  QStringLiteral("         NON è stato trovato il log del call in esame.") + CR +
                  QStringLiteral("  Controlla che non sia stato cancellato o rinominato manualmente."));
    } else {
        const QString nellInbox = unisci(inbox, nomeLog);
        // The copy comes before the delete, so a failed copy leaves the log where it was. A failed
        // delete after the copy goes through imprevisto, which takes back the copy.
        e = copiaFile(conservato, nellInbox);
        if (e != err::nessuno) return imprevisto(e, 3, nellInbox);
        e = cancellaFile(conservato);
        if (e != err::nessuno) return imprevisto(e, 3, conservato);
    }

    for (const Passo& p : passi) {
        // Step 11 runs just before step 12, so steps still run in the order of their numbers. A
        // missing error list is only reported.
        if (p.numero == 12) {
            // Step 11: the station's error list goes whole.
            e = cancellaFile(errori);
            if (e == err::file_non_trovato || e == err::percorso_non_trovato)
                ui.msgBox(QStringLiteral(" il file degli errori non esiste"));
            else if (e != err::nessuno)
                return imprevisto(e, 11, errori);
        }
        QStringList contenuto;
        e = leggiRighe(p.file, contenuto);
        // A missing step file is reported and skipped; the other files are still cleaned.
        if (e == err::file_non_trovato || e == err::percorso_non_trovato) {
            ui.msgBox(messaggioMancante(p.primo, p.secondo, p.terzo, p.file));
            continue;
        }
        if (e != err::nessuno) return imprevisto(e, p.numero, p.file);
        QStringList restano;
        restano.reserve(contenuto.size());
        for (const QString& r : std::as_const(contenuto))
            if (!p.togli(r)) restano << r;
        // A file that held none of the station's lines is not written again.
        if (restano.size() == contenuto.size()) continue;
        e = scriviRighe(p.file, restano);
        if (e != err::nessuno) return imprevisto(e, p.numero, p.file);
    }
    // The changes become final only here; a failure to close the Modifica is reported as step 16
    // and taken back like any other.
    if (e = modifica->concludi(); e != err::nessuno) return imprevisto(e, 16, d.cartella_programma);
    return EsitoCancellazione::Completata;
}

}  // namespace velk
