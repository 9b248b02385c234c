/*
 * Tests of the month's section ranking. Most tests run the whole calculation on a prepared month
 * (MeseSezioni), through calcola. They then check the files it writes, byte for byte, against
 * expected files in the test data. They also check the EsitoCalcoloSezioni it returns, the texts
 * shown on the fixture's UI and the lines gathered by a ListaDiProva. RegolaDueCall and
 * OrdineDellaClassifica call classificaSezioni directly instead. They feed it band lines built by
 * rigaBanda and a section table freshly loaded by tabellaSezioni, so that single rules can be
 * traced without any files.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "contest/nomi_file.h"
#include "contest/riga_classifica.h"
#include "contest/righe_categoria.h"
#include "contest/righe_sezioni.h"
#include "contest/vb.h"
#include "insertion/tabelle_sezioni.h"
#include "mese_microonde.h"
#include "mese_sezioni.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "programma/stato.h"
#include "scoring/calcolo_sezioni.h"
#include "scoring/sezioni_banda.h"
#include "scoring/sezioni_classifica.h"

namespace velk {
namespace {

using test::ListaDiProva;
using test::MeseSezioni;

// Name of the month's copy for the annual store. Tests look for it in the annual store through
// m.annuale and in the section folder through m.sezioni.
const QString kCopiaAnnuale = QStringLiteral("Classifica DUNO marzo 2024 x annuale.txt");

// A failed read is recorded as a non-fatal failure that names the path, so the test goes on and
// returns whatever b holds.
QByteArray byte(const QString& percorso)
{
    QByteArray b;
    EXPECT_EQ(leggiByte(percorso, b), 0) << percorso.toStdString();
    return b;
}

// Expected bytes come from the test data folder sezioni/attesi, under the same name the run gives
// the file.
QByteArray atteso(const QString& nome)
{
    return byte(test::dati(QStringLiteral("sezioni/attesi/") + nome));
}

// Path of a band's own file: inside the category's section folder, the name is the code, a space
// and the file name. For example, "4HB" and "005 Punteggio per classifica sezioni.sez" give "4HB
// 005 Punteggio per classifica sezioni.sez".
QString bandaSezioni(const MeseSezioni& m, const char* codice, const char* file)
{
    return unisci(cartellaSezioniCategoria(m.ctx.prg.percorsi.cartella_trofeo, QLatin1String(codice)),
                  QLatin1String(codice) + QLatin1Char(' ') + QLatin1String(file));
}

// Runs the calculation on the fixture's program state and UI. The same fixture can be run more
// than once.
EsitoCalcoloSezioni calcola(MeseSezioni& m, ListaDiProva& lista)
{
    return calcolaSezioni(m.ctx.prg, m.ui, lista);
}

// Looks the call up by its position in call_sezione and reads the score at the same index of
// punteggio_sezione. Calls are written as the table holds them, with a trailing space, such as
// "HB9ZH ".
double punteggioDi(const ListeMese& l, const char* call)
{
    return l.punteggio_sezione[size_t(l.call_sezione.indexOf(QLatin1String(call)))];
}

// A table loaded by carica_tabella_sezioni into an empty ListeMese, so each test starts from the
// loaded section scores.
ListeMese tabellaSezioni()
{
    ListeMese l;
    carica_tabella_sezioni(l);
    return l;
}

// A band line as a band procedure leaves it: the station's points joined with its section
// line.
QString rigaBanda(const char* codice, const char* nome, const char* call, const char* categoria, const char* banda,
                  int punti)
{
    // The call in a 12-wide column, the points right-justified to 7 characters, then one space.
    const QString stazione =
        colonna(QLatin1String(call), 12) + QString::number(punti).rightJustified(7) + QLatin1Char(' ');
    // The section part comes from rigaSezioni001 with a fixed locator "JN47AA" and club "Club";
    // only code, name, call, category and band vary.
    return rigaPunteggioSezione(
        stazione,
        rigaSezioni001(QLatin1String(codice), QLatin1String(nome), QLatin1String(call), QStringLiteral("JN47AA"),
                       QLatin1String(categoria), QLatin1String(banda), QStringLiteral("Club")));
}

// The month run from the band rankings to the details: every file compared whole with the
// files checked by hand. Berna (4000) leads Zurigo (3500); Ticino and Liechtenstein tie on
// 1000 and end in the exchange order, Ticino first. 1296 MHz has no ranking: its warning
// is shown, and the 005 file an earlier month left there is neither summed nor kept.
TEST(CalcoloSezioni, MeseCompletoFileConfrontatiInteri)
{
    MeseSezioni m;
    // A stale 4HB file with two Berna stations of 9000 points each. Had it been summed, Berna
    // would show 18000 more than the 4000 expected.
    const QString vecchio005 = bandaSezioni(m, "4HB", "005 Punteggio per classifica sezioni.sez");
    ASSERT_EQ(scriviRighe(vecchio005, {rigaBanda("HB9BE ", "BERNA", "HB9DDD", "4HB", "1296", 9000),
                                       rigaBanda("HB9BE ", "BERNA", "HB9CCC", "4HB", "1296", 9000)}),
              0);
    // Collects every line the run adds to the list, so it can be compared with the detail file
    // below.
    ListaDiProva lista;
    const EsitoCalcoloSezioni e = calcola(m, lista);

    // A fatal check, because none of the files checked below exist unless the run completed.
    ASSERT_EQ(e.fine, FineCalcoloSezioni::Completato);
    EXPECT_EQ(m.ui.texts(), QStringList({QStringLiteral("Calcolo punti Sezioni terminato."),
                                         QStringLiteral("Clicca per i dettagli.")}));
    // The six month files, each compared whole.
    for (const char* nome :
         {"2-Classifica sezioni.sez", "1-Sezioni con due call.sez", "D-Classifica mensile sezioni.sez",
          "Classifica annuale DUNO.txt", "E-Dettaglio sezioni.sez", "F-Dettaglio classifica.sez"})
        EXPECT_EQ(byte(m.sezioni(QLatin1String(nome))), atteso(QLatin1String(nome))) << nome;
    // The annual copy is in the annual store, read-only, and is not left behind in the section
    // folder.
    EXPECT_EQ(byte(m.annuale(kCopiaAnnuale)), atteso(kCopiaAnnuale));
    EXPECT_TRUE(solaLettura(m.annuale(kCopiaAnnuale)));
    EXPECT_FALSE(esisteFile(m.sezioni(kCopiaAnnuale)));
    // Nothing but the month's files stays in the section folder.
    EXPECT_EQ(elencaFile(m.trofeo(kCartellaSezioniDuno)).size(), 6);
    for (const char* nome : {"002 Punteggio dei partecipanti.sez", "003 Punteggio call con sezione.sez",
                             "005 Punteggio per classifica sezioni.sez"})
        EXPECT_EQ(byte(bandaSezioni(m, "1HB", nome)), atteso(QStringLiteral("1HB ") + QLatin1String(nome))) << nome;
    // The 1HB 004 file is expected to match the 1HB 005 expected file byte for byte.
    EXPECT_EQ(byte(bandaSezioni(m, "1HB", "004 Punteggio sezioni solo con codice.sez")),
              atteso(QStringLiteral("1HB 005 Punteggio per classifica sezioni.sez")));
    EXPECT_EQ(byte(bandaSezioni(m, "23H", "005 Punteggio per classifica sezioni.sez")),
              atteso(QStringLiteral("23H 005 Punteggio per classifica sezioni.sez")));
    // The stale 4HB file written at the start is gone after the run.
    EXPECT_FALSE(esisteFile(vecchio005));

    // The list shown to the user holds exactly the lines of the detail ranking file.
    EXPECT_EQ(lista.righe(), m.leggiFile(m.sezioni(QStringLiteral("F-Dettaglio classifica.sez"))));
    EXPECT_EQ(lista.adattamenti, 1);
    EXPECT_TRUE(lista.storia.contains(
        QStringLiteral("ATTENZIONE: La classifica 4HB dei 1K3 MHz del mese di marzo 2024 non esiste. ")));
    EXPECT_EQ(e.classifica_banda_mancante, 1);
    // One slot per home band. The fourth slot is set because the fixture has no 4HB ranking;
    // SegnaliDiOgniCorsa sets the first three by removing the 1HB, 2HB and 3HB rankings.
    EXPECT_EQ(e.manca_classifica, (std::array<int, 4>{0, 0, 0, 1}));
    EXPECT_EQ(e.controlli_non_terminati + e.bonus_mancanti, 0);
    // The sections are listed in name order, not by points; Berna with 4000 comes first, and
    // Zurigo with 3500 comes last.
    EXPECT_EQ(e.sezioni, QStringList({QStringLiteral("Berna                BE  HB9BE  4000"),
                                      QStringLiteral("Liechtenstein        FL  HB0LI  1000"),
                                      QStringLiteral("Ticino               TI  HB9TI  1000"),
                                      QStringLiteral("Zurigo               ZH  HB9ZH  3500")}));
    EXPECT_EQ(punteggioDi(m.ctx.prg.liste, "HB9ZH "), 3500);
    // A section of the table with no kept lines keeps a score of 0.
    EXPECT_EQ(punteggioDi(m.ctx.prg.liste, "HB9GE "), 0);
}

// The two-call rule: a section's line stays only beside a line of another call of the same
// section in the same category; the five microwave bands are the one category 5HB.
TEST(CalcoloSezioni, RegolaDueCall)
{
    // One case: its band lines, the calls of the ranked lines it must keep and Zurigo's expected
    // total.
    struct Caso {
        const char* nome;
        QStringList righe;
        QStringList tenute;  // calls of the lines kept, in sorted order
        double totaleZurigo;
    };
    // Every line built here belongs to section HB9ZH, so punteggioDi on "HB9ZH " gives the case's
    // sum.
    auto zurigo = [&](const char* call, const char* cat, const char* banda, int punti) {
        return rigaBanda("HB9ZH ", "ZURIGO", call, cat, banda, punti);
    };
    // Worked results: 50 and 144 MHz are different categories, so they keep nothing. 2320 and 10 G
    // are both 5HB, so they keep 100+200=300. HB9AAA's 1HB line pairs with HB9BBB's 1HB line,
    // giving 100+800=900, while its 2HB and 3HB lines go. The four microwave lines give
    // 1+2+4+8=15. A code missing from the table keeps its lines but adds nothing to Zurigo.
    const Caso casi[] = {
        {"one station on two bands",
         {zurigo("HB9AAA", "1HB", " 50M", 100), zurigo("HB9AAA", "2HB", "144M", 200)},
         {},
         0},
        {"two stations, one on 50 and one on 144 MHz",
         {zurigo("HB9AAA", "1HB", " 50M", 100), zurigo("HB9BBB", "2HB", "144M", 200)},
         {},
         0},
        {"two stations on different microwave bands",
         {zurigo("HB9AAA", "5HB", "2320", 100), zurigo("HB9BBB", "5HB", "10 G", 200)},
         {"HB9AAA", "HB9BBB"},
         300},
        {"three bands beside one 50 MHz line",
         {zurigo("HB9AAA", "1HB", " 50M", 100), zurigo("HB9AAA", "2HB", "144M", 200),
          zurigo("HB9AAA", "3HB", "432M", 400), zurigo("HB9BBB", "1HB", " 50M", 800)},
         {"HB9AAA", "HB9BBB"},
         900},
        {"three microwave lines beside one",
         {zurigo("HB9AAA", "5HB", "2320", 1), zurigo("HB9AAA", "5HB", "5760", 2), zurigo("HB9AAA", "5HB", "10 G", 4),
          zurigo("HB9BBB", "5HB", "24 G", 8)},
         {"HB9AAA", "HB9AAA", "HB9AAA", "HB9BBB"},
         15},
        {"a code that no section carries",
         {rigaBanda("HB9XX ", "IGNOTA", "HB9AAA", "1HB", " 50M", 100),
          rigaBanda("HB9XX ", "IGNOTA", "HB9BBB", "1HB", " 50M", 100)},
         {"HB9AAA", "HB9BBB"},
         0},
    };
    // One table serves all cases; Zurigo's total is checked after each case on its own.
    ListeMese tabella = tabellaSezioni();
    for (const Caso& c : casi) {
        const ClassificaSezioni r = classificaSezioni(c.righe, tabella, QStringLiteral("MARZO 2024"));
        QStringList tenute;
        // Takes the call column out of each ranked entry, using the offsets of
        // sezione_ordinata::call.
        for (const QString& v : r.voci)
            tenute << Trim(Mid(v, sezione_ordinata::call.inizio, sezione_ordinata::call.larghezza));
        EXPECT_EQ(tenute, c.tenute) << c.nome;
        EXPECT_EQ(punteggioDi(tabella, "HB9ZH "), c.totaleZurigo) << c.nome;
        // The ranking is the header lines plus one line for a section with points. In the
        // unknown-code case the total is 0, so the ranking is the header alone.
        EXPECT_EQ(r.classifica.size(), righeIntestazioneSezioni + (c.totaleZurigo > 0 ? 1 : 0)) << c.nome;
    }
}

// Equal totals keep the exchange order (Aarau 5, Basilea 5, Coira 7 end as Coira, Basilea,
// Aarau); a total of seven digits ranks above one of six.
TEST(CalcoloSezioni, OrdineDellaClassifica)
{
    ListeMese tabella = tabellaSezioni();
    // Two calls of one section in 2HB, the second with 0 points. The pair passes the two-call
    // rule, and the section's total equals the first call's points.
    auto coppia = [](const char* codice, const char* nome, int punti) {
        return QStringList{rigaBanda(codice, nome, "HB9AAA", "2HB", "144M", punti),
                           rigaBanda(codice, nome, "HB9BBB", "2HB", "144M", 0)};
    };
    // Aarau is given first, yet ends last: equal totals are ordered Basilea before Aarau, and
    // Coira's 7 heads the list.
    ClassificaSezioni r =
        classificaSezioni(coppia("HB9AA ", "AARAU", 5) + coppia("HB9BS ", "BASILEA", 5) + coppia("HB9GR ", "COIRA", 7),
                          tabella, QStringLiteral("MARZO 2024"));
    EXPECT_EQ(r.classifica.mid(righeIntestazioneSezioni),
              QStringList({QStringLiteral("  1) COIRA                GR  HB9GR  7          "),
                           QStringLiteral("  2) BASILEA              BS  HB9BS  5          "),
                           QStringLiteral("  3) AARAU                AG  HB9AA  5          ")}));
    // sezioniOrdinate holds the same entries as the ranking without the position prefix "  1) ".
    EXPECT_EQ(r.sezioniOrdinate.first(), QStringLiteral("COIRA                GR  HB9GR  7          "));

    // Ranked as text, "999999" would come before "1234567". The expected order shows the totals
    // are compared as numbers.
    r = classificaSezioni(coppia("HB9AA ", "AARAU", 1234567) + coppia("HB9BS ", "BASILEA", 999999), tabella,
                          QStringLiteral("MARZO 2024"));
    EXPECT_EQ(r.classifica.mid(righeIntestazioneSezioni),
              QStringList({QStringLiteral("  1) AARAU                AG  HB9AA  1234567          "),
                           QStringLiteral("  2) BASILEA              BS  HB9BS  999999          ")}));
}

// What stops the run: the unfinished checks of one band and the missing bonus of another
// are both shown in the list, the refusal once, and nothing of the ranking is written.
TEST(CalcoloSezioni, BandaNonProntaFermaIlCalcolo)
{
    MeseSezioni m;
    const QStringList righe2HB = m.leggiFile(
        fileClassificaMensile(m.ctx.prg.percorsi.cartella_trofeo, QStringLiteral("2HB"), QStringLiteral("MARZO 2024")));
    m.cambiaRiga(QStringLiteral("2HB"), 2, righe2HB[2].left(89) + QString(12, QLatin1Char(' ')) + righe2HB[2].mid(101));
    m.cambiaRiga(QStringLiteral("57H"), 1, test::rigaConBonus(QStringLiteral("HB9BBB"), 500).left(122));
    ListaDiProva lista;
    const EsitoCalcoloSezioni e = calcola(m, lista);

    // Either condition alone would be enough. Both are counted, so the run goes through all bands
    // before refusing.
    EXPECT_EQ(e.fine, FineCalcoloSezioni::NonEseguito);
    EXPECT_EQ(e.controlli_non_terminati, 1);
    EXPECT_EQ(e.bonus_mancanti, 1);
    EXPECT_EQ(
        m.ui.texts(),
        QStringList({QStringLiteral("La classifica delle sezioni sarà possibile effettuarla dopo aver effettuato i "
                                    "controlli di tutti i log in 144 MHz"),
                     QStringLiteral("Alla classifica dei 5720 MHz NON sono stati calcolati i punti bonus.\r"
                                    "Esegui prima il calcolo dei punti bonus, prima di continuare."),
                     QStringLiteral(" Classifica Sezioni NON eseguita")}));
    // The 4HB warning is in the list too: the missing ranking is reported even on a refused run.
    EXPECT_EQ(
        lista.righe(),
        QStringList({QStringLiteral("ATTENZIONE: Categoria 2HB - 144 MHz non sono terminati i controlli ai log"),
                     QStringLiteral("ATTENZIONE: La classifica 4HB dei 1K3 MHz del mese di marzo 2024 non esiste. "),
                     QStringLiteral("ATTENZIONE: Categoria 5HB - 57H MHz mancano i punti bonus.")}));
    // Nothing of the month is written, and 2HB's band file is not written either. The 1HB 005 file
    // checked next is still present.
    EXPECT_TRUE(elencaFile(m.trofeo(kCartellaSezioniDuno)).isEmpty());
    EXPECT_FALSE(esisteFile(bandaSezioni(m, "2HB", "002 Punteggio dei partecipanti.sez")));
    EXPECT_TRUE(esisteFile(bandaSezioni(m, "1HB", "005 Punteggio per classifica sezioni.sez")));
}

// Each run starts from clean flags: all home rankings up to 1296 MHz missing bring the
// advice, and once they are back a new run no longer gives it.
TEST(CalcoloSezioni, SegnaliDiOgniCorsa)
{
    MeseSezioni m;
    // The contents of the three removed rankings, kept so they can be written back before the
    // second run.
    QStringList salvate[3];
    const char* codici[] = {"1HB", "2HB", "3HB"};
    for (int i = 0; i < 3; ++i) {
        const QString f = fileClassificaMensile(m.ctx.prg.percorsi.cartella_trofeo, QLatin1String(codici[i]),
                                                QStringLiteral("MARZO 2024"));
        salvate[i] = m.leggiFile(f);
        ASSERT_EQ(cancellaFile(f), 0);
    }
    m.ui.queue(QStringLiteral("yes"));  // the second run replaces the month's annual copy
    ListaDiProva lista;
    EsitoCalcoloSezioni e = calcola(m, lista);
    EXPECT_EQ(e.fine, FineCalcoloSezioni::Completato);
    // With the 1HB, 2HB and 3HB rankings gone, and 4HB missing in the fixture, all four slots are
    // set.
    EXPECT_EQ(e.manca_classifica, (std::array<int, 4>{1, 1, 1, 1}));
    EXPECT_TRUE(m.ui.anyContains(
        QStringLiteral(" Ti consiglio di controllare, mancano tutte le classifiche fino ai 1296 MHz.")));
    // Only the microwave lines are left: Zurigo's two stations.
    EXPECT_EQ(e.sezioni, QStringList{QStringLiteral("Zurigo               ZH  HB9ZH  1500")});

    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(scriviRighe(fileClassificaMensile(m.ctx.prg.percorsi.cartella_trofeo, QLatin1String(codici[i]),
                                                    QStringLiteral("MARZO 2024")),
                              salvate[i]),
                  0);
    // Clears the shown texts, so the check for the advice looks at the second run only.
    m.ui.clear();
    // The same list is used again, and it still matches the detail file after this run.
    e = calcola(m, lista);
    EXPECT_EQ(e.fine, FineCalcoloSezioni::Completato);
    EXPECT_EQ(e.manca_classifica, (std::array<int, 4>{0, 0, 0, 1}));
    EXPECT_FALSE(m.ui.anyContains(QStringLiteral("Ti consiglio")));
    EXPECT_EQ(lista.righe(), m.leggiFile(m.sezioni(QStringLiteral("F-Dettaglio classifica.sez"))));
}

// The month run again: the annual store holds the month's copy read-only, and the answer
// to the question decides.
TEST(CalcoloSezioni, CopiaAnnualeGiaPresente)
{
    // For each answer: the expected end, whether the annual copy is replaced, whether the copy
    // stays in the section folder and whether both detail files are written.
    struct Caso {
        const char* risposta;
        FineCalcoloSezioni fine;
        bool sostituita;
        bool copiaNellaCartella;
        bool dettagli;
    };
    // Worked outcomes: "yes" replaces the old copy. "no" keeps it and leaves the new copy in the
    // section folder. "cancel" ends the run as cancelled, before the details; the monthly file is
    // written in all three cases.
    const Caso casi[] = {
        {"yes", FineCalcoloSezioni::Completato, true, false, true},
        {"no", FineCalcoloSezioni::Completato, false, true, true},
        {"cancel", FineCalcoloSezioni::Annullato, false, true, false},
    };
    for (const Caso& c : casi) {
        MeseSezioni m;
        // A marker body, set read-only. It shows whether the run overwrote the copy, and it checks
        // that the copy is read-only again afterwards.
        const QByteArray vecchia = "VECCHIA\r\n";
        ASSERT_EQ(scriviByte(m.annuale(kCopiaAnnuale), vecchia), 0);
        ASSERT_EQ(impostaSolaLettura(m.annuale(kCopiaAnnuale), true), 0);
        m.ui.queue(QLatin1String(c.risposta));
        ListaDiProva lista;
        const EsitoCalcoloSezioni e = calcola(m, lista);

        EXPECT_EQ(e.fine, c.fine) << c.risposta;
        // The last shown message is the replace question, with its title, its text and the three
        // buttons.
        const auto& domanda = m.ui.shown().back();
        EXPECT_EQ(domanda.title, QStringLiteral(" Sostituisci file")) << c.risposta;
        EXPECT_EQ(domanda.text,
                  QStringLiteral(" Il file mensile delle sezioni x annuale esiste già. \r vuoi sostituirlo ?\r"
                                 " SI= sovrascrive , NO= salta e prosegue , ANNULLA= esci"));
        EXPECT_EQ(domanda.buttons, buttonsText(Buttons::YesNoCancel));
        EXPECT_EQ(byte(m.annuale(kCopiaAnnuale)), c.sostituita ? atteso(kCopiaAnnuale) : vecchia) << c.risposta;
        EXPECT_TRUE(solaLettura(m.annuale(kCopiaAnnuale))) << c.risposta;
        EXPECT_EQ(esisteFile(m.sezioni(kCopiaAnnuale)), c.copiaNellaCartella) << c.risposta;
        EXPECT_EQ(esisteFile(m.sezioni(kFileSezioniDettaglio)), c.dettagli) << c.risposta;
        EXPECT_EQ(esisteFile(m.sezioni(kFileDettaglioClassifica)), c.dettagli) << c.risposta;
        EXPECT_TRUE(esisteFile(m.sezioni(kFileSezioniMensile))) << c.risposta;
    }
}

// Failures: a missing annual store and a write-protected ranking file end the run with the
// unexpected-error message of the step; a missing section file of a band is reported and
// the band counts nothing.
TEST(CalcoloSezioni, Fallimenti)
{
    {
        MeseSezioni m;
        // Removing the annual store makes the run end with error 76. The message names the store
        // folder, taken as the folder of any file inside it.
        ASSERT_TRUE(QDir(m.annuale(QString())).removeRecursively());
        ListaDiProva lista;
        EXPECT_EQ(calcola(m, lista).fine, FineCalcoloSezioni::Errore);
        EXPECT_EQ(m.ui.texts().last(),
                  QStringLiteral(" errore imprevisto numero: 76 nella linea : 1280  calcolo sezioni    "
                                 "Contatta l' autore del software_1.2.3\r File: ") +
                      QFileInfo(m.annuale(QStringLiteral("x"))).path() + " (percorso non trovato)");
        EXPECT_FALSE(esisteFile(m.sezioni(kFileSezioniDettaglio)));
    }
    {
        MeseSezioni m;
        // An empty, read-only section ranking file gives error 70. That message is the only text
        // shown.
        ASSERT_EQ(scriviRighe(m.sezioni(kFileClassificaSezioni), {}), 0);
        ASSERT_EQ(impostaSolaLettura(m.sezioni(kFileClassificaSezioni), true), 0);
        ListaDiProva lista;
        EXPECT_EQ(calcola(m, lista).fine, FineCalcoloSezioni::Errore);
        EXPECT_EQ(m.ui.texts(), QStringList{QStringLiteral(" errore imprevisto numero: 70 nella linea : 1600  calcolo "
                                                           "sezioni    Contatta l' autore del software_1.2.3\r File: ") +
                                            m.sezioni(kFileClassificaSezioni) + " (permesso negato o file di sola lettura)"});
    }
    {
        MeseSezioni m;
        // Without 2HB's 001 file, the run still completes. The first message names the missing
        // file, and the band counts as a missing ranking, in one of the two counters.
        const QString sez001 = fileSezioni001(m.ctx.prg.percorsi.cartella_trofeo, QStringLiteral("2HB"));
        ASSERT_EQ(cancellaFile(sez001), 0);
        const QString vecchio = bandaSezioni(m, "2HB", "005 Punteggio per classifica sezioni.sez");
        // A stale Berna line of 2500 points. It must be removed and must not help Berna reach two
        // calls.
        ASSERT_EQ(scriviRighe(vecchio, {rigaBanda("HB9BE ", "BERNA", "HB9CCC", "2HB", "144M", 2500)}), 0);
        ListaDiProva lista;
        const EsitoCalcoloSezioni e = calcola(m, lista);
        EXPECT_EQ(e.fine, FineCalcoloSezioni::Completato);
        EXPECT_EQ(m.ui.texts().first(), QStringLiteral(" Manca il file '2HB 001 Sezioni dei partecipanti.sez' creato "
                                                       "durante l' introduzione dei log"));
        EXPECT_EQ(e.classifica_banda_mancante + e.manca_classifica[1], 1);
        // 2HB's 002 file is still written, although the band has no sections.
        EXPECT_TRUE(esisteFile(bandaSezioni(m, "2HB", "002 Punteggio dei partecipanti.sez")));
        EXPECT_FALSE(esisteFile(vecchio));
        // Without 144 MHz Berna has no two calls in one category.
        EXPECT_FALSE(e.sezioni.join(QLatin1Char('|')).contains(QLatin1String("HB9BE")));
    }
}

}  // namespace
}  // namespace velk
