/*
 * Counts drawn elements by the twelve locator fields and reorders the counts into the rows of the
 * statistics grid, with the total in the last row.
 */
#include "maps/conteggio_campi.h"

namespace velk {

namespace {
// Grid row for each field in campi() order. For example, IO at index 0 goes to row 3, and KP at
// index 11 goes to row 0.
const int kRigaCampo[12] = {3, 6, 9, 2, 4, 7, 10, 1, 5, 8, 11, 0};
}  // namespace

const QStringList& ConteggioCampi::campi()
{
    static const QStringList c = {"IO", "IN", "IM", "IP", "JO", "JN", "JM", "JP", "KO", "KN", "KM", "KP"};
    return c;
}

void ConteggioCampi::conta(const QString& elemento)
{
    const QStringView campo = QStringView(elemento).left(2);
    for (int i = 0; i < 12; ++i)
        if (campo == campi()[i]) {
            ++n_[size_t(i)];
            return;
        }
}

long long ConteggioCampi::totale() const
{
    long long t = 0;
    for (long long v : n_) t += v;
    return t;
}

std::array<long long, 13> ConteggioCampi::righeGriglia() const
{
    std::array<long long, 13> r{};
    for (int i = 0; i < 12; ++i) r[size_t(kRigaCampo[i])] = n_[size_t(i)];
    r[12] = totale();
    return r;
}

}  // namespace velk
