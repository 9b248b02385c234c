/*
 * Lists the bonus-window category options and handles the band ranking file of each. The load
 * first copies the ranking to an "org" file in the contest folder, then reads it. It checks the
 * header and each station line, and returns the items with an outcome. The items hold the header
 * whole, then the station lines cut to `cla::lunghezzaInserimento`. `riscriviClassificaCaricata`
 * writes them back, and `ordinaSalvaClassificaBonus` writes them sorted on the month total and
 * returns the list shown after the save. `rifiutoSalvataggioBonus` gives the reason a save is
 * refused, and the flag and call lookups work on the same names and items.
 */
#include "scoring/classifica_bonus.h"

#include "contest/categorie.h"
#include "contest/nomi_file.h"
#include "contest/ordina_classifica.h"
#include "contest/riga_classifica.h"
#include "contest/vb.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace velk {

const std::vector<OpzioneBonus>& opzioniBonus()
{
    // The lambda runs once, on the first call. Every later call returns a reference to the same
    // vector.
    static const std::vector<OpzioneBonus> t = [] {
        // Raw literals, turned into QString through QLatin1String, so the text must be Latin-1.
        struct R {
            const char *nome, *didascalia, *prefisso, *cornice;
        };
        const R righe[] = {
            {"Option1", "1 HB", "1HB Classifica Mensile 50M ", "Classifica generale con bonus  1HB - 50 MHz"},
            {"Option2", "2 HB", "2HB Classifica Mensile 144 ", "Classifica generale con bonus  2HB - 144 MHz"},
            {"Option3", "3 HB", "3HB Classifica Mensile 432 ", "Classifica generale con bonus  3HB - 432 MHz"},
            {"Option4", "4 HB", "4HB Classifica Mensile 1K3 ", "Classifica generale con bonus  4HB - 1K3 MHz"},
            {"Option5", "2K3 HB", "23H Classifica Mensile 23H ", "Classifica generale con bonus  5HB - 2K3 MHz"},
            {"Option6", "5K7 HB", "57H Classifica Mensile 57H ", "Classifica generale con bonus  5HB - 5K7 MHz"},
            {"Option7", "10G HB", "10H Classifica Mensile 10H ", "Classifica generale con bonus  5HB - 10 GHz"},
            {"Option8", "24G HB", "24H Classifica Mensile 24H ", "Classifica generale con bonus  5HB - 24 GHz"},
            {"Option9", "47G HB", "47H Classifica Mensile 47H ", "Classifica generale con bonus  5HB - 47 GHz"},
            {"Option10", "1 EC", "1EC Classifica Mensile 50M ", "Classifica generale con punteggio come 1HB - 50 MHz"},
            {"Option11", "2 EC", "2EC Classifica Mensile 144 ", "Classifica generale con punteggio come 2EC - 144 MHz"},
            {"Option12", "3 EC", "3EC Classifica Mensile 432 ", "Classifica generale con punteggio come 3EC - 432 MHz"},
            {"Option13", "4 EC", "4EC Classifica Mensile 1K3 ", "Classifica generale con punteggio come 4EC - 1k3 MHz"},
            {"Option15", "2K3 EC", "23E Classifica Mensile 23E ", "Classifica generale con bonus  5EC - 2K3 MHz"},
            {"Option16", "5K7 EC", "57E Classifica Mensile 57E ", "Classifica generale con bonus  5EC - 5K7 MHz"},
            {"Option17", "10G EC", "10E Classifica Mensile 10E ", "Classifica generale con bonus  5EC - 10 Ghz"},
            {"Option18", "24G EC", "24E Classifica Mensile 24E ", "Classifica generale con bonus  5EC - 24 GHz"},
            {"Option19", "47G EC", "47E Classifica Mensile 47E ", "Classifica generale con bonus  5EC - 47 GHz"},
        };
        std::vector<OpzioneBonus> v;
        for (const R& r : righe)
            v.push_back({QLatin1String(r.nome), QLatin1String(r.didascalia), QLatin1String(r.prefisso),
                         QLatin1String(r.cornice)});
        return v;
    }();
    return t;
}

// Example: prefix "1HB Classifica Mensile 50M " with month "ABC" gives "1HB Classifica Mensile 50M
// abc.cla". Only the month is lowered.
QString nomeClassificaBonus(const QString& prefisso, const QString& mese_contest)
{
    return prefisso + mese_contest.toLower() + QStringLiteral(".cla");
}

// For a name built by `nomeClassificaBonus`, these are the first three characters of the option's
// prefix, such as "23H" or "57E". The category folder and the flag lookup both rely on this.
QString categoriaClassifica(const QString& nome)
{
    return Left(nome, 3);
}

// Drops the last three characters and appends "org", so "x.cla" becomes "x.org". It goes in the
// contest folder, not in the category folder where the ranking lives.
QString percorsoCopiaOrg(const QString& cartellaTrofeo, const QString& nome)
{
    return unisci(cartellaTrofeo, Left(nome, nome.size() - 3) + QStringLiteral("org"));
}

QString messaggioClassificaMancante(const QString& categoria)
{
    return QStringLiteral(" Classifica ") + categoria + QStringLiteral(" non presente.");
}

ClassificaBonus caricaClassificaBonus(const QString& cartellaTrofeo, const QString& nome)
{
    ClassificaBonus c;
    // The ranking is read from the folder of its category, taken from the first three characters
    // of its name.
    const QString percorso = unisci(cartellaCategoria(cartellaTrofeo, categoriaClassifica(nome)), nome);
    // The copy comes first, so the backup exists before anything else happens. Its result also
    // serves as the test that the ranking exists.
    int e = copiaFile(percorso, percorsoCopiaOrg(cartellaTrofeo, nome));
    // A missing file or folder is an expected outcome and carries no error number.
    if (e == err::file_non_trovato || e == err::percorso_non_trovato) {
        c.esito = ClassificaBonus::Esito::FileMancante;
        return c;
    }
    if (e != err::nessuno) {
        c.errore = e;
        c.passo = passo_carico::copia;
        return c;
    }
    QStringList righe;
    e = leggiRighe(percorso, righe);
    if (e != err::nessuno) {
        c.errore = e;
        c.passo = passo_carico::lettura;
        return c;
    }
    // An empty file and a first line without the header text are treated alike, and no items are
    // given.
    if (righe.isEmpty() || !righe.first().contains(kTestoIntestazione)) {
        c.esito = ClassificaBonus::Esito::IntestazioneNonValida;
        return c;
    }
    // Such a line would be read by position into a wrong total and saved so, sorted among
    // the others.
    if (const auto storta = primaRigaClassificaNonValida(righe)) {
        c.esito = ClassificaBonus::Esito::RigaNonValida;
        c.rigaNonValida = storta->riga;
        c.difetto = storta->difetto;
        return c;
    }
    // Set when any station line has only blanks in the bonus-check columns. The items are still
    // built, so the list can show them.
    bool nonTerminato = false;
    c.voci.reserve(righe.size());
    // Empty lines are skipped, so an item's index need not match its line number in the file.
    c.voci << righe.first();
    for (qsizetype i = 1; i < righe.size(); ++i) {
        const QString& r = righe[i];
        if (r.isEmpty()) continue;
        c.voci << r.left(cla::lunghezzaInserimento);
        if (Mid(r, cla::controllo_bonus.inizio, cla::controllo_bonus.larghezza) ==
            QString(cla::controllo_bonus.larghezza, QLatin1Char(' ')))
            nonTerminato = true;
    }
    // With `ControlloNonTerminato` the items are kept, and the save is refused later through
    // `controlloNonTerminato`.
    c.esito = nonTerminato ? ClassificaBonus::Esito::ControlloNonTerminato : ClassificaBonus::Esito::Caricata;
    return c;
}

int riscriviClassificaCaricata(const QString& percorso, const QStringList& voci)
{
    QStringList righe;
    righe.reserve(voci.size());
    // The header is cut too, at the full line width, unlike in `ordinaSalvaClassificaBonus` when
    // it stands alone.
    for (const QString& v : voci) righe << v.left(kLunghezzaRigaClaCompleta);
    return scriviRighe(percorso, righe);
}

QString rifiutoSalvataggioBonus(const QStringList& voci, const QString& categoria, bool controlloNonTerminato,
                                bool bonusNonCalcolati)
{
    const QChar CR = QLatin1Char('\r');
    // The tests run in a fixed order. An unfinished check wins over every other reason, even over
    // an empty list.
    if (controlloNonTerminato) return QStringLiteral(" Devi terminare i controlli (Opz. 4 menu), prima di salvare");
    // The 50 MHz foreign ranking takes no bonus: it may be saved as it was loaded.
    if (categoria != QLatin1String("1EC")) {
        if (bonusNonCalcolati)
            return QStringLiteral(" Hai caricato la classifica di banda, MA non hai calcolato i bonus.") + CR +
                   QStringLiteral(" NON è possibile salvare se prima non conteggi i bonus");
        // Item 0 is the header and is skipped. A station item shorter than `cla::inizioBonus` has
        // no bonus columns yet.
        for (qsizetype i = 1; i < voci.size(); ++i)
            if (voci[i].size() < cla::inizioBonus)
                return QStringLiteral(" NON HAI TERMINATO IL CALCOLO DEI BONUS.") + CR +
                       QStringLiteral(" NON è possibile salvare se prima non termini i conteggi.");
    }
    // The empty-list refusal comes last. For a category other than 1EC, an empty list is refused
    // here only when `bonusNonCalcolati` is false.
    if (voci.isEmpty()) return QStringLiteral(" E'necessario caricare una classifica");
    return {};
}

SalvataggioBonus ordinaSalvaClassificaBonus(const QStringList& voci, const QString& categoria, const QString& percorso)
{
    SalvataggioBonus s;
    QStringList righe;
    righe.reserve(voci.size());
    // The header goes to the sort untouched, and only station lines are cut before being ordered
    // on the month-total columns.
    for (qsizetype i = 0; i < voci.size(); ++i) righe << (i == 0 ? voci[i] : voci[i].left(kLunghezzaRigaClaCompleta));
    QStringList ordinate =
        ordinaRighe(righe, cla::totale_mese.inizio, cla::totale_mese.larghezza, kLunghezzaRigaClaCompleta);
    // The header goes to the file at the width of the station lines; alone, it stays whole.
    if (ordinate.size() > 1) ordinate[0] = ordinate[0].left(kLunghezzaRigaClaCompleta);
    // On a failed write, `s.voci` stays empty and the caller gets only the error.
    s.errore = scriviRighe(percorso, ordinate);
    if (s.errore != err::nessuno) return s;

    // 1HB and 1EC lists show no position numbers.
    const bool senzaPosizione = categoria == QLatin1String("1HB") || categoria == QLatin1String("1EC");
    s.voci.reserve(ordinate.size());
    // The list's header is the loaded one, whole, not the possibly cut `ordinate[0]`.
    if (!voci.isEmpty()) s.voci << voci.first();
    for (qsizetype n = 1; n < ordinate.size(); ++n)
        s.voci << (senzaPosizione ? ordinate[n] : ordinate[n] + QStringLiteral("  ") + QString::number(n));
    return s;
}

QString daFareBonusInterrotti()
{
    return QStringLiteral("la classifica è com'era prima dei bonus: calcola di nuovo i bonus e premi "
                          "\"Ordina e salva classifica\"");
}

QString flagBonusClassifica(const QString& nome, const QString& mese_contest)
{
    // The first option whose built name equals `nome` decides, and a name matching no option gives
    // an empty flag.
    for (const OpzioneBonus& o : opzioniBonus()) {
        if (nome != nomeClassificaBonus(o.prefisso, mese_contest)) continue;
        const QString codice = categoriaClassifica(nome);
        // A code unknown to `trovaCategoria` gives no flag.
        const Categoria* c = trovaCategoria(codice);
        if (!c) return {};
        // The home microwave bands share the flag of their overall category.
        if (c->casa && c->microonde) return QStringLiteral("5HB");
        // A home band gives its own code, such as "2HB". Among the rest, only 1EC marks a flag,
        // and any other foreign code gives an empty one.
        if (c->casa || codice == QLatin1String("1EC")) return codice;
        return {};
    }
    return {};
}

std::optional<int> rigaDelCall(const QStringList& voci, const QString& call)
{
    // The search starts at index 0, so the header itself can match. The result is a list index,
    // not a file line, and the match is case-sensitive.
    for (qsizetype i = 0; i < voci.size(); ++i)
        if (Trim(Left(voci[i], 12)) == call) return int(i);
    return std::nullopt;
}

}  // namespace velk
