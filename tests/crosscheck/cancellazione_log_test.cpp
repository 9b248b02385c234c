// The deletion of a station's log from the month: its lines leave every file of the
// category, the others stay in place, its log goes back to the inbox and can be inserted
// again.

#include <gtest/gtest.h>

#include "contest/lista_errori.h"
#include "contest/nomi_file.h"
#include "crosscheck/cancellazione_log.h"
#include "lettura_di_prova.h"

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

}  // namespace
}  // namespace velk
