// The time check in the cross-check window: the candidates listed, reviewed, confirmed or
// validated, the activity time written, the report check closing the station.

#include <QAction>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "cartella_programma.h"
#include "contest/lista_errori.h"
#include "contest/nomi_file.h"
#include "contest/riga_classifica.h"
#include "contest/righe_librerie.h"
#include "contest/vb.h"
#include "crosscheck/finestra_verifica.h"
#include "platform/files.h"
#include "programma/costruzione.h"

namespace velk {
namespace {

using test::ProgrammaConMenu;

QString somma(const QString& titolare, const QString& ora, const QString& lavorato, const QString& ricevuto,
              const QString& punti = "100", const QString& categoria = "2HB")
{
    return rigaSommaQso(QStringLiteral("241001;") + ora + QLatin1Char(';') + lavorato + QStringLiteral(";1;59;001;59;") +
                            ricevuto + QStringLiteral(";;JN47AA;") + punti + QStringLiteral(";;;;"),
                        categoria, QStringLiteral("JN47DM"), titolare);
}

QStringList righe(const QListWidget* l)
{
    QStringList r;
    for (int i = 0; i < l->count(); ++i) r << l->item(i)->text();
    return r;
}

const QString kClassifica = QStringLiteral("Trofeo_VELK/2HB/2HB Classifica Mensile 144 ottobre 2024.cla");
const QString kErrori = QStringLiteral("Trofeo_VELK/2HB/2HB-HB9A Lista errori OTTOBRE 2024.err");
const QString kTempi = QStringLiteral("Trofeo_VELK/2HB/2HBtempi.txt");

// A 2HB ranking of HB9A (10 QSOs, 500 points) whose check has started, with the band's QSO
// sums: HB9B logged HB9A 15 minutes off, DL1A (2EC) 20 minutes off, HB9C at the same time.
struct Banco : ProgrammaConMenu {
    Banco()
    {
        meseAssegnato();
        ctx.prg.mese.titolo_contest = QStringLiteral("VeLK");
        const RigaClassifica r = rigaInserimento("HB9A", "JN47DM", "ZH", "Yagi", " 100", "10", "1000", "DL1A", "300",
                                                 " 500", "H");
        dir.scrivi(kClassifica, {intestazioneCla(), scriviRigaClassifica(r)});
        intestazione = intestazioneErrori({"VeLK", "OTTOBRE 2024", "HB9A", "JN47DM", " 1000  ", " 144 Mhz", "2HB", {}});
        dir.scrivi(kErrori, intestazione);
        dir.scrivi(kTempi, {});
        dir.scrivi("Trofeo_VELK/2HB/2HBsomma_qso.qso",
                   {somma("HB9A", "1900", "HB9B", "005", "120"), somma("HB9A", "1920", "DL1A", "006", "230"),
                    somma("HB9A", "1950", "HB9C", "007", "340"), somma("HB9B", "1915", "HB9A", "001"),
                    somma("HB9C", "1950", "HB9A", "003")});
        dir.scrivi("Trofeo_VELK/2EC/2ECsomma_qso.qso", {somma("DL1A", "1940", "HB9A", "002", "100", "2EC")});
    }
    // The ranking loaded and the check of HB9A prepared as the check run leaves it.
    void controllo(FinestraVerifica& w)
    {
        w.Option[3]->click();
        w.selezionaStazione(1);
        StatoControllo& c = w.controllo;
        c.riga_selezionata = w.vociClassifica()[1];
        c.locatore_call_esaminato = "JN47DM";
        c.qso_stazione = 10;
        c.marca_potenza = "H";
        c.colonna_controllo = Mid(c.riga_selezionata, 123, 10);
        w.Lista_err_orario->show();
        w.Frame_Controllo_locatori->show();
    }
    QStringList intestazione;
};

TEST(FinestraVerificaTempo, RevisioneDallaListaAllAggiornamento)
{
    Banco b;
    // A call nobody else worked keeps the unique calls open until the report check.
    b.dir.scrivi("Trofeo_VELK/2HB/2HBlibreria.qso", {"HB9A        DL9XYZ      JO31AA 100"});
    FinestraVerifica w(b.ctx);
    b.controllo(w);

    w.control_time_Click();
    EXPECT_EQ(righe(w.Lista_err_orario), (QStringList{"001 HB9A 1900 1915 HB9B        *15   120",
                                                      "002 HB9A 1920 1940 DL1A        *20   230"}));
    EXPECT_EQ(w.Label11->text(),
              QStringLiteral("QSO      Log di      TIME     orario nel log di:                  Time error     qrb"));
    EXPECT_EQ(w.n_errori_time->text(), QStringLiteral("2"));
    EXPECT_EQ(w.controllo.indice_rst_conferma, 2);
    EXPECT_EQ(sfondo(w.kmerr), colori::kRosso);
    EXPECT_TRUE(w.messaggio->text().isEmpty());
    for (QWidget* c : std::initializer_list<QWidget*>{w.vis_log, w.conf_err_time, w.convalida_qso_time})
        EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
    // Candidates are open: no activity time yet, and the button says so.
    EXPECT_TRUE(b.dir.leggi(kTempi).isEmpty());
    w.check_6_ore->click();
    EXPECT_EQ(b.ui.shown().back().text, QStringLiteral(" Esegui il controllo del qso in finestra prima del check"));

    // A candidate chosen: both logs, each at the QSO.
    w.Lista_err_orario->setCurrentRow(0);
    EXPECT_EQ(w.kmerr->text(), QStringLiteral("120"));
    EXPECT_TRUE(w.conf_err_time->isEnabled());
    EXPECT_EQ(righe(w.List_log_call_esame).size(), 3);
    EXPECT_EQ(w.List_log_call_esame->currentRow(), 0);
    EXPECT_EQ(w.List_log_corrispondente->currentItem()->text(),
              QStringLiteral("HB9B 241001;1915;HB9A;1;59;001;59;001;;JN47AA;100;;;;2HB"));
    EXPECT_EQ(w.Label17->text(), QStringLiteral(" log del corrispondente :HB9B"));
    EXPECT_EQ(w.controllo.testo_ricerca_qso, QStringLiteral("1900"));
    EXPECT_EQ(w.controllo.valore_ricerca_qso, QStringLiteral("HB9B"));

    // Confirmed: its line on the list, the points off, the next candidate on display.
    w.conf_err_time->click();
    EXPECT_EQ(b.dir.leggi(kErrori),
              b.intestazione + QStringList{" 1     HB9B        001    errore time       1900        1915  *15  -120"});
    EXPECT_EQ(w.QRB_ufficiale_finale->text(), QStringLiteral("380"));
    EXPECT_EQ(w.qrb_error->text(), QStringLiteral("120"));
    EXPECT_EQ(Mid(w.evidenzia->text(), 92, 31), QStringLiteral(" 1    120     380      10.0%  H"));
    EXPECT_EQ(w.n_errori_time->text(), QStringLiteral("1"));
    EXPECT_EQ(w.indice_loc->text(), QStringLiteral("1"));
    EXPECT_EQ(w.Lista_err_orario->currentRow(), 0);
    EXPECT_EQ(w.kmerr->text(), QStringLiteral("230"));
    // DL1A is of the other category and the band has no extract: the partner's log cannot show.
    EXPECT_EQ(righe(w.List_log_corrispondente),
              (QStringList{"  LOG non VISUALIZZABILE in questa finestra", "", " il log di DL1A  non è arrivato", ""}));

    // Validated: the last one goes, the activity time is written, the unique calls follow.
    w.convalida_qso_time->click();
    EXPECT_EQ(w.Lista_err_orario->count(), 0);
    EXPECT_EQ(b.dir.leggi(kErrori).size(), 7);
    EXPECT_EQ(b.dir.leggi(kTempi), (QStringList{"2HB  HB9A         3    Qso   0  ore   50 minuti"}));
    EXPECT_EQ(w.controllo.tempi_registrati, 1);
    EXPECT_EQ(b.ctx.prg.mese.unici_eseguito, 1);
    EXPECT_EQ(sfondo(w.unici), colori::kVerde);
    EXPECT_FALSE(w.elenco->isEnabled());
    // Recorded once per check.
    w.check_6_ore->click();
    EXPECT_EQ(b.dir.leggi(kTempi).size(), 1);

    // The report check: nothing is left open, so the station's score goes into the ranking.
    w.check_N_ric->show();
    w.check_N_ric->click();
    EXPECT_TRUE(w.check_N_ric->isHidden());
    EXPECT_EQ(w.Label25->text(), QStringLiteral(" Errori di RAPPORTO"));
    EXPECT_EQ(w.messaggio->text(), QStringLiteral(" Non si trasmettono i progressivi nello VELK. Procedura saltata"));
    EXPECT_EQ(b.ctx.prg.verifica.rst_eseguito, 1);
    const QStringList classifica = b.dir.leggi(kClassifica);
    ASSERT_EQ(classifica.size(), 2);
    EXPECT_EQ(Mid(classifica[1], 92, 31), QStringLiteral(" 1    120     380      10.0%  H"));
    EXPECT_EQ(b.dir.leggi(kErrori).mid(7), riepilogoPunteggio(500, 380));
    EXPECT_EQ(w.Picture_semaf->pixmap().toImage().pixel(50, 10), colori::kVerde.rgb());
}

TEST(FinestraVerificaTempo, OrariNellaRegolaEAttivitaMostrata)
{
    Banco b;
    b.dir.scrivi("Trofeo_VELK/2HB/2HBsomma_qso.qso",
                 {somma("HB9A", "1900", "HB9B", "005"), somma("HB9A", "2130", "HB9C", "006"),
                  somma("HB9B", "1910", "HB9A", "001")});
    // No foreign log this month: the band is the home category alone.
    ASSERT_EQ(cancellaFile(b("Trofeo_VELK/2EC/2ECsomma_qso.qso")), 0);
    b.ctx.prg.opzioni.visualizza_messaggi = 1;
    FinestraVerifica w(b.ctx);
    b.controllo(w);
    b.ui.clear();
    w.control_time_Click();
    EXPECT_EQ(w.Lista_err_orario->count(), 0);
    EXPECT_EQ(sfondo(w.kmerr), colori::kVerde);
    EXPECT_EQ(w.messaggio->text(), QStringLiteral(" gli orari rientrano nella regola 10 m."));
    ASSERT_EQ(b.ui.shown().size(), 1u);
    EXPECT_EQ(b.ui.shown()[0].text,
              QStringLiteral(" il tempo intercorso fra il primo qso e\r l'ultimo qso del contest è stato di: \r \r     "
                             "2 ore  e  30  minuti\r \r      call = HB9A\r      primo  qso ore :19:00\r      ultimo "
                             "qso ore :21:30"));
    EXPECT_EQ(b.dir.leggi(kTempi), (QStringList{"2HB  HB9A         2    Qso   2  ore   30 minuti"}));

    // A station nobody logged: no partner record; a call without records at all says so.
    b.ctx.prg.opzioni.visualizza_messaggi = 0;
    b.ctx.prg.verifica.call_esaminato = "HB9C";
    w.control_time_Click();
    EXPECT_EQ(w.messaggio->text(), QStringLiteral("nessun qso trovato in altri log"));
    EXPECT_EQ(b.ui.shown().back().text,
              QStringLiteral("                    OPSSSS   c'è un problema . \r         NON sono stati trovati i qso del "
                             "call in esame.\r  controlla nel file somma_qso.qso o se il nome del file è: "
                             "categoria-call.EDI e nulla altro"));
    EXPECT_EQ(b.dir.leggi(kTempi).last(), QStringLiteral("2HB  HB9C         0    Qso   0  ore   0  minuti"));
}

TEST(FinestraVerificaTempo, OraErrataFermaIlControlloNonIlProgramma)
{
    Banco b;
    b.dir.scrivi("Trofeo_VELK/2EC/2ECsomma_qso.qso", {somma("DL1A", "19:4", "HB9A", "002", "100", "2EC")});
    FinestraVerifica w(b.ctx);
    b.controllo(w);
    b.ui.clear();
    w.control_time_Click();
    ASSERT_EQ(b.ui.shown().size(), 3u);
    EXPECT_TRUE(b.ui.shown()[0].text.endsWith(QStringLiteral("nel campo dell' ora  '19:4'")));
    EXPECT_EQ(b.ui.shown()[2].text,
              QStringLiteral(" spiacente ma il programma NON può proseguire, il log da correggere è di DL1A        "));
    EXPECT_FALSE(b.ui.ended());
    EXPECT_EQ(w.Lista_err_orario->count(), 0);
    EXPECT_TRUE(b.dir.leggi(kTempi).isEmpty());
}

TEST(FinestraVerificaTempo, LogDelCorrispondenteDallEstrattoDiBanda)
{
    Banco b;
    b.dir.scrivi("Trofeo_VELK/est-144-.qso", {somma("HB9Q", "1700", "HB9A", "009"), somma("DL1A", "1940", "HB9A", "002"),
                                             somma("DL1A", "1945", "HB9Q", "003")});
    FinestraVerifica w(b.ctx);
    b.controllo(w);
    w.control_time_Click();
    w.Lista_err_orario->setCurrentRow(1);
    EXPECT_EQ(righe(w.List_log_corrispondente),
              (QStringList{"DL1A 241001;1940;HB9A;1;59;001;59;002;;JN47AA;100;;;;2HB",
                           "DL1A 241001;1945;HB9Q;1;59;001;59;003;;JN47AA;100;;;;2HB"}));
    EXPECT_EQ(w.List_log_corrispondente->currentRow(), 0);
    // The QSO number 2 is the station's second record.
    EXPECT_EQ(w.List_log_call_esame->currentRow(), 1);

    // Not in the extract either: the partner is of another category.
    b.dir.scrivi("Trofeo_VELK/est-144-.qso", {somma("HB9Q", "1700", "HB9A", "009")});
    w.Lista_err_orario->setCurrentRow(0);
    w.Lista_err_orario->setCurrentRow(1);
    EXPECT_EQ(righe(w.List_log_corrispondente),
              (QStringList{"               LOG non VISUALIZZABILE", "", " il log di DL1A  partecipa in altra categoria",
                           "         ( esegui il controllo manualmente)"}));
}

TEST(FinestraVerificaTempo, InterruttoreDelControlloOrario)
{
    Banco b;
    FinestraVerifica w(b.ctx);
    Opzioni& o = b.ctx.prg.opzioni;
    o.controllo_orario_attivo = 0;
    o.ini_controllo_orario = "NO";
    w.no_control_time->trigger();
    EXPECT_TRUE(w.no_control_time->isChecked());
    EXPECT_EQ(o.controllo_orario_attivo, 1);
    EXPECT_EQ(o.ini_controllo_orario, QStringLiteral("SI"));
    EXPECT_FALSE(w.Label_control_time->isHidden());
    w.no_control_time->trigger();
    EXPECT_FALSE(w.no_control_time->isChecked());
    EXPECT_EQ(o.controllo_orario_attivo, 0);
    EXPECT_EQ(o.ini_controllo_orario, QStringLiteral("NO"));
    EXPECT_TRUE(w.Label_control_time->isHidden());
}

TEST(FinestraVerificaTempo, SenzaClassificaNessunFileToccato)
{
    Banco b;
    FinestraVerifica w(b.ctx);
    w.control_time_Click();
    w.check_6_ore_Click();
    EXPECT_EQ(b.ui.texts(), (QStringList{" è necessario caricare una classifica", " è necessario caricare una classifica"}));
    EXPECT_FALSE(esiste(b("Trofeo_VELK/tempi.txt")));
    EXPECT_TRUE(b.dir.leggi(kTempi).isEmpty());
}

// The report check with doubts or candidates still open leaves the ranking as it is.
TEST(FinestraVerificaTempo, ControlloRapportoConQualcosaDiAperto)
{
    Banco b;
    FinestraVerifica w(b.ctx);
    b.controllo(w);
    w.control_time_Click();
    b.ctx.prg.mese.unici_eseguito = 1;
    w.cek_rst_Click();
    EXPECT_EQ(sfondo(w.kmerr), colori::kRosso);
    EXPECT_FALSE(w.aggiorna_punt_class->isEnabled());
    EXPECT_EQ(b.ctx.prg.verifica.rst_eseguito, 1);
    // Now a candidate is offered for the report twin, not for the time confirmation.
    w.Lista_err_orario->setCurrentRow(1);
    EXPECT_FALSE(w.conf_err_time->isEnabled());

    w.controllo.indice_rst = 1;
    w.controllo.indice_rst_conferma = 0;
    w.Lista_err_orario->clear();
    w.cek_rst_Click();
    EXPECT_FALSE(w.aggiorna_punt_class->isEnabled());
    EXPECT_EQ(b.dir.leggi(kErrori), b.intestazione);
}

// After the report check a candidate is confirmed by the report twin, shown beside the time
// confirmation: the error of the number received goes on the list and off the score.
TEST(FinestraVerificaTempo, ConfermaDiUnErroreDiRapporto)
{
    Banco b;
    FinestraVerifica w(b.ctx);
    b.controllo(w);
    EXPECT_FALSE(w.conf_err_RST->isHidden());
    EXPECT_FALSE(w.conf_err_RST->isEnabled());
    EXPECT_EQ(w.conf_err_RST->text(), QStringLiteral(" Conf. errore RST a : HB9A"));
    w.control_time_Click();
    EXPECT_FALSE(w.conf_err_RST->isEnabled());
    w.cek_rst_Click();
    ASSERT_EQ(b.ctx.prg.verifica.rst_eseguito, 1);

    w.Lista_err_orario->setCurrentRow(0);
    EXPECT_FALSE(w.conf_err_time->isEnabled());
    ASSERT_TRUE(w.conf_err_RST->isEnabled());
    w.conf_err_RST->click();
    EXPECT_EQ(b.dir.leggi(kErrori),
              b.intestazione + QStringList{" 1     HB9B        001    errore num ric.   900         915        -120"});
    EXPECT_EQ(w.QRB_ufficiale_finale->text(), QStringLiteral("380"));
    EXPECT_EQ(Mid(w.evidenzia->text(), 92, 31), QStringLiteral(" 1    120     380      10.0%  H"));
    EXPECT_EQ(w.n_errori_time->text(), QStringLiteral("1"));
    // The next candidate is on display for the same twin.
    EXPECT_EQ(w.Lista_err_orario->currentRow(), 0);
    EXPECT_TRUE(w.conf_err_RST->isEnabled());
    w.conf_err_RST->click();
    EXPECT_EQ(b.dir.leggi(kErrori).size(), b.intestazione.size() + 2);
    EXPECT_EQ(b.dir.leggi(kErrori).last(), QStringLiteral(" 2     DL1A        002    errore num ric.   920         940        -230"));
    EXPECT_EQ(w.Lista_err_orario->count(), 0);
    EXPECT_FALSE(w.conf_err_RST->isEnabled());
}

// The QSO selected in the station's log by the choice of a candidate runs the list's own
// handler, as a click does: nothing of an earlier search stays on the window.
TEST(FinestraVerificaTempo, LaSceltaDelCandidatoSelezionaIlQsoComeUnClic)
{
    Banco b;
    FinestraVerifica w(b.ctx);
    b.controllo(w);
    w.control_time_Click();
    w.Label_simile->setText(QStringLiteral("HB9X  (1)"));
    w.Label_info_errati->show();
    w.controllo.qso_assente_nel_log = 1;
    w.Lista_err_orario->setCurrentRow(0);
    EXPECT_EQ(w.List_log_call_esame->currentRow(), 0);
    EXPECT_TRUE(w.Label_simile->text().isEmpty());
    EXPECT_TRUE(w.Label_info_errati->isHidden());
    EXPECT_EQ(w.controllo.qso_assente_nel_log, 0);
    EXPECT_EQ(w.Label17->text(), QStringLiteral(" log del corrispondente :HB9B"));
}

}  // namespace
}  // namespace velk
