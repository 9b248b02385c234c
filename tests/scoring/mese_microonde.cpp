/*
 * Sets up the month of the overall tests: a fixed table of band placings, a writer for ranking
 * lines that carry bonus columns, and scriviClassifiche, which turns the table into one ranking
 * file per band. MeseOverall points the annual root at the test folder for its lifetime and
 * creates the 2024 annual folder.
 */
#include "mese_microonde.h"

#include <QDir>
#include <map>

#include "contest/categorie.h"
#include "contest/nomi_file.h"
#include "contest/riga_classifica.h"
#include "contest/vb.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace velk::test {

const std::vector<Piazzamento>& meseMicroonde()
{
    // 11 placings over six bands: HB9AAA appears on all six, HB9DDD/P only on 24H.
    static const std::vector<Piazzamento> m = {
        {"HB9AAA", "23H", 1000},   {"HB9BBB", "23H", 403},  {"HB9EEE", "23H", 603},
        {"HB9CCC", "57H", 402},    {"HB9AAA", "57H", 500},
        {"HB9AAA", "10H", 123456}, {"HB9BBB", "10H", 100},
        {"HB9DDD/P", "24H", 250},  {"HB9AAA", "24H", 200},
        {"HB9AAA", "47H", 100},
        {"HB9AAA", "76H", 50},
    };
    return m;
}

QString rigaConBonus(const QString& call, int totale)
{
    // Totals of 400 or more get a bonus of 250, which the computed column leaves out. 1000 gives
    // 750 there, with bonus fields 1000, 1 and 250, while 100 gives 100, with 100, 0 and 0.
    const int bonus = totale >= 400 ? 250 : 0;
    RigaClassifica r = rigaInserimento(call, QStringLiteral("JN47AB"), QStringLiteral("ZH"), QStringLiteral("dish"),
                                       QStringLiteral(" 10"), QStringLiteral("12"), QString::number(totale),
                                       QStringLiteral("DL1ABC"), QStringLiteral("400"),
                                       colonnaNumero(totale - bonus, 10), QStringLiteral(" "));
    r.errori = QStringLiteral("  0");
    r.punti_tolti = QStringLiteral("    0");
    r.bonus = allineaDestra(QString::number(totale), cla::totale_mese.larghezza) +
              allineaDestra(QString::number(bonus ? 1 : 0), cla::numero_bonus.larghezza) + QLatin1Char(' ') +
              allineaDestra(QString::number(bonus), cla::punti_bonus.larghezza);
    return scriviRigaClassifica(r);
}

void scriviClassifiche(const CartellaProgramma& p, const std::vector<Piazzamento>& piazzamenti, const QString& mese)
{
    // std::map writes the bands in name order. Each band's header is added once, before its first
    // station line.
    std::map<QString, QStringList> bande;
    for (const Piazzamento& s : piazzamenti) {
        QStringList& righe = bande[QLatin1String(s.banda)];
        if (righe.isEmpty()) righe << intestazioneCla();
        righe << rigaConBonus(QLatin1String(s.call), s.totale);
    }
    for (const auto& [banda, righe] : bande)
        ASSERT_EQ(scriviRighe(fileClassificaMensile(p.ctx.prg.percorsi.cartella_trofeo, banda, mese), righe), 0);
}

MeseOverall::MeseOverall()
{
    // Set before cartellaAnnuale is first called, so the annual folder resolves inside the test
    // folder. The destructor removes it again for the tests that follow.
    qputenv("VELK_ANNUAL_ROOT", dir("annuale").toUtf8());
    meseAssegnato(QStringLiteral("MARZO 2024"));
    ctx.prg.mese.titolo_contest = titoloContest();
    EXPECT_TRUE(QDir().mkpath(cartellaAnnuale(QStringLiteral("2024"))));
}

MeseOverall::~MeseOverall()
{
    qunsetenv("VELK_ANNUAL_ROOT");
}

QString MeseOverall::annuale(const QString& nome) const
{
    return unisci(cartellaAnnuale(QStringLiteral("2024")), nome);
}

}  // namespace velk::test
