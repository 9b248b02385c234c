#include "insertion/calendario_contest.h"

#include <QDate>

#include "contest/nomi_file.h"

#include "contest/vb.h"
#include "platform/files.h"
#include "platform/giornale.h"
#include "platform/paths.h"

namespace velk {

namespace {

// Columns of the calendar: the codes that share a date, and the day of the month they meet
// on (the n-th weekday: first, second and third Tuesday, second Thursday, fourth Tuesday).
struct ColonnaCalendario {
    const char* codici[10];
    int giorno;  // Qt::DayOfWeek
    int n;
};

const char* const kMesi[12] = {"GENNAIO", "FEBBRAIO", "MARZO",     "APRILE",  "MAGGIO",   "GIUGNO",
                               "LUGLIO",  "AGOSTO",   "SETTEMBRE", "OTTOBRE", "NOVEMBRE", "DICEMBRE"};

const ColonnaCalendario kColonne[] = {
    {{"2HB", "2EC"}, Qt::Tuesday, 1},
    {{"3HB", "3EC"}, Qt::Tuesday, 2},
    {{"4HB", "4EC"}, Qt::Tuesday, 3},
    {{"1HB", "1EC"}, Qt::Thursday, 2},
    {{"23H", "57H", "10H", "24H", "47H", "23E", "57E", "10E", "24E", "47E"}, Qt::Tuesday, 4},
};

// The n-th `giorno` of a month, as "AAMMGG".
QString ennesimoGiorno(int anno, int mese, int giorno, int n)
{
    QDate d(anno, mese, 1);
    d = d.addDays((giorno - d.dayOfWeek() + 7) % 7 + 7 * (n - 1));
    return d.toString(QStringLiteral("yyMMdd"));
}

}  // namespace

QString dataPropostaCalendario(const QString& mese_contest, const QString& anno_contest, const QString& C)
{
    // The calendar of the contest year: the table the rules come from held the dates of one
    // year only, and proposed them for every other.
    bool numero = false;
    const int anno = anno_contest.toInt(&numero);
    if (!numero || !QDate(anno, 1, 1).isValid()) return {};
    for (int m = 0; m < 12; ++m) {
        if (mese_contest != QString::fromLatin1(kMesi[m]) + QLatin1Char(' ') + anno_contest) continue;
        for (const ColonnaCalendario& col : kColonne)
            for (const char* codice : col.codici)
                if (codice && C == QLatin1String(codice))
                    return C + QLatin1Char(' ') + ennesimoGiorno(anno, m + 1, col.giorno, col.n);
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
    // The manager's answer holds for the category, whatever becomes of the log whose reading
    // asked for it: a reading taken back after a stop does not ask again.
    const registro_modifiche::Silenzio fuoriDallaModifica;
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
