/*
 * Gives the country of each callsign from a fixed table of 81 rows, and sums up a station's worked
 * calls as a set of countries. Each row holds a label, a name and blank-separated prefixes.
 * costruisciPrefissi turns a row into its prefix list, generating rows 1, 17 and 21.
 * indicePrefissi loads every prefix with its row into a hash once, on first use. rigaPaese looks a
 * call up by its longest known prefix, and classificaPaesi marks, counts and lists the countries
 * found. avvisoPrefissi turns the calls left unmatched into one warning line.
 */
#include "scoring/paesi.h"

#include <QHash>
#include <vector>

namespace velk {

namespace {

struct RigaPaese {
    const char* etichetta;
    const char* nome;
    const char* prefissi;  // blank-separated; rows 1, 17 and 21 are built in code
};

// Finland has a row of its own but no label in the original list; it is listed as "OH", so
// that a QSO with Finland counts as a country like any other.
constexpr RigaPaese kTabella[kNumeroPaesi] = {
    {"R1F", "Franz Josef Land", ""},
    {"IS0", "Sardinia", "IW0U IW0V IW0W IW0X IW0Y IW0Z IS0 IM0 IY0"},
    {"ITU_I", "ITU headquarters, Geneva", "4U1I"},
    {"ITU_V", "Vienna International Centre", "4U1V"},
    {"SMOM", "Sovereign Military Order of Malta", "1A"},
    {"C3", "Andorra", "C3"},
    {"TF", "Iceland", "TF"},
    {"R1M", "Malyj Vysotskij", "4J1F 4J1M 4K2M R1M"},
    {"SV5", "Dodecanese", "SV5 SW5 SX5 SY5 SZ5 J45"},
    {"I", "Italy", "I"},
    {"Z3", "North Macedonia", "Z3"},
    {"YU", "Serbia", "4N YT YU YZ"},
    {"LX", "Luxembourg", "LX"},
    {"SV", "Greece", "SV SW SX SY SZ J4"},
    {"G", "England",
     "2A 2B 2E 2F 2G 2H 2K 2L 2N 2O 2P 2Q 2R 2T 2V 2X 2Y 2Z GA GB GE GF GG GK GL GO GQ GR GV GX GY ZE ZH ZI ZJ "
     "ZN ZO ZQ MX M G"},
    {"UR", "Ukraine", "UR US UT UU UV UW UX UY UZ EM EN EO U5"},
    {"UA", "European Russia", ""},
    {"ZB", "Gibraltar", "ZB ZG"},
    {"ZC", "UK Sovereign Base Areas on Cyprus", "ZC"},
    {"GU", "Guernsey", "2U GP GU MP MU"},
    {"UA2", "Kaliningrad", ""},
    {"SV9", "Crete", "SV9 SW9 SX9 SY9 SZ9 J49"},
    {"3A", "Monaco", "3A"},
    {"ON", "Belgium", "ON OO OP OQ OR OS OT"},
    {"YO", "Romania", "YO YP YQ YR"},
    {"LZ", "Bulgaria", "LZ"},
    {"LY", "Lithuania", "LY"},
    {"YL", "Latvia", "YL"},
    {"ER", "Moldova", "ER"},
    {"GI", "Northern Ireland", "2I GI GN MI"},
    {"GJ", "Jersey", "2J GH GJ MH MJ"},
    {"EA", "Spain", "EA EB EC ED EE EF EG EH AM AN AO"},
    {"OY", "Faroe Islands", "OY"},
    {"EA8", "Canary Islands", "EA8 EB8 EC8 ED8 EE8 EF8 EG8 EH8 AM8 AN8 AO8"},
    {"OH0", "Aland Islands", "OF0 OG0 OH0 OI0"},
    {"9H", "Malta", "9H"},
    {"OZ", "Denmark", "OZ OU OV OW 5P 5Q XP"},
    {"E7", "Bosnia and Herzegovina", "E7"},
    {"HV", "Vatican", "HV"},
    {"ZA", "Albania", "ZA"},
    {"T7", "San Marino", "T7"},
    {"GD", "Isle of Man", "2D GD GT MD MT"},
    {"GM", "Scotland", "2M 2S GM GS GZ MM MS MZ"},
    {"TK", "Corsica", "TK"},
    {"OD", "Lebanon", "OD"},
    {"EA6", "Balearic Islands", "EA6 EB6 EC6 ED6 EE6 EF6 EG6 EH6 AM6 AN6 AO6"},
    {"OJ0", "Market Reef", "OH0M OJ0"},
    {"TA1", "European Turkey", "TA1"},
    {"GW", "Wales", "2C 2W GC GW MC MW"},
    {"DL", "Germany", "DA DB DC DD DF DG DH DI DJ DK DL DM DN DO DP DQ DR"},
    {"CU", "Azores", "CT2 CU1 CU2 CU3 CU4 CU5 CU6 CU7 CU8 CU9 CU0"},
    {"CT", "Portugal",
     "CQ1 CR1 CS1 CT1 CQ2 CR2 CS2 CQ0 CR0 CS0 CT0 CQ4 CR4 CS4 CT4 CQ5 CR5 CS5 CT5 CQ6 CR6 CS6 CT6 CQ7 CR7 CS7 "
     "CT7 CQ8 CR8 CS8 CT8 CQ9 CR9 CS9"},
    {"EI", "Ireland", "EI EJ"},
    {"JW", "Svalbard", "JW"},
    {"JX", "Jan Mayen", "JX"},
    {"LA", "Norway", "LA LB LC LD LE LF LG LH LI LJ LK LL LM LN"},
    {"PA", "Netherlands", "PA PB PC PD PE PF PG PH PI"},
    {"YK", "Syria", "YK 6C"},
    {"EA9", "Ceuta and Melilla", "EA9 EB9 EC9 ED9 EE9 EF9 EG9 EH9 AM9 AN9 AO9"},
    {"9A", "Croatia", "9A"},
    {"4O", "Montenegro", "4O"},
    {"EU", "Belarus", "EU EV EW"},
    {"F", "France", "TM FA FB FC FD FE FF FI FL FN FQ FU FV FX FZ HW HX HY TH TP TQ TV TW TX F"},
    {"OE", "Austria", "OE"},
    {"SP", "Poland", "SP SN SO SQ SR 3Z HF"},
    {"OK", "Czech Republic", "OK OL"},
    {"OM", "Slovak Republic", "OM"},
    {"HA", "Hungary", "HA HG"},
    {"S5", "Slovenia", "S5"},
    {"SM", "Sweden", "SM SA SB SC SD SE SF SG SH SI SL SK 7S 8S"},
    {"CN", "Morocco", "CN 5C 5D 5E 5F 5G"},
    {"HB0", "Liechtenstein", "HB0 HE0"},
    {"5B", "Cyprus", "5B C4 H2 P3 1B"},
    {"CT3", "Madeira", "CT3 CQ3 CR3 CS3 CT9"},
    {"3V", "Tunisia", "3V TS"},
    {"7X", "Algeria", "7R 7T 7U 7V 7W 7X 7Y"},
    {"5A", "Libya", "5A"},
    {"4X", "Israel", "4X 4Z"},
    {"SU", "Egypt", "SU SS 6A 6B"},
    {"", "Switzerland", "HB HE"},
    {"OH", "Finland", "OH"},
};

// The Russian rows follow a pattern: R with any second letter, U with A to I, then the rest.
QStringList serieRusse(const QString& dopo)
{
    // Makes 26 R-series and 9 U-series prefixes, 35 in all, each followed by `dopo`. For example,
    // "2F" gives "RA2F" to "RZ2F" and then "UA2F" to "UI2F".
    QStringList p;
    for (char c = 'A'; c <= 'Z'; ++c) p << QStringLiteral("R") + QLatin1Char(c) + dopo;
    for (char c = 'A'; c <= 'I'; ++c) p << QStringLiteral("U") + QLatin1Char(c) + dopo;
    return p;
}

QStringList costruisciPrefissi(int riga)
{
    switch (riga) {
    case 1:
        // Row 1 gets the 35 generated prefixes plus "R1F".
        return serieRusse(QStringLiteral("1O")) << QStringLiteral("R1F");
    case 17: {
        // Builds 2 × 9 × 6 = 108 three-character prefixes such as "RA3" or "UI7". It then adds
        // "UA" to "UI", and finally "R" alone, so any R call not matched by a longer prefix falls
        // into this row.
        QStringList p;
        for (char primo : {'R', 'U'})
            for (char c = 'A'; c <= 'I'; ++c)
                for (char distretto : {'1', '3', '4', '5', '6', '7'})
                    p << QString(QLatin1Char(primo)) + QLatin1Char(c) + QLatin1Char(distretto);
        for (char c = 'A'; c <= 'I'; ++c) p << QStringLiteral("U") + QLatin1Char(c);
        return p << QStringLiteral("R");
    }
    case 21:
        // Row 21 gets its 35 generated "…2F" prefixes plus six more: the three-character "RA2",
        // "UA2" and "RF2", the unspaced "R2O" and "R2F", and the two-character "R2".
        return serieRusse(QStringLiteral("2F"))
               << QStringLiteral("RA2") << QStringLiteral("UA2") << QStringLiteral("R2O") << QStringLiteral("R2F")
               << QStringLiteral("RF2") << QStringLiteral("R2");
    default:
        // SkipEmptyParts drops doubled blanks, and it turns an empty prefix string into an empty
        // list rather than a list holding one empty prefix.
        return QString::fromLatin1(kTabella[riga - 1].prefissi).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    }
}

const QHash<QString, int>& indicePrefissi()
{
    // The static lambda builds the index once, in a thread-safe way, on the first call. When a
    // prefix comes up in more than one row, the later row's insert replaces the earlier one.
    static const QHash<QString, int> indice = [] {
        QHash<QString, int> h;
        for (int r = 1; r <= kNumeroPaesi; ++r)
            for (const QString& p : costruisciPrefissi(r)) h.insert(p, r);
        return h;
    }();
    return indice;
}

}  // namespace

int rigaPaese(const QString& call)
{
    const QHash<QString, int>& indice = indicePrefissi();
    // The longest prefix is tried first. For "SV9ABC", "SV9A" is missing but "SV9" matches Crete
    // before "SV" (Greece) is ever tried. For "ik2xyz", upper-casing and falling back through
    // "IK2X", "IK2" and "IK" reach "I" (Italy). Lengths longer than the call are skipped.
    for (qsizetype n = 4; n >= 1; --n) {
        if (call.size() < n) continue;
        const auto r = indice.constFind(call.left(n).toUpper());
        if (r != indice.cend()) return *r;
    }
    return 0;
}

QString etichettaPaese(int riga)
{
    // Row numbers outside 1 to kNumeroPaesi give an empty label rather than reading past the
    // table.
    if (riga < 1 || riga > kNumeroPaesi) return {};
    return QString::fromLatin1(kTabella[riga - 1].etichetta);
}

QStringList prefissiPaese(int riga)
{
    if (riga < 1 || riga > kNumeroPaesi) return {};
    return costruisciPrefissi(riga);
}

PaesiStazione classificaPaesi(const QStringList& calls)
{
    PaesiStazione p;
    // Any number of calls from one country set its flag just once. Each unmatched call, however,
    // is added again every time it appears, so repeats stay in the list.
    for (const QString& c : calls) {
        const int r = rigaPaese(c);
        if (r == 0)
            p.call_non_riconosciuti << c;
        else
            p.flag[r] = true;
    }
    // Walks the rows in table order. For the calls "I1AAA", "IK2BBB", "HB9X" and "ZZ1", the count
    // is 2 (Italy and Switzerland), but only "I-" is listed, since Switzerland's label is empty.
    // The unmatched "ZZ1" then gives the result "I- + Altri 1".
    for (int r = 1; r <= kNumeroPaesi; ++r) {
        if (!p.flag[r]) continue;
        ++p.numero_paesi;
        const QString etichetta = etichettaPaese(r);
        if (!etichetta.isEmpty()) p.lista_paesi += etichetta + QLatin1Char('-');
    }
    if (!p.call_non_riconosciuti.isEmpty())
        p.lista_paesi += QStringLiteral(" + Altri ") + QString::number(p.call_non_riconosciuti.size());
    return p;
}

QString avvisoPrefissi(const QStringList& call_non_riconosciuti, const QString& call, const QString& posizione)
{
    const qsizetype u = call_non_riconosciuti.size();
    if (u == 0) return {};
    // Exactly five unmatched calls are still listed by name; only six or more switch to the
    // shorter request to check the log.
    if (u > 5) return QStringLiteral(" Troppi call non riconosciuti, controlla il log di ") + call;
    // Two calls A and B give " Prefix sconosciuto <A> - <B>   nel log di " followed by the station
    // and its position.
    return QStringLiteral(" Prefix sconosciuto <") + call_non_riconosciuti.join(QStringLiteral("> - <")) +
           QStringLiteral(">   nel log di ") + call + QStringLiteral("    pos in  classifica n°") + posizione;
}

}  // namespace velk
