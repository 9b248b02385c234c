/*
 * Sorts a ranking file's lines after the first into descending order of a numeric column, then
 * rewrites the file. ordina_classifica_file reads the lines, and ordinaRighe reads each key with
 * Val and Mid and orders the lines through ordineScambio. Empty lines are dropped only after
 * sorting, and every kept line after the first is cut to the output width.
 */
#include "contest/ordina_classifica.h"

#include <vector>

#include "contest/vb.h"
#include "platform/errors.h"
#include "platform/files.h"

namespace velk {

std::vector<int> ordineScambio(const std::vector<double>& chiavi, int primo)
{
    const int n = int(chiavi.size());
    std::vector<int> ordine(n);
    for (int i = 0; i < n; ++i) ordine[i] = i;
    // For keys [5, 3, 7, 7] with primo 1: place 1 swaps with the first 7, and the second 7 ties so
    // stays put. Place 2 then swaps 3 with the last 7, giving the order 5, 7, 7, 3. With n of 0 or
    // 1, no place is visited.
    for (int i = primo; i < n - 1; ++i)
        for (int j = i + 1; j < n; ++j)
            if (chiavi[ordine[i]] < chiavi[ordine[j]]) std::swap(ordine[i], ordine[j]);
    return ordine;
}

QStringList ordinaRighe(const QStringList& righe, int colonna, int larghezza, int larghezzaUscita)
{
    const int n = int(righe.size());
    std::vector<double> chiave(n);
    for (int i = 0; i < n; ++i) chiave[i] = Val(Mid(righe[i], colonna, larghezza));
    // Line 1 (index 0) stays first.
    const std::vector<int> ordine = ordineScambio(chiave, 1);
    QStringList uscita;
    uscita.reserve(n);
    // An empty input gives an empty output. The first line is kept whole, never cut.
    if (n > 0) uscita << righe[0];
    for (int i = 1; i < n; ++i) {
        const QString& r = righe[ordine[i]];
        // Only longer lines are cut; shorter ones keep their length.
        if (!r.isEmpty()) uscita << r.left(larghezzaUscita);
    }
    return uscita;
}

int ordina_classifica_file(const QString& percorso, int colonna, int larghezza, int larghezzaUscita)
{
    QStringList righe;
    const int e = leggiRighe(percorso, righe);
    // A failed read returns before any write, so the file stays untouched.
    if (e != err::nessuno) return e;
    return scriviRighe(percorso, ordinaRighe(righe, colonna, larghezza, larghezzaUscita));
}

}  // namespace velk
