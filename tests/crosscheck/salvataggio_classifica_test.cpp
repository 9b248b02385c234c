// The writes of the score update that closes a station's check, on a disk that fills up.

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <set>
#include <sys/mount.h>
#include <unistd.h>

#include "contest/lista_errori.h"
#include "crosscheck/salvataggio_classifica.h"
#include "platform/files.h"
#include "testutil.h"

namespace velk {
namespace {

using test::CartellaTemporanea;

QByteArray byteDi(const QString& percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(assente)");
}

// Whatever write of the update the disk stops (the spare copy, the error list's closing lines,
// the ranking), the message names that file with "disco pieno", the error list and the ranking
// are both as before and no temporary file is left; once room is made, the same update gives
// the files of one that never failed.
TEST(ChiusuraStazione, UnDiscoPienoLasciaComePrimaENominaIlFile)
{
    if (::geteuid() != 0) GTEST_SKIP() << "mounting a small tmpfs for the full disk needs root";
    CartellaTemporanea tmp;
    // The journal lies in the program folder, on a disk with room; the month on a small one.
    const QString prog = tmp(QStringLiteral("prog")), mese = tmp(QStringLiteral("mese")), rif = tmp(QStringLiteral("rif"));
    for (const QString& c : {prog, mese, rif}) ASSERT_TRUE(QDir().mkpath(c));
    const QByteArray punto = QFile::encodeName(mese);
    if (::mount("tmpfs", punto.constData(), "tmpfs", 0, "size=1m") != 0)
        GTEST_SKIP() << "cannot mount a tmpfs here: " << std::strerror(errno);
    struct Smonta {
        QByteArray punto;
        ~Smonta() { ::umount2(punto.constData(), MNT_DETACH); }
    } smonta{punto};

    // A ranking of two pages, and an error list whose closing lines need a page more.
    QStringList voci{QStringLiteral("  Call       Locator")};
    for (int i = 0; i < 60; ++i)
        voci << (QStringLiteral("HB9%1").arg(i, 3, 10, QLatin1Char('0')).leftJustified(44, QLatin1Char(' ')) +
                 QString::number(1000 + i)).leftJustified(122, QLatin1Char(' '));
    QStringList errori;
    while (errori.join(QStringLiteral("\r\n")).size() < 4096 - 150) errori << QString(76, QLatin1Char('-'));
    const auto dati = [&](const QString& cartella) {
        DatiChiusuraStazione d;
        d.cartellaProgramma = prog;
        d.call = QStringLiteral("HB9000");
        d.categoria = QStringLiteral("2HB");
        d.fileErrori = cartella + QStringLiteral("/2HB-HB9000 Lista errori MARZO 2024.err");
        d.righeErrori = riepilogoPunteggio(1000, 980);
        d.voci = voci;
        d.classifica = cartella + QStringLiteral("/2HB Classifica Mensile 144 marzo 2024.cla");
        return d;
    };
    const auto prepara = [&](const DatiChiusuraStazione& d) {
        ASSERT_EQ(scriviRighe(d.classifica, voci), 0);
        ASSERT_EQ(scriviRighe(d.fileErrori, errori), 0);
        QFile::remove(percorsoCopiaScorta(d.classifica));
    };
    const DatiChiusuraStazione r = dati(rif), d = dati(mese);
    ASSERT_NO_FATAL_FAILURE(prepara(r));
    ASSERT_EQ(chiudiStazione(r).errore, 0);
    ASSERT_NO_FATAL_FAILURE(prepara(d));
    const QByteArray classificaPrima = byteDi(d.classifica), erroriPrima = byteDi(d.fileErrori);

    std::set<ChiusuraStazione::Fase> fallite;
    for (int pagine = 0; pagine <= 6; ++pagine) {
        SCOPED_TRACE(pagine);
        ASSERT_NO_FATAL_FAILURE(prepara(d));
        // The disk filled, then as many pages freed.
        const QString riempitivo = mese + QStringLiteral("/riempitivo");
        {
            QFile f(riempitivo);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            const QByteArray blocco(4096, 'x');
            while (::write(f.handle(), blocco.constData(), size_t(blocco.size())) == blocco.size()) {
            }
            ASSERT_TRUE(f.resize(std::max<qint64>(0, f.size() / 4096 * 4096 - qint64(pagine) * 4096)));
        }
        const ChiusuraStazione c = chiudiStazione(d);
        if (c.errore == err::nessuno) {
            EXPECT_EQ(byteDi(d.classifica), byteDi(r.classifica));
            EXPECT_EQ(byteDi(d.fileErrori), byteDi(r.fileErrori));
        } else {
            fallite.insert(c.fase);
            EXPECT_EQ(c.errore, err::disco_pieno);
            EXPECT_EQ(messaggioChiusuraFallita(c, QStringLiteral("1.0")).split(QLatin1Char('\r')).value(1),
                      QStringLiteral(" File: ") + c.file + QStringLiteral(" (disco pieno)"));
            EXPECT_TRUE(c.nonRipristinati.isEmpty());
            EXPECT_EQ(byteDi(d.classifica), classificaPrima);
            EXPECT_EQ(byteDi(d.fileErrori), erroriPrima);
            EXPECT_EQ(QDir(mese).entryList({QStringLiteral("*.velk~*")}, QDir::Files | QDir::Hidden), QStringList());
        }
        ASSERT_TRUE(QFile::remove(riempitivo));
        if (c.errore == err::nessuno) continue;
        EXPECT_EQ(chiudiStazione(d).errore, 0);
        EXPECT_EQ(byteDi(d.classifica), byteDi(r.classifica));
        EXPECT_EQ(byteDi(d.fileErrori), byteDi(r.fileErrori));
    }
    using F = ChiusuraStazione::Fase;
    EXPECT_EQ(fallite, (std::set<F>{F::copiaScorta, F::listaErrori, F::classifica}));
    EXPECT_EQ(QDir(prog).entryList(QDir::Files | QDir::Hidden), QStringList());
}

}  // namespace
}  // namespace velk
