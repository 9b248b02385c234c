#pragma once
// A program folder and a stand-in main window with the workflow items that the
// log-preparation windows set on their exit.

#include <QAction>
#include <QDir>
#include <QMainWindow>
#include <QMenuBar>

#include "platform/files.h"
#include "platform/nomi.h"
#include "programma/contesto.h"
#include "testutil.h"

namespace velk::test {

struct AmbienteFinestre {
    CartellaTemporanea dir;
    DialoghiDiProva ui;
    Contesto ctx{ui};
    QMainWindow principale;

    AmbienteFinestre()
    {
        for (const char* c : {"01_Log_da_RICALCOLARE", "02_Log_ricalcolati", "03_Log_da_inserire",
                              "Trofeo_VELK/Log da ricontrollare", "Trofeo_VELK/2HB"})
            EXPECT_TRUE(QDir().mkpath(dir(QLatin1String(c))));
        ctx.prg.cartella_programma = dir.path();
        ctx.prg.cartella_trofeo = dir(QStringLiteral("Trofeo_VELK"));
        ctx.prg.cartella_log_da_inserire = dir(QStringLiteral("03_Log_da_inserire"));
        ctx.prg.versione_puntata = QStringLiteral("1.2.3");
        ctx.prg.etichetta_versione = QStringLiteral(" Ver. 2021-101 ");
        ctx.principale = &principale;
        nomina(&principale, QStringLiteral("VELK_01_input_log"));
        QMenu* m = principale.menuBar()->addMenu(QStringLiteral("&PROCEDURA di controllo"));
        for (const char* n : {"restore_1KM", "restore_1KM_5HB", "Rinomina_ita", "Rinomina_ita_5HB", "Inserire_log",
                              "Inserire_log_5HB"}) {
            QAction* a = m->addAction(QLatin1String(n));
            nomina(a, QLatin1String(n));
            a->setCheckable(true);
        }
        principale.hide();
    }
    QAction* voce(const char* n) { return trovaAzione(&principale, QLatin1String(n)); }
    QString p(const QString& rel) const { return dir(rel); }
    bool c_e(const QString& rel) const { return esiste(dir(rel)); }
};

}  // namespace velk::test
