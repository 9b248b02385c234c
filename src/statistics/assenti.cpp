/*
 * Finds the home calls that were worked in the month's contest but sent no log, and writes the
 * lists of the search. `Ricerca` reads the home and then the foreign entrants' files, then the QSO
 * library of each home category, and counts how often each worked "HB" call appears. It then keeps
 * the worked calls that are not home entrants and orders them both ways. Each step records the
 * phase it reached in one `RicercaAssenti`. A file error stops the search there, so the caller
 * gets what was reached plus the error, its step and its file.
 */
#include "statistics/assenti.h"

#include <QHash>
#include <QSet>
#include <algorithm>

#include "contest/nomi_file.h"
#include "contest/righe_assenti.h"
#include "contest/vb.h"
#include "platform/files.h"

namespace velk {

// The home entrants' categories in reading order: the k-th file's error step is 2010 + 20·k.
const QStringList& categoriePartecipantiCasa()
{
    static const QStringList c = {"1HB", "2HB", "3HB", "4HB", "23H", "57H", "10H", "24H", "47H"};
    return c;
}

const QStringList& categoriePartecipantiEsteri()
{
    static const QStringList c = {"1EC", "2EC", "3EC", "4EC", "23E", "57E", "10E", "24E", "47E"};
    return c;
}

// The libraries in reading order, which differs from the entrants' order (2HB first). Index k here
// matches `kPassiLibrerie[k]`, so both arrays must keep eight entries in step.
const QStringList& categorieLibrerieAssenti()
{
    static const QStringList c = {"2HB", "3HB", "4HB", "1HB", "23H", "57H", "10H", "24H"};
    return c;
}

// Gives an empty string when `totale` is zero, so no share is shown when no call was worked. For
// example, 3 of 24 gives 12.5, shown as "12,5%" with a decimal comma.
QString percentualeAssenti(double parte, double totale)
{
    if (totale == 0) return {};
    // The decimal separator of the regional settings, as the window shows every decimal.
    return FormatRegionale(parte / totale * 100, QStringLiteral("0.0")) + QLatin1Char('%');
}

namespace {

// The steps that an unexpected error names: the reading of the k-th entrants file of each
// kind, of each library, the lists up to the ordered files, and the list as shown.
constexpr int kPassoPartecipantiCasa = 2010;
constexpr int kPassoPartecipantiEsteri = 3010;
// One step per library, in the order of `categorieLibrerieAssenti()`.
constexpr int kPassiLibrerie[] = {212, 220, 240, 260, 280, 290, 300, 310};
constexpr int kPassoElenchi = 500;
constexpr int kPassoElencoMostrato = 5060;

// A one-shot search. It holds references to the folder and to the progress callback, so it must
// not outlive them; `cercaAssenti` uses a temporary for this reason. `r_` gathers the counts, the
// lists, the phase and any error.
class Ricerca {
public:
    Ricerca(const QString& trofeo, const AvanzamentoAssenti& avanzamento) : trofeo_(trofeo), avanzamento_(avanzamento) {}

    RicercaAssenti esegui()
    {
        // Bar 2 moves to 1 before the home entrants, and bar 3 to 1 before the foreign ones.
        avanza(2, 1);
        QSet<QString> callCasa, callEsteri;
        if (!partecipanti(categoriePartecipantiCasa(), kPassoPartecipantiCasa, callCasa, r_.righe_partecipanti_hb))
            return r_;
        r_.call_partecipanti_hb = int(callCasa.size());
        avanza(3, 1);
        if (!partecipanti(categoriePartecipantiEsteri(), kPassoPartecipantiEsteri, callEsteri,
                          r_.righe_partecipanti_esteri))
            return r_;
        r_.call_partecipanti_esteri = int(callEsteri.size());
        r_.fase = FaseAssenti::Partecipanti;

        // Every library line once; the home calls counted by call.
        QHash<QString, int> volte;
        const QStringList& librerie = categorieLibrerieAssenti();
        for (int k = 0; k < librerie.size(); ++k) {
            QStringList righe;
            const QString libreria = fileLibreria(trofeo_, librerie[k]);
            const int e = leggiRighe(libreria, righe);
            // A missing library counts as no lines and advances neither bar.
            if (e == err::file_non_trovato) continue;
            if (e != err::nessuno) return errore(e, kPassiLibrerie[k], libreria);
            for (const QString& riga : righe) {
                // The worked call: the 12 characters from position 13, as `Mid` counts them.
                const QString call = Mid(riga, 13, 12);
                if (call.startsWith(QLatin1String("HB"))) {
                    ++volte[call];
                    ++r_.qso_fra_hb;
                } else {
                    ++r_.qso_con_esteri;
                }
            }
            r_.righe_libreria += int(righe.size());
            // With k = 7 the bar would reach 9, so the value is capped at bar 2's maximum of 8.
            avanza(2, std::min(8, 2 + k));
        }
        // This happens when every library is missing or empty. The phase stays at `Partecipanti`,
        // so the window shows the entrants only.
        if (r_.righe_libreria == 0) {
            r_.nessunaClassifica = true;
            return r_;
        }
        avanza(3, 4);
        r_.fase = FaseAssenti::Librerie;

        r_.call_loggati.reserve(volte.size());
        // A `QHash` iterates in no defined order, so the list is sorted right after it is filled.
        for (auto it = volte.cbegin(); it != volte.cend(); ++it)
            r_.call_loggati << tracciatoCallContato(it.key(), it.value());
        ordinaComeLista(r_.call_loggati);
        if (!scrivi(fileCallLoggati(trofeo_), r_.call_loggati, kPassoElenchi)) return r_;
        avanza(3, 5);
        r_.fase = FaseAssenti::Loggati;

        for (const QString& voce : r_.call_loggati)
            if (!callCasa.contains(Trim(Left(voce, 12)))) r_.call_assenti << voce;
        if (!scrivi(fileCallAssenti(trofeo_), r_.call_assenti, kPassoElenchi)) return r_;
        avanza(3, 6);
        r_.fase = FaseAssenti::Assenti;

        const int lavorati = int(r_.call_loggati.size());
        // Both shares are taken of the distinct worked home calls, not of the library lines.
        r_.percentuale_log = percentualeAssenti(r_.call_partecipanti_hb, lavorati);
        r_.percentuale_assenti = percentualeAssenti(double(r_.call_assenti.size()), lavorati);
        r_.fase = FaseAssenti::Conteggi;

        for (const QString& voce : r_.call_assenti) r_.crescente << tracciatoAssenteOrdinato(voce);
        ordinaComeLista(r_.crescente);
        // The decreasing list is the exact reverse of the increasing one, so calls with equal
        // counts come in reverse call order.
        r_.decrescente = r_.crescente;
        std::reverse(r_.decrescente.begin(), r_.decrescente.end());
        if (!scrivi(fileMancantiCrescente(trofeo_), r_.crescente, kPassoElenchi) ||
            !scrivi(fileMancantiDecrescente(trofeo_), r_.decrescente, kPassoElenchi))
            return r_;
        r_.fase = FaseAssenti::Ordinati;

        // The list the window shows is the decreasing one, written under its own step.
        if (!scrivi(fileHbAssenti(trofeo_), r_.decrescente, kPassoElencoMostrato)) return r_;
        r_.fase = FaseAssenti::Completa;
        return r_;
    }

private:
    // The first 12 characters of every entrants line of `categorie`, without blanks at
    // either end; `righe` counts the lines.
    bool partecipanti(const QStringList& categorie, int passoBase, QSet<QString>& call, int& righe)
    {
        // Returns false at the first error other than a missing file. Lines and calls already read
        // from earlier categories stay counted.
        for (int k = 0; k < categorie.size(); ++k) {
            QStringList linee;
            const QString partecipanti = filePartecipanti(trofeo_, categorie[k]);
            const int e = leggiRighe(partecipanti, linee);
            if (e == err::file_non_trovato) continue;
            if (e != err::nessuno) {
                // For example, the third foreign file fails at step 3010 + 20·2 = 3050.
                errore(e, passoBase + 20 * k, partecipanti);
                return false;
            }
            // The set drops repeated calls, so the distinct calls never outnumber the lines.
            for (const QString& l : linee) call.insert(Trim(Left(l, 12)));
            righe += int(linee.size());
        }
        return true;
    }

    bool scrivi(const QString& percorso, const QStringList& righe, int passo)
    {
        const int e = scriviRighe(percorso, righe);
        if (e == err::nessuno) return true;
        errore(e, passo, percorso);
        return false;
    }

    // Records the error and returns `r_`, so `esegui` can end with a single `return`.
    const RicercaAssenti& errore(int numero, int passo, const QString& file)
    {
        r_.errore = numero;
        r_.passo = passo;
        r_.fileErrore = file;
        return r_;
    }

    void avanza(int barra, int valore)
    {
        // The callback may be empty, as it is by default; the progress is then skipped.
        if (avanzamento_) avanzamento_(barra, valore);
    }

    const QString& trofeo_;
    const AvanzamentoAssenti& avanzamento_;
    RicercaAssenti r_;
};

}  // namespace

RicercaAssenti cercaAssenti(const QString& cartellaTrofeo, const AvanzamentoAssenti& avanzamento)
{
    return Ricerca(cartellaTrofeo, avanzamento).esegui();
}

}  // namespace velk
