/*
 * Gathers the checks the reader runs on a log before inserting it, and the texts it shows when one
 * fails: the review folders and the move of a refused log, the declared valid QSOs against the
 * records, the recalculation marker on the last line, the call already present in the category
 * library, and a stored-copy name held by another file. Most functions only build text.
 * IndiceLibreria alone keeps state, one entry per resolved library path, so a library that only
 * grows is read from where the last call stopped, and read again whole when it was replaced or
 * rewritten.
 */
#include "insertion/controlli_log.h"
#include "contest/nomi_file.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <sys/stat.h>

#include "contest/vb.h"
#include "insertion/lettura_edi.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace velk {

namespace {

// Line separator of every message built here.
const QString CR = QStringLiteral("\r");

}  // namespace

// ---- review folders ---------------------------------------------------------------------------

QString cartellaRicontrollare(const QString& cartella_trofeo)
{
    // The review folders sit directly inside `cartella_trofeo`.
    return unisci(cartella_trofeo, kCartellaRicontrollare);
}

QString cartellaLogErrati(const QString& cartella_trofeo)
{
    return unisci(cartella_trofeo, QStringLiteral("Log errati"));
}

QString cartellaLogDoppi(const QString& cartella_trofeo)
{
    return unisci(cartella_trofeo, kCartellaLogDoppi);
}

QString categoriaNelNome(const QString& categoria)
{
    QString c = categoria;
    // Slashes of either kind become underscores, so a category cannot put a folder into a file
    // name: "A/B" gives "A_B".
    return c.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char('\\'), QLatin1Char('_'));
}

Spostamento rifiutaLog(const QString& percorso_log, const QString& cartella, const QString& nomeDestinazione)
{
    // A thin name over spostaFile; the Spostamento it returns is what messaggioLogNonSpostato
    // reads.
    return spostaFile(percorso_log, cartella, nomeDestinazione);
}

QString messaggioLogNonSpostato(const QString& percorso_log, const QString& cartella, const Spostamento& s)
{
    const QFileInfo log(percorso_log);
    // With `copiato` set, the message names the log's own folder as the one it could not be taken
    // out of; otherwise it names the destination folder.
    const QString testo =
        s.copiato ? messaggioOperazioneFile(QStringLiteral("togliere il log ") + log.fileName() +
                                                QStringLiteral(" dalla cartella"),
                                            log.absolutePath(), s.errore) +
                        CR + QStringLiteral(" per spostarlo nella cartella ") + cartella + QStringLiteral(".")
                  : messaggioOperazioneFile(QStringLiteral("spostare il log ") + log.fileName() +
                                                QStringLiteral(" nella cartella"),
                                            cartella, s.errore);
    // Say where the log is only when it is there: a log that went while it was read (moved by
    // hand, or by another program) is not in the inbox any more.
    if (!esisteFileConQuelNome(percorso_log))
        return testo + CR + QStringLiteral(" Il log non si trova più in ") + log.absolutePath() +
               QStringLiteral(": qualcuno lo ha spostato o cancellato durante la lettura.");
    // The log is still in the inbox, so it can be read again once the folders allow the move.
    return testo + CR + QStringLiteral(" Il log resta in ") + log.absolutePath() + QStringLiteral(".") + CR +
           QStringLiteral(" Controlla i permessi delle cartelle e leggi di nuovo il log.");
}

// ---- declared valid QSOs against the "[QSORecords" count -----------------------------------------

QString messaggioQsoValidiMaggiori(bool qsorecords_trovata, double differenza_qso)
{
    // Without the "[QSORecords" line there is no total to compare, and the message only says that
    // the line was not found.
    if (!qsorecords_trovata)
        return QStringLiteral(" Attenzione log non inseribile. ") + CR +
               QStringLiteral(" NON è stato trovata la riga contenente la parola chiave [QSORecords;....]") + CR +
               QStringLiteral(" Controlla che sia scritta correttamente senza spazi vuoti,") + CR +
               QStringLiteral(" che rispetti le maiuscole, minuscole, e che") + CR +
               QStringLiteral(" contenga il numero di qso effettivi a log") + CR + QStringLiteral(" ");
    return QStringLiteral(" Attenzione log non inseribile. ") + CR +
           QStringLiteral(" Nel log che  si sta leggendo il numero di qso dichiarati validi,") + CR +
           QStringLiteral(" sono maggiori del numero totale di qso esistenti.") + CR +
           QStringLiteral(" Questo non è posibile.   qso letti: ") + QString::number(differenza_qso, 'g', 15) + CR +
           QStringLiteral(" Controlla che ci sia la riga con la parola chiave: [QSORecords;...]") + CR +
           QStringLiteral(" prima dell' inizio dei qso");
}

QString messaggioNessunQsoNazionale()
{
    return QStringLiteral(" Attenzione , in questo log non ci sono qso con stazioni svizzere") + CR +
           QStringLiteral(" il log sara spostato nella directory dei log errati.");
}

// ---- recalculation marker -----------------------------------------------------------------------

bool marcatoreRicalcoloPresente(const QStringList& righe)
{
    // An empty log has no marker.
    if (righe.isEmpty()) return false;
    // The marker is the 21 characters that Mid takes from position 7 of the last line.
    return Mid(righe.last(), 7, 21) == QLatin1String("recalculated for velk");
}

QString messaggioNoRicalcolo()
{
    return QStringLiteral("Il file caricato non è stato processato con il ricalcolo del qrb.") + CR +
           QStringLiteral("Questo log non può essere inserito.");
}

// ---- call already inserted ------------------------------------------------------------------------

int IndiceLibreria::contiene(const QString& percorso, const QString& call12, bool& trovato)
{
    // Cleared first, so every early return, error or not, reports the call as absent.
    trovato = false;
    const QString p = risolvi(percorso);
    struct stat st {};
    // A library that cannot be stat'ed drops its cached state, so a file created later is indexed
    // from its start.
    if (::stat(QFile::encodeName(p).constData(), &st) != 0) {
        stati_.remove(p);
        return err::nessuno;  // no library yet: nothing inserted in the category
    }
    // Device and inode together tell a replaced file from the same one; a file that shrank below
    // the bytes already indexed is also taken as new.
    const quint64 identita = (quint64(st.st_dev) << 40) ^ quint64(st.st_ino);
    Stato& s = stati_[p];
    if (s.identita != identita || st.st_size < s.letti) s = Stato{identita, 0, {}, {}};
    // The file is opened when something is already indexed, to check the tail, or when it has
    // grown.
    if (s.letti > 0 || st.st_size > s.letti) {
        QFile f(p);
        // Every failure to open or seek is reported as permesso_negato, whatever its cause.
        if (!f.open(QIODevice::ReadOnly)) return err::permesso_negato;
        // A file rewritten in place (or a new one that got the old one's inode) does not end
        // its indexed part with the bytes read last time: it is read again whole.
        if (s.letti > 0) {
            // `coda` holds up to the last 256 bytes before `letti`; they are read back here from
            // the same offset.
            if (!f.seek(s.letti - s.coda.size())) return err::permesso_negato;
            // A mismatch empties the state, so the block below reads the file from byte 0.
            if (f.read(s.coda.size()) != s.coda) s = Stato{identita, 0, {}, {}};
        }
        if (st.st_size > s.letti) {
            if (!f.seek(s.letti)) return err::permesso_negato;
            const QByteArray nuovi = f.readAll();
            qsizetype fineCompleta = -1;
            // The last \n or \r marks where the complete lines end; with none, `fineCompleta`
            // stays -1 and no byte counts as read.
            for (qsizetype i = nuovi.size() - 1; i >= 0; --i)
                if (nuovi[i] == '\n' || nuovi[i] == '\r') {
                    fineCompleta = i;
                    break;
                }
            // Every line of the new bytes goes into the set, a trailing unfinished one too; since
            // `letti` stops after the last line end, that line is read again next time and the set
            // keeps a single copy of its key. Keys are the first 12 characters, so `call12` must
            // be given in that 12-character form.
            for (const QString& riga : dividiInRighe(decodificaCp1252(nuovi))) s.call.insert(Left(riga, 12));
            const qsizetype fine = fineCompleta + 1;
            // The tail keeps the last 256 bytes up to `fine`: with fine 100 it is the old tail's
            // last 156 bytes followed by the first 100 new ones; with fine 0 it stays as it was.
            const qsizetype presi = std::min<qsizetype>(fine, 256);
            s.coda = s.coda.right(256 - presi) + nuovi.mid(fine - presi, presi);
            s.letti += fine;
        }
    }
    // When the file has not changed, the answer comes from the set without reading anything.
    trovato = s.call.contains(call12);
    return err::nessuno;
}

QString messaggioLogGiaInserito()
{
    return QStringLiteral(" log già inserito in questa categoria");
}

// ---- the name of the stored copy ----------------------------------------------------------------

QString occupanteDelNome(const QString& percorso_log, const QString& conservato)
{
    // Both paths are resolved before they are compared.
    const QFileInfo trovato(risolvi(conservato));
    if (!trovato.exists()) return {};
    const QFileInfo log(risolvi(percorso_log));
    // The log itself at the stored name does not occupy it; canonical paths make a symlink and
    // another spelling of the same file compare equal.
    if (log.exists() && trovato.canonicalFilePath() == log.canonicalFilePath()) return {};
    // Only the file name is returned, for the message.
    return trovato.fileName();
}

QString messaggioNomeOccupato(const QString& ricevuto, const QString& categoria, const QString& occupante,
                              const QString& nomeRevisione)
{
    return QStringLiteral(" Il log ''") + ricevuto + QStringLiteral("'' non può essere inserito:") + CR +
           QStringLiteral(" nella cartella della categoria ") + categoria + QStringLiteral(" il suo nome è già di ''") +
           occupante + QStringLiteral("''.") + CR + QStringLiteral(" Inserimento annullato.") + CR +
           messaggioLogDaRicontrollare(nomeRevisione) + CR +
           QStringLiteral(" Dagli un nome diverso e rimettilo in '03_Log_da_inserire'.");
}

QString messaggioCategoriaNelNome(const QString& ricevuto, const QString& categoriaNome, const QString& categoria,
                                  const QString& nomeRevisione)
{
    return QStringLiteral(" Il log ''") + ricevuto + QStringLiteral("'' non può essere inserito:") + CR +
           QStringLiteral(" la categoria sul nome del file, ") + categoriaNome +
           QStringLiteral(", va scritta come nel log: ") + categoria + QStringLiteral(".") + CR +
           QStringLiteral(" Inserimento annullato.") + CR + messaggioLogDaRicontrollare(nomeRevisione) + CR +
           QStringLiteral(" Correggi il nome e rimettilo in '03_Log_da_inserire'.");
}

// ---- records against the declared counts ----------------------------------------------------------

QString messaggioCorreggiQso(const ConteggioQso& c, int qso_doppi_rilevati, const QString& colonna_qso_dichiarati,
                             const QString& testo_qso_dichiarati, const QString& qsovalidi,
                             const QString& doppi_testo, const QString& call_stazione, const QString& riga28)
{
    auto n = [](double v) { return QString::number(v, 'g', 15); };
    // N is the count the message shows in the "[QSORecords;" line and V the declared valid QSOs;
    // with N 120, 3 errors and 2 duplicates the expected CQSOs value is 115.
    const double N = Val(testo_qso_dichiarati);
    const double V = Val(qsovalidi);
    // The text is chosen by `qso_doppi_rilevati`, while every number printed in it comes from `c`
    // and the declared texts.
    if (qso_doppi_rilevati == 0)
        return QStringLiteral("                       A T T E N Z I O N E ") + CR +
               QStringLiteral(" I qso da inserire NON corrispondono al numero di qso dichiarati a log.") + CR +
               QStringLiteral(" i qso dichiarati validi sono : ") + colonna_qso_dichiarati +
               QStringLiteral(" , i qso totali nel log sono : ") + n(c.righe) + CR + QStringLiteral(" ") + CR +
               QStringLiteral(" Nella riga 'CQSOs=' ci deve essere il numero di qso VALIDI che ci sono nel log.") + CR +
               QStringLiteral(" (per validi si intende i qso totali meno i qso ERROR e doppi).") + CR +
               QStringLiteral("  ") + CR + QStringLiteral(" in pratica la riga :") + CR +
               QStringLiteral(" [QSORecords;") + n(N) + QStringLiteral("] e la riga  CQSOs=") + n(V) +
               QStringLiteral(";1 devono contene lo stesso numero ") + CR +
               QStringLiteral(" se non ci sono qso doppi o error.") + CR + QStringLiteral("   ") + CR +
               QStringLiteral(" Il programma ha rilevato ") + n(c.errori) + QStringLiteral(" qso error e  ") +
               n(c.doppi) + QStringLiteral(" qso doppi") + CR + QStringLiteral("  ") + CR +
               QStringLiteral(" Nella riga 'CQSOs=.....  deve esserci il numero di qso validi effettivi  ") +
               n(N - c.doppi - c.errori) + CR + QStringLiteral(" ") + CR +
               QStringLiteral(" Il numero di qso totali a log sono: ") + n(N) + QStringLiteral("     [QSORecords;") +
               n(N) + QStringLiteral("]") + CR + QStringLiteral(" ") + CR +
               QStringLiteral(" il log non può essere inserito. Correggi");
    // With duplicates, the message asks to replace the declared count with the records less
    // duplicates and errors: 120 records, 2 duplicates and 3 errors give 115.
    return QStringLiteral(" A T T E N Z I O N E  i qso da inserire NON corrispondono ai qso dichiarati.") + CR +
           QStringLiteral(" i qso dichiarati validi sono: ") + colonna_qso_dichiarati +
           QStringLiteral("  i qso totali nel log sono : ") + n(c.righe) + CR +
           QStringLiteral(" ma nel log c'è/ci sono ") + doppi_testo + QStringLiteral(" qso doppi e ") + n(c.errori) +
           QStringLiteral(" qso errore ") + CR + QString(30, QLatin1Char(' ')) + CR +
           QStringLiteral(" Correggi il Log di ") + call_stazione + CR + QStringLiteral(" Alla riga ") + riga28 +
           QStringLiteral("      sostituisci  ") + n(c.dichiarati) + QStringLiteral("   con   ") +
           n(c.righe - c.doppi - c.errori) + CR + QStringLiteral(" Il log non può essere inserito.");
}

// ---- general failure ---------------------------------------------------------------------------------

QString messaggioFallimentoGenerale()
{
    return QStringLiteral(" Il LOG ha dei problemi, impossibile effettuare l' inserimento (controlla)");
}

QString messaggioInboxVuota()
{
    return QStringLiteral(" Attenzione, nella cartella del programma,") + CR +
           QStringLiteral(" (03_Log_da_inserire), NON ci sono log da inserire.");
}

QString messaggioMeseNonAssegnato()
{
    return QStringLiteral(" devi inserire il mese del contest. ") + CR +
           QStringLiteral(" da : menu File --->  Assegna nome mese allo VELK");
}

QString messaggioFileNonTrovato()
{
    return QStringLiteral(" il file non è stato trovato");
}

}  // namespace velk
