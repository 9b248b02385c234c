#include "banco_pannello.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMenuBar>

#include "insertion/tabelle_sezioni.h"
#include "platform/files.h"
#include "platform/liste_file.h"
#include "platform/nomi.h"

namespace velk::test {

BancoPannello::BancoPannello()
{
    VariabiliPrg& prg = ctx.prg;
    prg.cartella_programma = dir.path();
    prg.cartella_trofeo = dir(QStringLiteral("Trofeo_VELK"));
    prg.cartella_log_da_inserire = dir(QStringLiteral("03_Log_da_inserire"));
    prg.mese_assegnato = 1;
    prg.mese_contest = QStringLiteral("OTTOBRE 2024");
    prg.anno_contest = QStringLiteral("2024");
    for (const char* c : {"1HB", "2HB", "3HB", "4HB", "5HB", "23H", "57H", "10H", "1EC", "2EC", "3EC", "4EC", "23E"})
        QDir().mkpath(dir(QStringLiteral("Trofeo_VELK/") + QLatin1String(c)));
    for (const char* c : {"Trofeo_VELK/2HB/2HB-Sezioni", "Trofeo_VELK/Log da ricontrollare", "Trofeo_VELK/log errati",
                          "Trofeo_VELK/File_log_doppi", "03_Log_da_inserire"})
        QDir().mkpath(dir(QLatin1String(c)));
    for (const char* c : {"2HB", "2EC", "3HB", "1HB", "23H"})
        dir.scrivi(QStringLiteral("Trofeo_VELK/%1/%1 data contest.dat").arg(QLatin1String(c)),
                   {QLatin1String(c) + QStringLiteral(" 241001")});

    carica_tabella_sezioni(prg);

    nomina(&principale, QStringLiteral("VELK_01_input_log"));
    ctx.principale = &principale;
    QMenu* file = principale.menuBar()->addMenu(QStringLiteral("&File"));
    auto voceIn = [&](QMenu* m, const char* nome, int indice) {
        QAction* a = m->addAction(QLatin1String(nome));
        nomina(a, QLatin1String(nome), indice);
    };
    voceIn(file, "apri", 1);
    voceIn(file, "Marcatura", 2);
    voceIn(file, "aggiorna_categoria", 3);
    voceIn(file, "ass_mese", -1);
    QMenu* procedura = principale.menuBar()->addMenu(QStringLiteral("Procedura"));
    voceIn(procedura, "Inserire_log", -1);
    voceIn(procedura, "Inserire_log_5HB", -1);
    voceIn(procedura, "controlla_locatori", 1);
    voceIn(procedura, "controlla_locatori_5HB", -1);
    voceIn(procedura, "overall", 2);
    voceIn(procedura, "statistiche", 3);
    voceIn(procedura, "classifica_sezioni", 1);
    voceIn(procedura, "CLA_mese_excel", -1);
    for (const char* m : {"controllo", "report", "Utility"}) nomina(principale.menuBar()->addMenu(QLatin1String(m)), QLatin1String(m));

    p = new PannelloInserimento(ctx, &principale);
    principale.setCentralWidget(p);
    p->Dir1->setPath(prg.cartella_log_da_inserire);
}

BancoPannello::~BancoPannello() = default;

void BancoPannello::logInArrivo(const QString& nome, const QStringList& righe)
{
    dir.scrivi(QStringLiteral("03_Log_da_inserire/") + nome, righe);
    p->File1->refresh();
}

QStringList BancoPannello::inbox() const
{
    return elencaFile(ctx.prg.cartella_log_da_inserire);
}

QAction* BancoPannello::voce(const QString& nome, int indice) const
{
    return trovaAzione(const_cast<QMainWindow*>(&principale), nome, indice);
}

}  // namespace velk::test
