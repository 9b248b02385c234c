/*
 * Tests of the main window through the ProvaProgramma fixture: the menu tree with its captions,
 * indices and starting states, then the start-up path under different folders, options files and
 * update sites. Each test prepares files in the program folder with scrivi, giaUsato or
 * meseDaControllare before avvia() starts the program. It then reads the shared program state
 * through prg(), the menu actions through voce() and the loaded windows through trovaFinestra().
 * Messages go to the fixture's ui object, so ui.texts(), ui.shown() and ui.ended() tell what the
 * user saw and whether the program ended, and ui.queue gives the answer to the next question.
 */
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTabWidget>
#include <QCoreApplication>
#include <gtest/gtest.h>

#include "platform/nomi.h"
#include "ricerca_nomi.h"
#include "platform/sistema.h"
#include "programma/registro_finestre.h"
#include "shell/finestra_info.h"
#include "programma_di_prova.h"
#include "sito_locale.h"

using namespace velk;
using velk::test::ProvaProgramma;
using velk::test::SitoLocale;

namespace {
QString testo(QWidget* root, const char* nome)
{
    QObject* o = trovaOggetto(root, nome);
    if (auto* l = qobject_cast<QLabel*>(o)) return l->text();
    if (auto* e = qobject_cast<QLineEdit*>(o)) return e->text();
    return QStringLiteral("<none>");
}
}  // namespace

using MenuPrincipale = ProvaProgramma;

// Checks every menu item against a fixed table, then checks the separators and the main window's
// own controls, right after the window is created.
TEST_F(MenuPrincipale, TreeWithNamesCaptionsIndicesAndStartState)
{
    crea();
    // One expected menu item: the action's object name, its index, its exact caption and whether
    // it starts enabled.
    struct Voce {
        const char* nome;
        // -1 looks the action up by name alone and skips the index check; any other value asks
        // voce for that index, and indiceDi must then report the same index back.
        int indice;
        const char* testo;
        bool abilitata;
    };
    // Captions are compared exactly, with their & mnemonics and trailing blanks, so one changed
    // space fails the test; only Marcatura, aggiorna_categoria and the two prassi headings start
    // disabled.
    const Voce voci[] = {
        {"Menu", -1, "&File", true},
        {"apri", 1, "Apri file log EDI", true},
        {"Marcatura", 2, "&Inserisci file", false},
        {"aggiorna_categoria", 3, "aggiorna categoria", false},
        {"Exit", -1, "&Exit", true},
        {"controllo", -1, "&PROCEDURA di controllo", true},
        {"ass_mese", -1, "Assegna &nome mese allo VELK", true},
        {"prassi", -1, "[ segui la prassi numerata per le categorie 1hb-2hb-3hb-4hb]", false},
        {"restore_1KM", -1, "1) Ricalcola log a 1 punto a KM", true},
        {"Rinomina_ita", -1, "2) &Rinomina i file dei log ", true},
        {"Inserire_log", -1, "3) &Leggere e Inserire i log", true},
        {"controlla_locatori", 1, "4) &CONTROLLO e VERIFICA LOG ", true},
        {"Moltiplicatori", -1, "5) Calcolo &bonus", true},
        {"CLA_mese_excel", -1, "6) Genera &classifica mensile in Excel", true},
        {"Carica_classifica", -1, "7) Copia i file mensili in C:\\VELK 2020 annuale ", true},
        {"cla_singoli_anno", -1, "8) Crea classifica Annuale", true},
        {"unisci_excel", -1, "   Unisci risultati in excel", true},
        {"Utility", -1, "&Utility", true},
        {"Elimina_log", -1, "&Elimina Log", true},
        {"assenti", -1, "&Assenti", true},
        {"statistiche", 3, "&Statistiche", true},
        {"report", -1, "&Sezioni", true},
        {"classifica_sezioni", 1, "1) Genera classifica mensile &Sezioni testo", true},
        {"esp_sez", -1, "2) Esporta Classifica mensile &sezioni in Excel", true},
        {"Cla_sezioni_anno", -1, "3) Crea classifica annuale Sezioni", true},
        {"Info", -1, "Inf&o", true},
        {"cla_anno", -1, "    Controllo Solo &Microonde (cat 5HB)", true},
        {"prassi2", -1, "[ segui questa prassi numerata SOLO per la categoria 5IT]", false},
        {"restore_1KM_5HB", -1, "1) Ricalcola log a 1 punto a KM", true},
        {"Rinomina_ita_5HB", -1, "2) &Rinomina i file dei log ", true},
        {"Inserire_log_5HB", -1, "3) &Leggere e Inserire i log", true},
        {"controlla_locatori_5HB", -1, "4) &CONTROLLO e VERIFICA LOG ", true},
        {"Moltiplicatori_5HB", -1, "5) Calcolo &bonus", true},
        {"overall", 2, "6) Classifica 5HB- EC &Testo", true},
        {"cla_excelle", -1, "7) Classifica 5HB -EC &excel", true},
        {"cla_singoli_anno_5HB", -1, "8) Crea classifica Annuale", true},
    };
    for (const Voce& v : voci) {
        // Puts the item's name into every failure reported inside this iteration.
        SCOPED_TRACE(v.nome);
        QAction* a = voce(v.nome, v.indice);
        // ASSERT rather than EXPECT, because the following lines dereference the action and a
        // missing item would crash the test.
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(), v.testo);
        EXPECT_EQ(a->isEnabled(), v.abilitata);
        // No item starts with a check mark; the flow tests rely on this when they check which item
        // a step marks.
        EXPECT_FALSE(a->isChecked());
        if (v.indice >= 0) {
            EXPECT_EQ(indiceDi(a), v.indice);
        }
    }
    // Each separator name must exist as an action and be a separator, not an ordinary item.
    for (const char* s : {"linea3", "linea4", "linea6", "lineaaa6", "line21", "line22", "line678", "linea1", "linea5",
                          "linea2", "linea8", "line32", "linear1", "line33"}) {
        ASSERT_NE(voce(s), nullptr) << s;
        EXPECT_TRUE(voce(s)->isSeparator()) << s;
    }
    // A choice of an item does not toggle its check mark by itself.
    voce("Elimina_log")->trigger();
    EXPECT_FALSE(voce("Elimina_log")->isChecked());
    // The main window's own controls.
    for (const char* c : {"OS_versione", "Text_totale", "Label_totale", "Text_numero", "Label56", "Label_excel", "esci",
                          "Listasez1", "listasez2", "Listasez3", "Listasez4", "listasez23H", "Listasez57H",
                          "Listasez10H", "Listasez24H", "Listasez47H"})
        EXPECT_NE(trovaOggetto(w.get(), c), nullptr) << c;
}

using Avvio = ProvaProgramma;

// A first run: the options file exists but the Trofeo_VELK folder does not, and no site is set for
// the update check.
TEST_F(Avvio, FirstRunWithOptionsOpensTheMonthDialogOverTheDisabledWindow)
{
    // The eight option lines are the same as the defaults that scriviOpzioniPredefinite writes in
    // the options tests.
    scrivi("OrvanVELK.ini", {"NO", "SI", "NO", "NO", "SI", "SI", "SI", "NO"});
    avvia();
    // The start-up goes on without showing any message; on a failure, the join prints every text
    // that was shown.
    EXPECT_FALSE(ui.ended());
    EXPECT_TRUE(ui.texts().isEmpty()) << ui.texts().join("|").toStdString();
    // The title is compared whole, including its padding blanks.
    EXPECT_EQ(w->windowTitle(), "    R I V U R  VELK - by NOVRAL  Ver. 2021-101  VeLK       Trofeo Attività Mensile"
                                "        ");
    EXPECT_EQ(prg().versione.etichetta_versione_datata, "ORVAN VELK - 31 Gennaio 2021 - Ver. 2021-101");
    EXPECT_EQ(prg().versione.versione_puntata, "1.0.1");
    // The month dialog takes the year from the month to check, which a first run lacks.
    EXPECT_EQ(prg().mese.anno_contest, "");
    EXPECT_EQ(prg().mese.numero_not_in_log, 1);
    // Excel is reported as version 16, shown as "16.0" and "Excel 2016" in the two labels checked
    // below.
    EXPECT_EQ(prg().versione.numero_versione_excel, 16);
    EXPECT_EQ(prg().versione.mso_presente, 1);
    EXPECT_EQ(prg().liste.nome_sezione.size(), 38);
    EXPECT_EQ(testo(w.get(), "OS_versione"), nomeProdottoSistema());
    EXPECT_EQ(testo(w.get(), "Text_totale"), "16.0");
    EXPECT_EQ(testo(w.get(), "Label_excel"), "Excel 2016");
    // 0 records that the contest folder was missing at start.
    EXPECT_EQ(w->cartella_trofeo_esistente, 0);
    // On this first run these steps start disabled, while Inserire_log below stays enabled.
    for (const char* n : {"restore_1KM", "Rinomina_ita", "restore_1KM_5HB", "Rinomina_ita_5HB", "Moltiplicatori",
                          "Carica_classifica", "cla_singoli_anno", "controlla_locatori_5HB", "esp_sez", "CLA_mese_excel"})
        EXPECT_FALSE(voce(n)->isEnabled()) << n;
    // Index 1 picks the item of that name with that index, as in the menu table.
    EXPECT_FALSE(voce("controlla_locatori", 1)->isEnabled());
    EXPECT_FALSE(voce("classifica_sezioni", 1)->isEnabled());
    EXPECT_TRUE(voce("Inserire_log")->isEnabled());

    EXPECT_TRUE(w->isVisible());
    // The main window is shown but disabled, and the month dialog above it is the only window that
    // takes input.
    EXPECT_FALSE(w->isEnabled());
    QWidget* mese = trovaFinestra("VELK_00_Mese");
    ASSERT_NE(mese, nullptr);
    EXPECT_TRUE(mese->isVisible());
    EXPECT_TRUE(mese->isEnabled());
    // Without a site to ask, the info window is loaded, hidden and without its title.
    auto* info = qobject_cast<FinestraInfo*>(trovaFinestra("VELK_17_info"));
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(info->isVisible());
    EXPECT_TRUE(info->lblTitle->text().isEmpty());
}

// An update site that offers build 102 against the running 101 ends the program before the month
// dialog is loaded.
TEST_F(Avvio, NewerBuildOnTheSiteEndsTheProgram)
{
    scrivi("OrvanVELK.ini", {"NO", "SI", "NO", "NO", "SI", "SI", "SI", "NO"});
    SitoLocale sito("102");
    // The variable is set only around avvia(), because the update check runs during the start-up;
    // it is removed right after so later tests reach no site.
    qputenv("VELK_UPDATE_URL", sito.base().toUtf8());
    avvia();
    qunsetenv("VELK_UPDATE_URL");
    // Exactly two messages: first the version in use and the new one, then the end of the program.
    ASSERT_EQ(ui.shown().size(), 2u);
    // The \r is the line break inside the message text, so the whole line must match.
    EXPECT_TRUE(ui.shown()[0].text.contains(" versione in uso  1.0.1     Nuova versione  1.0.2\r"));
    EXPECT_EQ(ui.shown()[1].text, "        Programma terminato        ");
    EXPECT_TRUE(ui.ended());
    // Null: the month dialog was never loaded.
    EXPECT_EQ(trovaFinestra("VELK_00_Mese"), nullptr);
}

// The same build on the site shows nothing and the start-up goes on to the month dialog.
TEST_F(Avvio, SameBuildOnTheSiteGoesOn)
{
    scrivi("OrvanVELK.ini", {"NO", "SI", "NO", "NO", "SI", "SI", "SI", "NO"});
    SitoLocale sito("101");
    qputenv("VELK_UPDATE_URL", sito.base().toUtf8());
    avvia();
    qunsetenv("VELK_UPDATE_URL");
    EXPECT_TRUE(ui.shown().empty());
    EXPECT_FALSE(ui.ended());
    ASSERT_NE(trovaFinestra("VELK_00_Mese"), nullptr);
    EXPECT_TRUE(trovaFinestra("VELK_00_Mese")->isVisible());
}

// No options file, but an existing contest folder, counts as a later start: the flag turns 1 and
// the month dialog opens.
TEST_F(Avvio, LaterStartWithoutOptionsFileGoesOn)
{
    QDir().mkpath(prog("Trofeo_VELK"));
    avvia();
    EXPECT_FALSE(ui.ended());
    EXPECT_EQ(w->cartella_trofeo_esistente, 1);
    EXPECT_TRUE(trovaFinestra("VELK_00_Mese")->isVisible());
}

// A month already assigned, with ranking, participant, library, foreign and section files in
// place, enables the monthly steps and sets the bonus flags per category.
TEST_F(Avvio, PreparedMonthEnablesTheRankingStepsAndSetsTheBonusFlags)
{
    giaUsato();
    meseDaControllare("MARZO 2024");
    const QString completa(142, 'x');
    // The length of each ranking's second line drives the bonus flags checked below: 142
    // characters leave 1HB at 0, while 120 for 3HB sets its flag to 1.
    scrivi("Trofeo_VELK/1HB/1HB Classifica Mensile 50M marzo 2024.cla", {"intestazione", completa});
    scrivi("Trofeo_VELK/3HB/3HB Classifica Mensile 432 marzo 2024.cla", {"intestazione", QString(120, 'x')});
    scrivi("Trofeo_VELK/57H/57H Classifica Mensile 57H marzo 2024.cla", {"intestazione", QString(141, 'x')});
    // One participant line, two library lines and one foreign line give the counts 1, 2 and 1
    // checked below.
    scrivi("Trofeo_VELK/1HB/1HB partecipanti.par", {"HB9AAA      JN47AA 1HB 50M"});
    scrivi("Trofeo_VELK/2EC/2EClibreria_totale.tot", {"r1", "r2"});
    scrivi("Trofeo_VELK/Biblioteca_VELK/biblioteca_estera.VELK", {"DL1ABC      JO31AB   xxxxxx"});
    scrivi("Trofeo_VELK/4HB/4HB-Sezioni/4HB 001 Sezioni dei partecipanti.sez", {"HB9CCC      HB9ZH "});
    avvia();
    EXPECT_TRUE(ui.texts().isEmpty()) << ui.texts().join("|").toStdString();
    EXPECT_EQ(prg().mese.mese_assegnato, 1);
    EXPECT_EQ(prg().mese.mese_contest, "MARZO 2024");
    EXPECT_EQ(prg().liste.numero_partecipanti, 1);
    EXPECT_EQ(prg().liste.numero_righe_libreria, 2);
    EXPECT_EQ(prg().liste.numero_righe_estere, 1);
    EXPECT_EQ(prg().liste.archivio_non_disponibile, 1);
    EXPECT_EQ(prg().mese.bonus_da_eseguire["1HB"], 0);
    EXPECT_EQ(prg().mese.bonus_da_eseguire["3HB"], 1);
    EXPECT_EQ(prg().mese.bonus_da_eseguire["5HB"], 1);
    // 2HB has no ranking file and its flag stays 0.
    EXPECT_EQ(prg().mese.bonus_da_eseguire["2HB"], 0);
    for (const char* n : {"controlla_locatori_5HB", "CLA_mese_excel", "esp_sez", "Moltiplicatori"})
        EXPECT_TRUE(voce(n)->isEnabled()) << n;
    EXPECT_TRUE(voce("controlla_locatori", 1)->isEnabled());
    EXPECT_TRUE(voce("classifica_sezioni", 1)->isEnabled());
    // Step 7 stays disabled even with the month ready, as it does in the annual test below.
    EXPECT_FALSE(voce("Carica_classifica")->isEnabled());
    ASSERT_NE(w->listaSezioni("4HB"), nullptr);
    EXPECT_EQ(w->listaSezioni("4HB")->count(), 1);
    // Shown without the blank that pads the line.
    EXPECT_EQ(w->listaSezioni("4HB")->item(0)->text(), "HB9CCC      HB9ZH");
    // Once a month is set, the window title ends with it.
    EXPECT_TRUE(w->windowTitle().endsWith("   MARZO 2024"));
}

// One section line of over 200000 characters must not widen the window beyond the screen or make
// it too slow to paint.
TEST_F(Avvio, AnEnormousLineOfASectionFileLeavesTheWindowWithinTheScreen)
{
    giaUsato();
    meseDaControllare("MARZO 2024");
    const QString enorme = QStringLiteral("------ Codice sconosciuto       HB9AAA      JN36SQ 2HB 144M ") +
                           QString(200000, QLatin1Char('A'));
    scrivi("Trofeo_VELK/2HB/2HB-Sezioni/2HB 001 Sezioni dei partecipanti.sez",
           {"------ Codice sconosciuto       HB9BBB      JN47AA 2HB 144M HB9BBB", enorme});
    avvia();
    QListWidget* lista = w->listaSezioni("2HB");
    ASSERT_NE(lista, nullptr);
    ASSERT_EQ(lista->count(), 2);
    EXPECT_EQ(lista->item(1)->text(), enorme);
    // Its page in view.
    for (QWidget* p = lista; p; p = p->parentWidget())
        if (auto* t = qobject_cast<QTabWidget*>(p)) t->setCurrentWidget(lista);
    w->show();
    // Lets the pending show and layout events run before the sizes are read.
    QCoreApplication::processEvents();
    // The window keeps to the screen it must fit (it grew by the line's width before, millions
    // of pixels, and took minutes to paint); the list scrolls to the rest of the line.
    EXPECT_LE(w->width(), 1536);
    EXPECT_LE(w->minimumSizeHint().width(), 1536);
    EXPECT_LE(lista->minimumWidth(), 1536);
    // grab() paints the whole window once; a null pixmap would mean the painting failed.
    EXPECT_FALSE(w->grab().isNull());
    // A positive scroll range shows the list scrolls to the rest of the line instead of growing to
    // its width.
    EXPECT_GT(lista->horizontalScrollBar()->maximum(), 0);
}

// A single annual file for 2024 enables step 8, while step 7 stays disabled.
TEST_F(Avvio, AnnualStepsOpenWhenTheirSourcesExist)
{
    giaUsato();
    meseDaControllare("MARZO 2024");
    tmp.scrivi("annual/VELK 2024 anno/2HB Classifica Mensile 144 marzo 2024 x annuale.txt", {"x"});
    avvia();
    EXPECT_TRUE(voce("cla_singoli_anno")->isEnabled());
    EXPECT_FALSE(voce("Carica_classifica")->isEnabled());
}

TEST_F(Avvio, TitleBarCloseGoesThroughTheExits)
{
    scrivi("OrvanVELK.ini", {"NO", "SI", "NO", "NO", "SI", "SI", "SI", "NO"});
    avvia();
    // The month dialog stays until it is confirmed: the main window is disabled under it.
    QWidget* mese = trovaFinestra("VELK_00_Mese");
    ASSERT_NE(mese, nullptr);
    // close() is refused while the month is unconfirmed, so the dialog stays visible.
    mese->close();
    EXPECT_TRUE(mese->isVisible());

    // A work window closed by its title bar gives the main window back.
    QWidget* assenti = ctx->finestre.carica("VELK_10_assenti");
    // The main window is hidden first, so the checks below show that closing the work window
    // brought it back.
    w->hide();
    mostraFinestra(assenti);
    assenti->close();
    EXPECT_FALSE(assenti->isVisible());
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->isEnabled());

    // The main window's close asks as the exit button does; "no" keeps the program.
    ui.queue("no");
    w->close();
    EXPECT_FALSE(ui.ended());
    EXPECT_TRUE(w->isVisible());
    ui.queue("yes");
    w->close();
    EXPECT_TRUE(ui.ended());
}
