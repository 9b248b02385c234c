/*
 * Reads the category's entrants, its QSO library and its summed file, and returns what the
 * window's QSO boxes and country grid show. Library lines are split into home and foreign QSOs,
 * both in total and per call area of the logging station; the month's statistics text and the
 * sorted entrants list are written from them. The duplicate records of the summed file are then
 * taken off the totals, and the category's lines are counted per country of the worked station's
 * prefix. Any failure other than a missing input returns whatever result has been set so far.
 */
#include "statistics/statistica_qso.h"

#include <QHash>

#include "contest/nomi_file.h"
#include "contest/statistica_banda.h"
#include "contest/vb.h"
#include "platform/files.h"
#include "statistics/file_statistica.h"
#include "statistics/ordinamento.h"

namespace velk {

namespace {

const QString kTutti = QStringLiteral("tutti");

// A label, a number item, blanks up to column 39, a second label and its number item.
QString rigaDueColonne(const QString& a, long long na, const QString& b, long long nb)
{
    return colonna(a + voceNumero(na), 39) + b + voceNumero(nb);
}

}  // namespace

int colonnaBandaQso(const QString& categoria)
{
    // Category codes map to grid columns, with 1HB and 1EC sharing column 9. For example, "57H"
    // gives 5 and "47H" gives -1.
    static const QHash<QString, int> colonne = {{"2HB", 1}, {"3HB", 2}, {"4HB", 3}, {"23H", 4}, {"57H", 5},
                                                 {"10H", 6}, {"24H", 7}, {"1HB", 9}, {"1EC", 9}};
    return colonne.value(categoria, -1);
}

EsitoStatisticaQso statisticaQsoCategoria(const QString& trofeo, const QString& mese, const QString& cat)
{
    EsitoStatisticaQso esito;
    // A three-character field never equals "tutti". With "tutti", every library line therefore
    // counts toward the home and foreign totals, but the per-area rows, the entrants list and the
    // country counts stay zero or empty.
    const bool tutti = cat == kTutti;
    // Only a missing input is told apart; any other failure ends the command silently with
    // what it has done.
    QStringList partecipanti;
    if (const int e = leggiRighe(filePartecipanti(trofeo, cat), partecipanti)) {
        if (err::mancante(e)) {
            esito.messaggio = cat == QLatin1String("47H") ? QStringLiteral(" Banda non Visualizzata")
                                                          : QStringLiteral(" nessun log in questa frequenza");
            esito.svuotaCaselle = true;
        }
        return esito;
    }

    long long casa = 0, estero = 0;
    QStringList libreria;
    const int eLibreria = leggiRighe(fileLibreriaTotale(trofeo, cat), libreria);
    // A library that cannot be read for a reason other than absence ends the command with nothing
    // set. A missing library skips the text and the list but still fills the boxes.
    if (eLibreria != err::nessuno && !err::mancante(eLibreria)) return esito;
    if (eLibreria == err::nessuno) {
        std::array<long long, 10> casaArea{}, esteroArea{};
        for (const QString& r : libreria) {
            const bool diCategoria = Mid(r, 32, 3) == cat;
            // The increment goes to whichever total the conditional selects: casa when qsoConCasa
            // holds for the line, estero otherwise.
            if (diCategoria || tutti) ++(qsoConCasa(r) ? casa : estero);
            if (diCategoria)
                if (const int a = areaStazioneQso(r)) ++(qsoConCasa(r) ? casaArea : esteroArea)[a];
        }
        QStringList righe = {QStringLiteral(" -----------    Categoria  ") + cat + QStringLiteral("   ") + mese +
                                 QStringLiteral(" ----------HB"),
                             QStringLiteral("     Qso italiani                           Qso esteri   ")};
        // Only areas 1 to 9 are printed; an area of 0 from areaStazioneQso is never counted.
        for (int a = 1; a <= 9; ++a)
            righe << rigaDueColonne(QStringLiteral("Qso HB  fatti  da  HB%1  = ").arg(a), casaArea[a],
                                    QStringLiteral("Qso EST fatti  da  HB%1  = ").arg(a), esteroArea[a]);
        righe << QString(68, QLatin1Char('-'))
              << rigaDueColonne(QStringLiteral("qsosvizzera               = "), casa, QStringLiteral("qsoestero            = "),
                                estero)
              << QString(68, QLatin1Char('='));
        // A nonzero result from scriviRighe is a write failure, which stops the command before the
        // entrants list.
        if (scriviRighe(fileStatisticaQsoMese(trofeo, cat, mese), righe)) return esito;

        // The category's entrants, in the order of a sorted list.
        QStringList iscritti;
        for (const QString& r : partecipanti)
            if (Mid(r, 20, 3) == cat) iscritti << r;
        ordinaTesti(iscritti);
        if (scriviRighe(filePartecipantiMese(trofeo, cat, mese), iscritti)) return esito;
    }

    CaselleQso c;
    if (!tutti) {
        QStringList slx;
        // With "tutti" the summed file is not read, so no duplicates are taken off.
        if (leggiRighe(fileSommaSlx(trofeo, cat), slx)) return esito;
        // A record marked as a duplicate with its field before the mark empty.
        for (const QString& r : slx) {
            if (!r.endsWith(QLatin1String(";;D"))) continue;
            ++c.doppi;
            if (Mid(r, 26, 2) == QLatin1String("HB")) ++c.svizzera;
            else ++c.estero;
        }
    }
    // Example: 40 home and 25 foreign QSOs, with 5 duplicates (3 whose columns 26-27 read "HB").
    // This gives 37 home, 23 foreign, 60 in total and 5 duplicates. The total equals home plus
    // foreign because each duplicate is counted in exactly one of the two.
    esito.caselle = CaselleQso{casa - c.svizzera, estero - c.estero, estero + casa - c.doppi, c.doppi};
    esito.coloriGriglia = true;
    esito.tutti = tutti;
    esito.colonnaBanda = tutti ? -1 : colonnaBandaQso(cat);

    // The country counts need the library's lines, so a missing library leaves them unset.
    if (eLibreria != err::nessuno) return esito;
    std::array<long long, kNumeroPaesi> paesi{};
    for (const QString& r : libreria) {
        if (Mid(r, 32, 3) != cat) continue;
        // Columns 13-24 give the prefix; a negative country index means no match, and that line is
        // not counted.
        const int p = paeseDaPrefisso(Mid(r, 13, 12));
        if (p >= 0) ++paesi[p];
    }
    esito.paesi = paesi;
    return esito;
}

}  // namespace velk
