/*
 * Writes the files of a bonus-test month with the project's own line writers: station ranking
 * lines before and after the cross-check, the category's QSO sum and per-station error lists.
 * MeseBonus fixes the month to MARZO 2024 and the contest title, and derives every path from the
 * trophy folder, its category and the month.
 */
#include "mese_bonus.h"

#include "contest/categorie.h"
#include "contest/lista_errori.h"
#include "contest/nomi_file.h"
#include "contest/riga_classifica.h"
#include "contest/righe_librerie.h"
#include "contest/vb.h"
#include "log_edi.h"
#include "platform/files.h"

namespace velk::test {

namespace {

// Every field is fixed except the call. The declared and computed scores are `punteggio` + 100,
// which the -100 in rigaControllata takes back off: with 500 the line declares 600 and keeps 500
// as valid.
RigaClassifica rigaDi(const QString& call, long long punteggio)
{
    return rigaInserimento(call, QStringLiteral("JN47AB"), QStringLiteral("ZH"), QStringLiteral("9 el yagi"),
                           QStringLiteral(" 100"), QStringLiteral("25"), QString::number(punteggio + 100),
                           QStringLiteral("DL1ABC"), QStringLiteral("400"), colonnaNumero(double(punteggio + 100), 10),
                           QStringLiteral("H"));
}

}  // namespace

QString rigaControllata(const QString& call, long long punteggio)
{
    RigaClassifica r = rigaDi(call, punteggio);
    // One error and 100 points taken away, so the valid score equals `punteggio`.
    r.errori = QStringLiteral("  1");
    r.punti_tolti = QStringLiteral("   -100");
    r.punti_validi = colonnaNumero(double(punteggio), cla::punti_validi.larghezza);
    return scriviRigaClassifica(r);
}

QString rigaNonControllata(const QString& call, long long punteggio)
{
    // The check columns are left as rigaInserimento sets them.
    return scriviRigaClassifica(rigaDi(call, punteggio));
}

QsoBonus q(const QString& call, const QString& locatore, const QString& scambio)
{
    return {call, locatore, scambio};
}

// A locator error worth -120 points. `corretto` decides whether the line carries a correction.
QString rigaErrore(const QString& call, const QString& corretto)
{
    CampiErrore c;
    c.numero = QStringLiteral(" 1");
    c.call = call;
    c.numero_qso = QStringLiteral("12");
    c.tipo = QStringLiteral("Locator error");
    c.errato = QStringLiteral("JN47AA");
    c.corretto = corretto;
    c.punti = QStringLiteral("-120");
    return tracciatoErrore(c);
}

MeseBonus::MeseBonus(const QString& cat) : categoria(cat)
{
    meseAssegnato(QStringLiteral("MARZO 2024"));
    ctx.prg.mese.titolo_contest = titoloContest();
}

QString MeseBonus::classifica() const
{
    return fileClassificaMensile(ctx.prg.percorsi.cartella_trofeo, categoria, ctx.prg.mese.mese_contest);
}

QString MeseBonus::nomeClassifica() const
{
    // Only the file name, without its folder.
    return classifica().section(QLatin1Char('/'), -1);
}

void MeseBonus::scriviClassifica(const QStringList& stazioni) const
{
    // An ASSERT inside a helper stops only the helper, not the test that calls it.
    ASSERT_EQ(scriviRighe(classifica(), QStringList{intestazioneCla()} + stazioni), 0);
}

void MeseBonus::scriviSommaQso(const std::vector<std::pair<QString, std::vector<QsoBonus>>>& stazioni) const
{
    QStringList righe;
    // Rows are grouped by station in the given order, and every row carries the own locator JN47AB
    // and the station's call.
    for (const auto& [call, qsos] : stazioni)
        for (const QsoBonus& x : qsos)
            righe << rigaSommaQso(qso(x.call, x.locatore, QStringLiteral("1"), x.scambio), categoria,
                                  QStringLiteral("JN47AB"), call);
    ASSERT_EQ(scriviRighe(fileSommaQso(ctx.prg.percorsi.cartella_trofeo, categoria), righe), 0);
}

void MeseBonus::scriviErrori(const QString& call, const QStringList& righe) const
{
    DatiIntestazioneErrori d;
    d.titolo_contest = ctx.prg.mese.titolo_contest;
    d.mese_contest = ctx.prg.mese.mese_contest;
    d.call_stazione = call;
    d.locatore_proprio = QStringLiteral("JN47AB");
    d.punteggio_dichiarato_testo = QStringLiteral("  12345");
    d.categoria = categoria;
    ASSERT_EQ(scriviRighe(fileErrori(ctx.prg.percorsi.cartella_trofeo, categoria, call, ctx.prg.mese.mese_contest),
                          intestazioneErrori(d) + righe),
              0);
}

}  // namespace velk::test
