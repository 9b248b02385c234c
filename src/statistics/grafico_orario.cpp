/*
 * Counts a band's QSOs by hour of the contest evening for the statistics graph. A per-band table
 * names the category whose entrants file is read, the categories counted as entrants, and the
 * QSO-sum files to read, each with the step reported if it fails. contaGraficoOrario counts
 * entrants first, then places each sum line's time in an hour band through oraRigaSomma and
 * fasciaOraria. It then totals the bands and picks the common bar scale with scalaGrafico. A
 * missing file is skipped, while any other read error stops the count with its step and file.
 */
#include "statistics/grafico_orario.h"

#include <QStringList>
#include <algorithm>

#include "contest/nomi_file.h"
#include "contest/vb.h"
#include "platform/files.h"

namespace velk {

namespace {

struct DatiBanda {
    QString partecipanti;              // the category whose entrants file is read
    QStringList categorie;             // the entrants counted, by their category column
    QList<QPair<QString, int>> somme;  // the QSO sums read, in order, with their step
    QString etichetta;
    int passoPartecipanti;
};

// Rows follow BandaGrafico's order because the enum value is the index. The 23H UP row counts
// entrants of five categories but reads the QSO sums of four.
const DatiBanda& dati(BandaGrafico b)
{
    static const DatiBanda d[] = {
        {"2HB", {"2HB"}, {{"2HB", 110}}, "144  Mhz", 100},
        {"3HB", {"3HB"}, {{"3HB", 130}}, "432  Mhz", 120},
        {"4HB", {"4HB"}, {{"4HB", 150}}, "1296 Mhz", 140},
        {"23H", {"23H", "57H", "10H", "24H", "47H"}, {{"23H", 170}, {"57H", 180}, {"10H", 190}, {"24H", 192}}, "23H UP", 160},
        {"1HB", {"1HB", "1EC"}, {{"1HB", 210}, {"1EC", 211}}, "50 Mhz", 200},
    };
    return d[int(b)];
}

}  // namespace

int fasciaOraria(int t)
{
    if (t < 1600) return -1;
    if (t < 1800) return 0;
    if (t < 1900) return 1;
    if (t < 2000) return 2;
    if (t < 2105) return 3;
    if (t < 2200) return 4;
    return 5;
}

int oraRigaSomma(const QString& riga)
{
    int t = 0;
    // Reads up to four characters from index 7, stopping at the first non-digit. "1835" gives
    // 1835, while "18:3" gives 18, which fasciaOraria puts before 1600, so that line is not
    // counted.
    for (const QChar c : QStringView(riga).mid(7, 4)) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) break;
        t = t * 10 + c.digitValue();
    }
    return t;
}

long long scalaGrafico(const FasceOrarie& fasce)
{
    const long long massimo = *std::max_element(fasce.begin(), fasce.end());
    // A largest counter of 23456 gives (23456 + 9999) / 10000 * 10000 = 30000.
    if (massimo > 20000) return (massimo + 9999) / 10000 * 10000;
    static const std::pair<long long, long long> soglie[] = {{50, 100},     {100, 500},   {500, 1000},
                                                             {1000, 2000},  {2000, 3000}, {3000, 5000},
                                                             {5000, 7500},  {7500, 10000}, {10000, 20000}};
    long long scala = 100;
    // The thresholds rise, so the last one passed wins: 120 passes 50 and 100 and gives 500, while
    // 0 keeps 100.
    for (const auto& [soglia, valore] : soglie)
        if (massimo > soglia) scala = valore;
    return scala;
}

QString mediaGrafico(long long qso, long long partecipanti)
{
    if (partecipanti == 0) return {};
    return FormatRegionale(double(qso) / double(partecipanti), QStringLiteral("##.##"));
}

EsitoGrafico contaGraficoOrario(const QString& trofeo, BandaGrafico banda)
{
    const DatiBanda& d = dati(banda);
    EsitoGrafico g;
    g.etichettaBanda = d.etichetta;
    QStringList righe;
    const QString partecipanti = filePartecipanti(trofeo, d.partecipanti);
    const int e = leggiRighe(partecipanti, righe);
    // A missing entrants file is not an error: the count stays 0, partecipantiLetti stays false
    // and the QSOs are still counted.
    if (e == err::nessuno) {
        g.partecipantiLetti = true;
        for (const QString& r : righe)
            if (d.categorie.contains(Mid(r, 20, 3))) ++g.partecipanti;
        if (banda == BandaGrafico::b50 && g.partecipanti == 0) {
            g.messaggio = QStringLiteral(" non ci sono partecipanti in questa categoria\r oppure il file è corrotto");
            return g;
        }
    } else if (!err::mancante(e)) {
        g.errore = e;
        g.passo = d.passoPartecipanti;
        g.file = partecipanti;
        return g;
    }
    for (const auto& [categoria, passo] : d.somme) {
        const QString somma = fileSommaQso(trofeo, categoria);
        const int e2 = leggiRighe(somma, righe);
        if (err::mancante(e2)) continue;
        if (e2 != err::nessuno) {
            g.errore = e2;
            g.passo = passo;
            g.file = somma;
            return g;
        }
        for (const QString& r : righe)
            if (const int f = fasciaOraria(oraRigaSomma(r)); f >= 0) ++g.fasce[f];
    }
    // The total takes in the QSOs from 2200 but none before 1600.
    for (long long n : g.fasce) g.totale += n;
    g.scala = scalaGrafico(g.fasce);
    return g;
}

}  // namespace velk
