// The confirmation of a time or report error: the line on the station's error list, the
// penalty counted once it stands there, and the station's rebuilt ranking line.

#include <gtest/gtest.h>

#include "contest/lista_errori.h"
#include "contest/riga_classifica.h"
#include "contest/vb.h"
#include "crosscheck/conferma_orario.h"
#include "crosscheck/registro_errori.h"
#include "crosscheck/stato_controllo.h"
#include "platform/files.h"
#include "testutil.h"

namespace velk {
namespace {

using test::CartellaTemporanea;

// The header of an error list is six lines, so a list of it and kAltroErrore holds 7 lines and one
// confirmation makes 8.
const QStringList kIntestazione = intestazioneErrori({"VeLK", "OTTOBRE 2024", "HB9AAA", "JN47DM", " 1234  ", " 144 Mhz",
                                                      "2HB", QString()});
// An error already listed for another call, so a confirmation for DL1ABC must be appended after
// it.
const QString kAltroErrore = tracciatoErrore({"  1", "HB9ZZZ", "001", "errore locator", "JN47AA", "JN47AB", true, "55"});

// The examined station: 8 QSOs, 1000 valid points, a list item with its place after it.
StatoControllo stazione()
{
    RigaClassifica r;
    r.call = "HB9AAA";
    r.locatore = "JN47DM";
    r.cantone = "ZH";
    r.qso_dichiarati = "   8";
    r.punteggio_dichiarato = "   1234";
    r.call_odx = "DL1ABC";
    r.ricalcolato = "  1000";
    r.classe_potenza = "H";
    StatoControllo c;
    // The ranking line followed by its place, 3; the rebuilt line must keep that suffix.
    c.riga_selezionata = scriviRigaClassifica(r) + QStringLiteral(" 3");
    c.locatore_call_esaminato = "JN47DM";
    c.qso_stazione = 8;
    c.marca_potenza = "H";
    c.colonna_controllo = Mid(c.riga_selezionata, 123, 10);
    // Two confirmations so far: the next error line is numbered 3.
    c.numero_conferme = 2;
    return c;
}

// The times differ by 11 minutes, shown as *11 on a time error line; the QSO is worth 150 points.
VoceErroreOrario voce(const QString& corrispondente = "DL1ABC")
{
    VoceErroreOrario v;
    v.numero_ricevuto = "042";
    v.call_esaminato = "HB9AAA";
    v.ora = "1920";
    v.ora_corrispondente = "1931";
    v.corrispondente = corrispondente;
    v.differenza = 11;
    v.punti = 150;
    return v;
}

// Each Lista has its own temporary folder with the six header lines and kAltroErrore. conferma
// scores against 1000 recalculated points and passes a regenerated header, written when the list
// file is missing.
struct Lista {
    Lista() { d.scrivi("2HB/lista.err", kIntestazione + QStringList{kAltroErrore}); }
    QString file() const { return d("2HB/lista.err"); }
    ConfermaErrore conferma(StatoControllo& c, ModoConferma modo, const VoceErroreOrario& v = voce()) const
    {
        return confermaErroreOrario(c, 1000, file(), intestazioneListaRigenerata(c, "HB9AAA", "2HB", "VeLK", "OTTOBRE 2024"),
                                    v, modo);
    }
    CartellaTemporanea d;
};

TEST(ConfermaOrario, ErroreDiTempoScrittoEContato)
{
    Lista l;
    StatoControllo c = stazione();
    const ConfermaErrore e = l.conferma(c, ModoConferma::Tempo);
    ASSERT_EQ(e.esito, ConfermaErrore::Esito::Registrata);
    // The line number is the confirmation count after its increment; the times, the *11 difference
    // and the penalty follow in fixed columns.
    const QString riga = QStringLiteral(" 3     DL1ABC      042    errore time       1920        1931  *11  -150");
    EXPECT_EQ(l.d.leggi("2HB/lista.err"), (kIntestazione + QStringList{kAltroErrore, riga}));
    EXPECT_EQ(c.riga_not_in_log, riga);
    EXPECT_EQ(c.numero_conferme, 3);
    EXPECT_EQ(c.numero_errori, 1);
    EXPECT_EQ(c.punti_tolti, 150);
    // 1000 recalculated points less 150 give 850.
    EXPECT_EQ(c.punteggio_finale, 850);
    // 1 error in 8 QSOs: 12.5 percent.
    EXPECT_EQ(c.riga_classifica_aggiornata,
              Left(c.riga_selezionata, 91) + QStringLiteral(" 1    150     850      12.5%  H 3"));
}

TEST(ConfermaOrario, ErroreDelNumeroRicevuto)
{
    Lista l;
    StatoControllo c = stazione();
    c.numero_conferme = 999;
    // The report form writes "errore num ric." with no difference and keeps ten characters of the
    // call, so HB9ABCDEF/QRP becomes HB9ABCDEF/, and the count 1000 is written as 100.
    ASSERT_EQ(l.conferma(c, ModoConferma::Rapporto, voce("HB9ABCDEF/QRP")).esito, ConfermaErrore::Esito::Registrata);
    // Three digits of the number, ten characters of the call, the last three of each value.
    EXPECT_EQ(l.d.leggi("2HB/lista.err").last(),
              QStringLiteral(" 100   HB9ABCDEF/  042    errore num ric.   920         931        -150"));
    EXPECT_EQ(c.numero_conferme, 1000);
    // The time form keeps four digits of the number.
    EXPECT_EQ(rigaErroreTempo(10000, "DL1ABC", "042", "1920", "1931", 11, "150").left(7), QStringLiteral(" 1000  "));
}

TEST(ConfermaOrario, CallGiaInListaRifiutato)
{
    // A time error already listed for DL1ABC makes the new one Doppia: the list stays at 7 lines,
    // the count at 2 and no points are taken. A call unico line for the same call does not block
    // it.
    for (const auto& [tipo, rifiutato] : {std::pair{"errore time       ", true}, std::pair{"call   unico      ", false}}) {
        Lista l;
        const QString presente = tracciatoErrore({"  1", "DL1ABC", "007", tipo, "1900", "1930", true, "150"});
        l.d.scrivi("2HB/lista.err", kIntestazione + QStringList{presente});
        StatoControllo c = stazione();
        const ConfermaErrore e = l.conferma(c, ModoConferma::Tempo);
        SCOPED_TRACE(tipo);
        EXPECT_EQ(e.esito, rifiutato ? ConfermaErrore::Esito::Doppia : ConfermaErrore::Esito::Registrata);
        EXPECT_EQ(l.d.leggi("2HB/lista.err").size(), rifiutato ? 7 : 8);
        EXPECT_EQ(c.numero_conferme, rifiutato ? 2 : 3);
        EXPECT_EQ(c.punti_tolti, rifiutato ? 0 : 150);
    }
    EXPECT_EQ(messaggioCallGiaPresente("DL1ABC"),
              QStringLiteral(" Il call DL1ABC è già presente  sulla lista degli errori \r    \r SE per lo stesso call sono "
                             "stati commessi più errori, non è possibile penalizzarlo più di una volta. \r Per proseguire "
                             "considera valido il qso."));
}

TEST(ConfermaOrario, ListaMancanteRiscrittaConLaStazione)
{
    Lista l;
    ASSERT_EQ(cancellaFile(l.file()), 0);
    StatoControllo c = stazione();
    ASSERT_EQ(l.conferma(c, ModoConferma::Tempo).esito, ConfermaErrore::Esito::Registrata);
    // The deleted list is written again from the regenerated header, which notes the loss, plus
    // the new line; kAltroErrore went with the old file.
    EXPECT_EQ(l.d.leggi("2HB/lista.err"),
              (QStringList{QString(77, '='), "         Lista errori  VeLK   OTTOBRE 2024",
                           "  ---->   il report degli errori originale è stato cancellato   <----- ",
                           " Call: HB9AAA      Loc. JN47DM     Declared: 1234    Banda 144 Mhz  Cat.2HB", QString(77, '-'),
                           "  n     Call     n° qso   Tipo errore       errore     corretto   err qrb",
                           " 3     DL1ABC      042    errore time       1920        1931  *11  -150"}));
}

// A list that cannot be written fails with permesso_negato and changes nothing, since the penalty
// counts only once its line stands on the list.
TEST(ConfermaOrario, ListaProtettaNonTogliePunti)
{
    Lista l;
    ASSERT_EQ(impostaSolaLettura(l.file(), true), 0);
    StatoControllo c = stazione();
    const ConfermaErrore e = l.conferma(c, ModoConferma::Tempo);
    EXPECT_EQ(e.esito, ConfermaErrore::Esito::Fallita);
    EXPECT_EQ(e.errore, err::permesso_negato);
    EXPECT_EQ(l.d.leggi("2HB/lista.err"), (kIntestazione + QStringList{kAltroErrore}));
    EXPECT_EQ(c.numero_errori, 0);
    EXPECT_EQ(c.punti_tolti, 0);
    EXPECT_EQ(c.numero_conferme, 2);
    EXPECT_TRUE(c.riga_classifica_aggiornata.isEmpty());
    // Write permission is given back so no read-only file is left in the temporary folder.
    impostaSolaLettura(l.file(), false);
}

TEST(ConfermaOrario, PercentualeEMarcaDelDx)
{
    struct Caso {
        int errori;
        double qso;
        float percentuale;
    };
    // Errors over QSOs times 100: 1 in 300 is 0.333, 3 in 45 is 6.667, and 0 QSOs give 0.
    for (const Caso& k : {Caso{1, 300, 0.33333f}, Caso{1, 8, 12.5f}, Caso{3, 3, 100}, Caso{3, 45, 6.6666f},
                          Caso{1, 200, 0.5f}, Caso{1, 0, 0}})
        EXPECT_FLOAT_EQ(percentualeErrori(k.errori, k.qso), k.percentuale) << k.errori << "/" << k.qso;

    // A station without QSOs shows 0.0 percent, whatever its errors.
    StatoControllo c = stazione();
    c.qso_stazione = 0;
    c.call_dx_esaminato = QStringLiteral("DL1XYZ");
    // The 40 points are taken on the QSO with DL1XYZ, the station's ODX, which marks column 65.
    applicaPenalita(c, 1000, 40, QStringLiteral("DL1XYZ"));
    EXPECT_EQ(Mid(c.riga_classifica_aggiornata, 115, 8), QStringLiteral(" 0.0%  H"));
    // The error on the ODX QSO: "*" in column 65, in this and every later rebuild.
    EXPECT_EQ(Mid(c.riga_classifica_aggiornata, 65, 1), QStringLiteral("*"));
    // A second penalty adds to the first: 2 errors, 40 plus 60 is 100 points, 1000 less 100 is
    // 900, and the ODX mark stays.
    applicaPenalita(c, 1000, 60, QStringLiteral("HB9AAA"));
    EXPECT_EQ(Mid(c.riga_classifica_aggiornata, 65, 1), QStringLiteral("*"));
    EXPECT_EQ(Mid(c.riga_classifica_aggiornata, 92, 23), QStringLiteral(" 2    100     900      "));
}

}  // namespace
}  // namespace velk
