#pragma once
// The bonus of one station of a checked band ranking: its squares worked with home and with
// foreign stations, the squares its error list takes away, the bonus squares, the bonus
// cantons and the square-and-canton pairs of the month, its month total and its completed
// ranking line.

#include <QSet>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace velk {

// The bonuses of the contest.
inline const std::array<QString, 8> kQuadratiBonus = {
    QStringLiteral("JN26"), QStringLiteral("JN35"), QStringLiteral("JN36"), QStringLiteral("JN37"),
    QStringLiteral("JN45"), QStringLiteral("JN46"), QStringLiteral("JN47"), QStringLiteral("JN56")};
// In the order in which a QSO's exchange is tested.
inline const std::array<QString, 4> kCantoniBonus = {QStringLiteral("VS"), QStringLiteral("TI"), QStringLiteral("UR"),
                                                     QStringLiteral("GR")};
struct CoppiaBonus {
    QString quadrato;
    QString cantone;
};
inline const std::array<CoppiaBonus, 2> kCoppieBonus = {CoppiaBonus{QStringLiteral("JN56"), QStringLiteral("GR")},
                                                        CoppiaBonus{QStringLiteral("JN35"), QStringLiteral("VS")}};
constexpr int kPuntiQuadratoBonus = 250;
constexpr int kPuntiCantoneBonus = 250;
constexpr int kPuntiCoppiaBonus = 1000;

// One QSO of the station: worked call (at most 12 characters), received locator (at most 8)
// and received exchange ("--" when the log left it empty), trailing blanks removed.
struct QsoBonus {
    QString call;
    QString locatore;
    QString scambio;
};
// The QSO of a line of the category's QSO sum; none when the record cannot be split.
std::optional<QsoBonus> qsoDaSommaQso(const QString& riga);

// The calls whose QSOs a station's error list drops: those of its lines that carry a
// corrected value.
QSet<QString> callConCorrezione(const QStringList& righeErrori);

// The options of the bonus window.
struct OpzioniBonus {
    bool errori = true;  // drop the QSOs of the error list
    bool quadrati = true;
    bool cantoni = true;
    bool coppie = true;
};

// The square of a QSO: the first four characters of its locator.
QString quadratoQso(const QsoBonus& q);

struct EsitoBonus {
    long long punti_validi = 0;  // the final score after the cross-check
    int numero_squares_validi = 0;
    QString lista_squares_validi;  // each square followed by "-"
    int numero_squares_errore = 0;
    QString errore_sqr;  // each square after a blank
    int numero_squares_esteri = 0;
    QString lista_squares_esteri;
    int numero_bonus_squares = 0;
    QString lista_bonus_squares;
    int numero_bonus_cantoni = 0;
    QString lista_bonus_cantoni;
    int numero_bonus_1000 = 0;
    QString lista_bonus_1000;
    int numero_bonus = 0;
    long long punti_bonus = 0;
    long long totale_mese = 0;
    // The control lines of the QSOs: all of them, those the error list dropped (and the
    // candidates for a bonus canton), all of them again (and the candidates for a bonus square).
    QStringList list1, list2, list3;
    // Per QSO: its square and how many of the station's QSOs share it (0 when none other).
    QStringList squares_temp;
    // The station line completed: columns 1-122 as checked, then the bonus columns.
    QString riga;
};

// The bonus of the station whose checked ranking line is `riga`, from its QSOs in file order.
// `callErrati` are the calls that its error list drops (read only with `opzioni.errori`).
EsitoBonus calcolaBonus(const QString& riga, const std::vector<QsoBonus>& qso, const QSet<QString>& callErrati,
                        const OpzioniBonus& opzioni);

}  // namespace velk
