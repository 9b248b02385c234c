/*
 * Builds the refusal messages that guard the main window's steps. Each rifiuto function checks its
 * guards in a fixed order and returns the first message, or an empty string when the step may run.
 * Most of them call controlla_cla before primaSenzaBonus looks for the first listed category whose
 * bonus is missing. rifiutoWorkbookMensile also returns the icon of its refusal through its out
 * parameter.
 */
#include "shell/guardie_menu.h"

#include <vector>

#include "programma/stato.h"
#include "platform/dialogs.h"
#include "shell/controllo_cla.h"

namespace velk {

QString rifiutoClassificaIncompleta(const VariabiliPrg& prg)
{
    // The first code marked 1 wins, in this order: if 2EC and 1HB are both incomplete, the message
    // names 2EC.
    for (const char* codice : {"1EC", "2EC", "3EC", "4EC", "1HB", "2HB", "3HB", "4HB"})
        if (prg.mese.classifica_incompleta[QLatin1String(codice)] == 1)
            return QStringLiteral(" Opzione non eseguibile . La classifica ") + QLatin1String(codice) +
                   QStringLiteral(" non completata");
    return {};
}

QString messaggioBonusMancanti(const QString& codice, bool punti)
{
    return QStringLiteral(" NON sono stati assegnati i ") + (punti ? QStringLiteral("punti ") : QStringLiteral("bonus ")) +
           codice + QStringLiteral(". Opzione non eseguibile");
}

QString rifiutoAnnuale(VariabiliPrg& prg)
{
    QString r = rifiutoClassificaIncompleta(prg);
    if (!r.isEmpty()) return r;
    // controlla_cla runs before primaSenzaBonus reads the bonus state.
    controlla_cla(prg);
    const QString codice = primaSenzaBonus(prg, {"1HB", "2HB", "3HB", "4HB"});
    // Only 1HB is reported as missing "punti"; 2HB..4HB are reported as "bonus".
    if (!codice.isEmpty()) return messaggioBonusMancanti(codice, codice == QLatin1String("1HB"));
    return {};
}

QString messaggioExcelTroppoVecchio()
{
    const QChar CR = QLatin1Char('\r');
    return QStringLiteral(" Spiacente ma è necessario una versione excel superiore,") + CR +
           QStringLiteral(" alla attuale per poter esportare la classifica in excel. ") + CR +
           QStringLiteral(" Necessaria minimo ver. 14 o sucessive.(da excel 2010 in poi)") + CR +
           QStringLiteral(" Procedura negata ");
}

QString rifiutoWorkbookMensile(VariabiliPrg& prg, Icon& icona)
{
    // Reset first, so that a pass or any refusal other than the version refusal carries no icon.
    icona = Icon::None;
    controlla_cla(prg);
    const QString codice = primaSenzaBonus(
        prg, {"1HB", "2HB", "3HB", "4HB", "23H", "57H", "10H", "24H", "47H", "1EC", "2EC", "3EC", "4EC"});
    if (!codice.isEmpty()) return messaggioBonusMancanti(codice, false);
    if (prg.mese.mese_contest.isEmpty()) return kMeseMancanteClassifica;
    // For example, version 12 gets the Critical refusal; 14 and above pass.
    if (prg.versione.numero_versione_excel < 14) {
        icona = Icon::Critical;
        return messaggioExcelTroppoVecchio();
    }
    return {};
}

QString messaggioLogDaInserireAnnuale()
{
    return QStringLiteral(" Attenzione ci sono ancora dei log da inserire in classifica.") + QLatin1Char('\r') +
           QStringLiteral(" Termina l'inserimento e i controlli prima di eseguire l' annuale");
}

QString rifiutoCopiaAnnuale(VariabiliPrg& prg)
{
    QString r = rifiutoClassificaIncompleta(prg);
    if (!r.isEmpty()) return r;
    controlla_cla(prg);
    const QString codice = primaSenzaBonus(prg, {"1HB", "2HB", "3HB", "4HB", "1EC", "2EC", "3EC", "4EC"});
    if (!codice.isEmpty())
        return messaggioBonusMancanti(codice, codice == QLatin1String("1HB") || codice == QLatin1String("1EC"));
    if (prg.mese.mese_contest.isEmpty()) return kMeseMancanteClassifica;
    return {};
}

}  // namespace velk
