/*
 * Prepares the program folder a reading needs and drives it: the LetturaDiProva constructor runs
 * preparaLettura, logInArrivo writes a log into 03_Log_da_inserire, and leggi reads that same path
 * back through leggiLog.
 */
#include "lettura_di_prova.h"

#include "contest/categorie.h"
#include "insertion/tabelle_sezioni.h"

namespace velk::test {

void preparaLettura(CartellaProgramma& c)
{
    c.meseAssegnato();
    c.ctx.prg.mese.titolo_contest = titoloContest();
    // Each of these five categories gets its contest-date file, holding one line made of its code
    // and 241001.
    for (const char* k : {"2HB", "2EC", "3HB", "1HB", "23H"})
        c.dir.scrivi(QStringLiteral("Trofeo_VELK/%1/%1 data contest.dat").arg(QLatin1String(k)),
                     {QLatin1String(k) + QStringLiteral(" 241001")});
    carica_tabella_sezioni(c.ctx.prg.liste);
}

void LetturaDiProva::logInArrivo(const QString& nome, const QStringList& righe)
{
    dir.scrivi(QStringLiteral("03_Log_da_inserire/") + nome, righe);
}

EsitoLettura LetturaDiProva::leggi(const QString& nome)
{
    return leggiLog(dir(QStringLiteral("03_Log_da_inserire/") + nome), ambienteLettura(ctx.prg, libreria), ctx.prg.log,
                    ui);
}

}  // namespace velk::test
