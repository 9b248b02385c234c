#pragma once
// The deletion of one station's log from the month: its lines go from every file of its
// category that the insertion wrote, its error list goes, and the log it sent goes back to
// the inbox, to be corrected and inserted again.

#include <QString>

namespace velk {

class Dialogs;

struct DatiCancellazione {
    QString riga;                 // the line of the ranking-only list: the station line, " (" and its place
    QString nome_classifica_vista;  // the ranking's file name without ".cla"
    QString cartella_programma;
    QString cartella_trofeo;
    QString mese_contest;
    QString versione_puntata;
};

enum class EsitoCancellazione {
    Completata,  // every step ran; the view lists the rewritten ranking
    Rifiutata,   // nothing was changed (a wrong category, the old file layout, a missing QSO sum)
    Interrotta,  // a step failed: every file changed before it is put back as it was
};

// elimina_log. Missing files are reported one by one and the deletion goes on. A file that the
// deletion would have to change and cannot (read-only, or in a folder it cannot write) refuses
// the deletion before anything changes, named in the message; a write that fails all the same
// puts back every file changed before it. The whole deletion is one change of the month's
// files: a program stopped in the middle of it leaves the month as it was before it.
EsitoCancellazione eliminaLog(const DatiCancellazione& d, Dialogs& ui);

// What the manager does after a deletion was stopped in the middle and taken back at the
// next start.
QString daFareCancellazioneInterrotta();

// The call in the name of the log as the renaming gave it: the part before its last "/".
QString callNelNomeLog(const QString& call);

}  // namespace velk
