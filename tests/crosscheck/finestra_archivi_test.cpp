// The cross-check window's archive commands, searches of a call and web look-ups.

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTcpServer>
#include <gtest/gtest.h>

#include "platform/files.h"
#include <memory>

#include "archivio_di_prova.h"
#include "cartella_programma.h"
#include "contest/nomi_file.h"
#include "contest/righe_librerie.h"
#include "contest/vb.h"
#include "crosscheck/finestra_verifica.h"
#include "programma/costruzione.h"

namespace velk {
namespace {

// Twelve spaces: the indent the locator list puts before each archive entry.
const QString k12(12, ' ');

// Collects the texts of a list widget's rows in display order.
QStringList righe(const QListWidget* l)
{
    QStringList out;
    for (int i = 0; i < l->count(); ++i) out << l->item(i)->text();
    return out;
}

// A foreign library line: call padded to 12 columns, locator, then 18 filler characters. The
// window's lists show only its first 36 characters. Banco's member of the same name hides this
// function inside the struct.
QString biblioteca(const QString& call, const QString& loc)
{
    return colonna(call, 12) + loc + "abcdefghijklmnopqr";
}

// A program folder with a month assigned and category 2HB under check. Clearing the two
// environment variables leaves the look-up addresses to velk.conf or the built-in ones. finestra()
// builds a new window each time it is called, replacing and destroying the previous one.
struct Banco : test::CartellaProgramma {
    Banco()
    {
        meseAssegnato("MARZO 2024");
        qunsetenv("VELK_LOOKUP_CALL_URL");
        qunsetenv("VELK_LOOKUP_LOCATOR_URL");
        ctx.prg.verifica.categoria = "2HB";
    }
    // Writes raw bytes as the call archive file of the program folder.
    void archivio(const QByteArray& dati) { ASSERT_EQ(scriviByte(dir("Orvan_book.bin"), dati), 0); }
    // Replaces the foreign library with the given lines.
    void biblioteca(const QStringList& righe) { dir.scrivi("Trofeo_VELK/Biblioteca_VELK/biblioteca_estera.VELK", righe); }
    FinestraVerifica& finestra()
    {
        w = std::make_unique<FinestraVerifica>(ctx);
        return *w;
    }
    // Texts of every message the window has shown so far, in order.
    QStringList testi() const { return ui.texts(); }
    std::unique_ptr<FinestraVerifica> w;
};

// Three archive entries, each a 12-column call, a locator and four trailing characters. Loading
// through the archive button keeps only the first 18 characters.
const QStringList kVoci = {"QQ1ABC      JN45AB1234", "QQ9ABC/P    JN46AA5678", "QR7ABC      JN47CC9999"};

TEST(FinestraArchivi, ArchivioLettoUnaVoltaPerSessione)
{
    Banco b;
    b.archivio(test::archivio(kVoci));
    b.biblioteca({biblioteca("QQ1ABC/P", "JN45AB")});
    FinestraVerifica& w = b.finestra();
    // The button is shown first so that its hiding after loading can be checked.
    w.archivio->show();
    w.archivio->click();
    const ListeMese& l = b.ctx.prg.liste;
    // The entries are cut to call and locator, 18 characters each.
    EXPECT_EQ(l.archivio_call, (QStringList{"QQ1ABC      JN45AB", "QQ9ABC/P    JN46AA", "QR7ABC      JN47CC"}));
    EXPECT_EQ(l.contatore_archivio, 3);
    EXPECT_EQ(l.archivio_caricato, 1);
    EXPECT_EQ(l.archivio_non_disponibile, 0);
    // Loading the archive also loads the foreign library, here with one line.
    EXPECT_EQ(l.libreria_estera_caricata, 1);
    EXPECT_EQ(l.numero_righe_estere, 1);
    // After loading, the button hides, the archive view is disabled and both searches become
    // available.
    EXPECT_TRUE(w.archivio->isHidden());
    EXPECT_FALSE(w.Vis_archivio->isEnabled());
    EXPECT_TRUE(w.cerca_su_tutto->isEnabled());
    EXPECT_TRUE(w.ric_in_quel_locatore->isEnabled());
    EXPECT_TRUE(b.ui.shown().empty());

    // Neither the button nor the archive view reads the file again: the entries keep the
    // form of the first loading.
    ASSERT_EQ(cancellaFile(b("Orvan_book.bin")), 0);
    w.archivio_Click();
    w.Vis_archivio_Click(2);
    EXPECT_EQ(l.archivio_call.size(), 3);
    EXPECT_EQ(l.archivio_call[0].size(), 18);
    // The archive view opens its own window and swaps the show button for the close one.
    ASSERT_TRUE(b.ctx.finestre.caricata("VELK_19_lista_Unici"));
    EXPECT_TRUE(b.ctx.finestre.caricata("VELK_19_lista_Unici")->isVisible());
    EXPECT_TRUE(w.chiudi_archivio->isVisible());
    EXPECT_FALSE(w.Vis_archivio->isVisible());
    EXPECT_EQ(w.espandi_archivio->text(), " chiudi");
    EXPECT_TRUE(b.ui.shown().empty());

    // Closing hides the window but leaves it loaded, and restores the labels.
    w.chiudi_archivio_Click(2);
    EXPECT_FALSE(b.ctx.finestre.caricata("VELK_19_lista_Unici")->isVisible());
    EXPECT_EQ(w.espandi_archivio->text(), " espandi");
    EXPECT_TRUE(w.Vis_archivio->isVisible());
}

TEST(FinestraArchivi, VistaPrimaDelCaricamento)
{
    Banco b;
    b.archivio(test::archivio(kVoci));
    FinestraVerifica& w = b.finestra();
    // The view, used before any loading, keeps the entries in full, four trailing characters
    // included.
    w.Vis_archivio->trigger();
    EXPECT_EQ(b.ctx.prg.liste.archivio_call, kVoci);
    // The archive button then finds the archive loaded and leaves the entries as the view read
    // them.
    w.archivio_Click();
    EXPECT_EQ(b.ctx.prg.liste.archivio_call, kVoci);
}

TEST(FinestraArchivi, ArchivioAssente)
{
    Banco b;
    ASSERT_EQ(cancellaFile(fileArchivioCall(b.ctx.prg.percorsi.cartella_programma)), 0);
    // The flag is set by hand to the state the program's start-up leaves when the file is missing.
    b.ctx.prg.liste.archivio_non_disponibile = 1;  // as the start-up found it
    FinestraVerifica& w = b.finestra();
    w.archivio->click();
    EXPECT_EQ(b.testi(), (QStringList{" Archivio interno assente", " ARCHIVIO ASSENTE "}));
    // The empty load still counts as done, and the unavailable flag is cleared, so later commands
    // do not ask for the archive again.
    EXPECT_EQ(b.ctx.prg.liste.archivio_caricato, 1);
    EXPECT_EQ(b.ctx.prg.liste.archivio_non_disponibile, 0);
    EXPECT_TRUE(b.ctx.prg.liste.archivio_call.isEmpty());
    // The searches list no entry and do not ask for the archive again.
    b.ctx.prg.liste.call_cercato = "QQ1ABC";
    w.database_Click();
    // The search adds no message: the count stays at the two from loading.
    EXPECT_EQ(b.testi().size(), 2);
    // The first three rows are skipped; the expected rows are the separator and the internal
    // library heading with nothing under it.
    EXPECT_EQ(righe(w.Lista_locatori).mid(3),
              (QStringList{QString(33, '-'), "       Libreria interna"}));

    // The archive view finds it missing and opens nothing; the menu's own command opens the
    // window all the same.
    Banco v;
    // A second program folder, so this window starts with nothing loaded.
    ASSERT_EQ(cancellaFile(fileArchivioCall(v.ctx.prg.percorsi.cartella_programma)), 0);
    FinestraVerifica& x = v.finestra();
    // The view reports the archive missing, marks it unavailable and opens no window.
    x.Vis_archivio_Click(2);
    EXPECT_EQ(v.testi(), QStringList{" ARCHIVIO ASSENTE "});
    EXPECT_EQ(v.ctx.prg.liste.archivio_caricato, 0);
    EXPECT_EQ(v.ctx.prg.liste.archivio_non_disponibile, 1);
    EXPECT_FALSE(v.ctx.finestre.caricata("VELK_19_lista_Unici"));
    // The menu action opens the archive window even so, marks the archive loaded, and toggles its
    // own text between two labels different from those of the view buttons.
    x.espandi_archivio->trigger();
    EXPECT_TRUE(v.ctx.finestre.caricata("VELK_19_lista_Unici")->isVisible());
    EXPECT_EQ(x.espandi_archivio->text(), "Chiudi Archivio");
    EXPECT_EQ(v.ctx.prg.liste.archivio_caricato, 1);
    x.espandi_archivio->trigger();
    EXPECT_FALSE(v.ctx.finestre.caricata("VELK_19_lista_Unici")->isVisible());
    EXPECT_EQ(x.espandi_archivio->text(), "visualizza Archivio");
}

TEST(FinestraArchivi, ArchivioDanneggiato)
{
    Banco b;
    // One good entry, then a record whose length field is -1.
    b.archivio(test::archivio({"QQ1ABC      JN45AB"}) + test::recordGrezzo(-1, "x"));
    FinestraVerifica& w = b.finestra();
    w.archivio->show();
    w.archivio->click();
    // The message names the file, the record number and its byte offset. Nothing is kept, not even
    // the good first entry, and the button stays visible so it can be tried again.
    EXPECT_EQ(b.testi(), QStringList{" L'archivio call " + b("Orvan_book.bin") +
                                     " è danneggiato: il record n° 2 (byte 20) ha una lunghezza negativa (-1)\r"
                                     " L'archivio non è stato caricato."});
    EXPECT_EQ(b.ctx.prg.liste.archivio_caricato, 0);
    EXPECT_TRUE(b.ctx.prg.liste.archivio_call.isEmpty());
    EXPECT_FALSE(w.archivio->isHidden());
}

TEST(FinestraArchivi, CallNelDbEsteroScritto)
{
    Banco b;
    FinestraVerifica& w = b.finestra();
    w.Lista_simili->addItem("prima");
    // Queued answers are consumed by the command's questions in order. "cancel" cancels the
    // question, and an answer of only spaces counts as empty.
    b.ui.queue("cancel");
    w.Controlla_DB_estero_Click();
    b.ui.queue("  ");
    w.Controlla_DB_estero_Click();
    // A cancelled or empty question ends the command before the library.
    EXPECT_EQ(righe(w.Lista_simili), QStringList{"prima"});
    EXPECT_EQ(b.ui.shown().size(), 2u);
    b.ui.queue("qq1");
    w.Controlla_DB_estero_Click();
    // Without a foreign library, the command stops with a message after the question.
    EXPECT_EQ(b.ui.shown().back().text, " Biblioteca estero assente");

    b.biblioteca({biblioteca("QQ1ABC/P", "JN45AB"), biblioteca("DL1ABC", "JO31AA")});
    // The call already under search becomes the answer offered in the question.
    b.ctx.prg.liste.call_cercato = "DL1";
    b.ui.queue("qq1");
    w.Controlla_DB_estero_Click();
    EXPECT_EQ(b.ui.shown().back().proposed, "DL1");
    // The answer is upper-cased, so qq1 matches QQ1ABC/P and not DL1ABC. Each hit shows its first
    // 36 characters with a tag, followed by a 43-dash separator.
    EXPECT_EQ(righe(w.Lista_simili), (QStringList{biblioteca("QQ1ABC/P", "JN45AB").left(36) + " Log esteri",
                                                  QString(43, '-')}));
    // The searched call, its copy and the unique-call label all take the answer. The red box turns
    // green and the foreign progress bar stays hidden.
    EXPECT_EQ(b.ctx.prg.liste.call_cercato, "QQ1");
    EXPECT_EQ(w.controllo.call_cercato_copia, "QQ1");
    EXPECT_EQ(w.Indica_unico->text(), " QQ1");
    EXPECT_EQ(sfondo(w.casella_rossa), colori::kVerde);
    EXPECT_TRUE(w.bar_est->isHidden());
}

// The button of the unique-call frame asks for a call and lists what the library of earlier
// months holds of it.
TEST(FinestraArchivi, PulsanteDellaRicercaNelDbEstero)
{
    Banco b;
    FinestraVerifica& w = b.finestra();
    // The button belongs to the unique-call frame, not to the window itself.
    EXPECT_EQ(w.Controlla_DB_estero->parentWidget(), static_cast<QWidget*>(w.Frame_unici));
    EXPECT_FALSE(w.Controlla_DB_estero->isHidden());
    EXPECT_EQ(w.Controlla_DB_estero->text(), "Controlla un call nel DB estero");
    b.biblioteca({biblioteca("OE1XYZ", "JN88AB"), biblioteca("DL1ABC", "JO31AA"), biblioteca("OE1XYZ/P", "JN78CC")});
    b.ui.queue("oe1xyz");
    w.Controlla_DB_estero->click();
    EXPECT_EQ(b.ui.shown().back().title, "Ricerca call");
    EXPECT_EQ(b.ui.shown().back().text, " Scrivi il CALL da cercare o LOCATOR ");
    // The search ignores case and lists matching library lines in file order, the portable call
    // included.
    EXPECT_EQ(righe(w.Lista_simili), (QStringList{biblioteca("OE1XYZ", "JN88AB").left(36) + " Log esteri",
                                                  biblioteca("OE1XYZ/P", "JN78CC").left(36) + " Log esteri",
                                                  QString(43, '-')}));
}

TEST(FinestraArchivi, RevisioneDiUnCallUnico)
{
    Banco b;
    b.archivio(test::archivio(kVoci));
    b.biblioteca({biblioteca("QQ1ABC/P", "JN45AB"), biblioteca("QQ1XA", "JN45GG")});
    b.dir.scrivi("Trofeo_VELK/Biblioteca_VELK/partecipanti.VELK", {"QQ1ABC      settembre"});
    ListeMese& l = b.ctx.prg.liste;
    l.partecipanti = QStringList{"QQ1ABC      JN45XX 2HB 144M"};
    l.numero_partecipanti = 1;
    FinestraVerifica& w = b.finestra();
    // A unique QSO of 12 points with QQ1ABC.
    w.Call_unici->addItem(colonna("HB9AAA", 12) + colonna("QQ1ABC", 12) + "JN45AB" + "  12 " + " 3");
    w.Call_unici->setCurrentRow(0);

    // Reviewing takes the selected row: the call goes to the search, the locator to the copy, and
    // the points and row index are kept for the foreign check.
    w.Controlla_estero_Click();
    EXPECT_EQ(l.call_cercato, "QQ1ABC");
    EXPECT_EQ(w.controllo.call_cercato_copia, "JN45AB");
    EXPECT_EQ(w.controllo.punti_qso_estero, 12);
    EXPECT_EQ(w.controllo.indice_estero, 0);
    EXPECT_EQ(w.Indica_unico->text(), " QQ1ABC      JN45AB");
    // The library is not in memory yet: nothing found.
    EXPECT_EQ(righe(w.Lista_simili), (QStringList{"   Nessun riscontro nella biblioteca VELK", QString(43, '-')}));

    // The search of the review loads the archive and the library.
    w.Lista_simili->clear();
    // This search reads the archive and the library, then lists library hits, archive entries and
    // entrants-file lines, each block under its own separator and heading.
    w.cerca_call_in_archivi();
    const QStringList attese = {"QQ1ABC/P    JN45ABabjklmnopq Log  velk  ", QString(33, '-'),
                                "        Libreria interna         ", " QQ1ABC      JN45AB", QString(33, '-'),
                                "       Partecipanti velk          ", " QQ1ABC      settembre"};
    EXPECT_EQ(righe(w.Lista_simili), attese);
    // The note shows the locator the call declared as an entrant, which differs from the QSO's.
    EXPECT_EQ(w.messaggio_unici->text(), "Locator in log arrivato : QQ1ABC      JN45XX");
    // Again, the library file gone: the same, from memory.
    ASSERT_EQ(cancellaFile(fileBibliotecaEstera(b.ctx.prg.percorsi.cartella_trofeo)), 0);
    w.Lista_simili->clear();
    w.cerca_call_in_archivi();
    EXPECT_EQ(righe(w.Lista_simili), attese);

    w.Lista_simili->clear();
    w.Lista_locatori->clear();
    // The advanced search fills the locator list with 6-space-indented archive entries and repeats
    // them in the similar list after two rows.
    w.Avanzato->click();
    const QString s(6, ' ');
    EXPECT_EQ(righe(w.Lista_locatori), (QStringList{s + "QQ1ABC      JN45AB", s + "QQ1ABC      JN45AB",
                                                    s + "QR7ABC      JN47CC"}));
    EXPECT_EQ(righe(w.Lista_simili).mid(2), righe(w.Lista_locatori));
    // The note's two lines, one under the other on the button.
    EXPECT_EQ(w.messaggio_unici->text(), "Nel proprio log : QQ1ABC       ha dichiarato :\n QQ1ABC      JN45XX + ");
    // No unique QSO chosen: nothing more.
    w.Call_unici->setCurrentRow(-1);
    // With no row selected, the advanced search does nothing and shows no message.
    w.Avanzato_Click();
    EXPECT_EQ(w.Lista_locatori->count(), 3);
    EXPECT_TRUE(b.ui.shown().empty());
}

TEST(FinestraArchivi, RicercheDiUnDubbioDiLocatore)
{
    Banco b;
    b.archivio(test::archivio(kVoci));
    b.biblioteca({biblioteca("QQ1ABC/P", "JN45AB"), biblioteca("QQ1XA", "JN46GG")});
    ListeMese& l = b.ctx.prg.liste;
    l.partecipanti = QStringList{"QR9ABC      JN47XX 2HB 144M", "QR9ABC      JN47YY 2EC 144M"};
    l.numero_partecipanti = 2;
    FinestraVerifica& w = b.finestra();
    w.database->setEnabled(false);
    // With no doubt selected, listing calls does nothing and leaves the database button disabled.
    w.Tutti_call->click();  // no doubt chosen: nothing listed
    EXPECT_EQ(w.Lista_locatori->count(), 0);
    EXPECT_FALSE(w.database->isEnabled());

    // A doubt row built by the library-line builder; its owner, call and locator drive the
    // searches below.
    w.Lista_dubbi->addItem(*rigaLibreria("HB9AAA", "QR9ABC", "JN46AB", "150", "ZH"));
    w.Lista_dubbi->setCurrentRow(0);
    w.Tutti_call->click();
    EXPECT_EQ(l.call_cercato, "QR9ABC");
    // The archive entries are listed with the 12-space indent. Only the 2HB entrant's locator is
    // declared, not the 2EC one, and the database button is enabled again.
    EXPECT_EQ(righe(w.Lista_locatori),
              (QStringList{k12 + "QQ9ABC/P    JN46AA", k12 + "QQ1ABC      JN45AB", k12 + "QR7ABC      JN47CC"}));
    EXPECT_EQ(w.Locatore_in_log_arrivato->text(), "nel log si è dichiarato: QR9ABC      JN47XX");
    EXPECT_EQ(w.controllo.locatore_cercato, "JN47XX");
    EXPECT_TRUE(w.database->isEnabled());

    w.Lista_locatori->clear();
    // Listing by locator searches the doubt's square, its first four characters JN46, in the
    // archive and then in the foreign library, between a heading and a closing row.
    w.Tutti_loc->click();
    EXPECT_EQ(w.controllo.call_cercato_copia, "JN46AB");
    EXPECT_EQ(righe(w.Lista_locatori),
              (QStringList{QString(37, '-'), "            ricerca in  JN46", k12 + "QQ9ABC/P    JN46AA",
                           biblioteca("QQ1XA", "JN46GG").left(36), "            ricerca terminata"}));

    w.Lista_locatori->clear();
    // The database search reports the call absent from the foreign logs. It also switches the
    // declared-locator label to the wording of the cross-check.
    w.database->click();
    EXPECT_EQ(righe(w.Lista_locatori),
              (QStringList{" " + QString(31, '-'), " il call QR9ABC non è nei log esteri", " " + QString(33, '-'),
                           QString(33, '-'), "       Libreria interna"}));
    EXPECT_EQ(w.Locatore_in_log_arrivato->text(), "Locator in log arrivato : QR9ABC      JN47XX");
    EXPECT_TRUE(b.ui.shown().empty());
}

TEST(FinestraArchivi, CercaDappertuttoEInQuelLocatore)
{
    Banco b;
    ListeMese& l = b.ctx.prg.liste;
    const auto totale = [](const QString& proprio, const QString& call, const QString& loc) {
        return *rigaLibreriaTotale(proprio, call, loc, "2HB", "100");
    };
    // Six lines of the whole library: four in JN46AB, one of them owned by the examined HB9AAA,
    // and two in JN46CD.
    l.libreria_totale = {totale("HB9BBB", "HB9ZZZ", "JN46AB"), totale("HB9AAA", "HB9ZZZ", "JN46AB"),
                         totale("HB9CCC", "HB9YYY", "JN46AB"), totale("HB9EEE", "HB9ZZZ", "JN46AB"),
                         totale("HB9AAA", "HB9QQQ", "JN46CD"), totale("HB9CCC", "HQ9QQQ", "JN46CD")};
    // The searches read this count of library lines, so it has to match the list set above.
    l.numero_righe_libreria_copia = int(l.libreria_totale.size());
    b.dir.scrivi("Trofeo_VELK/2HB/2HB partecipanti.par", {"HB9ZZZ      JN46AB 2HB 144M", "HB9XYZ      JN47AA 2HB 144M"});
    b.ctx.prg.verifica.call_esaminato = "HB9AAA";
    FinestraVerifica& w = b.finestra();
    // Nothing under review yet: no locator to look for.
    w.cerca_su_tutto_Click();
    EXPECT_EQ(w.lista_call_unici->count(), 0);

    w.Call_unici->addItem(*rigaLibreria("HB9AAA", "HB9ZZZ", "JN46AB", "150", "ZH"));
    w.Call_unici->setCurrentRow(0);
    l.call_cercato = "HB9ZZZ";
    w.controllo.call_cercato_copia = "JN46AB";
    w.cerca_su_tutto->setEnabled(true);
    w.cerca_su_tutto->click();
    // Lines with the locator are listed as locator, call and owner, sorted. The examined call's
    // own line is left out.
    EXPECT_EQ(righe(w.lista_call_unici),
              (QStringList{"JN46AB    HB9YYY      HB9CCC    ", "JN46AB    HB9ZZZ      HB9BBB    ",
                           "JN46AB    HB9ZZZ      HB9EEE    "}));
    // Presences per call, first sorted by call and then by count, highest first.
    EXPECT_EQ(righe(w.List2_unici_ordinati),
              (QStringList{"JN46AB    HB9YYY      presenze 1", "JN46AB    HB9ZZZ      presenze 2"}));
    EXPECT_EQ(righe(w.List2_unici),
              (QStringList{"JN46AB    HB9ZZZ      presenze 2", "JN46AB    HB9YYY      presenze 1"}));
    const QString t = "       Partecipanti velk          ";
    const QString d(33, '-');
    // The entrants file, not the in-memory list, supplies HB9ZZZ's line, and the block appears
    // twice.
    EXPECT_EQ(righe(w.Lista_simili), (QStringList{d, t, " HB9ZZZ      JN46AB 2HB 144M", d, t,
                                                  " HB9ZZZ      JN46AB 2HB 144M"}));

    // The square and the unique call's first two characters, added to what the list holds.
    w.ric_in_quel_locatore->setEnabled(true);
    w.controllo.call_cercato_copia = "JN46CD";
    // The search in JN46CD appends to the list without clearing it, so the earlier rows stay at
    // the top.
    w.ric_in_quel_locatore->click();
    EXPECT_EQ(w.lista_call_unici->count(), 3 + 6);
    EXPECT_EQ(w.lista_call_unici->item(0)->text(), "JN46AB    HB9YYY      HB9CCC    ");
    EXPECT_TRUE(b.ui.shown().empty());
}

TEST(FinestraArchivi, RicercheSuInternet)
{
    Banco b;
    FinestraVerifica& w = b.finestra();
    b.ctx.prg.liste.call_cercato = "HB9ABC/P";
    // With no configured address, the call look-up opens the public call page with the slash
    // percent-encoded. The second button disables itself after use.
    w.internet->click();
    w.internet->click();
    w.internet2->click();
    EXPECT_FALSE(w.internet2->isEnabled());
    EXPECT_EQ(b.ui.openedUrls(), QStringList(3, "https://www.qrz.com/db/HB9ABC%2FP"));

    QTcpServer sito;
    // A local server listening on a free port makes the configured locator address reachable.
    ASSERT_TRUE(sito.listen(QHostAddress::LocalHost));
    const QString base = QString("http://127.0.0.1:%1/").arg(sito.serverPort());
    // Addresses read from velk.conf replace the built-in ones. The trailing slash of the base is
    // dropped before the path is added.
    b.dir.scrivi("velk.conf", {"lookup_locator_url=" + base, "lookup_call_url=http://call.example"});
    w.controllo.locatore_scelto = "JN45AB";
    w.vedi_locator->click();
    w.controllo.locatore_scelto.clear();
    // An empty chosen locator still opens the page, with an empty query value.
    w.vedi_locator->click();
    w.internet->click();
    EXPECT_EQ(b.ui.openedUrls().mid(3), (QStringList{base.chopped(1) + "/grid/?qth=JN45AB&t=n",
                                                     base.chopped(1) + "/grid/?qth=&t=n",
                                                     "http://call.example/db/HB9ABC%2FP"}));
    // With the server closed, the locator look-up finds no connection, shows a message and opens
    // nothing.
    sito.close();
    w.vedi_locator->click();
    EXPECT_EQ(b.ui.shown().back().text, " Spiacente ma non c'è un collegamento a internet attivo.");
    EXPECT_EQ(b.ui.openedUrls().size(), 6);

    // An empty address switches the look-up off.
    b.dir.scrivi("velk.conf", {"lookup_locator_url=", "lookup_call_url="});
    w.vedi_locator->click();
    w.internet->click();
    EXPECT_EQ(b.ui.openedUrls().size(), 6);
    EXPECT_EQ(b.ui.shown().back().text,
              " La ricerca dei call su internet è disattivata (lookup_call_url in velk.conf)");
}

TEST(FinestraArchivi, SuggerimentoDelLocatoreDubbio)
{
    Banco b;
    FinestraVerifica& w = b.finestra();
    w.Lista_locatori->addItem("uno");
    // The hint is shown only in the last case: a yellow background and a single row in the locator
    // list.
    w.infoloc->click();
    impostaSfondo(w.infoloc, colori::kGiallo);
    w.Lista_locatori->addItem("due");
    w.infoloc->click();
    EXPECT_TRUE(b.ui.shown().empty());
    w.Lista_locatori->takeItem(1);
    w.infoloc->click();
    EXPECT_EQ(b.testi(), QStringList{" Questo call è stato collegato solo da due persone,\r"
                                     " dal call in esame e dal call nella finestra centrale\r"
                                     " Il problema è che hanno il locatore diverso. \r"
                                     " Con i pulsanti a disposizione cerca di stabilire \r"
                                     " il locatore corretto.\r"
                                     "  QRZ.com o mappa locator"});
}

}  // namespace
}  // namespace velk
