#pragma once
// The header values of a log that the reader checks and keeps for the insertion: own
// locator, canton and club section, power, declared QSOs and scores, the station data of
// the three-field lines, the best-DX line, the remarks, the power class and the band.

#include <QString>
#include <QStringList>
#include <optional>

namespace velk {

// ---- own locator ------------------------------------------------------------------------------
enum class EsitoLocatore {
    Valido,  // the first six characters form a locator
    Errato,  // a character of the first six is not allowed at its position
    Corto,   // the characters there pass but the value ends before the sixth
};
// `locatore` in upper case; only its first six characters are examined.
EsitoLocatore esaminaLocatoreProprio(const QString& locatore);
QString messaggioLocatoreMancante();
QString messaggioLocatoreErrato();
QString messaggioLocatoreNonSvizzero(const QString& locatore_proprio);
QString titoloLocatoreNonSvizzero();

// ---- canton ------------------------------------------------------------------------------------
// The canton sent: the first two characters of the exchange followed by three blanks, or
// "--   " when the exchange is empty or one to three blanks.
QString cantoneTrasmessoDa(const QString& codscambiato);
inline const QString kCantoneMancante = QStringLiteral("--   ");
QString messaggioCantoneMancante();
QString messaggioCantoneNonValido();

// ---- club and section ---------------------------------------------------------------------------
// Header line 11 in upper case, without its "PCLUB=" key.
QString clubDichiaratoDa(const QString& riga11);
struct ClubLog {
    QString sez_a_log;  // the club as written, upper case, six characters
    QString club;       // the club call, six characters; "------" when it is no HB call
};
ClubLog clubDa(const QString& valore11);
// Whether the station's section is looked up: a call beginning "HB" but not "HB0".
bool sezioneDaCercare(const QString& call_stazione);

// ---- power and declared values -------------------------------------------------------------------
// Declared power in W: commas read as points, the leading number, 1000 at most.
double potenzaDa(const QString& valore24);
// The power as the ranking line holds it: its number with the sign place (a blank for 0 W or
// more), padded and cut to five characters (" 100 ", " 1000").
QString colonnaPotenzaDa(double potenza);

struct QsoDichiarati {
    QString valore;    // the value with ";1" appended when it held no ";"
    QString primo;     // the declared valid QSOs (text before the first ";")
    QString resto;     // the text after the first ";"
    QString colonna;   // `primo` padded and cut to 5, leading blanks removed
    bool zero = false; // the declared count reads as zero
};
QsoDichiarati qsoDichiaratiDa(const QString& valore28);

// Antenna height above ground and above sea level (line 27).
struct AltezzeAntenna {
    QString daTerra;
    std::optional<QString> slm;  // set only when the text after ";" is all digits
};
AltezzeAntenna altezzeDa(const QString& valore27);

// A line of three ";"-separated fields (lines 30, 32, 34): the fields as shown, and what
// follows the first ";" (the value the line keeps in the buffer, with the ";" that a value
// of fewer fields gets appended).
struct TreCampi {
    QString primo;
    QString secondo;
    QString terzo;   // everything after the second ";"
    QString resto;
};
TreCampi treCampiDa(const QString& valore);

// The best-DX line (37): call ; locator ; distance.
struct RigaDx {
    bool valida = false;  // exactly two ";"
    QString calldx;       // first 10 characters of the call
    QString locdx;        // locator, padded and cut to 6
    QString qrbdx;        // distance, trimmed, padded and cut to 5
};
RigaDx rigaDxDa(const QString& valore37);

QString messaggioZeroQso();
QString messaggioMancaPunteggio();
QString messaggioNoTotalePunti();
QString messaggioRigaDxErrata();
// " errore inaspettato . probabili dati alterati riga N nell'intestazione. Log manipolato"
QString messaggioRigaAlterata(int riga);

// ---- remarks, power class, band --------------------------------------------------------------------
// The remarks of lines 38 to 41 (line n at index n-1), in lower case.
QString testoRemarks(const QStringList& righe);
// "H" above 50 W, else "L".
QString classePotenza(double potenza);
// The band number of the `frequenza` text, folded (435 and 430 to 432, 145 to 144);
// 0 when the text does not begin with a number.
double numeroBanda(const QString& frequenza);
// Whether band number `banda` belongs to category `categoria` (compared exactly).
bool bandaAdatta(const QString& categoria, double banda);
// Ranking name (before the month) and band label of a category; none for codes without one.
struct ClassificaCategoria {
    QString nome;   // " Classifica Mensile 144 "
    QString banda;  // "144M"
};
std::optional<ClassificaCategoria> classificaDi(const QString& categoria);

}  // namespace velk
