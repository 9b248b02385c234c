/*
 * Looks for a QSO in the partner's own records and grades each worked call that resembles the
 * examined station's call. The first pass reads the partner's QSO-sum lines in order and tests
 * each against the six rules of regoleSomiglianza, writing one line per rule that holds and
 * stopping at the first exact copy. Only when that pass lists nothing, the records it kept are
 * tried again with a single wildcard position. The rule table supplies each line's error grade,
 * which mask it shows, the caption it leaves and the flag it raises on the result.
 */
#include "crosscheck/ricerca_qso.h"

#include "contest/qso_record.h"
#include "contest/righe_librerie.h"
#include "contest/vb.h"

namespace velk {

namespace {

constexpr int kCaratteriValutati = 10;
constexpr int kPosizioniJolly = 9;

const QString kZeroErrori = QStringLiteral(" (0 err.) ");
const QString kUnErrore = QStringLiteral(" (1 err.) ");
const QString kDueErrori = QStringLiteral(" (2 err.) ");

// One record of the partner, as the search takes it from a QSO-sum line.
struct RecordCorrispondente {
    QString ora;       // field 2, blanks removed
    QString lavorato;  // field 3, blanks removed
    QString mostrato;  // from field 3 to the category code
};

// None when the line holds no three fields.
std::optional<RecordCorrispondente> leggiRecord(const QString& riga)
{
    // The line is first turned into the record plus its category code; the three fields are then
    // taken from that form.
    const QString conCategoria = recordConCategoriaSommaQso(riga);
    const qsizetype primo = conCategoria.indexOf(QLatin1Char(';'));
    const qsizetype secondo = primo < 0 ? -1 : conCategoria.indexOf(QLatin1Char(';'), primo + 1);
    // Three ';' are needed: two to bound fields 2 and 3, one after field 3.
    if (secondo < 0 || conCategoria.indexOf(QLatin1Char(';'), secondo + 1) < 0) return std::nullopt;
    // The shown text starts right after the second ';', so it keeps field 3's blanks and
    // everything that follows it.
    return RecordCorrispondente{campoGrezzo(conCategoria, 2).remove(QLatin1Char(' ')),
                                campoGrezzo(conCategoria, 3).remove(QLatin1Char(' ')), conCategoria.mid(secondo + 1)};
}

QString rigaSimile(const QString& corrispondente, const RecordCorrispondente& r, const QString& grado,
                   const QString& maschera)
{
    // Seven blanks are added before the cut to 40, so a short text is followed by at least seven
    // blanks and a long one is cut at 40 characters.
    return corrispondente + QLatin1Char(' ') + r.ora + QLatin1Char(';') +
           Left(r.mostrato + QStringLiteral("       "), 40) + grado + maschera;
}

struct Regola {
    QString grado;
    bool posizionale;  // which mask the line shows
    std::optional<QString> didascalia;
    bool EsitoRicercaQso::*flag;
};

// n is a rule number from regoleSomiglianza (1 to 6), so the table is read at n - 1. A null flag
// (the exact copy) raises no flag, and an empty caption leaves the previous one in place.
const Regola& regola(int n)
{
    static const Regola regole[] = {
        {kZeroErrori, true, QStringLiteral("  Errori       Call Corretto 0"), nullptr},
        {kUnErrore, true, QStringLiteral("            Call più simile 2"), &EsitoRicercaQso::un_errore},
        {kUnErrore, true, QStringLiteral("            Call più simile 3"), &EsitoRicercaQso::un_errore},
        {kDueErrori, true, QStringLiteral("            Call più simile 4"), &EsitoRicercaQso::due_errori},
        {kDueErrori, true, std::nullopt, &EsitoRicercaQso::lettere_invertite},
        {kUnErrore, false, QStringLiteral("            Call più simile 5"), &EsitoRicercaQso::un_errore},
    };
    return regole[n - 1];
}

}  // namespace

Confronto confronta(const QString& call, const QString& lavorato)
{
    Confronto c;
    // Characters past the tenth are never graded: for a 12-character call, L is 10.
    c.lunghezza = int(std::min<qsizetype>(call.size(), kCaratteriValutati));
    for (int k = 0; k < c.lunghezza; ++k) {
        const QChar ch = call[k];
        // Presence ignores position and repetition: "AA" against "A" counts two present
        // characters.
        const bool presente = lavorato.contains(ch);
        const bool alPosto = k < lavorato.size() && lavorato[k] == ch;
        c.presenti += presente;
        c.posizionali += alPosto;
        c.maschera_presenti += presente ? ch : QLatin1Char('_');
        c.maschera_posizionale += alPosto ? ch : QLatin1Char('_');
    }
    return c;
}

std::vector<int> regoleSomiglianza(const QString& call, const QString& lavorato)
{
    const Confronto c = confronta(call, lavorato);
    const int L = c.lunghezza, A = c.presenti, P = c.posizionali;
    std::vector<int> out;
    // Several rules can hold for the same W, and each one lists its own line. For example, "I1ABC"
    // against "I1ACB" gives L=5, A=5, P=3, so only rule 5 holds: two errors, letters swapped,
    // positional mask "I1A__".
    if (A == L && P == L) out.push_back(1);
    if (A == L - 1 && P == L - 1) out.push_back(2);
    if (A == L && P == L - 1) out.push_back(3);
    // Rules 4 and 5 need more than four graded characters, so a short call is never graded with
    // two errors.
    if (L > 4 && A == L - 2 && P == L - 2) out.push_back(4);
    if (L > 4 && A == L && P == L - 2) out.push_back(5);
    // Example: "I1ABC" against "I1ABD" gives A=4 and P=4, so rule 2 holds. Rule 6 does not,
    // because the last three characters "ABC" and "ABD" differ.
    if (A == L - 1 && Right(call, 3) == Right(lavorato, 3)) out.push_back(6);
    return out;
}

int posizioneJolly(const QString& candidato, const QString& modello, qsizetype posizioni)
{
    // Example: candidato "I1ABC", modello "I1XBC". At k=0 and k=1 the tail does not fit; at k=2
    // the head "I1" and the tail "BC" both fit, so the result is 3.
    posizioni = std::min(posizioni, modello.size());
    for (qsizetype k = 0; k < posizioni; ++k) {
        const QStringView prima = QStringView(modello).left(k);
        const QStringView dopo = QStringView(modello).mid(k + 1);
        // The size test keeps the head and the tail from overlapping inside a short candidate.
        if (candidato.size() >= prima.size() + dopo.size() && candidato.startsWith(prima) && candidato.endsWith(dopo))
            return int(k + 1);
    }
    return 0;
}

bool simileConJolly(const QString& call, const QString& lavorato)
{
    return posizioneJolly(call, lavorato, kPosizioniJolly) > 0;
}

EsitoRicercaQso cercaQsoNelLogDelCorrispondente(const QStringList& righeSomma, const QString& corrispondente,
                                                const QString& call_esaminato)
{
    EsitoRicercaQso esito;
    // The station's call is converted once by callConBarra, and every comparison uses that form.
    const QString call = callConBarra(call_esaminato);
    std::vector<RecordCorrispondente> suoi;
    bool esatto = false;
    for (const QString& riga : righeSomma) {
        // Only lines owned by the partner count; the other records are skipped before they are
        // parsed.
        if (proprietarioSommaQso(riga) != corrispondente) continue;
        const auto r = leggiRecord(riga);
        if (!r) continue;
        suoi.push_back(*r);
        const Confronto c = confronta(call, r->lavorato);
        for (const int n : regoleSomiglianza(call, r->lavorato)) {
            const Regola& g = regola(n);
            esito.righe << rigaSimile(corrispondente, *r, g.grado,
                                      g.posizionale ? c.maschera_posizionale : c.maschera_presenti);
            if (g.didascalia) esito.didascalia = g.didascalia;
            // The pointer to member sets whichever of the three bools the rule names.
            if (g.flag) esito.*g.flag = true;
            if (n == 1) esatto = true;
        }
        // The exact copy settles it: the partner's later records are not looked at.
        if (esatto) break;
    }
    // Any line from the rules, exact or not, skips the wildcard pass.
    if (!esito.righe.isEmpty()) return esito;
    // The wildcard pass runs over every record kept in the first pass. Its lines always show the
    // worked call itself, not a mask.
    for (const RecordCorrispondente& r : suoi) {
        if (!simileConJolly(call, r.lavorato)) continue;
        esito.righe << rigaSimile(corrispondente, r, kUnErrore, r.lavorato);
        esito.didascalia = QStringLiteral("            Call più simile 6");
        esito.un_errore = true;
    }
    return esito;
}

QStringList qsoNonNelLog(const QString& call_esaminato)
{
    return {QStringLiteral("  Il qso NON esiste sul log di ") + call_esaminato, QString(),
            QStringLiteral("      questo è un problema del programma."), QString()};
}

}  // namespace velk
