#include "scoring/bonus.h"

#include <QHash>
#include <algorithm>
#include <cmath>

#include "contest/lista_errori.h"
#include "contest/locatore.h"
#include "contest/qso_record.h"
#include "contest/riga_classifica.h"
#include "contest/stazione.h"
#include "contest/vb.h"

namespace velk {

namespace {

template <typename C>
bool contiene(const C& elenco, const QString& v)
{
    return std::find(elenco.begin(), elenco.end(), v) != elenco.end();
}

// What the computation knows of one QSO besides the QSO itself.
struct StatoQso {
    QString quadrato;
    bool casa = false;      // worked call is a home station
    bool sei = false;       // the locator has six characters
    bool sintassi = false;  // ... and they make a locator
    int sqr_valido = 1;     // the square counts for this QSO
    int sqr_ripetuti = 0;   // QSOs of the station in this square, 0 when it is the only one
    bool in_lista_errori = false;
};

QString rigaControllo(const QsoBonus& q, const StatoQso& s)
{
    return q.locatore + QLatin1Char(' ') + q.call + QLatin1Char('-') + QString::number(s.sqr_valido) +
           QLatin1Char('-') + (s.in_lista_errori ? QStringLiteral("si") : QStringLiteral("no")) + QLatin1Char('-') +
           QString::number(s.sqr_ripetuti) + QStringLiteral("- ") +
           (s.in_lista_errori ? QLatin1Char('0') : QLatin1Char('1'));
}

QString voceBonus(const QsoBonus& q, const StatoQso& s)
{
    return s.quadrato + QStringLiteral(" (") + q.call.toLower() + QLatin1Char('-') + q.scambio + QStringLiteral(")   ");
}

// A square counts only for the first QSO of a `bloccante` kind in it: every later QSO of the
// square loses it, whatever its own kind.
template <typename Bloccante>
void bloccaRipetuti(std::vector<StatoQso>& stato, Bloccante bloccante)
{
    QSet<QString> presi;
    for (StatoQso& s : stato) {
        if (presi.contains(s.quadrato)) s.sqr_valido = 0;
        if (bloccante(s)) presi.insert(s.quadrato);
    }
}

}  // namespace

std::optional<QsoBonus> qsoDaSommaQso(const QString& riga)
{
    QsoRecord r;
    if (!scomponiRecordQso(riga, r)) return std::nullopt;
    return QsoBonus{r.qso_call_pulito, r.qso_locatore_pulito, RTrim(r.qso_scambio)};
}

QSet<QString> callConCorrezione(const QStringList& righeErrori)
{
    QSet<QString> calls;
    for (const QString& r : righeErrori)
        if (erroreConCorrezione(r)) calls.insert(callErrore(r));
    return calls;
}

QString quadratoQso(const QsoBonus& q)
{
    return q.locatore.left(4);
}

EsitoBonus calcolaBonus(const QString& riga, const std::vector<QsoBonus>& qso, const QSet<QString>& callErrati,
                        const OpzioniBonus& opzioni)
{
    EsitoBonus e;
    e.punti_validi = std::llround(Val(Mid(riga, cla::punteggio_finale.inizio, cla::punteggio_finale.larghezza)));

    const std::size_t n = qso.size();
    std::vector<StatoQso> stato(n);
    QHash<QString, int> perQuadrato;
    for (std::size_t i = 0; i < n; ++i) {
        StatoQso& s = stato[i];
        s.quadrato = quadratoQso(qso[i]);
        s.casa = stazioneSvizzera(qso[i].call);
        s.sei = qso[i].locatore.size() == 6;
        s.sintassi = s.sei && locatoreValido(qso[i].locatore.toUpper());
        s.sqr_valido = s.sintassi ? 1 : 0;
        ++perQuadrato[s.quadrato];
    }
    for (StatoQso& s : stato) {
        const int k = perQuadrato.value(s.quadrato);
        s.sqr_ripetuti = k > 1 ? k : 0;
        e.squares_temp << s.quadrato + QLatin1Char(' ') + QString::number(s.sqr_ripetuti);
    }

    // The error list drops a home QSO by its call: every QSO with a listed call goes.
    if (opzioni.errori) {
        for (std::size_t i = 0; i < n; ++i) {
            if (stato[i].casa && callErrati.contains(qso[i].call)) {
                stato[i].sqr_valido = 0;
                stato[i].in_lista_errori = true;
            }
        }
    }
    // A dropped QSO leaves its square to the next one; a QSO with a wrong locator keeps it.
    bloccaRipetuti(stato, [](const StatoQso& s) { return s.casa && !s.in_lista_errori; });

    for (std::size_t i = 0; i < n; ++i) {
        const StatoQso& s = stato[i];
        if (!s.casa) continue;
        if (s.sqr_valido == 1) {
            ++e.numero_squares_validi;
            e.lista_squares_validi += s.quadrato + QLatin1Char('-');
        } else if (s.in_lista_errori && s.sqr_ripetuti == 0) {
            ++e.numero_squares_errore;
            e.errore_sqr += QLatin1Char(' ') + s.quadrato;
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        const QString controllo = rigaControllo(qso[i], stato[i]);
        e.list1 << controllo;
        if (stato[i].in_lista_errori) e.list2 << controllo;
        e.list3 << controllo;
    }

    // The bonuses go to home QSOs with a six-character locator whose square still counts.
    const auto candidato = [&](std::size_t i) { return stato[i].casa && stato[i].sei; };
    if (opzioni.quadrati) {
        for (std::size_t i = 0; i < n; ++i) {
            if (!candidato(i) || !contiene(kQuadratiBonus, stato[i].quadrato)) continue;
            if (stato[i].sqr_valido == 1) {
                ++e.numero_bonus_squares;
                e.lista_bonus_squares += voceBonus(qso[i], stato[i]);
            }
            if (opzioni.errori) e.list3 << rigaControllo(qso[i], stato[i]);
        }
    }
    if (opzioni.cantoni) {
        // A canton is taken by its first QSO, which earns it only when its square counts.
        std::array<bool, kCantoniBonus.size()> preso{};
        for (std::size_t i = 0; i < n; ++i) {
            if (!candidato(i)) continue;
            const auto c = std::find(kCantoniBonus.begin(), kCantoniBonus.end(), qso[i].scambio);
            if (c == kCantoniBonus.end() || preso[c - kCantoniBonus.begin()]) continue;
            preso[c - kCantoniBonus.begin()] = true;
            if (stato[i].sqr_valido == 1) {
                ++e.numero_bonus_cantoni;
                e.lista_bonus_cantoni += voceBonus(qso[i], stato[i]);
            }
            if (opzioni.errori) e.list2 << rigaControllo(qso[i], stato[i]);
        }
    }
    if (opzioni.coppie) {
        for (std::size_t i = 0; i < n; ++i) {
            if (!candidato(i) || stato[i].sqr_valido != 1) continue;
            for (const CoppiaBonus& c : kCoppieBonus) {
                if (stato[i].quadrato == c.quadrato && qso[i].scambio == c.cantone) {
                    ++e.numero_bonus_1000;
                    e.lista_bonus_1000 += voceBonus(qso[i], stato[i]);
                }
            }
        }
    }

    // Squares worked with foreign stations: the error list drops none of them.
    for (StatoQso& s : stato) s.sqr_valido = !s.casa && s.sintassi ? 1 : 0;
    bloccaRipetuti(stato, [](const StatoQso& s) { return !s.casa; });
    for (std::size_t i = 0; i < n; ++i) {
        if (stato[i].casa || stato[i].sqr_valido != 1) continue;
        ++e.numero_squares_esteri;
        e.lista_squares_esteri +=
            stato[i].quadrato + QStringLiteral(" (") + qso[i].call.toLower() + QStringLiteral(")   ");
    }

    e.numero_bonus = e.numero_bonus_squares + e.numero_bonus_cantoni + e.numero_bonus_1000;
    e.punti_bonus = kPuntiQuadratoBonus * e.numero_bonus_squares + kPuntiCantoneBonus * e.numero_bonus_cantoni +
                    kPuntiCoppiaBonus * e.numero_bonus_1000;
    e.totale_mese = e.punti_validi + e.punti_bonus;

    RigaClassifica r = leggiRigaClassifica(riga);
    r.bonus = colonneBonus(e.totale_mese, e.numero_bonus, e.punti_bonus);
    e.riga = scriviRigaClassifica(r);
    return e;
}

}  // namespace velk
