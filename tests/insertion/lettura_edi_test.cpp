#include <gtest/gtest.h>

#include "insertion/lettura_edi.h"
#include "log_edi.h"

namespace velk {
namespace {

using test::conRiga;
using test::LogEdi;
using test::numeroRiga;
using Esito = CaricamentoEdi::Esito;

// The name cases show that the prefix check wants a digit, two letters and then '_', '-' or a
// space. The digit check fits a look at the text after the first four characters. HB9ABC.edi fails
// because its 9 falls inside them, and 2HB_ABC-1.edi fails because a digit after '-' is not
// counted.
TEST(NomeLog, PrefissoCategoriaENumero)
{
    // One file name with the two outcomes expected from prefissoCategoriaValido and
    // numeroNelNomeLog.
    struct Caso {
        const char* nome;
        bool prefisso;
        bool numero;
    };
    const Caso casi[] = {
        {"1HB_HB9ABC.edi", true, true},  {"1hb-hb9abc.edi", true, true}, {"1HB HB9ABC.edi", true, true},
        {"76E_DL1ABC.edi", true, true},  {"50M HB9ABC.edi", false, true}, {"HB9ABC.edi", false, false},
        {"2HBX9ABC.edi", false, true},  {"2HB_ABC.edi", true, false},   {"2HB_ABC-1.edi", true, false},
        {"2HB_A1B_x.edi", true, true},   {"2HB_.edi", true, false},
    };
    for (const Caso& c : casi) {
        EXPECT_EQ(prefissoCategoriaValido(QString::fromLatin1(c.nome)), c.prefisso) << c.nome;
        EXPECT_EQ(numeroNelNomeLog(QString::fromLatin1(c.nome)), c.numero) << c.nome;
    }
    // nomeLogDa keeps only the file name, with the folders of the path dropped.
    EXPECT_EQ(nomeLogDa(QStringLiteral("/inbox/2HB_HB9ABC.edi")), QStringLiteral("2HB_HB9ABC.edi"));
    // Cut to 35 characters, then trimmed: the rejection copy carries the cut name.
    EXPECT_EQ(nomeLogDa(QStringLiteral("/x/2HB_HB9ABCDEFGHIJKLMNOPQRSTUVWXYZ_lungo.edi")),
              QStringLiteral("2HB_HB9ABCDEFGHIJKLMNOPQRSTUVWXYZ_l"));
    // Here the first 35 characters are the 31 of 2HB_HB9ABCDEFGHIJKLMNOPQRSTUVWX plus four spaces,
    // and the trim leaves those 31.
    EXPECT_EQ(nomeLogDa(QStringLiteral("/x/2HB_HB9ABCDEFGHIJKLMNOPQRSTUVWX     z.edi")),
              QStringLiteral("2HB_HB9ABCDEFGHIJKLMNOPQRSTUVWX"));
    // Only the extension is swapped, so the folder and the base name stay as they were.
    EXPECT_EQ(conEstensione(QStringLiteral("/in/2HB_X.edi"), QStringLiteral(".ED3")), QStringLiteral("/in/2HB_X.ED3"));
}

// callDaRiga4 takes the text after '=', upper-cases it and pads or cuts it to 12 columns.
// numeroNelCall does not count a digit after '/' or '_', so F/HB9ABC and ABC_1 fail.
// callNormalizzato turns '-' and '_' into '/' and keeps the width.
TEST(NomeLog, CallDellaRiga4)
{
    struct Caso {
        const char* riga;
        const char* call;
        bool numero;
        const char* normalizzato;
    };
    const Caso casi[] = {
        {"PCall=hb9abc", "HB9ABC      ", true, "HB9ABC      "},
        {"PCall=F/HB9ABC", "F/HB9ABC    ", false, "F/HB9ABC    "},
        {"PCall=HB9ABC/P", "HB9ABC/P    ", true, "HB9ABC/P    "},
        {"PCall=HB9ABC-P", "HB9ABC-P    ", true, "HB9ABC/P    "},
        {"PCall=ABC_1", "ABC_1       ", false, "ABC/1       "},
        {"PCall=HB9ABCDEFGHIJKL", "HB9ABCDEFGHI", true, "HB9ABCDEFGHI"},
    };
    for (const Caso& c : casi) {
        const QString call = callDaRiga4(QString::fromLatin1(c.riga));
        EXPECT_EQ(call, QLatin1String(c.call)) << c.riga;
        EXPECT_EQ(numeroNelCall(call), c.numero) << c.riga;
        EXPECT_EQ(callNormalizzato(call), QLatin1String(c.normalizzato)) << c.riga;
    }
}

// The passing sample log with a band written with a decimal point.
TEST(CaricamentoEdi, LogBuono)
{
    LogEdi log;
    log.banda = QStringLiteral("1.3 GHz");
    // The second argument is the contest date as YYMMDD, against which each QSO record's date is
    // compared.
    const CaricamentoEdi c = caricaRigheEdi(log.righe(), QStringLiteral("241001"));
    EXPECT_EQ(c.esito, Esito::Completo);
    EXPECT_EQ(c.righe.size(), 43);
    EXPECT_EQ(c.prima_riga_qso, 40);
    EXPECT_EQ(c.ultima_riga_qso, 42);
    EXPECT_EQ(c.righe_qso, 2);
    // Both flags are counts of the lines found, so a value of 1 means the marker appears exactly
    // once.
    EXPECT_EQ(c.fine_log_trovata, 1);
    EXPECT_EQ(c.qsorecords_trovata, 1);
    EXPECT_EQ(c.testo_qso_dichiarati, QStringLiteral("3"));
    // The declared count is kept both as the raw text after ';' and as a number.
    EXPECT_EQ(c.numero_qso_dichiarati.value_or(-1), 3);
    EXPECT_EQ(c.righe[9], QStringLiteral("PBand=1,3 GHz"));
    // With no tab in any line, no line number is recorded.
    EXPECT_TRUE(c.righeConTab.isEmpty());
}

TEST(CaricamentoEdi, DateDeiQso)
{
    const QStringList buono = LogEdi().righe();
    struct Caso {
        const char* nome;
        QStringList righe;
        Esito esito;
        // The text the loader shows as the wrong QSO date, empty when every date passes.
        const char* mostrata;
    };
    QStringList dodici = buono;  // 12 records where 10 are declared: all are date-tested
    dodici = conRiga(dodici, 39, QStringLiteral("[QSORecords;1]"));
    dodici.insert(41, QStringLiteral("241001;1905;DL2AB;1;59;;59;;ZH;JN36AA;150;;;;"));
    QStringList dopoFine = buono;
    // The added line after the end marker has a wrong date, but the case expects it not to be read
    // as a record.
    dopoFine << QStringLiteral("991231;0000;X");
    QStringList vuotaDopo = buono;
    // Inserting at index 42 puts the empty line after the last record and before the end line,
    // which still loads as Completo.
    vuotaDopo.insert(42, QString());
    QStringList vuotaInMezzo = buono;
    // Inserting at index 40 puts the empty line between the first and second record. It is read as
    // a record, and the shown date is the text " riga vuota ".
    vuotaInMezzo.insert(40, QString());
    QStringList senzaQsoRecords = conRiga(buono, 39, QStringLiteral("[Remarks2]"));
    senzaQsoRecords[40] = QStringLiteral("991231;0000;X");
    // The col secolo case shows only the first six characters of a record are compared: 20241001
    // is read as 202410.
    const Caso casi[] = {
        {"un giorno dopo", conRiga(buono, 41, QStringLiteral("241002;1900;DL1XYZ;1;59;;59;;ZH;JN36AA;150;;;;")),
         Esito::DataQsoErrata, "241002"},
        {"col secolo", conRiga(buono, 40, QStringLiteral("20241001;1900;X;1;59;;59;;ZH;JN36AA;150;;;;")),
         Esito::DataQsoErrata, "202410"},
        {"riga vuota in mezzo", vuotaInMezzo, Esito::DataQsoErrata, " riga vuota "},
        {"riga vuota dopo i record", vuotaDopo, Esito::Completo, ""},
        {"record oltre il numero dichiarato", dodici, Esito::Completo, ""},
        {"righe dopo la fine", dopoFine, Esito::Completo, ""},
        {"nessuna riga QSORecords", senzaQsoRecords, Esito::Completo, ""},
        // A record far longer than any logger writes is damage; one of 1000 characters is not.
        {"record di mille caratteri", conRiga(buono, 41, buono[40].leftJustified(1000)), Esito::Completo, ""},
        {"record lunghissimo", conRiga(buono, 41, buono[40] + QString(1000, QLatin1Char('A'))),
         Esito::RecordTroppoLungo, ""},
    };
    for (const Caso& c : casi) {
        const CaricamentoEdi r = caricaRigheEdi(c.righe, QStringLiteral("241001"));
        EXPECT_EQ(r.esito, c.esito) << c.nome;
        EXPECT_EQ(r.data_qso_mostrata, QLatin1String(c.mostrata)) << c.nome;
        if (c.esito == Esito::RecordTroppoLungo) {
            EXPECT_EQ(r.qso_troppo_lungo, 2) << c.nome;
        }
    }
}

TEST(CaricamentoEdi, PrimaRigaConteggioZeroETab)
{
    const QStringList buono = LogEdi().righe();
    const CaricamentoEdi spazio = caricaRigheEdi(conRiga(buono, 1, QStringLiteral("[REG1TEST;1] ")), "241001");
    EXPECT_EQ(spazio.esito, Esito::PrimaRigaErrata);
    EXPECT_EQ(spazio.righe.size(), 1);  // the loading stops right after line 1
    EXPECT_TRUE(messaggioPrimaRiga(QStringLiteral("2HB_X.edi"), spazio.righe[0])
                    .contains(QStringLiteral("-[REG1TEST;1] - ci sono 13 e non 12 caratteri.")));

    // A count of zero, a count that is not a number and an empty count all end as QsoZero.
    // riga_corrente keeps the offending line for the message.
    for (const char* zero : {"[QSORecords;0]", "[QSORecords;abc]", "[QSORecords;]"}) {
        const CaricamentoEdi z = caricaRigheEdi(conRiga(buono, 39, QLatin1String(zero)), "241001");
        EXPECT_EQ(z.esito, Esito::QsoZero) << zero;
        EXPECT_EQ(z.riga_corrente, QLatin1String(zero));
    }
    // With no ';' there is no count at all, which is a separate outcome from a zero count.
    EXPECT_EQ(caricaRigheEdi(conRiga(buono, 39, QStringLiteral("[QSORecords]")), "241001").esito,
              Esito::RigaQsoRecordsCorta);

    // A tab cuts the line at the tab. The 1-based line number goes into righeConTab, and loading
    // still completes.
    const CaricamentoEdi tab = caricaRigheEdi(conRiga(buono, 12, QStringLiteral("RName=Mario\tRossi")), "241001");
    EXPECT_EQ(tab.esito, Esito::Completo);
    EXPECT_EQ(tab.righe[11], QStringLiteral("RName=Mario"));
    EXPECT_EQ(tab.righeConTab, QList<int>{12});
}

TEST(CaricamentoEdi, MessaggioDataQso)
{
    // The third argument is the date text read from the log, here the marker of an empty line.
    const QString m = messaggioDataQso(QStringLiteral("2HB_X.edi"), QStringLiteral("241001"), QStringLiteral(" riga vuota "));
    EXPECT_TRUE(m.contains(QStringLiteral("     nel log di  2HB_X.edi le date dei qso       \r")));
    // The contest date 241001 is shown as 2024-10-01.
    EXPECT_TRUE(m.contains(QStringLiteral("     La data del contest è :  2024-10-01\r")));
    // The read text is formatted blindly as a date: 20 is put in front and dashes go after every
    // two characters, so " riga vuota " becomes "20 r-ig-a  ".
    EXPECT_TRUE(m.contains(QStringLiteral("     sul log risulta che la data del qso è : <20 r-ig-a  >     \r")));
    // The lines of the message are split by '\r' alone.
    EXPECT_FALSE(m.contains(QLatin1Char('\n')));
}

TEST(Intestazione, ChiaviAlleLoroRighe)
{
    const QStringList buono = LogEdi().righe();
    struct Caso {
        const char* nome;
        QStringList righe;
        // Compared whole, so the number and order of the messages count as well.
        QStringList inizi;  // beginnings of the messages, in order
    };
    const QString trovato = QStringLiteral(" invece ho trovato : ");
    const Caso casi[] = {
        {"buono", buono, {}},
        {"chiavi minuscole", conRiga(conRiga(buono, 4, QStringLiteral("pcall=HB9ABC")), 11, QStringLiteral("PCLUB=HB9AA")), {}},
        {"riga 4 con un'altra chiave",
         conRiga(conRiga(buono, 4, QStringLiteral("PWWLo=JN47AB")), 5, QStringLiteral("XXXXX")),
         {QStringLiteral(" problemi : alla riga 4 ci deve essere il Call  < PCall >   ") + trovato + QStringLiteral("PWWLo=JN47AB")}},
        {"TName e TDate errate",
         conRiga(conRiga(buono, 2, QStringLiteral(" TName=x")), 3, QStringLiteral("Date=x")),
         {QStringLiteral(" problemi : alla riga 2 ci deve essere il nome contest  < TName >   ") + trovato + QStringLiteral(" TName=x"),
          QStringLiteral(" problemi : alla riga 3 ci deve essere la data contest < TDate >   ") + trovato + QStringLiteral("Date=x")}},
        {"club con uno spazio", conRiga(buono, 11, QStringLiteral("PClub =HB9AA")),
         {QStringLiteral(" problemi : alla riga 11 ci deve essere il club di appartenenza < PClub= >  ") + trovato + QStringLiteral("PClub =HB9AA")}},
        {"solo la prima riga", {QStringLiteral("[REG1TEST;1]")},
         {QStringLiteral(" problemi : alla riga 2 ci deve essere il nome contest  < TName >   ") + trovato,
          QStringLiteral(" problemi : alla riga 3 ci deve essere la data contest < TDate >   ") + trovato,
          QStringLiteral(" problemi : alla riga 4 ci deve essere il Call  < PCall >   ") + trovato}},
        {"non EDI", conRiga(buono, 1, QStringLiteral("REG1TEST")),
         {QStringLiteral(" problemi con intestazione  assicurati che sia un file .EDI")}},
    };
    for (const Caso& c : casi) {
        const ControlloIntestazione r = controllaIntestazione(c.righe);
        EXPECT_EQ(r.messaggi, c.inizi) << c.nome;
        // errore is set exactly when at least one message was produced.
        EXPECT_EQ(r.errore, !c.inizi.isEmpty()) << c.nome;
    }
}

TEST(Intestazione, DateDellaRiga3)
{
    // posizione_separatore counts from 1 within the text after '=': the ';' of 20241001;20241002
    // is its ninth character.
    const DateContestLog due = dateDaRiga3(QStringLiteral("TDate=20241001;20241002"));
    EXPECT_EQ(due.datainizio, QStringLiteral("20241001"));
    EXPECT_EQ(due.Datafine, QStringLiteral("20241002"));
    EXPECT_EQ(due.posizione_separatore, 9);
    const DateContestLog una = dateDaRiga3(QStringLiteral("TDate=20241001"));
    EXPECT_EQ(una.datainizio, QStringLiteral("20241001"));
    // With one date only, the end date is two spaces and not an empty string.
    EXPECT_EQ(una.Datafine, QStringLiteral("  "));
    // Six-digit dates are taken as they stand, with no century added.
    EXPECT_EQ(dateDaRiga3(QStringLiteral("TDate=241001;241001")).datainizio, QStringLiteral("241001"));
    EXPECT_EQ(numeroRiga(LogEdi().righe(), QStringLiteral("[QSORecords")), 39);
}

}  // namespace
}  // namespace velk
