// The check of one station in the cross-check window: the run that lists its locator
// doubts, the review of each doubt, its acceptance (also automatic), its confirmation as a
// call error, a locator error or NOT in log, the error list view, and the option items.

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "banda_di_prova.h"
#include "contest/lista_errori.h"
#include "contest/nomi_file.h"
#include "crosscheck/dubbi_locatore.h"
#include "crosscheck/finestra_verifica.h"
#include "crosscheck/registro_errori.h"
#include "programma/costruzione.h"
#include "programma/opzioni.h"

namespace velk {
namespace {

const QString kClassifica = QStringLiteral("2HB/2HB Classifica Mensile 144 ottobre 2024.cla");

struct Banco : test::BandaDiProva {
    // The window on the band's 2HB ranking.
    void apri()
    {
        w = std::make_unique<FinestraVerifica>(ctx);
        w->Option[3]->click();
        ui.clear();
    }
    // A click on an entry of a list.
    static void clicca(QListWidget* l, int riga)
    {
        l->setCurrentRow(riga);
        emit l->itemClicked(l->item(riga));
    }
    QStringList voci(const QListWidget* l) const
    {
        QStringList v;
        for (int i = 0; i < l->count(); ++i) v << l->item(i)->text();
        return v;
    }
    QStringList lista(const QString& call = QStringLiteral("HB9AAA")) const
    {
        QStringList r;
        leggiRighe(listaErrori(call), r);
        return r;
    }
    // The ranking line of a station as the list shows it, rebuilt with a check's results:
    // errors, deducted points, final score, percentage and power class.
    QString ricostruita(int indice, const char* errori, const char* tolti, const char* finale, const char* percentuale) const
    {
        const QString voce = w->vociClassifica()[indice];
        return voce.left(91) + QLatin1String(errori) + QLatin1String(tolti) + QLatin1String(finale) +
               QLatin1String(percentuale) + voce.mid(122);
    }
    std::unique_ptr<FinestraVerifica> w;
};

TEST(ControlloStazione, LaCorsaElencaIDubbiEMostraIlPrimo)
{
    Banco b;
    b.apri();
    const QStringList intestazione = b.lista();
    b.w->selezionaStazione(1);
    FinestraVerifica& w = *b.w;

    // The only message: the worked locator of a wrong form.
    ASSERT_EQ(b.ui.shown().size(), 1u);
    EXPECT_EQ(b.ui.shown()[0].title, kTitoloLocatoreErrato);
    EXPECT_EQ(b.ui.shown()[0].text, messaggioLocatoreErrato(QStringLiteral("JS47AA"), 7, QStringLiteral("HB9BBB      ")));
    EXPECT_EQ(b.voci(w.Lista_dubbi),
              (QStringList{"HB9AAA      DL1XYZ      JN48AA 150  1", "HB9AAA      DL2YYY      JN49AA 150  2",
                           "HB9AAA      HB9CCC      JN36BB 150  3", "HB9AAA      DL4WWW      JO60AA 150  5",
                           "HB9AAA      DL1ABC      JO40AA 150  8"}));
    EXPECT_EQ(w.N_dubbi->text(), QStringLiteral("5"));
    EXPECT_EQ(b.ctx.prg.verifica.dubbi_da_esaminare, 5);

    // The first doubt is on display with the other logs' evidence.
    EXPECT_EQ(w.Lista_dubbi->currentRow(), 0);
    EXPECT_EQ(w.infoloc->text(), QStringLiteral(" ho un DUBBIO !! "));
    EXPECT_EQ(sfondo(w.infoloc), colori::kGiallo);
    EXPECT_EQ(sfondo(w.database), colori::kGiallo);
    EXPECT_TRUE(w.database->isEnabled());
    EXPECT_EQ(b.voci(w.Lista_locatori), QStringList{QStringLiteral("HB9BBB      DL1XYZ      JN48AB *")});
    EXPECT_EQ(w.log_uguali->text(), QStringLiteral("1"));
    EXPECT_EQ(w.log_diverso->text(), QStringLiteral("1"));
    EXPECT_EQ(w.qrb_error->text(), QStringLiteral("150"));
    EXPECT_EQ(w.vedi_locator->text(), QStringLiteral("Visualizza in mappa il locatore : JN48AA"));
    EXPECT_EQ(b.ctx.prg.liste.call_cercato, QStringLiteral("DL1XYZ"));

    // The station's line as a fresh check rebuilds it; nothing is written yet.
    EXPECT_EQ(w.evidenzia->text(), b.ricostruita(1, " 0   ", " 0      ", " 1761     ", " 0.0%  H"));
    EXPECT_EQ(w.QRB_ufficiale_finale->text(), QStringLiteral("1761"));
    EXPECT_EQ(w.call_in_esame->text(), QStringLiteral("HB9AAA"));
    EXPECT_EQ(b.lista(), intestazione);
    EXPECT_EQ(b.dir.leggi(QStringLiteral("2HBlog_da_verificare.tmp")).size(), 8);

    // The station stays under check: the doubts wait, the unique calls do not start.
    EXPECT_EQ(b.ctx.prg.verifica.controllo_in_corso, 1);
    EXPECT_FALSE(w.listacall_banda->isEnabled());
    EXPECT_FALSE(w.unici->isEnabled());
    EXPECT_EQ(b.ctx.prg.mese.unici_eseguito, 0);
    EXPECT_TRUE(w.not_inlog->isEnabled());
    // The doubt panel shows, its "not in Log" never does.
    EXPECT_FALSE(w.Frame_Controllo_locatori->isHidden());
    EXPECT_TRUE(w.not_inlog->isHidden());
    EXPECT_TRUE(w.err_loc_log->isHidden());

    // Another doubt clicked: two contradictions against one confirmation.
    Banco::clicca(w.Lista_dubbi, 1);
    EXPECT_EQ(sfondo(w.infoloc), colori::kRosso);
    EXPECT_EQ(sfondo(w.conferma_errore), colori::kRossoChiaro);
    EXPECT_EQ(w.controllo.locatore_non_confermato, 1);
    Banco::clicca(w.Lista_dubbi, 2);
    EXPECT_EQ(w.Locatore_in_log_arrivato->text(), QStringLiteral("Locator in log arrivato : HB9CCC      JN36AA"));
    EXPECT_EQ(sfondo(w.Locatore_in_log_arrivato), colori::kGiallo);
    EXPECT_EQ(w.controllo.locatore_cercato, QStringLiteral("JN36AA"));
    Banco::clicca(w.Lista_dubbi, 3);
    EXPECT_EQ(w.infoloc->text(), QStringLiteral("Locator OK"));
    EXPECT_EQ(sfondo(w.QSO_ok), colori::kVerde);
    Banco::clicca(w.Lista_locatori, 3);
    EXPECT_EQ(w.vedi_locator->text(), QStringLiteral("Visualizza in mappa il locatore : JO60AB"));
    EXPECT_EQ(b.ui.shown().size(), 1u);
}

TEST(ControlloStazione, TerzaPassataEStazioneSenzaDubbi)
{
    Banco b;
    b.ctx.prg.opzioni.visualizza_messaggi = 1;
    b.apri();
    b.w->selezionaStazione(5);
    FinestraVerifica& w = *b.w;
    EXPECT_EQ(b.voci(w.Lista_dubbi), QStringList{QStringLiteral("HB9EEE      HB9FFF      JN45AB 150  1")});
    EXPECT_FALSE(w.err_loc_log->isHidden());
    EXPECT_EQ(w.infoloc->text(), QStringLiteral(" DUBBIO "));
    EXPECT_EQ(w.Locatore_in_log_arrivato->text(), QStringLiteral("Locator in log arrivato : HB9FFF      JN45AA"));
    EXPECT_TRUE(b.ui.shown().empty());

    // HB9FFF's QSO is confirmed: the unique-call check follows at once.
    b.ctx.prg.verifica.controllo_in_corso = 0;
    w.selezionaStazione(6);
    EXPECT_EQ(b.ui.texts(), QStringList{QStringLiteral("   LOG SENZA LOCATORI ERRATI ")});
    EXPECT_EQ(w.Lista_dubbi->count(), 0);
    EXPECT_EQ(b.ctx.prg.mese.unici_eseguito, 1);
    EXPECT_TRUE(w.Frame_Controllo_locatori->isHidden());
    EXPECT_EQ(sfondo(w.unici), colori::kVerde);
    EXPECT_FALSE(w.conferma_errore->isEnabled());
}

TEST(ControlloStazione, AccettazioneAncheAutomatica)
{
    Banco b;
    b.apri();
    FinestraVerifica& w = *b.w;
    w.selezionaStazione(1);
    const QStringList voci = b.voci(w.Lista_dubbi);
    b.ui.clear();

    // The red doubt asks first; No keeps it.
    Banco::clicca(w.Lista_dubbi, 1);
    b.ui.queue("no");
    w.QSO_ok->click();
    EXPECT_EQ(b.ui.shown().back().text, QStringLiteral(" Vuoi considerare valido il qso ?"));
    EXPECT_EQ(b.ui.shown().back().title, QStringLiteral("Call valutato errato"));
    EXPECT_EQ(w.Lista_dubbi->count(), 5);
    EXPECT_EQ(w.controllo.locatore_non_confermato, 1);
    b.ui.queue("yes");
    w.QSO_ok->click();
    EXPECT_EQ(b.voci(w.Lista_dubbi), (QStringList{voci[0], voci[2], voci[3], voci[4]}));
    EXPECT_EQ(w.Lista_dubbi->currentRow(), 0);
    EXPECT_EQ(w.N_dubbi->text(), QStringLiteral("4"));

    w.QSO_ok->click();
    w.QSO_ok->click();
    // Without the option the confirmed locator waits for the checker.
    EXPECT_EQ(b.voci(w.Lista_dubbi), (QStringList{voci[3], voci[4]}));
    EXPECT_EQ(w.infoloc->text(), QStringLiteral("Locator OK"));

    // With it, a confirmed locator on display is accepted by itself, and so on down the list.
    w.NOT_ERROR->trigger();
    EXPECT_TRUE(w.NOT_ERROR->isChecked());
    EXPECT_EQ(b.ctx.prg.opzioni.non_errore_attivo, 1);
    Banco::clicca(w.Lista_dubbi, 0);
    EXPECT_EQ(b.voci(w.Lista_dubbi), QStringList{voci[4]});
    EXPECT_EQ(b.ctx.prg.mese.unici_eseguito, 0);

    w.QSO_ok->click();
    EXPECT_EQ(w.Lista_dubbi->count(), 0);
    EXPECT_EQ(b.ctx.prg.mese.unici_eseguito, 1);
    EXPECT_FALSE(w.QSO_ok->isEnabled());
    // The unique calls follow: HB9BBB, whom nobody else worked, and HB9DDD, confirmed once
    // with its locator; the first is reviewed, its locator of a wrong form said again.
    EXPECT_EQ(b.voci(w.Call_unici), (QStringList{"HB9AAA      HB9BBB      JS47AA 150  7",
                                                 "HB9AAA      HB9DDD      JN46CC 150  6  < 3 questo call ha meno di 3 presenze"}));
    EXPECT_EQ(b.ctx.prg.verifica.dubbi_da_esaminare, 2);
    // Accepting records nothing.
    EXPECT_EQ(b.lista().size(), kRigheIntestazioneErrori);
    EXPECT_EQ(w.controllo.numero_errori, 0);
    ASSERT_EQ(b.ui.shown().size(), 3u);
    EXPECT_EQ(b.ui.shown().back().title, QStringLiteral(" LOCATORE ERRATO"));
}

TEST(ControlloStazione, ConfermeNellaListaErroriENelPunteggio)
{
    Banco b;
    b.apri();
    FinestraVerifica& w = *b.w;
    w.selezionaStazione(1);
    const QStringList intestazione = b.lista();

    // The call error of the ODX QSO given up: no line, no mark.
    b.ui.queue("*");
    w.errore_call->click();
    EXPECT_EQ(b.ui.shown().back().title, QStringLiteral("Error call"));
    EXPECT_EQ(b.ui.shown().back().proposed, QStringLiteral("DL1XYZ"));
    EXPECT_EQ(b.lista(), intestazione);
    EXPECT_EQ(w.evidenzia->text().mid(64, 1), QStringLiteral(" "));
    EXPECT_EQ(w.Lista_dubbi->count(), 5);

    b.ui.queue("dl1xyw");
    w.errore_call->click();
    // The locator error: another log's locator is offered, a short answer asked again.
    b.ui.queue("jn49a");
    b.ui.queue("jn49ab");
    w.conferma_errore->click();
    EXPECT_EQ(b.ui.shown().back().proposed, QStringLiteral("JN49AB"));
    EXPECT_EQ(b.ui.shown().back().title, QStringLiteral("Error locator"));
    w.not_inlog->click();

    const QStringList righe = {
        "  1    DL1XYZ      001    errore call       DL1XYZ      DL1XYW     -150 ",
        "  2    DL2YYY      002    errore locator    JN49AA      JN49AB     -150 ",
        "  3    HB9CCC      003    NOT IN LOG                               -150 ",
    };
    EXPECT_EQ(b.lista(), intestazione + righe);
    QString attesa = b.ricostruita(1, " 3   ", " 450    ", " 1311     ", "37.5%  H");
    attesa[64] = QLatin1Char('*');
    EXPECT_EQ(w.evidenzia->text(), attesa);
    EXPECT_EQ(w.QRB_ufficiale_finale->text(), QStringLiteral("1311"));
    EXPECT_EQ(sfondo(w.evidenzia), colori::kGrigioChiaro);
    EXPECT_EQ(w.indice_loc->text(), QStringLiteral("3"));
    EXPECT_EQ(b.voci(w.Lista_dubbi), (QStringList{"HB9AAA      DL4WWW      JO60AA 150  5",
                                                  "HB9AAA      DL1ABC      JO40AA 150  8"}));

    // The last doubts accepted, the unique calls run, and the score update stores the line.
    w.QSO_ok->click();
    w.QSO_ok->click();
    ASSERT_EQ(b.ctx.prg.mese.unici_eseguito, 1);
    w.aggiorna_punt_class_Click();
    QStringList classifica;
    ASSERT_EQ(leggiRighe(b.trofeo(kClassifica), classifica), 0);
    EXPECT_TRUE(classifica.contains(attesa.left(122)));
    EXPECT_EQ(b.lista(), intestazione + righe + riepilogoPunteggio(1761, 1311));
    EXPECT_EQ(b.ctx.prg.verifica.controllo_in_corso, 0);
}

TEST(ControlloStazione, ProprioCallESecondaPenalitaRifiutata)
{
    Banco b;
    // The station logged itself, once with another locator than the others give for it.
    ASSERT_EQ(aggiungiRighe(b.trofeo(QStringLiteral("2HB/2HBlibreria.qso")),
                            {QStringLiteral("HB9AAA      HB9AAA      JN47AB  40  ZH")}),
              0);
    b.apri();
    FinestraVerifica& w = *b.w;
    w.selezionaStazione(1);
    ASSERT_EQ(w.Lista_dubbi->count(), 7);
    b.ui.clear();

    // Its own call, whatever the header of the list says, is confirmed as a call error.
    Banco::clicca(w.Lista_dubbi, 5);
    EXPECT_EQ(b.ui.texts(), QStringList{messaggioCallUgualeDichiarante(QStringLiteral("HB9AAA"))});
    EXPECT_EQ(b.lista().last(), QStringLiteral("  1    HB9AAA      009    errore call       HB9AAA      HB9AAA     - 40 "));
    EXPECT_EQ(w.Lista_dubbi->count(), 6);
    EXPECT_EQ(w.controllo.punti_tolti, 40);

    // The same QSO listed again: a second penalty for the call is refused.
    b.ui.clear();
    Banco::clicca(w.Lista_dubbi, 5);
    ASSERT_EQ(b.ui.shown().size(), 2u);
    EXPECT_EQ(b.ui.shown()[1].text, messaggioDoppioneErroreCall(QStringLiteral("HB9AAA      ")));
    EXPECT_EQ(w.Lista_dubbi->count(), 6);
    EXPECT_EQ(w.controllo.numero_errori, 1);
    EXPECT_EQ(b.lista().size(), kRigheIntestazioneErrori + 1);

    // A confirmation that does not look for its call first, and a mark without penalty.
    FinestraVerifica::RichiestaErrore r;
    r.call = QStringLiteral("HB9AAA      ");
    r.controllaDoppione = false;
    r.conPenalita = false;
    r.corretto = [] { return std::optional<QString>(QString()); };
    r.riga = [](int numero, const QString&) { return numeroErrore(numero) + QStringLiteral("segno"); };
    const QString riga = w.evidenzia->text();
    EXPECT_TRUE(w.registra_errore(r));
    EXPECT_EQ(b.lista().last(), QStringLiteral("  2    segno"));
    EXPECT_EQ(w.evidenzia->text(), riga);
    EXPECT_EQ(w.controllo.numero_errori, 1);
    EXPECT_EQ(w.controllo.numero_conferme, 2);
}

TEST(ControlloStazione, ListaErroriRigenerataERicontrollo)
{
    Banco b;
    // The reading of the log found an undeclared duplicate; an earlier check was left unfinished.
    const QStringList lettura = b.lista() + QStringList{rigaDoppioNonDichiarato(QStringLiteral("HB9BBB"), 120), QString()};
    ASSERT_EQ(scriviRighe(b.listaErrori(QStringLiteral("HB9AAA")),
                          lettura + QStringList{rigaNotInLog(1, QStringLiteral("DL1XYZ"), "1", "150 ")}),
              0);
    b.apri();
    FinestraVerifica& w = *b.w;
    w.selezionaStazione(1);
    EXPECT_EQ(b.lista(), lettura);
    EXPECT_EQ(b.ui.shown().size(), 1u);

    // A list lost during the check is written again before the line.
    ASSERT_EQ(cancellaFile(b.listaErrori(QStringLiteral("HB9AAA"))), 0);
    w.not_inlog->click();
    EXPECT_EQ(b.lista(),
              QStringList({QString(77, QLatin1Char('=')),
                           QStringLiteral("         Lista errori  VeLK       Trofeo Attività Mensile        OTTOBRE 2024"),
                           QStringLiteral("  ---->   il report degli errori originale è stato cancellato   <----- "),
                           QStringLiteral(" Call: HB9AAA      Loc. JN47AA     Declared: 450     Banda 144 Mhz  Cat.2HB"),
                           QString(77, QLatin1Char('-')),
                           QStringLiteral("  n     Call     n° qso   Tipo errore       errore     corretto   err qrb"),
                           QStringLiteral("  1    DL1XYZ      001    NOT IN LOG                               -150 ")}));

    // A station checked before: asked, No leaves everything, Yes starts again.
    QStringList classifica;
    ASSERT_EQ(leggiRighe(b.trofeo(kClassifica), classifica), 0);
    classifica[1].replace(91, 5, QStringLiteral("    1"));
    ASSERT_EQ(scriviRighe(b.trofeo(kClassifica), classifica), 0);
    b.ctx.prg.verifica.controllo_in_corso = 0;
    w.OptionN_Click(3);
    const QStringList prima = b.lista();
    b.ui.clear();
    b.ui.queue("no");
    w.selezionaStazione(1);
    EXPECT_EQ(b.ui.shown().back().title, QStringLiteral("Verifica errori"));
    EXPECT_EQ(w.messaggio->text(), QStringLiteral("7"));
    EXPECT_EQ(b.lista(), prima);
    EXPECT_FALSE(w.not_inlog->isEnabled());
    EXPECT_FALSE(w.vis_err->isEnabled());
    EXPECT_EQ(b.ctx.prg.verifica.controllo_in_corso, 0);

    b.ui.queue("yes");
    w.selezionaStazione(1);
    EXPECT_EQ(b.lista(), prima.mid(0, kRigheIntestazioneErrori));
    EXPECT_TRUE(b.ui.anyContains(QStringLiteral(" A T T E N Z I O N E  il report degli errori è stato cancellato e \r")));
    EXPECT_EQ(b.ctx.prg.verifica.controllo_in_corso, 1);
}

TEST(ControlloStazione, VistaDellaListaErroriESalta)
{
    Banco b;
    b.apri();
    FinestraVerifica& w = *b.w;
    w.selezionaStazione(1);
    w.vis_err->click();
    EXPECT_FALSE(w.List_errori->isHidden());
    EXPECT_EQ(b.voci(w.List_errori), b.lista());
    EXPECT_EQ(w.controllo.indice_dubbi, 6);
    EXPECT_EQ(w.vis_err->text(), QStringLiteral("Nascondi lista errori"));
    EXPECT_EQ(sfondo(w.vis_err), colori::kGiallo);

    // A recorded error hides the view.
    w.not_inlog->click();
    EXPECT_TRUE(w.List_errori->isHidden());
    EXPECT_EQ(w.vis_err->text(), QStringLiteral("Visualizza errori"));
    w.vis_err2->click();
    EXPECT_EQ(w.List_errori->count(), 7);
    EXPECT_EQ(w.vis_err2->text(), QStringLiteral("Nasc. errori"));
    Banco::clicca(w.List_errori, 2);
    EXPECT_TRUE(w.List_errori->isHidden());
    EXPECT_EQ(w.vis_err2->text(), QStringLiteral("Vis. errori"));

    ASSERT_EQ(cancellaFile(b.listaErrori(QStringLiteral("HB9AAA"))), 0);
    w.vis_err->click();
    EXPECT_EQ(b.ui.shown().back().text, QStringLiteral(" NON ci sono errori da visualizzare"));
    EXPECT_TRUE(w.List_errori->isHidden());
    EXPECT_EQ(w.vis_err->text(), QStringLiteral("Nascondi lista errori"));

    // SALTA: the doubts go, nothing is written, the ranking view comes back.
    w.nasondi->click();
    EXPECT_EQ(w.Lista_dubbi->count(), 0);
    EXPECT_EQ(w.Lista_locatori->count(), 0);
    EXPECT_TRUE(w.aggiorna_punt_class->isEnabled());
    EXPECT_EQ(sfondo(w.aggiorna_punt_class), colori::kVerde);
    EXPECT_FALSE(w.unici->isEnabled());
    EXPECT_FALSE(esisteFile(b.listaErrori(QStringLiteral("HB9AAA"))));
}

TEST(ControlloStazione, ClassificaSenzaLibreriaDiBanda)
{
    Banco b;
    const QString file = fileClassificaMensile(b.ctx.prg.percorsi.cartella_trofeo, QStringLiteral("5HB"),
                                               b.ctx.prg.mese.mese_contest);
    QStringList classifica;
    ASSERT_EQ(leggiRighe(b.trofeo(kClassifica), classifica), 0);
    ASSERT_EQ(scriviRighe(file, classifica.mid(0, 2)), 0);
    const QString lista = b.trofeo(QStringLiteral("5HB/5HB-HB9AAA Lista errori OTTOBRE 2024.err"));
    ASSERT_EQ(scriviRighe(lista, b.lista() + QStringList{QStringLiteral("x")}), 0);
    b.apri();
    b.ui.queue(file);
    b.w->primo_carico->click();
    b.ui.clear();
    b.w->selezionaStazione(1);
    EXPECT_EQ(b.ui.texts(), QStringList{QStringLiteral(" La classifica 5HB non ha una libreria di banda: i suoi log si "
                                                       "controllano nelle classifiche delle singole bande")});
    EXPECT_EQ(b.ctx.prg.verifica.controllo_in_corso, 0);
    QStringList righe;
    ASSERT_EQ(leggiRighe(lista, righe), 0);
    EXPECT_EQ(righe.size(), kRigheIntestazioneErrori + 1);
}

TEST(ControlloStazione, VociDelleOpzioniSalvate)
{
    Banco b;
    b.ctx.prg.opzioni.opz5_nascondi_errori_altrui = 1;
    b.apri();
    FinestraVerifica& w = *b.w;
    EXPECT_TRUE(w.Check9->isChecked());
    EXPECT_TRUE(w.NOT_IN_LOG->isChecked());

    for (QAction* a : {w.NOT_IN_LOG, w.assegna_errore_qso, w.Check5, w.Check9}) a->trigger();
    const Opzioni& o = b.ctx.prg.opzioni;
    EXPECT_FALSE(w.NOT_IN_LOG->isChecked());
    EXPECT_EQ(o.not_in_log_attivo, 0);
    EXPECT_EQ(o.assegna_errore_qso, 1);
    EXPECT_EQ(o.opz1_nascondi_database, 1);
    EXPECT_EQ(o.opz5_nascondi_errori_altrui, 0);
    // Two clicks give the item back as it was.
    w.Check6->trigger();
    w.Check6->trigger();
    EXPECT_FALSE(w.Check6->isChecked());
    EXPECT_EQ(o.ini_opz2, QStringLiteral("NO"));
    EXPECT_EQ(o.opz2_nascondi_unici_con_log, 0);

    // Opz3 and Opz4: one or the other.
    w.Check7->trigger();
    EXPECT_TRUE(w.Check7->isChecked());
    EXPECT_FALSE(w.Check8->isChecked());
    EXPECT_EQ(o.opz3_nascondi_due_presenze, 1);
    EXPECT_EQ(o.opz4_nascondi_tre_presenze, 0);
    w.Check8->trigger();
    EXPECT_TRUE(w.Check8->isChecked());
    EXPECT_FALSE(w.Check7->isChecked());
    w.Check8->trigger();
    EXPECT_TRUE(w.Check7->isChecked());

    EXPECT_FALSE(esisteFile(b(kNomeFileOpzioni)));
    w.torna_menu->click();
    EXPECT_EQ(b.dir.leggi(kNomeFileOpzioni), (QStringList{"NO", "NO", "NO", "SI", "SI", "NO", "SI", "NO"}));
}

}  // namespace
}  // namespace velk
