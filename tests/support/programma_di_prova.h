#pragma once
// A program folder in a temporary folder, the day fixed, the annual store inside it,
// and the main window started on it with scripted dialogs.

#include <QAction>
#include <QApplication>
#include <QDir>
#include <gtest/gtest.h>
#include <memory>

#include "platform/nomi.h"
#include "ricerca_nomi.h"
#include "programma/contesto.h"
#include "shell/finestra_principale.h"
#include "testutil.h"

namespace velk::test {

class ProvaProgramma : public ::testing::Test {
protected:
    void SetUp() override
    {
        corrente_ = QDir::currentPath();
        qputenv("VELK_TODAY", "15/03/2024");
        qputenv("VELK_ANNUAL_ROOT", tmp("annual").toUtf8());
        qunsetenv("VELK_UPDATE_URL");
        QDir().mkpath(tmp("annual"));
        QDir().mkpath(prog());
    }
    void TearDown() override
    {
        w.reset();
        ctx.reset();
        QDir::setCurrent(corrente_);
        qunsetenv("VELK_TODAY");
        qunsetenv("VELK_ANNUAL_ROOT");
    }

    QString prog(const QString& rel = {}) const { return rel.isEmpty() ? tmp("prog") : tmp("prog/" + rel); }
    QString annuale(const QString& rel) const { return tmp("annual/" + rel); }
    void scrivi(const QString& rel, const QStringList& righe) { tmp.scrivi("prog/" + rel, righe); }
    QStringList leggi(const QString& rel) { return tmp.leggi("prog/" + rel); }
    // A program folder that has been used before: the tree exists and so do the options.
    void giaUsato()
    {
        QDir().mkpath(prog("Trofeo_VELK"));
        scrivi("OrvanVELK.ini", {"NO", "SI", "NO", "NO", "SI", "SI", "SI", "NO"});
    }

    // The month to check and the month of every category that keeps one.
    void meseDaControllare(const QString& mese)
    {
        scrivi("Trofeo_VELK/mese_verifica.dat", {mese});
        for (const char* c : {"1HB", "2HB", "3HB", "4HB", "5HB", "23H", "57H", "10H", "24H", "47H", "1EC", "2EC", "3EC",
                              "4EC", "5EC"})
            scrivi(QString("Trofeo_VELK/") + c + "/mese.dat", {mese});
    }

    // Builds the main window (without starting it).
    FinestraPrincipale& crea()
    {
        ctx = std::make_unique<Contesto>(ui);
        w = std::make_unique<FinestraPrincipale>(*ctx, prog());
        return *w;
    }
    // Builds the main window and runs the start-up.
    FinestraPrincipale& avvia()
    {
        crea();
        w->Form_Load();
        QCoreApplication::processEvents();
        return *w;
    }
    QAction* voce(const QString& nome, int indice = -1) { return trovaAzione(w.get(), nome, indice); }
    VariabiliPrg& prg() { return ctx->prg; }

    CartellaTemporanea tmp;
    DialoghiDiProva ui;
    std::unique_ptr<Contesto> ctx;
    std::unique_ptr<FinestraPrincipale> w;

private:
    QString corrente_;
};

}  // namespace velk::test
