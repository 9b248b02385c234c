#pragma once
// The entrants list of the overall window: the log behind an entry, and the work lists of
// both categories that the window's exits delete.

#include <QString>

namespace velk {

inline const QString kLogNonPresente =
    QStringLiteral(" Log non presente, oppure il nome file non è come da regolamento '' cat_call.edi ''");

// The call a log is filed under: the part before a "/" (A/B gives A), the part between two
// (A/B/C gives B), nothing for three or more.
QString callDelLog(const QString& call);
// The stored log of an entry (call in columns 1-12, band category in 13-15):
// <trofeo>/<band>/<band>_<call>.edi.
QString fileLogVoce(const QString& cartellaTrofeo, const QString& voce);

// The deletions of the exits, in order: the four lists of 5EC, then those of 5HB; a list not
// there is passed over. `errore` 0 when all went; else the first failure and its step (41 to
// 48), and the lists after it stay.
struct EsitoPuliziaOverall {
    int errore = 0;
    int passo = 0;
    QString file;
};
EsitoPuliziaOverall cancellaListeOverall(const QString& cartellaTrofeo);

}  // namespace velk
