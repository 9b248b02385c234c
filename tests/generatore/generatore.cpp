/*
 * Builds a synthetic contest month from the parameters: stations, logs for each band, QSOs between
 * logs and with stations that send no log, and faults whose expected outcomes the manifest
 * records. Generatore::genera runs its steps in a fixed order: spread the logs, choose the log
 * faults, then for each band pair the logs and fill from a pool, and after that add QSO faults,
 * repetitions, national QSOs for foreign logs, and finally sort and count. Every random draw comes
 * from one Casuale seeded with p.seme, so the same parameters give the same month only while the
 * order of draws stays unchanged. The steps share m_, coppie_ and pool_; the record indices held
 * in coppie_ are used only by guastiQso, before any record is removed or moved, and later steps
 * find pairs through the coppia number kept in each record.
 */
#include "generatore.h"

#include <QDate>
#include <QHash>
#include <algorithm>
#include <cmath>

#include "contest/stazione.h"
#include "insertion/calendario_contest.h"
#include "shell/mese.h"

namespace velk::generatore {

namespace {

// The contest runs from 17:00 to 22:10: 310 minutes.
constexpr int kDurata = 310;

// One row of the band table: category names for home and foreign logs, how the month's logs are
// shared out, how distance affects QSOs, and the texts the loggers draw from.
struct Banda {
    int mhz;
    const char* casa;
    const char* estero;
    double peso;    // share of the month's logs
    double scala;   // km over which the chance of a QSO falls to a third
    double cw;      // share of CW QSOs
    std::vector<const char*> pband;
    std::vector<const char*> pbandCasa;  // the renaming wants 13 from a 4HB log's band, not 1296
    std::vector<const char*> antenne;
    std::vector<const char*> potenze;
};
const std::vector<Banda>& bande()
{
    // The four peso values add up to 1.0, so distribuisciLog only has to hand out the rounding
    // remainder.
    static const std::vector<Banda> t = {
        {50, "1HB", "1EC", 0.15, 600, 0.10, {"50 MHz", "50MHz"}, {"50 MHz", "50MHz"}, {"5 el Yagi", "3 el Yagi", "HB9CV"},
         {"10", "50", "100", "400"}},
        {144, "2HB", "2EC", 0.45, 420, 0.15, {"144 MHz", "145 MHz", "144MHz"}, {"144 MHz", "145 MHz", "144MHz"},
         {"9 el Yagi", "2x 11 el Yagi", "17 el Yagi", "X-Quad"}, {"10", "25", "50", "100", "200", "500", "750"}},
        {432, "3HB", "3EC", 0.25, 320, 0.15, {"432 MHz", "435 MHz"}, {"432 MHz", "435 MHz"}, {"21 el Yagi", "2x 19 el Yagi", "Colinear"},
         {"10", "25", "50", "100", "150", "400"}},
        {1296, "4HB", "4EC", 0.15, 240, 0.25, {"1296 MHz", "1,3 GHz", "1.3 GHz"}, {"1,3 GHz", "1.3 GHz"},
         {"1.2 m dish", "35 el Yagi", "4x 23 el Yagi"}, {"5", "10", "20", "50", "100", "200"}},
    };
    return t;
}
const Banda& banda(int mhz)
{
    for (const Banda& b : bande())
        if (b.mhz == mhz) return b;
    // A frequency not in the table falls back to the 144 MHz row.
    return bande()[1];
}

const char* const kApparati[] = {"IC-9700", "FT-991A", "TS-2000", "IC-910H", "Transverter + FT-817"};
const char* const kLogger[] = {"VHFLog 4.2", "Contest Logger 2.7", "RegLog 3.1", "QRB-Log 1.9"};

// How far apart two stations are, for the chance of a QSO between them: a flat map is
// near enough over a few hundred km, and the pool draws need it millions of times.
double distanzaKm(const Stazione& a, const Stazione& b)
{
    constexpr double kmPerGrado = 111.2;
    const double dLat = a.latitudine - b.latitudine;
    // Multiplying by 3.14159265 / 360 converts degrees to radians and halves the latitude sum in
    // one step, giving the cosine of the mean latitude. Example: two stations at latitude 47 that
    // are 1 degree apart in longitude are about 111.2 * 0.682 ≈ 75.8 km apart.
    const double dLon = (a.longitudine - b.longitudine) * std::cos((a.latitudine + b.latitudine) * (3.14159265 / 360));
    return kmPerGrado * std::sqrt(dLat * dLat + dLon * dLon);
}

// One QSO between two logs: who, and where each side keeps its record.
struct Coppia {
    // log[] holds indices into m_.log, and record[] holds each side's index into that log's qso
    // vector.
    int log[2];
    int record[2];  // -1 once a side has lost its record
};

class Generatore {
public:
    // fabbrica_ is given caso_, which works only because caso_ is declared before fabbrica_;
    // swapping those two members would hand the factory an uninitialised generator.
    explicit Generatore(const Parametri& p) : p_(p), caso_(p.seme), fabbrica_(caso_) {}
    MeseGenerato genera();

private:
    void distribuisciLog();
    void scegliGuastiDiLog();
    void accoppia(int mhz, const std::vector<int>& logBanda, const std::vector<int>& obiettivi);
    void riempi(int mhz, const std::vector<int>& logBanda, const std::vector<int>& obiettivi);
    int nuovaStazione(Stazione s)
    {
        m_.stazioni.push_back(std::move(s));
        // Stations are only ever appended, so every index returned here stays valid for the whole
        // run.
        return int(m_.stazioni.size()) - 1;
    }
    QsoGenerato qsoCon(int log, int stazione, int minuto, int modo);
    bool ammesso(const LogGenerato& l, int stazione) const
    {
        // Only a log with the nessunQsoNazionale fault is barred, and only from home stations.
        return l.guasto != Guasto::nessunQsoNazionale || !m_.stazioni[size_t(stazione)].casa;
    }
    std::vector<int> sceltiDalPool(int log, const std::vector<int>& pool, const Banda& b, int quanti);
    void guastiQso();
    void doppi();
    void qsoNazionaliEsteri();
    void ordinaEConta();
    QString callErrato(const QString& call, const QString& proprio);
    QString locatoreErrato(const QString& loc);

    Parametri p_;
    Casuale caso_;
    FabbricaStazioni fabbrica_;
    MeseGenerato m_;
    std::vector<Coppia> coppie_;
    QHash<int, std::vector<int>> pool_;  // band: the stations worked that send no log
};

// Copies the station's true call and locator; only home stations get their canton as the exchange.
// logPartner, coppia, guasto and ripete keep QsoGenerato's defaults.
QsoGenerato Generatore::qsoCon(int log, int stazione, int minuto, int modo)
{
    const Stazione& s = m_.stazioni[size_t(stazione)];
    QsoGenerato q;
    q.minuto = minuto;
    q.data = m_.log[size_t(log)].data;
    q.call = s.call;
    q.locatore = s.locatore;
    q.modo = modo;
    q.scambio = s.casa ? s.cantone : QString();
    q.stazione = stazione;
    return q;
}

MeseGenerato Generatore::genera()
{
    m_.parametri = p_;
    // Clamping the month to 1..12 keeps the index into nomiMesi in range.
    const NomeMese& nm = nomiMesi()[size_t(std::clamp(p_.mese, 1, 12) - 1)];
    m_.meseContest = nm.maiuscolo + QString::number(p_.anno);
    m_.voceMese = nm.voce;

    distribuisciLog();
    scegliGuastiDiLog();
    for (const Banda& b : bande()) {
        std::vector<int> logBanda;
        for (int i = 0; i < int(m_.log.size()); ++i)
            if (m_.log[size_t(i)].banda == b.mhz) logBanda.push_back(i);
        if (logBanda.empty()) continue;
        std::vector<int> obiettivi(logBanda.size());
        for (size_t k = 0; k < logBanda.size(); ++k) {
            // Spreads each log's target around qsoPerLog. Example: with qsoPerLog 60,
            // variazioneQso 0.25 and reale() = 0.9, v = 0.2 and the target is 72; no target is
            // ever below 3.
            const double v = p_.variazioneQso * (2 * caso_.reale() - 1);
            obiettivi[k] = std::max(3, int(std::lround(p_.qsoPerLog * (1 + v))));
        }
        // accoppia runs first, and riempi then adds only what the paired QSOs left short of each
        // target.
        accoppia(b.mhz, logBanda, obiettivi);
        riempi(b.mhz, logBanda, obiettivi);
    }
    // guastiQso needs the record indices in coppie_ as accoppia left them. doppi and
    // qsoNazionaliEsteri both depend on ripete and logPartner marks, and ordinaEConta reorders and
    // numbers everything, so it must come last.
    guastiQso();
    doppi();
    qsoNazionaliEsteri();
    ordinaEConta();
    return std::move(m_);
}

// How many logs each band gets, which stations send them, and what the loggers wrote.
void Generatore::distribuisciLog()
{
    const int n = p_.log;
    std::vector<int> perBanda;
    int assegnati = 0;
    for (const Banda& b : bande()) {
        perBanda.push_back(int(std::floor(n * b.peso)));
        assegnati += perBanda.back();
    }
    for (size_t k = 1; assegnati < n; k = (k + 1) % perBanda.size(), ++assegnati) ++perBanda[k];

    std::vector<int> casa, estere;  // stations that already sent a log on some band
    for (size_t k = 0; k < bande().size(); ++k) {
        const Banda& b = bande()[k];
        // The first esteri logs of each band belong to foreign stations, and the rest belong to
        // home stations.
        const int esteri = int(std::lround(perBanda[k] * p_.quotaEsteri));
        std::vector<int> sullaBanda;
        for (int i = 0; i < perBanda[k]; ++i) {
            const bool estero = i < esteri;
            std::vector<int>& gia = estero ? estere : casa;
            int s = -1;
            // Many stations send a log on more than one band.
            if (!gia.empty() && caso_.probabilita(0.35)) {
                const int c = caso_.scegli(gia);
                // A reused station that already sent a log on this band is refused, and a new
                // station is made in its place, so no station sends two logs on one band.
                if (std::find(sullaBanda.begin(), sullaBanda.end(), c) == sullaBanda.end()) s = c;
            }
            if (s < 0) {
                if (estero)
                    s = nuovaStazione(fabbrica_.estera());
                else if (fabbrica_.clubLibero() && caso_.probabilita(0.08))
                    s = nuovaStazione(fabbrica_.clubSezione());
                else
                    s = nuovaStazione(fabbrica_.casa());
                gia.push_back(s);
            }
            sullaBanda.push_back(s);

            const Stazione& st = m_.stazioni[size_t(s)];
            LogGenerato l;
            l.stazione = s;
            l.banda = b.mhz;
            // The home and foreign lists span all bands, so one station can send logs on several
            // bands.
            l.categoria = QString::fromLatin1(estero ? b.estero : b.casa);
            const auto& pband = estero ? b.pband : b.pbandCasa;
            l.pband = QString::fromLatin1(pband[size_t(caso_.intero(0, int(pband.size()) - 1))]);
            // right(6) keeps the last six characters of the calendar date, the form that
            // ordinaEConta parses after adding "20".
            l.data = dataPropostaCalendario(m_.meseContest, QString::number(p_.anno), l.categoria).right(6);
            l.potenza = QString::fromLatin1(b.potenze[size_t(caso_.intero(0, int(b.potenze.size()) - 1))]);
            l.antenna = QString::fromLatin1(b.antenne[size_t(caso_.intero(0, int(b.antenne.size()) - 1))]);
            l.altezze = QString::number(caso_.intero(4, 25)) + QLatin1Char(';') +
                        QString::number(st.casa ? caso_.intero(300, 2200) : caso_.intero(20, 900));
            l.apparato = QString::fromLatin1(kApparati[caso_.intero(0, int(std::size(kApparati)) - 1)]);
            l.fineLogger = QStringLiteral("[END; ") +
                           QString::fromLatin1(kLogger[caso_.intero(0, int(std::size(kLogger)) - 1)]) +
                           QLatin1Char(']');
            // The member calls drawn here come from the factory but are never added to
            // m_.stazioni.
            if (st.call == st.club) {
                // A section's station is worked by its members.
                for (int o = 0; o < 2; ++o) l.operatori += (o ? QStringLiteral(" ") : QString()) + fabbrica_.casa().call.section(QLatin1Char('/'), 0, 0);
            }
            // "/" is not allowed in a file name, so it becomes "-".
            const QString callFile = QString(st.call).replace(QLatin1Char('/'), QLatin1Char('-'));
            // Indexed by the band position k, so the four words must stay in step with the four
            // rows of bande().
            static const char* const kParole[] = {"6m", "2m", "70cm", "23cm"};
            switch (caso_.intero(0, 2)) {
            case 0: l.nomeRicevuto = callFile.toLower() + QLatin1Char('_') + QString::number(b.mhz) + QStringLiteral(".edi"); break;
            case 1: l.nomeRicevuto = callFile + QLatin1Char('-') + QLatin1String(kParole[k]) + QStringLiteral(".edi"); break;
            default: l.nomeRicevuto = QStringLiteral("VELK_") + l.data + QLatin1Char('_') + callFile + QLatin1Char('_') + QString::number(b.mhz) + QStringLiteral(".edi"); break;
            }
            m_.log.push_back(std::move(l));
        }
    }
}

// The opt-in faults of whole logs: each in its own log, the types taken in turn.
void Generatore::scegliGuastiDiLog()
{
    std::vector<int> ordine(m_.log.size());
    for (size_t i = 0; i < ordine.size(); ++i) ordine[i] = int(i);
    // The shuffled order sends the faults to random logs. Each attempt takes the next fault type
    // in turn, and a log holds at most one fault.
    caso_.mescola(ordine);
    auto assegna = [&](const std::vector<Guasto>& tipi, int quanti) {
        // The limit on attempts ends the loop when no suitable log is left. Example: 2 logs and 6
        // types allow at most 13 attempts.
        for (int k = 0, tentativi = 0; k < quanti && tentativi < quanti * int(tipi.size()) + 1; ++tentativi) {
            const Guasto g = tipi[size_t(tentativi) % tipi.size()];
            const bool soloCasa = g == Guasto::cantoneNonValido || g == Guasto::cantoneMancante;
            const bool soloEstero = g == Guasto::nessunQsoNazionale;
            for (int i : ordine) {
                LogGenerato& l = m_.log[size_t(i)];
                const bool casa = m_.stazioni[size_t(l.stazione)].casa;
                // Canton faults go only to home logs, and the no-national-QSO fault goes only to
                // foreign logs.
                if (l.guasto != Guasto::nessuno || (soloCasa && !casa) || (soloEstero && casa)) continue;
                l.guasto = g;
                ++k;
                break;
            }
        }
    };
    assegna({Guasto::cantoneNonValido, Guasto::punteggioMancante, Guasto::rigaDxErrata, Guasto::cantoneMancante,
             Guasto::totaleMancante, Guasto::rigaIntestazioneMancante},
            p_.logConGuastoIntestazione);
    assegna({Guasto::dataQsoErrata, Guasto::nessunQsoNazionale, Guasto::oraDopoLaFine, Guasto::oraPrimaDellInizio},
            p_.logConQsoRifiutato);
}

// The QSOs between logs of a band: nearer stations first, as far as each log's share goes.
void Generatore::accoppia(int mhz, const std::vector<int>& logBanda, const std::vector<int>& obiettivi)
{
    const Banda& b = banda(mhz);
    const int n = int(logBanda.size());
    std::vector<int> capacita(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        capacita[size_t(i)] = std::min(n - 1, int(std::lround(obiettivi[size_t(i)] * p_.quotaMutui)));

    struct Candidata {
        double chiave;
        int a, b;
    };
    std::vector<Candidata> candidate;
    candidate.reserve(size_t(n) * size_t(n - 1) / 2);
    for (int i = 0; i < n; ++i) {
        const LogGenerato& li = m_.log[size_t(logBanda[size_t(i)])];
        for (int j = i + 1; j < n; ++j) {
            const LogGenerato& lj = m_.log[size_t(logBanda[size_t(j)])];
            if (!ammesso(li, lj.stazione) || !ammesso(lj, li.stazione)) continue;
            const double d = distanzaKm(m_.stazioni[size_t(li.stazione)], m_.stazioni[size_t(lj.stazione)]);
            // Multiplying the distance by 0.4 + 1.2 * reale() mostly puts near pairs first while
            // still mixing them. stable_sort keeps equal keys in generation order, so the result
            // does not depend on how the library breaks ties.
            candidate.push_back({d * (0.4 + 1.2 * caso_.reale()), i, j});
        }
    }
    std::stable_sort(candidate.begin(), candidate.end(),
                     [](const Candidata& x, const Candidata& y) { return x.chiave < y.chiave; });
    for (const Candidata& c : candidate) {
        if (capacita[size_t(c.a)] == 0 || capacita[size_t(c.b)] == 0) continue;
        // Pairs whose key is beyond four times the band scale are skipped 70% of the time; on 144
        // MHz that means keys above 1680.
        if (c.chiave > 4 * b.scala && caso_.probabilita(0.7)) continue;
        --capacita[size_t(c.a)];
        --capacita[size_t(c.b)];
        const int la = logBanda[size_t(c.a)];
        const int lb = logBanda[size_t(c.b)];
        const int minuto = caso_.intero(0, kDurata);
        const int modo = caso_.probabilita(b.cw) ? 2 : 1;
        // The two clocks and the two loggers differ by a minute or two.
        const int minutoB = std::clamp(minuto + caso_.intero(-2, 2), 0, kDurata);
        Coppia cp;
        cp.log[0] = la;
        cp.log[1] = lb;
        QsoGenerato qa = qsoCon(la, m_.log[size_t(lb)].stazione, minuto, modo);
        QsoGenerato qb = qsoCon(lb, m_.log[size_t(la)].stazione, minutoB, modo);
        qa.logPartner = lb;
        qb.logPartner = la;
        qa.coppia = qb.coppia = int(coppie_.size());
        // Each record index is the position the QSO takes in that log at the push_back just below.
        cp.record[0] = int(m_.log[size_t(la)].qso.size());
        cp.record[1] = int(m_.log[size_t(lb)].qso.size());
        m_.log[size_t(la)].qso.push_back(qa);
        m_.log[size_t(lb)].qso.push_back(qb);
        coppie_.push_back(cp);
    }
}

// The rest of each log: stations that send no log, most of them worked by several logs,
// some by this log only.
void Generatore::riempi(int mhz, const std::vector<int>& logBanda, const std::vector<int>& obiettivi)
{
    const Banda& b = banda(mhz);
    int mancano = 0;
    for (size_t k = 0; k < logBanda.size(); ++k)
        mancano += std::max(0, obiettivi[k] - int(m_.log[size_t(logBanda[k])].qso.size()));
    std::vector<int>& pool = pool_[mhz];
    // One pool per band, since riempi runs once per band. Its size is at least 40, or a third of
    // the QSOs still missing: 10 logs each short by 30 give 100 stations.
    const int dimensione = std::max(40, mancano / 3);
    for (int i = 0; i < dimensione; ++i) {
        const double u = caso_.reale();
        // Gives 52% plain home stations, 3% home stations made with casa(true), and 45% foreign
        // stations.
        pool.push_back(nuovaStazione(u < 0.52 ? fabbrica_.casa() : u < 0.55 ? fabbrica_.casa(true) : fabbrica_.estera()));
    }

    for (size_t k = 0; k < logBanda.size(); ++k) {
        const int li = logBanda[k];
        const int resto = obiettivi[k] - int(m_.log[size_t(li)].qso.size());
        if (resto <= 0) continue;
        const double quotaUnici = resto * p_.quotaUnici;
        // Whole part plus a chance for the fraction: resto 25 with quotaUnici 0.1 gives 2.5, so 2
        // or 3 stations, each with a 50% chance.
        const int unici = int(quotaUnici) + (caso_.probabilita(quotaUnici - int(quotaUnici)) ? 1 : 0);
        for (int u = 0; u < unici; ++u) {
            // A log with the nessunQsoNazionale fault gets only foreign unique stations.
            const bool casa = m_.log[size_t(li)].guasto != Guasto::nessunQsoNazionale && caso_.probabilita(0.6);
            const int s = nuovaStazione(casa ? fabbrica_.casa() : fabbrica_.estera());
            m_.log[size_t(li)].qso.push_back(
                qsoCon(li, s, caso_.intero(0, kDurata), caso_.probabilita(b.cw) ? 2 : 1));
        }
        // A pool with too few stations not yet worked leaves the log short of its target, and a
        // negative count is clamped to zero by sceltiDalPool.
        for (int s : sceltiDalPool(li, pool, b, resto - unici))
            m_.log[size_t(li)].qso.push_back(
                qsoCon(li, s, caso_.intero(0, kDurata), caso_.probabilita(b.cw) ? 2 : 1));
    }
}

// Stations of the band's pool that the log has not worked yet: the nearer, the likelier.
std::vector<int> Generatore::sceltiDalPool(int log, const std::vector<int>& pool, const Banda& b, int quanti)
{
    const LogGenerato& l = m_.log[size_t(log)];
    const Stazione& proprio = m_.stazioni[size_t(l.stazione)];
    QSet<int> gia;
    for (const QsoGenerato& q : l.qso) gia.insert(q.stazione);
    // The largest keys u^(1/w) are a draw without repetition weighted by w.
    std::vector<std::pair<double, int>> chiavi;
    chiavi.reserve(pool.size());
    for (int s : pool) {
        if (!ammesso(l, s) || gia.contains(s)) continue;
        // A station at exactly the band's scale has weight e^-1 ≈ 0.37.
        const double peso = std::exp(-distanzaKm(proprio, m_.stazioni[size_t(s)]) / b.scala);
        // log(u) / w has the same order as u^(1/w) without computing a power, and the largest keys
        // are the ones nearest zero. The clamps avoid log(0) and a division by the almost-zero
        // weight of a very distant station.
        chiavi.emplace_back(std::log(std::max(caso_.reale(), 1e-12)) / std::max(peso, 1e-9), s);
    }
    // n never exceeds the number of candidates, and a negative quanti gives 0.
    const size_t n = std::min(chiavi.size(), size_t(std::max(quanti, 0)));
    std::partial_sort(chiavi.begin(), chiavi.begin() + n, chiavi.end(),
                      [](const auto& x, const auto& y) { return x.first > y.first; });
    std::vector<int> scelti;
    for (size_t i = 0; i < n; ++i) scelti.push_back(chiavi[i].second);
    return scelti;
}

QString Generatore::callErrato(const QString& call, const QString& proprio)
{
    // A letter of the suffix heard wrong, or two of them swapped; where the calls near it
    // are all taken (a big month), a letter heard that was not sent. A portable mark after
    // "/" stays as it is.
    const qsizetype fine = call.contains(QLatin1Char('/')) ? call.indexOf(QLatin1Char('/')) : call.size();
    // The suffix is the run of letters just before "/" or before the end: for "AB1CD" it spans
    // indices 3 to 5.
    qsizetype inizio = fine;
    while (inizio > 0 && call[inizio - 1].isLetter()) --inizio;
    const qsizetype lunghezza = fine - inizio;
    for (int tentativo = 0;; ++tentativo) {
        QString c = call;
        if (tentativo >= 100 || lunghezza == 0) {
            // Letters are inserted just before the "/", so the portable mark stays last. From
            // attempt 200 on, two letters are inserted, and one more for each further hundred
            // attempts.
            for (int k = std::max(1, tentativo / 100); k > 0; --k) c.insert(fine, QChar(u'A' + caso_.intero(0, 25)));
        } else if (lunghezza >= 2 && caso_.probabilita(0.3)) {
            const qsizetype i = inizio + caso_.intero(0, int(lunghezza) - 2);
            std::swap(c[i], c[i + 1]);
        } else {
            const qsizetype i = inizio + caso_.intero(0, int(lunghezza) - 1);
            c[i] = QChar(u'A' + caso_.intero(0, 25));
        }
        if (c != call && c != proprio && !fabbrica_.inUso(c)) {
            // Reserving the new call keeps any later station from being given it.
            fabbrica_.riserva(c);
            return c;
        }
    }
}

QString Generatore::locatoreErrato(const QString& loc)
{
    // Expects a locator of at least six characters. The one-off change is clamped to A..X, so an A
    // moved down or an X moved up stays the same; that edit, or swapping two equal digits, is
    // rejected and tried again.
    for (;;) {
        QString l = loc;
        switch (caso_.intero(0, 2)) {
        case 0: {  // a subsquare letter one off
            const int i = caso_.intero(4, 5);
            l[i] = QChar(u'A' + std::clamp(l[i].unicode() - u'A' + (caso_.probabilita(0.5) ? 1 : -1), 0, 23));
            break;
        }
        case 1:  // the two digits swapped
            std::swap(l[2], l[3]);
            break;
        default:  // a subsquare from another part of the square
            l[4] = QChar(u'A' + caso_.intero(0, 23));
            l[5] = QChar(u'A' + caso_.intero(0, 23));
            break;
        }
        if (l != loc) return l;
    }
}

// The cross-check faults, each in its own QSO between two logs that are inserted.
void Generatore::guastiQso()
{
    std::vector<int> idonee;
    // Only pairs whose two logs have no fault take part, so both sides are expected to be
    // inserted.
    for (int c = 0; c < int(coppie_.size()); ++c)
        if (m_.log[size_t(coppie_[size_t(c)].log[0])].guasto == Guasto::nessuno &&
            m_.log[size_t(coppie_[size_t(c)].log[1])].guasto == Guasto::nessuno)
            idonee.push_back(c);
    caso_.mescola(idonee);
    const double totale = double(idonee.size());
    const std::pair<Guasto, double> quote[] = {{Guasto::callErrato, p_.callErrati},
                                               {Guasto::locatoreErrato, p_.locatoriErrati},
                                               {Guasto::oraSpostata, p_.oreSpostate},
                                               {Guasto::mancanteNelPartner, p_.mancanti}};
    size_t prossima = 0;
    for (const auto& [tipo, quota] : quote) {
        // The shuffled pairs are used in consecutive runs, one run per type, so no pair gets two
        // faults. Example: 200 pairs with a quota of 0.02 give 4; any quota above zero gives at
        // least 1, and the loop stops early when the pairs run out.
        int quanti = int(std::lround(quota * totale));
        if (quota > 0 && quanti == 0) quanti = 1;
        for (int k = 0; k < quanti && prossima < idonee.size(); ++k) {
            Coppia& c = coppie_[size_t(idonee[prossima++])];
            const int lato = caso_.intero(0, 1);
            LogGenerato& l = m_.log[size_t(c.log[lato])];
            LogGenerato& partner = m_.log[size_t(c.log[1 - lato])];
            QsoGenerato& q = l.qso[size_t(c.record[lato])];
            QsoGenerato& qp = partner.qso[size_t(c.record[1 - lato])];
            q.guasto = tipo;
            switch (tipo) {
            case Guasto::callErrato: q.call = callErrato(q.call, m_.stazioni[size_t(l.stazione)].call); break;
            case Guasto::locatoreErrato: q.locatore = locatoreErrato(q.locatore); break;
            case Guasto::oraSpostata: {
                const int scarto = caso_.intero(11, 40);
                // The faulty side is moved 11 to 40 minutes from its partner's time: later when
                // that stays within the contest, earlier otherwise.
                q.minuto = qp.minuto + scarto <= kDurata ? qp.minuto + scarto : qp.minuto - scarto;
                break;
            }
            case Guasto::mancanteNelPartner: {
                // The partner's record goes; another QSO of the partner takes its place.
                const std::vector<int> s = sceltiDalPool(c.log[1 - lato], pool_[partner.banda], banda(partner.banda), 1);
                if (!s.empty())
                    qp = qsoCon(c.log[1 - lato], s.front(), qp.minuto, qp.modo);
                else
                    qp.stazione = -1;  // dropped below
                // -1 marks the side that lost its record.
                c.record[1 - lato] = -1;
                break;
            }
            default: break;
            }
        }
    }
    // Records are removed only after every fault is placed, so the record indices used above stay
    // valid inside the loop.
    for (LogGenerato& l : m_.log)
        l.qso.erase(std::remove_if(l.qso.begin(), l.qso.end(), [](const QsoGenerato& q) { return q.stazione < 0; }),
                    l.qso.end());
}

// Records logged twice: the repetition takes the place of a QSO with a station that sends
// no log, so that a log keeps its size. Its place in the list does not matter: the time
// order comes later, and the repetition is later than its original.
void Generatore::doppi()
{
    for (LogGenerato& l : m_.log) {
        // Only logs without a fault and with at least 4 QSOs get repetitions.
        if (l.guasto != Guasto::nessuno || l.qso.size() < 4) continue;
        const double quota = double(l.qso.size()) * p_.doppi;
        const int quanti = int(quota) + (caso_.probabilita(quota - int(quota)) ? 1 : 0);
        for (int d = 0; d < quanti; ++d) {
            // Recomputed on each round, so no original is repeated twice and no repetition becomes
            // an original.
            std::vector<bool> ripetuto(l.qso.size(), false);
            for (const QsoGenerato& q : l.qso)
                if (q.ripete >= 0) ripetuto[size_t(q.ripete)] = true;
            std::vector<size_t> originali, sostituibili;
            for (size_t i = 0; i < l.qso.size(); ++i) {
                const QsoGenerato& q = l.qso[i];
                if (q.guasto != Guasto::nessuno || q.ripete >= 0 || ripetuto[i]) continue;
                // An original must be at least 5 minutes before the end, so the range from
                // r.minuto + 5 to kDurata is never empty.
                if (q.minuto <= kDurata - 5) originali.push_back(i);
                // Only records without a partner log can be replaced, so no pair loses a record.
                if (q.logPartner < 0) sostituibili.push_back(i);
            }
            if (originali.empty() || sostituibili.size() < 2) break;
            const size_t o = caso_.scegli(originali);
            size_t via = caso_.scegli(sostituibili);
            if (via == o) via = sostituibili[0] == o ? sostituibili[1] : sostituibili[0];
            QsoGenerato r = l.qso[o];
            r.minuto = caso_.intero(r.minuto + 5, kDurata);
            r.logPartner = -1;
            r.coppia = -1;
            r.guasto = Guasto::doppioNonDichiarato;
            // ripete holds the original's index, which ordinaEConta remaps after sorting.
            r.ripete = int(o);
            l.qso[via] = r;
        }
    }
}

// A foreign log is inserted only when it worked a home station.
void Generatore::qsoNazionaliEsteri()
{
    for (int li = 0; li < int(m_.log.size()); ++li) {
        LogGenerato& l = m_.log[size_t(li)];
        // Home logs and logs with the nessunQsoNazionale fault are skipped, and so are logs that
        // already worked a call for which stazioneSvizzera is true.
        if (m_.stazioni[size_t(l.stazione)].casa || l.guasto == Guasto::nessunQsoNazionale) continue;
        if (std::any_of(l.qso.begin(), l.qso.end(), [](const QsoGenerato& q) { return stazioneSvizzera(q.call); }))
            continue;
        QSet<int> gia;
        for (const QsoGenerato& q : l.qso) gia.insert(q.stazione);
        int s = -1;
        for (int c : pool_[l.banda])
            if (s < 0 && stazioneSvizzera(m_.stazioni[size_t(c)].call) && !gia.contains(c)) s = c;
        // The first such station in the band's pool that the log has not worked is used; only when
        // there is none is a new home station made.
        if (s < 0) s = nuovaStazione(fabbrica_.casa());
        QsoGenerato q = qsoCon(li, s, caso_.intero(0, kDurata), 1);
        // It takes the place of a QSO with a foreign station that sends no log.
        auto via = std::find_if(l.qso.begin(), l.qso.end(),
                                [](const QsoGenerato& r) { return r.logPartner < 0 && r.guasto == Guasto::nessuno && r.ripete < 0; });
        const bool ripetuto = via != l.qso.end() &&
                              std::any_of(l.qso.begin(), l.qso.end(), [&](const QsoGenerato& r) {
                                  // Only the first candidate record is checked. If it is the
                                  // original of a repetition, the new QSO is appended instead, and
                                  // the log grows by one.
                                  return r.ripete == int(via - l.qso.begin());
                              });
        if (via != l.qso.end() && !ripetuto)
            *via = q;
        else
            l.qso.push_back(q);
    }
}

// Time order, the numbers exchanged, the points and marks of the loggers, the header totals.
void Generatore::ordinaEConta()
{
    for (LogGenerato& l : m_.log) {
        // The log-wide QSO faults the reader refuses.
        if (!l.qso.empty()) {
            // Each of the three log faults changes one randomly chosen QSO.
            QsoGenerato& q = l.qso[size_t(caso_.intero(0, int(l.qso.size()) - 1))];
            if (l.guasto == Guasto::dataQsoErrata)
                q.data = QDate::fromString(QStringLiteral("20") + l.data, QStringLiteral("yyyyMMdd"))
                             .addDays(-1)
                             .toString(QStringLiteral("yyMMdd"));
            else if (l.guasto == Guasto::oraDopoLaFine)
                q.minuto = kDurata + 5;
            else if (l.guasto == Guasto::oraPrimaDellInizio)
                q.minuto = -5;
        }
        // Sorting moves records: the repetitions follow their originals through it.
        std::vector<size_t> ordine(l.qso.size());
        for (size_t i = 0; i < ordine.size(); ++i) ordine[i] = i;
        // stable_sort keeps records with the same minute in their current order.
        std::stable_sort(ordine.begin(), ordine.end(),
                         [&](size_t a, size_t b) { return l.qso[a].minuto < l.qso[b].minuto; });
        std::vector<int> nuovoIndice(l.qso.size());
        std::vector<QsoGenerato> ordinati;
        ordinati.reserve(l.qso.size());
        for (size_t k = 0; k < ordine.size(); ++k) {
            nuovoIndice[ordine[k]] = int(k);
            ordinati.push_back(l.qso[ordine[k]]);
        }
        for (QsoGenerato& q : ordinati)
            if (q.ripete >= 0) q.ripete = nuovoIndice[size_t(q.ripete)];
        l.qso = std::move(ordinati);
        // Sent numbers run from 1 in time order.
        for (int k = 0; k < int(l.qso.size()); ++k) l.qso[size_t(k)].numeroInviato = k + 1;
    }
    // The partner's number, where the partner logged the QSO.
    QHash<int, std::pair<int, int>> lati[2];
    for (int li = 0; li < int(m_.log.size()); ++li)
        for (int k = 0; k < int(m_.log[size_t(li)].qso.size()); ++k) {
            const QsoGenerato& q = m_.log[size_t(li)].qso[size_t(k)];
            if (q.coppia < 0) continue;
            // Keys each record by its pair number under side 0 or 1, depending on whether its log
            // is the pair's first log.
            const int lato = coppie_[size_t(q.coppia)].log[0] == li ? 0 : 1;
            lati[lato].insert(q.coppia, {li, k});
        }
    for (int li = 0; li < int(m_.log.size()); ++li) {
        LogGenerato& l = m_.log[size_t(li)];
        const Stazione& proprio = m_.stazioni[size_t(l.stazione)];
        QSet<QString> quadrati;
        l.punteggioDichiarato = 0;
        l.kmOdx = 0;
        for (QsoGenerato& q : l.qso) {
            // Every record first gets a random received number from 1 to 120. It is replaced by
            // the partner's sent number only when the other side's record is found in another log.
            q.numeroRicevuto = caso_.intero(1, 120);
            if (q.coppia >= 0) {
                const int lato = coppie_[size_t(q.coppia)].log[0] == li ? 1 : 0;
                const auto it = lati[lato].constFind(q.coppia);
                if (it != lati[lato].constEnd() && it->first != li)
                    q.numeroRicevuto = m_.log[size_t(it->first)].qso[size_t(it->second)].numeroInviato;
            }
            // Points come from the logged locator, so a wrong locator changes the points. The
            // strict > keeps the first QSO at the largest distance as the ODX.
            q.puntiLogger = distanzaLogger(proprio.locatore, q.locatore);
            const QString quadrato = q.locatore.left(4);
            // True only for the first QSO in time order within each four-character square.
            q.nuovoQuadrato = !quadrati.contains(quadrato);
            quadrati.insert(quadrato);
            l.punteggioDichiarato += q.puntiLogger;
            if (q.puntiLogger > l.kmOdx) {
                l.kmOdx = q.puntiLogger;
                l.callOdx = q.call;
                l.locatoreOdx = q.locatore;
            }
        }
        // Keeps the declared QSO count equal to the number of records.
        l.qsoDichiarati = int(l.qso.size());
    }
}

}  // namespace

// These names are the "tipo" and "guasto" values in the manifest; a value outside the switch gives
// an empty string.
QString nomeGuasto(Guasto g)
{
    switch (g) {
    case Guasto::nessuno: return QStringLiteral("nessuno");
    case Guasto::callErrato: return QStringLiteral("call_errato");
    case Guasto::locatoreErrato: return QStringLiteral("locatore_errato");
    case Guasto::oraSpostata: return QStringLiteral("ora_spostata");
    case Guasto::mancanteNelPartner: return QStringLiteral("qso_mancante_nel_partner");
    case Guasto::doppioNonDichiarato: return QStringLiteral("doppio_non_dichiarato");
    case Guasto::cantoneNonValido: return QStringLiteral("cantone_non_valido");
    case Guasto::cantoneMancante: return QStringLiteral("cantone_mancante");
    case Guasto::punteggioMancante: return QStringLiteral("punteggio_mancante");
    case Guasto::totaleMancante: return QStringLiteral("totale_mancante");
    case Guasto::rigaDxErrata: return QStringLiteral("riga_dx_errata");
    case Guasto::rigaIntestazioneMancante: return QStringLiteral("riga_intestazione_mancante");
    case Guasto::dataQsoErrata: return QStringLiteral("data_qso_errata");
    case Guasto::oraDopoLaFine: return QStringLiteral("ora_dopo_la_fine");
    case Guasto::oraPrimaDellInizio: return QStringLiteral("ora_prima_dell_inizio");
    case Guasto::nessunQsoNazionale: return QStringLiteral("nessun_qso_nazionale");
    }
    return {};
}

bool guastoDiIntestazione(Guasto g)
{
    // The same six faults that scegliGuastiDiLog hands out in its first list.
    return g == Guasto::cantoneNonValido || g == Guasto::cantoneMancante || g == Guasto::punteggioMancante ||
           g == Guasto::totaleMancante || g == Guasto::rigaDxErrata || g == Guasto::rigaIntestazioneMancante;
}

QString ora(int minuto)
{
    // minuto counts from 17:00 and comes out as HHMM: 310 gives 2210 and -5 gives 1655.
    const int m = 17 * 60 + minuto;
    return QStringLiteral("%1%2").arg(m / 60, 2, 10, QLatin1Char('0')).arg(m % 60, 2, 10, QLatin1Char('0'));
}

MeseGenerato generaMese(const Parametri& p)
{
    // A fresh Generatore is made for each call, so the same Parametri, seed included, give the
    // same month.
    return Generatore(p).genera();
}

}  // namespace velk::generatore
