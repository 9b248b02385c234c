/*
 * Gathers the evidence for reviewing one unique call from four sources: the band's other-log QSOs
 * (QsoAltri over its IndiceBanda), the month's total library, the entrants lists and the call
 * archive. Each function stands alone and returns lines or values ready to show. Lookups by call
 * or locator go through indexes: the band index, a per-call index of the total library kept in a
 * static IndiceDiLista, and indiceArchivio. In both walks over band lines, altri.tiene(j) decides
 * which lines count. Left, Mid and Right take 1-based columns, while the QString and QStringView
 * methods used here take 0-based indexes.
 */
#include "crosscheck/revisione_unici.h"

#include <algorithm>
#include <functional>

#include "contest/vb.h"
#include "crosscheck/archivio_call.h"
#include "crosscheck/indice_liste.h"
#include "crosscheck/ricerche_mese.h"

namespace velk {

namespace {

const QChar CR = QLatin1Char('\r');

// Works on views, so trimming copies nothing.
QStringView senzaBlanchiFinali(QStringView s)
{
    while (s.endsWith(QLatin1Char(' '))) s.chop(1);
    return s;
}

// Trims blanks at both ends, where senzaBlanchiFinali trims only the end.
QStringView pulito(QStringView s)
{
    s = senzaBlanchiFinali(s);
    while (s.startsWith(QLatin1Char(' '))) s = s.sliced(1);
    return s;
}

}  // namespace

// ---- the similar calls -----------------------------------------------------------------------

CascataSimili cascataSimili(const QsoAltri& altri, const QString& call, const QString& locatore)
{
    // stessoLocatore limits a pass to the examined locator's lines; pulita chooses which trimmed
    // form of the worked call the test sees.
    struct Passata {
        bool stessoLocatore;
        bool pulita;  // the worked call without leading blanks as well
        bool rossa;
        QString testo;
        std::function<bool(QStringView)> prova;
    };
    const QString primeDue = Left(call, 2), ultimeDue = Right(call, 2), ultimeTre = Right(call, 3);
    const QString centrali = Mid(call, 2, 3), primeQuattro = Left(call, 4);
    // Builds a substring test that captures its part by value.
    const auto contiene = [](const QString& parte) {
        return [parte](QStringView lavorato) { return lavorato.contains(parte); };
    };
    // The array order is the cascade order. Pass 2 captures primeDue and ultimeDue by reference,
    // which holds because they outlive the loop.
    const Passata passate[] = {
        {false, false, true, call, contiene(call)},
        {true, false, true, primeDue + QLatin1Char('-') + ultimeDue,
         [&](QStringView lavorato) { return lavorato.left(2) == primeDue && lavorato.right(2) == ultimeDue; }},
        {true, true, false, ultimeTre, contiene(ultimeTre)},
        {false, true, false, ultimeTre, contiene(ultimeTre)},
        {true, false, false, centrali, contiene(centrali)},
        {true, false, false, primeQuattro, contiene(primeQuattro)},
    };
    // The passes in the locator walk its lines; the others walk the band's calls, each once,
    // and take the lines of those that fit, in file order.
    const IndiceBanda& banda = altri.banda();
    // Fetched once and shared by passes 2, 3, 5 and 6.
    const std::vector<int>& nelLocatore = banda.righeNelLocatore(locatore);
    CascataSimili c;
    for (int p = 0; p < 6; ++p) {
        const Passata& passata = passate[p];
        std::vector<int> righe;
        if (passata.stessoLocatore) {
            // Lines come in the order the locator index gives them, with no sort.
            for (const int j : nelLocatore)
                if (altri.tiene(j) && passata.prova(passata.pulita ? pulito(banda.call(j)) : senzaBlanchiFinali(banda.call(j))))
                    righe.push_back(j);
        } else {
            for (const IndiceBanda::Call& lavorato : banda.calls()) {
                // Each distinct band call is tested once, and a match brings in all its kept
                // lines. Lines of different calls interleave, hence the sort that follows.
                if (!passata.prova(passata.pulita ? lavorato.pulito : lavorato.senzaFinali)) continue;
                for (const int j : lavorato.righe)
                    if (altri.tiene(j)) righe.push_back(j);
            }
            std::sort(righe.begin(), righe.end());
        }
        // c.righe is still empty at this point, because the loop stops at the first pass that adds
        // any line.
        for (const int j : righe) c.righe << banda.riga(j).left(36).toString();
        if (c.righe.isEmpty()) continue;
        c.passata = p + 1;
        c.testo = passata.testo;
        c.rossa = passata.rossa;
        // Only the strongest pass gets the closing arrow.
        if (p == 0) c.righe << QStringLiteral("------------------------------------------>");
        break;
    }
    return c;
}

// ---- the QSOs in the locator and in other bands -----------------------------------------------------

QStringList qsoNelLocatoreUnico(const QsoAltri& altri, const QString& locatore)
{
    // The locator columns that are the locator once their trailing blanks go: it, and it
    // followed by blanks up to the six columns.
    std::vector<int> righe;
    // A locator ending in a blank finds nothing, and neither does one longer than six. For
    // example, "JN45" is looked up as "JN45", "JN45 " and "JN45  "; the sort then merges the three
    // sets into file order.
    if (!locatore.endsWith(QLatin1Char(' ')))
        for (QString colonne = locatore; colonne.size() <= 6; colonne += QLatin1Char(' '))
            for (const int j : altri.banda().righeNelLocatore(colonne))
                if (altri.tiene(j)) righe.push_back(j);
    std::sort(righe.begin(), righe.end());
    QStringList out;
    for (const int j : righe) out << rigaElenco(altri.banda().riga(j).toString()) + QStringLiteral(" *");
    return out;
}

namespace {

// The month's total libraries by worked call (columns 13-24 without trailing blanks): the
// places of its lines, in file order. Made once for the lines the program holds.
struct LibreriaPerCall {
    // Holds the lines so that the views in perCall point into strings the shared result keeps
    // alive.
    QStringList righe;
    QHash<QStringView, std::vector<int>> perCall;
};

std::shared_ptr<const LibreriaPerCall> libreriaPerCall(const QStringList& libreria_totale)
{
    // A single cache serves every call of this function; the lambda builds the index when memoria
    // needs one for the given list.
    static IndiceDiLista<LibreriaPerCall> memoria;
    return memoria.per(libreria_totale, [](const QStringList& righe) {
        LibreriaPerCall l{righe, {}};
        for (int i = 0; i < int(l.righe.size()); ++i) {
            const QString& riga = l.righe[i];
            // Views, not copies: the libraries of a month are long.
            l.perCall[senzaBlanchiFinali(QStringView(riga).mid(std::min<qsizetype>(12, riga.size())).left(12))]
                .push_back(i);
        }
        return l;
    });
}

}  // namespace

AltreBande presenzeInAltreBande(const QStringList& libreria_totale, int numero, const QString& call,
                                const QString& categoria)
{
    AltreBande a;
    // Only the first numero lines count, clamped to the list's size.
    const qsizetype n = std::min<qsizetype>(numero, libreria_totale.size());
    const std::shared_ptr<const LibreriaPerCall> l = libreriaPerCall(libreria_totale);
    const auto it = l->perCall.constFind(call);
    if (it == l->perCall.cend()) return a;
    for (const int i : *it) {
        // Indexes are stored ascending, so the first one at or past the limit ends the walk.
        if (i >= n) break;
        const QString& riga = l->righe[i];
        ++a.volte;
        // A short list: the first QSO found is left out, and none after the ninth.
        if (a.volte < 2 || a.volte > 9 || Mid(riga, 32, 3) == categoria) continue;
        // Locator (columns 25-30), four blanks, worked call (13-24), category (32-34).
        a.righe << Mid(riga, 25, 6) + QStringLiteral("    ") + Mid(riga, 13, 12) + Mid(riga, 32, 3);
    }
    return a;
}

// ---- the entrants ---------------------------------------------------------------------------------

std::optional<QString> callBase(const QString& call)
{
    const QLatin1Char barra('/');
    const qsizetype prima = call.indexOf(barra);
    if (prima < 0) return std::nullopt;
    switch (call.count(barra)) {
    case 1:
        // With 0-based indexes, "F/HB9ABC" has its slash at 1 and gives "HB9ABC", and so does
        // "HB9ABC/P" with its slash at 6. A slash at index 3 or below selects the part after it.
        return prima + 1 < 5 ? call.mid(prima + 1, 12) : call.left(prima);
    case 2: {
        const qsizetype seconda = call.indexOf(barra, prima + 1);
        // "F/HB9ABC/P" gives the part between the slashes, "HB9ABC".
        return call.mid(prima + 1, seconda - prima - 1);
    }
    default:
        return std::nullopt;
    }
}

NotaPartecipante notaPartecipante(const QStringList& partecipanti, int numero, const QString& call,
                                  const QString& categoria)
{
    NotaPartecipante nota;
    const qsizetype n = std::min<qsizetype>(numero, partecipanti.size());
    // Scans the first n entrants of the category (columns 20-22) for a substring match; each match
    // overwrites the text, so the last one wins.
    const auto cerca = [&](const QString& parte, bool base) {
        bool trovato = false;
        for (qsizetype i = 0; i < n; ++i) {
            const QString& p = partecipanti[i];
            if (Mid(p, 20, 3) != categoria || !p.contains(parte)) continue;
            trovato = true;
            nota.testo = base ? QStringLiteral("Partecipante:   ") + Left(p, 18) + QStringLiteral("       ") + Mid(p, 20, 3)
                              : QStringLiteral(" CALL PARTECIPANTE:   ") + Left(p, 18);
        }
        return trovato;
    };
    bool trovato = cerca(call, false);
    nota.trovato = trovato;
    if (call.contains(QLatin1Char('/'))) {
        // The call with "/" is looked up by the call whose log it stands for.
        const std::optional<QString> base = callBase(call);
        // From here trovato reflects only the base search. For a "/" call the text survives only
        // if the base call is found, while nota.trovato still records a hit from either search.
        trovato = base && cerca(*base, true);
        nota.base = trovato;
        nota.trovato = nota.trovato || trovato;
    }
    if (!trovato) nota.testo.clear();
    return nota;
}

std::optional<QString> categoriaCompagna(const QString& categoria)
{
    // The lookup works both ways: each code returns its partner in the same row.
    static const char* const coppie[][2] = {{"1HB", "1EC"}, {"2HB", "2EC"}, {"3HB", "3EC"}, {"4HB", "4EC"}};
    for (const auto& c : coppie) {
        if (categoria == QLatin1String(c[0])) return QString::fromLatin1(c[1]);
        if (categoria == QLatin1String(c[1])) return QString::fromLatin1(c[0]);
    }
    return std::nullopt;
}

std::optional<QString> notaPartecipanteBanda(const QStringList& righeFile, const QString& codice, const QString& call)
{
    std::optional<QString> nota;
    // Every line of the file is scanned and the last match wins; the text shows columns 1-12 and
    // the declared columns 13-18.
    for (const QString& p : righeFile)
        if (Mid(p, 20, 3) == codice && p.contains(call))
            nota = QLatin1Char(' ') + Left(p, 12) + QStringLiteral("ha dichiarato: ") + Mid(p, 13, 6) + CR +
                   QStringLiteral("il qso è evidenziato perchè ha meno di 2 presenze.");
    return nota;
}

// ---- the call archive -----------------------------------------------------------------------------

QStringList archivioEsatto(const QStringList& archivio, const QString& call)
{
    QStringList out;
    // Entries come in the order the archive index returns them.
    for (const int i : indiceArchivio(archivio)->conCall(call)) out << archivio[i] + QStringLiteral("  Data base Interno");
    return out;
}

QStringList archivioSimili(const QStringList& archivio, const QString& call)
{
    QStringList out;
    for (const QString& voce : archivio)
        if (senzaBlanchiFinali(QStringView(voce).left(12)).contains(call)) out << QString(8, QLatin1Char(' ')) + voce;
    return out;
}

// ---- the call itself -----------------------------------------------------------------------------

int presenzeCallUnico(const QsoAltri& altri, const QString& call)
{
    int volte = 0;
    // For each entry callPuliti gives for the trimmed call, altri.conCall of that entry's columns
    // is added.
    for (const int c : altri.banda().callPuliti(Trim(call))) volte += altri.conCall(altri.banda().callNumero(c).colonne);
    return volte;
}

bool mancaNumero(const QString& call)
{
    // "HBABC" is true, "HB9ABC" has a digit and is false, and "HB/ABC" is false for its slash.
    if (!call.startsWith(QLatin1String("HB")) && !call.startsWith(QLatin1String("HE"))) return false;
    return !call.contains(QLatin1Char('/')) && std::none_of(call.begin(), call.end(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
}

QString messaggioLocatoreErratoUnico(const QString& locatore)
{
    // Lines are joined by carriage returns.
    return QStringLiteral(" il locatore ") + locatore + QStringLiteral(" è SBAGLIATO ") + CR +
           QStringLiteral(" non ci possono essere numeri oltre ai due centrali, verifica la lettera O con lo zero ") +
           CR + QStringLiteral("      ") + CR +
           QStringLiteral(" IL PUNTEGGIO E' GIA' STATO DECURTATO IN ''INSERIMENTO LOG''") + CR + QStringLiteral(" ") +
           CR + QStringLiteral(" considera il qso valido per non togliere 2 volte il lo stesso punteggio");
}

}  // namespace velk
