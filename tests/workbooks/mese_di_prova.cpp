/*
 * Writes the test month's input files to disk: monthly ranking files, the overall microwave text,
 * contest date files and band statistics. rigaStazione builds one ranking line through the
 * ranking-line writer, and stazioni repeats it for a category. scriviClassifica creates the
 * category folder and writes the header followed by those lines, and scriviMeseDiProva combines
 * these for every category of the month. Every value is computed from the station number n, so
 * tests can predict the resulting cells exactly.
 */
#include "mese_di_prova.h"

#include <QDir>
#include <QFileInfo>

#include "contest/nomi_file.h"
#include "contest/riga_classifica.h"
#include "contest/righe_librerie.h"
#include "contest/statistica_banda.h"
#include "contest/vb.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace velk::test {

QString rigaStazione(const QString& prefisso, int n, const QString& classe, bool completa)
{
    RigaClassifica r;
    // The call takes two letters from n in base 26 plus a fixed X; n = 1 gives "HB9ABX" and n = 60
    // gives "HB9CIX".
    r.call = prefisso + QChar('A' + n / 26) + QChar('A' + n % 26) + QLatin1Char('X');
    r.locatore = QStringLiteral("JN47PO");
    // Only home prefixes get a canton; DL1 stations leave it empty.
    r.cantone = prefisso.startsWith(QLatin1String("HB")) ? QStringLiteral("ZH") : QString();
    r.antenna = QStringLiteral("4x17el yagi");
    r.potenza = QStringLiteral(" 750");
    r.qso_dichiarati = Str(300 - n);
    r.punteggio_dichiarato = Str(200000 - n * 997);
    r.call_odx = QStringLiteral("OK1KIR");
    r.km_odx = QStringLiteral(" 734");
    // Each later station loses 990 points, so the order by n is also the order by score; n = 1
    // gives 189010.
    const int punti = 190000 - n * 990;
    r.ricalcolato = Str(punti);
    r.punti_validi = Str(punti);
    // The block holds the percentage in its first seven characters and the power class in the
    // eighth, and the two are split into separate fields.
    const QString blocco = bloccoPercentuale(0.66f, classe);
    r.percentuale = blocco.left(7);
    r.classe_potenza = blocco.mid(7, 1);
    // The incomplete form stops here, leaving errors, removed points and bonus blank as the
    // insertion leaves them.
    if (completa) {
        r.errori = Str(2);
        r.punti_tolti = Str(1234);
        // Valid points are recomputed so the 1234 removed points agree with the errors field; n =
        // 1 gives 187776.
        r.punti_validi = Str(punti - 1234);
        // The bonus step: the month total in columns 123-132, the bonuses at 135-136 and
        // their points at 139-142.
        r.bonus = allineaDestra(Str(punti - 1234 + 1500), 10) + QStringLiteral("  ") + allineaDestra(Str(3), 2) +
                  QStringLiteral("  ") + allineaDestra(Str(1500), 4);
    }
    // Field positions and padding are left to the writer, so the line widths follow
    // scriviRigaClassifica.
    return scriviRigaClassifica(r);
}

void scriviClassifica(const QString& trofeo, const QString& codice, const QString& mese, const QStringList& righe)
{
    const QString file = fileClassificaMensile(trofeo, codice, mese);
    // The folder is created first because the writer does not create missing directories here.
    QDir().mkpath(cartellaCategoria(trofeo, codice));
    scriviRighe(file, QStringList{intestazioneCla()} + righe);
}

QStringList stazioni(const QString& codice, int quante)
{
    // The category code decides the prefix: codes ending in EC get DL1 stations, all others HB9.
    const bool estera = codice.endsWith(QLatin1String("EC"));
    // Only the 144 and 432 MHz codes (2 and 3) carry a power class, alternating H for odd n and L
    // for even n.
    const bool classi = codice.startsWith(QLatin1Char('2')) || codice.startsWith(QLatin1Char('3'));
    QStringList out;
    for (int n = 1; n <= quante; ++n)
        out << rigaStazione(estera ? QStringLiteral("DL1") : QStringLiteral("HB9"), n,
                            classi ? (n % 2 ? QStringLiteral("H") : QStringLiteral("L")) : QStringLiteral(" "));
    return out;
}

QStringList testoOverall(int quante, int punti76)
{
    // The same 91-dash rule appears under the title, under the column heading and after the last
    // station.
    const QString trattini(91, QLatin1Char('-'));
    QStringList out = {QStringLiteral("                 CONTEST  VeLK marzo 2024"), QString(),
                       QStringLiteral("        Classifica Overall 5HB"), trattini,
                       QStringLiteral(" pos    Call        432M   1296M   2,3 G    5,7G    10G     24G     47G     "
                                      "76G    Total"),
                       trattini};
    for (int k = 1; k <= quante; ++k) {
        // The space run shrinks from four to three from k = 10 on, so the call starts in the same
        // column for one- and two-digit positions.
        QString riga = QLatin1Char(' ') + QString::number(k) + QLatin1Char(' ') + QString(k < 10 ? 4 : 3, QLatin1Char(' '));
        riga += colonna(QStringLiteral("HB9") + QChar('A' + k / 26) + QChar('A' + k % 26) + QStringLiteral("MW"), 12);
        // Points go only to 2,3 GHz, 10 GHz and, with punti76, 76 GHz; k = 1 gives 23000 + 11500 =
        // 34500 in total.
        const int punti[] = {0, 0, 24000 - k * 1000, 0, 12000 - k * 500, 0, 0, punti76 > 0 ? punti76 - k * 1000 : 0};
        int totale = 0;
        for (int p : punti) {
            riga += colonna(QString::number(p), 8);
            totale += p;
        }
        riga += colonna(QString::number(totale), 8);
        out << riga;
    }
    out << trattini << QString();
    return out;
}

void scriviMeseDiProva(const QString& trofeo, bool conIncompleti)
{
    const QString& m = kMeseProva;
    scriviClassifica(trofeo, QStringLiteral("1EC"), m, stazioni(QStringLiteral("1EC"), 2));
    QStringList hb50 = stazioni(QStringLiteral("1HB"), 3);
    // The second 1HB station is written again in its insertion form, giving the one ranking with a
    // missing bonus.
    if (conIncompleti) hb50[1] = rigaStazione(QStringLiteral("HB9"), 2, QStringLiteral(" "), false);
    scriviClassifica(trofeo, QStringLiteral("1HB"), m, hb50);
    scriviClassifica(trofeo, QStringLiteral("2EC"), m, stazioni(QStringLiteral("2EC"), 2));
    scriviClassifica(trofeo, QStringLiteral("2HB"), m, stazioni(QStringLiteral("2HB"), 60));
    scriviClassifica(trofeo, QStringLiteral("3EC"), m, stazioni(QStringLiteral("3EC"), 2));
    scriviClassifica(trofeo, QStringLiteral("3HB"), m, stazioni(QStringLiteral("3HB"), 3));
    scriviClassifica(trofeo, QStringLiteral("4HB"), m, stazioni(QStringLiteral("4HB"), 2));
    scriviClassifica(trofeo, QStringLiteral("23H"), m, stazioni(QStringLiteral("23H"), 2));
    // The single 10H station is complete only when incomplete lines are not requested.
    scriviClassifica(trofeo, QStringLiteral("10H"), m,
                     {rigaStazione(QStringLiteral("HB9"), 1, QStringLiteral(" "), !conIncompleti)});
    QDir().mkpath(cartellaCategoria(trofeo, QStringLiteral("5HB")));
    // The overall text goes into the 5HB folder under a file name that carries 23H.
    scriviRighe(unisci(cartellaCategoria(trofeo, QStringLiteral("5HB")),
                       QStringLiteral("5HB Classifica mensile 23H marzo 2024.txt")),
                testoOverall(3));
    scriviRighe(fileDataContest(trofeo, QStringLiteral("2HB")), {QStringLiteral("2HB 240305")});
}

void scriviDateContestDiverse(const QString& trofeo)
{
    // Each string is a category code, a space and a yymmdd date; its first three characters select
    // the file, which receives the whole string.
    for (const char* riga : {"1EC 240304", "1HB 240305", "2HB 240306", "2EC 240307", "3HB 240312", "3EC 240313",
                             "4HB 240319", "23H 240326", "10H 240327"}) {
        const QString r = QString::fromLatin1(riga);
        scriviRighe(fileDataContest(trofeo, r.left(3)), {r});
    }
}

QStringList righeStatistica(const QString& codice)
{
    // codice must be a band trovaBandaStatistica knows, because the result is dereferenced
    // straight away.
    const BandaStatistica* b = trovaBandaStatistica(codice);
    QStringList r = {b->primaRiga + kMeseProva, b->secondaRiga, rigaStatistica(stat::kLogTotali, 30),
                     rigaStatistica(stat::kQsoTotali, 12345), rigaStatistica(stat::kQrbDx, 1080),
                     rigaQsoDx(QStringLiteral("JN36DK"),
                               *rigaLibreria(QStringLiteral("HB9ABC"), QStringLiteral("G4XYZ"),
                                             QStringLiteral("IO91AB"), QStringLiteral("1080"), QStringLiteral("59"))),
                     rigaStatistica(stat::kQrbTotale, 1234567), rigaStatistica(stat::kCallInAria, 120),
                     rigaStatistica(stat::kCallEsteri, 40), rigaStatistica(stat::kCallHb, 80)};
    for (const char* paese : {"F ", "IT", "DL", "OE", "G "}) r << rigaCountry(b->testoBanda, QString::fromLatin1(paese));
    r << rigaStatistica(stat::kPaesiEsteri, 5) << rigaStatistica(stat::kPaesiTotali, 6);
    // Each field is listed after its squares: IN53 then field IN, the five JN squares then JN,
    // JO30 then JO.
    r << stat::kSquares + QStringLiteral("IN53") << stat::kField + QStringLiteral("IN");
    for (const char* sq : {"JN36", "JN37", "JN45", "JN46", "JN47"}) r << stat::kSquares + QString::fromLatin1(sq);
    r << stat::kField + QStringLiteral("JN") << stat::kSquares + QStringLiteral("JO30")
      << stat::kField + QStringLiteral("JO");
    r << stat::kRigaVuota << rigaStatistica(stat::kLocatori, 55) << rigaStatistica(stat::kSqrTot, 7)
      << rigaStatistica(stat::kFieldTot, 3) << stat::kTrattini;
    // Area n gets 10 + n calls on air and n logs, so area 9 has 19 and 9.
    for (int area = 1; area <= 9; ++area) r << rigaCallOnAirArea(area, 10 + area);
    for (int area = 1; area <= 9; ++area) r << rigaPartecipantiArea(area, area);
    // The per-square rows are written log counts first and active counts second, for the same four
    // squares 36, 45, 46 and 67.
    for (const auto& [sq, n] : {std::pair{36, 5}, std::pair{45, 3}, std::pair{46, 150}, std::pair{67, 2}})
        r << rigaLogDaSquare(sq, n);
    for (const auto& [sq, n] : {std::pair{36, 40}, std::pair{45, 27}, std::pair{46, 1234}, std::pair{67, 9}})
        r << rigaAttiviDaSquare(sq, n);
    return r;
}

void scriviStatistiche(const QString& trofeo)
{
    for (const char* codice : {"1HB", "2HB", "3HB", "4HB"})
        scriviRighe(fileStatisticaBanda(trofeo, QString::fromLatin1(codice)), righeStatistica(QString::fromLatin1(codice)));
}

QString datiScenario()
{
    // Beside this file, found from the test data folder: a compiler cache may write __FILE__ relative.
    return QStringLiteral(VELK_TEST_DATA "/../workbooks/dati/mese_completo/Trofeo_VELK");
}

}  // namespace velk::test
