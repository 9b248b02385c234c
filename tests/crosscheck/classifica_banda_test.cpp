/*
 * Checks the reading side of a band's monthly ranking: whether a category still has stations to
 * check, how the cross-check window's entries are loaded and when a file is refused, which entry
 * is the first unchecked one or belongs to a call, and which names the file dialog accepts. Every
 * test writes its files into a CartellaTemporanea and builds lines from kIntestazione and
 * stazione, so a change to the ranking layout starts with these two. The last test covers how
 * option texts become the window's working copies.
 */
#include <gtest/gtest.h>

#include "crosscheck/classifica_banda.h"
#include "platform/files.h"
#include "programma/opzioni.h"
#include "programma/stato.h"
#include "testutil.h"

namespace velk {
namespace {

using test::CartellaTemporanea;

// The loader compares this header as it stands: one extra leading space, a lost first character,
// lower case or an empty first line are each refused.
const QString kIntestazione = QStringLiteral(
    "  Call       Locator Cant  Antenna             Pwr  Qso Declared ODX        DX    Ricalc.  Err  ErrQRB  P.QRB       "
    "%   H/L   finale  Nb  Pbon   Mese");

// A station line with its check columns 92-101 as given.
QString stazione(const QString& call, const QString& controllo = QString(10, QLatin1Char(' ')))
{
    // Columns count from 1: the call padded to 91 characters, the ten check characters at 92 to
    // 101, then spaces up to 122. For "HB9A" that is 4 letters, 87 spaces, the check text and 21
    // spaces.
    return (call.leftJustified(91, QLatin1Char(' ')) + controllo).leftJustified(122, QLatin1Char(' '));
}

// One station line with blank check columns leaves the category to be checked; a single figure in
// their last place, or a blank line of 95 characters, does not. An empty file, or a file or folder
// that does not exist, gives Sconosciuto.
TEST(ClassificaBanda, StatoDelControllo)
{
    CartellaTemporanea t;
    struct Caso {
        const char* nome;
        QStringList righe;
        ControlloCategoria atteso;
    };
    const Caso casi[] = {
        {"solo intestazione", {kIntestazione}, ControlloCategoria::Completa},
        {"tutte controllate", {kIntestazione, stazione("HB9A", "    2    1"), stazione("HB9B", "    0    0")},
         ControlloCategoria::Completa},
        {"l'ultima da controllare", {kIntestazione, stazione("HB9A", "    2    1"), stazione("HB9B")},
         ControlloCategoria::DaControllare},
        {"una cifra dopo gli errori", {kIntestazione, stazione("HB9A", "         1")}, ControlloCategoria::Completa},
        {"riga corta", {kIntestazione, QString(95, QLatin1Char(' '))}, ControlloCategoria::Completa},
        {"file vuoto", {}, ControlloCategoria::Sconosciuto},
    };
    for (const Caso& c : casi) {
        t.scrivi(QStringLiteral("c.cla"), c.righe);
        EXPECT_EQ(statoControllo(t(QStringLiteral("c.cla"))), c.atteso) << c.nome;
    }
    EXPECT_EQ(statoControllo(t(QStringLiteral("manca.cla"))), ControlloCategoria::Sconosciuto);
    EXPECT_EQ(statoControllo(t(QStringLiteral("cartella/manca.cla"))), ControlloCategoria::Sconosciuto);
}

// The header is kept as it is and each station gets its place appended, counted over stations
// only: the empty third line is skipped, so HB9B gets 2, and righe is 3.
TEST(ClassificaBanda, CaricamentoEIntestazione)
{
    CartellaTemporanea t;
    t.scrivi(QStringLiteral("c.cla"), {kIntestazione, stazione("HB9A"), QString(), stazione("HB9B")});
    const ClassificaCaricata c = caricaClassifica(t(QStringLiteral("c.cla")));
    ASSERT_EQ(c.esito, ClassificaCaricata::Esito::Caricata);
    EXPECT_EQ(c.voci, (QStringList{kIntestazione, stazione("HB9A") + " 1", stazione("HB9B") + " 2"}));
    EXPECT_EQ(c.righe, 3);

    t.scrivi(QStringLiteral("h.cla"), {kIntestazione});
    EXPECT_EQ(caricaClassifica(t(QStringLiteral("h.cla"))).voci, QStringList{kIntestazione});

    const QString spostata = QStringLiteral(" ") + kIntestazione;
    // Each of these first lines gives no entries at all, even though the station line after it is
    // well formed.
    for (const QString& prima : {spostata, kIntestazione.mid(1), kIntestazione.toLower(), QString()}) {
        t.scrivi(QStringLiteral("x.cla"), {prima, stazione("HB9A")});
        const ClassificaCaricata x = caricaClassifica(t(QStringLiteral("x.cla")));
        EXPECT_EQ(x.esito, ClassificaCaricata::Esito::IntestazioneNonValida) << prima.left(20).toStdString();
        EXPECT_TRUE(x.voci.isEmpty());
    }
    EXPECT_EQ(caricaClassifica(t(QStringLiteral("manca.cla"))).esito, ClassificaCaricata::Esito::FileMancante);
}

// A ranking whose station line was cut, shifted by a character or given a score that is no
// number is not loaded: the window would show and save the wrong figures. The file stays as
// it was, and the first such line is named.
TEST(ClassificaBanda, UnaRigaDiStazioneStortaFermaIlCaricamento)
{
    CartellaTemporanea t;
    // Three spaces follow the check columns, the valid points "      1200" fill columns 105 to 114
    // and eight spaces bring the line to 122.
    const QString buona = stazione("HB9A", "    2  300").left(104) + QStringLiteral("      1200") + QString(8, QLatin1Char(' '));
    ASSERT_EQ(buona.size(), 122);
    QString nonNumerica = buona;
    // Index 111 counts from 0, so column 112: the points field reads "1O00", quoted without its
    // leading spaces.
    nonNumerica[111] = QLatin1Char('O');
    struct Caso {
        QString riga;
        QString difetto;
    };
    const Caso casi[] = {
        {buona.left(66), QStringLiteral("la riga è lunga 66 caratteri invece di 122 (142 con i bonus)")},
        {buona.left(121), QStringLiteral("la riga è lunga 121 caratteri invece di 122 (142 con i bonus)")},
        {buona + QLatin1Char(' '), QStringLiteral("la riga è lunga 123 caratteri invece di 122 (142 con i bonus)")},
        {nonNumerica, QStringLiteral("la colonna 105 (punti validi) non contiene un numero: \"1O00\"")},
    };
    for (const Caso& c : casi) {
        // The bad line is the file's fourth, counting the header and the empty line, which is why
        // rigaNonValida is 4.
        t.scrivi(QStringLiteral("c.cla"), {kIntestazione, buona, QString(), c.riga, buona});
        QByteArray prima, dopo;
        // The bytes before and after must match: a refused load writes nothing back.
        leggiByte(t(QStringLiteral("c.cla")), prima);
        const ClassificaCaricata x = caricaClassifica(t(QStringLiteral("c.cla")));
        EXPECT_EQ(x.esito, ClassificaCaricata::Esito::RigaNonValida) << c.difetto.toStdString();
        EXPECT_EQ(x.rigaNonValida, 4);
        EXPECT_EQ(x.difetto, c.difetto);
        EXPECT_TRUE(x.voci.isEmpty());
        leggiByte(t(QStringLiteral("c.cla")), dopo);
        EXPECT_EQ(dopo, prima);
    }
}

// A name needs one of the five category prefixes with its band text and the contest month in lower
// case; the month in capitals, another month or a file that is no ranking are refused.
TEST(ClassificaBanda, NomiAccettatiDalDialogo)
{
    EXPECT_TRUE(nomeClassificaAccettato(QStringLiteral("2HB Classifica Mensile 144 gennaio 2021.cla"),
                                        QStringLiteral("GENNAIO 2021")));
    for (const char* n : {"5HB Classifica Mensile 23H e UP gennaio 2021.cla", "76H Classifica Mensile 76H gennaio 2021.cla",
                          "5EC Classifica Mensile 23E e UP gennaio 2021.cla", "76E Classifica Mensile 76E gennaio 2021.cla"})
        EXPECT_TRUE(nomeClassificaAccettato(QLatin1String(n), QStringLiteral("GENNAIO 2021"))) << n;
    for (const char* n : {"2HB Classifica Mensile 144 GENNAIO 2021.cla", "2HB Classifica Mensile 144 febbraio 2021.cla",
                          "2HB partecipanti.par"})
        EXPECT_FALSE(nomeClassificaAccettato(QLatin1String(n), QStringLiteral("GENNAIO 2021"))) << n;
}

// Both helpers return an index into the entries, header at 0. HB9A is checked, so the first
// station with blank check columns is HB9BBB at 2; the call matches without regard to case and the
// first match wins, while a trailing space or an empty call finds nothing.
TEST(ClassificaBanda, StazioniDaControllareECall)
{
    const QStringList voci = {kIntestazione, stazione("HB9A", "    1    3") + " 1", stazione("HB9BBB") + " 2",
                              stazione("HB9C") + " 3", stazione("HB9BBB") + " 4"};
    EXPECT_EQ(primaDaControllare(voci), 2);
    EXPECT_EQ(primaDaControllare({kIntestazione, stazione("HB9A", "    1    3") + " 1"}), std::nullopt);
    EXPECT_EQ(voceDelCall(voci, QStringLiteral("hb9bbb")), 2);
    EXPECT_EQ(voceDelCall(voci, QStringLiteral("HB9BBB ")), std::nullopt);
    EXPECT_EQ(voceDelCall(voci, QString()), std::nullopt);
}

// The cross-check window's working copies of the options.
TEST(OpzioniVerifica, CopieDiLavoroEFiltriEsclusivi)
{
    struct Caso {
        QStringList valori;  // options 1 to 8
        int orario, visualizza, opz3, opz4;
        std::optional<bool> check7, check8;
    };
    // SI gives 1 and NO gives 0 for options 1 and 3. With options 7 and 8 both SI only the second
    // filter is on; both NO, or SI with the other empty, turns the first on. Lower-case "si" and
    // empty texts change no working copy and set neither checkmark.
    const Caso casi[] = {
        {{"SI", "NO", "SI", "NO", "SI", "SI", "SI", "SI"}, 1, 1, 0, 1, false, true},
        {{"NO", "SI", "NO", "NO", "SI", "SI", "NO", "NO"}, 0, 0, 1, 0, true, false},
        {{"NO", "SI", "NO", "NO", "SI", "SI", "SI", ""}, 0, 0, 1, 0, true, false},
        {{"si", "", "", "", "", "", "", ""}, 7, 7, 7, 7, std::nullopt, std::nullopt},
    };
    for (const Caso& c : casi) {
        Opzioni o;
        // 7 is a value no option text maps to, so a field still holding it was left untouched.
        o.controllo_orario_attivo = o.visualizza_messaggi = o.opz3_nascondi_due_presenze = o.opz4_nascondi_tre_presenze = 7;
        QString* testi[] = {&o.ini_controllo_orario, &o.ini_not_in_log, &o.ini_visualizza_messaggi,
                            &o.ini_assegna_errore_qso, &o.ini_opz1, &o.ini_opz2, &o.ini_opz3, &o.ini_opz4};
        for (int i = 0; i < 8; ++i) *testi[i] = c.valori[i];
        const SpunteFiltri s = applicaCopieOpzioni(o);
        SCOPED_TRACE(c.valori.join(',').toStdString());
        EXPECT_EQ(o.controllo_orario_attivo, c.orario);
        EXPECT_EQ(o.visualizza_messaggi, c.visualizza);
        EXPECT_EQ(o.opz3_nascondi_due_presenze, c.opz3);
        EXPECT_EQ(o.opz4_nascondi_tre_presenze, c.opz4);
        EXPECT_EQ(s.Check7, c.check7);
        EXPECT_EQ(s.Check8, c.check8);
    }
}

}  // namespace
}  // namespace velk
