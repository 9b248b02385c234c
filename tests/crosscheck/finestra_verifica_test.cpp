// The cross-check window around its band ranking: the category markers, the loading, the
// moves between stations and the return to the main window.

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QAction>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QDir>
#include <QFontInfo>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "cartella_programma.h"
#include "contest/lista_errori.h"
#include "contest/riga_classifica.h"
#include "crosscheck/finestra_verifica.h"
#include "programma/costruzione.h"
#include "platform/files.h"
#include "programma/opzioni.h"

namespace velk {
namespace {

using test::ProgrammaConMenu;

const QString kIntestazione = QStringLiteral(
    "  Call       Locator Cant  Antenna             Pwr  Qso Declared ODX        DX    Ricalc.  Err  ErrQRB  P.QRB       "
    "%   H/L   finale  Nb  Pbon   Mese");

// Builds one ranking line: the call padded to 91 characters, then a 10-character check field, then
// padding to 122 characters. For example, "HB9A" gets 87 blanks, then "    0    0" in columns 91
// to 100, then 21 blanks. The default all-blank field is how these tests write a station not yet
// checked. A call longer than 91 characters is not cut, so it would push the field to the right.
QString stazione(const QString& call, const QString& controllo = QString(10, QLatin1Char(' ')))
{
    return (call.leftJustified(91, QLatin1Char(' ')) + controllo).leftJustified(122, QLatin1Char(' '));
}

// Test bench: the program with its menu, a working folder, queued answers for dialogs and a record
// of shown messages. The month and the contest title are set here, before any window under test is
// built.
struct Banco : ProgrammaConMenu {
    Banco()
    {
        meseAssegnato(QStringLiteral("MARZO 2024"));
        ctx.prg.mese.titolo_contest = QStringLiteral("VeLK");
    }
    // Writes the ranking file of one category, with kIntestazione as its first line and then the
    // given station lines. The code fills both %1 slots, so ("2HB", "144") gives
    // "Trofeo_VELK/2HB/2HB Classifica Mensile 144 marzo 2024.cla".
    void classifica(const QString& codice, const QString& nome, const QStringList& stazioni)
    {
        dir.scrivi(QStringLiteral("Trofeo_VELK/%1/%1 Classifica Mensile %2 marzo 2024.cla").arg(codice, nome),
                   QStringList{kIntestazione} + stazioni);
    }
};

TEST(FinestraVerifica, CategorieDaControllareInRosso)
{
    Banco b;
    // In 2HB, HB9A has its check columns filled and HB9B has them blank, so this category still
    // has a station to check.
    b.classifica("2HB", "144", {stazione("HB9A", "    0    0"), stazione("HB9B")});
    b.classifica("2EC", "144", {stazione("DL1A", "    1   12")});
    // A ranking with only its header, that is, a category with no stations.
    b.classifica("23H", "23H", {});
    // A category folder that is missing does not stop the others.
    QDir(b(QStringLiteral("Trofeo_VELK/1HB"))).removeRecursively();
    // The window is built after the files are in place, so the markers it shows come from what is
    // on disk now.
    FinestraVerifica w(b.ctx);
    // Option[3] is the 2HB item; it is red because HB9B's check field is blank.
    EXPECT_EQ(sfondo(w.Option[3]), colori::kRosso);
    // Option[4] is 2EC; its only station is checked, so it is white. Option[9] is 23H, whose empty
    // ranking is also white.
    EXPECT_EQ(sfondo(w.Option[4]), colori::kBianco);
    EXPECT_EQ(sfondo(w.Option[9]), colori::kBianco);
    // Option[1] is the item whose folder was removed above; it keeps the system colour and is not
    // marked.
    EXPECT_EQ(sfondo(w.Option[1]), colori::kDiSistema);
    // Before any ranking is loaded, the info label and the category frame show, and the station
    // list stays hidden.
    EXPECT_FALSE(w.La_info->isHidden());
    EXPECT_FALSE(w.Frame1->isHidden());
    EXPECT_TRUE(w.elenco->isHidden());
}

TEST(FinestraVerifica, CaricaLaClassificaEPassaTraLeStazioni)
{
    Banco b;
    b.classifica("2HB", "144", {stazione("HB9A", "    0    0"), stazione("HB9BBB"), stazione("HB9C")});
    // Only HB9BBB is listed among the participants of 2HB.
    b.dir.scrivi(QStringLiteral("Trofeo_VELK/2HB/2HB partecipanti.par"), {QStringLiteral("HB9BBB      JN47AA 2HB 144 ")});
    // Each station worked a call nobody else did: its check waits on that unique call.
    b.dir.scrivi(QStringLiteral("Trofeo_VELK/2HB/2HBlibreria.qso"),
                 {QStringLiteral("HB9BBB      DL1ZZZ      JO40AA 150"), QStringLiteral("HB9C        DL2ZZZ      JO41AA 160")});
    FinestraVerifica w(b.ctx);
    // Clicking a category item loads that category's ranking into the station list.
    w.Option[3]->click();
    // Four entries: the header and three stations.
    EXPECT_EQ(w.vociClassifica().size(), 4);
    // Each station entry carries its position after the line, here " 1" for the first station.
    EXPECT_EQ(w.vociClassifica()[1], stazione("HB9A", "    0    0") + " 1");
    // The count shows the stations only, leaving out the header.
    EXPECT_EQ(w.n_cla->text(), QStringLiteral("3"));
    EXPECT_EQ(w.Frame_Classifica_gene_banda->title(), QStringLiteral("Classifica generale di banda  2HB - 144 MHz"));
    EXPECT_TRUE(w.Frame1->isHidden());
    for (QWidget* c : std::initializer_list<QWidget*>{w.elenco, w.unici, w.Solo_Classifica, w.ordina, w.sigla_call,
                                                     w.vai_a_un_call})
        EXPECT_FALSE(c->isHidden()) << c->objectName().toStdString();
    // Loading a ranking enables the monthly spreadsheet item of the main menu.
    EXPECT_TRUE(b.voce(Voce::CLA_mese_excel)->isEnabled());

    // The first unchecked station: asked, then its check starts.
    b.ui.queue("yes");
    // HB9A is already checked and is skipped. HB9BBB is the first station with a blank field; it
    // sits in row 2, because row 0 is the header.
    w.primo_dacontrollare->click();
    EXPECT_EQ(b.ui.shown().back().text, QStringLiteral(" Inizio il controllo ?"));
    EXPECT_EQ(b.ctx.prg.verifica.call_esaminato, QStringLiteral("HB9BBB"));
    EXPECT_EQ(w.listacall_banda->currentIndex().row(), 2);
    // Starting a check marks one as in progress; the return to the menu later tests this flag.
    EXPECT_EQ(b.ctx.prg.verifica.controllo_in_corso, 1);

    // A typed call, in small letters, goes to its station.
    b.ui.queue("yes");
    w.sigla_call->setFocus();
    QTest::keyClicks(w.sigla_call, QStringLiteral("hb9c"));
    // The call box turns what is typed into capitals as it goes, so lowercase input still matches
    // the ranking.
    EXPECT_EQ(w.sigla_call->text(), QStringLiteral("HB9C"));
    QTest::keyClick(w.sigla_call, Qt::Key_Return);
    EXPECT_EQ(b.ctx.prg.verifica.call_esaminato, QStringLiteral("HB9C"));
    EXPECT_EQ(b.ctx.prg.verifica.stazione_scelta, 0);

    // "prossimo" starts the next unchecked station without asking.
    const size_t domande = b.ui.shown().size();
    w.prossimo->show();
    w.prossimo->click();
    EXPECT_EQ(b.ui.shown().size(), domande);
    // After HB9C, the next unchecked station found is HB9BBB, which sits before HB9C in the
    // ranking.
    EXPECT_EQ(b.ctx.prg.verifica.call_esaminato, QStringLiteral("HB9BBB"));

    w.sigla_call->setText(QStringLiteral("HB9Z"));
    w.vai_a_un_call->click();
    // A call that is absent from the loaded ranking only brings up this message.
    EXPECT_EQ(b.ui.shown().back().text, QStringLiteral(" il call  <HB9Z> non è in classiifca "));
}

TEST(FinestraVerifica, CategoriaCompletataEClassificheMancanti)
{
    Banco b;
    b.classifica("23H", "23H", {stazione("HB9A", "    0    0")});
    // The multipliers item is disabled beforehand, so its enabling below can only come from the
    // completed category.
    b.voce(Voce::Moltiplicatori)->setEnabled(false);
    FinestraVerifica w(b.ctx);
    // Option[9] loads the 23H folder, while the frame title names it 5HB with band 2K3.
    w.Option[9]->click();
    EXPECT_EQ(w.Frame_Classifica_gene_banda->title(), QStringLiteral("Classifica generale di banda  5HB - 2K3 MHz"));
    // After this ranking loads, these three main-menu items are disabled, unlike after the 2HB
    // load in the previous test.
    for (Voce v : {Voce::CLA_mese_excel, Voce::Carica_classifica, Voce::cla_singoli_anno})
        EXPECT_FALSE(b.voce(v)->isEnabled());
    // HB9A is the only station and it is checked, so nothing is left to start.
    w.primo_dacontrollare->click();
    EXPECT_EQ(b.ui.shown().back().text, QStringLiteral(" Il controllo di questa categoria è completato "));
    // A completed category checks the locator-check item and enables multipliers again.
    EXPECT_TRUE(b.voce(Voce::controlla_locatori)->isChecked());
    EXPECT_TRUE(b.voce(Voce::Moltiplicatori)->isEnabled());

    // Back to the category list to pick another category.
    w.elenco_Click();
    // Option[5] is a category with no ranking file: a message names it, and the list stays empty.
    w.Option[5]->click();
    EXPECT_EQ(b.ui.shown().back().text, QStringLiteral(" Classifica 3HB non presente"));
    EXPECT_TRUE(w.vociClassifica().isEmpty());
    // With no ranking in memory, asking for the first unchecked station only asks for a load.
    w.primo_dacontrollare->click();
    EXPECT_EQ(b.ui.shown().back().text, QStringLiteral(" è necessario caricare una classifica"));
}

TEST(FinestraVerifica, CaricamentoDalDialogo)
{
    Banco b;
    b.classifica("2HB", "144", {stazione("HB9A")});
    // A second ranking-named file that holds only the header.
    b.dir.scrivi(QStringLiteral("Trofeo_VELK/2HB/altro.cla"), {kIntestazione});
    FinestraVerifica w(b.ctx);
    // The queued path is the answer the file dialog gets when the load button opens it.
    b.ui.queue(b(QStringLiteral("Trofeo_VELK/2HB/altro.cla")));
    w.primo_carico->click();
    // The header-only file is rejected and nothing is loaded.
    EXPECT_EQ(b.ui.shown().back().text, QStringLiteral("Classifica corrotta o non valida, controlla"));
    EXPECT_TRUE(w.vociClassifica().isEmpty());

    // Both options set to 1 before the load, so that the load ends with a message about them.
    b.ctx.prg.opzioni.controllo_orario_attivo = 1;
    b.ctx.prg.opzioni.visualizza_messaggi = 1;
    b.ui.queue(b(QStringLiteral("Trofeo_VELK/2HB/2HB Classifica Mensile 144 marzo 2024.cla")));
    w.primo_carico->click();
    EXPECT_EQ(w.vociClassifica().size(), 2);
    // The category in use comes from the loaded file, 2HB here.
    EXPECT_EQ(b.ctx.prg.verifica.categoria, QStringLiteral("2HB"));
    EXPECT_TRUE(w.elimina_L->isVisible());
    EXPECT_TRUE(b.ui.shown().back().text.startsWith(
        QStringLiteral(" IL CONTROLLO ORARIO E LA VISUALIZZAZIONE DEI MESSAGGI SONO ATTIVI\r")));
}

// A station line as the insertion writes it, or with its check columns filled.
QString rigaCla(const char* call, const char* punti, const char* errori = "", const char* tolti = "",
                const char* finale = nullptr)
{
    // Builds the line through the same function the insertion uses, with fixed locator, antenna,
    // power and other fields. Only the call and the points vary, and the points are prefixed with
    // a blank.
    RigaClassifica r = rigaInserimento(QLatin1String(call), QStringLiteral("JN47AA"), QStringLiteral("ZH   "),
                                       QStringLiteral("Yagi"), QStringLiteral(" 100"), QStringLiteral("10"),
                                       QStringLiteral("1000"), QStringLiteral("DL1A"), QStringLiteral("300"),
                                       QStringLiteral(" ") + QLatin1String(punti), QStringLiteral("H"));
    // Empty errors and removed points give a line still to check. Passing values, and a final
    // score, gives a line that has been checked.
    r.errori = QLatin1String(errori);
    r.punti_tolti = QLatin1String(tolti);
    // The final score is written only when it is given, again prefixed with a blank.
    if (finale) r.punti_validi = QStringLiteral(" ") + QLatin1String(finale);
    return scriviRigaClassifica(r);
}

TEST(FinestraVerifica, AggiornamentoChiudeLaStazioneEOrdinaLaClassifica)
{
    Banco b;
    const QString file = QStringLiteral("Trofeo_VELK/2HB/2HB Classifica Mensile 144 marzo 2024.cla");
    // HB9B is already checked with 900 points; HB9A (500) and HB9C (700) are not.
    const QString a = rigaCla("HB9A", "500"), bb = rigaCla("HB9B", "900", "    0", "       0", "900"), c = rigaCla("HB9C", "700");
    b.dir.scrivi(file, {intestazioneCla(), a, bb, c});
    FinestraVerifica w(b.ctx);
    w.Option[3]->click();
    // Row 1 is HB9A, right under the header; selecting it makes it the station being examined.
    w.selezionaStazione(1);
    ASSERT_EQ(b.ctx.prg.verifica.call_esaminato, QStringLiteral("HB9A"));
    // The station's score is read from its points column.
    EXPECT_EQ(w.punti_qrb_stazione, 500);

    // What the check of the station leaves: its rebuilt line and its final score.
    const QString ricostruita = rigaCla("HB9A", "500", "    1", "      20", "480");
    // Stands for the state a finished check leaves: the rebuilt line and the final score of 480.
    w.evidenzia->setText(ricostruita);
    w.QRB_ufficiale_finale->setText(QStringLiteral("480"));
    // The update is refused while the unique calls have not been checked, and the file on disk
    // stays as it was.
    w.aggiorna_punt_class_Click();
    EXPECT_EQ(b.ui.shown().back().text, QStringLiteral(" devi controllare i qso UNICI prima di aggiornare i dati"));
    EXPECT_EQ(b.dir.leggi(file), (QStringList{intestazioneCla(), a, bb, c}));

    // After this action, the same update goes through.
    w.Visualizza_pulsante_aggiorna->trigger();
    w.aggiorna_punt_class_Click();
    // The rewritten file is ordered by score: HB9B 900, HB9C 700, then the rebuilt HB9A at 480,
    // which falls from first to last.
    EXPECT_EQ(b.dir.leggi(file), (QStringList{intestazioneCla(), bb, c, ricostruita}));
    EXPECT_EQ(w.vociClassifica(),
              (QStringList{intestazioneCla(), bb + "          (1", c + "          (2", ricostruita + "          (3"}));
    // The backup keeps the pre-sort order with HB9A's line replaced in place, the header cut to
    // 122 characters, and an empty last line.
    EXPECT_EQ(b.dir.leggi(file + "_scorta"), (QStringList{intestazioneCla().left(122), ricostruita, bb, c, QString()}));
    // The error list is named after category, call and month, and it holds the summary from 500
    // points to 480.
    const QStringList errori = b.dir.leggi(QStringLiteral("Trofeo_VELK/2HB/2HB-HB9A Lista errori MARZO 2024.err"));
    EXPECT_EQ(errori, riepilogoPunteggio(500, 480));
    // The shown error is 500 − 480 = 20.
    EXPECT_EQ(w.qrb_error->text(), QStringLiteral("20"));
    // The ranking was sorted during the update, so nothing is left to sort and the sort button
    // stays disabled.
    EXPECT_EQ(w.classifica_da_ordinare, 0);
    EXPECT_EQ(b.ctx.prg.verifica.controllo_in_corso, 0);
    // The category is marked for the bonus step.
    EXPECT_EQ(b.ctx.prg.mese.bonus_da_eseguire["2HB"], 1);
    // HB9C is still to check: no bonus yet.
    EXPECT_FALSE(b.voce(Voce::Moltiplicatori)->isEnabled());
    // The "prossimo" button shows, since HB9C is still unchecked.
    EXPECT_FALSE(w.prossimo->isHidden());
    EXPECT_FALSE(w.ordina->isEnabled());

    // The ranking as it stands in its file, and back.
    w.Solo_Classifica->click();
    EXPECT_TRUE(w.Frame_Classifica_gene_banda->isHidden());
    EXPECT_FALSE(w.Frame_Class_banda_espansa->isHidden());
    // The view's caption is the file name without its extension.
    EXPECT_EQ(w.Text1->text(), QStringLiteral("2HB Classifica Mensile 144 marzo 2024"));
    ASSERT_EQ(w.visualizza_classifica->count(), 4);
    // Here the position is added as " (3" with a single blank, unlike the padded suffix of the
    // station list.
    EXPECT_EQ(w.visualizza_classifica->item(3)->text(), ricostruita + " (3");
    EXPECT_TRUE(w.Cancella_log->isVisible());
    w.esci_da_cla->click();
    EXPECT_FALSE(w.Frame_Classifica_gene_banda->isHidden());
    EXPECT_TRUE(w.Frame_Class_banda_espansa->isHidden());
    EXPECT_FALSE(w.ordina->isHidden());
}

// A file of the update that may not be written: the unexpected-error message names it and its
// cause, and the error list and the ranking stay as they were, both, for the update to be
// pressed again.
TEST(FinestraVerifica, UnFileProtettoDellAggiornamentoLasciaComePrimaEVieneNominato)
{
    // The same update is run three times, each time with one of its files made read-only: the
    // backup, the error list, then the ranking itself.
    const QString file = QStringLiteral("Trofeo_VELK/2HB/2HB Classifica Mensile 144 marzo 2024.cla");
    const QString errori = QStringLiteral("Trofeo_VELK/2HB/2HB-HB9A Lista errori MARZO 2024.err");
    const QString a = rigaCla("HB9A", "500"), c = rigaCla("HB9C", "700");
    struct Caso {
        QString protetto;
        const char* inizio;  // the first line of the message
    };
    // Each case expects its own first message line; the test compares only that line's start.
    const Caso casi[] = {
        {file + QStringLiteral("_scorta"), " errore imprevisto numero: 70 nella linea : 100  23 Contatta"},
        {errori, " errore imprevisto numero: 70 nella linea : 130  23 Contatta"},
        {file, " errore imprevisto numero: 70 nella linea : 100  14 Contatta"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.protetto.toStdString());
        Banco b;
        b.dir.scrivi(file, {intestazioneCla(), a, c});
        // A file that does not yet exist is created empty, so that it can be made read-only.
        if (!esisteFile(b(caso.protetto))) b.dir.scrivi(caso.protetto, {});
        const QStringList prima = b.dir.leggi(caso.protetto);
        // Only the error-list case creates the error list, at the line above, so this is true in
        // that case alone.
        const bool conErrori = esisteFile(b(errori));
        // A return of 0 means the read-only flag was set.
        ASSERT_EQ(impostaSolaLettura(b(caso.protetto), true), 0);
        FinestraVerifica w(b.ctx);
        w.Option[3]->click();
        w.selezionaStazione(1);
        w.evidenzia->setText(rigaCla("HB9A", "500", "    1", "      20", "480"));
        w.QRB_ufficiale_finale->setText(QStringLiteral("480"));
        w.Visualizza_pulsante_aggiorna->trigger();
        // Enabled by hand, so the test can show the failure leaves the button usable for a retry.
        w.aggiorna_punt_class->setEnabled(true);
        const QStringList vociPrima = w.vociClassifica();
        w.aggiorna_punt_class_Click();
        // The message is split on carriage returns into its four lines.
        const QStringList righe = b.ui.shown().back().text.split(QLatin1Char('\r'));
        ASSERT_EQ(righe.size(), 4);
        EXPECT_TRUE(righe[0].startsWith(QLatin1String(caso.inizio))) << righe[0].toStdString();
        // The second line names the full path of the protected file and the cause.
        EXPECT_EQ(righe[1], QStringLiteral(" File: ") + b(caso.protetto) + QStringLiteral(" (permesso negato o file di sola lettura)"));
        EXPECT_EQ(righe[2], QStringLiteral(" Aggiornamento annullato: la classifica e la lista errori della stazione sono rimaste come prima."));
        // The protected file, the ranking and the presence of the error list all stay as they
        // were.
        EXPECT_EQ(b.dir.leggi(caso.protetto), prima);
        EXPECT_EQ(b.dir.leggi(file), (QStringList{intestazioneCla(), a, c}));
        EXPECT_EQ(esisteFile(b(errori)), conErrori);
        if (conErrori) {
            // In the error-list case, that file is the empty one created above, and it must still
            // read empty.
            EXPECT_EQ(b.dir.leggi(errori), QStringList());
        }
        // The button stays enabled, and the entries in memory are unchanged.
        EXPECT_TRUE(w.aggiorna_punt_class->isEnabled());
        EXPECT_EQ(w.vociClassifica(), vociPrima);
        // No journal of the change is left behind.
        EXPECT_EQ(QDir(b.path()).entryList({QStringLiteral("velk.giornale.*")}, QDir::Files), QStringList());
    }
}

TEST(FinestraVerifica, RitornoAlMenuScriveLeOpzioni)
{
    Banco b;
    // Two option strings start at "NO" before the window opens.
    b.ctx.prg.opzioni.ini_opz3 = QStringLiteral("NO");
    b.ctx.prg.opzioni.ini_opz4 = QStringLiteral("NO");
    // A log waits in the folder of logs to insert, so the return to the menu reports logs as
    // ready.
    b.dir.scrivi(QStringLiteral("03_Log_da_inserire/2HB_HB9X.edi"), {QStringLiteral("x")});
    QSignalSpy logPronti(&b.ctx.avvisi, &Avvisi::logDaInserirePronti);
    FinestraVerifica w(b.ctx);
    w.show();
    // With a check in progress, leaving is refused and the window stays open.
    b.ctx.prg.verifica.controllo_in_corso = 1;
    w.torna_menu->click();
    EXPECT_EQ(b.ui.shown().back().text, QStringLiteral(" Devi finire il controllo in atto prima di uscire "));
    EXPECT_TRUE(w.isVisible());

    b.ctx.prg.verifica.controllo_in_corso = 0;
    // Toggling one option before leaving makes the written file carry the change.
    w.vis_mess->trigger();
    EXPECT_TRUE(w.vis_mess->isChecked());
    w.torna_menu->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(b.principale.isVisible());
    // On return, the options file is written as eight SI/NO lines.
    EXPECT_EQ(b.dir.leggi(kNomeFileOpzioni), (QStringList{"NO", "SI", "SI", "NO", "SI", "SI", "NO", "SI"}));
    EXPECT_TRUE(w.Check8->isChecked());
    // The main window is told it is coming back from this window.
    EXPECT_EQ(b.ctx.prg.mese.ritorno_da_verifica, 1);
    // The signal fires once, with true, because a log waits to be inserted.
    ASSERT_EQ(logPronti.count(), 1);
    EXPECT_TRUE(logPronti.first().first().toBool());
}

// The option items take their marks from the options file as the window opens, and the
// first click on each turns its option the other way.
TEST(FinestraVerifica, LeVociDelleOpzioniSeguonoIlFile)
{
    // Runs once with every option at "SI" and once with every option at "NO".
    for (const char* valore : {"SI", "NO"}) {
        SCOPED_TRACE(valore);
        const bool si = QLatin1String(valore) == QLatin1String("SI");
        Banco b;
        b.dir.scrivi(kNomeFileOpzioni, QStringList(8, QLatin1String(valore)));
        // The options are read into the program before the window is built, because the marks are
        // taken as the window opens.
        ASSERT_EQ(leggiOpzioni(b.path(), b.ctx.prg), 0);
        FinestraVerifica w(b.ctx);
        for (QAction* a : {w.no_control_time, w.NOT_IN_LOG, w.vis_mess, w.assegna_errore_qso, w.Check5, w.Check6})
            EXPECT_EQ(a->isChecked(), si) << a->objectName().toStdString();
        // Option 8 decides between the filters of more than 2 and more than 3 presences.
        EXPECT_EQ(w.Check8->isChecked(), si);
        // Check7 always carries the opposite mark of Check8.
        EXPECT_EQ(w.Check7->isChecked(), !si);
        // The time-check label shows only while the time check is on.
        EXPECT_EQ(w.Label_control_time->isHidden(), !si);

        const Opzioni& o = b.ctx.prg.opzioni;
        // Each action is triggered once, and its mark, counter and option string all flip.
        for (QAction* a : {w.no_control_time, w.NOT_IN_LOG, w.vis_mess, w.assegna_errore_qso}) a->trigger();
        for (QAction* a : {w.no_control_time, w.NOT_IN_LOG, w.vis_mess, w.assegna_errore_qso})
            EXPECT_EQ(a->isChecked(), !si) << a->objectName().toStdString();
        // The counters hold 1 for on and 0 for off, following "SI" and "NO".
        EXPECT_EQ(o.controllo_orario_attivo, si ? 0 : 1);
        EXPECT_EQ(o.not_in_log_attivo, si ? 0 : 1);
        EXPECT_EQ(o.visualizza_messaggi, si ? 0 : 1);
        EXPECT_EQ(o.assegna_errore_qso, si ? 0 : 1);
        EXPECT_EQ(w.Label_control_time->isHidden(), si);
        EXPECT_EQ(QStringList({o.ini_controllo_orario, o.ini_not_in_log, o.ini_visualizza_messaggi,
                               o.ini_assegna_errore_qso}),
                  QStringList(4, si ? QStringLiteral("NO") : QStringLiteral("SI")));
    }
}

// The captions of the unique-call menu.
TEST(FinestraVerifica, VociDelMenuUnici)
{
    Banco b;
    FinestraVerifica w(b.ctx);
    EXPECT_EQ(w.Check9->text(), QStringLiteral("Opz5 - NON visualizzare errori altrui in \"not in log\""));
    EXPECT_EQ(w.NOT_ERROR->text(), QStringLiteral("Opz15 - Attivare in automatico 'Non è errore' su check locatori"));
}

// "&Esci" of the ranking-only view gives the check view back as the view found it: the
// update button and the unique-call button as they were, no archive button once the archive
// is in memory, the call box.
TEST(FinestraVerifica, EsciDallaVistaSoloClassifica)
{
    // Runs with the update button hidden and the unique-call button disabled, and then with both
    // shown and enabled. This shows that exit restores the state found, not a fixed one.
    for (const bool prima : {false, true}) {
        SCOPED_TRACE(prima);
        Banco b;
        b.classifica("2HB", "144", {rigaCla("HB9A", "500"), rigaCla("HB9B", "700")});
        FinestraVerifica w(b.ctx);
        w.Option[3]->click();
        w.aggiorna_punt_class->setVisible(prima);
        w.unici->setEnabled(prima);
        // The archive is marked as loaded, so after exit its button must be hidden even though it
        // was shown here.
        b.ctx.prg.liste.archivio_caricato = 1;
        w.archivio->show();
        w.Solo_Classifica->click();
        ASSERT_FALSE(w.Frame_Class_banda_espansa->isHidden());
        // While the ranking-only view is open, the File menu is disabled and its own exit action
        // shows.
        EXPECT_FALSE(w.File->isEnabled());
        EXPECT_TRUE(w.uscita2->isVisible());
        // The ranking's columns stand under each other.
        EXPECT_TRUE(QFontInfo(w.visualizza_classifica->font()).fixedPitch());
        EXPECT_EQ(w.visualizza_classifica->font(), w.listacall_banda->font());

        // Exits through the menu action rather than the button, which the previous test used.
        w.uscita2->trigger();
        EXPECT_TRUE(w.Frame_Class_banda_espansa->isHidden());
        EXPECT_FALSE(w.Frame_Classifica_gene_banda->isHidden());
        EXPECT_EQ(w.aggiorna_punt_class->isHidden(), !prima);
        EXPECT_EQ(w.unici->isEnabled(), prima);
        EXPECT_FALSE(w.unici->isHidden());
        EXPECT_FALSE(w.ordina->isHidden());
        EXPECT_TRUE(w.archivio->isHidden());
        EXPECT_FALSE(w.sigla_call->isHidden());
        EXPECT_FALSE(w.vai_a_un_call->isHidden());
        EXPECT_TRUE(w.File->isEnabled());
        EXPECT_TRUE(w.Vis_archivio->isEnabled());
        EXPECT_FALSE(w.uscita2->isVisible());
    }
}

// A ranking that went missing since its load: the view says so and the check view stays
// whole, nothing of it switched.
TEST(FinestraVerifica, VistaSoloClassificaSenzaIlFile)
{
    Banco b;
    b.classifica("2HB", "144", {rigaCla("HB9A", "500")});
    FinestraVerifica w(b.ctx);
    w.Option[3]->click();
    // The file is deleted after the load, so the ranking-only view finds nothing to read.
    ASSERT_EQ(cancellaFile(b("Trofeo_VELK/2HB/2HB Classifica Mensile 144 marzo 2024.cla")), 0);
    // Messages are cleared, so exactly one can be counted.
    b.ui.clear();
    w.Solo_Classifica->click();
    ASSERT_EQ(b.ui.texts().size(), 1);
    EXPECT_EQ(b.ui.texts().first(), QStringLiteral(" La classifica non si può leggere : ") +
                                        b("Trofeo_VELK/2HB/2HB Classifica Mensile 144 marzo 2024.cla"));
    // The check view stays in place with all its controls and menu items as they were, and neither
    // of the view's own actions shows.
    EXPECT_TRUE(w.Frame_Class_banda_espansa->isHidden());
    EXPECT_FALSE(w.Frame_Classifica_gene_banda->isHidden());
    for (QWidget* c : std::initializer_list<QWidget*>{w.sigla_call, w.vai_a_un_call, w.elenco, w.Solo_Classifica})
        EXPECT_FALSE(c->isHidden()) << c->objectName().toStdString();
    for (QAction* a : {w.File, w.Vis_archivio, w.load_cla_banda}) EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
    for (QAction* a : {w.uscita2, w.Cancella_log}) EXPECT_FALSE(a->isVisible()) << a->objectName().toStdString();
}

// Each state of a station's check with the longest texts its data can give (calls of twelve
// characters, the time errors' widest heading, the longest notes): the window stays within
// a screen of 1536 x 864, so every text shows whole at the window's size.
TEST(FinestraVerifica, OgniStatoConITestiPiuLunghiStaNelloSchermo)
{
    Banco b;
    FinestraVerifica w(b.ctx);
    w.show();
    // Calls of twelve characters, the longest form these texts use.
    const QString call = QStringLiteral("HB0/DL1WWW/P"), socio = QStringLiteral("HB0/OK1WWW/P"),
                  loc = QStringLiteral("JN47WW");
    const std::pair<QWidget*, QString> testi[] = {
        {w.evidenzia, stazione(call).left(92) + QStringLiteral("    9  -123456         9999999 100.0%  H 999")},
        {w.Labelcall, call},
        {w.Labellocator, loc},
        {w.QRB_ufficioso, QStringLiteral("9999999")},
        {w.QRB_ufficiale_finale, QStringLiteral("9999999")},
        {w.qrb_error, QStringLiteral("-9999999")},
        {w.Locatore_in_log_arrivato, QStringLiteral("nel log si è dichiarato: ") + call + QStringLiteral(" JN47W")},
        {w.infoloc, QStringLiteral(" ho un DUBBIO !! ")},
        {w.vedi_locator, QStringLiteral("Visualizza in mappa il locatore : ") + loc},
        {w.conf_err_time, QStringLiteral(" conf. errore Time a : ") + call},
        {w.conf_err_RST, QStringLiteral(" Conf. errore RST a : ") + call},
        {w.Label11, QStringLiteral("QSO      Log di                TIME     orario nel log di:               Time error     qrb")},
        {w.nome_del_log, call},
        {w.Label_loc, loc},
        {w.call_scorretto, call},
        {w.Label12, QStringLiteral(" Questo call era presente anche in altre bande.")},
        {w.Prob_call_corretto, call},
        {w.messaggio_unici, QLatin1Char(' ') + call + QStringLiteral("ha dichiarato: ") + loc +
                                QStringLiteral("\nil qso è evidenziato perchè ha meno di 2 presenze.")},
        {w.no_errore, QStringLiteral("NO ERROR di ") + call},
        {w.log_callda_cercare, QStringLiteral("cerca  sul log di ") + call},
        {w.internet, QStringLiteral("cerca ") + call + QStringLiteral(" su QRZ")},
        {w.stato, QStringLiteral(" --> lettura in corso <--")},
        {w.Label16, QStringLiteral(" Log del call in esame : ") + call},
        {w.Label17, QStringLiteral(" log di:") + socio + QStringLiteral("   non c'è ") + call},
        {w.cerca_qso2, QStringLiteral("Visualizza solo i qso di ") + call + QStringLiteral(" nel log di ") + socio},
    };
    // Only labels and push buttons receive a text; any other widget is left as it is.
    for (const auto& [controllo, testo] : testi) {
        if (auto* l = qobject_cast<QLabel*>(controllo)) l->setText(testo);
        else if (auto* p = qobject_cast<QPushButton*>(controllo)) p->setText(testo);
    }
    // The band's ranking with the end of a check beside it; the check of locators and times,
    // of unique calls, each under the ranking or under the log extract that takes its place.
    const struct {
        const char* stato;
        std::vector<QWidget*> visibili;
    } stati[] = {
        {"check ended", {w.Frame_Classifica_gene_banda, w.Frame_fine_controllo}},
        {"locators and times", {w.Frame_Classifica_gene_banda, w.Frame_Controllo_locatori}},
        {"unique calls", {w.Frame_Classifica_gene_banda, w.Frame_unici}},
        {"log extract, locators", {w.Frame_Log_errori_tempo, w.Frame_Controllo_locatori, w.Frame_fine_controllo}},
        {"log extract, unique calls", {w.Frame_Log_errori_tempo, w.Frame_unici, w.Attendi_calcolo, w.ric_notinlog}},
    };
    // Every frame toggled between states, so that no state keeps a frame shown by the one before.
    const std::vector<QWidget*> cornici = {w.Frame1,           w.Frame_Classifica_gene_banda, w.Frame_fine_controllo,
                                           w.Frame_Log_errori_tempo, w.Frame_Controllo_locatori, w.Frame_unici,
                                           w.Attendi_calcolo, w.ric_notinlog};
    for (const auto& s : stati) {
        for (QWidget* c : cornici) c->setVisible(std::find(s.visibili.begin(), s.visibili.end(), c) != s.visibili.end());
        // Lets the layout take in the new texts and visibility before sizes are read.
        QApplication::processEvents();
        EXPECT_LE(w.width(), 1536) << s.stato;
        EXPECT_LE(w.height(), 864) << s.stato;
        // Checks the width the layout asks for as well as the window's current width, so text that
        // would need a wider window also fails.
        EXPECT_LE(w.minimumSizeHint().width(), 1536) << s.stato;
    }
}

}  // namespace
}  // namespace velk
