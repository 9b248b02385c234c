#pragma once
// A small 144 MHz band for the check of a station: real logs read and inserted into 2HB and
// 2EC, the month's entrants in memory as the start-up loads them, and the workflow menu
// that the cross-check window reaches.
//
// HB9AAA (2HB, JN47AA), the station the tests check, worked:
//   1 DL1XYZ JN48AA   HB9BBB gives JN48AB                        doubt, U 1 D 1; the ODX
//   2 DL2YYY JN49AA   HB9BBB and HB9CCC give JN49AB              doubt, U 1 D 2
//   3 HB9CCC JN36BB   HB9BBB gives JN36AA, its declared locator  doubt, U 1 D 1
//   4 DL3ZZZ JO50AA   four others confirm, DL2ABC gives JO50AB    no doubt
//   5 DL4WWW JO60AA   three others confirm, DL2ABC gives JO60AB   doubt, U 4 D 1
//   6 HB9DDD JN46CC   HB9BBB gives JN46CD; HB9DDD declared JN46CC no doubt
//   7 HB9BBB JS47AA   a locator of a wrong form, nobody else      no doubt
//   8 DL1ABC JO40AA   DL2ABC gives JO40AB; DL1ABC enters 2EC      doubt, U 1 D 1
// HB9EEE worked only HB9FFF at JN45AB, which HB9FFF declared as JN45AA: a doubt of the
// third pass.

#include <QMainWindow>
#include <utility>
#include <vector>

#include "lettura_di_prova.h"
#include "log_edi.h"
#include "programma/menu_flusso.h"
#include "shell/stato_mese.h"

namespace velk::test {

struct Collegamento {
    const char* call;
    const char* locatore;
};

// Real logs of a band read and inserted one by one, with the workflow menu that the
// cross-check window reaches.
class BandaInserita : public InserimentoDiProva {
public:
    BandaInserita()
    {
        ctx.menu = &menu;
        ctx.principale = &principale;
    }
    ~BandaInserita()
    {
        ctx.menu = nullptr;
        ctx.principale = nullptr;
    }

    // Reads and inserts the log of `call`; every QSO is worth 150 points.
    void inserisci(const char* call, const char* categoria, const char* locatore,
                   const std::vector<Collegamento>& qso)
    {
        LogEdi voce;
        voce.call = QLatin1String(call);
        voce.categoria = QLatin1String(categoria);
        voce.locatore = QLatin1String(locatore);
        int ora = 1900;
        for (const Collegamento& q : qso)
            voce.records << QStringLiteral("241001;%1;%2;1;59;;59;;ZH;%3;150;;;;")
                               .arg(ora++)
                               .arg(QLatin1String(q.call), QLatin1String(q.locatore));
        const QString nome = QLatin1String(categoria) + QLatin1Char('_') + voce.call + QStringLiteral(".edi");
        logInArrivo(nome, voce.righe());
        ASSERT_EQ(leggiEInserisci(nome).fine, FineInserimento::Inserito) << call;
    }

    QString trofeo(const QString& rel) const { return dir(QStringLiteral("Trofeo_VELK/") + rel); }
    QString listaErrori(const QString& call) const
    {
        return trofeo(QStringLiteral("2HB/2HB-") + call + QStringLiteral(" Lista errori OTTOBRE 2024.err"));
    }

    QMainWindow principale;
    MenuFlusso menu{principale.menuBar()};
};

class BandaDiProva : public BandaInserita {
public:
    BandaDiProva()
    {
        inserisci("HB9AAA", "2HB", "JN47AA",
                  {{"DL1XYZ", "JN48AA"}, {"DL2YYY", "JN49AA"}, {"HB9CCC", "JN36BB"}, {"DL3ZZZ", "JO50AA"},
                   {"DL4WWW", "JO60AA"}, {"HB9DDD", "JN46CC"}, {"HB9BBB", "JS47AA"}, {"DL1ABC", "JO40AA"}});
        inserisci("HB9BBB", "2HB", "JN47BB",
                  {{"DL1XYZ", "JN48AB"}, {"DL2YYY", "JN49AB"}, {"HB9CCC", "JN36AA"}, {"DL3ZZZ", "JO50AA"},
                   {"DL4WWW", "JO60AA"}, {"HB9DDD", "JN46CD"}});
        inserisci("HB9CCC", "2HB", "JN36AA", {{"DL2YYY", "JN49AB"}, {"DL3ZZZ", "JO50AA"}, {"DL4WWW", "JO60AA"}});
        inserisci("HB9DDD", "2HB", "JN46CC", {{"DL3ZZZ", "JO50AA"}, {"DL4WWW", "JO60AA"}});
        inserisci("HB9EEE", "2HB", "JN47EE", {{"HB9FFF", "JN45AB"}});
        inserisci("HB9FFF", "2HB", "JN45AA", {{"HB9DDD", "JN46CC"}});
        inserisci("DL1ABC", "2EC", "JO40AA", {{"HB9AAA", "JN47AA"}, {"DL3ZZZ", "JO50AA"}});
        inserisci("DL2ABC", "2EC", "JO41AA",
                  {{"HB9AAA", "JN47AA"}, {"DL3ZZZ", "JO50AB"}, {"DL4WWW", "JO60AB"}, {"DL1ABC", "JO40AB"}});
        controlla_partecipanti(ctx.prg);
        ui.clear();
    }
};

}  // namespace velk::test
