#pragma once
// The points of a drawing counted by locator field: the twelve fields IO to KP around the
// home country, each compared exactly with the first two characters of what was drawn; a
// point of any other field counts nowhere, not even in the total.

#include <QString>
#include <QStringList>
#include <array>

namespace velk {

class ConteggioCampi {
public:
    // The first two characters of an element, compared exactly.
    void conta(const QString& elemento);
    long long totale() const;
    // The count of one field, in the order of campi().
    long long operator[](int i) const { return n_[size_t(i)]; }
    // "IO", "IN", "IM", "IP", "JO", "JN", "JM", "JP", "KO", "KN", "KM", "KP".
    static const QStringList& campi();
    // Column 1 of the statistics window's fields grid: KP, JP, IP, IO, JO, KO, IN, JN, KN, IM,
    // JM, KM, then the total.
    std::array<long long, 13> righeGriglia() const;

private:
    std::array<long long, 12> n_{};
};

}  // namespace velk
