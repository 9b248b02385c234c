// The NOT-in-log review in the cross-check window: the search that lists the station's
// QSOs missing from its partners' logs, the two verdicts on each finding, and the view of
// the station's log beside the search in the partner's.

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "banda_di_prova.h"
#include "contest/lista_errori.h"
#include "crosscheck/finestra_verifica.h"
#include "crosscheck/finestra_verifica_aiuti.h"
#include "crosscheck/ricerca_qso.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "programma/costruzione.h"

namespace velk {
namespace {

// HB9ABC (2HB, JN47MM), the station the tests check, worked in this order:
//   HB9PAA  logged nobody at JN47MM                              NOT in log
//   HB9PBB  logged HB9ABC, with another locator                  nothing
//   HB9PCC  logged HB9ABD at JN47MM                              its miscopy, one position
//   HB9PDD  logged HB9BAC at JN47MM                              its miscopy, the same letters
//   HB9PEE  logged HB9XYZ, then HB9AB at JN47MM                  its miscopy, the second line
//   HB9PFF  logged HB9ABD at JN47MN                              NOT in log
//   HB9PGG  logged HX9AYC at JN47MM                              NOT in log
//   HB9PHH  logged nobody at JN47MM                              NOT in log
//   DL9ZZZ  a 2EC log without the QSO: the other category        nothing
// on the 144 MHz band of the other cross-check tests.
struct Banco : test::BandaDiProva {
    Banco()
    {
        inserisci("HB9ABC", "2HB", "JN47MM",
                  {{"HB9PAA", "JN37AA"}, {"HB9PBB", "JN37BB"}, {"HB9PCC", "JN37CC"}, {"HB9PDD", "JN37DD"},
                   {"HB9PEE", "JN37EE"}, {"HB9PFF", "JN37FF"}, {"HB9PGG", "JN37GG"}, {"HB9PHH", "JN37HH"},
                   {"DL9ZZZ", "JO32AA"}});
        inserisci("HB9PAA", "2HB", "JN37AA", {{"HB9PBB", "JN37BB"}});
        inserisci("HB9PBB", "2HB", "JN37BB", {{"HB9ABC", "JN47MN"}});
        inserisci("HB9PCC", "2HB", "JN37CC", {{"HB9ABD", "JN47MM"}});
        inserisci("HB9PDD", "2HB", "JN37DD", {{"HB9BAC", "JN47MM"}});
        inserisci("HB9PEE", "2HB", "JN37EE", {{"HB9XYZ", "JN47MM"}, {"HB9AB", "JN47MM"}});
        inserisci("HB9PFF", "2HB", "JN37FF", {{"HB9ABD", "JN47MN"}});
        inserisci("HB9PGG", "2HB", "JN37GG", {{"HX9AYC", "JN47MM"}});
        inserisci("HB9PHH", "2HB", "JN37HH", {{"HB9PAA", "JN37AA"}});
        inserisci("DL9ZZZ", "2EC", "JO32AA", {{"HB9PAA", "JN37AA"}});
        controlla_partecipanti(ctx.prg);
        ctx.prg.opzioni.not_in_log_attivo = 1;
        ui.clear();
    }

    // The window on the 2HB ranking, HB9ABC under check: its doubts decided, the unique
    // calls left out, the NOT-in-log search run as the end of the unique calls runs it.
    void controlla()
    {
        w = std::make_unique<FinestraVerifica>(ctx);
        w->Option[3]->click();
        ASSERT_EQ(w->vociClassifica()[kStazione].left(6), QStringLiteral("HB9ABC"));
        ctx.prg.verifica.attesa_calcolo = 1;
        w->selezionaStazione(kStazione);
        ui.clear();
        intestazione = lista();
        w->Lista_simili->clear();
        ctx.prg.verifica.errori_da_confermare = 0;
        ASSERT_EQ(w->not_Click(), 0);
        ctx.prg.verifica.errori_da_confermare += w->Lista_simili->count();
    }
    QStringList lista() const
    {
        QStringList r;
        leggiRighe(listaErrori(QStringLiteral("HB9ABC")), r);
        return r;
    }
    // HB9ABC's line rebuilt with a check's results.
    QString ricostruita(const char* errori, const char* tolti, const char* finale, const char* percentuale) const
    {
        const QString voce = w->vociClassifica()[kStazione];
        return voce.left(91) + QLatin1String(errori) + QLatin1String(tolti) + QLatin1String(finale) +
               QLatin1String(percentuale) + voce.mid(122);
    }

    static constexpr int kStazione = 7;
    std::unique_ptr<FinestraVerifica> w;
    QStringList intestazione;
};

const QString kNonRisulta = QStringLiteral(
    "non risulta il qso con HB9ABC.   Confronta con l' orario.   Potrebbe aver sbagliato piu di due lettere del call.");

// The finding lines as the checker sees them.
const QStringList kSimili = {
    "HB9PAA      150   NOT in log",
    "HB9PCC      150   NO errore di questo log.",
    "HB9PDD      150   NO errore di questo log.",
    "HB9PEE      150   NO errore di questo log.",
    "HB9PFF      150   NOT in log",
    "HB9PGG      150   NOT in log",
    "HB9PHH      150   NOT in log",
};
const QStringList kSpiegazioni = {
    "Nel log di HB9PAA  " + kNonRisulta,
    "HB9PCC    Ha scritto  HB9ABD  al posto di  HB9ABC   L' errore è di HB9PCC",
    "HB9PDD    ha scritto  HB9BAC  al posto di  HB9ABC   L' errore è di HB9PDD",
    "HB9PEE    Ha scritto  HB9AB  al posto di  HB9ABC   L' errore è di HB9PEE",
    "Nel log di HB9PFF  " + kNonRisulta,
    "Nel log di HB9PGG  " + kNonRisulta,
    "Nel log di HB9PHH  " + kNonRisulta,
};

// The error line of a confirmed finding, column by column.
QString rigaNotInLog(const char* numero, const char* call)
{
    return QLatin1String(numero) + QString(QLatin1String(call)).leftJustified(12) +
           QStringLiteral("       NOT in LOG") + QString(26, QLatin1Char(' ')) + QStringLiteral("     -") +
           QStringLiteral("150 ");
}

TEST(NotInLog, LaRicercaElencaIQsoMancantiEGliErroriDegliAltri)
{
    Banco b;
    b.ctx.prg.opzioni.not_in_log_attivo = 0;
    b.controlla();
    FinestraVerifica& w = *b.w;
    // Option 2 off: nothing is searched, the unique-call check is over all the same.
    EXPECT_EQ(w.Lista_simili->count(), 0);
    EXPECT_FALSE(w.unici->isEnabled());
    EXPECT_TRUE(w.Frame_unici->isHidden());

    b.ctx.prg.opzioni.not_in_log_attivo = 1;
    ASSERT_EQ(w.not_Click(), 0);
    b.ctx.prg.verifica.errori_da_confermare += w.Lista_simili->count();
    EXPECT_EQ(righeDi(w.Lista_simili), kSimili);
    EXPECT_EQ(righeDi(w.lista_notlog), kSpiegazioni);
    EXPECT_TRUE(b.ui.shown().empty());
    // The first finding on display, the verdict it calls for in red.
    EXPECT_EQ(w.Lista_simili->currentRow(), 0);
    EXPECT_EQ(w.lista_notlog->currentRow(), 0);
    EXPECT_EQ(sfondo(w.NO_in_log), colori::kRossoChiaro);
    EXPECT_EQ(sfondo(w.no_errore), colori::kDiSistema);
    for (QWidget* c : std::initializer_list<QWidget*>{w.NO_in_log, w.no_errore, w.vedi_log2, w.lista_notlog,
                                                      w.Label_info_not, w.Frame_unici})
        EXPECT_FALSE(c->isHidden()) << c->objectName().toStdString();
    for (QWidget* c : std::initializer_list<QWidget*>{w.Call_unici, w.lista_call_unici, w.Label_simili,
                                                      w.error_call_unici, w.marca_unico, w.log_callda_cercare})
        EXPECT_TRUE(c->isHidden()) << c->objectName().toStdString();
    EXPECT_EQ(w.Label22->text(), QStringLiteral(" NOT in LOG"));
    EXPECT_FALSE(w.unici->isEnabled());
    // The search leaves the count to its caller, which then shows it.
    EXPECT_EQ(w.num_unici->text(), QStringLiteral("0"));

    // A click on a finding of the partner's miscopy: the other verdict in green, the
    // explanation on the same row.
    w.Lista_simili->setCurrentRow(2);
    emit w.Lista_simili->itemClicked(w.Lista_simili->item(2));
    EXPECT_EQ(sfondo(w.no_errore), colori::kVerdeChiaro);
    EXPECT_EQ(sfondo(w.NO_in_log), colori::kDiSistema);
    EXPECT_EQ(w.lista_notlog->currentRow(), 2);

    // Opz5: the partners' miscopies are kept off the list.
    w.Lista_simili->clear();
    b.ctx.prg.opzioni.opz5_nascondi_errori_altrui = 1;
    ASSERT_EQ(w.not_Click(), 0);
    EXPECT_EQ(righeDi(w.Lista_simili), (QStringList{kSimili[0], kSimili[4], kSimili[5], kSimili[6]}));
    EXPECT_EQ(righeDi(w.lista_notlog),
              (QStringList{kSpiegazioni[0], kSpiegazioni[4], kSpiegazioni[5], kSpiegazioni[6]}));
}

// The findings and their explanations show whole, in a window that stays within a screen of
// 1536 x 864.
TEST(NotInLog, LeSpiegazioniSiVedonoIntereNelloSchermo)
{
    Banco b;
    b.controlla();
    FinestraVerifica& w = *b.w;
    w.show();
    // The lists take the width of their entries when the program next waits.
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    EXPECT_LE(w.width(), 1536);
    EXPECT_LE(w.height(), 864);
    for (QListWidget* l : {w.Lista_simili, w.lista_notlog}) {
        ASSERT_GT(l->count(), 0);
        for (int i = 0; i < l->count(); ++i)
            EXPECT_LE(l->sizeHintForIndex(l->model()->index(i, 0)).width(), l->viewport()->width())
                << l->objectName().toStdString() << ' ' << l->item(i)->text().toStdString();
    }
}

TEST(NotInLog, IVerdettiCambianoListaErroriERiga)
{
    Banco b;
    b.controlla();
    FinestraVerifica& w = *b.w;
    const QString iniziale = w.evidenzia->text();
    int& daConfermare = b.ctx.prg.verifica.errori_da_confermare;
    ASSERT_EQ(daConfermare, 7);

    // NOT in log on the first finding: one line, one error, 150 points off.
    w.NO_in_log->click();
    EXPECT_EQ(b.lista(), b.intestazione + QStringList{rigaNotInLog("  1    ", "HB9PAA")});
    const QString dopoUno = b.ricostruita(" 1   ", " 150    ", " 2057     ", "11.1%  H");
    EXPECT_EQ(w.evidenzia->text(), dopoUno);
    EXPECT_EQ(w.QRB_ufficiale_finale->text(), QStringLiteral("2057"));
    EXPECT_EQ(daConfermare, 6);
    EXPECT_EQ(righeDi(w.Lista_simili), kSimili.mid(1));
    EXPECT_EQ(righeDi(w.lista_notlog), kSpiegazioni.mid(1));
    // The next finding, a miscopy, on display with its verdict in green.
    EXPECT_EQ(w.Lista_simili->currentRow(), 0);
    EXPECT_EQ(sfondo(w.no_errore), colori::kVerdeChiaro);
    EXPECT_EQ(sfondo(w.NO_in_log), colori::kDiSistema);
    EXPECT_FALSE(w.aggiorna_punt_class->isHidden());
    EXPECT_EQ(w.num_unici->text(), QStringLiteral("6"));
    EXPECT_EQ(w.indice_loc->text(), QStringLiteral("1"));

    // NO error: the finding goes, nothing is written, the score stays.
    w.no_errore->click();
    EXPECT_EQ(b.lista(), b.intestazione + QStringList{rigaNotInLog("  1    ", "HB9PAA")});
    EXPECT_EQ(w.evidenzia->text(), dopoUno);
    EXPECT_EQ(daConfermare, 5);
    EXPECT_EQ(righeDi(w.Lista_simili), kSimili.mid(2));
    EXPECT_EQ(righeDi(w.lista_notlog), kSpiegazioni.mid(2));

    // NOT in log without a finding selected: nothing happens to the list.
    w.Lista_simili->setCurrentRow(-1);
    w.NO_in_log->click();
    EXPECT_EQ(b.lista().size(), b.intestazione.size() + 1);
    EXPECT_EQ(daConfermare, 5);

    // A partner already on the error list is not penalised again: the finding stays.
    const QString dellaMano =
        rigaErroreLocatore(2, QStringLiteral("HB9PFF"), QStringLiteral("6"), QStringLiteral("JN37FF"),
                           QStringLiteral("JN37FG"), QStringLiteral("150 "));
    ASSERT_EQ(aggiungiRighe(b.listaErrori(QStringLiteral("HB9ABC")), {dellaMano}), 0);
    w.selezionaSimile(0);
    w.no_errore->click();
    w.no_errore->click();
    ASSERT_EQ(righeDi(w.Lista_simili), kSimili.mid(4));
    b.ui.clear();
    w.NO_in_log->click();
    ASSERT_EQ(b.ui.shown().size(), 1u);
    EXPECT_TRUE(b.ui.shown()[0].text.startsWith(QStringLiteral(" Il call HB9PFF       è già presente")));
    EXPECT_EQ(righeDi(w.Lista_simili), kSimili.mid(4));
    EXPECT_EQ(righeDi(w.lista_notlog), kSpiegazioni.mid(4));
    EXPECT_EQ(daConfermare, 3);
    w.no_errore->click();

    // The last two confirmed: nothing is left, the report check starts.
    w.NO_in_log->click();
    EXPECT_FALSE(w.Frame_unici->isHidden());
    w.NO_in_log->click();
    EXPECT_EQ(daConfermare, 0);
    EXPECT_EQ(w.Lista_simili->count(), 0);
    EXPECT_EQ(w.lista_notlog->count(), 0);
    const QStringList righe = {rigaNotInLog("  1    ", "HB9PAA"), dellaMano, rigaNotInLog("  2    ", "HB9PGG"),
                               rigaNotInLog("  3    ", "HB9PHH")};
    EXPECT_EQ(b.lista(), b.intestazione + righe);
    EXPECT_EQ(w.evidenzia->text(), b.ricostruita(" 3   ", " 450    ", " 1757     ", "33.3%  H"));
    EXPECT_TRUE(w.Frame_unici->isHidden());
    EXPECT_TRUE(w.Frame_Controllo_locatori->isHidden());
    EXPECT_FALSE(w.Frame_Classifica_gene_banda->isHidden());
    EXPECT_EQ(w.messaggio->text(), QStringLiteral(" Non si trasmettono i progressivi nello VELK. Procedura saltata"));
    EXPECT_NE(w.evidenzia->text(), iniziale);
}

TEST(NotInLog, IlLogDellaStazioneAccantoAQuelloDelCorrispondente)
{
    Banco b;
    b.controlla();
    FinestraVerifica& w = *b.w;

    // No finding selected.
    w.Lista_simili->setCurrentRow(-1);
    w.vedi_log2->click();
    ASSERT_EQ(b.ui.shown().size(), 1u);
    EXPECT_EQ(b.ui.shown()[0].text, QStringLiteral(" Seleziona un qso "));
    EXPECT_EQ(b.ui.shown()[0].title, QStringLiteral("Visualizza LOG"));
    EXPECT_EQ(w.List_log_call_esame->count(), 0);

    // HB9PCC logged HB9ABD: the station's QSO with it selected, the partner's record graded
    // one error, the verdict the view suggests.
    b.ui.clear();
    w.selezionaSimile(1);
    w.vedi_log2->click();
    EXPECT_TRUE(b.ui.shown().empty());
    ASSERT_EQ(w.List_log_call_esame->count(), 9);
    EXPECT_EQ(w.List_log_call_esame->currentRow(), 2);
    EXPECT_TRUE(w.List_log_call_esame->currentItem()->text().startsWith(QStringLiteral("HB9ABC 241001;1902;HB9PCC;")));
    EXPECT_FALSE(w.Frame_Log_errori_tempo->isHidden());
    EXPECT_TRUE(w.Frame_Classifica_gene_banda->isHidden());
    EXPECT_TRUE(w.vis_err2->isHidden());
    EXPECT_EQ(w.Label16->text(), QStringLiteral(" Log del call in esame : HB9ABC"));
    EXPECT_EQ(w.cerca_qso2->text(), QStringLiteral("Cerca il qso di HB9ABC nel log di HB9PCC"));
    const QStringList corrispondente = righeDi(w.List_log_corrispondente);
    ASSERT_EQ(corrispondente.size(), 3);
    EXPECT_TRUE(corrispondente[0].startsWith(QStringLiteral("HB9PCC 1900;HB9ABD;")));
    EXPECT_TRUE(corrispondente[0].contains(QStringLiteral(" (1 err.) ")));
    EXPECT_EQ(corrispondente.mid(1), (QStringList{" ", "Probabile errore di  HB9PCC  premi  NO ERROR DI HB9ABC"}));
    EXPECT_EQ(w.no_errore->text(), QStringLiteral("NO ERROR di HB9ABC"));
    EXPECT_EQ(sfondo(w.no_errore), colori::kVerdeChiaro);
    EXPECT_EQ(w.controllo.simile_un_errore, 0);
    EXPECT_FALSE(w.Timer1->isActive());

    // HB9PGG logged HX9AYC: two characters of the call missing, a call that may be valid;
    // the markers blink until a verdict.
    w.selezionaSimile(5);
    w.vedi_log2->click();
    EXPECT_EQ(w.List_log_call_esame->currentRow(), 6);
    EXPECT_EQ(righeDi(w.List_log_corrispondente).mid(1),
              (QStringList{" ", "Attenzione, il call qui elencato questo potrebbe essere un call valido.", " ",
                           "Il call HB9PGG sopra evidenziato è un probabile NOT IN LOG."}));
    EXPECT_EQ(w.controllo.modo_lampeggio, 1);
    EXPECT_TRUE(w.Timer1->isActive());
    for (int i = 8; i <= 10; ++i) EXPECT_FALSE(w.Line[i]->isHidden());
    w.NO_in_log->click();
    EXPECT_EQ(w.controllo.modo_lampeggio, 0);
    EXPECT_FALSE(w.Timer1->isActive());
    EXPECT_EQ(w.no_errore->text(), QStringLiteral("NO error"));
    EXPECT_TRUE(w.Frame_Log_errori_tempo->isHidden());
    EXPECT_EQ(w.cerca_qso2->text(), QStringLiteral("Clicca per vedere eventuale errore nel call"));

    // A finding whose QSO is not among the station's records: the search only says so.
    w.Lista_simili->addItem(QStringLiteral("HB9QQQ      150   NOT in log"));
    w.selezionaSimile(w.Lista_simili->count() - 1);
    w.vedi_log2->click();
    EXPECT_EQ(w.List_log_call_esame->currentRow(), -1);
    EXPECT_EQ(righeDi(w.List_log_corrispondente), qsoNonNelLog(QStringLiteral("HB9ABC")));

    // Nothing left to review: the ranking update is offered.
    w.Lista_simili->clear();
    w.vedi_log2->click();
    EXPECT_FALSE(w.check_N_ric->isHidden());
    EXPECT_TRUE(w.Frame_unici->isHidden());
    EXPECT_TRUE(w.cek_rst->isEnabled());
}

TEST(NotInLog, LibreriaTotaleIlleggibile)
{
    Banco b;
    b.controlla();
    FinestraVerifica& w = *b.w;
    const QString libreria = b.trofeo(QStringLiteral("2HB/2HBlibreria_totale.tot"));
    ASSERT_EQ(cancellaFile(libreria), 0);
    w.Lista_simili->clear();
    b.ui.clear();
    // Run from its own button, the search says what it could not read, and lists nothing.
    w.not_->click();
    ASSERT_EQ(b.ui.shown().size(), 1u);
    EXPECT_EQ(b.ui.shown()[0].text,
              messaggioOperazioneFile(QStringLiteral("leggere la libreria totale"), libreria, err::file_non_trovato));
    EXPECT_EQ(w.Lista_simili->count(), 0);
    EXPECT_EQ(w.not_Click(), err::file_non_trovato);
}

}  // namespace
}  // namespace velk
