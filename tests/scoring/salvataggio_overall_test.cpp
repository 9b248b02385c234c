/*
 * Tests the saving of a monthly microwave overall ranking. The save sorts the ranked list file,
 * writes the monthly text, places a read-only copy in the annual store and asks before replacing a
 * copy already there. Each test builds a MeseOverall folder, writes ranking lines with
 * scriviRigaOverall, runs ordinaSalvaOverall through salva, and compares the results byte for byte
 * or line by line. Answers queued on ui are consumed by the replace questions in the order they
 * are asked.
 */
#include <gtest/gtest.h>

#include "contest/file_overall.h"
#include "mese_microonde.h"
#include "platform/files.h"
#include "scoring/calcolo_overall.h"
#include "scoring/salvataggio_overall.h"

namespace velk {
namespace {

using test::MeseOverall;

// The first two paths are relative to the contest folder. The annual name is relative to the year
// store and is also looked for under 5HB/ as the work copy.
const QString kClassifica5HB = QStringLiteral("5HB/O_A clas Sin over.clx");
const QString kTesto5HB = QStringLiteral("5HB/5HB Classifica mensile 23H marzo 2024.txt");
const QString kAnnuale5HB = QStringLiteral("5HB Classifica mensile 23H marzo 2024 x annuale.txt");

QByteArray byte(const QString& percorso)
{
    QByteArray b;
    EXPECT_EQ(leggiByte(percorso, b), 0) << percorso.toStdString();
    return b;
}

QByteArray atteso(const QString& nome)
{
    return byte(test::dati(QStringLiteral("overall/attesi/") + nome));
}

// estera selects the foreign variant, which the 5EC test passes as true.
EsitoSalvataggioOverall salva(MeseOverall& m, bool estera = false)
{
    return ordinaSalvaOverall(m.ctx.prg.percorsi, m.ctx.prg.mese, estera, m.ui);
}

// A station line whose total field holds `totale`.
QString stazione(const char* call, const char* totale)
{
    RigaOverall r;
    r.call = QLatin1String(call);
    r.totale = QLatin1String(totale);
    // Only the call and total fields are set, so lines built here differ in nothing else and their
    // order depends on the total.
    return scriviRigaOverall(r);
}

// The month computed and saved: the ranked list, the monthly text and the annual copy
// compared whole with the files written by hand; the three tied stations end in the
// exchange order HB9CCC, HB9BBB, HB9EEE.
TEST(SalvataggioOverall, MeseOrdinatoTestoECopiaAnnuale)
{
    MeseOverall m;
    // The computation runs first so that the 5HB overall list exists for the save to sort.
    test::scriviClassifiche(m, test::meseMicroonde());
    CaselleOverall caselle;
    ASSERT_EQ(calcolaOverall(m.ctx.prg.percorsi.cartella_trofeo, QStringLiteral("MARZO 2024"), false, caselle).fine,
              FineCalcolo::Completato);

    const EsitoSalvataggioOverall e = salva(m);
    ASSERT_EQ(e.fine, FineSalvataggio::Completato) << e.errore << " " << e.passo;
    const QByteArray ordinata = atteso(QStringLiteral("O_A clas Sin over.clx"));
    EXPECT_EQ(byte(m.trofeo(kClassifica5HB)), ordinata);
    EXPECT_EQ(byte(m.trofeo(kTesto5HB)), atteso(QStringLiteral("5HB Classifica mensile 23H marzo 2024.txt")));
    // The annual copy matches the sorted list byte for byte, not the monthly text.
    EXPECT_EQ(byte(m.annuale(kAnnuale5HB)), ordinata);
    EXPECT_TRUE(solaLettura(m.annuale(kAnnuale5HB)));
    // After a first save no work copy of the annual file is left under 5HB.
    EXPECT_FALSE(esisteFile(m.trofeo(QStringLiteral("5HB/") + kAnnuale5HB)));
    EXPECT_TRUE(m.ui.shown().empty());

    // The window's list: every record followed by its rank.
    ASSERT_TRUE(e.voci.has_value());
    const QStringList righe = dividiInRighe(QString::fromLatin1(ordinata));
    ASSERT_EQ(e.voci->size(), 5);
    // Each entry is the sorted line with its 1-based rank appended; the third line, for example,
    // ends in 3.
    for (int i = 0; i < 5; ++i) EXPECT_EQ((*e.voci)[i], righe[i] + QString::number(i + 1));

    // A second save leaves the sorted list as it is and asks before the stored copy goes;
    // No keeps it and leaves the work copy beside the ranking.
    m.ui.queue(QStringLiteral("no"));
    EXPECT_EQ(salva(m).fine, FineSalvataggio::Completato);
    EXPECT_EQ(byte(m.trofeo(kClassifica5HB)), ordinata);
    ASSERT_EQ(m.ui.shown().size(), 1u);
    EXPECT_EQ(m.ui.shown()[0].title, QStringLiteral(" Sostituisci file"));
    EXPECT_EQ(m.ui.shown()[0].text,
              QStringLiteral(" Il file mensile delle microonde x annuale esiste già. ( 5HB )\r vuoi sostituirlo ?\r"
                             " SI= sovrascrive , NO= salta e prosegue , ANNULLA= esci"));
    EXPECT_EQ(m.ui.shown()[0].buttons, buttonsText(Buttons::YesNoCancel));
    EXPECT_TRUE(esisteFile(m.trofeo(QStringLiteral("5HB/") + kAnnuale5HB)));

    // Cancel ends the command with the list already shown; Yes replaces the stored copy.
    ASSERT_EQ(scriviRighe(m.trofeo(kClassifica5HB), {stazione("HB9NEW", "5")}), 0);
    m.ui.queue(QStringLiteral("cancel"));
    const EsitoSalvataggioOverall annullato = salva(m);
    EXPECT_EQ(annullato.fine, FineSalvataggio::Annullato);
    EXPECT_EQ(annullato.voci, QStringList{stazione("HB9NEW", "5") + QStringLiteral("1")});
    EXPECT_EQ(byte(m.annuale(kAnnuale5HB)), ordinata);
    m.ui.queue(QStringLiteral("yes"));
    EXPECT_EQ(salva(m).fine, FineSalvataggio::Completato);
    // After yes the store holds the single new line and is read-only again, and the work copy is
    // gone.
    EXPECT_EQ(m.dir.leggi(QStringLiteral("annuale/VELK 2024 anno/") + kAnnuale5HB), QStringList{stazione("HB9NEW", "5")});
    EXPECT_TRUE(solaLettura(m.annuale(kAnnuale5HB)));
    EXPECT_FALSE(esisteFile(m.trofeo(QStringLiteral("5HB/") + kAnnuale5HB)));
}

TEST(SalvataggioOverall, ParimeritoERigheVuote)
{
    MeseOverall m;
    // Keys 2, 1, 2, 3 with the two 2s A and B end as 3, B, A, 1; blank lines go.
    ASSERT_EQ(scriviRighe(m.trofeo(kClassifica5HB),
                          {stazione("A", "2"), QString(), stazione("UNO", "1"), stazione("B", "2"), QString(),
                           stazione("TRE", "3")}),
              0);
    // Nothing is queued because no annual copy exists yet, so the save asks no question.
    const EsitoSalvataggioOverall e = salva(m);
    ASSERT_EQ(e.fine, FineSalvataggio::Completato);
    const QStringList ordinate = {stazione("TRE", "3"), stazione("B", "2"), stazione("A", "2"), stazione("UNO", "1")};
    EXPECT_EQ(m.dir.leggi(QStringLiteral("Trofeo_VELK/") + kClassifica5HB), ordinate);
    // Ranks follow the sorted order, so the lowest total, 1, gets rank 4.
    EXPECT_EQ(e.voci->last(), stazione("UNO", "1") + QStringLiteral("4"));
    const QStringList testo = m.dir.leggi(QStringLiteral("Trofeo_VELK/") + kTesto5HB);
    // The station lines sit at indices 6 to 9, each prefixed by its position field.
    ASSERT_EQ(testo.size(), 12);
    EXPECT_EQ(testo[6], QStringLiteral(" 1     ") + ordinate[0]);
    EXPECT_EQ(testo[9], QStringLiteral(" 4     ") + ordinate[3]);
    EXPECT_EQ(m.dir.leggi(QStringLiteral("annuale/VELK 2024 anno/") + kAnnuale5HB), ordinate);
}

TEST(SalvataggioOverall, ClassificaVuotaEdEsteri)
{
    MeseOverall m;
    // An empty 5EC multi list still saves, producing an empty list of entries and an eight-line
    // text.
    ASSERT_EQ(scriviRighe(m.trofeo(QStringLiteral("5EC/O_A clas Mul over.clx")), {}), 0);
    const EsitoSalvataggioOverall e = salva(m, true);
    ASSERT_EQ(e.fine, FineSalvataggio::Completato);
    EXPECT_TRUE(e.voci->isEmpty());
    const QStringList testo = m.dir.leggi(QStringLiteral("Trofeo_VELK/5EC/5EC Classifica mensile 23E marzo 2024.txt"));
    ASSERT_EQ(testo.size(), 8);
    EXPECT_EQ(testo[2], QStringLiteral("          Classifica finale categoria  Freq 2,3 Ghz and UP 5 EC "));
    // With no stations, a line of 89 dashes and a blank line close the text straight after its
    // headings.
    EXPECT_EQ(testo[6], QString(89, QLatin1Char('-')));
    EXPECT_EQ(testo[7], QString());
    const QString annuale = m.annuale(QStringLiteral("5EC Classifica mensile 23E marzo 2024 x annuale.txt"));
    EXPECT_TRUE(esisteFile(annuale));
    EXPECT_TRUE(m.dir.leggi(QStringLiteral("annuale/VELK 2024 anno/5EC Classifica mensile 23E marzo 2024 x annuale.txt"))
                    .isEmpty());
    // No 5HB list exists in this folder, so nothing is written for 5HB.
    EXPECT_FALSE(esisteFile(m.trofeo(QStringLiteral("5HB/") + kAnnuale5HB)));
    // The replace question of 5EC names 5HB as well.
    m.ui.queue(QStringLiteral("no"));
    salva(m, true);
    EXPECT_TRUE(m.ui.anyContains(QStringLiteral("( 5HB )")));
}

TEST(SalvataggioOverall, Fallimenti)
{
    {
        MeseOverall m;
        const EsitoSalvataggioOverall e = salva(m);
        // With no ranking file there is nothing to sort, and no list of entries is returned.
        EXPECT_EQ(e.fine, FineSalvataggio::NessunaClassifica);
        EXPECT_FALSE(e.voci.has_value());
    }
    {
        MeseOverall m;
        ASSERT_EQ(scriviRighe(m.trofeo(kClassifica5HB), {stazione("A", "2")}), 0);
        // The year changes after construction, so the store path points to a folder that was never
        // made.
        m.ctx.prg.mese.anno_contest = QStringLiteral("2025");  // no store for that year
        const EsitoSalvataggioOverall e = salva(m);
        EXPECT_EQ(e.fine, FineSalvataggio::Errore);
        EXPECT_EQ(e.errore, err::percorso_non_trovato);
        EXPECT_EQ(e.passo, passo_salvataggio::deposito);
        // The monthly text is written before the store step fails, so it remains on disk.
        EXPECT_TRUE(esisteFile(m.trofeo(kTesto5HB)));
    }
}

TEST(SalvataggioOverall, CampoPosizione)
{
    // The field is seven characters: one blank, the number, then blanks to fill. 12345 leaves a
    // single trailing blank.
    const std::pair<int, const char*> casi[] = {{1, " 1     "}, {9, " 9     "}, {10, " 10    "}, {99, " 99    "},
                                                {100, " 100   "}, {12345, " 12345 "}};
    for (const auto& [n, atteso] : casi) EXPECT_EQ(campoPosizione(n), QLatin1String(atteso)) << n;
}

}  // namespace
}  // namespace velk
