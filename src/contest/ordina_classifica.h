#pragma once
// The exchange sort of the ranking files: the lines after the first, in descending order of
// a numeric column. The order it leaves, ties included, is the order the files have always
// had (it is not a stable sort), so every ranking is sorted by this one routine.

#include <QString>
#include <QStringList>
#include <vector>

namespace velk {

// The exchange order of `chiavi`: the indices from `primo` on, each place in turn taking the
// highest key among the places after it; an equal key is never exchanged. The places before
// `primo` stay where they are.
std::vector<int> ordineScambio(const std::vector<double>& chiavi, int primo = 0);

// The lines of a ranking sorted: line 1 whole, then the other lines in the exchange order of
// their key (the numeric value of `larghezza` characters from column `colonna`), each cut to
// `larghezzaUscita` characters; empty lines take part in the sort and are then dropped.
QStringList ordinaRighe(const QStringList& righe, int colonna, int larghezza, int larghezzaUscita);

// ordina_classifica_file: sorts the file in place, rewritten once through a temporary file.
// Returns 0 or the error number of the read or of the write (the file is then unchanged).
int ordina_classifica_file(const QString& percorso, int colonna, int larghezza, int larghezzaUscita);

}  // namespace velk
