/*
 * Drives controlla_qso_log end to end on logs written into a temporary contest folder, checking
 * how the run ends, the suffix for the recheck copy, per-record values, totals, panel colours, the
 * dialogs captured by DialoghiDiProva and the error list file. The fixture builds the folder tree
 * in SetUp; log() writes a small EDI log to inbox/2HB_X.edi and fills DatiControlloQso as the
 * header reading would, and tests adjust fields before the call. Separate tests exercise
 * confrontaPunteggio and cercaDoppi directly.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <algorithm>

#include "contest/lista_errori.h"
#include "contest/vb.h"
#include "insertion/controllo_qso.h"
#include "platform/files.h"
#include "testutil.h"

namespace velk {
namespace {

using test::CartellaTemporanea;
using test::DialoghiDiProva;
using Fine = FineControlloQso;

// kFallimento is the whole text shown on a general failure; kTitoloLocatore is the title of a
// wrong-locator notice.
const QString kTitoloLocatore = QStringLiteral(" LOCATORE ERRATO");
const QString kFallimento = QStringLiteral(" ATTENZIONE !!!   Il log ha dei problemi , inserimento annullato. ");

// Builds a record with the fixed date 241001; the default tail gives mode 1, exchange ZH, locator
// JN36BK and 204 points, followed by empty fields where tests put "ERROR" or a trailing "D".
QString rec(const QString& ora, const QString& call, const QString& coda = QStringLiteral("1;59;001;59;001;ZH;JN36BK;204;;;;"))
{
    return QStringLiteral("241001;") + ora + QLatin1Char(';') + call + QLatin1Char(';') + coda;
}

// A contest folder with the 2HB category and an inbox; logs are written from their records.
class ControlloQso : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Only 2HB gets a contest folder, so a log given another category has nowhere to write its
        // error list.
        QDir().mkpath(dir(QStringLiteral("Trofeo_VELK/2HB")));
        QDir().mkpath(dir(QStringLiteral("inbox")));
    }

    // The reader's values for a log of `records` whose "[QSORecords" line declares `dichiarati`
    // (the number of record lines when negative).
    DatiControlloQso log(const QStringList& records, int dichiarati = -1)
    {
        // E.g. three records and no count give "[QSORecords;3]"; a count passed in may disagree
        // with the records on purpose.
        const int n = dichiarati < 0 ? int(records.size()) : dichiarati;
        QStringList righe = {QStringLiteral("[REG1TEST;1]"), QStringLiteral("TName=VELK"),
                             QStringLiteral("PCall=") + Trim(call),
                             QStringLiteral("[QSORecords;") + QString::number(n) + QLatin1Char(']')};
        // The closing line is the recalculation marker that marcatoreRicalcoloPresente looks for.
        righe << records << QStringLiteral("[END; recalculated for velk]");
        dir.scrivi(QStringLiteral("inbox/2HB_X.edi"), righe);
        DatiControlloQso d = dati(QStringLiteral("2HB_X.edi"));
        d.numero_qso_dichiarati_testo = QString::number(n);
        d.numero_qso_dichiarati = n;
        // Index of the last record line, so an empty log gives -1.
        d.intervallo_righe_qso = int(records.size()) - 1;
        return d;
    }

    DatiControlloQso dati(const QString& nome)
    {
        DatiControlloQso d;
        d.percorso_log = dir(QStringLiteral("inbox/") + nome);
        d.nome_log = nome;
        // The four-character extension is swapped, so "inbox/2HB_X.edi" becomes "inbox/2HB_X.ED3".
        d.percorso_log_derivato = d.percorso_log.left(d.percorso_log.size() - 4) + QStringLiteral(".ED3");
        d.call_stazione = call;
        d.locatore_proprio = QStringLiteral("JN47DM");
        d.categoria = QStringLiteral("2HB");
        d.valore_cqsop = QStringLiteral("0");
        d.cartella_trofeo = dir(QStringLiteral("Trofeo_VELK"));
        d.mese_contest = QStringLiteral("OTTOBRE 2024");
        d.titolo_contest = QStringLiteral("Trofeo VELK");
        return d;
    }

    QString listaErrori(const DatiControlloQso& d) const
    {
        // The path comes from the contest folder, category, call and month, so it changes with any
        // of them.
        return fileErrori(d.cartella_trofeo, d.categoria, d.call_stazione, d.mese_contest);
    }

    CartellaTemporanea dir;
    // Calls are padded to twelve characters; tests that set their own call keep that width.
    QString call = QStringLiteral("HB9XYZ      ");
};

// A read failure is reported without stopping the test and returns an empty array, which then
// fails the comparison.
QByteArray byteDi(const QString& percorso)
{
    QByteArray b;
    EXPECT_EQ(leggiByte(percorso, b), 0) << percorso.toStdString();
    return b;
}

// The whole road of a log that passes: work copy, per-record values, totals, the score
// summary and the error list with its undeclared repetitions.
TEST_F(ControlloQso, LogCheSuperaIlControllo)
{
    // The own call carries a /P suffix and is padded to twelve like the others.
    call = QStringLiteral("HB9XYZ/P    ");
    ASSERT_EQ(copiaFile(test::dati(QStringLiteral("controllo_qso/2HB_HB9XYZ_P.edi")),
                        dir(QStringLiteral("inbox/2HB_HB9XYZ_P.edi"))),
              0);
    DatiControlloQso d = dati(QStringLiteral("2HB_HB9XYZ_P.edi"));
    d.numero_qso_dichiarati_testo = QStringLiteral("10");
    d.numero_qso_dichiarati = 10;
    d.intervallo_righe_qso = 9;  // ten lines, the empty one included
    d.qso_annullati_dichiarati = 1;
    d.valore_cqsop = QStringLiteral("600");
    DialoghiDiProva ui;
    const EsitoControlloQso e = controlla_qso_log(d, ui);

    EXPECT_EQ(e.fine, Fine::superato);
    EXPECT_TRUE(e.suffisso_revisione.isEmpty());
    EXPECT_FALSE(e.fuoriOrario());
    EXPECT_FALSE(e.inserimentoAnnullato());
    EXPECT_EQ(byteDi(d.percorso_log_derivato), byteDi(test::dati(QStringLiteral("controllo_qso/copia_attesa.ED3"))));
    EXPECT_EQ(byteDi(listaErrori(d)), byteDi(test::dati(QStringLiteral("controllo_qso/lista_errori_attesa.err"))));

    // Only the wrong locator of record 8 is reported; the declared duplicate stays silent.
    ASSERT_EQ(ui.shown().size(), 1u);
    EXPECT_EQ(ui.shown()[0].title, kTitoloLocatore);
    EXPECT_EQ(ui.shown()[0].text,
              QStringLiteral("  Il locatore JN47D del QSO n° 8 di F5XYZ è SBAGLIATO.\r                     \r"
                             " Controlla numeri e lettere, non ci possono essere numeri oltre ai due centrali, verifica "
                             "la lettera O con lo zero 0 \r"
                             "                                 le lettere valide sono da AA a XX, non validi Y e Z.\r"
                             " Il log verrà inserito ugualmente ma DECURTATO del punteggio con locatore errato.\r"
                             " Prendi nota del qso per verifiche sucessive, se il qso non ha altri errori non verrà "
                             "visualizzato e il punteggio finale è corretto.\r    \r"
                             " Con questo locatore errato non si potranno fare delle ricerche di altri call su questo "
                             "locatore inesistente.\r"
                             " Controlla che non sia un qso doppio nel quale non risulta il locatore. "));

    EXPECT_EQ(e.nome_contest, QStringLiteral("VELK Ottobre"));
    // Nine copy lines from ten record lines: the empty one is not copied.
    EXPECT_EQ(e.righe_copia, 9);
    ASSERT_EQ(e.qso.size(), 9u);
    struct Atteso {
        const char* call;
        const char* locatore;
        const char* punti_log;
        const char* scambio;
        const char* modo;
        int distanza;  // -1: none
        const char* doppio;
        int annullato;
    };
    // A void ERROR call has no distance, the bad locator of F5XYZ scores 0 with a blank mode, and
    // a DELETED call keeps its distance; marca_annullato numbers the earlier HB9AAA copies and the
    // declared duplicate, while the last HB9AAA copy keeps 0.
    const Atteso attesi[] = {
        {"HB9AAA", "JN36BK", "204 ", "ZH", "1  ", 204, "", 1},  {"DL1ABC", "JN47EM", "6   ", "--", "CW ", 6, "", 0},
        {"HB9AAA", "JN36BK", "204 ", "ZH", "1  ", 204, "", 2},  {"HB9BBB", "IO91WM", "752 ", "BE", "1  ", 752, ";D", 3},
        {"ERROR", "JN47DN", "5   ", "--", "1  ", -1, "", 0},    {"HB9AAA", "JN36BK", "204 ", "ZH", "1  ", 204, "", 0},
        {"HB9CCC", "JN47DM", "1   ", "--", "7  ", 1, "", 0},    {"F5XYZ", "JN47D", "0   ", "--", "   ", 0, "", 0},
        {"DELETED", "JN47DN", "5   ", "--", "1  ", 5, "", 0},
    };
    for (size_t i = 0; i < e.qso.size(); ++i) {
        const QsoControllato& q = e.qso[i];
        const Atteso& a = attesi[i];
        EXPECT_EQ(q.call, QLatin1String(a.call)) << i;
        EXPECT_EQ(q.locatore, QLatin1String(a.locatore)) << i;
        EXPECT_EQ(q.punti_log, QLatin1String(a.punti_log)) << i;
        EXPECT_EQ(q.scambio, QLatin1String(a.scambio)) << i;
        EXPECT_EQ(q.modo, QLatin1String(a.modo)) << i;
        EXPECT_EQ(q.distanza.value_or(-1), a.distanza) << i;
        EXPECT_EQ(q.marca_doppio, QLatin1String(a.doppio)) << i;
        EXPECT_EQ(q.marca_annullato, a.annullato) << i;
        EXPECT_FALSE(q.saltato);
    }

    EXPECT_EQ(e.numero_qso_contati, 1);
    EXPECT_EQ(e.numero_qso_cancellati, 1);
    // Mode counts cover all nine records: six with mode 1, one CW, one mode 7 and one blank.
    EXPECT_EQ(e.qso_ssb, 6);
    EXPECT_EQ(e.qso_cw, 1);
    EXPECT_EQ(e.qso_modo_7, 1);
    EXPECT_EQ(e.qso_senza_modo, 1);
    EXPECT_FALSE(e.nessun_qso_nazionale);
    EXPECT_EQ(e.somma_qrb, 624);
    // Three void marks: the two earlier HB9AAA copies and the declared duplicate.
    EXPECT_EQ(e.numero_qso_annullati, 3);
    EXPECT_EQ(e.somma_qrb_finale, 216);
    EXPECT_EQ(e.somma_qrb_finale_testo, QStringLiteral(" 216      "));
    // Declared 600 against 624 computed: 600/624 shows as 0.9615, and −24 is 3.85 % of 624.
    EXPECT_EQ(e.punteggio.punteggio_dichiarato_testo, QStringLiteral(" 600   "));
    EXPECT_EQ(e.punteggio.rapporto_punteggi_testo, QStringLiteral("0.9615"));
    EXPECT_EQ(e.punteggio.percentuale_testo, QStringLiteral("-3.85 %"));
    EXPECT_EQ(e.punteggio.differenza_testo, QStringLiteral("-24"));
    // At −3.85 % the QRB box stays as it was and the percentage turns green; errors and found
    // duplicates turn red, and so does the final box, with white text.
    EXPECT_EQ(e.colori.QRB, ColoreCasella::invariato);
    EXPECT_EQ(e.colori.percentuale, ColoreCasella::verde);
    EXPECT_EQ(e.colori.differenza, ColoreCasella::invariato);
    EXPECT_EQ(e.colori.Label64, QStringLiteral("Diff -"));
    EXPECT_EQ(e.colori.qsoerr, ColoreCasella::rosso);
    EXPECT_EQ(e.colori.doppi_rilevati, ColoreCasella::rosso);
    EXPECT_EQ(e.colori.finale, ColoreCasella::rosso);
    EXPECT_TRUE(e.colori.finale_testo_bianco);
    EXPECT_EQ(e.colori.sommaqrb, ColoreCasella::invariato);

    // Read again, the list gets a second header behind the first one.
    DialoghiDiProva ui2;
    controlla_qso_log(d, ui2);
    QStringList righe;
    ASSERT_EQ(leggiRighe(listaErrori(d), righe), 0);
    ASSERT_EQ(righe.size(), 18);
    // The list is appended to, never replaced: 18 lines, the second nine equal to the first.
    EXPECT_EQ(righe.mid(9), righe.mid(0, 9));
}

// The void records that the log declares match the ones found: nothing is listed or taken.
TEST_F(ControlloQso, DoppiDichiaratiCoincidono)
{
    DatiControlloQso d = log({rec("1800", "HB9AAA"), rec("1801", "HB9AAA"), rec("1802", "HB9BBB")});
    d.qso_annullati_dichiarati = 1;
    DialoghiDiProva ui;
    const EsitoControlloQso e = controlla_qso_log(d, ui);
    // With the void records matching the declaration, the error and duplicate boxes are white and
    // the final box is left alone.
    EXPECT_EQ(e.fine, Fine::superato);
    EXPECT_EQ(e.numero_qso_annullati, 1);
    EXPECT_EQ(e.somma_qrb_finale, e.somma_qrb);
    EXPECT_EQ(e.colori.doppi_rilevati, ColoreCasella::bianco);
    EXPECT_EQ(e.colori.qsoerr, ColoreCasella::bianco);
    EXPECT_EQ(e.colori.finale, ColoreCasella::invariato);
    QStringList righe;
    ASSERT_EQ(leggiRighe(listaErrori(d), righe), 0);
    EXPECT_EQ(righe.size(), kRigheIntestazioneErrori);  // the header alone, no empty line
}

TEST_F(ControlloQso, LimitiOrari)
{
    struct Caso {
        const char* ora;
        Fine fine;
        const char* suffisso;
    };
    // Accepted times run from 1700 to 2210 inclusive, and an empty time counts as too early. The
    // expected values match a text comparison: "0930" sorts before "1700" but "930" after "2210".
    // Any non-digit character makes the time invalid, "17:00" included.
    const Caso casi[] = {
        {"1700", Fine::superato, ""},
        {"2210", Fine::superato, ""},
        {"1659", Fine::primaDellInizio, " - fuori orario prima.edi"},
        {"0930", Fine::primaDellInizio, " - fuori orario prima.edi"},
        {"", Fine::primaDellInizio, " - fuori orario prima.edi"},
        {"2211", Fine::dopoLaFine, " - fuori orario dopo.edi"},
        {"930", Fine::dopoLaFine, " - fuori orario dopo.edi"},
        {"17:5", Fine::oraNonValida, " - ora non valido.edi"},
        {"1a00", Fine::oraNonValida, " - ora non valido.edi"},
        {"17:00", Fine::oraNonValida, " - ora non valido.edi"},
    };
    for (const Caso& c : casi) {
        QStringList records = {rec("1800", "HB9AAA"), rec(QString::fromLatin1(c.ora), "hb9bbb")};
        // A later record with the own call is never reached after a refused time.
        if (c.fine != Fine::superato) records << rec("1900", Trim(call));
        const DatiControlloQso d = log(records);
        // All cases share one folder, so a list left by an earlier case is removed before checking
        // that a refused log writes none.
        cancellaFile(listaErrori(d));
        DialoghiDiProva ui;
        const EsitoControlloQso e = controlla_qso_log(d, ui);
        EXPECT_EQ(e.fine, c.fine) << c.ora;
        EXPECT_EQ(e.suffisso_revisione, QLatin1String(c.suffisso)) << c.ora;
        EXPECT_EQ(e.fuoriOrario(), c.fine != Fine::superato) << c.ora;
        if (c.fine == Fine::superato) {
            EXPECT_TRUE(ui.shown().empty()) << c.ora;
        } else {
            ASSERT_EQ(ui.shown().size(), 1u) << c.ora;
            // Processing stops at the refused record: the own-call record after it never appears.
            EXPECT_EQ(e.qso.size(), 2u) << c.ora;
            EXPECT_FALSE(e.nessun_qso_nazionale) << c.ora;
            EXPECT_FALSE(esisteFile(listaErrori(d))) << c.ora;
        }
    }
}

TEST_F(ControlloQso, MessaggiDegliOrari)
{
    const QString inizio = QStringLiteral(" Log di HB9XYZ        Orario non valido. Ora = ");
    const QString fine = QStringLiteral("\r Inserimento annullato. \r Il log stato spostato in ....\\Log da ricontrollare");
    struct Caso {
        QString ora;
        QString caso;
    };
    const Caso casi[] = {
        {QStringLiteral("1659"), QStringLiteral(" Il qso risulta fatto prima dell' inizio del contest")},
        {QStringLiteral("2211"), QStringLiteral(" Il qso risulta fatto dopo la fine del contest VELK\r"
                                                " Non possono esscerci qso oltre le ore 22.10 GMT (diff fra qso)")},
        {QStringLiteral("17:5"), QStringLiteral(" l' orario del qso risulta in formato errato \r"
                                                " Formato ora : 4 cifre senza altri segni. ES. ora '17:00' va "
                                                "scritto '1700'")},
    };
    for (const Caso& c : casi) {
        const QString r = rec(c.ora, QStringLiteral("hb9aaa"));
        DialoghiDiProva ui;
        controlla_qso_log(log({r}), ui);
        ASSERT_EQ(ui.texts().size(), 1);
        // The message quotes the whole record upper-cased between the time and the reason.
        EXPECT_EQ(ui.texts()[0], inizio + c.ora + QStringLiteral("\r    \r ") + r.toUpper() + QStringLiteral("\r \r") +
                                     c.caso + fine);
    }
}

TEST_F(ControlloQso, QsoConSeStesso)
{
    call = QStringLiteral("DL1ABC      ");
    DialoghiDiProva ui;
    // The own call is found after trimming and case folding, so " dl1abc " matches.
    const EsitoControlloQso e = controlla_qso_log(log({rec("1800", "OE1XYZ"), rec("1801", " dl1abc ")}), ui);
    EXPECT_EQ(e.fine, Fine::qsoConSeStesso);
    EXPECT_TRUE(e.inserimentoAnnullato());
    EXPECT_TRUE(e.suffisso_revisione.isEmpty());
    // A foreign log without a home-station QSO up to there says so too.
    EXPECT_TRUE(e.nessun_qso_nazionale);
    // Two dialogs: the explanation naming the record number, then the general failure text.
    ASSERT_EQ(ui.texts().size(), 2);
    EXPECT_EQ(ui.texts()[0],
              QStringLiteral("In questo log il qso con DL1ABC è uguale al proprietario del log (DL1ABC)\r    \r"
                             " 241001;1801; DL1ABC ;1;59;001;59;001;ZH;JN36BK;204;;;;\r  \r"
                             " Non è possibile inserire SE STESSI nel log. Se è un qso da considerare errato, \r"
                             " è nessario segnalarlo con ERROR e non inserire lo stesso call del log.\r"
                             " Sostituisci DL1ABC con 'ERROR'     qso numero 2\r  "));
    EXPECT_EQ(ui.texts()[1], kFallimento);
    // dati("x") serves only for its error-list path, which does not depend on the log name.
    EXPECT_FALSE(esisteFile(listaErrori(dati(QStringLiteral("x")))));
}

TEST_F(ControlloQso, StazioniNazionali)
{
    struct Caso {
        const char* proprio;
        const char* lavorato;
        bool nessuno;
    };
    // Own calls beginning HB9 never set the flag; HB0 and HE9 own calls do unless a national
    // station was worked. Among worked calls, HE3ABC and HB9ABC count as national and HB0ABC does
    // not.
    const Caso casi[] = {
        {"HB9XYZ", "DL1ABC", false}, {"HB0XYZ", "DL1ABC", true}, {"HE9XYZ", "DL1ABC", true},
        {"DL1XYZ", "HE3ABC", false}, {"DL1XYZ", "HB0ABC", true}, {"DL1XYZ", "HB9ABC", false},
    };
    for (const Caso& c : casi) {
        // Padded to twelve like the fixture's own call.
        call = QString::fromLatin1(c.proprio).leftJustified(12);
        DialoghiDiProva ui;
        const EsitoControlloQso e = controlla_qso_log(log({rec("1800", "F5AAA"), rec("1801", c.lavorato)}), ui);
        EXPECT_EQ(e.fine, Fine::superato) << c.proprio << " " << c.lavorato;
        EXPECT_EQ(e.nessun_qso_nazionale, c.nessuno) << c.proprio << " " << c.lavorato;
    }
}

// Records beyond the declared count are indexed but not checked; the count then refuses the
// log after the error list was started.
TEST_F(ControlloQso, NumeroQsoErrato)
{
    // Two declared, three records: the third lies beyond the count, so its 0930 time is never
    // judged; it is left skipped with an empty call.
    DatiControlloQso d = log({rec("1800", "HB9AAA"), rec("1801", "HB9BBB"), rec("0930", "HB9CCC")}, 2);
    DialoghiDiProva ui;
    const EsitoControlloQso e = controlla_qso_log(d, ui);
    // The count mismatch gives its own suffix and annuls the insertion.
    EXPECT_EQ(e.fine, Fine::numeroQsoErrato);
    EXPECT_EQ(e.suffisso_revisione, QStringLiteral(" - n qso errati.edi"));
    EXPECT_TRUE(e.inserimentoAnnullato());
    ASSERT_EQ(e.qso.size(), 3u);
    EXPECT_TRUE(e.qso[2].saltato);
    EXPECT_TRUE(e.qso[2].call.isEmpty());
    EXPECT_EQ(e.qso[2].marca_annullato, 1);  // an empty call counts as void
    ASSERT_EQ(ui.texts().size(), 1);
    EXPECT_EQ(ui.texts()[0],
              QStringLiteral(" Il numero di qso dichiarato NON coincide con i qso nel log.  CONTROLLA \r"
                             " qso dichiarati= 2   qso letti =3\r Inserimento log annullato.\r"
                             " Il log è stato spostato in ...\\Log da ricontrollare"));
    QStringList righe;
    ASSERT_EQ(leggiRighe(listaErrori(d), righe), 0);
    EXPECT_EQ(righe.size(), kRigheIntestazioneErrori + 1);  // 1 void found, 0 declared: one empty line
}

TEST_F(ControlloQso, NessunQso)
{
    DatiControlloQso d = log({});
    // No record lines at all.
    d.intervallo_righe_qso = -1;
    DialoghiDiProva ui;
    const EsitoControlloQso e = controlla_qso_log(d, ui);
    EXPECT_EQ(e.fine, Fine::nessunQso);
    EXPECT_TRUE(e.inserimentoAnnullato());
    EXPECT_TRUE(e.suffisso_revisione.isEmpty());
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("problemi con il file edi (non ci sono qso), controlla !!!")});
    // The work copy is still written and the log stays in the inbox; no error list is started.
    EXPECT_TRUE(esisteFile(d.percorso_log_derivato));
    EXPECT_TRUE(esisteFile(d.percorso_log));
    EXPECT_FALSE(esisteFile(listaErrori(d)));
}

TEST_F(ControlloQso, LocatoreProprio)
{
    DatiControlloQso d = log({rec("1800", "HB9AAA")});
    // "s" is outside the A to R range of the first pair; the short message is shown without ending
    // the program.
    d.locatore_proprio = QStringLiteral("js47dm");
    DialoghiDiProva ui;
    EXPECT_EQ(controlla_qso_log(d, ui).fine, Fine::locatoreProprioErrato);
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral(" LOCATORE ERRATO     programma terminato - controlla log")});
    EXPECT_FALSE(ui.ended());

    // Lower case and characters beyond the sixth are fine.
    d.locatore_proprio = QStringLiteral("jn47dm12");
    DialoghiDiProva ui2;
    EXPECT_EQ(controlla_qso_log(d, ui2).fine, Fine::superato);

    // Four characters is too short, and that becomes a general failure rather than a locator
    // message.
    d.locatore_proprio = QStringLiteral("JN47");
    DialoghiDiProva ui3;
    EXPECT_EQ(controlla_qso_log(d, ui3).fine, Fine::fallimentoGenerale);
    EXPECT_EQ(ui3.texts(), QStringList{kFallimento});
}

TEST_F(ControlloQso, FallimentiGenerali)
{
    struct Caso {
        const char* nome;
        QStringList records;
        QString cqsop;
    };
    // A record with too few fields, a line holding only date and time, and a declared score that
    // is not a number each end the check as a general failure, before any error list is written.
    const Caso casi[] = {
        {"record senza campi", {rec("1800", "HB9AAA", QStringLiteral("1;59;001;59"))}, QStringLiteral("0")},
        {"ora senza separatore", {QStringLiteral("241001;1800")}, QStringLiteral("0")},
        {"punteggio non numerico", {rec("1800", "HB9AAA")}, QStringLiteral("12a")},
    };
    for (const Caso& c : casi) {
        DatiControlloQso d = log(c.records);
        d.valore_cqsop = c.cqsop;
        DialoghiDiProva ui;
        const EsitoControlloQso e = controlla_qso_log(d, ui);
        EXPECT_EQ(e.fine, Fine::fallimentoGenerale) << c.nome;
        EXPECT_TRUE(e.inserimentoAnnullato()) << c.nome;
        EXPECT_EQ(ui.texts(), QStringList{kFallimento}) << c.nome;
        EXPECT_FALSE(esisteFile(listaErrori(d))) << c.nome;
    }

    // An error list that cannot be written is no passed check; the message names it.
    DatiControlloQso d = log({rec("1800", "HB9AAA")});
    // The fixture made no 3HB folder, so the list cannot be written; the error code is kept in
    // errore_file and its text is added to the failure message.
    d.categoria = QStringLiteral("3HB");  // no such folder
    DialoghiDiProva ui;
    const EsitoControlloQso e = controlla_qso_log(d, ui);
    EXPECT_EQ(e.fine, Fine::fallimentoGenerale);
    EXPECT_EQ(e.errore_file, err::percorso_non_trovato);
    EXPECT_EQ(ui.texts(), QStringList{kFallimento + QStringLiteral("\r Non è stato possibile scrivere la lista errori "
                                                                    "della stazione:\r ") +
                                      listaErrori(d) + QStringLiteral("\r (errore 76: percorso non trovato)")});
}

// Short lines and "ERROR" anywhere; a declared duplicate with a wrong locator; the own locator.
TEST_F(ControlloQso, RecordParticolari)
{
    // A three-character line is skipped; "ERROR" in a later field does not void HB9AAA, whose
    // locator equals the own one and scores distance 1, not 0. The ERROR call gets no distance and
    // no locator notice; the short locator of the declared duplicate scores 0 silently.
    DatiControlloQso d = log({
        QStringLiteral("abc"),
        rec("1800", "HB9AAA", QStringLiteral("1;59;001;59;001;ZH;JN47DM;1;ERROR;;;")),
        rec("1801", "ERROR", QStringLiteral("1;59;001;59;001;ZH;XX99XX;1;;;;")),
        rec("1802", "HB9BBB", QStringLiteral("1;59;001;59;001;ZH;JN47;0;;;;d")),
        rec("1803", "HB9CCC", QStringLiteral("1;59;001;59;001;ZH;;0;;;;")),
    });
    DialoghiDiProva ui;
    const EsitoControlloQso e = controlla_qso_log(d, ui);
    EXPECT_EQ(e.fine, Fine::superato);
    ASSERT_EQ(e.qso.size(), 5u);
    EXPECT_TRUE(e.qso[0].saltato);
    EXPECT_EQ(e.qso[1].distanza, 1);
    EXPECT_FALSE(e.qso[2].distanza.has_value());
    EXPECT_EQ(e.qso[3].distanza, 0);
    EXPECT_EQ(e.qso[3].marca_doppio, QStringLiteral(";D"));
    EXPECT_EQ(e.numero_qso_contati, 2);
    EXPECT_EQ(e.somma_qrb, 1);
    // Only the empty locator of record 5 is reported.
    ASSERT_EQ(ui.shown().size(), 1u);
    EXPECT_TRUE(ui.shown()[0].text.startsWith(
        QStringLiteral("  Il locatore  non c'è il valore  del QSO n° 5 di HB9CCC è SBAGLIATO.\r")));
}

// A declared duplicate that gets no points (a short line, an "ERROR" call) takes nothing off
// the records after it.
TEST_F(ControlloQso, DoppioDichiaratoSenzaPunti)
{
    // A line too short to be a record still gets its ";D" mark. The sum is 204 for HB9AAA plus 6
    // for HB9BBB; neither declared duplicate takes anything off.
    DatiControlloQso d = log({
        QStringLiteral("AB;D"),
        rec("1800", "HB9AAA"),
        rec("1801", "ERROR", QStringLiteral("1;59;001;59;001;ZH;JN47EM;6;;;;D")),
        rec("1802", "HB9BBB", QStringLiteral("1;59;001;59;001;ZH;JN47EM;6;;;;")),
    });
    DialoghiDiProva ui;
    const EsitoControlloQso e = controlla_qso_log(d, ui);
    EXPECT_EQ(e.fine, Fine::superato);
    EXPECT_EQ(e.somma_qrb, 204 + 6);
    EXPECT_EQ(e.qso[0].marca_doppio, QStringLiteral(";D"));
    EXPECT_EQ(e.qso[2].marca_doppio, QStringLiteral(";D"));
}

// A log that the recalculation wrote adds up: its record lines are its declared valid QSOs
// and the records it left out ("ERROR", "DELETED", duplicates).
TEST_F(ControlloQso, QsoNonValidi)
{
    const DatiControlloQso d = log({
        rec("1800", "HB9AAA"),
        rec("1801", "DELETED"),
        rec("1802", "ERROR", QStringLiteral("1;59;001;59;001;ZH;JN36BK;0;;;;")),
        rec("1803", "HB9AAA", QStringLiteral("1;59;001;59;001;ZH;JN36BK;0;;;;D")),
        rec("1804", "HB9BBB", QStringLiteral("1;59;001;59;001;ZH;JN36BK;0;DELETED ERROR;;;")),
    });
    DialoghiDiProva ui;
    const EsitoControlloQso e = controlla_qso_log(d, ui);
    EXPECT_EQ(e.numero_qso_contati, 2);
    EXPECT_EQ(e.numero_qso_cancellati, 2);
    EXPECT_EQ(e.numero_qso_annullati, 1);
    // Valid as the recalculation counts them: 5 written, 1 duplicate, 4 void marks (the last
    // record holds both words).
    EXPECT_EQ(e.righe_copia - e.qsoNonValidi(), 5 - 1 - 4);
}

// A log whose QSOs are worth nothing has no ratio; the check still ends normally.
TEST_F(ControlloQso, TotaleZero)
{
    // The only record is void, so the computed sum is 0: no ratio or percentage, the sum box turns
    // red, yet the error list is written and no dialog appears.
    DatiControlloQso d = log({rec("1800", "ERROR")});
    d.valore_cqsop = QStringLiteral("100");
    DialoghiDiProva ui;
    const EsitoControlloQso e = controlla_qso_log(d, ui);
    EXPECT_EQ(e.fine, Fine::superato);
    EXPECT_EQ(e.somma_qrb, 0);
    EXPECT_FALSE(e.punteggio.rapporto_calcolato);
    EXPECT_TRUE(e.punteggio.percentuale_testo.isEmpty());
    EXPECT_EQ(e.colori.sommaqrb, ColoreCasella::rosso);
    EXPECT_TRUE(ui.shown().empty());
    EXPECT_TRUE(esisteFile(listaErrori(d)));
}

TEST(ConfrontoPunteggio, Percentuali)
{
    using C = ColoreCasella;
    const C inv = C::invariato, rosso = C::rosso, verde = C::verde, giallo = C::giallo;
    struct Caso {
        long long calcolato;
        const char* dichiarato;
        const char* percentuale;
        C qrb, colPercentuale, colDifferenza;
        const char* differenza;
        const char* label;  // nullptr: unchanged
    };
    // Percent is (declared − computed) / computed: 1104 against 1000 gives 10.4 %, and an empty
    // declared score counts as 0, giving −100 %. Per the cases, the percentage is green at 0.5 %
    // and below, negatives included, and red from 5.25 %; the difference is green at +30 of 1000
    // but yellow at +21 of 400. A computed 0 shows no percentage.
    const Caso casi[] = {
        {1000, "1000", "0 %", inv, verde, verde, "0", nullptr},
        {1000, "1104", "10.4 %", rosso, rosso, giallo, "+104", "Diff +"},
        {1000, "1040", "4 %", inv, inv, giallo, "+40", "Diff +"},
        {1000, "896", "-10.4 %", rosso, verde, inv, "-104", "Diff -"},
        {1000, "", "-100 %", rosso, verde, inv, "-1000", "Diff -"},
        {1000, "1005", "0.5 %", inv, verde, verde, "+5", "Diff +"},
        {1000, "1030", "3 %", inv, inv, verde, "+30", "Diff +"},
        {400, "421", "5.25 %", inv, rosso, giallo, "+21", "Diff +"},
        {8, "9", "12.5 %", rosso, rosso, giallo, "+1", "Diff +"},
        {500, "1000", "100 %", rosso, rosso, giallo, "+500", "Diff +"},
        {3, "4", "33.33 %", rosso, rosso, giallo, "+1", "Diff +"},
        {0, "100", "", rosso, inv, inv, "+100", "Diff +"},
        {0, "0", "", inv, inv, inv, "0", nullptr},
    };
    for (const Caso& c : casi) {
        // A fresh ColoriPannello per case, so a null label means Label64 was left unset.
        ColoriPannello colori;
        const auto r = confrontaPunteggio(QString::fromLatin1(c.dichiarato), c.calcolato, colori);
        ASSERT_TRUE(r.has_value()) << c.dichiarato;
        EXPECT_EQ(r->percentuale_testo, QLatin1String(c.percentuale)) << c.dichiarato;
        EXPECT_EQ(colori.QRB, c.qrb) << c.calcolato << " " << c.dichiarato;
        EXPECT_EQ(colori.percentuale, c.colPercentuale) << c.calcolato << " " << c.dichiarato;
        EXPECT_EQ(colori.differenza, c.colDifferenza) << c.calcolato << " " << c.dichiarato;
        // The sum box is red only when the computed score is 0.
        EXPECT_EQ(colori.sommaqrb, c.calcolato == 0 ? rosso : inv) << c.dichiarato;
        EXPECT_EQ(r->differenza_testo, QLatin1String(c.differenza)) << c.dichiarato;
        EXPECT_EQ(colori.Label64.value_or(QStringLiteral("unchanged")),
                  c.label ? QLatin1String(c.label) : QLatin1String("unchanged"))
            << c.dichiarato;
    }

    // The ratio is cut after six characters, not rounded.
    ColoriPannello colori;
    // 1052.347 / 1000 and 1052.399 / 1000 both show 1.0523, so digits are cut; both percentages
    // read 5.23 %.
    for (const char* dichiarato : {"1052.347", "1052.399"}) {
        const auto r = confrontaPunteggio(QString::fromLatin1(dichiarato), 1000, colori);
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->rapporto_punteggi_testo, QStringLiteral("1.0523"));
        EXPECT_DOUBLE_EQ(r->rapporto_punteggi_valore, 1.0523);
        EXPECT_EQ(r->percentuale_testo, QStringLiteral("5.23 %"));
    }
    // The declared score is shown after one blank, padded to six; a blank entry shows 0.
    EXPECT_EQ(confrontaPunteggio(QStringLiteral("1104"), 1000, colori)->punteggio_dichiarato_testo, QStringLiteral(" 1104  "));
    EXPECT_EQ(confrontaPunteggio(QStringLiteral(" "), 1000, colori)->punteggio_dichiarato_testo, QStringLiteral(" 0     "));
    // A comma, a second dot or any letter makes the score unreadable, and no comparison is
    // returned.
    for (const char* errato : {"12a", "abc", "1,5", "1.2.3"})
        EXPECT_FALSE(confrontaPunteggio(QString::fromLatin1(errato), 1000, colori).has_value()) << errato;
}

TEST(CercaDoppi, RipetizioniNonDichiarate)
{
    // Records as "CALL/MODE", a trailing ";D" for a declared duplicate, "" for a skipped one.
    auto qso = [](const QStringList& voci) {
        std::vector<QsoControllato> v;
        for (const QString& voce : voci) {
            QsoControllato q;
            // Only riga carries the ";D" flag; an empty entry stays a default record with an empty
            // call.
            if (!voce.isEmpty()) {
                const QStringList parti = voce.split(QLatin1Char('/'));
                q.call = parti[0];
                q.modo = parti[1].left(3).leftJustified(3);
                q.riga = QStringLiteral("241001;1800;") + q.call + QStringLiteral(";;;;;;;;;;;;") +
                         (parti[1].endsWith(QLatin1String(";D")) ? QStringLiteral(";D") : QString());
            }
            v.push_back(q);
        }
        return v;
    };
    struct Caso {
        const char* nome;
        QStringList voci;
        std::vector<int> marche;
        std::vector<int> ripetuti;
    };
    // Per the cases, every copy of a call and mode but the last gets a running mark, skipped
    // records get marks too, and ERROR or DELETED calls are never grouped. ripetuti holds indexes
    // of undeclared later copies, group by group in order of first appearance: A, B, B, A, A gives
    // 3, 4, 2.
    const Caso casi[] = {
        {"due uguali", {"A/1", "A/1"}, {1, 0}, {1}},
        {"tre uguali", {"A/1", "A/1", "A/1"}, {1, 2, 0}, {1, 2}},
        {"altro modo", {"A/1", "A/2"}, {0, 0}, {}},
        {"doppio dichiarato dopo", {"A/1", "A/1;D"}, {0, 1}, {}},
        {"doppio dichiarato prima", {"A/1;D", "A/1"}, {1, 0}, {}},
        {"doppio dichiarato in mezzo", {"A/1", "A/1;D", "A/1"}, {1, 2, 0}, {2}},
        {"ordine dei gruppi", {"A/1", "B/1", "B/1", "A/1", "A/1"}, {1, 2, 0, 3, 0}, {3, 4, 2}},
        {"call annullati", {"ERROR/1", "ERROR/1", "XDELETED/1", "XDELETED/1"}, {0, 0, 0, 0}, {}},
        {"record saltati", {"", "A/1", ""}, {1, 0, 2}, {}},
    };
    for (const Caso& c : casi) {
        const DoppiTrovati t = cercaDoppi(qso(c.voci));
        EXPECT_EQ(t.marche, c.marche) << c.nome;
        EXPECT_EQ(t.ripetuti, c.ripetuti) << c.nome;
        // The void count equals the number of non-zero marks.
        EXPECT_EQ(t.numero_qso_annullati, int(c.marche.size()) - int(std::count(c.marche.begin(), c.marche.end(), 0)))
            << c.nome;
    }
}

// Undeclared repetitions through the whole check: each listed copy takes its own points off.
TEST_F(ControlloQso, TreCopieSenzaDichiarazione)
{
    // The mode-2 record stands apart from the mode-1 copies; of those, the copies worth 6 and 752
    // are listed, so the final sum is 967 − 6 − 752 = 209.
    DatiControlloQso d = log({
        rec("1800", "HB9AAA"),
        rec("1801", "HB9AAA", QStringLiteral("1;59;001;59;001;ZH;JN47EM;6;;;;")),
        rec("1802", "HB9AAA", QStringLiteral("2;59;001;59;001;ZH;JN47DN;5;;;;")),
        rec("1803", "HB9AAA", QStringLiteral("1;59;001;59;001;ZH;IO91WM;752;;;;")),
        rec("1804", "HB9AAA", QStringLiteral("1;59;001;59;001;ZH;JN47DN;5;;;;D")),
    });
    d.qso_annullati_dichiarati = 1;
    DialoghiDiProva ui;
    const EsitoControlloQso e = controlla_qso_log(d, ui);
    EXPECT_EQ(e.fine, Fine::superato);
    EXPECT_EQ(e.somma_qrb, 204 + 6 + 5 + 752);
    EXPECT_EQ(e.numero_qso_annullati, 3);  // the first two copies and the declared duplicate
    EXPECT_EQ(e.somma_qrb_finale, 204 + 5);
    QStringList righe;
    ASSERT_EQ(leggiRighe(listaErrori(d), righe), 0);
    // Each listed copy has its own line with call and points, and the list ends with an empty
    // line.
    EXPECT_EQ(righe.mid(kRigheIntestazioneErrori),
              (QStringList{rigaDoppioNonDichiarato(QStringLiteral("HB9AAA"), 6),
                           rigaDoppioNonDichiarato(QStringLiteral("HB9AAA"), 752), QString()}));
}

}  // namespace
}  // namespace velk
