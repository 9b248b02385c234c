// A generated year through the annual window: the store copies of every category, power
// class, microwave ranking and section ranking are taken through each chain of the window by
// the real program, driven by the scenario runner; every annual file it leaves is compared
// byte for byte with the files that a separate model computes from the same copies.

#include <QDir>
#include <QDirIterator>
#include <QTextStream>
#include <gtest/gtest.h>

#include "anno_generato.h"
#include "contest/nomi_file.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "prova_scenario.h"
#include "scenario_runner.h"
#include "strumenti_esterni.h"
#include "testutil.h"

namespace velk {
namespace {

using test::dati;

class AnnoSullaFinestra : public test::ProvaScenario {
protected:
    // The program started on December 2024, then `righe`.
    void esegui(const QStringList& righe)
    {
        QStringList s = {QStringLiteral("today 15/12/2024"),
                         QStringLiteral("write OrvanVELK.ini NO\\nSI\\nNO\\nNO\\nSI\\nSI\\nSI\\nNO"),
                         QStringLiteral("mkdir Trofeo_VELK"),
                         QStringLiteral("set VELK_00_Mese.Combo_mese Dicembre"),
                         QStringLiteral("set VELK_00_Mese.Combo_anno 2024"),
                         QStringLiteral("click VELK_00_Mese.OK_mese"),
                         QStringLiteral("click VELK_00_Config.Command2")};
        s += righe;
        tmp.scrivi("anno.scn", s);
        QString uscita;
        QTextStream out(&uscita);
        ScenarioRunner runner(prog(), tmp("anno.scn"), out);
        const int esito = runner.run();
        out.flush();
        ASSERT_EQ(esito, 0) << uscita.toStdString();
    }

    // Every annual file under the contest folder against the model's.
    void confrontaColModello()
    {
        const QString python = test::programmaPresente(QStringLiteral("python3")) ? QStringLiteral("python3") : QString();
        if (python.isEmpty()) GTEST_SKIP() << "python3 is not installed";
        QString errore;
        test::esegui(python,
                     {dati(QStringLiteral("../support/modello_annuale.py")), QStringLiteral("anni"),
                      cartellaAnnuale(QStringLiteral("2024")), QStringLiteral("2024"), tmp("modello")},
                     &errore);
        ASSERT_TRUE(errore.isEmpty()) << errore.toStdString();
        int confrontati = 0;
        QDirIterator it(tmp("modello"), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString atteso = it.next();
            const QString rel = QDir(tmp("modello")).relativeFilePath(atteso);
            QByteArray a, b;
            ASSERT_EQ(leggiByte(atteso, a), 0);
            ASSERT_EQ(leggiByte(prog(kCartellaTrofeo + QLatin1Char('/') + rel), b), 0) << rel.toStdString();
            EXPECT_TRUE(a == b) << rel.toStdString();
            ++confrontati;
        }
        EXPECT_EQ(confrontati, 19);
    }
};

TEST_F(AnnoSullaFinestra, OgniCatenaComeIlModello)
{
    generatore::ParametriAnno p;
    p.stazioni = 30;
    p.seme = 7;
    p.mesiMancanti = {7};
    generatore::scriviAnnoGenerato(cartellaAnnuale(p.anno), p);

    const QString w = QStringLiteral("VELK_07_ann_singoli.");
    QStringList s;
    // 50 MHz, as the user goes: the category, the run, its sort, the foreign run and sort.
    s << "menu cla_singoli_anno" << "set " + w + "Opt_1HB 1" << "click " + w + "Esegui_1HB"
      << "click " + w + "ordina1HB" << "check " + w + "annuale1EC enabled=1 back=#c0ffc0"
      << "check " + w + "Luglio back=#ff0000" << "check " + w + "Giugno back=#ffffff"
      << "click " + w + "annuale1EC" << "click " + w + "Ordina1ec" << "check " + w + "Esp_excel1HB enabled=1"
      << "click " + w + "esco";
    // 144 and 432 MHz: the whole chain, up to the export.
    for (const char* b : {"2", "3"}) {
        const QString n = QString::fromLatin1(b);
        s << "menu cla_singoli_anno" << "set " + w + "Opt_" + n + "HB 1" << "click " + w + "Esegui_" + n + "HB"
          << "click " + w + "ordina" + n + "HB" << "click " + w + "Annuale" + n + "EC" << "click " + w + "Ordina" + n + "ec";
        for (const char* classe : {"HBLP", "HBHP", "ECLP", "ECHP"}) {
            const QString c = QString::fromLatin1(classe);
            s << "click " + w + "Annuale" + n + c;
            s << "click " + w + (c == QLatin1String("HBLP") ? "ordina" + n + "HBL" : "Ordina" + n + c.left(3));
        }
        s << "check " + w + "Esp_excel" + n + "HB enabled=1" << "click " + w + "esco";
    }
    s << "menu cla_singoli_anno" << "set " + w + "Opt_4HB 1" << "click " + w + "Esegui_4HB" << "click " + w + "ordina4HB"
      << "click " + w + "Annuale4EC" << "click " + w + "Ordina4ec" << "check " + w + "Esp_excel4HB enabled=1"
      << "click " + w + "esco";
    // The microwaves, from their own procedure.
    s << "menu cla_singoli_anno_5HB" << "set " + w + "Opt_5HB 1" << "click " + w + "Esegui_5HB"
      << "click " + w + "ordina5HB" << "click " + w + "Annuale5EC" << "click " + w + "Ordina5ec"
      << "check " + w + "Esp_excel5HB enabled=1" << "click " + w + "esco";
    // The sections.
    s << "menu Cla_sezioni_anno" << "click " + w + "Opt_SEZ" << "check " + w + "Esegui_sez_A enabled=1"
      << "click " + w + "Esegui_sez_A" << "check " + w + "ordina_A enabled=1" << "click " + w + "ordina_A"
      << "check " + w + "Esp_excelSEZ enabled=1" << "click " + w + "esco";
    esegui(s);
    confrontaColModello();
}

}  // namespace
}  // namespace velk
