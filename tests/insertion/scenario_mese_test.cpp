// A month as the user runs it: the logs as received are recalculated, renamed and inserted
// in one automatic run from the workflow menu; the program is started again on the same
// folder and finds the ranking steps open, the bonus still to compute, and the month's
// lists loaded from what the insertion wrote.

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <gtest/gtest.h>

#include "platform/files.h"
#include "programma_di_prova.h"

namespace velk {
namespace {

void lasciaPassare()
{
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

QObject* controllo(const char* finestra, const char* nome)
{
    QWidget* w = trovaFinestra(QLatin1String(finestra));
    EXPECT_NE(w, nullptr) << finestra;
    QObject* o = w ? trovaOggetto(w, QLatin1String(nome)) : nullptr;
    EXPECT_NE(o, nullptr) << finestra << "." << nome;
    return o;
}

void clicca(const char* finestra, const char* nome)
{
    auto* b = qobject_cast<QAbstractButton*>(controllo(finestra, nome));
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(b->isEnabled() && !b->isHidden()) << nome;
    b->click();
    lasciaPassare();
}

void scegli(const char* finestra, const char* nome, const QString& testo)
{
    auto* c = qobject_cast<QComboBox*>(controllo(finestra, nome));
    ASSERT_NE(c, nullptr);
    const int i = c->findText(testo);
    ASSERT_GE(i, 0) << testo.toStdString();
    c->setCurrentIndex(i);
    emit c->activated(i);
}

void spunta(const char* finestra, const char* nome)
{
    auto* c = qobject_cast<QCheckBox*>(controllo(finestra, nome));
    ASSERT_NE(c, nullptr);
    if (!c->isChecked()) c->click();
}

using ScenarioMese = test::ProvaProgramma;

TEST_F(ScenarioMese, InseritoAutomaticamenteERiapertoConIPassiAbilitati)
{
    qputenv("VELK_TODAY", "15/10/2024");
    giaUsato();
    QDir().mkpath(prog("01_Log_da_RICALCOLARE"));
    for (const QString& f : elencaFile(test::dati(QStringLiteral("mese/ricevuti"))))
        ASSERT_EQ(copiaFile(test::dati(QStringLiteral("mese/ricevuti/") + f), prog("01_Log_da_RICALCOLARE/" + f)), 0);

    avvia();
    scegli("VELK_00_Mese", "Combo_mese", QStringLiteral("Ottobre"));
    scegli("VELK_00_Mese", "Combo_anno", QStringLiteral("2024"));
    clicca("VELK_00_Mese", "OK_mese");
    clicca("VELK_00_Config", "Command2");
    voce("restore_1KM")->trigger();
    lasciaPassare();
    ui.queue(QStringLiteral("ok"));
    clicca("VELK_14_restore_1km", "rinomina");
    clicca("VELK_14_restore_1km", "torna_menu");
    voce("Rinomina_ita")->trigger();
    lasciaPassare();
    clicca("VELK_05_rinomin_ITA", "rinomina");
    clicca("VELK_05_rinomin_ITA", "torna_menu");
    spunta("VELK_01_input_log", "Check_AUT_entry");
    spunta("VELK_01_input_log", "turbo");
    ui.queueAll({QStringLiteral("2EC 241001"), QStringLiteral("2HB 241001")});
    clicca("VELK_01_input_log", "caricaedi");
    ASSERT_TRUE(elencaFile(prog("03_Log_da_inserire")).isEmpty()) << ui.texts().join("|").toStdString();
    const QString cla2HB = QStringLiteral("Trofeo_VELK/2HB/2HB Classifica Mensile 144 ottobre 2024.cla");
    ASSERT_EQ(leggi(cla2HB).size(), 3);
    const int righeTotali = leggi("Trofeo_VELK/2HB/2HBlibreria_totale.tot").size() +
                            leggi("Trofeo_VELK/2EC/2EClibreria_totale.tot").size();

    // The program ends and starts again on the same folder.
    w.reset();
    ctx.reset();
    lasciaPassare();
    ui.clear();
    avvia();
    EXPECT_TRUE(ui.texts().isEmpty()) << ui.texts().join("|").toStdString();
    EXPECT_EQ(prg().mese.mese_assegnato, 1);
    EXPECT_EQ(prg().mese.mese_contest, QStringLiteral("OTTOBRE 2024"));
    // A 2HB ranking whose lines still lack their bonus columns: the six steps open and the
    // bonus of 2HB is to compute; the 2EC ranking sets no flag.
    for (const char* n : {"controlla_locatori_5HB", "CLA_mese_excel", "esp_sez", "Moltiplicatori"})
        EXPECT_TRUE(voce(n)->isEnabled()) << n;
    EXPECT_TRUE(voce("controlla_locatori", 1)->isEnabled());
    EXPECT_TRUE(voce("classifica_sezioni", 1)->isEnabled());
    EXPECT_EQ(prg().mese.bonus_da_eseguire["2HB"], 1);
    for (const char* c : {"1HB", "3HB", "4HB", "5HB", "2EC"}) EXPECT_EQ(prg().mese.bonus_da_eseguire[c], 0) << c;
    // The entrants, the total libraries and the section list come from the inserted logs.
    EXPECT_EQ(prg().liste.numero_partecipanti, 3);
    EXPECT_EQ(prg().liste.numero_righe_libreria, righeTotali);
    QListWidget* sezioni = w->listaSezioni(QStringLiteral("2HB"));
    ASSERT_NE(sezioni, nullptr);
    ASSERT_EQ(sezioni->count(), 2);
    EXPECT_EQ(sezioni->item(0)->text().mid(32, 12), QStringLiteral("HB9AAA      "));
    EXPECT_EQ(sezioni->item(1)->text().left(6), QStringLiteral("HB9BE "));
}

}  // namespace
}  // namespace velk
