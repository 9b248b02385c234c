#include "contest/ordina_classifica.h"

#include <vector>

#include "contest/vb.h"
#include "platform/errors.h"
#include "platform/files.h"

namespace velk {

QStringList ordinaRighe(const QStringList& righe, int colonna, int larghezza, int larghezzaUscita)
{
    const int n = int(righe.size());
    std::vector<double> chiave(n);
    std::vector<int> ordine(n);
    for (int i = 0; i < n; ++i) {
        chiave[i] = Val(Mid(righe[i], colonna, larghezza));
        ordine[i] = i;
    }
    // Line 1 (index 0) stays first; each later place takes the highest key after it, and an
    // equal key is never exchanged.
    for (int i = 1; i < n - 1; ++i)
        for (int j = i + 1; j < n; ++j)
            if (chiave[ordine[i]] < chiave[ordine[j]]) std::swap(ordine[i], ordine[j]);
    QStringList uscita;
    uscita.reserve(n);
    if (n > 0) uscita << righe[0];
    for (int i = 1; i < n; ++i) {
        const QString& r = righe[ordine[i]];
        if (!r.isEmpty()) uscita << r.left(larghezzaUscita);
    }
    return uscita;
}

int ordina_classifica_file(const QString& percorso, int colonna, int larghezza, int larghezzaUscita)
{
    QStringList righe;
    const int e = leggiRighe(percorso, righe);
    if (e != err::nessuno) return e;
    return scriviRighe(percorso, ordinaRighe(righe, colonna, larghezza, larghezzaUscita));
}

}  // namespace velk
