/*
 * Cuts library lines into the QsoBanda pieces, builds IndiceBanda's tables in one pass over the
 * lines, and implements QsoAltri as that index minus one owner's lines. QsoAltri copies no line:
 * it keeps the shared index, the excluded owner's number and that owner's runs of consecutive
 * lines, and subtracts those runs from the index's counts. Every missed lookup returns a reference
 * to one shared empty vector.
 */
#include "crosscheck/qso_banda.h"

#include <algorithm>

#include "contest/righe_librerie.h"
#include "contest/vb.h"

namespace velk {

namespace {

// Returned by reference for every miss, so the reference stays valid after the call.
const std::vector<int> kNessunaRiga;

// Only the space character is removed; other whitespace stays.
QStringView senzaFinali(QStringView s)
{
    while (s.endsWith(QLatin1Char(' '))) s.chop(1);
    return s;
}

QStringView pulito(QStringView s)
{
    s = senzaFinali(s);
    while (s.startsWith(QLatin1Char(' '))) s = s.sliced(1);
    return s;
}

std::vector<QStringView> vediRighe(const QStringList& righe)
{
    std::vector<QStringView> v;
    v.reserve(size_t(righe.size()));
    for (const QString& r : righe) v.emplace_back(r);
    return v;
}

// Shared by every default QsoAltri and by one given a null index, so banda_ is never null.
const std::shared_ptr<const IndiceBanda>& bandaVuota()
{
    static const std::shared_ptr<const IndiceBanda> vuota = std::make_shared<const IndiceBanda>(QStringList());
    return vuota;
}

}  // namespace

void aggiungiQso(QsoBanda& q, QStringView riga)
{
    q.righe << riga.toString();
    q.qso << qsoLibreria(riga).toString();
    q.call << callLibreria(riga).toString();
    q.locatori << locatoreLibreria(riga).toString();
    q.code << codaLibreria(riga).toString();
}

// ---- the band's index ---------------------------------------------------------------------------

IndiceBanda::IndiceBanda(const QStringList& righe) : IndiceBanda(righe, vediRighe(righe)) {}

// The hash keys are views into testi_, which is why the texts are kept with the index and why it
// cannot be copied.
IndiceBanda::IndiceBanda(QStringList testi, std::vector<QStringView> righe)
    : testi_(std::move(testi)), righe_(std::move(righe))
{
    const int n = numero();
    proprietari_.reserve(size_t(n));
    perCall_.reserve(n / 4);
    conLocatore_.reserve(n / 2);
    perLocatore_.reserve(n / 4);
    // Consecutive lines of one owner skip the hash lookup; numeroUltimo < 0 forces it on the first
    // line, since an empty `ultimo` compares equal to an empty owner.
    QStringView ultimo;  // a log's lines stand together: its owner is looked up once
    int numeroUltimo = -1;
    for (int r = 0; r < n; ++r) {
        const QStringView p = proprietarioLibreria(riga(r));
        if (numeroUltimo < 0 || p != ultimo) {
            auto o = perProprietario_.constFind(p);
            if (o == perProprietario_.cend()) {
                // Owners are numbered in order of first appearance, that number being their slot
                // in righeDi_; calls are numbered the same way in calls_.
                o = perProprietario_.insert(p, int(righeDi_.size()));
                righeDi_.emplace_back();
            }
            ultimo = p;
            numeroUltimo = *o;
        }
        proprietari_.push_back(numeroUltimo);
        righeDi_[size_t(numeroUltimo)].push_back(r);

        const QStringView c = call(r);
        auto k = perCall_.constFind(c);
        if (k == perCall_.cend()) {
            k = perCall_.insert(c, int(calls_.size()));
            calls_.push_back({c, senzaFinali(c), pulito(c), {}});
        }
        calls_[size_t(*k)].righe.push_back(r);
        ++conLocatore_[{c, locatore(r)}];
        perLocatore_[locatore(r)].push_back(r);
    }
    // Several call numbers can share one trimmed key, since columns that differ only in blanks are
    // distinct calls here.
    for (int c = 0; c < int(calls_.size()); ++c) {
        perSenzaFinali_[calls_[size_t(c)].senzaFinali].push_back(c);
        perPulito_[calls_[size_t(c)].pulito].push_back(c);
    }
    // Each call with a "/" under every call of the band that it contains: the calls that the
    // checks ask about are mostly the band's own.
    for (auto b = perSenzaFinali_.cbegin(); b != perSenzaFinali_.cend(); ++b) {
        const QStringView barrata = b.key();
        if (!barrata.contains(QLatin1Char('/'))) continue;
        barrate_.push_back(barrata);
        const auto sotto = [&](QStringView parte) {
            if (parte == barrata) return;
            const auto c = perSenzaFinali_.constFind(parte);
            if (c == perSenzaFinali_.cend()) return;
            std::vector<QStringView>& l = barratePerCall_[c.key()];
            // A call found more than once in one slash call, like "A" in "A/A", is listed once:
            // testing back() suffices because each slash call is finished before the next.
            if (l.empty() || l.back() != barrata) l.push_back(barrata);
        };
        // An all-blank call, whose trimmed form is empty, is listed under every slash call; the
        // substring loop never yields the empty text.
        sotto(QStringView());
        // Every substring is tried, quadratic in the slash call's length: for "AB/C", lengths 1 to
        // 4 from start 0, and fewer from each later start.
        for (qsizetype da = 0; da < barrata.size(); ++da)
            for (qsizetype lung = 1; da + lung <= barrata.size(); ++lung) sotto(barrata.sliced(da, lung));
    }
}

const std::vector<int>& IndiceBanda::righeDi(int proprietario) const
{
    return proprietario < 0 ? kNessunaRiga : righeDi_[size_t(proprietario)];
}

const std::vector<int>& IndiceBanda::righeConCall(QStringView colonne) const
{
    const int c = perCall_.value(colonne, -1);
    return c < 0 ? kNessunaRiga : calls_[size_t(c)].righe;
}

int IndiceBanda::conLocatore(QStringView colonne, QStringView locatore) const
{
    return conLocatore_.value({colonne, locatore}, 0);
}

const std::vector<int>& IndiceBanda::callSenzaFinali(QStringView testo) const
{
    const auto it = perSenzaFinali_.constFind(testo);
    return it == perSenzaFinali_.cend() ? kNessunaRiga : *it;
}

const std::vector<int>& IndiceBanda::callPuliti(QStringView testo) const
{
    const auto it = perPulito_.constFind(testo);
    return it == perPulito_.cend() ? kNessunaRiga : *it;
}

std::vector<QStringView> IndiceBanda::barrateCheContengono(QStringView testo) const
{
    // Calls of the band use the lists made by the constructor; any other text scans every slash
    // call. Neither lists `testo` itself.
    if (perSenzaFinali_.contains(testo)) return barratePerCall_.value(testo);
    std::vector<QStringView> out;
    for (const QStringView b : barrate_)
        if (b != testo && b.contains(testo)) out.push_back(b);
    return out;
}

const std::vector<int>& IndiceBanda::righeNelLocatore(QStringView locatore) const
{
    const auto it = perLocatore_.constFind(locatore);
    return it == perLocatore_.cend() ? kNessunaRiga : *it;
}

// ---- the other stations' lines --------------------------------------------------------------------

QsoAltri::QsoAltri() : banda_(bandaVuota()) {}

QsoAltri::QsoAltri(const QsoBanda& righe) : banda_(std::make_shared<const IndiceBanda>(righe.righe)) {}

// When `esaminato` owns no line, escluso_ is -1, blocchi_ stays empty and every line is kept.
QsoAltri::QsoAltri(std::shared_ptr<const IndiceBanda> banda, const QString& esaminato)
    : banda_(banda ? std::move(banda) : bandaVuota()), escluso_(banda_->numeroProprietario(esaminato))
{
    for (const int r : banda_->righeDi(escluso_)) {
        if (!blocchi_.empty() && blocchi_.back().second + 1 == r)
            blocchi_.back().second = r;
        else
            blocchi_.emplace_back(r, r);
    }
}

template <class F>
void QsoAltri::perOgniPropria(const std::vector<int>& righe, F&& f) const
{
    // `righe` must be ascending: for each run, bisection finds its first line at or after the
    // run's start, and the scan stops past its end.
    for (const auto& [prima, ultima] : blocchi_)
        for (auto it = std::lower_bound(righe.begin(), righe.end(), prima); it != righe.end() && *it <= ultima; ++it)
            f(*it);
}

int QsoAltri::prima(const std::vector<int>& righe) const
{
    for (const int r : righe)
        if (tiene(r)) return r;
    return -1;
}

// Counts every band line with the call, then subtracts those that fall in the excluded owner's
// runs.
int QsoAltri::conCall(QStringView colonne) const
{
    const std::vector<int>& righe = banda_->righeConCall(colonne);
    int volte = int(righe.size());
    perOgniPropria(righe, [&](int) { --volte; });
    return volte;
}

int QsoAltri::conLocatore(QStringView colonne, QStringView locatore) const
{
    int volte = banda_->conLocatore(colonne, locatore);
    // Skipped when the band count is zero, since no line of the owner can then match.
    if (volte > 0)
        perOgniPropria(banda_->righeConCall(colonne), [&](int r) { volte -= banda_->locatore(r) == locatore; });
    return volte;
}

QsoBanda QsoAltri::tabella() const
{
    QsoBanda t;
    for (QStringList* l : {&t.righe, &t.qso, &t.call, &t.locatori, &t.code}) l->reserve(numero());
    // Tests ownership line by line over the whole band, so the table keeps file order.
    for (int r = 0; r < banda_->numero(); ++r)
        if (tiene(r)) aggiungiQso(t, banda_->riga(r));
    return t;
}

}  // namespace velk
