/*
 * Builds this month's listings for the cross-check from the category's total library, the
 * participants, the call archive and the foreign library. The library listings share
 * elencoDaLibreria: a test runs on each of the first numero_righe_libreria_copia lines, and each
 * line that passes is shown through rigaElenco. presenzeCall counts runs of adjacent lines that
 * share a call column, and ordinaPresenze reorders those counts. Here "contains" treats an empty
 * part as found in every text, so an empty locator or square selects every line.
 */
#include "crosscheck/ricerche_mese.h"

#include <vector>

#include "contest/ordina_classifica.h"
#include "contest/righe_librerie.h"
#include "contest/vb.h"
#include "programma/stato.h"

namespace velk {

namespace {

bool contiene(const QString& testo, const QString& parte)
{
    // Unlike the archive searches, an empty part matches every text, including an empty one.
    return parte.isEmpty() || testo.contains(parte);
}

const QString kDodiciSpazi(12, QLatin1Char(' '));

QStringList treRighe(const QString& partecipante)
{
    return {QString(33, QLatin1Char('-')), QStringLiteral("       Partecipanti velk          "),
            QStringLiteral(" ") + partecipante};
}

template <typename Condizione>
QStringList elencoDaLibreria(const ListeMese& liste, Condizione condizione)
{
    QStringList out;
    const qsizetype n = std::min<qsizetype>(liste.numero_righe_libreria_copia, liste.libreria_totale.size());
    for (qsizetype i = 0; i < n; ++i)
        if (condizione(liste.libreria_totale[i])) out << rigaElenco(liste.libreria_totale[i]);
    return out;
}

}  // namespace

QString rigaElenco(const QString& rigaLibreria)
{
    // The columns are reordered: characters 25-30, four blanks, characters 13-24, then the first
    // ten.
    return Mid(rigaLibreria, 25, 6) + QStringLiteral("    ") + Mid(rigaLibreria, 13, 12) + Left(rigaLibreria, 10);
}

QStringList qsoNelLocatore(const ListeMese& liste, const QString& call_esaminato, const QString& locatore)
{
    // The whole owner column, and the call as the libraries write it: a station with a long
    // or portable call is left out like any other.
    const QString proprio = callConBarra(call_esaminato);
    return elencoDaLibreria(liste, [&](const QString& riga) {
        return Trim(Left(riga, 12)) != proprio && contiene(RTrim(riga), locatore);
    });
}

QStringList partecipantiSimili(const QStringList& partecipanti, const QString& call)
{
    QStringList out;
    for (const QString& p : partecipanti)
        if (RTrim(Left(p, 12)) == call) out << treRighe(p);
    const QString ultimeTre = Right(call, 3);
    for (const QString& p : partecipanti)
        if (contiene(p, ultimeTre)) out << treRighe(p);
    return out;
}

QStringList presenzeCall(const QStringList& righe)
{
    QStringList out;
    int conta = 1;
    const qsizetype n = righe.size();
    // One place past the last line reads as an empty line, so the last run is closed too.
    for (qsizetype i = 0; i <= n; ++i) {
        const QString corrente = i < n ? righe[i] : QString();
        const QString seguente = i + 1 < n ? righe[i + 1] : QString();
        // Example: keys A, A, B give "presenze 2" for the A run and "presenze 1" for B. The extra
        // step past the end compares two empty lines and adds nothing.
        if (Mid(corrente, 11, 12) == Mid(seguente, 11, 12)) {
            ++conta;
        } else {
            out << Left(corrente, 22) + QStringLiteral("presenze ") + QString::number(conta);
            conta = 1;
        }
    }
    return out;
}

QStringList ordinaPresenze(QStringList presenze)
{
    std::vector<double> conte;
    conte.reserve(presenze.size());
    // A count line is 22 characters and then "presenze " (nine more), so the number starts at
    // character 32.
    for (const QString& p : presenze) conte.push_back(Val(Mid(p, 32)));
    QStringList out;
    out.reserve(presenze.size());
    for (const int i : ordineScambio(conte)) out << presenze[i];
    return out;
}

QStringList qsoConCallEQuadrato(const ListeMese& liste, const QString& inizioCall, const QString& quadrato)
{
    return elencoDaLibreria(liste,
                            [&](const QString& riga) { return contiene(riga, inizioCall) && contiene(riga, quadrato); });
}

QStringList archivioCallSimili(const QStringList& archivio, const QString& call)
{
    QStringList out;
    const QString ultimeQuattro = Right(call, 4), ultimeTre = Right(call, 3);
    const QLatin1Char barra('/');
    for (const QString& voce : archivio)
        if (contiene(Left(voce, 12), ultimeQuattro) && voce.contains(barra)) out << kDodiciSpazi + voce;
    for (const QString& voce : archivio)
        if (contiene(Left(voce, 12), ultimeTre) && !voce.contains(barra)) out << kDodiciSpazi + voce;
    return out;
}

QStringList stazioniNelQuadrato(const ListeMese& liste, const QString& quadrato)
{
    QStringList out{QString(37, QLatin1Char('-')), QStringLiteral("            ricerca in  ") + quadrato};
    for (const QString& voce : liste.archivio_call)
        if (contiene(Mid(voce, 13, 6), quadrato)) out << kDodiciSpazi + voce;
    const qsizetype n = std::min<qsizetype>(liste.numero_righe_estere, liste.libreria_estera.size());
    for (qsizetype i = 0; i < n; ++i) {
        const QString& voce = liste.libreria_estera[i];
        // A line of the file that is no entry has nothing to show.
        if (!voce.isEmpty() && contiene(RTrim(Mid(voce, 13, 6)), quadrato)) out << Left(voce, 36);
    }
    out << QStringLiteral("            ricerca terminata");
    return out;
}

}  // namespace velk
