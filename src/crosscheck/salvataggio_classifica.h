#pragma once
// The save of a checked band ranking ("ordina/save"): the list written back to its file,
// sorted by final score, and what the save tells the window and the main window; and the
// spare copy that the score update of a station keeps.

#include <QString>
#include <QStringList>

namespace velk {

struct ClassificaSalvata {
    int errore = 0;       // 0, or the error number of the write (the file is then unchanged)
    QStringList voci;     // the list after the save: item k ends "          (" and k
    // Every station carries a check result (columns 90-97 not blank): the bonus may follow.
    bool tuttiControllati = false;
};

// Writes the items of the list (item 0 the header) to `percorso` sorted on the final score,
// station lines cut to 122 characters, through one rewrite of the file.
ClassificaSalvata salvaClassifica(const QStringList& voci, const QString& percorso);

// The score update's writes, that close a station's check: the spare copy of the list, then
// the station's closing lines appended to its error list and the ranking saved as
// salvaClassifica does. These two are one change of the month (platform/giornale.h): a write
// that fails puts back what the other wrote, and a program stopped between them finds both put
// back at its next start, so that the error list never ends with a final score that the
// ranking line does not carry.
struct DatiChiusuraStazione {
    QString cartellaProgramma;  // where the change's journal lies
    QString call;
    QString categoria;
    QString fileErrori;
    QStringList righeErrori;  // the closing lines
    QStringList voci;         // the list, as salvaClassifica takes it
    QString classifica;       // the ranking file
};
struct ChiusuraStazione {
    enum class Fase {
        copiaScorta,  // the spare copy could not be written: nothing else was
        giornale,     // the journal of the change could not be written: nothing changed
        listaErrori,  // the error list could not be appended to
        classifica,   // the ranking could not be saved
        conclusione,  // both written, but the change could not be made durable
    };
    ClassificaSalvata classifica;  // the save, once it succeeded
    int errore = 0;                // 0, or the error number of the failure
    Fase fase = Fase::copiaScorta;
    QString file;                  // the file or folder it failed on
    QStringList nonRipristinati;   // files that a failure could not put back
};
ChiusuraStazione chiudiStazione(const DatiChiusuraStazione& d);
// The message of a score update that failed: the unexpected-error text of the command that
// failed, the file and the cause, and what became of the two files.
QString messaggioChiusuraFallita(const ChiusuraStazione& c, const QString& versionePuntata);
// What the manager does after a score update interrupted by the end of the program.
QString daFareAggiornamentoInterrotto();

// The category whose bonus is to be computed again after the save of the ranking named
// `nomeFile` of `mese_contest` (the microwave bands share "5HB"); empty for a ranking that
// sets none.
QString bonusDaEseguireDopo(const QString& nomeFile, const QString& mese_contest);

// The spare copy of the ranking beside it ("<ranking>_scorta"): the items cut to 122
// characters and an empty last line. Returns 0 or the error number.
QString percorsoCopiaScorta(const QString& classifica);
int scriviCopiaScorta(const QString& classifica, const QStringList& voci);

}  // namespace velk
