/*
 * Builds the checks and texts of the start-up: the version labels and the dotted build, the main
 * caption, the refusals of old operating systems and of a date whose year cannot be read, the
 * spreadsheet version's name, and the messages for start-up errors and for changes left
 * interrupted. Most functions only build text. impostaTestiVersione fills the version fields of
 * the program variables. guardiaCartelle takes or releases the program folder's lock and tests
 * writing, and it must run before the start-up touches any file of the program folder.
 */
#include "shell/controlli_avvio.h"

#include "programma/stato.h"
#include "contest/vb.h"
#include "platform/blocco_cartella.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/giornale.h"

#include <QFileInfo>

namespace velk {

namespace {
// The line separator of the messages built here: a carriage return alone.
const QChar CR = QLatin1Char('\r');
}

QString formaPuntata(const QString& build)
{
    if (build.isEmpty()) return {};
    // Takes the first, second and last characters: "101" gives "1.0.1", and "2021" gives "2.0.1".
    return Left(build, 1) + QLatin1Char('.') + Mid(build, 2, 1) + QLatin1Char('.') + Right(build, 1);
}

void impostaTestiVersione(VariabiliPrg& prg)
{
    prg.versione.etichetta_versione_datata = kEtichettaVersioneDatata;
    prg.versione.etichetta_versione = kEtichettaVersione;
    prg.versione.numero_build = kNumeroBuild;
    // Set last because it is derived from numero_build, which is assigned just above.
    prg.versione.versione_puntata = formaPuntata(prg.versione.numero_build);
}

QString captionPrincipale(const VariabiliPrg& prg)
{
    // Reads fields that impostaTestiVersione and the month's data fill, so it is meant to be
    // called after both.
    return QStringLiteral("    R I V U R  VELK - by NOVRAL ") + prg.versione.etichetta_versione + QLatin1Char(' ') +
           prg.mese.titolo_contest + QStringLiteral("   ") + prg.mese.mese_verifica;
}

QString rifiutoSistemaOperativo(const QString& nome)
{
    QString primo;
    // Only these exact spellings match: "XP" or "xp", but not "Xp". XP is tested first, so a name
    // holding both words gets the XP message. Any other name returns empty, which means the system
    // is accepted.
    if (nome.contains(QLatin1String("XP")) || nome.contains(QLatin1String("xp")))
        primo = QStringLiteral(" Rilevato Microsoft XP");
    else if (nome.contains(QLatin1String("VISTA")) || nome.contains(QLatin1String("Vista")))
        primo = QStringLiteral(" Rilevato Microsoft Vista");
    else
        return {};
    return primo + CR + QStringLiteral(" Sistema operativo non idoneo") + CR +
           QStringLiteral(" E' necesario almeno win 7 o superiore") + CR + QStringLiteral(" Programma terminato");
}

bool annoAmmesso(const QString& anno)
{
    // The test finds a machine whose short date is not day/month/year: such a date does not
    // end in a four-digit year. It must not expire: every year from 2020 on passes.
    if (anno.size() != 4) return false;
    // A character test, so "20a1" or " 202" is refused before toInt is reached.
    for (const QChar c : anno)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    // For example, "2019" fails, while "2020" and "2035" pass.
    return anno.toInt() >= kPrimoAnno;
}

QString messaggioFormatoData(const QString& data)
{
    const QStringList pezzi = {
        QStringLiteral(" attenzione il formato della data NON è corretto"),
        QStringLiteral(" il pc deve essere configurato per avere la data in formato italiano"),
        QStringLiteral(" e cioè:  giorno / mese / anno.  (gg/mm/yyyy)"),
        QStringLiteral(" Il pc dice che oggi è il  :  ") + data,
        QStringLiteral("   "),
        QStringLiteral(" procedura :"),
        QStringLiteral(" Fare clic sul pulsante Start, Pannello di controllo, orologio,"),
        QStringLiteral(" lingua e area geograficae, Opzioni internazionali."),
        QStringLiteral(" Nella scheda formati , in formato corrente, fare clic su Personalizza."),
        QStringLiteral(" scegli formato gg / mm / yyyy"),
    };
    return pezzi.join(CR);
}

QString messaggioPrimaEsecuzione()
{
    const QStringList pezzi = {
        QStringLiteral(" ATTENZIONE,  questa sembra essere la prima esecuzione del programma. "),
        QStringLiteral(" Se cosi fosse, esci dal programma e : "),
        QStringLiteral("     "),
        QStringLiteral(" 1) metti i log dei partecipanti senza rinominarli nella cartella: "),
        QStringLiteral("                 01_Log_da_RICALCOLARE"),
        QStringLiteral("   "),
        QStringLiteral(" 2) esegui nuovamente il programma."),
        QStringLiteral("   "),
        QStringLiteral(" se non è la prima volta, allora sono mancanti alcuni file."),
    };
    return pezzi.join(CR);
}

namespace {
// A warning about a folder of the program: what is wrong, the folder on a line of its own,
// why it matters and what to do; the program then ends.
QString avvisoCartella(const QString& apertura, const QString& cartella, const QString& spiegazione,
                       const QString& consiglio)
{
    // The message has five parts, one per line: the opening, the folder indented, the explanation,
    // the advice and the closing " PROGRAMMA TERMINATO".
    return QStringList{apertura, QStringLiteral("     ") + cartella, spiegazione, consiglio, kProgrammaTerminato}.join(CR);
}
}  // namespace

QString messaggioCartellaInUso(const QString& cartella)
{
    return avvisoCartella(
        QStringLiteral(" ATTENZIONE, la cartella del programma è già in uso:"), cartella,
        QStringLiteral(" un altro VELK sta lavorando in questa cartella, e un solo programma alla volta può farlo."),
        QStringLiteral(" Chiudi l' altro programma, oppure continua il lavoro in quello."));
}

QString messaggioCartellaNonScrivibile(const QString& cartella, int errore)
{
    const QString apertura = QStringLiteral(" ATTENZIONE, il programma non può scrivere nella cartella:");
    // Only a full disk gets its error number and description. Every other code gets the permission
    // text, whatever its cause.
    if (errore == err::disco_pieno)
        return avvisoCartella(apertura, cartella,
                              QStringLiteral(" Errore ") + QString::number(errore) + QStringLiteral(": ") +
                                  descrizioneErrore(errore) +
                                  QStringLiteral(". Senza spazio libero nessun log può essere elaborato."),
                              QStringLiteral(" Libera spazio sul disco e riavvia il programma."));
    return avvisoCartella(apertura, cartella,
                          QStringLiteral(" Senza il permesso di scrivere qui nessun log può essere elaborato."),
                          QStringLiteral(" Controlla i permessi della cartella e riavvia il programma."));
}

QString guardiaCartelle(BloccoCartella& blocco, const QString& cartellaProgramma, const QString& cartellaAnnuale)
{
    // The lock first: a second program on a folder in use learns so without touching it.
    switch (blocco.prendi()) {
    case BloccoCartella::Esito::preso: break;
    case BloccoCartella::Esito::inUso: return messaggioCartellaInUso(cartellaProgramma);
    // The lock could not be written and so is not held. The folder is probed only to learn which
    // error to name.
    case BloccoCartella::Esito::nonScrivibile:
        return messaggioCartellaNonScrivibile(cartellaProgramma, provaScritturaCartella(cartellaProgramma));
    }
    // The lock alone does not prove room on the disk: its few bytes may still have fitted.
    const auto rifiuto = [&](const QString& cartella, int errore) {
        // From here on the lock is held, so every refusal releases it before returning. Success
        // keeps the lock.
        blocco.rilascia();
        return messaggioCartellaNonScrivibile(cartella, errore);
    };
    // A non-zero result is the error code of the failed write test.
    if (const int e = provaScritturaCartella(cartellaProgramma)) return rifiuto(cartellaProgramma, e);
    // The store's parent: QFileInfo::path drops the last component, so "a/b/2021" gives "a/b".
    const QString radice = QFileInfo(cartellaAnnuale).path();
    if (esisteCartella(cartellaAnnuale)) {
        if (const int e = provaScritturaCartella(cartellaAnnuale)) return rifiuto(cartellaAnnuale, e);
    } else if (esisteCartella(radice)) {
        // The message names the annual store even when its parent refused, because that is the
        // folder the tree would create. When neither folder exists, nothing is tested here.
        if (const int e = provaScritturaCartella(radice)) return rifiuto(cartellaAnnuale, e);
    }
    // Empty means the start-up goes on, with the lock still held.
    return {};
}

QString messaggioFileInaccessibile(int numero, int etichetta, const QString& file)
{
    return conFile(QStringLiteral(" errore numero: ") + QString::number(numero) + QStringLiteral(" nella linea : ") +
                       QString::number(etichetta) + QStringLiteral(" menu principale. Un file su disco è inacessibile ") +
                       CR +
                       QStringLiteral(" L'errore è stato saltato e il programma prosegue , ma è consigliabile uscire e "
                                      "rilanciare il programma."),
                   file);
}

QString messaggioErroreAvvio(int numero, int etichetta, const QString& versionePuntata, const QString& file)
{
    return conFileFallito(messaggioErroreImprevistoContatta(numero, etichetta, QStringLiteral(" menu principale"),
                                                            versionePuntata),
                          file, numero);
}

NomeVersioneExcel nomeVersioneExcel(int v)
{
    // Every major version from 17 up gets one name and is accepted. Version 13, and every value
    // below 10 such as 9, falls to the incompatible default.
    if (v >= 17) return {QStringLiteral("Super Excel"), false};
    switch (v) {
    case 16: return {QStringLiteral("Excel 2016"), false};
    case 15: return {QStringLiteral("Excel 2013"), false};
    case 14: return {QStringLiteral("Excel 2010"), false};
    case 12: return {QStringLiteral("Excel 2007"), false};
    case 11: return {QStringLiteral("Excel 2003"), false};
    case 10: return {QStringLiteral("Excel 2002(XP)"), false};
    default: return {QStringLiteral("Excel incompatibile"), true};
    }
}

bool versionePrincipale(const QString& testo, int& versione)
{
    // For example, "16.0" gives 16 and "14.0.7015" gives 14. A text without a point returns false
    // and leaves versione as it was.
    const qsizetype punto = testo.indexOf(QLatin1Char('.'));
    if (punto < 0) return false;
    versione = int(Val(testo.left(punto)));
    return true;
}

QString messaggioExcelAssente(int numero, int linea)
{
    return QStringLiteral(" Non ho trovato la versione di Excel. ") + CR +
           QStringLiteral(" Probabilmente excel è assente o non compatibile. ") + CR +
           QStringLiteral(" E' necessario almeno excel ver 14.( Office 2010)") + CR +
           QStringLiteral(" Non si potrà convertire le classifiche da testo in -> excel -> pdf.") + CR +
           QStringLiteral(" Le versioni 'Excel starter'  NON sono compatibili.") + CR +
           QStringLiteral(" Invia al fornitore software :   N° err = ") + QString::number(numero) +
           QStringLiteral("  linea = ") + QString::number(linea);
}

QString messaggioModificheInterrotte(const Ripristino& r)
{
    // When all three lists are empty the text is empty, which tells the caller there is nothing to
    // show.
    if (r.modifiche.empty() && r.nonRipristinati.isEmpty() && r.giornaliIllegibili.isEmpty()) return {};
    const QChar CR = QLatin1Char('\r');
    QString m;
    if (!r.modifiche.empty()) {
        m = QStringLiteral(" Il programma si è fermato (chiuso, caduto o rimasto senza corrente) prima di finire") + CR +
            QStringLiteral(" queste modifiche dei file del mese:") + CR;
        // rimesse marks a change that was put back and completate one that was carried to its end.
        // Both can be set, and which are set picks the wording below.
        bool rimesse = false, completate = false;
        for (const ModificaInterrotta& c : r.modifiche) {
            m += QStringLiteral("     ") + c.cosa + CR;
            (c.completata ? completate : rimesse) = true;
        }
        if (rimesse) m += QStringLiteral(" Ogni file che toccavano è stato rimesso com'era prima.") + CR;
        // When there are both kinds, the wording calls the completed changes deletions. When there
        // are only completed ones, it simply says they were completed.
        if (completate)
            m += (rimesse ? QStringLiteral(" Le cancellazioni fra queste sono state completate ora.")
                          : QStringLiteral(" Sono state completate ora.")) +
                 CR;
        // Each non-empty daFare is printed once, in first-seen order: two changes with the same
        // advice give a single "Ora:" line.
        QStringList detti;
        for (const ModificaInterrotta& c : r.modifiche) {
            if (c.daFare.isEmpty() || detti.contains(c.daFare)) continue;
            detti << c.daFare;
            m += QStringLiteral(" Ora: ") + c.daFare + CR;
        }
    }
    if (!r.nonRipristinati.isEmpty()) {
        m += QStringLiteral(" Questi file non è stato possibile rimetterli com'erano:") + CR;
        for (const QString& f : r.nonRipristinati) m += QStringLiteral("     ") + f + CR;
        m += QStringLiteral(" Rendili scrivibili e avvia di nuovo il programma, che ci riproverà.") + CR;
    }
    if (!r.giornaliIllegibili.isEmpty()) {
        m += QStringLiteral(" Questi file hanno il nome di un giornale delle modifiche ma non lo sono, e sono stati") + CR +
             QStringLiteral(" lasciati come sono:") + CR;
        for (const QString& f : r.giornaliIllegibili) m += QStringLiteral("     ") + f + CR;
    }
    // Every section ends each line with CR, so chop drops only the trailing one. m is not empty
    // here because at least one list held entries.
    m.chop(1);
    return m;
}

}  // namespace velk
