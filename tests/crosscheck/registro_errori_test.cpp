// The station's error list and score during its check: the lines of the confirmations, the
// refusal of a second penalty, a lost list written again, the list cut back for a new check,
// and the ranking line that every recorded error rebuilds.

#include <gtest/gtest.h>

#include "contest/lista_errori.h"
#include "contest/riga_classifica.h"
#include "crosscheck/registro_errori.h"
#include "platform/files.h"
#include "testutil.h"

namespace velk {
namespace {

using test::CartellaTemporanea;

// The call is padded with blanks to twelve characters, and the expected lines below show it
// filling a twelve-column field.
const QString kCall = QStringLiteral("DL1XYZ      ");

TEST(RegistroErrori, RigheDelleConferme)
{
    // Numbers: one and two digits from column 3, and from 100 on all of them.
    EXPECT_EQ(rigaErroreCall(1, kCall, QStringLiteral("7"), QStringLiteral("DL1XYA     -"), QStringLiteral("150 ")),
              QStringLiteral("  1    DL1XYZ      007    errore call       DL1XYZ      DL1XYA     -150 "));
    EXPECT_EQ(rigaErroreCall(42, kCall, QStringLiteral("42"), QStringLiteral("DL1XYZABCDE-"), QStringLiteral(" 267")),
              QStringLiteral("  42   DL1XYZ      042    errore call       DL1XYZ      DL1XYZABCDE- 267"));
    // A locator error puts the written locator and the correct one where a call error puts the two
    // calls, so the columns after them line up with the other kinds.
    EXPECT_EQ(rigaErroreLocatore(100, kCall, QStringLiteral("123"), QStringLiteral("JN48AA"), QStringLiteral("JN48AB"),
                                 QStringLiteral("  59")),
              QStringLiteral("  100  DL1XYZ      123    errore locator    JN48AA      JN48AB     -  59"));
    // A four-digit line number takes the place of the padding after the number, so the call still
    // starts in the same column as in the shorter cases.
    EXPECT_EQ(rigaNotInLog(1234, kCall, QStringLiteral("1234"), QStringLiteral("  12")),
              QStringLiteral("  1234 DL1XYZ      1234   NOT IN LOG                               -  12"));
    // Even with a one-character call and a four-character score, each kind of line comes out 72
    // characters long.
    for (const QString& r : {rigaErroreCall(1, kCall, "1", "X", "1234"), rigaNotInLog(1, kCall, "1", "1234")})
        EXPECT_EQ(r.size(), 72);
}

TEST(RegistroErrori, Percentuale)
{
    // Each case gives a count of errors, a count of QSOs and the eight-character block expected:
    // five for the percentage, two blanks and the power mark.
    struct Caso {
        int errori;
        double qso;
        const char* blocco;
    };
    // Worked: 3 of 45 is 6.666…%, shown as " 6.6%", cut and not rounded; 1 of 200 is 0.5%, shown
    // as " .5 %" with no leading zero; 45 of 45 shows as " 100%".
    const Caso casi[] = {
        {0, 45, " 0.0%  H"}, {1, 200, " .5 %  H"}, {1, 1000, " .1 %  H"}, {3, 45, " 6.6%  H"},
        {1, 10, "10.0%  H"}, {45, 45, " 100%  H"},
        // A station without QSOs: nothing to divide by.
        {2, 0, " 0.0%  H"},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(bloccoPercentuale(percentualeErrori(c.errori, c.qso), QStringLiteral("H")), QLatin1String(c.blocco))
            << c.errori << "/" << c.qso;
    // The value handed to the block keeps more digits than the block shows.
    EXPECT_FLOAT_EQ(percentualeErrori(3, 45), 6.6666f);
}

TEST(RegistroErrori, RigaDellaClassificaRicostruita)
{
    // A blank line of 122 characters is read so that every field starts blank before the ones the
    // test needs are set.
    RigaClassifica r = leggiRigaClassifica(QString(122, QLatin1Char(' ')));
    r.call = QStringLiteral("HB9AAA");
    r.locatore = QStringLiteral("JN47AA");
    r.qso_dichiarati = QStringLiteral("   8");
    r.punteggio_dichiarato = QStringLiteral("    450");
    r.call_odx = QStringLiteral("DL1XYZ");
    r.ricalcolato = QStringLiteral(" 1761");
    r.errori = QStringLiteral("    2");
    r.classe_potenza = QStringLiteral("L");
    // The " 1" after the written line fills the columns that leggiStazione reads as the station's
    // check mark.
    const QString riga = scriviRigaClassifica(r) + QStringLiteral(" 1");

    StatoControllo c;
    c.riga_selezionata = riga;
    const StazioneDaControllare s = leggiStazione(riga);
    EXPECT_EQ(s.call, QStringLiteral("HB9AAA"));
    EXPECT_EQ(s.call_dx, QStringLiteral("DL1XYZ"));
    EXPECT_EQ(s.qso, 8);
    EXPECT_EQ(s.punti_qrb, 1761);
    EXPECT_TRUE(s.giaControllata());
    // Blanking the ten columns from 91 is enough to make the station read as not yet checked.
    EXPECT_FALSE(leggiStazione(QString(riga).replace(91, 10, QString(10, QLatin1Char(' ')))).giaControllata());
    EXPECT_TRUE(leggiStazione(intestazioneCla()).intestazione());
    // The state is filled from the station read back, as the check does, before any rebuild.
    c.qso_stazione = s.qso;
    c.marca_potenza = s.marca_potenza;
    c.colonna_controllo = s.colonna_controllo;
    c.call_dx_esaminato = s.call_dx;

    // With no errors, the columns from 91 on are rebuilt as errors 0, points taken 0, final score
    // 1761, 0.0% and the mark L, with the trailing " 1" kept.
    azzeraPunteggio(c, 1761);
    EXPECT_EQ(c.riga_classifica_aggiornata, riga.left(91) + QStringLiteral(" 0   ") + QStringLiteral(" 0      ") +
                                                QStringLiteral(" 1761     ") + QStringLiteral(" 0.0%  L") + QStringLiteral(" 1"));

    applicaPenalita(c, 1761, 150, QStringLiteral("DL2YYY      "));
    // A penalty on a call other than the ODX one leaves column 64 blank.
    EXPECT_EQ(c.riga_classifica_aggiornata.mid(64, 1), QStringLiteral(" "));
    // The ODX QSO confirmed as an error: the mark stays for every later rebuild.
    applicaPenalita(c, 1761, 267, QStringLiteral("DL1XYZ      "));
    applicaPenalita(c, 1761, 33, QStringLiteral("DL3ZZZ      "));
    // Worked: penalties of 150 + 267 + 33 = 450 take 1761 down to 1311, and 3 errors out of 8 QSOs
    // give 37.5%.
    QString attesa = riga.left(91) + QStringLiteral(" 3   ") + QStringLiteral(" 450    ") + QStringLiteral(" 1311     ") +
                     QStringLiteral("37.5%  L") + QStringLiteral(" 1");
    // Column 64 holds the star set when the ODX QSO was penalised, and later penalties keep it.
    attesa[64] = QLatin1Char('*');
    EXPECT_EQ(c.riga_classifica_aggiornata, attesa);
    EXPECT_EQ(c.numero_errori, 3);
    EXPECT_EQ(c.punteggio_finale, 1311);
}

// The header of HB9AAA's list as the reading of its log writes it.
QStringList intestazione(const QString& riga_tre = QString())
{
    DatiIntestazioneErrori d;
    d.titolo_contest = QStringLiteral("VeLK");
    d.mese_contest = QStringLiteral("OTTOBRE 2024");
    d.call_stazione = QStringLiteral("HB9AAA");
    d.locatore_proprio = QStringLiteral("JN47AA");
    d.punteggio_dichiarato_testo = QStringLiteral(" 450   ");
    d.banda_testo = bandaTestoErrori(QStringLiteral("2HB"));
    d.categoria = QStringLiteral("2HB");
    d.riga_tre = riga_tre;
    return intestazioneErrori(d);
}

TEST(RegistroErrori, DoppioneERigenerazione)
{
    CartellaTemporanea dir;
    const QString lista = dir(QStringLiteral("lista.err"));
    // The line marks OE1AAA as a unique call, with no penalty.
    const QString unico = QStringLiteral("  2    OE1AAA      003    call   unico      OE1AAA                  0");
    const QStringList righe = intestazione() + QStringList{rigaNotInLog(1, kCall, "2", " 150"), unico};
    dir.scrivi(QStringLiteral("lista.err"), righe);

    // The blanks put the declared score in the columns the station line is read from.
    StazioneDaControllare s = leggiStazione(QStringLiteral("HB9AAA       JN47AA") + QString(38, QLatin1Char(' ')) +
                                            QStringLiteral("  450   "));
    // The header is rebuilt from the station and is only used if the list has to be written again.
    const DatiIntestazioneErrori rigenerata =
        intestazioneRigenerata(QStringLiteral("VeLK"), QStringLiteral("OTTOBRE 2024"), QStringLiteral("2HB"), s);
    using E = VerificaDoppione::Esito;
    // kCall is already on the list as NOT in log, so a second penalty is refused.
    EXPECT_EQ(verificaDoppione(lista, kCall, true, rigenerata).esito, E::Doppione);
    // The header's own call is not an error.
    EXPECT_EQ(verificaDoppione(lista, QStringLiteral("HB9AAA"), false, rigenerata).esito, E::Libero);
    // A unique-call mark lets a call, locator or NOT-in-log error through, not another mark.
    EXPECT_EQ(verificaDoppione(lista, QStringLiteral("OE1AAA"), true, rigenerata).esito, E::Libero);
    EXPECT_EQ(verificaDoppione(lista, QStringLiteral("OE1AAA"), false, rigenerata).esito, E::Doppione);
    // Checking for a duplicate on a list that exists leaves the file unchanged.
    EXPECT_EQ(dir.leggi(QStringLiteral("lista.err")), righe);

    // A lost list is written again, its line 3 saying so, naming the station under check.
    ASSERT_EQ(cancellaFile(lista), 0);
    // The check itself writes the missing list again and reports the call as free.
    const VerificaDoppione v = verificaDoppione(lista, kCall, true, rigenerata);
    EXPECT_EQ(v.esito, E::Libero);
    EXPECT_TRUE(v.rigenerata);
    EXPECT_EQ(dir.leggi(QStringLiteral("lista.err")),
              intestazione(QStringLiteral("  ---->   il report degli errori originale è stato cancellato   <----- ")));

    // Once the list is read-only, adding lines fails, listaProtetta recognises that error, and the
    // read-only state is then undone.
    ASSERT_EQ(impostaSolaLettura(lista, true), 0);
    EXPECT_TRUE(listaProtetta(aggiungiRighe(lista, {QStringLiteral("x")})));
    ASSERT_EQ(impostaSolaLettura(lista, false), 0);

    // The call keeps its twelve-column padding inside the message.
    EXPECT_EQ(messaggioDoppione(QStringLiteral("DL1XYZ")),
              QStringLiteral(" Il call DL1XYZ       è già presente  sulla lista degli errori \r    \r SE per lo stesso call "
                             "sono stati commessi più errori, non è possibile penalizzarlo più di una volta. \r Per "
                             "proseguire considera valido il qso."));
    // For a call error the message shows the call without its trailing blanks, with three blanks
    // before it.
    EXPECT_TRUE(messaggioDoppioneErroreCall(kCall).startsWith(
        QStringLiteral(" Il call   DL1XYZ  è già presente  sulla lista degli errori \r")));
}

TEST(RegistroErrori, ListaTagliataPerUnNuovoControllo)
{
    CartellaTemporanea dir;
    const QString lista = dir(QStringLiteral("lista.err"));
    // What the reading of the log found is already off the score: it stays.
    const QStringList lettura = intestazione() + QStringList{rigaDoppioNonDichiarato(QStringLiteral("HB9BBB"), 120),
                                                             rigaDoppioNonDichiarato(QStringLiteral("HB9CCC"), 80),
                                                             QString()};
    // The check's part of the list ends with an empty line, and then the score summary follows it.
    const QStringList controllo = {rigaNotInLog(1, kCall, "2", " 150"), QStringLiteral("")};
    dir.scrivi(QStringLiteral("lista.err"), lettura + controllo + riepilogoPunteggio(1761, 1611));
    // Cutting drops the check's lines and the summary, and keeps the reading lines up to and
    // including their closing empty line.
    EXPECT_EQ(tagliaListaErrori(lista), 0);
    EXPECT_EQ(dir.leggi(QStringLiteral("lista.err")), lettura);
    // Cutting a list that has nothing from a check leaves it as it is.
    EXPECT_EQ(tagliaListaErrori(lista), 0);
    EXPECT_EQ(dir.leggi(QStringLiteral("lista.err")), lettura);

    dir.scrivi(QStringLiteral("lista.err"), intestazione() + controllo);
    EXPECT_EQ(tagliaListaErrori(lista), 0);
    // With no reading lines, only the header remains.
    EXPECT_EQ(dir.leggi(QStringLiteral("lista.err")), intestazione());

    // No list: nothing to cut, nothing created.
    ASSERT_EQ(cancellaFile(lista), 0);
    EXPECT_EQ(tagliaListaErrori(lista), 0);
    EXPECT_FALSE(esisteFile(lista));
}

}  // namespace
}  // namespace velk
