// The log views of the cross-check window on a small band inserted from real logs: each view
// opened on the QSO in question in both logs, the partner of another category, the unique
// call in the log of its probable station, and the QSO search in the partner's log.

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>
#include <memory>

#include "contest/nomi_file.h"
#include "contest/righe_librerie.h"
#include "crosscheck/finestra_verifica.h"
#include "crosscheck/viste_log.h"
#include "lettura_di_prova.h"
#include "log_edi.h"

namespace velk {
namespace {

// The display line of a record of the band: owner, separator, the record as the logs wrote it.
QString riga(const QString& proprio, const QString& ora, const QString& lavorato, const QString& sep = " ")
{
    return proprio + sep + "241001;" + ora + ";" + lavorato + ";1;59;;59;;ZH;JN36AA;150;;;;";
}

QStringList righe(const QListWidget* l)
{
    QStringList out;
    for (int i = 0; i < l->count(); ++i) out << l->item(i)->text();
    return out;
}

// HB9AAA, HB9BBB/P and HB9CCC in 2HB, DL1ABC in 2EC. HB9CCC logged HB9AAA as HB9AAB;
// HB9DDD sent no log.
struct Banda : test::InserimentoDiProva {
    Banda()
    {
        log("HB9AAA", "2HB", {"HB9CCC", "HB9BBB/P", "DL1ABC", "HB9DDD"});
        log("HB9BBB/P", "2HB", {"HB9CCC", "HB9AAA"});
        log("HB9CCC", "2HB", {"HB9AAB", "HB9BBB/P", "DL1ABC"});
        log("DL1ABC", "2EC", {"HB9AAA", "HB9CCC"});
        w = std::make_unique<FinestraVerifica>(ctx);
        ctx.prg.verifica.categoria = "2HB";
    }
    void log(const QString& call, const QString& categoria, const QStringList& lavorati)
    {
        test::LogEdi l;
        l.call = call;
        l.categoria = categoria;
        l.lavorati = lavorati;
        const QString nome = categoria + "_" + QString(call).replace('/', '_') + ".edi";
        logInArrivo(nome, l.righe());
        leggiEInserisci(nome);
    }
    FinestraVerifica& esamina(const QString& call)
    {
        ctx.prg.verifica.call_esaminato = call;
        return *w;
    }
    // A unique QSO of the station under check, as the unique-call list holds it.
    void unico(const QString& proprio, const QString& call)
    {
        w->Call_unici->addItem(*rigaLibreria(proprio, call, "JN36AA", "150", "ZH"));
        w->Call_unici->setCurrentRow(w->Call_unici->count() - 1);
    }
    std::unique_ptr<FinestraVerifica> w;
};

TEST(VisteLog, LogDelCallUnicoEDelCorrispondente)
{
    Banda b;
    FinestraVerifica& w = b.esamina("HB9AAA");
    b.unico("HB9AAA", "HB9CCC");
    b.unico("HB9AAA", "HB9BBB/P");
    w.log_call->click();
    EXPECT_EQ(righe(w.List_log_call_esame),
              (QStringList{riga("HB9AAA", "1900", "HB9CCC"), riga("HB9AAA", "1901", "HB9BBB/P"),
                           riga("HB9AAA", "1902", "DL1ABC"), riga("HB9AAA", "1903", "HB9DDD")}));
    EXPECT_EQ(w.List_log_call_esame->currentRow(), 1);
    // The partner's log follows at once, on its record of the same QSO.
    EXPECT_EQ(righe(w.List_log_corrispondente),
              (QStringList{riga("HB9BBB/P", "1900", "HB9CCC"), riga("HB9BBB/P", "1901", "HB9AAA")}));
    EXPECT_EQ(w.List_log_corrispondente->currentRow(), 1);
    EXPECT_EQ(w.Label16->text(), " Log del call in esame : HB9AAA");
    EXPECT_EQ(w.Label17->text(), " log di:HB9BBB/P");
    EXPECT_EQ(w.cerca_qso2->text(), "Visualizza solo i qso di HB9AAA nel log di HB9BBB/P");
    EXPECT_FALSE(w.Frame_Log_errori_tempo->isHidden());
    EXPECT_TRUE(w.Frame_Classifica_gene_banda->isHidden());
    EXPECT_TRUE(b.ui.shown().empty());

    // Nothing chosen: the question, and the frame with empty lists.
    w.Call_unici->setCurrentRow(-1);
    w.log_call->click();
    ASSERT_EQ(b.ui.shown().size(), 1u);
    EXPECT_EQ(b.ui.shown().back().text, " Seleziona un qso ");
    EXPECT_EQ(b.ui.shown().back().title, "Visualizza LOG");
    EXPECT_EQ(w.List_log_call_esame->count(), 0);

    // No unique call left: the ranking update is next.
    w.Call_unici->clear();
    w.log_call->click();
    EXPECT_FALSE(w.check_N_ric->isHidden());
    EXPECT_TRUE(w.Frame_unici->isHidden());
    EXPECT_TRUE(w.cek_rst->isEnabled());
}

TEST(VisteLog, LogDelCandidatoDiErroreOrario)
{
    Banda b;
    // The examined station named as its log file names it.
    FinestraVerifica& w = b.esamina("HB9BBB_P");
    w.Lista_err_orario->addItem("001 HB9BBB_P 1900 1912 HB9CCC      *12    150");
    w.Lista_err_orario->setCurrentRow(0);
    w.cerca_qso2->show();
    w.vis_log->setEnabled(true);
    w.vis_log->click();
    EXPECT_EQ(b.ctx.prg.verifica.call_esaminato, "HB9BBB/P");
    EXPECT_EQ(righe(w.List_log_call_esame),
              (QStringList{riga("HB9BBB/P", "1900", "HB9CCC"), riga("HB9BBB/P", "1901", "HB9AAA")}));
    EXPECT_EQ(w.List_log_call_esame->currentRow(), 0);
    EXPECT_EQ(righe(w.List_log_corrispondente),
              (QStringList{riga("HB9CCC", "1900", "HB9AAB"), riga("HB9CCC", "1901", "HB9BBB/P"),
                           riga("HB9CCC", "1902", "DL1ABC")}));
    EXPECT_EQ(w.List_log_corrispondente->currentRow(), 1);
    EXPECT_TRUE(w.cerca_qso2->isHidden());
    EXPECT_FALSE(w.Frame_Log_errori_tempo->isHidden());

    // Another line of the left list refills only the right one: HB9AAA's log, on its QSO.
    w.List_log_call_esame->setCurrentRow(1);
    emit w.List_log_call_esame->itemClicked(w.List_log_call_esame->item(1));
    EXPECT_EQ(w.List_log_call_esame->count(), 2);
    EXPECT_EQ(w.List_log_corrispondente->count(), 4);
    EXPECT_EQ(w.List_log_corrispondente->currentItem()->text(), riga("HB9AAA", "1901", "HB9BBB/P"));
}

TEST(VisteLog, CorrispondenteDiAltraCategoria)
{
    Banda b;
    FinestraVerifica& w = b.esamina("HB9AAA");
    b.unico("HB9AAA", "DL1ABC");

    w.log_call->click();
    EXPECT_EQ(w.List_log_call_esame->currentRow(), 2);
    EXPECT_EQ(righe(w.List_log_corrispondente),
              (QStringList{"  LOG non VISUALIZZABILE in questa finestra", "", " il log di DL1ABC  non è arrivato", ""}));

    // The band extract holds the records of the other category.
    QStringList somma2EC;
    ASSERT_EQ(leggiRighe(fileSommaQso(b.ctx.prg.percorsi.cartella_trofeo, "2EC"), somma2EC), 0);
    b.dir.scrivi("Trofeo_VELK/est-144-.qso", somma2EC);
    b.w->selezionaLogEsame(2);
    EXPECT_EQ(righe(w.List_log_corrispondente),
              (QStringList{riga("DL1ABC", "1900", "HB9AAA"), riga("DL1ABC", "1901", "HB9CCC")}));
    EXPECT_EQ(w.List_log_corrispondente->currentRow(), 0);

    b.dir.scrivi("Trofeo_VELK/est-144-.qso", {somma2EC[1]});
    b.w->selezionaLogEsame(3);
    EXPECT_EQ(righe(w.List_log_corrispondente),
              (QStringList{"  LOG non VISUALIZZABILE in questa finestra", "",
                           " il log di HB9DDD  partecipa in altra categoria", "                 (oppure non è pervenuto)"}));
    EXPECT_TRUE(b.ui.shown().empty());
}

TEST(VisteLog, CallUnicoNelLogDelCallProbabile)
{
    Banda b;
    FinestraVerifica& w = b.esamina("HB9CCC");
    b.unico("HB9CCC", "HB9AAB");
    const auto cerca = [&](const QString& probabile) {
        w.log_callda_cercare->setText("cerca  sul log di " + probabile);
        w.log_callda_cercare->click();
    };
    const QString sep74 = " " + QString(73, '-');

    cerca("HB9AAA");
    EXPECT_EQ(b.w->controllo.call_probabile, "HB9AAA");
    EXPECT_EQ(righe(w.List_log_call_esame),
              (QStringList{riga("HB9CCC", "1900", "HB9AAB", "   "), " ", " " + QString(79, '-'),
                           " il call dichiarato da HB9CCC si trova nel log di HB9AAA", " ",
                           " eventuale errore è da attribuire a : HB9CCC"}));
    EXPECT_EQ(righe(w.List_log_corrispondente),
              (QStringList{riga("HB9AAA", "1900", "HB9CCC"), " ", sep74,
                           " nel log diHB9AAA c'è il qso dichiarato da HB9CCC", " ", " "}));
    EXPECT_EQ(w.Label16->text(), " Log del call in esame : HB9CCC");
    EXPECT_EQ(w.Label17->text(), "");

    // The probable station's log in the other category of the band.
    cerca("DL1ABC");
    EXPECT_EQ(righe(w.List_log_corrispondente),
              (QStringList{riga("DL1ABC", "1901", "HB9CCC"), " ", sep74,
                           " nel log diDL1ABC c'è il qso dichiarato da HB9CCC", " ", " "}));

    cerca("HB9DDD");
    EXPECT_EQ(righe(w.List_log_corrispondente), (QStringList{" ", sep74, " il log diHB9DDD NON è pervenuto", " ", " "}));
    EXPECT_EQ(w.List_log_call_esame->count(), 1);

    // The probable station held with "_": its log is found, and the call goes back to "_".
    b.esamina("HB9AAA");
    w.Call_unici->setCurrentRow(-1);
    cerca("HB9BBB_P");
    EXPECT_EQ(w.List_log_call_esame->count(), 4 + 5);  // nothing chosen: the whole log
    EXPECT_EQ(righe(w.List_log_corrispondente).first(), riga("HB9BBB/P", "1901", "HB9AAA"));
    EXPECT_EQ(b.w->controllo.call_probabile, "HB9BBB_P");

    b.esamina("HB9BBB/P");
    cerca("DL1ABC");
    EXPECT_EQ(righe(w.List_log_corrispondente),
              (QStringList{" ", sep74, " il log diDL1ABC è pervenuto, ",
                           " ma il qso dichiarato da HB9BBB/P non è in questo log.", " "}));

    // The probable call is the station itself: only its own QSOs.
    cerca("HB9BBB_P");
    EXPECT_EQ(w.List_log_call_esame->count(), 2);
    EXPECT_EQ(w.List_log_corrispondente->count(), 0);
    EXPECT_TRUE(b.ui.shown().empty());
}

TEST(VisteLog, RicercaDelQsoNelLogDelCorrispondente)
{
    Banda b;
    FinestraVerifica& w = b.esamina("HB9AAA");
    b.unico("HB9AAA", "HB9CCC");
    w.log_call->click();
    // HB9CCC logged the station as HB9AAB: its log shows, with no QSO under the cursor.
    EXPECT_EQ(w.List_log_corrispondente->count(), 3);
    EXPECT_EQ(w.List_log_corrispondente->currentRow(), -1);

    w.cerca_qso2->click();
    EXPECT_EQ(righe(w.List_log_corrispondente),
              QStringList{"HB9CCC 1900;HB9AAB;1;59;;59;;ZH;JN36AA;150;;;;2HB    (1 err.) HB9AA_"});
    EXPECT_EQ(w.Label_simile->text(), "            Call più simile 3");
    EXPECT_EQ(w.Label17->text(), " log di:HB9CCC   non c'è HB9AAA");
    EXPECT_FALSE(w.Label_info_errati->isHidden());
    EXPECT_EQ(w.controllo.simile_un_errore, 1);
    EXPECT_EQ(w.controllo.simile_due_errori, 0);

    // The QSO is not among the station's records: a notice after what the list holds.
    w.controllo.qso_assente_nel_log = 1;
    w.cerca_qso2_Click();
    EXPECT_EQ(righe(w.List_log_corrispondente).mid(1),
              (QStringList{"  Il qso NON esiste sul log di HB9AAA", "", "      questo è un problema del programma.", ""}));

    // The starters: the station's records on the time of the candidate, then the filter.
    w.controllo.qso_assente_nel_log = 0;
    w.controllo.testo_ricerca_qso = "1903";
    w.controllo.valore_ricerca_qso = "HB9DDD";
    w.cerca_qso_Click();
    EXPECT_EQ(w.List_log_call_esame->currentRow(), 3);
    EXPECT_FALSE(w.cerca_primo_qso->isHidden());
    EXPECT_FALSE(w.cerca_qso2->isHidden());
    w.cerca_primo_qso->click();
    EXPECT_EQ(righe(w.List_log_call_esame), QStringList{riga("HB9AAA", "1903", "HB9DDD")});
    w.controllo.valore_ricerca_qso = "zz9zzz";
    w.cerca_primo_qso->click();
    EXPECT_EQ(b.ui.shown().back().text, " NON risultano altri qso in log con ZZ9ZZZ");

    // A line of the left list that is no QSO.
    w.List_log_call_esame->addItem(" ");
    w.selezionaLogEsame(w.List_log_call_esame->count() - 1);
    EXPECT_EQ(b.ui.shown().back().text, " La riga scelta non è un qso: scegli un qso del log");
}

TEST(VisteLog, SommaQsoMancante)
{
    Banda b;
    FinestraVerifica& w = b.esamina("HB9AAA");
    b.ctx.prg.verifica.categoria = "3HB";
    b.unico("HB9AAA", "HB9CCC");
    w.log_call->click();
    EXPECT_EQ(b.ui.shown().back().text, " manca il file3HBsomma_qso.qso");
    w.List_log_call_esame->addItem(riga("HB9AAA", "1900", "HB9CCC"));
    w.cerca_qso2->click();
    ASSERT_GE(b.ui.shown().size(), 3u);
    EXPECT_EQ(b.ui.shown()[b.ui.shown().size() - 2].text, "manca il file3HBsomma_qso.qso (codice 08)");
    EXPECT_EQ(b.ui.shown().back().text,
              " errore imprevisto numero: 53 nella linea : 0  08 Contatta l' autore del software_1.2.3\r File: " +
                  fileSommaQso(b.ctx.prg.percorsi.cartella_trofeo, "3HB") + " (file non trovato)");
}

TEST(VisteLog, LaSceltaGuardaSoloIlRecord)
{
    const auto somma = [](const QString& ora, const QString& lavorato) {
        return rigaSommaQso("241001;" + ora + ";" + lavorato + ";1;59;;59;;ZH;JN36AA;150;;;;", "2HB", "JN47AB",
                            "HB9ABCD");
    };
    const QStringList file = {somma("1000", "DL1XYZ"), somma("1001", "HB9ABC/P"), somma("1002", "HB9ABC"),
                              somma("1003", "F5XYZ")};
    // The owner's own call holds HB9ABC, and picks nothing.
    EXPECT_EQ(passataLog(file, "HB9ABCD", SceltaQso::PrimaCheContiene, "HB9ABC").scelta, 1);
    EXPECT_EQ(passataLog(file, "HB9ABCD", SceltaQso::UltimaCheContiene, "HB9ABC").scelta, 2);
    // The worked call as a whole field: a longer call that begins with it does not count.
    EXPECT_EQ(passataLog(file, "HB9ABCD", SceltaQso::UltimaConCallLavorato, "HB9ABC").scelta, 2);
    EXPECT_EQ(passataLog(file, "HB9ABCD", SceltaQso::UltimaConCallLavorato, "HB9AB").scelta, -1);
    EXPECT_EQ(passataLog(file, "HB9ABCD", SceltaQso::PrimaCheContiene, "").scelta, 0);
    const PassataLog c = passataLog(file, "HB9ABCD", SceltaQso::Nessuna, {}, true);
    EXPECT_EQ(c.righe.first(), "HB9ABCD 241001;1000;DL1XYZ;1;59;;59;;ZH;JN36AA;150;;;;2HB");
    EXPECT_EQ(c.scelta, -1);
    EXPECT_TRUE(passataLog(file, "HB9ABC", SceltaQso::Nessuna).vuota());
    int posseduti = 0;
    EXPECT_EQ(qsoCheContengono(file, "HB9ABCD", "HB9ABCD", "   ", &posseduti), QStringList{});
    EXPECT_EQ(posseduti, 4);
}

TEST(VisteLog, CategoriaGemellaEBandaDegliEstratti)
{
    const struct {
        const char* codice;
        const char* gemella;
        const char* estratto;
    } casi[] = {{"1HB", "1EC", "est--.qso"}, {"2EC", "2HB", "est--.qso"}, {"2HB", "2EC", "est-144-.qso"},
                {"3HB", "3EC", "est-432-.qso"}, {"4HB", "4EC", "est-1k3-.qso"}, {"5HB", "", "est-24H-.qso"},
                {"5EC", "", "est--.qso"}, {"23H", "23E", "est--.qso"}, {"76E", "76H", "est--.qso"}};
    for (const auto& c : casi) {
        EXPECT_EQ(categoriaGemella(c.codice), c.gemella) << c.codice;
        EXPECT_EQ(fileEstrattoBanda("/t", c.codice), QString("/t/") + c.estratto) << c.codice;
    }
}

}  // namespace
}  // namespace velk
