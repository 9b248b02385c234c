// The window VELK_18_unisci_excel: the monthly files it finds at its load, the version
// warning, its build and its two exits.

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <gtest/gtest.h>

#include "banco_classifica.h"
#include "contest/nomi_file.h"
#include "platform/files.h"
#include "programma/costruzione.h"
#include "programma/menu_flusso.h"
#include "workbooks/finestra_classifica_generale.h"
#include "workbooks/righe_foglio.h"

using namespace velk;
using namespace velk::test;

namespace {

struct FinestraGenerale : ::testing::Test {
    FinestraGenerale() { meseDelleProve(p); }
    FinestraClassificaGenerale& finestra()
    {
        // The window is built on first use, so month files and the version written beforehand are
        // what its load scans.
        if (!w) w = std::make_unique<FinestraClassificaGenerale>(p.ctx);
        return *w;
    }
    QString trofeo() const { return p.ctx.prg.percorsi.cartella_trofeo; }
    // Rows of the table: check box, shape colour and caption, in the plain code's order.
    QStringList righe()
    {
        QStringList out;
        for (const FileMensileGenerale& f : fileMensiliGenerale()) {
            const auto r = finestra().riga(QString::fromLatin1(f.chiave));
            out << QStringLiteral("%1 %2 %3").arg(QString::fromLatin1(f.chiave)).arg(r.check->isChecked() ? 1 : 0).arg(
                       sfondo(r.forma) == QColor(0, 255, 0) ? QStringLiteral("green") : sfondo(r.forma) == QColor(255, 0, 0)
                                                                                            ? QStringLiteral("red")
                                                                                            : sfondo(r.forma).name());
        }
        return out;
    }
    ProgrammaConMenu p;
    std::unique_ptr<FinestraClassificaGenerale> w;
};

}  // namespace

// With no month files on disk, every row loads unticked with a red shape, and no dialog is shown.
TEST_F(FinestraGenerale, AlCaricamentoSenzaFileDelMese)
{
    FinestraClassificaGenerale& f = finestra();
    EXPECT_EQ(f.windowTitle(),
              QStringLiteral("O R V A N  VELK - by NOVRAL  Ver. 2021-101    Classifiche Generali di banda  MARZO 2024"));
    EXPECT_EQ(f.LBL_titolo->text(), QStringLiteral("VELK classifica generale MARZO 2024"));
    // This dashed title is replaced by the "Working progress" one when a build runs.
    EXPECT_EQ(f.Frame2->title(),
              QStringLiteral("--------------------------------------- Categorie presenti -------------------------------------------"));
    EXPECT_EQ(sfondo(f.Shape1), QColor(0, 255, 0));
    EXPECT_EQ(f.default_prn->text(), QStringLiteral("VELK PDF"));
    EXPECT_EQ(f.List1->count(), 1);
    EXPECT_FALSE(f.crea_foglio_generale->isHidden());
    EXPECT_TRUE(f.LBL_stato->isHidden());
    EXPECT_TRUE(f.Bar1->isHidden());
    for (const QString& r : righe()) EXPECT_TRUE(r.endsWith(QStringLiteral(" 0 red"))) << r.toStdString();
    EXPECT_TRUE(p.ui.shown().empty());
}

TEST_F(FinestraGenerale, IFileDelMeseTrovatiAlCaricamento)
{
    // The month of the tests and the power-class files of 2HB: the 24E file present, the
    // 10E one missing, and a 3EC power-class file that cannot be read (a folder in its
    // place) shows as missing while the rows after it are still looked at.
    scriviMeseDiProva(trofeo());
    // The two 2HB power files are written empty; being present is enough to make their rows green
    // and ticked.
    const QString mese = p.ctx.prg.mese.mese_contest;
    scriviRighe(fileSottoclassifica(trofeo(), QStringLiteral("2HB"), QStringLiteral("HI-Power"), mese), {});
    scriviRighe(fileSottoclassifica(trofeo(), QStringLiteral("2HB"), QStringLiteral("LO-Power"), mese), {});
    scriviClassifica(trofeo(), QStringLiteral("24E"), mese, stazioni(QStringLiteral("24E"), 1));
    // A folder is made where the 3EC high-power file would be; its row stays red, and the rows
    // after it are still checked.
    QDir().mkpath(fileSottoclassifica(trofeo(), QStringLiteral("3EC"), QStringLiteral("HI-Power"), mese));
    EXPECT_EQ(righe(), (QStringList{"1EC 1 green", "1HB 1 green", "2EC_HP 0 red", "2HB_HP 1 green", "2EC_LP 0 red",
                                    "2HB_LP 1 green", "3EC_HP 0 red", "3HB_HP 0 red", "3EC_LP 0 red", "3HB_LP 0 red",
                                    "4EC 0 red", "4HB 1 green", "23E 0 red", "23H 1 green", "57E 0 red", "57H 0 red",
                                    "10E 0 red", "10H 1 green", "24E 1 green", "24H 0 red"}));
    // At load a found row keeps its band caption; the "Ready" captions come only from a build.
    EXPECT_EQ(finestra().riga(QStringLiteral("24E")).etichetta->text(), QStringLiteral("5EC - 24 Ghz"));
}

TEST_F(FinestraGenerale, UnaVersioneVecchiaAvvisaAlCaricamento)
{
    // Version 12 is set before the window exists, so the load warns once and the build button
    // later refuses.
    p.ctx.prg.versione.numero_versione_excel = 12;
    finestra();
    ASSERT_EQ(p.ui.texts().size(), 1);
    EXPECT_EQ(p.ui.texts().front(), QStringLiteral(" Attenzione, con questa versione di excel non è possibile \r "
                                                   "esportare in automatico i file PDF delle classiifche."));
    // The build refuses: the button goes and nothing is made.
    finestra().crea_foglio_generale->click();
    EXPECT_EQ(p.ui.texts().last(), QStringLiteral(" versione excel non compatibile"));
    EXPECT_TRUE(finestra().crea_foglio_generale->isHidden());
    EXPECT_FALSE(finestra().LBL_stato->isHidden());
    // The refused build is not marked finished and writes no workbook.
    EXPECT_FALSE(finestra().ultimaEsecuzione().terminata);
    EXPECT_FALSE(QFile::exists(p(QStringLiteral("VELK Classifica Generale Mese di marzo 2024.xlsx"))));
}

TEST_F(FinestraGenerale, LaCostruzioneSegnaLeCategorie)
{
    scriviMeseDiProva(trofeo(), false);
    p.menu->abilita(Voce::Carica_classifica, false);
    FinestraClassificaGenerale& f = finestra();
    f.crea_foglio_generale->click();
    EXPECT_TRUE(p.menu->abilitata(Voce::Carica_classifica));
    // On failure, the posted messages are printed to explain why the build did not finish.
    ASSERT_TRUE(f.ultimaEsecuzione().terminata) << p.ui.texts().join('\n').toStdString();
    // The build's title is 40 dashes, the caption, then 43 dashes.
    EXPECT_EQ(f.Frame2->title(), QString(40, QLatin1Char('-')) + QStringLiteral("  Working progress  ") +
                                     QString(43, QLatin1Char('-')));
    // The progress bar and its text label both end on 36.
    EXPECT_EQ(f.Bar1->value(), 36);
    EXPECT_EQ(f.valorebar1->text(), QStringLiteral("36"));
    EXPECT_EQ(f.LBL_stato->text(), QStringLiteral(" E N D"));
    EXPECT_EQ(sfondo(f.esci), QColor(255, 0, 0));
    // Taken by "Velk Generale": green with its ready caption on light green; found but not
    // taken (a band of the microwaves past 24 GHz has no row): yellow; missing: red.
    const auto r1hb = f.riga(QStringLiteral("1HB"));
    EXPECT_EQ(r1hb.etichetta->text(), QStringLiteral(" 1HB  Ready"));
    EXPECT_EQ(sfondo(r1hb.forma), QColor(0, 255, 0));
    EXPECT_EQ(sfondo(r1hb.etichetta), QColor(192, 255, 192));
    EXPECT_EQ(f.riga(QStringLiteral("2EC_LP")).etichetta->text(), QStringLiteral(" 2EC LP Ready"));
    EXPECT_EQ(f.riga(QStringLiteral("23H")).etichetta->text(), QStringLiteral(" 2,3G Ready"));
    EXPECT_TRUE(f.riga(QStringLiteral("23H")).check->isChecked());
    // 57H has no file, so its row stays unticked with a red shape.
    EXPECT_FALSE(f.riga(QStringLiteral("57H")).check->isChecked());
    EXPECT_EQ(sfondo(f.riga(QStringLiteral("57H")).forma), QColor(255, 0, 0));
    // A missing row keeps its load caption and red shape; only rows the build takes get the
    // "Ready" caption.
    EXPECT_EQ(sfondo(f.riga(QStringLiteral("4EC")).forma), QColor(255, 0, 0));
    EXPECT_EQ(f.riga(QStringLiteral("4EC")).etichetta->text(), QStringLiteral("4EC - 1296 Mhz"));
}
