/*
 * Exercises the bonus window by driving its buttons, list and keys the way a user would, then
 * checking widget texts, the ranking file on disk and the messages collected by the fixture's ui.
 * MeseDelBonus writes a 2HB ranking, a QSO summary and error lists to a fixture directory; picking
 * a band option loads that ranking, selecting a list row computes that station and rewrites its
 * line in the file at once, and Ordina_salva_cla sorts and saves. The flags
 * cambiamenti_non_salvati and bonus_non_calcolati on the window track that sequence. Exit, missing
 * files, refused rankings and a full disk are covered as departures from the normal sequence.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>

#include "contest/categorie.h"
#include "contest/lista_errori.h"
#include "contest/nomi_file.h"
#include "contest/riga_classifica.h"
#include "disco_piccolo.h"
#include "mese_bonus.h"
#include "platform/files.h"
#include "platform/giornale.h"
#include "platform/paths.h"
#include "programma/costruzione.h"
#include "scoring/finestra_bonus.h"

namespace velk {
namespace {

using test::MeseBonus;
using test::q;
using test::rigaControllata;
using test::rigaErrore;

// Returns the text of every row in row order, the header row included, so a whole list can be
// compared in one expectation.
QStringList voci(const QListWidget* l)
{
    QStringList s;
    for (int i = 0; i < l->count(); ++i) s << l->item(i)->text();
    return s;
}

// Linear search of the window's option buttons by object name. It returns nullptr when nothing
// matches, which the opening test relies on; every other caller dereferences the result, so the
// name must exist.
QRadioButton* opzione(FinestraBonus& w, const char* nome)
{
    for (QRadioButton* o : w.opzioni)
        if (o->objectName() == QLatin1String(nome)) return o;
    return nullptr;
}

// Messages join their lines with a carriage return, so expected texts are built by concatenating
// pieces around this.
const QString kCr = QStringLiteral("\r");
// The exact message expected when a station's log or its error list cannot be found; two tests
// compare against it.
const QString kLogMancante =
    QStringLiteral(" Il log del call selezionato NON è stato trovato. ") + kCr +
    QStringLiteral(" Eliminalo dalla lista in formato testo se vuoi portare a termine  i bonus.") + kCr +
    QStringLiteral(" Tutti log dei call in classifica devono essere presenti per ") + kCr +
    QStringLiteral(" poter calcolare gli squares.");

// 2HB of MARZO 2024: three checked stations, two of them with QSOs and error lists.
class MeseDelBonus : public MeseBonus {
public:
    // Base totals are 1000, 1200 and 300, and they are the numbers the bonus is added to: HB9AAA
    // ends at 1000 + 750 = 1750 and HB9BBB at 1200 + 250 = 1450.
    MeseDelBonus()
    {
        a = rigaControllata(QStringLiteral("HB9AAA"), 1000);
        b = rigaControllata(QStringLiteral("HB9BBB"), 1200);
        c = rigaControllata(QStringLiteral("HB9CCC/P"), 300);
        // HB9BBB has the higher base but is written second; once bonuses are added, 1750 beats
        // 1450, so the sorted save keeps this order.
        scriviClassifica({a, b, c});
        // Of HB9AAA's five QSOs, the tests count only JN26, JN46 and JN36 as squares; JN36 is
        // dropped when the error list is applied. TA2ABC is the call reported as an unknown
        // prefix. HB9CCC/P gets no QSO entry at all.
        scriviSommaQso({{QStringLiteral("HB9AAA"),
                         {q("HB9BBB", "JN26AA"), q("HB9CCC/P", "JN46AA", "VS"), q("DL1ABC", "JN48AA"),
                          q("HB9DDD", "JN36AA"), q("TA2ABC", "KN41AA")}},
                        {QStringLiteral("HB9BBB"), {q("HB9AAA", "JN47AB", "ZH")}}});
        // HB9AAA's QSO with HB9DDD has a wrong locator: its square is lost.
        scriviErrori(QStringLiteral("HB9AAA"), {rigaErrore(QStringLiteral("HB9DDD"), QStringLiteral("JN36AB"))});
        // HB9BBB's error list exists but is empty, so its computation finds the file and loses
        // nothing; HB9CCC/P has no list, which is accepted because it has no QSOs.
        scriviErrori(QStringLiteral("HB9BBB"), {});
    }
    // Reads the 2HB ranking back from the fixture directory so tests can compare the stored lines
    // one by one.
    QStringList file() const { return dir.leggi(QStringLiteral("Trofeo_VELK/2HB/") + nomeClassifica()); }

    // The ranking lines as written, before any bonus columns are appended.
    QString a, b, c;
};

TEST(FinestraBonus, Apertura)
{
    MeseDelBonus m;
    FinestraBonus w(m.ctx);
    EXPECT_EQ(w.objectName(), QStringLiteral("VELK_08_Moltiplicatori"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("R I V U R  VELK  Ver. 2021-101     calcolo BONUS"));
    EXPECT_TRUE(w.Frame2->isHidden());
    // There are 18 options, and the names skip Option14.
    EXPECT_EQ(w.opzioni.size(), 18u);
    EXPECT_EQ(opzione(w, "Option14"), nullptr);
    EXPECT_EQ(opzione(w, "Option19")->text(), QStringLiteral("47G EC"));
    // The background colours point to the next step: load is green and save is grey before
    // anything is loaded, and the two swap after a load.
    EXPECT_EQ(sfondo(w.Carica_classold), colori::kVerdeChiaro);
    EXPECT_EQ(sfondo(w.Ordina_salva_cla), colori::kGrigioChiaro);
    for (QCheckBox* b : {w.Check_Sqr_b250, w.Check_Sqr_b500, w.Check_Sqr_b1000, w.Check_errore})
        EXPECT_TRUE(b->isChecked());
    EXPECT_EQ(w.Frame_Classifica_gene_banda->title(), QStringLiteral("Classifica generale con bonus"));

    // Carica_classold only reveals the frame of band options; exit_frame_caricacla hides it
    // without loading anything.
    w.Carica_classold->click();
    EXPECT_FALSE(w.Frame2->isHidden());
    w.exit_frame_caricacla->click();
    EXPECT_TRUE(w.Frame2->isHidden());
    // Nothing loaded: the save asks for a ranking.
    w.Ordina_salva_cla->click();
    EXPECT_EQ(m.ui.texts(), QStringList{QStringLiteral(" E'necessario caricare una classifica")});
}

// Load, walk the ranking, save: the user's road through the window.
TEST(FinestraBonus, CaricaCalcolaESalva)
{
    MeseDelBonus m;
    // The month's 2HB flag is set here so the test can see a completed save reset it to 0.
    m.ctx.prg.mese.bonus_da_eseguire[QStringLiteral("2HB")] = 1;
    // The menu entry starts disabled so the test can see the save enable it again.
    m.menu->abilita(Voce::CLA_mese_excel, false);
    FinestraBonus w(m.ctx);
    w.show();
    w.Carica_classold->click();
    // Option2 is the 2HB band. The list gets the header plus three lines, and Text1 holds the
    // station count.
    opzione(w, "Option2")->click();
    EXPECT_TRUE(m.ui.shown().empty());
    EXPECT_EQ(voci(w.listacall), (QStringList{intestazioneCla(), m.a, m.b, m.c}));
    EXPECT_EQ(w.Text1->text(), QStringLiteral("3"));
    EXPECT_EQ(w.Frame_Classifica_gene_banda->title(), QStringLiteral("Classifica generale con bonus  2HB - 144 MHz"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("R I V U R  VELK  Ver. 2021-101 ") + titoloContest() + QString(13, ' ') +
                                   QStringLiteral("2HB Classifica Mensile 144 marzo 2024.cla"));
    EXPECT_TRUE(w.Frame2->isHidden());
    EXPECT_EQ(sfondo(w.Ordina_salva_cla), colori::kVerdeChiaro);
    EXPECT_EQ(sfondo(w.Carica_classold), colori::kGrigioChiaro);
    // Loading leaves a .org copy of the ranking next to it.
    EXPECT_TRUE(esisteFile(m.trofeo(QStringLiteral("2HB Classifica Mensile 144 marzo 2024.org"))));

    // A save before any station is computed is refused with this message.
    w.Ordina_salva_cla->click();
    EXPECT_EQ(m.ui.texts().last(),
              QStringLiteral(" Hai caricato la classifica di banda, MA non hai calcolato i bonus.") + kCr +
                  QStringLiteral(" NON è possibile salvare se prima non conteggi i bonus"));

    // Row 1 computes HB9AAA. Two valid squares count for the 250 bonus, giving 500, and one counts
    // for the 500 option, giving 250. The bonus is 750, the multiplier is 3, and the total is 1000
    // + 750 = 1750.
    w.listacall->setCurrentRow(1);
    EXPECT_EQ(w.nome_call->text(), QStringLiteral("HB9AAA"));
    EXPECT_EQ(w.posiz_ione->text(), QStringLiteral("1"));
    EXPECT_EQ(w.qrb_valido->text(), QStringLiteral("1,000"));
    EXPECT_EQ(w.squares->text(), QStringLiteral("2"));
    EXPECT_EQ(w.Lista_squares->text(), QStringLiteral("JN26-JN46-"));
    EXPECT_EQ(w.errore_sqr->text(), QStringLiteral(" JN36"));
    EXPECT_EQ(w.squares_errore->text(), QStringLiteral("1"));
    EXPECT_EQ(w.Sqr_est->text(), QStringLiteral("2"));
    EXPECT_EQ(w.Lista_sqr_bonus250->text(), QStringLiteral("JN26 (hb9bbb-ZH)   JN46 (hb9ccc/p-VS)   "));
    EXPECT_EQ(w.Sqr_b250->text(), QStringLiteral("2"));
    EXPECT_EQ(w.punti_bonus250->text(), QStringLiteral("500"));
    EXPECT_EQ(w.b_250->text(), QStringLiteral("500"));
    EXPECT_EQ(w.Sqr_b500->text(), QStringLiteral("1"));
    EXPECT_EQ(w.b_1000->text(), QStringLiteral("0"));
    EXPECT_EQ(w.TOT_MOLT->text(), QStringLiteral("3"));
    EXPECT_EQ(w.Totale_Pbonus->text(), QStringLiteral("750"));
    EXPECT_EQ(w.extra_totale->text(), QStringLiteral("1,750"));
    EXPECT_EQ(w.country->text(), QStringLiteral("2"));
    EXPECT_EQ(w.List_country->text(), QStringLiteral("DL- + Altri 1"));
    EXPECT_FALSE(w.pref_scon->isHidden());
    EXPECT_EQ(w.pref_scon->text(),
              QStringLiteral(" Prefix sconosciuto <TA2ABC>   nel log di HB9AAA    pos in  classifica n°1"));
    // The computed line is the loaded line with total, multiplier and bonus appended in padded
    // columns.
    const QString aFatta = m.a + QStringLiteral("      1750  3    750");
    EXPECT_EQ(w.evidenzia->text(), aFatta);
    // The file is rewritten as soon as the station is computed; its header is the first 142
    // characters of the list's header.
    EXPECT_EQ(m.file(), (QStringList{intestazioneCla().left(142), aFatta, m.b, m.c}));
    EXPECT_EQ(w.cambiamenti_non_salvati, 1);
    EXPECT_EQ(w.bonus_non_calcolati, 0);
    // The computation leaves a squares scratch file in the fixture directory; its name starts with
    // a space.
    EXPECT_TRUE(esisteFile(m.dir(QStringLiteral(" squares temp.txt"))));

    // Not every station is computed yet.
    w.Ordina_salva_cla->click();
    EXPECT_TRUE(m.ui.texts().last().startsWith(QStringLiteral(" NON HAI TERMINATO IL CALCOLO DEI BONUS.")));

    // Down the list with the arrow key.
    w.listacall->setFocus();
    // Moving the selection with the arrow key computes each station it lands on, just as
    // setCurrentRow does.
    QTest::keyClick(w.listacall, Qt::Key_Down);
    EXPECT_EQ(w.nome_call->text(), QStringLiteral("HB9BBB"));
    // HB9BBB has no unknown prefix, so the warning label is hidden again.
    EXPECT_TRUE(w.pref_scon->isHidden());
    QTest::keyClick(w.listacall, Qt::Key_Down);
    EXPECT_EQ(w.nome_call->text(), QStringLiteral("HB9CCC/P"));
    EXPECT_EQ(w.country->text(), QStringLiteral("0"));
    // HB9BBB's single QSO gives one square worth 250: 1200 + 250 = 1450 with multiplier 1.
    // HB9CCC/P has no QSOs, so its line stays at 300 with 0 and 0.
    const QString bFatta = m.b + QStringLiteral("      1450  1    250");
    const QString cFatta = m.c + QStringLiteral("       300  0      0");
    EXPECT_EQ(m.file(), (QStringList{intestazioneCla().left(142), aFatta, bFatta, cFatta}));

    // Counting the messages shown so far lets the next check prove the save adds none.
    const int mostrati = int(m.ui.shown().size());
    w.Ordina_salva_cla->click();
    EXPECT_EQ(int(m.ui.shown().size()), mostrati);
    // Totals of 1750, 1450 and 300 are already in descending order, so the sorted file matches the
    // computed one.
    EXPECT_EQ(m.file(), (QStringList{intestazioneCla().left(142), aFatta, bFatta, cFatta}));
    // After the save, each list row gains its position in the ranking, but the file lines do not.
    EXPECT_EQ(voci(w.listacall), (QStringList{intestazioneCla(), aFatta + QStringLiteral("  1"),
                                              bFatta + QStringLiteral("  2"), cFatta + QStringLiteral("  3")}));
    EXPECT_EQ(w.cambiamenti_non_salvati, 0);
    EXPECT_EQ(m.ctx.prg.mese.bonus_da_eseguire[QStringLiteral("2HB")], 0);
    EXPECT_TRUE(m.voce(Voce::CLA_mese_excel)->isEnabled());

    // Leaving with nothing unsaved asks nothing.
    m.principale.hide();
    w.ESCi_moltiplicatori->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(m.principale.isVisible());
    EXPECT_EQ(int(m.ui.shown().size()), mostrati);
}

// The sort puts the highest month total first; a station computed again after the save
// writes its line in the list's order until the next save.
TEST(FinestraBonus, OrdineDopoIlSalvataggio)
{
    MeseDelBonus m;
    FinestraBonus w(m.ctx);
    opzione(w, "Option2")->click();
    // Every station is computed before the save, so the save is accepted.
    for (int r = 1; r <= 3; ++r) w.listacall->setCurrentRow(r);
    w.Ordina_salva_cla->click();
    // 1750 and 1450: HB9AAA stays first.
    w.listacall->setCurrentRow(2);
    EXPECT_EQ(w.nome_call->text(), QStringLiteral("HB9BBB"));
    EXPECT_EQ(w.cambiamenti_non_salvati, 1);
    // The recomputed line is written without the position suffix the save added to the list.
    EXPECT_EQ(m.file()[2], m.b + QStringLiteral("      1450  1    250"));
}

TEST(FinestraBonus, RigaDiIntestazioneESelezioneVuota)
{
    MeseDelBonus m;
    FinestraBonus w(m.ctx);
    opzione(w, "Option2")->click();
    w.listacall->setCurrentRow(1);
    const QStringList file = m.file();
    // Row 0 is the header. Selecting it empties the station fields, zeroes the counts and leaves
    // the file as it was.
    w.listacall->setCurrentRow(0);
    EXPECT_TRUE(w.evidenzia->text().isEmpty());
    EXPECT_TRUE(w.nome_call->text().isEmpty());
    EXPECT_TRUE(w.Lista_sqr_bonus250->text().isEmpty());
    EXPECT_EQ(w.Sqr_b250->text(), QStringLiteral("0"));
    EXPECT_EQ(w.country->text(), QStringLiteral("0"));
    EXPECT_EQ(w.posiz_ione->text(), QStringLiteral("1"));
    EXPECT_EQ(m.file(), file);

    // The options rerun the computation of the line selected: none here.
    w.Check_errore->click();
    EXPECT_EQ(w.check_squares->text(), QStringLiteral("Squares totali validi"));
    EXPECT_EQ(m.file(), file);
    EXPECT_TRUE(m.ui.shown().empty());
}

// Each bonus option recomputes the station at once; its boxes show none when unticked.
TEST(FinestraBonus, OpzioniRicalcolano)
{
    MeseDelBonus m;
    FinestraBonus w(m.ctx);
    opzione(w, "Option2")->click();
    w.listacall->setCurrentRow(1);
    // Unticking the 250 option leaves only the 500 one: one square, 250 points, giving 1250 with
    // multiplier 1. Unticking 500 as well leaves the base 1000.
    w.Check_Sqr_b250->click();
    EXPECT_TRUE(w.Lista_sqr_bonus250->text().isEmpty());
    EXPECT_EQ(w.Sqr_b250->text(), QStringLiteral("0"));
    EXPECT_EQ(w.punti_bonus250->text(), QStringLiteral("0"));
    EXPECT_EQ(m.file()[1], m.a + QStringLiteral("      1250  1    250"));
    w.Check_Sqr_b500->click();
    EXPECT_EQ(m.file()[1], m.a + QStringLiteral("      1000  0      0"));

    // Without the error list the lost square is back.
    w.Check_Sqr_b250->click();
    w.Check_errore->click();
    EXPECT_EQ(w.check_squares->text(), QStringLiteral("Squares totali"));
    // Without the error list, JN36 counts again: three squares.
    EXPECT_EQ(w.squares->text(), QStringLiteral("3"));
    EXPECT_TRUE(w.errore_sqr->text().isEmpty());
    EXPECT_EQ(w.Sqr_b250->text(), QStringLiteral("3"));
    w.check_squares->click();
    // The 500 option is still unticked here, so the three squares give 3 × 250 = 750 on top of
    // 1000.
    EXPECT_EQ(m.file()[1], m.a + QStringLiteral("      1750  3    750"));
    EXPECT_TRUE(m.ui.shown().empty());
}

TEST(FinestraBonus, LogOListaErroriMancanti)
{
    MeseDelBonus m;
    // Only HB9AAA's error list is removed; its QSOs stay.
    cancellaFile(fileErrori(m.ctx.prg.percorsi.cartella_trofeo, QStringLiteral("2HB"), QStringLiteral("HB9AAA"),
                            m.ctx.prg.mese.mese_contest));
    FinestraBonus w(m.ctx);
    opzione(w, "Option2")->click();
    w.listacall->setCurrentRow(1);
    // The computation stops with one message, leaves the line untouched and records no change.
    EXPECT_EQ(m.ui.texts(), QStringList{kLogMancante});
    EXPECT_EQ(m.file()[1], m.a);
    EXPECT_EQ(w.cambiamenti_non_salvati, 0);
    // A station without QSOs never needs its list.
    w.listacall->setCurrentRow(3);
    EXPECT_EQ(m.ui.texts().size(), 1);
    // Without the error option the station is computed, its square JN36 included.
    w.listacall->setCurrentRow(1);
    w.Check_errore->click();
    // With errors ignored, all three squares count at 250 and one at 500: 750 + 250 = 1000 bonus,
    // multiplier 4, total 2000.
    EXPECT_EQ(m.file()[1], m.a + QStringLiteral("      2000  4   1000"));

    // No QSO file for the category: every station with the same message.
    MeseDelBonus senza;
    // Unlike the missing error list, a missing QSO file stops even HB9CCC/P, which has no QSOs.
    cancellaFile(fileSommaQso(senza.ctx.prg.percorsi.cartella_trofeo, QStringLiteral("2HB")));
    FinestraBonus v(senza.ctx);
    opzione(v, "Option2")->click();
    v.listacall->setCurrentRow(3);
    EXPECT_EQ(senza.ui.texts(), QStringList{kLogMancante});
}

TEST(FinestraBonus, ClassificheRifiutate)
{
    MeseDelBonus m;
    FinestraBonus w(m.ctx);
    // A missing ranking is named, also for a microwave band; the frame keeps its caption.
    opzione(w, "Option5")->click();
    opzione(w, "Option1")->click();
    EXPECT_EQ(m.ui.texts(), (QStringList{QStringLiteral(" Classifica 23H non presente."),
                                         QStringLiteral(" Classifica 1HB non presente.")}));
    EXPECT_EQ(w.listacall->count(), 0);
    EXPECT_EQ(w.Frame_Classifica_gene_banda->title(), QStringLiteral("Classifica generale con bonus"));

    // An unfinished check: the ranking is shown and cannot be saved.
    m.ui.clear();
    // A ranking holding a line that was not checked still loads and lists, but the save is
    // refused.
    m.scriviClassifica({m.a, test::rigaNonControllata(QStringLiteral("HB9BBB"), 5)});
    opzione(w, "Option2")->click();
    ASSERT_EQ(m.ui.shown().size(), 1u);
    EXPECT_EQ(m.ui.texts().first(), QStringLiteral(" Il controllo di questa classifica non è terminato.") + kCr +
                                        QStringLiteral(" Il punteggio finale risulterebbe alterato.") + kCr +
                                        QStringLiteral(" Esci e termina i controlli."));
    EXPECT_EQ(w.listacall->count(), 3);
    EXPECT_EQ(w.Frame_Classifica_gene_banda->title(), QStringLiteral("Classifica generale con bonus  2HB - 144 MHz"));
    // With an unchecked ranking, the title names the category and month instead of the ranking's
    // file.
    EXPECT_EQ(w.windowTitle(), QStringLiteral("R I V U R  VELK  Ver. 2021-101 ") + titoloContest() +
                                   QStringLiteral("       categoria : 2HB marzo 2024"));
    w.Ordina_salva_cla->click();
    EXPECT_EQ(m.ui.texts().last(), QStringLiteral(" Devi terminare i controlli (Opz. 4 menu), prima di salvare"));

    // A corrupt header: nothing shown, nothing to save.
    m.ui.clear();
    // Writing the lines without the header makes the ranking fail to load, and the bonus is marked
    // as not computed.
    ASSERT_EQ(scriviRighe(m.classifica(), {m.a, m.b}), 0);
    opzione(w, "Option2")->click();
    EXPECT_EQ(m.ui.texts(), QStringList{QStringLiteral(" file clssifica corrotto o non valido ")});
    EXPECT_EQ(w.listacall->count(), 0);
    EXPECT_EQ(w.bonus_non_calcolati, 1);
}

// A ranking that cannot be loaded after one that was: the list, its frame and its count are
// emptied together, and nothing names the earlier band.
TEST(FinestraBonus, ClassificaMancanteDopoUnaCaricata)
{
    MeseDelBonus m;
    FinestraBonus w(m.ctx);
    opzione(w, "Option2")->click();
    ASSERT_EQ(w.listacall->count(), 4);
    ASSERT_EQ(w.Text1->text(), QStringLiteral("3"));
    ASSERT_EQ(w.Frame_Classifica_gene_banda->title(), QStringLiteral("Classifica generale con bonus  2HB - 144 MHz"));
    // Neither option has a ranking in the fixture. 2HB is loaded again before each, so every pass
    // starts from a loaded list.
    for (const char* o : {"Option8", "Option3"}) {
        SCOPED_TRACE(o);
        opzione(w, "Option2")->click();
        opzione(w, o)->click();
        EXPECT_EQ(w.listacall->count(), 0);
        EXPECT_EQ(w.Frame_Classifica_gene_banda->title(), QStringLiteral("Classifica generale con bonus"));
        // Text1 drops to 0 along with the list.
        EXPECT_EQ(w.Text1->text(), QStringLiteral("0"));
        w.Ordina_salva_cla->click();
        EXPECT_EQ(m.ui.texts().last(), QStringLiteral(" E'necessario caricare una classifica"));
    }
}

TEST(FinestraBonus, UscitaConCambiamentiNonSalvati)
{
    MeseDelBonus m;
    FinestraBonus w(m.ctx);
    w.show();
    opzione(w, "Option2")->click();
    const QStringList caricato = m.file();
    w.listacall->setCurrentRow(2);
    const QStringList calcolato = m.file();
    ASSERT_NE(calcolato, caricato);

    // The queued answer is consumed by the next dialog. Cancel keeps the window open.
    m.ui.queue(QStringLiteral("cancel"));
    w.ESCi_moltiplicatori->click();
    ASSERT_EQ(m.ui.shown().size(), 1u);
    EXPECT_EQ(m.ui.shown()[0].text, QStringLiteral(" VUOI SALVARE ? "));
    EXPECT_EQ(m.ui.shown()[0].title,
              QStringLiteral(" ATTENZIONE sono stati eseguiti dei cambiamenti ma non sono stati salvati."));
    EXPECT_EQ(m.ui.shown()[0].buttons, QStringLiteral("yes/no/cancel"));
    EXPECT_TRUE(w.isVisible());

    // Yes: the save refuses (a station is not computed), and the window closes all the same;
    // the lines it did not save go, and the ranking is as it was loaded: a ranking whose every
    // line holds its bonus in an order that is not the ranking's would pass for a finished one.
    m.ui.queue(QStringLiteral("yes"));
    w.ESCi_moltiplicatori->click();
    EXPECT_TRUE(m.ui.texts().last().startsWith(QStringLiteral(" NON HAI TERMINATO IL CALCOLO DEI BONUS.")));
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(m.file(), caricato);

    // No: every station computed, nothing saved; the same.
    FinestraBonus v(m.ctx);
    v.show();
    opzione(v, "Option2")->click();
    // Computing from the bottom row up leaves the lines in the loaded order.
    for (int r = 3; r >= 1; --r) v.listacall->setCurrentRow(r);
    EXPECT_TRUE(m.file()[3].startsWith(m.c));
    m.ui.queue(QStringLiteral("no"));
    v.ESCi_moltiplicatori->click();
    EXPECT_FALSE(v.isVisible());
    EXPECT_EQ(m.file(), caricato);

    // A ranking sorted and saved stays so when the window goes.
    {
        FinestraBonus s(m.ctx);
        s.show();
        opzione(s, "Option2")->click();
        for (int r = 3; r >= 1; --r) s.listacall->setCurrentRow(r);
        s.Ordina_salva_cla->click();
    }
    EXPECT_NE(m.file(), caricato);
    // The save reorders and rewrites lines but neither adds nor drops any.
    EXPECT_EQ(m.file().size(), caricato.size());
}

// A disk that fills up after the load, after the first station or before the sorted save: the
// first write that fails stops the computation with one message, which names the file and the
// full disk; the stations computed are taken back (the ranking and the list as loaded, no
// journal left), and nothing is computed further down the list, so that the save that follows
// finds no bonus. Once room is made, loading and walking again gives the ranking of a run that
// never failed.
TEST(FinestraBonus, DiscoPienoFermaIlCalcoloAllaPrimaScritturaFallita)
{
    test::CartellaTemporanea radice;
    // The test is skipped where a small disk cannot be set up, and the reason is reported.
    if (const QString no = test::discoPiccoloNonDisponibile(radice(QStringLiteral("prova"))); !no.isEmpty())
        GTEST_SKIP() << no.toStdString();
    // The callback runs before each of rows 1 to 3 and before the save (step 4), so a case can
    // fill the disk at any one step.
    const auto percorri = [](FinestraBonus& w, const std::function<void(int)>& primaDi) {
        for (int r = 1; r <= 3; ++r) {
            primaDi(r);
            w.listacall->setCurrentRow(r);
        }
        primaDi(4);
        w.Ordina_salva_cla->click();
    };
    // The reference ranking comes from a normal run on the ordinary disk, to compare against after
    // room is made.
    QStringList atteso;
    {
        MeseDelBonus m;
        FinestraBonus w(m.ctx);
        opzione(w, "Option2")->click();
        percorri(w, [](int) {});
        ASSERT_TRUE(m.ui.shown().empty()) << m.ui.texts().join('\n').toStdString();
        ASSERT_EQ(leggiRighe(m.classifica(), atteso), 0);
    }
    const QString annullato = QStringLiteral("\r Calcolo dei bonus annullato: la classifica è rimasta com'era caricata.\r"
                                             " Rimuovi la causa, carica di nuovo la classifica e calcola di nuovo i bonus.");
    const QString rifiuto = QStringLiteral(" Hai caricato la classifica di banda, MA non hai calcolato i bonus.\r"
                                           " NON è possibile salvare se prima non conteggi i bonus");
    const struct {
        int pienoPrimaDi;  // the station row, 4 for the save
        bool squares;      // the station's list of squares fails, else the ranking
    } casi[] = {{1, true}, {2, true}, {4, false}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.pienoPrimaDi);
        MeseDelBonus m;
        const test::DiscoPiccolo disco(radice(QStringLiteral("disco-%1").arg(c.pienoPrimaDi)));
        ASSERT_TRUE(disco.montato()) << disco.errore.toStdString();
        const QString prog = unisci(disco.cartella(), QStringLiteral("prog"));
        // The fixture tree is copied onto the small disk, and both paths are pointed there, so
        // every write the window makes lands on it.
        test::copiaAlbero(m.path(), prog);
        m.ctx.prg.percorsi.cartella_programma = prog;
        m.ctx.prg.percorsi.cartella_trofeo = unisci(prog, QStringLiteral("Trofeo_VELK"));
        QStringList caricata;
        ASSERT_EQ(leggiRighe(m.classifica(), caricata), 0);

        FinestraBonus w(m.ctx);
        opzione(w, "Option2")->click();
        const QStringList lista = voci(w.listacall);
        percorri(w, [&](int r) {
            // The disk is filled only at the chosen step; earlier steps write normally.
            if (r == c.pienoPrimaDi) ASSERT_TRUE(disco.riempi(QStringLiteral("riempitivo"), 0));
        });
        // The message names the squares scratch file when a station's write fails, and the ranking
        // when the save's write fails.
        const QString file = c.squares ? unisci(prog, QStringLiteral(" squares temp.txt")) : m.classifica();
        const QString testa =
            c.squares ? QStringLiteral(" errore imprevisto numero: 61 nella linea : 0     MLT. Contatta l' autore del software_1.2.3")
                      : QStringLiteral(" errore imprevisto numero: 61 nella linea : 120  salva bonus 076  Contatta l' autore "
                                       "del software_1.2.3");
        QStringList attesi{testa + QStringLiteral("\r File: ") + file + QStringLiteral(" (disco pieno)") + annullato};
        // In the station cases, the final save then meets no computed bonus and adds its own
        // refusal; in the save case, the save's write is the failure.
        if (c.squares) attesi << rifiuto;
        EXPECT_EQ(m.ui.texts(), attesi);
        QStringList ora;
        ASSERT_EQ(leggiRighe(m.classifica(), ora), 0);
        EXPECT_EQ(ora, caricata);
        EXPECT_EQ(voci(w.listacall), lista);
        // No journal file may remain in the program folder.
        for (const QString& n : QDir(prog).entryList(QDir::Files)) EXPECT_FALSE(fileDiGiornale(n)) << n.toStdString();

        // With the filler removed, a fresh load and walk add no message and give the reference
        // ranking.
        ASSERT_TRUE(QFile::remove(unisci(disco.cartella(), QStringLiteral("riempitivo"))));
        opzione(w, "Option2")->click();
        percorri(w, [](int) {});
        EXPECT_EQ(m.ui.texts(), attesi);
        ASSERT_EQ(leggiRighe(m.classifica(), ora), 0);
        EXPECT_EQ(ora, atteso);
    }
}

TEST(FinestraBonus, RicercaDiUnaStazione)
{
    MeseDelBonus m;
    FinestraBonus w(m.ctx);
    w.show();
    opzione(w, "Option2")->click();
    w.sigla_call->setFocus();
    // Typed lowercase letters appear uppercase in the box.
    QTest::keyClicks(w.sigla_call, QStringLiteral("hb9ccc/p"));
    EXPECT_EQ(w.sigla_call->text(), QStringLiteral("HB9CCC/P"));
    QTest::keyClick(w.sigla_call, Qt::Key_Return);
    // Return selects the matching row and computes it, and records the call searched for.
    EXPECT_EQ(w.listacall->currentRow(), 3);
    EXPECT_EQ(w.nome_call->text(), QStringLiteral("HB9CCC/P"));
    EXPECT_EQ(m.ctx.prg.log.call_da_trovare, QStringLiteral("HB9CCC/P"));
    EXPECT_EQ(m.ctx.prg.verifica.stazione_scelta, 0);
    EXPECT_TRUE(m.ui.shown().empty());

    w.sigla_call->setText(QStringLiteral("HB9"));
    // A call not in the ranking is searched for by both Return and the button, each adding one
    // message with the text shown; the selection stays on row 3.
    QTest::keyClick(w.sigla_call, Qt::Key_Return);
    w.vai_a_un_call->click();
    EXPECT_EQ(m.ui.texts(), (QStringList{QStringLiteral(" il call  <HB9> non è in classifica "),
                                         QStringLiteral(" il call  <HB9> non è in classiifca ")}));
    EXPECT_EQ(w.listacall->currentRow(), 3);

    // An empty box: Enter and the button look for nothing.
    w.sigla_call->clear();
    QTest::keyClick(w.sigla_call, Qt::Key_Return);
    w.vai_a_un_call->click();
    EXPECT_EQ(m.ui.texts().size(), 2);
    // An empty search adds no message and clears the stored call.
    EXPECT_TRUE(m.ctx.prg.log.call_da_trovare.isEmpty());
}

TEST(FinestraBonus, SalvataggioDi1ECeMicroonde)
{
    // 1EC is saved without any station computed; its lines keep their order.
    MeseBonus uno(QStringLiteral("1EC"));
    const QString a = rigaControllata(QStringLiteral("DL1AAA"), 10);
    const QString b = rigaControllata(QStringLiteral("DL1BBB"), 20);
    uno.scriviClassifica({a, b});
    uno.ctx.prg.mese.bonus_da_eseguire[QStringLiteral("1EC")] = 1;
    FinestraBonus w(uno.ctx);
    // Option10 loads 1EC, whose title says it is scored like 1HB.
    opzione(w, "Option10")->click();
    EXPECT_EQ(w.Frame_Classifica_gene_banda->title(),
              QStringLiteral("Classifica generale con punteggio come 1HB - 50 MHz"));
    w.Ordina_salva_cla->click();
    EXPECT_TRUE(uno.ui.shown().empty());
    EXPECT_EQ(uno.ctx.prg.mese.bonus_da_eseguire[QStringLiteral("1EC")], 0);
    // The list keeps its rows without position suffixes.
    EXPECT_EQ(voci(w.listacall), (QStringList{intestazioneCla(), a, b}));

    // A home microwave band clears the flag of 5HB.
    MeseBonus micro(QStringLiteral("57H"));
    micro.scriviClassifica({rigaControllata(QStringLiteral("HB9AAA"), 10)});
    micro.scriviSommaQso({});
    micro.ctx.prg.mese.bonus_da_eseguire[QStringLiteral("5HB")] = 1;
    FinestraBonus v(micro.ctx);
    // Option6 loads the 57H ranking.
    opzione(v, "Option6")->click();
    v.listacall->setCurrentRow(1);
    v.Ordina_salva_cla->click();
    EXPECT_TRUE(micro.ui.shown().empty());
    EXPECT_EQ(micro.ctx.prg.mese.bonus_da_eseguire[QStringLiteral("5HB")], 0);
    // The computed line gets 10, 0 and 0 and, after the save, position 1.
    EXPECT_EQ(voci(v.listacall).last(),
              rigaControllata(QStringLiteral("HB9AAA"), 10) + QStringLiteral("        10  0      0  1"));
}

}  // namespace
}  // namespace velk
