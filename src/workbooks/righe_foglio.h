#pragma once
// What the ranking sheets take from the month's text files: a station line cut into the
// cells of a sheet row, the tests that tell a complete ranking, the power-class
// sub-rankings, the station lines of the overall text, the contest date of a sheet's
// footer, and the names of the files the band-ranking workbook reads and writes.

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <vector>

namespace velk {

// The 17 texts of columns B to R of a ranking sheet, cut from a station line of a monthly
// ranking (or of a sub-ranking) exactly as they stand, blanks included: call, locator,
// canton, antenna, declared points, best-DX call, best-DX distance, power, power class,
// QSOs, recalculated points, errors, error points, valid points, bonuses, bonus points and
// the month total. A span beyond the end of the line gives what exists of it.
QStringList campiRigaClassifica(const QString& riga);
// The cells of the sheet rows of the station lines of `righe` from index `primo` on: the
// running number (1 for the first) and the line's 17 texts.
std::vector<QVariantList> celleStazioniClassifica(const QStringList& righe, qsizetype primo);

// The eleven texts of columns A to K of the overall sheet, cut from a station line of the
// month's overall microwave text: rank, call, the eight band scores, the total.
QStringList campiRigaOverall(const QString& riga);
// The cells of the overall sheet's rows, one row per station line.
std::vector<QVariantList> celleRigheOverall(const QStringList& stazioni);

// The completeness tests of a station line. A foreign category's line fails while its
// cross-check columns are still blank; a home category's line fails until the bonus step
// has completed it.
bool rigaEsteraNonControllata(const QString& riga);
bool rigaNazionaleIncompleta(const QString& riga);

// The station lines of one power class ('H' or 'L' at column 122), in ranking order.
// The header never belongs to a class.
QStringList righeClassePotenza(const QStringList& righe, QChar classe);

// The station lines of the overall text: what stands between its six header lines and
// its two closing lines.
QStringList righeStazioniOverall(const QStringList& righe);

// The contest date of a category as the footers show it: "20YY.MM.DD" from the last line
// of the category's date file, or the contest year followed by ".??.??" when the file is
// missing or holds no line. `errore` is the file error of any other failure (0 else), and
// `testo` is then empty.
struct DataContest {
    QString testo;
    int errore = 0;
};
DataContest leggiDataContest(const QString& cartellaTrofeo, const QString& categoria, const QString& annoContest);
// What the builds show when the date file fails for another reason: the footer keeps the
// date read before.
QString messaggioDataContest(int errore, const QString& categoria);

// Files of the band-ranking workbook. `mese` is the month label as the program keeps it
// (upper case); the names hold it in lower case.
// The month's overall microwave text in the 5HB folder.
QString fileOverallMese(const QString& cartellaTrofeo, const QString& mese);
// The work copy of its station lines, directly in the contest folder.
QString fileOvernew(const QString& cartellaTrofeo);
// A power-class sub-ranking: `parola` is "HI-Power" or "LO-Power".
QString fileSottoclassifica(const QString& cartellaTrofeo, const QString& categoria, const QString& parola,
                            const QString& mese);

// A power-class sub-ranking that could not be rewritten (read-only, held by another program):
// its sheet is built all the same from the monthly ranking, the file of an earlier run stays
// as it was, and the build names every such file once, at its end.
struct SottoclassificaNonScritta {
    QString file;
    int errore = 0;
};
QString messaggioSottoclassificheNonScritte(const std::vector<SottoclassificaNonScritta>& file);

}  // namespace velk
