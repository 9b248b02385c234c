// The deletion of a station's log from the month: its lines leave every file of the
// category, the others stay in place, its log goes back to the inbox and can be inserted
// again.

#include <QAction>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "contest/lista_errori.h"
#include "contest/nomi_file.h"
#include "crosscheck/cancellazione_log.h"
#include "crosscheck/finestra_verifica.h"
#include "lettura_di_prova.h"
#include "platform/paths.h"
#include "programma/menu_flusso.h"

namespace velk {
namespace {

using test::dati;
using test::InserimentoDiProva;

// Two stations inserted and one deleted leave the category as inserting the other alone does.
TEST(CancellazioneLog, ComeSeNonFosseMaiStatoInserito)
{
    InserimentoDiProva t, solo;
    for (const QString& n : {QStringLiteral("2HB_HB9AAA.edi"), QStringLiteral("2HB_HB9CCC.edi")}) {
        t.daFixture(n);
        ASSERT_EQ(t.leggiEInserisci(n).fine, FineInserimento::Inserito);
    }
    solo.daFixture(QStringLiteral("2HB_HB9CCC.edi"));
    ASSERT_EQ(solo.leggiEInserisci(QStringLiteral("2HB_HB9CCC.edi")).fine, FineInserimento::Inserito);
    const QString trofeo = t.ctx.prg.percorsi.cartella_trofeo;
    const QString mese = t.ctx.prg.mese.mese_contest;
    QStringList classifica;
    ASSERT_EQ(leggiRighe(fileClassificaMensile(trofeo, "2HB", mese), classifica), 0);

    DatiCancellazione d;
    d.riga = classifica.filter(QStringLiteral("HB9AAA")).first() + QStringLiteral(" (1");
    d.nome_classifica_vista = QStringLiteral("2HB Classifica Mensile 144 ottobre 2024");
    d.cartella_programma = t.ctx.prg.percorsi.cartella_programma;
    d.cartella_trofeo = trofeo;
    d.mese_contest = mese;
    t.ui.clear();
    EXPECT_EQ(eliminaLog(d, t.ui), EsitoCancellazione::Completata);
    EXPECT_TRUE(t.ui.shown().empty()) << t.ui.texts().join(QStringLiteral(" | ")).toStdString();

    QMap<QString, QByteArray> dopo = t.istantanea(), atteso = solo.istantanea();
    // The operators of the 2HB stations and the QSOs by mode are lists of the month that the
    // deletion leaves as they are.
    for (const QString& f : {QStringLiteral("2HB/2HB-Contest Team.txt"), QStringLiteral("2HB/2HBClassifica_modo.par")}) {
        dopo.remove(f);
        atteso.remove(f);
    }
    EXPECT_EQ(dopo.keys(), atteso.keys());
    for (auto it = atteso.cbegin(); it != atteso.cend(); ++it)
        EXPECT_EQ(dopo.value(it.key()), it.value()) << it.key().toStdString();
    EXPECT_TRUE(esisteFile(t.inbox(QStringLiteral("2HB_HB9AAA.edi"))));

    // The station can be read and inserted again.
    t.ui.clear();
    EXPECT_EQ(t.leggiEInserisci(QStringLiteral("2HB_HB9AAA.edi")).fine, FineInserimento::Inserito);
}

// A deletion that cannot change every file of the station leaves the month as it was: a
// read-only file refuses it before anything moves, and a file that fails half-way (the DX
// statistics made a folder, which no rewrite can replace) takes back what was changed before
// it. Either message names the file.
TEST(CancellazioneLog, UnFileCheNonSiPuoScrivereLasciaIlMeseComEra)
{
    const struct {
        const char* come;
        QString file;
        bool cartella;
        EsitoCancellazione esito;
        QString parteDelMessaggio;
    } casi[] = {
        {"read-only library", QStringLiteral("2HB/2HBlibreria.qso"), false, EsitoCancellazione::Rifiutata,
         QStringLiteral(" Non è stato possibile cancellare il log di HB9AAA, perché non si può scrivere:\r ")},
        {"DX statistics replaced by a folder", QStringLiteral("2HB/2HB Statistica DX.cdx"), true,
         EsitoCancellazione::Interrotta, QStringLiteral("   11 Contatta l' autore del software_\r File: ")},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.come);
        InserimentoDiProva t;
        for (const QString& n : {QStringLiteral("2HB_HB9AAA.edi"), QStringLiteral("2HB_HB9CCC.edi")}) {
            t.daFixture(n);
            ASSERT_EQ(t.leggiEInserisci(n).fine, FineInserimento::Inserito);
        }
        const QString trofeo = t.ctx.prg.percorsi.cartella_trofeo;
        const QString file = unisci(trofeo, c.file);
        if (c.cartella) {
            QStringList righe;
            ASSERT_EQ(leggiRighe(file, righe), 0);
            ASSERT_EQ(cancellaFile(file), 0);
            ASSERT_TRUE(QDir().mkdir(file));
        } else {
            ASSERT_EQ(impostaSolaLettura(file, true), 0);
        }
        const QMap<QString, QByteArray> prima = t.istantanea();
        QStringList classifica;
        ASSERT_EQ(leggiRighe(fileClassificaMensile(trofeo, "2HB", t.ctx.prg.mese.mese_contest), classifica), 0);
        DatiCancellazione d;
        d.riga = classifica.filter(QStringLiteral("HB9AAA")).first() + QStringLiteral(" (1");
        d.nome_classifica_vista = QStringLiteral("2HB Classifica Mensile 144 ottobre 2024");
        d.cartella_programma = t.ctx.prg.percorsi.cartella_programma;
        d.cartella_trofeo = trofeo;
        d.mese_contest = t.ctx.prg.mese.mese_contest;
        t.ui.clear();
        EXPECT_EQ(eliminaLog(d, t.ui), c.esito);
        ASSERT_FALSE(t.ui.shown().empty());
        const QString messaggio = t.ui.shown().back().text;
        EXPECT_TRUE(messaggio.contains(c.parteDelMessaggio + risolvi(file))) << messaggio.toStdString();
        EXPECT_EQ(t.istantanea(), prima);
        EXPECT_FALSE(esisteFile(t.inbox(QStringLiteral("2HB_HB9AAA.edi"))));
        if (!c.cartella) impostaSolaLettura(file, false);
    }
}

TEST(CancellazioneLog, CategoriaSconosciutaNonTocca)
{
    InserimentoDiProva t;
    DatiCancellazione d;
    d.riga = QStringLiteral("HB9AAA       JN47AA");
    d.nome_classifica_vista = QStringLiteral("5HB Classifica Mensile 23H e UP ottobre 2024");
    d.cartella_programma = t.ctx.prg.percorsi.cartella_programma;
    d.cartella_trofeo = t.ctx.prg.percorsi.cartella_trofeo;
    d.mese_contest = t.ctx.prg.mese.mese_contest;
    EXPECT_EQ(eliminaLog(d, t.ui), EsitoCancellazione::Rifiutata);
    EXPECT_EQ(t.ui.shown().back().text, QStringLiteral(" la classifica non esiste oppure è corrotta"));
    EXPECT_EQ(callNelNomeLog(QStringLiteral("HB9AAA/P")), QStringLiteral("HB9AAA"));
    EXPECT_EQ(callNelNomeLog(QStringLiteral("F/HB9AAA")), QStringLiteral("F"));
}

// A station whose QSO sum holds one line of the old layout, not its first, cannot be deleted
// from the ranking-only view: every file of the category stays as it was.
TEST(CancellazioneLog, RigaDelVecchioFormatoNonLaPrima)
{
    InserimentoDiProva t;
    for (const QString& n : {QStringLiteral("2HB_HB9AAA.edi"), QStringLiteral("2HB_HB9CCC.edi")}) {
        t.daFixture(n);
        ASSERT_EQ(t.leggiEInserisci(n).fine, FineInserimento::Inserito);
    }
    const QString somma = fileSommaQso(t.ctx.prg.percorsi.cartella_trofeo, QStringLiteral("2HB"));
    QStringList righe;
    ASSERT_EQ(leggiRighe(somma, righe), 0);
    QList<qsizetype> diAaa;
    for (qsizetype i = 0; i < righe.size(); ++i)
        if (righe[i].endsWith(QStringLiteral("HB9AAA      "))) diAaa << i;
    ASSERT_GE(diAaa.size(), 2);
    // The category field, 21 characters before the end, as the old layout wrote it.
    QString& seconda = righe[diAaa[1]];
    seconda.replace(seconda.size() - 21, 3, QStringLiteral("2;H"));
    ASSERT_EQ(scriviRighe(somma, righe), 0);
    const QMap<QString, QByteArray> prima = t.istantanea();

    QMainWindow principale;
    MenuFlusso menu(principale.menuBar());
    t.ctx.menu = &menu;
    t.ctx.principale = &principale;
    {
        FinestraVerifica w(t.ctx);
        w.Option[3]->click();
        w.Solo_Classifica->click();
        w.Cancella_log->trigger();
        ASSERT_GE(w.visualizza_classifica->count(), 3);
        const int riga = w.visualizza_classifica->item(1)->text().startsWith(QStringLiteral("HB9AAA")) ? 1 : 2;
        ASSERT_TRUE(w.visualizza_classifica->item(riga)->text().startsWith(QStringLiteral("HB9AAA")));
        t.ui.clear();
        for (int i = 0; i < 3; ++i) t.ui.queue(QStringLiteral("yes"));
        w.show();
        QListWidget* l = w.visualizza_classifica;
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(riga)).center());
        ASSERT_FALSE(t.ui.shown().empty());
        EXPECT_EQ(t.ui.shown().back().text, QStringLiteral("La cancellazione del log è negata perchè questi file sono "
                                                           "incompatibili con questa versione"));
        EXPECT_EQ(t.ctx.prg.verifica.log_cancellato, 0);
    }
    t.ctx.menu = nullptr;
    t.ctx.principale = nullptr;
    EXPECT_EQ(t.istantanea(), prima);
    EXPECT_FALSE(esisteFile(t.inbox(QStringLiteral("2HB_HB9AAA.edi"))));
}

// A deletion from the ranking-only view, left by its "&Esci": the check list and its count are
// emptied and the ranking is asked for again, so that no list that still holds the deleted
// station can be saved over the ranking.
TEST(CancellazioneLog, UscitaDopoUnaCancellazione)
{
    InserimentoDiProva t;
    for (const QString& n : {QStringLiteral("2HB_HB9AAA.edi"), QStringLiteral("2HB_HB9CCC.edi")}) {
        t.daFixture(n);
        ASSERT_EQ(t.leggiEInserisci(n).fine, FineInserimento::Inserito);
    }
    QMainWindow principale;
    MenuFlusso menu(principale.menuBar());
    t.ctx.menu = &menu;
    t.ctx.principale = &principale;
    {
        FinestraVerifica w(t.ctx);
        w.Option[3]->click();
        ASSERT_EQ(w.n_cla->text(), QStringLiteral("2"));
        w.Solo_Classifica->click();
        w.Cancella_log->trigger();
        for (int i = 0; i < 3; ++i) t.ui.queue(QStringLiteral("yes"));
        w.visualizza_classifica_Click(1);
        ASSERT_EQ(t.ctx.prg.verifica.log_cancellato, 1);
        EXPECT_EQ(w.visualizza_classifica->count(), 2);

        t.ui.clear();
        w.uscita2->trigger();
        EXPECT_EQ(t.ui.texts(),
                  QStringList{QStringLiteral(" è necessario rileggere la classifica aggiornata dopo una cancellazione")});
        EXPECT_TRUE(w.vociClassifica().isEmpty());
        EXPECT_TRUE(w.n_cla->text().isEmpty());
        EXPECT_FALSE(w.Frame1->isHidden());
        EXPECT_EQ(t.ctx.prg.verifica.log_cancellato, 0);
        EXPECT_EQ(t.ctx.prg.verifica.cancellazione_richiesta, 0);
    }
    t.ctx.menu = nullptr;
    t.ctx.principale = nullptr;
}

}  // namespace
}  // namespace velk
