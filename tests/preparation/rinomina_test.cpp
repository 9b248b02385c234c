#include <gtest/gtest.h>

#include <QDir>

#include "programma/stato.h"
#include "log_edi.h"
#include "platform/files.h"
#include "preparation/rinomina.h"
#include "testutil.h"

using namespace velk;
using namespace velk::test;

namespace {

// A recalculated log of one QSO with the given header values.
QStringList logDi(const QString& call, const QString& sect = QStringLiteral("2HB"),
                  const QString& band = QStringLiteral("144 MHz"))
{
    LogEdi h = LogEdi::essenziale();
    h.call = call;
    h.categoria = sect;
    h.banda = band;
    QStringList l = logEdi({qso(QStringLiteral("HB9AAA"), QStringLiteral("JN36BK"))}, h);
    l.last() = QStringLiteral("[END; recalculated for velk]");
    return l;
}

QStringList con(QStringList l, int i, const QString& riga)
{
    l[i] = riga;
    return l;
}

struct Giro {
    CartellaTemporanea dir;
    VariabiliPrg prg;
    Giro()
    {
        QDir().mkpath(dir(QStringLiteral("02_Log_ricalcolati")));
        QDir().mkpath(dir(QStringLiteral("03_Log_da_inserire")));
        prg.percorsi.cartella_programma = dir.path();
        prg.versione.versione_puntata = QStringLiteral("1.2.3");
    }
    void metti(const QString& nome, const QStringList& righe) const
    {
        dir.scrivi(QStringLiteral("02_Log_ricalcolati/") + nome, righe);
    }
    RisultatoRinomina esegui(Dialogs& ui)
    {
        const QString sorgente = dir(QStringLiteral("02_Log_ricalcolati"));
        return rinominaLog(sorgente, elencaFile(sorgente, QStringLiteral("*.edi")), prg, ui);
    }
    QStringList inbox() const { return elencaFile(dir(QStringLiteral("03_Log_da_inserire"))); }
};

}  // namespace

TEST(Rinomina, CleaningOfTheCall)
{
    struct Caso {
        const char* call;
        const char* pulito;
        int tolti;
    } casi[] = {
        {"HB9ABC/P", "HB9ABC_P", 0},     {"I/HB9ABC", "HB9ABC", 1},   {"F/HB9ABC", "F_HB9ABC", 0},
        {"HB9/DL1ABC", "HB9_DL1ABC", 0}, {"HB9ABC/1", "HB9ABC", 1},   {"hb9abc/p", "hb9abc_p", 0},
        {"hb9abc/1", "HB9ABC", 1},       {"HB9ABC/QRP", "HB9ABC", 1}, {"IV3/HB9ABC", "HB9ABC", 1},
        {"HB9ABC-1", "HB9ABC", 1},       {"HB9ABC/P/1", "call non valido", 0},
        {"HB9@ABC/P", "call non valido", 0}, {"HB9ABCDEFGHI", "HB9ABCDEFGHI", 0},
        {"HB9ABCDEFGHIJ", "Log non valido", 0}, {"HB9ABC", "HB9ABC", 0},
        {"HB9ABCDEFGHI   ", "HB9ABCDEFGHI", 0}, {"HB9ABC/P ", "HB9ABC_P", 0},
    };
    for (const Caso& c : casi) {
        int tolti = 0;
        EXPECT_EQ(pulisciCall(QLatin1String(c.call), &tolti), QLatin1String(c.pulito)) << c.call;
        EXPECT_EQ(tolti, c.tolti) << c.call;
    }
}

TEST(Rinomina, FinishingAndSafeNames)
{
    struct Caso {
        const char* call;
        const char* finito;
    } casi[] = {
        {"HB9ABC_P", "HB9ABC"}, {"F_HB9ABC", "HB9ABC"},   {"HB9_DL1ABC", "DL1ABC"}, {"HB9ABC  ", "HB9ABC"},
        {"K1A", "K1A"},         {"HB9ABC\tx", "HB9ABC"},  {"call non valido", "call non valido"},
        {"HB9ABC manca PSect - 3", "HB9ABC manca PSect - 3"},
    };
    for (const Caso& c : casi) EXPECT_EQ(finisciCall(QLatin1String(c.call)), QLatin1String(c.finito)) << c.call;

    struct Nome {
        const char* nome;
        const char* sicuro;
    } nomi[] = {
        {"2HB_HB9 ABC.edi", "2HB_HB9_ABC.edi"},
        {"2EC_a/b\\c:d.edi", "2EC_a_b_c_d.edi"},
        {"2EC_x<y>z?|*\".edi", "2EC_x_y_z____.edi"},
        {"2EC_../../x.edi", "2EC__.__._x.edi"},
        {"2EC_...edi", "2EC___.edi"},
        {"00-2HB_HB9ABC_1", "00-2HB_HB9ABC_1"},
        {"00__HB9GGG Problem  Cat=4HB Freq=1296 MHz transverter 9.edi",
         "00__HB9GGG_Problem__Cat=4HB_Freq=1296_MHz_transver"},
    };
    for (const Nome& n : nomi) EXPECT_EQ(nomeSicuro(QLatin1String(n.nome)), QLatin1String(n.sicuro)) << n.nome;
}

// One run over logs that show each naming rule; names by position in the list.
TEST(Rinomina, RunNamesEveryLogAndListsTheProblems)
{
    Giro g;
    QStringList br = logDi(QStringLiteral("HB9XXX"));
    br[0] = QStringLiteral("<br>[REG1TEST;1]");
    QStringList pcallDopo = logDi(QStringLiteral("../../x"));
    pcallDopo.swapItemsAt(3, 4);  // the call line after line 4 is not cleaned
    QStringList corto = logDi(QStringLiteral("HB9NNN")).mid(0, 8);

    const struct {
        const char* nome;
        QStringList log;
    } logs[] = {
        {"a00.edi", logDi(QStringLiteral("HB9ABC/P"))},
        {"a01.edi", logDi(QStringLiteral("I/HB9BBB"))},
        {"a02.edi", logDi(QStringLiteral("F/HB9CCC"))},
        {"a03.edi", logDi(QStringLiteral("HB9/DL1ABC"))},
        {"a04.edi", logDi(QStringLiteral("HB9DDD/1"))},
        {"a05.edi", logDi(QStringLiteral("hb9eee/p"))},
        {"a06.edi", logDi(QStringLiteral("HB9FFF/P/1"))},
        {"a07.edi", br},
        {"a08.edi", logDi(QStringLiteral("HB9ABC"))},
        {"a09.edi", logDi(QStringLiteral("HB9GGG"), QStringLiteral("4HB"), QStringLiteral("1296 MHz transverter"))},
        {"a10.edi", logDi(QStringLiteral("HB9HHH"), QStringLiteral("4HB"), QStringLiteral("1,3 GHz"))},
        {"a11.edi", logDi(QStringLiteral("HB9III"), QStringLiteral("10G"), QStringLiteral("10368 MHz"))},
        {"a12.edi", con(logDi(QStringLiteral("HB9JJJ")), 9, QStringLiteral("PBAND=144 MHz"))},
        {"a13.edi", con(logDi(QStringLiteral("HB9KKK")), 8, QStringLiteral("PSecx=2HB"))},
        {"a14.edi", con(logDi(QStringLiteral("HB9LLL")), 9, QStringLiteral("PBnd=144 MHz"))},
        {"a15.edi", corto},
        {"a16.edi", logDi(QStringLiteral("K1A"))},
        {"a17.edi", logDi(QStringLiteral("HB9AB:C"))},
        {"a18.edi", pcallDopo},
        {"a19.edi", logDi(QStringLiteral("HB9MMM"), QStringLiteral("2HB "), QStringLiteral("432 MHz"))},
    };
    for (const auto& l : logs) g.metti(QLatin1String(l.nome), l.log);

    DialoghiDiProva ui;
    ui.queueAll({QStringLiteral("ok"), QStringLiteral("ok")});
    const RisultatoRinomina r = g.esegui(ui);
    EXPECT_EQ(r.esito, EsitoRinomina::completato);
    EXPECT_EQ(ui.texts(), (QStringList{QStringLiteral(" Manca 'PSect' - Log errato  a13.edi"),
                                       QStringLiteral(" Manca 'PBand' - Log errato  a14.edi")}));

    const QStringList attesi = {
        "2HB_HB9ABC.edi",
        "2HB_HB9BBB.edi",
        "2EC_HB9CCC.edi",
        "2HB_DL1ABC.edi",
        "2HB_HB9DDD.edi",
        "2EC_hb9eee.edi",
        "2EC_call_non_valido.edi",
        "00_Log_non_valido7.edi",
        "00-2HB_HB9ABC_1",
        "00__HB9GGG_Problem__Cat=4HB_Freq=1296_MHz_transver",
        "4HB_HB9HHH.edi",
        "00_HB9III_no_frequenza.edi",
        "",
        "00_HB9KKK_manca_PSect_-_13.edi",
        "00_HB9LLL_manca_PBand_-_14.edi",
        "",
        "2EC_K1A.edi",
        "2HB_HB9AB_C.edi",
        "2EC__.__._x.edi",
        "3HB_HB9MMM.edi",
    };
    EXPECT_EQ(r.nomi_nuovi, attesi);
    QStringList copie = attesi;
    copie.removeAll(QString());
    EXPECT_EQ(r.nomi_dati, copie);
    copie.sort(Qt::CaseInsensitive);
    QStringList inbox = g.inbox();
    inbox.sort(Qt::CaseInsensitive);
    EXPECT_EQ(inbox, copie);
    // Nothing was written outside the inbox.
    EXPECT_FALSE(esiste(g.dir(QStringLiteral("x.edi"))));
    // A copy is the log byte for byte; the received logs stay.
    EXPECT_EQ(g.dir.leggi(QStringLiteral("03_Log_da_inserire/2HB_HB9BBB.edi")), logs[1].log);
    EXPECT_EQ(elencaFile(g.dir(QStringLiteral("02_Log_ricalcolati"))).size(), 20);

    EXPECT_EQ(r.problemi, (QStringList{"00_Log non valido7.edi", "00-2HB_HB9ABC_1",
                                       "00__HB9GGG Problem  Cat=4HB Freq=1296 MHz transverter 9.edi",
                                       "00_HB9III no frequenza.edi", "a13.edi", "00_HB9KKK manca PSect - 13.edi",
                                       "00_HB9LLL manca PBand - 14.edi"}));
    EXPECT_EQ(r.letti, 20);
    EXPECT_EQ(r.numero_rinominati, 18);
    EXPECT_EQ(r.numero_non_validi, 2);
    EXPECT_EQ(r.numero_doppi, 1);
    EXPECT_EQ(r.numero_problemi, 6);
    EXPECT_EQ(r.call_cambiati, 2);
    EXPECT_EQ(r.copiati.size(), 18);
    EXPECT_EQ(r.categorie_dichiarate[19], QStringLiteral("2HB "));
    // The last log handled leaves its values.
    EXPECT_EQ(g.prg.log.call_stazione, QStringLiteral("HB9MMM"));
    EXPECT_EQ(g.prg.log.banda_log, QStringLiteral("432"));
    EXPECT_EQ(g.prg.mese.banda_testo, QStringLiteral("432M"));
}

TEST(Rinomina, NameAlreadyInTheInboxIsNeverOverwritten)
{
    Giro g;
    g.dir.scrivi(QStringLiteral("03_Log_da_inserire/2HB_HB9ZZZ.edi"), {QStringLiteral("prima")});
    g.dir.scrivi(QStringLiteral("03_Log_da_inserire/00_2HB_x.edi Call doppio1"), {QStringLiteral("seconda")});
    g.metti(QStringLiteral("2HB_x.edi"), logDi(QStringLiteral("HB9ZZZ")));
    DialoghiDiProva ui;
    const RisultatoRinomina r = g.esegui(ui);
    EXPECT_EQ(r.nomi_dati, QStringList{QStringLiteral("00_2HB_x.edi Call doppio1_2")});
    EXPECT_EQ(r.problemi, QStringList{QStringLiteral("00_2HB_x.edi Call doppio1_2")});
    EXPECT_EQ(r.numero_doppi, 1);
    EXPECT_EQ(r.numero_problemi, 1);
    EXPECT_EQ(g.dir.leggi(QStringLiteral("03_Log_da_inserire/2HB_HB9ZZZ.edi")), QStringList{QStringLiteral("prima")});
    EXPECT_EQ(g.dir.leggi(QStringLiteral("03_Log_da_inserire/00_2HB_x.edi Call doppio1")),
              QStringList{QStringLiteral("seconda")});
    EXPECT_TRUE(esiste(g.dir(QStringLiteral("03_Log_da_inserire/00_2HB_x.edi Call doppio1_2"))));
}

TEST(Rinomina, FailuresOfTheRun)
{
    // A call line too short to hold a call stops the run before any copy.
    {
        Giro g;
        g.metti(QStringLiteral("a.edi"), logDi(QStringLiteral("HB9AAA")));
        g.metti(QStringLiteral("b.edi"), con(logDi(QStringLiteral("HB9BBB")), 3, QStringLiteral("PCall")));
        DialoghiDiProva ui;
        const RisultatoRinomina r = g.esegui(ui);
        EXPECT_EQ(r.esito, EsitoRinomina::interrotto);
        EXPECT_EQ(ui.texts(), QStringList{QStringLiteral(" errore imprevisto numero: 5 nella linea : 70     Contatta "
                                                         "l' autore del software_1.2.3")});
        EXPECT_TRUE(g.inbox().isEmpty());
    }
    // A copy that cannot be made ends the program; the received log stays.
    {
        Giro g;
        g.metti(QStringLiteral("a.edi"), logDi(QStringLiteral("HB9AAA")));
        QDir(g.dir(QStringLiteral("03_Log_da_inserire"))).removeRecursively();
        DialoghiDiProva ui;
        const RisultatoRinomina r = g.esegui(ui);
        EXPECT_EQ(r.esito, EsitoRinomina::fineProgramma);
        EXPECT_EQ(ui.texts(), QStringList{QStringLiteral(
                                  " errore imprevisto riga 35  il programma verrà terminato. prendi nota del numero :76")});
        EXPECT_TRUE(esiste(g.dir(QStringLiteral("02_Log_ricalcolati/a.edi"))));
    }
}
