/*
 * Tests what happens around accepting or refusing a log: moving a refused log to the recheck
 * folder and the message when that fails, the recalculation marker, the index that tells whether a
 * call already sits in a category library, the texts asking to correct QSO counts, and the section
 * search used to fill in a club. File tests run in a CartellaTemporanea; the section tests share
 * the four-row table built by tabellaSezioni.
 */
#include <QFile>
#include <gtest/gtest.h>

#include "programma/stato.h"
#include "insertion/controlli_log.h"
#include "insertion/ricerca_sezione.h"
#include "platform/files.h"
#include "testutil.h"

namespace velk {
namespace {

TEST(Rifiuto, CopiaPoiCancella)
{
    // The placeholder file makes the rev folder exist.
    test::CartellaTemporanea dir;
    dir.scrivi(QStringLiteral("in/2HB_ABC.edi"), {QStringLiteral("[REG1TEST;1]")});
    dir.scrivi(QStringLiteral("rev/.tieni"), {});
    // The log is copied and then removed from the inbox, so success leaves one identical copy
    // under the new name.
    EXPECT_EQ(rifiutaLog(dir(QStringLiteral("in/2HB_ABC.edi")), dir(QStringLiteral("rev")),
                         QStringLiteral("2HB_ABC.edi - bad_data_qso.edi"))
                  .errore,
              err::nessuno);
    EXPECT_FALSE(esisteFile(dir(QStringLiteral("in/2HB_ABC.edi"))));
    EXPECT_EQ(dir.leggi(QStringLiteral("rev/2HB_ABC.edi - bad_data_qso.edi")), QStringList{QStringLiteral("[REG1TEST;1]")});

    // A review folder that is missing: the log stays where it was.
    dir.scrivi(QStringLiteral("in/2HB_DEF.edi"), {QStringLiteral("x")});
    // With a missing destination nothing is copied and the source stays; the message gives the
    // error number and text and says where the log remains.
    const Spostamento s =
        rifiutaLog(dir(QStringLiteral("in/2HB_DEF.edi")), dir(QStringLiteral("manca")), QStringLiteral("x.edi"));
    EXPECT_EQ(s.errore, err::percorso_non_trovato);
    EXPECT_FALSE(s.copiato);
    EXPECT_TRUE(esisteFile(dir(QStringLiteral("in/2HB_DEF.edi"))));
    EXPECT_EQ(messaggioLogNonSpostato(dir(QStringLiteral("in/2HB_DEF.edi")), dir(QStringLiteral("manca")), s),
              QStringLiteral(" Non è stato possibile spostare il log 2HB_DEF.edi nella cartella:\r ") +
                  dir(QStringLiteral("manca")) + QStringLiteral("\r (errore 76: percorso non trovato)\r Il log resta in ") +
                  dir(QStringLiteral("in")) +
                  QStringLiteral(".\r Controlla i permessi delle cartelle e leggi di nuovo il log."));
    // A log that is gone is not copied, and the message does not say it stays.
    const Spostamento g =
        rifiutaLog(dir(QStringLiteral("in/2HB_GHI.edi")), dir(QStringLiteral("rev")), QStringLiteral("y.edi"));
    // A source that vanished reports file_non_trovato, and the message says it is no longer in the
    // inbox instead of saying it stays.
    EXPECT_EQ(g.errore, err::file_non_trovato);
    EXPECT_FALSE(esisteFile(dir(QStringLiteral("rev/y.edi"))));
    EXPECT_EQ(messaggioLogNonSpostato(dir(QStringLiteral("in/2HB_GHI.edi")), dir(QStringLiteral("rev")), g),
              QStringLiteral(" Non è stato possibile spostare il log 2HB_GHI.edi nella cartella:\r ") +
                  dir(QStringLiteral("rev")) + QStringLiteral("\r (errore 53: file non trovato)\r Il log non si trova più in ") +
                  dir(QStringLiteral("in")) + QStringLiteral(": qualcuno lo ha spostato o cancellato durante la lettura."));
}

// The review copy of another log with the same name in another letter case stays; a log that
// cannot leave the inbox stays there alone, without a copy left behind.
TEST(Rifiuto, NessunaCopiaSostituitaNeDoppiata)
{
    test::CartellaTemporanea dir;
    dir.scrivi(QStringLiteral("rev/2HB_ABC.edi - manca punteggio.edi"), {QStringLiteral("primo")});
    dir.scriviNomeEsatto(QStringLiteral("in/2hb_abc.edi"), {QStringLiteral("secondo")});
    // The existing copy differs only in letter case; the new copy gets " (2)" before the extension
    // and the older one keeps its content.
    const Spostamento s = rifiutaLog(dir(QStringLiteral("in/2hb_abc.edi")), dir(QStringLiteral("rev")),
                                     QStringLiteral("2hb_abc.edi - manca punteggio.edi"));
    EXPECT_EQ(s.errore, err::nessuno);
    EXPECT_EQ(s.destinazione, dir(QStringLiteral("rev/2hb_abc.edi - manca punteggio (2).edi")));
    EXPECT_EQ(dir.leggi(QStringLiteral("rev/2HB_ABC.edi - manca punteggio.edi")), QStringList{QStringLiteral("primo")});
    EXPECT_EQ(dir.leggi(QStringLiteral("rev/2hb_abc.edi - manca punteggio (2).edi")), QStringList{QStringLiteral("secondo")});

    dir.scrivi(QStringLiteral("in/2HB_RO.edi"), {QStringLiteral("x")});
    // A read-only log can be copied but not removed; the copy is then taken back, so the log
    // exists only in the inbox and the message speaks of removing it, with error 75.
    ASSERT_EQ(impostaSolaLettura(dir(QStringLiteral("in/2HB_RO.edi")), true), 0);
    const Spostamento t = rifiutaLog(dir(QStringLiteral("in/2HB_RO.edi")), dir(QStringLiteral("rev")), QStringLiteral("ro.edi"));
    EXPECT_NE(t.errore, err::nessuno);
    EXPECT_TRUE(t.copiato);
    EXPECT_TRUE(esisteFile(dir(QStringLiteral("in/2HB_RO.edi"))));
    EXPECT_FALSE(esisteFile(dir(QStringLiteral("rev/ro.edi"))));
    EXPECT_TRUE(messaggioLogNonSpostato(dir(QStringLiteral("in/2HB_RO.edi")), dir(QStringLiteral("rev")), t)
                    .startsWith(QStringLiteral(" Non è stato possibile togliere il log 2HB_RO.edi dalla cartella:\r ") +
                                dir(QStringLiteral("in")) + QStringLiteral("\r (errore 75")));
    // Clears the read-only flag set above.
    impostaSolaLettura(dir(QStringLiteral("in/2HB_RO.edi")), false);
}

TEST(ControlliLog, MarcatoreDiRicalcolo)
{
    // Only the last line counts, matched exactly: the blank after the semicolon and the lower-case
    // word are required, and a trailing empty line hides the marker.
    EXPECT_TRUE(marcatoreRicalcoloPresente({QStringLiteral("x"), QStringLiteral("[END; recalculated for velk]")}));
    EXPECT_FALSE(marcatoreRicalcoloPresente({QStringLiteral("[END; recalculated for velk]"), QString()}));
    EXPECT_FALSE(marcatoreRicalcoloPresente({QStringLiteral("[END;recalculated for velk]")}));
    EXPECT_FALSE(marcatoreRicalcoloPresente({QStringLiteral("[END; Recalculated for velk]")}));
    EXPECT_FALSE(marcatoreRicalcoloPresente({}));
}

TEST(ControlliLog, CallGiaInseritoNellaLibreria)
{
    test::CartellaTemporanea dir;
    const QString lib = dir(QStringLiteral("2HBlibreria.qso"));
    // One index object is reused, so each call sees what earlier calls cached; contiene returns an
    // error code and writes the answer into trovato.
    IndiceLibreria indice;
    bool trovato = true;
    // A missing library is no error.
    EXPECT_EQ(indice.contiene(lib, QStringLiteral("HB9ABC      "), trovato), err::nessuno);
    EXPECT_FALSE(trovato);  // no library: the first log of the category

    dir.scrivi(QStringLiteral("2HBlibreria.qso"), {QStringLiteral("hb9abc      241001;1900"), QStringLiteral("HB9XY")});
    indice.contiene(lib, QStringLiteral("HB9ABC      "), trovato);
    EXPECT_FALSE(trovato);  // letter case counts
    aggiungiRighe(lib, {QStringLiteral("HB9ABC      241001;1900;DL1XYZ")});
    indice.contiene(lib, QStringLiteral("HB9ABC      "), trovato);
    EXPECT_TRUE(trovato);  // lines appended since the last look are seen
    indice.contiene(lib, QStringLiteral("HB9XY       "), trovato);
    EXPECT_FALSE(trovato);  // a short line is not a 12-character call

    // A library written anew is read again whole.
    ASSERT_EQ(scriviRighe(lib, {QStringLiteral("HB9DEF      x")}), err::nessuno);
    indice.contiene(lib, QStringLiteral("HB9ABC      "), trovato);
    EXPECT_FALSE(trovato);
    indice.contiene(lib, QStringLiteral("HB9DEF      "), trovato);
    EXPECT_TRUE(trovato);

    // The same file rewritten in place, longer than before but without the call: it is not
    // taken for an append.
    ASSERT_EQ(scriviRighe(lib, {QStringLiteral("HB9AAA      x"), QStringLiteral("HB9ABC      y")}), err::nessuno);
    indice.contiene(lib, QStringLiteral("HB9ABC      "), trovato);
    ASSERT_TRUE(trovato);
    {
        // Rewrites the file in place through QFile instead of scriviRighe, so the index must
        // notice a longer file whose start changed.
        QFile f(lib);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite | QIODevice::Truncate));
        f.write("HB9AAA      x\r\nHB9ZZZ      a much longer line than before\r\n");
    }
    indice.contiene(lib, QStringLiteral("HB9ABC      "), trovato);
    EXPECT_FALSE(trovato);
    indice.contiene(lib, QStringLiteral("HB9ZZZ      "), trovato);
    EXPECT_TRUE(trovato);
}

TEST(ControlliLog, ConteggiDeiQso)
{
    // quadra depends on dichiarati: the same counts stop agreeing once dichiarati is set to 12.
    ConteggioQso c{12, 10, 2, 0};
    EXPECT_TRUE(c.quadra());
    c.dichiarati = 12;
    EXPECT_FALSE(c.quadra());
    const QString primo = messaggioCorreggiQso(c, 0, QStringLiteral("12"), QStringLiteral("12"), QStringLiteral("12"),
                                               QStringLiteral("0"), QStringLiteral("HB9ABC      "), QStringLiteral("CQSOs=12;1"));
    EXPECT_TRUE(primo.contains(QStringLiteral(" i qso dichiarati validi sono : 12 , i qso totali nel log sono : 12\r")));
    EXPECT_TRUE(primo.contains(QStringLiteral(" [QSORecords;12] e la riga  CQSOs=12;1 devono contene lo stesso numero \r")));
    EXPECT_TRUE(primo.contains(QStringLiteral(" Il programma ha rilevato 2 qso error e  0 qso doppi\r")));
    // The figure to write is the total less errors and duplicates: 12 − 2 − 0 = 10.
    EXPECT_TRUE(primo.contains(QStringLiteral("deve esserci il numero di qso validi effettivi  10\r")));

    const ConteggioQso d{12, 12, 1, 1};
    const QString secondo = messaggioCorreggiQso(d, 1, QStringLiteral("12"), QStringLiteral("12"), QStringLiteral("12"),
                                                 QStringLiteral("1"), QStringLiteral("HB9ABC      "), QStringLiteral("CQSOs=12;1"));
    EXPECT_TRUE(secondo.contains(QStringLiteral(" ma nel log c'è/ci sono 1 qso doppi e 1 qso errore \r")));
    // Here 12 − 1 duplicate − 1 error gives 10 again.
    EXPECT_TRUE(secondo.contains(QStringLiteral(" Alla riga CQSOs=12;1      sostituisci  12   con   10\r")));

    // With true the message shows the count read, even a negative one; with false it points at the
    // "[QSORecords;....]" line.
    EXPECT_TRUE(messaggioQsoValidiMaggiori(true, -2).contains(QStringLiteral("qso letti: -2\r")));
    EXPECT_TRUE(messaggioQsoValidiMaggiori(false, -12).contains(QStringLiteral("[QSORecords;....]")));
}

// Four parallel lists, one entry per row; Berna has a blank call, so it has no club call to save.
ListeMese tabellaSezioni()
{
    ListeMese p;
    const char* righe[][4] = {
        {"Zurigo", "Sezione Zurigo", "HB9AA ", "ZH"},
        {"Ticino", "Sezione Ticino", "HB9TI ", "TI"},
        {"Zurigo", "Club Winterthur", "HB9WW ", "ZH"},
        {"Berna", "Gruppo Berna", "      ", "BE"},
    };
    for (const auto& r : righe) {
        p.cantone_sezione << QLatin1String(r[0]);
        p.nome_sezione << QLatin1String(r[1]);
        p.call_sezione << QLatin1String(r[2]);
        p.sigla_cantone << QLatin1String(r[3]);
    }
    return p;
}

TEST(RicercaSezione, QuattroPassi)
{
    const ListeMese p = tabellaSezioni();
    struct Caso {
        const char* testo;
        QStringList trovati;
        QStringList cantoni;
    };
    // Names and codes match without regard to case, but a club call must match with its trailing
    // blanks. A canton name returns section names; the other passes return calls with a parallel
    // list of canton codes.
    const Caso casi[] = {
        {"zurigo", {"Sezione Zurigo", "Club Winterthur"}, {}},  // canton name: section names
        {"hb9ti ", {"HB9TI "}, {"TI"}},                          // club call with its blanks
        {"HB9TI", {}, {}},                                        // without them it is not found
        {"winter", {"HB9WW "}, {"ZH"}},                           // part of the name
        {"TI", {"HB9TI "}, {"TI"}},                               // "TI" is in a name before the code pass
        {"zh", {"HB9AA ", "HB9WW "}, {"ZH", "ZH"}},               // canton code
        {"", {}, {}},
    };
    for (const Caso& c : casi) {
        const RisultatoRicercaSezione r = cercaSezione(QLatin1String(c.testo), p);
        EXPECT_EQ(r.trovati, c.trovati) << c.testo;
        EXPECT_EQ(r.cantoni, c.cantoni) << c.testo;
    }
}

TEST(RicercaSezione, SoloUnCallDiClubVaNelLog)
{
    const ListeMese p = tabellaSezioni();
    // With a row index the call of that row is saved, trimmed, or nothing when the row has none;
    // with -1 only text that is itself a known club call gives a call, so a section name alone
    // gives nothing.
    EXPECT_EQ(callClubDaSalvare(QStringLiteral("Club Winterthur"), 2, p), QStringLiteral("HB9WW"));
    EXPECT_EQ(callClubDaSalvare(QStringLiteral("HB9TI "), 1, p), QStringLiteral("HB9TI"));
    EXPECT_EQ(callClubDaSalvare(QStringLiteral("Gruppo Berna"), 3, p), QString());
    EXPECT_EQ(callClubDaSalvare(QStringLiteral("sezione sconosciuta"), -1, p), QString());
    EXPECT_EQ(callClubDaSalvare(QStringLiteral("hb9aa"), -1, p), QStringLiteral("HB9AA"));
    EXPECT_EQ(callClubDaSalvare(QStringLiteral("Sezione Zurigo"), -1, p), QString());
}

}  // namespace
}  // namespace velk
