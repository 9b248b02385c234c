// Every window of the program on a generated month, opened from the menus as a user opens
// it and taken through the states it shows most: each fits a screen of 1536 x 864 and shows
// its captions, boxes and lists whole in each of them.

#include <QTextStream>
#include <gtest/gtest.h>

#include "generatore.h"
#include "strada_del_mese.h"
#include "testutil.h"

namespace velk::generatore {
namespace {

// The screen every window must fit: 1920 x 1080 at 125 %.
const QString kSchermo = QStringLiteral("<=1536x864");

class FinestreDelMese : public StradaDelMese {
protected:
    // `fits` of a window on the screen; `fuori` are controls left out: those that name a path
    // as long as the test folder's, and the grid of the foreign countries, a long table that
    // scrolls.
    static QString misura(const QString& finestra, const QString& fuori = {})
    {
        return QStringLiteral("fits ") + finestra + QLatin1Char(' ') + kSchermo +
               (fuori.isEmpty() ? QString() : QLatin1Char(' ') + fuori);
    }
};

TEST_F(FinestreDelMese, OgniFinestraStaNelloSchermoEMostraTuttiISuoiTesti)
{
    const MeseGenerato m = meseDiQuarantaLog();
    Soste soste;
    soste.mese = {misura("VELK_00_Mese")};
    soste.opzioni = {misura("VELK_00_Config")};
    soste.ricalcolo = {misura("VELK_14_restore_1km", "-lista_cartelle")};
    soste.rinomina = {misura("VELK_05_rinomin_ITA", "-lista_cartelle -Text4")};

    const QString principale = misura("VELK_01_input_log", "-Dir1 -Nomedelfile");
    QStringList dopo = {principale, "menu Info", misura("VELK_17_info"), "click VELK_17_info.cmdOK"};

    // The cross-check: the 2HB ranking, the call archive beside it, the category's ranking
    // alone, then the first station's check with the time check on: it stops on a locator
    // doubt and a time error; the log extract of the time error; the QSO kept valid; the time
    // error confirmed; the unique call and its log extract; the end of the check, whose update
    // a ranking that cannot be saved takes back whole, leaving the check open to update again.
    const QString verifica = misura("VELK_02_Locator");
    dopo << "copy " + test::dati("archivio/Orvan_book.bin") + " Orvan_book.bin" << "menu controlla_locatori(1)"
         << verifica << "click VELK_02_Locator.Option3" << verifica << "click VELK_02_Locator.espandi_archivio"
         << misura("VELK_19_lista_Unici") << "click VELK_02_Locator.espandi_archivio"
         << "click VELK_02_Locator.Solo_Classifica" << verifica << "click VELK_02_Locator.esci_da_cla" << verifica
         << "menu no_control_time" << "answer yes" << "click VELK_02_Locator.primo_dacontrollare" << verifica
         << "check VELK_02_Locator.Lista_err_orario count=1" << "set VELK_02_Locator.Lista_err_orario 0" << verifica
         << "click VELK_02_Locator.vis_log" << verifica << "click VELK_02_Locator.Chiudi"
         << "answer yes" << "click VELK_02_Locator.QSO_ok" << verifica
         << "click VELK_02_Locator.conf_err_time" << verifica
         << "check VELK_02_Locator.Call_unici count=1" << "click VELK_02_Locator.log_call" << verifica
         << "click VELK_02_Locator.Chiudi"
         << "protect \"" + fileClassificaMensile(kCartellaTrofeo, QStringLiteral("2HB"), m.meseContest) + "\""
         << "click VELK_02_Locator.ok_call_unici" << "expect Aggiornamento annullato: la classifica e la lista errori"
         << "check VELK_02_Locator.aggiorna_punt_class enabled=1" << verifica
         << "menu exit(4)" << principale;
    percorri(m, dopo, soste);

    // The program started again on the inserted month: every later step is open.
    dopo = {QStringLiteral("today 15/%1/%2").arg(m.parametri.mese, 2, 10, QLatin1Char('0')).arg(m.parametri.anno),
            "set VELK_00_Mese.Combo_mese " + m.voceMese,
            "set VELK_00_Mese.Combo_anno " + QString::number(m.parametri.anno), "click VELK_00_Mese.OK_mese",
            "click VELK_00_Config.Command2", principale};

    // The bonus of each home ranking, the category choice closed, with a station's details
    // (the check of the month is not finished: the bonus is not saved).
    const QString bonus = QStringLiteral("VELK_08_Moltiplicatori");
    dopo << "menu Moltiplicatori" << misura(bonus);
    for (int opzione = 1; opzione <= 4; ++opzione)
        dopo << "click " + bonus + ".Carica_classold" << misura(bonus)
             << QStringLiteral("click %1.Option%2").arg(bonus).arg(opzione) << misura(bonus)
             << "click " + bonus + ".exit_frame_caricacla" << "set " + bonus + ".listacall 1" << misura(bonus);
    dopo << "answer no" << "click " + bonus + ".ESCi_moltiplicatori";

    // The statistics, their hourly graph, their map pane and both map windows (the grid of
    // the foreign countries is a long table that scrolls).
    const QString statistica = misura("VELK_09_statistica", "-Grid_estero");
    dopo << "menu statistiche" << statistica << "click VELK_09_statistica.calcola_qso" << statistica
         << "answer *" << "click VELK_09_statistica.Grafici" << statistica
         << "set VELK_09_statistica.frequenza 144" << "click VELK_09_statistica.mappa"
         << "set VELK_09_statistica.Option7 1" << "click VELK_09_statistica.illustra" << statistica
         << "set VELK_09_statistica.Lista_partecipanti 0" << statistica
         // Back from the map pane to the text view, where the map windows are opened.
         << "click VELK_09_statistica.testo";
    for (const char* f : {"VELK_11_mappa_dx1", "VELK_12_mappa_dx2"}) {
        const QString w = QLatin1String(f);
        dopo << (w.endsWith(QLatin1String("dx1")) ? "click VELK_09_statistica.vai_al_dx"
                                                   : "click VELK_09_statistica.vai_al_dx2")
             << misura(w) << "set " + w + ".frequenza 144" << "click " + w + ".illustra" << misura(w)
             << "set " + w + ".Lista_partecipanti 0" << misura(w) << "set " + w + ".check_DXonly 1"
             << "click " + w + ".ListDX" << misura(w) << "set " + w + ".Lista_DX 0"
             << misura(w)
             << "click " + w + ".usci";
    }
    dopo << "click VELK_09_statistica.Usci";

    // The absent stations, one of them with its log rebuilt.
    dopo << "menu assenti" << misura("VELK_10_assenti") << "click VELK_10_assenti.Verifica_assenti"
         << misura("VELK_10_assenti") << "set VELK_10_assenti.Lista 0" << misura("VELK_10_assenti")
         << "click VELK_10_assenti.usci";
    // The section ranking (refused: the check of the month is not finished) and the overall
    // ranking.
    dopo << "menu classifica_sezioni" << misura("VELK_10_sezioni_testo") << "click VELK_10_sezioni_testo.start_calcolo"
         << misura("VELK_10_sezioni_testo") << "click VELK_10_sezioni_testo.Chiudi";
    dopo << "menu overall" << misura("VELK_04_Overall") << "click VELK_04_Overall.esc";
    dopo << principale << "running";
    eseguiScenario(QStringLiteral("seguito.scn"), dopo);
}

// The windows of the month's last steps, whose menus open once every ranking has its bonus:
// on a month whose rankings the bonus step has completed.
TEST_F(FinestreDelMese, LeFinestreDeiPassiDopoIBonus)
{
    QStringList s = {"today 15/03/2024", "write OrvanVELK.ini NO\\nSI\\nNO\\nNO\\nSI\\nSI\\nSI\\nNO",
                     "write Trofeo_VELK/mese_verifica.dat MARZO 2024"};
    for (const char* c : {"1HB", "2HB", "3HB", "4HB", "5HB", "23H", "57H", "10H", "24H", "47H", "1EC", "2EC", "3EC",
                          "4EC", "5EC"})
        s << QStringLiteral("write Trofeo_VELK/%1/mese.dat MARZO 2024").arg(QLatin1String(c));
    for (const char* c : {"1EC", "1HB", "2EC", "2HB", "3EC", "3HB", "4HB", "23H", "10H", "5HB"})
        s << QStringLiteral("copy %1 Trofeo_VELK/%2")
                 .arg(test::dati(QStringLiteral("../workbooks/dati/mese_completo/Trofeo_VELK/") + QLatin1String(c)),
                      QLatin1String(c));
    s << "set VELK_00_Mese.Combo_mese Marzo" << "set VELK_00_Mese.Combo_anno 2024" << "click VELK_00_Mese.OK_mese"
      << "click VELK_00_Config.Command2" << misura("VELK_01_input_log", "-Dir1 -Nomedelfile");
    // The band-ranking workbook, before and after its run, the copy into the annual store; the
    // section and general workbooks, the annual rankings of the categories and of the sections.
    s << "menu CLA_mese_excel" << misura("VELK_15_class_banda") << "click VELK_15_class_banda.crea_cla_band_xls_01"
      << misura("VELK_15_class_banda") << "click VELK_15_class_banda.torna_casa" << "menu Carica_classifica"
      << "menu esp_sez" << misura("VELK_16_class_sezioni") << "click VELK_16_class_sezioni.torna_casa"
      << "menu unisci_excel" << misura("VELK_18_unisci_excel") << "click VELK_18_unisci_excel.esci"
      << "menu cla_singoli_anno" << misura("VELK_07_ann_singoli") << "click VELK_07_ann_singoli.Opt_1HB"
      << "click VELK_07_ann_singoli.Esegui_1HB" << misura("VELK_07_ann_singoli") << "click VELK_07_ann_singoli.esco"
      << "menu Cla_sezioni_anno" << misura("VELK_07_ann_singoli") << "click VELK_07_ann_singoli.esco" << "running";
    eseguiScenario(QStringLiteral("fine_mese.scn"), s);
}

// The largest size of `fits`: a window within it passes, one larger fails and says the size
// it measured.
TEST_F(FinestreDelMese, LaMisuraMassimaDiFits)
{
    const struct {
        const char* riga;
        bool riesce;
        const char* stampato;
    } casi[] = {
        {"fits VELK_00_Mese <=420x180", true, "[fits] VELK_00_Mese 420x180\n[result] ok\n"},
        {"fits VELK_00_Mese <=419x864", false,
         "[fits] VELK_00_Mese 420x180\n  cut: the window is 420x180, larger than 419x864\n"},
        {"fits VELK_00_Mese <=1536x179", false,
         "[fits] VELK_00_Mese 420x180\n  cut: the window is 420x180, larger than 1536x179\n"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.riga);
        tmp.scrivi(QStringLiteral("misura.scn"), {QStringLiteral("today 15/10/2021"), QStringLiteral("write OrvanVELK.ini NO\\nSI\\nNO\\nNO\\nSI\\nSI\\nSI\\nNO"),
                                                     QStringLiteral("mkdir Trofeo_VELK"), QString::fromLatin1(c.riga)});
        QString stampato;
        QTextStream out(&stampato);
        ScenarioRunner runner(prog(), tmp(QStringLiteral("misura.scn")), out);
        EXPECT_EQ(runner.run() == 0, c.riesce);
        out.flush();
        EXPECT_TRUE(stampato.contains(QString::fromLatin1(c.stampato))) << stampato.toStdString();
    }
}

}  // namespace
}  // namespace velk::generatore
