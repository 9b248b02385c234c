/*
 * Holds the built-in section and canton tables and copies them into the parallel lists of
 * ListeMese, where row k sits at index k-1; the lookups read only those lists.
 * carica_tabella_sezioni must run before nomeCantone or rigaSezioneDaCall can find the built-in
 * values, and it may run again without doubling any row.
 */
#include "insertion/tabelle_sezioni.h"

#include "programma/stato.h"
#include "contest/vb.h"

namespace velk {

namespace {

struct RigaSezione {
    const char* cantone;  // canton in capitals without accents, or a four-digit key
    const char* nome;
    const char* call;     // six characters
    const char* sigla;
};

// The sections of the association. The first fourteen are keyed by their canton, the
// others by a number; the last seven have no club station of their own and repeat the
// name of a section that has one. Liechtenstein's section carries the code FL, which is
// not a canton.
const RigaSezione kSezioni[kRigheSezioni] = {
    {"ARGOVIA", "Aarau", "HB9AA ", "AG"},
    {"BERNA", "Berna", "HB9BE ", "BE"},
    {"BASILEA CITTA", "Basilea", "HB9BS ", "BS"},
    {"FRIBURGO", "Friburgo", "HB9FR ", "FR"},
    {"GINEVRA", "Ginevra", "HB9GE ", "GE"},
    {"GRIGIONI", "Coira", "HB9GR ", "GR"},
    {"LUCERNA", "Lucerna", "HB9LU ", "LU"},
    {"NEUCHATEL", "Neuchâtel", "HB9NE ", "NE"},
    {"SAN GALLO", "San Gallo", "HB9SG ", "SG"},
    {"SOLETTA", "Soletta", "HB9SO ", "SO"},
    {"TICINO", "Ticino", "HB9TI ", "TI"},
    {"VAUD", "Losanna", "HB9VD ", "VD"},
    {"VALLESE", "Vallese", "HB9VS ", "VS"},
    {"ZURIGO", "Zurigo", "HB9ZH ", "ZH"},
    {"0015", "Baden", "HB9BA ", "AG"},
    {"0016", "Bienne", "HB9BI ", "BE"},
    {"0017", "Thun", "HB4TH ", "BE"},
    {"0018", "Basilea Campagna", "HB9BL ", "BL"},
    {"0019", "Glarona", "HB9GL ", "GL"},
    {"0020", "Giura", "HB9JU ", "JU"},
    {"0021", "Sciaffusa", "HB9SH ", "SH"},
    {"0022", "Svitto", "HB9SZ ", "SZ"},
    {"0023", "Turgovia", "HB9TG ", "TG"},
    {"0024", "Uri", "HB9UR ", "UR"},
    {"0025", "Zugo", "HB9ZG ", "ZG"},
    {"0026", "Winterthur", "HB9WI ", "ZH"},
    {"0027", "Lugano", "HB9LG ", "TI"},
    {"0028", "Locarno", "HB9LO ", "TI"},
    {"0029", "Montagne", "HB9MN ", "NE"},
    {"0030", "Appenzello", "HB9AP ", "AR"},
    {"0031", "Liechtenstein", "HB0LI ", "FL"},
    {"0032", "Zurigo", "      ", "ZH"},
    {"0033", "Berna", "      ", "BE"},
    {"0034", "Ticino", "      ", "TI"},
    {"0035", "Ginevra", "      ", "GE"},
    {"0036", "Lucerna", "      ", "LU"},
    {"0037", "San Gallo", "      ", "SG"},
    {"0038", "Vallese", "      ", "VS"},
};

// Name and two-letter code of each canton, sorted by code; FL, used by the Liechtenstein section,
// is absent, so nomeCantone gives it no name.
const char* const kCantoni[kRigheCantoni][2] = {
    {"Argovia", "AG"},       {"Appenzello Interno", "AI"}, {"Appenzello Esterno", "AR"},
    {"Berna", "BE"},         {"Basilea Campagna", "BL"},   {"Basilea Città", "BS"},
    {"Friburgo", "FR"},      {"Ginevra", "GE"},            {"Glarona", "GL"},
    {"Grigioni", "GR"},      {"Giura", "JU"},              {"Lucerna", "LU"},
    {"Neuchâtel", "NE"},     {"Nidvaldo", "NW"},           {"Obvaldo", "OW"},
    {"San Gallo", "SG"},     {"Sciaffusa", "SH"},          {"Soletta", "SO"},
    {"Svitto", "SZ"},        {"Turgovia", "TG"},           {"Ticino", "TI"},
    {"Uri", "UR"},           {"Vaud", "VD"},               {"Vallese", "VS"},
    {"Zugo", "ZG"},          {"Zurigo", "ZH"},
};

}  // namespace

void carica_tabella_sezioni(ListeMese& liste)
{
    // Each list is emptied first, so a repeated load leaves exactly 38 rows instead of appending a
    // second copy.
    liste.cantone_sezione.clear();
    liste.nome_sezione.clear();
    liste.call_sezione.clear();
    liste.sigla_cantone.clear();
    for (const RigaSezione& r : kSezioni) {
        liste.cantone_sezione << QString::fromUtf8(r.cantone);
        liste.nome_sezione << QString::fromUtf8(r.nome);
        liste.call_sezione << QString::fromUtf8(r.call);
        liste.sigla_cantone << QString::fromUtf8(r.sigla);
    }
    // Scores are only grown, padded with 0.0, never cut or reset: a list of 10 scores becomes 38
    // with rows 11 to 38 at zero, while one of 40 stays 40.
    if (liste.punteggio_sezione.size() < size_t(kRigheSezioni)) liste.punteggio_sezione.resize(kRigheSezioni, 0.0);
    liste.nomi_cantoni.clear();
    liste.sigle_cantoni.clear();
    for (const auto& c : kCantoni) {
        liste.nomi_cantoni << QString::fromUtf8(c[0]);
        liste.sigle_cantoni << QString::fromUtf8(c[1]);
    }
}

QString nomeCantone(const ListeMese& liste, const QString& sigla)
{
    // The match is exact and case-sensitive: "TI" gives Ticino, while "ti" and "FL" give an empty
    // name.
    const qsizetype i = liste.sigle_cantoni.indexOf(sigla);
    return i < 0 ? QString() : liste.nomi_cantoni.value(i);
}

int rigaSezioneDaCall(const ListeMese& liste, const QString& call)
{
    const QString c = colonna(call, 6);
    // Without this check a blank call would pad to six blanks and match row 32, the first section
    // with no club station.
    if (Trim(c).isEmpty()) return 0;
    // Row 38, the last, is never compared; n is smaller only when the lists are shorter than 37.
    const int n = std::min<int>(kRigheCallSezione, int(liste.call_sezione.size()));
    for (int i = 0; i < n; ++i)
        if (liste.call_sezione[i] == c) return i + 1;
    return 0;
}

}  // namespace velk
