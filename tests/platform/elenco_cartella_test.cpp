// The files of a folder listed from the folder's index, which the system keeps current: after
// every change, by this program or behind its back, the list is what a reading of the folder
// gives.

#include <QDir>
#include <QFile>
#include <algorithm>
#include <gtest/gtest.h>

#include "platform/files.h"
#include "platform/indice_nomi.h"
#include "testutil.h"

using namespace velk;
using velk::test::CartellaTemporanea;

namespace {

// The folder read as it is: files and links that lead to no folder, sorted ignoring case.
QStringList letti(const QString& cartella)
{
    QStringList out;
    for (const QFileInfo& f : QDir(cartella).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                           QDir::NoDotAndDotDot))
        if (!f.isDir()) out << f.fileName();
    std::sort(out.begin(), out.end(), [](const QString& a, const QString& b) {
        const QString fa = a.toCaseFolded(), fb = b.toCaseFolded();
        return fa != fb ? fa < fb : a < b;
    });
    return out;
}

}  // namespace

TEST(ElencoCartella, DallIndiceComeDaUnaLettura)
{
    CartellaTemporanea tmp;
    const QString in = tmp("in");
    tmp.scrivi("in/b.EDI", {"1"});
    tmp.scrivi("in/A.edi", {"1"});
    QDir().mkpath(tmp("in/sotto.edi"));
    ASSERT_EQ(elencaFile(in), letti(in));
    ASSERT_TRUE(fileDellaCartellaIndicizzata(in).has_value()) << "no index: the listing below reads the folder";

    const auto tocca = [](const QString& p) {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    };
    const std::function<void()> cambi[] = {
        [&] { tocca(tmp("in/c.txt")); },
        [&] { tocca(tmp("in/a.EDI")); },  // a second case variant
        [&] { QDir().mkpath(tmp("in/Nuova")); },
        [&] { ASSERT_TRUE(QFile::link(tmp("in/sotto.edi"), tmp("in/verso una cartella"))); },
        [&] { ASSERT_TRUE(QFile::link(tmp("in/nessuno"), tmp("in/verso nulla.edi"))); },
        [&] { ASSERT_TRUE(QFile::rename(tmp("in/b.EDI"), tmp("in/B2.edi"))); },
        [&] { ASSERT_TRUE(QFile::remove(tmp("in/A.edi"))); },
        [&] { ASSERT_TRUE(QDir(tmp("in/Nuova")).removeRecursively()); },
        [&] { tocca(tmp("in/Nuova")); },  // a file where the folder was
        [&] { ASSERT_TRUE(QDir().rename(tmp("in/sotto.edi"), tmp("altrove"))); },
        // A link that leads nowhere is listed, but there is nothing to delete.
        [&] { ASSERT_EQ(cancellaFileDaModello(in, QStringLiteral("*.edi")), 2); },
    };
    for (size_t k = 0; k < std::size(cambi); ++k) {
        cambi[k]();
        EXPECT_EQ(elencaFile(in), letti(in)) << "after change " << k;
        EXPECT_EQ(elencaFile(in, QStringLiteral("*.EDI")), letti(in).filter(QStringLiteral(".edi"), Qt::CaseInsensitive))
            << "after change " << k;
    }
    // The link to the folder moved away leads nowhere now: a file.
    EXPECT_EQ(elencaFile(in), (QStringList{"c.txt", "Nuova", "verso nulla.edi", "verso una cartella"}));
    EXPECT_TRUE(contieneFile(in, QStringLiteral("*.txt")));
    EXPECT_FALSE(contieneFile(in, QStringLiteral("*.cla")));
}
