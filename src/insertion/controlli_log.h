#pragma once
// Whole-log checks of the reader: the declared valid QSOs against the records announced,
// the recalculation marker, a call already inserted in its category, and the records
// against the declared counts. Also the review folders and the rejection of a log.

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include "platform/files.h"

namespace velk {

// ---- review folders ---------------------------------------------------------------------------
QString cartellaRicontrollare(const QString& cartella_trofeo);  // "Log da ricontrollare"
QString cartellaLogErrati(const QString& cartella_trofeo);      // "Log errati"
QString cartellaLogDoppi(const QString& cartella_trofeo);       // "File_log_doppi"

// The category of a header as it stands in the name of a refused log: a separator of folders
// ("/", and "\" that the reading takes for one in a log's path) becomes "_", so that a
// category such as "../" leaves the copy in its review folder and still shows in its name.
QString categoriaNelNome(const QString& categoria);

// Moves a rejected log into `cartella` as `nomeDestinazione`, or under a free variant of that
// name when the folder holds it already in any letter case (the copy of an earlier refusal
// stays). On a failure the log stays where it was, and only there.
Spostamento rifiutaLog(const QString& percorso_log, const QString& cartella, const QString& nomeDestinazione);
// The message of a refused log that could not be moved: which log, which folder, what failed.
QString messaggioLogNonSpostato(const QString& percorso_log, const QString& cartella, const Spostamento& s);

// ---- declared valid QSOs against the "[QSORecords" count -----------------------------------------
QString messaggioQsoValidiMaggiori(bool qsorecords_trovata, double differenza_qso);

// ---- QSO with a home station -------------------------------------------------------------------
QString messaggioNessunQsoNazionale();

// ---- recalculation marker -----------------------------------------------------------------------
// Whether the last line holds "recalculated for velk" from its 7th character.
bool marcatoreRicalcoloPresente(const QStringList& righe);
QString messaggioNoRicalcolo();

// ---- call already inserted ------------------------------------------------------------------------
// The calls (columns 1 to 12) of a category's QSO library. The insertion only appends to
// it, so a library already read is read on from where it was left while the same file
// keeps growing with its indexed part unchanged; any other change (a new file, a shorter
// one, other bytes at the end of the part read) makes it read again whole.
class IndiceLibreria {
public:
    // Whether a line of the library at `percorso` begins with `call12` (exact, 12
    // characters). A missing library holds no call. Returns 0 or a read error number.
    int contiene(const QString& percorso, const QString& call12, bool& trovato);

private:
    struct Stato {
        quint64 identita = 0;
        qint64 letti = 0;  // bytes indexed so far (up to the last complete line)
        QByteArray coda;   // the last bytes indexed, to tell an append from a rewrite
        QSet<QString> call;
    };
    QHash<QString, Stato> stati_;
};
QString messaggioLogGiaInserito();

// ---- the name of the stored copy ----------------------------------------------------------------
// The entry of the category folder that already holds, in any letter case, the name under
// which the log at `percorso_log` would be kept there (`conservato`, fileLogInserito): another
// station's log (two received names that differ only after their 35th character, or only in
// letter case, reach the same stored name) or anything else put there. Empty when the name is
// free, or when the entry is this very log (read from its category folder).
QString occupanteDelNome(const QString& percorso_log, const QString& conservato);
// The reason in the name of a log refused for it, and the message.
inline const QString kMotivoNomeOccupato = QStringLiteral(" - nome già usato.edi");
QString messaggioNomeOccupato(const QString& ricevuto, const QString& categoria, const QString& occupante,
                              const QString& nomeRevisione);
// The same for a name whose category is the log's in other letters ("2hb_" for 2HB): the
// insertion compares them exactly.
inline const QString kMotivoCategoriaNelNome = QStringLiteral(" - categoria nel nome.edi");
QString messaggioCategoriaNelNome(const QString& ricevuto, const QString& categoriaNome, const QString& categoria,
                                  const QString& nomeRevisione);

// ---- records against the declared counts ----------------------------------------------------------
struct ConteggioQso {
    int righe = 0;               // R: records of the work copy
    double dichiarati = 0;       // Q: declared valid QSOs
    int errori = 0;              // E: records marked "ERROR"
    double doppi = 0;            // P: duplicate records found
    bool quadra() const { return righe == dichiarati + errori + doppi; }
};
// The message when the counts do not add up. `testo_qso_dichiarati` is the count of the
// "[QSORecords" line, `qsovalidi` the declared valid QSOs as shown, `riga28` the buffer
// line 28, `doppi_testo` the duplicates as shown.
QString messaggioCorreggiQso(const ConteggioQso& c, int qso_doppi_rilevati, const QString& colonna_qso_dichiarati,
                             const QString& testo_qso_dichiarati, const QString& qsovalidi,
                             const QString& doppi_testo, const QString& call_stazione, const QString& riga28);

// ---- general failure ---------------------------------------------------------------------------------
QString messaggioFallimentoGenerale();
QString messaggioInboxVuota();
QString messaggioMeseNonAssegnato();
QString messaggioFileNonTrovato();

}  // namespace velk
