// The call archive's records and the library of earlier months as their loaders read them.

#include <gtest/gtest.h>

#include "archivio_di_prova.h"
#include "crosscheck/archivio_call.h"
#include "platform/files.h"
#include "programma/stato.h"
#include "testutil.h"

namespace velk {
namespace {

using test::archivio;
using test::recordArchivio;
using test::recordGrezzo;

TEST(ArchivioCall, VociRipristinateNeiDueFormati)
{
    // A record longer than call and locator, one of exactly 18, and one whose call and
    // further characters hold letters of the upper half of the code page.
    const QByteArray dati = archivio({QStringLiteral("HB9AAA      JN47AB1234 e altro ancora"),
                                      QStringLiteral("DL1XYZ      JO31CD"), QStringLiteral("OE3ÄÖÜ      JN88EFüber")});
    // The Ricerca form keeps the first 18 characters of each record, the call and the locator. The
    // Vista form keeps up to 22, so "1234" and "über" stay after the locator. Letters from the
    // upper half of the code page come back unchanged. An empty archive is read successfully with
    // no entries.
    const LetturaArchivio r = decodificaArchivio(dati, FormaVoceArchivio::Ricerca);
    ASSERT_TRUE(r.riuscita()) << r.difetto.toStdString();
    EXPECT_EQ(r.voci, (QStringList{"HB9AAA      JN47AB", "DL1XYZ      JO31CD", "OE3ÄÖÜ      JN88EF"}));
    const LetturaArchivio v = decodificaArchivio(dati, FormaVoceArchivio::Vista);
    ASSERT_TRUE(v.riuscita());
    EXPECT_EQ(v.voci, (QStringList{"HB9AAA      JN47AB1234", "DL1XYZ      JO31CD", "OE3ÄÖÜ      JN88EFüber"}));
    EXPECT_TRUE(decodificaArchivio(QByteArray(), FormaVoceArchivio::Ricerca).riuscita());
}

TEST(ArchivioCall, FileDanneggiatoNonCaricaNulla)
{
    const QByteArray buono = recordArchivio(QStringLiteral("HB9AAA      JN47AB"));
    QByteArray basso = recordArchivio(QStringLiteral("HB9BBB      JN47AB"));
    // Each record starts with a two-byte length, so the first record of 18 characters ends at byte
    // 20, and byte 2 + 4 is the call's fifth character.
    basso[2 + 4] = char(kSpostamentoArchivio - 1);  // the call's fifth character below the shift
    const struct {
        QByteArray dati;
        QString difetto;
    } casi[] = {
        {buono + recordGrezzo(-3, "abc"), "il record n° 2 (byte 20) ha una lunghezza negativa (-3)"},
        {buono + recordGrezzo(17, QByteArray(17, 'X')), "il record n° 2 (byte 20) ha 17 caratteri, meno dei 18 di call e locatore"},
        {buono + recordGrezzo(30, QByteArray(25, 'X')),
         "il record n° 2 (byte 20) è troncato: dichiara 30 caratteri e il file ne ha ancora 25"},
        {buono + QByteArray(1, char(18)), "il record n° 2 (byte 20) è troncato: la sua lunghezza non è intera"},
        {basso, "il record n° 1 (byte 0) ha un carattere non valido in posizione 5"},
    };
    // Every defect leaves the entry list empty, even when earlier records were good. A single
    // trailing byte cannot hold a whole length, so that record is reported as truncated.
    for (const auto& c : casi) {
        const LetturaArchivio r = decodificaArchivio(c.dati, FormaVoceArchivio::Ricerca);
        EXPECT_EQ(r.difetto, c.difetto);
        EXPECT_TRUE(r.voci.isEmpty());
        EXPECT_FALSE(r.riuscita());
    }
}

TEST(ArchivioCall, FileMancante)
{
    test::CartellaTemporanea dir;
    const LetturaArchivio r = leggiArchivioCall(dir("Orvan_book.bin"), FormaVoceArchivio::Ricerca);
    // A missing file is reported with an error code and no defect text.
    EXPECT_EQ(r.errore, err::file_non_trovato);
    EXPECT_FALSE(r.riuscita());
    // The fixture archive of the end-to-end scenario, written by hand with the same shift.
    EXPECT_EQ(leggiArchivioCall(test::dati("archivio/Orvan_book.bin"), FormaVoceArchivio::Vista).voci,
              (QStringList{"HB9AAA      JN47AA1234", "HB9XYZ/P    JN36BB", "DL1ABC      JO31CC5678"}));
    // scriviByte returns 0 when the write succeeds, and the archive written by the fixture encoder
    // reads back as the entry it was built from.
    ASSERT_EQ(scriviByte(dir("Orvan_book.bin"), archivio({"HB9AAA      JN47AB"})), 0);
    EXPECT_EQ(leggiArchivioCall(dir("Orvan_book.bin"), FormaVoceArchivio::Ricerca).voci, QStringList{"HB9AAA      JN47AB"});
}

TEST(BibliotecaEstera, RigheCorteNumerateSenzaVoce)
{
    test::CartellaTemporanea dir;
    // A line of 27 characters or more is an entry, and a longer line is kept whole. A shorter line
    // is kept as an empty string in every list, so entries stay aligned with their line numbers.
    const QString lunga = "DL1ABC      JO31AB 2EC 0305 1234567890";
    const QString giusta = "F5XYZ       JN18CD 2EC 0305";  // 27 characters: an entry
    const QString corta = "OE3ABC      JN88EF 2EC 030";    // 26 characters: none
    ASSERT_EQ(giusta.size(), 27);
    ASSERT_EQ(corta.size(), 26);
    dir.scrivi("biblioteca_estera.VELK", {lunga, corta, giusta});
    ListeMese l;
    l.libreria_estera = QStringList{"vecchia"};
    // A failed load leaves the previous list and the loaded flag as they were.
    EXPECT_EQ(carica_biblioteca_estera(l, dir("manca.VELK")), err::file_non_trovato);
    EXPECT_EQ(l.libreria_estera, QStringList{"vecchia"});
    EXPECT_EQ(l.libreria_estera_caricata, 0);

    ASSERT_EQ(carica_biblioteca_estera(l, dir("biblioteca_estera.VELK")), 0);
    EXPECT_EQ(l.libreria_estera, (QStringList{lunga, QString(), giusta}));
    EXPECT_EQ(l.libreria_estera_copia, l.libreria_estera);
    EXPECT_EQ(l.call_esteri, (QStringList{"DL1ABC      ", QString(), "F5XYZ       "}));
    EXPECT_EQ(l.locatori_esteri, (QStringList{"JO31AB", QString(), "JN18CD"}));
    // Both counters include the short line, so three lines give 3 each.
    EXPECT_EQ(l.numero_righe_estere, 3);
    EXPECT_EQ(l.contatore_righe_estere, 3);
    EXPECT_EQ(l.db_estero_caricato, 1);
    EXPECT_EQ(l.libreria_estera_caricata, 1);
}

}  // namespace
}  // namespace velk
