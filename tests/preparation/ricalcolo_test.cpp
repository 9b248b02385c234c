/*
 * Tests the recalculation of received logs: each listed log is pre-checked first, and only if all
 * pass is each one written into 02_Log_ricalcolati with new points per record, duplicates and void
 * records scored 0, the CQSOs count redone and an end marker added. A refused log ends the whole
 * call with one message and nothing written; its outcome tells whether the program or only the
 * step ends. Programma builds the folders in a temporary directory and runs ricalcolaLog over
 * them; DialoghiDiProva records every message and takes queued answers. The last tests check logs
 * longer than 1500 records and the time for 300 logs.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <ctime>
#include <iostream>

#include "log_edi.h"
#include "platform/files.h"
#include "preparation/ricalcolo.h"
#include "testutil.h"

using namespace velk;
using namespace velk::test;

namespace {

// A program folder with the work folders and the review folder.
struct Programma {
    // The temporary program folder; its files are written and read by relative path.
    CartellaTemporanea dir;
    // The paths the recalculation works with: the program folder and the Trofeo_VELK folder,
    // filled in once the folders exist.
    AmbienteRicalcolo amb;
    Programma()
    {
        // The two work folders and the review folder that the recalculation and the move of
        // refused logs use.
        for (const char* c : {"01_Log_da_RICALCOLARE", "02_Log_ricalcolati", "Trofeo_VELK/Log da ricontrollare"})
            EXPECT_TRUE(QDir().mkpath(dir(QLatin1String(c))));
        amb = {dir.path(), dir(QStringLiteral("Trofeo_VELK")), QStringLiteral("1.2.3")};
    }
    QString sorgente() const { return dir(QStringLiteral("01_Log_da_RICALCOLARE")); }
    void metti(const QString& nome, const QStringList& righe) const
    {
        dir.scrivi(QStringLiteral("01_Log_da_RICALCOLARE/") + nome, righe);
    }
    QStringList ricalcolato(const QString& nome) const
    {
        return dir.leggi(QStringLiteral("02_Log_ricalcolati/") + nome);
    }
    // A new empty locator for each call, so nothing found by an earlier run is passed in.
    RisultatoRicalcolo esegui(Dialogs& ui, const QStringList& nomi)
    {
        QString locatore;
        return ricalcolaLog(sorgente(), nomi, locatore, ui, amb);
    }
};

// The records of a recalculated log: what lies between the QSORecords line and the last.
QStringList recordDi(const QStringList& righe)
{
    // Finds the first line starting with "[QSORecords" and returns the lines after it, leaving out
    // the last line. Example: header at indexes 0 to 13 with the QSORecords line at 13, two
    // records and an end line, 17 lines in all: mid(14, 17 - 13 - 2) returns the two records.
    qsizetype a = 0;
    while (a < righe.size() && !righe[a].startsWith(QLatin1String("[QSORecords"))) ++a;
    return righe.mid(a + 1, righe.size() - a - 2);
}

}  // namespace

// One ordinary log: empty lines dropped, the points column rewritten, the empty exchange written
// as "--", the locator trimmed while the call keeps its spaces, CQSOs recounted, CQSOP untouched
// and the marker put in front of the end line.
TEST(Ricalcolo, PointsAtOnePerKmMarkerAndDeclaredCount)
{
    Programma p;
    QStringList log = logEdi({qso(QStringLiteral("HB9AAA"), QStringLiteral("JN36BK")), QString(),
                              qso(QStringLiteral("DL1ABC"), QStringLiteral("io91wm")),
                              qso(QStringLiteral("HB9BBB"), QStringLiteral("JN47DM")),
                              qso(QStringLiteral(" F1XYZ "), QStringLiteral(" JN47EM "))});
    // This empty line moves PCall to index 4 of the input; out[3] being PCall below shows it was
    // dropped.
    log.insert(3, QString());  // empty lines disappear from the output
    // Lines after the end line are not copied (the pre-check still reads them as records).
    log << qso(QStringLiteral("HB9ZZZ"), QStringLiteral("JN36BK"));
    p.metti(QStringLiteral("a.edi"), log);

    // Nothing queued: a clean log must show no message.
    DialoghiDiProva ui;
    const RisultatoRicalcolo r = p.esegui(ui, {QStringLiteral("a.edi")});
    EXPECT_EQ(r.esito, EsitoRicalcolo::completato);
    EXPECT_EQ(r.ricalcolati, QStringList{QStringLiteral("a.edi")});
    EXPECT_TRUE(ui.shown().empty());

    const QStringList out = p.ricalcolato(QStringLiteral("a.edi"));
    EXPECT_FALSE(out.contains(QString()));
    EXPECT_EQ(out[3], QStringLiteral("PCall=HB9XYZ"));
    // The header declared 99; the four records before the end line count, not the empty one nor
    // the one after the end.
    EXPECT_TRUE(out.contains(QStringLiteral("CQSOs=4;1")));
    EXPECT_TRUE(out.contains(QStringLiteral("CQSOP=1234")));
    // The same QSO values are expected to give 204 for JN36BK, 752 for io91wm and 1 for the log's
    // own locator JN47DM.
    EXPECT_EQ(recordDi(out), (QStringList{
                                 QStringLiteral("240305;1805;HB9AAA;1;59;001;59;012;--;JN36BK;204;;;;"),
                                 QStringLiteral("240305;1805;DL1ABC;1;59;001;59;012;--;io91wm;752;;;;"),
                                 QStringLiteral("240305;1805;HB9BBB;1;59;001;59;012;--;JN47DM;1;;;;"),
                                 QStringLiteral("240305;1805; F1XYZ ;1;59;001;59;012;--;JN47EM;6;;;;"),
                             }));
    EXPECT_EQ(out.last(), QStringLiteral("[END; recalculated for velk][END; logger 1.0]"));
    EXPECT_EQ(out.last().mid(6, 21), QStringLiteral("recalculated for velk"));
    // Written as text of the platform: CR LF line ends.
    QByteArray bytes;
    // leggiByte returns 0 when the file was read.
    ASSERT_EQ(leggiByte(p.dir(QStringLiteral("02_Log_ricalcolati/a.edi")), bytes), 0);
    EXPECT_TRUE(bytes.endsWith("logger 1.0]\r\n"));
}

// A duplicate is the same call and mode once spaces are trimmed, with letter case still counting:
// "HB9AAA " repeats HB9AAA in mode 1 and scores 0 with a D mark, while "hb9aaa" and mode 2 score;
// a logger's D on a first QSO is removed and the QSO scored.
TEST(Ricalcolo, DuplicatesAreDecidedByCallAndMode)
{
    Programma p;
    p.metti(QStringLiteral("a.edi"),
            logEdi({qso(QStringLiteral("HB9AAA"), QStringLiteral("JN36BK"), QStringLiteral("1")),
                    qso(QStringLiteral("HB9AAA"), QStringLiteral("JN36BK"), QStringLiteral("2")),
                    qso(QStringLiteral("HB9AAA "), QStringLiteral("JN36BK"), QStringLiteral("1")),
                    qso(QStringLiteral("hb9aaa"), QStringLiteral("JN36BK"), QStringLiteral("1")),
                    qso(QStringLiteral("HB9CCC"), QStringLiteral("JN36BK"), QStringLiteral("1"), {}, QStringLiteral("D")),
                    qso(QStringLiteral("HB9AAA"), QStringLiteral("JN36BK"), QStringLiteral("1"), {}, QStringLiteral("D"))}));
    DialoghiDiProva ui;
    ASSERT_EQ(p.esegui(ui, {QStringLiteral("a.edi")}).esito, EsitoRicalcolo::completato);
    const QStringList out = p.ricalcolato(QStringLiteral("a.edi"));
    EXPECT_EQ(recordDi(out), (QStringList{
                                 QStringLiteral("240305;1805;HB9AAA;1;59;001;59;012;--;JN36BK;204;;;;"),
                                 QStringLiteral("240305;1805;HB9AAA;2;59;001;59;012;--;JN36BK;204;;;;"),
                                 QStringLiteral("240305;1805;HB9AAA ;1;59;001;59;012;--;JN36BK;0;;;;D"),
                                 QStringLiteral("240305;1805;hb9aaa;1;59;001;59;012;--;JN36BK;204;;;;"),
                                 QStringLiteral("240305;1805;HB9CCC;1;59;001;59;012;--;JN36BK;204;;;;"),
                                 QStringLiteral("240305;1805;HB9AAA;1;59;001;59;012;--;JN36BK;0;;;;D"),
                             }));
    // Six records less the two duplicates: 4.
    EXPECT_TRUE(out.contains(QStringLiteral("CQSOs=4;1")));
}

// A QSO with the log's own call, compared over the whole trimmed field without letter case, has
// its call replaced by ERROR and scores 0; HB9ABC only starts like it and scores.
TEST(Ricalcolo, QsoWithTheOwnCallComparesTheWholeCallField)
{
    Programma p;
    LogEdi h = LogEdi::essenziale();
    h.call = QStringLiteral("HB9AB");
    p.metti(QStringLiteral("a.edi"),
            logEdi({qso(QStringLiteral("HB9AB"), QStringLiteral("JN36BK")),
                    qso(QStringLiteral("hb9ab "), QStringLiteral("JN36BK")),
                    qso(QStringLiteral("HB9ABC"), QStringLiteral("JN36BK")),
                    qso(QStringLiteral("HB9AB"), QStringLiteral("JN36BK"), QStringLiteral("1"), {}, QStringLiteral("D"))},
                   h));
    DialoghiDiProva ui;
    ASSERT_EQ(p.esegui(ui, {QStringLiteral("a.edi")}).esito, EsitoRicalcolo::completato);
    const QStringList out = p.ricalcolato(QStringLiteral("a.edi"));
    EXPECT_EQ(recordDi(out), (QStringList{
                                 QStringLiteral("240305;1805;ERROR;1;59;001;59;012;--;JN36BK;0;;;;"),
                                 QStringLiteral("240305;1805;ERROR;1;59;001;59;012;--;JN36BK;0;;;;"),
                                 QStringLiteral("240305;1805;HB9ABC;1;59;001;59;012;--;JN36BK;204;;;;"),
                                 QStringLiteral("240305;1805;ERROR;1;59;001;59;012;--;JN36BK;0;;;;D"),
                             }));
    // Three of the four records are void, so only HB9ABC counts.
    EXPECT_TRUE(out.contains(QStringLiteral("CQSOs=1;1")));
}

// Records voided by an ERROR or DELETED call or mark, and a duplicate of a void record, score 0
// and each is subtracted once from the count; a DELETED call alone still gets points.
TEST(Ricalcolo, EveryVoidRecordIsSubtractedOnce)
{
    Programma p;
    QStringList log = logEdi({qso(QStringLiteral("ERROR"), QStringLiteral("JN36BK")),
                              qso(QStringLiteral("DELETED"), QStringLiteral("JN36BK")),
                              qso(QStringLiteral("ERROR"), QStringLiteral("JN36BK"), QStringLiteral("1"), {},
                                  QStringLiteral("DELETED")),
                              qso(QStringLiteral("HB9AAA"), QStringLiteral("JN36BK")),
                              qso(QStringLiteral("HB9AAA"), QStringLiteral("JN36BK"), QStringLiteral("1"), {},
                                  QStringLiteral("DELETED")),
                              qso(QStringLiteral("HB9BBB"), QStringLiteral("JN36BK"), QStringLiteral("1"), {},
                                  QStringLiteral("ERROR")),
                              qso(QStringLiteral("HB9BBB"), QStringLiteral("JN36BK"), QStringLiteral("1"))});
    // Index 11 is the CQSOs line; written in lower case here, it is rewritten with its usual key.
    log[11] = QStringLiteral("cqsos=12;1");  // the key is found in any letter case
    p.metti(QStringLiteral("a.edi"), log);
    DialoghiDiProva ui;
    ASSERT_EQ(p.esegui(ui, {QStringLiteral("a.edi")}).esito, EsitoRicalcolo::completato);
    const QStringList out = p.ricalcolato(QStringLiteral("a.edi"));
    const QStringList rec = recordDi(out);
    ASSERT_EQ(rec.size(), 7);
    EXPECT_TRUE(rec[0].contains(QLatin1String(";JN36BK;0;")));
    EXPECT_TRUE(rec[1].contains(QLatin1String(";JN36BK;204;")));  // a deleted QSO is scored ...
    EXPECT_TRUE(rec[2].contains(QLatin1String(";JN36BK;0;")));
    EXPECT_TRUE(rec[4].contains(QLatin1String(";JN36BK;0;")));
    EXPECT_TRUE(rec[6].contains(QLatin1String(";JN36BK;0;")));  // duplicate of an error record
    // ... but none of the six void or duplicate records counts, each of them once.
    EXPECT_EQ(out[11], QStringLiteral("CQSOs=1;1"));
}

// The exchange column is padded or cut to two characters, or set to "--" when empty, and a colon
// or full stop in place of a separator is replaced, each with its own message.
TEST(Ricalcolo, ExchangeColumnAndSeparatorRepairs)
{
    Programma p;
    // A wrong separator behind the locator; one before it shifts the locator out of its
    // field, which the pre-check refuses as a wrong locator.
    QString duePunti = qso(QStringLiteral("HB9DDD"), QStringLiteral("JN36BK"));
    // Index 44 is the separator right after the points field, i.e. character 45 counted from 1, as
    // the message reports.
    duePunti[44] = QLatin1Char(':');
    QString punto = qso(QStringLiteral("HB9EEE"), QStringLiteral("JN36BK"));
    punto[44] = QLatin1Char('.');
    p.metti(QStringLiteral("a.edi"),
            logEdi({qso(QStringLiteral("HB9AAA"), QStringLiteral("JN36BK"), QStringLiteral("1"), QStringLiteral("Z")),
                    qso(QStringLiteral("HB9BBB"), QStringLiteral("JN36BK"), QStringLiteral("1"), QStringLiteral("ZHX")),
                    qso(QStringLiteral("HB9CCC"), QStringLiteral("JN36BK"), QStringLiteral("1"), QStringLiteral("ZH")),
                    duePunti, punto}));
    DialoghiDiProva ui;
    ASSERT_EQ(p.esegui(ui, {QStringLiteral("a.edi")}).esito, EsitoRicalcolo::completato);
    const QStringList rec = recordDi(p.ricalcolato(QStringLiteral("a.edi")));
    ASSERT_EQ(rec.size(), 5);
    EXPECT_EQ(rec[0], QStringLiteral("240305;1805;HB9AAA;1;59;001;59;012;Z ;JN36BK;204;;;;"));
    EXPECT_EQ(rec[1], QStringLiteral("240305;1805;HB9BBB;1;59;001;59;012;ZH;JN36BK;204;;;;"));
    EXPECT_EQ(rec[2], QStringLiteral("240305;1805;HB9CCC;1;59;001;59;012;ZH;JN36BK;204;;;;"));
    EXPECT_EQ(rec[3], QStringLiteral("240305;1805;HB9DDD;1;59;001;59;012;--;JN36BK;204;;;;"));
    EXPECT_EQ(rec[4], QStringLiteral("240305;1805;HB9EEE;1;59;001;59;012;--;JN36BK;204;;;;"));

    // One message per repaired record; no answer is queued for them.
    ASSERT_EQ(ui.shown().size(), 2u);
    EXPECT_EQ(ui.shown()[0].text,
              QStringLiteral(" attenzione carattere non valido del qso alla riga 4\r del log di   a.edi\r   \r"
                             " C'è un due punti (:)  al posto del (;) punto e virgola\r"
                             " nella posizione del carattere numero 45\r"
                             " il programma corregge automaticamente l' errore.\r  \r qso originale = ") +
                  duePunti + QStringLiteral("\r  \r qso corretto  = 240305;1805;HB9DDD;1;59;001;59;012;;JN36BK;0;;;;"));
    EXPECT_TRUE(ui.shown()[1].text.startsWith(
        QStringLiteral(" attenzione carattere non valido del qso alla riga 5\r del log di   a.edi\r \r"
                       " C'è un punto (.)  al posto del (;) punto e virgola \r nella posizione del carattere numero 45\r")));
    EXPECT_TRUE(ui.shown()[1].text.contains(QLatin1String("\r qso  originale  = ")));
    EXPECT_TRUE(ui.shown()[1].text.contains(QLatin1String("\r qso  corretto   = ")));
}

// A log with no end line gets the marker as its own last line, after the last record.
TEST(Ricalcolo, LogWithoutEndLineGetsTheMarkerAlone)
{
    Programma p;
    LogEdi h = LogEdi::essenziale();
    h.fine.clear();
    p.metti(QStringLiteral("a.edi"), logEdi({qso(QStringLiteral("HB9AAA"), QStringLiteral("JN36BK"))}, h));
    DialoghiDiProva ui;
    ASSERT_EQ(p.esegui(ui, {QStringLiteral("a.edi")}).esito, EsitoRicalcolo::completato);
    const QStringList out = p.ricalcolato(QStringLiteral("a.edi"));
    EXPECT_EQ(out.last(), QStringLiteral("[END; recalculated for velk]"));
    EXPECT_EQ(out[out.size() - 2], QStringLiteral("240305;1805;HB9AAA;1;59;001;59;012;--;JN36BK;204;;;;"));
}

// Every refusal of the pre-check: its message, the end of the program (or of the step), and
// nothing recalculated, also for the good log listed before the faulty one.
TEST(Ricalcolo, PreCheckRefusals)
{
    const QString bene = qso(QStringLiteral("HB9AAA"), QStringLiteral("JN36BK"));
    // A log with the given records under the given header, by default the essential one.
    auto conRecord = [](const QStringList& rec, const LogEdi& h = LogEdi::essenziale()) { return logEdi(rec, h); };
    // A copy of the log with one line replaced by index.
    auto sostituisci = [](QStringList l, int i, const QString& r) {
        l[i] = r;
        return l;
    };
    // Three own locators: one outside the home squares for a home call, one with a letter the
    // check refuses, and one of only four characters.
    LogEdi fuori = LogEdi::essenziale();
    fuori.locatore = QStringLiteral("JO47DM");
    LogEdi sbagliato = LogEdi::essenziale();
    sbagliato.locatore = QStringLiteral("JZ47DM");
    LogEdi corto = LogEdi::essenziale();
    corto.locatore = QStringLiteral("JN47");
    QStringList fineNellIntestazione = logEdi({bene});
    fineNellIntestazione.insert(7, QStringLiteral("[END; logger 1.0]"));
    // Two records with fewer and with more separators than a good record; the counts the pre-check
    // forgives are in PreCheckPassesWhatItForgives.
    const QString dodici = QStringLiteral("240305;1805;HB9AAA;1;59;001;59;012;;JN36BK;0;;");
    const QString sedici = QStringLiteral("240305;1805;HB9AAA;1;59;001;59;012;;JN36BK;0;;;;;;");
    // A record carried on by thousands of characters (its separators right) is damage.
    const QString lunghissimo = bene + QString(300000, QLatin1Char('A'));

    struct Caso {
        const char* nome;
        QStringList log;
        EsitoRicalcolo esito;
        QString testo;
        QString titolo;
    } casi[] = {
        {"obsolete logger", sostituisci(logEdi({bene}), 2, QStringLiteral("-SUP")), EsitoRicalcolo::fineProgramma,
         QStringLiteral(" ATTENZIONE \r il log di \"b.edi\" è stato scritto con un programma obsoleto,\r"
                        " del quale si è a conoscenza dell' errore prodotto. \r"
                        " Il programma crea sulla terza riga un scritta supplementare che non deve esserci\r"
                        " esci ed elimina la terza riga con la scritta '-SUP' dell' intestazione\r  \r"
                        " riga 1    [REG1TEST;1]\r riga 2    TName=VELK\r riga 3    -SUP\r"
                        " riga 4    PCall=HB9XYZ\r riga 5    PWWLo=JN47DM\r  \r"
                        " Elimina la riga 3, salva e ripeti procedura"),
         {}},
        {"12 separators", conRecord({bene, dodici}), EsitoRicalcolo::fineProgramma,
         QStringLiteral(" Nel qso 2 sotto elencato ci sono 13 punti e virgola al posto di 14.\r"
                        " Aggiungili e correggi manualmente il log.\r  \r il qso che crea problemi è:\r  ") +
             dodici + QStringLiteral(";\r \r Programma terminato"),
         {}},
        {"16 separators", conRecord({sedici}), EsitoRicalcolo::fineProgramma,
         QStringLiteral(" ci sono 15 punti e virgola al posto di 14."), {}},
        {"a record far too long", conRecord({bene, lunghissimo}), EsitoRicalcolo::fineProgramma,
         QStringLiteral(" Attenzione nel log di b.edi\r il qso 2 è lungo %1 caratteri (un qso ne ha una sessantina):\r  ")
                 .arg(lunghissimo.size()) +
             lunghissimo.left(60) +
             QStringLiteral(" ...\r Il log è danneggiato: non è possibile ricalcolarlo.\r"
                            " Programma terminato. Esci e correggi il log manualmente."),
         {}},
        {"own locator", conRecord({bene}, sbagliato), EsitoRicalcolo::fineProgramma,
         QStringLiteral(" Il Locatore di HB9XYZ è errato JZ47DM\r programma terminato - controlla log e ripeti procedura"),
         {}},
        {"home call outside the home squares", conRecord({bene}, fuori), EsitoRicalcolo::fineProgramma,
         QStringLiteral(" A T T E N Z I O N E !!!!\r Il nominativo del log è HB ma il locatore dichiarato NON è in svizzera.\r"
                        " Il locatore dichiarato è : JO47DM   Lo squares svizzero è sono solo JN.\r  \r"
                        " programma terminato controlla manualmente e riprova"),
         {}},
        {"worked locator of 5", conRecord({bene, qso(QStringLiteral("HB9BBB"), QStringLiteral("JN47D"))}),
         EsitoRicalcolo::fineProgramma,
         QStringLiteral("Il locatore del QSO n° 2 nel log di b.edi\r risulta essere \"JN47D\"   probabilmente è SBAGLIATO.\r") +
             QString(21, QLatin1Char(' ')) +
             QStringLiteral("\r Controlla numeri e lettere. Non ci possono essere numeri oltre ai due centrali,\r"
                            " verifica la lettera O con lo zero 0, \r"
                            " le lettere valide sono: da AA a XX. Non sono validi le lettere Y e Z.\r"
                            " PROGRAMMA TERMINATO. Correggi e ripeti.\r  "),
         QStringLiteral(" LOCATORE ERRATO")},
        {"empty worked locator", conRecord({qso(QStringLiteral("HB9BBB"), QString())}), EsitoRicalcolo::fineProgramma,
         QStringLiteral(" risulta essere \"\"   probabilmente"), QStringLiteral(" LOCATORE ERRATO")},
        {"Y in a worked locator", conRecord({qso(QStringLiteral("HB9BBB"), QStringLiteral("jn47ym"))}),
         EsitoRicalcolo::fineProgramma, QStringLiteral(" risulta essere \"JN47YM\""), QStringLiteral(" LOCATORE ERRATO")},
        {"no PCall=", sostituisci(logEdi({bene}), 3, QStringLiteral("PCALL=HB9XYZ")), EsitoRicalcolo::fineProgramma,
         QStringLiteral(" Attenzione nel log di b.edi manca la riga numero 4  PCall=\r"
                        " Nel log manca il nominativo del log. Programma terminato \r Esci e correggi"),
         {}},
        {"no PWWLo=", sostituisci(logEdi({bene}), 4, QStringLiteral("PWWLO=JN47DM")), EsitoRicalcolo::fineProgramma,
         QStringLiteral(" Attenzione nel log di b.edi manca la riga numero 5  PWWLo=\r"
                        " Nel log manca il Locatore. Programma terminato \r Esci e correggi"),
         {}},
        {"no PExch=", sostituisci(logEdi({bene}), 5, QStringLiteral("PEx=ZH")), EsitoRicalcolo::fineProgramma,
         QStringLiteral(" Attenzione nel log di b.edi manca la riga numero 6  PExch=\r Programma terminato. Esci e correggi"),
         {}},
        {"no PSect=", sostituisci(logEdi({bene}), 8, QStringLiteral("PSec=2HB")), EsitoRicalcolo::fineProgramma,
         QStringLiteral(" Attenzione nel log di b.edi manca la riga numero 9  PSect=\r"
                        " Nel log manca la categoria di partecipazione. Programma terminato \r Esci e correggi"),
         {}},
        {"no PBand=", sostituisci(logEdi({bene}), 9, QStringLiteral("PBAND=144 MHz")), EsitoRicalcolo::fineProgramma,
         QStringLiteral(" Attenzione nel log di b.edi manca la riga numero 10  PBand=\r"
                        " Nel log manca la Frequenza di partecipazione. Programma terminato \r Esci e correggi"),
         {}},
        {"end line before the records", fineNellIntestazione, EsitoRicalcolo::fineProgramma,
         QStringLiteral(" Attenzione nel log di b.edi\r la riga 8  \"[END; logger 1.0]\"\r"
                        " chiude il log prima della riga [QSORecords: i qso che seguono\r"
                        " non sarebbero ricalcolati e andrebbero persi.\r Programma terminato. Esci e correggi"),
         {}},
        {"own locator of four characters", conRecord({bene}, corto), EsitoRicalcolo::interrotto,
         QStringLiteral(" Errore imprevisto numero: 5 nella linea : 38 Modulo controllo log   call= "), {}},
    };
    // Each case runs in its own Programma so that vecchio.edi and the written files belong to that
    // case alone.
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Programma p;
        p.metti(QStringLiteral("a.edi"), logEdi({bene}));
        p.metti(QStringLiteral("b.edi"), c.log);
        p.metti(QStringLiteral("c.edi"), c.log);  // a second faulty log is not reported
        // An old recalculated file, to see which refusals clear 02_Log_ricalcolati.
        p.dir.scrivi(QStringLiteral("02_Log_ricalcolati/vecchio.edi"), {QStringLiteral("x")});
        DialoghiDiProva ui;
        const RisultatoRicalcolo r =
            p.esegui(ui, {QStringLiteral("a.edi"), QStringLiteral("b.edi"), QStringLiteral("c.edi")});
        EXPECT_EQ(r.esito, c.esito);
        ASSERT_EQ(ui.shown().size(), 1u);
        EXPECT_TRUE(ui.shown()[0].text.contains(c.testo)) << ui.shown()[0].text.toStdString();
        // Only the locator refusals of a QSO carry their own title; the others use the program's
        // title.
        EXPECT_EQ(ui.shown()[0].title, c.titolo.isEmpty() ? kTitoloProgramma : c.titolo);
        EXPECT_TRUE(r.ricalcolati.isEmpty());
        EXPECT_FALSE(esiste(p.dir(QStringLiteral("02_Log_ricalcolati/a.edi"))));
        // Only the refused own locator clears the recalculated logs.
        EXPECT_EQ(esiste(p.dir(QStringLiteral("02_Log_ricalcolati/vecchio.edi"))),
                  QString::fromLatin1(c.nome) != QLatin1String("own locator"));
    }
}

// "[END;" inside a header value ends nothing: every record is recalculated, and the log's
// own end line is the one that gets the marker.
TEST(Ricalcolo, EndTextInsideALineEndsNothing)
{
    Programma p;
    QStringList log = logEdi({qso(QStringLiteral("HB9AAA"), QStringLiteral("JN36BK")),
                              qso(QStringLiteral("HB9BBB"), QStringLiteral("JN36BK"))});
    log = conRiga(log, 6, QStringLiteral("PExch=[END;"));
    p.metti(QStringLiteral("a.edi"), log);
    DialoghiDiProva ui;
    ASSERT_EQ(p.esegui(ui, {QStringLiteral("a.edi")}).esito, EsitoRicalcolo::completato);
    EXPECT_TRUE(ui.shown().empty());
    const QStringList out = p.ricalcolato(QStringLiteral("a.edi"));
    // The PExch value comes out unchanged as the sixth line.
    EXPECT_EQ(out[5], QStringLiteral("PExch=[END;"));
    EXPECT_EQ(recordDi(out), (QStringList{
                                 QStringLiteral("240305;1805;HB9AAA;1;59;001;59;012;--;JN36BK;204;;;;"),
                                 QStringLiteral("240305;1805;HB9BBB;1;59;001;59;012;--;JN36BK;204;;;;"),
                             }));
    EXPECT_EQ(out.last(), QStringLiteral("[END; recalculated for velk][END; logger 1.0]"));
}

// Two received logs whose names differ only in letter case would become one recalculated
// file: the pair is refused by name before anything is written. Letters are compared as the
// lookups of names compare them (a final sigma is a sigma).
TEST(Ricalcolo, NamesDifferingOnlyInCaseAreRefused)
{
    // Pairs of names that a lookup without letter case would take as the same name.
    const struct {
        const char* primo;
        const char* secondo;
    } coppie[] = {{"HB9AAA.edi", "hb9aaa.edi"}, {"HB9AAς.edi", "HB9AAσ.edi"}};
    for (const auto& c : coppie) {
        const QString primo = QString::fromUtf8(c.primo);
        const QString secondo = QString::fromUtf8(c.secondo);
        SCOPED_TRACE(c.secondo);
        Programma p;
        p.metti(primo, logEdi({qso(QStringLiteral("HB9BBB"), QStringLiteral("JN36BK"))}));
        LogEdi altro = LogEdi::essenziale();
        altro.call = QStringLiteral("HB9ZZZ");
        // Written under the exact name, so both files exist side by side in the source folder.
        p.dir.scriviNomeEsatto(QStringLiteral("01_Log_da_RICALCOLARE/") + secondo,
                               logEdi({qso(QStringLiteral("HB9BBB"), QStringLiteral("JN36BK"))}, altro));
        DialoghiDiProva ui;
        // The list comes from the folder itself, as the window would build it.
        const RisultatoRicalcolo r = p.esegui(ui, elencaFile(p.sorgente(), QStringLiteral("*.edi")));
        EXPECT_EQ(r.esito, EsitoRicalcolo::fineProgramma);
        EXPECT_TRUE(r.ricalcolati.isEmpty());
        ASSERT_EQ(ui.shown().size(), 1u);
        EXPECT_EQ(ui.shown()[0].text,
                  QStringLiteral(" Attenzione nella cartella dei log da ricalcolare ci sono due log\r"
                                 " con lo stesso nome a meno di maiuscole e minuscole:\r     ") +
                      primo + QStringLiteral("\r     ") + secondo +
                      QStringLiteral("\r Ricalcolati finirebbero in un unico file e uno dei due andrebbe perso.\r"
                                     " Rinomina uno dei due e ripeti procedura. Programma terminato"));
        EXPECT_TRUE(elencaFile(p.dir(QStringLiteral("02_Log_ricalcolati"))).isEmpty());
        // Both received logs stay where they were.
        EXPECT_EQ(elencaFile(p.sorgente()), (QStringList{primo, secondo}));
    }
}

// Logs the pre-check lets through: each must be recalculated with no message shown.
TEST(Ricalcolo, PreCheckPassesWhatItForgives)
{
    const QString bene = qso(QStringLiteral("HB9AAA"), QStringLiteral("JN36BK"));
    LogEdi minuscolo = LogEdi::essenziale();
    minuscolo.call = QStringLiteral("hb9xyz");
    minuscolo.locatore = QStringLiteral("JO47DM");
    QStringList nessunRecord = logEdi({});
    // A known logger's third line is refused only when the fifth line is not empty.
    QStringList supSenzaQuinta = logEdi({bene});
    // The obsolete logger's third line, with an empty fifth line inserted below it.
    supSenzaQuinta[2] = QStringLiteral("-SUP");
    supSenzaQuinta.insert(4, QString());
    LogEdi fuoriSenzaQso = LogEdi::essenziale();
    fuoriSenzaQso.locatore = QStringLiteral("JO47DM");

    struct Caso {
        const char* nome;
        QStringList log;
    } casi[] = {
        {"13 separators", logEdi({QStringLiteral("240305;1805;HB9AAA;1;59;001;59;012;;JN36BK;0;;;")})},
        {"15 separators ending in one",
         logEdi({QStringLiteral("240305;1805;HB9AAA;1;59;001;59;012;;JN36BK;0;;;;;")})},
        {"error record with any locator", logEdi({bene, qso(QStringLiteral("ERROR"), QStringLiteral("XX"))})},
        {"own locator in lower case", logEdi({bene, qso(QStringLiteral("HB9BBB"), QStringLiteral("jn47dm"))})},
        {"lower-case home call", logEdi({bene}, minuscolo)},
        {"no record, own locator abroad", logEdi({}, fuoriSenzaQso)},
        {"no record", nessunRecord},
        {"-SUP with empty fifth line", supSenzaQuinta},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Programma p;
        p.metti(QStringLiteral("a.edi"), c.log);
        DialoghiDiProva ui;
        const RisultatoRicalcolo r = p.esegui(ui, {QStringLiteral("a.edi")});
        EXPECT_EQ(r.esito, EsitoRicalcolo::completato);
        EXPECT_TRUE(ui.shown().empty()) << (ui.shown().empty() ? "" : ui.shown()[0].text.toStdString());
        EXPECT_TRUE(esiste(p.dir(QStringLiteral("02_Log_ricalcolati/a.edi"))));
    }
}

// A home call whose own locator lies abroad: ricalcolaUnLog asks at each scored record; Yes keeps
// going and writes the log, No stops it with a notice and reports it as to be moved, and
// spostaInRevisione then moves it into the review folder under a new name.
TEST(Ricalcolo, HomeCallAbroadAsksAndMovesTheLogOnNo)
{
    Programma p;
    LogEdi fuori = LogEdi::essenziale();
    fuori.locatore = QStringLiteral("JO47DM");
    const QStringList righe = logEdi({qso(QStringLiteral("HB9AAA"), QStringLiteral("JN36BK")),
                                      qso(QStringLiteral("HB9BBB"), QStringLiteral("JN47DM"))},
                                     fuori);
    p.metti(QStringLiteral("a.edi"), righe);
    // The log as ricalcolaUnLog takes it: name, full path and lines already read.
    const LogDaRicalcolare log{QStringLiteral("a.edi"), p.dir(QStringLiteral("01_Log_da_RICALCOLARE/a.edi")), righe};

    {
        DialoghiDiProva ui;
        // Asked at every record that is scored by its distance.
        ui.queueAll({QStringLiteral("yes"), QStringLiteral("yes")});
        QString locatore;
        QStringList uscita;
        // The recalculated lines are returned in uscita, not written to a file.
        EXPECT_EQ(ricalcolaUnLog(log, locatore, ui, p.amb, uscita), EsitoLog::scritto);
        ASSERT_EQ(ui.shown().size(), 2u);
        EXPECT_EQ(ui.shown()[0].title, QStringLiteral(" Conferma Locatore "));
        EXPECT_EQ(ui.shown()[0].buttons, QStringLiteral("yes/no"));
        EXPECT_TRUE(ui.shown()[0].text.contains(QStringLiteral(" Il locatore dichiarato è : JO47DM   Lo squares HB è solo JN.")));
        EXPECT_TRUE(uscita.join(QLatin1Char('\n')).contains(QLatin1String("HB9BBB;1;59;001;59;012;--;JN47DM;")));
    }
    {
        DialoghiDiProva ui;
        // One No is enough: the second message is the notice, which needs no queued answer.
        ui.queue(QStringLiteral("no"));
        QString locatore;
        QStringList uscita;
        EXPECT_EQ(ricalcolaUnLog(log, locatore, ui, p.amb, uscita), EsitoLog::spostato);
        ASSERT_EQ(ui.shown().size(), 2u);
        EXPECT_EQ(ui.shown()[1].text, QString(33, QLatin1Char(' ')) + QStringLiteral("ATTENZIONE") +
                                          QString(17, QLatin1Char(' ')) +
                                          QStringLiteral("\r     Il file è stato spostato nella directory 'log da ricontrollare'"
                                                         "\r     è necessario uscire e correggere il log manualmente.   "));
        // spostaInRevisione returns 0 when the file was moved; the copy keeps its lines and gets "
        // - locatore errato" added to its name.
        EXPECT_EQ(spostaInRevisione(log, p.amb), 0);
        EXPECT_EQ(p.dir.leggi(QStringLiteral("Trofeo_VELK/Log da ricontrollare/a.edi - locatore errato.edi")), righe);
        EXPECT_FALSE(esiste(log.percorso));
    }
    {
        // A log of the same name in another letter case, moved afterwards, keeps the first
        // one's copy.
        p.dir.scriviNomeEsatto(QStringLiteral("01_Log_da_RICALCOLARE/A.EDI"), {QStringLiteral("secondo")});
        const LogDaRicalcolare altro{QStringLiteral("A.EDI"), p.dir(QStringLiteral("01_Log_da_RICALCOLARE/A.EDI")), {}};
        // The review folder already holds a file with this name in another letter case, so the new
        // one gets " (2)" and the first is left untouched.
        EXPECT_EQ(spostaInRevisione(altro, p.amb), 0);
        EXPECT_EQ(p.dir.leggi(QStringLiteral("Trofeo_VELK/Log da ricontrollare/a.edi - locatore errato.edi")), righe);
        EXPECT_EQ(p.dir.leggi(QStringLiteral("Trofeo_VELK/Log da ricontrollare/A.EDI - locatore errato (2).edi")),
                  QStringList{QStringLiteral("secondo")});
        EXPECT_FALSE(esiste(altro.percorso));
    }
}

// A listed log that does not exist stops the whole call with an unexpected-error message, before
// the log listed ahead of it is written.
TEST(Ricalcolo, MissingLogStopsBeforeAnythingIsWritten)
{
    Programma p;
    p.metti(QStringLiteral("a.edi"), logEdi({qso(QStringLiteral("HB9AAA"), QStringLiteral("JN36BK"))}));
    DialoghiDiProva ui;
    const RisultatoRicalcolo r = p.esegui(ui, {QStringLiteral("a.edi"), QStringLiteral("sparito.edi")});
    EXPECT_EQ(r.esito, EsitoRicalcolo::interrotto);
    ASSERT_EQ(ui.shown().size(), 1u);
    EXPECT_TRUE(ui.shown()[0].text.startsWith(QLatin1String(" Errore imprevisto numero: 53 nella linea : 10")));
    EXPECT_FALSE(esiste(p.dir(QStringLiteral("02_Log_ricalcolati/a.edi"))));
}

// A log of more records than the old fixed tables held is recalculated whole.
TEST(Ricalcolo, LongLogIsNeverTruncated)
{
    Programma p;
    QStringList rec;
    for (int q = 0; q < 1500; ++q) rec << qso(QStringLiteral("DL%1AB").arg(q), QStringLiteral("JN36BK"));
    rec << qso(QStringLiteral("DL0AB"), QStringLiteral("JN36BK"));  // the 1501st: a duplicate of the first
    p.metti(QStringLiteral("a.edi"), logEdi(rec));
    DialoghiDiProva ui;
    ASSERT_EQ(p.esegui(ui, {QStringLiteral("a.edi")}).esito, EsitoRicalcolo::completato);
    const QStringList out = p.ricalcolato(QStringLiteral("a.edi"));
    const QStringList r = recordDi(out);
    ASSERT_EQ(r.size(), 1501);
    EXPECT_TRUE(r[1499].contains(QLatin1String(";JN36BK;204;")));
    EXPECT_TRUE(r[1500].endsWith(QLatin1String(";JN36BK;0;;;;D")));
    EXPECT_TRUE(out.contains(QStringLiteral("CQSOs=1500;1")));
}

// 300 logs of 200 QSOs each, as a busy month brings them.
TEST(Ricalcolo, ThreeHundredLogsOfTwoHundredQsos)
{
    Programma p;
    const char* locatori[] = {"JN36BK", "JN47EM", "IO91WM", "JO31AB", "JN45NT", "JN57LA", "JN33XD", "JO60AA"};
    QStringList nomi;
    for (int l = 0; l < 300; ++l) {
        QStringList rec;
        // Calls HB9000 to HB9199 are unique within a log, so no duplicates; locators cycle through
        // the eight above and modes alternate 1 and 2, e.g. q = 7 gives HB9007, JO60AA, mode 2.
        for (int q = 0; q < 200; ++q)
            rec << qso(QStringLiteral("HB9%1").arg(q, 3, 10, QLatin1Char('0')), QLatin1String(locatori[q % 8]),
                       QString::number(1 + q % 2));
        LogEdi h = LogEdi::essenziale();
        h.call = QStringLiteral("HB9L%1").arg(l);
        // Zero-padded names, log000.edi to log299.edi.
        const QString nome = QStringLiteral("log%1.edi").arg(l, 3, 10, QLatin1Char('0'));
        p.metti(nome, logEdi(rec, h));
        nomi << nome;
    }
    DialoghiDiProva ui;
    QElapsedTimer t;
    t.start();
    const std::clock_t cpu = std::clock();
    const RisultatoRicalcolo r = p.esegui(ui, nomi);
    const qint64 ms = t.elapsed();
    // Wall time includes the disk's flushes of the 300 new files; CPU time is the work.
    std::cout << "[ measured ] 300 logs x 200 QSOs recalculated in " << ms << " ms wall, "
              << (std::clock() - cpu) * 1000 / CLOCKS_PER_SEC << " ms CPU" << std::endl;
    EXPECT_EQ(r.esito, EsitoRicalcolo::completato);
    EXPECT_EQ(r.ricalcolati.size(), 300);
    EXPECT_LT(ms, 5000);
    // The last log's count matches its 200 records, none void.
    EXPECT_TRUE(p.ricalcolato(QStringLiteral("log299.edi")).contains(QStringLiteral("CQSOs=200;1")));
}
