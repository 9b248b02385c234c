#pragma once
// The files that the band statistics of the month write and other parts read: the band
// statistics file of each band (read by the statistics sheets of the band-ranking
// workbook) and the band work files of distinct calls, locators, squares, fields and
// foreign calls (read by the map windows). Their names, their line layouts and the
// columns their readers take live here and nowhere else.

#include <QString>
#include <QStringList>
#include <vector>

namespace velk {

// ---- the bands ------------------------------------------------------------------------------

// A single band of the statistics, in the order the statistics run takes them.
struct BandaStatistica {
    QString codice;               // category code: "2HB", ..., "1HB"
    QString etichetta;            // 8-character label that names the statistics file: "XA  144 "
    QString primaRiga;            // first line of the statistics file, before the month
    QString secondaRiga;          // " " (144 and 50 MHz) or "  "
    QString testoBanda;           // band text of the country lines: "144", ..., "50 "
    QString nomeNodoppi;          // distinct calls with their flag: "144nodoppi.txt"
    QString prefissoNodoppiMese;  // distinct calls of the month: "2HB nodoppi " + month + ".mnt"
    QString nomeLocNodoppi;       // distinct locators: "144loc_nodoppi.txt"
    QString nomeSqr;              // distinct squares: "144sqr_144.txt"
    QString nomeFld;              // distinct fields: "144fld_144.txt"
    int colonnaGriglia;           // the band's column of the statistics window's two grids
    bool rigaCallInAria;          // the file gets the "Call in aria" line
    bool righeSquaresField;       // the file gets one line per square and per field
};

// 144, 432, 1296, 2320, 5760 MHz, 10 and 24 GHz, 50 MHz: the run's order of the single
// bands (the combined microwave block stands between 24 GHz and 50 MHz).
const std::vector<BandaStatistica>& bandeStatistica();
// nullptr when `codice` has no band of its own in the statistics.
const BandaStatistica* trovaBandaStatistica(const QString& codice);

// The combined block of the bands from 2.3 GHz up, in the 5HB folder.
inline const QString kCodiceMicroonde = QStringLiteral("5HB");
inline const QString kEtichettaMicroonde = QStringLiteral("XG  5HB-");
inline const QString kPrimaRigaMicroonde = QStringLiteral("Cat. 5HB - 2,3 G e UP  ");
// The four bands it adds up.
const QStringList& bandeMicroonde();

// ---- names --------------------------------------------------------------------------------------

// The band statistics file: <trofeo>/<code>/<label>statistica.txt; for "5HB" the combined
// file <trofeo>/5HB/XG  5HB-statistica.txt. Empty for a code without statistics. The 1296 MHz
// label is written "XC  1k3 " here; "XC  1K3 " names the same file, since names are found
// without regard to letter case.
QString fileStatisticaBanda(const QString& cartellaTrofeo, const QString& codice);
// The 144 MHz file of the contest folder, which gains two lines at each run:
// <trofeo>/XA  144 statistica.txt.
QString fileStatisticaTrofeo(const QString& cartellaTrofeo);

// Band work files, directly in the contest folder, made anew at each run. `codice` is a
// band of bandeStatistica() or, for the locators, squares and fields, also "5HB".
QString fileNodoppi(const QString& cartellaTrofeo, const QString& codice);
QString fileNodoppiMese(const QString& cartellaTrofeo, const QString& codice, const QString& mese);
QString fileLocNodoppi(const QString& cartellaTrofeo, const QString& codice);
QString fileSqr(const QString& cartellaTrofeo, const QString& codice);
QString fileFld(const QString& cartellaTrofeo, const QString& codice);
// The foreign calls of a band: <trofeo>/<code> solo i call esteri.est.
QString fileCallEsteri(const QString& cartellaTrofeo, const QString& codice);

// ---- lines of the band statistics file -------------------------------------------------------

// A label followed at once by its value. A number is a number item: one place for its sign
// (a blank when not negative), its digits, one trailing blank; so after a 14-character label
// its digits begin at column 16, after a 17-character label at column 19.
namespace stat {
inline const QString kLogTotali = QStringLiteral("Log totali    ");
inline const QString kQsoTotali = QStringLiteral("Qso totali    ");
inline const QString kQsoDiEsteri = QStringLiteral("qso di esteri ");
inline const QString kQrbDx = QStringLiteral("QRB DX        ");
inline const QString kQsoDx = QStringLiteral("QSO DX         ");
inline const QString kQrbTotale = QStringLiteral("QRB Totale    ");
inline const QString kCallInAria = QStringLiteral("Call in aria  ");
inline const QString kCallEsteri = QStringLiteral("Call esteri   ");
inline const QString kCallHb = QStringLiteral("Call HB       ");
inline const QString kCountry = QStringLiteral("Country  ");
inline const QString kPaesiEsteri = QStringLiteral("Paesi esteri  ");
inline const QString kPaesiTotali = QStringLiteral("Paesi totali  ");
inline const QString kSquares = QStringLiteral("Squares        ");
inline const QString kField = QStringLiteral("Field          ");
inline const QString kRigaVuota = QStringLiteral("  ");
inline const QString kLocatori = QStringLiteral("Locatori      ");
inline const QString kSqrTot = QStringLiteral("SQR. tot      ");
inline const QString kFieldTot = QStringLiteral("Field         ");
inline const QString kTrattini = QStringLiteral("---------------------------");
// The combined microwave file's QSO lines and total distance (a text already formatted).
inline const QString kQsoTotaliMicroonde = QStringLiteral("QSO totali    ");
inline const QString kQrbTotaleMicroonde = QStringLiteral("QRB totale     ");

// Where readers take the values: the digits of a number after a 14-character label, after a
// 17-character one (the area and square lines), and the pieces of the "QSO DX" line.
constexpr int inizioValore = 16;
constexpr int inizioValoreArea = 19;
constexpr int inizioLocatoreDx = 16;       // 6: the locator of the station that made the DX
constexpr int inizioRigaLibreriaDx = 24;   // the DX's QSO-library line as it stands
constexpr int inizioProprietarioDx = 24;   // 12
constexpr int inizioCollegatoDx = 36;      // 12
constexpr int inizioLocatoreCollegatoDx = 48;  // 6
constexpr int inizioDistanzaDx = 54;       // 5
// The square of a "Log da sqr" or "Attivi da" line ("JN05").
constexpr int inizioSquareArea = 12;
}  // namespace stat

// The labels of the per-area and per-square lines, without their count: "call on air HB1 =",
// "Part.Attivi HB1 =", "Log da sqr JN05 =", "Attivi da  JN05 =" (17 characters each).
QString etichettaCallOnAirArea(int area);
QString etichettaPartecipantiArea(int area);
QString etichettaLogDaSquare(int square);
QString etichettaAttiviDaSquare(int square);
// What the readers of the per-square lines look for, anywhere in a line.
namespace stat {
inline const QString kChiaveLogDaSquare = QStringLiteral("Log da sqr");
inline const QString kChiaveAttiviDa = QStringLiteral("Attivi da");
}  // namespace stat

// One blank (the place of the sign, "-" when negative), the digits, one blank: " 12 ", "-1 ".
QString voceNumero(long long n);
// A label and a number item.
QString rigaStatistica(const QString& etichetta, long long n);
// "QSO DX         ", the owner's locator, two blanks, the QSO-library line of the DX.
QString rigaQsoDx(const QString& locatoreProprietario, const QString& rigaLibreria);
// "Country  ", the band text, three blanks, the country's label ("F " keeps its blank).
QString rigaCountry(const QString& testoBanda, const QString& paese);
// "call on air HB<d> =" and "Part.Attivi HB<d> =" with their count, area d from 1 to 9.
QString rigaCallOnAirArea(int area, long long n);
QString rigaPartecipantiArea(int area, long long n);
// "Log da sqr JN<nn> =" and "Attivi da  JN<nn> =" with their count, square nn from 1 to 99.
QString rigaLogDaSquare(int square, long long n);
QString rigaAttiviDaSquare(int square, long long n);

// Readers find a figure by a key anywhere in a line, letter case counting; a later line
// overrides an earlier one. The text of the last matching line from column `inizio`
// (1-based), `lunghezza` characters (all the rest when negative); empty when no line holds
// the key. "Field" finds the total, which follows every field line.
QString valoreStatistica(const QStringList& righe, const QString& chiave, int inizio, int lunghezza = -1);

// ---- lines of the band work files -------------------------------------------------------------

// The distinct calls with their flag: the call text in 12 columns, two blanks, the flag 1 as
// a number item (the digit at column 16): 17 characters.
QString rigaNodoppi(const QString& call);
// The call of such a line (and of the month file, whose line is the call text alone).
QString callNodoppi(const QString& riga);
// A foreign call of a band: the worked call (12) and locator (6) of a QSO-library line,
// columns 13-30 as they stand.
QString voceCallEstero(const QString& rigaLibreria);
QString callVoceEstero(const QString& voce);      // columns 1-12
QString locatoreVoceEstero(const QString& voce);  // columns 13-18
// The locator, square and field files hold one value per line from column 1, nothing else.

}  // namespace velk
