/*
 * Maps calls to the 48 countries of the statistics through a prefix table that is indexed once
 * into a hash, and derives call areas from the digits of a call. classificaCall ties these
 * together. A call beginning "HB" or "HE" goes to a home call area when a digit gives one.
 * Otherwise the prefix hash gives a country, a prefix counted nowhere, or an unknown call that is
 * added to the caller's list. The three area rules differ in which characters they read.
 */
#include "statistics/paesi_prefissi.h"

#include <QHash>

#include "contest/vb.h"

namespace velk {

const std::array<QString, kNumeroPaesi>& paesiStatistica()
{
    // The order matters: indicePaese returns positions in this array and the prefix hash stores
    // those positions, so reordering it changes every country index.
    static const std::array<QString, kNumeroPaesi> paesi = {
        "EA", "F ", "IT", "DL", "OE", "SP", "OK", "OM", "HG",  "S5", "9A", "T9", "Z3", "YU", "LX", "PA",
        "ON", "YO", "LZ", "SV", "UR", "G ", "UA", "LY", "YL",  "ER", "SM", "EU", "OZ", "E7", "T7", "ZA",
        "3A", "HB0", "GM", "CT", "EI", "ES", "LA", "OH", "GW", "EA8", "9H", "TA", "5B", "ZB", "GI", "EA9"};
    return paesi;
}

int indicePaese(const QString& etichetta)
{
    const auto& p = paesiStatistica();
    // The compare is exact, so "F" without its trailing blank gives -1.
    for (int i = 0; i < kNumeroPaesi; ++i)
        if (p[i] == etichetta) return i;
    return -1;
}

namespace {

// The prefix table: each country with the prefixes that feed it; "" for the two prefixes
// that are known and counted nowhere.
struct RigaPrefissi {
    const char* paese;
    std::initializer_list<const char*> prefissi;
};

// Lookups try 3, then 2, then 1 characters, so the longest prefix wins: "EA8ABC" finds "EA8"
// before "EA", and "I" is reached only by calls that no longer prefix claims. A prefix listed in
// two rows would keep the later row's country, because insert overwrites.
const RigaPrefissi kTabella[] = {
    {"HB0", {"HB0", "HE0"}},
    {"EA8", {"EA8", "EB8", "EC8", "ED8", "EE8", "EF8", "EG8", "EH8"}},
    {"EA9", {"EA9", "EB9", "EC9", "ED9", "EE9", "EF9", "EG9", "EH9"}},
    {"EA", {"EA", "EB", "EC", "ED", "EE", "EF", "EG", "EH"}},
    {"F ", {"TK", "TM", "F"}},
    {"OE", {"OE"}},
    {"SP", {"SP", "SQ", "SN", "3Z", "SO"}},
    {"OK", {"OK", "OL"}},
    {"OM", {"OM"}},
    {"HG", {"HG", "HA"}},
    {"S5", {"S5"}},
    {"9A", {"9A"}},
    {"T9", {"T9"}},
    {"Z3", {"Z3"}},
    {"YU", {"4N", "4O", "YT", "YZ", "YU"}},
    {"LX", {"LX"}},
    {"PA", {"PA", "PB", "PC", "PD", "PE", "PF", "PG", "PH", "PI"}},
    {"ON", {"ON", "OO", "OP", "OQ", "OR", "OS", "OT"}},
    {"YO", {"YO", "YP", "YQ", "YR"}},
    {"LZ", {"LZ"}},
    {"SV", {"SV", "SZ"}},
    {"UR", {"UR", "US", "UT", "UU", "UV", "UW", "UX", "UY", "UZ"}},
    {"UA", {"UA", "R"}},
    {"LY", {"LY"}},
    {"YL", {"YL"}},
    {"ER", {"ER"}},
    {"SM", {"SM", "7S", "SA", "SB", "SC", "SD", "SE", "SF", "SG", "SH", "SI", "SL", "SJ", "SK"}},
    {"EU", {"EU"}},
    {"OZ", {"OZ", "OU", "OV", "OW", "5P", "5Q"}},
    {"E7", {"E7"}},
    {"", {"HV"}},
    {"ZA", {"ZA"}},
    {"", {"1A"}},
    {"3A", {"3A"}},
    {"9H", {"9H"}},
    {"TA", {"TA"}},
    {"5B", {"5B"}},
    {"CT", {"CT", "CU", "CQ", "CR", "CS"}},
    {"EI", {"EI", "EJ"}},
    {"ES", {"ES"}},
    {"LA", {"LA", "LB", "LC", "LD", "LE", "LF", "LG", "LH", "LI", "LJ", "LK", "LL", "LM", "LN"}},
    {"OH", {"OH", "OF", "OG", "OI", "OJ"}},
    {"DL", {"DA", "DB", "DC", "DD", "DE", "DF", "DG", "DH", "DI", "DJ", "DK", "DL", "DM", "DN", "DO", "DP", "DQ",
            "DR"}},
    {"G ", {"2A", "2B", "2E", "2F", "2G", "2H", "2K", "2L", "2N", "2O", "2P", "2Q", "2R", "2T",
            "2V", "2X", "2Y", "2Z", "GA", "GB", "GE", "GF", "GG", "GK", "GL", "GO", "GQ", "GR",
            "GV", "GX", "GY", "ZE", "ZH", "ZI", "ZJ", "ZN", "ZO", "ZQ", "MX", "M",  "G"}},
    {"GI", {"2I", "GI", "GN", "MI"}},
    {"GM", {"2M", "2S", "GM", "GS", "GZ", "MS", "MZ"}},
    {"GW", {"2C", "2W", "GC", "GW", "MC", "MW"}},
    {"ZB", {"ZB", "ZG"}},
    {"T7", {"T7"}},
    {"IT", {"I"}},
};

// Prefix -> country index (or kPrefissoMuto). Prefixes of one length never match the same
// call, so a look-up by length, longest first, gives the table's first match.
const QHash<QString, int>& indicePrefissi()
{
    // The table is built once, on first use. The Q_ASSERT checks that every named country is in
    // paesiStatistica, but only in debug builds.
    static const QHash<QString, int> indice = [] {
        QHash<QString, int> h;
        for (const RigaPrefissi& r : kTabella) {
            const QString paese = QString::fromLatin1(r.paese);
            // Rows with an empty country map to kPrefissoMuto (-2), so "HV" and "1A" are
            // recognised but counted nowhere.
            const int i = paese.isEmpty() ? kPrefissoMuto : indicePaese(paese);
            Q_ASSERT(i != -1);
            for (const char* p : r.prefissi) h.insert(QString::fromLatin1(p), i);
        }
        return h;
    }();
    return indice;
}

const QChar kBarra = QLatin1Char('/');

// The first of the digits 1 to 9, tried in this order, that `testo` holds; 0 when none.
int primaCifra(QStringView testo)
{
    // Digits are tried by value, not by position: in "9/3" the result is 3.
    for (char d = '1'; d <= '9'; ++d)
        if (testo.contains(QLatin1Char(d))) return d - '0';
    return 0;
}

// The home call area of a call beginning "HB" or "HE"; 0 when no digit gives one.
int areaCasa(const QString& c)
{
    // With a slash, the last three characters of the trimmed call are tried first: "HB9ABC/3"
    // gives "C/3", hence 3. Failing that, the call is read from its second character on: "HB9ABC"
    // gives 9.
    if (c.contains(kBarra)) {
        const int a = primaCifra(Right(Trim(c), 3));
        if (a != 0) return a;
    }
    return primaCifra(QStringView(c).mid(1));
}

}  // namespace

int paeseDaPrefisso(const QString& call)
{
    const QHash<QString, int>& h = indicePrefissi();
    // Example: "DL1ABC" misses on "DL1" and then finds "DL" on two characters.
    for (int n = 3; n >= 1; --n) {
        const auto it = h.constFind(Left(call, n));
        if (it != h.cend()) return *it;
    }
    return kPrefissoIgnoto;
}

long long ConteggiPaesi::totaleHb() const
{
    long long t = 0;
    // Index 0 is skipped, because areaCasa returning 0 means that no area was found and nothing is
    // counted there.
    for (int a = 1; a <= 9; ++a) t += aree[a];
    return t;
}

long long ConteggiPaesi::totaleEsteri() const
{
    long long t = 0;
    for (long long n : paesi) t += n;
    return t;
}

int ConteggiPaesi::numeroPaesi() const
{
    int n = 0;
    for (long long c : paesi)
        if (c > 0) ++n;
    // All unknown calls together count as one country, and the home country counts once when any
    // area has a call.
    if (altri > 0) ++n;
    if (totaleHb() >= 1) ++n;
    return n;
}

ConteggiPaesi classificaCall(const QStringList& calls, QStringList* ignoti)
{
    ConteggiPaesi c;
    for (const QString& call : calls) {
        // The portable count is kept apart: a call holding "/" still goes on to an area or a
        // country.
        if (call.contains(kBarra)) ++c.portatili;
        if (call.startsWith(QLatin1String("HB")) || call.startsWith(QLatin1String("HE"))) {
            // An "HB" or "HE" call with no digit from 1 to 9 falls through to the prefix table:
            // "HB0ABC" counts as country "HB0".
            if (const int a = areaCasa(call)) {
                ++c.aree[a];
                continue;
            }
        }
        const int p = paeseDaPrefisso(call);
        // Calls mapped to kPrefissoMuto fall through both branches, so they are added neither to
        // altri nor to ignoti.
        if (p >= 0) {
            ++c.paesi[p];
        } else if (p == kPrefissoIgnoto) {
            ++c.altri;
            if (ignoti) ignoti->append(call);
        }
    }
    return c;
}

int areaCall(const QString& primi12)
{
    const QString& c = primi12;
    const QString t = Trim(c);
    if (c.contains(kBarra)) {
        // With a slash, a trimmed call ending or beginning in "HB9" is area 9 before any other
        // digit is read. Otherwise the lowest digit among the last four characters wins:
        // "DL1AB/HB9" gives 9.
        if (Right(t, 3) == QLatin1String("HB9") || c.startsWith(QLatin1String("HB9"))) return 9;
        if (const int a = primaCifra(Right(t, 4))) return a;
    }
    // A digit counts only where it first stands after the call's first character.
    for (char d = '1'; d <= '9'; ++d)
        if (c.indexOf(QLatin1Char(d)) >= 1) return d - '0';
    return 0;
}

bool qsoConCasa(const QString& rigaLibreriaTotale)
{
    return Mid(rigaLibreriaTotale, 13, 2) == QLatin1String("HB");
}

int areaStazioneQso(const QString& riga)
{
    // Maps '1' to '9' to their values and any other character to 0.
    const auto cifra = [](QChar ch) { return ch >= QLatin1Char('1') && ch <= QLatin1Char('9') ? ch.digitValue() : 0; };
    if (!riga.startsWith(QLatin1String("HB"))) return 0;
    if (riga.contains(kBarra)) {
        const QString c = Trim(Left(riga, 12));
        if (!c.isEmpty()) {
            // With a slash, an own call ending in a digit from 1 to 9 takes that digit: "HB9ABC/3"
            // gives 3.
            if (const int d = cifra(c.back())) return d;
            // A trailing '0' gives 0 only when the worked station is not a home one; otherwise the
            // third character decides.
            if (c.back() == QLatin1Char('0') && !qsoConCasa(riga)) return 0;
        }
    }
    // The third character gives the area: "HB9ABC" gives 9. A letter or '0' there, or a line
    // shorter than 3, gives 0.
    return riga.size() >= 3 ? cifra(riga[2]) : 0;
}

}  // namespace velk
