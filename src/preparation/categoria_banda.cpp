/*
 * Maps a band number and a call to a category code and band text by scanning a fixed table; the
 * call picks the home or foreign column, and the row's Testo kind picks how the band text is
 * built.
 */
#include "preparation/categoria_banda.h"

#include "contest/vb.h"

namespace velk {

namespace {

// The band text is the row's number plus 'M', the number alone, the fixed text, or the fixed text
// plus " H" or " E" by the call.
enum class Testo { conM, numero, fisso, casaEstero };

struct Riga {
    int numero;
    const char* casa;
    const char* estero;
    Testo testo;
    const char* banda;  // the fixed text, or the text before " H" / " E"
};

// Rows in the order they are looked up; the first whose number matches decides.
const Riga kTabella[] = {
    {50, "1HB", "1EC", Testo::conM, nullptr},
    {144, "2HB", "2EC", Testo::conM, nullptr},
    {432, "3HB", "3EC", Testo::conM, nullptr},
    {1296, "4HB", "4EC", Testo::numero, nullptr},
    {13, "4HB", "4EC", Testo::fisso, " 1296"},
    {2320, "23H", "23E", Testo::fisso, " 2320"},
    {23, "23H", "23E", Testo::fisso, " 2320"},
    {5760, "57H", "57E", Testo::fisso, " 5760"},
    {57, "57H", "57E", Testo::fisso, " 5760"},
    {10, "10H", "10E", Testo::casaEstero, " 10"},
    {24, "24H", "24E", Testo::casaEstero, " 24"},
    {47, "47H", "47E", Testo::casaEstero, " 47"},
    {76, "76H", "76E", Testo::casaEstero, " 76"},
    {18, "18H", "18E", Testo::casaEstero, " 18"},
    {35, "35H", "35E", Testo::casaEstero, " 35"},
};

}  // namespace

bool callDiCasaPerCategoria(const QString& call)
{
    // This test runs first, so "HB0..." is foreign while "HB9..." is home; the comparison is
    // case-sensitive, so "hb9..." is foreign.
    if (call.startsWith(QLatin1String("HB0"))) return false;
    return call.startsWith(QLatin1String("HB"));
}

CategoriaDaBanda categoriaDaPband(double numero, const QString& call)
{
    const bool casa = callDiCasaPerCategoria(call);
    for (const Riga& r : kTabella) {
        // The comparison is exact: 144.0 matches, while 144.5 matches no row and gives "00".
        if (double(r.numero) != numero) continue;
        CategoriaDaBanda c;
        c.trovata = true;
        c.codice = QLatin1String(casa ? r.casa : r.estero);
        switch (r.testo) {
        case Testo::conM: c.banda_testo = QString::number(r.numero) + QLatin1Char('M'); break;
        case Testo::numero: c.banda_testo = QString::number(r.numero); break;
        case Testo::fisso: c.banda_testo = QLatin1String(r.banda); break;
        case Testo::casaEstero:
            // For example, 10 with "HB9ABC" gives codice "10H" and text " 10 H"; with "DL1ABC" it
            // gives "10E" and " 10 E".
            c.banda_testo = QLatin1String(r.banda) + (casa ? QLatin1String(" H") : QLatin1String(" E"));
            break;
        }
        return c;
    }
    CategoriaDaBanda c;
    c.codice = QStringLiteral("00");
    return c;
}

double numeroDaRigaPband(const QString& rigaPband)
{
    QString cifre;
    for (const QChar ch : rigaPband)
        if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) cifre += ch;
    double n = Val(cifre);
    // Only digits are kept, so "PBand=145 MHz" reads 145, which becomes 144 here.
    if (n == 145) n = 144;
    if (n == 435) n = 432;
    return n;
}

}  // namespace velk
