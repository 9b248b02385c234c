// The unique calls of a station in the cross-check window: the check that lists them after
// the doubts, the review of each with its probable correct call, the verdicts and their
// lines in the error list and the ranking line, the end of the unique calls, the forced
// error, the QSOs noted for a check by hand, and the blinking of Timer1.

#include <QAction>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "archivio_di_prova.h"
#include "banda_unici.h"
#include "contest/lista_errori.h"
#include "contest/nomi_file.h"
#include "contest/riga_classifica.h"
#include "contest/vb.h"
#include "crosscheck/finestra_verifica.h"
#include "crosscheck/registro_errori.h"
#include "programma/costruzione.h"

namespace velk {
namespace {

struct Banco : test::BandaUnici {
    Banco()
    {
        // The archive knows DL2ARC and HB9ABC; not DL1UNI.
        EXPECT_EQ(scriviByte(fileArchivioCall(dir.path()),
                             test::archivio({QStringLiteral("DL2ARC      JO31AA"), QStringLiteral("HB9ABC      JN47BB")})),
                  0);
    }
    // The window on the 2HB ranking, HB9XA's check run done and its one doubt accepted:
    // the unique calls are listed and the first is under review.
    FinestraVerifica& apri()
    {
        w = std::make_unique<FinestraVerifica>(ctx);
        QObject::connect(w->not_, &QPushButton::clicked, [this] { ++ricercheNotInLog; });
        w->Option[3]->click();
        w->selezionaStazione(1);
        w->QSO_ok->click();
        return *w;
    }
    QStringList voci(const QListWidget* l) const
    {
        QStringList v;
        for (int i = 0; i < l->count(); ++i) v << l->item(i)->text();
        return v;
    }
    int riga(const char* call) const
    {
        for (int i = 0; i < w->Call_unici->count(); ++i)
            if (Mid(w->Call_unici->item(i)->text(), 13, 12).trimmed() == QLatin1String(call)) return i;
        return -1;
    }
    void rivedi(const char* call)
    {
        ASSERT_GE(riga(call), 0) << call;
        w->selezionaUnico(riga(call));
    }
    QStringList lista() const { return dir.leggi(QStringLiteral("Trofeo_VELK/2HB/2HB-HB9XA Lista errori OTTOBRE 2024.err")); }
    // The lines the check added after the header.
    QStringList errori() const { return lista().mid(kRigheIntestazioneErrori); }

    std::unique_ptr<FinestraVerifica> w;
    int ricercheNotInLog = 0;
};

TEST(FinestraUnici, DopoIDubbiLElencoEIlPrimoInEsame)
{
    Banco b;
    FinestraVerifica& w = b.apri();
    const StatoVerifica& v = b.ctx.prg.verifica;
    EXPECT_EQ(b.voci(w.Call_unici),
              (QStringList{"HB9XA       DL1UNI      JO30AA 150  1", "HB9XA       HB9POR      JN46AA 150  2  / forse portatile ? ",
                           "HB9XA       HB9ENT      JN45AA 150  3", "HB9XA       DL2ARC      JO31AA 150  4",
                           "HB9XA       HB9ABX      JN47BB 150  8", "HB9XA       HB9AB       JN47CC 150  9",
                           "HB9XA       HB9BAE      JN47DD 150  10", "HB9XA       HBXYZ       JN44AA 150  11",
                           "HB9XA       HB9POR      JN46AA 150  2  < 3 questo call ha meno di 3 presenze",
                           "HB9XA       DL3ONE      JO32AA 150  5  < 3 questo call ha meno di 3 presenze"}));
    EXPECT_EQ(v.errori_da_confermare, 10);
    EXPECT_EQ(v.dubbi_da_esaminare, 10);
    EXPECT_EQ(w.num_unici->text(), QStringLiteral("10"));
    EXPECT_EQ(b.ctx.prg.mese.unici_eseguito, 1);
    EXPECT_EQ(w.controllo.unici_pronti, 1);
    EXPECT_FALSE(w.Frame_unici->isHidden());
    EXPECT_TRUE(w.Frame_Controllo_locatori->isHidden());
    EXPECT_FALSE(w.Unici_in_attesa_conf->isHidden());
    EXPECT_FALSE(w.elenco->isEnabled());
    EXPECT_EQ(w.nome_del_log->text(), QStringLiteral("HB9XA"));
    EXPECT_EQ(w.Label_cate->text(), QStringLiteral("2HB"));
    EXPECT_EQ(w.Label_loc->text(), QStringLiteral("JN47AA"));
    EXPECT_EQ(w.Picture_semaf->pixmap().toImage().pixel(50, 10), colori::kVerde.rgb());
    EXPECT_EQ(b.ricercheNotInLog, 0);

    // DL1UNI under review: nobody else worked its locator, and the archive does not know it.
    EXPECT_EQ(w.Call_unici->currentRow(), 0);
    EXPECT_EQ(b.ctx.prg.liste.call_cercato, QStringLiteral("DL1UNI"));
    EXPECT_EQ(w.controllo.call_cercato_copia, QStringLiteral("JO30AA"));
    EXPECT_EQ(w.Indica_unico->text(), QStringLiteral(" DL1UNI      JO30AA"));
    EXPECT_EQ(w.OM_UN_ok->text(), QStringLiteral("150"));
    EXPECT_EQ(w.controllo.punti_qso_estero, 150);
    EXPECT_EQ(w.messaggio_unici->text(), QStringLiteral("Nessun altro ha collegato DL1UNI in questa cat."));
    EXPECT_EQ(sfondo(w.messaggio_unici), colori::kGiallo);
    EXPECT_EQ(sfondo(w.OM_UN_ok), colori::kRosso);
    EXPECT_EQ(w.controllo.call_non_in_archivio, 1);
    EXPECT_EQ(b.voci(w.Lista_simili).mid(0, 2),
              (QStringList{"  nessun risultato nel data base interno", QString(43, QLatin1Char('-'))}));
    EXPECT_EQ(w.internet->text(), QStringLiteral("cerca DL1UNI su QRZ"));
    EXPECT_EQ(w.ric_in_quel_locatore->text(), QStringLiteral("cerca in JO30"));
    EXPECT_EQ(w.stato->text(), QStringLiteral(" -->  READY  <--"));
    EXPECT_EQ(sfondo(w.stato), colori::kVerde);
    EXPECT_EQ(w.pre_senze->text(), QStringLiteral("0"));
    EXPECT_FALSE(w.Avviso->isHidden());
    EXPECT_EQ(sfondo(w.marca_unico), colori::kGiallo);
    EXPECT_TRUE(w.Prob_call_corretto->text().isEmpty());
    EXPECT_TRUE(b.ui.shown().empty());

    // HB9POR: HB9CC worked it there once, HB9BB as HB9POR/P.
    b.rivedi("HB9POR");
    EXPECT_EQ(sfondo(w.casella_rossa), colori::kRosso);
    EXPECT_EQ(w.casella_rossa->text(), QStringLiteral("HB9POR"));
    EXPECT_EQ(b.voci(w.Lista_simili), (QStringList{"HB9BB       HB9POR/P    JN46AA 150  ", "HB9CC       HB9POR      JN46AA 150  ",
                                                   "------------------------------------------>"}));
    EXPECT_EQ(w.pre_senze->text(), QStringLiteral("1"));
    EXPECT_EQ(w.controllo.presenze_call_unico, 1);
    EXPECT_EQ(w.controllo.call_lista_unici_esaminato, QStringLiteral("HB9POR"));
    // Confirmed once by the QSO in its locator: no verdict is pointed at; the one-presence
    // notice shows, and the portable form is the call proposed.
    EXPECT_EQ(sfondo(w.marca_unico), colori::kDiSistema);
    EXPECT_EQ(sfondo(w.cerca_su_tutto), colori::kGiallo);
    EXPECT_EQ(w.messaggio_unici->text(), QStringLiteral("I call con UNA presenza, sono SEMPRE visualizzati"));
    EXPECT_EQ(w.controllo.avviso_una_presenza, 0);
    EXPECT_EQ(w.Prob_call_corretto->text(), QStringLiteral("HB9POR/P"));
    EXPECT_FALSE(w.Line[2]->isHidden());
    EXPECT_TRUE(w.Line[5]->isHidden());

    // HB9ENT sent a log of the category: what it declared.
    b.rivedi("HB9ENT");
    EXPECT_EQ(w.messaggio_locatore->text(), QStringLiteral(" Nel log inviato HB9ENT       ha dichiarato: JN45AA"));
    EXPECT_EQ(w.controllo.locatore_cercato, QStringLiteral("JN45AA"));
}

TEST(FinestraUnici, IlCallProbabileDeiCallErrati)
{
    Banco b;
    FinestraVerifica& w = b.apri();

    // One letter changed: the call two others worked in the locator.
    b.rivedi("HB9ABX");
    EXPECT_EQ(w.Prob_call_corretto->text(), QStringLiteral("HB9ABC"));
    EXPECT_EQ(w.call_scorretto->text(), QStringLiteral("HB9ABX"));
    for (int i = 2; i <= 4; ++i) EXPECT_FALSE(w.Line[i]->isHidden()) << i;
    for (int i = 5; i <= 7; ++i) EXPECT_TRUE(w.Line[i]->isHidden()) << i;
    EXPECT_EQ(sfondo(w.error_call_unici), colori::kRosso);
    EXPECT_EQ(sfondo(w.marca_unico), colori::kDiSistema);
    EXPECT_EQ(b.voci(w.List2_unici), QStringList{"JN47BB    HB9ABC      presenze 2"});
    EXPECT_EQ(w.List2_unici->currentRow(), 0);
    EXPECT_EQ(w.controllo.call_probabile, QStringLiteral("HB9ABC"));
    EXPECT_EQ(w.log_callda_cercare->text(), QStringLiteral("cerca  sul log di HB9ABC"));
    // The locator's list keeps the chosen call (and an empty second line).
    EXPECT_EQ(b.voci(w.lista_call_unici), (QStringList{QString(), "JN47BB    HB9ABC      presenze 2"}));
    EXPECT_EQ(Mid(b.voci(w.Lista_simili).value(0), 13, 12), QStringLiteral("HB9ABC      "));
    EXPECT_EQ(w.casella_rossa->text(), QStringLiteral("B9A"));
    EXPECT_EQ(b.dir.leggi(QStringLiteral("2HBcall_in_stesso_locatore.tmp")).size(), 2);

    // One letter missing.
    b.rivedi("HB9AB");
    EXPECT_EQ(w.Prob_call_corretto->text(), QStringLiteral("HB9ABD"));
    EXPECT_EQ(w.call_scorretto->text(), QStringLiteral("HB9AB"));

    // Two letters swapped: nothing proposed, nothing pointed at but "Call unico".
    b.rivedi("HB9BAE");
    EXPECT_TRUE(w.Prob_call_corretto->text().isEmpty());
    EXPECT_TRUE(w.call_scorretto->text().isEmpty());
    for (int i = 2; i <= 4; ++i) EXPECT_TRUE(w.Line[i]->isHidden()) << i;
    EXPECT_EQ(sfondo(w.marca_unico), colori::kGiallo);
    EXPECT_EQ(b.voci(w.lista_call_unici), QStringList{"JN47DD    HB9ABE      HB9BB      *"});

    // The button runs the search again on the entry chosen.
    w.Call_unici->setCurrentRow(b.riga("HB9ABX"));
    w.cerca_probabile->click();
    EXPECT_EQ(w.Prob_call_corretto->text(), QStringLiteral("HB9ABC"));
    EXPECT_TRUE(b.ui.shown().empty());
}

TEST(FinestraUnici, VerdettiListaErroriERigaDiClassifica)
{
    Banco b;
    FinestraVerifica& w = b.apri();
    const StatoVerifica& v = b.ctx.prg.verifica;
    const QString prima = w.evidenzia->text();
    ASSERT_TRUE(b.errori().isEmpty());

    // "Call unico": a line without penalty; the next entry is reviewed.
    w.marca_unico->click();
    EXPECT_EQ(b.errori(), QStringList{"  1    DL1UNI      001    call   unico      DL1UNI                  0"});
    EXPECT_EQ(w.evidenzia->text(), prima);
    EXPECT_EQ(w.controllo.numero_errori, 0);
    EXPECT_EQ(w.controllo.numero_conferme, 1);
    EXPECT_EQ(v.errori_da_confermare, 9);
    EXPECT_EQ(w.num_unici->text(), QStringLiteral("9"));
    EXPECT_EQ(w.Call_unici->count(), 9);
    EXPECT_EQ(w.Call_unici->currentRow(), 0);
    EXPECT_EQ(b.ctx.prg.liste.call_cercato, QStringLiteral("HB9POR"));
    EXPECT_FALSE(w.aggiorna_punt_class->isHidden());

    // "Error Call" on the busted call: the proposal is taken, the points go.
    b.rivedi("HB9ABX");
    w.error_call_unici->click();
    EXPECT_EQ(b.errori().value(1), QStringLiteral("  2    HB9ABX      008    errore call       HB9ABX      HB9ABC     -150 "));
    EXPECT_EQ(w.controllo.numero_errori, 1);
    EXPECT_EQ(w.controllo.punti_tolti, 150);
    EXPECT_EQ(Mid(w.evidenzia->text(), 92, 13), QStringLiteral(" 1    150    "));
    EXPECT_EQ(Val(Mid(w.evidenzia->text(), 105, 10)), Val(Mid(prima, 105, 10)) - 150);
    EXPECT_EQ(Val(w.QRB_ufficiale_finale->text()), Val(Mid(prima, 105, 10)) - 150);
    EXPECT_EQ(sfondo(w.evidenzia), colori::kGrigioChiaro);
    EXPECT_EQ(w.Call_unici->count(), 8);

    // "Error locator" with nothing to propose: asked until six characters come.
    b.rivedi("HBXYZ");
    b.ui.clear();
    b.ui.queueAll({"jn44", "", "jn44ab"});
    w.Errore_locatore->click();
    ASSERT_EQ(b.ui.shown().size(), 3u);
    EXPECT_EQ(b.ui.shown()[0].title, QStringLiteral("Error Locator"));
    EXPECT_EQ(b.ui.shown()[0].text, QStringLiteral(" Scrivi il LOCATORE esatto  (*) per uscire e non proseguire"));
    EXPECT_EQ(b.errori().value(2), QStringLiteral("  3    HBXYZ       011    errore locator    JN44AA      JN44AB     -150 "));
    EXPECT_EQ(w.controllo.numero_errori, 2);
    EXPECT_EQ(w.controllo.punti_tolti, 300);

    // A call already on the list cannot be marked again: HB9POR has two entries.
    b.rivedi("HB9POR");
    w.marca_unico->click();
    EXPECT_EQ(b.errori().value(3), QStringLiteral("  4    HB9POR      002    call   unico      HB9POR                  0"));
    b.rivedi("HB9POR");
    b.ui.clear();
    w.marca_unico->click();
    ASSERT_EQ(b.ui.shown().size(), 1u);
    EXPECT_EQ(b.ui.shown()[0].text, messaggioDoppione(QStringLiteral("HB9POR")));
    EXPECT_EQ(b.errori().size(), 4);
    EXPECT_EQ(w.Call_unici->count(), 6);
    // "*" gives up a locator.
    b.ui.queue("*");
    w.Call_unici->setCurrentRow(b.riga("DL3ONE"));
    w.lista_call_unici->setCurrentRow(-1);
    w.Errore_locatore->click();
    EXPECT_EQ(b.errori().size(), 4);
    EXPECT_EQ(w.Call_unici->count(), 6);

    // "NON è errore" on a call the archive does not know asks first; No keeps it.
    b.rivedi("DL3ONE");
    w.controllo.call_non_in_archivio = 1;
    b.ui.clear();
    b.ui.queue("no");
    w.ok_call_unici->click();
    EXPECT_EQ(b.ui.shown().back().text, QStringLiteral(" Vuoi considerare valido il qso ?"));
    EXPECT_EQ(b.ui.shown().back().title, QStringLiteral("Call valutato errato"));
    EXPECT_EQ(w.Call_unici->count(), 6);
    b.ui.queue("yes");
    w.ok_call_unici->click();
    EXPECT_EQ(w.Call_unici->count(), 5);
    EXPECT_EQ(w.messaggio->text(), QStringLiteral("6"));
    EXPECT_EQ(b.errori().size(), 4);
    EXPECT_EQ(w.controllo.numero_errori, 2);

    // No entry chosen: nothing is written.
    w.Call_unici->setCurrentRow(-1);
    w.marca_unico->click();
    w.error_call_unici->click();
    EXPECT_EQ(b.errori().size(), 4);
    EXPECT_EQ(w.Call_unici->count(), 5);
}

TEST(FinestraUnici, LUltimoVerdettoChiudeLaStazione)
{
    Banco b;
    FinestraVerifica& w = b.apri();
    const QString classifica = QStringLiteral("Trofeo_VELK/2HB/2HB Classifica Mensile 144 ottobre 2024.cla");
    b.ui.clear();
    // Every entry accepted but one, which is marked as unique.
    while (w.Call_unici->count() > 1) {
        w.controllo.call_non_in_archivio = 0;
        w.ok_call_unici->click();
    }
    EXPECT_EQ(b.ricercheNotInLog, 0);
    EXPECT_TRUE(b.errori().isEmpty());
    w.marca_unico->click();
    EXPECT_EQ(w.Call_unici->count(), 0);
    EXPECT_EQ(b.ctx.prg.verifica.errori_da_confermare, 0);
    // The NOT-in-log search ran, then the score update stored the station's line.
    EXPECT_EQ(b.ricercheNotInLog, 1);
    EXPECT_TRUE(w.Frame_unici->isHidden());
    EXPECT_TRUE(w.Unici_in_attesa_conf->isHidden());
    EXPECT_EQ(b.errori(), QStringList{"  1    DL3ONE      005    call   unico      DL3ONE                  0"} +
                              riepilogoPunteggio(Val(Mid(w.evidenzia->text(), 82, 8)), Val(Mid(w.evidenzia->text(), 82, 8))));
    const QStringList righe = b.dir.leggi(classifica);
    ASSERT_EQ(righe.size(), 5);
    EXPECT_TRUE(std::any_of(righe.begin(), righe.end(), [](const QString& r) {
        return r.startsWith(QLatin1String("HB9XA ")) && Mid(r, 92, 13) == QStringLiteral(" 0    0      ");
    }));
    EXPECT_EQ(b.ctx.prg.verifica.controllo_in_corso, 0);
    EXPECT_TRUE(b.ui.shown().empty()) << b.ui.texts().join(" | ").toStdString();
}

TEST(FinestraUnici, NienteDaDecidere)
{
    Banco b;
    // HB9ENT worked HB9BB alone, who sent a log: hidden with Opz2.
    b.ctx.prg.opzioni.ini_opz2 = QStringLiteral("SI");
    b.ctx.prg.opzioni.visualizza_messaggi = 1;
    b.w = std::make_unique<FinestraVerifica>(b.ctx);
    FinestraVerifica& w = *b.w;
    QObject::connect(w.not_, &QPushButton::clicked, [&] { ++b.ricercheNotInLog; });
    w.Option[3]->click();
    b.ui.clear();
    w.selezionaStazione(4);
    ASSERT_EQ(b.ctx.prg.verifica.call_esaminato, QStringLiteral("HB9ENT"));
    EXPECT_EQ(w.Call_unici->count(), 0);
    EXPECT_TRUE(b.ui.texts().contains(QStringLiteral(" LOG SENZA QSO UNICI ")));
    EXPECT_EQ(b.ricercheNotInLog, 1);
    EXPECT_FALSE(w.aggiorna_punt_class->isHidden());
    // The score update followed: the station's closing lines, the ranking saved.
    EXPECT_EQ(b.ctx.prg.verifica.controllo_in_corso, 0);
    const QStringList lista = b.dir.leggi(QStringLiteral("Trofeo_VELK/2HB/2HB-HB9ENT Lista errori OTTOBRE 2024.err"));
    EXPECT_EQ(lista.mid(kRigheIntestazioneErrori).size(), riepilogoPunteggio(0, 0).size());
}

TEST(FinestraUnici, ErroreForzato)
{
    Banco b;
    b.ctx.prg.opzioni.ini_assegna_errore_qso = QStringLiteral("SI");
    FinestraVerifica& w = *(b.w = std::make_unique<FinestraVerifica>(b.ctx));
    w.assegna_errore_qso->setChecked(true);
    w.Option[3]->click();
    w.selezionaStazione(1);
    b.ui.clear();
    b.ui.queue("dl4two ");
    w.QSO_ok->click();
    EXPECT_EQ(b.ui.shown().front().text, QStringLiteral(" Scrivi il call che vuoi considerare errato "));
    EXPECT_EQ(b.ui.shown().front().title, QStringLiteral("Error call"));
    EXPECT_EQ(b.voci(w.Call_unici).last(), QStringLiteral("HB9XA       DL4TWO      JO33AA 150  6"));
    EXPECT_EQ(w.controllo.call_errore_forzato, QStringLiteral("DL4TWO"));
    EXPECT_EQ(w.controllo.errore_forzato_pendente, 1);
    EXPECT_EQ(b.ctx.prg.opzioni.assegna_errore_qso, 0);
    EXPECT_FALSE(w.assegna_errore_qso->isChecked());

    // Its locator is asked for, whatever the locator's list proposes, and only once.
    b.rivedi("DL4TWO");
    w.lista_call_unici->setCurrentRow(1);
    ASSERT_EQ(w.lista_call_unici->currentItem()->text(), QStringLiteral("JO33AA    DL4TWO      presenze 2"));
    b.ui.clear();
    b.ui.queue("JO33AB");
    w.Errore_locatore->click();
    ASSERT_EQ(b.ui.shown().size(), 1u);
    EXPECT_EQ(b.errori(), QStringList{"  1    DL4TWO      006    errore locator    JO33AA      JO33AB     -150 "});
    EXPECT_EQ(w.controllo.errore_forzato_pendente, 0);

    // The next run asks again only when the option is on again; an empty answer turns it off.
    b.ctx.prg.opzioni.assegna_errore_qso = 1;
    b.ui.queue("");
    w.unici_Click();
    EXPECT_EQ(b.ctx.prg.opzioni.assegna_errore_qso, 0);
    EXPECT_FALSE(b.voci(w.Call_unici).join(' ').contains(QLatin1String("DL4TWO")));
}

TEST(FinestraUnici, QsoDaVerificareConservatiTraUnAvvioELAltro)
{
    const QString file = QStringLiteral("Trofeo_VELK/qso da verificare.txt");
    Banco b;
    FinestraVerifica& w = b.apri();
    b.rivedi("HB9ABX");
    w.lista_call_unici->setCurrentRow(1);
    w.registra_lista_cu->click();
    EXPECT_EQ(b.dir.leggi(file), QStringList{"2HB  verifica il qso            JN47BB    HB9ABC      presenze 2"});
    EXPECT_EQ(w.lista_call_unici->currentRow(), -1);
    // Lines but none chosen: the code and the text alone.
    w.registra_lista_cu->click();
    // An empty list: nothing.
    w.lista_call_unici->clear();
    w.registra_lista_cu->click();
    EXPECT_EQ(b.dir.leggi(file).size(), 2);

    // The program started again: the list grows on.
    b.w.reset();
    FinestraVerifica& altra = b.apri();
    b.rivedi("HB9AB");
    altra.registra_lista_cu->click();
    EXPECT_EQ(b.dir.leggi(file), (QStringList{"2HB  verifica il qso            JN47BB    HB9ABC      presenze 2",
                                             "2HB  verifica il qso            ",
                                             "2HB  verifica il qso            JN47CC    HB9ABD      presenze 1"}));
    EXPECT_TRUE(altra.registra_lista_cu->isHidden());
}

TEST(FinestraUnici, AvvisoLampeggianteEMarcatori)
{
    Banco b;
    FinestraVerifica& w = b.apri();
    // A home call without its digit: the warning blinks.
    b.rivedi("HBXYZ");
    EXPECT_FALSE(w.troppi_numeri->isHidden());
    EXPECT_EQ(w.troppi_numeri->text(), QStringLiteral("! ATTENZIONE ! MANCA IL NUMERO NEL CALL"));
    EXPECT_TRUE(w.Timer1->isActive());
    EXPECT_EQ(w.Timer1->interval(), 1000);
    EXPECT_EQ(w.messaggio_unici->text(), QStringLiteral("  controlla lo ZERO(0) con lettera 'O'"));
    w.Timer1_Timer();
    EXPECT_TRUE(w.troppi_numeri->isHidden());
    QMetaObject::invokeMethod(w.Timer1, "timeout");
    EXPECT_FALSE(w.troppi_numeri->isHidden());
    // Another call: the review stops it.
    b.rivedi("DL1UNI");
    EXPECT_FALSE(w.Timer1->isActive());
    EXPECT_TRUE(w.troppi_numeri->isHidden());

    // The marker lines change together, out of step ones stay so; the warning stays alone.
    w.controllo.modo_lampeggio = 1;
    w.Line[8]->show();
    w.Line[9]->hide();
    w.Line[10]->show();
    w.Timer1_Timer();
    EXPECT_TRUE(w.Line[8]->isHidden());
    EXPECT_FALSE(w.Line[9]->isHidden());
    EXPECT_TRUE(w.Line[10]->isHidden());
    EXPECT_TRUE(w.troppi_numeri->isHidden());

    // The verdicts stop it and leave the warning hidden.
    b.rivedi("HBXYZ");
    w.controllo.modo_lampeggio = 0;
    w.Timer1_Timer();
    w.Timer1_Timer();
    EXPECT_FALSE(w.troppi_numeri->isHidden());
    b.ui.queue("no");
    w.ok_call_unici->click();
    EXPECT_FALSE(w.Timer1->isActive());
    EXPECT_TRUE(w.troppi_numeri->isHidden());
}

TEST(FinestraUnici, ElenchiDelLocatoreEPulsantiMinori)
{
    Banco b;
    FinestraVerifica& w = b.apri();
    b.rivedi("HB9ABX");
    w.List2_unici->setCurrentRow(0);
    emit w.List2_unici->itemClicked(w.List2_unici->item(0));
    EXPECT_EQ(w.controllo.riga_lista_unici, QStringLiteral("JN47BB    HB9ABC      presenze 2"));
    EXPECT_EQ(w.Prob_call_corretto->text(), QStringLiteral("HB9ABC"));
    w.lista_call_unici->clear();
    w.lista_call_unici->addItem(QStringLiteral("JN47BB    HB9ABCDEFGHIJ HB9BB      *"));
    w.lista_call_unici->setCurrentRow(0);
    emit w.lista_call_unici->itemClicked(w.lista_call_unici->item(0));
    EXPECT_EQ(w.controllo.call_probabile, QStringLiteral("HB9ABCDEFGHI"));
    EXPECT_EQ(w.log_callda_cercare->text(), QStringLiteral("cerca  sul log di HB9ABCDEFGHI"));

    b.ui.clear();
    w.Unici_in_attesa_conf->click();
    EXPECT_EQ(b.ui.texts(), QStringList{" C'è un elenco che devi classificare come errore, \r oppure ignorare la segnalazione "});
}

}  // namespace
}  // namespace velk
