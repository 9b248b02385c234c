/*
 * Formats the fixed-column lines of a category's smaller files: an entrant's section lines, the
 * QSO counts by mode, the longest QSO and the activity time. Each line pads its values with
 * `colonna` and joins them with fixed blanks. The positions in the header's `sez001` and `statdx`
 * follow from these widths, so a width changed here moves every column after it.
 */
#include "contest/righe_categoria.h"

#include <algorithm>

#include "contest/vb.h"

namespace velk {

QString codiceSezione(const QString& cod_sez)
{
    // Only an empty code is replaced; a code made of blanks is kept as it is.
    return cod_sez.isEmpty() ? QStringLiteral("------") : cod_sez;
}

QString rigaSezioni001(const QString& codice_sezione, const QString& nome_sezione, const QString& call_stazione,
                       const QString& locatore_stazione, const QString& categoria, const QString& banda_log,
                       const QString& club)
{
    // 6 + 1 + 25 = 32 characters precede the call, so it starts at column 33. The call, the
    // locator and a blank add 19 more, which puts the category at 52.
    return colonna(codiceSezione(codice_sezione), 6) + QLatin1Char(' ') + colonna(nome_sezione, 25) +
           colonna(call_stazione, 12) + colonna(locatore_stazione, 6) + QLatin1Char(' ') + colonna(categoria, 3) +
           QLatin1Char(' ') + colonna(banda_log, 4) + QLatin1Char(' ') + colonna(club, 20);
}

QString rigaSezioniPartecipanti(const QString& call_stazione, const QString& locatore_stazione,
                                const QString& categoria, const QString& banda_log, const QString& club,
                                const QString& codice_sezione, const QString& nome_sezione)
{
    // The section name is not padded, so the length of the line depends on it.
    return colonna(call_stazione, 12) + colonna(locatore_stazione, 6) + QLatin1Char(' ') + colonna(categoria, 3) +
           QLatin1Char(' ') + colonna(banda_log, 4) + QLatin1Char(' ') + colonna(club, 20) +
           colonna(codiceSezione(codice_sezione), 6) + QLatin1Char(' ') + nome_sezione;
}

bool elencoSezioniOrdinato(const QString& categoria)
{
    // The match is exact and case-sensitive: "23h" is not sorted.
    return categoria == QLatin1String("23H");
}

QStringList elencoSezioniConRiga(QStringList elenco, const QString& riga, const QString& categoria)
{
    // The list arrives by value, and the caller gets the changed copy back.
    elenco << riga;
    if (elencoSezioniOrdinato(categoria)) ordinaComeLista(elenco);
    return elenco;
}

QString rigaModo(const QString& call_stazione, const QString& locatore_stazione, const QString& categoria,
                 const QString& banda_log, int qso_ssb, int qso_cw, int qso_senza_modo)
{
    // Each count follows its label as `Str` writes it, and the whole is padded:
    // 12+6+1+3+1+4+1+8+1+8+1+12 = 58.
    return colonna(call_stazione, 12) + colonna(locatore_stazione, 6) + QLatin1Char(' ') + colonna(categoria, 3) +
           QLatin1Char(' ') + colonna(banda_log, 4) + QLatin1Char(' ') +
           colonna(QStringLiteral("SSB=") + Str(qso_ssb), 8) + QLatin1Char(' ') +
           colonna(QStringLiteral("CW =") + Str(qso_cw), 8) + QLatin1Char(' ') +
           colonna(QStringLiteral("No modo=") + Str(qso_senza_modo), 12);
}

QString rigaStatisticaDx(const QString& categoria, const QString& call_stazione, const QString& locatore_stazione,
                         const QString& locatore_odx, const QString& call_odx, const QString& km_odx)
{
    // 3 + 3 + 12 + 6 + 3 + 6 + 2 = 35 characters precede the DX call, so it starts at column 36.
    // Its 12 characters and "-  " put the distance at 51.
    return colonna(categoria, 3) + QStringLiteral(" - ") + colonna(call_stazione, 12) + colonna(locatore_stazione, 6) +
           QStringLiteral(" - ") + colonna(locatore_odx, 6) + QStringLiteral("  ") + colonna(call_odx, 12) +
           QStringLiteral("-  ") + colonna(km_odx, 5);
}

QString rigaTempi(const QString& categoria, const QString& call, int numero_qso, int ore, int minuti)
{
    // Widths 3+2+12+6+5+3+6+3+7 make 47.
    return colonna(categoria, 3) + QStringLiteral("  ") + colonna(call, 12) + colonnaNumero(numero_qso, 6) +
           QStringLiteral("Qso  ") + colonnaNumero(ore, 3) + QStringLiteral(" ore  ") + colonnaNumero(minuti, 3) +
           QStringLiteral(" minuti");
}

}  // namespace velk
