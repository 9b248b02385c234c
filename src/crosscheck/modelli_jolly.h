#pragma once
// The one-position wildcard patterns of a call: for each position k, the call with its k-th
// character replaced by a wildcard that stands for any run of characters, the empty run
// included. A call matches pattern k when it is the patterned call with that one character
// changed, left out or replaced by several: the searches of a miscopied call (the QSO in
// the partner's log, the QSOs missing from it, the probable correct call) all test this.

#include <QString>
#include <limits>
#include <vector>

namespace velk {

struct ModelloJolly {
    QString prima;  // the characters before the wildcard
    QString dopo;   // the characters after it
    // The pattern as text: "QQ9AB*" for the sixth position of QQ9ABC.
    QString testo() const { return prima + QLatin1Char('*') + dopo; }
    // Whether `call` begins with `prima`, ends with `dopo` and holds both without overlap;
    // letter case counts.
    bool accetta(const QString& call) const;
};

// The patterns of `call` for its positions 1 to the smaller of its length and `posizioni`,
// in order (element 0 is position 1). Built anew for each call, so that no pattern of an
// earlier, longer call is left over.
std::vector<ModelloJolly> modelliJolly(const QString& call, int posizioni = std::numeric_limits<int>::max());

// The first position (from 1) whose pattern `call` matches, 0 when none does.
int posizioneJolly(const std::vector<ModelloJolly>& modelli, const QString& call);

}  // namespace velk
