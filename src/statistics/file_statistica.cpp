/*
 * Builds the paths of the statistics window's own files, some in a band's subfolder of the contest
 * folder. For example, category "2HB" and month "Marzo" give "<trofeo>/2HB Statistica_marzo.txt".
 */
#include "statistics/file_statistica.h"

#include "platform/paths.h"

namespace velk {

QString fileTuttiICountry(const QString& cartellaTrofeo, const QString& codice)
{
    return unisci(unisci(cartellaTrofeo, codice), QStringLiteral("TUTTI I COUNTRY velk.est"));
}

QString fileAltriEst(const QString& cartellaTrofeo, const QString& codice)
{
    return unisci(unisci(cartellaTrofeo, codice), QStringLiteral("altri.est"));
}

QString fileStatisticaQsoMese(const QString& cartellaTrofeo, const QString& categoria, const QString& mese)
{
    return unisci(cartellaTrofeo, categoria + QStringLiteral(" Statistica_") + mese.toLower() + QStringLiteral(".txt"));
}

QString filePartecipantiMese(const QString& cartellaTrofeo, const QString& categoria, const QString& mese)
{
    return unisci(cartellaTrofeo, categoria + QStringLiteral(" Partecipanti_") + mese.toLower() + QStringLiteral(".ese"));
}

}  // namespace velk
