#pragma once
// Names of a folder ignoring letter case, kept up to date by the kernel.
//
// The program names its files as the original platform did, where "IK2ABC.EDI" and
// "ik2abc.edi" are one file. Every new name therefore costs a search of its folder for the
// same name in another case; a month writes hundreds of new files into one folder, and
// reading the folder for each of them made the month quadratic. A folder searched once is
// indexed by its folded names and watched (inotify): each creation, deletion or rename in
// it, by this program or by any other, reaches the index before the next search, so the
// index answers as a fresh reading of the folder would.

#include <QString>
#include <QStringList>
#include <optional>

namespace velk {

// The entry of `folder` whose name equals `name` when letter case is ignored; empty when
// there is none. Of several entries that differ only in case the smallest is taken, so the
// choice does not depend on the folder's order. Where a folder cannot be watched (no
// inotify, too many watches) the folder is read for each search, as before.
QString voceIgnorandoMaiuscole(const QString& folder, const QString& name);

// The files of `folder` (its entries but folders; a link counts as what it leads to, one that
// leads nowhere as a file), sorted by their names ignoring case, from the same index; none
// where the folder cannot be watched (the caller reads it).
std::optional<QStringList> fileDellaCartellaIndicizzata(const QString& folder);

}  // namespace velk
