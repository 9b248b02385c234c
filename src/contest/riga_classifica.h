#pragma once
// The monthly band ranking file: its header, the station line with its columns, and the
// error-percentage block that every step rewriting a station's check columns builds the
// same way. The one writer and the one reader of the line; later steps read the ranking
// through `leggiRigaClassifica`.

#include <QString>
#include <QStringList>
#include <optional>

namespace velk {

// Line 1 of the file, 149 characters.
QString intestazioneCla();
// The header test of a ranking file: " Pwr  Qso Declared" first found at column 47 of line 1.
bool intestazioneClaValida(const QString& riga1);

// Columns of the station line (1-based start, width).
struct ColonnaCla {
    int inizio;
    int larghezza;
};
namespace cla {
constexpr ColonnaCla call{1, 12};
constexpr ColonnaCla locatore{14, 6};
constexpr ColonnaCla cantone{22, 5};
constexpr ColonnaCla antenna{27, 20};
constexpr ColonnaCla potenza{47, 5};
constexpr ColonnaCla qso_dichiarati{53, 5};
constexpr ColonnaCla punteggio_dichiarato{58, 8};
constexpr ColonnaCla call_odx{66, 10};
constexpr ColonnaCla km_odx{77, 5};
constexpr ColonnaCla ricalcolato{82, 10};
constexpr ColonnaCla errori{92, 5};
constexpr ColonnaCla punti_tolti{97, 8};
constexpr ColonnaCla punti_validi{105, 10};
constexpr ColonnaCla percentuale{115, 7};
constexpr ColonnaCla classe_potenza{122, 1};
// The check state: ten blanks here mark a station not yet checked.
constexpr ColonnaCla stato_verifica{92, 10};
// The sort key of the save: the final score without its sign place and its last digit places.
constexpr ColonnaCla chiave_ordinamento{106, 8};
// Eight blanks here mark a station the save counts as not checked yet.
constexpr ColonnaCla non_controllata{90, 8};
// What the bonus step appends from column 123 on: the month total (valid points plus bonus
// points, right-aligned), the number of bonuses and the bonus points.
constexpr int inizioBonus = 123;
constexpr ColonnaCla totale_mese{123, 10};
constexpr ColonnaCla numero_bonus{133, 3};
constexpr ColonnaCla punti_bonus{137, 6};
constexpr int lunghezzaInserimento = 122;
// What the bonus step reads of a checked line: eight blanks here mean the cross-check has not
// written the station's results yet; the final score's digits, from column 106 (the column
// before holds its sign place).
constexpr ColonnaCla controllo_bonus{92, 8};
constexpr ColonnaCla punteggio_finale{106, 9};
// What the theoretical position of an absent station reads: the points after the deductions
// (the first eight characters of the valid points), and the columns that stay fourteen
// blanks until the cross-check has recorded the station.
constexpr ColonnaCla punti_posizione{105, 8};
constexpr ColonnaCla non_esaminata{89, 14};
}  // namespace cla

// The columns of a station line as texts, each at most its width (a shorter text is padded
// with blanks when the line is written).
struct RigaClassifica {
    QString call;
    QString locatore;
    QString cantone;
    QString antenna;
    QString potenza;
    QString qso_dichiarati;
    QString punteggio_dichiarato;
    QString call_odx;
    QString km_odx;
    QString ricalcolato;
    QString errori;
    QString punti_tolti;
    QString punti_validi;
    QString percentuale;     // the first seven characters of the percentage block
    QString classe_potenza;  // "H", "L" or a blank
    QString bonus;           // columns 123 on, as the bonus step wrote them; empty before
};

// The line: 122 characters, then the bonus columns when there are any.
QString scriviRigaClassifica(const RigaClassifica& r);
// The columns of a line; a line shorter than a column gives that column what it holds.
RigaClassifica leggiRigaClassifica(const QString& riga);

// What makes a station line unfit to be read by position, empty when nothing: a length other
// than the insertion's 122 or the bonus step's 142 characters (a line cut, or edited by hand
// and shifted), or a column that the program computes (recalculated score, errors, points
// taken off, valid points, the bonus columns) holding something other than a whole number.
QString difettoRigaClassifica(const QString& riga);
// The first such station line of a ranking file's lines (line 1 is the header; empty lines
// are skipped): its number in the file, 1-based, and what is wrong with it; none when all
// are fit.
struct RigaClassificaNonValida {
    int riga = 0;
    QString difetto;
};
std::optional<RigaClassificaNonValida> primaRigaClassificaNonValida(const QStringList& righe);
// The message of a ranking refused for such a line: the file, the line's number in it, what
// is wrong, and what to do.
QString messaggioRigaClassificaNonValida(const QString& percorso, int riga, const QString& difetto);

// Columns 123 on (`RigaClassifica::bonus`): the month total, the number of bonuses, a blank
// and the bonus points, each right-aligned in plain digits.
QString colonneBonus(long long totale_mese, int numero_bonus, long long punti_bonus);

// The eight characters of the error percentage P (0 or more) and the power class letter.
QString bloccoPercentuale(float percentuale, const QString& classe);

// The station line of a log just inserted: no error found yet, the recalculated score
// (`somma_qrb_finale_testo`, ten characters) also as the valid points.
RigaClassifica rigaInserimento(const QString& call_stazione, const QString& locatore, const QString& cantone,
                               const QString& antenna, const QString& potenza, const QString& qso_dichiarati,
                               const QString& punteggio_dichiarato, const QString& call_odx, const QString& km_odx,
                               const QString& somma_qrb_finale_testo, const QString& marca_potenza);

}  // namespace velk
