#pragma once
// The list of QSOs that the checker notes, while reviewing unique calls, for a check by
// hand later: a plain text file of the contest folder that only grows.

#include <QString>

namespace velk {

// The category code, "  verifica il qso" and twelve blanks, then the noted line as the
// list showed it (empty when none was chosen).
QString rigaQsoDaVerificare(const QString& categoria, const QString& riga);

}  // namespace velk
