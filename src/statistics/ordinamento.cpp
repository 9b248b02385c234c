/*
 * Sorts the statistics' texts with comparisons that look first without regard to letter case, then
 * exactly. Texts equal in either sense end up next to each other, and distinti then keeps the
 * first text of each run of exactly equal ones.
 */
#include "statistics/ordinamento.h"

#include <algorithm>

namespace velk {

namespace {

// Ties under the case-blind compare are broken exactly, so "ab" and "AB" are ordered and never
// equal; only identical texts give 0.
int confronta(QStringView a, QStringView b)
{
    const int c = a.compare(b, Qt::CaseInsensitive);
    return c != 0 ? c : a.compare(b, Qt::CaseSensitive);
}

}  // namespace

bool precedeTesto(const QString& a, const QString& b)
{
    return confronta(a, b) < 0;
}

void ordinaTesti(QStringList& testi)
{
    std::sort(testi.begin(), testi.end(), precedeTesto);
}

bool precedeLocatore(const QString& a, const QString& b)
{
    for (const qsizetype n : {2, 4}) {
        const int c = confronta(QStringView(a).left(n), QStringView(b).left(n));
        if (c != 0) return c < 0;
    }
    return confronta(a, b) < 0;
}

void ordinaLocatori(QStringList& locatori)
{
    std::sort(locatori.begin(), locatori.end(), precedeLocatore);
}

QStringList distinti(const QStringList& ordinati)
{
    QStringList d;
    // The list must be sorted: repeats that are not adjacent are all kept. An empty list gives an
    // empty list.
    for (qsizetype i = 0; i < ordinati.size(); ++i)
        if (i == 0 || ordinati[i] != ordinati[i - 1]) d.append(ordinati[i]);
    return d;
}

}  // namespace velk
