/*
 * Builds and reads the fixed-column lines of the QSO libraries, the total library, the QSO sums,
 * the slx sum and the participants list. A QSO sum line is a record with the category, locator and
 * owner call appended in 3, 6 and 12 characters. The readers below strip that suffix by counting
 * from the end. Library lines are refused when their fixed part is too short.
 */
#include "contest/righe_librerie.h"

#include <algorithm>

#include "contest/vb.h"

namespace velk {

namespace {

// A points entry that the log left empty still fills the column.
QString punti(const QString& punti_qso_log)
{
    // Five characters, the width with which `puntiLibreriaTotale` reads the points.
    return punti_qso_log.isEmpty() ? QStringLiteral("0    ") : punti_qso_log;
}

// Two calls of 12 characters and a six-character locator.
constexpr int kLunghezzaMinima = 30;

}  // namespace

std::optional<QString> rigaLibreria(const QString& call_stazione, const QString& call_qso,
                                    const QString& locatore_qso, const QString& punti_qso_log,
                                    const QString& scambio_qso)
{
    const QString l = colonna(call_stazione, 12) + colonna(call_qso, 12) + locatore_qso + QLatin1Char(' ') +
                      punti(punti_qso_log) + QLatin1Char(' ') + scambio_qso;
    // The test is on the whole line, so a short locator passes when the points and the exchange
    // make up the length.
    if (l.size() < kLunghezzaMinima) return std::nullopt;
    return l;
}

std::optional<QString> rigaLibreriaTotale(const QString& call_stazione, const QString& call_qso,
                                          const QString& locatore_qso, const QString& categoria,
                                          const QString& punti_qso_log)
{
    const QString k = colonna(call_stazione, 12) + colonna(call_qso, 12) + locatore_qso;
    // The test is on the calls and locator alone: with the calls padded to 12, a locator under six
    // characters refuses the line.
    if (k.size() < kLunghezzaMinima) return std::nullopt;
    return k + QLatin1Char(' ') + categoria + QLatin1Char(' ') + punti(punti_qso_log);
}

CampiLibreria leggiRigaLibreria(const QString& riga)
{
    return {proprietarioLibreria(riga).toString(), callLibreria(riga).toString(), locatoreLibreria(riga).toString(),
            codaLibreria(riga).toString()};
}

double puntiLibreriaTotale(QStringView riga)
{
    // QStringView::mid counts from 0, so index 35 is column 36. It follows the 30-character key, a
    // blank, the category (columns 32-34) and a blank.
    return Val(riga.mid(35, 5).toString());
}

QString rigaTransalpino(const QString& locatore_stazione, const QString& riga_libreria_totale)
{
    // Every column of the total line moves right by the locator's length plus one.
    return locatore_stazione + QLatin1Char(' ') + riga_libreria_totale;
}

CampiPartecipante leggiRigaPartecipanti(const QString& riga)
{
    // These are the 1-based columns of `rigaPartecipanti`: call 1-12, locator 13-18, category
    // 20-22, band 24-27.
    return {Left(riga, 12), Mid(riga, 13, 6), Mid(riga, 20, 3), Mid(riga, 24, 4)};
}

QString rigaSommaQso(const QString& record, const QString& categoria, const QString& locatore_stazione,
                     const QString& call_stazione)
{
    return record + colonna(categoria, 3) + colonna(locatore_stazione, 6) + colonna(call_stazione, 12);
}

QString proprietarioSommaQso(const QString& riga)
{
    return RTrim(Right(riga, 12));
}

QString recordSommaQso(const QString& riga)
{
    // Drops the 21 appended characters (3 + 6 + 12). The next function keeps the category by
    // dropping only 18.
    return Left(riga, riga.size() - 21);
}

QString recordConCategoriaSommaQso(const QString& riga)
{
    return Left(riga, riga.size() - 18);
}

QString callConBarra(QString call)
{
    // Undoes the "_" that file names use for "/"; a call holding a real "_" is changed too.
    return call.replace(QLatin1Char('_'), QLatin1Char('/'));
}

bool recordInSommaQso(const QString& record)
{
    // The test is case-sensitive: "ERROR" and "error" are excluded but "Error" is kept, and
    // "DELETED" matches only in capitals.
    return !record.contains(QLatin1String("ERROR")) && !record.contains(QLatin1String("error")) &&
           !record.contains(QLatin1String("DELETED"));
}

QString rigaSommaSlx(const QString& call_stazione, const QString& record)
{
    return colonna(call_stazione, 12) + QLatin1Char(';') + record;
}

QString rigaPartecipanti(const QString& call_stazione, const QString& locatore_stazione, const QString& categoria,
                         const QString& banda_log)
{
    // 12 + 6 + 1 + 3 + 1 + 4 = 27 characters, the layout that `leggiRigaPartecipanti` reads.
    return colonna(call_stazione, 12) + colonna(locatore_stazione, 6) + QLatin1Char(' ') + colonna(categoria, 3) +
           QLatin1Char(' ') + colonna(banda_log, 4);
}

}  // namespace velk
