/*
 * Handles the contest month label, such as "MARZO 2024". It checks the label against the
 * month-name table, proposes today's month, asks the user for a month and writes it into the month
 * files. Both prompts start from proponiMeseCorrente's proposal and upper-case the answer. They
 * loop until etichettaMeseValida accepts it, then write through scriviFileMese, which walks
 * categorieConFileMese and stops at the first file that fails. Only the verification prompt also
 * writes mese_verifica.dat, and only the contest prompt sets mese_assegnato.
 */
#include "shell/mese.h"

#include <QRegularExpression>

#include "contest/nomi_file.h"
#include "programma/stato.h"
#include "contest/vb.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/files.h"

namespace velk {

bool etichettaMeseValida(const QString& etichetta)
{
    // The rest after a table name must be exactly four digits, anchored at both ends, so a
    // three-digit year or a trailing character fails.
    static const QRegularExpression anno(QStringLiteral("^[0-9]{4}$"));
    for (const NomeMese& m : nomiMesi())
        if (etichetta.startsWith(m.maiuscolo) && anno.match(etichetta.mid(m.maiuscolo.size())).hasMatch())
            return true;
    return false;
}

int rigaMeseDaData(const QString& data)
{
    // For a date text such as 15/03/2024, the two characters from position 4 are "03", which are
    // compared with each row's numero.
    const QString numero = Mid(data, 4, 2);
    const auto& t = nomiMesi();
    for (size_t i = 0; i < t.size(); ++i)
        if (t[i].numero == numero) return int(i);
    return -1;
}

const QStringList& categorieConFileMese()
{
    static const QStringList c = {"1HB", "2HB", "3HB", "4HB", "5HB", "1EC", "2EC", "3EC",
                                  "4EC", "5EC", "10H", "23H", "57H", "24H", "47H"};
    return c;
}

int scriviFileMese(const QString& cartellaTrofeo, const QString& etichetta, QString* fallito)
{
    for (const QString& c : categorieConFileMese()) {
        const QString file = fileMese(cartellaTrofeo, c);
        // Each file gets the single line etichetta. A failure stops the loop, so the later
        // categories keep their old contents.
        const int e = scriviRighe(file, {etichetta});
        if (e != err::nessuno) {
            // fallito is optional; when it is null, only the error number reports the failure.
            if (fallito) *fallito = file;
            return e;
        }
    }
    return err::nessuno;
}

int scriviFileMeseVerifica(const QString& cartellaTrofeo, const QString& etichetta)
{
    return scriviRighe(fileMeseVerifica(cartellaTrofeo), {etichetta});
}

int leggiMeseVerifica(const QString& cartellaTrofeo, QString& mese)
{
    QStringList righe;
    const int e = leggiRighe(fileMeseVerifica(cartellaTrofeo), righe);
    if (e != err::nessuno) return e;
    // An empty file leaves mese unchanged and still counts as a success.
    if (!righe.isEmpty()) mese = righe.last();
    return err::nessuno;
}

void proponiMeseCorrente(VariabiliPrg& prg)
{
    const QString data = dataTesto();
    prg.mese.anno_corrente = Right(data, 4);
    const int riga = rigaMeseDaData(data);
    // When the date's month is in no row, the proposal is only the year.
    prg.mese.mese_scelto = (riga >= 0 ? nomiMesi()[size_t(riga)].maiuscolo : QString()) + prg.mese.anno_corrente;
}

bool chiedi_mese_verifica(VariabiliPrg& prg, Dialogs& ui)
{
    // An invalid label asks again without a message, whereas chiedi_mese_contest explains the
    // refusal.
    for (;;) {
        proponiMeseCorrente(prg);
        const auto risposta = ui.inputBox(
            QStringLiteral(" Scrivi il mese e anno da controllare (es: aprile ") + prg.mese.anno_contest + QLatin1Char(')'),
            kTitoloMeseContest, prg.mese.mese_scelto);
        // Cancel, which gives no value, and an empty answer both end here.
        if (!risposta || risposta->isEmpty()) {
            ui.msgBox(QStringLiteral(" programma terminato "), Buttons::Ok, {}, Icon::Critical);
            return false;
        }
        const QString etichetta = risposta->toUpper();
        if (!etichettaMeseValida(etichetta)) continue;
        prg.mese.mese_verifica = etichetta;
        prg.mese.anno_contest = Right(etichetta, 4);
        // The category files are written only if mese_verifica.dat was written. Either error is
        // shown, and the function still returns true with mese_contest set.
        int e = scriviFileMeseVerifica(prg.percorsi.cartella_trofeo, prg.mese.mese_verifica);
        prg.mese.mese_contest = prg.mese.mese_verifica;
        if (e == err::nessuno) e = scriviFileMese(prg.percorsi.cartella_trofeo, prg.mese.mese_contest);
        if (e != err::nessuno) ui.msgBox(messaggioMeseNonScritto(e));
        return true;
    }
}

bool chiedi_mese_contest(VariabiliPrg& prg, Dialogs& ui)
{
    // The proposal is made once, so each repeated prompt offers the same text.
    proponiMeseCorrente(prg);
    QString etichetta;
    for (;;) {
        const auto risposta = ui.inputBox(
            QStringLiteral(" Scrivi il mese e anno del contest (es: MARZO ") + prg.mese.anno_contest + QStringLiteral(") "),
            kTitoloMeseContest, prg.mese.mese_scelto);
        // Cancel leaves every month file as it was.
        if (!risposta) return false;
        etichetta = risposta->toUpper();
        // An empty answer is asked again without a message.
        if (etichetta.isEmpty()) continue;
        if (etichettaMeseValida(etichetta)) break;
        ui.msgBox(messaggioMeseNonValido(etichetta));
    }
    // prg.mese takes the label only after all the files are written. On failure, only
    // anno_corrente and mese_scelto have changed.
    const int e = scriviFileMese(prg.percorsi.cartella_trofeo, etichetta);
    if (e != err::nessuno) {
        ui.msgBox(messaggioMeseNonScritto(e));
        return false;
    }
    prg.mese.mese_contest = etichetta;
    prg.mese.anno_contest = Right(etichetta, 4);
    prg.mese.mese_attuale = prg.mese.mese_contest;
    // Marks the month as assigned, separately from the label fields set above.
    prg.mese.mese_assegnato = 1;
    return true;
}

QString messaggioMeseNonScritto(int errore)
{
    return QStringLiteral(" Non è stato possibile scrivere il mese nei file delle categorie (errore ") +
           QString::number(errore) + QStringLiteral(")");
}

QString messaggioAnnoNonAmmesso()
{
    return QStringLiteral(" il programma non è adatto a controllare log velk ") + QLatin1Char('\r') +
           QStringLiteral(" in anni diversi dal regolamento vigente, 2020");
}

QString messaggioMeseGiaAssegnato(const QString& meseAttuale)
{
    return QStringLiteral(" Attenzione il nome al mese dello VeLK è già stato assegnato") + QLatin1Char('\r') +
           QStringLiteral(" il mese attuale è  ") + meseAttuale;
}

QString messaggioMeseNonValido(const QString& etichetta)
{
    return QStringLiteral(" Il mese indicato (") + etichetta + QStringLiteral(") non è valido.") +
           QLatin1Char('\r') + QStringLiteral(" Scrivi il nome del mese e l'anno a quattro cifre (es: MARZO 2024)");
}

}  // namespace velk
