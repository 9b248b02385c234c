#include "insertion/calendario_contest.h"

#include "contest/nomi_file.h"

#include "contest/vb.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace velk {

namespace {

// Columns of the calendar: the codes that share a date, and the dates of each month of the
// calendar year (first, second and third Tuesday, second Thursday, fourth Tuesday).
struct ColonnaCalendario {
    const char* codici[10];
    const char* date[12];
};

const char* const kMesi[12] = {"GENNAIO", "FEBBRAIO", "MARZO",     "APRILE",  "MAGGIO",   "GIUGNO",
                               "LUGLIO",  "AGOSTO",   "SETTEMBRE", "OTTOBRE", "NOVEMBRE", "DICEMBRE"};

const ColonnaCalendario kColonne[] = {
    {{"2HB", "2EC"},
     {"210105", "210202", "210302", "210406", "210504", "210601", "210706", "210803", "210907", "211005", "211102",
      "211207"}},
    {{"3HB", "3EC"},
     {"210112", "210209", "210309", "210413", "210511", "210608", "210713", "210810", "210914", "211012", "211109",
      "211214"}},
    {{"4HB", "4EC"},
     {"210119", "210216", "210316", "210420", "210518", "210615", "210720", "210817", "210921", "211019", "211116",
      "211221"}},
    {{"1HB", "1EC"},
     {"210114", "210211", "210311", "210408", "210513", "210610", "210708", "210812", "210909", "211014", "211111",
      "211209"}},
    {{"23H", "57H", "10H", "24H", "47H", "23E", "57E", "10E", "24E", "47E"},
     {"210126", "210223", "210323", "210427", "210525", "210622", "210727", "210824", "210928", "211026", "211123",
      "211228"}},
};

}  // namespace

QString dataPropostaCalendario(const QString& mese_contest, const QString& anno_contest, const QString& C)
{
    for (int m = 0; m < 12; ++m) {
        if (mese_contest != QString::fromLatin1(kMesi[m]) + QLatin1Char(' ') + anno_contest) continue;
        for (const ColonnaCalendario& col : kColonne)
            for (const char* codice : col.codici)
                if (codice && C == QLatin1String(codice))
                    return C + QLatin1Char(' ') + QString::fromLatin1(col.date[m]);
    }
    return {};
}

QString percorsoDataContest(const QString& cartella_trofeo, const QString& C)
{
    return fileDataContest(cartella_trofeo, C);
}

int leggiDataContest(const QString& percorso, QString& data_contest)
{
    QStringList righe;
    const int e = leggiRighe(percorso, righe);
    if (e != err::nessuno) return e;
    if (!righe.isEmpty()) data_contest = Right(righe.last(), 6);
    return err::nessuno;
}

int scriviDataContest(const QString& percorso, const QString& risposta)
{
    return scriviRighe(percorso, {UCase(risposta)});
}

QString promptDataContest(const QString& C)
{
    return QStringLiteral(" Scrivi la categoria e data del contest ( ") + C + QStringLiteral(" AAMMGG )");
}

QString titoloDataContest()
{
    return QStringLiteral("CATEGORIA spazio  DATA CONTEST");
}

QString messaggioDataContestNonScritta(const QString& percorso, int errore)
{
    return QStringLiteral(" Impossibile scrivere la data del contest nel file :") + QLatin1Char('\r') + QStringLiteral(" ") +
           percorso + QLatin1Char('\r') + QStringLiteral(" errore numero: ") + QString::number(errore) +
           QLatin1Char('\r') + QStringLiteral(" Lettura annullata, il log resta da inserire.");
}

}  // namespace velk
