#pragma once
// The smaller files of a category that the insertion of a log writes besides its ranking
// line and its QSO libraries: the club section of each home entrant (two files, read by the
// section ranking and at start-up), the log's QSOs by mode and the longest QSO of each log.
// Fixed columns, blanks for padding.

#include <QString>
#include <QStringList>

namespace velk {

// The section values of a log as the insertion writes them: the code of an empty box is
// "------".
QString codiceSezione(const QString& cod_sez);

// Section code (6), a blank, section name (25), call (12), locator (6), a blank, category
// (3), a blank, band label (4), a blank, club (20): 80 characters.
QString rigaSezioni001(const QString& codice_sezione, const QString& nome_sezione, const QString& call_stazione,
                       const QString& locatore_stazione, const QString& categoria, const QString& banda_log,
                       const QString& club);
// Where the section ranking reads that line: the call and the category.
namespace sez001 {
constexpr int inizioCall = 33;
constexpr int larghezzaCall = 12;
constexpr int inizioCategoria = 52;
constexpr int larghezzaCategoria = 3;
}  // namespace sez001
// Call (12), locator (6), a blank, category (3), a blank, band label (4), a blank, club (20),
// section code (6), a blank, and the section name as it is: the line ends with it.
QString rigaSezioniPartecipanti(const QString& call_stazione, const QString& locatore_stazione,
                                const QString& categoria, const QString& banda_log, const QString& club,
                                const QString& codice_sezione, const QString& nome_sezione);
// Whether a category's section list is kept sorted (23H, whose list the main window keeps
// sorted): a new line then goes among the others, and the file is rewritten.
bool elencoSezioniOrdinato(const QString& categoria);
// The section list of a category with a new line: kept sorted (by the whole line, ignoring
// case) where elencoSezioniOrdinato says so; the new line last for the others.
QStringList elencoSezioniConRiga(QStringList elenco, const QString& riga, const QString& categoria);

// Call (12), locator (6), a blank, category (3), a blank, band label (4), a blank, then the
// counts of the QSOs in SSB, CW and without mode: "SSB=" and "CW =" with their count in 8
// characters, "No modo=" with its count in 12, a blank between them: 58 characters.
QString rigaModo(const QString& call_stazione, const QString& locatore_stazione, const QString& categoria,
                 const QString& banda_log, int qso_ssb, int qso_cw, int qso_senza_modo);

// Category (3), " - ", call (12), locator (6), " - ", the locator of the longest QSO (6), two
// blanks, its call (12), "-  ", its distance in km (5): 55 characters.
QString rigaStatisticaDx(const QString& categoria, const QString& call_stazione, const QString& locatore_stazione,
                         const QString& locatore_odx, const QString& call_odx, const QString& km_odx);
// Where the map windows' DX list reads that line (1-based columns): the category, the call,
// the call of the longest QSO and its distance.
namespace statdx {
constexpr int inizioCategoria = 1;
constexpr int larghezzaCategoria = 3;
constexpr int inizioCall = 7;
constexpr int larghezzaCall = 12;
constexpr int inizioCallDx = 36;
constexpr int larghezzaCallDx = 12;
constexpr int inizioDistanza = 51;
constexpr int larghezzaDistanza = 5;
}  // namespace statdx

// The activity time of a log: category (3), two blanks, call (12), the number of its QSOs
// in 6, "Qso  ", the hours in 3, " ore  ", the minutes in 3, " minuti": 47 characters. Each
// number stands after one blank.
QString rigaTempi(const QString& categoria, const QString& call, int numero_qso, int ore, int minuti);

}  // namespace velk
