// Work files: written whole from stretches of a buffer, cut to their length, left alone when
// they hold the bytes already, and written again whenever anything else touched them; and the
// signatures that tell a file unchanged without reading it.

#include <QFile>
#include <gtest/gtest.h>

#include "platform/files.h"
#include "testutil.h"

using namespace velk;
using velk::test::CartellaTemporanea;

namespace {

QByteArray contenuto(const QString& p)
{
    QByteArray b;
    EXPECT_EQ(leggiByte(p, b), 0);
    return b;
}

// Rewrites a file in place, as another program may, without a new name or size.
void riscriviSulPosto(const QString& p, const QByteArray& b)
{
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_EQ(f.write(b), b.size());
}

}  // namespace

TEST(FileDiLavoro, ScrittoAPezziETagliatoAllaSuaLunghezza)
{
    CartellaTemporanea tmp;
    const QString p = tmp("lavoro.tmp");
    ASSERT_EQ(scriviFileDiLavoro(p, QByteArray(5000, 'x')), 0);
    // Stretches of one buffer, in the order given, the rest of the older, longer file gone.
    const QByteArray base("0123456789abcdef");
    ASSERT_EQ(scriviFileDiLavoro(p, PezziDiByte{base, {{10, 3}, {0, 2}, {15, 1}, {4, 0}}}), 0);
    EXPECT_EQ(contenuto(p), QByteArray("abc01f"));
    ASSERT_EQ(scriviFileDiLavoro(p, QStringList{QStringLiteral("uno"), QString::fromUtf8("però")}), 0);
    EXPECT_EQ(contenuto(p), QByteArray("uno\r\nper\xf2\r\n"));
    ASSERT_EQ(scriviFileDiLavoro(p, QByteArray()), 0);
    EXPECT_EQ(contenuto(p), QByteArray());
    // More stretches than one system call takes.
    QByteArray lungo;
    PezziDiByte molti{QByteArray("ab"), {}};
    for (int i = 0; i < 3000; ++i) {
        molti.pezzi.emplace_back(i % 2, 1);
        lungo += i % 2 ? 'b' : 'a';
    }
    ASSERT_EQ(scriviFileDiLavoro(p, molti), 0);
    EXPECT_EQ(contenuto(p), lungo);
}

TEST(FileDiLavoro, GliStessiByteNonSiScrivonoDiNuovo)
{
    CartellaTemporanea tmp;
    const QString p = tmp("banda.tmp");
    const QByteArray a("QQ9AAA      QQ1BBB      JN47AA 150\r\n");
    const auto volte = [] { return contoFileDiLavoro(); };

    ContoFileDiLavoro prima = volte();
    ASSERT_EQ(scriviFileDiLavoro(p, a), 0);
    // The same bytes again, as the same buffer or as an equal one, in one stretch or in
    // several: the file already holds them.
    ASSERT_EQ(scriviFileDiLavoro(p, a), 0);
    ASSERT_EQ(scriviFileDiLavoro(p, QByteArray(a.constData(), a.size())), 0);
    ASSERT_EQ(scriviFileDiLavoro(p, PezziDiByte{a, {{0, 10}, {10, a.size() - 10}}}), 0);
    ContoFileDiLavoro dopo = volte();
    EXPECT_EQ(dopo.scritti - prima.scritti, 1);
    EXPECT_EQ(dopo.lasciati - prima.lasciati, 3);
    EXPECT_EQ(contenuto(p), a);

    // Other bytes of the same size are written.
    QByteArray b = a;
    b[20] = 'Z';
    prima = volte();
    ASSERT_EQ(scriviFileDiLavoro(p, b), 0);
    EXPECT_EQ(volte().scritti - prima.scritti, 1);
    EXPECT_EQ(contenuto(p), b);

    // Stretches of one buffer: cut otherwise but giving the same bytes, left alone; giving
    // other bytes of the same size, written.
    const QByteArray buffer("aaXbbYaaXbb");
    ASSERT_EQ(scriviFileDiLavoro(p, PezziDiByte{buffer, {{0, 3}, {6, 5}}}), 0);
    prima = volte();
    ASSERT_EQ(scriviFileDiLavoro(p, PezziDiByte{buffer, {{6, 3}, {0, 3}, {4, 0}, {3, 2}}}), 0);
    EXPECT_EQ(volte().lasciati - prima.lasciati, 1);
    ASSERT_EQ(scriviFileDiLavoro(p, PezziDiByte{buffer, {{0, 5}, {5, 3}}}), 0);
    EXPECT_EQ(volte().scritti - prima.scritti, 1);
    EXPECT_EQ(contenuto(p), QByteArray("aaXbbYaa"));

    // A file that already held the bytes before this program wrote it is left alone too.
    const QString vecchio = tmp("vecchio.tmp");
    ASSERT_EQ(scriviByte(vecchio, a), 0);
    prima = volte();
    ASSERT_EQ(scriviFileDiLavoro(vecchio, a), 0);
    EXPECT_EQ(volte().lasciati - prima.lasciati, 1);
}

TEST(FileDiLavoro, UnFileToccatoDaAltriSiScriveDiNuovo)
{
    CartellaTemporanea tmp;
    const QString p = tmp("lavoro.tmp");
    const QByteArray a(4096, 'a');
    // At once, in the same tick of the clock, with the same size: the stamps cannot tell, the
    // bytes must.
    ASSERT_EQ(scriviFileDiLavoro(p, a), 0);
    riscriviSulPosto(p, QByteArray(4096, 'b'));
    ASSERT_EQ(scriviFileDiLavoro(p, a), 0);
    EXPECT_EQ(contenuto(p), a);
    // Replaced by another file, or removed.
    ASSERT_EQ(scriviByte(p, QByteArray(4096, 'c')), 0);
    ASSERT_EQ(scriviFileDiLavoro(p, a), 0);
    EXPECT_EQ(contenuto(p), a);
    ASSERT_EQ(cancellaFile(p), 0);
    ASSERT_EQ(scriviFileDiLavoro(p, a), 0);
    EXPECT_EQ(contenuto(p), a);
}

TEST(FileDiLavoro, Errori)
{
    CartellaTemporanea tmp;
    EXPECT_EQ(scriviFileDiLavoro(tmp("no/lavoro.tmp"), QByteArray("x")), err::percorso_non_trovato);
    const QString p = tmp("ro.tmp");
    ASSERT_EQ(scriviFileDiLavoro(p, QByteArray("x")), 0);
    ASSERT_EQ(impostaSolaLettura(p, true), 0);
    // Read-only, even with the bytes it holds.
    EXPECT_EQ(scriviFileDiLavoro(p, QByteArray("y")), err::permesso_negato);
    EXPECT_EQ(scriviFileDiLavoro(p, QByteArray("x")), err::permesso_negato);
    EXPECT_EQ(contenuto(p), QByteArray("x"));
    ASSERT_EQ(impostaSolaLettura(p, false), 0);
}

TEST(FirmaFile, QuandoUnaFirmaGarantisceIlFile)
{
    const qint64 s = 1'000'000'000;
    struct Caso {
        const char* nome;
        qint64 cambiato;
        qint64 presa;
        bool garantisce;
    };
    const Caso casi[] = {
        // Stamps to the nanosecond: any later moment of the clock.
        {"ns, same moment", 1000 * s + 123'456'789, 1000 * s + 123'456'789, false},
        {"ns, a tick later", 1000 * s + 123'456'789, 1000 * s + 127'456'789, true},
        // Stamps to the microsecond or the millisecond: their grain must have gone by.
        {"us, within its grain", 1000 * s + 123'456'000, 1000 * s + 123'456'999, false},
        {"us, past its grain", 1000 * s + 123'456'000, 1000 * s + 123'457'000, true},
        {"ms, within its grain", 1000 * s + 123'000'000, 1000 * s + 123'999'999, false},
        // Whole seconds: a coarse file system, which may keep even seconds only.
        {"s, a second later", 1000 * s, 1001 * s, false},
        {"s, two seconds later", 1000 * s, 1002 * s, true},
        // A stamp from the future (another clock): never.
        {"future", 1000 * s + 5, 999 * s, false},
    };
    for (const Caso& c : casi) {
        FirmaFile f;
        f.esiste = true;
        f.cambiato = c.cambiato;
        f.presa = c.presa;
        EXPECT_EQ(f.garantisce(), c.garantisce) << c.nome;
    }
    // A missing file: making it will show.
    EXPECT_TRUE(FirmaFile{}.garantisce());
}

TEST(FirmaFile, OgniCambiamentoSiVede)
{
    CartellaTemporanea tmp;
    const QString p = tmp("f.qso");
    EXPECT_FALSE(firmaFile(p).esiste);
    ASSERT_EQ(scriviByte(p, QByteArray("uno\r\n")), 0);
    const FirmaFile prima = firmaFile(p);
    ASSERT_TRUE(prima.esiste);
    EXPECT_EQ(prima.dimensione, 5);
    EXPECT_TRUE(firmaFile(p).stessoStato(prima));
    // Appended, replaced by a file of the same size, made read-only: another state.
    ASSERT_EQ(aggiungiRighe(p, {"due"}), 0);
    const FirmaFile aggiunto = firmaFile(p);
    EXPECT_FALSE(aggiunto.stessoStato(prima));
    ASSERT_EQ(scriviByte(p, QByteArray("tre\r\nqua\r\n")), 0);
    const FirmaFile sostituito = firmaFile(p);
    EXPECT_FALSE(sostituito.stessoStato(aggiunto));
    ASSERT_EQ(impostaSolaLettura(p, true), 0);
    EXPECT_FALSE(firmaFile(p).stessoStato(sostituito));
    ASSERT_EQ(impostaSolaLettura(p, false), 0);
}

TEST(FirmaFile, RigheRicordateFinCheIlFileNonCambia)
{
    CartellaTemporanea tmp;
    const QString p = tmp("partecipanti.par");
    QStringList prime, seconde;
    EXPECT_EQ(leggiRigheRicordate(p, prime), err::file_non_trovato);
    ASSERT_EQ(scriviByte(p, QByteArray("uno\r\ndue\r\n")), 0);
    ASSERT_EQ(leggiRigheRicordate(p, prime), 0);
    EXPECT_EQ(prime, (QStringList{"uno", "due"}));
    // Unchanged: the very lines again, whether or not the stamps could vouch for the file yet.
    ASSERT_EQ(leggiRigheRicordate(p, seconde), 0);
    EXPECT_EQ(seconde, prime);
    // Changed in place at once with the same size, appended, removed.
    riscriviSulPosto(p, QByteArray("UNO"));
    ASSERT_EQ(leggiRigheRicordate(p, seconde), 0);
    EXPECT_EQ(seconde, (QStringList{"UNO", "due"}));
    ASSERT_EQ(aggiungiRighe(p, {"tre"}), 0);
    ASSERT_EQ(leggiRigheRicordate(p, seconde), 0);
    EXPECT_EQ(seconde, (QStringList{"UNO", "due", "tre"}));
    ASSERT_EQ(cancellaFile(p), 0);
    EXPECT_EQ(leggiRigheRicordate(p, seconde), err::file_non_trovato);
}
