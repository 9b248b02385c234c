/*
 * Builds and tests one-position wildcard patterns: modelliJolly cuts a call around each position,
 * accetta tests prefix and suffix, and posizioneJolly returns the first position that matches.
 */
#include "crosscheck/modelli_jolly.h"

#include <algorithm>

namespace velk {

bool ModelloJolly::accetta(const QString& call) const
{
    return call.size() >= prima.size() + dopo.size() && call.startsWith(prima) && call.endsWith(dopo);
}

std::vector<ModelloJolly> modelliJolly(const QString& call, int posizioni)
{
    // A negative `posizioni` counts as zero, so no pattern is made.
    const qsizetype n = std::min<qsizetype>(call.size(), std::max(posizioni, 0));
    std::vector<ModelloJolly> out;
    out.reserve(size_t(n));
    for (qsizetype k = 0; k < n; ++k) out.push_back({call.left(k), call.mid(k + 1)});
    return out;
}

int posizioneJolly(const std::vector<ModelloJolly>& modelli, const QString& call)
{
    for (size_t k = 0; k < modelli.size(); ++k)
        if (modelli[k].accetta(call)) return int(k) + 1;
    return 0;
}

}  // namespace velk
