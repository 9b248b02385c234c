#pragma once
// The chance behind a generated month: one sequence per seed, the same on every machine
// (the standard library's distributions may differ between libraries, the engine does not).

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace velk::generatore {

class Casuale {
public:
    explicit Casuale(std::uint32_t seme) : g_(seme) {}

    // An integer from `da` to `a`, both included.
    int intero(int da, int a) { return da + int(g_() % std::uint32_t(a - da + 1)); }
    // A number from 0 (included) to 1 (excluded).
    double reale() { return double(g_()) / 4294967296.0; }
    bool probabilita(double p) { return reale() < p; }

    template <class T>
    const T& scegli(const std::vector<T>& v)
    {
        return v[size_t(intero(0, int(v.size()) - 1))];
    }
    template <class T>
    void mescola(std::vector<T>& v)
    {
        for (size_t i = v.size(); i > 1; --i) std::swap(v[i - 1], v[size_t(intero(0, int(i) - 1))]);
    }

private:
    std::mt19937 g_;
};

}  // namespace velk::generatore
