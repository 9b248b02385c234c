/*
 * Drives the annual rankings window `FinestraAnnuale` in its three modes: sections, single bands
 * and microwaves. Each test clicks radio and push buttons and checks visibility, the enabled
 * state, the background colour, the focus and the messages collected in `p.ui`. The fixture points
 * `VELK_ANNUAL_ROOT` at an `annual` folder in the test directory, where monthly "x annuale" copies
 * go under `VELK 2024 anno`, and sets the contest month to March 2024. A run command reads those
 * copies into `LB_cla_anno` and arms its sort. A sort writes the annual file under `Trofeo_VELK`
 * and arms the next command of the band's chain, up to the export, which tests replace through
 * `impostaEsportazione`.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStringListModel>
#include <memory>

#include "cartella_programma.h"
#include "contest/riga_annuale.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "programma/costruzione.h"
#include "programma/menu_flusso.h"
#include "ricerca_nomi.h"
#include "scoring/finestra_annuale.h"

namespace velk {
namespace {

// Selects which opening command `apri` imitates; the order matches the `visibile` columns of
// `StatoInizialeDiOgniModo`.
enum class Modo { Sezioni, Bande, Microonde };

// The system face colour marks a control that is off. The light colours below are the band colours
// the tests expect: green for 1HB, yellow for 2HB, orange for 3HB, light red for 4HB, magenta for
// 5HB and cyan for the sections.
const QColor kFaccia = colori::kDiSistema;
const QColor kVerdeChiaro{192, 255, 192};
const QColor kGialloChiaro{255, 255, 192};
const QColor kArancioChiaro{255, 224, 192};
const QColor kRossoChiaro{255, 192, 192};
const QColor kMagenta{255, 192, 255};
const QColor kCiano{0, 255, 255};
// The month boxes are red for a missing month up to the contest month and white otherwise.
const QColor kRosso{255, 0, 0};
const QColor kBianco{255, 255, 255};

// Builds a 142-character annual line: the call is padded to 126 and the points are right-aligned
// in 6 columns. For example, `("HB9AAA", 10)` puts `"    10"` at indexes 126 to 131, followed by
// ten spaces.
QString stazione(const QString& call, int punti)
{
    return (call.leftJustified(126, QLatin1Char(' ')) + QString::number(punti).rightJustified(6)).leftJustified(142);
}

class FinestraAnnualeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Because this is set before any window exists, every run reads the copies that `copia`
        // writes.
        qputenv("VELK_ANNUAL_ROOT", p.dir("annual").toUtf8());
        p.meseAssegnato(QStringLiteral("MARZO 2024"));
        // Tests that need the branches refused for older spreadsheet versions lower this to 13
        // before opening the window.
        p.ctx.prg.versione.numero_versione_excel = 16;
    }
    void TearDown() override
    {
        w.reset();
        qunsetenv("VELK_ANNUAL_ROOT");
    }

    // The window as the opening command of `modo` leaves it.
    FinestraAnnuale& apri(Modo modo)
    {
        StatoMese& m = p.ctx.prg.mese;
        // Sections mode sets only `annuale_sezioni`. Both other modes set `annuale_singoli`, and
        // `annuale_5HB` then tells microwaves (1) from bands (0); sections mode leaves
        // `annuale_5HB` as it was.
        m.annuale_sezioni = modo == Modo::Sezioni ? 1 : 0;
        m.annuale_singoli = modo == Modo::Sezioni ? 0 : 1;
        if (modo != Modo::Sezioni) m.annuale_5HB = modo == Modo::Microonde ? 1 : 0;
        // Each call replaces the previous window, which `unique_ptr` deletes, so every `apri`
        // starts from a fresh initial state.
        w = std::make_unique<FinestraAnnuale>(p.ctx);
        // After construction, sections mode hides the categories and bands mode ticks the PDF
        // boxes.
        if (modo == Modo::Sezioni) w->nascondiCategorie();
        if (modo == Modo::Bande) w->spuntaPdf();
        return *w;
    }
    template <class T = QWidget>
    T* c(const char* nome) const
    {
        // Looks the control up by object name and casts it to `T`. A name that is not found, or a
        // control of another type, records a failure that names it.
        auto* o = qobject_cast<T*>(trovaOggetto(w.get(), QString::fromLatin1(nome)));
        EXPECT_TRUE(o) << nome;
        return o;
    }
    // The list view's model is read as a `QStringListModel`, and its strings are the rows shown.
    QStringList lista() const { return static_cast<QStringListModel*>(w->LB_cla_anno->model())->stringList(); }
    // A control that is on: enabled, in its colour, with the focus.
    void acceso(const char* nome, const QColor& colore) const
    {
        auto* b = c(nome);
        EXPECT_TRUE(b->isEnabled()) << nome;
        EXPECT_EQ(sfondo(b), colore) << nome;
        EXPECT_EQ(w->focusWidget(), b) << nome;
    }
    // Off means disabled and back on the face colour; the focus is not checked.
    void spento(const char* nome) const
    {
        EXPECT_FALSE(c(nome)->isEnabled()) << nome;
        EXPECT_EQ(sfondo(c(nome)), kFaccia) << nome;
    }
    // The monthly copies for year 2024 live in this folder of the annual store.
    void copia(const QString& nome, const QStringList& righe) { p.dir.scrivi("annual/VELK 2024 anno/" + nome, righe); }
    QString trofeo(const QString& rel) const { return p.dir(QStringLiteral("Trofeo_VELK/") + rel); }

    test::ProgrammaConMenu p;
    std::unique_ptr<FinestraAnnuale> w;
};

// The run, sort and export commands of the 1HB to 4HB rows, given by object name with case as
// written. The microwave row is listed apart in `kComandi5hb`.
const char* const kComandiBande[] = {
    "Esegui_1HB",   "ordina1HB",    "annuale1EC",   "Ordina1ec",  "Esp_excel1HB", "Esegui_2HB",   "ordina2HB",
    "Annuale2EC",   "Ordina2ec",    "Annuale2HBLP", "ordina2HBL", "Annuale2HBHP", "Ordina2HBH",   "Annuale2ECLP",
    "Ordina2ECL",   "Annuale2ECHP", "Ordina2ECH",   "Esp_excel2HB", "Esegui_3HB", "ordina3HB",    "Annuale3EC",
    "Ordina3ec",    "Annuale3HBLP", "ordina3HBL",   "Annuale3HBHP", "Ordina3HBH", "Annuale3ECLP", "Ordina3ECL",
    "Annuale3ECHP", "Ordina3ECH",   "Esp_excel3HB", "Esegui_4HB", "ordina4HB",    "Annuale4EC",   "Ordina4ec",
    "Esp_excel4HB"};
const char* const kComandi5hb[] = {"Esegui_5HB", "ordina5HB", "Annuale5EC", "Ordina5ec", "Esp_excel5HB"};

TEST_F(FinestraAnnualeTest, StatoInizialeDiOgniModo)
{
    struct Attesa {
        const char* controllo;
        // Indexed as `Modo`: sections, all bands, microwaves.
        bool visibile[3];  // sections, all bands, microwaves
    };
    const Attesa attese[] = {
        {"cat_annuale", {false, true, true}},  {"Opt_1HB", {false, true, false}}, {"Opt_4HB", {false, true, false}},
        {"Opt_5HB", {false, true, true}},      {"Check1", {false, true, false}},  {"Check4", {false, true, false}},
        {"sez_annuale", {true, true, true}},   {"Opt_SEZ", {true, false, false}}, {"Esegui_sez_A", {true, false, false}},
        {"ordina_A", {true, false, false}},    {"Esp_excelSEZ", {true, false, false}},
        {"Check_SZ", {true, false, false}},    {"Frame_inizio", {true, false, false}},
        {"Line1", {true, false, false}},       {"Line3", {true, false, false}},   {"Lbl_singoli", {false, true, true}},
        {"Lbl_sezioni", {true, false, false}}, {"LBL_stato", {true, true, true}}, {"esco", {true, true, true}},
    };
    const Modo modi[] = {Modo::Sezioni, Modo::Bande, Modo::Microonde};
    for (int i = 0; i < 3; ++i) {
        // Each mode gets a freshly opened window, so these checks see only the opening state.
        apri(modi[i]);
        for (const Attesa& a : attese) EXPECT_EQ(!c(a.controllo)->isHidden(), a.visibile[i]) << a.controllo << " modo " << i;
        for (const char* n : kComandiBande) {
            // Band commands show only in all-bands mode, and every command starts disabled in
            // every mode.
            EXPECT_EQ(!c(n)->isHidden(), i == 1) << n << " modo " << i;
            EXPECT_FALSE(c(n)->isEnabled()) << n;
        }
        for (const char* n : kComandi5hb) {
            EXPECT_EQ(!c(n)->isHidden(), i == 2) << n << " modo " << i;
            EXPECT_FALSE(c(n)->isEnabled()) << n;
        }
        // The title is the prompt, 23 spaces, then the active option. Microwaves read as single
        // bands here as well.
        EXPECT_EQ(w->cat_annuale->title(), QStringLiteral("Scegli la categoria da attivare") + QString(23, QLatin1Char(' ')) +
                                               QStringLiteral("Opzione attiva:   ") +
                                               (i == 0 ? QStringLiteral("Annuale SEZIONI") : QStringLiteral("Annuale BANDE Singole")));
        EXPECT_TRUE(lista().isEmpty());
        EXPECT_EQ(w->LB_cla_anno->font().pointSizeF(), 8);
        EXPECT_TRUE(c<QCheckBox>("Check1")->isChecked());
        EXPECT_TRUE(c<QCheckBox>("Check_SZ")->isChecked());
        EXPECT_EQ(sfondo(c("Shape1")), QColor(0, 255, 0));
        EXPECT_EQ(sfondo(c("LBL_stato")), kFaccia);
        // Only the end of the window title is fixed here: the month text after the heading.
        EXPECT_EQ(w->windowTitle().right(QStringLiteral("   Classifiche Annuali  MARZO 2024").size()),
                  QStringLiteral("   Classifiche Annuali  MARZO 2024"));
    }
    // The two headings, one character per column.
    EXPECT_EQ(w->Lbl_singoli->text(),
              QStringLiteral(" N   call         Gen     Feb     Mar     Apr     Mag     Giu     Lug     Ago     Set     "
                             "Ott     Nov    Dic    Mesi  Punti    Totale"));
    // The sections heading is checked by its width, 141, and by `Totale` starting at index 135.
    EXPECT_EQ(w->Lbl_sezioni->text().size(), 141);
    EXPECT_EQ(w->Lbl_sezioni->text().indexOf(QStringLiteral("Totale")), 135);
}

TEST_F(FinestraAnnualeTest, SceltaDellaCategoria)
{
    apri(Modo::Bande);
    // The microwaves belong to their own procedure.
    c<QRadioButton>("Opt_5HB")->click();
    // Clicking the microwave option in all-bands mode only shows this message; the 5HB run stays
    // off and the other rows stay shown.
    EXPECT_TRUE(p.ui.anyContains(QStringLiteral(" Per effettuare l' annuale delle microonde devi selezionare da menù\r"
                                                " la voce '' solo microonde '' e eseguire i passi elencati. ")));
    EXPECT_FALSE(w->Esegui_5HB->isEnabled());
    EXPECT_FALSE(w->Opt_1HB->isHidden());

    // The month's bonus still to do: the texts of 1HB and of the others.
    p.ctx.prg.mese.bonus_da_eseguire[QStringLiteral("1HB")] = 1;
    p.ctx.prg.mese.bonus_da_eseguire[QStringLiteral("3HB")] = 1;
    c<QRadioButton>("Opt_1HB")->click();
    c<QRadioButton>("Opt_3HB")->click();
    // `mid(1)` skips the microwave message from above.
    EXPECT_EQ(p.ui.texts().mid(1), (QStringList{
                                       QStringLiteral(" NON sono stati terminati i controlli. ( esegui Bonus). Opzione non eseguibile"),
                                       QStringLiteral(" NON sono stati terminati i controlli. Opzione non eseguibile")}));
    EXPECT_FALSE(w->Esegui_1HB->isEnabled());
    // A refused option keeps its band colour and hides nothing.
    EXPECT_EQ(sfondo(w->Opt_1HB), kVerdeChiaro);
    EXPECT_FALSE(w->Opt_2HB->isHidden());

    // A good choice: its run on, the other rows and the section frame off, the old annual
    // files of the category gone (the foreign category's power classes stay).
    for (const char* f : {"2HB/2HB Classifica Annuale.txt", "2EC/2EC Classifica Annuale.txt",
                          "2HB/2HB HI-Power Classifica Annuale.txt", "2EC/2EC HI-Power Classifica Annuale.txt"})
        p.dir.scrivi(QStringLiteral("Trofeo_VELK/") + f, {QStringLiteral("x")});
    c<QRadioButton>("Opt_2HB")->click();
    // A good choice arms its run in the band colour with the focus and puts the option itself back
    // on the face colour.
    acceso("Esegui_2HB", kGialloChiaro);
    EXPECT_EQ(sfondo(w->Opt_2HB), kFaccia);
    for (const char* n : {"Opt_1HB", "Esegui_1HB", "Check1", "Ordina4ec", "Opt_5HB", "sez_annuale"})
        EXPECT_TRUE(c(n)->isHidden()) << n;
    for (const char* n : {"Opt_2HB", "Ordina2ECH", "Esp_excel2HB", "Check2"}) EXPECT_FALSE(c(n)->isHidden()) << n;
    EXPECT_FALSE(esisteFile(trofeo("2HB/2HB Classifica Annuale.txt")));
    EXPECT_FALSE(esisteFile(trofeo("2EC/2EC Classifica Annuale.txt")));
    EXPECT_FALSE(esisteFile(trofeo("2HB/2HB HI-Power Classifica Annuale.txt")));
    // The 2EC HI-Power file survives, so the deletion covers the 2HB files and only the general
    // file of 2EC.
    EXPECT_TRUE(esisteFile(trofeo("2EC/2EC HI-Power Classifica Annuale.txt")));
    // The choice of 2HB adds no message to the three from before.
    EXPECT_EQ(p.ui.texts().size(), 3);
}

TEST_F(FinestraAnnualeTest, SceltaSenzaPdfEFileBloccato)
{
    // Version 13 makes the PDF refusal the first message.
    p.ctx.prg.versione.numero_versione_excel = 13;
    apri(Modo::Bande);
    p.dir.scrivi(QStringLiteral("Trofeo_VELK/4HB/4HB Classifica Annuale.txt"), {QStringLiteral("x")});
    p.dir.scrivi(QStringLiteral("Trofeo_VELK/4HB/4HB HI-Power Classifica Annuale.txt"), {QStringLiteral("x")});
    // A read-only file cannot be deleted, so the deletion stops there and names it in the second
    // message.
    ASSERT_EQ(impostaSolaLettura(trofeo("4HB/4HB Classifica Annuale.txt"), true), 0);
    c<QRadioButton>("Opt_4HB")->click();
    const QStringList t = p.ui.texts();
    ASSERT_EQ(t.size(), 2);
    EXPECT_EQ(t[0], QStringLiteral(" spiacente ma i PDF non sono disposnibili con questa versione di excel"));
    // The file that stands in the way is named; the ones after it stay.
    EXPECT_TRUE(t[1].contains(trofeo("4HB/4HB Classifica Annuale.txt"))) << t[1].toStdString();
    EXPECT_TRUE(esisteFile(trofeo("4HB/4HB HI-Power Classifica Annuale.txt")));
    // Without PDF support the row's PDF box is hidden and unticked.
    EXPECT_TRUE(w->Check4->isHidden());
    EXPECT_FALSE(w->Check4->isChecked());
    // The run is still armed despite both messages.
    acceso("Esegui_4HB", kRossoChiaro);
}

// Every sort command: what it turns off and what it turns on, in the band's colour.
TEST_F(FinestraAnnualeTest, CatenaDopoOgniOrdinamento)
{
    struct Passo {
        const char* ordina;
        std::vector<const char*> spenti;
        const char* poi;
        QColor colore;
    };
    const Passo passi[] = {
        {"ordina1HB", {"ordina1HB", "Esegui_1HB"}, "annuale1EC", kVerdeChiaro},
        {"Ordina1ec", {"ordina1HB", "Esegui_1HB", "annuale1EC", "Ordina1ec"}, "Esp_excel1HB", kVerdeChiaro},
        {"ordina2HB", {"ordina2HB", "Esegui_2HB"}, "Annuale2EC", kGialloChiaro},
        {"Ordina2ec", {"ordina2HB", "Esegui_2HB", "Annuale2EC", "Ordina2ec"}, "Annuale2HBLP", kGialloChiaro},
        {"ordina2HBL", {"ordina2HBL"}, "Annuale2HBHP", kGialloChiaro},
        {"Ordina2HBH", {"Ordina2HBH"}, "Annuale2ECLP", kGialloChiaro},
        {"Ordina2ECL", {"Ordina2ECL"}, "Annuale2ECHP", kGialloChiaro},
        {"Ordina2ECH", {"Ordina2ECH"}, "Esp_excel2HB", kGialloChiaro},
        {"ordina3HB", {"ordina3HB", "Esegui_3HB"}, "Annuale3EC", kArancioChiaro},
        {"Ordina3ec", {"ordina3HB", "Esegui_3HB", "Annuale3EC", "Ordina3ec"}, "Annuale3HBLP", kArancioChiaro},
        {"ordina3HBL", {"ordina3HBL"}, "Annuale3HBHP", kArancioChiaro},
        {"Ordina3HBH", {"Ordina3HBH"}, "Annuale3ECLP", kArancioChiaro},
        {"Ordina3ECL", {"Ordina3ECL"}, "Annuale3ECHP", kArancioChiaro},
        {"Ordina3ECH", {"Ordina3ECH"}, "Esp_excel3HB", kArancioChiaro},
        {"ordina4HB", {"ordina4HB", "Esegui_4HB"}, "Annuale4EC", kRossoChiaro},
        {"Ordina4ec", {"ordina4HB", "Esegui_4HB", "Annuale4EC", "Ordina4ec"}, "Esp_excel4HB", kRossoChiaro},
    };
    apri(Modo::Bande);
    // No file exists at this path, so each sort finds nothing to read.
    w->percorso_annuale = trofeo("1HB/1HB Classifica Annuale.txt");
    // One window goes through every step in turn. The 144 and 432 MHz power-class sorts turn off
    // only themselves, while the general and EC sorts also turn off the run that fed them.
    for (const Passo& s : passi) {
        // The commands it turns off stand on, as the chain would have left some of them.
        for (const char* n : s.spenti) c<QPushButton>(n)->setEnabled(true);
        c<QPushButton>(s.ordina)->click();
        for (const char* n : s.spenti) spento(n);
        acceso(s.poi, s.colore);
    }
    // No file before a sort: the list stays empty and no message is shown.
    EXPECT_TRUE(lista().isEmpty());
    EXPECT_TRUE(p.ui.texts().isEmpty());

    apri(Modo::Microonde);
    // Microwaves have a shorter chain of two sorts ending at their export.
    w->percorso_annuale = trofeo("5HB/5HB Classifica Annuale.txt");
    w->ordina5HB->setEnabled(true);
    w->ordina5HB->click();
    acceso("Annuale5EC", kMagenta);
    w->Ordina5ec->setEnabled(true);
    w->Ordina5ec->click();
    acceso("Esp_excel5HB", kMagenta);
}

TEST_F(FinestraAnnualeTest, FineCatenaSenzaEsportazione)
{
    // With the band's export hidden the last sort puts the window back instead.
    apri(Modo::Bande);
    c<QRadioButton>("Opt_1HB")->click();
    // Hiding the export makes `Ordina1ec` the end of the chain.
    w->Esp_excel1HB->hide();
    w->Ordina1ec->setEnabled(true);
    w->Ordina1ec->click();
    EXPECT_FALSE(w->Esp_excel1HB->isEnabled());
    // The window is put back: the option is unticked, keeps its band colour, and every band
    // command shows again with none enabled.
    EXPECT_FALSE(w->Opt_1HB->isChecked());
    EXPECT_EQ(sfondo(w->Opt_1HB), kVerdeChiaro);
    for (const char* n : kComandiBande) EXPECT_FALSE(c(n)->isHidden()) << n;
}

TEST_F(FinestraAnnualeTest, CorsaEOrdinamento)
{
    // January has HB9AAA with 10 and HB9BBB/P with 30; March has HB9BBB with 5.
    copia(QStringLiteral("1HB Classifica Mensile 50M gennaio 2024 x annuale.txt"),
          {QStringLiteral("intestazione"), stazione("HB9AAA", 10), stazione("HB9BBB/P", 30)});
    copia(QStringLiteral("1HB Classifica Mensile 50M marzo 2024 x annuale.txt"),
          {QStringLiteral("intestazione"), stazione("HB9BBB", 5)});
    apri(Modo::Bande);
    c<QRadioButton>("Opt_1HB")->click();
    w->Esegui_1HB->click();
    acceso("ordina1HB", kVerdeChiaro);
    spento("Esegui_1HB");
    ASSERT_EQ(lista().size(), 2);
    // Before sorting, HB9AAA comes first with 10 in January.
    EXPECT_TRUE(lista()[0].startsWith(QStringLiteral("1   HB9AAA          10  ")));
    // February is missing and lies before the contest month (March): red; the later months stay white.
    EXPECT_EQ(sfondo(w->mesi[1]), kRosso);
    for (int k : {0, 2, 3, 11}) EXPECT_EQ(sfondo(w->mesi[size_t(k)]), kBianco) << k;
    EXPECT_EQ(w->mese_mancante[3], 1);
    w->ordina1HB->click();
    EXPECT_EQ(lista().size(), 2);
    // HB9BBB/P's January 30 and HB9BBB's March 5 fall on one row, which the sort puts ahead of
    // HB9AAA.
    EXPECT_TRUE(lista()[0].startsWith(QStringLiteral("1   HB9BBB          30               5")));
    acceso("annuale1EC", kVerdeChiaro);
    QStringList file;
    ASSERT_EQ(leggiRighe(trofeo("1HB/1HB Classifica Annuale.txt"), file), 0);
    // The annual file on disk holds exactly the rows the list shows.
    EXPECT_EQ(file, lista());
}

// Every run command: its sort armed in the band's colour with the focus, itself off.
TEST_F(FinestraAnnualeTest, FineDiOgniCorsa)
{
    struct Corsa {
        const char* comando;
        const char* ordina;
        QColor colore;
    };
    const Corsa corse[] = {
        {"Esegui_1HB", "ordina1HB", kVerdeChiaro},     {"annuale1EC", "Ordina1ec", kVerdeChiaro},
        {"Esegui_2HB", "ordina2HB", kGialloChiaro},    {"Annuale2EC", "Ordina2ec", kGialloChiaro},
        {"Annuale2HBLP", "ordina2HBL", kGialloChiaro}, {"Annuale2HBHP", "Ordina2HBH", kGialloChiaro},
        {"Annuale2ECLP", "Ordina2ECL", kGialloChiaro}, {"Annuale2ECHP", "Ordina2ECH", kGialloChiaro},
        {"Esegui_3HB", "ordina3HB", kArancioChiaro},   {"Annuale3EC", "Ordina3ec", kArancioChiaro},
        {"Annuale3HBLP", "ordina3HBL", kArancioChiaro}, {"Annuale3HBHP", "Ordina3HBH", kArancioChiaro},
        {"Annuale3ECLP", "Ordina3ECL", kArancioChiaro}, {"Annuale3ECHP", "Ordina3ECH", kArancioChiaro},
        {"Esegui_4HB", "ordina4HB", kRossoChiaro},     {"Annuale4EC", "Ordina4ec", kRossoChiaro},
        {"Esegui_5HB", "ordina5HB", kMagenta},         {"Annuale5EC", "Ordina5ec", kMagenta},
    };
    // A store without copies: every run completes with an empty ranking.
    QDir().mkpath(p.dir("annual/VELK 2024 anno"));
    for (const Corsa& r : corse) {
        const bool microonde = QByteArray(r.comando).contains('5');
        // A command naming a 5 belongs to the microwave window. The window is reopened only when
        // the mode changes, so each mode's runs share one window.
        if (!w || (microonde != (p.ctx.prg.mese.annuale_5HB == 1))) apri(microonde ? Modo::Microonde : Modo::Bande);
        c<QPushButton>(r.comando)->setEnabled(true);
        c<QPushButton>(r.comando)->click();
        acceso(r.ordina, r.colore);
        spento(r.comando);
        EXPECT_TRUE(lista().isEmpty()) << r.comando;
        // Every month is missing; those up to March are red.
        EXPECT_EQ(w->mese_mancante, (std::array<int, 12>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1})) << r.comando;
        // March, the contest month itself, is red; April, after it, is white.
        EXPECT_EQ(sfondo(w->mesi[2]), kRosso) << r.comando;
        EXPECT_EQ(sfondo(w->mesi[3]), kBianco) << r.comando;
    }
    EXPECT_TRUE(p.ui.texts().isEmpty());
}

TEST_F(FinestraAnnualeTest, CorsaFallitaAspetta)
{
    // A folder stands in place of the February copy, so reading it fails.
    QDir().mkpath(p.dir("annual/VELK 2024 anno/2HB Classifica Mensile 144 febbraio 2024 x annuale.txt"));
    apri(Modo::Bande);
    c<QRadioButton>("Opt_2HB")->click();
    p.dir.scrivi(QStringLiteral("Trofeo_VELK/2HB/2HB Classifica Annuale.txt"), {QStringLiteral("prima")});
    w->Esegui_2HB->click();
    ASSERT_EQ(p.ui.texts().size(), 1);
    // Only the start of the message is fixed; the rest is left open.
    EXPECT_TRUE(p.ui.texts()[0].startsWith(
        QStringLiteral(" errore imprevisto numero: 75 nella linea : 230  mod. anno 2HB   Contatta l' autore del software_1.2.3\r")))
        << p.ui.texts()[0].toStdString();
    // After the failure the run stays armed, the sort stays off, and the old annual file is left
    // as it was.
    acceso("Esegui_2HB", kGialloChiaro);
    EXPECT_FALSE(w->ordina2HB->isEnabled());
    EXPECT_EQ(p.dir.leggi("Trofeo_VELK/2HB/2HB Classifica Annuale.txt"), QStringList{QStringLiteral("prima")});
}

TEST_F(FinestraAnnualeTest, OrdinamentoFallitoProsegue)
{
    // A ranking that cannot be read (a folder stands under its name): the sort's own
    // message, and the chain goes on as after a sort.
    apri(Modo::Bande);
    c<QRadioButton>("Opt_1HB")->click();
    QDir().mkpath(trofeo(QStringLiteral("1HB/1HB Classifica Annuale.txt")));
    w->percorso_annuale = trofeo(QStringLiteral("1HB/1HB Classifica Annuale.txt"));
    w->ordina1HB->setEnabled(true);
    w->ordina1HB->click();
    // The sort's message ends with the file path and the reason the access failed.
    EXPECT_EQ(p.ui.texts(), QStringList{QStringLiteral(" errore imprevisto numero: 75 nella linea : 100  mod ORD generale  "
                                                       "1039 Contatta l' autore del software_1.2.3\r File: ") +
                                        trofeo(QStringLiteral("1HB/1HB Classifica Annuale.txt")) + " (accesso al percorso non riuscito)"});
    EXPECT_TRUE(lista().isEmpty());
    spento("ordina1HB");
    spento("Esegui_1HB");
    // Even after the failure the chain moves on to the 1EC run.
    acceso("annuale1EC", kVerdeChiaro);
}

TEST_F(FinestraAnnualeTest, MesiMancanti)
{
    struct Caso {
        const char* nome;
        QString mese;
        QString anno;
        std::vector<int> mancanti;
        std::vector<int> rossi;
    };
    // Each case lists the months flagged missing and the ones expected red. Missing months up to
    // the contest month are red: in March, February is red and May is not. In December every
    // missing month is red. In January only January is red. A year other than the month's year
    // paints none.
    const Caso casi[] = {
        {"March: February red, May not", "MARZO 2024", "2024", {2, 5}, {2}},
        {"December: every missing month", "DICEMBRE 2024", "2024", {1, 7, 12}, {1, 7, 12}},
        {"January", "GENNAIO 2024", "2024", {1, 2}, {1}},
        {"another year than the month's", "MARZO 2024", "2023", {1, 2}, {}},
        {"no month missing", "MARZO 2024", "2024", {}, {}},
    };
    apri(Modo::Bande);
    for (const Caso& c : casi) {
        p.ctx.prg.mese.mese_contest = c.mese;
        p.ctx.prg.mese.anno_contest = c.anno;
        // Between cases the boxes go back to white and the flags are cleared, so each case starts
        // clean.
        w->azzera_colori_mesi();
        w->mese_mancante.fill(0);
        for (int m : c.mancanti) w->mese_mancante[size_t(m - 1)] = 1;
        // Colouring twice must give the same result as once.
        w->colora_mesi_mancanti();
        w->colora_mesi_mancanti();
        for (int k = 1; k <= 12; ++k) {
            const bool rosso = std::find(c.rossi.begin(), c.rossi.end(), k) != c.rossi.end();
            EXPECT_EQ(sfondo(w->mesi[size_t(k - 1)]), rosso ? kRosso : kBianco) << c.nome << " month " << k;
        }
    }
    // The colouring paints, never clears: a box red from before stays red.
    w->mese_mancante.fill(0);
    w->mese_mancante[0] = 1;
    w->colora_mesi_mancanti();
    w->mese_mancante.fill(0);
    w->colora_mesi_mancanti();
    EXPECT_EQ(sfondo(w->mesi[0]), kRosso);
}

TEST_F(FinestraAnnualeTest, RipristinoDiOgniModo)
{
    // All bands, after the 144 MHz chain.
    apri(Modo::Bande);
    c<QRadioButton>("Opt_2HB")->click();
    w->Esp_excel2HB->setEnabled(true);
    w->Bar1->setValue(3);
    w->LBL_tempo->setText(QStringLiteral("tempo"));
    // The reset unchecks all band options, restores their colours, shows every band command, turns
    // the exports off, empties `Bar1` and `LBL_tempo`, and keeps the sections frame hidden.
    w->resetta_pulsanti_annuale();
    for (QRadioButton* o : {w->Opt_1HB, w->Opt_2HB, w->Opt_3HB, w->Opt_4HB}) EXPECT_FALSE(o->isChecked());
    EXPECT_EQ(sfondo(w->Opt_2HB), kGialloChiaro);
    for (const char* n : kComandiBande) EXPECT_FALSE(c(n)->isHidden()) << n;
    for (const char* n : {"Esp_excel1HB", "Esp_excel2HB", "Esp_excel3HB", "Esp_excel4HB"}) spento(n);
    // The runs and sorts keep their state: the chain has turned them off on its way.
    EXPECT_TRUE(w->Esegui_2HB->isEnabled());
    EXPECT_TRUE(w->sez_annuale->isHidden());
    EXPECT_EQ(w->Bar1->value(), 0);
    EXPECT_TRUE(w->LBL_tempo->text().isEmpty());
    EXPECT_EQ(sfondo(w->Opt_SEZ), kCiano);

    // Microwaves: only the 5HB row comes back; the list and the labels keep what they hold.
    apri(Modo::Microonde);
    c<QRadioButton>("Opt_5HB")->click();
    w->LBL_tempo->setText(QStringLiteral("tempo"));
    // In microwave mode the reset leaves `LBL_tempo` as it is.
    w->resetta_pulsanti_annuale();
    EXPECT_FALSE(w->Opt_5HB->isChecked());
    EXPECT_EQ(sfondo(w->Opt_5HB), kMagenta);
    for (const char* n : kComandi5hb) EXPECT_FALSE(c(n)->isHidden()) << n;
    spento("Esp_excel5HB");
    EXPECT_EQ(w->LBL_tempo->text(), QStringLiteral("tempo"));

    // Sections: the category frame shows again, still without its commands.
    apri(Modo::Sezioni);
    w->Opt_SEZ->click();
    // In sections mode the reset shows the category frame again with its sections title, but the
    // band commands stay hidden.
    w->resetta_pulsanti_annuale();
    EXPECT_FALSE(w->cat_annuale->isHidden());
    EXPECT_TRUE(w->cat_annuale->title().endsWith(QStringLiteral("Annuale SEZIONI")));
    EXPECT_TRUE(w->Esegui_1HB->isHidden());
    EXPECT_FALSE(w->Opt_SEZ->isChecked());
    EXPECT_EQ(sfondo(w->Opt_SEZ), kCiano);
    spento("Esp_excelSEZ");
}

TEST_F(FinestraAnnualeTest, SezioniConUnFoglioDiCalcoloVecchio)
{
    // Below version 14 the section ranking is still built and sorted; its export is hidden,
    // so the sort puts the window back.
    p.ctx.prg.versione.numero_versione_excel = 13;
    // The section run writes into this folder, so it must exist beforehand.
    QDir().mkpath(trofeo("Sezioni_DUNO"));
    QDir().mkpath(p.dir("annual/VELK 2024 anno"));
    apri(Modo::Sezioni);
    w->Opt_SEZ->click();
    // Choosing sections with version 13 shows this message, hides the export, unticks `Check_SZ`
    // and hides `Frame_inizio`, yet still arms the run.
    EXPECT_EQ(p.ui.texts(), QStringList{QStringLiteral(" Spiacente ma è necessario versione excel dal 2010 in poi,\r"
                                                       " per esportare la classiifca in excel")});
    EXPECT_TRUE(w->Esp_excelSEZ->isHidden());
    EXPECT_FALSE(w->Check_SZ->isChecked());
    EXPECT_TRUE(w->Frame_inizio->isHidden());
    EXPECT_EQ(sfondo(w->Opt_SEZ), kFaccia);
    acceso("Esegui_sez_A", kCiano);
    w->Esegui_sez_A->click();
    acceso("ordina_A", kCiano);
    // The run has written the section annual file.
    EXPECT_TRUE(esisteFile(trofeo("Sezioni_DUNO/Sezioni DUNO Annuale.txt")));
    // With the export hidden, the sort ends the chain and puts the window back.
    w->ordina_A->click();
    spento("ordina_A");
    spento("Esegui_sez_A");
    spento("Esp_excelSEZ");
    EXPECT_FALSE(w->Opt_SEZ->isChecked());
    EXPECT_FALSE(w->cat_annuale->isHidden());
    EXPECT_TRUE(lista().isEmpty());
}

TEST_F(FinestraAnnualeTest, Esportazioni)
{
    std::vector<RichiestaEsportazioneAnnuale> richieste;
    bool riuscita = true;
    // Stands in for the export: it records each request, drives the progress object as a real
    // export would, and returns `riuscita` as its outcome.
    const auto esporta = [&](const RichiestaEsportazioneAnnuale& r, AvanzamentoAnnuale& a) {
        richieste.push_back(r);
        a.stato(QStringLiteral(" in corso"));
        a.barra(3);
        a.tempo(QStringLiteral("tempo"));
        return riuscita;
    };
    // The band's PDF box travels with the request; the month boxes are cleared first and the
    // window is put back after.
    apri(Modo::Bande);
    w->impostaEsportazione(esporta);
    w->Check2->setChecked(false);
    impostaSfondo(w->mesi[0], kRosso);
    w->Esp_excel2HB->setEnabled(true);
    w->Esp_excel2HB->click();
    ASSERT_EQ(richieste.size(), 1u);
    EXPECT_EQ(richieste[0].cosa, EsportazioneAnnuale::Banda144);
    EXPECT_FALSE(richieste[0].pdf);
    // The request carries these page-layout and printer values for the 144 MHz band.
    EXPECT_EQ(richieste[0].valoreImpaginazione, 35);
    EXPECT_TRUE(richieste[0].stampanteDisponibile);
    // The month box painted red before the click is white again, so the boxes are cleared before
    // exporting.
    EXPECT_EQ(sfondo(w->mesi[0]), kBianco);
    spento("Esp_excel2HB");
    // After the export the bar and the time are cleared, while the state label keeps the last text
    // it was given.
    EXPECT_EQ(w->Bar1->value(), 0);
    EXPECT_TRUE(w->LBL_tempo->text().isEmpty());
    EXPECT_EQ(w->LBL_stato->text(), QStringLiteral(" in corso"));

    // The microwaves' export gives the main window back its bonus, workbook and annual steps.
    for (Voce v : {Voce::Moltiplicatori, Voce::CLA_mese_excel, Voce::cla_singoli_anno}) p.menu->abilita(v, false);
    apri(Modo::Microonde);
    w->impostaEsportazione(esporta);
    w->Esp_excel5HB->setEnabled(true);
    w->Esp_excel5HB->click();
    EXPECT_EQ(richieste.back().cosa, EsportazioneAnnuale::Microonde);
    for (Voce v : {Voce::Moltiplicatori, Voce::CLA_mese_excel, Voce::cla_singoli_anno}) EXPECT_TRUE(p.menu->abilitata(v));

    // The sections' export ticks its menu item when it comes to its normal end.
    apri(Modo::Sezioni);
    w->impostaEsportazione(esporta);
    // A failed export leaves the sections menu item unticked; the successful one below ticks it.
    riuscita = false;
    w->Esp_excelSEZ->setEnabled(true);
    w->Esp_excelSEZ->click();
    // `Check_SZ` is ticked when the window opens, so the sections request asks for a PDF.
    EXPECT_TRUE(richieste.back().pdf);
    EXPECT_FALSE(p.menu->spuntata(Voce::Cla_sezioni_anno));
    riuscita = true;
    w->Esp_excelSEZ->setEnabled(true);
    w->Esp_excelSEZ->click();
    EXPECT_TRUE(p.menu->spuntata(Voce::Cla_sezioni_anno));
    spento("Esp_excelSEZ");
}

TEST_F(FinestraAnnualeTest, NienteParteMentreSiEsporta)
{
    // The export lets the window's events through: a click meanwhile starts nothing.
    apri(Modo::Bande);
    // While the export runs, exit, a category choice and close are all tried. None of them takes
    // effect: `Esegui_1HB` stays off and the main window stays hidden.
    w->impostaEsportazione([&](const RichiestaEsportazioneAnnuale&, AvanzamentoAnnuale&) {
        w->esco->click();
        w->Opt_1HB->click();
        w->close();
        EXPECT_FALSE(w->Esegui_1HB->isEnabled());
        EXPECT_TRUE(p.principale.isHidden());
        return true;
    });
    p.principale.hide();
    w->show();
    w->Esp_excel1HB->setEnabled(true);
    w->Esp_excel1HB->click();
    // The window is still shown afterwards and no message came from the ignored clicks.
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(p.ui.texts().isEmpty());
}

TEST_F(FinestraAnnualeTest, Uscita)
{
    apri(Modo::Bande);
    p.principale.hide();
    // Exiting hides this window and shows and enables the main window again.
    w->esco->click();
    EXPECT_TRUE(w->isHidden());
    EXPECT_TRUE(p.principale.isVisible());
    EXPECT_TRUE(p.principale.isEnabled());
    // Exiting leaves `annuale_singoli` at 1, as `apri` set it.
    EXPECT_EQ(p.ctx.prg.mese.annuale_singoli, 1);
}

}  // namespace
}  // namespace velk
