#pragma once
// The lines that every inserted log leaves in the QSO files of its category: the QSO
// library (also the register of the stations inserted: its lines begin with the owner's
// call), the total QSO library, the QSO sum, the owner-prefixed record list, and the
// entrants file. No header lines; the calls and locators come as the reading holds them.

#include <QString>
#include <QStringView>
#include <optional>

namespace velk {

// Owner (12), worked call (padded and cut to 12), worked locator as it is (a shorter one
// moves what follows to the left), a blank, the points as the log wrote them (an empty
// entry gives "0    "), a blank, the received exchange. None when the line would be
// shorter than 30 characters.
std::optional<QString> rigaLibreria(const QString& call_stazione, const QString& call_qso,
                                    const QString& locatore_qso, const QString& punti_qso_log,
                                    const QString& scambio_qso);

// Owner (12), worked call (12), worked locator, a blank, the category, a blank, the points
// (or "0    "). None when owner, call and locator together are shorter than 30 characters:
// a QSO without a whole locator has no line here.
std::optional<QString> rigaLibreriaTotale(const QString& call_stazione, const QString& call_qso,
                                          const QString& locatore_qso, const QString& categoria,
                                          const QString& punti_qso_log);

// The QSO record as the log wrote it, then the category (3), the owner's locator (6) and
// call (12), with nothing between them.
QString rigaSommaQso(const QString& record, const QString& categoria, const QString& locatore_stazione,
                     const QString& call_stazione);
// The parts of a QSO-sum line that its readers take: the owner's call (the last 12
// characters, trailing blanks removed), the bare record (without the last 21 characters)
// and the record followed by its category (without the last 18).
QString proprietarioSommaQso(const QString& riga);
QString recordSommaQso(const QString& riga);
QString recordConCategoriaSommaQso(const QString& riga);
// A call as the category files write it: log files are named with "_" where the call
// holds "/", and calls taken from their names come back with every "_" turned into "/".
QString callConBarra(QString call);
// Whether a record of the contest day goes into the QSO sum: not one holding "ERROR",
// "error" or "DELETED" (as written: "Deleted" goes in).
bool recordInSommaQso(const QString& record);

// The owner's call (12), ";" and the QSO record as the log wrote it.
QString rigaSommaSlx(const QString& call_stazione, const QString& record);

// A library line as the cross-check reads it: the owner without its trailing blanks
// (columns 1-12), the worked call (13-24) and locator (25-30) as they stand, blanks
// included, and the points and exchange from column 32 on.
struct CampiLibreria {
    QString proprietario;
    QString call;
    QString locatore;
    QString coda;
};
CampiLibreria leggiRigaLibreria(const QString& riga);
// The same columns as views of the line, for readers that keep the line and look many up: the
// line without its owner (column 13 on), the owner, the worked call, locator and the rest.
inline QStringView qsoLibreria(QStringView riga) { return riga.mid(12); }
inline QStringView callLibreria(QStringView riga) { return riga.mid(12, 12); }
inline QStringView locatoreLibreria(QStringView riga) { return riga.mid(24, 6); }
inline QStringView codaLibreria(QStringView riga) { return riga.mid(31); }
inline QStringView proprietarioLibreria(QStringView riga)
{
    QStringView p = riga.left(12);
    while (p.endsWith(QLatin1Char(' '))) p.chop(1);
    return p;
}

// The columns of a total-library line that only it has: the category (32-34) and the points,
// the value of the five characters from column 36 (blanks skipped, 0 when no number).
inline QStringView categoriaLibreriaTotale(QStringView riga) { return riga.mid(31, 3); }
double puntiLibreriaTotale(QStringView riga);

// A line of the trans-alpine QSO list: the entrant's locator as his entrants line holds it
// (empty when he has none), a blank and the total-library line of the QSO as read.
QString rigaTransalpino(const QString& locatore_stazione, const QString& riga_libreria_totale);

// An entrants line as the checks and the maps read it: call (columns 1-12), locator (13-18),
// category (20-22) and the band label of the log (24-27), as they stand.
struct CampiPartecipante {
    QString call;
    QString locatore;
    QString categoria;
    QString banda;
};
CampiPartecipante leggiRigaPartecipanti(const QString& riga);

// Call (12), locator (6), a blank, category (3), a blank, band label (4): 27 characters.
QString rigaPartecipanti(const QString& call_stazione, const QString& locatore_stazione, const QString& categoria,
                         const QString& banda_log);

}  // namespace velk
