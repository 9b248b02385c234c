// The insertion command and the category update on the panel: what an insertion opens in
// the menus and tells the main window, a failed insertion that goes through once its cause is
// removed, the refusals that write nothing.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "banco_pannello.h"
#include "platform/files.h"

namespace velk {
namespace {

using test::BancoPannello;
using test::conRiga;
using test::LogEdi;

const QString kCla = QStringLiteral("Trofeo_VELK/2HB/2HB Classifica Mensile 144 ottobre 2024.cla");
const QString kLibreria = QStringLiteral("Trofeo_VELK/2HB/2HBlibreria.qso");
const QString kSezioni = QStringLiteral("Trofeo_VELK/2HB/2HB-Sezioni/2HB 001 Sezioni dei partecipanti.sez");

TEST(Marcafile, InserimentoApreIPassiEAggiornaLeSezioni)
{
    BancoPannello b;
    QSignalSpy sezioni(b.p, &PannelloInserimento::sezioniCambiate);
    for (Voce v : {Voce::controlla_locatori, Voce::classifica_sezioni, Voce::report, Voce::esp_sez})
        b.menu->abilita(v, false);
    // A home call without a section of its own: its section code is written as "------".
    LogEdi log;
    log.call = QStringLiteral("HB0XYZ");
    b.logInArrivo(QStringLiteral("2HB_HB0XYZ.edi"), log.righe());
    b.logInArrivo(QStringLiteral("2HB_HB9ABC.edi"), LogEdi().righe());
    b.leggi();

    EXPECT_TRUE(b.ui.shown().empty()) << b.ui.texts().join(QStringLiteral(" | ")).toStdString();
    for (Voce v : {Voce::controlla_locatori, Voce::controlla_locatori_5HB, Voce::overall, Voce::statistiche,
                   Voce::classifica_sezioni, Voce::CLA_mese_excel, Voce::controllo, Voce::report, Voce::ass_mese,
                   Voce::Utility, Voce::apri})
        EXPECT_TRUE(b.voce(v)->isEnabled()) << int(v);
    EXPECT_FALSE(b.voce(Voce::esp_sez)->isEnabled());
    EXPECT_FALSE(b.voce(Voce::Marcatura)->isEnabled());
    EXPECT_FALSE(b.p->Aggiorna->isEnabled());
    EXPECT_EQ(b.ctx.prg.mese.log_inserito, 1);
    // "Inserimento log auto" keeps the panel as it was, with the code written.
    EXPECT_EQ(b.p->cod_sez->text(), QStringLiteral("------"));
    ASSERT_EQ(sezioni.size(), 1);
    EXPECT_EQ(sezioni[0][0].toString(), QStringLiteral("2HB"));
    EXPECT_TRUE(b.dir.leggi(kSezioni).value(0).startsWith(QStringLiteral("------ ")));
    EXPECT_EQ(b.inbox(), QStringList{QStringLiteral("2HB_HB9ABC.edi")});
}

// The ranking file cannot be written: nothing of the log stays in the category, the run
// stops, and the same log goes in once the file can be written again.
TEST(Marcafile, InserimentoFallitoSiRipeteQuandoLaCausaEVia)
{
    BancoPannello b;
    b.p->turbo->setChecked(true);
    b.logInArrivo(QStringLiteral("2HB_HB9AAA.edi"), LogEdi().righe());
    b.dir.scrivi(kCla, {QStringLiteral("intestazione")});
    ASSERT_EQ(impostaSolaLettura(b(kCla), true), 0);
    b.leggi();
    ASSERT_EQ(b.ui.texts().size(), 1);
    EXPECT_TRUE(b.ui.texts()[0].contains(QStringLiteral(" nella linea : 13 Marca file  03")));
    EXPECT_TRUE(b.ui.texts()[0].contains(b(kCla)));
    EXPECT_FALSE(b.p->turbo->isChecked());
    EXPECT_TRUE(b.inbox().contains(QStringLiteral("2HB_HB9AAA.edi")));
    EXPECT_FALSE(esisteFile(b(kLibreria)));

    impostaSolaLettura(b(kCla), false);
    b.ui.clear();
    b.leggi();
    EXPECT_TRUE(b.ui.shown().empty()) << b.ui.texts().join(QStringLiteral(" | ")).toStdString();
    EXPECT_FALSE(b.inbox().contains(QStringLiteral("2HB_HB9AAA.edi")));
    EXPECT_EQ(b.dir.leggi(kCla).size(), 2);
    EXPECT_EQ(b.dir.leggi(kLibreria).size(), 3);
}

TEST(Marcafile, SezioneDaScegliereNonInserisce)
{
    BancoPannello b;
    b.p->Ins_auto->setChecked(false);
    b.logInArrivo(QStringLiteral("2HB_HB9ABC.edi"), LogEdi().righe());
    b.leggi();
    b.p->Label_sezione->show();
    b.p->Marcafile->click();
    EXPECT_EQ(b.ui.texts().value(0), QStringLiteral(" Devi selezionare una sezione prima di inserire il log,\r"
                                                    " poi salva la sezione sul log e rileggi il log."));
    EXPECT_TRUE(b.inbox().contains(QStringLiteral("2HB_HB9ABC.edi")));
    EXPECT_FALSE(esisteFile(b(kCla)));
}

// A code without a band of its own is never written into the log; the log still waits for
// its category.
TEST(AggiornaCategoria, CodiceSenzaBandaRifiutato)
{
    BancoPannello b;
    const QString nome = QStringLiteral("2HB_HB9ABC.edi");
    b.logInArrivo(nome, conRiga(LogEdi().righe(), 10, QStringLiteral("PBand=432 MHz")));
    b.ui.queue(QStringLiteral("yes"));
    b.leggi();
    ASSERT_EQ(b.ctx.prg.log.categoria_da_aggiornare, 1);
    const QStringList prima = b.dir.leggi(QStringLiteral("03_Log_da_inserire/") + nome);
    for (const char* codice : {"5EC", "1K3"}) {
        b.ui.clear();
        b.p->newcate->setCurrentText(QLatin1String(codice));
        b.p->Aggiorna->click();
        EXPECT_EQ(b.ui.texts(), QStringList{QStringLiteral(" La categoria %1 non ha una banda propria e non può essere "
                                                           "scritta nel log.\r Scegli la categoria della banda del log.")
                                                .arg(QLatin1String(codice))});
        EXPECT_EQ(b.dir.leggi(QStringLiteral("03_Log_da_inserire/") + nome), prima);
        EXPECT_EQ(b.ctx.prg.log.categoria_da_aggiornare, 1);
        EXPECT_EQ(b.ctx.prg.log.categoria, QStringLiteral("2HB"));
    }
    // A code with its band goes into the header, which is then read again.
    b.p->newcate->setCurrentText(QStringLiteral("3HB"));
    b.p->Aggiorna->click();
    const QStringList dopo = b.dir.leggi(QStringLiteral("03_Log_da_inserire/") + nome);
    EXPECT_EQ(dopo[8], QStringLiteral("PSect=3HB"));
    EXPECT_EQ(dopo[9], QStringLiteral("PBand=432M"));
    EXPECT_EQ(b.p->categoria->text(), QStringLiteral("3HB"));
    EXPECT_EQ(b.p->frequenza->text(), QStringLiteral("432M"));
    EXPECT_FALSE(b.p->caricaedi->isHidden());
    EXPECT_TRUE(b.p->Marcafile->isHidden());
}

}  // namespace
}  // namespace velk
