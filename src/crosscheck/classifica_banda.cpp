/*
 * Describes the band rankings of the check window: the fixed table of 18 quick-load categories,
 * the 22 ranking names a chosen file may carry, and how a month's ranking file name is built from
 * them. A ranking file is loaded into list items only when its header and every station line pass
 * validation; station lines then get their place appended. The ten-character check marker of a
 * line tells whether the station is still unchecked. That marker drives the category state, the
 * first item to check and, with the lookup by call, where the list is positioned.
 */
#include "crosscheck/classifica_banda.h"

#include "contest/riga_classifica.h"
#include "contest/vb.h"
#include "platform/errors.h"
#include "platform/files.h"

namespace velk {

const std::vector<CategoriaVerifica>& categorieVerifica()
{
    // The search for unchecked stations follows the order of this list, not the option numbers:
    // 10E has option 18 and comes before 24E and 47E. The last field is true for the single
    // microwave bands.
    static const std::vector<CategoriaVerifica> t = {
        {"1HB", 1, "1 HB", "1HB Classifica Mensile 50M ", "Classifica generale di banda  1HB - 50 MHz", false},
        {"1EC", 2, "1 EC", "1EC Classifica Mensile 50M ", "Classifica generale di banda  1EC - 50 MHz", false},
        {"2HB", 3, "2 HB", "2HB Classifica Mensile 144 ", "Classifica generale di banda  2HB - 144 MHz", false},
        {"2EC", 4, "2 EC", "2EC Classifica Mensile 144 ", "Classifica generale di banda  2EC - 144 MHz", false},
        {"3HB", 5, "3 HB", "3HB Classifica Mensile 432 ", "Classifica generale di banda  3HB - 432 MHz", false},
        {"3EC", 6, "3 EC", "3EC Classifica Mensile 432 ", "Classifica generale di banda  3EC - 432 MHz", false},
        {"4HB", 7, "4 HB", "4HB Classifica Mensile 1K3 ", "Classifica generale di banda  4HB - 1K3 MHz", false},
        {"4EC", 8, "4 EC", "4EC Classifica Mensile 1K3 ", "Classifica generale di banda  4EC - 1K3 MHz", false},
        {"23H", 9, "2K3 HB", "23H Classifica Mensile 23H ", "Classifica generale di banda  5HB - 2K3 MHz", true},
        {"57H", 10, "5K7 HB", "57H Classifica Mensile 57H ", "Classifica generale di banda  5HB - 57H MHz", true},
        {"10H", 11, "10G HB", "10H Classifica Mensile 10H ", "Classifica generale di banda  5HB - 10 GHz", true},
        {"24H", 12, "24G HB", "24H Classifica Mensile 24H ", "Classifica generale di banda  5HB - 24 GHz", true},
        {"47H", 13, "47G HB", "47H Classifica Mensile 47H ", "Classifica generale di banda  5HB - 47 GHz", true},
        {"23E", 14, "2K3 EC", "23E Classifica Mensile 23E ", "Classifica generale di banda  5EC - 2K3 MHz", true},
        {"57E", 15, "5K7 EC", "57E Classifica Mensile 57E ", "Classifica generale di banda  5EC - 5K7 MHz", true},
        {"10E", 18, "10G EC", "10E Classifica Mensile 10E ", "Classifica generale di banda  5EC - 10 GHz", true},
        {"24E", 16, "24G EC", "24E Classifica Mensile 24E ", "Classifica generale di banda  5EC - 24 GHz", true},
        {"47E", 17, "47G EC", "47E Classifica Mensile 47E ", "Classifica generale di banda  5EC - 47 GHz", true},
    };
    return t;
}

const QStringList& nomiClassificheAccettate()
{
    // Unlike the quick-load table, this list also holds the 5HB and 5EC totals and the 76H and 76E
    // rankings.
    static const QStringList t = {
        "1HB Classifica Mensile 50M ", "2HB Classifica Mensile 144 ", "3HB Classifica Mensile 432 ",
        "4HB Classifica Mensile 1K3 ", "5HB Classifica Mensile 23H e UP ", "23H Classifica Mensile 23H ",
        "57H Classifica Mensile 57H ", "10H Classifica Mensile 10H ", "24H Classifica Mensile 24H ",
        "47H Classifica Mensile 47H ", "76H Classifica Mensile 76H ", "1EC Classifica Mensile 50M ",
        "2EC Classifica Mensile 144 ", "3EC Classifica Mensile 432 ", "4EC Classifica Mensile 1K3 ",
        "5EC Classifica Mensile 23E e UP ", "23E Classifica Mensile 23E ", "57E Classifica Mensile 57E ",
        "10E Classifica Mensile 10E ", "24E Classifica Mensile 24E ", "47E Classifica Mensile 47E ",
        "76E Classifica Mensile 76E ",
    };
    return t;
}

QString nomeClassificaDelMese(const QString& nomeFinoAlMese, const QString& mese_contest)
{
    // E.g. "2HB Classifica Mensile 144 " with month "Marzo" gives "2HB Classifica Mensile 144
    // marzo.cla".
    return nomeFinoAlMese + LCase(mese_contest) + QStringLiteral(".cla");
}

bool nomeClassificaAccettato(const QString& nomeFile, const QString& mese_contest)
{
    for (const QString& n : nomiClassificheAccettate())
        if (nomeFile == nomeClassificaDelMese(n, mese_contest)) return true;
    return false;
}

bool stazioneDaControllare(const QString& voce)
{
    return Mid(voce, cla::stato_verifica.inizio, cla::stato_verifica.larghezza) ==
           QString(cla::stato_verifica.larghezza, QLatin1Char(' '));
}

ControlloCategoria statoControllo(const QString& percorso)
{
    QStringList righe;
    if (leggiRighe(percorso, righe) != err::nessuno || righe.isEmpty()) return ControlloCategoria::Sconosciuto;
    // Starts at 1 to skip the header; a file holding only the header counts as complete.
    for (qsizetype i = 1; i < righe.size(); ++i)
        if (stazioneDaControllare(righe[i])) return ControlloCategoria::DaControllare;
    return ControlloCategoria::Completa;
}

ClassificaCaricata caricaClassifica(const QString& percorso)
{
    ClassificaCaricata c;
    QStringList righe;
    const int e = leggiRighe(percorso, righe);
    // Only a missing file has its own outcome; any other read error, a missing path among them,
    // leaves the outcome Errore with the number kept.
    if (e == err::file_non_trovato) {
        c.esito = ClassificaCaricata::Esito::FileMancante;
        return c;
    }
    if (e != err::nessuno) {
        c.errore = e;
        return c;
    }
    if (righe.isEmpty() || !intestazioneClaValida(righe.first())) {
        c.esito = ClassificaCaricata::Esito::IntestazioneNonValida;
        return c;
    }
    // A station line cut, shifted or with a score that is no number would be read by position
    // into wrong figures, and written back so by the save: the ranking is not taken at all.
    if (const auto storta = primaRigaClassificaNonValida(righe)) {
        c.esito = ClassificaCaricata::Esito::RigaNonValida;
        c.rigaNonValida = storta->riga;
        c.difetto = storta->difetto;
        return c;
    }
    c.voci.reserve(righe.size());
    for (const QString& r : std::as_const(righe)) {
        // An empty line after the header takes no number.
        if (r.isEmpty()) continue;
        // The header keeps its text; each following non-empty line gets a blank and its count.
        // E.g. with the header and two station lines, the items are the header, "line1 1" and
        // "line2 2".
        c.voci << (c.voci.isEmpty() ? r : r + QLatin1Char(' ') + QString::number(c.voci.size()));
    }
    c.righe = int(c.voci.size());
    c.esito = ClassificaCaricata::Esito::Caricata;
    return c;
}

std::optional<int> primaDaControllare(const QStringList& voci)
{
    // Item 0, the header, is tested too.
    for (qsizetype i = 0; i < voci.size(); ++i)
        if (stazioneDaControllare(voci[i])) return int(i);
    return std::nullopt;
}

std::optional<int> voceDelCall(const QStringList& voci, const QString& call)
{
    // Only the searched call is upper-cased; the item's call is compared as it stands.
    const QString cercato = UCase(call);
    for (qsizetype i = 0; i < voci.size(); ++i)
        if (Trim(Left(voci[i], 12)) == cercato) return int(i);
    return std::nullopt;
}

}  // namespace velk
