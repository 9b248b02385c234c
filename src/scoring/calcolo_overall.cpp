/*
 * Builds one category's monthly overall microwave ranking. calcolaOverall reads each band's
 * ranking and turns every station line into a weighted entry. It then sorts the entries and writes
 * the three work lists. Finally it hands the entries to Unione, which folds them by call into
 * station lines, using the caller's CaselleOverall boxes as its workspace. A failed read (other
 * than a missing ranking) or a failed write stops the run, reporting its step and file.
 */
#include "scoring/calcolo_overall.h"

#include <algorithm>
#include <cmath>

#include "contest/nomi_file.h"
#include "contest/riga_classifica.h"
#include "contest/vb.h"
#include "platform/files.h"

namespace velk {

namespace {

// The bonus step writes the month total in columns 123-132; a line that stops before the
// last five of them has not been through it.
constexpr int kLunghezzaMinimaConBonus = 128;

// The band of the station line that an entry's band category feeds, -1 for none.
int campoDellaBanda(const QString& banda)
{
    // The field index is primoCampoMicroonde plus the band's position in fattoriMicroonde, matched
    // on either its home or its foreign name, so both categories feed the same fields.
    const auto& t = fattoriMicroonde();
    for (std::size_t i = 0; i < t.size(); ++i)
        if (t[i].casa == banda || t[i].estera == banda) return ovr::primoCampoMicroonde + int(i);
    return -1;
}

// Positions are 1-based; call() gives an empty call outside 1..N, so the neighbour tests at both
// ends compare against an empty call.
class Unione {
public:
    Unione(const QStringList& voci, CaselleOverall& caselle) : voci_(voci), caselle_(caselle) {}

    // call(k) of positions 1..N; the positions around them are empty.
    QString call(qsizetype k) const
    {
        return k >= 1 && k <= voci_.size() ? Left(voci_[k - 1], ovr::call.larghezza) : QString();
    }
    void svuotaBande()
    {
        for (int i = ovr::primoCampoMicroonde; i < ovr::numeroCampi; ++i) caselle_.campi[i].clear();
    }
    void metti(qsizetype k)
    {
        // A later entry of the same band overwrites an earlier one's field; an entry whose band
        // matches no field changes nothing.
        const QString& v = voci_[k - 1];
        const int campo = campoDellaBanda(Mid(v, ovr::banda.inizio, ovr::banda.larghezza));
        if (campo >= 0) caselle_.campi[campo] = Mid(v, ovr::punteggio.inizio, ovr::punteggio.larghezza);
    }
    void scrivi(qsizetype k)
    {
        double totale = 0;
        // Sums every field, including the two that metti never feeds, then drops the leading blank
        // that Str gives a positive number.
        for (const QString& c : caselle_.campi) totale += Val(c);
        caselle_.totale = LTrim(Str(totale));
        RigaOverall r{call(k), caselle_.campi, caselle_.totale};
        righe_ << scriviRigaOverall(r);
    }

    QStringList esegui()
    {
        const qsizetype n = voci_.size();
        // Stations on two or more bands: one line per run of equal calls.
        for (qsizetype k = 1; k <= n;) {
            qsizetype fine = k;
            while (fine < n && call(fine + 1) == call(k)) ++fine;
            // With calls A, A, B: at k=1 fine grows to 2 and A's line is written; at k=3 fine
            // stays 3, so B is left to the second pass.
            if (fine > k) {
                svuotaBande();
                caselle_.call = call(k);
                for (qsizetype j = k; j <= fine; ++j) metti(j);
                scrivi(k);
            }
            k = fine + 1;
        }
        // Stations on one band.
        for (qsizetype k = 1; k <= n; ++k) {
            svuotaBande();
            // In A, A, B only position 3 passes, since positions 1 and 2 each have an equal
            // neighbour.
            if (call(k) != call(k + 1) && call(k) != call(k - 1)) {
                caselle_.call = call(k);
                metti(k);
                scrivi(k);
            }
        }
        return righe_;
    }

private:
    const QStringList& voci_;
    CaselleOverall& caselle_;
    QStringList righe_;
};

// Returns a copy of the result marked as stopped, keeping the entries gathered so far.
EsitoCalcoloOverall fermato(EsitoCalcoloOverall e, int errore, int passo, const QString& file)
{
    e.fine = FineCalcolo::Errore;
    e.errore = errore;
    e.passo = passo;
    e.file = file;
    return e;
}

}  // namespace

const ParametriCalcoloOverall& parametriCalcoloOverall(bool estera)
{
    static const ParametriCalcoloOverall casa = {
        " Cassifica 5 HB", {"23H", "57H", "10 GHz", "24 Ghz", "47G", "76 GHz"}, 500, 310};
    static const ParametriCalcoloOverall esteri = {
        " Classifica 5 EC", {"23E", "57E", "10E  ", "24E  ", "47E  ", "76E  "}, 180, 350};
    return estera ? esteri : casa;
}

QString messaggioBonusMancante(const QString& nomeBanda)
{
    return QStringLiteral("alla classifica dei ") + nomeBanda + QStringLiteral(" NON sono stati calcolati i punti bonus");
}

void ordinaVociOverall(QStringList& voci)
{
    ordinaComeLista(voci);
}

QStringList unisciVociOverall(const QStringList& voci, CaselleOverall& caselle)
{
    return Unione(voci, caselle).esegui();
}

EsitoCalcoloOverall calcolaOverall(const QString& cartellaTrofeo, const QString& mese, bool estera,
                                   CaselleOverall& caselle)
{
    const CategoriaOverall& cat = categoriaOverall(estera);
    const ParametriCalcoloOverall& par = parametriCalcoloOverall(estera);
    const auto& fattori = fattoriMicroonde();
    EsitoCalcoloOverall e;

    for (std::size_t b = 0; b < cat.bande.size(); ++b) {
        const QString& banda = cat.bande[b];
        // Steps run by band position: the first band reports 120, the third 140.
        const int passo = kPassoPrimaBanda + 10 * int(b);
        QStringList righe;
        const QString classifica = fileClassificaMensile(cartellaTrofeo, banda, mese);
        const int errore = leggiRighe(classifica, righe);
        if (errore == err::file_non_trovato) {
            // A missing ranking adds no entries; only those before the last band count as missing.
            if (b + 1 < cat.bande.size()) ++e.classificheMancanti;
            continue;
        }
        if (errore != err::nessuno) {
            // The entries read so far are sorted even when the run stops, so the result shows them
            // in merge order.
            ordinaVociOverall(e.voci);
            return fermato(e, errore, passo, classifica);
        }
        for (qsizetype i = 1; i < righe.size(); ++i) {
            const QString& riga = righe[i];
            // A line too short to hold the month total stops the run before any list is written.
            if (riga.size() < kLunghezzaMinimaConBonus) {
                ordinaVociOverall(e.voci);
                e.fine = FineCalcolo::BonusMancante;
                e.messaggio = messaggioBonusMancante(par.nomiBande[b]);
                return e;
            }
            // The whole column, so that a total of 100000 or more keeps its leading digits.
            const double totale = Val(Mid(riga, cla::totale_mese.inizio, cla::totale_mese.larghezza));
            // The factor is taken at position b of fattoriMicroonde, so this relies on cat.bande
            // listing the bands in that table's order.
            e.voci << voceBandaOverall(riga, banda, totale * fattori[b].fattore);
        }
    }
    ordinaVociOverall(e.voci);

    QStringList calls;
    calls.reserve(e.voci.size());
    for (const QString& v : e.voci) calls << Left(v, ovr::call.larghezza);
    const QString lista01 = fileOverallLista(cartellaTrofeo, cat.lista01);
    if (const int errore = scriviRighe(lista01, e.voci)) return fermato(e, errore, kPassoListe, lista01);
    const QString lista02 = fileOverallLista(cartellaTrofeo, cat.lista02);
    if (const int errore = scriviRighe(lista02, e.voci)) return fermato(e, errore, kPassoListe, lista02);
    const QString lista03 = fileOverallLista(cartellaTrofeo, cat.lista03);
    // The third list holds only calls, one per entry, so a station on three bands appears three
    // times.
    if (const int errore = scriviRighe(lista03, calls)) return fermato(e, errore, par.passoLista03, lista03);

    // These two fields are never fed by the merge but do enter every total, so they are emptied
    // first.
    caselle.campi[0].clear();
    caselle.campi[1].clear();
    e.righe = unisciVociOverall(e.voci, caselle);
    const QString classifica = fileOverallClassifica(cartellaTrofeo, cat);
    if (const int errore = scriviRighe(classifica, e.righe)) return fermato(e, errore, par.passoUnione, classifica);
    return e;
}

int fattoreCampo(int indiceCampo)
{
    const int i = indiceCampo - ovr::primoCampoMicroonde;
    // Fields outside the microwave range, fields 0 and 1 among them, have factor 1.
    return i >= 0 && i < int(fattoriMicroonde().size()) ? fattoriMicroonde()[i].fattore : 1;
}

QString punteggioOriginale(const QString& campo, int fattore)
{
    // The field's fraction is cut before the division: "2015.7" with factor 10 gives 201.5.
    return Str(std::trunc(Val(campo)) / fattore);
}

}  // namespace velk
