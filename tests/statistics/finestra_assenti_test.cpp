#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>
#include <QStringListModel>
#include <functional>
#include <gtest/gtest.h>

#include "contest/nomi_file.h"
#include "contest/righe_assenti.h"
#include "mese_assenti.h"
#include "platform/files.h"
#include "programma/costruzione.h"
#include "statistics/finestra_assenti.h"

namespace velk {
namespace {

using test::MeseAssenti;

QStringList voci(const QListView* l)
{
    return static_cast<const QStringListModel*>(l->model())->stringList();
}

QString testi(FinestraAssenti& w, const char* quantita)
{
    QStringList t;
    for (const char* b : {"50M", "144", "432", "1k3", "23H", "57H", "10H"}) t << w.casellaBanda(quantita, b)->text();
    return t.join(QLatin1Char('|'));
}

// Before the first search: empty lists, the design texts, the print buttons disabled, the
// toggle, the hint and the bars hidden.
TEST(FinestraAssenti, Apertura)
{
    MeseAssenti m;
    FinestraAssenti w(m.ctx);
    EXPECT_EQ(w.objectName(), QStringLiteral("VELK_10_assenti"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Assenti"));
    EXPECT_TRUE(voci(w.Lista).isEmpty());
    EXPECT_EQ(w.call_log->text(), QStringLiteral("log"));
    EXPECT_EQ(w.no_log->text(), QStringLiteral("no log"));
    EXPECT_EQ(w.call_T->text(), QStringLiteral("0"));
    EXPECT_FALSE(w.stampa_assenti->isEnabled());
    EXPECT_FALSE(w.stampa_log_assente->isEnabled());
    EXPECT_TRUE(w.inverti_ordine_lista->isHidden());
    EXPECT_TRUE(w.Label6->isHidden());
    EXPECT_TRUE(w.Bar2->isHidden());
    EXPECT_EQ(testi(w, "pos_teo"), QStringLiteral("0|0|0|0|0|0|0"));
    EXPECT_EQ(w.Lista->toolTip(), QStringLiteral("Clicca su un call per ricostruire il suo log"));
}

// "Start controllo": the lists and the counts; the toggle runs the list both ways.
TEST(FinestraAssenti, RicercaEOrdine)
{
    test::RegioneItaliana regione;
    MeseAssenti m;
    FinestraAssenti w(m.ctx);
    w.show();
    w.con_trolla->trigger();
    EXPECT_TRUE(m.ui.texts().isEmpty());
    EXPECT_EQ(voci(w.List_libreria).size(), 7);
    EXPECT_EQ(voci(w.Call_assenti), (QStringList{"HB9FOR      1", "HB9QQQ      3", "HB9XYZ      4", "HB9XYZ/P    1"}));
    const QStringList decrescente = {"  4      HB9XYZ      ", "  3      HB9QQQ      ", "  1      HB9XYZ/P    ",
                                     "  1      HB9FOR      "};
    EXPECT_EQ(voci(w.Lista), decrescente);
    const std::pair<QLineEdit*, const char*> caselle[] = {
        {w.LB_list_libreria, "7"}, {w.LB_call_ass, "4"}, {w.call_T, "7"},       {w.call_effettivi, "3"},
        {w.Log_inviati, "4"},      {w.call_effettivi_est, "2"}, {w.Log_inviati_est, "3"}, {w.Call_mancanti, "4"},
        {w.Text2, "0"},            {w.call_log, "3"},     {w.perc_log_inv, "42,9%"}, {w.no_log, "4"},
        {w.perc_assenti, "57,1%"}, {w.LB_lista, "4"},     {w.qsofraHB, "14"},       {w.qso_con_esteri, "2"},
        {w.qso_con_HB, "12"},
    };
    for (const auto& [c, atteso] : caselle) EXPECT_EQ(c->text(), QLatin1String(atteso)) << c->objectName().toStdString();
    EXPECT_TRUE(w.stampa_assenti->isEnabled());
    EXPECT_TRUE(w.stampa_log_assente->isEnabled());
    EXPECT_TRUE(w.inverti_ordine_lista->isVisible());
    EXPECT_TRUE(w.Label6->isVisible());
    EXPECT_FALSE(w.Bar2->isVisible());
    EXPECT_FALSE(w.bar3->isVisible());

    w.inverti_ordine_lista->click();
    QStringList crescente = decrescente;
    std::reverse(crescente.begin(), crescente.end());
    EXPECT_EQ(voci(w.Lista), crescente);
    EXPECT_EQ(w.inverti_ordine_lista->text(), QStringLiteral("Inverti dal Max al Min"));
    EXPECT_EQ(sfondo(w.inverti_ordine_lista), colori::kGiallo);
    // The list as shown is what prints.
    w.stampa_assenti->click();
    QStringList copia;
    ASSERT_EQ(leggiRighe(m.trofeo("call assenti.prn"), copia), 0);
    EXPECT_EQ(copia, crescente);
    w.inverti_ordine_lista->click();
    EXPECT_EQ(voci(w.Lista), decrescente);
    EXPECT_EQ(w.inverti_ordine_lista->text(), QStringLiteral("Inverti dal Min al Max"));
    EXPECT_EQ(sfondo(w.inverti_ordine_lista), colori::kVerde);

    // The toggle keeps its caption across searches: after a search that followed a toggle
    // to ascending order, its first press gives the descending order again.
    w.inverti_ordine_lista->click();
    w.Verifica_assenti->click();
    EXPECT_EQ(voci(w.Lista), decrescente);
    w.inverti_ordine_lista->click();
    EXPECT_EQ(voci(w.Lista), decrescente);

    // "Stampa Log" with no log rebuilt yet prints nothing and stays disabled until the next
    // search.
    const QStringList stampe = elencaFile(qEnvironmentVariable("VELK_PRINT_PDF"));
    w.stampa_log_assente->click();
    EXPECT_FALSE(w.stampa_log_assente->isEnabled());
    EXPECT_EQ(elencaFile(qEnvironmentVariable("VELK_PRINT_PDF")), stampe);
    w.Verifica_assenti->click();
    EXPECT_TRUE(w.stampa_log_assente->isEnabled());
}

// No library at all: the message, and the print buttons stay disabled.
TEST(FinestraAssenti, NessunaClassifica)
{
    MeseAssenti m;
    for (const char* c : {"2HB", "3HB", "23H"}) ASSERT_EQ(cancellaFile(fileLibreria(m.trofeo(), c)), 0);
    FinestraAssenti w(m.ctx);
    w.Verifica_assenti->click();
    EXPECT_EQ(m.ui.texts(), QStringList{" Non c'è nessuna classifica inserita."});
    EXPECT_FALSE(w.stampa_assenti->isEnabled());
    EXPECT_EQ(w.call_effettivi->text(), QStringLiteral("3"));
}

// A click on an absent call: its log rebuilt and the band boxes; a second call resets them.
TEST(FinestraAssenti, LogRicostruito)
{
    MeseAssenti m;
    FinestraAssenti w(m.ctx);
    w.Verifica_assenti->click();
    w.Lista_Click(0);  // HB9XYZ, the most worked
    EXPECT_EQ(w.Label_call->text(), QStringLiteral("HB9XYZ"));
    EXPECT_EQ(m.ui.texts(), QStringList{"la classifica dei 2.3 Ghz non e stata controllata"});
    EXPECT_EQ(voci(w.Log_assente).size(), 6);
    EXPECT_EQ(testi(w, "n_qsohb_"), QStringLiteral("0|3|0|0|1|0|1"));
    EXPECT_EQ(testi(w, "km_qrbita"), QStringLiteral("0|304|0|0|103|0|50"));
    EXPECT_EQ(testi(w, "n_qso_est"), QStringLiteral("0|1|0|0|0|0|0"));
    EXPECT_EQ(testi(w, "km_qrbest"), QStringLiteral("0|102|0|0||0|"));
    EXPECT_EQ(testi(w, "tot_qso"), QStringLiteral("0|4|0|0|1|0|1"));
    EXPECT_EQ(testi(w, "tot_qrb"), QStringLiteral("0|406|0|0|103|0|50"));
    EXPECT_EQ(testi(w, "media_"), QStringLiteral("0|101|0|0|103|0|50"));
    EXPECT_EQ(testi(w, "progr_magg"), QStringLiteral("0|1|0|0|1|0|1"));
    EXPECT_EQ(testi(w, "punt_teorico"), QStringLiteral("0|406|0|0|103|0|50"));
    EXPECT_EQ(testi(w, "pos_teo"), QStringLiteral("|3 su 3|||no applic.||"));
    EXPECT_EQ(sfondo(w.casellaBanda("pos_teo", "144")), colori::kVerde);
    EXPECT_EQ(w.tempo->text(), QStringLiteral("0"));
    EXPECT_TRUE(w.label_secondi->isVisible() || !w.isVisible());
    EXPECT_TRUE(w.stampa_log_assente->isEnabled());
    EXPECT_TRUE(esisteFile(m.trofeo("log Assenti/HB9XYZ  log assente MARZO 2024.txt")));

    // The printout of the log and its copy.
    w.stampa_log_assente->click();
    QStringList copia;
    ASSERT_EQ(leggiRighe(m.trofeo("HB9XYZ  log assente MARZO 2024.prn"), copia), 0);
    EXPECT_EQ(copia, voci(w.Log_assente));

    // HB9FOR, found in no QSO sum: everything back to 0, nothing to print.
    m.ui.clear();
    w.Lista_Click(3);
    EXPECT_EQ(w.Label_call->text(), QStringLiteral("HB9FOR"));
    EXPECT_TRUE(voci(w.Log_assente).isEmpty());
    EXPECT_EQ(testi(w, "tot_qrb"), QStringLiteral("0|0|0|0|0|0|0"));
    EXPECT_EQ(testi(w, "pos_teo"), QStringLiteral("||||no applic.||"));
    EXPECT_EQ(sfondo(w.casellaBanda("pos_teo", "144")), colori::kGiallo);
    EXPECT_FALSE(w.stampa_log_assente->isEnabled());
}

// A band whose files fail half-way: the click ends with the unexpected-error message at the
// failing step, and the band shows what it had done before it, with its lines in the list.
TEST(FinestraAssenti, BandaInterrottaMostraIlFatto)
{
    struct Caso {
        const char* cosa;
        std::function<QString(const MeseAssenti&)> file;  // replaced by a folder: unreadable
        int passo;
        // 144 MHz: QSOs home, km home, foreign QSOs, foreign km, total QSOs, total km, place.
        QStringList attese;
        int righe;
    };
    const Caso casi[] = {
        {"the 2EC QSO sum", [](const MeseAssenti& m) { return fileSommaQso(m.trofeo(), "2EC"); }, 25,
         {"3", "304", "0", "0", "0", "0", ""}, 3},
        {"the 144 MHz ranking",
         [](const MeseAssenti& m) { return fileClassificaMensile(m.trofeo(), "2HB", QStringLiteral("MARZO 2024")); }, 35,
         {"3", "304", "1", "102", "4", "406", ""}, 4},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.cosa);
        MeseAssenti m;
        const QString f = c.file(m);
        ASSERT_EQ(cancellaFile(f), 0);
        ASSERT_TRUE(QDir().mkpath(f));
        FinestraAssenti w(m.ctx);
        w.Verifica_assenti->click();
        w.Lista_Click(0);  // HB9XYZ
        ASSERT_EQ(m.ui.texts().size(), 1);
        EXPECT_TRUE(m.ui.texts()[0].contains(QStringLiteral(" nella linea : %1 modulo statistica assenti.").arg(c.passo)))
            << m.ui.texts()[0].toStdString();
        QStringList mostrate;
        for (const char* q : {"n_qsohb_", "km_qrbita", "n_qso_est", "km_qrbest", "tot_qso", "tot_qrb", "pos_teo"})
            mostrate << w.casellaBanda(q, "144")->text();
        EXPECT_EQ(mostrate, c.attese);
        EXPECT_EQ(w.casellaBanda("progr_magg", "144")->text(), QStringLiteral("1"));
        EXPECT_EQ(voci(w.Log_assente).size(), c.righe);
        // The bands after it keep their reset values; no rebuilt log is written.
        EXPECT_EQ(testi(w, "n_qsohb_"), QStringLiteral("0|3|0|0|0|0|0"));
        EXPECT_FALSE(esisteFile(m.trofeo("log Assenti/HB9XYZ  log assente MARZO 2024.txt")));
    }
}

// A print that cannot go out: the message of the print module; the window stays.
TEST(FinestraAssenti, StampaFallita)
{
    MeseAssenti m;
    m.dir.scrivi("un file", {"x"});
    const test::CartellaStampe stampe(m.dir("un file"));
    FinestraAssenti w(m.ctx);
    w.show();
    w.Verifica_assenti->click();
    w.stampa_assenti->click();
    w.Lista_Click(0);
    m.ui.clear();
    w.stampa_log_assente->click();
    w.stampa_assenti->click();
    EXPECT_EQ(m.ui.texts(), (QStringList{" si è verificato un errorenel modulo stampa, controlla",
                                         " si è verificato un errorenel modulo stampa, controlla"}));
    EXPECT_TRUE(w.isVisible());
}

// "&Esci" and the title bar's close go back to the main window and mark the return; the
// menu "Esci" goes to the statistics window.
TEST(FinestraAssenti, Uscite)
{
    MeseAssenti m;
    m.ctx.finestre.registra<FinestraAssenti>(FinestraAssenti::kNome);
    auto* w = FinestraAssenti::apri(m.ctx);
    ASSERT_NE(w, nullptr);
    m.principale.hide();
    EXPECT_TRUE(w->isVisible());
    w->usci->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(m.principale.isVisible());
    EXPECT_EQ(m.ctx.prg.mese.ritorno_da_verifica, 1);

    m.ctx.prg.mese.ritorno_da_verifica = 0;
    m.principale.hide();
    EXPECT_EQ(FinestraAssenti::apri(m.ctx), w);  // the same window, as it was left
    w->close();
    EXPECT_TRUE(m.principale.isVisible());
    EXPECT_EQ(m.ctx.prg.mese.ritorno_da_verifica, 1);

    m.principale.hide();
    FinestraAssenti::apri(m.ctx);
    w->Es_sci->trigger();
    EXPECT_FALSE(w->isVisible());
    QWidget* statistica = m.ctx.finestre.caricata(QStringLiteral("VELK_09_statistica"));
    ASSERT_NE(statistica, nullptr);
    EXPECT_TRUE(statistica->isVisible());
    EXPECT_FALSE(m.principale.isVisible());
}

}  // namespace
}  // namespace velk
