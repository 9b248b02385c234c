#pragma once
// A generated month taken by the real program, driven by the scenario runner in-process,
// from its received logs through renaming and insertion, then through the lines a test
// adds.

#include <QDir>
#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <vector>

#include "contest/nomi_file.h"
#include "generatore.h"
#include "platform/paths.h"
#include "scenario_di_prova.h"

namespace velk::generatore {

// Lines run at the stops of the road, while the window of that step is open.
struct Soste {
    QStringList mese;       // the month dialog, before its choice
    QStringList opzioni;    // the options window, before its confirmation
    QStringList ricalcolo;  // the recalculation window, before and after its run
    QStringList rinomina;   // the renaming window, before and after its run
};

class StradaDelMese : public velk::test::ScenarioDiProva {
protected:
    QString trofeo(const QString& rel) const { return prog(kCartellaTrofeo + QLatin1Char('/') + rel); }

    // The month the walks of the windows take: forty logs of thirty QSOs, whose 144 and
    // 432 MHz home logs give the entrants of 2HB and 3HB.
    static MeseGenerato meseDiQuarantaLog()
    {
        Parametri p;
        p.seme = 29;
        p.log = 40;
        p.qsoPerLog = 30;
        return generaMese(p);
    }

    // The road from the received logs to the inserted ones, as a user takes it; then the
    // lines `dopo`, with the checks `soste` at the windows of the road. `ritocca`, when given,
    // changes the received logs' folder before the road. What the runner printed stays in
    // `uscita`.
    void percorri(const MeseGenerato& m, const QStringList& dopo = {}, const Soste& soste = {},
                  const std::function<void(const QString& ricevuti)>& ritocca = {})
    {
        ASSERT_EQ(scriviMese(m, prog(kCartellaDaRicalcolare), tmp("manifesto.json")), 0);
        if (ritocca) ritocca(prog(kCartellaDaRicalcolare));

        // The automatic insertion stops at every refused log that another log follows.
        std::vector<const LogGenerato*> ordine;
        for (const LogGenerato& l : m.log) ordine.push_back(&l);
        std::sort(ordine.begin(), ordine.end(), [&](const LogGenerato* a, const LogGenerato* b) {
            return a->nomeInbox(m.stazioneDi(*a)).compare(b->nomeInbox(m.stazioneDi(*b)), Qt::CaseInsensitive) < 0;
        });
        int pressioni = 1;
        for (size_t i = 0; i + 1 < ordine.size(); ++i)
            if (ordine[i]->rifiutoPrevisto(m.stazioneDi(*ordine[i]))) ++pressioni;

        QStringList s = {
            QStringLiteral("today 15/%1/%2").arg(m.parametri.mese, 2, 10, QLatin1Char('0')).arg(m.parametri.anno),
            QStringLiteral("write OrvanVELK.ini NO\\nSI\\nNO\\nNO\\nSI\\nSI\\nSI\\nNO"),
            QStringLiteral("mkdir Trofeo_VELK"),
        };
        s << soste.mese
          << QStringList{QStringLiteral("set VELK_00_Mese.Combo_mese ") + m.voceMese,
                         QStringLiteral("set VELK_00_Mese.Combo_anno ") + QString::number(m.parametri.anno),
                         QStringLiteral("click VELK_00_Mese.OK_mese")}
          << soste.opzioni
          << QStringList{QStringLiteral("click VELK_00_Config.Command2"), QStringLiteral("menu restore_1KM")}
          << soste.ricalcolo << QStringLiteral("click VELK_14_restore_1km.rinomina") << soste.ricalcolo
          << QStringList{QStringLiteral("click VELK_14_restore_1km.torna_menu"), QStringLiteral("menu Rinomina_ita")}
          << soste.rinomina << QStringLiteral("click VELK_05_rinomin_ITA.rinomina") << soste.rinomina
          << QStringList{QStringLiteral("click VELK_05_rinomin_ITA.torna_menu"),
                         QStringLiteral("set VELK_01_input_log.Check_AUT_entry 1"),
                         QStringLiteral("set VELK_01_input_log.turbo 1")};
        for (const QString& d : m.dateContest()) s << QStringLiteral("answer ") + d;
        for (int i = 0; i < pressioni; ++i) s << QStringLiteral("click VELK_01_input_log.caricaedi");
        s << QStringLiteral("expectnot LOCATORE ERRATO") << dopo << QStringLiteral("running");
        eseguiScenario(QStringLiteral("mese.scn"), s);
    }
};

}  // namespace velk::generatore
