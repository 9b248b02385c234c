/*
 * Drives FinestraOverall through its own widgets on a MeseOverall month, from loading through
 * creating, reading, sorting and saving the 5HB overall ranking to the exit that deletes the work
 * lists. Each test builds its band rankings with scriviClassifiche, clicks buttons or list rows,
 * and then checks widget texts, enabled and hidden states, menu entries, dialog texts in m.ui and
 * files on disk. The helpers at the top read a list's texts, click a row and find a row by its
 * opening text.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "contest/categorie.h"
#include "contest/riga_classifica.h"
#include "mese_microonde.h"
#include "platform/files.h"
#include "programma/costruzione.h"
#include "scoring/calcolo_overall.h"
#include "scoring/finestra_overall.h"
#include "scoring/lista_overall.h"

namespace velk {
namespace {

using test::MeseOverall;

// Collects the item texts in row order, so a list widget can be compared with a QStringList, such
// as the lines of a file.
QStringList voci(const QListWidget* l)
{
    QStringList s;
    for (int i = 0; i < l->count(); ++i) s << l->item(i)->text();
    return s;
}

// setCurrentRow does not emit itemClicked, so the signal is sent by hand after the row is set.
// Slots that read the current row and slots that read the clicked item then see the same row.
void clicca(QListWidget* l, int riga)
{
    l->setCurrentRow(riga);
    emit l->itemClicked(l->item(riga));
}

// Returns the first row whose text starts with `inizio`, or -1 when no row does.
int rigaDi(const QListWidget* l, const QString& inizio)
{
    for (int i = 0; i < l->count(); ++i)
        if (l->item(i)->text().startsWith(inizio)) return i;
    return -1;
}

// The names of the eight work lists the exits delete.
QStringList listeDiLavoro()
{
    // The order matters: UscitaCancellaLeListe write-protects entry 5 and then expects entry 4 to
    // be gone and entry 6 to remain, so the exit deletes in this order.
    return {QStringLiteral("Overall 01 - tutti da 432M a 76H Overall_5EC op.clx"),
            QStringLiteral("Overall 02 - elenco partecipanti Overall_5EC con ogni banda.clx"),
            QStringLiteral("Overall 03 - solo elenco partecipanti Overall_5EC.clx"),
            QStringLiteral("Overall 04 - classifica Overall_5EC overall.clx"),
            QStringLiteral("Overall 01 - tutti da 432M a 76H Overall_5HB op.clx"),
            QStringLiteral("Overall 02 - elenco partecipanti Overall_5HB con ogni banda.clx"),
            QStringLiteral("Overall 03 - solo elenco partecipanti singoli.clx"),
            QStringLiteral("Overall 04 - classifica Overall_5HB overall.clx")};
}

TEST(FinestraOverall, CaricamentoEStatiIniziali)
{
    MeseOverall m;
    // The trailing space of the label carries into the expected window title.
    m.ctx.prg.versione.etichetta_versione = QStringLiteral("v9 ");
    FinestraOverall w(m.ctx);
    EXPECT_EQ(w.objectName(), QStringLiteral("VELK_04_Overall"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Orvan VELK v9      Classifica 23H & UP categoria 5HB -  ") +
                                   titoloContest() + QStringLiteral("   marzo 2024"));
    EXPECT_EQ(w.titolo_categoria->text(), QStringLiteral(" Classifica 5 IT"));
    EXPECT_EQ(w.Label3->text(), QStringLiteral("2024"));
    EXPECT_EQ(w.Label_nomecontest->text(), titoloContest());
    EXPECT_FALSE(w.ordina_pun_cla->isEnabled());
    EXPECT_FALSE(w.punteggi_orig->isEnabled());
    EXPECT_FALSE(w.P432->isEnabled());
    for (QWidget* nascosto : std::initializer_list<QWidget*>{w.log_over, w.Label_info_punti, w.partecip, w.tutti,
                                                             w.Label_partecipanti, w.Frame_over_stampa})
        EXPECT_TRUE(nascosto->isHidden()) << nascosto->objectName().toStdString();
    EXPECT_EQ(sfondo(w.Classifica_over_5HB), colori::kVerdeChiaro);
    EXPECT_EQ(w.uscita->text(), QStringLiteral("&esci"));
    // At load neither category has been created, so both counters are zero.
    EXPECT_EQ(w.classifica_5HB_creata + w.classifica_5EC_creata, 0);
}

// Create, select, own scores, sort and save, as the user goes through the window.
TEST(FinestraOverall, CreaMostraEOrdina)
{
    MeseOverall m;
    // Writes one .cla file per band of meseMicroonde, each starting with the header line.
    test::scriviClassifiche(m, test::meseMicroonde());
    FinestraOverall w(m.ctx);
    w.show();
    w.Classifica_over_5HB->click();
    EXPECT_EQ(w.titolo_categoria->text(), QStringLiteral(" Cassifica 5 HB"));
    // Lista_over has one entry per placing, 11 in meseMicroonde, while class_over has one row per
    // distinct call: HB9AAA, HB9BBB, HB9CCC, HB9DDD/P and HB9EEE make 5.
    EXPECT_EQ(w.Lista_over->count(), 11);
    EXPECT_EQ(w.Text2->text(), QStringLiteral("11"));
    EXPECT_EQ(w.numero_partecipanti_overall, 11);
    ASSERT_EQ(w.class_over->count(), 5);
    EXPECT_TRUE(w.ordina_pun_cla->isEnabled());
    EXPECT_EQ(w.classifica_5HB_creata, 1);
    EXPECT_EQ(w.modo_overall_5HB, 1);
    EXPECT_EQ(w.Pcall->text(), QStringLiteral("HB9EEE      "));
    EXPECT_TRUE(m.ui.shown().empty());

    clicca(w.class_over, 1);
    EXPECT_EQ(w.Pcall->text(), QStringLiteral("HB9BBB      "));
    // HB9BBB placed 403 on 23H, and the box shows twice that. The total of 1206 leaves 400 for
    // 10H, its only other band, which is four times its 100 there. The boxes are padded to eight
    // characters, so a band without a placing, like 57H here, is eight blanks.
    EXPECT_EQ(w.P23H->text(), QStringLiteral(" 806    "));
    EXPECT_EQ(w.P57H->text(), QString(8, QLatin1Char(' ')));
    EXPECT_EQ(w.Ptotale->text(), QStringLiteral("1206    "));
    ASSERT_TRUE(w.punteggi_orig->isEnabled());
    // The original scores come unpadded, with " 0" for bands without a placing, and the total box
    // is left empty.
    w.punteggi_orig->click();
    EXPECT_EQ(w.P23H->text(), QStringLiteral(" 403"));
    EXPECT_EQ(w.P10H->text(), QStringLiteral(" 100"));
    EXPECT_EQ(w.P76H->text(), QStringLiteral(" 0"));
    EXPECT_TRUE(w.Ptotale->text().isEmpty());
    EXPECT_FALSE(w.Label_info_punti->isHidden());

    // Sorting also saves: no dialog is shown, the 5HB button turns kVerde and the overall and
    // cla_excelle menu entries change.
    w.ordina_pun_cla->click();
    EXPECT_TRUE(m.ui.shown().empty());
    EXPECT_TRUE(w.Label_info_punti->isHidden());
    EXPECT_FALSE(w.punteggi_orig->isEnabled());
    EXPECT_EQ(sfondo(w.Classifica_over_5HB), colori::kVerde);
    EXPECT_EQ(sfondo(w.Classifica_over_5EC), colori::kVerdeChiaro);
    EXPECT_TRUE(m.voce(Voce::overall)->isChecked());
    EXPECT_TRUE(m.voce(Voce::cla_excelle)->isEnabled());
    ASSERT_EQ(w.class_over->count(), 5);
    // After sorting, HB9AAA leads with 499424 followed by its rank 1. HB9EEE, with only its 23H
    // placing, drops to the last row.
    EXPECT_TRUE(w.class_over->item(0)->text().endsWith(QStringLiteral("499424  1")));
    EXPECT_TRUE(w.class_over->item(4)->text().startsWith(QStringLiteral("HB9EEE")));
    // The rank after the total does not reach the total box.
    clicca(w.class_over, 0);
    EXPECT_EQ(w.Ptotale->text(), QStringLiteral("499424  "));
    // 493824 is four times HB9AAA's 123456 on 10H, the same factor that turns HB9BBB's 100 into
    // 400.
    EXPECT_EQ(w.P10H->text(), QStringLiteral(" 493824 "));
}

TEST(FinestraOverall, LogDellaVoce)
{
    MeseOverall m;
    test::scriviClassifiche(m, test::meseMicroonde());
    // The log sits in the band folder and is named after the call without /P, as fileLogVoce
    // builds it.
    m.dir.scrivi(QStringLiteral("Trofeo_VELK/24H/24H_HB9DDD.edi"), {QStringLiteral("[REG1TEST;1]"), QStringLiteral("PCall=HB9DDD/P")});
    FinestraOverall w(m.ctx);
    w.show();
    w.Classifica_over_5HB->click();
    clicca(w.class_over, 0);

    // Clicking the entry loads the .edi into log_over line by line. punteggi_orig stays disabled
    // until no_log hides the log again.
    clicca(w.Lista_over, rigaDi(w.Lista_over, QStringLiteral("HB9DDD/P")));
    EXPECT_FALSE(w.log_over->isHidden());
    EXPECT_EQ(voci(w.log_over), (QStringList{QStringLiteral("[REG1TEST;1]"), QStringLiteral("PCall=HB9DDD/P")}));
    EXPECT_FALSE(w.punteggi_orig->isEnabled());
    w.no_log->click();
    EXPECT_TRUE(w.log_over->isHidden());
    EXPECT_TRUE(w.punteggi_orig->isEnabled());

    // A station with no log for that band: the message, and the earlier log is gone.
    clicca(w.Lista_over, rigaDi(w.Lista_over, QStringLiteral("HB9DDD/P")));
    // Only HB9DDD/P has an .edi, so the station on row 0 has none. The window shows
    // kLogNonPresente and also empties the log loaded before.
    clicca(w.Lista_over, 0);
    EXPECT_EQ(m.ui.texts(), QStringList{kLogNonPresente});
    EXPECT_TRUE(w.log_over->isHidden());
    EXPECT_EQ(w.log_over->count(), 0);
}

TEST(FinestraOverall, CalliDelLog)
{
    // A call with one slash-separated prefix or suffix reduces to the main call, while four parts
    // or an empty call give an empty string.
    const std::pair<const char*, const char*> casi[] = {
        {"HB9ABC", "HB9ABC"}, {"HB9ABC/P", "HB9ABC"}, {"F/HB9ABC/P", "HB9ABC"}, {"A/B/C/D", ""}, {"", ""}};
    for (const auto& [call, atteso] : casi) EXPECT_EQ(callDelLog(QLatin1String(call)), QLatin1String(atteso)) << call;
    // The call and the band are taken from the start of the list entry, which gives
    // root/band/band_call.edi. An empty call still gives a name, "57E_.edi".
    EXPECT_EQ(fileLogVoce(QStringLiteral("/t"), QStringLiteral("HB9ABC/P    23H 806    ")),
              QStringLiteral("/t/23H/23H_HB9ABC.edi"));
    EXPECT_EQ(fileLogVoce(QStringLiteral("/t"), QStringLiteral("A/B/C/D     57E 9      ")),
              QStringLiteral("/t/57E/57E_.edi"));
}

// No ranking of 5EC: the run says so and hides its command and the save; a 5HB run that
// finds its rankings brings the save back.
TEST(FinestraOverall, NessunaClassificaEBonusMancante)
{
    MeseOverall m;
    test::scriviClassifiche(m, test::meseMicroonde());
    FinestraOverall w(m.ctx);
    w.show();
    // No 5EC ranking exists, so the run reports it, hides the 5EC button and the sort command, and
    // counts all 5 rankings as missing.
    w.Classifica_over_5EC->click();
    EXPECT_EQ(m.ui.texts(), QStringList{kNessunaClassificaOverall});
    EXPECT_TRUE(w.Classifica_over_5EC->isHidden());
    EXPECT_TRUE(w.ordina_pun_cla->isHidden());
    EXPECT_EQ(w.classifiche_mancanti_5EC, 5);
    w.Classifica_over_5HB->click();
    EXPECT_FALSE(w.ordina_pun_cla->isHidden());
    EXPECT_TRUE(w.ordina_pun_cla->isEnabled());
    EXPECT_EQ(w.classifica_5EC_creata, 0);
    EXPECT_EQ(w.modo_overall_5EC, 0);

    // A ranking without its bonus stops the next run: nothing to save.
    m.dir.scrivi(QStringLiteral("Trofeo_VELK/47H/47H Classifica Mensile 47H marzo 2024.cla"),
                 {intestazioneCla(), test::rigaConBonus(QStringLiteral("HB9AAA"), 100).left(122)});
    w.Classifica_over_5HB->click();
    EXPECT_EQ(m.ui.texts().last(), QStringLiteral("alla classifica dei 47G NON sono stati calcolati i punti bonus"));
    EXPECT_FALSE(w.ordina_pun_cla->isEnabled());
    EXPECT_EQ(w.classifica_5HB_creata, 0);
    EXPECT_EQ(w.class_over->count(), 0);
    EXPECT_EQ(w.Lista_over->count(), 9);
}

TEST(FinestraOverall, UscitaCancellaLeListe)
{
    MeseOverall m;
    test::scriviClassifiche(m, test::meseMicroonde());
    // Each work list is created with a single line so that the exit has files to delete.
    for (const QString& n : listeDiLavoro()) m.dir.scrivi(QStringLiteral("Trofeo_VELK/") + n, {QStringLiteral("x")});
    {
        FinestraOverall w(m.ctx);
        w.show();
        w.Classifica_over_5HB->click();
        w.ordina_pun_cla->click();
        // A write-protected list stops the exit there: the window stays, the later lists too.
        const QString protetta = m.trofeo(listeDiLavoro()[5]);
        // Makes entry 5 read-only, so deletion fails there.
        ASSERT_EQ(impostaSolaLettura(protetta, true), 0);
        w.esc->click();
        EXPECT_EQ(m.ui.texts(),
                  QStringList{QStringLiteral(" errore imprevisto numero: 75 nella linea : 46     Contatta l' autore del "
                                             "software_1.2.3\r File: ") +
                              protetta + " (accesso al percorso non riuscito)"});
        EXPECT_TRUE(w.isVisible());
        // Entry 4, before the protected one, is already deleted, while entry 6 after it is still
        // there. The window stays open with its ranking rows and call box cleared.
        EXPECT_FALSE(esisteFile(m.trofeo(listeDiLavoro()[4])));
        EXPECT_TRUE(esisteFile(m.trofeo(listeDiLavoro()[6])));
        EXPECT_EQ(w.class_over->count(), 0);
        EXPECT_TRUE(w.Pcall->text().isEmpty());
        // Clearing the protection lets the next exit delete the rest.
        ASSERT_EQ(impostaSolaLettura(protetta, false), 0);

        // The uscita action hides the window and shows the main window again.
        w.uscita->trigger();
        EXPECT_TRUE(w.isHidden());
        EXPECT_TRUE(m.principale.isVisible());
    }
    // Once the window is destroyed at the end of the block, all eight work lists are gone.
    for (const QString& n : listeDiLavoro()) EXPECT_FALSE(esisteFile(m.trofeo(n))) << n.toStdString();
    // The results stay.
    EXPECT_TRUE(esisteFile(m.trofeo(QStringLiteral("5HB/O_A clas Sin over.clx"))));
    EXPECT_TRUE(esisteFile(m.trofeo(QStringLiteral("5HB/5HB Classifica mensile 23H marzo 2024.txt"))));
}

}  // namespace
}  // namespace velk
