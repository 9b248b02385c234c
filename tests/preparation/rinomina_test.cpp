/*
 * Tests the renaming step, which reads every recalculated log in 02_Log_ricalcolati and copies it
 * byte for byte to the inbox under a name built from its category and call, to the review folder,
 * or to the duplicates' folder. It also covers the three name helpers it relies on: pulisciCall,
 * finisciCall and nomeSicuro. Each run test builds a fresh folder tree with Giro, writes logs made
 * by logDi and con, and calls rinominaLog through Giro::esegui with a DialoghiDiProva that records
 * every message. The tests then check the RisultatoRinomina fields, the folder contents and the
 * recorded texts.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "programma/stato.h"
#include "log_edi.h"
#include "platform/files.h"
#include "preparation/rinomina.h"
#include "testutil.h"

using namespace velk;
using namespace velk::test;

namespace {

// A recalculated log of one QSO with the given header values.
QStringList logDi(const QString& call, const QString& sect = QStringLiteral("2HB"),
                  const QString& band = QStringLiteral("144 MHz"))
{
    // Every log starts from the same minimal header and a single QSO, so two logs differ only in
    // what a test changes on purpose.
    LogEdi h = LogEdi::essenziale();
    h.call = call;
    h.categoria = sect;
    h.banda = band;
    QStringList l = logEdi({qso(QStringLiteral("HB9AAA"), QStringLiteral("JN36BK"))}, h);
    // The last line is replaced by the recalculated marker, so the file looks like the output of
    // the previous step.
    l.last() = QStringLiteral("[END; recalculated for velk]");
    return l;
}

// Takes the list by value and returns a changed copy, so one logDi result can feed several cases.
// The tests replace index 3 for the call line, 8 for PSect and 9 for PBand.
QStringList con(QStringList l, int i, const QString& riga)
{
    l[i] = riga;
    return l;
}

// One isolated run: a temporary folder holding the four folders the step reads and writes, and a
// VariabiliPrg whose program folder points at it.
struct Giro {
    CartellaTemporanea dir;
    VariabiliPrg prg;
    Giro()
    {
        // The folders must exist before the run; FailuresOfTheRun removes the inbox on purpose to
        // make a copy fail.
        QDir().mkpath(dir(QStringLiteral("02_Log_ricalcolati")));
        QDir().mkpath(dir(QStringLiteral("03_Log_da_inserire")));
        QDir().mkpath(dir(QStringLiteral("Trofeo_VELK/Log da ricontrollare")));
        QDir().mkpath(dir(QStringLiteral("Trofeo_VELK/File_log_doppi")));
        prg.percorsi.cartella_programma = dir.path();
        // This version text shows up in the interrupted-run message checked in FailuresOfTheRun.
        prg.versione.versione_puntata = QStringLiteral("1.2.3");
    }
    void metti(const QString& nome, const QStringList& righe) const
    {
        dir.scrivi(QStringLiteral("02_Log_ricalcolati/") + nome, righe);
    }
    // Only *.edi files are passed, in the order elencaFile gives them; the run tests name their
    // logs so that this order matches the expected lists.
    RisultatoRinomina esegui(Dialogs& ui)
    {
        const QString sorgente = dir(QStringLiteral("02_Log_ricalcolati"));
        return rinominaLog(sorgente, elencaFile(sorgente, QStringLiteral("*.edi")), prg, ui);
    }
    // The expected lists are sorted case-insensitively before comparison, to match the order these
    // listings come back in.
    QStringList inbox() const { return elencaFile(dir(QStringLiteral("03_Log_da_inserire"))); }
    QStringList ricontrollare() const { return elencaFile(dir(QStringLiteral("Trofeo_VELK/Log da ricontrollare"))); }
    QStringList doppi() const { return elencaFile(dir(QStringLiteral("Trofeo_VELK/File_log_doppi"))); }
};

}  // namespace

// pulisciCall returns the cleaned call and reports through the pointer how many parts it dropped.
// For example "I/HB9ABC" gives "HB9ABC" with 1 dropped, while "F/HB9ABC" keeps both parts as
// "F_HB9ABC" with 0. A call with a dropped part comes back upper case ("hb9abc/1" gives "HB9ABC"),
// but one that only had its slash turned into an underscore keeps its case. Twelve characters
// pass, thirteen give "Log non valido", two slashes or an "@" give "call non valido", and trailing
// spaces are trimmed.
TEST(Rinomina, CleaningOfTheCall)
{
    struct Caso {
        const char* call;
        const char* pulito;
        int tolti;
    } casi[] = {
        {"HB9ABC/P", "HB9ABC_P", 0},     {"I/HB9ABC", "HB9ABC", 1},   {"F/HB9ABC", "F_HB9ABC", 0},
        {"HB9/DL1ABC", "HB9_DL1ABC", 0}, {"HB9ABC/1", "HB9ABC", 1},   {"hb9abc/p", "hb9abc_p", 0},
        {"hb9abc/1", "HB9ABC", 1},       {"HB9ABC/QRP", "HB9ABC", 1}, {"IV3/HB9ABC", "HB9ABC", 1},
        {"HB9ABC-1", "HB9ABC", 1},       {"HB9ABC/P/1", "call non valido", 0},
        {"HB9@ABC/P", "call non valido", 0}, {"HB9ABCDEFGHI", "HB9ABCDEFGHI", 0},
        {"HB9ABCDEFGHIJ", "Log non valido", 0}, {"HB9ABC", "HB9ABC", 0},
        {"HB9ABCDEFGHI   ", "HB9ABCDEFGHI", 0}, {"HB9ABC/P ", "HB9ABC_P", 0},
    };
    for (const Caso& c : casi) {
        int tolti = 0;
        // Streaming the input call names the failing row, since every row runs in the same loop.
        EXPECT_EQ(pulisciCall(QLatin1String(c.call), &tolti), QLatin1String(c.pulito)) << c.call;
        EXPECT_EQ(tolti, c.tolti) << c.call;
    }
}

// finisciCall reduces a cleaned call to one part: "HB9ABC_P" and "F_HB9ABC" both give "HB9ABC",
// and "HB9_DL1ABC" gives "DL1ABC". Trailing spaces and anything after a tab are cut. The marker
// texts such as "call non valido" come back unchanged.
TEST(Rinomina, FinishingAndSafeNames)
{
    struct Caso {
        const char* call;
        const char* finito;
    } casi[] = {
        {"HB9ABC_P", "HB9ABC"}, {"F_HB9ABC", "HB9ABC"},   {"HB9_DL1ABC", "DL1ABC"}, {"HB9ABC  ", "HB9ABC"},
        {"K1A", "K1A"},         {"HB9ABC\tx", "HB9ABC"},  {"call non valido", "call non valido"},
        {"HB9ABC manca PSect - 3", "HB9ABC manca PSect - 3"},
    };
    for (const Caso& c : casi) EXPECT_EQ(finisciCall(QLatin1String(c.call)), QLatin1String(c.finito)) << c.call;

    // nomeSicuro turns spaces, slashes, backslashes and the reserved characters into underscores.
    // In a run of dots only the last dot is kept, so "../../x" becomes "_.__._x" and cannot climb
    // out of the folder. The last row shows a long name cut to its first 50 characters, losing the
    // extension.
    struct Nome {
        const char* nome;
        const char* sicuro;
    } nomi[] = {
        {"2HB_HB9 ABC.edi", "2HB_HB9_ABC.edi"},
        {"2EC_a/b\\c:d.edi", "2EC_a_b_c_d.edi"},
        {"2EC_x<y>z?|*\".edi", "2EC_x_y_z____.edi"},
        {"2EC_../../x.edi", "2EC__.__._x.edi"},
        {"2EC_...edi", "2EC___.edi"},
        {"00-2HB_HB9ABC_1", "00-2HB_HB9ABC_1"},
        {"00__HB9GGG Problem  Cat=4HB Freq=1296 MHz transverter 9.edi",
         "00__HB9GGG_Problem__Cat=4HB_Freq=1296_MHz_transver"},
    };
    for (const Nome& n : nomi) EXPECT_EQ(nomeSicuro(QLatin1String(n.nome)), QLatin1String(n.sicuro)) << n.nome;
}

// One run over logs that show each naming rule; names by position in the list.
TEST(Rinomina, RunNamesEveryLogAndListsTheProblems)
{
    Giro g;
    QStringList br = logDi(QStringLiteral("HB9XXX"));
    // A changed first line puts the log aside as "prima riga errata".
    br[0] = QStringLiteral("<br>[REG1TEST;1]");
    QStringList pcallDopo = logDi(QStringLiteral("../../x"));
    // With the call line moved after index 4, the call reaches the name without being cleaned.
    // Only nomeSicuro keeps it from writing outside the inbox, which the x.edi check below
    // confirms.
    pcallDopo.swapItemsAt(3, 4);  // the call line after line 4 is not cleaned
    // Keeping only the first 8 lines makes a log that is put aside as "log incompleto".
    QStringList corto = logDi(QStringLiteral("HB9NNN")).mid(0, 8);

    const struct {
        const char* nome;
        QStringList log;
    } logs[] = {
        {"a00.edi", logDi(QStringLiteral("HB9ABC/P"))},
        {"a01.edi", logDi(QStringLiteral("I/HB9BBB"))},
        {"a02.edi", logDi(QStringLiteral("F/HB9CCC"))},
        {"a03.edi", logDi(QStringLiteral("HB9/DL1ABC"))},
        {"a04.edi", logDi(QStringLiteral("HB9DDD/1"))},
        {"a05.edi", logDi(QStringLiteral("hb9eee/p"))},
        {"a06.edi", logDi(QStringLiteral("HB9FFF/P/1"))},
        {"a07.edi", br},
        {"a08.edi", logDi(QStringLiteral("HB9ABC"))},
        {"a09.edi", logDi(QStringLiteral("HB9GGG"), QStringLiteral("4HB"), QStringLiteral("1296 MHz transverter"))},
        {"a10.edi", logDi(QStringLiteral("HB9HHH"), QStringLiteral("4HB"), QStringLiteral("1,3 GHz"))},
        {"a11.edi", logDi(QStringLiteral("HB9III"), QStringLiteral("10G"), QStringLiteral("10368 MHz"))},
        {"a12.edi", con(logDi(QStringLiteral("HB9JJJ")), 9, QStringLiteral("PBAND=144 MHz"))},
        {"a13.edi", con(logDi(QStringLiteral("HB9KKK")), 8, QStringLiteral("PSecx=2HB"))},
        {"a14.edi", con(logDi(QStringLiteral("HB9LLL")), 9, QStringLiteral("PBnd=144 MHz"))},
        {"a15.edi", corto},
        {"a16.edi", logDi(QStringLiteral("K1A"))},
        {"a17.edi", logDi(QStringLiteral("HB9AB:C"))},
        {"a18.edi", pcallDopo},
        {"a19.edi", logDi(QStringLiteral("HB9MMM"), QStringLiteral("2HB "), QStringLiteral("432 MHz"))},
    };
    for (const auto& l : logs) g.metti(QLatin1String(l.nome), l.log);

    DialoghiDiProva ui;
    const RisultatoRinomina r = g.esegui(ui);
    EXPECT_EQ(r.esito, EsitoRinomina::completato);

    // The logs that cannot be named so, and the two different logs of HB9ABC, are not copied
    // into the inbox but into the review folder, under their received names and the reason.
    const QStringList attesi = {
        "a00.edi - log doppio diverso.edi",
        "2HB_HB9BBB.edi",
        "2EC_HB9CCC.edi",
        "2HB_DL1ABC.edi",
        "2HB_HB9DDD.edi",
        "2EC_hb9eee.edi",
        "2EC_call_non_valido.edi",
        "a07.edi - prima riga errata.edi",
        "a08.edi - log doppio diverso.edi",
        "a09.edi - categoria non coincide.edi",
        "4HB_HB9HHH.edi",
        "a11.edi - no frequenza.edi",
        "a12.edi - manca PBand.edi",
        "a13.edi - manca PSect.edi",
        "a14.edi - manca PBand.edi",
        "a15.edi - log incompleto.edi",
        "2EC_K1A.edi",
        "2HB_HB9AB_C.edi",
        "2EC__.__._x.edi",
        "3HB_HB9MMM.edi",
    };
    // nomi_nuovi holds one entry per log in reading order: either its new name or "received name -
    // reason.edi". a00 and a08 share the call HB9ABC with different bytes, so both go to review.
    // a19 declares "2HB " but is named 3HB because of its 432 MHz band.
    EXPECT_EQ(r.nomi_nuovi, attesi);
    const QStringList copie = {"2HB_HB9BBB.edi", "2EC_HB9CCC.edi", "2HB_DL1ABC.edi", "2HB_HB9DDD.edi",
                               "2EC_hb9eee.edi", "2EC_call_non_valido.edi", "4HB_HB9HHH.edi", "2EC_K1A.edi",
                               "2HB_HB9AB_C.edi", "2EC__.__._x.edi", "3HB_HB9MMM.edi"};
    // nomi_dati lists only the logs that reached the inbox, in reading order.
    EXPECT_EQ(r.nomi_dati, copie);
    const auto ordinati = [](QStringList l) {
        l.sort(Qt::CaseInsensitive);
        return l;
    };
    EXPECT_EQ(g.inbox(), ordinati(copie));
    QStringList daParte;
    for (const QString& n : attesi)
        if (n.contains(QLatin1String(" - "))) daParte << n;
    EXPECT_EQ(g.ricontrollare(), ordinati(daParte));
    // No two logs in this run have the same bytes, so nothing goes to the duplicates' folder.
    EXPECT_EQ(g.doppi(), QStringList());
    // Nothing was written outside the inbox and the review folder.
    EXPECT_FALSE(esiste(g.dir(QStringLiteral("x.edi"))));
    // A copy is the log byte for byte, wherever it goes; the received logs stay.
    EXPECT_EQ(g.dir.leggi(QStringLiteral("03_Log_da_inserire/2HB_HB9BBB.edi")), logs[1].log);
    EXPECT_EQ(g.dir.leggi(QStringLiteral("Trofeo_VELK/Log da ricontrollare/a07.edi - prima riga errata.edi")),
              logs[7].log);
    // All 20 received logs are still in the source folder after the run.
    EXPECT_EQ(elencaFile(g.dir(QStringLiteral("02_Log_ricalcolati"))).size(), 20);

    // Every message names the received file.
    QStringList messaggio = {" Attenzione, questi log non sono stati copiati in 03_Log_da_inserire:"};
    // arg(i, 2, 10, '0') rebuilds the received name from the position, e.g. i = 7 gives "a07.edi".
    // This works only because the logs are named a00 to a19 in list order.
    for (int i = 0; i < attesi.size(); ++i)
        if (attesi[i].contains(QLatin1String(" - ")))
            messaggio << QStringLiteral("   a%1.edi  --> Log da ricontrollare/").arg(i, 2, 10, QLatin1Char('0')) + attesi[i];
    messaggio << "  " << " Un log in 'File_log_doppi' ha gli stessi byte di un altro log: basta una copia."
              << " Un log in 'Log da ricontrollare' va corretto (o scelto fra due log diversi dello stesso call)"
              << " e rimesso in 01_Log_da_RICALCOLARE, oppure eliminato.";
    // Only a13 and a14 get a message of their own before the summary; a12, whose band line is
    // "PBAND", appears only in the summary. The summary lines are joined with '\r'.
    EXPECT_EQ(ui.texts(), (QStringList{QStringLiteral(" Manca 'PSect' - Log errato  a13.edi"),
                                       QStringLiteral(" Manca 'PBand' - Log errato  a14.edi"),
                                       messaggio.join(QLatin1Char('\r'))}));

    // a13 comes first under its received name, followed by the review names in reading order.
    EXPECT_EQ(r.problemi, QStringList{"a13.edi"} + daParte);
    EXPECT_EQ(r.letti, 20);
    EXPECT_EQ(r.numero_rinominati, 11);
    EXPECT_EQ(r.numero_non_validi, 2);
    EXPECT_EQ(r.numero_doppi, 1);
    EXPECT_EQ(r.numero_problemi, 8);
    EXPECT_EQ(r.call_cambiati, 2);
    // Every log copied somewhere: "esci" deletes every one of them.
    EXPECT_EQ(r.copiati.size(), 20);
    EXPECT_EQ(r.da_parte.size(), size_t(daParte.size()));
    // The declared category is kept as written, trailing space included, at the log's position in
    // the list.
    EXPECT_EQ(r.categorie_dichiarate[19], QStringLiteral("2HB "));
    // The last log handled leaves its values.
    EXPECT_EQ(g.prg.log.call_stazione, QStringLiteral("HB9MMM"));
    EXPECT_EQ(g.prg.log.banda_log, QStringLiteral("432"));
    EXPECT_EQ(g.prg.mese.banda_testo, QStringLiteral("432M"));
}

// One station's log twice in a run: the same bytes go on once, the copy to the duplicates'
// folder; different logs all wait in the review folder for the manager to choose; so does a
// log that has the same bytes as one already waiting in the inbox. A log saved with a
// byte-order mark, or in UTF-8, is named as any other.
TEST(Rinomina, LogsOfOneStationTwice)
{
    Giro g;
    // An earlier copy of HB9FFF already waits in the inbox with the same bytes as v1, so v1 goes
    // only to the duplicates' folder.
    g.dir.scrivi(QStringLiteral("03_Log_da_inserire/2HB_HB9FFF.edi"), logDi(QStringLiteral("HB9FFF")));
    const QStringList aaa = logDi(QStringLiteral("HB9AAA"));
    const QStringList ccc = logDi(QStringLiteral("HB9CCC"));
    const struct {
        const char* nome;
        QStringList log;
    } logs[] = {
        {"x1.edi", aaa},
        {"x2.edi", aaa},
        {"y1.edi", logDi(QStringLiteral("HB9BBB"))},
        {"y2.edi", con(logDi(QStringLiteral("HB9BBB")), 2, QStringLiteral("TDate=20241001;20241002"))},
        {"z1.edi", ccc},
        {"z2.edi", ccc},
        {"z3.edi", logDi(QStringLiteral("HB9CCC/P"))},
        {"v1.edi", logDi(QStringLiteral("HB9FFF"))},
    };
    for (const auto& l : logs) g.metti(QLatin1String(l.nome), l.log);
    // w.edi is written as raw bytes: a UTF-8 byte-order mark, then each line in CP1252 ending in
    // CRLF.
    QByteArray bom("\xef\xbb\xbf");
    QByteArray utf8;
    for (const QString& r : logDi(QStringLiteral("HB9EEE"))) {
        bom += codificaCp1252(r) + "\r\n";
        // u.edi is the same log in UTF-8, with an address holding a non-ASCII letter.
        utf8 += (r.startsWith(QLatin1String("PAdr1=")) ? QStringLiteral("PAdr1=Zürich") : r).toUtf8() + "\r\n";
    }
    ASSERT_EQ(scriviByte(g.dir(QStringLiteral("02_Log_ricalcolati/w.edi")), bom), 0);
    // The call is changed in the bytes themselves, so u.edi is a different station from w.edi.
    ASSERT_EQ(scriviByte(g.dir(QStringLiteral("02_Log_ricalcolati/u.edi")), utf8.replace("HB9EEE", "HB9UUU")), 0);
    // This check ensures the file really holds a multi-byte UTF-8 sequence, so the test covers
    // non-ASCII text.
    ASSERT_TRUE(utf8.contains("Z\xc3\xbcrich"));

    DialoghiDiProva ui;
    const RisultatoRinomina r = g.esegui(ui);
    EXPECT_EQ(r.esito, EsitoRinomina::completato);
    EXPECT_EQ(g.inbox(), (QStringList{"2HB_HB9AAA.edi", "2HB_HB9EEE.edi", "2HB_HB9FFF.edi", "2HB_HB9UUU.edi"}));
    // Copies byte for byte: the mark, or the UTF-8, goes along, for the insertion to read.
    QByteArray copia;
    ASSERT_EQ(leggiByte(g.dir(QStringLiteral("03_Log_da_inserire/2HB_HB9EEE.edi")), copia), 0);
    EXPECT_EQ(copia, bom);
    ASSERT_EQ(leggiByte(g.dir(QStringLiteral("03_Log_da_inserire/2HB_HB9UUU.edi")), copia), 0);
    EXPECT_EQ(copia, utf8);
    EXPECT_EQ(g.doppi(), (QStringList{"v1.edi - log doppio.edi", "x2.edi - log doppio.edi", "z2.edi - log doppio.edi"}));
    EXPECT_EQ(g.ricontrollare(),
              (QStringList{"y1.edi - log doppio diverso.edi",
                           "y2.edi - log doppio diverso.edi", "z1.edi - log doppio diverso.edi",
                           "z3.edi - log doppio diverso.edi"}));
    EXPECT_EQ(g.dir.leggi(QStringLiteral("Trofeo_VELK/Log da ricontrollare/y2.edi - log doppio diverso.edi")),
              logs[3].log);
    // The inbox copies follow reading order: u.edi, w.edi, then x1.edi.
    EXPECT_EQ(r.nomi_dati, (QStringList{"2HB_HB9UUU.edi", "2HB_HB9EEE.edi", "2HB_HB9AAA.edi"}));
    std::vector<std::pair<QString, QString>> daParte;
    // Each pair joins the received name with its folder and new name, so the test checks both
    // where each log went and what it was called.
    for (const LogMessoDaParte& l : r.da_parte) daParte.emplace_back(l.ricevuto, l.cartella + QLatin1Char('/') + l.nome);
    const std::vector<std::pair<QString, QString>> attesi = {
        {"v1.edi", "File_log_doppi/v1.edi - log doppio.edi"},
        {"x2.edi", "File_log_doppi/x2.edi - log doppio.edi"},
        {"y1.edi", "Log da ricontrollare/y1.edi - log doppio diverso.edi"},
        {"y2.edi", "Log da ricontrollare/y2.edi - log doppio diverso.edi"},
        {"z1.edi", "Log da ricontrollare/z1.edi - log doppio diverso.edi"},
        {"z2.edi", "File_log_doppi/z2.edi - log doppio.edi"},
        {"z3.edi", "Log da ricontrollare/z3.edi - log doppio diverso.edi"},
    };
    EXPECT_EQ(daParte, attesi);
    EXPECT_EQ(r.numero_doppi, 5);
    EXPECT_EQ(r.numero_problemi, 9);
    // All 10 received logs count as copied, whichever folder they went to.
    EXPECT_EQ(r.copiati.size(), 10);
    // A second copy in a review folder gets a name of its own.
    Giro h;
    // A file already holds the duplicate's usual name, so the new copy must be given another one.
    h.dir.scrivi(QStringLiteral("Trofeo_VELK/File_log_doppi/x2.edi - log doppio.edi"), {QStringLiteral("prima")});
    h.metti(QStringLiteral("x1.edi"), aaa);
    h.metti(QStringLiteral("x2.edi"), aaa);
    DialoghiDiProva ui2;
    h.esegui(ui2);
    // The new copy gets a " (2)" suffix before the extension, and the file already there keeps its
    // own content and name.
    EXPECT_EQ(h.doppi(), (QStringList{"x2.edi - log doppio (2).edi", "x2.edi - log doppio.edi"}));
}

// A log of a name that already waits in the inbox, but with other bytes, does not replace it:
// it waits in the review folder under its received name.
TEST(Rinomina, NameAlreadyInTheInboxIsNeverOverwritten)
{
    Giro g;
    // The inbox already holds the target name with other bytes, plus an unrelated file.
    g.dir.scrivi(QStringLiteral("03_Log_da_inserire/2HB_HB9ZZZ.edi"), {QStringLiteral("prima")});
    g.dir.scrivi(QStringLiteral("03_Log_da_inserire/00_2HB_x.edi Call doppio1"), {QStringLiteral("seconda")});
    g.metti(QStringLiteral("2HB_x.edi"), logDi(QStringLiteral("HB9ZZZ")));
    DialoghiDiProva ui;
    const RisultatoRinomina r = g.esegui(ui);
    EXPECT_EQ(r.nomi_dati, QStringList());
    // Because the bytes differ, the log is reported under its received name with the "log doppio
    // diverso" reason.
    EXPECT_EQ(r.problemi, QStringList{QStringLiteral("2HB_x.edi - log doppio diverso.edi")});
    EXPECT_EQ(r.numero_doppi, 1);
    EXPECT_EQ(r.numero_problemi, 2);
    EXPECT_EQ(g.inbox(), (QStringList{"00_2HB_x.edi Call doppio1", "2HB_HB9ZZZ.edi"}));
    // Both inbox files keep their original contents.
    EXPECT_EQ(g.dir.leggi(QStringLiteral("03_Log_da_inserire/2HB_HB9ZZZ.edi")), QStringList{QStringLiteral("prima")});
    EXPECT_EQ(g.dir.leggi(QStringLiteral("03_Log_da_inserire/00_2HB_x.edi Call doppio1")),
              QStringList{QStringLiteral("seconda")});
    EXPECT_EQ(g.ricontrollare(), QStringList{QStringLiteral("2HB_x.edi - log doppio diverso.edi")});
    EXPECT_EQ(g.dir.leggi(QStringLiteral("Trofeo_VELK/Log da ricontrollare/2HB_x.edi - log doppio diverso.edi")),
              logDi(QStringLiteral("HB9ZZZ")));
}

TEST(Rinomina, FailuresOfTheRun)
{
    // A call line too short to hold a call stops the run before any copy.
    {
        Giro g;
        g.metti(QStringLiteral("a.edi"), logDi(QStringLiteral("HB9AAA")));
        // A call line reading just "PCall" stops the whole run, not only this log.
        g.metti(QStringLiteral("b.edi"), con(logDi(QStringLiteral("HB9BBB")), 3, QStringLiteral("PCall")));
        DialoghiDiProva ui;
        const RisultatoRinomina r = g.esegui(ui);
        EXPECT_EQ(r.esito, EsitoRinomina::interrotto);
        // The message names the log, on a line of its own.
        EXPECT_EQ(ui.texts(), QStringList{QStringLiteral(" errore imprevisto numero: 5 nella linea : 70     Contatta "
                                                         "l' autore del software_1.2.3\r File: ") +
                                          g.dir(QStringLiteral("02_Log_ricalcolati/b.edi"))});
        // Even a.edi, a valid log, is not copied, so the check on every log happens before any
        // copy is made.
        EXPECT_TRUE(g.inbox().isEmpty());
    }
    // A copy that cannot be made ends the program; the received log stays.
    {
        Giro g;
        g.metti(QStringLiteral("a.edi"), logDi(QStringLiteral("HB9AAA")));
        // With the inbox removed the copy cannot be made, and the outcome is fineProgramma, not
        // interrotto.
        QDir(g.dir(QStringLiteral("03_Log_da_inserire"))).removeRecursively();
        DialoghiDiProva ui;
        const RisultatoRinomina r = g.esegui(ui);
        EXPECT_EQ(r.esito, EsitoRinomina::fineProgramma);
        // The message ends with the target path that could not be written.
        EXPECT_EQ(ui.texts(), QStringList{QStringLiteral(" errore imprevisto riga 35  il programma verrà terminato. "
                                                         "prendi nota del numero :76\r ") +
                                          g.dir(QStringLiteral("03_Log_da_inserire/2HB_HB9AAA.edi"))});
        // The received log stays in place, so a failed copy loses nothing.
        EXPECT_TRUE(esiste(g.dir(QStringLiteral("02_Log_ricalcolati/a.edi"))));
    }
}
