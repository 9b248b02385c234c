/*
 * Column arithmetic and builders for annual ranking lines: a key, the month columns, a field
 * counting the scored months, then the sum written twice. Formato holds the key width, month read
 * width, month threshold and total width. kSingoli suits station lines, kSezioni section lines.
 * rigaConTotali appends the totals, and totaleRiga reads them back for sorting.
 */
#include "contest/riga_annuale.h"

#include <cmath>

#include "contest/nomi_file.h"
#include "contest/vb.h"
#include "platform/paths.h"

namespace velk::annuale {

const Formato kSingoli{12, kCampo, 0, 7};
// The sections' totals read one character more of each month and count a month only
// above one point; their sort reads eight characters of the total.
const Formato kSezioni{20, kCampo + 1, 1, 8};

int colonnaMese(const Formato& f, int mese)
{
    // A 1-based column: month 1 starts just after the key, at chiave + 1, and each later month is
    // kColonna further on.
    return f.chiave + 1 + kColonna * (mese - 1);
}

int lunghezzaDopoMese(const Formato& f, int mese)
{
    // Line length through month `mese`; month 0 gives the key alone.
    return f.chiave + kColonna * mese;
}

int colonnaTotale(const Formato& f)
{
    // The 1-based column of the second copy of the sum written by rigaConTotali: after the months,
    // the months field and one points field.
    return lunghezzaDopoMese(f, kMesi) + kCampoMesi + kCampoPunti + 1;
}

QString chiaveCall(const QString& campo)
{
    const QString call = Left(campo, 12);
    const qsizetype barra = call.indexOf(QLatin1Char('/'));
    // The first 12 characters, cut at '/': "I1AB/P" becomes "I1AB", set in 12 columns.
    return colonna(barra < 0 ? call : call.left(barra), 12);
}

QString campoPunti(const QString& testo)
{
    return colonna(testo, kCampo);
}

QString colonnaPunti(const QString& punti)
{
    return campoPunti(punti) + QStringLiteral("  ");
}

QString colonnaVuota()
{
    return QString(kColonna, QLatin1Char(' '));
}

QString prefissoPosizione(int n)
{
    const QString numero = QString::number(n);
    // At least one blank always follows the number, even when it fills kPosizione.
    return numero + QString(std::max<qsizetype>(1, kPosizione - numero.size()), QLatin1Char(' '));
}

double valoreMese(const QString& riga, const Formato& f, int mese)
{
    return Val(Mid(riga, colonnaMese(f, mese), f.letturaMese));
}

QString testoSomma(double somma)
{
    // Month scores are whole numbers; a fraction would be shown as it is.
    if (std::floor(somma) == somma && std::fabs(somma) < 1e15) return QString::number(qint64(somma));
    return QString::number(somma, 'g', 15);
}

QString rigaConTotali(const QString& riga, const Formato& f)
{
    int mesi = 0;
    double somma = 0;
    for (int k = 1; k <= kMesi; ++k) {
        const double v = valoreMese(riga, f, k);
        // Only months strictly above sogliaMese are counted: any positive month for stations,
        // above one point for sections. Every value is summed regardless.
        if (v > f.sogliaMese) ++mesi;
        somma += v;
    }
    const int lunghezza = lunghezzaDopoMese(f, kMesi);
    // A longer line keeps what it has: the fields follow it.
    const QString base = riga.size() <= lunghezza + 1 ? colonna(riga, lunghezza) : riga;
    const QString campoMesi = colonna(QLatin1Char(' ') + QString::number(mesi), kCampoMesi);
    const QString s = testoSomma(somma);
    // The blanks pad the first copy of the sum to kCampoPunti; a sum that long or longer gets a
    // single blank.
    const qsizetype spazi = s.size() < kCampoPunti - 1 ? kCampoPunti - s.size() : 1;
    // totaleRiga reads the second copy.
    return base + campoMesi + s + QString(spazi, QLatin1Char(' ')) + s;
}

double totaleRiga(const QString& riga, const Formato& f)
{
    return Val(Mid(riga, colonnaTotale(f), f.larghezzaTotale));
}

QString fileClassificaAnnuale(const QString& cartellaTrofeo, const QString& codice, const QString& variante)
{
    // For "2HB" with an empty variant, the result is <trofeo>/2HB/2HB Classifica Annuale.txt.
    return unisci(cartellaCategoria(cartellaTrofeo, codice), codice + variante + QStringLiteral(" Classifica Annuale.txt"));
}

QString fileSezioniAnnuale(const QString& cartellaTrofeo)
{
    return unisci(cartellaSezioniDuno(cartellaTrofeo), QStringLiteral("Sezioni DUNO Annuale.txt"));
}

QString fileSezioniZona(const QString& cartellaTrofeo, const QString& zona)
{
    // For zone "N" the result is "Sezioni zona N Annuale.txt" in the Sezioni_DUNO folder.
    return unisci(cartellaSezioniDuno(cartellaTrofeo), QStringLiteral("Sezioni zona ") + zona + QStringLiteral(" Annuale.txt"));
}

}  // namespace velk::annuale
