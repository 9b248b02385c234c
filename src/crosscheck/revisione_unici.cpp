#include "crosscheck/revisione_unici.h"

#include <algorithm>
#include <functional>

#include "contest/vb.h"
#include "crosscheck/ricerche_mese.h"

namespace velk {

namespace {

const QChar CR = QLatin1Char('\r');

QStringView senzaBlanchiFinali(QStringView s)
{
    while (s.endsWith(QLatin1Char(' '))) s.chop(1);
    return s;
}

}  // namespace

// ---- the similar calls -----------------------------------------------------------------------

CascataSimili cascataSimili(const QsoBanda& altri, const QString& call, const QString& locatore)
{
    struct Passata {
        bool stessoLocatore;
        bool pulita;  // the worked call without leading blanks as well
        bool rossa;
        QString testo;
        std::function<bool(const QString&)> prova;
    };
    const QString primeDue = Left(call, 2), ultimeDue = Right(call, 2), ultimeTre = Right(call, 3);
    const QString centrali = Mid(call, 2, 3), primeQuattro = Left(call, 4);
    const auto contiene = [](const QString& parte) {
        return [parte](const QString& lavorato) { return lavorato.contains(parte); };
    };
    const Passata passate[] = {
        {false, false, true, call, contiene(call)},
        {true, false, true, primeDue + QLatin1Char('-') + ultimeDue,
         [&](const QString& lavorato) { return Left(lavorato, 2) == primeDue && Right(lavorato, 2) == ultimeDue; }},
        {true, true, false, ultimeTre, contiene(ultimeTre)},
        {false, true, false, ultimeTre, contiene(ultimeTre)},
        {true, false, false, centrali, contiene(centrali)},
        {true, false, false, primeQuattro, contiene(primeQuattro)},
    };
    CascataSimili c;
    for (int p = 0; p < 6; ++p) {
        const Passata& passata = passate[p];
        for (int j = 0; j < altri.numero(); ++j) {
            if (passata.stessoLocatore && altri.locatori[j] != locatore) continue;
            const QString lavorato = passata.pulita ? Trim(altri.call[j]) : RTrim(altri.call[j]);
            if (!passata.prova(lavorato)) continue;
            c.righe << Left(altri.righe[j], 36);
        }
        if (c.righe.isEmpty()) continue;
        c.passata = p + 1;
        c.testo = passata.testo;
        c.rossa = passata.rossa;
        if (p == 0) c.righe << QStringLiteral("------------------------------------------>");
        break;
    }
    return c;
}

// ---- the QSOs in the locator and in other bands -----------------------------------------------------

QStringList qsoNelLocatoreUnico(const QsoBanda& altri, const QString& locatore)
{
    QStringList out;
    for (int j = 0; j < altri.numero(); ++j)
        if (RTrim(altri.locatori[j]) == locatore) out << rigaElenco(altri.righe[j]) + QStringLiteral(" *");
    return out;
}

AltreBande presenzeInAltreBande(const QStringList& libreria_totale, int numero, const QString& call,
                                const QString& categoria)
{
    AltreBande a;
    const qsizetype n = std::min<qsizetype>(numero, libreria_totale.size());
    for (qsizetype i = 0; i < n; ++i) {
        const QString& riga = libreria_totale[i];
        // Views, not copies: the libraries of a month are long.
        if (senzaBlanchiFinali(QStringView(riga).mid(std::min<qsizetype>(12, riga.size())).left(12)) != call) continue;
        ++a.volte;
        // A short list: the first QSO found is left out, and none after the ninth.
        if (a.volte < 2 || a.volte > 9 || Mid(riga, 32, 3) == categoria) continue;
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
        return prima + 1 < 5 ? call.mid(prima + 1, 12) : call.left(prima);
    case 2: {
        const qsizetype seconda = call.indexOf(barra, prima + 1);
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
        trovato = base && cerca(*base, true);
        nota.base = trovato;
        nota.trovato = nota.trovato || trovato;
    }
    if (!trovato) nota.testo.clear();
    return nota;
}

std::optional<QString> categoriaCompagna(const QString& categoria)
{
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
    for (const QString& voce : archivio)
        if (senzaBlanchiFinali(QStringView(voce).left(12)) == call) out << voce + QStringLiteral("  Data base Interno");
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

int presenzeCallUnico(const QsoBanda& altri, const QString& call)
{
    const QString cercato = Trim(call);
    return int(std::count_if(altri.call.begin(), altri.call.end(),
                             [&](const QString& c) { return Trim(c) == cercato; }));
}

bool mancaNumero(const QString& call)
{
    if (!call.startsWith(QLatin1String("HB")) && !call.startsWith(QLatin1String("HE"))) return false;
    return !call.contains(QLatin1Char('/')) && std::none_of(call.begin(), call.end(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
}

QString messaggioLocatoreErratoUnico(const QString& locatore)
{
    return QStringLiteral(" il locatore ") + locatore + QStringLiteral(" è SBAGLIATO ") + CR +
           QStringLiteral(" non ci possono essere numeri oltre ai due centrali, verifica la lettera O con lo zero ") +
           CR + QStringLiteral("      ") + CR +
           QStringLiteral(" IL PUNTEGGIO E' GIA' STATO DECURTATO IN ''INSERIMENTO LOG''") + CR + QStringLiteral(" ") +
           CR + QStringLiteral(" considera il qso valido per non togliere 2 volte il lo stesso punteggio");
}

}  // namespace velk
