/*
 * Checks how one semicolon-separated QSO record is split into padded fixed-width fields, and how
 * the QSO block is found among a log's lines. It also covers the record markers for duplicate,
 * error and deleted QSOs, the category table with the contest title, and reading a raw field by
 * its number. scomponiRecordQso fills the QsoRecord it is given and returns false when the record
 * has too few fields.
 */
#include <gtest/gtest.h>

#include "contest/categorie.h"
#include "contest/qso_record.h"

using namespace velk;

TEST(QsoRecord, SplitsIntoFixedWidthFields)
{
    QsoRecord r;
    // Each field is padded to its own width: date and time to 8, call to 12, mode and RST to 3,
    // serial numbers to 5, locator to 8 and points to 4; the empty exchange field becomes "--".
    ASSERT_TRUE(scomponiRecordQso(QStringLiteral("210105;1805;HB9ABC/P;1;59;001;59;012;;JN47DM;123;;;;"), r));
    EXPECT_EQ(r.qso_data, "210105  ");
    EXPECT_EQ(r.qso_ora, "1805    ");
    EXPECT_EQ(r.qso_call, "HB9ABC/P    ");
    EXPECT_EQ(r.qso_call_12, r.qso_call);
    EXPECT_EQ(r.qso_modo, "1  ");
    EXPECT_EQ(r.qso_rst_inviato, "59 ");
    EXPECT_EQ(r.qso_numero_inviato, "001  ");
    EXPECT_EQ(r.qso_rst_ricevuto, "59 ");
    EXPECT_EQ(r.qso_numero_ricevuto, "012  ");
    EXPECT_EQ(r.qso_scambio, "--");
    EXPECT_EQ(r.qso_locatore, "JN47DM  ");
    EXPECT_EQ(r.qso_punti, "123 ");
    // The fixed row joins time, call, RST and number sent, RST and number received, and locator: 8
    // + 12 + 3 + 5 + 3 + 5 + 8 = 44 characters.
    EXPECT_EQ(r.qso_riga_fissa, "1805    HB9ABC/P    59 001  59 012  JN47DM  ");
    EXPECT_EQ(r.qso_riga_fissa.size(), 44);
    EXPECT_EQ(r.qso_call_pulito, "HB9ABC/P");
    EXPECT_EQ(r.qso_locatore_pulito, "JN47DM");
    EXPECT_EQ(r.riga_qso, ";;;");
    EXPECT_EQ(r.pos_separatore[0], 7);
    EXPECT_EQ(r.pos_separatore[1], 5);
}

TEST(QsoRecord, ModeCallAndSeparatorEdges)
{
    QsoRecord r;
    ASSERT_TRUE(scomponiRecordQso(QStringLiteral("210105;1805;DL1ABC;1;599;001;599;012;;JN47DM;123;;;;"), r));
    // Mode "1" with a three-digit RST such as 599 comes out as "CW ", while the same mode with RST
    // 59 in the first record stays "1  ".
    EXPECT_EQ(r.qso_modo, "CW ");
    // A 14-character call is cut to its first 12, an empty mode gives three blanks, and a
    // non-empty exchange is kept as written.
    ASSERT_TRUE(scomponiRecordQso(QStringLiteral("210105;1805;DL1ABCDEFGHIJ;;59;001;59;012;AB;JN47DM;1;;;;"), r));
    EXPECT_EQ(r.qso_call, "DL1ABCDEFGHI");
    EXPECT_EQ(r.qso_modo, "   ");
    EXPECT_EQ(r.qso_scambio, "AB");
    ASSERT_TRUE(scomponiRecordQso(QStringLiteral("210105;1805;K;;59;001;59;012;;JN47DM;1;;;;"), r));
    EXPECT_EQ(r.qso_call, "K         ");  // padded with nine blanks only
    // This record stops after eleven fields instead of fifteen, so it is rejected.
    EXPECT_FALSE(scomponiRecordQso(QStringLiteral("210105;1805;K;;59;001;59;012;;JN47DM;1"), r));
}

TEST(QsoRecord, BlockAndVoidRecords)
{
    const QStringList lines = {
        "[REG1TEST;1]", "PCall=HB9X", "[QSORecords;3]", "210105;1805;A;;;;;;;;;;;;", "",
        "abc", "210105;1806;B;;;;;;;;;;;;D", "210105;1807;C;;;;;;;;;;[END; x", "after",
    };
    // Indexes count from 0, and "[QSORecords;3]" at index 2 opens the block. The empty line at 4
    // is skipped, but "abc" at 5 still counts as a record. The line holding "[END;" at 7 closes
    // the block and is not a record, even though it starts like one.
    const BloccoQso b = trovaBloccoQso(lines);
    EXPECT_EQ(b.rigaApertura, 2);
    EXPECT_EQ(b.rigaFine, 7);
    EXPECT_EQ(b.righe, (QList<int>{3, 5, 6}));

    EXPECT_TRUE(qsoDoppioDichiarato(QStringLiteral("x;;;;D")));
    EXPECT_TRUE(qsoDoppioDichiarato(QStringLiteral("x;;;;d").toUpper()));
    // Only a last field of exactly "D" marks a declared duplicate: a leading blank or a doubled
    // letter does not.
    EXPECT_FALSE(qsoDoppioDichiarato(QStringLiteral("x;;;; D")));
    EXPECT_FALSE(qsoDoppioDichiarato(QStringLiteral("x;;;;DD")));
    EXPECT_TRUE(qsoConErrore(QStringLiteral("1;2;ERROR;")));
    EXPECT_TRUE(qsoCancellato(QStringLiteral("1;2;DELETED;")));
    // The ERROR marker is found inside a longer call as well.
    EXPECT_TRUE(callCancellato(QStringLiteral("XERRORX")));
    EXPECT_FALSE(callCancellato(QStringLiteral("HB9ABC")));
}

TEST(Categorie, TableAndTitle)
{
    const auto& t = elencoCategorie();
    // The table holds 22 categories, and in each one the two flags agree, so the 11 home
    // categories are the 11 section categories.
    ASSERT_EQ(t.size(), 22u);
    int home = 0, sez = 0;
    for (const auto& c : t) {
        home += c.casa;
        sez += c.sezioni;
        EXPECT_EQ(c.sezioni, c.casa) << c.codice.toStdString();
    }
    EXPECT_EQ(home, 11);
    EXPECT_EQ(sez, 11);
    EXPECT_EQ(trovaCategoria("5HB")->parolaBanda, "23H e UP");
    EXPECT_EQ(trovaCategoria("23E")->parolaBanda, "23E");
    EXPECT_EQ(trovaCategoria("57H")->bandaMessaggio, "5K7 MHz");
    // A lowercase code finds no category, and the result is a null pointer.
    EXPECT_EQ(trovaCategoria("1hb"), nullptr);

    // The title is "VeLK" padded to 11 characters, then three words, then five trailing blanks.
    const QString titolo = titoloContest();
    EXPECT_TRUE(titolo.startsWith(QStringLiteral("VeLK       ")));
    EXPECT_FALSE(titolo.startsWith(QStringLiteral("VeLK        ")));
    EXPECT_TRUE(titolo.endsWith(QStringLiteral("     ")));
    EXPECT_EQ(titolo.mid(11).trimmed().split(' ').size(), 3);
    EXPECT_EQ(titolo.size(), 11 + titolo.mid(11).trimmed().size() + 5);
}

TEST(QsoRecord, RawFieldByNumber)
{
    // Fields are numbered from 1. An empty field, or a number past the last field, gives an empty
    // string, and a text without semicolons is field 1 as a whole.
    const QString r = QStringLiteral("240305;1805;HB9ABC ;1;59;;59;012;;JN47DM;123;;;;D");
    EXPECT_EQ(campoGrezzo(r, 1), QStringLiteral("240305"));
    EXPECT_EQ(campoGrezzo(r, 3), QStringLiteral("HB9ABC "));
    EXPECT_EQ(campoGrezzo(r, 6), QString());
    EXPECT_EQ(campoGrezzo(r, 10), QStringLiteral("JN47DM"));
    EXPECT_EQ(campoGrezzo(r, 15), QStringLiteral("D"));
    EXPECT_EQ(campoGrezzo(r, 16), QString());
    EXPECT_EQ(campoGrezzo(QStringLiteral("abc"), 1), QStringLiteral("abc"));
    EXPECT_EQ(campoGrezzo(QStringLiteral("abc"), 2), QString());
}
