#pragma once
// Extracts of the month's logs for the log views of the cross-check: the records of one
// station taken from a category's QSO sum (or from a band extract of the same layout),
// each shown as its owner, a separator and the record, with the QSO to look at chosen by
// a rule; and the verdict on a unique call looked for in the log of its probable station.
//
// The rules look into the record only, never into the category, locator and owner that
// the QSO sum appends: a call that happens to be part of the owner's own call picks no QSO.

#include <QString>
#include <QStringList>

namespace velk {

// Which record of the station a view puts under the cursor.
enum class SceltaQso {
    Nessuna,
    PrimaCheContiene,       // the first record that contains the text
    UltimaCheContiene,      // the last record that contains the text
    UltimaConCallLavorato,  // the last record whose worked call is the text (blanks removed)
};

struct PassataLog {
    QStringList righe;    // display lines: owner, separator, record
    int scelta = -1;      // 0-based index of the line to select, -1 for none
    bool vuota() const { return righe.isEmpty(); }
};

// The records of `proprietario` among the lines of a QSO-sum file, in file order. With
// `conCategoria` the record keeps its category code at its end.
PassataLog passataLog(const QStringList& righeFile, const QString& proprietario, SceltaQso scelta,
                      const QString& testo = {}, bool conCategoria = false,
                      const QString& separatore = QStringLiteral(" "));

// The display lines of the records of `proprietario` that contain `testo` (all of them
// when `testo` is empty); `posseduti`, when given, grows by the number of records the
// owner has in the file.
QStringList qsoCheContengono(const QStringList& righeFile, const QString& proprietario, const QString& testo,
                             const QString& separatore, int* posseduti = nullptr);

// The other category of the same band, home and foreign paired ("2HB" and "2EC", "23H" and
// "23E"...); empty for the overall microwave categories, which have none.
QString categoriaGemella(const QString& codice);

// The lines that close the search of the examined station's QSO in the log of the
// probable call, for the right list and, when the QSO was found, for the left one.
struct VerdettoCallProbabile {
    QStringList corrispondente;
    QStringList esame;
};
VerdettoCallProbabile verdettoCallProbabile(bool qsoTrovato, bool logPresente, const QString& call_esaminato,
                                            const QString& call_probabile);

// The lines that say the partner's log cannot be shown: its band extract is missing, or it
// holds no record of the partner either.
QStringList logNonVisualizzabile(const QString& corrispondente, bool estrattoMancante);

}  // namespace velk
