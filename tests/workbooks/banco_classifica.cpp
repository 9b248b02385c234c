/*
 * Sets up the bench for the monthly workbook and the annual 144 MHz data that the workbook tests
 * build on. The BancoClassifica constructor first gives the program folder the test month and its
 * velk.conf, then writes that month's data under the trofeo folder. anno144Generato writes a
 * generated year and takes it through the six annual runs in turn, with VELK_ANNUAL_ROOT pointing
 * at the annual store only while it works.
 */
#include "banco_classifica.h"

#include <QDir>

#include "anno_generato.h"
#include "contest/categorie.h"
#include "contest/riga_annuale.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace velk::test {

void meseDelleProve(CartellaProgramma& p)
{
    p.meseAssegnato(kMeseProva);
    VariabiliPrg& prg = p.ctx.prg;
    prg.mese.mese_inglese = kMeseInglese;
    prg.mese.titolo_contest = titoloContest();
    prg.versione.numero_versione_excel = 16;
    prg.versione.mso_presente = 1;
    indirizzoDelleProve(p);
}

void indirizzoDelleProve(CartellaProgramma& p)
{
    // This ASSERT is fatal only to this helper; the caller's test goes on.
    ASSERT_EQ(scriviRighe(p(QStringLiteral("velk.conf")), {QStringLiteral("contact_email=gare@example.net")}), 0);
}

BancoClassifica::BancoClassifica()
{
    meseDelleProve(p);
    scriviMeseDiProva(trofeo());
}

std::vector<CorsaAnnuale> corseAnnuali144()
{
    return {corsaNazionale("2HB"),       corsaEstera("2EC"),        corsaPotenza("2HB", false),
            corsaPotenza("2HB", true), corsaPotenza("2EC", false), corsaPotenza("2EC", true)};
}

::testing::AssertionResult anno144Generato(const QString& trofeo, const QString& annuale, int stazioni)
{
    // The root is set before cartellaAnnuale is called and stays set for all six runs. A failure
    // breaks out of the loop instead of returning, so the variable is unset on every path.
    qputenv("VELK_ANNUAL_ROOT", annuale.toUtf8());
    generatore::ParametriAnno a;
    a.stazioni = stazioni;
    a.mesi = 3;
    generatore::scriviAnnoGenerato(cartellaAnnuale(a.anno), a);
    ::testing::AssertionResult esito = ::testing::AssertionSuccess();
    for (const CorsaAnnuale& c : corseAnnuali144()) {
        // The first run that does not complete, or does not sort, ends the loop, and the failure
        // names that run's file; the runs after it are not tried.
        if (!classificaAnnuale(c, trofeo, a.anno).completata) {
            esito = ::testing::AssertionFailure() << "the annual run of " << fileAnnuale(c, trofeo).toStdString();
            break;
        }
        if (const int e = ordinaClassificaAnnuale(fileAnnuale(c, trofeo), annuale::kSingoli).errore; e != 0) {
            esito = ::testing::AssertionFailure() << "error " << e << " sorting " << fileAnnuale(c, trofeo).toStdString();
            break;
        }
    }
    qunsetenv("VELK_ANNUAL_ROOT");
    return esito;
}

QString BancoClassifica::cartellaMese() const
{
    return p(QStringLiteral("1HB 2HB 3HB 4HB 5HB Classifica Mese di marzo 2024.xlsx"));
}

QStringList fileCheIniziano(const QString& cartella, const QString& inizio)
{
    // Files only, matched by wildcard and sorted by name.
    return QDir(cartella).entryList({inizio + QLatin1Char('*')}, QDir::Files, QDir::Name);
}

}  // namespace velk::test
