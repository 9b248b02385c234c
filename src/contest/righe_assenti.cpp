/*
 * Builds the paths of the absent-station files under the contest folder, and the fixed text of
 * their entries: a worked call with its count, its ordered form, and a QSO line rebuilt from a QSO
 * sum line. The two per-call file names pass the call through `callPerNome`.
 * `callDaAssenteOrdinato` reads back the call where `tracciatoAssenteOrdinato` placed it.
 */
#include "contest/righe_assenti.h"

#include "contest/nomi_file.h"
#include "contest/qso_record.h"
#include "contest/vb.h"
#include "platform/paths.h"

namespace velk {

namespace {

// A call as a file name holds it: "/" cannot stand in a name.
QString callPerNome(QString call)
{
    return call.replace(QLatin1Char('/'), QLatin1Char('_'));
}

QString nomeLogAssente(const QString& call, const QString& mese, const QString& estensione)
{
    // Two blanks stand before "log assente": call "I1ABC/P" with extension ".txt" gives "I1ABC_P
    // log assente " followed by the month and ".txt".
    return callPerNome(call) + QStringLiteral("  log assente ") + mese + estensione;
}

}  // namespace

QString fileCallLoggati(const QString& cartellaTrofeo)
{
    return unisci(cartellaTrofeo, QStringLiteral("call_loggato_nodooppi.txt"));
}

QString fileCallAssenti(const QString& cartellaTrofeo)
{
    return unisci(cartellaTrofeo, QStringLiteral("call_assenti.txt"));
}

QString fileMancantiCrescente(const QString& cartellaTrofeo)
{
    return unisci(cartellaTrofeo, QStringLiteral("call_mancanti-1-max.txt"));
}

QString fileMancantiDecrescente(const QString& cartellaTrofeo)
{
    return unisci(cartellaTrofeo, QStringLiteral("call_mancanti-max-1.txt"));
}

QString fileHbAssenti(const QString& cartellaTrofeo)
{
    return unisci(cartellaTrofeo, QStringLiteral("HB call assenti.ass"));
}

QString fileStampaAssenti(const QString& cartellaTrofeo)
{
    return unisci(cartellaTrofeo, QStringLiteral("call assenti.prn"));
}

QString fileLogAssente(const QString& cartellaTrofeo, const QString& call, const QString& mese)
{
    // The rebuilt log goes into the `kCartellaAssenti` subfolder, while its printout copy sits in
    // the contest folder itself.
    return unisci(unisci(cartellaTrofeo, kCartellaAssenti), nomeLogAssente(call, mese, QStringLiteral(".txt")));
}

QString fileStampaLogAssente(const QString& cartellaTrofeo, const QString& call, const QString& mese)
{
    return unisci(cartellaTrofeo, nomeLogAssente(call, mese, QStringLiteral(".prn")));
}

QString tracciatoCallContato(const QString& call12, int volte)
{
    // The count is not padded: a 12-character call with count 7 gives 13 characters.
    return call12 + QString::number(volte);
}

QString tracciatoAssenteOrdinato(const QString& callContato)
{
    // For "I1ABC" padded to 12 with count 7, the last three characters are "  7" (two blanks of
    // the call and the digit). The result is "  7", six blanks and the call: 21 characters.
    return Right(callContato, 3) + QString(6, QLatin1Char(' ')) + Left(callContato, 12);
}

QString callDaAssenteOrdinato(const QString& voce)
{
    // Skips the 3 count characters and the 6 blanks.
    return Trim(Mid(voce, 10, 12));
}

QString rigaLogAssente(const QString& etichettaBanda, const QString& rigaSommaQso)
{
    // The last 12 characters of a sum line are the station call that `rigaSommaQso` appends last.
    return QStringLiteral("001 ") + etichettaBanda + Right(rigaSommaQso, 12) +
           Left(campoGrezzo(rigaSommaQso, 3) + QString(9, QLatin1Char(' ')), 12) +
           RTrim(colonna(campoGrezzo(rigaSommaQso, 10), 8)) + QString(5, QLatin1Char(' ')) +
           RTrim(campoGrezzo(rigaSommaQso, 11));
}

}  // namespace velk
